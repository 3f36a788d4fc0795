#pragma once
// The dialog in which the user types the new identification number of a
// stored declarant or donor. The caller sets the inputs, adds the numbers
// the record may not take and shows it through clsModNifPrivada; afterwards
// booModificado says whether the number changed and strNif holds it.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

#include "declarants/clsModNifPublica.h"
#include "platform/Value.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace declarants {

class clsModNifPrivada;

class F_NIF : public QDialog {
    Q_OBJECT

  public:
    explicit F_NIF(QWidget* parent = nullptr);
    ~F_NIF() override;

    // In: the record's number; out: the new number, empty unless it changed.
    QString strNif;
    QString strIdioma = QStringLiteral("C");
    // The table whose number changes, also the object of the program's rules.
    QString strTabla;
    QString strCampo;
    // A column that restricts the change to one row, and its value (a text
    // or a number).
    QString strcampoOpcional;
    plat::Value varValorOpcional;
    QString strMensajeDup;
    QString strMensajeProhibido;
    bool booModificado = false;
    bool booNifNuevoExistente = false;
    QString strBaseDatos;
    QString strMSG_NoSeModificoNif;
    QString strMSG_NifIncorrecto;
    bool booAdmitirNifIncorrecto = false;
    clsModNifPrivada* objModNifPrivada = nullptr;
    std::unique_ptr<clsModNifPublica> objModNifPublica;

    bool booAgregarNif(const QString& p_strNif);

    QLineEdit* txt;
    QPushButton* Cmd[2];

    void Cmd_Click(int p_intIndice);
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

  private:
    void Form_Load();
    bool booValidarNifNuevo(const QString& p_strNif, QString& p_strMensaje);

    QLabel* lbl[2];
    QStringList colNifProhibido;
    QString m_strNifAnterior;
    bool m_booCargada = false;
};

}  // namespace declarants
