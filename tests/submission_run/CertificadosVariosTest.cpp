// Certificates of several donors built by the run's plan: each donor's group,
// mark and messages as the donor's own run gives them, whatever its shape
// and whichever rule it fails.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "declarants/clsDeclarante.h"
#include "donors/clsDonante.h"
#include "objects/clsgestorObjetos.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "submission_run/Ejecucion.h"
#include "submission_run/FicheroCertificado.h"
#include "submission_run/PlanCertificado.h"
#include "submission_run/Presentaciones.h"

namespace submission_run_test {
namespace {

using objects::InstanciaObjeto;
using objects::InstanciaObjetoPtr;
namespace ej = submission_run::ejecucion;

struct Caso {
    const char* que;
    Donante donante;
};

// Donors of every shape the group takes, and one failing each rule.
std::vector<Caso> casos() {
    auto d = [](int n, const char* nombre, qint64 centimos = 10000) {
        return donante(nifPersona(n), QString::fromUtf8(nombre), centimos);
    };
    std::vector<Caso> c{{"in cash", d(1, "GARCIA PEREZ ANA")},
                        {"in kind, lower case", d(2, "LOPEZ RUIZ JON", 2550)},
                        {"in kind", d(3, "ARANA SOLA MIREN", 75)},
                        {"a minor", d(4, "URIARTE LASA PEDRO", 500)},
                        {"a second minor of the same representative", d(4, "URIARTE LASA ANE", 700)},
                        {"letters of the code page", d(5, "MUÑOZ ÍÑIGUEZ ÁNGELA", 12345)},
                        {"a name longer than its field", d(6, "ZUBIZARRETA ETXEBERRIA DE LA CONCEPCION GOIKOETXEA")},
                        {"cents only", d(7, "ARRIETA SOLA KOLDO", 1)},
                        {"a large amount", d(8, "BENGOETXEA MARTIN LUIS", 987654321)},
                        {"a revoked donation", d(9, "ECHEVERRIA ROS IKER")},
                        {"a key that is no key", d(10, "FERNANDEZ GIL MARTA")},
                        {"a nature that is none", d(11, "GOMEZ LARA PABLO")},
                        {"no amount", d(12, "HERNANDEZ VIDAL SARA", 0)},
                        {"a province that is none", d(13, "IBARRA CANO ALEX")},
                        {"in cash again", d(14, "JAUREGUI MORA NEREA", 4200)}};
    c[1].donante.especie = u"x"_qs;
    c[2].donante.especie = u"X"_qs;
    c[3].donante.codRep = u"1"_qs;
    c[3].donante.nombreRep = u"URIARTE ARANA LUR"_qs;
    c[4].donante.codRep = u"2"_qs;
    c[4].donante.nombreRep = u"URIARTE ARANA LUR"_qs;
    c[9].donante.revocacion = u" x"_qs;
    c[9].donante.ejercicioRev = 2003;
    c[10].donante.clave = u"Q"_qs;
    c[11].donante.naturaleza = u"Z"_qs;
    c[13].donante.provincia = u"ATLANTIDA"_qs;
    c[13].donante.codPro = 99;
    return c;
}

QStringList lineas(const submission_run::Registros& p_Registros) {
    QStringList l;
    for (const QString& r : p_Registros) l << r;
    return l;
}

class CertificadosVarios : public Presentaciones {
  public:
    void SetUp() override {
        Presentaciones::SetUp();
        std::vector<Donante> d;
        for (const Caso& c : casos()) d.push_back(c.donante);
        declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, d);
    }
};

// The run over every donor against each donor's own run, whose one group
// is built by name: the same data file, donor after donor, and the same
// mark on each line.
TEST_F(CertificadosVarios, EachDonorAmongManyGetsWhatItsOwnRunGives) {
    const std::vector<Caso> c = casos();
    QList<int> todos;
    for (int i = 1; i <= int(c.size()); ++i) todos << i;
    const Ejecucion varios = certificar(elegidos(kNifAsociacion, todos), u"C"_qs);
    EXPECT_TRUE(varios.resultado);
    sinCajas();
    const QByteArray juntos = bytesTraza("OZKDAT.TXT");
    ASSERT_EQ(varios.progreso.size(), qsizetype(c.size())) << "some donors fail: the list waits";

    QByteArray unoAUno;
    int pasan = 0;
    for (int i = 1; i <= int(c.size()); ++i) {
        SCOPED_TRACE(c[size_t(i - 1)].que);
        const Ejecucion solo = certificar(elegidos(kNifAsociacion, {i}), u"C"_qs);
        sinCajas();
        unoAUno += bytesTraza("OZKDAT.TXT");
        // Alone and correct, the list closes by itself; alone and not, its
        // one line waits, numbered 1.
        const QString& linea = varios.progreso[i - 1];
        if (solo.progreso.isEmpty()) {
            ++pasan;
            EXPECT_TRUE(linea.endsWith(u" ... "_qs + msg("VAL", 9))) << linea.toStdString();
        } else {
            ASSERT_EQ(solo.progreso.size(), 1);
            EXPECT_EQ(linea.mid(4), solo.progreso[0].mid(4));
        }
        EXPECT_TRUE(linea.startsWith(QStringLiteral("%1.").arg(i, 4, 10, QLatin1Char('0'))));
    }
    EXPECT_EQ(juntos, unoAUno);
    EXPECT_EQ(pasan, 10) << "four rules refuse a donor, the revoked donation one more";
}

// The plan's group of each donor against the group built by name from the
// same objects, and built by the plan itself, without a word.
TEST_F(CertificadosVarios, ThePlanBuildsEachGroupAsTheBuildByName) {
    const objects::clsgestorObjetos& objetos = *shell::gobjGestorObjetos;
    InstanciaObjetoPtr declarante;
    ASSERT_TRUE(declarants::clsDeclarante().booBAS_MEM(declarante, kNifAsociacion));
    auto otros = std::make_shared<InstanciaObjeto>();
    objetos.booCrearObjeto(ej::kOtros, *otros);
    for (const auto& [propiedad, valor] :
         std::vector<std::pair<const char*, plat::Value>>{{"MODELO", u"182"_qs},
                                                          {"IDIOMA", u"C"_qs},
                                                          {"EJERCICIO", int32_t(2004)},
                                                          {"FIRMA_LOC", u"ORVELDA"_qs},
                                                          {"FIRMA_DIA", u"5"_qs},
                                                          {"FIRMA_MES", u"marzo"_qs},
                                                          {"FIRMA_ANO", u"2005"_qs},
                                                          {"PIE_PAG", QString()},
                                                          {"REFERENCIA", QString()}})
        ej::asignar(ej::kOtros, QString::fromLatin1(propiedad), valor, *otros);
    submission_run::certificado::PlanGrupo plan;
    ASSERT_TRUE(plan.booPreparar());
    QTemporaryDir carpeta;
    submission_run::AnexoRegistros anexo(carpeta.filePath(u"datos.txt"_qs));
    const std::vector<Caso> c = casos();
    for (int i = 1; i <= int(c.size()); ++i) {
        SCOPED_TRACE(c[size_t(i - 1)].que);
        const Donante& d = c[size_t(i - 1)].donante;
        InstanciaObjetoPtr donante;
        ASSERT_TRUE(donors::clsDonante().booBAS_MEM(donante, declarante, d.nif, d.codRep, i));
        ej::asignar(ej::kDonante, d.codRep == u"0" ? u"NOMBRE_REP"_qs : u"NOMBRE"_qs, QString(), *donante);
        submission_run::certificado::booAsignarClaseDonativo(*donante, *otros);
        objects::DatosObjetos datos;
        datos.add(declarante, ej::kDeclarante);
        datos.add(otros, ej::kOtros);
        datos.add(donante, ej::kDonante);
        submission_run::Registros porNombre, propios;
        ASSERT_TRUE(submission_run::certificado::booCrearGrupo(datos, anexo, &porNombre));
        ASSERT_TRUE(plan.booConstruir(*declarante, *donante, *otros, propios)) << "held back for the name";
        EXPECT_EQ(lineas(propios), lineas(porNombre));
    }
    sinCajas();
}

// A chosen donor whose entry went meanwhile (another workstation deleted
// it, with its person or not) stops the run there, as a load that misses a
// donor does, and the user is told which donor is gone and that nothing was
// printed, in the run's language: the donors before it are written, none
// after, and no print program starts.
TEST_F(CertificadosVarios, AChosenDonorGoneMeanwhileStopsTheRunAndIsNamed) {
    const std::vector<Caso> c = casos();
    struct Borrado {
        const char* idioma;
        int codigo;
        bool persona;
    };
    for (const Borrado& b : {Borrado{"C", 3, false}, Borrado{"E", 6, false}, Borrado{"C", 7, true},
                             Borrado{"E", 8, true}}) {
        const QString idioma = QString::fromLatin1(b.idioma);
        SCOPED_TRACE(idioma.toStdString() + (b.persona ? " with its person" : " its entry"));
        const Donante& d = c[size_t(b.codigo - 1)].donante;
        const donors::SeleccionDonantes eleccion = elegidos(kNifAsociacion, {1, 2, b.codigo, 14});
        datos(QStringLiteral("DELETE FROM DONANTE WHERE COD_DON = %1").arg(b.codigo));
        if (b.persona) datos(u"DELETE FROM PERSONAS WHERE NIF = '"_qs + d.nif + u'\'');
        const QStringList antes = llamadas("MDON");
        Opciones o;
        o.idioma = idioma;
        const Ejecucion e = certificar(eleccion, u"C"_qs, o);
        EXPECT_FALSE(e.resultado);
        EXPECT_EQ(llamadas("MDON"), antes);
        EXPECT_EQ(traza("OZKDAT.TXT").size(), 14) << "the groups of the first two donors";
        const QString mensaje = shell::Tessal_MAIN::strObtenerMensaje(u"PAN"_qs, 123, idioma);
        EXPECT_TRUE(mensaje.contains(idioma == u"C" ? u"ya no está grabado"_qs : u"jada ez dago grabatuta"_qs));
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + mensaje + u"\n\n"_qs + d.nombre + u" ("_qs + d.nif + u')'});
    }
}

}  // namespace
}  // namespace submission_run_test
