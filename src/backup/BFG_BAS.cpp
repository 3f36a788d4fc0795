/*
 * Opens SQLite files that come out of an archive and answers questions about them. Each opening
 * goes through AbrirDefensiva; AbrirBaseCopia adds a quick page check that throws, while
 * ProblemasIntegridad runs the full check and returns its findings as text.
 */
#include "backup/BFG_BAS.h"

#include <sqlite3.h>

#include <QFile>

#include "platform/Error.h"
#include "platform/Trap.h"

namespace backup::BFG_BAS {

namespace {

plat::jet::DatabasePtr AbrirDefensiva(const QString& p_strBaseDatos, bool p_booExclusivo) {
    auto db = plat::jet::Database::open(p_strBaseDatos, p_booExclusivo, true);
    sqlite3* h = db->handle();
    // These are set before any query runs. They block SQL that could corrupt the file, bar the
    // schema from calling functions not marked harmless, and switch triggers off.
    sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    return db;
}

}  // namespace

plat::jet::DatabasePtr AbrirBaseCopia(const QString& p_strBaseDatos, bool p_booExclusivo) {
    auto db = AbrirDefensiva(p_strBaseDatos, p_booExclusivo);
    // One fault is enough to refuse the file, hence the limit of 1. It is closed before the throw
    // so that it is not left held.
    if (!db->integrityFaults(plat::jet::Database::Check::Quick, 1).isEmpty()) {
        db->close();
        throw plat::Error(
            QStringLiteral("No se puede abrir la base de datos '") + p_strBaseDatos +
                QStringLiteral("'. Puede no ser una base de datos reconocida o el archivo puede estar "
                               "dañado."),
            3049);
    }
    return db;
}

bool booEsBaseDatos(const QString& p_strFichero) {
    QFile f(p_strFichero);
    // The 16 bytes are the 15 characters and the literal's closing zero byte. A shorter or empty
    // file compares unequal.
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3", 16);
}

QStringList ProblemasIntegridad(const QString& p_strBaseDatos) {
    QStringList problemas;
    try {
        // AbrirBaseCopia would not do here: its quick check throws at the first fault, and the
        // caller wants the whole list.
        auto db = AbrirDefensiva(p_strBaseDatos, false);
        problemas = db->integrityFaults(plat::jet::Database::Check::Full);
        db->close();
    } catch (const plat::Error& e) {
        // A file held by somebody else is no damaged file.
        if (e.number() == plat::jet::jeterr::FileInUse || e.number() == plat::jet::jeterr::CannotOpen) throw;
        problemas << e.description();
    }
    return problemas;
}

bool booExisteConsulta(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strNombre) {
    bool existe = false;
    // Only the name sought is trimmed, and case is ignored; a fault while listing leaves the
    // answer false.
    plat::quietly([&] { existe = p_Dtb->queryNames().contains(p_strNombre.trimmed(), Qt::CaseInsensitive); });
    return existe;
}

bool booComprobarBaseDatos(const QString& p_strBaseDatos, int16_t p_intTipo, const QString& p_strNombre) {
    bool resultado = false;
    plat::trap(QStringLiteral("Comprobar Base de Datos"), [&] {
        auto db = AbrirBaseCopia(p_strBaseDatos, true);
        if (p_intTipo == 2) resultado = booExisteConsulta(db, p_strNombre);
        db->close();
    });
    return resultado;
}

}  // namespace backup::BFG_BAS
