// Database files a user restores or copies in: opened read-only, every table,
// view and stored query listed and read.
#include "FuzzSupport.h"
#include "platform/jet/Jet.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

namespace {
const fuzz::SeedMaker seeds([](const QString& folder) {
    // Small databases of the test fixtures' scripts.
    for (const QString& f : fuzz::find(fuzz::fixture(QString()), {QStringLiteral("*.sql")})) {
        QFile in(f);
        if (!in.open(QIODevice::ReadOnly)) continue;
        // A script that cannot be turned into a database gives no seed, and the loop goes on with
        // the next.
        try {
            plat::jet::Database::create(folder + QLatin1Char('/') + QFileInfo(f).completeBaseName() +
                                            QStringLiteral(".mdb"),
                                        QString::fromUtf8(in.readAll()));
        } catch (const std::exception&) {
        }
    }
});

// Reads at most 20 rows, which bounds the time spent on one source. The name goes into the SQL as
// given, so callers must quote it first. Errors end here, so one unreadable table or view does not
// keep the others from being read.
void leer(plat::jet::Database& db, const QString& origen) {
    try {
        (void)db.openSnapshot(QStringLiteral("SELECT * FROM ") + origen + QStringLiteral(" LIMIT 20"));
    } catch (const std::exception&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const QString path = fuzz::file(QStringLiteral("d.mdb"), fuzz::bytes(data, size));
    try {
        auto db = plat::jet::Database::open(path, false, true);
        for (const QString& t : db->tableNames()) {
            (void)db->tableDef(t);
            // Names come from the input file and may hold quotes; doubling them keeps the name one
            // identifier, so a"b is sent as "a""b".
            leer(*db, QLatin1Char('"') + QString(t).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'));
        }
        for (const QString& v : db->viewNames()) {
            (void)db->viewDef(v);
            leer(*db, QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'));
        }
        for (const QString& q : db->queryNames()) {
            try {
                auto def = db->queryDef(q);
                // Queries with parameters are only looked up, not run, as there are no values to
                // give them.
                if (def && def->parameterNames().isEmpty()) (void)def->openSnapshot();
            } catch (const std::exception&) {
            }
        }
        db->close();
    } catch (const std::exception&) {
    }
    return 0;
}
