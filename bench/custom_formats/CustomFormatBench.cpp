// Saving a custom format file of 400 fields against writing the same text
// at once, the way every file that replaces another is written (temporary
// name, one write, rename).
#include <QFile>
#include <QTemporaryDir>

#include "Bench.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "recordformat/FormatosPersonalizados.h"

namespace {

// Builds a format in memory, saves it once untimed and takes the bytes of that file as the
// reference text. The timed saves go over the same file, while the two plain ways of writing put
// the reference text into files of their own. Loading is timed last, from the saved file. Figures
// are reported only if every step succeeded, the file still equals the reference and no message
// was shown.
constexpr int kCampos = 400;
constexpr int kRuns = 7;

recordformat::clsFPFichero fichero() {
    recordformat::clsFPFichero f;
    f.strDescripcionCAS = QStringLiteral("Importación de donantes");
    f.strDescripcionEUS = QStringLiteral("Emaileen inportazioa");
    auto formato = std::make_shared<recordformat::clsFPFormato>();
    formato->strNombre = QStringLiteral("DONANTE");
    formato->strDescripcionCAS = QStringLiteral("Registro de donante");
    int32_t inicio = 1;
    // Fields lie end to end, with lengths cycling from 1 to 20. Field 1 starts at 1 with length 2,
    // field 2 at 3 with length 3, field 3 at 6. Twenty cycles of 210 characters make a record of
    // 4200.
    for (int i = 1; i <= kCampos; ++i) {
        auto c = std::make_shared<recordformat::clsFPCampo>();
        c->strNombre = QStringLiteral("CAMPO_%1").arg(i, 3, 10, QLatin1Char('0'));
        c->strDescripcionCAS = QStringLiteral("Descripción del campo %1").arg(i);
        c->strDescripcionEUS = QStringLiteral("%1. eremuaren azalpena").arg(i);
        // Every third field is numeric, 133 of the 400, so both types are saved.
        c->strTipo = i % 3 ? QStringLiteral("TXT") : QStringLiteral("NUM");
        c->lngPosicionInicial = inicio;
        c->lnglongitud = 1 + i % 20;
        c->lngLongitudMaxima = c->lnglongitud;
        c->booClave = i == 1;
        c->strValorDefecto = i == 1 ? QStringLiteral("2") : QString();
        c->booImportable = true;
        c->lngContador = 300 + i;
        inicio += c->lnglongitud;
        // Keyed by name, which the running number keeps unique.
        formato->colCampos().add(c, c->strNombre);
    }
    f.colFormatos().add(formato, formato->strNombre);
    // Called once the format and its fields are all in place, since it works on what the file
    // holds by then.
    f.GenerarDatosCalculados();
    return f;
}

// A file that cannot be opened reads as empty, so in the final comparison it differs from any text
// that is not empty.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

int main() {
    // Records messages in place of showing them, so the run does not wait for an answer and the
    // end can check that there were none.
    plat::ScopedRecordingMessages cajas;
    QTemporaryDir carpeta;
    recordformat::clsFPFichero f = fichero();
    const QString ruta = carpeta.filePath(QStringLiteral("formatos.ini"));
    if (!f.booGuardar(ruta)) return 1;
    const QByteArray texto = leer(ruta);

    // Saving over the file that already holds the formats: it is read, every
    // key set in memory and the whole file written once.
    bool correcto = true;
    // The save stands before the && on purpose: with correcto first, one failure would skip the
    // remaining saves and the clock would measure nothing.
    const double guardar = bench::medianSeconds(kRuns, [&] { correcto = f.booGuardar(ruta) && correcto; });
    const QString limite = carpeta.filePath(QStringLiteral("limite.ini"));
    const double atomica = bench::medianSeconds(kRuns, [&] { correcto = plat::replaceFile(limite, texto) && correcto; });
    const QString simple = carpeta.filePath(QStringLiteral("simple.ini"));
    const double directa = bench::medianSeconds(kRuns, [&] {
        QFile s(simple);
        correcto = s.open(QIODevice::WriteOnly | QIODevice::Truncate) && s.write(texto) == texto.size() && correcto;
    });
    recordformat::clsFPFichero leido;
    // The same object is loaded again in each run, so later loads start from one that is already
    // filled.
    const double cargar = bench::medianSeconds(kRuns, [&] { correcto = leido.booCargar(ruta) && correcto; });
    // Saving unchanged formats again must give the same bytes, or the times would compare
    // different texts.
    if (!correcto || leer(ruta) != texto || !cajas->shown.empty()) return 1;

    bench::report(QStringLiteral("save of a custom format of %1 fields (%2 bytes)").arg(kCampos).arg(texto.size()).toStdString(),
                  guardar, "the same text written with one atomic write", atomica, 3);
    bench::note(QStringLiteral("the same text written with one plain write, neither renamed nor flushed to disk: %1 s; "
                               "loading the file back: %2 s")
                    .arg(directa, 0, 'f', 4)
                    .arg(cargar, 0, 'f', 4)
                    .toStdString());
    return 0;
}
