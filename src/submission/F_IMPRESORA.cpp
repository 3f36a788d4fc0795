/*
 * Fills, shows and checks a modal dialog whose answers are kept as texts in one keyed collection,
 * m_colParametros. The constructor builds the controls and creates the keys; on every Mostrar,
 * Form_Load sets language, layout and printers, reads the remembered options and fills the boxes
 * before the dialog opens. booImpresion picks which of two overlapping faces is seen.
 * RecogerValores brings the controls back into the collection when a box loses focus and again on
 * Aceptar, so it has to run before the checks. Only an Aceptar that passes them saves the options
 * and sets booAceptarPulsado.
 */
#include "submission/F_IMPRESORA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/BFG_FIC.h"
#include "common/B_Utilidades_Comun.h"
#include "dialogs/Controles.h"
#include "platform/Fonts.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/ElidingComboBox.h"
#include "platform/printer/Printer.h"
#include "validators/clsValFecha.h"

namespace submission {

namespace {

// Base size, in the same units as the colocar calls. The two check-box frames are created at 2040,
// just below this height, so they come into view only when Form_Load makes the window taller.
constexpr int32_t kAncho = 4650, kAlto = 2025;
const QString kSeccion = QStringLiteral("OPCIONES IMPRESION");
const char* const kClaves[] = {"LOC", "FEC", "IMP", "INT", "ADM", "FIN", "APL", "DEU", "SUS", "COM"};

QString ficheroOpciones() {
    return common::B_Utilidades_Comun::strRutaCompleta(QStringLiteral("($WINDIR)"),
                                                       QStringLiteral("OZK.INI"));
}

// The number a copies box stands for: the number at its start, 0 without one.
QString numeroCopias(const QString& p_strTexto) {
    // Normalises what was typed: "05" becomes "5", "3A" becomes "3" and an empty box becomes "0".
    return QString::number(plat::leadingNumber(p_strTexto), 'g', 15);
}

}  // namespace

F_IMPRESORA::F_IMPRESORA(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    using dialogs::colocar;
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_IMPRESORA"));
    setWindowTitle(QStringLiteral("F_IMPRESORA_"));
    setModal(true);
    setFont(plat::windowFont(QStringLiteral("Small Fonts"), 6.75));
    setFixedSize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));

    for (int i = 0; i < 4; ++i) {
        m_Fra[i] = new QGroupBox(this);
        nombrar(m_Fra[i], QStringLiteral("Fra"), i);
    }
    // Frames 0 and 1 hold the same place, as do 2 and 3 until Form_Load stacks them; what is seen
    // depends on the visibility set there.
    colocar(m_Fra[0], 60, 60, 4545, 1485);
    colocar(m_Fra[1], 60, 60, 4545, 1485);
    colocar(m_Fra[2], 60, 2040, 4545, 390);
    colocar(m_Fra[3], 60, 2040, 4545, 390);

    auto etiqueta = [&](int i, QWidget* padre, int32_t l, int32_t t, int32_t w, int32_t h) {
        m_Lbl[i] = new QLabel(QStringLiteral("Lbl_"), padre);
        nombrar(m_Lbl[i], QStringLiteral("Lbl"), i);
        colocar(m_Lbl[i], l, t, w, h);
    };
    // The maximum also cuts texts set by the program. A remembered place longer than 20 characters
    // is shown shortened, and the shortened text is what RecogerValores takes back.
    auto texto = [&](int i, int32_t l, int32_t t, int32_t w, int maximo) {
        m_txt[i] = new QLineEdit(m_Fra[0]);
        nombrar(m_txt[i], QStringLiteral("txt"), i);
        colocar(m_txt[i], l, t, w, 285);
        m_txt[i]->setMaxLength(maximo);
        m_txt[i]->installEventFilter(this);
        QLineEdit* caja = m_txt[i];
        // textEdited fires for the user's typing but not for setText, so writing the capitals back
        // does not call this handler again. setText moves the cursor to the end, hence the saved
        // position: without it, a letter typed in the middle of a word would throw the cursor to
        // its end.
        connect(caja, &QLineEdit::textEdited, this, [caja](const QString& nuevo) {
            const QString mayus = plat::upper(nuevo);
            if (mayus == nuevo) return;
            const int cursor = caja->cursorPosition();
            caja->setText(mayus);
            caja->setCursorPosition(cursor);
        });
    };
    etiqueta(3, m_Fra[0], 270, 240, 930, 195);
    texto(3, 270, 450, 930, 10);
    etiqueta(0, m_Fra[0], 1260, 240, 2745, 195);
    texto(0, 1260, 450, 2745, 20);
    etiqueta(1, m_Fra[0], 270, 855, 2205, 195);
    texto(1, 2550, 810, 375, 2);
    etiqueta(2, m_Fra[0], 270, 1140, 2205, 195);
    texto(2, 2550, 1095, 375, 2);
    for (int i : {1, 2}) {
        m_Lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_txt[i]->setAlignment(Qt::AlignCenter);
    }

    etiqueta(5, m_Fra[1], 150, 270, 3960, 195);
    m_txtFichero = new QLineEdit(m_Fra[1]);
    nombrar(m_txtFichero, QStringLiteral("txtFichero"));
    colocar(m_txtFichero, 150, 495, 3960, 285);
    m_txtFichero->setReadOnly(true);
    m_txtFichero->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 192); }"));
    m_txtFichero->installEventFilter(this);
    m_LblInternet = new QLabel(QStringLiteral("LblInternet_"), m_Fra[1]);
    nombrar(m_LblInternet, QStringLiteral("LblInternet"));
    colocar(m_LblInternet, 150, 930, 4245, 390);
    m_LblInternet->setWordWrap(true);

    etiqueta(4, this, 120, 1470, 2175, 195);
    m_Lbl[4]->setVisible(false);

    m_cboImpresoras = new plat::ElidingComboBox(this);
    nombrar(m_cboImpresoras, QStringLiteral("cboImpresoras"));
    colocar(m_cboImpresoras, 120, 1695, 2175, 300);

    for (int i = 0; i < 2; ++i) {
        m_Cmd[i] = new QPushButton(QStringLiteral("Cmd_"), this);
        nombrar(m_Cmd[i], QStringLiteral("Cmd"), i);
        colocar(m_Cmd[i], i == 0 ? 2385 : 3510, 1635, 1095, 375);
        connect(m_Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // Enter accepts. Cancelar gives up autoDefault so that it does not become the default button
    // by merely receiving the focus.
    m_Cmd[0]->setDefault(true);
    m_Cmd[1]->setAutoDefault(false);

    for (int i = 0; i < 4; ++i) {
        m_Chk[i] = new QCheckBox(QStringLiteral("Chk_"), m_Fra[i < 2 ? 2 : 3]);
        nombrar(m_Chk[i], QStringLiteral("Chk"), i);
        connect(m_Chk[i], &QCheckBox::toggled, this, [this, i] { Chk_Click(i); });
    }
    // Left and right halves of their frames.
    colocar(m_Chk[0], 120, 105, 2100, 225);
    colocar(m_Chk[1], 2340, 105, 2100, 225);
    // Box 3 stands to the left of box 2, so the order on screen is not the index order.
    // Form_Load's captions and RecogerValores go by index.
    colocar(m_Chk[3], 120, 105, 2100, 225);
    colocar(m_Chk[2], 2340, 105, 2100, 225);

    // Every key is created here, once. The accessors below look keys up and add none, so a new
    // parameter needs its entry in kClaves. The values set next for APL, DEU, SUS and COM are the
    // ones RecogerValores writes for an unticked box.
    for (const char* c : kClaves) m_colParametros.add(QString(), QString::fromLatin1(c));
    m_colParametros(QStringLiteral("INT")) = QStringLiteral("1");
    m_colParametros(QStringLiteral("ADM")) = QStringLiteral("1");
    m_colParametros(QStringLiteral("APL")) = QStringLiteral("N");
    m_colParametros(QStringLiteral("DEU")) = QStringLiteral("N");
    m_colParametros(QStringLiteral("SUS")) = QStringLiteral(" ");
    m_colParametros(QStringLiteral("COM")) = QStringLiteral(" ");
}

// An unknown key and a key with no value both return an empty text; the message is the only
// difference.
QString F_IMPRESORA::strValorParametro(const QString& p_strClave) const {
    if (const QString* v = m_colParametros.find(p_strClave)) return *v;
    plat::msgBox(QStringLiteral("No existe la clave: ") + p_strClave, plat::mb::Information,
                 QStringLiteral("Get Parametros"));
    return QString();
}

// Setting a value before Mostrar matters chiefly for FIN. Form_Load replaces FEC with today's date
// and LOC, INT, ADM and IMP with the remembered options, and it unticks the boxes from which the
// other four keys are taken.
void F_IMPRESORA::setStrValorParametro(const QString& p_strClave, const QString& p_strValor) {
    if (QString* v = m_colParametros.find(p_strClave)) {
        *v = p_strValor;
        return;
    }
    plat::msgBox(QStringLiteral("Intentaba insertar una Clave ") + p_strClave + QStringLiteral(" incorrecta"),
                 plat::mb::Information, QStringLiteral("Let Parametro"));
}

// The language, the mode flags and FIN have to be set before this call, because Form_Load reads
// them once per showing. exec returns when the dialog closes, and the caller then learns the
// outcome from booAceptarPulsado.
void F_IMPRESORA::Mostrar() {
    Form_Load();
    exec();
}

void F_IMPRESORA::Form_Load() {
    const QString titulo = QStringLiteral("Form_Load");
    // Each step has a trap of its own, so an error caught in one of them does not skip the steps
    // that follow.
    auto paso = [&](auto&& f) { plat::trap(titulo, f); };
    const bool cas = strIdioma == QLatin1String("C");
    // Picks the Castilian or the Basque text; any language other than "C" gives Basque. The
    // literals go through fromUtf8 because they contain accented letters.
    auto t = [cas](const char* c, const char* e) { return QString::fromUtf8(cas ? c : e); };
    booAceptarPulsado = false;
    paso([&] {
        m_Cmd[0]->setText(t("&Aceptar", "&Onartu"));
        m_Cmd[1]->setText(t("&Cancelar", "&Utzi"));
        m_Lbl[0]->setText(t("Localidad", "Herria"));
        m_Lbl[1]->setText(booAdministracion ? t("Copias Interesado", "Interesatuaren Kopiak")
                                            : t("Número de copias", "Aldakien Kopurua"));
        m_Lbl[2]->setText(t("Copias Administración", "Administrazioaren Kopiak"));
        m_Lbl[3]->setText(t("Fecha", "Data"));
        m_Lbl[4]->setText(t("Impresora", "Inprimagailua"));
        m_Lbl[5]->setText(t("Fichero Internet", "Interneteko Fitxategia"));
        m_LblInternet->setText(t("Impresión de la Hoja Informativa de las presentaciones telemáticas",
                                 "Aurkezpen telematikoen informazio orriaren inprimaketa"));
        m_Chk[0]->setText(t("Solicitud de Aplazamiento", "Gerorapen eskabidea"));
        m_Chk[1]->setText(t("Reconocimiento de Deuda", "Zorraren aintzatespena"));
        m_Chk[2]->setText(t("Sustitutiva", "Ordezkoa"));
        m_Chk[3]->setText(t("Complementaria", "Osagarria"));
    });
    paso([&] {
        m_Lbl[2]->setVisible(booAdministracion);
        m_txt[2]->setVisible(booAdministracion);
    });
    paso([&] {
        // booValidarDatos asks for these by position, counted from 1: 1 date, 2 overwrite, 3
        // copies. Keep the order. The list is emptied first because each showing adds the three
        // again, perhaps in another language.
        colMensajes.clear();
        colMensajes.add(t("Fecha incorrecta", "Data oker dago"));
        colMensajes.add(t("El Fichero ya existe ¿Desea sobreescribirlo?",
                          "Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"));
        colMensajes.add(t("El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu"));
    });
    paso([&] {
        m_Fra[1]->move(m_Fra[0]->pos());
        // Each showing starts with nothing ticked. The flag keeps Chk_Click from acting on the
        // toggled signals sent meanwhile.
        m_booMarcando = true;
        for (QCheckBox* c : m_Chk) c->setChecked(false);
        m_booMarcando = false;
    });
    paso([&] {
        // Each visible check-box frame adds its height plus 50. With both, at 390 high, frame 3
        // stays at 2040, frame 2 goes to 2040 + 440 = 2480 and the window grows from 2025 to 2905.
        // With only one, that frame takes 2040 and the window is 2465 high. The height restarts
        // from kAlto, so an earlier showing leaves no trace.
        int32_t alto = kAlto;
        if (booImpresion) {
            m_Fra[0]->setVisible(true);
            m_Fra[1]->setVisible(false);
            m_Fra[2]->setVisible(booHabilDeudaAplaza);
            m_Fra[3]->setVisible(booHabilCompleSustit);
            int32_t arriba = 2040;
            if (booHabilCompleSustit) {
                dialogs::setTop(m_Fra[3], arriba);
                arriba += dialogs::geometria(m_Fra[3]).height + 50;
                alto += dialogs::geometria(m_Fra[3]).height + 50;
            }
            if (booHabilDeudaAplaza) {
                dialogs::setTop(m_Fra[2], arriba);
                alto += dialogs::geometria(m_Fra[2]).height + 50;
            }
            setWindowTitle(t("Opciones de Impresión", "Inprimatzeko aukerak"));
        } else {
            m_Fra[2]->setVisible(false);
            m_Fra[3]->setVisible(false);
            m_Fra[1]->setVisible(true);
            m_Fra[0]->setVisible(false);
            setWindowTitle(t("Obtener fichero para presentar por Internet",
                             "Eskuratu Interneten bidez aurkezteko Fitxategia"));
        }
        setFixedSize(dialogs::pixels(kAncho), dialogs::pixels(alto));
    });
    paso([&] {
        // The item shows a caption but carries the printer's own name as its data, and that name
        // is what IMP stores and MostrarValores searches for. The current printer is selected as a
        // starting point; a remembered one may replace it below.
        m_cboImpresoras->clear();
        const QString actual = plat::printer().deviceName();
        for (const QString& nombre : plat::installedPrinters()) {
            m_cboImpresoras->addItem(plat::printerCaption(nombre), nombre);
            if (nombre == actual) m_cboImpresoras->setCurrentIndex(m_cboImpresoras->count() - 1);
        }
        // Without an installed printer Aceptar is disabled in both modes, and the dialog can only
        // be cancelled.
        m_Cmd[0]->setEnabled(m_cboImpresoras->count() > 0);
    });
    paso([&] {
        m_colParametros(QStringLiteral("FEC")) = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    });
    // The reading comes before MostrarValores, which shows what was read, and both come after the
    // printer list, since a remembered printer can be selected only once its item exists.
    paso([&] { LeerOpcionesINI(); });
    paso([&] { MostrarValores(); });
}

// Overwrites four keys with the remembered options. With no entry, either count starts at "1" and
// the place and printer are empty. The texts are taken as they stand; RecogerValores later turns
// the counts into numbers.
void F_IMPRESORA::LeerOpcionesINI() {
    plat::quietly([&] {
        const plat::ini::Document ini(ficheroOpciones());
        m_colParametros(QStringLiteral("LOC")) = ini.value(kSeccion, QStringLiteral("Localidad"), QString());
        m_colParametros(QStringLiteral("INT")) =
            ini.value(kSeccion, QStringLiteral("Interesado"), QStringLiteral("1"));
        m_colParametros(QStringLiteral("ADM")) =
            ini.value(kSeccion, QStringLiteral("Administracion"), QStringLiteral("1"));
        m_colParametros(QStringLiteral("IMP")) = ini.value(kSeccion, QStringLiteral("Impresora"), QString());
    });
}

// Uses the same entry names as LeerOpcionesINI, and the two must change together. It runs in both
// modes: for an internet file the hidden place and copies boxes still hold what was loaded, so
// their values are written back.
void F_IMPRESORA::GuardarOpcionesINI() {
    plat::quietly([&] {
        plat::ini::Document ini(ficheroOpciones());
        ini.setValue(kSeccion, QStringLiteral("Localidad"), m_colParametros(QStringLiteral("LOC")));
        ini.setValue(kSeccion, QStringLiteral("Interesado"), m_colParametros(QStringLiteral("INT")));
        ini.setValue(kSeccion, QStringLiteral("Administracion"), m_colParametros(QStringLiteral("ADM")));
        ini.setValue(kSeccion, QStringLiteral("Impresora"), m_colParametros(QStringLiteral("IMP")));
        // The same options again leave the file as it is, unwritten: a save
        // waits for the disk.
        if (ini.changed()) ini.save();
    });
}

void F_IMPRESORA::MostrarValores() {
    plat::quietly([&] {
        m_txt[0]->setText(m_colParametros(QStringLiteral("LOC")));
        m_txt[1]->setText(m_colParametros(QStringLiteral("INT")));
        m_txt[2]->setText(m_colParametros(QStringLiteral("ADM")));
        m_txt[3]->setText(m_colParametros(QStringLiteral("FEC")));
        m_txtFichero->setText(m_colParametros(QStringLiteral("FIN")));
        const int i = m_cboImpresoras->findData(m_colParametros(QStringLiteral("IMP")));
        // A remembered printer that is empty or no longer installed (findData gives -1) leaves the
        // selection as it was.
        if (i >= 0 && !m_colParametros(QStringLiteral("IMP")).isEmpty()) m_cboImpresoras->setCurrentIndex(i);
    });
}

// Takes all the controls at once, hidden ones included. Ticked boxes give "S", or "C" for COM;
// unticked ones give "N" for APL and DEU but a single blank for SUS and COM, so those two are
// never empty texts.
void F_IMPRESORA::RecogerValores() {
    plat::quietly([&] {
        m_colParametros(QStringLiteral("LOC")) = plat::upper(plat::trimBlanks(m_txt[0]->text()));
        m_colParametros(QStringLiteral("FEC")) = plat::trimBlanks(m_txt[3]->text());
        m_colParametros(QStringLiteral("IMP")) = m_cboImpresoras->currentData().toString();
        m_colParametros(QStringLiteral("INT")) = numeroCopias(m_txt[1]->text());
        m_colParametros(QStringLiteral("ADM")) = numeroCopias(m_txt[2]->text());
        m_colParametros(QStringLiteral("FIN")) = plat::trimBlanks(m_txtFichero->text());
        m_colParametros(QStringLiteral("APL")) =
            m_Chk[0]->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        m_colParametros(QStringLiteral("DEU")) =
            m_Chk[1]->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        m_colParametros(QStringLiteral("SUS")) =
            m_Chk[2]->isChecked() ? QStringLiteral("S") : QStringLiteral(" ");
        m_colParametros(QStringLiteral("COM")) =
            m_Chk[3]->isChecked() ? QStringLiteral("C") : QStringLiteral(" ");
    });
}

QString F_IMPRESORA::strMensajeFalta() const {
    return strIdioma == QLatin1String("C") ? QStringLiteral("Falta dato obligatorio")
                                           : QStringLiteral("Nahitezko datuak falta dira");
}

// Tests the collected value and not the control, so RecogerValores must have run. Since that trims
// the texts, a place made only of blanks counts as missing. ok is set inside the trap and stays
// false if the test itself fails.
bool F_IMPRESORA::booDatoObligatorio(const QString& p_strClave, QWidget* p_Control) {
    bool ok = false;
    plat::trap(QStringLiteral("Dato Obligatorio"), [&] {
        ok = !m_colParametros(p_strClave).isEmpty();
        if (ok) return;
        plat::msgBox(strMensajeFalta(), plat::mb::Information, windowTitle());
        if (p_Control) p_Control->setFocus();
    });
    return ok;
}

// Stops at the first problem, with one message and the focus on the box concerned. ok becomes true
// only on the last line of the block, so an early return or a caught error counts as not valid.
bool F_IMPRESORA::booValidarDatos() {
    bool ok = false;
    plat::quietly([&] {
        auto aviso = [&](int n, QWidget* foco) {
            plat::msgBox(colMensajes(n), plat::mb::Information, windowTitle());
            if (foco) foco->setFocus();
        };
        if (booImpresion) {
            if (!booDatoObligatorio(QStringLiteral("LOC"), m_txt[0])) return;
            if (!booDatoObligatorio(QStringLiteral("FEC"), m_txt[3])) return;
            validators::clsValFecha fecha;
            const QString texto = plat::trimBlanks(m_txt[3]->text());
            fecha.setStrValor(texto);
            if (!fecha.booVal_Correcto()) return aviso(1, m_txt[3]);
            m_colParametros(QStringLiteral("FEC")) = texto;
            // The two counts are added, so one of them may be 0: 0 and 1 pass, 0 and 0 bring
            // message 3.
            if (plat::leadingNumber(m_colParametros(QStringLiteral("ADM"))) +
                    plat::leadingNumber(m_colParametros(QStringLiteral("INT"))) ==
                0)
                return aviso(3, m_txt[1]);
        } else {
            if (!booDatoObligatorio(QStringLiteral("FIN"), m_txtFichero)) return;
            // The question appears only if the file exists. Any answer but Yes makes the check
            // fail, and the dialog stays open with nothing written.
            if (common::BFG_FIC::booExisteFichero(m_colParametros(QStringLiteral("FIN"))) &&
                plat::msgBox(colMensajes(2), plat::mb::YesNo | plat::mb::Information, windowTitle()) !=
                    plat::mb::Yes)
                return;
        }
        ok = true;
    });
    return ok;
}

// Collect, check, save, close: each step relies on the one before. When the check fails the dialog
// stays open, the remembered options are untouched and booAceptarPulsado is false.
void F_IMPRESORA::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("Cmd_click"), [&] {
        if (p_intIndice == 1) return reject();
        booAceptarPulsado = false;
        RecogerValores();
        if (!booValidarDatos()) return;
        GuardarOpcionesINI();
        booAceptarPulsado = true;
        accept();
    });
}

