#pragma once
// Driving modal windows from a test: an action that runs on the next modal
// window to appear, while the code that opened it waits in its exec().
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace anexos_test {

// Runs `accion` once on the next modal window other than the one active now.
inline void cuando(std::function<void(QWidget*)> accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QWidget* previa = QApplication::activeModalWidget();
    QObject::connect(reloj, &QTimer::timeout, [reloj, previa, accion] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == previa || !w->isVisible()) return;
        reloj->stop();
        reloj->deleteLater();
        accion(w);
    });
    reloj->start();
}


}  // namespace anexos_test
