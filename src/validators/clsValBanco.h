#pragma once
// Check of the two control digits of a Spanish bank account code: bank (4),
// branch (4), control digits (2), account number (10).
#include <QString>

namespace validators {

class clsValBanco {
  public:
    // Each part is stored with at least its width of digits when it reads as
    // a number; any other text is stored as it stands.
    void setStrEntidad(const QString& v);
    void setStrSucursal(const QString& v);
    void setStrDC(const QString& v);
    void setStrCuenta(const QString& v);
    const QString& strEntidad() const { return m_strEntidad; }
    const QString& strSucursal() const { return m_strSucursal; }
    const QString& strDC() const { return m_strDC; }
    const QString& strCuenta() const { return m_strCuenta; }

    bool booValidar() const;

  private:
    QString m_strEntidad = QStringLiteral("0000");
    QString m_strSucursal = QStringLiteral("0000");
    QString m_strDC = QStringLiteral("00");
    QString m_strCuenta = QStringLiteral("0000000000");
};

}  // namespace validators
