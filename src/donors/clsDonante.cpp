/*
 * Loads, numbers, stores, deletes, validates and exports the donors of a declarant. A donor is an
 * InstanciaObjeto that travels with its declarant in a DatosObjetos, from which the SQL of two
 * connections is written: the person and the donor's entry. booMEM_BAS stores one donor under its
 * own transaction, while AltaEnLote keeps the last code and the prepared INSERTs from one donor to
 * the next. For the file, booValoresComunes gathers the declarant's texts and booGenerarRegistro
 * adds the donor's to a copy of them. The public operations that can fail run inside plat::trap,
 * so an error reaches the caller as a result.
 */
#include "donors/clsDonante.h"

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "declarants/Comun.h"
#include "declarants/RegistroPersona.h"
#include "declvalidation/clsGesVal182.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace donors {

namespace {

namespace persona = declarants::persona;
namespace M = shell::Tessal_MAIN;
using declarants::bdEscritura;
using declarants::gestorObjetos;
using declarants::kNifSinIdentificar;
using declarants::kOrveldia;
using declarants::mensaje;
using declarants::requerir;
using declarants::strLiteral;
using persona::Sentencia;

const QString& kObjeto = objects::kDonante;
const QString& kDeclarante = objects::kDeclarante;
const QString kReg = QStringLiteral("REG_DONANTE");
const QString& kOtros = objects::kOtros;
// The two connections of a donor: its entry under the declarant, and the person, whose row several
// entries can share.
const QString kRol = QStringLiteral("DATOS_DONANTE");
const QString kPersona = QStringLiteral("DATOS_PERSONA_DONANTE");
// The entry is stored already.
constexpr int kMsgDuplicado = 2;
// The entry is no longer stored (another workstation deleted it).
constexpr int kMsgNoGrabado = 20;
// Another workstation kept the database for writing, and stood still.
constexpr int kMsgEnUso = 21;

QString texto(const objects::InstanciaObjeto& p_Donante, const char* p_strPropiedad) {
    return persona::strValor(kObjeto, QString::fromLatin1(p_strPropiedad), p_Donante);
}

void poner(objects::InstanciaObjeto& p_Donante, const char* p_strPropiedad, const plat::Value& p_Valor) {
    persona::Asignar(kObjeto, QString::fromLatin1(p_strPropiedad), p_Valor, p_Donante);
}

int32_t codigo(const objects::InstanciaObjeto& p_Donante) {
    int32_t c = 0;
    gestorObjetos().RecuperarValor(kObjeto, QStringLiteral("COD_DON"), c, p_Donante);
    return c;
}

// Throws both for a missing key and for an empty pointer, so callers inside a trap need no check
// of their own. The reference is valid while p_Datos or another owner holds the instance.
objects::InstanciaObjeto& instancia(const objects::DatosObjetos& p_Datos, const QString& p_strObjeto) {
    const objects::InstanciaObjetoPtr* p = p_Datos.find(p_strObjeto);
    if (!p || !*p) throw plat::err::objectNotSet(p_strObjeto);
    return **p;
}

// The first value of the first row of a query ("" when there is none);
// false when the query failed.
bool booPrimerValor(const QString& p_strSQL, QString& p_strValor) {
    storage::FilasDatos filas;
    if (!bdEscritura().booRecuperarDatosSQL(p_strSQL, filas, false)) return false;
    // Rows and columns count from 1. MAX over no rows still gives one row, holding Null, so
    // callers test the text for empty instead of counting rows.
    p_strValor = filas.isEmpty() || filas.item(1)->isEmpty() ? QString() : filas.item(1)->item(1);
    return true;
}

// The stored number of a donor shown as "X0000000T": the one it was loaded
// with, else the internal number of its own code (the two are the same).
QString strNifAlmacenado(const objects::InstanciaObjeto& p_Donante) {
    const QString nif = texto(p_Donante, "NIF");
    if (plat::upper(plat::trimBlanks(nif)) != kNifSinIdentificar) return nif;
    const QString interno = plat::trimBlanks(texto(p_Donante, "NIF_INTERNO"));
    return interno.isEmpty() ? M::strObtenerNifInterno(codigo(p_Donante)) : interno;
}

// A fresh "REG_DONANTE": the NIF as the representative's for a represented
// minor, else as the donor's own, and with the name when asked.
void RegistroDonante(const objects::InstanciaObjeto& p_Donante, objects::InstanciaObjeto& p_RegDonante,
                     bool p_booNombre) {
    persona::Nuevo(kReg, p_RegDonante);
    const bool menor = plat::leadingNumber(plat::trimBlanks(texto(p_Donante, "COD_REP"))) != 0;
    persona::Asignar(kReg, menor ? QStringLiteral("NIF_REP") : QStringLiteral("NIF_DON"), texto(p_Donante, "NIF"),
                     p_RegDonante);
    if (p_booNombre)
        persona::Asignar(kReg, QStringLiteral("NOMBRE"), texto(p_Donante, menor ? "NOMBRE_REP" : "NOMBRE"),
                         p_RegDonante);
}

}  // namespace

