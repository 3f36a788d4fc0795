#include "screens/B_Controles.h"

#include <QVariant>
#include <functional>

#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"

namespace screens::B_Controles {

namespace {

QString clase(const QString& p_strTipo) {
    return p_strTipo.trimmed().toUpper();
}

bool esNumerico(const QString& t) {
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}

void tipoNoTratable(const QString& p_strTipo, const QString& p_strTitulo) {
    plat::msgBox(QStringLiteral("Tipo de control no tratable: '") + p_strTipo + QLatin1Char('\''),
                 plat::mb::Information, p_strTitulo);
}

}  // namespace

bool booAsignarControl(QObject* p_Form, const QString& p_strControl, int32_t p_lngIndice,
                       const QString& p_strTipoControl, QObject*& p_Control) {
    return plat::trap(QStringLiteral("Asignar control"), [&] {
        if (!p_Form) throw plat::err::objectNotSet();
        if (p_strTipoControl == u"FORM") {
            p_Control = p_Form;
            return;
        }
        QObject* c = buscarControl(p_Form, p_strControl, p_lngIndice);
        if (!c) {
            const QString nombre = p_lngIndice < 0 ? p_strControl
                                                   : p_strControl + QLatin1Char('(') +
                                                         QString::number(p_lngIndice) + QLatin1Char(')');
            throw plat::Error(QStringLiteral("La ventana '") + p_Form->objectName() +
                                  QStringLiteral("' no tiene el control '") + nombre + QLatin1Char('\''),
                              730);
        }
        p_Control = c;
    });
}

void AsignarDescripcionControl(QObject* p_Control, const QString& p_strTipoControl,
                               const QString& p_strDescripcion) {
    plat::trap(QStringLiteral("Control: Asignar Descripción"), [&] {
        const QString k = clase(p_strTipoControl);
        if (k == u"TEXTBOX" || k == u"CUSTOM_TEXTBOX" || k == u"CUSTOM_SINO" || k == u"COMBO") return;
        if (k == u"LABEL" || k == u"CHECK" || k == u"OPTION" || k == u"FORM" || k == u"BOTON" ||
            k == u"FRAME" || k == u"MENU") {
            escribirMiembro(p_Control, QStringLiteral("Caption"), p_strDescripcion);
            return;
        }
        plat::msgBox(QStringLiteral("No se encuentra el tipo de control '") + p_strTipoControl +
                         QStringLiteral("' del control '") +
                         leerMiembro(p_Control, QStringLiteral("Name")).toString() + QLatin1Char('\''),
                     plat::mb::Information, QStringLiteral("Asignar Descripcion"));
    });
}

void RecuperarValorControl(QObject* p_Control, const QString& p_strTipoControl, QString& p_strValor) {
    p_strValor.clear();
    const QString k = clase(p_strTipoControl);
    plat::trap(QStringLiteral("Control: Recuperar valor"), [&] {
        if (k == u"COMBO") {
            const int i = leerMiembro(p_Control, QStringLiteral("ListIndex")).toInt();
            if (i > -1)
                p_strValor = QString::number(leerMiembro(p_Control, QStringLiteral("ItemData"), i).toInt());
        } else if (k == u"TEXTBOX" || k == u"CUSTOM_TEXTBOX" || k == u"CUSTOM_SINO") {
            p_strValor = leerMiembro(p_Control, QStringLiteral("Text")).toString().trimmed();
        } else if (k == u"CHECK") {
            p_strValor = QStringLiteral("N");
            if (leerMiembro(p_Control, QStringLiteral("Value")).toInt() == 1)
                p_strValor = QStringLiteral("S");
        } else if (k == u"OPTION") {
            p_strValor = QStringLiteral("N");
            if (leerMiembro(p_Control, QStringLiteral("Value")).toBool()) p_strValor = QStringLiteral("S");
        } else if (k == u"LABEL") {
            p_strValor = leerMiembro(p_Control, QStringLiteral("Caption")).toString().trimmed();
        } else {
            tipoNoTratable(p_strTipoControl, QStringLiteral("Recuperar Valor"));
        }
    });
}

void AsignarValorControl(QObject* p_Control, const QString& p_strTipoControl, const QString& p_strValor) {
    const QString k = clase(p_strTipoControl);
    plat::trap(QStringLiteral("Control: Asignar Valor"), [&] {
        const QString marca = p_strValor.trimmed().toUpper();
        if (k == u"COMBO") {
            if (!esNumerico(p_strValor) || p_strValor.trimmed().isEmpty()) return;
            const int n = leerMiembro(p_Control, QStringLiteral("ListCount")).toInt();
            if (n == 0) return;
            const double d = p_strValor.trimmed().toDouble();
            if (d > 32767.5 || d < -32768.5) throw plat::err::fault(plat::err::Overflow);
            const int codigo = static_cast<int16_t>(plat::roundToLong(d));
            for (int i = 0; i < n; ++i) {
                if (leerMiembro(p_Control, QStringLiteral("ItemData"), i).toInt() == codigo) {
                    escribirMiembro(p_Control, QStringLiteral("ListIndex"), i);
                    return;
                }
            }
        } else if (k == u"TEXTBOX" || k == u"CUSTOM_TEXTBOX" || k == u"CUSTOM_SINO") {
            escribirMiembro(p_Control, QStringLiteral("Text"), p_strValor);
        } else if (k == u"CHECK") {
            escribirMiembro(p_Control, QStringLiteral("Value"), marca == u"S" ? 1 : 0);
        } else if (k == u"OPTION") {
            escribirMiembro(p_Control, QStringLiteral("Value"), marca != u"N");
        } else if (k == u"LABEL") {
            escribirMiembro(p_Control, QStringLiteral("Caption"), p_strValor);
        } else {
            tipoNoTratable(p_strTipoControl, QStringLiteral("Asignar Valor"));
        }
    });
}

void InicializarControl(QObject* p_Control, const QString& p_strTipoControl, const QString& p_strAlineacion,
                        const QString& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        int32_t p_lngLongitud, const QString& p_strToolTipText, int32_t p_lngDecimales,
                        int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const QString& p_strOtrosCaracteres,
                        const QString& p_strProhibidos) {
    // Each property on its own: a fault is shown and the next is set.
    auto poner = [&](const char* miembro, const QVariant& v) {
        plat::trap(QStringLiteral("Inicializar Control"),
                   [&] { escribirMiembro(p_Control, QString::fromLatin1(miembro), v); });
    };
    const QString& k = p_strTipoControl;
    const bool ctl = k == u"CUSTOM_TEXTBOX";
    if (k == u"TEXTBOX") poner("MaxLength", p_lngLongitud);
    if (ctl) poner("lngMaxLength", p_lngLongitud);

    const QString a = p_strAlineacion.trimmed().toUpper();
    const int intAlineacion = a == u"DER" ? 1 : a == u"CEN" ? 2 : 0;

    if (ctl) {
        poner("strFormato", p_strFormatoGenerico);
        poner("booSigno", p_booSigno);
        poner("booMayusculas", p_booMayusculas);
        poner("lngDecimales", p_lngDecimales);
        poner("lngNumeroMaximoDigitos", p_lngNumeroMaximoDigitos);
    }
    if (ctl || k == u"CUSTOM_SINO")
        poner("strToolTipText", p_strToolTipText);
    else
        poner("ToolTipText", p_strToolTipText);

    if (ctl)
        poner("intAlineacion", intAlineacion);
    else if (k == u"TEXTBOX")
        poner("Alignment", intAlineacion);

    if (ctl) {
        poner("booCualquierCaracter", p_booCualquierCaracter);
        poner("booAlfabeticos", p_booAlfabeticos);
        poner("booDigitos", p_booDigitos);
        poner("booEspacios", p_booEspacios);
        poner("strOtrosCaracteres", p_strOtrosCaracteres);
        poner("strProhibidos", p_strProhibidos);
    }
}

}  // namespace screens::B_Controles
