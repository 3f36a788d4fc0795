/*
 * Finds the table row that lists the trimmed state code and tests the trimmed number against the
 * lengths of that row, so the first row with the code decides alone.
 */
#include "validators/ClsValNifIntra.h"

#include <QStringList>
#include <initializer_list>

#include "platform/NumberText.h"

namespace validators {

namespace {
struct Estado {
    const char* codigos;  // separated by blanks
    // Any one of these lengths is enough.
    std::initializer_list<int> longitudes;
    bool soloDigitos;
};

const Estado kEstados[] = {
    {"DK FI LU SI HU MT", {8}, true},
    {"CZ", {8, 9, 10}, true},
    {"IE", {8}, false},
    {"AT CY", {9}, false},
    {"DE BE EL PT EE", {9}, true},
    {"SK", {9, 10}, true},
    {"LT", {9, 12}, true},
    {"PL", {10}, true},
    {"FR", {11}, false},
    {"IT LV", {11}, true},
    {"NL", {12}, false},
    {"SE", {12}, true},
    {"GB", {5, 9, 12}, false},
};

bool comprobarNumeroNif(const QString& numero, int longitud) {
    // The range test lets only ASCII digits through, whereas QChar::isDigit would also accept the
    // digits of other scripts.
    for (QChar c : numero)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return numero.size() == longitud;
}
}  // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() const {
    const QString numero = plat::trimBlanks(m_strNifIntraComunitario);
    const QString codigo = plat::trimBlanks(m_strCodPais);
    // Exact comparison: a code in small letters is no state's.
    if (codigo.size() != 2) return false;
    for (const Estado& e : kEstados) {
        if (!QString::fromLatin1(e.codigos).split(QLatin1Char(' ')).contains(codigo, Qt::CaseSensitive))
            continue;
        // A CZ number of 9 digits fails at 8 and passes at 9. Where soloDigitos is false, as for
        // FR, only the length counts.
        for (int l : e.longitudes)
            if (e.soloDigitos ? comprobarNumeroNif(numero, l) : numero.size() == l) return true;
        return false;
    }
    return false;
}

}  // namespace validators
