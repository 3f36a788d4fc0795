// The selected record is the row the user sees, while another connection
// to the same database adds and removes records that sort before it.
#include <QScrollBar>

#include "Fixture.h"
#include "list_control/clsGridLista.h"

namespace lista_test {
namespace {

QString codigo(const list_control::ElementoListaPtr& e) {
    return e ? e->item(QStringLiteral("CODIGO")) : QStringLiteral("(ninguno)");
}

// The list of 100 records scrolled so that it shows records 31 to 46, and a
// second connection to its data file.
struct Desplazada {
    Desplazada() : l(m.crearLista()) {
        l->scbLista->setValue(30);
        otra = plat::jet::Database::open(m.carpeta.file(QStringLiteral("datos.sqlite")), false, false);
    }
    // Selects the grid row as a click does; the record code it shows.
    QString elegir(int p_intFila) {
        l->SeleccionarFilaGrid(l->grdLista, p_intFila);
        return l->grdLista->TextMatrix(p_intFila, 1);
    }
    // What the other workstation does, statements separated by ";".
    void cambiar(const QString& p_strSql) {
        for (const QString& sentencia : p_strSql.split(u';', Qt::SkipEmptyParts)) otra->execute(sentencia);
    }
    MundoLista m{100};
    ctrlLista* l;
    plat::jet::DatabasePtr otra;
};

TEST(FilaMostrada, TheSelectionAndItsNeighboursAreTheRowsShownWhateverSortsBeforeThem) {
    const struct {
        const char* caso;
        const char* sql;
    } cambios[] = {
        {"rows added before", "INSERT INTO DATOS (CODIGO, NOMBRE) VALUES (-3, 'A'), (-2, 'B'), (-1, 'C')"},
        {"rows deleted before", "DELETE FROM DATOS WHERE CODIGO IN (2, 5, 7, 30)"},
        {"both", "INSERT INTO DATOS (CODIGO, NOMBRE) VALUES (0, 'Z'); DELETE FROM DATOS WHERE CODIGO < 4"},
    };
    for (const auto& cambio : cambios) {
        // The first, a middle and the last window row (16 rows on screen).
        for (int paso : {0, 7, 15}) {
            SCOPED_TRACE(std::string(cambio.caso) + ", window row " + std::to_string(paso + 1));
            Desplazada d;
            ASSERT_EQ(d.m.numerosVisibles(), rango(31, 46));
            const int r = d.l->FirstRow() + paso;
            const QString antes = d.l->grdLista->TextMatrix(r - 1, 1);
            const QString despues = d.l->grdLista->TextMatrix(r + 1, 1);
            d.cambiar(QString::fromLatin1(cambio.sql));
            const QString visto = d.elegir(r);
            ASSERT_EQ(visto, QString::number(31 + paso)) << "the screen keeps what it showed";
            EXPECT_EQ(codigo(d.l->colElementoSeleccionado()), visto);
            EXPECT_EQ(d.l->colElementoSeleccionado()->item(QStringLiteral("NOMBRE")),
                      u"Nombre %1"_qs.arg(visto.toInt(), 5, 10, QLatin1Char('0')));
            // The rows just outside the window were read with it: at the
            // edges the neighbours are the records beside the row shown.
            EXPECT_EQ(codigo(d.l->colElementoAnterior()), r == d.l->FirstRow() ? u"30"_qs : antes);
            EXPECT_EQ(codigo(d.l->colElementoSiguiente()), r == d.l->LastRow() ? u"47"_qs : despues);
            // The record is still there: it is read again by its keys.
            EXPECT_TRUE(d.l->booSeleccionVigente(u"aviso"_qs, u"Lista"_qs));
            EXPECT_EQ(codigo(d.l->colElementoSeleccionado()), visto);
            EXPECT_TRUE(d.m.mensajes->shown.empty());
        }
    }
}

TEST(FilaMostrada, ARecordStillThereIsReadAgainWithItsPresentValues) {
    Desplazada d;
    const QString visto = d.elegir(d.l->FirstRow());
    d.cambiar(
        u"INSERT INTO DATOS (CODIGO, NOMBRE) VALUES (-1, 'A'); "
        "UPDATE DATOS SET NOMBRE = 'Cambiado' WHERE CODIGO = %1"_qs.arg(visto));
    ASSERT_EQ(d.l->colElementoSeleccionado()->item(QStringLiteral("NOMBRE")), u"Nombre 00031");
    EXPECT_TRUE(d.l->booSeleccionVigente(u"aviso"_qs, u"Lista"_qs));
    EXPECT_EQ(codigo(d.l->colElementoSeleccionado()), visto);
    EXPECT_EQ(d.l->colElementoSeleccionado()->item(QStringLiteral("NOMBRE")), u"Cambiado");
    // Nothing moved on screen.
    EXPECT_EQ(d.m.numerosVisibles(), rango(31, 46));
}

TEST(FilaMostrada, ARowThatVanishedSaysSoReloadsAndLandsBesideIt) {
    const struct {
        const char* borrados;
        const char* destino;  // the record selected after it
    } casos[] = {
        {"40", "41"},
        {"40, 41", "39"},      // the one after it went too: the one before
        {"39, 40, 41", "-1"},  // both: the first row of the reloaded list
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.borrados);
        Desplazada d;
        ASSERT_EQ(d.elegir(d.l->FirstRow() + 9), u"40");
        d.cambiar(
            u"INSERT INTO DATOS (CODIGO, NOMBRE) VALUES (-1, 'A'); DELETE FROM DATOS WHERE CODIGO IN (%1)"_qs
                .arg(QString::fromLatin1(caso.borrados)));
        EXPECT_FALSE(d.l->booSeleccionVigente(u"El registro ya no existe."_qs, u"Lista"_qs));
        ASSERT_EQ(d.m.mensajes->shown.size(), 1u);
        EXPECT_EQ(d.m.mensajes->shown[0].text, u"El registro ya no existe.");
        EXPECT_EQ(d.m.mensajes->shown[0].title, u"Lista");
        // Reloaded: the count is the present one, and the row selected is
        // the record selected.
        const int borrados = QString::fromLatin1(caso.borrados).split(u',').size();
        EXPECT_EQ(d.l->lngNumRegistros(), 101 - borrados);
        EXPECT_EQ(codigo(d.l->colElementoSeleccionado()), QString::fromLatin1(caso.destino));
        EXPECT_EQ(d.l->grdLista->TextMatrix(d.l->grdLista->RowSel(), 1), QString::fromLatin1(caso.destino));
        EXPECT_TRUE(d.l->booSeleccionVigente(u"aviso"_qs, u"Lista"_qs));
    }
}

}  // namespace
}  // namespace lista_test
