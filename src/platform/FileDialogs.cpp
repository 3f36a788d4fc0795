#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace plat {

QStringList fileDialogFilters(const QString& p_strFiltro) {
    QStringList partes = p_strFiltro.split(QLatin1Char('|'));
    if (partes.size() == 1) partes.prepend(QString());  // patterns alone
    QStringList out;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QStringList mostrados, patrones;
        for (const QString& p : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString patron = p.trimmed();
            if (patron.isEmpty()) continue;
            mostrados << patron;
            // Qt's dialogs, and the desktop's, read "*.*" as names with a full stop.
            const QString qt = patron == QLatin1String("*.*") ? QStringLiteral("*") : patron;
            if (!patrones.contains(qt)) patrones << qt;
        }
        if (patrones.isEmpty()) continue;
        QString descripcion = partes[i].trimmed();
        for (const QString& ya : {mostrados.join(QLatin1Char(' ')), mostrados.join(QLatin1Char(';')),
                                  patrones.join(QLatin1Char(' '))}) {
            const QString entre = QLatin1Char('(') + ya + QLatin1Char(')');
            if (!ya.isEmpty() && descripcion.endsWith(entre)) {
                descripcion = descripcion.chopped(entre.size()).trimmed();
                break;
            }
        }
        const QString lista = QLatin1Char('(') + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
        out << (descripcion.isEmpty() ? lista : descripcion + QLatin1Char(' ') + lista);
    }
    return out;
}

QString chooseFileToOpen(QWidget* p_Padre, const QString& p_strTitulo, const QString& p_strInicio,
                         const QStringList& p_Filtros, const QString& p_strElegido) {
    QString elegido = p_Filtros.contains(p_strElegido) ? p_strElegido : p_Filtros.value(0);
    return QFileDialog::getOpenFileName(p_Padre, p_strTitulo, p_strInicio, p_Filtros.join(QStringLiteral(";;")),
                                        &elegido);
}

}  // namespace plat
