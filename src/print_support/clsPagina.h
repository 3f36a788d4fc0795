#pragma once
// One page of a page-definition file: its pre-printed background picture
// and its fields in file order.
#include <QString>
#include <memory>

#include "platform/Collection.h"
#include "print_support/clsCampoImpresion.h"

namespace print_support {

class ClsProcesadorImpresion;

using FilasListado = plat::Collection<recordformat::ValoresPtr>;
using ElementosAnexo = plat::Collection<recordformat::ValoresPtr>;

class clsPagina {
  public:
    QString strCodigo;
    QString strDescripcion;
    QString strFichero;
    bool booVital = false;
    QString strTag;
    plat::Collection<clsCampoImpresionPtr> Campos;
    const ClsProcesadorImpresion* Procesador = nullptr;

    void AsignarPropiedades(const print_support::Campos& p_Datos);
    void AgregarCampo(const clsCampoImpresionPtr& p_Campo);
    QString strPropiedadesGrid() const;
    QString strPropiedadesCampos(int32_t p_lngNum) const;

    void ImprimirPag(const recordformat::Valores& p_Datos, bool p_booImprimirSiempre);
    void ImprimirListado(const recordformat::Valores& p_Datos, FilasListado& p_DatosList, int32_t p_lngMax);
    void ImprimirAnexo(ElementosAnexo& p_Datos);
    void ImprimirPaginaPrueba();
    void ImprimirPreImpreso();

  private:
    QString strRutaFondo() const;
    bool booDebeImprimirse(const recordformat::Valores& p_Datos, const QString& p_strTitulo);
    void ImprimirCampos(const recordformat::Valores& p_Datos);
    void ImprimirPaginaListado(const recordformat::Valores& p_Datos, FilasListado& p_DatosList,
                               int32_t p_lngMax);
    void ImprimirBorrador();
};

using clsPaginaPtr = std::shared_ptr<clsPagina>;

}  // namespace print_support
