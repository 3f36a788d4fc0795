#include "certificate_print/clsMain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <limits>

#include "certificate_print/Principal.h"
#include "common/BFG_FIC.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/clsInterfazAlmac.h"
#include "print_support/clsLstDescrip.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/FuncionesBasicas.h"

namespace certificate_print {

namespace {

const QString MEN = QStringLiteral("MEN");

// A member that cannot be made stays empty; the start-up then fails at its step.
template <class T>
std::unique_ptr<T> crear() {
    try {
        return std::make_unique<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A line of the data file longer than any record is read in pieces, so that
// no line holds more than this.
constexpr qsizetype kLongitudMaximaLinea = 32767;

}  // namespace

clsMain::clsMain(const QString& p_strLineaComandos) : m_strLineaComandos(p_strLineaComandos) {
    m_objParametros = crear<print_support::clsGestorParametros>();
    m_objProcesador = crear<recordformat::clsProcesadorFicheros>();
    m_objAlmacen = crear<print_support::clsInterfazAlmac>();
    m_objGestorObjetos = crear<objects::clsgestorObjetos>();
    m_objErrores = crear<print_support::ClsGestorErrores>();
    m_objMensajes = crear<print_support::clsGestorMensajes>();
    m_objImpresion = crear<print_support::ClsProcesadorImpresion>();
    m_objProvincias = crear<print_support::clsLstDescrip>();
    m_objClaves = crear<print_support::clsLstDescrip>();
    m_booAceptado = true;
    plat::quietly([&] {
        if (m_objImpresion && print_support::versionPrograma().revision > 0)
            m_objImpresion->strBorradorWMF =
                common::BFG_FIC::strComponerRuta(strRuta(QStringLiteral("_WMF")), QStringLiteral("CertelBOR.BMP"));
    });
}

clsMain::~clsMain() = default;

QString clsMain::strRuta(const QString& p_strNombre) const {
    return common::BFG_FIC::strComponerRuta(plat::paths::programFolder(), p_strNombre);
}

QString clsMain::strRutaPRN(const QString& p_strNombre) const {
    return common::BFG_FIC::strComponerRuta(strRuta(QStringLiteral("_PRN")), p_strNombre);
}

QString clsMain::strParametro(const QString& p_strNombre) const {
    return m_objParametros->strParametro(p_strNombre);
}

QString clsMain::strMensaje(const QString& p_strCodigo) const {
    return plat::trimBlanks(m_objMensajes->strMensaje(p_strCodigo, MEN, strParametro(QStringLiteral("IDIOMA"))));
}

void clsMain::Coleccionar(const QString& p_strCodigo, const QString& p_strReferencia, const QString& p_strDescripcion,
                          ColeccionErrores& p_colErrores) {
    m_objErrores->booActualizarColeccionErrores(0, p_strCodigo, MEN, p_strDescripcion, p_strReferencia, p_colErrores);
}

// ---------------- The whole run ----------------

bool clsMain::booRealizarDeclaraciones(print_support::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Realizar Declaraciones");
    bool iniciado = false;
    try {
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
    if (!m_booAceptado) {
        m_resultado = Resultado::NoAceptada;
        return false;
    }
    bool comprobado = false;
    plat::trap(titulo, [&] { comprobado = booComprobarFicheroDatos(); });
    if (!comprobado) {
        m_resultado = Resultado::SinDatos;
        return false;
    }
    plat::trap(titulo, [&] {
        Principal::booRealizarCopia(m_objParametros->strFicheroParametros, strRuta(QStringLiteral("OZKPAR.TXT")));
    });
    plat::trap(titulo, [&] {
        Principal::booRealizarCopia(strParametro(QStringLiteral("F_DATOS")), strRuta(QStringLiteral("OZKDAT.TXT")));
    });
    bool leido = false;
    plat::trap(titulo, [&] { leido = booLeerFicheroPrincipal(p_GestorProgreso); });
    plat::trap(titulo, [&] {
        Principal::booRealizarCopia(strParametro(QStringLiteral("F_ERRORES")), strRuta(QStringLiteral("OZKERR.TXT")));
    });
    if (!leido)
        m_resultado = Resultado::ConFallos;
    else if (p_GestorProgreso.booCancelado())
        m_resultado = Resultado::Cancelada;
    else
        m_resultado = Resultado::Completa;
    return leido;
}

bool clsMain::booInicializarAplicacion() {
    QString paso = QStringLiteral("Inicializando variables ...");
    try {
        const QString parEntrada = strRutaPRN(QStringLiteral("PAR_ENTRADA_DON.TXT"));
        const QString fEnt = strRutaPRN(QStringLiteral("F_ENT_DON.TXT"));
        const QString fLog = strRutaPRN(QStringLiteral("F_LOG_DON.TXT"));
        const QString provincias = strRutaPRN(QStringLiteral("PROVINCIAS_DON.TXT"));
        const QString claves = strRutaPRN(QStringLiteral("CLAVES_DON.TXT"));

        paso = QStringLiteral("Cargando fichero de configuración ...");
        if (!m_objParametros->booCargar_FicConfiguracion(parEntrada)) return false;

        paso = QStringLiteral("Cargando fichero de parámetros ...");
        bool aceptado = true;
        if (!m_objParametros->booCargar_FicParametros(m_strLineaComandos, aceptado)) return false;
        m_booAceptado = aceptado;

        if (m_booAceptado) {
            paso = QStringLiteral("Validando Fichero de parámetros ...");
            QString error;
            if (!m_objParametros->booValidarParametros(error)) {
                plat::msgBox(error, plat::mb::Exclamation, QStringLiteral("Fichero INI"));
                return false;
            }

            paso = QStringLiteral("Configurando el interfaz de almacenamiento ...");
            m_objAlmacen->setStrFicheroObjetos(strRutaPRN(QStringLiteral("OBJ_OBJ_DON.TXT")));
            m_objAlmacen->setStrFicheroPropiedades(strRutaPRN(QStringLiteral("OBJ_PRO_DON.TXT")));

            paso = QStringLiteral("Cargando el gestor de Objetos ...");
            if (!m_objGestorObjetos->booCargarGestorObjetos(*m_objAlmacen)) return false;

            paso = QStringLiteral("Cargando el gestor de Ficheros ...");
            if (!m_objProcesador->booFormatos_Cargar(fEnt)) return false;

            paso = QStringLiteral("Cargando el gestor de Errores ...");
            const QString errores = strParametro(QStringLiteral("F_ERRORES"));
            m_objErrores->strFicheroErrores = errores;
            if (common::BFG_FIC::booExisteFichero(errores)) QFile::remove(plat::trimBlanks(errores));
            if (!m_objErrores->booInicializar(fLog)) return false;

            paso = QStringLiteral("Cargando definición de impresos ...");
            if (!m_objImpresion->booCargar(strRutaPRN(QStringLiteral("DEF_IMP_DON.TXT")))) return false;
            m_objImpresion->setStrImpresora(strParametro(QStringLiteral("IMPRESORA")));
            m_objImpresion->setStrRutaArchivo(strRuta(QStringLiteral("_WMF")));
            m_objImpresion->booInicializarImpresora();

            paso = QStringLiteral("Cargando gestor de mensajes ...");
            m_objMensajes->setStrFicheroMensajes(strRutaPRN(QStringLiteral("MENSAJES_DON.TXT")));
            if (!m_objMensajes->booCargarTabla()) return false;
        }

        paso = QStringLiteral("Cargando gestor de mensajes ...");
        for (print_support::clsLstDescrip* lista : {m_objProvincias.get(), m_objClaves.get()}) {
            lista->intNumeroCampos = 2;
            lista->intPosicionClave = 1;
            lista->intPosicionDescripcion = 2;
            lista->strSeparador = QStringLiteral("|");
        }
        if (!m_objProvincias->booCargar_FicDescripciones(provincias)) return false;
        if (!m_objClaves->booCargar_FicDescripciones(claves)) return false;
        return true;
    } catch (const std::exception& e) {
        plat::msgBox(paso + QLatin1Char('\n') + plat::faultText(e), plat::mb::Information,
                     QStringLiteral("Inicializando Aplicación"));
        return false;
    }
}

bool clsMain::booComprobarFicheroDatos() {
    return print_support::FuncModuloImpresion::booComprobarFicheroDatos(
        *m_objParametros, *m_objMensajes, QStringLiteral("534"),
        QStringLiteral("Orveldia 182 - Certificado de Donativos (2004)"));
}

// ---------------- Reading the data file ----------------

bool clsMain::booLeerFicheroPrincipal(print_support::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Leer Fichero Principal");
    bool fallo = false;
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
        ascii = plat::upper(strParametro(QStringLiteral("TIPO_CARACTERES"))) == QLatin1String("ASCII");
    });
    paso([&] {
        p_GestorProgreso.setStrIdioma(strParametro(QStringLiteral("IDIOMA")));
        p_GestorProgreso.setStrTituloProceso(QStringLiteral("Orveldia"));
        p_GestorProgreso.setStrIconoAplicacion(strRuta(QStringLiteral("ozk_don.ico")));
        p_GestorProgreso.setStrMensajeCancelacion(cancelacion);
        p_GestorProgreso.setCurProgreso(plat::Amount());
        p_GestorProgreso.Mostrar();
    });
    plat::LineReader fichero(plat::LineEnds::CrLfOrLf, plat::CodePage::Windows1252);
    fichero.setMaxLineLength(kLongitudMaximaLinea);
    bool abierto = false;
    paso([&] {
        if (!fichero.open(plat::trimBlanks(datos)))
            throw plat::Error(QStringLiteral("No se puede abrir el fichero de datos '%1'").arg(datos),
                              plat::err::FileNotFound);
        abierto = true;
    });
    paso([&] {
        const QString ahora = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        Coleccionar(QStringLiteral("094"), QStringLiteral("----------"),
                    strMensaje(QStringLiteral("094")) + QLatin1Char(' ') + ahora + QLatin1Char(' ') + datos, errores);
    });
    while (abierto && !fallo && !p_GestorProgreso.booCancelado() && !fichero.atEnd()) {
        paso([&] {
            QString linea = fichero.readLine();
            if (fichero.failed())
                throw plat::Error(QStringLiteral("No se puede leer el fichero de datos '%1'").arg(datos), 57);
            if (ascii) linea = validators::FuncionesBasicas::strOemToAnsi(linea);
            if (!print_support::FuncionesBasicas::booConvertirHOST_SinAsteriscos(linea)) {
                fallo = true;
                return;
            }
            if (plat::trimBlanks(linea).isEmpty()) return;
            const QString tipo = plat::trimBlanks(
                m_objProcesador->strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_REG"), QString(), 0));
            if (tipo == QLatin1String("R01")) {
                DatosObjetos valores;
                booTratarDeclaracion(grupo, valores, errores, p_GestorProgreso);
                grupo.clear();
            }
            if (!fallo) grupo << linea;
        });
    }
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
    return !fallo && grabado;
}

bool clsMain::booTratarDeclaracion(Registros& p_Registros, DatosObjetos& p_colValores, ColeccionErrores& p_colErrores,
                                   print_support::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Tratar Declaración");
    bool bien = true;
    clsMI182 certificado;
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
    if (p_Registros.isEmpty() || p_GestorProgreso.booCancelado()) return true;
    // The counter stops at its largest value rather than wrap to a number already used.
    if (m_intContador < std::numeric_limits<int32_t>::max()) ++m_intContador;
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
    plat::trap(titulo, [&] { QCoreApplication::processEvents(); });
    return bien;
}

}  // namespace certificate_print
