/*
 * Checks the presenter, the declarant, the donors and the totals of a declaration, adding numbered
 * errors to the caller's list for the rules that fail and returning false. The steps run under
 * comprobar(), so a fault fails its own step and the later ones still run. Values come by name
 * from goGestorObjetos or, while booValidarDonante() has a plan in force, by position through
 * m_Plan and the per-donor cache m_Leidos. booInicializar() has to supply the object manager, the
 * lists and the object names before the rules are used.
 */
#include "declvalidation/clsGesVal182.h"

#include "common/TextoHost.h"
#include "objects/Valores.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "validators/clsValNIF.h"

namespace declvalidation {

namespace {
QString norm(const QString& s) { return plat::upper(plat::trimBlanks(s)); }
bool esNumeroCincoCifras(const QString& cp) {
    if (cp.size() != 5) return false;
    for (QChar c : cp)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}
// Runs one check under its title; a fault counts as a failed check.
template <class F>
bool comprobar(const QString& titulo, F&& f) {
    return plat::trap(titulo, std::forward<F>(f));
}
}  // namespace

// Only the ordinary space separates words, so a tab counts as part of one. The text " ANA  DE LUZ
// " gives 3: leading, double and trailing spaces start no word, and an empty text gives 0.
int intPalabras(const QString& texto) {
    // What splitting the trimmed text at its blanks, each part trimmed, would
    // count: the runs of other characters.
    int palabras = 0;
    bool enPalabra = false;
    for (QChar c : texto) {
        const bool blanco = c == QLatin1Char(' ');
        if (!blanco && !enPalabra) ++palabras;
        enPalabra = !blanco;
    }
    return palabras;
}

clsGesVal182::clsGesVal182() : goGestorObjetos(std::make_shared<objects::clsgestorObjetos>()) {}

// The manager and the lists are checked apart, so a null for one still lets the other be stored; a
// null leaves the earlier pointer in place. The object names are taken in either case, and false
// tells that a pointer was missing.
bool clsGesVal182::booInicializar(std::shared_ptr<objects::clsgestorObjetos> p_GesObj,
                                  std::shared_ptr<storage::ColeccionListas> p_Listas,
                                  const QString& p_strObjPresentador, const QString& p_strObjDeclarante,
                                  const QString& p_strObjDonante, const QString& p_strObjOtros,
                                  const QString& p_strObjTitulo) {
    bool ok = true;
    const QString titulo = QStringLiteral("Inicializar Gestor Validaciones");
    if (!comprobar(titulo, [&] {
            if (!p_GesObj) throw plat::err::fault(plat::err::ObjectRequired);
            goGestorObjetos = std::move(p_GesObj);
        }))
        ok = false;
    if (!comprobar(titulo, [&] {
            if (!p_Listas) throw plat::err::fault(plat::err::ObjectRequired);
            colListas = std::move(p_Listas);
        }))
        ok = false;
    strOBJ_PRESENTADOR = p_strObjPresentador;
    strOBJ_DECLARANTE = p_strObjDeclarante;
    strOBJ_DONANTE = p_strObjDonante;
    strOBJ_OTROS = p_strObjOtros;
    strOBJ_TITULO = p_strObjTitulo;
    return ok;
}

void clsGesVal182::AgregarMsg(const QString& p_strValor, const QString& p_strKey) {
    comprobar(QStringLiteral("Agregar mensaje al Gestor de Validaciones"), [&] { m_mensajes.add(p_strValor, p_strKey); });
}

void clsGesVal182::VaciarMsg() {
    comprobar(QStringLiteral("Vaciar los mensajes del Gestor de Validaciones"), [&] { m_mensajes.clear(); });
}

// ---- reads -------------------------------------------------------------

QString clsGesVal182::texto(const QString& objeto, const QString& propiedad, const InstanciaObjeto& instancia) const {
    QString v;
    goGestorObjetos->RecuperarValor(objeto, propiedad, v, instancia);
    return v;
}
int32_t clsGesVal182::entero(const QString& objeto, const QString& propiedad, const InstanciaObjeto& instancia) const {
    int32_t v = 0;
    goGestorObjetos->RecuperarValor(objeto, propiedad, v, instancia);
    return v;
}
plat::Amount clsGesVal182::importe(const QString& objeto, const QString& propiedad,
                                   const InstanciaObjeto& instancia) const {
    plat::Amount v;
    goGestorObjetos->RecuperarValor(objeto, propiedad, v, instancia);
    return v;
}
const plat::Value* clsGesVal182::valor(CampoDonante campo, const InstanciaObjeto& donante) const {
    // Compared by address: only the very instance loaded by booValidarDonante() is answered from
    // the cache, where null still means that the caller must read by name.
    if (&donante == m_Leidos.donante) return m_Leidos.enDonante[size_t(campo)];
    return m_Plan->m_Donante.valor(int(campo), donante);
}
const plat::Value* clsGesVal182::valor(CampoDeclarante campo, const InstanciaObjeto& declarante) const {
    if (&declarante == m_Leidos.declarante) return m_Leidos.enDeclarante[size_t(campo)];
    return m_Plan->m_Declarante.valor(int(campo), declarante);
}
QString clsGesVal182::texto(CampoDonante campo, const InstanciaObjeto& donante) const {
    QString v;
    // m_Plan is tested first because valor() uses it without a test. When the positional read
    // gives false, v is still empty and the read by name takes over.
    if (m_Plan && m_Plan->m_Donante.booTexto(int(campo), valor(campo, donante), v)) return v;
    return texto(strOBJ_DONANTE, PlanDonante::nombre(campo), donante);
}
int32_t clsGesVal182::entero(CampoDonante campo, const InstanciaObjeto& donante) const {
    int32_t v = 0;
    if (m_Plan && m_Plan->m_Donante.booEntero(int(campo), valor(campo, donante), v)) return v;
    return entero(strOBJ_DONANTE, PlanDonante::nombre(campo), donante);
}
plat::Amount clsGesVal182::importe(CampoDonante campo, const InstanciaObjeto& donante) const {
    plat::Amount v;
    if (m_Plan && m_Plan->m_Donante.booImporte(int(campo), valor(campo, donante), v)) return v;
    return importe(strOBJ_DONANTE, PlanDonante::nombre(campo), donante);
}
QString clsGesVal182::texto(CampoDeclarante campo, const InstanciaObjeto& declarante) const {
    QString v;
    if (m_Plan && m_Plan->m_Declarante.booTexto(int(campo), valor(campo, declarante), v)) return v;
    return texto(strOBJ_DECLARANTE, PlanDonante::nombre(campo), declarante);
}
int32_t clsGesVal182::entero(CampoDeclarante campo, const InstanciaObjeto& declarante) const {
    int32_t v = 0;
    if (m_Plan && m_Plan->m_Declarante.booEntero(int(campo), valor(campo, declarante), v)) return v;
    return entero(strOBJ_DECLARANTE, PlanDonante::nombre(campo), declarante);
}
// The trimmed, upper-cased text, worked out once per field while the donor is the loaded one. For
// another instance, or where the positional read is not possible, it is worked out at each call.
QString clsGesVal182::norma(CampoDonante campo, const InstanciaObjeto& donante) const {
    if (&donante != m_Leidos.donante) return norm(texto(campo, donante));
    Leidos::Norma& n = m_Leidos.normas[size_t(campo)];
    if (n.hecha) return n.texto;
    // Only a read by position is kept: a read by name may say something
    // each time.
    QString t;
    if (!m_Plan->m_Donante.booTexto(int(campo), m_Leidos.enDonante[size_t(campo)], t))
        return norm(texto(strOBJ_DONANTE, PlanDonante::nombre(campo), donante));
    n.texto = norm(t);
    n.hecha = true;
    return n.texto;
}
// No representative means that COD_REP is exactly "0" once trimmed; an empty code or "00" counts
// as having one.
bool clsGesVal182::booSinRepresentante(const InstanciaObjeto& donante) const {
    auto sin = [&] { return plat::trimBlanks(texto(CampoDonante::COD_REP, donante)) == QLatin1String("0"); };
    if (&donante != m_Leidos.donante) return sin();
    // Here -1 is not yet known, 0 has a representative and 1 has none. A read by name goes through
    // sin() and leaves -1, so it is repeated at the next question.
    if (m_Leidos.sinRepresentante < 0) {
        QString t;
        if (!m_Plan->m_Donante.booTexto(int(CampoDonante::COD_REP), m_Leidos.enDonante[size_t(CampoDonante::COD_REP)], t))
            return sin();
        m_Leidos.sinRepresentante = plat::trimBlanks(t) == QLatin1String("0");
    }
    return m_Leidos.sinRepresentante == 1;
}
// The reference is to the plan's analysis or to p_Nuevo, so p_Nuevo must outlive its use, and the
// plan's is to be read before another number is analysed. The text is trimmed but not upper-cased,
// so the plan sees letter case as given.
const validators::clsValNIF& clsGesVal182::nifAnalizado(const QString& nif, validators::clsValNIF& p_Nuevo) const {
    if (m_Plan) return m_Plan->nif(plat::trimBlanks(nif));
    p_Nuevo.setStrValor(plat::trimBlanks(nif));
    return p_Nuevo;
}

bool clsGesVal182::booEnLista(const QString& nombre, const PlanDonante::Lista* delPlan, const QString& codigo) const {
    if (m_Plan && delPlan->booHay) return delPlan->booContiene(norm(codigo));
    plat::Value v(codigo);
    return booValidarElementoLista(lista(nombre), v);
}

const ListaDescripciones& clsGesVal182::lista(const QString& nombre) const {
    // A missing list is a fault, not an empty list: the step that asked for it fails through
    // comprobar() before it reaches its own error report.
    if (!colListas) throw plat::err::objectNotSet();
    const auto& p = colListas->item(nombre);
    if (!p) throw plat::err::objectNotSet();
    return *p;
}
void clsGesVal182::reportar(clsListaErrores& lista, int32_t codigo, const QString& objeto, const QString& campo,
                            const QString& valor) {
    lista.booAgregarError(codigo, objeto, 0, campo, QString(), 0, 0, valor, QString(), QString());
}

// ---- presenter -----------------------------------------------------------

bool clsGesVal182::booValidarPresentador(const InstanciaObjeto& p, const QString& p_strIdioma,
                                         clsListaErrores& errores) {
    const QString titulo = QStringLiteral("Validar Presentador");
    const QString& obj = strOBJ_PRESENTADOR;
    bool ok = true;
    // Each step runs whatever happened before it, so one pass collects the errors of them all.
    // Their order still matters: the NIF step fills nif before the name step uses it, and the name
    // step fills nombre before the contact step compares with it.
    auto paso = [&](auto&& f) {
        if (!comprobar(titulo, f)) ok = false;
    };
    paso([&] { return booValidarCamposObligatorios(obj, p, errores); });
    QString nif, nombre;
    paso([&] { return booValidarNifTitular(obj, p, errores, nif); });
    paso([&] {
        nombre = norm(texto(obj, u"NOMBRE"_qs, p));
        return booValidarNombre(nif, nombre, obj, u"NOMBRE"_qs, errores);
    });
    paso([&] { return booValidarSiglasDe(obj, p, errores); });
    paso([&] { return booValidarProvinciaYCodigoPostal(obj, p, p_strIdioma, errores); });
    paso([&] {
        // Contact type P is accepted only where the NIF is a natural person's; otherwise error 7
        // is reported and the checks of the contact's name are skipped.
        if (!booValidarTipoContacto(p, u"P"_qs, obj)) {
            reportar(errores, 7, obj, u"NOM_CONTACTO"_qs, texto(obj, u"NOM_CONTACTO"_qs, p));
            return false;
        }
        QString contacto = norm(texto(obj, u"NOM_CONTACTO"_qs, p));
        QString tipo = norm(texto(obj, u"TIPO_CONTACTO"_qs, p));
        if (tipo == QLatin1String("O") && contacto == nombre) {
            reportar(errores, 11, obj, u"NOM_CONTACTO"_qs, contacto);
            return false;
        }
        return booValidarNombreContacto(contacto, obj, errores);
    });
    paso([&] { return booValidarTelefonoContacto(obj, p, errores); });
    paso([&] { return booValidarRepresentante(p, obj, errores); });
    return ok;
}

// nif is filled before the checks, so the caller's later steps have the text even when this one
// fails. kNifSinIdentificar is refused here by comparison, a test the donor rules do not make.
bool clsGesVal182::booValidarNifTitular(const QString& obj, const InstanciaObjeto& i, clsListaErrores& errores,
                                       QString& nif) {
    nif = norm(texto(obj, u"NIF"_qs, i));
    if (nif == kNifSinIdentificar || !booValidarNif(nif)) {
        reportar(errores, 2, obj, u"NIF"_qs, nif);
        return false;
    }
    return true;
}

bool clsGesVal182::booValidarSiglasDe(const QString& obj, const InstanciaObjeto& i, clsListaErrores& errores) {
    QString siglas = texto(obj, u"SIGLAS"_qs, i);
    // A blank SIGLAS passes, and the && then avoids asking for the list.
    if (!plat::trimBlanks(siglas).isEmpty() && !booValidarSiglas(lista(u"SIGLAS"_qs), siglas)) {
        reportar(errores, 65, obj, u"SIGLAS"_qs, siglas);
        return false;
    }
    return true;
}

bool clsGesVal182::booValidarProvinciaYCodigoPostal(const QString& obj, const InstanciaObjeto& p,
                                                    const QString& idioma, clsListaErrores& errores) {
    bool ok = true;
    // A blank province is not an error here; presence is left to the obligatory check. The call
    // needs codigo as a holder, but its value is not used afterwards.
    if (!plat::trimBlanks(texto(obj, u"PROVINCIA"_qs, p)).isEmpty()) {
        int32_t codigo = 0;
        if (!booValidarProvinciaGuardada(obj, p, u"PROVINCIAS"_qs, u"PROVINCIA_COD"_qs, idioma, errores, codigo))
            ok = false;
    }
    QString cp = plat::trimBlanks(texto(obj, u"CP"_qs, p));
    if (!cp.isEmpty()) {
        // A postal code can fail in two ways: 88 when it is not five digits, 87 when its first two
        // digits match no province code. "4800" gives 88; "48001" passes if the list has a code
        // 48.
        if (!esNumeroCincoCifras(cp)) {
            reportar(errores, 88, obj, u"CP"_qs, cp);
            ok = false;
        } else {
            bool encontrado = false;
            int32_t cod = 0;
            booValidarCodigoPostal(lista(u"PROVINCIAS"_qs), cp, encontrado, cod);
            if (!encontrado) {
                reportar(errores, 87, obj, u"CP"_qs, cp);
                ok = false;
            }
        }
    }
    return ok;
}

bool clsGesVal182::booValidarProvinciaGuardada(const QString& obj, const InstanciaObjeto& i,
                                               const QString& nombreLista, const QString& propiedadCodigo,
                                               const QString& idioma, clsListaErrores& errores,
                                               int32_t& p_lngCodigo) {
    // Reads the text and the stored code for the overload below, which the donor rules call
    // directly with values they have already read.
    const QString provincia = texto(obj, u"PROVINCIA"_qs, i);
    const int32_t guardado = entero(obj, propiedadCodigo, i);
    return booValidarProvinciaGuardada(obj, provincia, guardado, nombreLista, propiedadCodigo, idioma, errores,
                                       p_lngCodigo);
}

bool clsGesVal182::booValidarProvinciaGuardada(const QString& obj, const QString& provincia, int32_t guardado,
                                               const QString& nombreLista, const QString& propiedadCodigo,
                                               const QString& idioma, clsListaErrores& errores, int32_t& p_lngCodigo) {
    const ListaDescripciones& provincias = lista(nombreLista);
    // A stored code that agrees with the text settles the matter at once, in either description
    // and whatever the language. Codes are compared as numbers, since CODIGO is text; 0 means that
    // no code is stored.
    if (guardado != 0) {
        for (const auto& item : provincias) {
            if (plat::roundToLong(plat::leadingNumber(item.CODIGO)) != guardado) continue;
            if (common::TextoHost::booIgualesEnHost(provincia, item.DES_CAS) ||
                common::TextoHost::booIgualesEnHost(provincia, item.DES_EUS)) {
                p_lngCodigo = guardado;
                return true;
            }
            // Only the first item with that code is compared; if neither description equals the
            // text, the search by text below decides.
            break;
        }
    }
    bool correcta = false;
    int32_t codigo = 0;
    QString buscada = provincia;
    // buscada is a copy because booValidarProvincia() takes the text by reference; the final false
    // asks for a search by text, not by code.
    booValidarProvincia(provincias, buscada, correcta, idioma, codigo, false);
    if (!correcta) {
        reportar(errores, 65, obj, u"PROVINCIA"_qs, provincia);
        p_lngCodigo = 0;
        return false;
    }
    p_lngCodigo = codigo;
    // The text is known but the stored code differs: with 0 stored and the text found under 20,
    // p_lngCodigo becomes 20 and error 65 names the code property with the value 0.
    if (guardado != codigo) {
        reportar(errores, 65, obj, propiedadCodigo, QString::number(guardado));
        return false;
    }
    return true;
}

bool clsGesVal182::booValidarTelefonoContacto(const QString& obj, const InstanciaObjeto& p, clsListaErrores& errores) {
    QString tel = plat::trimBlanks(texto(obj, u"TEL_CONTACTO"_qs, p));
    // booValidarTelefono() trims tel in place and lets an empty one pass, so nothing is reported
    // for a missing number. Nine zeros have the right shape and need the separate test below,
    // which gives error 1.
    if (!booValidarTelefono(tel)) {
        reportar(errores, 65, obj, u"TEL_CONTACTO"_qs, tel);
        return false;
    }
    if (tel == QLatin1String("000000000")) {
        reportar(errores, 1, obj, u"TEL_CONTACTO"_qs, tel);
        return false;
    }
    return true;
}

// ---- declarant -----------------------------------------------------------

bool clsGesVal182::booValidarDeclarante(const InstanciaObjeto& d, const QString& p_strIdioma,
                                        clsListaErrores& errores) {
    const QString titulo = QStringLiteral("Validar Declarante");
    const QString& obj = strOBJ_DECLARANTE;
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!comprobar(titulo, f)) ok = false;
    };
    paso([&] { return booValidarCamposObligatorios(obj, d, errores); });
    QString nif, nombre;
    paso([&] {
        // Returning here keeps a refused NIF from being classified as well. A declarant may not be
        // a natural person: a valid NIF of that kind gives error 17.
        if (!booValidarNifTitular(obj, d, errores, nif)) return false;
        bool fisica = false;
        if (!booPersonaFisica(nif, fisica)) return false;
        if (fisica) {
            reportar(errores, 17, obj, u"NIF"_qs, nif);
            return false;
        }
        return true;
    });
    paso([&] {
        nombre = texto(obj, u"NOMBRE"_qs, d);
        return booValidarNombre(nif, nombre, obj, u"NOMBRE"_qs, errores);
    });
    paso([&] {
        const QStringList textos = {u"SIGLAS"_qs, u"VIA"_qs,       u"LETRA"_qs,     u"ESCALERA"_qs, u"PISO"_qs,
                                    u"MANO"_qs,   u"PROVINCIA"_qs, u"MUNICIPIO"_qs, u"CP"_qs};
        // Once one address field is filled, or NUMERO is not 0, the five fields of the second loop
        // must be filled. With only PISO given, all five are reported with error 27; with nothing
        // given, none is.
        bool alguno = entero(obj, u"NUMERO"_qs, d) != 0;
        // Keyed by property name so that the second loop can look at the texts again without
        // reading them twice; the five names it asks for must therefore stay among textos.
        plat::Collection<QString> valores;
        for (const auto& campo : textos) {
            QString v = texto(obj, campo, d);
            valores.add(v, campo);
            if (!plat::trimBlanks(v).isEmpty()) alguno = true;
        }
        bool bien = true;
        if (alguno) {
            for (const auto& campo : {u"SIGLAS"_qs, u"VIA"_qs, u"PROVINCIA"_qs, u"MUNICIPIO"_qs, u"CP"_qs}) {
                if (plat::trimBlanks(valores.item(campo)).isEmpty()) {
                    reportar(errores, 27, obj, campo, QString());
                    bien = false;
                }
            }
        }
        return bien;
    });
    paso([&] { return booValidarSiglasDe(obj, d, errores); });
    paso([&] { return booValidarProvinciaYCodigoPostal(obj, d, p_strIdioma, errores); });
    paso([&] {
        QString contacto = norm(texto(obj, u"NOM_CONTACTO"_qs, d));
        QString tipo = norm(texto(obj, u"TIPO_CONTACTO"_qs, d));
        // Both names in one form, so blanks or case cannot hide an equal name.
        if (tipo == QLatin1String("O") && contacto == norm(nombre)) {
            reportar(errores, 16, obj, u"NOM_CONTACTO"_qs, contacto);
            return false;
        }
        return booValidarNombreContacto(contacto, obj, errores);
    });
    paso([&] { return booValidarTelefonoContacto(obj, d, errores); });
    paso([&] { return booValidarRepresentante(d, obj, errores); });
    return ok;
}

