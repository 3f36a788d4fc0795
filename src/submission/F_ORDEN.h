#pragma once
// The sort-order dialog of the declaration list: the orderable fields on the
// left, the manager's sort order on the right, and buttons that move fields
// across. It changes the manager's order at once; there is no cancel.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace submission {

class clsVedIdesentacion;

class F_ORDEN : public QDialog {
    Q_OBJECT

  public:
    explicit F_ORDEN(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown; not owned.
    clsVedIdesentacion* objVedIdesentacion = nullptr;
    // True after any change of the order.
    bool booDatosModificados = false;

    // ">" (0), ">>" (1), "<" (2), "<<" (3).
    void cmd_Click(int p_intIndice);

    QListWidget* lst(int i) const { return m_lst[i]; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QPushButton* cmdSalir() const { return m_cmdSalir; }
    QLabel* lbl(int i) const { return m_lbl[i]; }

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

  private:
    void Form_Load();
    void CargarListaDisponibles();
    void CargarListaOrden();
    bool booEstaEnOrden(const QString& p_strNombre) const;
    void Colocar();

    bool m_booCargado = false;
    QLabel* m_lbl[2];
    QListWidget* m_lst[2];
    QPushButton* m_cmd[4];
    QPushButton* m_cmdSalir;
};

}  // namespace submission
