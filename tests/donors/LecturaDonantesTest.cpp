// A run reads a declarant's donors with one joined query: each row must load
// the instance that loading the entry by its keys gives, value for value and
// in the same order, and the rows must come in the order of the donor list.
#include <gtest/gtest.h>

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
