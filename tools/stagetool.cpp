// Build-time helper of the program folder staging:
//   stagetool encode <cp1252|cp850> <in-utf8> <out>
//   stagetool sqldb <out.db> <script.sql>...
#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>

#include "platform/Codec.h"

namespace {
int fail(const QString& what) {
    std::fprintf(stderr, "stagetool: %s\n", what.toUtf8().constData());
    return 1;
}

int encodeFile(const QString& page, const QString& in, const QString& out) {
    QFile src(in);
    if (!src.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + in);
    QString text = QString::fromUtf8(src.readAll());
    plat::CodePage cp = page == QLatin1String("cp850") ? plat::CodePage::Oem850 : plat::CodePage::Windows1252;
    if (!plat::encodable(text, cp)) return fail(in + QStringLiteral(": characters outside the code page"));
    // Sources keep LF; the files the system reads carry CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QFile dst(out);
    if (!dst.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(QStringLiteral("cannot write ") + out);
    dst.write(plat::encode(text, cp));
    return 0;
}

int buildDatabase(const QString& out, int count, char** scripts) {
    QFile::remove(out);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(out).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return fail(QStringLiteral("cannot create ") + out);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON; PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr);
    int rc = 0;
    for (int i = 0; i < count && rc == 0; ++i) {
        QFile f(QString::fromLocal8Bit(scripts[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            rc = fail(QStringLiteral("cannot read ") + f.fileName());
            break;
        }
        QByteArray sql = f.readAll();
        char* msg = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
            rc = fail(f.fileName() + QStringLiteral(": ") + QString::fromUtf8(msg ? msg : "error"));
            sqlite3_free(msg);
        }
    }
    sqlite3_close(db);
    if (rc != 0) QFile::remove(out);
    return rc;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && QByteArray(argv[1]) == "encode")
        return encodeFile(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (argc >= 4 && QByteArray(argv[1]) == "sqldb") return buildDatabase(QString::fromLocal8Bit(argv[2]), argc - 3, argv + 3);
    return fail(QStringLiteral("usage: stagetool encode <cp1252|cp850> in out | sqldb out.db script.sql..."));
}
