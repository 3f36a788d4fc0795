// The official pages of the three documents: every field of every page
// printed on the PDF printer with a value of its own, read back inside the
// sheet, with the page's texts in its language.
#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <set>

#include "Entorno.h"
#include "attached_documents/PRINCIPAL.h"
#include "platform/TextFile.h"
#include "platform/jet/Jet.h"
#include "platform/printer/Printer.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "recordformat/Valores.h"

using namespace attached_documents;
using namespace anexos_test;

namespace {

struct Pagina {
    const char* codigo;
    const char* objeto;
    QStringList lineas;    // keys of the listing lines
    std::vector<int> filas;  // rows of each listing column
    const char* texto;     // a text of the picture in its language
    const char* menu;      // the main window's command that opens the document
    int lista;             // the declarant list's command (mnuDocAdjuntos) that opens it
    const char* nombre;    // the document's name in the page's language, as the authority gives it
};

// The caption of a command of a window, in a language, without its access key.
QString rotuloMenu(const char* control, bool euskera, const char* pantalla = "MDI", int indice = 0) {
    auto bd = plat::jet::Database::open(tessal_test::sharedStage().file(u"TessalR04.mdb"_qs), false, true);
    const auto r = bd->openSnapshot(
        u"SELECT DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = :P AND CONTROL = :C AND INDICE = :I"_qs,
        {{u"P"_qs, QString::fromLatin1(pantalla)}, {u"C"_qs, QString::fromLatin1(control)}, {u"I"_qs, indice}});
    EXPECT_EQ(r.recordCount(), 1) << control;
    return r.recordCount() == 1 ? r.at(0, euskera ? 1 : 0).toText().remove(u'&') : QString();
}

class Paginas : public Entorno {
  protected:
    void SetUp() override {
        Entorno::SetUp();
        ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    }
    // Every property with a print counter gets a value as long as its field
    // may be, told apart by its counter: "K12AAAA..." (marks "X").
    objects::InstanciaObjetoPtr lleno(const QString& objeto, std::map<int32_t, QString>& esperados) {
        auto i = nuevo(objeto);
        objects::ListaPropiedades props;
        gobjGestorObjetos->ObtenerListaPropiedades(objeto, props);
        for (const QString& p : props) {
            const int32_t contador = gobjGestorObjetos->lngContador(objeto, p);
            if (contador == 0) continue;
            const QString tipo = gobjGestorObjetos->strTipoMemoria(objeto, p);
            if (tipo == u"LNG") {
                poner(objeto, p, plat::Value(int32_t(1000 + contador)), *i);
                esperados[contador] = QString::number(1000 + contador);
            } else if (tipo == u"CUR") {
                poner(objeto, p, plat::Value(plat::Amount::fromDouble(1234.5 + contador)), *i);
            } else if (gobjGestorObjetos->lngNumero(objeto, p) == 1) {
                poner(objeto, p, u"X"_qs, *i);
            } else {
                const int largo = std::min<int>(gobjGestorObjetos->lngNumero(objeto, p), 12);
                const QString v = (u"K%1"_qs.arg(contador) + QString(12, QChar(u'A' + contador % 26))).left(largo);
                poner(objeto, p, v, *i);
                esperados[contador] = v;
            }
        }
        return i;
    }
};

TEST_F(Paginas, EveryFieldOfEveryPageIsPrintedInsideTheSheetInItsLanguage) {
    const std::vector<Pagina> paginas = {
        {"1", "CONTESTACION", {u"K_58"_qs, u"K_59"_qs}, {17, 6}, "Interesado", "mnuContestacion", 2,
         "Contestación a Requerimiento"},
        {"11", "CONTESTACION", {u"K_58"_qs, u"K_59"_qs}, {17, 6}, "Interesduna", "mnuContestacion", 2,
         "Agindei erantzuna"},
        {"2", "RECTIFICACION", {u"K_26"_qs, u"K_27"_qs}, {17, 6}, "Datos del escrito", "mnuEscrito", 1,
         "Escrito de Rectificación"},
        {"12", "RECTIFICACION", {u"K_26"_qs, u"K_27"_qs}, {17, 6}, "Idazkiaren datuak", "mnuEscrito", 1,
         "Zuzentze idazkia"},
        {"3", "RECURSO", {u"K_103"_qs}, {14}, "Acto administrativo recurrido", "mnuRecurso", 3,
         "Recurso de Reposición"},
        {"13", "RECURSO", {u"K_103"_qs}, {14}, "Errekurritutako administrazio-egintza", "mnuRecurso", 3,
         "Berraztertzeko errekurtsoa"},
        {"4", "RECURSO", {u"K_111"_qs}, {16}, "Solicitud de suspensión", "mnuRecurso", 3, "Recurso de Reposición"},
        {"14", "RECURSO", {u"K_111"_qs}, {16}, "Etetea eskatzea", "mnuRecurso", 3, "Berraztertzeko errekurtsoa"},
    };
    for (const Pagina& p : paginas) {
        SCOPED_TRACE(p.codigo);
        std::map<int32_t, QString> valor;
        auto i = lleno(QLatin1String(p.objeto), valor);
        // The page's own fields, from its definition.
        std::set<QString> esperados;
        QStringList definicion;
        ASSERT_TRUE(plat::readLines(programa() + u"/_AX/_PRN/DEF_IMP_AX.TXT"_qs, &definicion, plat::LineEnds::CrLf));
        QString dibujo;
        for (const QString& l : definicion) {
            const QStringList c = l.split(u'@');
            if (c.size() > 3 && c[0] == u"P" && c[1] == QLatin1String(p.codigo)) dibujo = c[3];
            if (c.size() > 5 && c[0] == u"C" && c[1] == QLatin1String(p.codigo) && valor.count(c[5].toInt()))
                esperados.insert(valor[c[5].toInt()]);
        }
        ASSERT_GT(esperados.size(), 3u);
        objects::ValoresMAC mac;
        ASSERT_TRUE(gobjGestorObjetos->booObtenerMAC_IMP(*i, QLatin1String(p.objeto), mac, false));
        const recordformat::Valores valores = recordformat::valoresDe(mac);
        print_support::FilasListado filas;
        const int n = p.filas.front();
        for (int r = 1; r <= n; ++r) {
            auto fila = recordformat::nuevosValores();
            for (int c = 0; c < p.lineas.size(); ++c) {
                const QString& clave = p.lineas[c];
                const int ultima = p.filas[size_t(c)];
                const QString linea = r > ultima ? QString() : clave + u"-L%1 "_qs.arg(r) + QString(90, u'w');
                fila->add(plat::Value(linea), clave);
                if (r == 1 || r == ultima) esperados.insert(clave + u"-L%1"_qs.arg(r));
            }
            filas.add(fila);
        }
        ASSERT_TRUE(gobjProcesadorImpresion->booInicializarImpresora());
        gobjProcesadorImpresion->MAC_ImprimirListado(valores, filas, QLatin1String(p.codigo), n + 1, u"Prueba"_qs);
        gobjProcesadorImpresion->FinalizarDocumento();
        sinCajas();
        EXPECT_TRUE(filas.isEmpty());
        const QString pdf = documentosPdf().last();
        const auto palabras = tessal_test::palabras(pdf);
        std::set<QString> vistos;
        for (const auto& w : palabras) {
            EXPECT_EQ(w.pagina, 1) << w.texto.toStdString();
            EXPECT_GE(w.x0, 0);
            EXPECT_LE(w.x1, 595.3) << w.texto.toStdString() << " leaves the sheet";
            EXPECT_LE(w.y1, 841.9) << w.texto.toStdString();
            vistos.insert(w.texto);
        }
        for (const QString& e : esperados)
            EXPECT_TRUE(vistos.count(e)) << e.toStdString() << " is not printed on page " << p.codigo;
        // The menus name the document as the authority does (the Castilian
        // menus in their own capitals), and so does the page's heading, in
        // capitals.
        const bool euskera = QByteArray(p.codigo).toInt() > 10;
        const QString nombre = QString::fromUtf8(p.nombre);
        for (const QString& menu : {rotuloMenu(p.menu, euskera),
                                    rotuloMenu("mnuDocAdjuntos", euskera, "F_DECLARANTE_LISTA", p.lista)})
            EXPECT_EQ(menu.compare(nombre, euskera ? Qt::CaseSensitive : Qt::CaseInsensitive), 0)
                << menu.toStdString();
        const QString titulo = nombre.toUpper();
        EXPECT_TRUE(textoPdf(pdf).simplified().contains(titulo)) << titulo.toStdString() << " heads no page " << p.codigo;
        // The picture draws its texts as outlines: its language is read in its file.
        const QString imagen = programa() + u"/_AX/_WMF/"_qs + dibujo;
        EXPECT_TRUE(QString::fromUtf8(tessal_test::readAll(imagen)).contains(QString::fromUtf8(p.texto))) << imagen.toStdString();
    }
}

TEST_F(Paginas, TestModePrintsTheDraftMarkAndOtherwiseNot) {
    std::map<int32_t, QString> e;
    auto i = lleno(u"CONTESTACION"_qs, e);
    objects::ValoresMAC mac;
    gobjGestorObjetos->booObtenerMAC_IMP(*i, u"CONTESTACION"_qs, mac, false);
    mac.add(QString(), u"K_58"_qs);
    mac.add(QString(), u"K_59"_qs);
    const recordformat::Valores valores = recordformat::valoresDe(mac);
    for (const bool pruebas : {false, true}) {
        PRINCIPAL::Finalizar();
        ASSERT_TRUE(PRINCIPAL::booInicializar(pruebas));
        ASSERT_TRUE(gobjProcesadorImpresion->booInicializarImpresora());
        gobjProcesadorImpresion->ImprimirPagina(valores, u"1"_qs, u"Prueba"_qs, false);
        gobjProcesadorImpresion->FinalizarDocumento();
        sinCajas();
        const QString t = textoPdf(documentosPdf().last());
        EXPECT_EQ(t.contains(u"Ejemplar no válido"_qs), pruebas);
    }
}

}  // namespace
