#pragma once
// Check of an intra-community VAT number by the lengths and characters its
// member state allows. No check digits are computed.
#include <QString>

namespace validators {

class ClsValNifIntra {
  public:
    bool booValidarNifIntracomunitario() const;
    void setStrCodPais(const QString& v) { m_strCodPais = v; }
    const QString& strCodPais() const { return m_strCodPais; }
    // The number without its state code.
    void setStrNifIntraComunitario(const QString& v) { m_strNifIntraComunitario = v; }
    const QString& strNifIntraComunitario() const { return m_strNifIntraComunitario; }

  private:
    QString m_strCodPais = QStringLiteral("DK");
    QString m_strNifIntraComunitario;
};

}  // namespace validators
