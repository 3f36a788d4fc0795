/*
 * Connects the requirement and appeal documents to the main window, which handles them through
 * shell::IDocumentoAnexo. RegistrarProveedores stores two factories, and each call of one makes a
 * new adapter with a document of its own. The taxpayer's fields go in through AsignarCampo before
 * Mostrar, which hands over the concepts and the issuing body and then runs the document's entry.
 */
#include "attached_documents/Proveedores.h"

#include "attached_documents/clsRecurso.h"
#include "attached_documents/clsRequerimiento.h"
#include "screens/Proveedores.h"

#include <utility>

namespace attached_documents {

namespace {

// A document class as the main window's command drives it: the concepts and
// the issuing body set, the entry called once.
template <class Documento, void (Documento::*Entrada)(const QString&, const QString&, bool)>
class DocumentoDelMenu : public shell::IDocumentoAnexo {
  public:
    // The declarant list hands over the taxpayer's identity by key.
    void AsignarCampo(bool p_booRepresentante, const QString& p_strClave, const QString& p_strValor) override {
        using Asignar = void (clsDocumentoAnexo::*)(const QString&, bool);
        // The setters are members of the common base class, so one table form serves both
        // documents.
        static const std::pair<const char*, Asignar> kClaves[] = {
            {"NIF", &clsDocumentoAnexo::AsignarNIF},       {"NOM", &clsDocumentoAnexo::AsignarNombre},
            {"VIA", &clsDocumentoAnexo::AsignarDomicilio}, {"NUM", &clsDocumentoAnexo::AsignarNumero},
            {"PISO", &clsDocumentoAnexo::AsignarPiso},     {"ESC", &clsDocumentoAnexo::AsignarEscalera},
            {"PTA", &clsDocumentoAnexo::AsignarPuerta},    {"CPO", &clsDocumentoAnexo::AsignarCPO},
            {"MUN", &clsDocumentoAnexo::AsignarMunicipio}, {"PRO", &clsDocumentoAnexo::AsignarProvincia},
            {"TEL", &clsDocumentoAnexo::AsignarTelefono},  {"EMAIL", &clsDocumentoAnexo::AsignarEmail},
        };
        // A key outside the table matches no entry and is ignored without a message.
        for (const auto& [clave, asignar] : kClaves)
            if (p_strClave == QLatin1String(clave)) (m_documento.*asignar)(p_strValor, p_booRepresentante);
    }
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) override {
        // Handed over only now, so values set at any time before Mostrar count.
        m_documento.colConceptos = colConceptos;
        m_documento.strOrgano = strOrgano;
        (m_documento.*Entrada)(p_strIdioma, p_strModelo, p_booPruebas);
    }

  private:
    // Held by value: it keeps the assigned fields until Mostrar and lives as long as the adapter.
    Documento m_documento;
};

}  // namespace

// Calling it again simply replaces both factories.
void RegistrarProveedores() {
    shell::proveedores().requerimiento = [] {
        return std::make_unique<DocumentoDelMenu<clsRequerimiento, &clsRequerimiento::MostrarRequerimiento>>();
    };
    shell::proveedores().recurso = [] {
        return std::make_unique<DocumentoDelMenu<clsRecurso, &clsRecurso::MostrarRecurso>>();
    };
}

}  // namespace attached_documents
