/*
 * Runs the certificate program from its command line to its exit status, and copies a file when
 * source and target differ.
 */
#include "certificate_print/Principal.h"

#include "certificate_print/clsMain.h"
#include "common/BFG_FIC.h"
#include "platform/Trap.h"
#include "print_support/clsGestorProgreso.h"

namespace certificate_print::Principal {

int Main(const QString& p_strLineaComandos) {
    // Stands until the run has ended, so a fault while the objects are built or at work leaves
    // SinIniciar. The status has to be read before principal is destroyed.
    int estado = static_cast<int>(Resultado::SinIniciar);
    plat::quietly([&] {
        auto principal = std::make_unique<clsMain>(p_strLineaComandos);
        auto progreso = std::make_unique<print_support::clsGestorProgreso>();
        principal->booRealizarDeclaraciones(*progreso);
        estado = static_cast<int>(principal->resultado());
        progreso.reset();
        principal.reset();
    });
    return estado;
}

bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino) {
    return plat::trap(QStringLiteral("Realizar Copia"), [&] {
        if (p_strOrigen != p_strDestino) common::BFG_FIC::booCopiarFicheroSinAviso(p_strOrigen, p_strDestino, true);
        return true;
    });
}

}  // namespace certificate_print::Principal
