#pragma once
// The list's order dialog: the fields the list shows, on the left those
// available and on the right those to sort by, each ascending or
// descending; move buttons, drag and drop and a direction menu. It knows no
// database or INI: it gets the columns, the sortable captions and the order,
// and hands back an order.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "list_control/clsControlLista.h"
#include "platform/Collection.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace list_control {

class frmListaOrdenar : public QDialog {
    Q_OBJECT

  public:
    explicit frmListaOrdenar(QWidget* parent = nullptr);
    ~frmListaOrdenar() override;

    int16_t intIdioma = 0;
    DefinicionListaPtr colDefinicion;
    std::shared_ptr<plat::Collection<QString>> CamposOrdenables;
    OrdenListaPtr Orden;
    bool booOrdenEstablecido = false;
    bool booAceptar = false;

    QTreeWidget* lvCampos;
    QTreeWidget* lvOrden;
    QLabel* lblOrdenar[2];
    QPushButton* cmdOrden[4];
    QPushButton* CmdOrdenar[2];
    QMenu* mnuOrden;
    QAction* mnuAscDesc[3];

    // The dialog's events.
    void CmdOrdenar_Click(int p_intIndex);
    void cmdOrden_Click(int p_intIndex);
    void mnuAscDesc_Click(int p_intIndex);
    void lvCampos_Click();
    void lvOrden_Click();
    void lvCampos_ColumnClick();
    void lvOrden_DblClick();
    void lvOrden_MouseDown(Qt::MouseButton p_Boton);
    void lvCampos_OLEDragDrop(const QString& p_strTexto);
    // The point is in the list's viewport.
    void lvOrden_OLEDragDrop(const QString& p_strTexto, const QPoint& p_Punto);

    // Moves the item at 1-based position a to position b.
    void ReordenarLista(int p_a, int p_b, QTreeWidget* p_Lista);
    // The direction image of an item: 1 ascending, 2 descending, 0 none.
    static int intImagen(const QTreeWidgetItem* p_Item);
    int intTipoOrden() const { return m_intTipoOrden; }
    // Shows the direction menu; replaceable where no one can answer a menu.
    std::function<void()> MostrarMenu;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    struct Campo {
        QString DESCRIPCION;
        QString CAMPO_BD;
    };
    void Form_Load();
    bool booCampoOrdenable(const QString& p_strEtiqueta) const;
    static bool booHaySeleccion(const QTreeWidget* p_Lista);
    static void EliminarSeleccion(QTreeWidget* p_Lista);
    QTreeWidgetItem* agregar(QTreeWidget* p_Lista, const QString& p_strTexto, int p_intImagen = 0);
    static void ponerImagen(QTreeWidgetItem* p_Item, int p_intImagen);
    static QTreeWidgetItem* buscar(const QTreeWidget* p_Lista, const QString& p_strTexto);

    plat::Collection<Campo> m_colCampos;
    int m_intTipoOrden = 0;
    bool m_booCargada = false;
    bool m_booDescendente = false;
};

}  // namespace list_control
