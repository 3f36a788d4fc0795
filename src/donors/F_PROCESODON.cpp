#include "donors/F_PROCESODON.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <deque>
#include <utility>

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
// How often, at most, a long run lays the list out and lets events run.
constexpr qint64 kRefrescoMs = 100;
// A name shorter than this is padded with blanks to it.
constexpr qsizetype kAnchoNombre = 40;
constexpr QStringView kEnCurso = u" ...";

// The coarse monotonic clock, in nanoseconds; -1 where there is none.
qint64 Grueso() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec t;
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0) return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
#endif
    return -1;
}
// How far the coarse clock may be behind the exact one: two of its steps;
// -1 where there is no coarse clock.
qint64 RetrasoGrueso() {
    static const qint64 retraso = [] {
#ifdef CLOCK_MONOTONIC_COARSE
        timespec r;
        if (clock_getres(CLOCK_MONOTONIC_COARSE, &r) == 0 && Grueso() >= 0)
            return 2 * (qint64(r.tv_sec) * 1'000'000'000 + r.tv_nsec);
#endif
        return qint64(-1);
    }();
    return retraso;
}

// The digits of a line's number, at least four, last first.
int Cifras(qsizetype p_intNumero, char16_t (&p_Cifras)[24]) {
    int n = 0;
    for (; p_intNumero > 0 || n < 4; p_intNumero /= 10) p_Cifras[n++] = char16_t(u'0' + p_intNumero % 10);
    return n;
}

}  // namespace

// The run's lines: each donor's name, trimmed (the run's own text when it
// has no blanks to trim), and the ending its results made. A line's text is
// formed when the view asks for it, so that a donor costs the same however
// long the run, and only the lines drawn are ever written out. The lines
// made since the view was last told of new ones wait beyond its count.
class F_PROCESODON::Lineas : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& p_Padre = QModelIndex()) const override {
        return p_Padre.isValid() ? 0 : m_intMostradas;
    }
    // The view asks for every line's index whenever it lays the list out.
    QModelIndex index(int p_intFila, int p_intColumna = 0, const QModelIndex& p_Padre = QModelIndex()) const override {
        return p_intFila >= 0 && p_intFila < m_intMostradas && p_intColumna == 0 && !p_Padre.isValid()
                   ? createIndex(p_intFila, 0)
                   : QModelIndex();
    }
    QVariant data(const QModelIndex& p_Indice, int p_intRol) const override {
        if ((p_intRol != Qt::DisplayRole && p_intRol != Qt::EditRole) || !p_Indice.isValid() ||
            p_Indice.row() >= m_intMostradas)
            return {};
        return strLinea(p_Indice.row(), true);
    }

    // Every line made, those the view has not taken yet included.
    int intLineas() const { return int(m_Renglones.size()); }
    void Agregar(const QString& p_strNombre) { m_Renglones.push_back({plat::trimBlanks(p_strNombre), 0}); }
    // The last line made, taken or not, completed with the result.
    void Completar(const QString& p_strResultado) {
        if (m_Renglones.empty()) return;
        Renglon& r = m_Renglones.back();
        r.final = intFinal(r.final, p_strResultado);
        if (const int fila = intLineas() - 1; fila < m_intMostradas) {
            const QModelIndex i = index(fila);
            emit dataChanged(i, i, {Qt::DisplayRole});
        }
    }
    // The view told of the lines made since it last was.
    void Tomar() {
        if (intLineas() == m_intMostradas) return;
        beginInsertRows(QModelIndex(), m_intMostradas, intLineas() - 1);
        m_intMostradas = intLineas();
        endInsertRows();
    }

    const QString& strNombre(int p_intFila) const { return m_Renglones[size_t(p_intFila)].nombre; }
    // The length of the line up to its " ...".
    qsizetype intLargo(int p_intFila) const {
        char16_t cifras[24];
        return Cifras(p_intFila + 1, cifras) + 1 + std::max(strNombre(p_intFila).size(), kAnchoNombre) +
               kEnCurso.size();
    }
    // The number, the name padded to its room, " ..." and, asked for, the
    // results given.
    QString strLinea(int p_intFila, bool p_booConFinal) const {
        const Renglon& r = m_Renglones[size_t(p_intFila)];
        const QString& final = p_booConFinal ? m_Finales[r.final] : m_Finales[0];
        char16_t cifras[24];
        int n = Cifras(p_intFila + 1, cifras);
        const qsizetype relleno = std::max<qsizetype>(kAnchoNombre - r.nombre.size(), 0);
        QString linea(n + 1 + r.nombre.size() + relleno + kEnCurso.size() + final.size(), Qt::Uninitialized);
        QChar* p = linea.data();
        while (n > 0) *p++ = QChar(cifras[--n]);
        *p++ = u'.';
        p = std::copy(r.nombre.begin(), r.nombre.end(), p);
        p = std::fill_n(p, relleno, QChar(u' '));
        p = std::copy(kEnCurso.begin(), kEnCurso.end(), p);
        std::copy(final.begin(), final.end(), p);
        return linea;
    }

  private:
    struct Renglon {
        QString nombre;
        size_t final;  // in m_Finales
    };
    // What a result added to a line's ending makes: one of the endings kept,
    // a new one the first time.
    size_t intFinal(size_t p_intDesde, const QString& p_strResultado) {
        for (const Paso& paso : m_Pasos)
            if (paso.desde == p_intDesde && paso.resultado == p_strResultado) return paso.hasta;
        const QString final = m_Finales[p_intDesde] + p_strResultado;
        size_t hasta = size_t(std::find(m_Finales.begin(), m_Finales.end(), final) - m_Finales.begin());
        if (hasta == m_Finales.size()) m_Finales.push_back(final);
        m_Pasos[1] = std::move(m_Pasos[0]);
        m_Pasos[0] = {p_intDesde, p_strResultado, hasta};
        return hasta;
    }

    // In blocks: a long run neither moves its lines nor asks for one large piece.
    std::deque<Renglon> m_Renglones;
    int m_intMostradas = 0;
    // The endings of lines: none yet, then as results were added.
    std::vector<QString> m_Finales{QString()};
    // The last two results added, and to which ending: a run adds its two
    // results over and over.
    struct Paso {
        size_t desde = size_t(-1);
        QString resultado;
        size_t hasta = 0;
    };
    std::array<Paso, 2> m_Pasos;
};

