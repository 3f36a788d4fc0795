#include "dialogs/clsArbolErrores.h"

#include <QApplication>
#include <deque>

#include "dialogs/Controles.h"
#include "dialogs/F_ARBOL_ERRORES.h"
#include "dialogs/F_AVANCE.h"
#include "dialogs/clsGesMSG.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace dialogs {

namespace {

QString clave(const QString& s) {
    return plat::upper(plat::trimBlanks(s));
}

}  // namespace

int16_t clsGrupoErrores::intImagen() const {
    const QString tipo = clave(strTipoGrupo);
    if (tipo == QLatin1String("INFORMATIVO")) return 3;
    if (tipo == QLatin1String("GRUPO")) return 2;
    if (tipo == QLatin1String("ERROR")) return 1;
    return 0;
}

void clsGrupoErrores::AgregarError(const QString& p_strMensaje, const QString& p_strCampo,
                                   const QString& p_strValor) {
    auto entrada = std::make_shared<EntradaErrorArbol>();
    entrada->add(plat::trimBlanks(p_strMensaje));
    entrada->add(plat::trimBlanks(p_strCampo));
    entrada->add(plat::trimBlanks(p_strValor));
    colErrores->add(entrada);
}

int32_t clsGrupoErrores::lngNumeroErrores(const GruposErrores& p_colErrores) const {
    int32_t total = 0;
    const bool ok = plat::trap(QStringLiteral("lngNumeroErrores"), [&] {
        total = colErrores->count();
        for (const QString& hijo : *colHijos) total += p_colErrores(hijo)->lngNumeroErrores(p_colErrores);
    });
    return ok ? total : 0;
}

void clsGrupoErrores::EliminarHijo(const QString& p_strClave) {
    plat::trap(QStringLiteral("Eliminar Hijo"), [&] { colHijos->remove(clave(p_strClave)); });
}

clsArbolErrores::clsArbolErrores() {
    Inicializar();
}

void clsArbolErrores::Inicializar() {
    colErrores = std::make_shared<GruposErrores>();
    lngNumErrores = 0;
    booDemasiadosErrores = false;
}

void clsArbolErrores::AgregarGrupo(const QString& p_strTexto, const QString& p_strClave,
                                   const QString& p_strClavePadre, bool p_booDesplegado,
                                   const QString& p_strTipoGrupo) {
    auto grupo = std::make_shared<clsGrupoErrores>();
    grupo->strClave = clave(p_strClave);
    grupo->strClavePadre = clave(p_strClavePadre);
    grupo->booDesplegado = p_booDesplegado;
    grupo->strDescripcion = p_strTexto;
    grupo->strTipoGrupo = p_strTipoGrupo;
    // Pruning relies on every group having a key.
    if (grupo->strClave.isEmpty()) {
        plat::msgBox(QStringLiteral("Un grupo de errores debe tener clave."), plat::mb::OkOnly, QString());
        return;
    }
    if (!colErrores->tryAdd(grupo, grupo->strClave)) {
        plat::msgBox(QStringLiteral("Ya existe un grupo de errores con la clave '") + grupo->strClave +
                         QLatin1Char('\''),
                     plat::mb::OkOnly, QString());
        return;
    }
    if (grupo->strClavePadre.isEmpty()) return;
    clsGrupoErroresPtr* padre = colErrores->find(grupo->strClavePadre);
    if (!padre) {
        plat::msgBox(
            QStringLiteral("No se encuentra el grupo padre '") + grupo->strClavePadre + QStringLiteral("'."),
            plat::mb::Information, QString());
        return;
    }
    (*padre)->colHijos->tryAdd(grupo->strClave, grupo->strClave);
}

void clsArbolErrores::AgregarColeccionErrores(const QString& p_strClaveGrupo,
                                              ColeccionErrores& p_colErrores) {
    plat::trap(QStringLiteral("AgregarColeccionErrores"), [&] {
        for (auto& item : p_colErrores) {
            if (!item) throw plat::Error(QStringLiteral("Object variable not set"), 91);
            while (item->count() < 3) item->add(QString());
            if (!booAgregarError(p_strClaveGrupo, item->item(1), item->item(2), item->item(3))) return;
        }
    });
}

bool clsArbolErrores::booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                                      const QString& p_strCampo, const QString& p_strValor) {
    if (lngNumErrores >= lngNumeroMaximoErrores) {
        booDemasiadosErrores = true;
        return true;
    }
    clsGrupoErroresPtr* grupo = colErrores->find(p_strClaveGrupo);
    if (!grupo) {
        plat::msgBox(QStringLiteral("No existe el grupo de errores '") + p_strClaveGrupo + QLatin1Char('\''),
                     plat::mb::OkOnly, QString());
        return false;
    }
    (*grupo)->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
    ++lngNumErrores;
    return true;
}

void clsArbolErrores::EliminarNodosVacios(const clsGesMSG& p_objGesMensajes) {
    const QString titulo = QStringLiteral("Eliminar Nodos Vacios");
    // Held here, so that a new run started meanwhile leaves this walk whole.
    const std::shared_ptr<GruposErrores> grupos = colErrores;
    F_AVANCE avance;
    avance.setStrCancelar(p_objGesMensajes.strMensaje(QStringLiteral("M_CANCELAR")));
    avance.setStrTitulo(p_objGesMensajes.strMensaje(QStringLiteral("M_GENERANDO_INFORME")));
    avance.lngIncremento = 1;
    avance.lngMaximo = 100000;
    avance.lngMinimo = 1;
    avance.booAutoReverse = true;
    avance.Show();
    const QString espere = p_objGesMensajes.strMensaje(QStringLiteral("M_ESPERE"));
    auto paso = [&] {
        avance.Avanzar(espere);
        QApplication::processEvents();
    };

    bool fallo = false;
    while (!fallo) {
        std::deque<std::pair<QString, QString>> vacios;
        for (int i = 1; i <= grupos->count(); ++i) {
            if (!plat::trap(titulo, [&] {
                    const clsGrupoErrores& g = *grupos->item(i);
                    if (g.colHijos->isEmpty() && g.colErrores->isEmpty())
                        vacios.emplace_back(g.strClave, g.strClavePadre);
                }))
                fallo = true;
            paso();
        }
        if (vacios.empty()) break;
        for (const auto& vacio : vacios) {
            if (!plat::trap(titulo, [&] {
                    if (!vacio.second.isEmpty()) grupos->item(vacio.second)->EliminarHijo(vacio.first);
                }))
                fallo = true;
            paso();
        }
        while (!vacios.empty()) {
            if (!plat::trap(titulo, [&] { grupos->remove(vacios.front().first); })) fallo = true;
            vacios.pop_front();
            paso();
        }
    }
    avance.Descargar(false);
}

void clsArbolErrores::MostrarVentana(const clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios) {
    if (colErrores->isEmpty()) return;
    if (p_booEliminarNodosVacios) {
        RelojDeArena reloj;
        EliminarNodosVacios(p_objGesMensajes);
    }
    F_ARBOL_ERRORES ventana;
    ventana.objGestorMensajes = &p_objGesMensajes;
    ventana.colErrores = colErrores;
    ventana.setStrModelo(m_strModelo);
    ventana.MostrarModal();
}

}  // namespace dialogs
