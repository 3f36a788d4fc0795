#pragma once
// Validator of Spanish tax identification numbers: natural persons (NIF, NIE
// and the other personal kinds) and entities (CIF).
#include <QString>

#include "validators/Validacion.h"

namespace validators {

class clsValNIF {
  public:
    clsValNIF() = default;

    bool booPFNormal() const { return esPF(u'0'); }
    bool booPFMenorDeEdad() const { return esPF(u'K'); }
    bool booPFResidenteEnExtranjero() const { return esPF(u'L'); }
    bool booPFExtranjeroConNie() const { return esPF(u'X'); }
    bool booPFExtranjeroConNieNoResidente() const { return esPF(u'M'); }
    bool booPFExtranjeroSinNie() const { return esPF(u'T'); }
    bool booPFProvisionalOzk() const { return esPF(u'W'); }
    bool booPJSociedadAnonima() const { return esPJ(u'A'); }
    bool booPJSociedadLimitada() const { return esPJ(u'B'); }
    bool booPJSociedadColectiva() const { return esPJ(u'C'); }
    bool booPJSociedadComanditaria() const { return esPJ(u'D'); }
    bool booPJComunidadDeBienes() const { return esPJ(u'E'); }
    bool booPJSociedadCooperativa() const { return esPJ(u'F'); }
    bool booPJAsociacion() const { return esPJ(u'G'); }
    bool booPJComunidadDePropietarios() const { return esPJ(u'H'); }
    bool booPJEntidadNoResidente() const { return esPJ(u'N'); }
    bool booPJCorporacionLocal() const { return esPJ(u'P'); }
    bool booPJOrganismoAutonomo() const { return esPJ(u'Q'); }
    bool booPJOrganoDeLaAdministracion() const { return esPJ(u'S'); }
    bool booPJOrganismoEstatalLocal() const {
        return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
    }
    bool booPJProvisionalOzk() const { return esPJ(u'W'); }

    bool booDesconocido() const { return m_booDesconocido; }
    // Accept any non-empty entry; a change re-analyses the held text.
    void setBooDesconocido(bool v);

    int16_t intError() const { return m_val.intError(); }
    // The held text: trimmed, upper-cased and filled with zeros.
    QString strValor() const { return m_val.strValor(); }
    bool booVal_Correcto() const { return m_val.booValor_Correcto(); }

    bool booAutoFormato() const { return m_booAutoFormato; }
    // Fill short entries with zeros from the next assignment on.
    void setBooAutoFormato(bool v) { m_booAutoFormato = v; }

    bool booPJ() const { return formatoBien() && m_booPJ; }
    QString strLetra_Control() const { return formatoBien() ? m_strLetra_Control : QString(); }
    QString strDigito_Control() const { return formatoBien() ? m_strDigito_Control : QString(); }
    bool booPF() const { return formatoBien() && m_booPF; }

    // Assign a number as a natural person's or an entity's (in that order),
    // as a natural person's only, or as an entity's only.
    void setStrValor(const QString& v) { asignarValor(v, Modo::Cualquiera); }
    void setStrValorNIF(const QString& v) { asignarValor(v, Modo::Persona); }
    void setStrValorCIF(const QString& v) { asignarValor(v, Modo::Entidad); }

  private:
    enum class Modo { Cualquiera, Persona, Entidad };

    bool formatoBien() const { return m_val.booFormato_Correcto(); }
    bool esPF(char16_t tipo) const { return booPF() && m_tipo == QChar(tipo); }
    bool esPJ(char16_t tipo) const { return booPJ() && m_tipo == QChar(tipo); }

    void asignarValor(const QString& v, Modo modo);
    bool analizar(Modo modo);
    bool validar(Modo modo);
    bool analizarComoNif();
    bool analizarComoCif();
    // A fault inside a step: reported, and its number becomes the code.
    void fallo(const QString& paso, const std::exception& e);

    clsValidacion m_val;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPF = false;
    bool m_booPJ = false;
    QString m_strLetra_Control;
    QString m_strDigito_Control;
    QChar m_tipo;
};

}  // namespace validators
