#pragma once
// The change of a stored person's identification number in one role table,
// with the person table that every role shares kept consistent: the new
// number is looked for in every registered table, the user is asked before
// an existing person is taken over, and the database's answers to the
// update (a duplicate key, a missing person row) are met. A change that
// fails part of the way leaves the database as it was.
#include <QString>
#include <vector>

#include "platform/Value.h"
#include "platform/jet/Jet.h"

namespace declarants {

class clsModNifPublica {
  public:
    // The person table and its columns.
    QString strTablaPersonas;
    QString strCampoNifPersonas;
    QString strCampoNombrePersonas;
    // The question when the new number already belongs to a person: its
    // first and last part.
    QString strMSG_NifCoincidente;
    QString strMSG_DeseaContinuar;

    // A table searched for the new number, in registration order; only a
    // registered table's number can be changed.
    bool booAgregarTabla(const QString& p_strTabla, const QString& p_strCampoNif);

    // Changes the number in that table (only the row whose optional column
    // holds the value, when one is given). On false, p_strMensaje holds the
    // text to show, or is empty when nothing is to be shown.
    bool booModificacionNif(const QString& p_strTabla, const QString& p_strCampoNif, const QString& p_strMensajeDup,
                            const QString& p_strNifAnterior, const QString& p_strNifNuevo,
                            const plat::jet::DatabasePtr& p_Dtb, QString& p_strMensaje, const QString& p_strCampo,
                            const plat::Value& p_varValor, bool& p_booExistente);
    // The person row of the old number copied under the new one; false
    // without a row to copy.
    bool booDuplicarRegistro(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strNifAnterior,
                             const QString& p_strNifNuevo);

  private:
    struct Tabla {
        QString TABLA;
        QString CAMPO;
    };
    std::vector<Tabla> m_Tablas;
};

}  // namespace declarants
