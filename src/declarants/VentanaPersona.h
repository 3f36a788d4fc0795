#pragma once
// The entry window of one person (the presenter, a declarant; the donor's
// window builds on it too), table-driven through the screen manager under
// its screen name and object name. What the entry windows share is built
// here once:
//
// - Enter acts as TAB anywhere in the window;
// - the two transfers (MEM_PAN, PAN_MEM) in their shared shape, and the
//   refresh that moves the screen into a fresh instance and back;
// - the checks on leaving a box (province completed from its list, a zero
//   postcode emptied, the identification number formatted, refused or
//   offered the stored person's data);
// - the pick-list buttons;
// - the accept and cancel skeleton (validate, store, DatosGrabados).
//
// A window adds its controls, the values that no control is bound to and
// the record class it validates and stores with.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "objects/InstanciaObjeto.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace common {
class ctlTextBox;
}
namespace screens {
class clsInterfazPantalla;
}

namespace declarants {

// A pick-list button: the lookup list, the property of the box it fills,
// the message that titles it, whether the box takes the chosen code (else
// the description) and the list's width in twips (0: its own).
struct ListaSeleccion {
    QString strLista;
    QString strPropiedad;
    int lngTitulo = 0;
    bool booCodigo = false;
    int lngAncho = 0;
};

class VentanaPersona : public QWidget {
    Q_OBJECT

  public:
    VentanaPersona(const QString& p_strPantalla, const QString& p_strObjeto, QWidget* parent = nullptr);
    ~VentanaPersona() override;

    QString strIdioma = QStringLiteral("C");
    // The screen name of every screen-manager call.
    QString strNombre;
    objects::DatosObjetos Datos;
    // What the last successful accept stored; null until then and after any
    // accept that failed.
    std::shared_ptr<objects::DatosObjetos> DatosGrabados;
    bool booAceptar = false;
    // True from the load until the window unloads.
    bool booActivo = false;

    common::ctlTextBox* txt(int p_intIndice) const;
    QPushButton* cmd(int p_intIndice) const;
    QPushButton* cmdL(int p_intIndice) const;

    // The button handlers, as a click runs them.
    void Cmd_Click(int p_intIndice);
    void cmdL_Click(int p_intIndice);

  signals:
    // The window unloaded: booActivo is false and the results are set.
    void Descargada();

  protected:
    // ---- Building, in twips ----
    common::ctlTextBox* CrearCaja(QWidget* p_Padre, int p_intIndice, double l, double t, double w, double h = 285);
    QLabel* CrearEtiqueta(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, double l, double t, double w,
                          double h = 195);
    QPushButton* CrearBoton(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strCaption,
                            double l, double t, double w, double h);
    QGroupBox* CrearMarco(QWidget* p_Padre, int p_intIndice, double l, double t, double w, double h);
    QRadioButton* CrearOpcion(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, double l, double t,
                              double w, double h = 255);
    // The person's number, name and address: boxes 0 to 11 with their labels
    // lbl(0) to lbl(11) and the pick-list buttons cmdL(0) (street type) and
    // cmdL(1) (province), laid out from the frame's top.
    void CrearBloquePersona(QWidget* p_Marco);
    // Accept and cancel, cmd(0) and cmd(1), side by side from that point.
    void CrearBotonesAceptar(QWidget* p_Padre, double l, double t);
    // The frame kept centred in the window (none: no layout handling).
    void setMarcoCentrado(QWidget* p_Marco) { m_Marco = p_Marco; }
    // The window's own caption rows and formats, in its language.
    void InicializarPantalla();

    // Runs one step of a handler; a fault is shown under the title and the
    // handler goes on.
    bool booPaso(const QString& p_strTitulo, const std::function<void()>& p_Paso);

    // ---- The screen and the instances ----
    screens::clsInterfazPantalla& Interfaz() const;
    QString strValor(const objects::InstanciaObjeto& p_Instancia, const QString& p_strPropiedad) const;
    void Asignar(objects::InstanciaObjeto& p_Instancia, const QString& p_strPropiedad, const plat::Value& p_Valor) const;
    // The collection's instance of the window's object (a fault when none).
    objects::InstanciaObjeto& Instancia(objects::DatosObjetos& p_Datos) const;

