/*
 * Reads donor lines by position instead of through the object manager, and defines the by-name
 * reader that answers the same calls. compilar resolves the donor format and object definitions
 * into slots once, or returns null when they don't fit. After that, booValidar takes each line
 * through amount limits, reset to defaults, load, checks and accumulation, with the rules reading
 * through a LectorDonantePlan. The row of values, its pending flags and the trimmed texts are
 * reused from line to line, while the reference, regime and declarant number are kept per
 * declaration. A plan therefore handles one line at a time, and its slots may only be read while
 * booValidar is running.
 */
#include "declaration_print/PlanDonante.h"

#include <QSet>
#include <cstring>

#include "declaration_print/Registros.h"
#include "declaration_print/clsPresentacion.h"
#include "declaration_print/clsValidaciones182.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "print_support/FuncionesImpresion.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace declaration_print {

namespace FEO = FuncionesEspecialesObjetos;
namespace FC = print_support::FuncConversionYColecciones;

namespace {

// Serves both as the key of the donor format and as the tag that marks a property as belonging to
// the donor record; compilar compares against it in both roles.
const QString kFormatoDonante = QStringLiteral("2");

const QString& nombre(PropDonante p) { return strNombrePropDonante(p); }

}  // namespace

// The enumerator's number is the index into the table, so the names must stand in the exact order
// of PropDonante.
const QString& strNombrePropDonante(PropDonante p) {
    static const QString nombres[] = {
        QStringLiteral("NIF_DON"),    QStringLiteral("NIF_REP"),    QStringLiteral("NIF_DEC"),
        QStringLiteral("NOMBRE"),     QStringLiteral("COD_PRO"),    QStringLiteral("CLAVE"),
        QStringLiteral("DON_ESP"),    QStringLiteral("DON_DIN"),    QStringLiteral("NATURALEZA"),
        QStringLiteral("REVOCACION"), QStringLiteral("EJERCICIO_REV"), QStringLiteral("EJERCICIO")};
    // Catches a missing or surplus name at compile time, but not two names in swapped order.
    static_assert(std::size(nombres) == size_t(PropDonante::Cuenta));
    return nombres[size_t(p)];
}

// ---- By name ----

QString LectorDonantePorNombre::texto(PropDonante p) const {
    // Each by-name read looks the donor instance up again, so it sees whatever instance the set
    // holds at that moment.
    QString v;
    FEO::LeerValor(m_gestor, objects::kDonante, nombre(p), *m_datos.item(objects::kDonante), v);
    return v;
}

int32_t LectorDonantePorNombre::entero(PropDonante p) const {
    int32_t v = 0;
    FEO::LeerValor(m_gestor, objects::kDonante, nombre(p), *m_datos.item(objects::kDonante), v);
    return v;
}

plat::Amount LectorDonantePorNombre::importe(PropDonante p) const {
    plat::Amount v;
    FEO::LeerValor(m_gestor, objects::kDonante, nombre(p), *m_datos.item(objects::kDonante), v);
    return v;
}

void LectorDonantePorNombre::poner(PropDonante p, const plat::Amount& p_valor) {
    m_gestor.AsignarValor(objects::kDonante, nombre(p), plat::Value(p_valor), *m_datos.item(objects::kDonante));
}

// ---- By slot ----

QString LectorDonantePlan::texto(PropDonante p) const {
    // Going through valor rather than m_valores matters here: a text loaded from the line is still
    // pending until this first read. A value of another type reads as empty text.
    const plat::Value& v = m_plan.valor(m_plan.m_lecturas[size_t(p)]);
    return v.is(plat::VType::String) ? v.str() : QString();
}

int32_t LectorDonantePlan::entero(PropDonante p) const {
    const plat::Value& v = m_plan.valor(m_plan.m_lecturas[size_t(p)]);
    return v.is(plat::VType::Long) ? v.i32() : 0;
}

plat::Amount LectorDonantePlan::importe(PropDonante p) const {
    const plat::Value& v = m_plan.valor(m_plan.m_lecturas[size_t(p)]);
    return v.is(plat::VType::Currency) ? v.amount() : plat::Amount();
}

