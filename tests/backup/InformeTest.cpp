// The content report over a backed-up data database: what it shows, how it
// closes, what it keeps in the INI file, and what it does without its data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QScrollBar>
#include <QTreeWidget>

#include "Copias.h"
#include "backup/ClsLLamarInforme.h"
#include "backup/F_INFORME_CS.h"
#include "dialogs/Controles.h"
#include "platform/Ini.h"
#include "platform/jet/Jet.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

namespace {

using backup::F_INFORME_CS;
using backup_test::Trabajo;

// Opens F_INFORME_CS over a working data database and checks its texts, its list, its answer and
// its layout. The paths, the language and the names of the queries have to be in place before
// show(), which loads the data: RESUMEN_DECLARANTES fills the list and its count,
// RESUMEN_PRESENTADOR the presenter's line. Tests go through abrir(), through ClsLLamarInforme as
// a caller would, or fill the window by hand when the data is to be bad. Windows opened in one
// test share the INI file of its Trabajo, so column widths pass from one to the next.
class Informe : public tessal_test::ConMensajes {
  protected:
    // An empty file will do as the archive: the window shows its path and its date, while the rows
    // come from the database in strBDE.
    void SetUp() override { QFile(archivo).open(QIODevice::WriteOnly); }
    // The report window filled as the caller fills it, loaded and shown.
    std::unique_ptr<F_INFORME_CS> abrir(const QString& p_strIdioma, const QStringList& p_Consultas) {
        auto f = std::make_unique<F_INFORME_CS>();
        f->strBDE = t.datos();
        f->strBDL = t.referencia();
        f->strConfiguracion = t.ini();
        f->strRutaCs = archivo;
        f->strIdioma = p_strIdioma;
        f->colConsultas = std::make_shared<F_INFORME_CS::Consultas>();
        // The name of the query serves as both arguments, so a query is found under its own name.
        for (const QString& c : p_Consultas) f->colConsultas->add(c, c);
        f->show();
        return f;
    }
    // Each row becomes one string with its cells parted by bars, such as "G22222222|FUNDACION
    // DOS|MADRID|0|0,00", so that one comparison covers every column and the order of the rows.
    static QStringList filas(const QTreeWidget* l) {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QStringList c;
            for (int k = 0; k < l->columnCount(); ++k) c << l->topLevelItem(i)->text(k);
            out << c.join(u'|');
        }
        return out;
    }
    static QStringList titulosColumnas(const QTreeWidget* l) {
        QStringList out;
        for (int k = 0; k < l->columnCount(); ++k) out << l->headerItem()->text(k);
        return out;
    }
    Trabajo t;
    // Has to stay below t: members are initialised in the order of their declaration, and this one
    // calls t.
    QString archivo = t.fuera(QStringLiteral("Copia.OZK"));
    const QStringList ambas = {u"RESUMEN_DECLARANTES"_qs, u"RESUMEN_PRESENTADOR"_qs};
};

