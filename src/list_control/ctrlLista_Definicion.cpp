// The list's columns from the definitions table.
#include <QGuiApplication>

#include "list_control/basLista.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "platform/Messages.h"
#include "platform/Trap.h"

namespace list_control {

namespace {

// The row reader over a snapshot: every row from the first, each field
// under its name and then its number under "K_CLAVE"; null for no rows.
ElementosFilaPtr leerFilas(const plat::jet::Snapshot& s) {
    // This test only spares the loop. A snapshot with no rows and one that fails while being read
    // both come back as null.
    if (s.recordCount() == 0) return nullptr;
    try {
        auto out = std::make_shared<ElementosFila>();
        for (int r = 0; r < s.recordCount(); ++r) {
            auto e = std::make_shared<ElementoFila>();
            for (int c = 0; c < s.fieldCount(); ++c) e->add(s.at(r, c), s.fieldName(c));
            // r counts from 0 and the stored number from 1, so the third row (r = 2) carries 3. It
            // is added after the fields, which leaves their positions as in the query.
            e->add(plat::jet::Field::integer(r + 1), QStringLiteral("K_CLAVE"));
            out->add(e);
        }
        return out;
    } catch (const std::exception&) {
        // An error in one row discards the rows already gathered, so the caller gets either the
        // complete set or null.
        return nullptr;
    }
}

}  // namespace

// The notice goes out after the member is replaced, so whatever reacts to it reads the new
// definition.
void ctrlLista::setDefinicion(DefinicionListaPtr p_Definicion) {
    m_Definicion = std::move(p_Definicion);
    notificar("Definicion");
}

// colLeerDefinicion needs this handle: without it, it reports an error and returns no columns.
void ctrlLista::setBDRead(plat::jet::DatabasePtr p_Dtb) {
    m_BDRead = std::move(p_Dtb);
    notificar("BDRead");
}

// Hands back a non-null collection, empty when the definitions could not be read, because errors
// are shown to the user here instead of being thrown on. As a side effect the key columns it meets
// are added to m_colClaves.
DefinicionListaPtr ctrlLista::colLeerDefinicion(const QString& p_strNombre, const QString& p_strTabla) {
    const QString titulo = QGuiApplication::applicationDisplayName();
    auto informar = [&](const std::exception& e) { plat::msgBox(plat::faultText(e), plat::mb::OkOnly, titulo); };
    auto resultado = std::make_shared<DefinicionLista>();
    ElementosFilaPtr filas;
    try {
        if (!m_BDRead) throw plat::err::objectNotSet();
        // The table is a name: only one the database holds is read.
        const QString tabla = plat::jet::unbracket(p_strTabla);
        // A table or a view will do. The check has to come before the query, because an identifier
        // cannot be a bound parameter and is joined into the SELECT text, inside brackets of the
        // query's own.
        if (!m_BDRead->tableDef(tabla) && !m_BDRead->viewDef(tabla))
            throw plat::Error(QStringLiteral("No se encuentra la tabla de definiciones '%1'.").arg(tabla),
                              plat::jet::jeterr::TableNotFound);
        // The list's name travels as a parameter, so quotes in it need no escaping. The order by
        // dgPosicion matters: the loop below numbers the columns as the rows arrive.
        const plat::jet::Snapshot s = m_BDRead->openSnapshot(
            QStringLiteral("SELECT * FROM [") + tabla + QStringLiteral("] WHERE dgNombre = :NOMBRE ORDER BY dgPosicion"),
            {{QStringLiteral("NOMBRE"), plat::Value(p_strNombre)}});
        filas = leerFilas(s);
        if (!filas)
            throw plat::Error(QStringLiteral("La lista '%1' no tiene columnas definidas en %2.").arg(p_strNombre, tabla),
                              plat::err::ObjectNotSet);
    } catch (const std::exception& e) {
        informar(e);
    }
    if (!filas) return resultado;
    int16_t n = 0;
    for (const ElementoFilaPtr& fila : *filas) {
        ++n;
        // The try sits inside the loop so that one bad definition is reported and the rest still
        // load.
        try {
            clsControlListaPtr def = clsControlLista::crearDesdeFila(fila, n, m_strSufijoIdioma);
            // InicializarColeccionSeleccion later copies these names out for the selection.
            if (def->booEsClave()) m_colClaves->add(def->strOrigenDato());
            resultado->add(def, booCadenaVacia(def->strOrigenDato()) ? QString() : def->strOrigenDato());
        } catch (const std::exception& e) {
            informar(e);
        }
    }
    return resultado;
}

// Reads the definitions first, then sizes the grid, sets widths and alignments, and last publishes
// the definition and writes the headings. An exception on the way ends the setup with one message
// naming the list.
void ctrlLista::ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla) {
    try {
        DefinicionListaPtr defs = colLeerDefinicion(p_strNombre, p_strDefGListasTabla);
        m_strNombreLista = p_strNombre;
        // Column 0 is extra and hidden; ActualizarGridSeleccion reads the record number from it.
        // Five definitions give six columns, with the data in 1 to 5.
        setCols(defs->count() + 1);
        setColWidth(0, 0);
        m_lngAnchoTotal = 0;
        int32_t c = 1;
        for (const clsControlListaPtr& d : *defs) {
            // A negative width leaves the grid's own width alone and stays out of the total, while
            // 0 hides the column. The total adds the width read back from the grid, not the one
            // asked for.
            if (d->lngAncho() >= 0) {
                setColWidth(c, d->lngAncho());
                m_lngAnchoTotal += ColWidth(c);
            }
            if (d->lngAncho() > 0) {
                // Without an explicit alignment the data type decides: 1 for text, 4 for dates, 7
                // for numbers. Printing maps the same codes to left, centred and right.
                if (booCadenaVacia(d->strAlineacion())) {
                    if (d->booTexto())
                        setColAlignment(c, 1);
                    else if (d->booFecha())
                        setColAlignment(c, 4);
                    else if (d->booNumerico())
                        setColAlignment(c, 7);
                } else {
                    setColAlignment(c, static_cast<int16_t>(AlinearColumna(d->strAlineacion()).toInt()));
                }
            }
            ++c;
        }
        // Must precede RellenarCabeceras, which reads m_Definicion and not the local defs.
        setDefinicion(defs);
        RellenarCabeceras();
    } catch (const std::exception&) {
        plat::msgBox(QStringLiteral("Error en la configuración de la lista: ") + p_strNombre, plat::mb::OkOnly,
                     QGuiApplication::applicationDisplayName());
    }
}

