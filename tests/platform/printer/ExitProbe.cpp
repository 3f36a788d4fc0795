// A program that ends with its document still open.
#include <QGuiApplication>

#include "platform/printer/Printer.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    plat::setPdfFolder(QString::fromLocal8Bit(argv[1]));
    if (!plat::printer().select(plat::pdfPrinterName())) return 3;
    plat::printer().print(QStringLiteral("sin cerrar"));
    return 0;
}
