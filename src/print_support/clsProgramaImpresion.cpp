#include "print_support/clsProgramaImpresion.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include "common/BFG_FIC.h"
#include "objects/clsgestorObjetos.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/StandardTexts.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "print_support/ClsGestorErrores.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/clsInterfazAlmac.h"
#include "print_support/clsLstDescrip.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace print_support {

clsProgramaImpresion::clsProgramaImpresion(const QString& p_strLineaComandos)
    : m_strLineaComandos(p_strLineaComandos) {
    m_objParametros = crear<clsGestorParametros>();
    m_objProcesador = crear<recordformat::clsProcesadorFicheros>();
    m_objImpresion = crear<ClsProcesadorImpresion>();
    m_objAlmacen = crear<clsInterfazAlmac>();
    m_objGestorObjetos = crear<objects::clsgestorObjetos>();
    m_objErrores = crear<ClsGestorErrores>();
    m_objMensajes = crear<clsGestorMensajes>();
    m_objProvincias = crear<clsLstDescrip>();
}

clsProgramaImpresion::~clsProgramaImpresion() {
    if (m_booPalabrasImpresora) plat::setPrinterWording(nullptr);
}

QString clsProgramaImpresion::strRuta(const QString& p_strNombre) const {
    return common::BFG_FIC::strComponerRuta(plat::paths::programFolder(), p_strNombre);
}

QString clsProgramaImpresion::strRutaPRN(const QString& p_strNombre) const {
    return common::BFG_FIC::strComponerRuta(strRuta(QStringLiteral("_PRN")), p_strNombre);
}

QString clsProgramaImpresion::strParametro(const QString& p_strNombre) const {
    return m_objParametros->strParametro(p_strNombre);
}

bool clsProgramaImpresion::booIniciar(const QString& p_strTitulo, const std::function<bool()>& p_pasos) {
    Paso(QStringLiteral("Inicializando variables ..."));
    try {
        return p_pasos();
    } catch (const std::exception& e) {
        plat::msgBox(m_strPaso + QLatin1Char('\n') + plat::faultText(e), plat::mb::Information, p_strTitulo);
        return false;
    }
}

bool clsProgramaImpresion::booCargarParametros(const QString& p_strConfiguracion, bool& p_booAceptado) {
    Paso(QStringLiteral("Cargando fichero de configuración ..."));
    if (!m_objParametros->booCargar_FicConfiguracion(p_strConfiguracion)) return false;
    Paso(QStringLiteral("Cargando fichero de parámetros ..."));
    p_booAceptado = true;
    if (!m_objParametros->booCargar_FicParametros(m_strLineaComandos, p_booAceptado)) return false;
    // The run's boxes from here on, the platform's causes among them, speak its language.
    if (p_booAceptado) plat::useStandardTexts(strParametro(QStringLiteral("IDIOMA")).left(1));
    return true;
}

bool clsProgramaImpresion::booValidarParametros() {
    Paso(QStringLiteral("Validando Fichero de parámetros ..."));
    QString error;
    if (m_objParametros->booValidarParametros(error)) return true;
    plat::msgBox(error, plat::mb::Exclamation, QStringLiteral("Fichero INI"));
    return false;
}

bool clsProgramaImpresion::booCargarObjetos(const QString& p_strObjetos, const QString& p_strPropiedades) {
    Paso(QStringLiteral("Configurando el interfaz de almacenamiento ..."));
    m_objAlmacen->setStrFicheroObjetos(p_strObjetos);
    m_objAlmacen->setStrFicheroPropiedades(p_strPropiedades);
    Paso(QStringLiteral("Cargando el gestor de Objetos ..."));
    return m_objGestorObjetos->booCargarGestorObjetos(*m_objAlmacen);
}

bool clsProgramaImpresion::booCargarFormatos(const QString& p_strFormatos) {
    Paso(QStringLiteral("Cargando el gestor de Ficheros ..."));
    return m_objProcesador->booFormatos_Cargar(p_strFormatos);
}

