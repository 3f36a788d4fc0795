/*
 * Sums the amounts of the listed rows that are marked as not revoked and hands the sum back as one
 * more total. IniciarConsulta has to run before the rows of each search, or the new sum continues
 * the previous one. ElementoListado then adds row by row, and ObtenerTotalesAdicionales reads the
 * sum without resetting it. strIdioma matters only at that last step, for the description.
 */
#include "queries/clsControlConsultasDon.h"

#include <QRegularExpression>

#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Registros.h"

namespace queries {

namespace {

// An amount as a list shows it: optional "-", digits grouped by "." or not,
// and a decimal comma. Anything else is no amount.
plat::Amount curImporteLista(const QString& p_strTexto) {
    static const QRegularExpression forma(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    const QString texto = plat::trimBlanks(p_strTexto);
    if (!forma.match(texto).hasMatch())
        throw plat::Error(QStringLiteral("El importe '") + p_strTexto + QStringLiteral("' no es un número"),
                          plat::err::TypeMismatch);
    // The grouping dots must go before the comma becomes a point, or the decimal point would be
    // removed too: "1.234,56" becomes "1234,56" and then "1234.56". "12.34" never gets here, as a
    // dot must be followed by three digits.
    const std::optional<plat::Amount> importe =
        plat::Amount::parse(QString(texto).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
    if (!importe) throw plat::err::fault(plat::err::Overflow);
    return *importe;
}

}  // namespace

void clsControlConsultasDon::IniciarConsulta() {
    plat::trap(QStringLiteral("Iniciar Consulta"), [&] { m_curTotalNoRevocado = plat::Amount(); });
}

void clsControlConsultasDon::ElementoListado(FilaConsulta& p_colElemento) {
    plat::trap(QStringLiteral("Elemento Listado"), [&] { AcumularTotales(p_colElemento); });
}

void clsControlConsultasDon::ObtenerTotalesAdicionales(TotalesConsulta& p_colTotales) {
    plat::trap(QStringLiteral("Obtener Totales Adicionales"), [&] {
        AgregarTotal(m_curTotalNoRevocado, shell::Tessal_MAIN::strObtenerMensaje(QStringLiteral("LIS"), 4, strIdioma),
                     p_colTotales);
    });
}

void clsControlConsultasDon::AcumularTotales(const FilaConsulta& p_colElemento) {
    plat::trap(QStringLiteral("Acumular Totales"), [&] {
        const QString marca = p_colElemento.item(QStringLiteral("REVOCACION_PAN"));
        // The amount is read before the mark is looked at, so an unreadable one raises a fault
        // even on a revoked row, and the sum stays as it was.
        const plat::Amount importe = curImporteLista(p_colElemento.item(QStringLiteral("DON_DIN")));
        const QString m = plat::upper(plat::trimBlanks(marca));
        // Either word counts, whatever strIdioma is; a blank or different mark leaves the row out.
        if (m == u"NO" || m == u"EZ") m_curTotalNoRevocado += importe;
    });
}

void clsControlConsultasDon::AgregarTotal(plat::Amount p_curValor, const QString& p_strDescripcion,
                                          TotalesConsulta& p_colTotales) {
    plat::trap(QStringLiteral("Agregar Total"),
               [&] { p_colTotales.add(TotalConsulta{p_curValor, p_strDescripcion, std::nullopt}); });
}

}  // namespace queries
