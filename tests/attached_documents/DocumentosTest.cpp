// The three document classes: their entry, numbering, storing section by
// section, loading and the preparation for printing.
#include <gtest/gtest.h>

#include <QFile>

#include "Entorno.h"
#include "attached_documents/Proveedores.h"
#include "attached_documents/clsRecurso.h"
#include "attached_documents/clsRequerimiento.h"
#include "screens/Proveedores.h"

using namespace attached_documents;
using namespace anexos_test;

namespace {

// What the entry handed to the main window, and what the library held while
// the window was open.
struct Registro {
    QString idioma, modelo;
    clsDocumentoAnexo* documento = nullptr;
    DatosPersonaDocumentoPtr titular, representante;
    bool mostrada = false;
    bool gestoresListos = false;
    int32_t secuencia = -1;
};

class VentanaFalsa : public IVentanaDocumento {
  public:
    explicit VentanaFalsa(Registro& r) : m_r(r) {}
    void setStrIdioma(const QString& p) override { m_r.idioma = p; }
    void setStrModelo(const QString& p) override { m_r.modelo = p; }
    void PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p) override { m_r.documento = p.get(); }
    void PasarTitular(const DatosPersonaDocumentoPtr& p) override { m_r.titular = p; }
    void PasarRepresentante(const DatosPersonaDocumentoPtr& p) override { m_r.representante = p; }
    void MostrarModal() override {
        m_r.mostrada = true;
        m_r.gestoresListos = gobjBDDocumentos && gobjGestorObjetos && gobjProcesadorImpresion;
        m_r.secuencia = m_r.documento ? m_r.documento->lngSecuencia : -1;
    }

  private:
    Registro& m_r;
};

class Entrada : public Carpetas {
  protected:
    void SetUp() override {
        Carpetas::SetUp();
        for (TipoDocumento t : {TipoDocumento::Requerimiento, TipoDocumento::Rectificacion, TipoDocumento::Recurso})
            m_previas.push_back(cambiarVentanaDocumento(t, [this] { return std::make_unique<VentanaFalsa>(r); }));
    }
    void TearDown() override {
        int i = 0;
        for (TipoDocumento t : {TipoDocumento::Requerimiento, TipoDocumento::Rectificacion, TipoDocumento::Recurso})
            cambiarVentanaDocumento(t, m_previas[i++]);
        Carpetas::TearDown();
    }
    // Stored rows put in before the entry, through a start-up of its own.
    void guardados(const QString& tabla, std::initializer_list<int> numeros) {
        ASSERT_TRUE(PRINCIPAL::booInicializar(false));
        for (int n : numeros)
            ASSERT_TRUE(gobjBDDocumentos->booEjecutarSQL(
                u"INSERT INTO %1 (SECUENCIA) VALUES (%2)"_qs.arg(tabla).arg(n), true, true));
        PRINCIPAL::Finalizar();
    }
    Registro r;
    std::vector<FabricaVentanaDocumento> m_previas;
};

TEST_F(Entrada, WithoutSettersTheWindowGetsNoPersonsAndTheFirstNumber) {
    clsRequerimiento documento;
    documento.MostrarRequerimiento(u"CAS"_qs, u"182"_qs, false);
    sinCajas();
    EXPECT_TRUE(r.mostrada);
    EXPECT_TRUE(r.gestoresListos);
    EXPECT_EQ(r.idioma, u"C"_qs);
    EXPECT_EQ(r.modelo, u"182"_qs);
    EXPECT_EQ(r.documento, &documento);
    EXPECT_EQ(r.secuencia, 1);
    EXPECT_FALSE(r.titular);
    EXPECT_FALSE(r.representante);
    EXPECT_FALSE(gobjBDDocumentos) << "the managers are released when the window returns";
}

