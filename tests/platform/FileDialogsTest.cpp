// The programs' filters as the file dialog shows and applies them.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include "platform/FileDialogs.h"
#include "platform/StandardTexts.h"
#include "support/DialogoFicheros.h"
#include "support/TestSupport.h"

namespace {

// One row of the table: a filter string as the programs write it, label and patterns split by "|",
// and the list expected from it for the dialog. The row's text is UTF-8, so the test decodes it
// with fromUtf8.
struct Caso {
    const char* filtro;
    QStringList qt;
};

class Filtros : public ::testing::TestWithParam<Caso> {};

TEST_P(Filtros, EachPatternShownOnceAndEveryFileForStarDotStar) {
    EXPECT_EQ(plat::fileDialogFilters(QString::fromUtf8(GetParam().filtro)), GetParam().qt);
}

// The rows cover the irregular shapes. "Archivos de Base de Datos |*.mdb" has no pattern in its
// label, so one is appended and the trailing blank goes. " *.txt ; *.dat ;" loses its blanks and
// its empty last part. In "*.*;*" both parts become "*", which is shown once. A missing label
// leaves just "(*)", and an empty filter gives no entry.
INSTANTIATE_TEST_SUITE_P(
    Programa, Filtros,
    ::testing::Values(
        Caso{"Ficheros Internet (*.182)|*.182|Ficheros de disquete (*.*)|*.*",
             {u"Ficheros Internet (*.182)"_qs, u"Ficheros de disquete (*)"_qs}},
        Caso{"Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb",
             {u"Todos los archivos (*)"_qs, u"Archivos de Base de Datos (*.mdb)"_qs}},
        Caso{"Fitxategi guztiak|*.*|Testu-fitxategiak|*.txt",
             {u"Fitxategi guztiak (*)"_qs, u"Testu-fitxategiak (*.txt)"_qs}},
        Caso{"*.*", {u"(*)"_qs}},
        Caso{"|*.*|Texto|*.txt", {u"(*)"_qs, u"Texto (*.txt)"_qs}},
        Caso{"Datos (*.txt;*.dat)| *.txt ; *.dat ;", {u"Datos (*.txt *.dat)"_qs}},
        Caso{"Todo|*.*;*", {u"Todo (*)"_qs}},
        Caso{"", {}}));

TEST(DialogoFicheros, ListsTheDisketteFileWithoutAFullStopUnderStarDotStarAndShowsItsColumnsWhole) {
    tessal_test::TempFolder carpeta;
    carpeta.write(u"DO2004"_qs, "1182");
    carpeta.write(u"PRESENTACION.182"_qs, "PK");
    // Dated in December, so that an English month name would show.
    const QDateTime fecha(QDate(2004, 12, 30), QTime(10, 15));
    // The files must be open for setFileTime to work, and the fixed time makes the date column
    // predictable.
    for (const QString& f : {u"DO2004"_qs, u"PRESENTACION.182"_qs}) {
        QFile fichero(carpeta.file(f));
        ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichero.setFileTime(fecha, QFileDevice::FileModificationTime));
    }
    const QStringList filtros = plat::fileDialogFilters(u"Internet|*.182|Disquete|*.*"_qs);
    // In each language of Qt's own texts: the Basque names are the longer.
    const QLocale regional;
    for (const QString idioma : {u"C"_qs, u"E"_qs}) {
        plat::useStandardTexts(idioma);
        for (int i : {0, 1}) {
            SCOPED_TRACE(idioma.toStdString() + " " + filtros[i].toStdString());
            // Index 0 is "*.182", which leaves DO2004 out; index 1 is "*", which takes it in
            // although its name has no dot.
            const QStringList esperados =
                i == 0 ? QStringList{u"PRESENTACION.182"_qs} : QStringList{u"DO2004"_qs, u"PRESENTACION.182"_qs};
            // The dialog is opened with the second filter as its initial one in both turns, while
            // i tells the helper which filter to look at.
            const auto visto = tessal_test::verDialogoFicheros(
                [&] { plat::chooseFileToOpen(nullptr, QString(), carpeta.path(), filtros, filtros[1]); },
                carpeta.path(), i, esperados, u"QFileDialog_"_qs + idioma + QString::number(i));
            ASSERT_TRUE(visto.abierto);
            EXPECT_EQ(visto.carpetaInicial, carpeta.path());
            EXPECT_EQ(visto.filtros, filtros);
            EXPECT_EQ(visto.listados, esperados);
            EXPECT_EQ(visto.cortados.join(u'|').toStdString(), "");
            // Size, kind and date in the program's language, as its words are.
            const QLocale local(idioma == u"E" ? QLocale::Basque : QLocale::Spanish, QLocale::Spain);
            const QString tipo = idioma == u"E" ? u"testu soileko dokumentua"_qs : u"documento de texto sencillo"_qs;
            // The size is that of the two bytes "PK" written above.
            EXPECT_EQ(visto.columnas.value(u"PRESENTACION.182"_qs).join(u'|'),
                      QStringList({local.formattedDataSize(2), tipo, local.toString(fecha, QLocale::ShortFormat)})
                          .join(u'|'));
            // Outside the dialog numbers keep the user's regional settings.
            EXPECT_EQ(QLocale(), regional);
        }
    }
    // The last turn leaves the Basque texts in use, so the tests that run later in this process
    // would get them without this call.
    plat::useStandardTexts(u"C"_qs);
}

}  // namespace
