// Rows read from a database and rows written into it through the storage
// object, against the bare SQLite library doing the same.
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Bench.h"
#include "platform/Messages.h"
#include "platform/jet/Jet.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace {

// Rows are numbered 0 to 99999, and the twenty columns include ID, so the loops over the other
// columns start at 1.
constexpr int kFilas = 100000;
constexpr int kColumnas = 20;
constexpr int kRuns = 5;

// C4, C8, C12 and C16 are NUMERIC and the rest of C1 to C19 are TEXT; the c % 4 tests further down
// must agree with this. WHERE 0 gives COPIA the columns without rows, and a table made this way
// has no primary key.
QString esquema() {
    QString t = QStringLiteral("CREATE TABLE DONANTES (ID INTEGER PRIMARY KEY");
    for (int c = 1; c < kColumnas; ++c)
        t += QStringLiteral(", C%1 %2").arg(c).arg(c % 4 == 0 ? QStringLiteral("NUMERIC") : QStringLiteral("TEXT"));
    return t + QStringLiteral(");\nCREATE TABLE COPIA AS SELECT * FROM DONANTES WHERE 0;");
}

// The values of row r as the bare library binds them, and as fields.
std::string texto(int r, int c) {
    return "Valor " + std::to_string(c) + " de la fila " + std::to_string(r);
}

