#include "platform/Collection.h"

#include <algorithm>

namespace plat {

namespace {

// Moved layouts one family of layouts may remember: enough for every fill
// order the programs use, bounded for a caller that moves keys at random.
constexpr int kFamilyBudget = 256;
constexpr size_t kCompactFront = 32;
// Keys one layout may grow by: records of one shape grow alike.
constexpr size_t kAppendsPerLayout = 4;

inline char16_t lowerAscii(char16_t c) {
    return char16_t(c + (unsigned(c - u'A') < 26u ? 32 : 0));
}

const char16_t* units(const QString& s) {
    return reinterpret_cast<const char16_t*>(s.constData());
}

// Texts are read four code units at a time.
inline uint64_t load4(const char16_t* p) {
    return p[0] | uint64_t(p[1]) << 16 | uint64_t(p[2]) << 32 | uint64_t(p[3]) << 48;
}
// The last n < 4 units, zero-filled, laid out as load4 lays them.
inline uint64_t loadTail(const char16_t* p, qsizetype n) {
    switch (n) {
        case 1:
            return p[0];
        case 2:
            return p[0] | uint64_t(p[1]) << 16;
        default:
            return p[0] | uint64_t(p[1]) << 16 | uint64_t(p[2]) << 32;
    }
}

// The hash of a text with the 0x20 bit of every unit set. Letters that only
// differ in case differ in that bit alone, so texts that fold alike (a plain
// ASCII key and its fold, or two folds) hash alike, and the two kinds of key
// meet in one table.
uint32_t hashLowered(const char16_t* p, qsizetype n) {
    constexpr uint64_t kCase = 0x0020002000200020ull;
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    uint64_t h = uint64_t(n) * kMul;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        h = (h ^ (load4(p + i) | kCase)) * kMul;
        h ^= h >> 29;
    }
    if (i < n) {
        h = (h ^ (loadTail(p + i, n - i) | kCase)) * kMul;
        h ^= h >> 29;
    }
    return uint32_t(h >> 32) ^ uint32_t(h);
}

bool isAscii(const char16_t* p, qsizetype n) {
    uint64_t any = 0;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) any |= load4(p + i);
    if (i < n) any |= loadTail(p + i, n - i);
    return (any & 0xFF80FF80FF80FF80ull) == 0;
}

// Equal once A-Z are lowered; equal texts, the usual case, are told at once.
bool sameLowered(const char16_t* a, const char16_t* b, qsizetype n) {
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4)
        if (load4(a + i) != load4(b + i)) break;
    if (i + 4 > n && (i == n || loadTail(a + i, n - i) == loadTail(b + i, n - i))) return true;
    for (; i < n; ++i)
        if (a[i] != b[i] && lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

inline uint32_t home(uint32_t h, uint32_t mask) {
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    return h & mask;
}

QString fullFold(const QString& key) {
    // Case folds for accented letters too ("Á" and "á" are one key), but an
    // accent still tells letters apart ("AÑO" is not "ANO").
    return key.normalized(QString::NormalizationForm_C).toCaseFolded();
}

}  // namespace

QString foldKey(const QString& key) {
    const char16_t* p = units(key);
    const qsizetype n = key.size();
    if (!isAscii(p, n)) return fullFold(key);
    qsizetype i = 0;
    while (i < n && !(p[i] >= u'A' && p[i] <= u'Z')) ++i;
    if (i == n) return key;
    QString out = key;
    char16_t* q = reinterpret_cast<char16_t*>(out.data());
    for (; i < n; ++i) q[i] = lowerAscii(q[i]);
    return out;
}

KeyProbe::KeyProbe(const QString& key) : m_size(key.size()) {
    if (m_size == 0) return;
    const char16_t* p = units(key);
    if (isAscii(p, m_size)) {
        m_data = p;
        return;
    }
    m_folded = fullFold(key);
    m_data = units(m_folded);
    m_size = m_folded.size();
}

uint32_t KeyProbe::hash() const {
    if (!m_hashed) {
        m_hash = hashLowered(m_data, m_size);
        m_hashed = true;
    }
    return m_hash;
}

