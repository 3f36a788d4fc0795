/*
 * Builds declarant and presenter instances through the object manager, stores them through their
 * record classes and reads back what the databases hold. rellenar makes an instance with nuevo and
 * sets its values one by one with poner; declarante and presentador give it complete sets, which
 * the two grabar methods store. Query results become lines of text in filasSnapshot, over the
 * program's own connection for filas and over one opened for the call for bloqueos. All of it
 * relies on the shell globals loaded by g, which SetUp checks first.
 */
#include "declarants/Entorno.h"

#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "platform/jet/Jet.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace declarants_test {

void Entorno::SetUp() {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on managers
    // that did not load. The boxes shown while loading explain the failure.
    ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
    // Reading the boxes also empties them, so the first cajas() of a test holds only what that
    // test caused.
    cajas();
}

objects::InstanciaObjetoPtr Entorno::nuevo(const QString& objeto) {
    auto i = std::make_shared<objects::InstanciaObjeto>();
    // A failed creation is recorded but does not stop the test; the caller still gets a non-null
    // instance.
    EXPECT_TRUE(shell::gobjGestorObjetos->booCrearObjeto(objeto, *i));
    return i;
}

void Entorno::poner(const QString& objeto, const QString& propiedad, const plat::Value& valor,
                    objects::InstanciaObjeto& i) {
    shell::gobjGestorObjetos->AsignarValor(objeto, propiedad, valor, i);
}

QString Entorno::texto(const QString& objeto, const QString& propiedad, const objects::InstanciaObjeto& i) {
    QString v;
    shell::gobjGestorObjetos->RecuperarValor(objeto, propiedad, v, i);
    return v;
}

objects::InstanciaObjetoPtr Entorno::rellenar(const QString& objeto,
                                             std::initializer_list<std::pair<const char*, plat::Value>> valores) {
    auto i = nuevo(objeto);
    for (const auto& [propiedad, valor] : valores) poner(objeto, QString::fromLatin1(propiedad), valor, *i);
    return i;
}

objects::InstanciaObjetoPtr Entorno::declarante(const QString& nif, const QString& nombre) {
    // Only the number and the name vary. Other tests expect these fixed values literally, such as
    // "CL MAYOR", 53001 and the representative's name in the attached documents, so a change here
    // has to be made there too.
    return rellenar(u"DECLARANTE"_qs,
                    {{"NIF", nif},
                     {"NOMBRE", nombre},
                     {"SIGLAS", u"CL"_qs},
                     {"VIA", u"MAYOR"_qs},
                     {"NUMERO", int32_t(7)},
                     {"PROVINCIA", u"ORVELDA"_qs},
                     {"PROVINCIA_COD", int32_t(53)},
                     {"MUNICIPIO", u"ORVELDA"_qs},
                     {"CP", u"53001"_qs},
                     {"TIPO_CONTACTO", u"O"_qs},
                     {"NOM_CONTACTO", u"GARCIA LOPEZ ANA"_qs},
                     {"TEL_CONTACTO", u"944000000"_qs},
                     {"TIPO", u"N"_qs},
                     {"NOMBRE_REP", u"MARTIN SOLA EVA"_qs},
                     {"CARGO_REP", u"PRESIDENTA"_qs}});
}

objects::InstanciaObjetoPtr Entorno::presentador(const QString& nif, const QString& nombre) {
    return rellenar(u"PRESENTADOR"_qs,
                    {{"NIF", nif},
                     {"NOMBRE", nombre},
                     {"SIGLAS", u"AV"_qs},
                     {"VIA", u"GRAN VIA"_qs},
                     {"NUMERO", int32_t(1)},
                     {"PROVINCIA", u"ORVELDA"_qs},
                     {"PROVINCIA_COD", int32_t(53)},
                     {"MUNICIPIO", u"ORVELDA"_qs},
                     {"CP", u"53002"_qs},
                     {"TIPO_CONTACTO", u"O"_qs},
                     {"NOM_CONTACTO", u"PEREZ RUIZ LUIS"_qs},
                     {"TEL_CONTACTO", u"944111111"_qs},
                     {"NOMBRE_REP", u"ARRIETA SOLA KOLDO"_qs},
                     {"CARGO_REP", u"GERENTE"_qs}});
}

void Entorno::grabarDeclarante(const QString& nif, const QString& nombre) {
    objects::DatosObjetos d;
    d.add(declarante(nif, nombre), u"DECLARANTE"_qs);
    ASSERT_TRUE(declarants::clsDeclarante().booMEM_BAS(d, true, u"C"_qs));
}

void Entorno::grabarPresentador(const QString& nif, const QString& nombre) {
    objects::DatosObjetos p;
    p.add(presentador(nif, nombre), u"PRESENTADOR"_qs);
    ASSERT_TRUE(declarants::clsPresentador().booMEM_BAS(p, true, u"C"_qs));
}

namespace {

// One string per row: a lock gives "DECLARANTE|G76543214", a single column gives the bare value,
// and a query without rows gives an empty list.
QStringList filasSnapshot(plat::jet::Snapshot s) {
    QStringList out;
    for (int r = 0; r < s.recordCount(); ++r) {
        QStringList columnas;
        for (int c = 0; c < s.fieldCount(); ++c) columnas << s.at(r, c).toText();
        out << columnas.join(u'|');
    }
    return out;
}

// A database read from outside the program.
QStringList filasDe(const QString& base, const QString& sql) {
    auto db = plat::jet::Database::open(base, false, true);
    // The rows are copied to text before db goes out of scope, so nothing returned depends on the
    // connection.
    return filasSnapshot(db->openSnapshot(sql));
}

}  // namespace

QStringList Entorno::filas(const QString& sql) {
    return filasSnapshot(shell::gobjBDEscritura->Dtb->openSnapshot(sql));
}

QStringList Entorno::bloqueos() {
    return filasDe(g.programa.ruta(u"Keldar_RED.MDB"_qs), u"SELECT OBJETO, VALOR FROM BLOQUEOS ORDER BY VALOR"_qs);
}

QString Entorno::msg(const char* grupo, int numero) {
    return shell::Tessal_MAIN::strObtenerMensaje(QString::fromLatin1(grupo), numero, u"C"_qs);
}

}  // namespace declarants_test
