/*
 * Turns the rows of a data dictionary into one definition per business object, kept by name, and
 * answers every later question by finding the definition and passing the question on.
 * booCargarGestorObjetos has to run first: it fills the object collection and the index from box
 * number to object and property, which the queries then only read. Values live outside the
 * manager, in instances the caller owns; reads and writes check the value against the property's
 * memory type before touching them. Failures are mostly caught here and turned into a message and
 * a default result, so callers test the result instead of catching exceptions.
 */
#include "objects/clsgestorObjetos.h"

#include <QStringList>

#include "objects/Valores.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"

namespace objects {

using namespace objects::detail;
using plat::Value;
using plat::VType;

namespace {

// The order must follow the constants in col, because this list decides which columns are asked
// for and the rows are then read by those numbers: "CAMPO" is the third name here and col::CAMPO
// is 3. Swapping two names would swap their contents everywhere without any error.
const char* const kColumnas[col::Count] = {
    "OBJETO",    "ORDEN",    "CAMPO",   "DES_CAS",  "DES_EUS", "TIPO",       "OBLIGATORIO",
    "VAL_DEF",   "NUM",      "TAG",     "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO",
    "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
    "MODALIDAD"};

// The texts are read as Latin-1, so only plain column and table names belong here; accented text
// in a UTF-8 source would come out wrong.
ListaTextosPtr lista(std::initializer_list<const char*> textos) {
    auto l = std::make_shared<storage::ListaTextos>();
    for (const char* t : textos) l->add(QString::fromLatin1(t));
    return l;
}

// T comes from the default value, so the default must already have the exact result type.
template <class T, class Fn>
T consulta(const QString& titulo, T defecto, Fn&& fn) {
    // The result is assigned only once fn has returned, so an exception halfway leaves the default
    // in r.
    T r = defecto;
    plat::trap(titulo, [&] { r = fn(); });
    return r;
}

// Storing and finding share this key, so the two cannot drift apart: box 57 is "K_57" in both. The
// prefix also keeps the key a text that cannot be mistaken for a position.
QString clavePartida(int32_t n) {
    return QStringLiteral("K_") + QString::number(n);
}

}  // namespace

// The lists of names for the two load queries are built once and do not depend on any data. The
// object collection starts empty, so until a load every object counts as not defined.
clsgestorObjetos::clsgestorObjetos()
    : m_Objetos(std::make_shared<DefinicionesObjetos>()),
      m_Campos(std::make_shared<storage::ListaTextos>()),
      m_Campos_Origen(lista({"OBJETOS"})),
      m_Campos_Orden(lista({"OBJETO", "ORDEN"})) {
    // Adding in array order makes position n of the list the column numbered n in col; the load
    // relies on this when it takes item 1 as the object's name.
    for (const char* c : kColumnas) m_Campos->add(QString::fromLatin1(c));
}

// Every method that works on an object by name passes through here. The reference stays valid only
// while the collection holds the definition, so it should not be kept beyond the call that asked
// for it.
const clsDefinicionObjeto& clsgestorObjetos::definicion(const QString& p_strObjeto) const {
    // Callers name one object many times running with the same text.
    const clsDefinicionObjetoPtr* d = m_Objetos->itemAt(m_objetoBuscado.indexOf(*m_Objetos, p_strObjeto));
    // A name that is not found and an entry holding a null pointer are treated alike. faltaObjeto
    // has to leave by an exception, since the next line dereferences the pointer.
    if (!d || !*d) faltaObjeto(p_strObjeto);
    return **d;
}

// ---- Load ----

bool clsgestorObjetos::booCargarGestorObjetos(storage::IAlmacenDatos& p_InterfazAlmacenamiento) {
    // Objects come before properties because each property row is attached to a definition that
    // must already exist. Returning false midway does not undo anything: the definitions, rows and
    // index entries added so far stay.
    return plat::trap(QStringLiteral("Cargar Gestor Objetos"), [&]() -> bool {
        // First the objects, one row each.
        storage::ListaTextos columnas;
        // The same one-column list is passed both as the columns to read and as the order, so the
        // names arrive sorted by object.
        columnas.add(m_Campos->item(1));
        {
            storage::FilasDatos filas;
            if (!p_InterfazAlmacenamiento.booRecuperarDatos(columnas, *m_Campos_Origen, m_Opciones, columnas,
                                                            filas))
                return false;
            for (const storage::FilaDatosPtr& f : filas) {
                auto def = std::make_shared<clsDefinicionObjeto>();
                def->strNombre = f->item(1);
                // This trap is inside the loop and its result is not used, so a repeated name is
                // reported, the first definition stays and the load goes on with the next row.
                plat::trap(QStringLiteral("Crear Definicion Objeto"), [&] {
                    // Checked before adding so that the message can name the object; the error
                    // code is still the one for a key in use.
                    if (m_Objetos->contains(def->strNombre))
                        throw plat::Error(
                            QStringLiteral("El objeto '%1' ya está definido").arg(def->strNombre),
                            plat::err::KeyInUse);
                    m_Objetos->add(def, def->strNombre);
                });
            }
        }
        // Then every property row, by object and position.
        storage::FilasDatos filas;
        // Sorting by OBJETO and ORDEN matters: definitions keep their rows in load order, and that
        // order becomes the position of each property in lists and new instances.
        if (!p_InterfazAlmacenamiento.booRecuperarDatos(*m_Campos, *m_Campos_Origen, m_Opciones,
                                                        *m_Campos_Orden, filas))
            return false;
        for (const storage::FilaDatosPtr& f : filas) {
            const QString objeto = f->item(col::OBJETO);
            clsDefinicionObjetoPtr* d = m_Objetos->find(objeto);
            // A property of an undefined object is not skipped. The exception reaches the outer
            // trap and ends the whole load with false.
            if (!d || !*d)
                throw plat::Error(
                    QStringLiteral("La propiedad '%1' es de un objeto que no está definido: '%2'")
                        .arg(f->item(col::CAMPO), objeto),
                    plat::err::SubscriptOutOfRange);
            clsDefinicionObjeto& def = **d;
            // The row has to be stored before the index step below, because lngPartida looks the
            // property up in the definition by name.
            if (!def.booCargarPropiedad(f)) return false;
            const QString campo = f->item(col::CAMPO);
            if (!booAgregarIndicePartida(def.lngPartida(campo), def.strNombre, campo)) return false;
        }
        return true;
    });
}

// The index covers all objects together, so a box number may belong to one property only, even
// across different objects.
bool clsgestorObjetos::booAgregarIndicePartida(int32_t p_lngPartida, const QString& p_strObjeto,
                                               const QString& p_strPropiedad) {
    // Zero means the property has no box. It succeeds without an entry, so any number of
    // properties can have 0.
    if (p_lngPartida == 0) return true;
    const QString clave = clavePartida(p_lngPartida);
    // If one property holds box 120 and a later row brings 120 again, the first keeps the entry, a
    // message names the number and the false returned here stops the load.
    if (m_IndicePartidas.contains(clave)) {
        aviso(QStringLiteral("Hay dos propiedades con el mismo número de partida '") +
                  QString::number(p_lngPartida) + QLatin1Char('\''),
              QStringLiteral("Agregar Indice"));
        return false;
    }
    m_IndicePartidas.add(EntradaPartida{p_strObjeto, p_strPropiedad, p_lngPartida}, clave);
    return true;
}

// ---- Box numbers ----

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida, QString& p_strObjeto,
                                                            QString& p_strPropiedad) const {
    // Both outputs are emptied before the search, so a box that is not found leaves two empty
    // texts and not the caller's earlier values.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    const EntradaPartida* e = m_IndicePartidas.find(clavePartida(p_lngPartida));
    if (!e) return false;
    p_strObjeto = e->OBJETO;
    p_strPropiedad = e->PROPIEDAD;
    return true;
}

