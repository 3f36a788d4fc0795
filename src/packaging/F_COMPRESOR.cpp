/*
 * Queues files and packs them into one zip archive. AddFile fills two lists in step, the
 * upper-cased names that become the member names and the paths as given that are read from disk,
 * and booComprimir pairs them by index, so an entry must go into both or neither. The caller sets
 * the archive path and the password before packing.
 */
#include "packaging/F_COMPRESOR.h"

#include "packaging/BusyCursor.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/zip/Zip.h"

namespace packaging {

namespace {
// The zip tools' code for "nothing to do".
constexpr int kNadaQueHacer = 12;
}  // namespace

F_COMPRESOR::F_COMPRESOR(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_COMPRESOR"));
    setWindowTitle(QStringLiteral("Formulario Compresion"));
    auto* control = new QObject(this);
    control->setObjectName(QStringLiteral("Compresor"));
}

void F_COMPRESOR::AddFile(const QString& p_strFile) {
    try {
        const QString nombre = plat::upper(plat::trimBlanks(p_strFile));
        if (nombre.isEmpty()) return;
        m_nombres << nombre;
        m_rutas << plat::trimBlanks(p_strFile);
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("AddFile"));
    }
}

QString F_COMPRESOR::strListaFiles() const {
    QString lista;
    for (const QString& n : m_nombres)
        lista += QStringLiteral(" \"") + plat::trimBlanks(n) + QLatin1Char('"');
    return plat::trimBlanks(lista);
}

bool F_COMPRESOR::booComprimir() {
    try {
        QList<plat::zip::Entry> entries;
        // Only the last part of the upper-cased path becomes the member name: tmp/a.txt is read as
        // given and stored as A.TXT.
        for (int i = 0; i < m_rutas.size(); ++i)
            entries.append({m_rutas[i], plat::paths::nameOf(plat::paths::normalize(m_nombres[i]))});
        // An empty queue keeps this code, so the result is false without any archive being started
        // or any reason given in strMotivo.
        int codigo = kNadaQueHacer;
        if (!entries.isEmpty()) {
            BusyCursor reloj;
            // The old archive is replaced only once the new one is complete.
            codigo = plat::zip::create(strArchivoZip, entries, strPassword, &strMotivo) ? 0 : 1;
        }
        return codigo == 0;
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Comprimir"));
        return false;
    }
}

void F_COMPRESOR::Descargar() {
    close();
}

}  // namespace packaging
