/*
 * Builds a frameless start-up window from labels at fixed twips positions and reports progress in
 * its bottom line. The first showEvent runs Form_Load, which centres the window and copies the
 * public strings into the labels, so they must be set before that. The start-up code then calls
 * setStrMensaje between its steps, and Descargar ends the window's use for good.
 */
#include "screens/F_INICIO.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "platform/Fonts.h"
#include "screens/Controles.h"

namespace screens {

namespace {

// The window's edge: a borderless window on a light desktop needs one of
// its own. A raised edge of two pixels, dark outside, drawn over the frame
// that fills the window.
class BordeInicio : public QWidget {
  public:
    // The edge covers the whole window, so mouse events must pass through it and its inside must
    // stay unpainted for the labels to show.
    explicit BordeInicio(QWidget* ventana) : QWidget(ventana) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    static constexpr int Grosor = 2;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        const QRect r = rect();
        g.setPen(QColor(64, 64, 64));
        g.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect d = r.adjusted(1, 1, -2, -2);
        g.setPen(palette().color(QPalette::Light));
        g.drawLine(d.topLeft(), d.topRight());
        g.drawLine(d.topLeft(), d.bottomLeft());
        // Drawn after the light lines, so the two corners they share end up in the darker colour.
        g.setPen(palette().color(QPalette::Mid));
        g.drawLine(d.bottomLeft(), d.bottomRight());
        g.drawLine(d.topRight(), d.bottomRight());
    }
};

}  // namespace

F_INICIO::F_INICIO(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    nombrar(this, QStringLiteral("F_INICIO"));
    resize(pixels(4395), pixels(4905));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    fraInicio = new QGroupBox(this);
    nombrar(fraInicio, QStringLiteral("fraInicio"));
    // Starts 4 pixels above the window (-60 twips) and is 60 twips taller, so its bottom still
    // meets the window's: 4965 - 60 = 4905.
    colocar(fraInicio, 0, -60, 4395, 4965);

    // Created before the labels: later siblings stack above it.
    Image1 = new QLabel(fraInicio);
    nombrar(Image1, QStringLiteral("Image1"));
    colocar(Image1, 60, 150, 4245, 4740);

    lblCaption = new QLabel(fraInicio);
    nombrar(lblCaption, QStringLiteral("lblCaption"));
    colocar(lblCaption, 90, 180, 4155, 555);
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 18));

    lblAplicacion = new QLabel(fraInicio);
    nombrar(lblAplicacion, QStringLiteral("lblAplicacion"));
    colocar(lblAplicacion, 150, 1260, 4035, 2535);
    lblAplicacion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAplicacion->setWordWrap(true);
    lblAplicacion->setFont(plat::windowFont(QStringLiteral("Arial"), 14.25));

    // Four pixels higher than designed, so that the line's descenders keep
    // clear of the window's edge.
    lblMensaje = new QLabel(QStringLiteral("Mensaje ..."), fraInicio);
    nombrar(lblMensaje, QStringLiteral("lblMensaje"));
    colocar(lblMensaje, 60, 4650, 4245, 195);

    m_borde = new BordeInicio(this);
    m_borde->setGeometry(rect());
    m_borde->raise();
}

// The constructor resizes before m_borde exists, but Qt holds back a hidden widget's resize event
// until it is shown.
void F_INICIO::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    m_borde->setGeometry(rect());
}

F_INICIO::~F_INICIO() = default;

void F_INICIO::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_booCargada) Form_Load();
}

void F_INICIO::Form_Load() {
    // Set first, because setStrMensaje below runs pending events and a show event among them must
    // not load again.
    m_booCargada = true;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        // The screen's origin counts on a second monitor: for 1920 pixels starting at x 1920, a
        // 293-pixel window goes to 1920 + 813 = 2733.
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    lblCaption->setText(strCaption);
    lblAplicacion->setText(strAplicacion + QStringLiteral("\r\n") + strEjercicio);
    setStrMensaje(QStringLiteral("Iniciando Aplicación"));
}

void F_INICIO::setStrMensaje(const QString& p_strMensaje) {
    if (m_booDescargada) return;
    lblMensaje->setText(p_strMensaje + QStringLiteral(" ..."));
    if (isVisible()) repaint();
    // Runs any pending event, input and timers included, so callers must expect other handlers to
    // run inside this call.
    QCoreApplication::processEvents();
}

void F_INICIO::Descargar() {
    if (m_booDescargada) return;
    // Set before close(), so a message sent while closing is dropped. It is never reset.
    m_booDescargada = true;
    close();
}

QString F_INICIO::strTextoCaption() const {
    return lblCaption->text();
}

QString F_INICIO::strTextoAplicacion() const {
    return lblAplicacion->text();
}

// Includes the " ..." that setStrMensaje appends.
QString F_INICIO::strTextoMensaje() const {
    return lblMensaje->text();
}

}  // namespace screens
