#include "donors/Donantes.h"

#include "declarants/clsDeclarante.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Amount.h"
#include "shell/VarGlobal.h"

namespace donors_test {

// The letter is picked by the remainder of the number divided by 23: 1 gives 00000001R, and
// 80000001 leaves 21 and gives 80000001K. The number must not be negative, as the remainder is
// used as an index.
QString nifPersona(int numero) {
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[numero % 23]);
}

void Donantes::SetUp() {
    Entorno::SetUp();
    grabarPresentador(kNifSociedad, u"ASESORES SL"_qs);
    grabarDeclarante(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs);
    ASSERT_TRUE(declarants::clsDeclarante().booBAS_MEM(declarante_, kNifAsociacion));
}

void Donantes::TearDown() {
    // The hook captures this fixture and its runs write into it, so it must not outlive the test.
    donors::presentacionCertificado() = nullptr;
}

namespace {

class RunPrueba : public donors::IPresentacionCertificado {
  public:
    explicit RunPrueba(RunsCertificado& r) : m_r(r) {}
    bool booRealizarPresentacionCertificado(const donors::DatosCertificado& p_Datos, const QString& p_strTipo,
                                            bool& p_booRecargar) override {
        p_booRecargar = false;
        m_r.llamadas.append({strIdioma, p_strTipo, p_Datos});
        return true;
    }

  private:
    RunsCertificado& m_r;
};

}  // namespace

void Donantes::conCertificados() {
    donors::presentacionCertificado() = [this] { return std::make_unique<RunPrueba>(runs); };
}

objects::InstanciaObjetoPtr Donantes::donante(const QString& nif, const QString& nombre) {
    return rellenar(DON, {{"NIF", nif},
                          {"NOMBRE", nombre},
                          {"COD_REP", u"0"_qs},
                          {"PROVINCIA", u"ORVELDA"_qs},
                          {"COD_PRO", int32_t(53)},
                          {"NATURALEZA", u"F"_qs},
                          {"CLAVE", u"A"_qs},
                          {"DON_DIN", plat::Amount::fromUnits(100)}});
}

objects::InstanciaObjetoPtr Donantes::menor(const QString& nifRepresentante, const QString& nombre) {
    // A minor has no name under NOMBRE: it goes into NOMBRE_REP, while the NIF is the
    // representative's.
    auto d = donante(nifRepresentante, QString());
    poner(DON, u"COD_REP"_qs, u"1"_qs, *d);
    poner(DON, u"NOMBRE_REP"_qs, nombre, *d);
    return d;
}

bool Donantes::grabar(const objects::InstanciaObjetoPtr& d, bool alta) {
    objects::DatosObjetos datos;
    datos.add(d, DON);
    datos.add(declarante_, DEC);
    return clase.booMEM_BAS(datos, alta, u"C"_qs);
}

QString Donantes::n(const objects::InstanciaObjeto& d, const char* propiedad) {
    int32_t v = 0;
    shell::gobjGestorObjetos->RecuperarValor(DON, QString::fromLatin1(propiedad), v, d);
    return QString::number(v);
}

objects::InstanciaObjetoPtr Donantes::cargar(int32_t codigo) {
    const QStringList fila =
        filas(u"SELECT NIF, COD_REP FROM DONANTE WHERE COD_DON = %1"_qs.arg(codigo)).value(0).split(u'|');
    objects::InstanciaObjetoPtr d;
    EXPECT_TRUE(clase.booBAS_MEM(d, declarante_, fila.value(0), fila.value(1), codigo)) << codigo;
    return d;
}

}  // namespace donors_test