// Every line of the list is one line of the same font: laid out as one size
// (the widest text's), the list places a line without measuring the others,
// and a line added costs the same at the ten-thousandth as at the first.
class F_PROCESODON::Renglones : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int intAncho = 0;

    QSize sizeHint(const QStyleOptionViewItem& p_Opcion, const QModelIndex& p_Indice) const override {
        QSize s = QStyledItemDelegate::sizeHint(p_Opcion, p_Indice);
        const int margen = s.width() - QFontMetrics(p_Opcion.font).horizontalAdvance(p_Indice.data().toString());
        s.setWidth(std::max(s.width(), intAncho + margen));
        return s;
    }
};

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

    lstDon = new QListView(fra);
    screens::nombrar(lstDon, QStringLiteral("lstDon"));
    screens::colocar(lstDon, 120, 840, kAnchoMarco - 240, kAltoMarco - 1560);
    lstDon->setFont(plat::windowFont(QStringLiteral("Courier New"), 8.25));
    lstDon->setUniformItemSizes(true);
    m_Lineas = new Lineas(lstDon);
    lstDon->setModel(m_Lineas);
    m_Renglones = new Renglones(lstDon);
    lstDon->setItemDelegate(m_Renglones);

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
    plat::quietly([&] {
        // The main window, active again, gives the focus back to the list
        // and not to the opener's button, whose window would come forward.
        lstDon->setFocus();
        m_Marco = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (m_Marco && m_Marco->mdiArea())
            connect(m_Marco->mdiArea(), &QMdiArea::subWindowActivated, this, &F_PROCESODON::Delante,
                    Qt::UniqueConnection);
    });
    // The first refresh comes when the others would: a run shorter than that
    // is drawn while its print program works, not before its first donor.
    m_Refresco.start();
}

