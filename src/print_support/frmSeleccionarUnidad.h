#pragma once
// The choice of the destination of the diskette file. On this platform a
// destination is a folder (a mounted volume or any folder chosen); the
// caller also accepts drive names such as "A:".
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace print_support {

namespace BFG_WIN {
// Keeps the window above the others, without moving or resizing it.
void PonerVentanaEncima(QWidget* p_ventana);
}  // namespace BFG_WIN

class frmSeleccionarUnidad : public QDialog {
    Q_OBJECT
  public:
    explicit frmSeleccionarUnidad(QWidget* parent = nullptr);

    bool BooAceptar = false;

    // The count of diskettes is captioned in the language: "C" Castilian,
    // any other Basque, as the print program's messages choose.
    void setIdioma(const QString& p_strIdioma);

    QLabel* lblTotalDiscos;
    QComboBox* cboUnidad;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    // The two pictures of the window: a diskette beside the count, a drive
    // beside the list.
    QLabel* imgIcono[2];

    // The destination of the selected entry: its folder, or for a drive
    // entry such as "c: [SYSTEM]" the drive up to its ":", upper-cased.
    QString strDestino() const;

    void cmdAceptar_Click();
    void cmdCancelar_Click();

  protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace print_support
