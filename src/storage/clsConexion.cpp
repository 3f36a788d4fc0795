/*
 * Maps properties of in-memory objects to database columns, in both directions. Loading comes
 * first and consumes the definition rows: AgruparFilas cuts them into one group per table, and
 * each row left in a group becomes one column. Statements are then built from connection to table
 * to column, where valorBAS decides between null, number and text for the literal and the
 * parameter forms alike. Rows read back are matched to columns by position. Plans hold definition
 * lookups made once per table, for callers that handle many rows. A refused value stops its
 * statement, and the table methods hand out SQL only when it is complete.
 */
#include "storage/clsConexion.h"

#include <charconv>

#include "common/FuncConversionYColecciones.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace storage {

namespace conv = common::FuncConversionYColecciones;

namespace {

// A memory type code, compared in place: asked for every column of every row.
bool esCodigo(const QString& t, const char16_t (&c)[4]) {
    // The length is tested first, so the three index reads stay inside the text. The array has
    // four places because of the closing zero, which is not compared. Case counts here: "num" is
    // not "NUM".
    return t.size() == 3 && t[0] == QChar(c[0]) && t[1] == QChar(c[1]) && t[2] == QChar(c[2]);
}

// The common form of names and codes: " txt " becomes "TXT". Definitions are stored this way, so
// later comparisons with upper-case constants can be plain ones.
QString normalizar(const QString& s) {
    return plat::upper(plat::trimBlanks(s));
}

// Appends an item to a list: both trimmed, an empty item changes nothing.
void unir(QString& p_strTexto, const QString& p_strElemento, const QString& p_strSeparador) {
    p_strTexto = plat::trimBlanks(p_strTexto);
    const QString e = plat::trimBlanks(p_strElemento);
    if (e.isEmpty()) return;
    // No separator goes before the first item: joining "A" and then "B" with ", " to an empty text
    // gives "A" and then "A, B". The separator itself is not trimmed, so the blanks in " AND "
    // survive.
    p_strTexto = p_strTexto.isEmpty() ? e : p_strTexto + p_strSeparador + e;
}

// Doubles the quotes inside the text so that none of them ends the literal early: D'A becomes
// 'D''A'. The text is taken by value because replace changes it in place.
QString entreComillas(QString s) {
    return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Whether the text reads as ^[-+]?[0-9]+(\.[0-9]+)?$ does (whose end may
// come before a final line feed); asked for every number of every row.
bool esNumero(const QString& s) {
    qsizetype n = s.size();
    if (n > 0 && s.at(n - 1) == QLatin1Char('\n')) --n;
    qsizetype i = 0;
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) ++i;
    // Moves i past a run of digits and tells whether there was at least one. For "-12.5" the sign
    // takes i to 1, the first run to 3, the point to 4 and the second run to 5, the end. "12."
    // fails because the second run is empty, ".5" because the first one is.
    auto cifras = [&] {
        const qsizetype desde = i;
        while (i < n && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9')) ++i;
        return i > desde;
    };
    if (!cifras()) return false;
    if (i == n) return true;
    if (s.at(i) != QLatin1Char('.')) return false;
    ++i;
    return cifras() && i == n;
}

// A number esNumero passed, as QString::toDouble reads it: both round the
// decimal text to the nearest double.
double leerReal(const QString& s) {
    if (s.isEmpty() || s.back() == QLatin1Char('\n') || s.size() > 64) return s.toDouble();
    char cifras[64];
    qsizetype n = 0;
    // std::from_chars does not accept a leading plus, so it is dropped. The precondition is a text
    // that passed esNumero: the plus can then only be in front, and what remains is digits, a
    // minus or a point, which fit in a char.
    for (QChar c : s)
        if (c != QLatin1Char('+')) cifras[n++] = char(c.unicode());
    double d = 0;
    const auto r = std::from_chars(cifras, cifras + n, d);
    return r.ec == std::errc() && r.ptr == cifras + n ? d : s.toDouble();
}

// Case and outer blanks are ignored, so " not like " passes, but two blanks between the words do
// not. This only checks: the caller writes the operator as it was given, which is why nothing
// outside this list may pass.
bool esOperador(const QString& s) {
    static const QStringList ops = {QStringLiteral("="),    QStringLiteral("<>"),      QStringLiteral("<"),
                                    QStringLiteral(">"),    QStringLiteral("<="),      QStringLiteral(">="),
                                    QStringLiteral("LIKE"), QStringLiteral("NOT LIKE")};
    return ops.contains(normalizar(s));
}

// An empty direction is accepted and leaves the order to the engine's default. The blank the
// caller puts after the column name is then trimmed away by unir.
bool esSentidoOrden(const QString& s) {
    const QString t = normalizar(s);
    return t.isEmpty() || t == QLatin1String("ASC") || t == QLatin1String("DESC");
}

// Ends the current step with an error for the plat::trap around it. The calls in these methods
// stand inside such a trap, and a new one should too, or the error would leave the method.
[[noreturn]] void fallo(const QString& texto) {
    throw plat::Error(texto, plat::err::InvalidCall);
}

}  // namespace

// Takes the leading run of rows with the same table name and strips that name from each, so the
// column name becomes item 1. Rows (A,x), (A,y), (B,z) give "A" with (x), (y) and leave (B,z).
// Only neighbours are joined: the order A, B, A makes three groups, so the rows must come sorted
// by table. With no rows the name is empty, and so is the group.
QString AgruparFilas(FilasDatos& p_Filas, FilasDatos& p_Grupo) {
    p_Grupo.clear();
    if (p_Filas.isEmpty()) return QString();
    const QString nombre = normalizar(p_Filas.item(1)->item(1));
    while (!p_Filas.isEmpty() && normalizar(p_Filas.item(1)->item(1)) == nombre) {
        // Fetched before the removal, since afterwards item(1) is the next row.
        FilaDatosPtr fila = p_Filas.item(1);
        p_Filas.remove(1);
        fila->remove(1);
        p_Grupo.add(fila);
    }
    return nombre;
}

// ---------------------------------------------------------------- column

bool clsConexionCampo::booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla,
                                            const FilaDatos& p_col) {
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Cargar Propiedades"), [&] {
        // Positions count from the column name, because AgruparFilas has already taken the table
        // name off the front: name, key flag, object, property, type. A key flag other than "S"
        // makes an ordinary column.
        m_strNombre = normalizar(p_col.item(1));
        m_booClave = normalizar(p_col.item(2)) == QLatin1String("S");
        m_strObjeto = normalizar(p_col.item(3));
        m_strPropiedad = normalizar(p_col.item(4));
        m_strTipo = normalizar(p_col.item(5));
        // Only three types get through, which lets valorBAS test for NUM and FEC and treat the
        // rest as text. A new type has to be added here and there.
        if (m_strTipo != QLatin1String("TXT") && m_strTipo != QLatin1String("NUM") &&
            m_strTipo != QLatin1String("FEC")) {
            plat::msgBox(QStringLiteral("Tipo de campo de conexión incorrecto: ") + p_strConexion +
                             QLatin1Char(',') + p_strTabla + QLatin1Char(',') + m_strNombre +
                             QStringLiteral(" de tipo '") + m_strTipo + QLatin1Char('\''),
                         plat::mb::Information, QStringLiteral("Carga de Campo"));
            ok = false;
        }
    });
    // Two flags, a pattern repeated below: trapped is false after a fault, ok is false after a
    // refusal the lambda left with a plain return. Both must hold for success.
    return trapped && ok;
}

