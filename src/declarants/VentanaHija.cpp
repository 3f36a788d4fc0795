/*
 * Places windows in the main window's workspace, and closes or deletes them together with their
 * frames. A window is marked with the property booMenuVacio, and ActualizarMenuPrincipal reads
 * that mark from the active child to enable or disable the menu bar. It is therefore called again
 * whenever the active child may have changed.
 */
#include "declarants/VentanaHija.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QWidget>

#include "shell/Mdi.h"

namespace declarants {

namespace {

// Null for a window that stands on its own, which callers take as having no frame.
QMdiSubWindow* marcoDe(QWidget* p_Ventana) {
    return p_Ventana ? qobject_cast<QMdiSubWindow*>(p_Ventana->parentWidget()) : nullptr;
}

bool sinMenu(const QMdiSubWindow* p_Marco) {
    return p_Marco && p_Marco->widget() && p_Marco->widget()->property("booMenuVacio").toBool();
}

}  // namespace

void ActualizarMenuPrincipal() {
    shell::Mdi* mdi = shell::Mdi::principal();
    if (!mdi || !mdi->AreaMdi()) return;
    // With no active child sinMenu is false, so the menu bar comes back.
    mdi->menuBar()->setEnabled(!sinMenu(mdi->AreaMdi()->activeSubWindow()));
}

void PrepararHija(QWidget* p_Ventana, bool p_booMaximizada) {
    if (!p_Ventana) return;
    p_Ventana->setProperty("booMenuVacio", true);
    QMdiSubWindow* marco = marcoDe(p_Ventana);
    if (!marco) return;
    // A window may be prepared several times, for instance by MostrarHija and by its own
    // showEvent; the mark keeps the connections from piling up.
    if (!marco->property("booPreparada").toBool()) {
        marco->setProperty("booPreparada", true);
        marco->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        if (QMdiArea* area = marco->mdiArea()) {
            // The third argument ties each connection to a living object: this one ends with the
            // window, the next with the area.
            QObject::connect(area, &QMdiArea::subWindowActivated, p_Ventana, [] { ActualizarMenuPrincipal(); });
            QObject::connect(p_Ventana, &QObject::destroyed, area, [] { ActualizarMenuPrincipal(); });
        }
    }
    if (p_booMaximizada)
        marco->showMaximized();
    else
        marco->show();
    ActualizarMenuPrincipal();
}

QMdiSubWindow* MostrarHija(QWidget* p_Ventana, bool p_booMaximizada, bool p_booBorrarAlCerrar) {
    shell::Mdi* mdi = shell::Mdi::principal();
    if (!mdi || !mdi->AreaMdi()) {
        p_Ventana->show();
        return nullptr;
    }
    QMdiSubWindow* marco = mdi->AreaMdi()->addSubWindow(p_Ventana);
    marco->setAttribute(Qt::WA_DeleteOnClose, p_booBorrarAlCerrar);
    p_Ventana->show();
    PrepararHija(p_Ventana, p_booMaximizada);
    mdi->AreaMdi()->setActiveSubWindow(marco);
    return marco;
}

void LiberarHija(QWidget* p_Ventana) {
    if (!p_Ventana) return;
    if (QMdiSubWindow* marco = marcoDe(p_Ventana)) {
        QMdiArea* area = marco->mdiArea();
        if (area) area->removeSubWindow(marco);
        // The frame owns the window inside it, so this deletes both.
        delete marco;
        // The window that opened it is active again, its menu with it.
        if (area && !area->activeSubWindow()) {
            const QList<QMdiSubWindow*> hijas = area->subWindowList(QMdiArea::ActivationHistoryOrder);
            // In activation order the last entry is the most recently active window.
            if (!hijas.isEmpty()) area->setActiveSubWindow(hijas.last());
        }
        ActualizarMenuPrincipal();
        return;
    }
    delete p_Ventana;
}

void CerrarHija(QWidget* p_Ventana) {
    if (!p_Ventana) return;
    if (QMdiSubWindow* marco = marcoDe(p_Ventana)) {
        marco->close();
        return;
    }
    p_Ventana->close();
}

}  // namespace declarants
