/*
 * Runs one declaration over the rows chosen in the selection window: it checks the presenter, each
 * declarant and its donors, writes their record lines to a temporary data file and starts the
 * print program on it. ClsPresentacion is the entry, and each call builds an EjecucionDeclaracion
 * that holds the run's state. Two flags steer that run: a failure stops the work, while a finding
 * stops only the writing, so the remaining records are still checked and the error tree can show
 * their findings together. The DECLARANTE rows are stamped last, after the print step.
 */
#include "submission_run/ClsPresentacion.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "common/BFG_FIC.h"
#include "declarants/Comun.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"
#include "declvalidation/LecturaPorPosicion.h"
#include "declvalidation/clsGesVal182.h"
#include "dialogs/AvanceEspaciado.h"
#include "dialogs/F_AVANCE.h"
#include "dialogs/clsArbolErrores.h"
#include "donors/LecturaDonantes.h"
#include "donors/PlanRegistroDonante.h"
#include "donors/clsDonante.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "submission/F_IMPRESORA.h"
#include "submission/F_SELECCION.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/Ejecucion.h"
#include "submission_run/FicheroRegistros.h"
#include "submission_run/ParametrosImpresion.h"

namespace submission_run {

namespace {

using namespace ejecucion;
namespace M = shell::Tessal_MAIN;
using objects::InstanciaObjeto;
using objects::InstanciaObjetoPtr;

const QString kTitulo = QStringLiteral("Realizar Presentacion");
const QString kModelo = QStringLiteral("182");
const QString kInformativo = QStringLiteral("INFORMATIVO");
// A message of the run's own: the print program did not end well.
constexpr int kMsgModuloFallido = 120;

// A node of the error tree. It is added to the tree only when a finding is
// to hang under it (its parents first), so the tree holds what it will
// show and not a group for every record of the run; the window drops the
// groups without findings in any case.
// Its key and text are made only then: most records have no findings.
struct Nodo {
    // Number behind the key, different for each node of a run. With a presenter and two donors for
    // the first declarant: presenter K_1, declarant K_2, its donor group K_3, donors K_4 and K_5,
    // next declarant K_6.
    int32_t lngNumero = 0;
    // Not owned, and null for a top-level group. The parent must outlive this node, which holds
    // because a declarant's node stays on the stack of Declarante while Donantes runs beneath it.
    const Nodo* padre = nullptr;
    // Shown as the text followed by the name.
    QString strTexto;
    QString strTipo;
    QString strNombre;
    // Mutable because nodes are passed as const while they are added on demand. It keeps a group
    // from being added twice when several donors share the same parents.
    mutable bool booAgregado = false;
    QString strClave() const { return QStringLiteral("K_") + QString::number(lngNumero); }
};

// One declaration run: its state lives as long as the call.
class EjecucionDeclaracion : private Pasos {
  public:
    // The selection, the refresh flag and the manager are kept as references, so the caller's
    // objects must stay alive until booEjecutar returns.
    EjecucionDeclaracion(const QString& p_strIdioma, const submission::SeleccionDeclaraciones& p_Datos,
                         const QString& p_strTipo, bool& p_booRefresh, submission::clsVedIdesentacion& p_Gestor)
        : Pasos(kTitulo), m_strIdioma(p_strIdioma), m_Datos(p_Datos), m_strAccion(p_strTipo), m_booRefresh(p_booRefresh),
          m_Gestor(p_Gestor) {}

    bool booEjecutar();

  private:
    // Asked again before each write, since both flags can change in the middle of a record.
    // Neither flag is ever cleared during a run, so once this is false it stays false.
    bool booEscribiendo() const { return !m_booFallo && !m_booHallazgos; }
    // The limit is refused before it can be used as a key, so the increments that follow a
    // successful call cannot overflow.
    int32_t lngNodo() const {
        if (m_lngNodo == std::numeric_limits<int32_t>::max())
            throw plat::err::fault(plat::err::Overflow);
        return m_lngNodo;
    }

    bool booPresentadorExiste();
    void OpcionesImpresion();
    QString strObtenerNombreFicheroInternet();
    void CrearOtros();
    void Presentador();
    void Declarante(const submission::FilaDeclaracionPtr& p_Fila);
    void Donantes(const storage::FilasDatos& p_Filas, const InstanciaObjetoPtr& p_Declarante, const Nodo& p_NodoDec,
                  plat::Amount& p_curTotal, Registros& p_Registros);
    void TotalesPresentador();
    void Imprimir();

    // The record checks: a validator's findings go under the node.
    bool booValidarRegistro(const QString& p_strTitulo, const Nodo& p_Nodo,
                            const std::function<bool(catalogues::clsListaErrores&)>& p_Validar);
    void AgregarErrores(const Nodo& p_Nodo, dialogs::ColeccionErrores& p_Filas);
    void AgregarNodo(const Nodo& p_Nodo);
    // Built record lines appended to p_Registros; a builder that failed, or a
    // line it could not build, fails the run.
    void Construidos(bool p_booConstruido, const Registros& p_Registros, int p_intAntes, int p_intEsperados);

