/*
 * Shows the progress of a long run that goes on in the user-interface thread, so the window lives
 * on the events it processes itself. Show copies the public settings into the widgets through
 * Cargar; lngMinimo and lngMaximo are read only there. Avanzar and the timer both step the bar
 * through Incrementar until Descargar hides the window, which can then be shown again. Since
 * processing events may unload or delete the window, the loading and stepping code tests
 * m_booCargado, m_booMostrado and QPointer guards afterwards.
 */
#include "dialogs/F_AVANCE.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "dialogs/Controles.h"
#include "platform/NumberText.h"
#include "platform/Fonts.h"

namespace dialogs {

namespace {
constexpr int kAncho = 4740, kAlto = 1545;
constexpr int kIntervaloDiseno = 1000;
constexpr int kIntervaloMaximo = 65535;
}  // namespace

F_AVANCE::F_AVANCE(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("F_AVANCE"));
    setWindowTitle(QStringLiteral("Orveldia"));
    setFixedSize(pixels(kAncho), pixels(kAlto));
    setCursor(Qt::BusyCursor);

    m_lblTitulo = new QLabel(this);
    nombrar(m_lblTitulo, QStringLiteral("lblTitulo"));
    colocar(m_lblTitulo, 90, 150, 4485, 255);
    m_lblTitulo->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    m_lblMensaje = new QLabel(this);
    nombrar(m_lblMensaje, QStringLiteral("lblMensaje"));
    colocar(m_lblMensaje, 180, 600, 3015, 375);
    // Room for two lines: a long name breaks at its blanks.
    m_lblMensaje->setWordWrap(true);

    m_cmdCancelar = new QPushButton(QStringLiteral("&Cancelar _ "), this);
    nombrar(m_cmdCancelar, QStringLiteral("cmdCancelar"));
    colocar(m_cmdCancelar, 3360, 570, 1125, 435);
    m_cmdCancelar->setCursor(Qt::ArrowCursor);
    // Only raises the flag for the caller to poll; Clear lowers it, Show does not.
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { booCancelarPulsado = true; });

    m_Pgb = new QProgressBar(this);
    nombrar(m_Pgb, QStringLiteral("Pgb"));
    m_Pgb->setTextVisible(false);
    colocar(m_Pgb, 0, kAlto - 375, kAncho, 375);

    m_Timer = new QTimer(this);
    m_Timer->setObjectName(QStringLiteral("Timer"));
    m_Timer->setInterval(kIntervaloDiseno);
    connect(m_Timer, &QTimer::timeout, this, &F_AVANCE::Timer_Timer);
}

F_AVANCE::~F_AVANCE() = default;

void F_AVANCE::setStrTitulo(const QString& v) {
    m_strTitulo = v;
    if (!m_booMostrado) return;
    m_lblTitulo->setText(v);
    QApplication::processEvents();
}

void F_AVANCE::setStrCancelar(const QString& v) {
    m_strCancelar = v;
    if (m_booMostrado) m_cmdCancelar->setText(v);
}

void F_AVANCE::setStrMensaje(const QString& v) {
    m_strMensaje = v;
    if (!m_booMostrado) return;
    m_lblMensaje->setText(v);
    ProcesarEventos();
}

void F_AVANCE::Show() {
    QPointer<F_AVANCE> vivo(this);
    if (!m_booCargado) {
        Cargar();
        // Unloaded by an event processed while it was loading: not shown.
        if (!vivo || !m_booCargado) return;
    }
    show();
    raise();
}

// Both flags go up first, so that a setter called while events run writes to the widgets, and an
// unload in that time shows as m_booCargado turned false.
void F_AVANCE::Cargar() {
    QPointer<F_AVANCE> vivo(this);
    m_booCargado = true;
    m_booMostrado = true;
    m_lblMensaje->setText(m_strMensaje);
    QApplication::processEvents();
    if (!vivo || !m_booCargado) return;
    m_lblTitulo->setText(m_strTitulo);
    QApplication::processEvents();
    if (!vivo || !m_booCargado) return;
    m_cmdCancelar->setText(m_strCancelar);
    m_cmdCancelar->setEnabled(booHabilitarCancelar);
    // A new load starts from the bar's design range.
    m_min = 0;
    m_max = 100;
    // Each limit is checked against the other as it stands, so a minimum of 100 or more is refused
    // here and a maximum not above the minimum leaves 100.
    ponerMinimo(lngMinimo);
    ponerMaximo(lngMaximo);
    ponerValor(m_min);
    m_Timer->stop();
    m_Timer->setInterval(kIntervaloDiseno);
    if (booAutoIncremento) {
        // 0.3 seconds give 300 ms; a negative time or one over 65535 ms keeps the 1000 ms set
        // above.
        const double ms = std::floor(dblSegundos * 1000.0);
        if (ms >= 0 && ms <= kIntervaloMaximo) m_Timer->setInterval(static_cast<int>(ms));
        // An interval of 0 keeps the timer from ever firing.
        if (m_Timer->interval() > 0) m_Timer->start();
    }
    update();
    QApplication::processEvents();
    if (!vivo || !m_booCargado) return;
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect s = pantalla->geometry();
        // Centred across, and one window height above the middle: at 103 pixels high on a
        // 1080-pixel screen, y is 385.
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2 - height());
    }
}

