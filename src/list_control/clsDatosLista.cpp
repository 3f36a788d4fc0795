/*
 * Runs a caller's statement as a subquery inside every SQL text it sends, so counting, paging, key
 * lookup and scanning work on whatever columns the statement returns. Abrir has to succeed first,
 * because the other reads use the connection, statement, completed order and record count it
 * leaves behind. Each read passes through leer, which keeps the counters. Filas holds on to its
 * last page and Recorrer is built on it, while lookups by key go to the database each time. The
 * count is taken at opening and not renewed by later reads.
 */
#include "list_control/clsDatosLista.h"

#include <algorithm>

namespace list_control {

namespace {

using plat::jet::Field;
using plat::jet::Parameters;
using plat::jet::Snapshot;

// Blocks of a walk start small, so that an early match costs little, and grow.
constexpr int32_t kBloqueInicial = 256;
// Doubling from 256 reaches this cap at the ninth block, which bounds the rows that one snapshot
// holds.
constexpr int32_t kBloqueMaximo = 65536;

// Turns a]b into [a]]b]. The doubling has to come before the outer brackets are added, or it would
// double the closing one too.
QString corchetes(const QString& nombre) {
    QString n = nombre;
    n.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + n + QLatin1Char(']');
}

}  // namespace

// Key columns are added after the caller's terms, ascending, unless already there in any letter
// case: Nombre descending with keys ID and nombre becomes Nombre DESC, ID ASC.
void clsDatosLista::Abrir(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strSentencia,
                          const std::vector<Termino>& p_Orden, const QStringList& p_Claves) {
    // Closing comes before the null check, so a failed opening leaves no earlier connection, page
    // or count behind.
    Cerrar();
    if (!p_Dtb) throw plat::err::objectNotSet();
    std::vector<Termino> orden = p_Orden;
    for (const QString& clave : p_Claves) {
        const bool ya = std::any_of(orden.begin(), orden.end(), [&](const Termino& t) {
            return t.campo.compare(clave, Qt::CaseInsensitive) == 0;
        });
        if (!ya && !clave.isEmpty()) orden.push_back({clave, false});
    }
    // Set before the first read, since leer needs the connection and the SQL below needs the
    // statement.
    m_Dtb = p_Dtb;
    m_strSentencia = p_strSentencia;
    m_Orden = std::move(orden);
    try {
        // LIMIT 0 fetches no record but still yields the column names.
        const Snapshot nombres = leer(QStringLiteral("SELECT * FROM (") + m_strSentencia +
                                          QStringLiteral(") LIMIT 0"),
                                      {});
        m_Campos = nombres.fieldNames();
        const Snapshot cuenta =
            leer(QStringLiteral("SELECT COUNT(*) FROM (") + m_strSentencia + QLatin1Char(')'), {});
        // Positions are 32-bit throughout, so a larger count is cut to INT32_MAX.
        m_N = static_cast<int32_t>(std::min<int64_t>(cuenta.at(0, 0).toInt64(), INT32_MAX));
    } catch (...) {
        Cerrar();
        throw;
    }
}

// The statement and order stay in place; only the connection decides booAbierto. A cache start of
// -1 means that no page is held.
void clsDatosLista::Cerrar() {
    m_Dtb.reset();
    m_N = 0;
    m_Campos.clear();
    m_Cache.clear();
    m_lngDesdeCache = -1;
    m_lngLecturas = 0;
    m_lngFilasLeidas = 0;
}

Snapshot clsDatosLista::leer(const QString& p_strSql, const Parameters& p_Params) {
    if (!m_Dtb) throw plat::err::objectNotSet();
    // Counted before the statement runs, so a refused one counts as well; its rows do not.
    ++m_lngLecturas;
    plat::jet::Snapshot s = m_Dtb->openSnapshot(p_strSql, p_Params);
    m_lngFilasLeidas += s.recordCount();
    return s;
}

// The inverse flips each term, so a DESC, b ASC becomes a ASC, b DESC. Reading backwards matches
// the forward order only because the key columns settle ties.
QString clsDatosLista::strOrden(bool p_booInverso) const {
    QStringList terminos;
    for (const Termino& t : m_Orden)
        terminos << t.campo + ((t.booDescendente != p_booInverso) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return terminos.join(QLatin1Char(','));
}

QString clsDatosLista::strSentenciaOrdenada() const {
    if (m_Orden.empty()) return m_strSentencia;
    return m_strSentencia + QStringLiteral(" order by ") + strOrden(false);
}

std::vector<FilaDatos> clsDatosLista::Filas(int32_t p_lngDesde, int32_t p_lngCuantos) {
    std::vector<FilaDatos> out;
    const int32_t desde = std::max(p_lngDesde, 0);
    // Negative or zero when the start lies at or past the end, which gives an empty page without a
    // read.
    const int32_t cuantos = std::min(p_lngCuantos, m_N - desde);
    if (cuantos <= 0) return out;
    // The cache serves a request only when it covers all of it: a page of 50 from 100 answers 30
    // rows from 120, but not 31.
    if (m_lngDesdeCache >= 0 && desde >= m_lngDesdeCache &&
        desde + cuantos <= m_lngDesdeCache + static_cast<int32_t>(m_Cache.size())) {
        out.assign(m_Cache.begin() + (desde - m_lngDesdeCache),
                   m_Cache.begin() + (desde - m_lngDesdeCache + cuantos));
        return out;
    }
    // Past the middle the engine skips fewer rows counting from the end.
    const bool inverso = !m_Orden.empty() && desde > m_N / 2;
    // With 1000 records, 50 rows from 900 are read in reverse order after skipping 1000 - 900 - 50
    // = 50, then turned round below.
    const int32_t salto = inverso ? m_N - desde - cuantos : desde;
    QString sql = QStringLiteral("SELECT * FROM (") + m_strSentencia + QLatin1Char(')');
    if (!m_Orden.empty()) sql += QStringLiteral(" ORDER BY ") + strOrden(inverso);
    sql += QStringLiteral(" LIMIT :LIMITE OFFSET :SALTO");
    const Snapshot s = leer(sql, {{QStringLiteral("LIMITE"), plat::Value(cuantos)},
                                  {QStringLiteral("SALTO"), plat::Value(std::max(salto, 0))}});
    out.reserve(s.recordCount());
    for (int r = 0; r < s.recordCount(); ++r) out.push_back(s.row(r));
    if (inverso) std::reverse(out.begin(), out.end());
    m_lngDesdeCache = desde;
    m_Cache = out;
    return out;
}

// Parameters are numbered by the list's size, so a skipped empty value leaves no gap: A, an empty
// B and C give [A] = :K1 AND [C] = :K2.
QString clsDatosLista::strCondicion(const std::vector<ValorClave>& p_Valores, Parameters& p_Params) {
    QStringList condiciones;
    for (const ValorClave& v : p_Valores) {
        if (v.valor.isEmpty()) continue;
        const QString p = QStringLiteral("K") + QString::number(p_Params.size() + 1);
        condiciones << corchetes(v.campo) + QStringLiteral(" = :") + p;
        p_Params.emplace_back(p, v.valor);
    }
    return condiciones.join(QStringLiteral(" AND "));
}

std::optional<FilaDatos> clsDatosLista::RegistroPorClave(const std::vector<ValorClave>& p_Valores) {
    Parameters params;
    const QString condicion = strCondicion(p_Valores, params);
    if (condicion.isEmpty()) return std::nullopt;
    const Snapshot s = leer(QStringLiteral("SELECT * FROM (") + m_strSentencia + QStringLiteral(") WHERE ") + condicion +
                                QStringLiteral(" LIMIT 1"),
                            params);
    if (s.recordCount() == 0) return std::nullopt;
    return s.row(0);
}

int32_t clsDatosLista::lngPosicion(const std::vector<ValorClave>& p_Valores) {
    Parameters params;
    const QString condicion = strCondicion(p_Valores, params);
    if (condicion.isEmpty() || m_N == 0) return 0;
    // Records are numbered inside the subquery and filtered outside it; filtering inside would
    // number the matches alone. The lowest number wins when several records match.
    const QString sql = QStringLiteral("SELECT POSICION_LISTA_ FROM (SELECT ROW_NUMBER() OVER (") +
                        (m_Orden.empty() ? QString() : QStringLiteral("ORDER BY ") + strOrden(false)) +
                        QStringLiteral(") AS POSICION_LISTA_, * FROM (") + m_strSentencia + QStringLiteral(")) WHERE ") +
                        condicion + QStringLiteral(" ORDER BY POSICION_LISTA_ LIMIT 1");
    const Snapshot s = leer(sql, params);
    return s.recordCount() == 0 ? 0 : static_cast<int32_t>(s.at(0, 0).toInt64());
}

int32_t clsDatosLista::lngBuscar(int32_t p_lngDesde, const QString& p_strCampo,
                                 const std::function<bool(const Field&)>& p_Prueba) {
    QString sql = QStringLiteral("SELECT ") + corchetes(p_strCampo) + QStringLiteral(" FROM (") + m_strSentencia +
                  QLatin1Char(')');
    if (!m_Orden.empty()) sql += QStringLiteral(" ORDER BY ") + strOrden(false);
    sql += QStringLiteral(" LIMIT :LIMITE OFFSET :SALTO");
    int32_t bloque = kBloqueInicial;
    for (int32_t desde = std::max(p_lngDesde, 0); desde < m_N;) {
        const Snapshot s = leer(sql, {{QStringLiteral("LIMITE"), plat::Value(bloque)},
                                      {QStringLiteral("SALTO"), plat::Value(desde)}});
        // A match at r = 3 of the second block, which starts at 256, answers 256 + 3 + 1 = 260.
        for (int r = 0; r < s.recordCount(); ++r)
            if (p_Prueba(s.at(r, 0))) return desde + r + 1;
        // A short block means the rows have run out, whatever the count says.
        if (s.recordCount() < bloque) break;
        desde += bloque;
        bloque = std::min(bloque * 2, kBloqueMaximo);
    }
    return 0;
}

void clsDatosLista::Recorrer(const std::function<void(int32_t, const FilaDatos&)>& p_Fila) {
    int32_t bloque = kBloqueInicial;
    for (int32_t desde = 0; desde < m_N;) {
        m_lngDesdeCache = -1;  // a block is not kept as the page of the window
        const std::vector<FilaDatos> filas = Filas(desde, bloque);
        for (size_t i = 0; i < filas.size(); ++i) p_Fila(desde + static_cast<int32_t>(i) + 1, filas[i]);
        if (static_cast<int32_t>(filas.size()) < bloque) break;
        desde += bloque;
        bloque = std::min(bloque * 2, kBloqueMaximo);
    }
    // The last block may hold thousands of rows, so it is released rather than kept as a page.
    m_lngDesdeCache = -1;
    m_Cache.clear();
}

}  // namespace list_control
