/*
 * Fills an entity from one database row and ties the life of a record format engine to its import
 * format. strIdioma must be set before booCargar(), which picks the language columns by it. Each
 * required column is read under its own trap, so one failure makes the result false without
 * stopping the others.
 */
#include "import/clsEntidad.h"

#include <QCoreApplication>

#include "common/BFG_STR.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace import {

bool clsEntidad::booCargar(const common::BFG_BAS::FilaConsulta& p_Dato) {
    const QString sufijo = strIdioma == QStringLiteral("E") ? QStringLiteral("_EUS") : QStringLiteral("_CAS");
    bool correcto = true;
    // Names and lists of names are trimmed and put in capitals so that they match as keys; texts
    // stay as they come.
    auto leer = [&](const QString& p_strColumna, QString& p_strDestino, bool p_booNombre) {
        if (!plat::trap(QStringLiteral("Cargar Entidad"), [&] {
                const QString& valor = p_Dato.item(p_strColumna);
                p_strDestino = p_booNombre ? valor.trimmed().toUpper() : valor;
            }))
            correcto = false;
    };
    leer(QStringLiteral("ENTIDAD"), strNombre, true);
    leer(QStringLiteral("DES") + sufijo, strDescricion, false);
    leer(QStringLiteral("DES_PLURAL") + sufijo, strDescripcionPlural, false);
    leer(QStringLiteral("PADRE"), strPadre, true);
    leer(QStringLiteral("LISTA_MSG") + sufijo, strListaMensaje, false);
    leer(QStringLiteral("LISTA_CODIGO"), strListaCodigo, true);
    leer(QStringLiteral("LISTA_CAMPO"), strListaCampo, true);
    leer(QStringLiteral("TIPO_REGISTRO"), strTipoRegistro, true);
    leer(QStringLiteral("RECHAZO") + sufijo, strMensajeRechazo, false);
    // A column that fails still adds an empty text, so the four phrases keep their positions 1 to
    // 4 and a second load does not pile up.
    colFrases.clear();
    for (int i = 1; i <= 4; ++i) {
        QString frase;
        leer(QStringLiteral("FRASE%1").arg(i) + sufijo, frase, false);
        colFrases.add(frase);
    }

    // find() rather than item(): a row without this column is no error and just leaves the entity
    // with no associates.
    const QString* asociadas = p_Dato.find(QStringLiteral("ENTIDAD_ASOCIADA"));
    if (asociadas && !asociadas->isEmpty())
        common::BFG_STR::DescomponerCadena(*asociadas, QStringLiteral(","), colEntidadesAsociadas, 0, true, true);
    else
        colEntidadesAsociadas.clear();
    return correcto;
}

// A first phrase of "-" turns the question off; with no phrases loaded the answer is true.
bool clsEntidad::booComprobarExistencia() const {
    return colFrases.count() < 1 || colFrases(1) != QStringLiteral("-");
}

clsFtoImportacion::clsFtoImportacion() : objZavEzaheros(std::make_unique<recordformat::clsProcesadorFicheros>()) {}

clsFtoImportacion::~clsFtoImportacion() {
    // The engine goes first, so events handled below find it already released. They are handled
    // only while the application object exists.
    objZavEzaheros.reset();
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace import
