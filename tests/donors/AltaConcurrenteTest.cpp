// Two workstations adding donors to one declarant at the same moment: two
// processes on one working folder, each storing 200 new donors (every second
// one without NIF, so that its person row is keyed by its code).
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>

#include "donors/Donantes.h"

namespace {

using namespace donors_test;

class AltaConcurrente : public Donantes {};

TEST_F(AltaConcurrente, TwoProcessesNeverShareADonorCode) {
    constexpr int kCada = 200;
    QProcess puestos[2];
    for (int i = 0; i < 2; ++i) {
        puestos[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        puestos[i].start(QStringLiteral(ALTA_DONANTES),
                         {g.programa.ruta(), kNifAsociacion, QString::number(kCada), QString::number(i + 1)});
    }
    const QString enUso = u"Orveldia: "_qs + msg("CLS", 21);
    QSet<int> codigos;
    for (QProcess& p : puestos) {
        ASSERT_TRUE(p.waitForFinished(180000));
        EXPECT_EQ(p.exitCode(), 0);
        const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lineas.isEmpty());
        EXPECT_EQ(lineas.last(), u"FIN");
        // A store that did not go through says which way it failed: the other
        // workstation kept the database standing still past the wait, or a fault.
        QStringList vistas;
        int grabados = 0;
        for (const QString& l : lineas) {
            if (l.startsWith(u"CAJA "_qs)) {
                vistas << l.mid(5);
                continue;
            }
            if (l == u"FIN") break;
            bool numero = false;
            const int codigo = l.toInt(&numero);
            if (!numero) {
                ADD_FAILURE() << (vistas.contains(enUso) ? "a store waited out the other workstation and was told "
                                                           "that the database is in use: "
                                                         : "a store failed as an error: ")
                              << vistas.join(u" | ").toStdString();
                vistas.clear();
                continue;
            }
            ++grabados;
            EXPECT_FALSE(codigos.contains(codigo)) << "code " << codigo << " given twice";
            codigos.insert(codigo);
        }
        EXPECT_TRUE(vistas.isEmpty()) << vistas.join(u" | ").toStdString();
        EXPECT_EQ(grabados, kCada);
    }
    EXPECT_EQ(codigos.size(), 2 * kCada);
    EXPECT_EQ(filas(u"SELECT COUNT(*), COUNT(DISTINCT COD_DON), MIN(COD_DON), MAX(COD_DON) FROM DONANTE"_qs),
              QStringList{u"400|400|1|400"_qs});
    // Each donor without NIF is stored under the internal number of its own code.
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM DONANTE D JOIN PERSONAS P ON P.NIF = D.NIF "
                    u"WHERE D.NIF = printf('~~%07d', D.COD_DON)"_qs),
              QStringList{u"200"_qs});
    sinCajas();
}

}  // namespace
