/*
 * Translates between fixed-width text records and collections of values, guided by an ordered,
 * keyed list of elements in which fields and tables are told apart by campo() and tabla().
 * Elements are added first, then one walk over the list hands out start positions, which have to
 * be renewed after the list or a length changes. Reading, verifying and building walk the same
 * list in the same order, so that order is the layout of the record. Much of the work runs inside
 * plat::trap, whose result is taken as false when the body throws.
 */
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/Elementos.h"

namespace recordformat {

void ClsFormato::setStrNombre(const QString& p_strNombre) {
    m_strNombre = plat::upper(plat::trimBlanks(p_strNombre));
}

// Sums the real lengths of the elements, so an empty format measures 0. Both builders compare
// their finished line with this total, which makes it the contract for the size of a record.
int32_t ClsFormato::lnglongitud() const {
    int32_t n = 0;
    for (const auto& e : m_campos) {
        if (auto c = e->campo())
            n += c->lngLongRealCampo();
        else if (auto t = e->tabla())
            n += t->lngLongRealTabla();
    }
    return n;
}

bool ClsFormato::booTieneTabla() const {
    for (const auto& e : m_campos)
        if (e->tabla()) return true;
    return false;
}

// Adds one small collection to p_Datos under the format's name. It holds the name itself and,
// under the key TAB, either the text TAB or a null string when the format has no table. An empty
// format adds nothing and returns false.
bool ClsFormato::booExiste_Si_No_Tabla(Valores& p_Datos) {
    return plat::trap(QStringLiteral("Formato-Tabla"), [&] {
        if (m_campos.isEmpty()) return false;
        auto d = nuevosValores();
        d->add(m_strNombre, m_strNombre);
        d->add(booTieneTabla() ? QStringLiteral("TAB") : QString(), QStringLiteral("TAB"));
        p_Datos.add(plat::Value(d), m_strNombre);
        return true;
    });
}

// ---- Loading ----

bool ClsFormato::booAgregarCampo(const Valores& p_Datos, bool p_booConClave,
                                 const QString& p_strCampoPosterior) {
    return plat::trap(QStringLiteral("Agregar Campo"), [&] {
        auto campo = std::make_shared<ClsCampo>();
        campo->AsignarPropiedades(p_Datos, p_booConClave);
        if (p_strCampoPosterior.isEmpty()) {
            m_campos.add(campo, campo->strNombreCampo);
        } else {
            // Positions in this collection count from 1, so 0 means the name was not found. With
            // A, B, C and p_strCampoPosterior B, the position is 2 and the new field lands between
            // A and B. Start positions are not renewed here; the caller has to run
            // booAgregar_LngIni_Campos once its changes are done.
            int posicion = m_campos.indexOf(p_strCampoPosterior);
            if (posicion == 0)
                throw plat::err::fault(plat::err::SubscriptOutOfRange);
            m_campos.insertBefore(posicion, campo, campo->strNombreCampo);
        }
        return true;
    });
}

void ClsFormato::AgregarTabla(const clsTablaPtr& p_Tabla) {
    // A table without a name is dropped silently, since the name is its key in the list. The
    // pointer itself must not be null, because it is used before the trap begins.
    if (p_Tabla->strNombre().isEmpty()) return;
    plat::trap(QStringLiteral("Agregar Tabla"), [&] { m_campos.add(p_Tabla, p_Tabla->strNombre()); });
}

void ClsFormato::AgregarCampoTabla(const QString& p_strTabla, const Valores& p_Datos,
                                   int32_t& p_intRestantes) {
    plat::trap(QStringLiteral("Agregar Tabla_Campo "), [&] {
        clsTabla* t = m_campos.item(p_strTabla)->tabla();
        // The name may belong to a plain field, which has no table to extend. The throw leaves
        // p_intRestantes as the caller passed it, because it is assigned only after the field has
        // been added.
        if (!t) throw plat::err::fault(plat::err::TypeMismatch);
        t->AgregarCampo(p_Datos, false);
        p_intRestantes = t->intCamposEsperados;
    });
}

// Gives each element its start position, counting from 1. Two fields with real lengths 10 and 5
// start at 1 and 11, and the next element would start at 16. Nothing in this loop moves p after a
// table, so the table's own call has to do it. A table that returns false ends the walk, and the
// elements behind it keep their earlier positions.
bool ClsFormato::booAgregar_LngIni_Campos() {
    int32_t p = 1;
    for (const auto& e : m_campos) {
        if (auto c = e->campo()) {
            c->booAgregar_LngIni_Campos(false, p, 0);
            p += c->lngLongRealCampo();
        } else if (auto t = e->tabla()) {
            if (!t->booAgregar_LngIni_Campos(p)) return false;
        }
    }
    return true;
}

// ---- Lookups (they throw; the processor shows the fault) ----

namespace {
// Raised when a name leads to an element of the wrong kind, such as a table where a field was
// asked for. Callers thus get a subscript fault instead of a null pointer.
[[noreturn]] void noEncontrado() {
    throw plat::err::fault(plat::err::SubscriptOutOfRange);
}
}  // namespace

// Returns intLongCampo, not the real length that the layout adds up. A field inside a table is
// reached only through its table's name; with an empty p_strTabla the search covers just the top
// level of the format.
int32_t ClsFormato::lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const {
    if (!p_strTabla.isEmpty()) {
        clsTabla* t = m_campos.item(p_strTabla)->tabla();
        if (!t) noEncontrado();
        return t->colCampos().item(p_strCampo)->intLongCampo;
    }
    ClsCampo* c = m_campos.item(p_strCampo)->campo();
    if (!c) noEncontrado();
    return c->intLongCampo;
}

int32_t ClsFormato::lngContadorCampo(const QString& p_strCampo) const {
    ClsCampo* c = m_campos.item(p_strCampo)->campo();
    if (!c) noEncontrado();
    return c->lngContador;
}

int32_t ClsFormato::lngNumFilasTabla(const QString& p_strTabla) const {
    clsTabla* t = m_campos.item(p_strTabla)->tabla();
    if (!t) noEncontrado();
    return t->lngFilas;
}

// Returns a plain pointer to a field the format keeps owning, so it must not be deleted or used
// after that field is removed. A table name made only of blanks counts as no table. When nothing
// matches, or the name found is a table, a message is shown and the result is null, so callers
// need no message of their own.
ClsCampo* ClsFormato::booIdentificarCampo(const QString& p_strNombre, const QString& p_strTabla) const {
    ClsCampo* campo = nullptr;
    if (plat::trimBlanks(p_strTabla).isEmpty()) {
        if (const ElementoPtr* e = m_campos.find(p_strNombre)) campo = (*e)->campo();
    } else if (const ElementoPtr* e = m_campos.find(p_strTabla)) {
        if (clsTabla* t = (*e)->tabla())
            if (const ClsCampoPtr* c = t->colCampos().find(p_strNombre)) campo = c->get();
    }
    if (!campo)
        aviso(QStringLiteral("El Nombre del Campo ") + p_strNombre +
                  QStringLiteral(" no existe en el Formato ") + m_strNombre,
              QStringLiteral("Identificar Campo"));
    return campo;
}

// ---- Reading ----

bool ClsFormato::booIdentificarRegistro(const QString& p_strRegistro) const {
    // Every top-level field marked booDefineTipo must accept the record, and the first refusal
    // settles the answer. Tables are skipped. A format without such fields therefore recognises
    // any record.
    return plat::trap(QStringLiteral("Identificar Registro"), [&] {
        for (const auto& e : m_campos) {
            ClsCampo* c = e->campo();
            if (!c || !c->booDefineTipo) continue;
            if (!c->booLlevaCiego(p_strRegistro)) return false;
        }
        return true;
    });
}

QString ClsFormato::strExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                    const QString& p_strTabla, int32_t p_intNumFila) const {
    QString texto;
    plat::trap(QStringLiteral("Extraer Campo"), [&] {
        if (p_strNombre.isEmpty()) {
            aviso(QStringLiteral("Nombre de Campo vacío"), QStringLiteral("Extraer Campo"));
            return;
        }
        ClsCampo* c = booIdentificarCampo(p_strNombre, p_strTabla);
        if (!c) return;
        if (!c->booEnTabla()) {
            // Only plain fields are checked against the length of the line. If lngPosicionFinal()
            // is 20, a line of 19 characters is read, while one of 18 gives a null string, the
            // same result as for an unknown field.
            if (p_strRegistro.size() < c->lngPosicionFinal() - 1) return;
            texto = c->strExtraerValor(p_strRegistro);
        } else {
            texto = c->strExtraerValor(p_strRegistro, p_intNumFila);
        }
    });
    return texto;
}

