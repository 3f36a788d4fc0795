#pragma once
// The print programs' storage object: answers the object manager's two reads
// of the object dictionary from two "|"-separated text files, the object list
// (one object a line) and the property file (the dictionary's 22 columns a
// line). Every line of the file is one row, in file order.
#include <QString>

#include "common/IAlmacenDatos.h"

namespace print_support {

class clsInterfazAlmac : public storage::IAlmacenDatos {
  public:
    void setStrFicheroObjetos(const QString& p_strFichero);
    void setStrFicheroPropiedades(const QString& p_strFichero);

    // One requested column reads the object list, more read the property
    // file; tables, conditions and order are not looked at. Rows are
    // appended to p_Datos.
    bool booRecuperarDatos(const storage::ListaTextos& p_colCamposRecuperar,
                           const storage::ListaTextos& p_colOrigen_Campos,
                           const storage::CondicionesDatos& p_colOpciones,
                           const storage::ListaTextos& p_colOrden_Campos,
                           storage::FilasDatos& x_colValores) override;
    // Text files answer no SQL.
    bool booRecuperarDatosSQL(const QString& p_strSQL, storage::FilasDatos& p_Datos,
                              bool p_booIndexar = false) override;

  private:
    QString m_strFicheroObjetos;
    QString m_strFicheroPropiedades;
};

}  // namespace print_support
