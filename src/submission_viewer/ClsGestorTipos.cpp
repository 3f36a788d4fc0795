/*
 * Loads the table of record types into a keyed collection and answers questions about a type by
 * its code. The queries go through tipo(), which turns a missing code into a null pointer, so they
 * fall back to an empty text or false. Two things change with each file loaded in the viewer: the
 * kind of file, which picks the parent, and the key of the last node of each type.
 */
#include "submission_viewer/ClsGestorTipos.h"

#include "common/BFG_BAS.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace submission_viewer {

// strNombre and strIdioma are read here, so they are set before the call; a later change of
// language does not alter the descriptions already held.
bool ClsGestorTipos::booCargar(const plat::jet::DatabasePtr& p_Dtb) {
    const QString titulo = QStringLiteral("Cargar");
    common::BFG_BAS::FilasConsulta filas;
    if (!common::BFG_BAS::booBAS_CargarColeccion(
            p_Dtb, filas, QStringLiteral("SELECT * FROM ") + strNombre + QStringLiteral("_REGISTROS_TRATABLES"), 0))
        return false;
    bool correcto = true;
    for (const auto& fila : filas) {
        // Each row has its own trap: a row that fails makes the result false, but the rows after
        // it are still loaded.
        if (!plat::trap(titulo, [&] {
                auto t = std::make_shared<ClsTipo>();
                t->strTipo = fila->item(QStringLiteral("TIPO_REG"));
                t->strTipoPadreColectivo = fila->item(QStringLiteral("PADRE_COLECTIVA"));
                t->strTipoPadreIndividual = fila->item(QStringLiteral("PADRE_INDIVIDUAL"));
                // Blanks and case do not count, so " s" is a yes; an empty or different text is a
                // no.
                t->booExclusivoColectivas =
                    plat::upper(plat::trimBlanks(fila->item(QStringLiteral("EXCLUSIVO_COLECTIVAS")))) ==
                    QLatin1String("S");
                t->strCampoContenido = fila->item(QStringLiteral("CAMPO_CONTENIDO"));
                t->strDescripcion = fila->item(strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS")
                                                                               : QStringLiteral("DES_EUS"));
                // A type is never its own parent.
                if (t->strTipoPadreColectivo == t->strTipo) t->strTipoPadreColectivo.clear();
                if (t->strTipoPadreIndividual == t->strTipo) t->strTipoPadreIndividual.clear();
                colTipos.add(t, t->strTipo);
            }))
            correcto = false;
    }
    return correcto;
}

const ClsTipo* ClsGestorTipos::tipo(const QString& p_strTipo, const QString& p_strTitulo) const {
    const ClsTipo* encontrado = nullptr;
    // When the lookup throws, the pointer keeps its null. Otherwise it points to an object owned
    // by the collection, and is good only while the entry stays there.
    plat::trap(p_strTitulo, [&] { encontrado = colTipos.item(p_strTipo).get(); });
    return encontrado;
}

QString ClsGestorTipos::strObtenerTipoPadre(const QString& p_strTipo) const {
    const ClsTipo* t = tipo(p_strTipo, QStringLiteral("Obtener Tipo Padre"));
    if (!t) return QString();
    // The answer follows the flag at the moment of the call, so the kind of file must be settled
    // before the first node is hung.
    return booFicheroColectivo ? t->strTipoPadreColectivo : t->strTipoPadreIndividual;
}

QString ClsGestorTipos::strObtenerCampoContenido(const QString& p_strTipo) const {
    const ClsTipo* t = tipo(p_strTipo, QStringLiteral("Obtener Campo Contenido"));
    return t ? t->strCampoContenido : QString();
}

QString ClsGestorTipos::strObtenerDescripcion(const QString& p_strTipo) const {
    const ClsTipo* t = tipo(p_strTipo, QStringLiteral("Obtener Descripcion"));
    return t ? t->strDescripcion : QString();
}

bool ClsGestorTipos::booExclusivoColectivas(const QString& p_strTipo) const {
    const ClsTipo* t = tipo(p_strTipo, QString());
    return t && t->booExclusivoColectivas;
}

QString ClsGestorTipos::strValorUltimaInsercion(const QString& p_strTipo) const {
    const ClsTipo* t = tipo(p_strTipo, QStringLiteral("Actualizar Valor"));
    // Empty both for an unknown type and for one with no node yet; the tree load treats the two
    // alike.
    return t ? t->strUltimoValorIns : QString();
}

void ClsGestorTipos::setStrValorUltimaInsercion(const QString& p_strTipo, const QString& p_strValor) {
    // Written through the collection, since tipo() gives only a const pointer.
    plat::trap(QStringLiteral("Actualizar Valor"), [&] { colTipos.item(p_strTipo)->strUltimoValorIns = p_strValor; });
}

void ClsGestorTipos::OlvidarUltimasInserciones() {
    // Only the keys go; the definitions stay, so a new file needs no new read of the table.
    for (const auto& t : colTipos) t->strUltimoValorIns.clear();
}

}  // namespace submission_viewer
