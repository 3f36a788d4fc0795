/*
 * Loads the SQL connection definitions from a data store and, by connection name, hands each
 * request to the matching connection to build statements, copy a row into memory objects or
 * describe the tables. Loading comes first: it fills the collection of connections that every
 * lookup by name reads. Requests that produce a result start from a flag set to false and do their
 * work inside a trap, so an error thrown below reaches the caller as false. For long runs of
 * INSERTs a plan can be prepared once and passed back for each row, which skips the lookup by
 * name.
 */
#include "storage/clsGestorConexSQL.h"

#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace storage {

namespace {
// Builds a shared list of texts in the order given. That order matters to the callers, since rows
// are later read by column position.
ListaTextosPtr lista(std::initializer_list<const char*> textos) {
    auto l = std::make_shared<ListaTextos>();
    for (const char* t : textos) l->add(QString::fromLatin1(t));
    return l;
}
}  // namespace

// Sets the query that booCargarConexiones runs. CONEXION must stay the first column because
// AgruparFilas groups by the first value and strips it, leaving rows that begin with TABLA. The
// sort by CONEXION, TABLA, CAMPO keeps the rows of one connection adjacent, which the grouping
// depends on.
clsGestorConexSQL::clsGestorConexSQL()
    : colTablasExternas(std::make_shared<ListaTextos>()),
      CARGA_Conexiones_Campos(
          lista({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"})),
      CARGA_Conexiones_Tablas(lista({"INTERFACES_BAS"})),
      CARGA_Conexiones_Campos_Orden(lista({"CONEXION", "TABLA", "CAMPO"})),
      CARGA_Conexiones_Opciones(std::make_shared<CondicionesDatos>()) {}

bool clsGestorConexSQL::booCargarConexiones(IAlmacenDatos& p_InterfazAlmacenamiento) {
    // The old connections go before the new ones are read, so a failed load doesn't bring them
    // back. If the third group fails, the first two remain loaded although the result is false.
    m_conexiones.clear();
    // Two separate failures are tracked: ok records a callee that answered false, while trapped
    // turns false when an error was thrown. Returning inside the lambda leaves only the lambda, so
    // the flag has to carry the outcome out.
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Cargar Conexiones"), [&] {
        FilasDatos filas;
        if (!p_InterfazAlmacenamiento.booRecuperarDatos(*CARGA_Conexiones_Campos, *CARGA_Conexiones_Tablas,
                                                        *CARGA_Conexiones_Opciones,
                                                        *CARGA_Conexiones_Campos_Orden, filas)) {
            ok = false;
            return;
        }
        // Each pass takes one connection's rows off the front, which is what ends the loop. Rows
        // named A, A, B give two passes: a group of two rows for A, then one of a single row for
        // B.
        while (!filas.isEmpty()) {
            FilasDatos grupo;
            const QString nombre = AgruparFilas(filas, grupo);
            auto c = std::make_shared<clsConexion>();
            if (!c->booCargarConexion(nombre, grupo)) {
                ok = false;
                return;
            }
            m_conexiones.add(c, c->strNombre());
        }
    });
    return trapped && ok;
}

// Finds a connection by the name exactly as passed, and throws when it is absent or its pointer is
// null, so callers run it inside a trap. The reference points into an object held by m_conexiones;
// don't keep it across a reload.
const clsConexion& clsGestorConexSQL::conexion(const QString& p_strConexion) const {
    const clsConexionPtr* c = m_conexiones.find(p_strConexion);
    if (!c || !*c)
        throw plat::Error(QStringLiteral("No existe la conexión SQL '") + p_strConexion + QLatin1Char('\''),
                          plat::err::SubscriptOutOfRange);
    return **c;
}

// Shared body of the INSERT, SELECT, UPDATE and DELETE generators. The lookup has its own trap, so
// a missing connection is reported under "Generar SQL" and an error while generating under the
// caller's title.
bool clsGestorConexSQL::booGenerar(const QString& p_strTitulo, const QString& p_strConexion,
                                   const objects::DatosObjetos& p_Datos,
                                   const objects::clsgestorObjetos& p_GestorObjetos, ListaTextos& p_SQL,
                                   int p_intTipoSQL) {
    const clsConexion* c = nullptr;
    if (!plat::trap(QStringLiteral("Generar SQL"), [&] { c = &conexion(p_strConexion); })) return false;
    bool ok = false;
    // The trap's own result can be ignored: if generation throws, the assignment never happens and
    // ok is still false.
    plat::trap(p_strTitulo, [&] { ok = c->booGenerarSQL(p_Datos, p_GestorObjetos, p_SQL, p_intTipoSQL); });
    return ok;
}

bool clsGestorConexSQL::booGenerarINSERT(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                                         const objects::clsgestorObjetos& p_GestorObjetos,
                                         ListaTextos& p_SQL) {
    return booGenerar(QStringLiteral("Generar INSERT"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL,
                      SQL_INSERT);
}
// Counterpart of booGenerar for statements with values apart; p_booSELECT chooses between the
// SELECT by key and the INSERT.
bool clsGestorConexSQL::booGenerarParametros(const QString& p_strTitulo, const QString& p_strConexion,
                                             const objects::DatosObjetos& p_Datos,
                                             const objects::clsgestorObjetos& p_GestorObjetos,
                                             std::vector<SentenciaParametros>& p_Sentencias, bool p_booSELECT) {
    const clsConexion* c = nullptr;
    if (!plat::trap(QStringLiteral("Generar SQL"), [&] { c = &conexion(p_strConexion); })) return false;
    bool ok = false;
    plat::trap(p_strTitulo, [&] {
        ok = p_booSELECT ? c->booGenerarSELECTParametros(p_Datos, p_GestorObjetos, p_Sentencias)
                         : c->booGenerarINSERTParametros(p_Datos, p_GestorObjetos, p_Sentencias);
    });
    return ok;
}

bool clsGestorConexSQL::booGenerarINSERTParametros(const QString& p_strConexion,
                                                   const objects::DatosObjetos& p_Datos,
                                                   const objects::clsgestorObjetos& p_GestorObjetos,
                                                   std::vector<SentenciaParametros>& p_Sentencias) {
    return booGenerarParametros(QStringLiteral("Generar INSERT"), p_strConexion, p_Datos, p_GestorObjetos,
                                p_Sentencias, false);
}

// Prepares what a run of INSERTs reuses: the connection and one plan per table, in the order of
// tablas(), which the generator expects. Returns an empty optional if anything throws.
std::optional<clsGestorConexSQL::PlanInsercion> clsGestorConexSQL::planINSERT(
    const QString& p_strConexion, const objects::clsgestorObjetos& p_GestorObjetos) const {
    std::optional<PlanInsercion> plan;
    plat::trap(QStringLiteral("Generar SQL"), [&] {
        conexion(p_strConexion);  // throws, and so says, when there is none
        PlanInsercion p;
        // Safe to dereference because the call above has already thrown for a missing or null
        // entry. Copying the pointer shares ownership, so the plan stays usable even if the
        // connections are reloaded, though it then keeps the earlier definition.
        p.conexion = *m_conexiones.find(p_strConexion);
        for (const clsConexionTablaPtr& t : p.conexion->tablas()) p.tablas.push_back(t->planINSERT(p_GestorObjetos));
        // Assigned last, so an error in any table's plan leaves no half-filled plan behind.
        plan = std::move(p);
    });
    return plan;
}

bool clsGestorConexSQL::booGenerarINSERTParametros(const PlanInsercion& p_Plan, const objects::DatosObjetos& p_Datos,
                                                   const objects::clsgestorObjetos& p_GestorObjetos,
                                                   std::vector<SentenciaParametros>& p_Sentencias) const {
    bool ok = false;
    plat::trap(QStringLiteral("Generar INSERT"), [&] {
        // A plan that was default-constructed rather than obtained from planINSERT has no
        // connection; raising here makes the call answer false.
        if (!p_Plan.conexion) throw plat::err::objectNotSet();
        ok = p_Plan.conexion->booGenerarINSERTParametros(p_Datos, p_GestorObjetos, p_Plan.tablas, p_Sentencias);
    });
    return ok;
}

bool clsGestorConexSQL::booGenerarSELECTParametros(const QString& p_strConexion,
                                                   const objects::DatosObjetos& p_Datos,
                                                   const objects::clsgestorObjetos& p_GestorObjetos,
                                                   std::vector<SentenciaParametros>& p_Sentencias) {
    return booGenerarParametros(QStringLiteral("Generar SELECT"), p_strConexion, p_Datos, p_GestorObjetos,
                                p_Sentencias, true);
}

bool clsGestorConexSQL::booGenerarSELECT(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                                         const objects::clsgestorObjetos& p_GestorObjetos,
                                         ListaTextos& p_SQL) {
    return booGenerar(QStringLiteral("Generar SELECT"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL,
                      SQL_SELECT);
}
bool clsGestorConexSQL::booGenerarUPDATE(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                                         const objects::clsgestorObjetos& p_GestorObjetos,
                                         ListaTextos& p_SQL) {
    return booGenerar(QStringLiteral("Generar UPDATE"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL,
                      SQL_UPDATE);
}
bool clsGestorConexSQL::booGenerarDELETE(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                                         const objects::clsgestorObjetos& p_GestorObjetos,
                                         ListaTextos& p_SQL) {
    return booGenerar(QStringLiteral("Generar DELETE"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL,
                      SQL_DELETE);
}

bool clsGestorConexSQL::booGenerarCONSULTA(const QString& p_strConexion,
                                           const objects::DatosObjetos& p_Valores,
                                           const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                                           const objects::clsgestorObjetos& p_GestorObjetos,
                                           QString& p_strSQL) {
    // Lookup and generation share one trap here, so a missing connection is reported under
    // "Generar CONSULTA", unlike in booGenerar.
    bool ok = false;
    plat::trap(QStringLiteral("Generar CONSULTA"), [&] {
        const clsConexion& c = conexion(p_strConexion);
        ok = c.booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
    });
    return ok;
}

bool clsGestorConexSQL::booGenerarCONSULTA(const QString& p_strConexion,
                                           const objects::DatosObjetos& p_Valores,
                                           const ListaTextos& p_CamposOrden, const CamposWhere& p_CamposWhere,
                                           const objects::clsgestorObjetos& p_GestorObjetos,
                                           QString& p_strSQL) {
    CamposOrden orden;
    // Every column sorts ascending: the names A and B become A ASC, B ASC. An empty list gives an
    // empty order.
    for (const QString& campo : p_CamposOrden) orden.add({campo, QStringLiteral("ASC")});
    return booGenerarCONSULTA(p_strConexion, p_Valores, orden, p_CamposWhere, p_GestorObjetos, p_strSQL);
}

void clsGestorConexSQL::DiseñoBaseDatos(DiseñoBaseDatosLista& p_Lista) {
    p_Lista.clear();
    for (const clsConexionPtr& c : m_conexiones) {
        // The trap sits inside the loop so that an error in one connection doesn't stop the others
        // from adding their tables. A null colTablasExternas counts as an empty list.
        plat::trap(QStringLiteral("Diseño Base Datos"), [&] {
            c->DiseñoBaseDatos(p_Lista, colTablasExternas ? *colTablasExternas : ListaTextos());
        });
    }
}

bool clsGestorConexSQL::booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS,
                                   objects::DatosObjetos& p_MEM,
                                   const objects::clsgestorObjetos& p_GestorObjetos) {
    bool ok = false;
    plat::trap(QStringLiteral("BAS->MEM"), [&] {
        // The name is trimmed and upper-cased first, the form AgruparFilas gives to names at load;
        // conexion itself does no such conversion.
        const clsConexion& c = conexion(plat::upper(plat::trimBlanks(p_strConexion)));
        ok = c.booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos);
    });
    return ok;
}

QString clsGestorConexSQL::strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                                             const QString& p_strPropiedad) const {
    // Uses a plain catch instead of a trap, so a failure here shows no message. An empty text
    // therefore covers both an unknown connection and an error during the search, and the caller
    // can't tell them apart.
    try {
        const clsConexionPtr* c = m_conexiones.find(p_strConexion);
        if (!c || !*c) return QString();
        return (*c)->strNombreCampoBas(p_StrObjeto, p_strPropiedad);
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace storage
