/*
 * Builds and fills a fixed-size contact window with two blocks of rows, each block holding a
 * Monday row, a Friday row, a telephone row and an e-mail row. The constructor only creates and
 * places the labels, with "#" as their text and a Tag on each. The first show event runs
 * Form_Load, which asks CaptionsDePantalla for the texts in strIdioma and, when booModoLV is set,
 * hides the Friday rows and closes up what lies below them. Both public fields must therefore be
 * set after construction and before the window is first shown; later changes have no effect.
 */
#include "shell/F_ATTCON.h"

#include <QFrame>
#include <QLabel>

#include "platform/Fonts.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"

namespace shell {

namespace {

// The constant exists for the side effect of its initialiser, which enters the window in the
// registry under its name, with a factory, while static objects are set up.
const bool registrada =
    screens::registrarVentana(QStringLiteral("F_ATTCON"), [] { return std::make_unique<F_ATTCON>(); });

const QColor kAzulOscuro(0, 0, 128);
const QColor kVerdeOscuro(0, 64, 0);

// Names the role of a label, not its alignment: Izquierda is the left-hand column, whose text is
// set flush right so that it ends next to its value.
enum class Estilo { Titulo, Izquierda, Dato, Cabecera, Nota };

QLabel* etiqueta(QWidget* padre, const char* nombre, int indice, const char* tag, double left, double top,
                 double width, double height, Estilo estilo, const QColor& color = QColor()) {
    auto* l = new QLabel(QStringLiteral("#"), padre);
    screens::nombrar(l, QString::fromLatin1(nombre), indice);
    l->setProperty("Tag", QString::fromLatin1(tag));
    screens::colocar(l, left, top, width, height);
    // This is a copy of the palette, so the colour changes below take effect only through the
    // setPalette call at the end.
    QPalette p = l->palette();
    // The default QColor is invalid, and then the label keeps its inherited text colour.
    if (color.isValid()) p.setColor(QPalette::WindowText, color);
    switch (estilo) {
        case Estilo::Titulo:
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(true);
            break;
        case Estilo::Izquierda:
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case Estilo::Dato:
            l->setAlignment(Qt::AlignCenter);
            // A label does not paint its background by itself; without this the white set on the
            // next line would not show.
            l->setAutoFillBackground(true);
            p.setColor(QPalette::Window, Qt::white);
            break;
        case Estilo::Cabecera:
            l->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
            break;
        case Estilo::Nota:
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFont(plat::windowFont(QStringLiteral("Small Fonts"), 6.75, false, true));
            break;
    }
    l->setPalette(p);
    return l;
}

// Takes the height of the line's middle: the frame is 30 units high and starts 15 above it, so 810
// gives a frame from 795 to 825.
void linea(QWidget* padre, int indice, double top) {
    auto* f = new QFrame(padre);
    screens::nombrar(f, QStringLiteral("Line1"), indice);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    screens::colocar(f, 150, top - 15, 6390, 30);
}

}  // namespace

F_ATTCON::F_ATTCON(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    screens::nombrar(this, QStringLiteral("F_ATTCON"));
    setFixedSize(screens::pixels(6615), screens::pixels(4290));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("help-contents")));

    linea(this, 0, 810);
    linea(this, 1, 2370);
    linea(this, 2, 3960);

    // The number passed to etiqueta must equal the array slot, because Form_Load addresses the
    // rows by slot. The calls run from top to bottom of the window, not by number, and together
    // fill all 12 and 8 slots; the arrays have no initial value, so a slot left out would hold a
    // wild pointer. Rows within a block are 270 units apart.
    m_Lbl[0] = etiqueta(this, "Lbl", 0, "INFORMACION", 240, 120, 6105, 585, Estilo::Titulo);
    m_Lbl[4] = etiqueta(this, "Lbl", 4, "IMPUESTO", 300, 930, 5055, 195, Estilo::Cabecera, kAzulOscuro);
    m_Lbl[5] = etiqueta(this, "Lbl", 5, "LUNES", 270, 1290, 2265, 195, Estilo::Izquierda);
    m_LblDat[0] = etiqueta(this, "LblDat", 0, "OZK_HOR_LJ", 2610, 1290, 3405, 195, Estilo::Dato, kAzulOscuro);
    m_Lbl[6] = etiqueta(this, "Lbl", 6, "VIERNES", 270, 1560, 2265, 195, Estilo::Izquierda);
    m_LblDat[1] = etiqueta(this, "LblDat", 1, "OZK_HOR_V", 2610, 1560, 3405, 195, Estilo::Dato, kAzulOscuro);
    m_Lbl[2] = etiqueta(this, "Lbl", 2, "TELEFONO", 270, 1830, 2265, 195, Estilo::Izquierda);
    m_LblDat[2] = etiqueta(this, "LblDat", 2, "OZK_TEL", 2610, 1830, 3405, 195, Estilo::Dato, kAzulOscuro);
    m_Lbl[3] = etiqueta(this, "Lbl", 3, "EMAIL", 270, 2100, 2265, 195, Estilo::Izquierda);
    m_LblDat[3] = etiqueta(this, "LblDat", 3, "OZK_EMAIL", 2610, 2100, 3405, 195, Estilo::Dato, kAzulOscuro);
    m_Lbl[7] = etiqueta(this, "Lbl", 7, "PROGRAMA", 270, 2430, 5055, 195, Estilo::Cabecera, kVerdeOscuro);
    m_Lbl[9] = etiqueta(this, "Lbl", 9, "LUNES", 330, 2850, 2265, 195, Estilo::Izquierda);
    m_LblDat[4] = etiqueta(this, "LblDat", 4, "VARNEK_HOR_LJ", 2670, 2850, 3405, 195, Estilo::Dato, kVerdeOscuro);
    m_Lbl[8] = etiqueta(this, "Lbl", 8, "VIERNES", 330, 3120, 2265, 195, Estilo::Izquierda);
    m_LblDat[5] = etiqueta(this, "LblDat", 5, "VARNEK_HOR_V", 2670, 3120, 3405, 195, Estilo::Dato, kVerdeOscuro);
    m_Lbl[11] = etiqueta(this, "Lbl", 11, "TELEFONO", 330, 3390, 2265, 195, Estilo::Izquierda);
    m_LblDat[6] = etiqueta(this, "LblDat", 6, "VARNEK_TEL", 2670, 3390, 3405, 195, Estilo::Dato, kVerdeOscuro);
    m_Lbl[10] = etiqueta(this, "Lbl", 10, "EMAIL", 330, 3660, 2265, 195, Estilo::Izquierda);
    m_LblDat[7] = etiqueta(this, "LblDat", 7, "VARNEK_EMAIL", 2670, 3660, 3405, 195, Estilo::Dato, kVerdeOscuro);
    m_Lbl[1] = etiqueta(this, "Lbl", 1, "COSTO", 3810, 4020, 2655, 165, Estilo::Nota);
}

