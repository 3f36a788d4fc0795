/*
 * Writes SELECT statements from lists of names, runs SQL on the database passed to each call and
 * turns result rows into collections of texts. booRecuperarDatos_Extendida gathers a whole
 * snapshot, while booRecorrerDatosSQL hands over one row at a time through booRecorrerFilas. Both
 * look the columns up once with posiciones and fill rows with llenarFila, falling back to
 * booObtenerValores_Extendida when the names cannot be resolved that way. Between calls the error
 * number and text of the last booEjecutarSQL are kept, and booClaveDuplicada reads the number.
 */
#include "storage/clsSGBD.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace storage {

namespace {

plat::Error objetoNoEstablecido() {
    return plat::err::objectNotSet();
}

// A name goes between square brackets, which it cannot hold itself.
void comprobarNombre(const QString& p_strNombre) {
    // A bracket inside the name would end the bracketed name early and leave the rest to be read
    // as SQL. A blank name is refused too, since it names no column. The refusal is an exception,
    // so callers build their text inside a trap.
    if (p_strNombre.trimmed().isEmpty() || p_strNombre.contains(QLatin1Char(']')) ||
        p_strNombre.contains(QLatin1Char('[')))
        throw plat::Error(
            QStringLiteral("Nombre de tabla o campo no válido: '") + p_strNombre + QStringLiteral("'"),
            plat::err::InvalidCall);
}

}  // namespace

// Joins the conditions with AND. A NUMERICO condition COD with 5 and a text condition NOMBRE with
// O'Neil give [COD]=5 AND [NOMBRE]='O''Neil'. No conditions give an empty text, which
// strConstruirSELECT takes as no WHERE at all. Bad names and values throw, so the call belongs
// inside a trap.
QString strConstruirWhere(const CondicionesDatos& p_Opciones) {
    QString strWhere;
    for (const CondicionDatos& c : p_Opciones) {
        comprobarNombre(c.CAMPO);
        QString strValor;
        if (c.TIPO == QLatin1String("NUMERICO")) {
            // An unquoted value must be a number and nothing else.
            if (!plat::isNumeric(c.VALOR))
                throw plat::Error(QStringLiteral("El valor '") + c.VALOR + QStringLiteral("' del campo '") +
                                      c.CAMPO + QStringLiteral("' no es numérico."),
                                  plat::err::TypeMismatch);
            strValor = plat::trimBlanks(c.VALOR);
        } else {
            // Copied because replace changes the text in place and the condition is const.
            QString v = c.VALOR;
            strValor =
                QLatin1Char('\'') + v.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        }
        if (!strWhere.isEmpty()) strWhere += QStringLiteral(" AND ");
        strWhere += QLatin1Char('[') + c.CAMPO + QStringLiteral("]=") + strValor;
    }
    return strWhere;
}

bool clsSGBD::booClaveDuplicada() const {
    return m_lngError == plat::jet::jeterr::DuplicateKey;
}

// COD and NOMBRE give [COD],[NOMBRE]. p_booCorrecto is set to false on failure and otherwise left
// alone, so one flag can serve several lists in a row and still show that one of them failed. An
// empty list gives an empty text and does not count as a failure.
QString clsSGBD::strListaCampos(const ListaTextos& p_Nombres, bool& p_booCorrecto) {
    QString strLista;
    bool ok = plat::trap(QStringLiteral("Lista Campos"), [&] {
        for (const QString& n : p_Nombres) {
            comprobarNombre(n);
            if (!strLista.isEmpty()) strLista += QLatin1Char(',');
            strLista += QLatin1Char('[') + n + QLatin1Char(']');
        }
    });
    if (!ok) {
        p_booCorrecto = false;
        return QString();
    }
    return strLista;
}

// Fields COD and NOMBRE of table T ordered by COD give SELECT DISTINCT [COD],[NOMBRE] FROM [T],
// then ORDER BY [COD]. DISTINCT means rows equal in all the chosen columns come back once. An
// absent WHERE or ORDER BY leaves only spare blanks.
QString clsSGBD::strConstruirSELECT(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                    const QString& p_strWhere, const ListaTextos& p_CamposOrdenacion) {
    QString strSQL;
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Construir SELECT"), [&] {
        QString strCampos = strListaCampos(p_Campos, ok);
        QString strTablas = QStringLiteral("FROM ") + strListaCampos(p_Tablas, ok);
        QString strWhere = p_strWhere.trimmed().isEmpty() ? QString() : QStringLiteral("WHERE ") + p_strWhere;
        QString strOrden = p_CamposOrdenacion.isEmpty()
                               ? QString()
                               : QStringLiteral("ORDER BY ") + strListaCampos(p_CamposOrdenacion, ok);
        strSQL = plat::trimBlanks(QStringLiteral("SELECT DISTINCT ") + strCampos + QLatin1Char(' ') +
                                  strTablas + QLatin1Char(' ') + strWhere + QLatin1Char(' ') + strOrden);
    });
    // An empty text is the sign of failure that booRecuperarDatos_Extendida tests for. Both flags
    // are needed: strListaCampos traps its own faults, so the outer trap does not see them.
    return trapped && ok ? strSQL : QString();
}

