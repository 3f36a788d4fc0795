#pragma once
// The boundary of an operation that can fail: a run-time fault inside is shown
// in an information box titled with the operation's purpose, and the
// operation answers false.
#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/Error.h"
#include "platform/Messages.h"

namespace plat {

// Shows the fault the way every operation does.
void showFault(const QString& title, const QString& description);
QString faultText(const std::exception& e);

// Where a call was made, as the compiler fills it in at the caller. The
// compiler's own builtins, not std::source_location, which the clang that
// builds the fuzz targets cannot give over this standard library.
struct CallSite {
    const char* file;
    int line;
    const char* function;
};

// With TESSAL_TRACE=1 in the environment (read once), writes a fault that
// quietly passed over, with its place, to standard error.
void traceSwallowed(const std::exception& e, const CallSite& where);

// Runs f; f may return void (then true on success) or bool. A fault is handed
// to show, for the places whose box differs from the common one.
template <class Show, class F>
bool trapShowing(Show&& show, F&& f) {
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            std::forward<F>(f)();
            return true;
        } else {
            return static_cast<bool>(std::forward<F>(f)());
        }
    } catch (const std::exception& e) {
        show(e);
        return false;
    }
}

// Runs f; f may return void (then true on success) or bool.
template <class F>
bool trap(const QString& title, F&& f) {
    return trapShowing([&](const std::exception& e) { showFault(title, faultText(e)); }, std::forward<F>(f));
}

// Runs f and passes over any fault in it, for the steps whose failure the
// user is not told of; answers whether f ran through.
template <class F>
bool quietly(F&& f, const char* file = __builtin_FILE(), int line = __builtin_LINE(),
             const char* function = __builtin_FUNCTION()) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        traceSwallowed(e, {file, line, function});
        return false;
    }
}

}  // namespace plat
