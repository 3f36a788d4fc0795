#pragma once
// How the commands of the main window reach the subsystems above the shell.
// The contract sits here, below the shell, so that a subsystem implementing
// one of its interfaces depends on the contract, not on the shell; its names
// keep the shell namespace.
//
// The shell runs every command itself (preconditions, messages, the busy
// flag, exclusive network access, the order of the calls), but it cannot
// include the folders that build the windows and libraries those commands
// open. Each such subsystem is reached through one provider below: a
// factory that the program (apps/Tessal_2004) fills in for the subsystems it
// links. The object a provider makes implements the small interface here;
// the members that callers set are plain data of the interface, the calls
// are virtual. A menu entry whose providers are not all there is disabled.
//
//   shell::proveedores().visor = [] { return std::make_unique<submission_viewer::clsVisor>(); };
//
// See shell/README.md for the table of menu entries and providers.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/clsArbolErrores.h"
#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"

class QWidget;

namespace shell {

// clsPresentador and its entry window F_PRESENTADOR.
class IPresentador {
  public:
    virtual ~IPresentador() = default;
    // A new "PRESENTADOR" instance, filled from the stored presenter when there is one.
    virtual bool booBAS_MEM(objects::InstanciaObjetoPtr& p_Objeto) = 0;
    // F_PRESENTADOR in the language with the instance in its Datos under
    // "PRESENTADOR", shown modally; its accept and cancel buttons release the
    // presenter's lock.
    virtual void MostrarVentana(const QString& p_strIdioma, const objects::InstanciaObjetoPtr& p_Presentador) = 0;
};

// F_DECLARANTE_LISTA, a child of the main window.
class IListaDeclarantes {
  public:
    virtual ~IListaDeclarantes() = default;
    objects::DatosObjetos Datos;
    QString strIdioma;
    QString strNif;
    bool booSeleccionar = false;
    // The window, not yet shown; the main window shows it as its child and owns it.
    virtual QWidget* Ventana() = 0;
};

// F_DONANTE_LISTA, a child of the main window.
class IListaDonantes {
  public:
    virtual ~IListaDonantes() = default;
    objects::DatosObjetos Datos;
    QString strIdioma;
    virtual QWidget* Ventana() = 0;
};

// F_CONSULTAS, the donation query window, shown without waiting.
class IConsultas {
  public:
    virtual ~IConsultas() = default;
    QString strIdioma;
    bool booDesarrollo = false;
    QString strBDLectura;
    QString strBDEscritura;
    // True from the window's load until it unloads.
    virtual bool booActivo() const = 0;
    virtual void Mostrar() = 0;
};

// clsVisor, the submission file viewer.
class IVisor {
  public:
    virtual ~IVisor() = default;
    QString strFicheroConfiguracion;
    QString strIdioma;
    int32_t lngTamaño = 0;
    QString strBDL;
    QString strFicFormatoEntrada;
    QString strMascaraFicDisquete;
    QString strMascaraFicInternet;
    virtual bool booInicializar() = 0;
    // Returns when the viewer window has closed.
    virtual void Mostrar() = 0;
};

// clsRequerimiento or clsRecurso of the attached documents.
class IDocumentoAnexo {
  public:
    virtual ~IDocumentoAnexo() = default;
    plat::Collection<QString> colConceptos;
    QString strOrgano;
    // AsignarNIF, AsignarNombre ... of the document: one value of the
    // taxpayer's identity (or the representative's) under its key "NIF",
    // "NOM", "VIA", "NUM", "PISO", "ESC", "PTA", "CPO", "MUN" or "PRO". A
    // document that takes no identity keeps the default, which ignores it.
    virtual void AsignarCampo(bool p_booRepresentante, const QString& p_strClave, const QString& p_strValor) {}
    // MostrarRequerimiento or MostrarRecurso: the document's window, modal.
    virtual void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) = 0;
};

// clsGestorCopiaSeguridad, backup and restore.
class ICopiaSeguridad {
  public:
    virtual ~ICopiaSeguridad() = default;
    QString strIdioma;
    QString strClave;
    QString strModelo;
    int16_t intEjercicio = 0;
    QString strRuta;
    // The folder the save and the restore dialogs start in, created when
    // missing; empty, or one that cannot be made: strRuta.
    QString strCarpetaCopias;
    QString strBDLectura;
    QString strFIni;
    plat::Collection<QString> colConsultas;
    virtual bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo) = 0;
    virtual bool booSalvar(QString& p_strFichero, bool& p_booCancelado) = 0;
    virtual bool booRestaurar(bool& p_booCancelado) = 0;
};

// One record of an import file as the import hands it to its importer: the
// values of each level (texts keyed "K_" + field counter) under the level's
// entity name, the record's own first, then its parent record's, and so on up
// to a top-level entity.
using DatosImportacion = plat::Collection<std::shared_ptr<objects::ValoresMAC>>;

class IImportacion;

// clsImportador, the main program's rules that the import calls back, in the
// order the import calls them: at the start of every validation run
// CargarFormato and booRechazarTodo = false; per line booRechazarTodo is read
// and booIdentificarRegistrosEspeciales asked; per record of an entity
// booValidar. Around the import run booIniciarImportacion, AntesDeImportar,
// booImportar per kept record and booTerminarImportacion.
class IImportador {
  public:
    virtual ~IImportador() = default;
    QString strIdioma;
    // True: every further line of the file is rejected.
    bool booRechazarTodo = false;

