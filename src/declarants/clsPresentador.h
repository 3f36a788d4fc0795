#pragma once
// The presenter, the one person who files the declarations of a data
// database: between the database, a memory object and its records of the
// declaration data file. It keeps no state; every call works on what the
// caller passes and on the global managers.
#include <QString>

#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"

namespace declarants {

class clsPresentador {
  public:
    // An empty instance made a fresh "PRESENTADOR" with its defaults.
    bool booNUEVO(objects::InstanciaObjeto& p_Datos);
    // The stored presenter into a fresh instance (made when null); false
    // when none is stored or its person row is missing.
    bool booBAS_MEM(objects::InstanciaObjetoPtr& p_Objeto);
    // Stores the person row and the presenter row, whole or not at all. A
    // new presenter replaces a stored one.
    bool booMEM_BAS(objects::DatosObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    // Deletes the presenter row, and its person row when no other role
    // holds that person.
    bool booELIMINAR(const objects::InstanciaObjetoPtr& p_Datos, const QString& p_strIdioma = QString());
    // Appends the records "0" and "6".
    bool booObtenerRegistros(const objects::InstanciaObjeto& p_Presentador, const objects::InstanciaObjeto& p_Otros,
                             plat::Collection<QString>& p_Registros);
    // The declaration rules; the first finding is shown and its field
    // written into p_strProp.
    bool booValidar(const objects::DatosObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // The contact of a presenter who is its own contact is its own name.
    void Calcular(objects::InstanciaObjeto& p_Objeto, const QString& p_strIdioma = QString());
};

}  // namespace declarants
