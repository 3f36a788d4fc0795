/*
 * Prints small documents through the one shared printer object and reads the resulting PDF files
 * back, so that page set-up, text position, file numbering, fonts, failures and clean-up are
 * judged by what lands on disk. Tests on the PdfPrinter fixture get an empty output folder and a
 * freshly selected printer; a document opens at its first drawing, endDoc gives it its numbered
 * name and killDoc drops it. The printer and the platform settings outlive a test, so whoever
 * changes the wording, the fonts or the folders puts them back. The last tests run helper programs
 * and take disk space away to see what a failed or killed print leaves behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <sys/file.h>
#include <sys/stat.h>
#include <utime.h>
#include <unistd.h>
#include <QProcess>

#include "platform/Error.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"
#include "support/SinSitio.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

using namespace printer_test;
using plat::printer;

namespace {

// Keeps two folders apart: out receives the documents and is listed in full by written(), while
// work holds input pictures and the other folders a test needs, so that these never show up in
// that list.
class PdfPrinter : public ::testing::Test {
  protected:
    // The folder is set before the printer is chosen, and choosing it also brings back its default
    // paper and orientation. The job name is cleared as well, so a title set by one test cannot
    // reach the next one's document.
    void SetUp() override {
        plat::setPdfFolder(out.path());
        ASSERT_TRUE(printer().select(plat::pdfPrinterName()));
        printer().setJobName(QString());
    }
    // An open document has to be dropped before anything else happens to the printer: choosing a
    // printer ends the open document, so the next SetUp would otherwise write it out as a file.
    void TearDown() override {
        printer().killDoc();
        plat::setPdfFolder(QString());
    }
    // Hidden files are listed too, so a test that compares the whole list also notices an
    // unfinished ".printing-" file. Sorting by name makes the order fixed.
    QStringList written() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    tessal_test::TempFolder out;
    tessal_test::TempFolder work;
};

// 15 twips to a screen pixel: a picture of 96 by 48 pixels is an inch by half an inch.
QString blackPng(const tessal_test::TempFolder& dir) {
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QString path = dir.file(QStringLiteral("black.png"));
    image.save(path);
    return path;
}

}  // namespace

TEST_F(PdfPrinter, TwoPagesOfTextAndAPictureComeOutAsTheyWereDrawn) {
    auto& p = printer();
    p.setJobName(QStringLiteral("Relación de donativos"));
    p.setOrientation(plat::prn::Portrait);
    p.setPaperSize(plat::prn::PaperA4);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.print(QStringLiteral("NIF        NOMBRE              IMPORTE"));
    p.print(QStringLiteral("12345678Z  GARCÍA LÓPEZ, ANA     12,50"));
    p.print(QStringLiteral("B9876543   FUNDACIÓN ÍÑIGO    1.234,00"));
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    p.print(QStringLiteral("Página dos"));
    p.drawPicture(blackPng(work), 1440, 2880);
    p.newPage();  // ends the document's last sheet: no blank page after it
    p.endDoc();

    // The document has had two newPage calls and one endDoc, and still must be a single file with
    // nothing hidden beside it.
    ASSERT_EQ(written(), QStringList{QStringLiteral("Documento_0001.pdf")});
    const QString file = out.file(QStringLiteral("Documento_0001.pdf"));
    EXPECT_EQ(p.lastOutputFile(), file);
    const PdfInfo info = pdfInfo(file);
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.title, QStringLiteral("Relación de donativos"));
    ASSERT_EQ(info.sizes.size(), 2u);
    // A4 is 210 by 297 mm, and at 72 points to 25.4 mm that is 595.3 by 841.9 points.
    for (const QSizeF& s : info.sizes) {
        EXPECT_NEAR(s.width(), 595.3, 0.5);
        EXPECT_NEAR(s.height(), 841.9, 0.5);
    }
    // Text in order, and fixed pitch: every column starts (or, for the amounts,
    // ends) at the same character of its line.
    const QStringList lines = pdfLines(file, 1);
    ASSERT_EQ(lines.size(), 3);
    const auto simplified = [](const QString& s) { return s.simplified(); };
    EXPECT_EQ(simplified(lines[0]), QStringLiteral("NIF NOMBRE IMPORTE"));
    EXPECT_EQ(simplified(lines[1]), QStringLiteral("12345678Z GARCÍA LÓPEZ, ANA 12,50"));
    EXPECT_EQ(simplified(lines[2]), QStringLiteral("B9876543 FUNDACIÓN ÍÑIGO 1.234,00"));
    EXPECT_EQ(lines[1].indexOf(QStringLiteral("GARCÍA")), lines[0].indexOf(QStringLiteral("NOMBRE")));
    EXPECT_EQ(lines[2].indexOf(QStringLiteral("FUNDACIÓN")), lines[0].indexOf(QStringLiteral("NOMBRE")));
    // The three printed strings are 38 characters long and their second column starts at index 11,
    // so equal lengths show that the amounts end in the same column although they differ in width.
    EXPECT_EQ(lines[1].size(), lines[0].size());
    EXPECT_EQ(lines[2].size(), lines[0].size());
    EXPECT_EQ(pdfLines(file, 2), QStringList{QStringLiteral("Página dos")});
    // The expression looks for image 0 on page 2 at 96 by 48 pixels, the size of the PNG itself:
    // the picture must be stored as it came, not resampled to the printer's resolution.
    const QString images = tessal_test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    EXPECT_TRUE(images.contains(QRegularExpression(QStringLiteral("\\n\\s+2\\s+0\\s+image\\s+96\\s+48"))))
        << images.toStdString();
    EXPECT_FALSE(images.contains(QStringLiteral("jpeg"))) << "pictures must stay lossless";
    const QString fonts = tessal_test::runTool(QStringLiteral("pdffonts"), {file});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << fonts.toStdString();
}

TEST_F(PdfPrinter, OrientationAndPaperApplyPageByPage) {
    auto& p = printer();
    p.setOrientation(plat::prn::Landscape);
    // Sizes are in twips, 1440 to the inch: 297 mm is 16837.8 and 210 mm is 11905.5, swapped here
    // because the sheet lies on its side. The 480 taken off below is 240 twips, a sixth of an
    // inch, at each of two opposite edges.
    EXPECT_NEAR(p.width(), 16838, 1);
    EXPECT_NEAR(p.height(), 11906, 1);
    // The PDF printer keeps a sixth of an inch clear all round, like a laser printer.
    EXPECT_NEAR(p.scaleWidth(), 16838 - 480, 1);
    EXPECT_NEAR(p.scaleHeight(), 11906 - 480, 1);
    p.print(QStringLiteral("apaisada"));
    p.newPage();
    // The new set-up is given after newPage and before the next drawing, so it applies to the
    // sheet about to start and leaves the finished landscape page as it was.
    p.setOrientation(plat::prn::Portrait);
    p.setPaperSize(plat::prn::PaperA5);
    p.print(QStringLiteral("vertical A5"));
    p.newPage();
    p.setPaperSize(plat::prn::PaperLetter);
    p.print(QStringLiteral("carta"));
    p.endDoc();

    const PdfInfo info = pdfInfo(p.lastOutputFile());
    ASSERT_EQ(info.pages, 3);
    EXPECT_NEAR(info.sizes[0].width(), 841.9, 0.5);
    EXPECT_NEAR(info.sizes[0].height(), 595.3, 0.5);
    // A5 is 148 by 210 mm, which gives 419.5 by 595.3 points, and Letter is 8.5 by 11 inches, 612
    // by 792. The third page was given a paper but no orientation, so it also shows that portrait
    // carries over from the second.
    EXPECT_NEAR(info.sizes[1].width(), 419.5, 0.5);
    EXPECT_NEAR(info.sizes[1].height(), 595.3, 0.5);
    EXPECT_NEAR(info.sizes[2].width(), 612, 0.5);
    EXPECT_NEAR(info.sizes[2].height(), 792, 0.5);
    EXPECT_EQ(pdfLines(p.lastOutputFile(), 2), QStringList{QStringLiteral("vertical A5")});

    // A refused value must throw and change nothing: after these attempts the orientation is read
    // back and is still portrait.
    for (int bad : {0, 3}) {
        try {
            p.setOrientation(bad);
            ADD_FAILURE() << "orientation " << bad << " accepted";
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.number(), plat::prn::InvalidValue);
        }
    }
    EXPECT_THROW(p.setPaperSize(99), plat::Error);
    EXPECT_THROW(p.setScaleMode(3), plat::Error);
    EXPECT_EQ(p.orientation(), plat::prn::Portrait);
}

TEST_F(PdfPrinter, LinesStartANewPageByThemselvesWhenTheNextDoesNotFit) {
    auto& p = printer();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    const double h = p.textHeight(QStringLiteral("X"));
    // The lines that fit are the whole line heights in the printable height. For example, 16358
    // twips with lines of about 226.6 give 72 lines, and the total of 2 * 72 + 3 = 147 then fills
    // two pages and puts three lines on a third.
    const int perPage = int(std::floor(p.scaleHeight() / h));
    ASSERT_GT(perPage, 50);
    const int total = 2 * perPage + 3;
    for (int i = 1; i <= total; ++i) {
        p.print(QStringLiteral("Linea %1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_NEAR(p.currentY(), ((i - 1) % perPage + 1) * h, 0.5) << "line " << i;
        EXPECT_EQ(p.currentX(), 0);
    }
    EXPECT_EQ(p.page(), 3);
    p.endDoc();

    const QString file = p.lastOutputFile();
    ASSERT_EQ(pdfInfo(file).pages, 3);
    const QStringList first = pdfLines(file, 1), second = pdfLines(file, 2), third = pdfLines(file, 3);
    ASSERT_EQ(first.size(), perPage);
    EXPECT_EQ(first.front(), QStringLiteral("Linea 001"));
    EXPECT_EQ(first.back(), QStringLiteral("Linea %1").arg(perPage, 3, 10, QLatin1Char('0')));
    ASSERT_EQ(second.size(), perPage);
    EXPECT_EQ(second.front(), QStringLiteral("Linea %1").arg(perPage + 1, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(third.size(), 3);
}

TEST_F(PdfPrinter, NewPagesWithNothingOnThemLeaveNoBlankSheet) {
    auto& p = printer();
    // Ending or breaking a page with no document open must neither fail nor create a file, since a
    // report without data may do just that.
    p.endDoc();  // nothing drawn: no document at all
    p.newPage();
    EXPECT_FALSE(p.documentOpen());
    EXPECT_TRUE(written().isEmpty());

    p.newPage();  // before anything is drawn
    p.print(QStringLiteral("uno"));
    p.newPage();
    p.newPage();  // twice in a row
    p.print(QStringLiteral("dos"));
    p.newPage();
    p.endDoc();
    const QString file = p.lastOutputFile();
    // Of the five newPage calls in this test, the first one after "uno" alone leads to another
    // sheet. The breaks before any drawing, right after another break, or just before the end add
    // none.
    EXPECT_EQ(pdfInfo(file).pages, 2);
    EXPECT_EQ(pdfLines(file, 1), QStringList{QStringLiteral("uno")});
    EXPECT_EQ(pdfLines(file, 2), QStringList{QStringLiteral("dos")});
}

TEST_F(PdfPrinter, EachDocumentGoesToTheNextNumberedFile) {
    auto& p = printer();
    for (const char* text : {"primero", "segundo", "tercero"}) {
        // Printing is enough to open a document, and endDoc closes it, so each turn of the loop
        // makes a file of its own without choosing the printer again.
        p.print(QString::fromLatin1(text));
        p.endDoc();
    }
    EXPECT_EQ(written(),
              (QStringList{QStringLiteral("Documento_0001.pdf"), QStringLiteral("Documento_0002.pdf"),
                           QStringLiteral("Documento_0003.pdf")}));
    EXPECT_EQ(pdfLines(out.file(QStringLiteral("Documento_0002.pdf"))),
              QStringList{QStringLiteral("segundo")});
    // Written privately, the finished file is shared as any file the user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A process can read its umask only by setting it, hence the change to 0 and back just before.
    // With a mask of 022, for instance, the file must show 0666 & ~022 = 0644.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(out.file(QStringLiteral("Documento_0002.pdf"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    // An abandoned document leaves nothing behind and takes no number.
    p.print(QStringLiteral("abandonado"));
    EXPECT_TRUE(p.documentOpen());
    p.killDoc();
    EXPECT_FALSE(p.documentOpen());
    EXPECT_EQ(written().size(), 3);

    // Numbers go on after the highest one there, never over an existing file.
    out.write(QStringLiteral("Documento_0041.pdf"), "kept");
    // This leaves 0002, 0003 and 0041 in the folder. The gap at 0001 must not be filled: the next
    // number is 41 + 1 = 42.
    QFile::remove(out.file(QStringLiteral("Documento_0001.pdf")));
    p.print(QStringLiteral("cuarto"));
    p.endDoc();
    EXPECT_EQ(p.lastOutputFile(), out.file(QStringLiteral("Documento_0042.pdf")));
    EXPECT_EQ(tessal_test::readAll(out.file(QStringLiteral("Documento_0041.pdf"))), QByteArray("kept"));
}

// The folder is not read again for every document; what others do in it
// between two documents still gives the number a fresh look would.
TEST_F(PdfPrinter, TheNextNumberFollowsWhatOthersDoInTheFolder) {
    const auto junto = [](const QString& carpeta, const char* nombre) {
        return plat::paths::join(carpeta, QString::fromLatin1(nombre));
    };
    // Stands for another program writing into the folder: the file is made directly, without the
    // printer knowing. An ASSERT in here leaves just the lambda, not the test.
    const auto poner = [&](const QString& carpeta, const char* nombre) {
        QFile f(junto(carpeta, nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("de otro");
    };
    // Each case starts with the printer's own documents 1 to 3, then hacer changes the folder
    // behind its back, and siguiente is the highest number left plus one. Removing 3 leaves 2 as
    // the highest, so 3 is used again; removing 1 leaves 3, so the next is 4. Names in capitals
    // count, while a folder with a document's name does not.
    const struct {
        const char* como;
        std::function<void(const QString&)> hacer;
        const char* siguiente;
    } casos[] = {
        {"the highest removed", [&](const QString& c) { QFile::remove(junto(c, "Documento_0003.pdf")); },
         "Documento_0003.pdf"},
        {"a lower one removed", [&](const QString& c) { QFile::remove(junto(c, "Documento_0001.pdf")); },
         "Documento_0004.pdf"},
        {"one written in capitals", [&](const QString& c) { poner(c, "DOCUMENTO_0050.PDF"); }, "Documento_0051.pdf"},
        {"one moved in",
         [&](const QString& c) {
             // The file is made under a name without a number and then renamed, so number 100
             // appears by a move and not by the creation of a file.
             poner(c, "traido");
             QFile::rename(junto(c, "traido"), junto(c, "Documento_0100.pdf"));
         },
         "Documento_0101.pdf"},
        {"a folder under a document's name",
         [&](const QString& c) { QDir().mkpath(junto(c, "Documento_0200.pdf")); }, "Documento_0004.pdf"},
        {"the folder removed and made again",
         [&](const QString& c) {
             QDir(c).removeRecursively();
             QDir().mkpath(c);
         },
         "Documento_0001.pdf"},
        {"another folder put in its place",
         [&](const QString& c) {
             // The path stays the same but is now a different directory, so a number remembered
             // for the old one would be wrong: it would give 4, where the file 7 found here asks
             // for 8.
             QDir().rename(c, c + QStringLiteral("-antes"));
             QDir().mkpath(c);
             poner(c, "Documento_0007.pdf");
         },
         "Documento_0008.pdf"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        // Every case gets its own folder, not yet made, so that its numbers start at 1 and no case
        // sees what an earlier one did.
        const QString carpeta = work.file(QStringLiteral("caso%1").arg(++n));
        plat::setPdfFolder(carpeta);
        for (int i = 0; i < 3; ++i) {
            printer().print(QStringLiteral("propio"));
            printer().endDoc();
        }
        // The rest of a case has no meaning unless the three documents got numbers 1 to 3, so the
        // test stops here if they did not.
        ASSERT_EQ(printer().lastOutputFile(), junto(carpeta, "Documento_0003.pdf"));
        c.hacer(carpeta);
        printer().print(QStringLiteral("siguiente"));
        printer().endDoc();
        EXPECT_EQ(printer().lastOutputFile(), junto(carpeta, c.siguiente));
        EXPECT_EQ(pdfLines(printer().lastOutputFile()), QStringList{QStringLiteral("siguiente")});
    }
}

TEST_F(PdfPrinter, TheFolderIsASettingAndIsCreatedWhenNeeded) {
    const QString nested = work.file(QStringLiteral("a/b"));
    // The folder may be given with a trailing backslash; it is read back without it, and file
    // names are joined to it with a single slash. Neither "a" nor "a/b" exists until the first
    // document is written.
    plat::setPdfFolder(nested + QStringLiteral("\\"));
    EXPECT_EQ(plat::pdfFolder(), nested);
    printer().print(QStringLiteral("x"));
    printer().endDoc();
    EXPECT_EQ(printer().lastOutputFile(), nested + QStringLiteral("/Documento_0001.pdf"));

    plat::setPdfFolder(QString());
    // With the setting empty, the environment variable names the folder. It is removed again at
    // once, so that the checks below and later tests do not depend on it.
    qputenv("TESSAL_PDF_FOLDER", work.file(QStringLiteral("env")).toUtf8());
    EXPECT_EQ(plat::pdfFolder(), work.file(QStringLiteral("env")));
    qunsetenv("TESSAL_PDF_FOLDER");
    // Unset, every program writes into the user's one folder, never beside itself.
    plat::paths::setUserFolder(work.file(QStringLiteral("usuario")));
    EXPECT_EQ(plat::pdfFolder(), work.file(QStringLiteral("usuario")));
    // Setting a program folder must not change the answer, which stays the user's folder.
    plat::paths::setProgramFolder(work.file(QStringLiteral("MODIMP")));
    EXPECT_EQ(plat::pdfFolder(), work.file(QStringLiteral("usuario")));
    // These two settings outlive the test, so they are emptied for the tests that follow.
    plat::paths::setProgramFolder(QString());
    plat::paths::setUserFolder(QString());
}

TEST_F(PdfPrinter, TheDialogsNameThePdfPrinterWithItsFolderAndTheNameFindsIt) {
    // A folder inside the home directory is shown with "~" in place of the home path; the
    // temporary folder used further down is shown with its full path.
    plat::setPdfFolder(QDir::homePath() + QStringLiteral("/Documentos/Tessal 2004"));
    EXPECT_EQ(plat::printerCaption(QStringLiteral("PDF")), QStringLiteral("PDF (~/Documentos/Tessal 2004)"));
    // A name kept by an earlier version still finds it.
    EXPECT_EQ(plat::findPrinter(QStringLiteral("PDF (Tessal 2004)")), QStringLiteral("PDF"));
    plat::setPdfFolder(work.path());
    const QString caption = plat::printerCaption(QStringLiteral("PDF"));
    EXPECT_EQ(caption, QStringLiteral("PDF (") + work.path() + QStringLiteral(")"));
    // A caption leads back to the printer whatever folder stands between its parentheses, and case
    // and outer blanks do not matter. A parenthesis that is not closed is no caption, so that name
    // finds nothing and the result is empty.
    const struct {
        QString nombre, encontrada;
    } casos[] = {
        {caption, QStringLiteral("PDF")},
        // Kept in a file while the folder was another.
        {QStringLiteral("pdf (~/Documents/Tessal 2004) "), QStringLiteral("PDF")},
        {QStringLiteral("PDF (sin cerrar"), QString()},
        {QStringLiteral("PDF"), QStringLiteral("PDF")},
    };
    for (const auto& c : casos) EXPECT_EQ(plat::findPrinter(c.nombre), c.encontrada) << c.nombre.toStdString();
    // A name other than the PDF printer's gets no folder added.
    EXPECT_EQ(plat::printerCaption(QStringLiteral("Oficina 2")), QStringLiteral("Oficina 2"));
}

// A document that cannot start fails at its first drawing and again at its
// end, both times with the cause and the folder, in the words the program
// set; the next document starts clean.
TEST_F(PdfPrinter, ADocumentThatCouldNotStartFailsAtItsEndWithItsCauseAndTheNextStartsClean) {
    // The wording puts the cause's number and the folder into the message, so comparing the
    // description below shows that the program's own words were used and were given both values.
    plat::setPrinterWording([](const plat::PrinterFailure& f) {
        return QStringLiteral("causa %1 en %2").arg(int(f.cause)).arg(f.place);
    });
    // The destructor takes the wording away however the test ends, also when an ASSERT returns
    // early, so that later tests do not get these messages.
    struct Restaurar {
        ~Restaurar() { plat::setPrinterWording(nullptr); }
    } restaurar;
    // A file where the folder should be, and a folder that takes no file.
    const QString bloqueada = work.write(QStringLiteral("bloqueada"), QByteArray("x"));
    tessal_test::SmallDisk soloLectura(tessal_test::SmallDisk::State::ReadOnly);
    const struct {
        const char* como;
        QString carpeta;
        plat::PrinterFailure::Cause causa;
    } casos[] = {
        {"a file in the folder's place", bloqueada, plat::PrinterFailure::NoFolder},
        {"a folder inside that file", bloqueada + QStringLiteral("/PDF"), plat::PrinterFailure::NoFolder},
        {"a read-only folder", soloLectura.path(), plat::PrinterFailure::NotWritable},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        // If the read-only folder could not be prepared, this one case is left out with a note,
        // and the two that need just a plain file still run.
        if (c.causa == plat::PrinterFailure::NotWritable && !soloLectura.ready()) {
            std::printf("no read-only folder can be made here\n");
            continue;
        }
        plat::setPdfFolder(c.carpeta);
        const QString esperado = QStringLiteral("causa %1 en %2").arg(int(c.causa)).arg(c.carpeta);
        // The first pass draws and the second ends the document. Both must throw with the same
        // cause, place and text: a caller that ignores the failure while drawing still learns at
        // the end that nothing was written.
        for (int fin = 0; fin < 2; ++fin) {
            try {
                if (fin)
                    printer().endDoc();
                else
                    printer().print(QStringLiteral("x"));
                ADD_FAILURE() << (fin ? "the end of a document that was lost reported nothing"
                                      : "a document that cannot start drew");
            } catch (const plat::PrinterError& e) {
                EXPECT_EQ(e.number(), plat::prn::PrinterError);
                EXPECT_EQ(e.failure().cause, c.causa);
                EXPECT_EQ(e.failure().place, c.carpeta);
                EXPECT_EQ(e.description(), esperado);
            }
        }
        EXPECT_FALSE(printer().documentOpen());
    }
    plat::setPdfFolder(out.path());
    printer().print(QStringLiteral("y"));
    // The last failure was already reported by its own endDoc, so this document must not inherit
    // it, and it takes the first number because the failed ones used none.
    EXPECT_NO_THROW(printer().endDoc());
    EXPECT_EQ(written(), QStringList{QStringLiteral("Documento_0001.pdf")});
}

TEST_F(PdfPrinter, TextMovesTheCurrentPositionAndLandsWhereItWasPlaced) {
    auto& p = printer();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(12);
    p.setCurrentX(2880);
    p.setCurrentY(1440);
    // printText leaves the position right behind its text on the same line, which lets the next
    // call go on from there; print also ends the line.
    p.printText(QStringLiteral("ABC"));
    EXPECT_NEAR(p.currentX(), 2880 + p.textWidth(QStringLiteral("ABC")), 0.01);
    EXPECT_EQ(p.currentY(), 1440);
    p.printText(QStringLiteral("DEF"));
    // An empty print just ends the line: X returns to 0 and Y moves down by one line height,
    // although there is no text to measure.
    p.print(QString());
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_NEAR(p.currentY(), 1440 + p.textHeight(QStringLiteral("X")), 0.01);
    // Two lines in one text: the second starts at the left edge.
    p.print(QStringLiteral("uno\r\ndos"));
    // Three line heights below the start: one for the empty print that closed "ABCDEF" and two for
    // "uno" and "dos". A carriage return with its line feed counts as one break.
    EXPECT_NEAR(p.currentY(), 1440 + 3 * p.textHeight(QStringLiteral("X")), 0.01);
    EXPECT_NEAR(p.textHeight(QStringLiteral("a\r\nb")), 2 * p.textHeight(QStringLiteral("a")), 0.01);
    // An opaque text clears what lies under its cell.
    p.setForeColor(Qt::black);
    // In points the box runs from 360 to 504 across and from 360 to 432 down, measured from the
    // corner of the printable area. The two opaque spaces are then printed at its top left corner.
    p.box(7200, 7200, 10080, 8640, true);
    p.setCurrentX(7200);
    p.setCurrentY(7200);
    p.setFontTransparent(false);
    p.printText(QStringLiteral("  "));
    p.endDoc();

    const QString file = p.lastOutputFile();
    QStringList lines = pdfLines(file);
    for (QString& l : lines) l = l.trimmed();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("ABCDEF"), QStringLiteral("uno"), QStringLiteral("dos")}));
    // Where the text went: its left edge at 12 + 2880 / 20 points, its top at 12 + 72.
    const QString bbox = tessal_test::runTool(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // pdftotext -bbox gives each word with its box in points from the sheet's top left corner.
    // Finding "ABCDEF" as one word also shows that the second text joined the first without a gap.
    const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>ABCDEF<"));
    const auto m = word.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 12 + 144, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 12 + 72, 2.0);
    const QImage page = pdfPage(file, work.path());
    // The 12 is the unprintable margin in points. Two spaces at 12 points cover about 14 by 13
    // points, so a spot 2 points across and 5 down in the box lies under them and must be white,
    // while the one 60 points down is still in the box and must be black.
    EXPECT_EQ(qGray(page.pixel(12 + 362, 12 + 365)), 255) << "under the opaque text";
    EXPECT_LT(qGray(page.pixel(12 + 362, 12 + 420)), 40) << "the box beside it";
}

TEST(Fonts, DesignedNamesAreDrawnWithMetricCompatibleFaces) {
    struct Case {
        const char* asked;
        const char* family;
        const char* reported;
        bool fixed;
    };
    // A name is matched without regard to case or outer blanks and reported in its usual spelling,
    // so " courier " comes back as "Courier". The reported name is the one asked for, not the
    // Liberation face that draws it.
    const Case cases[] = {
        {"Courier New", "Liberation Mono", "Courier New", true},
        {"COURIER NEW", "Liberation Mono", "Courier New", true},
        {" courier ", "Liberation Mono", "Courier", true},
        {"Arial", "Liberation Sans", "Arial", false},
        {"Helvetica", "Liberation Sans", "Helvetica", false},
        {"Times New Roman", "Liberation Serif", "Times New Roman", false},
        {"Liberation Sans", "Liberation Sans", "Liberation Sans", false},
    };
    // This test has no fixture, so it chooses the printer itself. It just measures and opens no
    // document, so nothing is written to any folder.
    plat::setPdfFolder(QString());
    auto& p = printer();
    ASSERT_TRUE(p.select(plat::pdfPrinterName()));
    for (const Case& c : cases) {
        const QString asked = QString::fromLatin1(c.asked);
        EXPECT_EQ(plat::fontFamilyFor(asked), QString::fromLatin1(c.family)) << c.asked;
        // QFontInfo tells which family was really found on the system, so this fails where the
        // Liberation fonts are not installed, even if the name mapping is right.
        EXPECT_EQ(QFontInfo(plat::makeFont(asked, 10)).family(), QString::fromLatin1(c.family)) << c.asked;
        p.setFontName(asked);
        EXPECT_EQ(p.fontName(), QString::fromLatin1(c.reported)) << c.asked;
        EXPECT_EQ(p.fontFixedPitch(), c.fixed) << c.asked;
    }
    // A font that is not there answers with its substitute, so callers can fall back.
    p.setFontName(QStringLiteral("Fuente Inexistente"));
    EXPECT_FALSE(p.fontName().toUpper().startsWith(QStringLiteral("FUENTE INEXISTENTE")));
    // A printer without "Courier New": callers fall back to "Courier".
    plat::setUnavailableFonts({QStringLiteral("courier new")});
    p.setFontName(QStringLiteral("Courier New"));
    EXPECT_FALSE(p.fontName().toUpper().startsWith(QStringLiteral("COURIER NEW")));
    // The substitute for an unavailable Courier New is not a fixed-pitch face, so code that lines
    // up columns has to look at the name or the pitch before it relies on them.
    EXPECT_FALSE(p.fontFixedPitch());
    p.setFontName(QStringLiteral("Courier"));
    EXPECT_EQ(p.fontName(), QStringLiteral("Courier"));
    EXPECT_TRUE(p.fontFixedPitch());
    // The list would otherwise still hide Courier New from the measurements below and from later
    // tests.
    plat::setUnavailableFonts({});
    EXPECT_THROW(p.setFontName(QStringLiteral("  ")), plat::Error);
    EXPECT_THROW(p.setFontSize(0), plat::Error);

    // The widths of the faces the pages name: Courier New advances 0.6 em, and
    // "Hello World" in Arial measures 10584 / 2048 em.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    // An em at 10 points is 200 twips, so ten characters of 0.6 em measure 10 * 0.6 * 200 = 1200.
    EXPECT_NEAR(p.textWidth(QStringLiteral("WWWWWWWWWW")), 1200, 1200 * 0.005);
    const double line10 = p.textHeight(QStringLiteral("W"));
    // The line height is the face's ascent plus its descent, 1705 + 615 units of 2048 to the em:
    // 2320 / 2048 * 200 is about 226.6 twips.
    EXPECT_NEAR(line10, (1705.0 + 615.0) / 2048 * 200, 2);
    p.setFontSize(20);
    EXPECT_NEAR(p.textHeight(QStringLiteral("W")), 2 * line10, 2);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    // Bold is measured first and switched off before the regular width is taken. The regular text
    // must come to 10584 / 2048 * 200, about 1033.6 twips, and the bold one must be wider.
    p.setFontBold(true);
    const double bold = p.textWidth(QStringLiteral("Hello World"));
    p.setFontBold(false);
    EXPECT_NEAR(p.textWidth(QStringLiteral("Hello World")), 10584.0 / 2048 * 200, 1033 * 0.01);
    EXPECT_GT(bold, p.textWidth(QStringLiteral("Hello World")));
}

TEST(Printers, ThePdfPrinterIsAlwaysThereAndIsFoundByName) {
    const QStringList installed = plat::installedPrinters();
    ASSERT_FALSE(installed.isEmpty());
    // The PDF printer comes last and just once, whatever printers the system has in front of it.
    EXPECT_EQ(installed.back(), QStringLiteral("PDF"));
    EXPECT_EQ(installed.count(QStringLiteral("PDF")), 1);
    EXPECT_EQ(plat::findPrinter(QStringLiteral("  pdf ")), QStringLiteral("PDF"));
    EXPECT_TRUE(plat::findPrinter(QStringLiteral("No Such Printer")).isEmpty());

    // The default is stored under the printer's real name even when it is given in another case.
    // An unknown name is not kept: the answer is then one of the installed printers, whichever
    // that is on this machine.
    plat::setDefaultPrinter(QStringLiteral("pdf"));
    EXPECT_EQ(plat::defaultPrinter(), QStringLiteral("PDF"));
    plat::setDefaultPrinter(QStringLiteral("No Such Printer"));
    EXPECT_TRUE(installed.contains(plat::defaultPrinter()));
    plat::setDefaultPrinter(QString());

    auto& p = printer();
    ASSERT_TRUE(p.select(QStringLiteral(" Pdf")));
    p.setOrientation(plat::prn::Landscape);
    p.setFontName(QStringLiteral("Times New Roman"));
    // Landscape was set just before, so a failed choice that reset the set-up, or moved to another
    // printer, would show in the next two checks.
    EXPECT_FALSE(p.select(QStringLiteral("No Such Printer")));
    EXPECT_EQ(p.deviceName(), QStringLiteral("PDF"));
    EXPECT_EQ(p.orientation(), plat::prn::Landscape) << "a failed choice changes nothing";
    // Choosing a printer starts from its own set-up.
    ASSERT_TRUE(p.select(QStringLiteral("PDF")));
    // Choosing the printer already in use counts as a new choice: landscape goes back to portrait,
    // on A4.
    EXPECT_EQ(p.orientation(), plat::prn::Portrait);
    EXPECT_EQ(p.paperSize(), plat::prn::PaperA4);
    EXPECT_EQ(p.resolution(), 1200);
    EXPECT_TRUE(p.isPdf());
}

TEST_F(PdfPrinter, ADocumentLeftOpenIsEndedByAnotherChoiceOrByTheProgramsEnd) {
    printer().print(QStringLiteral("antes de cambiar"));
    // Even choosing the same printer again ends the open document, and it is written out rather
    // than dropped.
    ASSERT_TRUE(printer().select(QStringLiteral("pdf")));
    EXPECT_FALSE(printer().documentOpen());
    EXPECT_EQ(written(), QStringList{QStringLiteral("Documento_0001.pdf")});

    // What happens at a program's end can be seen only from outside, so a helper program prints
    // into the folder and exits without closing its document. Its file must still be complete and
    // readable.
    int code = -1;
    tessal_test::runTool(QStringLiteral(PRINTER_EXIT_PROBE), {work.path()}, &code);
    EXPECT_EQ(code, 0);
    const QString file = work.file(QStringLiteral("Documento_0001.pdf"));
    EXPECT_EQ(pdfLines(file), QStringList{QStringLiteral("sin cerrar")});
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Documento_0001.pdf")})
        << "no unfinished file left behind";
}

namespace {

// A picture no compression makes small: a document holding it needs some
// 200 KB of disk.
QString noisyPng(const tessal_test::TempFolder& dir) {
    QImage image(256, 256, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A fixed seed gives the same noise in every run. The shift drops the generator's low
            // byte and leaves 24 bits for the three colours, so the pixels hold 256 * 256 * 3 =
            // 196608 bytes that hardly compress.
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    const QString path = dir.file(QStringLiteral("ruido.png"));
    image.save(path);
    return path;
}

}  // namespace

// Runs one check against two ways of running out of room. The caller prepares the shortage and
// passes a function that ends it, so the check itself does not know which kind it meets.
class PdfSinSitio : public PdfPrinter {
  protected:
    // A document too big for the disk fails at its end, and neither it nor
    // a part of it is left in the folder; once there is room, the next
    // document is whole under the first number.
    void comprobar(const QString& carpeta, const std::function<void()>& hacerSitio) {
        plat::setPdfFolder(carpeta);
        auto& p = printer();
        // Both drawings stand outside the try block: they must go through, and the lack of room
        // must be reported by endDoc.
        p.print(QStringLiteral("Certificado de donativos"));
        p.drawPicture(ruido, 1440, 1440);
        try {
            p.endDoc();
            ADD_FAILURE() << "a document the disk could not hold was reported written";
        } catch (const plat::PrinterError& e) {
            EXPECT_EQ(e.number(), plat::prn::PrinterError);
            EXPECT_EQ(e.failure().cause, plat::PrinterFailure::NoRoom);
            EXPECT_EQ(e.failure().place, carpeta);
        }
        hacerSitio();
        EXPECT_FALSE(p.documentOpen());
        // The listing includes hidden files, so an unfinished file kept under its temporary name
        // would be noticed as well.
        EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_TRUE(p.lastOutputFile().isEmpty());

        p.print(QStringLiteral("Con sitio"));
        ASSERT_NO_THROW(p.endDoc());
        EXPECT_EQ(p.lastOutputFile(), carpeta + QStringLiteral("/Documento_0001.pdf"));
        EXPECT_EQ(pdfLines(p.lastOutputFile()), QStringList{QStringLiteral("Con sitio")});
        // A PDF ends with this marker, so a file that was cut short would lack it even if its
        // first page could still be read.
        EXPECT_TRUE(tessal_test::readAll(p.lastOutputFile()).trimmed().endsWith("%%EOF"));
    }
    // The picture is made while the fixture is being built, after the folders of the base class
    // and before a test body takes any space away, so the shortage cannot spoil the picture
    // itself.
    const QString ruido = noisyPng(work);
};

TEST_F(PdfSinSitio, OnASmallFileSystemOfItsOwn) {
    const QString carpeta = work.file(QStringLiteral("punto"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // The folder has to exist first because the small file system is mounted on it. Its 64 KB
    // cannot hold the noise picture of nearly 200 KB, and 4 MB later leaves ample room.
    tessal_test::DiscoPequeno disco(carpeta, "64k");
    if (!disco.montado()) GTEST_SKIP() << "no tmpfs can be mounted here; the refused write below stands in";
    comprobar(carpeta, [&] { disco.agrandar("4m"); });
}

TEST_F(PdfSinSitio, WhenAWriteFails) {
    // Here the folder is an ordinary one and writing is limited to 48 * 1024 = 49152 bytes, far
    // less than the document needs, so this also runs where nothing can be mounted.
    tessal_test::LimiteEscritura limite(48 * 1024);
    comprobar(out.path(), [&] { limite.levantar(); });
}

namespace {

// The modification time of a file set back by a number of seconds.
void envejecer(const QString& fichero, int segundos) {
    // lstat and AT_SYMLINK_NOFOLLOW work on a link itself and not on its target, so the link in
    // the clean-up test becomes old while the file it points to keeps its time.
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fichero).constData(), &st), 0) << fichero.toStdString();
    const timespec t[2] = {{st.st_atime - segundos, 0}, {st.st_mtime - segundos, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(fichero).constData(), t, AT_SYMLINK_NOFOLLOW), 0);
}

// Names that start with a dot are left out of a listing unless QDir::Hidden is given.
QStringList ocultos(const QString& carpeta) {
    return QDir(carpeta).entryList({QStringLiteral(".printing-*")}, QDir::Files | QDir::Hidden);
}

// A program that ends printing one document into the folder.
void imprimirAparte(const QString& carpeta) {
    // Printing from another process matters here: the clean-up has to judge files left by a
    // different program, with nothing shared in memory.
    int code = -1;
    tessal_test::runTool(QStringLiteral(PRINTER_EXIT_PROBE), {carpeta}, &code);
    EXPECT_EQ(code, 0);
}

}  // namespace

// A program killed in the middle of a document leaves nothing in the folder
// where files can be made unnamed. Where they cannot, its hidden file stays
// while it lives, however old, because it holds it locked; once it is dead
// and the file has lain a minute untouched, the next program that prints
// there removes it.
TEST(PdfLeftovers, AProgramKilledInTheMiddleOfADocumentLeavesNothingBehind) {
    for (const char* modo : {"unnamed", "named"}) {
        SCOPED_TRACE(modo);
        const bool nombrado = std::strcmp(modo, "named") == 0;
        tessal_test::TempFolder dir;
        const QString carpeta = dir.file(QStringLiteral("PDF"));
        QProcess sujeto;
        // The helper prints a line once it is in the middle of its document and then waits. The
        // loop below ends when that line arrives or when the helper has stopped, so a helper that
        // fails to start its work does not hang the test.
        sujeto.start(QStringLiteral(PRINTER_HOLD_PROBE), {carpeta, QString::fromLatin1(modo)});
        ASSERT_TRUE(sujeto.waitForStarted());
        while (!sujeto.canReadLine() && sujeto.state() == QProcess::Running) sujeto.waitForReadyRead(30000);
        // Exit code 4 is the helper's way of saying that it cannot set up this mode here, so the
        // mode is skipped instead of failing.
        if (sujeto.state() != QProcess::Running && sujeto.exitCode() == 4) {
            std::printf("the system cannot refuse unnamed files to a program here\n");
            continue;
        }
        ASSERT_EQ(sujeto.readLine().trimmed(), QByteArray("listo"));
        const QStringList vivos = ocultos(carpeta);
        EXPECT_EQ(vivos.size(), nombrado ? 1 : 0) << vivos.join(u' ').toStdString();
        if (nombrado && vivos.size() == 1) {
            // Set back an hour, the file is well past the minute after which leftovers may be
            // removed, so the lock of the living helper is all that can protect it.
            envejecer(plat::paths::join(carpeta, vivos[0]), 3600);
            imprimirAparte(carpeta);
            EXPECT_EQ(ocultos(carpeta), vivos) << "the file of a living writer was taken";
        }
        // A killed process runs no clean-up code, so a named file stays behind, but the system
        // releases its lock.
        sujeto.kill();
        sujeto.waitForFinished();
        EXPECT_EQ(ocultos(carpeta), vivos);
        // With the lock gone, age alone decides. The file is set back once more so that the next
        // print is sure to find it older than a minute.
        for (const QString& o : vivos) envejecer(plat::paths::join(carpeta, o), 3600);
        imprimirAparte(carpeta);
        EXPECT_EQ(ocultos(carpeta), QStringList());
        // This looks for the first document instead of comparing the whole list, because the named
        // mode has printed twice by now and the unnamed mode once.
        EXPECT_TRUE(QDir(carpeta).entryList(QDir::Files).contains(QStringLiteral("Documento_0001.pdf")));
    }
}

// What the cleaning takes: the printer's own hidden files, left an hour
// ago by no living writer. Anything else of the folder stays as it is.
TEST_F(PdfPrinter, OnlyTheLeftoversOfDeadWritersAreRemoved) {
    const QString carpeta = out.path();
    auto crear = [&](const QString& nombre) {
        const QString f = plat::paths::join(carpeta, nombre);
        QFile q(f);
        EXPECT_TRUE(q.open(QIODevice::WriteOnly));
        q.write("%PDF-1.4 a medias");
        return f;
    };
    const QString ajeno = work.write(QStringLiteral("ajeno.pdf"), QByteArray("de otro"));
    // The names that go have exactly six characters between ".printing-" and ".pdf"; four, seven,
    // a missing dot or a further ending keep a file. Fresco, Tomado, Enlace, Carpet and DeOtro
    // have six letters each, so they fit the pattern and can survive just for the reason noted
    // beside them.
    const struct {
        QString nombre;
        bool queda;
    } casos[] = {
        {QStringLiteral(".printing-AbC123.pdf"), false},
        {QStringLiteral(".printing-zz9Q0x.pdf"), false},
        {QStringLiteral(".printing-Ab12.pdf"), true},
        {QStringLiteral(".printing-AbC1234.pdf"), true},
        {QStringLiteral("printing-AbC123.pdf"), true},
        {QStringLiteral(".printing-AbC123.pdf.txt"), true},
        {QStringLiteral(".printing-Fresco.pdf"), true},    // written a moment ago
        {QStringLiteral(".printing-Tomado.pdf"), true},    // locked by its writer
        {QStringLiteral(".printing-Enlace.pdf"), true},    // a link to a file elsewhere
        {QStringLiteral(".printing-Carpet.pdf"), true},    // a folder
        {QStringLiteral(".printing-DeOtro.pdf"), true},    // another user's, where the test may make one
    };
    int tomado = -1;
    bool deOtro = false;
    for (const auto& c : casos) {
        const QString f = plat::paths::join(carpeta, c.nombre);
        if (c.nombre.contains(QLatin1String("Enlace"))) {
            ASSERT_TRUE(QFile::link(ajeno, f));
        } else if (c.nombre.contains(QLatin1String("Carpet"))) {
            ASSERT_TRUE(QDir().mkpath(f));
        } else {
            crear(c.nombre);
        }
        if (c.nombre.contains(QLatin1String("Tomado"))) {
            // An flock lock belongs to this opening of the file, so the printer meets it when it
            // opens the file again, even in the same process. The descriptor must stay open until
            // the document has been printed.
            tomado = ::open(QFile::encodeName(f).constData(), O_RDONLY);
            ASSERT_EQ(::flock(tomado, LOCK_EX), 0);
        }
        if (c.nombre.contains(QLatin1String("DeOtro"))) {
            // Giving a file to another user takes root. Elsewhere the file is removed again, and
            // deOtro makes the final loop pass over its case.
            deOtro = ::geteuid() == 0 && ::chown(QFile::encodeName(f).constData(), 65534, 65534) == 0;
            if (!deOtro) QFile::remove(f);
        }
        // Ageing comes after the locking and the change of owner, and leaves out just the fresh
        // file. The others are an hour old, so age is not what saves them.
        if (!c.nombre.contains(QLatin1String("Fresco")) && QFileInfo::exists(f)) envejecer(f, 3600);
    }
    // There is no separate call for the clean-up: it happens as part of printing the next document
    // into the folder.
    printer().print(QStringLiteral("limpia"));
    printer().endDoc();
    ::close(tomado);
    for (const auto& c : casos) {
        const QString f = plat::paths::join(carpeta, c.nombre);
        if (c.nombre.contains(QLatin1String("DeOtro")) && !deOtro) continue;
        // exists() follows a link to its target, so isSymLink() is asked too; a link would
        // otherwise count as gone if its target were missing.
        EXPECT_EQ(QFileInfo(f).exists() || QFileInfo(f).isSymLink(), c.queda) << c.nombre.toStdString();
    }
    // The target of the link must be untouched: neither removed nor written through the link.
    EXPECT_EQ(tessal_test::readAll(ajeno), QByteArray("de otro"));
    EXPECT_TRUE(QFile::exists(plat::paths::join(carpeta, QStringLiteral("Documento_0001.pdf"))));
}
