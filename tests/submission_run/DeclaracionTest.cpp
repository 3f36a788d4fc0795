// The declaration run over stored declarations, with a stand-in print program.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "submission_run/ClsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/jet/Jet.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/Presentaciones.h"
#include "support/ProgramaImpresion.h"

namespace submission_run_test {
namespace {

const QString kNifCoro = QStringLiteral("G23456783");
const QString kNifClub = nifAsociacion("1357913");
const QString kNifVacia = nifAsociacion("4567890");

class Declaracion : public Presentaciones {
  public:
    QStringList tiposDatos() {
        QStringList t;
        for (const QString& l : traza("OZKDAT.TXT")) t << campos(l).value(u"@"_qs);
        return t;
    }
    // Key lines of the parameter file, without the section line.
    QStringList parametros() { return traza("OZKPAR.TXT").mid(1); }
    QString parametro(const QString& clave) {
        for (const QString& l : parametros())
            if (l.startsWith(clave + u'=')) return l.mid(clave.size() + 1);
        return u"(ninguno)"_qs;
    }
    void tresDeclaraciones() {
        declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs)});
        declaracion(kNifCoro, u"CORO SAN ROQUE"_qs,
                    {donante(nifPersona(2), u"LOPEZ RUIZ JON"_qs, 2550),
                     donante(nifPersona(3), u"ARANA SOLA MIREN"_qs, 100)});
        declaracion(kNifClub, u"CLUB DE MONTAÑA"_qs, {donante(nifPersona(4), u"ETXEBERRIA GOÑI IKER"_qs, 5000)});
    }
};

// ---- The run's outcome by the shape of the selection ----

