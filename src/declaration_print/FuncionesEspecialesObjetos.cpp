/*
 * Keeps what the definitions say of each object in one cache for the run, and uses it to create
 * instances, load them from a record's texts, read them back and check them. A cached answer is
 * used only when it is certain to be the manager's own; otherwise the call goes on to the manager,
 * which also gives the messages. The cache belongs to one definition set and is emptied when a
 * manager brings another. An instance must be added to the collection before a record is loaded
 * into it or amounts are taken from it. The last functions build label addresses and convert
 * amounts, without the cache.
 */
#include "declaration_print/FuncionesEspecialesObjetos.h"

#include <QHash>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "common/FuncConversionYColecciones.h"
#include "print_support/FuncionesImpresion.h"
#include "declaration_print/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace declaration_print::FuncionesEspecialesObjetos {

namespace FC = print_support::FuncConversionYColecciones;

namespace {

// The memory types that booMAO_MEM converts in their own way; Otro takes STR and whatever else a
// definition names.
enum class TipoMemoria { Cur, Boo, Lng, Otro };

TipoMemoria tipoDe(const QString& t) {
    if (t == QLatin1String("CUR")) return TipoMemoria::Cur;
    if (t == QLatin1String("BOO")) return TipoMemoria::Boo;
    if (t == QLatin1String("LNG")) return TipoMemoria::Lng;
    return TipoMemoria::Otro;
}

// What a run asks of an object's definition for every record: its
// properties with their attributes, and an instance with its defaults.
// Kept per definition set, and made again when the set is another.
struct FormaObjeto {
    bool definida = false;
    // Shared, so that a list handed out by propiedadesObjeto outlives the form when the cache is
    // emptied.
    std::shared_ptr<PropiedadesObjeto> propiedades = std::make_shared<PropiedadesObjeto>();
    // Runs parallel to propiedades: the same index is the same property, and both must grow
    // together.
    std::vector<TipoMemoria> tipos;
    // Position of each property by its exact name.
    QHash<QString, int> posiciones;
    // Null until booAgregarObjeto first makes an instance of the object; after that it is only
    // copied from.
    InstanciaObjetoPtr plantilla;
};
using FormaObjetoPtr = std::shared_ptr<FormaObjeto>;

// Reads the attributes cell by cell and leaves unset whatever has no plain answer. With no
// definition only the name and the memory type are filled in, so the other questions still reach
// the manager.
PropiedadObjeto leerPropiedad(const objects::clsgestorObjetos& g, const objects::clsDefinicionObjeto* pd,
                              const QString& p_strObjeto, const QString& p) {
    namespace col = objects::col;
    PropiedadObjeto r;
    r.nombre = p;
    r.tipoMemoria = g.strTipoMemoria(p_strObjeto, p);
    if (!pd) return r;
    const objects::clsDefinicionObjeto& d = *pd;
    // Where the definition answers from its cell, the manager answers the same.
    if (const auto* c = d.celda(p, col::TAG)) r.tag = c->codigo;
    if (const auto* c = d.celda(p, col::TIPO_DATO)) r.tipoDato = c->codigo;
    if (const auto* c = d.celda(p, col::OBLIGATORIO)) r.obligatorio = c->codigo == QLatin1String("S");
    if (const auto* c = d.celda(p, col::NUM); c && c->esNumero) r.numero = c->numero;
    // An empty cell is kept as 0, which booObtenerImportesEspeciales passes over. A text that is
    // not a number stays unset, so that the manager answers for it.
    if (const auto* c = d.celda(p, col::PARTIDA); c && (c->codigo.isEmpty() || c->esNumero))
        r.partida = c->codigo.isEmpty() ? 0 : c->numero;
    return r;
}

class FormasObjetos {
  public:
    // An object the definitions lack has no properties (the manager shows
    // that once).
    FormaObjeto& forma(const objects::clsgestorObjetos& g, const QString& p_strObjeto) {
        // Sets are told apart by identity, not by content. This has to come before the lookup, or
        // a form of the former set could be returned.
        if (m_definiciones.lock() != g.Objetos()) olvidar(g);
        if (FormaObjetoPtr* f = m_formas.find(p_strObjeto)) return **f;
        auto nueva = std::make_shared<FormaObjeto>();
        objects::ListaPropiedades lista;
        g.ObtenerListaPropiedades(p_strObjeto, lista);
        const objects::clsDefinicionObjeto* d = nullptr;
        // Checked first so that definicion is asked only about an object the set contains;
        // otherwise d stays null and the form is marked as not defined.
        if (g.Objetos() && g.Objetos()->contains(p_strObjeto)) d = &g.definicion(p_strObjeto);
        nueva->definida = d != nullptr;
        for (const QString& p : lista) {
            nueva->posiciones.insert(p, int(nueva->propiedades->size()));
            nueva->propiedades->push_back(leerPropiedad(g, d, p_strObjeto, p));
            nueva->tipos.push_back(tipoDe(nueva->propiedades->back().tipoMemoria));
        }
        // Added once its lists are full, so a failure while reading leaves no half-filled form
        // behind. The property vector does not grow afterwards, which lets callers keep pointers
        // to its elements.
        m_formas.add(nueva, p_strObjeto);
        // Holds a plain pointer; the form itself is owned by m_formas.
        if (nueva->definida) m_definidas.insert(p_strObjeto, nueva.get());
        return *nueva;
    }

