#pragma once
// The rules of the declaration: presenter, declarant, donor and totals, each
// reporting every finding as a numbered error record into the caller's list.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "catalogues/clsListaErrores.h"
#include "declvalidation/PlanDonante.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Collection.h"
#include "platform/Value.h"
#include "storage/TiposAlmacen.h"

namespace declvalidation {

using objects::InstanciaObjeto;
using catalogues::clsListaErrores;
using storage::ListaDescripciones;

// The number that stands for a person without one.
inline const QString kNifSinIdentificar = QStringLiteral("X0000000T");

class clsGesVal182 {
public:
    clsGesVal182();

    std::shared_ptr<objects::clsgestorObjetos> goGestorObjetos;
    QString strOBJ_PRESENTADOR;
    QString strOBJ_DECLARANTE;
    QString strOBJ_DONANTE;
    QString strOBJ_OTROS;
    QString strOBJ_TITULO;
    std::shared_ptr<storage::ColeccionListas> colListas;

    bool booInicializar(std::shared_ptr<objects::clsgestorObjetos> p_GesObj,
                        std::shared_ptr<storage::ColeccionListas> p_Listas, const QString& p_strObjPresentador,
                        const QString& p_strObjDeclarante, const QString& p_strObjDonante,
                        const QString& p_strObjOtros, const QString& p_strObjTitulo);

    bool booValidarPresentador(const InstanciaObjeto& p_Presentador, const QString& p_strIdioma,
                               clsListaErrores& p_objListaErrores);
    bool booValidarDeclarante(const InstanciaObjeto& p_Declarante, const QString& p_strIdioma,
                              clsListaErrores& p_objListaErrores);
    // p_booPantalla is accepted for the callers that pass it; it changes nothing.
    bool booValidarDonante(const InstanciaObjeto& p_Donante, const InstanciaObjeto& p_Declarante,
                           const QString& p_strIdioma, clsListaErrores& p_objListaErrores,
                           bool p_booPantalla = false);
    // The same for a run's donor, read by the run's plan (made from these
    // rules); the findings and messages are those of the plain call.
    bool booValidarDonante(const InstanciaObjeto& p_Donante, const InstanciaObjeto& p_Declarante,
                           const QString& p_strIdioma, clsListaErrores& p_objListaErrores, const PlanDonante& p_Plan);

    bool booValidarSiglas(const ListaDescripciones& p_colSiglas, const QString& p_strCod) const;
    bool booValidarProvincia(const ListaDescripciones& p_colProvincias, QString& p_strProvincia, bool& p_booCorrecta,
                             const QString& p_strIdioma, int32_t& p_lngCodProvincia, bool p_booCodProvincia) const;
    bool booValidarNaturaleza(const InstanciaObjeto& p_Donante, clsListaErrores& p_objListaErrores);
    bool booValidarImporteDonativo(plat::Amount p_curImporteDonacion, int32_t p_lngRegFiscal,
                                   const QString& p_strEnEspecie, clsListaErrores& p_objListaErrores);
    void AgregarMsg(const QString& p_strValor, const QString& p_strKey);
    void VaciarMsg();
    bool booValidarClaveDonacion(const InstanciaObjeto& p_Declarante, const InstanciaObjeto& p_Donante,
                                 clsListaErrores& p_objListaErrores);
    bool booValidarMarcaRevocacion(const InstanciaObjeto& p_Declarante, const InstanciaObjeto& p_Donante,
                                   clsListaErrores& p_objListaErrores);
    bool booValidarEjercicioRevocacion(const InstanciaObjeto& p_Donante, clsListaErrores& p_objListaErrores);
    bool booValidarMarcaEnEspecie(const InstanciaObjeto& p_Donante, clsListaErrores& p_objListaErrores);
    bool booValidarImportesDonante(const InstanciaObjeto& p_Donante, const InstanciaObjeto& p_Declarante,
                                   clsListaErrores& p_objListaErrores);
    // A text code is normalised (trimmed, upper-cased) in the caller's holder.
    bool booValidarElementoLista(const ListaDescripciones& p_colLista, plat::Value& p_varCodigo) const;
    bool booValidarTotalesPresentador(const InstanciaObjeto& p_Otros, const QString& p_strIdioma,
                                      clsListaErrores& p_objListaErrores);
    bool booValidarTotalesDeclarante(const InstanciaObjeto& p_Otros, const QString& p_strIdioma,
                                     clsListaErrores& p_objListaErrores);

    const plat::Collection<QString>& mensajes() const { return m_mensajes; }

private:
    // Shared field checks.
    bool booValidarCamposObligatorios(const QString& objeto, const InstanciaObjeto& instancia, clsListaErrores& lista);
    bool booValidarNif(const QString& nif);
    bool booPersonaFisica(const QString& nif, bool& flag);
    bool booEntidadComunidadOAsociacion(const QString& nif, bool& flag);
    bool booNifExtranjero(const QString& nif, bool& flag);
    bool booPersonaNoResidente(const QString& nif, bool& flag);
    bool booTieneRepresentante(const InstanciaObjeto& donante);
    bool booValidarNombre(const QString& nif, const QString& nombre, const QString& objeto, const QString& campo,
                          clsListaErrores& lista);
    bool booValidarNombreContacto(const QString& contacto, const QString& objeto, clsListaErrores& lista);
    bool booValidarTipoContacto(const InstanciaObjeto& instancia, const QString& letra, const QString& objeto);
    bool booValidarTelefono(QString& telefono);
    bool booValidarCodigoPostal(const ListaDescripciones& provincias, const QString& cp, bool& encontrado,
                                int32_t& codProvincia);
    bool booValidarRepresentante(const InstanciaObjeto& instancia, const QString& objeto, clsListaErrores& lista);
    bool booValidarTopeImporte(const InstanciaObjeto& instancia, const QString& objeto, const QString& propiedad,
                               int32_t codigo, clsListaErrores& lista);

