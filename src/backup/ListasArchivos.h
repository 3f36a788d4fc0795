#pragma once
// The drive, folder and file lists of the backup library's two file dialogs.
//
// - ListaUnidades: the drives the system has (on this platform the root
//   folder alone); changing the drive signals cambio().
// - ListaCarpetas: the open folder with its chain of parents above it and its
//   sub-folders below; a double click (or Enter) on a line opens that folder.
//   Path() is the open folder; setting it signals cambio().
// - ListaArchivos: the files of one folder that match a pattern ("*.OZK",
//   several separated by ";"; letter case does not matter); one of them can be
//   selected.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace backup {

class ListaUnidades : public QComboBox {
    Q_OBJECT

  public:
    explicit ListaUnidades(QWidget* parent = nullptr);
    QString Drive() const;
    // The drive that holds the path.
    void setDrive(const QString& p_strRuta);

  signals:
    void cambio();
};

class ListaCarpetas : public QListWidget {
    Q_OBJECT

  public:
    explicit ListaCarpetas(QWidget* parent = nullptr);
    QString Path() const { return m_strPath; }
    // Throws "Path not found" for a path that is not a folder.
    void setPath(const QString& p_strRuta);

  signals:
    void cambio();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Abrir(QListWidgetItem* p_Linea);
    QString m_strPath;
};

class ListaArchivos : public QListWidget {
    Q_OBJECT

  public:
    explicit ListaArchivos(QWidget* parent = nullptr);
    QString Path() const { return m_strPath; }
    void setPath(const QString& p_strRuta);
    QString Pattern() const { return m_strPattern; }
    void setPattern(const QString& p_strPatron);
    void Refresh();
    // The selected file's name, empty when none is.
    QString FileName() const;

  private:
    QString m_strPath;
    QString m_strPattern = QStringLiteral("*.*");
};

}  // namespace backup
