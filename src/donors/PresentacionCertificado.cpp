/*
 * Keeps the single certificate-run factory, made on the first call.
 */
#include "donors/PresentacionCertificado.h"

namespace donors {

FabricaPresentacionCertificado& presentacionCertificado() {
    static FabricaPresentacionCertificado fabrica;
    return fabrica;
}

}  // namespace donors
