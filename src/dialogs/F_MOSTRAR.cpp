/*
 * Shows a collection of lines in a text box or a list and prints them. MostrarModal calls
 * Form_Load, which records the current layout, picks the view, fills the printer combo and copies
 * colMensajes, with the lines of strFichero appended, into that view; it then waits in a local
 * event loop that closeEvent ends. cmd_Click prints from colMensajes, not from the control on
 * screen. resizeEvent stretches the controls from the layout Form_Load recorded, so it does
 * nothing before a first load.
 */
#include "dialogs/F_MOSTRAR.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "dialogs/Controles.h"
#include "dialogs/Iconos.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "platform/Fonts.h"
#include "platform/ElidingComboBox.h"
#include "platform/printer/Printer.h"

namespace dialogs {

namespace {
const QString kFuente = QStringLiteral("Courier New");
constexpr double kTamano = 8.25;

}  // namespace

F_MOSTRAR::F_MOSTRAR(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_MOSTRAR"));
    resize(pixels(6045), pixels(4710));

    m_fra = new QGroupBox(this);
    nombrar(m_fra, QStringLiteral("fra"));
    colocar(m_fra, 30, 0, 5955, 4635);

    m_cboImpresoras = new plat::ElidingComboBox(m_fra);
    nombrar(m_cboImpresoras, QStringLiteral("cboImpresoras"));
    colocar(m_cboImpresoras, 120, 210, 5145, 315);

    m_cmd = new QPushButton(m_fra);
    nombrar(m_cmd, QStringLiteral("cmd"));
    colocar(m_cmd, 5370, 180, 405, 375);
    m_cmd->setIcon(iconoImpresora());
    connect(m_cmd, &QPushButton::clicked, this, &F_MOSTRAR::cmd_Click);

    const QFont fuente = plat::windowFont(kFuente, kTamano);
    // The two views share one spot in the frame and both start hidden; Form_Load shows the one
    // that m_intEstilo asks for.
    m_txtMensajes = new QPlainTextEdit(m_fra);
    nombrar(m_txtMensajes, QStringLiteral("txtMensajes"));
    colocar(m_txtMensajes, 90, 630, 5685, 3855);
    m_txtMensajes->setReadOnly(true);
    m_txtMensajes->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtMensajes->setFont(fuente);
    m_txtMensajes->hide();

    m_lstMensajes = new QListWidget(m_fra);
    nombrar(m_lstMensajes, QStringLiteral("lstMensajes"));
    colocar(m_lstMensajes, 90, 630, 5685, 3840);
    m_lstMensajes->setFont(fuente);
    m_lstMensajes->hide();
}

F_MOSTRAR::~F_MOSTRAR() = default;

// The file's lines go after those already in colMensajes, so messages added beforehand come first.
// Nothing here empties the collection: loading again with the same strFichero appends its lines
// again unless Clear is called in between.
void F_MOSTRAR::CargarFichero() {
    if (strFichero.isEmpty()) return;
    // A missing or unreadable file leaves the lines the window already had.
    plat::LineReader lector(plat::LineEnds::Any);
    if (!lector.open(plat::paths::resolve(strFichero))) return;
    while (!lector.atEnd()) colMensajes->add(lector.readLine());
}

void F_MOSTRAR::MostrarModal() {
    // The window may be destroyed while Form_Load or the nested loop runs; vivo turns null then,
    // and no member is touched afterwards.
    QPointer<F_MOSTRAR> vivo(this);
    Form_Load();
    if (!vivo) return;
    setWindowModality(Qt::ApplicationModal);
    showMaximized();
    QEventLoop bucle;
    // The loop lives on this stack frame, so closeEvent may use the pointer only while exec runs;
    // it goes back to null below for that reason.
    m_bucle = &bucle;
    bucle.exec();
    if (vivo) m_bucle = nullptr;
}

void F_MOSTRAR::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    // Each step has a trap of its own, so that a failure in one still lets the later ones run.
    plat::trap(titulo, [&] {
        // The present layout becomes the baseline of resizeEvent, so it must be read before
        // MostrarModal maximises the window. The leading true sets recordada, which lets
        // resizeEvent act.
        const RectTwips v = geometria(this), l = geometria(m_lstMensajes), c = geometria(m_cboImpresoras),
                        b = geometria(m_cmd), f = geometria(m_fra);
        m_disp = {true, v.width, v.height, l.width, l.height, c.width, b.left, f.width, f.height};
    });
    plat::trap(titulo, [&] {
        if (m_intEstilo == 2) {
            m_lstMensajes->show();
            m_lstMensajes->clear();
            m_txtMensajes->hide();
        } else {
            m_txtMensajes->clear();
            m_txtMensajes->show();
            m_lstMensajes->hide();
        }
    });
    plat::trap(titulo, [&] { setWindowTitle(strTitulo); });
    plat::trap(titulo, [&] {
        m_cboImpresoras->clear();
        const QString actual = plat::printer().deviceName();
        for (const QString& nombre : plat::installedPrinters()) {
            // The caption is what the user sees; the device name travels as item data, and
            // cmd_Click reads it back from there.
            m_cboImpresoras->addItem(plat::printerCaption(nombre), nombre);
            if (nombre == actual) m_cboImpresoras->setCurrentIndex(m_cboImpresoras->count() - 1);
        }
    });
    plat::trap(titulo, [&] {
        const bool hay = m_cboImpresoras->count() > 0;
        m_cboImpresoras->setEnabled(hay);
        m_cmd->setEnabled(hay);
    });
    plat::trap(titulo, [&] { CargarFichero(); });
    plat::trap(titulo, [&] {
        // In text mode the lines are joined first and set in one call, instead of changing the
        // document once per line.
        QString texto;
        for (const QString& linea : *colMensajes) {
            if (m_intEstilo == 2)
                m_lstMensajes->addItem(linea);
            else
                texto += linea + QStringLiteral("\r\n");
        }
        if (m_intEstilo != 2) m_txtMensajes->setPlainText(texto);
    });
}