void F_ATTCON::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window can be shown several times, but a second load would read rows that have already
    // moved: the telephone would land on the Monday row and the e-mail on the Friday one.
    if (!m_booCargada) Form_Load();
}

void F_ATTCON::Form_Load() {
    // Set before the work, so a load that fails part way is not tried again at the next show.
    m_booCargada = true;
    const QString titulo = QStringLiteral("Form load");
    plat::trap(titulo, [&] { CaptionsDePantalla(gobjGestorPantallas.get(), this, QStringLiteral("F_ATTCON"), strIdioma, true); });
    if (!booModoLV) return;
    plat::trap(titulo, [&] {
        for (QLabel* l : {m_Lbl[6], m_Lbl[8], m_LblDat[1], m_LblDat[5]}) l->setVisible(false);
    });
    auto subir = [](std::initializer_list<QLabel*> fila, int top) {
        for (QLabel* l : fila) l->move(l->x(), top);
    };
    plat::trap(titulo, [&] {
        // All three heights are read before anything moves, since each is the target of the row
        // below. With 1290, 1560 and 1830 as Monday, Friday and telephone, the e-mail goes from
        // 2100 to 1830, the telephone to 1560 and the hidden Friday row to 1290, behind Monday.
        const int telefono = m_Lbl[2]->y(), viernes = m_Lbl[6]->y(), lunes = m_Lbl[5]->y();
        subir({m_Lbl[3], m_LblDat[3]}, telefono);
        subir({m_Lbl[2], m_LblDat[2]}, viernes);
        subir({m_Lbl[6], m_LblDat[1]}, lunes);
    });
    plat::trap(titulo, [&] {
        // The second block closes up in the same way, in a trap of its own, so that a failure in
        // the first block does not stop it.
        const int telefono = m_Lbl[11]->y(), viernes = m_Lbl[8]->y(), lunes = m_Lbl[9]->y();
        subir({m_Lbl[10], m_LblDat[7]}, telefono);
        subir({m_Lbl[11], m_LblDat[6]}, viernes);
        subir({m_Lbl[8], m_LblDat[5]}, lunes);
    });
}

}  // namespace shell
