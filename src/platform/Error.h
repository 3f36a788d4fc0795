#pragma once
// Run-time faults inside an operation. The operation's boundary catches them,
// shows the description and turns them into its boolean result.
#include <QString>
#include <stdexcept>

namespace plat {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& description, int number = 0)
        : std::runtime_error(description.toStdString()), m_description(description), m_number(number) {}
    const QString& description() const { return m_description; }
    // The error number where callers test it (3022 duplicate key, 5 invalid call ...).
    int number() const { return m_number; }

private:
    QString m_description;
    int m_number;
};

// Error numbers callers test.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int KeyInUse = 457;
constexpr int DuplicateKey = 3022;
constexpr int MissingRelated = 3201;
}  // namespace err

}  // namespace plat
