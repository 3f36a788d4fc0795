#pragma once
// A declarant, an entity that received donations: between the database, a
// memory object and its records of the declaration data file, with the keys
// of its donors. It keeps no state.
#include <QString>

#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"
#include "common/IAlmacenDatos.h"

namespace declarants {

class clsDeclarante {
  public:
    // An empty instance made a fresh "DECLARANTE" with its defaults.
    bool booNUEVO(objects::InstanciaObjeto& p_Datos);
    // A fresh declarant (made when null); with a NIF, the stored one: false
    // when its person row or its declarant row is missing.
    bool booBAS_MEM(objects::InstanciaObjetoPtr& p_Datos, const QString& p_strNif);
    // Stores the person row and the declarant row, whole or not at all. A
    // declarant already stored is refused with CLS 1.
    bool booMEM_BAS(objects::DatosObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    // Deletes the declarant row (its donors go with it); the person row stays.
    bool booELIMINAR(const objects::InstanciaObjetoPtr& p_Datos, const QString& p_strIdioma = QString());
    // Appends the records "1" and "8".
    bool booObtenerRegistros(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Otros,
                             plat::Collection<QString>& p_Registros);
    bool booValidar(const objects::DatosObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // The contact person: the presenter's ("P") or the declarant itself ("R").
    void Calcular(const objects::InstanciaObjeto& p_Presentador, objects::InstanciaObjeto& p_Declarante);
    // The declarant's donors as rows of NIF, COD_REP, COD_DON and NOMBRE, by
    // name; false when they could not be read.
    bool booObtenerDonantes(const QString& p_strNifDeclarante, storage::FilasDatos& p_Resultado);
    // A declarant of fiscal regime 1 keeps no deduction percentage on its donors.
    void Recalcular_Donantes(const objects::DatosObjetos& p_Datos);
};

}  // namespace declarants
