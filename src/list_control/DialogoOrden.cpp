/*
 * Lets the user build a sort order by moving field captions between lvCampos, the available
 * fields, and lvOrden, the chosen ones with their direction. Buttons, menu, clicks and drops all
 * end in the same few helpers: agregar() creates a row, buscar() finds one by its caption, and
 * ReordenarLista() rebuilds the chosen list. A row's direction is a mark number, 1 ascending and 2
 * descending, stored in the item beside its icon. Fields must enter the catalogue through
 * AgregarCampoOfrecido() before CargarOrdenEstablecido() can split them between the lists.
 */
#include "list_control/DialogoOrden.h"

#include <QCollator>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <vector>

#include "list_control/IconosLista.h"
#include "platform/Error.h"
#include "platform/Trap.h"
#include "screens/Controles.h"

namespace list_control {

namespace {

// The mark is kept as a number under this role, because it cannot be read back from an icon.
constexpr int kRolImagen = Qt::UserRole + 1;

// Captions sort as a reader expects: without regard to case, accents in their place.
class Elemento : public QTreeWidgetItem {
  public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Used whenever Qt sorts the rows of lvCampos. The collator is built once, on the first
    // comparison, and shared by all the items.
    bool operator<(const QTreeWidgetItem& o) const override {
        static const QCollator c = [] {
            QCollator k(QLocale(QLocale::Spanish, QLocale::Spain));
            k.setCaseSensitivity(Qt::CaseInsensitive);
            return k;
        }();
        return c.compare(text(0), o.text(0)) < 0;
    }
};

// A report list whose items are dragged as their text and which tells where
// a text was dropped on it.
class ListaOrden : public QTreeWidget {
    Q_OBJECT

  public:
    explicit ListaOrden(QWidget* parent) : QTreeWidget(parent) {
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

  signals:
    void Soltado(const QString& texto, const QPoint& punto);
    void Pulsado(Qt::MouseButton boton);

  protected:
    // Replaces Qt's own drag, which would remove the selected rows after a move. Only the caption
    // of the current item travels, even with several selected, and the result of exec() is
    // ignored: the dialog moves the rows itself when it hears Soltado.
    void startDrag(Qt::DropActions) override {
        QTreeWidgetItem* it = currentItem();
        if (!it) return;
        auto* datos = new QMimeData;
        datos->setText(it->text(0));
        auto* arrastre = new QDrag(this);
        // The drag takes ownership of datos, and Qt disposes of the drag object once it has ended.
        arrastre->setMimeData(datos);
        arrastre->exec(Qt::MoveAction);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        // Any text is accepted, from whatever source; the dialog's drop handlers ignore a caption
        // that neither list holds.
        if (e->mimeData()->hasText()) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->mimeData()->hasText()) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasText()) return;
        // The base handler is not called, so Qt inserts no row of its own; the drop is only
        // announced.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // The point is in viewport coordinates, the ones itemAt() expects in
        // lvOrden_OLEDragDrop().
        emit Soltado(e->mimeData()->text(), e->position().toPoint());
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The base class goes first so that the selection already includes the pressed row when
        // the dialog hears Pulsado.
        QTreeWidget::mousePressEvent(e);
        emit Pulsado(e->button());
    }
};

}  // namespace