bool clsDonante::booNUEVO(objects::InstanciaObjeto& p_Datos) {
    return plat::trap(QStringLiteral("Donante NUEVO"), [&] { persona::Nuevo(kObjeto, p_Datos); });
}

// Makes a blank donor, puts the three key values in it and lets the two connections fill in the
// rest. The donor is made when the pointer comes in null, and any earlier content is replaced.
bool clsDonante::booBAS_MEM(objects::InstanciaObjetoPtr& p_Donante, const objects::InstanciaObjetoPtr& p_Declarante,
                            const QString& p_strNif, const QString& p_strCodRep, int32_t p_lngCodDon) {
    return plat::trap(QStringLiteral("(Donante) BAS->MEM"), [&] {
        const QString nif = plat::upper(plat::trimBlanks(p_strNif));
        const QString codRep = plat::trimBlanks(p_strCodRep);
        if (!p_Donante) p_Donante = std::make_shared<objects::InstanciaObjeto>();
        booNUEVO(*p_Donante);
        objects::DatosObjetos datos = persona::envolver(kObjeto, p_Donante);
        datos.add(p_Declarante, kDeclarante);
        // Without a full key there is nothing to load: the blank donor is a good result, not a
        // failure. The comparison is one of text, so a blank COD_REP sorts before "0" and counts
        // as missing, while "0" and "3" pass.
        if (nif.isEmpty() || codRep < u"0" || p_lngCodDon <= 0) return true;
        // booCargar receives only datos, so the keys must be in the donor before it runs.
        poner(*p_Donante, "NIF", nif);
        poner(*p_Donante, "COD_REP", codRep);
        poner(*p_Donante, "COD_DON", p_lngCodDon);
        const bool ok = persona::booCargar(kRol, datos) && persona::booCargar(kPersona, datos);
        // A donor stored without a NIF carries a number made from its code. That number moves to
        // NIF_INTERNO and the placeholder is shown in its place; strNifAlmacenado brings it back
        // before the entry is written again.
        if (M::booEsNifInterno(p_lngCodDon, nif)) {
            poner(*p_Donante, "NIF_INTERNO", nif);
            poner(*p_Donante, "NIF", kNifSinIdentificar);
        }
        return ok;
    });
}

bool clsDonante::booObtenerMaxCodRep(const QString& p_strNifDec, const QString& p_strNif, QString& p_strResultado) {
    return plat::trap(QString(), [&] {
        // COD_REP is a numeric column: the eleventh minor follows the tenth.
        QString maximo;
        if (!booPrimerValor(QStringLiteral("SELECT MAX(COD_REP) FROM DONANTE WHERE NIF_DEC = ") +
                                strLiteral(p_strNifDec) + QStringLiteral(" AND NIF = ") + strLiteral(p_strNif),
                            maximo))
            return false;
        // No entry yet counts as "0", so the first minor numbered after it gets 1.
        p_strResultado = maximo.isEmpty() ? QStringLiteral("0") : maximo;
        return true;
    });
}

