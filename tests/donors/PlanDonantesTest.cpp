// The submission run loads, checks and files its donors by position: each
// donor of a table of stored entries, sound and faulty, must give through
// the run's plans the instance, the rule findings, the record line and the
// boxes that the by-name path gives.
#include <gtest/gtest.h>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "declvalidation/PlanDonante.h"
#include "declvalidation/clsGesVal182.h"
#include "dialogs/clsArbolErrores.h"
#include "donors/Donantes.h"
#include "donors/LecturaDonantes.h"
#include "donors/PlanRegistroDonante.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/VarGlobal.h"

using namespace donors_test;

namespace {

// Entries are written straight into the tables with SQL, so that faulty ones are stored just as
// the table below states them. Each is then taken through both paths, and what a path gave is kept
// in a Paso to be compared field by field.
class PlanDonantes : public Donantes {
  protected:
    // A null pointer is stored as NULL. The whole numbers have no such state: 0 is stored as 0.
    struct Entrada {
        int codigo;
        QString nif;
        int codRep;
        const char* nombreRep;  // null: none
        const char* provincia;
        int codPro;
        const char* naturaleza;
        const char* clave;
        const char* importe;
        const char* especie;
        const char* revocacion;
        int ejercicioRev;
        const char* deduccion;
        QString persona;  // the person row's name
    };
    void almacenar(const Entrada& e) {
        // Quotes a text as it is, without escaping, so the entries must hold no apostrophes.
        auto texto = [](const char* t) { return t ? u"'"_qs + QString::fromUtf8(t) + u"'"_qs : u"NULL"_qs; };
        // Entries 2, 3 and 12 share one number. The first of them creates the person row and the
        // others leave it as it is.
        datos(u"INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')"_qs.arg(e.nif, e.persona));
        // Each arg call fills the lowest markers still open, so the calls have to follow the order
        // of the columns. The amount and POR_DED go in without quotes, as numbers.
        datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, NOMBRE_REP, PRO_DES, COD_PRO, NATURALEZA, "
              u"CLAVE, DON_DIN, DON_ESP, REVOCACION, EJERCICIO_REV, POR_DED) VALUES "
              u"(%1, '%2', '%3', %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14)"_qs.arg(e.codigo)
                  .arg(kNifAsociacion, e.nif)
                  .arg(e.codRep)
                  .arg(texto(e.nombreRep), texto(e.provincia))
                  .arg(e.codPro)
                  .arg(texto(e.naturaleza), texto(e.clave), e.importe ? QString::fromLatin1(e.importe) : u"NULL"_qs,
                       texto(e.especie), texto(e.revocacion))
                  .arg(e.ejercicioRev)
                  .arg(e.deduccion ? QString::fromLatin1(e.deduccion) : u"NULL"_qs));
    }
    // The type code is part of the text, so a 53 held as a number and one held as a string differ.
    // A different order of the properties also counts as a difference.
    static QStringList contenido(const objects::InstanciaObjeto& i) {
        QStringList out;
        for (int p = 1; p <= i.count(); ++p)
            out << i.keyAt(p) + u'=' + i.item(p).debugText() + u" ("_qs + QString::number(i.item(p).typeCode()) + u')';
        return out;
    }
    // What one path gives for a donor row.
    struct Paso {
        QStringList donante, declarante, hallazgos, cajas;
        bool cargado = false, valido = false, construido = false;
        QStringList lineas;
    };
};

}  // namespace

