#pragma once
// The hourglass for the length of a scope, when the program has a screen.
#include <QGuiApplication>

namespace plat {

class BusyCursor {
  public:
    BusyCursor() : m_set(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_set) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (m_set) QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    bool m_set;
};

}  // namespace plat
