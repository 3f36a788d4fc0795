#pragma once
// The appeal for reversal with its suspension request (memory object
// RECURSO): the design of the requirement answer, with seven connections,
// the marks of the printout and three checks of its own.
#include "attached_documents/clsDocumentoAnexo.h"

namespace attached_documents {

class clsRecurso : public clsDocumentoAnexo {
  public:
    clsRecurso();
    static const NombresDocumento& Nombres();
    // Numbers the appeal and shows its main window F_RECURSO modally.
    void MostrarRecurso(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
    // The marks of the kinds of act and of guarantee as print marks ("X" for
    // "S", else empty), then the period's text.
    void Tratar(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma) override;

  private:
    void BooleanToCheck(const QString& p_strPropiedad, objects::InstanciaObjeto& p_colDatos);
};

}  // namespace attached_documents
