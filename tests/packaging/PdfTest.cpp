#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>

#include "packaging/clsPDF.h"
#include "platform/MemoryFiles.h"
#include "platform/Messages.h"
#include "platform/dcl/Dcl.h"
#include "platform/pdf417/Pdf417.h"
#include "platform/pdf417/Pdf417Reader.h"
#include "support/TestSupport.h"

using packaging::clsPDF;
using tessal_test::TempFolder;

namespace {

QByteArray noise(int n, quint32 seed) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        b[i] = static_cast<char>(seed >> 24);
    }
    return b;
}

int blocksFor(const QByteArray& data) {
    QByteArray packed;
    plat::dcl::implode(data, &packed, plat::dcl::Literals::Ascii, 4096);
    return static_cast<int>(plat::pdf417::split(packed, plat::pdf417::Settings{}).size());
}

// Data of incompressible bytes that needs exactly `blocks` blocks.
QByteArray dataOfBlocks(int blocks) {
    for (int n = 200;; n += 100) {
        QByteArray d = noise(n, 99);
        const int b = blocksFor(d);
        if (b == blocks) return d;
        if (b > blocks) return QByteArray();
    }
}

// Temporary files of this test land in a folder of its own.
class Pdf : public testing::Test {
  protected:
    void SetUp() override {
        m_old = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("TMPDIR", m_old); }
    QStringList tempFiles() const { return QDir(tmp.path()).entryList(QDir::Files); }

    TempFolder tmp, dir;
    plat::ScopedRecordingMessages boxes;

  private:
    QByteArray m_old;
};

}  // namespace

TEST_F(Pdf, NewObjectMakesNothing) {
    clsPDF pdf;
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 0);
    EXPECT_TRUE(tempFiles().isEmpty());
    pdf.setStrNF_Origen(QStringLiteral("   "));
    EXPECT_FALSE(pdf.booIniciado());
    EXPECT_TRUE(pdf.strNF_Origen().isEmpty());
}

TEST_F(Pdf, PicturesReadBackIntoTheCompressedDataFile) {
    QByteArray text;
    for (int i = 0; text.size() < 8000; ++i)
        text += "2182200412345678Z" + QByteArray::number(i * 7919).rightJustified(9, '0') + "DONANTE\r\n";
    text += noise(1500, 5);  // enough that it takes several blocks
    const QString source = dir.write(QStringLiteral("datos.txt"), text);
    {
        clsPDF pdf;
        pdf.booBorrarBMPsCreados = false;
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setStrNF_Origen(QLatin1String("  ") + source + QLatin1String(" "));
        EXPECT_EQ(pdf.strNF_Origen(), source);
        ASSERT_TRUE(pdf.booIniciado());
        ASSERT_TRUE(pdf.booGenerar());
        EXPECT_TRUE(pdf.booGenerado());
        const int n = pdf.intNum_Bloques();
        ASSERT_GE(n, 2);
        EXPECT_TRUE(pdf.strNF_Bloque(0).isEmpty());
        EXPECT_TRUE(pdf.strNF_Bloque(static_cast<int16_t>(n + 1)).isEmpty());
        EXPECT_EQ(tempFiles().size(), n);  // the work file is gone

        ASSERT_TRUE(tessal_test::canReadPdf417());
        QList<QByteArray> segments(n);
        for (int i = 1; i <= n; ++i) {
            QImageReader reader(pdf.strNF_Bloque(static_cast<int16_t>(i)));
            EXPECT_EQ(reader.format(), QByteArray("bmp"));
            auto read = tessal_test::readPdf417(reader.read());
            ASSERT_TRUE(read) << "block " << i;
            EXPECT_EQ(read->index, i - 1);
            EXPECT_EQ(read->count, n);
            segments[read->index] = read->bytes;
        }
        QByteArray back;
        ASSERT_EQ(plat::dcl::explode(segments.join(), &back), 0);
        EXPECT_EQ(back, text);
    }
    // Kept pictures outlive the object.
    EXPECT_FALSE(tempFiles().isEmpty());
}

