// The certificate run of the submission object.
#include <QEventLoop>
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "common/Ejercicio.h"
#include "declarants/Comun.h"
#include "declarants/clsDeclarante.h"
#include "declvalidation/clsGesVal182.h"
#include "dialogs/clsArbolErrores.h"
#include "donors/F_PROCESODON.h"
#include "donors/LecturaDonantes.h"
#include "donors/clsDonante.h"
#include "objects/PlanObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/BusyCursor.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "submission/F_IMPRESORA.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/ClsPresentacion.h"
#include "submission_run/Ejecucion.h"
#include "submission_run/FicheroCertificado.h"
#include "submission_run/ParametrosImpresion.h"
#include "submission_run/PlanCertificado.h"

namespace submission_run {

namespace {

using namespace ejecucion;
using objects::InstanciaObjeto;
using objects::InstanciaObjetoPtr;

const QString kTitulo = QStringLiteral("Realizar Presentacion Certificado de Donativos");
// Messages of the run's own: the certificate print program did not end
// well; a revoked donation has no certificate; a chosen donor went.
constexpr int kMsgModuloFallido = 121;
constexpr int kMsgRevocada = 122;
constexpr int kMsgDonanteBorrado = 123;
// The chosen donors' entries are read so many at a time at most, and at
// least so many.
constexpr int kLoteMayor = 512;
constexpr int kLoteMenor = 64;
// The data file is written when so many bytes of groups wait.
constexpr qsizetype kEsperaDatos = 64 * 1024;

// A text of a chosen donor's row by its name, its place remembered: the
// rows of one choice have one shape. A row without it fails as by name.
class Campo {
  public:
    explicit Campo(const char* p_strNombre) : m_strNombre(QString::fromLatin1(p_strNombre)) {}
    const QString& de(const donors::DonanteSeleccionado& p_Fila) const {
        if (!p_Fila.keyTextIs(m_intPosicion, m_strNombre)) m_intPosicion = p_Fila.indexOf(m_strNombre);
        return m_intPosicion ? p_Fila.item(m_intPosicion) : p_Fila.item(m_strNombre);
    }

  private:
    const QString m_strNombre;
    mutable int m_intPosicion = 0;
};

// The chosen donors' entries read a part at a time, each part by one query,
// in the order of the choice. A donor whose entry the query did not give
// (or all of them, when it could not be asked) is loaded by name, which
// finds or misses it and says so as it always has.
class EntradasElegidas {
  public:
    explicit EntradasElegidas(const donors::SeleccionDonantes& p_Filas) : m_Filas(p_Filas) {}
    // The reading ahead made ready, its connection opened meanwhile.
    void Abrir() {
        plat::ScopedRecordingMessages silencio;
        m_Lectura.AbrirAnticipada();
    }
    // The first parts read ahead while the run gets ready: its first donor
    // then waits for no reading.
    void Anticipar() {
        if (m_Anticipadas.empty()) Anticipar(1);
    }
    // The p_intFila-th chosen donor's code (from 1), as its row gives it;
    // worked out once, with its part's.
    int32_t lngCodigo(int p_intFila) {
        if (!booLeida(p_intFila)) Leer(p_intFila);
        return m_Codigos[size_t(p_intFila - m_intPrimera)];
    }
    // The entry of the p_intFila-th chosen donor (from 1) loaded into
    // p_Donante as clsDonante::booBAS_MEM loads it.
    bool booCargar(int p_intFila, const QString& p_strNif, const QString& p_strCodRep, int32_t p_lngCodDon,
                   objects::InstanciaObjetoPtr& p_Donante, const objects::InstanciaObjetoPtr& p_Declarante) {
        if (!booLeida(p_intFila)) Leer(p_intFila);
        storage::FilaDatosPtr& fila = m_Leidas[size_t(p_intFila - m_intPrimera)];
        if (!fila || p_lngCodDon <= 0)
            return donors::clsDonante().booBAS_MEM(p_Donante, p_Declarante, p_strNif, p_strCodRep, p_lngCodDon);
        // The keys of the load are the choice's, as the load by name takes them.
        fila->item(1) = p_strNif;
        fila->item(2) = p_strCodRep;
        fila->item(3) = QString::number(p_lngCodDon);
        const bool bien = m_Lectura.booCargar(*fila, p_Donante, p_Declarante);
        fila.reset();
        return bien;
    }

