/*
 * Exercises clsArbolErrores, which keeps error groups under their keys in one flat, ordered
 * collection. Parents refer to their children by key, so nesting lives in the keys and not in the
 * storage. Groups are added before their errors; EliminarNodosVacios then drops the groups that
 * lead to no error, and MostrarVentana shows what is left. Misuse is reported by message box, so
 * the tests compare the recorded boxes along with the collection. Item positions count from 1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/ArbolTestSupport.h"
#include "dialogs/F_ARBOL_ERRORES.h"
#include "dialogs/clsArbolErrores.h"
#include "platform/Messages.h"

using dialogs::clsArbolErrores;
using dialogs::ColeccionErrores;
using dialogs::EntradaErrorArbol;

namespace {

// The keys come in the order in which the groups were added, and the tests compare that order as
// well.
QStringList claves(const clsArbolErrores& a) {
    return a.colErrores->keys();
}

class Arbol : public ::testing::Test {
  protected:
    clsArbolErrores arbol;
    plat::ScopedRecordingMessages boxes;
    std::unique_ptr<dialogs::clsGesMSG> msg = dialogs_test::textos();
};

TEST_F(Arbol, ErrorsBeyondTheLimitAreRefusedAndFlagged) {
    arbol.AgregarGrupo(QStringLiteral("G"), QStringLiteral("K_1"), QString(), true,
                       QStringLiteral("INFORMATIVO"));
    // 500 is the limit a new object starts with. Reaching it does not set the flag; the first
    // error beyond it does.
    for (int i = 1; i <= 500; ++i)
        ASSERT_TRUE(arbol.booAgregarError(QStringLiteral("K_1"), QStringLiteral("e"), QString(), QString()));
    EXPECT_FALSE(arbol.booDemasiadosErrores);
    EXPECT_TRUE(arbol.booAgregarError(QStringLiteral("K_1"), QStringLiteral("501"), QString(), QString()));
    // The group does not exist, yet the answer is true and no box appears. Once the limit is
    // reached, an error is dropped before its key is looked up, so a caller cannot tell from the
    // result that it was not stored.
    EXPECT_TRUE(arbol.booAgregarError(QStringLiteral("NO_HAY"), QStringLiteral("502"), QString(), QString()));
    EXPECT_TRUE(arbol.booDemasiadosErrores);
    EXPECT_EQ(arbol.lngNumErrores, 500);
    EXPECT_EQ(arbol.colErrores->item(1)->colErrores().count(), 500);
    EXPECT_TRUE(boxes->shown.empty());

    arbol.lngNumeroMaximoErrores = 2;
    arbol.setStrModelo(QStringLiteral("182"));
    // Empties the collection and resets the count and the flag, but leaves the limit as the caller
    // set it.
    arbol.Inicializar();
    EXPECT_EQ(arbol.lngNumErrores, 0);
    EXPECT_FALSE(arbol.booDemasiadosErrores);
    EXPECT_TRUE(arbol.colErrores->isEmpty());
    EXPECT_EQ(arbol.lngNumeroMaximoErrores, 2);
}

TEST_F(Arbol, KeysAreTrimmedAndUpperCasedButLookedUpAsPassed) {
    arbol.AgregarGrupo(QStringLiteral("Texto"), QStringLiteral("  k_1 "), QString(), true,
                       QStringLiteral("GRUPO"));
    ASSERT_EQ(claves(arbol), QStringList{QStringLiteral("K_1")});
    // The lookup ignores case, so "k_1" finds K_1. It does not trim, so the same key with a
    // leading blank fails further down.
    EXPECT_TRUE(arbol.booAgregarError(QStringLiteral("k_1"), QStringLiteral(" m "), QStringLiteral(" c "),
                                      QStringLiteral(" v ")));
    // An entry holds the message, the field and the value at places 1, 2 and 3, each trimmed when
    // it is stored.
    const auto& e = *arbol.colErrores->item(1)->colErrores().item(1);
    EXPECT_EQ(e(1), QStringLiteral("m"));
    EXPECT_EQ(e(2), QStringLiteral("c"));
    EXPECT_EQ(e(3), QStringLiteral("v"));
    EXPECT_FALSE(arbol.booAgregarError(QStringLiteral(" k_1"), QStringLiteral("m"), QString(), QString()));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("No existe el grupo de errores ' k_1'"));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::OkOnly);
    // The refused error is not counted.
    EXPECT_EQ(arbol.lngNumErrores, 1);
}

TEST_F(Arbol, DuplicateKeysAndMissingParents) {
    arbol.AgregarGrupo(QStringLiteral("Uno"), QStringLiteral("K_1"), QString(), true,
                       QStringLiteral("INFORMATIVO"));
    // The key equals K_1 once it is in upper case. The first group stays as it was, and the second
    // is dropped with a box.
    arbol.AgregarGrupo(QStringLiteral("Otro"), QStringLiteral("k_1"), QString(), false,
                       QStringLiteral("GRUPO"));
    // Here the blank in front of the parent's key does no harm, unlike in booAgregarError, where
    // the key is not trimmed.
    arbol.AgregarGrupo(QStringLiteral("Hijo"), QStringLiteral("K_2"), QStringLiteral(" k_1"), true,
                       QStringLiteral("GRUPO"));
    // A missing parent is reported, but the group is added all the same and keeps the parent key
    // it was given. Code that walks up the tree must therefore expect a parent key that names no
    // group.
    arbol.AgregarGrupo(QStringLiteral("Huerfano"), QStringLiteral("K_3"), QStringLiteral("K_9"), true,
                       QStringLiteral("GRUPO"));
    // A key of blanks is empty after trimming. The group is not added, and this call accounts for
    // the third box.
    arbol.AgregarGrupo(QStringLiteral("Sin clave"), QStringLiteral("  "), QString(), true,
                       QStringLiteral("GRUPO"));
    EXPECT_EQ(claves(arbol),
              (QStringList{QStringLiteral("K_1"), QStringLiteral("K_2"), QStringLiteral("K_3")}));
    EXPECT_EQ(arbol.colErrores->item(1)->strDescripcion, QStringLiteral("Uno"));
    EXPECT_EQ(arbol.colErrores->item(1)->colHijos(), QStringList{QStringLiteral("K_2")});
    EXPECT_EQ(arbol.colErrores->item(3)->strClavePadre, QStringLiteral("K_9"));
    ASSERT_EQ(boxes->shown.size(), 3u);
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("Ya existe un grupo de errores con la clave 'K_1'"));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::OkOnly);
    EXPECT_EQ(boxes->shown[1].text, QStringLiteral("No se encuentra el grupo padre 'K_9'."));
    EXPECT_EQ(boxes->shown[1].style, plat::mb::Information);
}

TEST_F(Arbol, PicturesAndCountsOfGroups) {
    struct Caso {
        const char* tipo;
        int imagen;
    } casos[] = {{"INFORMATIVO", 3}, {" grupo ", 2}, {"Error", 1}, {"OTRO", 0}, {"", 0}};
    // The type is compared without regard to case or outer blanks, so " grupo " gives 2. An
    // unknown or empty type gives 0.
    for (const auto& c : casos) {
        dialogs::clsGrupoErrores g;
        g.strTipoGrupo = QString::fromUtf8(c.tipo);
        EXPECT_EQ(g.intImagen(), c.imagen) << c.tipo;
    }
    arbol.AgregarGrupo(QStringLiteral("R"), QStringLiteral("R"), QString(), true,
                       QStringLiteral("INFORMATIVO"));
    arbol.AgregarGrupo(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("R"), true,
                       QStringLiteral("GRUPO"));
    arbol.AgregarGrupo(QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("A"), true,
                       QStringLiteral("GRUPO"));
    arbol.booAgregarError(QStringLiteral("R"), QStringLiteral("r"), QString(), QString());
    arbol.booAgregarError(QStringLiteral("B"), QStringLiteral("b1"), QString(), QString());
    arbol.booAgregarError(QStringLiteral("B"), QStringLiteral("b2"), QString(), QString());
    // The count covers the group and all that hang below it. The root has one error of its own and
    // B has two, which makes 3; A has none of its own and gets 2 from B.
    EXPECT_EQ(arbol.colErrores->item(1)->lngNumeroErrores(*arbol.colErrores), 3);
    EXPECT_EQ(arbol.colErrores->item(2)->lngNumeroErrores(*arbol.colErrores), 2);
    // A child key that names no group.
    arbol.colErrores->item(2)->AgregarHijo(QStringLiteral("X"));
    // The group that holds it counts 0; its parent still counts its own error.
    EXPECT_EQ(arbol.colErrores->item(2)->lngNumeroErrores(*arbol.colErrores), 0);
    EXPECT_EQ(arbol.colErrores->item(1)->lngNumeroErrores(*arbol.colErrores), 1);
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown.back().title, QStringLiteral("lngNumeroErrores"));
    // Removes the boxes of the failed counts, so that the one from EliminarHijo can be counted
    // alone.
    boxes->clear();
    // The key is trimmed and put in upper case before the child is looked for, so " x " removes X.
    arbol.colErrores->item(2)->EliminarHijo(QStringLiteral(" x "));
    EXPECT_EQ(arbol.colErrores->item(2)->colHijos(), QStringList{QStringLiteral("B")});
    // Removing a child that is not there raises a box and leaves the list as it is.
    arbol.colErrores->item(2)->EliminarHijo(QStringLiteral("Z"));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Eliminar Hijo"));
}

TEST_F(Arbol, CollectionsAreCompletedInPlaceAndStopAtAFailure) {
    arbol.AgregarGrupo(QStringLiteral("G"), QStringLiteral("G"), QString(), true, QStringLiteral("GRUPO"));
    ColeccionErrores col;
    auto corto = std::make_shared<EntradaErrorArbol>();
    corto->add(QStringLiteral("solo mensaje"));
    // The collection shares the entry with this test, so a change made to it inside
    // AgregarColeccionErrores can be seen through corto.
    col.add(corto);
    auto entero = std::make_shared<EntradaErrorArbol>();
    // Holds one text more than the three an entry needs; the fourth plays no part in what is
    // stored.
    for (const char* t : {"m", "c", "v", "sobra"}) entero->add(QString::fromUtf8(t));
    col.add(entero);
    arbol.AgregarColeccionErrores(QStringLiteral("g"), col);
    // The short entry has been filled up with empty texts to three places, in the caller's own
    // object and not in a copy.
    EXPECT_EQ(corto->count(), 3);
    const auto& errores = arbol.colErrores->item(1)->colErrores();
    ASSERT_EQ(errores.count(), 2);
    EXPECT_EQ(errores(1)->item(2), QString());
    EXPECT_EQ(errores(2)->item(3), QStringLiteral("v"));

    // Both entries would fail on the unknown group, but a single box appears because the first
    // failure stops the loop. The count stays at the 2 stored before.
    arbol.AgregarColeccionErrores(QStringLiteral("NO"), col);
    EXPECT_EQ(boxes->shown.size(), 1u);  // the first failure ends it
    EXPECT_EQ(arbol.lngNumErrores, 2);

    ColeccionErrores conNulo;
    // A null entry in the collection has to end in a box and not in a crash.
    conNulo.add(nullptr);
    arbol.AgregarColeccionErrores(QStringLiteral("G"), conNulo);
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[1].title, QStringLiteral("AgregarColeccionErrores"));
}

TEST_F(Arbol, PruningKeepsEveryAncestorOfAnErrorHoweverDeep) {
    const QString g = QStringLiteral("GRUPO");
    arbol.AgregarGrupo(QStringLiteral("raiz"), QStringLiteral("R"), QString(), true,
                       QStringLiteral("INFORMATIVO"));
    arbol.AgregarGrupo(QStringLiteral("hijo"), QStringLiteral("H"), QStringLiteral("R"), true, g);
    arbol.AgregarGrupo(QStringLiteral("nieto"), QStringLiteral("N"), QStringLiteral("H"), true, g);
    arbol.AgregarGrupo(QStringLiteral("vacío"), QStringLiteral("V"), QStringLiteral("H"), true, g);
    // A chain of empty groups, five deep, under the root.
    QString padre = QStringLiteral("R");
    // Each group becomes the parent of the next, from C1 under R down to C5. At first C5 alone has
    // no child, so C1 can go just after the four below it have gone.
    for (int i = 1; i <= 5; ++i) {
        const QString k = QStringLiteral("C%1").arg(i);
        arbol.AgregarGrupo(k, k, padre, true, g);
        padre = k;
    }
    arbol.AgregarGrupo(QStringLiteral("otra raiz"), QStringLiteral("R2"), QString(), true,
                       QStringLiteral("INFORMATIVO"));
    arbol.booAgregarError(QStringLiteral("N"), QStringLiteral("fallo"), QString(), QString());
    arbol.EliminarNodosVacios(*msg);
    // N stays for its error, and H and R because they lead to it. V, the chain and the second root
    // have no error below them and go. The lists of children must shrink along with the
    // collection, as the next checks show.
    EXPECT_EQ(claves(arbol), (QStringList{QStringLiteral("R"), QStringLiteral("H"), QStringLiteral("N")}));
    EXPECT_EQ(arbol.colErrores->item(QStringLiteral("R"))->colHijos(),
              QStringList{QStringLiteral("H")});
    EXPECT_EQ(arbol.colErrores->item(QStringLiteral("H"))->colHijos(),
              QStringList{QStringLiteral("N")});
    EXPECT_TRUE(boxes->shown.empty());
    // The progress window is gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(Arbol, PruningAmongManySiblingsKeepsTheSurvivorsInTheirOrder) {
    // A declarant's donors, as an import gives them: a group each, findings on a few.
    const QString g = QStringLiteral("GRUPO");
    arbol.AgregarGrupo(QStringLiteral("declarante"), QStringLiteral("K_1"), QString(), true, g);
    arbol.AgregarGrupo(QStringLiteral("donantes"), QStringLiteral("K_1_DON"), QStringLiteral("K_1"), true, g);
    QStringList conError;
    for (int i = 2; i <= 3001; ++i) {
        const QString k = QStringLiteral("K_%1").arg(i);
        // The parent's key is passed in lower case, and the group must still be linked to K_1_DON.
        arbol.AgregarGrupo(k, k, QStringLiteral("k_1_don"), true, QStringLiteral("INFORMATIVO"));
        // Picks the first, one in the middle and the last of the 3000 siblings, so that the
        // removals fall between the survivors and not just on one side of them.
        if (i == 2 || i == 1500 || i == 3001) {
            arbol.booAgregarError(k, QStringLiteral("fallo"), QString(), QString());
            conError << k;
        }
    }
    // A group takes its parent's key as that parent holds it.
    EXPECT_EQ(arbol.colErrores->item(QStringLiteral("K_2"))->strClavePadre, QStringLiteral("K_1_DON"));
    arbol.EliminarNodosVacios(*msg);
    // Five of the 3002 groups are left: the two ancestors, then the three with an error in the
    // order they were added. The list of children must show the same order.
    EXPECT_EQ(claves(arbol), QStringList({QStringLiteral("K_1"), QStringLiteral("K_1_DON")}) + conError);
    EXPECT_EQ(arbol.colErrores->item(QStringLiteral("K_1_DON"))->colHijos(), conError);
    EXPECT_EQ(arbol.colErrores->item(QStringLiteral("K_1"))->lngNumeroErrores(*arbol.colErrores), 3);
    // Every group empty after all: the whole tree goes.
    arbol.Inicializar();
    arbol.AgregarGrupo(QStringLiteral("declarante"), QStringLiteral("K_1"), QString(), true, g);
    for (int i = 2; i <= 50; ++i)
        arbol.AgregarGrupo(QStringLiteral("d"), QStringLiteral("K_%1").arg(i), QStringLiteral("K_1"), true, g);
    arbol.EliminarNodosVacios(*msg);
    EXPECT_TRUE(arbol.colErrores->isEmpty());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(Arbol, PruningStopsAfterThePassThatFailed) {
    const QString g = QStringLiteral("GRUPO");
    arbol.AgregarGrupo(QStringLiteral("raiz"), QStringLiteral("R"), QString(), true, g);
    arbol.AgregarGrupo(QStringLiteral("hijo"), QStringLiteral("H"), QStringLiteral("R"), true, g);
    // U names a parent that does not exist. Taking it out of that parent's children fails when it
    // is pruned, and this is the failure the test needs.
    arbol.AgregarGrupo(QStringLiteral("huérfano"), QStringLiteral("U"), QStringLiteral("NADIE"), true, g);
    // Adding U raised a box already, which must not be counted with the one from the pruning.
    boxes->clear();
    arbol.EliminarNodosVacios(*msg);
    // The first pass removed H and U; R, emptied by it, would have gone in the next.
    EXPECT_EQ(claves(arbol), QStringList{QStringLiteral("R")});
    // The pass in which the step failed is finished, so U is gone as well, and the failure is
    // reported once.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Eliminar Nodos Vacios"));
}

// Closes the error tree window as soon as it is shown, noting what it held.
struct Cerrador {
    int vistas = 0;
    // Stays at -1 until a window has been seen, because 0 is a real result: a window without
    // nodes.
    int nodos = -1;
    // Must be called before MostrarVentana, which blocks until the window closes. The timer looks
    // for a visible tree window and arms itself again until it finds one. After closing one it
    // stops, so each further window needs a new call. The object has to outlive a pending timer,
    // which holds a pointer to it.
    void armar() {
        QTimer::singleShot(0, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // qobject_cast gives null for the other top level widgets, the progress window
                // among them, so those are passed over.
                if (auto* v = qobject_cast<dialogs::F_ARBOL_ERRORES*>(w); v && v->isVisible()) {
                    ++vistas;
                    nodos = v->Arbol()->topLevelItemCount();
                    v->close();
                    return;
                }
            }
            armar();
        });
    }
};

TEST_F(Arbol, MostrarVentanaPrunesThenWaitsForTheWindow) {
    Cerrador c;
    // Nothing is armed yet to close a window. If one opened here, the call would not return.
    arbol.MostrarVentana(*msg, true);  // no groups: no window
    arbol.AgregarGrupo(QStringLiteral("raiz"), QStringLiteral("R"), QString(), true, QStringLiteral("GRUPO"));
    arbol.AgregarGrupo(QStringLiteral("otra"), QStringLiteral("S"), QString(), true, QStringLiteral("GRUPO"));
    arbol.booAgregarError(QStringLiteral("S"), QStringLiteral("e"), QString(), QString());
    c.armar();
    // With false the empty group R is kept, so the window has two nodes. The same tree with true
    // below loses R and shows one.
    arbol.MostrarVentana(*msg, false);
    EXPECT_EQ(c.vistas, 1);
    EXPECT_EQ(c.nodos, 2);
    c.armar();
    arbol.MostrarVentana(*msg, true);
    EXPECT_EQ(c.vistas, 2);
    EXPECT_EQ(c.nodos, 1);
    // Every group empty: all pruned, and an empty window still opens.
    arbol.Inicializar();
    arbol.AgregarGrupo(QStringLiteral("raiz"), QStringLiteral("R"), QString(), true, QStringLiteral("GRUPO"));
    c.armar();
    // The check for a tree without groups comes before the pruning. That is why an empty window
    // opens here, while the very first call of this test opened none.
    arbol.MostrarVentana(*msg, true);
    EXPECT_EQ(c.vistas, 3);
    EXPECT_EQ(c.nodos, 0);
    EXPECT_TRUE(arbol.colErrores->isEmpty());
    EXPECT_TRUE(boxes->shown.empty());
}

}  // namespace
