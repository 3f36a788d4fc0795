#pragma once
// A test whose message boxes are recorded, with short ways to read them.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Messages.h"

namespace tessal_test {

class ConMensajes : public ::testing::Test {
protected:
    // "title: text" of every box shown since the last call, and forgets them.
    QStringList cajas() {
        QStringList out;
        for (const auto& s : msgs->shown) out << s.title + QStringLiteral(": ") + s.text;
        msgs->clear();
        return out;
    }
    QStringList titulos() {
        QStringList out;
        for (const auto& s : msgs->shown) out << s.title;
        msgs->clear();
        return out;
    }
    void sinCajas() { EXPECT_TRUE(msgs->shown.empty()) << cajas().join(u'|').toStdString(); }

    plat::ScopedRecordingMessages msgs;
};

}  // namespace tessal_test
