#pragma once
// The host form of a text: what the authority's files hold, upper-case
// letters with their accents plain, digits, blanks and a few signs, one
// character for one. Texts that reach a file in this form are compared in it
// on both sides, so that a text read back from such a file still matches.
#include <QString>

namespace common::TextoHost {

// Turns the text in place into host characters; the length never changes.
// With the asterisk option an asterisk becomes a blank too.
void Convertir(QString& p_strTexto, bool p_booAsteriscos);

// The trimmed text in host form.
QString strFormaHost(const QString& p_strTexto);

// The two texts are the same in host form, blanks around them aside.
bool booIgualesEnHost(const QString& p_strUno, const QString& p_strOtro);

}  // namespace common::TextoHost
