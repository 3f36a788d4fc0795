#pragma once
// The keyed collection: items in insertion order, read by 1-based position or
// by a text key. Keys compare without regard to case (accented letters folded
// alike) but keep surrounding blanks. Items that must be shared are held by
// shared_ptr, so a collection of std::shared_ptr<T> has reference semantics.
//
// How it stays fast: a key is folded once, when it is added (plain ASCII keys,
// nearly all of them, are never folded at all: their fold is their lower
// case, read on the fly); removing an item never touches the other keys; the
// first item is removed in constant time, so draining from the front is
// linear. The keys live apart from the values, shared between copies until
// one of them changes its keys, so copying a collection or making many of
// one shape (instances of one object) costs little more than its values.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/Object.h"

namespace plat {

// The form under which a key is compared.
QString foldKey(const QString& key);

namespace detail {
class KeyLayout;
}

// A key made ready for lookups: its folded form hashed once, so the same key
// can be looked up in several collections without folding it again. It reads
// the caller's text, which must outlive it.
class KeyProbe {
public:
    explicit KeyProbe(const QString& key);
    bool isEmpty() const { return m_size == 0; }

private:
    friend class detail::KeyLayout;
    // Hashed only when a table asks: a key checked at a known position
    // is only compared.
    uint32_t hash() const;

    const char16_t* m_data = nullptr;
    qsizetype m_size = 0;
    mutable uint32_t m_hash = 0;
    mutable bool m_hashed = false;
    QString m_folded;  // the fold of a key that is not plain ASCII
};

namespace detail {

// The keys of a collection in their order, each with the index of its value
// in the collection's storage. Shared between collections of the same keys;
// changed in place only while one collection holds it.
class KeyLayout {
public:
    struct Key {
        QString key;     // as added; empty for an unkeyed item
        QString folded;  // null when the key is plain ASCII
        uint32_t hash = 0;
        uint32_t slot = 0;
    };

    KeyLayout() : KeyLayout(0) {}
    // A layout of `count` unkeyed items stored in slots 0..count-1.
    explicit KeyLayout(size_t count);
    // A copy for changing: the remembered moves stay with `other`.
    KeyLayout(const KeyLayout& other);
    KeyLayout& operator=(const KeyLayout&) = delete;

    int count() const { return static_cast<int>(m_keys.size() - m_head); }
    const Key& at(int index) const { return m_keys[m_head + index]; }
    uint32_t slotCount() const { return m_slotCount; }
    // 0-based index of a key, -1 when absent.
    int find(const KeyProbe& probe) const;
    // Whether the item at index holds the key, without hashing it.
    bool holds(int index, const KeyProbe& probe) const;
    bool holdsText(int index, const QString& text) const;

    // Adds a key (empty: unkeyed) before index, its value in a new slot.
    void insert(int index, const QString& key, const KeyProbe& probe);
    // Removes the item at index; answers its slot, now free.
    uint32_t erase(int index);
    // Moves the item at index to the end, in place.
    void moveToEnd(int index);
    // The layout with the item at index moved to the end, remembered for the
    // next collection of this layout that moves the same item and owned by
    // this one; null when its family may remember no more.
    KeyLayout* movedToEnd(int index);
    // Slots renumbered in item order; answers the old slot of each item.
    std::vector<uint32_t> renumber();
    // The layout with a key added at the end, in a new slot, remembered as
    // movedToEnd remembers (the key as first added, letter for letter);
    // null when its family may remember no more, or this layout has grown
    // by a few keys already: collections that each add a key of their own
    // copy their keys as before.
    KeyLayout* appended(const QString& key, const KeyProbe& probe);
    // The layout remembered for that key, or null.
    KeyLayout* grownBy(const QString& key) const {
        for (const auto& [added, layout] : m_appends)
            if (added.size() == key.size() && (added.constData() == key.constData() || added == key))
                return layout.get();
        return nullptr;
    }
    void forgetMoves() {
        m_moves.clear();
        m_appends.clear();
    }

private:
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
    // Up to this many keys are found by a scan; beyond, by a hash table.
    static constexpr int kScan = 8;

