#include "attached_documents/Proveedores.h"

#include "attached_documents/clsRecurso.h"
#include "attached_documents/clsRequerimiento.h"
#include "shell/Proveedores.h"

namespace attached_documents {

namespace {

// A document class as the main window's command drives it: the concepts and
// the issuing body set, the entry called once.
template <class Documento, void (Documento::*Entrada)(const QString&, const QString&, bool)>
class DocumentoDelMenu : public shell::IDocumentoAnexo {
  public:
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) override {
        m_documento.colConceptos = colConceptos;
        m_documento.strOrgano = strOrgano;
        (m_documento.*Entrada)(p_strIdioma, p_strModelo, p_booPruebas);
    }

  private:
    Documento m_documento;
};

}  // namespace

void RegistrarProveedores() {
    shell::proveedores().requerimiento = [] {
        return std::make_unique<DocumentoDelMenu<clsRequerimiento, &clsRequerimiento::MostrarRequerimiento>>();
    };
    shell::proveedores().recurso = [] {
        return std::make_unique<DocumentoDelMenu<clsRecurso, &clsRecurso::MostrarRecurso>>();
    };
}

}  // namespace attached_documents
