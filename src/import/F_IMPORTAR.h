#pragma once
// The import wizard: step 0 chooses the data file, its import format and its
// character set; step 1 reads and checks the file line by line and shows the
// result per entity (the validation run); step 2 asks whether the donors of
// declarants already in the program are added to or replace the stored ones;
// step 3 stores the records (the import run). Every text of the window comes
// from the manager's message table by the code in each control's tag.
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "dialogs/clsArbolErrores.h"
#include "import/AlmacenRegistros.h"
#include "import/PlanValidacion.h"
#include "import/clsEntidad.h"
#include "recordformat/Valores.h"
#include "screens/Proveedores.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dialogs {
class F_AVANCE;
}
namespace screens {
class clsFlexGrid;
}

namespace import {

class clsGesImportacion;

class F_IMPORTAR : public QWidget {
    Q_OBJECT

  public:
    // The file dialog: (window, initial folder, filter "text|mask|text|mask")
    // -> the chosen path, empty when cancelled. Tests set their own.
    using ElegirFichero = std::function<QString(QWidget*, const QString&, const QString&)>;
    static void setElegirFichero(ElegirFichero p_Elegir);
    // The rejected-lines viewer, shown modally; tests set their own.
    using MostrarFichero = std::function<void(const QString& p_strFichero)>;
    static void setMostrarFichero(MostrarFichero p_Mostrar);

    F_IMPORTAR();
    ~F_IMPORTAR() override;

    bool booActivo = true;
    QString strIdioma = QStringLiteral("C");
    clsGesImportacion* objGesImportacion = nullptr;

    // Loads the window (texts, lists, INI values) and shows it, not modal.
    void Mostrar();
    // Yes/No question titled with the window caption: 6 Yes, 7 No, 0 on failure.
    int32_t MensajeSiNo(const QString& p_strMensaje);
    int32_t lngMsgBox(const QString& p_strCaption, int32_t p_lngParametros, const QString& p_strTitulo);
    // Whether a field description (13 items) is shown as a grid column.
    bool booCampoMostrable(const recordformat::Valores& p_colCampo) const;

    // ---- Event handlers ----
    void cmd_Click(int p_intIndice);
    void cmdBuscar_Click();
    void cboJuego_Click();
    void lblFrase_Click(int p_intIndice);

    // ---- Window procedures of the runs ----
    QString strTextoMensaje(const QString& p_strCodigo) const;
    void CargarControl(const QString& p_strNombre, int p_intIndice, int32_t p_lngTop, const QString& p_strCaption);
    void PonerContadoresACero();
    void MostrarPaso();
    void CargarDatosImportar();
    void ConfigurarGrid(screens::clsFlexGrid* p_Grid, const clsEntidad& p_Entidad);
    void AgregarFilaGrid(const QString& p_strLinea, const QString& p_strFormato, screens::clsFlexGrid* p_Grid,
                         const QString& p_strFormatoCampos);
    void AlmacenarDato(const std::shared_ptr<objects::ValoresMAC>& p_Valores, const clsEntidad& p_Entidad,
                       const QString& p_strClave, const QString& p_strClavePadre, bool p_booConHallazgos,
                       objects::InstanciaObjetoPtr p_Instancia = nullptr);
    // The validation run and the import run.
    void ProcesarFichero();
    void RealizarImportacion();

    // ---- State shared by the steps and runs ----
    int32_t lngPaso = 0;
    bool booProcesando = false;
    bool booCargandoListas = false;
    bool booExistenRegistros = false;
    bool booHayCorrectos = false;
    bool booPrimeraActivacion = false;
    QString strFicheroLog;
    std::unique_ptr<AlmacenRegistros> colDatos;
    int32_t lngAltoGrid = 0;
    int32_t lngAltoRectangulo = 0;
    // The import run went through and its records were kept.
    bool booImportacionCorrecta = false;
    // The validation run reads each format by position where it can; off,
    // every line takes the by-name road (what the plan is checked against).
    bool booPorPosicion = true;
    // The last validation run's plan, null when it read by name.
    const PlanValidacion* planValidacion() const { return m_Plan.get(); }