// Answers without a message, which makes it suitable for probing numbers. Box 0 is never put in
// the index by the load, so it is reported as not existing.
bool clsgestorObjetos::booExisteNumeroPartida(int32_t p_lngPartida) const {
    return m_IndicePartidas.contains(clavePartida(p_lngPartida));
}

// ---- Attribute queries ----

namespace {
// The manager's form of a query: the definition's answer, or the default
// after a box under the manager's title when the object is not defined.
// The title is made only for the message.
template <class T>
T preguntar(const clsgestorObjetos& g, const char* titulo, T defecto, const QString& o, const QString& p,
            T (clsDefinicionObjeto::*miembro)(const QString&) const) {
    // The object lookup and the query are both inside the try. A property that is missing from a
    // defined object is dealt with by the definition itself, which gives its own empty result and
    // does not reach the catch.
    try {
        return (g.definicion(o).*miembro)(p);
    } catch (const std::exception& e) {
        plat::showFault(QString::fromUtf8(titulo), plat::faultText(e));
        return defecto;
    }
}
}  // namespace

QString clsgestorObjetos::strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Tipo", QString(), p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::strTipoMemoria);
}

QString clsgestorObjetos::strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Tipo Dato", QString(), p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::strTipoDato);
}

QString clsgestorObjetos::strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Tipo externo", QString(), p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::strTipoExterno);
}

