#pragma once
// The kind of person an identification number belongs to and the word count
// of a name: what the name and representative rules of both print programs
// rest on. Each test makes a fresh validator and answers false only after a
// fault, shown under its own title; the kind comes back in the flag.
#include <QString>
#include <cstdint>

namespace print_support {

// A natural person's number (the control character does not matter).
bool booPersonaFisica(const QString& p_strNif, bool& p_booPersonaFisica);
// A foreign natural person's number.
bool booNifExtranjero(const QString& p_strNif, bool& p_booExtranjero);
// The code of a non-resident entity.
bool booPersonaNoResidente(const QString& p_strNif, bool& p_booNoResidente);
// Words of a text: runs of characters other than blank and comma.
int32_t intObtenerNumeroPalabras(const QString& p_strTexto);

}  // namespace print_support
