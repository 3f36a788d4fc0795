#pragma once
// The folder picker: the folders of the current folder over the file system
// model, one click opening a folder (".." goes up), and the drives the
// system has: on this platform the root folder alone. It starts in the
// folder it is given, else in the user's home folder.
#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;

namespace screens {
class clsGestorPantallas;
}

namespace shell {

class F_SELECDIRECT : public QDialog {
    Q_OBJECT

  public:
    explicit F_SELECDIRECT(screens::clsGestorPantallas* p_Gestor, QWidget* parent = nullptr);

    bool booAceptado = false;
    QString strPath;
    // The folder to start in; empty: the user's home folder.
    QString strArchivoDefecto;
    // "C" (compared upper-cased) for Castilian, anything else Basque.
    QString strIdioma = QStringLiteral("C");

    // The folder the list shows now.
    QString strCarpeta() const { return m_strCarpeta; }
    // Opens the folder in the list and shows its path, as a click on it does.
    void AbrirCarpeta(const QString& p_strCarpeta);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();
    void Dir_Click(const QModelIndex& p_Indice);
    void DriveListBox_Change(int p_intIndice);
    void Cmd_Click(int p_intIndice);

    screens::clsGestorPantallas* m_Gestor;
    QFileSystemModel* m_Modelo;
    QLabel* Lbl[3];
    QListView* Dir;
    QComboBox* DriveListBox;
    QPushButton* Cmd[2];
    QString m_strCarpeta;
    bool m_booCargada = false;
};

}  // namespace shell