namespace detail {

KeyLayout::KeyLayout(size_t count)
    : m_keys(count), m_slotCount(static_cast<uint32_t>(count)), m_budget(kFamilyBudget) {
    for (size_t i = 0; i < count; ++i) m_keys[i].slot = static_cast<uint32_t>(i);
}

KeyLayout::KeyLayout(const KeyLayout& other)
    : m_keys(other.m_keys.begin() + static_cast<std::ptrdiff_t>(other.m_head), other.m_keys.end()),
      m_slotCount(other.m_slotCount),
      m_keyed(other.m_keyed),
      m_table(other.m_table),
      m_budget(kFamilyBudget) {
    if (other.m_head) tableShift(0, -static_cast<int>(other.m_head));
}

bool KeyLayout::sameKey(const Key& k, const KeyProbe& probe) {
    const QString& form = k.folded.isNull() ? k.key : k.folded;
    return form.size() == probe.m_size && sameLowered(units(form), probe.m_data, probe.m_size);
}

bool KeyLayout::matches(const Key& k, const KeyProbe& probe) const {
    return k.hash == probe.hash() && sameKey(k, probe);
}

bool KeyLayout::holds(int index, const KeyProbe& probe) const {
    return !probe.isEmpty() && sameKey(at(index), probe);
}

bool KeyLayout::holdsText(int index, const QString& text) const {
    const QString& k = at(index).key;
    const qsizetype n = k.size();
    if (n != text.size() || n == 0) return false;
    const char16_t* a = units(k);
    const char16_t* b = units(text);
    if (a == b) return true;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4)
        if (load4(a + i) != load4(b + i)) return false;
    return i == n || loadTail(a + i, n - i) == loadTail(b + i, n - i);
}

int KeyLayout::findAbsolute(const KeyProbe& probe) const {
    if (probe.isEmpty() || m_keyed == 0) return -1;
    if (m_table.empty()) {
        // Unkeyed items hold the empty text, which no probe matches.
        for (size_t i = m_head; i < m_keys.size(); ++i)
            if (matches(m_keys[i], probe)) return static_cast<int>(i);
        return -1;
    }
    const uint32_t mask = static_cast<uint32_t>(m_table.size() - 1);
    for (uint32_t b = home(probe.hash(), mask);; b = (b + 1) & mask) {
        const uint32_t t = m_table[b];
        if (t == kEmpty) return -1;
        if (matches(m_keys[t], probe)) return static_cast<int>(t);
    }
}

int KeyLayout::find(const KeyProbe& probe) const {
    const int a = findAbsolute(probe);
    return a < 0 ? -1 : a - static_cast<int>(m_head);
}

void KeyLayout::insert(int index, const QString& key, const KeyProbe& probe) {
    Key k;
    k.key = key;
    k.slot = m_slotCount++;
    const bool keyed = !probe.isEmpty();
    if (keyed) {
        k.hash = probe.hash();
        k.folded = probe.m_folded;  // the fold already made, or null for ASCII
    }
    uint32_t at;
    if (index == 0 && m_head > 0) {
        // The room left by removals at the front takes it without a shift.
        at = static_cast<uint32_t>(--m_head);
        m_keys[at] = std::move(k);
    } else {
        at = static_cast<uint32_t>(m_head + index);
        if (at == m_keys.size()) {
            m_keys.push_back(std::move(k));
        } else {
            m_keys.insert(m_keys.begin() + at, std::move(k));
            if (!m_table.empty()) tableShift(at, 1);
        }
    }
    if (!keyed) return;
    ++m_keyed;
    if (m_table.empty() ? m_keyed > kScan : size_t(m_keyed) * 2 > m_table.size())
        rebuildTable();
    else if (!m_table.empty())
        tableInsert(at);
}

uint32_t KeyLayout::erase(int index) {
    const size_t at = m_head + index;
    const uint32_t slot = m_keys[at].slot;
    if (!m_keys[at].key.isEmpty()) {
        if (!m_table.empty()) tableErase(static_cast<uint32_t>(at));
        if (--m_keyed == 0) m_table.clear();
    }
    if (at == m_head) {
        m_keys[at] = Key();
        ++m_head;
        compactFront();
    } else {
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(at));
        if (!m_table.empty()) tableShift(static_cast<uint32_t>(at + 1), -1);
    }
    if (slot + 1 == m_slotCount) --m_slotCount;
    return slot;
}

