#pragma once
// The rules of form 182 that the print program applies to every presenter,
// declarant and donor record it reads. Each failed rule adds one numbered
// finding to the run's error collection; the record classes turn a failed
// rule set into an invalid record.
#include <QString>
#include <array>
#include <cstdint>

#include "declaration_print/FuncionesEspecialesObjetos.h"
#include "print_support/ClsGestorErrores.h"

namespace print_support {
class clsLstDescrip;
}

namespace declaration_print {

class clsPresentacion;
class PlanDonante;
using print_support::ColeccionErrores;

class clsValidaciones182 {
  public:
    QString strReferencia;
    // Not owned: the presentation that made this rule set.
    clsPresentacion* objPresentacion = nullptr;

    // ---- Record rule sets ----
    bool booValidarDatosPresentador(DatosObjetos& p_Declaracion, ColeccionErrores& p_Errores);
    bool booValidarDatosDeclarante(DatosObjetos& p_Declaracion, ColeccionErrores& p_Errores);
    bool booValidarDatosDeclaracion(DatosObjetos& p_Declaracion, ColeccionErrores& p_Errores);
    bool booValidarDatosDonante(DatosObjetos& p_Declaracion, ColeccionErrores& p_Errores);
    // The same over a reader of the donor's properties, by name or by slot
    // (LectorDonante.h, PlanDonante.h).
    template <class Lector>
    bool booReglasDonante(Lector& d, ColeccionErrores& p_Errores);
    bool booValidarDatosObligatorios(const objects::clsgestorObjetos& p_GestorObjetos,
                                     const InstanciaObjeto& p_colValores, const QString& p_strObjeto,
                                     const QString& p_strTipoReg, const QString& p_strNif,
                                     ColeccionErrores& p_Errores);

    // ---- Exercise, amount limits, province code ----
    bool booValidarEjercicio(DatosObjetos& p_colDatos, const QString& p_strObjeto, int32_t p_intEjercicio,
                             const QString& p_strNif, ColeccionErrores& p_colErrores);
    // The check of an exercise read (false when its read failed).
    bool booComprobarEjercicio(int32_t p_intLeido, bool p_booLeido, int32_t p_intEjercicio, const QString& p_strNif,
                               ColeccionErrores& p_colErrores);
    bool booValidarTopesImportes(const ValoresMAO& p_MAO, const QString& p_strObjeto, const QString& p_TipoRegistro,
                                 const QString& p_strNif, ColeccionErrores& p_colErrores);
    bool booValidarCodProvincia(DatosObjetos& p_Declaracion, const QString& p_strObjeto, const QString& p_strNif,
                                ColeccionErrores& p_Errores);

    // ---- Totals and donations ----
    bool booValidarTotalesPresentador(DatosObjetos& p_Declaracion, const QString& p_strNif,
                                      ColeccionErrores& p_Errores);
    bool booValidarTotalesDeclarante(DatosObjetos& p_Declaracion, const QString& p_strNif,
                                     ColeccionErrores& p_Errores);
    // The donor's rules, over a donor reader.
    template <class Lector>
    bool booValidarClave(Lector& d, const QString& p_strNif, ColeccionErrores& p_Errores);
    template <class Lector>
    bool booValidarNaturaleza(Lector& d, const QString& p_strNif, bool p_booRepresentante,
                              ColeccionErrores& p_Errores);
    template <class Lector>
    bool booValidarRevocacion(Lector& d, const QString& p_strNif, ColeccionErrores& p_Errores);
    template <class Lector>
    bool booValidarDonEsp(Lector& d, const QString& p_strNif, ColeccionErrores& p_Errores);
    template <class Lector>
    bool booValidarImporteDonativo(Lector& d, const QString& p_strNif, ColeccionErrores& p_Errores);
    template <class Lector>
    bool booValidarEjercicioRevocacion(Lector& d, const QString& p_strNif, ColeccionErrores& p_colErrores);

    // ---- Representative and province ----
    bool booValidarRepresentante(const QString& p_strNombreRep, const QString& p_strNombre,
                                 const QString& p_strCargoRep, const QString& p_strObjeto, const QString& p_strNif,
                                 ColeccionErrores& p_Errores);
    bool booValidarProvincia(int32_t p_lngCodProvincia);

  private:
    friend class PlanDonante;
    // The check of a province code read for the object (donor or not).
    bool booComprobarCodProvincia(int32_t p_lngCodigo, bool p_booDonante, const QString& p_strNif,
                                  ColeccionErrores& p_Errores);
    bool booValidarNif(const QString& p_strNif, int16_t p_intTipoRegistro, ColeccionErrores& p_Errores,
                       bool p_booRepresentante);
    bool booValidarNombre(const QString& p_strNombre, const QString& p_strNif, ColeccionErrores& p_Errores);
    bool booValidarCodigoPostal(DatosObjetos& p_Declaracion, const QString& p_strObjeto, const QString& p_strNif,
                                ColeccionErrores& p_Errores);
    bool booValidarNombreContacto(const QString& p_strNombre, const QString& p_strNif, ColeccionErrores& p_Errores);
    bool booValidarFechaFirma(DatosObjetos& p_Declaracion, const QString& p_strTipoReg, const QString& p_strNif,
                              ColeccionErrores& p_Errores);
    void RegistrarError(const QString& p_strCodigo, const QString& p_strTipo, ColeccionErrores& p_Errores,
                        const QString& p_strComplemento);
    QString strMensajeNif(const QString& p_strNif);

    // Reads through the presentation's object manager; a fault is thrown.
    QString texto(DatosObjetos& d, const QString& objeto, const QString& propiedad) const;
    int32_t entero(DatosObjetos& d, const QString& objeto, const QString& propiedad) const;
    plat::Amount importe(DatosObjetos& d, const QString& objeto, const QString& propiedad) const;
    // Hundredths turned into units in place; answers the converted amount.
    plat::Amount aUnidades(DatosObjetos& d, const QString& objeto, const QString& propiedad) const;
  public:
    // The current declarant's, read by name.
    int32_t lngRegimenFiscal() const;

  private:
    QString strIdioma() const;
    // booValidarProvincia's answers for the codes 0 to 99 of one list
    // (-1: not asked yet).
    bool m_hayProvincias = false;
    const print_support::clsLstDescrip* m_listaProvincias = nullptr;
    std::array<int8_t, 100> m_provincias{};
};

}  // namespace declaration_print