// Gives one of three outcomes: nullopt when the value was refused and the user has been told, Nulo
// when there is nothing to write, or the text with its kind. Callers must keep the first two
// apart: a refusal stops the statement, a null is a valid value in it.
std::optional<clsConexionCampo::ValorBAS> clsConexionCampo::valorBAS(
    const objects::DatosObjetos& p_Valores, const objects::clsgestorObjetos& p_GestorObjetos,
    const PlanColumnaINSERT* p_Plan) const {
    const QString titulo = QStringLiteral("strValorBAS");
    plat::Value valor;
    plat::trap(titulo, [&] {
        const objects::InstanciaObjetoPtr& objeto = instancia(p_Valores);
        if (!objeto)
            fallo(QStringLiteral("No se ha indicado la instancia del objeto '") + m_strObjeto +
                  QLatin1Char('\''));
        if (!p_Plan) {
            valor = objeto->item(m_strPropiedad);
            return;
        }
        // The instances of a run are filled alike: the property is mostly
        // where it was in the last one.
        if (!objeto->keyTextIs(p_Plan->posicion, m_strPropiedad)) p_Plan->posicion = objeto->indexOf(m_strPropiedad);
        // Items count from 1, so a position of zero means there is none to use and the property is
        // asked for by name. The position is kept in the plan although the plan is passed as
        // const, so a plan carries state from one row to the next.
        valor = p_Plan->posicion ? objeto->item(p_Plan->posicion) : objeto->item(m_strPropiedad);
    });
    // The plan's number is used only if it was read without trouble. Otherwise the lookup is made
    // again for this row, so that whatever it has to say is shown.
    const int32_t lngNumero =
        p_Plan && p_Plan->booLeida ? p_Plan->lngNumero : p_GestorObjetos.lngNumero(m_strObjeto, m_strPropiedad);
    QString texto = conv::strValorMEM_BAS(valor, lngNumero);
    // Tested before the type, so an empty text becomes null in a TXT column as well as in NUM or
    // FEC ones; no column is ever given ''.
    if (texto.isEmpty()) return ValorBAS{ValorBAS::Tipo::Nulo, QString()};
    if (esCodigo(m_strTipo, u"NUM")) {
        texto = plat::trimBlanks(texto);
        // Written without quotes, so it has to be a number and nothing else.
        if (!esNumero(texto)) {
            plat::msgBox(QStringLiteral("El valor '") + texto + QStringLiteral("' de la propiedad '") +
                             m_strPropiedad + QStringLiteral("' del objeto '") + m_strObjeto +
                             QStringLiteral("' no es un número y no puede escribirse en la columna ") +
                             strNombreSQL() + QLatin1Char('.'),
                         plat::mb::Information, titulo);
            // Refused rather than turned into null, so the caller drops the whole statement
            // instead of losing the value unnoticed.
            return std::nullopt;
        }
        return ValorBAS{ValorBAS::Tipo::Numero, texto};
    }
    if (esCodigo(m_strTipo, u"FEC")) {
        const QString fecha = conv::strFechaMEM_BAS(texto);
        // A date that converts to nothing is null, like an empty text. A converted date travels as
        // text, so it is quoted in literals and bound as text in parameters.
        if (fecha.isEmpty()) return ValorBAS{ValorBAS::Tipo::Nulo, QString()};
        return ValorBAS{ValorBAS::Tipo::Texto, fecha};
    }
    return ValorBAS{ValorBAS::Tipo::Texto, texto};
}

