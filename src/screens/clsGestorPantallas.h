#pragma once
// The screen manager: field formats, control bindings and captions of every
// window, read once from the three screen tables, and the operations that act
// on bound controls.
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "objects/clsgestorObjetos.h"
#include "platform/Collection.h"
#include "platform/Object.h"
#include "screens/clsDefinicionPantalla.h"
#include "screens/clsFormato.h"
#include "screens/clsInterfazPantalla.h"
#include "common/IAlmacenDatos.h"
#include "storage/TiposAlmacen.h"

namespace screens {

class F_INICIO;

using InterfacesPantalla = plat::Collection<clsInterfazPantallaPtr>;
using DefinicionesPantalla = plat::Collection<clsDefinicionPantallaPtr>;
using FormatosPantalla = plat::Collection<std::shared_ptr<clsFormato>>;
template <class T>
using Ptr = std::shared_ptr<T>;

class clsGestorPantallas : public plat::Object {
  public:
    clsGestorPantallas();
    ~clsGestorPantallas() override;

    Ptr<InterfacesPantalla> Interfaces;
    Ptr<storage::ListaTextos> Interfaces_Campos;
    Ptr<storage::ListaTextos> Interfaces_CamposOrdenacion;
    Ptr<storage::ListaTextos> Interfaces_Tablas;
    Ptr<DefinicionesPantalla> Definiciones;
    Ptr<storage::ListaTextos> Definiciones_Campos;
    Ptr<storage::ListaTextos> Definiciones_CamposOrdenacion;
    Ptr<storage::ListaTextos> Definiciones_Tablas;
    Ptr<FormatosPantalla> Formatos;
    Ptr<storage::ListaTextos> Formatos_Campos;
    Ptr<storage::ListaTextos> Formatos_CamposOrdenacion;
    Ptr<storage::ListaTextos> Formatos_Tablas;

    // Formats, then bindings, then captions; true when all three were read.
    bool booCargarGestorPantallas(storage::IAlmacenDatos* p_InterfazAlmacenamiento);
    // A new start-up window, neither loaded nor shown.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) const;
    // The modal code and description pick list; true when the user accepted.
    bool booDesplegarListaDescripciones(
        const storage::ListaDescripciones& p_Lista, const QString& p_strIdioma, QString& p_strCodigo,
        QString& p_strDescripcion, const QString& p_strTitulo = QStringLiteral("Orveldia"),
        int32_t p_lngAncho = 0, int32_t p_lngAlto = 0, bool p_booOrdenable = true,
        const QString& p_strCaptionOption1 = QString(), const QString& p_strCaptionOption2 = QString());

    // ---- One bound control ----
    void Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                 const QString& p_strInterfaz);
    void Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                   const QString& p_strInterfaz);
    void DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                      const QString& p_strInterfaz);
    void Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                const QString& p_strInterfaz);
    void EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const QVariant& p_strValor,
                     QWidget* p_Form, const QString& p_strInterfaz);
    bool booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz,
                                     const QString& p_strObjeto, const QString& p_strPropiedad,
                                     QObject*& p_Control);
    // Gives every control the language and prepares the screen's bound controls.
    void InicializarInterfaz(QWidget* p_Form, const objects::clsgestorObjetos& p_GestorObjetos,
                             const QString& p_strInterfaz, const QString& p_strIdioma);

    // ---- Keys and formats ----
    static QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booExisteFormato(const QString& p_strFormato) const;
    void CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const;

    // The colour of a disabled field (blue-green-red order).
    static constexpr int32_t ColorDeshabilitado = 0xC0FFFF;

  private:
    bool booCargarFormatos(storage::IAlmacenDatos* p_Almacen);
    bool booCargarInterfaces(storage::IAlmacenDatos* p_Almacen);
    bool booCargarDefiniciones(storage::IAlmacenDatos* p_Almacen);
    template <class C, class T>
    static bool booAgregarElemento(C& p_Coleccion, const T& p_Objeto);

    storage::CondicionesDatos m_Opciones;
};

}  // namespace screens
