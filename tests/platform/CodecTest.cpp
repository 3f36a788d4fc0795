/*
 * Checks the conversion between QString and the two single-byte code pages, and the line reading
 * and writing built on it. The faster or bulk path is mostly held against a simpler one: whole
 * strings against one character at a time, LineReader against splitLines, LineWriter against
 * writeLines. A change to what a line end means therefore has to reach both splitLines and
 * LineReader, or the comparisons fail. Files live in a temporary folder that each test creates for
 * itself.
 */
#include <gtest/gtest.h>

#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"

TEST(Codec, Windows1252AndOem850) {
    QString text = QStringLiteral("Año € ÑÇü");
    QByteArray ansi = plat::encode(text);
    // The same letters have different bytes in the two pages: ñ is F1 here and A4 in Oem850. In
    // these literals a hex escape runs on while hex digits follow, so the character after one must
    // not be 0-9 or a-f; the o and the blank end it here.
    EXPECT_EQ(ansi, QByteArray("A\xf1o \x80 \xd1\xc7\xfc"));
    EXPECT_EQ(plat::decode(ansi), text);
    QByteArray oem = plat::encode(QStringLiteral("Año ÑÇü"), plat::CodePage::Oem850);
    EXPECT_EQ(oem, QByteArray("A\xa4o \xa5\x80\x81"));
    EXPECT_EQ(plat::decode(oem, plat::CodePage::Oem850), QStringLiteral("Año ÑÇü"));
    // A character outside the page becomes one question mark, so the encoded text keeps one byte
    // per character.
    EXPECT_EQ(plat::encode(QStringLiteral("中")), QByteArray("?"));
    EXPECT_FALSE(plat::encodable(QStringLiteral("€"), plat::CodePage::Oem850));
    // Decoding has to give each of the 256 bytes a character of its own that encodes back to it,
    // including bytes to which the page assigns no printable character. Otherwise reading and
    // rewriting a file would alter it.
    for (int b = 0; b < 256; ++b) {
        QByteArray one(1, char(b));
        EXPECT_EQ(plat::encode(plat::decode(one)), one) << b;
        EXPECT_EQ(plat::encode(plat::decode(one, plat::CodePage::Oem850), plat::CodePage::Oem850), one) << b;
    }
}

// Plain runs of any length, with one other character (or line end) at any
// place, read and written as one character at a time would.
TEST(Codec, ASingleOddCharacterAnywhereInAPlainRun) {
    // Ñ is in both pages, € in Windows1252 but not in Oem850, and 中 in neither. Each is a single
    // UTF-16 unit, so looping by QChar doesn't split one.
    const QString otros = QStringLiteral("Ñ€中\u0081");
    for (int largo = 0; largo <= 40; ++largo)
        for (int en = 0; en <= largo; ++en)
            for (const QChar o : otros) {
                QString texto(largo, QLatin1Char('a'));
                // When en equals largo nothing is replaced, which leaves the wholly plain run as a
                // case too.
                if (en < largo) texto[en] = o;
                for (const auto cp : {plat::CodePage::Windows1252, plat::CodePage::Oem850}) {
                    QByteArray uno;
                    // Encoding each character by itself gives the expected bytes without depending
                    // on how long runs are handled.
                    for (const QChar c : texto) uno += plat::encode(QString(c), cp);
                    ASSERT_EQ(plat::encode(texto, cp), uno) << largo << " " << en;
                    // The leading x shows that appending keeps what the array already held.
                    QByteArray junto("x");
                    plat::encodeAppend(junto, texto, cp);
                    ASSERT_EQ(junto, "x" + uno);
                    // Added only when every character is in the page.
                    QByteArray exacto("x");
                    const bool todos = plat::encodable(texto, cp);
                    ASSERT_EQ(plat::encodeAppendExact(exacto, texto, cp), todos) << largo << " " << en;
                    ASSERT_EQ(exacto, todos ? "x" + uno : QByteArray("x")) << largo << " " << en;
                    // One byte per character is all the room encodeExact needs. The buffer is
                    // compared just when the call succeeds, as its contents after a refusal are
                    // not laid down here.
                    QByteArray enSitio(texto.size(), '\0');
                    ASSERT_EQ(plat::encodeExact(enSitio.data(), texto, cp), todos) << largo << " " << en;
                    if (todos) ASSERT_EQ(enSitio, uno) << largo << " " << en;
                    QString vuelta;
                    for (const char b : uno) vuelta += plat::decode(QByteArray(1, b), cp);
                    ASSERT_EQ(plat::decode(uno, cp), vuelta) << largo << " " << en;
                }
                if (en < largo) {
                    // Since encoding keeps one byte per character, index en in the bytes is the
                    // same place as in the text. The first line must then be exactly en characters
                    // long.
                    QByteArray lineas = plat::encode(texto);
                    lineas[en] = '\n';
                    const QStringList partes = plat::splitLines(lineas, plat::LineEnds::CrLfOrLf);
                    ASSERT_EQ(partes.value(0).size(), en) << largo;
                }
            }
}

