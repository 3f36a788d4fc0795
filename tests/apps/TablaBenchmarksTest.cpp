// The table that `make bench` prints: each ratio and goal as the row decides
// them, so that a row over its goal never reads as within it.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "support/TestSupport.h"

namespace {

// The table printed for a benchmark that reports these lines.
QString tabla(const QByteArray& lineas, int* codigo) {
    tessal_test::TempFolder dir;
    const QString programa = dir.write(QStringLiteral("bench_falso"), "#!/bin/sh\ncat <<'FIN'\n" + lineas + "FIN\n");
    QFile::setPermissions(programa, QFile::permissions(programa) | QFile::ExeOwner);
    return tessal_test::runTool(QStringLiteral("sh"),
                                {QStringLiteral(TESSAL_TOOLS_DIR "/run-benchmarks.sh"), dir.path()}, codigo);
}

// The row of a measure: its ratio, its goal and whether it is within.
QStringList columnas(const QString& salida, const QString& medida) {
    for (const QString& fila : salida.split(QLatin1Char('\n')))
        if (fila.startsWith(QStringLiteral("| ") + medida + QStringLiteral(" |"))) {
            QStringList c = fila.split(QLatin1Char('|'));
            for (QString& s : c) s = s.trimmed();
            return c.mid(5, 3);
        }
    return {};
}

TEST(TablaBenchmarks, RatiosAndGoalsShowTwoDecimalsUnlessWholeAndMoreWhereTwoWouldHideAFailure) {
    struct Caso {
        const char* linea;
        const char* esperado;  // ratio, goal, within
    };
    const Caso casos[] = {
        {"BENCH|goal of one and a half|1.7123|bare|1|1.50", "1.71x|1.50x|NO"},
        {"BENCH|just over three|3.05|bare|1|3.00", "3.05x|3x|NO"},
        {"BENCH|a hair over three|3.004|bare|1|3.00", "3.004x|3x|NO"},
        {"BENCH|whole and within|0.5|bare|0.25|3.00", "2x|3x|yes"},
        {"BENCH|on its goal|0.125|bare|0.1|1.25", "1.25x|1.25x|yes"},
        {"BENCH|under a quarter|1.2|bare|1|1.25", "1.20x|1.25x|yes"},
        // A limit that failed (the benchmarks report it as -1) has no ratio.
        {"BENCH|limit failed|0.5|bare|-1|3.00", "none|3x|NO"},
    };
    QByteArray lineas;
    for (const Caso& c : casos) lineas += QByteArray(c.linea) + '\n';
    int codigo = -1;
    const QString salida = tabla(lineas, &codigo);
    EXPECT_EQ(codigo, 0) << salida.toStdString();
    for (const Caso& c : casos) {
        const QString medida = QString::fromLatin1(c.linea).section(QLatin1Char('|'), 1, 1);
        EXPECT_EQ(columnas(salida, medida).join(QLatin1Char('|')), QString::fromLatin1(c.esperado))
            << c.linea << "\n" << salida.toStdString();
    }
}

}  // namespace