DialogoOrden::DialogoOrden(const QString& p_strNombre, const Medidas& p_Medidas, QWidget* parent) : QDialog(parent) {
    screens::nombrar(this, p_strNombre);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(screens::pixels(p_Medidas.ancho), screens::pixels(p_Medidas.alto));
    setModal(true);

    auto* campos = new ListaOrden(this);
    auto* orden = new ListaOrden(this);
    lvCampos = campos;
    lvOrden = orden;
    screens::nombrar(lvCampos, QStringLiteral("lvCampos"));
    screens::nombrar(lvOrden, QStringLiteral("lvOrden"));
    screens::colocar(lvCampos, p_Medidas.camposLeft, 615, p_Medidas.camposAncho, 2880);
    screens::colocar(lvOrden, 3390, 615, 2730, 2880);

    // The tops are 405 apart and each button is 330 high, which leaves a gap of 75 between them.
    const double tops[4] = {1245, 1650, 2055, 2460};
    for (int i = 0; i < 4; ++i) {
        cmdOrden[i] = new QPushButton(this);
        screens::nombrar(cmdOrden[i], QStringLiteral("cmdOrden"), i);
        screens::colocar(cmdOrden[i], p_Medidas.botonesLeft, tops[i], 405, 330);
        cmdOrden[i]->setIcon(iconoMover(i));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter could then move
        // fields by surprise.
        cmdOrden[i]->setAutoDefault(false);
        connect(cmdOrden[i], &QPushButton::clicked, this, [this, i] { cmdOrden_Click(i); });
    }

    mnuOrden = new QMenu(this);
    screens::nombrar(mnuOrden, QStringLiteral("mnuOrden"));
    for (int i = 0; i < 3; ++i) {
        // Index 1 is the separator, so the two choices are 0 and 2, the values mnuAscDesc_Click()
        // tests for.
        mnuAscDesc[i] = i == 1 ? mnuOrden->addSeparator() : mnuOrden->addAction(QString());
        screens::nombrar(mnuAscDesc[i], QStringLiteral("mnuAscDesc"), i);
        if (i != 1) connect(mnuAscDesc[i], &QAction::triggered, this, [this, i] { mnuAscDesc_Click(i); });
    }
    // exec() returns only once the menu has closed, so whoever calls MostrarMenu() can read
    // m_intTipoOrden on the next line. Being a function object, it can be replaced by another way
    // of choosing.
    MostrarMenu = [this] { mnuOrden->exec(QCursor::pos()); };

    connect(campos, &QTreeWidget::itemClicked, this, [this] { lvCampos_Click(); });
    connect(orden, &QTreeWidget::itemClicked, this, [this] { lvOrden_Click(); });
    connect(lvCampos->header(), &QHeaderView::sectionClicked, this, [this] { lvCampos_ColumnClick(); });
    connect(orden, &QTreeWidget::itemDoubleClicked, this, [this] { lvOrden_DblClick(); });
    connect(orden, &ListaOrden::Pulsado, this, [this](Qt::MouseButton b) { lvOrden_MouseDown(b); });
    connect(campos, &ListaOrden::Soltado, this, [this](const QString& t, const QPoint&) { lvCampos_OLEDragDrop(t); });
    connect(orden, &ListaOrden::Soltado, this,
            [this](const QString& t, const QPoint& p) { lvOrden_OLEDragDrop(t, p); });
}

DialogoOrden::~DialogoOrden() = default;

QLabel* DialogoOrden::crearTitulo(const QString& p_strNombre, int p_intIndice, double p_left, double p_width) {
    auto* l = new QLabel(this);
    screens::nombrar(l, p_strNombre, p_intIndice);
    screens::colocar(l, p_left, 225, p_width, 375);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Without this the label would not paint the dark background set in its palette.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, QColor(192, 255, 255));
    l->setPalette(p);
    return l;
}

void DialogoOrden::PrepararListas(const QString& p_strCabecera) {
    for (QTreeWidget* l : {lvCampos, lvOrden}) {
        l->setColumnCount(1);
        l->setHeaderLabels({p_strCabecera});
        l->header()->setStretchLastSection(false);
        l->header()->resizeSection(0, screens::pixels(4080));
    }
    // Sorting stays on for lvCampos, so rows added later fall into place by themselves. lvOrden is
    // left unsorted because the order of its rows is the result.
    lvCampos->setSortingEnabled(true);
    lvCampos->sortItems(0, Qt::AscendingOrder);
    // Turning sorting on also shows Qt's arrow; it is hidden because the header icon tells the
    // direction, 4 for ascending and 3 for descending.
    lvCampos->header()->setSortIndicatorShown(false);
    lvCampos->headerItem()->setIcon(0, iconoMarca(4));
    // Only clickable sections emit sectionClicked, on which lvCampos_ColumnClick() depends.
    lvCampos->header()->setSectionsClickable(true);
}

// ---- Items ----

