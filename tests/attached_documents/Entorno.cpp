/*
 * Points the process-wide program, Windows and PDF folders and the default printer at temporary
 * places for each test, then starts the library on them. Carpetas sets the folders and Entorno
 * adds the start, so booInicializar comes after the folders are set and Finalizar before they are
 * cleared. The helpers for instances and SQL go through the library's global objects, and so
 * belong after Entorno::SetUp.
 */
#include "Entorno.h"

#include <QDir>

#include "attached_documents/PRINCIPAL.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"

namespace anexos_test {

using namespace attached_documents;

void Carpetas::SetUp() {
    for (const QString& f : {u"_AX/AX.MDB"_qs, u"_AX/_PRN/DEF_IMP_AX.TXT"_qs})
        ASSERT_FALSE(m_copia.file(f).isEmpty()) << f.toStdString();
    for (const QString& f : QDir(tessal_test::stage(u"_AX/_WMF"_qs)).entryList(QDir::Files))
        ASSERT_FALSE(m_copia.file(u"_AX/_WMF/"_qs + f).isEmpty()) << f.toStdString();
    plat::paths::setProgramFolder(m_copia.path());
    plat::paths::setWindowsFolder(m_windows.path());
    plat::setPdfFolder(m_pdf.path());
    plat::setDefaultPrinter(plat::pdfPrinterName());
}

void Carpetas::TearDown() {
    // A document that a test left open is dropped before the library ends and the PDF folder is
    // reset.
    plat::quietly([] { plat::printer().killDoc(); });
    PRINCIPAL::Finalizar();
    // These settings outlive the fixture, so without the reset later code would be given folders
    // that belonged to this test.
    plat::paths::setProgramFolder(QString());
    plat::paths::setWindowsFolder(QString());
    plat::setPdfFolder(QString());
    plat::setDefaultPrinter(QString());
}

QString Carpetas::ozk() const {
    return m_windows.file(u"OZK.INI"_qs);
}

QStringList Carpetas::documentosPdf() const {
    QStringList r;
    // Sorted by file name, not by time: last() is the newest document only while the names follow
    // the order of printing.
    for (const QString& f : QDir(m_pdf.path()).entryList({u"*.pdf"_qs}, QDir::Files, QDir::Name))
        r << m_pdf.file(f);
    return r;
}

QString Carpetas::textoPdf(const QString& fichero) const {
    // The final "-" sends the text to standard output instead of to a file beside the PDF.
    return tessal_test::runTool(u"pdftotext"_qs, {u"-layout"_qs, fichero, u"-"_qs});
}

void Entorno::SetUp() {
    Carpetas::SetUp();
    ASSERT_TRUE(PRINCIPAL::booInicializar(false)) << cajas().join(u'\n').toStdString();
    sinCajas();
}

void Entorno::TearDown() {
    Carpetas::TearDown();
}

objects::InstanciaObjetoPtr Entorno::nuevo(const QString& objeto) {
    auto i = std::make_shared<objects::InstanciaObjeto>();
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(gobjGestorObjetos->booCrearObjeto(objeto, *i));
    return i;
}

void Entorno::poner(const QString& objeto, const QString& propiedad, const plat::Value& valor,
                    objects::InstanciaObjeto& i) {
    gobjGestorObjetos->AsignarValor(objeto, propiedad, valor, i);
}

QString Entorno::texto(const QString& objeto, const QString& propiedad, const objects::InstanciaObjeto& i) {
    QString v;
    gobjGestorObjetos->RecuperarValor(objeto, propiedad, v, i);
    return v;
}

objects::InstanciaObjetoPtr Entorno::rellenar(const QString& objeto,
                                              std::initializer_list<std::pair<const char*, plat::Value>> valores) {
    auto i = nuevo(objeto);
    for (const auto& [propiedad, valor] : valores) poner(objeto, QString::fromUtf8(propiedad), valor, *i);
    return i;
}

void Entorno::sql(const QString& sentencia) {
    ASSERT_TRUE(gobjBDDocumentos->booEjecutarSQL(sentencia, true, true)) << cajas().join(u'\n').toStdString();
}

QStringList Entorno::filas(const QString& consulta) {
    storage::FilasDatos f;
    EXPECT_TRUE(gobjBDDocumentos->booRecuperarDatosSQL(consulta, f, false)) << consulta.toStdString();
    QStringList r;
    for (const auto& fila : f) {
        QStringList c;
        for (const QString& v : *fila) c << v;
        // A row holding 7 and ANA becomes "7|ANA".
        r << c.join(u'|');
    }
    return r;
}

}  // namespace anexos_test
