// The two file dialogs, driven as a user drives them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "backup/F_ELEGIR.h"
#include "backup/F_GUARDAR.h"
#include "backup/ListasArchivos.h"
#include "support/ConMensajes.h"
#include "support/Look.h"
#include "support/TestSupport.h"

namespace {

using backup::F_ELEGIR;
using backup::F_GUARDAR;

// Drives F_GUARDAR, which names the archive to write, and F_ELEGIR, which picks one to restore,
// against a folder of known files. The public fields of a dialog are filled first, then show()
// lays it out from them, cmd[0] accepts or cmd[1] cancels, and booAceptar and strArchivoEscogido()
// give the result. Message boxes are answered from a script and kept in a list that cajas() and
// sinCajas() check, so an answer has to be scripted before the click that asks for it.
class Dialogos : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        // One archive in capitals, one in small letters, a text file and a name with no extension:
        // enough to tell the two patterns of F_ELEGIR apart.
        for (const char* f : {"Copia Seguridad 182 2004.OZK", "vieja.ozk", "notas.txt", "DO2004"})
            carpeta.write(QString::fromUtf8(f), "x");
        QDir().mkpath(carpeta.file(QStringLiteral("Anteriores")));
    }
    static QStringList lineas(const QListWidget* l) {
        QStringList out;
        // Blanks around the text of a row do not count in the comparisons.
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text().trimmed();
        return out;
    }
    tessal_test::TempFolder carpeta;
};

TEST_F(Dialogos, SaveGivesTheTypedNameTheExtensionOzk) {
    // The name is trimmed, cut at its first dot and given ".OZK": "copia.de.hoy" keeps only
    // "copia", and ".oculta", with nothing before the dot, gives "/.OZK".
    struct Caso {
        const char* nombre;
        const char* esperado;  // after the folder
    } casos[] = {
        {"Copia Seguridad 182 2004", "/Copia Seguridad 182 2004.OZK"},
        {"copia.de.hoy", "/copia.OZK"},
        {"  junio.bak ", "/junio.OZK"},
        {".oculta", "/.OZK"},
    };
    for (const Caso& c : casos) {
        F_GUARDAR d;
        // The closing separator must not show up again: Path() comes back without it, and the
        // result has just one between folder and name.
        d.strPathDefecto = carpeta.path() + QStringLiteral("/");
        d.strArchivoDefecto = QString::fromUtf8(c.nombre);
        d.show();
        EXPECT_EQ(d.Carpeta->Path(), carpeta.path());
        // The box shows the name as it was given, blanks and extension included; only the result
        // is changed.
        EXPECT_EQ(d.txtArchivo->text(), QString::fromUtf8(c.nombre));
        d.cmd[0]->click();
        EXPECT_TRUE(d.booAceptar);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.strArchivoEscogido(), carpeta.path() + QString::fromUtf8(c.esperado)) << c.nombre;
    }
    // The root of the file system takes no second separator.
    F_GUARDAR raiz;
    raiz.strPathDefecto = QStringLiteral("/");
    raiz.strArchivoDefecto = QStringLiteral("a");
    raiz.show();
    raiz.cmd[0]->click();
    EXPECT_EQ(raiz.strArchivoEscogido(), QStringLiteral("/a.OZK"));
    sinCajas();
}

TEST_F(Dialogos, SaveAcceptsOnlyANameAndCancelLeavesNothing) {
    F_GUARDAR d;
    d.strPathDefecto = carpeta.path();
    d.strArchivoDefecto = QStringLiteral("Copia");
    d.show();
    EXPECT_TRUE(d.cmd[0]->isEnabled());
    d.txtArchivo->clear();
    EXPECT_FALSE(d.cmd[0]->isEnabled());
    // Blanks alone count as no name. With the "b" the box holds "  b", which comes out below as
    // "b.OZK".
    QTest::keyClicks(d.txtArchivo, QStringLiteral("  "));
    EXPECT_FALSE(d.cmd[0]->isEnabled());
    QTest::keyClicks(d.txtArchivo, QStringLiteral("b"));
    EXPECT_TRUE(d.cmd[0]->isEnabled());
    // A double click opens a sub-folder; the name goes there.
    const auto sub = d.Carpeta->findItems(QStringLiteral("Anteriores"), Qt::MatchEndsWith);
    // An assertion, not an expectation, as front() on an empty list is undefined.
    ASSERT_EQ(sub.size(), 1);
    emit d.Carpeta->itemDoubleClicked(sub.front());
    EXPECT_EQ(d.Carpeta->Path(), carpeta.file(QStringLiteral("Anteriores")));
    // The name typed before the change of folder is still used, now under Anteriores.
    d.cmd[0]->click();
    EXPECT_EQ(d.strArchivoEscogido(), carpeta.file(QStringLiteral("Anteriores/b.OZK")));

    F_GUARDAR c;
    c.strArchivoDefecto = QStringLiteral("Copia");
    c.show();
    // A name was proposed, and still a cancelled dialog must give no path.
    c.cmd[1]->click();
    EXPECT_FALSE(c.booAceptar);
    EXPECT_TRUE(c.strArchivoEscogido().isEmpty());
    sinCajas();
}

