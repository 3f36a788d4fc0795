/*
 * Builds and validates the objects of one donation certificate and gathers their values for
 * printing. booNuevo has to create the five objects first, since the readings fetch them by name
 * from the collection. booValidar then checks the entity, the donor and the declaration, and the
 * donor check goes on to the donation with the identification number it settled on. Broken rules
 * go through Registrar into the caller's error collection, stamped with the process number and
 * reference set beforehand. A GRV finding or a fault makes its step answer false; an AVI finding
 * alone does not.
 */
#include "certificate_print/clsDeclaracion182.h"

#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "print_support/ClasesNif.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsLstDescrip.h"
#include "validators/clsValFecha.h"
#include "validators/clsValNIF.h"

namespace certificate_print {

namespace {

// A rule that registers a GRV finding must also fail its step, as the two are not linked by
// Registrar; an AVI finding is recorded and lets the step succeed.
const QString GRV = QStringLiteral("GRV");
const QString AVI = QStringLiteral("AVI");
const QString ENTIDAD = QStringLiteral("ENTIDAD");
const QString DEC182 = QStringLiteral("DEC182");
const QString& DONANTE = objects::kDonante;
const QString DONATIVO = QStringLiteral("DONATIVO");
const QString& OTROS = objects::kOtros;

using Gestor = objects::clsgestorObjetos;

// Has no trap of its own: a fault, such as one from fetching the object, goes up to the step that
// asked for the value.
QString texto(const Gestor& g, DatosObjetos& d, const QString& objeto, const QString& propiedad) {
    QString v;
    g.RecuperarValor(objeto, propiedad, v, *d.item(objeto));
    return v;
}

// The value starts at 0, which the province rules take as no province given.
int32_t entero(const Gestor& g, DatosObjetos& d, const QString& objeto, const QString& propiedad) {
    int32_t v = 0;
    g.RecuperarValor(objeto, propiedad, v, *d.item(objeto));
    return v;
}

bool blanco(const QString& t) {
    return plat::trimBlanks(t).isEmpty();
}

// A text written with the pattern of at least n digits: a number gets its
// leading zeros, any other text stays as it is.
QString conCeros(const QString& t, int n) {
    // With n = 2, "5" becomes "05"; with n = 4, "24" becomes "0024". A blank text comes back as it
    // is, not as zeros.
    const QString limpio = plat::trimBlanks(t);
    if (limpio.isEmpty() || !plat::isNumeric(limpio)) return t;
    return plat::formatZeroPadded(plat::roundToLong(plat::leadingNumber(limpio)), n);
}

// One statement of a rule: a fault inside is shown under the step's title
// and fails the step, which goes on with its next statement.
struct Paso {
    QString titulo;
    // Once set it stays set: a later statement that succeeds does not clear it. The statements
    // return no value, so a rule that is broken without a fault has to set it by hand.
    bool fallo = false;
    template <class F>
    void operator()(F&& f) {
        if (!plat::trap(titulo, std::forward<F>(f))) fallo = true;
    }
    bool bien() const { return !fallo; }
};

}  // namespace

// This number and the reference below are put on every finding at the moment it is registered, so
// both must be set before booValidar runs.
void clsDeclaracion182::setIntNumeroDeclaracionProceso(int32_t p_intNumeroDeclaracion) {
    m_intNumeroDeclaracionProceso = p_intNumeroDeclaracion;
}

void clsDeclaracion182::setStrReferencia(const QString& p_strReferencia) {
    m_strReferencia = p_strReferencia;
}

// ---- Objects and print values ----

bool clsDeclaracion182::booAgregarObjeto(const Gestor& p_GestorObjetos, const QString& p_strObjeto,
                                         DatosObjetos& p_Declaracion) {
    return plat::trap(QStringLiteral("Agregar Objeto"), [&] {
        // The same normalised name creates the object and serves as its key, so later lookups must
        // use the trimmed, upper-cased form.
        const QString clave = plat::upper(plat::trimBlanks(p_strObjeto));
        auto instancia = std::make_shared<InstanciaObjeto>();
        if (!p_GestorObjetos.booCrearObjeto(clave, *instancia)) return false;
        // Added after its creation has succeeded, so a refused object leaves the collection as it
        // was.
        p_Declaracion.add(instancia, clave);
        return true;
    });
}

bool clsDeclaracion182::booNuevo(const Gestor& p_GestorObjetos, DatosObjetos& p_Declaracion) {
    // Stops at the first object that cannot be created; those made before it stay in
    // p_Declaracion.
    return plat::trap(QStringLiteral("Nuevo"), [&] {
        for (const QString& objeto : {ENTIDAD, DEC182, DONANTE, DONATIVO, OTROS})
            if (!booAgregarObjeto(p_GestorObjetos, objeto, p_Declaracion)) return false;
        return true;
    });
}

bool clsDeclaracion182::booObtenerMAC_IMP(const Gestor& p_GestorObjetos, const DatosObjetos& p_ValoresDeclaracion,
                                          ValoresMAC& p_MAC_IMP) {
    // Starts from an empty collection, so values of an earlier certificate do not mix in. A
    // failure part way leaves the values gathered up to then, and the caller must go by the
    // result.
    return plat::trap(QStringLiteral("Obtener MAC_IMP"), [&] {
        while (!p_MAC_IMP.isEmpty()) p_MAC_IMP.remove(1);
        for (const QString& objeto : {ENTIDAD, DEC182, OTROS, DONANTE, DONATIVO})
            if (!p_GestorObjetos.booObtenerMAC_IMP(*p_ValoresDeclaracion.item(objeto), objeto, p_MAC_IMP, false))
                return false;
        return true;
    });
}

// ---- Findings ----

QString clsDeclaracion182::strIdioma() {
    // This is the language of the program's parameters, used for the messages; the IDIOMA property
    // of the declaration, checked in booValidarIdioma, is another value.
    return clsGestorParametros->strParametro(QStringLiteral("IDIOMA"));
}

// strMensajeError traps its own faults, so a finding whose text cannot be fetched is still passed
// on, with a shorter or empty description. A fault in the collection update goes up to the calling
// step.
void clsDeclaracion182::Registrar(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDetalle,
                                  const QString& p_strSeparador, ColeccionErrores& p_Errores) {
    const QString descripcion = strMensajeError(p_strCodigo, p_strTipo, p_strDetalle, p_strSeparador);
    clsGestorErrores->booActualizarColeccionErrores(m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo,
                                                    descripcion, m_strReferencia, p_Errores);
}

// A blank number gives an empty detail, and strMensajeError then leaves the message bare.
// Otherwise the detail is the text of message 500, an equals sign and the number.
QString clsDeclaracion182::strMensajeNif(const QString& p_strNif) {
    QString resultado;
    plat::trap(QStringLiteral("Mensaje Nif"), [&] {
        if (blanco(p_strNif)) return;
        resultado = plat::trimBlanks(clsGestorMensajes->strMensaje(QStringLiteral("500"), QStringLiteral("MEN"),
                                                                   strIdioma())) +
                    QStringLiteral(" = ") + p_strNif;
    });
    return resultado;
}

// A text T with detail D comes out in one of three ways: "T" when D is blank, "T: D" without a
// separator, and "T. D" with the separator ".".
QString clsDeclaracion182::strMensajeError(const QString& p_strCodigo, const QString& p_strTipo,
                                           const QString& p_strDetalle, const QString& p_strSeparador) {
    QString resultado;
    plat::trap(QStringLiteral("Mensaje Error"), [&] {
        resultado = plat::trimBlanks(clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma()));
        if (blanco(p_strDetalle)) return;
        if (blanco(p_strSeparador))
            resultado += QStringLiteral(": ") + p_strDetalle;
        else
            resultado += p_strSeparador + QLatin1Char(' ') + p_strDetalle;
    });
    return resultado;
}

