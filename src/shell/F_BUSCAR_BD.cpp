/*
 * Asks for the path of a database file and hands it back only if the file exists and bears the
 * expected name. The caller fills the public fields, Form_Load copies them into the controls at
 * the first show, and Cmd_Click handles the three buttons. Until a valid accept strBDE holds the
 * proposed path and so supplies the expected name; afterwards it holds the chosen path and
 * booAceptado is true. The file chooser can be replaced through one function shared by all
 * instances of the dialog.
 */
#include "shell/F_BUSCAR_BD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/BFG_FIC.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"

namespace shell {

namespace {

const bool registrada =
    screens::registrarVentana(QStringLiteral("F_BUSCAR_BD"), [] { return std::make_unique<F_BUSCAR_BD>(); });

// Holds the replacement chooser. Being a local static it is built at first use, so it can be set
// at any point of start-up; while it is empty, elegirConDialogo is used.
F_BUSCAR_BD::Elegir& elegir() {
    static F_BUSCAR_BD::Elegir e;
    return e;
}

// Splits the filters again at ";;", undoing the join done in Cmd_Click, because an Elegir takes
// them as one string.
QString elegirConDialogo(QWidget* padre, const QString& inicio, const QString& filtro, const QString& elegido) {
    return plat::chooseFileToOpen(padre, QString(), inicio, filtro.split(QStringLiteral(";;")), elegido);
}

}  // namespace

// Passing an empty function brings the standard dialog back.
void F_BUSCAR_BD::setElegirFichero(Elegir p_Elegir) {
    elegir() = std::move(p_Elegir);
}

F_BUSCAR_BD::F_BUSCAR_BD(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    screens::nombrar(this, QStringLiteral("F_BUSCAR_BD"));
    setFixedSize(screens::pixels(6435), screens::pixels(2430));

    m_Lbl[0] = new QLabel(QStringLiteral("Indique la ubicación del archivo Halvor01.MDB si desea importar los datos que "
                                         "tenía grabados en la versión anterior. _"),
                          this);
    screens::nombrar(m_Lbl[0], QStringLiteral("Lbl"), 0);
    screens::colocar(m_Lbl[0], 120, 120, 6195, 615);
    m_Lbl[0]->setWordWrap(true);
    m_Lbl[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_Lbl[1] = new QLabel(QStringLiteral("Nota: sólo podrá ejecutar este proceso en este momento. "), this);
    screens::nombrar(m_Lbl[1], QStringLiteral("Lbl"), 1);
    screens::colocar(m_Lbl[1], 120, 1800, 3600, 435);
    m_Lbl[1]->setWordWrap(true);

    m_Txt = new QLineEdit(this);
    screens::nombrar(m_Txt, QStringLiteral("Txt"), 0);
    screens::colocar(m_Txt, 120, 900, 4980, 315);

    // The three arrays run in parallel, and the position is also the number Cmd_Click receives: 0
    // browses, 1 accepts, 2 cancels.
    const char* captions[] = {"Examinar", "&Aceptar", "&Cancelar"};
    const double lefts[] = {5220, 3840, 5100};
    const double tops[] = {870, 1800, 1800};
    for (int i = 0; i < 3; ++i) {
        m_Cmd[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        screens::nombrar(m_Cmd[i], QStringLiteral("Cmd"), i);
        screens::colocar(m_Cmd[i], lefts[i], tops[i], i == 0 ? 1095 : 1215, i == 0 ? 375 : 435);
        // Otherwise a button would become the default one on getting the focus, and Enter would no
        // longer mean accept.
        m_Cmd[i]->setAutoDefault(false);
        connect(m_Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    m_Cmd[1]->setDefault(true);
}

void F_BUSCAR_BD::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_booCargada) Form_Load();
}

void F_BUSCAR_BD::Form_Load() {
    m_booCargada = true;
    plat::trap(QStringLiteral("Form Load"), [&] {
        booAceptado = false;
        // When recovering last year's data the texts are composed here and the note stays visible.
        // Otherwise the caller's strMensaje and strTitulo are used, the note is hidden, and
        // strIdioma "E" changes the button captions; the language plays no part in the first case.
        if (booRecuperarAñoAnterior) {
            m_Lbl[0]->setText(QStringLiteral("Indique la ubicación del archivo ") +
                              common::BFG_FIC::strExtraerNombreFichero(strBDE) +
                              QStringLiteral(" si desea importar los datos que tenía grabados en la versión anterior."));
            setWindowTitle(strAplicacion + QStringLiteral(" - Recuperación de datos de la versión anterior."));
        } else {
            m_Lbl[0]->setText(strMensaje);
            setWindowTitle(strTitulo);
            if (strIdioma == u"E") {
                m_Cmd[1]->setText(QStringLiteral("&Onartu"));
                m_Cmd[2]->setText(QStringLiteral("&Utzi"));
                m_Cmd[0]->setText(QStringLiteral("&Bilatu"));
            }
            m_Lbl[1]->setVisible(false);
        }
        m_Txt->setText(strBDE);
    });
    // Centres the dialog on its parent, once only: with the parent's centre at (800, 450) and a
    // dialog of 400 by 160, whose own centre is (199, 79), the corner goes to (601, 371). Without
    // a parent the position is left alone.
    if (QWidget* w = parentWidget()) move(w->geometry().center() - rect().center());
}

void F_BUSCAR_BD::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("Buscar Base de Datos"), [&] {
        // Cleared on every click, so that a rejected file or a cancel leaves it false.
        booAceptado = false;
        switch (p_intIndice) {
            case 0: {
                const QStringList filtros = plat::fileDialogFilters(strFiltro);
                // The conditional yields a temporary copy, which the reference keeps alive for the
                // rest of the case.
                const Elegir& e = elegir() ? elegir() : Elegir(elegirConDialogo);
                // The second filter is preselected, the *.mdb one by default; value(1) gives an
                // empty string instead of failing when there are fewer than two.
                const QString fichero = e(this, m_Txt->text(), filtros.join(QStringLiteral(";;")), filtros.value(1));
                // Empty means cancelled, and then the path already typed stays.
                if (!fichero.isEmpty()) m_Txt->setText(fichero);
                break;
            }
            case 1: {
                const QString fichero = m_Txt->text();
                if (!common::BFG_FIC::booExisteFichero(fichero)) {
                    plat::msgBox(strErrorFicheroInexistente, plat::mb::Information, windowTitle());
                    m_Txt->setFocus();
                    return;
                }
                // Only the file name is compared, in upper case on both sides: a proposed data.MDB
                // accepts Data.mdb from any folder. On a mismatch the return leaves just the
                // lambda, so the dialog stays open for another try.
                const QString esperado = plat::upper(common::BFG_FIC::strExtraerNombreFichero(strBDE));
                if (plat::upper(plat::trimBlanks(common::BFG_FIC::strExtraerNombreFichero(fichero))) != esperado) {
                    plat::msgBox(strErrorNombreFichero + QStringLiteral(" '") + esperado + QLatin1Char('\''),
                                 plat::mb::Information, windowTitle());
                    m_Txt->setFocus();
                    return;
                }
                strBDE = fichero;
                booAceptado = true;
                close();
                break;
            }
            case 2:
                close();
                break;
        }
    });
}

}  // namespace shell