void F_AVANCE::Avanzar(const QString& p_strMensaje) {
    Incrementar(lngIncremento, p_strMensaje);
}

// Moves the bar one step, never past its maximum: at 8 of 10 a step of 5 stops at 10. Does nothing
// unless the window is shown.
void F_AVANCE::Incrementar(int p_lngIncremento, const QString& p_strMensaje) {
    if (!m_booMostrado) return;
    QPointer<F_AVANCE> vivo(this);
    if (p_strMensaje != mensajeSinCambio()) {
        setStrMensaje(p_strMensaje);
        if (!vivo || !m_booMostrado) return;
    }
    // A full bar returns to its minimum and steps on in the same call, so a range of 1 to 10 goes
    // from 10 to 2 with a step of 1.
    if (!(m_valor < m_max) && booAutoReverse) ponerValor(m_min);
    if (m_valor < m_max) {
        double nuevo = 0;
        try {
            nuevo = plat::roundToLong(m_valor + p_lngIncremento);
            if (!(nuevo < m_max)) nuevo = plat::roundToLong(m_max);
        } catch (const std::exception&) {
            // A sum that cannot be rounded to a long leaves the bar where it is.
            nuevo = m_valor;
        }
        ponerValor(nuevo);
    }
    ProcesarEventos();
}

void F_AVANCE::ProcesarEventos() {
    constexpr qint64 kFotograma = 15;
    // The clock restarts after the events have run, so at least 15 ms pass between one round and
    // the next.
    if (m_ultimosEventos.isValid() && m_ultimosEventos.elapsed() < kFotograma) return;
    QApplication::processEvents();
    m_ultimosEventos.start();
}

void F_AVANCE::Descargar(bool p_booRapido) {
    QPointer<F_AVANCE> vivo(this);
    if (p_booRapido) {
        m_cmdCancelar->setEnabled(false);
        // A timer tick during the steps below could otherwise move the bar or send it back to the
        // minimum. The settings stay off afterwards.
        booAutoReverse = false;
        booAutoIncremento = false;
        // Ends as soon as a step stops moving the bar: a window that was
        // never shown, was cleared or steps by zero or less would otherwise
        // never reach its maximum.
        while (m_booMostrado && m_valor < m_max) {
            const double antes = m_valor;
            Avanzar(mensajeSinCambio());
            if (!vivo) return;
            if (!(m_valor > antes)) break;
        }
    }
    hide();
    Descargado();
}

void F_AVANCE::Descargado() {
    m_Timer->stop();
    m_booMostrado = false;
    m_booCargado = false;
}

// Restores the defaults without hiding the window: m_booMostrado falls, so setters only store
// their text and steps do nothing until the window is loaded again.
void F_AVANCE::Clear() {
    lngMinimo = 1;
    lngMaximo = 100;
    lngIncremento = 1;
    booHabilitarCancelar = false;
    booAutoReverse = false;
    booAutoIncremento = false;
    dblSegundos = 0.3;
    booCancelarPulsado = false;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_booMostrado = false;
}

int F_AVANCE::intervaloTimer() const {
    return m_Timer->interval();
}
bool F_AVANCE::timerActivo() const {
    return m_Timer->isActive();
}

void F_AVANCE::closeEvent(QCloseEvent* e) {
    // The window has no close box; only Descargar closes it.
    e->ignore();
}

void F_AVANCE::keyPressEvent(QKeyEvent* e) {
    // Esc presses the cancel button (nothing when it is disabled).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        m_cmdCancelar->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void F_AVANCE::Timer_Timer() {
    if (booAutoIncremento) Avanzar(mensajeSinCambio());
}

// The bar refuses a range that is not increasing and a value outside it.
void F_AVANCE::ponerMinimo(double v) {
    if (v >= m_max) return;
    m_min = v;
    if (m_valor < m_min) m_valor = m_min;
    m_Pgb->setRange(static_cast<int>(m_min), static_cast<int>(m_max));
}

void F_AVANCE::ponerMaximo(double v) {
    if (v <= m_min) return;
    m_max = v;
    if (m_valor > m_max) m_valor = m_max;
    m_Pgb->setRange(static_cast<int>(m_min), static_cast<int>(m_max));
}

void F_AVANCE::ponerValor(double v) {
    // A value outside the range is dropped, not clamped; Incrementar does its own limiting at the
    // top.
    if (v < m_min || v > m_max) return;
    m_valor = v;
    m_Pgb->setValue(static_cast<int>(v));
}

}  // namespace dialogs