// ---- donor ---------------------------------------------------------------

bool clsGesVal182::booValidarDonante(const InstanciaObjeto& don, const InstanciaObjeto& dec, const QString& p_strIdioma,
                                     clsListaErrores& errores, const PlanDonante& p_Plan) {
    // An unready plan is not put in force at all: m_Plan and m_Leidos stay as they were and the
    // rules read by name.
    if (!p_Plan.booListo()) return booValidarDonante(don, dec, p_strIdioma, errores, false);
    struct Con {
        clsGesVal182& reglas;
        const PlanDonante* antes;
        // The values' holders stay, for the next donor to fill.
        ~Con() {
            // The forgetting goes through m_Plan, so it has to come before the old plan is put
            // back. As a destructor this also runs when something below throws, so m_Leidos does
            // not keep the addresses of instances that may be gone.
            reglas.m_Plan->OlvidarAdelanto();
            reglas.m_Plan = antes;
            reglas.m_Leidos.donante = reglas.m_Leidos.declarante = nullptr;
        }
    } con{*this, m_Plan};
    m_Plan = &p_Plan;
    m_Leidos.donante = &don;
    m_Leidos.declarante = &dec;
    // The holders outlive a donor, so what was worked out for the last one is marked as not done
    // before a rule can ask for it.
    for (Leidos::Norma& n : m_Leidos.normas) n.hecha = false;
    m_Leidos.sinRepresentante = -1;
    p_Plan.m_Donante.valores(don, m_Leidos.enDonante);
    p_Plan.m_Declarante.valores(dec, m_Leidos.enDeclarante);
    // Most of a run's donors pass: they are told so at once.
    return booPasaDonante(don, p_strIdioma) || booValidarDonante(don, dec, p_strIdioma, errores, false);
}

