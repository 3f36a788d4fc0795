#pragma once
// A storage object for the object manager's tests: it answers the two reads
// of the load from rows held in memory, the way the database storage does.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "objects/clsgestorObjetos.h"
#include "common/IAlmacenDatos.h"

namespace objects_test {

// The dictionary columns in their order.
QStringList columnas();

// One dictionary row; the counters and lengths start at "0", all else empty.
class Fila {
  public:
    Fila(const QString& objeto, const QString& campo, const QString& tipo,
         const QString& tipoDato = QString());
    Fila& con(const QString& columna, const QString& valor);
    const QStringList& textos() const { return m_textos; }

  private:
    QStringList m_textos;
};

class AlmacenPrueba : public storage::IAlmacenDatos {
  public:
    AlmacenPrueba() = default;
    explicit AlmacenPrueba(std::vector<QStringList> filas) : filas(std::move(filas)) {}
    AlmacenPrueba(std::initializer_list<Fila> filas);
    // The rows of a tab-separated file whose first line names the columns.
    static AlmacenPrueba desdeFichero(const QString& ruta);

    // Property rows in the order they are returned.
    std::vector<QStringList> filas;
    // When set, the first read answers these names instead of the distinct
    // objects of the rows in name order.
    std::vector<QString> objetos;
    bool fallaObjetos = false;
    bool fallaPropiedades = false;

    struct Llamada {
        QStringList campos, tablas, orden;
        int opciones = 0;
    };
    std::vector<Llamada> llamadas;

    bool booRecuperarDatos(const storage::ListaTextos& p_Campos, const storage::ListaTextos& p_Tablas,
                           const storage::CondicionesDatos& p_Opciones,
                           const storage::ListaTextos& p_CamposOrdenacion,
                           storage::FilasDatos& p_Datos) override;
    bool booRecuperarDatosSQL(const QString&, storage::FilasDatos&, bool) override { return false; }
};

QStringList textos(const storage::ListaTextos& l);

}  // namespace objects_test
