#pragma once
// The modal choice of the donors of one declarant whose certificates are
// printed together: a list with a tick per donor, ordered by name or by NIF
// (the ticks and the current line kept across a change of order).
//
// The opener sets strIdioma, strNifDeclarante and strNombreDeclarante and
// calls Mostrar; afterwards booAceptado says whether accept closed it with at
// least one tick, and colNifsSeleccionados holds the ticked rows in list order.
#include <QDialog>
#include <QString>
#include <memory>

#include "common/IAlmacenDatos.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dialogs {
class clsManejadorControles;
}

namespace donors {

class F_ELEGIR_DONANTES : public QDialog {
    Q_OBJECT

  public:
    explicit F_ELEGIR_DONANTES(QWidget* parent = nullptr);
    ~F_ELEGIR_DONANTES() override;

    QString strIdioma = QStringLiteral("C");
    QString strNifDeclarante;
    QString strNombreDeclarante;
    // The rows of the ticked lines: stored NIF, COD_REP, name, donor code and
    // the identification shown, by position.
    storage::FilasDatos colNifsSeleccionados;
    bool booAceptado = false;

    // Shows the dialog modally; returns when it has closed.
    void Mostrar();

    QListWidget* LstElegir;
    QRadioButton* Opt(int p_intIndice) const { return m_Opt[p_intIndice]; }
    QPushButton* Cmd(int p_intIndice) const { return m_Cmd[p_intIndice]; }
    QLabel* Lbl0;

    void Cmd_Click(int p_intIndice);
    // Loads the list in the order "NOMBRE" or "NIF".
    void CargarListaDonantes(const QString& p_strOrden);

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Form_Load();
    QString strClave(const storage::FilaDatos& p_Fila) const;

    QGroupBox* m_Fra[2];
    QRadioButton* m_Opt[2];
    QPushButton* m_Cmd[3];
    storage::FilasDatos m_Filas;
    std::unique_ptr<dialogs::clsManejadorControles> m_Manejador;
    bool m_booCargada = false;
};

}  // namespace donors