    // A property of a defined object by the exact names it was listed under;
    // null when it is not at hand (the caller then asks the manager).
    const PropiedadObjeto* propiedad(const objects::clsgestorObjetos& g, const QString& p_strObjeto,
                                     const QString& p_strPropiedad) {
        // A cheap test that avoids locking the weak pointer on each read. The address alone is not
        // enough, since a new set may be placed where a destroyed one was; expired() tells that
        // case.
        if (g.Objetos().get() != m_crudas || m_definiciones.expired()) {
            bool hecho = false;
            plat::quietly([&] {
                if (g.Objetos() && g.Objetos()->contains(p_strObjeto)) forma(g, p_strObjeto);
                hecho = true;
            });
            if (!hecho || g.Objetos().get() != m_crudas) return nullptr;
        }
        // Callers name properties with the same literal texts record after record.
        Recordado& r = m_recordados[(reinterpret_cast<quintptr>(p_strObjeto.constData()) ^
                                     (reinterpret_cast<quintptr>(p_strPropiedad.constData()) >> 3)) %
                                    m_recordados.size()];
        if (mismo(r.objeto, p_strObjeto) && mismo(r.propiedad, p_strPropiedad)) return r.propiedadObjeto;
        const PropiedadObjeto* hallada = buscar(g, p_strObjeto, p_strPropiedad);
        // An answer of null is remembered as well. The slot lies in a fixed array, so the
        // reference is still good if buscar emptied the cache meanwhile.
        r = Recordado{p_strObjeto, p_strPropiedad, hallada};
        return hallada;
    }

  private:
    struct Recordado {
        // Held, so that their texts stay where they are while remembered.
        QString objeto, propiedad;
        const PropiedadObjeto* propiedadObjeto = nullptr;
    };
    // Same address and size mean the same text, because the remembered copy keeps its buffer
    // alive. Equal texts in different buffers do not match and are just searched again. The null
    // test keeps an unused slot from matching a null name.
    static bool mismo(const QString& a, const QString& b) {
        return a.constData() == b.constData() && a.size() == b.size() && !a.isNull();
    }

    // Finds the property through the two hashes, building the object's form first if needed. Null
    // covers an object not defined, a form that could not be built and a property not listed under
    // that exact name.
    const PropiedadObjeto* buscar(const objects::clsgestorObjetos& g, const QString& p_strObjeto,
                                  const QString& p_strPropiedad) {
        auto f = m_definidas.constFind(p_strObjeto);
        if (f == m_definidas.constEnd()) {
            if (!g.Objetos() || !g.Objetos()->contains(p_strObjeto)) return nullptr;
            bool hecho = false;
            plat::quietly([&] {
                forma(g, p_strObjeto);
                hecho = true;
            });
            // Looked up again because forma may have changed or cleared the hash, which leaves the
            // earlier iterator useless.
            f = m_definidas.constFind(p_strObjeto);
            if (!hecho || f == m_definidas.constEnd()) return nullptr;
        }
        const FormaObjeto& forma = **f;
        const auto i = forma.posiciones.constFind(p_strPropiedad);
        return i == forma.posiciones.constEnd() ? nullptr : &(*forma.propiedades)[size_t(*i)];
    }