// Returns the cached set of counter keys, rebuilding it when the format has changed. The signature
// holds one entry per element, tables included, and the cache counts as current only if the
// elements are the same objects in the same order with the same keys. The pointer leads to a
// member, so its contents change at the next rebuild. Null means two fields share a key and the
// caller must take the longer way.
const Valores* ClsFormato::moldeMAC() const {
    if (m_hayMoldeMAC && m_firmaMoldeMAC.size() == size_t(m_campos.count())) {
        size_t i = 0;
        bool igual = true;
        for (const auto& e : m_campos) {
            const PiezaMolde& p = m_firmaMoldeMAC[i++];
            if (e.get() != p.elemento) {
                igual = false;
                break;
            }
            if (!p.campo) continue;
            if (p.campo->lngContador == 0) {
                igual = p.clave.isNull();
            } else {
                const QString& clave = p.campo->strClaveContador();
                // Comparing the data pointers first avoids comparing characters when both strings
                // still share one buffer, the usual case for an unchanged field.
                igual = (clave.constData() == p.clave.constData() && clave.size() == p.clave.size()) ||
                        clave == p.clave;
            }
            if (!igual) break;
        }
        if (igual) return &m_moldeMAC;
    }
    // The flag is cleared before rebuilding, so leaving early on a repeated key cannot pass off a
    // half-filled signature as valid. Such a format is tried again at each call.
    m_hayMoldeMAC = false;
    m_firmaMoldeMAC.clear();
    Valores molde;
    for (const auto& e : m_campos) {
        const ClsCampo* c = e->campo();
        const bool conClave = c && c->lngContador != 0;
        // Two fields of one counter: the split says so, every time.
        if (conClave && !molde.tryAdd(QString(), c->strClaveContador())) return nullptr;
        m_firmaMoldeMAC.push_back({e.get(), c, conClave ? c->strClaveContador() : QString()});
    }
    m_moldeMAC = std::move(molde);
    m_hayMoldeMAC = true;
    return &m_moldeMAC;
}