// Replaces COD_REP with the number of the stored minor of the same representative and name, or
// with the next free one: with 0, 1 and 2 stored, a new name gets 3. It has no trap of its own, so
// an error goes up to the caller's. The number read stays free only while the caller keeps other
// writers out.
bool clsDonante::booNumerarMenor(objects::InstanciaObjeto& p_Donante, const QString& p_strNifDec) {
    const QString nif = texto(p_Donante, "NIF");
    // The query compares the name in its formatted form, so a minor typed differently is found
    // only as far as strFormatearNombre makes the two names equal.
    const QString nombre = M::strFormatearNombre(texto(p_Donante, "NOMBRE_REP"), nif);
    // The same minor entered again keeps its number.
    storage::FilasDatos filas;
    if (!bdEscritura().booRecuperarDatosSQL(
            QStringLiteral("SELECT COD_REP FROM DONANTE WHERE NIF_DEC = ") + strLiteral(p_strNifDec) +
                QStringLiteral(" AND NIF = ") + strLiteral(nif) + QStringLiteral(" AND NOMBRE_REP = ") +
                strLiteral(nombre),
            filas, false))
        return false;
    QString codRep;
    if (!filas.isEmpty()) {
        codRep = plat::trimBlanks(filas.item(1)->item(1));
        if (codRep.isEmpty()) codRep = QStringLiteral("0");
    } else {
        QString maximo;
        if (!booObtenerMaxCodRep(p_strNifDec, nif, maximo)) return false;
        codRep = QString::number(plat::roundToLong(plat::leadingNumber(maximo)) + 1);
    }
    poner(p_Donante, "COD_REP", codRep);
    return true;
}

// Stores one donor, as a new entry when p_booAlta is set and over the existing one otherwise. The
// donor in p_Datos is changed on the way (COD_REP, COD_DON, NIF), and those changes stay in memory
// even when the store fails.
bool clsDonante::booMEM_BAS(objects::DatosObjetos& p_Datos, bool p_booAlta, const QString& p_strIdioma) {
    return plat::trap(QStringLiteral("(DONANTE) MEM->BAS"), [&] {
        objects::InstanciaObjeto& donante = instancia(p_Datos, kObjeto);
        const QString nifDec = persona::strValor(kDeclarante, QStringLiteral("NIF"), instancia(p_Datos, kDeclarante));
        // The number of the message to show, 0 for none. The steps below only set it, because
        // showing it must wait until the transaction has ended.
        int aviso = 0;
        bool ok = false;
        try {
            // The code is read and the entry written under one write lock, so two
            // workstations storing at the same moment never take the same code.
            declarants::Transaccion transaccion(bdEscritura().Dtb);
            // Only a COD_REP above "0" needs a number; blank and "0" skip the call and leave ok
            // true.
            ok = !(plat::trimBlanks(texto(donante, "COD_REP")) > u"0") || booNumerarMenor(donante, nifDec);
            if (ok) {
                // Read only now, because booNumerarMenor may have put another number in the donor.
                const QString codRep = plat::trimBlanks(texto(donante, "COD_REP"));
                ok = p_booAlta ? booGrabarNuevo(p_Datos, codRep, aviso)
                               : booGrabarExistente(p_Datos, nifDec, codRep, aviso);
            }
            // Leaving the block without this call drops whatever was written, which is how a
            // refused entry also takes back its person row.
            if (ok) transaccion.confirmar();
        } catch (const plat::Error& e) {
            // The lock is waited for while its holder works; one that keeps
            // it and stands still is another user's doing, not a fault.
            if (e.number() != plat::jet::jeterr::Locked) throw;
            ok = false;
            aviso = kMsgEnUso;
        }
        // Said once the lock is gone: other workstations must not wait on the user reading it.
        if (aviso) plat::msgBox(mensaje(QStringLiteral("CLS"), aviso, p_strIdioma), plat::mb::Information, kOrveldia);
        return ok;
    });
}

