/*
 * Prepares a disposable program folder, runs a staged executable against it as a child process and
 * turns what it leaves on disk into values a test can check. CarpetaPrograma owns the temporary
 * folder, so it has to outlive the run and any use of the paths it hands out. A test first writes
 * parameters and data or edits the copied definitions, then calls ejecutarPrograma, which passes
 * the folder through environment variables and has leerErrores decode the error file with a format
 * from that same folder. The record and identification number helpers build input for those data
 * files and depend on the production format and validator classes.
 */
#include "support/ProgramaImpresion.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/clsValNIF.h"

namespace tessal_test {

namespace {

// Copies the files directly inside the folder; subfolders are not entered. The destination is
// created even when the source has no files, and QFile::copy leaves a file that is already there
// as it is.
void copiarCarpeta(const QString& origen, const QString& destino) {
    QDir().mkpath(destino);
    QDirIterator it(origen, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        QFile::copy(it.filePath(), destino + QLatin1Char('/') + it.fileName());
    }
}

}  // namespace

// Working on copies lets editarPropiedad change definitions without touching the staged ones that
// other tests read.
CarpetaPrograma::CarpetaPrograma(const QString& subcarpeta) {
    const QString origen = stage(subcarpeta);
    copiarCarpeta(origen + QStringLiteral("/_PRN"), ruta(QStringLiteral("_PRN")));
    // Without this check a program with no "_WMF" would get an empty one, because copiarCarpeta
    // creates its destination first.
    if (QDir(origen + QStringLiteral("/_WMF")).exists())
        copiarCarpeta(origen + QStringLiteral("/_WMF"), ruta(QStringLiteral("_WMF")));
    // These must exist before the run, since ejecutarPrograma hands their paths to the program.
    for (const char* d : {"tmp", "PDF", "win"}) QDir().mkpath(ruta(QString::fromLatin1(d)));
}

// An empty name gives the folder itself. The path is not checked for existence.
QString CarpetaPrograma::ruta(const QString& nombre) const {
    return nombre.isEmpty() ? m_dir.path() : m_dir.file(nombre);
}

QString CarpetaPrograma::prn(const QString& nombre) const {
    return ruta(QStringLiteral("_PRN/") + nombre);
}

// The order comes from sorting the file names, not from file times.
QStringList CarpetaPrograma::documentos() const {
    QStringList d;
    const QDir pdf(ruta(QStringLiteral("PDF")));
    for (const QString& f : pdf.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) d << pdf.filePath(f);
    return d;
}

// QMap iterates by key, so the lines come out sorted and not in insertion order: B=2 and A=1 are
// written as [Parametros], A=1, B=2.
QString CarpetaPrograma::escribirParametros(const QMap<QString, QString>& claves, const QString& nombre) const {
    QStringList l{QStringLiteral("[Parametros]")};
    for (auto it = claves.begin(); it != claves.end(); ++it) l << it.key() + QLatin1Char('=') + it.value();
    const QString r = ruta(nombre);
    plat::writeLines(r, l);
    return r;
}

QString CarpetaPrograma::escribirDatos(const QStringList& lineas, const QString& nombre) const {
    const QString r = ruta(nombre);
    plat::writeLines(r, lineas);
    return r;
}

// Rewrites every line whose first column is the object and whose third is the property, compared
// without surrounding blanks. With columna 4, "OBJ|x|PROP|old" becomes "OBJ|x|PROP|new"; the value
// goes in unpadded. A failed ASSERT leaves this method only, so the calling test carries on.
void CarpetaPrograma::editarPropiedad(const QString& propiedades, const QString& objeto, const QString& propiedad,
                                      int columna, const QString& valor) const {
    QStringList lineas;
    ASSERT_TRUE(plat::readLines(prn(propiedades), &lineas));
    bool hecho = false;
    for (QString& l : lineas) {
        QStringList f = l.split(QLatin1Char('|'));
        if (f.size() < columna || f[0].trimmed() != objeto || f[2].trimmed() != propiedad) continue;
        f[columna - 1] = valor;
        l = f.join(QLatin1Char('|'));
        hecho = true;
    }
    // Checked before writing, so a name that matches nothing fails the test and leaves the file
    // unchanged.
    ASSERT_TRUE(hecho) << objeto.toStdString() << "." << propiedad.toStdString();
    ASSERT_TRUE(plat::writeLines(prn(propiedades), lineas));
}

// Builds a two-level collection, object name to property name to text, which strMAO_FTO then reads
// to compose the line.
QString lineaRegistro(recordformat::clsProcesadorFicheros& formatos, const QString& formato,
                      const QMap<QString, ValoresObjeto>& objetos) {
    recordformat::Valores valores;
    for (auto it = objetos.begin(); it != objetos.end(); ++it) {
        auto propiedades = recordformat::nuevosValores();
        for (auto p = it.value().begin(); p != it.value().end(); ++p) propiedades->add(p.value(), p.key());
        valores.add(plat::Value(propiedades), it.key());
    }
    // Fills in what the caller omitted for fields bound to an object and property. When two fields
    // share the same pair, the first one's type decides the default, as the second finds it
    // already present.
    for (const auto& f : formatos.colFormatos().item(formato)->colCampos()) {
        const recordformat::ClsCampo* c = f->campo();
        if (!c || c->strObjeto.isEmpty() || c->strPropiedad.isEmpty()) continue;
        if (!valores.contains(c->strObjeto)) valores.add(plat::Value(recordformat::nuevosValores()), c->strObjeto);
        auto& props = recordformat::coleccionDe(valores.item(c->strObjeto));
        if (!props.contains(c->strPropiedad))
            props.add(plat::Value(c->strTipoCampo == QLatin1String("NUM") ? QStringLiteral("0") : QString()),
                      c->strPropiedad);
    }
    // Has to be a named local: it lives until the function returns and so covers the strMAO_FTO
    // call.
    plat::ScopedRecordingMessages silencio;
    return formatos.strMAO_FTO(formato, valores);
}

// Finds the control character by trial, asking a fresh validator about body+A, body+B and so on,
// digits last. If none is accepted the body comes back with "?".
QString nifValido(const QString& cuerpo) {
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        validators::clsValNIF v;
        v.setStrValor(cuerpo + c);
        if (v.booVal_Correcto()) return cuerpo + c;
    }
    return cuerpo + QLatin1Char('?');
}

