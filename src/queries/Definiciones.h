#pragma once
// The columns of the two definition tables as the engine holds their rows,
// and the small readings of a row that every operation of the engine makes.
#include <QString>
#include <cstdint>

#include "common/IAlmacenDatos.h"
#include "platform/Error.h"
#include "platform/NumberText.h"

namespace queries {

// Positions in a selection row (CONSULTA_CAMPOS_SELECCION).
namespace sel {
constexpr int NOMBRE_BD = 1, DESCRIPCION = 2, TIPO_DATO_BD = 3, INDICE = 4, ESPECIAL = 5, OPERADOR = 6;
}
// Positions in an output row (CONSULTA_CAMPOS_SALIDA).
namespace sal {
constexpr int NOMBRE_BD = 1, DES_CAS = 2, DES_CAS_ABR = 3, DES_EUS = 4, DES_EUS_ABR = 5, ALINEACION = 6,
              LONGITUD = 7, TIPO_DATO = 8, ANCHURA_PAN = 9, ANCHURA_IMP = 10, TOTALIZAR = 11, INVISIBLE = 12,
              ORDEN = 13;
}

// A number of a definition row: its leading number, rounded halves to even.
inline int32_t lngNumeroFila(const QString& p_strTexto) {
    return plat::roundToLong(plat::leadingNumber(p_strTexto));
}

inline int32_t lngIndiceSeleccion(const storage::FilaDatos& p_Fila) {
    return lngNumeroFila(p_Fila.item(sel::INDICE));
}

inline QString strClaveSeleccion(int32_t p_lngIndice) {
    return QStringLiteral("K_") + QString::number(p_lngIndice);
}

// Shown in the list: INVISIBLE blank.
inline bool booVisible(const storage::FilaDatos& p_Fila) {
    return plat::trimBlanks(p_Fila.item(sal::INVISIBLE)).isEmpty();
}

inline bool booTotalizar(const storage::FilaDatos& p_Fila) {
    return !plat::trimBlanks(p_Fila.item(sal::TOTALIZAR)).isEmpty();
}

inline QString strTipoDato(const storage::FilaDatos& p_Fila) {
    return plat::upper(plat::trimBlanks(p_Fila.item(sal::TIPO_DATO)));
}

inline int32_t lngColumnaLista(const storage::FilaDatos& p_Fila) {
    return lngNumeroFila(p_Fila.item(QStringLiteral("COL_LIS")));
}

// A column or query name of the definitions, in brackets.
inline QString strNombreSQL(const QString& p_strNombre) {
    const QString n = plat::trimBlanks(p_strNombre);
    if (n.isEmpty() || n.contains(QLatin1Char(']')))
        throw plat::Error(QStringLiteral("Nombre de campo o tabla no válido: '") + p_strNombre + QLatin1Char('\''),
                          plat::err::InvalidCall);
    return QLatin1Char('[') + n + QLatin1Char(']');
}

// The position of the first output row of that column name (compared
// without regard to case); 0 when none.
inline int intPosicionSalida(const storage::FilasDatos& p_Salida, const QString& p_strCampo) {
    const QString campo = plat::trimBlanks(p_strCampo);
    for (int i = 1; i <= p_Salida.count(); ++i)
        if (plat::trimBlanks(p_Salida.item(i)->item(sal::NOMBRE_BD)).compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

}  // namespace queries
