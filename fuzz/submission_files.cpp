// A submission file a user receives, in the viewer: read as a diskette file,
// or, when it is a zip archive, as an internet filing; every record shown is
// opened in the field grid and the whole file printed. Seeds: the empty
// record of every format in the order of a collective file, and that text
// tagged and zipped as the print program files it.
#include "FuzzSupport.h"
#include "platform/TextFile.h"
#include "platform/printer/Printer.h"
#include "platform/zip/Zip.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "submission_viewer/F_DatoFormat.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "submission_viewer/LectorLineas.h"
#include "submission_viewer/clsVisor.h"

#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>

namespace {

QStringList vacios() {
    recordformat::clsProcesadorFicheros p;
    QStringList l;
    if (!p.booFormatos_Cargar(fuzz::stage(QStringLiteral("MODIMP/_PRN/F_ENT.TXT")))) return l;
    for (const char* tipo : {"0", "6", "1", "8", "2", "2", "1", "8", "2"})
        l << p.strMAVAC_FTO(QString::fromLatin1(tipo));
    return l;
}

const fuzz::SeedMaker seeds([](const QString& folder) {
    fuzz::Input quiet;
    const QStringList registros = vacios();
    plat::writeLines(folder + QStringLiteral("/DO2004"), registros);
    QStringList texto{QStringLiteral("<ENVIO>"), QStringLiteral("<DATOS>")};
    int i = 0;
    for (const QString& r : registros)
        texto << QStringLiteral("<SUBREG ORDEN='%1'>").arg(++i) + r + QStringLiteral("</SUBREG>");
    texto << QStringLiteral("</DATOS>") << QStringLiteral("</ENVIO>");
    const QString interior = folder + QStringLiteral("/OZKNET.TXT");
    plat::writeLines(interior, texto);
    plat::zip::create(folder + QStringLiteral("/PRESENTACION.182"), {{interior, QStringLiteral("OZKNET.TXT")}});
    QFile::remove(interior);
});

// The viewer as the main program starts it, over copies of the staged files.
submission_viewer::clsVisor& visor() {
    static submission_viewer::clsVisor* v = [] {
        fuzz::Input quiet;
        const QString carpeta = fuzz::folder(QStringLiteral("programa"));
        QFile::copy(fuzz::stage(QStringLiteral("Visor.MDB")), carpeta + QStringLiteral("/Visor.MDB"));
        QFile::copy(fuzz::stage(QStringLiteral("MODIMP/_PRN/F_ENT.TXT")), carpeta + QStringLiteral("/F_ENT.TXT"));
        auto* nuevo = new submission_viewer::clsVisor();
        nuevo->strFicheroConfiguracion = carpeta + QStringLiteral("/Visor.ini");
        nuevo->lngTamaño = 5;
        nuevo->strBDL = carpeta + QStringLiteral("/Visor.MDB");
        nuevo->strFicFormatoEntrada = carpeta + QStringLiteral("/F_ENT.TXT");
        nuevo->strMascaraFicDisquete = QStringLiteral("*.*");
        nuevo->strMascaraFicInternet = QStringLiteral("*.182");
        if (!nuevo->booInicializar()) std::abort();
        return nuevo;
    }();
    return *v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    submission_viewer::clsVisor& v = visor();
    fuzz::Input input;
    const QByteArray bytes = fuzz::bytes(data, size);
    const bool archivo = bytes.startsWith("PK");
    const QString ruta = fuzz::file(archivo ? QStringLiteral("recibido.182") : QStringLiteral("recibido.txt"), bytes);
    plat::setPdfFolder(fuzz::folder(QStringLiteral("PDF")));
    plat::printer().select(plat::pdfPrinterName());

    submission_viewer::F_PANTALLA_VISOR::setElegirFichero(
        [ruta](QWidget*, const QString&, const QString&, int) { return ruta; });
    submission_viewer::F_PANTALLA_VISOR w;
    w.objVisor = &v;
    w.cmd_Click(submission_viewer::F_PANTALLA_VISOR::kBuscar);
    // A record takes a line of at least one character and its end.
    int nodos = 0;
    for (QTreeWidgetItemIterator it(w.Arbol()); *it; ++it) ++nodos;
    if (static_cast<size_t>(nodos) > size / 2 + 1) std::abort();

    const QString leido = w.booFicheroInternet() ? w.strFicheroExtraido() : ruta;
    int mostrados = 0;
    for (QTreeWidgetItemIterator it(w.Arbol()); *it && mostrados < 4; ++it, ++mostrados) {
        submission_viewer::LectorLineas lector;
        QString linea;
        qint64 posicion = 0;
        if (!lector.abrir(leido) || !lector.booIrA(submission_viewer::F_PANTALLA_VISOR::lngPosicion(*it)) ||
            !lector.booLeer(linea, posicion))
            std::abort();
        submission_viewer::F_DatoFormat campos;
        campos.objVisor = &v;
        campos.strNombre = (*it)->text(0);
        campos.strRegistro = w.booFicheroInternet() ? submission_viewer::F_PANTALLA_VISOR::strRegistroXML(linea) : linea;
        campos.Form_Load();
    }
    w.cmd_Click(submission_viewer::F_PANTALLA_VISOR::kImprimir);
    w.close();
    return 0;
}
