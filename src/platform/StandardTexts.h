#pragma once
#include <QString>

namespace plat {

// The words that Qt's own dialogs show (message-box buttons, the file dialog's
// labels and commands, a text box's context menu), in the program's language:
// "C" Castilian, "E" Basque. Qt ships no Basque texts and its Castilian ones
// are a separate package, so the program carries both. Installed once and
// switched as the program's language changes; windows open at the time are
// told through Qt's language-change event. The platform's own texts
// (plat::localText) follow the same language.
void useStandardTexts(const QString& p_strIdioma);

// The text a Qt dialog shows for one of its English source texts in the
// current language; the source itself when there is none.
QString standardText(const char* p_strFuente);

}  // namespace plat
