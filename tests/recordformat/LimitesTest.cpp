// Definition files and custom format files are files a user edits or
// receives: a few bytes must not ask for records of gigabytes or for counts
// that the file does not hold. Each is refused at load, quickly, with a
// message that names the file, the place and the value.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "Ayuda.h"
#include "recordformat/Auxiliares.h"
#include "recordformat/FormatosPersonalizados.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;
using tessal_test::TempFolder;

namespace {

// QString::arg puts the number in every %1 of the pattern, so "F|%1|C%1|TXT|0" gives
// "F|1|C1|TXT|0" first. Numbering starts at 1, and n below 1 gives an empty list.
QStringList repetidas(int n, const QString& patron) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << patron.arg(i);
    return out;
}

}  // namespace

TEST(Limites, DefinitionsOfOversizedRecordsAreRefusedAtTheirLine) {
    struct Caso {
        const char* que;
        QStringList lineas;
        // Counted from 1: the definition line at which the running length first passes the limit,
        // not the last line of the file.
        int linea;
    };
    const Caso casos[] = {
        {"a table of 32767 rows of a 32767-character field",
         {q(u"F|TAB|T|32767|1"), q(u"F|1|X|TXT|32767")}, 2},
        {"rows times row length beyond 32 bits",
         {q(u"F|TAB|T|32767|3"), q(u"F|1|A|TXT|32767"), q(u"F|2|B|TXT|32767"), q(u"F|3|C|TXT|32767")}, 2},
        {"small fields of a table of many rows",
         {q(u"F|TAB|T|20000|3"), q(u"F|1|A|TXT|20"), q(u"F|2|B|TXT|20"), q(u"F|3|C|TXT|20")}, 4},
        {"fields of no width still take a step in every row",
         QStringList{q(u"F|TAB|T|32767|31")} + repetidas(31, q(u"F|%1|C%1|TXT|0")), 32},
        {"plain fields adding up", QStringList{q(u"G|1|A|TXT|5")} + repetidas(31, q(u"F|%1|C%1|TXT|32767")), 32},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        TempFolder d;
        const QString ruta = rf_test::fichero(d, q(u"def.txt"), c.lineas);
        // Has to be in place before the load, since the checks below read the message that the
        // load shows.
        plat::ScopedRecordingMessages m;
        clsProcesadorFicheros p;
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(p.booFormatos_Cargar(ruta));
        // The bound is loose so that a slow machine passes; it is there to catch work that grows
        // with the declared sizes.
        EXPECT_LT(reloj.elapsed(), 30000) << "a refusal that walks every row or field";
        // ASSERT rather than EXPECT, because shown[0] is read next and must exist.
        ASSERT_EQ(m->shown.size(), 1u) << cajas(*m).join(u'\n').toStdString();
        EXPECT_EQ(m->shown[0].title, q(u"Carga Formatos"));
        const QString texto = m->shown[0].text;
        EXPECT_TRUE(texto.contains(ruta)) << texto.toStdString();
        // The blank after the number keeps "línea 3" from matching "línea 32".
        EXPECT_TRUE(texto.contains(QStringLiteral("línea %1 ").arg(c.linea))) << texto.toStdString();
        // The message quotes the offending definition line whole; linea counts from 1 and the list
        // from 0.
        EXPECT_TRUE(texto.contains(c.lineas[c.linea - 1])) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::number(kLongitudMaximaRegistro))) << texto.toStdString();
        EXPECT_TRUE(p.strFicheroCargado().isEmpty());
    }
}

// 1000 rows of 999 + 1 characters make exactly 1000000, so the limit itself is allowed and only a
// longer record is refused.
TEST(Limites, ARecordOfTheLongestLengthStillLoadsAndBuilds) {
    TempFolder d;
    const QString ruta = rf_test::fichero(d, q(u"def.txt"), {q(u"F|TAB|T|1000|2"), q(u"F|1|X|TXT|999"),
                                                             q(u"F|2|Z|NUM|1")});
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(ruta)) << cajas(*m).join(u'\n').toStdString();
    EXPECT_EQ(p.colFormatos().item(q(u"F"))->lnglongitud(), kLongitudMaximaRegistro);
    EXPECT_EQ(p.strMAVAC_FTO(q(u"F")).size(), kLongitudMaximaRegistro);
}

