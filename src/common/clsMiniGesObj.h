#pragma once
// A small in-memory registry of record kinds with typed properties, and the
// value collections (instances) filled from them.
#include <QString>
#include <memory>

#include "platform/Amount.h"
#include "platform/Collection.h"
#include "platform/Value.h"

namespace common {

struct PropiedadMini {
    QString PR_NOMBRE;
    QString PR_DESCRIPCION;
    QString PR_TIPO;
    plat::Value PR_VDEF;  // of the property's type
    bool PR_OBLIGATORIO = false;
    QString PR_CAMPO_BD;
    QString PR_SEPARADOR_BD;
};

struct ObjetoMini {
    QString OBJ_NOMBRE;
    QString OBJ_DESCRIPCION;
    QString OBJ_TABLA;
    plat::Collection<std::shared_ptr<PropiedadMini>> OBJ_PROPIEDADES;
};

class clsMiniGesObj {
  public:
    using Objetos = plat::Collection<std::shared_ptr<ObjetoMini>>;
    // An instance: one value per property, keyed by the property's name.
    using Valores = plat::Collection<plat::Value>;

    clsMiniGesObj();

    std::shared_ptr<Objetos> colObjetos() const { return m_colObjetos; }
    void setColObjetos(std::shared_ptr<Objetos> p_colObjetos) { m_colObjetos = std::move(p_colObjetos); }

    // Names and type codes are stored trimmed and upper-cased. Every member
    // shows its own failures and answers false (or its empty result).
    bool booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                          const QString& p_strTabla);
    bool booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& p_strDescripcion, const QString& p_strTipo, bool p_booObligatorio,
                             const QString& p_strValorDefecto, const QString& p_strCampoBD = QString(),
                             const QString& p_strSeparadorBD = QString());

    static QString strTipoString() { return QStringLiteral("STR"); }
    static QString strTipoCurrency() { return QStringLiteral("CUR"); }
    static QString strTipoLong() { return QStringLiteral("LNG"); }
    static QString strTipoBoolean() { return QStringLiteral("BOO"); }

    // Empties the caller's collection and fills it with the kind's defaults.
    bool booCrearObjeto(const QString& p_strObjeto, Valores& p_colValores) const;

    // Writes: true when the value was stored.
    bool booValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  bool p_booValor) const;
    bool strValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  const QString& p_strValor) const;
    bool curValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  plat::Amount p_curValor) const;
    bool lngValor(Valores& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  int32_t p_lngValor) const;

    // Reads.
    bool booValor(const Valores& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad) const;
    QString strValor(const Valores& p_colValores, const QString& p_strObjeto,
                     const QString& p_strPropiedad) const;
    plat::Amount curValor(const Valores& p_colValores, const QString& p_strObjeto,
                          const QString& p_strPropiedad) const;
    int32_t lngValor(const Valores& p_colValores, const QString& p_strObjeto,
                     const QString& p_strPropiedad) const;

    // Definition queries take the names as given: case does not matter,
    // surrounding blanks do.
    QString strObjetoTabla(const QString& p_strObjeto) const;
    plat::CollectionPtr<QString> colPropiedades(const QString& p_strObjeto) const;
    QString strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // "True" or "False".
    QString booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad) const;

  private:
    Objetos& objetos() const;
    const PropiedadMini& propiedad(const QString& objeto, const QString& propiedad) const;
    bool booTipoCorrecto(const QString& objeto, const QString& propiedad, const QString& tipo) const;
    bool escribir(Valores& valores, const QString& objeto, const QString& propiedad, const QString& tipo,
                  const plat::Value& valor, const QString& titulo) const;
    const plat::Value* leer(const Valores& valores, const QString& objeto, const QString& propiedad,
                            const QString& tipo, plat::VType tipoValor, const QString& titulo) const;

    std::shared_ptr<Objetos> m_colObjetos;
};

}  // namespace common
