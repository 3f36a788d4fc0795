#pragma once
// A small world for the list: a reference database holding one list's
// definitions, a data database of generated rows and a window that holds
// the list with two dependent buttons.
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "list_control/ctrlLista.h"
#include "platform/Messages.h"
#include "platform/jet/Jet.h"
#include "support/TestSupport.h"

namespace lista_test {

using list_control::ctrlLista;

// Runs the action on the first visible top-level window of that class once
// it is shown (a modal dialog or a window waited on), from the event loop.
void alMostrarse(const char* p_strClase, std::function<void(QWidget*)> p_Accion);

// The numbers from `desde` to `hasta`.
std::vector<int> rango(int desde, int hasta);

// The list "PRUEBA" over table DATOS: CODIGO (whole number, key), NOMBRE
// (text), IMPORTE (amount), FECHA (date), OCULTO (width 0, kept hidden).
// Rows n = 1..N: NOMBRE "Nombre nnnnn" (five digits), IMPORTE n * 1234.5,
// FECHA 2004-01-dd, OCULTO "o" + n.
extern const char* const kDefiniciones;

class MundoLista {
  public:
    explicit MundoLista(int p_intFilas, const QString& p_strIdioma = QStringLiteral("C"));
    ~MundoLista();

    // Runs a statement on the data database.
    void ejecutar(const QString& p_strSql);
    // Runs a statement on the definitions (before the list is configured).
    void ejecutarReferencia(const QString& p_strSql);
    // The list configured, sized for 17 rows per page and, when asked, loaded.
    ctrlLista* crearLista(bool p_booCargar = true, int32_t p_lngAltura = 3950);
    // The text of every data row of the grid, column 0 (the record number) first.
    QStringList filasGrid() const;
    // The record numbers of the window rows.
    std::vector<int> numerosVisibles() const;
    QString ini() const { return carpeta.file(QStringLiteral("PRUEBA.INI")); }

    tessal_test::TempFolder carpeta;
    plat::jet::DatabasePtr referencia;
    plat::jet::DatabasePtr datos;
    std::unique_ptr<QWidget> ventana;
    QPushButton* cmd[2] = {};
    list_control::ctrlLista* lista = nullptr;
    plat::ScopedRecordingMessages mensajes;
};

}  // namespace lista_test
