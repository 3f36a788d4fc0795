#pragma once
// The paged list: a list described by the rows of a definitions table, over
// a query of the data database, shown a window of rows at a time in a grid
// moved by a scroll bar; it keeps the selected record and its neighbours for
// its window, finds text, sorts by several fields (the order kept in the
// program INI), prints every record and raises its events as signals.
//
// Only the records of the window on screen are read; record numbers, the
// scroll range and the print counters are 32-bit, so a list of any length
// pages.
//
// A window places the control like its other controls, gives it its designed
// properties (LeerPropiedades with "WidthLista", "HeightLista", "VisibleSel"
// ...), and then calls, in this order: setBDRead (the definitions),
// setBDWrite (the data), setObjFormulario, setIdioma, ConfigurarLista,
// AddControlDependiente for its buttons, setFicheroINI, booEstablecerOrden,
// setVisibleNReg, setVisibleSel, setStrNumRegistros, setStrSQLWhere when the
// list is restricted, and CargarDatos. It handles KeyPress (Enter),
// DblClick and BeforePrint (the print titles), reads colElementoSeleccionado
// and, before a command acts on it, asks booSeleccionVigente; it returns to a
// record with Posicionar and calls Terminar when it unloads.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "list_control/clsControlLista.h"
#include "list_control/clsDatosLista.h"
#include "list_control/clsVentanaFilas.h"
#include "platform/Collection.h"
#include "platform/Value.h"
#include "platform/jet/Jet.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace screens {
class clsFlexGrid;
}

namespace list_control {

class clsGridLista;
class frmListaBuscar;
class frmListaOrdenar;

// The saved properties of a control: values keyed by property name.
using PropiedadesGuardadas = plat::Collection<plat::Value>;

// Colours are OLE colours: a system colour index with the high bit set, or
// blue-green-red.
constexpr uint32_t ColorSistema = 0x80000000u;

class ctrlLista : public QWidget {
    Q_OBJECT

  public:
    explicit ctrlLista(QWidget* parent = nullptr);
    ~ctrlLista() override;

    // ---- Definitions ----
    // Reads the list's columns from the definitions table of BDRead and
    // builds the grid's columns. Call once, after BDRead and Idioma.
    void ConfigurarLista(const QString& p_strNombre,
                         const QString& p_strDefGListasTabla = QStringLiteral("DefGListas"));
    DefinicionListaPtr Definicion() const { return m_Definicion; }
    void setDefinicion(DefinicionListaPtr p_Definicion);
    plat::jet::DatabasePtr BDRead() const { return m_BDRead; }
    void setBDRead(plat::jet::DatabasePtr p_Dtb);
    QString strCampoClave() const { return m_strCampoClave; }
    void setStrCampoClave(const QString& p_strCampo) { m_strCampoClave = p_strCampo; }
    const QString& strNombreLista() const { return m_strNombreLista; }
    int32_t lngAnchoTotal() const { return m_lngAnchoTotal; }
    // Type class of the column with that data name: 0 text (also for no
    // column), 1 numeric, 2 date, 3 amount.
    int booTipo(const QString& p_strOrigenDato) const;
    // Appends the header captions of the grid's visible columns.
    bool booObtenerCamposVisibles(screens::clsFlexGrid* p_Grid, plat::Collection<QString>& p_colCampos);

    // ---- Data and the window of rows ----
    void CargarDatos();
    QString strSQLSelect() const { return m_strSQLSelect; }
    void setStrSQLSelect(const QString& p_strSelect);
    QString strSQLWhere() const { return m_strSQLWhere; }
    void setStrSQLWhere(const QString& p_strWhere);
    plat::jet::DatabasePtr BDWrite() const { return m_BDWrite; }
    void setBDWrite(plat::jet::DatabasePtr p_Dtb);
    // Moves to the record whose key columns hold the values of the
    // collection (by data name); an empty reference or collection uses the
    // selected record, else its next, else its previous one.
    void Posicionar(const ElementoListaPtr& p_colValores = nullptr);
    void Terminar();
    // Empties the grid's cells.
    void Clear();
    int32_t lngNumRegistros() const;
    QString strNumRegistros() const;
    void setStrNumRegistros(const QString& p_strNumRegistros);
    // The row elements of the rows in the grid (the same objects).
    ElementosFilaPtr colCopiarDatos() const;
    // The statement of the last load, with its order.
    QString strSentencia() const;
    // The records of the last load (nothing while no query succeeded).
    clsDatosLista& Datos() { return m_Datos; }

