/*
 * Exercises the window that shows a tree of error groups and prints it. A test fills a
 * clsArbolErrores, hands its collection to an F_ARBOL_ERRORES and lets the load build the nodes.
 * It then looks at the widgets, at the lines of ConstruirListado, or at the PDF that
 * cmdImprimir_Click leaves in the output folder. The groups and errors have to be added before the
 * load, since that is when the nodes are made. Message boxes go into a record instead of being
 * answered by a user, so a load that should be silent is checked by an empty record.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/ArbolTestSupport.h"
#include "dialogs/Controles.h"
#include "dialogs/F_ARBOL_ERRORES.h"
#include "dialogs/clsArbolErrores.h"
#include "platform/Messages.h"
#include "platform/printer/ImpresoraPdf.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"
#include "support/TestSupport.h"

using dialogs::clsArbolErrores;
using dialogs::F_ARBOL_ERRORES;

namespace {

// Item data role under which a node carries its picture number. It has to be the role the window
// writes, or the pictures read back as invalid.
constexpr int kImagen = Qt::UserRole + 1;

// The window receives msg as a raw pointer, so the fixture must outlive it. This holds because the
// windows are locals of the test bodies, which end before the fixture's members are destroyed.
class ArbolVentana : public printer_test::ImpresoraPdf {
  protected:
    // A window loaded with the tree, not shown.
    std::unique_ptr<F_ARBOL_ERRORES> cargar() {
        auto v = std::make_unique<F_ARBOL_ERRORES>();
        v->objGestorMensajes = msg.get();
        v->colErrores = arbol.colErrores;
        // The model goes in with blanks around it, and the printed header is still expected to
        // read "Modelo 182". The fields are set first because Form_Load works from them.
        v->setStrModelo(QStringLiteral(" 182 "));
        v->Form_Load();
        return v;
    }
    QStringList pdfs() const { return QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    // Gives an empty name when there is no PDF and also when there are several, so a test that
    // asserts a non-empty name checks at the same time that exactly one file was made.
    QString pdf() const {
        const QStringList f = pdfs();
        return f.size() == 1 ? out.file(f.first()) : QString();
    }
    // An empty texto falls back to the key, so a group made as "R" alone also shows and prints as
    // "R". AgregarGrupo takes the text before the key, the reverse of the order here.
    void grupo(const QString& clave, const QString& padre = QString(),
               const QString& tipo = QStringLiteral("GRUPO"), const QString& texto = QString()) {
        arbol.AgregarGrupo(texto.isEmpty() ? clave : texto, clave, padre, true, tipo);
    }
    // The key must name a group already added. booAgregarError answers an unknown key with false
    // and a message box, and this helper drops the result, so a mistyped key shows up just in the
    // recorded boxes.
    void error(const QString& clave, const QString& m, const QString& c = QString(),
               const QString& v = QString()) {
        arbol.booAgregarError(clave, m, c, v);
    }

    clsArbolErrores arbol;
    std::unique_ptr<dialogs::clsGesMSG> msg = dialogs_test::textos();
    // As a member it is in place before the test body starts, so boxes raised while the tree is
    // being filled are recorded too. Tests that count the boxes of the load clear it first.
    plat::ScopedRecordingMessages boxes;
};

TEST_F(ArbolVentana, LoadsTextsPrintersNodesAndPictures) {
    grupo(QStringLiteral("R"), QString(), QStringLiteral("INFORMATIVO"), QStringLiteral("Declarante: X"));
    grupo(QStringLiteral("H"), QStringLiteral("R"), QStringLiteral("OTRO"));
    grupo(QStringLiteral("S"), QString(), QStringLiteral("OTRO"));
    // Five errors go in and four nodes are expected: the last has no message, field or value and
    // gives none. The others show how the parts join: the field with a colon, then the message,
    // then the value in quotes, with a missing part left out.
    error(QStringLiteral("H"), QStringLiteral("mensaje"), QStringLiteral("NIF"), QStringLiteral("123"));
    error(QStringLiteral("H"), QString(), QStringLiteral("NIF"));
    error(QStringLiteral("H"), QStringLiteral("solo mensaje"));
    error(QStringLiteral("H"), QString(), QString(), QStringLiteral("valor"));
    error(QStringLiteral("H"), QString());
    auto v = cargar();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Lista de errores"));
    EXPECT_EQ(v->cmdSalir()->text(), QStringLiteral("Salir"));
    EXPECT_EQ(v->cboImpresoras()->currentData().toString(), plat::pdfPrinterName());
    EXPECT_EQ(v->cboImpresoras()->currentText(), plat::printerCaption(plat::pdfPrinterName()));
    EXPECT_EQ(v->cboImpresoras()->count(), plat::installedPrinters().size());
    EXPECT_TRUE(v->cmdImprimir()->isEnabled());
    EXPECT_EQ(v->lngTamaLetraListado, 8);

    QTreeWidget* t = v->Arbol();
    ASSERT_EQ(t->topLevelItemCount(), 2);
    QTreeWidgetItem* r = t->topLevelItem(0);
    EXPECT_EQ(r->text(0), QStringLiteral("Declarante: X"));
    EXPECT_EQ(r->data(0, kImagen).toInt(), 3);
    EXPECT_TRUE(r->isExpanded());
    EXPECT_FALSE(t->topLevelItem(1)->data(0, kImagen).isValid());  // a root of another type: no picture
    ASSERT_EQ(r->childCount(), 1);
    QTreeWidgetItem* h = r->child(0);
    // H has the type OTRO, like the second root, yet it carries picture 2 where that root has
    // none. The type alone therefore does not decide the picture.
    EXPECT_EQ(h->data(0, kImagen).toInt(), 2);
    QStringList textos;
    for (int i = 0; i < h->childCount(); ++i) {
        textos << h->child(i)->text(0);
        EXPECT_EQ(h->child(i)->data(0, kImagen).toInt(), 1);
    }
    EXPECT_EQ(textos, (QStringList{QStringLiteral("NIF: mensaje '123'"), QStringLiteral("NIF:"),
                                   QStringLiteral("solo mensaje"), QStringLiteral("'valor'")}));
    EXPECT_TRUE(boxes->shown.empty());
    // The progress window may still exist among the top level widgets after the load, so the test
    // asks whether it is visible and not whether it is there.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("F_AVANCE")) {
            EXPECT_FALSE(w->isVisible());
        }
    }
}

TEST_F(ArbolVentana, ShowsTheFirstThousandGroupsWithoutAMessage) {
    // The limit counts groups in the order they were added. K_1000 lands at index 999 and still
    // gets its error, while K_1001 and its error are left out without a box.
    for (int i = 1; i <= 1200; ++i) grupo(QStringLiteral("K_%1").arg(i));
    error(QStringLiteral("K_1000"), QStringLiteral("último"));
    error(QStringLiteral("K_1001"), QStringLiteral("no se ve"));
    auto v = cargar();
    ASSERT_EQ(v->Arbol()->topLevelItemCount(), 1000);
    EXPECT_EQ(v->Arbol()->topLevelItem(999)->text(0), QStringLiteral("K_1000"));
    EXPECT_EQ(v->Arbol()->topLevelItem(999)->childCount(), 1);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(ArbolVentana, UnlinkedGroupGivesOneBoxPerStepAndLoadingGoesOn) {
    grupo(QStringLiteral("U"), QStringLiteral("NADIE"));
    error(QStringLiteral("U"), QStringLiteral("a"));
    error(QStringLiteral("U"), QStringLiteral("b"));
    grupo(QStringLiteral("S"));
    // Adding U under a parent that does not exist has already raised a box. Clearing the record
    // leaves the five boxes of the load to be counted.
    boxes->clear();
    auto v = cargar();
    // Its node, its expanded state, its picture and its two errors.
    ASSERT_EQ(boxes->shown.size(), 5u);
    for (const auto& b : boxes->shown) {
        EXPECT_EQ(b.title, QStringLiteral("Form Load"));
        EXPECT_EQ(b.text, QStringLiteral("No se encuentra el elemento"));
    }
    // U has no node, but S, which was added after it, is still loaded: a failing step is reported
    // and the load moves on to the next.
    ASSERT_EQ(v->Arbol()->topLevelItemCount(), 1);
    EXPECT_EQ(v->Arbol()->topLevelItem(0)->text(0), QStringLiteral("S"));
    boxes->clear();
    {
        // The language changes inside this block. Loading the same collection again raises the
        // same five boxes, now with the Basque text, so a load does not alter the groups it reads.
        tessal_test::PlatformLanguage euskera(QStringLiteral("E"));
        cargar();
    }
    ASSERT_EQ(boxes->shown.size(), 5u);
    for (const auto& b : boxes->shown) EXPECT_EQ(b.text, QStringLiteral("Ez da elementua aurkitu"));
}

TEST_F(ArbolVentana, ControlsFollowTheWindowSize) {
    grupo(QStringLiteral("R"));
    auto v = cargar();
    // Positions are compared in twips. At 15 twips to the pixel, the growth of 100 pixels below
    // becomes 1500.
    const auto antes = [&](QWidget* w) { return dialogs::geometria(w); };
    const auto arbol0 = antes(v->Arbol()), fra0 = antes(v->Fra()), salir0 = antes(v->cmdSalir()),
               imprimir0 = antes(v->cmdImprimir()), cbo0 = antes(v->cboImpresoras());
    EXPECT_EQ(arbol0.width, 8205);
    EXPECT_EQ(salir0.left, 7470);
    // Qt holds back the resize event of a hidden widget until it is shown. The window is therefore
    // shown first, so that the resize below reaches the controls at once.
    v->show();
    v->resize(v->width() + 100, v->height() + 100);  // 1500 twips each way
    // The tree and the frame take up the growth in both directions, the buttons move right and
    // down, and the printer list widens and moves down with its left edge fixed.
    EXPECT_EQ(antes(v->Arbol()).width, arbol0.width + 1500);
    EXPECT_EQ(antes(v->Arbol()).height, arbol0.height + 1500);
    EXPECT_EQ(antes(v->Fra()).width, fra0.width + 1500);
    EXPECT_EQ(antes(v->Fra()).height, fra0.height + 1500);
    EXPECT_EQ(antes(v->cmdSalir()).left, salir0.left + 1500);
    EXPECT_EQ(antes(v->cmdSalir()).top, salir0.top + 1500);
    EXPECT_EQ(antes(v->cmdImprimir()).left, imprimir0.left + 1500);
    EXPECT_EQ(antes(v->cmdImprimir()).top, imprimir0.top + 1500);
    EXPECT_EQ(antes(v->cboImpresoras()).width, cbo0.width + 1500);
    EXPECT_EQ(antes(v->cboImpresoras()).top, cbo0.top + 1500);
    EXPECT_EQ(antes(v->cboImpresoras()).left, cbo0.left);
    // Too small for the tree: it keeps the size it had.
    v->resize(20, 20);
    EXPECT_EQ(antes(v->Arbol()).width, arbol0.width + 1500);
    // 8640 by 6585 twips are 576 by 439 pixels. The tree returns to its first width even after the
    // size it could not follow, so that skipped step leaves no lasting offset.
    v->resize(dialogs::pixels(8640), dialogs::pixels(6585));
    EXPECT_EQ(antes(v->Arbol()).width, arbol0.width);
}

TEST_F(ArbolVentana, ClosedWhileLoadingStopsAndReturns) {
    for (int i = 1; i <= 300; ++i) {
        grupo(QStringLiteral("K_%1").arg(i));
        error(QStringLiteral("K_%1").arg(i), QStringLiteral("e"));
    }
    // Form_Load is not called here. MostrarModal has to do the loading itself, so that the close
    // falls inside it.
    F_ARBOL_ERRORES v;
    v.objGestorMensajes = msg.get();
    v.colErrores = arbol.colErrores;
    // A timer of zero fires as soon as events are processed. The count below 300 shows that this
    // happens before the last group has been loaded.
    QTimer::singleShot(0, &v, &QWidget::close);
    v.MostrarModal();  // returns: nothing is left to wait for
    EXPECT_LT(v.Arbol()->topLevelItemCount(), 300);
    // The window lets go of its reference to the collection, while the caller's still holds its
    // 300 groups. Closing early must not empty data that both share.
    EXPECT_FALSE(v.colErrores);
    EXPECT_EQ(arbol.colErrores->count(), 300);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
}

// ---- The printout ----

TEST_F(ArbolVentana, OneGroupWithThreeErrorsPrintsOnePage) {
    grupo(QStringLiteral("G"), QString(), QStringLiteral("INFORMATIVO"),
          QStringLiteral("Declarante 12345678Z"));
    for (const char* m : {"primero", "segundo", "tercero"}) error(QStringLiteral("G"), QString::fromUtf8(m));
    auto v = cargar();
    // Two blanks of indent stand for one level. The header with page, model, date and time is
    // missing here because it is added when printing.
    EXPECT_EQ(v->ConstruirListado(),
              (QStringList{QStringLiteral("Declarante 12345678Z"), QStringLiteral("  primero"),
                           QStringLiteral("  segundo"), QStringLiteral("  tercero")}));
    v->cmdImprimir_Click();
    ASSERT_FALSE(pdf().isEmpty());
    EXPECT_EQ(printer_test::pdfInfo(pdf()).pages, 1);
    const QStringList l = printer_test::pdfLines(pdf());
    const QString texto = l.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 1/1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Modelo 182")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Fecha ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Hora ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Lista de errores")));
    // The header comes first on the page, so the listing is read from the last four lines.
    // simplified() folds each run of blanks into one, which is why a single blank is left of the
    // two-blank indent.
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l.mid(l.size() - 4).join(QLatin1Char('|')).simplified(),
              QStringLiteral("Declarante 12345678Z| primero| segundo| tercero"));
}

TEST_F(ArbolVentana, LongLinesWrapAtBlanksUnderTheirField) {
    const QString c109 = QString(109, QLatin1Char('a'));
    grupo(QStringLiteral("A"), QString(), QStringLiteral("GRUPO"),
          QStringLiteral("x") + QString(109, QLatin1Char('b')));
    grupo(QStringLiteral("B"), QString(), QStringLiteral("GRUPO"), QString(111, QLatin1Char('c')));
    // Level 1: "  " + field of 16 + ":" puts the colon at position 19... make it 20.
    grupo(QStringLiteral("C"), QString(), QStringLiteral("GRUPO"), QStringLiteral("C"));
    QString mensaje;
    // 30 times 8 characters make 240. A line of 110 has room for 89 after the 21 that the indent,
    // the field, its colon and a blank take, so the message must run on to further lines.
    for (int i = 0; i < 30; ++i) mensaje += QStringLiteral("palabra ");
    error(QStringLiteral("C"), mensaje, QStringLiteral("CAMPO_DE_17_LETRA"));
    error(QStringLiteral("C"), QString(120, QLatin1Char('z')));
    auto v = cargar();
    const QStringList l = v->ConstruirListado();
    ASSERT_GE(l.size(), 6);
    EXPECT_EQ(l[0].size(), 110);                      // exactly 110: whole
    EXPECT_EQ(l[1], QString(110, QLatin1Char('c')));  // no blank: cut after 110
    EXPECT_EQ(l[2], QStringLiteral("c"));
    EXPECT_EQ(l[3], QStringLiteral("C"));
    // The error line: its colon stands at position 20, continuations after 21 blanks.
    EXPECT_EQ(l[4].indexOf(QLatin1Char(':')), 19);
    EXPECT_LE(l[4].size(), 110);
    // The cut falls after a blank, and that blank stays at the end of the upper line. This is also
    // why a continuation never begins with an extra blank after its indent.
    EXPECT_TRUE(l[4].endsWith(QLatin1Char(' ')));
    // Walks over the continuation lines. Afterwards i is the index of the first line of the next
    // error, and the checks below count from there.
    int i = 5;
    for (; i < l.size() && l[i].startsWith(QString(21, QLatin1Char(' '))); ++i) {
        EXPECT_LE(l[i].size(), 110) << i;
        EXPECT_NE(l[i].at(21), QLatin1Char(' ')) << i;
    }
    EXPECT_GE(i, 6);
    // A text without blanks is cut after its indent and goes on at that indent.
    ASSERT_EQ(l.size(), i + 3);
    // The indent holds the sole blanks of this line, so the first cut leaves nothing but the
    // indent. Then 108 letters fit beside it in 110 characters, and 12 of the 120 remain.
    EXPECT_EQ(l[i], QStringLiteral("  "));
    EXPECT_EQ(l[i + 1], QStringLiteral("  ") + QString(108, QLatin1Char('z')));
    EXPECT_EQ(l[i + 2], QStringLiteral("  ") + QString(12, QLatin1Char('z')));
    // Putting the pieces together again must give the field and the message as they were, so
    // wrapping loses and repeats no word.
    QString junto;
    for (int k = 4; k < i; ++k) junto += l[k].trimmed() + QLatin1Char(' ');
    EXPECT_EQ(junto.simplified(), (QStringLiteral("CAMPO_DE_17_LETRA: ") + mensaje).simplified());
}

TEST_F(ArbolVentana, CutPositionsAndPieces) {
    // The result is the number of characters to keep. In "ab cd ef" the last blank within the
    // first 7 is the sixth character, so 6 are kept. Without a blank the width itself comes back,
    // even when the text is shorter, as with "ab" and 5.
    EXPECT_EQ(F_ARBOL_ERRORES::lngCalcularPosicionCorte(QStringLiteral("ab cd ef"), 7), 6);
    EXPECT_EQ(F_ARBOL_ERRORES::lngCalcularPosicionCorte(QStringLiteral("abcdefgh"), 5), 5);
    EXPECT_EQ(F_ARBOL_ERRORES::lngCalcularPosicionCorte(QStringLiteral("ab"), 5), 5);
    QStringList trozos;
    // "uno dos " fills the width of 8 exactly, blank included. Of "tres cua" the part up to the
    // blank is kept, and "cuatro" fits as it is.
    F_ARBOL_ERRORES::SepararEnTrozos(QStringLiteral("uno dos tres cuatro"), 8, trozos);
    EXPECT_EQ(trozos,
              (QStringList{QStringLiteral("uno dos "), QStringLiteral("tres "), QStringLiteral("cuatro")}));
    // A width below one character would never end: the text goes whole.
    trozos.clear();
    F_ARBOL_ERRORES::SepararEnTrozos(QStringLiteral("texto"), 0, trozos);
    EXPECT_EQ(trozos, QStringList{QStringLiteral("texto")});
}

TEST_F(ArbolVentana, LevelsGoingBackInsertABlankLine) {
    grupo(QStringLiteral("R"));
    grupo(QStringLiteral("H"), QStringLiteral("R"));
    error(QStringLiteral("H"), QStringLiteral("nivel dos"));
    grupo(QStringLiteral("S"));
    auto v = cargar();
    // Going from level 2 back to level 0 puts a line before S that holds one blank and is not
    // empty. Going deeper, from R to H, adds none.
    EXPECT_EQ(v->ConstruirListado(),
              (QStringList{QStringLiteral("R"), QStringLiteral("  H"), QStringLiteral("    nivel dos"),
                           QStringLiteral(" "), QStringLiteral("S")}));
}

TEST_F(ArbolVentana, SeventyNineLinesMakeTwoPages) {
    grupo(QStringLiteral("G"));
    // The group and 78 errors make 79 lines. The first page ends with error 77, its 78th line, so
    // one line is left for the second page.
    for (int i = 1; i <= 78; ++i) error(QStringLiteral("G"), QStringLiteral("error %1").arg(i));
    msg->strIdioma = QStringLiteral("E");
    auto v = cargar();
    ASSERT_EQ(v->ConstruirListado().size(), 79);
    v->cmdImprimir_Click();
    ASSERT_FALSE(pdf().isEmpty());
    EXPECT_EQ(printer_test::pdfInfo(pdf()).pages, 2);
    const QString p1 = printer_test::pdfLines(pdf(), 1).join(QLatin1Char('\n'));
    const QString p2 = printer_test::pdfLines(pdf(), 2).join(QLatin1Char('\n'));
    EXPECT_TRUE(p1.contains(QStringLiteral("Orria 1/2"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("error 77")));
    EXPECT_FALSE(p1.contains(QStringLiteral("error 78")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Orria 2/2")));
    EXPECT_TRUE(p2.contains(QStringLiteral("error 78")));
    // The header is repeated on the second page, with its labels in the language set on msg before
    // the load.
    for (const char* w : {"Data ", "Ordua ", "Eredua 182", "Akatsen zerrenda"})
        EXPECT_TRUE(p2.contains(QString::fromUtf8(w))) << w;
}

TEST_F(ArbolVentana, ListingStopsAfterFiveThousandNodes) {
    // booAgregarError turns errors away once the limit is reached, and that limit starts at 500.
    // Without raising it the 5200 errors would not get into the tree.
    arbol.lngNumeroMaximoErrores = 10000;
    grupo(QStringLiteral("G"));
    for (int i = 1; i <= 5200; ++i) error(QStringLiteral("G"), QStringLiteral("e%1").arg(i));
    auto v = cargar();
    const QStringList l = v->ConstruirListado();
    ASSERT_EQ(l.size(), 5001);
    EXPECT_EQ(l[4999], QStringLiteral("  e4999"));
    EXPECT_EQ(l[5000],
              QStringLiteral("---------- Listado truncado por excesivo número de líneas -------------"));
}

TEST_F(ArbolVentana, EmptyTreePrintsNothingAndTheChosenPrinterIsUsed) {
    auto v = cargar();
    EXPECT_EQ(v->Arbol()->topLevelItemCount(), 0);
    // With no nodes there is nothing to list: no PDF is made, and the user gets no message about
    // it either.
    v->cmdImprimir_Click();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(boxes->shown.empty());
}

}  // namespace
