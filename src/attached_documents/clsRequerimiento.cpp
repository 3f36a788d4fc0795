/*
 * Supplies the names for the requirement answer and the rectification letter, which have no other
 * behaviour of their own. Each constructor hands its table of names to clsDocumentoAnexo, and each
 * public entry passes its arguments on to the shared Mostrar.
 */
#include "attached_documents/clsRequerimiento.h"

namespace attached_documents {

// The values are matched to the fields of NombresDocumento by position, so a new field there needs
// its value at the same place in each table. The object is static because the base class keeps a
// pointer to its names.
const NombresDocumento& clsRequerimiento::Nombres() {
    static const NombresDocumento n{
        TipoDocumento::Requerimiento,
        u"CONTESTACION"_qs,
        u"CONT_"_qs,
        u"CON_"_qs,
        u"REQUERIMIENTO"_qs,
        u"F_REQ_PERSONAS"_qs,
        {u"CABECERA_REQUERIMIENTO"_qs, u"CONTESTACION_REQUERIMIENTO"_qs, u"REQ_ALEGACION"_qs,
         u"REQ_DOCUMENTACION"_qs, u"PERSONA_CONTRIBUYENTE_REQ"_qs, u"PERSONA_REPRESENTANTE_REQ"_qs},
        u"CONTESTACION_REQUERIMIENTO"_qs,
        u"Contestación a Requerimiento"_qs,
        u"Agindei erantzuna"_qs,
        u"Requerimiento"_qs,
        u"Mostrar Requerimiento"_qs,
        u"Nuevo Requerimiento"_qs,
        u"MEM->BAS"_qs,
    };
    return n;
}

clsRequerimiento::clsRequerimiento() : clsDocumentoAnexo(Nombres()) {}

void clsRequerimiento::MostrarRequerimiento(const QString& p_strIdioma, const QString& p_strModelo,
                                            bool p_booPruebas) {
    Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
}

// The role is "CON_" as in the requirement answer; the prefix keeps the properties apart, so a key
// NIF gives RECT_CON_NIF here and CONT_CON_NIF there.
const NombresDocumento& clsRectificacion::Nombres() {
    static const NombresDocumento n{
        TipoDocumento::Rectificacion,
        u"RECTIFICACION"_qs,
        u"RECT_"_qs,
        u"CON_"_qs,
        u"RECTIFICACION"_qs,
        u"F_REC_PERSONAS"_qs,
        {u"CABECERA_RECTIFICACION"_qs, u"ESCRITO_RECTIFICACION"_qs, u"REC_ALEGACION"_qs, u"REC_DOCUMENTACION"_qs,
         u"PERSONA_CONTRIBUYENTE_REC"_qs, u"PERSONA_REPRESENTANTE_REC"_qs},
        u"ESCRITO_RECTIFICACION"_qs,
        u"Escrito de Rectificación"_qs,
        u"Zuzentze idazkia"_qs,
        u"Rectificación"_qs,
        u"Mostrar Rectificación"_qs,
        u"Nueva Rectificación"_qs,
        u"MEM->BAS"_qs,
    };
    return n;
}

clsRectificacion::clsRectificacion() : clsDocumentoAnexo(Nombres()) {}

void clsRectificacion::MostrarRectificacion(const QString& p_strIdioma, const QString& p_strModelo,
                                            bool p_booPruebas) {
    Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
}

}  // namespace attached_documents
