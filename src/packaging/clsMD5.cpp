#include "packaging/clsMD5.h"

#include <QFile>
#include <algorithm>

#include "platform/Error.h"
#include "platform/Codec.h"
#include "platform/Error.h"

namespace packaging {

namespace {

constexpr int32_t kCounterLimit = 268435456;  // bytes whose bit count still fits 32 signed bits

uint32_t rotl(uint32_t v, int s) {
    return (v << s) | (v >> (32 - s));
}

void fail(int number) {
    throw plat::Error(plat::err::description(number), number);
}

}  // namespace

clsMD5::clsMD5() {
    MD5Init();
}

QString clsMD5::strError() const {
    return m_error == 0 ? QString() : plat::err::description(m_error);
}

QString clsMD5::RegisterA() const {
    return QString::number(static_cast<int32_t>(m_state[0]));
}
QString clsMD5::RegisterB() const {
    return QString::number(static_cast<int32_t>(m_state[1]));
}
QString clsMD5::RegisterC() const {
    return QString::number(static_cast<int32_t>(m_state[2]));
}
QString clsMD5::RegisterD() const {
    return QString::number(static_cast<int32_t>(m_state[3]));
}

int32_t clsMD5::LongLeftRotate(int32_t value, int32_t bits) {
    if (bits < 0) return value;
    int s = bits % 32;
    if (s == 0) return value;
    return static_cast<int32_t>(rotl(static_cast<uint32_t>(value), s));
}

void clsMD5::MD5Init() {
    m_count = 0;
    m_state = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
}

namespace {

// The four rounds' steps, each over its constants: what the table of sines
// and the shifts give, written out, since a block's 64 steps are the whole
// cost of a long digest.
template <int Ronda>
inline uint32_t mezcla(uint32_t b, uint32_t c, uint32_t d) {
    if constexpr (Ronda == 0) return (b & c) | (~b & d);
    if constexpr (Ronda == 1) return (b & d) | (c & ~d);
    if constexpr (Ronda == 2) return b ^ c ^ d;
    return c ^ (b | ~d);
}

template <int Ronda>
inline void paso(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
    a = b + rotl(a + mezcla<Ronda>(b, c, d) + x + t, s);
}

}  // namespace

void clsMD5::transform(const unsigned char* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
               uint32_t(block[4 * i + 3]) << 24;
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    paso<0>(a, b, c, d, x[0], 7, 0xd76aa478u);
    paso<0>(d, a, b, c, x[1], 12, 0xe8c7b756u);
    paso<0>(c, d, a, b, x[2], 17, 0x242070dbu);
    paso<0>(b, c, d, a, x[3], 22, 0xc1bdceeeu);
    paso<0>(a, b, c, d, x[4], 7, 0xf57c0fafu);
    paso<0>(d, a, b, c, x[5], 12, 0x4787c62au);
    paso<0>(c, d, a, b, x[6], 17, 0xa8304613u);
    paso<0>(b, c, d, a, x[7], 22, 0xfd469501u);
    paso<0>(a, b, c, d, x[8], 7, 0x698098d8u);
    paso<0>(d, a, b, c, x[9], 12, 0x8b44f7afu);
    paso<0>(c, d, a, b, x[10], 17, 0xffff5bb1u);
    paso<0>(b, c, d, a, x[11], 22, 0x895cd7beu);
    paso<0>(a, b, c, d, x[12], 7, 0x6b901122u);
    paso<0>(d, a, b, c, x[13], 12, 0xfd987193u);
    paso<0>(c, d, a, b, x[14], 17, 0xa679438eu);
    paso<0>(b, c, d, a, x[15], 22, 0x49b40821u);
    paso<1>(a, b, c, d, x[1], 5, 0xf61e2562u);
    paso<1>(d, a, b, c, x[6], 9, 0xc040b340u);
    paso<1>(c, d, a, b, x[11], 14, 0x265e5a51u);
    paso<1>(b, c, d, a, x[0], 20, 0xe9b6c7aau);
    paso<1>(a, b, c, d, x[5], 5, 0xd62f105du);
    paso<1>(d, a, b, c, x[10], 9, 0x02441453u);
    paso<1>(c, d, a, b, x[15], 14, 0xd8a1e681u);
    paso<1>(b, c, d, a, x[4], 20, 0xe7d3fbc8u);
    paso<1>(a, b, c, d, x[9], 5, 0x21e1cde6u);
    paso<1>(d, a, b, c, x[14], 9, 0xc33707d6u);
    paso<1>(c, d, a, b, x[3], 14, 0xf4d50d87u);
    paso<1>(b, c, d, a, x[8], 20, 0x455a14edu);
    paso<1>(a, b, c, d, x[13], 5, 0xa9e3e905u);
    paso<1>(d, a, b, c, x[2], 9, 0xfcefa3f8u);
    paso<1>(c, d, a, b, x[7], 14, 0x676f02d9u);
    paso<1>(b, c, d, a, x[12], 20, 0x8d2a4c8au);
    paso<2>(a, b, c, d, x[5], 4, 0xfffa3942u);
    paso<2>(d, a, b, c, x[8], 11, 0x8771f681u);
    paso<2>(c, d, a, b, x[11], 16, 0x6d9d6122u);
    paso<2>(b, c, d, a, x[14], 23, 0xfde5380cu);
    paso<2>(a, b, c, d, x[1], 4, 0xa4beea44u);
    paso<2>(d, a, b, c, x[4], 11, 0x4bdecfa9u);
    paso<2>(c, d, a, b, x[7], 16, 0xf6bb4b60u);
    paso<2>(b, c, d, a, x[10], 23, 0xbebfbc70u);
    paso<2>(a, b, c, d, x[13], 4, 0x289b7ec6u);
    paso<2>(d, a, b, c, x[0], 11, 0xeaa127fau);
    paso<2>(c, d, a, b, x[3], 16, 0xd4ef3085u);
    paso<2>(b, c, d, a, x[6], 23, 0x04881d05u);
    paso<2>(a, b, c, d, x[9], 4, 0xd9d4d039u);
    paso<2>(d, a, b, c, x[12], 11, 0xe6db99e5u);
    paso<2>(c, d, a, b, x[15], 16, 0x1fa27cf8u);
    paso<2>(b, c, d, a, x[2], 23, 0xc4ac5665u);
    paso<3>(a, b, c, d, x[0], 6, 0xf4292244u);
    paso<3>(d, a, b, c, x[7], 10, 0x432aff97u);
    paso<3>(c, d, a, b, x[14], 15, 0xab9423a7u);
    paso<3>(b, c, d, a, x[5], 21, 0xfc93a039u);
    paso<3>(a, b, c, d, x[12], 6, 0x655b59c3u);
    paso<3>(d, a, b, c, x[3], 10, 0x8f0ccc92u);
    paso<3>(c, d, a, b, x[10], 15, 0xffeff47du);
    paso<3>(b, c, d, a, x[1], 21, 0x85845dd1u);
    paso<3>(a, b, c, d, x[8], 6, 0x6fa87e4fu);
    paso<3>(d, a, b, c, x[15], 10, 0xfe2ce6e0u);
    paso<3>(c, d, a, b, x[6], 15, 0xa3014314u);
    paso<3>(b, c, d, a, x[13], 21, 0x4e0811a1u);
    paso<3>(a, b, c, d, x[4], 6, 0xf7537e82u);
    paso<3>(d, a, b, c, x[11], 10, 0xbd3af235u);
    paso<3>(c, d, a, b, x[2], 15, 0x2ad7d2bbu);
    paso<3>(b, c, d, a, x[9], 21, 0xeb86d391u);
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void clsMD5::addToCounter(int64_t n) {
    const int64_t sum = int64_t(m_count) + n;
    if (sum > INT32_MAX || sum < INT32_MIN) fail(plat::err::Overflow);
    m_count = static_cast<int32_t>(sum);
}

void clsMD5::feed(const unsigned char* data, int32_t n) {
    const int index = ((m_count % 64) + 64) % 64;
    addToCounter(n);
    if (n < 0) return;  // only lowers the counter: the finishing step relies on it
    const int room = 64 - index;
    if (n >= room) {
        std::copy(data, data + room, m_buffer.begin() + index);
        transform(m_buffer.data());
        int32_t i = room;
        for (; i + 63 < n; i += 64) transform(data + i);
        std::copy(data + i, data + n, m_buffer.begin());
    } else {
        std::copy(data, data + n, m_buffer.begin() + index);
    }
}

void clsMD5::MD5Update(int32_t InputLen, const QByteArray& InputBuffer) {
    if (InputLen > InputBuffer.size()) fail(plat::err::SubscriptOutOfRange);
    feed(reinterpret_cast<const unsigned char*>(InputBuffer.constData()), InputLen);
}

void clsMD5::MD5Final() {
    const int32_t c = m_count;
    if (c >= kCounterLimit || c < 0) fail(plat::err::Overflow);
    const uint32_t bits = static_cast<uint32_t>(c) * 8u;
    const int32_t r = c % 64;
    static const QByteArray padding = QByteArray(1, char(0x80)) + QByteArray(63, '\0');
    // From the counter, not from r, when r > 56: past 120 bytes nothing is
    // padded and the length lands on the last buffered bytes.
    const int32_t pad = r <= 56 ? 56 - r : 120 - c;
    if (pad != 0) MD5Update(pad, padding);
    QByteArray length(8, '\0');
    for (int i = 0; i < 4; ++i) length[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    MD5Update(8, length);
}

QString clsMD5::GetValues() const {
    QString out;
    for (uint32_t w : m_state)
        for (int i = 0; i < 4; ++i)
            out += QStringLiteral("%1").arg((w >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

QString clsMD5::DigestStrToHexStr(const QString& SourceString) {
    MD5Init();
    if (!plat::encodable(SourceString)) fail(plat::err::Overflow);
    const QByteArray bytes = plat::encode(SourceString);
    MD5Update(static_cast<int32_t>(bytes.size()), bytes);
    MD5Final();
    return GetValues();
}

// Block by block as DigestFileToHexStr reads a file: a full block is
// transformed only once a later byte shows it is not the last one, which the
// finishing step takes from the buffer.
void clsMD5::DigestBegin(const std::optional<QString>& p_strClave) {
    m_error = 0;
    m_marca.clear();
    m_enBloque = 0;
    m_hayContenido = false;
    MD5Init();
    if (!p_strClave) return;
    std::array<unsigned char, 64> key;
    key.fill(' ');
    for (int i = 0; i < 64 && i < p_strClave->size(); ++i)
        key[i] = static_cast<unsigned char>((*p_strClave)[i].unicode() & 0xFF);
    try {
        addToCounter(64);
        transform(key.data());
    } catch (const plat::Error& e) {
        m_error = static_cast<int16_t>(e.number() > 0 ? e.number() : plat::err::InvalidCall);
    }
}

void clsMD5::DigestAdd(const char* p_datos, qint64 p_lngBytes) {
    if (p_lngBytes <= 0) return;
    m_hayContenido = true;
    const auto* datos = reinterpret_cast<const unsigned char*>(p_datos);
    try {
        qint64 i = std::min<qint64>(64 - m_enBloque, p_lngBytes);
        std::copy(datos, datos + i, m_bloque.begin() + m_enBloque);
        m_enBloque += static_cast<int>(i);
        if (i == p_lngBytes) return;
        // More bytes follow: the block held is not the last one.
        std::copy(m_bloque.begin(), m_bloque.end(), m_buffer.begin());
        addToCounter(64);
        transform(m_buffer.data());
        // The whole blocks that more bytes follow are transformed where
        // they lie; the buffer is left holding the last of them.
        const unsigned char* ultimo = nullptr;
        for (; p_lngBytes - i > 64; i += 64) {
            addToCounter(64);
            transform(datos + i);
            ultimo = datos + i;
        }
        if (ultimo) std::copy(ultimo, ultimo + 64, m_buffer.begin());
        std::copy(datos + i, datos + p_lngBytes, m_bloque.begin());
        m_enBloque = static_cast<int>(p_lngBytes - i);
    } catch (const plat::Error& e) {
        m_error = static_cast<int16_t>(e.number() > 0 ? e.number() : plat::err::InvalidCall);
    }
}

QString clsMD5::DigestEnd() {
    try {
        if (m_hayContenido) {
            // The last block lands over the start of the buffer, the rest of
            // which still holds the block before it.
            std::copy(m_bloque.begin(), m_bloque.begin() + m_enBloque, m_buffer.begin());
            addToCounter(m_enBloque);
        }
        MD5Final();
    } catch (const plat::Error& e) {
        m_error = static_cast<int16_t>(e.number() > 0 ? e.number() : plat::err::InvalidCall);
    }
    m_enBloque = 0;
    m_hayContenido = false;
    return GetValues();
}

QString clsMD5::DigestFileToHexStr(const QString& FileName, int32_t p_lngLongitudMarca,
                                   const std::optional<QString>& p_strClave) {
    m_error = 0;
    m_marca.clear();
    // Every step runs even after a failure; the last failure's number stays.
    auto step = [this](auto&& fn) {
        try {
            fn();
        } catch (const plat::Error& e) {
            m_error = static_cast<int16_t>(e.number() > 0 ? e.number() : plat::err::InvalidCall);
        } catch (const std::exception&) {
            m_error = plat::err::InvalidCall;
        }
    };
    const int32_t m = p_lngLongitudMarca;
    QFile file(FileName);
    bool open = false;
    step([&] {
        if (!file.open(QIODevice::ReadOnly))
            fail(file.exists() ? plat::err::PathFileAccess : plat::err::FileNotFound);
        open = true;
    });
    MD5Init();
    if (p_strClave) {
        step([&] {
            std::array<unsigned char, 64> key;
            key.fill(' ');
            const QString& k = *p_strClave;
            for (int i = 0; i < 64 && i < k.size(); ++i)
                key[i] = static_cast<unsigned char>(k[i].unicode() & 0xFF);
            addToCounter(64);
            transform(key.data());
        });
    }
    int64_t contentLength = 0;
    step([&] {
        if (!open) fail(plat::err::BadFileName);
        contentLength = file.size() - m;
    });
    const int64_t lastPart = contentLength % 64;
    const int64_t blocks = contentLength / 64 + (lastPart > 0 ? 1 : 0);
    for (int64_t j = 1; j <= blocks; ++j) {
        step([&] {
            if (!open) fail(plat::err::BadFileName);
            file.read(reinterpret_cast<char*>(m_buffer.data()), 64);
            addToCounter(j == blocks && lastPart > 0 ? lastPart : 64);
            if (j == blocks)
                MD5Final();
            else
                transform(m_buffer.data());
        });
    }
    if (blocks == 0) step([&] { MD5Final(); });
    if (m > 0) {
        step([&] {
            if (!open) fail(plat::err::BadFileName);
            if (contentLength < 0 || !file.seek(contentLength)) fail(plat::err::BadRecordNumber);
            const QByteArray tail = file.read(64);
            if (m > 64) fail(plat::err::SubscriptOutOfRange);
            if (m < 3) fail(plat::err::InvalidCall);
            m_marca = plat::decode(tail.left(m)).mid(1, m - 3);
        });
    }
    file.close();
    return GetValues();
}

}  // namespace packaging
