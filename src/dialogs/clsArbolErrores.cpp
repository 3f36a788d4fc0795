/*
 * Gathers errors into groups held in one flat collection, where the tree exists only as keys: each
 * group names its parent and lists its children. A parent must be added before its children,
 * because AgregarGrupo links them at that moment. booAgregarError then files each error under its
 * group and counts it against the limit. MostrarVentana can prune the groups without errors
 * through EliminarNodosVacios before it passes the collection, shared and not copied, to a modal
 * window.
 */
#include "dialogs/clsArbolErrores.h"

#include <QApplication>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dialogs/Controles.h"
#include "dialogs/F_ARBOL_ERRORES.h"
#include "dialogs/F_AVANCE.h"
#include "dialogs/clsGesMSG.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace dialogs {

namespace {

// One form for keys and group types, so that " g1 " and "G1" name the same group.
QString clave(const QString& s) {
    return plat::upper(plat::trimBlanks(s));
}

}  // namespace

const plat::Collection<EntradaErrorArbolPtr>& clsGrupoErrores::colErrores() const {
    // One shared empty collection stands in until the first error arrives, so callers can count
    // and iterate without testing for null.
    static const plat::Collection<EntradaErrorArbolPtr> ninguno;
    return m_colErrores ? *m_colErrores : ninguno;
}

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
    // The order is fixed, message, field, value, and empty texts are stored too, so readers can
    // rely on three positions.
    entrada->add(plat::trimBlanks(p_strMensaje));
    entrada->add(plat::trimBlanks(p_strCampo));
    entrada->add(plat::trimBlanks(p_strValor));
    if (!m_colErrores) m_colErrores = std::make_unique<plat::Collection<EntradaErrorArbolPtr>>();
    m_colErrores->add(entrada);
}

void clsGrupoErrores::AgregarHijo(const QString& p_strClave) {
    m_colHijos.append(p_strClave);
}

// Recursive: a group with 2 errors of its own and children holding 3 and 1 answers 6. A failure
// while adding up makes this group's whole count 0, its own errors included, and the group above
// goes on with that 0.
int32_t clsGrupoErrores::lngNumeroErrores(const GruposErrores& p_colErrores) const {
    int32_t total = 0;
    const bool ok = plat::trap(QStringLiteral("lngNumeroErrores"), [&] {
        total = colErrores().count();
        for (const QString& hijo : colHijos()) total += p_colErrores(hijo)->lngNumeroErrores(p_colErrores);
    });
    return ok ? total : 0;
}

// Removes just the link; the group itself stays in the tree's collection.
void clsGrupoErrores::EliminarHijo(const QString& p_strClave) {
    plat::trap(QStringLiteral("Eliminar Hijo"), [&] {
        const QString buscada = plat::foldKey(clave(p_strClave));
        for (qsizetype i = 0; i < m_colHijos.size(); ++i) {
            if (plat::foldKey(m_colHijos.at(i)) == buscada) {
                m_colHijos.removeAt(i);
                // Leaves the lambda, so the fault below is raised only when no child matched.
                return;
            }
        }
        throw plat::err::fault(plat::err::SubscriptOutOfRange);
    });
}

clsArbolErrores::clsArbolErrores() {
    Inicializar();
}

void clsArbolErrores::Inicializar() {
    // A new collection, not a cleared one: whoever still holds the old pointer, such as a pruning
    // walk, keeps its groups. The limit and the model text are left as they were.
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
    // A text made by concatenation keeps room to grow; a tree of many groups keeps only the text.
    grupo->strDescripcion.squeeze();
    grupo->strTipoGrupo = p_strTipoGrupo;
    // Pruning relies on every group having a key.
    if (grupo->strClave.isEmpty()) {
        plat::msgBox(QStringLiteral("Un grupo de errores debe tener clave."), plat::mb::OkOnly, QString());
        return;
    }
    // The group enters the collection before its parent is looked for. On a repeated key the first
    // group stays and the new one is dropped.
    if (!colErrores->tryAdd(grupo, grupo->strClave)) {
        plat::msgBox(QStringLiteral("Ya existe un grupo de errores con la clave '") + grupo->strClave +
                         QLatin1Char('\''),
                     plat::mb::OkOnly, QString());
        return;
    }
    if (grupo->strClavePadre.isEmpty()) return;
    clsGrupoErroresPtr* padre = colErrores->find(grupo->strClavePadre);
    if (!padre) {
        // The group remains in the collection in this case, though no parent lists it.
        plat::msgBox(
            QStringLiteral("No se encuentra el grupo padre '") + grupo->strClavePadre + QStringLiteral("'."),
            plat::mb::Information, QString());
        return;
    }
    // One copy of the parent's key for all its children.
    if ((*padre)->strClave == grupo->strClavePadre) grupo->strClavePadre = (*padre)->strClave;
    (*padre)->AgregarHijo(grupo->strClave);
}

