/*
 * Gathers steps into batches: a step that comes too soon waits, with the count so far, for a later
 * Avanzar or the closing Terminar.
 */
#include "dialogs/AvanceEspaciado.h"

namespace dialogs {

void AvanceEspaciado::Avanzar(const QString& p_strMensaje) {
    ++m_intPendientes;
    m_strMensaje = p_strMensaje;
    if (m_Reloj.isValid() && m_Reloj.elapsed() < m_intIntervalo) return;
    Terminar();
}

void AvanceEspaciado::Terminar() {
    if (m_intPendientes == 0) return;
    const int pasos = m_intPendientes;
    m_intPendientes = 0;
    m_Reloj.start();
    m_Mostrar(pasos, m_strMensaje);
}

}  // namespace dialogs
