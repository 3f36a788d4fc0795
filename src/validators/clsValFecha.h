#pragma once
// Date validator: reads a date typed with or without separators, one or two
// digits for day and month and one to four for the year, completes the
// century and checks the day against the month, leap years and a range of
// valid years. The parts and fixed layouts are read after a right analysis.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/Value.h"
#include "validators/Validacion.h"

namespace validators {

enum tipFormatoFecha : int32_t { tipffDDMMAAAA = 0, tipffaaaammdd = 1 };

class clsValFecha {
  public:
    // An optional text argument; nullopt when the caller leaves it out.
    using Opcional = std::optional<plat::Value>;

    clsValFecha();

    int16_t intDia() const;
    QString strFechaS_ddmmaa(const Opcional& p_strSeparador = std::nullopt);
    QString strFechaS_ddmmaaaa(const Opcional& p_strSeparador = std::nullopt);
    QString strFechaS_aammdd(const Opcional& p_strSeparador = std::nullopt);
    QString strFechaS_aaaammdd(const Opcional& p_strSeparador = std::nullopt);
    QString strFecha_ddmmaa() const;
    QString strFecha_ddmmaaaa() const;
    QString strFecha() const;
    QString strFechaS();
    // Empty when the format is not right.
    plat::Value strFecha_aammdd() const;
    QString strFecha_aaaammdd() const;
    int16_t intNum_Digitos_Dia() const { return bien() ? m_intNum_Digitos_Dia : 0; }
    int16_t intNum_Digitos_Mes() const { return bien() ? m_intNum_Digitos_Mes : 0; }
    int16_t intNum_Digitos_Ano() const { return bien() ? m_intNum_Digitos_Ano : 0; }
    int16_t intMes() const { return bien() ? m_intMes : 0; }
    // The year as typed (4 for "04").
    int16_t intAno() const { return bien() ? m_intAno : 0; }
    int16_t intAno_con_siglo() const { return bien() ? m_intAno_con_siglo : 0; }

    // Settings; a change re-analyses the held date.
    void setStrSeparadores_Validos(const QString& v);
    void setFormato(tipFormatoFecha v);
    const QString& strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    tipFormatoFecha Formato() const { return m_Formato; }
    int16_t intAno_Menor_Valido() const { return m_intAno_Menor_Valido; }
    int16_t intAno_Mayor_Valido() const { return m_intAno_Mayor_Valido; }
    // Limits outside 1500..2500, or not keeping the smaller below the
    // greater, are ignored.
    void setIntAno_Mayor_Valido(int16_t v);
    void setIntAno_Menor_Valido(int16_t v);

    QString strDia() const { return bien() ? m_strDia : QString(); }
    bool booFmt_Correcto() const { return m_val.booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_val.booValor_Correcto(); }
    bool booHay_Separador() const { return bien() && m_booHay_Separador; }
    QString strMes() const { return bien() ? m_strMes : QString(); }
    // "0" when the date has no separator.
    QString strSeparador() const { return bien() ? m_strSeparador : QString(); }
    QString strAno() const { return bien() ? m_strAno : QString(); }
    QString strMes_mm() const { return bien() ? dosDigitos(m_strMes) : QString(); }
    QString strDia_dd() const { return bien() ? dosDigitos(m_strDia) : QString(); }
    QString strAno_aaaa() const { return strAno_con_Siglo(); }
    QString strAno_aa() const;
    QString strAno_con_Siglo() const { return bien() ? m_strAno_con_Siglo : QString(); }

    // The text is taken as it stands: no trimming, no change of case.
    void setStrValor(const QString& v);
    QString strValor() const { return m_val.strValor(); }
    int16_t intError() const { return m_val.intError(); }

  private:
    struct Parte {
        QString digitos;
        bool bien = false;
    };

    bool bien() const { return m_val.booFormato_Correcto(); }
    static QString dosDigitos(const QString& s) { return s.size() == 1 ? QLatin1Char('0') + s : s; }

    void reanalizar();
    void iniciarPropiedades();
    bool analizar();
    Parte leerPrimera(const QString& t, int& pos, int maximo);
    Parte leerMes(const QString& t, int& pos);
    Parte leerUltima(const QString& t, int& pos, int maximo);
    void asignarSigloAno();
    void validar();
    static bool bisiesto(int ano);
    QString separadorDe(const Opcional& arg) const;
    QString fechaS(const QString& titulo, const Opcional& arg, bool anoPrimero, bool cuatro);
    void fallo(const QString& titulo, const std::exception& e);

    clsValidacion m_val;
    tipFormatoFecha m_Formato = tipffDDMMAAAA;
    QString m_strSeparadores_Validos;
    int16_t m_intAno_Menor_Valido = 1500;
    int16_t m_intAno_Mayor_Valido = 2500;

    QString m_strDia, m_strMes, m_strAno;
    int16_t m_intNum_Digitos_Dia = 0, m_intNum_Digitos_Mes = 0, m_intNum_Digitos_Ano = 0;
    int16_t m_intDia = 0, m_intMes = 0, m_intAno = 0;
    bool m_booHay_Separador = false;
    QString m_strSeparador;
    int16_t m_intAno_con_siglo = 0;
    QString m_strAno_con_Siglo;
};

}  // namespace validators
