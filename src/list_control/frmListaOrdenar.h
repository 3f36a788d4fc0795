#pragma once
// The list's order dialog: the fields the list shows, on the left those
// available and on the right those to sort by, each ascending or
// descending; move buttons, drag and drop and a direction menu. It knows no
// database or INI: it gets the columns, the sortable captions and the order,
// and hands back an order.
#include <QString>
#include <cstdint>
#include <memory>

#include "list_control/DialogoOrden.h"
#include "list_control/clsControlLista.h"
#include "platform/Collection.h"

class QLabel;
class QPushButton;

namespace list_control {

class frmListaOrdenar : public DialogoOrden {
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

    QLabel* lblOrdenar[2];
    QPushButton* CmdOrdenar[2];

    void CmdOrdenar_Click(int p_intIndex);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();
    bool booCampoOrdenable(const QString& p_strEtiqueta) const;

    bool m_booCargada = false;
};

}  // namespace list_control
