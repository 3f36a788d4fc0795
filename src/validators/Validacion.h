#pragma once
// The validation state that the identification number, date, number and fixed
// number validators share: the held text, its error code and the flags of
// the assign, analyse, validate cycle. Only the validators use it.
#include <QString>
#include <cstdint>
#include <exception>

namespace validators {

class clsValidacion {
  public:
    clsValidacion() { reset(); }

    int16_t intError() const { return m_intError; }
    void setIntError(int16_t v) { m_intError = v; }
    int16_t intTag() const { return m_intTag; }
    void setIntTag(int16_t v) { m_intTag = v; }
    const QString& strTag() const { return m_strTag; }
    void setStrTag(const QString& v) { m_strTag = v; }

    // The shared assignment: a new text drops the earlier results.
    void setStrValor(const QString& t);
    // The held text while one is held.
    QString strValor() const { return m_booValor_Iniciado ? m_strValor : QString(); }

    bool booValor_Iniciado() const { return m_booValor_Iniciado; }
    void setBooValor_Iniciado(bool v) { m_booValor_Iniciado = v; }
    bool booValor_Cambiado() const { return m_booValor_Cambiado; }
    void setBooValor_Cambiado(bool v) { m_booValor_Cambiado = v; }

    // Gated: nothing is correct while no text is held.
    bool booFormato_Correcto() const { return m_booValor_Iniciado && m_booFormato_Correcto; }
    void setBooFormato_Correcto(bool v);
    bool booValor_Correcto() const {
        return booFormato_Correcto() && m_booValor_Iniciado && m_booValor_Correcto;
    }
    void setBooValor_Correcto(bool v);

    // Both held and waiting for its analysis.
    bool pendiente() const { return m_booValor_Iniciado && m_booValor_Cambiado; }

  private:
    void reset();

    QString m_strValor;
    int16_t m_intError = 0;
    int16_t m_intTag = 0;
    QString m_strTag;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
};

// The validators' fault report: "[number]:description" in a box titled with
// the failing step. Answers the fault's number.
int mostrarError(const QString& title, const std::exception& e);
// The number and description a fault is reported with.
int numeroError(const std::exception& e);
QString descripcionError(const std::exception& e);

}  // namespace validators
