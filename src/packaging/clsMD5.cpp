#include "packaging/clsMD5.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "platform/Error.h"
#include "platform/Codec.h"
#include "platform/Error.h"

namespace packaging {

namespace {

constexpr int32_t kCounterLimit = 268435456;  // bytes whose bit count still fits 32 signed bits

const std::array<uint32_t, 64>& sineTable() {
    static const std::array<uint32_t, 64> t = [] {
        std::array<uint32_t, 64> v{};
        for (int i = 0; i < 64; ++i)
            v[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return v;
    }();
    return t;
}

constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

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

void clsMD5::transform(const unsigned char* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
               uint32_t(block[4 * i + 3]) << 24;
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    const auto& t = sineTable();
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f;
        int k;
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                k = i;
                break;
            case 1:
                f = (b & d) | (c & ~d);
                k = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                k = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                k = (7 * i) % 16;
                break;
        }
        const uint32_t next = b + rotl(a + f + x[k] + t[i], kShift[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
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
    try {
        for (qint64 i = 0; i < p_lngBytes;) {
            if (m_enBloque == 64) {
                std::copy(m_bloque.begin(), m_bloque.end(), m_buffer.begin());
                addToCounter(64);
                transform(m_buffer.data());
                m_enBloque = 0;
            }
            const qint64 n = std::min<qint64>(64 - m_enBloque, p_lngBytes - i);
            std::copy(p_datos + i, p_datos + i + n, m_bloque.begin() + m_enBloque);
            m_enBloque += static_cast<int>(n);
            i += n;
        }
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
