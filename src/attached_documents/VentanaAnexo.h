#pragma once
// What the attached documents' modal windows share: a fixed dialog sized in
// twips, its controls created by name and index at twips places, Enter
// taken as TAB anywhere in the window (it sees every key first), and one
// load when it is first shown.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace common {
class ctlTextBox;
}

namespace attached_documents {

class VentanaAnexo : public QDialog {
    Q_OBJECT

  public:
    VentanaAnexo(const QString& p_strNombre, double p_dblAncho, double p_dblAlto, QWidget* parent = nullptr);

  protected:
    // Runs once, when the window is first shown.
    virtual void Form_Load() = 0;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Controls at twips places of their parent; a caption ending in "_" is a
    // design caption that the screen tables replace.
    QLabel* etiqueta(QWidget* p_padre, const QString& p_strNombre, int p_intIndice, const QString& p_strDiseño,
                     double l, double t, double w, double h);
    QPushButton* boton(const QString& p_strNombre, int p_intIndice, const QString& p_strDiseño, double l, double t,
                       double w, double h);
    common::ctlTextBox* caja(QWidget* p_padre, int p_intIndice, double l, double t, double w, double h);
    QComboBox* lista(QWidget* p_padre, int p_intIndice, double l, double t, double w, double h);
    QCheckBox* marca(QWidget* p_padre, int p_intIndice, const QString& p_strDiseño, double l, double t, double w,
                     double h);
    QGroupBox* marco(const QString& p_strNombre, int p_intIndice, const QString& p_strDiseño, double l, double t,
                     double w, double h);

  private:
    bool m_booCargado = false;
};

}  // namespace attached_documents
