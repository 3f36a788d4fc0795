/*
 * Measures the widgets of a window against the room they have and reports what a user would see
 * cut, still unfinished or opened without a proper owner. captionFaults walks the named controls,
 * sends each to the check for its kind and adds layoutFaults, which covers the title bar, grids,
 * combo boxes and controls beyond the window's edge. The checks ask the widget's own style for its
 * rectangles, so their results depend on the style and font in use. They share one CaptionFault
 * record, which describe turns into the text of a test failure. Apart from these, an
 * application-wide event filter watches each window as it is shown.
 */
#include "support/Look.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/ElidingComboBox.h"
#include "platform/TitleWidth.h"
#include "platform/WindowOwner.h"

namespace tessal_test {

namespace {

// Room a push button's text keeps from its bevel on each side.
constexpr int kButtonPadding = 2;
// Room between a frame's title and the frame's right edge.
constexpr int kFramePadding = 4;

// The text as drawn: "&&" shows one ampersand, "&x" an underlined x.
QString withoutMnemonics(const QString& t) {
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Skips the marker and copies what follows it, so "Save && &Quit" becomes "Save & Quit".
        // An ampersand at the very end has nothing to mark and stays.
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
        out += t[i];
    }
    return out;
}

QStringList lines(const QString& t) {
    QString s = t;
    // The pair is replaced before the lone carriage return; the other way round each "\r\n" would
    // count as two breaks. An empty text still gives one line.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.split(QLatin1Char('\n'));
}

int widest(const QFontMetricsF& fm, const QString& t) {
    qreal w = 0;
    for (const QString& l : lines(t)) w = std::max(w, fm.horizontalAdvance(l));
    // Rounded up, since a text 40.2 pixels wide does not fit in 40.
    return static_cast<int>(std::ceil(w));
}

// Height of n lines: the last one needs the font's full height, the others its line spacing.
int tall(const QFontMetricsF& fm, int n) {
    // With a line spacing of 15 and a height of 14, three lines need 2 * 15 + 14 = 44.
    return static_cast<int>(std::ceil((n - 1) * fm.lineSpacing() + fm.height()));
}

QString controlName(const QWidget* w) {
    // Controls that share a name are told apart by their "indice" property: lblDato with 3 is
    // reported as lblDato(3).
    const QVariant i = w->property("indice");
    return i.isValid() ? w->objectName() + QLatin1Char('(') + QString::number(i.toInt()) + QLatin1Char(')')
                       : w->objectName();
}

bool fault(CaptionFault* f, const QWidget* w, const QString& caption, const char* what, int needed,
           int available) {
    // A caller that only wants a yes or no may pass null. The answer is always true, so a check
    // can record its fault and return in one statement.
    if (f) *f = {controlName(w), caption, QString::fromLatin1(what), needed, available};
    return true;
}

bool labelFault(const QLabel* l, CaptionFault* f) {
    const QString text = l->text();
    // A blank caption has nothing to cut, whatever the size of its label.
    if (text.trimmed().isEmpty()) return false;
    const QFontMetricsF fm(l->font());
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    // QLabel's own rule for an indent that is not set: half the width of an x when the label has a
    // frame, and none otherwise. Without a frame the value stays negative and the next step leaves
    // the width alone.
    if (indent < 0 && l->frameWidth() > 0)
        indent = static_cast<int>(fm.horizontalAdvance(QLatin1Char('x')) / 2);
    if (indent > 0) cr.setWidth(cr.width() - indent);
    const bool rich =
        l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // QLabel takes an ampersand as a shortcut mark only when it has a buddy; without one the
    // character is drawn and takes up width.
    const QString shown = l->buddy() ? withoutMnemonics(text) : text;
    int needW = 0, needH = 0;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        // A text document has a margin of its own by default, which would be added to the size the
        // label needs.
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        // With the width fixed to the label's, the document grows in height, and comes out wider
        // only when something in it cannot be broken. Without wrapping, the ideal width is what
        // the text needs on its own.
        if (l->wordWrap()) doc.setTextWidth(cr.width());
        needW = static_cast<int>(std::ceil(l->wordWrap() ? doc.size().width() : doc.idealWidth()));
        needH = static_cast<int>(std::ceil(doc.size().height()));
    } else if (l->wordWrap()) {
        // Qt breaks at blanks only: a longer word stands out of the label.
        const QRectF r =
            fm.boundingRect(QRectF(0, 0, cr.width(), 1e6), Qt::TextWordWrap | l->alignment(), shown);
        needW = static_cast<int>(std::ceil(r.width()));
        // Gets the number of lines back from the wrapped height, so that tall() measures this case
        // like the others. With a height of 14 and a spacing of 15, a box of 44 gives (44 - 14) /
        // 15 + 1 = 3 lines. Rounding absorbs fractions of a pixel.
        needH = tall(
            fm,
            std::max(1, static_cast<int>(std::lround((r.height() - fm.height()) / fm.lineSpacing())) + 1));
    } else {
        needW = widest(fm, shown);
        needH = tall(fm, static_cast<int>(lines(shown).size()));
    }
    // The width is tested first, so a label short in both directions is reported once, for its
    // width.
    if (needW > cr.width()) return fault(f, l, text, "width", needW, cr.width());
    if (needH > cr.height()) return fault(f, l, text, "height", needH, cr.height());
    return false;
}

