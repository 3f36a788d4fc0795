#pragma once
// The value holder: a value that carries its own type. It never converts
// implicitly; reading it as another type than it holds throws a type mismatch.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

#include "platform/Amount.h"
#include "platform/Error.h"
#include "platform/Object.h"

namespace plat {

// The type codes of a value; callers compare and pass on these numbers.
enum class VType : int {
    Empty = 0,
    Integer = 2,   // 16-bit
    Long = 3,      // 32-bit
    Double = 5,
    Currency = 6,  // Amount
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
};

class Value {
public:
    Value() = default;
    Value(const QString& s) : m_v(s) {}
    Value(const char16_t* s) : m_v(QString::fromUtf16(s)) {}
    Value(int16_t i) : m_v(i) {}
    Value(int32_t i) : m_v(i) {}
    Value(Amount a) : m_v(a) {}
    Value(double d) : m_v(d) {}
    Value(const QDateTime& d) : m_v(d) {}
    Value(bool b) : m_v(b) {}
    Value(ObjectPtr o) : m_v(std::move(o)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o) : m_v(ObjectPtr(std::move(o))) {}
    // No Value(const char*): a narrow literal would become a Boolean.
    Value(const char*) = delete;

    VType type() const;
    int typeCode() const { return static_cast<int>(type()); }
    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_v); }
    bool is(VType t) const { return type() == t; }

    const QString& str() const { return get<QString>(); }
    int16_t i16() const { return get<int16_t>(); }
    int32_t i32() const { return get<int32_t>(); }
    Amount amount() const { return get<Amount>(); }
    double dbl() const { return get<double>(); }
    const QDateTime& date() const { return get<QDateTime>(); }
    bool boolean() const { return get<bool>(); }
    const ObjectPtr& object() const { return get<ObjectPtr>(); }
    template <class T>
    std::shared_ptr<T> objectAs() const {
        auto p = std::dynamic_pointer_cast<T>(object());
        if (!p) typeMismatch();
        return p;
    }

    // A diagnostic text of any value (for messages and dumps, not for files).
    QString debugText() const;

    bool operator==(const Value& o) const {
        // Copies of one text, as a run's repeated values mostly are, are
        // equal without a look at their characters.
        if (const QString* a = std::get_if<QString>(&m_v))
            if (const QString* b = std::get_if<QString>(&o.m_v))
                if (a->constData() == b->constData() && a->size() == b->size()) return true;
        return m_v == o.m_v;
    }

private:
    template <class T>
    const T& get() const {
        if (auto p = std::get_if<T>(&m_v)) return *p;
        typeMismatch();
    }
    [[noreturn]] static void typeMismatch() { throw err::fault(err::TypeMismatch); }

    std::variant<std::monostate, QString, int16_t, int32_t, Amount, double, QDateTime, bool, ObjectPtr> m_v;
};

}  // namespace plat
