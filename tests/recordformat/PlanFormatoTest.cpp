// A run's field table must read, tell and build lines exactly as the by-name
// and by-counter paths do, messages included: runs switch from one to the
// other without a byte of their output changing.
#include <gtest/gtest.h>

#include <vector>

#include "Ayuda.h"
#include "recordformat/PlanFormato.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;

namespace {

// The definition files the tests lay out: the installed one and a small one
// with a table.
struct Definicion {
    const char* que;
    QString fichero;
};

std::vector<Definicion> definiciones() {
    return {{"installed declaration formats", tessal_test::stage(q(u"MODIMP/_PRN/F_ENT.TXT"))},
            {"a format with a table", tessal_test::fixture(q(u"recordformat/dos_formatos.txt"))}};
}

// A line where every position holds a character of its own, so a field read
// one place off shows.
QString lineaMarcada(int longitud) {
    QString s;
    for (int i = 0; i < longitud; ++i) s += QChar(u'A' + (i * 7) % 26);
    return s;
}

// The value of each field of the plan from a collection by counter, as a run
// resolves them once: the item of the field's counter key, null when absent.
std::vector<const QString*> porHueco(const PlanFormato& plan, const plat::Collection<QString>& datos) {
    std::vector<const QString*> v;
    for (const PlanFormato::Campo& c : plan.campos()) {
        const QString clave = q(u"K_") + QString::number(c.contador);
        v.push_back(c.contador != 0 && datos.contains(clave) ? &datos.item(clave) : nullptr);
    }
    return v;
}

}  // namespace

TEST(PlanFormato, ReadsEveryFieldWhereTheFormatDoes) {
    for (const Definicion& d : definiciones()) {
        SCOPED_TRACE(d.que);
        clsProcesadorFicheros p;
        {
            plat::ScopedRecordingMessages silencio;
            ASSERT_TRUE(p.booFormatos_Cargar(d.fichero));
        }
        ASSERT_GT(p.colFormatos().count(), 0);
        for (const ClsFormatoPtr& f : p.colFormatos()) {
            SCOPED_TRACE(f->strNombre().toStdString());
            plat::ScopedRecordingMessages m;
            const PlanFormato plan(*f);
            EXPECT_EQ(plan.lngLongitud(), f->lnglongitud());
            EXPECT_EQ(plan.booTieneTabla(), f->booTieneTabla());
            const QString entera = lineaMarcada(f->lnglongitud());
            // Cut short: the fields past its end are read short or empty.
            const QString corta = entera.left(f->lnglongitud() / 2);
            for (const QString& linea : {entera, corta}) {
                std::vector<QString> textos;
                plan.Partir(linea, textos);
                ASSERT_EQ(textos.size(), plan.campos().size());
                for (size_t i = 0; i < textos.size(); ++i) {
                    const PlanFormato::Campo& c = plan.campos()[i];
                    SCOPED_TRACE(c.nombre.toStdString());
                    const ClsCampo* campo = f->booIdentificarCampo(c.nombre, c.tabla);
                    ASSERT_NE(campo, nullptr);
                    EXPECT_EQ(textos[i], campo->strExtraerValor(linea, c.fila));
                    EXPECT_EQ(plan.vista(linea, int(i)), textos[i]);
                    EXPECT_EQ(c.contador, campo->lngContador);
                    EXPECT_EQ(plan.intCampo(c.nombre, c.tabla, c.fila), int(i));
                }
            }
            // Reading by position shows nothing, as reading by name does not.
            EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();
        }
    }
}

TEST(PlanFormato, TellsTheFormatsOfLinesAsTheFormatsDo) {
    clsProcesadorFicheros p;
    plat::ScopedRecordingMessages silencio;
    ASSERT_TRUE(p.booFormatos_Cargar(tessal_test::stage(q(u"MODIMP/_PRN/F_ENT.TXT"))));
    QStringList lineas;
    for (const ClsFormatoPtr& f : p.colFormatos()) {
        const QString linea = p.strGenerarRegistroValDefecto(f->strNombre());
        lineas << linea << linea.left(1) << q(u" ") + linea.mid(1) << linea.toLower();
    }
    lineas << QString();
    for (const ClsFormatoPtr& f : p.colFormatos()) {
        const PlanFormato plan(*f);
        int propias = 0;
        for (const QString& linea : lineas) {
            EXPECT_EQ(plan.booIdentifica(linea), f->booIdentificarRegistro(linea))
                << f->strNombre().toStdString() << " on \"" << linea.left(20).toStdString() << '"';
            propias += plan.booIdentifica(linea) ? 1 : 0;
        }
        // The format's own line, lower-cased too, and the one with a blank put first.
        EXPECT_GE(propias, 1) << f->strNombre().toStdString();
    }
}

