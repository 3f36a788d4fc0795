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

// The run-time error numbers, by name, wherever a fault carries one.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int DeviceIO = 57;
constexpr int FileExists = 58;
constexpr int BadRecordLength = 59;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidUseOfNull = 94;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPropertyIndex = 381;
constexpr int ObjectRequired = 424;
constexpr int CannotCreateObject = 429;
constexpr int NotSupported = 438;
constexpr int KeyInUse = 457;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int MissingRelated = 3201;
constexpr int ItemNotFound = 3265;
// A node or a control asked for by a key or an index that names none.
constexpr int ElementNotFound = 35601;

// The one text of a run-time error number, in the program's language; an
// unknown number gets the text of a fault the application defined.
QString description(int number);
// The fault of that number with its text, and a detail after it when given
// (the value or the file it concerns).
Error fault(int number, const QString& detail = QString());

// The fault of an object that is not there; what: the object, when it helps.
Error objectNotSet(const QString& what = QString());
}  // namespace err

}  // namespace plat
