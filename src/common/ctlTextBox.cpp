#include "common/ctlTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <cmath>
#include <exception>

#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace common {

namespace {

const QString kFormatos[] = {QStringLiteral("TEXTO"),  QStringLiteral("NUMERO"), QStringLiteral("IMPORTE"),
                             QStringLiteral("CODIGO"), QStringLiteral("FECHA"),  QStringLiteral("HORA")};

QColor colorWindows(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}
int32_t valorWindows(const QColor& c) {
    return static_cast<int32_t>(uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16));
}

// WCAG relative luminance of a colour.
double luminancia(const QColor& c) {
    auto lineal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(c.red()) + 0.7152 * lineal(c.green()) + 0.0722 * lineal(c.blue());
}

double contraste(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The dimmed text of a disabled box, still legible on its back colour: the
// palest grey that keeps a contrast of 4.5 to 1, dark on light colours and
// light on dark ones (black or white where no grey does).
QColor textoDeshabilitado(const QColor& fondo) {
    const double l = luminancia(fondo);
    const bool claro = contraste(l, 0) >= contraste(l, 1);
    for (int v = claro ? 96 : 200; claro ? v > 0 : v < 255; v += claro ? -8 : 8) {
        const QColor gris(v, v, v);
        if (contraste(l, luminancia(gris)) >= 4.5) return gris;
    }
    return claro ? QColor(Qt::black) : QColor(Qt::white);
}

bool esDigito(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The focus of the window moving elsewhere or a popup opening is no leaving
// or entering of the field.
bool cambioDeCampo(Qt::FocusReason motivo) {
    return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason;
}

}  // namespace

// The inner text box: routes typing, paste and input-method text through the
// control's filter. Drops are refused, so no text arrives unfiltered.
class ctlTextBox::Caja : public QLineEdit {
  public:
    explicit Caja(ctlTextBox* owner) : QLineEdit(owner), m_owner(owner) {
        setFrame(false);
        setAcceptDrops(false);
        setMaxLength(32767);  // the limit is the filter's, so code-set text is never cut
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Paste)) {
            m_owner->pegar(QClipboard::Clipboard);
            e->accept();
            return;
        }
        const QString texto = e->text();
        // Keys without a character, control characters (backspace, tab,
        // Enter) and the editing shortcuts keep their usual meaning; none of
        // them inserts anything.
        const auto mods = e->modifiers();
        const bool atajo = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
        if (atajo || texto.isEmpty() ||
            (texto.size() == 1 && (texto[0].unicode() < 32 || texto[0].unicode() == 127))) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        for (QChar c : texto) {
            if (m_owner->filtrar(c, true)) insert(QString(c));
        }
        e->accept();
    }

    void inputMethodEvent(QInputMethodEvent* e) override {
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        QInputMethodEvent sinTexto(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&sinTexto);
        m_owner->insertarFiltrado(e->commitString());
        e->accept();
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        // The selection paste of the middle button goes through the filter too.
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            setCursorPosition(cursorPositionAt(e->position().toPoint()));
            m_owner->pegar(QClipboard::Selection);
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
    }

    // A menu of our own: its paste must go through the filter.
    void contextMenuEvent(QContextMenuEvent* e) override {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const bool editable = !isReadOnly();
        auto add = [&](const QString& texto, const char* nombre, bool activa, auto&& accion) {
            QAction* a = menu->addAction(texto);
            a->setObjectName(QLatin1String(nombre));
            a->setEnabled(activa);
            connect(a, &QAction::triggered, this, accion);
        };
        add(QStringLiteral("Deshacer"), "edit-undo", editable && isUndoAvailable(), [this] { undo(); });
        add(QStringLiteral("Rehacer"), "edit-redo", editable && isRedoAvailable(), [this] { redo(); });
        menu->addSeparator();
        add(QStringLiteral("Cortar"), "edit-cut", editable && hasSelectedText(), [this] { cut(); });
        add(QStringLiteral("Copiar"), "edit-copy", hasSelectedText(), [this] { copy(); });
        add(QStringLiteral("Pegar"), "edit-paste",
            editable && !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { m_owner->pegar(QClipboard::Clipboard); });
        add(QStringLiteral("Eliminar"), "edit-delete", editable && hasSelectedText(), [this] { del(); });
        menu->addSeparator();
        add(QStringLiteral("Seleccionar todo"), "select-all", !text().isEmpty(), [this] { selectAll(); });
        menu->popup(e->globalPos());
    }

    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // The box that holds the focus when its window opens enters too.
        if (cambioDeCampo(e->reason()) || !m_owner->m_booEnfocada) m_owner->alRecibirFoco();
    }

    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        if (cambioDeCampo(e->reason())) m_owner->alPerderFoco();
    }

  private:
    ctlTextBox* m_owner;
};