void LectorDonantePlan::poner(PropDonante p, const plat::Amount& p_valor) {
    // The rules write into the same row they read, so an amount put here is what the next importe
    // of that property returns.
    const int r = m_plan.m_lecturas[size_t(p)];
    m_plan.m_valores[size_t(r)] = plat::Value(p_valor);
    // Without clearing the flag, the next valor would overwrite the stored amount with the text of
    // the field.
    m_plan.m_pendientes[size_t(r)] = 0;
}

// The regime is always read through the rules the first time and kept only if booLecturaDirecta
// allows it. Otherwise every call goes back to the rules, so whatever that read does is repeated
// per donor as before.
int32_t LectorDonantePlan::regimenFiscal(const clsValidaciones182& p_Reglas) const {
    if (m_plan.m_regimen) return *m_plan.m_regimen;
    const int32_t regimen = p_Reglas.lngRegimenFiscal();
    if (m_plan.booLecturaDirecta(QStringLiteral("REG_FISCAL"), plat::VType::Long)) m_plan.m_regimen = regimen;
    return regimen;
}

// This only consumes the kept reference; booValidar is what fills it. A different declaration, or
// one whose reference could not be kept, is asked directly.
QString LectorDonantePlan::referencia(const clsDeclaracion& p_Declaracion) const {
    if (&p_Declaracion == m_plan.m_declaracion && m_plan.m_strReferencia) return *m_plan.m_strReferencia;
    return p_Declaracion.strReferencia();
}

// Unlike the reference, the number is kept at its first request, and only for the declaration the
// plan is on; any other is read afresh and leaves the kept one untouched.
QString LectorDonantePlan::nifDeclarante(const clsDeclaracion& p_Declaracion) const {
    if (&p_Declaracion != m_plan.m_declaracion) return p_Declaracion.strNifDeclarante();
    if (m_plan.m_strNifDeclarante) return *m_plan.m_strNifDeclarante;
    const QString nif = p_Declaracion.strNifDeclarante();
    if (m_plan.booLecturaDirecta(QStringLiteral("NIF"), plat::VType::String)) m_plan.m_strNifDeclarante = nif;
    return nif;
}

// Whether the declarant's property is read from its instance's own value of
// its memory type, without a message: such a value no donor changes.
bool PlanDonante::booLecturaDirecta(const QString& p_strPropiedad, plat::VType p_tipo) const {
    // The declaration must be its presentation's current one and have a declarant; if any link is
    // missing the answer is false, which merely means the value is not kept.
    const clsDeclaracion* d = m_declaracion;
    if (!d || !d->objPresentacion || d->objPresentacion->declaracionActual() != d || !d->objDeclarante) return false;
    const InstanciaObjetoPtr* i = d->objDeclarante->colValores.find(objects::kDeclarante);
    const auto propiedades = FEO::propiedadesObjeto(*m_gestor, objects::kDeclarante);
    if (!i || !*i || !propiedades) return false;
    // Only Long and String are told apart: any type other than Long is taken as a text.
    const char* memoria = p_tipo == plat::VType::Long ? "LNG" : "STR";
    for (const FEO::PropiedadObjeto& a : *propiedades) {
        if (a.nombre != p_strPropiedad) continue;
        const plat::Value* v = (*i)->find(a.nombre);
        return a.tipoMemoria == QLatin1String(memoria) && FEO::booPropiedadDirecta(*m_gestor, objects::kDeclarante, a) &&
               v && v->is(p_tipo);
    }
    return false;
}

// ---- The plan ----

