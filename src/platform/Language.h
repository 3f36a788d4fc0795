#pragma once
// The language of the texts that the platform gives itself: its run-time
// faults and the reasons a file, a folder or a disk refused a read or a
// write. "C" Castilian (the default) or "E" Basque, set with the program's
// language (useStandardTexts sets it too).
#include <QString>

namespace plat {

void setLanguage(const QString& p_strIdioma);
bool basque();
// The text of the two (UTF-8 sources) in the current language.
QString localText(const char* p_strCastellano, const char* p_strEuskera);

}  // namespace plat
