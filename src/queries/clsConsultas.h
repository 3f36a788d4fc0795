#pragma once
// The table-driven query engine behind a query window. Two definition tables
// of the reference database say, for one window, which of its "Txt" boxes
// select rows of a saved query of the data database and how, and which
// columns of that query its result list shows. The engine builds the
// statement from the boxes, lists the rows with column totals and the totals
// of its callback object, sorts the list by a column or by a lasting order of
// fields kept in the program INI, prints the list, clears the boxes and keeps
// the window's controls fitted to its size.
//
// It knows nothing of donations: all it needs of a window is its name, its
// "Txt" boxes, its list (a QTreeWidget), the buttons Cmd(1) (print) and
// Cmd(4) (sort order), the status label lblEstado(0) and the window's
// property "booDesarrollo".
//
// The window sets strIdioma, booApaisado, strConsultaDatos, StrFicheroINI,
// objControlConsultas and DtbEscritura, then calls booInicializar once.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Amount.h"
#include "platform/Collection.h"
#include "platform/jet/Jet.h"
#include "common/IAlmacenDatos.h"
#include "objects/InstanciaObjeto.h"
#include "queries/IControlConsultas.h"

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace queries {

class clsConsultas {
  public:
    clsConsultas();
    ~clsConsultas();
    clsConsultas(const clsConsultas&) = delete;
    clsConsultas& operator=(const clsConsultas&) = delete;

    // Selection rows (NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL,
    // OPERADOR, also by column name) keyed "K_" + INDICE.
    storage::FilasDatos colCamposSeleccion;
    // Output rows in ORDEN order (NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS,
    // DES_EUS_ABR, ALINEACION, LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP,
    // TOTALIZAR, INVISIBLE, ORDEN, also by column name), each with "COL_LIS":
    // its column in the list, counted over the shown rows; "0" when hidden.
    storage::FilasDatos colCamposSalida;

    QString strConsultaDatos;
    // The engine's own read-only connection to the data database; closed
    // when the engine ends.
    plat::jet::DatabasePtr DtbEscritura;
    // The program INI's file name, in the program folder.
    QString StrFicheroINI;
    QString strIdioma = QStringLiteral("C");
    bool booApaisado = true;
    bool booLetraGrande = false;
    QString strTituloImpreso;
    QString strTituloNumRegs;
    QString strTituloModelo;
    // Not owned; the window keeps it alive as long as the engine.
    IControlConsultas* objControlConsultas = nullptr;
    // Set by nothing here; the printout refuses to print while it is set.
    bool booAnchuraExcedida = false;

    // ---- Set-up, statement, combo ----
    bool booInicializar(QWidget* p_Form, QTreeWidget* p_objListView);
    // The SELECT of a search from the boxes of the window as they stand.
    // Every text of a box reaches it as a quoted literal; the order keys
    // read from the INI only when they name an output column.
    bool booGenerarConsulta(QWidget* p_Form, QString& p_strSQL);
    // Appends column 1 of every row to the combo (and column 2 to the
    // collection, when given) and selects the first entry.
    bool booCargarCombo(QComboBox* p_objComboBox, const QString& p_strSQL,
                        plat::Collection<QString>* p_colValoresAuxiliares = nullptr);

    // ---- Result list and totals ----
    // -1 as message number: PAN 38 starts the status line.
    bool booCargarListView(QWidget* p_Form, QTreeWidget* p_objListView, int32_t p_lngCodMen, bool p_booOrdenar);
    const TotalesConsulta& colTotalesColumnas() const { return m_colTotalesColumnas; }
    const TotalesConsulta& colTotalesAdicionales() const { return m_colTotalesAdicionales; }
    int32_t lngNumeroRegistros() const { return m_lngNumeroRegistros; }

    // ---- Column sort, printing ----
    // p_intColumna: the clicked header, from 1.
    void OrdenarList(QWidget* p_Form, QTreeWidget* p_objList, int32_t p_intColumna);
    bool booImprimirListView(QWidget* p_Form, QTreeWidget* p_objListView);

    // ---- Clearing and layout ----
    void VaciarCampos(QWidget* p_Form, QTreeWidget* p_objListView);
    // The collection emptied, then filled with a new instance of the object.
    bool booNUEVO(const QString& p_strOBJConsulta, objects::InstanciaObjeto& p_objeto);
    void Resize(QWidget* p_Form);
    bool booEsCampoSeleccion(int32_t p_intIndice) const;

    // ---- Sort order ----
    void ObtenerCamposOrdenarPor();
    void OrdenarPor(QWidget* p_Form, QTreeWidget* p_objListView, int32_t p_lngCodMen, bool p_booOrdenar);
    // The position in colCamposSalida of the first row shown in that list
    // column; -1 when none.
    int32_t intIdxColSalida(int32_t p_intColumna) const;
    const OrdenConsulta& colOrdenConsulta() const { return *m_colOrdenConsulta; }
    const CamposOrdenables& colCamposOrdenables() const { return *m_colCamposOrdenables; }

  private:
    bool booExisteTabla();
    bool booComprobarCampos(QWidget* p_Form);
    void LeerOrdenGuardado(const QString& p_strPantalla);
    void EscribirOrdenGuardado(const QString& p_strPantalla);
    void ConfigurarListView(QWidget* p_Form, QTreeWidget* p_objListView);
    void CompletarTotalesAdicionales();
    void AcumularTotal(int p_intPosicion, plat::Amount p_curValor);
    // The steps of booCargarListView: the columns that are totalled, one row
    // of the result as a list line (its amounts added to the totals), and the
    // status line with the count and the totals.
    void PrepararTotalesColumnas();
    std::unique_ptr<QTreeWidgetItem> LineaDeFila(const plat::jet::Snapshot& p_Resultado, int p_intCampos,
                                                 const QTreeWidget& p_objListView);
    QString strLineaEstado(int32_t p_lngCodMen);
    // Printing.
    void InicializarImpresora();
    void intTotalHojas(QTreeWidget* p_objListView, int32_t& p_lngLineas, int32_t& p_lngHojas, QString& p_strFecha,
                       QString& p_strHora);
    void ImprimirCabecerasPagina(QTreeWidget* p_objListView, int32_t p_lngPagina, int32_t p_lngHojas,
                                 const QString& p_strFecha, const QString& p_strHora);
    void ImprimirPiePagina();
    QString strCabeceraColumna(int p_intPosicion) const;

    int32_t m_intAltoMinimo = 0;
    int32_t m_intAnchoMinimo = 0;
    int32_t m_intAltoAnterior = 0;
    int32_t m_intAnchoAnterior = 0;
    int32_t m_intAnchoLinea = 170;
    TotalesConsulta m_colTotalesColumnas;
    TotalesConsulta m_colTotalesAdicionales;
    int32_t m_lngNumeroRegistros = 0;
    OrdenConsultaPtr m_colOrdenConsulta;
    CamposOrdenablesPtr m_colCamposOrdenables;
};

}  // namespace queries