namespace {

// Whether every text of `longitud` digits, read as the amount check reads
// it, stays within `tope`: the largest one does, and the read gave no box.
bool booCabeSiempre(int32_t longitud, const plat::Amount& tope) {
    // False is the cautious answer throughout: it only sends the amount through the full
    // conversion on each line.
    if (longitud < 2) return false;
    // The trial conversion runs under a recording message service, so that a box it raises is
    // noted instead of shown to the user.
    auto previo = plat::exchangeMessageService(std::make_unique<plat::RecordingMessageService>());
    plat::Amount mayor;
    const bool leido = plat::quietly([&] {
        mayor = FC::curCurrencyFIC_MEM(FEO::strConvertirValorFIC(QStringLiteral("IMPORTE"), QString(longitud, u'9')));
    });
    // The former service goes back before any return below, and the recorder comes out to be
    // inspected. One recorded message is enough to refuse the shortcut.
    auto grabado = plat::exchangeMessageService(std::move(previo));
    const auto* cajas = dynamic_cast<const plat::RecordingMessageService*>(grabado.get());
    if (!leido || !cajas || !cajas->shown.empty()) return false;
    if (mayor.isNegative()) mayor = -mayor;
    return mayor <= tope;
}

// Empty text also gives true, so the caller compares the length as well.
bool soloDigitos(QLatin1String t) {
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// True for empty text too, so a mandatory text with no bytes counts as missing.
bool soloBlancos(QLatin1String t) {
    for (char c : t)
        if (c != ' ') return false;
    return true;
}

// What the conversions from file texts take without more ado: blanks, 1 to
// `maximo` digits, blanks. The value, or -1 for any other text, which they
// read their own way.
int64_t digitosEntreBlancos(QLatin1String t, int maximo) {
    // For example, "  042 " gives 42, while "12 3" gives -1 because the scan stops at the 3 before
    // the end. All blanks give -1, as no digit was found.
    const char* p = t.data();
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && p[i] == ' ') ++i;
    const qsizetype inicio = i;
    // Stopping at `maximo` digits keeps the sum in range. With a maximum of 9, a tenth digit is
    // left unread, so i does not reach n and the result is -1 rather than a cut-off number.
    int64_t v = 0;
    while (i < n && p[i] >= '0' && p[i] <= '9' && i - inicio < maximo) v = v * 10 + (p[i++] - '0');
    if (i == inicio) return -1;
    while (i < n && p[i] == ' ') ++i;
    return i == n ? v : -1;
}

}  // namespace

