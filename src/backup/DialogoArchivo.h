#pragma once
// What the library's two file dialogs share: the drive list with the folder
// list that follows it, the accept and cancel buttons, the loading at the
// first show, the captions by language ("E" Basque, anything else
// Castilian), and the folder and name remembered when the dialog closes.
#include <QDialog>
#include <QRect>
#include <QString>

class QPushButton;

namespace backup {

class ListaCarpetas;
class ListaUnidades;

class DialogoArchivo : public QDialog {
    Q_OBJECT

  public:
    bool booAceptar = false;
    QString strPathDefecto;
    QString strIdioma = QStringLiteral("C");

    ListaUnidades* Unidad;
    ListaCarpetas* Carpeta;
    QPushButton* cmd[2];

  protected:
    // Places in twips: left, top, width, height.
    struct Diseno {
        const char* nombre;
        const char* caption;
        int ancho, alto;
        QRect unidad, carpeta, aceptar, cancelar;
        const char* rotulos[2];
    };
    DialogoArchivo(QWidget* parent, const Diseno& p_Diseno);

    void showEvent(QShowEvent* e) override;
    virtual void Form_Load() = 0;
    virtual void Aceptar() = 0;
    // The default folder, or the current one, in both lists.
    void AbrirCarpetaDefecto();
    void PonerRotulos(const QString& p_strCastellano, const QString& p_strEuskera);
    void Cancelar();
    bool booEuskera() const { return strIdioma == u"E"; }

    QString m_strCarpeta;
    QString m_strNombre;

  private:
    bool m_booCargada = false;
};

}  // namespace backup
