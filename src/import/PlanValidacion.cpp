/*
 * Splits lines and builds preview rows by character position, with one plan per record format that
 * outlives the line. formato() finds or creates the plan, which callers then hand to Partir() and
 * strFilaVista(). Each of these has its own state in the plan: the first line treated moves it
 * from SinProbar to Listo or PorNombre, and it is not tried again. Partir() compares its layout
 * with a split made by the engine before using it, while strFilaVista() relies on the format's
 * field definitions alone.
 */
#include "import/PlanValidacion.h"

#include "platform/Trap.h"
#include "recordformat/Valores.h"

namespace import {

namespace {

PlanValidacion::Tramo tramo(const recordformat::ClsCampo& p_Campo) {
    PlanValidacion::Tramo t;
    const int32_t inicio = p_Campo.lngPosicionInicial();
    // The engine counts positions from 1 and QString from 0, so position 5 becomes 4. Zero or less
    // becomes -1, which extraer() answers with a null text.
    t.inicio = inicio <= 0 ? -1 : inicio - 1;
    t.longitud = p_Campo.lngLongRealCampo();
    t.final = p_Campo.lngPosicionFinal();
    return t;
}

// The field's text as ClsCampo::strExtraerValor takes it.
QString extraer(const PlanValidacion::Tramo& p_Tramo, const QString& p_strLinea) {
    // mid() stops at the end of the line: 5 characters from index 8 of a 10-character line give 2.
    return p_Tramo.inicio < 0 ? QString() : p_strLinea.mid(p_Tramo.inicio, p_Tramo.longitud);
}

// QString's == takes null and empty as equal, so nullness is compared apart.
bool mismoTexto(const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; }

}  // namespace

PlanValidacion::Formato* PlanValidacion::formato(const QString& p_strNombre) {
    for (const auto& f : m_colFormatos)
        if (f->nombre == p_strNombre) return f->formato ? f.get() : nullptr;
    // A name the engine does not know is stored too, with formato null, so its later lines are
    // answered by the loop above without asking the engine again.
    auto f = std::make_unique<Formato>();
    f->nombre = p_strNombre;
    plat::quietly([&] {
        if (const recordformat::ClsFormatoPtr* hallado = m_Motor.colFormatos().find(p_strNombre)) {
            f->formato = hallado->get();
            f->longitud = f->formato->lnglongitud();
        }
    });
    // The plans are held by unique_ptr, so a pointer handed out earlier stays good when the vector
    // grows.
    m_colFormatos.push_back(std::move(f));
    return m_colFormatos.back()->formato ? m_colFormatos.back().get() : nullptr;
}

void PlanValidacion::PrepararMac(Formato& p_Formato, const QString& p_strLinea,
                                 const objects::ValoresMAC& p_PorNombre) {
    // Set before the checks, so that every early return leaves the format by name and no later
    // line repeats the attempt.
    p_Formato.mac = Formato::PorNombre;
    std::vector<Tramo> tramos;
    std::vector<const recordformat::ClsCampo*> campos;
    for (const auto& e : p_Formato.formato->colCampos()) {
        const recordformat::ClsCampo* c = e->campo();
        // Only fields with a counter take part in the split.
        if (!c || c->lngContador == 0) continue;
        campos.push_back(c);
        tramos.push_back(tramo(*c));
    }
    // The engine's own split of this line tells the keys and shows the
    // places: anything else (two fields of one counter among them) stays by name.
    if (campos.empty() || p_PorNombre.count() != static_cast<int>(campos.size()) || !p_PorNombre.keysIdentity())
        return;
    // Key and text must both agree, in the same order; the collection counts from 1, so campos[0]
    // is compared with element 1.
    for (size_t i = 0; i < campos.size(); ++i) {
        const int p = static_cast<int>(i) + 1;
        if (p_PorNombre.keyRef(p) != campos[i]->strClaveContador() ||
            !mismoTexto(p_PorNombre(p), extraer(tramos[i], p_strLinea)))
            return;
    }
    // The plan changes only once every field has agreed, and Listo comes last.
    p_Formato.molde.reshape(p_PorNombre);
    p_Formato.tramosMac = std::move(tramos);
    p_Formato.mac = Formato::Listo;
}

void PlanValidacion::Partir(Formato& p_Formato, const QString& p_strLinea, objects::ValoresMAC& p_Valores) {
    if (p_Formato.mac == Formato::Listo) {
        // p_Valores needs the molde's shape before the loop writes to it by index.
        p_Valores.reshape(p_Formato.molde);
        std::vector<QString>& ultimos = p_Formato.ultimos;
        // Entries added here are null, which the test below takes as having no earlier text to
        // share.
        ultimos.resize(p_Formato.tramosMac.size());
        for (size_t i = 0; i < p_Formato.tramosMac.size(); ++i) {
            const Tramo& t = p_Formato.tramosMac[i];
            QString& ultimo = ultimos[i];
            // Only a field wholly inside the line: its text is exactly those characters.
            const bool dentro = t.inicio >= 0 && t.longitud > 0 && t.inicio + t.longitud <= p_strLinea.size();
            // The comparison goes through a view and allocates nothing. When the characters are
            // the same, ultimo is kept and the assignment shares its buffer.
            if (!dentro || ultimo.isNull() || QStringView(p_strLinea).mid(t.inicio, t.longitud) != ultimo)
                ultimo = extraer(t, p_strLinea);
            p_Valores(static_cast<int>(i) + 1) = ultimo;
        }
        return;
    }
    // The engine gets a copy of the name, because the plan's own nombre is the key that formato()
    // searches by.
    QString f = p_Formato.nombre;
    m_Motor.booFTO_MAC(p_strLinea, p_Valores, f);
    // This line already has its values from the engine; the layout serves the lines after it.
    if (p_Formato.mac == Formato::SinProbar) PrepararMac(p_Formato, p_strLinea, p_Valores);
}

void PlanValidacion::PrepararVista(Formato& p_Formato) {
    p_Formato.vista = Formato::PorNombre;
    recordformat::Valores campos;
    if (!plat::quietly([&] { m_Motor.ObtenerDatosFormato(p_Formato.nombre, campos); })) return;
    std::vector<Tramo> tramos;
    for (const plat::Value& v : campos) {
        // Each row names its field, found among the format's own fields as
        // the extraction by name finds it: a name it cannot find (a field
        // of a table, none) has its box there, every row.
        const QString nombre = recordformat::textoValor(recordformat::coleccionDe(v)(8));
        // One field that cannot be placed gives up the whole preview layout: the spans gathered so
        // far are dropped and the state stays PorNombre.
        if (nombre.isEmpty()) return;
        const recordformat::ElementoPtr* e = p_Formato.formato->colCampos().find(nombre);
        const recordformat::ClsCampo* c = e ? (*e)->campo() : nullptr;
        if (!c || c->booEnTabla()) return;
        tramos.push_back(tramo(*c));
    }
    p_Formato.tramosVista = std::move(tramos);
    p_Formato.vista = Formato::Listo;
}

QString PlanValidacion::strFilaVista(Formato& p_Formato, const QString& p_strLinea) {
    if (p_Formato.vista == Formato::SinProbar) PrepararVista(p_Formato);
    if (p_Formato.vista != Formato::Listo) return QString();
    // Empty but not null: a format with no preview fields gives an empty row, while null tells the
    // caller to read by name.
    QString fila(QLatin1String(""));
    for (const Tramo& t : p_Formato.tramosVista) {
        // A line too short for the field gives it empty, as ClsFormato::strExtraerCampo does.
        if (p_strLinea.size() >= t.final - 1) fila += extraer(t, p_strLinea);
        // A tab follows every field, the last and the empty ones included, so three fields always
        // give three tabs.
        fila += QLatin1Char('\t');
    }
    return fila;
}

// Unlike formato(), this search creates no plan, so asking about a format not yet treated gives
// false and changes nothing.
const PlanValidacion::Formato* PlanValidacion::hallado(const QString& p_strFormato) const {
    for (const auto& f : m_colFormatos)
        if (f->nombre == p_strFormato) return f.get();
    return nullptr;
}

bool PlanValidacion::booPartidoPorPosicion(const QString& p_strFormato) const {
    const Formato* f = hallado(p_strFormato);
    return f && f->mac == Formato::Listo;
}

bool PlanValidacion::booVistaPorPosicion(const QString& p_strFormato) const {
    const Formato* f = hallado(p_strFormato);
    return f && f->vista == Formato::Listo;
}

}  // namespace import
