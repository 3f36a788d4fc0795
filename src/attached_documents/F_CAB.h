#pragma once
// The header windows of a document: F_CAB_REQ (answer to a requirement),
// F_CAB_REC (rectification letter) and F_IDENTIFICACION (the act an appeal is
// lodged against). The issuing body is shown from the document; the tax
// concept, the year and the period are chosen from three lists that follow
// one another (the years of the concept's model, the periods of that year);
// Accept checks the screen and stores it at once through its connection.
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "attached_documents/VentanaAnexo.h"
#include "attached_documents/clsDocumentoAnexo.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;

namespace common {
class ctlTextBox;
}

namespace attached_documents {

class F_CAB : public VentanaAnexo {
    Q_OBJECT

  public:
    // F_CAB_REQ, F_CAB_REC, or F_IDENTIFICACION for an appeal.
    explicit F_CAB(TipoDocumento p_tipo, QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    QString strModelo;
    bool booAlta = false;
    bool booAceptar = false;
    void PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objDocumento);

    QComboBox* cbo(int i) const { return m_cbo[size_t(i)]; }
    common::ctlTextBox* txt(int i) const;
    QString strConcepto() const { return m_strConcepto; }
    QString strEjercicio() const { return m_strEjercicio; }
    QString strPeriodo() const { return m_strPeriodo; }
    void Cmd_Click(int p_intIndice);

  protected:
    void Form_Load() override;
    // No button is the cancel one, so Escape closes nothing; the title bar's
    // close box still cancels.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    struct Nombres {
        QString strPantalla, strObjeto, strOrgano, strConcepto, strEjercicio, strPeriodo, strDescripcion,
            strConexion, strTituloMEM_PAN, strTituloClick;
    };
    static Nombres nombresDe(TipoDocumento p_tipo);
    void CargarListaConceptos();
    void CargarListaEjercicios();
    void CargarListaPeriodos();
    void Cbo_Click(int p_intIndice);
    void PAN_MEM(objects::DatosObjetos& p_colObjetos);
    void MEM_PAN(objects::DatosObjetos& p_colObjetos);
    void MostrarValoresCombo();
    void MostrarValor(const QString& p_strPropiedad, const QString& p_strDefecto);
    void Txt_LostFocus();
    QString strModeloListas() const;

    TipoDocumento m_tipo;
    Nombres m_n;
    std::shared_ptr<clsDocumentoAnexo> m_objDocumento;
    QString m_strConcepto, m_strEjercicio, m_strPeriodo;
    std::array<QComboBox*, 3> m_cbo{};
    std::vector<common::ctlTextBox*> m_txt;
};

}  // namespace attached_documents
