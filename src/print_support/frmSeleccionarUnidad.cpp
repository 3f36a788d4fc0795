/*
 * Lets the user choose the folder that receives the diskette file and gives the answer back
 * through BooAceptar and strDestino. The constructor builds the fixed-size window, gathers the
 * candidate folders in m_Destinos and finishes with setIdioma, which captions the window and has
 * Rellenar fill the list. Each entry shows a path with its free space but carries the bare folder
 * as its data, so a change of language keeps the choice. Accepting and cancelling set BooAceptar
 * before the dialog ends; strDestino answers in both cases, so BooAceptar is what tells them
 * apart.
 */
#include "print_support/frmSeleccionarUnidad.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>

#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

// Qt hides a window when its flags change, so visibility and geometry are read first and put back
// afterwards. A window that was hidden stays hidden, and a null pointer does nothing.
void BFG_WIN::PonerVentanaEncima(QWidget* p_ventana) {
    if (!p_ventana) return;
    const bool visible = p_ventana->isVisible();
    const QRect g = p_ventana->geometry();
    p_ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    p_ventana->setGeometry(g);
    if (visible) p_ventana->show();
}

namespace {

// A picture of 32 by 32 pixels, drawn by `dibujar` on a transparent ground.
template <class F>
QPixmap dibujo(F&& dibujar) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    dibujar(g);
    return p;
}

// A 3.5-inch diskette: dark case, metal shutter, white label.
QPixmap dibujoDisquete() {
    return dibujo([](QPainter& g) {
        g.setPen(QPen(QColor(20, 20, 40), 1));
        g.setBrush(QColor(50, 60, 110));
        // The step from (26, 3) to (29, 6) is the cut corner of the case.
        g.drawPolygon(QPolygon({{3, 3}, {26, 3}, {29, 6}, {29, 29}, {3, 29}}));
        g.setBrush(QColor(190, 195, 205));
        g.drawRect(9, 3, 13, 9);
        g.setBrush(QColor(50, 60, 110));
        g.drawRect(17, 5, 3, 5);
        g.setBrush(Qt::white);
        g.drawRect(7, 16, 18, 12);
        g.setPen(QColor(150, 150, 170));
        // Three lines of writing, at y = 19, 22 and 25, inside the label that spans 16 to 28.
        for (int y = 19; y <= 25; y += 3) g.drawLine(9, y, 23, y);
    });
}

// A diskette drive: a grey unit with its slot and its light.
QPixmap dibujoUnidad() {
    return dibujo([](QPainter& g) {
        g.setPen(QPen(QColor(70, 70, 70), 1));
        g.setBrush(QColor(205, 205, 200));
        // Half-pixel coordinates make the one-pixel outline cover whole pixels; on whole
        // coordinates antialiasing would smear it over two.
        g.drawRoundedRect(QRectF(2.5, 9.5, 27, 14), 2, 2);
        g.setBrush(QColor(40, 40, 40));
        g.drawRect(7, 14, 18, 2);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 170, 40));
        g.drawEllipse(QPointF(24.5, 19.5), 1.5, 1.5);
    });
}

}  // namespace

frmSeleccionarUnidad::frmSeleccionarUnidad(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSeleccionarUnidad"));
    // This replaces the whole set of flags, so it has to come before PonerVentanaEncima adds the
    // one that keeps the window on top.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Seleccionar Unidad de Destino _"));
    setFixedSize(pixels(7200), pixels(2280));
    BFG_WIN::PonerVentanaEncima(this);

    lblTotalDiscos = new QLabel(this);
    lblTotalDiscos->setObjectName(QStringLiteral("lblTotalDiscos"));
    lblTotalDiscos->setAlignment(Qt::AlignCenter);
    situar(lblTotalDiscos, 1200, 360, 5760, 255);

    for (int i = 0; i < 2; ++i) {
        imgIcono[i] = new QLabel(this);
        imgIcono[i]->setObjectName(QStringLiteral("imgIcono"));
        // Both pictures share one object name; this property tells them apart as 1 and 2, while
        // the array counts from 0.
        imgIcono[i]->setProperty("indice", i + 1);
        imgIcono[i]->setPixmap(i == 0 ? dibujoDisquete() : dibujoUnidad());
        situar(imgIcono[i], 360, i == 0 ? 240 : 1005, 480, 480);
    }

    cboUnidad = new QComboBox(this);
    cboUnidad->setObjectName(QStringLiteral("cboUnidad"));
    cboUnidad->setEditable(false);
    situar(cboUnidad, 1200, 1080, 5760, 315);

    const QFont pequeña = plat::windowFont(QStringLiteral("Small Fonts"), 6.75);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar _"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdAceptar->setFont(pequeña);
    situar(cmdAceptar, 4785, 1560, 1035, 375);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar _"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setFont(pequeña);
    situar(cmdCancelar, 5925, 1560, 1035, 375);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    // Escape and the title bar's close button also end in rejected, without passing through
    // cmdCancelar_Click; this resets BooAceptar for them too.
    connect(this, &QDialog::rejected, this, [this] { BooAceptar = false; });

    // The user's own folder first, then the writable removable media.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString propia = strCarpetaDisquetes();
    // Created before the list is filled, because QStorageInfo cannot measure a folder that does
    // not exist.
    QDir().mkpath(propia);
    m_Destinos << propia;
    QStringList montajes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !v.isReadOnly()) montajes << v.rootPath();
    // When USER is not set, the name of the home folder serves as the user's name in the mount
    // paths.
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty()) usuario = QDir::home().dirName();
    m_Destinos << MediosDelUsuario(montajes, usuario);
    // Comes last because it writes to the label and fills the list from m_Destinos, so both must
    // be ready.
    setIdioma(QStringLiteral("C"));
    QApplication::restoreOverrideCursor();
}

