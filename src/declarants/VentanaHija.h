#pragma once
// The child windows of the main window that these windows open: shown in the
// main window's workspace without a close box, maximised when asked, and,
// while one of them is the active child, the main window's menu bar out of
// reach (its own menus are empty). Without a main window a child is shown as
// a window of its own, as the tests show it.
#include <QString>

class QMdiSubWindow;
class QWidget;

namespace declarants {

// Adds the window to the workspace of the main window and shows it. Null
// when there is no workspace (the window is then shown on its own). A window
// that its opener reads after it closes is kept when it closes
// (`p_booBorrarAlCerrar` false): the opener releases it with LiberarHija.
QMdiSubWindow* MostrarHija(QWidget* p_Ventana, bool p_booMaximizada, bool p_booBorrarAlCerrar = true);
// Deletes a closed window that its opener kept, with its frame.
void LiberarHija(QWidget* p_Ventana);
// The same for a window that the main window has already added and shown:
// its frame loses the close box, it is maximised when asked and it keeps the
// main window's menu bar out of reach while active.
void PrepararHija(QWidget* p_Ventana, bool p_booMaximizada);
// Closes the window, and its frame in the workspace when it has one.
void CerrarHija(QWidget* p_Ventana);
// Waits, processing events, until the window says it is unloaded (the
// signal) or is destroyed.
template <class V>
void EsperarDescarga(V* p_Ventana);

// The opener's image of the main window's menu bar: disabled while a child
// that carries the property "booMenuVacio" is active.
void ActualizarMenuPrincipal();

}  // namespace declarants

#include <QEventLoop>
#include <QPointer>

namespace declarants {

template <class V>
void EsperarDescarga(V* p_Ventana) {
    QPointer<V> v(p_Ventana);
    if (!v || !v->booActivo) return;
    QEventLoop bucle;
    QObject::connect(v, &V::Descargada, &bucle, &QEventLoop::quit);
    QObject::connect(v, &QObject::destroyed, &bucle, &QEventLoop::quit);
    bucle.exec();
}

}  // namespace declarants
