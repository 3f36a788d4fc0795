#pragma once
// Driving modal windows from a test: an action that runs on the next modal
// window to appear, while the code that opened it waits in its exec().
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "common/ctlTextBox.h"
#include "screens/Controles.h"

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

// A window's controls by their screen-table name and index.
template <class T>
inline T* control(QWidget* v, const char* nombre, int indice = -1) {
    return qobject_cast<T*>(screens::buscarControl(v, QLatin1String(nombre), indice));
}
inline void pulsar(QWidget* v, int indice, const char* nombre = "cmd") {
    QPushButton* b = control<QPushButton>(v, nombre, indice);
    ASSERT_TRUE(b) << nombre << indice;
    b->click();
}
inline void escribir(QWidget* v, int indice, const QString& texto) {
    auto* c = control<common::ctlTextBox>(v, "txt", indice);
    ASSERT_TRUE(c) << "txt " << indice;
    c->setText(texto);
}
inline QString leer(QWidget* v, int indice) {
    auto* c = control<common::ctlTextBox>(v, "txt", indice);
    return c ? c->Text() : u"<none>"_qs;
}

}  // namespace anexos_test