// The literal form of valorBAS, ready to be placed in a statement. A null gives the bare word
// NULL, while a text that happens to read NULL comes out as 'NULL' with its quotes. Callers rely
// on this when they compare the literal with "NULL" to detect a missing value.
std::optional<QString> clsConexionCampo::strValorBAS(const objects::DatosObjetos& p_Valores,
                                                     const objects::clsgestorObjetos& p_GestorObjetos) const {
    const auto v = valorBAS(p_Valores, p_GestorObjetos);
    if (!v) return std::nullopt;
    switch (v->tipo) {
        case ValorBAS::Tipo::Nulo:
            return QStringLiteral("NULL");
        case ValorBAS::Tipo::Numero:
            return v->texto;
        case ValorBAS::Tipo::Texto:
            break;
    }
    return entreComillas(v->texto);
}

std::optional<plat::jet::Field> clsConexionCampo::campoBAS(const objects::DatosObjetos& p_Valores,
                                                           const objects::clsgestorObjetos& p_GestorObjetos) const {
    return campoBAS(p_Valores, p_GestorObjetos, nullptr);
}

// The parameter form: the same decision as the literal, but as a typed field. It needs no quoting,
// because the value travels apart from the SQL text.
std::optional<plat::jet::Field> clsConexionCampo::campoBAS(const objects::DatosObjetos& p_Valores,
                                                           const objects::clsgestorObjetos& p_GestorObjetos,
                                                           const PlanColumnaINSERT* p_Plan) const {
    const auto v = valorBAS(p_Valores, p_GestorObjetos, p_Plan);
    if (!v) return std::nullopt;
    switch (v->tipo) {
        case ValorBAS::Tipo::Nulo:
            // A default field is the null one; booCondicionClave recognises it with isNull.
            return plat::jet::Field();
        case ValorBAS::Tipo::Numero: {
            // As the engine reads the literal: a whole number that fits is
            // an integer, anything else a real.
            if (!v->texto.contains(QLatin1Char('.'))) {
                // "12" becomes the integer 12 and "12.0" a real because of its point.
                // "99999999999999999999" has no point but does not fit 64 bits, so ok is false and
                // it falls through to the real below.
                bool ok = false;
                const qlonglong n = v->texto.toLongLong(&ok, 10);
                if (ok) return plat::jet::Field::integer(n);
            }
            return plat::jet::Field::real(leerReal(v->texto));
        }
        case ValorBAS::Tipo::Texto:
            break;
    }
    return plat::jet::Field::text(v->texto);
}

// ---------------------------------------------------------------- table

bool clsConexionTabla::booCargarTabla(const QString& p_strConexion, const QString& p_strTabla,
                                      FilasDatos& p_Datos) {
    // Emptied first, so that loading a table again does not mix old columns with new ones. The
    // rows are used up from the front; after a refused column the remaining rows stay in p_Datos,
    // and the columns loaded so far stay in the table.
    m_campos.clear();
    m_strConexion = p_strConexion;
    m_strNombre = p_strTabla;
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Cargar Tabla"), [&] {
        while (!p_Datos.isEmpty()) {
            auto campo = std::make_shared<clsConexionCampo>();
            const bool cargado = campo->booCargarPropiedades(p_strConexion, m_strNombre, *p_Datos.item(1));
            // Removed only after the call, which works on a reference to this very row, and before
            // the check, so a refused row is gone as well.
            p_Datos.remove(1);
            if (!cargado) {
                ok = false;
                return;
            }
            // Keyed by the normalised name, the key booGenerarCONSULTA later uses to check
            // condition and order columns.
            m_campos.add(campo, campo->strNombre());
        }
    });
    // The INSERT with marks depends on the columns alone, so it is built once here and reused for
    // every row. Names and marks grow in the same pass and stay equal in number: columns A and B
    // of table T give INSERT INTO [T] ([A], [B]) VALUES (?, ?).
    QString columnas, marcas;
    for (const clsConexionCampoPtr& campo : m_campos) {
        unir(columnas, campo->strNombreSQL(), QStringLiteral(", "));
        unir(marcas, QStringLiteral("?"), QStringLiteral(", "));
    }
    m_strINSERTParametros = QStringLiteral("INSERT INTO ") + strNombreSQL() + QStringLiteral(" (") + columnas +
                            QStringLiteral(") VALUES (") + marcas + QLatin1Char(')');
    return trapped && ok;
}

