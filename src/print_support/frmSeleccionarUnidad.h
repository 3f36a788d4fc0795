#pragma once
// The choice of the destination of the diskette file. On this platform a
// destination is a folder: the user's own folder for diskette files (the
// default, created when missing) or a removable medium mounted for the user,
// each listed with its free space. The caller also accepts drive names such
// as "A:".
#include <QDialog>
#include <QStringList>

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

    // The user's folder for diskette files: "Disquetes" in the user's folder.
    static QString strCarpetaDisquetes();
    // Of the mount points given, those of removable media mounted for the
    // user: the folders under /media/<user>/ and /run/media/<user>/.
    static QStringList MediosDelUsuario(const QStringList& p_Montajes, const QString& p_strUsuario);
    // Free space as the list shows it: "12,3 GB", "850 MB".
    static QString strEspacioLibre(qint64 p_lngBytes);

    void cmdAceptar_Click();
    void cmdCancelar_Click();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    // The destinations' folders, the user's first, and the language they are
    // captioned in.
    QStringList m_Destinos;
    bool m_booCastellano = true;
    void Rellenar();
};

}  // namespace print_support