ctlTextBox::ctlTextBox(QWidget* parent) : QWidget(parent), m_caja(new Caja(this)) {
    setFocusProxy(m_caja);
    setFocusPolicy(m_caja->focusPolicy());
    connect(m_caja, &QLineEdit::textChanged, this, [this] { emit Change(); });
    ponerColores(ColorBlanco, ColorNegro);
    m_caja->setGeometry(0, -1, width(), height());
}

ctlTextBox::~ctlTextBox() {
    // The inner box goes first: were it still here, losing the focus on the
    // way out would call back into this half taken down control, and through
    // LostFocus into a window being taken down too.
    delete m_caja;
}

void ctlTextBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // One pixel above the control's top, as wide and high as the control.
    m_caja->setGeometry(0, -1, width(), height());
}

bool ctlTextBox::booTabStop() const {
    return m_caja->focusPolicy() & Qt::TabFocus;
}

void ctlTextBox::setBooTabStop(bool v) {
    m_caja->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusPolicy(m_caja->focusPolicy());
}

QString ctlTextBox::strCaracteresAceptados() const {
    static const QString digitos = QStringLiteral("0123456789");
    if (m_strFormato == QLatin1String("NUMERO") || m_strFormato == QLatin1String("IMPORTE"))
        return digitos + QStringLiteral(",.") + (m_booSigno ? QStringLiteral("-") : QString());
    if (m_strFormato == QLatin1String("CODIGO")) return digitos;
    if (m_strFormato != QLatin1String("TEXTO") || booCualquierCaracter) return QString();
    QString set;
    if (booDigitos) set += digitos;
    if (booAlfabeticos) {
        const QString letras =
            QStringLiteral("ABCDEFGHIJKLMN") + QChar(0x00D1) + QStringLiteral("OPQRSTUVWXYZ");
        set += letras + letras.toLower();
    }
    if (booEspacios) set += QLatin1Char(' ');
    return set + strOtrosCaracteres;
}

void ctlTextBox::Enfocar() {
    plat::quietly([&] {
        m_caja->setFocus(Qt::OtherFocusReason);
        alRecibirFoco();
        QCoreApplication::processEvents();
    });
}

void ctlTextBox::setStrCodigo(const QString& v) {
    m_strCodigo = plat::upper(plat::trimBlanks(v));
}

int32_t ctlTextBox::lngCodigo() const {
    int32_t n = 0;
    plat::quietly([&] { n = plat::roundToLong(plat::leadingNumber(m_strCodigo)); });
    return n;
}

QString ctlTextBox::Text() const {
    return plat::trimBlanks(m_caja->text());
}

void ctlTextBox::setText(const QString& v) {
    m_caja->setText(plat::trimBlanks(v));
    // A value longer than the box shows its start, not its end.
    if (!m_caja->hasFocus()) m_caja->setCursorPosition(0);
}

void ctlTextBox::setLngMaxLength(int32_t v) {
    m_lngMaxLength = std::max(v, 0);
}

QString ctlTextBox::strToolTipText() const {
    return m_caja->toolTip();
}
void ctlTextBox::setStrToolTipText(const QString& v) {
    m_caja->setToolTip(v);
}

void ctlTextBox::setIntAlineacion(int v) {
    const Qt::Alignment alineaciones[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (v < 0 || v > 2) return;  // not an alignment: the box keeps its own
    m_intAlineacion = v;
    m_caja->setAlignment(alineaciones[v] | Qt::AlignVCenter);
}

bool ctlTextBox::Enabled() const {
    return m_caja->isEnabled();
}

void ctlTextBox::setEnabled(bool v) {
    QWidget::setEnabled(v);
    setLngBackColor(ColorBlanco);
}

void ctlTextBox::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Also when switched through QWidget, which knows nothing of the colour.
    if (e->type() == QEvent::EnabledChange) setLngBackColor(ColorBlanco);
}

int32_t ctlTextBox::lngBackColor() const {
    return valorWindows(m_caja->palette().color(QPalette::Base));
}