// Escape and the window's close button arrive here too, not just Cancelar. Values already
// collected when a box lost focus stay in the collection, so a caller must look at
// booAceptarPulsado before using them.
void F_IMPRESORA::reject() {
    booAceptarPulsado = false;
    QDialog::reject();
}

// At most one of the four boxes is ticked, across both frames. If box 0 is ticked and the user
// ticks 3, the loop unticks 0; the signal this sends comes back here and ends at the flag.
// Unticking is let through, so none ticked is also possible.
void F_IMPRESORA::Chk_Click(int p_intIndice) {
    if (m_booMarcando || !m_Chk[p_intIndice]->isChecked()) return;
    m_booMarcando = true;
    for (int i = 0; i < 4; ++i)
        if (i != p_intIndice) m_Chk[i]->setChecked(false);
    m_booMarcando = false;
}

bool F_IMPRESORA::eventFilter(QObject* o, QEvent* e) {
    auto* caja = qobject_cast<QLineEdit*>(o);
    if (caja && e->type() == QEvent::FocusIn) {
        // Queued so that it runs after the mouse press that brought the focus; otherwise the press
        // would place the cursor and undo the selection.
        QMetaObject::invokeMethod(caja, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (caja && caja != m_txtFichero && e->type() == QEvent::FocusOut) {
        // The boxes show what they stand for: copies as numbers, the place in capitals.
        RecogerValores();
        // Must follow RecogerValores: in the reverse order the old values would overwrite what was
        // just typed.
        MostrarValores();
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace submission
