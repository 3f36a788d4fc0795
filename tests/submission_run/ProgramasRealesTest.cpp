// The data files read by the built print programs themselves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/Paths.h"
#include "submission_run/Presentaciones.h"
#include "support/ProgramaImpresion.h"

namespace submission_run_test {
namespace {

class ProgramasReales : public Presentaciones {
  protected:
    void SetUp() override {
        Presentaciones::SetUp();
        programasReales();
    }
    QStringList errores() const { return traza("OZKERR.TXT"); }
    // Code and type of every line of the error file the program left.
    QStringList tipos() const {
        QStringList t;
        for (const tessal_test::LineaError& l :
             tessal_test::leerErrores(g.programa.ruta(u"MODIMP/_PRN/F_LOG.TXT"_qs), g.programa.ruta(u"OZKERR.TXT"_qs)))
            t << l.codigo + u' ' + l.tipo;
        return t;
    }
    // Sorted by name, from the folder that SetUp passes to the print programs through the
    // environment.
    QStringList documentos() const {
        return QDir(g.programa.ruta(u"PDF"_qs)).entryList({u"*.pdf"_qs}, QDir::Files, QDir::Name);
    }
};

// Two declarations go in one run, with gifts of 100.00, 25.50 and 1.00. Having only MEN lines in
// the error file is what shows there were no findings. The diskette file is looked for in folder
// "A", which programasReales wrote into the parameter template.
TEST_F(ProgramasReales, TheDeclarationProgramPrintsACollectiveRunWithoutFindings) {
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs)});
    declaracion(kNifOtraAsociacion, u"CORO SAN ROQUE"_qs,
                {donante(nifPersona(2), u"LOPEZ RUIZ JON"_qs, 2550), donante(nifPersona(3), u"ARANA SOLA MIREN"_qs, 100)});
    const Ejecucion e = presentar({kNifAsociacion, kNifOtraAsociacion}, u"P"_qs);
    EXPECT_TRUE(e.resultado) << cajas().join(u'\n').toStdString() << errores().join(u'\n').toStdString();
    EXPECT_EQ(tipos(), (QStringList{u"780 MEN"_qs, u"790 MEN"_qs}));
    EXPECT_FALSE(documentos().isEmpty());
    EXPECT_FALSE(QDir(g.programa.ruta(u"A"_qs)).entryList({u"DO2004*"_qs}, QDir::Files).isEmpty()) << "the diskette file";
    EXPECT_TRUE(sello(kNifAsociacion).endsWith(u"|P"_qs));
}

// The AVI line is expected here and does not stop the run from succeeding. The file goes to the
// user's folder, not the program folder, and its name takes the first eight characters of the NIF,
// without the control digit: "G12345674" would give "2004A00iG1234567.182".
TEST_F(ProgramasReales, TheDeclarationProgramWritesTheInternetFileOfOneDeclaration) {
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs)});
    const Ejecucion e = presentar({kNifAsociacion}, u"I"_qs);
    EXPECT_TRUE(e.resultado) << cajas().join(u'\n').toStdString() << errores().join(u'\n').toStdString();
    EXPECT_EQ(tipos(), (QStringList{u"780 MEN"_qs, u"760 AVI"_qs, u"790 MEN"_qs}));
    EXPECT_TRUE(QFile::exists(
        plat::paths::join(plat::paths::userFolder(), u"Internet/2004A00i"_qs + kNifAsociacion.left(8) + u".182"_qs)));
}

}  // namespace
}  // namespace submission_run_test
