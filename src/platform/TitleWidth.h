#pragma once
// A window as wide as its whole title. Window managers draw the title in a
// bold face, the desktop's title font or about the program's size, beside the
// window's icon and up to four buttons, and cut a title that does not fit
// ("Hautatu berreskuratu beh... dagoen fitxategia"). A window designed at a
// fixed width grows for its title and spreads what it holds across the new
// width, each control keeping its place in proportion; a shorter title gives
// the design its width back.
//
// One watch does it for every window of the program, as it is shown and as
// its title changes (the main window, pop-ups and tool tips left alone):
//   plat::keepTitlesWhole();   // once, after the QApplication
class QWidget;

namespace plat {

void keepTitlesWhole();

// The width of the client area that the window's title needs whole.
int titleBarWidth(const QWidget* window);
// Makes the window at least titleBarWidth wide (see above), a shown one
// keeping its centre; answers the pixels it now has over its own width. A
// window of a fixed width lays out or spreads its controls in the new one;
// one the user may resize is only made wider.
int widenToTitle(QWidget* window);

}  // namespace plat
