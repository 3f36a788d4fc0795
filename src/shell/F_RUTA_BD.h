#pragma once
// The network folder of a network installation: typed, or chosen with the
// folder picker; every missing level of it is created on acceptance.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace screens {
class clsGestorPantallas;
}

namespace shell {

class F_RUTA_BD : public QDialog {
    Q_OBJECT

  public:
    explicit F_RUTA_BD(screens::clsGestorPantallas* p_Gestor, QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    // The accepted folder, without a trailing separator.
    bool booAceptado = false;
    QString strRuta;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();
    void Cmd_Click(int p_intIndice);
    void Examinar();
    void Aceptar();

    screens::clsGestorPantallas* m_Gestor;
    QLabel* lblTitulo;
    QLabel* lblRuta;
    QLineEdit* Txt;
    QPushButton* Cmd[3];
    bool m_booCargada = false;
};

}  // namespace shell
