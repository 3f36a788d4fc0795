/*
 * Loads, stores, deletes, validates and completes declarants, each kept as a person part and a
 * declarant part under one identification number. Most of the work goes through the persona
 * helpers, which build a statement from an instance and run it, while this code decides the order
 * and what a duplicate means. Storing puts both parts in one transaction; deleting removes only
 * the declarant part. The public operations run inside plat::trap, so a fault comes back as false
 * where there is a result to return.
 */
#include "declarants/clsDeclarante.h"

#include "declarants/Comun.h"
#include "declarants/RegistroPersona.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace declarants {

namespace {

const QString& kObjeto = objects::kDeclarante;
// The two halves of a declarant's data: loads and saves go through both, while the deletion uses
// only kRol.
const QString kPersona = QStringLiteral("DATOS_PERSONA_DECLARANTE");
const QString kRol = QStringLiteral("DATOS_DECLARANTE");

using persona::Sentencia;

}  // namespace

bool clsDeclarante::booNUEVO(objects::InstanciaObjeto& p_Datos) {
    return plat::trap(QStringLiteral("NUEVO Declarante"), [&] { persona::Nuevo(kObjeto, p_Datos); });
}

bool clsDeclarante::booBAS_MEM(objects::InstanciaObjetoPtr& p_Datos, const QString& p_strNif) {
    return plat::trap(QStringLiteral("(Declarante) BAS->MEM"), [&] {
        const QString nif = plat::upper(plat::trimBlanks(p_strNif));
        // A null pointer gets a new instance that the caller then holds; an existing one is reset
        // and reused.
        if (!p_Datos) p_Datos = std::make_shared<objects::InstanciaObjeto>();
        booNUEVO(*p_Datos);
        // Without a number there is nothing to look up: the caller gets the freshly initialised
        // instance, and that counts as success.
        if (nif.isEmpty()) return true;
        objects::DatosObjetos datos = persona::envolver(kObjeto, p_Datos);
        // The number goes into the instance first because the loads receive nothing else that says
        // which person is wanted. If the person part fails to load, the declarant part is not
        // tried.
        persona::Asignar(kObjeto, QStringLiteral("NIF"), nif, *p_Datos);
        return persona::booCargar(kPersona, datos) && persona::booCargar(kRol, datos);
    });
}

bool clsDeclarante::booMEM_BAS(objects::DatosObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma) {
    bool duplicadoDeclarante = false;
    const bool grabado = plat::trap(QStringLiteral("(Declarante) MEM->BAS"), [&] {
        // Person row and declarant row go together: a failure after the
        // first statement leaves the database as it was.
        Transaccion transaccion(bdEscritura().Dtb);
        bool ok = false;
        if (!p_booAlta) {
            QString updPersona, updRol;
            // Both statements are built before either runs, so one that cannot be built ends the
            // save before anything is written.
            if (!persona::booSentencia(Sentencia::Update, kPersona, p_Datos, updPersona) ||
                !persona::booSentencia(Sentencia::Update, kRol, p_Datos, updRol))
                return false;
            ok = persona::booEjecutar(updPersona, true) && persona::booEjecutar(updRol, true);
        } else {
            QString insPersona, insRol;
            if (!persona::booSentencia(Sentencia::Insert, kPersona, p_Datos, insPersona) ||
                !persona::booSentencia(Sentencia::Insert, kRol, p_Datos, insRol))
                return false;
            bool duplicado = false;
            // A new declarant may already have a person row. If this insert succeeds, the
            // declarant row follows; if it fails as a duplicate, the person exists and only the
            // declarant row is added. Any other failure leaves `ok` false.
            if (persona::booEjecutar(insPersona, false, &duplicado)) {
                ok = persona::booEjecutar(insRol, true);
                QString delPersona;
                if (!ok && persona::booSentencia(Sentencia::Delete, kPersona, p_Datos, delPersona))
                    persona::booEjecutar(delPersona, true);
            } else if (duplicado) {
                if (persona::booEjecutar(insRol, false, &duplicado)) {
                    QString updPersona;
                    // The existing person row is brought up to date with the data just entered,
                    // and only after the declarant row went in, so a declarant who already exists
                    // does not have the person data overwritten.
                    ok = persona::booSentencia(Sentencia::Update, kPersona, p_Datos, updPersona) &&
                         persona::booEjecutar(updPersona, true);
                } else if (duplicado) {
                    // Both rows exist already: nothing is saved, and the flag carries the reason
                    // out of the transaction to the message below.
                    duplicadoDeclarante = true;
                }
            }
        }
        // The early returns above and a false `ok` skip this, so the transaction ends unconfirmed.
        if (ok) transaccion.confirmar();
        return ok;
    });
    // Said once the write lock is gone: other workstations must not wait on the user reading it.
    if (duplicadoDeclarante)
        plat::msgBox(mensaje(QStringLiteral("CLS"), 1, p_strIdioma), plat::mb::Information, kOrveldia);
    return grabado;
}

