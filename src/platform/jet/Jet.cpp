/*
 * Gives the program its database access on SQLite files: connections announced through a lock
 * file, SQL run with named or positional values, and failures turned into numbered plat::Error
 * texts in Spanish or Basque. Database::open() and reopen() go through connect(), which takes the
 * lock file before the SQLite connection; close() lets go of them in the reverse order. Statement,
 * PreparedQuery and Reader hold a share of their Database and remember the raw connection they
 * were prepared on, so a close or reopen underneath them is noticed. Rows leave as Field values,
 * gathered in a Snapshot or handed out one at a time, or as plain texts. ReadAhead runs one SELECT
 * on a second, read-only connection in a thread of its own, and its caller collects the results in
 * the order they were started.
 */
#include "platform/jet/Jet.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"

namespace plat::jet {

namespace {

// Raised when an object is used after its database was closed, or was closed and opened again,
// underneath it.
constexpr int ObjectInvalid = 3420;
constexpr int CorruptDatabase = jeterr::Corrupt;
// How long a database that another connection holds is waited for while its
// files show no sign of that connection's work.
constexpr int BusyIdleMs = 5000;

// The engine's faults as the user reads them, in the program's language;
// empty for a number it has no text for.
QString catalogue(int number) {
    // Both languages stand side by side and localText picks one. A text may carry the mark %1,
    // which is still unfilled when catalogue() returns: error() puts the name or count there,
    // errorText() an empty string.
    const auto t = [](const char* castellano, const char* euskera) { return plat::localText(castellano, euskera); };
    switch (number) {
        case jeterr::NoCurrentRecord:
            return t("No hay un registro activo.",
                     "Ez dago erregistro aktiborik.");
        case jeterr::DuplicateKey:
            return t("Los cambios solicitados en la tabla no se realizaron correctamente porque crearían "
                     "valores "
                     "duplicados en el índice, clave principal o relación. Cambie los datos en el campo o los "
                     "campos que contienen datos duplicados, quite el índice o vuelva a definir el índice para "
                     "permitir entradas duplicadas e inténtelo de nuevo.",
                     "Taulan eskatutako aldaketak ez dira behar bezala egin, balio bikoiztuak sortuko "
                     "lituzketelako indizean, gako nagusian edo erlazioan. Aldatu datu bikoiztuak dituen "
                     "eremuko edo eremuetako datuak, kendu indizea edo definitu berriro indizea sarrera "
                     "bikoiztuak onartzeko, eta saiatu berriro.");
        case jeterr::FileNotFound:
            return t("No se encontró el archivo '%1'.",
                     "Ez da aurkitu '%1' fitxategia.");
        case jeterr::ReadOnly:
            return t("No se puede actualizar. La base de datos o el objeto es de sólo lectura.",
                     "Ezin da eguneratu. Datu-basea edo objektua irakurtzeko soilik da.");
        case jeterr::TransactionState:
            return t("Intentó confirmar o deshacer una transacción sin haberla iniciado.",
                     "Transakzio bat berretsi edo desegin nahi izan da, hasi gabe.");
        case jeterr::FileInUse:
            return t("No se pudo usar '%1'; el archivo ya está en uso.",
                     "Ezin izan da '%1' erabili; fitxategia erabiltzen ari dira dagoeneko.");
        case CorruptDatabase:
            return t("No se puede abrir la base de datos '%1'. Puede no ser una base de datos reconocida o el "
                     "archivo puede estar dañado.",
                     "Ezin da '%1' datu-basea ireki. Baliteke datu-base ezaguna ez izatea edo fitxategia "
                     "hondatuta egotea.");
        case jeterr::CannotOpen:
            return t("No se puede abrir o escribir en el archivo '%1'. Ya está abierto exclusivamente por otro "
                     "usuario o se necesita permiso para ver y escribir sus datos.",
                     "Ezin da '%1' fitxategia ireki edo bertan idatzi. Beste erabiltzaile batek modu "
                     "esklusiboan irekita dauka, edo haren datuak ikusteko eta idazteko baimena behar da.");
        case jeterr::TooFewParameters:
            return t("Pocos parámetros. Se esperaba %1.",
                     "Parametro gutxiegi. %1 espero zen.");
        case jeterr::SelectQuery:
            return t("No se puede ejecutar una consulta de selección.",
                     "Ezin da hautapen-kontsulta bat exekutatu.");
        case jeterr::UnknownField:
            return t("El motor de base de datos no reconoce '%1' como un nombre de campo o una expresión "
                     "válidos.",
                     "Datu-base motorrak ez du '%1' eremu-izen edo adierazpen baliozkotzat hartzen.");
        case jeterr::TableNotFound:
            return t("El motor de base de datos no encuentra la tabla o consulta de entrada '%1'. Asegúrese de "
                     "que existe y de que su nombre está escrito correctamente.",
                     "Datu-base motorrak ez du aurkitzen '%1' sarrerako taula edo kontsulta. Ziurtatu "
                     "badagoela eta haren izena ondo idatzita dagoela.");
        case jeterr::InvalidStatement:
            return t("Instrucción SQL no válida; se esperaba 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o "
                     "'UPDATE'.",
                     "SQL agindu baliogabea; 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' edo 'UPDATE' espero "
                     "zen.");
        case jeterr::TextAfterStatement:
            return t("Se encontraron caracteres después del final de la instrucción SQL.",
                     "Karaktereak aurkitu dira SQL aginduaren amaieraren ondoren.");
        case jeterr::RelatedRecords:
            return t("No se puede eliminar o cambiar el registro porque la tabla incluye registros "
                     "relacionados.",
                     "Ezin da erregistroa ezabatu edo aldatu, taulak erlazionatutako erregistroak "
                     "dituelako.");
        case jeterr::MissingRelated:
            return t("No se puede agregar o cambiar el registro porque se necesita un registro relacionado en "
                     "otra "
                     "tabla.",
                     "Ezin da erregistroa gehitu edo aldatu, beste taula batean erlazionatutako erregistro "
                     "bat behar delako.");
        case jeterr::DatabaseExists:
            return t("La base de datos '%1' ya existe.",
                     "'%1' datu-basea badago lehendik.");
        case jeterr::Locked:
            return t("No se pudo actualizar; bloqueado actualmente.",
                     "Ezin izan da eguneratu; blokeatuta dago une honetan.");
        case jeterr::InvalidOperation:
            return t("Operación no válida.",
                     "Eragiketa baliogabea.");
        case jeterr::ItemNotFound:
            return t("Elemento no encontrado en esta colección.",
                     "Elementua ez da aurkitu bilduma honetan.");
        case jeterr::NullField:
            return t("El campo '%1' no puede contener un valor nulo. Escriba un valor en este campo.",
                     "'%1' eremuak ezin du balio nulurik izan. Idatzi balio bat eremu honetan.");
        case jeterr::ValidationRule:
            return t("Uno o más valores no están permitidos por la regla de validación.",
                     "Baliozkotze-arauak ez ditu balio bat edo gehiago onartzen.");
        case jeterr::NotADatabase:
            return t("Formato de base de datos '%1' no reconocido.",
                     "'%1' datu-basearen formatua ez da ezagutzen.");
        case ObjectInvalid:
            return t("El objeto no es válido o ya no está definido.",
                     "Objektua ez da baliozkoa edo jada ez dago definituta.");
        default:
            return QString();
    }
}

plat::Error error(int number, const QString& arg = QString()) {
    QString t = catalogue(number);
    // The mark is looked for first because QString::arg() on a text without one prints a warning.
    // An argument given for a number whose text has no mark is simply dropped.
    if (t.contains(QLatin1String("%1"))) t = t.arg(arg);
    return plat::Error(t, number);
}

// The leading run of letters in capitals: "  delete from T" gives "DELETE". Empty when the trimmed
// text begins with something other than a letter.
QString firstWord(const QString& sql) {
    QString s = sql.trimmed();
    int i = 0;
    while (i < s.size() && s[i].isLetter()) ++i;
    return s.left(i).toUpper();
}

// What follows the prefix in an SQLite message: "NOT NULL constraint failed: T.NAME" with the
// prefix "failed:" gives "T.NAME". Empty when the prefix is not there, so the user's text then
// shows an empty name.
QString after(const QString& msg, const QString& prefix) {
    int p = msg.indexOf(prefix);
    return p < 0 ? QString() : msg.mid(p + prefix.size()).trimmed();
}

// The engine's fault for an SQLite failure; `sql` tells a delete apart.
plat::Error faultOf(sqlite3* db, int rc, const QString& sql, const QString& file) {
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    // The connection's extended code tells more than rc, but it is the connection's last error and
    // may stem from another call. It is trusted only when its low byte, the primary code, agrees
    // with rc: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    if ((ext & 0xff) != (rc & 0xff)) ext = rc;
    QString msg = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    switch (ext) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_ROWID:
            return error(jeterr::DuplicateKey);
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            // SQLite reports one code for both sides of a broken relation. A DELETE can only have
            // left rows behind that still point at the deleted one; for other statements the fault
            // is told as a row whose related record is missing.
            return error(firstWord(sql) == QLatin1String("DELETE") ? jeterr::RelatedRecords
                                                                  : jeterr::MissingRelated);
        case SQLITE_CONSTRAINT_NOTNULL:
            return error(jeterr::NullField, after(msg, QStringLiteral("failed:")));
        case SQLITE_CONSTRAINT_CHECK:
            return error(jeterr::ValidationRule);
        default:
            break;
    }
    // Must come before the switch on the low byte: there this code would fall under
    // SQLITE_READONLY and be told as a plain read-only database, hiding that a left journal is the
    // cause.
    if (ext == SQLITE_READONLY_ROLLBACK)
        // Not damage: the unfinished change of a writer that died cannot be
        // undone on a file that cannot be written.
        return plat::Error(plat::localText("La base de datos '%1' quedó a medias de un cambio que no se terminó, y no "
                                           "se puede deshacer: se necesita permiso para escribir en el archivo y en "
                                           "su carpeta.",
                                           "'%1' datu-basean amaitu gabe geratu zen aldaketa bat, eta ezin da desegin: "
                                           "fitxategian eta haren karpetan idazteko baimena behar da.")
                               .arg(file),
                           jeterr::CannotOpen);
    // The extended kinds without a text of their own are told by their primary code, so that any
    // variant of SQLITE_BUSY, for instance, becomes Locked.
    switch (ext & 0xff) {
        case SQLITE_READONLY:
            return error(jeterr::ReadOnly);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return error(jeterr::Locked);
        case SQLITE_NOTADB:
            return error(jeterr::NotADatabase, file);
        case SQLITE_CORRUPT:
            return error(CorruptDatabase, file);
        case SQLITE_CANTOPEN:
            return error(jeterr::CannotOpen, file);
        case SQLITE_ERROR:
            // SQLITE_ERROR covers many faults under one code, so the missing table or column can
            // be told only from the beginning of SQLite's English message, whose rest is the name.
            if (msg.startsWith(QLatin1String("no such table:")))
                return error(jeterr::TableNotFound, after(msg, QStringLiteral("no such table:")));
            if (msg.startsWith(QLatin1String("no such column:")))
                return error(jeterr::UnknownField, after(msg, QStringLiteral("no such column:")));
            break;
        case SQLITE_FULL:
            return plat::Error(plat::err::description(plat::err::DiskFull), jeterr::Reserved);
        case SQLITE_IOERR:
            return plat::Error(plat::localText("Error de lectura o escritura en el disco",
                                               "Irakurtzeko edo idazteko errorea diskoan"),
                               jeterr::Reserved);
        default:
            break;
    }
    // The engine's own words, in English, follow as a detail.
    return plat::Error(
        plat::localText("Error del motor de base de datos: ", "Datu-base motorraren errorea: ") + msg,
        jeterr::Reserved);
}

// The fault of a statement, naming the database file it ran on: a user
// who is told that a database is damaged must be told which one.
[[noreturn]] void fail(sqlite3* db, int rc, const QString& sql = QString(), const QString& file = QString()) {
    // Without a name given, the connection is asked for its main file; an in-memory or temporary
    // database has none and the name stays empty.
    QString name = file;
    if (name.isEmpty() && db)
        if (const char* f = sqlite3_db_filename(db, "main"); f && *f) name = QFile::decodeName(f);
    plat::Error e = faultOf(db, rc, sql, name);
    // The path is appended only when the text does not hold it already, since several catalogue
    // texts have it in place of %1. The number is carried over unchanged, so callers that test it
    // see no difference.
    if (name.isEmpty() || e.description().contains(name)) throw e;
    throw plat::Error(e.description() + QStringLiteral(" (") + name + QLatin1Char(')'), e.number());
}

// Owns a prepared statement until the end of the scope, exceptions included. Copying is forbidden
// because two owners would finalize the same statement twice; finalizing a null one does nothing.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt() = default;
    explicit Stmt(sqlite3_stmt* p) : s(p) {}
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { sqlite3_finalize(s); }
};

