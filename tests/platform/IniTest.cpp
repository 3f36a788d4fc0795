/*
 * Runs the INI functions on small files in temporary folders and compares both the values read and
 * the exact bytes left on disk. The free functions work on a path at each call, while a Document
 * holds the lines in memory until it is saved; the two ways must leave identical files. Names are
 * matched without regard to case or outer blanks, the first of several equal sections or keys
 * wins, and comments, blank lines and order survive a write. Input that would break the line
 * structure is refused with an exception, whereas a path that cannot be written gives false.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Error.h"
#include "platform/Ini.h"
#include "support/TestSupport.h"

namespace ini = plat::ini;

TEST(Ini, ReadsWithWindowsRules) {
    tessal_test::TempFolder dir;
    // The second [opciones] repeats the first under another case, so its Idioma=ignored must stay
    // hidden behind the value E.
    QString f = dir.write(QStringLiteral("a.ini"),
                          "; comment\r\n[Opciones]\r\n  Idioma = E  \r\nQuoted=\"  x \"\r\nSingle='y'\r\nEmpty=\r\n"
                          "Half=\"z\r\n[ Otra Seccion ]\r\nClave con blancos=1\r\n[opciones]\r\nIdioma=ignored\r\n");
    // Blanks around a value go, but a matching pair of quotes protects those inside: "  x " keeps
    // its three blanks. A lone quote, as in Half, stays part of the value. An empty value is an
    // answer of its own and does not bring the default; a missing key or section does.
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {{"Opciones", "Idioma", "E"},           {"OPCIONES", " idioma ", "E"},
                 {"Opciones", "Quoted", "  x "},         {"Opciones", "Single", "y"},
                 {"Opciones", "Empty", ""},              {"Opciones", "Half", "\"z"},
                 {"otra seccion", "CLAVE CON BLANCOS", "1"}, {"Opciones", "Missing", "dflt"},
                 {"Missing", "Idioma", "dflt"}};
    for (const auto& c : cases)
        EXPECT_EQ(ini::getString(f, QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("dflt")),
                  QString::fromLatin1(c.expected))
            << c.section << "/" << c.key;
    EXPECT_EQ(ini::getString(dir.file(QStringLiteral("none.ini")), u"A"_qs, u"B"_qs, u"d"_qs), QStringLiteral("d"));
    // With a size of 1 even the one-letter value E comes back empty: as in Windows, the size
    // counts a closing null.
    EXPECT_EQ(ini::getString(f, u"Opciones"_qs, u"Idioma"_qs, QString(), 1), QString());
    // Repeated sections are listed apart, each as written, though reading by name finds just the
    // first.
    EXPECT_EQ(ini::sectionNames(f), (QStringList{u"Opciones"_qs, u"Otra Seccion"_qs, u"opciones"_qs}));
}

TEST(Ini, WritesKeepOtherLinesAndOrder) {
    tessal_test::TempFolder dir;
    QString f = dir.file(QStringLiteral("sub.ini"));
    ASSERT_TRUE(ini::writeString(f, u"B"_qs, u"k1"_qs, u"v1"_qs));  // creates the file
    ASSERT_TRUE(ini::writeString(f, u"A"_qs, u"x"_qs, u"1"_qs));
    // Finds [B] under another case and adds the key at the end of that section, before [A], not at
    // the end of the file.
    ASSERT_TRUE(ini::writeString(f, u"b"_qs, u"K2"_qs, u"v2"_qs));
    // Replaces the line k1=v1 where it stands and takes the new spelling of the key. The ñ must
    // reach the file as the single byte F1, not as UTF-8.
    ASSERT_TRUE(ini::writeString(f, u"B"_qs, u"K1"_qs, u"año"_qs));
    EXPECT_EQ(tessal_test::readAll(f), QByteArray("[B]\r\nK1=a\xf1o\r\nK2=v2\r\n[A]\r\nx=1\r\n"));
    ASSERT_TRUE(ini::deleteKey(f, u"B"_qs, u"k2"_qs));
    ASSERT_TRUE(ini::deleteSection(f, u"a"_qs));
    EXPECT_EQ(tessal_test::readAll(f), QByteArray("[B]\r\nK1=a\xf1o\r\n"));
    EXPECT_EQ(ini::getString(f, u"B"_qs, u"K1"_qs), QStringLiteral("año"));
    EXPECT_EQ(ini::keys(f, u"B"_qs), QStringList{u"K1"_qs});
}

TEST(Ini, FailedWriteAnswersFalse) {
    // Folders cannot be created under /proc, so this fails for root as well.
    EXPECT_FALSE(ini::writeString(QStringLiteral("/proc/no/such/folder/x.ini"), u"A"_qs, u"B"_qs, u"C"_qs));
}

TEST(Ini, WritesThatWouldAddLinesOrSectionsAreRefusedLeavingTheFile) {
    tessal_test::TempFolder dir;
    const QByteArray antes = "; kept\r\n[S]\r\nk=1\r\n\r\n[T]\r\nx=2\r\n";
    const QString f = dir.write(u"a.ini"_qs, antes);
    // Values that carry a line break, or names that would be read back as something else. Where
    // two reasons apply, as in the key "k=2\r", the line break is the one told. The key " [Otra"
    // is refused despite its blank, because with the value "]" its line would read as a section
    // header.
    struct Case {
        QString section, key, value, why;
    } cases[] = {
        {u"S"_qs, u"k"_qs, u"1\r\n[Otra]\r\nx=1"_qs, u"el valor contiene un salto de línea"_qs},
        {u"S"_qs, u"k"_qs, u"1\nx=1"_qs, u"el valor contiene un salto de línea"_qs},
        {u"S"_qs, u"k"_qs, u"1\rx=1"_qs, u"el valor contiene un salto de línea"_qs},
        {u"S"_qs, u"k\r\n[Otra]\r\nx"_qs, u"1"_qs, u"la clave contiene un salto de línea"_qs},
        {u"S"_qs, u"k=2\r"_qs, u"1"_qs, u"la clave contiene un salto de línea"_qs},
        {u"S"_qs, u"a=b"_qs, u"1"_qs, u"la clave contiene '='"_qs},
        {u"S"_qs, u" [Otra"_qs, u"]"_qs, u"la clave empieza por '['"_qs},
        {u"S]\r\n[T"_qs, u"k"_qs, u"1"_qs, u"el nombre de la sección contiene un salto de línea"_qs},
        {u"T]x"_qs, u"k"_qs, u"1"_qs, u"el nombre de la sección contiene ']'"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why.toStdString());
        try {
            ini::writeString(f, c.section, c.key, c.value);
            ADD_FAILURE() << "written";
        } catch (const plat::Error& e) {
            // The text must name both the file and the reason, since the user has nothing else to
            // find the setting by.
            EXPECT_TRUE(e.description().contains(f)) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(c.why)) << e.description().toStdString();
        }
        EXPECT_EQ(tessal_test::readAll(f), antes);
    }
    // Whole lines are held to the same rules as single keys. The first line of these lists is
    // valid, so the comparison below also shows that nothing is written before the refusal.
    EXPECT_THROW(ini::writeSection(f, u"S"_qs, {u"k=1"_qs, u"x=2\r\ny=3"_qs}), plat::Error);
    EXPECT_THROW(ini::writeSection(f, u"S"_qs, {u"k=1"_qs, u" [Otra] "_qs}), plat::Error);
    EXPECT_THROW(ini::writeSection(f, u"S]"_qs, {u"k=1"_qs}), plat::Error);
    EXPECT_EQ(tessal_test::readAll(f), antes);

    // Blanks, quotes, brackets and "=" are only text inside a value.
    ASSERT_TRUE(ini::writeString(f, u"S"_qs, u"k"_qs, u"[a]=b;c"_qs));
    EXPECT_EQ(ini::getString(f, u"S"_qs, u"k"_qs), u"[a]=b;c"_qs);
    EXPECT_EQ(ini::sectionNames(f), (QStringList{u"S"_qs, u"T"_qs}));
}

TEST(Ini, ADocumentChangedInMemoryWritesWhatSingleWritesWrite) {
    // The last section, [a], is a shadow of [A]: its k1 must come through the changes untouched.
    const QByteArray inicial = "; cabecera\r\nsuelta=0\r\n[A]\r\nk1=1\r\n; nota\r\nK2 = 2\r\n\r\n\r\n[B]\r\nx=1\r\n"
                               "[a]\r\nk1=sombra\r\n";
    // The operations mix new keys, replaced ones, names with blanks and a section that is created
    // and then found again as "nueva". For instance " K1 " rewrites k1=1 as K1=uno, and k3 goes
    // right after K2, before the blank lines that close the section.
    struct Op {
        const char16_t *section, *key, *value;
    } ops[] = {{u"A", u"k3", u"3"},  {u"a", u" K1 ", u"uno"}, {u"Nueva", u"n", u"v"},
               {u"B", u"x", u""},    {u"b", u"y", u"\"q\""},  {u"nueva", u"N", u"w"},
               {u" A ", u"k4", u"4"}};
    tessal_test::TempFolder dir;
    const QString uno = dir.write(u"uno.ini"_qs, inicial);
    const QString todo = dir.write(u"todo.ini"_qs, inicial);
    // Reads the file before the loop; from here on d and the file uno receive the same changes in
    // the same order.
    ini::Document d(todo);
    for (const auto& op : ops) {
        ASSERT_TRUE(ini::writeString(uno, QString::fromUtf16(op.section), QString::fromUtf16(op.key),
                                     QString::fromUtf16(op.value)));
        d.setValue(QString::fromUtf16(op.section), QString::fromUtf16(op.key), QString::fromUtf16(op.value));
    }
    EXPECT_EQ(tessal_test::readAll(todo), inicial);  // nothing written before save
    ASSERT_TRUE(d.save());
    EXPECT_EQ(tessal_test::readAll(todo), tessal_test::readAll(uno));
    EXPECT_EQ(tessal_test::readAll(uno),
              QByteArray("; cabecera\r\nsuelta=0\r\n[A]\r\nK1=uno\r\n; nota\r\nK2 = 2\r\nk3=3\r\nk4=4\r\n\r\n\r\n"
                         "[B]\r\nx=\r\ny=\"q\"\r\n[a]\r\nk1=sombra\r\n[Nueva]\r\nN=w\r\n"));
    // The quotes are kept in the line y="q" and removed on reading, here from the document in
    // memory.
    EXPECT_EQ(d.value(u"b"_qs, u"Y"_qs), u"q"_qs);
    EXPECT_EQ(d.value(u"A"_qs, u"k2"_qs), u"2"_qs);
    // A, B, a and Nueva: the repeated name counts, the loose lines before the first header do not.
    EXPECT_EQ(d.sectionCount(), 4);

    // A refused change leaves the document as it was.
    const QStringList lineas = d.lines();
    EXPECT_THROW(d.setValue(u"A"_qs, u"k1"_qs, u"x\ny=1"_qs), plat::Error);
    EXPECT_EQ(d.lines(), lineas);
}

TEST(Ini, ADocumentIsChangedOnlyByAWriteThatChangesALine) {
    tessal_test::TempFolder dir;
    const QByteArray inicial = "[A]\r\nk=1\r\nK2 = 2\r\n";
    const QString f = dir.write(u"a.ini"_qs, inicial);
    // What counts is whether a line's text differs, not whether a setter was called or the value
    // means the same.
    struct Caso {
        const char* why;
        std::function<void(ini::Document&)> op;
        bool changed;
    } casos[] = {
        {"the same value", [](ini::Document& d) { d.setValue(u"a"_qs, u"k"_qs, u"1"_qs); }, false},
        // Written again as "K=1": the line changes.
        {"the key in another case", [](ini::Document& d) { d.setValue(u"A"_qs, u"K"_qs, u"1"_qs); }, true},
        {"another value", [](ini::Document& d) { d.setValue(u"A"_qs, u"k"_qs, u"2"_qs); }, true},
        // Written again as "K2=2": the line changes.
        {"a line spaced otherwise", [](ini::Document& d) { d.setValue(u"A"_qs, u"K2"_qs, u"2"_qs); }, true},
        {"a new key", [](ini::Document& d) { d.setValue(u"A"_qs, u"n"_qs, u"1"_qs); }, true},
        {"a new section", [](ini::Document& d) { d.setValue(u"B"_qs, u"k"_qs, u"1"_qs); }, true},
        {"no key to remove", [](ini::Document& d) { d.removeKey(u"A"_qs, u"n"_qs); }, false},
        {"a key removed", [](ini::Document& d) { d.removeKey(u"A"_qs, u"k"_qs); }, true},
        {"no section to remove", [](ini::Document& d) { d.removeSection(u"B"_qs); }, false},
        {"a section removed", [](ini::Document& d) { d.removeSection(u"A"_qs); }, true},
        {"a section set", [](ini::Document& d) { d.setSection(u"A"_qs, {u"k=1"_qs}); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.why);
        // A fresh document each turn: the operations are not saved, so the file keeps its initial
        // text for the next case.
        ini::Document d(f);
        c.op(d);
        EXPECT_EQ(d.changed(), c.changed);
    }
    EXPECT_FALSE(ini::Document(f).changed());

    // A work file: the document's bytes over the file, as save writes them.
    ini::Document d(f);
    d.setValue(u"A"_qs, u"k"_qs, u"3"_qs);
    // These 44 bytes are more than the document's 18, so a write that did not cut the file would
    // leave a tail behind.
    const QString trabajo = dir.write(u"trabajo.ini"_qs, "antes, y mas largo que el documento entero\r\n");
    ASSERT_TRUE(d.saveWorkFile(trabajo));
    // Coming after the work file, this shows that saving a copy does not use up the pending
    // change: k=3 still has to reach the document's own file.
    ASSERT_TRUE(d.save());
    EXPECT_EQ(tessal_test::readAll(trabajo), tessal_test::readAll(f));
    EXPECT_EQ(tessal_test::readAll(f), QByteArray("[A]\r\nk=3\r\nK2 = 2\r\n"));
    EXPECT_FALSE(d.saveWorkFile(QStringLiteral("/proc/no/such/folder/x.ini")));
}

TEST(Ini, TheFirstLineOfAKeyHoldsInShortAndLongSections) {
    // The same steps with few and with many keys, so that the answers cannot depend on the
    // section's size.
    for (int keys : {4, 40}) {
        SCOPED_TRACE(keys);
        QByteArray text = "[S]\r\n";
        for (int i = 1; i <= keys; ++i) text += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
        // A second K2 in the same section, spaced and cased differently, and a k2 in another
        // section that must not be touched.
        text += "  K2 =otra\r\n\r\n[T]\r\nk2=t\r\n";
        tessal_test::TempFolder dir;
        const QString f = dir.write(u"a.ini"_qs, text);
        EXPECT_EQ(ini::getString(f, u"s"_qs, u"K2"_qs), u"2"_qs);
        ASSERT_TRUE(ini::writeString(f, u"S"_qs, u"k2"_qs, u"dos"_qs));
        ASSERT_TRUE(ini::writeString(f, u"S"_qs, u"nueva"_qs, u"n"_qs));
        EXPECT_EQ(ini::getString(f, u"S"_qs, u"k2"_qs), u"dos"_qs);
        // The original keys, the repeated K2 and nueva: with 4 keys that makes 6, as duplicates
        // are listed too.
        EXPECT_EQ(ini::keys(f, u"S"_qs).size(), keys + 2);
        EXPECT_EQ(ini::keys(f, u"S"_qs).last(), u"nueva"_qs);
        // Removes just the first k2, the one holding dos, and so the second line comes to light
        // with its value otra.
        ASSERT_TRUE(ini::deleteKey(f, u"S"_qs, u"K2"_qs));
        EXPECT_EQ(ini::getString(f, u"S"_qs, u"k2"_qs), u"otra"_qs);
        EXPECT_EQ(ini::getString(f, u"T"_qs, u"k2"_qs), u"t"_qs);
        EXPECT_EQ(ini::getString(f, u"S"_qs, u"k"_qs + QString::number(keys)), QString::number(keys));
    }
}
