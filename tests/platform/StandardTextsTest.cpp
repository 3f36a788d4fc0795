// Qt's own dialogs in the program's language: the buttons of a message box,
// the labels and commands of the file dialog, as a user reads them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "platform/Messages.h"
#include "platform/QtMessageService.h"
#include "platform/StandardTexts.h"

namespace {

// Only visible push buttons count, since findChildren also returns hidden ones. The texts are
// sorted because the order of buttons in a dialog varies with the platform's layout; callers must
// compare against a sorted list.
QStringList botones(QWidget* p_Dialogo) {
    QStringList textos;
    for (QAbstractButton* b : p_Dialogo->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) && b->isVisible()) textos << b->text();
    textos.sort();
    return textos;
}

// The buttons of the box that the service shows for a style, read while it is open.
QStringList botonesDeCaja(int p_intEstilo) {
    QStringList leidos;
    // Queued before show() because show() blocks: the timer fires inside the box's own event loop,
    // when the box is the active modal widget. reject() then ends that loop and lets show()
    // return, so the captured list is still alive when it is filled.
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        leidos = botones(caja);
        caja->reject();
    });
    plat::QtMessageService().show(u"Texto"_qs, p_intEstilo, u"Titulo"_qs);
    return leidos;
}

// One row of the table: language, box style and button texts, with "&" marking the shortcut letter
// as text() returns it.
struct Caso {
    const char* idioma;
    int estilo;
    QStringList esperados;
};

class TextosEstandar : public ::testing::TestWithParam<Caso> {
  protected:
    // The language holds for the whole process, so each case returns to "C" and a Basque one
    // leaves nothing behind for later tests.
    void TearDown() override { plat::useStandardTexts(u"C"_qs); }
};

TEST_P(TextosEstandar, MessageBoxButtonsSpeakTheProgramsLanguage) {
    const Caso& c = GetParam();
    plat::useStandardTexts(QString::fromLatin1(c.idioma));
    QStringList esperados = c.esperados;
    // Sorted as botones() sorts, so the table may list the buttons in reading order: "&Sí", "&No"
    // is compared as "&No", "&Sí".
    esperados.sort();
    EXPECT_EQ(botonesDeCaja(c.estilo), esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Estilos, TextosEstandar,
    ::testing::Values(Caso{"C", plat::mb::OkOnly, {u"Aceptar"_qs}},
                      Caso{"E", plat::mb::OkOnly, {u"Ados"_qs}},
                      Caso{"C", plat::mb::YesNo, {u"&Sí"_qs, u"&No"_qs}},
                      Caso{"E", plat::mb::YesNo, {u"&Bai"_qs, u"&Ez"_qs}},
                      Caso{"C", plat::mb::YesNoCancel, {u"&Sí"_qs, u"&No"_qs, u"Cancelar"_qs}},
                      Caso{"E", plat::mb::OkCancel, {u"Ados"_qs, u"Utzi"_qs}},
                      Caso{"C", plat::mb::AbortRetryIgnore, {u"Anular"_qs, u"Reintentar"_qs, u"Omitir"_qs}},
                      Caso{"E", plat::mb::RetryCancel, {u"Saiatu berriro"_qs, u"Utzi"_qs}}),
    [](const ::testing::TestParamInfo<Caso>& i) {
        // Test names must be unique and made of letters, digits and underscores, so a language and
        // style pair may appear only once in the table.
        return std::string(i.param.idioma) + "_estilo" + std::to_string(i.param.estilo);
    });

TEST(TextosDialogoFicheros, TheFileDialogFollowsTheLanguageAsItChanges) {
    QFileDialog dialogo(nullptr, QString(), QDir::tempPath());
    // A native dialog would have no Qt labels or buttons to find, so Qt's own is forced before it
    // is shown.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Reads the dialog afresh at each call, so one function serves before and after the switch.
    // Buttons with only an icon, such as the one for going back, are known by their tool tip.
    auto textos = [&] {
        QStringList t;
        for (QLabel* l : dialogo.findChildren<QLabel*>())
            if (!l->text().isEmpty()) t << l->text();
        t << botones(&dialogo);
        for (QToolButton* b : dialogo.findChildren<QToolButton*>())
            if (!b->toolTip().isEmpty()) t << b->toolTip();
        t.sort();
        return t;
    };
    // The dialog is already built at this point, so its texts have to follow a change made after
    // construction.
    plat::useStandardTexts(u"E"_qs);
    dialogo.show();
    QApplication::processEvents();
    const QStringList euskera = textos();
    for (const QString& t : {u"Begiratu hemen:"_qs, u"Fitxategi-&izena:"_qs, u"Fitxategi mota:"_qs, u"Ireki"_qs,
                             u"Utzi"_qs, u"Atzera"_qs, u"Goiko karpeta"_qs, u"Sortu karpeta berria"_qs})
        EXPECT_TRUE(euskera.contains(t)) << t.toStdString() << " not in " << euskera.join(u" | "_qs).toStdString();
    // Finding every Basque text does not rule out an English one beside it, so each text is also
    // searched for English fragments; "Cancel" would be caught within "&Cancel" too.
    for (const QString& t : euskera)
        for (const char* ingles : {"Look in", "File &name", "Files of type", "Open", "Cancel", "Back"})
            EXPECT_FALSE(t.contains(QString::fromLatin1(ingles))) << t.toStdString();

    // Switched while open: the dialog is told and speaks Castilian at once.
    plat::useStandardTexts(u"C"_qs);
    // Pending events are delivered first, so that the open widgets have taken in the change before
    // they are read.
    QApplication::processEvents();
    const QStringList castellano = textos();
    for (const QString& t : {u"Buscar en:"_qs, u"&Nombre de archivo:"_qs, u"Abrir"_qs, u"Cancelar"_qs})
        EXPECT_TRUE(castellano.contains(t)) << t.toStdString() << " not in "
                                            << castellano.join(u" | "_qs).toStdString();
    EXPECT_EQ(plat::standardText("Cancel"), u"Cancelar");
    // The English source text is the key; one without a translation comes back unchanged, not
    // empty.
    EXPECT_EQ(plat::standardText("No such source text"), u"No such source text");
}

}  // namespace
