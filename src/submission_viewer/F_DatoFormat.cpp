/*
 * Shows one record cut into its fields in a modal window. The caller sets objVisor, strNombre and
 * strRegistro and then calls MostrarModal, which loads the window once. Form_Load asks the viewer
 * object for the record's format, the field definitions and the field values, and
 * CargarGridValorCampo pairs these by position, one grid row per field, and adds up the lengths.
 * The margins measured at load are those that later resizes keep.
 */
#include "submission_viewer/F_DatoFormat.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "common/BFG_STR.h"
#include "common/FuncConversionYColecciones.h"
#include "dialogs/Controles.h"
#include "dialogs/clsGesMSG.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/clsFlexGrid.h"
#include "submission_viewer/clsVisor.h"

namespace submission_viewer {

namespace {

// Items of a field's definition (ObtenerDatosFormato).
constexpr int kLongitud = 5, kDescripcion = 9, kAtributos = 13;
// Alignment codes of the grid: left and centred, centred at the top.
constexpr int kIzquierdaCentro = 1, kCentroArriba = 3;

QString texto(const recordformat::Valores& p_Definicion, int p_intItem) {
    return recordformat::textoValor(p_Definicion.item(p_intItem));
}

}  // namespace

// Only the layout is made here, in the design's twips; objVisor is still null, so whatever needs
// it waits for Form_Load.
F_DatoFormat::F_DatoFormat(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    dialogs::nombrar(this, QStringLiteral("F_DatoFormat"));
    dialogs::escribirTag(this, QStringLiteral("M_FRM_DATOF"));
    setWindowTitle(QStringLiteral("Datos del formato"));
    resize(dialogs::pixels(9660), dialogs::pixels(5430));
    m_lblLongitud = new QLabel(QStringLiteral("#"), this);
    dialogs::nombrar(m_lblLongitud, QStringLiteral("lblLongitud"));
    dialogs::colocar(m_lblLongitud, 120, 90, 9420, 255);
    dialogs::escribirTag(m_lblLongitud, QStringLiteral("M_FRM_DATOF_LBL"));
    m_Grid = new screens::clsFlexGrid(this);
    dialogs::nombrar(m_Grid, QStringLiteral("GridValorCampo"));
    dialogs::colocar(m_Grid, 120, 420, 9420, 4890);
    m_Grid->setCols(3);
}

void F_DatoFormat::MostrarModal() {
    // Form_Load can be called beforehand without showing the window; the flag keeps the grid from
    // being filled a second time here.
    if (!m_booCargada) Form_Load();
    if (parentWidget()) {
        // The parent may be a widget inside a window, so the centring is done on its top-level
        // window.
        const QRect p = parentWidget()->window()->geometry();
        move(p.x() + (p.width() - width()) / 2, p.y() + (p.height() - height()) / 2);
    }
    exec();
}

void F_DatoFormat::Form_Load() {
    m_booCargada = true;
    // Each step that fails is said and the next one runs.
    auto paso = [](auto&& f) {
        // A failed step leaves its result as it was, so the steps after it may work with an empty
        // format or empty collections.
        try {
            f();
        } catch (const std::exception&) {
            plat::msgBox(QStringLiteral("Error en la carga de Col "), plat::mb::Information,
                         QStringLiteral("Frm Grid Datos"));
        }
    };
    paso([&] {
        // What the window has beyond the grid, taken before the user can resize it: in the
        // design's twips 9660 - 9420 = 240 across and 5430 - 4890 = 540 down.
        m_lngMargenAncho = width() - m_Grid->width();
        m_lngMargenAlto = height() - m_Grid->height();
    });
    // Goes before the title step, which appends the record's name to the caption standing at that
    // moment; a caption set afterwards would wipe the name out.
    paso([&] { objVisor->objGesMsg->CargarMensajes(this, QStringLiteral("M_FRM_DATOF")); });
    paso([&] { setWindowTitle(windowTitle() + QLatin1Char(' ') + strNombre); });
    QString tipo;
    paso([&] { tipo = objVisor->strObtenerFormato(strRegistro); });
    recordformat::Valores definiciones, valores;
    paso([&] { objVisor->ZavEzaheros->ObtenerDatosFormato(tipo, definiciones); });
    bool leidos = false;
    paso([&] { leidos = objVisor->ZavEzaheros->booFTO_CamposValoresCOL(strRegistro, valores, tipo); });
    // The grid is left as it stands when the record could not be cut into values.
    if (leidos) paso([&] { CargarGridValorCampo(valores, definiciones); });
}

void F_DatoFormat::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Until the load the margins are still 0, and the grid would be stretched over the whole
    // window, label included.
    if (!m_booCargada) return;
    const int ancho = width() - m_lngMargenAncho, alto = height() - m_lngMargenAlto;
    if (ancho >= 0 && alto >= 0) m_Grid->resize(ancho, alto);
}

// Leaves the header row and one blank row. Row 1 is removed again and again because the rows below
// move up: with 5 rows it goes three times. The blank row is taken out by CargarGridValorCampo
// once real rows follow it.
void F_DatoFormat::LimpiarGrid() {
    for (int r = 0; r < m_Grid->Rows(); ++r)
        for (int c = 0; c < m_Grid->Cols(); ++c) m_Grid->setTextMatrix(r, c, QString());
    while (m_Grid->Rows() > 2) m_Grid->RemoveItem(1);
}

