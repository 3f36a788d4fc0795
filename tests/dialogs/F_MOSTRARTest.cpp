/*
 * Exercises the viewer that shows message lines as text or as a list and prints them, and the
 * BFG_IMP routine that prints single lines. The lines added with AddMensaje come first and those
 * of strFichero follow when Form_Load runs, so file, title and style are set before it. cmd_Click
 * prints the collected lines, and the tests read the resulting PDF back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/BFG_IMP.h"
#include "dialogs/F_MOSTRAR.h"
#include "platform/Messages.h"
#include "platform/Fonts.h"
#include "platform/printer/ImpresoraPdf.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"
#include "support/TestSupport.h"

using dialogs::F_MOSTRAR;

namespace {

class Mostrar : public printer_test::ImpresoraPdf {
  protected:
    // The unavailable fonts are a setting outside the fixture. It is emptied here, or a later test
    // would still be told that Courier New is missing.
    void TearDown() override {
        ImpresoraPdf::TearDown();
        plat::setUnavailableFonts({});
    }
    QStringList pdfs() const { return QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    // QDir lists files by name, so n counts in name order. An n past the end gives an empty file
    // name.
    QString pdf(int n = 0) const { return out.file(pdfs().value(n)); }
    QString fichero() const {
        // The byte F1 is "ñ" in Latin-1 and would not be valid UTF-8 at this place. The tests
        // expect "dos año", so the file has to be read in a one-byte encoding.
        return datos.write(QStringLiteral("errores.txt"), QByteArray("uno\r\ndos a\xf1o\r\ntres\r\n"));
    }

    tessal_test::TempFolder datos;
    plat::ScopedRecordingMessages boxes;
};

TEST_F(Mostrar, TextStyleShowsAddedLinesThenTheFile) {
    F_MOSTRAR f;
    f.strTitulo = QStringLiteral("Errores");
    f.strFichero = fichero();
    f.AddMensaje(QStringLiteral("primera"));
    f.EstiloTexto();
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Errores"));
    EXPECT_TRUE(f.txtMensajes()->isVisibleTo(&f));
    EXPECT_FALSE(f.lstMensajes()->isVisibleTo(&f));
    // One added line and three from the file. The line break at the end of the file does not count
    // as a fourth, empty line.
    EXPECT_EQ(f.colMensajes->count(), 4);
    const QString t = f.txtMensajes()->toPlainText();
    EXPECT_EQ(QString(t).remove(QLatin1Char('\r')), QStringLiteral("primera\nuno\ndos año\ntres\n"));
    EXPECT_EQ(f.cboImpresoras()->currentData().toString(), plat::pdfPrinterName());
    EXPECT_TRUE(f.cmd()->isEnabled());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(Mostrar, ListStyleAndTheSamePrintout) {
    F_MOSTRAR lista;
    lista.strFichero = fichero();
    lista.EstiloLista();
    lista.Form_Load();
    ASSERT_EQ(lista.lstMensajes()->count(), 3);
    EXPECT_EQ(lista.lstMensajes()->item(1)->text(), QStringLiteral("dos año"));
    EXPECT_FALSE(lista.txtMensajes()->isVisibleTo(&lista));
    lista.cmd_Click();

    // No style is chosen for this viewer, and its printout must match that of the list line for
    // line.
    F_MOSTRAR texto;
    texto.strFichero = fichero();
    texto.Form_Load();
    texto.cmd_Click();
    ASSERT_EQ(pdfs().size(), 2);
    const QStringList esperado{QStringLiteral("uno"), QStringLiteral("dos año"), QStringLiteral("tres")};
    EXPECT_EQ(printer_test::pdfLines(pdf(0)), esperado);
    EXPECT_EQ(printer_test::pdfLines(pdf(1)), esperado);
    // Asks the PDF itself which font it carries. Liberation Mono is a fixed-width font that stands
    // in for Courier New, so this check depends on the fonts of the machine.
    const QString fuentes = tessal_test::runTool(QStringLiteral("pdffonts"), {pdf(0)});
    EXPECT_TRUE(fuentes.contains(QStringLiteral("LiberationMono"))) << fuentes.toStdString();
}

TEST_F(Mostrar, MissingFileAndNoLinesPrintNothing) {
    F_MOSTRAR f;
    f.strFichero = datos.file(QStringLiteral("no_existe.txt"));
    // A file that does not exist counts as one without lines: no box is raised, and printing then
    // makes no PDF.
    f.Form_Load();
    EXPECT_TRUE(f.colMensajes->isEmpty());
    EXPECT_EQ(f.txtMensajes()->toPlainText(), QString());
    f.cmd_Click();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(Mostrar, ModalShowReturnsWhenClosed) {
    F_MOSTRAR f;
    f.AddMensaje(QStringLiteral("x"));
    bool visto = false;
    // MostrarModal blocks, so the look at the window and its closing have to run from inside its
    // event loop.
    QTimer::singleShot(0, &f, [&] {
        visto = f.isVisible() && f.isMaximized();
        f.close();
    });
    f.MostrarModal();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Mostrar, EscapeInTheTextClosesTheModalViewer) {
    F_MOSTRAR f;
    f.AddMensaje(QStringLiteral("x"));
    QTimer::singleShot(0, &f, [&] {
        // The key goes to the text box and not to the window, since the text box is where a
        // reader's keys arrive. Escape has to close the viewer from there.
        QTest::keyClick(f.txtMensajes(), Qt::Key_Escape);
        // Never left hanging when the key did nothing.
        QTimer::singleShot(0, &f, [&] { if (f.isVisible()) { ADD_FAILURE() << "still open"; f.close(); } });
    });
    f.MostrarModal();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Mostrar, ResizingFollowsTheWindow) {
    F_MOSTRAR f;
    f.Form_Load();
    f.show();
    const int w = f.lstMensajes()->width(), h = f.lstMensajes()->height(), x = f.cmd()->x();
    f.resize(f.width() + 40, f.height() + 20);
    EXPECT_EQ(f.lstMensajes()->width(), w + 40);
    EXPECT_EQ(f.lstMensajes()->height(), h + 20);
    // The list and the text box cover the same area, so both follow the window although one of
    // them is hidden.
    EXPECT_EQ(f.txtMensajes()->size(), f.lstMensajes()->size());
    EXPECT_EQ(f.cmd()->x(), x + 40);
}

TEST_F(Mostrar, ImprimirCadenaPrintsLinesOneUnderAnother) {
    using dialogs::BFG_IMP::ImprimirCadena;
    plat::Printer& p = plat::printer();
    ImprimirCadena(false, QStringLiteral("primera"), 10);
    EXPECT_EQ(p.fontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(p.fontSize(), 10);
    EXPECT_TRUE(p.fontTransparent());
    EXPECT_EQ(p.currentX(), 0);
    // The position after one line is the height of a line, because printing began at the top. The
    // empty line that follows must advance just as far, hence twice y1.
    const double y1 = p.currentY();
    ImprimirCadena(true, QString(), 10);
    EXPECT_TRUE(p.fontBold());
    EXPECT_NEAR(p.currentY(), 2 * y1, 1);
    ImprimirCadena(false, QStringLiteral("tercera"), 10);
    // Ends the document, so that the PDF can be read back below.
    p.endDoc();
    const QString texto = printer_test::pdfText(pdf());
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("primera\\n\\s*\\n\\s*tercera"))))
        << texto.toStdString();

    plat::setUnavailableFonts({QStringLiteral("Courier New")});
    ImprimirCadena(false, QStringLiteral("sin courier new"), 9);
    EXPECT_EQ(p.fontName(), QStringLiteral("Courier"));
    EXPECT_EQ(p.fontSize(), 9);
    // Ends the second document too, so that no print job stays open after the test.
    p.endDoc();
}

}  // namespace
