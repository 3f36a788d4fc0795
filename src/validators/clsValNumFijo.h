#pragma once
// Validator of a fixed number of seven digits with a check letter,
// optionally preceded by a one-character type.
#include <QString>

#include "validators/Validacion.h"

namespace validators {

class clsValNumFijo {
  public:
    int16_t intError() const { return m_val.intError(); }
    // The held text: trimmed, upper-cased and filled.
    QString strValor() const { return m_val.strValor(); }
    bool booValCorrecto() const { return m_val.booValor_Correcto(); }
    bool booAutoFormato() const { return m_booAutoFormato; }
    // Fill short entries with zeros from the next assignment on.
    void setBooAutoFormato(bool v) { m_booAutoFormato = v; }
    bool booFmtCorrecto() const { return m_val.booFormato_Correcto(); }
    QString strLetraControl() const { return booFmtCorrecto() ? m_strLetraControl : QString(); }
    void setStrValor(const QString& v);
    // Not gated: whatever the last analysis left.
    const QString& strTipo() const { return m_strTipo; }

  private:
    bool analizar();
    void validar();

    clsValidacion m_val;
    bool m_booAutoFormato = false;
    QString m_strLetraControl;
    QString m_strTipo;
};

}  // namespace validators
