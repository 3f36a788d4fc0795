/*
 * Loads the order dialog from what the caller put in its public fields and, on accept, writes the
 * right-hand list back into Orden. Those fields must be set before the dialog is first shown,
 * because Form_Load runs once, from showEvent. Afterwards the caller looks at booAceptar and takes
 * Orden only when it is true. The two lists and the direction menu come from the base class
 * DialogoOrden.
 */
#include "list_control/frmListaOrdenar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "list_control/basLista.h"
#include "list_control/TextosLista.h"
#include "platform/Messages.h"
#include "platform/Trap.h"
#include "screens/Controles.h"

namespace list_control {

frmListaOrdenar::frmListaOrdenar(QWidget* parent)
    : DialogoOrden(QStringLiteral("frmListaOrdenar"), Medidas{7575, 3735, 150, 2685, 2910}, parent) {
    // Both collections start out empty but not null, so the dialog also works for a caller that
    // assigns neither.
    CamposOrdenables = std::make_shared<plat::Collection<QString>>();
    Orden = std::make_shared<OrdenLista>();
    for (int i = 0; i < 2; ++i)
        lblOrdenar[i] = crearTitulo(QStringLiteral("lblOrdenar"), i, i == 0 ? 150 : 3390, i == 0 ? 2685 : 2730);
    for (int i = 0; i < 2; ++i) {
        CmdOrdenar[i] = new QPushButton(this);
        screens::nombrar(CmdOrdenar[i], QStringLiteral("CmdOrdenar"), i);
        screens::colocar(CmdOrdenar[i], 6360, i == 0 ? 120 : 555, 1155, 375);
        CmdOrdenar[i]->setAutoDefault(false);
        connect(CmdOrdenar[i], &QPushButton::clicked, this, [this, i] { CmdOrdenar_Click(i); });
    }
}

frmListaOrdenar::~frmListaOrdenar() = default;

void frmListaOrdenar::showEvent(QShowEvent* e) {
    if (!m_booCargada) {
        m_booCargada = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

// Compares captions, not database fields, and exactly: a difference in case makes a column
// unavailable. A null collection offers nothing.
bool frmListaOrdenar::booCampoOrdenable(const QString& p_strEtiqueta) const {
    bool r = false;
    plat::trap(QStringLiteral("Campo Ordenable"), [&] {
        if (!CamposOrdenables) return;
        for (const QString& c : *CamposOrdenables)
            if (c == p_strEtiqueta) r = true;
    });
    return r;
}

// ---- Loading ----

void frmListaOrdenar::Form_Load() {
    const QString titulo = QStringLiteral("Carga de Pantalla");
    // Each part of the load is trapped on its own, so a caption that fails does not keep the
    // columns from being loaded.
    auto paso = [&](const auto& f) { plat::trap(titulo, f); };
    auto texto = [&](int n) { return strTextoLista(n + intIdioma); };
    paso([&] { CentrarVentana(this); });
    paso([&] {
        setWindowTitle(texto(110));
        CmdOrdenar[0]->setText(texto(108));
        CmdOrdenar[1]->setText(texto(109));
        lblOrdenar[0]->setText(texto(111));
        lblOrdenar[1]->setText(texto(112));
        mnuAscDesc[0]->setText(texto(114));
        mnuAscDesc[2]->setText(texto(115));
    });
    paso([&] {
        PrepararListas(texto(113));
    });
    if (colDefinicion) {
        // The fields are offered in the order of the definition, with one trap per column so that
        // a failing one does not drop those after it.
        for (const clsControlListaPtr& d : *colDefinicion) {
            paso([&] {
                const QString etiqueta = d->strEtiqueta();
                if (booCampoOrdenable(etiqueta)) AgregarCampoOfrecido(etiqueta, d->strOrigenDato(), booOrdenEstablecido);
            });
        }
    }
    // Comes after the loop, when the columns have been offered.
    if (booOrdenEstablecido && Orden) CargarOrden(*Orden, titulo);
}

// Index 0 accepts, any other cancels. If a step fails while accepting, booAceptar stays false and
// the dialog remains open.
void frmListaOrdenar::CmdOrdenar_Click(int p_intIndex) {
    if (p_intIndex != 0) {
        booAceptar = false;
        QDialog::reject();
        return;
    }
    QCoreApplication::processEvents();
    booAceptar = false;
    bool fallo = false;
    auto paso = [&](const auto& f) {
        if (!plat::trap(QStringLiteral("Acción"), f)) fallo = true;
    };
    // Emptied in place, not replaced, so a caller that handed in its collection sees the change
    // too. Without this the earlier fields would still be there when the new ones are set.
    if (booOrdenEstablecido) paso([&] { Orden->clear(); });
    paso([&] {
        if (!Orden) Orden = std::make_shared<OrdenLista>();
        QString anterior = QStringLiteral("ASC");
        for (int i = 0; i < lvOrden->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = lvOrden->topLevelItem(i);
            // The visible caption is the key to the catalogue entry, and its CAMPO_BD, not the
            // caption, goes into the order.
            const CampoCatalogo& c = colCamposPorDescripcion.item(it->text(0));
            // An item without a mark takes the direction of the nearest one above it.
            const int img = intImagen(it);
            // Mark 1 is ascending and 2 descending. Rows marked 2, none, 1, none give DESC, DESC,
            // ASC, ASC; an unmarked first row gets ASC.
            const QString sentido = img == 1 ? QStringLiteral("ASC") : img == 2 ? QStringLiteral("DESC") : anterior;
            anterior = sentido;
            if (!clsControlLista::booEstablecerOrden(c.CAMPO_BD, Orden, sentido))
                throw plat::Error(QStringLiteral("No se pudo establecer el orden."));
        }
    });
    if (!fallo) {
        booAceptar = true;
        QDialog::accept();
    }
}

}  // namespace list_control
