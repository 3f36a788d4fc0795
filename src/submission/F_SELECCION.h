#pragma once
// The selection window: the manager's declaration list with its filters and
// sort order, from which the user picks the declarations to print or to turn
// into an internet filing file. It holds no data of its own: filters, order,
// rows and texts are the manager's.
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "dialogs/clsListView.h"
#include "dialogs/clsManejadorControles.h"
#include "platform/Collection.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace submission {

class clsVedIdesentacion;

class F_SELECCION : public QWidget {
    Q_OBJECT

  public:
    explicit F_SELECCION(QWidget* parent = nullptr);
    ~F_SELECCION() override;

    // The manager; set before the window is shown, not owned.
    clsVedIdesentacion* objVedIdesentacion = nullptr;
    // True from the window's creation until it unloads.
    bool booActivo = true;

    // Loads the window the first time and shows it (again), modeless, in front.
    void Mostrar();
    // Unloads the window as its close box does; refused (false) while an
    // action runs.
    bool Descargar();
    // The manager is closing: unloads even while busy and forgets the manager.
    void Terminar();
    // Prints every row of the list as fixed-pitch lines on the current printer.
    void ImprimirLista();

    // The buttons' handlers, by index of the cmd array (0 order, 1 print,
    // 2 internet, 3 payment form, 4 exit).
    void cmd_Click(int p_intIndice);
    void cmdSelAll_Click();

    bool booOcupado() const { return m_booOcupado; }
    // The heading line and one line of the printed list (without the margin).
    QString strLineaTitulos() const;
    QString strLineaDeclaracion(const plat::Collection<QString>& p_Fila) const;

    QTreeWidget* lstPresentacion() const { return m_lstPresentacion; }
    QComboBox* cboSeleccion(int i) const {
        return i >= 0 && i < static_cast<int>(m_cbo.size()) ? m_cbo[i] : nullptr;
    }
    QLabel* lblCombo(int i) const {
        return i >= 0 && i < static_cast<int>(m_lblCombo.size()) ? m_lblCombo[i] : nullptr;
    }
    int intNumeroFiltros() const { return static_cast<int>(m_cbo.size()); }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QLabel* lbl(int i) const { return m_lbl[i]; }
    QPushButton* cmdSelAll() const { return m_cmdSelAll; }
    QPushButton* cmdImprimirLista() const { return m_cmdImprimirLista; }
    dialogs::clsListView& vista() { return m_objListView; }

  signals:
    // The window has unloaded (booActivo is now false).
    void descargada();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Form_Load();
    void InicializarPantalla();
    void CargarLista();
    void RecargarCombos();
    void cboSeleccion_Click(int p_intIndice);
    void AccionPresentacion(int p_intIndice);
    void AccionFormaPago();
    QString strMensaje(const QString& p_strCodigo) const;

    bool m_booCargada = false;
    bool m_booCargando = false;
    bool m_booOcupado = false;
    plat::Collection<int32_t> m_colSeleccionados;
    dialogs::clsListView m_objListView;
    dialogs::clsManejadorControles m_objManejador;

    QGroupBox* m_fra;
    std::vector<QLabel*> m_lblCombo;
    std::vector<QComboBox*> m_cbo;
    QPushButton* m_cmdSelAll;
    QPushButton* m_cmdImprimirLista;
    QTreeWidget* m_lstPresentacion;
    QPushButton* m_cmd[5];
    QLabel* m_lbl[5];
};

}  // namespace submission
