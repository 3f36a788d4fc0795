/*
 * Starts and releases the managers that the attached documents work with, and holds the procedures
 * they share: loading a row into objects, showing a finding, wrapping text, asking for print
 * options, looking up persons and periods. The managers live in namespace globals, so the lookups
 * and messages work only between booInicializar and Finalizar. Much of the work runs inside
 * plat::trap, so a caller learns of a fault through a false, empty or unchanged result and not
 * through an exception.
 */
#include "attached_documents/PRINCIPAL.h"

#include "attached_documents/F_IMPRESORA.h"
#include "common/BFG_FIC.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"

namespace attached_documents {

std::shared_ptr<storage::clsInterfazAlmacDAO36> gobjBDDocumentos;
std::shared_ptr<catalogues::clsGestorMensajes> gobjGestorMensajes;
std::shared_ptr<screens::clsGestorPantallas> gobjGestorPantallas;
std::shared_ptr<objects::clsgestorObjetos> gobjGestorObjetos;
std::shared_ptr<storage::clsGestorConexSQL> gobjGestorConexiones;
std::shared_ptr<print_support::ClsProcesadorImpresion> gobjProcesadorImpresion;

namespace PRINCIPAL {

namespace {

// The path in the platform's form, so that every file layer finds it.
QString rutaPrograma(const QString& p_strRelativa) {
    // The relative paths are written with backslashes and begin with one, so the joined path is
    // normalized as a whole.
    return plat::paths::normalize(common::BFG_FIC::strComponerRuta(plat::paths::programFolder(), p_strRelativa));
}

// Makes an SQL text literal: the quotes inside are doubled so that they cannot end it early.
// O'Neil becomes 'O''Neil', and an empty text becomes ''.
QString literal(const QString& p_strTexto) {
    QString t = p_strTexto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

QString strRutaBaseDatos() {
    return rutaPrograma(QStringLiteral("\\_AX\\AX.MDB"));
}
QString strRutaDefinicionPaginas() {
    return rutaPrograma(QStringLiteral("\\_AX\\_PRN\\DEF_IMP_AX") + QStringLiteral(".TXT"));
}
QString strRutaBorrador() {
    return rutaPrograma(QStringLiteral("\\_AX\\_WMF\\BOR.BMP"));
}
QString strRutaImagenes() {
    return rutaPrograma(QStringLiteral("\\_AX\\_WMF"));
}

// The order matters: the screen, object and connection managers load through the database that the
// first step connects. Each global is set before its load is tried, so after a failure the
// managers made so far stay in place until Finalizar or a later call replaces them.
bool booInicializar(bool p_booPruebas) {
    const QString titulo = QStringLiteral("Inicializar");
    const QString ruta = strRutaBaseDatos();
    // Each step runs only while the earlier ones succeeded; a fault in one
    // is shown and counts as its failure.
    auto paso = [&](auto&& f) { return plat::trap(titulo, [&] { return f(); }); };
    bool ok = paso([&] {
        gobjBDDocumentos = std::make_shared<storage::clsInterfazAlmacDAO36>();
        return gobjBDDocumentos->booConectar(ruta, false, false);
    });
    // The message catalogue takes the path of the database, while the three managers after it read
    // through the connection opened above.
    ok = ok && paso([&] {
        gobjGestorMensajes = std::make_shared<catalogues::clsGestorMensajes>();
        return gobjGestorMensajes->booInicializar(ruta, QStringLiteral("CON"), QStringLiteral("CON"));
    });
    ok = ok && paso([&] {
        gobjGestorPantallas = std::make_shared<screens::clsGestorPantallas>();
        return gobjGestorPantallas->booCargarGestorPantallas(gobjBDDocumentos.get());
    });
    ok = ok && paso([&] {
        gobjGestorObjetos = std::make_shared<objects::clsgestorObjetos>();
        return gobjGestorObjetos->booCargarGestorObjetos(*gobjBDDocumentos);
    });
    ok = ok && paso([&] {
        gobjGestorConexiones = std::make_shared<storage::clsGestorConexSQL>();
        return gobjGestorConexiones->booCargarConexiones(*gobjBDDocumentos);
    });
    ok = ok && paso([&] {
        gobjProcesadorImpresion = std::make_shared<print_support::ClsProcesadorImpresion>();
        if (!gobjProcesadorImpresion->booCargar(strRutaDefinicionPaginas())) return false;
        // Outside test mode the property is not touched.
        if (p_booPruebas) gobjProcesadorImpresion->strBorradorWMF = strRutaBorrador();
        return true;
    });
    // The image folder is set outside the chain: a fault here is shown, but ok keeps its value and
    // the start still counts as successful.
    if (ok) plat::trap(titulo, [&] { gobjProcesadorImpresion->setStrRutaArchivo(strRutaImagenes()); });
    return ok;
}

// The managers that loaded through gobjBDDocumentos are released before it. Resetting an empty
// pointer does nothing, so this can also follow a start that stopped halfway or be called twice.
void Finalizar() {
    plat::quietly([] { gobjGestorPantallas.reset(); });
    plat::quietly([] { gobjGestorObjetos.reset(); });
    plat::quietly([] { gobjGestorConexiones.reset(); });
    plat::quietly([] { gobjBDDocumentos.reset(); });
    plat::quietly([] { gobjProcesadorImpresion.reset(); });
    plat::quietly([] { gobjGestorMensajes.reset(); });
}

// Generates the SELECT, runs it and moves the row in, stopping at the first step that gives
// nothing. A refused statement, an empty result and a fault all come back as false, so the caller
// cannot tell them apart by the result.
bool booRecuperarDatosConexion(const QString& p_strConexion, objects::DatosObjetos& p_colObjetos,
                               storage::clsGestorConexSQL& p_objGestorConexiones,
                               objects::clsgestorObjetos& p_objGestorObjetos, storage::clsInterfazAlmacDAO36* p_objBD) {
    bool encontrado = false;
    const bool sinFallo = plat::trap(QStringLiteral("Recuperar datos conexion"), [&] {
        storage::ListaTextos sentencias;
        if (!p_objGestorConexiones.booGenerarSELECT(p_strConexion, p_colObjetos, *gobjGestorObjetos, sentencias))
            return;
        // Without a database from the caller the library's own is used; if that is not set either,
        // the fault is raised here and not through a null pointer.
        storage::clsInterfazAlmacDAO36* bd = p_objBD ? p_objBD : gobjBDDocumentos.get();
        if (!bd) throw plat::err::objectNotSet(QStringLiteral("base de datos"));
        storage::FilasDatos filas;
        // Collections count from 1, so item(1) is the first statement, and below it the first row;
        // further rows are ignored.
        if (!bd->booRecuperarDatosSQL(sentencias.item(1), filas, false) || filas.isEmpty()) return;
        p_objGestorConexiones.booBAS_MEM(p_strConexion, *filas.item(1), p_colObjetos, p_objGestorObjetos);
        encontrado = true;
    });
    return sinFallo && encontrado;
}

// The list must hold at least one finding, since its first item is taken without a check. The text
// is the catalogue message for the finding's type and code; when the finding names a property, a
// colon, a line break and the property's description follow.
void MostrarError(const ListaErroresDocumento& p_colErrores, const QString& p_strObjeto, const QString& p_strIdioma,
                  const QString& p_strTitulo, QString& p_strPropiedad, bool p_booPregunta, bool& p_booRespuesta) {
    plat::trap(QStringLiteral("Mostrar Error"), [&] {
        const ErrorValidacionDocumento& error = p_colErrores.item(1);
        const QString mensaje = gobjGestorMensajes->strMensaje(error.TIP, error.COD, p_strIdioma);
        QString separador, descripcion;
        if (!error.CMP1.isEmpty()) {
            descripcion = gobjGestorObjetos->strDescripcion(p_strObjeto, error.CMP1, p_strIdioma);
            separador = QStringLiteral(":\n");
        }
        // Handed back before the box opens; it is empty when the finding names no property.
        p_strPropiedad = error.CMP1;
        const QString texto = mensaje + separador + descripcion;
        if (p_booPregunta) {
            if (plat::msgBox(texto, plat::mb::YesNo | plat::mb::Question, p_strTitulo) == plat::mb::Yes)
                p_booRespuesta = true;
        } else {
            plat::msgBox(texto, plat::mb::OkOnly | plat::mb::Information, p_strTitulo);
        }
    });
}

// Takes one line off the front of the text in each turn: up to a carriage return if one lies
// within the width, else up to the last blank, else the full width. Lines already in the
// collection count towards the limit, so a full collection leaves the whole text in p_strResto.
void TextoAColeccion(plat::Collection<QString>& p_colLineas, const QString& p_strTexto, int16_t p_intMaxLineas,
                     int16_t p_intAncho, QString& p_strResto) {
    plat::trap(QStringLiteral("Texto a colección"), [&] {
        const QChar cr(u'\r');
        QString t = p_strTexto;
        // The closing carriage return marks the end of the last line. Without it, "uno dos" at
        // width 10 would be broken at its blank although it fits.
        if (t.isEmpty() || t.back() != cr) t += cr;
        // A width of 0 would take nothing off the text and fill the collection with empty lines.
        const qsizetype ancho = std::max<qsizetype>(p_intAncho, 1);
        while (p_colLineas.count() < p_intMaxLineas && !plat::trimBlanks(t).isEmpty()) {
            const QString candidato = t.left(ancho);
            QString linea;
            if (const qsizetype p = candidato.indexOf(cr); p >= 0) {
                // The carriage return's line feed goes with it.
                linea = t.left(p);
                // For a carriage return that ends the text, p + 2 lies beyond the end and mid
                // gives an empty string, which ends the loop.
                t = t.mid(p + 2);
            } else if (const qsizetype b = candidato.lastIndexOf(u' '); b >= 0) {
                // At width 10, "uno dos tres" is cut to "uno dos tr"; the last blank is at 7, so
                // the line is "uno dos " and "tres" waits for the next turn.
                linea = t.left(b + 1);
                t = t.mid(b + 1);
            } else {
                // A word longer than the width is cut at the width.
                linea = candidato;
                t = t.size() > ancho ? t.mid(ancho) : QString();
            }
            p_colLineas.add(linea);
        }
        p_strResto = plat::trimBlanks(t);
    });
}

// A failed query also gives false, the same as an unknown NIF. booGuardarPersonas uses the answer
// to choose between INSERT and UPDATE.
bool booExistePersona(const QString& p_strNIF) {
    bool existe = false;
    plat::trap(QStringLiteral("Existe persona"), [&] {
        storage::FilasDatos filas;
        existe = gobjBDDocumentos->booRecuperarDatosSQL(
                     QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = ") + literal(p_strNIF), filas, false) &&
                 !filas.isEmpty();
    });
    return existe;
}

// When the dialog is not accepted, the four output parameters keep the caller's values.
bool booRecuperarDatosImpresion(const QString& p_strIdioma, QString& p_strLocalidad, QString& p_strFecha,
                                QString& p_strImpresora, int16_t& p_intCopias) {
    bool aceptado = false;
    plat::trap(QStringLiteral("Recuperar Datos impresión"), [&] {
        F_IMPRESORA dialogo;
        dialogo.strIdioma = p_strIdioma;
        dialogo.booAdministracion = false;
        dialogo.exec();
        if (!dialogo.booAceptarPulsado) return;
        p_strLocalidad = dialogo.strValorParametro(QStringLiteral("LOC"));
        p_strFecha = dialogo.strValorParametro(QStringLiteral("FEC"));
        p_strImpresora = dialogo.strValorParametro(QStringLiteral("IMP"));
        p_intCopias = plat::roundToInteger(plat::leadingNumber(dialogo.strValorParametro(QStringLiteral("INT"))));
        aceptado = true;
    });
    return aceptado;
}

// Keys already present keep their text, so a person given only in part ends up with all twelve
// keys that the setters of clsDocumentoAnexo use.
void CompletarPersona(DatosPersonaDocumento& p_colPersona) {
    for (const char* clave : {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"})
        plat::quietly([&] { p_colPersona.tryAdd(QString(), QLatin1String(clave)); });
}

// Keeps the digits 0 to 9 in their order: " 1A0-9 " leaves "1A0-9" in the parameter and returns
// "109". A text without digits returns an empty string.
QString strObtenerModelo(QString& p_strTexto) {
    QString digitos;
    plat::trap(QStringLiteral("Obtener modelo"), [&] {
        p_strTexto = plat::trimBlanks(p_strTexto);
        for (const QChar c : p_strTexto)
            if (c >= u'0' && c <= u'9') digitos += c;
    });
    return digitos;
}

// Returns an empty text when no period has that order number or the query fails.
QString strDescripcionPeriodo(const QString& p_strOrden, const QString& p_strIdioma) {
    QString descripcion;
    plat::trap(QStringLiteral("Descripción período"), [&] {
        // The language only chooses between two fixed column names, so it does not enter the
        // statement itself.
        const QString columna = p_strIdioma == u"E" ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        // A number written as digits: no text of the caller reaches the SQL.
        const int32_t orden = plat::roundToLong(plat::leadingNumber(p_strOrden));
        storage::FilasDatos filas;
        if (gobjBDDocumentos->booRecuperarDatosSQL(QStringLiteral("SELECT ") + columna +
                                                       QStringLiteral(" FROM LISTA_PERIODOS WHERE ORDEN = ") +
                                                       QString::number(orden),
                                                   filas, false) &&
            !filas.isEmpty())
            descripcion = filas.item(1)->item(1);
    });
    return descripcion;
}

}  // namespace PRINCIPAL

}  // namespace attached_documents
