/*
 * Serves user texts in two languages, found by group, number and language. booInicializar comes
 * first: it opens the database, fills the global and local tables and leaves open the connection
 * that later queries use. strMensaje then answers from the table that holds the group, and passes
 * any other group to strMensajeInmediato, which looks in the cache before it queries.
 * booCargarTablaMensajes swaps the group held in the local table. Group names are compared trimmed
 * and upper-cased, so the public calls that take one pass it through norm.
 */
#include "catalogues/clsGestorMensajes.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"

namespace catalogues {

namespace {
QString norm(const QString& s) { return plat::upper(plat::trimBlanks(s)); }
// Quotes inside the text are doubled so that they stay part of the SQL literal: O'B becomes
// 'O''B'.
QString literal(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}
// Both languages share one collection and are told apart by the suffix: number 12 gives K_000012_C
// and K_000012_E.
QString clave(int32_t indice, bool eus) {
    return QStringLiteral("K_") + strCodigoMensaje(indice) + (eus ? QStringLiteral("_E") : QStringLiteral("_C"));
}
}  // namespace

QString strCodigoMensaje(int32_t codigo) { return plat::formatZeroPadded(codigo, 6); }

void clsTablaMensajes::Inicializar() {
    strNombre.clear();
    m_entradas.clear();
}

// The two texts are added under separate traps, so a fault on the first does not stop the second
// from being tried; the result is true when both went in.
bool clsTablaMensajes::booAgregarMensaje(int32_t p_lngIndice, const QString& p_strMensaje_CAS,
                                         const QString& p_strMensaje_EUS) {
    bool ok = plat::trap(QStringLiteral("Agregar Mensaje"), [&] { m_entradas.add(p_strMensaje_CAS, clave(p_lngIndice, false)); });
    if (!plat::trap(QStringLiteral("Agregar Mensaje"), [&] { m_entradas.add(p_strMensaje_EUS, clave(p_lngIndice, true)); }))
        ok = false;
    return ok;
}

// Any language other than E, after trimming and upper-casing, reads the CAS text. A missing number
// is told to the user and answers an empty text.
QString clsTablaMensajes::strMensaje(int32_t p_lngIndice, const QString& p_strIdioma) const {
    const QString* p = m_entradas.find(clave(p_lngIndice, norm(p_strIdioma) == QLatin1String("E")));
    if (p) return *p;
    plat::msgBox(QStringLiteral("No se encuentra el mensaje número '") + QString::number(p_lngIndice) + QStringLiteral("':'") +
                     p_strIdioma + QStringLiteral("' en la tabla '") + strNombre + QLatin1Char('\''),
                 plat::mb::Exclamation, QStringLiteral("Mensaje"));
    return QString();
}

clsGestorMensajes::clsGestorMensajes() = default;
clsGestorMensajes::~clsGestorMensajes() { cerrar(); }

// Runs from the destructor as well as before a reopening, so a std::exception from close is
// dropped here. m_db is let go in either case, and a second call finds nothing to close.
void clsGestorMensajes::cerrar() {
    try {
        if (m_db) m_db->close();
    } catch (const std::exception&) {
    }
    m_db.reset();
}

bool clsGestorMensajes::booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                                       const QString& p_strTablaLocal) {
    bool resultado = false;
    plat::trap(QStringLiteral("Inicializar gestor Mensajes"), [&] {
        const QString global = norm(p_strTablaGlobal), local = norm(p_strTablaLocal);
        // The old connection goes before the new one opens, so a failed open leaves the manager
        // without a database, while both tables keep what they held.
        cerrar();
        try {
            m_db = plat::jet::Database::open(p_strBaseDatos, false, true);
        } catch (const std::exception& e) {
            plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Conectar Servidor de Mensajes"));
            m_db.reset();
            return;
        }
        // A false answer can also mean that a row was skipped, so one unreadable row in the global
        // group ends the start-up before the local group is read.
        if (!booCargarTabla(m_global, global)) return;
        if (!booCargarTabla(m_local, local)) return;
        m_cache.clear();
        resultado = true;
    });
    return resultado;
}