void F_PROCESODON::Delante(QMdiSubWindow* p_Activa) {
    if (!booActivo || !m_Marco || !p_Activa || p_Activa == m_Marco) return;
    QTimer::singleShot(0, m_Marco, [this] {
        if (booActivo && m_Marco && m_Marco->mdiArea()) m_Marco->mdiArea()->setActiveSubWindow(m_Marco);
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

const QString& F_PROCESODON::Resultado(bool p_booCorrecto) {
    if (m_strIdiomaResultados != strIdioma || m_Resultados[0].isEmpty()) {
        m_strIdiomaResultados = strIdioma;
        for (int codigo : {9, 10})
            m_Resultados[size_t(codigo - 9)] = u' ' + declarants::mensaje(QStringLiteral("VAL"), codigo, strIdioma);
    }
    return m_Resultados[p_booCorrecto ? 0 : 1];
}

bool F_PROCESODON::booPorLongitud(const QFontMetrics& p_Medida, QStringView p_strTexto) {
    if (!m_booFija) return false;
    // Names are mostly of printable ASCII: when the font holds all of it, such
    // a text is known without asking after each character.
    if (m_intAsciiEnFuente == 0) {
        m_intAsciiEnFuente = 1;
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            signed char& en = m_EnFuente[c];
            if (en == 0) en = p_Medida.inFont(QChar(c)) ? 1 : -1;
            if (en < 0) m_intAsciiEnFuente = -1;
        }
    }
    if (m_intAsciiEnFuente > 0) {
        unsigned fuera = 0;
        for (QChar ch : p_strTexto) fuera |= unsigned(char16_t(ch.unicode() - 0x20) > 0x5E);
        if (fuera == 0) return true;
    }
    for (QChar ch : p_strTexto) {
        const char16_t c = ch.unicode();
        if (c > 0xFF) return false;
        signed char& en = m_EnFuente[c];
        if (en == 0) en = p_Medida.inFont(ch) ? 1 : -1;
        if (en < 0) return false;
    }
    return true;
}

void F_PROCESODON::Medir(int p_intDesde, int p_intHasta) {
    // What is known of the font and of the results holds while neither changes.
    if (m_FuenteMedida != lstDon->font() || m_strIdiomaMedida != strIdioma) {
        m_FuenteMedida = lstDon->font();
        m_strIdiomaMedida = strIdioma;
        m_booFija = QFontInfo(m_FuenteMedida).fixedPitch();
        m_EnFuente.fill(0);
        m_intAsciiEnFuente = 0;
        m_Anchos.clear();
        m_booFijosPorLongitud.reset();
        m_Medida.reset();
    }
    if (!m_Medida) m_Medida.emplace(m_FuenteMedida);
    const QFontMetrics& medida = *m_Medida;
    const std::array<const QString*, 2> resultados{&Resultado(true), &Resultado(false)};
    if (!m_booFijosPorLongitud)
        m_booFijosPorLongitud = booPorLongitud(medida, u"0123456789. ") && booPorLongitud(medida, *resultados[0]) &&
                                booPorLongitud(medida, *resultados[1]);
    const auto anchoCon = [&](const QString& p_strLinea) {
        int w = 0;
        for (const QString* resultado : resultados) w = std::max(w, medida.horizontalAdvance(p_strLinea + *resultado));
        return w;
    };
    int ancho = m_Renglones->intAncho;
    for (int fila = p_intDesde; fila < p_intHasta; ++fila) {
        if (*m_booFijosPorLongitud && booPorLongitud(medida, m_Lineas->strNombre(fila))) {
            const auto largo = size_t(m_Lineas->intLargo(fila));
            if (largo >= m_Anchos.size()) m_Anchos.resize(largo + 1, 0);
            int& w = m_Anchos[largo];
            if (w == 0) w = anchoCon(m_Lineas->strLinea(fila, false));
            ancho = std::max(ancho, w);
        } else {
            ancho = std::max(ancho, anchoCon(m_Lineas->strLinea(fila, false)));
        }
    }
    m_Renglones->intAncho = ancho;
}

void F_PROCESODON::AgregarDonante(const QString& p_strTexto) {
    plat::quietly([&] {
        m_Lineas->Agregar(p_strTexto);
        // Taken at the next refresh, or when events run before it.
        if (!m_booTomaPedida) {
            m_booTomaPedida = true;
            QMetaObject::invokeMethod(this, [this] { Tomar(); }, Qt::QueuedConnection);
        }
    });
    Refrescar();
}

void F_PROCESODON::AsignarValidacion(bool p_booCorrecto) {
    plat::quietly([&] { m_Lineas->Completar(Resultado(p_booCorrecto)); });
    Refrescar();
    if (!p_booCorrecto) booMarcaError = true;
}

void F_PROCESODON::Tomar() {
    m_booTomaPedida = false;
    const int tomadas = m_Lineas->rowCount();
    if (m_Lineas->intLineas() == tomadas) return;
    plat::quietly([&] {
        Medir(tomadas, m_Lineas->intLineas());
        m_Lineas->Tomar();
        // The new last line is the current one; the view, told of the
        // selection once, draws it and scrolls to it.
        const QModelIndex ultima = m_Lineas->index(m_Lineas->rowCount() - 1);
        {
            const QSignalBlocker sinAviso(lstDon->selectionModel());
            lstDon->selectionModel()->setCurrentIndex(ultima, QItemSelectionModel::ClearAndSelect);
        }
        lstDon->viewport()->update();
        lstDon->scrollTo(ultima);
    });
}

void F_PROCESODON::Refrescar(bool p_booSiempre) {
    if (!p_booSiempre && m_Refresco.isValid() && !m_Refresco.booPasados(kRefrescoMs)) return;
    Tomar();
    plat::quietly([] { QCoreApplication::processEvents(); });
    m_Refresco.start();
}

void F_PROCESODON::Reloj::start() {
    m_Exacto.start();
    if (RetrasoGrueso() >= 0) m_intGrueso = Grueso();
}

bool F_PROCESODON::Reloj::booPasados(qint64 p_intMs) {
    // The coarse clock is behind the exact one by less than its lag: while
    // it is short of the time by more, so is the exact one.
    if (const qint64 retraso = RetrasoGrueso(); retraso >= 0 && Grueso() - m_intGrueso < p_intMs * 1'000'000 - retraso)
        return false;
    return m_Exacto.elapsed() >= p_intMs;
}

void F_PROCESODON::FinValidacion() {
    // The last lines as they are, whenever the last refresh was.
    Refrescar(true);
    plat::quietly([&] { cmdSalir->setEnabled(booMarcaError); });
}

void F_PROCESODON::Cerrar() {
    Tomar();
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
