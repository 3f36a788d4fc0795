// What a run keeps on disk instead of in memory: a declarant's instances as
// the reading left them, and a declaration's counted barcode blocks, come
// back from their bytes as they were; bytes that are not such are refused.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <memory>
#include <optional>

#include "Tirsel.h"
#include "declaration_print/Apartados.h"
#include "declaration_print/clsMain.h"
#include "declaration_print/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "packaging/clsPDF.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "print_support/clsGestorProgreso.h"

using namespace tirsel_test;
using declaration_print::DatosObjetos;
using declaration_print::InstanciaObjeto;
namespace apartados = declaration_print::apartados;

namespace {

// A run of the program in this process over a presenter's two declarations,
// kept until the test ends with what it read.
class Leida : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString parametros = m_carpeta.escribirParametros(
            m_carpeta.escribirDatos(m_carpeta.lineas(colectiva())),
            {{u"COPIASADMINISTRACION"_qs, u"0"_qs}, {u"COPIASINTERESADO"_qs, u"0"_qs}});
        plat::paths::setProgramFolder(m_carpeta.ruta());
        m_main = std::make_unique<declaration_print::clsMain>(parametros, &m_progreso);
        ASSERT_TRUE(m_main->booRealizarDeclaraciones()) << m_cajas->shown.size();
        ASSERT_EQ(m_main->presentacion().colDeclaraciones.size(), 2u);
    }
    void TearDown() override {
        m_main.reset();
        plat::paths::setProgramFolder(QString());
    }
    declaration_print::clsPresentacion& presentacion() { return m_main->presentacion(); }
    const objects::clsgestorObjetos& gestor() { return *presentacion().clsGestorObjetos; }

    Carpeta m_carpeta;
    plat::ScopedRecordingMessages m_cajas;
    print_support::clsGestorProgreso m_progreso;
    std::unique_ptr<declaration_print::clsMain> m_main;
};

// Keys, types and values alike, a null text told from an empty one.
void mismas(const DatosObjetos& a, const DatosObjetos& b) {
    ASSERT_EQ(a.keys(), b.keys());
    for (int i = 1; i <= a.count(); ++i) {
        const InstanciaObjeto& x = *a.item(i);
        const InstanciaObjeto& y = *b.item(i);
        ASSERT_EQ(x.keys(), y.keys()) << a.keyAt(i).toStdString();
        for (int j = 1; j <= x.count(); ++j) {
            SCOPED_TRACE(x.keyAt(j).toStdString());
            EXPECT_EQ(x.item(j).typeCode(), y.item(j).typeCode());
            EXPECT_TRUE(x.item(j) == y.item(j)) << x.item(j).debugText().toStdString() << " / "
                                                << y.item(j).debugText().toStdString();
            if (x.item(j).is(plat::VType::String)) {
                EXPECT_EQ(x.item(j).str().isNull(), y.item(j).str().isNull());
            }
        }
    }
}

}  // namespace

TEST_F(Leida, InstancesComeBackInTheOrderAndWithTheValuesTheRunLeft) {
    // The last declaration read is still in memory; the one before it came
    // back from the store.
    const auto& declaraciones = presentacion().colDeclaraciones;
    EXPECT_EQ(declaraciones[0]->strReferencia(), u"DEC000001"_qs);
    EXPECT_EQ(declaraciones[0]->strNifDeclarante(), nifValido(u"G2000001"_qs));
    DatosObjetos datos = declaraciones[1]->datosDeclarante();
    ASSERT_EQ(datos.keys(), (QStringList{u"DECLARANTE"_qs, u"DEC_182"_qs}));
    // The records and the rules wrote the properties in an order of their own.
    DatosObjetos nueva;
    ASSERT_TRUE(declaration_print::FuncionesEspecialesObjetos::booAgregarObjeto(gestor(), u"DECLARANTE"_qs, nueva));
    ASSERT_NE(datos.item(1)->keys(), nueva.item(1)->keys());
    // Every kind of value the bytes carry, in place of some of the run's.
    InstanciaObjeto& dec = *datos.item(2);
    ASSERT_GE(dec.count(), 12);
    const plat::Value valores[] = {plat::Value(),
                                   plat::Value(QString()),
                                   plat::Value(QStringLiteral("")),
                                   plat::Value(QStringLiteral("PEÑA  ")),
                                   plat::Value(QStringLiteral("Ελλάδα €")),
                                   plat::Value(int16_t(-7)),
                                   plat::Value(int32_t(2147483647)),
                                   plat::Value(plat::Amount::fromRaw(-922337203685477LL)),
                                   plat::Value(0.1),
                                   plat::Value(true)};
    int j = 2;
    for (const plat::Value& v : valores) dec.item(j++) = v;

    QByteArray bytes;
    ASSERT_TRUE(apartados::booBytesInstancias(gestor(), datos, bytes));
    mismas(apartados::instanciasDeBytes(gestor(), bytes), datos);
    // And those that came back go aside and back again the same.
    const DatosObjetos primera = declaraciones[0]->datosDeclarante();
    ASSERT_TRUE(apartados::booBytesInstancias(gestor(), primera, bytes));
    mismas(apartados::instanciasDeBytes(gestor(), bytes), primera);
    EXPECT_EQ(primera.item(1)->keys(), datos.item(1)->keys());
}

