#pragma once
// The presenter's entry window, a modal dialog: number, name and address,
// contact person and representative. It validates and stores through
// clsPresentador and, when it closes, releases this workstation's presenter
// locks that its opener took.
#include "declarants/VentanaPersona.h"
#include "declarants/clsPresentador.h"

class QRadioButton;

namespace declarants {

class F_PRESENTADOR : public VentanaPersona {
    Q_OBJECT

  public:
    explicit F_PRESENTADOR(QWidget* parent = nullptr);

    // Shown modally, centred; returns when it has closed.
    void MostrarModal();

    QRadioButton* opt(int p_intIndice) const { return m_opt[p_intIndice]; }

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void MEM_PAN_Propio(objects::DatosObjetos& p_Datos) override;
    void PAN_MEM_Propio(objects::InstanciaObjeto& p_Instancia) override;
    void NuevoObjeto(objects::InstanciaObjeto& p_Instancia) override;
    void Calcular(objects::DatosObjetos& p_Datos) override;
    bool booNifRechazado(const QString& p_strNif) override;
    void AntesDeValidar(objects::DatosObjetos& p_Datos) override;
    bool booValidar(objects::DatosObjetos& p_Datos, QString& p_strPropiedad) override;
    bool booGrabar(objects::DatosObjetos& p_Datos) override;
    void EnfocarPropiedad(const QString& p_strPropiedad) override;
    void AlCerrarPorBoton() override;
    void AlCerrarDesdeFuera() override;

  private:
    void Opt_Click(int p_intIndice);

    clsPresentador m_Presentador;
    QRadioButton* m_opt[2];
    // The stored presenter's number at opening; empty for a new one.
    QString strNifInicial;
};

}  // namespace declarants
