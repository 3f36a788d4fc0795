#pragma once
// A storage object over tables held in memory, for the screen manager's
// tests: distinct rows of the asked columns, in the asked order.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "common/IAlmacenDatos.h"

namespace screens_test {

struct Tabla {
    QStringList columnas;
    std::vector<QStringList> filas;
};

class AlmacenMemoria : public storage::IAlmacenDatos {
  public:
    // Tables keyed by name in capitals.
    std::map<QString, Tabla> tablas;
    // Tables whose read answers false.
    QStringList fallan;
    int lecturas = 0;

    // A tab-separated file whose first line names the columns.
    void cargar(const QString& p_strTabla, const QString& p_strRuta);
    void vaciar(const QString& p_strTabla);
    void agregar(const QString& p_strTabla, const QStringList& p_fila);

    bool booRecuperarDatos(const storage::ListaTextos& p_Campos, const storage::ListaTextos& p_Tablas,
                           const storage::CondicionesDatos& p_Opciones,
                           const storage::ListaTextos& p_CamposOrdenacion,
                           storage::FilasDatos& p_Datos) override;
    bool booRecuperarDatosSQL(const QString&, storage::FilasDatos&, bool) override { return false; }
};

}  // namespace screens_test
