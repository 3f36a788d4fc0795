#include "print_support/FuncionesImpresion.h"

#include <QStringList>
#include <array>
#include <unordered_map>

#include "common/BFG_FIC.h"
#include "common/BFG_STR.h"
#include "common/FuncConversionYColecciones.h"
#include "platform/Codec.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "print_support/clsGestorParametros.h"

namespace print_support {

namespace {

VersionPrograma g_version;

// The host character of each Windows-1252 code.
uint8_t hostDe(int c, bool asteriscos) {
    if (c < 32) return 32;
    switch (c) {
        case 34: case 39: case 91: case 93: case 94: case 96: return 32;
        case 42: return asteriscos ? 32 : 42;
        default: break;
    }
    if (c >= 123 && c <= 127) return 32;
    if (c >= 97 && c <= 122) return static_cast<uint8_t>(c - 32);
    if (c < 128) return static_cast<uint8_t>(c);
    auto en = [c](int a, int b) { return c >= a && c <= b; };
    if (c == 128) return 'E';
    if (c == 165 || c == 208 || c == 209 || c == 241) return 209;
    if (en(192, 198) || en(224, 230)) return 'A';
    if (en(200, 203) || en(232, 235)) return 'E';
    if (en(204, 207) || en(236, 239)) return 'I';
    if (en(210, 214) || en(242, 246)) return 'O';
    if (en(217, 220) || en(249, 252)) return 'U';
    if (c == 162 || c == 169 || c == 199 || c == 231) return 'C';
    if (c == 163) return 'L';
    if (c == 221 || c == 253 || c == 255) return 'Y';
    if (c == 174) return 'R';
    if (c == 215) return 'X';
    if (c == 216 || c == 248) return '0';
    if (c == 222 || c == 254) return 'P';
    if (c == 223) return 'B';
    if (c == 240) return 'O';
    if (c == 247) return '/';
    return 32;
}

// Unicode character -> host character, for both asterisk options, built
// once from the code page so that a line is converted by table look-ups.
struct TablaHost {
    std::array<char16_t, 256> latin[2]{};
    std::unordered_map<char16_t, char16_t> otros[2];
    TablaHost() {
        for (int o = 0; o < 2; ++o) {
            for (int i = 0; i < 256; ++i) latin[o][i] = u' ';
            for (int b = 0; b < 256; ++b) {
                const QString u = plat::decode(QByteArray(1, static_cast<char>(b)));
                if (u.size() != 1) continue;
                const QString h = plat::decode(QByteArray(1, static_cast<char>(hostDe(b, o == 1))));
                const char16_t k = u.at(0).unicode();
                if (k < 256)
                    latin[o][k] = h.at(0).unicode();
                else
                    otros[o][k] = h.at(0).unicode();
            }
        }
    }
};

const TablaHost& tabla() {
    static const TablaHost t;
    return t;
}

}  // namespace

const VersionPrograma& versionPrograma() {
    return g_version;
}
void setVersionPrograma(const VersionPrograma& p_version) {
    g_version = p_version;
}

bool booConvertir_Cadena_HOST(QString& p_strTexto, bool p_booAsteriscos) {
    const TablaHost& t = tabla();
    const int o = p_booAsteriscos ? 1 : 0;
    const qsizetype longitud = p_strTexto.size();
    QChar* d = p_strTexto.data();
    for (qsizetype i = 0; i < longitud; ++i) {
        const char16_t c = d[i].unicode();
        if (c < 256) {
            d[i] = QChar(t.latin[o][c]);
        } else {
            auto it = t.otros[o].find(c);
            // A character outside the code page has no host form.
            d[i] = it == t.otros[o].end() ? QChar(u' ') : QChar(it->second);
        }
    }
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
        if (booConvertirHOST(p_strTexto)) resultado = plat::ansiToOem(p_strTexto);
    });
    return resultado;
}

QString strVersionAplicacion(print_support::clsGestorParametros* p_objParametros, const QString& p_strSufijo) {
    QString sufijo;
    plat::quietly([&] {
        const QString s = plat::trimBlanks(p_strSufijo);
        if (!s.isEmpty()) sufijo = QStringLiteral("-") + s;
    });
    QString digito;
    plat::quietly([&] {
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
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return common::FuncConversionYColecciones::curCurrencyPAN_MEM(t, 2);
}

QString strAcortarRuta(const QString& p_strRuta, int32_t p_lngMaximo) {
    const QChar sep = p_strRuta.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    const QStringList partes = p_strRuta.split(sep);
    const QString primero = partes.first();
    const QString nombre = partes.last();
    if (p_lngMaximo < nombre.size()) return QString(std::max<int32_t>(p_lngMaximo, 0), QLatin1Char('#'));
    if (p_strRuta.size() <= p_lngMaximo) return p_strRuta;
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
        if (p < nombre.size()) resultado = nombre.mid(p);
    });
    return resultado;
}

}  // namespace BFG_FIC

}  // namespace print_support
