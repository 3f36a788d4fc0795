#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/Fonts.h"
#include "platform/Style.h"
#include "platform/TitleWidth.h"
#include "platform/WindowOwner.h"
#include "support/Look.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests print to the PDF printer, into a folder of their own, never on
    // a real queue of the machine.
    // Named short: the narrowest printer boxes show the folder's name.
    QTemporaryDir pdf(QDir::tempPath() + QStringLiteral("/pdf-XXXXXX"));
    qputenv("TESSAL_DEFAULT_PRINTER", "PDF");
    if (qEnvironmentVariableIsEmpty("TESSAL_PDF_FOLDER")) qputenv("TESSAL_PDF_FOLDER", pdf.path().toLocal8Bit());
    // Nor do they read or fill the user's own folders, whatever the user's
    // own use of the program left there.
    QTemporaryDir usuario, windows, configuracion;
    if (qEnvironmentVariableIsEmpty("TESSAL_USER_FOLDER")) qputenv("TESSAL_USER_FOLDER", usuario.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("TESSAL_WINDOWS_FOLDER"))
        qputenv("TESSAL_WINDOWS_FOLDER", windows.path().toLocal8Bit());
    // A test that unsets a folder, and every program a test starts, still
    // falls back inside the run, never into ~/.config.
    qputenv("XDG_CONFIG_HOME", configuracion.path().toLocal8Bit());
#ifdef TESSAL_SANITIZER_EXITCODE
    // Every program a test starts ends a sanitizer's finding with the code
    // that tells it from a refused run (noSanitizerReport).
    for (const char* opciones : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QByteArray antes = qgetenv(opciones);
        qputenv(opciones, antes + (antes.isEmpty() ? "" : ":") +
                              "exitcode=" + QByteArray::number(TESSAL_SANITIZER_EXITCODE));
    }
#endif
    QApplication app(argc, argv);
    plat::useApplicationFont();
    plat::useApplicationStyle();
    plat::keepTitlesWhole();
    // As in the programs; and every test holds each window it shows to it.
    plat::keepWindowsOverOwners();
    tessal_test::watchWindowOwners();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
