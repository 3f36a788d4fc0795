#pragma once
// The hourglass for the length of a scope, when the program has a screen;
// another shape (the arrow while a window waits for the user in the middle
// of a long action) is put over it the same way.
#include <QGuiApplication>

namespace plat {

class BusyCursor {
  public:
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor)
        : m_set(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_set) QGuiApplication::setOverrideCursor(shape);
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
