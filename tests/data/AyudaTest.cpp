// The help pages of the program folder, one a language: pages a browser shows
// from the folder alone, whose record tables are the record formats the
// import reads and whose quoted captions are the ones the program shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "Arranque.h"
#include "Ficheros.h"
#include "platform/Messages.h"
#include "platform/jet/Jet.h"
#include "support/TestSupport.h"

using namespace datos_test;

namespace {

struct Pagina {
    QString idioma;     // the program's language code
    QString lang;       // the page's own language tag
    QString numerico;   // how the page names a numeric field and a text field
    QString alfanumerico;
};
const Pagina kPaginas[] = {{u"C"_qs, u"es"_qs, u"Numérico"_qs, u"Alfanumérico"_qs},
                           {u"E"_qs, u"eu"_qs, u"Zenbakizkoa"_qs, u"Alfanumerikoa"_qs}};

void PrintTo(const Pagina& p, std::ostream* os) { *os << p.idioma.toStdString(); }

QString ruta(const Pagina& p) {
    return tessal_test::stage(u"_html/Normativa_"_qs + p.idioma + u".HTML"_qs);
}

// A caption as a user reads it: no access-key marks, one blank between words.
QString leida(const QString& texto) {
    QString t = texto;
    t.replace(u"&&"_qs, u"\x01"_qs).remove(u'&').replace(u'\x01', u'&');
    return t.simplified();
}

// One row of a record table: its cells.
using Fila = QStringList;

// What the page holds, read as XML (a page that does not read as XML is
// one a browser would have to guess at).
struct Lectura {
    QString error;
    QString lang, charset;
    std::set<QString> ids;
    QStringList enlaces, fuera;          // the hrefs; what reaches outside the page
    QStringList rotulos;                  // the captions quoted in class "ui"
    std::map<QString, std::vector<Fila>> registros;  // record tables by record type
    std::map<QString, QString> titulos;   // the heading before each record table
    QStringList duplicados;
};

Lectura leer(const QByteArray& bytes) {
    Lectura l;
    QXmlStreamReader x(bytes);
    QString rotulo, titulo, ultimoTitulo, registro, celda;
    int enRotulo = 0, enTitulo = 0;
    bool enCelda = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString n = x.name().toString();
            const QXmlStreamAttributes a = x.attributes();
            for (const QXmlStreamAttribute& at : a) {
                const QString nombre = at.name().toString(), valor = at.value().toString();
                if (nombre == u"id" && !l.ids.insert(valor).second) l.duplicados << valor;
                if (nombre == u"href") l.enlaces << valor;
                if (nombre == u"src" || (nombre == u"href" && !valor.startsWith(u'#')) ||
                    valor.contains(u"url("_qs))
                    l.fuera << n + u' ' + nombre + u'=' + valor;
            }
            if (QStringList{u"script"_qs, u"img"_qs, u"iframe"_qs, u"object"_qs, u"embed"_qs, u"link"_qs}.contains(n))
                l.fuera << n;
            if (n == u"html") l.lang = a.value(u"lang"_qs).toString();
            if (n == u"meta" && a.hasAttribute(u"charset"_qs)) l.charset = a.value(u"charset"_qs).toString();
            if (n == u"span" && a.value(u"class"_qs) == u"ui") {
                if (enRotulo++ == 0) rotulo.clear();
            }
            if (n == u"h3") {
                ++enTitulo;
                titulo.clear();
            }
            if (n == u"table" && a.hasAttribute(u"data-registro"_qs)) {
                registro = a.value(u"data-registro"_qs).toString();
                l.titulos[registro] = ultimoTitulo;
            }
            if (!registro.isEmpty() && n == u"tr") l.registros[registro].emplace_back();
            if (!registro.isEmpty() && n == u"td") {
                enCelda = true;
                celda.clear();
            }
        } else if (x.isCharacters()) {
            if (enRotulo) rotulo += x.text();
            if (enTitulo) titulo += x.text();
            if (enCelda) celda += x.text();
        } else if (x.isEndElement()) {
            const QString n = x.name().toString();
            if (n == u"span" && enRotulo && --enRotulo == 0) l.rotulos << leida(rotulo);
            if (n == u"h3" && enTitulo && --enTitulo == 0) ultimoTitulo = titulo.simplified();
            if (n == u"td" && enCelda) {
                l.registros[registro].back() << celda.simplified();
                enCelda = false;
            }
            if (n == u"table") registro.clear();
        }
    }
    if (x.hasError()) l.error = x.errorString() + u" (line "_qs + QString::number(x.lineNumber()) + u')';
    // Rows of the heading have no cells.
    for (auto& [tipo, filas] : l.registros) std::erase_if(filas, [](const Fila& f) { return f.isEmpty(); });
    return l;
}