// Inserts rows desde up to but not including hasta in one transaction, as otherwise SQLite would
// commit after each row. The table name is joined into the text because a placeholder can stand
// only for a value.
void llenar(sqlite3* db, const char* tabla, int desde, int hasta) {
    std::string sql = std::string("INSERT INTO ") + tabla + " VALUES (?";
    for (int c = 1; c < kColumnas; ++c) sql += ", ?";
    sql += ")";
    sqlite3_stmt* s = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    for (int r = desde; r < hasta; ++r) {
        sqlite3_bind_int64(s, 1, r);
        for (int c = 1; c < kColumnas; ++c) {
            if (c % 4 == 0) {
                // Parameters count from 1 and ID has the first, so column c goes to c + 1. Row 2,
                // column 4 holds 2 * 7 + 4 = 18.
                sqlite3_bind_int64(s, c + 1, r * 7 + c);
            } else {
                const std::string t = texto(r, c);
                // SQLITE_TRANSIENT makes SQLite take its own copy, needed because t is gone before
                // the statement is stepped.
                sqlite3_bind_text(s, c + 1, t.c_str(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        sqlite3_step(s);
        // A stepped statement has to be reset before it accepts new bindings; the old ones stay
        // until the next row overwrites them.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace

int main() {
    plat::ScopedRecordingMessages cajas;
    // Declared before the storage object, so it is destroyed after it and the folder is removed
    // last.
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("Datos.mdb"));
    plat::jet::Database::create(ruta, esquema());
    sqlite3* crudo = nullptr;
    // A second connection to the same file, kept open to the end. Both sides write to COPIA, so
    // each has to commit before the other starts its turn.
    sqlite3_open(QFile::encodeName(ruta).constData(), &crudo);
    llenar(crudo, "DONANTES", 0, kFilas);

    storage::clsInterfazAlmacDAO36 almacen;
    if (!almacen.booConectar(ruta, false, false)) return 1;
    const QString consulta = QStringLiteral("SELECT * FROM DONANTES ORDER BY ID");

    long long total = 0;
    const double leer = bench::medianSeconds(kRuns, [&] {
        storage::FilasDatos filas;
        almacen.booRecuperarDatosSQL(consulta, filas);
        total += filas.count();
    });
    const double recorrer = bench::medianSeconds(kRuns, [&] {
        almacen.booRecorrerDatosSQL(consulta, [&](const storage::FilaDatos& f) {
            total += f.count();
            return true;
        });
    });
    const double crudoLeer = bench::medianSeconds(kRuns, [&] {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(crudo, "SELECT * FROM DONANTES ORDER BY ID", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < kColumnas; ++c) {
                // Result columns count from 0, unlike bound parameters. The NUMERIC ones are asked
                // for as text too, so SQLite converts them and the byte count is that of the
                // converted text.
                const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                                    sqlite3_column_bytes(s, c));
                total += t.size();
            }
        }
        sqlite3_finalize(s);
    });
    bench::report("rows read: 100,000 rows of 20 columns held as row collections (booRecuperarDatosSQL)", leer,
                  "sqlite3 stepping the same rows into texts", crudoLeer, 5);
    bench::report("rows read: the same rows handed over one at a time (booRecorrerDatosSQL)", recorrer,
                  "sqlite3 stepping the same rows into texts", crudoLeer, 5);

    // Written back: one statement prepared once, its values bound by position.
    QString alta = QStringLiteral("INSERT INTO COPIA VALUES (?");
    for (int c = 1; c < kColumnas; ++c) alta += QStringLiteral(", ?");
    alta += QLatin1Char(')');
    // A thousand rows built before the clock starts and reused in turn: row 1000 takes the values
    // of row 0, with only its ID replaced.
    std::vector<std::vector<plat::jet::Field>> valores(1000);
    for (int r = 0; r < 1000; ++r)
        for (int c = 0; c < kColumnas; ++c)
            valores[size_t(r)].push_back(c % 4 == 0 ? plat::jet::Field::integer(r * 7 + c)
                                                    : plat::jet::Field::text(QString::fromStdString(texto(r, c))));
    const double escribir = bench::medianSeconds(kRuns, [&] {
        // COPIA is emptied at the start of each run, so rows do not pile up from one run to the
        // next. This comes before beginTrans, outside the transaction that holds the inserts.
        almacen.booEjecutarSQL(QStringLiteral("DELETE FROM COPIA"), true, false);
        auto sentencia = almacen.Preparar(alta, true);
        almacen.Dtb->beginTrans();
        for (int r = 0; r < kFilas; ++r) {
            auto& v = valores[size_t(r % 1000)];
            // v refers to the shared row, so the ID left there by an earlier round must be
            // overwritten before executing.
            v[0] = plat::jet::Field::integer(r);
            total += sentencia->booEjecutar(v, true, false);
        }
        almacen.Dtb->commitTrans();
    });
    const double crudoEscribir = bench::medianSeconds(kRuns, [&] {
        sqlite3_exec(crudo, "DELETE FROM COPIA", nullptr, nullptr, nullptr);
        llenar(crudo, "COPIA", 0, kFilas);
    });
    bench::report("rows written: 100,000 INSERTs of 20 values, prepared once, bound by position", escribir,
                  "sqlite3 preparing once and binding the same values", crudoEscribir, 5);

    // The way without a prepared statement, for comparison: one INSERT text
    // per row, each prepared on its own.
    std::vector<QString> colas(1000);
    // Each text is the end of an INSERT, from the comma after the ID to the closing bracket. The
    // values can stand between quotes unescaped because texto makes only letters, digits and
    // spaces.
    for (int r = 0; r < 1000; ++r) {
        QString t;
        for (int c = 1; c < kColumnas; ++c)
            t += c % 4 == 0 ? QStringLiteral(", %1").arg(r * 7 + c)
                            : QStringLiteral(", '%1'").arg(QString::fromStdString(texto(r, c)));
        colas[size_t(r)] = t + QLatin1Char(')');
    }
    // Timed once instead of kRuns times; the note cuts the seconds to five characters without
    // rounding, so 12.345678 shows as 12.34.
    const double textos = bench::medianSeconds(1, [&] {
        almacen.booEjecutarSQL(QStringLiteral("DELETE FROM COPIA"), true, false);
        almacen.Dtb->beginTrans();
        for (int r = 0; r < kFilas; ++r)
            total += almacen.booEjecutarSQL(
                QStringLiteral("INSERT INTO COPIA VALUES (") + QString::number(r) + colas[size_t(r % 1000)], true,
                false);
        almacen.Dtb->commitTrans();
    });
    bench::note("rows written as 100,000 INSERT texts, each prepared on its own (booEjecutarSQL): " +
                std::to_string(textos).substr(0, 5) + " s");

    // One row read by its key, again and again, as a run loads each donor:
    // a SELECT text per key, against the bare library preparing the same texts.
    std::vector<QString> porClave(1000);
    // The keys go from 0 to 999 * 97 = 96903, below kFilas, so each SELECT finds exactly one row,
    // and they lie spread over the table.
    for (int r = 0; r < 1000; ++r)
        porClave[size_t(r)] = QStringLiteral("SELECT * FROM DONANTES WHERE ID = ") + QString::number(r * 97);
    const double unaFila = bench::medianSeconds(kRuns, [&] {
        for (int r = 0; r < kFilas; ++r) {
            storage::FilasDatos filas;
            almacen.booRecuperarDatosSQL(porClave[size_t(r % 1000)], filas);
            total += filas.count();
        }
    });
    std::vector<std::string> porClaveStd;
    for (const QString& t : porClave) porClaveStd.push_back(t.toStdString());
    const double crudoUnaFila = bench::medianSeconds(kRuns, [&] {
        for (int r = 0; r < kFilas; ++r) {
            sqlite3_stmt* s = nullptr;
            // Prepared inside the loop on purpose, so that the bare side also parses and plans one
            // text per read.
            sqlite3_prepare_v2(crudo, porClaveStd[size_t(r % 1000)].c_str(), -1, &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int c = 0; c < kColumnas; ++c)
                    total += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                               sqlite3_column_bytes(s, c))
                                 .size();
            sqlite3_finalize(s);
        }
    });
    bench::report("rows read: 100,000 SELECTs of one row by its key (booRecuperarDatosSQL)", unaFila,
                  "sqlite3 preparing and stepping the same texts", crudoUnaFila, 5);
    // The same reads with one SELECT prepared once, the key bound by position.
    auto porId = almacen.PrepararConsulta(QStringLiteral("SELECT * FROM DONANTES WHERE ID = ?"));
    if (!porId) return 1;
    const double preparada = bench::medianSeconds(kRuns, [&] {
        // Kept outside the loop and handed to all the reads of a run, where the unprepared version
        // makes a new one per read.
        storage::FilasDatos filas;
        for (int r = 0; r < kFilas; ++r) {
            porId->booRecuperarDatos({plat::jet::Field::integer((r % 1000) * 97)}, filas);
            total += filas.count();
        }
    });
    const double crudoPreparada = bench::medianSeconds(kRuns, [&] {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(crudo, "SELECT * FROM DONANTES WHERE ID = ?", -1, &s, nullptr);
        for (int r = 0; r < kFilas; ++r) {
            sqlite3_bind_int64(s, 1, (r % 1000) * 97);
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int c = 0; c < kColumnas; ++c)
                    total += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                               sqlite3_column_bytes(s, c))
                                 .size();
            // Without the reset, the next bind would be refused, because the statement has already
            // been stepped.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
    });
    bench::report("rows read: the same 100,000 by a SELECT prepared once, bound by position (PrepararConsulta)",
                  preparada, "sqlite3 preparing once, binding and stepping", crudoPreparada, 5);

    // The raw statements were all finalized in their own blocks; sqlite3_close refuses to close a
    // connection that still has one open.
    sqlite3_close(crudo);
    bench::note("storage: " + std::to_string(cajas->shown.size()) + " boxes shown, checksum " +
                std::to_string(total % 1000));
    return cajas->shown.empty() ? 0 : 1;
}
