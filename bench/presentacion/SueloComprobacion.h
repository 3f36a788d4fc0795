#pragma once
// The floor of the start-up's check: what a full check must read, through
// the bare engine and none of the program's code. Every column of every row
// of every table and every entry of every index is read, each index is set
// against its table (a sum of a digest of each entry, from the table's rows
// and from the index) and the related record of every reference is looked up.
// What the engine's check does besides as it reads (the pages' structure,
// the order of the keys, the free list, the constraints) is left out: a floor,
// not a check. It answers its time, or -1 when it found the database other
// than whole or could not read it.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace suelo {

// A digest of the bytes joined to the one so far, mixed so that sums of
// digests do not cancel.
inline uint64_t cerrar(uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}
inline uint64_t anadir(uint64_t h, const void* datos, size_t n) {
    return cerrar(h + std::hash<std::string_view>()(std::string_view(static_cast<const char*>(datos), n)) + n);
}
inline uint64_t anadirValor(uint64_t h, sqlite3_stmt* q, int c) {
    sqlite3_value* v = sqlite3_column_value(q, c);
    const int tipo = sqlite3_value_type(v);
    h = anadir(h, &tipo, sizeof tipo);
    if (tipo == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_value_int64(v);
        return anadir(h, &x, sizeof x);
    }
    if (tipo == SQLITE_FLOAT) {
        const double x = sqlite3_value_double(v);
        return anadir(h, &x, sizeof x);
    }
    if (tipo == SQLITE_NULL) return h;
    const void* b = tipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v)) : sqlite3_value_blob(v);
    return anadir(h, b, size_t(sqlite3_value_bytes(v)));
}
inline std::string comillas(const std::string& nombre) {
    std::string q = "\"";
    for (char c : nombre) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// The first column of every row of a query with one text parameter.
inline std::vector<std::string> textos(sqlite3* db, const char* sql, const std::string& parametro = {}) {
    std::vector<std::string> salida;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) != SQLITE_OK) return salida;
    if (!parametro.empty()) sqlite3_bind_text(q, 1, parametro.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(q) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        salida.emplace_back(t ? t : "");
    }
    sqlite3_finalize(q);
    return salida;
}

// A value as read, kept to be compared with the next entry's.
struct Valor {
    int tipo = SQLITE_NULL;
    sqlite3_int64 entero = 0;
    double real = 0;
    std::string bytes;
};
inline void leer(sqlite3_stmt* q, int c, Valor& v) {
    sqlite3_value* x = sqlite3_column_value(q, c);
    v.tipo = sqlite3_value_type(x);
    if (v.tipo == SQLITE_INTEGER) v.entero = sqlite3_value_int64(x);
    else if (v.tipo == SQLITE_FLOAT) v.real = sqlite3_value_double(x);
    else if (v.tipo != SQLITE_NULL) {
        const void* b = v.tipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(x)) : sqlite3_value_blob(x);
        v.bytes.assign(static_cast<const char*>(b), size_t(sqlite3_value_bytes(x)));
    }
}
// The engine's order of two values under a column's collation.
enum class Colacion { Binaria, SinMayusculas, SinBlancosFinales };
inline int comparar(const Valor& a, const Valor& b, Colacion colacion) {
    const auto clase = [](int t) { return t == SQLITE_NULL ? 0 : t == SQLITE_INTEGER || t == SQLITE_FLOAT ? 1 : t == SQLITE_TEXT ? 2 : 3; };
    if (clase(a.tipo) != clase(b.tipo)) return clase(a.tipo) < clase(b.tipo) ? -1 : 1;
    switch (clase(a.tipo)) {
    case 0:
        return 0;
    case 1:
        if (a.tipo == SQLITE_INTEGER && b.tipo == SQLITE_INTEGER) return a.entero < b.entero ? -1 : a.entero > b.entero;
        else {
            const double x = a.tipo == SQLITE_INTEGER ? double(a.entero) : a.real;
            const double y = b.tipo == SQLITE_INTEGER ? double(b.entero) : b.real;
            return x < y ? -1 : x > y;
        }
    }
    std::string_view x = a.bytes, y = b.bytes;
    if (a.tipo == SQLITE_TEXT && colacion == Colacion::SinBlancosFinales) {
        while (!x.empty() && x.back() == ' ') x.remove_suffix(1);
        while (!y.empty() && y.back() == ' ') y.remove_suffix(1);
    }
    const size_t n = std::min(x.size(), y.size());
    const int r = a.tipo == SQLITE_TEXT && colacion == Colacion::SinMayusculas
                      ? sqlite3_strnicmp(x.data(), y.data(), int(n))
                      : std::memcmp(x.data(), y.data(), n);
    if (r != 0) return r < 0 ? -1 : 1;
    return x.size() < y.size() ? -1 : x.size() > y.size();
}

