/*
 * Checks how clsProcesadorFicheros tests fixed-width records against formats loaded from a text
 * file, and how it repairs them. The fixture writes and loads two formats, V with several kinds of
 * field and W with a repeated row, and the tests run on that loaded processor with message
 * recorders of their own. The checking calls append findings to a list the caller owns; the
 * correcting call returns a new record and appends warnings.
 */
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;
using rf_test::textos;
using tessal_test::TempFolder;

namespace {

// The fields of V lie end to end: TIPO at 1, N at 2, S at 5, D at 9, U at 17, M at 24, C at 30 and
// T at 34. M takes six characters, since its two digits stand between the prefix *@+ and the
// suffix #. The findings quote these start positions, so a changed width changes the expected
// texts.
class Verificacion : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::ScopedRecordingMessages silencio;
        ASSERT_TRUE(p.booFormatos_Cargar(rf_test::fichero(
            d, q(u"v.txt"),
            {q(u"V|-|TIPO|TXT|1|V|S"), q(u"V|1|N|NUM|3|||Número|S"), q(u"V|2|S|NUM+-|4|||Signo|S"),
             q(u"V|3|D|DEC3+-|8|||Decimal"), q(u"V|-|U|DEC3|7|||Sin signo"), q(u"V|4|M|NE+|2|||Marcado"),
             q(u"V|5|C|CENT|4|||Céntimos"), q(u"V|-|T|TXT|2|||Texto|S"), q(u"W|-|K|TXT|1|W|S"),
             q(u"W|TAB|R|2|1"), q(u"W|7|X|NUM|2|||Fila|S")})));
    }
    // Declared before p, so it is destroyed after it and the folder outlives the processor loaded
    // from it.
    TempFolder d;
    clsProcesadorFicheros p;
    const QString buena = q(u"V012+012+012.345012.345*@+07#0012ab");
    // Cut by the widths this reads V, '1 2', '12a4', '0012.345', '+12.345', 'x@+07!', '00a2' and
    // two blanks. D lacks its sign, U has one, and M is wrong at both ends, so six fields give
    // seven findings.
    const QString mala = q(u"V1 212a40012.345+12.345x@+07!00a2  ");
};

}  // namespace

TEST_F(Verificacion, AGoodRecordPasses) {
    plat::ScopedRecordingMessages m;
    Valores errores;
    QString formato;
    EXPECT_TRUE(p.booFTO_Validar_Extendida(buena, errores, formato));
    EXPECT_EQ(formato, q(u"V"));
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_TRUE(p.booVerificarRegistro(buena, errores));
    EXPECT_TRUE(p.booFTO_VerificarRegistro(buena, errores, q(u"v")));
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_TRUE(m->shown.empty());
}

TEST_F(Verificacion, EveryDefectIsAFindingInFieldOrder) {
    plat::ScopedRecordingMessages m;
    Valores errores;
    // An entry already in the list must stay in front: the check appends and does not clear.
    errores.add(q(u"previo"));
    EXPECT_FALSE(p.booFTO_Validar(mala, errores));
    EXPECT_EQ(textos(errores),
              (QStringList{q(u"previo"), q(u"Contenido Alfanumerico en un Campo numérico N 2"),
                           q(u"Contenido Erroneo en un Campo numérico con signoS 5"),
                           q(u"Contenido Erroneo en un Campo numérico con 3 decimalesD 9"),
                           q(u"Contenido Erroneo en un Campo numérico con 3 decimalesU 17"),
                           q(u"El prefijo de campo no es correcto M 24"),
                           q(u"El sufijo de campo no es correcto M 24"),
                           q(u"Contenido Alfanumerico en un Campo numérico C 30")}));
    EXPECT_TRUE(m->shown.empty());
}

TEST_F(Verificacion, ShortRecordsAndMissingValues) {
    plat::ScopedRecordingMessages m;
    Valores errores;
    // Only TIPO and N are there. S is obligatory and signed, so its absence gives two findings; D,
    // U and C are optional and give none; M is optional too, yet its prefix and suffix are both
    // reported.
    EXPECT_FALSE(p.booFTO_Validar(q(u"V012"), errores));
    EXPECT_EQ(textos(errores), (QStringList{q(u"El campo Ses obligatorio. No tiene valor."),
                                            q(u"Contenido Erroneo en un Campo numérico con signoS 5"),
                                            q(u"El prefijo de campo no es correcto M 24"),
                                            q(u"El sufijo de campo no es correcto M 24"),
                                            q(u"El campo Tes obligatorio. No tiene valor.")}));
    // Blanks are present, not missing; in a numeric field they are wrong.
    errores.clear();
    EXPECT_FALSE(p.booFTO_Validar(q(u"V   +012+012.345012.345*@+07#0012  "), errores));
    EXPECT_EQ(textos(errores), QStringList{q(u"Contenido Alfanumerico en un Campo numérico N 2")});
    EXPECT_TRUE(m->shown.empty());
}