int DialogoOrden::intImagen(const QTreeWidgetItem* p_Item) {
    // A row that was given no mark has no data under the role and reads as 0, as does a null item.
    return p_Item ? p_Item->data(0, kRolImagen).toInt() : 0;
}

// Number and icon are set together here so that what the user sees and what intImagen() returns
// agree.
void DialogoOrden::ponerImagen(QTreeWidgetItem* p_Item, int p_intImagen) {
    p_Item->setData(0, kRolImagen, p_intImagen);
    p_Item->setIcon(0, iconoMarca(p_intImagen));
}

QTreeWidgetItem* DialogoOrden::agregar(QTreeWidget* p_Lista, const QString& p_strTexto, int p_intImagen) {
    // Must be an Elemento, not a plain item, or lvCampos would sort without the Spanish collation.
    auto* it = new Elemento(QStringList{p_strTexto});
    p_Lista->addTopLevelItem(it);
    // Marks exist only in lvOrden; for lvCampos the argument is ignored.
    if (p_Lista == lvOrden) ponerImagen(it, p_intImagen);
    return it;
}

// The match is exact, case included, and the first one wins, so two fields with the same caption
// could not be told apart.
QTreeWidgetItem* DialogoOrden::buscar(const QTreeWidget* p_Lista, const QString& p_strTexto) {
    for (int i = 0; i < p_Lista->topLevelItemCount(); ++i)
        if (p_Lista->topLevelItem(i)->text(0) == p_strTexto) return p_Lista->topLevelItem(i);
    return nullptr;
}

bool DialogoOrden::booHaySeleccion(const QTreeWidget* p_Lista) {
    bool r = false;
    plat::trap(QStringLiteral("Hay Seleccion"), [&] { r = !p_Lista->selectedItems().isEmpty(); });
    return r;
}

void DialogoOrden::EliminarSeleccion(QTreeWidget* p_Lista) {
    plat::trap(QStringLiteral("Eliminar Seleccion"), [&] { p_Lista->clearSelection(); });
}

void DialogoOrden::AgregarCampoOfrecido(const QString& p_strDescripcion, const QString& p_strCampo,
                                        bool p_booOrdenEstablecido) {
    // When an order is already established the field goes only into the catalogue, and
    // CargarOrdenEstablecido() later decides its list. A field with no caption is catalogued but
    // not shown.
    if (!p_booOrdenEstablecido && !p_strDescripcion.isEmpty()) agregar(lvCampos, p_strDescripcion);
    colCamposPorDescripcion.add(CampoCatalogo{p_strDescripcion, p_strCampo}, p_strDescripcion);
}

void DialogoOrden::CargarOrdenEstablecido(const QList<std::pair<QString, QString>>& p_Orden,
                                          const QString& p_strTitulo) {
    plat::trap(p_strTitulo, [&] {
        // Follows the order given, so lvOrden ends in the same sequence. A field missing from the
        // catalogue is passed over, and a direction other than "ASC" or "DESC" gets mark 0.
        for (const auto& [campo, sentido] : p_Orden) {
            for (const CampoCatalogo& c : colCamposPorDescripcion) {
                if (c.CAMPO_BD != campo) continue;
                if (!c.DESCRIPCION.isEmpty())
                    agregar(lvOrden, c.DESCRIPCION, sentido == u"ASC" ? 1 : sentido == u"DESC" ? 2 : 0);
                break;
            }
        }
    });
    plat::trap(p_strTitulo, [&] { EliminarSeleccion(lvOrden); });
    // Must come after lvOrden is filled, because it offers whatever is not there: with A, B and C
    // catalogued and B in the order, lvCampos gets A and C. Each step has its own trap, so a
    // failure in one does not stop the next.
    plat::trap(p_strTitulo, [&] {
        for (const CampoCatalogo& c : colCamposPorDescripcion)
            if (!c.DESCRIPCION.isEmpty() && !buscar(lvOrden, c.DESCRIPCION)) agregar(lvCampos, c.DESCRIPCION);
    });
    plat::trap(p_strTitulo, [&] { EliminarSeleccion(lvCampos); });
}

// ---- Menu and buttons ----