bool buttonFault(const QAbstractButton* b, CaptionFault* f) {
    const QString text = b->text();
    if (text.trimmed().isEmpty()) return false;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // Starts as a push button; the casts below switch to the rectangle the style keeps for the
    // text of a check box or radio button, where no bevel padding is added.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int padding = kButtonPadding;
    if (qobject_cast<const QCheckBox*>(b)) {
        contents = QStyle::SE_CheckBoxContents;
        padding = 0;
    } else if (qobject_cast<const QRadioButton*>(b)) {
        contents = QStyle::SE_RadioButtonContents;
        padding = 0;
    } else if (auto* p = qobject_cast<const QPushButton*>(b)) {
        // Being default or flat can change the room a style leaves inside the bevel, so both are
        // passed on before asking for it.
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
    }
    QRect cr = b->style()->subElementRect(contents, &opt, b);
    // The icon and a gap of 4 pixels come out of the room for the text. With a 16 pixel icon the
    // text has 20 pixels less.
    if (contents == QStyle::SE_PushButtonContents && !b->icon().isNull())
        cr.setLeft(cr.left() + b->iconSize().width() + 4);
    const QFontMetricsF fm(b->font());
    const QString shown = withoutMnemonics(text);
    // A text 60 pixels wide needs 64 in a push button and 60 in a check box.
    const int needW = widest(fm, shown) + 2 * padding;
    const int needH = tall(fm, static_cast<int>(lines(shown).size()));
    if (needW > cr.width()) return fault(f, b, text, "width", needW, cr.width());
    if (needH > cr.height()) return fault(f, b, text, "height", needH, cr.height());
    return false;
}

bool frameFault(const QGroupBox* g, CaptionFault* f) {
    const QString text = g->title();
    if (text.trimmed().isEmpty()) return false;
    QStyleOptionGroupBox opt;
    // The option is filled in by hand because the group box's own initStyleOption is protected. A
    // property left out here would make the style place the title differently from what is drawn.
    opt.initFrom(g);
    opt.text = text;
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // QRect::right() is the last pixel inside, hence the 1. A title from x 8 and 90 wide ends at
    // 97 and needs 97 + 1 + 4 = 102, so a frame of 100 cuts it.
    const int needed = label.right() + 1 + kFramePadding;
    if (needed > g->width()) return fault(f, g, text, "width", needed, g->width());
    return false;
}

bool designCaption(const QWidget* w, CaptionFault* f) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    // A caption that ends in an underscore, blanks after it aside, is taken as one the program has
    // not replaced yet. It has no measure, so both sizes are 0.
    if (!text.trimmed().endsWith(QLatin1Char('_'))) return false;
    return fault(f, w, text, "design caption", 0, 0);
}