TEST_F(Entrada, TheDeclarantListGivesACompletedTaxpayerAndARepresentativeName) {
    clsRecurso documento;
    // The order in which the declarant list calls the setters.
    documento.AsignarNIF(kNifAsociacion);
    documento.AsignarNombre(u"ASOCIACIÓN DE AMIGOS"_qs);
    documento.AsignarCPO(u"01001"_qs);
    documento.AsignarDomicilio(u"CL MAYOR"_qs);
    documento.AsignarMunicipio(u"ARBELDI"_qs);
    documento.AsignarEscalera(u"B"_qs);
    documento.AsignarPuerta(u"D"_qs);
    documento.AsignarNumero(QString());
    documento.AsignarPiso(u"2"_qs);
    documento.AsignarProvincia(u"ORVELDA"_qs);
    documento.AsignarNombre(u"PÉREZ GIL, ANA"_qs, true);
    documento.MostrarRecurso(u"E"_qs, u"182"_qs, false);
    sinCajas();
    ASSERT_TRUE(r.titular && r.representante);
    EXPECT_EQ(r.titular->count(), 12);
    EXPECT_EQ(r.titular->item(u"CPO"_qs), u"01001"_qs);
    EXPECT_EQ(r.titular->item(u"PISO"_qs), u"2"_qs);
    EXPECT_TRUE(r.titular->item(u"TEL"_qs).isEmpty() && r.titular->item(u"EMAIL"_qs).isEmpty());
    EXPECT_EQ(r.representante->count(), 12);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(r.representante->item(i).isEmpty(), r.representante->keyAt(i) != u"NOM"_qs);
    EXPECT_EQ(r.idioma, u"E"_qs);
}

// The declarant list reaches a document through the main window's provider,
// handing the identity over key by key.
TEST_F(Entrada, TheProvidersDocumentTakesTheIdentityTheDeclarantListHandsOver) {
    const shell::Proveedores antes = shell::proveedores();
    RegistrarProveedores();
    std::unique_ptr<shell::IDocumentoAnexo> documento = shell::proveedores().requerimiento();
    shell::proveedores() = antes;
    documento->AsignarCampo(false, u"NIF"_qs, kNifAsociacion);
    documento->AsignarCampo(false, u"NOM"_qs, u"ASOCIACIÓN DE AMIGOS"_qs);
    documento->AsignarCampo(false, u"CPO"_qs, u"01001"_qs);
    documento->AsignarCampo(false, u"NUM"_qs, u"7"_qs);
    documento->AsignarCampo(true, u"NOM"_qs, u"PÉREZ GIL, ANA"_qs);
    documento->Mostrar(u"C"_qs, u"182"_qs, false);
    sinCajas();
    ASSERT_TRUE(r.titular && r.representante);
    EXPECT_EQ(r.titular->item(u"NIF"_qs), kNifAsociacion);
    EXPECT_EQ(r.titular->item(u"NOM"_qs), u"ASOCIACIÓN DE AMIGOS"_qs);
    EXPECT_EQ(r.titular->item(u"CPO"_qs), u"01001"_qs);
    EXPECT_EQ(r.titular->item(u"NUM"_qs), u"7"_qs);
    EXPECT_EQ(r.representante->item(u"NOM"_qs), u"PÉREZ GIL, ANA"_qs);
}

TEST_F(Entrada, AKeySetTwiceKeepsItsFirstValue) {
    clsRectificacion documento;
    documento.AsignarNIF(kNifPersona);
    documento.AsignarNIF(kNifSociedad);
    EXPECT_EQ(titulos(), QStringList{u"AsignarCampo"_qs});
    documento.AsignarNombre(u"SIN REPRESENTANTE"_qs);
    EXPECT_EQ(documento.colContribuyente()->item(u"NIF"_qs), kNifPersona);
    EXPECT_EQ(documento.colContribuyente()->item(u"NOM"_qs), u"SIN REPRESENTANTE"_qs);
    EXPECT_TRUE(documento.booContribuyenteAsignado());
    EXPECT_FALSE(documento.booRepresentanteAsignado());
}

