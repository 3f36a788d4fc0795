#pragma once
// How a window looks, for the window's own tests: every caption it shows
// fits its control at the control's font, and a screenshot of it is kept
// as an artefact of the test run (build folder, screenshots/), never
// compared pixel by pixel.
//
//   tessal_test::expectCaptionsFit(&window, u"E"_qs);
//   tessal_test::saveScreenshot(&window, u"F_LISTA_E"_qs);
#include <QList>
#include <QString>

class QWidget;

namespace tessal_test {

// A caption that its control does not show whole.
struct CaptionFault {
    QString control;  // name, or name(index) for a member of a control array
    QString caption;
    QString what;    // "width", "height", "design caption" (one ending in "_"), or a layout fault's
                     // "column width", "column room", "item width", "client height", "client width"
    int needed = 0;  // pixels the caption needs
    int available = 0;
};

// The fault of one captioned control (label, button, check box, option
// button, frame), or false when its caption fits. Controls of other kinds
// always fit.
bool captionFault(const QWidget* control, CaptionFault* fault);
// Every named control that the window shows now, in creation order, then the
// window's layout faults.
QList<CaptionFault> captionFaults(const QWidget* window);
// "F_LISTA, control opt(1), language E: caption "..." needs 170 px of width, has 166".
QString describe(const CaptionFault& fault, const QString& screen, const QString& language);
// The faults of how the window lays out what it shows: a top-level window
// narrower than its whole title (plat::titleBarWidth, "title width"), a column header that
// its section cuts ("column width"), a column whose title or widest cell its
// section or the grid's right edge cuts while the grid is wide enough for
// every column whole ("column room"), a combo whose widest item its text area
// cuts ("item width"), a control that the window's client area cuts off at
// the bottom or the right ("client height", "client width"). Controls inside
// a scrolled area are left to it.
QList<CaptionFault> layoutFaults(const QWidget* window);
// One test failure per fault of the window, captions and layout, named after
// the window's screen.
void expectCaptionsFit(const QWidget* window, const QString& language);

// One test failure for each control that leaves the window's client area
// or covers another of the controls given, as the user would see them.
void expectInsideAndApart(const QWidget* window, const QList<const QWidget*>& controls);

// Windows that open over another window of the program must stand over it
// as the window manager sees it (plat::standsOver: a transient parent that is
// on screen, and a kind of window kept above it), or a click on the window
// below hides them. The tests' main watches every test program: each window
// shown while another is on screen that does not is a failure of the running
// test, naming both windows. The main window and pop-ups are not watched.
void watchWindowOwners();
// "F_LISTA (screens::F_LISTA, "Provincias")": how a watch failure names a window.
QString describeWindow(const QWidget* window);

// Grabs the widget into screenshots/NAME.png of the build folder and
// answers the file's path (empty when it could not be written).
QString saveScreenshot(QWidget* widget, const QString& name);

}  // namespace tessal_test
