#pragma once
// The two lists of a sort-order dialog and what the user does with them:
// the available fields on the left (sorted by text), the chosen sort keys on
// the right, each marked ascending (picture 1) or descending (picture 2);
// four move buttons, a pop-up direction menu, clicks, double click, right
// button, drag and drop. It knows no fields or orders of its own: a dialog
// built on it fills the lists when it opens and reads the chosen list when
// it is accepted.
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

#include "platform/Collection.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace list_control {

class DialogoOrden : public QDialog {
    Q_OBJECT

  public:
    ~DialogoOrden() override;

    QTreeWidget* lvCampos;
    QTreeWidget* lvOrden;
    QPushButton* cmdOrden[4];
    QMenu* mnuOrden;
    QAction* mnuAscDesc[3];

    // 0 all to the chosen list, 1 the selected, 2 the selected back, 3 all back.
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
    // The direction last chosen from the menu: 0 none yet, 1, 2.
    int intTipoOrden() const { return m_intTipoOrden; }
    // Shows the direction menu; replaceable where no one can answer a menu.
    std::function<void()> MostrarMenu;

  protected:
    // Twips: the dialog's size, the left edge and width of the available
    // list, and the left edge of the move buttons.
    struct Medidas {
        double ancho, alto, camposLeft, camposAncho, botonesLeft;
    };
    DialogoOrden(const QString& p_strNombre, const Medidas& p_Medidas, QWidget* parent);

    // A list title: bold, centred, light cyan on navy.
    QLabel* crearTitulo(const QString& p_strNombre, int p_intIndice, double p_left, double p_width);
    // The one column of both lists under that header, the available list
    // sorted ascending with its header mark.
    void PrepararListas(const QString& p_strCabecera);
    QTreeWidgetItem* agregar(QTreeWidget* p_Lista, const QString& p_strTexto, int p_intImagen = 0);
    static void ponerImagen(QTreeWidgetItem* p_Item, int p_intImagen);
    // The line of that whole text; null when none.
    static QTreeWidgetItem* buscar(const QTreeWidget* p_Lista, const QString& p_strTexto);
    static bool booHaySeleccion(const QTreeWidget* p_Lista);
    static void EliminarSeleccion(QTreeWidget* p_Lista);

    // The offered fields by description: what a line of either list stands for.
    struct CampoCatalogo {
        QString DESCRIPCION;
        QString CAMPO_BD;
    };
    plat::Collection<CampoCatalogo> colCamposPorDescripcion;
    // An offered field: in the catalogue under its description (a second
    // field of the same description is refused), and in the available list
    // when it has a description and no stored order was given.
    void AgregarCampoOfrecido(const QString& p_strDescripcion, const QString& p_strCampo, bool p_booOrdenEstablecido);
    // A stored order (field name, "ASC" or "DESC"): each key that names an
    // offered field with a description goes into the chosen list, marked by
    // its exact direction word (none for any other); every other described
    // field goes into the available list. Faults are shown under the title.
    void CargarOrdenEstablecido(const QList<std::pair<QString, QString>>& p_Orden, const QString& p_strTitulo);
    // The same from any order whose keys hold CAMPO and TIPO_ORDEN.
    template <class O>
    void CargarOrden(const O& p_Orden, const QString& p_strTitulo) {
        QList<std::pair<QString, QString>> orden;
        for (const auto& e : p_Orden) orden.append({e.CAMPO, e.TIPO_ORDEN});
        CargarOrdenEstablecido(orden, p_strTitulo);
    }

  private:
    int m_intTipoOrden = 0;
    bool m_booDescendente = false;
};

}  // namespace list_control
