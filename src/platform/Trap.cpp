/*
 * Words a caught exception in faultText, from which trap takes the text for showFault's box and
 * traceSwallowed the end of its line on standard error.
 */
#include "platform/Trap.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <new>

#include "platform/Language.h"

namespace plat {

QString faultText(const std::exception& e) {
    // Error is tried first because it brings its own description; what() is left for the types not
    // recognised here.
    if (auto p = dynamic_cast<const Error*>(&e)) return p->description();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return err::description(err::OutOfMemory);
    // The library's own words, in English, follow as a detail.
    return localText("Error interno: ", "Barne-errorea: ") + QString::fromLocal8Bit(e.what());
}

void traceSwallowed(const std::exception& e, const CallSite& where) {
    static const bool on = qgetenv("TESSAL_TRACE") == "1";
    if (!on) return;
    // The function name and the fault text go in with one call, so a %4 inside the name is not
    // taken for a place to fill.
    const QByteArray line = QStringLiteral("%1:%2: passed over in %3: %4\n")
                                .arg(QString::fromUtf8(where.file))
                                .arg(where.line)
                                .arg(QString::fromUtf8(where.function), faultText(e))
                                .toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

void showFault(const QString& title, const QString& description) { msgBox(description, mb::Information, title); }

}  // namespace plat
