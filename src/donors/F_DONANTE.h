#pragma once
// The entry window of a new or a stored donor of one declarant, a child of
// the main window, from which the certificate of that donor can be printed.
// It validates and stores through clsDonante and takes no lock.
//
// The opener sets strIdioma, booAlta for a new donor, puts the declarant's
// instance into Datos under "DECLARANTE" and the donor's (stored, or fresh
// for a new one) under "DONANTE", shows it and waits while booActivo; then
// reads DatosGrabados and booAceptar.
//
// Besides the boxes that the screen binds, the window gives the donor its
// minor mark (COD_REP "1", the NIF being the representative's), its donation
// key (CLAVE "A" or "B"), the in-kind and revoked marks ("X") and the donor
// province's code. The declarant's fiscal regime and the two marks enable
// and disable the controls tagged "REG_FISCAL", "EN_ESPECIE" and
// "REVOCACION"; the amount and the year of a revoked donation are
// remembered across toggles of their marks.
#include <QCheckBox>

#include "declarants/VentanaPersona.h"
#include "donors/clsDonante.h"
#include "platform/Amount.h"

class QFrame;
class QLabel;

namespace donors {

class F_DONANTE : public declarants::VentanaPersona {
    Q_OBJECT

  public:
    explicit F_DONANTE(QWidget* parent = nullptr);

    bool booAlta = false;
    QString strNifDeclarante;

    QCheckBox* chk(int p_intIndice) const { return m_chk[p_intIndice]; }
    QCheckBox* chkDonacion(int p_intIndice) const { return m_chkDonacion[p_intIndice]; }
    QLabel* lblDat(int p_intIndice) const { return m_lblDat[p_intIndice]; }
    QLabel* lbl(int p_intIndice) const;
    QFrame* Line1(int p_intIndice) const { return m_Line1[p_intIndice]; }

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void MEM_PAN_Propio(objects::DatosObjetos& p_Datos) override;
    void PAN_MEM(objects::DatosObjetos& p_Datos) override;
    void NuevoObjeto(objects::InstanciaObjeto& p_Instancia) override;
    void Calcular(objects::DatosObjetos& p_Datos) override;
    void Txt_Change(int p_intIndice) override;
    void Txt_LostFocus(int p_intIndice) override;
    void SalirNif() override;
    bool booNifRechazado(const QString&) override { return false; }
    declarants::ListaSeleccion Lista(int p_intIndice) const override;
    CajaProvincia Provincia() const override;
    bool booValidar(objects::DatosObjetos& p_Datos, QString& p_strPropiedad) override;
    bool booGrabar(objects::DatosObjetos& p_Datos) override;
    void OtroBoton(int p_intIndice) override;
    void EnfocarPropiedad(const QString& p_strPropiedad) override;

  private:
    void Chk_Click(int p_intIndice);
    void ChkDonacion_Click(int p_intIndice);
    void Certificado();
    int32_t lngRegimenFiscal() const;
    void HabilitarCertificado(bool p_booHabilitar);
    QCheckBox* CrearCheck(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strCaption,
                          double l, double t, double w, double h);
    QFrame* CrearLinea(QWidget* p_Padre, int p_intIndice, double t, double w);

    clsDonante objDonante;
    QCheckBox* m_chk[3];
    QCheckBox* m_chkDonacion[2];
    QLabel* m_lblDat[4];
    QFrame* m_Line1[4];
    int32_t lngEjercicioRecordado = 0;
    plat::Amount curImporteRecordado;
};

}  // namespace donors
