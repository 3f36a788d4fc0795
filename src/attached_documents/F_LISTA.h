#pragma once
// The stored documents of one kind, normally those of one taxpayer, in a
// grid: print the list, sort by name or NIF, or take one to go on with it
// (its number goes to the calling window's lngSecuencia).
#include <QString>
#include <array>
#include <memory>

#include "attached_documents/VentanaAnexo.h"

class QPushButton;

namespace screens {
class clsControladorGrid;
class clsFlexGrid;
}  // namespace screens

namespace attached_documents {

// A main window that receives the chosen document.
class IOrigenLista {
  public:
    virtual ~IOrigenLista() = default;
    virtual void setLngSecuencia(int32_t p_lngSecuencia) = 0;
};

class F_LISTA : public VentanaAnexo {
    Q_OBJECT

  public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    bool booRequerimiento = false;
    bool booRectificacion = false;
    bool booRecurso = false;
    QString strNif;
    IOrigenLista* frmOrigen = nullptr;

    screens::clsFlexGrid* grdLista() const { return m_grdLista; }
    screens::clsControladorGrid& controlador() const { return *m_controlador; }
    QString strOrden() const { return m_strOrden; }
    void Cmd_Click(int p_intIndice);

  protected:
    void Form_Load() override;

  private:
    void CargarGrid(int32_t p_lngSecuencia);
    void ImprimirLista();

    std::unique_ptr<screens::clsControladorGrid> m_controlador;
    screens::clsFlexGrid* m_grdLista = nullptr;
    std::array<QPushButton*, 4> m_cmd{};
    QString m_strOrden = QStringLiteral("NOMBRE");
    QString m_strObjeto;
    int m_intTituloMensaje = 5;
};

}  // namespace attached_documents