// True means that the donor passes the rules; false only means that this shortcut does not decide,
// and the full rules then run and report. It adds no errors itself, so leaving early at any point
// loses nothing.
bool clsGesVal182::booPasaDonante(const InstanciaObjeto& don, const QString& idioma) const {
    using Tipo = LecturaPorPosicion::Tipo;
    const PlanDonante& plan = *m_Plan;
    // Every value the rules read, read by position and of its property's
    // type: no read says anything, none throws.
    auto de = [](const LecturaPorPosicion& l, int i, const plat::Value* v) {
        // A null value, or one of another type than its property's, gives false. After both loops
        // the str(), i32() and amount() calls below need no test of their own.
        switch (l.codigo(i)) {
            case Tipo::Texto: return v && v->is(plat::VType::String);
            case Tipo::Entero: return v && v->is(plat::VType::Long);
            case Tipo::Importe: return v && v->is(plat::VType::Currency);
            case Tipo::Otro: break;
        }
        return false;
    };
    for (int i = 0; i < int(CampoDonante::Cuantos); ++i)
        if (!de(plan.m_Donante, i, m_Leidos.enDonante[size_t(i)])) return false;
    for (int i = 0; i < int(CampoDeclarante::Cuantos); ++i)
        if (!de(plan.m_Declarante, i, m_Leidos.enDeclarante[size_t(i)])) return false;
    auto textoDe = [&](CampoDonante c) -> const QString& { return m_Leidos.enDonante[size_t(c)]->str(); };
    auto codigo = [&](CampoDonante c) { return norm(textoDe(c)); };
    auto enteroDe = [&](CampoDonante c) { return m_Leidos.enDonante[size_t(c)]->i32(); };
    const int32_t regimen = m_Leidos.enDeclarante[size_t(CampoDeclarante::REG_FISCAL)]->i32();

    // Obligatory properties; no representative, so the donor's own name.
    bool completos = false;
    // With no error list the check stops at the first missing property. Its result says whether it
    // could decide at all, completos whether nothing is missing; the shortcut needs both.
    if (!booCamposObligatoriosPorPosicion(don, nullptr, completos) || !completos) return false;
    if (!booSinRepresentante(don)) return false;
    // A number of its own, valid, not the declarant's; written as the
    // rules that read it trimmed only read it.
    const QString nif = norma(CampoDonante::NIF, don);
    // A NIF with lower-case letters goes to the full rules: booValidarNaturaleza() analyses the
    // text trimmed only, which would then differ from the nif analysed here.
    if (nif.isEmpty() || nif == kNifSinIdentificar || plat::trimBlanks(textoDe(CampoDonante::NIF)) != nif) return false;
    if (norm(m_Leidos.enDeclarante[size_t(CampoDeclarante::NIF)]->str()) == nif) return false;
    const validators::clsValNIF* analisis = plan.nifValido(nif);
    if (!analisis) return false;
    // The name: its words as the trimmed, upper-cased name has them.
    const int palabras = intPalabras(textoDe(CampoDonante::NOMBRE));
    // An empty name asks for nothing here, as in the full rules. Otherwise a natural person needs
    // three words, or two when foreign; other kinds of NIF have no minimum.
    if (palabras > 0 && analisis->booPF()) {
        const bool extranjero = analisis->booPFExtranjeroConNie() || analisis->booPFExtranjeroConNieNoResidente() ||
                                analisis->booPFExtranjeroSinNie();
        if (palabras < (extranjero ? 2 : 3)) return false;
    }
    // The province, as the last one that passed.
    if (!plat::trimBlanks(textoDe(CampoDonante::PROVINCIA)).isEmpty()) {
        // Only a province equal in text, code, list and language to the last one accepted passes
        // here. The first donor of a new province takes the full rules, which store it for the
        // next. Error 104 cannot arise, as kNifSinIdentificar has already left above.
        const PlanDonante::Provincia& ultima = plan.m_Provincia;
        if (!ultima.booHay || ultima.lngGuardado != enteroDe(CampoDonante::COD_PRO) ||
            ultima.strTexto != textoDe(CampoDonante::PROVINCIA) || ultima.strLista != QLatin1String("PROVINCIAS_DON") ||
            ultima.strIdioma != idioma)
            return false;
    }
    // The nature of the list, as the number's kind has it.
    const QString naturaleza = codigo(CampoDonante::NATURALEZA);
    if (!naturaleza.isEmpty()) {
        if (!plan.m_Naturalezas.booHay || !plan.m_Naturalezas.booContiene(naturaleza)) return false;
        const bool comunidad = analisis->booPJComunidadDeBienes() || analisis->booPJAsociacion() ||
                               analisis->booPJComunidadDePropietarios();
        // The letter that booValidarNaturaleza() accepts without code 43, 44 or 45: F for a
        // natural person, E for the three kinds tested above, J for the rest.
        const char* debida = analisis->booPF() ? "F" : comunidad ? "E" : "J";
        if (naturaleza != QLatin1String(debida)) return false;
    }
    // The key of the list, under regime 1.
    if (regimen == 1) {
        const QString clave = codigo(CampoDonante::CLAVE);
        if (clave.isEmpty() || !plan.m_Claves.booHay || !plan.m_Claves.booContiene(clave)) return false;
    }
    // The marks, the amount and the year of a revocation.
    const QString especie = codigo(CampoDonante::DON_ESP);
    const bool enEspecie = especie == QLatin1String("X");
    if (!especie.isEmpty() && !enEspecie) return false;
    // The same condition as falta in booValidarImporteDonativo(): a zero amount passes only for a
    // gift in kind outside regime 1.
    if (m_Leidos.enDonante[size_t(CampoDonante::DON_DIN)]->amount().isZero() && (!enEspecie || regimen == 1))
        return false;
    const QString revocacion = codigo(CampoDonante::REVOCACION);
    const bool revocada = revocacion == QLatin1String("X");
    // Outside regime 1 another mark is no error, but it does not count as revoked either, so the
    // year must then be 0.
    if (regimen == 1 && !revocacion.isEmpty() && !revocada) return false;
    const int32_t ejercicio = enteroDe(CampoDonante::EJERCICIO_REV);
    return revocada ? ejercicio != 0 && ejercicio <= 2003 : ejercicio == 0;
}

