#pragma once
// What the three attached documents share: the answer to a requirement
// (clsRequerimiento), the rectification letter (clsRectificacion) and the
// appeal for reversal (clsRecurso). Each is one memory object of the
// library's dictionary, stored section by section through named SQL
// connections into one row of its own table and the persons table.
//
// The main program makes one object per command, hands it the tax concepts,
// the issuing body and, when it knows them, the taxpayer and the
// representative through the setters, and calls its entry once. The entry
// starts the library's managers, numbers the document, shows its main window
// modally and releases the managers. The windows use the internal
// operations below.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "attached_documents/PRINCIPAL.h"
#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"

class QWidget;

namespace attached_documents {

enum class TipoDocumento { Requerimiento, Rectificacion, Recurso };

// The names in which the documents differ.
struct NombresDocumento {
    TipoDocumento tipo;
    QString strObjeto;            // memory object: "CONTESTACION"
    QString strPrefijo;           // of its properties: "CONT_"
    QString strRolTitular;        // taxpayer's or appellant's role: "CON_", "REC_"
    QString strTabla;             // table of its rows: "REQUERIMIENTO"
    QString strPantallaPersonas;  // "F_REQ_PERSONAS"
    QStringList conexionesCarga;  // in load order, the two person connections last
    QString strConexionDocumento; // its own row with the persons' NIFs
    QString strTituloCas;         // of its checks
    QString strTituloEus;
    QString strNombre;            // in the failure titles: "Requerimiento"
    QString strTituloEntrada;     // "Mostrar Requerimiento"
    QString strTituloNuevo;       // "Nuevo Requerimiento"
    QString strTituloMEM_BAS;     // "MEM->BAS"
};

class clsDocumentoAnexo;

// The main window of a document as its entry drives it: created, given the
// language, the model, the document and the persons it knows, shown
// modally. The window of each kind registers its maker.
class IVentanaDocumento {
  public:
    virtual ~IVentanaDocumento() = default;
    virtual void setStrIdioma(const QString& p_strIdioma) = 0;
    virtual void setStrModelo(const QString& p_strModelo) = 0;
    virtual void PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objDocumento) = 0;
    // PasarContribuyente, or PasarRecurrente for an appeal.
    virtual void PasarTitular(const DatosPersonaDocumentoPtr& p_colDatos) = 0;
    virtual void PasarRepresentante(const DatosPersonaDocumentoPtr& p_colDatos) = 0;
    virtual void MostrarModal() = 0;
};
using FabricaVentanaDocumento = std::function<std::unique_ptr<IVentanaDocumento>()>;
// Sets the maker of the kind's main window; answers true.
bool registrarVentanaDocumento(TipoDocumento p_tipo, FabricaVentanaDocumento p_fabrica);
// The same, answering the maker it replaces (for a test that puts it back).
FabricaVentanaDocumento cambiarVentanaDocumento(TipoDocumento p_tipo, FabricaVentanaDocumento p_fabrica);

// A new document object of the kind.
std::shared_ptr<clsDocumentoAnexo> crearDocumento(TipoDocumento p_tipo);

class clsDocumentoAnexo {
  public:
    virtual ~clsDocumentoAnexo() = default;
    clsDocumentoAnexo(const clsDocumentoAnexo&) = delete;
    clsDocumentoAnexo& operator=(const clsDocumentoAnexo&) = delete;

    const NombresDocumento& nombres() const { return *m_nombres; }

    // True while the persons still come from the setters; false after a
    // person was stored or a stored document was chosen.
    bool booPrimeraVez = true;
    // The document being edited: the next free number at entry, or a stored one.
    int32_t lngSecuencia = 0;
    // Tax concepts the header or appealed-act window offers.
    plat::Collection<QString> colConceptos;
    QString strOrgano;
    bool booVariosModelos = false;

    // ---- The persons the caller knows (p_booRepre: the representative) ----
    void AsignarNIF(const QString& p_strValor, bool p_booRepre = false);
    void AsignarNombre(const QString& p_strValor, bool p_booRepre = false);
    void AsignarDomicilio(const QString& p_strValor, bool p_booRepre = false);
    void AsignarNumero(const QString& p_strValor, bool p_booRepre = false);
    void AsignarPiso(const QString& p_strValor, bool p_booRepre = false);
    void AsignarEscalera(const QString& p_strValor, bool p_booRepre = false);
    void AsignarPuerta(const QString& p_strValor, bool p_booRepre = false);
    void AsignarCPO(const QString& p_strValor, bool p_booRepre = false);
    void AsignarMunicipio(const QString& p_strValor, bool p_booRepre = false);
    void AsignarProvincia(const QString& p_strValor, bool p_booRepre = false);
    void AsignarTelefono(const QString& p_strValor, bool p_booRepre = false);
    void AsignarEmail(const QString& p_strValor, bool p_booRepre = false);

    // ---- Internal operations of the library's windows ----
    // Empties the instance and fills it with the object's properties and defaults.
    bool booNuevo(objects::InstanciaObjeto& p_objInstancia);
    // Stores the document's memory object through one connection: an INSERT
    // when p_booNuevo, else an UPDATE, of the document's number. A duplicate
    // key of a person row counts as stored; of the document row it is refused.
    bool booMEM_BAS(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma, const QString& p_strConexion,
                    bool p_booNuevo, bool p_booPersona);
    // The checks of one screen (blank: the whole document); the first finding
    // is shown and, with a window, the focus goes to its field.
    bool booValidar(objects::InstanciaObjeto& p_colDatos, const QString& p_strIdioma, QWidget* p_frmVentana,
                    const QString& p_strPantalla);
    // Loads stored document number lngSecuencia into a fresh memory object
    // added to the collection.
    bool booBAS_MEM(objects::DatosObjetos& p_colObjetos);
    void RecuperarDatosIdentificativos(objects::DatosObjetos& p_colObjetos, QString& p_strNIF, QString& p_strNombre);
    // The values that only the printout needs.
    virtual void Tratar(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma);
    // The taxpayer (or appellant), the representative when it has a NIF, and
    // the document's own row, stored together or not at all: a person is
    // inserted when the persons table lacks its NIF and updated otherwise;
    // the row is inserted when p_booAlta. booPrimeraVez becomes false only
    // when everything was stored.
    bool booGuardarPersonas(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma, bool p_booAlta);

    // Person collections given through the setters, completed by the entry.
    const DatosPersonaDocumentoPtr& colContribuyente() const { return m_colContribuyente; }
    const DatosPersonaDocumentoPtr& colRepresentante() const { return m_colRepresentante; }
    bool booContribuyenteAsignado() const { return m_booContribuyenteAsignado; }
    bool booRepresentanteAsignado() const { return m_booRepresentanteAsignado; }

    // The property name of a person's datum: prefix, role and key.
    QString strPropiedadPersona(bool p_booRepresentante, const QString& p_strClave) const;

  protected:
    explicit clsDocumentoAnexo(const NombresDocumento& p_nombres);
    // The entry: start-up, numbering, the main window, release.
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
    objects::InstanciaObjeto& instancia(objects::DatosObjetos& p_colObjetos) const;

  private:
    void AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor);
    void CalcularSecuencia();

    const NombresDocumento* m_nombres;
    DatosPersonaDocumentoPtr m_colContribuyente = std::make_shared<DatosPersonaDocumento>();
    DatosPersonaDocumentoPtr m_colRepresentante = std::make_shared<DatosPersonaDocumento>();
    bool m_booContribuyenteAsignado = false;
    bool m_booRepresentanteAsignado = false;
};

}  // namespace attached_documents