TEST_F(Pdf, PicturesGoWithTheObjectWhenAsked) {
    const QString source = dir.write(QStringLiteral("d.txt"), "0123456789\r\n");
    QString picture;
    {
        clsPDF pdf;
        pdf.setStrNF_Origen(source);
        ASSERT_TRUE(pdf.booGenerar());
        ASSERT_EQ(pdf.intNum_Bloques(), 1);
        picture = pdf.strNF_Bloque(1);
        EXPECT_TRUE(QFile::exists(picture));
        ASSERT_TRUE(tessal_test::canReadPdf417());
        auto read = tessal_test::readPdf417(QImage(picture));
        ASSERT_TRUE(read);
        // One block: a plain symbol, with no structured-append fields (the
        // encoder writes the control block only into sequences of two or more).
        EXPECT_EQ(read->index, -1);
        EXPECT_EQ(read->count, -1);
        EXPECT_TRUE(read->fileId.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(Pdf, BlockLimit) {
    const QByteArray eight = dataOfBlocks(8), nine = dataOfBlocks(9);
    ASSERT_FALSE(eight.isEmpty());
    ASSERT_FALSE(nine.isEmpty());
    {
        clsPDF pdf;
        pdf.setStrNF_Origen(dir.write(QStringLiteral("two.txt"), dataOfBlocks(2)));
        EXPECT_FALSE(pdf.booGenerar());  // the default limit is one block
        EXPECT_EQ(pdf.intError(), 30);
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
        EXPECT_TRUE(tempFiles().isEmpty());  // no picture, work file deleted

        // A later failure without a code of its own keeps the last code.
        pdf.setStrNF_Origen(dir.file(QStringLiteral("missing.txt")));
        EXPECT_FALSE(pdf.booGenerar());
        EXPECT_EQ(pdf.intError(), 30);
        pdf.Borrar();
    }
    clsPDF pdf;
    pdf.setIntNum_Maximo_Bloques(8);
    pdf.setStrNF_Origen(dir.write(QStringLiteral("eight.txt"), eight));
    ASSERT_TRUE(pdf.booGenerar());
    EXPECT_EQ(pdf.intNum_Bloques(), 8);
    for (int16_t i = 1; i <= 8; ++i) EXPECT_TRUE(QFile::exists(pdf.strNF_Bloque(i)));
    pdf.setStrNF_Origen(dir.write(QStringLiteral("nine.txt"), nine));  // clears the pictures first
    EXPECT_EQ(tempFiles().size(), 1);
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 30);
}

TEST_F(Pdf, BadRowSettingIsCode20) {
    clsPDF pdf;
    pdf.setIntFormato(2);
    pdf.setStrNF_Origen(dir.write(QStringLiteral("d.txt"), "abc"));
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 20);
    EXPECT_TRUE(boxes->shown.empty());
    pdf.Borrar();
    EXPECT_TRUE(tempFiles().isEmpty());
}

// Counting cuts the source as generating does, draws nothing and leaves no
// file: at the limit, one block past it, and far past it (told without
// cutting, still past the limit). The blocks counted are then drawn as
// generating draws them, byte for byte, though the source has changed since.
TEST_F(Pdf, CountingGivesTheBlocksThatGeneratingMakesAndDrawsNothing) {
    const struct {
        QByteArray datos;
        int bloques;  // 0: far past the limit, any count above it
    } casos[] = {{"0123456789\r\n", 1}, {dataOfBlocks(2), 2}, {dataOfBlocks(8), 8}, {dataOfBlocks(9), 9},
                 {noise(200000, 7), 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bloques);
        ASSERT_FALSE(c.datos.isEmpty());
        clsPDF pdf;
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setStrNF_Origen(dir.write(QStringLiteral("d.txt"), c.datos));
        const bool cabe = pdf.booContarBloques();
        EXPECT_EQ(cabe, c.bloques >= 1 && c.bloques <= 8);
        if (c.bloques)
            EXPECT_EQ(pdf.intBloquesNecesarios(), c.bloques);
        else
            EXPECT_GT(pdf.intBloquesNecesarios(), 8);
        EXPECT_EQ(pdf.intError(), cabe ? 0 : 30);
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
        EXPECT_TRUE(tempFiles().isEmpty());
        if (!cabe) {
            EXPECT_FALSE(pdf.booGenerarContados());
            continue;
        }
        const QString fuente = pdf.strNF_Origen();
        clsPDF otro;
        otro.setIntNum_Maximo_Bloques(8);
        otro.setStrNF_Origen(fuente);
        ASSERT_TRUE(otro.booGenerar());
        {
            // The same source held in memory counts the same, and its
            // pictures, kept in memory too, are the files' bytes: nothing
            // reaches the disk, and they go with the generator.
            clsPDF memoria, directo;
            memoria.booEnMemoria = directo.booEnMemoria = true;
            memoria.setIntNum_Maximo_Bloques(8);
            directo.setIntNum_Maximo_Bloques(8);
            directo.setStrNF_Origen(fuente);
            ASSERT_TRUE(memoria.booContarBloques(c.datos));
            EXPECT_EQ(memoria.intBloquesNecesarios(), c.bloques);
            EXPECT_EQ(memoria.strIdContados(), pdf.strIdContados());
            ASSERT_TRUE(memoria.booGenerarContados());
            ASSERT_TRUE(directo.booGenerar());
            QStringList nombres;
            for (clsPDF* g : {&memoria, &directo}) {
                ASSERT_EQ(g->intNum_Bloques(), c.bloques);
                for (int16_t i = 1; i <= c.bloques; ++i) {
                    QByteArray bytes;
                    ASSERT_TRUE(plat::memoryFiles::get(g->strNF_Bloque(i), &bytes)) << i;
                    EXPECT_EQ(bytes, tessal_test::readAll(otro.strNF_Bloque(i))) << i;
                    EXPECT_FALSE(QFile::exists(g->strNF_Bloque(i)));
                    nombres << g->strNF_Bloque(i);
                }
            }
            EXPECT_EQ(QSet<QString>(nombres.begin(), nombres.end()).size(), nombres.size());
            EXPECT_EQ(tempFiles().size(), qsizetype(c.bloques)) << tempFiles().join(u' ').toStdString();
            memoria.Borrar();
            directo.Borrar();
            for (const QString& n : nombres) EXPECT_FALSE(plat::memoryFiles::contains(n)) << n.toStdString();
        }
        dir.write(QStringLiteral("d.txt"), "otra cosa");
        ASSERT_TRUE(pdf.booGenerarContados());
        ASSERT_EQ(pdf.intNum_Bloques(), c.bloques);
        for (int16_t i = 1; i <= c.bloques; ++i)
            EXPECT_EQ(tessal_test::readAll(pdf.strNF_Bloque(i)), tessal_test::readAll(otro.strNF_Bloque(i))) << i;
    }
    // Nothing counted, nothing drawn.
    clsPDF nuevo;
    nuevo.setStrNF_Origen(dir.write(QStringLiteral("d.txt"), "abc"));
    EXPECT_FALSE(nuevo.booGenerarContados());
    EXPECT_TRUE(boxes->shown.empty());
}
