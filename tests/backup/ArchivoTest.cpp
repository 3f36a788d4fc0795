// The archive's bytes as a save lays them out, and the reading of its header.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Copias.h"
#include "backup/ArchivoCopia.h"
#include "platform/dcl/Dcl.h"
#include "support/ConMensajes.h"

namespace {

using backup_test::Trabajo;
namespace A = backup::ArchivoCopia;

// GoogleTest builds a new fixture for each test, so each one starts with its own folders and a
// freshly filled data database.
class Archivo : public tessal_test::ConMensajes {
  protected:
    Trabajo t;
};

TEST_F(Archivo, OneDatabaseIsLaidOutAsHeaderMemberLineAndItsCompressedBytes) {
    auto g = t.gestor();
    ASSERT_TRUE(g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb")));
    QString ruta = t.fuera(QStringLiteral("una.OZK"));
    ASSERT_TRUE(g->booGuardarCopia(ruta)) << cajas().join(u'\n').toStdString();
    sinCajas();
    const QByteArray bytes = tessal_test::readAll(ruta), origen = tessal_test::readAll(t.datos());

    // The first field counts the whole header, itself included: 120 bytes of line one plus 65 for
    // one member line give 185, which is also the offset of the first member's bytes.
    EXPECT_EQ(bytes.left(10), QByteArray("185       "));
    EXPECT_EQ(bytes.mid(10, 40), QByteArray("COP_182_2004").leftJustified(40, ' '));
    EXPECT_EQ(bytes.mid(72, 40), QByteArray("Comentario").leftJustified(40, ' '));
    EXPECT_EQ(bytes.mid(112, 6), QByteArray("1     "));
    EXPECT_EQ(bytes.mid(118, 2), QByteArray("\r\n"));
    // A member line is 65 bytes: 30 for the subfolder, 15 for the name, 9 for the compressed
    // length, 9 for the original length and 2 for the line end. The subfolder is blank because the
    // file was added with an empty one.
    const QByteArray linea = bytes.mid(120, 65);
    EXPECT_EQ(linea.left(30), QByteArray(30, ' '));
    EXPECT_EQ(linea.mid(30, 15), QByteArray("TessalW04.mdb  "));
    const qint64 tamComp = linea.mid(45, 9).trimmed().toLongLong();
    EXPECT_EQ(linea.mid(54, 9), QByteArray::number(origen.size()).leftJustified(9, ' '));
    EXPECT_EQ(linea.right(2), QByteArray("\r\n"));
    // The member runs from byte 186 to the end, and nothing follows it.
    ASSERT_EQ(bytes.size(), 185 + tamComp);
    QByteArray expandido;
    ASSERT_EQ(plat::dcl::explode(bytes.mid(185), &expandido), plat::dcl::result::Ok);
    EXPECT_EQ(expandido, origen);
    EXPECT_LT(tamComp, origen.size());
}

TEST_F(Archivo, TwoFilesComeInTheOrderAddedAndAnEmptyListIsLineOneAlone) {
    // QFile::copy doesn't create folders, so Anexos has to exist before the copy.
    QDir().mkpath(t.ruta(QStringLiteral("Anexos")));
    QFile::copy(t.datos(), t.ruta(QStringLiteral("Anexos/Otra.mdb")));
    auto g = t.gestor();
    g->booAgregarFichero(QStringLiteral("Anexos"), QStringLiteral("Otra.mdb"));
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    QString ruta = t.fuera(QStringLiteral("dos.OZK"));
    ASSERT_TRUE(g->booGuardarCopia(ruta)) << cajas().join(u'\n').toStdString();
    const QByteArray bytes = tessal_test::readAll(ruta);
    // Two member lines make the header 120 + 2 * 65 = 250 bytes, with the second line starting at
    // 185.
    EXPECT_EQ(bytes.left(10), QByteArray("250       "));
    EXPECT_EQ(bytes.mid(112, 6), QByteArray("2     "));
    EXPECT_EQ(bytes.mid(120, 30).trimmed(), QByteArray("Anexos"));
    EXPECT_EQ(bytes.mid(150, 15).trimmed(), QByteArray("Otra.mdb"));
    EXPECT_EQ(bytes.mid(185, 30).trimmed(), QByteArray());
    EXPECT_EQ(bytes.mid(215, 15).trimmed(), QByteArray("TessalW04.mdb"));
    // The second member starts right after the first one's bytes.
    const qint64 primero = bytes.mid(165, 9).trimmed().toLongLong();
    // A member line holds no offset. The start is the header length plus the compressed lengths of
    // the members before it, so a wrong length in the first line would make this explode begin at
    // the wrong byte.
    QByteArray segundo;
    ASSERT_EQ(plat::dcl::explode(bytes.mid(250 + primero), &segundo), plat::dcl::result::Ok);
    EXPECT_EQ(segundo, tessal_test::readAll(t.datos()));

    // A manager with nothing added still saves: the count field holds 0 and the file ends with
    // line one's line end, at 120 bytes.
    auto vacio = t.gestor();
    QString sola = t.fuera(QStringLiteral("vacia.OZK"));
    ASSERT_TRUE(vacio->booGuardarCopia(sola));
    const QByteArray linea1 = tessal_test::readAll(sola);
    ASSERT_EQ(linea1.size(), 120);
    EXPECT_EQ(linea1.left(10), QByteArray("120       "));
    EXPECT_EQ(linea1.mid(112, 8), QByteArray("0     \r\n"));
    sinCajas();
}

TEST_F(Archivo, TheKeyIsComparedWithoutRegardToCase) {
    auto g = t.gestor();
    g->strClave = QStringLiteral("cop_182_2004");
    const QString a = t.fuera(QStringLiteral("k.OZK"));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // With no members, archivo gives line one alone. The close below flushes it to disk before the
    // manager opens it by path.
    f.write(backup_test::archivo(QStringLiteral("COP_182_2004"), {}));
    f.close();
    EXPECT_TRUE(g->booRecuperarCabeceras(a));
    EXPECT_EQ(g->colCabeceras().count(), 0);
    sinCajas();

    // The archive stays the same and only the manager's key changes, in its last digit. The
    // message quotes the manager's key, COP_182_2005, not the COP_182_2004 written in the archive.
    g->strClave = QStringLiteral("COP_182_2005");
    EXPECT_FALSE(g->booRecuperarCabeceras(a));
    EXPECT_EQ(cajas(),
              QStringList{u"Restaurar copia de seguridad: La clave no coincide con la de ésta copia de "
                          u"seguridad (COP_182_2005)"_qs});
}

// Where each member goes: the data folder as it is, the member's own parts in
// capitals, one separator between parts.
TEST(RutaMiembro, KeepsTheFolderAndPutsTheMembersNameInCapitals) {
    backup::clsGestorCopiaSeguridad g;
    struct Caso {
        const char* ruta;
        const char* subruta;
        const char* nombre;
        const char* esperado;
    } casos[] = {
        {"/datos/Trabajo", "", "TessalW04.mdb", "/datos/Trabajo/TESSALW04.MDB"},
        {"/datos/Trabajo/", " ", " TessalW04.mdb ", "/datos/Trabajo/TESSALW04.MDB"},
        {"C:\\Tessal", "", "TessalW04.mdb", "C:\\Tessal\\TESSALW04.MDB"},
        {"/datos", "Anexos", "a.mdb", "/datos/ANEXOS\\A.MDB"},
        {"/datos", "\\Anexos\\", "a.mdb", "/datos/ANEXOS\\A.MDB"},
    };
    for (const Caso& c : casos) {
        g.strRuta = QString::fromUtf8(c.ruta);
        EXPECT_EQ(g.strRutaMiembro(QString::fromUtf8(c.subruta), QString::fromUtf8(c.nombre)),
                  QString::fromUtf8(c.esperado))
            << c.ruta << " + " << c.subruta << " + " << c.nombre;
    }
}

TEST(RutaMiembro, OnlyPathsThatStayInsideTheDataFolderAreSafe) {
    struct Caso {
        const char* subruta;
        const char* nombre;
        bool segura;
    } casos[] = {
        {"", "TessalW04.mdb", true},
        {"Anexos", "a.mdb", true},
        {"Anexos\\Viejos", "a.mdb", true},
        {"", "..", false},
        {"..", "TessalW04.mdb", false},
        {"Anexos\\..\\..", "x", false},
        {"a/../../b", "x", false},
        {"", "..\\x", false},
        {"", "../x", false},
        {"/etc", "passwd", false},
        {"\\Windows", "x.dll", false},
        {"C:", "x", false},
        {"", "C:x", false},
        {"", "", false},
        {"", "   ", false},
        {"",
         "a\x01"
         "b",
         false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(A::booRutaMiembroSegura(QString::fromUtf8(c.subruta), QString::fromUtf8(c.nombre)),
                  c.segura)
            << "[" << c.subruta << "] [" << c.nombre << "]";
}

}  // namespace