// Keeps the first eight characters and tries replacements for the ninth until one is refused; if
// none is, the input is returned unchanged.
QString nifInvalido(const QString& valido) {
    for (QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        validators::clsValNIF v;
        v.setStrValor(valido.left(8) + c);
        if (!v.booVal_Correcto()) return valido.left(8) + c;
    }
    return valido;
}

// Codes stay in file order, repeats included.
QStringList Ejecucion::codigos() const {
    QStringList c;
    for (const LineaError& e : errores) c << e.codigo;
    return c;
}

QStringList Ejecucion::graves() const {
    QStringList c;
    for (const LineaError& e : errores)
        if (e.tipo == QLatin1String("GRV")) c << e.codigo;
    return c;
}

Ejecucion ejecutarPrograma(const CarpetaPrograma& carpeta, const QString& programa, const QStringList& argumentos,
                           const QString& errores, const QString& formatoErrores) {
    Ejecucion e;
    QProcess proceso;
    // Starts from the inherited environment, so the overrides below replace only their own
    // variables.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("TESSAL_PROGRAM_FOLDER"), carpeta.ruta());
    entorno.insert(QStringLiteral("TESSAL_PDF_FOLDER"), carpeta.ruta(QStringLiteral("PDF")));
    entorno.insert(QStringLiteral("TESSAL_DEFAULT_PRINTER"), QStringLiteral("PDF"));
    entorno.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), carpeta.ruta(QStringLiteral("win")));
    entorno.insert(QStringLiteral("TMPDIR"), carpeta.ruta(QStringLiteral("tmp")));
    proceso.setProcessEnvironment(entorno);
    proceso.start(stage(programa), argumentos);
    // The limit is 120000 ms, two minutes. A program that fails to start also ends here, and the
    // result keeps its defaults: estado -1, no log, no errors.
    if (!proceso.waitForFinished(120000)) {
        proceso.kill();
        proceso.waitForFinished();
        return e;
    }
    // After a crash estado stays -1, yet the log and error file are still collected.
    if (proceso.exitStatus() == QProcess::NormalExit) e.estado = proceso.exitCode();
    // The log must be read before the sanitizer test that prints it. That test first excludes a
    // kSanitizerExitCode of 0, or every successful run would print its log.
    e.registro = QString::fromUtf8(proceso.readAllStandardError());
    // The report is in what the program wrote, which the test would not show.
    if (kSanitizerExitCode != 0 && e.estado == kSanitizerExitCode) std::fputs(qPrintable(e.registro), stderr);
    noSanitizerReport(e.estado, programa);
    const QString fichero = carpeta.ruta(errores);
    e.hayErrores = QFile::exists(fichero);
    if (e.hayErrores) e.errores = leerErrores(carpeta.prn(formatoErrores), fichero);
    return e;
}