    bool matches(const Key& k, const KeyProbe& probe) const;
    static bool sameKey(const Key& k, const KeyProbe& probe);
    int findAbsolute(const KeyProbe& probe) const;
    void tableInsert(uint32_t absolute);
    void tableErase(uint32_t absolute);
    void tableShift(uint32_t from, int delta);
    void rebuildTable();
    void compactFront();

    std::vector<Key> m_keys;  // live keys from m_head on
    size_t m_head = 0;
    uint32_t m_slotCount = 0;
    int m_keyed = 0;
    std::vector<uint32_t> m_table;  // absolute indices into m_keys
    std::vector<std::pair<uint32_t, std::unique_ptr<KeyLayout>>> m_moves;
    std::vector<std::pair<QString, std::unique_ptr<KeyLayout>>> m_appends;
    // The layout whose remembered moves led here (null: this one), and how
    // many more such layouts the family may hold.
    KeyLayout* m_root = nullptr;
    int m_budget;
};

}  // namespace detail

template <class T>
class Collection : public Object {
public:
    Collection() = default;
    Collection(const Collection& other) : m_owner(other.m_owner), m_layout(other.m_layout) {
        if (m_layout)
            m_slots = other.m_slots;
        else
            m_slots.assign(other.m_slots.begin() + other.m_head, other.m_slots.end());
    }
    Collection(Collection&& other) noexcept
        : m_slots(std::move(other.m_slots)),
          m_head(other.m_head),
          m_owner(std::move(other.m_owner)),
          m_layout(other.m_layout) {
        other.clear();
    }
    Collection& operator=(const Collection& other) {
        if (this != &other) *this = Collection(other);
        return *this;
    }
    Collection& operator=(Collection&& other) noexcept {
        if (this != &other) {
            m_slots = std::move(other.m_slots);
            m_head = other.m_head;
            m_owner = std::move(other.m_owner);
            m_layout = other.m_layout;
            other.clear();
        }
        return *this;
    }

    int count() const { return m_layout ? m_layout->count() : static_cast<int>(m_slots.size() - m_head); }
    bool isEmpty() const { return count() == 0; }

    // Adds at the end; an empty key adds an unkeyed item. Throws on a used key.
    void add(T item, const QString& key = QString()) {
        if (key.isEmpty() && !m_layout) {
            m_slots.push_back(std::move(item));
            return;
        }
        insertAt(count(), std::move(item), key, KeyProbe(key));
    }
    // Empties this collection and gives it keys of its own, none yet, that
    // copies of it share: copies that add the same keys in the same order
    // share the keys they grow into instead of each building its own.
    void shareKeys() {
        clear();
        m_owner = std::make_shared<detail::KeyLayout>();
        m_layout = m_owner.get();
    }
    // Same, answering false instead of throwing on a used key.
    bool tryAdd(T item, const QString& key = QString()) {
        if (key.isEmpty()) {
            add(std::move(item));
            return true;
        }
        const KeyProbe probe(key);
        if (m_layout && m_layout->find(probe) >= 0) return false;
        insertAt(count(), std::move(item), key, probe);
        return true;
    }
    // Inserts before the 1-based position (count()+1 appends).
    void insertBefore(int position, T item, const QString& key = QString()) {
        if (position < 1 || position > count() + 1) outOfRange();
        insertAt(position - 1, std::move(item), key, KeyProbe(key));
    }
    void insertAfter(int position, T item, const QString& key = QString()) {
        if (position < 1 || position > count()) outOfRange();
        insertAt(position, std::move(item), key, KeyProbe(key));
    }

    bool contains(const QString& key) const { return indexOf(KeyProbe(key)) > 0; }
    bool contains(const KeyProbe& key) const { return indexOf(key) > 0; }

    T& item(int position) {
        if (position < 1 || position > count()) outOfRange();
        return at(position - 1);
    }
    const T& item(int position) const { return const_cast<Collection*>(this)->item(position); }
    T& item(const QString& key) {
        auto p = find(key);
        if (!p) outOfRange();
        return *p;
    }
    const T& item(const QString& key) const { return const_cast<Collection*>(this)->item(key); }
    T& operator()(int position) { return item(position); }
    T& operator()(const QString& key) { return item(key); }
    const T& operator()(int position) const { return item(position); }
    const T& operator()(const QString& key) const { return item(key); }

