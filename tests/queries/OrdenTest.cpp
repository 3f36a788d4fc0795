// The lasting sort order: the dialog, the order it hands back, and the order
// kept in the program INI.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "platform/Ini.h"
#include "queries/Entorno.h"
#include "queries/F_ORDENAR_CONSULTA.h"

namespace {

using namespace queries_test;
using queries::F_ORDENAR_CONSULTA;

// Plays the user in the sort dialog and checks where the chosen order ends up: the INI section
// named here, the ORDER BY of the built statement and the rows of the list. A stored order is
// written with guardar before preparar, which reads it into the engine. alAbrirse queues the
// user's actions and ordenarPor then opens the dialog, in that order, because the actions run
// while the dialog is up. What they see is put in the fixture's two lists and compared after the
// dialog has closed.
const QString kSeccion = QStringLiteral("Consultas_F_PRUEBA");

// A line with a direction mark gets it as a suffix, 1 for ascending and 2 for descending; mark 0
// leaves the bare text. "Nombre/1" is the name, ascending.
QStringList textos(const QTreeWidget* l) {
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = l->topLevelItem(i);
        const int imagen = F_ORDENAR_CONSULTA::intImagen(it);
        out << (imagen ? it->text(0) + u'/' + QString::number(imagen) : it->text(0));
    }
    return out;
}

class Orden : public Entorno {
  protected:
    void guardar(const QList<std::pair<QString, QString>>& orden, int numero = -1) {
        // A negative numero stands for the number of pairs. The keys that follow are numbered from
        // 1.
        plat::ini::writeString(ini(), kSeccion, u"NumeroCampos"_qs, QString::number(numero < 0 ? orden.size() : numero));
        for (int i = 0; i < orden.size(); ++i) {
            plat::ini::writeString(ini(), kSeccion, u"Campo_"_qs + QString::number(i + 1), orden[i].first);
            plat::ini::writeString(ini(), kSeccion, u"Orden_"_qs + QString::number(i + 1), orden[i].second);
        }
    }
    // The raw "key=value" lines, so keys beyond the stored count show up as well.
    QStringList seccion() { return plat::ini::section(ini(), kSeccion); }
    // What the user does once the dialog is up; the direction menu answers
    // with `direccion` (0 or 2), or is closed without a choice (-1).
    void alAbrirse(std::function<void(F_ORDENAR_CONSULTA&)> usuario, int direccion = -1) {
        // A zero timer fires once an event loop runs, here the dialog's own. The captures are
        // copies because alAbrirse has returned by then.
        QTimer::singleShot(0, [usuario, direccion] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<F_ORDENAR_CONSULTA*>(w); d && d->isVisible()) {
                    // Takes the place of the popup menu, which would wait for a real click. A
                    // direction below 0 calls nothing, as if the menu had been closed.
                    d->MostrarMenu = [d, direccion] {
                        if (direccion >= 0) d->mnuAscDesc_Click(direccion);
                    };
                    usuario(*d);
                    return;
                }
            // Reached when no visible dialog was found, so the test fails with a reason.
            ADD_FAILURE() << "no dialog";
        });
    }
    void ordenarPor() { c->OrdenarPor(v.get(), v->lis, -1, true); }
    // Builds the statement from the boxes and the current order without running it.
    QString sentencia() {
        QString sql;
        EXPECT_TRUE(c->booGenerarConsulta(v.get(), sql));
        return sql;
    }

    // Filled inside the dialog's callback and read after ordenarPor returns.
    QStringList disponibles, elegidos;
};

TEST_F(Orden, WithoutASectionEveryDescribedFieldIsAvailableAndClosingWritesNone) {
    preparar();
    // Button 1 cancels and button 0 accepts; both ways have to leave the same section.
    for (int boton : {1, 0}) {
        alAbrirse([this, boton](F_ORDENAR_CONSULTA& d) {
            disponibles = textos(d.lvCampos);
            elegidos = textos(d.lvOrden);
            EXPECT_EQ(d.windowTitle(), u"Ordenar por ...");
            EXPECT_EQ(d.lbl[1]->text(), u"Campos por los que se ordenará la lista");
            EXPECT_EQ(d.lvCampos->headerItem()->text(0), u"Nombre");
            EXPECT_EQ(d.mnuAscDesc[0]->text(), u"Ascendente ");
            EXPECT_EQ(d.mnuAscDesc[2]->text(), u"Descendente");
            d.cmd[boton]->click();
        });
        ordenarPor();
        // The available fields are sorted by caption, and the hidden column is not among them.
        EXPECT_EQ(disponibles, (QStringList{u"Fecha"_qs, u"Importe"_qs, u"Marca"_qs, u"Nombre"_qs, u"Número"_qs}));
        EXPECT_TRUE(elegidos.isEmpty());
        // With nothing chosen the section holds a zero count and no keys.
        EXPECT_EQ(seccion(), QStringList{u"NumeroCampos=0"_qs});
    }
    EXPECT_EQ(sentencia().indexOf(u"ORDER BY"_qs), -1);
    sinCajas();
}

