#include "common/TextoHost.h"

#include <array>
#include <unordered_map>

#include "platform/Codec.h"
#include "platform/NumberText.h"

namespace common::TextoHost {

namespace {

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

void Convertir(QString& p_strTexto, bool p_booAsteriscos) {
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
}

QString strFormaHost(const QString& p_strTexto) {
    QString t = plat::trimBlanks(p_strTexto);
    Convertir(t, false);
    return plat::trimBlanks(t);
}

bool booIgualesEnHost(const QString& p_strUno, const QString& p_strOtro) {
    return strFormaHost(p_strUno) == strFormaHost(p_strOtro);
}

}  // namespace common::TextoHost
