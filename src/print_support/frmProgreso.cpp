#include "print_support/frmProgreso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

ctlBarraProgreso::ctlBarraProgreso(QWidget* p_Caja) : QWidget(p_Caja) {
    setObjectName(QStringLiteral("barProgreso"));
    setGeometry(p_Caja->rect());
    setFixedSize(size());
    setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Until the first progress, the percentage without a text: a small
    // blue patch in the box, as the window has always been drawn.
    m_rectBarra = QRect(pixels(60), pixels(160), pixels(150), pixels(315));
    m_rectPorcentaje = QRect(pixels(1170), pixels(240), pixels(105), pixels(195));
    m_Medidor = new QLabel(this);
    m_Medidor->hide();
}

void ctlBarraProgreso::setMostrada(bool p_booMostrada) {
    if (m_booMostrada == p_booMostrada) return;
    m_booMostrada = p_booMostrada;
    update();
}

void ctlBarraProgreso::setAnchoBarra(int p_intAncho) {
    if (m_rectBarra.width() == p_intAncho) return;
    m_rectBarra.setWidth(p_intAncho);
    if (m_booMostrada) update();
}

QSize ctlBarraProgreso::medida(const QString& p_strTexto) {
    auto m = std::find_if(m_colMedidas.begin(), m_colMedidas.end(),
                          [&](const auto& x) { return x.first == p_strTexto; });
    if (m != m_colMedidas.end()) return m->second;
    m_Medidor->setText(p_strTexto);
    const QSize s = m_Medidor->sizeHint();
    if (m_colMedidas.size() == kMedidasRecordadas) m_colMedidas.erase(m_colMedidas.begin());
    m_colMedidas.emplace_back(p_strTexto, s);
    return s;
}

void ctlBarraProgreso::setPorcentaje(const QString& p_strTexto, bool p_booAzul) {
    if (m_strPorcentaje == p_strTexto && m_booAzul == p_booAzul) return;
    if (m_strPorcentaje != p_strTexto) {
        m_strPorcentaje = p_strTexto;
        m_rectPorcentaje.setSize(medida(p_strTexto));
    }
    m_booAzul = p_booAzul;
    if (m_booMostrada) update();
}

void ctlBarraProgreso::setIzquierdaPorcentaje(int p_intIzquierda) {
    if (m_rectPorcentaje.x() == p_intIzquierda) return;
    m_rectPorcentaje.moveLeft(p_intIzquierda);
    if (m_booMostrada) update();
}

void ctlBarraProgreso::paintEvent(QPaintEvent*) {
    if (!m_booMostrada) return;
    QPainter p(this);
    const QColor azul(0, 0, 255);
    if (!m_rectBarra.isEmpty()) p.fillRect(m_rectBarra, azul);
    // As a label of its colours would draw it.
    const QPalette menu = QApplication::palette("QMenu");
    QPalette colores = palette();
    colores.setColor(QPalette::Window, m_booAzul ? azul : menu.color(QPalette::Window));
    colores.setColor(QPalette::WindowText, m_booAzul ? QColor(Qt::white) : menu.color(QPalette::WindowText));
    p.fillRect(m_rectPorcentaje, colores.brush(QPalette::Window));
    style()->drawItemText(&p, m_rectPorcentaje, Qt::AlignCenter, colores, isEnabled(), m_strPorcentaje,
                          QPalette::WindowText);
}

frmProgreso::frmProgreso()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmProgreso"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Nombre de la aplicación"));
    setFixedSize(pixels(5235), pixels(2220));

    lblProceso = new QLabel(this);
    lblProceso->setObjectName(QStringLiteral("lblProceso"));
    lblProceso->setAlignment(Qt::AlignCenter);
    lblProceso->setWordWrap(true);
    situar(lblProceso, 180, 360, 4875, 555);
    // Its size never follows its text: a new text need not ask the window
    // to lay out again.
    lblProceso->setFixedSize(lblProceso->size());

    fraEtiqueta = new QFrame(this);
    fraEtiqueta->setObjectName(QStringLiteral("fraEtiqueta"));
    fraEtiqueta->setFrameShape(QFrame::Box);
    situar(fraEtiqueta, 120, 1020, 4995, 540);

    barProgreso = new ctlBarraProgreso(fraEtiqueta);

    lblProcesoGeneral = new QLabel(this);
    lblProcesoGeneral->setObjectName(QStringLiteral("lblProcesoGeneral"));
    situar(lblProcesoGeneral, 180, 1800, 3315, 255);
    lblProcesoGeneral->setFixedSize(lblProcesoGeneral->size());

    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    situar(cmdCancelar, 3660, 1680, 1485, 435);
    cmdCancelar->installEventFilter(this);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    m_Pendiente.setSingleShot(true);
    connect(&m_Pendiente, &QTimer::timeout, this, [this] { Dibujar(); });
}

