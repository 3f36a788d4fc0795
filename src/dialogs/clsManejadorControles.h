#pragma once
// What one window asks of its layout manager: registered controls that follow
// the window's size, controls whose values are remembered in an INI file, and
// the Enabled state of every control saved, disabled and given back.
#include <QString>
#include <cstdint>
#include <memory>

#include "common/clsMiniGesObj.h"
#include "platform/Collection.h"
#include "platform/Value.h"

class QObject;
class QWidget;

namespace dialogs {

class clsManejadorControles {
  public:
    // A saved state: "INDEX" (text, empty outside an array), "NAME", "ENABLED".
    using EstadoControl = plat::Collection<plat::Value>;
    using Estados = plat::Collection<std::shared_ptr<EstadoControl>>;

    // The INI file is named after the component that holds the manager
    // (this library's by default), in the program folder.
    explicit clsManejadorControles(const QString& p_strComponente = QStringLiteral("Keldar_VEDIDE"));

    QString strFicheroConfiguracion;

    void InicializarFormularioNormal(QWidget* p_Form);
    void InicializarFormularioMdiChild(QWidget* p_Form, int32_t p_lngWidth, int32_t p_lngHeight);
    void AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 int32_t p_lngProporcionAncho, int32_t p_lngProporcionAlto);
    void AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion,
                                  const QString& p_strVariable, const QString& p_strVDefecto);
    void CargarControlesConMemoria(QWidget* p_Form);
    void GuardarControlesConMemoria(QWidget* p_Form);
    void Resize(QWidget* p_Form);
    void GuardarEstadoControles(QWidget* p_frmForm);
    void RecuperarEstadoControles(QWidget* p_frmForm);
    void DeshabilitarControles(QWidget* p_frmForm);

    // A registered size or place after the window changed by p_lngCambio
    // (design size minus present size): registered - change / proportion,
    // rounded halves to even. Throws on a proportion of 0.
    static int32_t lngDimensionAdaptada(int32_t p_lngRegistrado, int32_t p_lngCambio,
                                        int32_t p_lngProporcion);
    // The value trimmed (at most 255 characters), the default when missing; empty on failure.
    static QString strLeerValorINI(const QString& p_strFichero, const QString& p_strSeccion,
                                   const QString& p_strClave, const QString& p_strDefecto);
    static void EscribirValorINI(const QString& p_strFichero, const QString& p_strSeccion,
                                 const QString& p_strClave, const QString& p_strValor);

    int32_t lngAnchoDiseno() const { return m_lngAnchoDiseno; }
    int32_t lngAltoDiseno() const { return m_lngAltoDiseno; }
    int numeroAdaptables() const { return m_colAdaptables.count(); }
    int numeroConMemoria() const { return m_colConMemoria.count(); }
    const Estados& estados() const { return m_colEstados; }

  private:
    using Instancia = common::clsMiniGesObj::Valores;
    bool booFormularioInicializado() const;
    void AdaptarControl(QWidget* p_Form, const Instancia& p_objControl, int32_t p_lngCambioAncho,
                        int32_t p_lngCambioAlto);
    void GuardarEstadoControl(QObject* p_Control);
    void RecuperarEstadoControl(QWidget* p_Form, const EstadoControl& p_Estado);

    int32_t m_lngAnchoDiseno = -1;
    int32_t m_lngAltoDiseno = -1;
    common::clsMiniGesObj m_objMini;
    plat::Collection<std::shared_ptr<Instancia>> m_colAdaptables;
    plat::Collection<std::shared_ptr<Instancia>> m_colConMemoria;
    Estados m_colEstados;
};

}  // namespace dialogs