    bool booAsignarTipoDeclaracion(const InstanciaObjeto& p_Declarante, InstanciaObjeto& p_Otros);
    bool booCalcularPersonaContacto(InstanciaObjeto& p_Declarante);
    // The donor's amount added to the declarant's total.
    void AcumularTotales(const InstanciaObjeto& p_Donante, plat::Amount& p_curTotal);
    void booActualizarTabla(const QString& p_strNif);

    const QString m_strIdioma;
    const submission::SeleccionDeclaraciones& m_Datos;
    const QString m_strAccion;
    bool& m_booRefresh;
    submission::clsVedIdesentacion& m_Gestor;

    // Set by the first finding of any record, or by a declarant without donors. It withholds the
    // whole data file from the print program, not just the record concerned.
    bool m_booHallazgos = false;
    FicherosTemporales m_Ficheros;
    QString m_strClase;
    int32_t m_lngFilas = 0;
    int32_t m_lngEjercicio = 0;
    QString m_strNifUnico;
    QString m_strFicheroInternet;
    Impresion m_Impresion;
    int32_t m_lngNodo = 1;
    int32_t m_lngDonantes = 0;
    // One object for the whole run, shared by all record builders and by the totals checks. Values
    // that belong to a declarant, such as REF_8, TOT_DON and the declaration type, must be
    // assigned again for each declarant or the previous one's would remain.
    InstanciaObjetoPtr m_Otros = std::make_shared<InstanciaObjeto>();
    donors::LecturaDonantes m_Lectura;
    donors::PlanRegistroDonante m_PlanRegistro;
    bool m_booPlanRegistro = false;
    // Made at the first donor and reused for the rest of the run, across declarants.
    std::optional<declvalidation::PlanDonante> m_PlanReglas;
    // The donor's name, revocation and amount, read by position.
    enum { kNombre, kNombreRep, kRevocacion, kImporte };
    // The positions are the values of the enum above, so that enum and the list of names given to
    // booPreparar in Donantes must keep the same order.
    declvalidation::LecturaPorPosicion m_LecturaDonante;
    QString textoDonante(int p_intLeido, const InstanciaObjeto& p_Donante) const;
    // One donor instance, loaded afresh for every donor of the run.
    InstanciaObjetoPtr m_Donante;
    // Several steps may arrive in one call, so the window's increment is multiplied by their
    // number. The window is asked for each time because the manager returns null once it has been
    // closed.
    dialogs::AvanceEspaciado m_Avance{[this](int p_intPasos, const QString& p_strMensaje) {
        if (dialogs::F_AVANCE* avance = m_Gestor.frmAvance())
            avance->Incrementar(avance->lngIncremento * p_intPasos, p_strMensaje);
    }};
    InstanciaObjetoPtr m_Presentador;
    Nodo m_NodoPresentador;
    dialogs::clsArbolErrores* m_Arbol = nullptr;
    // Keeps a list that came back without findings, so that a run of valid records does not create
    // one list per record. It is null while a list is in use and after a list has received
    // findings.
    std::shared_ptr<catalogues::clsListaErrores> m_ListaVacia;
};

// Returns true only when nothing failed and no record had findings. A cancelled options dialog
// also gives false.
bool EjecucionDeclaracion::booEjecutar() {
    // Must come before anything that uses the manager: on false the manager has been closed, its
    // windows and tables are gone, and nothing below may run.
    if (!booPresentadorExiste()) return false;
    // From here every path ends with the trace copies and the selection window.
    if (!m_Ficheros.booCrear(kTitulo)) m_booFallo = true;
    paso([&] {
        m_lngFilas = m_Datos.count();
        // One row makes an individual run, "I", without presenter records. More rows make a
        // collective one, "C", where the presenter's records open the file and carry the overall
        // totals.
        m_strClase = m_lngFilas == 1 ? QStringLiteral("I") : QStringLiteral("C");
        const submission::FilaDeclaracionPtr& primera = m_Datos.item(1);
        if (m_strClase == u"I") m_strNifUnico = primera->item(QStringLiteral("NIF"));
        m_lngEjercicio = plat::roundToLong(plat::leadingNumber(primera->item(QStringLiteral("EJERCICIO"))));
    });
    // Needs the year, the row count and the single NIF from the step above to propose a file name,
    // and must precede CrearOtros, which takes the signature data from the options read here.
    OpcionesImpresion();
    paso([&] { CrearOtros(); });
    paso([&] {
        m_Arbol = m_Gestor.objArbolErrores();
        if (!m_Arbol) throw plat::err::objectNotSet(QStringLiteral("objArbolErrores"));
        m_Arbol->Inicializar();
        m_Arbol->setStrModelo(kModelo);
        dialogs::F_AVANCE* avance = m_Gestor.frmAvance();
        if (!avance) throw plat::err::objectNotSet(QStringLiteral("frmAvance"));
        // The range is fixed and not tied to the number of donors, which is not known yet: each
        // declarant's rows are read only when its turn comes.
        avance->lngIncremento = 1;
        avance->lngMaximo = 10000;
        avance->lngMinimo = 1;
        avance->booAutoReverse = true;
        avance->booAutoIncremento = true;
        avance->setStrMensaje(QString());
        m_Gestor.MostrarFormularioAvance();
    });
    {
        // Lives through the reading of all declarants and the presenter's totals. The block ends
        // it before the error window opens and before Imprimir updates the database.
        const LecturaDatos lectura;
        if (m_strClase == u"C") paso([&] { Presentador(); });
        // Only a failure ends the loop. After a finding the next declarants are still read and
        // checked, so the user sees the errors of the whole selection at once. Rows count from 1.
        for (int i = 1; i <= m_lngFilas && !m_booFallo; ++i) Declarante(m_Datos.item(i));
        // Trapped on its own and not made a step of the run, because the progress window has to be
        // unloaded after a failed run too.
        plat::trap(kTitulo, [&] {
            m_Avance.Terminar();
            if (dialogs::F_AVANCE* avance = m_Gestor.frmAvance()) avance->Descargar(true);
        });
        if (m_strClase == u"C") paso([&] { TotalesPresentador(); });
    }
    // A failed run shows no tree, as its findings would cover only part of the selection.
    if (m_booHallazgos && !m_booFallo)
        paso([&] {
            dialogs::clsGesMSG* mensajes = m_Gestor.objGestorMensajes();
            if (!mensajes) throw plat::err::objectNotSet(QStringLiteral("objGestorMensajes"));
            m_Arbol->MostrarVentana(*mensajes, true);
        });
    if (booEscribiendo()) Imprimir();
    plat::trap(kTitulo, [&] { m_Ficheros.MoverATraza(); });
    plat::trap(kTitulo, [&] { m_Gestor.booActivarFormularioSeleccion(); });
    return !m_booFallo && !m_booHallazgos;
}

// Without a presenter the run cannot go on: the user is told, the selection window and the manager
// are closed, and only then does the presenter's data screen open. The run is not resumed
// afterwards; the user has to start it again.
bool EjecucionDeclaracion::booPresentadorExiste() {
    if (M::booExistePresentador()) return true;
    plat::msgBox(mensaje("PAN", 23, m_strIdioma), plat::mb::Information, declarants::kOrveldia);
    plat::quietly([&] {
        if (submission::F_SELECCION* w = m_Gestor.frmSeleccion()) w->Descargar();
    });
    plat::quietly([&] { m_Gestor.Cerrar(); });
    plat::trap(kTitulo, [&] { M::DatosPresentador(m_strIdioma); });
    return false;
}

// The proposed file name goes into the dialog as the parameter FIN and is read back from it after
// the user accepts, so the name used later is the user's and not necessarily the proposed one.
void EjecucionDeclaracion::OpcionesImpresion() {
    paso([&] {
        const QString nombre = strObtenerNombreFicheroInternet();
        submission::F_IMPRESORA* f = m_Gestor.frmImpresora();
        if (!f) throw plat::err::objectNotSet(QStringLiteral("frmImpresora"));
        f->strIdioma = m_strIdioma;
        f->booImpresion = m_strAccion == u"P";
        f->setStrValorParametro(QStringLiteral("FIN"), nombre);
        m_Gestor.MostrarFormularioImpresion();
        // A cancelled dialog ends the run without a word.
        if (!f->booAceptarPulsado) return false;
        // Printing takes the full set of print options. Otherwise only the file name and the
        // printer are read, and the other members of m_Impresion keep their defaults.
        if (f->booImpresion) {
            m_Impresion = LeerImpresion(*f, m_strIdioma);
        } else {
            m_strFicheroInternet = f->strValorParametro(QStringLiteral("FIN"));
            m_Impresion.strImpresora = f->strValorParametro(QStringLiteral("IMP"));
        }
        return true;
    });
}

// Returns an empty name when the period or the year does not fit or when anything throws. The
// dialog then opens with an empty FIN instead of the run failing.
QString EjecucionDeclaracion::strObtenerNombreFicheroInternet() {
    QString nombre;
    plat::quietly([&] {
        // Period code "00A": the period's digits, then the periodicity.
        const QString periodo = QStringLiteral("00A");
        // With "00A" the digits are "00" and the periodicity is "A", which makes the period number
        // 0.
        const QString digitos = periodo.left(periodo.size() - 1);
        const QString periodicidad = periodo.right(1);
        if (digitos.size() > 2) return;
        for (QChar c : digitos)
            if (!c.isDigit()) return;
        const int16_t numero = digitos.isEmpty() ? int16_t(0) : int16_t(digitos.toInt());
        // The manager takes the year as a 16-bit number. 2024 passes; -1 or 40000 would not
        // survive the conversion, so the name is left empty.
        if (m_lngEjercicio < 0 || m_lngEjercicio > std::numeric_limits<int16_t>::max()) return;
        submission::clsVedIdesentacion otro;
        // The filing file is the user's to send, so it goes beside the user's
        // other outputs rather than into the hidden program folder.
        nombre = otro.strNombreFicheroInternet(int16_t(m_lngEjercicio), periodicidad, numero, m_lngFilas,
                                               plat::trimBlanks(m_strNifUnico), kModelo,
                                               common::BFG_FIC::strComponerRuta(plat::paths::userFolder(),
                                                                                QStringLiteral("Internet")));
        // This second manager never loaded a configuration, so closing it saves no personal
        // settings over those of the manager in use.
        otro.Cerrar();
    });
    return nombre;
}

void EjecucionDeclaracion::CrearOtros() {
    InstanciaObjeto& otros = *m_Otros;
    if (!declarants::gestorObjetos().booCrearObjeto(kOtros, otros))
        throw plat::Error(QStringLiteral("No se puede crear el objeto OTROS"), plat::err::ObjectNotSet);
    asignar(kOtros, QStringLiteral("MODELO"), kModelo, otros);
    asignar(kOtros, QStringLiteral("EJERCICIO"), m_lngEjercicio, otros);
    AsignarFirma(m_Impresion, otros);
    // Each field receives its own digit as its value: TIPO_REG_0 holds "0" and TIPO_REG_8 holds
    // "8".
    for (const char* tipo : {"0", "1", "2", "6", "8"})
        asignar(kOtros, QStringLiteral("TIPO_REG_") + QLatin1String(tipo), QString::fromLatin1(tipo), otros);
}

// Writes the first two lines of the data file, so it has to run before any declarant. The
// presenter's instance and node are kept as members because TotalesPresentador needs both again.
void EjecucionDeclaracion::Presentador() {
    if (!declarants::clsPresentador().booBAS_MEM(m_Presentador)) {
        m_booFallo = true;
        return;
    }
    asignar(kOtros, QStringLiteral("REF_6"), texto(kPresentador, QStringLiteral("NIF"), *m_Presentador), *m_Otros);
    m_NodoPresentador = Nodo{lngNodo(), nullptr,
                             mensaje("GRP", 1, m_strIdioma) + QStringLiteral(": ") +
                                 texto(kPresentador, QStringLiteral("NOMBRE"), *m_Presentador),
                             QStringLiteral("INFORMATIVO")};
    // False means that the check itself could not be completed, hence the failure. Findings come
    // back as true and are caught by booEscribiendo below.
    if (!booValidarRegistro(QStringLiteral("Validar Registro Presentador"), m_NodoPresentador,
                            [&](catalogues::clsListaErrores& lista) {
                                return shell::gobjGestorValidaciones->booValidarPresentador(*m_Presentador,
                                                                                            m_strIdioma, lista);
                            }))
        m_booFallo = true;
    ++m_lngNodo;
    if (!booEscribiendo()) return;
    // Placeholders: the totals they carry are rewritten at the end.
    Registros registros;
    const bool ok = declarants::clsPresentador().booObtenerRegistros(*m_Presentador, *m_Otros, registros);
    Construidos(ok, registros, 0, 2);
    if (booEscribiendo() && !booGuardarRegistros(registros, m_Ficheros.strDatos, false)) m_booFallo = true;
}

// The steps build on one another: the first loads the instance that the later ones dereference, so
// they must not run once it has failed. The contact and the declaration type are filled in before
// the checks and the record building, which both read them.
void EjecucionDeclaracion::Declarante(const submission::FilaDeclaracionPtr& p_Fila) {
    InstanciaObjetoPtr declarante;
    Nodo nodo;
    storage::FilasDatos filas;
    paso([&] {
        const QString nif = p_Fila->item(QStringLiteral("NIF"));
        asignar(kOtros, QStringLiteral("REF_8"), nif, *m_Otros);
        if (!declarants::clsDeclarante().booBAS_MEM(declarante, nif)) return false;
        // Has no parent, so declarants stand at the top level of the tree beside the presenter.
        nodo = Nodo{lngNodo(), nullptr,
                    mensaje("GRP", 2, m_strIdioma) + QStringLiteral(": ") +
                        texto(kDeclarante, QStringLiteral("NOMBRE"), *declarante),
                    QStringLiteral("INFORMATIVO")};
        return true;
    });
    paso([&] { return booAsignarTipoDeclaracion(*declarante, *m_Otros); });
    paso([&] { return booCalcularPersonaContacto(*declarante); });
    paso([&] {
        return booValidarRegistro(QStringLiteral("Validar Registro Declarante"), nodo,
                                  [&](catalogues::clsListaErrores& lista) {
                                      return shell::gobjGestorValidaciones->booValidarDeclarante(*declarante,
                                                                                                 m_strIdioma, lista);
                                  });
    });
    paso([&] {
        // The progress window processes the pending events itself.
        m_Avance.Avanzar(texto(kDeclarante, QStringLiteral("NOMBRE"), *declarante));
    });
    // Rows that cannot be read would pass for a declarant without donors.
    paso([&] { return m_Lectura.booLeer(texto(kDeclarante, QStringLiteral("NIF"), *declarante), filas); });
    plat::Amount total;
    Registros donantes;
    paso([&] {
        if (filas.isEmpty()) {
            // The group has to be in the tree before an error can be hung under its key. Having no
            // donors is a finding and not a failure, so the other declarants are still checked.
            AgregarNodo(nodo);
            m_Arbol->booAgregarError(nodo.strClave(), mensaje("PAN", 25, m_strIdioma), QString(), QString());
            m_booHallazgos = true;
        } else {
            // The donors' lines are gathered in memory because the declarant's own records come
            // before them in the file and carry totals known only after the last donor.
            Donantes(filas, declarante, nodo, total, donantes);
        }
    });
    paso([&] {
        // Two counts are kept: this one grows over the whole run for the presenter's TOT_DONANTES,
        // while TOT_DON below is this declarant's alone. A declarant without rows has its totals
        // checked as zero.
        m_lngDonantes += filas.count();
        asignar(kOtros, QStringLiteral("IMP_TOT_DON_DIN"), total, *m_Otros);
        asignar(kOtros, QStringLiteral("TOT_DON"), int32_t(filas.count()), *m_Otros);
        return booValidarRegistro(QStringLiteral("Validar Totales Declarante"), nodo,
                                  [&](catalogues::clsListaErrores& lista) {
                                      return shell::gobjGestorValidaciones->booValidarTotalesDeclarante(
                                          *m_Otros, m_strIdioma, lista);
                                  });
    });
    if (booEscribiendo()) {
        paso([&] {
            Registros registros;
            const bool ok = declarants::clsDeclarante().booObtenerRegistros(*declarante, *m_Otros, registros);
            Construidos(ok, registros, 0, 2);
            // Construidos may just have marked the run as failed; the flag already says so, and
            // the lines must not reach the file.
            if (!booEscribiendo()) return true;
            // The order of the two calls is the order in the file. If the declarant's records
            // cannot be saved, its donors are not written either.
            return booGuardarRegistros(registros, m_Ficheros.strDatos, false) &&
                   booGuardarRegistros(donantes, m_Ficheros.strDatos, false);
        });
    }
    // Moves past the last donor's number, so the next declarant starts with an unused key.
    paso([&] { ++m_lngNodo; });
}

// Checks each donor, adds its amount to p_curTotal and appends one line per donor to p_Registros.
// After a failure both may be incomplete; Declarante then writes neither.
void EjecucionDeclaracion::Donantes(const storage::FilasDatos& p_Filas, const InstanciaObjetoPtr& p_Declarante,
                                    const Nodo& p_NodoDec, plat::Amount& p_curTotal, Registros& p_Registros) {
    ++m_lngNodo;
    const Nodo nodoDonantes{lngNodo(), &p_NodoDec, mensaje("GRP", 3, m_strIdioma), QStringLiteral("GRUPO")};
    const QString grp4 = mensaje("GRP", 4, m_strIdioma) + QStringLiteral(": ");
    if (!m_LecturaDonante.booListo())
        m_LecturaDonante.booPreparar(declarants::gestorObjetos(), kDonante,
                                     {u"NOMBRE"_qs, u"NOMBRE_REP"_qs, u"REVOCACION"_qs, u"DON_DIN"_qs});
    // The declarant and OTROS stay as they are through its donors: their
    // file values are made once for all the donors' records.
    std::optional<objects::ValoresMAC> comunes;
    // Applied to every record below, so common values that could not be made fail the run at the
    // first record that needs them.
    bool comunesBien = false;
    for (const storage::FilaDatosPtr& fila : p_Filas) {
        if (m_booFallo) return;
        const QString codRep = fila->item(2);
        InstanciaObjetoPtr& donante = m_Donante;
        // The same instance is loaded again for each row, so nothing may keep a donor's values
        // beyond its own turn of the loop.
        if (!m_Lectura.booCargar(*fila, donante, p_Declarante)) {
            m_booFallo = true;
            return;
        }
        ++m_lngNodo;
        // The name that does not apply is cleared; the node shows the other.
        const bool propio = codRep == u"0";
        // Done before the check and the building, so both see a single name. With "0" in the row's
        // second column NOMBRE is kept and NOMBRE_REP cleared; with any other value it is the
        // reverse.
        asignar(kDonante, propio ? QStringLiteral("NOMBRE_REP") : QStringLiteral("NOMBRE"), QString(), *donante);
        const Nodo nodo{lngNodo(), &nodoDonantes, grp4, kInformativo,
                        textoDonante(propio ? kNombre : kNombreRep, *donante)};
        m_Avance.Avanzar(nodo.strNombre);
        if (!booValidarRegistro(QStringLiteral("Validar Registro Donante"), nodo,
                                [&](catalogues::clsListaErrores& lista) {
                                    declvalidation::clsGesVal182& reglas = *shell::gobjGestorValidaciones;
                                    if (!m_PlanReglas) m_PlanReglas.emplace(reglas);
                                    return reglas.booValidarDonante(*donante, *p_Declarante, m_strIdioma, lista,
                                                                    *m_PlanReglas);
                                })) {
            m_booFallo = true;
            return;
        }
        // A revoked donor is left out of the amount but still gets its record and still counts as
        // a donor. Amounts of 100, 50 and 25 with the second marked " x " give a total of 125 and
        // a TOT_DON of 3.
        if (plat::upper(plat::trimBlanks(textoDonante(kRevocacion, *donante))) != u"X")
            AcumularTotales(*donante, p_curTotal);
        if (booEscribiendo()) {
            if (!m_booPlanRegistro) {
                // Set before the attempt, so the preparation is tried once in a run whatever its
                // outcome.
                m_booPlanRegistro = true;
                m_PlanRegistro.booPreparar();
            }
            // Local to this call and so made anew for each declarant, at its first record. The
            // plan must receive the new values before it builds that record, or it would still be
            // working with the previous declarant's.
            if (!comunes) {
                comunesBien = donors::clsDonante().booValoresComunes(*p_Declarante, *m_Otros, comunes.emplace());
                m_PlanRegistro.Comunes(*comunes);
            }
            const int antes = p_Registros.count();
            const bool ok = m_PlanRegistro.booObtenerRegistros(*donante, p_Registros) && comunesBien;
            Construidos(ok, p_Registros, antes, 1);
        }
    }
}

// Reads by position when that is possible and falls back to the slower lookup by name, so a caller
// gets the text either way.
QString EjecucionDeclaracion::textoDonante(int p_intLeido, const InstanciaObjeto& p_Donante) const {
    QString v;
    if (m_LecturaDonante.booTexto(p_intLeido, p_Donante, v)) return v;
    return texto(kDonante, m_LecturaDonante.nombre(p_intLeido), p_Donante);
}

// Runs the same builder as Presentador, now with the real totals in OTROS. The last argument of
// booGuardarRegistros is true only here: the two lines replace the placeholders and are not added
// after the donors.
void EjecucionDeclaracion::TotalesPresentador() {
    asignar(kOtros, QStringLiteral("TOT_DECLARANTES"), m_lngFilas, *m_Otros);
    asignar(kOtros, QStringLiteral("TOT_DONANTES"), m_lngDonantes, *m_Otros);
    if (!booValidarRegistro(QStringLiteral("Validar Totales Presentador"), m_NodoPresentador,
                            [&](catalogues::clsListaErrores& lista) {
                                return shell::gobjGestorValidaciones->booValidarTotalesPresentador(*m_Otros,
                                                                                                   m_strIdioma, lista);
                            })) {
        m_booFallo = true;
        return;
    }
    if (!booEscribiendo()) return;
    Registros registros;
    const bool ok = declarants::clsPresentador().booObtenerRegistros(*m_Presentador, *m_Otros, registros);
    Construidos(ok, registros, 0, 2);
    if (booEscribiendo() && !booGuardarRegistros(registros, m_Ficheros.strDatos, true)) m_booFallo = true;
}

// The parameter file must exist before the program starts, and so must the folder of the internet
// file. The database is stamped only at the end, so a run whose print step failed leaves no date
// on the declarants.
void EjecucionDeclaracion::Imprimir() {
    paso([&] {
        ParametrosDeclaracion p;
        p.strFicheroDatos = m_Ficheros.strDatos;
        p.strFicheroErrores = m_Ficheros.strErrores;
        p.strFicheroInternet = m_strAccion == u"P" ? QString() : m_strFicheroInternet;
        p.intCopiasInteresado = m_Impresion.intCopiasInteresado;
        p.intCopiasAdministracion = m_Impresion.intCopiasAdministracion;
        p.strImpresora = m_Impresion.strImpresora;
        p.strIdioma = m_strIdioma;
        EscribirParametros(m_Ficheros.strParametros, p);
    });
    // A fresh installation has no folder for the internet files yet.
    if (m_strAccion != u"P")
        paso([&] { QDir().mkpath(plat::paths::folderOf(plat::paths::resolve(m_strFicheroInternet))); });
    paso([&] {
        const QString carpeta = plat::paths::programFolder();
        // The command has the form "PROGRAM ARGUMENT" that the manager's SepararComando splits
        // after ".EXE", so blanks in the program folder do not cut the path short.
        return booLanzarYComprobar(m_Gestor, carpeta + QStringLiteral("\\ModImp\\Tirsel.EXE ") + m_Ficheros.strParametros,
                                   m_Ficheros.strErrores, carpeta + QStringLiteral("\\ModImp\\_PRN\\F_LOG.TXT"),
                                   kMsgModuloFallido, m_strIdioma);
    });
    paso([&] {
        // The caller's own flag, raised before the updates so that it is set even if one of them
        // fails halfway.
        m_booRefresh = true;
        // One write of the database for all the stamps, not one a row.
        declarants::Transaccion sellos(declarants::bdEscritura().Dtb);
        for (const submission::FilaDeclaracionPtr& fila : m_Datos) booActualizarTabla(fila->item(QStringLiteral("NIF")));
        sellos.confirmar();
    });
}

// The result tells whether the check was carried out and its findings delivered, not whether the
// record is valid. A valid record gives true; one with findings gives true and sets
// m_booHallazgos; an exception or findings that could not be converted give false, which the
// callers treat as a failure.
bool EjecucionDeclaracion::booValidarRegistro(const QString& p_strTitulo, const Nodo& p_Nodo,
                                              const std::function<bool(catalogues::clsListaErrores&)>& p_Validar) {
    bool entregado = false;
    plat::trap(p_strTitulo, [&] {
        // A list left empty by the record before serves the next one.
        std::shared_ptr<catalogues::clsListaErrores> lista = std::move(m_ListaVacia);
        if (!lista) lista = declarants::requerir(shell::gobjGestorErrores, "gobjGestorErrores").objCrearListaErrores();
        if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista de errores"));
        if (p_Validar(*lista)) {
            entregado = true;
            // Both collections must be empty, otherwise findings of this record would turn up
            // under the next one.
            if (lista->colErrores.isEmpty() && lista->colIdentificadores.isEmpty()) m_ListaVacia = std::move(lista);
            return;
        }
        // Set before the findings are converted, so the file is withheld even if showing them goes
        // wrong.
        m_booHallazgos = true;
        dialogs::ColeccionErrores filas;
        if (!M::booObtenerColeccion(*lista, m_strIdioma, filas)) return;
        AgregarErrores(p_Nodo, filas);
        entregado = true;
    });
    return entregado;
}

void EjecucionDeclaracion::AgregarErrores(const Nodo& p_Nodo, dialogs::ColeccionErrores& p_Filas) {
    if (p_Filas.isEmpty()) return;
    // A full tree takes no more; no group is made for findings it refuses.
    if (m_Arbol->lngNumErrores >= m_Arbol->lngNumeroMaximoErrores) {
        m_Arbol->booDemasiadosErrores = true;
        return;
    }
    AgregarNodo(p_Nodo);
    m_Arbol->AgregarColeccionErrores(p_Nodo.strClave(), p_Filas);
}

// Works from the top down: for the first donor with a finding it adds the declarant, then the
// donor group, then the donor. A second donor of the same group finds both parents marked and adds
// only itself.
void EjecucionDeclaracion::AgregarNodo(const Nodo& p_Nodo) {
    if (p_Nodo.booAgregado) return;
    if (p_Nodo.padre) AgregarNodo(*p_Nodo.padre);
    m_Arbol->AgregarGrupo(p_Nodo.strTexto + p_Nodo.strNombre, p_Nodo.strClave(),
                          p_Nodo.padre ? p_Nodo.padre->strClave() : QString(), true,
                          p_Nodo.strTipo);
    p_Nodo.booAgregado = true;
}

void EjecucionDeclaracion::Construidos(bool p_booConstruido, const Registros& p_Registros, int p_intAntes,
                                       int p_intEsperados) {
    bool bien = p_booConstruido && p_Registros.count() == p_intAntes + p_intEsperados;
    for (int i = p_intAntes + 1; bien && i <= p_Registros.count(); ++i) bien = !p_Registros.item(i).isEmpty();
    if (!bien) m_booFallo = true;
}

// Both fields are written every time, one of them empty, because OTROS still holds the previous
// declarant's. "C" fills COMPLEMENTARIA, "S" fills SUSTITUTIVA, and any other type leaves both
// empty.
bool EjecucionDeclaracion::booAsignarTipoDeclaracion(const InstanciaObjeto& p_Declarante, InstanciaObjeto& p_Otros) {
    return plat::trap(QStringLiteral("Asignar Tipo Declaracion"), [&] {
        const QString tipo = plat::upper(texto(kDeclarante, QStringLiteral("TIPO"), p_Declarante));
        asignar(kOtros, QStringLiteral("COMPLEMENTARIA"), tipo == u"C" ? QStringLiteral("C") : QString(), p_Otros);
        asignar(kOtros, QStringLiteral("SUSTITUTIVA"), tipo == u"S" ? QStringLiteral("S") : QString(), p_Otros);
    });
}

// For contact type "P" the name and telephone come from the PRESENTADOR table and replace those of
// the instance in memory; the stored declarant is not changed here. With another type, or with no
// presenter row, the declarant keeps its own values and the result is true.
bool EjecucionDeclaracion::booCalcularPersonaContacto(InstanciaObjeto& p_Declarante) {
    return plat::trap(QStringLiteral("Calcular Persona de Contacto"), [&] {
        if (plat::upper(texto(kDeclarante, QStringLiteral("TIPO_CONTACTO"), p_Declarante)) != u"P") return true;
        storage::FilasDatos filas;
        if (!declarants::bdEscritura().booRecuperarDatosSQL(
                QStringLiteral("SELECT NOM_CONTACTO, TEL_CONTACTO FROM PRESENTADOR"), filas, false))
            return false;
        if (filas.isEmpty()) return true;
        const storage::FilaDatosPtr& fila = filas.item(1);
        asignar(kDeclarante, QStringLiteral("NOM_CONTACTO"), plat::trimBlanks(fila->item(1)), p_Declarante);
        asignar(kDeclarante, QStringLiteral("TEL_CONTACTO"), plat::trimBlanks(fila->item(2)), p_Declarante);
        return true;
    });
}

void EjecucionDeclaracion::AcumularTotales(const InstanciaObjeto& p_Donante, plat::Amount& p_curTotal) {
    plat::trap(QStringLiteral("Acumular Totales"), [&] {
        plat::Amount importe;
        // Tries the prepared position first and reads the field by name when that does not work.
        if (!m_LecturaDonante.booImporte(kImporte, p_Donante, importe))
            declarants::gestorObjetos().RecuperarValor(kDonante, m_LecturaDonante.nombre(kImporte), importe, p_Donante);
        p_curTotal = p_curTotal + importe;
    });
}

// Records the date, the time and the action of the run in the declarant's row, the first two as
// text, for example 05/03/2024 and 09:07:00. It is called inside the transaction opened by
// Imprimir, which confirms all the rows together.
void EjecucionDeclaracion::booActualizarTabla(const QString& p_strNif) {
    plat::trap(QStringLiteral("Actualizar Tabla"), [&] {
        const QString fecha = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        declarants::bdEscritura().booEjecutarSQL(
            QStringLiteral("UPDATE DECLARANTE SET FECHA = ") + declarants::strLiteral(fecha) +
                QStringLiteral(", HORA = ") + declarants::strLiteral(hora) + QStringLiteral(", DESTINO = ") +
                declarants::strLiteral(m_strAccion) + QStringLiteral(" WHERE NIF = ") +
                declarants::strLiteral(p_strNif),
            false, false);
    });
}

}  // namespace

ClsPresentacion::ClsPresentacion() {
    strIdioma = QStringLiteral("C");
}

// Appends to the caller's collection and compares the count before and after, so errors already in
// it do not make the selection invalid. For type "I" 25 declarations pass and 26 are refused. The
// empty selection has to be caught here because the run reads its first row straight away. An
// exception also gives false.
bool ClsPresentacion::booValidarSeleccion(const submission::SeleccionDeclaraciones& p_Datos, const QString& p_strTipo,
                                          plat::Collection<QString>& p_colErrores) {
    bool valida = false;
    plat::trap(QStringLiteral("Validar Seleccion"), [&] {
        const int antes = p_colErrores.count();
        if (p_Datos.isEmpty()) p_colErrores.add(mensaje("VAL", 7, strIdioma));
        if (p_strTipo == u"I" && p_Datos.count() > 25) p_colErrores.add(mensaje("VAL", 8, strIdioma));
        valida = p_colErrores.count() == antes;
    });
    return valida;
}

// The run's state ends with this call, so nothing carries over to the next one. False covers a
// cancelled dialog, findings and failures alike; p_booRefresh tells whether the run got as far as
// stamping the rows.
bool ClsPresentacion::booRealizarPresentacion(const submission::SeleccionDeclaraciones& p_Datos,
                                              const QString& p_strTipo, bool& p_booRefresh,
                                              submission::clsVedIdesentacion& p_Presentacion) {
    bool resultado = false;
    plat::trap(kTitulo, [&] {
        EjecucionDeclaracion ejecucion(strIdioma, p_Datos, p_strTipo, p_booRefresh, p_Presentacion);
        resultado = ejecucion.booEjecutar();
    });
    return resultado;
}

// A missing source is not an error and leaves the target untouched. Problems are not reported, so
// a trace copy that cannot be made does not change the outcome of the run.
void ClsPresentacion::MoverFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    plat::quietly([&] {
        if (!QFile::exists(p_strOrigen)) return;
        // On one file system the file itself takes the target's place, whole;
        // a copy of the data file would write it all again. There the old
        // copy goes first: a file renamed over another is flushed to the disk
        // there and then, which a trace copy does not need.
        struct stat origen {}, carpeta {};
        // The target's folder is examined and not the target, which may not exist yet. Equal
        // device numbers mean that a rename can work without copying.
        const QByteArray destino = QFile::encodeName(QFileInfo(p_strDestino).absolutePath());
        if (::stat(QFile::encodeName(p_strOrigen).constData(), &origen) == 0 &&
            ::stat(destino.constData(), &carpeta) == 0 && origen.st_dev == carpeta.st_dev)
            QFile::remove(p_strDestino);
        if (std::rename(QFile::encodeName(p_strOrigen).constData(), QFile::encodeName(p_strDestino).constData()) == 0)
            return;
        // Elsewhere the copy takes the target's place whole or not at all.
        const QString temporal = p_strDestino + QStringLiteral(".tmp");
        // QFile::copy refuses to write over an existing file, so a temporary left by an earlier
        // attempt would block this one.
        QFile::remove(temporal);
        if (QFile::copy(p_strOrigen, temporal)) {
            // QFile::rename does not replace an existing file either, so the old target has to go
            // first. The temporary lies beside the target, which keeps this last rename within one
            // folder.
            QFile::remove(p_strDestino);
            if (!QFile::rename(temporal, p_strDestino)) QFile::remove(temporal);
        }
        QFile::remove(p_strOrigen);
    });
}

}  // namespace submission_run