// Builds the condition that picks one row by its key columns, in their loading order. Without
// p_Campos it holds literals, as in [A]=1 AND [B]='X'; with it, the text is [A]=? AND [B]=? and
// the values go into the vector. On false the condition may be half built, so callers must not use
// it.
bool clsConexionTabla::booCondicionClave(const objects::DatosObjetos& p_Valores,
                                         const objects::clsgestorObjetos& p_GestorObjetos,
                                         const QString& p_strTitulo, QString& p_strWhere,
                                         std::vector<plat::jet::Field>* p_Campos) const {
    p_strWhere.clear();
    if (p_Campos) p_Campos->clear();
    for (const clsConexionCampoPtr& campo : m_campos) {
        if (!campo->booClave()) continue;
        std::optional<QString> literal;
        if (p_Campos) {
            auto valor = campo->campoBAS(p_Valores, p_GestorObjetos);
            // No message is needed: valorBAS has already told the user why the value was refused.
            if (!valor) return false;
            literal = valor->isNull() ? QStringLiteral("NULL") : QStringLiteral("?");
            // Values are pushed in the order of their marks, since the engine pairs them by
            // position. The null test comes first because the move empties the optional's content.
            if (!valor->isNull()) p_Campos->push_back(std::move(*valor));
        } else {
            literal = campo->strValorBAS(p_Valores, p_GestorObjetos);
        }
        if (!literal) return false;
        // A key without a value would match no row (or every row of a NULL key).
        if (*literal == QLatin1String("NULL")) {
            plat::msgBox(QStringLiteral("La columna clave ") + campo->strNombreSQL() +
                             QStringLiteral(" de la tabla ") + strNombreSQL() +
                             QStringLiteral(" no tiene valor: la propiedad '") + campo->strPropiedad() +
                             QStringLiteral("' del objeto '") + campo->strObjeto() +
                             QStringLiteral("' está vacía."),
                         plat::mb::Information, p_strTitulo);
            return false;
        }
        unir(p_strWhere, campo->strNombreSQL() + QLatin1Char('=') + *literal, QStringLiteral(" AND "));
    }
    return true;
}

bool clsConexionTabla::booGenerarINSERT(const objects::DatosObjetos& p_Valores,
                                        const objects::clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    p_strSQL.clear();
    bool ok = true;
    QString sql;
    bool trapped = plat::trap(QStringLiteral("Generar Insert"), [&] {
        QString columnas, valores;
        for (const clsConexionCampoPtr& campo : m_campos) {
            unir(columnas, campo->strNombreSQL(), QStringLiteral(", "));
            const auto literal = campo->strValorBAS(p_Valores, p_GestorObjetos);
            if (!literal) {
                ok = false;
                return;
            }
            // A literal is never empty: it is NULL, a number with digits, or at least a pair of
            // quotes. So unir skips none, and the nth value always stands under the nth column.
            unir(valores, *literal, QStringLiteral(", "));
        }
        sql = QStringLiteral("INSERT INTO ") + strNombreSQL() + QStringLiteral(" (") + columnas +
              QStringLiteral(") VALUES (") + valores + QLatin1Char(')');
    });
    if (!trapped || !ok) return false;
    // The text is built in a local and handed over only here, so after a failure the caller is
    // left with the empty string set at the start.
    p_strSQL = sql;
    return true;
}

bool clsConexionTabla::booGenerarINSERTParametros(const objects::DatosObjetos& p_Valores,
                                                  const objects::clsgestorObjetos& p_GestorObjetos,
                                                  SentenciaParametros& p_Sentencia) const {
    return booGenerarINSERTParametros(p_Valores, p_GestorObjetos, nullptr, p_Sentencia);
}

bool clsConexionTabla::booGenerarINSERTParametros(const objects::DatosObjetos& p_Valores,
                                                  const objects::clsgestorObjetos& p_GestorObjetos,
                                                  const PlanINSERT& p_Plan, SentenciaParametros& p_Sentencia) const {
    return booGenerarINSERTParametros(p_Valores, p_GestorObjetos, &p_Plan, p_Sentencia);
}

// Looks up each column's definition once, so that a run of many rows need not repeat it. Entries
// follow the order of m_campos and are used by position; a plan is therefore valid only for the
// columns loaded when it was made and must be made again after a new load.
clsConexionTabla::PlanINSERT clsConexionTabla::planINSERT(const objects::clsgestorObjetos& p_GestorObjetos) const {
    PlanINSERT plan;
    for (const clsConexionCampoPtr& campo : m_campos) {
        PlanColumnaINSERT c;
        // What would say something is left to each row, which says it.
        plat::ScopedRecordingMessages silencio;
        try {
            c.lngNumero = p_GestorObjetos.definicion(campo->strObjeto()).lngNumero(campo->strPropiedad());
            // A lookup that recorded a message counts as not read, even if it returned a number.
            // The recorder lives for one turn of the loop, so a message about one column does not
            // affect the next.
            c.booLeida = silencio->shown.empty();
        } catch (const std::exception&) {
            // Back to a blank entry, so nothing half read is kept. It is still added below,
            // because a gap would shift every later column to the wrong entry.
            c = PlanColumnaINSERT();
        }
        plan.columnas.push_back(c);
    }
    return plan;
}

