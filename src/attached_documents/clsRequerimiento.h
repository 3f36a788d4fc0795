#pragma once
// The answer to a requirement and the rectification letter: twins that
// differ only in their names (memory objects CONTESTACION and RECTIFICACION).
#include "attached_documents/clsDocumentoAnexo.h"

namespace attached_documents {

class clsRequerimiento : public clsDocumentoAnexo {
  public:
    clsRequerimiento();
    static const NombresDocumento& Nombres();
    // Numbers the answer and shows its main window F_REQUER modally.
    void MostrarRequerimiento(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
};

class clsRectificacion : public clsDocumentoAnexo {
  public:
    clsRectificacion();
    static const NombresDocumento& Nombres();
    // Numbers the letter and shows its main window F_RECTIF modally.
    void MostrarRectificacion(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
};

}  // namespace attached_documents