    // ---- Controls ----
    QFrame* fraFondoFijo;
    QLabel* lblMensajePasoTitulo;
    QLabel* lblMensajePasoExplicacion;
    QLabel* imgPaso;
    QFrame* fraCentral;
    QFrame* Fra[4];
    // 0 file, 1 format, 2 character set; 3 to 7 the headings of step 1; 9 step 3.
    std::map<int, QLabel*> lbl;
    QLineEdit* txt;
    QPushButton* cmdBuscar;
    QComboBox* cboFormato;
    QComboBox* cboJuego;
    QLabel* lblFichero;
    QLabel* lblTama;
    QLabel* lblProgreso;
    std::map<int, QLabel*> lblEntidad, lblProcesados, lblCorrectos, lblErroneos, lblRechazados;
    std::map<int, QFrame*> shaRectangulo;
    std::map<int, screens::clsFlexGrid*> GrdEntidad;
    QLabel* lblFrase[4];
    QRadioButton* opt[2];
    QLabel* lblNotaPaso2;
    QListWidget* lstErrores;
    QFrame* fraBotones;
    QPushButton* cmd[5];

    // The number a counter label shows.
    int32_t lngContador(QLabel* p_Contador) const;

  signals:
    // booActivo has turned false.
    void Cerrada();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The window's parts, made once by the constructor, in their order.
    void CrearCabecera();
    void CrearPanelCentral();
    void CrearPasoFichero();
    void CrearPasoContadores();
    void CrearPasoReemplazo();
    void CrearPasoEstado();
    void CrearBotones();
    void Form_Load();
    bool booValidarPaso();
    void MostrarRechazados();
    bool booPedirCierre();

    // Counters are kept as numbers and put on their labels whenever the
    // window is let repaint, so that a run of many lines does not rebuild
    // a caption per line.
    void sumar(QLabel* p_Contador);
    void ponerContador(QLabel* p_Contador, int32_t p_lngValor);
    void refrescarContadores();
    // Lets pending window events be processed; during a run at most every
    // few hundredths of a second, with the progress shown first.
    void procesarEventos(bool p_booSiempre = false);

    // The validation run's pieces: its preparation, the check of one line
    // (false: the line is no record of the format), and one record handed to
    // the importer and counted.
    struct EstadoValidacion;
    bool booPrepararValidacion(EstadoValidacion& e);
    bool booVerificarLinea(EstadoValidacion& e, QString& p_strLinea, QString& p_strFormato,
                           plat::Collection<QString>& p_colMensajes);
    void TratarRegistro(EstadoValidacion& e, const clsEntidad& p_Entidad, int p_intIndice, const QString& p_strLinea,
                        const QString& p_strFormato, plat::Collection<QString>& p_colMensajes);
    void EscribirRechazado(int32_t p_lngNumero, const QString& p_strLinea, plat::Collection<QString>& p_colMensajes);
    // The preview row of a record by the run's plan of its format.
    void AgregarFilaGrid(PlanValidacion& p_Plan, PlanValidacion::Formato& p_Formato, const QString& p_strLinea,
                         screens::clsFlexGrid* p_Grid);
    bool booObtenerDatosValidacion(shell::DatosImportacion& p_Datos, const clsEntidad& p_Entidad,
                                   const std::shared_ptr<objects::ValoresMAC>& p_Valores,
                                   const plat::Collection<QString>& p_colUltimasClaves);
    // What the importer filed under the record's key, as lines of the log.
    void AgregarHallazgos(const QString& p_strClave, plat::Collection<QString>& p_colMensajes) const;
    bool booObtenerDatosImportacion(shell::DatosImportacion& p_Datos, const clsDatoImp& p_Dato);
    void LlamarAntesDeImportar();
    void AgregarMensajeLista(const QString& p_strMensaje);

    clsFtoImportacion* formatoElegido() const;
    std::shared_ptr<shell::IImportador> importador() const;

    QHash<QLabel*, int32_t> m_colContadores;
    QHash<QLabel*, bool> m_colPendientes;
    QElapsedTimer m_Reloj;
    bool m_booEnEjecucion = false;
    std::function<void()> m_Avance;  // the progress the run shows before events are processed
    std::unique_ptr<PlanValidacion> m_Plan;
    bool m_booCargada = false;
};

}  // namespace import
