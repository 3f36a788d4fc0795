#include "donors/F_PROCESODON.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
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

}  // namespace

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

    lstDon = new QListWidget(fra);
    screens::nombrar(lstDon, QStringLiteral("lstDon"));
    screens::colocar(lstDon, 120, 840, kAnchoMarco - 240, kAltoMarco - 1560);
    lstDon->setFont(plat::windowFont(QStringLiteral("Courier New"), 8.25));
    lstDon->setUniformItemSizes(true);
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
    for (QChar ch : p_strTexto) {
        const char16_t c = ch.unicode();
        if (c > 0xFF) return false;
        signed char& en = m_EnFuente[c];
        if (en == 0) en = p_Medida.inFont(ch) ? 1 : -1;
        if (en < 0) return false;
    }
    return true;
}

void F_PROCESODON::Medir(const QString& p_strLinea) {
    // What is known of the font and of the results holds while neither changes.
    if (m_FuenteMedida != lstDon->font() || m_strIdiomaMedida != strIdioma) {
        m_FuenteMedida = lstDon->font();
        m_strIdiomaMedida = strIdioma;
        m_booFija = QFontInfo(m_FuenteMedida).fixedPitch();
        m_EnFuente.fill(0);
        m_Anchos.clear();
        m_ResultadosPorLongitud.reset();
        m_Medida.reset();
    }
    if (!m_Medida) m_Medida.emplace(m_FuenteMedida);
    const QFontMetrics& medida = *m_Medida;
    if (!m_ResultadosPorLongitud)
        m_ResultadosPorLongitud = std::array<bool, 2>{booPorLongitud(medida, Resultado(true)),
                                                      booPorLongitud(medida, Resultado(false))};
    const bool linea = booPorLongitud(medida, p_strLinea);
    int ancho = 0;
    for (bool correcto : {true, false}) {
        const QString& resultado = Resultado(correcto);
        int w = 0;
        if (linea && (*m_ResultadosPorLongitud)[correcto ? 0 : 1]) {
            const auto [hecho, nuevo] = m_Anchos.try_emplace(p_strLinea.size() + resultado.size(), 0);
            if (nuevo) hecho->second = medida.horizontalAdvance(p_strLinea + resultado);
            w = hecho->second;
        } else {
            w = medida.horizontalAdvance(p_strLinea + resultado);
        }
        ancho = std::max(ancho, w);
    }
    m_Renglones->intAncho = std::max(m_Renglones->intAncho, ancho);
}

void F_PROCESODON::AgregarDonante(const QString& p_strTexto) {
    plat::quietly([&] {
        const QString texto = plat::trimBlanks(p_strTexto);
        // The line's number, at least four digits.
        char16_t cifras[24];
        int n = 0;
        for (qsizetype numero = lstDon->count() + m_Pendientes.size() + 1; numero > 0 || n < 4; numero /= 10)
            cifras[n++] = char16_t(u'0' + numero % 10);
        QString linea;
        linea.reserve(std::max<qsizetype>(texto.size(), 40) + n + 20);
        while (n > 0) linea += QChar(cifras[--n]);
        linea += u'.';
        linea += texto;
        if (texto.size() < 40) linea.resize(linea.size() + 40 - texto.size(), QLatin1Char(' '));
        linea += QStringLiteral(" ...");
        Medir(linea);
        m_Pendientes.append(std::move(linea));
        // Taken at the next refresh, or when events run before it.
        if (!m_booTomaPedida) {
            m_booTomaPedida = true;
            QMetaObject::invokeMethod(this, [this] { Tomar(); }, Qt::QueuedConnection);
        }
    });
    Refrescar();
}

void F_PROCESODON::AsignarValidacion(bool p_booCorrecto) {
    plat::quietly([&] {
        const QString& resultado = Resultado(p_booCorrecto);
        if (!m_Pendientes.isEmpty())
            m_Pendientes.last() += resultado;
        else if (QListWidgetItem* ultimo = lstDon->item(lstDon->count() - 1))
            ultimo->setText(ultimo->text() + resultado);
    });
    Refrescar();
    if (!p_booCorrecto) booMarcaError = true;
}

void F_PROCESODON::Tomar() {
    m_booTomaPedida = false;
    if (m_Pendientes.isEmpty()) return;
    plat::quietly([&] {
        const QStringList lineas = std::exchange(m_Pendientes, QStringList());
        lstDon->addItems(lineas);
        // The new last line is the current one; the view, told of the
        // selection once, draws it and scrolls to it.
        {
            const QSignalBlocker sinAviso(lstDon->selectionModel());
            lstDon->selectionModel()->setCurrentIndex(lstDon->model()->index(lstDon->count() - 1, 0),
                                                      QItemSelectionModel::ClearAndSelect);
        }
        lstDon->viewport()->update();
        if (QListWidgetItem* actual = lstDon->currentItem()) lstDon->scrollToItem(actual);
    });
}

void F_PROCESODON::Refrescar(bool p_booSiempre) {
    if (!p_booSiempre && m_Refresco.isValid() && m_Refresco.elapsed() < kRefrescoMs) return;
    Tomar();
    plat::quietly([] { QCoreApplication::processEvents(); });
    m_Refresco.start();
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