void clsArbolErrores::AgregarColeccionErrores(const QString& p_strClaveGrupo,
                                              ColeccionErrores& p_colErrores) {
    plat::trap(QStringLiteral("AgregarColeccionErrores"), [&] {
        for (auto& item : p_colErrores) {
            if (!item) throw plat::err::objectNotSet();
            while (item->count() < 3) item->add(QString());
            // Stops at the first refusal, so an unknown group is told once and not once per item.
            // Errors over the limit answer true and do not stop the loop.
            if (!booAgregarError(p_strClaveGrupo, item->item(1), item->item(2), item->item(3))) return;
        }
    });
}

bool clsArbolErrores::booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                                      const QString& p_strCampo, const QString& p_strValor) {
    // Tested before the group is looked up, so past the limit an unknown group gives no message.
    // With a limit of 500, the 500th error enters while the count is 499; the next one only sets
    // the flag.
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

// A pass takes out the groups that have neither children nor errors at that moment, which may
// leave their parents empty for the next pass. For a chain A, B, C without errors, C goes first,
// then B, then A, and a fourth pass finds nothing and ends the loop. lngNumErrores needs no
// change, since the removed groups hold no errors.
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
        // Lets the progress window repaint, but also lets other event handlers run in the middle
        // of the walk.
        QApplication::processEvents();
    };

    // After a trapped failure the current pass is still completed, but no further one starts.
    bool fallo = false;
    while (!fallo) {
        // The pass marks its empty groups; it keeps nothing else per group.
        std::vector<clsGrupoErrores*> vacios;
        for (int i = 1; i <= grupos->count(); ++i) {
            if (!plat::trap(titulo, [&] {
                    clsGrupoErrores& g = *grupos->item(i);
                    if (g.colHijos().isEmpty() && g.colErrores().isEmpty()) {
                        g.m_booVacio = true;
                        // Plain pointers are enough, because grupos keeps the groups alive until
                        // the collection is replaced at the end of the pass.
                        vacios.push_back(&g);
                    }
                }))
                fallo = true;
            paso();
        }
        if (vacios.empty()) break;
        // Each parent and the collection are rewritten once per pass: taking
        // the groups out one by one would shift all those behind each, which
        // a tree with a group per record cannot afford.
        std::vector<clsGrupoErrores*> padres;
        std::unordered_set<const clsGrupoErrores*> vistos;
        for (clsGrupoErrores* g : vacios) {
            if (!plat::trap(titulo, [&] {
                    if (g->strClavePadre.isEmpty()) return;
                    clsGrupoErrores* padre = grupos->item(g->strClavePadre).get();
                    // Many empty groups may share a parent; the set lets it enter the list once.
                    if (vistos.insert(padre).second) padres.push_back(padre);
                }))
                fallo = true;
            paso();
        }
        for (clsGrupoErrores* padre : padres) {
            padre->m_colHijos.removeIf([&](const QString& hijo) {
                const clsGrupoErroresPtr* h = grupos->find(hijo);
                // Keys that match no group are kept, as are those of groups that stay.
                if (!h || !(*h)->m_booVacio) return false;
                (*h)->m_booDesenlazado = true;
                return true;
            });
        }
        // One that was not among its parent's children: told as a single removal tells it.
        for (clsGrupoErrores* g : vacios) {
            if (g->m_booDesenlazado || g->strClavePadre.isEmpty()) continue;
            if (const clsGrupoErroresPtr* padre = grupos->find(g->strClavePadre)) (*padre)->EliminarHijo(g->strClave);
        }
        GruposErrores quedan;
        for (int i = 1; i <= grupos->count(); ++i)
            if (!grupos->item(i)->m_booVacio) quedan.add(grupos->item(i), grupos->keyRef(i));
        *grupos = std::move(quedan);
        // One step for each removed group keeps the progress moving. The groups behind these
        // pointers may be gone by now, so only the count is used.
        for (size_t i = 0; i < vacios.size(); ++i) paso();
    }
    avance.Descargar(false);
}

void clsArbolErrores::MostrarVentana(const clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios) {
    // Tested before pruning: a tree that pruning leaves empty still opens its window.
    if (colErrores->isEmpty()) return;
    if (p_booEliminarNodosVacios) {
        // The inner block ends reloj before the modal window opens.
        RelojDeArena reloj;
        EliminarNodosVacios(p_objGesMensajes);
    }
    F_ARBOL_ERRORES ventana;
    // A borrowed pointer is enough, since ventana is local and does not outlive this call.
    ventana.objGestorMensajes = &p_objGesMensajes;
    ventana.colErrores = colErrores;
    ventana.setStrModelo(m_strModelo);
    ventana.MostrarModal();
}

}  // namespace dialogs
