// The submission list's personal settings, which a user may edit in the
// program INI: the saved sort order and filter values are read into the
// configured fields, and every filter must reach the list SQL as a quoted
// literal or a plain number, whatever the file holds.
#include <QRegularExpression>
#include <cstdlib>

#include "FuzzSupport.h"
#include "submission/clsVedIdesentacion.h"

namespace {

submission::clsCampoConsultaPtr campo(submission::clsVedIdesentacion& g, const char* nombre, const char* tipo) {
    auto c = std::make_shared<submission::clsCampoConsulta>();
    c->objVedIdesentacion = &g;
    c->strNombre = QString::fromLatin1(nombre);
    c->strTipo = QString::fromLatin1(tipo);
    c->strCampoTablaCas = c->strCampoTablaEus = c->strNombre;
    c->booOrdenable = true;
    c->lngLongitud = 10;
    return c;
}

bool seguro(const QString& valor) {
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    if (valor == QLatin1String("NULL") || numero.match(valor).hasMatch()) return true;
    if (valor.size() < 2 || !valor.startsWith(QLatin1Char('\'')) || !valor.endsWith(QLatin1Char('\''))) return false;
    // Inside the literal every quote is doubled.
    return !valor.mid(1, valor.size() - 2).remove(QStringLiteral("''")).contains(QLatin1Char('\''));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    // One manager for every input: its dialogs are windows, made once.
    static submission::clsVedIdesentacion& g = *new submission::clsVedIdesentacion;
    g.colOrden.clear();
    g.colCampos.clear();
    g.strConsulta = QStringLiteral("LST03");
    g.strFicConfiguracion = fuzz::file(QStringLiteral("Tessal_2004.ini"), fuzz::bytes(data, size));
    for (const auto& [nombre, tipo] : {std::pair{"NIF", "STR"}, {"NOMBRE", "STR"}, {"COD_PROVINCIA", "LNG"},
                                       {"IMPORTE", "CUR"}})
        g.colCampos.add(campo(g, nombre, tipo), QString::fromLatin1(nombre));
    g.colOrden.add(g.colCampos(2), QStringLiteral("NOMBRE"));
    g.CargarConfiguracionPersonal();
    // The order holds configured fields only, each once.
    if (g.colOrden.count() > g.colCampos.count()) std::abort();
    for (const auto& c : g.colOrden)
        if (!g.colCampos.find(c->strNombre) || g.colCampos(c->strNombre) != c) std::abort();
    for (const auto& c : g.colCampos)
        if (!seguro(c->strValorSQL())) std::abort();
    (void)g.strSQL_SELECT();
    g.GuardarConfiguracionPersonal();
    return 0;
}
