#include "submission/clsCampoConsulta.h"

#include <QComboBox>
#include <QRegularExpression>

#include "dialogs/BFG_FOR.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "submission/clsVedIdesentacion.h"

namespace submission {

namespace {

QString mayusculas(const QString& s) {
    return plat::upper(plat::trimBlanks(s));
}

bool esSi(const QString& s) {
    return mayusculas(s) == QLatin1String("S");
}

[[noreturn]] void sinObjeto() {
    throw plat::err::objectNotSet();
}

const clsVedIdesentacion& gestorDe(const clsVedIdesentacion* p_Gestor) {
    if (!p_Gestor) sinObjeto();
    return *p_Gestor;
}

bool enCastellano(const clsVedIdesentacion* p_Gestor) {
    return gestorDe(p_Gestor).strIdioma == QLatin1String("C");
}

// A plain decimal number; anything else (a stray word, an expression) never
// reaches the SQL text as a number.
bool esNumeroSQL(const QString& s) {
    static const QRegularExpression patron(QStringLiteral("^[+-]?[0-9]{1,18}(\\.[0-9]{1,18})?$"));
    return patron.match(s).hasMatch();
}

}  // namespace

bool clsCampoConsulta::booCargar(const common::BFG_BAS::FilaConsulta& p_Valores) {
    const QString titulo = QStringLiteral("Cargar Valores de Campo");
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) ok = false;
    };
    paso([&] { strNombre = mayusculas(p_Valores(QStringLiteral("CAMPO"))); });
    paso([&] { strTipo = mayusculas(p_Valores(QStringLiteral("TIPO"))); });
    paso(
        [&] { lngLongitud = plat::roundToLong(plat::leadingNumber(p_Valores(QStringLiteral("LONGITUD")))); });
    paso([&] { strAlinecion = mayusculas(p_Valores(QStringLiteral("ALINEACION"))); });
    paso([&] {
        strDescripcion = p_Valores(enCastellano(objVedIdesentacion) ? QStringLiteral("DES_CAS")
                                                                    : QStringLiteral("DES_EUS"));
    });
    paso([&] { booVisible = esSi(p_Valores(QStringLiteral("VISIBLE"))); });
    paso([&] { booOrdenable = esSi(p_Valores(QStringLiteral("ORDENABLE"))); });
    paso([&] {
        intOrdenInicial =
            plat::roundToInteger(plat::leadingNumber(p_Valores(QStringLiteral("ORDEN_INICIAL"))));
    });
    strValorSeleccion.clear();
    paso([&] { strCampoTablaCas = mayusculas(p_Valores(QStringLiteral("CAMPO_TABLA_CAS"))); });
    paso([&] { strCampoTablaEus = mayusculas(p_Valores(QStringLiteral("CAMPO_TABLA_EUS"))); });
    if (strCampoTablaCas.isEmpty()) strCampoTablaCas = strNombre;
    if (strCampoTablaEus.isEmpty()) strCampoTablaEus = strCampoTablaCas;
    paso([&] {
        strTitulo = p_Valores(enCastellano(objVedIdesentacion) ? QStringLiteral("TIT_CAS")
                                                               : QStringLiteral("TIT_EUS"));
    });
    paso([&] { strFormateo = mayusculas(p_Valores(QStringLiteral("FORMATEO"))); });
    if (!booVisible) strAlinecion = QStringLiteral("I");
    return ok;
}

QString clsCampoConsulta::strCampoTabla() const {
    return enCastellano(objVedIdesentacion) ? strCampoTablaCas : strCampoTablaEus;
}

QString clsCampoConsulta::strValorSQL() const {
    QString resultado;
    plat::trap(QString(), [&] {
        const QString valor = plat::trimBlanks(strValorSeleccion);
        if (valor.isEmpty()) {
            resultado = QStringLiteral("NULL");
        } else if (strTipo == QLatin1String("STR")) {
            resultado = QLatin1Char('\'') + QString(valor).replace(QLatin1Char('\''), QStringLiteral("''")) +
                        QLatin1Char('\'');
        } else {
            // A stored value that is no number (an edited INI) drops the filter.
            resultado = esNumeroSQL(valor) ? valor : QStringLiteral("NULL");
        }
    });
    return resultado;
}

int32_t clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == QLatin1String("C")) return 2;
    if (strAlinecion == QLatin1String("D")) return 1;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const {
    int16_t modo = 11;
    if (strAlinecion == QLatin1String("C"))
        modo = 12;
    else if (strAlinecion == QLatin1String("D"))
        modo = 10;
    const plat::Value v = dialogs::BFG_STR::varJustificarTexto(p_strValor, modo, lngLongitud);
    return v.is(plat::VType::String) ? v.str() : QString();
}

