#pragma once
// The entry window of a new or a stored declarant, a child of the main
// window: number, name and address, contact person, declaration type and
// representative. It validates and stores through clsDeclarante; the
// declarant list holds the record lock while it is open.
//
// The opener sets strIdioma, puts a stored declarant's instance into Datos
// under "DECLARANTE" (a new one: nothing), shows it and waits while booActivo;
// then reads DatosGrabados and booAceptar.
#include "declarants/VentanaPersona.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"

class QLabel;
class QRadioButton;

namespace declarants {

class F_DECLARANTE : public VentanaPersona {
    Q_OBJECT

  public:
    explicit F_DECLARANTE(QWidget* parent = nullptr);

    QRadioButton* opt1(int p_intIndice) const { return p_intIndice == 0 ? m_opt1[0] : m_opt1[1]; }
    QRadioButton* opt2(int p_intIndice) const { return m_opt2[p_intIndice]; }

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void MEM_PAN_Propio(objects::DatosObjetos& p_Datos) override;
    void PAN_MEM_Propio(objects::InstanciaObjeto& p_Instancia) override;
    void NuevoObjeto(objects::InstanciaObjeto& p_Instancia) override;
    void Calcular(objects::DatosObjetos& p_Datos) override;
    bool booNifRechazado(const QString& p_strNif) override;
    bool booValidar(objects::DatosObjetos& p_Datos, QString& p_strPropiedad) override;
    bool booGrabar(objects::DatosObjetos& p_Datos) override;

  private:
    void Opt1_Click(int p_intIndice);

    clsDeclarante m_Declarante;
    clsPresentador m_Presentador;
    QRadioButton* m_opt1[2];  // opt1(0) and opt1(2)
    QRadioButton* m_opt2[3];
};

}  // namespace declarants