void F_MOSTRAR::cmd_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    plat::quietly([&] {
        // This return leaves just the lambda: with nothing chosen, or a name findPrinter answers
        // with an empty text, printing goes on with the printer already selected.
        if (m_cboImpresoras->currentIndex() < 0) return;
        const QString nombre = plat::findPrinter(m_cboImpresoras->currentData().toString());
        if (!nombre.isEmpty()) plat::printer().select(nombre);
    });
    if (colMensajes->count() > 0) {
        plat::Printer& p = plat::printer();
        plat::quietly([&] { p.setFontName(kFuente); });
        plat::quietly([&] { p.setFontSize(kTamano); });
        // Wrapped line by line, so that one that fails does not keep the rest from printing or
        // endDoc from being called.
        for (const QString& linea : *colMensajes) plat::quietly([&] { p.print(linea); });
        plat::quietly([&] { p.endDoc(); });
    }
    QApplication::restoreOverrideCursor();
}

void F_MOSTRAR::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_disp.recordada) return;
    const RectTwips v = geometria(this);
    // Differences are taken from the recorded baseline, not from the previous size, so rounding
    // does not build up over many resizes. With a baseline width of 6045 and a window now 9045
    // wide, dx is 3000 and a list of 5685 becomes 8685.
    const int32_t dx = v.width - m_disp.ancho, dy = v.height - m_disp.alto;
    plat::quietly([&] { setWidth(m_fra, m_disp.fraAncho + dx); });
    plat::quietly([&] { setHeight(m_fra, m_disp.fraAlto + dy); });
    // Both views take the list's recorded size, the hidden one too. The text box's own design
    // height (3855 against 3840) therefore lasts until the first resize after a load.
    for (QWidget* w : {static_cast<QWidget*>(m_lstMensajes), static_cast<QWidget*>(m_txtMensajes)}) {
        plat::quietly([&] { setWidth(w, m_disp.lstAncho + dx); });
        plat::quietly([&] { setHeight(w, m_disp.lstAlto + dy); });
    }
    plat::quietly([&] { setWidth(m_cboImpresoras, m_disp.cboAncho + dx); });
    // The button moves instead of growing, which keeps it at the right of the widened combo.
    plat::quietly([&] { setLeft(m_cmd, m_disp.cmdLeft + dx); });
}

// A viewer is read and left: Escape closes it as its close button does.
void F_MOSTRAR::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void F_MOSTRAR::closeEvent(QCloseEvent* e) {
    e->accept();
    // Ends the wait in MostrarModal; m_bucle is null when the window was shown some other way.
    if (m_bucle) m_bucle->quit();
}

}  // namespace dialogs
