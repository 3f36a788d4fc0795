/*
 * Flattens a record format into a list of entries, one per field and one per field of each table
 * row, and uses it to recognise, split, check and build fixed-width records. The constructor fills
 * the list once, and an entry's index is then the field's identity: lookups return it, and split
 * texts and values to write follow the same order. Reading goes through views cut from the record.
 * Building appends field by field and gives back a null string when the result can't be trusted to
 * fit the format.
 */
#include "recordformat/PlanFormato.h"

#include "platform/Trap.h"

namespace recordformat {

namespace {

// Row 0 marks a field outside any table; table rows count from 1.
PlanFormato::Campo entrada(const ClsCampo& p_Campo, const QString& p_strTabla, int32_t p_lngFila) {
    PlanFormato::Campo c;
    // Positions in the format count from 1 and those in the plan from 0, so a field at position 11
    // gets inicio 10.
    c.inicio = p_Campo.lngPosicionInicial(p_lngFila) - 1;
    c.longitud = p_Campo.lngLongRealCampo();
    c.contador = p_Campo.lngContador;
    c.fila = p_lngFila;
    c.nombre = p_Campo.strNombreCampo;
    c.tabla = p_strTabla;
    c.tipo = p_Campo.strTipoCampo;
    // A plain pointer, which strConstruir follows later: the field must outlive the plan. The
    // other members are taken now and don't follow later changes to the field.
    c.campo = &p_Campo;
    c.comprobacion = p_Campo.comprobacion();
    c.defineTipo = p_Campo.booDefineTipo;
    c.ciego = p_Campo.strCiegoComparable();
    c.relleno = p_Campo.relleno();
    // An unknown kind's default would say so: it is left to the field.
    if (c.contador == 0 && c.relleno.conocida)
        c.hayFijo = ClsCampo::booAnadirValorFichero(c.relleno, p_Campo.strValorDefecto(), c.fijo);
    return c;
}

}  // namespace

PlanFormato::PlanFormato(const ClsFormato& p_Formato) : m_strFormato(p_Formato.strNombre()) {
    for (const auto& e : p_Formato.colCampos()) {
        if (const ClsCampo* campo = e->campo()) {
            m_campos.push_back(entrada(*campo, QString(), 0));
        } else if (const clsTabla* t = e->tabla()) {
            m_booTabla = true;
            // Entries go row by row. In a table of 3 fields, the second field of row 2 lies 3 + 1
            // = 4 places after the table's first entry.
            for (int32_t fila = 1; fila <= t->lngFilas; ++fila)
                for (const ClsCampoPtr& c : t->colCampos()) m_campos.push_back(entrada(*c, t->strNombre(), fila));
        }
    }
    m_lngLongitud = p_Formato.lnglongitud();
}

int PlanFormato::intCampo(const QString& p_strNombre, const QString& p_strTabla, int32_t p_lngFila) const {
    const QString nombre = p_strNombre.trimmed();
    const QString tabla = p_strTabla.trimmed();
    for (size_t i = 0; i < m_campos.size(); ++i) {
        const Campo& c = m_campos[i];
        if (c.nombre.compare(nombre, Qt::CaseInsensitive) != 0 || c.tabla.compare(tabla, Qt::CaseInsensitive) != 0)
            continue;
        // The row counts only for table fields; outside a table p_lngFila is ignored.
        if (c.tabla.isEmpty() || c.fila == p_lngFila) return int(i);
    }
    return -1;
}

int PlanFormato::intContador(int32_t p_lngContador) const {
    // Counter 0 means the field has none, so it can't be searched for.
    if (p_lngContador == 0) return -1;
    int hallado = -1;
    for (size_t i = 0; i < m_campos.size(); ++i) {
        if (m_campos[i].contador != p_lngContador) continue;
        // A counter held by two entries is ambiguous and gives -1, as for one not found. This
        // covers the fields of a table with two or more rows, since each row repeats the counter.
        if (hallado >= 0) return -1;
        hallado = int(i);
    }
    return hallado;
}

namespace {

// As ClsCampo::booLlevaCiego: the field's text, blanks off both ends, is its
// blind value upper-cased.
template <class Vista>
bool llevaCiego(Vista texto, const QString& ciego) {
    while (!texto.isEmpty() && QChar(texto.front()) == u' ') texto = texto.mid(1);
    while (!texto.isEmpty() && QChar(texto.back()) == u' ') texto.chop(1);
    if (texto.size() != ciego.size()) return false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar letra(texto[i]);
        // Each letter may match as it stands or upper-cased: " ab " is trimmed to "ab" and matches
        // "AB". A field of blanks matches only an empty blind value.
        if (letra != ciego[i] && letra.toUpper() != ciego[i]) return false;
    }
    return true;
}

}  // namespace