struct Indice {
    std::string nombre;
    bool unico = false;
    std::vector<std::string> columnas;
    std::vector<Colacion> colaciones;
    std::vector<bool> descendentes;
    std::vector<int> posiciones;  // in the table's row, then in the query's
    uint64_t tabla = 0, propio = 0;
};

// Every row of the table read, and each index against them: the same
// entries, in the index's order, unique where it says so.
inline bool tabla(sqlite3* db, const std::string& t) {
    std::vector<Indice> indices;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, \"unique\", partial FROM pragma_index_list(?1)", -1, &q, nullptr);
    sqlite3_bind_text(q, 1, t.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(q) == SQLITE_ROW) {
        Indice i;
        i.nombre = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        i.unico = sqlite3_column_int(q, 1) != 0;
        // A partial index would need the engine to evaluate its condition.
        if (sqlite3_column_int(q, 2) != 0) i.posiciones.push_back(-1);
        indices.push_back(std::move(i));
    }
    sqlite3_finalize(q);
    for (Indice& i : indices) {
        sqlite3_prepare_v2(db, "SELECT cid, name, \"desc\", coll FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno",
                           -1, &q, nullptr);
        sqlite3_bind_text(q, 1, i.nombre.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(q) == SQLITE_ROW) {
            // An index on an expression would need the engine to compute it.
            i.posiciones.push_back(sqlite3_column_type(q, 1) == SQLITE_NULL ? -1 : sqlite3_column_int(q, 0) + 1);
            const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
            i.columnas.emplace_back(nombre ? nombre : "");
            i.descendentes.push_back(sqlite3_column_int(q, 2) != 0);
            const auto* colacion = reinterpret_cast<const char*>(sqlite3_column_text(q, 3));
            i.colaciones.push_back(sqlite3_stricmp(colacion, "NOCASE") == 0  ? Colacion::SinMayusculas
                                   : sqlite3_stricmp(colacion, "RTRIM") == 0 ? Colacion::SinBlancosFinales
                                                                             : Colacion::Binaria);
        }
        sqlite3_finalize(q);
        for (int p : i.posiciones)
            if (p <= 0) return false;
    }
    // Every page of the table read: each row with the values its indexes
    // hold (a table without one counted, which walks every page).
    std::string sql = "SELECT rowid";
    std::map<int, int> enFila;  // a column's place in the table, in the query's row
    for (Indice& i : indices)
        for (size_t c = 0; c < i.columnas.size(); ++c)
            if (enFila.try_emplace(i.posiciones[c], int(enFila.size()) + 1).second) sql += ", " + comillas(i.columnas[c]);
    for (Indice& i : indices)
        for (int& p : i.posiciones) p = enFila[p];
    sql = indices.empty() ? "SELECT count(*) FROM " + comillas(t) : sql + " FROM " + comillas(t) + " NOT INDEXED";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW)
        for (Indice& i : indices) {
            uint64_t h = 0;
            for (int p : i.posiciones) h = anadirValor(h, q, p);
            i.tabla += cerrar(anadirValor(h, q, 0));
        }
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE) return false;
    for (Indice& i : indices) {
        sql = "SELECT ";
        for (const std::string& c : i.columnas) sql += comillas(c) + ", ";
        sql += "rowid FROM " + comillas(t) + " INDEXED BY " + comillas(i.nombre);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) != SQLITE_OK) return false;
        const int n = int(i.columnas.size());
        std::vector<Valor> anterior, actual(size_t(n) + 1);
        bool enOrden = true;
        while (enOrden && (rc = sqlite3_step(q)) == SQLITE_ROW) {
            uint64_t h = 0;
            for (int c = 0; c <= n; ++c) {
                h = anadirValor(h, q, c);
                leer(q, c, actual[size_t(c)]);
            }
            i.propio += cerrar(h);
            if (!anterior.empty()) {
                int orden = 0;
                bool nulo = false;
                for (int c = 0; c < n && orden == 0; ++c) {
                    nulo |= actual[size_t(c)].tipo == SQLITE_NULL;
                    orden = comparar(anterior[size_t(c)], actual[size_t(c)], i.colaciones[size_t(c)]);
                    if (i.descendentes[size_t(c)]) orden = -orden;
                }
                if (orden == 0 && i.unico && !nulo) enOrden = false;
                if (orden == 0) orden = comparar(anterior[size_t(n)], actual[size_t(n)], Colacion::Binaria);
                enOrden = enOrden && orden < 0;
            }
            if (anterior.empty()) anterior.resize(size_t(n) + 1);
            std::swap(anterior, actual);
        }
        sqlite3_finalize(q);
        if (!enOrden || rc != SQLITE_DONE || i.propio != i.tabla) return false;
    }
    return true;
}