bool ClsFormato::booCargar_Maestro(const QString& p_strRegistro, Valores& p_Datos, FormaValores p_forma) {
    // Split by counter into an empty collection: the keys are those of every
    // line of the format, so only the values are new.
    if (p_forma == FormaValores::MAC && p_Datos.isEmpty()) {
        if (const Valores* molde = moldeMAC()) {
            p_Datos.reshape(*molde);
            int k = 0;
            // Signature entries and template items were added in the same order, so the k-th entry
            // with a key fills item k. With counters 3, 0 and 7, the first field goes to item 1,
            // the second has a null key and is skipped, and the third goes to item 2.
            for (const PiezaMolde& p : m_firmaMoldeMAC)
                if (!p.clave.isNull()) p_Datos.item(++k) = p.campo->strExtraerValor(p_strRegistro);
            return true;
        }
    }
    return plat::trap(QStringLiteral("Cargar Maestro"), [&] {
        for (const auto& e : m_campos) {
            if (auto c = e->campo()) {
                if (!c->booCargar_Maestro(p_strRegistro, 0, p_Datos, p_forma)) return false;
            } else if (auto t = e->tabla()) {
                // Tables take part only in the MAO form and are passed over in the others. The
                // first element that fails ends the load, and values already added stay in
                // p_Datos.
                if (p_forma == FormaValores::MAO && !t->booCargar_Maestro(p_strRegistro, p_Datos, p_forma))
                    return false;
            }
        }
        return true;
    });
}

// An element that returns false does not stop the others, so p_Datos gets what can be read. A
// thrown fault does end the walk, which is why both flags are combined at the end. Plain fields
// are passed row 0.
bool ClsFormato::booObtenerValorCampoTabla(const QString& p_strRegistro, Valores& p_Datos) {
    bool correcto = true;
    bool sinFallo = plat::trap(QStringLiteral("Llenar_Campo_Tabla "), [&] {
        for (const auto& e : m_campos) {
            if (auto c = e->campo()) {
                if (!c->booLlenarColeccion(p_strRegistro, 0, p_Datos)) correcto = false;
            } else if (auto t = e->tabla()) {
                if (!t->booObtenerValorCampo(p_strRegistro, p_Datos)) correcto = false;
            }
        }
    });
    return sinFallo && correcto;
}