TEST(TextFile, LineEndsAreTheCallersChoice) {
    // Holds a CR LF, a lone LF, a lone CR and a closing CR LF. Whatever a mode doesn't count as a
    // line end stays inside the line, and the closing one ends d without starting an empty line
    // after it.
    QByteArray b("a\r\nb\nc\rd\r\n");
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::CrLf), (QStringList{u"a"_qs, u"b\nc\rd"_qs}));
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::CrLfOrLf), (QStringList{u"a"_qs, u"b"_qs, u"c\rd"_qs}));
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::Any), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}));
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::CrOrCrLf), (QStringList{u"a"_qs, u"b\nc"_qs, u"d"_qs}));
    // A blank line between two line ends is kept, unlike the end of the text after the last one.
    EXPECT_EQ(plat::splitLines("x\r\n\r\n"), (QStringList{u"x"_qs, QString()}));
    tessal_test::TempFolder dir;
    QString f = dir.file(QStringLiteral("t.txt"));
    ASSERT_TRUE(plat::writeLines(f, {u"uno"_qs, u"dós"_qs}));
    EXPECT_EQ(tessal_test::readAll(f), QByteArray("uno\r\nd\xf3s\r\n"));
    plat::LineReader r;
    ASSERT_TRUE(r.open(f));
    EXPECT_EQ(r.readLine(), QStringLiteral("uno"));
    EXPECT_EQ(r.readLine(), QStringLiteral("dós"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.lineNumber(), 2);
}

TEST(TextFile, LineReaderReadsALargeFileChunkByChunkAsSplitLinesDoes) {
    tessal_test::TempFolder dir;
    // Line ends of every kind, one CR LF and one lone CR astride the 64 KiB chunk boundary.
    QByteArray b;
    while (b.size() < 65535 - 10) b += "linea " + QByteArray::number(b.size()) + (b.size() % 3 ? "\r\n" : "\n");
    // The padding brings the text to 65535 bytes, so the CR is the last byte of the first 64 KiB
    // and its LF opens the second. The 65534 y's then put the lone CR at offset 131071, the last
    // byte of the second chunk, where the reader must look ahead to z to know that no LF follows.
    b += QByteArray(65535 - b.size(), 'x') + "\r\n" + QByteArray(65534, 'y') + "\rz\r\r\n";
    while (b.size() < 200000) b += "mas\r\n";
    // The last line has no line end and must still be returned.
    b += "sin fin";
    const QString f = dir.write(u"grande.txt"_qs, b);
    for (plat::LineEnds e : {plat::LineEnds::CrLf, plat::LineEnds::CrLfOrLf, plat::LineEnds::Any, plat::LineEnds::CrOrCrLf}) {
        plat::LineReader r(e);
        ASSERT_TRUE(r.open(f));
        QStringList leidas;
        while (!r.atEnd()) leidas << r.readLine();
        EXPECT_FALSE(r.failed());
        const QStringList esperadas = plat::splitLines(b, e);
        // The common part is compared before the sizes, so a failure names the first line that
        // differs and not just a wrong count.
        for (int i = 0; i < std::min(leidas.size(), esperadas.size()); ++i)
            ASSERT_EQ(leidas[i].toStdString(), esperadas[i].toStdString()) << static_cast<int>(e) << " line " << i;
        ASSERT_EQ(leidas.size(), esperadas.size()) << static_cast<int>(e);
        EXPECT_EQ(r.lineNumber(), leidas.size());
        // The same lines as the file's bytes.
        plat::LineReader bytes(e);
        ASSERT_TRUE(bytes.open(f));
        for (const QString& esperada : esperadas)
            ASSERT_EQ(plat::decode(bytes.readLineBytes().toByteArray()), esperada) << static_cast<int>(e);
        EXPECT_TRUE(bytes.atEnd());
        // Past the end the view is null, which tells it apart from an empty line.
        EXPECT_TRUE(bytes.readLineBytes().isNull());
    }
}