TEST_F(Entrada, EachKindNumbersItsDocumentsOnItsOwn) {
    guardados(u"REQUERIMIENTO"_qs, {1, 2, 7});
    guardados(u"RECURSO"_qs, {3, 9});
    clsRequerimiento requerimiento;
    requerimiento.MostrarRequerimiento(u"C"_qs, u"182"_qs, false);
    EXPECT_EQ(r.secuencia, 8);
    clsRecurso recurso;
    recurso.MostrarRecurso(u"C"_qs, u"182"_qs, false);
    EXPECT_EQ(r.secuencia, 10);
    clsRectificacion rectificacion;
    rectificacion.MostrarRectificacion(u"C"_qs, u"182"_qs, false);
    EXPECT_EQ(r.secuencia, 1);
    sinCajas();
}

TEST_F(Entrada, AStartUpFailureShowsNoWindow) {
    ASSERT_TRUE(QFile::remove(programa() + u"/_AX/AX.MDB"_qs));
    clsRequerimiento documento;
    documento.AsignarNIF(kNifPersona);
    documento.MostrarRequerimiento(u"C"_qs, u"182"_qs, false);
    EXPECT_FALSE(r.mostrada);
    EXPECT_FALSE(cajas().isEmpty()) << "the storage says why";
}

// ---------------------------------------------------------------- storing and loading

struct Tipo {
    const char* nombre;
    std::function<std::unique_ptr<clsDocumentoAnexo>()> crear;
    const char* cabecera;  // the connection that inserts the row
    const char* alegaciones;
    const char* documentacion;
};

const std::vector<Tipo>& tipos() {
    static const std::vector<Tipo> t = {
        {"answer", [] { return std::make_unique<clsRequerimiento>(); }, "CABECERA_REQUERIMIENTO", "REQ_ALEGACION",
         "REQ_DOCUMENTACION"},
        {"letter", [] { return std::make_unique<clsRectificacion>(); }, "CABECERA_RECTIFICACION", "REC_ALEGACION",
         "REC_DOCUMENTACION"},
        {"appeal", [] { return std::make_unique<clsRecurso>(); }, "RECURSO_IDENTIFICACION", "RECURSO_ALEGACION",
         "RECURSO_DOCUMENTACION"},
    };
    return t;
}

class Almacen : public Entorno {
  protected:
    // The document's memory object with the values of one section set.
    objects::DatosObjetos objetos(clsDocumentoAnexo& d,
                                  std::initializer_list<std::pair<QString, plat::Value>> valores) {
        objects::DatosObjetos c;
        auto i = std::make_shared<objects::InstanciaObjeto>();
        EXPECT_TRUE(d.booNuevo(*i));
        for (const auto& [p, v] : valores) poner(d.nombres().strObjeto, d.nombres().strPrefijo + p, v, *i);
        c.add(i, d.nombres().strObjeto);
        return c;
    }
    objects::InstanciaObjeto& de(objects::DatosObjetos& c, clsDocumentoAnexo& d) {
        return *c.item(d.nombres().strObjeto);
    }
    QString leer(objects::DatosObjetos& c, clsDocumentoAnexo& d, const QString& sufijo) {
        return texto(d.nombres().strObjeto, d.nombres().strPrefijo + sufijo, de(c, d));
    }
    QString titular(clsDocumentoAnexo& d) { return d.nombres().strRolTitular; }
};

