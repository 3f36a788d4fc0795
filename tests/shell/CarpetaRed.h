#pragma once
// A program folder and a working folder holding the shipped network database,
// with a look at the lock rows from outside any workstation.
#include <QFile>
#include <QStringList>

#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "support/TestSupport.h"

namespace shell_test {

struct CarpetaRed {
    tessal_test::TempFolder programa;
    tessal_test::TempFolder trabajo;

    CarpetaRed() {
        QFile::copy(tessal_test::stage(QStringLiteral("Keldar_RED.MDB")), red());
        plat::paths::setProgramFolder(programa.path());
    }
    ~CarpetaRed() { plat::paths::setProgramFolder(QString()); }

    QString red() const { return trabajo.file(QStringLiteral("Keldar_RED.MDB")); }
    QString usuarios() const { return trabajo.file(QStringLiteral("_Usuarios")); }
    QString usuario(const QString& nombre) const { return usuarios() + QLatin1Char('/') + nombre; }

    // "OBJETO|VALOR|USUARIO" of every lock, in key order.
    QStringList bloqueos() const {
        QStringList out;
        auto db = plat::jet::Database::open(red(), false, true);
        auto s = db->openSnapshot(
            QStringLiteral("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS ORDER BY OBJETO, VALOR"));
        for (int r = 0; r < s.recordCount(); ++r)
            out << s.at(r, 0).toText() + u'|' + s.at(r, 1).toText() + u'|' + s.at(r, 2).toText();
        return out;
    }
    // A row written as another workstation would have written it.
    void agregarBloqueo(const QString& objeto, const QString& valor, const QString& usuario) const {
        auto db = plat::jet::Database::open(red(), false, false);
        db->execute(
            QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
            {{QStringLiteral("1"), objeto}, {QStringLiteral("2"), valor}, {QStringLiteral("3"), usuario}});
    }
};

}  // namespace shell_test