bool clsDeclarante::booELIMINAR(const objects::InstanciaObjetoPtr& p_Datos, const QString&) {
    return plat::trap(QStringLiteral("(Declarante) ELIMINAR"), [&] {
        objects::DatosObjetos datos = persona::envolver(kObjeto, p_Datos);
        QString delRol;
        // Only the declarant row goes; the person row stays, and booMEM_BAS copes with finding it
        // if the declarant is entered again.
        return persona::booSentencia(Sentencia::Delete, kRol, datos, delRol) && persona::booEjecutar(delRol, true);
    });
}

bool clsDeclarante::booObtenerRegistros(const objects::InstanciaObjeto& p_Declarante,
                                        const objects::InstanciaObjeto& p_Otros,
                                        plat::Collection<QString>& p_Registros) {
    return plat::trap(QStringLiteral("(Declarante) ObtenerRegistros"), [&] {
        return persona::Registros(kObjeto, p_Declarante, p_Otros, true, QStringLiteral("1"), QStringLiteral("8"),
                                  p_Registros);
    });
}

bool clsDeclarante::booValidar(const objects::DatosObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    // A fault during the checks also gives false, so data that could not be checked does not pass
    // as valid.
    return plat::trap(QStringLiteral("(Declarante) Validar"),
                      [&] { return persona::booValidar(kObjeto, p_Datos, p_strProp, p_strIdioma); });
}

void clsDeclarante::Calcular(const objects::InstanciaObjeto& p_Presentador, objects::InstanciaObjeto& p_Declarante) {
    plat::trap(QStringLiteral("Calcular"), [&] {
        const QString& presentador = objects::kPresentador;
        const QString nombre = QStringLiteral("NOM_CONTACTO"), telefono = QStringLiteral("TEL_CONTACTO");
        const QString tipo = plat::upper(persona::strValor(kObjeto, QStringLiteral("TIPO_CONTACTO"), p_Declarante));
        // "P" copies the contact's name and telephone from the presenter. "R" copies the
        // declarant's own name and leaves the telephone as typed. Any other type leaves both
        // fields alone.
        if (tipo == u"P") {
            persona::Asignar(kObjeto, nombre, persona::strValor(presentador, nombre, p_Presentador), p_Declarante);
            persona::Asignar(kObjeto, telefono, persona::strValor(presentador, telefono, p_Presentador), p_Declarante);
        } else if (tipo == u"R") {
            persona::Asignar(kObjeto, nombre, persona::strValor(kObjeto, QStringLiteral("NOMBRE"), p_Declarante),
                             p_Declarante);
        }
    });
}

bool clsDeclarante::booObtenerDonantes(const QString& p_strNifDeclarante, storage::FilasDatos& p_Resultado) {
    return plat::trap(QStringLiteral("Obtener Donantes"), [&] {
        // Emptied first, so rows from an earlier call cannot be taken for this declarant's.
        p_Resultado.clear();
        // The column order matters to the reader of these rows: Recalcular_Donantes takes COD_DON
        // as item 3.
        return bdEscritura().booRecuperarDatosSQL(QStringLiteral("SELECT NIF, COD_REP, COD_DON, NOMBRE FROM LST02") +
                                                      QStringLiteral(" WHERE NIF_DEC = ") +
                                                      strLiteral(p_strNifDeclarante) +
                                                      QStringLiteral(" ORDER BY NOMBRE, COD_REP, COD_DON"),
                                                  p_Resultado, false);
    });
}

void clsDeclarante::Recalcular_Donantes(const objects::DatosObjetos& p_Datos) {
    plat::trap(QStringLiteral("Recalcular Donantes"), [&] {
        const objects::InstanciaObjeto& declarante = *p_Datos.item(kObjeto);
        const QString nif = persona::strValor(kObjeto, QStringLiteral("NIF"), declarante);
        int32_t regimen = 0;
        gestorObjetos().RecuperarValor(kObjeto, QStringLiteral("REG_FISCAL"), regimen, declarante);
        // Which deduction data another regime resets is not settled: only
        // regime 1 changes anything.
        if (regimen != 1) return;
        storage::FilasDatos donantes;
        if (!booObtenerDonantes(nif, donantes)) return;
        for (const storage::FilaDatosPtr& fila : donantes) {
            // Converting the text to a number first means that the code enters the statement as
            // plain digits, without quotes.
            const int32_t codigo = plat::roundToLong(plat::leadingNumber(fila->item(3)));
            // COD_DON is paired with the declarant's number, so a donor with the same code under
            // another declarant keeps its percentage.
            persona::booEjecutar(QStringLiteral("UPDATE DONANTE SET POR_DED = NULL WHERE NIF_DEC = ") +
                                     strLiteral(nif) + QStringLiteral(" AND COD_DON = ") + QString::number(codigo),
                                 true);
        }
    });
}

}  // namespace declarants