void KeyLayout::moveToEnd(int index) {
    const uint32_t at = static_cast<uint32_t>(m_head + index);
    const uint32_t last = static_cast<uint32_t>(m_keys.size() - 1);
    if (at == last) return;
    std::rotate(m_keys.begin() + at, m_keys.begin() + at + 1, m_keys.end());
    for (uint32_t& t : m_table) {
        if (t == kEmpty) continue;
        if (t == at)
            t = last;
        else if (t > at)
            --t;
    }
}

KeyLayout* KeyLayout::movedToEnd(int index) {
    const uint32_t i = static_cast<uint32_t>(index);
    for (const auto& [moved, layout] : m_moves)
        if (moved == i) return layout.get();
    KeyLayout* root = m_root ? m_root : this;
    if (root->m_budget <= 0) return nullptr;
    --root->m_budget;
    auto child = std::make_unique<KeyLayout>(*this);
    child->moveToEnd(index);
    child->m_root = root;
    KeyLayout* moved = child.get();
    m_moves.emplace_back(i, std::move(child));
    return moved;
}

KeyLayout* KeyLayout::appended(const QString& key, const KeyProbe& probe) {
    if (KeyLayout* known = grownBy(key)) return known;
    KeyLayout* root = m_root ? m_root : this;
    if (root->m_budget <= 0 || m_appends.size() >= kAppendsPerLayout) return nullptr;
    --root->m_budget;
    auto child = std::make_unique<KeyLayout>(*this);
    child->insert(count(), key, probe);
    child->m_root = root;
    KeyLayout* grown = child.get();
    m_appends.emplace_back(key, std::move(child));
    return grown;
}

std::vector<uint32_t> KeyLayout::renumber() {
    std::vector<uint32_t> old;
    old.reserve(m_keys.size() - m_head);
    for (size_t i = m_head; i < m_keys.size(); ++i) {
        old.push_back(m_keys[i].slot);
        m_keys[i].slot = static_cast<uint32_t>(i - m_head);
    }
    m_slotCount = static_cast<uint32_t>(old.size());
    return old;
}

void KeyLayout::tableInsert(uint32_t absolute) {
    const uint32_t mask = static_cast<uint32_t>(m_table.size() - 1);
    uint32_t b = home(m_keys[absolute].hash, mask);
    while (m_table[b] != kEmpty) b = (b + 1) & mask;
    m_table[b] = absolute;
}

void KeyLayout::tableErase(uint32_t absolute) {
    const uint32_t mask = static_cast<uint32_t>(m_table.size() - 1);
    uint32_t i = home(m_keys[absolute].hash, mask);
    while (m_table[i] != absolute) i = (i + 1) & mask;
    // Backward shift: pull later members of the run into the gap, so that no
    // key is cut off from its home bucket.
    for (;;) {
        uint32_t j = i;
        for (;;) {
            j = (j + 1) & mask;
            if (m_table[j] == kEmpty) {
                m_table[i] = kEmpty;
                return;
            }
            const uint32_t k = home(m_keys[m_table[j]].hash, mask);
            const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (!stays) break;
        }
        m_table[i] = m_table[j];
        i = j;
    }
}

void KeyLayout::tableShift(uint32_t from, int delta) {
    for (uint32_t& t : m_table)
        if (t != kEmpty && t >= from) t = static_cast<uint32_t>(static_cast<int64_t>(t) + delta);
}

void KeyLayout::rebuildTable() {
    size_t size = 16;
    while (size < size_t(m_keyed) * 2 + 2) size *= 2;
    m_table.assign(size, kEmpty);
    for (size_t i = m_head; i < m_keys.size(); ++i)
        if (!m_keys[i].key.isEmpty()) tableInsert(static_cast<uint32_t>(i));
}

void KeyLayout::compactFront() {
    if (m_head == m_keys.size()) {
        m_keys.clear();
        m_head = 0;
        m_table.clear();
        return;
    }
    if (m_head <= kCompactFront || m_head * 2 <= m_keys.size()) return;
    m_keys.erase(m_keys.begin(), m_keys.begin() + static_cast<std::ptrdiff_t>(m_head));
    tableShift(0, -static_cast<int>(m_head));
    m_head = 0;
}

}  // namespace detail

}  // namespace plat
