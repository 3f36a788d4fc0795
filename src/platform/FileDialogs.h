#pragma once
// The file-open dialog of every program. The programs write their filters as
// "description|patterns|description|patterns", the patterns of one filter
// separated by ";"; Qt's dialog takes "description (patterns)".
#include <QString>
#include <QStringList>

class QWidget;

namespace plat {

// The filters in Qt's form, one per description and patterns pair, each
// showing its patterns once (a description that already ends with them keeps
// them once). "*.*" is every file, those without a full stop in their name
// included, and is handed to Qt as "*". A text without "|" is one filter of
// patterns alone; a pair without patterns gives no filter.
QStringList fileDialogFilters(const QString& p_strFiltro);

// The file the user picks in the folder or at the path given, with the filters
// in Qt's form and the one selected at first; empty when cancelled. In Qt's
// own dialog the size, kind and date show whole, in the program's language,
// and the name takes the width left; the places on the left are as wide as
// their longest name.
QString chooseFileToOpen(QWidget* p_Padre, const QString& p_strTitulo, const QString& p_strInicio,
                         const QStringList& p_Filtros, const QString& p_strElegido = QString());

}  // namespace plat
