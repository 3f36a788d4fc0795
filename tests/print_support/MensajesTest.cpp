/*
 * Drives a message table from a pipe-separated text file to its lookups. Each test names the file,
 * loads it and then asks for texts or counts the messages kept. Boxes that the manager raises land
 * in a recorder, so a test can check both the result returned and what the user would have been
 * told. Small files written on the spot show where a load stops.
 */
#include <gtest/gtest.h>

#include "platform/Messages.h"
#include "print_support/clsGestorMensajes.h"
#include "support/TestSupport.h"

using namespace print_support;

// Code and type together form the key: 090 has one text under GRV and another under AVI. The
// language only picks the text, also in lower case, and an empty or unknown one ("X") still gets
// the Spanish text.
TEST(GestorMensajes, FindsByTrimmedUpperCasedCodeAndTypeInEitherLanguage) {
    plat::ScopedRecordingMessages rec;
    clsGestorMensajes m;
    m.setStrFicheroMensajes(tessal_test::fixture(u"print_support/MENSAJES.TXT"_qs));
    ASSERT_TRUE(m.booCargarTabla());
    EXPECT_EQ(m.lngNumMensajes(), 12);
    struct Caso {
        QString codigo, tipo, idioma, texto;
    };
    const Caso casos[] = {
        {u" 090 "_qs, u"grv"_qs, u"C"_qs, u"Falta el NIF del declarante"_qs},
        {u"090"_qs, u"GRV"_qs, u"e"_qs, u"Aitorraren IFZ falta da"_qs},
        {u"090"_qs, u"AVI"_qs, QString(), u"Aviso del NIF"_qs},
        {u"090"_qs, u"AVI"_qs, u"X"_qs, u"Aviso del NIF"_qs},
    };
    for (const Caso& c : casos) EXPECT_EQ(m.strMensaje(c.codigo, c.tipo, c.idioma), c.texto);
    EXPECT_TRUE(rec->shown.empty());

    // leading zeros belong to the code
    EXPECT_EQ(m.strMensaje(u"90"_qs, u"grv"_qs, u"C"_qs), QString());
    // A miss returns an empty text and raises one box, which quotes the key as searched: "grv"
    // shows up as 'GRV'.
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].text, u"No se encuentra el mensaje Tipo: 'GRV', Código: '90'"_qs);
    EXPECT_EQ(rec->shown[0].title, u"Mensaje"_qs);
    EXPECT_EQ(plat::mb::iconOf(rec->shown[0].style), plat::mb::Exclamation);
}

TEST(GestorMensajes, LoadFailuresKeepTheLinesBefore) {
    tessal_test::TempFolder dir;
    struct Caso {
        QByteArray contenido;
        bool correcto;
        int cargados;
        QString titulo;  // empty: no box
    };
    // A load stops at the first bad line and keeps those before it, hence the count of 1 in the
    // failing cases. A line needs exactly four fields: three give a box, five fail without one. "
    // 1 |men" becomes the key of the first line once trimmed and upper-cased, so it is refused as
    // a repeat.
    const Caso casos[] = {
        // a file that ends with a line end, or with blank lines, loads
        {"1|MEN|a|b\r\n2|MEN|c|d\r\n", true, 2, QString()},
        {"1|MEN|a|b\r\n2|MEN|c|d\r\n\r\n  \r\n", true, 2, QString()},
        {"1|MEN|a|b\r\n2|MEN|c|d", true, 2, QString()},
        // an empty line between messages is a line without its fields
        {"1|MEN|a|b\r\n\r\n2|MEN|c|d\r\n", false, 1, u"Cargar Tabla"_qs},
        {"1|MEN|a|b\r\n2|MEN|c\r\n3|MEN|e|f\r\n", false, 1, u"Cargar Tabla"_qs},
        {"1|MEN|a|b\r\n2|MEN|c|d|e\r\n3|MEN|e|f\r\n", false, 1, QString()},
        {"1|MEN|a|b\r\n 1 |men|c|d\r\n3|MEN|e|f\r\n", false, 1, u"Agregar Mensaje"_qs},
    };
    for (const Caso& c : casos) {
        plat::ScopedRecordingMessages rec;
        clsGestorMensajes m;
        m.setStrFicheroMensajes(dir.write(u"m.txt"_qs, c.contenido));
        EXPECT_EQ(m.booCargarTabla(), c.correcto) << c.contenido.toStdString();
        EXPECT_EQ(m.lngNumMensajes(), c.cargados) << c.contenido.toStdString();
        if (c.titulo.isEmpty()) {
            EXPECT_TRUE(rec->shown.empty());
        } else {
            ASSERT_EQ(rec->shown.size(), 1u) << c.contenido.toStdString();
            EXPECT_EQ(rec->shown[0].title, c.titulo);
        }
    }
}

TEST(GestorMensajes, MissingFileAndSecondLoadFail) {
    plat::ScopedRecordingMessages rec;
    clsGestorMensajes m;
    m.setStrFicheroMensajes(u"/nonexistent/MENSAJES.TXT"_qs);
    EXPECT_FALSE(m.booCargarTabla());
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].title, u"Cargar Tabla"_qs);

    clsGestorMensajes dos;
    dos.setStrFicheroMensajes(tessal_test::fixture(u"print_support/MENSAJES.TXT"_qs));
    EXPECT_TRUE(dos.booCargarTabla());
    // The second load does not empty the table first, so it meets keys already there and fails as
    // a repeated message.
    EXPECT_FALSE(dos.booCargarTabla());
    EXPECT_EQ(rec->shown.back().title, u"Agregar Mensaje"_qs);
}
