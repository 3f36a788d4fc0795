/*
 * Tests the container that packs several files into one: its exact bytes on disk, extraction, and
 * how it meets damaged input. Each member is stored as a nine-digit record length, a blank, a
 * brace list with size, name and description, a line break, and then its raw content. The tests
 * build containers both through the class and by hand, then compare whole files and the message
 * boxes recorded along the way.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Ayuda.h"
#include "support/FallosIdioma.h"
#include "platform/NumberText.h"
#include "recordformat/clsFicheroMultiple.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;
using tessal_test::readAll;
using tessal_test::TempFolder;

namespace {

// The pattern repeats every 23 bytes, so a block copied from a slightly wrong offset does not
// compare equal. Different seeds keep the members distinct.
QByteArray bytes(int n, char semilla = 'a') {
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) b[i] = char(semilla + i % 23);
    return b;
}

}  // namespace

TEST(Contenedor, ByteLayoutOfItsMembers) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsFicheroMultiple c;
    const QString ruta = d.file(q(u"envio.mul"));
    ASSERT_TRUE(c.booCrear(ruta));
    EXPECT_EQ(c.strNombre(), ruta);
    EXPECT_EQ(c.lngItemNumero(), 0);
    EXPECT_EQ(QFile(ruta).size(), 0);

    const QByteArray leeme = bytes(12345);
    const QString origen = d.write(q(u"LEEME.TXT"), leeme);
    // The blanks around the path are deliberate: the call has to trim them before it opens the
    // file.
    ASSERT_TRUE(c.booAgregarFichero(q(u" ") + origen + q(u" "), q(u"Notas")));
    // The brace list has 27 characters and CR LF makes 29, the length announced. With nine digits
    // and a blank in front, the header takes 39 bytes, so the content begins at position 40,
    // counting from 1.
    const QByteArray cabecera("000000029 {12345},{LEEME.TXT},{Notas}\r\n");
    EXPECT_EQ(cabecera.size(), 39);
    EXPECT_EQ(readAll(ruta), cabecera + leeme);
    ASSERT_EQ(c.lngItemNumero(), 1);
    EXPECT_EQ(c.strItemNombre(1), q(u"LEEME.TXT"));
    EXPECT_EQ(c.lngItemTamaño(1), 12345);
    EXPECT_EQ(c.lngItemPosicion(1), 40);
    EXPECT_EQ(c.strItemDescripcion(1), q(u"Notas"));

    // An empty member and a description of the system's code page.
    ASSERT_TRUE(c.booAgregarFichero(d.write(q(u"vacío.txt"), QByteArray()), q(u"Sin datos, año}resto")));
    ASSERT_EQ(c.lngItemNumero(), 2);
    // The first member fills 39 + 12345 = 12384 bytes, so the second header starts at offset
    // 12384, which is position 12385. Its length of 40 counts one byte for each accented letter.
    // It also covers the whole description, although reading it back stops at the brace.
    EXPECT_EQ(readAll(ruta).mid(12384, 10), QByteArray("000000040 "));
    EXPECT_EQ(c.lngItemPosicion(2), 12385 + 10 + 40);
    EXPECT_EQ(c.lngItemTamaño(2), 0);
    EXPECT_EQ(c.strItemNombre(2), q(u"vacío.txt"));
    EXPECT_EQ(c.strItemDescripcion(2), q(u"Sin datos, año"));  // a "}" ends the item
    // An index past the end or below 1 gives an empty text or zero, with no message box.
    EXPECT_EQ(c.strItemNombre(3), QString());
    EXPECT_EQ(c.lngItemPosicion(0), 0);
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();

    clsFicheroMultiple otro;
    ASSERT_TRUE(otro.booAbrir(ruta));
    EXPECT_EQ(otro.lngItemNumero(), 2);
    EXPECT_EQ(otro.lngItemPosicion(2), c.lngItemPosicion(2));
    otro.Cerrar();
    EXPECT_EQ(otro.strNombre(), QString());
    EXPECT_EQ(otro.lngItemNumero(), 0);
}

TEST(Contenedor, Extraction) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsFicheroMultiple c;
    const QString ruta = d.file(q(u"c.mul"));
    ASSERT_TRUE(c.booCrear(ruta));
    const QByteArray uno = bytes(10000, 'b'), dos = bytes(5000, 'c');
    ASSERT_TRUE(c.booAgregarFichero(d.write(q(u"uno.bin"), uno), q(u"1")));
    ASSERT_TRUE(c.booAgregarFichero(d.write(q(u"dos.bin"), dos), q(u"2")));
    // With the sources gone, the files found after extraction can only have come out of the
    // container.
    QDir(d.path()).remove(q(u"uno.bin"));
    QDir(d.path()).remove(q(u"dos.bin"));

    // Into the container's own folder, handed back to the caller.
    int32_t n = 1;
    // A blank folder stands for the container's own. The argument is also an output: the folder
    // used comes back in it, with a separator at the end.
    QString carpeta = q(u"  ");
    QString nuevo;
    ASSERT_TRUE(c.booExtraerFichero(n, carpeta, nuevo));
    EXPECT_EQ(readAll(d.file(q(u"uno.bin"))), uno);
    EXPECT_TRUE(carpeta == d.path() + q(u"/") || carpeta == d.path() + q(u"\\")) << carpeta.toStdString();

    // Every member keeps its own name, even when a new name is given.
    TempFolder destino;
    // Member 0 asks for all of them at once.
    n = 0;
    carpeta = destino.path();
    nuevo = q(u"otro.bin");
    ASSERT_TRUE(c.booExtraerFichero(n, carpeta, nuevo));
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files), (QStringList{q(u"dos.bin"), q(u"uno.bin")}));
    EXPECT_EQ(readAll(destino.file(q(u"dos.bin"))), dos);

    // One member under a new name, over an existing file.
    destino.write(q(u"renombrado.bin"), QByteArray("contenido anterior más largo que nada"));
    n = 2;
    ASSERT_TRUE(c.booExtraerFichero(n, carpeta, nuevo = q(u"renombrado.bin")));
    EXPECT_EQ(readAll(destino.file(q(u"renombrado.bin"))), dos);
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();

    // A container cut short after it was opened: the target keeps its content.
    QFile corto(ruta);
    // The missing 100 bytes belong to the last member, so member 2 can no longer be read in full.
    ASSERT_TRUE(corto.resize(corto.size() - 100));
    n = 2;
    EXPECT_FALSE(c.booExtraerFichero(n, carpeta, nuevo));
    EXPECT_EQ(readAll(destino.file(q(u"renombrado.bin"))), dos);
    EXPECT_EQ(m->shown.size(), 1u);
    // dos.bin, uno.bin and renombrado.bin: the failed extraction leaves no partial file behind.
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files).size(), 3);
}

TEST(Contenedor, HostileMemberNamesAreRefused) {
    TempFolder d;
    QDir(d.path()).mkdir(q(u"destino"));
    // Each name would lead out of the target folder or into a folder below it: parent steps with
    // either slash, a subfolder, the bare parent and a drive prefix.
    for (const char* nombre : {"../fuera.txt", "..\\fuera.txt", "sub/dentro.txt", "..", "C:fuera.txt"}) {
        plat::ScopedRecordingMessages m;
        const QByteArray registro = QByteArray("{3},{") + nombre + "},{x}";
        const QByteArray cabecera =
            plat::encode(plat::formatZeroPadded(registro.size() + 2, 9)) + ' ' + registro + "\r\n";
        const QString ruta = d.write(q(u"hostil.mul"), cabecera + "abc");
        clsFicheroMultiple c;
        // Opening accepts such a name; the refusal comes on extraction.
        ASSERT_TRUE(c.booAbrir(ruta)) << nombre;
        int32_t n = 0;
        QString carpeta = d.file(q(u"destino"));
        QString nuevo;
        EXPECT_FALSE(c.booExtraerFichero(n, carpeta, nuevo)) << nombre;
        EXPECT_EQ(m->shown.size(), 1u) << nombre;
        EXPECT_TRUE(QDir(d.file(q(u"destino"))).isEmpty()) << nombre;
        // The target is a subfolder of d, so a name that climbed one level would leave its file
        // here, beside the container.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{q(u"hostil.mul")}) << nombre;
    }
}

TEST(Contenedor, BrokenContainersAndMembers) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsFicheroMultiple c;
    // Twelve bytes are announced and a single one follows. This file is refused without a message
    // box.
    EXPECT_FALSE(c.booAbrir(d.write(q(u"corto.mul"), QByteArray("000000012 {"))));
    EXPECT_EQ(c.strNombre(), QString());
    EXPECT_TRUE(m->shown.empty());
    // The record with its line break has 17 bytes but 20 are announced, so the record takes in
    // "abc" and does not end in CR LF. This time the user is told.
    EXPECT_FALSE(c.booAbrir(d.write(q(u"malo.mul"), QByteArray("000000020 {10},{a.txt},{}\r\nabc"))));
    EXPECT_EQ(c.strNombre(), QString());
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"Cargar"));
    m->clear();

    // A member that cannot be read leaves the container as it was.
    const QString ruta = d.file(q(u"c.mul"));
    ASSERT_TRUE(c.booCrear(ruta));
    ASSERT_TRUE(c.booAgregarFichero(d.write(q(u"a.txt"), QByteArray("hola")), q(u"a")));
    const QByteArray antes = readAll(ruta);
    EXPECT_FALSE(c.booAgregarFichero(d.file(q(u"no_existe.txt")), q(u"b")));
    EXPECT_EQ(readAll(ruta), antes);
    EXPECT_EQ(c.lngItemNumero(), 1);
    EXPECT_EQ(cajas(*m),
              QStringList{q(u"Agregar Archivo: '") + d.file(q(u"no_existe.txt")) + q(u"'.|No se encuentra el fichero")});
    m->clear();
    // Neither created nor opened, so there is no file to add a member to. The call fails with one
    // box.
    clsFicheroMultiple cerrado;
    EXPECT_FALSE(cerrado.booAgregarFichero(d.file(q(u"a.txt")), q(u"a")));
    EXPECT_EQ(m->shown.size(), 1u);
}

// The container's faults reach the user in the program's language.
TEST(Contenedor, ItsFaultsAreToldInTheProgramsLanguage) {
    TempFolder d;
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(d.file(q(u"c.mul"))));
    const QString falta = d.file(q(u"no_existe.txt"));
    tessal_test::esperarEnCadaIdioma([&] { c.booAgregarFichero(falta, q(u"b")); }, q(u"No se encuentra el fichero"),
                                     q(u"Ez da fitxategia aurkitu"));
    // Announces 99 bytes where 17 follow.
    const QString largo = d.write(q(u"largo.mul"), QByteArray("000000099 {10},{a.txt},{}\r\n"));
    tessal_test::esperarEnCadaIdioma([&] { clsFicheroMultiple().booAbrir(largo); },
                                     q(u"Registro de longitud o formato incorrecto"),
                                     q(u"Erregistroaren luzera edo formatua okerra da"));
}
