#include "screens/F_INICIO.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/Fonts.h"
#include "screens/Controles.h"

namespace screens {

F_INICIO::F_INICIO(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    nombrar(this, QStringLiteral("F_INICIO"));
    resize(pixels(4395), pixels(4905));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    fraInicio = new QGroupBox(this);
    nombrar(fraInicio, QStringLiteral("fraInicio"));
    colocar(fraInicio, 0, -60, 4395, 4965);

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

    lblMensaje = new QLabel(QStringLiteral("Mensaje ..."), fraInicio);
    nombrar(lblMensaje, QStringLiteral("lblMensaje"));
    colocar(lblMensaje, 60, 4710, 4245, 195);
}

F_INICIO::~F_INICIO() = default;

void F_INICIO::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_booCargada) Form_Load();
}

void F_INICIO::Form_Load() {
    m_booCargada = true;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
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
    QCoreApplication::processEvents();
}

void F_INICIO::Descargar() {
    if (m_booDescargada) return;
    m_booDescargada = true;
    close();
}

QString F_INICIO::strTextoCaption() const {
    return lblCaption->text();
}

QString F_INICIO::strTextoAplicacion() const {
    return lblAplicacion->text();
}

QString F_INICIO::strTextoMensaje() const {
    return lblMensaje->text();
}

}  // namespace screens