bool clsProgramaImpresion::booCargarErrores(const QString& p_strRegistro) {
    Paso(QStringLiteral("Cargando el gestor de Errores ..."));
    const QString errores = strParametro(QStringLiteral("F_ERRORES"));
    m_objErrores->strFicheroErrores = errores;
    if (common::BFG_FIC::booExisteFichero(errores)) QFile::remove(plat::trimBlanks(errores));
    if (!m_objErrores->booInicializar(p_strRegistro)) return false;
    // A run whose findings could not be kept has nothing to show for them:
    // it stops before it prints or files anything.
    return m_objErrores->booComprobarEscritura();
}

bool clsProgramaImpresion::booCargarImpresos(const QString& p_strDefinicion, const QString& p_strBorrador) {
    Paso(QStringLiteral("Cargando definición de impresos ..."));
    if (!m_objImpresion->booCargar(p_strDefinicion)) return false;
    if (versionPrograma().revision > 0)
        m_objImpresion->strBorradorWMF = common::BFG_FIC::strComponerRuta(strRuta(QStringLiteral("_WMF")), p_strBorrador);
    m_objImpresion->setStrImpresora(strParametro(QStringLiteral("IMPRESORA")));
    m_objImpresion->setStrRutaArchivo(strRuta(QStringLiteral("_WMF")));
    m_objImpresion->booInicializarImpresora();
    return true;
}

bool clsProgramaImpresion::booCargarMensajes(const QString& p_strFichero) {
    Paso(QStringLiteral("Cargando gestor de mensajes ..."));
    m_objMensajes->setStrFicheroMensajes(p_strFichero);
    if (!m_objMensajes->booCargarTabla()) return false;
    // A document the printer cannot write is told in the run's language,
    // with its cause and folder, in every box that shows it.
    plat::setPrinterWording([this](const plat::PrinterFailure& p_Fallo) {
        return FuncModuloImpresion::strFalloImpresion(*m_objMensajes, strParametro(QStringLiteral("IDIOMA")), p_Fallo);
    });
    m_booPalabrasImpresora = true;
    return true;
}

bool clsProgramaImpresion::booCargarLista(clsLstDescrip& p_objLista, const QString& p_strFichero) {
    p_objLista.intNumeroCampos = 2;
    p_objLista.intPosicionClave = 1;
    p_objLista.intPosicionDescripcion = 2;
    p_objLista.strSeparador = QStringLiteral("|");
    return p_objLista.booCargar_FicDescripciones(p_strFichero);
}

bool clsProgramaImpresion::booComprobarFicheroDatos(const QString& p_strCodigo, const QString& p_strTitulo) {
    return FuncModuloImpresion::booComprobarFicheroDatos(*m_objParametros, *m_objMensajes, p_strCodigo, p_strTitulo);
}

void clsProgramaImpresion::MostrarProgreso(clsGestorProgreso& p_objProgreso, const QString& p_strIcono,
                                           const QString& p_strCancelacion) const {
    p_objProgreso.setStrIdioma(strParametro(QStringLiteral("IDIOMA")));
    p_objProgreso.setStrTituloProceso(QStringLiteral("Orveldia"));
    p_objProgreso.setStrIconoAplicacion(strRuta(p_strIcono));
    p_objProgreso.setStrMensajeCancelacion(p_strCancelacion);
    p_objProgreso.setCurProgreso(plat::Amount());
    p_objProgreso.Mostrar();
}

void clsProgramaImpresion::AbrirDatos(plat::LineReader& p_fichero, const QString& p_strDatos) {
    p_fichero.setMaxLineLength(kLongitudMaximaLinea);
    if (!p_fichero.open(p_strDatos))
        throw plat::Error(
            plat::localText("No se puede abrir el fichero de datos: %1", "Ezin da datu-fitxategia ireki: %1")
                .arg(plat::files::readFailure(p_strDatos)),
                          plat::err::FileNotFound);
}

QString clsProgramaImpresion::strMomento() {
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace print_support
