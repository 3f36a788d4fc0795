/*
 * Works out once which donor text fills which field of record "2", then builds each donor's line
 * from that table. booPreparar reads the dictionary and the format into m_Textos, m_Copias and
 * m_Fuentes; Comunes points m_Campos at slots of m_Valores or at the declarant's texts;
 * booConstruir refills m_Valores and hands m_Campos to the format. The calls must come in that
 * order, with Comunes again for each new declarant. When the plan does not hold,
 * booObtenerRegistros goes through clsDonante, whose rules booConstruir mirrors, so the two must
 * change together.
 */
#include "donors/PlanRegistroDonante.h"

#include "common/BFG_STR.h"
#include "declarants/Comun.h"
#include "declarants/RegistroPersona.h"
#include "donors/clsDonante.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "shell/VarGlobal.h"

namespace donors {

namespace {

namespace col = objects::col;
using Celda = objects::clsDefinicionObjeto::Celda;
const QString& kObjeto = objects::kDonante;
const QString kReg = QStringLiteral("REG_DONANTE");
const QString kTipoRegistro = QStringLiteral("2");


// The tag and text of each property that the amount conversion and the
// copies of the by-name build take part in, in their order; false when that
// build would list them by name (a row whose name is not its key, a tag or
// counter that is no plain number).
struct Participante {
    int intTexto;
    QString strTag;
};
bool booParticipantes(const objects::clsDefinicionObjeto& p_Def, const std::vector<int>& p_Textos,
                      std::vector<Participante>& p_Lista) {
    const int n = p_Def.Propiedades.count();
    for (int i = 1; i <= n; ++i) {
        const storage::FilaDatosPtr* f = p_Def.Propiedades.itemAt(i);
        const QString* campo = f && *f ? (*f)->itemAt(col::CAMPO) : nullptr;
        const QString* clave = p_Def.Propiedades.keyRefAt(i);
        if (!campo || !clave || campo->isEmpty() || *campo != *clave) return false;
    }
    for (int i = 1; i <= n; ++i) {
        const Celda* tag = p_Def.celda(i, col::TAG);
        if (!tag) return false;
        if (tag->codigo.isEmpty()) continue;
        const Celda* contador = p_Def.celda(i, col::CONTADOR);
        if (!contador || !contador->esNumero) return false;
        // A counter of 0 has no text (its slot in p_Textos is -1), and a negative one has a text
        // but takes no part. Neither may be listed with -1, as the index is later used unchecked.
        if (contador->numero > 0) p_Lista.push_back({p_Textos[size_t(i)], tag->codigo});
    }
    return true;
}

}  // namespace

// Each early return leaves m_booListo false, which sends booObtenerRegistros to the by-name build.
// A second call starts a new plan from nothing.
bool PlanRegistroDonante::booPreparar() {
    m_booListo = false;
    // The pointers in m_Campos lead into vectors rebuilt below, so Comunes has to be called again
    // before a record is built by position.
    m_Comunes = nullptr;
    m_Textos.clear();
    m_Copias.clear();
    m_Fuentes.clear();
    // Made without a word: what would say something leaves every record to
    // the by-name build, which says it.
    plat::ScopedRecordingMessages silencio;
    try {
        const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
        if (!shell::gobjProcesadorDeclaracion) return false;
        const recordformat::ClsFormatoPtr* formato = shell::gobjProcesadorDeclaracion->colFormatos().find(kTipoRegistro);
        if (!formato || !*formato) return false;
        m_Formato = recordformat::PlanFormato(**formato);
        if (m_Formato.booTieneTabla()) return false;

        // The texts in the order the by-name build adds them: the donor's,
        // then its record's, each property with a counter.
        std::vector<Participante> participantes[2];
        int indice = 0;
        for (const QString* objeto : {&kObjeto, &kReg}) {
            const objects::clsDefinicionObjeto& d = objetos.definicion(*objeto);
            // Positions count from 1, so slot 0 stays unused, and -1 marks a property without a
            // text. For a donor definition of three rows with counters 5, 0 and 7 the map ends as
            // -1, 0, -1, 1.
            std::vector<int> textos(size_t(d.Propiedades.count()) + 1, -1);
            for (int i = 1; i <= d.Propiedades.count(); ++i) {
                const Celda* c = d.celda(i, col::CONTADOR);
                if (!c || !c->esNumero) return false;
                if (c->numero == 0) continue;
                textos[size_t(i)] = int(m_Textos.size());
                Texto t;
                t.definicion = &d;
                t.intPosicion = i;
                t.strPropiedad = d.strPropiedad(i);
                t.strClave = c->clave;
                t.booRegistro = objeto == &kReg;
                m_Textos.push_back(std::move(t));
            }
            if (!booParticipantes(d, textos, participantes[indice++])) return false;
        }
        if (!objetos.booCrearObjeto(kReg, m_MoldeRegistro)) return false;
        std::vector<QString> leidos;
        for (Texto& t : m_Textos) {
            const QString tipo = t.definicion->strTipoDato(t.strPropiedad);
            for (const char* k : {"TEXTO", "EPIGRAFE", "MARCA", "CODIGO", "ENTERO"})
                if (tipo == QLatin1String(k)) t.booCalla = true;
            if (t.booRegistro) {
                // indexOf counts from 1 and gives 0 for a name it lacks; -1 sends the text to the
                // read by name.
                t.intLeido = m_MoldeRegistro.indexOf(t.strPropiedad);
                if (t.intLeido == 0) t.intLeido = -1;
            } else {
                // For the donor this is the place in leidos, not in the instance: booConstruir
                // uses it to index the positions that m_LecturaTextos finds.
                t.intLeido = int(leidos.size());
                leidos.push_back(t.strPropiedad);
            }
        }
        if (!m_LecturaTextos.booPreparar(objetos, kObjeto, leidos)) return false;
        QStringList& claves = m_Claves;
        claves.clear();
        for (const Texto& t : m_Textos) {
            if (claves.contains(t.strClave, Qt::CaseInsensitive)) return false;
            claves << t.strClave;
        }
        // Only the donor's amounts lose their points, before any copy.
        for (const Participante& p : participantes[0])
            if (p.strTag.contains(QStringLiteral("IMP"))) m_Textos[size_t(p.intTexto)].booImporte = true;
        for (const std::vector<Participante>& lista : participantes) {
            for (const Participante& p : lista) {
                // A tag part of C and digits copies the text under another counter. With 40 texts,
                // "C12" on text 3 as the first copy adds K_12 as entry 40 of m_Claves and 3 to
                // m_Copias, so m_Valores[40] is later filled from m_Valores[3].
                if (!p.strTag.contains(QLatin1Char('C'))) continue;
                plat::Collection<QString> partes;
                common::BFG_STR::DescomponerCadena(p.strTag, QStringLiteral(","), partes, 0, true);
                for (const QString& parte : partes) {
                    if (parte.size() <= 1 || parte.front() != u'C') continue;
                    int64_t n = 0;
                    for (QChar c : parte.mid(1)) {
                        if (c < u'0' || c > u'9') break;
                        n = n * 10 + (c.unicode() - u'0');
                        // Checked at each digit, so a long run of digits cannot overflow the
                        // 64-bit sum.
                        if (n > 0x7FFFFFFF) return false;
                    }
                    const QString destino = QStringLiteral("K_") + QString::number(n);
                    if (claves.contains(destino, Qt::CaseInsensitive)) return false;
                    claves << destino;
                    m_Copias.push_back(p.intTexto);
                }
            }
        }
        // Marks a text as wanted. An index past the texts is a copy, whose source the loop over
        // m_Copias marks instead.
        auto tomar = [&](int valor) {
            if (valor >= 0 && size_t(valor) < m_Textos.size()) m_Textos[size_t(valor)].booTomado = true;
        };
        for (const recordformat::PlanFormato::Campo& c : m_Formato.campos()) {
            Fuente fuente;
            if (c.contador != 0) {
                const QString clave = QStringLiteral("K_") + QString::number(c.contador);
                // The record's own texts and copies are looked up first; a counter that none of
                // them has is left to the declarant's collection by its key.
                fuente.intValor = int(claves.indexOf(clave));
                if (fuente.intValor < 0) fuente.strClave = clave;
                tomar(fuente.intValor);
            }
            m_Fuentes.push_back(fuente);
        }
        for (int copia : m_Copias) tomar(copia);
        // Sized only once all keys are in: Comunes keeps pointers to these strings, so the vector
        // must not grow afterwards.
        m_Valores.assign(size_t(claves.size()), QString());
        m_Campos.assign(m_Fuentes.size(), nullptr);

        m_Registro = m_MoldeRegistro;
        // booConstruir puts texts straight into these three by position, so they have to be string
        // properties.
        for (const char* p : {"NIF_DON", "NIF_REP", "NOMBRE"})
            if (objetos.strTipoMemoria(kReg, QString::fromLatin1(p)) != QLatin1String("STR")) return false;
        m_intNifDon = m_MoldeRegistro.indexOf(QStringLiteral("NIF_DON"));
        m_intNifRep = m_MoldeRegistro.indexOf(QStringLiteral("NIF_REP"));
        m_intNombre = m_MoldeRegistro.indexOf(QStringLiteral("NOMBRE"));
        if (!m_intNifDon || !m_intNifRep || !m_intNombre) return false;
        // The names stand in the order of the enum Leido, whose values pick them.
        if (!m_Lectura.booPreparar(objetos, kObjeto, {u"COD_REP"_qs, u"NIF"_qs, u"NOMBRE_REP"_qs, u"NOMBRE"_qs}))
            return false;
        m_booListo = silencio->shown.empty();
    } catch (const std::exception&) {
        m_booListo = false;
    }
    return m_booListo;
}

// Needs a successful booPreparar first. Pointers into p_Comunes are kept, so the collection must
// neither go away nor change while this declarant's donors are built.
void PlanRegistroDonante::Comunes(const objects::ValoresMAC& p_Comunes) {
    m_Comunes = &p_Comunes;
    m_booComprobar = true;
    // A text the declarant's already hold is refused by the by-name build.
    m_booComunesBien = true;
    for (const QString& clave : m_Claves)
        if (p_Comunes.contains(clave)) m_booComunesBien = false;
    for (size_t i = 0; i < m_Fuentes.size(); ++i) {
        const Fuente& f = m_Fuentes[i];
        // The slots are refilled in place, so the pointer taken here serves every donor that
        // follows.
        m_Campos[i] = f.intValor >= 0 ? &m_Valores[size_t(f.intValor)]
                      : f.strClave.isEmpty() ? nullptr
                                             : p_Comunes.find(f.strClave);
    }
}

QString PlanRegistroDonante::valor(const objects::InstanciaObjeto& p_Donante, Leido p_Leido) const {
    QString v;
    if (m_Lectura.booTexto(p_Leido, p_Donante, v)) return v;
    return declarants::persona::strValor(kObjeto, m_Lectura.nombre(p_Leido), p_Donante);
}

bool PlanRegistroDonante::booConstruir(const objects::InstanciaObjeto& p_Donante, QString& p_strLinea) {
    return plat::trap(QStringLiteral("(Donante) ObtenerRegistros"), [&] {
        // The record as made from its mould, the donor's three texts put
        // in: only those change from one donor to the next.
        const bool menor = plat::leadingNumber(plat::trimBlanks(valor(p_Donante, kCodRep))) != 0;
        const QString nif = valor(p_Donante, kNif);
        // Both NIF fields are written each time because m_Registro still holds the previous donor:
        // COD_REP "2" puts the NIF in NIF_REP and the mould's value in NIF_DON, "0" does the
        // reverse.
        m_Registro.item(m_intNifDon) = menor ? m_MoldeRegistro.item(m_intNifDon) : plat::Value(nif);
        m_Registro.item(m_intNifRep) = menor ? plat::Value(nif) : m_MoldeRegistro.item(m_intNifRep);
        m_Registro.item(m_intNombre) = valor(p_Donante, menor ? kNombreRep : kNombre);
        // Where the donor holds each text's value, found once for its keys.
        const std::vector<int>* posiciones = m_LecturaTextos.posiciones(p_Donante);
        for (size_t i = 0; i < m_Textos.size(); ++i) {
            Texto& t = m_Textos[i];
            QString& texto = m_Valores[i];
            const plat::Value* v = nullptr;
            if (t.booRegistro) {
                if (t.intLeido >= 0) v = &m_Registro.item(t.intLeido);
            } else if (const int en = posiciones ? (*posiciones)[size_t(t.intLeido)] : 0) {
                v = &p_Donante.item(en);
            }
            // A silent text stays as it is when nothing takes it or when its value equals the one
            // it was made from. The others are made every time, wanted or not, because making them
            // may show a message.
            if (v && t.booCalla && (!t.booTomado || (t.booHecho && *v == t.ultimo))) continue;
            texto = v ? t.definicion->strValorFIC(t.intPosicion, t.strPropiedad, *v)
                      : t.definicion->strValorFIC(t.strPropiedad, t.booRegistro ? m_Registro : p_Donante);
            if (t.booImporte) texto.remove(QLatin1Char('.'));
            // Cleared after a read by name, so that a value kept from an earlier donor is not
            // mistaken for the source of this text.
            t.booHecho = v && t.booCalla;
            if (t.booHecho) t.ultimo = *v;
        }
        // Runs after the loop, so that copies take amounts with their points already dropped.
        for (size_t i = 0; i < m_Copias.size(); ++i) m_Valores[m_Textos.size() + i] = m_Valores[size_t(m_Copias[i])];
        p_strLinea = m_Formato.strConstruir(m_Campos);
        return !p_strLinea.isEmpty();
    });
}

bool PlanRegistroDonante::booObtenerRegistros(const objects::InstanciaObjeto& p_Donante,
                                              plat::Collection<QString>& p_Registros) {
    static const objects::ValoresMAC ninguno;
    const objects::ValoresMAC& comunes = m_Comunes ? *m_Comunes : ninguno;
    if (!m_booListo || !m_Comunes || !m_booComunesBien)
        return clsDonante().booObtenerRegistros(comunes, p_Donante, p_Registros);
    if (m_booComprobar) {
        m_booComprobar = false;
        const int antes = p_Registros.count();
        const bool bien = clsDonante().booObtenerRegistros(comunes, p_Donante, p_Registros);
        QString linea;
        bool mio = false;
        {
            plat::ScopedRecordingMessages silencio;
            mio = booConstruir(p_Donante, linea);
            if (!silencio->shown.empty()) m_booListo = false;
        }
        // The plan survives only if the by-name build added exactly one record, with the same text
        // and the same result. Otherwise m_booListo stays false for later declarants too, until
        // booPreparar runs again.
        if (p_Registros.count() != antes + 1 || p_Registros.item(antes + 1) != linea || mio != bien) m_booListo = false;
        return bien;
    }
    QString linea;
    const bool bien = booConstruir(p_Donante, linea);
    // Added even when blank, as clsDonante::booGenerarRegistro does with its own.
    p_Registros.add(linea);
    return bien;
}

}  // namespace donors
