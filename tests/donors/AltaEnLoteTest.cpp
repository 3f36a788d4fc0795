// New donors stored one after another inside one transaction, as an import
// run stores them, against the same donors stored one by one.
#include <gtest/gtest.h>

#include <functional>

#include "donors/Donantes.h"
#include "donors/clsImportador.h"
#include "platform/Messages.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace {

using namespace donors_test;
using donors::clsDonante;

class AltaEnLote : public Donantes {
  protected:
    plat::jet::Database& bd() { return *shell::gobjBDEscritura->Dtb; }
    // Every row of the table, its columns joined, in key order; read on the
    // connection that writes, so an open transaction's rows are seen.
    QStringList tabla(const QString& sql) {
        QStringList r;
        const plat::jet::Snapshot s = bd().openSnapshot(sql);
        for (int i = 0; i < s.recordCount(); ++i) {
            QStringList columnas;
            for (const plat::jet::Field& f : s.row(i)) columnas << (f.isNull() ? u"<null>"_qs : f.toText());
            r << columnas.join(u'|');
        }
        return r;
    }
    struct Resultado {
        QList<bool> grabados;
        QStringList cajas, donantes, personas;
    };
    // The sequence stored by `grabarUno` inside an open transaction, then undone.
    Resultado grabarEnTransaccion(const std::function<bool(objects::DatosObjetos&)>& grabarUno) {
        Resultado r;
        plat::ScopedRecordingMessages cajas;
        bd().beginTrans();
        for (const auto& hacer : secuencia) {
            objects::DatosObjetos datos;
            datos.add(hacer(), DON);
            datos.add(declarante_, DEC);
            r.grabados << grabarUno(datos);
        }
        r.donantes = tabla(u"SELECT * FROM DONANTE ORDER BY COD_DON"_qs);
        r.personas = tabla(u"SELECT * FROM PERSONAS ORDER BY NIF"_qs);
        bd().rollback();
        for (const auto& c : cajas->shown) r.cajas << c.text;
        return r;
    }

    QList<std::function<objects::InstanciaObjetoPtr()>> secuencia;
};

TEST_F(AltaEnLote, StoresTheSameRowsAndRefusesTheSameDuplicatesAsStoringEachDonorAlone) {
    // Stored before the run: one entry (the codes go on from it) and a
    // person whose stored name the new donor replaces.
    ASSERT_TRUE(grabar(donante(nifPersona(9), u"ZUBIRI LANDA JON"_qs)));
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'NOMBRE ANTERIOR')"_qs.arg(nifPersona(3)));
    secuencia = {
        [&] { return donante(nifPersona(1), u"GARCIA LOPEZ ANA"_qs); },
        [&] { return donante(QString(), u"ARANA SOLA IKER"_qs); },
        [&] { return menor(nifPersona(2), u"GARCIA PEREZ LUIS"_qs); },
        [&] { return menor(nifPersona(2), u"GARCIA PEREZ MARTA"_qs); },
        // The same minor and the same donor again: refused, nothing written.
        [&] { return menor(nifPersona(2), u"GARCIA PEREZ LUIS"_qs); },
        [&] { return donante(nifPersona(1), u"GARCIA LOPEZ ANA"_qs); },
        [&] { return donante(nifPersona(3), u"ETXEBERRIA ARANA MIREN"_qs); },
        [&] { return donante(QString(), u"ARANA SOLA ANE"_qs); },
    };

    const Resultado unoAUno =
        grabarEnTransaccion([&](objects::DatosObjetos& d) { return clase.booMEM_BAS(d, true, u"C"_qs); });
    std::optional<clsDonante::AltaEnLote> lote;
    const Resultado enLote = grabarEnTransaccion([&](objects::DatosObjetos& d) {
        if (!lote) lote.emplace();
        return lote->Grabar(d, u"C"_qs) == clsDonante::AltaEnLote::Resultado::Grabado;
    });

    EXPECT_EQ(enLote.grabados, (QList<bool>{true, true, true, true, false, false, true, true}));
    EXPECT_EQ(enLote.cajas, QStringList(2, msg("CLS", 2)));
    EXPECT_EQ(enLote.donantes, unoAUno.donantes);
    EXPECT_EQ(enLote.personas, unoAUno.personas);
    EXPECT_EQ(enLote.grabados, unoAUno.grabados);
    EXPECT_EQ(enLote.cajas, unoAUno.cajas);
    // Codes follow the stored one without a gap for the refused; the minors
    // are numbered under their representative; a donor without NIF is kept
    // under the internal number of its code.
    EXPECT_EQ(filas(u"SELECT MAX(COD_DON) FROM DONANTE"_qs), QStringList{u"1"_qs});
    QStringList codigos;
    for (const QString& fila : enLote.donantes) codigos << fila.section(u'|', 0, 0);
    EXPECT_EQ(codigos, (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs}));
    EXPECT_EQ(enLote.donantes.filter(u"|"_qs + nifPersona(2) + u"|2|GARCIA PEREZ MARTA|"_qs).size(), 1)
        << enLote.donantes.join(u'\n').toStdString();
    EXPECT_EQ(enLote.personas.filter(nifPersona(3)).value(0).section(u'|', 0, 1),
              nifPersona(3) + u"|ETXEBERRIA ARANA MIREN"_qs);
    EXPECT_EQ(enLote.donantes.filter(u"~~0000007"_qs).size(), 1) << enLote.donantes.join(u'\n').toStdString();
}

TEST_F(AltaEnLote, AfterDeletingDonorsTheCounterReadAgainGoesOnFromWhatIsLeft) {
    bd().beginTrans();
    clsDonante::AltaEnLote lote;
    ASSERT_TRUE(lote.booLeerContador());
    auto grabarNuevo = [&](int i) {
        objects::DatosObjetos d;
        d.add(donante(nifPersona(i), u"DONANTE NUMERO"_qs), DON);
        d.add(declarante_, DEC);
        return lote.Grabar(d, u"C"_qs);
    };
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(grabarNuevo(i), clsDonante::AltaEnLote::Resultado::Grabado);
    bd().execute(u"DELETE FROM DONANTE WHERE COD_DON > 1"_qs);
    ASSERT_TRUE(lote.booLeerContador());
    ASSERT_EQ(grabarNuevo(4), clsDonante::AltaEnLote::Resultado::Grabado);
    bd().commitTrans();
    EXPECT_EQ(filas(u"SELECT COD_DON || ' ' || NIF FROM DONANTE ORDER BY COD_DON"_qs),
              (QStringList{u"1 "_qs + nifPersona(1), u"2 "_qs + nifPersona(4)}));
}

TEST_F(AltaEnLote, AnImportRunWidensThePageCacheAndGivesBackTheOneItFoundEitherWay) {
    const auto cache = [&] { return bd().openSnapshot(u"PRAGMA cache_size"_qs).at(0, 0).toText(); };
    bd().execute(u"PRAGMA cache_size = -3000"_qs);
    for (const bool confirmar : {true, false}) {
        SCOPED_TRACE(confirmar);
        donors::clsImportador importador;
        ASSERT_TRUE(importador.booIniciarImportacion());
        EXPECT_EQ(bd().transactionDepth(), 1);
        EXPECT_EQ(cache(), QString::number(-donors::clsImportador::kCacheImportacionKiB));
        EXPECT_EQ(importador.booTerminarImportacion(confirmar), confirmar);
        EXPECT_EQ(cache(), u"-3000"_qs);
        EXPECT_EQ(bd().transactionDepth(), 0);
    }
}

}  // namespace
