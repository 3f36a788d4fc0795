// The certificate run of the submission object.
#include <QEventLoop>
#include <memory>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "common/Ejercicio.h"
#include "declarants/Comun.h"
#include "declarants/clsDeclarante.h"
#include "declvalidation/clsGesVal182.h"
#include "dialogs/clsArbolErrores.h"
#include "donors/F_PROCESODON.h"
#include "donors/clsDonante.h"
#include "objects/clsgestorObjetos.h"
#include "platform/BusyCursor.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/VarGlobal.h"
#include "submission/F_IMPRESORA.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/ClsPresentacion.h"
#include "submission_run/Ejecucion.h"
#include "submission_run/FicheroCertificado.h"
#include "submission_run/ParametrosImpresion.h"

namespace submission_run {

namespace {

using namespace ejecucion;
using objects::InstanciaObjeto;
using objects::InstanciaObjetoPtr;

const QString kTitulo = QStringLiteral("Realizar Presentacion Certificado de Donativos");
// Messages of the run's own: the certificate print program did not end
// well; a revoked donation has no certificate.
constexpr int kMsgModuloFallido = 121;
constexpr int kMsgRevocada = 122;

class EjecucionCertificado : private Pasos {
  public:
    EjecucionCertificado(ClsPresentacion& p_Objeto, const QString& p_strIdioma, const donors::DatosCertificado& p_Datos,
                         const QString& p_strTipo)
        : Pasos(kTitulo), m_Objeto(p_Objeto), m_strIdioma(p_strIdioma), m_Datos(p_Datos), m_strTipo(p_strTipo) {}

    bool booEjecutar();

  private:
    void OpcionesImpresion();
    void CrearOtros();
    void UnDonante();
    void VariosDonantes();
    // The donor against the rules with its declarant; the findings are
    // dropped, only the answer counts. A revoked donation does not pass.
    bool booDonanteCorrecto(const InstanciaObjeto& p_Donante, const InstanciaObjeto& p_Declarante,
                            bool p_booMostrar);
    void Imprimir();
    void CerrarProgreso();

    ClsPresentacion& m_Objeto;
    const QString m_strIdioma;
    const donors::DatosCertificado& m_Datos;
    const QString m_strTipo;