bool ClsFormato::booFTO_CamposValoresCOL(const QString& p_strRegistro, Valores& p_Datos) {
    bool correcto = true;
    bool sinFallo = plat::trap(QStringLiteral("FTO_Campos ValoresCOL "), [&] {
        for (const auto& e : m_campos) {
            if (auto c = e->campo()) {
                if (!c->booFTO_CamposValoresCOL(p_strRegistro, 0, p_Datos)) correcto = false;
            } else if (auto t = e->tabla()) {
                if (!t->booFTO_CamposValoresCOL(p_strRegistro, p_Datos)) correcto = false;
            }
        }
    });
    return sinFallo && correcto;
}

// ---- Building ----

QString ClsFormato::strConstruirRegistro(const Valores& p_Datos, FormaValores p_forma) const {
    // The position passed to a field counts every element, tables included, so it matches the
    // element's place in the list. The same estado goes through all of them and decides the result
    // once the whole line is put together.
    QString linea;
    const int32_t longitud = lnglongitud();
    bool sinFallo = plat::trap(QStringLiteral("Construir Registro"), [&] {
        EstadoConstruccion estado;
        linea.reserve(qMax(longitud, 0));
        int posicion = 0;
        for (const auto& e : m_campos) {
            ++posicion;
            if (auto c = e->campo())
                linea += c->strValorFichero(p_Datos, p_forma, posicion, estado);
            else if (auto t = e->tabla())
                linea += t->strValorFichero(p_Datos, p_forma, estado);
        }
        return estado.booCorrecto;
    });
    // A line of the wrong size would shift the fields behind the error. If the elements add up to
    // 15 and the texts give 14 characters, the caller gets a null string, not a shortened record.
    if (!sinFallo || linea.size() != longitud) return QString();
    return linea;
}

QString ClsFormato::strConstruirRegistro(const plat::Collection<QString>& p_Datos) const {
    // A table takes its rows from collections, which plain texts cannot hold.
    if (booTieneTabla()) return strConstruirRegistro(valoresDe(p_Datos), FormaValores::MAC);
    QString linea;
    const int32_t longitud = lnglongitud();
    bool sinFallo = plat::trap(QStringLiteral("Construir Registro"), [&] {
        EstadoConstruccion estado;
        linea.reserve(qMax(longitud, 0));
        for (const auto& e : m_campos)
            if (auto c = e->campo()) linea += c->strValorFichero(p_Datos, estado);
        return estado.booCorrecto;
    });
    if (!sinFallo || linea.size() != longitud) return QString();
    return linea;
}

bool ClsFormato::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor,
                                 const QString& p_strNombreCampo, const QString& p_strTabla,
                                 int32_t p_intNumFila) {
    return plat::trap(QStringLiteral("Asignar Valor"), [&] {
        if (p_strNombreCampo.isEmpty()) {
            aviso(QStringLiteral("Nombre de Campo vacío"), QStringLiteral("Asignar Valor"));
            return false;
        }
        ClsCampo* c = booIdentificarCampo(p_strNombreCampo, p_strTabla);
        if (!c) return false;
        // The row number counts only for a field inside a table; for a plain field it is replaced
        // by 0, whatever the caller passed. The record is changed in place.
        return c->BooAsignarValor(p_strRegistro, p_strValor, c->booEnTabla() ? p_intNumFila : 0);
    });
}

// ---- Verifying ----

bool ClsFormato::booVerificarRegistro(const QString& p_strRegistro, Valores& p_Errores,
                                      clsInformeErrores* p_objInforme) {
    // The walk continues after an element fails, so p_Errores can gather the errors of the whole
    // record in one pass.
    bool correcto = true;
    bool sinFallo = plat::trap(QStringLiteral("Verificar Registro"), [&] {
        for (const auto& e : m_campos) {
            if (auto c = e->campo()) {
                if (!c->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) correcto = false;
            } else if (auto t = e->tabla()) {
                if (!t->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) correcto = false;
            }
        }
    });
    return sinFallo && correcto;
}

bool ClsFormato::booValidarCampo(const Valores& p_Datos, Valores& p_Errores,
                                 const QString& p_strCampo) const {
    const ElementoPtr* e = m_campos.find(p_strCampo);
    if (e && (*e)->campo()) return (*e)->campo()->booValidarCampo(p_Datos, p_Errores);
    // A name that is not in the format, or that belongs to a table, is validated by a
    // default-built field. This lets data be checked before its field has been added.
    ClsCampo nuevo;
    return nuevo.booValidarCampo(p_Datos, p_Errores);
}

}  // namespace recordformat
