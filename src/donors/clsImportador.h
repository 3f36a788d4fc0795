#pragma once
// The main program's rules for importing declarants and their donors from a
// declaration data file: the import wizard calls them back for every record
// it reads (validation) and for every record it kept (storing).
//
// A declarant rebuilt during validation is kept until the import run stores
// it. A donor's instance goes with its kept record (the wizard keeps the
// records out of memory) and is stored as it is; a donor handed over
// without one is rebuilt from its record by the same steps.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "declvalidation/PlanDonante.h"
#include "donors/clsDonante.h"
#include "objects/InstanciaObjeto.h"
#include "objects/PlanObjeto.h"
#include "platform/Collection.h"
#include "screens/Proveedores.h"
#include "storage/TiposAlmacen.h"

namespace catalogues {
class clsListaErrores;
}

namespace donors {

class clsImportador : public shell::IImportador {
  public:
    // The page cache of an import run, a bound on what it holds of the data
    // database: the donors' and persons' indexes of 100,000 donors (7 MB)
    // stay in it, whatever the order of their NIFs; the tables are written
    // at their end and need few pages.
    static constexpr int kCacheImportacionKiB = 8192;

    void CargarFormato(QString& p_strFicheroFormato) override;
    bool booIdentificarRegistrosEspeciales(QString& p_strReg, QString& p_strFormato, bool p_booFtoPersonalizado,
                                           QString& p_strFicheroFormato) override;
    bool booValidar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto,
                    shell::IImportacion& p_objGestorImportacion, QString& p_strClave, QString& p_strClavePadre,
                    bool& p_booRechazar, bool& p_booExiste, dialogs::ColeccionErrores& p_colModificaciones) override;
    bool booImportar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto,
                     shell::DatosImportacion& p_colDatosSiguiente, QString& p_strEntidadSiguiente,
                     bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                     plat::Collection<QString>& p_colErrores) override;
    // The whole run on the data database in one transaction.
    bool booIniciarImportacion() override;
    bool booTerminarImportacion(bool p_booConfirmar) override;
    // A donor's, as it was completed for the rules; stored as it is.
    objects::InstanciaObjetoPtr objInstanciaValidada() override { return m_InstanciaValidada; }
    void InstanciaParaImportar(const objects::InstanciaObjetoPtr& p_Instancia) override {
        m_InstanciaParaImportar = p_Instancia;
    }

    // The province's description in the language; false when there is none.
    bool booObtenerDescProv(const storage::ListaDescripciones& p_colProvincias, int32_t p_lngCod,
                            const QString& p_strIdioma, QString& p_strProv) const;
    void AgregarNoImportable(const QString& p_strTexto, const QString& p_strEntidad, const QString& p_strClave,
                             const QString& p_strClavePadre, shell::IImportacion& p_objGesImp);

    // The donor of a record as it is stored ("DONANTE"), completed from what
    // the record states; not accepted when the rules of validation reject
    // the record before its checks.
    struct DonanteReconstruido {
        objects::InstanciaObjetoPtr donante;
        bool booRepresentante = false;
        bool booAceptado = false;
    };
    DonanteReconstruido Reconstruir(const objects::ValoresMAC& p_Registro, const objects::ValoresMAC* p_Declarante);

    // Rebuilt declarants by NIF (trimmed).
    const objects::DatosObjetos& colDeclarantes() const { return m_colDeclarantes; }
    int32_t lngDonantesValidados() const { return m_lngDonantesValidados; }
    int32_t lngDonantesImportados() const { return m_lngDonantesImportados; }

  private:
    bool booValidarDeclarante(shell::DatosImportacion& p_Datos, shell::IImportacion& p_Gestor,
                              const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar,
                              bool& p_booExiste, dialogs::ColeccionErrores& p_colModificaciones);
    bool booValidarDonante(shell::DatosImportacion& p_Datos, shell::IImportacion& p_Gestor,
                           const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar,
                           dialogs::ColeccionErrores& p_colModificaciones);
    bool booImportarDeclarante(shell::DatosImportacion& p_Datos, bool p_booImportable,
                               plat::Collection<QString>& p_colErrores);
    bool booImportarDonante(shell::DatosImportacion& p_Datos, const objects::InstanciaObjetoPtr& p_Validada,
                            bool p_booReemplazar,
                            plat::Collection<QString>& p_colErrores);

    bool booObtenerObjetoMAC(const objects::ValoresMAC& p_Valores, objects::InstanciaObjeto& p_Objeto,
                             const QString& p_strObjeto);
    bool booDarFormatoDeclarante(const objects::ValoresMAC& p_Valores, objects::InstanciaObjeto& p_Declarante,
                                 bool p_booPareja, const objects::InstanciaObjeto* p_Otros);
    bool booDarFormatoDonante(objects::InstanciaObjeto& p_Donante, bool& p_booRepresentante,
                              const objects::InstanciaObjeto& p_RegDonante);
    QString varObtenerValor(const objects::ValoresMAC& p_Valores, const QString& p_strObjeto,
                            const QString& p_strPropiedad) const;

    // The fields of a record that fill an object, in the dictionary's order;
    // read once per object and run.
    struct CampoRegistro {
        QString propiedad;
        QString clave;  // "K_" + field counter
        enum Tipo { Texto, Entero, ImporteFichero, Importe, Otro } tipo;
        // Where the last record held the field: the records of a format
        // share their keys.
        mutable int posicion = 0;
        // The property in the object's plan.
        int indice = -1;
        // The last text read for it and the value it gave: the lines of a
        // run share the texts they repeat, and a shared text gives that value again.
        mutable QString origen{};
        mutable plat::Value valor{};
    };
    const std::vector<CampoRegistro>& camposDe(const QString& p_strObjeto);
    // Each object's properties resolved once for the run.
    objects::PlanObjeto& plan(const QString& p_strObjeto);
    std::map<QString, std::unique_ptr<objects::PlanObjeto>> m_colPlanes;
    std::map<QString, std::vector<CampoRegistro>> m_colCampos;
    // What booDarFormatoDonante reads and writes, by index in the run's plans.
    struct FormatoDonante {
        objects::PlanObjeto* donante;
        objects::PlanObjeto* registro;
        int codPro, provincia, nif, codRep, nombre, nombreRep, porDed;  // the donor's
        int nifDon, nifRep, nombreRegistro;                              // the record's
    };
    const FormatoDonante& formatoDonante();
    std::optional<FormatoDonante> m_FormatoDonante;
    // The province descriptions of the donor list in the run's language, by
    // code, as booObtenerDescProv answers them; read again when the list
    // or the language is another.
    const QString& strProvinciaDonante(int32_t p_lngCodigo);
    std::map<int32_t, QString> m_colProvincias;
    const storage::ListaDescripciones* m_ListaProvincias = nullptr;
    QString m_strIdiomaProvincias;
    // An error list that a check left as new, for the next check.
    std::shared_ptr<catalogues::clsListaErrores> m_ListaLibre;
    // The key of the declarant's NIF in its record, found once per run.
    QString strNifDeclarante(const objects::ValoresMAC& p_Valores);
    QString m_strClaveNif;
    // The group texts of the error tree ("GRP" by number and language), as
    // read once in a run; one that could not be read is asked for again.
    QString strGrupo(int32_t p_lngNumero);
    std::map<std::pair<int32_t, QString>, QString> m_colGrupos;
    // The donor rules' reads by position, made for the rules object of the
    // run's first donor.
    const declvalidation::PlanDonante& planReglas(const declvalidation::clsGesVal182& p_Reglas);
    std::optional<declvalidation::PlanDonante> m_PlanReglas;
    const declvalidation::clsGesVal182* m_ReglasDelPlan = nullptr;

    objects::DatosObjetos m_colDeclarantes;
    int32_t m_lngDonantesValidados = 0;
    int32_t m_lngDonantesImportados = 0;
    QString m_strNifDeclaranteActual;
    bool m_booDonantesBorrados = false;
    // The current declarant as stored, read once per declarant record.
    objects::InstanciaObjetoPtr m_DeclaranteAlmacenado;
    bool m_booEnImportacion = false;
    // The run's new donors, and the page cache it had before the run.
    std::unique_ptr<clsDonante::AltaEnLote> m_Alta;
    objects::InstanciaObjetoPtr m_InstanciaValidada, m_InstanciaParaImportar;
    QString m_strCacheAnterior;
};

}  // namespace donors