TEST_F(PlanDonantes, EachDonorLoadsChecksAndFilesByPositionAsByName) {
    const QString rep = nifPersona(30000005);
    // Codes are unique and COD_REP separates entries under the same number: 0 is the donor in
    // person, 1 and 2 are those represented. Entry 10 has NULL in each text and amount, and entry
    // 11 is the declarant giving to itself.
    const Entrada entradas[] = {
        {1, nifPersona(40000001), 0, nullptr, "ORVELDA", 53, "F", "A", "100", nullptr, nullptr, 0, nullptr,
         u"ZUBIRI ARANA LUIS"_qs},
        {2, rep, 0, nullptr, "ORVELDA", 53, "F", "A", "1234.56", nullptr, nullptr, 0, "25", u"ARANA GOMEZ MARTA"_qs},
        {3, rep, 1, "ARANA GOMEZ HIJO", "ORVELDA", 53, "F", "A", "50", nullptr, nullptr, 0, nullptr,
         u"ARANA GOMEZ MARTA"_qs},
        // Without NIF, under its internal number: the province must be foreign.
        {4, u"~~0000004"_qs, 0, nullptr, "ORVELDA", 53, "F", "A", "20", nullptr, nullptr, 0, nullptr,
         u"ANONIMO DE BETIZARRA UNO"_qs},
        {5, u"12345678A"_qs, 0, nullptr, "ORVELDA", 53, "F", "A", "10", nullptr, nullptr, 0, nullptr,
         u"NIF MAL ESCRITO"_qs},
        {6, nifPersona(40000006), 0, nullptr, "ORVELDA", 53, "F", "A", "0", "Y", nullptr, 0, nullptr,
         u"SIN IMPORTE NINGUNO"_qs},
        {7, nifPersona(40000007), 0, nullptr, "ORVELDA", 53, "F", "A", "75.5", nullptr, "X", 2004, nullptr,
         u"REVOCA FUERA PLAZO"_qs},
        {8, nifPersona(40000008), 0, nullptr, "ZURALDE", 12, "J", "Z", "30", nullptr, "Q", 0, nullptr,
         u"PROVINCIA QUE FALTA"_qs},
        {9, nifPersona(40000009), 0, nullptr, "MALAGA", 53, "F", "A", "30", nullptr, nullptr, 2001, nullptr,
         u"DOS PALABRAS"_qs},
        {10, nifPersona(40000010), 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
         QString()},
        {11, kNifAsociacion, 0, nullptr, "ORVELDA", 53, "E", "A", "99999999999.99", "X", nullptr, 0, "9999",
         u"LA PROPIA DECLARANTE"_qs},
        {12, rep, 2, "HIJA", "VILLAURDA", 53, "F", "B", "5", nullptr, nullptr, 0, nullptr, u"ARANA GOMEZ MARTA"_qs},
    };
    for (const Entrada& e : entradas) almacenar(e);
    // Discards the boxes recorded up to here, so that each path is charged with its own only.
    cajas();

    donors::LecturaDonantes lectura;
    storage::FilasDatos filas;
    ASSERT_TRUE(lectura.booLeer(kNifAsociacion, filas));
    // An entry lost in the joined read would otherwise go uncompared without notice.
    ASSERT_EQ(filas.count(), int(std::size(entradas)));
    declvalidation::clsGesVal182& reglas = *shell::gobjGestorValidaciones;
    const declvalidation::PlanDonante planReglas(reglas);
    ASSERT_TRUE(planReglas.booListo());
    objects::ValoresMAC comunes;
    // The values that the declarant's donors share are worked out once and serve both paths: the
    // plan receives them through Comunes, the by-name build as an argument.
    ASSERT_TRUE(clase.booValoresComunes(*declarante_, *nuevo(u"OTROS"_qs), comunes));
    donors::PlanRegistroDonante planRegistro;
    ASSERT_TRUE(planRegistro.booPreparar());
    planRegistro.Comunes(comunes);
    {
        // The first donor after the declarant's texts is built both ways and
        // compared; the table's donors are then built by position only.
        plat::Collection<QString> registros;
        EXPECT_TRUE(planRegistro.booObtenerRegistros(*donante(nifPersona(40000099), u"PRIMERO DE TODOS"_qs), registros));
        // Without this the loop could compare the by-name build with itself and still pass.
        ASSERT_TRUE(planRegistro.booPorPosicion());
    }
    sinCajas();

    // Lives outside the loop, so the instance loaded by position carries over from donor to donor.
    // Anything left from the previous one would differ from the by-name instance, which is new
    // each time.
    objects::InstanciaObjetoPtr reusada;
    int conHallazgos = 0, conCajas = 0;
    for (const storage::FilaDatosPtr& fila : filas) {
        SCOPED_TRACE(fila->item(3).toStdString());
        // Takes the row through load, check and build along one path. Items 1, 2 and 3 of the row
        // are the NIF, COD_REP and COD_DON that the by-name load needs.
        auto recorrer = [&](bool porPosicion) {
            Paso paso;
            // Each path gets its own copy of the declarant, because loading is handed it too; a
            // change made by one path must not reach the other, and both copies are compared.
            auto declarante = std::make_shared<objects::InstanciaObjeto>(*declarante_);
            objects::InstanciaObjetoPtr porNombre;
            paso.cargado = porPosicion ? lectura.booCargar(*fila, reusada, declarante)
                                       : clase.booBAS_MEM(porNombre, declarante, fila->item(1), fila->item(2),
                                                          fila->item(3).toInt());
            objects::InstanciaObjeto& d = porPosicion ? *reusada : *porNombre;
            // As the run shows the donor: the name that does not apply cleared.
            poner(DON, fila->item(2) == u"0" ? u"NOMBRE_REP"_qs : u"NOMBRE"_qs, QString(), d);
            auto lista = shell::gobjGestorErrores->objCrearListaErrores();
            paso.valido = porPosicion ? reglas.booValidarDonante(d, *declarante, u"C"_qs, *lista, planReglas)
                                      : reglas.booValidarDonante(d, *declarante, u"C"_qs, *lista);
            dialogs::ColeccionErrores hallazgos;
            shell::Tessal_MAIN::booObtenerColeccion(*lista, u"C"_qs, hallazgos);
            for (const dialogs::EntradaErrorArbolPtr& h : hallazgos) {
                QStringList partes;
                // Keys go in with the values, so a finding with the same texts under other keys
                // does not pass as equal.
                for (int i = 1; i <= h->count(); ++i) partes << h->keyAt(i) + u'=' + h->item(i);
                paso.hallazgos << partes.join(u'|');
            }
            plat::Collection<QString> registros;
            paso.construido = porPosicion ? planRegistro.booObtenerRegistros(d, registros)
                                          : clase.booObtenerRegistros(comunes, d, registros);
            for (const QString& r : registros) paso.lineas << r;
            // Taken after the check and the build, so changes they make to the instances are
            // compared as well as what was loaded.
            paso.donante = contenido(d);
            paso.declarante = contenido(*declarante);
            // Read last, so it covers the boxes of all three steps and leaves none for the path
            // that follows.
            paso.cajas = cajas();
            return paso;
        };
        const Paso nombre = recorrer(false);
        const Paso posicion = recorrer(true);
        EXPECT_EQ(posicion.cargado, nombre.cargado);
        EXPECT_EQ(posicion.donante, nombre.donante);
        EXPECT_EQ(posicion.declarante, nombre.declarante);
        EXPECT_EQ(posicion.valido, nombre.valido);
        EXPECT_EQ(posicion.hallazgos, nombre.hallazgos);
        EXPECT_EQ(posicion.construido, nombre.construido);
        EXPECT_EQ(posicion.lineas, nombre.lineas);
        EXPECT_EQ(posicion.cajas, nombre.cajas);
        // The by-name result is the reference; the comparison adds 1 for a donor with findings and
        // 0 for one without.
        conHallazgos += !nombre.hallazgos.isEmpty();
        conCajas += !nombre.cajas.isEmpty();
    }
    // The table holds what it is meant to: faulty entries and built records
    // that say something.
    EXPECT_GE(conHallazgos, 8);
    EXPECT_GE(conCajas, 1);
    // The plan must still be working by position after the last donor, so the loop did compare two
    // different ways.
    EXPECT_TRUE(planRegistro.booPorPosicion());
}

