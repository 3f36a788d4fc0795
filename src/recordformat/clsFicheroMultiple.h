#pragma once
// Several files kept inside one container file: each member is a header line
// (a nine-digit length, a blank, {size},{name},{description} and CR LF)
// followed by the member's bytes.
#include <QString>
#include <cstdint>

#include "recordformat/Valores.h"

namespace recordformat {

class clsFicheroMultiple {
  public:
    // The open container's path, or empty.
    QString strNombre() const { return m_strNombre; }

    bool booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion);
    bool booAbrir(const QString& p_strFichero);
    bool booCrear(const QString& p_strFichero);
    void Cerrar();
    // One member (p_lngFichero from 1), or every member when it is 0, into a
    // folder (the container's own when p_strNuevaRuta is empty).
    bool booExtraerFichero(int32_t& p_lngFichero, QString& p_strNuevaRuta, QString& p_strNuevoNombre);

    QString strItemNombre(int32_t p_lngPosicion) const;
    int32_t lngItemPosicion(int32_t p_lngPosicion) const;
    int32_t lngItemTamaño(int32_t p_lngPosicion) const;
    QString strItemDescripcion(int32_t p_lngPosicion) const;
    int32_t lngItemNumero() const { return m_indice.count(); }

  private:
    bool booCargarIndice();
    const Valores* entrada(int32_t p_lngPosicion) const;

    QString m_strNombre;
    plat::Collection<ValoresPtr> m_indice;
};

}  // namespace recordformat