QString clsgestorObjetos::strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Tipo salida", QString(), p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::strTipoSalida);
}

QString clsgestorObjetos::strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Modalidad", QString(), p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::strModalidad);
}

QString clsgestorObjetos::strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "TAG", QString(), p_strObjeto, p_strPropiedad, &clsDefinicionObjeto::strTag);
}

int32_t clsgestorObjetos::lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Numero", 0, p_strObjeto, p_strPropiedad, &clsDefinicionObjeto::lngNumero);
}

int32_t clsgestorObjetos::lngLongitudExterna(const QString& p_strObjeto,
                                             const QString& p_strPropiedad) const {
    return preguntar(*this, "Longitud externa", 0, p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::lngLongitudExterna);
}

int32_t clsgestorObjetos::lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Longitud salida", 0, p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::lngLongitudSalida);
}

int32_t clsgestorObjetos::lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Contador", 0, p_strObjeto, p_strPropiedad, &clsDefinicionObjeto::lngContador);
}

int32_t clsgestorObjetos::lngContadorAlternativo(const QString& p_strObjeto,
                                                 const QString& p_strPropiedad) const {
    return preguntar(*this, "Contador", 0, p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::lngContadorAlternativo);
}

int32_t clsgestorObjetos::lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Partida", 0, p_strObjeto, p_strPropiedad, &clsDefinicionObjeto::lngPartida);
}

int16_t clsgestorObjetos::intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // The cast is needed: a plain 0 would make T an int from one argument and int16_t from the
    // member pointer, and the template would not compile.
    return preguntar(*this, "Decimales", int16_t(0), p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::intDecimales);
}

bool clsgestorObjetos::booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "SubPartida", false, p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::booSubPartida);
}

bool clsgestorObjetos::booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return preguntar(*this, "Comprobar Admite Negativos", false, p_strObjeto, p_strPropiedad,
                     &clsDefinicionObjeto::booAdmiteNegativo);
}

QString clsgestorObjetos::strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                                         const QString& p_strIdioma) const {
    // This query takes a language as well, so it does not fit the one-argument member pointer of
    // preguntar and goes through consulta.
    return consulta(QStringLiteral("Obtener Descripción"), QString(),
                    [&] { return definicion(p_strObjeto).strDescripcion(p_strPropiedad, p_strIdioma); });
}

Value clsgestorObjetos::varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // On failure the caller gets a text value holding an empty string, whatever the property's
    // memory type is, so the type should be checked before a number is read from it.
    return consulta(QStringLiteral("Valor Por defecto de una Propiedad"), Value(QString()),
                    [&] { return definicion(p_strObjeto).varValorDefecto(p_strPropiedad); });
}

// ---- Instances ----

bool clsgestorObjetos::booCrearObjeto(const QString& p_strObjeto, InstanciaObjeto& p_Objeto) const {
    // Only the lookup is trapped here; the definition is used outside the trap. When the object is
    // not defined, p_Objeto keeps its contents, since the emptying is done by the definition.
    const clsDefinicionObjeto* d = nullptr;
    if (!plat::trap(QStringLiteral("Crear Objeto"), [&] { d = &definicion(p_strObjeto); })) return false;
    return d->booCrearObjeto(p_Objeto);
}