TEST(Limites, CustomFormatsRefuseLengthsAndCountsTheFileCannotHold) {
    // One format that declares one field, whose section each field case appends. The two count
    // cases write their own text, as they need other counts.
    const QByteArray general = "[General]\r\nNUM_FORMATOS=1\r\n[Formato01]\r\nNOMBRE=F\r\nNUM_CAMPOS=1\r\n";
    struct Caso {
        const char* que;
        QByteArray texto;
        // The title differs with the level that refuses: a field, the list of formats or one
        // format's list of fields.
        const char16_t* titulo;
        const char16_t* lugar;
    };
    // In the third case each value is within the limit by itself, but the field ends at 999999 + 5
    // - 1 = 1000003, and the message gives that computed end.
    const Caso casos[] = {
        {"a length of two thousand million", general + "[Formato01_Campo01]\r\nNOMBRE=A\r\nLONGITUD=2000000000\r\n",
         u"Cargar campo de formato personalizado", u"[Formato01_Campo01] LONGITUD=2000000000"},
        {"a start beyond any record", general + "[Formato01_Campo01]\r\nNOMBRE=A\r\nP_INICIAL=2000000000\r\n",
         u"Cargar campo de formato personalizado", u"[Formato01_Campo01] P_INICIAL=2000000000"},
        {"a field that ends beyond any record",
         general + "[Formato01_Campo01]\r\nNOMBRE=A\r\nP_INICIAL=999999\r\nLONGITUD=5\r\n",
         u"Cargar campo de formato personalizado", u"[Formato01_Campo01] P_INICIAL+LONGITUD-1=1000003"},
        {"a count of formats the file does not hold",
         "[General]\r\nNUM_FORMATOS=2000000000\r\n[Formato01]\r\nNOMBRE=F\r\n", u"Cargar Formato",
         u"[General] NUM_FORMATOS=2000000000"},
        {"a count of fields the file does not hold",
         "[General]\r\nNUM_FORMATOS=1\r\n[Formato01]\r\nNOMBRE=F\r\nNUM_CAMPOS=2000000000\r\n",
         u"Cargar Formato Personalizado", u"[Formato01] NUM_CAMPOS=2000000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        TempFolder d;
        const QString ruta = d.write(q(u"f.ini"), c.texto);
        plat::ScopedRecordingMessages m;
        clsFPFichero f;
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(f.booCargar(ruta));
        EXPECT_LT(reloj.elapsed(), 30000) << "a refusal that walks every row or field";
        // A refused load leaves no format behind, even where the file does hold a [Formato01]
        // section.
        EXPECT_EQ(f.colFormatos().count(), 0);
        ASSERT_EQ(m->shown.size(), 1u) << cajas(*m).join(u'\n').toStdString();
        EXPECT_EQ(m->shown[0].title, QString::fromUtf16(c.titulo));
        EXPECT_TRUE(m->shown[0].text.contains(ruta)) << m->shown[0].text.toStdString();
        EXPECT_TRUE(m->shown[0].text.contains(QString::fromUtf16(c.lugar))) << m->shown[0].text.toStdString();
    }
}

TEST(Limites, ACustomFieldOfTheLongestLengthStillLoads) {
    TempFolder d;
    // The field ends at 1 + 1000000 - 1 = 1000000, the last position allowed.
    const QString ruta = d.write(q(u"f.ini"), "[General]\r\nNUM_FORMATOS=1\r\n[Formato01]\r\nNOMBRE=F\r\n"
                                              "NUM_CAMPOS=1\r\n[Formato01_Campo01]\r\nNOMBRE=A\r\n"
                                              "P_INICIAL=1\r\nLONGITUD=1000000\r\n");
    plat::ScopedRecordingMessages m;
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(ruta)) << cajas(*m).join(u'\n').toStdString();
    EXPECT_EQ(f.colFormatos().item(q(u"F"))->lnglongitud(), kLongitudMaximaRegistro);
    // No values are given, and the record must still come out at its full length.
    EXPECT_EQ(f.strGenerarRegistro(q(u"F"), Valores()).size(), kLongitudMaximaRegistro);
}