struct Caso {
    const char* nombre;
    // What is stored; the rows selected; the action.
    std::function<void(Declaracion&)> preparar;
    QStringList nifs;
    const char* accion;
    Opciones opciones;
    // What the run must give.
    bool resultado;
    QStringList registros;
    QStringList arbol;
    bool impreso;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class CasosDeclaracion : public Declaracion, public ::testing::WithParamInterface<Caso> {};

TEST_P(CasosDeclaracion, GivesTheFileTheTreeAndTheStampsOfItsCase) {
    const Caso& c = GetParam();
    c.preparar(*this);
    const Ejecucion e = presentar(c.nifs, QString::fromLatin1(c.accion), c.opciones);
    EXPECT_EQ(e.resultado, c.resultado);
    EXPECT_EQ(e.refresco, c.impreso);
    EXPECT_EQ(tiposDatos(), c.registros);
    EXPECT_EQ(e.arbol, c.arbol);
    EXPECT_EQ(llamadas().size(), c.impreso ? 1 : 0);
    for (const QString& nif : c.nifs) {
        const QString s = sello(nif);
        if (c.impreso)
            EXPECT_TRUE(s.endsWith(u'|' + QString::fromLatin1(c.accion)) && s.size() == 21) << s.toStdString();
        else
            EXPECT_EQ(s, u"||"_qs) << nif.toStdString();
    }
    // Every run that made its files leaves the three trace copies.
    for (const char* f : {"OZKDAT.TXT", "OZKERR.TXT", "OZKPAR.TXT"})
        EXPECT_TRUE(QFile::exists(g.programa.ruta(QString::fromLatin1(f)))) << f;
    EXPECT_EQ(parametros().isEmpty(), !c.impreso);
    sinCajas();
}

const QString kPan25 = QStringLiteral("El declarante no tiene ningún donante.");

INSTANTIATE_TEST_SUITE_P(
    Declaraciones, CasosDeclaracion,
    ::testing::Values(
        Caso{"Collective",
             [](Declaracion& d) { d.tresDeclaraciones(); },
             {kNifAsociacion, kNifCoro, kNifClub},
             "P",
             {},
             true,
             {u"0"_qs, u"6"_qs, u"1"_qs, u"8"_qs, u"2"_qs, u"1"_qs, u"8"_qs, u"2"_qs, u"2"_qs, u"1"_qs, u"8"_qs,
              u"2"_qs},
             {},
             true},
        Caso{"IndividualInternet",
             [](Declaracion& d) { d.tresDeclaraciones(); },
             {kNifCoro},
             "I",
             {},
             true,
             {u"1"_qs, u"8"_qs, u"2"_qs, u"2"_qs},
             {},
             true},
        Caso{"DeclarantWithoutDonors",
             [](Declaracion& d) {
                 d.tresDeclaraciones();
                 d.declaracion(kNifVacia, u"ASOCIACION VACIA"_qs, {});
             },
             {kNifAsociacion, kNifVacia},
             "P",
             {},
             false,
             {u"0"_qs, u"6"_qs, u"1"_qs, u"8"_qs, u"2"_qs},
             {u"Declarante: ASOCIACION VACIA|"_qs + kPan25,
              u"Presentador: ASESORES FISCALES SL|Una presentación colectiva debe incluir al menos dos donantes."_qs},
             false},
        Caso{"FindingInTheSecondOfThree",
             [](Declaracion& d) {
                 d.tresDeclaraciones();
                 Donante malo = donante(u"12345678A"_qs, u"MAL NIF DEL TODO"_qs);
                 d.grabarDonante(kNifCoro, malo);
                 Donante sinClave = donante(nifPersona(9), u"SIN CLAVE NINGUNA"_qs);
                 sinClave.clave = u"Q"_qs;
                 d.grabarDonante(kNifClub, sinClave);
             },
             {kNifAsociacion, kNifCoro, kNifClub},
             "P",
             {},
             false,
             {u"0"_qs, u"6"_qs, u"1"_qs, u"8"_qs, u"2"_qs},
             {u"Declarante: CORO SAN ROQUE"_qs, u"Donantes"_qs, u"Donante: MAL NIF DEL TODO|El NIF no es correcto."_qs,
              u"Declarante: CLUB DE MONTAÑA"_qs, u"Donantes"_qs,
              u"Donante: SIN CLAVE NINGUNA|El valor consignado no es válido."_qs},
             false},
        Caso{"CancelledOptions",
             [](Declaracion& d) { d.tresDeclaraciones(); },
             {kNifAsociacion, kNifCoro},
             "P",
             [] {
                 Opciones o;
                 o.aceptar = false;
                 return o;
             }(),
             false,
             {},
             {},
             false}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// ---- What the records carry ----

TEST_F(Declaracion, TheFileSplitsBackToTheStoredValuesAndTheRunsOwn) {
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs, 12345)});
    // Revoked donations count as donors but not in the cash total.
    std::vector<Donante> donantes;
    for (const char* marca : {"X", "x", " x "}) {
        Donante d = donante(nifPersona(int(donantes.size()) + 10), u"REVOCA SU DONATIVO %1"_qs.arg(donantes.size()));
        d.revocacion = QString::fromLatin1(marca);
        d.ejercicioRev = 2003;
        donantes.push_back(d);
    }
    // A minor under its representative's NIF: the minor's name goes to the record.
    Donante menor = donante(nifPersona(20), u"URIARTE LASA PEDRO"_qs, 700);
    menor.codRep = u"1"_qs;
    menor.nombreRep = u"URIARTE ARANA LUR"_qs;
    donantes.push_back(menor);
    donantes.push_back(donante(nifPersona(21), u"ZUBIRI MENDI ANE"_qs, 1));
    declaracion(kNifCoro, u"CORO SAN ROQUE"_qs, donantes);
    datos(u"UPDATE DECLARANTE SET TIPO = 'c', TIPO_CONTACTO = 'p' WHERE NIF = '"_qs + kNifCoro + u"'"_qs);
    datos(u"UPDATE PRESENTADOR SET NOM_CONTACTO = 'PEREZ RUIZ LUIS', TEL_CONTACTO = '944123456'"_qs);

    const Ejecucion e = presentar({kNifAsociacion, kNifCoro}, u"P"_qs);
    ASSERT_TRUE(e.resultado) << cajas().join(u'\n').toStdString() << e.arbol.join(u'\n').toStdString();
    const QStringList l = traza("OZKDAT.TXT");
    ASSERT_EQ(l.size(), 2 + 3 + 2 + donantes.size());

    // Presenter: its placeholders were rewritten with the run's totals.
    const auto r0 = campos(l[0]), r6 = campos(l[1]);
    EXPECT_EQ(r0[u"NIF"_qs], kNifSociedad);
    EXPECT_EQ(r0[u"NOMBRE"_qs], u"ASESORES FISCALES SL"_qs);
    EXPECT_EQ(r6[u"REF_6"_qs], kNifSociedad);
    EXPECT_EQ(r6[u"TOT_DECLARANTES"_qs].toInt(), 2);
    EXPECT_EQ(r6[u"TOT_DONANTES"_qs].toInt(), 1 + int(donantes.size()));
    EXPECT_EQ(r6[u"FIRMA_DIA_6"_qs].toInt(), 5);
    EXPECT_EQ(r6[u"FIRMA_MES_6"_qs], shell::gcolListas->item(u"MESES"_qs)->item(3).DES_CAS);
    EXPECT_EQ(r6[u"FIRMA_ANO_6"_qs], u"2005"_qs);

