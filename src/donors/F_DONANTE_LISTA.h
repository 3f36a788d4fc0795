#pragma once
// The donors of one declarant, a maximised child of the main window reached
// from the declarant list: new, modify, delete, a new identification number
// for a donor, the certificates of several donors and the way back to the
// declarant list. The declarant list holds the declarant's record lock while
// this window is open; the window takes none of its own. The change of
// number runs under exclusive network access.
#include <QString>

#include "declarants/VentanaLista.h"
#include "donors/PresentacionCertificado.h"
#include "donors/clsDonante.h"
#include "screens/Proveedores.h"

class QLabel;
class QPushButton;

namespace list_control {
class ctrlLista;
}

namespace donors {

class F_DONANTE;

class F_DONANTE_LISTA : public declarants::VentanaLista, public shell::IListaDonantes {
    Q_OBJECT

  public:
    explicit F_DONANTE_LISTA(QWidget* parent = nullptr);
    ~F_DONANTE_LISTA() override;

    QWidget* Ventana() override { return this; }

    list_control::ctrlLista* grdDonantes;
    QPushButton* cmd(int p_intIndice) const { return m_cmd[p_intIndice]; }
    QLabel* lblDat(int p_intIndice) const { return m_lblDat[p_intIndice]; }

    void cmd_Click(int p_intIndice);

  signals:
    // The entry window of new or modify is up (before the list waits for it).
    void EdicionAbierta(F_DONANTE* p_Ventana);

  protected:
    void Form_Load() override;

  private:
    struct Clave {
        QString strNif;
        QString strCodRep;
        int32_t lngCodDon = 0;
    };
    objects::InstanciaObjetoPtr Declarante() const;
    QString strDeclarante(const char* p_strPropiedad) const;
    // The selected donor's keys; false when no row is selected.
    bool booSeleccionado(Clave& p_Clave) const;
    void Posicionar(const Clave& p_Clave);
    void Editar(Clave p_Clave, bool p_booAlta);
    void Borrar(const Clave& p_Clave);
    void ModificarNif(Clave p_Clave);
    void Certificados();

    clsDonante m_Donante;
    QPushButton* m_cmd[6];
    QLabel* m_lblDat[4];
};

}  // namespace donors
