#include "packaging/clsCompresorPkware.h"

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/dcl/Dcl.h"

namespace packaging {

namespace {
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
        m_booDanado = rc != r::Ok && rc != r::ReadError && rc != r::WriteError;
        return rc == r::Ok;
    });
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny) const {
    m_strMotivo.clear();
    m_booDanado = false;
    return plat::trapShowing(cajaSimple, [&] {
        return plat::dcl::compressFile(plat::paths::normalize(sSource), plat::paths::normalize(sDestiny),
                                       plat::dcl::Literals::Ascii, 4096,
                                       &m_strMotivo) == plat::dcl::result::Ok;
    });
}

}  // namespace packaging
