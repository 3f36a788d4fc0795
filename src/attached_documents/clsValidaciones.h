#pragma once
// The checks that the three attached documents run on their memory objects
// before a section is stored or the document printed. Each check reads the
// values through the library's object manager and, on a finding, appends one
// item to the caller's error list and answers false.
#include <QString>
#include <cstdint>

#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"

namespace attached_documents {

// One finding: message COD of group TIP ("GRV" stops the action, "AVI" asks),
// the object tested and the property concerned ("" when none).
struct ErrorValidacionDocumento {
    int32_t COD = 0;
    QString OBJ;
    QString CMP1;
    QString CMP2;
    QString TIP;
};
// The findings in the order found; only the first is ever shown.
using ListaErroresDocumento = plat::Collection<ErrorValidacionDocumento>;

class clsValidaciones {
  public:
    bool booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                               const objects::InstanciaObjeto& p_colDatos, ListaErroresDocumento& p_colErrores);
    bool booCampoObligatorio(const QString& p_strObjeto, QString& p_strProp, const objects::InstanciaObjeto& p_colDatos,
                             ListaErroresDocumento& p_colErrores);
    bool booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const objects::InstanciaObjeto& p_colDatos,
                         ListaErroresDocumento& p_colErrores, bool p_booContribuyente);
    bool booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                     const objects::InstanciaObjeto& p_colDatos,
                                     ListaErroresDocumento& p_colErrores);
    bool booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp, const objects::InstanciaObjeto& p_colDatos,
                            ListaErroresDocumento& p_colErrores);
    bool booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                        const objects::InstanciaObjeto& p_colDatos,
                                        ListaErroresDocumento& p_colErrores);
    bool booActoRecurrido(QString& p_strProp, const objects::InstanciaObjeto& p_colDatos,
                          ListaErroresDocumento& p_colErrores);
    bool booGarantia(QString& p_strProp, const objects::InstanciaObjeto& p_colDatos,
                     ListaErroresDocumento& p_colErrores);

  private:
    void AñadirError(int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                     ListaErroresDocumento& p_colErrores, const QString& p_strCampo1 = QString(),
                     const QString& p_strCampo2 = QString());
    bool booErrorCampoRepresentante(const QString& p_strPropiedad, const QString& p_strObjeto,
                                    const objects::InstanciaObjeto& p_colDatos, ListaErroresDocumento& p_colErrores);
    bool booExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo,
                                    const objects::InstanciaObjeto& p_colDatos);
};

// The properties of one document that the checks name.
struct FamiliaPropiedades {
    QString strNifTitular;
    QString strPrefijoRepresentante;
    QString strNifRepresentante;
    QString strAlegaciones;
    QString strDocumentacion;
};
// Throws plat::Error for an object that is none of the three documents.
const FamiliaPropiedades& familiaDe(const QString& p_strObjeto);

}  // namespace attached_documents
