/*
 * Ties the viewer's parts together: the constructor makes the helpers for messages, record formats
 * and record types, booInicializar loads them, and Mostrar runs the window. The file names, masks
 * and language must be set before booInicializar, which reads them. The remaining methods pass
 * questions about a record or type on to the helpers, and a failure there comes back as an empty
 * text or false instead of an exception.
 */
#include "submission_viewer/clsVisor.h"

#include <QCoreApplication>
#include <QThread>

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "dialogs/clsGesMSG.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "submission_viewer/ClsGestorTipos.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"

namespace submission_viewer {

const QString clsVisor::kClaveArchivoPorDefecto = QStringLiteral("CLAVE ARCHIVO INTERNET");

// Each helper is made in its own quiet call, so that one failing leaves its pointer null without
// stopping the others.
clsVisor::clsVisor() {
    plat::quietly([&] { objGesMsg = std::make_shared<dialogs::clsGesMSG>(); });
    plat::quietly([&] { ZavEzaheros = std::make_shared<recordformat::clsProcesadorFicheros>(); });
    plat::quietly([&] { objGesTipos = std::make_shared<ClsGestorTipos>(); });
    strNombre = QStringLiteral("VISOR");
    strIdioma = QStringLiteral("C");
    lngTamaño = 7;
}

clsVisor::~clsVisor() = default;

// Stops at the first problem, so the user sees one message at a time. Either mask is enough on its
// own.
bool clsVisor::booComprobarParametros() {
    return plat::trap(QString(), [&] {
        auto aviso = [](const QString& texto) {
            plat::msgBox(texto, plat::mb::Information, QStringLiteral("OZK"));
            return false;
        };
        if (!common::BFG_FIC::booExisteFichero(strFicFormatoEntrada))
            return aviso(QStringLiteral("Falta (o no existe) el Fichero de Formatos de Entrada.'") +
                         strFicFormatoEntrada + QLatin1Char('\''));
        if (plat::trimBlanks(strMascaraFicDisquete).isEmpty() && plat::trimBlanks(strMascaraFicInternet).isEmpty())
            return aviso(QStringLiteral("Debe consignar al menos una de las máscaras."));
        if (!common::BFG_FIC::booExisteFichero(strBDL))
            return aviso(QStringLiteral("Falta (o no existe) la base de datos de lectura.'") + strBDL +
                         QLatin1Char('\''));
        return true;
    });
}

// Stops at the first step that fails. One open database serves both the messages and the types,
// and the message table is named after the viewer: "VISOR" gives "VISOR_MENSAJES".
bool clsVisor::booInicializar() {
    return plat::trap(QString(), [&] {
        if (!booComprobarParametros()) return false;
        auto db = plat::jet::Database::open(strBDL, false, true);
        objGesMsg->strIdioma = strIdioma;
        objGesMsg->strTabla = strNombre + QStringLiteral("_MENSAJES");
        objGesMsg->strCampoCodigo = QStringLiteral("TAG");
        if (!objGesMsg->booCargar(db)) return false;
        if (!ZavEzaheros->booFormatos_Cargar(strFicFormatoEntrada)) return false;
        objGesTipos->strIdioma = strIdioma;
        objGesTipos->strNombre = strNombre;
        return objGesTipos->booCargar(db);
    });
}

void clsVisor::Mostrar() {
    plat::quietly([&] {
        auto ventana = std::make_unique<F_PANTALLA_VISOR>();
        // The window holds a bare pointer, so this object must outlive it. It does, as the window
        // is destroyed before Mostrar returns.
        ventana->objVisor = this;
        ventana->show();
        // Blocks the caller until the window clears booActivo. Events are handled here about ten
        // times a second, and without processEvents the window could neither react nor close.
        while (ventana->booActivo) {
            QThread::msleep(100);
            QCoreApplication::processEvents();
        }
    });
}

QString clsVisor::strClaveArchivo() const {
    QString clave;
    plat::quietly([&] {
        clave = common::BFG_FINI::strLeerINI(strFicheroConfiguracion, QStringLiteral("Visor"), QStringLiteral("Clave"),
                                             kClaveArchivoPorDefecto);
    });
    // Covers a key that is present but empty, and a read that failed and left clave unset.
    return clave.isEmpty() ? kClaveArchivoPorDefecto : clave;
}

bool clsVisor::booFTO_CamposValoresCOL(const QString& p_strRegistro, recordformat::Valores& p_Col) {
    return plat::trap(QStringLiteral("Campo Valor COl"),
                      [&] { return ZavEzaheros->booFTO_CamposValoresCOL(p_strRegistro, p_Col, QString()); });
}

QString clsVisor::strObtenerCampoContenido(const QString& p_strTipo) {
    QString r;
    plat::trap(QStringLiteral("Obtener Campo Contenido"), [&] { r = objGesTipos->strObtenerCampoContenido(p_strTipo); });
    return r;
}

QString clsVisor::strObtenerDescripcion(const QString& p_strTipo) {
    QString r;
    plat::trap(QStringLiteral("Obtener Descripcion"), [&] { r = objGesTipos->strObtenerDescripcion(p_strTipo); });
    return r;
}

QString clsVisor::strObtenerTipoPadre(const QString& p_strTipo) {
    QString r;
    plat::trap(QStringLiteral("Obtener Tipo Padre"), [&] { r = objGesTipos->strObtenerTipoPadre(p_strTipo); });
    return r;
}

bool clsVisor::booExclusivoColectivas(const QString& p_strTipo) {
    return plat::trap(QStringLiteral("Exclusivo Colectivas"),
                      [&] { return objGesTipos->colTipos.item(p_strTipo)->booExclusivoColectivas; });
}

// Finds the type of a record, first as it stands and then as the unknown format. A format that is
// recognised but not among the loaded types gives an empty text, and Imprimir skips such records.
QString clsVisor::strObtenerFormato(const QString& p_strReg) {
    QString resultado;
    plat::trap(QString(), [&] {
        recordformat::Valores errores;
        QString formato;
        if (ZavEzaheros->booVerificarRegistro_Extendida(p_strReg, errores, formato)) {
            for (const auto& t : objGesTipos->colTipos)
                if (t->strTipo == formato) {
                    resultado = formato;
                    return;
                }
            return;
        }
        if (plat::trimBlanks(strFormatoDesconocido).isEmpty()) {
            resultado = strFormatoDesconocido;
            return;
        }
        QString copia = p_strReg;
        // Writing to the first character needs one to exist. The fault is caught by the trap
        // around it, so an empty record ends with an empty type.
        if (copia.isEmpty()) throw plat::err::fault(plat::err::InvalidCall);
        // The second check sees the record with its first character replaced by that of the
        // unknown format: if that format began with "Z", "7ABC" would be tried as "ZABC". The
        // change is made on a copy, leaving the caller's record as it was.
        copia[0] = strFormatoDesconocido[0];
        QString nombre = strFormatoDesconocido;
        errores.clear();
        if (ZavEzaheros->booVerificarRegistro_Extendida(copia, errores, nombre)) resultado = nombre;
    });
    return resultado;
}

QString clsVisor::strObtenerValorCampo(const QString& p_strReg, const QString& p_strCampo) {
    QString r;
    plat::trap(QString(), [&] { r = ZavEzaheros->strFTO_ExtraerCampo(p_strReg, p_strCampo, QString(), 0, QString()); });
    return r;
}

}  // namespace submission_viewer
