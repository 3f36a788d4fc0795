#pragma once
// The windows of the screens in the screen tables, by screen name, so that a
// check over the tables can build each window and caption it in both
// languages. A window with caption rows registers itself in its own source:
//
//   static const bool registrada =
//       screens::registrarVentana(u"F_DECLARANTE"_qs, [] { return std::make_unique<F_DECLARANTE>(); });
//
// The factory builds the window with its controls, neither loaded nor shown.
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace screens {

using FabricaVentana = std::function<std::unique_ptr<QWidget>()>;

// True; a second window under the same screen name (compared in capitals)
// replaces nothing and answers false.
bool registrarVentana(const QString& p_strPantalla, FabricaVentana p_Fabrica);
// Keyed by screen name in capitals.
const std::map<QString, FabricaVentana>& ventanasRegistradas();

}  // namespace screens