    // Everything goes together: m_definidas and m_recordados point into the forms that m_formas
    // owns, and would dangle if they outlived them.
    void olvidar(const objects::clsgestorObjetos& g) {
        m_formas.clear();
        m_definidas.clear();
        m_recordados.fill(Recordado{});
        m_definiciones = g.Objetos();
        m_crudas = g.Objetos().get();
    }

    // Weak, so the cache does not keep a definition set alive. m_crudas is the same set's address,
    // used for comparison and never followed.
    std::weak_ptr<objects::DefinicionesObjetos> m_definiciones;
    const objects::DefinicionesObjetos* m_crudas = nullptr;
    plat::Collection<FormaObjetoPtr> m_formas;
    QHash<QString, const FormaObjeto*> m_definidas;
    std::array<Recordado, 61> m_recordados;
};

FormasObjetos& formas() {
    // One cache for all callers, holding one set at a time: managers with different sets used by
    // turns would rebuild the forms at each change.
    static FormasObjetos f;
    return f;
}

}  // namespace

// In this and the next three, an unset optional means the definition gave no plain answer, so the
// manager is asked at each call. An empty text or a 0 that was kept is an answer and is returned
// as it is.
QString PropiedadObjeto::strTag(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const {
    return tag ? *tag : g.strTag(p_strObjeto, nombre);
}

QString PropiedadObjeto::strTipoDato(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const {
    return tipoDato ? *tipoDato : g.strTipoDato(p_strObjeto, nombre);
}

int32_t PropiedadObjeto::lngNumero(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const {
    return numero ? *numero : g.lngNumero(p_strObjeto, nombre);
}

int32_t PropiedadObjeto::lngPartida(const objects::clsgestorObjetos& g, const QString& p_strObjeto) const {
    return partida ? *partida : g.lngPartida(p_strObjeto, nombre);
}

std::shared_ptr<const PropiedadesObjeto> propiedadesObjeto(const objects::clsgestorObjetos& p_objGestor,
                                                           const QString& p_strObjeto) {
    // An object not defined is left to the manager's own answers and messages.
    if (!p_objGestor.Objetos() || !p_objGestor.Objetos()->contains(p_strObjeto)) return nullptr;
    const FormaObjeto* f = nullptr;
    // The object may be defined and its form still fail to build; null then sends the caller to
    // the manager, as for an object not defined.
    if (!plat::quietly([&] { f = &formas().forma(p_objGestor, p_strObjeto); }) || !f->definida) return nullptr;
    return f->propiedades;
}

namespace {

// Shared body of the LeerValor overloads: memoria is the memory type the destination calls for,
// tipo the matching value type and get the accessor. A Long found where a text is expected leaves
// destino untouched, so callers should give it a starting value.
template <class T, class Get>
void leer(const objects::clsgestorObjetos& g, const QString& o, const QString& p, const InstanciaObjeto& inst,
          T& destino, plat::VType tipo, const char* memoria, Get get) {
    // The manager's rule: the holder's type must be the property's memory
    // type; a value of another type leaves the variable as it was.
    if (const PropiedadObjeto* a = formas().propiedad(g, o, p); a && a->tipoMemoria == QLatin1String(memoria)) {
        if (const plat::Value* v = inst.find(p)) {
            if (v->is(tipo)) destino = ((*v).*get)();
            return;
        }
    }
    // Reached when the property is not at hand, has another memory type or is absent from the
    // instance.
    g.RecuperarValor(o, p, destino, inst);
}

}  // namespace

void LeerValor(const objects::clsgestorObjetos& g, const QString& o, const QString& p, const InstanciaObjeto& inst,
               QString& v) {
    leer(g, o, p, inst, v, plat::VType::String, "STR", &plat::Value::str);
}

void LeerValor(const objects::clsgestorObjetos& g, const QString& o, const QString& p, const InstanciaObjeto& inst,
               int32_t& v) {
    leer(g, o, p, inst, v, plat::VType::Long, "LNG", &plat::Value::i32);
}

void LeerValor(const objects::clsgestorObjetos& g, const QString& o, const QString& p, const InstanciaObjeto& inst,
               plat::Amount& v) {
    leer(g, o, p, inst, v, plat::VType::Currency, "CUR", &plat::Value::amount);
}

bool booFaltaObligatorio(const objects::clsgestorObjetos& g, const QString& o, const PropiedadObjeto& a,
                         const InstanciaObjeto& inst) {
    // Compared with false and not negated: an unset optional equals neither true nor false, so an
    // unknown answer falls through to the manager.
    if (a.obligatorio == false) return false;
    // The address must be that of the kept property; a PropiedadObjeto filled in elsewhere, even
    // with equal contents, is left to the manager.
    if (a.obligatorio == true && formas().propiedad(g, o, a.nombre) == &a) {
        // The manager's emptiness of a value of the property's own type.
        if (const plat::Value* v = inst.find(a.nombre)) {
            // A BOO that is present is never missing, even when false, whereas a zero amount, a
            // zero number or a text of blanks counts as missing. A value of an unexpected type
            // matches no case and goes to the manager.
            if (a.tipoMemoria == QLatin1String("BOO")) return false;
            if (a.tipoMemoria == QLatin1String("CUR") && v->is(plat::VType::Currency)) return v->amount().isZero();
            if (a.tipoMemoria == QLatin1String("LNG") && v->is(plat::VType::Long)) return v->i32() == 0;
            if (a.tipoMemoria == QLatin1String("STR") && v->is(plat::VType::String))
                return plat::trimBlanks(v->str()).isEmpty();
        }
    }
    return g.booErrorDatoObligatorio(o, a.nombre, inst);
}

bool booPropiedadDirecta(const objects::clsgestorObjetos& g, const QString& o, const PropiedadObjeto& a) {
    return formas().propiedad(g, o, a.nombre) == &a;
}

bool booAgregarObjeto(const objects::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                      DatosObjetos& p_colDestino) {
    return plat::trap(QStringLiteral("Agregar Objeto"), [&] {
        // The form is looked up under this same name, so " declarante " and "DECLARANTE" share one
        // template and one key.
        const QString nombre = plat::upper(plat::trimBlanks(p_strObjeto));
        if (p_colDestino.contains(nombre))
            throw plat::err::fault(plat::err::KeyInUse);
        // The defaults of an object are the same for every instance: made once, then copied.
        FormaObjeto& forma = formas().forma(p_objGestor, nombre);
        if (!forma.plantilla) {
            auto plantilla = std::make_shared<InstanciaObjeto>();
            // On failure the template stays null, so the next call tries again instead of copying
            // an incomplete instance.
            if (!p_objGestor.booCrearObjeto(nombre, *plantilla)) return false;
            forma.plantilla = plantilla;
        }
        // Each entry gets its own copy; sharing the template would let one record's values show up
        // in later instances.
        p_colDestino.add(std::make_shared<InstanciaObjeto>(*forma.plantilla), nombre);
        return true;
    });
}

bool booExistePropiedad(const QString& p_strObjeto, const QString& p_strPropiedad, const ValoresMAO& p_colOrigen) {
    QString texto;
    return booTextoPropiedad(p_colOrigen, p_strObjeto, p_strPropiedad, texto);
}

// False also when the object's entry is not a collection or the value gives no text, since
// exceptions end here. p_strTexto is changed only on success.
bool booTextoPropiedad(const ValoresMAO& p_colOrigen, const QString& p_strObjeto, const QString& p_strPropiedad,
                       QString& p_strTexto) {
    try {
        const plat::Value* objeto = p_colOrigen.find(p_strObjeto);
        if (!objeto) return false;
        const recordformat::Valores& propiedades = recordformat::coleccionDe(*objeto);
        const plat::Value* valor = propiedades.find(p_strPropiedad);
        if (!valor) return false;
        p_strTexto = recordformat::textoValor(*valor);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Goes through the properties of the definition, not those of the record, so texts for unlisted
// properties are ignored. An object the record lacks is no error. The instance must already be in
// p_colDestino.
bool booMAO_MEM(const objects::clsgestorObjetos& p_objGestor, const ValoresMAO& p_colOrigen,
                DatosObjetos& p_colDestino, const QString& p_strObjeto) {
    bool correcto = true;
    const FormaObjeto* forma = nullptr;
    if (!plat::trap(QStringLiteral("MAO->MEM"), [&] { forma = &formas().forma(p_objGestor, p_strObjeto); }))
        return false;
    const plat::Value* objeto = p_colOrigen.find(p_strObjeto);
    if (!objeto) return true;
    const recordformat::Valores* textos = nullptr;
    if (!plat::quietly([&] { textos = &recordformat::coleccionDe(*objeto); })) return true;
    const PropiedadesObjeto& propiedades = *forma->propiedades;
    for (size_t i = 0; i < propiedades.size(); ++i) {
        const QString& propiedad = propiedades[i].nombre;
        const plat::Value* t = textos->find(propiedad);
        if (!t) continue;
        // Each property has its own trap, and &= evaluates the call even after a failure: one bad
        // text makes the result false but the remaining properties are still loaded.
        correcto &= plat::trap(QStringLiteral("MAO->MEM"), [&] {
            const QString texto = recordformat::textoValor(*t);
            plat::Value valor;
            switch (forma->tipos[i]) {
                case TipoMemoria::Cur: valor = plat::Value(FC::curCurrencyFIC_MEM(texto)); break;
                case TipoMemoria::Boo: valor = plat::Value(FC::booBooleanFIC_MEM(texto)); break;
                case TipoMemoria::Lng: valor = plat::Value(FC::lngLongFIC_MEM(texto)); break;
                case TipoMemoria::Otro: valor = plat::Value(FC::strStringFIC_MEM(texto)); break;
            }
            p_objGestor.AsignarValor(p_strObjeto, propiedad, valor, *p_colDestino.item(p_strObjeto));
        });
    }
    return correcto;
}

bool booObtenerImportesEspeciales(const objects::clsgestorObjetos& p_objGestor, const DatosObjetos& p_colOrigen,
                                  const QString& p_strObjeto, ValoresMAC& p_colDestino) {
    bool correcto = true;
    const auto propiedades = propiedadesObjeto(p_objGestor, p_strObjeto);
    PropiedadesObjeto listadas;
    if (!propiedades) {
        objects::ListaPropiedades lista;
        if (!plat::trap(QStringLiteral("Obtener Importes Especiales"),
                        [&] { p_objGestor.ObtenerListaPropiedades(p_strObjeto, lista); }))
            return false;
        // Only the name is filled in, so lngPartida and LeerValor below turn to the manager for
        // these.
        for (const QString& p : lista) listadas.emplace_back().nombre = p;
    }
    for (const PropiedadObjeto& a : propiedades ? *propiedades : listadas) {
        const QString& propiedad = a.nombre;
        correcto &= plat::trap(QStringLiteral("Obtener Importes Especiales"), [&] {
            const int32_t partida = a.lngPartida(p_objGestor, p_strObjeto);
            // A box of 0 or less means the property has none; that is not a failure.
            if (partida <= 0) return true;
            plat::Amount importe;
            LeerValor(p_objGestor, p_strObjeto, propiedad, *p_colOrigen.item(p_strObjeto), importe);
            const QString texto = common::FuncConversionYColecciones::strCurrencyMEM_FIC(importe, 0);
            // Box 7 gives the key "K_7". What tryAdd answers counts in the result, so an amount it
            // does not add is reported.
            return p_colDestino.tryAdd(texto, QStringLiteral("K_") + QString::number(partida));
        });
    }
    return correcto;
}

// Keeps the address within 23 characters. A part that does not fit is left out whole, or cut when
// p_booCortar is set; a cut that ends on the separating comma drops it, so 22 characters plus
// ",MADRID" come back as the same 22.
QString strAnadirDomicilio(const QString& p_strDomicilio, const QString& p_strParte, const QString& p_strSeparador,
                           bool p_booCortar) {
    QString r;
    if (p_strParte.isEmpty())
        r = p_strDomicilio;
    else
        r = p_strDomicilio.isEmpty() ? p_strParte : p_strDomicilio + p_strSeparador + p_strParte;
    if (r.size() <= 23) return r;
    if (!p_booCortar) return p_strDomicilio;
    r = r.left(23);
    if (r.at(22) == QLatin1Char(',')) r.chop(1);
    return r;
}

// Adds the parts in order while there is room. "CL", "MAYOR", 5, 28013 and "MADRID" give "CLMAYOR
// 5,28013,MADRID", 22 characters; with 46001 and "VALENCIA" it would be 24, so the last letter is
// cut.
QString strDireccionEtiqueta(const objects::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                             const InstanciaObjeto& p_Instancia) {
    QString siglas, via, municipio;
    int32_t numero = 0, cp = 0;
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("SIGLAS"), siglas, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("VIA"), via, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("NUMERO"), numero, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("CP"), cp, p_Instancia);
    p_objGestor.RecuperarValor(p_strObjeto, QStringLiteral("MUNICIPIO"), municipio, p_Instancia);
    QString d = strAnadirDomicilio(QString(), plat::trimBlanks(siglas) + plat::trimBlanks(via), QString(), true);
    const QString parteNumero = numero == 0 ? QString() : QString::number(numero);
    // With no street the number is left out, since it would mean nothing alone; the parts after it
    // can still start the address.
    if (d.size() >= 1 && d.size() <= 22) d = strAnadirDomicilio(d, parteNumero, QStringLiteral(" "), false);
    QString parteCP = cp == 0 ? QString() : plat::formatZeroPadded(cp, 5);
    if (parteCP.size() < 4) parteCP.clear();
    if (d.size() < 23) d = strAnadirDomicilio(d, parteCP, QStringLiteral(","), false);
    if (d.size() < 23) d = strAnadirDomicilio(d, plat::trimBlanks(municipio), QStringLiteral(","), true);
    return d;
}

// A failure inside the trap, such as a presentation with no declarations, gives an empty address.
QString strCalcularDireccionEtiquetas(clsPresentacion& p_objPresentacion, bool p_booPresentador) {
    QString d;
    plat::trap(QStringLiteral("Calcular Dirección Para Etiquetas"), [&] {
        const objects::clsgestorObjetos& gestor = *p_objPresentacion.clsGestorObjetos;
        if (p_booPresentador) {
            d = strDireccionEtiqueta(gestor, QStringLiteral("PRESENTADOR"),
                                     *p_objPresentacion.objPresentador->colValores.item(QStringLiteral("PRESENTADOR")));
        } else {
            if (p_objPresentacion.colDeclaraciones.empty())
                throw plat::err::fault(plat::err::SubscriptOutOfRange);
            // Kept in a local so that the instance taken from it stays alive while the address is
            // built.
            const DatosObjetos datos = p_objPresentacion.colDeclaraciones.front()->datosDeclarante();
            d = strDireccionEtiqueta(gestor, QStringLiteral("DECLARANTE"), *datos.item(QStringLiteral("DECLARANTE")));
        }
    });
    return d;
}

plat::Amount curCentesimasAUnidades(const plat::Amount& p_curCentesimas) {
    // The double of a whole number of hundredths up to 10^13 is within
    // 10^-5 of its two-decimal value, which fromDouble's six-decimal text
    // and four-decimal rounding then give exactly.
    constexpr int64_t kLimite = 10000000000000LL * plat::Amount::Scale;
    const int64_t raw = p_curCentesimas.raw();
    // With four decimals, 12345 hundredths is raw 123450000, and dividing by 100 gives 1234500,
    // that is 123.45, with no remainder. Fractions of a hundredth and larger amounts take the
    // rounding path below.
    if (raw % plat::Amount::Scale == 0 && raw <= kLimite && raw >= -kLimite) return plat::Amount::fromRaw(raw / 100);
    return plat::Amount::fromDouble(p_curCentesimas.toDouble() / 100.0);
}

QString strConvertirValorFIC(const QString& p_strTipoDato, const QString& p_strValor) {
    if (plat::upper(plat::trimBlanks(p_strTipoDato)) != QLatin1String("IMPORTE")) return p_strValor;
    if (p_strValor.size() < 2) {
        plat::msgBox(plat::err::description(plat::err::InvalidCall), plat::mb::Information,
                     QStringLiteral("Convertir valor FIC"));
        return p_strValor;
    }
    // "12345" becomes "123.45" and "05" becomes ".05", with no zero put before the point.
    return p_strValor.left(p_strValor.size() - 2) + QLatin1Char('.') + p_strValor.right(2);
}

}  // namespace declaration_print::FuncionesEspecialesObjetos
