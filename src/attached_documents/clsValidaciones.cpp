/*
 * Checks the memory object of an attached document before it is stored or printed. A check reads
 * its properties by name through the shared object manager, and a finding becomes one coded item
 * in the caller's list plus a false answer. familiaDe translates the document's name into the
 * names of its own properties, so the same NIF, representative and allegation checks serve all
 * three documents, while the contested act and guarantee checks read the appeal alone. The work of
 * each check runs in a lambda under plat::trap: a return inside it ends only the lambda, and the
 * result travels out in a captured local. The global object manager must be set before any check
 * runs.
 */
#include "attached_documents/clsValidaciones.h"

#include "attached_documents/PRINCIPAL.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "validators/clsValBanco.h"
#include "validators/clsValNIF.h"

namespace attached_documents {

namespace {

const QString kGRV = QStringLiteral("GRV");
const QString kRecurso = QStringLiteral("RECURSO");

// Turns a missing global manager into a normal error, raised inside the caller's trap and so
// reported under that check's title, where following the null pointer would be undefined
// behaviour.
const objects::clsgestorObjetos& gestor() {
    if (!gobjGestorObjetos)
        throw plat::err::objectNotSet(QStringLiteral("gestor de objetos"));
    return *gobjGestorObjetos;
}

// The type of v selects the text form of RecuperarValor. It starts empty, so a property that
// yields nothing reads as blank.
QString texto(const QString& p_strObjeto, const QString& p_strPropiedad, const objects::InstanciaObjeto& p_colDatos) {
    QString v;
    gestor().RecuperarValor(p_strObjeto, p_strPropiedad, v, p_colDatos);
    return v;
}

// The whole-number counterpart of texto; v starts at 0, the value the callers take as not given.
int32_t entero(const QString& p_strObjeto, const QString& p_strPropiedad, const objects::InstanciaObjeto& p_colDatos) {
    int32_t v = 0;
    gestor().RecuperarValor(p_strObjeto, p_strPropiedad, v, p_colDatos);
    return v;
}

bool enBlanco(const QString& s) {
    return plat::trimBlanks(s).isEmpty();
}

// A datum is given when its text is not blank, or, for a whole number, when
// it is not 0; the memory type of the dictionary decides which.
bool dadoSegunTipo(const QString& p_strObjeto, const QString& p_strPropiedad,
                   const objects::InstanciaObjeto& p_colDatos) {
    // Whole numbers need their own test: a 0 read as text would be "0", which is not blank and
    // would count as given.
    if (gestor().strTipoMemoria(p_strObjeto, p_strPropiedad) == QLatin1String("LNG"))
        return entero(p_strObjeto, p_strPropiedad, p_colDatos) != 0;
    return !enBlanco(texto(p_strObjeto, p_strPropiedad, p_colDatos));
}

}  // namespace

// The families are function statics, built on the first call and kept until the program ends, so
// callers may hold the returned reference. The name is compared trimmed and in capitals: " recurso
// " finds the appeal's family.
const FamiliaPropiedades& familiaDe(const QString& p_strObjeto) {
    static const FamiliaPropiedades contestacion{u"CONT_CON_NIF"_qs, u"CONT_REP_"_qs, u"CONT_REP_NIF"_qs,
                                                 u"CONT_CON_ALEG"_qs, u"CONT_CON_DOC"_qs};
    static const FamiliaPropiedades rectificacion{u"RECT_CON_NIF"_qs, u"RECT_REP_"_qs, u"RECT_REP_NIF"_qs,
                                                  u"RECT_CON_ALEG"_qs, u"RECT_CON_DOC"_qs};
    static const FamiliaPropiedades recurso{u"RECU_REC_NIF"_qs, u"RECU_REP_"_qs, u"RECU_REP_NIF"_qs,
                                            u"RECU_ALEGACION"_qs, u"RECU_DOC"_qs};
    const QString o = plat::upper(plat::trimBlanks(p_strObjeto));
    if (o == u"CONTESTACION") return contestacion;
    if (o == u"RECTIFICACION") return rectificacion;
    if (o == u"RECURSO") return recurso;
    throw plat::Error(QStringLiteral("El objeto '") + p_strObjeto + QStringLiteral("' no es un documento anexo"),
                      plat::err::InvalidCall);
}

void clsValidaciones::AñadirError(int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                                  ListaErroresDocumento& p_colErrores, const QString& p_strCampo1,
                                  const QString& p_strCampo2) {
    // The trap here keeps a failure to append from unwinding the check that called, which goes on
    // to set its own result to false.
    plat::trap(QStringLiteral("Añadir Error"), [&] {
        // The braces fill the struct in its declared order, COD, OBJ, CMP1, CMP2, TIP, so the type
        // comes last although it is the third parameter here.
        p_colErrores.add(ErrorValidacionDocumento{p_lngCodigo, p_strObjeto, p_strCampo1, p_strCampo2, p_strTipo});
    });
}

// Walks the object's property list and stops at the first mandatory one without a value, which
// goes to both the error list and p_strProp. When nothing is missing p_strProp keeps what the
// caller put in it.
bool clsValidaciones::booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                                            const objects::InstanciaObjeto& p_colDatos,
                                            ListaErroresDocumento& p_colErrores) {
    bool correcto = true;
    const bool sinFallo = plat::trap(QStringLiteral("Campos obligatorios"), [&] {
        objects::ListaPropiedades propiedades;
        gestor().ObtenerListaPropiedades(p_strObjeto, propiedades);
        const QString pantalla = plat::upper(plat::trimBlanks(p_strForm));
        for (const QString& propiedad : propiedades) {
            // A blank form name tests every property; otherwise only those whose tag equals the
            // name, trimmed and in capitals, take part. The tag itself is not converted, so it has
            // to be stored in capitals to match.
            const bool participa = pantalla.isEmpty() || gestor().strTag(p_strObjeto, propiedad) == pantalla;
            if (!participa || !gestor().booErrorDatoObligatorio(p_strObjeto, propiedad, p_colDatos)) continue;
            AñadirError(1, p_strObjeto, kGRV, p_colErrores, propiedad);
            p_strProp = propiedad;
            correcto = false;
            return;
        }
    });
    // A trapped fault also answers false, so the caller can get false without a new item in the
    // list.
    return sinFallo && correcto;
}

