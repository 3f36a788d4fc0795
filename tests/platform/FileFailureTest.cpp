// What the user reads when a file, a folder or a disk refuses the platform's
// work, in each language: the cause and the file or folder it concerns, never
// the system's or the libraries' English words.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <functional>
#include <optional>

#include "platform/Error.h"
#include "platform/FileFailure.h"
#include "platform/NumberText.h"
#include "platform/dcl/Dcl.h"
#include "platform/zip/Zip.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace {

using tessal_test::SmallDisk;
using tessal_test::TempFolder;

// Text that does not pack to nothing, so that its member is larger than a
// full disk's last few bytes.
QByteArray texto(int bytes) {
    // Gives runs of differing numbers: "0 7919 15838 23757 ...". The loop stops at the first size
    // that reaches the request and left() cuts the excess. For 200000 bytes i stays near 34000, so
    // i * 7919 is about 270 million and fits an int.
    QByteArray t;
    for (int i = 0; t.size() < bytes; ++i) t += QByteArray::number(i * 7919 % 100003) + ' ';
    return t.left(bytes);
}

// Builds one good source and three damaged or packed files from it, then runs a table of failures
// in both languages. A row's action returns the text the user would read, and that text must match
// exactly, path included.
TEST(FileFailure, EachFailureIsToldWithItsCauseAndPathInEitherLanguage) {
    TempFolder dir;
    const QString fuente = dir.write(QStringLiteral("DATOS.TXT"), texto(200000));
    QByteArray imploded;
    // The packed data is the base for the damaged copy below, so the test stops here if packing
    // fails.
    ASSERT_EQ(plat::dcl::implode(texto(200000), &imploded), plat::dcl::result::Ok);
    const QString miembro = dir.write(QStringLiteral("MIEMBRO.DCL"), imploded);
    QByteArray malo = imploded;
    malo[1] = 9;  // no dictionary size of the format
    const QString danado = dir.write(QStringLiteral("DANADO.DCL"), malo);
    // A zip whose one member has bytes changed in the middle of its data.
    const QString zipMalo = dir.file(QStringLiteral("envio.zip"));
    ASSERT_TRUE(plat::zip::create(zipMalo, {{fuente, QStringLiteral("DATOS.TXT")}}));
    {
        QFile f(zipMalo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        // Inverting the bits changes each of these 60 bytes for certain, whatever it held. Offset
        // 200 lies past the header and the short member name at the start of the zip, so the
        // archive still opens and the damage shows up on unpacking the member.
        for (qsizetype i = 200; i < 260; ++i) b[i] = static_cast<char>(~b[i]);
        // Reading left the position at the end; without going back the changed bytes would be
        // appended and the intact archive kept before them.
        f.seek(0);
        f.write(b);
    }
    // The effective user decides which refusal the read-only row meets, and so which texts and
    // which path that row expects.
    const bool root = ::geteuid() == 0;

    using Hacer = std::function<QString(const QString& carpeta)>;
    // One failure: how to provoke it, and the text expected in Spanish and in Basque, with %1
    // where the path goes.
    struct Caso {
        const char* fallo;
        bool disco;  // needs a disk of its own (SmallDisk)
        // Read just when disco is true; the rows without a disk carry Full as a filler.
        SmallDisk::State estado;
        Hacer hacer;  // what it does, in the folder of its disk; the text the user reads
        const char* castellano;
        const char* euskera;
        QString ruta;  // %1 in the texts: relative to the disk's folder when `disco`
    };
    // The lambdas capture the paths above by reference and run later, in the loop, so those
    // variables must outlive the table.
    const Caso casos[] = {
        {"full disk", true, SmallDisk::State::Full,
         [&](const QString& carpeta) -> QString {
             QString why;
             // The 200000 bytes unpacked here do not fit on the full disk, and the failure must
             // name the file being written, not the packed source.
             EXPECT_EQ(plat::dcl::extractFile(miembro, carpeta + QStringLiteral("/TESSALW04.MDB"), -1, &why),
                       plat::dcl::result::WriteError);
             return why;
         },
         "No queda sitio en el disco para escribir '%1'.", "Ez dago lekurik diskoan '%1' idazteko.",
         QStringLiteral("TESSALW04.MDB")},
        {"missing folder", false, SmallDisk::State::Full,
         [&](const QString&) -> QString {
             QString why;
             // The file asked for is no-hay/envio.182, yet the text must name the folder no-hay,
             // since that is what is missing.
             EXPECT_FALSE(plat::zip::create(dir.file(QStringLiteral("no-hay/envio.182")),
                                            {{fuente, QStringLiteral("DATOS.TXT")}}, QString(), &why));
             return why;
         },
         "No existe la carpeta '%1'.", "Ez da aurkitu '%1' karpeta.", dir.file(QStringLiteral("no-hay"))},
        {"read-only folder", true, SmallDisk::State::ReadOnly,
         [&](const QString& carpeta) -> QString {
             QString why;
             EXPECT_FALSE(plat::zip::create(carpeta + QStringLiteral("/envio.182"),
                                            {{fuente, QStringLiteral("DATOS.TXT")}}, QString(), &why));
             return why;
         },
         // Mounted read-only by root; closed to writes for another user.
         root ? "No se puede escribir en la carpeta '%1': el disco es de sólo lectura."
              : "No hay permiso para escribir '%1'.",
         root ? "Ezin da '%1' karpetan idatzi: diskoa irakurtzeko soilik da."
              : "Ez dago '%1' idazteko baimenik.",
         root ? QString() : QStringLiteral("envio.182")},
        {"damaged zip member", false, SmallDisk::State::Full,
         [&](const QString&) -> QString {
             QString why;
             // The text names two things: the member, fixed in the expected string, and the
             // archive, put in for %1. It leaves the password open as a cause even though none is
             // given here.
             EXPECT_FALSE(
                 plat::zip::extractAll(zipMalo, dir.file(QStringLiteral("fuera")), QString(), nullptr, &why));
             return why;
         },
         "'DATOS.TXT' está dañado dentro del fichero comprimido '%1', o la contraseña no es la correcta.",
         "'DATOS.TXT' hondatuta dago '%1' fitxategi konprimatuaren barruan, edo pasahitza ez da zuzena.",
         zipMalo},
        {"damaged compressed file", false, SmallDisk::State::Full,
         [&](const QString&) -> QString {
             QString why;
             // The second byte was set to 9, so the refusal comes from the header, and the result
             // code tells it apart from a read or write failure.
             EXPECT_EQ(plat::dcl::extractFile(danado, dir.file(QStringLiteral("FUERA.MDB")), -1, &why),
                       plat::dcl::result::InvalidDictionary);
             return why;
         },
         "'%1' está dañado: no se puede descomprimir.", "'%1' hondatuta dago: ezin da deskonprimatu.",
         danado},
        {"missing file", false, SmallDisk::State::Full,
         [&](const QString&) -> QString {
             QString why;
             // The input is the missing one, so the text must name NOHAY.DCL and not the output.
             EXPECT_EQ(plat::dcl::extractFile(dir.file(QStringLiteral("NOHAY.DCL")),
                                              dir.file(QStringLiteral("FUERA.MDB")), -1, &why),
                       plat::dcl::result::ReadError);
             return why;
         },
         "No se encuentra el fichero '%1'.", "Ez da aurkitu '%1' fitxategia.",
         dir.file(QStringLiteral("NOHAY.DCL"))},
        {"disk that fails to read", false, SmallDisk::State::Full,
         [&](const QString&) { return plat::files::readFailure(fuente, EIO); },
         "El disco no ha podido leer '%1': el disco o el fichero pueden estar dañados.",
         "Diskoak ezin izan du '%1' irakurri: baliteke diskoa edo fitxategia hondatuta egotea.", fuente},
        {"disk that fails to write", false, SmallDisk::State::Full,
         [&](const QString&) { return plat::files::writeFailure(fuente, EIO); },
         "El disco no ha podido escribir '%1': el disco puede estar dañado.",
         "Diskoak ezin izan du '%1' idatzi: baliteke diskoa hondatuta egotea.", fuente},
        {"overflow", false, SmallDisk::State::Full,
         [&](const QString&) -> QString {
             try {
                 // 40000 is above 32767, so this throws; the number appears in the text in place
                 // of a path.
                 plat::roundToInteger(40000);
             } catch (const plat::Error& e) {
                 EXPECT_EQ(e.number(), plat::err::Overflow);
                 return e.description();
             }
             // Reached if nothing was thrown: the empty text then fails the comparison in the
             // loop.
             return QString();
         },
         "Desbordamiento: %1 no está entre -32768 y 32767",
         "Gainezkatzea: %1 ez dago -32768 eta 32767 artean", QStringLiteral("40000")},
    };
    for (const Caso& c : casos) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.fallo) + ", " + idioma);
            // Made anew for each language and released at the end of the turn, so what one run
            // left on the disk cannot affect the next.
            std::optional<SmallDisk> disco;
            QString ruta = c.ruta;
            if (c.disco) {
                disco.emplace(c.estado);
                // Where the machine does not allow such a disk the row is skipped with a note, not
                // failed, so a pass may cover fewer rows.
                if (!disco->ready()) {
                    std::printf("[ NOTE ] %s: no disk of its own can be made here\n", c.fallo);
                    continue;
                }
                // An empty path stands for the disk's folder itself, as in the read-only row run
                // by root; otherwise the name is joined to it, as in disk folder +
                // "/TESSALW04.MDB".
                ruta = ruta.isEmpty() ? disco->path() : disco->path() + QLatin1Char('/') + ruta;
            }
            // Must be alive while the action runs, because the text is put together inside it in
            // the language then set.
            const tessal_test::PlatformLanguage lengua(QString::fromLatin1(idioma));
            const QString visto = c.hacer(disco ? disco->path() : QString());
            const char* esperado = *idioma == 'C' ? c.castellano : c.euskera;
            EXPECT_EQ(visto, QString::fromUtf8(esperado).arg(ruta));
        }
    }
}

}  // namespace
