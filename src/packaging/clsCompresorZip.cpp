/*
 * Packs and unpacks zip archives through a worker window created for each operation and destroyed
 * with its unique_ptr. colFiles has two roles: AddFile queues paths in it for booComprimir, which
 * empties it, and booDescomprimir refills it with member names, which strArchivo joins to the
 * remembered folder.
 */
#include "packaging/clsCompresorZip.h"

#include <memory>

#include "common/BFG_FIC.h"
#include "packaging/F_COMPRESOR.h"
#include "packaging/F_DESCOMPRESOR.h"
#include "platform/Messages.h"
#include "platform/Trap.h"

namespace packaging {

clsCompresorZip::clsCompresorZip() : colFiles(plat::newCollection<QString>()) {}

void clsCompresorZip::AddFile(const QString& p_strFile) {
    try {
        colFiles->add(p_strFile);
    } catch (const std::exception&) {
    }
}

bool clsCompresorZip::booComprimir(const QString& p_strFile) {
    bool resultado = false;
    m_strMotivo.clear();
    try {
        auto ventana = std::make_unique<F_COMPRESOR>();
        try {
            while (!colFiles->isEmpty()) {
                // Item 1 is taken each time because the collection counts from 1 and shrinks as
                // the loop goes.
                ventana->AddFile(colFiles->item(1));
                colFiles->remove(1);
            }
        } catch (const std::exception&) {
        }
        ventana->strPassword = strPassword;
        ventana->strArchivoZip = p_strFile;
        resultado = ventana->booComprimir();
        if (!resultado) m_strMotivo = ventana->strMotivo;
    } catch (const std::exception&) {
    }
    // Emptied after success and failure alike, so a retry has to queue its files again.
    colFiles->clear();
    return resultado;
}

bool clsCompresorZip::booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino) {
    // Paths still queued for zipping are dropped here, and m_carpeta stays empty unless the
    // extraction succeeds.
    colFiles = plat::newCollection<QString>();
    m_carpeta.clear();
    try {
        auto ventana = std::make_unique<F_DESCOMPRESOR>();
        plat::Collection<QString> nombres;
        ventana->strCarpetaDestino = p_strCarpetaDestino;
        ventana->strPassword = strPassword;
        ventana->strArchivoZip = p_strFileZip;
        if (!ventana->booDescomprimir(nombres)) return false;
        for (const QString& n : nombres) colFiles->add(n);
        m_carpeta = p_strCarpetaDestino;
        return true;
    } catch (const std::exception&) {
        colFiles = plat::newCollection<QString>();
        return false;
    }
}

QString clsCompresorZip::strArchivo(int32_t p_lngNumArchivo) const {
    try {
        // With two members, 1 and 2 are valid, while 0 and 3 give an empty string.
        if (p_lngNumArchivo < 1 || p_lngNumArchivo > colFiles->count()) return QString();
        return common::BFG_FIC::strComponerRuta(m_carpeta, colFiles->item(p_lngNumArchivo));
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Descomprimir Archivo"));
        return QString();
    }
}

}  // namespace packaging
