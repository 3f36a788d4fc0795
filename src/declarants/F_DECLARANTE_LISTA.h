#pragma once
// The list of the stored declarants, a maximised child of the main window,
// from which a declarant is added, changed, deleted, given another
// identification number, or its donors and attached documents are reached.
// Modify, delete and donors hold the record lock ("DECLARANTE", NIF); the
// change of number runs under exclusive network access.
#include <QString>

#include "declarants/VentanaLista.h"
#include "declarants/clsDeclarante.h"
#include "screens/Proveedores.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace list_control {
class ctrlLista;
}

namespace declarants {

class F_DECLARANTE;

class F_DECLARANTE_LISTA : public VentanaLista, public shell::IListaDeclarantes {
    Q_OBJECT

  public:
    explicit F_DECLARANTE_LISTA(QWidget* parent = nullptr);
    ~F_DECLARANTE_LISTA() override;

    QWidget* Ventana() override { return this; }

    list_control::ctrlLista* grdDeclarantes;
    QPushButton* cmd(int p_intIndice) const { return m_cmd[p_intIndice]; }
    QAction* mnuDocAdjuntos(int p_intIndice) const { return m_mnuDocAdjuntos[p_intIndice - 1]; }
    QMenu* mnuOtrasOpciones() const { return m_mnuOtrasOpciones; }
    // The edit window while a new or a stored declarant is being entered.
    F_DECLARANTE* VentanaEdicion() const { return m_Edicion; }

    void cmd_Click(int p_intIndice);
    void mnuDocAdjuntos_Click(int p_intIndice);

  signals:
    // The edit window of new or modify is up (before the list waits for it).
    void EdicionAbierta(F_DECLARANTE* p_Ventana);

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    // The selected declarant's number; false when no row is selected.
    bool booSeleccionado(QString& p_strNif) const;
    // The selected declarant still stored; else the list says so and reloads.
    bool booSeleccionVigente();
    void Posicionar(const QString& p_strNif);
    void DesbloquearDeclarantes();
    void Editar(const QString& p_strNif);
    void Borrar(const QString& p_strNif);
    void ModificarNif(const QString& p_strNif);
    void Donantes(const QString& p_strNif);

    clsDeclarante m_Declarante;
    QLabel* lblDat0;
    QPushButton* m_cmd[7];
    QMenu* m_mnuOtrasOpciones;
    QAction* m_mnuDocAdjuntos[3];
    F_DECLARANTE* m_Edicion = nullptr;
    bool m_booPrimeraActivacion = true;
};

}  // namespace declarants
