#pragma once
// The kind of person an identification number belongs to and the word count
// of a name: what the name and representative rules of both print programs
// rest on. Each test makes a fresh validator and answers false only after a
// fault, shown under its own title; the kind comes back in the flag.
#include <QString>
#include <cstdint>

namespace validators {
class clsValNIF;
}

namespace print_support {

// A validator given the number with setStrValor. The last one that validated
// without an error is kept and handed out again for the same text: the rules
// of one record ask about one number several times running.
const validators::clsValNIF& nifValidado(const QString& p_strNif);

// A natural person's number (the control character does not matter).
bool booPersonaFisica(const QString& p_strNif, bool& p_booPersonaFisica);
// A foreign natural person's number.
bool booNifExtranjero(const QString& p_strNif, bool& p_booExtranjero);
// The code of a non-resident entity.
bool booPersonaNoResidente(const QString& p_strNif, bool& p_booNoResidente);
// Words of a text: runs of characters other than blank and comma.
int32_t intObtenerNumeroPalabras(const QString& p_strTexto);

}  // namespace print_support