// Here p_strProp is input: it names the single property to test, and it is left as it came,
// already pointing at the field if the check fails.
bool clsValidaciones::booCampoObligatorio(const QString& p_strObjeto, QString& p_strProp,
                                          const objects::InstanciaObjeto& p_colDatos,
                                          ListaErroresDocumento& p_colErrores) {
    bool correcto = true;
    const bool sinFallo = plat::trap(QStringLiteral("Campo obligatorio"), [&] {
        if (!gestor().booErrorDatoObligatorio(p_strObjeto, p_strProp, p_colDatos)) return;
        AñadirError(1, p_strObjeto, kGRV, p_colErrores, p_strProp);
        correcto = false;
    });
    return sinFallo && correcto;
}

// p_booContribuyente chooses between the holder's NIF and the representative's. The property name
// is settled first because the reading, the finding and p_strProp all use it.
bool clsValidaciones::booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp,
                                      const objects::InstanciaObjeto& p_colDatos, ListaErroresDocumento& p_colErrores,
                                      bool p_booContribuyente) {
    const QString titulo = QStringLiteral("NIF correcto");
    QString propiedad, nif;
    plat::trap(titulo, [&] {
        const FamiliaPropiedades& f = familiaDe(p_strObjeto);
        propiedad = p_booContribuyente ? f.strNifTitular : f.strNifRepresentante;
    });
    plat::trap(titulo, [&] { nif = texto(p_strObjeto, propiedad, p_colDatos); });
    bool correcto = true;
    plat::trap(titulo, [&] {
        // Only the representative may be left blank here; whether that blank is acceptable is
        // decided by booDatosRepresentanteCorrectos, which looks at the other representative data.
        // A blank NIF of the holder goes on to the validator.
        if (!p_booContribuyente && enBlanco(nif)) return;
        validators::clsValNIF validador;
        validador.setStrValor(nif);
        if (validador.booVal_Correcto()) return;
        AñadirError(2, p_strObjeto, kGRV, p_colErrores, propiedad);
        p_strProp = propiedad;
        correcto = false;
    });
    return correcto;
}

