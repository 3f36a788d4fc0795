// The list's sort order: held in memory, kept in the program INI, turned
// into the order of the query; and the order dialog.
#include <QCoreApplication>
#include <QScrollBar>

#include "list_control/basLista.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "list_control/frmListaOrdenar.h"
#include "platform/BusyCursor.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace list_control {

namespace {

const QString kSinFichero = QStringLiteral("Debe indicar primero el Fichero INI del programa.");

// Both the setter and the getter of the order call this, so a list used without its INI file shows
// the message on each such call.
void avisarSinFichero() {
    plat::msgBox(kSinFichero, plat::mb::Exclamation, QStringLiteral("CtrlLista"));
}

}  // namespace

// A failed read gives a null string, not p_defecto, so a caller must also cope with an empty
// result.
QString ctrlLista::INI_strLeerString(const QString& p_fichero, const QString& p_seccion, const QString& p_entrada,
                                     const QString& p_defecto) {
    QString valor;
    if (!plat::quietly([&] { valor = plat::ini::getString(p_fichero, p_seccion, p_entrada, p_defecto, 255); }))
        return QString();
    return valor;
}

// Gives 1 only when the write ran and reported success; a false result and a failure caught by
// plat::quietly both give 0.
int16_t ctrlLista::INI_intEscribirString(const QString& p_fichero, const QString& p_seccion,
                                         const QString& p_entrada, const QString& p_valor) {
    bool ok = false;
    plat::quietly([&] { ok = plat::ini::writeString(p_fichero, p_seccion, p_entrada, p_valor); });
    return ok ? 1 : 0;
}

// Returns false without touching the order when there is no INI file, or when CONFIGURACIONLISTAS
// already holds a non-empty entry under the list's name. Otherwise the base class sets the field
// in the collection and setOrden stores it, which also saves it while m_booGuardarOrden is set.
bool ctrlLista::booEstablecerOrden(const QString& p_strCampo, OrdenListaPtr p_colOrden,
                                   const QString& p_strTipoOrden) {
    const QString aqui = QStringLiteral("ctrlLista.booEstablecerOrden");
    if (booCadenaVacia(m_strFicheroINI)) {
        avisarSinFichero();
        return false;
    }
    bool configurada = false;
    paso(aqui, [&] {
        configurada = !booCadenaVacia(INI_strLeerString(m_strFicheroINI, QStringLiteral("CONFIGURACIONLISTAS"),
                                                        m_strNombreLista, QString()));
    });
    if (configurada) return false;
    // A collection passed in is used itself, so the caller and the control then share one object;
    // a null one is replaced by a new collection.
    OrdenListaPtr orden = p_colOrden ? p_colOrden : std::make_shared<OrdenLista>();
    bool ok = false;
    paso(aqui, [&] { ok = clsControlLista::booEstablecerOrden(p_strCampo, orden, p_strTipoOrden); });
    if (ok) paso(aqui, [&] { setOrden(orden); });
    return ok;
}

// A saved order wins over the one in memory: m_Orden is returned only while NUMEROCAMPOS reads as
// "0", which is also the default for a missing entry. Without an INI file the result is null, so
// callers must test it.
OrdenListaPtr ctrlLista::Orden() {
    if (booCadenaVacia(m_strFicheroINI)) {
        avisarSinFichero();
        return nullptr;
    }
    const QString valor = INI_strLeerString(m_strFicheroINI, QStringLiteral("CONF_") + m_strNombreLista,
                                            QStringLiteral("NUMEROCAMPOS"), QStringLiteral("0"));
    if (valor == u"0") return m_Orden;
    // This is a new collection on each call; changing it alters neither m_Orden nor the INI.
    return ObtenerColeccionINI(plat::roundToInteger(plat::leadingNumber(valor)));
}

// The result is never null: a count of zero or less gives an empty collection. Rows with an empty
// field are left out, so it can hold fewer entries than p_intNumero.
OrdenListaPtr ctrlLista::ObtenerColeccionINI(int16_t p_intNumero) {
    auto orden = std::make_shared<OrdenLista>();
    const QString seccion = QStringLiteral("CONF_") + m_strNombreLista;
    for (int n = 1; n <= p_intNumero; ++n) {
        paso(QStringLiteral("ctrlLista.ObtenerColeccionINI"), [&] {
            const QString campo = INI_strLeerString(m_strFicheroINI, seccion, QStringLiteral("CAMPO_%1").arg(n),
                                                    QStringLiteral("0"));
            // This return leaves only the lambda of the current row; the loop goes on with the
            // next number.
            if (booCadenaVacia(campo)) return;
            QString tipo = INI_strLeerString(m_strFicheroINI, seccion, QStringLiteral("ORDEN_%1").arg(n),
                                             QStringLiteral("0"));
            if (booCadenaVacia(tipo)) tipo = QStringLiteral("ASC");
            orden->add(EntradaOrden{campo, tipo});
        });
    }
    return orden;
}

