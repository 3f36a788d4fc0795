/*
 * Supplies what sets the appeal for reversal apart from the other documents, and creates the
 * document object of any kind. The names reach clsDocumentoAnexo through the constructor, and its
 * Mostrar does the work of MostrarRecurso. Tratar rewrites the yes/no properties as print marks
 * inside the memory object itself before the base class adds its own values.
 */
#include "attached_documents/clsRecurso.h"

#include "attached_documents/clsRequerimiento.h"

#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace attached_documents {

const NombresDocumento& clsRecurso::Nombres() {
    static const NombresDocumento n{
        TipoDocumento::Recurso,
        u"RECURSO"_qs,
        u"RECU_"_qs,
        u"REC_"_qs,
        u"RECURSO"_qs,
        u"F_RECU_PERSONAS"_qs,
        {u"RECURSO_REPOSICION"_qs, u"RECURSO_IDENTIFICACION"_qs, u"RECURSO_SOLICITUD"_qs, u"RECURSO_ALEGACION"_qs,
         u"RECURSO_DOCUMENTACION"_qs, u"PERSONA_RECURRENTE_RECURSO"_qs, u"PERSONA_REPRESENTANTE_RECURSO"_qs},
        u"RECURSO_REPOSICION"_qs,
        u"Recurso de Reposición"_qs,
        u"Berraztertzeko errekurtsoa"_qs,
        u"Recurso"_qs,
        u"Mostrar Recurso"_qs,
        u"Nuevo Recurso"_qs,
        u"(Recurso)MEM->BAS"_qs,
    };
    return n;
}

clsRecurso::clsRecurso() : clsDocumentoAnexo(Nombres()) {}

// Stands outside the base class because it must know all the derived ones. A value outside the
// enumeration gives a null pointer.
std::shared_ptr<clsDocumentoAnexo> crearDocumento(TipoDocumento p_tipo) {
    switch (p_tipo) {
        case TipoDocumento::Requerimiento: return std::make_shared<clsRequerimiento>();
        case TipoDocumento::Rectificacion: return std::make_shared<clsRectificacion>();
        case TipoDocumento::Recurso: return std::make_shared<clsRecurso>();
    }
    return nullptr;
}

void clsRecurso::MostrarRecurso(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
    Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
}

// The mark replaces the stored value: "S" or " s " becomes "X", anything else empty. Run it only
// once on the same data, since an "X" is not an "S" and a second run would clear it.
void clsRecurso::BooleanToCheck(const QString& p_strPropiedad, objects::InstanciaObjeto& p_colDatos) {
    plat::trap(QStringLiteral("BooleanToCheck"), [&] {
        QString marca;
        gobjGestorObjetos->RecuperarValor(nombres().strObjeto, p_strPropiedad, marca, p_colDatos);
        const bool marcada = plat::upper(plat::trimBlanks(marca)) == u"S";
        gobjGestorObjetos->AsignarValor(nombres().strObjeto, p_strPropiedad,
                                        plat::Value(marcada ? QStringLiteral("X") : QString()), p_colDatos);
    });
}

void clsRecurso::Tratar(objects::DatosObjetos& p_colObjetos, const QString& p_strIdioma) {
    objects::InstanciaObjeto* datos = nullptr;
    plat::trap(QStringLiteral("Tratar"), [&] { datos = &instancia(p_colObjetos); });
    // Without the instance there is nothing to convert, and the base step is skipped too.
    if (!datos) return;
    for (const char* p : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION", "RECU_COMPENSA",
                          "RECU_SANCION", "RECU_OTROS", "RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"})
        BooleanToCheck(QLatin1String(p), *datos);
    clsDocumentoAnexo::Tratar(p_colObjetos, p_strIdioma);
}

}  // namespace attached_documents