    // The item at a position, or null outside 1..count().
    T* itemAt(int position) {
        return position >= 1 && position <= count() ? &at(position - 1) : nullptr;
    }
    const T* itemAt(int position) const { return const_cast<Collection*>(this)->itemAt(position); }

    T* find(const QString& key) { return find(KeyProbe(key)); }
    const T* find(const QString& key) const { return const_cast<Collection*>(this)->find(KeyProbe(key)); }
    T* find(const KeyProbe& key) {
        if (!m_layout) return nullptr;
        const int i = m_layout->find(key);
        return i < 0 ? nullptr : &m_slots[m_layout->at(i).slot];
    }
    const T* find(const KeyProbe& key) const { return const_cast<Collection*>(this)->find(key); }

    // 1-based position of a key, 0 when absent.
    int indexOf(const QString& key) const { return indexOf(KeyProbe(key)); }
    int indexOf(const KeyProbe& key) const { return m_layout ? m_layout->find(key) + 1 : 0; }
    // The key an item was added under (empty for an unkeyed item).
    QString keyAt(int position) const {
        if (position < 1 || position > count()) outOfRange();
        return m_layout ? m_layout->at(position - 1).key : QString();
    }
    QStringList keys() const {
        QStringList out;
        const int n = count();
        out.reserve(n);
        for (int i = 0; i < n; ++i) out << (m_layout ? m_layout->at(i).key : QString());
        return out;
    }

    void remove(int position) {
        if (position < 1 || position > count()) outOfRange();
        if (!m_layout) {
            if (position == 1) {
                m_slots[m_head++] = T();
                if (m_head == m_slots.size()) {
                    m_slots.clear();
                    m_head = 0;
                } else if (m_head > kCompact && m_head * 2 > m_slots.size()) {
                    m_slots.erase(m_slots.begin(), m_slots.begin() + m_head);
                    m_head = 0;
                }
            } else {
                m_slots.erase(m_slots.begin() + (m_head + position - 1));
            }
            return;
        }
        detail::KeyLayout& layout = layoutForWrite();
        const uint32_t slot = layout.erase(position - 1);
        if (layout.count() == 0) {
            clear();
            return;
        }
        if (m_slots.size() > layout.slotCount()) {
            m_slots.pop_back();
        } else {
            m_slots[slot] = T();
            const size_t holes = m_slots.size() - layout.count();
            if (holes > kCompact && holes > static_cast<size_t>(layout.count())) compactSlots(layout);
        }
    }
    void remove(const QString& key) {
        int p = indexOf(key);
        if (p == 0) outOfRange();
        remove(p);
    }
    void clear() {
        m_slots.clear();
        m_head = 0;
        m_owner.reset();
        m_layout = nullptr;
    }

    // The same as remove(position) followed by adding that item again under
    // its key, but without copying the keys: answers the item, now the last.
    T& moveToEnd(int position) {
        if (position < 1 || position > count()) outOfRange();
        if (position == count()) return at(position - 1);
        if (!m_layout) {
            T moved = std::move(m_slots[m_head + position - 1]);
            m_slots.erase(m_slots.begin() + (m_head + position - 1));
            m_slots.push_back(std::move(moved));
            return m_slots.back();
        }
        if (!sharedLayout()) {
            m_layout->forgetMoves();
            m_layout->moveToEnd(position - 1);
        } else if (detail::KeyLayout* next = m_layout->movedToEnd(position - 1)) {
            m_layout = next;  // kept alive by m_owner, which holds the moves
        } else {
            m_owner = std::make_shared<detail::KeyLayout>(*m_layout);
            m_layout = m_owner.get();
            m_layout->moveToEnd(position - 1);
        }
        return at(count() - 1);
    }

    // Empties this collection and gives it the keys of `shape`, each item at
    // its default value: rows of one query, instances of one object.
    template <class U>
    void reshape(const Collection<U>& shape) {
        clear();
        m_owner = shape.m_owner;
        m_layout = shape.m_layout;
        m_slots.resize(m_layout ? m_layout->slotCount() : shape.count());
    }
    // The items of `source` passed through `f`, under the same keys.
    template <class U, class F>
    static Collection mapped(const Collection<U>& source, F&& f) {
        Collection out;
        out.reshape(source);
        const int n = source.count();
        for (int i = 0; i < n; ++i) out.at(i) = f(source.at(i));
        return out;
    }