// Takes the next code, inserts the person, then the entry. It relies on the transaction of
// booMEM_BAS both for the code to stay free and for a half-done store to be undone.
bool clsDonante::booGrabarNuevo(objects::DatosObjetos& p_Datos, const QString& p_strCodRep, int& p_lngAviso) {
    objects::InstanciaObjeto& donante = instancia(p_Datos, kObjeto);
    QString maximo;
    if (!booPrimerValor(QStringLiteral("SELECT MAX(COD_DON) FROM DONANTE"), maximo)) return false;
    // A highest code of 41 gives 42, and an empty table gives 1.
    const int32_t nuevo = maximo.isEmpty() ? 1 : plat::roundToLong(plat::leadingNumber(maximo)) + 1;
    poner(donante, "COD_DON", nuevo);
    const QString nif = plat::upper(plat::trimBlanks(texto(donante, "NIF")));
    // The internal number is made from the new code, so COD_DON has to be settled first. Both must
    // be in the donor before the statements below are written from it.
    if (nif.isEmpty() || nif == kNifSinIdentificar) poner(donante, "NIF", M::strObtenerNifInterno(nuevo));

    QString insPersona, insRol, updPersona;
    // All three statements are written before the first one runs, so a failure to write one leaves
    // the tables untouched.
    if (!persona::booSentencia(Sentencia::Insert, kPersona, p_Datos, insPersona) ||
        !persona::booSentencia(Sentencia::Insert, kRol, p_Datos, insRol) ||
        !persona::booSentencia(Sentencia::Update, kPersona, p_Datos, updPersona))
        return false;
    bool duplicado = false;
    const bool personaNueva = persona::booEjecutar(insPersona, false, &duplicado);
    // A refusal on the key only means that the person is stored already; any other refusal ends
    // the store.
    if (!personaNueva && !duplicado) return false;
    if (!persona::booEjecutar(insRol, false, &duplicado)) {
        // The person row inserted here goes with the transaction.
        if (duplicado) p_lngAviso = kMsgDuplicado;
        return false;
    }
    // A person already stored takes the donor's values; a represented minor
    // never changes its representative's row.
    if (!personaNueva && p_strCodRep == u"0") return persona::booEjecutar(updPersona, true);
    return true;
}

namespace {

// The single parameterised INSERT of a one-table connection, by its plan
// made on first use.
bool booInsercion(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                  std::optional<storage::clsGestorConexSQL::PlanInsercion>& p_Plan,
                  storage::SentenciaParametros& p_Sentencia) {
    // A plan that could not be made stays empty, so the next donor tries again.
    if (!p_Plan) p_Plan = declarants::gestorConexiones().planINSERT(p_strConexion, gestorObjetos());
    std::vector<storage::SentenciaParametros> sentencias;
    if (!p_Plan ||
        !declarants::gestorConexiones().booGenerarINSERTParametros(*p_Plan, p_Datos, gestorObjetos(), sentencias))
        return false;
    // Each connection has one prepared statement in the batch, so a connection giving two would
    // leave a table unwritten. The error ends in the trap of Grabar.
    if (sentencias.size() != 1)
        throw plat::Error(QStringLiteral("La conexión '") + p_strConexion +
                              QStringLiteral("' debe enlazar una sola tabla."),
                          5);
    p_Sentencia = std::move(sentencias.front());
    return true;
}

}  // namespace

// Keeps the last code used, not the next: an empty table gives 0, so the first donor gets 1. The
// maximum is read once and counted in memory from then on, which holds only while no one else adds
// donors during the run.
bool clsDonante::AltaEnLote::booLeerContador() {
    QString maximo;
    if (!booPrimerValor(QStringLiteral("SELECT MAX(COD_DON) FROM DONANTE"), maximo)) return false;
    m_lngUltimo = maximo.isEmpty() ? 0 : plat::roundToLong(plat::leadingNumber(maximo));
    m_booContador = true;
    return true;
}