// p_valor works both ways: the type it has on entry says what the caller expects, and it is
// replaced only if that type fits the property. After any failure it still holds what the caller
// put in, which booVacio and booCopiarObjeto use to supply a default.
void clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                      Value& p_valor, const InstanciaObjeto& p_Objeto) const {
    const QString titulo = QStringLiteral("Recuperar Valor");
    plat::trap(titulo, [&] {
        // This is the position within the instance, with 0 meaning the instance lacks the
        // property.
        const int pos = m_propiedadesBuscadas.indexOf(p_Objeto, p_strPropiedad);
        const clsDefinicionObjeto& d = definicion(p_strObjeto);
        const clsDefinicionObjeto::Celda* c = d.celda(p_Objeto, pos, p_strPropiedad, col::TIPO);
        QString leido;
        // Normally the type code is referred to in place, without a copy. When there is no cell,
        // the plain query answers and shows its message, and leido keeps that text alive for as
        // long as tipo refers to it.
        const QString& tipo = c ? c->codigo : (leido = d.strTipoMemoria(p_strPropiedad));
        // The check applies only to known memory types. With an unknown or empty code the value is
        // copied unchecked.
        if (esTipoMemoria(tipo) && !encaja(p_valor, tipo)) {
            aviso(QStringLiteral("Intenta recuperar la propiedad '") + p_strPropiedad +
                      QStringLiteral("' del objeto '") + p_strObjeto +
                      QStringLiteral("' una variable que no es del tipo '") + tipo + QLatin1Char('\''),
                  titulo);
            return;
        }
        // The absence is raised after the type check, so when both are wrong the message is about
        // the type.
        if (pos == 0) faltaEnInstancia(p_strPropiedad);
        p_valor = p_Objeto.item(pos);
    });
}

namespace {
// Lets a typed variable use the general read. The variable's current value goes in as h, which
// gives the type to compare; if an int32_t holding 5 is asked to receive a text property, the read
// is refused, h is still 5 and the variable stays 5.
template <class T, class Get>
void recuperarTipado(const clsgestorObjetos& g, const QString& o, const QString& p, T& destino,
                     const InstanciaObjeto& inst, VType tipo, Get get) {
    Value h(destino);
    g.RecuperarValor(o, p, h, inst);
    // An unchecked read can bring back a value of another type; the variable is then left alone,
    // because the getter is valid only for its own type.
    if (h.is(tipo)) destino = (h.*get)();
}
}  // namespace

void clsgestorObjetos::RecuperarValor(const QString& o, const QString& p, QString& v,
                                      const InstanciaObjeto& inst) const {
    recuperarTipado(*this, o, p, v, inst, VType::String, &Value::str);
}
void clsgestorObjetos::RecuperarValor(const QString& o, const QString& p, int32_t& v,
                                      const InstanciaObjeto& inst) const {
    recuperarTipado(*this, o, p, v, inst, VType::Long, &Value::i32);
}
void clsgestorObjetos::RecuperarValor(const QString& o, const QString& p, plat::Amount& v,
                                      const InstanciaObjeto& inst) const {
    recuperarTipado(*this, o, p, v, inst, VType::Currency, &Value::amount);
}
void clsgestorObjetos::RecuperarValor(const QString& o, const QString& p, bool& v,
                                      const InstanciaObjeto& inst) const {
    recuperarTipado(*this, o, p, v, inst, VType::Boolean, &Value::boolean);
}

