#pragma once
// The boundary of an operation that can fail: a run-time fault inside is shown
// in an information box titled with the operation's purpose, and the
// operation answers false.
#include <QString>
#include <exception>
#include <utility>

#include "platform/Error.h"
#include "platform/Messages.h"

namespace plat {

// Shows the fault the way every operation does.
void showFault(const QString& title, const QString& description);
QString faultText(const std::exception& e);

// Runs f; f may return void (then true on success) or bool.
template <class F>
bool trap(const QString& title, F&& f) {
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            std::forward<F>(f)();
            return true;
        } else {
            return static_cast<bool>(std::forward<F>(f)());
        }
    } catch (const std::exception& e) {
        showFault(title, faultText(e));
        return false;
    }
}

// Runs f and passes over any fault in it, for the steps whose failure the
// user is not told of; answers whether f ran through.
template <class F>
bool quietly(F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace plat