void frmProgreso::Dibujar() {
    m_Pendiente.stop();
    m_booDibujando = true;
    repaint();
    m_booDibujando = false;
    if (isVisible()) m_relojDibujo.start();
}

bool frmProgreso::event(QEvent* e) {
    if (e->type() != QEvent::UpdateRequest || m_booDibujando) return QWidget::event(e);
    // What Qt would draw of the changes: held while the last drawing is
    // recent, and drawn when the interval runs out.
    if (m_relojDibujo.isValid() && m_relojDibujo.elapsed() < kIntervaloMs) {
        if (!m_Pendiente.isActive()) m_Pendiente.start(int(kIntervaloMs - m_relojDibujo.elapsed()));
        return true;
    }
    const bool hecho = QWidget::event(e);
    m_relojDibujo.start();
    return hecho;
}

void frmProgreso::MostrarCambios(bool p_booAhora) {
    if (p_booAhora || !m_relojDibujo.isValid() || m_relojDibujo.elapsed() >= kIntervaloMs) {
        Dibujar();
        return;
    }
    if (!m_Pendiente.isActive()) m_Pendiente.start(int(kIntervaloMs - m_relojDibujo.elapsed()));
}

void frmProgreso::Cargar() {
    if (m_booCargado) return;
    m_booCargado = true;
    const bool castellano = plat::upper(plat::trimBlanks(strIdioma)) == QStringLiteral("C");
    cmdCancelar->setText(castellano ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
    if (const QScreen* pantalla = screen()) {
        const QRect g = pantalla->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    setWindowTitle(QString());
    lblProceso->clear();
    setAnchoBarra(0);
    Dibujar();
}

void frmProgreso::setAnchoBarra(double p_dblTwips) {
    m_dblAnchoBarra = p_dblTwips;
    // The full bar is as wide as its box and starts inside it: it is drawn
    // up to the box's inner edge, as far from it as from the left one.
    const int dentro = fraEtiqueta->width() - 2 * barProgreso->rectBarra().x();
    barProgreso->setAnchoBarra(std::clamp(pixels(p_dblTwips), 0, std::max(dentro, 0)));
}

double frmProgreso::dblAnchoBarraVisible() const {
    return twips(barProgreso->rectBarra().width());
}

void frmProgreso::setIzquierdaPorcentaje(double p_dblTwips) {
    m_dblIzquierdaPorcentaje = p_dblTwips;
    barProgreso->setIzquierdaPorcentaje(pixels(p_dblTwips));
}

bool frmProgreso::preguntar() {
    return plat::msgBox(strMensajeCancelacion, plat::mb::YesNo | plat::mb::Question, windowTitle()) ==
           plat::mb::Yes;
}

void frmProgreso::cmdCancelar_Click() {
    if (preguntar()) booCancelado = true;
}

void frmProgreso::CerrarSinPreguntar() {
    m_booCierrePrograma = true;
    close();
    m_booCierrePrograma = false;
}

void frmProgreso::closeEvent(QCloseEvent* e) {
    if (m_booCierrePrograma) {
        e->accept();
        return;
    }
    if (preguntar()) {
        booCancelado = true;
        e->accept();
    } else {
        e->ignore();
    }
}

bool frmProgreso::eventFilter(QObject* o, QEvent* e) {
    if (o == cmdCancelar && e->type() == QEvent::Enter) setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(o, e);
}

}  // namespace print_support
