#pragma once
// The appeal's suspension request: the kinds of guarantee offered (any
// number of them) and the guaranteed amount, checked and stored on Accept.
#include <QString>
#include <memory>

#include "attached_documents/VentanaAnexo.h"
#include "attached_documents/clsDocumentoAnexo.h"

namespace attached_documents {

class F_SOL_SUSPENSION : public VentanaAnexo {
    Q_OBJECT

  public:
    explicit F_SOL_SUSPENSION(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    bool booAlta = false;
    bool booAceptar = false;
    void PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objRecurso);
    void Cmd_Click(int p_intIndice);

  protected:
    void Form_Load() override;

  private:
    void PAN_MEM(objects::DatosObjetos& p_colObjetos);
    void MEM_PAN(objects::DatosObjetos& p_colObjetos);

    std::shared_ptr<clsDocumentoAnexo> m_objRecurso;
};

}  // namespace attached_documents
