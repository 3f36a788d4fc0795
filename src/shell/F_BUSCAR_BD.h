#pragma once
// The dialog in which the user points to the previous year's data database:
// only a file of the proposed name is accepted, in any folder.
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class F_BUSCAR_BD : public QDialog {
    Q_OBJECT

  public:
    explicit F_BUSCAR_BD(QWidget* parent = nullptr);

    // The proposed path in, the chosen one out.
    QString strBDE;
    // True only after a valid accept.
    bool booAceptado = false;
    QString strAplicacion;
    bool booRecuperarAñoAnterior = true;
    QString strMensaje;
    QString strTitulo;
    QString strFiltro = QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb");
    QString strErrorNombreFichero = QStringLiteral("Nombre de Fichero incorrecto.");
    QString strErrorFicheroInexistente = QStringLiteral("No existe el fichero.");
    QString strIdioma = QStringLiteral("C");

    // The open-file dialog: the file to start at, the filter in Qt's form and
    // the entry selected; the chosen file, or empty when cancelled.
    using Elegir = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void setElegirFichero(Elegir p_Elegir);

    void Cmd_Click(int p_intIndice);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();

    QLabel* m_Lbl[2];
    QLineEdit* m_Txt;
    QPushButton* m_Cmd[3];
    bool m_booCargada = false;
};

}  // namespace shell
