/*
 * Asks for place, date, copies and printer before a printout and keeps the answers in
 * m_colValores, the store behind both the caller's accessors and the controls. The caller sets
 * strIdioma and booAdministracion before the first show, which builds captions, date format and
 * starting values once. RecogerControles copies the controls into the store and CargarControles
 * copies it back, a pair that runs whenever a text box loses the focus. Accept collects, checks,
 * saves to the INI file and only then raises booAceptarPulsado, while cancelling goes through
 * reject, which clears it.
 */
#include "attached_documents/F_IMPRESORA.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/B_Utilidades_Comun.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/ElidingComboBox.h"
#include "platform/printer/Printer.h"
#include "screens/Controles.h"
#include "validators/clsValFecha.h"

namespace attached_documents {

namespace {

const QString kCarpetaIni = QStringLiteral("($WINDIR)");
const QString kFicheroIni = QStringLiteral("OZK.INI");
const QString kSeccionIni = QStringLiteral("OPCIONES IMPRESION");
// The constructor adds these keys to m_colValores and nothing adds others later, so a new option
// needs its key here before item() can be used with it.
const QStringList kClaves = {u"LOC"_qs, u"FEC"_qs, u"IMP"_qs, u"INT"_qs, u"ADM"_qs};

// The value of a copies text: its leading number as the plain text of a number.
QString numeroCopias(const QString& p_strTexto) {
    // Normalises what was typed, so "05" is stored as "5".
    return QString::number(plat::leadingNumber(p_strTexto));
}

}  // namespace

F_IMPRESORA::F_IMPRESORA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    screens::nombrar(this, QStringLiteral("F_IMPRESORA"));
    setFont(plat::windowFont(QStringLiteral("Small Fonts"), 6.75));
    setFixedSize(screens::pixels(4650), screens::pixels(2085));
    for (const QString& clave : kClaves) m_colValores.add(QString(), clave);
    // One copy each is the starting value, which LeerOpciones then replaces with what the INI file
    // holds.
    m_colValores.item(u"INT"_qs) = QStringLiteral("1");
    m_colValores.item(u"ADM"_qs) = QStringLiteral("1");

    m_Fra = new QGroupBox(this);
    screens::nombrar(m_Fra, QStringLiteral("Fra"), 0);
    screens::colocar(m_Fra, 60, 60, 4545, 1485);
    // The index, not the order of creation, links a label with its box: 0 is the place, 1 the
    // party's copies, 2 the administration's copies and 3 the date.
    auto etiqueta = [&](int i, double l, double t, double w, double h) {
        auto* e = new QLabel(m_Fra);
        screens::nombrar(e, QStringLiteral("Lbl"), i);
        screens::colocar(e, l, t, w, h);
        m_Lbl[i] = e;
    };
    auto caja = [&](int i, double l, double t, double w, double h, bool centrado) {
        auto* c = new QLineEdit(m_Fra);
        screens::nombrar(c, QStringLiteral("txt"), i);
        screens::colocar(c, l, t, w, h);
        if (centrado) c->setAlignment(Qt::AlignCenter);
        // The filter on each box gives it the Enter key, the typing rules and the clean-up on
        // leaving, all in eventFilter.
        c->installEventFilter(this);
        m_txt[i] = c;
    };
    etiqueta(3, 300, 255, 855, 195);
    caja(3, 270, 450, 930, 240, false);
    etiqueta(0, 1290, 255, 1005, 195);
    caja(0, 1260, 450, 2745, 240, false);
    etiqueta(1, 915, 870, 1845, 165);
    caja(1, 2550, 810, 630, 240, true);
    etiqueta(2, 915, 1140, 1935, 165);
    caja(2, 2550, 1095, 645, 240, true);
    etiqueta(4, 3195, 855, 1005, 195);
    m_Lbl[4]->setVisible(false);

    m_cboImpresoras = new plat::ElidingComboBox(this);
    screens::nombrar(m_cboImpresoras, QStringLiteral("cboImpresoras"));
    m_cboImpresoras->setProperty("Tag", QStringLiteral("IMPRESORA"));
    m_cboImpresoras->setEditable(false);
    screens::colocar(m_cboImpresoras, 120, 1695, 2175, 285);
    m_cboImpresoras->installEventFilter(this);

