/*
 * Changes a number in one role table inside a single transaction. The new number is first looked
 * for in the registered tables: if it is found with a name, the user decides; if it is not found,
 * a leftover person row is removed. Then the update is tried, and when the database misses the
 * person row, booDuplicarRegistro supplies it and the update runs once more. Tables must be
 * registered and the person table's names set before the first change.
 */
#include "declarants/clsModNifPublica.h"

#include "common/BFG_BAS.h"
#include "declarants/Comun.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace declarants {

namespace {

// Nothing is escaped here, so a name must have passed comprobarNombre or match a registered table
// or column before it is bracketed.
QString corchetes(const QString& p_strNombre) {
    return QLatin1Char('[') + p_strNombre + QLatin1Char(']');
}

// A name that goes into a statement between brackets: letters, digits and
// underscores only.
void comprobarNombre(const QString& p_strNombre) {
    // An empty name is refused as well. "NIF_2" passes, while "NIF]" or a name with a space raises
    // InvalidCall.
    bool ok = !p_strNombre.isEmpty();
    for (QChar c : p_strNombre)
        if (!(c.isLetterOrNumber() || c == u'_')) ok = false;
    if (!ok) throw plat::Error(QStringLiteral("Nombre no válido: '") + p_strNombre + QLatin1Char('\''), plat::err::InvalidCall);
}

}  // namespace

bool clsModNifPublica::booAgregarTabla(const QString& p_strTabla, const QString& p_strCampoNif) {
    return plat::trap(QStringLiteral("Agregar Tabla"), [&] {
        comprobarNombre(p_strTabla);
        comprobarNombre(p_strCampoNif);
        m_Tablas.push_back({p_strTabla, p_strCampoNif});
    });
}

bool clsModNifPublica::booModificacionNif(const QString& p_strTabla, const QString& p_strCampoNif,
                                          const QString& p_strMensajeDup, const QString& p_strNifAnterior,
                                          const QString& p_strNifNuevo, const plat::jet::DatabasePtr& p_Dtb,
                                          QString& p_strMensaje, const QString& p_strCampo,
                                          const plat::Value& p_varValor, bool& p_booExistente) {
    // Cleared first, because a false return with an empty text tells the caller to show nothing.
    p_strMensaje.clear();
    p_booExistente = false;
    try {
        if (!p_Dtb) throw plat::err::objectNotSet(QStringLiteral("Dtb"));
        // Only a registered table's number column, and a column of that table.
        bool registrada = false;
        // Table and column must match the same entry, whatever the case. This also lets both names
        // go into the UPDATE below, since the registered ones were checked by booAgregarTabla.
        for (const Tabla& t : m_Tablas)
            if (plat::upper(t.TABLA) == plat::upper(p_strTabla) && plat::upper(t.CAMPO) == plat::upper(p_strCampoNif))
                registrada = true;
        if (!registrada)
            throw plat::Error(QStringLiteral("La tabla '") + p_strTabla + QStringLiteral("' no está registrada."), plat::err::InvalidCall);
        // An empty column name means no extra condition, and then p_varValor is not used.
        const QString campo = plat::trimBlanks(p_strCampo);
        if (!campo.isEmpty()) {
            comprobarNombre(campo);
            const auto definicion = p_Dtb->tableDef(p_strTabla);
            if (!definicion || !definicion->field(campo))
                throw plat::Error(QStringLiteral("La tabla '") + p_strTabla + QStringLiteral("' no tiene la columna '") +
                                      campo + QLatin1Char('\''),
                                  plat::err::ItemNotFound);
        }
        // These three are public fields that can change between calls, so they are checked at each
        // change and not when they are set.
        comprobarNombre(strTablaPersonas);
        comprobarNombre(strCampoNifPersonas);
        comprobarNombre(strCampoNombrePersonas);

        // Everything below goes together: a refusal at any step undoes the rest.
        Transaccion transaccion(p_Dtb);
        const plat::jet::Parameters nuevo = {{QStringLiteral("NIF"), p_strNifNuevo}};
        bool existe = false;
        // One hit in any role is enough, so the search stops there. The answer chooses between
        // asking the user and clearing a leftover person row.
        for (const Tabla& t : m_Tablas) {
            if (p_Dtb->openSnapshot(QStringLiteral("SELECT ") + corchetes(t.CAMPO) + QStringLiteral(" FROM ") +
                                        corchetes(t.TABLA) + QStringLiteral(" WHERE ") + corchetes(t.CAMPO) +
                                        QStringLiteral(" = :NIF"),
                                    nuevo)
                    .recordCount() > 0) {
                existe = true;
                break;
            }
        }
        if (existe) {
            common::BFG_BAS::FilasConsulta filas;
            QString nombre;
            if (common::BFG_BAS::booBAS_CargarColeccion(
                    p_Dtb, filas,
                    QStringLiteral("SELECT ") + corchetes(strCampoNombrePersonas) + QStringLiteral(" FROM ") +
                        corchetes(strTablaPersonas) + QStringLiteral(" WHERE ") + corchetes(strCampoNifPersonas) +
                        QStringLiteral(" = ") + strLiteral(p_strNifNuevo),
                    0) &&
                !filas.isEmpty())
                nombre = plat::trimBlanks(filas.item(1)->item(1));
            // A number in use whose person has no row or a blank name raises no question: the
            // change goes on and p_booExistente stays false.
            if (!nombre.isEmpty()) {
                const QString pregunta = strMSG_NifCoincidente + QStringLiteral("\n\n") + p_strNifNuevo +
                                         QStringLiteral(" - ") + nombre + QStringLiteral("\n\n") +
                                         strMSG_DeseaContinuar;
                // No and Cancel both leave with an empty message, and the open transaction is not
                // confirmed.
                if (plat::msgBox(pregunta, plat::mb::YesNoCancel | plat::mb::Question, kOrveldia) != plat::mb::Yes)
                    return false;
                // Tells that the user accepted the existing person, not that the change was made:
                // a later refusal still returns false with this set.
                p_booExistente = true;
            }
        } else {
            // A person row left over for the new number would be taken for it.
            p_Dtb->execute(QStringLiteral("DELETE FROM ") + corchetes(strTablaPersonas) + QStringLiteral(" WHERE ") +
                               corchetes(strCampoNifPersonas) + QStringLiteral(" = :NIF"),
                           nuevo);
        }

        QString actualizar = QStringLiteral("UPDATE ") + corchetes(p_strTabla) + QStringLiteral(" SET ") +
                             corchetes(p_strCampoNif) + QStringLiteral(" = :NUEVO WHERE ") + corchetes(p_strCampoNif) +
                             QStringLiteral(" = :ANTERIOR");
        plat::jet::Parameters parametros = {{QStringLiteral("NUEVO"), p_strNifNuevo},
                                            {QStringLiteral("ANTERIOR"), p_strNifAnterior}};
        // Narrows the update to rows with this value. Without it, every row of the table holding
        // the old number is changed.
        if (!campo.isEmpty()) {
            actualizar += QStringLiteral(" AND ") + corchetes(campo) + QStringLiteral(" = :VALOR");
            parametros.push_back({QStringLiteral("VALOR"), p_varValor});
        }
        // The usual path for an unused number under an enforced relation: its person row was just
        // deleted, the update fails with MissingRelated, the old row is copied and the second
        // update succeeds. DuplicateKey instead means that the table already holds such a row, and
        // the caller's own text is returned.
        try {
            p_Dtb->execute(actualizar, parametros);
        } catch (const plat::Error& e) {
            if (e.number() == plat::err::DuplicateKey) {
                p_strMensaje = p_strMensajeDup;
                return false;
            }
            // Other faults go to the outer catch, which turns them into the message text.
            if (e.number() != plat::err::MissingRelated) throw;
            // No person row for the new number: the old one is copied under it.
            if (!booDuplicarRegistro(p_Dtb, p_strNifAnterior, p_strNifNuevo)) return false;
            try {
                p_Dtb->execute(actualizar, parametros);
            } catch (const plat::Error& e2) {
                // The copy is tried only once. A second refusal of either kind ends the change
                // with an empty message, and the copied person row is undone with it.
                if (e2.number() == plat::err::DuplicateKey || e2.number() == plat::err::MissingRelated) return false;
                throw;
            }
        }
        // The only way to keep the changes. The person row of the old number is not deleted here,
        // so other roles can still refer to it.
        transaccion.confirmar();
        return true;
    } catch (const std::exception& e) {
        p_strMensaje = plat::faultText(e);
        return false;
    }
}

