#pragma once
// The main windows of the documents: F_REQUER (answer to a requirement),
// F_RECTIF (rectification letter) and F_RECURSO (appeal). Each is a hub: one
// button per section opens the section's window, the free texts are stored
// here, a stored document of the taxpayer can be taken up again from the
// stored-documents list, and the document is printed.
#include <QString>
#include <map>
#include <memory>

#include "attached_documents/F_LISTA.h"
#include "attached_documents/VentanaAnexo.h"
#include "attached_documents/clsDocumentoAnexo.h"

class QPushButton;

namespace attached_documents {

class F_DOCUMENTO : public VentanaAnexo, public IVentanaDocumento, public IOrigenLista {
    Q_OBJECT

  public:
    explicit F_DOCUMENTO(TipoDocumento p_tipo, QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    QString strModelo;
    int32_t lngSecuencia = 0;
    bool booAlta() const { return m_booAlta; }

    // IVentanaDocumento
    void setStrIdioma(const QString& p_strIdioma) override { strIdioma = p_strIdioma; }
    void setStrModelo(const QString& p_strModelo) override { strModelo = p_strModelo; }
    void PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objDocumento) override;
    void PasarTitular(const DatosPersonaDocumentoPtr& p_colDatos) override;
    void PasarRepresentante(const DatosPersonaDocumentoPtr& p_colDatos) override;
    void MostrarModal() override { exec(); }
    // IOrigenLista
    void setLngSecuencia(int32_t p_lngSecuencia) override { lngSecuencia = p_lngSecuencia; }

    const std::shared_ptr<clsDocumentoAnexo>& documento() const { return m_objDocumento; }
    QPushButton* cmd(int i) const;
    void Cmd_Click(int p_intIndice);
    // The buttons of the sections, the list, the printout and the exit.
    int intBotonImprimir() const { return m_booRecurso ? 5 : 4; }
    int intBotonSalir() const { return m_booRecurso ? 6 : 5; }
    int intBotonLista() const { return m_booRecurso ? 7 : 6; }

  protected:
    void Form_Load() override;

  private:
    QString CargarTexto(bool p_booAlegacion);
    void GuardarTexto(const QString& p_strTexto, bool p_booAlegacion);
    void ElegirDocumentoGuardado();
    void ImprimirDocumento();
    void Habilitar(int p_intDesde, int p_intHasta);
    void Cabecera();
    void Personas();
    void Texto(bool p_booAlegacion);
    void Suspension();
    QString strPropiedadTexto(bool p_booAlegacion) const;
    QString strConexionTexto(bool p_booAlegacion) const;

    TipoDocumento m_tipo;
    bool m_booRecurso;
    bool m_booAlta = true;
    QString m_strPantalla;
    DatosPersonaDocumentoPtr m_colContribuyente = std::make_shared<DatosPersonaDocumento>();
    DatosPersonaDocumentoPtr m_colRepresentante = std::make_shared<DatosPersonaDocumento>();
    std::shared_ptr<clsDocumentoAnexo> m_objDocumento;
    std::map<int, QPushButton*> m_cmd;
};

}  // namespace attached_documents