void clsgestorObjetos::AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const Value& p_valor, InstanciaObjeto& p_Objeto) const {
    const QString titulo = QStringLiteral("Asignar Valor");
    plat::trap(titulo, [&] {
        // The position must be looked up for each write and not remembered by the caller. Writing
        // moves the property to the end, so writing A in an instance A, B, C leaves B, C, A, and
        // position 1 now means B.
        const int pos = m_propiedadesBuscadas.indexOf(p_Objeto, p_strPropiedad);
        // Writing never creates a property: the instance must already have it, normally from
        // booCrearObjeto. Unlike in the read, this is tested before the type.
        if (pos == 0) faltaEnInstancia(p_strPropiedad);
        const clsDefinicionObjeto& d = definicion(p_strObjeto);
        const clsDefinicionObjeto::Celda* c = d.celda(p_Objeto, pos, p_strPropiedad, col::TIPO);
        QString leido;
        const QString& tipo = c ? c->codigo : (leido = d.strTipoMemoria(p_strPropiedad));
        if (esTipoMemoria(tipo) && !encaja(p_valor, tipo)) {
            aviso(QStringLiteral("Intenta asignar a la propiedad '") + p_strPropiedad +
                      QStringLiteral("' del objeto '") + p_strObjeto +
                      QStringLiteral("' una variable que no es del tipo '") + tipo + QLatin1Char('\''),
                  titulo);
            // A refused value leaves the instance as it was, including the order of its items.
            return;
        }
        // Removed and added again: the written property is the last item.
        p_Objeto.moveToEnd(pos) = p_valor;
    });
}

bool clsgestorObjetos::booVacio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                const InstanciaObjeto& p_Objeto) const {
    return consulta(QStringLiteral("Comprobar campo vacío"), false, [&] {
        const QString tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
        // A Boolean is never empty, since false is a valid answer. As a result,
        // booErrorDatoObligatorio never reports a Boolean property.
        if (tipo == QLatin1String("BOO")) return false;
        if (!esTipoMemoria(tipo)) {
            aviso(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                      p_strObjeto + QStringLiteral("' tiene un tipo desconocido '") + tipo +
                      QLatin1Char('\''),
                  QStringLiteral("Gestor de Objetos"));
            return false;
        }
        // A read that fails leaves the empty value, so a missing value is empty.
        Value h = vacio(tipo);
        // h starts as the empty value of the property's own type, so the type check in the read
        // compares like with like.
        RecuperarValor(p_strObjeto, p_strPropiedad, h, p_Objeto);
        // The tests go by the type of the value actually read. An amount of 0 and a whole number 0
        // count as empty, as does a text of blanks only; a value of any other type counts as
        // filled.
        if (h.is(VType::Currency)) return h.amount().isZero();
        if (h.is(VType::Long)) return h.i32() == 0;
        if (h.is(VType::String)) return plat::trimBlanks(h.str()).isEmpty();
        return false;
    });
}

bool clsgestorObjetos::booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                               const InstanciaObjeto& p_Objeto) const {
    return consulta(QStringLiteral("Comprobar campo vacío"), false, [&] {
        // An optional property is answered here without reading its value, so an instance that
        // lacks it causes no message.
        if (!definicion(p_strObjeto).booObligatorio(p_strPropiedad)) return false;
        return booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    });
}

bool clsgestorObjetos::booContador(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const InstanciaObjeto&, QString& p_strKey) const {
    return consulta(QStringLiteral("Campo con contador"), false, [&] {
        // A counter of 0 means none, and a failed query also gives 0. In both cases p_strKey keeps
        // its earlier text, so it may be used only after true; counter 7 gives "K_7", the same
        // form as the clave of a cell.
        const int32_t c = lngContador(p_strObjeto, p_strPropiedad);
        if (c == 0) return false;
        p_strKey = QStringLiteral("K_") + QString::number(c);
        return true;
    });
}

// ---- Lists and copies ----

void clsgestorObjetos::ObtenerListaPropiedades(const QString& p_strObjeto, ListaPropiedades& p_Lista) const {
    // For an object that is not defined the list is left as it was passed in, because the lookup
    // fails before the definition can touch it.
    plat::trap(QStringLiteral("Obtener Lista Propiedades"),
               [&] { definicion(p_strObjeto).ObtenerListaPropiedades(p_Lista); });
}

