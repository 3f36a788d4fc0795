#pragma once
// A format's field table laid out once for a run: where each field lies in a
// line, its length, counter and kind, table rows unrolled. Runs that fill,
// split or check many lines of one format read fields by position here
// instead of finding them by name per line. The plan holds the format's
// fields: it stays valid while the format is loaded and unchanged.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "recordformat/Elementos.h"

namespace recordformat {

class PlanFormato {
  public:
    struct Campo {
        int32_t inicio = 0;    // offset in the line, from 0
        int32_t longitud = 0;  // with prefix and suffix
        int32_t contador = 0;  // 0: the field takes no value
        int32_t fila = 0;      // row of its table, from 1; 0 outside one
        QString nombre;
        QString tabla;
        QString tipo;  // the kind as defined ("NUM", "TXT" ...)
        const ClsCampo* campo = nullptr;
        // What a check of its text and an identification ask of it.
        ClsCampo::Comprobacion comprobacion;
        bool defineTipo = false;
        QString ciego;  // trimmed and upper-cased
        // What a build asks of it: its value's formatting, and for a field
        // without a counter the text it always takes, when that is written
        // without a word.
        ClsCampo::Relleno relleno;
        bool hayFijo = false;
        QString fijo;
    };

    PlanFormato() = default;
    explicit PlanFormato(const ClsFormato& p_Formato);

    const QString& strFormato() const { return m_strFormato; }
    const std::vector<Campo>& campos() const { return m_campos; }
    int32_t lngLongitud() const { return m_lngLongitud; }
    bool booTieneTabla() const { return m_booTabla; }

    // The position of a field in campos(), -1 when none: by name (and table
    // and row for a field in a table), or by counter (-1 too when two
    // fields share it).
    int intCampo(const QString& p_strNombre, const QString& p_strTabla = QString(), int32_t p_lngFila = 0) const;
    int intContador(int32_t p_lngContador) const;

    // Whether every field that tells the format holds its blind value.
    bool booIdentifica(const QString& p_strRegistro) const;
    // A field's text as the line holds it (shorter or empty past its end).
    QStringView vista(QStringView p_strRegistro, int p_intCampo) const;
    // The same two over a line in the host form, whose bytes are its
    // characters (Latin-1).
    bool booIdentifica(QLatin1String p_Registro) const;
    QLatin1String vista(QLatin1String p_Registro, int p_intCampo) const {
        const Campo& c = m_campos[size_t(p_intCampo)];
        return c.inicio < 0 ? QLatin1String() : p_Registro.mid(c.inicio, c.longitud);
    }
    // Whether the line's every field passes its check (ClsFormato::
    // booVerificarRegistro finds nothing); false too for a format with
    // tables or a field of an unknown kind, which only that check reports.
    bool booSinHallazgos(QLatin1String p_Registro) const;
    // Every field's text, in campos() order, into a vector that is reused.
    void Partir(QStringView p_strRegistro, std::vector<QString>& p_Textos) const;

    // A line from one value per field in campos() order (null: no value
    // found for its counter), with the same messages and results as a build
    // by counter from a collection; empty when it cannot be built. Formats
    // with tables are built from collections only. A record without any
    // data is the caller's to refuse, as the processor does.
    QString strConstruir(const std::vector<const QString*>& p_Valores) const;
    // A line from one value per field, each by its place, as
    // ClsFormato::strConstruirRegistro builds it from values in order (COL),
    // when every value is written without a word; empty for any other, and
    // for a format with tables, which the format builds and tells.
    QString strConstruirEnOrden(const std::vector<QString>& p_Valores) const;

  private:
    QString m_strFormato;
    std::vector<Campo> m_campos;
    int32_t m_lngLongitud = 0;
    bool m_booTabla = false;
};

}  // namespace recordformat