// The donor rules. booPasaDonante passes a run's donor on the same terms:
// a rule changed here is changed there too.
bool clsGesVal182::booValidarDonante(const InstanciaObjeto& don, const InstanciaObjeto& dec, const QString& p_strIdioma,
                                     clsListaErrores& errores, bool) {
    const QString titulo = QStringLiteral("Validar Donante");
    const QString& obj = strOBJ_DONANTE;
    bool ok = true;
    // nif and representante are filled by early steps and read by later ones, so these steps
    // cannot be reordered freely. The checks called after the last paso open their own
    // comprobar().
    auto paso = [&](auto&& f) {
        if (!comprobar(titulo, f)) ok = false;
    };
    paso([&] { return booValidarCamposObligatorios(obj, don, errores); });
    bool representante = false;
    paso([&] {
        representante = booTieneRepresentante(don);
        return true;
    });
    QString nif;
    paso([&] {
        nif = norma(CampoDonante::NIF, don);
        // An empty NIF passes: its absence is left to the obligatory check, if the dictionary asks
        // for the property.
        if (nif.isEmpty()) return true;
        if (!booValidarNif(nif)) {
            reportar(errores, 2, obj, u"NIF"_qs, nif);
            return false;
        }
        // With a representative the donor's NIF may not be a non-resident entity's, which gives
        // error 106. Without one the question is not asked.
        if (representante) {
            bool noResidente = false;
            if (!booPersonaNoResidente(nif, noResidente)) return false;
            if (noResidente) {
                reportar(errores, 106, obj, u"NIF"_qs, nif);
                return false;
            }
        }
        return true;
    });
    paso([&] {
        if (norm(texto(CampoDeclarante::NIF, dec)) == nif) {
            reportar(errores, 89, obj, u"NIF"_qs, nif);
            return false;
        }
        return true;
    });
    paso([&] {
        // With a representative the name judged is NOMBRE_REP, and errors are placed on that
        // property; the NIF it is judged with is the same either way.
        const CampoDonante leido = representante ? CampoDonante::NOMBRE_REP : CampoDonante::NOMBRE;
        const QString& campo = PlanDonante::nombre(leido);
        QString nombre = norma(leido, don);
        if (nombre.isEmpty()) return true;
        return booValidarNombre(nif, nombre, obj, campo, errores);
    });
    paso([&] {
        QString provincia = texto(CampoDonante::PROVINCIA, don);
        if (plat::trimBlanks(provincia).isEmpty()) return true;
        int32_t codigo = 0;
        const QString guardada = texto(CampoDonante::PROVINCIA, don);
        const int32_t guardado = entero(CampoDonante::COD_PRO, don);
        const QString listaProvincias = u"PROVINCIAS_DON"_qs;
        bool bien;
        // ultima points into the plan, where the last accepted province survives from donor to
        // donor. Text, code, list and language must all agree, since a change in one of them can
        // change the verdict.
        PlanDonante::Provincia* ultima = m_Plan ? &m_Plan->m_Provincia : nullptr;
        if (ultima && ultima->booHay && ultima->lngGuardado == guardado && ultima->strTexto == guardada &&
            ultima->strLista == listaProvincias && ultima->strIdioma == p_strIdioma) {
            codigo = guardado;
            bien = true;
        } else {
            bien = booValidarProvinciaGuardada(obj, guardada, guardado, listaProvincias, u"COD_PRO"_qs, p_strIdioma,
                                               errores, codigo);
            // A failure is stored too, with booHay false, so a bad province is checked and
            // reported again for the next donor that has it.
            if (ultima) *ultima = {bien && codigo == guardado, guardada, listaProvincias, p_strIdioma, guardado};
        }
        // This rule depends on the NIF and so stands outside what is remembered: a province
        // accepted for the last donor still gives 104 here when the NIF is kNifSinIdentificar and
        // the code is not 99.
        if (nif == kNifSinIdentificar && codigo != 99) {
            reportar(errores, 104, obj, u"PROVINCIA"_qs, provincia);
            bien = false;
        }
        return bien;
    });
    if (!booValidarNaturaleza(don, errores)) ok = false;
    if (!booValidarClaveDonacion(dec, don, errores)) ok = false;
    if (!booValidarMarcaEnEspecie(don, errores)) ok = false;
    if (!booValidarImportesDonante(don, dec, errores)) ok = false;
    // The year is judged only once the mark itself is acceptable, because its rule depends on
    // whether the mark is X; a bad mark thus gives one error, not two.
    if (!booValidarMarcaRevocacion(dec, don, errores)) ok = false;
    else if (!booValidarEjercicioRevocacion(don, errores)) ok = false;
    return ok;
}

