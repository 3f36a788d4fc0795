#pragma once
// The hidden window that packs the queued files into a zip archive.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace packaging {

class F_COMPRESOR : public QWidget {
    Q_OBJECT
  public:
    explicit F_COMPRESOR(QWidget* parent = nullptr);

    QString strPassword;
    QString strArchivoZip;

    // Queues a file under its upper-cased, trimmed name; an empty name is dropped.
    void AddFile(const QString& p_strFile);
    // Every queued name in double quotes, separated by single blanks.
    QString strListaFiles() const;
    // True when the archive was written with every queued file.
    bool booComprimir();
    // Why the archive was not written (a file that could not be read, the
    // folder or disk that refused it), in the program's language.
    QString strMotivo;
    void Descargar();

    // The normalised names, as the zip component receives them.
    const QStringList& m_colFiles() const { return m_nombres; }

  private:
    QStringList m_nombres;
    QStringList m_rutas;  // the same files as given, for reading on a case-sensitive disk
};

}  // namespace packaging