TEST_F(Dialogos, ChoiceListsArchivesFirstAndAcceptsAFileOnlyAfterTheWarning) {
    for (const char* idioma : {"C", "E"}) {
        F_ELEGIR d;
        d.strIdioma = QString::fromLatin1(idioma);
        d.strPathDefecto = carpeta.path();
        d.AddExtension(QStringLiteral("*.OZK"), QStringLiteral("Copia de seguridad"),
                       QStringLiteral("Segurtasun-kopia"));
        d.show();
        const bool eus = d.strIdioma == u"E";
        // The pattern added above comes first; the dialog itself supplies the entry for all files
        // after it.
        ASSERT_EQ(d.cboExtension->count(), 2);
        EXPECT_EQ(d.cboExtension->itemText(0),
                  eus ? u"Segurtasun-kopia (*.OZK)"_qs : u"Copia de seguridad (*.OZK)"_qs);
        EXPECT_EQ(d.cboExtension->itemText(1),
                  eus ? u"Fitxategi guztiak (*.*)"_qs : u"Todos los archivos (*.*)"_qs);
        // The pattern finds archives in any case.
        EXPECT_EQ(lineas(d.Archivo), (QStringList{u"Copia Seguridad 182 2004.OZK"_qs, u"vieja.ozk"_qs}));
        EXPECT_FALSE(d.cmd[0]->isEnabled());
        d.cboExtension->setCurrentIndex(1);
        // "*.*" also takes DO2004, which has no dot. The sub-folder is not listed among the files.
        EXPECT_EQ(lineas(d.Archivo),
                  (QStringList{u"Copia Seguridad 182 2004.OZK"_qs, u"DO2004"_qs, u"notas.txt"_qs, u"vieja.ozk"_qs}));
        d.cboExtension->setCurrentIndex(0);
        // Changing the pattern is no choice of a file, so accepting stays disabled until a row is
        // clicked.
        EXPECT_FALSE(d.cmd[0]->isEnabled());
        QListWidgetItem* vieja = d.Archivo->item(1);
        // The click goes to the viewport, the widget of an item view that receives the mouse, at
        // the middle of the row.
        QTest::mouseClick(d.Archivo->viewport(), Qt::LeftButton, {},
                          d.Archivo->visualItemRect(vieja).center());
        EXPECT_TRUE(d.cmd[0]->isEnabled());

        msgs->scriptAnswer(plat::mb::No);
        d.cmd[0]->click();
        // Answering No counts as not accepting: there is no path, although a row is still
        // selected.
        EXPECT_FALSE(d.booAceptar);
        EXPECT_TRUE(d.strArchivoEscogido().isEmpty());
        ASSERT_EQ(msgs->shown.size(), 1u);
        EXPECT_EQ(msgs->shown[0].title, d.windowTitle());
        EXPECT_EQ(msgs->shown[0].text,
                  eus ? u"Segurtasun-kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta "
                        u"haien ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?"_qs
                      : u"Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en "
                        u"este momento, siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?"_qs);
        // Empties the list of boxes, so that the next language again finds exactly one.
        cajas();
    }
    F_ELEGIR d;
    d.strPathDefecto = carpeta.path() + QStringLiteral("/");
    d.show();
    d.Archivo->setCurrentRow(0);
    // setCurrentRow() selects the row without a click, so the signal is sent by hand.
    emit d.Archivo->itemClicked(d.Archivo->item(0));
    msgs->scriptAnswer(plat::mb::Yes);
    d.cmd[0]->click();
    EXPECT_TRUE(d.booAceptar);
    EXPECT_EQ(d.strArchivoEscogido(), carpeta.file(QStringLiteral("Copia Seguridad 182 2004.OZK")));
}

TEST_F(Dialogos, CaptionsFitInBothLanguages) {
    for (const char* idioma : {"C", "E"}) {
        const QString i = QString::fromLatin1(idioma);
        F_GUARDAR g;
        g.strIdioma = i;
        g.strPathDefecto = carpeta.path();
        g.strArchivoDefecto = QStringLiteral("Copia Seguridad 182 2004");
        g.show();
        EXPECT_EQ(g.cmd[1]->text(), i == u"E" ? u"&Ezeztatu"_qs : u"&Cancelar"_qs);
        tessal_test::expectCaptionsFit(&g, i);
        // One picture for each dialog and language, such as F_GUARDAR_C and F_GUARDAR_E.
        tessal_test::saveScreenshot(&g, QStringLiteral("F_GUARDAR_") + i);
        F_ELEGIR e;
        e.strIdioma = i;
        e.strPathDefecto = carpeta.path();
        e.AddExtension(QStringLiteral("*.OZK"), QStringLiteral("Copia de seguridad"),
                       QStringLiteral("Segurtasun-kopia"));
        e.show();
        EXPECT_EQ(e.cmd[0]->text(), i == u"E" ? u"&Onartu"_qs : u"&Aceptar"_qs);
        tessal_test::expectCaptionsFit(&e, i);
        tessal_test::saveScreenshot(&e, QStringLiteral("F_ELEGIR_") + i);
    }
    sinCajas();
}

}  // namespace
