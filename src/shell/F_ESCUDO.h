#pragma once
// The start-up notice: the authority's artwork across the window and two
// panels, Basque on the left and Castilian on the right, saying what the
// program is for and that the regulations in force prevail over it.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace shell {

class F_ESCUDO : public QDialog {
    Q_OBJECT

  public:
    explicit F_ESCUDO(QWidget* parent = nullptr);

    // Copied into their labels when the window loads.
    QString strTituloEus = QStringLiteral("Ereduaren Descripzioa - XXX");
    QString strMsgEus1 = QStringLiteral("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.");
    QString strMsgEus2 = QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.");
    QString strTituloCas = QStringLiteral("Descripción Modelo - XXX");
    QString strMsgCas1 = QStringLiteral(
        "Este programa ha sido elaborado con la finalidad de facilitarle la confección de su declaración de .... - "
        "Modelo ....");
    QString strMsgCas2 = QStringLiteral(
        "Conviene señalar que en el supuesto de diferencias con la normativa vigente, en todo caso, prevalecerá "
        "esta.");

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();

    QLabel* Picture1;
    QLabel* lblTitulo[2];
    QLabel* lblMsg[4];
    QPushButton* cmd;
    bool m_booCargada = false;
};

}  // namespace shell
