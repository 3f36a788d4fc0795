#pragma once
// A donor entry of a declarant: between the database (DONANTE and the
// person row of its NIF in PERSONAS), a "DONANTE" memory object and its
// record "2" of the declaration data file. It keeps no state.
//
// Within a declarant an entry is told apart by NIF and COD_REP: "0" for a
// donor with its own NIF, 1, 2 ... for the minors entered under the NIF of
// their legal representative. COD_DON is unique over the table and given
// once, when the entry is first stored. A donor without NIF is stored under
// the internal number "~~" followed by its code in seven digits and shown
// as "X0000000T", the stored number kept in NIF_INTERNO.
#include <QString>
#include <cstdint>
#include <optional>

#include "objects/InstanciaObjeto.h"
#include "objects/PlanObjeto.h"
#include "platform/Collection.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace donors {

class clsDonante {
  public:
    // An empty instance made a fresh "DONANTE" with its defaults.
    bool booNUEVO(objects::InstanciaObjeto& p_Datos);
    // A fresh donor (made when null); with a NIF, a COD_REP not below "0" and
    // a code above 0, the stored entry: false when a row is missing. A stored
    // internal number shows as "X0000000T" and stays in NIF_INTERNO.
    bool booBAS_MEM(objects::InstanciaObjetoPtr& p_Donante, const objects::InstanciaObjetoPtr& p_Declarante,
                    const QString& p_strNif, const QString& p_strCodRep, int32_t p_lngCodDon);
    // Numbers a represented minor, gives a new donor its code (and, without
    // NIF, its internal number) and stores the entry with its person row,
    // whole or not at all. The instance keeps the values it was given.
    bool booMEM_BAS(objects::DatosObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    // Deletes the entry's DONANTE row; the person row stays.
    bool booELIMINAR(const objects::InstanciaObjetoPtr& p_Datos, const objects::InstanciaObjetoPtr& p_Declarante,
                     const QString& p_strIdioma = QString());
    // A fresh "REG_DONANTE": NIF_REP and the minor's name for a represented
    // minor, else NIF_DON and the donor's name.
    bool booCalcularRegDonante(const objects::InstanciaObjeto& p_Donante, objects::InstanciaObjeto& p_RegDonante);
    // The same without the name, for a certificate.
    bool booCalcularRegDonanteCertificado(const objects::InstanciaObjeto& p_Donante,
                                          objects::InstanciaObjeto& p_RegDonante);
    // Appends the donor's record "2"; false when a value could not be
    // written or the record could not be built.
    bool booObtenerRegistros(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Donante,
                             const objects::InstanciaObjeto& p_Otros, plat::Collection<QString>& p_Registros);
    // Appends one record of the format (an empty text when it cannot be
    // built); false then, or when a value had no file text.
    bool booGenerarRegistro(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Donante,
                            const objects::InstanciaObjeto& p_Otros, const objects::InstanciaObjeto& p_RegDonante,
                            plat::Collection<QString>& p_Registros, const QString& p_TipoReg);
    // The file values that the records of one declarant's donors share: the
    // declarant's and OTROS's, amounts converted, repeated into the fields
    // their tags name. They hold while neither instance changes.
    bool booValoresComunes(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Otros,
                           objects::ValoresMAC& p_MAC);
    // The two above from shared values made once for many donors.
    bool booObtenerRegistros(const objects::ValoresMAC& p_Comunes, const objects::InstanciaObjeto& p_Donante,
                             plat::Collection<QString>& p_Registros);
    bool booGenerarRegistro(const objects::ValoresMAC& p_Comunes, const objects::InstanciaObjeto& p_Donante,
                            const objects::InstanciaObjeto& p_RegDonante, plat::Collection<QString>& p_Registros,
                            const QString& p_TipoReg);
    // The donor against the rules with its declarant; on a finding it shows
    // the first one and writes its field into `p_strProp`.
    bool booValidar(const objects::DatosObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // The name a minor mark does not use is emptied; a donation not revoked
    // has no year of revocation.
    void Calcular(objects::InstanciaObjeto& p_Donante, const objects::InstanciaObjeto& p_Declarante);
    // A revoked donation: its mark "X", in either case, blanks around it.
    // It gets no certificate.
    static bool booRevocada(const objects::InstanciaObjeto& p_Donante);
    // The same read by a run's plan of DONANTE, REVOCACION at p_intRevocacion.
    static bool booRevocada(const objects::InstanciaObjeto& p_Donante, const objects::PlanObjeto& p_Plan,
                            int p_intRevocacion);

    // New donors stored one after another inside a transaction the caller
    // holds (an import run): what booMEM_BAS does for a new entry, with its
    // two INSERTs prepared once and bound by position, the codes counted
    // from the highest read once (the caller's transaction holds the write
    // lock), and an entry already stored told by its own INSERT refused on
    // the entry's key: such an entry's person is stored already, so nothing
    // was written for it and no savepoint is needed per donor.
    class AltaEnLote {
      public:
        enum class Resultado { Grabado, Duplicado, Fallido };
        // Reads the highest code stored; again after the caller deleted donors.
        bool booLeerContador();
        // As booMEM_BAS(p_Datos, true): Duplicado, after the user was told,
        // when the declarant already has the entry; Fallido when a statement
        // failed (shown), and then the caller's transaction must be undone.
        Resultado Grabar(objects::DatosObjetos& p_Datos, const QString& p_strIdioma);

      private:
        bool booPreparar(const QString& p_strPersona, const QString& p_strDonante);
        int32_t m_lngUltimo = 0;
        bool m_booContador = false;
        storage::clsSentenciaPreparadaPtr m_Persona, m_Donante;
        // The person's and the entry's INSERTs laid out once.
        std::optional<storage::clsGestorConexSQL::PlanInsercion> m_PlanPersona, m_PlanRol;
        // The properties each entry reads and writes, by index.
        std::optional<objects::PlanObjeto> m_PlanDonante, m_PlanDeclarante;
        int m_intCodRep = -1, m_intCodDon = -1, m_intNif = -1, m_intNifDec = -1;
    };

  private:
    // The highest COD_REP stored under the NIF for the declarant, "0" when none.
    bool booObtenerMaxCodRep(const QString& p_strNifDec, const QString& p_strNif, QString& p_strResultado);
    // Steps of booMEM_BAS inside its transaction; a refusal for the user
    // leaves its CLS message number in `p_lngAviso`.
    bool booNumerarMenor(objects::InstanciaObjeto& p_Donante, const QString& p_strNifDec);
    bool booGrabarNuevo(objects::DatosObjetos& p_Datos, const QString& p_strCodRep, int& p_lngAviso);
    bool booGrabarExistente(objects::DatosObjetos& p_Datos, const QString& p_strNifDec, const QString& p_strCodRep,
                            int& p_lngAviso);
};

}  // namespace donors