bool clsConexionTabla::booGenerarINSERTParametros(const objects::DatosObjetos& p_Valores,
                                                  const objects::clsgestorObjetos& p_GestorObjetos,
                                                  const PlanINSERT* p_Plan, SentenciaParametros& p_Sentencia) const {
    p_Sentencia = SentenciaParametros();
    bool ok = true;
    SentenciaParametros s;
    bool trapped = plat::trap(QStringLiteral("Generar Insert"), [&] {
        s.valores.reserve(size_t(m_campos.count()));
        size_t i = 0;
        for (const clsConexionCampoPtr& campo : m_campos) {
            // A column beyond the end of the plan gets no entry and does its own lookup, so a
            // short plan costs time but does not change the values.
            const PlanColumnaINSERT* columna = p_Plan && i < p_Plan->columnas.size() ? &p_Plan->columnas[i] : nullptr;
            ++i;
            auto valor = campo->campoBAS(p_Valores, p_GestorObjetos, columna);
            if (!valor) {
                ok = false;
                return;
            }
            // Every column adds a field, nulls included, in the order of the marks in
            // m_strINSERTParametros. Skipping one would bind all later values to the wrong column.
            s.valores.push_back(std::move(*valor));
        }
        s.strSQL = m_strINSERTParametros;
    });
    if (!trapped || !ok) return false;
    p_Sentencia = std::move(s);
    return true;
}

bool clsConexionTabla::booGenerarUPDATE(const objects::DatosObjetos& p_Valores,
                                        const objects::clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    p_strSQL.clear();
    const QString titulo = QStringLiteral("Generar Update");
    bool ok = true;
    QString sql;
    bool trapped = plat::trap(titulo, [&] {
        QString asignaciones, where;
        for (const clsConexionCampoPtr& campo : m_campos) {
            // Key columns go into the WHERE part only, so an UPDATE never changes a key. With key
            // A and column B the result is UPDATE [T] SET [B]=5 WHERE [A]=1.
            if (campo->booClave()) continue;
            const auto literal = campo->strValorBAS(p_Valores, p_GestorObjetos);
            if (!literal) {
                ok = false;
                return;
            }
            // A null is written as [B]=NULL, which empties the column. That is right in an
            // assignment, whereas in a condition it would match nothing, which is why
            // booCondicionClave refuses nulls.
            unir(asignaciones, campo->strNombreSQL() + QLatin1Char('=') + *literal, QStringLiteral(", "));
        }
        if (!booCondicionClave(p_Valores, p_GestorObjetos, titulo, where)) {
            ok = false;
            return;
        }
        sql = QStringLiteral("UPDATE ") + strNombreSQL() + QStringLiteral(" SET ") + asignaciones +
              QStringLiteral(" WHERE ") + where;
    });
    if (!trapped || !ok) return false;
    p_strSQL = sql;
    return true;
}

bool clsConexionTabla::booGenerarSELECT(const objects::DatosObjetos& p_Valores,
                                        const objects::clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    p_strSQL.clear();
    const QString titulo = QStringLiteral("Generar Select");
    bool ok = true;
    QString sql;
    bool trapped = plat::trap(titulo, [&] {
        QString where;
        // A missing or refused key ends the method here with p_strSQL still empty; the user has
        // been told by then.
        if (!booCondicionClave(p_Valores, p_GestorObjetos, titulo, where)) {
            ok = false;
            return;
        }
        sql = strColumnasSELECT() + where;
    });
    if (!trapped || !ok) return false;
    p_strSQL = sql;
    return true;
}

bool clsConexionTabla::booGenerarSELECTParametros(const objects::DatosObjetos& p_Valores,
                                                  const objects::clsgestorObjetos& p_GestorObjetos,
                                                  SentenciaParametros& p_Sentencia) const {
    p_Sentencia = SentenciaParametros();
    const QString titulo = QStringLiteral("Generar Select");
    bool ok = true;
    SentenciaParametros s;
    bool trapped = plat::trap(titulo, [&] {
        QString where;
        // Passing the vector switches the condition to marks and fills it with the matching
        // values, so text and values come from the same pass.
        if (!booCondicionClave(p_Valores, p_GestorObjetos, titulo, where, &s.valores)) {
            ok = false;
            return;
        }
        s.strSQL = strColumnasSELECT() + where;
    });
    if (!trapped || !ok) return false;
    p_Sentencia = std::move(s);
    return true;
}

// Ends with the word WHERE and a blank, so a condition has to follow. Columns are listed in the
// order of m_campos, the order in which booBAS_MEM expects the items of a row.
QString clsConexionTabla::strColumnasSELECT() const {
    QString columnas;
    for (const clsConexionCampoPtr& campo : m_campos) unir(columnas, campo->strNombreSQL(), QStringLiteral(", "));
    return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + strNombreSQL() +
           QStringLiteral(" WHERE ");
}

bool clsConexionTabla::booGenerarDELETE(const objects::DatosObjetos& p_Valores,
                                        const objects::clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    p_strSQL.clear();
    const QString titulo = QStringLiteral("Generar Delete");
    bool ok = true;
    QString sql;
    bool trapped = plat::trap(titulo, [&] {
        QString where;
        if (!booCondicionClave(p_Valores, p_GestorObjetos, titulo, where)) {
            ok = false;
            return;
        }
        // Reached only when every key column gave a value, so no key column is left out of the
        // condition.
        sql = QStringLiteral("DELETE FROM ") + strNombreSQL() + QStringLiteral(" WHERE ") + where;
    });
    if (!trapped || !ok) return false;
    p_strSQL = sql;
    return true;
}