void DialogoOrden::mnuAscDesc_Click(int p_intIndex) {
    // The same numbers serve as marks in lvOrden. Index 1, the separator, changes nothing.
    if (p_intIndex == 0) m_intTipoOrden = 1;
    if (p_intIndex == 2) m_intTipoOrden = 2;
}

void DialogoOrden::cmdOrden_Click(int p_intIndex) {
    plat::quietly([&] {
        switch (p_intIndex) {
            case 0:
                if (lvCampos->topLevelItemCount() == 0) break;
                MostrarMenu();
                if (m_intTipoOrden > 0) {
                    // Copies every available row in its displayed order, all with the same
                    // direction, and only then empties the list.
                    for (int i = 0; i < lvCampos->topLevelItemCount(); ++i)
                        agregar(lvOrden, lvCampos->topLevelItem(i)->text(0), m_intTipoOrden);
                    lvCampos->clear();
                }
                break;
            case 1: {
                if (lvCampos->topLevelItemCount() == 0 || !booHaySeleccion(lvCampos)) break;
                MostrarMenu();
                if (m_intTipoOrden <= 0) break;
                // The index advances only when a row stays. With A, B, C and B selected, removing
                // B at 1 brings C to 1, which is the next one looked at; advancing would skip it.
                for (int i = 0; i < lvCampos->topLevelItemCount();) {
                    QTreeWidgetItem* it = lvCampos->topLevelItem(i);
                    if (it->isSelected()) {
                        agregar(lvOrden, it->text(0), m_intTipoOrden);
                        // takeTopLevelItem() detaches the row and hands over its ownership, so it
                        // has to be deleted here.
                        delete lvCampos->takeTopLevelItem(i);
                    } else {
                        ++i;
                    }
                }
                break;
            }
            case 2:
                if (lvOrden->topLevelItemCount() == 0 || !booHaySeleccion(lvOrden)) break;
                for (int i = 0; i < lvOrden->topLevelItemCount();) {
                    QTreeWidgetItem* it = lvOrden->topLevelItem(i);
                    if (it->isSelected()) {
                        // Only the caption goes back; the direction is lost with the deleted row
                        // and is chosen anew next time.
                        agregar(lvCampos, it->text(0));
                        delete lvOrden->takeTopLevelItem(i);
                    } else {
                        ++i;
                    }
                }
                break;
            case 3:
                for (int i = 0; i < lvOrden->topLevelItemCount(); ++i) agregar(lvCampos, lvOrden->topLevelItem(i)->text(0));
                lvOrden->clear();
                break;
            default:
                break;
        }
    });
    // Runs after every button, also when nothing was moved, so no selection is carried into the
    // next action.
    EliminarSeleccion(lvCampos);
    EliminarSeleccion(lvOrden);
}

// ---- The lists' own events ----

void DialogoOrden::lvCampos_Click() {
    plat::quietly([&] {
        // Only one list keeps a selection at a time; lvOrden_Click() does the same the other way
        // round.
        if (booHaySeleccion(lvOrden)) lvOrden->clearSelection();
    });
}

void DialogoOrden::lvOrden_Click() {
    plat::quietly([&] {
        if (booHaySeleccion(lvCampos)) lvCampos->clearSelection();
    });
}

