/*
 * Packs and unpacks byte arrays as a stream of literals and back references, and does the same
 * from file to file. Both directions share the fixed code tables, each expanded once into a Code
 * that holds the bits to write and the counts to decode by. implode checks its arguments and runs
 * an Imploder, which finds repeats through chains of earlier positions and sends its choices
 * through a BitWriter. explode reads the same fields in the same order through a BitReader, so a
 * change to the layout on one side must be matched on the other.
 */
#include "platform/dcl/Dcl.h"

#include "platform/FileFailure.h"
#include "platform/Language.h"

#include <array>
#include <vector>

namespace plat::dcl {

namespace {

constexpr int kMaxCodeBits = 13;
constexpr int kMinMatch = 2;
// The last length symbol spans 264 to 264 + 255 = 519, and 519 is taken by the end code, which
// leaves 518 as the longest real match.
constexpr int kMaxMatch = 518;
constexpr int kEndLength = 519;  // the length that ends the stream
// Bounds the search at each position on repetitive data. A longer match further down the chain is
// then missed, which costs size but not correctness.
constexpr int kMaxChainSteps = 256;

// The format's fixed code lengths, run-length packed: each byte is
// (repeat count - 1) << 4 | code length, for consecutive symbols.
constexpr unsigned char kLiteralRuns[] = {
    11, 124, 8,  7,  28, 7,  188, 13,  76,  4,   10,  8,   12, 10, 12, 10, 8,  23, 8,  9,  7,  6,  7,  8,  7,
    6,  55,  8,  23, 24, 12, 11,  7,   9,   11,  12,  6,   7,  22, 5,  7,  24, 6,  11, 9,  6,  7,  22, 7,  11,
    38, 7,   9,  8,  25, 11, 8,   11,  9,   12,  8,   12,  5,  38, 5,  38, 5,  11, 7,  5,  6,  21, 6,  10, 53,
    8,  7,   24, 10, 27, 44, 253, 253, 253, 252, 252, 252, 13, 12, 45, 12, 45, 12, 61, 12, 45, 44, 173};
constexpr unsigned char kLengthRuns[] = {2, 35, 36, 53, 38, 23};
constexpr unsigned char kDistanceRuns[] = {2, 20, 53, 230, 247, 151, 248};

// Symbol s stands for the lengths from kLengthBase[s] on, 1 << kLengthExtra[s] of them: symbol 8
// covers 10 and 11. The ranges meet without gap or overlap from 2 to 519, though the first two
// symbols are not in order of length.
constexpr std::array<int, 16> kLengthBase = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<int, 16> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// A canonical code whose bits are stored inverted, first bit first.
struct Code {
    std::vector<int> lengths;                   // per symbol
    std::vector<uint32_t> wire;                 // per symbol: the bits as written, LSB first
    std::array<int, kMaxCodeBits + 1> count{};  // symbols per length
    // decode turns a code's rank into its symbol through this list, so its order must agree with
    // the order in which the codes are handed out.
    std::vector<int> sorted;                    // symbols by length, then by value