void ctrlLista::RellenarCabeceras() {
    if (!m_Definicion) {
        plat::msgBox(QStringLiteral("Falta establecer la propiedad Definición del Grid."), plat::mb::OkOnly,
                     QStringLiteral("Atención"));
        return;
    }
    // Headings go to row 0, in the column each definition gives through intIndex, not by a counter
    // of this loop.
    for (const clsControlListaPtr& d : *m_Definicion) grdLista->setTextMatrix(0, d->intIndex(), d->strEtiqueta());
}

// Returns a class from tipo, not a yes or no. Text is the answer when there is no definition or no
// column with that source field; otherwise the first match wins.
int ctrlLista::booTipo(const QString& p_strOrigenDato) const {
    int clase = tipo::Texto;
    paso(QStringLiteral("ctrlLista.booTipo"), [&] {
        if (!m_Definicion) return;
        for (const clsControlListaPtr& d : *m_Definicion)
            if (d->strOrigenDato() == p_strOrigenDato) {
                clase = d->intClase();
                return;
            }
    });
    return clase;
}

// Appends to p_colCampos the headings of the columns that have both a width and a text; what the
// collection already held stays. While it runs, m_booMoviendoVentana makes grdLista_RowColChange
// return at once.
bool ctrlLista::booObtenerCamposVisibles(screens::clsFlexGrid* p_Grid, plat::Collection<QString>& p_colCampos) {
    bool ok = true;
    m_booMoviendoVentana = true;
    try {
        if (!p_Grid) throw plat::err::objectNotSet();
        for (int c = 0; c < p_Grid->Cols(); ++c) {
            // One unreadable column turns the result to false, but the others are still collected,
            // so false can come with a partly filled collection.
            try {
                const QString texto = p_Grid->TextMatrix(0, c);
                if (p_Grid->ColWidth(c) > 0 && !texto.isEmpty()) p_colCampos.add(texto);
            } catch (const std::exception& e) {
                plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Obtener Campos Visibles"));
                ok = false;
            }
        }
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e), plat::mb::Information, QStringLiteral("Obtener Campos Visibles"));
        ok = false;
    }
    m_booMoviendoVentana = false;
    return ok;
}

}  // namespace list_control
