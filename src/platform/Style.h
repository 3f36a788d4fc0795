#pragma once
// The look every program's windows share over Qt's own style.
//
// Qt's Fusion style draws a scroll bar's thumb lighter than its groove; where
// the thumb fills most of the bar (a list a few rows longer than it shows)
// the groove left over reads as the thumb, at the wrong end. The thumb is
// drawn here a shade darker than the groove, framed, as desktops draw it.
namespace plat {

// Installs the look over the application's style. Call once after the
// QApplication is made (the programs' main and the tests' main do); a style
// other than Fusion is left as it is.
void useApplicationStyle();

}  // namespace plat
