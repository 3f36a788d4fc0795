#pragma once
// The routines the plain reports print with: justification, value formats,
// column and header builders, rule, dash, blank and totals lines. Every
// line goes to the current printer in a fixed-pitch font, so widths are
// numbers of characters.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Amount.h"
#include "platform/Collection.h"
#include "platform/Value.h"

namespace attached_documents {

// Alignment codes.
constexpr int32_t kAlinDerecha = 10, kAlinIzquierda = 11, kAlinCentro = 12;
// Kind codes of the values.
constexpr int32_t kTipoTexto = 31, kTipoFecha = 32, kTipoEntero = 33, kTipoDosDecimales = 34;

struct ColumnaInforme {
    QString TITULO;
    int16_t ANCHO = 0;
    int32_t ALIN = 0;
    int32_t TIPO = 0;
    int32_t ALINTIT = 0;
    bool TOTCOL = false;
    plat::Amount TOT;
};
using ColumnasInforme = plat::Collection<std::shared_ptr<ColumnaInforme>>;

struct ItemCabecera {
    QString VAL;
    int16_t TAM = 0;
};
using LineaCabecera = plat::Collection<ItemCabecera>;
using LineasCabecera = plat::Collection<std::shared_ptr<LineaCabecera>>;

// A data row: one value per column, in column order.
using FilaInforme = plat::Collection<plat::Value>;
using FilasInforme = plat::Collection<std::shared_ptr<FilaInforme>>;

namespace FInformes {

// Trailing blanks dropped, cut to the width (then trimmed), filled with
// blanks to the width: 10 before, 11 after, 12 around (the odd blank after).
QString strJustificar(const QString& p_strTexto, int32_t p_lngTipo, int32_t p_lngAlineacion, int32_t p_lngAncho);
// A value printed by its kind code (32 date, 33 whole number, 34 to 38 with
// 2, 1, 3, 4, 5 decimals, any other as text); "." groups thousands and ","
// marks decimals.
QString strFormatearValor(int32_t p_lngTipo, const plat::Value& p_varValor);
void AddColumnaInforme(const QString& p_strTitulo, int16_t p_intAncho, int32_t p_lngAlin, int32_t p_lngTipo,
                       int32_t p_lngAlinTit, bool p_booTotal, ColumnasInforme& p_colColumnas);
void NuevaLineaCabecera(LineasCabecera& p_colLineas);
void AddItemLineaCabecera(const QString& p_strValor, int16_t p_intTama, LineasCabecera& p_colLineas);
// Rule and dash lines are 118 characters on a portrait page, 150 on a
// landscape one.
void ImprimirRaya();
void ImprimirGuiones(int32_t p_lngLineas);
void ImprimirLineasBlanco(int32_t p_lngLineas);
void ImprimirTotales(ColumnasInforme& p_colColumnas, int16_t& p_intPosTotal, const QString& p_strLiteralTotal);

}  // namespace FInformes

}  // namespace attached_documents