bool clsDonante::AltaEnLote::booPreparar(const QString& p_strPersona, const QString& p_strDonante) {
    // The texts are the same for every donor; made again only if they change.
    if (m_Persona && m_Persona->strSQL() == p_strPersona && m_Donante && m_Donante->strSQL() == p_strDonante)
        return true;
    storage::clsInterfazAlmacDAO36& bd = bdEscritura();
    m_Persona = bd.Preparar(p_strPersona, true);
    m_Donante = bd.Preparar(p_strDonante, true);
    // If either statement is missing, the test above fails for the next donor too and both are
    // prepared again.
    return m_Persona && m_Donante;
}

// Does the work of booGrabarNuevo for one donor of a run, with positions, insert plans and
// prepared statements kept between calls. It opens no transaction itself. The result starts as
// Fallido, so a plain return or a trapped error inside the block reports a failure.
clsDonante::AltaEnLote::Resultado clsDonante::AltaEnLote::Grabar(objects::DatosObjetos& p_Datos,
                                                                 const QString& p_strIdioma) {
    Resultado resultado = Resultado::Fallido;
    plat::trap(QStringLiteral("(DONANTE) MEM->BAS"), [&] {
        if (!m_booContador && !booLeerContador()) return;
        // Property positions are looked up for the first donor and reused for the rest.
        if (!m_PlanDonante) {
            m_PlanDonante.emplace(gestorObjetos(), kObjeto);
            m_PlanDeclarante.emplace(gestorObjetos(), kDeclarante);
            m_intCodRep = m_PlanDonante->indice(QStringLiteral("COD_REP"));
            m_intCodDon = m_PlanDonante->indice(QStringLiteral("COD_DON"));
            m_intNif = m_PlanDonante->indice(QStringLiteral("NIF"));
            m_intNifDec = m_PlanDeclarante->indice(QStringLiteral("NIF"));
        }
        const objects::PlanObjeto& plan = *m_PlanDonante;
        auto leer = [&](const objects::InstanciaObjeto& i, int p) {
            QString v;
            plan.recuperar(i, p, v);
            return v;
        };
        objects::InstanciaObjeto& donante = instancia(p_Datos, kObjeto);
        QString nifDec;
        m_PlanDeclarante->recuperar(instancia(p_Datos, kDeclarante), m_intNifDec, nifDec);
        if (plat::trimBlanks(leer(donante, m_intCodRep)) > u"0" && !clsDonante().booNumerarMenor(donante, nifDec))
            return;
        // Read again after the numbering, which may have changed it; the update of the person
        // below depends on the final value.
        const QString codRep = plat::trimBlanks(leer(donante, m_intCodRep));
        // The counter itself moves only after both INSERTs have passed. With 41 as the last code,
        // a donor refused as a duplicate gives 42 back and the next donor takes it.
        const int32_t nuevo = m_lngUltimo + 1;
        plan.asignar(donante, m_intCodDon, plat::Value(nuevo));
        const QString nif = plat::upper(plat::trimBlanks(leer(donante, m_intNif)));
        if (nif.isEmpty() || nif == kNifSinIdentificar)
            plan.asignar(donante, m_intNif, plat::Value(M::strObtenerNifInterno(nuevo)));

        storage::SentenciaParametros insPersona, insRol;
        if (!booInsercion(kPersona, p_Datos, m_PlanPersona, insPersona) ||
            !booInsercion(kRol, p_Datos, m_PlanRol, insRol))
            return;
        if (!booPreparar(insPersona.strSQL, insRol.strSQL)) return;
        // An entry the declarant already has names a person already stored,
        // so the person's INSERT changes nothing for it: the entry's own
        // INSERT, refused on its key, tells it, and the run goes on.
        const bool personaNueva = m_Persona->booEjecutar(insPersona.valores, true, false);
        // Only a duplicate key lets the run go on to the entry; any other refusal is a failure.
        if (!personaNueva && !m_Persona->booClaveDuplicada()) return;
        if (!m_Donante->booEjecutar(insRol.valores, true, false)) {
            if (!m_Donante->booClaveDuplicada()) return;
            plat::msgBox(mensaje(QStringLiteral("CLS"), kMsgDuplicado, p_strIdioma), plat::mb::Information, kOrveldia);
            resultado = Resultado::Duplicado;
            return;
        }
        // Counted before the person's update, because the entry with this code is in the table
        // even if that update fails.
        ++m_lngUltimo;
        // A person already stored takes the donor's values; a represented
        // minor never changes its representative's row.
        if (!personaNueva && codRep == u"0") {
            QString updPersona;
            if (!persona::booSentencia(Sentencia::Update, kPersona, p_Datos, updPersona) ||
                !persona::booEjecutar(updPersona, true))
                return;
        }
        resultado = Resultado::Grabado;
    });
    return resultado;
}