    // Memory to screen: the bound controls, then the window's own controls
    // (MEM_PAN_Propio); the change flags end cleared.
    virtual void MEM_PAN(objects::DatosObjetos& p_Datos);
    virtual void MEM_PAN_Propio(objects::DatosObjetos&) {}
    // The province box, the property of the stored code and the list that
    // names it. The box shows the code's name in the window's language, so
    // that a record typed in the other language reads in this one.
    struct CajaProvincia {
        int indice;
        QString codigo;
        QString lista;
    };
    virtual CajaProvincia Provincia() const;
    void MostrarProvincia(objects::DatosObjetos& p_Datos);
    // Screen to memory, always into a fresh instance: the bound controls,
    // the window's own values (PAN_MEM_Propio), the province code from its
    // name, the five-digit postcode, the cleaned names and Calcular.
    virtual void PAN_MEM(objects::DatosObjetos& p_Datos);
    virtual void PAN_MEM_Propio(objects::InstanciaObjeto&) {}
    virtual void NuevoObjeto(objects::InstanciaObjeto& p_Instancia) = 0;
    virtual void Calcular(objects::DatosObjetos& p_Datos) = 0;
    // A PAN_MEM into a fresh collection and a MEM_PAN from it.
    void Refrescar();

    // ---- Control events ----
    virtual void Txt_Change(int p_intIndice);
    virtual void Txt_LostFocus(int p_intIndice);
    // The province box: completed from the list and the territory's name.
    void SalirProvincia(int p_intIndice);
    // The postcode box: emptied when it reads as 0.
    void SalirCodigoPostal(int p_intIndice);
    // The identification number box, only after a change: formatted; an
    // unchanged number ends it; a refused one (booNifRechazado) ends it;
    // otherwise the stored person is offered.
    virtual void SalirNif();
    // True after refusing the number (the window has said why and put the
    // focus back).
    virtual bool booNifRechazado(const QString& p_strNif) = 0;
    // The question CLS 4 over the stored person of that number: Yes fills
    // the boxes with its columns, in order, and focuses `p_intFocoSi`; No
    // focuses `p_intFocoNo`. Nothing without a stored name.
    void OfrecerPersona(const QString& p_strNif, const QStringList& p_Columnas, const QList<int>& p_Cajas,
                        int p_intFocoSi, int p_intFocoNo);
    // Empties the box and puts the focus back on it.
    void Rechazar(int p_intIndice, const QString& p_strTexto = QString());
    virtual ListaSeleccion Lista(int p_intIndice) const;

    // ---- Accept ----
    virtual bool booValidar(objects::DatosObjetos& p_Datos, QString& p_strPropiedad) = 0;
    virtual bool booGrabar(objects::DatosObjetos& p_Datos) = 0;
    // A button of cmd other than accept and cancel, after pending events ran.
    virtual void OtroBoton(int) {}
    virtual void AntesDeValidar(objects::DatosObjetos&) {}
    // The focus on the control of a property at fault; nothing for a
    // property no box shows.
    virtual void EnfocarPropiedad(const QString& p_strPropiedad);
    // Unloads: booActivo false, then Descargada, then the window closes.
    void Descargar();
    // After the window closed through one of its buttons.
    virtual void AlCerrarPorBoton() {}
    // After it was closed some other way (its close box, the main window).
    virtual void AlCerrarDesdeFuera() {}

    // The window's first load and first activation.
    virtual void Form_Load() = 0;
    virtual void Form_Activate() {}

    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    QString m_strObjeto;
    bool booCargando = true;
    bool booTextoModificado = false;
    bool booNifModificado = false;
    bool booActivado = false;
    bool booRegistroNuevo = false;

  private:
    void Enfocar(int p_intIndice);

    std::map<int, common::ctlTextBox*> m_txt;
    std::map<int, QPushButton*> m_cmd;
    std::map<int, QPushButton*> m_cmdL;
    QWidget* m_Marco = nullptr;
    bool m_booCargada = false;
    bool m_booDescargada = false;
    bool m_booPorBoton = false;
};

// The two names of the authority's own territory: the Castilian name a user
// may type, and the name under which the province lists hold it.
inline const QString kTerritorioCastellano = QStringLiteral("ORBELDA");
inline const QString kTerritorioLista = QStringLiteral("ORVELDA");

}  // namespace declarants
