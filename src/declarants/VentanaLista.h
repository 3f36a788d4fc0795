#pragma once
// What the list windows of the declarants and of the donors share: a
// maximised child of the main window whose frame, with its title band and
// the shield, stays centred in it; the paged list inside, bound to the
// program's databases, opening the selected row for modification on Enter or
// a double click, reloaded with the frame disabled, and ended when the
// window goes.
#include <QString>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;

namespace list_control {
class ctrlLista;
}

namespace declarants {

class VentanaLista : public QWidget {
    Q_OBJECT

  protected:
    // The window of that screen with its frame (twips) and its design title.
    VentanaLista(const QString& p_strPantalla, double p_dblAnchoMarco, double p_dblAltoMarco,
                 const QString& p_strTitulo, QWidget* parent);
    ~VentanaLista() override;

    // The list, placed in the frame by the window; `p_Modificar` runs on
    // Enter in the list and on a double click. The frame is centred a
    // button's height above the middle.
    void PonerLista(list_control::ctrlLista* p_Lista, QWidget* p_Boton, std::function<void()> p_Modificar);
    // The list on the reference database (definitions) and the data
    // database, for this window in its language.
    void EnlazarLista(const QString& p_strIdioma);
    void Recargar();

    // The first load and the first activation after it.
    virtual void Form_Load() = 0;
    virtual void Form_Activate() {}

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    QGroupBox* Fra0;
    QLabel* lblTitulo0;

  private:
    void Terminar();

    list_control::ctrlLista* m_Lista = nullptr;
    QWidget* m_Boton = nullptr;
    bool m_booCargada = false;
    bool m_booTerminada = false;
};

}  // namespace declarants
