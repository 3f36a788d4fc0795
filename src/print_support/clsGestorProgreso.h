#pragma once
// The progress object of a print run: owns its window, which it prepares
// when first touched and shows on Mostrar; the bar's width carries the
// percentage, so that callers advance by reading, adding and writing.
#include <QString>
#include <memory>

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

    std::unique_ptr<frmProgreso> m_frm;
    plat::Amount m_curAnchoTotal;
    bool m_booCursor = false;
};

}  // namespace print_support
