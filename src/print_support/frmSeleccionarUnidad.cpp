#include "print_support/frmSeleccionarUnidad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>

#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

void BFG_WIN::PonerVentanaEncima(QWidget* p_ventana) {
    if (!p_ventana) return;
    const bool visible = p_ventana->isVisible();
    const QRect g = p_ventana->geometry();
    p_ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    p_ventana->setGeometry(g);
    if (visible) p_ventana->show();
}

frmSeleccionarUnidad::frmSeleccionarUnidad(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSeleccionarUnidad"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Seleccionar Unidad de Destino _"));
    setFixedSize(pixels(4575), pixels(2280));
    BFG_WIN::PonerVentanaEncima(this);

    lblTotalDiscos = new QLabel(QStringLiteral("1.44 MB Diskette 1/"), this);
    lblTotalDiscos->setObjectName(QStringLiteral("lblTotalDiscos"));
    lblTotalDiscos->setAlignment(Qt::AlignCenter);
    situar(lblTotalDiscos, 1200, 360, 3015, 255);

    cboUnidad = new QComboBox(this);
    cboUnidad->setObjectName(QStringLiteral("cboUnidad"));
    cboUnidad->setEditable(false);
    situar(cboUnidad, 1200, 1080, 3135, 315);

    const QFont pequeña = plat::windowFont(QStringLiteral("Small Fonts"), 6.75);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar _"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdAceptar->setFont(pequeña);
    situar(cmdAceptar, 2160, 1560, 1035, 375);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar _"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setFont(pequeña);
    situar(cmdCancelar, 3300, 1560, 1035, 375);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(this, &QDialog::rejected, this, [this] { BooAceptar = false; });

    // The writable mounted volumes stand for the drives.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || v.isReadOnly()) continue;
        const QString nombre = v.displayName();
        const QString texto = nombre.isEmpty() || nombre == v.rootPath()
                                  ? v.rootPath()
                                  : v.rootPath() + QStringLiteral(" [") + nombre + QLatin1Char(']');
        cboUnidad->addItem(texto, v.rootPath());
    }
    if (cboUnidad->count() > 0) cboUnidad->setCurrentIndex(0);
    QApplication::restoreOverrideCursor();
}

QString frmSeleccionarUnidad::strDestino() const {
    const QVariant carpeta = cboUnidad->currentData();
    if (carpeta.isValid() && !carpeta.toString().isEmpty()) return carpeta.toString();
    const QString texto = cboUnidad->currentText();
    const qsizetype dosPuntos = texto.indexOf(QLatin1Char(':'));
    return plat::upper(dosPuntos >= 0 ? texto.left(dosPuntos + 1) : texto);
}

void frmSeleccionarUnidad::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* pantalla = screen()) {
        const QRect g = pantalla->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

void frmSeleccionarUnidad::cmdAceptar_Click() {
    BooAceptar = true;
    accept();
}

void frmSeleccionarUnidad::cmdCancelar_Click() {
    BooAceptar = false;
    reject();
}

}  // namespace print_support
