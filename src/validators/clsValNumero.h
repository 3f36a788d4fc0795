#pragma once
// Numeric text parser: an optional sign, integer digits and, optionally, one
// decimal separator and decimal digits, split into their parts. A text that
// reads is correct: format and value always agree.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/Value.h"
#include "validators/Validacion.h"

namespace validators {

class clsValNumero {
  public:
    clsValNumero();

    // The integer digits grouped by thousands ("." when the argument is left
    // out, its first character otherwise, nothing for an empty text).
    QString strEntero_con_miles(const std::optional<plat::Value>& p_strSeparador_de_miles = std::nullopt);
    int16_t intError() const { return m_val.intError(); }
    bool booVal_Correcto() const { return m_val.booValor_Correcto(); }
    bool booFmt_Correcto() const { return m_val.booFormato_Correcto(); }
    QString strValor() const { return m_val.strValor(); }
    bool booEs_Cero() const { return bien() && m_booEs_Cero; }
    bool booEs_Decimal() const { return bien() && m_booEs_Decimal; }
    // A blank when there is none.
    QString strSeparador_Decimal() const { return bien() ? m_strSeparador_Decimal : QString(); }
    double dblValor_Entero() const { return bien() ? m_dblValor_Entero : 0; }
    double dblValor_Numerico() const { return bien() ? m_dblValor_Numerico : 0; }
    // The decimal digits read as a whole number (50 for 1,50).
    double dblValor_Decimal() const { return bien() ? m_dblValor_Decimal : 0; }
    QString strValor_Entero() const { return bien() ? m_strValor_Entero : QString(); }
    QString strValor_Decimal() const { return bien() && m_booEs_Decimal ? m_strValor_Decimal : QString(); }
    int16_t intNum_Enteros() const { return bien() ? m_intNum_Enteros : 0; }
    int16_t intNum_Decimales() const { return bien() ? m_intNum_Decimales : 0; }
    QString strSigno() const { return bien() && m_booTiene_Signo ? m_strSigno : QString(); }
    bool booNegativo() const { return bien() && m_booNegativo; }
    bool booPositivo() const { return bien() && m_booPositivo; }
    int16_t intNum_Ceros_Izquierda() const { return bien() ? m_intNum_Ceros_Izquierda : 0; }
    bool booTiene_Signo() const { return bien() && m_booTiene_Signo; }

    // The text is taken as it stands.
    void setStrValor(const QString& v);
    // Empty: any character that is not a digit separates the decimals.
    void setStrSeparadores_Decimales_Validos(const QString& v);
    const QString& strSeparadores_Decimales_Validos() const { return m_strSeparadores_Decimales_Validos; }

  private:
    bool bien() const { return m_val.booFormato_Correcto(); }
    void iniciarPropiedades();
    void analizar();
    void fallo(const QString& titulo, const std::exception& e);

    clsValidacion m_val;
    QString m_strSeparadores_Decimales_Validos;

    bool m_booTiene_Signo = false;
    QString m_strSigno;
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    int16_t m_intNum_Ceros_Izquierda = 0;
    int16_t m_intNum_Enteros = 0;
    QString m_strValor_Entero;
    double m_dblValor_Entero = 0;
    bool m_booEs_Decimal = false;
    QString m_strSeparador_Decimal;
    int16_t m_intNum_Decimales = 0;
    QString m_strValor_Decimal;
    double m_dblValor_Decimal = 0;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};

}  // namespace validators
