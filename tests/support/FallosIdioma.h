#pragma once
// What a call tells the user of its fault, in each of the program's languages:
// for the tables of throw sites that check a fault reaches a Basque user in
// Basque and does not stay there after.
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "platform/Error.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

namespace tessal_test {

// The text of the first box a call shows, or "throw:" and the text of the
// fault it throws.
inline QString primerTexto(const std::function<void()>& llamada) {
    plat::ScopedRecordingMessages boxes;
    try {
        llamada();
    } catch (const plat::Error& e) {
        return QStringLiteral("throw:") + e.description();
    }
    return boxes->shown.empty() ? QString() : boxes->shown[0].text;
}

// The call tells its fault in Castilian, in Basque, and in Castilian again
// once the language is back to the default.
inline void esperarEnCadaIdioma(const std::function<void()>& llamada, const QString& castellano,
                                const QString& euskera) {
    EXPECT_EQ(primerTexto(llamada), castellano);
    {
        PlatformLanguage vasco(QStringLiteral("E"));
        EXPECT_EQ(primerTexto(llamada), euskera);
    }
    EXPECT_EQ(primerTexto(llamada), castellano);
}

}  // namespace tessal_test
