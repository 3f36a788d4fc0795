#pragma once
// The progress object of a print run: owns its window, which it prepares
// when first touched and shows on Mostrar; the bar's width carries the
// percentage, so that callers advance by reading, adding and writing.
//
// What the window shows is drawn at most ten times a second, except what
// must be on screen at once: the bar at its end, and the start of a step
// that may take long (its text has not been shown lately, or its step took
// a tenth of a second or more the last time) with what is set with it, since
// such a step may run without letting the window draw. A run's steps that
// repeat quickly (each certificate's) are drawn as time goes.
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Amount.h"

namespace print_support {

class frmProgreso;

class clsGestorProgreso {
  public:
    clsGestorProgreso();
    virtual ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    void setStrIdioma(const QString& p_strIdioma);
    void Mostrar();
    virtual void setStrProcesoEnCurso(const QString& p_strProceso);
    void setStrIconoAplicacion(const QString& p_strIcono);
    virtual plat::Amount curProgreso() const;
    virtual void setCurProgreso(plat::Amount p_curProgreso);
    void setStrTituloProceso(const QString& p_strTituloProceso);
    virtual void setStrProcesoGeneral(const QString& p_strProcesoGeneral);
    void setStrMensajeCancelacion(const QString& p_strMensaje);
    bool booCancelado() const;

    frmProgreso& ventana() const { return *m_frm; }

  private:
    frmProgreso& cargada() const;
    // Ends the step under way and begins the one of this text; whether it
    // may take long.
    bool booEmpezarPaso(const QString& p_strPaso);
    // Whether a step that may take long has just begun: what is set with
    // its text (the bar, the general line) is shown with it.
    bool booEmpezandoPasoLargo() const;

    // The steps shown lately, the one under way last, with the time each
    // took the last time.
    struct PasoReciente {
        QString texto;
        qint64 msDuracion = 0;
    };
    static constexpr size_t kPasosRecordados = 8;
    std::vector<PasoReciente> m_colPasos;
    QElapsedTimer m_relojPaso;
    bool m_booPasoLargo = false;

    std::unique_ptr<frmProgreso> m_frm;
    plat::Amount m_curAnchoTotal;
    bool m_booCursor = false;
};

}  // namespace print_support