// Every text the program's tables hold in the language, as captions read.
std::set<QString> rotulosDelPrograma(const QString& idioma) {
    const QString sufijo = idioma == u"E" ? u"_EUS"_qs : u"_CAS"_qs;
    std::set<QString> textos;
    for (const QString& base : {u"TessalR04.mdb"_qs, u"Visor.MDB"_qs, u"_AX/AX.MDB"_qs}) {
        const QString copia = tessal_test::sharedStage().file(base);
        auto db = plat::jet::Database::open(copia, false, true);
        for (const QString& tabla : db->tableNames()) {
            const auto def = db->tableDef(tabla);
            if (!def) continue;
            for (const plat::jet::ColumnDef& c : def->fields) {
                if (!c.name.endsWith(sufijo, Qt::CaseInsensitive)) continue;
                for (const QStringList& f : filas(copia, u"SELECT \"%1\" FROM \"%2\""_qs.arg(c.name, tabla)))
                    textos.insert(leida(f.value(0)));
            }
        }
    }
    return textos;
}

class PaginasDeAyuda : public ::testing::TestWithParam<Pagina> {
  protected:
    void SetUp() override {
        QFile f(ruta(GetParam()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the installation lacks " << f.fileName().toStdString();
        bytes = f.readAll();
        auto utf8 = QStringDecoder(QStringDecoder::Utf8);
        texto = utf8(bytes);
        ASSERT_FALSE(utf8.hasError()) << "not UTF-8";
        pagina = leer(bytes);
        ASSERT_TRUE(pagina.error.isEmpty()) << pagina.error.toStdString();
    }
    QByteArray bytes;
    QString texto;
    Lectura pagina;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Idiomas, PaginasDeAyuda, ::testing::ValuesIn(kPaginas),
                         [](const auto& i) { return i.param.idioma.toStdString(); });

// The page is in its language, in the encoding it declares, and a browser
// needs nothing but the page: no script, picture or address outside it, and
// every in-page link lands on a place of the page.
TEST_P(PaginasDeAyuda, IsOnePageInItsLanguageThatStaysInsideItself) {
    EXPECT_TRUE(texto.startsWith(u"<!DOCTYPE html>"_qs));
    EXPECT_EQ(pagina.lang, GetParam().lang);
    EXPECT_EQ(pagina.charset.toLower(), u"utf-8");
    EXPECT_TRUE(pagina.fuera.isEmpty()) << pagina.fuera.join(u" | "_qs).toStdString();
    EXPECT_TRUE(pagina.duplicados.isEmpty()) << pagina.duplicados.join(u' ').toStdString();
    EXPECT_GE(pagina.enlaces.size(), 19) << "the table of contents";
    for (const QString& e : pagina.enlaces)
        EXPECT_TRUE(pagina.ids.count(e.mid(1))) << "no place " << e.toStdString();
    EXPECT_FALSE(texto.contains(u"http"_qs, Qt::CaseInsensitive));
}

// The import's record layout as the page gives it, field by field, is the
// one of the record formats the import reads the file with: a format changed
// there and not here would send a user to the wrong positions.
TEST_P(PaginasDeAyuda, TheImportRecordTablesAreTheRecordFormatsOfTheImport) {
    plat::ScopedRecordingMessages rec;
    recordformat::clsProcesadorFicheros formatos;
    ASSERT_TRUE(formatos.booFormatos_Cargar(tirsel(u"F_ENT.TXT"_qs))) << cajas(*rec).toStdString();
    ASSERT_EQ(pagina.registros.size(), 2u) << "the declarant's and the donor's record";
    for (const auto& [tipo, filas] : pagina.registros) {
        SCOPED_TRACE("record " + tipo.toStdString());
        const auto campos = datos_test::campos(formatos, tipo);
        ASSERT_EQ(filas.size(), campos.size());
        for (size_t i = 0; i < campos.size(); ++i) {
            const recordformat::ClsCampo& c = *campos[i];
            const int32_t desde = c.lngPosicionInicial(), hasta = desde + c.intLongCampo - 1;
            const QString posiciones =
                desde == hasta ? QString::number(desde) : QString::number(desde) + u'–' + QString::number(hasta);
            const QString tipoCampo = c.strTipoCampo == u"NUM" ? GetParam().numerico : GetParam().alfanumerico;
            EXPECT_EQ(filas[i].mid(0, 3), (QStringList{posiciones, QString::number(c.intLongCampo), tipoCampo}))
                << c.strNombreCampo.toStdString();
            EXPECT_FALSE(filas[i].value(3).isEmpty()) << c.strNombreCampo.toStdString();
        }
        const QString longitud = QString::number(formatos.colFormatos().item(tipo)->lnglongitud());
        EXPECT_TRUE(pagina.titulos[tipo].contains(longitud)) << pagina.titulos[tipo].toStdString();
    }
}

// Every window, menu and button the page names by its caption is named as the
// program shows it in the page's language, so that a user finds it.
TEST_P(PaginasDeAyuda, EveryQuotedCaptionIsOneTheProgramShowsInThatLanguage) {
    const std::set<QString> programa = rotulosDelPrograma(GetParam().idioma);
    ASSERT_GT(programa.size(), 500u);
    EXPECT_GT(pagina.rotulos.size(), 150) << "the page quotes the program's captions";
    QStringList ajenos;
    for (const QString& r : pagina.rotulos)
        if (!programa.count(r)) ajenos << r;
    EXPECT_TRUE(ajenos.isEmpty()) << ajenos.join(u" | "_qs).toStdString();
}