bool clsGesVal182::booValidarNaturaleza(const InstanciaObjeto& don, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Naturaleza"), [&] {
        const QString& obj = strOBJ_DONANTE;
        const QString naturaleza = norma(CampoDonante::NATURALEZA, don);
        const QString nif = plat::trimBlanks(texto(CampoDonante::NIF, don));
        const bool sinNumero = nif.isEmpty() || plat::upper(nif) == kNifSinIdentificar;
        if (naturaleza.isEmpty()) return true;
        int32_t codigo = 0;
        // First the list, then the letter due. A representative, or the lack of a number, calls
        // for F, with 107 when the number is lacking and 43 otherwise. A listed J gives 43 with a
        // representative and an ordinary NIF, and 107 with an empty NIF.
        if (!booEnLista(u"NATURALEZA_DON"_qs, m_Plan ? &m_Plan->m_Naturalezas : nullptr, naturaleza)) codigo = 65;
        else if (booTieneRepresentante(don) || sinNumero) {
            if (naturaleza != QLatin1String("F")) codigo = sinNumero ? 107 : 43;
        } else {
            // Here the kind of NIF decides: a natural person needs F or gets 43, a community or
            // association E or gets 45, and any other J or gets 44.
            bool fisica = false, comunidad = false;
            if (!booPersonaFisica(nif, fisica)) return false;
            if (fisica) {
                if (naturaleza != QLatin1String("F")) codigo = 43;
            } else {
                if (!booEntidadComunidadOAsociacion(nif, comunidad)) return false;
                if (comunidad) {
                    if (naturaleza != QLatin1String("E")) codigo = 45;
                } else if (naturaleza != QLatin1String("J")) {
                    codigo = 44;
                }
            }
        }
        if (codigo == 0) return true;
        reportar(errores, codigo, obj, u"NATURALEZA"_qs, naturaleza);
        return false;
    });
}