QString frmSeleccionarUnidad::strCarpetaDisquetes() {
    return plat::paths::join(plat::paths::userFolder(), QStringLiteral("Disquetes"));
}

// Keeps the order of the mount points and drops repeated ones. An empty user gives an empty list,
// since no folder could then be told to be that user's.
QStringList frmSeleccionarUnidad::MediosDelUsuario(const QStringList& p_Montajes, const QString& p_strUsuario) {
    QStringList medios;
    if (p_strUsuario.isEmpty()) return medios;
    const QStringList raices = {QStringLiteral("/media/") + p_strUsuario + QLatin1Char('/'),
                                QStringLiteral("/run/media/") + p_strUsuario + QLatin1Char('/')};
    for (const QString& m : p_Montajes) {
        // cleanPath removes a trailing slash while the roots keep theirs, so "/media/u1/USB/" is
        // taken as "/media/u1/USB", whereas "/media/u1" itself and "/media/u10/USB" do not match.
        QString punto = QDir::cleanPath(plat::paths::normalize(m));
        for (const QString& r : raices)
            if (punto.startsWith(r) && punto.size() > r.size() && !medios.contains(punto)) medios << punto;
    }
    return medios;
}

// Whole megabytes, cut off, below 1 GB and tenths of a gigabyte, rounded, from there on:
// 1073741823 bytes give "1023 MB" and 1610612736 give 15 tenths, "1,5 GB".
QString frmSeleccionarUnidad::strEspacioLibre(qint64 p_lngBytes) {
    constexpr qint64 kMB = 1024 * 1024;
    constexpr qint64 kGB = 1024 * kMB;
    // QStorageInfo answers -1 for a volume it cannot read; the list then shows "0 MB".
    if (p_lngBytes < 0) p_lngBytes = 0;
    if (p_lngBytes < kGB) return QString::number(p_lngBytes / kMB) + QStringLiteral(" MB");
    const qint64 decimas = (p_lngBytes * 10 + kGB / 2) / kGB;
    return QString::number(decimas / 10) + QLatin1Char(',') + QString::number(decimas % 10) + QStringLiteral(" GB");
}

void frmSeleccionarUnidad::setIdioma(const QString& p_strIdioma) {
    const bool castellano = plat::upper(plat::trimBlanks(p_strIdioma)) == QStringLiteral("C");
    lblTotalDiscos->setText(castellano ? QStringLiteral("1.44 MB Diskette 1/")
                                       : QStringLiteral("1.44 MB-ko disketea 1/"));
    // Stored before Rellenar, which reads it to word the free space.
    m_booCastellano = castellano;
    Rellenar();
}

// The selection is remembered by folder, not by text, because the text changes with the language
// and the free space. With no earlier selection, or one that is gone, the first entry is taken:
// the user's own folder.
void frmSeleccionarUnidad::Rellenar() {
    const QString elegida = cboUnidad->currentData().toString();
    cboUnidad->clear();
    for (const QString& carpeta : m_Destinos) {
        const QString libre = strEspacioLibre(QStorageInfo(carpeta).bytesAvailable());
        cboUnidad->addItem(plat::paths::displayPath(carpeta) + QStringLiteral(" (") + libre +
                               (m_booCastellano ? QStringLiteral(" libres)") : QStringLiteral(" libre)")),
                           carpeta);
    }
    const int i = cboUnidad->findData(elegida);
    cboUnidad->setCurrentIndex(i >= 0 ? i : 0);
}

// An entry with a folder as its data answers with that folder unchanged. Otherwise the text is cut
// after its first colon, or used whole when it has none, and upper-cased.
QString frmSeleccionarUnidad::strDestino() const {
    const QVariant carpeta = cboUnidad->currentData();
    if (carpeta.isValid() && !carpeta.toString().isEmpty()) return carpeta.toString();
    const QString texto = cboUnidad->currentText();
    const qsizetype dosPuntos = texto.indexOf(QLatin1Char(':'));
    return plat::upper(dosPuntos >= 0 ? texto.left(dosPuntos + 1) : texto);
}

void frmSeleccionarUnidad::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred at each show on the whole screen, not on the area left free by panels.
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