TEST(PlanFormato, BuildsTheSameLineWithTheSameMessagesAsACollection) {
    clsProcesadorFicheros p;
    {
        plat::ScopedRecordingMessages silencio;
        ASSERT_TRUE(p.booFormatos_Cargar(tessal_test::fixture(q(u"recordformat/dos_formatos.txt"))));
    }
    const ClsFormatoPtr formato = p.colFormatos().item(q(u"2"));
    const PlanFormato plan(*formato);
    struct Caso {
        const char* que;
        std::vector<std::pair<const char16_t*, const char16_t*>> valores;
    };
    const Caso casos[] = {
        {"every value", {{u"K_4", u"12345678Z"}, {u"K_5", u"150"}}},
        {"an amount with decimals", {{u"K_4", u"12345678Z"}, {u"K_5", u"12.5"}}},
        {"an amount missing", {{u"K_4", u"12345678Z"}}},
        {"an obligatory value empty", {{u"K_4", u""}, {u"K_5", u"3"}}},
        {"an amount that is no number", {{u"K_4", u"12345678Z"}, {u"K_5", u"doce"}}},
        {"an amount too wide for its field", {{u"K_4", u"12345678Z"}, {u"K_5", u"123456789"}}},
        {"a text longer than its field", {{u"K_4", u"12345678Z99"}, {u"K_5", u"1"}}},
        {"other keys only", {{u"K_9", u"x"}, {u"K_40", u"y"}}},
        {"a text with a tab and line ends", {{u"K_4", u"1234\t5678\r\nZ"}, {u"K_5", u"1"}}},
        {"values with blanks around", {{u"K_4", u"  12345678Z "}, {u"K_5", u" 7"}}},
        {"an amount with its sign", {{u"K_4", u"12345678Z"}, {u"K_5", u"+7.5"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        plat::Collection<QString> datos;
        for (const auto& [clave, valor] : c.valores) datos.add(q(valor), q(clave));
        plat::ScopedRecordingMessages porColeccion;
        const QString esperada = p.strMAC_FTO(q(u"2"), datos);
        const QStringList avisos = cajas(*porColeccion);
        porColeccion->clear();
        const QString linea = plan.strConstruir(porHueco(plan, datos));
        EXPECT_EQ(linea, esperada);
        EXPECT_EQ(cajas(*porColeccion), avisos);
    }
}

// Fields without a counter take their default, which may say something on
// every line or refuse every line; affixes, unknown kinds and obligatory
// values as the fields have them.
TEST(PlanFormato, FieldsOfEveryShapeBuildAsTheCollectionDoes) {
    tessal_test::TempFolder d;
    const QString fichero = rf_test::fichero(
        d, q(u"formas.txt"),
        {q(u"3|  -| TIPO_REG | NUM | 1 | 3   | S | Tipo | S | | |"),
         q(u"3|  -| RARO     | XYZ | 2 |     |   | Sin tipo conocido | | | |"),
         q(u"3|  7| MARCADO  | NE+ | 4 |     |   | Con prefijo y sufijo | | X | A |"),
         q(u"3|  8| CODIGO   | XYZ | 3 |     |   | Con contador y sin tipo | | X | B |"),
         q(u"3|  9| NOMBRE   | TXT | 5 |     |   | Obligatorio | S | X | C |"),
         q(u"3|  -| BLANCOS  | TXT | 3 |     |   | Relleno | | | | FILLER"),
         q(u"4|  -| TIPO_REG | NUM | 1 | 4   | S | Tipo | S | | |"),
         q(u"4|  -| FIJO     | DEC3| 6 | ABC |   | Fijo que no cabe | | | |"),
         q(u"4|  9| NOMBRE   | TXT | 5 |     |   | Nombre | | X | C |")});
    clsProcesadorFicheros p;
    {
        plat::ScopedRecordingMessages silencio;
        ASSERT_TRUE(p.booFormatos_Cargar(fichero));
    }
    const std::vector<std::vector<std::pair<const char16_t*, const char16_t*>>> casos = {
        {{u"K_7", u"12"}, {u"K_8", u"ab"}, {u"K_9", u"EVA"}},
        {{u"K_7", u"123456"}, {u"K_9", u""}},
        {{u"K_8", u"abcd"}, {u"K_9", u" LUIS MARTIN "}},
    };
    int construidas = 0;
    for (const char16_t* formato : {u"3", u"4"}) {
        const PlanFormato plan(*p.colFormatos().item(q(formato)));
        for (size_t caso = 0; caso < casos.size(); ++caso) {
            SCOPED_TRACE(QString(q(formato) + u' ' + QString::number(caso)).toStdString());
            plat::Collection<QString> datos;
            for (const auto& [clave, valor] : casos[caso]) datos.add(q(valor), q(clave));
            // Twice each: what a field says it says for every line.
            for (int vez = 0; vez < 2; ++vez) {
                plat::ScopedRecordingMessages porColeccion;
                const QString esperada = p.strMAC_FTO(q(formato), datos);
                const QStringList avisos = cajas(*porColeccion);
                EXPECT_FALSE(avisos.isEmpty());
                porColeccion->clear();
                EXPECT_EQ(plan.strConstruir(porHueco(plan, datos)), esperada);
                EXPECT_EQ(cajas(*porColeccion), avisos);
                construidas += !esperada.isEmpty();
            }
        }
    }
    // Format 3 builds the lines whose values fit, twice each; format 4 none.
    EXPECT_EQ(construidas, 4);
}

TEST(PlanFormato, FormatsWithTablesAndShortValueListsAreNotBuilt) {
    clsProcesadorFicheros p;
    plat::ScopedRecordingMessages m;
    ASSERT_TRUE(p.booFormatos_Cargar(tessal_test::fixture(q(u"recordformat/dos_formatos.txt"))));
    const PlanFormato conTabla(*p.colFormatos().item(q(u"1")));
    plat::Collection<QString> nada;
    EXPECT_TRUE(conTabla.strConstruir(porHueco(conTabla, nada)).isEmpty());
    const PlanFormato sinTabla(*p.colFormatos().item(q(u"2")));
    EXPECT_TRUE(sinTabla.strConstruir({}).isEmpty());
    // A counter that names no field, or two fields, has no place.
    EXPECT_EQ(sinTabla.intContador(0), -1);
    EXPECT_EQ(sinTabla.intContador(77), -1);
    EXPECT_EQ(sinTabla.intContador(5), sinTabla.intCampo(q(u"CUOTA")));
}

// Values by place, as a certificate's box records are built: a line the
// plan gives is the format's own, built without a word; it leaves to the
// format every line that is refused or said something of, or whose values
// do not fill the fields one to one (and a text with control characters,
// which the format drops).
TEST(PlanFormato, ValuesByPlaceBuildAsTheFormatDoesOrNotAtAll) {
    tessal_test::TempFolder d;
    const QString fichero = rf_test::fichero(
        d, q(u"orden.txt"),
        {q(u"5|  -| TIPO_REG | TXT | 2 | 5   | S | Tipo | S | | |"),
         q(u"5|  -| MARCADO  | NE+ | 4 |     |   | Con prefijo y sufijo | | X | A |"),
         q(u"5|  -| RARO     | XYZ | 2 |     |   | Sin tipo conocido | | | |"),
         q(u"5|  -| NOMBRE   | TXT | 5 |     |   | Obligatorio | S | | |")});
    clsProcesadorFicheros certificados, propios;
    {
        plat::ScopedRecordingMessages silencio;
        ASSERT_TRUE(certificados.booFormatos_Cargar(tessal_test::stage(q(u"MDON/_PRN/F_ENT_DON.TXT"))));
        ASSERT_TRUE(propios.booFormatos_Cargar(fichero));
    }
    struct Caso {
        const char* que;
        const char16_t* formato;
        std::vector<const char16_t*> valores;
        bool porPlan;  // whether the plan builds it
    };
    const Caso casos[] = {
        {"an amount", u"P00IM", {u"P00IM", u"990", u"+", u"123456"}, true},
        {"a negative amount", u"P00IM", {u"P00IM", u"990", u"-", u"75"}, true},
        {"an amount too wide", u"P00IM", {u"P00IM", u"990", u"+", u"12345678901234"}, false},
        {"an amount that is no number", u"P00IM", {u"P00IM", u"990", u"+", u"doce"}, false},
        {"an amount with a fraction", u"P00IM", {u"P00IM", u"990", u"+", u"12.5"}, false},
        {"a number", u"P00N0", {u"P00N0", u"992", u"+", u"2004"}, true},
        {"a mark", u"P00MR", {u"P00MR", u"993", u"X"}, true},
        {"a text cut to its field", u"P00TX", {u"P00TX", u"15", u"ZUBIZARRETA ETXEBERRIA DE LA CONCEPCION GOI"}, true},
        {"a text of the code page", u"P00TX", {u"P00TX", u"15", u"MUÑOZ ÍÑIGUEZ ÁNGELA"}, true},
        {"a text with a tab", u"P00TX", {u"P00TX", u"15", u"A\tB"}, false},
        {"fewer values than fields", u"P00IM", {u"P00IM", u"990", u"+"}, false},
        {"more values than fields", u"P00MR", {u"P00MR", u"993", u"X", u"Y"}, false},
        {"an unknown kind", u"5", {u"5", u"12", u"ab", u"EVA"}, false},
        {"an obligatory value empty", u"5", {u"5", u"12", u"ab", u""}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const clsProcesadorFicheros& p = q(c.formato).startsWith(u"P00") ? certificados : propios;
        const ClsFormatoPtr formato = p.colFormatos().item(q(c.formato));
        std::vector<QString> valores;
        Valores datos;
        for (const char16_t* v : c.valores) {
            valores.push_back(q(v));
            datos.add(plat::Value(q(v)));
        }
        plat::ScopedRecordingMessages porFormato;
        const QString esperada = formato->strConstruirRegistro(datos, FormaValores::COL);
        const bool callada = porFormato->shown.empty();
        porFormato->clear();
        const QString linea = PlanFormato(*formato).strConstruirEnOrden(valores);
        EXPECT_TRUE(porFormato->shown.empty()) << "the plan never speaks";
        EXPECT_EQ(!linea.isEmpty(), c.porPlan) << linea.toStdString();
        if (!linea.isEmpty()) {
            EXPECT_EQ(linea, esperada);
            EXPECT_TRUE(callada);
        }
    }
}