bool clsConexionTabla::booGenerarCONSULTA(const objects::DatosObjetos& p_Valores,
                                          const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                                          const objects::clsgestorObjetos& p_GestorObjetos,
                                          QString& p_strSQL) const {
    p_strSQL.clear();
    bool ok = true;
    QString sql;
    bool trapped = plat::trap(QStringLiteral("Generar CONSULTA"), [&] {
        QString columnas, where, orden;
        for (const clsConexionCampoPtr& campo : m_campos)
            unir(columnas, campo->strNombreSQL(), QStringLiteral(", "));
        for (const CondicionConsulta& c : p_CamposWhere) {
            // Looked up because the name is written into the SQL as given, without brackets; a
            // name that is not a column of this table faults instead of reaching the statement.
            // The lookup also supplies the column whose property holds the value to compare.
            const clsConexionCampoPtr* campo = m_campos.find(c.CAMPO);
            if (!campo)
                fallo(QStringLiteral("El campo '") + c.CAMPO + QStringLiteral("' no pertenece a la tabla ") +
                      strNombreSQL() + QLatin1Char('.'));
            if (!esOperador(c.OPERADOR))
                fallo(QStringLiteral("Operador de comparación no válido: '") + c.OPERADOR +
                      QLatin1Char('\''));
            const auto literal = (*campo)->strValorBAS(p_Valores, p_GestorObjetos);
            if (!literal) {
                ok = false;
                return;
            }
            // A condition whose property is empty is left out, so an unfilled filter widens the
            // query instead of matching nothing. With A = 5 and B empty, the text reads WHERE A =
            // 5.
            if (*literal == QLatin1String("NULL")) continue;
            unir(where, c.CAMPO + QLatin1Char(' ') + c.OPERADOR + QLatin1Char(' ') + *literal,
                 QStringLiteral(" AND "));
        }
        for (const CampoOrden& o : p_CamposOrden) {
            // Order names and directions are written as given, so only known ones pass.
            if (!m_campos.find(o.CAMPO))
                fallo(QStringLiteral("El campo de orden '") + o.CAMPO +
                      QStringLiteral("' no pertenece a la tabla ") + strNombreSQL() + QLatin1Char('.'));
            if (!esSentidoOrden(o.TIPO_ORDEN))
                fallo(QStringLiteral("Sentido de orden no válido: '") + o.TIPO_ORDEN + QLatin1Char('\''));
            unir(orden, o.CAMPO + QLatin1Char(' ') + o.TIPO_ORDEN, QStringLiteral(", "));
        }
        // A clause without content is dropped together with its keyword. One condition and one
        // order column give SELECT DISTINCT [A], [B] FROM [T] WHERE A = 5 ORDER BY B DESC; with
        // neither, the text ends after the table name.
        sql = plat::trimBlanks(QStringLiteral("SELECT DISTINCT ") + columnas + QStringLiteral(" FROM ") +
                               strNombreSQL() +
                               (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                               (orden.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orden));
    });
    if (!trapped || !ok) return false;
    p_strSQL = sql;
    return true;
}

bool clsConexionTabla::booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                                  const objects::clsgestorObjetos& p_GestorObjetos) const {
    return booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos, nullptr);
}

// The counterpart of planINSERT for reading: it also keeps the memory type, which chooses the
// conversion. The same rule of position applies, so it must be made again when the columns are
// loaded anew.
clsConexionTabla::PlanBAS clsConexionTabla::planBAS(const objects::clsgestorObjetos& p_GestorObjetos) const {
    PlanBAS plan;
    for (const clsConexionCampoPtr& campo : m_campos) {
        PlanBAS::Columna c;
        // What would say something is left to each row, which says it.
        plat::ScopedRecordingMessages silencio;
        try {
            const objects::clsDefinicionObjeto& d = p_GestorObjetos.definicion(campo->strObjeto());
            c.strTipo = d.strTipoMemoria(campo->strPropiedad());
            c.lngNumero = d.lngNumero(campo->strPropiedad());
            // Covers both lookups above: a message from either one makes booBAS_MEM ask again for
            // each row.
            c.booLeida = silencio->shown.empty();
        } catch (const std::exception&) {
            c = PlanBAS::Columna();
        }
        plan.columnas.push_back(c);
    }
    return plan;
}

bool clsConexionTabla::booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                                  const objects::clsgestorObjetos& p_GestorObjetos, const PlanBAS& p_Plan) const {
    return booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos, &p_Plan);
}

