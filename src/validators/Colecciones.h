#pragma once
// Small holders of values: a collection whose entries remember their keys,
// one text per language, typed reads of a caller's property collection, and
// the observer interfaces.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"
#include "platform/Value.h"

namespace validators {

// A number selects by position (1 for the first), a text by key.
class clsColeccion {
  public:
    using Items = plat::Collection<plat::Value>;

    ~clsColeccion() { Clear(); }

    // A key that is blank means none; a key in use adds nothing.
    void Add(const plat::Value& p_varItem, const QString& p_strClave = QString());
    Items::iterator begin() { return lista().begin(); }
    Items::iterator end() { return lista().end(); }
    // Nothing happens when there is no such entry.
    void Remove(const plat::Value& p_varClave);
    // Empty when there is no such entry.
    plat::Value Item(const plat::Value& p_varClave) const;
    plat::Value operator()(const plat::Value& p_varClave) const { return Item(p_varClave); }
    // Empty for an entry without key or a position out of range.
    QString strClave(int32_t p_lngIndice) const;
    // 0 when no entry has that key.
    int32_t lngIndice(const QString& p_strClave) const;
    int32_t lngCount() const { return m_items ? m_items->count() : 0; }
    void Clear() { m_items.reset(); }

  private:
    Items& lista();
    // The 1-based position a key or position selects; 0 when none.
    int32_t posicion(const plat::Value& clave) const;

    std::unique_ptr<Items> m_items;  // made on first use
};

class clsTextoIdioma {
  public:
    // The first text of a language stays.
    void Add(const QString& p_strIdioma, const QString& p_strTexto);
    int16_t intCount() const { return m_textos ? static_cast<int16_t>(m_textos->count()) : 0; }
    QString strTexto(const QString& p_strIdioma) const;

  private:
    std::unique_ptr<plat::Collection<QString>> m_textos;
};

// Reads a caller's collection of property values, never changing it.
// Propiedad and the conversions of the typed getters throw plat::Error.
class clsColPropiedades {
  public:
    void setColPropiedades(plat::CollectionPtr<plat::Value> p_col) { m_col = std::move(p_col); }

    plat::Value Propiedad(const plat::Value& p_varClave) const;
    QString strPropiedad(const plat::Value& p_varClave) const;
    int32_t lngPropiedad(const plat::Value& p_varClave) const;
    int16_t intPropiedad(const plat::Value& p_varClave) const;
    plat::Amount curPropiedad(const plat::Value& p_varClave) const;
    double dblPropiedad(const plat::Value& p_varClave) const;
    // An item under that key or position; its value copied when asked.
    bool booExiste(const plat::Value& p_varClave, plat::Value* p_varValor = nullptr) const;
    // The item exists and holds something (an empty text counts).
    bool booTieneValor(const plat::Value& p_varClave, plat::Value* p_varValor = nullptr) const;

  private:
    const plat::Value* buscar(const plat::Value& clave) const;

    plat::CollectionPtr<plat::Value> m_col;
};

// Interfaces for classes that implement them; as they stand they do nothing.
class iObserver {
  public:
    virtual ~iObserver() = default;
    virtual void obsUpdate(const plat::Value& p_varDatos = plat::Value()) {}
};

class iObservable {
  public:
    virtual ~iObservable() = default;
    virtual void addObserver(iObserver* p_obs, const QString& p_strClave) {}
    virtual void deleteObserver(iObserver* p_obj, const QString& p_strClave) {}
    virtual void deleteObservers() {}
    virtual int16_t countObserver() { return 0; }
    virtual void setChanged() {}
    virtual void clearChanged() {}
    virtual bool hasChanged() { return false; }
    virtual void notifyObservers(const plat::Value& p_varDatos = plat::Value()) {}
};

}  // namespace validators