    template <size_t N>
    explicit Code(const unsigned char (&runs)[N]) {
        // The high four bits hold the repeat count less one: a byte of 35 (2 << 4 | 3) adds three
        // symbols of length 3. A length above kMaxCodeBits would index past the end of count.
        for (unsigned char r : runs)
            for (int k = 0; k <= (r >> 4); ++k) lengths.push_back(r & 15);
        for (int len : lengths) ++count[len];
        for (int len = 1; len <= kMaxCodeBits; ++len)
            for (int s = 0; s < static_cast<int>(lengths.size()); ++s)
                if (lengths[s] == len) sorted.push_back(s);
        // Canonical values: each length starts where the previous one ended, doubled.
        std::array<uint32_t, kMaxCodeBits + 2> next{};
        // With one code of length 2 and three of length 3, the first is 00 and the others start at
        // (0 + 1) << 1 = 2, giving 010, 011 and 100.
        uint32_t code = 0;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            const uint32_t shorter = len > 1 ? static_cast<uint32_t>(count[len - 1]) : 0u;
            code = (code + shorter) << 1;
            next[len] = code;
        }
        wire.assign(lengths.size(), 0);
        for (int s : sorted) {
            int len = lengths[s];
            uint32_t c = next[len]++;
            uint32_t w = 0;
            // The code's top bit lands in bit 0, since BitWriter sends the lowest bit first, and
            // zeros become ones: 011 is stored as 1, sent as 1, 0, 0.
            for (int i = 0; i < len; ++i)
                if (!((c >> (len - 1 - i)) & 1u)) w |= 1u << i;
            wire[s] = w;
        }
    }
};

const Code& literalCode() {
    static const Code c(kLiteralRuns);
    return c;
}
const Code& lengthCode() {
    static const Code c(kLengthRuns);
    return c;
}
const Code& distanceCode() {
    static const Code c(kDistanceRuns);
    return c;
}

// The result is the number of low distance bits sent plain after the distance symbol; 64 symbols
// with 6 low bits reach 64 << 6 = 4096. Zero marks a size that is not accepted.
int dictionaryBits(int size) {
    return size == 1024 ? 4 : size == 2048 ? 5 : size == 4096 ? 6 : 0;
}

// Callers index the tables with the result unchecked, so they must pass only lengths from 2 to
// 519; others give -1.
int lengthSymbol(int len) {
    for (int s = 15; s >= 0; --s)
        if (len >= kLengthBase[s] && len < kLengthBase[s] + (1 << kLengthExtra[s])) return s;
    return -1;
}

class BitWriter {
  public:
    explicit BitWriter(QByteArray* out) : m_out(out) {}
    // The value must have no bits set above the given count, or they would spill into the next
    // field. At most 7 bits wait between calls, so a 13-bit code makes 20 in the accumulator at
    // most. A count of 0 writes nothing.
    void put(uint32_t value, int bits) {
        m_acc |= value << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_out->append(static_cast<char>(m_acc & 0xFF));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    // Fills the last byte up with zero bits; a stream that ends on a byte boundary gains nothing.
    void flush() {
        if (m_count > 0) m_out->append(static_cast<char>(m_acc & 0xFF));
        m_acc = 0;
        m_count = 0;
    }

  private:
    QByteArray* m_out;
    uint32_t m_acc = 0;
    int m_count = 0;
};

// Holds a reference to the input, which must outlive the reader. Past the end, bit() gives 0 and
// sets a failure that stays set, so callers may read a whole field before they check failed().
class BitReader {
  public:
    BitReader(const QByteArray& in, qsizetype start) : m_in(in), m_pos(start) {}
    bool failed() const { return m_failed; }
    int bit() {
        if (m_count == 0) {
            if (m_pos >= m_in.size()) {
                m_failed = true;
                return 0;
            }
            m_acc = static_cast<unsigned char>(m_in[m_pos++]);
            m_count = 8;
        }
        int b = m_acc & 1;
        m_acc >>= 1;
        --m_count;
        return b;
    }
    int bits(int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) v |= bit() << i;
        return v;
    }
    // Grows the code one bit at a time and compares it with the first code of that length. With
    // the length table, the bits 1, 0, 0 are inverted to 011: at length 3, value is 3, first is 2
    // and index is 1, so the symbol is sorted[2]. Gives -1 at the end of input or when no code
    // fits.
    int decode(const Code& code) {
        int value = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            value |= bit() ^ 1;
            if (m_failed) return -1;
            int count = code.count[len];
            if (value - first < count) return code.sorted[index + value - first];
            index += count;
            first = (first + count) << 1;
            value <<= 1;
        }
        return -1;
    }

  private:
    const QByteArray& m_in;
    qsizetype m_pos;
    uint32_t m_acc = 0;
    int m_count = 0;
    bool m_failed = false;
};

struct Match {
    int length = 0;
    int distance = 0;
};

// Greedy compressor with a one-byte look ahead. It keeps a pointer into the input, which must stay
// alive and unchanged until run ends.
class Imploder {
  public:
    Imploder(const QByteArray& in, QByteArray* out, Literals literals, int dictSize)
        : m_data(reinterpret_cast<const unsigned char*>(in.constData())),
          m_n(static_cast<int>(in.size())),
          m_ascii(literals == Literals::Ascii),
          m_dictSize(dictSize),
          m_dictBits(dictionaryBits(dictSize)),
          m_out(out),
          m_bits(out),
          m_head(1 << 16, -1),
          m_prev(static_cast<size_t>(m_n), -1) {}

