#include "screens/Controles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/ctlTextBox.h"
#include "platform/Error.h"

namespace screens {

namespace {

const char* const kIndice = "indice";

[[noreturn]] void noAdmite(const QObject* c, const QString& miembro) {
    throw plat::Error(QStringLiteral("El control '") + strNombreControl(c) +
                          QStringLiteral("' no admite la propiedad '") + miembro + QLatin1Char('\''),
                      plat::err::NotSupported);
}

int entero(const QVariant& v, const QObject* c, const QString& miembro) {
    bool ok = false;
    int n = 0;
    if (v.typeId() == QMetaType::Bool) {
        n = v.toBool() ? -1 : 0;
        ok = true;
    } else {
        const double d = v.toDouble(&ok);
        if (ok && (!std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0)) ok = false;
        if (ok) n = static_cast<int>(std::lround(d));
    }
    if (!ok)
        throw plat::Error(QStringLiteral("Valor no válido para la propiedad '") + miembro +
                              QStringLiteral("' del control '") + strNombreControl(c) + QLatin1Char('\''),
                          plat::err::TypeMismatch);
    return n;
}

bool logico(const QVariant& v, const QObject* c, const QString& miembro) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    }
    return entero(v, c, miembro) != 0;
}

Qt::Alignment alineacion(int codigo) {
    switch (codigo) {
        case 1:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int codigoAlineacion(Qt::Alignment a) {
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

// One kind of control and the members it offers by name. Each answers false
// for a member it does not know, so that the more general kind may take it.
class Adaptador {
  public:
    virtual ~Adaptador() = default;
    virtual QString clase(const QObject* c) const = 0;
    virtual bool leer(QObject* c, const QString& m, int idx, QVariant& out) const = 0;
    virtual bool escribir(QObject* c, const QString& m, const QVariant& v) const = 0;
    virtual bool llamar(QObject* c, const QString& m) const {
        Q_UNUSED(c);
        Q_UNUSED(m);
        return false;
    }
};

// What every widget offers.
class AdaptadorWidget : public Adaptador {
  public:
    QString clase(const QObject* c) const override {
        return QString::fromLatin1(c->metaObject()->className()).section(QLatin1String("::"), -1).toUpper();
    }
    bool leer(QObject* c, const QString& m, int, QVariant& out) const override {
        auto* w = static_cast<QWidget*>(c);
        if (m == u"Name")
            out = w->objectName();
        else if (m == u"Enabled")
            out = w->isEnabled();
        else if (m == u"Visible")
            out = w->isVisible();
        else if (m == u"TabStop")
            out = bool(w->focusPolicy() & Qt::TabFocus);
        else if (m == u"ToolTipText")
            out = w->toolTip();
        else if (m == u"Index")
            out = indiceControl(w);
        else if (m == u"Left")
            out = twips(w->x());
        else if (m == u"Top")
            out = twips(w->y());
        else if (m == u"Width")
            out = twips(w->width());
        else if (m == u"Height")
            out = twips(w->height());
        else
            return false;
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        auto* w = static_cast<QWidget*>(c);
        if (m == u"Enabled")
            w->setEnabled(logico(v, c, m));
        else if (m == u"Visible")
            w->setVisible(logico(v, c, m));
        else if (m == u"TabStop")
            w->setFocusPolicy(logico(v, c, m) ? Qt::StrongFocus : Qt::ClickFocus);
        else if (m == u"ToolTipText")
            w->setToolTip(v.toString());
        else if (m == u"Left")
            w->move(pixels(entero(v, c, m)), w->y());
        else if (m == u"Top")
            w->move(w->x(), pixels(entero(v, c, m)));
        else if (m == u"Width")
            w->resize(pixels(entero(v, c, m)), w->height());
        else if (m == u"Height")
            w->resize(w->width(), pixels(entero(v, c, m)));
        else
            return false;
        return true;
    }
    bool llamar(QObject* c, const QString& m) const override {
        if (m != u"SetFocus") return false;
        static_cast<QWidget*>(c)->setFocus(Qt::OtherFocusReason);
        return true;
    }
};

// The window itself.
class AdaptadorForm : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("FORM"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        if (m == u"Caption")
            out = static_cast<QWidget*>(c)->windowTitle();
        else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        if (m == u"Caption")
            static_cast<QWidget*>(c)->setWindowTitle(v.toString());
        else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

class AdaptadorTextBox : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("TEXTBOX"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        auto* e = static_cast<QLineEdit*>(c);
        if (m == u"Text")
            out = e->text();
        else if (m == u"MaxLength")
            out = e->maxLength() == 32767 ? 0 : e->maxLength();
        else if (m == u"Alignment")
            out = codigoAlineacion(e->alignment());
        else if (m == u"Locked")
            out = e->isReadOnly();
        else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        auto* e = static_cast<QLineEdit*>(c);
        if (m == u"Text")
            e->setText(v.toString());
        else if (m == u"MaxLength") {
            const int n = entero(v, c, m);
            if (n < 0) throw plat::err::fault(plat::err::InvalidPropertyValue);
            e->setMaxLength(n == 0 ? 32767 : n);
        } else if (m == u"Alignment")
            e->setAlignment(alineacion(entero(v, c, m)));
        else if (m == u"Locked")
            e->setReadOnly(logico(v, c, m));
        else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

// The typed input box: its own members are Qt properties (read first, see
// leerMiembro); these are the standard names it answers besides.
class AdaptadorCtlTextBox : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("CTLTEXTBOX"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        if (m == u"TabStop")
            out = static_cast<common::ctlTextBox*>(c)->booTabStop();
        else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        if (m == u"TabStop")
            static_cast<common::ctlTextBox*>(c)->setBooTabStop(logico(v, c, m));
        else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
    bool llamar(QObject* c, const QString& m) const override {
        if (m != u"SetFocus") return false;
        static_cast<common::ctlTextBox*>(c)->Enfocar();
        return true;
    }
};

// A combo box whose entries carry a numeric code as their user data.
class AdaptadorCombo : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("COMBOBOX"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        auto* b = static_cast<QComboBox*>(c);
        if (m == u"Text")
            out = b->currentText();
        else if (m == u"ListIndex")
            out = b->currentIndex();
        else if (m == u"ListCount")
            out = b->count();
        else if (m == u"ItemData") {
            if (idx < 0 || idx >= b->count())
                throw plat::Error(QStringLiteral("Índice de la lista no válido"), plat::err::InvalidPropertyIndex);
            out = b->itemData(idx).toInt();
        } else if (m == u"List") {
            if (idx < 0 || idx >= b->count())
                throw plat::Error(QStringLiteral("Índice de la lista no válido"), plat::err::InvalidPropertyIndex);
            out = b->itemText(idx);
        } else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        auto* b = static_cast<QComboBox*>(c);
        if (m == u"Text") {
            if (b->isEditable())
                b->setEditText(v.toString());
            else
                b->setCurrentIndex(v.toString().isEmpty() ? -1 : b->findText(v.toString()));
        } else if (m == u"ListIndex") {
            const int n = entero(v, c, m);
            if (n < -1 || n >= b->count()) throw plat::err::fault(plat::err::InvalidPropertyValue);
            b->setCurrentIndex(n);
        } else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

class AdaptadorCheck : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("CHECKBOX"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        auto* b = static_cast<QCheckBox*>(c);
        if (m == u"Caption")
            out = b->text();
        else if (m == u"Value") {
            const Qt::CheckState s = b->checkState();
            out = s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
        } else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        auto* b = static_cast<QCheckBox*>(c);
        if (m == u"Caption")
            b->setText(v.toString());
        else if (m == u"Value") {
            const int n = entero(v, c, m);
            if (n < 0 || n > 2) throw plat::err::fault(plat::err::InvalidPropertyValue);
            if (n == 2) b->setTristate(true);
            b->setCheckState(n == 1 ? Qt::Checked : n == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        } else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

class AdaptadorOption : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("OPTIONBUTTON"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        auto* b = static_cast<QRadioButton*>(c);
        if (m == u"Caption")
            out = b->text();
        else if (m == u"Value")
            out = b->isChecked();
        else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        auto* b = static_cast<QRadioButton*>(c);
        if (m == u"Caption")
            b->setText(v.toString());
        else if (m == u"Value") {
            const bool marcar = logico(v, c, m);
            // An exclusive button refuses to be cleared by itself; code may clear it.
            const bool exclusivo = b->autoExclusive();
            if (!marcar) b->setAutoExclusive(false);
            b->setChecked(marcar);
            b->setAutoExclusive(exclusivo);
        } else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

class AdaptadorLabel : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("LABEL"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        auto* l = static_cast<QLabel*>(c);
        if (m == u"Caption")
            out = l->text();
        else if (m == u"Alignment")
            out = codigoAlineacion(l->alignment());
        else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        auto* l = static_cast<QLabel*>(c);
        if (m == u"Caption")
            l->setText(v.toString());
        else if (m == u"Alignment")
            l->setAlignment(alineacion(entero(v, c, m)));
        else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

class AdaptadorBoton : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("COMMANDBUTTON"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        if (m == u"Caption")
            out = static_cast<QPushButton*>(c)->text();
        else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        if (m == u"Caption")
            static_cast<QPushButton*>(c)->setText(v.toString());
        else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

class AdaptadorFrame : public AdaptadorWidget {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("FRAME"); }
    bool leer(QObject* c, const QString& m, int idx, QVariant& out) const override {
        if (m == u"Caption")
            out = static_cast<QGroupBox*>(c)->title();
        else
            return AdaptadorWidget::leer(c, m, idx, out);
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        if (m == u"Caption")
            static_cast<QGroupBox*>(c)->setTitle(v.toString());
        else
            return AdaptadorWidget::escribir(c, m, v);
        return true;
    }
};

class AdaptadorMenu : public Adaptador {
  public:
    QString clase(const QObject*) const override { return QStringLiteral("MENU"); }
    bool leer(QObject* c, const QString& m, int, QVariant& out) const override {
        auto* a = static_cast<QAction*>(c);
        if (m == u"Name")
            out = a->objectName();
        else if (m == u"Caption")
            out = a->isSeparator() ? QStringLiteral("-") : a->text();
        else if (m == u"Enabled")
            out = a->isEnabled();
        else if (m == u"Visible")
            out = a->isVisible();
        else if (m == u"Checked")
            out = a->isChecked();
        else if (m == u"ToolTipText")
            out = a->toolTip();
        else if (m == u"Index")
            out = indiceControl(a);
        else
            return false;
        return true;
    }
    bool escribir(QObject* c, const QString& m, const QVariant& v) const override {
        auto* a = static_cast<QAction*>(c);
        if (m == u"Caption") {
            // "-" makes the entry a separator, which carries no text of its own.
            const QString caption = v.toString();
            a->setSeparator(caption == u"-");
            a->setText(caption == u"-" ? QString() : caption);
        } else if (m == u"Enabled")
            a->setEnabled(logico(v, c, m));
        else if (m == u"Visible")
            a->setVisible(logico(v, c, m));
        else if (m == u"Checked") {
            a->setCheckable(true);
            a->setChecked(logico(v, c, m));
        } else if (m == u"ToolTipText")
            a->setToolTip(v.toString());
        else
            return false;
        return true;
    }
};

// Any other object: only its name.
class AdaptadorObjeto : public Adaptador {
  public:
    QString clase(const QObject* c) const override {
        return QString::fromLatin1(c->metaObject()->className()).section(QLatin1String("::"), -1).toUpper();
    }
    bool leer(QObject* c, const QString& m, int, QVariant& out) const override {
        if (m != u"Name") return false;
        out = c->objectName();
        return true;
    }
    bool escribir(QObject*, const QString&, const QVariant&) const override { return false; }
};

const Adaptador& adaptador(const QObject* c) {
    static const AdaptadorCtlTextBox ctl;
    static const AdaptadorTextBox texto;
    static const AdaptadorCombo combo;
    static const AdaptadorCheck check;
    static const AdaptadorOption option;
    static const AdaptadorLabel label;
    static const AdaptadorBoton boton;
    static const AdaptadorFrame frame;
    static const AdaptadorMenu menu;
    static const AdaptadorForm form;
    static const AdaptadorWidget widget;
    static const AdaptadorObjeto objeto;
    if (qobject_cast<const common::ctlTextBox*>(c)) return ctl;
    if (qobject_cast<const QLineEdit*>(c)) return texto;
    if (qobject_cast<const QComboBox*>(c)) return combo;
    if (qobject_cast<const QCheckBox*>(c)) return check;
    if (qobject_cast<const QRadioButton*>(c)) return option;
    if (qobject_cast<const QLabel*>(c)) return label;
    if (qobject_cast<const QPushButton*>(c)) return boton;
    if (qobject_cast<const QGroupBox*>(c)) return frame;
    if (qobject_cast<const QAction*>(c)) return menu;
    if (auto* w = qobject_cast<const QWidget*>(c)) {
        // A multiple-document child is a window too: its sub-window shows its caption.
        const bool ventana = w->isWindow() || qobject_cast<const QMdiSubWindow*>(w) ||
                             qobject_cast<const QMdiSubWindow*>(w->parentWidget());
        return ventana ? static_cast<const Adaptador&>(form) : widget;
    }
    return objeto;
}

// A property that the control's own class declares under the member's name
// (the typed input box, user controls). Qt's own properties are in small
// letters and never match the members' names.
int propiedadDeclarada(const QObject* c, const QString& m) {
    const QMetaObject* mo = c->metaObject();
    const int i = mo->indexOfProperty(m.toLatin1().constData());
    if (i < 0) return -1;
    const char* clase = mo->property(i).enclosingMetaObject()->className();
    return clase[0] == 'Q' ? -1 : i;
}

}  // namespace

int pixels(double p_twips) {
    return static_cast<int>(std::lround(p_twips / TwipsPorPixel));
}

double twips(int p_pixels) {
    return static_cast<double>(p_pixels) * TwipsPorPixel;
}

void colocar(QWidget* p_Control, double p_left, double p_top, double p_width, double p_height) {
    p_Control->setGeometry(pixels(p_left), pixels(p_top), pixels(p_width), pixels(p_height));
}

void nombrar(QObject* p_Control, const QString& p_strNombre, int p_intIndice) {
    p_Control->setObjectName(p_strNombre);
    if (p_intIndice >= 0) p_Control->setProperty(kIndice, p_intIndice);
}

int indiceControl(const QObject* p_Control) {
    const QVariant v = p_Control->property(kIndice);
    return v.isValid() ? v.toInt() : -1;
}

QList<QObject*> controlesDe(QObject* p_Form) {
    QList<QObject*> out;
    for (QObject* o : p_Form->findChildren<QObject*>()) {
        if (o->objectName().isEmpty()) continue;
        if (qobject_cast<QWidget*>(o) || qobject_cast<QAction*>(o)) out << o;
    }
    return out;
}

QObject* buscarControl(QObject* p_Form, const QString& p_strNombre, int32_t p_lngIndice) {
    if (!p_Form) return nullptr;
    for (QObject* o : controlesDe(p_Form)) {
        if (o->objectName().compare(p_strNombre, Qt::CaseInsensitive) != 0) continue;
        const int i = indiceControl(o);
        if (p_lngIndice < 0 ? i < 0 : i == p_lngIndice) return o;
    }
    return nullptr;
}

QString strNombreControl(const QObject* p_Control) {
    if (!p_Control) return QString();
    const int i = indiceControl(p_Control);
    return i < 0 ? p_Control->objectName()
                 : p_Control->objectName() + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

QString strClaseControl(const QObject* p_Control) {
    return p_Control ? adaptador(p_Control).clase(p_Control) : QString();
}

bool booTieneMiembro(const QObject* p_Control, const QString& p_strMiembro) {
    if (!p_Control) return false;
    if (propiedadDeclarada(p_Control, p_strMiembro) >= 0) return true;
    QVariant v;
    try {
        return adaptador(p_Control).leer(const_cast<QObject*>(p_Control), p_strMiembro, 0, v);
    } catch (const plat::Error&) {
        return true;  // known, but not at that index
    }
}

QVariant leerMiembro(QObject* p_Control, const QString& p_strMiembro, int32_t p_lngIndice) {
    if (!p_Control) throw plat::err::objectNotSet();
    const int p = propiedadDeclarada(p_Control, p_strMiembro);
    if (p >= 0) return p_Control->metaObject()->property(p).read(p_Control);
    QVariant out;
    if (!adaptador(p_Control).leer(p_Control, p_strMiembro, p_lngIndice, out))
        noAdmite(p_Control, p_strMiembro);
    return out;
}

void escribirMiembro(QObject* p_Control, const QString& p_strMiembro, const QVariant& p_valor) {
    if (!p_Control) throw plat::err::objectNotSet();
    const int p = propiedadDeclarada(p_Control, p_strMiembro);
    if (p >= 0) {
        QMetaProperty mp = p_Control->metaObject()->property(p);
        QVariant v = p_valor;
        if (!mp.isWritable() || !v.convert(mp.metaType()) || !mp.write(p_Control, v))
            throw plat::Error(QStringLiteral("No se puede asignar la propiedad '") + p_strMiembro +
                                  QStringLiteral("' del control '") + strNombreControl(p_Control) +
                                  QLatin1Char('\''),
                              383);
        return;
    }
    if (!adaptador(p_Control).escribir(p_Control, p_strMiembro, p_valor)) noAdmite(p_Control, p_strMiembro);
}

void llamarMiembro(QObject* p_Control, const QString& p_strMiembro) {
    if (!p_Control) throw plat::err::objectNotSet();
    if (!adaptador(p_Control).llamar(p_Control, p_strMiembro)) noAdmite(p_Control, p_strMiembro);
}

}  // namespace screens
