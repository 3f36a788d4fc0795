#pragma once
// The sort-order dialog of a query window: the offered fields on the left,
// the chosen sort keys on the right, each ascending or descending. The
// caller sets strIdioma, CamposOrdenables and, for a stored order, Orden
// with booOrdenEstablecido; shows it modally; then reads booAceptar and
// Orden. Setting the members does not open the window; opening fills the
// lists.
#include <QString>

#include "list_control/DialogoOrden.h"
#include "queries/IControlConsultas.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace queries {

class F_ORDENAR_CONSULTA : public list_control::DialogoOrden {
    Q_OBJECT

  public:
    explicit F_ORDENAR_CONSULTA(QWidget* parent = nullptr);
    ~F_ORDENAR_CONSULTA() override;

    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("F_ORDENAR_CONSULTA");
    // True only when the accept button closed the window.
    bool booAceptar = false;
    OrdenConsultaPtr Orden;
    bool booOrdenEstablecido = false;
    CamposOrdenablesPtr CamposOrdenables;

    QGroupBox* fra;
    QLabel* lbl[2];
    QPushButton* cmd[2];

    // 0 accept, 1 cancel.
    void cmd_Click(int p_intIndice);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Form_Load();

    bool m_booCargada = false;
};

}  // namespace queries
