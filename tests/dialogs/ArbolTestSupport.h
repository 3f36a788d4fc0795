/*
 * Builds in memory the message table that error tree tests hand to a window. The rows carry their
 * texts in both languages whatever idioma is, which is only stored as the table's current
 * language. The caller owns the result and must keep it alive while a window holds its raw
 * pointer.
 */
#pragma once
// A text table with the codes the error tree and its window ask for.
#include <memory>

#include "dialogs/clsGesMSG.h"

namespace dialogs_test {

inline std::unique_ptr<dialogs::clsGesMSG> textos(const QString& idioma = QStringLiteral("C")) {
    auto msg = std::make_unique<dialogs::clsGesMSG>();
    msg->strIdioma = idioma;
    const char* filas[][3] = {{"M_LISTA_ERRORES", "Lista de errores", "Akatsen zerrenda"},
                              {"M_SALIR", "Salir", "Irten"},
                              {"M_CARGA_ERRORES", "Cargando errores", "Akatsak kargatzen"},
                              {"M_GENERANDO_INFORME", "Generando informe", "Txostena sortzen"},
                              {"M_CANCELAR", "Cancelar", "Utzi"},
                              {"M_ESPERE", "Espere", "Itxaron"}};
    for (const auto& f : filas) {
        auto e = std::make_shared<dialogs::clsGesMSG::Entrada>();
        e->add(QString::fromUtf8(f[1]), QStringLiteral("C"));
        e->add(QString::fromUtf8(f[2]), QStringLiteral("E"));
        // The code is the key; the entry already holds both texts when it goes in.
        msg->colMensajes->add(e, QString::fromUtf8(f[0]));
    }
    return msg;
}

}  // namespace dialogs_test
