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
#include <QStringList>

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
// over `owner` (ownerWindow(window) when null; with neither, the window of
// the program that started this one): a plain window becomes a dialog window
// and the owner's window its transient parent. A window that already stands
// over a window on screen keeps it; the main window, pop-ups and tool tips
// are left alone.
void keepOver(QWidget* window, QWidget* owner = nullptr);

// Once per program, after the QApplication is made: every top-level window
// shown from then on stands over its owner (keepOver), just before the
// window system maps it. Windowless runs are unaffected.
void keepWindowsOverOwners();

// Whether the window manager keeps `window` above another window: its kind
// is one that it keeps over a transient parent, and it has one.
bool standsOver(const QWidget* window);

// Across programs: a program started and waited for from a window stands
// its windows that have no owner of their own over that window (keepOver).
// The starting program hands the window on in the environment of the
// program it starts; only X11 lets a program name another's window.
inline constexpr char kOwnerWindowVariable[] = "TESSAL_OWNER_WINDOW";
// The entries to add to the environment of a program started now and waited
// for: ownerWindow()'s native id; none when no window is on screen.
QStringList ownerWindowEnvironment();
// In a program so started: the native id of the window handed on, 0 when
// there is none (or the entry is not a window id).
unsigned long long startingWindow();

}  // namespace plat