void clsgestorObjetos::ListaValores(const QString& p_strObjeto, const InstanciaObjeto& p_Valores,
                                    ListaValoresObjeto& p_Lista, const QString& p_strIdioma) const {
    const QString titulo = QStringLiteral("Lista Valores");
    // Cleared before the lookup, so an undefined object gives an empty list and not the rows of an
    // earlier call.
    p_Lista.clear();
    const clsDefinicionObjeto* d = nullptr;
    if (!plat::trap(titulo, [&] { d = &definicion(p_strObjeto); })) return;
    for (int i = 1; i <= d->Propiedades.count(); ++i) {
        // One trap per property: if building a row fails, that row is missing and the remaining
        // ones are still listed.
        plat::trap(titulo, [&] {
            const QString nombre = d->strPropiedad(i);
            QString valor;
            // The inner trap covers only the value. A property the instance lacks is reported and
            // still gets its row, with its description and an empty VALOR.
            plat::trap(titulo, [&] {
                const Value* v = p_Valores.find(nombre);
                if (!v) faltaEnInstancia(nombre);
                valor = plat::trimBlanks(texto(*v));
            });
            auto fila = std::make_shared<FilaTextos>();
            // The cells are added under fixed keys and in a fixed order, so readers may use either
            // the key or the positions 1 to 3.
            fila->add(nombre, QStringLiteral("PROPIEDAD"));
            fila->add(d->strDescripcion(nombre, p_strIdioma), QStringLiteral("DESCRIPCION"));
            fila->add(valor, QStringLiteral("VALOR"));
            p_Lista.add(fila);
        });
    }
}

void clsgestorObjetos::MostrarValoresObjeto(const QString& p_strRuta, const InstanciaObjeto& p_Valores,
                                            const QString& p_strObjeto) const {
    // With an undefined object this list stays empty, and the file is still written, without
    // lines.
    ListaPropiedades nombres;
    ObtenerListaPropiedades(p_strObjeto, nombres);
    QStringList lineas;
    // The listing ends at the first property the instance lacks.
    for (const QString& nombre : nombres) {
        const Value* v = p_Valores.find(nombre);
        if (!v) break;
        lineas << nombre + QLatin1Char('=') + texto(*v);
    }
    // The name depends only on the object, so an object CLIENTE is written to OZK_CLIENTE.TXT and
    // two instances of it listed in the same folder share one file.
    const QString fichero = plat::paths::resolve(
        plat::paths::join(p_strRuta, QStringLiteral("OZK_") + p_strObjeto + QStringLiteral(".TXT")));
    plat::writeLines(fichero, lineas, plat::CodePage::Windows1252);
}

bool clsgestorObjetos::booCopiarObjeto(const QString& p_strObjeto, const InstanciaObjeto& p_ObjOrigen,
                                       InstanciaObjeto& p_objDestino) const {
    const QString titulo = QStringLiteral("Copiar Objeto");
    p_objDestino.clear();
    const clsDefinicionObjeto* d = nullptr;
    if (!plat::trap(titulo, [&] { d = &definicion(p_strObjeto); })) {
        plat::msgBox(QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                         QStringLiteral("' en la lista de objetos."),
                     plat::mb::OkOnly, QString());
        return false;
    }
    // The destination needs every property before the loop, because AsignarValor refuses one that
    // the instance does not have.
    d->booCrearObjeto(p_objDestino);
    ListaPropiedades nombres;
    d->ObtenerListaPropiedades(nombres);
    bool ok = true;
    for (const QString& nombre : nombres) {
        // With &= the trap runs for each property even after a failure, so one bad property does
        // not stop the rest. Only exceptions that get as far as this trap make the result false:
        // the read and the write trap their own, and an unknown type just warns and returns.
        ok &= plat::trap(titulo, [&] {
            const QString tipo = d->strTipoMemoria(nombre);
            if (!esTipoMemoria(tipo)) {
                aviso(QStringLiteral("La propiedad '") + nombre + QStringLiteral("' del objeto '") +
                          p_strObjeto + QStringLiteral("' tiene un tipo no tratable '") + tipo +
                          QStringLiteral("'."),
                      titulo);
                return;
            }
            // Starting from the destination's default keeps it when the
            // source lacks the property.
            const Value* defecto = p_objDestino.find(nombre);
            // A copy and not the pointer, because the write below moves items within the
            // destination.
            Value h = defecto ? *defecto : vacio(tipo);
            RecuperarValor(p_strObjeto, nombre, h, p_ObjOrigen);
            // Each write moves its property to the end, and writing all of them in definition
            // order restores that order: A, B, C becomes B, C, A, then C, A, B, then A, B, C. A
            // property left out moves forward: skipping B ends in B, A, C.
            AsignarValor(p_strObjeto, nombre, h, p_objDestino);
        });
    }
    return ok;
}

