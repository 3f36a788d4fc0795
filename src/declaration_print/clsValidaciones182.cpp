/*
 * Checks the presenter, declarant, declaration and donor records before printing and collects
 * coded findings about them. A record rule set runs its checks as separate steps, so that a failed
 * one does not stop the next and one pass gathers as many findings as it can. The checks read
 * fields by object and property name, report through RegistrarError and return whether the data
 * passed. The donor rules are written once as templates over a reader, so they work with more than
 * one way of holding a donor. Some checks also change the record: amounts go from hundredths to
 * units and the signature line is composed, so a rule set should run once on freshly read data.
 */
#include "declaration_print/clsValidaciones182.h"

#include <cmath>

#include "common/Ejercicio.h"
#include "declaration_print/LectorDonante.h"
#include "declaration_print/PlanDonante.h"
#include "declaration_print/Principal.h"
#include "declaration_print/Propiedades.h"
#include "declaration_print/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "print_support/ClasesNif.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsLstDescrip.h"
#include "print_support/clsGestorParametros.h"
#include "validators/clsValFecha.h"
#include "validators/clsValNIF.h"

namespace declaration_print {

using namespace nombres;

namespace {

// Compared with upper-cased text, so it has to stay in capitals. Only a donor may carry this
// number, and only under the conditions in booReglasDonante; booValidarNif refuses it for the
// other record types.
const QString kSinIdentificar = QStringLiteral("X0000000T");

// Brings one-letter marks to a common form: " x " becomes "X" and a field of blanks becomes empty,
// which the rules take as not filled in.
QString codigo(const QString& t) {
    return plat::upper(plat::trimBlanks(t));
}

namespace FEO = FuncionesEspecialesObjetos;

// The object's properties as the manager lists them, with the attributes
// read once where the definition gives them without a message.
std::shared_ptr<const FEO::PropiedadesObjeto> listaPropiedades(const objects::clsgestorObjetos& g,
                                                               const QString& p_strObjeto) {
    if (auto kept = FEO::propiedadesObjeto(g, p_strObjeto)) return kept;
    objects::ListaPropiedades lista;
    g.ObtenerListaPropiedades(p_strObjeto, lista);
    // Only the names are filled in here. The attributes are asked for later, property by property,
    // which is why their getters take the manager and the object name.
    auto r = std::make_shared<FEO::PropiedadesObjeto>();
    for (const QString& p : lista) r->emplace_back().nombre = p;
    return r;
}

// One step of a rule: a fault inside is shown under the rule's title and the
// step counts as failed; the rule goes on with its next step.
template <class F>
bool paso(const QString& titulo, F&& f) {
    // Steps come in two kinds: one that returns bool can also fail by returning false, one without
    // a result fails only through a fault. Variables set by a step keep their earlier value if it
    // faults before the assignment, so callers give them a harmless start value.
    return plat::trap(titulo, std::forward<F>(f));
}

}  // namespace

// ---- Reads ----

QString clsValidaciones182::texto(DatosObjetos& d, const QString& objeto, const QString& propiedad) const {
    QString v;
    // The record set must hold an item for the object, since the result of item() is dereferenced
    // directly. The same holds for the other typed reads below.
    FEO::LeerValor(*objPresentacion->clsGestorObjetos, objeto, propiedad, *d.item(objeto), v);
    return v;
}

int32_t clsValidaciones182::entero(DatosObjetos& d, const QString& objeto, const QString& propiedad) const {
    int32_t v = 0;
    FEO::LeerValor(*objPresentacion->clsGestorObjetos, objeto, propiedad, *d.item(objeto), v);
    return v;
}

plat::Amount clsValidaciones182::importe(DatosObjetos& d, const QString& objeto, const QString& propiedad) const {
    plat::Amount v;
    FEO::LeerValor(*objPresentacion->clsGestorObjetos, objeto, propiedad, *d.item(objeto), v);
    return v;
}

plat::Amount clsValidaciones182::aUnidades(DatosObjetos& d, const QString& objeto, const QString& propiedad) const {
    // Reads an amount in hundredths, stores it back in units and returns it: 123456 becomes
    // 1234.56. Because the field itself is overwritten, a second call on the same record would
    // divide again and give 12.3456.
    const plat::Amount centesimas = importe(d, objeto, propiedad);
    const plat::Amount unidades = plat::Amount::fromDouble(centesimas.toDouble() / 100.0);
    objPresentacion->clsGestorObjetos->AsignarValor(objeto, propiedad, plat::Value(unidades), *d.item(objeto));
    return unidades;
}

int32_t clsValidaciones182::lngRegimenFiscal() const {
    const clsDeclaracion* d = objPresentacion->declaracionActual();
    // With no current declaration there is no regime to return, so this throws instead of giving a
    // default. A caller that wants to carry on has to call it inside a step.
    if (!d) throw plat::err::objectNotSet();
    return d->lngRegimenFiscal();
}

QString clsValidaciones182::strIdioma() const {
    return objPresentacion->strIdioma();
}

// ---- Findings ----

void clsValidaciones182::RegistrarError(const QString& p_strCodigo, const QString& p_strTipo,
                                        ColeccionErrores& p_Errores, const QString& p_strComplemento) {
    // Recording gives no result back and a fault in it does not reach the rule. A check therefore
    // has to set its own failure flag and must not take the verdict from here.
    plat::quietly([&] {
        ColeccionarError(objPresentacion->clsGestorMensajes, objPresentacion->clsGestorParametros,
                         objPresentacion->clsGestorErrores, p_strCodigo, p_strTipo,
                         objPresentacion->intNumeroDeclaracion(), strReferencia, p_Errores, p_strComplemento);
    });
}

QString clsValidaciones182::strMensajeNif(const QString& p_strNif) {
    // A blank number gives an empty complement instead of a label with nothing behind it.
    if (plat::trimBlanks(p_strNif).isEmpty()) return QString();
    QString etiqueta;
    // If the label cannot be read the number is still shown, as " = " followed by the number, so
    // the finding can be traced to its record.
    paso(QStringLiteral("Mensaje Nif"), [&] {
        etiqueta = plat::trimBlanks(objPresentacion->clsGestorMensajes->strMensaje(
            QStringLiteral("990"), QStringLiteral("MEN"), strIdioma()));
    });
    return etiqueta + QStringLiteral(" = ") + p_strNif;
}

// ---- Record rule sets ----

bool clsValidaciones182::booValidarDatosPresentador(DatosObjetos& d, ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Datos del Presentador");
    bool fallo = false;
    QString nif, nombre, contacto, nif6;
    // The flag is only ever set, never cleared, so a later step that passes does not hide an
    // earlier failure.
    auto conPaso = [&](auto&& f) {
        if (!paso(titulo, f)) fallo = true;
    };
    // The number is kept outside the step because the later findings use it to name the record. If
    // the read faults it stays empty and those findings carry no number.
    conPaso([&] { nif = texto(d, PRESENTADOR, QStringLiteral("NIF")); return booValidarNif(nif, 0, e, false); });
    conPaso([&] {
        nombre = texto(d, PRESENTADOR, QStringLiteral("NOMBRE"));
        return booValidarNombre(nombre, nif, e);
    });
    conPaso([&] { return booValidarCodProvincia(d, PRESENTADOR, nif, e); });
    conPaso([&] { return booValidarCodigoPostal(d, PRESENTADOR, nif, e); });
    conPaso([&] {
        contacto = texto(d, PRESENTADOR, QStringLiteral("NOM_CONTACTO"));
        return booValidarNombreContacto(contacto, nif, e);
    });
    conPaso([&] { return booValidarTotalesPresentador(d, nif, e); });
    conPaso([&] {
        nif6 = texto(d, PRESENTADOR, QStringLiteral("NIF_PRE_6"));
        return booValidarNif(nif6, 6, e, false);
    });
    // The two numbers are compared only while nothing has failed so far. Code 660 also stands for
    // an invalid second number, so this keeps one bad number from being reported twice. A failure
    // in an earlier step, such as the province, skips the comparison as well. The match is exact,
    // with no trimming or change of case.
    if (!fallo) {
        conPaso([&] {
            if (nif == nif6) return true;
            RegistrarError(QStringLiteral("660"), GRV, e, strMensajeNif(nif));
            return false;
        });
    }
    // The presenter's representative must not be its contact person.
    conPaso([&] {
        return booValidarRepresentante(texto(d, PRESENTADOR, QStringLiteral("NOM_REP")), contacto,
                                       texto(d, PRESENTADOR, QStringLiteral("CARGO_REP")), PRESENTADOR, nif, e);
    });
    // The suffix "6" selects the presenter's own signature fields; the declarant uses "8".
    conPaso([&] { return booValidarFechaFirma(d, QStringLiteral("6"), nif, e); });
    return !fallo;
}

bool clsValidaciones182::booValidarDatosDeclarante(DatosObjetos& d, ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Datos del Declarante");
    bool fallo = false;
    QString nif, nif8, nombre8;
    auto conPaso = [&](auto&& f) {
        if (!paso(titulo, f)) fallo = true;
    };
    // Record type 1 makes booValidarNif refuse natural persons too, with code 600.
    conPaso([&] { nif = texto(d, DECLARANTE, QStringLiteral("NIF")); return booValidarNif(nif, 1, e, false); });
    conPaso([&] { return booValidarNombre(texto(d, DECLARANTE, QStringLiteral("NOMBRE")), nif, e); });
    conPaso([&] { return booValidarNombreContacto(texto(d, DECLARANTE, QStringLiteral("NOM_CONTACTO")), nif, e); });
    // Besides checking the totals, this step rewrites the declarant's donation total in units.
    conPaso([&] { return booValidarTotalesDeclarante(d, nif, e); });
    conPaso([&] {
        nif8 = texto(d, DECLARANTE, QStringLiteral("NIF_DEC_8"));
        return booValidarNif(nif8, 8, e, false);
    });
    // Placed before the name, province and postcode checks, so only the steps above can suppress
    // the comparison. As with the presenter, 670 is also the code for an invalid second number and
    // would otherwise appear twice.
    if (!fallo) {
        conPaso([&] {
            if (nif == nif8) return true;
            RegistrarError(QStringLiteral("670"), GRV, e, strMensajeNif(nif));
            return false;
        });
    }
    conPaso([&] {
        // This name does double duty: it is checked as a name against the declarant's number, and
        // further down it is the name the representative must not share.
        nombre8 = texto(d, DECLARANTE, QStringLiteral("NOMBRE_DEC_8"));
        return booValidarNombre(nombre8, nif, e);
    });
    conPaso([&] { return booValidarCodProvincia(d, DECLARANTE, nif, e); });
    conPaso([&] { return booValidarCodigoPostal(d, DECLARANTE, nif, e); });
    conPaso([&] {
        return booValidarRepresentante(texto(d, DECLARANTE, QStringLiteral("NOM_REP")), nombre8,
                                       texto(d, DECLARANTE, QStringLiteral("CARGO_REP")), DECLARANTE, nif, e);
    });
    conPaso([&] { return booValidarFechaFirma(d, QStringLiteral("8"), nif, e); });
    return !fallo;
}

bool clsValidaciones182::booValidarDatosDeclaracion(DatosObjetos& d, ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Datos del Declaración");
    bool fallo = false;
    QString nif, complementaria, sustitutiva;
    // The three reads share one step. A fault leaves the fields after it empty, which the checks
    // below accept as not filled in, so the failure has to be remembered in fallo.
    if (!paso(titulo, [&] {
            nif = texto(d, DECLARANTE, QStringLiteral("NIF"));
            complementaria = codigo(texto(d, DECLARANTE, QStringLiteral("COMPLEMENTARIA")));
            sustitutiva = codigo(texto(d, DECLARANTE, QStringLiteral("SUSTITUTIVA")));
        }))
        fallo = true;
    const QString complemento = strMensajeNif(nif);
    bool bien12 = true;
    // Each mark may be blank or its own letter, in either case and with blanks around it, since
    // codigo has normalised it. Both marks are checked, so one record can give 140 and 150
    // together.
    if (complementaria != QLatin1String("C") && !complementaria.isEmpty()) {
        RegistrarError(QStringLiteral("140"), GRV, e, complemento);
        bien12 = false;
    }
    if (sustitutiva != QLatin1String("S") && !sustitutiva.isEmpty()) {
        RegistrarError(QStringLiteral("150"), GRV, e, complemento);
        bien12 = false;
    }
    // Each mark is valid alone but they exclude each other: "C" with "S" gives 160.
    if (bien12 && complementaria == QLatin1String("C") && sustitutiva == QLatin1String("S")) {
        RegistrarError(QStringLiteral("160"), GRV, e, complemento);
        fallo = true;
    }
    return !fallo && bien12;
}

bool clsValidaciones182::booValidarDatosDonante(DatosObjetos& d, ColeccionErrores& e) {
    // Puts the name-based reader in front of the record set so that the shared donor rules can run
    // on it. The reader works on d itself, and the rules write the converted donation amount
    // through it.
    LectorDonantePorNombre lector(*objPresentacion->clsGestorObjetos, d);
    return booReglasDonante(lector, e);
}

// A reader has to offer texto, entero and importe by PropDonante, poner to write an amount back,
// and regimenFiscal. The rules below touch the donor only through these calls.
template <class Lector>
bool clsValidaciones182::booReglasDonante(Lector& d, ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Datos del Donante");
    bool fallo = false;
    auto conPaso = [&](auto&& f) {
        if (!paso(titulo, f)) fallo = true;
    };
    QString nifDon, nifRep, numero;
    bool representante = false;
    int32_t codPro = 0;
    conPaso([&] {
        nifDon = plat::trimBlanks(d.texto(PropDonante::NIF_DON));
        nifRep = plat::trimBlanks(d.texto(PropDonante::NIF_REP));
        // The two tests are equal when both numbers are given or both are missing, so exactly one
        // must be filled in. After this finding numero stays empty, and the later findings carry
        // no number.
        if (nifDon.isEmpty() == nifRep.isEmpty()) {
            RegistrarError(QStringLiteral("680"), GRV, e, QString());
            return false;
        }
        return true;
    });
    if (!fallo) {
        if (!nifDon.isEmpty()) {
            numero = nifDon;
        } else {
            numero = nifRep;
            representante = true;
        }
    }
    // Read before the number is judged, because the unidentified donor below is accepted or
    // refused by its province. A fault here also sets fallo and so skips the ordinary number
    // check.
    conPaso([&] { codPro = d.entero(PropDonante::COD_PRO); });
    // The unidentified number takes its own path and is not sent through booValidarNif. It is
    // refused for a representative (1000) and accepted for a donor only with province 99: with
    // province 28 the finding is 999.
    if (plat::upper(numero) == kSinIdentificar) {
        conPaso([&] {
            if (representante) {
                RegistrarError(QStringLiteral("1000"), GRV, e, strMensajeNif(numero));
                return false;
            }
            if (codPro != 99) {
                RegistrarError(QStringLiteral("999"), GRV, e, strMensajeNif(numero));
                return false;
            }
            return true;
        });
    } else if (!fallo) {
        conPaso([&] { return booValidarNif(numero, 2, e, representante); });
        // The residence test needs a number that has passed validation, hence the second look at
        // fallo.
        if (!fallo && representante) {
            conPaso([&] {
                bool noResidente = false;
                const bool leido = print_support::booPersonaNoResidente(numero, noResidente);
                if (noResidente) {
                    RegistrarError(QStringLiteral("1030"), GRV, e, strMensajeNif(numero));
                    return false;
                }
                // A non-resident gives 1030; otherwise the result tells whether the test itself
                // could be made, so a failed test fails the step without a finding.
                return leido;
            });
        }
    }
    conPaso([&] { return booValidarNombre(d.texto(PropDonante::NOMBRE), numero, e); });
    conPaso([&] {
        int32_t codigoProvincia = 0;
        // The province is read again under its own title, and a fault ends this check before a
        // default of 0 could pass as "not given". The true below marks the record as a donor, for
        // whom code 99 is allowed.
        if (!paso(QStringLiteral("Validar Código Provincia"), [&] { codigoProvincia = d.entero(PropDonante::COD_PRO); }))
            return false;
        return booComprobarCodProvincia(codigoProvincia, true, numero, e);
    });
    conPaso([&] { return booValidarClave(d, numero, e); });
    conPaso([&] { return booValidarDonEsp(d, numero, e); });
    // Replaces DON_DIN by its value in units. The checks after it do not read that field, so they
    // are not affected by the change.
    conPaso([&] { return booValidarImporteDonativo(d, numero, e); });
    conPaso([&] { return booValidarNaturaleza(d, numero, representante, e); });
    conPaso([&] { return booValidarRevocacion(d, numero, e); });
    conPaso([&] { return booValidarEjercicioRevocacion(d, numero, e); });
    return !fallo;
}

bool clsValidaciones182::booValidarDatosObligatorios(const objects::clsgestorObjetos& p_GestorObjetos,
                                                     const InstanciaObjeto& p_colValores, const QString& p_strObjeto,
                                                     const QString& p_strTipoReg, const QString& p_strNif,
                                                     ColeccionErrores& p_Errores) {
    // Set inside the step, which returns nothing itself: missing fields and a fault are tracked
    // apart and both must be absent for the record to pass.
    bool fallo = false;
    const bool bien = paso(QStringLiteral("Validar Datos Obligatorios"), [&] {
        // The list, the tags and the test for a missing value use the run's own manager; the one
        // passed in supplies only the descriptions for the findings.
        const objects::clsgestorObjetos& gestor = *objPresentacion->clsGestorObjetos;
        const auto lista = listaPropiedades(gestor, p_strObjeto);
        for (const FEO::PropiedadObjeto& a : *lista) {
            const QString& propiedad = a.nombre;
            // An object can hold properties of several record types, told apart by their tag; only
            // those of the requested type are demanded. Each missing one gets its own 610 with its
            // description.
            if (a.strTag(gestor, p_strObjeto) != p_strTipoReg) continue;
            if (!FEO::booFaltaObligatorio(gestor, p_strObjeto, a, p_colValores)) continue;
            fallo = true;
            RegistrarError(QStringLiteral("610"), GRV, p_Errores,
                           p_GestorObjetos.strDescripcion(p_strObjeto, propiedad, strIdioma()) +
                               QStringLiteral("( ") + strMensajeNif(p_strNif) + QStringLiteral(")"));
        }
    });
    return bien && !fallo;
}

// ---- Exercise, amount limits, province code ----

bool clsValidaciones182::booValidarEjercicio(DatosObjetos& p_colDatos, const QString& p_strObjeto,
                                             int32_t p_intEjercicio, const QString& p_strNif,
                                             ColeccionErrores& p_colErrores) {
    int32_t ejercicio = 0;
    const bool leido = paso(QStringLiteral("Validar Ejercicio"),
                            [&] { ejercicio = entero(p_colDatos, p_strObjeto, QStringLiteral("EJERCICIO")); });
    // After a failed read the exercise is still 0, which normally differs from the expected one
    // and gives 110. Passing leido along covers the case where 0 is expected, so that a failed
    // read does not pass.
    return booComprobarEjercicio(ejercicio, leido, p_intEjercicio, p_strNif, p_colErrores);
}

bool clsValidaciones182::booComprobarEjercicio(int32_t ejercicio, bool leido, int32_t p_intEjercicio,
                                               const QString& p_strNif, ColeccionErrores& p_colErrores) {
    if (ejercicio != p_intEjercicio) {
        RegistrarError(QStringLiteral("110"), GRV, p_colErrores, strMensajeNif(p_strNif));
        return false;
    }
    return leido;
}

template <class Lector>
bool clsValidaciones182::booValidarEjercicioRevocacion(Lector& d, const QString& p_strNif, ColeccionErrores& e) {
    int32_t ejercicioRev = 0;
    QString marca;
    bool bien = paso(QStringLiteral("Validar Ejercicio revocación"), [&] {
        ejercicioRev = d.entero(PropDonante::EJERCICIO_REV);
        marca = codigo(d.texto(PropDonante::REVOCACION));
    });
    // A year without a revocation mark is a contradiction. The two findings exclude each other,
    // since one needs an empty mark and the other an "X".
    if (marca.isEmpty() && ejercicioRev > 0) {
        RegistrarError(QStringLiteral("285"), GRV, e, strMensajeNif(p_strNif));
        bien = false;
    }
    // A revocation must refer to an earlier exercise: in exercise 2023 the year 2022 passes, while
    // 2023 or a year left at 0 gives 290. Marks other than blank and "X" are not judged here but
    // in booValidarRevocacion.
    if (marca == QLatin1String("X") &&
        !(ejercicioRev < objPresentacion->intEjercicio() && ejercicioRev != 0)) {
        RegistrarError(QStringLiteral("290"), GRV, e, strMensajeNif(p_strNif));
        bien = false;
    }
    return bien;
}

bool clsValidaciones182::booValidarTopesImportes(const ValoresMAO& p_MAO, const QString& p_strObjeto,
                                                 const QString& p_TipoRegistro, const QString& p_strNif,
                                                 ColeccionErrores& p_colErrores) {
    const QString titulo = QStringLiteral("Validar Topes Importes");
    const objects::clsgestorObjetos& gestor = *objPresentacion->clsGestorObjetos;
    std::shared_ptr<const FEO::PropiedadesObjeto> lista;
    bool bien = paso(titulo, [&] { lista = listaPropiedades(gestor, p_strObjeto); });
    // A failed read leaves the pointer null. The empty list lets the loop below run zero times,
    // and bien already holds the failure.
    if (!lista) lista = std::make_shared<FEO::PropiedadesObjeto>();
    for (const FEO::PropiedadObjeto& a : *lista) {
        const QString& propiedad = a.nombre;
        // Each property is a step of its own, so a bad definition or value does not keep the
        // remaining amounts from being checked. Type and tag are tested first, so the limits on
        // the digit count apply only to amounts of this record type.
        bien &= paso(titulo, [&] {
            if (a.strTipoDato(gestor, p_strObjeto) != QLatin1String("IMPORTE")) return true;
            if (a.strTag(gestor, p_strObjeto) != p_TipoRegistro) return true;
            const QString descripcion = plat::trimBlanks(gestor.strDescripcion(p_strObjeto, propiedad, strIdioma()));
            const int32_t num = a.lngNumero(gestor, p_strObjeto);
            // The limit of a wider field does not fit a 64-bit amount of ten-thousandths.
            if (num < 2 || num > 16)
                throw plat::Error(QStringLiteral("La definición de la propiedad '%1' del objeto '%2' da al importe "
                                                 "%3 cifras; se admiten de 2 a 16")
                                      .arg(propiedad, p_strObjeto)
                                      .arg(num),
                                  plat::err::Overflow);
            int64_t potencia = 1;
            // Two of the digits are decimals. With 5 digits potencia is 1000 and the limit is 1000
            // less one hundredth, 999.99; the 100 subtracted is one hundredth counted in
            // ten-thousandths. With 16 digits the raw value is close to 10^18, which still fits 64
            // bits.
            for (int i = 0; i < num - 2; ++i) potencia *= 10;
            const plat::Amount tope = plat::Amount::fromRaw(potencia * plat::Amount::Scale - 100);
            QString textoCampo;
            // A listed property without a text in p_MAO is a fault, not a zero amount, so it fails
            // the step instead of passing under the limit.
            if (!FuncionesEspecialesObjetos::booTextoPropiedad(p_MAO, p_strObjeto, propiedad, textoCampo))
                throw plat::err::fault(plat::err::SubscriptOutOfRange);
            plat::Amount valor = print_support::FuncConversionYColecciones::curCurrencyFIC_MEM(
                FuncionesEspecialesObjetos::strConvertirValorFIC(QStringLiteral("IMPORTE"), textoCampo));
            // The sign is dropped because the limit is on the digits: in a 5-digit field -1000.00
            // is as much too long as 1000.00.
            if (valor.isNegative()) valor = -valor;
            if (valor > tope) {
                RegistrarError(QStringLiteral("750"), GRV, p_colErrores,
                               descripcion + QStringLiteral("( ") + strMensajeNif(p_strNif) + QStringLiteral(")"));
                return false;
            }
            return true;
        });
    }
    return bien;
}

bool clsValidaciones182::booValidarCodProvincia(DatosObjetos& d, const QString& p_strObjeto, const QString& p_strNif,
                                                ColeccionErrores& e) {
    // The donor keeps its province under another property name than the other records, and the
    // same flag later decides whether code 99 is allowed.
    const bool donante = p_strObjeto == DONANTE;
    int32_t codigoProvincia = 0;
    if (!paso(QStringLiteral("Validar Código Provincia"), [&] {
            codigoProvincia = entero(d, p_strObjeto,
                                     donante ? QStringLiteral("COD_PRO") : QStringLiteral("PROVINCIA_COD"));
        }))
        return false;
    return booComprobarCodProvincia(codigoProvincia, donante, p_strNif, e);
}

bool clsValidaciones182::booComprobarCodProvincia(int32_t codigoProvincia, bool donante, const QString& p_strNif,
                                                  ColeccionErrores& e) {
    // Zero or less means that no province was given, which is not an error here.
    if (codigoProvincia <= 0) return true;
    // Code 99 must be in the province list like any other code, and even then it is accepted only
    // for a donor.
    const bool falla = !booValidarProvincia(codigoProvincia) || (!donante && codigoProvincia == 99);
    if (falla) RegistrarError(QStringLiteral("730"), GRV, e, strMensajeNif(p_strNif));
    return !falla;
}

bool clsValidaciones182::booValidarNif(const QString& p_strNif, int16_t p_intTipoRegistro, ColeccionErrores& e,
                                       bool p_booRepresentante) {
    const QString nif = plat::trimBlanks(p_strNif);
    bool falla = false;
    bool personaFisica = false;
    bool bien = true;
    // For type 2 the unidentified number goes on to the validator; for the others it is refused at
    // once, without asking it.
    if (p_intTipoRegistro != 2 && plat::upper(nif) == kSinIdentificar) {
        falla = true;
    } else {
        bien = paso(QStringLiteral("Validar Nif"), [&] {
            const validators::clsValNIF& v = print_support::nifValidado(nif);
            if (!v.booVal_Correcto()) {
                falla = true;
            } else if (p_intTipoRegistro == 1 && v.booPF()) {
                falla = true;
                personaFisica = true;
            }
        });
        // A fault in the validator counts as an invalid number, so it leads to a finding as well.
        if (!bien) falla = true;
    }
    if (!falla) return true;
    QString cod;
    // The code depends on the record type, and for type 2 on whose number it is: 650 for the
    // representative, 640 for the donor. Another type fails without a finding.
    switch (p_intTipoRegistro) {
        case 0: cod = QStringLiteral("620"); break;
        case 6: cod = QStringLiteral("660"); break;
        case 1: cod = personaFisica ? QStringLiteral("600") : QStringLiteral("630"); break;
        case 8: cod = QStringLiteral("670"); break;
        case 2: cod = p_booRepresentante ? QStringLiteral("650") : QStringLiteral("640"); break;
        default: break;
    }
    if (!cod.isEmpty()) RegistrarError(cod, GRV, e, strMensajeNif(nif));
    return false;
}

bool clsValidaciones182::booValidarNombre(const QString& p_strNombre, const QString& p_strNif, ColeccionErrores& e) {
    // This code is used when the kind of person could not be determined but the word count gave no
    // finding of its own.
    QString cod = QStringLiteral("V");
    bool falla = false;
    const int32_t palabras = print_support::intObtenerNumeroPalabras(p_strNombre);
    bool personaFisica = false;
    // If the test fails, personaFisica stays false and the name is held to the rule for entities,
    // where one word is enough; the check fails all the same.
    if (!print_support::booPersonaFisica(p_strNif, personaFisica)) falla = true;
    if (!personaFisica) {
        if (palabras < 1) {
            cod = QStringLiteral("710");
            falla = true;
        }
    } else {
        bool extranjero = false;
        if (!print_support::booNifExtranjero(p_strNif, extranjero)) falla = true;
        // The words needed depend on the number: two for a foreign natural person, three for any
        // other natural person. "ANA RUIZ" passes in the first case and gives 700 in the second.
        if (extranjero && palabras < 2) {
            cod = QStringLiteral("690");
            falla = true;
        } else if (!extranjero && palabras < 3) {
            cod = QStringLiteral("700");
            falla = true;
        }
    }
    if (falla) RegistrarError(cod, GRV, e, strMensajeNif(p_strNif));
    return !falla;
}

bool clsValidaciones182::booValidarCodigoPostal(DatosObjetos& d, const QString& p_strObjeto, const QString& p_strNif,
                                                ColeccionErrores& e) {
    int32_t cp = 0;
    if (!paso(QStringLiteral("Validar Código Postal"), [&] { cp = entero(d, p_strObjeto, QStringLiteral("CP")); }))
        return false;
    if (cp <= 0) return true;
    // The first two digits of the padded code are the province: 8001 becomes "08001" and the key
    // "08". Without the padding the key would be "80".
    const QString clave = plat::formatZeroPadded(cp, 5).left(2);
    QString descripcion;
    // Asks the list directly and goes by its result, without the answers kept by
    // booValidarProvincia. A fault here is left to the step of the calling rule set.
    if (!objPresentacion->clsProvincias->booObtenerDescripcion(clave, descripcion)) {
        RegistrarError(QStringLiteral("720"), GRV, e, strMensajeNif(p_strNif));
        return false;
    }
    return true;
}

bool clsValidaciones182::booValidarNombreContacto(const QString& p_strNombre, const QString& p_strNif,
                                                  ColeccionErrores& e) {
    // An empty name has fewer than two words, so a missing contact gives 740 as well.
    if (print_support::intObtenerNumeroPalabras(p_strNombre) >= 2) return true;
    RegistrarError(QStringLiteral("740"), GRV, e, strMensajeNif(p_strNif));
    return false;
}

bool clsValidaciones182::booValidarFechaFirma(DatosObjetos& d, const QString& p_strTipoReg, const QString& p_strNif,
                                              ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Fecha-Firma Impreso");
    const QString objeto = p_strTipoReg == QLatin1String("6") ? PRESENTADOR : DEC_182;
    // Completes the field names: type "6" reads FIRMA_DIA_6 and its neighbours from the presenter,
    // type "8" reads FIRMA_DIA_8 from the declaration object.
    const QString s = QStringLiteral("_") + p_strTipoReg;
    QString lugar, mes;
    int32_t dia = 0, ano = 0;
    bool bien = true;
    bien &= paso(titulo, [&] { lugar = texto(d, objeto, QStringLiteral("FIRMA_LOC") + s); });
    bien &= paso(titulo, [&] { dia = entero(d, objeto, QStringLiteral("FIRMA_DIA") + s); });
    bien &= paso(titulo, [&] { mes = texto(d, objeto, QStringLiteral("FIRMA_MES") + s); });
    bien &= paso(titulo, [&] { ano = entero(d, objeto, QStringLiteral("FIRMA_ANO") + s); });
    QString linea;
    bool aviso = false;
    // An incomplete date, or a year before kEjercicio, only raises the notice and leaves the line
    // empty. Parts whose read failed are still blank or 0 and end up here too.
    if (plat::trimBlanks(mes).isEmpty() || dia == 0 || ano == 0 || ano < common::kEjercicio) {
        aviso = true;
    } else {
        bien &= paso(titulo, [&] {
            validators::clsValFecha v;
            v.setFormato(validators::tipffDDMMAAAA);
            const QString dd = plat::formatZeroPadded(dia, 2);
            const QString aaaa = plat::formatZeroPadded(ano, 4);
            // The month is free text and is printed as it stands, so 01 takes its place in the
            // check. Day 5 of 2024 is tested as "05012024", which judges the day against a month
            // of 31 days.
            v.setStrValor(dd + QStringLiteral("01") + aaaa);
            if (v.booVal_Correcto()) {
                // Gives for example "MADRID, 05 ENERO 2024"; without a place the line starts with
                // the day.
                linea = dd + QLatin1Char(' ') + mes + QLatin1Char(' ') + aaaa;
                if (!plat::trimBlanks(lugar).isEmpty()) linea = lugar + QStringLiteral(", ") + linea;
            } else {
                aviso = true;
            }
        });
    }
    // This is a notice (AVI), not an error, so bien is left alone: only a fault makes this method
    // return false.
    if (aviso) RegistrarError(QStringLiteral("760"), QStringLiteral("AVI"), e, strMensajeNif(p_strNif));
    // Written in every case, also when empty, so that the record does not keep an older line after
    // a notice.
    bien &= paso(titulo, [&] {
        objPresentacion->clsGestorObjetos->AsignarValor(objeto, QStringLiteral("IMP_FIRMA"), plat::Value(linea),
                                                        *d.item(objeto));
    });
    return bien;
}

// ---- Totals and donations ----

bool clsValidaciones182::booValidarTotalesPresentador(DatosObjetos& d, const QString& p_strNif, ColeccionErrores& e) {
    int32_t total = 0;
    if (!paso(QStringLiteral("Validar Totales Presentador"),
              [&] { total = entero(d, PRESENTADOR, QStringLiteral("TOT_DECLARANTES")); }))
        return false;
    // A presenter's record needs at least two declarants; 0 and 1 both give 100.
    if (total >= 2) return true;
    RegistrarError(QStringLiteral("100"), GRV, e, strMensajeNif(p_strNif));
    return false;
}

bool clsValidaciones182::booValidarTotalesDeclarante(DatosObjetos& d, const QString& p_strNif, ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Totales del Declarante");
    int32_t total = 0;
    bool bien = paso(titulo, [&] { total = entero(d, DEC_182, QStringLiteral("TOT_DON")); });
    // Exactly 5000000 donors still pass. A failed read leaves 0 and so also gives 200.
    if (total > 5000000) {
        RegistrarError(QStringLiteral("180"), GRV, e, strMensajeNif(p_strNif));
        bien = false;
    } else if (total == 0) {
        RegistrarError(QStringLiteral("200"), GRV, e, strMensajeNif(p_strNif));
        bien = false;
    }
    plat::Amount unidades;
    // Runs whatever the donor count gave, because the conversion to units is needed in any case.
    // If it faults, unidades stays zero and the limit below raises no finding of its own.
    bien &= paso(titulo, [&] { unidades = aUnidades(d, DEC_182, QStringLiteral("IMP_DON_DIN")); });
    if (unidades > plat::Amount::fromUnits(1000000000000LL)) {
        RegistrarError(QStringLiteral("210"), GRV, e, strMensajeNif(p_strNif));
        bien = false;
    }
    return bien;
}

template <class Lector>
bool clsValidaciones182::booValidarClave(Lector& d, const QString& p_strNif, ColeccionErrores& e) {
    QString clave;
    int32_t regimen = 0;
    if (!paso(QStringLiteral("Validar Clave"), [&] {
            clave = codigo(d.texto(PropDonante::CLAVE));
            regimen = d.regimenFiscal(*this);
        }))
        return false;
    // Only regime 1 limits the key. There a blank key fails too, since it is neither A nor B;
    // under another regime any key passes.
    if (regimen == 1 && clave != QLatin1String("A") && clave != QLatin1String("B")) {
        RegistrarError(QStringLiteral("1020"), GRV, e, strMensajeNif(p_strNif));
        return false;
    }
    return true;
}

template <class Lector>
bool clsValidaciones182::booValidarNaturaleza(Lector& d, const QString& p_strNif, bool p_booRepresentante,
                                              ColeccionErrores& e) {
    QString cod;
    const bool bien = paso(QStringLiteral("Validar Naturaleza"), [&] {
        const QString naturaleza = codigo(d.texto(PropDonante::NATURALEZA));
        const bool conocida = naturaleza == QLatin1String("F") || naturaleza == QLatin1String("J") ||
                              naturaleza == QLatin1String("E");
        // An unknown letter is reported as 270 whatever the number is. The early return below then
        // keeps the later cases from replacing this code.
        if (!conocida) cod = QStringLiteral("270");
        const bool sinIdentificar = plat::upper(plat::trimBlanks(p_strNif)) == kSinIdentificar;
        const validators::clsValNIF& v = print_support::nifValidado(p_strNif);
        // With an invalid number there is no kind of holder to compare with. Returning here does
        // not fail the step; the result comes from cod.
        if (!v.booVal_Correcto() || !conocida) return;
        // A representative's number or the unidentified one calls for nature F. With nature J the
        // first gives 271 and the second 1040; if both apply, 1040 wins.
        if (p_booRepresentante || sinIdentificar) {
            if (naturaleza != QLatin1String("F"))
                cod = sinIdentificar ? QStringLiteral("1040") : QStringLiteral("271");
        } else if (v.booPF()) {
            if (naturaleza != QLatin1String("F")) cod = QStringLiteral("271");
        } else if (v.booPJComunidadDeBienes() || v.booPJAsociacion() || v.booPJComunidadDePropietarios()) {
            if (naturaleza != QLatin1String("E")) cod = QStringLiteral("273");
        } else if (naturaleza != QLatin1String("J")) {
            cod = QStringLiteral("272");
        }
    });
    if (!cod.isEmpty()) RegistrarError(cod, GRV, e, strMensajeNif(p_strNif));
    return bien && cod.isEmpty();
}

template <class Lector>
bool clsValidaciones182::booValidarRevocacion(Lector& d, const QString& p_strNif, ColeccionErrores& e) {
    QString marca;
    int32_t regimen = 0;
    if (!paso(QStringLiteral("Validar Revocacion"), [&] {
            marca = codigo(d.texto(PropDonante::REVOCACION));
            regimen = d.regimenFiscal(*this);
        }))
        return false;
    // The mark is checked only under regime 1, where it may be blank or "X". Whether the year
    // agrees with it is left to booValidarEjercicioRevocacion.
    if (regimen == 1 && !marca.isEmpty() && marca != QLatin1String("X")) {
        RegistrarError(QStringLiteral("280"), GRV, e, strMensajeNif(p_strNif));
        return false;
    }
    return true;
}

template <class Lector>
bool clsValidaciones182::booValidarDonEsp(Lector& d, const QString& p_strNif, ColeccionErrores& e) {
    QString marca;
    if (!paso(QStringLiteral("Validar Donativo en especie"),
              [&] { marca = codigo(d.texto(PropDonante::DON_ESP)); }))
        return false;
    // Unlike the revocation mark, this one is checked under every fiscal regime.
    if (!marca.isEmpty() && marca != QLatin1String("X")) {
        RegistrarError(QStringLiteral("275"), GRV, e, strMensajeNif(p_strNif));
        return false;
    }
    return true;
}

template <class Lector>
bool clsValidaciones182::booValidarImporteDonativo(Lector& d, const QString& p_strNif, ColeccionErrores& e) {
    const QString titulo = QStringLiteral("Validar Importe donativo");
    plat::Amount importeDonativo;
    QString marca;
    int32_t regimen = 0;
    bool bien = paso(titulo, [&] {
        importeDonativo = d.importe(PropDonante::DON_DIN);
        marca = codigo(d.texto(PropDonante::DON_ESP));
        regimen = d.regimenFiscal(*this);
    });
    // A zero amount is accepted only for a donation marked "X" outside regime 1. Under regime 1
    // the amount is required even with the mark.
    const bool requerido = marca != QLatin1String("X") || regimen == 1;
    if (requerido && importeDonativo.isZero()) {
        RegistrarError(QStringLiteral("1010"), GRV, e, strMensajeNif(p_strNif));
        // Leaving before the conversion loses nothing, because the amount is zero.
        return false;
    }
    plat::Amount unidades;
    bien &= paso(titulo, [&] {
        // The field holds hundredths until this point and units afterwards, so the limit below is
        // compared in units. Running the check again on the same donor would convert the amount
        // twice.
        unidades = FEO::curCentesimasAUnidades(d.importe(PropDonante::DON_DIN));
        d.poner(PropDonante::DON_DIN, unidades);
    });
    // The limit itself, 10^12 units, still passes. After a failed conversion unidades is zero and
    // only bien tells of the failure.
    if (unidades > plat::Amount::fromUnits(1000000000000LL)) {
        RegistrarError(QStringLiteral("210"), GRV, e, strMensajeNif(p_strNif));
        bien = false;
    }
    return bien;
}

// ---- Representative and province ----

bool clsValidaciones182::booValidarRepresentante(const QString& p_strNombreRep, const QString& p_strNombre,
                                                 const QString& p_strCargoRep, const QString& p_strObjeto,
                                                 const QString& p_strNif, ColeccionErrores& e) {
    const QString nombreRep = plat::upper(plat::trimBlanks(p_strNombreRep));
    const QString cargo = plat::upper(plat::trimBlanks(p_strCargoRep));
    const bool presentador = p_strObjeto == PRESENTADOR;
    bool bien = true;
    bool personaFisica = false;
    // If the kind of person cannot be determined, the flag stays false and the stricter rules for
    // entities apply.
    if (!print_support::booPersonaFisica(p_strNif, personaFisica)) bien = false;
    // Takes the code for the presenter first and the one for the declarant second, so the
    // conditions below are written once for both records.
    auto hallazgo = [&](const char* cPresentador, const char* cDeclarante) {
        RegistrarError(QString::fromLatin1(presentador ? cPresentador : cDeclarante), GRV, e,
                       strMensajeNif(p_strNif));
        bien = false;
    };
    // Only an entity has to name a representative with a position. The name and the position are
    // judged apart, so an entity that gives neither gets two findings: 992 and 996 for a
    // presenter, 993 and 997 for a declarant.
    if (!personaFisica) {
        if (nombreRep.isEmpty())
            hallazgo("992", "993");
        else if (nombreRep == p_strNombre)
            hallazgo("994", "995");
        if (cargo.isEmpty()) hallazgo("996", "997");
    }
    // Applies to natural persons as well: they may leave the representative out, but a name that
    // is given needs two words.
    if (!nombreRep.isEmpty() && print_support::intObtenerNumeroPalabras(nombreRep) < 2) hallazgo("998", "998");
    return bien;
}

bool clsValidaciones182::booValidarProvincia(int32_t p_lngCodProvincia) {
    // The run's province list does not change: a two-digit code's answer is
    // kept once found without a fault.
    const auto* lista = objPresentacion ? objPresentacion->clsProvincias : nullptr;
    // Guards the index into the table: a code outside it is looked up in the list on each call and
    // its answer is not kept.
    const bool corto = p_lngCodProvincia >= 0 && p_lngCodProvincia < int32_t(m_provincias.size());
    // The kept answers belong to one list. On the first call, or when another list is in use, all
    // entries go back to -1, which means not asked yet; 0 stands for unknown and 1 for found.
    if (!m_hayProvincias || lista != m_listaProvincias) {
        m_hayProvincias = true;
        m_listaProvincias = lista;
        m_provincias.fill(-1);
    }
    if (corto && m_provincias[size_t(p_lngCodProvincia)] >= 0) return m_provincias[size_t(p_lngCodProvincia)] == 1;
    bool encontrada = false;
    const bool leida = paso(QStringLiteral("Validar Provincia"), [&] {
        QString descripcion;
        objPresentacion->clsProvincias->booObtenerDescripcion(plat::formatZeroPadded(p_lngCodProvincia, 2),
                                                              descripcion);
        // The description decides, not the call's result: a code listed with a blank description
        // counts as unknown. Code 8 is looked up as "08".
        encontrada = !plat::trimBlanks(descripcion).isEmpty();
    });
    // After a fault the entry stays at -1, so the next record with the same code asks the list
    // again instead of inheriting a wrong "unknown".
    if (corto && leida) m_provincias[size_t(p_lngCodProvincia)] = encontrada ? 1 : 0;
    return encontrada;
}

// The template bodies are in this source file, so the readers used elsewhere must be instantiated
// here; a further reader type needs its own line or its callers will not link. The nested donor
// checks follow from these two.
template bool clsValidaciones182::booReglasDonante(LectorDonantePorNombre&, ColeccionErrores&);
template bool clsValidaciones182::booReglasDonante(LectorDonantePlan&, ColeccionErrores&);

}  // namespace declaration_print
