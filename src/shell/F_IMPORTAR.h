#pragma once
// Asks whether and how to copy the previous year's persons, presenter,
// declarants and donors into the current data database, and copies them.
// No command of the main window starts it.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace shell {

class F_IMPORTAR : public QDialog {
    Q_OBJECT

  public:
    explicit F_IMPORTAR(QWidget* parent = nullptr);
    ~F_IMPORTAR() override;

    QString strBaseDatosAnterior;
    // The current data database that receives the copy.
    QString strBaseDestino;
    QString strIdioma = QStringLiteral("C");
    // True from creation until the window unloads.
    bool booActivo = true;

    void Cmd_Click(int p_intIndice);

    // The copy, whole or not at all: with complete donors, or only their
    // identifying data. True when every statement went through.
    bool booRecuperarDatosAnteriores(bool p_booDonantesCompletos);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int p_intResultado) override;

  private:
    void Form_Load();

    QLabel* m_LblDat;
    QLabel* m_Lbl[5];
    QPushButton* m_Cmd[3];
    bool m_booCargada = false;
};

}  // namespace shell
