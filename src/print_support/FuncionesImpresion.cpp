/*
 * Converts texts for the print programs, mostly by calling the common functions with the options
 * this side needs: the asterisk flag, two decimals, a decimal comma. Path shortening and the
 * version text are worked out here. The one piece of state is the program version, which the
 * version text and the title of the data file box both read.
 */
#include "print_support/FuncionesImpresion.h"

#include <QStringList>
#include <array>
#include <unordered_map>

#include "common/BFG_FIC.h"
#include "common/BFG_STR.h"
#include "common/FuncConversionYColecciones.h"
#include "common/TextoHost.h"
#include "platform/Codec.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "print_support/clsGestorParametros.h"

namespace print_support {

namespace {

// Shared by the whole process and 1.0.0 until set. versionPrograma hands out a reference to it, so
// a later setVersionPrograma shows through references already held.
VersionPrograma g_version;

}  // namespace

const VersionPrograma& versionPrograma() {
    return g_version;
}
void setVersionPrograma(const VersionPrograma& p_version) {
    g_version = p_version;
}

bool booConvertir_Cadena_HOST(QString& p_strTexto, bool p_booAsteriscos) {
    const qsizetype longitud = p_strTexto.size();
    common::TextoHost::Convertir(p_strTexto, p_booAsteriscos);
    // The text is already converted at this point; the result tells whether its length stayed the
    // same.
    return p_strTexto.size() == longitud;
}

namespace FuncionesBasicas {

bool booConvertirHOST_SinAsteriscos(QString& p_strTexto) {
    return booConvertir_Cadena_HOST(p_strTexto, true);
}

bool booConvertirHOST(QString& p_strTexto) {
    return booConvertir_Cadena_HOST(p_strTexto, false);
}

QString strConvertirHOST_OEM(QString& p_strTexto) {
    QString resultado;
    plat::quietly([&] {
        // The caller's text is changed too: it is left in host characters, while the OEM form goes
        // into the result.
        if (booConvertirHOST(p_strTexto)) resultado = plat::ansiToOem(p_strTexto);
    });
    return resultado;
}

QString strVersionAplicacion(print_support::clsGestorParametros* p_objParametros, const QString& p_strSufijo) {
    QString sufijo;
    plat::quietly([&] {
        const QString s = plat::trimBlanks(p_strSufijo);
        // The hyphen belongs to the suffix, so a blank suffix leaves no hyphen at the end.
        if (!s.isEmpty()) sufijo = QStringLiteral("-") + s;
    });
    QString digito;
    plat::quietly([&] {
        // No parameter object counts as "2", so version 1.0 with suffix "2004" reads "V1.0
        // 2-2004".
        digito = (p_objParametros && p_objParametros->BooOzk()) ? QStringLiteral("1") : QStringLiteral("2");
    });
    const VersionPrograma& v = versionPrograma();
    QString version = QStringLiteral("V%1.%2").arg(v.mayor).arg(v.menor);
    if (v.revision > 0) version += QStringLiteral(".%1").arg(v.revision);
    return version + QLatin1Char(' ') + digito + sufijo;
}

}  // namespace FuncionesBasicas

namespace FuncConversionYColecciones {

bool booBooleanFIC_MEM(const QString& p_strTexto) {
    const QString t = plat::upper(plat::trimBlanks(p_strTexto));
    return t == QLatin1String("S") || t == QLatin1String("X");
}

int32_t lngLongFIC_MEM(const QString& p_strTexto) {
    return common::FuncConversionYColecciones::lngLongPAN_MEM(p_strTexto);
}

QString strStringFIC_MEM(const QString& p_strTexto) {
    return plat::trimBlanks(p_strTexto);
}

plat::Amount curCurrencyFIC_MEM(const QString& p_strTexto) {
    QString t = p_strTexto;
    // The common conversion is given a decimal comma: "1.25" goes in as "1,25". Every point is
    // replaced, so the text must not carry points between thousands.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return common::FuncConversionYColecciones::curCurrencyPAN_MEM(t, 2);
}

QString strAcortarRuta(const QString& p_strRuta, int32_t p_lngMaximo) {
    // One backslash anywhere makes it the separator. A path that starts with its separator has an
    // empty first component, and its shortened form starts with "/...".
    const QChar sep = p_strRuta.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    const QStringList partes = p_strRuta.split(sep);
    const QString primero = partes.first();
    const QString nombre = partes.last();
    // A name that does not fit is not cut but replaced by "#" signs, 7 of them for a maximum of 7;
    // a negative maximum gives an empty text.
    if (p_lngMaximo < nombre.size()) return QString(std::max<int32_t>(p_lngMaximo, 0), QLatin1Char('#'));
    if (p_strRuta.size() <= p_lngMaximo) return p_strRuta;
    // The 4 stands for the separator and the three dots. For "C:\DATOS\SUB\FILE.182" the least is
    // 2 + 4 + 8 = 14: a maximum of 13 gives the name alone, while 16 keeps the last 10 characters
    // and gives "C:\...B\FILE.182".
    if (p_lngMaximo < primero.size() + 4 + nombre.size()) return nombre;
    return primero + sep + QStringLiteral("...") + p_strRuta.right(p_lngMaximo - primero.size() - 4);
}

}  // namespace FuncConversionYColecciones

namespace BFG_FIC {

QString strExtensionFichero(const QString& p_strRuta) {
    QString resultado;
    plat::trap(QStringLiteral("Funciones generales de ficheros:strExtraerRuta"), [&] {
        const QString nombre = common::BFG_FIC::strExtraerNombreFichero(plat::trimBlanks(p_strRuta));
        const int32_t p = common::BFG_STR::strBurcarCaracterDesdeElFinal(nombre, QStringLiteral("."));
        // The position counts from 1, so used as an index from 0 it already points behind the
        // point: in "FILE.182" it is 5, and mid(5) gives "182".
        if (p < nombre.size()) resultado = nombre.mid(p);
    });
    return resultado;
}

}  // namespace BFG_FIC

}  // namespace print_support