// Prepares the one statement of a text; a second statement is refused.
sqlite3_stmt* prepareOne(sqlite3* db, const QString& sql) {
    QByteArray u = sql.toUtf8();
    const char* begin = u.constData();
    const char* end = begin + u.size();
    const char* tail = nullptr;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, begin, static_cast<int>(u.size()), &s, &tail);
    if (rc != SQLITE_OK) fail(db, rc, sql);
    // A text of blanks or comments alone prepares without an error and yields no statement.
    if (!s) throw error(jeterr::InvalidStatement);
    // Holds the statement while the rest of the text is looked at, because the loop may throw.
    // Setting guard.s to null at the end passes the ownership to the caller.
    Stmt guard(s);
    // What follows may only be blanks, semicolons and comments.
    while (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* rest = nullptr;
        rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, &rest);
        if (next) sqlite3_finalize(next);
        // SQLite itself judges the rest. "DELETE FROM A; -- old" prepares to nothing and passes;
        // "DELETE FROM A; DELETE FROM B" yields a second statement and is refused before the first
        // has run. Text that does not even parse is told in the same way.
        if (rc != SQLITE_OK || next) throw error(jeterr::TextAfterStatement);
        // No progress means nothing is left to look at; without this the loop would prepare the
        // same place for ever.
        if (rest == tail) break;
        tail = rest;
    }
    guard.s = nullptr;
    return s;
}

