#pragma once
// The data file's formats laid out once per run, in the processor's order,
// to tell a line's format, length and record type by position instead of
// identifying the format and finding its type field by name per line.
#include <QString>
#include <vector>

#include "recordformat/PlanFormato.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace declaration_print {

class FormatosLinea {
  public:
    struct Formato {
        recordformat::PlanFormato plan;
        recordformat::ClsFormato* formato = nullptr;
        int tipoRegistro = -1;  // the field TIPO_REG outside any table; -1: none
    };

    // The processor's formats, laid out at the first line asked about.
    explicit FormatosLinea(recordformat::clsProcesadorFicheros& p_Procesador) : m_procesador(p_Procesador) {}

    // The first format that identifies the line, as the processor's would;
    // null when none does.
    const Formato* formato(const QString& p_strLinea);
    // The record type of a line of that format, as an extraction by name
    // gives it.
    static QString strTipo(const Formato& p_Formato, const QString& p_strLinea);
    // The same two over a line in the host form, its bytes its characters.
    const Formato* formato(QLatin1String p_Linea);
    static QLatin1String tipo(const Formato& p_Formato, QLatin1String p_Linea);

  private:
    void Preparar();

    recordformat::clsProcesadorFicheros& m_procesador;
    std::vector<Formato> m_formatos;
    bool m_booListos = false;
};

}  // namespace declaration_print
