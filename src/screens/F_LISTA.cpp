/*
 * Shows a code and description list in a grid and leaves the chosen row in public fields. The
 * caller sets the list, language, captions and size first, since the first showEvent runs
 * Form_Load once to fill and lay out everything. A double click on the grid and button 0 both go
 * through cmd_Click(0), which copies the selected row; button 1 clears the answer and rejects.
 * Accepting and rejecting both pass through done.
 */
#include "screens/F_LISTA.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <functional>

#include "dialogs/clsManejadorControles.h"
#include "platform/Fonts.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/clsFlexGrid.h"

namespace screens {

namespace {

constexpr int kAnchoDiseno = 5460, kAltoDiseno = 3540;

}  // namespace

F_LISTA::F_LISTA(QWidget* parent)
    : QDialog(parent), m_Manejador(std::make_unique<dialogs::clsManejadorControles>()) {
    nombrar(this, QStringLiteral("F_LISTA"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("Lista"));
    resize(pixels(kAnchoDiseno), pixels(kAltoDiseno));

    grdLista = new clsFlexGrid(this);
    nombrar(grdLista, QStringLiteral("grdLista"));
    grdLista->setFixedRows(0);
    // This one blank row stays below the entries while Form_Load inserts them, and is removed
    // afterwards.
    grdLista->setRows(1);
    grdLista->setCols(2);
    colocar(grdLista, 105, 90, 5265, 2805);

    const QFont pequeña = plat::windowFont(QStringLiteral("Small Fonts"), 6.75);
    for (int i = 0; i < 2; ++i) {
        opt[i] = new QRadioButton(this);
        nombrar(opt[i], QStringLiteral("opt"), i);
        colocar(opt[i], 120, i == 0 ? 2910 : 3180, 2490, 300);
        opt[i]->setFont(pequeña);
        // clicked comes from the user only, not from setChecked, so ticking option 0 in code sorts
        // nothing and the list keeps its given order until an option is clicked.
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
        cmd[i] = new QPushButton(this);
        nombrar(cmd[i], QStringLiteral("cmd"), i);
        colocar(cmd[i], i == 0 ? 2970 : 4185, 3000, 1155, 435);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    opt[0]->setChecked(true);
    cmd[0]->setDefault(true);
    cmd[0]->setAutoDefault(true);

    // Never seen: it only holds the font that anchoTexto measures with.
    picImagen = new QLabel(this);
    nombrar(picImagen, QStringLiteral("picImagen"));
    colocar(picImagen, 1320, 3735, 825, 285);
    picImagen->hide();

    connect(grdLista, &clsFlexGrid::SelChange, this, [this] { grdLista_SelChange(); });
    connect(grdLista, &clsFlexGrid::DblClick, this, [this] { cmd_Click(0); });
    // Escape and the close box cancel.
    connect(this, &QDialog::rejected, this, [this] {
        if (!booAceptar) strCodigo.clear(), strDescripcion.clear();
    });
}

F_LISTA::~F_LISTA() = default;

void F_LISTA::showEvent(QShowEvent* e) {
    // Loading precedes the base call, and the flag is set before it so that resizes made by
    // Form_Load already reach the manager.
    if (!m_booCargada) {
        m_booCargada = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

// Width in twips, the unit of the grid's columns: a text 80 pixels wide gives 1200.
int F_LISTA::anchoTexto(const QString& p_strTexto) const {
    return static_cast<int>(twips(QFontMetrics(picImagen->font()).horizontalAdvance(p_strTexto)));
}

void F_LISTA::Form_Load() {
    const QString titulo = QStringLiteral("Load");
    // Each step is trapped on its own, so a failure ends that step and the following ones still
    // run.
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    const bool vasco = strIdioma == u"E";
    // Must come before any anchoTexto call, or the widths would be measured in another font.
    paso([&] { picImagen->setFont(grdLista->font()); });
    paso([&] { setWindowTitle(QLatin1Char(' ') + strTitulo); });
    paso([&] {
        cmd[0]->setText(vasco ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
        cmd[1]->setText(vasco ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar"));
        opt[0]->setText(
            strDescripcionOption1.trimmed().isEmpty()
                ? (vasco ? QStringLiteral("Ordenatu kodearen arabera") : QStringLiteral("Ordenar por código"))
                : strDescripcionOption1);
        opt[1]->setText(strDescripcionOption2.trimmed().isEmpty()
                            ? (vasco ? QStringLiteral("Ordenatu deskripzioaren arabera")
                                     : QStringLiteral("Ordenar por descripción"))
                            : strDescripcionOption2);
    });
    m_strCampoDescripcion = vasco ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
    auto descripcion = [&](const storage::ElementoDescripcion& e) { return vasco ? e.DES_EUS : e.DES_CAS; };
    // The least width of the description column: a longest text of 200 pixels (3000 twips) leaves
    // 3500, one of 250 gives 3750.
    int ancho = 3500;
    paso([&] {
        if (!Lista) throw plat::err::objectNotSet();
        for (const storage::ElementoDescripcion& e : *Lista)
            ancho = std::max(ancho, anchoTexto(descripcion(e).trimmed().toUpper()));
    });
    paso([&] {
        grdLista->setColWidth(0, 1000);
        grdLista->setColAlignment(0, 3);
        grdLista->setColWidth(1, ancho);
        grdLista->setColAlignment(1, 0);
        grdLista->setWordWrap(true);
    });
    // Kept outside the step, so that after a failure partway it still counts the rows really
    // added.
    int n = 0;
    paso([&] {
        // A null list was already reported by the width step; here it just leaves n at 0.
        if (!Lista) return;
        // Checked before the first insert, so a list that is too long adds no row and ends like an
        // empty one, with nothing to accept.
        if (Lista->count() > 32767) throw plat::err::fault(plat::err::Overflow);
        for (const storage::ElementoDescripcion& e : *Lista) {
            grdLista->AddItem(e.CODIGO + QLatin1Char('\t') + descripcion(e), n);
            ++n;
            const int w = anchoTexto(descripcion(e).trimmed().toUpper());
            if (w > grdLista->ColWidth(1)) grdLista->setColWidth(1, w);
        }
    });
    paso([&] {
        if (n > 0) {
            // Each insert went in above the blank row, which is now at index n: three entries fill
            // rows 0 to 2 and row 3 goes.
            grdLista->RemoveItem(n);
        } else {
            cmd[0]->setEnabled(false);
            grdLista->setEnabled(false);
        }
    });
    paso([&] { grdLista->viewport()->update(); });
    paso([&] {
        opt[0]->setVisible(booOrdenable);
        opt[1]->setVisible(booOrdenable);
        opt[0]->setChecked(true);
    });
    // Marks the whole first row. An empty list still has its blank row, so row 0 exists.
    paso([&] {
        grdLista->setRow(0);
        grdLista->setCol(0);
        grdLista->setColSel(grdLista->Cols() - 1);
    });
    paso([&] {
        // The grid follows the window; the options move down with its bottom
        // edge and the buttons with its bottom-right corner.
        m_Manejador->InicializarFormularioNormal(this);
        m_Manejador->AsignarControlAdaptable(grdLista, true, true, false, false, 1, 1);
        for (int i = 0; i < 2; ++i)
            m_Manejador->AsignarControlAdaptable(opt[i], false, false, false, true, 1, 1);
        for (int i = 0; i < 2; ++i)
            m_Manejador->AsignarControlAdaptable(cmd[i], false, false, true, true, 1, 1);
    });
    // Comes after the controls are registered, because the resize event makes the manager
    // rearrange them. The sizes given are outer ones, so the frame is taken off: 6000 twips with a
    // frame of 16 pixels gives 400 - 16 = 384.
    paso([&] {
        const QSize marco = frameGeometry().size() - geometry().size();
        if (lngAncho != 0) resize(pixels(lngAncho) - marco.width(), height());
        if (lngAlto != 0) resize(width(), pixels(lngAlto) - marco.height());
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect r = s->geometry();
            move(r.x() + (r.width() - frameGeometry().width()) / 2,
                 r.y() + (r.height() - frameGeometry().height()) / 2);
        }
    });
}

void F_LISTA::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Before loading, the manager knows none of the controls.
    if (m_booCargada) m_Manejador->Resize(this);
}

void F_LISTA::done(int r) {
    // Runs while the window is still open, and quietly, so that a failure here cannot keep it from
    // closing.
    plat::quietly([&] { m_Manejador->GuardarControlesConMemoria(this); });
    QDialog::done(r);
}

// Selects the whole column p_index as the range to sort by: 0 orders by code, 1 by description.
void F_LISTA::opt_Click(int p_index) {
    plat::quietly([&] {
        grdLista->setRow(0);
        grdLista->setCol(p_index);
        grdLista->setRowSel(grdLista->Rows() - 1);
        grdLista->setColSel(p_index);
        grdLista->setSort(1);
    });
    // Separate from the sort, so the full-row selection returns even when sorting fails. It goes
    // to the first row of the new order, not to the row chosen before.
    plat::quietly([&] {
        grdLista->setRow(0);
        grdLista->setCol(0);
        grdLista->setColSel(grdLista->Cols() - 1);
        grdLista->viewport()->update();
    });
}

// Stretches any selection the user makes back over all columns, so that rows look chosen as a
// whole.
void F_LISTA::grdLista_SelChange() {
    plat::quietly([&] {
        grdLista->setCol(0);
        grdLista->setColSel(grdLista->Cols() - 1);
    });
}

void F_LISTA::cmd_Click(int p_index) {
    booAceptar = false;
    strCodigo.clear();
    strDescripcion.clear();
    if (p_index == 0) {
        // A double click gets here without the button, so its disabled state is checked again; the
        // window then stays open.
        if (!cmd[0]->isEnabled()) return;
        plat::quietly([&] {
            const int r = grdLista->RowSel();
            if (r >= 0) {
                strCodigo = grdLista->TextMatrix(r, 0);
                strDescripcion = grdLista->TextMatrix(r, 1);
            }
            // Set last: if reading the grid fails it stays false although the dialog is still
            // accepted, so callers must test booAceptar rather than the dialog's result.
            booAceptar = true;
        });
        accept();
    } else {
        reject();
    }
}

}  // namespace screens
