#pragma once
// One column of a paged list as the definitions table describes it, and the
// shapes the list hands to its window: row elements, element collections and
// the sort order.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Amount.h"
#include "platform/Collection.h"
#include "platform/jet/Jet.h"

namespace list_control {

// The values of one record keyed by field name in the query's order (a Null
// stays Null), then its 1-based position under "K_CLAVE".
using ElementoFila = plat::Collection<plat::jet::Field>;
using ElementoFilaPtr = std::shared_ptr<ElementoFila>;
using ElementosFila = plat::Collection<ElementoFilaPtr>;
using ElementosFilaPtr = std::shared_ptr<ElementosFila>;

// The selected record or a neighbour: texts keyed by data name; a null
// pointer when there is no such record.
using ElementoLista = plat::Collection<QString>;
using ElementoListaPtr = std::shared_ptr<ElementoLista>;

// One sort key of a list; the first entry of an order is the most significant.
struct EntradaOrden {
    QString CAMPO;       // a data name of the list's columns
    QString TIPO_ORDEN;  // "ASC" or "DESC"
};
using OrdenLista = plat::Collection<EntradaOrden>;
// A null pointer is no order, which is not the same as an empty one.
using OrdenListaPtr = std::shared_ptr<OrdenLista>;

class clsControlLista;
using clsControlListaPtr = std::shared_ptr<clsControlLista>;
using DefinicionLista = plat::Collection<clsControlListaPtr>;
using DefinicionListaPtr = std::shared_ptr<DefinicionLista>;

// Type classes of a column (booTipo).
namespace tipo {
constexpr int Texto = 0, Numerico = 1, Fecha = 2, Importe = 3;
}

class clsControlLista {
  public:
    // The definition row: every field's value keyed by the field's name.
    void setColPropiedades(ElementoFilaPtr p_colPropiedades) { m_colPropiedades = std::move(p_colPropiedades); }
    const ElementoFilaPtr& colPropiedades() const { return m_colPropiedades; }

    // The raw value under the key; a missing key throws.
    const plat::jet::Field& Propiedad(const QString& p_strClave) const;
    // The value converted; empty or 0 when it has no value. Numbers round
    // halves to even; a value that is not a number throws.
    QString strPropiedad(const QString& p_strClave) const;
    int32_t lngPropiedad(const QString& p_strClave) const;
    int16_t intPropiedad(const QString& p_strClave) const;
    plat::Amount curPropiedad(const QString& p_strClave) const;
    double dblPropiedad(const QString& p_strClave) const;
    // Never throw.
    bool booExiste(const QString& p_strClave, plat::jet::Field* p_Valor = nullptr) const;
    bool booTieneValor(const QString& p_strClave, plat::jet::Field* p_Valor = nullptr) const;

    const QString& strNombre() const { return m_strNombre; }
    int16_t intIndex() const { return m_intIndex; }
    const QString& strTabla() const { return m_strTabla; }
    const QString& strOrigenDato() const { return m_strOrigenDato; }
    int32_t lngAncho() const { return m_lngAncho; }
    bool booFijo() const { return m_booFijo; }
    bool booIndice() const { return m_booIndice; }
    const QString& strEtiqueta() const { return m_strEtiqueta; }
    bool booCabecera() const { return m_booCabecera; }
    const QString& strAlineacion() const { return m_strAlineacion; }
    int16_t intMaxLong() const { return m_intMaxLong; }
    const QString& strTipoDato() const { return m_strTipoDato; }
    bool booEsClave() const { return m_booEsClave; }

    bool booTexto() const;
    bool booNumerico() const;
    bool booNumericoEntero() const;
    bool booNumericoNum() const;
    bool booNumericoLng() const;
    bool booNumericoCur() const;
    bool booNumericoDecimal() const;
    bool booNumericoDoble() const;
    bool booImporte() const;
    bool booFecha() const;
    bool booBooleano() const;
    // 0 text (and any code of no class), 1 numeric, 2 date, 3 amount.
    int intClase() const;

    // Appends {field, direction} to the order; false (after a message
    // titled "Establecer Orden") when there is no order to append to.
    static bool booEstablecerOrden(const QString& p_strCampo, const OrdenListaPtr& p_colOrden,
                                   const QString& p_strTipoOrden);

    // Fills a new definition from its row, counted from 1 in position order.
    static clsControlListaPtr crearDesdeFila(const ElementoFilaPtr& p_Fila, int16_t p_intFila,
                                             const QString& p_strSufijoIdioma);

  private:
    QString m_strNombre;
    int16_t m_intIndex = 0;
    QString m_strOrigenDato;
    QString m_strTabla;
    int32_t m_lngAncho = 0;
    bool m_booFijo = false;
    bool m_booIndice = false;
    QString m_strAlineacion;
    int16_t m_intMaxLong = 0;
    QString m_strEtiqueta;
    bool m_booCabecera = false;
    ElementoFilaPtr m_colPropiedades;
    QString m_strTipoDato;
    bool m_booEsClave = false;
};

// True when the text is empty once its blanks are trimmed.
bool booCadenaVacia(const QString& p_strTexto);

}  // namespace list_control