TEST(TextFile, LineReaderCutsLinesLongerThanItsLimitIntoPieces) {
    tessal_test::TempFolder dir;
    const QString f = dir.write(u"largo.txt"_qs, "abc\r\n" + QByteArray(250000, 'q') + "\r\nfin");
    plat::LineReader r;
    // 250000 characters come back as 100000, 100000 and 50000; the line end after the last piece
    // adds no empty line.
    r.setMaxLineLength(100000);
    ASSERT_TRUE(r.open(f));
    QStringList leidas;
    while (!r.atEnd()) leidas << r.readLine();
    EXPECT_EQ(leidas, (QStringList{u"abc"_qs, QString(100000, u'q'), QString(100000, u'q'), QString(50000, u'q'), u"fin"_qs}));
}

TEST(TextFile, LineWriterWritesWhatWriteLinesWritesThroughOneOpenFile) {
    tessal_test::TempFolder dir;
    QStringList lineas;
    // Each line ends in zero to six euro signs, so lengths vary and characters outside ASCII are
    // encoded throughout.
    for (int i = 0; i < 20000; ++i) lineas << QStringLiteral("línea %1 ").arg(i) + QString(i % 7, u'€');
    const QString esperado = dir.file(u"esperado.txt"_qs);
    ASSERT_TRUE(plat::writeLines(esperado, lineas));
    // Opening with false replaces the earlier content; opening with true keeps it and writes after
    // it.
    for (bool anadir : {false, true}) {
        const QString f = dir.write(u"escrito.txt"_qs, "lo de antes\r\n");
        plat::LineWriter w;
        ASSERT_TRUE(w.open(f, anadir));
        for (const QString& l : lineas.mid(0, 100)) ASSERT_TRUE(w.writeLine(l));
        // What was written so far is in the file after a flush, the rest
        // after close.
        ASSERT_TRUE(w.flush());
        EXPECT_TRUE(tessal_test::readAll(f).endsWith(plat::encode(lineas[99]) + "\r\n"));
        for (const QString& l : lineas.mid(100)) ASSERT_TRUE(w.writeLine(l));
        ASSERT_TRUE(w.close());
        EXPECT_FALSE(w.isOpen());
        EXPECT_EQ(tessal_test::readAll(f), (anadir ? QByteArray("lo de antes\r\n") : QByteArray()) +
                                                tessal_test::readAll(esperado))
            << anadir;
    }
    // A write that fails is told, by that call or by close, never lost.
    plat::LineWriter lleno;
    // On Linux /dev/full opens normally but refuses written data for lack of space. Where it can't
    // be opened, this part is skipped.
    if (lleno.open(u"/dev/full"_qs, true)) {
        bool todas = true;
        // The &= keeps calling writeLine after a failure, so the writer is also used in its failed
        // state.
        for (const QString& l : lineas) todas &= lleno.writeLine(l);
        EXPECT_FALSE(todas && lleno.close());
        EXPECT_TRUE(lleno.failed());
    }
    plat::LineWriter cerrado;
    // The folder no doesn't exist, so open fails, and a writer that isn't open must refuse lines.
    EXPECT_FALSE(cerrado.open(dir.file(u"no/existe.txt"_qs), false));
    EXPECT_FALSE(cerrado.writeLine(u"x"_qs));
}
