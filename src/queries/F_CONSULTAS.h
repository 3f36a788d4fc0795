#pragma once
// The donor query window: one declarant chosen in the combo, its donations
// narrowed by donor name, province, nature, representative, donation key,
// gift in kind, amount range and revocation, and listed with their totals;
// the list can then be sorted, printed or cleared. The window holds no
// query logic of its own: it wires its controls to the query engine and
// hands the engine its donation totals.
//
// The opener sets strIdioma, booDesarrollo and strBDEscritura, calls
// Mostrar() and waits while booActivo (or for Descargada).
#include <QString>
#include <QWidget>
#include <map>

#include "platform/Collection.h"
#include "queries/clsConsultas.h"
#include "queries/clsControlConsultasDon.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace common {
class ctlTextBox;
}

namespace queries {

class F_CONSULTAS : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool booDesarrollo MEMBER booDesarrollo)

  public:
    explicit F_CONSULTAS(QWidget* parent = nullptr);
    ~F_CONSULTAS() override;

    QString strIdioma = QStringLiteral("C");
    // Development mode keeps the carrier boxes visible.
    bool booDesarrollo = true;
    // True from the window's load to its unload.
    bool booActivo = false;
    QString strBDEscritura;

    // Loads the window (once) and shows it without making it modal; a
    // window whose set-up failed closes at once.
    void Mostrar();

    // The controls, by their names and indices.
    common::ctlTextBox* Txt(int p_intIndice) const;
    QPushButton* Cmd(int p_intIndice) const;
    QPushButton* cmdL(int p_intIndice) const;
    QRadioButton* Opt(int p_intGrupo, int p_intIndice) const { return m_opt[p_intGrupo][p_intIndice]; }
    QComboBox* Cbo() const { return m_cbo; }
    QTreeWidget* Lis() const { return m_lis; }
    QLabel* lblEstado() const { return m_lblEstado; }
    clsConsultas& Consultas() { return m_Consultas; }
    int32_t lngRegFiscal() const { return m_lngRegFiscal; }
    bool booResultadoVigente() const { return m_booResultadoVigente; }

    // The window's events.
    void Cbo_Click();
    void Cmd_Click(int p_intIndice);
    void cmdL_Click(int p_intIndice);
    void Opt_Click(int p_intGrupo, int p_intIndice);
    void Txt_Change(int p_intIndice);
    void Txt_LostFocus(int p_intIndice);
    void Lis_ColumnClick(int p_intColumna);

  signals:
    void Descargada();

  protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Form_Load();
    void CargarCombos();
    int32_t lngObtenerRegimenFiscal(const QString& p_strNif);
    void PAN_MEM(objects::DatosObjetos& p_Datos);
    void MEM_PAN(objects::DatosObjetos& p_Datos);
    void Deshabilitar();

    common::ctlTextBox* CrearCaja(QWidget* p_Padre, int p_intIndice, double l, double t, double w, double h);
    QLabel* CrearEtiqueta(QWidget* p_Padre, int p_intIndice, const QString& p_strCaption, double l, double t,
                          double w, double h);
    QGroupBox* CrearMarco(QWidget* p_Padre, int p_intIndice, const QString& p_strCaption, double l, double t,
                          double w, double h);
    void CrearOpciones(QGroupBox* p_Marco, int p_intGrupo, const QString (&p_strCaptions)[3], const double (&p_left)[3],
                       const double (&p_top)[3], double p_width);
    QPushButton* CrearBoton(const QString& p_strNombre, int p_intIndice, const QString& p_strCaption, QWidget* p_Padre,
                            double l, double t, double w, double h);

    clsConsultas m_Consultas;
    clsControlConsultasDon m_ControlConsultas;
    plat::Collection<QString> m_colNifsDeclarantes;
    bool m_booCargando = true;
    bool m_booCambiado = false;
    bool m_booResultadoVigente = false;
    int32_t m_lngRegFiscal = 0;
    bool m_booCargada = false;
    bool m_booDescargada = false;

    std::map<int, common::ctlTextBox*> m_txt;
    std::map<int, QPushButton*> m_cmd;
    std::map<int, QPushButton*> m_cmdL;
    QRadioButton* m_opt[4][3] = {};
    QComboBox* m_cbo = nullptr;
    QTreeWidget* m_lis = nullptr;
    QLabel* m_lblEstado = nullptr;
};

}  // namespace queries
