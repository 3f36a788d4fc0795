#pragma once
// Whole files compressed into another and expanded back, in the stream format
// of the PKWARE Data Compression Library (coded literals, 4 KB dictionary).
#include <QByteArray>
#include <QString>

namespace packaging {

class clsCompresorPkware {
  public:
    // True when sDestiny holds the expanded content of sSource.
    bool bPKWExtract(const QString& sSource, const QString& sDestiny) const;
    // The same for a source from outside: false when its content would
    // expand beyond lngMaximo bytes.
    bool bPKWExtract(const QString& sSource, const QString& sDestiny, qint64 lngMaximo) const;
    // True when sDestiny (created or emptied first) holds sSource compressed.
    bool bPKWCompress(const QString& sSource, const QString& sDestiny) const;
    // The same stream of bytes already in memory: true when `comprimido`
    // holds `fuente` compressed as bPKWCompress would write it.
    bool booComprimir(const QByteArray& fuente, QByteArray* comprimido) const;
    // Why the last of them failed (the file and what refused it), in the
    // program's language; empty after a success.
    const QString& strMotivo() const { return m_strMotivo; }
    // Whether the last of them failed on a damaged compressed stream (and not
    // on a file that could not be read or written).
    bool booDanado() const { return m_booDanado; }

  private:
    mutable QString m_strMotivo;
    mutable bool m_booDanado = false;
};

}  // namespace packaging
