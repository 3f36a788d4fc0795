#pragma once
// The print programs' bilingual message table, read from a "|"-separated
// text file: code, type ("GRV", "AVI", "MEN"), Castilian and Basque text.
#include <QString>
#include <memory>

#include "platform/Collection.h"

namespace print_support {

// One message: "CODIGO", "TIPO", "DES_CAS", "DES_EUS" as in the file.
using EntradaMensaje = plat::Collection<QString>;
using EntradaMensajePtr = std::shared_ptr<EntradaMensaje>;

// Entries keyed "K_" + code + "_" + type (both trimmed, upper case).
class clsTablaMensajes {
  public:
    void Inicializar() { m_colMensajes.clear(); }
    // Throws when the code and type are already in the table.
    bool booAgregarMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDesCas,
                           const QString& p_strDesEus);
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma);
    int count() const { return m_colMensajes.count(); }

  private:
    plat::Collection<EntradaMensajePtr> m_colMensajes;
};

class clsGestorMensajes {
  public:
    clsGestorMensajes();
    virtual ~clsGestorMensajes() = default;

    void setStrFicheroMensajes(const QString& p_strFichero) { m_strFicheroMensajes = p_strFichero; }
    bool booCargarTabla();
    // The text, trimmed; empty, after a warning, when the message is missing.
    virtual QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                               const QString& p_strIdioma);
    int lngNumMensajes() const { return m_tabla->count(); }

  private:
    QString m_strFicheroMensajes;
    std::unique_ptr<clsTablaMensajes> m_tabla;
};

}  // namespace print_support
