#pragma once
// The change of the payment form: direct debit with the account's bank,
// branch, check digits and number (checked before anything is stored), or a
// payment letter; the caller's bank-data object stores what was chosen.
#include <QDialog>

#include "submission/F_AVISOFORMAPAGO.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace submission {

class F_CAMBIARFP : public QDialog, public DatosFormaPago {
    Q_OBJECT

  public:
    explicit F_CAMBIARFP(QWidget* parent = nullptr);

    // True when the dialog closed through a successful Accept.
    bool booAceptar = false;
    // True shows the payment data read-only.
    bool BooDeshabilitado = false;

    QString strIdioma() const;
    void Mostrar();
    // Accept (0), Cancel (1).
    void cmd_Click(int p_intIndice);
    // Option 0 direct debit, 1 payment letter.
    void opt_Click(int p_intIndice);

    QLineEdit* txt(int i) const { return m_txt[i]; }
    QRadioButton* opt(int i) const { return m_opt[i]; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QGroupBox* fra() const { return m_fra; }

  protected:
    void reject() override {}  // only its buttons close it
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Form_Load();
    void MEM_PAN();
    bool PAN_MEM();
    bool booValidarDatosBancarios();

    QGroupBox* m_fra;
    QRadioButton* m_opt[2];
    QLabel* m_lbl[4];
    QLineEdit* m_txt[4];
    QPushButton* m_cmd[2];
};

}  // namespace submission