TEST_F(Almacen, EachKindIsStoredSectionBySectionAndLoadedBack) {
    for (const Tipo& t : tipos()) {
        SCOPED_TRACE(t.nombre);
        sql(u"DELETE FROM REQUERIMIENTO"_qs);
        sql(u"DELETE FROM RECTIFICACION"_qs);
        sql(u"DELETE FROM RECURSO"_qs);
        sql(u"DELETE FROM PERSONAS"_qs);
        auto d = t.crear();
        d->lngSecuencia = 4;
        const bool recurso = d->nombres().tipo == TipoDocumento::Recurso;
        const QString rol = titular(*d);
        // The answer and the letter insert their row with the header, the
        // appeal with the persons.
        auto personas = objetos(*d, {{rol + u"NIF"_qs, kNifAsociacion},
                                     {rol + u"NOM"_qs, u"O'DONNELL, ASOCIACIÓN"_qs},
                                     {rol + u"CPO"_qs, u"01001"_qs},
                                     {u"REP_NIF"_qs, kNifPersona},
                                     {u"REP_NOM"_qs, u"PÉREZ GIL, ANA"_qs},
                                     {u"REP_CPO"_qs, u"08002"_qs}});
        if (recurso) poner(u"RECURSO"_qs, u"RECU_REC_CODENT"_qs, u"0049"_qs, de(personas, *d));
        auto cabecera = objetos(*d, {{u"CONC_IMP"_qs, u"182 - Donativos"_qs},
                                     {u"EJERCICIO"_qs, plat::Value(int32_t(2004))},
                                     {u"PERIODO"_qs, u"1"_qs},
                                     {u"ORGANO"_qs, u"Servicio de Tributos"_qs}});
        if (recurso) {
            poner(u"RECURSO"_qs, u"RECU_SANCION"_qs, u"S"_qs, de(cabecera, *d));
            ASSERT_TRUE(d->booGuardarPersonas(personas, u"C"_qs, true));
            ASSERT_TRUE(d->booMEM_BAS(cabecera, u"C"_qs, QLatin1String(t.cabecera), false, false));
        } else {
            ASSERT_TRUE(d->booMEM_BAS(cabecera, u"C"_qs, QLatin1String(t.cabecera), true, false));
            ASSERT_TRUE(d->booGuardarPersonas(personas, u"C"_qs, false));
        }
        const QString aleg = recurso ? u"ALEGACION"_qs : u"CON_ALEG"_qs, doc = recurso ? u"DOC"_qs : u"CON_DOC"_qs;
        auto alegaciones = objetos(*d, {{aleg, u"Primera línea\r\nSegunda 'línea'"_qs}});
        ASSERT_TRUE(d->booMEM_BAS(alegaciones, u"C"_qs, QLatin1String(t.alegaciones), false, false));
        auto documentacion = objetos(*d, {{doc, u"Certificado"_qs}});
        ASSERT_TRUE(d->booMEM_BAS(documentacion, u"C"_qs, QLatin1String(t.documentacion), false, false));
        sinCajas();
        EXPECT_FALSE(d->booPrimeraVez);

        objects::DatosObjetos cargado;
        ASSERT_TRUE(d->booBAS_MEM(cargado)) << cajas().join(u'\n').toStdString();
        EXPECT_EQ(leer(cargado, *d, rol + u"NOM"_qs), u"O'DONNELL, ASOCIACIÓN"_qs);
        EXPECT_EQ(leer(cargado, *d, rol + u"CPO"_qs), u"01001"_qs) << "the postcode keeps its leading zero";
        EXPECT_EQ(leer(cargado, *d, u"REP_NOM"_qs), u"PÉREZ GIL, ANA"_qs);
        EXPECT_EQ(leer(cargado, *d, u"REP_CPO"_qs), u"08002"_qs);
        EXPECT_EQ(leer(cargado, *d, u"CONC_IMP"_qs), u"182 - Donativos"_qs);
        EXPECT_EQ(leer(cargado, *d, u"ORGANO"_qs), u"Servicio de Tributos"_qs);
        EXPECT_EQ(leer(cargado, *d, aleg), u"Primera línea\r\nSegunda 'línea'"_qs);
        EXPECT_EQ(leer(cargado, *d, doc), u"Certificado"_qs);
        int32_t ejercicio = 0;
        gobjGestorObjetos->RecuperarValor(d->nombres().strObjeto, d->nombres().strPrefijo + u"EJERCICIO"_qs,
                                          ejercicio, de(cargado, *d));
        EXPECT_EQ(ejercicio, 2004);
        if (recurso) {
            EXPECT_EQ(leer(cargado, *d, u"REC_CODENT"_qs), u"0049"_qs);
            EXPECT_EQ(leer(cargado, *d, u"SANCION"_qs), u"S"_qs);
        }
        QString nif, nombre;
        d->RecuperarDatosIdentificativos(cargado, nif, nombre);
        EXPECT_EQ(nif, kNifAsociacion);
        EXPECT_EQ(nombre, u"O'DONNELL, ASOCIACIÓN"_qs);
        EXPECT_FALSE(d->booBAS_MEM(cargado)) << "the collection holds the object already";
        EXPECT_EQ(titulos(), QStringList{u"("_qs + d->nombres().strNombre + u") BAS->MEM"_qs});
    }
}