// Width a section needs for its title.
int titleWidth(const QHeaderView* h, int s) {
    const QAbstractItemModel* m = h->model();
    QStyleOptionHeader opt;
    opt.initFrom(h);
    // A model may give a title a font of its own; measuring with the header's font would then give
    // the wrong width.
    if (const QVariant font = m->headerData(s, h->orientation(), Qt::FontRole); font.canConvert<QFont>())
        opt.fontMetrics = QFontMetrics(qvariant_cast<QFont>(font));
    opt.section = s;
    opt.orientation = h->orientation();
    opt.text = m->headerData(s, h->orientation(), Qt::DisplayRole).toString();
    opt.icon = qvariant_cast<QIcon>(m->headerData(s, h->orientation(), Qt::DecorationRole));
    // The sort arrow takes room in the section that shows it. Qt's header draws ascending order
    // with SortDown, so the same pairing is used here.
    if (h->isSortIndicatorShown() && h->sortIndicatorSection() == s)
        opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                            : QStyleOptionHeader::SortUp;
    return h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
}

// Every shown column of a horizontal header whose title its section elides.
void headerFaults(const QWidget* view, const QHeaderView* h, QList<CaptionFault>& out) {
    if (!h || h->orientation() != Qt::Horizontal || h->isHidden() || !h->model()) return;
    const QAbstractItemModel* m = h->model();
    for (int v = 0; v < h->count(); ++v) {
        // Sections are walked in the order shown, but the model and the section sizes go by
        // logical index, so columns the user has moved still match their titles.
        const int s = h->logicalIndex(v);
        if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
        const QString text = m->headerData(s, h->orientation(), Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        const int needW = titleWidth(h, s);
        if (needW > h->sectionSize(s)) {
            CaptionFault f;
            fault(&f, view, text, "column width", needW, h->sectionSize(s));
            // The fault names the view; the logical column is added so that the message points to
            // one title.
            f.control += QStringLiteral(", column ") + QString::number(s);
            out << f;
        }
    }
}

// Every shown column of a grid whose title or content is cut, by its
// section or by the grid's right edge, while the grid is wide enough to show
// every column whole: its width is spent elsewhere.
void roomFaults(const QAbstractItemView* view, const QHeaderView* h, QList<CaptionFault>& out) {
    if (!h || h->isHidden() || !h->model() || !view->model()) return;
    const QAbstractItemModel* m = view->model();
    struct Columna {
        int section, needed, shown;
        QString text;
    };
    QList<Columna> columnas;
    // The viewport leaves out the frame and a vertical scroll bar, so this is the width the
    // columns can really share.
    const int ancho = view->viewport()->width();
    int necesario = 0;
    for (int v = 0; v < h->count(); ++v) {
        const int s = h->logicalIndex(v);
        if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
        const QString titulo = m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
        // The title sets the first need and the rows below can only raise it. A column with a
        // blank title starts from 0.
        Columna c{s, titulo.trimmed().isEmpty() ? 0 : titleWidth(h, s), 0, titulo};
        // The first rows are those a test fills; a long list is not walked whole.
        for (int r = 0; r < std::min(m->rowCount(view->rootIndex()), 500); ++r) {
            const QModelIndex i = m->index(r, s, view->rootIndex());
            QStyleOptionViewItem opt;
            opt.initFrom(view);
            opt.font = view->font();
            opt.fontMetrics = view->fontMetrics();
            const QString texto = i.data(Qt::DisplayRole).toString();
            if (texto.trimmed().isEmpty()) continue;  // nothing to cut
            // Trailing blanks are nothing a user misses.
            qsizetype fin = texto.size();
            while (fin > 0 && texto[fin - 1].isSpace()) --fin;
            // The delegate measures the whole text with its margins, and the blanks at the end are
            // then taken off: a hint of 70 with two blanks of 4 pixels counts as 62.
            int w = view->itemDelegateForIndex(i)->sizeHint(opt, i).width() -
                    view->fontMetrics().horizontalAdvance(texto.mid(fin));
            // Only top-level rows are measured, so the tree column gives up one step of
            // indentation, and only when the root shows its branch marks.
            if (const auto* t = qobject_cast<const QTreeView*>(view); t && s == t->treePosition())
                w += t->indentation() * (t->rootIsDecorated() ? 1 : 0);
            // A table's grid line takes a pixel of each cell.
            if (const auto* t = qobject_cast<const QTableView*>(view); t && t->showGrid()) w += 1;
            if (w > c.needed) {
                // The widest text is kept with its width, so the fault quotes the very cell that
                // does not fit.
                c.needed = w;
                c.text = texto;
            }
        }
        const int desde = h->sectionPosition(s);
        // What is seen of the section before the viewport ends. One that starts at 180 and is 60
        // wide shows 200 - 180 = 20 in a viewport of 200; one that starts beyond the edge comes
        // out negative and is held at 0.
        c.shown = std::clamp(std::min(desde + h->sectionSize(s), ancho) - desde, 0, h->sectionSize(s));
        necesario += c.needed;
        columnas << c;
    }
    // When the columns need more than there is, no sharing of the width could show them all, and
    // nothing is reported. Needs of 80 and 150 fit in 300, so if the sections are 200 and 100 wide
    // the second one is a fault.
    if (necesario > ancho) return;
    for (const Columna& c : columnas) {
        if (c.shown >= c.needed) continue;
        CaptionFault f;
        fault(&f, view, c.text, "column room", c.needed, c.shown);
        f.control += QStringLiteral(", column ") + QString::number(c.section);
        out << f;
    }
}

bool comboFault(const QComboBox* c, CaptionFault* f) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.iconSize = c->iconSize();
    opt.subControls = QStyle::SC_All;
    const QRect edit = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QFontMetricsF fm(c->font());
    // The label keeps a pixel from each side of the edit field.
    const int available = edit.width() - 2;
    QString wide;
    int needed = 0;
    // All the items are measured, not just the current one, since the user may choose the widest.
    // An empty box needs 0.
    for (int i = 0; i < c->count(); ++i) {
        int w = static_cast<int>(std::ceil(fm.horizontalAdvance(c->itemText(i))));
        if (!c->itemIcon(i).isNull()) w += c->iconSize().width() + 4;
        if (w > needed) {
            needed = w;
            wide = c->itemText(i);
        }
    }
    if (needed <= available) return false;
    // A box that shortens its names in its designed width must show each
    // whole in its list.
    if (auto* corta = dynamic_cast<plat::ElidingComboBox*>(const_cast<QComboBox*>(c))) {
        // The list is measured while it is open, so this check really shows the popup for a
        // moment; that is also why the constness is cast away. Both widths must be read before it
        // is hidden again.
        corta->showPopup();
        const QAbstractItemView* lista = corta->view();
        const int hay = lista->viewport()->width();
        const int hace = lista->sizeHintForColumn(0);
        corta->hidePopup();
        if (hay < hace) return fault(f, c, wide, "list width", hace, hay);
        return false;
    }
    return fault(f, c, wide, "item width", needed, available);
}

