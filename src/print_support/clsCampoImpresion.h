#pragma once
// One printed field of a page: where its value is drawn (twips from the top
// left of the sheet), which value ("K_" + counter), how it is aligned, and
// whether it makes its page print or is a column of listing rows.
#include <QString>
#include <cstdint>
#include <memory>

#include "print_support/FuncModuloImpresion.h"
#include "recordformat/Valores.h"

namespace print_support {

class clsPagina;

// A free item of an annex sheet: "K_PX", "K_PY", "K_ALIN", "K_VALOR", "K_LON".
using ElementoAnexo = recordformat::Valores;

class clsCampoImpresion {
  public:
    QString strDescripcion;
    QString strPagina;
    int32_t lngPx = 0;
    int32_t lngPy = 0;
    int32_t lngLongitud = 0;
    QString strTipo = QStringLiteral("TXT");
    QString strAlineacion;
    int32_t lngContador = 0;
    QString strObjeto;
    QString strPropiedad;
    bool booVital = false;
    QString strTag;
    bool booTabla = false;
    clsPagina* Pagina = nullptr;

    // From the items of a "C" line of the page-definition file.
    void AsignarPropiedades(const Campos& p_Datos);
    // The field's text from the values, aligned; empty after a box when the
    // value is missing.
    QString strValor(const recordformat::Valores& p_Datos) const;
    QString StrDatoPrueba() const;
    QString strPropiedadesGrid() const;

    void ImprimirCampo(const recordformat::Valores& p_Datos) const;
    void ImprimirCampoListado(const recordformat::Valores& p_Datos, int32_t p_lngFila) const;
    void ImprimirCampoPrueba() const;
    void ImprimirAnexo(const ElementoAnexo& p_Datos);

  private:
    void DibujarCampo(const QString& p_strTexto, int32_t p_lngX, int32_t p_lngY) const;
    void DibujarEnPosicion(const QString& p_strTexto) const;
    void DibujarEnFila(const QString& p_strTexto, int32_t p_lngFila) const;
    QString strClave() const;
};

using clsCampoImpresionPtr = std::shared_ptr<clsCampoImpresion>;

}  // namespace print_support
