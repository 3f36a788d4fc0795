/*
 * Keeps one process-wide map from screen name to window factory, created on first use so that
 * registrations made during static initialisation find it ready.
 */
#include "screens/RegistroVentanas.h"

namespace screens {

namespace {
std::map<QString, FabricaVentana>& registro() {
    static std::map<QString, FabricaVentana> r;
    return r;
}
}  // namespace

bool registrarVentana(const QString& p_strPantalla, FabricaVentana p_Fabrica) {
    return registro().emplace(p_strPantalla.trimmed().toUpper(), std::move(p_Fabrica)).second;
}

const std::map<QString, FabricaVentana>& ventanasRegistradas() {
    return registro();
}

}  // namespace screens
