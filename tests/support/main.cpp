#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests print to the PDF printer, into a folder of their own, never on
    // a real queue of the machine.
    QTemporaryDir pdf;
    qputenv("TESSAL_DEFAULT_PRINTER", "PDF");
    if (qEnvironmentVariableIsEmpty("TESSAL_PDF_FOLDER")) qputenv("TESSAL_PDF_FOLDER", pdf.path().toLocal8Bit());
    QApplication app(argc, argv);
    plat::useApplicationFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
