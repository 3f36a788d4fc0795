/*
 * Asks whether to open the Telvane login page and, on yes, passes the address to the system's
 * browser. booConectarTelvane gathers texts and settings, shows the dialog and waits in a local
 * event loop until finished is emitted or the dialog is destroyed. The buttons and Esc go through
 * cmd_Click, which stores in the INI file whether to ask again; the close box stores nothing.
 * booActivo lets only the first answer count, and booSiPulsado carries it back to the caller.
 */
#include "submission/F_TELVANE.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "common/BFG_FIC.h"
#include "dialogs/Controles.h"
#include "platform/Fonts.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"

namespace submission {

namespace {

constexpr int32_t kAncho = 6600, kAlto = 2370;
const QString kSeccion = QStringLiteral("Telvane");
// The host of the service's login pages; the pages themselves are fixed.
const QString kServidor = QStringLiteral("https://telvane.orveldia.example");

// One opener shared by all dialogs in the process, created on first use and replaceable through
// setAbridor.
F_TELVANE::Abridor& abridor() {
    static F_TELVANE::Abridor a = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return a;
}

// Only "E" selects the Basque text; other values give the Spanish one.
QString textoDe(const QString& p_strIdioma, const char* cas, const char* eus) {
    return QString::fromUtf8(p_strIdioma == QLatin1String("E") ? eus : cas);
}

}  // namespace

QString F_TELVANE::strDireccionCastellano() {
    return kServidor + QStringLiteral("/telvane/castellano/seguridad/caLoginTelvane.asp");
}

QString F_TELVANE::strDireccionEuskera() {
    return kServidor + QStringLiteral("/telvane/euskara/segurtasuna/euLoginTelvane.asp");
}

void F_TELVANE::setAbridor(Abridor p_Abridor) {
    // An empty function restores the desktop opener, so the stored one can always be called.
    abridor() =
        p_Abridor ? std::move(p_Abridor) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

F_TELVANE::F_TELVANE(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    using dialogs::colocar;
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_TELVANE"));
    setWindowTitle(QStringLiteral("Telvane"));
    setFixedSize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));
    m_strFichero =
        common::BFG_FIC::strComponerRuta(plat::paths::programFolder(), QStringLiteral("TELVANE.INI"));
    m_strPregunta = QStringLiteral(
        "¿Desea Acceder a la página de Telvane para realizar la transmisión de la declaración?");
    m_strCheck = QStringLiteral("No volver a preguntar.");
    m_strAviso =
        QStringLiteral("Para transmitir por Internet, debe estar dado de alta en el sistema Telvane");
    m_strWWWCas = strDireccionCastellano();
    m_strWWWEus = strDireccionEuskera();

    m_lblImagen = new QLabel(this);
    nombrar(m_lblImagen, QStringLiteral("imgTelvane"));
    colocar(m_lblImagen, 120, 120, 480, 480);
    m_lblImagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));

    m_lblPregunta = new QLabel(this);
    nombrar(m_lblPregunta, QStringLiteral("lblPregunta"));
    colocar(m_lblPregunta, 720, 120, 5760, 585);
    m_lblPregunta->setFont(plat::windowFont(plat::kApplicationFontName, plat::kApplicationFontPoints, true));
    m_lblPregunta->setAlignment(Qt::AlignCenter);
    m_lblPregunta->setWordWrap(true);

    m_lblAviso = new QLabel(this);
    nombrar(m_lblAviso, QStringLiteral("lblAviso"));
    colocar(m_lblAviso, 120, 810, 6360, 435);
    m_lblAviso->setAlignment(Qt::AlignCenter);
    m_lblAviso->setWordWrap(true);

    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        colocar(m_cmd[i], i == 0 ? 2085 : 3420, 1380, 1095, 375);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // Enter answers yes. With autoDefault off, button 1 does not become the default when it gets
    // the focus, and Enter still goes to button 0.
    m_cmd[0]->setDefault(true);
    m_cmd[1]->setAutoDefault(false);

    m_chk = new QCheckBox(this);
    nombrar(m_chk, QStringLiteral("chk"));
    colocar(m_chk, 120, 1950, 255, 255);
    m_lblCheck = new QLabel(this);
    nombrar(m_lblCheck, QStringLiteral("lblCheck"));
    colocar(m_lblCheck, 420, 1950, 6060, 255);
    // The text is a separate label, so its clicks are caught in eventFilter and passed on to the
    // check box.
    m_lblCheck->installEventFilter(this);
}

QString F_TELVANE::strLeer(const QString& p_strClave, const QString& p_strDefecto) const {
    // The default is assigned first, so a failed read still returns it.
    QString valor = p_strDefecto;
    plat::quietly([&] {
        valor = plat::trimBlanks(plat::ini::getString(m_strFichero, kSeccion, p_strClave, p_strDefecto, 256));
    });
    return valor;
}

