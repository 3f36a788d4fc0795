/*
 * Loads an application's error catalogue from a database into memory and answers lookups by error
 * code, object name and field name. booInicializar has to run first: it opens the database, fills
 * colErrores and colObjetos through a shared Lector, and closes it again, so the lookups work on
 * the collections alone. Each object definition carries its own collection of fields, read by a
 * separate query while the objects are being loaded. Lookups that find nothing show a message and
 * return a null pointer, which callers must test. A load that fails part way keeps the entries it
 * had already added.
 */
#include "catalogues/clsGestorErrores.h"

#include "catalogues/clsListaErrores.h"
#include "common/BFG_BAS.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"

namespace catalogues {

namespace {
// The form in which names are compared and put into queries: " cliente " becomes "CLIENTE".
QString norm(const QString& s) { return plat::upper(plat::trimBlanks(s)); }
void aviso(const QString& texto, const QString& titulo) { plat::msgBox(texto, plat::mb::Information, titulo); }
// A definition column that must be a whole number.
int32_t entero(const QString& texto) {
    // Parsed as 64 bits first so that the range can be tested before narrowing: "2147483648"
    // parses but is one above INT32_MAX, so it throws. Empty text and "3.5" fail the parse and
    // throw the same fault, while " 12 " gives 12.
    bool ok = false;
    qlonglong v = plat::trimBlanks(texto).toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX) throw plat::err::fault(plat::err::TypeMismatch);
    return static_cast<int32_t>(v);
}
// Doubles inner quotes so that a name holding one stays a single SQL literal: O'NEIL becomes
// 'O''NEIL'.
QString literal(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
}  // namespace

// The catalogue's database while booInicializar runs.
class clsGestorErrores::Lector {
public:
    // Must be open before the methods below are called, as they use it without a test;
    // booInicializar returns early when the opening fails.
    plat::jet::DatabasePtr db;
    // Compares without regard to case. A failure while listing the tables counts as "not there",
    // so cargar then reports the table as missing.
    bool existeTabla(const QString& nombre) {
        try {
            for (const auto& t : db->tableNames())
                if (t.compare(nombre, Qt::CaseInsensitive) == 0) return true;
        } catch (const std::exception&) {
        }
        return false;
    }
    // Runs a definition query after checking its table; each failure is
    // shown under the load's title.
    bool cargar(const QString& tabla, const QString& faltaTabla, const QString& sql, const QString& titulo,
                common::BFG_BAS::FilasConsulta& filas) {
        // Tested before the query so that the user reads which table is missing instead of a
        // failed SQL text. faltaTabla ends in a space because the table name is joined straight to
        // it.
        if (!existeTabla(tabla)) {
            aviso(faltaTabla + tabla + QStringLiteral(" en la base de datos"), titulo);
            return false;
        }
        if (!common::BFG_BAS::booBAS_CargarColeccion(db, filas, sql, 0)) {
            aviso(QStringLiteral("No se ha podido ejecutar la consulta [ ") + sql + QStringLiteral(" ] en la base de datos"),
                  titulo);
            return false;
        }
        return true;
    }
};

// Rewrites the caller's string to its trimmed, upper-case form as well as testing it: " aviso "
// comes back as "AVISO" with true. Empty text is refused.
bool clsDefError::booValidarTipoError(QString& p_strTipo) const {
    return plat::trap(QStringLiteral("Validar Tipo Error"), [&] {
        p_strTipo = norm(p_strTipo);
        return p_strTipo == QLatin1String("GRAVE") || p_strTipo == QLatin1String("AVISO") ||
               p_strTipo == QLatin1String("MENSAJE");
    });
}

// The name is normalised in the caller's own string, which therefore changes even when no field is
// found.
std::shared_ptr<clsDefCampo> clsDefObjeto::objCampo(QString& p_strNombreCampo) const {
    p_strNombreCampo = norm(p_strNombreCampo);
    if (auto p = colCampos.find(p_strNombreCampo)) return *p;
    aviso(QStringLiteral("No existe el campo ") + p_strNombreCampo + QStringLiteral(" en el objeto ") + plat::upper(strNombre),
          QStringLiteral("Propiedad Obtener Campo"));
    return nullptr;
}

// The key is the code in plain decimal, the same text booCargarErrores builds after converting the
// column, so a stored "007" is found as 7.
std::shared_ptr<clsDefError> clsGestorErrores::objDefError(int32_t p_lngCodigoError) const {
    if (auto p = colErrores.find(QString::number(p_lngCodigoError))) return *p;
    aviso(QStringLiteral("No existe el error con código ") + QString::number(p_lngCodigoError) +
              QStringLiteral(" en la tabla de errores ") + plat::upper(strTablaErrores),
          QStringLiteral("Propiedad Obtener Error"));
    return nullptr;
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjeto(QString& p_strNombreObjeto) const {
    p_strNombreObjeto = norm(p_strNombreObjeto);
    if (auto p = colObjetos.find(p_strNombreObjeto)) return *p;
    aviso(QStringLiteral("No existe el objeto ") + p_strNombreObjeto + QStringLiteral(" en la tabla de objetos ") +
              plat::upper(strTablaObjetos),
          QStringLiteral("Propiedad Obtener Objeto"));
    return nullptr;
}

// Both names are normalised up front, so the caller gets both back in that form even when the
// object is missing and the field is never looked up. The message for a missing part comes from
// the lookup that failed.
std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampo(QString& p_strNombreObjeto, QString& p_strNombreCampo) const {
    p_strNombreObjeto = norm(p_strNombreObjeto);
    p_strNombreCampo = norm(p_strNombreCampo);
    auto objeto = objDefObjeto(p_strNombreObjeto);
    if (!objeto) return nullptr;
    return objeto->objCampo(p_strNombreCampo);
}

// The manager must already be owned by a shared_ptr, or shared_from_this throws. The result is
// assigned last, so a list that could not be linked to its manager is not handed out and the
// caller gets null.
std::shared_ptr<clsListaErrores> clsGestorErrores::objCrearListaErrores() {
    std::shared_ptr<clsListaErrores> lista;
    plat::trap(QStringLiteral("Crear Lista Errores"), [&] {
        auto nueva = std::make_shared<clsListaErrores>();
        nueva->objGestorErrores = shared_from_this();
        lista = nueva;
    });
    return lista;
}

bool clsGestorErrores::booInicializar() {
    const QString titulo = QStringLiteral("Inicializar Gestor de Errores");
    // Normalised before loading because these names go unchanged into the SQL and the messages.
    strTablaErrores = norm(strTablaErrores);
    strTablaObjetos = norm(strTablaObjetos);
    strTablaMaestroObjetos = norm(strTablaMaestroObjetos);
    // The path keeps its case: only the name part is found regardless of it.
    strBDL = plat::trimBlanks(strBDL);

    Lector lector;
    try {
        lector.db = plat::jet::Database::open(strBDL, false, true);
    } catch (const std::exception& e) {
        aviso(plat::faultText(e), QStringLiteral("Abrir Base Datos"));
        return false;
    }
    bool ok = true;
    // The objects are loaded even when the errors failed, so one run reports the problems of both
    // tables; either failure makes the result false.
    if (!plat::trap(titulo, [&] { return booCargarErrores(lector); })) ok = false;
    if (!plat::trap(titulo, [&] { return booCargarObjetos(lector); })) ok = false;
    // A failure to close is shown but leaves the result alone, since the data is already in
    // memory.
    try {
        lector.db->close();
    } catch (const std::exception& e) {
        aviso(plat::faultText(e), QStringLiteral("CerrarBD"));
    }
    return ok;
}

bool clsGestorErrores::booCargarErrores(Lector& db) {
    const QString titulo = QStringLiteral("Cargar Errores");
    const QString sql =
        QStringLiteral("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM ") + strTablaErrores + QStringLiteral(" ORDER BY ORDEN");
    common::BFG_BAS::FilasConsulta filas;
    if (!db.cargar(strTablaErrores, QStringLiteral("No existe la tabla de errores "), sql, titulo, filas)) return false;
    bool ok = true;
    for (const auto& fila : filas) {
        auto def = std::make_shared<clsDefError>();
        bool filaLeida = plat::trap(titulo, [&] {
            def->lngCodigo = entero(fila->item(QStringLiteral("CODIGO")));
            def->strDesCas = fila->item(QStringLiteral("TXT_CAS"));
            def->strDesEus = fila->item(QStringLiteral("TXT_EUS"));
            def->lngOrden = entero(fila->item(QStringLiteral("ORDEN")));
        });
        // After a row that cannot be read no later row is added, but a later
        // invalid kind is still reported and stops the reading.
        if (!filaLeida) ok = false;
        // A copy, because the check rewrites its argument; the definition below keeps the kind as
        // the table has it, so " grave " is accepted and stored unchanged.
        QString tipo = fila->item(QStringLiteral("TIPO"));
        if (!def->booValidarTipoError(tipo)) {
            aviso(QStringLiteral("El tipo de error ") + plat::upper(fila->item(QStringLiteral("TIPO"))) +
                      QStringLiteral(" es inválido"),
                  titulo);
            return false;
        }
        def->strTipo = fila->item(QStringLiteral("TIPO"));
        if (!ok) continue;
        QString clave = QString::number(def->lngCodigo);
        // A repeated code stops the load at that row; the definitions added before it stay in
        // colErrores.
        if (colErrores.contains(clave)) {
            aviso(QStringLiteral("El error con código ") + clave + QStringLiteral(" ya existe en la tabla de errores ") +
                      strTablaErrores + QStringLiteral(" de la base de datos"),
                  titulo);
            return false;
        }
        colErrores.add(def, clave);
    }
    return ok;
}

bool clsGestorErrores::booCargarObjetos(Lector& db) {
    const QString titulo = QStringLiteral("Cargar Objetos - Campos");
    const QString sql = QStringLiteral("SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM ") + strTablaMaestroObjetos +
                        QStringLiteral(" ORDER BY ORDEN");
    common::BFG_BAS::FilasConsulta filas;
    if (!db.cargar(strTablaMaestroObjetos, QStringLiteral("No existe la tabla maestro "), sql, titulo, filas)) return false;
    bool ok = true;
    for (const auto& fila : filas) {
        auto def = std::make_shared<clsDefObjeto>();
        bool filaLeida = plat::trap(titulo, [&] {
            def->strNombre = fila->item(QStringLiteral("OBJETO"));
            def->strDesCas = fila->item(QStringLiteral("DES_CAS"));
            def->strDesEus = fila->item(QStringLiteral("DES_EUS"));
            def->lngOrden = entero(fila->item(QStringLiteral("ORDEN")));
        });
        // Unlike an error row, an unreadable object row is skipped whole, without querying its
        // fields.
        if (!filaLeida) {
            ok = false;
            continue;
        }
        // Runs even after an earlier row failed, so that faults in the fields of later objects are
        // still shown. Null means the fields could not be loaded and ends the whole load.
        auto campos = colCargarCampos(db, def->strNombre);
        if (!campos) return false;
        def->colCampos = std::move(*campos);
        if (!ok) continue;
        if (colObjetos.contains(plat::trimBlanks(def->strNombre))) {
            aviso(QStringLiteral("El objeto ") + def->strNombre + QStringLiteral(" ya existe en la tabla de maestro ") +
                      strTablaMaestroObjetos + QStringLiteral(" de la base de datos"),
                  titulo);
            return false;
        }
        colObjetos.add(def, def->strNombre);
    }
    return ok;
}

// Returns null on failure and an empty collection when the query succeeds without rows, so the
// caller must not treat the two alike.
std::unique_ptr<plat::Collection<std::shared_ptr<clsDefCampo>>> clsGestorErrores::colCargarCampos(Lector& db,
                                                                                                const QString& objeto) {
    const QString titulo = QStringLiteral("Cargar Campos");
    const QString nombre = norm(objeto);
    const QString sql = QStringLiteral("SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM ") + strTablaObjetos +
                        QStringLiteral(" WHERE OBJETO = ") + literal(nombre) + QStringLiteral(" ORDER BY ORDEN");
    common::BFG_BAS::FilasConsulta filas;
    if (!db.cargar(strTablaObjetos, QStringLiteral("No existe la tabla de objetos "), sql, titulo, filas)) return nullptr;
    auto campos = std::make_unique<plat::Collection<std::shared_ptr<clsDefCampo>>>();
    // One trap surrounds the whole loop, so the first unreadable row or repeated name discards the
    // object's entire set of fields. The same field name under two objects is no duplicate, as
    // each object has its own collection.
    bool ok = plat::trap(titulo, [&] {
        for (const auto& fila : filas) {
            auto def = std::make_shared<clsDefCampo>();
            def->strNombre = fila->item(QStringLiteral("CAMPO"));
            def->strDesCas = fila->item(QStringLiteral("DES_CAS"));
            def->strDesEus = fila->item(QStringLiteral("DES_EUS"));
            def->lngOrden = entero(fila->item(QStringLiteral("ORDEN")));
            if (campos->contains(plat::trimBlanks(def->strNombre))) {
                aviso(QStringLiteral("El campo ") + def->strNombre + QStringLiteral(" del objeto ") + nombre +
                          QStringLiteral(" ya existe en la tabla de objetos ") + strTablaObjetos +
                          QStringLiteral(" de la base de datos"),
                      titulo);
                return false;
            }
            campos->add(def, def->strNombre);
        }
        return true;
    });
    if (!ok) return nullptr;
    return campos;
}

}  // namespace catalogues
