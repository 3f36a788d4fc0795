// The shared dialogs as a user sees them, in both languages, with realistic
// content: captions fit, long findings can be read whole, and a screenshot
// of each is kept.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "dialogs/ArbolTestSupport.h"
#include "dialogs/F_ARBOL_ERRORES.h"
#include "dialogs/F_AVANCE.h"
#include "dialogs/F_MOSTRAR.h"
#include "dialogs/clsArbolErrores.h"
#include "platform/Messages.h"
#include "support/Look.h"

namespace {

// A declarant's name at its full forty characters, as the submission run shows it.
const QString kDeclarante = QString::fromUtf8("ASOCIACIÓN CULTURAL AMIGOS DE LA MÚSICA");
// Long enough to overrun the tree's viewport, which the geometry checks below depend on.
const QString kLarga = QString::fromUtf8(
    "Los apellidos y nombre o la razón social del donante no pueden contener los caracteres que la "
    "administración no admite en el fichero");

TEST(AspectoDialogos, ErrorTreeShowsLongFindingsWhole) {
    // Everything is built anew for each language, so no caption or node carries over from the
    // previous pass.
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        plat::ScopedRecordingMessages cajas;
        dialogs::clsArbolErrores arbol;
        arbol.AgregarGrupo(u"Declarante: "_qs + kDeclarante, u"D1"_qs, QString(), true, u"INFORMATIVO"_qs);
        // The third argument is the key of the parent group: D1 has none and becomes a root, D1_1
        // hangs from D1, and the findings are added under D1_1. The lookup through
        // topLevelItem(0), child(0), child(0) follows this same nesting.
        arbol.AgregarGrupo(u"Donante: 12345678Z GARCÍA LÓPEZ, MARÍA"_qs, u"D1_1"_qs, u"D1"_qs, true,
                           u"GRUPO"_qs);
        arbol.booAgregarError(u"D1_1"_qs, kLarga, u"NOMBRE"_qs, u"GARCÍA LÓPEZ, MARÍA <ÑANDÚ> ASOCIADOS"_qs);
        arbol.booAgregarError(u"D1_1"_qs, u"El importe debe ser mayor que cero"_qs, u"IMPORTE"_qs,
                              u"0,00"_qs);
        auto msg = dialogs_test::textos(idioma);
        dialogs::F_ARBOL_ERRORES v;
        // The window gets a raw pointer. Since msg is declared before v it is destroyed after it,
        // so the table outlives the window. Table and errors are both set before Form_Load runs.
        v.objGestorMensajes = msg.get();
        v.colErrores = arbol.colErrores;
        v.Form_Load();
        v.show();
        // Lets pending show and layout events run, so that the rectangles and scroll ranges read
        // below are those of the window as laid out.
        QCoreApplication::processEvents();

        QTreeWidget* t = v.Arbol();
        QTreeWidgetItem* hallazgo = t->topLevelItem(0)->child(0)->child(0);
        ASSERT_TRUE(hallazgo);
        // The node's text may hold more than the finding, so it is checked with contains, and the
        // widths below are measured on the whole text.
        const QString texto = hallazgo->text(0);
        ASSERT_TRUE(texto.contains(kLarga));
        // The whole finding is in its tool tip, and the view scrolls across to it.
        EXPECT_EQ(hallazgo->toolTip(0).toStdString(), texto.toStdString());
        // The x position where the text would end if nothing cut it: the item's left edge plus the
        // text's width. It must lie beyond the viewport, or the scrolling checks would prove
        // nothing.
        const int necesario = t->visualItemRect(hallazgo).left() + t->fontMetrics().horizontalAdvance(texto);
        EXPECT_GT(necesario, t->viewport()->width());
        // Subtracting the left edge again leaves the bare text width. With a left edge of 40 and a
        // text of 900, necesario is 940, and the column plus one indentation must reach 900.
        EXPECT_GE(t->header()->sectionSize(0) + t->indentation(),
                  necesario - t->visualItemRect(hallazgo).left());
        EXPECT_GT(t->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(t->textElideMode(), Qt::ElideNone);
        tessal_test::expectCaptionsFit(&v, idioma);
        tessal_test::saveScreenshot(&v, u"F_ARBOL_ERRORES_"_qs + idioma);
        v.close();
    }
}

TEST(AspectoDialogos, ProgressWindowShowsADeclarantsNameWhole) {
    const struct {
        const char* idioma;
        const char* titulo;
        const char* cancelar;
    } casos[] = {{"C", "Generando la presentación", "&Cancelar"}, {"E", "Aurkezpena sortzen", "&Utzi"}};
    for (const auto& c : casos) {
        dialogs::F_AVANCE f;
        f.setStrTitulo(QString::fromUtf8(c.titulo));
        // In Qt captions the ampersand marks the shortcut letter and is not drawn as a character.
        f.setStrCancelar(QString::fromUtf8(c.cancelar));
        f.booHabilitarCancelar = true;
        f.Show();
        // The name goes in before the check and the screenshot, so both see the window with its
        // long message in place.
        f.Avanzar(kDeclarante);
        tessal_test::expectCaptionsFit(&f, QString::fromLatin1(c.idioma));
        tessal_test::saveScreenshot(&f, u"F_AVANCE_"_qs + QString::fromLatin1(c.idioma));
        f.Descargar(false);
    }
}

TEST(AspectoDialogos, TextViewer) {
    const QStringList mensajes{u"Línea 12: el NIF del declarante 95123456B no es correcto"_qs,
                               u"Línea 15: falta el importe de la donación"_qs};
    for (const bool lista : {false, true}) {
        // Names the style in a failure message, as both passes run the same assertions.
        SCOPED_TRACE(lista);
        plat::ScopedRecordingMessages cajas;
        dialogs::F_MOSTRAR f;
        f.strTitulo = u"Errores de la importación"_qs;
        if (lista) f.EstiloLista();
        for (const QString& m : mensajes) f.AddMensaje(m);
        f.Form_Load();
        f.resize(640, 360);
        f.show();
        EXPECT_EQ(f.windowTitle(), u"Errores de la importación"_qs);
        // The messages, in order and whole, in the one box the style shows.
        EXPECT_EQ(f.lstMensajes()->isVisible(), lista);
        EXPECT_EQ(f.txtMensajes()->isVisible(), !lista);
        // Each style keeps its messages in a different widget, so both are brought to one list of
        // strings. The text box is split at runs of line breaks, so neither the kind of break nor
        // a blank line between messages affects the comparison.
        QStringList vistos;
        if (lista)
            for (int i = 0; i < f.lstMensajes()->count(); ++i) vistos << f.lstMensajes()->item(i)->text();
        else
            vistos = f.txtMensajes()->toPlainText().split(QRegularExpression(u"[\r\n]+"_qs), Qt::SkipEmptyParts);
        EXPECT_EQ(vistos, mensajes);
        EXPECT_TRUE(cajas->shown.empty());
        tessal_test::expectCaptionsFit(&f, u"C"_qs);
        // The file name doesn't tell the styles apart, so only the text style is saved.
        if (!lista) tessal_test::saveScreenshot(&f, u"F_MOSTRAR_C"_qs);
        f.close();
    }
}

}  // namespace
