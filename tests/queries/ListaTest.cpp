// A search: the lines of the list, the column totals, the callback's extra
// totals and the status line; and the list sorted by one of its columns.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "common/ctlTextBox.h"
#include "queries/Controles.h"
#include "queries/Entorno.h"

namespace {

using namespace queries_test;

// A callback that notes its calls and adds what the test says.
class Control : public queries::IControlConsultas {
  public:
    // Calls in the order they came: "Iniciar", the joined keys of a listed row, and "Totales n"
    // with the number of totals found on entry.
    QStringList llamadas;
    queries::TotalesConsulta aAgregar;
    // May stay empty. Calling an empty std::function throws, hence the check before its use.
    std::function<void(queries::FilaConsulta&)> cambiar;
    void IniciarConsulta() override { llamadas << u"Iniciar"_qs; }
    void ElementoListado(queries::FilaConsulta& f) override {
        // The keys are noted before cambiar runs, so the log shows the row as the engine handed it
        // over.
        llamadas << f.keys().join(u',');
        if (cambiar) cambiar(f);
    }
    void ObtenerTotalesAdicionales(queries::TotalesConsulta& t) override {
        // The count is taken before anything is added, so "Totales 0" means the column totals are
        // not in this collection.
        llamadas << u"Totales %1"_qs.arg(t.count());
        for (const auto& x : aAgregar) t.add(x);
    }
};

class Lista : public Entorno {
  protected:
    // Hands the result back so that a test can stop on a failed search or expect one.
    bool buscar() { return c->booCargarListView(v.get(), v->lis, -1, true); }
};

TEST_F(Lista, EveryRowIsListedInItsShownFormWithTheColumnTotals) {
    preparar();
    // Buttons and background start in the state opposite to the expected one, so the checks at the
    // end show that the search itself changed them.
    v->cmd1->setEnabled(false);
    v->cmd4->setEnabled(false);
    queries::ponerFondoLista(v->lis, queries::kFondoCambiado);
    ASSERT_TRUE(buscar());
    sinCajas();
    EXPECT_EQ(lineas(), (QStringList{u"GARCIA LOPEZ ANA|05/03/2004|1.234,56|2004|A"_qs,
                                     u"GARRIDO SOLA LUIS|17/11/2003|999,00|2003|B"_qs,
                                     u"O'BRIEN JOHN||0,50|0|"_qs,
                                     u"ASOCIACION 50% DTO|01/01/2004|-12.345,67|7|A"_qs,
                                     u"ASOCIACION 500|31/12/2004|0,00|12|B"_qs,
                                     u"MARTINEZ ROS EVA|05/03/2004|100,00|0|A"_qs}));
    // The alignment value also carries vertical flags; the mask leaves the horizontal part to
    // compare.
    EXPECT_EQ(v->lis->topLevelItem(0)->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(c->lngNumeroRegistros(), 6);
    // The hidden OCULTO column is not listed but its total runs.
    EXPECT_EQ(c->colTotalesColumnas().keys(), (QStringList{u"K_3"_qs, u"K_4"_qs, u"K_5"_qs}));
    // A raw amount counts ten-thousandths: -10.011,61 is -100116100.
    EXPECT_EQ(c->colTotalesColumnas().item(u"K_3"_qs).VALOR, plat::Amount::fromRaw(-100116100));
    // Message 38, the count, then the totals in column order with four blanks before each and two
    // at the end. The number column sums to 2004 + 2003 + 0 + 7 + 12 + 0 = 4026.
    EXPECT_EQ(v->estado->text(), pan(38) + u" 6    Total Imp.: -10.011,61    Total Núm.: 4.026,00    Total Ocu.: 36,25  "_qs);
    EXPECT_TRUE(v->cmd1->isEnabled());
    EXPECT_TRUE(v->cmd4->isEnabled());
    EXPECT_EQ(queries::fondoLista(v->lis), queries::kFondoVigente);
}

TEST_F(Lista, TheCallbackSeesEveryRowAndItsTotalsFollowTheColumnTotals) {
    preparar(u"E"_qs);
    Control control;
    // Both extra totals hold 1234.5 and differ in their kind: without one it shows as "1.234,50",
    // as NUM it shows as "1234,5".
    control.aAgregar.add({plat::Amount::fromRaw(12345000), u"Batura"_qs, std::nullopt});
    control.aAgregar.add({plat::Amount::fromRaw(12345000), u"Kopurua"_qs, u"NUM"_qs});
    // The row is listed as the callback leaves it.
    control.cambiar = [](queries::FilaConsulta& f) {
        // item gives access to the stored value itself, so the assignment changes the row before
        // it becomes a line of the list.
        if (f.item(u"NOMBRE"_qs).startsWith(u"ASOCIACION"_qs)) f.item(u"NOMBRE"_qs) = u"(elkartea)"_qs;
    };
    // The engine is given the address of a local object, so a search through it has to run while
    // this test is active.
    c->objControlConsultas = &control;
    // The value 7 in this box leaves a single row, which keeps the call log short.
    v->txt[8]->setText(u"7"_qs);
    ASSERT_TRUE(buscar());
    // The hidden column is missing from the keys, although its total of 5,00 appears in the status
    // line.
    EXPECT_EQ(control.llamadas,
              (QStringList{u"Iniciar"_qs, u"NOMBRE,FECHA,IMPORTE,NUMERO,MARCA"_qs, u"Totales 0"_qs}));
    EXPECT_EQ(lineas(), QStringList{u"(elkartea)|01/01/2004|-12.345,67|7|A"_qs});
    EXPECT_EQ(v->estado->text(), pan(38, u"E"_qs) +
                                     u" 1    Zenb. guztira: -12.345,67    Zk. guztira: 7,00    Ezk. guztira: 5,00    "
                                     u"Batura guztira: 1.234,50    Kopurua guztira: 1234,5  "_qs);
    // An extra total that came without a kind is an amount.
    EXPECT_EQ(c->colTotalesAdicionales().item(1).TIPO, u"IMP"_qs);
    EXPECT_EQ(c->colTotalesAdicionales().item(2).TIPO, u"NUM"_qs);
    sinCajas();
}

TEST_F(Lista, AnEmptyResultSaysSoAndDisablesPrintAndSort) {
    preparar();
    Control control;
    c->objControlConsultas = &control;
    // The first search fills the list and the count, so the zeros after the second one are a real
    // change.
    ASSERT_TRUE(buscar());
    EXPECT_EQ(c->lngNumeroRegistros(), 6);
    v->txt[0]->setText(u"NADIE"_qs);
    ASSERT_TRUE(buscar());
    // The same message 39 appears in the box, behind the window's title, and in the status label.
    EXPECT_EQ(cajas(), QStringList{u"Prueba: "_qs + pan(39)});
    EXPECT_EQ(v->estado->text(), pan(39));
    EXPECT_EQ(v->lis->topLevelItemCount(), 0);
    EXPECT_EQ(c->lngNumeroRegistros(), 0);
    EXPECT_FALSE(v->cmd1->isEnabled());
    EXPECT_FALSE(v->cmd4->isEnabled());
    // No rows: the extra totals are not asked for.
    EXPECT_EQ(control.llamadas.mid(control.llamadas.size() - 1), QStringList{u"Iniciar"_qs});
}

TEST_F(Lista, AStatementThatCannotBeBuiltListsNothingAndKeepsTheCount) {
    preparar();
    ASSERT_TRUE(buscar());
    // A marker text: if it is still there afterwards, the failed search did not write the status.
    v->estado->setText(u"anterior"_qs);
    // This box expects a date, so the statement fails while it is being built and no query is run.
    v->txt[5]->setText(u"no es fecha"_qs);
    EXPECT_FALSE(buscar());
    EXPECT_EQ(titulos(), QStringList{u"Generar Consulta"_qs});
    EXPECT_EQ(v->lis->topLevelItemCount(), 0);
    // The count still belongs to the earlier search, although its lines are gone from the list.
    EXPECT_EQ(c->lngNumeroRegistros(), 6);
    EXPECT_EQ(v->estado->text(), u"anterior");
    EXPECT_EQ(queries::fondoLista(v->lis), queries::kFondoVigente);
}

TEST_F(Lista, MoreRowsThanASixteenBitCounterHoldsAreListedAndTotalled) {
    datos(u"DELETE FROM PRUEBA"_qs);
    // 40000 lies above 32767, the largest signed 16-bit number.
    datos(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
          u"INSERT INTO PRUEBA (NOMBRE, IMPORTE, NUMERO) SELECT 'D' || i, 1.25, i FROM n"_qs);
    preparar();
    ASSERT_TRUE(buscar());
    EXPECT_EQ(v->lis->topLevelItemCount(), 40000);
    EXPECT_EQ(c->lngNumeroRegistros(), 40000);
    EXPECT_EQ(v->lis->topLevelItem(39999)->text(0), u"D40000");
    EXPECT_EQ(c->colTotalesColumnas().item(u"K_3"_qs).VALOR, plat::Amount::fromUnits(50000));
    // The sum of 1 to 40000 is 40000 * 40001 / 2 = 800020000; the amounts give 40000 * 1.25 =
    // 50000.
    EXPECT_EQ(c->colTotalesColumnas().item(u"K_4"_qs).VALOR, plat::Amount::fromUnits(800020000));
    EXPECT_TRUE(v->estado->text().startsWith(pan(38) + u" 40000    Total Imp.: 50.000,00"_qs));
}

// ---- The sort by one column ----

class OrdenColumna : public Lista {
  protected:
    void SetUp() override {
        Lista::SetUp();
        preparar();
        ASSERT_TRUE(buscar());
    }
    // OrdenarList counts columns from 1 while columna counts from 0, so the tests subtract 1 when
    // they read the result.
    void ordenar(int columna) { c->OrdenarList(v.get(), v->lis, columna); }
};

TEST_F(OrdenColumna, EachKindSortsByItsValueAndShowsItsTextAgain) {
    struct Caso {
        int columna;
        QStringList ascendente;
    };
    // The values are chosen so that sorting their texts would fail: "12" would come before "7",
    // and 01/01/2004 before 17/11/2003. The empty date sorts before the others.
    const Caso casos[] = {
        {3, {u"-12.345,67"_qs, u"0,00"_qs, u"0,50"_qs, u"100,00"_qs, u"999,00"_qs, u"1.234,56"_qs}},
        {4, {u"0"_qs, u"0"_qs, u"7"_qs, u"12"_qs, u"2003"_qs, u"2004"_qs}},
        {2, {QString(), u"17/11/2003"_qs, u"01/01/2004"_qs, u"05/03/2004"_qs, u"05/03/2004"_qs, u"31/12/2004"_qs}},
        {1, {u"ASOCIACION 50% DTO"_qs, u"ASOCIACION 500"_qs, u"GARCIA LOPEZ ANA"_qs, u"GARRIDO SOLA LUIS"_qs,
             u"MARTINEZ ROS EVA"_qs, u"O'BRIEN JOHN"_qs}},
    };
    for (const Caso& caso : casos) {
        // The direction belongs to the list: each click turns it.
        ordenar(caso.columna);
        QStringList valores = columna(caso.columna - 1);
        // The first click may have sorted downwards, depending on the clicks before it; a second
        // one then gives the ascending order.
        if (valores != caso.ascendente) {
            ordenar(caso.columna);
            valores = columna(caso.columna - 1);
        }
        EXPECT_EQ(valores, caso.ascendente) << caso.columna;
        ordenar(caso.columna);
        QStringList descendente = caso.ascendente;
        // Reversing is enough even with ties, because equal values here also have equal texts,
        // such as the two 05/03/2004.
        std::reverse(descendente.begin(), descendente.end());
        EXPECT_EQ(columna(caso.columna - 1), descendente) << caso.columna;
    }
    // Whole lines move together.
    EXPECT_EQ(lineas().first(), u"O'BRIEN JOHN||0,50|0|");
    sinCajas();
}

TEST_F(OrdenColumna, TheFirstClickSortsAscendingAndALongValueSortsAsItIs) {
    // Replaces the 1.234,56 of the first line, which is why that amount is absent from the
    // expected order.
    v->lis->topLevelItem(0)->setText(2, u"123.456.789,00"_qs);  // longer than the key
    ordenar(1);
    EXPECT_EQ(columna(0).first(), u"ASOCIACION 50% DTO");
    // The next click, on another column, sorts it the other way.
    ordenar(3);
    // Descending by value: the long amount comes first and the negative one last.
    EXPECT_EQ(columna(2), (QStringList{u"123.456.789,00"_qs, u"999,00"_qs, u"100,00"_qs, u"0,50"_qs, u"0,00"_qs,
                                       u"-12.345,67"_qs}));
    sinCajas();
}

TEST_F(OrdenColumna, AnEmptyListStillTurnsTheDirection) {
    v->lis->clear();
    // With no lines to move, the click still records its state.
    ordenar(3);
    EXPECT_EQ(v->lis->topLevelItemCount(), 0);
    EXPECT_TRUE(v->lis->property("Sorted").toBool());
    // The sort state is kept in properties of the list widget. SortKey counts from 0, so column 3
    // is stored as 2.
    EXPECT_EQ(v->lis->property("SortKey").toInt(), 2);
    sinCajas();
}

}  // namespace