    // ---- The grid and the selection ----
    void SeleccionarFilaGrid(screens::clsFlexGrid* p_Grid, int32_t p_lngNum);
    std::shared_ptr<plat::Collection<QString>> colClaves() const { return m_colClaves; }
    void setColClaves(std::shared_ptr<plat::Collection<QString>> p_col) { m_colClaves = std::move(p_col); }
    ElementoListaPtr colElementoSeleccionado() const { return m_colElementoSeleccionado; }
    void setColElementoSeleccionado(ElementoListaPtr p_col) { m_colElementoSeleccionado = std::move(p_col); }
    ElementoListaPtr colElementoSiguiente() const { return m_colElementoSiguiente; }
    void setColElementoSiguiente(ElementoListaPtr p_col) { m_colElementoSiguiente = std::move(p_col); }
    ElementoListaPtr colElementoAnterior() const { return m_colElementoAnterior; }
    void setColElementoAnterior(ElementoListaPtr p_col) { m_colElementoAnterior = std::move(p_col); }
    int32_t intRegistroSeleccionado() const { return m_intRegistroSeleccionado; }
    // Whether the selected record, found by the key values of the row shown,
    // is still in the data; its values are then read again from it. When
    // another workstation removed it meanwhile: the notice in an information
    // box, the list loaded again and moved to the record shown after it, else
    // the one before it, and false. Before a command acts on the selection.
    bool booSeleccionVigente(const QString& p_strAviso, const QString& p_strTitulo);
    // The grid row of the selected record.
    int32_t FilaSeleccionada() const;
    // Appends the key columns' data names, without keys.
    void InicializarColeccionSeleccion(plat::Collection<QString>& p_colSeleccion) const;
    // Puts the value under the key, replacing what the key held.
    static void ModificarCampoElementoSel(plat::Collection<QString>& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor);
    QWidget* objFormulario() const { return m_objFormulario; }
    void setObjFormulario(QWidget* p_Form) { m_objFormulario = p_Form; }
    // A control of objFormulario, enabled only while the list has rows.
    void AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex);
    // -1 is the grid's current row or column.
    QString TextMatrix(int32_t p_lngRow, int32_t p_lngCol) const;
    void setTextMatrix(int32_t p_lngRow, int32_t p_lngCol, const QString& p_strTexto);
    int32_t FirstRow() const { return m_lngFirstRow; }
    int32_t LastRow() const { return m_lngLastRow; }
    bool booPaginado() const { return m_booPaginado; }
    bool booDeshabilitado() const { return m_booDeshabilitado; }
    void SetFocus();

    // ---- Appearance and saved properties ----
    int16_t SmallChange() const { return m_intSmallChange; }
    void setSmallChange(int16_t p_v);
    int32_t SelectionMode() const { return m_lngSelectionMode; }
    void setSelectionMode(int32_t p_v);
    int32_t ScrollBars() const { return m_lngScrollBars; }
    void setScrollBars(int32_t p_v);
    int32_t RowsHeight() const { return m_lngRowsHeight; }
    void setRowsHeight(int32_t p_v);
    int16_t MousePointer() const { return m_intMousePointer; }
    void setMousePointer(int16_t p_v);
    int16_t LargeChange() const { return m_intLargeChange; }
    void setLargeChange(int16_t p_v);
    int16_t Index() const { return m_intIndex; }
    void setIndex(int16_t p_v);
    int32_t HighLight() const { return m_lngHighLight; }
    void setHighLight(int32_t p_v);
    uint32_t ForeColorSel() const { return m_ForeColorSel; }
    void setForeColorSel(uint32_t p_v);
    uint32_t ForeColorFixed() const { return m_ForeColorFixed; }
    void setForeColorFixed(uint32_t p_v);
    uint32_t ForeColor() const { return m_ForeColor; }
    void setForeColor(uint32_t p_v);
    int32_t FixedRows() const { return m_lngFixedRows; }
    void setFixedRows(int32_t p_v);
    int32_t FixedCols() const { return m_lngFixedCols; }
    void setFixedCols(int32_t p_v);
    bool Enabled() const { return m_booEnabled; }
    void setEnabled(bool p_v);
    int32_t ColsWidth() const { return m_lngColsWidth; }
    void setColsWidth(int32_t p_v);
    int32_t WidthLista() const { return m_lngWidthLista; }
    void setWidthLista(int32_t p_v);
    int32_t HeightLista() const { return m_lngHeightLista; }
    void setHeightLista(int32_t p_v);
    uint32_t BackColorSel() const { return m_BackColorSel; }
    void setBackColorSel(uint32_t p_v);
    uint32_t BackColorFixed() const { return m_BackColorFixed; }
    void setBackColorFixed(uint32_t p_v);
    uint32_t BackColor() const { return m_BackColor; }
    void setBackColor(uint32_t p_v);
    // The value last set through the property, not the grid's position.
    int32_t Row() const { return m_lngRow; }
    void setRow(int32_t p_v);
    int32_t Col() const { return m_lngCol; }
    void setCol(int32_t p_v);
    int32_t ColSel() const { return m_lngColSel; }
    void setColSel(int32_t p_v);
    int32_t RowSel() const { return m_lngRowSel; }
    void setRowSel(int32_t p_v);
    int32_t Cols() const { return m_lngCols; }
    void setCols(int32_t p_v);
    int32_t Rows() const { return m_lngRows; }
    void setRows(int32_t p_v);
    bool VisibleSel() const { return m_booVisibleSel; }
    void setVisibleSel(bool p_v);
    bool VisibleNReg() const { return m_booVisibleNReg; }
    void setVisibleNReg(bool p_v);
    bool VisibleBuscar() const { return m_booVisibleBuscar; }
    void setVisibleBuscar(bool p_v);
    bool VisibleOrdenar() const { return m_booVisibleOrdenar; }
    void setVisibleOrdenar(bool p_v);
    bool VisibleImprimir() const { return m_booVisibleImprimir; }
    void setVisibleImprimir(bool p_v);

