#pragma once
// The parameter entry dialog of a print program started without a parameter
// file: one row of controls per configured parameter ("TXT" a text box,
// "SFC" a text box with a file chooser, "PRI" a printer list), showing the
// values entered last time; "Aceptar" writes them into "~FicPar.ini" in the
// program folder, under the sections and keys of the parameter file.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "print_support/clsGestorParametros.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace print_support {

class frmCargarParametros : public QDialog {
    Q_OBJECT
  public:
    explicit frmCargarParametros(QWidget* parent = nullptr);

    LineasConfiguracion colPlantillaForm;
    bool booAceptar = false;
    QString strFicheroINI;

    bool booCrearControles();
    // The file chooser of "..."; answers the chosen path or an empty text.
    std::function<QString()> elegirFichero;

    // The row controls, element 0 being the hidden pattern.
    QLabel* lblEntradaTexto(int i) const { return at(m_lbl, i); }
    QLineEdit* txtEntradaParametro(int i) const { return at(m_txt, i); }
    QPushButton* cmdEscogerFichero(int i) const { return at(m_cmd, i); }
    QComboBox* cboLista(int i) const { return at(m_cbo, i); }
    QPushButton* cmdAceptar() const { return m_cmdAceptar; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdEscogerFichero_Click(int p_intIndice);

  private:
    template <class T>
    static T* at(const std::vector<T*>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : nullptr;
    }
    template <class T>
    T* elemento(std::vector<T*>& v, int i);

    std::vector<QLabel*> m_lbl;
    std::vector<QLineEdit*> m_txt;
    std::vector<QPushButton*> m_cmd;
    std::vector<QComboBox*> m_cbo;
    QPushButton* m_cmdAceptar;
    QPushButton* m_cmdCancelar;
};

}  // namespace print_support