// Null at any step means no plan can be used. The plan keeps pointers to the manager and to its
// property definitions, so both must outlive it.
std::unique_ptr<PlanDonante> PlanDonante::compilar(const objects::clsgestorObjetos& g,
                                                   const recordformat::clsProcesadorFicheros& p_Procesador) {
    const QString& DONANTE = objects::kDonante;
    std::unique_ptr<PlanDonante> plan(new PlanDonante);
    plan->m_gestor = &g;
    const recordformat::ClsFormatoPtr* formato = p_Procesador.colFormatos().find(kFormatoDonante);
    if (!formato || !*formato || (*formato)->booTieneTabla()) return nullptr;
    plan->m_formato = recordformat::PlanFormato(**formato);

    // The record's texts by property, as a split by object and property
    // keys them (a key twice makes that split fail).
    QSet<QString> claves;
    QHash<QString, int> camposDonante;
    const auto& campos = plan->m_formato.campos();
    for (size_t i = 0; i < campos.size(); ++i) {
        const recordformat::ClsCampo& c = *campos[i].campo;
        if (c.strObjeto.isEmpty() || c.strPropiedad.isEmpty()) continue;
        // The line break keeps the two parts apart: object "AB" with property "C" would otherwise
        // give the same key as "A" with "BC". Upper case makes the comparison ignore case.
        const QString clave = c.strObjeto.toUpper() + QLatin1Char('\n') + c.strPropiedad.toUpper();
        if (claves.contains(clave)) return nullptr;
        claves.insert(clave);
        if (c.strObjeto.compare(DONANTE, Qt::CaseInsensitive) == 0) camposDonante.insert(c.strPropiedad.toUpper(), int(i));
    }
    // A property without a field gets -1, which bytesCampo answers with an empty view.
    auto campoDe = [&](const QString& propiedad) { return camposDonante.value(propiedad.toUpper(), -1); };
    plan->m_campoNifDon = campoDe(QStringLiteral("NIF_DON"));
    plan->m_campoNifRep = campoDe(QStringLiteral("NIF_REP"));

    const auto propiedades = FEO::propiedadesObjeto(g, DONANTE);
    if (!propiedades) return nullptr;
    objects::InstanciaObjeto plantilla;
    bool creada = false;
    QSet<QString> nombres;
    for (const FEO::PropiedadObjeto& a : *propiedades) {
        if (nombres.contains(a.nombre.toUpper())) return nullptr;
        nombres.insert(a.nombre.toUpper());
        // These attributes are optional in the definition; one that is absent has no answer here,
        // so the plan is refused rather than a value assumed.
        if (!a.tag || !a.tipoDato || !a.obligatorio) return nullptr;
        Propiedad p;
        p.definicion = &a;
        if (a.tipoMemoria == QLatin1String("CUR")) p.tipo = Tipo::Cur;
        else if (a.tipoMemoria == QLatin1String("BOO")) p.tipo = Tipo::Boo;
        else if (a.tipoMemoria == QLatin1String("LNG")) p.tipo = Tipo::Lng;
        else if (a.tipoMemoria == QLatin1String("STR")) p.tipo = Tipo::Str;
        else return nullptr;
        p.campo = campoDe(a.nombre);
        // Only properties tagged for the donor record can be mandatory or carry an amount limit;
        // the others just get a slot, with a field if the record has one.
        const bool delRegistro = *a.tag == kFormatoDonante;
        p.obligatorio = delRegistro && *a.obligatorio;
        if (p.obligatorio && !FEO::booPropiedadDirecta(g, DONANTE, a)) return nullptr;
        if (delRegistro && *a.tipoDato == QLatin1String("IMPORTE")) {
            // The lower bound keeps the exponent from going negative and the upper one holds
            // potencia to 10^14 at most, so that scaling it stays within 64 bits. An amount with
            // no field has nothing to check, so it refuses the plan.
            if (!a.numero || *a.numero < 2 || *a.numero > 16 || p.campo < 0) return nullptr;
            int64_t potencia = 1;
            for (int i = 0; i < *a.numero - 2; ++i) potencia *= 10;
            p.importe = true;
            // The limit is 100 raw units below a power of ten. With numero 5, potencia is 10 × 10
            // × 10 = 1000 and the limit lies just under 1000.
            p.tope = plat::Amount::fromRaw(potencia * plat::Amount::Scale - 100);
            p.cabeSiempre = booCabeSiempre(campos[size_t(p.campo)].longitud, p.tope);
        }
        plan->m_propiedades.push_back(p);
    }
    // Every property's default, of its own memory type, in the instance a
    // new donor starts from.
    plat::quietly([&] { creada = g.booCrearObjeto(DONANTE, plantilla); });
    // The defaults come from an instance the manager itself creates, so a slot the line does not
    // fill holds what a new donor would hold.
    if (!creada) return nullptr;
    for (Propiedad& p : plan->m_propiedades) {
        const plat::Value* v = plantilla.find(p.definicion->nombre);
        if (!v) return nullptr;
        // Indexed by Tipo, so this order must follow Cur, Boo, Lng, Str. The check matters later:
        // booObligatorios calls amount() and i32() on the row without testing the type again.
        const plat::VType tipos[] = {plat::VType::Currency, plat::VType::Boolean, plat::VType::Long,
                                     plat::VType::String};
        if (!v->is(tipos[int(p.tipo)])) return nullptr;
        p.defecto = *v;
    }
    // The rules' properties are matched with exact case, as they are spelled in the name table;
    // PORCENTAJE is found in any case.
    auto ranura = [&](const QString& propiedad, bool exacta) {
        for (size_t i = 0; i < plan->m_propiedades.size(); ++i) {
            const QString& n = plan->m_propiedades[i].definicion->nombre;
            if (exacta ? n == propiedad : n.compare(propiedad, Qt::CaseInsensitive) == 0) return int(i);
        }
        return -1;
    };
    // What the rules read must be answered by the kept definition, with the
    // memory type of the read.
    for (int i = 0; i < int(PropDonante::Cuenta); ++i) {
        const PropDonante p = PropDonante(i);
        const int r = ranura(nombre(p), true);
        if (r < 0 || !FEO::booPropiedadDirecta(g, DONANTE, *plan->m_propiedades[size_t(r)].definicion)) return nullptr;
        // These types must agree with how the rules call the reader. A slot of another type would
        // not fail at run time: entero would quietly return 0 and texto an empty string.
        const Tipo esperado = p == PropDonante::DON_DIN                                             ? Tipo::Cur
                              : p == PropDonante::COD_PRO || p == PropDonante::EJERCICIO_REV ||
                                        p == PropDonante::EJERCICIO
                                  ? Tipo::Lng
                                  : Tipo::Str;
        if (plan->m_propiedades[size_t(r)].tipo != esperado) return nullptr;
        plan->m_lecturas[size_t(i)] = r;
    }
    plan->m_porcentaje = ranura(QStringLiteral("PORCENTAJE"), false);
    // booValidar writes a zero amount into this slot on every line, so it has to exist and be an
    // amount.
    if (plan->m_porcentaje < 0 || plan->m_propiedades[size_t(plan->m_porcentaje)].tipo != Tipo::Cur) return nullptr;
    plan->m_valores.reserve(plan->m_propiedades.size());
    return plan;
}

