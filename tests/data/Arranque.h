#pragma once
// The reference database loaded as the main program's start-up loads it:
// storage object, message manager, object manager, the seven lookup lists,
// error catalogue and validation rules.
#include <QString>
#include <memory>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsGestorMensajes.h"
#include "declvalidation/clsGesVal182.h"
#include "objects/clsgestorObjetos.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace datos_test {

QString referencia();
QString datos();

struct Arranque {
    storage::clsInterfazAlmacDAO36 lectura;
    catalogues::clsGestorMensajes mensajes;
    std::shared_ptr<objects::clsgestorObjetos> objetos = std::make_shared<objects::clsgestorObjetos>();
    std::shared_ptr<storage::ColeccionListas> listas = std::make_shared<storage::ColeccionListas>();
    catalogues::GestorErroresPtr errores = std::make_shared<catalogues::clsGestorErrores>();
    declvalidation::clsGesVal182 reglas;

    // Every step in the start-up's order; false at the first that fails.
    bool cargar();
};

// The rows of a SELECT on a database file, each the texts of its columns.
QList<QStringList> filas(const QString& baseDatos, const QString& sql);

}  // namespace datos_test