    virtual void CargarFormato(QString& p_strFicheroFormato) = 0;
    // May name the line's format; false or an empty name leaves it to the
    // record format engine.
    virtual bool booIdentificarRegistrosEspeciales(QString& p_strReg, QString& p_strFormato,
                                                   bool p_booFtoPersonalizado, QString& p_strFicheroFormato) = 0;
    // One record of an entity: true when it is correct. The findings go into
    // the manager's error tree under p_strClave; p_colModificaciones holds
    // the engine's corrections of the line as error rows.
    virtual bool booValidar(DatosImportacion& p_Datos, const QString& p_strObjeto,
                            IImportacion& p_objGestorImportacion, QString& p_strClave, QString& p_strClavePadre,
                            bool& p_booRechazar, bool& p_booExiste,
                            dialogs::ColeccionErrores& p_colModificaciones) = 0;
    // Before the import run, with the wizard window; optional.
    virtual void AntesDeImportar(QWidget* p_Ventana) {}
    // Stores one kept record; its notes to the user go to p_colErrores.
    virtual bool booImportar(DatosImportacion& p_Datos, const QString& p_strObjeto,
                             DatosImportacion& p_colDatosSiguiente, QString& p_strEntidadSiguiente,
                             bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                             plat::Collection<QString>& p_colErrores) = 0;
    // The import run is one unit: begun before the first record, and kept
    // (p_booConfirmar) or undone after the last or after a failure. False
    // from either: nothing of the run was kept.
    virtual bool booIniciarImportacion() { return true; }
    // The instance the last booValidar built for its record, kept with the
    // record and handed back before that record's booImportar, which stores
    // it instead of building it again; null for none (it is rebuilt then).
    virtual objects::InstanciaObjetoPtr objInstanciaValidada() { return nullptr; }
    virtual void InstanciaParaImportar(const objects::InstanciaObjetoPtr&) {}
    virtual bool booTerminarImportacion(bool p_booConfirmar) { return p_booConfirmar; }
};

// clsGesImportacion, the import wizard.
class IImportacion {
  public:
    virtual ~IImportacion() = default;
    std::shared_ptr<IImportador> objAppImportacion;
    // Emptied at the start of every validation run; the importer adds its
    // findings to it and the wizard shows it.
    std::shared_ptr<dialogs::clsArbolErrores> objArbolErrores = std::make_shared<dialogs::clsArbolErrores>();
    QString StrFicheroINI;
    QString strIdioma;
    QString strModelo;
    virtual bool booInicializar(const QString& p_strBDL) = 0;
    virtual bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre) = 0;
    virtual bool booAgregarFormato(const QString& p_strNombre, const QString& p_strFichero,
                                   const QString& p_strDescripcion, bool p_booEditable,
                                   const QString& p_strAvisoFormato) = 0;
    // Returns when the wizard has closed.
    virtual void MostrarVentana() = 0;
    // The end of the manager's use, with what the user sees of it (a progress
    // window); its destructor then has nothing left to do.
    virtual void Liberar() {}
};

// ClsPresentacion, the submission object.
class IPresentacion {
  public:
    virtual ~IPresentacion() = default;
    QString strIdioma;
};

// clsVedIdesentacion, the submission manager and its selection window.
class ISeleccionPresentacion {
  public:
    virtual ~ISeleccionPresentacion() = default;
    QString strIdioma;
    QString strModelo;
    QString strBD;
    QString strCaption;
    QString strConsulta;
    QString strFicConfiguracion;
    bool booExclusivo = false;
    std::shared_ptr<IPresentacion> objPresentacion;
    virtual bool booCargarConfiguracion(const QString& p_strBDL) = 0;
    // Returns when the selection window has closed.
    virtual bool booMostrarPantallaSeleccion() = 0;
    virtual void Cerrar() = 0;
};

struct Proveedores {
    std::function<std::unique_ptr<IPresentador>()> presentador;
    // clsDeclarante.booNUEVO: empties the collection and adds a new
    // "DECLARANTE" instance with the dictionary's defaults.
    std::function<bool(objects::DatosObjetos& p_Datos)> declaranteNUEVO;
    std::function<std::unique_ptr<IListaDeclarantes>()> listaDeclarantes;
    std::function<std::unique_ptr<IListaDonantes>()> listaDonantes;
    std::function<std::unique_ptr<IConsultas>()> consultas;
    std::function<std::unique_ptr<IVisor>()> visor;
    std::function<std::unique_ptr<IDocumentoAnexo>()> requerimiento;
    std::function<std::unique_ptr<IDocumentoAnexo>()> recurso;
    std::function<std::unique_ptr<ICopiaSeguridad>()> copiaSeguridad;
    std::function<std::shared_ptr<IImportador>()> importador;
    std::function<std::unique_ptr<IImportacion>()> importacion;
    std::function<std::shared_ptr<IPresentacion>()> presentacion;
    std::function<std::unique_ptr<ISeleccionPresentacion>()> seleccion;
};

// The program's providers; empty until the program fills them in.
Proveedores& proveedores();

}  // namespace shell
