/*
 * Moves the shared validation state through its cycle and turns exceptions into a number and a
 * text. Assigning a text withdraws the earlier verdicts, and the validator that owns the object
 * then analyses the text and sets the flags again. Withdrawing the format verdict withdraws the
 * value verdict with it.
 */
#include "validators/Validacion.h"

#include <new>

#include "platform/Error.h"
#include "platform/Messages.h"

namespace validators {

void clsValidacion::reset() {
    // The error code survives a reset on purpose: only creation runs it.
    m_strValor.clear();
    m_intTag = 0;
    m_strTag.clear();
    m_booValor_Iniciado = false;
    m_booValor_Cambiado = false;
    m_booFormato_Correcto = false;
    m_booValor_Correcto = false;
}

void clsValidacion::setStrValor(const QString& t) {
    // Only a text that is held and already analysed is skipped. Setting the changed flag
    // beforehand forces the same text through again, which clsValFecha::reanalizar relies on.
    if (t == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado) return;
    m_strValor = t;
    setBooFormato_Correcto(false);
    setIntError(0);
    if (!t.isEmpty()) {
        m_booValor_Iniciado = true;
        m_booValor_Cambiado = true;
    } else {
        m_booValor_Iniciado = false;
    }
}

void clsValidacion::setBooFormato_Correcto(bool v) {
    m_booFormato_Correcto = v;
    if (!v) setBooValor_Correcto(false);
}

void clsValidacion::setBooValor_Correcto(bool v) {
    m_booValor_Correcto = v;
    // Success wipes the error code; a false verdict leaves it, so the code set by a failed
    // analysis survives.
    if (v) setIntError(0);
}

int numeroError(const std::exception& e) {
    if (auto p = dynamic_cast<const plat::Error*>(&e)) return p->number();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return plat::err::OutOfMemory;
    // Other exception types have no number and are reported as 0.
    return 0;
}

QString descripcionError(const std::exception& e) {
    if (auto p = dynamic_cast<const plat::Error*>(&e)) return p->description();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return plat::err::description(plat::err::OutOfMemory);
    return QString::fromLocal8Bit(e.what());
}

int mostrarError(const QString& title, const std::exception& e) {
    int n = numeroError(e);
    plat::msgBox(QLatin1Char('[') + QString::number(n) + QStringLiteral("]:") + descripcionError(e),
                 plat::mb::OkOnly | plat::mb::Critical, title);
    return n;
}

}  // namespace validators