TEST_F(Verificacion, RecordsOfNoFormatAndNamedFormats) {
    plat::ScopedRecordingMessages m;
    Valores errores;
    QString formato = q(u"X");
    EXPECT_FALSE(p.booFTO_Validar_Extendida(q(u"Z123"), errores, formato));
    EXPECT_TRUE(formato.isEmpty());
    EXPECT_EQ(textos(errores),
              QStringList{q(u"El registro no pertenece a ninguno de los formatos posibles.")});

    // A named format is used without identification.
    errores.clear();
    formato = q(u"V");
    // A leading Z fits neither format, but a named format is applied as it is and the fixed value
    // of TIPO is not tested.
    EXPECT_TRUE(p.booVerificarRegistro_Extendida(q(u"Z") + buena.mid(1), errores, formato));
    formato = q(u"NADA");
    EXPECT_FALSE(p.booVerificarRegistro_Extendida(buena, errores, formato));
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_EQ(cajas(*m),
              QStringList{q(u"booVerificarRegistro_Extendida: 'NADA'|Subíndice fuera del intervalo")});
    m->clear();

    EXPECT_FALSE(p.booFTO_VerificarRegistro(buena, errores, q(u"NADA")));
    EXPECT_FALSE(p.booFTO_VerificarRegistro(q(u"V012"), errores, q(u"V")));
    // One finding comes from NADA and six from the short record, its five field defects and the
    // closing line: 1 + 5 + 1 = 7.
    EXPECT_EQ(errores.count(), 7);
    EXPECT_EQ(textoValor(errores.item(1)),
              q(u"El registro no pertenece a ninguno de los formatos posibles."));
    EXPECT_EQ(textoValor(errores.item(7)),
              q(u"El registro no pertenece a ninguno de los formatos posibles."));
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"FTO_VerificarRegistro"));
}

TEST_F(Verificacion, TableRowsAreTestedRowByRow) {
    plat::ScopedRecordingMessages m;
    Valores errores;
    // Row one holds '1x', which is not numeric; row two starts past the end of the record, so X is
    // missing there.
    EXPECT_FALSE(p.booFTO_VerificarRegistro(q(u"W1x"), errores, q(u"W")));
    EXPECT_EQ(textos(errores),
              (QStringList{q(u"Contenido Alfanumerico en un Campo numérico X 2"),
                           q(u"El campo Xes obligatorio. No tiene valor."),
                           q(u"El registro no pertenece a ninguno de los formatos posibles.")}));
    Valores avisos;
    // Row one, '12', is kept; only row two changes, from 'ab' to '00'.
    EXPECT_EQ(p.strCorregirErroresFormato(q(u"W12ab"), q(u"W"), avisos), q(u"W1200"));
    EXPECT_EQ(avisos.count(), 1);
}

TEST_F(Verificacion, CorrectionReplacesWrongValuesWithDefaults) {
    plat::ScopedRecordingMessages m;
    Valores avisos;
    avisos.add(q(u"previo"));
    EXPECT_EQ(p.strCorregirErroresFormato(mala, q(u"v"), avisos), q(u"V000+000+000.000000.000*@+00#0000  "));
    ASSERT_EQ(avisos.count(), 7);  // the field without a counter gives no warning
    QStringList filas;
    // Entry 1 is 'previo', so the warnings start at 2. M has two, for its prefix and its suffix,
    // and both show the value 07 without them.
    for (int i = 2; i <= avisos.count(); ++i) {
        const Valores& a = coleccionDe(avisos.item(i));
        EXPECT_EQ(a.keys(),
                  (QStringList{q(u"ERROR_DESCRIPCION"), q(u"CAMPO_DESCRIPCION"), q(u"CAMPO_VALOR")}));
        filas << textos(a).join(u'|');
    }
    EXPECT_EQ(filas, (QStringList{q(u"Contenido no numérico, se asume '000'.|Número|1 2"),
                                  q(u"Contenido no numérico, se asume '+000'.|Signo|12a4"),
                                  q(u"Contenido no numérico, se asume '+000.000'.|Decimal|0012.345"),
                                  q(u"Contenido no numérico, se asume '*@+00#'.|Marcado|07"),
                                  q(u"Contenido no numérico, se asume '*@+00#'.|Marcado|07"),
                                  q(u"Contenido no numérico, se asume '0000'.|Céntimos|00a2")}));
    // Missing values only: the record comes back as it was.
    avisos.clear();
    EXPECT_EQ(p.strCorregirErroresFormato(q(u"V012+012+012.345012.345*@+07#0012"), q(u"V"), avisos),
              q(u"V012+012+012.345012.345*@+07#0012"));
    EXPECT_TRUE(avisos.isEmpty());
    // A record that ends inside a corrected field gets the default appended.
    EXPECT_EQ(p.strCorregirErroresFormato(q(u"V012+012+012.345012.345x"), q(u"V"), avisos),
              q(u"V012+012+012.345012.345*@+00#"));
    EXPECT_TRUE(m->shown.empty());
    EXPECT_EQ(p.strCorregirErroresFormato(mala, q(u"NADA"), avisos), QString());
    EXPECT_EQ(cajas(*m), QStringList{q(u"strCorregirErroresFormato|Subíndice fuera del intervalo")});
}
