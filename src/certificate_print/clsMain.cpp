/*
 * Drives a run from start-up to exit status: parameters and definitions are loaded, the data file
 * is checked, and its lines are gathered into groups that each go to a clsMI182 for treatment. The
 * order is fixed, because messages, formats and error handling come from managers that
 * booInicializarAplicacion fills. One error collection passes through the whole reading and is
 * written once at its end. Cancellation is polled from the progress object between lines and
 * before a group is treated.
 */
#include "certificate_print/clsMain.h"

#include <QCoreApplication>
#include <limits>

#include "certificate_print/Principal.h"
#include "common/Ejercicio.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/clsLstDescrip.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/FuncionesBasicas.h"

namespace certificate_print {

namespace {

// Goes to both the message lookup and the error collection, so the two calls name the same type.
const QString MEN = QStringLiteral("MEN");

}  // namespace

clsMain::clsMain(const QString& p_strLineaComandos) : clsProgramaImpresion(p_strLineaComandos) {
    m_objClaves = print_support::crear<print_support::clsLstDescrip>();
}

// Defined here because the unique_ptr member needs clsLstDescrip to be a complete type when it is
// destroyed.
clsMain::~clsMain() = default;

QString clsMain::strMensaje(const QString& p_strCodigo) const {
    return plat::trimBlanks(m_objMensajes->strMensaje(p_strCodigo, MEN, strParametro(QStringLiteral("IDIOMA"))));
}

// The error manager takes the description before the reference, the reverse of the order here;
// both are QString, so a swap would still compile.
void clsMain::Coleccionar(const QString& p_strCodigo, const QString& p_strReferencia, const QString& p_strDescripcion,
                          ColeccionErrores& p_colErrores) {
    m_objErrores->booActualizarColeccionErrores(0, p_strCodigo, MEN, p_strDescripcion, p_strReferencia, p_colErrores);
}

// ---------------- The whole run ----------------

bool clsMain::booRealizarDeclaraciones(print_support::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Realizar Declaraciones");
    bool iniciado = false;
    try {
        // An exception and a false result end alike, in the message box and SinIniciar.
        iniciado = booInicializarAplicacion();
    } catch (const std::exception&) {
        iniciado = false;
    }
    if (!iniciado) {
        plat::msgBox(QStringLiteral("Error en la inicialización de objetos"), plat::mb::Exclamation,
                     QStringLiteral("Inicializar Objetos"));
        m_resultado = Resultado::SinIniciar;
        return false;
    }
    // Tested only after a successful start, since the flag begins as true and gets its real value
    // while the parameters load.
    if (!m_booAceptado) {
        m_resultado = Resultado::NoAceptada;
        return false;
    }
    // Starts as false so that an exception caught by the trap counts as a failed check.
    bool comprobado = false;
    plat::trap(titulo, [&] { comprobado = booComprobarFicheroDatos(); });
    if (!comprobado) {
        m_resultado = Resultado::SinDatos;
        return false;
    }
    // Each copy has a trap of its own and its outcome is not looked at, so m_resultado depends on
    // the reading alone.
    plat::trap(titulo, [&] {
        Principal::booRealizarCopia(m_objParametros->strFicheroParametros, strRuta(QStringLiteral("OZKPAR.TXT")));
    });
    plat::trap(titulo, [&] {
        Principal::booRealizarCopia(strParametro(QStringLiteral("F_DATOS")), strRuta(QStringLiteral("OZKDAT.TXT")));
    });
    bool leido = false;
    plat::trap(titulo, [&] { leido = booLeerFicheroPrincipal(p_GestorProgreso); });
    // Comes after the reading, which writes the run's errors as one of its last steps.
    plat::trap(titulo, [&] {
        Principal::booRealizarCopia(strParametro(QStringLiteral("F_ERRORES")), strRuta(QStringLiteral("OZKERR.TXT")));
    });
    // Failure is tested before cancellation: a run that was cancelled and also failed ends as
    // ConFallos.
    if (!leido)
        m_resultado = Resultado::ConFallos;
    else if (p_GestorProgreso.booCancelado())
        m_resultado = Resultado::Cancelada;
    else
        m_resultado = Resultado::Completa;
    return leido;
}

bool clsMain::booInicializarAplicacion() {
    return booIniciar(QStringLiteral("Inicializando Aplicación"), [&] {
        // Also sets m_booAceptado, which decides whether the definitions below are loaded at all.
        if (!booCargarParametros(strRutaPRN(QStringLiteral("PAR_ENTRADA_DON.TXT")), m_booAceptado)) return false;
        // Left without accepting, the run reads nothing but its lists.
        if (m_booAceptado) {
            if (!booValidarParametros()) return false;
            if (!booCargarObjetos(strRutaPRN(QStringLiteral("OBJ_OBJ_DON.TXT")),
                                  strRutaPRN(QStringLiteral("OBJ_PRO_DON.TXT"))))
                return false;
            if (!booCargarFormatos(strRutaPRN(QStringLiteral("F_ENT_DON.TXT")))) return false;
            if (!booCargarErrores(strRutaPRN(QStringLiteral("F_LOG_DON.TXT")))) return false;
            if (!booCargarImpresos(strRutaPRN(QStringLiteral("DEF_IMP_DON.TXT")), QStringLiteral("CertelBOR.BMP")))
                return false;
            if (!booCargarMensajes(strRutaPRN(QStringLiteral("MENSAJES_DON.TXT")))) return false;
        }
        Paso(QStringLiteral("Cargando gestor de mensajes ..."));
        // The second list is loaded only if the first one succeeded; a false from either makes the
        // whole start fail.
        return booCargarLista(*m_objProvincias, strRutaPRN(QStringLiteral("PROVINCIAS_DON.TXT"))) &&
               booCargarLista(*m_objClaves, strRutaPRN(QStringLiteral("CLAVES_DON.TXT")));
    });
}

bool clsMain::booComprobarFicheroDatos() {
    // The qualified name is required: this class's method without arguments hides the base one of
    // the same name.
    return clsProgramaImpresion::booComprobarFicheroDatos(
        QStringLiteral("534"), QStringLiteral("Orveldia 182 - Certificado de Donativos (%1)").arg(common::kTextoEjercicio));
}

// ---------------- Reading the data file ----------------

bool clsMain::booLeerFicheroPrincipal(print_support::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Leer Fichero Principal");
    bool fallo = false;
    // Runs one step under a trap and remembers a failure. The flag is never cleared, yet later
    // steps still run, so the closing entry and the error file are attempted even after a failed
    // reading.
    const auto paso = [&](auto&& f) {
        if (!plat::trap(titulo, f)) fallo = true;
    };
    ColeccionErrores errores;
    Registros grupo;
    QString datos, cancelacion;
    bool ascii = false;
    paso([&] {
        datos = strParametro(QStringLiteral("F_DATOS"));
        cancelacion = strMensaje(QStringLiteral("112"));
        // The parameter's case does not matter: "ascii" and "ASCII" both switch on the conversion
        // of each line.
        ascii = plat::upper(strParametro(QStringLiteral("TIPO_CARACTERES"))) == QLatin1String("ASCII");
    });
    paso([&] { MostrarProgreso(p_GestorProgreso, QStringLiteral("ozk_don.ico"), cancelacion); });
    plat::LineReader fichero(plat::LineEnds::CrLfOrLf, plat::CodePage::Windows1252);
    bool abierto = false;
    paso([&] {
        AbrirDatos(fichero, plat::trimBlanks(datos));
        abierto = true;
    });
    // Runs even if the file could not be opened, so the collection still gets its opening entry.
    paso([&] {
        Coleccionar(QStringLiteral("094"), QStringLiteral("----------"),
                    strMensaje(QStringLiteral("094")) + QLatin1Char(' ') + strMomento() + QLatin1Char(' ') + datos,
                    errores);
    });
    // One failed step ends the reading, since fallo is tested before each new line.
    while (abierto && !fallo && !p_GestorProgreso.booCancelado() && !fichero.atEnd()) {
        paso([&] {
            QString linea = fichero.readLine();
            if (fichero.failed())
                throw plat::Error(plat::localText("No se puede leer el fichero de datos '%1'",
                                                  "Ezin da '%1' datu-fitxategia irakurri")
                                      .arg(datos),
                                  plat::err::DeviceIO);
            // Must precede the extraction of the record type, which works on the converted text.
            if (ascii) linea = validators::FuncionesBasicas::strOemToAnsi(linea);
            if (!print_support::FuncionesBasicas::booConvertirHOST_SinAsteriscos(linea)) {
                // The return leaves only this step; it is the flag that stops the loop.
                fallo = true;
                return;
            }
            // Blank lines are skipped and never become part of a group.
            if (plat::trimBlanks(linea).isEmpty()) return;
            const QString tipo = plat::trimBlanks(
                m_objProcesador->strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_REG"), QString(), 0));
            // A new "R01" closes the group before it. With lines R01, a, R01, b, the first R01
            // finds an empty group, the second treats R01 and a, and the group R01, b is left for
            // the code after the loop.
            if (tipo == QLatin1String("R01")) {
                DatosObjetos valores;
                booTratarDeclaracion(grupo, valores, errores, p_GestorProgreso);
                grupo.clear();
            }
            if (!fallo) grupo << linea;
        });
    }
    // No further "R01" closes the last group, so it is treated here; a cancelled run drops it
    // untreated.
    if (!p_GestorProgreso.booCancelado()) {
        DatosObjetos valores;
        bool tratado = false;
        paso([&] { tratado = booTratarDeclaracion(grupo, valores, errores, p_GestorProgreso); });
        if (!tratado) fallo = true;
    }
    grupo.clear();
    paso([&] {
        const QString grabando = strMensaje(QStringLiteral("114"));
        if (!p_GestorProgreso.booCancelado()) p_GestorProgreso.setStrProcesoEnCurso(grabando);
    });
    // Has to come before the saving, or the closing entry would be missing from the file. A
    // cancelled run with no failure closes with "102" too.
    paso([&] {
        const QString cierre = fallo ? QStringLiteral("103") : QStringLiteral("102");
        Coleccionar(cierre, QString(), strMensaje(cierre), errores);
    });
    bool grabado = false;
    paso([&] { grabado = m_objErrores->booGrabarErroresEjecucion(errores); });
    paso([&] {
        if (!p_GestorProgreso.booCancelado())
            p_GestorProgreso.setCurProgreso(p_GestorProgreso.curProgreso() + plat::Amount::fromUnits(50));
    });
    // A failed save comes too late to change the closing entry, so it shows only in this result.
    return !fallo && grabado;
}

// Treats one group and returns false if the certificate failed or threw. The caller keeps
// ownership of the group and clears it afterwards.
bool clsMain::booTratarDeclaracion(Registros& p_Registros, DatosObjetos& p_colValores, ColeccionErrores& p_colErrores,
                                   print_support::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Tratar Declaración");
    bool bien = true;
    // A new object for each group, so no reference or printing state carries over from the
    // previous certificate.
    clsMI182 certificado;
    // Lends the managers as plain pointers; they belong to the run and outlive this local object.
    plat::trap(titulo, [&] {
        certificado.clsGestorObjetos = m_objGestorObjetos.get();
        certificado.clsProcesadorFicheros = m_objProcesador.get();
        certificado.ClsProcesadorImpresion = m_objImpresion.get();
        certificado.clsGestorParametros = m_objParametros.get();
        certificado.clsGestorErrores = m_objErrores.get();
        certificado.clsGestorMensajes = m_objMensajes.get();
        certificado.clsGestorProgreso = &p_GestorProgreso;
        certificado.clsListaProvincias = m_objProvincias.get();
        certificado.clsListaClaves = m_objClaves.get();
    });
    // An empty group is a success and uses up no number, which covers the first "R01" and a file
    // without records.
    if (p_Registros.isEmpty() || p_GestorProgreso.booCancelado()) return true;
    // The counter stops at its largest value rather than wrap to a number already used.
    if (m_intContador < std::numeric_limits<int32_t>::max()) ++m_intContador;
    // The twelfth group gets "REF0000012". The counter moves before the treatment, so a
    // certificate that fails keeps its number.
    const QString referencia = QStringLiteral("REF") + plat::formatZeroPadded(m_intContador, 7);
    plat::trap(titulo, [&] {
        p_GestorProgreso.setStrProcesoGeneral(strMensaje(QStringLiteral("155")) + QLatin1Char(' ') +
                                              QString::number(m_intContador));
    });
    certificado.setIntNumeroDeclaracionProceso(m_intContador);
    certificado.setStrReferencia(referencia);
    if (!plat::trap(titulo, [&] {
            if (!certificado.booProcesarDeclaracion(p_Registros, p_colValores, p_colErrores, &p_GestorProgreso))
                bien = false;
        }))
        bien = false;
    // Lets Qt deliver waiting events between certificates, which the reading loop would otherwise
    // hold up.
    plat::trap(titulo, [&] { QCoreApplication::processEvents(); });
    return bien;
}

}  // namespace certificate_print