// Codes 120, 000, 000 on successive lines give one LineaError holding the three texts joined.
std::vector<LineaError> leerErrores(const QString& formatoErrores, const QString& fichero) {
    std::vector<LineaError> errores;
    recordformat::clsProcesadorFicheros f;
    f.booFormatos_Cargar(formatoErrores);
    QStringList lineas;
    plat::readLines(fichero, &lineas, plat::LineEnds::CrLf);
    auto campo = [&](const QString& l, const char* nombre) {
        return f.strFTO_ExtraerCampo(l, QString::fromLatin1(nombre), QString(), 0, QStringLiteral("ERROR"));
    };
    for (const QString& l : lineas) {
        const QString codigo = plat::trimBlanks(campo(l, "CODIGO_ERROR"));
        // Only the right side is trimmed, so leading blanks of a continuation still separate it
        // from the text before.
        const QString texto = plat::trimRightBlanks(campo(l, "DESCRIPCION_ERROR"));
        // A "000" on the first line has nothing to join and becomes an entry of its own.
        if (codigo == QLatin1String("000") && !errores.empty()) {
            errores.back().descripcion += texto;
            continue;
        }
        LineaError e;
        e.correlativo = plat::trimBlanks(campo(l, "CORRELATIVO")).toInt();
        e.referencia = plat::trimBlanks(campo(l, "REFERENCIA"));
        e.codigo = codigo;
        e.tipo = plat::trimBlanks(campo(l, "TIPO_ERROR"));
        e.descripcion = texto;
        errores.push_back(e);
    }
    return errores;
}

// Any idioma other than 'C' selects the Basque text, and faltante is ignored when carpeta is true.
QString cajaFicheroErroresInutil(char idioma, const QString& errores, bool carpeta, const QString& faltante) {
    if (carpeta)
        return (idioma == 'C' ? u"Grabar Error: No se puede escribir el fichero de errores '%1': "
                                u"'%1' es una carpeta, no un fichero."_qs
                              : u"Grabar Error: Ezin da '%1' erroreen fitxategia idatzi: "
                                u"'%1' karpeta bat da, ez fitxategi bat."_qs)
            .arg(errores);
    // Passing both texts in one arg call substitutes them together, so a "%2" inside the first
    // path is not replaced.
    return (idioma == 'C' ? u"Grabar Error: No se puede escribir el fichero de errores '%1': "
                            u"No existe la carpeta '%2'."_qs
                          : u"Grabar Error: Ezin da '%1' erroreen fitxategia idatzi: "
                            u"Ez da aurkitu '%2' karpeta."_qs)
        .arg(errores, faltante);
}

}  // namespace tessal_test