TEST_F(Almacen, ADocumentStoredTwiceAsNewIsRefusedAndAPersonIsNot) {
    clsRequerimiento d;
    d.lngSecuencia = 1;
    auto c = objetos(d, {{u"CONC_IMP"_qs, u"182"_qs}});
    ASSERT_TRUE(d.booMEM_BAS(c, u"E"_qs, u"CABECERA_REQUERIMIENTO"_qs, true, false));
    EXPECT_FALSE(d.booMEM_BAS(c, u"E"_qs, u"CABECERA_REQUERIMIENTO"_qs, true, false));
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, u"OZK"_qs);
    EXPECT_EQ(msgs->shown[0].text, gobjGestorMensajes->strMensaje(u"CLS"_qs, 1, u"E"_qs));
    msgs->clear();

    auto p = objetos(d, {{u"CON_NIF"_qs, kNifPersona}, {u"CON_NOM"_qs, u"UNO"_qs}});
    ASSERT_TRUE(d.booMEM_BAS(p, u"C"_qs, u"PERSONA_CONTRIBUYENTE_REQ"_qs, true, true));
    d.booPrimeraVez = true;
    EXPECT_TRUE(d.booMEM_BAS(p, u"C"_qs, u"PERSONA_CONTRIBUYENTE_REQ"_qs, true, true));
    EXPECT_FALSE(d.booPrimeraVez);
    sinCajas();
}

TEST_F(Almacen, ARefusedStoreOfThePersonsLeavesNoRowBehind) {
    clsRecurso d;
    d.lngSecuencia = 2;
    sql(u"INSERT INTO RECURSO (SECUENCIA) VALUES (2)"_qs);
    auto c = objetos(d, {{u"REC_NIF"_qs, kNifAsociacion}, {u"REC_NOM"_qs, u"TITULAR"_qs},
                         {u"REP_NIF"_qs, kNifPersona}, {u"REP_NOM"_qs, u"REPRESENTANTE"_qs}});
    // The appeal row exists already, so its insert fails after both persons.
    EXPECT_FALSE(d.booGuardarPersonas(c, u"C"_qs, true));
    EXPECT_EQ(titulos(), QStringList{u"OZK"_qs});
    EXPECT_TRUE(filas(u"SELECT NIF FROM PERSONAS"_qs).isEmpty());
    EXPECT_EQ(filas(u"SELECT COALESCE(NIF_REC, '-') FROM RECURSO"_qs), QStringList{u"-"_qs});
    EXPECT_TRUE(d.booPrimeraVez);
    // Accepted again as an update, everything is stored; the persons now
    // exist and are updated the next time.
    EXPECT_TRUE(d.booGuardarPersonas(c, u"C"_qs, false));
    EXPECT_FALSE(d.booPrimeraVez);
    EXPECT_EQ(filas(u"SELECT NIF_REC || '/' || NIF_REP FROM RECURSO"_qs), QStringList{kNifAsociacion + u'/' + kNifPersona});
    poner(u"RECURSO"_qs, u"RECU_REC_NOM"_qs, u"OTRO NOMBRE"_qs, *c.item(1));
    EXPECT_TRUE(d.booGuardarPersonas(c, u"C"_qs, false));
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS ORDER BY NIF"_qs), (QStringList{u"REPRESENTANTE"_qs, u"OTRO NOMBRE"_qs}));
    sinCajas();
}

