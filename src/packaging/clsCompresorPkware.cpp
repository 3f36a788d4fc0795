/*
 * Compresses and expands whole files, or bytes in memory, with one pair of stream settings shared
 * by both compressing methods. Every operation resets m_strMotivo and m_booDanado first, so they
 * describe the latest call; they are mutable because the operations are const.
 */
#include "packaging/clsCompresorPkware.h"

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/dcl/Dcl.h"

namespace packaging {

namespace {
// The stream's settings: coded literals, a 4 KB dictionary.
constexpr plat::dcl::Literals kLiterales = plat::dcl::Literals::Ascii;
constexpr int kDiccionario = 4096;
// A fault shows in a plain box under the application's own title.
void cajaSimple(const std::exception& e) { plat::msgBox(plat::faultText(e), plat::mb::OkOnly, QString()); }
}  // namespace

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny) const {
    return bPKWExtract(sSource, sDestiny, -1);
}

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny,
                                     qint64 lngMaximo) const {
    m_strMotivo.clear();
    m_booDanado = false;
    return plat::trapShowing(cajaSimple, [&] {
        namespace r = plat::dcl::result;
        const int rc = plat::dcl::extractFile(plat::paths::normalize(sSource),
                                              plat::paths::normalize(sDestiny), lngMaximo, &m_strMotivo);
        // Any code but success, a read error or a write error counts as damage. If extractFile
        // throws, this line is not reached and the flag stays false.
        m_booDanado = rc != r::Ok && rc != r::ReadError && rc != r::WriteError;
        return rc == r::Ok;
    });
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny) const {
    m_strMotivo.clear();
    m_booDanado = false;
    return plat::trapShowing(cajaSimple, [&] {
        return plat::dcl::compressFile(plat::paths::normalize(sSource), plat::paths::normalize(sDestiny),
                                       kLiterales, kDiccionario, &m_strMotivo) == plat::dcl::result::Ok;
    });
}

// Runs outside trapShowing, unlike the file forms, so an exception reaches the caller instead of a
// message box.
bool clsCompresorPkware::booComprimir(const QByteArray& fuente, QByteArray* comprimido) const {
    m_strMotivo.clear();
    m_booDanado = false;
    return plat::dcl::implode(fuente, comprimido, kLiterales, kDiccionario) == plat::dcl::result::Ok;
}

}  // namespace packaging
