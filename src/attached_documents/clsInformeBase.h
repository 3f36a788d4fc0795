#pragma once
// A plain report printed line by line in a fixed-pitch font: a long free
// text broken into lines and pages (free-text mode), or a table of columns
// with a totals line. Each page has a header (title, subtitle, header
// lines, a rule), the body and a footer with the date and the page number.
#include <QString>
#include <cstdint>

#include "attached_documents/FInformes.h"

namespace attached_documents {

class clsInformeBase {
  public:
    QString strTitulo;
    QString strSubTitulo;
    QString Literal_Total;
    // Column (from 1) of Literal_Total in the totals line; 0: the first
    // column without a total, fixed when the totals line is printed.
    int16_t Pos_Total = 0;
    // Replaces the date and page numbers of the footer when not empty.
    QString strLineaPie;
    // 1 portrait, 2 landscape.
    int32_t Orientacion = 1;
    bool ModoTexto = false;
    // The text of free-text mode; its lines end with a carriage return and a line feed.
    QString m_Texto;
    // Language of the footer: "EUS" Basque, anything else Castilian.
    QString strIdioma;
    // The printer to print on, by device name; empty: the current printer.
    QString strImpresora;

    // The rows of table mode; the report reads the caller's collection.
    void setDatos(const std::shared_ptr<FilasInforme>& p_colDatos) { m_colDatos = p_colDatos; }

    // Prints the report, as one print document.
    void Inicializar();
    void AddCol(const QString& p_strTitulo, int16_t p_intAncho, int32_t p_Alin, int32_t p_Tipo, int32_t p_Alin_Tit,
                bool p_booTotal);
    void AddLineaCabecera();
    void AddItemCabecera(const QString& p_strValor, int16_t p_intTama);

    // The number of lines a text takes at the width, for the page count.
    static int32_t CalcularNumLineas(const QString& p_strTexto, int32_t p_lngAncho);

  private:
    bool booLanzarInforme();
    bool booLanzarTexto();
    void ImprimirCabecera();
    void ImprimirFila(const FilaInforme& p_colFila);
    void ImprimirPie(int32_t p_lngPagina, int32_t p_lngTotalPaginas);
    void ImprimirLineaTexto(QString& p_strResto, int32_t p_lngAncho);

    std::shared_ptr<FilasInforme> m_colDatos = std::make_shared<FilasInforme>();
    ColumnasInforme m_colColumnas;
    LineasCabecera m_colCabecera;
    int32_t m_lngLineasPagina = 65;
};

}  // namespace attached_documents
