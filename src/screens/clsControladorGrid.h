#pragma once
// A grid of a window as a query-driven list: the rows of one SQL connection
// read into object instances and shown one per grid row through the item's
// screen bindings, under a header of property descriptions; the row that was
// selected is selected again after a reload, and the controls that need a
// row are enabled only while there is one.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Collection.h"
#include "platform/Object.h"
#include "platform/Value.h"
#include "common/IAlmacenDatos.h"
#include "storage/clsGestorConexSQL.h"

namespace screens {

class clsFlexGrid;
class clsGestorPantallas;

// Rows of a load, in result order.
using DatosGrid = plat::Collection<objects::InstanciaObjetoPtr>;
using DatosGridPtr = std::shared_ptr<DatosGrid>;

struct ColumnaGrid {
    int32_t COLUMNA = 0;  // 1-based
    int32_t ANCHO = 0;    // twips; 0 hides the column
    int32_t ALINEACION = 0;
};

struct CondicionConsulta {
    QString PROPIEDAD;
    QString OPERADOR;
    plat::Value VALOR;
    QString CAMPO;
    bool booCampo = false;  // CAMPO is known
};

struct ControlDependiente {
    QString NOMBRE;
    int16_t INDEX = -1;
};

class clsControladorGrid : public plat::Object {
  public:
    clsControladorGrid();
    ~clsControladorGrid() override;
    clsControladorGrid(const clsControladorGrid&) = delete;
    clsControladorGrid& operator=(const clsControladorGrid&) = delete;

    DatosGridPtr Datos;
    QString strIdioma = QStringLiteral("C");

    void ValoresSeleccion_ADD(const plat::Value& p_varValor);
    void ValoresSeleccion_RESET();
    void AddColumna(int32_t p_lngColumna, int32_t p_lngAncho, int32_t p_lngAlineacion);
    void Inicializar(clsGestorPantallas* p_GestorPantallas, storage::clsGestorConexSQL* p_GestorConexionesSQL,
                     storage::IAlmacenDatos* p_GestorAlmacenamiento,
                     const objects::clsgestorObjetos* p_GestorObjetos, QWidget* p_Form,
                     const QString& p_strConexion, const QString& p_strItem, const QString& p_strIdioma,
                     clsFlexGrid* p_Grid);
    int32_t lngFilas() const;
    int32_t lngFilaSeleccionada() const;
    void AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                              const plat::Value& p_varValor, const QString& p_strCampo = QString());
    void RemoveCondicionConsulta(const QString& p_strCampoItem);
    void AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex);
    void AddCampoSeleccion(int16_t p_intNumero);
    // Order fields as column names (ascending) or as column and direction.
    // A load asked for while one runs is made once that one has ended.
    void CargarGrid(const storage::ListaTextos& p_CamposOrden, bool p_booFilaTopRow);
    void CargarGrid(const storage::CamposOrden& p_CamposOrden, bool p_booFilaTopRow);
    void CargarFlexGrid(clsFlexGrid* p_Grid, const DatosGrid& p_Datos,
                        const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                        const QString& p_strIdioma);
    // The instances as a plain text report on the current printer.
    void ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, clsFlexGrid* p_Grid,
                          const DatosGrid& p_Datos, const objects::clsgestorObjetos& p_GestorObjetos,
                          const QString& p_strObjeto, const QString& p_strIdioma,
                          const plat::Collection<QString>& p_colTotales, bool p_booHorizontal,
                          int32_t p_lngTama);
    static void SeleccionarFilaGrid(clsFlexGrid* p_Grid, int32_t p_lngNum);

    // Whether a load is running.
    bool booCargando() const { return m_booCargando; }

  private:
    void cargar(const storage::CamposOrden& p_CamposOrden, bool p_booFilaTopRow);
    bool booCargarDatosLista(DatosGrid& p_Datos, const storage::CamposOrden& p_CamposOrden);
    void AplicarColumnas();
    int32_t lngBuscarFilaSeleccion() const;
    void HabilitarControlesDependientes(bool p_booHabilitar);

    plat::Collection<plat::Value> colValoresSeleccion;
    plat::Collection<CondicionConsulta> colCondiciones;
    plat::Collection<ControlDependiente> colControlesDependientes;
    plat::Collection<int16_t> colCamposSeleccion;
    plat::Collection<ColumnaGrid> colColumnas;

    clsGestorPantallas* objGestorPantallas = nullptr;
    storage::clsGestorConexSQL* objGestorConexionesSQL = nullptr;
    storage::IAlmacenDatos* objGestorAlmacenamiento = nullptr;
    const objects::clsgestorObjetos* objGestorObjetos = nullptr;
    QPointer<QWidget> frmFormulario;
    QString strConexion;
    QString strItem;
    QPointer<clsFlexGrid> grdGrid;

    // Cleared when the controller goes, so that a load it started stops
    // when window events processed in the middle of it destroyed it.
    std::shared_ptr<bool> m_vivo;
    bool m_booCargando = false;
    bool m_booPendiente = false;
    storage::CamposOrden m_ordenPendiente;
    bool m_booTopRowPendiente = false;
};

}  // namespace screens
