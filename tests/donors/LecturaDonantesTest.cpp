// A run reads a declarant's donors with one joined query: each row must load
// the instance that loading the entry by its keys gives, value for value and
// in the same order, and the rows must come in the order of the donor list.
#include <gtest/gtest.h>

#include <QThread>

#include "declarants/Comun.h"
#include "declarants/clsDeclarante.h"
#include "donors/Donantes.h"
#include "donors/LecturaDonantes.h"

using namespace donors_test;

namespace {

class LecturaDonantes : public Donantes {
  protected:
    // "key=value (type)" of every property, in the instance's order.
    static QStringList contenido(const objects::InstanciaObjeto& i) {
        QStringList out;
        for (int p = 1; p <= i.count(); ++p)
            out << i.keyAt(p) + u'=' + i.item(p).debugText() + u" ("_qs + QString::number(i.item(p).typeCode()) + u')';
        return out;
    }
};

}  // namespace

TEST_F(LecturaDonantes, EachRowLoadsTheEntryItsKeysLoadInTheListsOrder) {
    const QString rep = nifPersona(30000005);
    ASSERT_TRUE(grabar(donante(nifPersona(40000001), u"ZUBIRI LUIS"_qs)));
    ASSERT_TRUE(grabar(donante(rep, u"ARANA MARTA"_qs)));
    ASSERT_TRUE(grabar(menor(rep, u"ARANA HIJO"_qs)));
    ASSERT_TRUE(grabar(menor(rep, u"BERRIO HIJA"_qs)));
    ASSERT_TRUE(grabar(donante(QString(), u"ANONIMO UNO"_qs)));
    auto revocado = donante(nifPersona(40000002), u"MENDI ANA"_qs);
    poner(DON, u"REVOCACION"_qs, u"X"_qs, *revocado);
    poner(DON, u"EJERCICIO_REV"_qs, int32_t(2003), *revocado);
    ASSERT_TRUE(grabar(revocado));
    // Another declarant's donor is not read.
    grabarDeclarante(kNifOtraAsociacion, u"OTRA ASOCIACION"_qs);
    objects::InstanciaObjetoPtr otra;
    ASSERT_TRUE(declarants::clsDeclarante().booBAS_MEM(otra, kNifOtraAsociacion));
    {
        std::swap(otra, declarante_);
        ASSERT_TRUE(grabar(donante(nifPersona(40000003), u"AAA DE OTRA"_qs)));
        std::swap(otra, declarante_);
    }

    donors::LecturaDonantes lectura;
    storage::FilasDatos leidas;
    ASSERT_TRUE(lectura.booLeer(kNifAsociacion, leidas));
    QStringList codigos;
    for (const storage::FilaDatosPtr& f : leidas) codigos << f->item(3);
    EXPECT_EQ(codigos,
              filas(u"SELECT COD_DON FROM LST02 WHERE NIF_DEC = '%1' ORDER BY NOMBRE, COD_REP, COD_DON"_qs.arg(kNifAsociacion)));
    ASSERT_EQ(codigos.size(), 6);

    // One instance reused for every row, as the run does.
    objects::InstanciaObjetoPtr reusada;
    for (const storage::FilaDatosPtr& f : leidas) {
        SCOPED_TRACE(f->item(3).toStdString());
        auto declaranteFila = std::make_shared<objects::InstanciaObjeto>(*declarante_);
        ASSERT_TRUE(lectura.booCargar(*f, reusada, declaranteFila));
        objects::InstanciaObjetoPtr porClaves;
        auto declaranteClaves = std::make_shared<objects::InstanciaObjeto>(*declarante_);
        ASSERT_TRUE(clase.booBAS_MEM(porClaves, declaranteClaves, f->item(1), f->item(2),
                                     f->item(3).toInt()));
        EXPECT_EQ(contenido(*reusada), contenido(*porClaves));
        EXPECT_EQ(contenido(*declaranteFila), contenido(*declaranteClaves));
    }
    sinCajas();
}

