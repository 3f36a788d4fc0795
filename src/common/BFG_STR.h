#pragma once
// Splitting separated texts, fitting a text into a fixed width and finding the
// last occurrence of a character.
#include <QString>
#include <cstdint>

#include "platform/Collection.h"

namespace common::BFG_STR {

// Kinds and alignments of strJustificar.
constexpr int16_t TipoNumero = 33;
constexpr int16_t TipoTexto = 31;
constexpr int16_t AlinearDerecha = 10;    // fill on the left
constexpr int16_t AlinearIzquierda = 11;  // fill on the right
constexpr int16_t Centrar = 12;

// Splits at the first separator (empty means "|", only its first character
// counts). False only for an empty text.
bool DividirCadena(const QString& p_strCadena, const QString& p_strSeparador, QString& p_strPrimera,
                   QString& p_strResto, bool p_booRecortar = false);

// Empties `p_colPartes` and fills it with the parts of the text, then with
// empty texts up to the minimum count. In keyed mode each part is keyed by its
// own text; a repeated part is shown and left out.
void DescomponerCadena(const QString& p_strCadena, const QString& p_strSeparador,
                       plat::Collection<QString>& p_colPartes, int16_t p_intMinimo, bool p_booRecortar,
                       bool p_booConClave = false);

// Fits a text (or, for TipoNumero, an unsigned number padded with zeros) into
// the length, cutting and filling as the alignment says.
QString strJustificar(const QString& p_strCadena, int16_t p_intTipo, int16_t p_intAlineacion,
                      int32_t p_lngLongitud);

// 1-based position of the last occurrence of the first of `p_strCaracteres`; 0 when absent.
int32_t strBurcarCaracterDesdeElFinal(const QString& p_strCadena, const QString& p_strCaracteres);

}  // namespace common::BFG_STR
