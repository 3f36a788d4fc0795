/*
 * Answers the object manager's reads from text rows in memory, so its tests need no database. Rows
 * come from Fila objects or from a tab-separated file, and each is a list of texts whose positions
 * follow columnas(). booRecuperarDatos logs the call, then tells the two reads apart by the number
 * of fields asked for: one field gets object names, more get property rows. Tables, conditions and
 * sort fields are logged but not applied, so a test must put its rows in the order it wants
 * returned.
 */
#include "AlmacenPrueba.h"

#include <QFile>
#include <algorithm>

namespace objects_test {

// The positions matter: other code here uses 0 for OBJETO and 1 for ORDEN directly, and Fila
// creates exactly these 22 places.
QStringList columnas() {
    return QStringLiteral(
               "OBJETO ORDEN CAMPO DES_CAS DES_EUS TIPO OBLIGATORIO VAL_DEF NUM TAG CONTADOR PARTIDA "
               "SUBPARTIDA "
               "TIPO_DATO DECIMALES TIPO_EXT LON_EXT TIPO_SAL LON_SAL ADMITE_NEG CONTADOR_ALTERNATIVO "
               "MODALIDAD")
        .split(QLatin1Char(' '));
}

QStringList textos(const storage::ListaTextos& l) {
    QStringList out;
    for (const QString& t : l) out << t;
    return out;
}

Fila::Fila(const QString& objeto, const QString& campo, const QString& tipo, const QString& tipoDato) {
    for (int i = 0; i < 22; ++i) m_textos << QString();
    for (const char* c : {"NUM", "CONTADOR", "LON_EXT", "LON_SAL", "CONTADOR_ALTERNATIVO"})
        con(QString::fromLatin1(c), QStringLiteral("0"));
    con(QStringLiteral("OBJETO"), objeto);
    con(QStringLiteral("CAMPO"), campo);
    con(QStringLiteral("TIPO"), tipo);
    con(QStringLiteral("TIPO_DATO"), tipoDato);
}

// Returns the row itself, so that several columns can be set in one expression.
Fila& Fila::con(const QString& columna, const QString& valor) {
    const int i = columnas().indexOf(columna);
    Q_ASSERT(i >= 0);
    m_textos[i] = valor;
    return *this;
}

AlmacenPrueba::AlmacenPrueba(std::initializer_list<Fila> f) {
    int orden = 0;
    for (const Fila& x : f) {
        QStringList t = x.textos();
        // Replaces any ORDEN given by the row with a running number from 1, which does not start
        // again for each object.
        t[1] = QString::number(++orden);
        filas.push_back(t);
    }
}

AlmacenPrueba AlmacenPrueba::desdeFichero(const QString& ruta) {
    AlmacenPrueba a;
    QFile f(ruta);
    // A file that cannot be opened gives a store without rows, so callers should check the row
    // count.
    if (!f.open(QIODevice::ReadOnly)) return a;
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Starts at 1 to skip the column names. Blank lines were dropped above, but empty columns are
    // kept here, since losing one would shift the values after it.
    for (int i = 1; i < lineas.size(); ++i) a.filas.push_back(lineas[i].split(QLatin1Char('\t')));
    return a;
}

bool AlmacenPrueba::booRecuperarDatos(const storage::ListaTextos& p_Campos,
                                      const storage::ListaTextos& p_Tablas,
                                      const storage::CondicionesDatos& p_Opciones,
                                      const storage::ListaTextos& p_CamposOrdenacion,
                                      storage::FilasDatos& p_Datos) {
    // Logged before the failure switches are looked at, so a read that is made to fail is recorded
    // too.
    llamadas.push_back({textos(p_Campos), textos(p_Tablas), textos(p_CamposOrdenacion), p_Opciones.count()});
    p_Datos.clear();
    const QStringList cols = columnas();
    if (p_Campos.count() == 1) {
        if (fallaObjetos) return false;
        std::vector<QString> nombres = objetos;
        // Names set by the test are returned as they stand, even unsorted or without rows;
        // otherwise the distinct ones are taken from the rows and sorted.
        if (nombres.empty()) {
            for (const QStringList& f : filas)
                if (std::find(nombres.begin(), nombres.end(), f[0]) == nombres.end()) nombres.push_back(f[0]);
            std::sort(nombres.begin(), nombres.end());
        }
        for (const QString& n : nombres) {
            auto fila = std::make_shared<storage::FilaDatos>();
            fila->add(n);
            p_Datos.add(fila);
        }
        return true;
    }
    if (fallaPropiedades) return false;
    for (const QStringList& f : filas) {
        auto fila = std::make_shared<storage::FilaDatos>();
        // A field that is not a dictionary column has index -1, for which value() gives an empty
        // text.
        for (const QString& c : p_Campos) fila->add(f.value(cols.indexOf(c)));
        p_Datos.add(fila);
    }
    return true;
}

}  // namespace objects_test