// Blanks are kept, since the conversions receive the field exactly as the line holds it.
QString PlanDonante::textoCampo(int p_intCampo) const {
    return QString(bytesCampo(p_intCampo));
}

// The reference points into the per-field cache and its text changes when a later line brings
// other bytes, so a caller that needs it longer must copy it.
const QString& PlanDonante::textoRecortado(int p_intCampo) {
    static const QString kNinguno;
    if (p_intCampo < 0) return kNinguno;
    // Sized for all fields at the first use, so later calls do not move the entries and earlier
    // references stay valid.
    if (m_recortados.size() <= size_t(p_intCampo)) m_recortados.resize(m_formato.campos().size());
    Recortado& r = m_recortados[size_t(p_intCampo)];
    QLatin1String b = bytesCampo(p_intCampo);
    // Blanks off both ends, as strStringFIC_MEM trims a text, before the
    // text is made.
    while (!b.isEmpty() && b.front().toLatin1() == ' ') b = b.mid(1);
    while (!b.isEmpty() && b.back().toLatin1() == ' ') b.chop(1);
    // `hecho` tells an entry never filled from one whose text is empty. Consecutive donors with
    // the same code thus share one string instead of building it twice.
    if (!r.hecho || r.bytes.size() != b.size() || std::memcmp(r.bytes.constData(), b.data(), size_t(b.size())) != 0) {
        r.bytes.resize(b.size());
        if (!b.isEmpty()) std::memcpy(r.bytes.data(), b.data(), size_t(b.size()));
        r.texto = QString(b);
        r.hecho = true;
    }
    return r.texto;
}

// The flag goes down before the text is stored, so each pending text is made at most once per
// line. The reference is into the reused row and holds only until the slot is written again.
const plat::Value& PlanDonante::valor(int p_intRanura) {
    const size_t i = size_t(p_intRanura);
    if (m_pendientes[i]) {
        m_pendientes[i] = 0;
        m_valores[i] = plat::Value(textoRecortado(m_propiedades[i].campo));
    }
    return m_valores[i];
}

// Works on the line's bytes, not on the row, because it runs before the row is reset and loaded.
// It goes on after a failed amount, so one line can report several.
bool PlanDonante::booTopesImportes(const QString& p_strNif, print_support::ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Topes Importes");
    clsValidaciones182& reglas = *m_reglas;
    bool bien = true;
    for (const Propiedad& a : m_propiedades) {
        if (!a.importe) continue;
        if (a.cabeSiempre) {
            const QLatin1String texto = bytesCampo(a.campo);
            // The trial in booCabeSiempre covered only a full-width run of digits, so a shorter
            // field, a blank or a sign takes the long way below.
            if (texto.size() == m_formato.campos()[size_t(a.campo)].longitud && soloDigitos(texto)) continue;
        }
        bien &= plat::trap(titulo, [&] {
            plat::Amount valor = FC::curCurrencyFIC_MEM(
                FEO::strConvertirValorFIC(QStringLiteral("IMPORTE"), textoCampo(a.campo)));
            // The limit applies to the size of the amount, so a negative one is measured without
            // its sign.
            if (valor.isNegative()) valor = -valor;
            if (valor <= a.tope) return true;
            const QString descripcion =
                plat::trimBlanks(m_gestor->strDescripcion(objects::kDonante, a.definicion->nombre, reglas.strIdioma()));
            reglas.RegistrarError(QStringLiteral("750"), QStringLiteral("GRV"), e,
                                  descripcion + QStringLiteral("( ") + reglas.strMensajeNif(p_strNif) +
                                      QStringLiteral(")"));
            return false;
        });
    }
    return bien;
}