TEST_F(Orden, TheStoredOrderOpensChosenAndAcceptingReloadsInTheNewOrder) {
    // Four keys, two of them special: OCULTO is a hidden field, and "asc" in small letters is not
    // taken as a direction.
    guardar({{u"NUMERO"_qs, u"DESC"_qs}, {u"NOMBRE"_qs, u"ASC"_qs}, {u"OCULTO"_qs, u"ASC"_qs}, {u"FECHA"_qs, u"asc"_qs}});
    preparar();
    ASSERT_TRUE(c->booCargarListView(v.get(), v->lis, -1, true));
    alAbrirse([this](F_ORDENAR_CONSULTA& d) {
        disponibles = textos(d.lvCampos);
        elegidos = textos(d.lvOrden);
        d.cmd[0]->click();
    });
    ordenarPor();
    // The hidden field is not shown; a direction other than the two words has no mark.
    EXPECT_EQ(elegidos, (QStringList{u"Número/2"_qs, u"Nombre/1"_qs, u"Fecha"_qs}));
    // The hidden field is missing here too, so it has no line on either side of the dialog.
    EXPECT_EQ(disponibles, (QStringList{u"Importe"_qs, u"Marca"_qs}));
    // Accepting drops the field that was not shown; the unmarked line takes the direction above it.
    EXPECT_EQ(seccion(), (QStringList{u"NumeroCampos=3"_qs, u"Campo_1=NUMERO"_qs, u"Orden_1=DESC"_qs,
                                      u"Campo_2=NOMBRE"_qs, u"Orden_2=ASC"_qs, u"Campo_3=FECHA"_qs, u"Orden_3=ASC"_qs,
                                      u"Campo_4=FECHA"_qs, u"Orden_4=asc"_qs}));
    // The list is filled again by accepting, now with the numbers in descending order.
    EXPECT_EQ(columna(3), (QStringList{u"2004"_qs, u"2003"_qs, u"12"_qs, u"7"_qs, u"0"_qs, u"0"_qs}));
    // The last two rows share the number 0, so the second key, the name ascending, decides between
    // them.
    EXPECT_EQ(columna(0).mid(4), (QStringList{u"MARTINEZ ROS EVA"_qs, u"O'BRIEN JOHN"_qs}));
    sinCajas();
}

TEST_F(Orden, CancellingKeepsTheStoredOrderWhateverWasDoneInTheDialog) {
    // NO_EXISTE names no field of the query. It counts as a stored key but gets no line in the
    // dialog and no place in the statement.
    const QList<std::pair<QString, QString>> guardado = {
        {u"IMPORTE"_qs, u"DESC"_qs}, {u"NO_EXISTE"_qs, u"ASC"_qs}, {u"NOMBRE"_qs, u"ASC"_qs}};
    guardar(guardado);
    preparar();
    // Taken after preparar, so it shows the file just as the dialog finds it.
    const QStringList antes = seccion();
    alAbrirse([this](F_ORDENAR_CONSULTA& d) {
        elegidos = textos(d.lvOrden);
        d.cmdOrden[3]->click();  // every key back
        // Drops a field that was not in the stored order, so the dialog's list clearly differs
        // from it before the cancel.
        d.lvOrden_OLEDragDrop(u"Fecha"_qs, QPoint());
        d.cmd[1]->click();
    });
    ordenarPor();
    EXPECT_EQ(elegidos, (QStringList{u"Importe/2"_qs, u"Nombre/1"_qs}));
    EXPECT_EQ(seccion(), antes);
    // The engine still holds all three keys, including the unknown one; the statement below names
    // two.
    EXPECT_EQ(c->colOrdenConsulta().count(), 3);
    EXPECT_TRUE(sentencia().endsWith(u" ORDER BY [IMPORTE] DESC, [NOMBRE] ASC"_qs));
    EXPECT_EQ(v->lis->topLevelItemCount(), 0) << "a cancelled dialog runs no search";
    sinCajas();
}