void ctrlLista::setOrden(OrdenListaPtr p_colOrden) {
    // Assigned before the checks, so the new order holds in memory even when there is no INI file
    // or saving is off.
    m_Orden = p_colOrden;
    if (booCadenaVacia(m_strFicheroINI)) {
        avisarSinFichero();
        return;
    }
    if (!m_booGuardarOrden) return;
    const QString seccion = QStringLiteral("CONF_") + m_strNombreLista;
    // A null or empty order is saved as a count of 0, which sends Orden() back to m_Orden.
    if (!p_colOrden || p_colOrden->count() == 0) {
        INI_intEscribirString(m_strFicheroINI, seccion, QStringLiteral("NUMEROCAMPOS"), QStringLiteral("0"));
        return;
    }
    // The count limits what is read back. When an order of three fields shrinks to one, CAMPO_2
    // and CAMPO_3 stay in the file, but with a count of 1 ObtenerColeccionINI stops after CAMPO_1.
    INI_intEscribirString(m_strFicheroINI, seccion, QStringLiteral("NUMEROCAMPOS"),
                          QString::number(p_colOrden->count()));
    for (int n = 1; n <= p_colOrden->count(); ++n) {
        const EntradaOrden& e = p_colOrden->item(n);
        INI_intEscribirString(m_strFicheroINI, seccion, QStringLiteral("CAMPO_%1").arg(n), e.CAMPO);
        INI_intEscribirString(m_strFicheroINI, seccion, QStringLiteral("ORDEN_%1").arg(n), e.TIPO_ORDEN);
    }
}

// Turns order entries into query terms, keeping their sequence. An entry that fails a check is
// dropped and the rest still count, so the result may be shorter than the order or empty.
// p_booAvisar decides only whether each refusal is shown.
std::vector<clsDatosLista::Termino> ctrlLista::TerminosOrden(const OrdenListaPtr& p_Orden, bool p_booAvisar) {
    std::vector<clsDatosLista::Termino> terminos;
    if (!p_Orden) return terminos;
    // Only the list's own columns and the two directions reach the query.
    auto rechazar = [&](const QString& motivo) {
        if (p_booAvisar) MostrarError(QStringLiteral("ctrlLista.Ordenar"), plat::Error(motivo));
    };
    for (const EntradaOrden& e : *p_Orden) {
        const QString campo = plat::trimBlanks(e.CAMPO);
        QString columna;
        // The term takes the definition's own spelling, not the text of the entry: " nombre "
        // matches a column NOMBRE and goes on as NOMBRE. Columns without a data origin cannot
        // match, and with no definition every entry is refused.
        if (m_Definicion)
            for (const clsControlListaPtr& d : *m_Definicion)
                if (!booCadenaVacia(d->strOrigenDato()) && d->strOrigenDato().compare(campo, Qt::CaseInsensitive) == 0) {
                    columna = d->strOrigenDato();
                    break;
                }
        if (columna.isEmpty()) {
            rechazar(QStringLiteral("El campo '%1' no es una columna de la lista; la lista no se ordena por él.")
                         .arg(campo));
            continue;
        }
        const QString sentido = plat::upper(plat::trimBlanks(e.TIPO_ORDEN));
        if (sentido != u"ASC" && sentido != u"DESC") {
            rechazar(QStringLiteral("El sentido '%1' del campo '%2' no es ASC ni DESC; la lista no se ordena por él.")
                         .arg(e.TIPO_ORDEN, campo));
            continue;
        }
        // The second member is true for descending: "desc " is trimmed and raised to DESC and
        // gives true, while "asc" gives false.
        terminos.push_back({columna, sentido == u"DESC"});
    }
    return terminos;
}

void ctrlLista::Ordenar(const OrdenListaPtr& p_Orden) {
    if (!p_Orden) return;
    // The local object lives until the method returns, so it spans the whole of abrirDatos.
    plat::BusyCursor reloj;
    abrirDatos(p_Orden);
}

// Runs the order dialog and reloads the list if it was accepted. Each step has its own
// plat::quietly, so a failure in one, such as reading the saved order, does not keep the later
// ones from running.
void ctrlLista::cmdOrden_Click() {
    frmListaOrdenar dialogo(window());
    auto campos = std::make_shared<plat::Collection<QString>>();
    // Set before the dialog opens and not reset here, so from the first click on setOrden also
    // writes to the INI.
    m_booGuardarOrden = true;
    plat::quietly([&] {
        dialogo.intIdioma = static_cast<int16_t>(m_intDesfaseIdioma);
        dialogo.colDefinicion = m_Definicion;
        // The dialog shares this collection while it is still empty. booObtenerCamposVisibles
        // fills it further down, which must happen before exec, because the dialog reads it when
        // first shown.
        dialogo.CamposOrdenables = campos;
    });
    plat::quietly([&] {
        OrdenListaPtr orden = Orden();
        if (orden && orden->count() > 0) {
            dialogo.Orden = orden;
            dialogo.booOrdenEstablecido = true;
        }
    });
    int32_t fila = 0;
    // The selected row is noted before the dialog runs and selected again afterwards, also on
    // cancel.
    plat::quietly([&] { fila = grdLista->RowSel(); });
    plat::quietly([&] { booObtenerCamposVisibles(grdLista, *campos); });
    plat::quietly([&] {
        dialogo.exec();
        QCoreApplication::processEvents();
    });
    plat::quietly([&] {
        if (fila > 0) SeleccionarFilaGrid(grdLista, fila);
    });
    if (!dialogo.booAceptar) return;
    // Stored first, because the next step asks Orden() for the order, and that reads the INI in
    // preference to memory.
    plat::quietly([&] { setOrden(dialogo.Orden); });
    plat::quietly([&] { CargarElementos(false, Orden()); });
    plat::quietly([&] { Posicionar(m_colElementoSeleccionado); });
}

}  // namespace list_control