bool clsSGBD::booConsulta(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strSQL,
                          plat::jet::Snapshot& p_Rst) {
    return plat::trap(QStringLiteral("Consulta SQL"), [&] {
        if (!p_Dtb) throw objetoNoEstablecido();
        // p_Rst is assigned only if the statement opens; after a failure it is as the caller
        // passed it.
        p_Rst = p_Dtb->openSnapshot(p_strSQL);
    });
}

bool clsSGBD::booObtenerValores_Extendida(const plat::jet::Snapshot& p_Rst, const ListaTextos& p_Campos,
                                          FilaDatos& p_Valores, bool p_booIndexar) {
    p_Valores.clear();
    bool ok = true;
    for (const QString& nombre : p_Campos) {
        // The other columns are still read after one fails.
        try {
            const plat::jet::Field& f = p_Rst.field(nombre);
            // A null column and an empty one both become an empty text. A column that fails adds
            // nothing and the ones after it move up a place, which is why the loops that call this
            // drop the row when it returns false.
            p_Valores.add(plat::trimBlanks(f.isNull() ? QString() : f.toText()),
                          p_booIndexar ? nombre : QString());
        } catch (const std::exception& e) {
            plat::showFault(QStringLiteral("booObtenerValores '") + nombre + QLatin1Char('\''), plat::faultText(e));
            ok = false;
        }
    }
    return ok;
}

bool clsSGBD::booObtenerValores(const plat::jet::Snapshot& p_Rst, const ListaTextos& p_Campos,
                                FilaDatos& p_Valores) {
    return booObtenerValores_Extendida(p_Rst, p_Campos, p_Valores, false);
}

// Gives the 0-based place in the result of each column asked for: with COD, NOMBRE, FECHA in the
// result, asking for FECHA and cod gives 2 and 0. No value means that a name is missing, or that
// it repeats when rows are keyed; the callers then read by name, which reports the fault.
std::optional<std::vector<int>> clsSGBD::posiciones(const QStringList& p_Nombres, const ListaTextos& p_Campos,
                                                   bool p_booIndexar) {
    std::vector<int> pos;
    ListaTextos claves;
    for (const QString& nombre : p_Campos) {
        // The first match wins, so in unkeyed rows a repeated name reads the same column each
        // time: A, B, A gives 0, 1, 0.
        int i = 0;
        while (i < p_Nombres.size() && p_Nombres[i].compare(nombre, Qt::CaseInsensitive) != 0) ++i;
        if (i == p_Nombres.size()) return std::nullopt;
        if (p_booIndexar && !claves.tryAdd(nombre, nombre)) return std::nullopt;
        pos.push_back(i);
    }
    return pos;
}

namespace {

// A text of a row as the rows give it: trimmed of its blanks. A text with
// none at either end is kept as it came, without another reference to it.
QString recortado(QString p_strTexto) {
    // Read through a const reference because front and back on a non-const QString may detach it,
    // which would copy a shared text just to look at its ends.
    const QString& t = p_strTexto;
    if (!t.isEmpty() && (t.front() == u' ' || t.back() == u' ')) return plat::trimBlanks(t);
    // Returning the parameter itself moves it out, so an untrimmed text costs no copy.
    return p_strTexto;
}

// A row of the columns asked, their texts given by p_Texto(c) for the c-th
// column asked (0-based). Every keyed row has the keys of p_Molde, the
// first; unkeyed rows take its count, so that the row is sized once.
template <class Texto>
void llenarFila(size_t p_intColumnas, Texto&& p_Texto, const ListaTextos& p_Campos, bool p_booIndexar,
                const FilaDatos* p_Molde, FilaDatos& p_Valores) {
    if (p_Molde) {
        // The model supplies the count and the keys, so only the texts are written. Items count
        // from 1 and columns from 0, hence the added one.
        p_Valores.reshape(*p_Molde);
        for (size_t c = 0; c < p_intColumnas; ++c) p_Valores.item(int(c) + 1) = p_Texto(c);
        return;
    }
    p_Valores.clear();
    for (size_t c = 0; c < p_intColumnas; ++c)
        p_Valores.add(p_Texto(c), p_booIndexar ? p_Campos.item(int(c) + 1) : QString());
}

// For each column asked, whether no later one reads its text, which it may
// then take instead of copying.
std::vector<char> ultimasLecturas(const std::vector<int>& p_Posiciones) {
    // Positions 0, 1, 0 give 0, 1, 1: the first column must copy its text because the third still
    // needs it, while the other two may move theirs. Moving too early would leave the later column
    // with an emptied text.
    std::vector<char> ultima(p_Posiciones.size(), 1);
    for (size_t c = 0; c < p_Posiciones.size(); ++c)
        for (size_t d = c + 1; d < p_Posiciones.size() && ultima[c]; ++d)
            if (p_Posiciones[d] == p_Posiciones[c]) ultima[c] = 0;
    return ultima;
}

}  // namespace

