#pragma once
// Descriptions of the run-time failure numbers this library reports.
#include <QString>

namespace packaging {

namespace failure {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int FileNotFound = 53;
constexpr int BadRecordNumber = 63;
constexpr int PathFileAccess = 75;
}  // namespace failure

QString errorDescription(int number);

}  // namespace packaging