    void run() {
        // The header goes straight to the output, past the BitWriter, and so must be complete
        // before the first bit is put.
        m_out->append(static_cast<char>(m_ascii ? 1 : 0));
        m_out->append(static_cast<char>(m_dictBits));
        int p = 0;
        while (p < m_n) {
            Match m = find(p);
            if (m.length >= kMinMatch && !worthMatching(p, m)) m.length = 0;
            if (m.length >= kMinMatch && m.length < kMaxMatch && p + 1 < m_n) {
                // p enters the chains before the search at p + 1, so that it can serve as a match
                // at distance 1. Each position must be inserted only once: a second time would
                // make its chain link point to itself.
                insert(p);
                Match next = find(p + 1);
                // A longer match one byte on wins: this byte goes out as a literal and the next
                // round searches again from p + 1.
                if (next.length > m.length) {
                    literal(m_data[p]);
                    ++p;
                    continue;
                }
                match(m);
                for (int k = 1; k < m.length; ++k) insert(p + k);
                p += m.length;
            } else if (m.length >= kMinMatch) {
                // A match of full length cannot be beaten, so the look ahead is skipped.
                for (int k = 0; k < m.length; ++k) insert(p + k);
                match(m);
                p += m.length;
            } else {
                insert(p);
                literal(m_data[p]);
                ++p;
            }
        }
        // The end code is a length with no distance after it.
        lengthCodeOf(kEndLength);
        m_bits.flush();
    }

  private:
    void insert(int p) {
        if (p + 1 >= m_n) return;
        // The index is the byte pair itself, not a hash, so whatever find meets on a chain agrees
        // in at least two bytes.
        int h = (m_data[p] << 8) | m_data[p + 1];
        m_prev[p] = m_head[h];
        m_head[h] = p;
    }

    Match find(int p) const {
        Match best;
        if (p + 1 >= m_n) return best;
        const int maxLen = std::min(kMaxMatch, m_n - p);
        int candidate = m_head[(m_data[p] << 8) | m_data[p + 1]];
        for (int steps = 0; candidate >= 0 && steps < kMaxChainSteps; ++steps) {
            const int dist = p - candidate;
            // Chains run from the newest position to the oldest, so once one is too far the rest
            // are too.
            if (dist > m_dictSize) break;
            // A candidate that differs at offset best.length cannot be longer than the best so
            // far. The index stays inside the input because a match of maxLen has already ended
            // the search.
            if (best.length == 0 || m_data[candidate + best.length] == m_data[p + best.length]) {
                int len = 0;
                while (len < maxLen && m_data[candidate + len] == m_data[p + len]) ++len;
                if (len == 2 && dist > 256) len = 0;  // a two-byte match reaches 256 back at most
                // Only a strictly longer match replaces the best, so the nearest of equal ones is
                // kept.
                if (len > best.length) {
                    best = {len, dist};
                    if (len == maxLen) break;
                }
            }
            candidate = m_prev[candidate];
        }
        return best;
    }

    int literalCost(unsigned char b) const { return 1 + (m_ascii ? literalCode().lengths[b] : 8); }
    // Cost in bits, counted as match() writes them: a two-byte match at distance 1 takes 1 + 3 + 0
    // + 2 + 2 = 8.
    int matchCost(const Match& m) const {
        int s = lengthSymbol(m.length);
        int low = m.length == 2 ? 2 : m_dictBits;
        int d = (m.distance - 1) >> low;
        return 1 + lengthCode().lengths[s] + kLengthExtra[s] + distanceCode().lengths[d] + low;
    }
    // Short matches can cost more than their bytes as literals.
    bool worthMatching(int p, const Match& m) const {
        // With plain 8-bit literals the short matches win too: two bytes cost at most 14 bits
        // against 18, three at most 17 against 27. Only coded literals can be cheaper.
        if (m.length > 3) return true;
        int literals = 0;
        for (int k = 0; k < m.length; ++k) literals += literalCost(m_data[p + k]);
        return matchCost(m) < literals;
    }

    void literal(unsigned char b) {
        m_bits.put(0, 1);
        if (m_ascii)
            m_bits.put(literalCode().wire[b], literalCode().lengths[b]);
        else
            m_bits.put(b, 8);
    }
    void lengthCodeOf(int len) {
        int s = lengthSymbol(len);
        m_bits.put(1, 1);
        m_bits.put(lengthCode().wire[s], lengthCode().lengths[s]);
        m_bits.put(static_cast<uint32_t>(len - kLengthBase[s]), kLengthExtra[s]);
    }
    void match(const Match& m) {
        lengthCodeOf(m.length);
        int low = m.length == 2 ? 2 : m_dictBits;
        // Distances are sent less one. With a 4096-byte dictionary, distance 100 gives d = 99,
        // symbol 1 and low bits 35; explode rebuilds (1 << 6 | 35) + 1.
        int d = m.distance - 1;
        int symbol = d >> low;
        m_bits.put(distanceCode().wire[symbol], distanceCode().lengths[symbol]);
        m_bits.put(static_cast<uint32_t>(d & ((1 << low) - 1)), low);
    }