    int32_t RowHeight(int32_t p_lngIndex) const;
    void setRowHeight(int32_t p_lngIndex, int32_t p_lngAlto);
    int32_t ColWidth(int32_t p_lngCol) const;
    void setColWidth(int32_t p_lngCol, int32_t p_lngAncho);
    int16_t ColAlignment(int32_t p_lngCol) const;
    void setColAlignment(int32_t p_lngCol, int16_t p_intAlign);
    void setLeftCol(int16_t p_New_LeftCol);
    QString Idioma() const { return m_strIdioma; }
    void setIdioma(const QString& p_strIdioma);
    int intDesfaseIdioma() const { return m_intDesfaseIdioma; }
    const QString& strSufijoIdioma() const { return m_strSufijoIdioma; }
    // The list's text of that number in its language.
    QString strTexto(int p_intNumero) const;

    // Rows per page.
    int32_t lngFilasVisibles() const;
    // The grid alignment code of a definition's alignment letter.
    static QString AlinearColumna(const QString& p_strAlineacion);

    // The properties of a new control, and the saved ones of a window's
    // control applied over them (names without regard to case).
    void InicializarPropiedades();
    void LeerPropiedades(const PropiedadesGuardadas& p_Propiedades);
    // Every property whose value is not its default.
    void EscribirPropiedades(PropiedadesGuardadas& p_Propiedades) const;
    // The control's own size in twips.
    double lngAnchoControl() const { return m_dblAncho; }
    double lngAltoControl() const { return m_dblAlto; }
    // Geometry of a child in twips (left, top, width, height).
    QRectF rectHijo(const QWidget* p_Control) const;

    // ---- Printing ----
    QString strTituloImpresion;
    QString strSubTituloImpresion;
    QString strTituloModelo;
    int16_t intTamañoFuenteImpresion = 0;
    int32_t TipoImpresion = 0;
    std::shared_ptr<plat::Collection<QString>> colTotalesImpresion;
    void cmdImprimirLista_Click();

    // ---- Search ----
    void cmdBuscar_Click();
    frmListaBuscar* frmBuscar() const;
    const QString& strUltimaBusqueda() const { return m_strUltimaBusqueda; }
    int16_t intUltimoCampo() const { return m_intUltimoCampo; }
    int16_t intUltimoCoincidir() const { return m_intUltimoCoincidir; }
    // One search step: from the first record, or on from the selected one.
    void Buscar(QString& p_strTexto, const QString& p_strCampo, int16_t p_intCoincidir, bool p_booSiguiente);
    // Above 0 for a match; both texts come back trimmed and upper-cased.
    static int32_t intBuscarCadena(QString& p_strBuscar, QString& p_strCampo, int16_t p_intCoincidir);

