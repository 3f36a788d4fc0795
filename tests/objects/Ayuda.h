#pragma once
// What the object manager's tests share: recorded boxes and a loaded manager.
#include <gtest/gtest.h>

#include <QStringList>

#include "AlmacenPrueba.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

namespace objects_test {

inline QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

using tessal_test::ConMensajes;

// The fixture dictionary loaded through the fake storage.
class ConDiccionario : public ConMensajes {
  protected:
    void SetUp() override {
        almacen = AlmacenPrueba::desdeFichero(tessal_test::fixture(QStringLiteral("objects/OBJETOS.txt")));
        ASSERT_EQ(almacen.filas.size(), 12u);
        ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen));
        sinCajas();
    }
    AlmacenPrueba almacen;
    objects::clsgestorObjetos gestor;
};

inline QString claves(const plat::Collection<plat::Value>& c) {
    return c.keys().join(u',');
}

}  // namespace objects_test