    // Reads of a property; an unreadable one stays empty or 0 after the
    // object manager's message.
    QString texto(const QString& objeto, const QString& propiedad, const InstanciaObjeto& instancia) const;
    int32_t entero(const QString& objeto, const QString& propiedad, const InstanciaObjeto& instancia) const;
    plat::Amount importe(const QString& objeto, const QString& propiedad, const InstanciaObjeto& instancia) const;
    // A donor's: by position under a run's plan, else by name.
    QString texto(CampoDonante campo, const InstanciaObjeto& donante) const;
    int32_t entero(CampoDonante campo, const InstanciaObjeto& donante) const;
    plat::Amount importe(CampoDonante campo, const InstanciaObjeto& donante) const;
    QString texto(CampoDeclarante campo, const InstanciaObjeto& declarante) const;
    // A donor's text trimmed and upper-cased.
    QString norma(CampoDonante campo, const InstanciaObjeto& donante) const;
    // Whether a donor's representative code is "0": it has none.
    bool booSinRepresentante(const InstanciaObjeto& donante) const;
    int32_t entero(CampoDeclarante campo, const InstanciaObjeto& declarante) const;
    // The obligatory check of a donor by the plan's positions; false when it
    // is for the reads by name. Without a list, it stops at the first
    // property missing.
    bool booCamposObligatoriosPorPosicion(const InstanciaObjeto& donante, clsListaErrores* lista, bool& ok) const;
    // Whether a donor the plan reads wholly by position passes every donor
    // rule, told without a word or a finding (booValidarDonante's rules,
    // below); false for one it fails or is not sure of, left to the rules.
    bool booPasaDonante(const InstanciaObjeto& donante, const QString& idioma) const;
    // The analysis of a number: the plan's kept one, or p_Nuevo given it.
    const validators::clsValNIF& nifAnalizado(const QString& nif, validators::clsValNIF& p_Nuevo) const;
    const ListaDescripciones& lista(const QString& nombre) const;
    // Whether a text code is one of a list's (booValidarElementoLista): by
    // the plan's codes of the list, when it has them.
    bool booEnLista(const QString& nombre, const PlanDonante::Lista* delPlan, const QString& codigo) const;
    static void reportar(clsListaErrores& lista, int32_t codigo, const QString& objeto, const QString& campo,
                         const QString& valor);
    // The address, postal code, contact and telephone steps that presenter
    // and declarant share; answer false when they found anything.
    bool booValidarProvinciaYCodigoPostal(const QString& objeto, const InstanciaObjeto& instancia,
                                          const QString& idioma, clsListaErrores& lista);
    // The stored province of a record: its stored code, when the list has it
    // and the stored text is that code's description in either language, so
    // that a record keeps its province whatever language it was typed in;
    // else the text looked up in the language. Reports code 65 on the text
    // or on the code property as the rule says; `p_lngCodigo` is the code
    // found (0 when none).
    bool booValidarProvinciaGuardada(const QString& objeto, const InstanciaObjeto& instancia, const QString& lista,
                                     const QString& propiedadCodigo, const QString& idioma,
                                     clsListaErrores& errores, int32_t& p_lngCodigo);
    // The same from the values read: the province's text and its stored code.
    bool booValidarProvinciaGuardada(const QString& objeto, const QString& provincia, int32_t guardado,
                                     const QString& lista, const QString& propiedadCodigo, const QString& idioma,
                                     clsListaErrores& errores, int32_t& p_lngCodigo);
    // The number of a presenter or declarant: the number for a person
    // without one never passes.
    bool booValidarNifTitular(const QString& objeto, const InstanciaObjeto& instancia, clsListaErrores& lista,
                              QString& nif);
    bool booValidarSiglasDe(const QString& objeto, const InstanciaObjeto& instancia, clsListaErrores& lista);
    bool booValidarTelefonoContacto(const QString& objeto, const InstanciaObjeto& instancia, clsListaErrores& lista);

    // The value of a donor's or declarant's property under the plan: the one
    // found for the donor being checked, else found now (null: by name).
    const plat::Value* valor(CampoDonante campo, const InstanciaObjeto& donante) const;
    const plat::Value* valor(CampoDeclarante campo, const InstanciaObjeto& declarante) const;

    plat::Collection<QString> m_mensajes;
    // The plan of the donor being checked by booValidarDonante with one.
    const PlanDonante* m_Plan = nullptr;
    // That donor and its declarant, and their values the rules read, found
    // once for all the rules; with what the rules work out of the donor's
    // values read by position, worked out once.
    struct Leidos {
        const InstanciaObjeto* donante = nullptr;
        const InstanciaObjeto* declarante = nullptr;
        std::vector<const plat::Value*> enDonante, enDeclarante;
        struct Norma {
            bool hecha = false;
            QString texto;
        };
        std::array<Norma, size_t(CampoDonante::Cuantos)> normas;
        int8_t sinRepresentante = -1;  // -1: not worked out
    };
    mutable Leidos m_Leidos;
};

// Number of blank-separated words of a trimmed text.
int intPalabras(const QString& texto);

}  // namespace declvalidation
