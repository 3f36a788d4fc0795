#include "declaration_print/FormatosLinea.h"

#include "recordformat/clsProcesadorFicheros.h"

namespace declaration_print {

const FormatosLinea::Formato* FormatosLinea::formato(const QString& p_strLinea) {
    if (!m_booListos) {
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
    for (const Formato& l : m_formatos)
        if (l.plan.booIdentifica(p_strLinea)) return &l;
    return nullptr;
}

QString FormatosLinea::strTipo(const Formato& p_Formato, const QString& p_strLinea) {
    const recordformat::PlanFormato::Campo& tipo = p_Formato.plan.campos()[size_t(p_Formato.tipoRegistro)];
    // A line that ends before the field's last character has no type.
    if (p_strLinea.size() < tipo.inicio + tipo.longitud - 1) return QString();
    return p_Formato.plan.vista(p_strLinea, p_Formato.tipoRegistro).toString();
}

}  // namespace declaration_print
