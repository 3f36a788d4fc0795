#pragma once
// The object manager: the dictionary of the system's business objects, loaded
// once through a storage object, and the typed instances made from it.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "objects/InstanciaObjeto.h"
#include "objects/clsDefinicionObjeto.h"
#include "platform/Collection.h"
#include "platform/Value.h"
#include "common/IAlmacenDatos.h"

namespace objects {

using DefinicionesObjetos = plat::Collection<clsDefinicionObjetoPtr>;
using DefinicionesObjetosPtr = std::shared_ptr<DefinicionesObjetos>;
using ListaTextosPtr = std::shared_ptr<storage::ListaTextos>;

class clsgestorObjetos : public plat::Object {
  public:
    clsgestorObjetos();

    // The definitions, keyed by object name as the storage returned it.
    const DefinicionesObjetosPtr& Objetos() const { return m_Objetos; }
    void setObjetos(DefinicionesObjetosPtr p) { m_Objetos = std::move(p); }
    // What the load reads: the 22 dictionary columns, the table, the order.
    const ListaTextosPtr& Campos() const { return m_Campos; }
    void setCampos(ListaTextosPtr p) { m_Campos = std::move(p); }
    const ListaTextosPtr& Campos_Origen() const { return m_Campos_Origen; }
    void setCampos_Origen(ListaTextosPtr p) { m_Campos_Origen = std::move(p); }
    const ListaTextosPtr& Campos_Orden() const { return m_Campos_Orden; }
    void setCampos_Orden(ListaTextosPtr p) { m_Campos_Orden = std::move(p); }

    // Loads every definition; true when all were loaded.
    bool booCargarGestorObjetos(storage::IAlmacenDatos& p_InterfazAlmacenamiento);

    // ---- Instances ----
    bool booCrearObjeto(const QString& p_strObjeto, InstanciaObjeto& p_Objeto) const;
    plat::Value varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // The holder takes the property's value when its type is the property's
    // memory type (an exact match); otherwise it is refused and shown.
    void RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, plat::Value& p_valor,
                        const InstanciaObjeto& p_Objeto) const;
    // The property takes the holder's value under the same exact rule; it
    // never adds a property to the instance.
    void AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const plat::Value& p_valor,
                      InstanciaObjeto& p_Objeto) const;
    // Typed forms: a variable of a definite type stands for a holder of it.
    void RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, QString& p_valor,
                        const InstanciaObjeto& p_Objeto) const;
    void RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, int32_t& p_valor,
                        const InstanciaObjeto& p_Objeto) const;
    void RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, plat::Amount& p_valor,
                        const InstanciaObjeto& p_Objeto) const;
    void RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, bool& p_valor,
                        const InstanciaObjeto& p_Objeto) const;
    bool booVacio(const QString& p_strObjeto, const QString& p_strPropiedad,
                  const InstanciaObjeto& p_Objeto) const;
    bool booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const InstanciaObjeto& p_Objeto) const;
    // True, with the key "K_" + counter, when the property has a field counter.
    bool booContador(const QString& p_strObjeto, const QString& p_strPropiedad,
                     const InstanciaObjeto& p_Objeto, QString& p_strKey) const;

    // ---- Attribute queries ----
    bool booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int16_t intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                           const QString& p_strIdioma) const;

    // ---- Box numbers ----
    bool booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida, QString& p_strObjeto,
                                              QString& p_strPropiedad) const;
    bool booExisteNumeroPartida(int32_t p_lngPartida) const;

    // ---- Lists and copies ----
    void ObtenerListaPropiedades(const QString& p_strObjeto, ListaPropiedades& p_Lista) const;
    void ListaValores(const QString& p_strObjeto, const InstanciaObjeto& p_Valores,
                      ListaValoresObjeto& p_Lista, const QString& p_strIdioma) const;
    // Writes p_strRuta\OZK_<object>.TXT: one "name=value" line per property.
    void MostrarValoresObjeto(const QString& p_strRuta, const InstanciaObjeto& p_Valores,
                              const QString& p_strObjeto) const;
    bool booCopiarObjeto(const QString& p_strObjeto, const InstanciaObjeto& p_ObjOrigen,
                         InstanciaObjeto& p_objDestino) const;
    bool booAgregarObjeto_Col(const QString& p_strObjeto, const DatosObjetos& p_colObjetosOrigen,
                              DatosObjetos& p_colObjetosDestino) const;

    // ---- File, print and box-table texts ----
    bool booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           ValoresMAC& p_MAC_FIC, bool p_booUtilizarContadorAlternativo = false) const;
    bool booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           ValoresMAC& p_MAC_IMP, bool p_booUtilizarContadorAlternativo = false) const;
    bool booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                 TablaPartidas& p_TablaPartidas, bool p_booTexto = false) const;

    // ---- The library's build ----
    static int16_t VersionMajor();
    static int16_t VersionMinor();
    static int16_t VersionRevision();
    static QString VersionPath();

    // The definition of an object; throws plat::Error when it is not defined.
    const clsDefinicionObjeto& definicion(const QString& p_strObjeto) const;

  private:
    bool booAgregarIndicePartida(int32_t p_lngPartida, const QString& p_strObjeto,
                                 const QString& p_strPropiedad);

    DefinicionesObjetosPtr m_Objetos;
    ListaTextosPtr m_Campos;
    ListaTextosPtr m_Campos_Origen;
    ListaTextosPtr m_Campos_Orden;
    storage::CondicionesDatos m_Opciones;
    // "K_" + box number -> {"OBJETO", "PROPIEDAD", "PARTIDA"}.
    struct EntradaPartida {
        QString OBJETO;
        QString PROPIEDAD;
        int32_t PARTIDA = 0;
    };
    plat::Collection<EntradaPartida> m_IndicePartidas;
    // Where the object and the properties asked last were found.
    plat::LookupMemo<1> m_objetoBuscado;
    plat::LookupMemo<256> m_propiedadesBuscadas;
};

}  // namespace objects
