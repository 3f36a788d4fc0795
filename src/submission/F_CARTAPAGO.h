#pragma once
// The warning that the listed declarations carry no direct-debit bank data,
// so that filing them online makes a payment letter that cannot be
// cancelled; it asks Yes, No or Yes to all. No command of the main program
// shows it; it serves a caller of the manager's payment option.
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "platform/Collection.h"

class QFrame;
class QLabel;
class QPushButton;

namespace submission {

class F_CARTAPAGO : public QDialog {
    Q_OBJECT

  public:
    explicit F_CARTAPAGO(QWidget* parent = nullptr);

    // "C" Castilian; any other value, an empty one included, Basque.
    QString strIdioma;
    bool booSiUnica = false;
    // One entry per declaration: a collection of its description and its identifier.
    plat::Collection<plat::CollectionPtr<QString>> colMensajes;
    // The button that closed the window: 0 Yes, 1 No, 2 Yes to all.
    int16_t intBoton() const { return m_intBoton; }

    void Mostrar();
    void cmd_Click(int p_intIndice);

    QLabel* lblDescripcion(int i) const { return m_lblDescripcion.value(i); }
    QLabel* lblIdentificador(int i) const { return m_lblIdentificador.value(i); }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QFrame* fraLista() const { return m_fraLista; }
    QFrame* fraAviso() const { return m_fraAviso; }

  protected:
    void reject() override {}  // only its buttons close it

  private:
    void Form_Load();

    int16_t m_intBoton = 0;
    int32_t m_lngAltoDiseno;
    QFrame* m_fraLista;
    QFrame* m_fraAviso;
    QList<QLabel*> m_lblDescripcion;
    QList<QLabel*> m_lblIdentificador;
    QLabel* m_lblAviso;
    QLabel* m_lblPregunta;
    QPushButton* m_cmd[3];
};

}  // namespace submission
