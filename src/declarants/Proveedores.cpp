/*
 * Plugs the presenter, the fresh declarant and the declarant list into the shell's table of
 * providers, as functions that create each object when it is asked for.
 */
#include "declarants/Proveedores.h"

#include "declarants/F_DECLARANTE_LISTA.h"
#include "declarants/F_PRESENTADOR.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"
#include "screens/Proveedores.h"

namespace declarants {

namespace {

class Presentador : public shell::IPresentador {
  public:
    bool booBAS_MEM(objects::InstanciaObjetoPtr& p_Objeto) override { return m_Presentador.booBAS_MEM(p_Objeto); }
    void MostrarVentana(const QString& p_strIdioma, const objects::InstanciaObjetoPtr& p_Presentador) override {
        // The window can live on the stack because MostrarModal returns only after it has closed.
        // Datos receives the caller's shared pointer, so the window edits the caller's own
        // instance.
        F_PRESENTADOR ventana;
        ventana.strIdioma = p_strIdioma;
        ventana.Datos.add(p_Presentador, QStringLiteral("PRESENTADOR"));
        ventana.MostrarModal();
    }

  private:
    clsPresentador m_Presentador;
};

}  // namespace

void RegistrarProveedores() {
    shell::Proveedores& p = shell::proveedores();
    p.presentador = [] { return std::make_unique<Presentador>(); };
    p.declaranteNUEVO = [](objects::DatosObjetos& p_Datos) {
        p_Datos.clear();
        auto declarante = std::make_shared<objects::InstanciaObjeto>();
        const bool ok = clsDeclarante().booNUEVO(*declarante);
        // The instance is added even when booNUEVO fails, so the caller must go by the returned
        // value and not by the contents of p_Datos.
        p_Datos.add(declarante, QStringLiteral("DECLARANTE"));
        return ok;
    };
    p.listaDeclarantes = [] { return std::make_unique<F_DECLARANTE_LISTA>(); };
}

}  // namespace declarants