bool clsGesVal182::booValidarClaveDonacion(const InstanciaObjeto& dec, const InstanciaObjeto& don,
                                           clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Clave Donación"), [&] {
        int32_t regimen = entero(CampoDeclarante::REG_FISCAL, dec);
        QString clave = norma(CampoDonante::CLAVE, don);
        // The key is judged only under regime 1, where an empty one gives error 1 and one that is
        // not in the list 65.
        if (regimen != 1) return true;
        int32_t codigo = 0;
        if (clave.isEmpty()) codigo = 1;
        else if (!booEnLista(u"CLAVEDONACION"_qs, m_Plan ? &m_Plan->m_Claves : nullptr, clave)) codigo = 65;
        if (codigo == 0) return true;
        reportar(errores, codigo, strOBJ_DONANTE, u"CLAVE"_qs, clave);
        return false;
    });
}

bool clsGesVal182::booValidarMarcaEnEspecie(const InstanciaObjeto& don, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Marca En Especie"), [&] {
        QString marca = norma(CampoDonante::DON_ESP, don);
        // Case and outer blanks are already gone, so " x " passes as X.
        if (marca.isEmpty() || marca == QLatin1String("X")) return true;
        reportar(errores, 65, strOBJ_DONANTE, u"DON_ESP"_qs, marca);
        return false;
    });
}

bool clsGesVal182::booValidarImportesDonante(const InstanciaObjeto& don, const InstanciaObjeto& dec,
                                             clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Importes"), [&] {
        int32_t regimen = entero(CampoDeclarante::REG_FISCAL, dec);
        QString especie = norma(CampoDonante::DON_ESP, don);
        plat::Amount dinero = importe(CampoDonante::DON_DIN, don);
        return booValidarImporteDonativo(dinero, regimen, especie, errores);
    });
}

bool clsGesVal182::booValidarImporteDonativo(plat::Amount p_curImporteDonacion, int32_t p_lngRegFiscal,
                                             const QString& p_strEnEspecie, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Importe Donativo"), [&] {
        bool enEspecie = p_strEnEspecie == QLatin1String("X");
        // Zero is allowed only for a gift in kind outside regime 1: 0 with X under regime 2
        // passes, 0 with X under regime 1 gives 105, and 0 without the mark gives 105 under any
        // regime.
        bool falta = p_curImporteDonacion.isZero() && (!enEspecie || p_lngRegFiscal == 1);
        if (!falta) return true;
        reportar(errores, 105, strOBJ_DONANTE, u"DON_DIN"_qs,
                 QString::number(plat::roundToLong(p_curImporteDonacion.toDouble())));
        return false;
    });
}

bool clsGesVal182::booValidarMarcaRevocacion(const InstanciaObjeto& dec, const InstanciaObjeto& don,
                                             clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Marca Revocación"), [&] {
        int32_t regimen = entero(CampoDeclarante::REG_FISCAL, dec);
        QString marca = norma(CampoDonante::REVOCACION, don);
        // Outside regime 1 any mark is let through, and booValidarEjercicioRevocacion() then
        // treats one other than X as not revoked.
        if (regimen != 1 || marca.isEmpty() || marca == QLatin1String("X")) return true;
        reportar(errores, 65, strOBJ_DONANTE, u"REVOCACION"_qs, marca);
        return false;
    });
}

bool clsGesVal182::booValidarEjercicioRevocacion(const InstanciaObjeto& don, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Ejercicio Revocación"), [&] {
        QString marca = norma(CampoDonante::REVOCACION, don);
        int32_t ejercicio = entero(CampoDonante::EJERCICIO_REV, don);
        int32_t codigo = 0;
        // With the mark X the year must be given and not exceed 2003: 0 gives 40, 2004 gives 41,
        // 2003 passes. Without X a year other than 0 gives 42. booPasaDonante() holds the same
        // limit, so both places change together.
        if (marca == QLatin1String("X")) {
            if (ejercicio == 0) codigo = 40;
            else if (ejercicio > 2003) codigo = 41;
        } else if (ejercicio != 0) {
            codigo = 42;
        }
        if (codigo == 0) return true;
        reportar(errores, codigo, strOBJ_DONANTE, u"EJERCICIO_REV"_qs, QString::number(ejercicio));
        return false;
    });
}

// ---- totals --------------------------------------------------------------

bool clsGesVal182::booValidarTotalesPresentador(const InstanciaObjeto& otros, const QString&, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Totales del Presentador"), [&] {
        bool ok = true;
        int32_t declarantes = entero(strOBJ_OTROS, u"TOT_DECLARANTES"_qs, otros);
        int32_t donantes = entero(strOBJ_OTROS, u"TOT_DONANTES"_qs, otros);
        // Both totals must reach 2 and are tested apart, so 1 declarant and 1 donor give errors 21
        // and 22 together.
        if (declarantes < 2) {
            reportar(errores, 21, strOBJ_OTROS, u"TOT_DECLARANTES"_qs, QString::number(declarantes));
            ok = false;
        }
        if (donantes < 2) {
            reportar(errores, 22, strOBJ_OTROS, u"TOT_DONANTES"_qs, QString::number(donantes));
            ok = false;
        }
        return ok;
    });
}

bool clsGesVal182::booValidarTotalesDeclarante(const InstanciaObjeto& otros, const QString&, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Totales del Declarante"),
                     [&] { return booValidarTopeImporte(otros, strOBJ_OTROS, u"IMP_TOT_DON_DIN"_qs, 37, errores); });
}

bool clsGesVal182::booValidarTopeImporte(const InstanciaObjeto& instancia, const QString& objeto,
                                         const QString& propiedad, int32_t codigo, clsListaErrores& errores) {
    const QString titulo = QStringLiteral("Validar Tope de Importe");
    bool ok = true;
    plat::Amount valor;
    plat::Amount tope;
    // Reading the value and working out the ceiling are trapped apart, so a fault in the first is
    // counted and the second still runs.
    if (!comprobar(titulo, [&] { valor = importe(objeto, propiedad, instancia); })) ok = false;
    if (!comprobar(titulo, [&] {
            // Two of the n digits stand after the point, so n = 5 gives a ceiling of 999.99. Below
            // 3 no digit is left before the point, and that is a fault.
            int32_t n = goGestorObjetos->lngNumero(objeto, propiedad);
            if (n < 3) throw plat::err::fault(plat::err::InvalidCall);
            auto t = plat::Amount::parse(QString(n - 2, QLatin1Char('9')) + QStringLiteral(".99"));
            if (!t) throw plat::err::fault(plat::err::Overflow);
            tope = *t;
        }))
        ok = false;
    // The ceiling itself is allowed: with 999.99, only an amount above it is reported.
    if (valor > tope) {
        reportar(errores, codigo, objeto, propiedad, valor.toString());
        ok = false;
    }
    return ok;
}

// ---- shared field checks -------------------------------------------------

