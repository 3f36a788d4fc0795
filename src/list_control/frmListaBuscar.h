#pragma once
// The list's search window: a text, one of the list's shown columns and a
// match mode. It does no searching: it sets its state and the list, which
// waits on that state, searches, sets it back and finally closes it.
#include <QDialog>
#include <QString>
#include <cstdint>

#include "list_control/clsControlLista.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace list_control {

namespace EstadoBuscar {
constexpr int16_t Cargando = 1, Esperando = 4, BuscarPrimero = 5, Cerrar = 6, BuscarSiguiente = 8;
}

// Match modes, in the order the window lists them.
namespace Coincidir {
constexpr int16_t CualquierParte = 0, TodoElCampo = 1, Comienzo = 2;
}

class frmListaBuscar : public QDialog {
    Q_OBJECT

  public:
    explicit frmListaBuscar(QWidget* parent = nullptr);

    int16_t Estado() const { return m_intEstado; }
    void setEstado(int16_t p_intEstado);
    int16_t intIdioma = 0;
    QString strTextoBusqueda;
    int16_t intIndexCampo = 0;
    int16_t intIndexCoincidir = 0;
    DefinicionListaPtr colCampos;

    // 0-based position among colCampos of the first column of that caption; 0 when none.
    int16_t intIndiceCampo(const QString& p_strEtiqueta) const;

    QLabel* lblBuscar[3];
    QLineEdit* txtBuscar;
    QComboBox* cboBuscar[2];
    QPushButton* cmdBuscar[3];

  signals:
    void EstadoCambiado();

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Form_Load();
    void cmdBuscar_Click(int p_intIndex);
    void txtBuscar_Change();

    int16_t m_intEstado = 0;
    bool m_booCargada = false;
};

}  // namespace list_control