TEST_F(Orden, ReducingTheOrderLeavesTheHigherKeysUnread) {
    guardar({{u"NOMBRE"_qs, u"ASC"_qs}, {u"FECHA"_qs, u"DESC"_qs}, {u"MARCA"_qs, u"ASC"_qs}});
    preparar();
    alAbrirse([](F_ORDENAR_CONSULTA& d) {
        // Selects every chosen line but the first, and the next click sends the selected ones
        // back.
        for (int i = 1; i < d.lvOrden->topLevelItemCount(); ++i) d.lvOrden->topLevelItem(i)->setSelected(true);
        d.cmdOrden[2]->click();
        d.cmd[0]->click();
    });
    ordenarPor();
    // Accepting rewrites the count and the first key; the lines of keys 2 and 3 stay in the file.
    // The count decides how many are read.
    EXPECT_EQ(seccion(), (QStringList{u"NumeroCampos=1"_qs, u"Campo_1=NOMBRE"_qs, u"Orden_1=ASC"_qs,
                                      u"Campo_2=FECHA"_qs, u"Orden_2=DESC"_qs, u"Campo_3=MARCA"_qs, u"Orden_3=ASC"_qs}));
    EXPECT_TRUE(sentencia().endsWith(u" ORDER BY [NOMBRE] ASC"_qs));
    // Read again, the file gives the one key.
    preparar();
    EXPECT_EQ(c->colOrdenConsulta().count(), 1);
}

TEST_F(Orden, TheDirectionMenuDecidesHowFieldsAreAddedAndAnEmptyOrderHasNoOrderBy) {
    guardar({{u"NOMBRE"_qs, u"DESC"_qs}});
    preparar(u"E"_qs);
    alAbrirse(
        [this](F_ORDENAR_CONSULTA& d) {
            EXPECT_EQ(d.lvCampos->headerItem()->text(0), u"Izena");
            EXPECT_EQ(d.mnuAscDesc[0]->text(), u"Behetik gora");
            EXPECT_EQ(d.mnuAscDesc[2]->text(), u"Goitik behera");
            EXPECT_EQ(d.windowTitle(), u"Ordenatu honen arabera...");
            // The menu closed without a choice: nothing moves.
            d.cmdOrden[0]->click();
            disponibles = textos(d.lvCampos);
            d.cmdOrden[3]->click();
            d.cmd[0]->click();
        },
        -1);
    ordenarPor();
    // Five fields are shown and NOMBRE is already chosen, so 4 are left if nothing moved.
    EXPECT_EQ(disponibles.size(), 4);
    // The old first key remains in the file, and the zero count keeps it out of the statement
    // below.
    EXPECT_EQ(seccion(), (QStringList{u"NumeroCampos=0"_qs, u"Campo_1=NOMBRE"_qs, u"Orden_1=DESC"_qs}));
    EXPECT_EQ(sentencia().indexOf(u"ORDER BY"_qs), -1);

    alAbrirse(
        [this](F_ORDENAR_CONSULTA& d) {
            // The order is empty at this point, so all five fields move across, marked with
            // direction 2.
            d.cmdOrden[0]->click();
            elegidos = textos(d.lvOrden);
            d.cmd[0]->click();
        },
        2);
    ordenarPor();
    // Sorted by the Basque captions, so the fields come in another order than in Spanish. The
    // ORDER BY follows these lines from top to bottom.
    EXPECT_EQ(elegidos, (QStringList{u"Data/2"_qs, u"Izena/2"_qs, u"Marka/2"_qs, u"Zenbakia/2"_qs, u"Zenbatekoa/2"_qs}));
    EXPECT_TRUE(sentencia().endsWith(u" ORDER BY [FECHA] DESC, [NOMBRE] DESC, [MARCA] DESC, [NUMERO] DESC, "
                                     u"[IMPORTE] DESC"_qs));
    sinCajas();
}

}  // namespace