// A key's digest as a reference compares it: under the related column's
// collation.
inline uint64_t anadirClave(uint64_t h, sqlite3_stmt* q, int c, bool sinMayusculas) {
    sqlite3_value* v = sqlite3_column_value(q, c);
    const int tipo = sqlite3_value_type(v);
    const int clase = tipo == SQLITE_FLOAT ? SQLITE_INTEGER : tipo;
    h = anadir(h, &clase, sizeof clase);
    if (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT) {
        const double x = sqlite3_value_double(v);
        return anadir(h, &x, sizeof x);
    }
    const auto* b = static_cast<const char*>(sqlite3_value_blob(v));
    const size_t n = size_t(sqlite3_value_bytes(v));
    if (!sinMayusculas) return anadir(h, b, n);
    thread_local std::string plegada;
    plegada.assign(b, n);
    for (char& k : plegada)
        if (k >= 'A' && k <= 'Z') k = char(k + 32);
    return anadir(h, plegada.data(), n);
}

// Every reference of the table finds its related record. The related keys
// are read once, into a set of their digests, and every reference is looked
// up in it.
inline bool referencias(sqlite3* db, const std::string& t, std::map<std::string, std::unordered_set<uint64_t>>& claves) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?1) ORDER BY id, seq",
                       -1, &q, nullptr);
    sqlite3_bind_text(q, 1, t.c_str(), -1, SQLITE_TRANSIENT);
    struct Referencia {
        std::string padre;
        std::vector<std::pair<std::string, std::string>> columnas;  // own, the related table's (empty: its key)
    };
    std::map<int, Referencia> todas;
    while (sqlite3_step(q) == SQLITE_ROW) {
        Referencia& r = todas[sqlite3_column_int(q, 0)];
        r.padre = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
        const auto* a = reinterpret_cast<const char*>(sqlite3_column_text(q, 3));
        r.columnas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 2)), a ? a : "");
    }
    sqlite3_finalize(q);
    for (auto& [id, r] : todas) {
        const std::vector<std::string> clave =
            textos(db, "SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk", r.padre);
        std::string propias, suyas, nombre = r.padre;
        std::vector<bool> sinMayusculas;
        for (size_t c = 0; c < r.columnas.size(); ++c) {
            const std::string suya = !r.columnas[c].second.empty() ? r.columnas[c].second
                                     : c < clave.size()              ? clave[c]
                                                                     : "rowid";
            const char* colacion = nullptr;
            if (sqlite3_table_column_metadata(db, nullptr, r.padre.c_str(), suya.c_str(), nullptr, &colacion, nullptr,
                                              nullptr, nullptr) != SQLITE_OK)
                return false;
            sinMayusculas.push_back(colacion && sqlite3_stricmp(colacion, "NOCASE") == 0);
            propias += (c ? ", " : "") + comillas(r.columnas[c].first);
            suyas += (c ? ", " : "") + comillas(suya);
            nombre += "\n" + suya;
        }
        const int n = int(r.columnas.size());
        auto [conjunto, nuevo] = claves.try_emplace(nombre);
        int rc;
        if (nuevo) {
            if (sqlite3_prepare_v2(db, ("SELECT " + suyas + " FROM " + comillas(r.padre)).c_str(), -1, &q, nullptr) !=
                SQLITE_OK)
                return false;
            while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
                uint64_t k = 0;
                for (int c = 0; c < n; ++c) k = anadirClave(k, q, c, sinMayusculas[size_t(c)]);
                conjunto->second.insert(cerrar(k));
            }
            sqlite3_finalize(q);
            if (rc != SQLITE_DONE) return false;
        }
        if (sqlite3_prepare_v2(db, ("SELECT " + propias + " FROM " + comillas(t)).c_str(), -1, &q, nullptr) != SQLITE_OK)
            return false;
        bool halladas = true;
        while (halladas && (rc = sqlite3_step(q)) == SQLITE_ROW) {
            uint64_t k = 0;
            bool nula = false;
            for (int c = 0; c < n; ++c) {
                nula |= sqlite3_column_type(q, c) == SQLITE_NULL;
                k = anadirClave(k, q, c, sinMayusculas[size_t(c)]);
            }
            halladas = nula || conjunto->second.count(cerrar(k)) > 0;
        }
        sqlite3_finalize(q);
        if (!halladas || rc != SQLITE_DONE) return false;
    }
    return true;
}

inline double medir(const QString& carpeta) {
    QElapsedTimer reloj;
    reloj.start();
    sqlite3* db = nullptr;
    bool entera = sqlite3_open_v2(QFile::encodeName(carpeta + QStringLiteral("/TessalW04.mdb")).constData(), &db,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    entera = entera && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::vector<std::string> tablas =
        textos(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    entera = entera && !tablas.empty();
    std::map<std::string, std::unordered_set<uint64_t>> claves;
    for (const std::string& t : tablas) entera = entera && tabla(db, t) && referencias(db, t, claves);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    return entera ? segundos : -1;
}

}  // namespace suelo
