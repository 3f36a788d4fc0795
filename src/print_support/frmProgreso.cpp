#include "print_support/frmProgreso.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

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

    fraEtiqueta = new QFrame(this);
    fraEtiqueta->setObjectName(QStringLiteral("fraEtiqueta"));
    fraEtiqueta->setFrameShape(QFrame::Box);
    situar(fraEtiqueta, 120, 1020, 4995, 540);

    lblProgreso = new QLabel(fraEtiqueta);
    lblProgreso->setObjectName(QStringLiteral("lblProgreso"));
    lblProgreso->setAutoFillBackground(true);
    QPalette azul = lblProgreso->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 255));
    azul.setColor(QPalette::WindowText, Qt::white);
    lblProgreso->setPalette(azul);
    situar(lblProgreso, 60, 160, 150, 315);

    lblPorcentajeProgreso = new QLabel(fraEtiqueta);
    lblPorcentajeProgreso->setObjectName(QStringLiteral("lblPorcentajeProgreso"));
    lblPorcentajeProgreso->setAutoFillBackground(true);
    lblPorcentajeProgreso->setPalette(azul);
    lblPorcentajeProgreso->setAlignment(Qt::AlignCenter);
    lblPorcentajeProgreso->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    situar(lblPorcentajeProgreso, 1170, 240, 105, 195);

    lblProcesoGeneral = new QLabel(this);
    lblProcesoGeneral->setObjectName(QStringLiteral("lblProcesoGeneral"));
    situar(lblProcesoGeneral, 180, 1800, 3315, 255);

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
    const int dentro = fraEtiqueta->width() - 2 * lblProgreso->x();
    lblProgreso->resize(std::clamp(pixels(p_dblTwips), 0, std::max(dentro, 0)), lblProgreso->height());
}

double frmProgreso::dblAnchoBarraVisible() const {
    return twips(lblProgreso->width());
}

void frmProgreso::setIzquierdaPorcentaje(double p_dblTwips) {
    m_dblIzquierdaPorcentaje = p_dblTwips;
    lblPorcentajeProgreso->move(pixels(p_dblTwips), lblPorcentajeProgreso->y());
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