    // First declaration: its declarant and its donor.
    const auto a1 = campos(l[2]), a8 = campos(l[3]), a2 = campos(l[4]);
    EXPECT_EQ(a1[u"NIF"_qs], kNifAsociacion);
    EXPECT_EQ(a1[u"COMPLEMENTARIA"_qs], QString());
    EXPECT_EQ(a8[u"REF_8"_qs], kNifAsociacion);
    EXPECT_EQ(a8[u"TOT_DON"_qs].toInt(), 1);
    EXPECT_EQ(a8[u"IMP_DON_DIN"_qs].toLongLong(), 12345);
    EXPECT_EQ(a2[u"NIF_DON"_qs], nifPersona(1));
    EXPECT_EQ(a2[u"NOMBRE"_qs], u"GARCIA PEREZ ANA"_qs);
    EXPECT_EQ(a2[u"DON_DIN"_qs].toLongLong(), 12345);

    // Second declaration: complementary, the presenter's contact, revocations out of the total.
    const auto b1 = campos(l[5]), b8 = campos(l[6]);
    EXPECT_EQ(b1[u"COMPLEMENTARIA"_qs], u"C"_qs);
    EXPECT_EQ(b1[u"SUSTITUTIVA"_qs], QString());
    EXPECT_EQ(b1[u"NOM_CONTACTO"_qs], u"PEREZ RUIZ LUIS"_qs);
    EXPECT_EQ(b1[u"TEL_CONTACTO"_qs], u"944123456"_qs);
    EXPECT_EQ(b8[u"TOT_DON"_qs].toInt(), int(donantes.size()));
    EXPECT_EQ(b8[u"IMP_DON_DIN"_qs].toLongLong(), 700 + 1);
    QStringList nombres, revocadas;
    for (int i = 7; i < l.size(); ++i) {
        const auto d = campos(l[i]);
        EXPECT_EQ(d[u"@"_qs], u"2"_qs);
        EXPECT_EQ(d[u"NIF_DEC"_qs], kNifCoro);
        nombres << d[u"NOMBRE"_qs] + u'/' + d[u"NIF_DON"_qs] + u'/' + d[u"NIF_REP"_qs];
        revocadas << d[u"REVOCACION"_qs];
    }
    // In donor-key order (name, representation number, code).
    EXPECT_EQ(nombres, (QStringList{u"REVOCA SU DONATIVO 0/"_qs + nifPersona(10) + u'/',
                                    u"REVOCA SU DONATIVO 1/"_qs + nifPersona(11) + u'/',
                                    u"REVOCA SU DONATIVO 2/"_qs + nifPersona(12) + u'/',
                                    u"URIARTE ARANA LUR//"_qs + nifPersona(20),
                                    u"ZUBIRI MENDI ANE/"_qs + nifPersona(21) + u'/'}));
    EXPECT_EQ(revocadas, (QStringList{u"X"_qs, u"x"_qs, u"x"_qs, QString(), QString()}));
    // The stored rows stay as they were: the contact and the names changed in memory only.
    EXPECT_EQ(filas(u"SELECT NOM_CONTACTO FROM DECLARANTE WHERE NIF = '"_qs + kNifCoro + u"'"_qs),
              QStringList{u"GARCIA LOPEZ ANA"_qs});
}

TEST_F(Declaracion, TheListsShowTheTotalThatTheDeclarationFilesWithoutItsRevokedDonations) {
    std::vector<Donante> coro{donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs, 150000),
                              donante(nifPersona(2), u"LOPEZ RUIZ JON"_qs, 20075),
                              donante(nifPersona(3), u"ARANA SOLA MIREN"_qs, 7525)};
    coro[2].revocacion = u" x"_qs;
    coro[2].ejercicioRev = 2003;
    declaracion(kNifCoro, u"CORO SAN ROQUE"_qs, coro);
    Donante revocado = donante(nifPersona(4), u"ETXEBERRIA GOÑI IKER"_qs, 5000);
    revocado.revocacion = u"X"_qs;
    revocado.ejercicioRev = 2002;
    declaracion(kNifClub, u"CLUB DE MONTAÑA"_qs, {revocado});

    ASSERT_TRUE(presentar({kNifCoro, kNifClub}, u"P"_qs).resultado) << cajas().join(u'\n').toStdString();
    QMap<QString, qint64> archivado;
    QString declarante;
    for (const QString& l : traza("OZKDAT.TXT")) {
        const auto r = campos(l);
        if (r[u"@"_qs] == u"1") declarante = r[u"NIF"_qs];
        if (r[u"@"_qs] == u"8") archivado[declarante] = r[u"IMP_DON_DIN"_qs].toLongLong();
    }
    EXPECT_EQ(archivado, (QMap<QString, qint64>{{kNifCoro, 170075}, {kNifClub, 0}}));

    // The submission list in both languages, and the summary of a backup.
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        auto lista = nuevoGestor(idioma);
        ASSERT_TRUE(lista->booCargarDeclaraciones());
        QMap<QString, QString> importes;
        for (const auto& fila : lista->colDeclaraciones) importes[fila->item(u"NIF"_qs)] = fila->item(u"IMPORTE"_qs);
        EXPECT_EQ(importes, (QMap<QString, QString>{{kNifCoro, u"1.700,75"_qs}, {kNifClub, QString()}}))
            << idioma.toStdString();
        lista->Cerrar();
    }
    EXPECT_EQ(filas(u"SELECT NIF, NUM_DONANTES, IMPORTE FROM RESUMEN_DECLARANTES"_qs),
              (QStringList{kNifClub + u"|1|0,00"_qs, kNifCoro + u"|3|1.700,75"_qs}));
}