    for (int i = 0; i < 2; ++i) {
        m_Cmd[i] = new QPushButton(this);
        screens::nombrar(m_Cmd[i], QStringLiteral("Cmd"), i);
        screens::colocar(m_Cmd[i], i == 0 ? 2385 : 3510, 1635, 1095, 375);
        m_Cmd[i]->installEventFilter(this);
        connect(m_Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    m_Cmd[0]->setDefault(true);
    m_Cmd[0]->setAutoDefault(false);
    // With auto-default off, Cancel does not take over as the default button when it gets the
    // focus. Enter on a focused Cancel still presses it, because eventFilter clicks the focused
    // button itself.
    m_Cmd[1]->setAutoDefault(false);
    // The date stands first on the dialog although its index is 3, so the tab order has to be
    // given by hand.
    setTabOrder(m_txt[3], m_txt[0]);
    setTabOrder(m_txt[0], m_txt[1]);
    setTabOrder(m_txt[1], m_txt[2]);
    setTabOrder(m_txt[2], m_cboImpresoras);
    setTabOrder(m_cboImpresoras, m_Cmd[0]);
    setTabOrder(m_Cmd[0], m_Cmd[1]);
    // textEdited fires for the user's edits but not for setText, so FechaCambiada can rewrite the
    // box without calling itself again.
    connect(m_txt[3], &QLineEdit::textEdited, this, &F_IMPRESORA::FechaCambiada);
}

QString F_IMPRESORA::strTexto(const char* p_strCastellano, const char* p_strEuskera) const {
    // Any language other than "C" gets the Basque text. The literals are read as UTF-8, which the
    // accented captions need.
    return QString::fromUtf8(strIdioma == u"C" ? p_strCastellano : p_strEuskera);
}

QString F_IMPRESORA::strValorParametro(const QString& p_strParametro) const {
    if (const QString* v = m_colValores.find(p_strParametro)) return *v;
    plat::msgBox(QStringLiteral("No existe la clave: ") + p_strParametro, plat::mb::Information,
                 QStringLiteral("Get Parametros"));
    return QString();
}

void F_IMPRESORA::setStrValorParametro(const QString& p_strParametro, const QString& p_strValor) {
    // Only an existing key is overwritten, so a mistyped one cannot slip into the store as a new
    // option.
    if (QString* v = m_colValores.find(p_strParametro)) {
        *v = p_strValor;
        return;
    }
    plat::msgBox(QStringLiteral("Intentaba insertar una Clave ") + p_strParametro + QStringLiteral(" incorrecta"),
                 plat::mb::Information, QStringLiteral("Let Parametro"));
}

void F_IMPRESORA::showEvent(QShowEvent* e) {
    // Loading waits for the first show because the language and the administration row are public
    // fields set after construction. It happens once, so a later show keeps the captions and
    // values already there. Loading also replaces the date and the remembered options, so values
    // passed to setStrValorParametro before the first show do not last.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

void F_IMPRESORA::Form_Load() {
    const QString titulo = QStringLiteral("Form_Load");
    // Each step has its own guard, so a failure in one, such as listing the printers, does not
    // keep the later ones from running.
    plat::trap(titulo, [&] {
        m_Cmd[0]->setText(strTexto("&Aceptar", "&Onartu"));
        m_Cmd[1]->setText(strTexto("&Cancelar", "&Ezeztatu"));
        m_Lbl[0]->setText(strTexto("Localidad", "Herria"));
        m_Lbl[1]->setText(booAdministracion ? strTexto("Copias Interesado", "Interesatuaren Kopiak")
                                            : strTexto("Número de copias", "Aldakien Kopurua"));
        m_Lbl[2]->setText(strTexto("Copias Administración", "Administrazioaren Kopiak"));
        m_Lbl[3]->setText(strTexto("Fecha", "Data"));
        m_Lbl[4]->setText(strTexto("Impresora", "Inprimagailua"));
        m_Lbl[2]->setVisible(booAdministracion);
        m_txt[2]->setVisible(booAdministracion);
    });
    plat::trap(titulo, [&] {
        // strMensajeDialogo finds these by position: 1 is the wrong date and 2 the zero copies, so
        // the order of the two calls matters.
        colMensajes.clear();
        colMensajes.add(strTexto("Fecha incorrecta", "Data oker dago"));
        colMensajes.add(strTexto("El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu"));
    });
    plat::trap(titulo, [&] {
        m_txt[0]->setMaxLength(20);
        m_txt[1]->setMaxLength(2);
        m_txt[2]->setMaxLength(2);
        m_txt[3]->setMaxLength(10);
        setWindowTitle(strTexto("Opciones de Impresión", "Inprimatzeko aukerak"));
    });
    plat::trap(titulo, [&] {
        m_cboImpresoras->clear();
        const QString predeterminada = plat::defaultPrinter();
        for (const QString& nombre : plat::installedPrinters()) {
            // The caption is what the user sees, while the printer's name travels as item data.
            // RecogerControles and CargarControles work with that name, not with the caption.
            m_cboImpresoras->addItem(plat::printerCaption(nombre), nombre);
            if (nombre == predeterminada) m_cboImpresoras->setCurrentIndex(m_cboImpresoras->count() - 1);
        }
        // Without an installed printer the dialog can only be cancelled.
        if (m_cboImpresoras->count() == 0) m_Cmd[0]->setEnabled(false);
    });
    plat::trap(titulo, [&] {
        const QDate hoy = QDate::currentDate();
        // The date always starts as today and is not read from the INI file. Its order must agree
        // with the format chosen in booValidarOpciones and the slash positions in FechaCambiada:
        // 2024/05/31 in Basque, 31/05/2024 otherwise.
        m_colValores.item(u"FEC"_qs) = hoy.toString(strIdioma == u"E" ? u"yyyy/MM/dd"_qs : u"dd/MM/yyyy"_qs);
    });
    plat::quietly([&] { LeerOpciones(); });
    // This comes last because it needs the options already read and the printer list already
    // filled to select the remembered printer.
    plat::quietly([&] { CargarControles(); });
}

void F_IMPRESORA::LeerOpciones() {
    namespace U = common::B_Utilidades_Comun;
    // Each option is read under its own guard, so one that fails keeps its earlier value and the
    // others are still read.
    auto leer = [&](const char* clave, const char* ini, const char* defecto) {
        plat::quietly([&] {
            m_colValores.item(QLatin1String(clave)) = plat::trimBlanks(
                U::strLeerINI(kCarpetaIni, kFicheroIni, kSeccionIni, QLatin1String(ini), QLatin1String(defecto)));
        });
    };
    leer("LOC", "Localidad", "");
    leer("INT", "Interesado", "1");
    leer("ADM", "Administracion", "1");
    leer("IMP", "Impresora", "");
}

// Writes the same entry names that LeerOpciones reads, so the two lists must change together. The
// date is left out, since it starts as today each time.
void F_IMPRESORA::GuardarOpciones() {
    namespace U = common::B_Utilidades_Comun;
    U::EscribirINI(kCarpetaIni, kFicheroIni, kSeccionIni, QStringLiteral("Localidad"), m_colValores.item(u"LOC"_qs));
    U::EscribirINI(kCarpetaIni, kFicheroIni, kSeccionIni, QStringLiteral("Interesado"), m_colValores.item(u"INT"_qs));
    U::EscribirINI(kCarpetaIni, kFicheroIni, kSeccionIni, QStringLiteral("Administracion"),
                   m_colValores.item(u"ADM"_qs));
    U::EscribirINI(kCarpetaIni, kFicheroIni, kSeccionIni, QStringLiteral("Impresora"), m_colValores.item(u"IMP"_qs));
}

void F_IMPRESORA::CargarControles() {
    plat::quietly([&] { m_txt[0]->setText(m_colValores.item(u"LOC"_qs)); });
    plat::quietly([&] {
        const QString copias = m_colValores.item(u"INT"_qs);
        // A stored count of zero or less is shown as 1. The store itself keeps the old value until
        // RecogerControles reads the box again.
        m_txt[1]->setText(plat::leadingNumber(copias) > 0 ? copias : QStringLiteral("1"));
    });
    plat::quietly([&] { m_txt[2]->setText(m_colValores.item(u"ADM"_qs)); });
    plat::quietly([&] {
        m_txt[3]->setText(m_colValores.item(u"FEC"_qs));
        // FechaCambiada compares lengths to tell typing from deleting, so the remembered length
        // must follow a text set by code too.
        m_intLongitudFecha = static_cast<int>(m_txt[3]->text().size());
    });
    plat::quietly([&] {
        // A printer that is no longer installed leaves the default selected.
        const QString impresora = plat::findPrinter(m_colValores.item(u"IMP"_qs));
        if (impresora.isEmpty()) return;
        const int i = m_cboImpresoras->findData(impresora);
        if (i >= 0) m_cboImpresoras->setCurrentIndex(i);
    });
}

void F_IMPRESORA::RecogerControles() {
    plat::quietly([&] { m_colValores.item(u"LOC"_qs) = plat::upper(plat::trimBlanks(m_txt[0]->text())); });
    plat::quietly([&] { m_colValores.item(u"INT"_qs) = numeroCopias(m_txt[1]->text()); });
    // The box is read even when booAdministracion hides it, so the remembered count passes through
    // unchanged in value and is saved again.
    plat::quietly([&] { m_colValores.item(u"ADM"_qs) = numeroCopias(m_txt[2]->text()); });
    plat::quietly([&] { m_colValores.item(u"FEC"_qs) = plat::trimBlanks(m_txt[3]->text()); });
    plat::quietly([&] { m_colValores.item(u"IMP"_qs) = m_cboImpresoras->currentData().toString(); });
}

bool F_IMPRESORA::booDatoObligatorio(const QString& p_strClave, QLineEdit* p_txt) {
    bool dado = false;
    const bool sinFallo = plat::trap(QStringLiteral("Dato Obligatorio"), [&] {
        dado = !plat::trimBlanks(m_colValores.item(p_strClave)).isEmpty();
        if (dado) return;
        plat::msgBox(strTexto("Falta dato obligatorio", "Nahitezko datuak falta dira"),
                     plat::mb::OkOnly | plat::mb::Information, windowTitle());
        p_txt->setFocus();
    });
    // Both parts count: a value that is missing and a check that failed with an error each refuse
    // the Accept.
    return sinFallo && dado;
}

QString F_IMPRESORA::strMensajeDialogo(int p_intNumero) const {
    // Positions start at 1; a number outside the collection, as before loading has filled it,
    // gives an empty text.
    const QString* m = p_intNumero >= 1 && p_intNumero <= colMensajes.count() ? &colMensajes.item(p_intNumero) : nullptr;
    return m ? *m : QString();
}

// The checks run in a fixed order and stop at the first failure, so the user gets one box and the
// focus lands on the field to correct. The values come from the store, so RecogerControles must
// run first.
bool F_IMPRESORA::booValidarOpciones() {
    if (!booDatoObligatorio(QStringLiteral("LOC"), m_txt[0])) return false;
    if (!booDatoObligatorio(QStringLiteral("FEC"), m_txt[3])) return false;
    const QString fecha = plat::trimBlanks(m_colValores.item(u"FEC"_qs));
    validators::clsValFecha validador;
    validador.setFormato(strIdioma == u"E" ? validators::tipffaaaammdd : validators::tipffDDMMAAAA);
    validador.setStrValor(fecha);
    if (!validador.booVal_Correcto()) {
        plat::msgBox(strMensajeDialogo(1), plat::mb::OkOnly | plat::mb::Information, windowTitle());
        m_txt[3]->setFocus();
        return false;
    }
    m_colValores.item(u"FEC"_qs) = fecha;
    // Zero is refused only for the sum: 0 for the party and 2 for the administration pass, 0 and 0
    // do not.
    if (plat::leadingNumber(m_colValores.item(u"ADM"_qs)) + plat::leadingNumber(m_colValores.item(u"INT"_qs)) == 0) {
        plat::msgBox(strMensajeDialogo(2), plat::mb::OkOnly | plat::mb::Information, windowTitle());
        m_txt[1]->setFocus();
        return false;
    }
    return true;
}

void F_IMPRESORA::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("Cmd_click"), [&] {
        if (p_intIndice == 1) {
            reject();
            return;
        }
        // The flag is lowered before the checks and raised after saving, so a refused value or an
        // error on the way leaves it false and the dialog open.
        booAceptarPulsado = false;
        RecogerControles();
        if (!booValidarOpciones()) return;
        GuardarOpciones();
        booAceptarPulsado = true;
        accept();
    });
}

// Qt also calls this for Escape and for the window's close button, so those count as a cancel just
// like the Cancel button.
void F_IMPRESORA::reject() {
    booAceptarPulsado = false;
    QDialog::reject();
}

void F_IMPRESORA::FechaCambiada(const QString& p_strTexto) {
    plat::quietly([&] {
        const int longitud = static_cast<int>(p_strTexto.size());
        const bool euskera = strIdioma == u"E";
        const int primera = euskera ? 4 : 2, segunda = euskera ? 7 : 5;
        // A slash is added only when the text has grown to the end of the first or second part. In
        // Castilian "31" becomes "31/" and "31/05" becomes "31/05/"; in Basque the lengths are 4
        // and 7, so "2024" becomes "2024/". Without the growth test, shortening the text to such a
        // length would put the slash back.
        if (longitud > m_intLongitudFecha && (longitud == primera || longitud == segunda)) {
            m_txt[3]->setText(p_strTexto + QLatin1Char('/'));
            m_txt[3]->setCursorPosition(static_cast<int>(m_txt[3]->text().size()));
        }
        m_intLongitudFecha = static_cast<int>(m_txt[3]->text().size());
    });
}

bool F_IMPRESORA::eventFilter(QObject* o, QEvent* e) {
    auto* caja = qobject_cast<QLineEdit*>(o);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves on like Tab; on a button it presses the button.
            if (auto* boton = qobject_cast<QPushButton*>(o)) {
                boton->click();
            } else {
                int16_t tecla = 13;
                common::B_Utilidades_Comun::EnviarTecla_Tab(tecla);
            }
            return true;
        }
        if (!caja) return false;
        if (caja == m_txt[3]) {
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
                // Either key empties the whole date, so the automatic slashes never have to be
                // undone one at a time. clear() does not fire textEdited, so the length is reset
                // by hand.
                caja->clear();
                m_intLongitudFecha = 0;
                return true;
            }
            const QString t = k->text();
            // Keys without a printable character, such as Tab, the arrows or control combinations,
            // go on to the box.
            if (t.isEmpty() || !t.at(0).isPrint()) return false;
            // Returning true swallows the key: only digits get through, and a typed slash is
            // dropped because FechaCambiada supplies it.
            return !(t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9');
        }
        const QString t = k->text();
        if (t.size() == 1 && t.at(0).isPrint() && t.toUpper() != t) {
            // Lower-case letters are inserted as capitals in place of the original key. insert()
            // still respects the maximum length and replaces a selection.
            caja->insert(t.toUpper());
            return true;
        }
        return false;
    }
    if (caja && e->type() == QEvent::FocusIn) {
        // Selecting is put off until the current event is done, since the mouse press that brought
        // the focus would otherwise place the cursor and drop the selection.
        QTimer::singleShot(0, caja, &QLineEdit::selectAll);
    } else if (caja && e->type() == QEvent::FocusOut) {
        plat::quietly([&] {
            // Collecting must come before loading, because CargarControles rewrites every control
            // and would undo a printer or text not yet stored. The round trip shows the cleaned
            // values, such as a trimmed place in capitals.
            RecogerControles();
            CargarControles();
        });
    }
    return false;
}

}  // namespace attached_documents
