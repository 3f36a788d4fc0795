// How the print program ended decides whether anything counts as submitted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "platform/TextFile.h"
#include "submission_run/Presentaciones.h"

namespace submission_run_test {
namespace {

class Modulo : public Presentaciones {};

TEST_F(Modulo, OnlyANormalEndWithACompleteCleanErrorFileStampsTheDeclarations) {
    const QString fallido = msg("PAN", 120);
    const struct {
        const char* modo;
        bool sellado;
        QStringList modales;  // after the options dialog
        QStringList cajas;
    } casos[] = {
        {"bien", true, {}, {}},
        {"aviso", true, {}, {}},
        {"grave", false, {u"F_MOSTRAR"_qs}, {}},
        {"falla", false, {u"F_MOSTRAR"_qs}, {u"Orveldia: "_qs + fallido}},
        {"aborta", false, {}, {u"Orveldia: "_qs + fallido}},
        // Cancelled by its user: its error file says what it did, and no
        // box calls the run failed.
        {"cancelada", false, {u"F_MOSTRAR"_qs}, {}},
        {"cortado", false, {u"F_MOSTRAR"_qs}, {u"Orveldia: "_qs + fallido}},
        {"sinfichero", false, {}, {u"Orveldia: "_qs + fallido}},
    };
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs)});
    for (const auto& c : casos) {
        datos(u"UPDATE DECLARANTE SET FECHA = NULL, HORA = NULL, DESTINO = NULL"_qs);
        modulo(QString::fromLatin1(c.modo));
        const Ejecucion e = presentar({kNifAsociacion}, u"P"_qs);
        EXPECT_EQ(e.resultado, c.sellado) << c.modo;
        EXPECT_EQ(e.refresco, c.sellado) << c.modo;
        EXPECT_EQ(sello(kNifAsociacion).endsWith(u"|P"_qs), c.sellado) << c.modo;
        EXPECT_EQ(e.modales.mid(1), c.modales) << c.modo;
        QStringList vistas = cajas();
        // A missing error file is told by the reading too.
        if (QLatin1String(c.modo) == u"sinfichero") {
            ASSERT_FALSE(vistas.isEmpty());
            EXPECT_TRUE(vistas.takeFirst().startsWith(u" Hay Error Grave: "_qs));
        }
        EXPECT_EQ(vistas, c.cajas) << c.modo;
    }
    EXPECT_EQ(llamadas().size(), int(std::size(casos)));
}

// What the main program hands a print program in the temporary folder, which
// every user of the machine shares (the parameters, the data file with the
// donors' NIFs, names and amounts, the error file), is the user's alone
// however permissive the umask, for the declarations and the certificates.
TEST_F(Modulo, TheFilesHandedToAPrintProgramAreTheUsersAloneWhateverTheUmask) {
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs)});
    modulo(u"permisos"_qs);
    for (const mode_t mascara : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mascara);
        const QString notas[] = {g.programa.ruta(u"MODIMP/permisos.txt"_qs),
                                 g.programa.ruta(u"MDON/permisos.txt"_qs)};
        for (const QString& n : notas) QFile::remove(n);
        const mode_t antes = ::umask(mascara);
        const Ejecucion declaracion = presentar({kNifAsociacion}, u"P"_qs);
        const Ejecucion certificado = certificar(enVentana(kNifAsociacion, 1), u"I"_qs);
        ::umask(antes);
        EXPECT_TRUE(declaracion.resultado);
        EXPECT_TRUE(certificado.resultado);
        for (const QString& n : notas) {
            QStringList lineas;
            ASSERT_TRUE(plat::readLines(n, &lineas)) << n.toStdString();
            EXPECT_EQ(lineas, (QStringList{u"PARAMETROS=600"_qs, u"DATOS=600"_qs, u"ERRORES=600"_qs}))
                << n.toStdString();
        }
        cajas();
    }
}

}  // namespace
}  // namespace submission_run_test