bool PlanFormato::booIdentifica(const QString& p_strRegistro) const {
    for (size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].fila == 0 && m_campos[i].defineTipo &&
            !llevaCiego(vista(QStringView(p_strRegistro), int(i)), m_campos[i].ciego))
            return false;
    // With no defining field outside tables, any record is accepted.
    return true;
}

QStringView PlanFormato::vista(QStringView p_strRegistro, int p_intCampo) const {
    const Campo& c = m_campos[size_t(p_intCampo)];
    // With a negative start, mid would return a clipped piece from the start of the record instead
    // of nothing.
    if (c.inicio < 0) return {};
    // A short record is no error: with inicio 10 and longitud 5, a record of 12 characters yields
    // 2, and one of 10 yields none.
    return p_strRegistro.mid(c.inicio, c.longitud);
}

bool PlanFormato::booIdentifica(QLatin1String p_Registro) const {
    for (size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].fila == 0 && m_campos[i].defineTipo &&
            !llevaCiego(vista(p_Registro, int(i)), m_campos[i].ciego))
            return false;
    return true;
}

bool PlanFormato::booSinHallazgos(QLatin1String p_Registro) const {
    // Tables aren't examined here, so false doesn't prove that the record has a finding.
    if (m_booTabla) return false;
    for (size_t i = 0; i < m_campos.size(); ++i) {
        const ClsCampo::Comprobacion& c = m_campos[i].comprobacion;
        // A text field of a known kind, without affixes, that may be left
        // blank, takes anything.
        if (c.conocida && c.clase == ClsCampo::Comprobacion::Clase::Texto && !c.obligatorio &&
            c.prefijo.isEmpty() && c.sufijo.isEmpty())
            continue;
        if (!ClsCampo::booSinHallazgos(c, vista(p_Registro, int(i)))) return false;
    }
    return true;
}

void PlanFormato::Partir(QStringView p_strRegistro, std::vector<QString>& p_Textos) const {
    p_Textos.resize(m_campos.size());
    for (size_t i = 0; i < m_campos.size(); ++i) p_Textos[i] = vista(p_strRegistro, int(i)).toString();
}

QString PlanFormato::strConstruir(const std::vector<const QString*>& p_Valores) const {
    // Values are matched by index alone, hence the exact count; a null pointer stands for a field
    // without a value.
    if (m_booTabla || p_Valores.size() != m_campos.size()) return QString();
    QString linea;
    const bool sinFallo = plat::trap(QStringLiteral("Construir Registro"), [&] {
        EstadoConstruccion estado;
        linea.reserve(qMax(m_lngLongitud, 0));
        for (size_t i = 0; i < m_campos.size(); ++i) {
            const Campo& c = m_campos[i];
            // A value that is written without a word goes straight into the
            // line; the rest is the field's, which tells what is wrong.
            if (c.hayFijo) {
                linea += c.fijo;
                continue;
            }
            const QString* valor = p_Valores[i];
            // Fields without a counter, missing values and empty mandatory ones skip the quick
            // path and go to strValorFichero, which records the outcome in estado.
            if (c.contador != 0 && valor && !(c.comprobacion.obligatorio && valor->isEmpty()) &&
                ClsCampo::booAnadirValorFichero(c.relleno, *valor, linea))
                continue;
            linea += c.campo->strValorFichero(valor, estado);
        }
        return estado.booCorrecto;
    });
    // The length check catches fields that don't add up to the format's length: 99 characters for
    // a format of 100 are rejected.
    if (!sinFallo || linea.size() != m_lngLongitud) return QString();
    return linea;
}

// Stricter than strConstruir: there is no fallback to the field, so the first value that can't be
// written ends the build. Fixed texts aren't used either, so p_Valores must also carry the text of
// those fields, as the output of Partir does.
QString PlanFormato::strConstruirEnOrden(const std::vector<QString>& p_Valores) const {
    if (m_booTabla || p_Valores.size() != m_campos.size()) return QString();
    QString linea;
    linea.reserve(qMax(m_lngLongitud, 0));
    for (size_t i = 0; i < m_campos.size(); ++i) {
        const Campo& c = m_campos[i];
        const QString& valor = p_Valores[i];
        if ((c.comprobacion.obligatorio && valor.isEmpty()) ||
            !ClsCampo::booAnadirValorFichero(c.relleno, valor, linea))
            return QString();
    }
    return linea.size() == m_lngLongitud ? linea : QString();
}

}  // namespace recordformat