// ---- Identification checks ----

bool clsDeclaracion182::booValidarNif(const QString& p_strNif) {
    // A fault counts as an incorrect number. No finding is registered here, because the code to
    // report depends on the caller.
    bool correcto = false;
    plat::trap(QStringLiteral("Validar Nif"), [&] {
        validators::clsValNIF v;
        v.setStrValor(plat::trimBlanks(p_strNif));
        correcto = v.booVal_Correcto();
    });
    return correcto;
}

// The number decides how many words the name needs: one when it is not that of a natural person,
// two for a foreign natural person, three for any other. A name of two words thus passes with a
// foreign number and gives 013 with another.
bool clsDeclaracion182::booValidarNombre(const QString& p_strNombre, const QString& p_strNif,
                                         ColeccionErrores& p_Errores) {
    Paso paso{QStringLiteral("Validar Nombre")};
    QString codigo;
    paso([&] {
        const int32_t palabras = print_support::intObtenerNumeroPalabras(p_strNombre);
        bool fisica = false;
        // When the helper reports failure the step is marked as failed, but the word count is
        // still judged with the value that fisica holds.
        if (!print_support::booPersonaFisica(p_strNif, fisica)) paso.fallo = true;
        if (!fisica) {
            if (palabras == 0) codigo = QStringLiteral("610");
            return;
        }
        bool extranjero = false;
        if (!print_support::booNifExtranjero(p_strNif, extranjero)) paso.fallo = true;
        if (extranjero && palabras < 2)
            codigo = QStringLiteral("012");
        else if (!extranjero && palabras < 3)
            codigo = QStringLiteral("013");
    });
    // The finding is registered in a statement of its own, and the failure is set outside it, so
    // the name is refused even if registering it faults.
    if (!codigo.isEmpty()) {
        paso([&] { Registrar(codigo, GRV, strMensajeNif(p_strNif), QString(), p_Errores); });
        paso.fallo = true;
    }
    return paso.bien();
}

