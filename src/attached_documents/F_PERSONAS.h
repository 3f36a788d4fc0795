#pragma once
// The persons window of the three documents: the taxpayer (for an appeal,
// the appellant, with the bank account) and the representative. Accept
// checks the screen and stores both persons and the document's row together.
#include <QString>
#include <map>
#include <memory>

#include "attached_documents/VentanaAnexo.h"
#include "attached_documents/clsDocumentoAnexo.h"

class QGroupBox;
class QPushButton;

namespace attached_documents {

class F_PERSONAS : public VentanaAnexo {
    Q_OBJECT

  public:
    explicit F_PERSONAS(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    bool booAlta = false;
    DatosPersonaDocumentoPtr colRecurrente = std::make_shared<DatosPersonaDocumento>();
    DatosPersonaDocumentoPtr colRepresentante = std::make_shared<DatosPersonaDocumento>();
    bool booAceptar = false;
    // The caller's document, and "REQUERIMIENTO", "RECTIFICACION" or "RECURSO".
    void PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objClase, const QString& p_strTipo);

    common::ctlTextBox* txt(int i) const;
    QString strPantalla() const { return m_strPantalla; }
    void Cmd_Click(int p_intIndice);

  protected:
    void Form_Load() override;

  private:
    void MEM_PAN();
    void CargarDatosPersona(bool p_booRepresentante);
    void MostrarValor(const QString& p_strPropiedad, const QString& p_strTexto);
    void Txt_LostFocus(int p_intIndice);
    std::shared_ptr<clsDocumentoAnexo> documento() const;

    std::map<TipoDocumento, std::shared_ptr<clsDocumentoAnexo>> m_documentos;
    bool m_booEsRequerimiento = false, m_booEsRectificacion = false, m_booEsRecurso = false;
    QString m_strPantalla;
    std::map<int, common::ctlTextBox*> m_txt;
    QGroupBox* m_fra1 = nullptr;
    QGroupBox* m_fra2 = nullptr;
    QWidget* m_lblBanco = nullptr;
    QPushButton* m_cmd[2] = {nullptr, nullptr};
};

}  // namespace attached_documents