bool clsGesVal182::booValidarCamposObligatorios(const QString& objeto, const InstanciaObjeto& instancia,
                                                clsListaErrores& errores) {
    return comprobar(QStringLiteral("Campos obligatorios"), [&] {
        bool porPosicion = true;
        // The plan serves the donor's object only. The call's result says whether it could decide,
        // and porPosicion carries the verdict only then. Otherwise nothing has been reported yet,
        // and the check by name starts from the beginning.
        if (m_Plan && objeto == strOBJ_DONANTE && booCamposObligatoriosPorPosicion(instancia, &errores, porPosicion))
            return porPosicion;
        objects::ListaPropiedades propiedades;
        goGestorObjetos->ObtenerListaPropiedades(objeto, propiedades);
        const bool donante = objeto == strOBJ_DONANTE;
        QString campoNombre;
        if (donante)
            campoNombre = booSinRepresentante(instancia) ? u"NOMBRE"_qs : u"NOMBRE_REP"_qs;
        bool ok = true;
        for (const QString& propiedad : propiedades) {
            const QString p = norm(propiedad);
            bool falta;
            if (donante && (p == QLatin1String("NOMBRE") || p == QLatin1String("NOMBRE_REP"))) {
                // Only one of the donor's two names is required: NOMBRE without a representative,
                // NOMBRE_REP with one. The other is passed over even when empty.
                if (p != campoNombre) continue;
                // The name that applies is tested for being empty, whatever the dictionary says of
                // its obligation; the other properties leave that to booErrorDatoObligatorio().
                falta = goGestorObjetos->booVacio(objeto, propiedad, instancia);
            } else {
                falta = goGestorObjetos->booErrorDatoObligatorio(objeto, propiedad, instancia);
            }
            if (falta) {
                reportar(errores, 1, objeto, propiedad, QString());
                ok = false;
            }
        }
        return ok;
    });
}

// Returns whether it could decide, and puts the verdict in ok. With errores null it is a yes/no
// question that stops at the first gap; with a list it reports each one.
bool clsGesVal182::booCamposObligatoriosPorPosicion(const InstanciaObjeto& donante, clsListaErrores* errores,
                                                    bool& ok) const {
    const std::vector<int>* posiciones = m_Plan->m_Todas.posiciones(donante);
    if (!posiciones) return false;
    // One property absent from the instance is enough to give up, and this comes before any report
    // so that the check by name does not report the same gap twice.
    for (int p : *posiciones)
        if (p == 0) return false;
    const bool sinRepresentante = booSinRepresentante(donante);
    ok = true;
    for (const PlanDonante::Propiedad& propiedad : m_Plan->m_Propiedades) {
        using Clase = PlanDonante::Propiedad::Clase;
        if (propiedad.clase == (sinRepresentante ? Clase::NombreRep : Clase::Nombre)) continue;
        const plat::Value& v = donante.item((*posiciones)[size_t(propiedad.intLectura)]);
        bool falta = false;
        // Missing is a zero amount, a zero whole number or a blank text; a value of another type
        // counts as present.
        if (v.is(plat::VType::Currency)) falta = v.amount().isZero();
        else if (v.is(plat::VType::Long)) falta = v.i32() == 0;
        else if (v.is(plat::VType::String)) falta = plat::trimBlanks(v.str()).isEmpty();
        if (falta) {
            ok = false;
            if (!errores) break;
            reportar(*errores, 1, strOBJ_DONANTE, propiedad.strNombre, QString());
        }
    }
    return true;
}

bool clsGesVal182::booValidarNif(const QString& nif) {
    bool correcto = false;
    bool ok = comprobar(QStringLiteral("Validar Nif"), [&] {
        validators::clsValNIF nuevo;
        correcto = nifAnalizado(nif, nuevo).booVal_Correcto();
    });
    return ok && correcto;
}

// There are two answers: the return says whether the analysis could be made, flag what it found.
// Callers test the return first, since flag is false after a fault as well as for another kind of
// NIF.
bool clsGesVal182::booPersonaFisica(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Persona Fisica"), [&] {
        validators::clsValNIF nuevo;
        flag = nifAnalizado(nif, nuevo).booPF();
    });
}

bool clsGesVal182::booEntidadComunidadOAsociacion(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Persona Fisica"), [&] {
        validators::clsValNIF nuevo;
        const validators::clsValNIF& v = nifAnalizado(nif, nuevo);
        // One flag for three kinds of entity, the same three for which booValidarNaturaleza()
        // wants the letter E.
        flag = v.booPJComunidadDeBienes() || v.booPJAsociacion() || v.booPJComunidadDePropietarios();
    });
}

bool clsGesVal182::booNifExtranjero(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Nif extranjero"), [&] {
        validators::clsValNIF nuevo;
        const validators::clsValNIF& v = nifAnalizado(nif, nuevo);
        flag = v.booPFExtranjeroConNie() || v.booPFExtranjeroConNieNoResidente() || v.booPFExtranjeroSinNie();
    });
}

bool clsGesVal182::booPersonaNoResidente(const QString& nif, bool& flag) {
    flag = false;
    return comprobar(QStringLiteral("Persona No Residente"), [&] {
        validators::clsValNIF nuevo;
        flag = nifAnalizado(nif, nuevo).booPJEntidadNoResidente();
    });
}

bool clsGesVal182::booTieneRepresentante(const InstanciaObjeto& donante) {
    bool tiene = false;
    bool ok = comprobar(QStringLiteral("Tiene Representante"), [&] {
        // A fault in the read leaves tiene false, so the donor is then judged as having no
        // representative.
        tiene = !booSinRepresentante(donante);
    });
    return ok && tiene;
}

bool clsGesVal182::booValidarNombre(const QString& nif, const QString& nombre, const QString& objeto,
                                    const QString& campo, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Nombre"), [&] {
        int palabras = intPalabras(nombre);
        bool fisica = false, extranjero = false;
        if (!booPersonaFisica(nif, fisica)) return false;
        // Other kinds of NIF pass with any name, even an empty one.
        if (!fisica) return true;
        if (!booNifExtranjero(nif, extranjero)) return false;
        int32_t codigo = 0;
        // A two-word name gives 10 under a natural person's NIF that is not foreign and passes
        // under a foreign one, where a single word gives 3.
        if (extranjero && palabras < 2) codigo = 3;
        else if (!extranjero && palabras < 3) codigo = 10;
        if (codigo == 0) return true;
        reportar(errores, codigo, objeto, campo, nombre);
        return false;
    });
}

bool clsGesVal182::booValidarNombreContacto(const QString& contacto, const QString& objeto, clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Nombre de Contacto"), [&] {
        // Two words are needed whoever the contact is; an empty contact has none and gives error
        // 3.
        if (intPalabras(contacto) >= 2) return true;
        reportar(errores, 3, objeto, u"NOM_CONTACTO"_qs, contacto);
        return false;
    });
}

// True unless the type equals letra and the NIF is not a natural person's. Another type is not
// judged here, and a fault gives false just as a refusal does.
bool clsGesVal182::booValidarTipoContacto(const InstanciaObjeto& instancia, const QString& letra, const QString& objeto) {
    return comprobar(QStringLiteral("Validar Tipo de Contacto"), [&] {
        QString nif = texto(objeto, u"NIF"_qs, instancia);
        QString tipo = norm(texto(objeto, u"TIPO_CONTACTO"_qs, instancia));
        if (tipo != letra) return true;
        bool fisica = false;
        if (!booPersonaFisica(nif, fisica)) return false;
        return fisica;
    });
}

