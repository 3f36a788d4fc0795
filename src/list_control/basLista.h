#pragma once
// Shared procedures of the list and its windows: how a run-time fault is
// reported (an information box titled "Error" with the fault, the place and
// line breaks) and where the list's windows open.
#include <QString>
#include <exception>
#include <utility>

#include "platform/Trap.h"

class QWidget;

namespace list_control {

// Places a window centred on its screen, 150 twips below the middle.
void CentrarVentana(QWidget* p_Ventana);

// "<fault>\r\nen <place>.\r\n"
void MostrarError(const QString& p_strLugar, const std::exception& e);

// Runs the step; a fault in it is shown for the place and the step answers false.
template <class F>
bool paso(const QString& p_strLugar, F&& f) {
    return plat::trapShowing([&](const std::exception& e) { MostrarError(p_strLugar, e); }, std::forward<F>(f));
}

}  // namespace list_control