bool clsConexionTabla::booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                                  const objects::clsgestorObjetos& p_GestorObjetos, const PlanBAS* p_Plan) const {
    // Starts true and is lowered with &=, which does not cut short: the trap on its right runs for
    // every column, even after one has failed. False therefore means that at least one column
    // faulted, not that nothing was written.
    bool ok = true;
    for (int i = 1; i <= m_campos.count(); ++i) {
        const clsConexionCampo& campo = *m_campos.item(i);
        // A column that fails is reported; the others are still written.
        ok &= plat::trap(QStringLiteral("BAS->MEM"), [&] {
            // Item i of the row belongs to column i of the table, with no check of names. The row
            // must come from a SELECT that lists the columns in loading order.
            const QString& texto = p_BAS.item(i);
            const QString& O = campo.strObjeto();
            const QString& P = campo.strPropiedad();
            // The plan's vector counts from 0 while i counts from 1, so column 1 uses entry 0. An
            // entry that is absent or was not read leaves the pointer null, and the definitions
            // are asked directly.
            const PlanBAS::Columna* leida =
                p_Plan && size_t(i) <= p_Plan->columnas.size() && p_Plan->columnas[size_t(i - 1)].booLeida
                    ? &p_Plan->columnas[size_t(i - 1)]
                    : nullptr;
            const QString tipo = leida ? leida->strTipo : p_GestorObjetos.strTipoMemoria(O, P);
            const int32_t lngNumero = leida ? leida->lngNumero : p_GestorObjetos.lngNumero(O, P);
            plat::Value valor;
            if (esCodigo(tipo, u"CUR")) {
                valor = conv::curCurrencyBAS_MEM(texto, lngNumero);
            } else if (esCodigo(tipo, u"LNG")) {
                valor = conv::lngLongBAS_MEM(texto, lngNumero);
            } else if (esCodigo(tipo, u"BOO")) {
                valor = conv::booBooleanBAS_MEM(texto);
            } else if (esCodigo(tipo, u"STR")) {
                // The column type goes along as well, since a text property can stand on a TXT,
                // NUM or FEC column.
                valor = conv::strStringBAS_MEM(texto, lngNumero, campo.strTipo());
            } else {
                plat::msgBox(QStringLiteral("Error en el tipo de la propiedad '") + P +
                                 QStringLiteral("' del objeto '") + O + QStringLiteral("', el tipo '") +
                                 tipo + QStringLiteral("' no es tratable."),
                             plat::mb::Information, QStringLiteral("Gestor de Conexiones SQL"));
                valor = QString();
            }
            const objects::InstanciaObjetoPtr& instancia = campo.instancia(p_MEM);
            if (!instancia)
                fallo(QStringLiteral("No se ha indicado la instancia del objeto '") + O + QLatin1Char('\''));
            p_GestorObjetos.AsignarValor(O, P, valor, *instancia);
        });
    }
    return ok;
}

void clsConexionTabla::DiseñoBaseDatos(DiseñoBaseDatosLista& p_Lista) const {
    plat::trap(QStringLiteral("Diseño Base Datos"), [&] {
        auto d = std::make_shared<DiseñoTabla>();
        d->TABLA = strNombreSQL();
        for (const clsConexionCampoPtr& campo : m_campos) d->CAMPOS.add(campo->strNombreSQL());
        // Added once it is complete, so a fault while the columns are collected leaves no partial
        // table in the list.
        p_Lista.add(d);
    });
}

// Compares exactly with names stored trimmed and in upper case, so the arguments must be in that
// form. The first matching column wins; without a match the result is empty.
QString clsConexionTabla::strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const {
    for (const clsConexionCampoPtr& campo : m_campos)
        if (campo->strObjeto() == p_StrObjeto && campo->strPropiedad() == p_strPropiedad)
            return campo->strNombre();
    return QString();
}

// ---------------------------------------------------------------- connection

bool clsConexion::booCargarConexion(const QString& p_strConexion, FilasDatos& p_Valores) {
    m_tablas.clear();
    m_strNombre = p_strConexion;
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Carga de Conexion"), [&] {
        while (!p_Valores.isEmpty()) {
            FilasDatos grupo;
            // Each turn removes at least one row, because the first row always matches its own
            // name, so the loop comes to an end.
            const QString tabla = AgruparFilas(p_Valores, grupo);
            auto t = std::make_shared<clsConexionTabla>();
            if (!t->booCargarTabla(m_strNombre, tabla, grupo)) {
                // Loading stops at the first bad table; those before it stay in the connection, so
                // a false result must not be taken for an empty one.
                ok = false;
                return;
            }
            m_tablas.add(t, t->strNombre());
        }
    });
    return trapped && ok;
}

bool clsConexion::booGenerarSQL(const objects::DatosObjetos& p_Datos,
                                const objects::clsgestorObjetos& p_GestorObjetos, ListaTextos& p_SQL,
                                int p_intTipoSQL) const {
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Generar SQL"), [&] {
        for (const clsConexionTablaPtr& t : m_tablas) {
            QString sql;
            bool hecho = false;
            switch (p_intTipoSQL) {
                case SQL_INSERT:
                    hecho = t->booGenerarINSERT(p_Datos, p_GestorObjetos, sql);
                    break;
                case SQL_UPDATE:
                    hecho = t->booGenerarUPDATE(p_Datos, p_GestorObjetos, sql);
                    break;
                case SQL_DELETE:
                    hecho = t->booGenerarDELETE(p_Datos, p_GestorObjetos, sql);
                    break;
                case SQL_SELECT:
                    hecho = t->booGenerarSELECT(p_Datos, p_GestorObjetos, sql);
                    break;
                default:
                    fallo(QStringLiteral("Tipo de sentencia SQL desconocido: ") +
                          QString::number(p_intTipoSQL));
            }
            if (!hecho) {
                ok = false;
                return;
            }
            // Statements are appended in table order and the list is not emptied first. If a later
            // table fails, the earlier statements remain in it, so the list is complete only when
            // the method returns true.
            p_SQL.add(sql);
        }
    });
    return trapped && ok;
}

