#pragma once
// The record types the viewer shows, read once from its database: per type
// its parents in a collective and in an individual file, whether it occurs
// only in collective files, the field that completes its node text and its
// description. It also keeps, per type, the key of the last tree node made
// for it during a load.
#include <QString>
#include <memory>

#include "platform/Collection.h"
#include "platform/jet/Jet.h"

namespace submission_viewer {

struct ClsTipo {
    QString strTipo;
    QString strTipoPadreColectivo;
    QString strTipoPadreIndividual;
    bool booExclusivoColectivas = false;
    QString strCampoContenido;
    QString strDescripcion;
    QString strUltimoValorIns;
};

using Tipos = plat::Collection<std::shared_ptr<ClsTipo>>;

class ClsGestorTipos {
  public:
    bool booFicheroColectivo = true;
    QString strNombre = QStringLiteral("VISOR");
    QString strIdioma = QStringLiteral("C");
    // Keyed by strTipo, in table order; keys compare without regard to case.
    Tipos colTipos;

    // Adds the rows of table strNombre + "_REGISTROS_TRATABLES"; false when
    // the table could not be read or a row could not be added.
    bool booCargar(const plat::jet::DatabasePtr& p_Dtb);

    // The parent for the current kind of file (booFicheroColectivo).
    QString strObtenerTipoPadre(const QString& p_strTipo) const;
    QString strObtenerCampoContenido(const QString& p_strTipo) const;
    QString strObtenerDescripcion(const QString& p_strTipo) const;
    bool booExclusivoColectivas(const QString& p_strTipo) const;

    // The key of the last node made for the type.
    QString strValorUltimaInsercion(const QString& p_strTipo) const;
    void setStrValorUltimaInsercion(const QString& p_strTipo, const QString& p_strValor);
    // Forgets the last node of every type, so that a new load hangs no record
    // under a node of the file shown before.
    void OlvidarUltimasInserciones();

  private:
    // The type, or a fault shown under the title (and null).
    const ClsTipo* tipo(const QString& p_strTipo, const QString& p_strTitulo) const;
};

}  // namespace submission_viewer
