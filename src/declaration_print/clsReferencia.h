#pragma once
// The seal of a print run: a fixed prefix, one character for each part of
// the current date and time, and filler characters from random draws, so
// that two runs practically never get the same value. A reference mark, not
// a secret.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

namespace declaration_print {

class clsReferencia {
  public:
    // A uniform draw in [0, 1) and the current date and time; both can be
    // replaced (tests).
    using Generador = std::function<double()>;
    using Reloj = std::function<QDateTime()>;

    clsReferencia();

    QString strPrefijo() const { return m_strPrefijo; }
    // Cut or padded with blanks to 4 characters; an empty text is ignored.
    void setStrPrefijo(const QString& p_strPrefijo);
    int16_t intLongitud() const { return m_intLongitud; }
    // Only lengths above 10 are taken.
    void setIntLongitud(int16_t p_intLongitud);
    // A new value on every read.
    QString strValor();

    void setGenerador(Generador p_generador) { m_generador = std::move(p_generador); }
    void setReloj(Reloj p_reloj) { m_reloj = std::move(p_reloj); }

  private:
    QString strCaracterAleatorio(int32_t n);
    QString strCaracterRelleno();

    QString m_strPrefijo;
    int16_t m_intLongitud = 13;
    Generador m_generador;
    Reloj m_reloj;
};

}  // namespace declaration_print
