#pragma once
// One importable entity (a kind of record of the data file: a declarant, a
// donor), loaded from a row of IMPORTACION_ENTIDADES; one registered import
// format with its own record format engine; one accepted record of a file.
#include <QString>
#include <memory>

#include "common/BFG_BAS.h"
#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace import {

class clsEntidad {
  public:
    // The language the row is read in: "E" reads the "_EUS" columns, any
    // other value the "_CAS" ones.
    QString strIdioma = QStringLiteral("C");

    QString strNombre;
    QString strDescricion;
    QString strDescripcionPlural;
    // A top-level entity names itself.
    QString strPadre;
    QString strListaMensaje;
    QString strListaCodigo;
    QString strListaCampo;
    // The record format whose lines belong to this entity.
    QString strTipoRegistro;
    QString strMensajeRechazo;
    // Step-2 texts: statement, question, add choice, replace choice.
    plat::Collection<QString> colFrases;
    // Names keyed by themselves.
    plat::Collection<QString> colEntidadesAsociadas;
    plat::Collection<QString> colEntidadesDependientes;

    // Fills the entity from one row keyed by upper-case column name; false
    // when a column could not be read (each shown titled "Cargar Entidad").
    bool booCargar(const common::BFG_BAS::FilaConsulta& p_Dato);
    // Whether the entity asks the add-or-replace question.
    bool booComprobarExistencia() const;
    bool booEsRaiz() const { return strPadre == strNombre; }
};
using clsEntidadPtr = std::shared_ptr<clsEntidad>;

class clsFtoImportacion {
  public:
    clsFtoImportacion();
    ~clsFtoImportacion();
    clsFtoImportacion(const clsFtoImportacion&) = delete;
    clsFtoImportacion& operator=(const clsFtoImportacion&) = delete;

    QString strNombre;
    QString strFichero;
    QString strDescripcion;
    bool booEditable = false;
    QString strNotaAviso;
    std::unique_ptr<recordformat::clsProcesadorFicheros> objZavEzaheros;
};
using clsFtoImportacionPtr = std::shared_ptr<clsFtoImportacion>;

class clsDatoImp {
  public:
    std::shared_ptr<objects::ValoresMAC> colMac = std::make_shared<objects::ValoresMAC>();
    QString strEntidad;
    QString strClave;
    QString strClavePadre;
    // Taken with values the engine corrected: the import run says so when it
    // stores it.
    bool booConHallazgos = false;
    // What the importer built from it while validating, when it kept that.
    objects::InstanciaObjetoPtr instancia;
};
using clsDatoImpPtr = std::shared_ptr<clsDatoImp>;

}  // namespace import