// Replaces the content of the table with the rows of one group. The old entries go before the
// query runs, so a query that fails leaves the table empty rather than with the former group.
bool clsGestorMensajes::booCargarTabla(clsTablaMensajes& tabla, const QString& nombre) {
    const QString titulo = QStringLiteral("Cargar Tabla");
    const QString n = norm(nombre);
    tabla.Inicializar();
    tabla.strNombre = n;
    plat::jet::Snapshot filas;
    try {
        if (!m_db) throw plat::Error(QStringLiteral("No hay ninguna base de datos abierta"), plat::err::ObjectNotSet);
        filas = m_db->openSnapshot(QStringLiteral("SELECT * FROM ") + strTabla + QStringLiteral(" WHERE ") + strCampoObjeto +
                                   QStringLiteral(" = ") + literal(n));
        // Every column is looked up once: a wrong column name fails the load.
        for (const QString& c : {strCampoCodigo, strCampoCas, strCampoEus})
            if (filas.fieldIndex(c) < 0) throw plat::err::fault(plat::err::ItemNotFound);
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, titulo);
        return false;
    }
    bool ok = true;
    for (; !filas.eof(); filas.moveNext()) {
        int32_t codigo = 0;
        QString cas, eus;
        // A row with a null number or text is skipped and turns the result false, but the rows
        // after it still load: with a null in the second of three rows, the texts of the first and
        // third are kept.
        bool leida = plat::trap(titulo, [&] {
            const auto& c = filas.field(strCampoCodigo);
            const auto& tc = filas.field(strCampoCas);
            const auto& te = filas.field(strCampoEus);
            if (c.isNull() || tc.isNull() || te.isNull()) throw plat::err::fault(plat::err::InvalidUseOfNull);
            codigo = static_cast<int32_t>(plat::roundToLong(c.toDouble()));
            cas = tc.toText();
            eus = te.toText();
        });
        if (!leida) {
            ok = false;
            continue;
        }
        if (!tabla.booAgregarMensaje(codigo, cas, eus)) ok = false;
    }
    return ok;
}

// A blank name is refused, and the name already held answers true without a query. Otherwise the
// local table is overwritten, and the group it held is read text by text from then on.
bool clsGestorMensajes::booCargarTablaMensajes(const QString& p_strNombre) {
    try {
        const QString n = norm(p_strNombre);
        if (n.isEmpty()) return false;
        if (n == m_local.strNombre) return true;
        return booCargarTabla(m_local, n);
    } catch (const std::exception&) {
        return false;
    }
}

QString clsGestorMensajes::strMensaje(const QString& p_strObjeto, int32_t p_lngCodigo, const QString& p_strIdioma) {
    QString texto;
    plat::trap(QStringLiteral("Obtener Mensaje"), [&] {
        const QString objeto = norm(p_strObjeto);
        // Reduced to E or C so that a cached text has one key for each language, however the
        // caller wrote it.
        const QString idioma = norm(p_strIdioma) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
        // The global table is asked first, so it answers when both hold the same group. A number
        // absent from a held table is not looked up in the database.
        if (objeto == m_global.strNombre) texto = m_global.strMensaje(p_lngCodigo, idioma);
        else if (objeto == m_local.strNombre) texto = m_local.strMensaje(p_lngCodigo, idioma);
        else texto = strMensajeInmediato(objeto, p_lngCodigo, idioma);
        texto = plat::trimBlanks(texto);
    });
    return texto;
}

QString clsGestorMensajes::strMensajeInmediato(const QString& p_strObjeto, int32_t p_lngCodigo, const QString& p_strIdioma) {
    const QString objeto = norm(p_strObjeto);
    const QString idioma = norm(p_strIdioma);
    // Group AB, number 12 and language E give the key AB_000012_E.
    const QString claveCache = norm(objeto + QLatin1Char('_') + strCodigoMensaje(p_lngCodigo) + QLatin1Char('_') + idioma);
    // A blank entry counts as a miss and is queried again.
    if (const QString* p = m_cache.find(claveCache)) {
        if (!plat::trimBlanks(*p).isEmpty()) return plat::trimBlanks(*p);
    }
    QString texto;
    try {
        if (!m_db) throw plat::Error(QStringLiteral("No hay ninguna base de datos abierta"), plat::err::ObjectNotSet);
        plat::jet::Snapshot filas = m_db->openSnapshot(
            QStringLiteral("SELECT * FROM ") + strTabla + QStringLiteral(" WHERE ") + strCampoObjeto + QStringLiteral(" = ") +
            literal(objeto) + QStringLiteral(" AND ") + strCampoCodigo + QStringLiteral(" = ") + QString::number(p_lngCodigo));
        // Finding no row is not a fault: the text stays empty and no box is shown. A null text is
        // shown as a fault.
        if (!filas.eof()) {
            const auto& f = filas.field(idioma == QLatin1String("E") ? strCampoEus : strCampoCas);
            if (f.isNull()) throw plat::err::fault(plat::err::InvalidUseOfNull);
            texto = f.toText();
        }
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Mensaje Inmediato"));
        return QString();
    }
    // An entry is dropped before the new one goes in, so the cache never grows beyond
    // kMaximoCache. Empty texts are kept out, so a number without a row is queried each time.
    if (!texto.isEmpty()) {
        // The oldest entry goes first; a hit does not refresh an entry.
        if (m_cache.count() == kMaximoCache) m_cache.remove(1);
        m_cache.tryAdd(plat::trimBlanks(texto), claveCache);
    }
    return plat::trimBlanks(texto);
}

}  // namespace catalogues
