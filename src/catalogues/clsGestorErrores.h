#pragma once
// The catalogue of validation errors: codes with their texts, kind and order,
// and the objects and fields that a finding may name.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"

namespace catalogues {

class clsListaErrores;

class clsDefError {
public:
    int32_t lngCodigo = 0;
    QString strDesCas;
    QString strDesEus;
    int32_t lngOrden = 0;
    QString strTipo;
    // True for "GRAVE", "AVISO" and "MENSAJE"; leaves the normalised kind in
    // the caller's variable.
    bool booValidarTipoError(QString& p_strTipo) const;
};

class clsDefCampo {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    int32_t lngOrden = 0;
};

class clsDefObjeto {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    int32_t lngOrden = 0;
    plat::Collection<std::shared_ptr<clsDefCampo>> colCampos;
    std::shared_ptr<clsDefCampo> objCampo(QString& p_strNombreCampo) const;
};

class clsGestorErrores : public std::enable_shared_from_this<clsGestorErrores> {
public:
    QString strTablaErrores;
    QString strTablaMaestroObjetos;
    QString strTablaObjetos;
    QString strBDL;
    plat::Collection<std::shared_ptr<clsDefError>> colErrores;
    plat::Collection<std::shared_ptr<clsDefObjeto>> colObjetos;

    std::shared_ptr<clsDefError> objDefError(int32_t p_lngCodigoError) const;
    std::shared_ptr<clsDefObjeto> objDefObjeto(QString& p_strNombreObjeto) const;
    std::shared_ptr<clsDefCampo> objDefCampo(QString& p_strNombreObjeto, QString& p_strNombreCampo) const;

    // Opens strBDL read-only, loads the three tables and closes it again.
    bool booInicializar();
    // A new, empty list bound to this manager (which must be held by a shared_ptr).
    std::shared_ptr<clsListaErrores> objCrearListaErrores();

private:
    class Lector;
    bool booCargarErrores(Lector& db);
    bool booCargarObjetos(Lector& db);
    std::unique_ptr<plat::Collection<std::shared_ptr<clsDefCampo>>> colCargarCampos(Lector& db, const QString& objeto);
};

using GestorErroresPtr = std::shared_ptr<clsGestorErrores>;

}  // namespace catalogues