bool insideScrolledArea(const QWidget* w, const QWidget* window) {
    // Starts at the parent, so a scroll area is itself checked against the window, while what it
    // holds can be scrolled into view and is left out.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

bool named(const QWidget* w) {
    // Leaves out widgets without a name and Qt's internal parts, such as qt_scrollarea_viewport,
    // which no one could find from a message.
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

}  // namespace

QList<CaptionFault> layoutFaults(const QWidget* window) {
    // A window that lays its controls out places them when it is shown or asked to.
    if (QLayout* l = window->layout(); l && !window->isVisible()) l->activate();
    QList<CaptionFault> out;
    // The window manager cuts a title wider than its window.
    if (window->isWindow() && window->width() < plat::titleBarWidth(window)) {
        CaptionFault f;
        f.control = window->objectName();
        f.caption = window->windowTitle();
        f.what = QStringLiteral("title width");
        f.needed = plat::titleBarWidth(window);
        f.available = window->width();
        out << f;
    }
    QList<const QWidget*> cut;
    const QRect client = window->rect();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so a window that was
        // never shown can be checked, while controls hidden on purpose are passed over.
        if (!named(w) || !w->isVisibleTo(window) || insideScrolledArea(w, window)) continue;
        CaptionFault f;
        if (auto* t = qobject_cast<const QTableView*>(w)) {
            headerFaults(w, t->horizontalHeader(), out);
            roomFaults(t, t->horizontalHeader(), out);
        } else if (auto* v = qobject_cast<const QTreeView*>(w)) {
            headerFaults(w, v->header(), out);
            roomFaults(v, v->header(), out);
        } else if (auto* c = qobject_cast<const QComboBox*>(w); c && comboFault(c, &f)) {
            out << f;
        }
        // A control is named once, not again for each of its parts.
        bool parentCut = false;
        // Looks at each ancestor up to the window, not only the nearest. It relies on findChildren
        // giving a parent before its children, so that a cut parent is already in the list.
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            parentCut = parentCut || cut.contains(p);
        if (parentCut) continue;
        // Mapped to the window, because a control's own position is relative to its parent, which
        // may be a frame.
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (r.bottom() > client.bottom()) {
            // bottom() is the last pixel inside, so 1 is added to get a height. A control at y 290
            // and 20 high ends at 309 and needs 310 of a window of 300. One that leaves on both
            // sides is reported for its height only.
            fault(&f, w, QString(), "client height", r.bottom() + 1, client.height());
        } else if (r.right() > client.right()) {
            fault(&f, w, QString(), "client width", r.right() + 1, client.width());
        } else {
            continue;
        }
        out << f;
        cut << w;
    }
    return out;
}

