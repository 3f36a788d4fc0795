/*
 * Checks how ClsGestorErrores turns findings into fixed-width lines of an error file, and what it
 * shows when that file cannot be written. The fixture loads one format file into both gestor,
 * which writes, and lector, which reads the lines back field by field. Message boxes land in rec,
 * where the tests count them and compare titles and texts. The last two tests follow a run:
 * booComprobarEscritura at its start, then booGrabarErroresEjecucion at its end, both blaming the
 * same cause with the same text. They rely on Linux fifos, file flags and fork, and some cases run
 * only with enough privileges.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "print_support/ClsGestorErrores.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "support/TestSupport.h"

using namespace print_support;

namespace {

QString formato() {
    return tessal_test::fixture(u"print_support/F_LOG.TXT"_qs);
}

// Members are built in the order declared and destroyed in reverse, so the folder outlives the
// gestor that writes into it, and rec is in place before gestor exists.
class Errores : public ::testing::Test {
  protected:
    // An ASSERT that fails here keeps the test body from running, so the tests can count on both
    // objects having the format loaded.
    void SetUp() override {
        gestor.strFicheroErrores = dir.file(u"errores.txt"_qs);
        ASSERT_TRUE(gestor.booInicializar(formato()));
        ASSERT_TRUE(lector.booFormatos_Cargar(formato()));
    }
    // Reads the file afresh on each call. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; after a failed read the caller's own check of the line count
    // stops the test.
    QStringList lineas() const {
        QStringList l;
        EXPECT_TRUE(plat::readLines(gestor.strFicheroErrores, &l, plat::LineEnds::CrLf));
        return l;
    }
    // Trimming removes the padding of the fixed-width field, and with it any space a continuation
    // piece starts with. Comparisons made through this helper therefore say nothing about spaces
    // at either end.
    QString campo(const QString& linea, const QString& nombre) const {
        return lector.strFTO_ExtraerCampo(linea, nombre, QString(), 0).trimmed();
    }
    // Builds a collection of one finding and writes that item directly, without the list call.
    // Items count from 1, hence item(1).
    bool grabar(int16_t n, const QString& codigo, const QString& tipo, const QString& texto,
                const QString& ref) {
        ColeccionErrores col;
        EXPECT_TRUE(gestor.booActualizarColeccionErrores(n, codigo, tipo, texto, ref, col));
        EXPECT_EQ(col.count(), 1);
        return gestor.booGrabarError(*col.item(1));
    }

    tessal_test::TempFolder dir;
    plat::ScopedRecordingMessages rec;
    ClsGestorErrores gestor;
    recordformat::clsProcesadorFicheros lector;
};

}  // namespace

// The pieces put end to end give back the whole text: a break drops no character, not even the
// space it falls on.
TEST(DescomponerDescripcion, BreaksBetweenWordsAndCutsLongWords) {
    const QString cuarenta(40, QLatin1Char('a'));
    struct Caso {
        QString texto;
        int ancho;
        QStringList piezas;
    };
    // With "uno dos tres" and width 7, the first piece is "uno dos" and the space opens the next
    // one, " tres". A word longer than the width is cut: "abcdefghij" at 4 gives 4, 4 and 2
    // characters. In " abcdef" the leading space is no place to break, as the piece before it
    // would be empty. Width 0 acts as 1, and an empty text gives no pieces at all.
    const Caso casos[] = {
        {cuarenta, 40, {cuarenta}},
        {cuarenta + u" "_qs, 40, {cuarenta, u" "_qs}},
        {u"uno dos tres"_qs, 7, {u"uno dos"_qs, u" tres"_qs}},
        {u"abcdefghij"_qs, 4, {u"abcd"_qs, u"efgh"_qs, u"ij"_qs}},
        {u" abcdef"_qs, 4, {u" abc"_qs, u"def"_qs}},
        {u"abc"_qs, 0, {u"a"_qs, u"b"_qs, u"c"_qs}},
        {QString(), 40, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ClsGestorErrores::Descomponer(c.texto, c.ancho), c.piezas) << c.texto.toStdString();
}

TEST_F(Errores, EachFindingBecomesFixedWidthLinesThatReadBackAsErrorRecords) {
    const QString texto =
        u"El NIF del declarante no es correcto y debe corregirse antes de presentar la declaración a "
        "Hacienda de Orveldia"_qs;
    // The expectations below depend on this length: the text must take exactly three lines, so a
    // change to the wording has to keep that.
    ASSERT_EQ(texto.size(), 111);
    ASSERT_TRUE(grabar(3, u"090"_qs, u"GRV"_qs, texto, u"REF-1"_qs));
    ASSERT_TRUE(grabar(4, u"120"_qs, u"AVI"_qs, u"Aviso corto"_qs, u"REF-2"_qs));
    const QStringList l = lineas();
    // Three lines for the long finding and one for the short one.
    ASSERT_EQ(l.size(), 4);
    QString reunido;
    for (int i = 0; i < l.size(); ++i) {
        // Every line has the full record width, however short its description, and must be
        // recognised as an ERROR record.
        EXPECT_EQ(l[i].size(), 66) << i;
        EXPECT_EQ(lector.strFormato(l[i]), u"ERROR"_qs) << l[i].toStdString();
    }
    EXPECT_EQ(campo(l[0], u"TIPO_ERROR"_qs), u"GRV"_qs);
    EXPECT_EQ(campo(l[0], u"CODIGO_ERROR"_qs), u"090"_qs);
    EXPECT_EQ(campo(l[0], u"CORRELATIVO"_qs).toInt(), 3);
    // Continuation lines repeat the reference and the correlative number, which tie them to their
    // finding, but carry the fillers "-----" and "000" in place of type and code. Only the first
    // line of a finding thus shows a real type.
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(campo(l[i], u"TIPO_ERROR"_qs), u"-----"_qs);
        EXPECT_EQ(campo(l[i], u"CODIGO_ERROR"_qs), u"000"_qs);
        EXPECT_EQ(campo(l[i], u"REFERENCIA"_qs), u"REF-1"_qs);
        EXPECT_EQ(campo(l[i], u"CORRELATIVO"_qs).toInt(), 3);
    }
    // The space at each break was lost in campo's trimming, so one is put back between pieces
    // before comparing with the original.
    for (int i = 0; i < 3; ++i) reunido += (i ? u" "_qs : QString()) + campo(l[i], u"DESCRIPCION_ERROR"_qs);
    EXPECT_EQ(reunido, texto);
    EXPECT_EQ(campo(l[3], u"TIPO_ERROR"_qs), u"AVI"_qs);
    EXPECT_EQ(campo(l[3], u"DESCRIPCION_ERROR"_qs), u"Aviso corto"_qs);
    EXPECT_EQ(campo(l[3], u"REFERENCIA"_qs), u"REF-2"_qs);
    EXPECT_TRUE(rec->shown.empty()) << rec->texts().join(u" / "_qs).toStdString();
}

TEST_F(Errores, AWordLongerThanTheFieldContinuesOnTheNextLineWithNothingLost) {
    // A word of 47 characters without a space. The different ending "yz" shows that the tail
    // arrives, and in the right order.
    const QString palabra = QString(45, QLatin1Char('x')) + u"yz"_qs;
    ASSERT_TRUE(grabar(1, u"001"_qs, u"MEN"_qs, palabra, u"R"_qs));
    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 2);
    // Joined without a space, unlike the pieces of a sentence, because the cut falls inside the
    // word.
    EXPECT_EQ(campo(l[0], u"DESCRIPCION_ERROR"_qs) + campo(l[1], u"DESCRIPCION_ERROR"_qs), palabra);
}

TEST_F(Errores, ListsAppendInOrderAndEarlierLinesStay) {
    // The line already in the file is not an error record, which shows that writing appends
    // whatever the file held.
    plat::writeLines(gestor.strFicheroErrores, {u"linea anterior"_qs});
    ColeccionErrores col;
    gestor.booActualizarColeccionErrores(1, u"001"_qs, u"MEN"_qs, u"primero"_qs, u"A"_qs, col);
    gestor.booActualizarColeccionErrores(2, u"002"_qs, u"AVI"_qs, u"segundo"_qs, u"B"_qs, col);
    ASSERT_TRUE(gestor.booGrabarListaErrores(col));
    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], u"linea anterior"_qs);
    EXPECT_EQ(campo(l[1], u"DESCRIPCION_ERROR"_qs), u"primero"_qs);
    EXPECT_EQ(campo(l[2], u"DESCRIPCION_ERROR"_qs), u"segundo"_qs);
}

// Descomponer returns no pieces for an empty text, yet the finding must still leave one line with
// its type and code.
TEST_F(Errores, AFindingWithoutTextStillGetsItsLine) {
    ASSERT_TRUE(grabar(5, u"090"_qs, u"GRV"_qs, QString(), u"R"_qs));
    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(campo(l[0], u"TIPO_ERROR"_qs), u"GRV"_qs);
}

TEST_F(Errores, AnExecutionErrorIsWrittenAsGrave) {
    // The caller passes only text and reference; the code on the line comes from this member and
    // the type is GRV.
    gestor.strCodigoErroresEjecucion = u"999"_qs;
    ASSERT_TRUE(gestor.booGrabarErrorEjGrave(u"Fallo de la ejecución"_qs, u"R"_qs));
    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(campo(l[0], u"TIPO_ERROR"_qs), u"GRV"_qs);
    EXPECT_EQ(campo(l[0], u"CODIGO_ERROR"_qs), u"999"_qs);
}

TEST_F(Errores, FailuresShowTheirTitles) {
    // Only the correlative number is set, so the record cannot be formed. This failure has its own
    // title, different from that of a file that cannot be opened.
    ElementoErrorModulo incompleto;
    incompleto.add(plat::Value(int16_t(1)), u"CORRELATIVO"_qs);
    EXPECT_FALSE(gestor.booGrabarError(incompleto));
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].title, u"Escribir Fichero Errores"_qs);

    rec->clear();
    gestor.strFicheroErrores = dir.file(u"no/existe/errores.txt"_qs);
    EXPECT_FALSE(grabar(1, u"001"_qs, u"MEN"_qs, u"x"_qs, u"R"_qs));
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].title, u"Grabar Error"_qs);

    rec->clear();
    // A second gestor, pointed at a format file that the temporary folder does not contain;
    // loading must fail and show something.
    ClsGestorErrores otro;
    EXPECT_FALSE(otro.booInicializar(dir.file(u"F_LOG.TXT"_qs)));
    EXPECT_FALSE(rec->shown.empty());
}

// A run's error file that cannot be written says so once, in a box "Grabar
// Error" with its cause in the user's language, and leaves no file behind:
// the main program reads a missing file as a failed run.
TEST_F(Errores, ARunsErrorFileThatCannotBeWrittenSaysWhyOnceAndLeavesNoFile) {
    const QString sinCarpeta = dir.file(u"no-hay/errores.txt"_qs);
    const QString carpeta = dir.file(u"es-carpeta.txt"_qs);
    // The subfolder keeps the folder from being empty, so a plain removal of an empty directory
    // could not clear it away. It is looked for again at the end.
    ASSERT_TRUE(QDir().mkpath(carpeta + u"/dentro"_qs));
    const QString fifo = dir.file(u"es-fifo.txt"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        const char* como;
        QString fichero;
        bool alEmpezar;  // the start's check already finds it
        const char* castellano;
        const char* euskera;
        QString ruta;  // %2 in the texts
    } casos[] = {
        {"missing folder", sinCarpeta, true, "No se puede escribir el fichero de errores '%1': No existe la carpeta '%2'.",
         "Ezin da '%1' erroreen fitxategia idatzi: Ez da aurkitu '%2' karpeta.", dir.file(u"no-hay"_qs)},
        {"a folder in its place", carpeta, true,
         "No se puede escribir el fichero de errores '%1': '%2' es una carpeta, no un fichero.",
         "Ezin da '%1' erroreen fitxategia idatzi: '%2' karpeta bat da, ez fitxategi bat.", carpeta},
        {"a fifo in its place", fifo, true, "No se puede escribir el fichero de errores '%1': '%2' no es un fichero.",
         "Ezin da '%1' erroreen fitxategia idatzi: '%2' ez da fitxategi bat.", fifo},
    };
    for (const auto& c : casos) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.como) + ", " + idioma);
            const tessal_test::PlatformLanguage lengua(QString::fromLatin1(idioma));
            // Both values go in with one arg call, so a percent sign inside the first path is not
            // taken for a placeholder. For the missing folder %1 is the file and %2 its folder; in
            // the other cases both are the same path.
            const QString esperado = QString::fromUtf8(*idioma == 'C' ? c.castellano : c.euskera).arg(c.fichero, c.ruta);
            rec->clear();
            gestor.strFicheroErrores = c.fichero;
            EXPECT_EQ(gestor.booComprobarEscritura(), !c.alEmpezar);
            if (c.alEmpezar) {
                ASSERT_EQ(rec->shown.size(), 1u);
                EXPECT_EQ(rec->shown[0].title, u"Grabar Error"_qs);
                EXPECT_EQ(rec->shown[0].text, esperado);
            } else {
                EXPECT_TRUE(rec->shown.empty());
            }
            // The end would only rename over a fifo.
            if (c.fichero == fifo) continue;
            rec->clear();
            ColeccionErrores col;
            // Three findings, given out of code order, must still produce one box: the failure is
            // reported for the file, not for each finding.
            for (const char* codigo : {"780", "010", "800"})
                gestor.booActualizarColeccionErrores(0, QString::fromLatin1(codigo), u"MEN"_qs, u"texto"_qs, QString(), col);
            EXPECT_FALSE(gestor.booGrabarErroresEjecucion(col));
            ASSERT_EQ(rec->shown.size(), 1u) << rec->texts().join(u'|').toStdString();
            EXPECT_EQ(rec->shown[0].title, u"Grabar Error"_qs);
            EXPECT_EQ(rec->shown[0].text, esperado);
            // The name must come back unchanged, and neither the file nor a ".tmp" beside it may
            // remain. isFile is used because in the folder case something does exist under that
            // name.
            EXPECT_EQ(gestor.strFicheroErrores, c.fichero);
            EXPECT_FALSE(QFileInfo(c.fichero).isFile());
            EXPECT_FALSE(QFile::exists(c.fichero + u".tmp"_qs));
        }
    }
    // After all the attempts in both languages the obstacles are still there, contents included,
    // and the fifo has not been replaced by a regular file.
    EXPECT_TRUE(QFileInfo(carpeta + u"/dentro"_qs).isDir());
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo::exists(fifo));
    rec->clear();
}

// An earlier error file goes at the start, whatever it held, so that its
// findings never pass for the run's; a link goes, not what it names. A file
// the start cannot take away is one the end could not replace: an
// immutable one, or another user's in a folder closed to that (sticky, as
// the shared temporary folder is); the check says why and leaves it whole.
TEST_F(Errores, TheStartTakesAnEarlierErrorFileAwayOrSaysWhyItCannot) {
    const QString anterior = dir.write(u"anterior.txt"_qs, "790 de otra ejecución\r\n");
    const QString nombrado = dir.write(u"nombrado.txt"_qs, "ajeno");
    const QString enlace = dir.file(u"enlace.txt"_qs);
    ASSERT_TRUE(QFile::link(nombrado, enlace));
    // Removing a file depends on write permission in its folder, not on the file itself, so a
    // read-only file must go as well.
    ASSERT_TRUE(QFile::setPermissions(anterior, QFile::ReadOwner));
    for (const QString& f : {anterior, enlace}) {
        rec->clear();
        gestor.strFicheroErrores = f;
        EXPECT_TRUE(gestor.booComprobarEscritura()) << rec->texts().join(u'|').toStdString();
        // exists follows links and would call a dangling one missing, so isSymLink is asked too.
        EXPECT_FALSE(QFileInfo::exists(f) || QFileInfo(f).isSymLink());
        EXPECT_TRUE(rec->shown.empty());
    }
    EXPECT_EQ(tessal_test::readAll(nombrado), QByteArray("ajeno"));

    {
        SCOPED_TRACE("immutable");
        const QString fijo = dir.write(u"fijo.txt"_qs, "fijo");
        const int fd = ::open(QFile::encodeName(fijo).constData(), O_RDONLY);
        int marcas = 0;
        // The flags are read first and the immutable bit added to them, so the others stay as they
        // were. Setting it needs a privilege and a filesystem that supports it; where either is
        // lacking, the case is skipped.
        const bool inmutable = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &marcas) == 0 &&
                               (marcas |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &marcas) == 0);
        if (!inmutable) {
            std::printf("no immutable file can be made here; the case is left out\n");
        } else {
            rec->clear();
            gestor.strFicheroErrores = fijo;
            EXPECT_FALSE(gestor.booComprobarEscritura());
            ASSERT_EQ(rec->shown.size(), 1u);
            // One arg fills both places, since %1 appears twice.
            EXPECT_EQ(rec->shown[0].text, u"No se puede escribir el fichero de errores '%1': No hay permiso para escribir '%1'."_qs.arg(fijo));
            EXPECT_EQ(tessal_test::readAll(fijo), QByteArray("fijo"));
            // An immutable file cannot be deleted even by root, so the bit is taken off for the
            // temporary folder to be cleared.
            marcas &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &marcas);
        }
        if (fd >= 0) ::close(fd);
    }

    {
        SCOPED_TRACE("another user's in a sticky folder");
        // The test runs as root, whom a sticky folder does not stop: the
        // check runs in a child as another user, over the test's own file.
        char plantilla[] = "/tmp/tessal-pegajosa-XXXXXX";
        // mkdtemp writes the final name into plantilla, which is why that is an array and not a
        // literal. Only root can switch to another user, so otherwise no folder is made.
        const char* pegajosa = ::geteuid() == 0 ? ::mkdtemp(plantilla) : nullptr;
        if (!pegajosa) {
            std::printf("no other user can be taken here; the case is left out\n");
            return;
        }
        const QString carpeta = QFile::decodeName(pegajosa);
        // With the sticky bit, everyone may create files here, but only a file's owner, the
        // folder's owner or root may remove or rename them.
        ASSERT_EQ(::chmod(pegajosa, 01777), 0);
        const QString ajeno = carpeta + u"/errores.txt"_qs;
        {
            QFile f(ajeno);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("de root");
        }
        // Open to everyone: only the folder's rule keeps it.
        ASSERT_EQ(::chmod(QFile::encodeName(ajeno).constData(), 0666), 0);
        gestor.strFicheroErrores = ajeno;
        rec->clear();
        // The child works on its own copy of gestor and rec, so the boxes it records never reach
        // the parent; the exit code carries the result.
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            // The group goes first, because after setuid the process no longer has the right to
            // change it. _exit leaves without running destructors, so the child does not delete
            // the temporary folder the parent still uses.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            const bool pasa = gestor.booComprobarEscritura();
            const bool texto = rec->shown.size() == 1 &&
                               rec->shown[0].text == u"No se puede escribir el fichero de errores '%1': No hay permiso "
                                                     u"para escribir '%1'."_qs.arg(ajeno);
            ::_exit(pasa ? 3 : texto ? 0 : 4);
        }
        int estado = -1;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        // A child killed by a signal has no meaningful exit code, so a normal exit is checked
        // separately.
        EXPECT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 0) << "2: not another user, 3: the check passed, 4: another text";
        EXPECT_EQ(tessal_test::readAll(ajeno), QByteArray("de root"));
        EXPECT_FALSE(QFile::exists(ajeno + u".tmp"_qs));
        // This folder was made outside the fixture's dir, so it has to be removed here.
        QDir(carpeta).removeRecursively();
    }
}
