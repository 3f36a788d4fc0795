#pragma once
// The global managers loaded from a copy of the staged program folder, with
// a query window of its own ("F_PRUEBA") defined in the reference database
// over a table of the data database that holds every kind of value: texts
// with quotes and "%", dates, amounts, numbers, nulls.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "queries/clsConsultas.h"
#include "shell/Globales.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QTreeWidget;

namespace common {
class ctlTextBox;
}

namespace queries_test {

// The query window the engine needs and nothing else: boxes Txt(0) to
// Txt(9) (9 is no selection field), the list, the print and sort buttons,
// the status label, one option group, a check box and a plain text box.
class VentanaPrueba : public QWidget {
  public:
    VentanaPrueba();
    common::ctlTextBox* txt[10];
    QTreeWidget* lis;
    QPushButton* cmd1;
    QPushButton* cmd4;
    QLabel* estado;
    QLabel* otraEtiqueta;
    QRadioButton* opt[3];
    QCheckBox* chk;
    QLineEdit* caja;
};

class Entorno : public tessal_test::ConMensajes {
  protected:
    Entorno();
    void SetUp() override;

    // An engine on the test window, set up.
    void preparar(const QString& idioma = QStringLiteral("C"));
    // Runs a statement on the data database; rows of a query, columns joined by "|".
    void datos(const QString& sql) { g.datos(sql); }
    QStringList filas(const QString& sql);
    // Changes the definitions of the reference database (before preparar).
    void definiciones(const QString& sql);
    // The texts of every line of the list, columns joined by "|".
    QStringList lineas() const;
    QStringList columna(int c) const;
    // The program INI of the copied program folder.
    QString ini() const { return g.programa.ini(); }
    QString pan(int numero, const QString& idioma = QStringLiteral("C"));

    shell_test::Globales g;
    std::unique_ptr<VentanaPrueba> v;
    std::unique_ptr<queries::clsConsultas> c;
};

}  // namespace queries_test
