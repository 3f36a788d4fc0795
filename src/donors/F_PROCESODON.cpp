#include "donors/F_PROCESODON.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

#include "declarants/Comun.h"
#include "declarants/Emblema.h"
#include "declarants/VentanaHija.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"

namespace donors {

namespace {

constexpr double kAnchoMarco = 7200, kAltoMarco = 5400;

}  // namespace

F_PROCESODON::F_PROCESODON(QWidget* parent) : QWidget(parent) {
    screens::nombrar(this, QStringLiteral("F_PROCESODON"));
    setWindowTitle(QStringLiteral("CERTIFICADO DE DONATIVOS_"));
    resize(screens::pixels(kAnchoMarco + 480), screens::pixels(kAltoMarco + 480));

    fra = new QGroupBox(this);
    screens::nombrar(fra, QStringLiteral("fra"));
    screens::colocar(fra, 240, 240, kAnchoMarco, kAltoMarco);
    fra->setFlat(true);

    declarants::CrearEmblema(fra, 120, 120, 390, 570);
    screens::nombrar(fra->findChild<QLabel*>(QStringLiteral("imgEscudo")), QStringLiteral("Image1"));

    lbl = new QLabel(QStringLiteral("CERTIFICADO DE DONATIVOS_"), fra);
    screens::nombrar(lbl, QStringLiteral("lbl"));
    screens::colocar(lbl, 600, 270, kAnchoMarco - 1200, 285);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setFont(plat::windowFont(plat::kApplicationFontName, 9.75, true));

    lstDon = new QListWidget(fra);
    screens::nombrar(lstDon, QStringLiteral("lstDon"));
    screens::colocar(lstDon, 120, 840, kAnchoMarco - 240, kAltoMarco - 1560);
    lstDon->setFont(plat::windowFont(QStringLiteral("Courier New"), 8.25));

    cmdSalir = new QPushButton(QStringLiteral("&Salir"), fra);
    screens::nombrar(cmdSalir, QStringLiteral("cmdSalir"));
    screens::colocar(cmdSalir, kAnchoMarco - 1335, kAltoMarco - 555, 1215, 375);
    cmdSalir->setEnabled(false);
    cmdSalir->setAutoDefault(false);
    connect(cmdSalir, &QPushButton::clicked, this, [this] { Cerrar(); });
}

F_PROCESODON::~F_PROCESODON() {
    // The workspace's frame goes with the window.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        setParent(nullptr);
        marco->deleteLater();
    }
}

void F_PROCESODON::Show() {
    plat::quietly([&] {
        // Kept when it closes: the run reads booActivo and releases it.
        if (!m_booCargada) declarants::MostrarHija(this, true, false);
    });
}

void F_PROCESODON::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_booCargada) return;
    m_booCargada = true;
    Form_Load();
    Centrar();
}

void F_PROCESODON::Form_Load() {
    plat::quietly([&] { cmdSalir->setText(strIdioma == u"E" ? QStringLiteral("&Irten") : QStringLiteral("&Salir")); });
    plat::quietly([&] {
        lbl->setText(declarants::mensaje(QStringLiteral("PAN"), 66, strIdioma));
        setWindowTitle(lbl->text());
    });
    booActivo = true;
}

void F_PROCESODON::Centrar() {
    plat::quietly([&] {
        fra->move(std::max(0, (width() - fra->width()) / 2), std::max(0, (height() - fra->height()) / 2));
    });
}

void F_PROCESODON::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Centrar();
}

void F_PROCESODON::AgregarDonante(const QString& p_strTexto) {
    plat::quietly([&] {
        const QString texto = plat::trimBlanks(p_strTexto);
        const QString numero = QStringLiteral("%1").arg(lstDon->count() + 1, 4, 10, QLatin1Char('0'));
        const QString relleno(std::max<qsizetype>(0, 40 - texto.size()), QLatin1Char(' '));
        lstDon->addItem(numero + u'.' + texto + relleno + QStringLiteral(" ..."));
        lstDon->setCurrentRow(lstDon->count() - 1);
        lstDon->scrollToItem(lstDon->currentItem());
    });
    plat::quietly([] { QCoreApplication::processEvents(); });
}

void F_PROCESODON::AsignarValidacion(bool p_booCorrecto) {
    plat::quietly([&] {
        const QString resultado = declarants::mensaje(QStringLiteral("VAL"), p_booCorrecto ? 9 : 10, strIdioma);
        if (QListWidgetItem* ultimo = lstDon->item(lstDon->count() - 1))
            ultimo->setText(ultimo->text() + u' ' + resultado);
    });
    plat::quietly([] { QCoreApplication::processEvents(); });
    if (!p_booCorrecto) booMarcaError = true;
}

void F_PROCESODON::FinValidacion() {
    plat::quietly([&] { cmdSalir->setEnabled(booMarcaError); });
}

void F_PROCESODON::Cerrar() {
    plat::quietly([&] {
        Descargar();
        declarants::CerrarHija(this);
    });
}

void F_PROCESODON::Descargar() {
    if (!booActivo) return;
    booActivo = false;
    emit Descargada();
}

void F_PROCESODON::closeEvent(QCloseEvent* e) {
    Descargar();
    e->accept();
}

}  // namespace donors
