// The donation totals: the sum of the rows not revoked, handed back as one
// extra total, and what it does with rows it cannot read.
#include <gtest/gtest.h>

#include "queries/Entorno.h"
#include "queries/clsControlConsultasDon.h"
#include "shell/Tessal_MAIN_Registros.h"

namespace {

using queries::clsControlConsultasDon;
using queries::FilaConsulta;

// Feeds rows built by hand straight to the donation accumulator, without a search or a query
// window. IniciarConsulta sets the sum to zero, ElementoListado adds the amount of a row whose
// mark says it is not revoked, and ObtenerTotalesAdicionales appends the sum to the totals it is
// given. A row that cannot be read shows a message box and leaves the sum alone.
FilaConsulta fila(const QString& marca, const QString& importe) {
    FilaConsulta f;
    f.add(u"GARCIA"_qs, u"NOMBRE"_qs);
    f.add(importe, u"DON_DIN"_qs);
    f.add(marca, u"REVOCACION_PAN"_qs);
    return f;
}

class TotalesDonativos : public queries_test::Entorno {};

TEST_F(TotalesDonativos, OnlyRowsMarkedNotRevokedCount) {
    struct Caso {
        const char* marca;
        const char* importe;
        bool cuenta;
    };
    // The mark counts as "NO" or "EZ" whatever its case and outer blanks; an empty mark does not
    // count. Amounts may carry thousands dots and a single decimal.
    const Caso casos[] = {
        {"NO", "10,00", true},       {" no ", "1.234,56", true}, {"Ez", "2,25", true},  {"ez  ", "-3,00", true},
        {"SI", "5,50", false},       {"BAI", "7,00", false},     {"", "9,00", false},   {"NO", "0,00", true},
        {"NO", "1.000.000,5", true},
    };
    for (const Caso& caso : casos) {
        clsControlConsultasDon d;
        d.IniciarConsulta();
        FilaConsulta f = fila(QString::fromUtf8(caso.marca), QString::fromUtf8(caso.importe));
        d.ElementoListado(f);
        // A counted amount of 0,00 leaves the sum at zero as well, so that case is expected to
        // look like one not counted.
        EXPECT_EQ(d.curTotalNoRevocado().isZero(), !caso.cuenta || QString::fromUtf8(caso.importe) == u"0,00")
            << caso.marca << " " << caso.importe;
        EXPECT_EQ(f.item(u"NOMBRE"_qs), u"GARCIA") << "the row is left as it was";
    }
    sinCajas();
}

TEST_F(TotalesDonativos, TheSumIsHandedBackWithTheMessageAndStartsAgainEachSearch) {
    clsControlConsultasDon d;
    d.strIdioma = u"E"_qs;
    d.IniciarConsulta();
    for (auto [m, i] : {std::pair{"NO", "10,00"}, {"SI", "5,50"}, {"EZ", "2,25"}}) {
        FilaConsulta f = fila(QString::fromLatin1(m), QString::fromLatin1(i));
        d.ElementoListado(f);
    }
    queries::TotalesConsulta totales;
    // A total already present has to stay first: the new one is appended as item 2, counting from
    // 1.
    totales.add({plat::Amount::fromUnits(1), u"antes"_qs, u"NUM"_qs});
    d.ObtenerTotalesAdicionales(totales);
    ASSERT_EQ(totales.count(), 2);
    // 10,00 + 2,25 = 12,25, which is 122500 in ten-thousandths; the 5,50 marked SI is left out.
    EXPECT_EQ(totales.item(2).VALOR, plat::Amount::fromRaw(122500));
    EXPECT_EQ(totales.item(2).DESCRIPCION, shell::Tessal_MAIN::strObtenerMensaje(u"LIS"_qs, 4, u"E"_qs));
    EXPECT_FALSE(totales.item(2).TIPO.has_value());

    d.IniciarConsulta();
    FilaConsulta f = fila(u"NO"_qs, u"1,00"_qs);
    d.ElementoListado(f);
    // Without the restart the sum would be 13,25.
    EXPECT_EQ(d.curTotalNoRevocado(), plat::Amount::fromUnits(1));
    sinCajas();
}

TEST_F(TotalesDonativos, ARowItCannotReadShowsOneBoxAndAddsNothing) {
    FilaConsulta sinMarca;
    sinMarca.add(u"10,00"_qs, u"DON_DIN"_qs);
    FilaConsulta sinImporte;
    sinImporte.add(u"NO"_qs, u"REVOCACION_PAN"_qs);
    // Two rows lack a needed key, and two have amounts that are no number: a word, and a text with
    // two decimal commas.
    for (FilaConsulta f : {sinMarca, sinImporte, fila(u"NO"_qs, u"diez"_qs), fila(u"NO"_qs, u"1,2,3"_qs)}) {
        clsControlConsultasDon d;
        // IniciarConsulta is not called here, so the zero below also shows that a new object
        // starts empty.
        d.ElementoListado(f);
        EXPECT_TRUE(d.curTotalNoRevocado().isZero());
        EXPECT_EQ(titulos(), QStringList{u"Acumular Totales"_qs});
    }
}

}  // namespace