bool clsSGBD::booRecorrerDatosSQL(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strSQL,
                                  const std::function<bool(const FilaDatos&)>& p_Fila, bool p_booIndexar) {
    // Optional because the reader has to be created inside the trap and still live through the
    // walk below.
    std::optional<plat::jet::Reader> lector;
    if (!plat::trap(QStringLiteral("Consulta SQL"), [&] {
            if (!p_Dtb) throw objetoNoEstablecido();
            lector.emplace(p_Dtb->openReader(p_strSQL));
        }))
        return false;
    return booRecorrerFilas(
        lector->fieldNames(), [&](std::vector<QString>& t) { return lector->nextTexts(t); },
        [&](FilaDatos& f) { return p_Fila(f); }, p_booIndexar);
}

// Shared by the plain reader and the prepared queries, so both give the same rows. p_Siguiente
// fills the texts of the next row or returns false at the end; p_Fila returns false to stop.
// Stopping early still counts as success: false means a fault, or a row that could not be read.
bool clsSGBD::booRecorrerFilas(const QStringList& p_Nombres,
                               const std::function<bool(std::vector<QString>&)>& p_Siguiente,
                               const std::function<bool(FilaDatos&)>& p_Fila, bool p_booIndexar) {
    ListaTextos campos;
    for (const QString& n : p_Nombres) campos.add(n);
    const auto pos = posiciones(p_Nombres, campos, p_booIndexar);
    const std::vector<char> tomar = pos ? ultimasLecturas(*pos) : std::vector<char>();
    bool ok = true;
    // p_Siguiente and p_Fila both run inside this trap, so an exception thrown by the caller's
    // function also ends the walk and gives false.
    bool trapped = plat::trap(QStringLiteral("booRecuperarDatos"), [&] {
        std::vector<QString> leida;
        FilaDatos fila;
        FilaDatos molde;
        bool hayMolde = false;
        // Unkeyed rows need only a count, so their model can be made before reading. Keyed rows
        // get theirs from the first row, once its keys have been added.
        if (pos && !p_booIndexar) {
            for (size_t c = 0; c < pos->size(); ++c) molde.add(QString());
            hayMolde = true;
        }
        while (p_Siguiente(leida)) {
            if (pos) {
                llenarFila(
                    pos->size(),
                    [&](size_t c) {
                        QString& t = leida[size_t((*pos)[c])];
                        return recortado(tomar[c] ? std::move(t) : t);
                    },
                    campos, p_booIndexar, hayMolde ? &molde : nullptr, fila);
                if (!hayMolde) {
                    // Copied before p_Fila runs, since p_Fila may move the row away and take the
                    // keys with it.
                    molde = fila;
                    hayMolde = true;
                }
            } else {
                // A name that repeats: the plain way, and its messages.
                std::vector<plat::jet::Field> valores;
                // Reached only for keyed rows, since the names come from the result itself and are
                // found there. The row becomes a snapshot of one record so that
                // booObtenerValores_Extendida can read it and show its usual message.
                for (const QString& t : leida) valores.push_back(plat::jet::Field::text(t));
                plat::jet::Snapshot una(p_Nombres, {std::move(valores)});
                if (!booObtenerValores_Extendida(una, campos, fila, p_booIndexar)) {
                    ok = false;
                    return;
                }
            }
            if (!p_Fila(fila)) return;
        }
    });
    return trapped && ok;
}

