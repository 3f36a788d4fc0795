/*
 * Gives forms one way to place, find, read and write their Qt controls, with measures in twips and
 * names that may carry an index. Index, exact twips and tag live in properties on the control
 * itself, so they go when it goes. Lookups by name run through controlesDe(), so a control it
 * leaves out cannot be found. The value, Enabled and caption functions choose by the control's
 * class and raise NotSupported for one that does not fit.
 */
#include "dialogs/Controles.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <cmath>

#include "platform/Error.h"
#include "platform/NumberText.h"

namespace dialogs {

namespace {

const char* const kIndice = "indice";
const char* const kTwips = "dialogs_twips";
const char* const kTag = "Tag";

[[noreturn]] void noAdmite() {
    throw plat::err::fault(plat::err::NotSupported);
}

int32_t aTwips(int px) {
    return px * TwipsPorPixel;
}

// The twips last set through colocar(), while the pixels still match them.
bool twipsGuardados(const QWidget* w, RectTwips& r) {
    const QVariant v = w->property(kTwips);
    if (!v.isValid()) return false;
    const QRect t = v.toRect();
    const QRect g = w->geometry();
    // Comparing in pixels shows whether something else, such as a layout or the user, has moved or
    // resized the widget since; the saved twips are then stale and the caller falls back on the
    // pixels.
    if (pixels(t.x()) != g.x() || pixels(t.y()) != g.y() || pixels(t.width()) != g.width() ||
        pixels(t.height()) != g.height())
        return false;
    r = {t.x(), t.y(), t.width(), t.height()};
    return true;
}

void guardarTwips(QWidget* w, const RectTwips& r) {
    w->setProperty(kTwips, QRect(r.left, r.top, r.width, r.height));
}

void aplicar(QWidget* w, RectTwips r) {
    // Checked before anything moves, so a refused size leaves the widget as it was.
    if (r.width < 0 || r.height < 0) throw plat::err::fault(plat::err::InvalidPropertyValue);
    if (w->isWindow()) {
        w->move(pixels(r.left), pixels(r.top));
        w->resize(pixels(r.width), pixels(r.height));
    } else {
        w->setGeometry(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
    }
    // If Qt held the widget to a minimum or maximum size, its pixels will not match these twips
    // and the next geometria() answers from the pixels.
    guardarTwips(w, r);
}

bool esLinea(const QObject* c) {
    auto f = qobject_cast<const QFrame*>(c);
    if (!f || qobject_cast<const QLabel*>(c)) return false;
    return f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine;
}

// A declared property of the control's own class (user controls).
int propiedad(const QObject* c, const char* nombre) {
    const QMetaObject* mo = c->metaObject();
    const int i = mo->indexOfProperty(nombre);
    // Property indexes run from the base class down, so one below QWidget's count is inherited
    // from QWidget or QObject, and the -1 of an unknown name falls below it too. Names are
    // case-sensitive: "Text" does not match Qt's own "text".
    return i >= QWidget::staticMetaObject.propertyCount() ? i : -1;
}

}  // namespace

int pixels(double p_twips) {
    return static_cast<int>(std::lround(p_twips / TwipsPorPixel));
}

void colocar(QWidget* p_Control, int32_t p_left, int32_t p_top, int32_t p_width, int32_t p_height) {
    p_Control->setGeometry(pixels(p_left), pixels(p_top), pixels(p_width), pixels(p_height));
    guardarTwips(p_Control, {p_left, p_top, p_width, p_height});
}

void nombrar(QObject* p_Control, const QString& p_strNombre, int p_intIndice) {
    p_Control->setObjectName(p_strNombre);
    // A negative index writes nothing, so a new control counts as outside an array; an index set
    // earlier stays.
    if (p_intIndice >= 0) p_Control->setProperty(kIndice, p_intIndice);
}

RectTwips geometria(const QWidget* p_Control) {
    if (auto sub = qobject_cast<QMdiSubWindow*>(p_Control->parentWidget())) return geometria(sub);
    RectTwips r;
    if (twipsGuardados(p_Control, r)) return r;
    // A window's size without the frame: the frame of an unshown window is
    // not known yet, and every size change is measured against an earlier one.
    const QRect g = p_Control->geometry();
    return {aTwips(g.x()), aTwips(g.y()), aTwips(g.width()), aTwips(g.height())};
}

// Reads all four measures, changes one and writes them back, as the next three setters do. While
// the saved twips still match, geometria() returns the other three exactly, so repeated changes do
// not add up rounding errors.
void setLeft(QWidget* p_Control, int32_t p_twips) {
    RectTwips r = geometria(p_Control);
    r.left = p_twips;
    aplicar(p_Control, r);
}
void setTop(QWidget* p_Control, int32_t p_twips) {
    RectTwips r = geometria(p_Control);
    r.top = p_twips;
    aplicar(p_Control, r);
}
void setWidth(QWidget* p_Control, int32_t p_twips) {
    RectTwips r = geometria(p_Control);
    r.width = p_twips;
    aplicar(p_Control, r);
}
void setHeight(QWidget* p_Control, int32_t p_twips) {
    RectTwips r = geometria(p_Control);
    r.height = p_twips;
    aplicar(p_Control, r);
}

bool booEsMdiChild(const QWidget* p_Form) {
    return p_Form && (qobject_cast<const QMdiSubWindow*>(p_Form) ||
                      qobject_cast<const QMdiSubWindow*>(p_Form->parentWidget()));
}

int indiceControl(const QObject* p_Control) {
    const QVariant v = p_Control->property(kIndice);
    return v.isValid() ? v.toInt() : -1;
}

bool booTieneIndice(const QObject* p_Control) {
    return p_Control->property(kIndice).isValid();
}

QList<QObject*> controlesDe(QObject* p_Form) {
    QList<QObject*> out;
    if (!p_Form) return out;
    for (QObject* o : p_Form->findChildren<QObject*>()) {
        const QString n = o->objectName();
        // Qt names inner parts of its own widgets with "qt_", such as the line edit in a spin box;
        // those and nameless objects are not taken as the form's controls.
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        if (qobject_cast<QWidget*>(o) || qobject_cast<QAction*>(o)) out << o;
    }
    return out;
}

QObject* buscarControl(QObject* p_Form, const QString& p_strNombre, int32_t p_lngIndice) {
    for (QObject* o : controlesDe(p_Form)) {
        if (o->objectName().compare(p_strNombre, Qt::CaseInsensitive) != 0) continue;
        const int i = indiceControl(o);
        // Without an index only a control that has none matches, so asking for -1 passes over
        // element 0 of an array. The first match wins.
        if (p_lngIndice < 0 ? i < 0 : i == p_lngIndice) return o;
    }
    return nullptr;
}

bool booTieneEnabled(const QObject* p_Control) {
    return p_Control && !esLinea(p_Control) &&
           (qobject_cast<const QWidget*>(p_Control) || qobject_cast<const QAction*>(p_Control));
}

bool leerEnabled(const QObject* p_Control) {
    if (!booTieneEnabled(p_Control)) noAdmite();
    if (auto a = qobject_cast<const QAction*>(p_Control)) return a->isEnabled();
    return static_cast<const QWidget*>(p_Control)->isEnabled();
}

void escribirEnabled(QObject* p_Control, bool p_booValor) {
    if (!booTieneEnabled(p_Control)) noAdmite();
    if (auto a = qobject_cast<QAction*>(p_Control)) return a->setEnabled(p_booValor);
    static_cast<QWidget*>(p_Control)->setEnabled(p_booValor);
}

QString leerValor(const QObject* p_Control) {
    if (!p_Control) noAdmite();
    // Tried before the Qt classes, so a user control with its own Text answers through it even
    // when it derives from one of them.
    const int p = propiedad(p_Control, "Text");
    if (p >= 0) return p_Control->metaObject()->property(p).read(p_Control).toString();
    if (auto e = qobject_cast<const QLineEdit*>(p_Control)) return e->text();
    if (auto c = qobject_cast<const QComboBox*>(p_Control)) return c->currentText();
    if (auto c = qobject_cast<const QCheckBox*>(p_Control))
        return QString::number(c->checkState() == Qt::Checked            ? 1
                               : c->checkState() == Qt::PartiallyChecked ? 2
                                                                         : 0);
    if (auto r = qobject_cast<const QRadioButton*>(p_Control))
        return r->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (auto t = qobject_cast<const QPlainTextEdit*>(p_Control)) return t->toPlainText();
    if (auto t = qobject_cast<const QTextEdit*>(p_Control)) return t->toPlainText();
    if (auto l = qobject_cast<const QLabel*>(p_Control)) return l->text();
    noAdmite();
}

void escribirValor(QObject* p_Control, const QString& p_strValor) {
    if (!p_Control) noAdmite();
    const int p = propiedad(p_Control, "Text");
    if (p >= 0) {
        if (!p_Control->metaObject()->property(p).write(p_Control, p_strValor)) noAdmite();
        return;
    }
    const QString t = plat::trimBlanks(p_strValor);
    // Any number but zero counts as true, so "-1" and "True" both switch a check box or radio
    // button on; for a radio button, other text means off.
    const bool verdadero = t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                           (plat::isNumeric(t) && plat::leadingNumber(t) != 0);
    if (auto e = qobject_cast<QLineEdit*>(p_Control)) return e->setText(p_strValor);
    if (auto c = qobject_cast<QComboBox*>(p_Control)) {
        if (c->isEditable()) return c->setEditText(p_strValor);
        // Matches the whole text without regard to case; a text not in the list is an error and
        // the selection stays.
        const int i = c->findText(p_strValor, Qt::MatchFixedString);
        if (i < 0) throw plat::err::fault(plat::err::InvalidPropertyValue);
        return c->setCurrentIndex(i);
    }
    if (auto c = qobject_cast<QCheckBox*>(p_Control)) {
        if (!plat::isNumeric(t) && t.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0 &&
            t.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0)
            throw plat::err::fault(plat::err::TypeMismatch);
        const double n = plat::leadingNumber(t);
        // 2 is tested first because it is also non-zero and would otherwise give a full check: "2"
        // gives partial, "-1" checked, "0" unchecked.
        return c->setCheckState(n == 2 ? Qt::PartiallyChecked : verdadero ? Qt::Checked : Qt::Unchecked);
    }
    if (auto r = qobject_cast<QRadioButton*>(p_Control)) return r->setChecked(verdadero);
    if (auto x = qobject_cast<QPlainTextEdit*>(p_Control)) return x->setPlainText(p_strValor);
    if (auto x = qobject_cast<QTextEdit*>(p_Control)) return x->setPlainText(p_strValor);
    if (auto l = qobject_cast<QLabel*>(p_Control)) return l->setText(p_strValor);
    noAdmite();
}

QString leerTag(const QObject* p_Control) {
    return p_Control->property(kTag).toString();
}
void escribirTag(QObject* p_Control, const QString& p_strTag) {
    p_Control->setProperty(kTag, p_strTag);
}

void escribirCaption(QObject* p_Control, const QString& p_strCaption) {
    // Windows come first: a label or group box without a parent gets a window title and keeps its
    // own text.
    if (auto w = qobject_cast<QWidget*>(p_Control); w && w->isWindow())
        return w->setWindowTitle(p_strCaption);
    if (auto b = qobject_cast<QAbstractButton*>(p_Control)) return b->setText(p_strCaption);
    if (auto l = qobject_cast<QLabel*>(p_Control)) return l->setText(p_strCaption);
    if (auto g = qobject_cast<QGroupBox*>(p_Control)) return g->setTitle(p_strCaption);
    if (auto a = qobject_cast<QAction*>(p_Control)) return a->setText(p_strCaption);
    noAdmite();
}

void centrarEnPantalla(QWidget* p_Form) {
    if (!p_Form) return;
    const QScreen* s = p_Form->screen() ? p_Form->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->availableGeometry();
    // The screen's origin is added because a second screen need not start at 0: in a free area
    // 1920 wide that starts at x 1920, a form 800 wide goes to 1920 + 560 = 2480.
    p_Form->move(g.x() + (g.width() - p_Form->width()) / 2, g.y() + (g.height() - p_Form->height()) / 2);
}

RelojDeArena::RelojDeArena() : m_booPuesto(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    // Qt stacks override cursors, so these objects can be nested: each pushes one and its
    // destructor takes one off. Without a GUI application nothing is pushed, and m_booPuesto keeps
    // the destructor from taking off what was never set.
    if (m_booPuesto) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

RelojDeArena::~RelojDeArena() {
    if (m_booPuesto) QGuiApplication::restoreOverrideCursor();
}

}  // namespace dialogs