// The loop shared by the parameter versions of INSERT and SELECT; p_Generar is the table method to
// call. Like booGenerarSQL it appends, so after a false result the vector may hold the statements
// of some tables only.
bool clsConexion::booGenerarParametros(const objects::DatosObjetos& p_Datos,
                                      const objects::clsgestorObjetos& p_GestorObjetos,
                                      std::vector<SentenciaParametros>& p_Sentencias,
                                      GeneradorTabla p_Generar) const {
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Generar SQL"), [&] {
        for (const clsConexionTablaPtr& t : m_tablas) {
            SentenciaParametros s;
            if (!((*t).*p_Generar)(p_Datos, p_GestorObjetos, s)) {
                ok = false;
                return;
            }
            p_Sentencias.push_back(std::move(s));
        }
    });
    return trapped && ok;
}

bool clsConexion::booGenerarINSERTParametros(const objects::DatosObjetos& p_Datos,
                                             const objects::clsgestorObjetos& p_GestorObjetos,
                                             std::vector<SentenciaParametros>& p_Sentencias) const {
    // The table method has several overloads; the type GeneradorTabla selects the one that takes
    // no plan.
    return booGenerarParametros(p_Datos, p_GestorObjetos, p_Sentencias, &clsConexionTabla::booGenerarINSERTParametros);
}

bool clsConexion::booGenerarINSERTParametros(const objects::DatosObjetos& p_Datos,
                                             const objects::clsgestorObjetos& p_GestorObjetos,
                                             const std::vector<clsConexionTabla::PlanINSERT>& p_Planes,
                                             std::vector<SentenciaParametros>& p_Sentencias) const {
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Generar SQL"), [&] {
        size_t i = 0;
        for (const clsConexionTablaPtr& t : m_tablas) {
            SentenciaParametros s;
            // Plans pair with tables by position, so they must be in the order of m_tablas. A
            // table without a plan uses the version that looks everything up.
            const bool hecho = i < p_Planes.size() ? t->booGenerarINSERTParametros(p_Datos, p_GestorObjetos, p_Planes[i], s)
                                                   : t->booGenerarINSERTParametros(p_Datos, p_GestorObjetos, s);
            ++i;
            if (!hecho) {
                ok = false;
                return;
            }
            p_Sentencias.push_back(std::move(s));
        }
    });
    return trapped && ok;
}

bool clsConexion::booGenerarSELECTParametros(const objects::DatosObjetos& p_Datos,
                                             const objects::clsgestorObjetos& p_GestorObjetos,
                                             std::vector<SentenciaParametros>& p_Sentencias) const {
    return booGenerarParametros(p_Datos, p_GestorObjetos, p_Sentencias, &clsConexionTabla::booGenerarSELECTParametros);
}

bool clsConexion::booGenerarCONSULTA(const objects::DatosObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                                     const CamposWhere& p_CamposWhere,
                                     const objects::clsgestorObjetos& p_GestorObjetos,
                                     QString& p_strSQL) const {
    // The query text names a single table after FROM and has no joins, so a connection with none
    // or several is refused before anything is built.
    if (m_tablas.count() != 1) {
        plat::msgBox(QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola tabla."),
                     plat::mb::Information, QStringLiteral("Desarrollo"));
        return false;
    }
    // False until the table reports success, so a fault caught by the trap also ends as false.
    bool ok = false;
    plat::trap(QStringLiteral("Generar CONSULTA"), [&] {
        ok = m_tablas.item(1)->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos,
                                                  p_strSQL);
    });
    return ok;
}

bool clsConexion::booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                             const objects::clsgestorObjetos& p_GestorObjetos) const {
    // Row items are matched by position to the columns of one table; with several tables there
    // would be no telling whose they are.
    if (m_tablas.count() != 1) {
        plat::msgBox(
            QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."),
            plat::mb::Information, QStringLiteral("Desarrollo"));
        return false;
    }
    bool ok = false;
    plat::trap(QStringLiteral("BAS->MEM"),
               [&] { ok = m_tablas.item(1)->booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos); });
    return ok;
}

void clsConexion::DiseñoBaseDatos(DiseñoBaseDatosLista& p_Lista,
                                  const ListaTextos& p_colTablasExternas) const {
    for (const clsConexionTablaPtr& t : m_tablas) {
        bool externa = false;
        plat::trap(QStringLiteral("Diseño Base Datos"), [&] {
            // The given names are normalised and bracketed before comparing, so " clientes "
            // matches [CLIENTES]. Tables named here are left out of the design list.
            for (const QString& e : p_colTablasExternas)
                if (QLatin1Char('[') + normalizar(e) + QLatin1Char(']') == t->strNombreSQL()) externa = true;
        });
        if (!externa) t->DiseñoBaseDatos(p_Lista);
    }
}

QString clsConexion::strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const {
    // Only the first table is searched, and a connection without tables gives an empty name
    // instead of asking for an item that does not exist.
    if (m_tablas.isEmpty()) return QString();
    return m_tablas.item(1)->strNombreCampoBas(p_StrObjeto, p_strPropiedad);
}

}  // namespace storage