// Writes the entry first and the person after it. The row is looked for beforehand by declarant
// and code, so that an entry deleted meanwhile gives a message instead of an update without
// effect.
bool clsDonante::booGrabarExistente(objects::DatosObjetos& p_Datos, const QString& p_strNifDec,
                                    const QString& p_strCodRep, int& p_lngAviso) {
    objects::InstanciaObjeto& donante = instancia(p_Datos, kObjeto);
    // Must come before the statements are written, since they take the NIF from the donor.
    poner(donante, "NIF", strNifAlmacenado(donante));
    QString updRol, updPersona;
    if (!persona::booSentencia(Sentencia::Update, kRol, p_Datos, updRol) ||
        !persona::booSentencia(Sentencia::Update, kPersona, p_Datos, updPersona))
        return false;
    // An update that finds no row would lose the edit without a word.
    QString cuenta;
    if (!booPrimerValor(QStringLiteral("SELECT COUNT(*) FROM DONANTE WHERE NIF_DEC = ") + strLiteral(p_strNifDec) +
                            QStringLiteral(" AND COD_DON = ") + QString::number(codigo(donante)),
                        cuenta))
        return false;
    if (cuenta == u"0") {
        p_lngAviso = kMsgNoGrabado;
        return false;
    }
    bool duplicado = false;
    if (!persona::booEjecutar(updRol, false, &duplicado)) {
        // A minor renamed as another minor of the same representative.
        if (duplicado) p_lngAviso = kMsgDuplicado;
        return false;
    }
    // The person takes the donor's values only for "0"; for a minor the row belongs to the
    // representative.
    if (p_strCodRep == u"0") return persona::booEjecutar(updPersona, true);
    return true;
}

// Deletes the donor's entry only; no statement is run on the person, whom other entries may still
// use.
bool clsDonante::booELIMINAR(const objects::InstanciaObjetoPtr& p_Datos,
                             const objects::InstanciaObjetoPtr& p_Declarante, const QString&) {
    return plat::trap(QStringLiteral("(Donante) ELIMINAR"), [&] {
        objects::DatosObjetos datos = persona::envolver(kObjeto, p_Datos);
        datos.add(p_Declarante, kDeclarante);
        // The statement is written for the stored entry, not for the number
        // shown in place of an internal one.
        auto copia = std::make_shared<objects::InstanciaObjeto>(instancia(datos, kObjeto));
        // Changed in a copy, so the caller's donor keeps the number it shows.
        poner(*copia, "NIF", strNifAlmacenado(*copia));
        datos.remove(kObjeto);
        datos.add(copia, kObjeto);
        QString delRol;
        return persona::booSentencia(Sentencia::Delete, kRol, datos, delRol) && persona::booEjecutar(delRol, true);
    });
}

bool clsDonante::booCalcularRegDonante(const objects::InstanciaObjeto& p_Donante,
                                       objects::InstanciaObjeto& p_RegDonante) {
    return plat::trap(QString(), [&] { RegistroDonante(p_Donante, p_RegDonante, true); });
}

