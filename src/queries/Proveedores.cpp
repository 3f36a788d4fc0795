#include "queries/Proveedores.h"

#include <memory>

#include "queries/F_CONSULTAS.h"
#include "screens/Proveedores.h"

namespace queries {

namespace {

// The query window behind the main window's command: made when the command
// shows it, released with this object once the command stops waiting.
class Consultas : public shell::IConsultas {
  public:
    bool booActivo() const override { return m_Ventana && m_Ventana->booActivo; }
    void Mostrar() override {
        m_Ventana = std::make_unique<F_CONSULTAS>();
        m_Ventana->strIdioma = strIdioma;
        m_Ventana->booDesarrollo = booDesarrollo;
        m_Ventana->strBDEscritura = strBDEscritura;
        m_Ventana->Mostrar();
    }

  private:
    std::unique_ptr<F_CONSULTAS> m_Ventana;
};

}  // namespace

void RegistrarProveedores() {
    shell::proveedores().consultas = [] { return std::make_unique<Consultas>(); };
}

}  // namespace queries
