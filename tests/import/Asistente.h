#pragma once
// What the import tests share: an importer whose answers a test scripts and
// whose calls it reads back; an import manager loaded from a copy of the
// staged reference database with the import format of the program; the
// wizard opened on it (without waiting for it); data lines built with the
// record format engine; and the rejects log read back.
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "import/F_IMPORTAR.h"
#include "import/clsGesImportacion.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "support/ProgramaImpresion.h"
#include "support/TestSupport.h"

namespace import_test {

// One call of the importer, as text: "validar DONANTE K_2 K_1", ...
class ImportadorPrueba : public shell::IImportador {
  public:
    QStringList llamadas;
    // The validation of one record; by default correct and not existing.
    std::function<bool(shell::DatosImportacion&, const QString&, shell::IImportacion&, QString&, QString&, bool&,
                       bool&, dialogs::ColeccionErrores&)>
        validar;
    std::function<bool(shell::DatosImportacion&, const QString&, shell::DatosImportacion&, QString&, bool&, bool&,
                       plat::Collection<QString>&)>
        importar;
    // What the import run's unit answers.
    bool iniciar = true;
    bool terminar = true;
    QStringList unidad;  // "iniciar", "terminar si", "terminar no"
    // Called as the run's unit ends, before it answers.
    std::function<void()> alTerminar;
    // The instance each validation leaves to be kept (none by default), and
    // what the run hands back before each import, in order.
    std::function<objects::InstanciaObjetoPtr()> instanciaValidada;
    QList<objects::InstanciaObjetoPtr> devueltas;
    objects::InstanciaObjetoPtr objInstanciaValidada() override {
        return instanciaValidada ? instanciaValidada() : nullptr;
    }
    void InstanciaParaImportar(const objects::InstanciaObjetoPtr& p_Instancia) override { devueltas << p_Instancia; }

    void CargarFormato(QString& p_strFicheroFormato) override;
    bool booIdentificarRegistrosEspeciales(QString&, QString&, bool, QString&) override { return true; }
    bool booValidar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto, shell::IImportacion& p_Gestor,
                    QString& p_strClave, QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                    dialogs::ColeccionErrores& p_colModificaciones) override;
    bool booImportar(shell::DatosImportacion& p_Datos, const QString& p_strObjeto,
                     shell::DatosImportacion& p_colDatosSiguiente, QString& p_strEntidadSiguiente,
                     bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                     plat::Collection<QString>& p_colErrores) override;
    bool booIniciarImportacion() override;
    bool booTerminarImportacion(bool p_booConfirmar) override;
};

// "ENTIDAD:K_n=v,..." of every level of a record's data, for comparisons.
QString describir(const shell::DatosImportacion& p_Datos, const QStringList& p_colClaves);

class Asistente {
  public:
    // A manager in the language, loaded from a copy of the staged reference
    // database, with the program's import format registered; the INI and
    // the log go into a folder of the test.
    explicit Asistente(const QString& p_strIdioma = QStringLiteral("C"), bool p_booCargar = true);
    ~Asistente();

    tessal_test::StagedCopy copia;
    tessal_test::TempFolder carpeta;
    std::shared_ptr<ImportadorPrueba> importador = std::make_shared<ImportadorPrueba>();
    std::unique_ptr<import::clsGesImportacion> gestor;
    std::unique_ptr<import::F_IMPORTAR> ventana;
    recordformat::clsProcesadorFicheros formatos;

    // Opens the wizard on the manager (loaded and shown, not waited for).
    import::F_IMPORTAR& abrir();
    // Writes a data file of lines (Windows-1252, CR LF after each).
    QString datos(const QStringList& p_colLineas, const QString& p_strNombre = QStringLiteral("DATOS.TXT"),
                  bool p_booUltimoSalto = true) const;
    // Step 0 with the file, then Next: the validation run.
    void validar(const QString& p_strFichero);
    // From step 1 on to the import run; p_intOpcion -1 ticks nothing, else opt(p_intOpcion).
    void importar(int p_intOpcion = -1);

    // A declarant line "1" and a donor line "2" of the program's format.
    QString declarante(const QString& p_strNif, const QString& p_strNombre,
                       const QMap<QString, QString>& p_colOtros = {});
    QString donante(const QString& p_strNifDeclarante, const QString& p_strNif, const QString& p_strNombre,
                    const QMap<QString, QString>& p_colOtros = {});

    // The counters of an entity panel: processed, correct, erroneous, rejected.
    QList<int> contadores(int p_intIndice) const;
    // The lines of the rejects log.
    QStringList log() const;
};

}  // namespace import_test
