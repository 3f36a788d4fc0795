/*
 * Works on the raw bytes of the file, opened without text translation, so that the positions
 * booLeer reports are true offsets which booIrA can seek to. Decoding comes last, after line ends
 * and excess length are removed.
 */
#include "submission_viewer/LectorLineas.h"

#include "platform/Codec.h"
#include "platform/Paths.h"

namespace submission_viewer {

bool LectorLineas::abrir(const QString& p_strRuta) {
    m_fichero.close();
    m_fichero.setFileName(plat::paths::resolve(p_strRuta));
    return m_fichero.open(QIODevice::ReadOnly);
}

bool LectorLineas::booLeer(QString& p_strLinea, qint64& p_lngPosicion) {
    p_strLinea.clear();
    if (booFin()) return false;
    p_lngPosicion = m_fichero.pos() + 1;
    // The two extra bytes leave room for CR and LF, so a line of exactly kLongitudMaxima
    // characters is kept whole.
    QByteArray linea = m_fichero.readLine(kLongitudMaxima + 2);
    if (linea.isEmpty()) return false;
    bool terminada = linea.endsWith('\n');
    // The rest of an overlong line is passed over a block at a time.
    while (!terminada && !m_fichero.atEnd()) {
        const QByteArray resto = m_fichero.readLine(kLongitudMaxima);
        if (resto.isEmpty()) break;
        terminada = resto.endsWith('\n');
    }
    if (linea.endsWith('\n')) linea.chop(1);
    if (linea.endsWith('\r')) linea.chop(1);
    if (linea.size() > kLongitudMaxima) linea.truncate(kLongitudMaxima);
    p_strLinea = plat::decode(linea);
    return true;
}

bool LectorLineas::booIrA(qint64 p_lngPosicion) {
    return p_lngPosicion >= 1 && m_fichero.isOpen() && m_fichero.seek(p_lngPosicion - 1);
}

}  // namespace submission_viewer
