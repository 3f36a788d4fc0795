#pragma once
// What the donor query adds to a search: the sum of the listed donations
// that are not revoked, handed back as one extra total (message LIS 4).
#include <QString>

#include "platform/Amount.h"
#include "queries/IControlConsultas.h"

namespace queries {

class clsControlConsultasDon : public IControlConsultas {
  public:
    // The language of the total's description: "C" or "E".
    QString strIdioma;

    void IniciarConsulta() override;
    // Reads the row's "REVOCACION_PAN" and "DON_DIN" as the list shows them.
    void ElementoListado(FilaConsulta& p_colElemento) override;
    void ObtenerTotalesAdicionales(TotalesConsulta& p_colTotales) override;

    plat::Amount curTotalNoRevocado() const { return m_curTotalNoRevocado; }

  private:
    void AcumularTotales(const FilaConsulta& p_colElemento);
    void AgregarTotal(plat::Amount p_curValor, const QString& p_strDescripcion, TotalesConsulta& p_colTotales);

    plat::Amount m_curTotalNoRevocado;
};

}  // namespace queries