TEST_F(PlanDonantes, AReadByPositionFollowsTheInstancesKeysAndLeavesOtherTypesToTheReadByName) {
    declvalidation::LecturaPorPosicion lectura;
    // The later reads name a property by its place in this list: 0 is NOMBRE, 1 is COD_PRO and 2
    // is DON_DIN.
    ASSERT_TRUE(lectura.booPreparar(*shell::gobjGestorObjetos, DON, {u"NOMBRE"_qs, u"COD_PRO"_qs, u"DON_DIN"_qs}));
    auto d = donante(kNifPersona, u"GARCIA LOPEZ EVA"_qs);
    QString nombre;
    int32_t provincia = 0;
    plat::Amount importe;
    ASSERT_TRUE(lectura.booTexto(0, *d, nombre));
    ASSERT_TRUE(lectura.booEntero(1, *d, provincia));
    ASSERT_TRUE(lectura.booImporte(2, *d, importe));
    EXPECT_EQ(nombre, u"GARCIA LOPEZ EVA");
    EXPECT_EQ(provincia, 53);
    EXPECT_EQ(importe, plat::Amount::fromUnits(100));
    // A write by name moves the property: the same instance, new keys.
    poner(DON, u"NOMBRE"_qs, u"OTRO NOMBRE DISTINTO"_qs, *d);
    // The same prepared reader is used without preparing it again, so it has to notice that the
    // keys have changed.
    ASSERT_TRUE(lectura.booTexto(0, *d, nombre));
    EXPECT_EQ(nombre, u"OTRO NOMBRE DISTINTO");
    // A property that was not written must still be found once another one has moved.
    ASSERT_TRUE(lectura.booImporte(2, *d, importe));
    EXPECT_EQ(importe, plat::Amount::fromUnits(100));
    // A read of another type than the property's is the by-name read's,
    // which says so; a value of another type than its property's reads as
    // the by-name read gives it.
    EXPECT_FALSE(lectura.booEntero(0, *d, provincia));
    EXPECT_FALSE(lectura.booTexto(1, *d, nombre));
    // Puts a text where the number was, past the by-name write, while the key stays the same.
    d->item(d->indexOf(u"COD_PRO"_qs)) = u"53"_qs;
    // Clears the 53 read earlier, which could otherwise pass for the result of this read.
    provincia = -1;
    ASSERT_TRUE(lectura.booEntero(1, *d, provincia));
    int32_t porNombre = -1;
    shell::gobjGestorObjetos->RecuperarValor(DON, u"COD_PRO"_qs, porNombre, *d);
    EXPECT_EQ(provincia, porNombre);
    // An instance without keys is read by name.
    EXPECT_FALSE(lectura.booTexto(0, objects::InstanciaObjeto(), nombre));
    // The refused reads answer false and show no box.
    sinCajas();
}