    // ---- Order ----
    QString FicheroINI() const { return m_strFicheroINI; }
    void setFicheroINI(const QString& p_strFichIni) { m_strFicheroINI = p_strFichIni; }
    bool booEstablecerOrden(const QString& p_strCampo, OrdenListaPtr p_colOrden, const QString& p_strTipoOrden);
    // The saved order of the list when the INI holds one, else the order held.
    OrdenListaPtr Orden();
    void setOrden(OrdenListaPtr p_colOrden);
    bool booGuardarOrden() const { return m_booGuardarOrden; }
    static QString INI_strLeerString(const QString& p_fichero, const QString& p_seccion, const QString& p_entrada,
                                     const QString& p_defecto);
    static int16_t INI_intEscribirString(const QString& p_fichero, const QString& p_seccion,
                                         const QString& p_entrada, const QString& p_valor);
    // The order dialog, then the list in the order accepted there.
    void cmdOrden_Click();

    // ---- Child controls ----
    QPushButton* cmdBuscar;
    QPushButton* cmdOrden;
    QPushButton* cmdImprimirLista;
    clsGridLista* grdLista;
    QScrollBar* scbLista;
    clsGridLista* grdSelec;
    QGroupBox* fraNumReg;
    QLabel* lblNReg[2];

  signals:
    void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void DblClick();
    void Click();
    void HScroll();
    void BeforePrint();
    void VScroll();
    void BeforeShow(ElementoFilaPtr& p_colItem);
    // A property of the saved set changed (the container's notice).
    void PropiedadCambiada(const QString& p_strNombre);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    // Definitions.
    DefinicionListaPtr colLeerDefinicion(const QString& p_strNombre, const QString& p_strTabla);
    void RellenarCabeceras();
    // Data and window.
    void CargarElementos(bool p_booReposicionar, const OrdenListaPtr& p_Orden);
    void RellenarGrid(const std::vector<FilaDatos>& p_Filas);
    ElementoFilaPtr colDatos(const FilaDatos& p_Fila, int32_t p_lngNumero) const;
    // Records read in one statement from a 0-based position on.
    struct PaginaFilas {
        int32_t lngDesde = 0;
        std::vector<FilaDatos> filas;
        // The record of that 1-based number when the read holds it.
        const FilaDatos* fila(int32_t p_lngNumero) const;
    };
    using ClaveRegistro = std::vector<clsDatosLista::ValorClave>;
    void InicializarColecciones();
    // The selected record and its neighbours from those rows.
    void RellenarSeleccion(const PaginaFilas& p_Pagina);
    void RellenarElemento(ElementoListaPtr& p_col, ClaveRegistro& p_Clave, int32_t p_lngNumero,
                          const PaginaFilas& p_Pagina);
    ElementoListaPtr colElemento(const FilaDatos& p_Fila) const;
    ClaveRegistro ValoresClave(const FilaDatos& p_Fila) const;
    // True when a record holds the values; the window then shows it.
    bool BuscarPosicion(const ClaveRegistro& p_Valores);
    int32_t intBuscarClave(int32_t p_lngPosicion) const;
    void ValidarRowSel();
    void ValidarUltimoRegistro();
    // The rows just outside the window of a paged list stay out of sight.
    void OcultarFilasBorde();
    void MostrarSeleccion();
    void OcultarSeleccion();
    void scbLista_Change();
    QString strTextoCelda(const clsControlLista& p_Def, const plat::jet::Field& p_Valor) const;
    // Grid interaction.
    void ActualizarGridSeleccion();
    void DeshabilitarControlLista();
    void HabilitarControlLista();
    void HabilitarControlesDependientes(bool p_booHabilitar);
    ElementoListaPtr colElementoPosicionar(const ElementoListaPtr& p_col) const;
    static bool booColeccionVacia(const ElementoListaPtr& p_col);
    void grdLista_Click();
    void grdLista_RowColChange();
    void grdLista_KeyUp(int16_t& KeyCode, int16_t& Shift);
    void grdLista_SelChange();
    void grdLista_Scroll();
    void grdLista_Rueda(int p_intPasos);
    void CambiarValorScroll(int32_t p_lngValor);
    // Layout.
    void RedimensionarLista(bool p_booAltura);
    void AjustarScrollHorizontal();
    void GuardarPosicionBotones();
    void ColocarBotones();
    void CambiarAltoControl(double p_dblAlto);
    // A container that sized the control while hidden sent no resize yet.
    void SincronizarTamano();
    void aplicar(QWidget* p_Control);
    void aplicarColores();
    void notificar(const char* p_strNombre);
    // Order.
    OrdenListaPtr ObtenerColeccionINI(int16_t p_intNumero);
    void Ordenar(const OrdenListaPtr& p_Orden);
    void abrirDatos(const OrdenListaPtr& p_Orden);
    std::vector<clsDatosLista::Termino> TerminosOrden(const OrdenListaPtr& p_Orden, bool p_booAvisar);
    QString strSentenciaBase() const;
    // Print.
    void ImprimirLista(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                       bool p_booApaisado, int32_t p_lngTamañoFuente,
                       const std::shared_ptr<plat::Collection<QString>>& p_colTotales);
    void ImprimirTitulo(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                        bool p_booNegrita, const QString& p_strSeparador, int32_t p_lngTamañoFuente);