// The number is looked up as plain digits, 1 as "1" and not "01". The test is the description: a
// blank one means that the province is not in the list.
bool clsDeclaracion182::booValidarProvincia(int32_t p_lngCodProvincia) {
    bool encontrada = false;
    plat::trap(QStringLiteral("Validar Provincia"), [&] {
        QString descripcion;
        clsListaProvincias->booObtenerDescripcion(QString::number(p_lngCodProvincia), descripcion);
        encontrada = !blanco(descripcion);
    });
    return encontrada;
}

// The key comes back trimmed and upper-cased in the caller's variable, and it is looked up in that
// form.
bool clsDeclaracion182::booValidarClave(QString& p_strClave) {
    bool encontrada = false;
    plat::trap(QStringLiteral("Validar Clave"), [&] {
        p_strClave = plat::upper(plat::trimBlanks(p_strClave));
        QString descripcion;
        clsListaClaves->booObtenerDescripcion(p_strClave, descripcion);
        encontrada = !blanco(descripcion);
    });
    return encontrada;
}

// ---- Validation ----

bool clsDeclaracion182::booValidar(const Gestor& p_GestorObjetos, DatosObjetos& p_Declaracion,
                                   ColeccionErrores& p_Errores) {
    Paso paso{QStringLiteral("Validar")};
    // All three start as false, so a check that ends in a fault counts as failed. Each runs
    // whatever the others answered, so one pass gathers the findings of all three.
    bool entidad = false, donante = false, declaracion = false;
    paso([&] { entidad = booValidarEntidad(p_GestorObjetos, p_Declaracion, p_Errores); });
    paso([&] { donante = booValidarDonante(p_GestorObjetos, p_Declaracion, p_Errores); });
    paso([&] { declaracion = booValidarDeclaracion(p_GestorObjetos, p_Declaracion, p_Errores); });
    return paso.bien() && entidad && donante && declaracion;
}

