#pragma once
// Reads PDF417 symbols back from pictures, for the tests (through ZXing when
// the build found it).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace tessal_test {

struct ReadSymbol {
    QByteArray bytes;
    int index = -1;  // 0-based position in a Macro PDF417 sequence, -1 outside one
    int count = -1;
    QString fileId;
};

// Fails with the reason when this build has no reader (ZXing not found).
testing::AssertionResult canReadPdf417();
std::optional<ReadSymbol> readPdf417(const QImage& image);

}  // namespace tessal_test
