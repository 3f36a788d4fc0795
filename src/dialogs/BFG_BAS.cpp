/*
 * Freezes and thaws a form through records that hold a control's name, index and Enabled state,
 * never a pointer to it. Saving fills the caller's collection, and every change walks that
 * collection and looks each control up again. A control deleted or renamed in between is therefore
 * skipped, and one added later under a new name has no record to act on.
 */
#include "dialogs/BFG_BAS.h"

#include <QWidget>

#include "dialogs/Controles.h"

namespace dialogs::BFG_BAS {

void GuardarEstadoControlesFormulario(QWidget* p_Form, EstadosControles& p_colEstados,
                                      bool p_booDeshabilitar) {
    while (p_colEstados.count() > 0) p_colEstados.remove(1);
    for (QObject* control : controlesDe(p_Form)) {
        if (!booTieneEnabled(control)) continue;
        auto estado = std::make_shared<EstadoControl>();
        estado->add(plat::Value(control->objectName()), QStringLiteral("NAME"));
        estado->add(plat::Value(static_cast<int32_t>(indiceControl(control))), QStringLiteral("INDEX"));
        estado->add(plat::Value(leerEnabled(control)), QStringLiteral("ENABLED"));
        p_colEstados.add(estado);
    }
    // Runs only after every state has been read: disabling a parent in Qt also makes its children
    // report disabled, which would then be saved as their own state.
    if (p_booDeshabilitar) CambiarEstadoControlesFormulario(p_Form, p_colEstados, Deshabilitar);
}

void RestaurarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados) {
    CambiarEstadoControlesFormulario(p_Form, p_colEstados, Restaurar);
}

void CambiarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados,
                                      int32_t p_lngModo) {
    for (const auto& estado : p_colEstados) {
        try {
            const QString nombre = estado->item(QStringLiteral("NAME")).str();
            const bool activo = estado->item(QStringLiteral("ENABLED")).boolean();
            const int32_t indice = estado->item(QStringLiteral("INDEX")).i32();
            // A saved -1 asks for the control without an index, so it never picks an element of an
            // array with the same name.
            QObject* control = buscarControl(p_Form, nombre, indice < 0 ? -1 : indice);
            if (!control) continue;
            switch (p_lngModo) {
                case Habilitar:
                    escribirEnabled(control, true);
                    break;
                case Deshabilitar:
                    escribirEnabled(control, false);
                    break;
                case Restaurar:
                    escribirEnabled(control, activo);
                    break;
                default:
                    break;
            }
        } catch (const std::exception&) {
            // A record that cannot be applied is passed over.
        }
    }
}

}  // namespace dialogs::BFG_BAS