TEST_F(Informe, ShowsTheArchiveThePresenterAndEveryDeclarantInEitherLanguage) {
    // A name longer than its column's title: the list has the width for it.
    plat::jet::Database::open(t.datos(), false, false)
        ->execute(u"UPDATE PERSONAS SET NOMBRE = 'FUNDACION AMIGOS DEL MUSEO' WHERE NIF = 'G11111111'"_qs);
    for (const char* idioma : {"C", "E"}) {
        const QString i = QString::fromLatin1(idioma);
        auto f = abrir(i, ambas);
        sinCajas();
        EXPECT_TRUE(f->BooActivo);
        const bool eus = i == u"E";
        EXPECT_EQ(f->windowTitle(),
                  eus ? u"Segurtasun-kopiaren edukia"_qs : u"Contenido de la copia de seguridad"_qs);
        // The whole path is looked for in the tool tip, not in the text of the label.
        EXPECT_EQ(f->LblDato[0]->toolTip(), archivo);
        // The copy's date in numbers in either language, whatever the system's.
        EXPECT_EQ(f->LblDato[1]->text(), QFileInfo(archivo).lastModified().toString(
                                             eus ? u"yyyy/MM/dd HH:mm:ss"_qs : u"dd/MM/yyyy HH:mm:ss"_qs));
        EXPECT_EQ(f->LblDato[2]->text(), u"B12345674  ASOCIACION AMIGOS"_qs);
        EXPECT_EQ(f->Lbl[4]->text(), eus ? u"Aitortzaile kopurua: 2"_qs : u"Número de declarantes: 2"_qs);
        EXPECT_EQ(titulosColumnas(f->LtCS),
                  eus ? QStringList({u"IFZ"_qs, u"Izen-abizenak edo sozietatearen izena"_qs, u"Probintzia"_qs,
                                     u"Emaileak"_qs, u"Zenbatekoa"_qs})
                      : QStringList({u"NIF"_qs, u"Nombre o razón social"_qs, u"Provincia"_qs, u"Donantes"_qs,
                                     u"Importe"_qs}));
        // Amounts have a point for thousands and a comma for decimals in both languages. A
        // declarant without donors keeps its row, with 0 and 0,00, and is part of the count of 2.
        EXPECT_EQ(filas(f->LtCS), (QStringList{u"G11111111|FUNDACION AMIGOS DEL MUSEO|ORVELDA|2|1.750,50"_qs,
                                               u"G22222222|FUNDACION DOS|MADRID|0|0,00"_qs}));
        // The mask leaves out the vertical flags, which may be set beside the horizontal ones.
        EXPECT_EQ(f->LtCS->headerItem()->textAlignment(4) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        tessal_test::expectCaptionsFit(f.get(), i);
        // As the user sees it once the list has laid out its scroll bars.
        QApplication::processEvents();
        // A maximum of 0 means there is nothing to scroll sideways.
        EXPECT_EQ(f->LtCS->horizontalScrollBar()->maximum(), 0) << "every column in view";
        tessal_test::saveScreenshot(f.get(), QStringLiteral("F_INFORME_CS_") + i);
        f->close();
        EXPECT_FALSE(f->BooActivo);
        // Closed without either button, the window answers as if cancelled.
        EXPECT_FALSE(f->booAceptar);
    }
}

TEST_F(Informe, AcceptCancelAndTheCloseBoxEachGiveTheirAnswer) {
    // One object serves all four rounds, so an answer left over from the round before would show:
    // the close box, which must give false, comes right after an accept.
    backup::ClsLLamarInforme llamar;
    llamar.strBDE = t.datos();
    llamar.strBDL = t.referencia();
    llamar.strConfiguracion = t.ini();
    llamar.strRutaCs = archivo;
    llamar.strIdioma = QStringLiteral("C");
    EXPECT_TRUE(llamar.booAgregarConsultas(u"RESUMEN_DECLARANTES"_qs));
    // Names are compared without regard to case, so this one is a repeat: it is refused with a
    // message.
    EXPECT_FALSE(llamar.booAgregarConsultas(u"resumen_declarantes"_qs));
    EXPECT_EQ(titulos(), QStringList{u"Agregar Consultas"_qs});
    struct Caso {
        const char* como;
        std::function<void(F_INFORME_CS*)> cerrar;
        bool aceptado;
    } casos[] = {
        {"accept", [](F_INFORME_CS* f) { f->Cmd[0]->click(); }, true},
        {"cancel", [](F_INFORME_CS* f) { f->Cmd[1]->click(); }, false},
        {"accept again", [](F_INFORME_CS* f) { f->Cmd[0]->click(); }, true},
        {"close box", [](F_INFORME_CS* f) { f->close(); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        backup_test::Guion guion;
        // The step is set before the call because it closes the window from within; the answer is
        // read as soon as the call returns.
        guion.paso([&](QWidget* w) {
            auto* f = qobject_cast<F_INFORME_CS*>(w);
            if (f) c.cerrar(f);
            return f != nullptr;
        });
        llamar.MostrarFormularioInforme();
        // Without this, the rounds that expect false would also pass if the window had never
        // appeared.
        EXPECT_TRUE(guion.terminado());
        EXPECT_EQ(llamar.booAceptar, c.aceptado);
    }
    sinCajas();
}

TEST_F(Informe, ColumnWidthsAreKeptUnderTheListsNameInTheIni) {
    auto f = abrir(QStringLiteral("C"), ambas);
    // The province's column: the names' column takes what width is left.
    f->LtCS->setColumnWidth(2, 120);
    f->Cmd[0]->click();
    EXPECT_EQ(plat::ini::getString(t.ini(), u"LtCS - Configuracion"_qs, u"Columnas"_qs), u"5"_qs);
    // Widths are kept in twips, 15 to the pixel, so 120 pixels become 1800. The sections count
    // columns from 1: column 2 of the list is Columna3.
    EXPECT_EQ(plat::ini::getString(t.ini(), u"LtCS - Columna3"_qs, u"Ancho"_qs), u"1800"_qs);
    // A second window over the same INI file must start with the width that the first one left
    // there.
    auto otra = abrir(QStringLiteral("C"), ambas);
    EXPECT_EQ(otra->LtCS->columnWidth(2), 120);
    otra->close();
    cajas();
}

TEST_F(Informe, WithoutThePresenterQueryTheListMovesUpAndGrows) {
    // The window is a temporary that is gone at the end of this statement; the rectangle is a copy
    // and stays valid.
    const dialogs::RectTwips antes = dialogs::geometria(abrir(QStringLiteral("C"), ambas)->LtCS);
    auto f = abrir(QStringLiteral("C"), {u"RESUMEN_DECLARANTES"_qs});
    sinCajas();
    // isHidden() tells that the label itself was hidden, whatever the state of its window.
    EXPECT_TRUE(f->LblDato[2]->isHidden());
    EXPECT_TRUE(f->Lbl[3]->isHidden());
    EXPECT_EQ(dialogs::geometria(f->Lbl[2]).top, 375);
    EXPECT_EQ(dialogs::geometria(f->LtCS).top, 375 + 285);
    // The 285 twips given up by the presenter's line go to the height of the list.
    EXPECT_EQ(dialogs::geometria(f->LtCS).height, antes.height + 285);
    EXPECT_EQ(filas(f->LtCS).size(), 2);
    f->close();
}

// A taller and wider window: the frame and the list grow with it, the
// buttons and the count keep their distance from the bottom edge.
TEST_F(Informe, TheListFollowsTheWindowAndTheButtonsItsBottomEdge) {
    auto f = abrir(QStringLiteral("C"), ambas);
    const auto lista = dialogs::geometria(f->LtCS), boton = dialogs::geometria(f->Cmd[0]),
               cuenta = dialogs::geometria(f->Lbl[4]), valor = dialogs::geometria(f->LblDato[0]);
    // The widths before any resizing, as the base for the comparisons below.
    QList<int> anchos;
    for (int c = 0; c < f->LtCS->columnCount(); ++c) anchos << f->LtCS->columnWidth(c);
    f->resize(f->width() + 20, f->height() + 40);
    // resize() takes pixels and geometria() gives twips: 20 pixels are 300 twips, and the 40 of
    // height are the 600 checked further down.
    EXPECT_EQ(dialogs::geometria(f->LtCS).width, lista.width + 300);
    // The names' column takes the new width, and gives it back.
    anchos[1] += 20;
    for (int c = 0; c < f->LtCS->columnCount(); ++c) EXPECT_EQ(f->LtCS->columnWidth(c), anchos[c]) << c;
    f->resize(f->width() - 20, f->height());
    anchos[1] -= 20;
    for (int c = 0; c < f->LtCS->columnCount(); ++c) EXPECT_EQ(f->LtCS->columnWidth(c), anchos[c]) << c;
    // Back to the first enlarged size, 20 pixels wider and 40 taller than at the start, so the
    // checks below compare with the rectangles taken before.
    f->resize(f->width() + 20, f->height());
    EXPECT_EQ(dialogs::geometria(f->LtCS).height, lista.height + 600);
    EXPECT_EQ(dialogs::geometria(f->Cmd[0]).top, boton.top + 600);
    EXPECT_EQ(dialogs::geometria(f->Cmd[0]).left, boton.left);
    EXPECT_EQ(dialogs::geometria(f->Lbl[4]).top, cuenta.top + 600);
    // The archive's line hangs from the top edge and must not move.
    EXPECT_EQ(dialogs::geometria(f->LblDato[0]).top, valor.top);
    f->close();
    sinCajas();
}

TEST_F(Informe, WhatCannotBeLoadedIsMissingFromTheWindow) {
    // No declarant query: the message, and nothing of the archive.
    auto f = abrir(QStringLiteral("C"), {u"RESUMEN_PRESENTADOR"_qs});
    // The text starts with a colon because the box has an empty title.
    EXPECT_EQ(cajas(), QStringList{u": Falta la Consulta RESUMEN_DECLARANTES en la base de Datos"_qs});
    EXPECT_TRUE(f->LblDato[0]->text().isEmpty());
    // The caption stays without a number, where a loaded report would end in ": 2".
    EXPECT_EQ(f->Lbl[4]->text(), u"Número de declarantes:"_qs);
    EXPECT_EQ(f->LtCS->topLevelItemCount(), 0);
    f->close();

    // A data database that is not one: "Load", an empty presenter line.
    auto g = std::make_unique<F_INFORME_CS>();
    tessal_test::TempFolder tmp;
    // The file exists and has content, so what fails is reading it as a database, not finding it.
    g->strBDE = tmp.write(QStringLiteral("no.mdb"), QByteArray(4096, 'x'));
    g->strBDL = t.referencia();
    g->strConfiguracion = t.ini();
    g->strIdioma = QStringLiteral("C");
    // The collection is empty, yet the only box is "Load": the failure comes before any query is
    // missed.
    g->colConsultas = std::make_shared<F_INFORME_CS::Consultas>();
    g->show();
    EXPECT_EQ(titulos(), QStringList{u"Load"_qs});
    // The presenter's line is still in place, only empty, unlike in a report loaded without that
    // query, where it is hidden.
    EXPECT_FALSE(g->LblDato[2]->isHidden());
    EXPECT_TRUE(g->LblDato[2]->text().isEmpty());
    // The columns are set up even when the load fails.
    EXPECT_EQ(g->LtCS->columnCount(), 5);
    // A window with nothing loaded can still be accepted.
    g->Cmd[0]->click();
    EXPECT_TRUE(g->booAceptar);
}

}  // namespace
