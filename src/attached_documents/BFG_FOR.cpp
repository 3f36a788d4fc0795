/*
 * Turns texts into 32-bit whole numbers and back. All parsing goes through lngBAS_VAL, so the
 * screen and database variants accept the same texts. Zero and unreadable text both end as an
 * empty screen text.
 */
#include "attached_documents/BFG_FOR.h"

#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace attached_documents::BFG_FOR {

namespace {
QString titulo(const char* p_strProcedimiento) {
    return QStringLiteral("Funciones generales de conversión de formatos:") + QLatin1String(p_strProcedimiento);
}
}  // namespace

int32_t lngBAS_VAL(const QString& p_strValor) {
    int32_t r = 0;
    plat::trap(titulo("lngBAS_VAL"), [&] {
        const QString t = plat::trimBlanks(p_strValor);
        if (t.isEmpty() || !plat::isNumeric(t)) return;
        // Assigned last, so a value that cannot be converted leaves the 0 set above. 2.5 gives 2
        // and 3.5 gives 4.
        r = plat::roundToLong(plat::leadingNumber(t));
    });
    return r;
}

double lngPAN_VAL(const QString& p_strValor) {
    return static_cast<double>(lngBAS_VAL(p_strValor));
}

QString strLongVAL_PAN(int32_t p_lngValor) {
    return p_lngValor == 0 ? QString() : QString::number(p_lngValor);
}

QString strLongBAS_PAN(const QString& p_strValor) {
    return strLongVAL_PAN(lngBAS_VAL(p_strValor));
}

}  // namespace attached_documents::BFG_FOR
