/*
 * Connects the main window and the donor windows to the submission run through factories, so that
 * they hold interfaces and not its classes. RegistrarProveedores fills two slots of the shared
 * shell registry and the donor windows' own slot, and each call of a slot makes a new object. The
 * two adapters carry the settings held in their inherited fields over to the objects that do the
 * work.
 */
#include "submission_run/Proveedores.h"

#include "donors/PresentacionCertificado.h"
#include "screens/Proveedores.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/ClsPresentacion.h"

namespace submission_run {

namespace {

// The main window's view of the submission manager.
class Seleccion : public shell::ISeleccionPresentacion {
  public:
    // The manager gets its settings only here: the caller fills the fields first, and a later
    // change does not reach the manager until the next call.
    bool booCargarConfiguracion(const QString& p_strBDL) override {
        m_Gestor.strIdioma = strIdioma;
        m_Gestor.strModelo = strModelo;
        m_Gestor.strBD = strBD;
        m_Gestor.strCaption = strCaption;
        m_Gestor.strConsulta = strConsulta;
        m_Gestor.strFicConfiguracion = strFicConfiguracion;
        m_Gestor.booExclusivo = booExclusivo;
        // An object that does not implement the submission interface becomes a null pointer here,
        // with no exception.
        m_Gestor.objPresentacion = std::dynamic_pointer_cast<submission::IObjetoPresentacion>(objPresentacion);
        return m_Gestor.booCargarConfiguracion(p_strBDL);
    }
    bool booMostrarPantallaSeleccion() override { return m_Gestor.booMostrarPantallaSeleccion(); }
    void Cerrar() override { m_Gestor.Cerrar(); }

  private:
    submission::clsVedIdesentacion m_Gestor;
};

// The donor windows' certificate run over a submission object of its own.
class Certificados : public donors::IPresentacionCertificado {
  public:
    bool booRealizarPresentacionCertificado(const donors::DatosCertificado& p_Datos, const QString& p_strTipo,
                                            bool& p_booRecargar) override {
        // The object lives for this one call, so its fields carry nothing over to the next
        // certificate.
        ClsPresentacion objeto;
        objeto.strIdioma = strIdioma;
        return objeto.booRealizarPresentacionCertificado(p_Datos, p_strTipo, p_booRecargar);
    }
};

}  // namespace

void RegistrarProveedores() {
    shell::Proveedores& p = shell::proveedores();
    p.presentacion = [] { return std::make_shared<ClsPresentacion>(); };
    p.seleccion = [] { return std::make_unique<Seleccion>(); };
    donors::presentacionCertificado() = [] { return std::make_unique<Certificados>(); };
}

}  // namespace submission_run