TEST_F(Declaracion, ABuilderThatCannotWriteAValueFailsTheRun) {
    // Too large for the donor record's amount, a name the file's characters
    // cannot hold, a donor value whose field is taken by the declarant's:
    // none of them is a rule of the declaration.
    Donante rico = donante(nifPersona(1), u"RICO RICO RICO"_qs);
    rico.centimos = 100000000000000LL;
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {rico});
    declaracion(kNifCoro, u"CORO SAN ROQUE"_qs, {donante(nifPersona(2), u"ŁUKASZ NOWAK KOWALSKI"_qs)});
    declaracion(kNifClub, u"CLUB DE MONTAÑA"_qs, {donante(nifPersona(3), u"ETXEBERRIA GOÑI IKER"_qs)});
    const struct {
        QString nif;
        std::function<void()> antes;
        const char* caja;
    } casos[] = {
        {kNifAsociacion, [] {}, "Formatear Valor Fichero"},
        {kNifCoro, [] {}, "Guardar Registros"},
        {kNifClub,
         [this] {
             auto db = plat::jet::Database::open(g.programa.ruta(u"TessalR04.mdb"_qs), false, false);
             db->execute(u"UPDATE OBJETOS SET CONTADOR = 103 WHERE OBJETO = 'DONANTE' AND CAMPO = 'CLAVE'"_qs);
             db.reset();
             auto diccionario = std::make_shared<objects::clsgestorObjetos>();
             ASSERT_TRUE(diccionario->booCargarGestorObjetos(*shell::gobjBDLectura));
             shell::gobjGestorObjetos = diccionario;
         },
         "Obtener MAC FIC"},
    };
    for (const auto& c : casos) {
        c.antes();
        const Ejecucion e = presentar({c.nif}, u"P"_qs);
        EXPECT_FALSE(e.resultado) << c.caja;
        EXPECT_FALSE(e.refresco);
        const QStringList t = titulos();
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.caja))) << "the failure is told: " << t.join(u',').toStdString();
        EXPECT_TRUE(llamadas().isEmpty()) << "no print program for a file that is not right";
        EXPECT_EQ(sello(c.nif), u"||"_qs);
    }
}

// ---- Before and around the run ----

TEST_F(Declaracion, WithoutAPresenterTheRunOpensThePresenterWindowAndTouchesNoCopy) {
    datos(u"DELETE FROM PRESENTADOR"_qs);
    tresDeclaraciones();
    plat::writeText(g.programa.ruta(u"OZKDAT.TXT"_qs), u"ANTERIOR"_qs);
    const Ejecucion e = presentar({kNifAsociacion, kNifCoro}, u"P"_qs);
    EXPECT_FALSE(e.resultado);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 23)});
    EXPECT_EQ(e.modales, QStringList{u"F_PRESENTADOR"_qs});
    EXPECT_TRUE(gestor->booCerrado()) << "the manager's work is over";
    EXPECT_EQ(traza("OZKDAT.TXT"), QStringList{u"ANTERIOR"_qs});
    EXPECT_FALSE(QFile::exists(g.programa.ruta(u"OZKPAR.TXT"_qs)));
}