// A statement in p_strSQL takes precedence, and the lists and the WHERE are then not used to write
// one. p_Campos is taken by value because the result's own column names are added to it when none
// were asked for.
bool clsSGBD::booRecuperarDatos_Extendida(const plat::jet::DatabasePtr& p_Dtb, ListaTextos p_Campos,
                                          const ListaTextos& p_Tablas, const QString& p_strWhere,
                                          const ListaTextos& p_CamposOrdenacion, FilasDatos& p_Datos,
                                          const QString& p_strSQL, bool p_booIndexar) {
    p_Datos.clear();
    QString strSQL = p_strSQL.isEmpty()
                         ? strConstruirSELECT(p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion)
                         : p_strSQL;
    if (strSQL.isEmpty()) return false;
    plat::jet::Snapshot rst;
    if (!booConsulta(p_Dtb, strSQL, rst)) return false;
    // With no rows the list may stay empty: posiciones then returns an empty vector, no row is
    // built and the call succeeds with p_Datos empty.
    if (p_Campos.isEmpty() && !rst.eof())
        for (const QString& n : rst.fieldNames()) p_Campos.add(n);
    // Columns found by name once, then read by position in every row.
    if (const auto pos = posiciones(rst.fieldNames(), p_Campos, p_booIndexar)) {
        const FilaDatos* molde = nullptr;
        for (int r = 0; r < rst.recordCount(); ++r) {
            auto fila = std::make_shared<FilaDatos>();
            const std::vector<plat::jet::Field>& campos = rst.row(r);
            llenarFila(
                pos->size(),
                [&](size_t c) {
                    const plat::jet::Field& f = campos[size_t((*pos)[c])];
                    return plat::trimBlanks(f.isNull() ? QString() : f.toText());
                },
                p_Campos, p_booIndexar, molde, *fila);
            p_Datos.add(fila);
            // The pointer stays good because p_Datos shares ownership of the first row. Unkeyed
            // rows have no model here and are filled by adding.
            if (p_booIndexar && !molde) molde = fila.get();
        }
        rst.close();
        return true;
    }
    // Reading by name, for a column that is missing or a key that repeats. The first row that
    // fails ends the read with false, and rows added before it stay in p_Datos.
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("booRecuperarDatos"), [&] {
        while (!rst.eof()) {
            if (p_Campos.isEmpty())
                for (const QString& n : rst.fieldNames()) p_Campos.add(n);
            auto fila = std::make_shared<FilaDatos>();
            if (!booObtenerValores_Extendida(rst, p_Campos, *fila, p_booIndexar)) {
                ok = false;
                return;
            }
            p_Datos.add(fila);
            rst.moveNext();
        }
    });
    rst.close();
    return trapped && ok;
}

bool clsSGBD::booRecuperarDatos(const plat::jet::DatabasePtr& p_Dtb, const ListaTextos& p_Campos,
                                const ListaTextos& p_Tablas, const QString& p_strWhere,
                                const ListaTextos& p_CamposOrdenacion, FilasDatos& p_Datos,
                                const QString& p_strSQL) {
    return booRecuperarDatos_Extendida(p_Dtb, p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion, p_Datos,
                                       p_strSQL, false);
}

// Tries again for as long as the user answers Retry; with p_booSinMensajes the first failure is
// final. p_Dtb is assigned only when the open succeeds, so a failure leaves what the caller had in
// it.
bool clsSGBD::booAbrirBaseDatos(plat::jet::DatabasePtr& p_Dtb, const QString& p_strNombre,
                                bool p_booExclusiva, bool p_booSoloLectura, bool p_booSinMensajes) {
    for (;;) {
        QString strError;
        try {
            p_Dtb = plat::jet::Database::open(p_strNombre, p_booExclusiva, p_booSoloLectura);
            return true;
        } catch (const std::exception& e) {
            strError = plat::faultText(e);
        }
        if (p_booSinMensajes) return false;
        int respuesta = plat::msgBox(strError, plat::mb::Exclamation | plat::mb::RetryCancel,
                                     QStringLiteral("Base de Datos"));
        if (respuesta != plat::mb::Retry) return false;
    }
}

bool clsSGBD::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                             const plat::jet::DatabasePtr& p_Dtb) {
    // Cleared before running, so a success after a duplicate key no longer reports one.
    m_lngError = 0;
    m_strError.clear();
    try {
        if (!p_Dtb) throw objetoNoEstablecido();
        p_Dtb->execute(p_strSQL);
        return true;
    } catch (const plat::Error& e) {
        m_lngError = e.number();
        m_strError = e.description();
    } catch (const std::exception& e) {
        m_lngError = plat::jet::jeterr::Reserved;
        m_strError = plat::faultText(e);
    }
    // The engine's text names the table or column where it can; the bare text
    // of the number is the fallback.
    if (m_strError.isEmpty()) m_strError = plat::jet::errorText(m_lngError);
    // The stored number and text do not depend on whether the message is shown, so a caller that
    // asks for silence can still find out about a duplicate key.
    if (p_booMensajeError && (p_booMensajeSiDuplicado || m_lngError != plat::jet::jeterr::DuplicateKey))
        plat::msgBox(m_strError + QStringLiteral("\r\n\r\n") + p_strSQL, plat::mb::Information,
                     QStringLiteral("Error de grabación en Base de Datos "));
    return false;
}

