/*
 * Answers reads from tables held in memory, filled from tab-separated files or row by row. Table
 * names are matched in any case, column names exactly. A read sorts whole rows before it picks the
 * asked columns, so the order may use a column that is not returned.
 */
#include "AlmacenMemoria.h"

#include <QFile>
#include <algorithm>
#include <set>

namespace screens_test {

void AlmacenMemoria::cargar(const QString& p_strTabla, const QString& p_strRuta) {
    QFile f(p_strRuta);
    if (!f.open(QIODevice::ReadOnly)) qFatal("fixture missing");
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    Tabla t;
    t.columnas = lineas.value(0).split(QLatin1Char('\t'));
    for (int i = 1; i < lineas.size(); ++i) t.filas.push_back(lineas[i].split(QLatin1Char('\t')));
    tablas[p_strTabla.toUpper()] = t;
}

void AlmacenMemoria::vaciar(const QString& p_strTabla) {
    // Keeps the columns, so a later read succeeds with no rows instead of failing.
    tablas[p_strTabla.toUpper()].filas.clear();
}

void AlmacenMemoria::agregar(const QString& p_strTabla, const QStringList& p_fila) {
    tablas[p_strTabla.toUpper()].filas.push_back(p_fila);
}

bool AlmacenMemoria::booRecuperarDatos(const storage::ListaTextos& p_Campos,
                                       const storage::ListaTextos& p_Tablas, const storage::CondicionesDatos&,
                                       const storage::ListaTextos& p_Orden, storage::FilasDatos& p_Datos) {
    // Failed reads count too, and they leave the result empty.
    ++lecturas;
    p_Datos.clear();
    const QString nombre = p_Tablas.item(1).toUpper();
    if (fallan.contains(nombre)) return false;
    auto it = tablas.find(nombre);
    if (it == tablas.end()) return false;
    const Tabla& t = it->second;
    auto valor = [&](const QStringList& fila, const QString& col) {
        // An unknown column (index -1) or a row too short gives an empty text.
        return fila.value(t.columnas.indexOf(col)).trimmed();
    };
    std::vector<QStringList> filas = t.filas;
    std::stable_sort(filas.begin(), filas.end(), [&](const QStringList& a, const QStringList& b) {
        for (const QString& c : p_Orden) {
            const QString x = valor(a, c), y = valor(b, c);
            bool nx = false, ny = false;
            const double dx = x.toDouble(&nx), dy = y.toDouble(&ny);
            // Two numbers compare by value, so 9 comes before 10; as text, "10" would come first.
            // Equal values such as 1 and 1.0 pass to the next order column.
            if (nx && ny) {
                if (dx != dy) return dx < dy;
            } else if (x != y) {
                return x < y;
            }
        }
        return false;
    });
    std::set<QStringList> vistas;
    for (const QStringList& f : filas) {
        QStringList r;
        for (const QString& c : p_Campos) r << valor(f, c);
        // The first of equal results keeps its sorted place.
        if (!vistas.insert(r).second) continue;
        auto fila = std::make_shared<storage::FilaDatos>();
        for (const QString& x : r) fila->add(x);
        p_Datos.add(fila);
    }
    return true;
}

}  // namespace screens_test
