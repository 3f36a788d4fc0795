/*
 * Converts between UTF-16 text and two 8-bit code pages, one byte for each UTF-16 unit, so the
 * output can be sized from the input. Reading indexes a table by byte; writing uses the inverse of
 * that table, built on first use and then kept. The encoding functions share codificar and differ
 * in whose buffer they fill and what becomes of it when a character is missing. Both directions
 * take ASCII in blocks and go unit by unit through a block that holds anything else, or through a
 * short tail.
 */
#include "platform/Codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {
// Unicode of the bytes 0x80..0xFF; the five holes of Windows-1252 keep the C1
// control of the same number, as Windows does.
const char16_t kCp1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
// Indexed by the byte less 0x80: byte 0x82 reads entry 2, U+00E9.
const char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

const char16_t* tableOf(CodePage cp) { return cp == CodePage::Windows1252 ? kCp1252 : kCp850; }

// Only the upper half is inverted, so ASCII is absent and callers must deal with it first. The
// maps are static because Inversa keeps a reference to one.
const std::unordered_map<char16_t, char>& reverseOf(CodePage cp) {
    static std::unordered_map<char16_t, char> r1252, r850;
    auto& r = cp == CodePage::Windows1252 ? r1252 : r850;
    if (r.empty()) {
        const char16_t* t = tableOf(cp);
        for (int i = 0; i < 128; ++i) r.emplace(t[i], static_cast<char>(0x80 + i));
    }
    return r;
}

// The byte of a character above 0x7F, or 0 when the page lacks it: the
// Latin-1 range, where nearly all of them lie, is read from a table.
struct Inversa {
    explicit Inversa(CodePage cp) : resto(reverseOf(cp)) {
        // Zero can stand for a missing character because the stored bytes run from 0x80 to 0xFF.
        bajos.fill(0);
        for (const auto& [c, b] : resto)
            if (c < 0x100) bajos[c] = static_cast<unsigned char>(b);
    }
    unsigned char operator()(char16_t c) const {
        if (c < 0x100) return bajos[c];
        const auto it = resto.find(c);
        return it == resto.end() ? 0 : static_cast<unsigned char>(it->second);
    }
    std::array<unsigned char, 0x100> bajos;
    const std::unordered_map<char16_t, char>& resto;
};

const Inversa& inversaDe(CodePage cp) {
    // Both inverses are built at the first call, whichever page is asked for; later calls only
    // choose.
    static const Inversa i1252(CodePage::Windows1252), i850(CodePage::Oem850);
    return cp == CodePage::Windows1252 ? i1252 : i850;
}

constexpr uint64_t kAltos8 = 0x8080808080808080ull;
// One 0xFF80 for each 16-bit unit: a bit left after masking means a unit of 0x80 or more.
constexpr uint64_t kAltos16 = 0xFF80FF80FF80FF80ull;

// The plain ASCII characters from s[i] on, a block at a time, up to the
// block that holds another; answers where it stopped.
#if defined(__SSE2__)
constexpr qsizetype kBloque = 16;
qsizetype codificarAscii(char* d, const char16_t* s, qsizetype n, qsizetype i) {
    const __m128i altos = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + kBloque <= n; i += kBloque) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8));
        const __m128i fuera = _mm_and_si128(_mm_or_si128(a, b), altos);
        // The mask is 0xFFFF only when all eight lanes compare equal to zero, that is when none of
        // the 16 characters has a bit above the low seven.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(fuera, _mm_setzero_si128())) != 0xFFFF) break;
        // Every character is below 0x80: its low byte is the byte.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(a, b));
    }
    return i;
}
#else
// Has to equal the step of the function below, since codificar also uses it as the length of its
// unit-by-unit pass.
constexpr qsizetype kBloque = 8;
qsizetype codificarAscii(char* d, const char16_t* s, qsizetype n, qsizetype i) {
    for (; i + kBloque <= n; i += kBloque) {
        uint64_t a, b;
        std::memcpy(&a, s + i, 8);
        std::memcpy(&b, s + i + 4, 8);
        if ((a | b) & kAltos16) break;
        for (int k = 0; k < kBloque; ++k) d[i + k] = static_cast<char>(s[i + k]);
    }
    return i;
}
#endif

