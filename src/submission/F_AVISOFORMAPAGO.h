#pragma once
// The notice of how a declaration about to be filed will be paid (direct
// debit or payment letter), from which the payment form can be changed. It
// serves a caller of the manager's payment option; none of the main
// program's commands switches that option on.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace submission {

class clsVedIdesentacion;

// The payment data both dialogs hold.
struct DatosFormaPago {
    bool booDomiciliacion = false;
    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    // The manager, whose language the dialog shows; not owned.
    clsVedIdesentacion* objVedIdesentacion = nullptr;
};

class F_AVISOFORMAPAGO : public QDialog, public DatosFormaPago {
    Q_OBJECT

  public:
    explicit F_AVISOFORMAPAGO(QWidget* parent = nullptr);

    bool booAceptar = false;
    bool booModificado = false;
    bool booNoCambiarFP = false;

    // The manager's language, "C" when it cannot be read.
    QString strIdioma() const;
    // Loads the notice from its variables and shows it modally.
    void Mostrar();
    // Accept (0), Change (1), Cancel (2).
    void cmd_Click(int p_intIndice);

    QLabel* lblFormaPago() const { return m_lblFormaPago; }
    QLabel* lblCuenta() const { return m_lblCuenta; }
    QLabel* lblNota() const { return m_lblNota; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }

  protected:
    void reject() override {}  // only its buttons close it

  private:
    void Form_Load();
    void MEM_PAN();

    QLabel* m_lblLinea;
    QLabel* m_lblImagen;
    QLabel* m_lblFormaPago;
    QLabel* m_lblCuenta;
    QLabel* m_lblNota;
    QPushButton* m_cmd[3];
};

}  // namespace submission