bool clsDeclaracion182::booValidarDatosObligatorios(const Gestor& p_GestorObjetos, const InstanciaObjeto& p_Objeto,
                                                    ColeccionErrores& p_Errores, const QString& p_strObjeto) {
    Paso paso{QStringLiteral("Validar Datos Obligatorios")};
    bool hallazgo = false;
    objects::ListaPropiedades propiedades;
    // If the list cannot be obtained the step is already failed, and the loop goes over whatever
    // properties were delivered.
    paso([&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    for (const QString& propiedad : propiedades) {
        // One statement for each property, so a fault on one does not keep the others from being
        // checked, and every missing value gets its own 740 with the description of the property.
        paso([&] {
            if (!p_GestorObjetos.booErrorDatoObligatorio(p_strObjeto, propiedad, p_Objeto)) return;
            // Set before the registration, so that a fault there cannot lose the fact that a value
            // is missing.
            hallazgo = true;
            Registrar(QStringLiteral("740"), GRV, p_GestorObjetos.strDescripcion(p_strObjeto, propiedad, strIdioma()),
                      QStringLiteral("."), p_Errores);
        });
    }
    return paso.bien() && !hallazgo;
}

// An object check: its mandatory data first; with any missing, none of its
// other rules run.
bool clsDeclaracion182::booComprobarObjeto(const QString& p_strTitulo, const Gestor& p_GestorObjetos,
                                           DatosObjetos& p_Declaracion, ColeccionErrores& p_Errores,
                                           const QString& p_strObjeto, const std::function<bool()>& p_pasos) {
    // Stays false when mandatory data are missing, because the return below leaves before p_pasos
    // is called.
    bool bien = false;
    const bool sinFallos = plat::trap(p_strTitulo, [&] {
        if (!booValidarDatosObligatorios(p_GestorObjetos, *p_Declaracion.item(p_strObjeto), p_Errores, p_strObjeto))
            return;
        bien = p_pasos();
    });
    return sinFallos && bien;
}

bool clsDeclaracion182::booValidarEntidad(const Gestor& p_GestorObjetos, DatosObjetos& p_Declaracion,
                                          ColeccionErrores& p_Errores) {
    return booComprobarObjeto(QStringLiteral("Validar Entidad"), p_GestorObjetos, p_Declaracion, p_Errores, ENTIDAD,
                              [&] { return booValidarDatosEntidad(p_GestorObjetos, p_Declaracion, p_Errores); });
}

// The donation is checked from inside the donor's rules, so missing mandatory data of the donor
// also keep the donation from being checked.
bool clsDeclaracion182::booValidarDonante(const Gestor& p_GestorObjetos, DatosObjetos& p_Declaracion,
                                          ColeccionErrores& p_Errores) {
    return booComprobarObjeto(QStringLiteral("Validar Donante"), p_GestorObjetos, p_Declaracion, p_Errores, DONANTE,
                              [&] { return booValidarDatosDonante(p_GestorObjetos, p_Declaracion, p_Errores); });
}

// The donor's number serves the texts of the findings and no rule depends on it; it may be empty.
bool clsDeclaracion182::booValidarDonativo(const Gestor& p_GestorObjetos, DatosObjetos& p_Declaracion,
                                           ColeccionErrores& p_Errores, const QString& p_strNifDonante) {
    return booComprobarObjeto(QStringLiteral("Validar Donativo"), p_GestorObjetos, p_Declaracion, p_Errores,
                              DONATIVO, [&] {
                                  return booValidarDatosDonativo(p_GestorObjetos, p_Declaracion, p_Errores,
                                                                 p_strNifDonante);
                              });
}

bool clsDeclaracion182::booValidarDeclaracion(const Gestor& p_GestorObjetos, DatosObjetos& p_Declaracion,
                                              ColeccionErrores& p_Errores) {
    return booComprobarObjeto(QStringLiteral("Validar Declaracion"), p_GestorObjetos, p_Declaracion, p_Errores,
                              DEC182, [&] {
                                  // All four steps run; only the model can fail the certificate.
                                  const bool ejercicio = booValidarEjercicio(p_GestorObjetos, p_Declaracion, p_Errores);
                                  const bool modelo = booValidarModelo(p_GestorObjetos, p_Declaracion, p_Errores);
                                  const bool idioma = booValidarIdioma(p_GestorObjetos, p_Declaracion, p_Errores);
                                  const bool fecha = booValidarLocalidadFecha(p_GestorObjetos, p_Declaracion, p_Errores);
                                  // The answers are taken into variables first; calling the steps
                                  // inside this expression would stop at the first false and lose
                                  // the findings of the rest.
                                  return ejercicio && modelo && idioma && fecha;
                              });
}

// The number, the nature of its holder, the name and the province are judged in separate
// statements, so one certificate can bring several findings on its entity.
bool clsDeclaracion182::booValidarDatosEntidad(const Gestor& g, DatosObjetos& d, ColeccionErrores& e) {
    Paso paso{QStringLiteral("Validar Datos Entidad")};
    QString nif, nombre;
    int32_t provincia = 0;
    // Read in one statement: a fault on one value leaves those after it empty or 0, and the rules
    // below still run on what is there.
    paso([&] {
        nif = texto(g, d, ENTIDAD, QStringLiteral("NIF_ENT"));
        nombre = texto(g, d, ENTIDAD, QStringLiteral("NOM_ENT"));
        provincia = entero(g, d, ENTIDAD, QStringLiteral("PRO_COD_ENT"));
    });
    bool nifIncorrecto = false;
    paso([&] {
        // The entity may not use the number kept for the unidentified, so it is refused before the
        // number is validated; a donor may use it in one case.
        if (plat::trimBlanks(nif) != kNifSinIdentificar && booValidarNif(nif)) return;
        nifIncorrecto = true;
        paso.fallo = true;
        Registrar(QStringLiteral("630"), GRV, strMensajeNif(nif), QString(), e);
    });
    // Asked when the number was accepted, so an incorrect one brings 630 without a 600 on top.
    if (!nifIncorrecto) {
        paso([&] {
            bool fisica = false;
            if (!print_support::booPersonaFisica(nif, fisica)) paso.fallo = true;
            if (!fisica) return;
            paso.fallo = true;
            Registrar(QStringLiteral("600"), GRV, strMensajeNif(nif), QString(), e);
        });
    }
    paso([&] {
        // booValidarNombre registers its own finding, so the failure is all that is carried over.
        // It runs even when the number was refused.
        if (!booValidarNombre(nombre, nif, e)) paso.fallo = true;
    });
    paso([&] {
        // With 0 no province was given and the rule passes. 99 is refused for the entity whether
        // or not the list knows it, and any other number must have a description.
        if (provincia == 0) return;
        if (provincia != 99 && booValidarProvincia(provincia)) return;
        paso.fallo = true;
        Registrar(QStringLiteral("620"), GRV, strMensajeNif(nif), QString(), e);
    });
    return paso.bien();
}

// Settles first which number identifies the donor, then judges the number, the name that goes with
// it, the province and at last the donation.
bool clsDeclaracion182::booValidarDatosDonante(const Gestor& g, DatosObjetos& d, ColeccionErrores& e) {
    Paso paso{QStringLiteral("Validar Datos Donante")};
    QString nif, nifRepresentante, nombre, nombreMenor;
    int32_t provincia = 0;
    paso([&] {
        nif = texto(g, d, DONANTE, QStringLiteral("NIF"));
        nifRepresentante = texto(g, d, DONANTE, QStringLiteral("REP_NIF"));
        nombre = texto(g, d, DONANTE, QStringLiteral("NOMBRE"));
        nombreMenor = texto(g, d, DONANTE, QStringLiteral("REP_NOM"));
        provincia = entero(g, d, DONANTE, QStringLiteral("PRO_COD"));
    });
    // The number the donor rules use: the donor's own, or the
    // representative's when the donor has none.
    QString usado;
    paso([&] {
        // Exactly one of the two numbers must be filled: none gives 650, both give 660. In both
        // cases usado stays empty, so the province and donation findings below carry no number.
        if (blanco(nif) && blanco(nifRepresentante)) {
            paso.fallo = true;
            Registrar(QStringLiteral("650"), GRV, QString(), QString(), e);
            return;
        }
        if (!blanco(nif) && !blanco(nifRepresentante)) {
            paso.fallo = true;
            Registrar(QStringLiteral("660"), GRV, QString(), QString(), e);
            return;
        }
        const bool representante = blanco(nif);
        usado = representante ? nifRepresentante : nif;
        // The name has to come from the same side as the number: REP_NOM with REP_NIF, NOMBRE with
        // NIF.
        const QString propiedadNombre = representante ? QStringLiteral("REP_NOM") : QStringLiteral("NOMBRE");
        const QString nombreUsado = representante ? nombreMenor : nombre;
        const bool sinNumero = plat::trimBlanks(usado) == kNifSinIdentificar;
        bool hallazgo = false;
        // The number for the unidentified is spared this check and is judged further down instead.
        if (!sinNumero && !booValidarNif(usado)) {
            hallazgo = true;
            Registrar(QStringLiteral("640"), GRV, strMensajeNif(usado), QString(), e);
        } else if (representante) {
            // A representative must not be a non-resident; a donor with a number of their own is
            // not asked.
            bool noResidente = false;
            if (!print_support::booPersonaNoResidente(usado, noResidente)) paso.fallo = true;
            if (noResidente) {
                hallazgo = true;
                Registrar(QStringLiteral("800"), GRV, strMensajeNif(usado), QString(), e);
            }
        }
        // The number for the unidentified is accepted in one case, as the donor's own with
        // province 99. The donor's own with province 20 gives 780, and a representative's gives
        // 790 whatever the province.
        if (sinNumero && (representante || provincia != 99)) {
            hallazgo = true;
            Registrar(representante ? QStringLiteral("790") : QStringLiteral("780"), GRV, strMensajeNif(usado),
                      QString(), e);
        }
        // The name is left unchecked after a finding on the number, because booValidarNombre
        // derives its rule from that number.
        if (hallazgo) {
            paso.fallo = true;
            return;
        }
        // Which name is required depends on which number was filled, so the missing one is
        // reported here with the description of that property.
        if (blanco(nombreUsado)) {
            paso.fallo = true;
            Registrar(QStringLiteral("740"), GRV, g.strDescripcion(DONANTE, propiedadNombre, strIdioma()),
                      QStringLiteral("."), e);
        } else if (!booValidarNombre(nombreUsado, usado, e)) {
            paso.fallo = true;
        }
    });
    paso([&] {
        // Judged even when the number failed. Again 0 means none given; 99 is not refused by
        // itself here, but like any other it must be in the list.
        if (provincia == 0 || booValidarProvincia(provincia)) return;
        paso.fallo = true;
        Registrar(QStringLiteral("620"), GRV, strMensajeNif(usado), QString(), e);
    });
    paso([&] {
        // Runs in its own statement, after any outcome of the rules above, so a wrong number does
        // not hide the findings on the donation.
        if (!booValidarDonativo(g, d, e, usado)) paso.fallo = true;
    });
    return paso.bien();
}

bool clsDeclaracion182::booValidarDatosDonativo(const Gestor& g, DatosObjetos& d, ColeccionErrores& e,
                                                const QString& p_strNifDonante) {
    Paso paso{QStringLiteral("Validar Datos Donativo")};
    QString dinerario, especie, clave;
    paso([&] {
        dinerario = texto(g, d, DONATIVO, QStringLiteral("DINERARIO"));
        especie = texto(g, d, DONATIVO, QStringLiteral("ESPECIE"));
        clave = texto(g, d, DONATIVO, QStringLiteral("CLAVE"));
    });
    paso([&] {
        // The two properties are marks, not amounts, and exactly one must be filled: none gives
        // 680, both give 690.
        if (blanco(dinerario) && blanco(especie)) {
            paso.fallo = true;
            Registrar(QStringLiteral("680"), GRV, QString(), QString(), e);
        } else if (!blanco(dinerario) && !blanco(especie)) {
            paso.fallo = true;
            Registrar(QStringLiteral("690"), GRV, QString(), QString(), e);
        } else {
            const bool enDinero = !blanco(dinerario);
            // The mark must be exactly X. DINERARIO "X" with ESPECIE blank passes, while a
            // lower-case x in DINERARIO gives 700 and in ESPECIE 710.
            if ((enDinero ? dinerario : especie) == QLatin1String("X")) return;
            paso.fallo = true;
            Registrar(enDinero ? QStringLiteral("700") : QStringLiteral("710"), GRV, strMensajeNif(p_strNifDonante),
                      QString(), e);
        }
    });
    paso([&] {
        // The key is optional, so a blank one passes. booValidarClave normalises the local copy;
        // the object keeps the text as it was entered.
        if (blanco(clave) || booValidarClave(clave)) return;
        paso.fallo = true;
        Registrar(QStringLiteral("670"), GRV, strMensajeNif(p_strNifDonante), QString(), e);
    });
    return paso.bien();
}

// Judges nothing and registers nothing: it writes the fixed period into the declaration, so
// validating also changes p_Declaracion. It answers false on a fault alone.
bool clsDeclaracion182::booValidarEjercicio(const Gestor& g, DatosObjetos& d, ColeccionErrores&) {
    return plat::trap(QStringLiteral("Validar Ejercicio"), [&] {
        g.AsignarValor(DEC182, QStringLiteral("PERIODO"), plat::Value(QStringLiteral("00A")), *d.item(DEC182));
    });
}

bool clsDeclaracion182::booValidarModelo(const Gestor& g, DatosObjetos& d, ColeccionErrores& e) {
    Paso paso{QStringLiteral("Validar Modelo")};
    paso([&] {
        // The comparison is exact, so "182" with a blank beside it is refused too.
        if (texto(g, d, DEC182, QStringLiteral("MODELO")) == QLatin1String("182")) return;
        paso.fallo = true;
        Registrar(QStringLiteral("730"), GRV, QString(), QString(), e);
    });
    return paso.bien();
}

bool clsDeclaracion182::booValidarIdioma(const Gestor& g, DatosObjetos& d, ColeccionErrores& e) {
    return plat::trap(QStringLiteral("Validar Idioma"), [&] {
        // Exact again: a lower-case e brings the 770 notice. The property keeps its value, and the
        // step still succeeds.
        const QString idioma = texto(g, d, DEC182, QStringLiteral("IDIOMA"));
        if (idioma != QLatin1String("C") && idioma != QLatin1String("E"))
            Registrar(QStringLiteral("770"), AVI, QString(), QString(), e);
    });
}

bool clsDeclaracion182::booValidarLocalidadFecha(const Gestor& g, DatosObjetos& d, ColeccionErrores& e) {
    Paso paso{QStringLiteral("Validar Localidad, Fecha y Firma")};
    // The order matters: the date check below takes the day from valores[1] and the year from
    // valores[3].
    const QString campos[] = {QStringLiteral("LOCALIDAD"), QStringLiteral("DIA"), QStringLiteral("MES"),
                              QStringLiteral("ANYO")};
    QString valores[4];
    paso([&] {
        for (int i = 0; i < 4; ++i) valores[i] = texto(g, d, DEC182, campos[i]);
    });
    bool incompleto = false;
    paso([&] {
        // Place, day, month and year count as one whole. With the place blank and 5, 3 and 2024 in
        // the others, all four are emptied, so no partial date is left to print.
        for (const QString& v : valores) incompleto = incompleto || blanco(v);
        if (!incompleto) return;
        for (const QString& campo : campos)
            g.AsignarValor(DEC182, campo, plat::Value(QString()), *d.item(DEC182));
    });
    // The month takes no part: the day is held against a month of 31 days.
    paso([&] {
        // Uses the texts read before the clearing above, so an incomplete date is judged as
        // entered. Day 5 and year 2024 give "05012024".
        validators::clsValFecha fecha;
        fecha.setFormato(validators::tipffDDMMAAAA);
        fecha.setStrValor(conCeros(valores[1], 2) + QStringLiteral("01") + conCeros(valores[3], 4));
        if (!fecha.booVal_Correcto()) Registrar(QStringLiteral("750"), AVI, QString(), QString(), e);
    });
    // Comes after the date check, so a certificate with both notices lists 750 before 760.
    if (incompleto) paso([&] { Registrar(QStringLiteral("760"), AVI, QString(), QString(), e); });
    // The notices do not set fallo, so the answer is false only when one of the statements ended
    // in a fault.
    return paso.bien();
}

}  // namespace certificate_print