// Sends the control to the check for its kind. A widget that is neither label, button nor frame
// has no caption to judge and gives false.
bool captionFault(const QWidget* control, CaptionFault* f) {
    if (auto* l = qobject_cast<const QLabel*>(control)) return labelFault(l, f);
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return buttonFault(b, f);
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return frameFault(g, f);
    return false;
}

QList<CaptionFault> captionFaults(const QWidget* window) {
    QList<CaptionFault> out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!named(w) || !w->isVisibleTo(window)) continue;
        CaptionFault f;
        // The design caption is tested first and ends the matter: the width of a text that is due
        // to be replaced says nothing.
        if (designCaption(w, &f) || captionFault(w, &f)) out << f;
    }
    return out + layoutFaults(window);
}

QString describe(const CaptionFault& f, const QString& screen, const QString& language) {
    const QString where = screen + QStringLiteral(", control ") + f.control + QStringLiteral(", language ") +
                          language + QStringLiteral(": caption \"") + f.caption + QLatin1Char('"');
    // The wording is chosen by the text in "what", which the checks above write; a new or renamed
    // kind must agree with these comparisons or it falls through to the last form.
    if (f.what == QLatin1String("design caption"))
        return where + QStringLiteral(" is still the design caption");
    // Covers "client height" and "client width", whose faults carry no caption, so none is quoted.
    if (f.what.startsWith(QLatin1String("client")))
        return screen + QStringLiteral(", control ") + f.control + QStringLiteral(", language ") + language +
               QStringLiteral(": cut off: needs ") + QString::number(f.needed) + QStringLiteral(" px of ") +
               f.what + QStringLiteral(", has ") + QString::number(f.available);
    return where + QStringLiteral(" needs ") + QString::number(f.needed) + QStringLiteral(" px of ") +
           f.what + QStringLiteral(", has ") + QString::number(f.available);
}

