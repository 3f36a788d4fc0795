#pragma once
// One business object's definition: its property rows as the dictionary
// table holds them, and every question asked of them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "platform/Collection.h"
#include "platform/Object.h"
#include "platform/Value.h"
#include "common/IAlmacenDatos.h"

namespace objects {

// Positions of the columns in a definition row (1-based, as read).
namespace col {
constexpr int OBJETO = 1, ORDEN = 2, CAMPO = 3, DES_CAS = 4, DES_EUS = 5, TIPO = 6, OBLIGATORIO = 7,
              VAL_DEF = 8, NUM = 9, TAG = 10, CONTADOR = 11, PARTIDA = 12, SUBPARTIDA = 13, TIPO_DATO = 14,
              DECIMALES = 15, TIPO_EXT = 16, LON_EXT = 17, TIPO_SAL = 18, LON_SAL = 19, ADMITE_NEG = 20,
              CONTADOR_ALTERNATIVO = 21, MODALIDAD = 22;
constexpr int Count = 22;
}  // namespace col

class clsDefinicionObjeto : public plat::Object {
  public:
    QString strNombre;
    // Definition rows keyed by CAMPO, in load order, held by reference.
    plat::Collection<storage::FilaDatosPtr> Propiedades;

    bool booCargarPropiedad(const storage::FilaDatosPtr& p_Propiedad);

    // Attribute queries. A missing property or column, or a stored number that
    // is not one, is shown and gives the empty result.
    int32_t lngNumero(const QString& p_strPropiedad) const;
    int32_t lngLongitudExterna(const QString& p_strPropiedad) const;
    int32_t lngLongitudSalida(const QString& p_strPropiedad) const;
    int32_t lngContador(const QString& p_strPropiedad) const;
    int32_t lngContadorAlternativo(const QString& p_strPropiedad) const;
    int32_t lngPartida(const QString& p_strPropiedad) const;
    int16_t intDecimales(const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strPropiedad) const;
    // The name at a 1-based position, upper-cased.
    QString strPropiedad(int p_intNdx) const;
    bool booObligatorio(const QString& p_strPropiedad) const;
    bool booAdmiteNegativo(const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strPropiedad) const;
    // DES_EUS for the language "E", DES_CAS for any other.
    QString strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const;
    // VAL_DEF in the property's memory type.
    plat::Value varValorDefecto(const QString& p_strPropiedad) const;

    // Empties the instance and fills it with every property at its default.
    bool booCrearObjeto(InstanciaObjeto& p_Objeto) const;
    // The property names as stored, in definition order.
    void ObtenerListaPropiedades(ListaPropiedades& p_Lista) const;

    // File, print and box-table texts.
    bool booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto, ValoresMAC& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo) const;
    bool booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto, ValoresMAC& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo) const;
    bool booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto, TablaPartidas& p_TablaPartidas,
                                 bool p_booTexto) const;
    QString strValorFIC(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto) const;
    // The same for an instance whose property p_strPropiedad, at that
    // position of the definition, holds p_Valor: for runs that read their
    // instances' values by position.
    QString strValorFIC(int p_intPosicion, const QString& p_strPropiedad, const plat::Value& p_Valor) const;
    QString strValorPAN(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto) const;
    QString strValorTablaPartidas(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto,
                                  bool p_booValorRenta) const;

    // The row of a property; throws plat::Error when the object lacks it.
    const storage::FilaDatos& fila(const QString& p_strPropiedad) const;

    // The data kinds (TIPO_DATO) a file text is made by.
    enum class ClaseDato : uint8_t { Importe, EnteroEdit, Fecha, Real, Texto, Logico, Numero, Otra };
    // What a column of a property reads as, answered from what was read
    // before while the column's text is the same. Null when the object lacks
    // the property or its row the column: then the plain queries answer
    // (with their messages).
    struct Celda {
        QString fuente;  // the column's text the rest was read from
        QString codigo;  // trimmed and upper-cased
        int32_t numero = 0;
        bool esNumero = false;  // the code is a whole number
        QString clave;          // "K_" + the number, for the counters
        ClaseDato clase = ClaseDato::Otra;  // the code as a data kind
        // The DECIMALES column as intDecimales reads it, when that says
        // nothing.
        bool hayDecimales = false;
        int16_t decimales = 0;
    };
    const Celda* celda(const QString& p_strPropiedad, int p_intColumna) const;
    const Celda* celda(int p_intPosicion, int p_intColumna) const;
    // The same for the property at a position of an instance: an instance
    // made by booCrearObjeto stores each property where the definition
    // holds it, so that it is found without a lookup.
    const Celda* celda(const InstanciaObjeto& p_Objeto, int p_intPosicion, const QString& p_strPropiedad,
                       int p_intColumna) const;

  private:
    friend class PlanObjeto;
    QString columna(const QString& p_strPropiedad, int p_intColumna) const;
    bool booObtenerMAC(const InstanciaObjeto& p_ValoresObjeto, ValoresMAC& p_MAC, bool p_booAlternativo,
                       bool p_booFichero) const;
    // An instance with every default, copied by booCrearObjeto while the
    // rows it was made from are unchanged; null when making one shows
    // anything, so that every creation shows it again.
    const InstanciaObjeto* prototipo() const;
    // The value of the property at a position in an instance copied from
    // the prototype, read where it is stored; null when a lookup by `nombre`
    // is needed to answer as the plain way does.
    const plat::Value* valorEnSitio(const InstanciaObjeto& p_Objeto, int p_intPosicion,
                                    const QString& p_strNombre) const;
    // strValorFIC with the value already found (null: found by name in
    // p_ValoresObjeto) and the property's position in the definition (0:
    // its data kind and decimals found by name).
    QString valorFIC(const QString& p, const InstanciaObjeto* p_ValoresObjeto, const plat::Value* p_Valor,
                     int p_intPosicion) const;

    struct Cache {
        const storage::FilaDatos* fila = nullptr;
        std::array<Celda, col::Count + 1> celdas;
        std::array<bool, col::Count + 1> leidas{};
    };
    mutable std::vector<Cache> m_cache;
    plat::LookupMemo<128> m_buscadas;
    struct Firma {
        const storage::FilaDatos* fila;
        QString campo, tipo, valorDefecto;
    };
    mutable std::vector<Firma> m_firma;
    mutable InstanciaObjeto m_prototipo;
    mutable bool m_hayPrototipo = false;
    // The empty file or print texts every collection of them starts from.
    mutable ValoresMAC m_raizMAC;
};

using clsDefinicionObjetoPtr = std::shared_ptr<clsDefinicionObjeto>;

}  // namespace objects
