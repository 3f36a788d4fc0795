/*
 * Makes filing archives with clsGestor_XML and checks them byte by byte. A test loads a format,
 * adds blocks of values with their record lines, and then asks for the file: a single archive
 * member of tagged lines ending in CR LF. Its header RC holds the digest of what follows, from
 * <R0> to </DATOS>; after it come R0, one DECLAR for each block and one REG for each block. The
 * same text goes to the trace copy at strOZKNET. Folders and boxes belong to each test, so
 * leftover work files and messages are checked along with the bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <optional>

#include "packaging/clsGestor_XML.h"
#include "packaging/clsMD5.h"
#include "packaging/clsOzkMD5.h"
#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/zip/Zip.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "support/VigiaCarpeta.h"

using namespace packaging;
using tessal_test::readAll;
using tessal_test::TempFolder;

namespace {

// Each key is K_ and the counter of a format line, which is how a value finds its element.
ValoresMAC valores(std::initializer_list<std::pair<const char*, QString>> items) {
    ValoresMAC v;
    for (const auto& [k, value] : items) v.add(value, QLatin1String(k));
    return v;
}

plat::CollectionPtr<QString> registros(std::initializer_list<const char*> lines) {
    auto c = plat::newCollection<QString>();
    for (const char* l : lines) c->add(QString::fromUtf8(l));
    return c;
}

// Moves the temporary folder to one of its own, so that tempFiles() sees the work files of this
// test and no others.
class FilingText : public testing::Test {
  protected:
    void SetUp() override {
        // Kept for TearDown, as the environment is shared by all tests of the process.
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        plat::paths::setWindowsFolder(windows.path());
    }
    void TearDown() override {
        qputenv("TMPDIR", m_oldTmp);
        plat::paths::setWindowsFolder(QString());
    }
    // Handed out by pointer so that a test can choose when the manager ends: its declarations work
    // file lives until then.
    std::unique_ptr<clsGestor_XML> gestor(
        const QString& format = tessal_test::fixture(u"packaging/F_XML.TXT"_qs)) {
        auto g = std::make_unique<clsGestor_XML>();
        g->strOZKNET = dir.file(QStringLiteral("OZKNET.TXT"));
        EXPECT_TRUE(g->booCargarFormato(format));
        return g;
    }
    QString formato(const QByteArray& text) { return dir.write(QStringLiteral("F.TXT"), text); }
    // The single member of an archive, extracted.
    QByteArray member(const QString& archive) {
        QStringList names;
        const QString out = dir.file(QStringLiteral("unz"));
        EXPECT_TRUE(plat::zip::extractAll(archive, out, QString(), &names));
        // Every archive made here has exactly one member, and its name is taken from the archive
        // instead of being assumed.
        EXPECT_EQ(names.size(), 1);
        return names.isEmpty() ? QByteArray() : readAll(out + QLatin1Char('/') + names[0]);
    }
    // Plain files only; folders and hidden files are not listed.
    QStringList tempFiles() const { return QDir(tmp.path()).entryList(QDir::Files); }

    TempFolder tmp, dir, windows;
    plat::ScopedRecordingMessages boxes;

  private:
    QByteArray m_oldTmp;
};

}  // namespace

TEST_F(FilingText, LayoutOfASmallRun) {
    const QString archive = dir.file(QStringLiteral("envio.182"));
    {
        // An inner scope, so that the end of the manager can be seen to remove its work file.
        auto g = gestor();
        // K_3 and K_10 appear twice in the expected text, in RI or RP, while K_5 leaves no trace
        // in it. Record lines keep their trailing blanks and their bare &.
        g->AddDeclaracion(valores({{"K_3", u"12345678Z"_qs},
                                   {"K_4", QStringLiteral("ASOCIACI\u00d3N <A&B> 'C'")},
                                   {"K_5", u"ignored"_qs},
                                   {"K_10", u"1500"_qs}}),
                          registros({"1182200412345678Z   ", "2182 & co"}), false);
        // Here K_4 is missing, which gives <NOMBRE /> and the single box expected below. K_10
        // holds only blanks: its CMP is written as an empty element, but without a box. The blank
        // at the end of the NIF stays.
        g->AddDeclaracion(valores({{"K_3", u"B1234567 "_qs}, {"K_10", u"   "_qs}}), registros({}), false);
        ASSERT_TRUE(
            g->booGenerarFichero(archive, valores({{"K_102", u"2004"_qs}, {"K_122", u"I"_qs}}), false));
        EXPECT_TRUE(g->strCodigoError.isEmpty());
        EXPECT_EQ(tempFiles().size(), 1);  // only the declarations work file, until the object ends
    }
    EXPECT_TRUE(tempFiles().isEmpty());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("Elemento no tratado:NOMBRE"));
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Generar Sección"));

    const QByteArray bytes = member(archive);
    EXPECT_EQ(bytes, readAll(dir.file(QStringLiteral("OZKNET.TXT"))));  // the trace copy
    QString text = plat::decode(bytes);
    // The clock changes from run to run, so date and time are checked for their 8 and 6 digits and
    // then replaced by fixed letters.
    const QRegularExpression stamp(QStringLiteral("<FCREAC>(\\d{8})</FCREAC>\r\n<HCREAC>(\\d{6})</HCREAC>"));
    ASSERT_TRUE(stamp.match(text).hasMatch());
    text.replace(stamp, QStringLiteral("<FCREAC>D</FCREAC>\r\n<HCREAC>T</HCREAC>"));
    // Taken out to be checked on its own at the end, against a digest computed apart from the
    // manager.
    const QRegularExpression hash(QStringLiteral("<HASH>([0-9A-F]{32})</HASH>"));
    const QString digest = hash.match(text).captured(1);
    ASSERT_EQ(digest.size(), 32);
    text.replace(hash, QStringLiteral("<HASH>H</HASH>"));

    // Kept apart from the envelope because it serves twice: as part of the expected text and as
    // the input of the digest.
    const QStringList inner = {u"<R0>"_qs,
                               u"<EJERCICIO>2004</EJERCICIO>"_qs,
                               u"<ORIGEN>I</ORIGEN>"_qs,
                               u"</R0>"_qs,
                               u"<RD NUMERO='2'>"_qs,
                               u"<DECLAR NAME='1'>"_qs,
                               u"<RI>"_qs,
                               u"<NIF>12345678Z</NIF>"_qs,
                               QStringLiteral("<NOMBRE>ASOCIACI\u00d3N <A&B> 'C'</NOMBRE>"),
                               u"<VACIO />"_qs,
                               u"<FIJO>v</FIJO>"_qs,
                               u"</RI>"_qs,
                               u"<RP>"_qs,
                               u"<CMP ID='NIF' IMP='S' PRC='N'>12345678Z</CMP>"_qs,
                               u"<CMP ID='IMPORTE' IMP='N' PRC='S'>1500</CMP>"_qs,
                               u"<CMP ID='TIPO' IMP='S' PRC='S'>P</CMP>"_qs,
                               u"</RP>"_qs,
                               u"</DECLAR>"_qs,
                               u"<DECLAR NAME='2'>"_qs,
                               u"<RI>"_qs,
                               u"<NIF>B1234567 </NIF>"_qs,
                               u"<NOMBRE />"_qs,
                               u"<VACIO />"_qs,
                               u"<FIJO>v</FIJO>"_qs,
                               u"</RI>"_qs,
                               u"<RP>"_qs,
                               u"<CMP ID='NIF' IMP='S' PRC='N'>B1234567 </CMP>"_qs,
                               u"<CMP ID='IMPORTE' IMP='N' PRC='S' />"_qs,
                               u"<CMP ID='TIPO' IMP='S' PRC='S'>P</CMP>"_qs,
                               u"</RP>"_qs,
                               u"</DECLAR>"_qs,
                               u"</RD>"_qs,
                               u"<DATOS>"_qs,
                               u"<REG NAME='1'>"_qs,
                               u"<SUBREG ORDEN='1'>1182200412345678Z   </SUBREG>"_qs,
                               u"<SUBREG ORDEN='2'>2182 & co</SUBREG>"_qs,
                               u"</REG>"_qs,
                               u"<REG NAME='2'>"_qs,
                               u"</REG>"_qs,
                               u"</DATOS>"_qs};
    // The header stays outside the digest, as it holds the digest itself.
    const QStringList envelope = {u"<ENVIO>"_qs,
                                  u"<RC>"_qs,
                                  u"<FCREAC>D</FCREAC>"_qs,
                                  u"<HCREAC>T</HCREAC>"_qs,
                                  u"<VERSION>1.0</VERSION>"_qs,
                                  u"<HASH>H</HASH>"_qs,
                                  u"</RC>"_qs};
    EXPECT_EQ(text, (envelope + inner + QStringList{u"</ENVIO>"_qs}).join(u"\r\n"_qs) + u"\r\n"_qs);

    // The digest covers the inner text, from <R0> to </DATOS>, with the seal key.
    TempFolder scratch;
    // Joined without a final CR LF, since the digest ends with the last character of </DATOS>. It
    // is encoded as the file is, because the digest is taken over bytes and Ó would otherwise
    // count differently.
    const QString innerFile = scratch.write(QStringLiteral("inner"), plat::encode(inner.join(u"\r\n"_qs)));
    // The key is filled up with blanks to 64 characters, the length of an MD5 block; without them
    // the digest would differ.
    EXPECT_EQ(digest,
              clsMD5().DigestFileToHexStr(innerFile, 0, kClaveSelloPorDefecto.leftJustified(64, u' ')));

    // A tool from outside the program has to accept the archive too, not just the program's own
    // reader.
    ASSERT_TRUE(tessal_test::toolInstalled(QStringLiteral("unzip")));
    int code = -1;
    tessal_test::runTool(QStringLiteral("unzip"), {QStringLiteral("-t"), archive}, &code);
    EXPECT_EQ(code, 0);
}

// The filing text is written once, into the archive and the trace copy
// together: no copy of it in the temporary folder. Either of the two that
// cannot be written leaves the other whole; only the archive fails the file.
TEST_F(FilingText, TheTextGoesOnceIntoTheArchiveAndTheTraceCopy) {
    // No date or time elements, so that every run gives the same text.
    const QString f = formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n");
    // Repeats the same block and header each time, so that only the two destinations vary and the
    // texts can be compared byte by byte. The watch on the temporary folder starts after the block
    // is added, whose work file is expected, and so counts only what the making of the file
    // creates.
    auto generar = [&](const QString& archivo, const QString& traza, tessal_test::VigiaCarpeta::Cuenta* temporal) {
        auto g = gestor(f);
        g->strOZKNET = traza;
        g->AddDeclaracion(valores({{"K_1", u"12345678Z"_qs}}), registros({"uno", "dos"}), false);
        tessal_test::VigiaCarpeta vigia(tmp.path());
        const bool ok = g->booGenerarFichero(archivo, valores({{"K_1", u"2004"_qs}}), false);
        // Read while the manager still lives, before it removes its own work file.
        if (temporal) *temporal = vigia.cuenta();
        return ok;
    };
    tessal_test::VigiaCarpeta::Cuenta temporal;
    const QString bueno = dir.file(u"bueno.182"_qs), trazaBuena = dir.file(u"OZKNET.TXT"_qs);
    ASSERT_TRUE(generar(bueno, trazaBuena, &temporal));
    const QByteArray texto = member(bueno);
    ASSERT_TRUE(texto.endsWith("</DATOS>\r\n</ENVIO>\r\n"));
    EXPECT_EQ(readAll(trazaBuena), texto);
    // Where the folder cannot be watched, the count says nothing and is not checked.
    if (tessal_test::VigiaCarpeta(tmp.path()).vigilando()) {
        // An incomplete count could have missed a file, so that is ruled out before the zero is
        // believed.
        ASSERT_TRUE(temporal.completa);
        EXPECT_EQ(temporal.hechos, 0) << temporal.quedan.join(u' ').toStdString();
    }
    EXPECT_TRUE(boxes->shown.empty());

    // Each case takes away one destination by naming a folder that does not exist.
    const struct {
        const char* como;
        bool archivoEscribible, trazaEscribible;
    } casos[] = {{"no folder for the archive", false, true}, {"no folder for the trace copy", true, false}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        boxes->clear();
        const QString archivo = k.archivoEscribible ? dir.file(u"otro.182"_qs) : dir.file(u"no/hay/otro.182"_qs);
        const QString traza = k.trazaEscribible ? dir.file(u"OZKNET2.TXT"_qs) : dir.file(u"no/hay/OZKNET.TXT"_qs);
        // Whatever exists at this path afterwards must come from this run.
        QFile::remove(traza);
        // The result follows the archive alone: a trace copy that cannot be written changes
        // neither the result nor the boxes.
        EXPECT_EQ(generar(archivo, traza, nullptr), k.archivoEscribible);
        EXPECT_EQ(QFile::exists(archivo), k.archivoEscribible);
        if (k.archivoEscribible) {
            EXPECT_EQ(member(archivo), texto);
        }
        EXPECT_EQ(QFile::exists(traza), k.trazaEscribible);
        if (k.trazaEscribible) {
            // The trace copy is complete even when the archive beside it could not be opened.
            EXPECT_EQ(readAll(traza), texto);
        }
        if (k.archivoEscribible) {
            EXPECT_TRUE(boxes->shown.empty());
        } else {
            ASSERT_EQ(boxes->shown.size(), 1u);
            // The fixed text, then the folder's problem.
            EXPECT_TRUE(boxes->shown[0].text.startsWith(u"Error al comprimir fichero\n"_qs))
                << boxes->shown[0].text.toStdString();
            EXPECT_TRUE(boxes->shown[0].text.contains(dir.file(u"no/hay"_qs))) << boxes->shown[0].text.toStdString();
            EXPECT_EQ(boxes->shown[0].title, u"Crear Fichero"_qs);
        }
        // Nothing half written stays beside either.
        EXPECT_EQ(QDir(dir.path()).entryList({u"*.182.*"_qs, u"OZKNET*.*.*"_qs}, QDir::Files), QStringList());
    }
}

TEST_F(FilingText, PresenterNumberingAndEmptyRun) {
    auto g = gestor();
    g->booDesarrollo = true;
    // With true, in the adds and in the making of the file, numbering starts at 0 and that first
    // block is left out of NUMERO. Two blocks thus give NUMERO='1' with the names 0 and 1.
    g->AddDeclaracion(valores({}), registros({"0182"}), true);
    g->AddDeclaracion(valores({}), registros({"1182"}), true);
    const QString archive = dir.file(QStringLiteral("p.182"));
    ASSERT_TRUE(g->booGenerarFichero(archive, valores({}), true));
    EXPECT_TRUE(boxes->shown.empty());  // development mode: missing values are written empty
    const QString text = plat::decode(member(archive));
    EXPECT_TRUE(text.contains(u"<RD NUMERO='1'>\r\n<DECLAR NAME='0'>"_qs));
    EXPECT_TRUE(text.contains(u"<DECLAR NAME='1'>"_qs));
    EXPECT_TRUE(text.contains(u"<REG NAME='0'>\r\n<SUBREG ORDEN='1'>0182</SUBREG>"_qs));
    EXPECT_TRUE(text.contains(u"<REG NAME='1'>\r\n<SUBREG ORDEN='1'>1182</SUBREG>"_qs));

    // A run without blocks is still a file: RD and DATOS are written with nothing inside. It takes
    // the place of the earlier archive at the same path.
    auto empty = gestor();
    empty->booDesarrollo = true;
    ASSERT_TRUE(empty->booGenerarFichero(archive, valores({}), false));
    EXPECT_TRUE(
        plat::decode(member(archive))
            .contains(u"</R0>\r\n<RD NUMERO='0'>\r\n</RD>\r\n<DATOS>\r\n</DATOS>\r\n</ENVIO>\r\n"_qs));
}

TEST_F(FilingText, DeclarationLimit) {
    const QString archive = dir.file(QStringLiteral("l.182"));
    QByteArray accepted;
    // Two blocks are exactly the limit and pass; three are one too many. The order matters, as the
    // refused run must find the archive of the accepted one.
    for (int blocks : {2, 3}) {
        auto g = gestor();
        g->booDesarrollo = true;
        g->lngMaxDeclaraciones = 2;
        for (int i = 0; i < blocks; ++i) g->AddDeclaracion(valores({}), registros({"x"}), false);
        const bool ok = g->booGenerarFichero(archive, valores({}), false);
        EXPECT_EQ(ok, blocks == 2);
        EXPECT_EQ(g->strCodigoError, blocks == 2 ? QString() : u"E1"_qs);
        // Kept to prove that a refused run leaves an archive already at that path as it was.
        if (blocks == 2) accepted = readAll(archive);
        if (blocks == 3) {
            EXPECT_TRUE(tempFiles().isEmpty());     // the work file goes at once
            EXPECT_EQ(readAll(archive), accepted);  // nothing written
        }
    }
}

TEST_F(FilingText, SizeLimit) {
    // No date or time elements, so that two runs give the same archive size.
    const QString f = formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n");
    // The first run measures the archive. The second sets the limit to exactly that size and
    // passes, and the third sets it one byte lower and is refused with E2.
    qint64 size = 0;
    for (int run = 0; run < 3; ++run) {
        auto g = gestor(f);
        if (run == 1) g->lngMaxTamaño = static_cast<int32_t>(size);
        if (run == 2) g->lngMaxTamaño = static_cast<int32_t>(size - 1);
        g->AddDeclaracion(valores({{"K_1", u"12345678Z"_qs}}), registros({"registro"}), false);
        // A name for each run, so that the check on existence speaks of that run alone.
        const QString archive = dir.file(QStringLiteral("s%1.182").arg(run));
        const bool ok = g->booGenerarFichero(archive, valores({{"K_1", u"2004"_qs}}), false);
        if (run == 0) {
            ASSERT_TRUE(ok);
            size = QFileInfo(archive).size();
        }
        EXPECT_EQ(ok, run != 2);
        EXPECT_EQ(QFile::exists(archive), run != 2);
        EXPECT_EQ(g->strCodigoError, run == 2 ? u"E2"_qs : QString());
    }
    // A refusal for size is told by the code E2 only, with no box.
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(FilingText, FormatFileRules) {
    // Fields are split by |, and those missing at the end of a line count as empty. A counter is
    // read as far as its digits go, so 12x is 12. The two flags come last: of the format line
    // RP|N|1||||S, whose S stands seventh, another test expects PRC='S' and IMP='N'.
    auto g = gestor(formato("RC|HASH|0\r\nR0|A|12x|  |\r\nR0|B\r\n\r\nRI|C|3|V\r\nRP2|D|4||||s|S\r\n"));
    const auto& f = g->formato();
    // Sections and not fields: the two R0 lines share one item, and the blank line adds none.
    ASSERT_EQ(f.count(), 4);
    const clsCampo_XML a = f.item(u"R0"_qs)[0];
    EXPECT_EQ(a.lngContador, 12);
    const clsCampo_XML b = f.item(u"R0"_qs)[1];
    // A line that ends after the name gives counter 0, no default and both flags off.
    EXPECT_EQ(b.lngContador, 0);
    EXPECT_FALSE(b.booImprimible);
    EXPECT_FALSE(b.booTratable);
    EXPECT_TRUE(b.strVDefecto.isEmpty());
    // Section names are found without regard to case, and so are the flags: D has one written s
    // and the other S.
    const clsCampo_XML d = f.item(u"rp2"_qs)[0];
    EXPECT_TRUE(d.booTratable);
    EXPECT_TRUE(d.booImprimible);

    // A section named apart still writes RP tags, for every block.
    g->strNomRegistroP = QStringLiteral("RP2");
    // C is written as <C /> even though this block brings K_3, because its format line has V in
    // the fourth field.
    g->AddDeclaracion(valores({{"K_3", u"ignorado"_qs}, {"K_4", u"d1"_qs}}), registros({}), false);
    g->AddDeclaracion(valores({{"K_4", u"d2"_qs}}), registros({}), false);
    const QString archive = dir.file(QStringLiteral("f.182"));
    ASSERT_TRUE(g->booGenerarFichero(archive, valores({{"K_12", u"a"_qs}}), false));
    const QString text = plat::decode(member(archive));
    EXPECT_TRUE(
        text.contains(u"<RI>\r\n<C />\r\n</RI>\r\n<RP>\r\n<CMP ID='D' IMP='S' PRC='S'>d1</CMP>\r\n</RP>"_qs));
    EXPECT_TRUE(text.contains(u"<RP>\r\n<CMP ID='D' IMP='S' PRC='S'>d2</CMP>\r\n</RP>"_qs));
    EXPECT_TRUE(text.contains(u"<R0>\r\n<A>a</A>\r\n"_qs));
    ASSERT_EQ(boxes->shown.size(), 1u);  // B of R0 has no value
    EXPECT_EQ(boxes->shown[0].text, u"Elemento no tratado:B"_qs);
}

TEST_F(FilingText, FormatFileFailures) {
    clsGestor_XML g;
    EXPECT_FALSE(g.booCargarFormato(dir.file(QStringLiteral("none.txt"))));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, u"Cargar formatos"_qs);

    clsGestor_XML again;
    // The lines of a section must stand together, and r0 counts as R0. Two R0 lines in a row, as
    // in the rules above, load well.
    EXPECT_FALSE(again.booCargarFormato(formato("R0|A|1\r\nRI|B|2\r\nr0|C|3\r\n")));  // R0 comes back
    EXPECT_EQ(boxes->shown.back().title, u"Cargar formatos"_qs);

    clsGestor_XML twice;
    const QString f = formato("R0|A|1\r\n");
    EXPECT_TRUE(twice.booCargarFormato(f));
    // A manager takes its format once: a second load is refused even when it is the same file.
    EXPECT_FALSE(twice.booCargarFormato(f));
}

// Values and record lines reach the authority byte for byte: nothing trimmed,
// nothing escaped, a record line's trailing blanks kept.
TEST_F(FilingText, ValuesAndRecordLinesAreWrittenAsReceived) {
    auto g = gestor(formato("RC|HASH|0\r\nR0|N|1\r\nRI|N|1\r\nRP|N|1||||S\r\n"));
    // Blanks at both ends, each character that XML would escape, and a letter outside ASCII, which
    // is the single byte D1 in the file.
    const QString value = QStringLiteral(" A&B <C> \"q\" \u00d1 ");
    g->AddDeclaracion(valores({{"K_1", value}}), registros({"2182<A&B>  1   "}), false);
    const QString archive = dir.file(QStringLiteral("e.182"));
    ASSERT_TRUE(g->booGenerarFichero(archive, valores({{"K_1", u"x>y"_qs}}), false));
    const QByteArray bytes = member(archive);
    const QByteArray lines[] = {
        "\r\n<R0>\r\n<N>x>y</N>\r\n</R0>\r\n",
        "\r\n<RI>\r\n<N> A&B <C> \"q\" \xd1 </N>\r\n</RI>\r\n",
        "\r\n<RP>\r\n<CMP ID='N' IMP='N' PRC='S'> A&B <C> \"q\" \xd1 </CMP>\r\n</RP>\r\n",
        "\r\n<REG NAME='1'>\r\n<SUBREG ORDEN='1'>2182<A&B>  1   </SUBREG>\r\n</REG>\r\n",
    };
    for (const QByteArray& l : lines) EXPECT_TRUE(bytes.contains(l)) << l.toStdString();
    // The text is therefore not strict XML, and a standard parser would stop at A&B. This is why
    // the tests compare texts instead of parsing them.
    EXPECT_FALSE(bytes.contains("&amp;") || bytes.contains("&lt;") || bytes.contains("&gt;"));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(FilingText, TakesTheRecordEnginesValuesToo) {
    auto g = gestor(formato("RC|HASH|0\r\nR0|EJ|102\r\nRI|NUM|3\r\nRI|TXT|4\r\nRI|OBJ|5\r\nRP|IMP|6\r\n"));
    g->booDesarrollo = true;
    // A second kind of collection, whose items are typed values instead of texts; the manager has
    // to make the text of each.
    recordformat::Valores datos;
    datos.add(plat::Value(int32_t(42)), u"K_3"_qs);
    datos.add(plat::Value(u"texto"_qs), u"K_4"_qs);
    // A collection inside a value has no text of its own and comes out as the empty element <OBJ
    // />.
    datos.add(plat::Value(recordformat::nuevosValores()), u"K_5"_qs);
    datos.add(plat::Value(plat::Amount::fromUnits(15)), u"K_6"_qs);
    g->AddDeclaracion(datos, registros({"r"}), false);
    recordformat::Valores cabecera;
    cabecera.add(plat::Value(u"2004"_qs), u"K_102"_qs);
    const QString archive = dir.file(QStringLiteral("v.182"));
    ASSERT_TRUE(g->booGenerarFichero(archive, cabecera, false));
    const QString text = plat::decode(member(archive));
    EXPECT_TRUE(text.contains(u"<EJ>2004</EJ>"_qs));
    EXPECT_TRUE(text.contains(u"<NUM>42</NUM>\r\n<TXT>texto</TXT>\r\n<OBJ />"_qs));
    // Compared with the amount's own toString, so the expected text follows however 15 units are
    // written.
    EXPECT_TRUE(text.contains(u"<CMP ID='IMP' IMP='N' PRC='N'>"_qs + plat::Amount::fromUnits(15).toString() +
                              u"</CMP>"_qs));
}

// A block's record lines are taken when it is added, not held: the caller's
// collection may go or change, and a run's lines cross the copy's chunks and
// the digest's blocks with the digest still that of the inner text.
TEST_F(FilingText, RecordLinesAreTakenWhenTheirBlockIsAdded) {
    auto g = gestor(formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n"));
    // Raised to 1 GiB so that the size limit plays no part with this many lines.
    g->lngMaxTamaño = 1 << 30;
    auto primeras = registros({"uno", "dos"});
    g->AddDeclaracion(valores({{"K_1", u"A"_qs}}), primeras, false);
    // Changed after the add and before the file is made: a manager that only held the collection
    // would write the new line, or none.
    primeras->clear();
    primeras->add(u"cambiada"_qs);
    QStringList muchas;
    // Each line has 250 characters, 2182 and a number of 246 digits, which makes 750000 bytes in
    // all.
    for (int i = 0; i < 3000; ++i) muchas << QStringLiteral("2182%1").arg(i, 246, 10, QLatin1Char('0'));
    qsizetype siguiente = 0;
    // The other way to hand over lines: a function that fills in the next one and returns true
    // until none are left.
    g->AddDeclaracion(
        valores({{"K_1", u"B"_qs}}),
        [&](QString& linea) {
            if (siguiente == muchas.size()) return false;
            linea = muchas[siguiente++];
            return true;
        },
        false);
    const QString archive = dir.file(QStringLiteral("m.182"));
    ASSERT_TRUE(g->booGenerarFichero(archive, valores({{"K_1", u"2004"_qs}}), false));
    const QByteArray bytes = member(archive);
    EXPECT_TRUE(bytes.contains("<REG NAME='1'>\r\n<SUBREG ORDEN='1'>uno</SUBREG>\r\n"
                               "<SUBREG ORDEN='2'>dos</SUBREG>\r\n</REG>\r\n<REG NAME='2'>\r\n"));
    EXPECT_FALSE(bytes.contains("cambiada"));
    // The whole second block is built apart, so that a line lost, repeated or broken where two
    // chunks meet cannot go unseen.
    QByteArray segundo = "<REG NAME='2'>\r\n";
    for (int i = 0; i < muchas.size(); ++i)
        segundo += "<SUBREG ORDEN='" + QByteArray::number(i + 1) + "'>" + muchas[i].toLatin1() + "</SUBREG>\r\n";
    EXPECT_TRUE(bytes.contains(segundo + "</REG>\r\n</DATOS>\r\n</ENVIO>\r\n"));

    // The 7 steps over </RC> and its CR LF. If the tag were not found, indexOf would give -1 and
    // the sum 6, which the check on desde stops.
    const qsizetype desde = bytes.indexOf("</RC>\r\n") + 7;
    // Stops before the CR LF in front of </ENVIO>, so the digest's input ends with </DATOS>.
    const qsizetype hasta = bytes.lastIndexOf("\r\n</ENVIO>");
    ASSERT_GT(desde, 7);
    TempFolder scratch;
    const QString interior = scratch.write(QStringLiteral("inner"), bytes.mid(desde, hasta - desde));
    const QRegularExpression hash(QStringLiteral("<HASH>([0-9A-F]{32})</HASH>"));
    EXPECT_EQ(hash.match(plat::decode(bytes)).captured(1),
              clsMD5().DigestFileToHexStr(interior, 0, kClaveSelloPorDefecto.leftJustified(64, u' ')));
    EXPECT_TRUE(boxes->shown.empty());
}

// A block of more record lines than the counter holds is refused when the
// file is made, as a block of fewer is written whole, whether its lines are
// taken when it is added or left with the caller.
TEST_F(FilingText, ABlockPastTheLineCounterIsRefused) {
    for (const bool dejadas : {false, true}) {
        // The last number the line counter holds and the first one past it; the counter ends where
        // a signed 16-bit number does.
        for (const int lineas : {32767, 32768}) {
            SCOPED_TRACE(::testing::Message()
                         << lineas << (dejadas ? " lines left with the caller" : " lines taken"));
            auto g = gestor(formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n"));
            g->lngMaxTamaño = 1 << 30;
            if (dejadas) {
                // This overload takes a function that opens the source, and each opening returns a
                // new reader of lines.
                g->AddDeclaracion(
                    valores({{"K_1", u"A"_qs}}),
                    [&]() -> clsGestor_XML::FuenteBytes {
                        auto dadas = std::make_shared<int>(0);
                        // The view handed to the manager owns no bytes; this buffer keeps them
                        // alive until the next line is asked for.
                        auto texto = std::make_shared<QByteArray>();
                        return [=](QByteArrayView& linea) {
                            if (*dadas == lineas) return false;
                            *texto = QByteArray::number(++*dadas);
                            linea = *texto;
                            return true;
                        };
                    },
                    false);
            } else {
                // A plain local counter is enough here, as the lines are drawn while
                // AddDeclaracion runs and not later.
                int dadas = 0;
                g->AddDeclaracion(
                    valores({{"K_1", u"A"_qs}}),
                    [&](QString& linea) {
                        if (dadas == lineas) return false;
                        linea = QString::number(++dadas);
                        return true;
                    },
                    false);
            }
            const QString archive = dir.file(QStringLiteral("c%1.182").arg(lineas));
            // The lines taken and the lines left use the same archive names, so one from the
            // earlier round could pass for this one.
            QFile::remove(archive);
            const bool ok = g->booGenerarFichero(archive, valores({{"K_1", u"2004"_qs}}), false);
            EXPECT_EQ(ok, lineas == 32767);
            EXPECT_EQ(QFile::exists(archive), lineas == 32767);
            if (ok) {
                // The last line carries the highest number, and the block is closed right after
                // it.
                EXPECT_TRUE(member(archive).contains("<SUBREG ORDEN='32767'>32767</SUBREG>\r\n</REG>"));
            }
        }
    }
}

namespace {

// Record lines left with the caller: `lineas` drawn anew each time the file
// made asks, `abiertas` counting the times.
clsGestor_XML::AbrirFuente fuenteDe(const QList<QByteArray>& lineas, int& abiertas) {
    // Both arguments are held by reference and must outlive the making of the file, which is when
    // the lines are drawn.
    return [&lineas, &abiertas]() -> clsGestor_XML::FuenteBytes {
        ++abiertas;
        // Each opening gets its own position, shared with the reader it returns, so every drawing
        // gives the full list from its first line.
        auto siguiente = std::make_shared<qsizetype>(0);
        return [&lineas, siguiente](QByteArrayView& linea) {
            if (*siguiente == lineas.size()) return false;
            // A view into the list itself: no copy is made, so the list must not change while it
            // is being read.
            linea = lineas[(*siguiente)++];
            return true;
        };
    };
}

}  // namespace

// Lines left with the caller make the text the same lines taken make, next
// to blocks taken, across the copy's chunks and the digest's blocks: drawn
// twice, once for the digest and once for the text, and never written to a
// work file.
TEST_F(FilingText, LinesLeftWithTheCallerMakeTheTextOfLinesTaken) {
    const QString f = formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n");
    QList<QByteArray> muchas;
    // Lines of 250 bytes whose numbers run on from 2182000, so that any line out of place changes
    // the text.
    for (int i = 0; i < 3000; ++i) muchas << QByteArray::number(2182000 + i).leftJustified(250, ' ');
    const QList<QByteArray> pocas = {"uno", "dos"};
    auto tomadas = [](const QList<QByteArray>& l) {
        auto c = plat::newCollection<QString>();
        for (const QByteArray& x : l) c->add(QString::fromLatin1(x));
        return c;
    };
    // Makes the same three blocks in either way and returns the member's bytes. Only the way the
    // second and third blocks hand over their lines differs, so the two results have to be equal.
    auto hacer = [&](bool dejadas, const QString& nombre, int* abiertas) {
        const QStringList antes = tempFiles();
        auto g = gestor(f);
        g->lngMaxTamaño = 1 << 30;
        g->strOZKNET = dir.file(nombre + u".TXT"_qs);
        // Always taken, so that a work file is there before the other blocks come. The list of
        // files noted after it then shows whether a block left with the caller adds one.
        g->AddDeclaracion(valores({{"K_1", u"A"_qs}}), tomadas({"cero"}), false);
        const QStringList conTomadas = tempFiles();
        if (dejadas) {
            g->AddDeclaracion(valores({{"K_1", u"B"_qs}}), fuenteDe(muchas, *abiertas), false);
            g->AddDeclaracion(valores({{"K_1", u"C"_qs}}), fuenteDe(pocas, *abiertas), false);
            EXPECT_EQ(*abiertas, 0);  // nothing drawn before the file is made
            EXPECT_EQ(tempFiles(), conTomadas);
        } else {
            g->AddDeclaracion(valores({{"K_1", u"B"_qs}}), tomadas(muchas), false);
            g->AddDeclaracion(valores({{"K_1", u"C"_qs}}), tomadas(pocas), false);
        }
        const QString archive = dir.file(nombre + u".182"_qs);
        EXPECT_TRUE(g->booGenerarFichero(archive, valores({{"K_1", u"2004"_qs}}), false));
        EXPECT_EQ(readAll(g->strOZKNET), member(archive));
        // Ends the manager here, as its work file has to be gone before the folder is compared.
        g.reset();
        EXPECT_EQ(tempFiles(), antes);
        return member(archive);
    };
    int abiertas = 0;
    const QByteArray esperado = hacer(false, u"tomadas"_qs, nullptr);
    // Makes sure the reference text itself holds all 3000 lines and goes on to the next block,
    // since comparing two equally short texts would prove nothing.
    ASSERT_TRUE(esperado.contains("<SUBREG ORDEN='3000'>" + muchas.last() +
                                  "</SUBREG>\r\n</REG>\r\n"
                                  "<REG NAME='3'>\r\n<SUBREG ORDEN='1'>uno</SUBREG>\r\n"));
    EXPECT_EQ(hacer(true, u"dejadas"_qs, &abiertas), esperado);
    // Two blocks, each opened once for the digest and once for the text.
    EXPECT_EQ(abiertas, 4);  // each block twice
    EXPECT_TRUE(boxes->shown.empty());
}

// A source left with the caller that fails, or gives other lines for the
// text than for its digest, leaves no archive and no trace copy: what it
// throws comes out of the making of the file, once the work files are let go.
TEST_F(FilingText, ACallersSourceThatFailsLeavesNoFile) {
    const QList<QByteArray> lineas = {"uno", "dos", "tres"};
    const struct {
        const char* como;
        int abrirFalla;   // the drawing (1 or 2) whose opening throws; 0 none
        int lineaFalla;   // the drawing whose second line throws; 0 none
        int menosLineas;  // the drawing that gives a line less; 0 none
    } casos[] = {
        {"cannot be opened for the digest", 1, 0, 0}, {"cannot be opened for the text", 2, 0, 0},
        {"fails within the digest", 0, 1, 0},         {"fails within the text", 0, 2, 0},
        {"gives a line less for the text", 0, 0, 2},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        boxes->clear();
        const QStringList antes = tempFiles();
        auto g = gestor(formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n"));
        g->strOZKNET = dir.file(u"OZKNET.TXT"_qs);
        // The trace copy has the same name in every case, so one left by an earlier case would
        // spoil the check.
        QFile::remove(g->strOZKNET);
        // Counts the openings: 1 is the drawing for the digest and 2 the one for the text, the
        // numbers the cases refer to.
        int vez = 0;
        // A taken block in front, so that a work file exists which has to be let go on failure as
        // well.
        g->AddDeclaracion(valores({{"K_1", u"A"_qs}}), registros({"cero"}), false);
        g->AddDeclaracion(
            valores({{"K_1", u"B"_qs}}),
            [&]() -> clsGestor_XML::FuenteBytes {
                // Kept by value for the reader, because vez moves on with the next opening.
                const int esta = ++vez;
                if (esta == k.abrirFalla) throw plat::Error(u"no se abre"_qs, plat::err::FileNotFound);
                auto siguiente = std::make_shared<qsizetype>(0);
                // When menosLineas is 2, the second drawing gives 2 lines after the digest was
                // taken over 3.
                const qsizetype total = lineas.size() - (esta == k.menosLineas ? 1 : 0);
                return [&, esta, siguiente, total](QByteArrayView& linea) {
                    // Thrown at the second line, when the first has already been handed over, so
                    // the failure comes in the middle of the block.
                    if (esta == k.lineaFalla && *siguiente == 1)
                        throw plat::Error(u"no se lee"_qs, plat::err::DeviceIO);
                    if (*siguiente == total) return false;
                    linea = lineas[(*siguiente)++];
                    return true;
                };
            },
            false);
        const QString archive = dir.file(u"x.182"_qs);
        QFile::remove(archive);
        const bool lanza = k.abrirFalla || k.lineaFalla;
        if (lanza) {
            try {
                g->booGenerarFichero(archive, valores({{"K_1", u"2004"_qs}}), false);
                // Reached only if the source's error was swallowed, which would let the test pass
                // unnoticed.
                ADD_FAILURE() << "nothing thrown";
            } catch (const plat::Error& e) {
                EXPECT_EQ(e.description(), k.abrirFalla ? u"no se abre"_qs : u"no se lee"_qs);
            }
            EXPECT_TRUE(boxes->shown.empty());  // the caller tells it
        } else {
            // Lines that differ between the two drawings are no error of the source: the manager
            // finds the difference itself, shows a box and returns false.
            EXPECT_FALSE(g->booGenerarFichero(archive, valores({{"K_1", u"2004"_qs}}), false));
            EXPECT_FALSE(boxes->shown.empty());
        }
        EXPECT_FALSE(QFile::exists(archive));
        EXPECT_FALSE(QFile::exists(g->strOZKNET));
        // Work names beside the two destinations are looked for too, as a half-written file might
        // not have its final name yet.
        EXPECT_EQ(QDir(dir.path()).entryList({u"*.182.*"_qs, u"OZKNET*.*.*"_qs}, QDir::Files), QStringList());
        g.reset();
        EXPECT_EQ(tempFiles(), antes);
    }
}

// Record lines that cannot reach their work file fail the file, which would
// otherwise be made without them.
TEST_F(FilingText, RecordLinesThatCannotBeKeptFailTheFile) {
    auto g = gestor(formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n"));
    const QStringList antes = tempFiles();
    g->AddDeclaracion(valores({{"K_1", u"A"_qs}}), registros({"uno"}), false);
    QStringList nuevos = tempFiles();
    // The work file is found by comparing the folder before and after the first block, so its name
    // need not be known.
    for (const QString& f : antes) nuevos.removeAll(f);
    ASSERT_EQ(nuevos.size(), 1);
    const QString trabajo = tmp.path() + QLatin1Char('/') + nuevos[0];
    ASSERT_TRUE(QFile::remove(trabajo));
    // A folder under the work file's name stops any attempt to open it for writing, even for root,
    // whom permissions would not stop.
    ASSERT_TRUE(QDir().mkdir(trabajo));
    g->AddDeclaracion(valores({{"K_1", u"B"_qs}}), registros({"dos", "tres"}), false);
    // The failure is shown when the block is added, and the manager remembers it: the making of
    // the file below still returns false.
    EXPECT_FALSE(boxes->shown.empty());
    const QString archive = dir.file(QStringLiteral("w.182"));
    EXPECT_FALSE(g->booGenerarFichero(archive, valores({{"K_1", u"2004"_qs}}), false));
    EXPECT_FALSE(QFile::exists(archive));
    QDir(trabajo).removeRecursively();
}

// An archive that cannot be written says why, after the fixed text, in the
// user's language: the folder that is missing, read-only or full.
TEST_F(FilingText, AnArchiveThatCannotBeWrittenSaysWhyAndWhere) {
    using tessal_test::SmallDisk;
    // Permissions on a folder do not hold root back, so the read-only case has two outcomes. Root
    // is told that the disk is read-only, with the folder's path; any other user is told of the
    // missing permission, with the path of the file.
    const bool root = ::geteuid() == 0;
    struct Caso {
        const char* fallo;
        std::optional<SmallDisk::State> disco;  // none: a folder that does not exist
        const char* castellano;
        const char* euskera;
        QString ruta;  // %1 in the texts, below the folder of the archive
    } casos[] = {
        {"missing folder", std::nullopt, "No existe la carpeta '%1'.", "Ez da aurkitu '%1' karpeta.",
         QString()},
        {"read-only folder", SmallDisk::State::ReadOnly,
         root ? "No se puede escribir en la carpeta '%1': el disco es de sólo lectura."
              : "No hay permiso para escribir '%1'.",
         root ? "Ezin da '%1' karpetan idatzi: diskoa irakurtzeko soilik da."
              : "Ez dago '%1' idazteko baimenik.",
         root ? QString() : QStringLiteral("envio.182")},
        {"full disk", SmallDisk::State::Full, "No queda sitio en el disco para escribir '%1'.",
         "Ez dago lekurik diskoan '%1' idazteko.", QStringLiteral("envio.182")},
    };
    const QString f = formato("RC|HASH|0\r\nR0|EJ|1\r\nRI|NIF|1\r\nRP|NIF|1\r\n");
    for (const Caso& c : casos) {
        // Each failure is made twice, once for the Spanish text and once for the Basque one.
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.fallo) + ", " + idioma);
            std::optional<SmallDisk> disco;
            if (c.disco) disco.emplace(*c.disco);
            // Not every machine lets a test make a disk of its own; the case is then noted and
            // passed over, not failed.
            if (disco && !disco->ready()) {
                std::printf("[ NOTE ] %s: no disk of its own can be made here\n", c.fallo);
                continue;
            }
            const QString carpeta = disco ? disco->path() : dir.file(QStringLiteral("no-hay"));
            // Some texts name the folder and others the file in it: an empty ruta means the folder
            // itself.
            const QString ruta = c.ruta.isEmpty() ? carpeta : carpeta + QLatin1Char('/') + c.ruta;
            boxes->clear();
            // Must be in force before the file is made, and lasts until the end of this round.
            const tessal_test::PlatformLanguage lengua(QString::fromLatin1(idioma));
            auto g = gestor(f);
            g->AddDeclaracion(valores({{"K_1", u"12345678Z"_qs}}), registros({"registro"}), false);
            EXPECT_FALSE(g->booGenerarFichero(carpeta + QStringLiteral("/envio.182"),
                                              valores({{"K_1", u"2004"_qs}}), false));
            // One box only: the fixed text and the reason come together. On failure the texts
            // shown are printed.
            ASSERT_EQ(boxes->shown.size(), 1u) << boxes->texts().join(u'|').toStdString();
            EXPECT_EQ(boxes->shown[0].title, u"Crear Fichero"_qs);
            EXPECT_EQ(boxes->shown[0].text,
                      u"Error al comprimir fichero\n"_qs +
                          QString::fromUtf8(*idioma == 'C' ? c.castellano : c.euskera).arg(ruta));
            // Hidden files are listed as well, so that a partial archive under a hidden name would
            // also be found.
            EXPECT_TRUE(QDir(carpeta).entryList({u"envio*"_qs}, QDir::Files | QDir::Hidden).isEmpty());
        }
    }
}