TEST_F(Leida, InstancesTheBytesCannotCarryStayInMemory) {
    const struct {
        const char* caso;
        std::function<void(DatosObjetos&)> cambio;
    } casos[] = {
        {"a date", [](DatosObjetos& d) { d.item(1)->item(3) = plat::Value(QDateTime(QDate(2005, 1, 20), QTime())); }},
        {"an object", [](DatosObjetos& d) { d.item(1)->item(3) = plat::Value(std::make_shared<InstanciaObjeto>()); }},
        {"a property taken away", [](DatosObjetos& d) { d.item(1)->remove(3); }},
        {"a property the object lacks", [](DatosObjetos& d) { d.item(2)->add(plat::Value(), u"OTRA"_qs); }},
        {"an object not defined", [](DatosObjetos& d) { d.add(std::make_shared<InstanciaObjeto>(), u"NINGUNO"_qs); }},
        {"no instance", [](DatosObjetos& d) { d.add(nullptr, u"OTROS"_qs); }},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        DatosObjetos datos = presentacion().colDeclaraciones.back()->datosDeclarante();
        k.cambio(datos);
        QByteArray bytes = "antes";
        EXPECT_FALSE(apartados::booBytesInstancias(gestor(), datos, bytes));
        EXPECT_EQ(bytes, QByteArray("antes"));
    }
}

TEST_F(Leida, BytesCutOrChangedAreRefused) {
    QByteArray bytes;
    ASSERT_TRUE(apartados::booBytesInstancias(gestor(), presentacion().colDeclaraciones.back()->datosDeclarante(), bytes));
    for (const qsizetype largo : {qsizetype(0), qsizetype(3), bytes.size() / 2, bytes.size() - 1})
        EXPECT_THROW(apartados::instanciasDeBytes(gestor(), bytes.left(largo)), plat::Error) << largo;
    EXPECT_THROW(apartados::instanciasDeBytes(gestor(), bytes + 'x'), plat::Error);
    // The first property's position, 4 bytes after the count of objects and
    // the object's name (a form byte, a length, "DECLARANTE") and its count.
    const qsizetype posicion = 4 + 1 + 4 + 10 + 4;
    for (const quint32 otra : {0u, 100000u}) {
        QByteArray cambiados = bytes;
        for (int b = 0; b < 4; ++b) cambiados[posicion + b] = char((otra >> (8 * (3 - b))) & 0xFF);
        EXPECT_THROW(apartados::instanciasDeBytes(gestor(), cambiados), plat::Error) << otra;
    }
}

TEST(ApartadosBloques, CountedBlocksHandedBackDrawTheSamePictures) {
    tessal_test::TempFolder carpeta;
    const QString fuente = carpeta.path() + u"/fuente.txt"_qs;
    QByteArray texto;
    for (int i = 0; i < 400; ++i) texto += "2182004G2000001F" + QByteArray::number(10000000 + i * 7919) + " DONANTE\r\n";
    {
        QFile f(fuente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    packaging::clsPDF contador;
    contador.setIntNum_Maximo_Bloques(8);
    contador.setIntFormato(58);
    contador.setStrNF_Origen(fuente);
    ASSERT_TRUE(contador.booContarBloques());
    ASSERT_GE(contador.bloquesContados().size(), 2);
    const QByteArray bytes = apartados::bytesBloques(contador);
    auto dibujos = [](packaging::clsPDF& g) {
        QList<QByteArray> d;
        if (!g.booGenerarContados()) return d;
        for (int16_t i = 1; i <= g.intNum_Bloques(); ++i) d << tessal_test::readAll(g.strNF_Bloque(i));
        return d;
    };
    packaging::clsPDF otro;
    otro.setIntFormato(58);
    apartados::ponerBloques(bytes, otro);
    const QList<QByteArray> propios = dibujos(contador), devueltos = dibujos(otro);
    ASSERT_EQ(propios.size(), contador.bloquesContados().size());
    EXPECT_EQ(devueltos, propios);
    for (const qsizetype largo : {qsizetype(0), qsizetype(5), bytes.size() - 1}) {
        packaging::clsPDF g;
        EXPECT_THROW(apartados::ponerBloques(bytes.left(largo), g), plat::Error) << largo;
    }
}
