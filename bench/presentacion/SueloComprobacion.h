#pragma once
// The floor of the start-up's check: what a full check must read, through
// the bare engine's C API and none of the program's code. Every table is
// read once, its rows with the values its indexes and its references hold,
// and every index once, in its order: each index is set against its table
// (a sum of a digest of each entry from both sides, its order and its
// uniqueness), and the key every reference looks for among the related keys
// read on the way. What the engine's check does besides as it reads (the
// pages' structure, the free list, the constraints) is left out: a floor,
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
    std::vector<int> posiciones;  // in the query's row over the table
    uint64_t tabla = 0, propio = 0;
};

// A reference and the related keys it must find.
struct Referencia {
    std::string hija, padre;
    std::vector<std::string> propias, suyas;
    std::vector<bool> sinMayusculas;  // the related column's collation
    std::vector<int> posicionesHija, posicionesPadre;
    std::vector<uint64_t> buscadas;
    std::unordered_set<uint64_t>* claves = nullptr;  // shared by the references to the same key
};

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

inline std::string minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return s;
}

// The indexes of a table, with their columns; false for one the engine
// would have to compute (on an expression, or partial).
inline bool leerIndices(sqlite3* db, const std::string& t, std::vector<Indice>& indices) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, \"unique\", partial FROM pragma_index_list(?1)", -1, &q, nullptr);
    sqlite3_bind_text(q, 1, t.c_str(), -1, SQLITE_TRANSIENT);
    bool bien = true;
    while (sqlite3_step(q) == SQLITE_ROW) {
        Indice i;
        i.nombre = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        i.unico = sqlite3_column_int(q, 1) != 0;
        bien &= sqlite3_column_int(q, 2) == 0;
        indices.push_back(std::move(i));
    }
    sqlite3_finalize(q);
    for (Indice& i : indices) {
        sqlite3_prepare_v2(db, "SELECT name, \"desc\", coll FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno",
                           -1, &q, nullptr);
        sqlite3_bind_text(q, 1, i.nombre.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(q) == SQLITE_ROW) {
            const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            bien &= nombre != nullptr;
            i.columnas.emplace_back(nombre ? nombre : "");
            i.descendentes.push_back(sqlite3_column_int(q, 1) != 0);
            const auto* colacion = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
            i.colaciones.push_back(sqlite3_stricmp(colacion, "NOCASE") == 0  ? Colacion::SinMayusculas
                                   : sqlite3_stricmp(colacion, "RTRIM") == 0 ? Colacion::SinBlancosFinales
                                                                             : Colacion::Binaria);
        }
        sqlite3_finalize(q);
    }
    return bien;
}

// Every reference of the database, its columns and its related ones.
inline bool leerReferencias(sqlite3* db, const std::vector<std::string>& tablas, std::vector<Referencia>& todas) {
    for (const std::string& t : tablas) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT id, \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?1) ORDER BY id, seq",
                           -1, &q, nullptr);
        sqlite3_bind_text(q, 1, t.c_str(), -1, SQLITE_TRANSIENT);
        std::map<int, Referencia> suyas;
        while (sqlite3_step(q) == SQLITE_ROW) {
            Referencia& r = suyas[sqlite3_column_int(q, 0)];
            r.hija = t;
            r.padre = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
            r.propias.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 2)));
            const auto* a = reinterpret_cast<const char*>(sqlite3_column_text(q, 3));
            r.suyas.emplace_back(a ? a : "");
        }
        sqlite3_finalize(q);
        for (auto& [id, r] : suyas) todas.push_back(std::move(r));
    }
    for (Referencia& r : todas) {
        const std::vector<std::string> clave =
            textos(db, "SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk", r.padre);
        for (size_t c = 0; c < r.suyas.size(); ++c) {
            if (r.suyas[c].empty()) {
                if (c >= clave.size()) return false;
                r.suyas[c] = clave[c];
            }
            const char* colacion = nullptr;
            if (sqlite3_table_column_metadata(db, nullptr, r.padre.c_str(), r.suyas[c].c_str(), nullptr, &colacion,
                                              nullptr, nullptr, nullptr) != SQLITE_OK)
                return false;
            r.sinMayusculas.push_back(colacion && sqlite3_stricmp(colacion, "NOCASE") == 0);
        }
    }
    return true;
}