bool clsSGBD::booObtenerDatosQuery(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strNombreQuery,
                                   const ParametrosQuery& p_colParametros, FilasDatos& p_colResultado) {
    p_colResultado.clear();
    return plat::trap(QStringLiteral("booObtenerDatosQuery"), [&] {
        if (!p_Dtb) throw objetoNoEstablecido();
        auto qdf = p_Dtb->queryDef(p_strNombreQuery);
        // An unknown query name comes back as null and is raised as the engine's own "not found"
        // error, so the trap handles it like other faults.
        if (!qdf)
            throw plat::Error(plat::jet::errorText(plat::jet::jeterr::ItemNotFound),
                              plat::jet::jeterr::ItemNotFound);
        // The parameters have to be in place before the snapshot is opened, since that is what
        // runs the query.
        for (const ParametroQuery& p : p_colParametros) qdf->setParameter(p.PARAMETRO, p.VALOR);
        plat::jet::Snapshot rst = qdf->openSnapshot();
        while (!rst.eof()) {
            auto fila = std::make_shared<FilaDatos>();
            for (int c = 0; c < rst.fieldCount(); ++c) {
                // Read by position and keyed by the column's name, with a null stored as an empty
                // text.
                const plat::jet::Field& f = rst.field(c);
                fila->add(f.isNull() ? QString() : f.toText(), rst.fieldName(c));
            }
            p_colResultado.add(fila);
            rst.moveNext();
        }
        rst.close();
        qdf->close();
    });
}

bool clsSGBD::booValidarDiseñoBaseDatos(const plat::jet::DatabasePtr& p_Dtb, DiseñoBaseDatosLista& p_Diseño) {
    bool ok = true;
    bool trapped = plat::trap(QStringLiteral("Validación del diseño de la base de datos"), [&] {
        if (!p_Dtb) throw objetoNoEstablecido();
        while (!p_Diseño.isEmpty()) {
            // The shared pointer is taken before the entry is removed, which keeps the table alive
            // while it is checked. The first one that fails ends the check and leaves the tables
            // after it in the list.
            DiseñoTablaPtr tabla = p_Diseño.item(1);
            p_Diseño.remove(1);
            if (!tabla) throw objetoNoEstablecido();
            if (!booComprobarTabla(p_Dtb, *tabla)) {
                ok = false;
                return;
            }
        }
    });
    return trapped && ok;
}

bool clsSGBD::booComprobarTabla(const plat::jet::DatabasePtr& p_Dtb, DiseñoTabla& p_Tabla) {
    const QString titulo = QStringLiteral("Comprobación del diseño de la Base de Datos");
    const QString strTabla = p_Tabla.TABLA;
    QStringList campos;
    QString strTipo;
    // A table is looked for first, and a stored query only when there is no table of that name.
    // Either way the column names end up in campos, so the check below serves both, and strTipo
    // tells the message which one it was.
    if (auto def = p_Dtb->tableDef(strTabla)) {
        strTipo = QStringLiteral("Tabla");
        for (const auto& f : def->fields) campos << f.name;
    } else if (auto qdf = p_Dtb->queryDef(strTabla)) {
        strTipo = QStringLiteral("consulta");
        campos = qdf->fieldNames();
    } else {
        plat::msgBox(QStringLiteral("No existe la tabla ni la consulta '") + strTabla +
                         QStringLiteral("' en la base de datos."),
                     plat::mb::Information, titulo);
        return false;
    }
    while (!p_Tabla.CAMPOS.isEmpty()) {
        QString strCampo = p_Tabla.CAMPOS.item(1);
        p_Tabla.CAMPOS.remove(1);
        // The brackets are taken off before comparing and case is ignored, so [cod] matches a
        // column COD. The message shows the name as the list gave it. An entry with no columns
        // passes as soon as its table or query exists.
        if (!campos.contains(plat::jet::unbracket(strCampo), Qt::CaseInsensitive)) {
            plat::msgBox(QStringLiteral("No existe el campo '") + strCampo + QStringLiteral("' en la ") +
                             strTipo + QStringLiteral(" '") + strTabla +
                             QStringLiteral("' de la base de datos."),
                         plat::mb::Information, titulo);
            return false;
        }
    }
    return true;
}

}  // namespace storage