TEST_F(LecturaDonantes, ADeclarantWithoutDonorsHasNoRowsAndARowCutShortIsNoLoad) {
    donors::LecturaDonantes lectura;
    storage::FilasDatos leidas;
    leidas.add(std::make_shared<storage::FilaDatos>());
    ASSERT_TRUE(lectura.booLeer(kNifAsociacion, leidas));
    EXPECT_TRUE(leidas.isEmpty());
    ASSERT_TRUE(grabar(donante(nifPersona(40000001), u"ZUBIRI LUIS"_qs)));
    ASSERT_TRUE(lectura.booLeer(kNifAsociacion, leidas));
    ASSERT_EQ(leidas.count(), 1);
    storage::FilaDatos corta = *leidas.item(1);
    corta.remove(corta.count());
    objects::InstanciaObjetoPtr d;
    {
        plat::ScopedRecordingMessages m;
        EXPECT_FALSE(lectura.booCargar(corta, d, declarante_));
        EXPECT_EQ(m->shown.size(), 1u);
    }
    sinCajas();
}

TEST_F(LecturaDonantes, APartReadAheadIsThePartReadByItsCodes) {
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(grabar(donante(i == 3 ? QString() : nifPersona(40000001 + i), u"NOMBRE %1"_qs.arg(i))));
    const QStringList codigos = filas(u"SELECT COD_DON FROM DONANTE ORDER BY COD_DON DESC"_qs);
    ASSERT_EQ(codigos.size(), 6);
    // Out of order, a code twice and one that no entry has.
    std::vector<int32_t> pedidos{codigos[2].toInt(), 999999, codigos[0].toInt(), codigos[2].toInt(),
                                 codigos[5].toInt(), codigos[3].toInt()};
    auto texto = [](const std::vector<storage::FilaDatosPtr>& f) {
        QStringList out;
        for (const storage::FilaDatosPtr& fila : f) {
            QStringList campos;
            if (fila)
                for (int i = 1; i <= fila->count(); ++i) campos << fila->item(i);
            out << (fila ? campos.join(u'|') : u"-"_qs);
        }
        return out;
    };
    donors::LecturaDonantes propia;
    std::vector<storage::FilaDatosPtr> esperadas;
    ASSERT_TRUE(propia.booLeerCodigos(pedidos, esperadas));
    ASSERT_EQ(texto(esperadas).count(u"-"_qs), 1) << texto(esperadas).join(u'\n').toStdString();

    donors::LecturaDonantes lectura;
    std::vector<storage::FilaDatosPtr> leidas;
    bool anticipada = false;
    for (int vez = 0; vez < 400 && !anticipada; ++vez) {
        // Given up while its connection opens: the part is read by its codes.
        anticipada = lectura.booAnticipar(pedidos);
        ASSERT_TRUE(lectura.booLeerCodigos(pedidos, leidas));
        EXPECT_EQ(texto(leidas), texto(esperadas));
        QThread::msleep(5);
    }
    ASSERT_TRUE(anticipada);
    ASSERT_TRUE(lectura.booAnticipar(pedidos));
    QThread::msleep(50);
    ASSERT_TRUE(lectura.booLeerCodigos(pedidos, leidas));
    EXPECT_EQ(texto(leidas), texto(esperadas));
    // A part asked for that is not the one read ahead is read by its codes.
    ASSERT_TRUE(lectura.booAnticipar({codigos[1].toInt()}));
    ASSERT_TRUE(lectura.booLeerCodigos(pedidos, leidas));
    EXPECT_EQ(texto(leidas), texto(esperadas));

    // A change not written yet: read as the writing connection sees it.
    storage::clsInterfazAlmacDAO36& bd = declarants::bdEscritura();
    bd.Dtb->beginTrans();
    bd.Dtb->execute(u"UPDATE PERSONAS SET NOMBRE = 'CAMBIADO' WHERE NIF = '%1'"_qs.arg(nifPersona(40000001)));
    EXPECT_FALSE(lectura.booAnticipar(pedidos));
    ASSERT_TRUE(lectura.booLeerCodigos(pedidos, leidas));
    EXPECT_TRUE(texto(leidas).join(u'\n').contains(u"CAMBIADO"_qs));
    bd.Dtb->rollback();
    sinCajas();
}
