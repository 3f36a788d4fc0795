#pragma once
// The keyed collection: items in insertion order, read by 1-based position or
// by a text key. Keys compare without regard to case (accented letters folded
// alike) but keep surrounding blanks. Items that must be shared are held by
// shared_ptr, so a collection of std::shared_ptr<T> has reference semantics.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Error.h"
#include "platform/Object.h"

namespace plat {

// The form under which a key is compared.
QString foldKey(const QString& key);

template <class T>
class Collection : public Object {
public:
    Collection() = default;

    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }

    // Adds at the end; an empty key adds an unkeyed item. Throws on a used key.
    void add(T item, const QString& key = QString()) { insertAt(count(), std::move(item), key); }
    // Same, answering false instead of throwing on a used key.
    bool tryAdd(T item, const QString& key = QString()) {
        if (!key.isEmpty() && contains(key)) return false;
        add(std::move(item), key);
        return true;
    }
    // Inserts before the 1-based position (count()+1 appends).
    void insertBefore(int position, T item, const QString& key = QString()) {
        if (position < 1 || position > count() + 1) outOfRange();
        insertAt(position - 1, std::move(item), key);
    }
    void insertAfter(int position, T item, const QString& key = QString()) {
        if (position < 1 || position > count()) outOfRange();
        insertAt(position, std::move(item), key);
    }

    bool contains(const QString& key) const { return m_index.count(foldKey(key)) > 0; }

    T& item(int position) {
        if (position < 1 || position > count()) outOfRange();
        return m_items[position - 1].value;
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

    T* find(const QString& key) {
        auto it = m_index.find(foldKey(key));
        if (it == m_index.end()) return nullptr;
        return &m_items[it->second].value;
    }
    const T* find(const QString& key) const { return const_cast<Collection*>(this)->find(key); }

    // 1-based position of a key, 0 when absent.
    int indexOf(const QString& key) const {
        auto it = m_index.find(foldKey(key));
        return it == m_index.end() ? 0 : static_cast<int>(it->second) + 1;
    }
    // The key an item was added under (empty for an unkeyed item).
    QString keyAt(int position) const {
        if (position < 1 || position > count()) outOfRange();
        return m_items[position - 1].key;
    }
    QStringList keys() const {
        QStringList out;
        for (const auto& e : m_items) out << e.key;
        return out;
    }

    void remove(int position) {
        if (position < 1 || position > count()) outOfRange();
        m_items.erase(m_items.begin() + (position - 1));
        reindex();
    }
    void remove(const QString& key) {
        int p = indexOf(key);
        if (p == 0) outOfRange();
        remove(p);
    }
    void clear() {
        m_items.clear();
        m_index.clear();
    }

    // Iteration over the items themselves, in order.
    struct Entry {
        QString key;
        T value;
    };
    class iterator {
    public:
        using Base = typename std::vector<Entry>::iterator;
        explicit iterator(Base b) : m_b(b) {}
        T& operator*() const { return m_b->value; }
        T* operator->() const { return &m_b->value; }
        iterator& operator++() { ++m_b; return *this; }
        bool operator==(const iterator& o) const { return m_b == o.m_b; }
        bool operator!=(const iterator& o) const { return m_b != o.m_b; }
    private:
        Base m_b;
    };
    class const_iterator {
    public:
        using Base = typename std::vector<Entry>::const_iterator;
        explicit const_iterator(Base b) : m_b(b) {}
        const T& operator*() const { return m_b->value; }
        const T* operator->() const { return &m_b->value; }
        const_iterator& operator++() { ++m_b; return *this; }
        bool operator==(const const_iterator& o) const { return m_b == o.m_b; }
        bool operator!=(const const_iterator& o) const { return m_b != o.m_b; }
    private:
        Base m_b;
    };
    iterator begin() { return iterator(m_items.begin()); }
    iterator end() { return iterator(m_items.end()); }
    const_iterator begin() const { return const_iterator(m_items.begin()); }
    const_iterator end() const { return const_iterator(m_items.end()); }

private:
    [[noreturn]] static void outOfRange() {
        throw Error(QStringLiteral("Subscript out of range"), err::SubscriptOutOfRange);
    }
    void insertAt(int index, T item, const QString& key) {
        if (!key.isEmpty() && m_index.count(foldKey(key)))
            throw Error(QStringLiteral("This key is already associated with an element of this collection"),
                        err::KeyInUse);
        m_items.insert(m_items.begin() + index, Entry{key, std::move(item)});
        if (index == count() - 1) {
            if (!key.isEmpty()) m_index.emplace(foldKey(key), static_cast<size_t>(index));
        } else {
            reindex();
        }
    }
    void reindex() {
        m_index.clear();
        for (size_t i = 0; i < m_items.size(); ++i)
            if (!m_items[i].key.isEmpty()) m_index.emplace(foldKey(m_items[i].key), i);
    }

    struct Hash {
        size_t operator()(const QString& s) const { return qHash(s); }
    };
    std::vector<Entry> m_items;
    std::unordered_map<QString, size_t, Hash> m_index;
};

template <class T>
using CollectionPtr = std::shared_ptr<Collection<T>>;

template <class T>
CollectionPtr<T> newCollection() {
    return std::make_shared<Collection<T>>();
}

}  // namespace plat