bool clsValidaciones::booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                                  const objects::InstanciaObjeto& p_colDatos,
                                                  ListaErroresDocumento& p_colErrores) {
    const QString titulo = QStringLiteral("Datos bancarios correctos");
    const QString cuenta = QStringLiteral("RECU_REC_NUMCTA");
    QString entidad, sucursal, dc, numero;
    plat::trap(titulo, [&] {
        entidad = texto(p_strObjeto, QStringLiteral("RECU_REC_CODENT"), p_colDatos);
        sucursal = texto(p_strObjeto, QStringLiteral("RECU_REC_CODSUC"), p_colDatos);
        dc = texto(p_strObjeto, QStringLiteral("RECU_REC_DIGCON"), p_colDatos);
        numero = texto(p_strObjeto, cuenta, p_colDatos);
    });
    bool correcto = true;
    plat::trap(titulo, [&] {
        double suma = 0;
        // The sum only tells whether anything was entered. Four blank parts give 0 and end the
        // check, while a lone branch "0012" gives 12 and sends the whole account to the validator,
        // blanks included.
        for (const QString& parte : {entidad, sucursal, dc, numero}) suma += plat::leadingNumber(parte);
        // The bank account is optional: nothing given, nothing to check.
        if (suma <= 0) return;
        validators::clsValBanco banco;
        banco.setStrEntidad(entidad);
        banco.setStrSucursal(sucursal);
        banco.setStrDC(dc);
        banco.setStrCuenta(numero);
        if (banco.booValidar()) return;
        // The finding names the account number whichever of the four parts is wrong, since the
        // validator judges them together.
        AñadirError(3, p_strObjeto, kGRV, p_colErrores, cuenta);
        p_strProp = cuenta;
        correcto = false;
    });
    return correcto;
}

// Allegations or documentation, either one is enough. This is the one check here that reports with
// "AVI", which asks the user, where the others use "GRV", which stops the action. The item carries
// no property, but p_strProp still points at the allegations.
bool clsValidaciones::booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp,
                                         const objects::InstanciaObjeto& p_colDatos,
                                         ListaErroresDocumento& p_colErrores) {
    bool correcto = true;
    plat::trap(QStringLiteral("Alegaciones/documentación rellenas"), [&] {
        const FamiliaPropiedades& f = familiaDe(p_strObjeto);
        if (!enBlanco(texto(p_strObjeto, f.strAlegaciones, p_colDatos)) ||
            !enBlanco(texto(p_strObjeto, f.strDocumentacion, p_colDatos)))
            return;
        AñadirError(1, p_strObjeto, QStringLiteral("AVI"), p_colErrores);
        p_strProp = f.strAlegaciones;
        correcto = false;
    });
    return correcto;
}

bool clsValidaciones::booExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo,
                                                 const objects::InstanciaObjeto& p_colDatos) {
    bool existe = false;
    plat::trap(QStringLiteral("Existe dato representante"), [&] {
        // Staircase and door alone do not make a representative.
        for (const char* clave : {"NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
            // The property name is built from prefix and key, for instance "CONT_REP_" and "NOM"
            // give "CONT_REP_NOM". One value present is enough, so the search ends there.
            if (dadoSegunTipo(p_strObjeto, p_strPrefijo + QLatin1String(clave), p_colDatos)) {
                existe = true;
                return;
            }
        }
    });
    return existe;
}

// The answer is the reverse of the public checks: true means the field is missing. The finding is
// added here, but p_strProp is left for the caller to set. A data type other than TEXTO or ENTERO
// is never reported as missing.
bool clsValidaciones::booErrorCampoRepresentante(const QString& p_strPropiedad, const QString& p_strObjeto,
                                                 const objects::InstanciaObjeto& p_colDatos,
                                                 ListaErroresDocumento& p_colErrores) {
    bool falta = false;
    plat::trap(QStringLiteral("Campo representante"), [&] {
        const QString tipo = gestor().strTipoDato(p_strObjeto, p_strPropiedad);
        if (tipo == QLatin1String("TEXTO"))
            falta = enBlanco(texto(p_strObjeto, p_strPropiedad, p_colDatos));
        else if (tipo == QLatin1String("ENTERO"))
            falta = entero(p_strObjeto, p_strPropiedad, p_colDatos) == 0;
        if (falta) AñadirError(1, p_strObjeto, kGRV, p_colErrores, p_strPropiedad);
    });
    return falta;
}

// Works in three steps, each ending the check at its first finding: is there a representative at
// all, is it somebody other than the holder, and are the required details filled in.
bool clsValidaciones::booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                                     const objects::InstanciaObjeto& p_colDatos,
                                                     ListaErroresDocumento& p_colErrores) {
    bool correcto = true;
    const bool sinFallo = plat::trap(QStringLiteral("Datos del representante correctos"), [&] {
        const FamiliaPropiedades& f = familiaDe(p_strObjeto);
        const QString nifRep = texto(p_strObjeto, f.strNifRepresentante, p_colDatos);
        if (enBlanco(nifRep)) {
            // With no NIF and no other detail there is simply no representative, which is correct.
            // Any other detail makes the NIF mandatory.
            if (!booExisteDatoRepresentante(p_strObjeto, f.strPrefijoRepresentante, p_colDatos)) return;
            AñadirError(1, p_strObjeto, kGRV, p_colErrores, f.strNifRepresentante);
            p_strProp = f.strNifRepresentante;
            correcto = false;
            return;
        }
        const QString nifTitular = texto(p_strObjeto, f.strNifTitular, p_colDatos);
        // Case and outer blanks are ignored, so "12345678z " and "12345678Z" are the same NIF.
        if (plat::upper(plat::trimBlanks(nifRep)) == plat::upper(plat::trimBlanks(nifTitular))) {
            AñadirError(6, p_strObjeto, kGRV, p_colErrores, f.strNifRepresentante);
            correcto = false;
            return;
        }
        // A shorter list than in booExisteDatoRepresentante: NUM, PISO, TEL and EMAIL reveal a
        // representative but are not required of one. The order decides which missing field is
        // reported.
        for (const char* clave : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
            const QString propiedad = f.strPrefijoRepresentante + QLatin1String(clave);
            if (booErrorCampoRepresentante(propiedad, p_strObjeto, p_colDatos, p_colErrores)) {
                p_strProp = propiedad;
                correcto = false;
                return;
            }
        }
    });
    return sinFallo && correcto;
}

