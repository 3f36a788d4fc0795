/*
 * Lists the members of a zip archive and then extracts them all. booDescomprimir drives the work:
 * lngNumeroArchivos loads the member list, booInformacionArchivo takes one name at a time into
 * m_nombreActual, and the extraction comes last. Archive path, destination folder and password
 * must be set before the call.
 */
#include "packaging/F_DESCOMPRESOR.h"

#include "packaging/BusyCursor.h"

#include "platform/Messages.h"
#include "platform/Trap.h"
#include "platform/zip/Zip.h"

namespace packaging {

F_DESCOMPRESOR::F_DESCOMPRESOR(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_DESCOMPRESOR"));
    setWindowTitle(QStringLiteral("Formulario descompresión"));
    auto* control = new QObject(this);
    control->setObjectName(QStringLiteral("unzipctrl"));
}

// Gives -1 when the archive cannot be listed, which keeps that case apart from an archive with no
// members, which gives 0.
int32_t F_DESCOMPRESOR::lngNumeroArchivos() {
    try {
        BusyCursor reloj;
        return plat::zip::list(strArchivoZip, &m_miembros) ? static_cast<int32_t>(m_miembros.size()) : -1;
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Obtener número de Archivos"));
        return -1;
    }
}

bool F_DESCOMPRESOR::booInformacionArchivo(int32_t index) {
    try {
        if (index < 0 || index >= m_miembros.size()) return false;
        m_nombreActual = m_miembros[index];
        return true;
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Información Archivo"));
        return false;
    }
}

bool F_DESCOMPRESOR::booDescomprimir(plat::Collection<QString>& p_colFiles) {
    try {
        lngFiles = 0;
        strMensaje.clear();
        p_colFiles.clear();
        const int32_t n = lngNumeroArchivos();
        if (n < 0) return false;
        lngFiles = n;
        for (int32_t i = 1; i <= n; ++i) {
            // The loop counts from 1 and m_miembros from 0: with three members the indexes asked
            // for are 0, 1 and 2.
            if (!booInformacionArchivo(i - 1)) return false;
            p_colFiles.add(m_nombreActual);
        }
        if (p_colFiles.isEmpty()) return true;
        BusyCursor reloj;
        QString error;
        // The names are already in p_colFiles here, so a failed extraction still leaves them
        // there; callers must go by the result.
        return plat::zip::extractAll(strArchivoZip, strCarpetaDestino, strPassword, nullptr, &error);
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Descomprimir"));
        return false;
    }
}

void F_DESCOMPRESOR::Descargar() {
    close();
}

}  // namespace packaging