bool clsComboConsulta::booCargar(const common::BFG_BAS::FilaConsulta& p_Valores) {
    const QString titulo = QStringLiteral("Cargar Valores de Combo");
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) ok = false;
    };
    auto campo = [&](const QString& columna) {
        const QString nombre = mayusculas(p_Valores(columna));
        const clsCampoConsultaPtr* c = gestorDe(objVedIdesentacion).colCampos.find(nombre);
        if (!c)
            throw plat::Error(
                QStringLiteral("El campo '%1' del combo '%2' no está configurado").arg(nombre, strNombre),
                plat::err::InvalidCall);
        return *c;
    };
    paso([&] { strNombre = mayusculas(p_Valores(QStringLiteral("NOMBRE"))); });
    paso([&] {
        strDescripcion = p_Valores(enCastellano(objVedIdesentacion) ? QStringLiteral("DES_CAS")
                                                                    : QStringLiteral("DES_EUS"));
    });
    paso([&] { objCampoCodigo = campo(QStringLiteral("CAMPO_CODIGO")); });
    paso([&] { objCampoDescripcion = campo(QStringLiteral("CAMPO_DESCRIPCION")); });
    paso([&] { booOpcionTodos = esSi(p_Valores(QStringLiteral("OPCION_TODOS"))); });
    paso([&] { lngAnchura = plat::roundToLong(plat::leadingNumber(p_Valores(QStringLiteral("ANCHURA")))); });
    return ok;
}

void clsComboConsulta::CargarValores() {
    plat::trap(QStringLiteral("Cargar"), [&] {
        if (!objCampoCodigo || !objCampoDescripcion) sinObjeto();
        const clsVedIdesentacion& g = gestorDe(objVedIdesentacion);
        const QString codigo = objCampoCodigo->strCampoTabla();
        const QString sql = QStringLiteral("SELECT DISTINCT ") + codigo + QLatin1Char(',') +
                            objCampoDescripcion->strCampoTabla() + QStringLiteral(" FROM ") + g.strConsulta +
                            QStringLiteral(" ORDER BY ") + codigo;
        colValores.clear();
        common::BFG_BAS::booBAS_CargarColeccion(g.dtbW, colValores, sql, 0);
        if (booOpcionTodos) {
            auto todos = std::make_shared<common::BFG_BAS::FilaConsulta>();
            if (colValores.isEmpty())
                colValores.add(todos);
            else
                colValores.insertBefore(1, todos);
        }
    });
}

void clsComboConsulta::CargarComboBox(QComboBox* p_Cbo) {
    plat::trap(QStringLiteral("Cargar Combo Box"), [&] {
        if (!p_Cbo) sinObjeto();
        p_Cbo->setToolTip(objCampoDescripcion ? objCampoDescripcion->strDescripcion : QString());
        int elegido = -1;
        auto strTodos = [&] {
            const dialogs::clsGesMSG* m =
                objVedIdesentacion ? objVedIdesentacion->objGestorMensajes() : nullptr;
            return m ? m->strMensaje(QStringLiteral("(TODOS)")) : QString();
        };
        {
            // Filling raises no change; choosing the entry below does.
            const QSignalBlocker bloqueo(p_Cbo);
            p_Cbo->clear();
            for (int i = 1; i <= colValores.count(); ++i) {
                const common::BFG_BAS::FilaConsulta& fila = *colValores(i);
                bool esElegido = false;
                if (fila.isEmpty()) {
                    p_Cbo->addItem(strTodos());
                    // Without a code field the comparison fails, and a failed one counts as chosen.
                    esElegido = !objCampoCodigo || objCampoCodigo->strValorSeleccion.isEmpty();
                } else {
                    QString texto;
                    plat::quietly([&] { texto = fila(objCampoDescripcion->strCampoTabla()); });
                    p_Cbo->addItem(texto);
                    // A row that cannot be compared counts as chosen, like a failed
                    // comparison above.
                    if (!plat::quietly([&] {
                            esElegido = mayusculas(fila(objCampoCodigo->strCampoTabla())) ==
                                        mayusculas(objCampoCodigo->strValorSeleccion);
                        }))
                        esElegido = true;
                }
                if (esElegido) elegido = p_Cbo->count() - 1;
            }
            p_Cbo->setCurrentIndex(-1);
        }
        if (elegido >= 0) p_Cbo->setCurrentIndex(elegido);
    });
}

void clsComboConsulta::setLngValorSeleccionado(int32_t p_lngIndice) {
    QString valor;
    plat::trap(QStringLiteral("Property let Valor Seleccionado"), [&] {
        if (!objCampoCodigo) sinObjeto();
        if (p_lngIndice < 0) return;
        const common::BFG_BAS::FilaConsulta& fila = *colValores(p_lngIndice + 1);
        if (!fila.isEmpty()) valor = fila(objCampoCodigo->strCampoTabla());
    });
    if (objCampoCodigo) objCampoCodigo->strValorSeleccion = valor;
}

}  // namespace submission
