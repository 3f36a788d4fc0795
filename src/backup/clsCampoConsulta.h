#pragma once
// One column of the backup content report, from a row of the reference
// database's table "COPIASEGURIDAD_CAMPOS".
#include <QString>
#include <cstdint>

#include "common/BFG_BAS.h"

namespace backup {

class clsCampoConsulta {
  public:
    QString strIdioma = QStringLiteral("C");
    QString strNombre;     // "CAMPO" trimmed and in capitals
    QString strTitulo;     // "TIT_CAS" for "C", else "TIT_EUS", as stored
    QString strAlinecion;  // "ALINEACION" trimmed and in capitals
    // Read but not used by the report.
    QString strTipo, strLongitud, strDescripcion, strVisible;

    // Every column is read even after one fails (each failure shown under
    // "Cargar Valores de Campo"); false when any failed.
    bool booCargar(const common::BFG_BAS::FilaConsulta& p_Valores);
    // The list's alignment: "C" 2 centred, "D" 1 right, anything else 0 left.
    int32_t lngColAlignment() const;
};

}  // namespace backup