// Builds the INSERT from the columns the table has at run time, so a column added to the person
// table is copied without a change here. It opens no transaction of its own: booModificacionNif
// calls it inside the one it holds.
bool clsModNifPublica::booDuplicarRegistro(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strNifAnterior,
                                           const QString& p_strNifNuevo) {
    return plat::trap(QString(), [&] {
        comprobarNombre(strTablaPersonas);
        comprobarNombre(strCampoNifPersonas);
        plat::jet::Snapshot fila = p_Dtb->openSnapshot(QStringLiteral("SELECT * FROM ") + corchetes(strTablaPersonas) +
                                                           QStringLiteral(" WHERE ") + corchetes(strCampoNifPersonas) +
                                                           QStringLiteral(" = :NIF"),
                                                       {{QStringLiteral("NIF"), p_strNifAnterior}});
        if (fila.recordCount() == 0) return false;
        QStringList columnas, valores;
        plat::jet::Parameters parametros;
        for (int c = 0; c < fila.fieldCount(); ++c) {
            const QString nombre = fila.fieldName(c);
            columnas << corchetes(nombre);
            // Parameters are named by column position, so names stay distinct even when some
            // columns take none. A row NIF, NOMBRE and an empty third column gives VALUES
            // (:V0,:V1,NULL).
            const QString clave = QStringLiteral("V") + QString::number(c);
            const plat::jet::Field& valor = fila.at(0, c);
            // The one column that is not copied: it takes the new number, which becomes the key of
            // the copy.
            if (plat::upper(plat::trimBlanks(nombre)) == plat::upper(strCampoNifPersonas)) {
                valores << QLatin1Char(':') + clave;
                parametros.push_back({clave, p_strNifNuevo});
            } else if (valor.isNull() || valor.toText().isEmpty()) {
                valores << QStringLiteral("NULL");
            } else {
                valores << QLatin1Char(':') + clave;
                parametros.push_back({clave, valor.toValue()});
            }
        }
        p_Dtb->execute(QStringLiteral("INSERT INTO ") + corchetes(strTablaPersonas) + QStringLiteral(" (") +
                           columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                           valores.join(QLatin1Char(',')) + QLatin1Char(')'),
                       parametros);
        return true;
    });
}

}  // namespace declarants