bool clsgestorObjetos::booAgregarObjeto_Col(const QString& p_strObjeto,
                                            const DatosObjetos& p_colObjetosOrigen,
                                            DatosObjetos& p_colObjetosDestino) const {
    const QString titulo = QStringLiteral("Agregar Objeto");
    const InstanciaObjeto* origen = nullptr;
    // A missing key and a null entry end in the same message. origen only borrows the instance, so
    // the source collection must keep it until the copy is done.
    if (!plat::trap(titulo, [&] {
            const InstanciaObjetoPtr& p = p_colObjetosOrigen.item(p_strObjeto);
            if (!p) faltaObjeto(p_strObjeto);
            origen = p.get();
        })) {
        aviso(QStringLiteral("No se encuentra el objeto '") + p_strObjeto +
                  QStringLiteral("' en la colección origen de objetos.\r\n") +
                  QStringLiteral("Compruebe que lo ha insertado con la clave correspondiente: '") +
                  p_strObjeto + QLatin1Char('\''),
              titulo);
        return false;
    }
    // The destination gets an instance of its own, so later writes to one collection do not show
    // in the other.
    auto nuevo = std::make_shared<InstanciaObjeto>();
    // The copy is finished before anything is added, so a failed copy leaves the destination
    // collection unchanged.
    if (!booCopiarObjeto(p_strObjeto, *origen, *nuevo)) return false;
    // Adding under a key already present fails here; the entry that was there stays and the new
    // copy is released.
    if (!plat::trap(titulo, [&] { p_colObjetosDestino.add(nuevo, p_strObjeto); })) {
        aviso(QStringLiteral("No se puedo agregar el objeto '") + p_strObjeto +
                  QStringLiteral("' a la colección destino de objetos.\r\n") +
                  QStringLiteral("Compruebe que no le ha agregado antes."),
              titulo);
        return false;
    }
    return true;
}

// ---- File, print and box-table texts ----

bool clsgestorObjetos::booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto,
                                         const QString& p_strNombreObjeto, ValoresMAC& p_MAC_FIC,
                                         bool p_booUtilizarContadorAlternativo) const {
    // The trap passes on the definition's own result, so false can mean either an undefined object
    // or a definition that could not make the texts.
    return plat::trap(QStringLiteral("Obtener MAC_FIC"), [&] {
        return definicion(p_strNombreObjeto)
            .booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo);
    });
}

bool clsgestorObjetos::booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto,
                                         const QString& p_strNombreObjeto, ValoresMAC& p_MAC_IMP,
                                         bool p_booUtilizarContadorAlternativo) const {
    return plat::trap(QStringLiteral("Obtener MAC_IMP"), [&] {
        return definicion(p_strNombreObjeto)
            .booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo);
    });
}

bool clsgestorObjetos::booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto,
                                               const QString& p_strNombreObjeto,
                                               TablaPartidas& p_TablaPartidas, bool p_booTexto) const {
    // An undefined object fails before the definition is asked, so p_TablaPartidas is then left
    // untouched.
    return plat::trap(QStringLiteral("Obtener Tabla de Partidas"), [&] {
        return definicion(p_strNombreObjeto)
            .booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
    });
}

// ---- The library's build ----

int16_t clsgestorObjetos::VersionMajor() {
    // The three numbers are macros fixed when this source is compiled, and each must fit in an
    // int16_t.
    return TESSAL_VERSION_MAJOR;
}
int16_t clsgestorObjetos::VersionMinor() {
    return TESSAL_VERSION_MINOR;
}
int16_t clsgestorObjetos::VersionRevision() {
    return TESSAL_VERSION_REVISION;
}
QString clsgestorObjetos::VersionPath() {
    // Looked up at each call, unlike the numbers above, and gives a folder without a file name.
    return plat::paths::programFolder();
}

}  // namespace objects
