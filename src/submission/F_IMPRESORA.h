#pragma once
// The options of one submission run: place and date of signature, copies and
// printer for printed declarations; the file to be written and the printer of
// its summary sheet for an internet filing file. Values travel as texts under
// fixed three-letter keys; place, copies and printer are remembered in
// [OPCIONES IMPRESION] of "OZK.INI" in the Windows folder.
#include <QDialog>
#include <QString>

#include "platform/Collection.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace submission {

class F_IMPRESORA : public QDialog {
    Q_OBJECT

  public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    // True: print options; false: internet-file options.
    bool booImpresion = true;
    bool booAdministracion = true;
    bool booHabilDeudaAplaza = false;
    bool booHabilCompleSustit = false;
    // True when the last showing ended with an accepted Aceptar.
    bool booAceptarPulsado = false;
    // The dialog's three messages by number, in the language of the showing.
    plat::Collection<QString> colMensajes;

    // "LOC", "FEC", "IMP", "INT", "ADM", "FIN", "APL", "DEU", "SUS", "COM"
    // (any case); another key shows a message and reads as empty or stores nothing.
    QString strValorParametro(const QString& p_strClave) const;
    void setStrValorParametro(const QString& p_strClave, const QString& p_strValor);

    // Loads the dialog from its values and shows it modally.
    void Mostrar();
    // Aceptar (0) and Cancelar (1).
    void Cmd_Click(int p_intIndice);

    QLineEdit* txt(int i) const { return m_txt[i]; }
    QLineEdit* txtFichero() const { return m_txtFichero; }
    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QPushButton* Cmd(int i) const { return m_Cmd[i]; }
    QCheckBox* Chk(int i) const { return m_Chk[i]; }
    QGroupBox* Fra(int i) const { return m_Fra[i]; }
    QLabel* Lbl(int i) const { return m_Lbl[i]; }
    QLabel* LblInternet() const { return m_LblInternet; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

  private:
    void Form_Load();
    void LeerOpcionesINI();
    void GuardarOpcionesINI();
    void MostrarValores();
    void RecogerValores();
    bool booValidarDatos();
    bool booDatoObligatorio(const QString& p_strClave, QWidget* p_Control);
    void Chk_Click(int p_intIndice);
    QString strMensajeFalta() const;

    plat::Collection<QString> m_colParametros;
    QGroupBox* m_Fra[4];
    QLabel* m_Lbl[6];
    QLabel* m_LblInternet;
    QLineEdit* m_txt[4];
    QLineEdit* m_txtFichero;
    QComboBox* m_cboImpresoras;
    QPushButton* m_Cmd[2];
    QCheckBox* m_Chk[4];
    bool m_booMarcando = false;
};

}  // namespace submission
