#pragma once
// Driving an entry window as a user does: the window shown and active,
// typing into its boxes, moving on, and answering a pick list.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/ctlTextBox.h"
#include "screens/F_LISTA.h"
#include "screens/clsFlexGrid.h"

namespace declarants_test {

inline void activar(QWidget* w) {
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
}

inline QLineEdit* interior(common::ctlTextBox* c) {
    return c->findChild<QLineEdit*>();
}

// Enters the box and types over what it holds.
inline void escribir(common::ctlTextBox* c, const QString& texto) {
    c->Enfocar();
    interior(c)->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(interior(c), Qt::Key_Delete);
    else
        QTest::keyClicks(interior(c), texto);
}

// Moves the focus to another box, as a click on it does.
inline void irA(common::ctlTextBox* c) {
    c->Enfocar();
    QApplication::processEvents();
}

// The box holds its window's focus (the one it has whenever the window is active).
inline bool tieneFoco(common::ctlTextBox* c) {
    QApplication::processEvents();
    return c->window()->focusWidget() == interior(c);
}

// What the user does in a window of that class once it is up (a modal
// window, whose caller waits for it).
template <class V>
void alAbrirse(std::function<void(V&)> usuario) {
    QTimer::singleShot(0, [usuario] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<V*>(w); f && f->isVisible()) {
                usuario(*f);
                return;
            }
    });
}

inline void enLaLista(std::function<void(screens::F_LISTA&)> usuario) {
    alAbrirse<screens::F_LISTA>(std::move(usuario));
}

}  // namespace declarants_test
