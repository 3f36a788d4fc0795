#pragma once
// The help-desk contact window: office hours, telephone and e-mail of the
// authority's help desk and of the program's, every text from the screen
// definitions of "F_ATTCON".
#include <QDialog>
#include <QString>

class QLabel;

namespace shell {

class F_ATTCON : public QDialog {
    Q_OBJECT

  public:
    explicit F_ATTCON(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    // Hides the two Friday rows and closes the gap they leave.
    bool booModoLV = true;

    QLabel* Lbl(int p_intIndice) const { return m_Lbl[p_intIndice]; }
    QLabel* LblDat(int p_intIndice) const { return m_LblDat[p_intIndice]; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();

    QLabel* m_Lbl[12];
    QLabel* m_LblDat[8];
    bool m_booCargada = false;
};

}  // namespace shell
