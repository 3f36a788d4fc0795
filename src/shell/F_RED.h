#pragma once
// The first question of a first run: a local installation or a network one.
// The dialog cannot be left but through "Continuar".
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace screens {
class clsGestorPantallas;
}

namespace shell {

class F_RED : public QDialog {
    Q_OBJECT

  public:
    explicit F_RED(screens::clsGestorPantallas* p_Gestor, QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    // True when the network installation was chosen as "Continuar" was pressed.
    bool booRed = false;

    void reject() override {}  // no way out but "Continuar"

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Form_Load();
    void Cmd_Click();

    screens::clsGestorPantallas* m_Gestor;
    QLabel* lblTitulo;
    QLabel* lblTipo;
    QRadioButton* optRed[2];
    QPushButton* Cmd;
    bool m_booCargada = false;
    bool m_booContinuar = false;
};

}  // namespace shell
