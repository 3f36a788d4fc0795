#pragma once
// The window each window of the program stands over. A window shown while
// another of the program is on screen is that window's: the window manager
// is told so (its owner as transient parent, and a kind of window it keeps
// above its owner), so that a click on the window below never hides it, and
// a modal window never leaves the program greyed out behind its main window.
//
// One watch does it for every window, whoever shows it (entry windows, pick
// lists, the viewer, reports, message boxes, progress and file dialogs):
//   plat::keepWindowsOverOwners();   // once, after the QApplication
// A caller that makes a dialog passes ownerWindow() as its Qt parent, so that
// it also opens centred over the window it belongs to.
class QWidget;

namespace plat {

// The program's main window, over which the others stand and which stands
// over none; null in programs without one (the print programs).
void setMainWindow(QWidget* window);
QWidget* mainWindow();

// The window that a window being shown now stands over: the topmost modal
// window, else the active window, else the one shown last that is still on
// screen, else the main window. Never `shown` itself nor a window that stands
// over it; null when no window of the program is on screen.
QWidget* ownerWindow(const QWidget* shown = nullptr);

// Makes the top-level `window`, created and about to be shown or shown, stand
// over `owner` (ownerWindow(window) when null): a plain window becomes a
// dialog window and the owner's window its transient parent. A window that
// already stands over a window on screen keeps it; the main window, pop-ups
// and tool tips are left alone.
void keepOver(QWidget* window, QWidget* owner = nullptr);

// Once per program, after the QApplication is made: every top-level window
// shown from then on stands over its owner (keepOver), just before the
// window system maps it. Windowless runs are unaffected.
void keepWindowsOverOwners();

// Whether the window manager keeps `window` above another window: its kind
// is one that it keeps over a transient parent, and it has one.
bool standsOver(const QWidget* window);

}  // namespace plat