// Leaves NOMBRE as the fresh record has it, where booCalcularRegDonante fills it.
bool clsDonante::booCalcularRegDonanteCertificado(const objects::InstanciaObjeto& p_Donante,
                                                  objects::InstanciaObjeto& p_RegDonante) {
    return plat::trap(QString(), [&] { RegistroDonante(p_Donante, p_RegDonante, false); });
}

bool clsDonante::booObtenerRegistros(const objects::InstanciaObjeto& p_Declarante,
                                     const objects::InstanciaObjeto& p_Donante,
                                     const objects::InstanciaObjeto& p_Otros,
                                     plat::Collection<QString>& p_Registros) {
    objects::ValoresMAC comunes;
    const bool bien = booValoresComunes(p_Declarante, p_Otros, comunes);
    // The record is built before bien is looked at, so a fault in the common texts fails the call
    // without holding back the record.
    return booObtenerRegistros(comunes, p_Donante, p_Registros) && bien;
}

// Lets a run over many donors gather the declarant's texts once and pass them in for each donor.
bool clsDonante::booObtenerRegistros(const objects::ValoresMAC& p_Comunes, const objects::InstanciaObjeto& p_Donante,
                                     plat::Collection<QString>& p_Registros) {
    // Record values that could not be derived fail the call; the record is built all the same.
    bool calculado = false, generado = false;
    const bool sinFallo = plat::trap(QStringLiteral("(Donante) ObtenerRegistros"), [&] {
        objects::InstanciaObjeto reg;
        calculado = booCalcularRegDonante(p_Donante, reg);
        generado = booGenerarRegistro(p_Comunes, p_Donante, reg, p_Registros, QStringLiteral("2"));
    });
    return sinFallo && calculado && generado;
}

// Gathers the texts of the declarant and of kOtros under their counter keys. Both are gathered
// even when the first reports a failure, and the amounts of both are converted before anything is
// duplicated, so that the duplicates take converted amounts.
bool clsDonante::booValoresComunes(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Otros,
                                   objects::ValoresMAC& p_MAC) {
    bool bien = true;
    const bool sinFallo = plat::trap(QStringLiteral("Generar registro"), [&] {
        const objects::clsgestorObjetos& objetos = gestorObjetos();
        bien = objetos.booObtenerMAC_FIC(p_Declarante, kDeclarante, p_MAC, false);
        bien = objetos.booObtenerMAC_FIC(p_Otros, kOtros, p_MAC, false) && bien;
        for (const QString& objeto : {kDeclarante, kOtros}) M::ConvertirImportes(p_MAC, objetos, objeto);
        for (const QString& objeto : {kDeclarante, kOtros}) M::AgregarDatosDuplicados(p_MAC, objetos, objeto);
    });
    return sinFallo && bien;
}

bool clsDonante::booGenerarRegistro(const objects::InstanciaObjeto& p_Declarante,
                                    const objects::InstanciaObjeto& p_Donante, const objects::InstanciaObjeto& p_Otros,
                                    const objects::InstanciaObjeto& p_RegDonante,
                                    plat::Collection<QString>& p_Registros, const QString& p_TipoReg) {
    objects::ValoresMAC comunes;
    const bool bien = booValoresComunes(p_Declarante, p_Otros, comunes);
    return booGenerarRegistro(comunes, p_Donante, p_RegDonante, p_Registros, p_TipoReg) && bien;
}