// The caption goes into row 0, the header; the width is in twips.
void F_DatoFormat::ConfigurarColumna(int p_intColumna, const QString& p_strCabecera, int32_t p_lngAncho,
                                     int p_intAlineacion) {
    m_Grid->setTextMatrix(0, p_intColumna, p_strCabecera);
    m_Grid->setColWidth(p_intColumna, p_lngAncho);
    m_Grid->setColAlignment(p_intColumna, p_intAlineacion);
}

// Each stage, and each field within the loop, runs under its own trap, so one bad definition does
// not keep the other fields, the total or the selection from being done.
void F_DatoFormat::CargarGridValorCampo(const recordformat::Valores& p_Valores,
                                        const recordformat::Valores& p_Definiciones) {
    const QString titulo = QStringLiteral("Cargar Grid Valor Campo");
    const bool euskera = objVisor->strIdioma == QLatin1String("E");
    plat::trap(titulo, [&] { LimpiarGrid(); });
    plat::trap(titulo, [&] {
        ConfigurarColumna(0, euskera ? QStringLiteral("Eremua") : QStringLiteral("Campo"), 1600, kIzquierdaCentro);
        ConfigurarColumna(1, euskera ? QStringLiteral("Luzera") : QStringLiteral("Longitud"), 1600, kCentroArriba);
        ConfigurarColumna(2, euskera ? QStringLiteral("Balioa") : QStringLiteral("Valor"), 20100, kIzquierdaCentro);
    });
    int64_t total = 0;
    for (int i = 1; i <= p_Valores.count(); ++i) {
        plat::trap(titulo, [&] {
            // Both collections count from 1 and are matched by position only: the third value
            // takes its name, attributes and length from the third definition.
            const recordformat::Valores& d = recordformat::coleccionDe(p_Definiciones.item(i));
            plat::Collection<QString> partes;
            common::BFG_STR::DescomponerCadena(texto(d, kAtributos), QStringLiteral(","), partes, 10, true);
            const QString valor =
                recordformat::textoValor(recordformat::coleccionDe(p_Valores.item(i)).item(QStringLiteral("VALOR")));
            QString descripcion = texto(d, kDescripcion), mostrado = valor;
            // The attributes are a comma-separated list; blanks and case do not matter, so "
            // oculto" matches. A hidden field loses its name and text but keeps its row, its
            // length and its share of the total.
            for (const QString& parte : partes)
                if (plat::upper(plat::trimBlanks(parte)) == QLatin1String("OCULTO")) {
                    descripcion.clear();
                    mostrado.clear();
                }
            // Cell by cell: a text may hold the tab that would split a row given whole.
            m_Grid->AddItem(QString());
            const int fila = m_Grid->Rows() - 1;
            m_Grid->setTextMatrix(fila, 0, descripcion);
            // The row shows the length of the value actually cut, while the total adds the length
            // in the definition: a field defined with 9 whose value has 5 characters shows 5 and
            // adds 9. It is taken from valor, not mostrado, so a hidden field still shows its
            // length.
            m_Grid->setTextMatrix(fila, 1, QString::number(valor.size()));
            m_Grid->setTextMatrix(fila, 2, mostrado);
            total += texto(d, kLongitud).toLongLong();
        });
    }
    plat::trap(titulo, [&] {
        // Drops the blank row left by LimpiarGrid, since the fields were added below it: 4 fields
        // make 6 rows, then 5. With no field the grid has 2 rows and the blank one stays, so row 1
        // exists for the selection below.
        if (m_Grid->Rows() > 2) m_Grid->RemoveItem(1);
    });
    // The field column widens to its longest name rather than cut it.
    plat::trap(titulo, [&] {
        const QFontMetricsF fm(m_Grid->font());
        // Qt's item delegates draw a cell's text with this margin, the style's focus frame plus
        // one pixel, on either side.
        const int margen = m_Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_Grid) + 1;
        qreal ancho = 0;
        for (int r = 1; r < m_Grid->Rows(); ++r) ancho = std::max(ancho, fm.horizontalAdvance(m_Grid->TextMatrix(r, 0)));
        // The grid line takes a pixel of the cell; a pixel short elides the name.
        const int linea = m_Grid->showGrid() ? 1 : 0;
        // For a longest name of 120.3 pixels, a margin of 3 and a visible grid line: 121 + 6 + 1 =
        // 128 pixels, then turned into twips to compare with the column width. The column is
        // widened but never narrowed.
        const int32_t necesario =
            static_cast<int32_t>(std::ceil(ancho) + 2 * margen + linea) * dialogs::TwipsPorPixel;
        if (necesario > m_Grid->ColWidth(0)) m_Grid->setColWidth(0, necesario);
    });
    plat::trap(titulo, [&] {
        // The number comes grouped with commas, which are then changed to the system's separator:
        // 1234 gives "1,234", and "1.234" where the separator is a point.
        QString cifra = plat::formatFixed(static_cast<double>(total), 0, true);
        cifra.replace(QLatin1Char(','), common::FuncConversionYColecciones::strSeparadorMiles());
        // The total is added to the text the label already has, so the label's caption must be in
        // place by now; Form_Load loads the messages first.
        m_lblLongitud->setText(m_lblLongitud->text() + cifra +
                               (euskera ? QStringLiteral(" Karaktere.") : QStringLiteral(" Caracteres.")));
    });
    plat::trap(titulo, [&] {
        // Selects the whole first data row: the starting cell is set first and the selection is
        // then extended to the last column.
        m_Grid->setRow(1);
        m_Grid->setCol(0);
        m_Grid->setColSel(m_Grid->Cols() - 1);
        m_Grid->setTopRow(1);
    });
}

}  // namespace submission_viewer