bool clsValidaciones::booActoRecurrido(QString& p_strProp, const objects::InstanciaObjeto& p_colDatos,
                                       ListaErroresDocumento& p_colErrores) {
    bool correcto = true;
    plat::trap(QStringLiteral("Acto recurrido"), [&] {
        QString marcas;
        // The marks are joined into one string, so counting a letter in it counts the marked kinds
        // of act.
        for (const char* p : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                              "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS"})
            marcas += texto(kRecurso, QLatin1String(p), p_colDatos);
        // Exactly one mark, "S" while entering or "X" once prepared for
        // printing; with an "S" present the "X" marks do not count.
        auto unaSola = [&](QChar letra) {
            // The second search starts just past the first hit; finding nothing there proves the
            // letter is unique. With no hit at all i is -1 and the answer is false.
            const qsizetype i = marcas.indexOf(letra);
            return i >= 0 && marcas.indexOf(letra, i + 1) < 0;
        };
        // "S" with "X" passes because one "S" is left to count; "SS", "XX" and no mark at all
        // fail.
        const bool bien = marcas.contains(u'S') ? unaSola(u'S') : unaSola(u'X');
        if (bien) return;
        AñadirError(4, kRecurso, kGRV, p_colErrores);
        p_strProp = QStringLiteral("RECU_LIQ_ING_DEV");
        correcto = false;
    });
    return correcto;
}

// Unlike the contested act, several guarantees may be marked at once. Only a mark combined with a
// zero amount is a finding; an amount without a mark passes.
bool clsValidaciones::booGarantia(QString& p_strProp, const objects::InstanciaObjeto& p_colDatos,
                                  ListaErroresDocumento& p_colErrores) {
    bool correcto = true;
    plat::trap(QStringLiteral("Garantía"), [&] {
        QString marcas;
        for (const char* p : {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"})
            marcas += texto(kRecurso, QLatin1String(p), p_colDatos);
        plat::Amount importe;
        gestor().RecuperarValor(kRecurso, QStringLiteral("RECU_IMP_GARAN"), importe, p_colDatos);
        const bool marcada = marcas.contains(u'S') || marcas.contains(u'X');
        if (!marcada || !importe.isZero()) return;
        const QString propiedad = QStringLiteral("RECU_IMP_GARAN");
        AñadirError(5, kRecurso, kGRV, p_colErrores, propiedad);
        p_strProp = propiedad;
        correcto = false;
    });
    return correcto;
}

}  // namespace attached_documents