// Binds a program value at a position counted from 1. Dates have no type of their own in SQLite
// and go in as ISO text; a currency amount goes in as a double and a boolean as 1 or 0. An object
// cannot be stored and raises TypeMismatch.
void bindValue(sqlite3_stmt* s, int i, const plat::Value& v) {
    int rc = SQLITE_OK;
    switch (v.type()) {
        case VType::Empty:
            rc = sqlite3_bind_null(s, i);
            break;
        case VType::String: {
            QByteArray u = v.str().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once. The buffer dies at the end of
            // this block, while the statement is stepped later.
            rc = sqlite3_bind_text(s, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
            break;
        }
        case VType::Integer:
            rc = sqlite3_bind_int(s, i, v.i16());
            break;
        case VType::Long:
            rc = sqlite3_bind_int(s, i, v.i32());
            break;
        case VType::Double:
            rc = sqlite3_bind_double(s, i, v.dbl());
            break;
        case VType::Currency:
            rc = sqlite3_bind_double(s, i, v.amount().toDouble());
            break;
        case VType::Boolean:
            rc = sqlite3_bind_int(s, i, v.boolean() ? 1 : 0);
            break;
        case VType::Date: {
            const QDateTime& d = v.date();
            // A date at midnight is written without its time: 5 March 2024 00:00:00 becomes
            // "2024-03-05", and 14:30 on that day "2024-03-05 14:30:00". Both forms sort in date
            // order as text, and a comparison with a stored plain date matches.
            QString t = d.time() == QTime(0, 0) ? d.date().toString(Qt::ISODate)
                                                : d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            QByteArray u = t.toUtf8();
            rc = sqlite3_bind_text(s, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
            break;
        }
        case VType::Object:
            throw plat::err::fault(plat::err::TypeMismatch);
    }
    if (rc != SQLITE_OK) fail(sqlite3_db_handle(s), rc);
}

// The name by which a caller gives the parameter, without its leading sign: ":CODE" gives "CODE".
// Nameless and numbered ones go by their position, so the second "?" is "2" and "?3" is "3".
QString parameterKey(sqlite3_stmt* s, int i) {
    const char* n = sqlite3_bind_parameter_name(s, i);
    if (!n || !*n || n[0] == '?') return QString::number(i);
    return QString::fromUtf8(n + 1);
}

// Matches values to parameters by name, without regard to case, and insists on a full match both
// ways. With :A and :B in the SQL and values for A and C, B is missing and TooFewParameters says
// 1; with values for A, B and C, the unused C raises ItemNotFound. A name given twice counts as
// unused the second time, because the search stops at the first.
void bindAll(sqlite3_stmt* s, const Parameters& params) {
    // SQLite gives the highest position here, not the number of marks: a text whose sole mark is
    // "?3" counts 3, and values for "1" and "2" are then asked for as well. A name used several
    // times in the text has a single position.
    int n = sqlite3_bind_parameter_count(s);
    std::vector<bool> used(params.size(), false);
    int missing = 0;
    for (int i = 1; i <= n; ++i) {
        QString key = parameterKey(s, i);
        bool found = false;
        for (size_t j = 0; j < params.size(); ++j) {
            if (params[j].first.compare(key, Qt::CaseInsensitive) == 0) {
                bindValue(s, i, params[j].second);
                used[j] = true;
                found = true;
                break;
            }
        }
        if (!found) ++missing;
    }
    // Counted to the end before throwing, so that the message can say how many values are missing
    // and not just that one is.
    if (missing) throw error(jeterr::TooFewParameters, QString::number(missing));
    for (bool u : used)
        if (!u) throw error(jeterr::ItemNotFound);
}

// A real as Field::toText gives it: whole numbers below 1e15 without a
// decimal part, the rest with 15 significant digits.
QString realText(double d) {
    // 1250.0 gives "1250" and 0.1 + 0.2 gives "0.3", as 15 digits drop the rounding noise of the
    // sum. The bound keeps the cast to int64_t in range, and infinities fail isfinite and go to
    // the general form.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return QString::number(static_cast<int64_t>(d));
    return QString::number(d, 'g', 15);
}

// A column of the current row is taken from the statement by one call and
// read from the value it gives: each call on the statement checks it again.
Field fieldOf(sqlite3_stmt* s, int c) {
    sqlite3_value* v = sqlite3_column_value(s, c);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return Field::integer(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return Field::real(sqlite3_value_double(v));
        case SQLITE_TEXT: {
            // The text first: its length is the length of that text.
            const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
            // Built with the byte count and not up to a terminator, so a text with a zero
            // character inside comes through whole.
            return Field::text(QString::fromUtf8(t, sqlite3_value_bytes(v)));
        }
        case SQLITE_BLOB: {
            const void* b = sqlite3_value_blob(v);
            return Field::blob(QByteArray(static_cast<const char*>(b), sqlite3_value_bytes(v)));
        }
        default:
            return Field();
    }
}

// The same column as fieldOf(s, c).toText() gives it, without the field;
// the text of the column's last read when the value is the same.
QString textOf(sqlite3_stmt* s, int c, detail::LastText& last) {
    sqlite3_value* v = sqlite3_column_value(s, c);
    const int type = sqlite3_value_type(v);
    switch (type) {
        case SQLITE_NULL:
            // Null leaves the remembered value alone: in a column that runs 7, null, 7 the second
            // 7 still finds its text.
            return QString();
        case SQLITE_INTEGER: {
            const int64_t i = sqlite3_value_int64(v);
            if (last.type != type || last.integer != i) {
                last.type = type;
                last.integer = i;
                last.text = QString::number(i);
            }
            return last.text;
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(v);
            if (last.type != type || !(last.real == d)) {
                last.type = type;
                last.real = d;
                last.text = realText(d);
            }
            return last.text;
        }
        case SQLITE_TEXT: {
            const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const size_t n = size_t(sqlite3_value_bytes(v));
            // The lengths are compared first, so memcmp reads no further than both texts reach,
            // and it is skipped for empty texts.
            if (last.type != type || last.utf8.size() != n || (n && std::memcmp(last.utf8.data(), t, n) != 0)) {
                last.type = type;
                last.utf8.assign(t, n);
                last.text = QString::fromUtf8(t, qsizetype(n));
            }
            return last.text;
        }
        default:
            // Blobs are converted anew on each read and are not remembered.
            return fieldOf(s, c).toText();
    }
}

// The next row's texts into `row`, each column's read remembered in `last`.
void readTexts(sqlite3_stmt* s, std::vector<QString>& row, std::vector<detail::LastText>& last) {
    const size_t n = size_t(sqlite3_column_count(s));
    // Resizing keeps the entries already there, so what was remembered for the previous row stays
    // of use for this one.
    row.resize(n);
    last.resize(n);
    for (size_t c = 0; c < n; ++c) row[c] = textOf(s, int(c), last[c]);
}

QStringList columnNames(sqlite3_stmt* s) {
    QStringList names;
    int n = sqlite3_column_count(s);
    for (int c = 0; c < n; ++c) names << QString::fromUtf8(sqlite3_column_name(s, c));
    return names;
}

// Steps the statement to its end and copies the rows out, so the Snapshot no longer depends on the
// statement or the connection. A failure halfway throws and the rows read until then are dropped:
// a Snapshot is never partial.
Snapshot fetchAll(sqlite3* db, sqlite3_stmt* s, const QString& sql) {
    QStringList names = columnNames(s);
    std::vector<std::vector<Field>> rows;
    int n = static_cast<int>(names.size());
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<Field> row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) row.push_back(fieldOf(s, c));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail(db, rc, sql);
    return Snapshot(std::move(names), std::move(rows));
}

// The engine's answer to binding the field, which says nothing of its own.
int bindFieldCode(sqlite3_stmt* s, int i, const Field& f) {
    int rc = SQLITE_OK;
    switch (f.kind()) {
        case Field::Kind::Null:
            rc = sqlite3_bind_null(s, i);
            break;
        case Field::Kind::Integer:
            rc = sqlite3_bind_int64(s, i, f.toInt64());
            break;
        case Field::Kind::Real:
            rc = sqlite3_bind_double(s, i, f.toDouble());
            break;
        case Field::Kind::Text: {
            const QByteArray u = f.toText().toUtf8();
            rc = sqlite3_bind_text(s, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
            break;
        }
        case Field::Kind::Blob:
            rc = sqlite3_bind_blob(s, i, f.bytes().constData(), static_cast<int>(f.bytes().size()), SQLITE_TRANSIENT);
            break;
    }
    return rc;
}

void bindField(sqlite3_stmt* s, int i, const Field& f) {
    const int rc = bindFieldCode(s, i, f);
    if (rc != SQLITE_OK) fail(sqlite3_db_handle(s), rc);
}

// Values of a run of a prepared statement: as many as it has parameters.
void checkCount(size_t given, int wanted) {
    // Values are given by position here, so the counts must agree exactly: 2 values for 5
    // parameters raise TooFewParameters with 3, and 6 values for 5 raise ItemNotFound.
    if (given < size_t(wanted)) throw error(jeterr::TooFewParameters, QString::number(wanted - int(given)));
    if (given > size_t(wanted)) throw error(jeterr::ItemNotFound);
}

// A name as an SQL identifier, with inner quotes doubled: A"B becomes "A""B". It lets view names
// with blanks or reserved words stand in a statement, where a parameter cannot take the place of a
// name.
QString quoteName(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The table in which queries are stored by name. queryNames() and queryDef() look for it before
// reading it, since a database need not have one, and tableNames() leaves it out.
const QString kQueryTable = QStringLiteral("QUERYDEFS");

}  // namespace

QString errorText(int number) {
    const QString t = catalogue(number);
    return t.contains(QLatin1String("%1")) ? t.arg(QString()) : t;
}

// "[My table]" gives "My table". One pair is taken off, and only when both brackets are there; a
// lone "[" is returned as it is.
QString unbracket(const QString& name) {
    QString n = name.trimmed();
    if (n.size() >= 2 && n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']')))
        return n.mid(1, n.size() - 2);
    return n;
}

// The text as an SQL string, inner quotes doubled: O'Neil becomes 'O''Neil'. The replacement works
// on a copy, as QString::replace changes the string it is called on.
QString literal(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString journalOf(const QString& databasePath) {
    return plat::paths::resolve(databasePath) + QStringLiteral("-journal");
}

QString lockFileOf(const QString& databasePath) {
    QFileInfo fi(databasePath);
    // Usually the extension is replaced: "data.mdb" has "data.ldb" and "a.b.mdb" has "a.b.ldb". A
    // database that itself ends in .ldb would thus get its own file as lock file, so there the
    // extension is appended: "data.ldb" has "data.ldb.ldb".
    if (fi.suffix().compare(QLatin1String("ldb"), Qt::CaseInsensitive) == 0 || fi.suffix().isEmpty())
        return databasePath + QStringLiteral(".ldb");
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".ldb"));
}

// ---------------------------------------------------------------- Field

Field Field::integer(int64_t v) {
    Field f;
    f.m_kind = Kind::Integer;
    f.m_i = v;
    return f;
}
Field Field::real(double v) {
    Field f;
    f.m_kind = Kind::Real;
    f.m_d = v;
    return f;
}
Field Field::text(const QString& v) {
    Field f;
    f.m_kind = Kind::Text;
    f.m_s = v;
    return f;
}
Field Field::blob(const QByteArray& v) {
    Field f;
    f.m_kind = Kind::Blob;
    f.m_b = v;
    return f;
}

QString Field::toText() const {
    switch (m_kind) {
        case Kind::Null:
            return QString();
        case Kind::Integer:
            return QString::number(m_i);
        case Kind::Real:
            return realText(m_d);
        case Kind::Text:
            return m_s;
        case Kind::Blob:
            return QString::fromUtf8(m_b);
    }
    return QString();
}

// Fractions are rounded to the nearest whole, halves away from zero: 2.5 gives 3 and -2.5 gives
// -3. Text counts by the number plat::leadingNumber finds in it; null and blobs give 0, so a
// caller who must tell null from zero has to look at the kind.
int64_t Field::toInt64() const {
    switch (m_kind) {
        case Kind::Integer:
            return m_i;
        case Kind::Real:
            return std::llround(m_d);
        case Kind::Text:
            return std::llround(plat::leadingNumber(m_s));
        default:
            return 0;
    }
}

double Field::toDouble() const {
    switch (m_kind) {
        case Kind::Integer:
            return static_cast<double>(m_i);
        case Kind::Real:
            return m_d;
        case Kind::Text:
            return plat::leadingNumber(m_s);
        default:
            return 0;
    }
}

plat::Value Field::toValue() const {
    switch (m_kind) {
        case Kind::Null:
            return plat::Value();
        case Kind::Integer:
            // The program's whole values have 32 bits: 2147483647 stays a whole number, while
            // 2147483648 goes over to a double instead of being cut off.
            if (m_i >= INT32_MIN && m_i <= INT32_MAX) return plat::Value(static_cast<int32_t>(m_i));
            return plat::Value(static_cast<double>(m_i));
        case Kind::Real:
            return plat::Value(m_d);
        case Kind::Text:
            return plat::Value(m_s);
        case Kind::Blob:
            return plat::Value(QString::fromUtf8(m_b));
    }
    return plat::Value();
}