    // Whether the chosen donor coded so is gone, or stands without its
    // person, as a load by name misses it without a word.
    bool booBorrado(int32_t p_lngCodDon) {
        if (p_lngCodDon <= 0) return false;
        plat::ScopedRecordingMessages silencio;
        bool entera = true;
        return m_Lectura.booEntera(p_lngCodDon, entera) && silencio->shown.empty() && !entera;
    }

  private:
    bool booLeida(int p_intFila) const {
        return p_intFila >= m_intPrimera && p_intFila < m_intPrimera + int(m_Codigos.size());
    }
    void Leer(int p_intFila) {
        m_intPrimera = p_intFila;
        if (!m_Anticipadas.empty() && m_Anticipadas.front().first == p_intFila) {
            m_Codigos = std::move(m_Anticipadas.front().second);
            m_Anticipadas.pop_front();
        } else {
            Codigos(p_intFila, m_Codigos);
        }
        // Unread, the part is loaded by name, with that load's words.
        {
            plat::ScopedRecordingMessages silencio;
            if (!m_Lectura.booLeerCodigos(m_Codigos, m_Leidas) || !silencio->shown.empty())
                m_Leidas.assign(m_Codigos.size(), nullptr);
        }
        // Parts taken out of their order leave nothing read ahead.
        if (int(m_Anticipadas.size()) != m_Lectura.intAnticipadas()) m_Anticipadas.clear();
        // The next parts are read while this one is worked on.
        Anticipar(p_intFila + int(m_Codigos.size()));
    }
    // Parts from the p_intDesde-th chosen donor on read ahead, up to the
    // most the reading takes, after those read ahead already.
    void Anticipar(int p_intDesde) {
        int desde = m_Anticipadas.empty() ? p_intDesde
                                          : m_Anticipadas.back().first + int(m_Anticipadas.back().second.size());
        plat::ScopedRecordingMessages silencio;
        while (int(m_Anticipadas.size()) < plat::jet::ReadAhead::kMostStarted && desde <= m_Filas.count()) {
            std::vector<int32_t> codigos;
            // A row that cannot say its code stops the run when the run
            // gets to it, as it always has; nothing is read ahead of it.
            try {
                Codigos(desde, codigos);
            } catch (const std::exception&) {
                break;
            }
            if (!m_Lectura.booAnticipar(codigos)) break;
            const int siguiente = desde + int(codigos.size());
            m_Anticipadas.emplace_back(desde, std::move(codigos));
            desde = siguiente;
        }
    }
    // The codes of the part from the p_intFila-th chosen donor.
    void Codigos(int p_intFila, std::vector<int32_t>& p_Codigos) const {
        p_Codigos.clear();
        const int ultima = std::min<int>(m_Filas.count(), p_intFila + Lote(p_intFila) - 1);
        for (int i = p_intFila; i <= ultima; ++i)
            p_Codigos.push_back(
                plat::roundToLong(plat::leadingNumber(plat::trimBlanks(m_CodDon.de(*m_Filas.item(i))))));
    }
    // A part is a fifth of the donors before it, from kLoteMenor up to
    // kLoteMayor: the reading, no faster a donor than the run at its start, is
    // then done with each part before the run gets to it.
    static int Lote(int p_intFila) { return std::clamp((p_intFila - 1) / 5, kLoteMenor, kLoteMayor); }