void DialogoOrden::lvCampos_ColumnClick() {
    plat::quietly([&] {
        // The flag is the source for both the sort and the icon, so the two change together at
        // each click on the header.
        m_booDescendente = !m_booDescendente;
        lvCampos->sortItems(0, m_booDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
        lvCampos->header()->setSortIndicatorShown(false);
        lvCampos->headerItem()->setIcon(0, iconoMarca(m_booDescendente ? 3 : 4));
    });
}

void DialogoOrden::lvOrden_DblClick() {
    plat::quietly([&] {
        for (QTreeWidgetItem* it : lvOrden->selectedItems()) {
            const int img = intImagen(it);
            // Swaps 1 and 2; a row with mark 0 has no direction to turn and is left alone.
            if (img == 1 || img == 2) ponerImagen(it, img == 1 ? 2 : 1);
        }
    });
}

void DialogoOrden::lvOrden_MouseDown(Qt::MouseButton p_Boton) {
    plat::quietly([&] {
        // The press has already been handled by the list, so the selection tested here is the
        // current one. The direction chosen is given to all the selected rows, not just the one
        // under the pointer.
        if (p_Boton != Qt::RightButton || !booHaySeleccion(lvOrden)) return;
        MostrarMenu();
        if (m_intTipoOrden > 0)
            for (QTreeWidgetItem* it : lvOrden->selectedItems()) ponerImagen(it, m_intTipoOrden);
    });
}

void DialogoOrden::lvCampos_OLEDragDrop(const QString& p_strTexto) {
    plat::quietly([&] {
        QTreeWidgetItem* it = buscar(lvOrden, p_strTexto);
        // A caption dragged from lvCampos onto itself is not found in lvOrden, so that drop does
        // nothing.
        if (!it) return;
        agregar(lvCampos, p_strTexto);
        delete lvOrden->takeTopLevelItem(lvOrden->indexOfTopLevelItem(it));
    });
}

void DialogoOrden::lvOrden_OLEDragDrop(const QString& p_strTexto, const QPoint& p_Punto) {
    plat::quietly([&] {
        QTreeWidgetItem* propio = buscar(lvOrden, p_strTexto);
        if (!propio) {
            QTreeWidgetItem* disponible = buscar(lvCampos, p_strTexto);
            if (!disponible) return;
            // A field coming from lvCampos is added at the end as ascending, without opening the
            // menu and whatever the drop point.
            agregar(lvOrden, p_strTexto, 1);
            delete lvCampos->takeTopLevelItem(lvCampos->indexOfTopLevelItem(disponible));
            return;
        }
        QTreeWidgetItem* destino = lvOrden->itemAt(p_Punto);
        // The caption is already in lvOrden, so this is a reorder, and it needs a row under the
        // pointer; a drop on the empty area changes nothing.
        if (!destino) return;
        // ReordenarLista() counts rows from 1, hence the additions.
        ReordenarLista(lvOrden->indexOfTopLevelItem(propio) + 1, lvOrden->indexOfTopLevelItem(destino) + 1, lvOrden);
    });
}

// Moves row p_a to place p_b and shifts the rows between them by one. With A, B, C, D, moving 1 to
// 3 gives B, C, A, D, and moving 3 to 1 gives C, A, B, D.
void DialogoOrden::ReordenarLista(int p_a, int p_b, QTreeWidget* p_Lista) {
    const QString titulo = QStringLiteral("Reordenar Lista");
    struct Nota {
        QString texto;
        int imagen;
    };
    std::vector<Nota> notas;
    plat::trap(titulo, [&] {
        // Caption and mark are all that is saved of each row; the items themselves are destroyed
        // by clear() and made again at the end, so the selection does not survive.
        for (int i = 0; i < p_Lista->topLevelItemCount(); ++i)
            notas.push_back({p_Lista->topLevelItem(i)->text(0), intImagen(p_Lista->topLevelItem(i))});
        p_Lista->clear();
    });
    std::vector<Nota> nuevas(notas.size());
    plat::trap(titulo, [&] {
        const int n = static_cast<int>(notas.size());
        // The list is already empty at this point. The throw ends only this step and leaves notas
        // as it was, so the last step puts the rows back in their old order.
        if (p_a < 1 || p_a > n || p_b < 1 || p_b > n) throw plat::err::fault(plat::err::SubscriptOutOfRange);
        for (int d = 1; d <= n; ++d) {
            int nueva = d;
            if (d == p_a)
                nueva = p_b;
            else if (p_a < p_b && d > p_a && d <= p_b)
                nueva = d - 1;
            else if (p_a > p_b && d >= p_b && d < p_a)
                nueva = d + 1;
            // Every d lands on a different place, so nuevas is filled without gaps; p_a equal to
            // p_b leaves all rows where they were.
            nuevas[nueva - 1] = notas[d - 1];
        }
        // Replaces the old order only once every row has its new place.
        notas = nuevas;
    });
    plat::trap(titulo, [&] {
        for (const Nota& nota : notas) agregar(p_Lista, nota.texto, nota.imagen);
    });
}

}  // namespace list_control

#include "DialogoOrden.moc"