    // Iteration over the items themselves, in order.
    template <bool Const>
    class Iterator {
    public:
        using Owner = std::conditional_t<Const, const Collection, Collection>;
        using Ref = std::conditional_t<Const, const T&, T&>;
        Iterator(Owner* c, int i) : m_c(c), m_i(i) {}
        Ref operator*() const { return m_c->at(m_i); }
        auto operator->() const { return &m_c->at(m_i); }
        Iterator& operator++() {
            ++m_i;
            return *this;
        }
        bool operator==(const Iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const Iterator& o) const { return m_i != o.m_i; }

    private:
        Owner* m_c;
        int m_i;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, count()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count()); }

    // The identity of the keys held, shared by collections of the same keys
    // in the same order (null without keys).
    const void* keysIdentity() const { return m_layout; }
    // Where the item at a position is stored. Collections of the same keys,
    // and those whose keys came from them by moveToEnd (the instances of one
    // object as their properties are written), store one key at one index
    // whatever order the moves gave it; indices run from 0 in the order the
    // keys were added.
    int storageIndex(int position) const {
        if (position < 1 || position > count()) outOfRange();
        return m_layout ? static_cast<int>(m_layout->at(position - 1).slot) : position - 1;
    }
    // The family of keys this collection's came from: collections copied or
    // reshaped from one collection, with their moves to the end and keys
    // added at the end, share it while none of them removes a key or adds
    // one elsewhere (null without keys). Within a family a storage index
    // below the first collection's count holds the key it held there.
    const void* keysFamily() const { return m_owner.get(); }
    // The item stored at a storage index, or null outside the storage; read
    // in place of a lookup when keysFamily() says which key it holds.
    T* itemAtStorage(int index) {
        return m_layout && index >= 0 && size_t(index) < m_slots.size() ? &m_slots[size_t(index)] : nullptr;
    }
    const T* itemAtStorage(int index) const { return const_cast<Collection*>(this)->itemAtStorage(index); }
    // Whether the item at a position holds the key: a cheap check of a
    // position remembered from an earlier lookup.
    bool keyIs(int position, const KeyProbe& key) const {
        return m_layout && position >= 1 && position <= count() && m_layout->holds(position - 1, key);
    }
    // The key an item was added under, without a copy; the empty text for
    // an unkeyed item. Two keys that are one text (keyRef of the same item
    // seen twice, or keys added from one text) lie at one address.
    const QString& keyRef(int position) const {
        if (position < 1 || position > count()) outOfRange();
        return m_layout ? m_layout->at(position - 1).key : emptyKey();
    }
    // The same, or null outside 1..count().
    const QString* keyRefAt(int position) const {
        if (position < 1 || position > count()) return nullptr;
        return m_layout ? &m_layout->at(position - 1).key : &emptyKey();
    }
    // Cheaper still, and enough where callers use the very text a key was
    // added with: whether the item's key is that text, letter for letter.
    // False says nothing; keyIs or a lookup tells.
    bool keyTextIs(int position, const QString& text) const {
        return m_layout && position >= 1 && position <= count() && m_layout->holdsText(position - 1, text);
    }

private:
    template <class>
    friend class Collection;
    static constexpr size_t kCompact = 32;

    [[noreturn]] static void outOfRange() { throw err::fault(err::SubscriptOutOfRange); }
    [[noreturn]] static void keyInUse() { throw err::fault(err::KeyInUse); }

    static const QString& emptyKey() {
        static const QString empty;
        return empty;
    }
    // Keys held by another collection, or remembered by a family, are never
    // changed in place.
    bool sharedLayout() const { return m_layout != m_owner.get() || m_owner.use_count() > 1; }

    T& at(int index) { return m_layout ? m_slots[m_layout->at(index).slot] : m_slots[m_head + index]; }
    const T& at(int index) const { return const_cast<Collection*>(this)->at(index); }