void expectCaptionsFit(const QWidget* window, const QString& language) {
    // Each fault is a failure of its own that does not stop the test, so one run lists them all.
    // The window's object name, in capitals, stands for the screen.
    for (const CaptionFault& f : captionFaults(window))
        ADD_FAILURE() << describe(f, window->objectName().toUpper(), language).toStdString();
}

QString saveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = QString::fromUtf8(TESSAL_SCREENSHOTS_DIR);
    if (!QDir().mkpath(folder)) return QString();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // A widget that was never shown may not have its style applied yet, and the picture would
    // differ from what a user sees.
    if (!widget->isVisible()) widget->ensurePolished();
    // A null text tells the caller that no picture was kept; an earlier picture of the same name
    // is replaced.
    return widget->grab().save(path, "PNG") ? path : QString();
}

void expectInsideAndApart(const QWidget* window, const QList<const QWidget*>& controls) {
    // mapTo needs the window to be an ancestor of the control, so the controls passed in must
    // belong to it, at whatever depth.
    const auto caja = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    const auto nombre = [](const QWidget* w) { return w->objectName().toStdString(); };
    for (int i = 0; i < controls.size(); ++i) {
        const QRect r = caja(controls[i]);
        EXPECT_TRUE(window->rect().contains(r))
            << nombre(controls[i]) << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
            << " leaves the window of " << window->width() << "x" << window->height();
        // Starts after i, so each pair is compared once. Touching is no overlap: a control 50 wide
        // at x 0 and the next one at x 50 pass.
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(r.intersects(caja(controls[j]))) << nombre(controls[i]) << " covers " << nombre(controls[j]);
    }
}

namespace {

// Checked once the window is on its way to the screen, after the program's
// own watch has set it up.
class GuardaDuenos : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Only watches: it returns false on each path, so the event goes on to the window whatever is
    // found.
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override {
        if (p_Evento->type() != QEvent::ShowToParent || !p_Objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(p_Objeto);
        if (!w->isWindow() || w == plat::mainWindow()) return false;
        // Popups, tool tips, the desktop and foreign windows are not windows the program opens
        // over another, so they need no owner.
        switch (w->windowType()) {
            case Qt::Popup:
            case Qt::ToolTip:
            case Qt::Desktop:
            case Qt::ForeignWindow: return false;
            default: break;
        }
        const QWidget* debajo = plat::ownerWindow(w);
        // With no window beneath it there is nothing to stand over, as with the first window of a
        // program.
        if (!debajo) return false;
        // A widget has no window handle until its native window is created; that counts as having
        // no transient parent.
        const QWindow* padre = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        if (plat::standsOver(w) && padre->isVisible()) return false;
        // The missing parent is tested first, so isVisible() is not asked of a null pointer. The
        // last reason is what remains when the parent exists and is on screen.
        const char* porque = !padre ? "it has no transient parent"
                             : !padre->isVisible() ? "its transient parent is not on screen"
                                                   : "the window manager keeps no window of its kind above another";
        // The failure does not stop anything; it is added to the test that is running when the
        // window opens.
        ADD_FAILURE() << describeWindow(w).toStdString() << " opens over " << describeWindow(debajo).toStdString()
                      << " but does not stand over it: " << porque;
        return false;
    }
};

}  // namespace

void watchWindowOwners() {
    static GuardaDuenos* guarda = nullptr;
    // Further calls change nothing, so a window is not reported twice. A call made before the
    // application exists installs nothing, and a later one still can.
    if (guarda || !qApp) return;
    guarda = new GuardaDuenos(qApp);
    qApp->installEventFilter(guarda);
}

QString describeWindow(const QWidget* window) {
    // Null is accepted, so a message can be built without testing first. Otherwise the result
    // reads like frmBuscar (QDialog, "Buscar").
    if (!window) return QStringLiteral("(no window)");
    return (window->objectName().isEmpty() ? QStringLiteral("(unnamed)") : window->objectName()) +
           QStringLiteral(" (") + QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(", \"") +
           window->windowTitle() + QStringLiteral("\")");
}

}  // namespace tessal_test