// Returns true only if the user answered yes. Empty arguments keep the constructor's texts, and
// the INI file may replace the two addresses.
bool F_TELVANE::booConectarTelvane(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                   const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                   const QString& p_strFicheroConfiguracion) {
    // The file must be chosen before the first strLeer, which reads from m_strFichero.
    if (!p_strFicheroConfiguracion.isEmpty()) m_strFichero = p_strFicheroConfiguracion;
    // Reduced to "E" or "C": " e " becomes "E", while "EUS" or an empty text becomes "C".
    m_strIdioma = plat::upper(plat::trimBlanks(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E")
                                                                                   : QStringLiteral("C");
    if (!p_strMensajePregunta.isEmpty()) m_strPregunta = p_strMensajePregunta;
    if (!p_strMensajeCheck.isEmpty()) m_strCheck = p_strMensajeCheck;
    if (!p_strMensajeAviso.isEmpty()) m_strAviso = p_strMensajeAviso;
    m_booMostrarCheck =
        plat::upper(strLeer(QStringLiteral("MostrarCheck"), QStringLiteral("S"))) == QLatin1String("S");
    // A missing key counts as "S". After an answer with the box checked the key holds "N", and the
    // next call returns false at once, with no question and no page.
    const bool mostrar =
        plat::upper(strLeer(QStringLiteral("Mostrar"), QStringLiteral("S"))) == QLatin1String("S");
    m_strWWWCas = strLeer(QStringLiteral("WWWCas"), m_strWWWCas);
    m_strWWWEus = strLeer(QStringLiteral("WWWEus"), m_strWWWEus);
    booSiPulsado = false;
    if (!mostrar) return false;

    // The dialog may be deleted while the loop runs; the guarded pointer keeps the return line
    // from reading a member of a destroyed object.
    QPointer<F_TELVANE> vivo(this);
    show();
    // If the dialog was answered during show, finished has already been emitted and the loop would
    // never be told to quit.
    if (vivo && booActivo) {
        // Waits without spinning: unloading the window ends the loop.
        QEventLoop bucle;
        connect(this, &QDialog::finished, &bucle, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
    return vivo && booSiPulsado;
}

void F_TELVANE::showEvent(QShowEvent* e) {
    // Texts are applied at the first show, not in the constructor, because booConectarTelvane sets
    // them in between.
    if (!m_booCargado) {
        m_booCargado = true;
        dialogs::centrarEnPantalla(this);
        Form_Load();
    }
    QDialog::showEvent(e);
}

void F_TELVANE::Form_Load() {
    auto paso = [&](auto&& f) { plat::trap(QString(), f); };
    paso([&] {
        m_lblPregunta->setText(m_strPregunta);
        m_lblCheck->setText(m_strCheck);
        m_lblAviso->setText(m_strAviso);
    });
    paso([&] {
        m_cmd[0]->setText(textoDe(m_strIdioma, "&Sí", "&Bai"));
        m_cmd[1]->setText(textoDe(m_strIdioma, "&No", "&Ez"));
    });
    paso([&] {
        m_chk->setVisible(m_booMostrarCheck);
        m_lblCheck->setVisible(m_booMostrarCheck);
    });
}

bool F_TELVANE::booAbrirConProgramaAsociado(const QString& p_strDireccion) {
    return plat::trap(QStringLiteral("Abrir con programa asociado"), [&] {
        const QString direccion = plat::trimBlanks(p_strDireccion);
        // An empty address opens nothing and is not treated as an error.
        if (direccion.isEmpty()) return true;
        // Blanks in an address are sent encoded, never as a command line.
        const QUrl url(direccion, QUrl::TolerantMode);
        if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
            url.host().isEmpty()) {
            plat::msgBox(
                textoDe(m_strIdioma,
                        "La dirección de Telvane no es una dirección segura (https) y no se abrirá:\r\n",
                        "Telvaneren helbidea ez da helbide segurua (https), eta ez da irekiko:\r\n") +
                    direccion,
                plat::mb::Information, QStringLiteral("Telvane"));
            return false;
        }
        abridor()(url);
        return true;
    });
}

void F_TELVANE::cmd_Click(int p_intIndice) {
    if (!booActivo) return;
    if (p_intIndice == 0) {
        // Hidden first, because this window stays on top and would cover the browser.
        plat::quietly([&] { hide(); });
        booAbrirConProgramaAsociado(m_strIdioma == QLatin1String("E") ? m_strWWWEus : m_strWWWCas);
        // Records the answer, not the outcome: it is set even if the address was refused.
        booSiPulsado = true;
    }
    // Written for both answers, so a checked box with "no" also stops later questions.
    plat::quietly([&] {
        plat::ini::writeString(m_strFichero, kSeccion, QStringLiteral("Mostrar"),
                               m_chk->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
    });
    // Cleared before finished is emitted, so a further click or close is ignored. The signal is
    // what ends the wait in booConectarTelvane.
    booActivo = false;
    hide();
    emit finished(p_intIndice == 0 ? Accepted : Rejected);
}

// Esc arrives here and counts as button 1, including the stored check box.
void F_TELVANE::reject() {
    cmd_Click(1);
}

void F_TELVANE::closeEvent(QCloseEvent* e) {
    // The close box: no answer, and the offer stays on.
    e->accept();
    if (!booActivo) return;
    // QDialog's own handler would call reject and so write the INI key; this one emits finished
    // itself, which ends the wait and leaves the file untouched.
    booActivo = false;
    booSiPulsado = false;
    emit finished(Rejected);
}

bool F_TELVANE::eventFilter(QObject* o, QEvent* e) {
    if (o == m_lblCheck && e->type() == QEvent::MouseButtonRelease) {
        m_chk->setChecked(!m_chk->isChecked());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace submission
