/*
 * Fits the shown columns of a tree view to the width of its viewport. repartirColumnas attaches
 * one Reparto to the list and, if the list is visible, shares the width out at once; Reparto does
 * it again at each resize of the viewport. Both ways end in repartir, which measures the columns,
 * works out the spare or lacking width and then resizes the sections that changed.
 */
#include "dialogs/RepartoColumnas.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>
#include <algorithm>
#include <vector>

namespace dialogs {

namespace {

void repartir(QTreeView* p_Lista) {
    QHeaderView* h = p_Lista->header();
    const QAbstractItemModel* m = p_Lista->model();
    if (!m || h->count() == 0) return;
    struct Columna {
        int seccion, titulo, necesita, ancho;
    };
    std::vector<Columna> cols;
    for (int v = 0; v < h->count(); ++v) {
        const int s = h->logicalIndex(v);
        if (h->isSectionHidden(s)) continue;
        const bool conTitulo = !m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().isEmpty();
        // A blank title counts as 0, so such a column is measured by its cells alone.
        const int titulo = conTitulo ? h->sectionSizeHint(s) : 0;
        // Public as the view's, protected as the tree's.
        const int celdas = static_cast<const QAbstractItemView*>(p_Lista)->sizeHintForColumn(s);
        const int necesita = std::max(titulo, celdas);
        cols.push_back({s, titulo, necesita, std::max(h->sectionSize(s), necesita)});
    }
    if (cols.empty()) return;
    // On a tie max_element returns the first, which is the leftmost on screen because cols follows
    // the visual order.
    auto elastica = std::max_element(cols.begin(), cols.end(),
                                     [](const Columna& a, const Columna& b) { return a.necesita < b.necesita; });
    // Negative when the columns do not fit. With a viewport of 300, column A needing 200 at width
    // 250 and column B needing 80 at width 100, libre is -50; A gives up 50 and B keeps its 100.
    int libre = p_Lista->viewport()->width();
    for (const Columna& c : cols) libre -= c.ancho;
    auto ceder = [&libre](Columna& c, int hasta) {
        // Takes no more than what is lacking and never goes below hasta; once libre is back at 0
        // the later calls change nothing.
        const int parte = std::clamp(-libre, 0, std::max(0, c.ancho - hasta));
        c.ancho -= parte;
        libre += parte;
    };
    if (libre > 0) {
        elastica->ancho += libre;
    } else {
        ceder(*elastica, elastica->necesita);
        // From the right, so the leftmost columns are the last to lose their extra width.
        for (auto c = cols.rbegin(); c != cols.rend(); ++c) ceder(*c, c->necesita);
        ceder(*elastica, elastica->titulo);
    }
    for (const Columna& c : cols)
        if (h->sectionSize(c.seccion) != c.ancho) h->resizeSection(c.seccion, c.ancho);
}

// Shares the width out again whenever the list's visible width changes.
class Reparto : public QObject {
  public:
    explicit Reparto(QTreeView* p_Lista) : QObject(p_Lista), m_Lista(p_Lista) {
        setObjectName(QLatin1String(kNombre));
        p_Lista->viewport()->installEventFilter(this);
    }
    static constexpr const char* kNombre = "qt_reparto_columnas";
    bool eventFilter(QObject* o, QEvent* e) override {
        // Resizing sections can make a scroll bar come or go and so resize the viewport again; the
        // flag stops that from re-entering repartir.
        if (e->type() == QEvent::Resize && m_Lista && o == m_Lista->viewport() && !m_booRepartiendo) {
            m_booRepartiendo = true;
            repartir(m_Lista);
            m_booRepartiendo = false;
        }
        return QObject::eventFilter(o, e);
    }

  private:
    QPointer<QTreeView> m_Lista;
    bool m_booRepartiendo = false;
};

}  // namespace

void repartirColumnas(QTreeView* p_Lista) {
    if (!p_Lista) return;
    // The object name marks a list already served, so repeated calls do not stack filters. The
    // list owns its Reparto as a child.
    if (!p_Lista->findChild<QObject*>(QLatin1String(Reparto::kNombre), Qt::FindDirectChildrenOnly))
        new Reparto(p_Lista);
    // A list not shown yet has no width of its own: it is shared out when shown.
    if (p_Lista->isVisible()) repartir(p_Lista);
}

}  // namespace dialogs