TEST_F(Declaracion, ACancelledDialogLeavesThreeEmptyCopies) {
    tresDeclaraciones();
    for (const char* f : {"OZKDAT.TXT", "OZKERR.TXT", "OZKPAR.TXT"})
        plat::writeText(g.programa.ruta(QString::fromLatin1(f)), u"ANTERIOR"_qs);
    Opciones o;
    o.aceptar = false;
    const Ejecucion e = presentar({kNifAsociacion}, u"I"_qs, o);
    EXPECT_FALSE(e.resultado);
    for (const char* f : {"OZKDAT.TXT", "OZKERR.TXT", "OZKPAR.TXT"}) EXPECT_EQ(bytesTraza(f), QByteArray()) << f;
    sinCajas();
}

TEST_F(Declaracion, TheParameterFileOfEachAction) {
    tresDeclaraciones();
    Opciones o;
    o.copiasInteresado = u"2"_qs;
    o.copiasAdministracion = u"3"_qs;
    ASSERT_TRUE(presentar({kNifAsociacion, kNifCoro}, u"P"_qs, o).resultado);
    QStringList claves;
    for (const QString& l : parametros()) claves << l.section(u'=', 0, 0);
    EXPECT_EQ(traza("OZKPAR.TXT").value(0), u"[Parametros]"_qs);
    EXPECT_EQ(claves, (QStringList{u"FICHERODATOS"_qs, u"FICHEROERRORES"_qs, u"COPIASINTERESADO"_qs,
                                   u"COPIASADMINISTRACION"_qs, u"IMPRESORA"_qs, u"OZK"_qs, u"IDIOMA"_qs}));
    EXPECT_EQ(parametro(u"COPIASINTERESADO"_qs), u"2"_qs);
    EXPECT_EQ(parametro(u"COPIASADMINISTRACION"_qs), u"3"_qs);
    EXPECT_EQ(parametro(u"IMPRESORA"_qs), u"PDF"_qs);
    EXPECT_EQ(parametro(u"OZK"_qs), u"S"_qs);
    EXPECT_EQ(parametro(u"IDIOMA"_qs), u"C"_qs);
    // The print program was handed this very file, and the data and error files it names.
    EXPECT_EQ(llamadas().size(), 1);
    EXPECT_TRUE(llamadas().value(0).contains(u"OZK"_qs));

    ASSERT_TRUE(presentar({kNifClub}, u"I"_qs, o).resultado);
    claves.clear();
    for (const QString& l : parametros()) claves << l.section(u'=', 0, 0);
    EXPECT_EQ(claves, (QStringList{u"FICHERODATOS"_qs, u"FICHEROERRORES"_qs, u"FICHEROINTERNET"_qs,
                                   u"COPIASINTERESADO"_qs, u"COPIASADMINISTRACION"_qs, u"IMPRESORA"_qs, u"OZK"_qs,
                                   u"IDIOMA"_qs}));
    // Proposed beside the user's other outputs, not in the hidden program folder.
    EXPECT_EQ(plat::paths::normalize(parametro(u"FICHEROINTERNET"_qs)),
              plat::paths::join(plat::paths::userFolder(), u"Internet/2004A00i"_qs + kNifClub.left(8) + u".182"_qs));
    EXPECT_EQ(parametro(u"COPIASINTERESADO"_qs), u"0"_qs);
    EXPECT_EQ(parametro(u"COPIASADMINISTRACION"_qs), u"0"_qs);
    // For the internet the signature is not asked for.
    EXPECT_EQ(campos(traza("OZKDAT.TXT").value(1)).value(u"FIRMA_ANO_8"_qs).toInt(), 0);
}

TEST_F(Declaracion, TheSelectionCheck) {
    submission_run::ClsPresentacion objeto;
    auto seleccion = [](int n) {
        submission::SeleccionDeclaraciones s;
        for (int i = 0; i < n; ++i) s.add(std::make_shared<submission::FilaDeclaracion>());
        return s;
    };
    const struct {
        int filas;
        const char* accion;
        QStringList mensajes;
    } casos[] = {
        {0, "P", {msg("VAL", 7)}}, {0, "I", {msg("VAL", 7)}}, {1, "I", {}},
        {25, "I", {}},             {26, "I", {msg("VAL", 8)}}, {26, "P", {}},
    };
    for (const auto& c : casos) {
        plat::Collection<QString> mensajes;
        const bool valida = objeto.booValidarSeleccion(seleccion(c.filas), QString::fromLatin1(c.accion), mensajes);
        EXPECT_EQ(valida, c.mensajes.isEmpty()) << c.filas << c.accion;
        QStringList textos;
        for (const QString& m : mensajes) textos << m;
        EXPECT_EQ(textos, c.mensajes) << c.filas << c.accion;
    }
}

}  // namespace
}  // namespace submission_run_test
