#pragma once
// The parameters of a print run: which exist, where each is read in the
// parameter INI, its type, whether it is mandatory, its default and how it is
// entered by hand come from the print program's configuration file (nine
// "|"-separated fields a line); the values come from the parameter INI named
// on the command line, or from the entry dialog when it is empty.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Collection.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

// One configuration line: its fields 1 to 9 (and any further ones).
using LineaConfiguracionParametro = Campos;
using LineaConfiguracionParametroPtr = std::shared_ptr<LineaConfiguracionParametro>;
using LineasConfiguracion = plat::Collection<LineaConfiguracionParametroPtr>;

namespace campo_parametro {
constexpr int Obligatorio = 1, Tipo = 2, Seccion = 3, Clave = 4, Nombre = 5, Contador = 6, Defecto = 8,
              Entrada = 9;
}

class clsGestorParametros {
  public:
    // How the entry dialog is shown: answers false when it could not be
    // built; fills whether the user accepted and the INI it wrote. Tests
    // replace it; by default it is frmCargarParametros, modal.
    using Dialogo =
        std::function<bool(const LineasConfiguracion&, bool& p_booAceptado, QString& p_strFicheroINI)>;

    clsGestorParametros();

    QString strFicheroParametros;

    bool booCargar_FicConfiguracion(const QString& p_strFichero);
    bool booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado);
    bool booValidarParametros(QString& p_strError);

    QString strParametro(const QString& p_strNombre);
    void setStrParametro(const QString& p_strNombre, const QString& p_strValor);
    int32_t lngParametro(const QString& p_strNombre);
    QString strParametroCont(int16_t p_intContador);
    bool BooOzk();

    const LineasConfiguracion& colConfiguracion() const { return m_colConfiguracion; }
    void setDialogo(Dialogo p_dialogo) { m_dialogo = std::move(p_dialogo); }

  private:
    LineasConfiguracion m_colConfiguracion;
    plat::Collection<QString> m_colValores;
    Dialogo m_dialogo;
};

}  // namespace print_support