    // State of the definitions.
    DefinicionListaPtr m_Definicion;
    plat::jet::DatabasePtr m_BDRead;
    plat::jet::DatabasePtr m_BDWrite;
    QString m_strCampoClave;
    QString m_strNombreLista;
    int32_t m_lngAnchoTotal = 0;
    std::shared_ptr<plat::Collection<QString>> m_colClaves;

    // The query and the window.
    QString m_strSQLSelect;
    QString m_strSQLWhere;
    clsDatosLista m_Datos;
    VentanaFilas m_Ventana;
    // The rows of the window as read, with one record either side of it.
    PaginaFilas m_Pagina;
    ElementosFilaPtr m_colElementosVisibles;
    ElementoListaPtr m_colElementoSeleccionado;
    ElementoListaPtr m_colElementoAnterior;
    ElementoListaPtr m_colElementoSiguiente;
    // The key values of those three records as read (none for no record).
    ClaveRegistro m_ClaveSeleccionado, m_ClaveAnterior, m_ClaveSiguiente;
    int32_t m_intRegistroSeleccionado = 0;
    bool m_booPaginado = true;
    bool m_booDeshabilitado = false;
    bool m_booVisibleSelGuardado = true;
    bool m_booVisibleNRegGuardado = true;
    int32_t m_lngFilasPaginado = 0;
    bool m_booCambiandoScroll = false;
    bool m_booMoviendoVentana = false;
    bool m_booCambiandoSeleccion = false;
    int32_t m_intValorScrollAnterior = 0;
    bool m_booTerminado = false;
    QPointer<QWidget> m_objFormulario;
    struct ControlDependiente {
        QString NOMBRE;
        int16_t INDEX = 0;
    };
    std::vector<ControlDependiente> m_colControlesDependientes;

    // Appearance.
    int16_t m_intSmallChange = 1;
    int32_t m_lngSelectionMode = 0;
    int32_t m_lngScrollBars = 0;
    int32_t m_lngRowsHeight = 225;
    int16_t m_intMousePointer = 0;
    int16_t m_intLargeChange = 1;
    int16_t m_intIndex = 0;
    int32_t m_lngHighLight = 0;
    uint32_t m_ForeColorSel = ColorSistema | 14;
    uint32_t m_ForeColorFixed = ColorSistema | 18;
    uint32_t m_ForeColor = ColorSistema | 8;
    int32_t m_lngFixedRows = 1;
    int32_t m_lngFixedCols = 0;
    bool m_booEnabled = true;
    int32_t m_lngColsWidth = 750;
    int32_t m_lngWidthLista = 5000;
    int32_t m_lngHeightLista = 0;
    uint32_t m_BackColorSel = ColorSistema | 13;
    uint32_t m_BackColorFixed = ColorSistema | 15;
    uint32_t m_BackColor = ColorSistema | 5;
    int32_t m_lngRow = 0, m_lngCol = 0, m_lngColSel = 0, m_lngRowSel = 0;
    int32_t m_lngCols = 7;
    int32_t m_lngRows = 7;
    bool m_booVisibleSel = true;
    bool m_booVisibleNReg = true;
    bool m_booVisibleBuscar = true;
    bool m_booVisibleOrdenar = true;
    bool m_booVisibleImprimir = true;
    int32_t m_lngFirstRow = 2;
    int32_t m_lngLastRow = 0;
    QString m_strIdioma = QStringLiteral("CAS");
    int m_intDesfaseIdioma = 0;
    QString m_strSufijoIdioma = QStringLiteral("CAS");
    int32_t m_lngAlturaInicial = 0;
    bool m_booAjustarAncho = true;
    double m_dblAlturaAnterior = 0;
    double m_dblAncho = 0;
    double m_dblAlto = 0;
    std::map<const QWidget*, QRectF> m_Geometria;
    plat::Collection<double> m_colPosicionBotones;
    bool m_booDesplazando = false;

    // Search.
    QString m_strUltimaBusqueda;
    int16_t m_intUltimoCampo = 0;
    int16_t m_intUltimoCoincidir = 0;
    QPointer<frmListaBuscar> m_frmBuscar;

    // Order.
    OrdenListaPtr m_Orden;
    QString m_strFicheroINI;
    bool m_booGuardarOrden = false;
};

}  // namespace list_control