// ---------------------------------------------------------------- Snapshot

Snapshot::Snapshot(QStringList names, std::vector<std::vector<Field>> rows)
    : m_names(std::move(names)), m_rows(std::move(rows)) {}

// The columns are counted from 0, here and in the other accessors, and an index outside them
// raises ItemNotFound.
QString Snapshot::fieldName(int index) const {
    if (index < 0 || index >= fieldCount()) throw error(jeterr::ItemNotFound);
    return m_names[index];
}

// Names are compared without regard to case. When a query yields the same name twice the first
// column wins, and the second can be reached by its index only. -1 when there is none.
int Snapshot::fieldIndex(const QString& name) const {
    for (int i = 0; i < fieldCount(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void Snapshot::moveNext() {
    // The move from the last row to the end is allowed and makes eof() true; only a further move
    // raises NoCurrentRecord.
    if (eof()) throw error(jeterr::NoCurrentRecord);
    ++m_pos;
}

const Field& Snapshot::field(int index) const {
    // The row is checked before the column, so an empty result raises NoCurrentRecord even when
    // the index would be wrong too. The reference points into the Snapshot and is gone after
    // close().
    if (eof() || m_pos < 0) throw error(jeterr::NoCurrentRecord);
    if (index < 0 || index >= fieldCount()) throw error(jeterr::ItemNotFound);
    return m_rows[m_pos][index];
}

const Field& Snapshot::field(const QString& name) const {
    int i = fieldIndex(name);
    if (i < 0) throw error(jeterr::ItemNotFound);
    return field(i);
}

// Reads a cell by its row number, apart from the current record: m_pos is neither used nor moved,
// so at() may be mixed freely with moveNext().
const Field& Snapshot::at(int row, int column) const {
    if (row < 0 || row >= recordCount()) throw error(jeterr::NoCurrentRecord);
    if (column < 0 || column >= fieldCount()) throw error(jeterr::ItemNotFound);
    return m_rows[row][column];
}

const std::vector<Field>& Snapshot::row(int r) const {
    if (r < 0 || r >= recordCount()) throw error(jeterr::NoCurrentRecord);
    return m_rows[r];
}

void Snapshot::close() {
    m_rows.clear();
    m_names.clear();
    m_pos = 0;
}

// ---------------------------------------------------------------- TableDef

const ColumnDef* TableDef::field(const QString& n) const {
    // The name may come in square brackets. The pointer given back leads into this definition's
    // own list and holds only as long as that list is unchanged.
    QString want = unbracket(n);
    for (const auto& f : fields)
        if (f.name.compare(want, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

// ---------------------------------------------------------------- QueryDef

QStringList QueryDef::parameterNames() const {
    QStringList out;
    for (const auto& p : m_params) out << p.first;
    return out;
}

bool QueryDef::hasField(const QString& name) const {
    QString want = unbracket(name);
    for (const auto& f : m_fields)
        if (f.compare(want, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A parameter has to be set explicitly, and m_set records that apart from the value: an Empty
// value given here counts as set and is bound as null. A name the query does not have raises
// ItemNotFound.
void QueryDef::setParameter(const QString& name, const plat::Value& value) {
    for (size_t i = 0; i < m_params.size(); ++i) {
        if (m_params[i].first.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            m_params[i].second = value;
            m_set[i] = true;
            return;
        }
    }
    throw error(jeterr::ItemNotFound);
}

Snapshot QueryDef::openSnapshot() const {
    // After close() the query no longer holds its database and cannot run.
    if (!m_db) throw error(ObjectInvalid);
    int missing = 0;
    for (bool s : m_set)
        if (!s) ++missing;
    // Told here already because m_params has an entry for each parameter from the start:
    // Database::openSnapshot() would find them all present and bind the unset ones as null.
    if (missing) throw error(jeterr::TooFewParameters, QString::number(missing));
    return m_db->openSnapshot(m_sql, m_params);
}

void QueryDef::close() {
    m_db.reset();
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Statement&& o) noexcept
    : m_db(std::move(o.m_db)),
      m_handle(o.m_handle),
      m_stmt(o.m_stmt),
      m_sql(std::move(o.m_sql)),
      m_parameters(o.m_parameters),
      m_bound(o.m_bound) {
    o.m_stmt = nullptr;
    o.m_handle = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // The old statement is let go of before m_db is overwritten, since that share may be the
        // last one keeping the old Database alive.
        finalize();
        m_db = std::move(o.m_db);
        m_handle = o.m_handle;
        m_stmt = o.m_stmt;
        m_sql = std::move(o.m_sql);
        m_parameters = o.m_parameters;
        m_bound = o.m_bound;
        o.m_stmt = nullptr;
        o.m_handle = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    finalize();
}

void Statement::finalize() {
    if (m_stmt) sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

// The statement, prepared again if the database was reopened meanwhile. keepBound says that values
// bound by earlier calls are needed: the new statement has none of them, so the call fails instead
// of running with nulls. The runs that bring their full set of values pass false.
sqlite3_stmt* Statement::ready(bool keepBound) {
    if (!m_db || !m_db->handle()) throw error(ObjectInvalid);
    // The comparison holds even though it is of addresses: sqlite3_close_v2 keeps a connection in
    // memory while statements on it are unfinalized, so a new connection cannot have the old one's
    // address as long as m_stmt exists.
    if (!m_stmt || m_db->handle() != m_handle) {
        // The database was closed and opened again: prepared anew on the
        // connection now open. Values bound before that are gone.
        if (keepBound && m_bound) throw error(ObjectInvalid);
        finalize();
        m_stmt = prepareOne(m_db->handle(), m_sql);
        m_handle = m_db->handle();
    }
    m_db->showWork();
    return m_stmt;
}

// Values stay bound until the next execute(), which clears them whether it succeeds or not. A
// position not bound before that run goes in as null; the overloads that take a list check the
// number instead.
void Statement::bind(int position, const plat::Value& value) {
    sqlite3_stmt* s = ready(true);
    if (position < 1 || position > m_parameters) throw error(jeterr::ItemNotFound);
    bindValue(s, position, value);
    m_bound = true;
}

void Statement::bind(int position, const Field& value) {
    sqlite3_stmt* s = ready(true);
    if (position < 1 || position > m_parameters) throw error(jeterr::ItemNotFound);
    bindField(s, position, value);
    m_bound = true;
}

int Statement::execute() {
    sqlite3_stmt* s = ready(true);
    // Ready for the next run however this one ends.
    struct Again {
        sqlite3_stmt* s;
        // Runs after the return value or the exception has been made, so sqlite3_changes() and the
        // message of a failure are read before the reset. The reset also ends the statement's hold
        // on the database.
        ~Again() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } again{s};
    // Cleared before the step, because the bindings will be gone either way; a later call on a
    // reopened database is then free to prepare anew.
    m_bound = false;
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) fail(m_handle, rc, m_sql);
    return sqlite3_changes(m_handle);
}

int Statement::execute(const std::vector<plat::Value>& values) {
    checkCount(values.size(), m_parameters);
    sqlite3_stmt* s = ready(false);
    for (size_t i = 0; i < values.size(); ++i) bindValue(s, int(i) + 1, values[i]);
    // Set so that the shared execute() knows the statement now carries values; its own call of
    // ready(true) finds the same connection and keeps them.
    m_bound = true;
    return execute();
}

int Statement::execute(const std::vector<Field>& values) {
    checkCount(values.size(), m_parameters);
    sqlite3_stmt* s = ready(false);
    for (size_t i = 0; i < values.size(); ++i) bindField(s, int(i) + 1, values[i]);
    m_bound = true;
    return execute();
}

// ---------------------------------------------------------------- PreparedQuery

void PreparedQuery::run(const std::vector<Field>& values) {
    checkCount(values.size(), m_st.m_parameters);
    sqlite3_stmt* s = m_st.ready(false);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // Down while the values are bound: if one is refused, the query is left not running and step()
    // gives no rows of a half-bound statement.
    m_running = false;
    for (size_t i = 0; i < values.size(); ++i) bindField(s, int(i) + 1, values[i]);
    m_running = true;
}

bool PreparedQuery::step() {
    // Needed after the last row too: SQLite would start a finished statement over when stepped
    // again, and the rows would come a second time, with nulls for the cleared values.
    if (!m_running) return false;
    // A database closed under the run has no rows to give any more.
    if (!m_st.m_db || m_st.m_db->handle() != m_st.m_handle) {
        m_running = false;
        throw error(ObjectInvalid);
    }
    const int rc = sqlite3_step(m_st.m_stmt);
    if (rc == SQLITE_ROW) return true;
    // Done or failed, the run lets go of the read it holds (after the
    // failure's text is taken).
    struct Again {
        PreparedQuery* q;
        ~Again() { q->finish(); }
    } again{this};
    // On the way out, here and after a failure, finish() resets the statement, so a finished query
    // holds no read lock that would keep writers waiting. It stays prepared for the next run().
    if (rc == SQLITE_DONE) return false;
    fail(m_st.m_handle, rc, m_st.m_sql);
}

bool PreparedQuery::next(std::vector<Field>& row) {
    if (!step()) return false;
    const int n = int(m_names.size());
    row.resize(size_t(n));
    for (int c = 0; c < n; ++c) row[size_t(c)] = fieldOf(m_st.m_stmt, c);
    return true;
}

bool PreparedQuery::nextTexts(std::vector<QString>& row) {
    if (!step()) return false;
    readTexts(m_st.m_stmt, row, m_texts);
    return true;
}

// May be called at any time, also to leave a run early; without that, an abandoned run keeps its
// read lock until the next run() or the end of the object.
void PreparedQuery::finish() {
    m_running = false;
    if (m_st.m_stmt) {
        sqlite3_reset(m_st.m_stmt);
        sqlite3_clear_bindings(m_st.m_stmt);
    }
}

// ---------------------------------------------------------------- Reader

Reader::Reader(Reader&& o) noexcept
    : m_db(std::move(o.m_db)),
      m_handle(o.m_handle),
      m_stmt(o.m_stmt),
      m_sql(std::move(o.m_sql)),
      m_names(std::move(o.m_names)),
      m_texts(std::move(o.m_texts)) {
    o.m_stmt = nullptr;
    o.m_handle = nullptr;
}

Reader& Reader::operator=(Reader&& o) noexcept {
    if (this != &o) {
        close();
        m_db = std::move(o.m_db);
        m_handle = o.m_handle;
        m_stmt = o.m_stmt;
        m_sql = std::move(o.m_sql);
        m_names = std::move(o.m_names);
        m_texts = std::move(o.m_texts);
        o.m_stmt = nullptr;
        o.m_handle = nullptr;
    }
    return *this;
}

Reader::~Reader() {
    close();
}

// Finalizes before giving up the share of the Database, which may be the last one. The column
// names stay, so they can still be asked for after the last row.
void Reader::close() {
    if (m_stmt) sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_db.reset();
}

bool Reader::step() {
    if (!m_stmt) return false;
    // A database closed under the reader has no rows to give any more.
    if (!m_db || m_db->handle() != m_handle) throw error(ObjectInvalid);
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        // Closed as soon as the rows run out, so the read lock goes without waiting for the
        // Reader's end. Later calls find no statement and return false.
        close();
        return false;
    }
    fail(m_handle, rc, m_sql);
}

bool Reader::next(std::vector<Field>& row) {
    if (!step()) return false;
    const int n = fieldCount();
    row.resize(size_t(n));
    for (int c = 0; c < n; ++c) row[size_t(c)] = fieldOf(m_stmt, c);
    return true;
}

bool Reader::nextTexts(std::vector<QString>& row) {
    if (!step()) return false;
    readTexts(m_stmt, row, m_texts);
    return true;
}

// The next portion of rows: with 250 rows, fetch(100) gives 100, 100, 50 and then none. The size
// is tested before next() is called; the other way round, a row would be read and lost at the end
// of each portion.
Snapshot Reader::fetch(int maxRows) {
    std::vector<std::vector<Field>> rows;
    std::vector<Field> row;
    while (int(rows.size()) < maxRows && next(row)) rows.push_back(row);
    return Snapshot(m_names, std::move(rows));
}

// ---------------------------------------------------------------- Database

namespace {

// The databases of this process, so that a caller about to copy or replace a
// database file can find every connection that still has it open.
std::vector<std::weak_ptr<Database>>& registry() {
    static std::vector<std::weak_ptr<Database>> r;
    return r;
}

void enrol(const std::shared_ptr<Database>& d) {
    auto& r = registry();
    std::erase_if(r, [](const std::weak_ptr<Database>& w) { return w.expired(); });
    r.push_back(d);
}

// What the files of a database look like from outside: a writer at work
// changes its journal as it goes and the database as it commits, and a
// connection of ours in a transaction touches the lock file as it runs its
// statements (Database::showWork).
QByteArray activity(const QString& path) {
    QByteArray out;
    for (const QString& f : {path, path + QStringLiteral("-journal"), lockFileOf(path)}) {
        struct stat st {};
        if (::stat(QFile::encodeName(f).constData(), &st) != 0) {
            out += "-;";
            continue;
        }
        out += QByteArray::number(qint64(st.st_size)) + ',' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + ',' +
               QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ',' + QByteArray::number(qint64(st.st_ino)) + ';';
    }
    return out;
}

// From the steady clock, so a change of the system's time neither cuts a wait short nor prolongs
// it. The value is good for differences only.
qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A journal left behind by a writer that died is "hot": the engine rolls it
// back at the first read of a connection that may write. A read-only
// connection cannot, and would take the file for one it may not change.
void rollBackLeftJournal(const QString& real) {
    // QFileInfo gives size 0 for a file that does not exist, so both a missing and an emptied
    // journal end here without opening a writing connection.
    if (QFileInfo(real + QStringLiteral("-journal")).size() <= 0) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(real).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, BusyIdleMs);
        // A journal whose writer is still at work is no hot journal: the read
        // leaves it alone. What fails here, the read-only open tells.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    // Also after a failed open: SQLite usually hands out a connection even then, and it has to be
    // closed. A null one is accepted.
    sqlite3_close_v2(db);
}

}  // namespace

void Database::showWork() {
    // Only a transaction needs it: its changes may stay in memory for a while, and neither
    // database nor journal would then show that somebody is at work.
    if (m_depth == 0 || !m_lock || !m_lock->isOpen()) return;
    const qint64 now = nowMs();
    // One touch a second is enough against the 5000 ms others wait, and spares a system call for
    // each statement. 0 means not shown yet.
    if (m_workShown != 0 && now - m_workShown < 1000) return;
    m_workShown = now;
    ::futimens(m_lock->descriptor(), nullptr);
}

// SQLite calls this when a lock is held by another connection; 1 asks for another try and 0 gives
// up, which reaches the caller as Locked. The limit counts from the last sign of work, not from
// the start: if the files last changed 12 seconds into the wait, it ends at about 17.
int Database::waitWhileWorked(void* self, int count) {
    auto* d = static_cast<Database*>(self);
    const qint64 now = nowMs();
    const QByteArray seen = activity(d->m_path);
    // count is 0 on the first call of a wait, so what was seen in an earlier wait cannot shorten
    // this one.
    if (count == 0 || seen != d->m_waitSeen) {
        d->m_waitSeen = seen;
        d->m_waitSince = now;
    }
    if (now - d->m_waitSince >= BusyIdleMs) return 0;
    // Short sleeps: a writer storing one record after another lets go of
    // the database for moments only, and a long sleep would miss them all.
    sqlite3_sleep(count < 20 ? 1 : 5);
    return 1;
}

// Objects are made as shared_ptr because readers, statements and queries take their share through
// shared_from_this(). The database is enrolled only after connect() succeeded; if that throws, the
// half-made object goes away with its shared_ptr.
std::shared_ptr<Database> Database::open(const QString& path, bool exclusive, bool readOnly) {
    auto d = std::make_shared<Database>(Private{});
    d->connect(path, exclusive, readOnly);
    enrol(d);
    return d;
}

void Database::reopen() {
    // An open database is left as it is. Otherwise the path and modes kept from the last connect()
    // are used; statements prepared before notice the new connection by its handle.
    if (m_db) return;
    connect(m_path, m_exclusive, m_readOnly);
}

void Database::connect(const QString& path, bool exclusive, bool readOnly) {
    QString real = plat::paths::resolve(path);
    QFileInfo fi(real);
    if (!fi.exists() || !fi.isFile()) throw error(jeterr::FileNotFound, path);
    // An empty file would silently become a new database on the first write.
    if (fi.size() == 0) throw error(jeterr::NotADatabase, path);

    // Set before the connection exists: the busy handler reads m_path, and reopen() needs all
    // three after a close().
    m_path = real;
    m_exclusive = exclusive;
    m_readOnly = readOnly;

    // The lock file is open to whoever may open the database, and to nobody
    // else: that of a private work copy is private too. Its owner may
    // always write it, as an exclusive lock needs.
    struct stat own {};
    // The permissions of the database without the execute bits, plus reading and writing for the
    // owner: 0640 stays 0640, 0600 stays 0600, and 0444 becomes 0644.
    const int lockMode =
        ::stat(QFile::encodeName(real).constData(), &own) == 0 ? int(own.st_mode & 0666) | 0600 : 0666;
    auto lock = std::make_unique<plat::FileLock>();
    // Opened once to learn whether the lock file can be had at all, then closed and locked by
    // path. That keeps two cases apart: a lock held by someone else is FileInUse, while a lock
    // file that cannot be opened still lets a shared read-only connection go on without one.
    if (lock->open(lockFileOf(real), true, lockMode)) {
        lock->close();
        if (!lock->lockPath(lockFileOf(real),
                            exclusive ? plat::FileLock::Mode::Exclusive : plat::FileLock::Mode::Shared,
                            lockMode))
            throw error(jeterr::FileInUse, path);
        m_lock = std::move(lock);
    } else if (exclusive || !readOnly) {
        // Without the lock nobody else could tell that the database is in use.
        throw error(jeterr::CannotOpen, path);
    }

    // Before the read-only open, as that connection cannot undo the change itself, and after the
    // lock, so that a database held exclusively by another user is not touched.
    if (readOnly) rollBackLeftJournal(real);

    sqlite3* db = nullptr;
    // A connection is used by the thread that opened it alone: the engine's
    // lock, which every call on a statement would take, is left out.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(QFile::encodeName(real).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        m_lock.reset();
        throw error(jeterr::CannotOpen, path);
    }
    // From here on the connection belongs to the object, and close() in the handler below releases
    // it together with the lock.
    m_db = db;
    sqlite3_extended_result_codes(db, 1);
    // The handler gets this object as a bare pointer, so the Database must stay at one address
    // while connected. Installed before the first read, so that opening a busy database waits as
    // well.
    sqlite3_busy_handler(db, &Database::waitWhileWorked, this);
    try {
        // Reading the schema is what tells a database from any other file.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(db, rc, QString(), path);
        // SQLite keeps this setting per connection and not in the file, so it is given on each
        // connect. Without it broken relations would go unreported.
        sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
        // The journal mode that uses a "-journal" file next to the database, which is what
        // journalOf(), activity() and rollBackLeftJournal() look at.
        if (!readOnly) sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    } catch (...) {
        close();
        throw;
    }
}

// The open connections of this process on that file, compared by absolute path after resolving, so
// different spellings of one path can meet. Databases that still exist but are closed are left
// out. The pointers returned are full shares and keep their databases alive while the caller holds
// them.
std::vector<DatabasePtr> openDatabasesOn(const QString& path) {
    const QString real = QFileInfo(plat::paths::resolve(path)).absoluteFilePath();
    std::vector<DatabasePtr> out;
    for (const auto& w : registry())
        if (auto d = w.lock(); d && d->isOpen() && QFileInfo(d->path()).absoluteFilePath() == real)
            out.push_back(d);
    return out;
}

void Database::create(const QString& path, const QString& script) {
    // An existing file is never overwritten. This also lets the failure path below remove the
    // file, as it can only be the one made here.
    if (QFileInfo::exists(path)) throw error(jeterr::DatabaseExists, path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw error(jeterr::CannotOpen, path);
    }
    sqlite3_extended_result_codes(db, 1);
    QByteArray u =
        (QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=ON;\n") + script).toUtf8();
    char* msg = nullptr;
    rc = sqlite3_exec(db, u.constData(), nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        // The message is copied before sqlite3_free(), and the connection is closed before the
        // file is removed. The script's fault is passed on in SQLite's own words.
        QString text = QString::fromUtf8(msg ? msg : sqlite3_errstr(rc));
        sqlite3_free(msg);
        sqlite3_close_v2(db);
        QFile::remove(path);
        throw plat::Error(text, jeterr::Reserved);
    }
    // A script without statements still leaves a real database behind.
    sqlite3_exec(db, "PRAGMA user_version=0; VACUUM;", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

Database::~Database() {
    close();
}

// May be called repeatedly. The path and the modes are kept, so reopen() can follow.
void Database::close() {
    if (m_db) {
        // Undone explicitly because sqlite3_close_v2 puts off the real closing while readers or
        // statements still exist, and the open transaction would hold its locks until then. A
        // plain ROLLBACK ends the nested levels too.
        if (m_depth > 0) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
    // The lock file goes with its last user, as the database's own lock file would.
    if (m_lock) m_lock->closeRemovingIfLast();
    m_lock.reset();
}

sqlite3* Database::requireOpen() const {
    if (!m_db) throw error(ObjectInvalid);
    return m_db;
}

// Runs one statement and gives the number of rows changed. A text that yields columns is refused
// before it runs, which includes an INSERT with RETURNING. The count is that of the connection's
// last INSERT, UPDATE or DELETE, so after a statement of another kind, such as CREATE TABLE, it
// says nothing about that statement.
int Database::execute(const QString& sql, const Parameters& params) {
    sqlite3* db = requireOpen();
    showWork();
    Stmt st(prepareOne(db, sql));
    if (sqlite3_column_count(st.s) > 0) throw error(jeterr::SelectQuery);
    bindAll(st.s, params);
    int rc = sqlite3_step(st.s);
    if (rc != SQLITE_DONE) fail(db, rc, sql);
    return sqlite3_changes(db);
}

Snapshot Database::openSnapshot(const QString& sql, const Parameters& params) {
    sqlite3* db = requireOpen();
    showWork();
    Stmt st(prepareOne(db, sql));
    // Having columns is not enough: an INSERT with RETURNING has them too and would change data,
    // so the statement must also be read-only.
    if (sqlite3_column_count(st.s) == 0 || !sqlite3_stmt_readonly(st.s))
        throw error(jeterr::InvalidOperation);
    bindAll(st.s, params);
    return fetchAll(db, st.s, sql);
}

// For results too large to hold at once. The read lock lasts from the first row to the last or to
// close(), so a Reader left halfway keeps other connections from committing.
Reader Database::openReader(const QString& sql, const Parameters& params) {
    sqlite3* db = requireOpen();
    Reader r;
    // Handed to the Reader at once, so that its destructor finalizes the statement if one of the
    // checks below throws.
    r.m_stmt = prepareOne(db, sql);
    r.m_db = shared_from_this();
    r.m_handle = db;
    r.m_sql = sql;
    if (sqlite3_column_count(r.m_stmt) == 0 || !sqlite3_stmt_readonly(r.m_stmt)) throw error(jeterr::InvalidOperation);
    bindAll(r.m_stmt, params);
    r.m_names = columnNames(r.m_stmt);
    return r;
}

// The SQL is checked here, but values are given by position later, so the number of parameters is
// kept for the count checks of bind() and execute().
Statement Database::prepare(const QString& sql) {
    sqlite3* db = requireOpen();
    Statement st;
    st.m_stmt = prepareOne(db, sql);
    if (sqlite3_column_count(st.m_stmt) > 0) throw error(jeterr::SelectQuery);
    st.m_db = shared_from_this();
    st.m_handle = db;
    st.m_sql = sql;
    st.m_parameters = sqlite3_bind_parameter_count(st.m_stmt);
    return st;
}

// Like prepare(), for a SELECT that is run many times with other values. It is built on a
// Statement, which brings the preparing anew after a reopen.
PreparedQuery Database::prepareQuery(const QString& sql) {
    sqlite3* db = requireOpen();
    PreparedQuery q;
    q.m_st.m_stmt = prepareOne(db, sql);
    q.m_st.m_db = shared_from_this();
    q.m_st.m_handle = db;
    q.m_st.m_sql = sql;
    if (sqlite3_column_count(q.m_st.m_stmt) == 0 || !sqlite3_stmt_readonly(q.m_st.m_stmt))
        throw error(jeterr::InvalidOperation);
    q.m_st.m_parameters = sqlite3_bind_parameter_count(q.m_st.m_stmt);
    q.m_names = columnNames(q.m_st.m_stmt);
    return q;
}

int64_t Database::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(requireOpen());
}

QStringList Database::tableNames() {
    // In LIKE an underscore stands for any one character; escaped, it hides SQLite's own "sqlite_"
    // tables but not a user's table called "sqlitex". The backslashes are doubled for C++ only.
    Snapshot s = openSnapshot(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "AND name <> 'QUERYDEFS' COLLATE NOCASE ORDER BY name COLLATE NOCASE"));
    QStringList out;
    for (int r = 0; r < s.recordCount(); ++r) out << s.at(r, 0).toText();
    return out;
}

QStringList Database::viewNames() {
    Snapshot s = openSnapshot(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='view' ORDER BY name COLLATE NOCASE"));
    QStringList out;
    for (int r = 0; r < s.recordCount(); ++r) out << s.at(r, 0).toText();
    return out;
}

// Looks the name up first and then asks for the columns by the spelling the schema has, so the
// definition carries the real name whatever case or brackets the caller used. No match gives
// nullopt, not an error.
std::optional<TableDef> Database::definition(const QString& name, const char* type) {
    Snapshot found = openSnapshot(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type=:T AND name=:N COLLATE NOCASE"),
        {{QStringLiteral("T"), QString::fromLatin1(type)}, {QStringLiteral("N"), unbracket(name)}});
    if (found.recordCount() == 0) return std::nullopt;
    TableDef def;
    def.name = found.at(0, 0).toText();
    def.kind = qstrcmp(type, "view") == 0 ? TableDef::Kind::View : TableDef::Kind::Table;
    Snapshot cols = openSnapshot(
        QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(:N) ORDER BY cid"),
        {{QStringLiteral("N"), def.name}});
    for (int r = 0; r < cols.recordCount(); ++r) {
        ColumnDef c;
        c.name = cols.at(r, 0).toText();
        c.declaredType = cols.at(r, 1).toText();
        c.notNull = cols.at(r, 2).toInt64() != 0;
        // The place in the primary key counted from 1, with 0 for columns outside it: a key on (A,
        // B) gives A 1 and B 2.
        c.primaryKeyPosition = static_cast<int>(cols.at(r, 3).toInt64());
        def.fields.push_back(c);
    }
    return def;
}

std::optional<TableDef> Database::tableDef(const QString& name) {
    return definition(name, "table");
}
std::optional<TableDef> Database::viewDef(const QString& name) {
    return definition(name, "view");
}

// Views come first and stored queries after them, each group sorted by itself. A name used by both
// appears twice, and queryDef() then takes the view.
QStringList Database::queryNames() {
    QStringList out = viewNames();
    if (tableDef(kQueryTable)) {
        Snapshot s = openSnapshot(QStringLiteral("SELECT NAME FROM QUERYDEFS ORDER BY NAME COLLATE NOCASE"));
        for (int r = 0; r < s.recordCount(); ++r) out << s.at(r, 0).toText();
    }
    return out;
}

std::optional<QueryDef> Database::queryDef(const QString& name) {
    QueryDef q;
    // A view is wrapped in a plain SELECT. SQLite allows no parameters in views, so m_params and
    // m_set stay empty and the query can be run straight away.
    if (auto v = viewDef(name)) {
        q.m_name = v->name;
        q.m_view = true;
        q.m_sql = QStringLiteral("SELECT * FROM ") + quoteName(v->name);
        for (const auto& f : v->fields) q.m_fields << f.name;
    } else {
        if (!tableDef(kQueryTable)) return std::nullopt;
        Snapshot s =
            openSnapshot(QStringLiteral("SELECT NAME, SQL FROM QUERYDEFS WHERE NAME=:N COLLATE NOCASE"),
                         {{QStringLiteral("N"), unbracket(name)}});
        if (s.recordCount() == 0) return std::nullopt;
        q.m_name = s.at(0, 0).toText();
        q.m_sql = s.at(0, 1).toText();
        // Prepared just to learn its columns and parameters, then dropped. A stored text that no
        // longer fits the tables therefore fails here with the statement's fault, while nullopt
        // means only that no such query exists.
        Stmt st(prepareOne(requireOpen(), q.m_sql));
        if (sqlite3_column_count(st.s) == 0 || !sqlite3_stmt_readonly(st.s))
            throw error(jeterr::InvalidOperation);
        q.m_fields = columnNames(st.s);
        int n = sqlite3_bind_parameter_count(st.s);
        // Filled in the order of positions with the same keys bindAll() will look for, so each
        // parameter is found again by name when the query runs.
        for (int i = 1; i <= n; ++i) q.m_params.emplace_back(parameterKey(st.s, i), plat::Value());
        q.m_set.assign(q.m_params.size(), false);
    }
    q.m_db = shared_from_this();
    return q;
}

// Compares the file's length with what its header pages claim and gives the fault as text, or an
// empty string. With 3 pages of 4096 bytes, 12288 are needed: a file of 12000 lacks 288, and one
// of 12300 is not made of whole pages. A longer file of whole pages is no fault.
QString Database::lengthFault() {
    sqlite3* db = requireOpen();
    // With a change of our own pending, the file is not what the pages say yet.
    if (!sqlite3_get_autocommit(db)) return QString();
    int rc = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc);
    struct Done {
        sqlite3* db;
        ~Done() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
    } done{db};
    // Read under the read lock the count takes, so no writer changes the file between.
    const int64_t pages = openSnapshot(QStringLiteral("PRAGMA page_count")).at(0, 0).toInt64();
    const int64_t pageSize = openSnapshot(QStringLiteral("PRAGMA page_size")).at(0, 0).toInt64();
    const int64_t size = QFileInfo(m_path).size();
    const int64_t needed = pages * pageSize;
    // Tested before the remainder below divides by it.
    if (pageSize <= 0) return QString();
    if (size < needed)
        return plat::localText("Al archivo le faltan %1 bytes al final: mide %2 bytes y sus %3 páginas de %4 bytes "
                               "necesitan %5.",
                               "Fitxategiari %1 byte falta zaizkio amaieran: %2 byte ditu, eta %4 byteko %3 orrialdeek "
                               "%5 behar dituzte.")
            .arg(needed - size)
            .arg(size)
            .arg(pages)
            .arg(pageSize)
            .arg(needed);
    if (size % pageSize != 0)
        return plat::localText("El archivo no está hecho de páginas enteras: mide %1 bytes y sus páginas son de %2 "
                               "bytes.",
                               "Fitxategia ez dago orrialde osoz osatuta: %1 byte ditu, eta bere orrialdeak %2 "
                               "bytekoak dira.")
            .arg(size)
            .arg(pageSize);
    return QString();
}

namespace {

// A finding of the engine's integrity check, told in the user's language:
// the table whose index no longer finds its rows, or the page where the
// file is damaged, else that its inner structure is. The engine's own
// English words stay out.
QString damageText(const QString& finding, const std::function<QString(const QString&)>& tableOfIndex) {
    // Findings look like "row 12 missing from index IXNAME" or "Tree 5 page 7 cell 0: ...". The
    // index is tried first, because the name of a table tells the user more than a page number. If
    // its table cannot be found, the index name stands in its place.
    static const QRegularExpression index(QStringLiteral("\\bindex (\\S+)"));
    static const QRegularExpression page(QStringLiteral("\\bpage (\\d+)"), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = index.match(finding); m.hasMatch()) {
        const QString table = tableOfIndex(m.captured(1));
        return plat::localText("Un índice de la tabla '%1' no corresponde a sus filas.",
                               "'%1' taularen indize bat ez dator bat bere errenkadekin.")
            .arg(table.isEmpty() ? m.captured(1) : table);
    }
    if (const QRegularExpressionMatch m = page.match(finding); m.hasMatch())
        return plat::localText("La página %1 de la base de datos está dañada.",
                               "Datu-basearen %1. orrialdea hondatuta dago.")
            .arg(m.captured(1));
    return plat::localText("La estructura interna de la base de datos está dañada.",
                           "Datu-basearen barne-egitura hondatuta dago.");
}

}  // namespace

// Gathers faults as texts, an empty list meaning none was found; plat::Error does not leave it but
// becomes a further entry. The quick check leaves out the comparison of index contents with the
// rows, and the relations are checked only in the full one.
QStringList Database::integrityFaults(Check depth, int limit) {
    QStringList faults;
    const int most = std::max(limit, 1);
    try {
        if (const QString fault = lengthFault(); !fault.isEmpty()) faults << fault;
        if (faults.size() >= most) return faults;
        Reader pages = openReader(QStringLiteral("PRAGMA %1(%2)")
                                      .arg(depth == Check::Full ? QLatin1String("integrity_check")
                                                                : QLatin1String("quick_check"))
                                      .arg(most));
        std::vector<Field> row;
        std::vector<QString> found;
        // The room left is tested before a row is fetched. A sound database answers with the
        // single row "ok", which is skipped.
        while (int(found.size()) + faults.size() < most && pages.next(row))
            if (row.empty() || row[0].toText().compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                found.push_back(row.empty() ? QString() : row[0].toText());
        // The findings are collected first and the reader closed, so that the look-ups of index
        // names below do not run in the middle of the check.
        pages.close();
        const auto tableOfIndex = [&](const QString& name) {
            // A schema too damaged to be read names the index alone.
            try {
                const Snapshot s = openSnapshot(
                    QStringLiteral("SELECT tbl_name FROM sqlite_schema WHERE type = 'index' AND name = :N"),
                    {{QStringLiteral("N"), name}});
                if (s.recordCount() > 0) return s.at(0, 0).toText();
            } catch (const std::exception&) {
            }
            return QString();
        };
        for (const QString& f : found) faults << damageText(f, tableOfIndex);
        if (depth == Check::Full) {
            Reader references = openReader(QStringLiteral("PRAGMA foreign_key_check"));
            while (faults.size() < most && references.next(row))
                faults << plat::localText("%1: la fila %2 no tiene su registro relacionado en %3",
                                          "%1: %2 errenkadak ez du erlazionatutako erregistrorik %3 taulan")
                              .arg(row[0].toText(), row[1].toText(), row[2].toText());
        }
    } catch (const plat::Error& e) {
        // A file too damaged to be read through says so on the way.
        faults << e.description();
    }
    return faults;
}

void Database::beginTrans() {
    sqlite3* db = requireOpen();
    // IMMEDIATE takes the write lock at the start, so the waiting happens here and not at a later
    // write, where SQLite may refuse a reader that turns writer without calling the busy handler.
    // Read-only connections cannot take that lock. Deeper levels are savepoints named after the
    // depth: the second level is t1, the third t2.
    QByteArray sql = m_depth == 0 ? QByteArray(m_readOnly ? "BEGIN" : "BEGIN IMMEDIATE")
                                  : "SAVEPOINT t" + QByteArray::number(m_depth);
    int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc);
    ++m_depth;
    // After the depth was raised, because showWork() does nothing at depth 0.
    showWork();
}

void Database::commitTrans() {
    sqlite3* db = requireOpen();
    if (m_depth == 0) throw error(jeterr::TransactionState);
    // Ends the innermost level: at depth 3 this is RELEASE t2, at depth 1 the real COMMIT. Until
    // that one nothing is visible to other connections, and an outer rollback still undoes what
    // inner levels committed.
    QByteArray sql = m_depth == 1 ? QByteArray("COMMIT") : "RELEASE t" + QByteArray::number(m_depth - 1);
    int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    // A failed commit leaves the depth as it was, so the transaction can be tried again or rolled
    // back.
    if (rc != SQLITE_OK) fail(db, rc);
    --m_depth;
}

void Database::rollback() {
    sqlite3* db = requireOpen();
    if (m_depth == 0) throw error(jeterr::TransactionState);
    // ROLLBACK TO undoes the changes but leaves the savepoint standing; the RELEASE takes it away,
    // so that the same name can be used by the next level.
    QByteArray sql = m_depth == 1 ? QByteArray("ROLLBACK")
                                  : "ROLLBACK TO t" + QByteArray::number(m_depth - 1) + "; RELEASE t" +
                                        QByteArray::number(m_depth - 1);
    int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    // Lowered even when the statement fails: after some errors, a full disk among them, SQLite has
    // already rolled back by itself and refuses a ROLLBACK. Otherwise the depth would stay above 0
    // for a transaction that no longer exists.
    --m_depth;
    if (rc != SQLITE_OK) fail(db, rc);
}


// ---------------------------------------------------------------- ReadAhead

// The thread reads the reads handed to it one after another, so that it
// keeps at work (and its processor at speed) while reads wait. It makes
// each read's texts as PreparedQuery::nextTexts makes them and frees them
// two reads after the caller took them, when the caller has long worked
// through that part: the texts are then mostly freed by the thread that
// made them, and neither thread waits on the other's allocations.
struct ReadAhead::Impl {
    // One run of the SELECT with its own values. Waiting turns to Reading and then Done by the
    // thread, or to GivenUp by the caller after a failure. It is held by pointer so its address
    // stays the same while the queue changes.
    struct Read {
        std::vector<Field> params;
        std::vector<QString> texts;  // row by row
        enum class State { Waiting, Reading, Done, GivenUp } state = State::Waiting;
        bool ok = false;
    };

    std::weak_ptr<const Database> owner;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QStringList names;
    size_t columns = 0;

    std::thread worker;
    std::mutex mutex;
    std::condition_variable changed;
    bool quit = false;
    bool opening = true;  // the connection not open yet
    bool failed = false;  // a read failed: the next would too, most likely
    std::deque<std::unique_ptr<Read>> reads;     // started, oldest first
    std::vector<std::unique_ptr<Read>> retired;  // for the thread to free
    // The caller's alone: the read it gives rows of, the one before it.
    std::unique_ptr<Read> current, previous;
    bool readable = false;
    size_t nextText = 0;

    void work(const QByteArray& file, const QByteArray& sql) {
        // Done without the mutex, so the caller can queue reads meanwhile. If it fails, the thread
        // goes on and answers each read with a failure, so a caller in wait() is not left hanging.
        const bool open = connect(file, sql);
        std::unique_lock<std::mutex> lock(mutex);
        opening = false;
        for (;;) {
            Read* next = nullptr;
            // Takes the oldest read still waiting, which keeps the order of the starts; given-up
            // ones are passed over. Quitting comes first, and reads not begun by then are dropped.
            changed.wait(lock, [&] {
                if (quit) return true;
                for (const auto& r : reads)
                    if (r->state == Read::State::Waiting) {
                        next = r.get();
                        return true;
                    }
                return false;
            });
            if (quit) return;
            next->state = Read::State::Reading;
            std::vector<std::unique_ptr<Read>> old = std::move(retired);
            retired.clear();
            // Freeing the old texts and reading the rows both happen unlocked, as they are the
            // long parts. next stays valid meanwhile, because wait() does not take a read that is
            // in the state Reading out of the queue.
            lock.unlock();
            old.clear();
            const bool done = open && readAll(*next);
            lock.lock();
            next->ok = done;
            next->state = Read::State::Done;
            changed.notify_all();
        }
    }

    // The connection opened and the statement prepared, a SELECT alone.
    bool connect(const QByteArray& file, const QByteArray& sql) {
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            return false;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, &tail) != SQLITE_OK || !stmt ||
            !sqlite3_stmt_readonly(stmt))
            return false;
        // Nothing but blanks after the statement.
        while (tail && tail < sql.constData() + sql.size() && (*tail == ' ' || *tail == '\n' || *tail == ';')) ++tail;
        // Only blanks, line feeds and semicolons are let pass here; a trailing comment that
        // prepareOne() would accept makes the connection count as failed, and the caller reads by
        // itself.
        if (tail != sql.constData() + sql.size()) return false;
        QStringList read = columnNames(stmt);
        const std::lock_guard<std::mutex> lock(mutex);
        columns = size_t(read.size());
        names = std::move(read);
        return true;
    }

    // Every row of the statement for the read's parameters; the statement
    // let go of at the end, so that others may write.
    bool readAll(Read& r) {
        bool done = sqlite3_reset(stmt) == SQLITE_OK && sqlite3_clear_bindings(stmt) == SQLITE_OK &&
                    size_t(sqlite3_bind_parameter_count(stmt)) == r.params.size();
        for (size_t i = 0; done && i < r.params.size(); ++i)
            done = bindFieldCode(stmt, int(i) + 1, r.params[i]) == SQLITE_OK;
        std::vector<detail::LastText> last(columns);
        int rc = SQLITE_DONE;
        // The texts lie one after another without row marks: with 3 columns, the second row is at
        // places 3 to 5. nextTexts() counts on that layout.
        while (done && (rc = sqlite3_step(stmt)) == SQLITE_ROW)
            for (size_t c = 0; c < columns; ++c) r.texts.push_back(textOf(stmt, int(c), last[c]));
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return done && rc == SQLITE_DONE;
    }
};

ReadAhead::ReadAhead(const Database& owner, const QString& sql) : d(std::make_unique<Impl>()) {
    d->owner = owner.weak_from_this();
    // Without the engine's own locks two connections cannot work at once.
    if (!owner.isOpen() || !sqlite3_threadsafe()) return;
    // Opened and prepared by the thread, while the caller does other work.
    d->worker = std::thread([impl = d.get(), file = QFile::encodeName(owner.path()), text = sql.toUtf8()] {
        impl->work(file, text);
    });
}

ReadAhead::~ReadAhead() {
    if (d->worker.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(d->mutex);
            d->quit = true;
        }
        d->changed.notify_all();
        // A read in progress is finished first, as quit is looked at between reads only. The
        // statement and the connection may be released just after the join, when the thread no
        // longer uses them.
        d->worker.join();
    }
    sqlite3_finalize(d->stmt);
    sqlite3_close_v2(d->db);
}

// Filled by the thread when it has prepared the statement, so the list is settled once a wait()
// has returned true.
const QStringList& ReadAhead::fieldNames() const {
    return d->names;
}

int ReadAhead::started() const {
    return int(d->reads.size());
}

// Queues a read for the thread. False means that nothing was queued and the caller must read for
// itself: no thread, an earlier failure, the queue full, or a transaction open on the owner.
bool ReadAhead::start(std::vector<Field> params) {
    if (!d->worker.joinable() || d->failed || d->reads.size() >= size_t(kMostStarted)) return false;
    const std::shared_ptr<const Database> owner = d->owner.lock();
    // The second connection sees committed data only, so reads started within a transaction would
    // miss the owner's own changes. The autocommit state is asked for too, as it shows a BEGIN run
    // as plain SQL, which transactionDepth() does not count.
    if (!owner || !owner->isOpen() || owner->transactionDepth() > 0 || !sqlite3_get_autocommit(owner->handle()))
        return false;
    auto read = std::make_unique<Impl::Read>();
    read->params = std::move(params);
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->reads.push_back(std::move(read));
    }
    d->changed.notify_all();
    return true;
}

// Takes the oldest started read and waits for its end; true means that nextTexts() gives its rows.
// Call it once for each successful start(), in the same order. After false that read is used up,
// and its rows have to be read in another way.
bool ReadAhead::wait() {
    if (d->reads.empty()) return false;
    std::unique_lock<std::mutex> lock(d->mutex);
    // The texts of the read before the last are the thread's to free.
    if (d->previous) d->retired.push_back(std::move(d->previous));
    d->previous = std::move(d->current);
    d->readable = false;
    std::unique_ptr<Impl::Read>& oldest = d->reads.front();
    // Not begun while the connection is still being opened: the caller
    // reads sooner itself than the thread would.
    if (oldest->state == Impl::Read::State::GivenUp ||
        (oldest->state == Impl::Read::State::Waiting && d->opening)) {
        d->reads.pop_front();
        return false;
    }
    d->changed.wait(lock, [&] { return oldest->state == Impl::Read::State::Done; });
    d->current = std::move(oldest);
    d->reads.pop_front();
    if (!d->current->ok) {
        d->failed = true;
        // What was started after a failure would fail too.
        for (auto& r : d->reads)
            if (r->state == Impl::Read::State::Waiting) r->state = Impl::Read::State::GivenUp;
    }
    d->readable = d->current->ok;
    d->nextText = 0;
    return d->readable;
}

// Needs no lock, as the thread does not touch a read again once it is Done. With 3 columns and
// nextText at 6, the third row is taken from places 6 to 8 and nextText becomes 9; false follows
// when fewer texts than a row are left. The strings share their data with the read's own.
bool ReadAhead::nextTexts(std::vector<QString>& row) {
    // A read's texts are the caller's from its wait on.
    if (!d->readable || d->columns == 0) return false;
    const std::vector<QString>& texts = d->current->texts;
    if (d->nextText + d->columns > texts.size()) return false;
    row.assign(texts.begin() + qsizetype(d->nextText), texts.begin() + qsizetype(d->nextText + d->columns));
    d->nextText += d->columns;
    return true;
}

}  // namespace plat::jet