    const donors::SeleccionDonantes& m_Filas;
    const Campo m_CodDon{"COD_DON"};
    donors::LecturaDonantes m_Lectura;
    int m_intPrimera = 0;
    std::vector<int32_t> m_Codigos;
    std::vector<storage::FilaDatosPtr> m_Leidas;
    // The parts read ahead, oldest first: where each starts, its codes.
    std::deque<std::pair<int, std::vector<int32_t>>> m_Anticipadas;
};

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
    void DonanteBorrado(const donors::DonanteSeleccionado& p_Fila, const QString& p_strNif, int32_t p_lngCodDon);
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
    std::optional<declvalidation::PlanDonante> m_PlanReglas;
    // Among several donors, their entries, read from the run's start.
    std::optional<EntradasElegidas> m_Entradas;
    std::shared_ptr<catalogues::clsListaErrores> m_ListaVacia;
    // Among several donors, the donor's plan of the run.
    const objects::PlanObjeto* m_PlanDonante = nullptr;
    int m_intRevocacion = 0;
};

bool EjecucionCertificado::booEjecutar() {
    // Without a word: what goes wrong here the donors' own reading says.
    if (const auto* filas = std::get_if<donors::SeleccionDonantes>(&m_Datos); filas && plat::upper(m_strTipo) == u"C")
        plat::quietly([&] {
            m_Entradas.emplace(*filas);
            m_Entradas->Abrir();
        });
    if (m_strTipo != u"I") paso([&] { m_Progreso = std::make_unique<donors::F_PROCESODON>(); });
    paso([&] { m_Gestor = std::make_unique<submission::clsVedIdesentacion>(); });
    if (!m_Ficheros.booCrear(kTitulo)) m_booFallo = true;
    OpcionesImpresion();
    // Read once the user has answered, as the donors always were.
    if (m_Entradas && !m_booFallo) plat::quietly([&] { m_Entradas->Anticipar(); });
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
    // What every donor asks of the dictionary, the formats and the rules is
    // worked out once for the run; each donor gives what it gives by name.
    if (!m_Entradas) m_Entradas.emplace(filas);
    EntradasElegidas& entradas = *m_Entradas;
    certificado::PlanGrupo grupo;
    // The groups go to the file a few pages at a time.
    AnexoRegistros anexo(m_Ficheros.strDatos, kEsperaDatos);
    objects::PlanObjeto planDonante(declarants::gestorObjetos(), kDonante);
    objects::PlanObjeto planOtros(declarants::gestorObjetos(), kOtros);
    const int nombre = planDonante.indice(QStringLiteral("NOMBRE"));
    const int nombreRep = planDonante.indice(QStringLiteral("NOMBRE_REP"));
    m_intRevocacion = planDonante.indice(QStringLiteral("REVOCACION"));
    m_PlanDonante = &planDonante;
    const certificado::PlanClase clase{planDonante, planDonante.indice(QStringLiteral("DON_ESP")), planOtros,
                                       planOtros.indice(QStringLiteral("ESPECIE")),
                                       planOtros.indice(QStringLiteral("DINERARIO"))};
    bool preparado = false;
    // One donor instance, loaded afresh for every donor.
    InstanciaObjetoPtr donante = std::make_shared<InstanciaObjeto>();
    Registros lineas;
    const Campo campoNif("NIF_PER"), campoCodRep("COD_REP"), campoNombre("NOMBRE");
    for (int i = 1; i <= filas.count(); ++i) {
        const donors::DonanteSeleccionado& fila = *filas.item(i);
        bool correcto = true;
        const QString nif = plat::trimBlanks(campoNif.de(fila));
        const QString codRep = plat::trimBlanks(campoCodRep.de(fila));
        const int32_t codDon = entradas.lngCodigo(i);
        // The list trims the name itself.
        if (m_Progreso) m_Progreso->AgregarDonante(campoNombre.de(fila));
        paso([&] {
            if (entradas.booCargar(i, nif, codRep, codDon, donante, declarante)) return true;
            // Deleted meanwhile, say by another workstation: the run stops
            // there, and says which donor and why.
            if (entradas.booBorrado(codDon)) DonanteBorrado(fila, nif, codDon);
            return false;
        });
        paso([&] { planDonante.asignar(*donante, codRep == u"0" ? nombreRep : nombre, plat::Value(QString())); });
        paso([&] { correcto = booDonanteCorrecto(*donante, *declarante, false); });
        paso([&] { certificado::booAsignarClaseDonativo(*donante, *m_Otros, &clase); });
        if (correcto)
            paso([&] {
                if (!preparado) {
                    preparado = true;
                    grupo.booPreparar();
                }
                if (!grupo.booPorComprobar() && grupo.booConstruir(*declarante, *donante, *m_Otros, lineas))
                    return anexo.booGuardar(lineas, QStringLiteral("Guardar Registros Certificado"));
                objects::DatosObjetos datos;
                datos.add(declarante, kDeclarante);
                datos.add(m_Otros, kOtros);
                datos.add(donante, kDonante);
                const bool bien = certificado::booCrearGrupo(datos, anexo, grupo.booPorComprobar() ? &lineas : nullptr);
                if (grupo.booPorComprobar()) grupo.Comprobar(*declarante, *donante, *m_Otros, lineas);
                lineas.clear();
                return bien;
            });
        if (m_Progreso) m_Progreso->AsignarValidacion(correcto);
    }
    paso([&] { return anexo.booTerminar(QStringLiteral("Guardar Registros Certificado")); });
    m_PlanDonante = nullptr;
    m_Entradas.reset();
}

bool EjecucionCertificado::booDonanteCorrecto(const InstanciaObjeto& p_Donante, const InstanciaObjeto& p_Declarante,
                                              bool p_booMostrar) {
    if (m_PlanDonante ? donors::clsDonante::booRevocada(p_Donante, *m_PlanDonante, m_intRevocacion)
                      : donors::clsDonante::booRevocada(p_Donante)) {
        if (p_booMostrar)
            plat::msgBox(mensaje("PAN", kMsgRevocada, m_strIdioma), plat::mb::Exclamation, declarants::kOrveldia);
        return false;
    }
    catalogues::clsGestorErrores& errores = declarants::requerir(shell::gobjGestorErrores, "gobjGestorErrores");
    // Among several donors, a list a donor left empty serves the next one:
    // it is as a new one of the same manager.
    std::shared_ptr<catalogues::clsListaErrores> lista = std::move(m_ListaVacia);
    if (!lista || lista->objGestorErrores.get() != &errores) lista = errores.objCrearListaErrores();
    if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista de errores"));
    struct Guardar {
        std::shared_ptr<catalogues::clsListaErrores>& lista;
        std::shared_ptr<catalogues::clsListaErrores>& vacia;
        bool booGuardar;
        ~Guardar() {
            if (booGuardar && lista->colErrores.count() == 0 && lista->colIdentificadores.count() == 0)
                vacia = std::move(lista);
        }
    } guardar{lista, m_ListaVacia, !p_booMostrar};
    declvalidation::clsGesVal182& reglas = declarants::requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones");
    // Among several donors the rules read each by the run's plan.
    if (!p_booMostrar && !m_PlanReglas) m_PlanReglas.emplace(reglas);
    if (p_booMostrar ? reglas.booValidarDonante(p_Donante, p_Declarante, m_strIdioma, *lista)
                     : reglas.booValidarDonante(p_Donante, p_Declarante, m_strIdioma, *lista, *m_PlanReglas))
        return true;
    // Alone, a donor that does not pass would print nothing without a word.
    if (p_booMostrar) {
        QString campo;
        shell::Tessal_MAIN::MostrarError(*lista, m_strIdioma, declarants::kOrveldia, campo);
    }
    return false;
}

void EjecucionCertificado::DonanteBorrado(const donors::DonanteSeleccionado& p_Fila, const QString& p_strNif,
                                          int32_t p_lngCodDon) {
    QString donante = plat::trimBlanks(p_Fila.item(QStringLiteral("NOMBRE")));
    // An internal number is no number the user knows.
    if (!p_strNif.isEmpty() && !shell::Tessal_MAIN::booEsNifInterno(p_lngCodDon, p_strNif))
        donante += QStringLiteral(" (") + p_strNif + u')';
    plat::msgBox(mensaje("PAN", kMsgDonanteBorrado, m_strIdioma) + QStringLiteral("\n\n") + donante,
                 plat::mb::Exclamation, declarants::kOrveldia);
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
