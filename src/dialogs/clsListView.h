#pragma once
// A window's list control, shown as a report with column headers, behind a
// few operations: columns (some of them only kept, not shown), rows, sorting
// by a clicked header with its mark, the selection, and column widths kept in
// an INI file. The list control is a QTreeWidget used flat.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"
#include "platform/Value.h"

class QTreeWidget;

namespace dialogs {

class clsListView {
  public:
    // A column record: "TITULO" (text), "VISIBLE" (Boolean), "KEY" (text).
    using Columna = plat::Collection<plat::Value>;

    QString strFicheroConfiguracion;
    // A named wrapper keeps its widths in sections of its own: the name,
    // " - " and the section an unnamed one uses, so that several lists can
    // share one INI file.
    QString strNombre;

    void booPermitirOrdenar(bool p_booValor);
    // Takes the control, configures it when asked, and names the INI file
    // after it when none is set.
    void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    // One value per column added, invisible ones included.
    bool booAgregarFila(const plat::Collection<QString>& p_colFila, const QString& p_strKey);
    // Header indices count the visible columns from 1; alignment 0 left, 1 right, 2 centred.
    void AlineacionColumna(int32_t p_lngColumna, int32_t p_lngAlineacion);
    void AnchoColumna(int32_t p_lngColumna, int32_t p_lngAncho);  // twips
    // -1 as width or alignment keeps the control's default.
    bool booAgregarColumna(const QString& p_strTitulo, int32_t p_lngAncho, int32_t p_lngAlineacion,
                           bool p_booVisible);
    // The window forwards its header clicks here (header index from 1).
    void ColumnClick(int32_t p_lngCabecera);
    void OrdenarPorColumna(int32_t p_lngColumna, bool p_booInvertirOrden);
    // Appends the 1-based positions of the selected rows, in ascending order.
    bool booElementosSeleccionados(plat::Collection<int32_t>& p_colElementos);
    void SeleccionarTodos();
    // An empty file argument becomes strFicheroConfiguracion (and is given back).
    void GuardarConfiguracion(QString& p_strFichero);
    void CargarConfiguracion(QString& p_strFichero);
    void Clear();
    void SeleccionarFila(int32_t p_lngFila);

    // The control's sort state: on or off, 0-based header, 0 ascending / 1 descending.
    bool booOrdenado() const;
    int32_t lngColumnaOrden() const;
    int32_t lngSentidoOrden() const;
    const plat::Collection<std::shared_ptr<Columna>>& columnas() const { return m_colColumnas; }
    // The key of a header (index from 1).
    QString strClaveCabecera(int32_t p_lngCabecera) const;

  private:
    QString strNuevaClaveColumna();
    QString strSeccion(const QString& p_strSeccion) const;
    int cabeceras() const;
    void ordenar();

    QTreeWidget* m_Control = nullptr;
    plat::Collection<std::shared_ptr<Columna>> m_colColumnas;
    int32_t m_lngContador = 0;
};

}  // namespace dialogs
