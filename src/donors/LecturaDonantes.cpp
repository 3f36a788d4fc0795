/*
 * Reads donors' stored entries together with their person rows and turns each row into a donor
 * instance in memory. The table layouts, column types and SQL texts are prepared once, at the
 * first read, and shared by the calls that follow. Rows come either by declarant or by a list of
 * codes, and a list may be read ahead while the caller is busy with an earlier one. Loading then
 * takes one row at a time: by copying a ready-made donor and filling in its values, or property by
 * property by name when that shortcut does not fit. A row must therefore be read through the same
 * object that loads it, and lists read ahead must be taken in the order they were started.
 */
#include "donors/LecturaDonantes.h"

#include <charconv>
#include <string>

#include "common/FuncConversionYColecciones.h"
#include "declarants/Comun.h"
#include "declarants/RegistroPersona.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "objects/NombresObjetos.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "storage/clsSGBD.h"

namespace donors {

namespace {

const QString& kObjeto = objects::kDonante;
const QString& kDeclarante = objects::kDeclarante;
// The connections looked up for the two halves of a row: the donor entry, N in the SQL, and the
// person, P.
const QString kRol = QStringLiteral("DATOS_DONANTE");
const QString kPersona = QStringLiteral("DATOS_PERSONA_DONANTE");
// Before the load's columns: the list's keys and whether the person row is missing.
constexpr int kColumnasClave = 4;

// The table stays the connection's own. booPreparar keeps its address, so the connections must
// outlive the reading. A connection with no table or with several is refused, since the SQL joins
// exactly one table per half.
const storage::clsConexionTabla& tablaUnica(const QString& p_strConexion) {
    const storage::clsConexionPtr* c = declarants::gestorConexiones().conexiones().find(p_strConexion);
    if (!c || !*c || (*c)->tablas().count() != 1)
        throw plat::Error(QStringLiteral("No se encuentra la conexión '") + p_strConexion + u'\'', plat::err::ObjectNotSet);
    return *(*c)->tablas().item(1);
}

// Each name brings its own leading comma, so the text follows straight on a fixed first column:
// fields A and B under alias N give ", N.A, N.B". The order is that of the table's fields, and the
// loads find each value by counting in that order.
QString columnas(const storage::clsConexionTabla& p_Tabla, const QString& p_strAlias) {
    QString texto;
    for (const storage::clsConexionCampoPtr& campo : p_Tabla.campos())
        texto += QStringLiteral(", ") + p_strAlias + u'.' + campo->strNombreSQL();
    return texto;
}

void poner(objects::InstanciaObjeto& p_Donante, const char* p_strPropiedad, const plat::Value& p_Valor) {
    declarants::persona::Asignar(kObjeto, QString::fromLatin1(p_strPropiedad), p_Valor, p_Donante);
}

// A memory type code, as the by-name load compares it.
bool esCodigo(const QString& t, const char* c) {
    return t == QLatin1String(c);
}

namespace conv = common::FuncConversionYColecciones;

// Whether every conversion of the text gives one value and says nothing: a
// text of any kind but a number's, and a number's when it is empty or of so
// few digits that it cannot overflow.
bool booSinPalabra(bool p_booNumero, qsizetype p_intCifras, const QString& p_strTexto) {
    // With a limit of 9, "12345" passes, while "-5", "1.5" and the ten digits of "1234567890" do
    // not. A refusal costs only speed: the text is converted again at each row.
    if (!p_booNumero || p_strTexto.isEmpty()) return true;
    if (p_strTexto.size() > p_intCifras) return false;
    for (QChar c : p_strTexto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

// The callers take a non-empty m_strSQL as the sign that this has run, so a failure before that
// text is set is tried again at the next call. The two row queries share one layout: three keys,
// the flag for a missing person, the role columns, the person columns. With 10 role and 6 person
// columns a row has 20 items, and the query by codes adds the place as item 21.
bool LecturaDonantes::booPreparar() {
    return plat::trap(QStringLiteral("Obtener Donantes"), [&] {
        const storage::clsConexionTabla& rol = tablaUnica(kRol);
        const storage::clsConexionTabla& persona = tablaUnica(kPersona);
        m_Rol = &rol;
        m_Persona = &persona;
        m_PlanRol = rol.planBAS(declarants::gestorObjetos());
        m_PlanPersona = persona.planBAS(declarants::gestorObjetos());
        m_intColumnasRol = rol.campos().count();
        m_intColumnasPersona = persona.campos().count();
        // Needs both tables and both plans, so it comes after them. It cannot fail the
        // preparation: at worst the rows are loaded by name.
        PrepararPosiciones();
        // The list's own view gives the order, so that the run files the
        // donors as the list shows them. A donor row joins its person row by
        // the NIF that the entry's load would look it up by.
        m_strSQL = QStringLiteral("SELECT L.NIF, L.COD_REP, L.COD_DON, P.NIF IS NULL") + columnas(rol, u"N"_qs) +
                   columnas(persona, u"P"_qs) + QStringLiteral(" FROM LST02 L JOIN ") + rol.strNombreSQL() +
                   QStringLiteral(" N ON N.COD_DON = L.COD_DON LEFT JOIN ") + persona.strNombreSQL() +
                   QStringLiteral(" P ON P.NIF = N.NIF WHERE L.NIF_DEC = ? ORDER BY L.NOMBRE, L.COD_REP, L.COD_DON");
        // The codes come as one array, each row tagged with its place in it,
        // which places it: no order is asked for (a sort of every row). The
        // keys are the caller's, who asked by them.
        m_strSQLCodigos = QStringLiteral("SELECT NULL, NULL, NULL, P.NIF IS NULL") + columnas(rol, u"N"_qs) +
                          columnas(persona, u"P"_qs) + QStringLiteral(", J.key FROM json_each(?) J JOIN ") +
                          rol.strNombreSQL() + QStringLiteral(" N ON N.COD_DON = J.value LEFT JOIN ") +
                          persona.strNombreSQL() + QStringLiteral(" P ON P.NIF = N.NIF");
        // One code's entry and whether its person row is there, by a plain
        // query, which any engine answers.
        m_strSQLEntera = QStringLiteral("SELECT P.NIF IS NULL FROM ") + rol.strNombreSQL() +
                         QStringLiteral(" N LEFT JOIN ") + persona.strNombreSQL() +
                         QStringLiteral(" P ON P.NIF = N.NIF WHERE N.COD_DON = ?");
    });
}

// Each early return leaves m_booPorPosicion false. m_Columnas may then be half filled, which does
// no harm because it is read only when the flag is true.
void LecturaDonantes::PrepararPosiciones() {
    m_booPorPosicion = false;
    m_Columnas.clear();
    // Made without a word: what would say something leaves every row to the
    // by-name load, which says it.
    plat::ScopedRecordingMessages silencio;
    try {
        const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
        // Role before person, as in the SELECT, so that m_Columnas[i] describes item 5 + i of a
        // row.
        for (const auto& [tabla, plan] : {std::pair{m_Rol, &m_PlanRol}, std::pair{m_Persona, &m_PlanPersona}}) {
            // The plan is matched to the fields by index alone, the fields counted from 1 and the
            // plan from 0, so their sizes must agree.
            if (plan->columnas.size() != size_t(tabla->campos().count())) return;
            for (int i = 1; i <= tabla->campos().count(); ++i) {
                const storage::clsConexionCampo& campo = *tabla->campos().item(i);
                const storage::clsConexionTabla::PlanBAS::Columna& c = plan->columnas[size_t(i - 1)];
                // One column that the shortcut cannot handle gives it up for the whole run, not
                // just for that column.
                if (!c.booLeida) return;
                if (campo.strObjeto() != kObjeto && campo.strObjeto() != kDeclarante) return;
                Columna columna;
                columna.lngNumero = c.lngNumero;
                // Points into the table's own field, so it lasts only as long as the connection
                // does.
                columna.campo = &campo;
                if (esCodigo(c.strTipo, "CUR")) columna.tipo = Columna::Tipo::Importe;
                else if (esCodigo(c.strTipo, "LNG")) columna.tipo = Columna::Tipo::Entero;
                else if (esCodigo(c.strTipo, "BOO")) columna.tipo = Columna::Tipo::Logico;
                else if (esCodigo(c.strTipo, "STR")) columna.tipo = Columna::Tipo::Texto;
                else return;
                m_Columnas.push_back(columna);
            }
        }
        // An empty value of the column's own type, so that the mould holds each property with the
        // type its later values will have.
        auto vacio = [](Columna::Tipo t) -> plat::Value {
            switch (t) {
                case Columna::Tipo::Importe: return plat::Amount();
                case Columna::Tipo::Entero: return int32_t(0);
                case Columna::Tipo::Logico: return false;
                case Columna::Tipo::Texto: break;
            }
            return QString();
        };
        // The writes of the by-name load, in its order.
        auto formar = [&](Forma& f, bool interno) {
            // Two moulds are made because a donor with an internal NIF gets two more writes at the
            // end, and these can change where its properties lie.
            objects::InstanciaObjeto& m = f.molde;
            if (!objetos.booCrearObjeto(kObjeto, m)) return false;
            poner(m, "NIF", QString());
            poner(m, "COD_REP", QString());
            poner(m, "COD_DON", int32_t(0));
            for (const Columna& c : m_Columnas)
                if (c.campo->strObjeto() == kObjeto) objetos.AsignarValor(kObjeto, c.campo->strPropiedad(), vacio(c.tipo), m);
            if (interno) {
                poner(m, "NIF_INTERNO", QString());
                poner(m, "NIF", QString());
            }
            // The places are asked for only after the last write, since an earlier answer could be
            // out of date by then. Zero means that the property is not there.
            f.intNif = m.indexOf(QStringLiteral("NIF"));
            f.intCodRep = m.indexOf(QStringLiteral("COD_REP"));
            f.intCodDon = m.indexOf(QStringLiteral("COD_DON"));
            f.intInterno = m.indexOf(QStringLiteral("NIF_INTERNO"));
            f.columnas.clear();
            for (const Columna& c : m_Columnas) {
                const bool propia = c.campo->strObjeto() == kObjeto;
                f.columnas.push_back(propia ? m.indexOf(c.campo->strPropiedad()) : 0);
                // A donor column without a place fails the mould. Otherwise its 0 would be read as
                // a column of the declarant and its value written there.
                if (propia && f.columnas.back() == 0) return false;
            }
            // NIF_INTERNO must have a place in the ordinary mould too, although only the internal
            // one writes it.
            return f.intNif && f.intCodRep && f.intCodDon && f.intInterno;
        };
        m_Ultimos.assign(m_Columnas.size(), Ultimo());
        const bool hecho = formar(m_Forma, false) && formar(m_FormaInterna, true);
        // A mould that was made but caused a message does not count either: copying it would keep
        // that message from the user.
        m_booPorPosicion = hecho && silencio->shown.empty();
    } catch (const std::exception&) {
        m_booPorPosicion = false;
    }
}

// The caller has already checked the keys, the row's width and the person flag. Although const, it
// updates m_Ultimos, so two threads must not load through one object at the same time.
bool LecturaDonantes::booCargarPorPosicion(const storage::FilaDatos& p_Fila, const QString& p_strNif,
                                           const QString& p_strCodRep, int32_t p_lngCodDon,
                                           objects::InstanciaObjeto& p_Donante,
                                           objects::InstanciaObjeto& p_Declarante) const {
    const bool interno = shell::Tessal_MAIN::booEsNifInterno(p_lngCodDon, p_strNif);
    const Forma& f = interno ? m_FormaInterna : m_Forma;
    // The copy replaces whatever the instance held, so nothing of a previous donor remains in it.
    p_Donante = f.molde;
    // The keys go in before the columns, as in the load by name: a column that is itself one of
    // these properties has the last word.
    p_Donante.item(f.intNif) = p_strNif;
    p_Donante.item(f.intCodRep) = p_strCodRep;
    p_Donante.item(f.intCodDon) = p_lngCodDon;
    const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
    for (size_t i = 0; i < m_Columnas.size(); ++i) {
        const Columna& c = m_Columnas[i];
        // Row items count from 1 and the first four are keys and flag, so column 0 is item 5.
        const QString& texto = p_Fila.item(kColumnasClave + 1 + int(i));
        Ultimo& ultimo = m_Ultimos[i];
        plat::Value valor;
        // Mostly the very text of the last row, which the reading shares.
        if (ultimo.booHay && ((ultimo.texto.constData() == texto.constData() && ultimo.texto.size() == texto.size()) ||
                              ultimo.texto == texto)) {
            valor = ultimo.valor;
        } else {
            switch (c.tipo) {
                case Columna::Tipo::Importe: valor = conv::curCurrencyBAS_MEM(texto, c.lngNumero); break;
                case Columna::Tipo::Entero: valor = conv::lngLongBAS_MEM(texto, c.lngNumero); break;
                case Columna::Tipo::Logico: valor = conv::booBooleanBAS_MEM(texto); break;
                case Columna::Tipo::Texto:
                    valor = conv::strStringBAS_MEM(texto, c.lngNumero, c.campo->strTipo());
                    break;
            }
            // Logical and text columns are always remembered. Numbers are remembered up to 9
            // digits, as 999999999 still fits in 32 bits, and amounts up to 14.
            const bool numero = c.tipo == Columna::Tipo::Importe || c.tipo == Columna::Tipo::Entero;
            ultimo.booHay = booSinPalabra(numero, c.tipo == Columna::Tipo::Importe ? 14 : 9, texto);
            // When the text may not be remembered, the older text and value stay in place but are
            // ignored, because booHay is now false.
            if (ultimo.booHay) {
                ultimo.texto = texto;
                ultimo.valor = valor;
            }
        }
        // The value can be moved out, as m_Ultimos keeps a copy of its own.
        if (f.columnas[i]) {
            p_Donante.item(f.columnas[i]) = std::move(valor);
            continue;
        }
        // Each row writes the declarant's number again: the last property,
        // already of that value, it would stay as it is.
        const int ultima = p_Declarante.count();
        if (!p_Declarante.keyTextIs(ultima, c.campo->strPropiedad()) || !(p_Declarante.item(ultima) == valor))
            objetos.AsignarValor(c.campo->strObjeto(), c.campo->strPropiedad(), valor, p_Declarante);
    }
    // Comes after the columns, since one of them may have written NIF. The real number is kept in
    // NIF_INTERNO and NIF shows the mark for an unidentified person.
    if (interno) {
        p_Donante.item(f.intInterno) = p_strNif;
        p_Donante.item(f.intNif) = declarants::kNifSinIdentificar;
    }
    return true;
}

bool LecturaDonantes::booLeer(const QString& p_strNifDec, storage::FilasDatos& p_Filas) {
    // Emptied first, so that a failed preparation does not leave the previous declarant's rows
    // with the caller.
    p_Filas.clear();
    if (m_strSQL.isEmpty() && !booPreparar()) return false;
    return plat::trap(QStringLiteral("Obtener Donantes"), [&] {
        return declarants::bdEscritura().booRecuperarDatosSQL(m_strSQL, {plat::jet::Field::text(p_strNifDec)},
                                                              p_Filas, false);
    });
}

namespace {

// The codes as one array of numbers, in one buffer: a part is hundreds.
plat::jet::Field arrayDeCodigos(const std::vector<int32_t>& p_Codigos) {
    // Codes 7 and 12 give "[7,12]", where json_each numbers them 0 and 1. The longest code,
    // -2147483648, takes 11 characters, which with its comma makes the 12 reserved per code and
    // fits the buffer of 16.
    std::string texto = "[";
    texto.reserve(2 + p_Codigos.size() * 12);
    for (int32_t codigo : p_Codigos) {
        if (texto.size() > 1) texto += ',';
        char cifras[16];
        texto.append(cifras, std::to_chars(cifras, cifras + sizeof cifras, codigo).ptr);
    }
    texto += ']';
    return plat::jet::Field::text(QString::fromLatin1(texto.data(), qsizetype(texto.size())));
}

}  // namespace

void LecturaDonantes::AbrirAnticipada() {
    // Calling it again is harmless. Having no database is remembered and not tried again, whereas
    // a failed preparation is.
    if (m_Anticipada || m_booSinAnticipar) return;
    if (m_strSQL.isEmpty() && !booPreparar()) return;
    const plat::jet::DatabasePtr& db = declarants::bdEscritura().Dtb;
    if (db)
        m_Anticipada = std::make_unique<plat::jet::ReadAhead>(*db, m_strSQLCodigos);
    else
        m_booSinAnticipar = true;
}

bool LecturaDonantes::booAnticipar(const std::vector<int32_t>& p_Codigos) {
    if (m_booSinAnticipar || p_Codigos.empty()) return false;
    AbrirAnticipada();
    if (!m_Anticipada || !m_Anticipada->start({arrayDeCodigos(p_Codigos)})) return false;
    // Queued only once the reading has started, so that the queue holds exactly the parts that
    // still have to be waited for.
    m_CodigosAnticipados.push_back(p_Codigos);
    return true;
}

bool LecturaDonantes::booLeerCodigos(const std::vector<int32_t>& p_Codigos, std::vector<storage::FilaDatosPtr>& p_Filas) {
    // Every place starts as null, and a code for which no row arrives simply keeps it.
    p_Filas.assign(p_Codigos.size(), nullptr);
    if (m_strSQL.isEmpty() && !booPreparar()) return false;
    // Read ahead, the rows become rows as the query's own would.
    bool leidas = false;
    if (m_Anticipada && !m_CodigosAnticipados.empty()) {
        // The order counts as well as the codes: a row carries its place in the list it was read
        // for, and would land on another code in a reordered list.
        const bool mismos = m_CodigosAnticipados.front() == p_Codigos;
        // The wait stands first so that it happens even when the parts differ. The part leaves the
        // queue next and must be finished by then.
        leidas = m_Anticipada->wait() && mismos;
        m_CodigosAnticipados.pop_front();
        // Parts asked for out of their order: what was read ahead goes.
        if (!mismos)
            while (!m_CodigosAnticipados.empty()) {
                // Each part started is waited for once before it is dropped, which keeps the queue
                // in step with the reader.
                m_Anticipada->wait();
                m_CodigosAnticipados.pop_front();
            }
    }
    return plat::trap(QStringLiteral("Obtener Donantes"), [&] {
        storage::FilasDatos filas;
        if (leidas) {
            if (!storage::clsSGBD::booRecorrerFilas(
                    m_Anticipada->fieldNames(), [&](std::vector<QString>& t) { return m_Anticipada->nextTexts(t); },
                    [&](storage::FilaDatos& f) {
                        filas.add(std::make_shared<storage::FilaDatos>(std::move(f)));
                        return true;
                    },
                    false))
                return false;
        } else if (!declarants::bdEscritura().booRecuperarDatosSQL(m_strSQLCodigos, {arrayDeCodigos(p_Codigos)}, filas,
                                                                  false)) {
            return false;
        }
        const int columnas = kColumnasClave + m_intColumnasRol + m_intColumnasPersona;
        for (const storage::FilaDatosPtr& fila : filas) {
            // A row of another width is passed over, and its code then looks as if it had no
            // entry.
            if (!fila || fila->count() != columnas + 1) continue;
            bool ok = false;
            // For codes 40 and 7, the row of 7 carries "1" here and goes to p_Filas[1], whatever
            // order the rows arrive in.
            const qsizetype lugar = fila->item(columnas + 1).toLongLong(&ok);
            // Without the place the row has exactly the width that booCargar demands.
            fila->remove(columnas + 1);
            // A code the entries hold twice would be a second row for one place.
            if (ok && lugar >= 0 && size_t(lugar) < p_Filas.size() && !p_Filas[size_t(lugar)])
                p_Filas[size_t(lugar)] = fila;
        }
        return true;
    });
}

bool LecturaDonantes::booEntera(int32_t p_lngCodigo, bool& p_booEntera) {
    if (m_strSQL.isEmpty() && !booPreparar()) return false;
    return plat::trap(QStringLiteral("Obtener Donantes"), [&] {
        storage::FilasDatos filas;
        if (!declarants::bdEscritura().booRecuperarDatosSQL(m_strSQLEntera, {plat::jet::Field::integer(p_lngCodigo)},
                                                           filas, false))
            return false;
        // Exactly one entry must be found, with the flag "0" for a person row that is there. No
        // entry, or two with the same code, counts as not whole. When the query fails p_booEntera
        // is left as it was.
        p_booEntera = filas.count() == 1 && filas.item(1) && filas.item(1)->count() == 1 && filas.item(1)->item(1) == u"0";
        return true;
    });
}

bool LecturaDonantes::booCargar(const storage::FilaDatos& p_Fila, objects::InstanciaObjetoPtr& p_Donante,
                                const objects::InstanciaObjetoPtr& p_Declarante) const {
    return plat::trap(QStringLiteral("(Donante) BAS->MEM"), [&] {
        // Both are set by the preparation, so this stops a load through an object that has read
        // nothing.
        if (!m_Rol || !m_Persona) throw plat::Error(QStringLiteral("Donantes sin leer"), plat::err::ObjectNotSet);
        if (p_Fila.count() != kColumnasClave + m_intColumnasRol + m_intColumnasPersona)
            throw plat::Error(QStringLiteral("Fila de donante incompleta"), plat::err::ObjectNotSet);
        const QString nif = plat::upper(plat::trimBlanks(p_Fila.item(1)));
        const QString codRep = plat::trimBlanks(p_Fila.item(2));
        const int32_t codDon = plat::roundToLong(plat::leadingNumber(p_Fila.item(3)));
        if (!p_Donante) p_Donante = std::make_shared<objects::InstanciaObjeto>();
        // COD_REP is compared as text, so an empty one, or "-1" whose sign sorts before "0", does
        // not pass. Without a declarant, or without the person row, the load goes by name.
        if (m_booPorPosicion && p_Declarante && !nif.isEmpty() && codRep >= u"0" && codDon > 0 && p_Fila.item(4) == u"0")
            return booCargarPorPosicion(p_Fila, nif, codRep, codDon, *p_Donante, *p_Declarante);
        plat::trap(QStringLiteral("Donante NUEVO"), [&] { declarants::persona::Nuevo(kObjeto, *p_Donante); });
        // Donor and declarant go in under their object names, because the columns of a row may
        // belong to either.
        objects::DatosObjetos datos = declarants::persona::envolver(kObjeto, p_Donante);
        datos.add(p_Declarante, kDeclarante);
        // Without usable keys there is nothing to load: the donor stays new and this counts as
        // success.
        if (nif.isEmpty() || codRep < u"0" || codDon <= 0) return true;
        // Keys, then columns, then the internal NIF is the order the moulds are built in. A change
        // to it here has to be made in PrepararPosiciones too, or the two ways of loading would
        // give different donors.
        poner(*p_Donante, "NIF", nif);
        poner(*p_Donante, "COD_REP", codRep);
        poner(*p_Donante, "COD_DON", codDon);
        storage::FilaDatos rol, persona;
        // Each table's load expects a row of its own counted from 1. With 10 role columns, items 5
        // to 14 go to the role and the person's begin at 15.
        for (int i = 1; i <= m_intColumnasRol; ++i) rol.add(p_Fila.item(kColumnasClave + i));
        for (int i = 1; i <= m_intColumnasPersona; ++i) persona.add(p_Fila.item(kColumnasClave + m_intColumnasRol + i));
        const objects::clsgestorObjetos& objetos = declarants::gestorObjetos();
        // The person's columns are loaded only if the role's were and the person row exists. On
        // false the donor keeps what had been written so far.
        const bool ok = plat::trap(QStringLiteral("Recuperar datos conexion"),
                                   [&] { return m_Rol->booBAS_MEM(rol, datos, objetos, m_PlanRol); }) &&
                        p_Fila.item(4) == u"0" && plat::trap(QStringLiteral("Recuperar datos conexion"), [&] {
                            return m_Persona->booBAS_MEM(persona, datos, objetos, m_PlanPersona);
                        });
        // Done even when the load above failed, so that an internal number does not remain in NIF.
        if (shell::Tessal_MAIN::booEsNifInterno(codDon, nif)) {
            poner(*p_Donante, "NIF_INTERNO", nif);
            poner(*p_Donante, "NIF", declarants::kNifSinIdentificar);
        }
        return ok;
    });
}

}  // namespace donors
