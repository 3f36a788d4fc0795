#pragma once
// The print options dialog of the attached documents: place and date of
// signature, copies and printer, in Castilian or Basque. Place, copies and
// printer are remembered in "OZK.INI" of the Windows folder, section
// "OPCIONES IMPRESION", which the submission manager's own dialog shares.
#include <QDialog>
#include <QString>
#include <array>

#include "platform/Collection.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace attached_documents {

class F_IMPRESORA : public QDialog {
    Q_OBJECT

  public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);

    // True only after Accept with values that passed the checks.
    bool booAceptarPulsado = false;
    // "C" Castilian, "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // Shows the row of administration copies.
    bool booAdministracion = true;
    // The wrong-date and zero-copies messages in the language, filled on loading.
    plat::Collection<QString> colMensajes;

    // One option by key: "LOC" place, "FEC" date, "IMP" printer, "INT" copies
    // for the party, "ADM" copies for the administration. Any other key is
    // refused with a box.
    QString strValorParametro(const QString& p_strParametro) const;
    void setStrValorParametro(const QString& p_strParametro, const QString& p_strValor);

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

  private:
    void Form_Load();
    void LeerOpciones();
    void GuardarOpciones();
    void CargarControles();
    void RecogerControles();
    bool booDatoObligatorio(const QString& p_strClave, QLineEdit* p_txt);
    bool booValidarOpciones();
    QString strMensajeDialogo(int p_intNumero) const;
    QString strTexto(const char* p_strCastellano, const char* p_strEuskera) const;
    void Cmd_Click(int p_intIndice);
    void FechaCambiada(const QString& p_strTexto);

    plat::Collection<QString> m_colValores;
    bool m_booCargado = false;
    int m_intLongitudFecha = 0;
    QGroupBox* m_Fra = nullptr;
    std::array<QLabel*, 5> m_Lbl{};
    std::array<QLineEdit*, 4> m_txt{};
    QComboBox* m_cboImpresoras = nullptr;
    std::array<QPushButton*, 2> m_Cmd{};
};

}  // namespace attached_documents
