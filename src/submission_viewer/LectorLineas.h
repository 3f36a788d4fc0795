#pragma once
// Reads a submission file line by line without holding it in memory, and
// says where each line starts, so that a record can be read again from its
// place. Windows-1252; a line ends at LF, a CR before it is dropped. A line
// longer than kLongitudMaxima characters keeps only that many: no record is
// nearly as long, and a file without line ends cannot take the memory.
#include <QFile>
#include <QString>
#include <cstdint>

namespace submission_viewer {

class LectorLineas {
  public:
    static constexpr qint64 kLongitudMaxima = 65536;

    bool abrir(const QString& p_strRuta);
    void cerrar() { m_fichero.close(); }
    bool booFin() const { return !m_fichero.isOpen() || m_fichero.atEnd(); }
    // Size of the open file in bytes.
    qint64 lngTamano() const { return m_fichero.size(); }
    // The next line and the position of its first byte (from 1); false at
    // the end of the file or when it cannot be read.
    bool booLeer(QString& p_strLinea, qint64& p_lngPosicion);
    // Moves to a position from 1, as booLeer gave it.
    bool booIrA(qint64 p_lngPosicion);

  private:
    QFile m_fichero;
};

}  // namespace submission_viewer
