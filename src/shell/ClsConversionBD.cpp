/*
 * Compares the version numbers of two databases and pours the records of an older one into a copy
 * of the empty template. The transfer works on a temporary file: template copied, tables emptied
 * and filled in one transaction, then a rename onto the destination. The version check decides
 * beforehand whether a plain file copy is enough. The same check serves the start-up's refresh of
 * the template. The lists of tables must be filled before either operation, because an empty list
 * gives it nothing to check or carry over.
 */
#include "shell/ClsConversionBD.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <limits>

#include "common/BFG_FIC.h"
#include "platform/FileLock.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"
#include "validators/clsFicheroTemporal.h"

namespace shell {

namespace {

namespace fic = common::BFG_FIC;
namespace jet = plat::jet;

const QString kVersion = QStringLiteral("T_VERSION");
const QString kNumero = QStringLiteral("NUMERO");

void avisar(const QString& p_strTexto) {
    plat::msgBox(p_strTexto, plat::mb::Information, QString());
}

// Quotes a name for SQL and doubles the quotes inside it: a"b becomes "a""b". Table and column
// names cannot be passed as parameters, so they go through here.
QString nombreSQL(const QString& p_strNombre) {
    QString n = p_strNombre;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// A check that finds the database lacking the table or its column says "not
// current" without a word, as the engine's "item not found" did.
class NoActual {};

// NUMERO is a 16-bit whole number; anything else in the reference is a fault.
int16_t lngNumeroVersion(const jet::Field& p_Campo) {
    // MAX over an empty table gives one row with a null, so a reference without versions arrives
    // here and not as a missing row.
    if (p_Campo.isNull())
        throw plat::err::fault(plat::err::InvalidUseOfNull,
                               plat::localText("la tabla T_VERSION no tiene ninguna versión",
                                               "T_VERSION taulak ez du bertsiorik"));
    bool ok = false;
    // Text is trimmed and parsed, and ok tells whether it was a number; the other kinds are
    // numeric already, so the comma expression just sets ok.
    const double v = p_Campo.kind() == jet::Field::Kind::Text ? p_Campo.toText().trimmed().toDouble(&ok)
                                                              : (ok = true, p_Campo.toDouble());
    const QString texto = p_Campo.toText();
    if (!ok)
        throw plat::err::fault(
            plat::err::TypeMismatch,
            plat::localText("'%1' no es un número de versión", "'%1' ez da bertsio-zenbaki bat").arg(texto));
    // 3.5 fails the first test because its whole part is 3; 40000 fails the last one because the
    // highest value is 32767.
    if (v != static_cast<double>(static_cast<int64_t>(v)) || v < std::numeric_limits<int16_t>::min() ||
        v > std::numeric_limits<int16_t>::max())
        throw plat::err::fault(plat::err::Overflow, plat::localText("el número de versión %1 no es válido",
                                                                    "%1 bertsio-zenbakia ez da baliozkoa")
                                                        .arg(texto));
    return static_cast<int16_t>(v);
}

plat::Error tablaNoEncontrada(const QString& p_strTabla) {
    return plat::Error(
        QStringLiteral("El motor de base de datos no encuentra la tabla o consulta de entrada '%1'.")
            .arg(p_strTabla),
        jet::jeterr::TableNotFound);
}

// Canonical paths make two spellings, or a symbolic link and its target, compare equal. Both files
// must exist: the canonical path of a missing file is empty, and two missing files would otherwise
// count as the same one.
bool booMismoFichero(const QString& a, const QString& b) {
    const QFileInfo fa(plat::paths::resolve(a)), fb(plat::paths::resolve(b));
    if (!fa.exists() || !fb.exists()) return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

}  // namespace

void ClsConversionBD::AgregarTablasNuevas(const QString& p_strConsulta) {
    if (!p_strConsulta.isEmpty()) colTablasNuevas << p_strConsulta;
}

void ClsConversionBD::AgregarTablas(const QString& p_strTabla) {
    if (!p_strTabla.isEmpty()) colTablas << p_strTabla;
}

bool ClsConversionBD::booEsNuevaVersion(const QString& p_strBDVersionAnterior,
                                        const QString& p_strBDNuevaVersion) {
    // Tested one by one before returning, so that a call lacking both paths reports both.
    if (p_strBDVersionAnterior.isEmpty())
        avisar(QStringLiteral("Debe establecer el parametro 'strVersionAnterior'."));
    if (p_strBDNuevaVersion.isEmpty())
        avisar(QStringLiteral("Debe establecer el parametro 'strVersionActual'."));
    if (p_strBDVersionAnterior.isEmpty() || p_strBDNuevaVersion.isEmpty()) return false;
    try {
        return plat::trap(QStringLiteral("Nueva Versión"), [&] {
            const jet::DatabasePtr prueba = jet::Database::open(p_strBDVersionAnterior, false, true);
            const jet::DatabasePtr referencia = jet::Database::open(p_strBDNuevaVersion, false, true);
            // With reference versions up to 5, a database holding 3 and 5 is current and one
            // holding 3 and 4 is not. The number must match exactly: a database with 6 but without
            // 5 is not current either. With no tables added the loop does not run and the answer
            // is true.
            for (const QString& tabla : colTablasNuevas) {
                if (!prueba->tableDef(tabla)) throw NoActual();
                const int16_t actual = lngNumeroVersion(
                    referencia->openSnapshot(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION")).at(0, 0));
                const auto version = prueba->tableDef(kVersion);
                if (!version || !version->field(kNumero)) throw NoActual();
                const jet::Snapshot filas = prueba->openSnapshot(
                    QStringLiteral("SELECT * FROM T_VERSION WHERE NUMERO = ") + QString::number(actual));
                if (filas.recordCount() == 0) return false;
            }
            return true;
        });
    } catch (const NoActual&) {
        return false;
    }
}

bool ClsConversionBD::booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino,
                                         const bool& p_booComprobarVersion) {
    if (p_strBD_Origen.isEmpty()) avisar(QStringLiteral("Debe establecer el parametro 'strBD_Origen'."));
    if (p_strBD_Destino.isEmpty()) avisar(QStringLiteral("Debe establecer el parametro 'strBD_Destino'."));
    if (p_strBD_Origen.isEmpty() || p_strBD_Destino.isEmpty()) return false;

    QString temporal, creado;
    const bool ok = plat::trap(QStringLiteral("Transpasar Datos"), [&] {
        // A current database needs no conversion, so the whole file is copied as it is, including
        // tables that are not in colTablas.
        if (p_booComprobarVersion && booEsNuevaVersion(p_strBD_Origen, StrBDVacia))
            // A current database already in place has nothing to be copied over.
            return booMismoFichero(p_strBD_Origen, p_strBD_Destino) ||
                   fic::booCopiarFichero(p_strBD_Origen, p_strBD_Destino);

        // The copy is made beside the destination, so that putting it in
        // place is one rename: the destination is either the old database or
        // the whole new one, never a half-filled file.
        const QString destino = plat::paths::resolve(p_strBD_Destino);
        validators::clsFicheroTemporal fichero;
        temporal = fichero.strCrear(plat::paths::folderOf(QFileInfo(destino).absoluteFilePath()));
        // A second note of the name: temporal is cleared once the file is in place, but the lock
        // file beside it must still be found by its old name.
        creado = temporal;
        if (temporal.isEmpty())
            throw plat::Error(QStringLiteral("No se ha podido crear un fichero temporal junto a ") + destino,
                              plat::err::PathFileAccess);
        // An early return leaves temporal filled, and the clean-up after the trap then deletes the
        // unfinished copy.
        if (!fic::booCopiarFichero(StrBDVacia, temporal)) return false;
        if (!booCopiarRegistrosTablas(p_strBD_Origen, temporal)) return false;

        // Nobody may have the destination open while it is replaced.
        plat::FileLock uso;
        // The exclusive lock is taken on the engine's own lock file for the destination and held
        // until the rename is done. A destination that does not exist yet has no users to keep
        // out.
        if (QFileInfo::exists(destino) &&
            (!uso.open(jet::lockFileOf(destino), true) || !uso.tryLock(plat::FileLock::Mode::Exclusive)))
            throw plat::Error(
                QStringLiteral("No se pudo usar '%1'; el archivo ya está en uso.").arg(p_strBD_Destino),
                jet::jeterr::FileInUse);
        std::error_code error;
        // The error_code form does not throw on failure; the system's text is put into a
        // plat::Error so that it is handled like the other faults here.
        std::filesystem::rename(QFile::encodeName(temporal).toStdString(),
                                QFile::encodeName(destino).toStdString(), error);
        if (error) throw plat::Error(QString::fromLocal8Bit(error.message()), plat::err::PathFileAccess);
        uso.closeRemovingIfLast();
        temporal.clear();
        return true;
    });
    // Runs after the trap, so it covers success, early returns and faults. A name still set means
    // that the copy never became the destination.
    if (!temporal.isEmpty()) QFile::remove(temporal);
    // The access lock file that the engine left beside the private copy.
    if (!creado.isEmpty()) QFile::remove(jet::lockFileOf(creado));
    return ok;
}

bool ClsConversionBD::booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strCopia) {
    return plat::trap(QStringLiteral("Copia Registro de Tablas"), [&] {
        // Opened through the engine for its access lock and its definitions;
        // the rows themselves are read through ATTACH on the copy's connection.
        const jet::DatabasePtr origen = jet::Database::open(p_strOrigen, false, true);
        const jet::DatabasePtr copia = jet::Database::open(p_strCopia, true, false);
        // Attaching the origin lets one INSERT ... SELECT carry a whole table inside the engine,
        // without passing the rows through this program. It is done before the transaction begins.
        copia->execute(QStringLiteral("ATTACH DATABASE :FICHERO AS origen"),
                       jet::Parameters{{QStringLiteral("FICHERO"), origen->path()}});
        bool adjunta = true;
        // Called only after the commit or the rollback, since the open transaction may still be
        // using the attached file. The flag keeps a second call from detaching again.
        auto soltar = [&] {
            if (adjunta) plat::quietly([&] { copia->execute(QStringLiteral("DETACH DATABASE origen")); });
            adjunta = false;
        };
        try {
            copia->beginTrans();
            // Related rows are checked once every table is in, whatever the order.
            copia->execute(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
            // Every listed table is emptied before the first one is filled. Were the two steps
            // mixed, a cascading delete on a later table could take away rows already carried
            // over.
            std::vector<jet::TableDef> destinos;
            for (const QString& tabla : colTablas) {
                auto def = copia->tableDef(tabla);
                if (!def) throw tablaNoEncontrada(tabla);
                copia->execute(QStringLiteral("DELETE FROM ") + nombreSQL(def->name));
                destinos.push_back(*def);
            }
            for (const jet::TableDef& destino : destinos) {
                auto fuente = origen->tableDef(destino.name);
                if (!fuente) throw tablaNoEncontrada(destino.name);
                // With A, B, C in the copy and A, B, D in the origin the list is A, B. Naming the
                // columns on both sides makes their order in each table irrelevant. The check is
                // needed too because SQLite may read an unknown name in double quotes as a text,
                // which would fill the column with its own name.
                QStringList columnas;
                for (const jet::ColumnDef& c : destino.fields)
                    if (fuente->field(c.name)) columnas << nombreSQL(c.name);
                if (columnas.isEmpty())
                    throw plat::Error(QStringLiteral("La tabla '%1' no tiene ningún campo en común con la "
                                                     "base de datos vacía.")
                                          .arg(destino.name),
                                      jet::jeterr::UnknownField);
                const QString lista = columnas.join(QStringLiteral(", "));
                copia->execute(QStringLiteral("INSERT INTO main.") + nombreSQL(destino.name) +
                               QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") + lista +
                               QStringLiteral(" FROM origen.") + nombreSQL(fuente->name));
            }
            copia->commitTrans();
        } catch (...) {
            // Quiet, so that a rollback that fails does not replace the exception being handled,
            // which is passed on below.
            plat::quietly([&] { copia->rollback(); });
            soltar();
            throw;
        }
        soltar();
        return true;
    });
}

bool booActualizarPlantilla(const QString& p_strPlantilla, const QString& p_strBDSuministrada,
                            const QString& p_strBDDatos) {
    // Found out first, because it decides both cases below: whether a missing template can be made
    // and whether a present one may be refreshed.
    const bool enUso = booMismoFichero(p_strBDSuministrada, p_strBDDatos);
    if (!fic::booExisteFichero(p_strPlantilla)) {
        if (!enUso) return fic::booCopiarFichero(p_strBDSuministrada, p_strPlantilla);
        plat::msgBox(QStringLiteral("No se encuentra la base de datos vacía '") + p_strPlantilla +
                         QStringLiteral("', y la base de datos de datos del programa ya está en uso: no "
                                        "puede servir de plantilla.\r\nVuelva a instalar el programa."),
                     plat::mb::Critical, QStringLiteral("Orveldia"));
        return false;
    }
    if (enUso) return true;
    ClsConversionBD conversion;
    conversion.StrBDVacia = p_strPlantilla;
    // Without this entry the check would have no table to look at and would call any template
    // current.
    conversion.AgregarTablasNuevas(kVersion);
    // The template takes the place of the database under test and the supplied file that of the
    // reference: a template holding the supplied file's highest version is kept.
    if (conversion.booEsNuevaVersion(p_strPlantilla, p_strBDSuministrada)) return true;
    return fic::booCopiarFichero(p_strBDSuministrada, p_strPlantilla);
}

}  // namespace shell