// Every page of the table read, once for its rows and once for each of its
// indexes: the index holds the same entries as the rows, in its order,
// unique where it says so. The rows give the keys their references look for
// and the keys that references to the table find.
inline bool tabla(sqlite3* db, const std::string& t, std::vector<Referencia>& referencias,
                  std::map<std::string, std::unordered_set<uint64_t>>& claves) {
    std::vector<Indice> indices;
    if (!leerIndices(db, t, indices)) return false;
    std::string sql = "SELECT rowid";
    std::map<std::string, int> enFila;  // a column, by its name, in the query's row
    const auto columna = [&](const std::string& nombre) {
        auto [c, nueva] = enFila.try_emplace(minusculas(nombre), int(enFila.size()) + 1);
        if (nueva) sql += ", " + comillas(nombre);
        return c->second;
    };
    for (Indice& i : indices)
        for (const std::string& c : i.columnas) i.posiciones.push_back(columna(c));
    std::vector<Referencia*> propias, hacia;
    for (Referencia& r : referencias) {
        if (r.hija == t) {
            for (const std::string& c : r.propias) r.posicionesHija.push_back(columna(c));
            propias.push_back(&r);
        }
        if (r.padre == t) {
            for (const std::string& c : r.suyas) r.posicionesPadre.push_back(columna(c));
            std::string nombre = minusculas(r.padre);
            for (const std::string& c : r.suyas) nombre += "\n" + minusculas(c);
            r.claves = &claves[nombre];
            hacia.push_back(&r);
        }
    }
    // Keys shared by several references are gathered once.
    std::vector<Referencia*> distintas;
    for (Referencia* r : hacia)
        if (std::none_of(distintas.begin(), distintas.end(), [&](Referencia* d) { return d->claves == r->claves; }))
            distintas.push_back(r);
    // A table without an index or a reference counted, which walks its every page.
    sql = enFila.empty() ? "SELECT count(*) FROM " + comillas(t) : sql + " FROM " + comillas(t) + " NOT INDEXED";
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        for (Indice& i : indices) {
            uint64_t h = 0;
            for (int p : i.posiciones) h = anadirValor(h, q, p);
            i.tabla += cerrar(anadirValor(h, q, 0));
        }
        for (Referencia* r : propias) {
            uint64_t h = 0;
            bool nula = false;
            for (size_t c = 0; c < r->propias.size(); ++c) {
                nula |= sqlite3_column_type(q, r->posicionesHija[c]) == SQLITE_NULL;
                h = anadirClave(h, q, r->posicionesHija[c], r->sinMayusculas[c]);
            }
            if (!nula) r->buscadas.push_back(cerrar(h));
        }
        for (Referencia* r : distintas) {
            uint64_t h = 0;
            for (size_t c = 0; c < r->suyas.size(); ++c) h = anadirClave(h, q, r->posicionesPadre[c], r->sinMayusculas[c]);
            r->claves->insert(cerrar(h));
        }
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

inline double medir(const QString& carpeta) {
    QElapsedTimer reloj;
    reloj.start();
    sqlite3* db = nullptr;
    bool entera = sqlite3_open_v2(QFile::encodeName(carpeta + QStringLiteral("/TessalW04.mdb")).constData(), &db,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    entera = entera && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::vector<std::string> tablas =
        textos(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    std::vector<Referencia> referencias;
    entera = entera && !tablas.empty() && leerReferencias(db, tablas, referencias);
    std::map<std::string, std::unordered_set<uint64_t>> claves;
    for (const std::string& t : tablas) entera = entera && tabla(db, t, referencias, claves);
    // Every reference finds its related record.
    for (const Referencia& r : referencias)
        for (uint64_t k : r.buscadas) entera = entera && r.claves && r.claves->count(k) > 0;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    return entera ? segundos : -1;
}

}  // namespace suelo