    detail::KeyLayout& layoutForWrite() {
        if (!m_layout) {
            if (m_head) {
                m_slots.erase(m_slots.begin(), m_slots.begin() + m_head);
                m_head = 0;
            }
            m_owner = std::make_shared<detail::KeyLayout>(m_slots.size());
            m_layout = m_owner.get();
        } else if (sharedLayout()) {
            m_owner = std::make_shared<detail::KeyLayout>(*m_layout);
            m_layout = m_owner.get();
        } else {
            m_layout->forgetMoves();
        }
        return *m_layout;
    }

    void insertAt(int index, T item, const QString& key, const KeyProbe& probe) {
        // Collections of shared keys that grow alike (records built from one
        // shape) share what they grow into instead of copying the keys. A
        // key grown into before was not in use.
        const bool creciendo = m_layout && index == count() && !probe.isEmpty() && sharedLayout() &&
                               m_slots.size() == m_layout->slotCount();
        detail::KeyLayout* next = creciendo ? m_layout->grownBy(key) : nullptr;
        if (!next) {
            if (!probe.isEmpty() && m_layout && m_layout->find(probe) >= 0) keyInUse();
            if (creciendo) next = m_layout->appended(key, probe);
        }
        if (next) {
            m_slots.push_back(std::move(item));
            m_layout = next;  // kept alive by m_owner, which holds it
            return;
        }
        detail::KeyLayout& layout = layoutForWrite();
        m_slots.push_back(std::move(item));
        layout.insert(index, key, probe);
    }

    void compactSlots(detail::KeyLayout& layout) {
        const std::vector<uint32_t> old = layout.renumber();
        std::vector<T> fresh;
        fresh.reserve(old.size());
        for (uint32_t s : old) fresh.push_back(std::move(m_slots[s]));
        m_slots.swap(fresh);
    }

    // Values by slot. Without a layout every item is unkeyed and item i is
    // at m_head + i; with one, the layout says where each item is and slots
    // no item uses hold default values.
    std::vector<T> m_slots;
    size_t m_head = 0;
    // m_layout is m_owner's layout or one of the moved layouts it holds.
    std::shared_ptr<detail::KeyLayout> m_owner;
    detail::KeyLayout* m_layout = nullptr;
};

// Remembers where keys were found, for callers that look up the same few
// keys over and over with the same texts (a property name, an object name):
// a remembered place is checked, by the identity of the texts, in place of a
// lookup. It may be asked about any collection: collections of one shape (the
// instances of one object) share their key texts, and a place that no longer
// holds the key is simply looked up again. Holding the texts it saw keeps
// their identity meaningful.
template <size_t N>
class LookupMemo {
public:
    template <class T>
    int indexOf(const Collection<T>& c, const QString& key) const {
        // Two places a key may be remembered in, the one used last first.
        const size_t s = N == 1 ? 0 : slotOf(key);
        Entry* e = &m_entries[s];
        if (N > 1 && !same(e->key, key)) {
            Entry* other = &m_entries[s ^ 1];
            if (same(other->key, key)) {
                std::swap(*e, *other);
            } else {
                std::swap(*e, *other);  // the older of the two gives way
                *e = Entry();
            }
        }
        if (e->position > 0 && same(e->key, key))
            if (const QString* k = c.keyRefAt(e->position); k && same(*k, e->found)) return e->position;
        const int position = c.indexOf(key);
        e->key = key;
        e->position = position;
        e->found = position ? c.keyRef(position) : QString();
        return position;
    }

private:
    struct Entry {
        QString key;
        QString found;  // the key as the collection held it
        int position = 0;
    };
    static bool same(const QString& a, const QString& b) {
        return a.constData() == b.constData() && a.size() == b.size();
    }
    static size_t slotOf(const QString& key) {
        const uint64_t where = reinterpret_cast<uintptr_t>(key.constData()) >> 3;
        return size_t((where * 0x9E3779B97F4A7C15ull) >> 40) % N;
    }
    static_assert(N == 1 || N % 2 == 0, "places come in pairs");
    mutable std::array<Entry, N> m_entries;
};

template <class T>
using CollectionPtr = std::shared_ptr<Collection<T>>;

template <class T>
CollectionPtr<T> newCollection() {
    return std::make_shared<Collection<T>>();
}

}  // namespace plat