    // One donor that failed its checks: there is nothing to print.
    bool m_booSinCertificado = false;
    std::unique_ptr<donors::F_PROCESODON> m_Progreso;
    std::unique_ptr<submission::clsVedIdesentacion> m_Gestor;
    FicherosTemporales m_Ficheros;
    InstanciaObjetoPtr m_Otros = std::make_shared<InstanciaObjeto>();
    Impresion m_Impresion;
};

bool EjecucionCertificado::booEjecutar() {
    if (m_strTipo != u"I") paso([&] { m_Progreso = std::make_unique<donors::F_PROCESODON>(); });
    paso([&] { m_Gestor = std::make_unique<submission::clsVedIdesentacion>(); });
    if (!m_Ficheros.booCrear(kTitulo)) m_booFallo = true;
    OpcionesImpresion();
    paso([&] { CrearOtros(); });
    plat::trap(kTitulo, [&] {
        if (m_Gestor && m_Gestor->objArbolErrores()) m_Gestor->objArbolErrores()->Inicializar();
    });
    paso([&] {
        if (plat::upper(m_strTipo) == u"C")
            VariosDonantes();
        else
            UnDonante();
    });
    if (!m_booSinCertificado) Imprimir();
    CerrarProgreso();
    plat::trap(kTitulo, [&] { m_Ficheros.MoverATraza(); });
    m_Otros.reset();
    plat::quietly([&] {
        if (m_Gestor) m_Gestor->Cerrar();
    });
    m_Gestor.reset();
    m_Progreso.reset();
    return !m_booFallo && !m_booSinCertificado;
}

void EjecucionCertificado::OpcionesImpresion() {
    paso([&] {
        submission::F_IMPRESORA* f = m_Gestor->frmImpresora();
        if (!f) throw plat::err::objectNotSet(QStringLiteral("frmImpresora"));
        f->strIdioma = m_strIdioma;
        f->booHabilDeudaAplaza = false;
        f->booImpresion = true;
        f->booAdministracion = false;
        m_Gestor->MostrarFormularioImpresion();
        if (!f->booAceptarPulsado) return false;
        // The administration's count is asked for but not passed on.
        if (f->booImpresion) m_Impresion = LeerImpresion(*f, m_strIdioma);
        return true;
    });
}

void EjecucionCertificado::CrearOtros() {
    InstanciaObjeto& otros = *m_Otros;
    declarants::gestorObjetos().booCrearObjeto(kOtros, otros);
    asignar(kOtros, QStringLiteral("MODELO"), QStringLiteral("182"), otros);
    asignar(kOtros, QStringLiteral("IDIOMA"), m_strIdioma, otros);
    asignar(kOtros, QStringLiteral("EJERCICIO"), int32_t(common::kEjercicio), otros);
    AsignarFirma(m_Impresion, otros);
    asignar(kOtros, QStringLiteral("PIE_PAG"), QString(), otros);
    asignar(kOtros, QStringLiteral("REFERENCIA"), QString(), otros);
}

void EjecucionCertificado::UnDonante() {
    const objects::DatosObjetos& entrada = std::get<objects::DatosObjetos>(m_Datos);
    objects::DatosObjetos datos;
    datos.add(entrada.item(kDeclarante), kDeclarante);
    datos.add(entrada.item(kDonante), kDonante);
    datos.add(m_Otros, kOtros);
    const InstanciaObjeto& donante = *datos.item(kDonante);
    certificado::booAsignarClaseDonativo(donante, *m_Otros);
    if (!booDonanteCorrecto(donante, *datos.item(kDeclarante), true)) {
        m_booSinCertificado = true;
        return;
    }
    if (!m_Objeto.booCrearFicheroDatosCertificado(datos, m_Ficheros.strDatos)) m_booFallo = true;
}

void EjecucionCertificado::VariosDonantes() {
    const plat::BusyCursor reloj;
    const donors::SeleccionDonantes& filas = std::get<donors::SeleccionDonantes>(m_Datos);
    if (m_Progreso) {
        m_Progreso->strIdioma = m_strIdioma;
        m_Progreso->Show();
    }
    InstanciaObjetoPtr declarante;
    const QString nifDeclarante = filas.item(1)->item(QStringLiteral("NIF_DEC"));
    paso([&] { return declarants::clsDeclarante().booBAS_MEM(declarante, nifDeclarante); });
    for (const std::shared_ptr<donors::DonanteSeleccionado>& fila : filas) {
        // Each donor's objects go before the next is loaded.
        objects::DatosObjetos datos;
        auto donante = std::make_shared<InstanciaObjeto>();
        bool correcto = true;
        const QString nif = plat::trimBlanks(fila->item(QStringLiteral("NIF_PER")));
        const QString nombre = plat::trimBlanks(fila->item(QStringLiteral("NOMBRE")));
        const QString codRep = plat::trimBlanks(fila->item(QStringLiteral("COD_REP")));
        const int32_t codDon = plat::roundToLong(plat::leadingNumber(plat::trimBlanks(fila->item(QStringLiteral("COD_DON")))));
        if (m_Progreso) m_Progreso->AgregarDonante(nombre);
        paso([&] { return donors::clsDonante().booBAS_MEM(donante, declarante, nif, codRep, codDon); });
        paso([&] {
            asignar(kDonante, codRep == u"0" ? QStringLiteral("NOMBRE_REP") : QStringLiteral("NOMBRE"), QString(),
                    *donante);
        });
        paso([&] {
            datos.add(declarante, kDeclarante);
            datos.add(m_Otros, kOtros);
            datos.add(donante, kDonante);
        });
        paso([&] { correcto = booDonanteCorrecto(*donante, *declarante, false); });
        paso([&] { certificado::booAsignarClaseDonativo(*donante, *m_Otros); });
        if (correcto) paso([&] { return m_Objeto.booCrearFicheroDatosCertificado(datos, m_Ficheros.strDatos); });
        if (m_Progreso) m_Progreso->AsignarValidacion(correcto);
    }
}

bool EjecucionCertificado::booDonanteCorrecto(const InstanciaObjeto& p_Donante, const InstanciaObjeto& p_Declarante,
                                              bool p_booMostrar) {
    if (donors::clsDonante::booRevocada(p_Donante)) {
        if (p_booMostrar)
            plat::msgBox(mensaje("PAN", kMsgRevocada, m_strIdioma), plat::mb::Exclamation, declarants::kOrveldia);
        return false;
    }
    std::shared_ptr<catalogues::clsListaErrores> lista =
        declarants::requerir(shell::gobjGestorErrores, "gobjGestorErrores").objCrearListaErrores();
    if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista de errores"));
    if (declarants::requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones")
            .booValidarDonante(p_Donante, p_Declarante, m_strIdioma, *lista))
        return true;
    // Alone, a donor that does not pass would print nothing without a word.
    if (p_booMostrar) {
        QString campo;
        shell::Tessal_MAIN::MostrarError(*lista, m_strIdioma, declarants::kOrveldia, campo);
    }
    return false;
}

void EjecucionCertificado::Imprimir() {
    paso([&] {
        ParametrosCertificado p;
        p.intCopiasInteresado = m_Impresion.intCopiasInteresado;
        p.strImpresora = m_Impresion.strImpresora;
        p.strIdioma = m_strIdioma;
        p.strFicheroDatos = m_Ficheros.strDatos;
        p.strFicheroErrores = m_Ficheros.strErrores;
        EscribirParametros(m_Ficheros.strParametros, p);
    });
    paso([&] {
        const QString carpeta = plat::paths::programFolder();
        return booLanzarYComprobar(*m_Gestor, carpeta + QStringLiteral("\\MDON\\Certel.exe ") + m_Ficheros.strParametros,
                                   m_Ficheros.strErrores, carpeta + QStringLiteral("\\MDON\\_PRN\\F_LOG_DON.TXT"),
                                   kMsgModuloFallido, m_strIdioma);
    });
}

void EjecucionCertificado::CerrarProgreso() {
    if (!m_Progreso) return;
    plat::trap(kTitulo, [&] {
        donors::F_PROCESODON& lista = *m_Progreso;
        lista.FinValidacion();
        if (!lista.booMarcaError) {
            lista.Cerrar();
            return;
        }
        // The user reads the marks and closes the list with its button.
        if (!lista.booActivo) return;
        QEventLoop espera;
        QObject::connect(&lista, &donors::F_PROCESODON::Descargada, &espera, &QEventLoop::quit);
        QObject::connect(&lista, &QObject::destroyed, &espera, &QEventLoop::quit);
        espera.exec();
    });
}

}  // namespace

bool ClsPresentacion::booRealizarPresentacionCertificado(const donors::DatosCertificado& p_Datos,
                                                         const QString& p_strTipo, bool& p_booRefresh) {
    p_booRefresh = false;
    bool resultado = false;
    plat::trap(kTitulo, [&] {
        EjecucionCertificado ejecucion(*this, strIdioma, p_Datos, p_strTipo);
        resultado = ejecucion.booEjecutar();
    });
    return resultado;
}

}  // namespace submission_run