// PlanRegistroDonante gives the same line by position, so the order of steps here and the objects
// they run over must match booPreparar and booConstruir there. A difference shows in the
// comparison of a declarant's first donor and turns the plan off.
bool clsDonante::booGenerarRegistro(const objects::ValoresMAC& p_Comunes, const objects::InstanciaObjeto& p_Donante,
                                    const objects::InstanciaObjeto& p_RegDonante,
                                    plat::Collection<QString>& p_Registros, const QString& p_TipoReg) {
    return plat::trap(QStringLiteral("Generar registro"), [&] {
        const objects::clsgestorObjetos& objetos = gestorObjetos();
        // Works on a copy: one donor's texts must not stay in the collection that the next donor
        // starts from.
        objects::ValoresMAC mac = p_Comunes;
        // A value without its file text leaves its field blank: the record
        // is built all the same, but it is not right.
        bool bien = objetos.booObtenerMAC_FIC(p_Donante, kObjeto, mac, false);
        bien = objetos.booObtenerMAC_FIC(p_RegDonante, kReg, mac, false) && bien;
        // Only the donor's amounts are converted, not those of REG_DONANTE; the declarant's were
        // already converted in booValoresComunes.
        M::ConvertirImportes(mac, objetos, kObjeto);
        for (const QString& objeto : {kObjeto, kReg}) M::AgregarDatosDuplicados(mac, objetos, objeto);
        const QString registro =
            requerir(shell::gobjProcesadorDeclaracion, "gobjProcesadorDeclaracion").strMAC_FTO(p_TipoReg, mac);
        // Added even when empty, in which case the call returns false.
        p_Registros.add(registro);
        return bien && !registro.isEmpty();
    });
}

// Collects the errors in a list made for this call. With none to report it returns true and leaves
// p_strProp alone; otherwise MostrarError shows the list and is given p_strProp.
bool clsDonante::booValidar(const objects::DatosObjetos& p_Datos, QString& p_strProp, const QString& p_strIdioma) {
    return plat::trap(QStringLiteral("(Donante) Validar"), [&] {
        std::shared_ptr<catalogues::clsListaErrores> lista =
            requerir(shell::gobjGestorErrores, "gobjGestorErrores").objCrearListaErrores();
        if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista de errores"));
        if (requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones")
                .booValidarDonante(instancia(p_Datos, kObjeto), instancia(p_Datos, kDeclarante), p_strIdioma, *lista,
                                   true))
            return true;
        M::MostrarError(*lista, p_strIdioma, kOrveldia, p_strProp);
        return false;
    });
}

// Keeps one name per donor: COD_REP "0" keeps NOMBRE and clears NOMBRE_REP, and any other text
// clears NOMBRE.
void clsDonante::Calcular(objects::InstanciaObjeto& p_Donante, const objects::InstanciaObjeto&) {
    plat::trap(QStringLiteral("Calcular"), [&] {
        if (texto(p_Donante, "COD_REP") != u"0") {
            poner(p_Donante, "NOMBRE", QString());
        } else {
            // A donor without NIF typed in as a minor keeps the name typed.
            const QString nombreRep = plat::trimBlanks(texto(p_Donante, "NOMBRE_REP"));
            // Has to come before NOMBRE_REP is cleared, or the typed name would be lost.
            if (plat::upper(texto(p_Donante, "NIF")) == kNifSinIdentificar && !nombreRep.isEmpty())
                poner(p_Donante, "NOMBRE", texto(p_Donante, "NOMBRE_REP"));
            poner(p_Donante, "NOMBRE_REP", QString());
        }
        // Without a revocation mark there is no year to keep, so it goes back to 0.
        if (texto(p_Donante, "REVOCACION").isEmpty()) poner(p_Donante, "EJERCICIO_REV", int32_t(0));
    });
}

namespace {
// Case and outer blanks do not count: "x" and " X " are both revoked, while a blank mark is not.
bool revocada(const QString& p_strRevocacion) {
    return plat::upper(plat::trimBlanks(p_strRevocacion)) == u"X";
}
}  // namespace

bool clsDonante::booRevocada(const objects::InstanciaObjeto& p_Donante) {
    return revocada(texto(p_Donante, "REVOCACION"));
}

// For runs over many donors: the mark is read by position, so p_intRevocacion must be the position
// of REVOCACION in this same p_Plan.
bool clsDonante::booRevocada(const objects::InstanciaObjeto& p_Donante, const objects::PlanObjeto& p_Plan,
                             int p_intRevocacion) {
    QString marca;
    p_Plan.recuperar(p_Donante, p_intRevocacion, marca);
    return revocada(marca);
}

}  // namespace donors
