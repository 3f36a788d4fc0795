#pragma once
// What a program's file-open dialog shows, read while it is open.
//
//   auto v = tessal_test::verDialogoFicheros([&] { window.cmdBuscar->click(); }, carpeta, 0,
//                                            {u"DO2004"_qs});
//   EXPECT_EQ(v.listados, (QStringList{u"DO2004"_qs}));
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace tessal_test {

struct DialogoFicheros {
    bool abierto = false;   // the action opened a file dialog
    QString carpetaInicial; // the folder it opened on
    QStringList filtros;    // as the dialog names them
    QStringList listados;   // the files it lists in p_strCarpeta under the filter asked for
    QStringList cortados;   // the columns and places it shows cut while it has room for them
    // Each listed file's size, kind and date as its detail view shows them.
    QMap<QString, QStringList> columnas;
};

// Runs the action, which opens a modal file dialog; once it shows, moves it
// to p_strCarpeta, selects its filter p_intFiltro (from 0), waits a few
// seconds at most for every name of p_Esperados to be listed, reads it and
// cancels it; with a name, keeps a screenshot of it first (Look.h).
DialogoFicheros verDialogoFicheros(const std::function<void()>& p_Abrir, const QString& p_strCarpeta,
                                   int p_intFiltro, const QStringList& p_Esperados,
                                   const QString& p_strCaptura = QString());

}  // namespace tessal_test
