/*
 * One atomic flag, shared by all threads, picks which of two UTF-8 texts is returned.
 */
#include "platform/Language.h"

#include <atomic>

namespace plat {

namespace {
std::atomic<bool> g_euskera{false};
}

void setLanguage(const QString& p_strIdioma) {
    // " e " selects Basque; any other text, even an empty one, selects Castilian.
    g_euskera = p_strIdioma.trimmed().toUpper() == QLatin1String("E");
}

bool basque() {
    return g_euskera;
}

QString localText(const char* p_strCastellano, const char* p_strEuskera) {
    return QString::fromUtf8(g_euskera ? p_strEuskera : p_strCastellano);
}

}  // namespace plat