    const unsigned char* m_data;
    int m_n;
    bool m_ascii;
    int m_dictSize;
    int m_dictBits;
    QByteArray* m_out;
    BitWriter m_bits;
    // The latest position of each byte pair, -1 when not yet seen; m_prev links each position to
    // the one before it with the same pair.
    std::vector<int> m_head;
    std::vector<int> m_prev;
};

}  // namespace

bool validDictionary(int dictionarySize) {
    return dictionaryBits(dictionarySize) != 0;
}

int implode(const QByteArray& input, QByteArray* output, Literals literals, int dictionarySize) {
    // The output is emptied before the input is read, so the two must not be the same array. A
    // refused call leaves it empty.
    output->clear();
    if (!validDictionary(dictionarySize)) return result::InvalidDictionary;
    if (literals != Literals::Binary && literals != Literals::Ascii) return result::InvalidMode;
    Imploder(input, output, literals, dictionarySize).run();
    return result::Ok;
}

int explode(const QByteArray& input, QByteArray* output, qsizetype maxOutput) {
    auto cabe = [&](qsizetype more) { return maxOutput < 0 || output->size() + more <= maxOutput; };
    // On a failure further on, the output keeps the bytes expanded so far; only Ok makes them a
    // whole result.
    output->clear();
    if (input.size() < 2) return result::BadData;
    const int mode = static_cast<unsigned char>(input[0]);
    const int dictBits = static_cast<unsigned char>(input[1]);
    if (mode > 1) return result::InvalidMode;
    if (dictBits < 4 || dictBits > 6) return result::InvalidDictionary;
    BitReader in(input, 2);
    for (;;) {
        // A stream cut short of its end code reads as 0 here, takes the literal branch and fails
        // there. Bytes after the end code are ignored.
        if (in.bit()) {
            int s = in.decode(lengthCode());
            if (s < 0) return result::BadData;
            int len = kLengthBase[s] + in.bits(kLengthExtra[s]);
            if (in.failed()) return result::BadData;
            if (len == kEndLength) return result::Ok;
            int low = len == 2 ? 2 : dictBits;
            int d = in.decode(distanceCode());
            if (d < 0) return result::BadData;
            qsizetype dist = ((d << low) | in.bits(low)) + 1;
            // A distance may not reach back before the first byte of the output.
            if (in.failed() || dist > output->size() || !cabe(len)) return result::BadData;
            // Overlapping copies repeat the bytes just written, as the format intends.
            qsizetype from = output->size() - dist;
            output->reserve(output->size() + len);
            // With "ab" written, distance 1 and length 3 give "abbbb".
            for (int k = 0; k < len; ++k) output->append(output->at(from + k));
        } else {
            int b = mode == 1 ? in.decode(literalCode()) : in.bits(8);
            if (b < 0 || in.failed() || !cabe(1)) return result::BadData;
            output->append(static_cast<char>(b));
        }
        if (in.failed()) return result::BadData;
    }
}

int compressFile(const QString& source, const QString& destination, Literals literals, int dictionarySize,
                 QString* why) {
    // Emptying the destination first shows that it can be written before any work is done. Source
    // and destination must be different files, and a later failure leaves the destination empty.
    if (!files::writeWhole(destination, QByteArray(), why)) return result::WriteError;
    QByteArray in;
    if (!files::readWhole(source, &in, why)) return result::ReadError;
    QByteArray packed;
    int rc = implode(in, &packed, literals, dictionarySize);
    if (rc != result::Ok) {
        if (why)
            *why = localText("No se ha podido comprimir '%1'.", "Ezin izan da '%1' konprimatu.").arg(source);
        return rc;
    }
    if (!files::writeWhole(destination, packed, why)) return result::WriteError;
    return result::Ok;
}

int extractFile(const QString& source, const QString& destination, qint64 maxOutput, QString* why) {
    QByteArray in;
    if (!files::readWhole(source, &in, why)) return result::ReadError;
    QByteArray plain;
    // The destination is not touched until the whole stream has expanded, so a damaged source
    // leaves it as it was.
    int rc = explode(in, &plain, static_cast<qsizetype>(maxOutput));
    if (rc != result::Ok) {
        if (why)
            *why = localText("'%1' está dañado: no se puede descomprimir.",
                             "'%1' hondatuta dago: ezin da deskonprimatu.")
                       .arg(source);
        return rc;
    }
    if (!files::writeWhole(destination, plain, why)) return result::WriteError;
    return result::Ok;
}

}  // namespace plat::dcl
