/*
 * Turns a source file into barcode pictures by compressing it, cutting the result into blocks and
 * drawing one picture for each. setStrNF_Origen comes first and reserves the working file for the
 * compressed bytes; booGenerar then does everything in one go. Alternatively booContarBloques cuts
 * the source without drawing, and booGenerarContados draws the blocks kept from that count. Both
 * ways fill m_bloques and m_numBloques, which Borrar uses to find the pictures it has to delete.
 */
#include "packaging/clsPDF.h"

#include <QFile>
#include <algorithm>

#include "packaging/clsCompresorPkware.h"
#include "packaging/clsFicTemporal.h"
#include "platform/Error.h"
#include "platform/MemoryFiles.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/pdf417/Pdf417.h"

namespace packaging {

namespace {

// Values for intError: 20 when no symbol can be made with the row count or data, 40 when the
// working file has no name, 200 after an exception or a failed compression in memory.
constexpr int16_t kErrorFilas = 20;
constexpr int16_t kDemasiadosBloques = clsPDF::ErrorDemasiadosBloques;
constexpr int16_t kSinFichero = 40;
constexpr int16_t kErrorEjecucion = 200;

// Tries the memory store first and then the disk, so callers need not know where booEnMemoria sent
// the picture.
void removeQuietly(const QString& path) {
    if (!path.isEmpty() && !plat::memoryFiles::drop(path)) QFile::remove(path);
}

void infoBox(const std::exception& e, const QString& title) {
    plat::msgBox(plat::faultText(e), plat::mb::Information, title);
}

}  // namespace

clsPDF::~clsPDF() {
    if (m_generado) Borrar();
}

// Forgets the picture names without deleting the pictures; code that wants them gone must remove
// them before calling this.
void clsPDF::reset() {
    m_numBloques = 0;
    m_bloques = QStringList{QString()};
    m_contador = 0;
    m_generado = false;
}

void clsPDF::setStrNF_Origen(const QString& nombre) {
    try {
        m_origen = nombre.trimmed();
        m_contados.clear();
        if (m_origen.isEmpty()) return;
        // Must run before the new working file is created, because it deletes the one still named
        // in m_trabajo.
        Borrar();
        m_trabajo = clsFicTemporal().strCrear();
        m_iniciado = true;
    } catch (const std::exception& e) {
        infoBox(e, QStringLiteral("NF_ORIGEN"));
    }
}

QString clsPDF::strNF_Bloque(int16_t p_intInd) const {
    if (p_intInd < 1 || p_intInd > m_numBloques || p_intInd > m_bloques.size()) return QString();
    return m_bloques[p_intInd - 1];
}

void clsPDF::Borrar() {
    if (m_iniciado) removeQuietly(plat::paths::normalize(m_trabajo));
    if (booBorrarBMPsCreados) {
        for (int i = 1; i <= m_numBloques && i <= m_bloques.size(); ++i) {
            removeQuietly(m_bloques[i - 1]);
            m_bloques[i - 1].clear();
        }
    }
    // m_iniciado and the name in m_trabajo survive, so the same source can be generated again.
    reset();
}

bool clsPDF::booGenerar() {
    try {
        reset();
        if (!m_iniciado) return false;
        clsCompresorPkware compresor;
        if (compresor.bPKWCompress(m_origen, m_trabajo)) {
            if (applySettings() && encodeBlocks()) m_generado = true;
            // The compressed bytes are of no use once encoded, whether or not that worked.
            removeQuietly(plat::paths::normalize(m_trabajo));
        }
        m_contador = 0;
        return m_generado;
    } catch (const std::exception& e) {
        infoBox(e, QStringLiteral("Generar PDF"));
        m_error = kErrorEjecucion;
        return false;
    }
}

bool clsPDF::booContarBloques() {
    m_necesarios = 0;
    m_error = 0;
    m_contados.clear();
    try {
        reset();
        if (!m_iniciado) return false;
        clsCompresorPkware compresor;
        const QString trabajo = plat::paths::normalize(m_trabajo);
        if (!compresor.bPKWCompress(m_origen, m_trabajo)) {
            removeQuietly(trabajo);
            return false;
        }
        QFile work(trabajo);
        if (!work.open(QIODevice::ReadOnly)) throw plat::err::fault(plat::err::FileNotFound);
        const QByteArray data = work.readAll();
        work.close();
        // From here on the count works from memory, so the working file can go before the blocks
        // are cut.
        removeQuietly(trabajo);
        return contar(data);
    } catch (const std::exception& e) {
        infoBox(e, QStringLiteral("Generar PDF"));
        m_error = kErrorEjecucion;
        return false;
    }
}

// Needs no earlier setStrNF_Origen, as neither m_origen nor the working file is used.
bool clsPDF::booContarBloques(const QByteArray& p_bytFuente) {
    m_necesarios = 0;
    m_error = 0;
    m_contados.clear();
    try {
        reset();
        QByteArray data;
        if (!clsCompresorPkware().booComprimir(p_bytFuente, &data)) {
            m_error = kErrorEjecucion;
            return false;
        }
        return contar(data);
    } catch (const std::exception& e) {
        infoBox(e, QStringLiteral("Generar PDF"));
        m_error = kErrorEjecucion;
        return false;
    }
}

bool clsPDF::contar(const QByteArray& data) {
    plat::pdf417::Settings settings;
    settings.rows = m_formato;
    settings.moduleWidth = 1;
    plat::pdf417::Shape shape;
    if (!plat::pdf417::shapeOf(settings, &shape)) {
        m_error = kErrorFilas;
        return false;
    }
    // No symbol carries more than three bytes a data codeword (digits
    // pack 44 to 15 codewords, every other mode less): a source past
    // that over every block needs more without being cut.
    const qint64 porBloque = qint64(shape.rows * shape.columns - (2 << shape.eccLevel) - 1) * 3;
    // The capacity takes off the error correction codewords and one for the length. For example,
    // 58 rows by 10 columns at level 5 leave 580 - 64 - 1 = 515 codewords, or 1545 bytes; with a
    // maximum of one block, 2000 bytes are refused and reported as needing 2. That figure is a
    // lower bound, as real blocks may hold less.
    if (porBloque > 0 && data.size() > porBloque * std::max<int>(m_maxBloques, 0)) {
        m_necesarios = static_cast<int16_t>(std::min<qint64>((data.size() + porBloque - 1) / porBloque, 32767));
        m_error = kDemasiadosBloques;
        return false;
    }
    const QList<QByteArray> parts = plat::pdf417::split(data, settings);
    if (parts.isEmpty()) {
        m_error = kErrorFilas;
        return false;
    }
    m_necesarios = static_cast<int16_t>(std::min<qsizetype>(parts.size(), 32767));
    if (parts.size() > m_maxBloques) {
        m_error = kDemasiadosBloques;
        return false;
    }
    // Blocks, file id and format are stored together, since booGenerarContados needs all three to
    // match. A count that fails leaves the list empty.
    m_contados = parts;
    m_idContados = plat::pdf417::fileIdFor(data);
    m_formatoContados = m_formato;
    return true;
}

void clsPDF::setContados(const QList<QByteArray>& p_bloques, const QString& p_strId, int16_t p_intFormato) {
    m_contados = p_bloques;
    m_idContados = p_strId;
    m_formatoContados = p_intFormato;
}

bool clsPDF::booGenerarContados() {
    reset();
    // Blocks cut for another row count may not fit the present symbol shape, so a format changed
    // since the count means counting again.
    if (m_contados.isEmpty() || m_formatoContados != m_formato) return false;
    bool ok = false;
    try {
        plat::pdf417::Settings settings;
        settings.rows = m_formato;
        settings.moduleWidth = 1;
        const int n = static_cast<int>(m_contados.size());
        for (int i = 1; i <= n; ++i) {
            // Advanced before the block is drawn, so the clean-up below also reaches a block that
            // fails half way.
            m_numBloques = static_cast<int16_t>(i);
            while (m_bloques.size() < i) m_bloques << QString();
            QImage image;
            const plat::pdf417::Macro macro{i, n, m_idContados};
            // A single block is encoded without sequence data, as a plain symbol.
            if (!plat::pdf417::encode(m_contados[i - 1], settings, n > 1 ? &macro : nullptr, &image)) {
                m_error = kErrorFilas;
                break;
            }
            m_bloques[i - 1] = guardarBloque(image);
            if (m_bloques[i - 1].isEmpty()) break;
            // Becomes true only at the last block; leaving the loop earlier counts as failure.
            ok = i == n;
        }
    } catch (const std::exception& e) {
        infoBox(e, QStringLiteral("Generar PDF"));
        m_error = kErrorEjecucion;
        ok = false;
    }
    if (!ok) {
        // No picture of an unfinished sequence stays behind.
        for (int i = 1; i <= m_numBloques && i <= m_bloques.size(); ++i) removeQuietly(m_bloques[i - 1]);
        // Comes after the removal, which still needs the names and the count.
        reset();
    }
    m_generado = ok;
    return ok;
}

QString clsPDF::guardarBloque(const QImage& p_Imagen) const {
    if (booEnMemoria) {
        const QByteArray bytes = plat::pdf417::bitmapBytes(p_Imagen);
        if (bytes.isEmpty()) return QString();
        QString nombre;
        // Draws names until one is not yet held in memory, so that no other picture is replaced.
        do nombre = clsFicTemporal().strNombre();
        while (plat::memoryFiles::contains(nombre));
        plat::memoryFiles::put(nombre, bytes);
        return nombre;
    }
    const QString nombre = clsFicTemporal().strCrear();
    if (nombre.isEmpty()) return QString();
    // A picture that could not be written leaves no empty file behind.
    if (!plat::pdf417::writeBitmap(p_Imagen, nombre)) {
        QFile::remove(nombre);
        return QString();
    }
    return nombre;
}

// Only tests whether the encoder has a shape for the row count, before any data is read;
// encodeBlocks builds its own settings.
bool clsPDF::applySettings() {
    plat::pdf417::Settings settings;
    settings.rows = m_formato;
    plat::pdf417::Shape shape;
    if (!plat::pdf417::shapeOf(settings, &shape)) {
        m_error = kErrorFilas;
        return false;
    }
    return true;
}

bool clsPDF::encodeBlocks() {
    if (!m_iniciado) return false;
    bool ok = false;
    try {
        if (m_trabajo.isEmpty()) {
            m_error = kSinFichero;
            return false;
        }
        QFile work(plat::paths::normalize(m_trabajo));
        if (!work.open(QIODevice::ReadOnly)) throw plat::err::fault(plat::err::FileNotFound);
        const QByteArray data = work.readAll();
        work.close();

        plat::pdf417::Settings settings;
        settings.rows = m_formato;
        // One pixel a module: printed at 15 twips a pixel a module is 0.26 mm,
        // and the eight blocks of a declaration fit one barcode page.
        settings.moduleWidth = 1;
        // The blocks counted and drawn in one pass, each symbol encoded once.
        const QList<QImage> images = plat::pdf417::encodeAll(data, settings);
        // Block numbers are 16-bit, so a longer sequence could not be counted. The throw is caught
        // below and ends as error 200.
        if (images.size() > 32767) throw plat::err::fault(plat::err::Overflow);
        const int n = static_cast<int>(images.size());
        if (n > m_maxBloques) {
            m_error = kDemasiadosBloques;
            return false;
        }
        for (int i = 1; i <= n; ++i) {
            m_numBloques = static_cast<int16_t>(i);
            while (m_bloques.size() < i) m_bloques << QString();
            m_bloques[i - 1] = guardarBloque(images[i - 1]);
            // A block that could not be kept ends the sequence unfinished.
            if (m_bloques[i - 1].isEmpty()) break;
            ok = i == n;
        }
        if (images.isEmpty()) m_error = kErrorFilas;
    } catch (const std::exception&) {
        m_error = kErrorEjecucion;
        ok = false;
    }
    // The names are cleared but m_numBloques keeps its value, so strNF_Bloque gives an empty name
    // for those blocks.
    if (!ok)
        for (int i = 1; i <= m_numBloques && i <= m_bloques.size(); ++i) {
            removeQuietly(m_bloques[i - 1]);
            m_bloques[i - 1].clear();
        }
    return ok;
}

}  // namespace packaging