// Plain ASCII, the bulk of every file, goes a block at a time. False when a
// character was missing from the page.
bool codificar(char* d, const char16_t* s, qsizetype n, CodePage cp, char replacement) {
    bool todos = true;
    qsizetype i = 0;
    while (i < n) {
        i = codificarAscii(d, s, n, i);
        // One block at most goes unit by unit before the fast path is tried again. With blocks of
        // 16, 40 characters and an accent at index 20, 0 to 15 go fast, 16 to 31 singly, and the
        // last 8 singly too, being less than a block.
        const qsizetype fin = std::min(n, i + kBloque);
        for (; i < fin; ++i) {
            const char16_t c = s[i];
            if (c < 0x80) {
                d[i] = static_cast<char>(c);
            } else {
                const unsigned char b = inversaDe(cp)(c);
                d[i] = b ? static_cast<char>(b) : replacement;
                // A missing character does not stop the loop: encode still needs the rest of the
                // text converted.
                todos = todos && b;
            }
        }
    }
    return todos;
}
}  // namespace

QString decode(const char* b, qsizetype n, CodePage cp) {
    const char16_t* t = tableOf(cp);
    // Can stay uninitialized because the loops below write each of the n units.
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    qsizetype i = 0;
    while (i < n) {
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            if (w & kAltos8) break;
            for (int k = 0; k < 8; ++k) d[i + k] = static_cast<unsigned char>(b[i + k]);
        }
        const qsizetype fin = std::min(n, i + 8);
        for (; i < fin; ++i) {
            // Plain char may be signed; without the cast a byte from 0x80 up could turn negative
            // and fail as a table index.
            const auto c = static_cast<unsigned char>(b[i]);
            d[i] = c < 0x80 ? char16_t(c) : t[c - 0x80];
        }
    }
    return out;
}

QString decode(const QByteArray& bytes, CodePage cp) {
    return decode(bytes.constData(), bytes.size(), cp);
}

QByteArray encode(const QString& text, CodePage cp, char replacement) {
    QByteArray out(text.size(), Qt::Uninitialized);
    codificar(out.data(), reinterpret_cast<const char16_t*>(text.constData()), text.size(), cp, replacement);
    return out;
}

void encodeAppend(QByteArray& out, const QString& text, CodePage cp, char replacement) {
    const qsizetype desde = out.size();
    out.resize(desde + text.size());
    // data() is taken after the resize, which may move the buffer.
    codificar(out.data() + desde, reinterpret_cast<const char16_t*>(text.constData()), text.size(), cp,
              replacement);
}

bool encodable(const QString& text, CodePage cp) {
    // Asked only about units from 0x80 up: for ASCII it answers 0, which would read as missing.
    const Inversa& inversa = inversaDe(cp);
    for (QChar ch : text)
        if (ch.unicode() >= 0x80 && !inversa(ch.unicode())) return false;
    return true;
}

bool encodeAppendExact(QByteArray& out, const QString& text, CodePage cp) {
    const qsizetype desde = out.size();
    out.resize(desde + text.size());
    const auto* s = reinterpret_cast<const char16_t*>(text.constData());
    if (codificar(out.data() + desde, s, text.size(), cp, '?')) return true;
    // Drops the bytes just written, replacements included; those before desde were not touched.
    out.truncate(desde);
    return false;
}

// All text.size() bytes are written even when the answer is false, and no terminator is added.
bool encodeExact(char* out, const QString& text, CodePage cp) {
    return codificar(out, reinterpret_cast<const char16_t*>(text.constData()), text.size(), cp, '?');
}

// Encoding as 1252 recovers the bytes first read, and page 850 then gives their meaning: U+201A
// becomes byte 0x82, which reads as U+00E9.
QString oemToAnsi(const QString& oemDecodedAsAnsi) {
    return decode(encode(oemDecodedAsAnsi, CodePage::Windows1252), CodePage::Oem850);
}
// The reverse trip: U+00E9 becomes byte 0x82 and reads as U+201A. A character that page 850 lacks
// comes out as '?', encode's default replacement.
QString ansiToOem(const QString& text) {
    return decode(encode(text, CodePage::Oem850), CodePage::Windows1252);
}

}  // namespace plat