TEST_F(Almacen, LoadingStopsAtTheFirstMissingRowAndSkipsPersonsWithoutNif) {
    clsRequerimiento d;
    d.lngSecuencia = 3;
    objects::DatosObjetos nada;
    EXPECT_FALSE(d.booBAS_MEM(nada));
    sinCajas();
    ASSERT_EQ(nada.count(), 1) << "a fresh object is there all the same";

    sql(u"INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO) VALUES (3, 'Servicio')"_qs);
    objects::DatosObjetos sinPersonas;
    EXPECT_TRUE(d.booBAS_MEM(sinPersonas));
    EXPECT_EQ(texto(u"CONTESTACION"_qs, u"CONT_ORGANO"_qs, *sinPersonas.item(1)), u"Servicio"_qs);

    sql(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'TITULAR')"_qs.arg(kNifPersona));
    sql(u"UPDATE REQUERIMIENTO SET NIF_CON = '%1' WHERE SECUENCIA = 3"_qs.arg(kNifPersona));
    objects::DatosObjetos titularSolo;
    EXPECT_TRUE(d.booBAS_MEM(titularSolo));
    EXPECT_EQ(texto(u"CONTESTACION"_qs, u"CONT_CON_NOM"_qs, *titularSolo.item(1)), u"TITULAR"_qs);

    // A representative NIF whose person is missing stops the load.
    sql(u"PRAGMA foreign_keys = OFF"_qs);
    sql(u"UPDATE REQUERIMIENTO SET NIF_REP = '%1' WHERE SECUENCIA = 3"_qs.arg(kNifSociedad));
    objects::DatosObjetos sinRepresentante;
    EXPECT_FALSE(d.booBAS_MEM(sinRepresentante));
    EXPECT_EQ(texto(u"CONTESTACION"_qs, u"CONT_CON_NOM"_qs, *sinRepresentante.item(1)), u"TITULAR"_qs)
        << "what loaded before stays";
    sinCajas();
}

TEST_F(Almacen, TheAppealsMarksBecomePrintMarksAndThePeriodItsText) {
    clsRecurso d;
    struct Caso {
        const char* marca;
        const char* impresa;
    };
    const std::vector<Caso> casos = {{"S", "X"}, {" s", "X"}, {"N", ""}, {"", ""}, {"X", ""}};
    const QStringList marcas = {u"RECU_LIQ_ING_DEV"_qs, u"RECU_PROV_APRE"_qs, u"RECU_EMBARGOS"_qs, u"RECU_SEGURO"_qs,
                                u"RECU_AVAL"_qs};
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        auto c = objetos(d, {{u"PERIODO"_qs, u"1"_qs}});
        for (size_t i = 0; i < casos.size(); ++i)
            poner(u"RECURSO"_qs, marcas[int(i)], QString::fromLatin1(casos[i].marca), *c.item(1));
        d.Tratar(c, idioma);
        for (size_t i = 0; i < casos.size(); ++i)
            EXPECT_EQ(texto(u"RECURSO"_qs, marcas[int(i)], *c.item(1)), QString::fromLatin1(casos[i].impresa))
                << casos[i].marca;
        EXPECT_EQ(texto(u"RECURSO"_qs, u"RECU_PER_DES"_qs, *c.item(1)), idioma == u"E" ? u"Urtekoa"_qs : u"Anual"_qs);
    }
    clsRectificacion r;
    auto c = objetos(r, {{u"PERIODO"_qs, u"3"_qs}});
    r.Tratar(c, u"E"_qs);
    EXPECT_EQ(texto(u"RECTIFICACION"_qs, u"RECT_PER_DES"_qs, *c.item(1)), u"Bigarren hiruhilekoa"_qs);
    sinCajas();
}

}  // namespace