// Overwrites the defaults only where the record has a field. A field that fails makes the result
// false, but the loop continues with the rest.
bool PlanDonante::booCargar() {
    bool correcto = true;
    for (size_t i = 0; i < m_propiedades.size(); ++i) {
        const Propiedad& a = m_propiedades[i];
        if (a.campo < 0) continue;
        const QLatin1String bytes = bytesCampo(a.campo);
        // Plain digits, as data files hold numbers, are read here as the
        // conversions read them, and a text waits for its first read; any
        // other value goes through the conversions.
        switch (a.tipo) {
            case Tipo::Cur:
                // At most 14 digits are taken as whole units: "  001500" becomes 1500 units. A
                // blank field gives -1 and is left to the conversion.
                if (const int64_t v = digitosEntreBlancos(bytes, 14); v >= 0) {
                    m_valores[i] = plat::Value(plat::Amount::fromUnits(v));
                    continue;
                }
                break;
            case Tipo::Lng:
                // Nine digits reach 999999999, which fits in 32 bits; ten could exceed 2147483647,
                // so they are left to lngLongFIC_MEM.
                if (const int64_t v = digitosEntreBlancos(bytes, 9); v >= 0) {
                    m_valores[i] = plat::Value(int32_t(v));
                    continue;
                }
                break;
            case Tipo::Boo:
                break;
            case Tipo::Str:
                // The slot still holds its default at this point. Code that looks at m_valores
                // directly, without valor, has to check this flag first.
                m_pendientes[i] = 1;
                continue;
        }
        correcto &= plat::trap(QStringLiteral("MAO->MEM"), [&] {
            const QString texto = textoCampo(a.campo);
            switch (a.tipo) {
                case Tipo::Cur: m_valores[i] = plat::Value(FC::curCurrencyFIC_MEM(texto)); break;
                case Tipo::Boo: m_valores[i] = plat::Value(FC::booBooleanFIC_MEM(texto)); break;
                case Tipo::Lng: m_valores[i] = plat::Value(FC::lngLongFIC_MEM(texto)); break;
                case Tipo::Str: m_valores[i] = plat::Value(FC::strStringFIC_MEM(texto)); break;
            }
        });
    }
    return correcto;
}

// Reports every missing property rather than stopping at the first. Zero counts as missing for
// amounts and whole numbers, and a boolean is never missing.
bool PlanDonante::booObligatorios(const QString& p_strNif, print_support::ColeccionErrores& e) {
    clsValidaciones182& reglas = *m_reglas;
    bool fallo = false;
    const bool bien = plat::trap(QStringLiteral("Validar Datos Obligatorios"), [&] {
        for (size_t i = 0; i < m_propiedades.size(); ++i) {
            const Propiedad& a = m_propiedades[i];
            if (!a.obligatorio) continue;
            // The defaults and the loads keep each value of its memory type;
            // a pending text is blank when its field is.
            const plat::Value& v = m_valores[i];
            bool falta = false;
            switch (a.tipo) {
                case Tipo::Boo: falta = false; break;
                case Tipo::Cur: falta = v.amount().isZero(); break;
                case Tipo::Lng: falta = v.i32() == 0; break;
                case Tipo::Str:
                    // A pending text is judged on its bytes, which avoids making a string just to
                    // see whether it is blank.
                    falta = m_pendientes[i] ? soloBlancos(bytesCampo(a.campo)) : plat::trimBlanks(v.str()).isEmpty();
                    break;
            }
            if (!falta) continue;
            fallo = true;
            reglas.RegistrarError(QStringLiteral("610"), QStringLiteral("GRV"), e,
                                  m_gestor->strDescripcion(objects::kDonante, a.definicion->nombre, reglas.strIdioma()) +
                                      QStringLiteral("( ") + reglas.strMensajeNif(p_strNif) + QStringLiteral(")"));
        }
    });
    // Both parts are needed: the lambda returns nothing about missing values, so `fallo` carries
    // those and `bien` the outcome of the trap.
    return bien && !fallo;
}

