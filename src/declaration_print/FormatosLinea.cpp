/*
 * Lays out a positional plan for each of the processor's formats when the first line is asked
 * about, then tries a line against those plans in order, so the earliest match wins. The type
 * readers take a format that a lookup returned.
 */
#include "declaration_print/FormatosLinea.h"

#include "recordformat/clsProcesadorFicheros.h"

namespace declaration_print {

void FormatosLinea::Preparar() {
    // The vector grows only in this one pass, so pointers handed out by the lookups stay valid as
    // long as this object.
    if (m_booListos) return;
    m_booListos = true;
    for (const auto& f : m_procesador.colFormatos()) {
        Formato l;
        l.plan = recordformat::PlanFormato(*f);
        l.formato = f.get();
        const int i = l.plan.intCampo(QStringLiteral("TIPO_REG"));
        if (i >= 0 && l.plan.campos()[size_t(i)].fila == 0) l.tipoRegistro = i;
        m_formatos.push_back(std::move(l));
    }
}

const FormatosLinea::Formato* FormatosLinea::formato(const QString& p_strLinea) {
    Preparar();
    for (const Formato& l : m_formatos)
        if (l.plan.booIdentifica(p_strLinea)) return &l;
    return nullptr;
}

const FormatosLinea::Formato* FormatosLinea::formato(QLatin1String p_Linea) {
    Preparar();
    for (const Formato& l : m_formatos)
        if (l.plan.booIdentifica(p_Linea)) return &l;
    return nullptr;
}

// Needs a format whose tipoRegistro is not -1, as it indexes the fields. Positions count from 1: a
// field at 3 of length 2 needs 4 characters.
QString FormatosLinea::strTipo(const Formato& p_Formato, const QString& p_strLinea) {
    const recordformat::PlanFormato::Campo& tipo = p_Formato.plan.campos()[size_t(p_Formato.tipoRegistro)];
    // A line that ends before the field's last character has no type.
    if (p_strLinea.size() < tipo.inicio + tipo.longitud - 1) return QString();
    return p_Formato.plan.vista(p_strLinea, p_Formato.tipoRegistro).toString();
}

QLatin1String FormatosLinea::tipo(const Formato& p_Formato, QLatin1String p_Linea) {
    const recordformat::PlanFormato::Campo& tipo = p_Formato.plan.campos()[size_t(p_Formato.tipoRegistro)];
    if (p_Linea.size() < tipo.inicio + tipo.longitud - 1) return {};
    return p_Formato.plan.vista(p_Linea, p_Formato.tipoRegistro);
}

}  // namespace declaration_print