bool clsGesVal182::booValidarTelefono(QString& telefono) {
    return comprobar(QStringLiteral("Validar Teléfono"), [&] {
        // The caller's own text is trimmed, so what it compares or reports later is the trimmed
        // number. Empty passes; otherwise exactly nine digits from 0 to 9 are required.
        telefono = plat::trimBlanks(telefono);
        if (telefono.isEmpty()) return true;
        if (telefono.size() != 9) return false;
        for (QChar c : telefono)
            if (c.unicode() < '0' || c.unicode() > '9') return false;
        return true;
    });
}

bool clsGesVal182::booValidarCodigoPostal(const ListaDescripciones& provincias, const QString& cp, bool& encontrado,
                                          int32_t& codProvincia) {
    encontrado = false;
    bool ok = comprobar(QStringLiteral("Validar Codigo Postal"), [&] {
        // The first two digits stand for the province: "01005" gives 1, which matches a CODIGO of
        // "01" as well as "1", since both sides are compared as numbers.
        int32_t prefijo = plat::roundToLong(plat::leadingNumber(cp.left(2)));
        for (int i = 1; i <= provincias.count(); ++i) {
            // Items are fetched by key, so this relies on the list being keyed K_1, K_2 and so on
            // up to its count.
            const auto& item = provincias.item(QStringLiteral("K_") + QString::number(i));
            if (plat::roundToLong(plat::leadingNumber(item.CODIGO)) == prefijo) {
                encontrado = true;
                codProvincia = prefijo;
                break;
            }
        }
    });
    // codProvincia is written only on a match, so the result relies on the caller having set it to
    // 0 before the call.
    return ok && codProvincia != 0;
}

bool clsGesVal182::booValidarRepresentante(const InstanciaObjeto& instancia, const QString& objeto,
                                           clsListaErrores& errores) {
    return comprobar(QStringLiteral("Validar Representante"), [&] {
        const bool presentador = objeto == strOBJ_PRESENTADOR;
        // The same rules serve more than one object and differ only in their codes: 100 and 102
        // for the presenter, 101 and 103 for any other.
        const int32_t faltaCodigo = presentador ? 100 : 101;
        const int32_t igualCodigo = presentador ? 102 : 103;
        bool fisica = false;
        if (!booPersonaFisica(texto(objeto, u"NIF"_qs, instancia), fisica)) return false;
        QString representante = plat::trimBlanks(texto(objeto, u"NOMBRE_REP"_qs, instancia));
        QString cargo = plat::trimBlanks(texto(objeto, u"CARGO_REP"_qs, instancia));
        bool ok = true;
        // For a NIF that is not a natural person's, a representative's name and CARGO_REP are both
        // required, and each is reported if it is lacking. A natural person may leave them empty.
        if (!fisica) {
            if (representante.isEmpty()) {
                reportar(errores, faltaCodigo, objeto, u"NOMBRE_REP"_qs, QString());
                ok = false;
            } else {
                // Both sides in one form: a stored name with blanks around it
                // is the same name.
                QString nombre = norm(texto(objeto, u"NOMBRE"_qs, instancia));
                if (nombre == plat::upper(representante)) {
                    reportar(errores, igualCodigo, objeto, u"NOMBRE_REP"_qs, representante);
                    ok = false;
                }
            }
            if (cargo.isEmpty()) {
                reportar(errores, faltaCodigo, objeto, u"CARGO_REP"_qs, QString());
                ok = false;
            }
        }
        // This holds for natural persons too: a representative, once given, needs at least two
        // words.
        if (!representante.isEmpty() && intPalabras(representante) < 2) {
            reportar(errores, 3, objeto, u"NOMBRE_REP"_qs, representante);
            ok = false;
        }
        return ok;
    });
}

// ---- list look-ups (silent) ------------------------------------------------

bool clsGesVal182::booValidarSiglas(const ListaDescripciones& p_colSiglas, const QString& p_strCod) const {
    try {
        // The key is K_ followed by the normalised code, so lower case or outer blanks still find
        // it. An item with an empty DES_CAS counts as not found.
        const auto* item = p_colSiglas.find(QStringLiteral("K_") + norm(p_strCod));
        return item && !item->DES_CAS.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool clsGesVal182::booValidarProvincia(const ListaDescripciones& p_colProvincias, QString& p_strProvincia,
                                       bool& p_booCorrecta, const QString& p_strIdioma, int32_t& p_lngCodProvincia,
                                       bool p_booCodProvincia) const {
    p_booCorrecta = false;
    try {
        const bool cas = p_strIdioma == QLatin1String("C");
        const bool eus = p_strIdioma == QLatin1String("E");
        // A search by text has to know which description to compare, so a language other than C or
        // E finds nothing. A search by code runs in any language and gives DES_EUS for all but C.
        if (!p_booCodProvincia && !cas && !eus) return false;
        const QString buscada = common::TextoHost::strFormaHost(p_strProvincia);
        for (const auto& item : p_colProvincias) {
            // By code the caller's text is filled in from the item; by text the caller's code is.
            // Without a match neither argument changes, and p_booCorrecta stays false.
            if (p_booCodProvincia) {
                if (plat::roundToLong(plat::leadingNumber(item.CODIGO)) == p_lngCodProvincia) {
                    p_booCorrecta = true;
                    p_strProvincia = cas ? item.DES_CAS : item.DES_EUS;
                    break;
                }
            } else if (common::TextoHost::strFormaHost(cas ? item.DES_CAS : item.DES_EUS) == buscada) {
                p_booCorrecta = true;
                p_lngCodProvincia = plat::roundToLong(plat::leadingNumber(item.CODIGO));
                break;
            }
        }
        return p_booCorrecta;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsGesVal182::booValidarElementoLista(const ListaDescripciones& p_colLista, plat::Value& p_varCodigo) const {
    try {
        if (p_varCodigo.is(plat::VType::String)) {
            // The caller's value is left in its normalised form, whether or not the code is found.
            p_varCodigo = plat::Value(norm(p_varCodigo.str()));
            for (const auto& item : p_colLista)
                if (norm(item.CODIGO) == p_varCodigo.str()) return true;
            return false;
        }
        // A number is compared with the number at the start of each CODIGO, so 3 finds "03". An
        // empty value is looked for as 0, and a type not listed below is never found.
        double numero;
        switch (p_varCodigo.type()) {
            case plat::VType::Integer: numero = p_varCodigo.i16(); break;
            case plat::VType::Long: numero = p_varCodigo.i32(); break;
            case plat::VType::Double: numero = p_varCodigo.dbl(); break;
            case plat::VType::Currency: numero = p_varCodigo.amount().toDouble(); break;
            case plat::VType::Empty: numero = 0; break;
            default: return false;
        }
        for (const auto& item : p_colLista)
            if (plat::leadingNumber(item.CODIGO) == numero) return true;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace declvalidation