// The group must already have its declaration, presentation and rules, which are dereferenced
// unchecked. True means the donor passed every step and was accumulated.
bool PlanDonante::booValidar(clsGrupoDonante& p_Grupo, QLatin1String p_Registro,
                             print_support::ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar");
    clsDeclaracion& declaracion = *p_Grupo.objDeclaracion;
    clsPresentacion& p = *declaracion.objPresentacion;
    clsValidaciones182& reglas = *p.objValidaciones;
    m_reglas = &reglas;
    // Only a view is kept, so the caller's bytes must stay alive and unchanged until this call
    // ends.
    m_registro = p_Registro;
    // Counted before any check, so rejected lines are included.
    ++m_lngLineas;
    // The declarant's records come before its donors' and no donor changes them.
    if (m_declaracion != &declaracion || !m_strReferencia) {
        // Has to be set before booLecturaDirecta, which examines m_declaracion. The values of the
        // former declaration are dropped with it. If the reference cannot be kept, this branch
        // runs on every line and the regime and declarant number are also read anew each time.
        m_declaracion = &declaracion;
        m_regimen.reset();
        m_strReferencia.reset();
        m_strNifDeclarante.reset();
        const QString referencia = declaracion.strReferencia();
        if (booLecturaDirecta(QStringLiteral("REF_8"), plat::VType::String)) m_strReferencia = referencia;
        reglas.strReferencia = referencia;
    } else {
        reglas.strReferencia = *m_strReferencia;
    }
    // Trimmed as a text property loads them.
    const QString nifDon = textoRecortado(m_campoNifDon);
    const QString nifRep = textoRecortado(m_campoNifRep);
    // The donor's own number identifies the record in the findings; the representative's is used
    // only when that one is blank.
    const QString identificacion = !nifDon.isEmpty() ? nifDon : nifRep;
    bool bien = plat::trap(titulo, [&] { return booTopesImportes(identificacion, e); });
    // Cleared even when the limits failed, so that the previous donor is not taken for this one.
    p.ultimoDonante.strRegistro.clear();
    p.ultimoDonante.instancia.reset();
    m_valores.resize(m_propiedades.size());
    m_pendientes.assign(m_propiedades.size(), 0);
    // The row is shared by all lines, so without this reset a property with no field, or a line
    // that is not loaded, would show values from the donor before.
    for (size_t i = 0; i < m_propiedades.size(); ++i) m_valores[i] = m_propiedades[i].defecto;
    // As the load by name: a record over an amount limit is not loaded.
    if (bien) bien = booCargar();
    // Comes after the load, so a percentage in the record is overwritten; the rules start from
    // zero on every donor.
    m_valores[size_t(m_porcentaje)] = plat::Value(plat::Amount());
    LectorDonantePlan lector(*this);
    if (bien) {
        // The checks are joined with &=, which does not short-circuit: each runs even if an
        // earlier one failed, so one pass collects the findings of all, in this order.
        bool chequeos = true;
        chequeos &= plat::trap(titulo, [&] { return booObligatorios(identificacion, e); });
        chequeos &= plat::trap(titulo, [&] {
            return reglas.booComprobarEjercicio(lector.entero(PropDonante::EJERCICIO), true,
                                                declaracion.intEjercicio(), identificacion, e);
        });
        chequeos &= p_Grupo.booValidarRegistro(lector, e);
        chequeos &= plat::trap(titulo, [&] { return reglas.booReglasDonante(lector, e); });
        bien = chequeos;
    }
    // Totals are touched only after every check has passed, so a rejected donor adds nothing to
    // them.
    if (bien) bien = p_Grupo.booAcumularDatosDonante(lector);
    // No barcode line is built from a donor read this way.
    p.ultimoDonante.mao = ValoresMAO();
    // The view is dropped because the bytes belong to the caller. Texts still pending can no
    // longer be made from this line.
    m_registro = QLatin1String();
    return bien;
}

}  // namespace declaration_print
