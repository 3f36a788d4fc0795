#pragma once
// The steps that the presenter's and the declarant's record classes share:
// the statements of a one-table connection, loading an instance through a
// connection, validating a person with the declaration rules, and the
// person's two records of the declaration data file.
#include <QString>

#include "objects/InstanciaObjeto.h"

namespace declarants::persona {

enum class Sentencia { Insert, Update, Delete };

// The statement of that kind for the connection's one table; false when it
// cannot be written (the connection manager has said why). A connection of
// more than one table is a fault: the classes address its statement alone.
bool booSentencia(Sentencia p_Tipo, const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                  QString& p_strSQL);
// Runs a statement on the data database; a failure other than a duplicate
// key is shown, and a duplicate too when `p_booMostrarDuplicado`. Sets
// `p_booDuplicado` when the statement failed on a duplicate key.
bool booEjecutar(const QString& p_strSQL, bool p_booMostrarDuplicado, bool* p_booDuplicado = nullptr);

// The first row of the connection's SELECT into the instances.
bool booCargar(const QString& p_strConexion, objects::DatosObjetos& p_Datos);

// The instance alone under its object's name.
objects::DatosObjetos envolver(const QString& p_strObjeto, const objects::InstanciaObjetoPtr& p_Instancia);

// A fresh instance of the object with its dictionary's defaults.
void Nuevo(const QString& p_strObjeto, objects::InstanciaObjeto& p_Instancia);

// The rules of the person's object; on a finding it shows the first grave
// one and writes its field into `p_strProp`.
bool booValidar(const QString& p_strObjeto, const objects::DatosObjetos& p_Datos, QString& p_strProp,
                const QString& p_strIdioma);

// Appends the person's two records: file texts of the person and of OTROS
// (the amounts of OTROS without points when asked), the texts repeated into
// the fields their tags name, then the two formats in order. False when a
// value could not be written or a record could not be built.
bool Registros(const QString& p_strObjeto, const objects::InstanciaObjeto& p_Persona,
               const objects::InstanciaObjeto& p_Otros, bool p_booConvertirImportesOtros,
               const QString& p_strFormato1, const QString& p_strFormato2, plat::Collection<QString>& p_Registros);

// A text property of an instance, and writing one.
QString strValor(const QString& p_strObjeto, const QString& p_strPropiedad, const objects::InstanciaObjeto& p_Instancia);
void Asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const plat::Value& p_Valor,
             objects::InstanciaObjeto& p_Instancia);

}  // namespace declarants::persona