void ctlTextBox::setLngBackColor(int32_t v) {
    QPalette p = m_caja->palette();
    p.setColor(QPalette::Base, colorWindows(v));
    p.setColor(QPalette::Disabled, QPalette::Text, textoDeshabilitado(colorWindows(v)));
    m_caja->setPalette(p);
}

void ctlTextBox::setStrFormato(const QString& v) {
    QString f = plat::upper(plat::trimBlanks(v));
    m_strFormato = QStringLiteral("TEXTO");
    for (const QString& k : kFormatos)
        if (f == k) m_strFormato = k;
}

void ctlTextBox::ponerColores(int32_t fondo, int32_t texto) {
    QPalette p = m_caja->palette();
    p.setColor(QPalette::Base, colorWindows(fondo));
    p.setColor(QPalette::Disabled, QPalette::Text, textoDeshabilitado(colorWindows(fondo)));
    p.setColor(QPalette::Active, QPalette::Text, colorWindows(texto));
    p.setColor(QPalette::Inactive, QPalette::Text, colorWindows(texto));
    m_caja->setPalette(p);
}

bool ctlTextBox::filtrar(QChar& c, bool tecleado) const {
    const char16_t u = c.unicode();
    if (u == 8 || u == 9) return tecleado;
    if (u >= 127) {
        if (c != QChar(0x00F1) && c != QChar(0x00D1)) return false;
    } else {
        if (QStringLiteral("<>[]'\"|*").contains(c) || u == 10 || u == 13) return false;
        if (!tecleado && u < 32) return false;
    }
    if (m_caja->text().size() >= m_lngMaxLength && !m_caja->hasSelectedText()) return false;
    QChar k = c;
    if (m_strFormato == QLatin1String("TEXTO") && m_booMayusculas) k = k.toUpper();
    const QString aceptados = strCaracteresAceptados();
    if (!aceptados.isEmpty() && !aceptados.contains(k)) return false;
    if (!strProhibidos.isEmpty() && strProhibidos.contains(k)) return false;
    c = k;
    return true;
}

void ctlTextBox::insertarFiltrado(const QString& texto) {
    plat::quietly([&] {
        // As if typed one character after another: the first replaces the
        // selection, and the length limit holds for each.
        for (QChar c : texto)
            if (filtrar(c, false)) m_caja->insert(QString(c));
    });
}

void ctlTextBox::pegar(QClipboard::Mode modo) {
    if (m_caja->isReadOnly()) return;
    insertarFiltrado(QGuiApplication::clipboard()->text(modo));
}

void ctlTextBox::alRecibirFoco() {
    m_booEnfocada = true;
    plat::quietly([&] {
        strValorGotFocus = m_caja->text();
        m_caja->setSelection(0, int(m_caja->text().size()));
        ponerColores(ColorAzul, ColorBlanco);
    });
}

void ctlTextBox::alPerderFoco() {
    m_booEnfocada = false;
    plat::quietly([&] {
        m_caja->deselect();
        m_caja->setCursorPosition(0);
        ponerColores(ColorBlanco, ColorNegro);

        if (m_strFormato != QLatin1String("NUMERO") && m_strFormato != QLatin1String("IMPORTE")) return;
        const QString t = plat::trimBlanks(m_caja->text());
        if (t.isEmpty()) return;

        // Sign, integer digits and decimal digits: "," is the separator when
        // present, else a single ".".
        QString signo, entero, decimales;
        if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) signo = t.left(1);
        QChar separador;
        if (t.contains(QLatin1Char(',')))
            separador = QLatin1Char(',');
        else if (t.count(QLatin1Char('.')) == 1)
            separador = QLatin1Char('.');
        bool enDecimales = false;
        for (QChar c : t) {
            if (!separador.isNull() && c == separador)
                enDecimales = true;
            else if (esDigito(c))
                (enDecimales ? decimales : entero) += c;
        }

        const int32_t permitidos = lngNumeroMaximoDigitos - lngDecimales;
        if (permitidos <= 0) return;
        const int32_t maxDecimales = std::max(lngDecimales, 0);
        if (entero.size() <= permitidos && decimales.size() <= maxDecimales) return;
        if (entero.size() > permitidos) entero = entero.right(permitidos);
        if (decimales.size() > maxDecimales) decimales = decimales.left(maxDecimales);

        QString nuevo = signo + (entero.isEmpty() ? QStringLiteral("0") : entero);
        if (!decimales.isEmpty()) nuevo += QLatin1Char(',') + decimales;
        m_caja->setText(nuevo);
    });
    emit LostFocus();
}

}  // namespace common
