// The whole road as a user runs it, from a fresh copy of the staged program
// folder: the first start with its set-up, the people entered through their
// windows, and everything the stored declarations go through after that,
// each output checked with a tool of its own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTest>

#include "attached_documents/F_DOCUMENTO.h"
#include "attached_documents/Guion.h"
#include "backup/Copias.h"
#include "backup/F_GUARDAR.h"
#include "backup/ListasArchivos.h"
#include "declarants/F_DECLARANTE.h"
#include "declarants/F_DECLARANTE_LISTA.h"
#include "declarants/F_NIF.h"
#include "declarants/F_PRESENTADOR.h"
#include "declarants/Teclado.h"
#include "donors/F_DONANTE.h"
#include "donors/F_DONANTE_LISTA.h"
#include "donors/F_ELEGIR_DONANTES.h"
#include "donors/F_PROCESODON.h"
#include "import/F_IMPORTAR.h"
#include "platform/pdf417/BarcodePages.h"
#include "platform/pdf417/Pdf417Reader.h"
#include "queries/F_CONSULTAS.h"
#include "list_control/ctrlLista.h"
#include "platform/FileLock.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WindowOwner.h"
#include "platform/printer/Printer.h"
#include "road/Carretera.h"
#include "screens/Controles.h"
#include "screens/clsFlexGrid.h"
#include "shell/F_RED.h"
#include "shell/F_RUTA_BD.h"
#include "shell/Mdi.h"
#include "shell/Puesto.h"
#include "shell/VarGlobal.h"
#include "submission/F_IMPRESORA.h"
#include "submission/F_SELECCION.h"
#include "submission/F_TELVANE.h"
#include "submission_viewer/Entorno.h"
#include "submission_viewer/F_DatoFormat.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "support/Look.h"

namespace road {
namespace {

using declarants::F_DECLARANTE;
using declarants::F_DECLARANTE_LISTA;
using declarants::F_PRESENTADOR;
using declarants_test::escribir;
using declarants_test::irA;
using anexos_test::control;
using anexos_test::pulsar;

using Cajas = std::vector<std::pair<int, QString>>;

// What a user types into the boxes of a declarant's window, by box, and
// whether the presenter is its contact.
struct Declarante {
    Cajas cajas;
    bool contactoPresentador = false;
};
// An association with a contact of its own and a choir whose contact is the presenter's.
Declarante museo() {
    return {{{0, kNifMuseo},
             {1, QStringLiteral("AMIGOS DEL MUSEO")},
             {2, QStringLiteral("CL")},
             {3, QStringLiteral("MAYOR")},
             {4, QStringLiteral("7")},
             {9, QStringLiteral("ORVELDA")},
             {10, QStringLiteral("ORVELDIA")},
             {11, QStringLiteral("53001")},
             {13, QStringLiteral("GARCIA LOPEZ ANA")},
             {14, QStringLiteral("944000000")},
             {12, QStringLiteral("MARTIN SOLA EVA")},
             {15, QStringLiteral("PRESIDENTA")}},
            false};
}
Declarante coro() {
    return {{{0, kNifCoro},
             {1, QStringLiteral("CORO SAN JUAN")},
             {2, QStringLiteral("PZ")},
             {3, QStringLiteral("NUEVA")},
             {4, QStringLiteral("3")},
             // Typed without its accent, as the list shows it.
             {9, QStringLiteral("MALAGA")},
             {10, QStringLiteral("VILLAURDA")},
             {11, QStringLiteral("29140")},
             {12, QStringLiteral("IBARRA SOLA JON")},
             {15, QStringLiteral("SECRETARIO")}},
            true};
}

// A donor as a user enters it: the marks clicked first (0 a minor under its
// representative's number, 1 in kind, 2 revoked), then each box typed with
// the box moved to after it, then the donation key.
struct Donante {
    std::vector<int> marcas;
    std::vector<std::tuple<int, QString, int>> cajas;
    int clave;
};
// The association's donors: a minor with its representative, a revoked
// donation, one in kind and a donor abroad; the choir's one donor.
std::vector<Donante> donantesMuseo() {
    return {{{0}, {{0, u"22222222J"_qs, 2}, {2, u"ARANA BELTRAN MIKEL"_qs, 3}, {3, u"ORVELDA"_qs, 5},
                   {5, u"F"_qs, 7}, {7, u"50"_qs, 3}}, 0},
            {{2}, {{0, u"33333333P"_qs, 1}, {1, u"LOPEZ GARCIA ANA"_qs, 3}, {3, u"ORVELDA"_qs, 5},
                   {5, u"F"_qs, 7}, {7, u"120"_qs, 4}, {4, u"2003"_qs, 3}}, 0},
            {{1}, {{0, u"44444444A"_qs, 1}, {1, u"URIBE SOLA JON"_qs, 3}, {3, u"ORVELDA"_qs, 5},
                   {5, u"F"_qs, 7}, {7, u"300,50"_qs, 3}}, 1},
            {{}, {{0, u"55555555K"_qs, 1}, {1, u"MULLER SCHMIDT HANS"_qs, 3}, {3, u"EXTRANJERO"_qs, 5},
                  {5, u"F"_qs, 7}, {7, u"1000"_qs, 3}}, 1}};
}
std::vector<Donante> donantesCoro() {
    return {{{}, {{0, u"66666666Q"_qs, 1}, {1, u"IBARRA GIL ANE"_qs, 3}, {3, u"ORVELDA"_qs, 5},
                  {5, u"F"_qs, 7}, {7, u"75,25"_qs, 3}}, 0}};
}

// Answers the windows of a submission run as a user does: the options
// dialog filled in and accepted on the PDF printer, the online filing
// offer declined, any other window read and closed once it waits. Their
// object names in the order they came.
class Contestador {
  public:
    // `antes` sees each new modal window first; true when it answered it.
    explicit Contestador(std::function<bool(QWidget*)> antes = {}) : m_Antes(std::move(antes)) {
        m_reloj.setInterval(10);
        QObject::connect(&m_reloj, &QTimer::timeout, [this] { mirar(); });
        m_reloj.start();
    }
    QStringList ventanas;
    QString ficheroInternet;
    // The lines of the certificate progress list when the user had to close it.
    QStringList progreso;
    // The lines of the trees of the other windows (the error tree).
    QStringList textos;

  private:
    void mirar() {
        // A child of the main window's workspace.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* l = qobject_cast<donors::F_PROCESODON*>(w); l && l->isVisible() && l->cmdSalir->isEnabled()) {
                ventanas << l->objectName();
                const QAbstractItemModel& lineas = *l->lstDon->model();
                for (int i = 0; i < lineas.rowCount(); ++i) progreso << lineas.index(i, 0).data().toString();
                l->cmdSalir->click();
                return;
            }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<submission::F_TELVANE*>(w); t && t->isVisible() && t->booActivo) {
                ventanas << t->objectName();
                t->cmd_Click(1);
                return;
            }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        const bool vista = w->property("vista").toBool();
        w->setProperty("vista", true);
        if (!vista) ventanas << w->objectName();
        if (!vista && m_Antes && m_Antes(w)) return;
        if (auto* f = qobject_cast<submission::F_IMPRESORA*>(w)) {
            if (vista) return;
            if (f->booImpresion) {
                f->txt(0)->setText(QStringLiteral("ORVELDIA"));
                f->txt(3)->setText(QStringLiteral("28/02/2005"));
                f->txt(1)->setText(QStringLiteral("1"));
                f->txt(2)->setText(QStringLiteral("1"));
            } else {
                ficheroInternet = f->txtFichero()->text();
                tessal_test::saveScreenshot(f, QStringLiteral("road_F_IMPRESORA_internet"));
            }
            f->cboImpresoras()->setCurrentText(plat::pdfPrinterName());
            f->Cmd(0)->click();
            return;
        }
        if (!vista) return;
        for (QTreeWidget* t : w->findChildren<QTreeWidget*>())
            for (QTreeWidgetItemIterator it(t); *it; ++it) textos << (*it)->text(0);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }
    std::function<bool(QWidget*)> m_Antes;
    QTimer m_reloj;
};

// Types each box's text and moves on, as a user fills a window in.
void llenar(declarants::VentanaPersona& v, const Cajas& cajas) {
    for (const auto& [i, texto] : cajas) {
        escribir(v.txt(i), texto);
        irA(v.txt(i == 0 ? 1 : 0));
    }
}

// Clicks the row of the list that shows `texto` in one of its columns.
void elegirFila(list_control::ctrlLista* p_Lista, const QString& p_strTexto) {
    auto* grid = p_Lista->findChild<screens::clsFlexGrid*>();
    ASSERT_TRUE(grid);
    const QList<QTableWidgetItem*> celdas = grid->findItems(p_strTexto, Qt::MatchExactly);
    ASSERT_FALSE(celdas.isEmpty()) << "no row shows " << p_strTexto.toStdString();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(celdas.front()).center());
    QApplication::processEvents();
}

class Camino : public Carretera {
  protected:
    QString ini() const { return programa(QStringLiteral("Tessal_2004.ini")); }
    QString ajuste(const char* seccion, const char* clave) const {
        return plat::ini::getString(ini(), QString::fromLatin1(seccion), QString::fromLatin1(clave));
    }
    QString datos() const { return red(QStringLiteral("TessalW04.mdb")); }

    // The backup restored through the menu: the dialog given `archivo`, the
    // replacement confirmed, the report's lines into p_Informe.
    void restaurar(const QString& archivo, QStringList& p_Informe) {
        backup_test::Guion guion;
        guion.paso(backup_test::elegir(archivo));
        guion.paso(backup_test::informe(true, &p_Informe));
        msgs->scriptAnswer(plat::mb::Yes);
        ASSERT_TRUE(menu(QStringLiteral("MnuRecuperarCopia")));
        EXPECT_TRUE(guion.terminado());
    }

    // Accepts a modal window; one that stays open is a failure, and is
    // cancelled so that the road does not wait on it for ever.
    void aceptar(QWidget* v, const char* nombre = "cmd", int cancelar = 1) {
        QPointer<QWidget> w(v);
        pulsar(v, 0, nombre);
        if (!w || !w->isVisible()) return;
        ADD_FAILURE() << w->windowTitle().toStdString() << " stayed open: " << cajas().join(u'|').toStdString();
        if (cancelar >= 0) pulsar(w, cancelar, nombre);
        if (w && w->isVisible()) w->close();
    }

    template <class V>
    V* hija() const {
        for (QMdiSubWindow* h : mdi()->AreaMdi()->subWindowList())
            if (auto* v = qobject_cast<V*>(h->widget())) return v;
        return nullptr;
    }
    F_DECLARANTE_LISTA* lista() const { return hija<F_DECLARANTE_LISTA>(); }

    // The first start of a fresh installation: a network installation on a
    // folder that does not exist yet, typed into the set-up's second window.
    void primerArranque() {
        QStringList preguntas;
        cuando<shell::F_RED>([&](shell::F_RED& v) {
            preguntas << v.windowTitle();
            tessal_test::saveScreenshot(&v, QStringLiteral("road_F_RED"));
            v.findChildren<QRadioButton*>().value(1)->click();
            v.findChild<QPushButton*>(QStringLiteral("Cmd"))->click();
        });
        cuando<shell::F_RUTA_BD>([&](shell::F_RUTA_BD& v) {
            preguntas << v.windowTitle();
            v.findChild<QLineEdit*>()->setText(QDir::toNativeSeparators(red()));
            for (QPushButton* b : v.findChildren<QPushButton*>())
                if (b->property("indice").toInt() == 1) b->click();
        });
        ASSERT_TRUE(arrancar()) << cajas().join(u'\n').toStdString();
        EXPECT_EQ(preguntas.size(), 2) << preguntas.join(u'|').toStdString();
        for (const QString& p : preguntas) EXPECT_FALSE(p.endsWith(u'_')) << p.toStdString();
    }

    // The presenter, asked for by the declarants command on an empty database.
    void entrarPresentador() {
        bool visto = false;
        cuando<F_PRESENTADOR>([&](F_PRESENTADOR& p) {
            visto = true;
            declarants_test::activar(&p);
            llenar(p, {{0, kNifPresentador},
                       {1, QStringLiteral("ASESORES DEL NORTE SL")},
                       {2, QStringLiteral("AV")},
                       {3, QStringLiteral("GRAN VIA")},
                       {4, QStringLiteral("12")},
                       {9, QStringLiteral("ORVELDA")},
                       {10, QStringLiteral("ORVELDIA")},
                       {11, QStringLiteral("53002")}});
            p.opt(1)->click();
            llenar(p, {{13, QStringLiteral("PEREZ RUIZ LUIS")},
                       {14, QStringLiteral("944111111")},
                       {12, QStringLiteral("ARRIETA SOLA KOLDO")},
                       {15, QStringLiteral("GERENTE")}});
            tessal_test::expectCaptionsFit(&p, QStringLiteral("C"));
            p.cmd(0)->click();
            if (p.booActivo) {
                ADD_FAILURE() << "the presenter was not accepted: " << cajas().join(u'|').toStdString();
                p.cmd(1)->click();
            }
        });
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        EXPECT_TRUE(visto);
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 22)});
        EXPECT_EQ(filas(datos(), QStringLiteral("SELECT P.NIF, P.NOMBRE FROM PRESENTADOR R JOIN PERSONAS P ON P.NIF = R.NIF")),
                  QStringList{kNifPresentador + u"|ASESORES DEL NORTE SL"_qs});
    }

    // One declarant through the list's new button.
    void entrarDeclarante(const Declarante& d) {
        F_DECLARANTE_LISTA* l = lista();
        ASSERT_TRUE(l);
        QMetaObject::Connection c =
            QObject::connect(l, &F_DECLARANTE_LISTA::EdicionAbierta, l, [&](F_DECLARANTE* v) {
                declarants_test::activar(v);
                llenar(*v, d.cajas);
                if (d.contactoPresentador) v->opt1(0)->click();
                tessal_test::expectCaptionsFit(v, l->strIdioma);
                v->cmd(0)->click();
                if (v->booActivo) {
                    ADD_FAILURE() << "the declarant was not accepted: " << cajas().join(u'|').toStdString();
                    v->cmd(1)->click();
                }
            });
        l->cmd(0)->click();
        QObject::disconnect(c);
        sinCajas();
    }
};

// The whole road, stretch by stretch; a stretch that cannot go on stops the road.
class CaminoEntero : public Camino {
  protected:
    // The diskette file and the internet filing archive of the submissions.
    QString m_strDisquete, m_strInternet;
    // A copy of the data file of the internet run.
    QString m_strDatos;

  public:
    QString identidad() const { return red(QStringLiteral("_Usuarios/Usuario_0001.TXT")); }

    // The first start: a network installation, the template made again from
    // the shipped data database, the workstation's identity held.
    void instalar() {
        // A template lost since the installation.
        ASSERT_TRUE(QFile::remove(programa(QStringLiteral("BDV.mdb"))));
        primerArranque();
        if (HasFatalFailure()) return;
        sinCajas();
        EXPECT_EQ(avisos.size(), 1) << "the start-up notice shows once";
        EXPECT_EQ(mdi()->windowTitle(), u"Modelo 182 - Declaración Informativa de Donaciones (v1.0)"_qs);
        EXPECT_EQ(ajuste("Instalacion", "PrimeraVez"), u"N");
        EXPECT_EQ(ajuste("Instalacion", "TipoInstalacion"), u"RED");
        EXPECT_EQ(QDir::fromNativeSeparators(ajuste("Instalacion", "CarpetaRed")), red());
        EXPECT_EQ(plat::paths::normalize(shell::gstrCarpetaTrabajo), red());
        for (const char* f : {"TessalW04.mdb", "Keldar_RED.MDB"})
            EXPECT_TRUE(QFile::exists(red(QString::fromLatin1(f)))) << f;
        EXPECT_EQ(tessal_test::readAll(programa(QStringLiteral("BDV.mdb"))),
                  tessal_test::readAll(programa(QStringLiteral("TessalW04.mdb"))));
        EXPECT_TRUE(QFile::exists(identidad()));
        EXPECT_TRUE(plat::FileLock::isLocked(identidad())) << "held while the program runs";
        EXPECT_EQ(plat::paths::normalize(plat::ini::getString(programa(QStringLiteral("Tessal_2004.INI")),
                                                              QStringLiteral("Arvex_AGREGAR"),
                                                              QStringLiteral("Archivo"))),
                  datos());
    }

    // The presenter first, then two declarants.
    void entrarPersonas() {
        entrarPresentador();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        ASSERT_TRUE(lista());
        entrarDeclarante(museo());
        entrarDeclarante(coro());
        EXPECT_EQ(lista()->grdDeclarantes->lngNumRegistros(), 2);
        EXPECT_EQ(filas(datos(), QStringLiteral("SELECT NIF FROM DECLARANTE ORDER BY NIF")),
                  (QStringList{kNifCoro, kNifMuseo}));
        tessal_test::saveScreenshot(mdi(), QStringLiteral("road_declarantes"));
        lista()->cmd(4)->click();
        QApplication::processEvents();
    }

    // One declarant's donors, from the declarant list to its donor list and back.
    void entrarDonantes(const QString& p_strNif, const std::vector<Donante>& p_Donantes) {
        F_DECLARANTE_LISTA* l = lista();
        ASSERT_TRUE(l);
        elegirFila(l->grdDeclarantes, p_strNif);
        if (HasFatalFailure()) return;
        l->cmd(6)->click();
        QApplication::processEvents();
        auto* d = hija<donors::F_DONANTE_LISTA>();
        ASSERT_TRUE(d);
        for (const Donante& x : p_Donantes) {
            QMetaObject::Connection c =
                QObject::connect(d, &donors::F_DONANTE_LISTA::EdicionAbierta, d, [&](donors::F_DONANTE* v) {
                    declarants_test::activar(v);
                    for (int m : x.marcas) v->chk(m)->click();
                    for (const auto& [i, texto, siguiente] : x.cajas) {
                        escribir(v->txt(i), texto);
                        irA(v->txt(siguiente));
                    }
                    v->chkDonacion(x.clave)->click();
                    tessal_test::expectCaptionsFit(v, d->strIdioma);
                    v->cmd(0)->click();
                    if (v->booActivo) {
                        ADD_FAILURE() << "the donor was not accepted: " << cajas().join(u'|').toStdString();
                        v->cmd(1)->click();
                    }
                });
            d->cmd(0)->click();
            QObject::disconnect(c);
            sinCajas();
        }
        EXPECT_EQ(d->grdDonantes->lngNumRegistros(), int(p_Donantes.size()));
        tessal_test::saveScreenshot(mdi(), u"road_donantes_"_qs + p_strNif);
        d->cmd(4)->click();
        QApplication::processEvents();
        ASSERT_TRUE(lista()) << "back at the declarant list";
    }

    // The donors of both declarants, as sqlite3 reads them back.
    void donantes() {
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        entrarDonantes(kNifMuseo, donantesMuseo());
        if (HasFatalFailure()) return;
        entrarDonantes(kNifCoro, donantesCoro());
        if (HasFatalFailure()) return;
        EXPECT_EQ(sqlite(datos(), u"SELECT NIF_DEC, NIF, COD_REP, NOMBRE_REP, PRO_DES, COD_PRO, NATURALEZA, CLAVE, "
                                  "DON_DIN, DON_ESP, REVOCACION, EJERCICIO_REV FROM DONANTE ORDER BY COD_DON"_qs),
                  (QStringList{kNifMuseo + u"|22222222J|1|ARANA BELTRAN MIKEL|ORVELDA|53|F|A|50|||"_qs,
                               kNifMuseo + u"|33333333P|0||ORVELDA|53|F|A|120||X|2003"_qs,
                               kNifMuseo + u"|44444444A|0||ORVELDA|53|F|B|300.5|X||"_qs,
                               kNifMuseo + u"|55555555K|0||EXTRANJERO|99|F|B|1000|||"_qs,
                               kNifCoro + u"|66666666Q|0||ORVELDA|53|F|A|75.25|||"_qs}));
        lista()->cmd(4)->click();
        QApplication::processEvents();
        sinCajas();
    }

    // The language command, the program's end and its second start in Basque
    // with the same identity, the declarants listed.
    void segundoArranque() {
        ASSERT_TRUE(menu(QStringLiteral("mnuIdEus")));
        EXPECT_TRUE(mdi()->windowTitle().startsWith(u"182 eredua - Dohaintzen informazio-aitorpena"_qs));
        EXPECT_EQ(ajuste("Opciones", "Idioma"), u"E");
        cerrar();
        EXPECT_FALSE(plat::FileLock::isLocked(identidad())) << "let go when the program ends";

        ASSERT_TRUE(arrancar()) << cajas().join(u'\n').toStdString();
        sinCajas();
        EXPECT_EQ(avisos.size(), 2);
        EXPECT_EQ(mdi()->strIdioma(), u"E");
        EXPECT_TRUE(mdi()->windowTitle().startsWith(u"182 eredua"_qs)) << mdi()->windowTitle().toStdString();
        EXPECT_TRUE(plat::FileLock::isLocked(identidad()));
        EXPECT_FALSE(QFile::exists(red(QStringLiteral("_Usuarios/Usuario_0002.TXT"))));
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        ASSERT_TRUE(lista());
        EXPECT_EQ(lista()->windowTitle(), u"Aitortzaileak"_qs);
        EXPECT_EQ(lista()->grdDeclarantes->lngNumRegistros(), 2);
        tessal_test::expectCaptionsFit(lista(), QStringLiteral("E"));
        tessal_test::saveScreenshot(mdi(), QStringLiteral("road_declarantes_E"));
        lista()->cmd(4)->click();
        QApplication::processEvents();
        sinCajas();
    }

    // The donation query in Basque: the association's donations found, each
    // filter narrowing them to the donor entered for it, and the list printed.
    void consulta() {
        struct Filtro {
            std::function<void(queries::F_CONSULTAS&)> elegir;
            QStringList nombres;
        };
        auto teclear = [](queries::F_CONSULTAS& w, int i, const QString& texto) {
            escribir(w.Txt(i), texto);
            irA(w.Txt(i == 2 ? 1 : 2));
        };
        const Filtro filtros[] = {
            {[](queries::F_CONSULTAS&) {},
             {u"ARANA BELTRAN MIKEL"_qs, u"LOPEZ GARCIA ANA"_qs, u"URIBE SOLA JON"_qs, u"MULLER SCHMIDT HANS"_qs}},
            {[](queries::F_CONSULTAS& w) { w.Opt(2, 0)->click(); }, {u"ARANA BELTRAN MIKEL"_qs}},
            {[](queries::F_CONSULTAS& w) { w.Opt(3, 0)->click(); }, {u"LOPEZ GARCIA ANA"_qs}},
            {[](queries::F_CONSULTAS& w) { w.Opt(1, 0)->click(); }, {u"URIBE SOLA JON"_qs}},
            {[&](queries::F_CONSULTAS& w) { teclear(w, 1, u"EXTRANJERO"_qs); }, {u"MULLER SCHMIDT HANS"_qs}},
        };
        QString estado, impreso;
        bool vista = false;
        cuando<queries::F_CONSULTAS>([&](queries::F_CONSULTAS& w) {
            vista = true;
            declarants_test::activar(&w);
            tessal_test::expectCaptionsFit(&w, QStringLiteral("E"));
            EXPECT_EQ(w.Cbo()->count(), 2);
            w.Cbo()->setCurrentIndex(w.Cbo()->findText(u"AMIGOS DEL MUSEO"_qs));
            ASSERT_EQ(w.Cbo()->currentText(), u"AMIGOS DEL MUSEO");
            int n = 0;
            for (const Filtro& f : filtros) {
                w.Cmd(3)->click();
                f.elegir(w);
                w.Cmd(0)->click();
                QStringList nombres;
                for (int i = 0; i < w.Lis()->topLevelItemCount(); ++i) nombres << w.Lis()->topLevelItem(i)->text(1);
                nombres.sort();
                QStringList esperados = f.nombres;
                esperados.sort();
                EXPECT_EQ(nombres, esperados) << "filter " << n++;
            }
            w.Cmd(3)->click();
            w.Cmd(0)->click();
            estado = w.lblEstado()->text();
            tessal_test::expectCaptionsFit(&w, QStringLiteral("E"));
            tessal_test::saveScreenshot(&w, u"road_consulta_E"_qs);
            const QStringList antes = documentos();
            w.Cmd(1)->click();
            QStringList nuevos = documentos();
            for (const QString& d : antes) nuevos.removeAll(d);
            if (nuevos.size() == 1) impreso = textoPdf(nuevos[0]).simplified();
            w.Cmd(2)->click();
        });
        ASSERT_TRUE(menu(QStringLiteral("mnuConsultaDeclarados"), 1));
        ASSERT_TRUE(vista);
        sinCajas();
        // Four donations, the revoked one counted in the amount only.
        for (const QString& t : {u"4"_qs, u"1.470,50"_qs, u"1.350,50"_qs})
            EXPECT_TRUE(estado.contains(t)) << t.toStdString() << " in " << estado.toStdString();
        ASSERT_FALSE(impreso.isEmpty()) << "the list printed one document";
        for (const QString& t : {kNifMuseo, u"AMIGOS DEL MUSEO"_qs, u"ARANA BELTRAN MIKEL"_qs, u"22222222J"_qs,
                                 u"MULLER SCHMIDT HANS"_qs, u"EXTRANJERO"_qs, u"300,50"_qs, u"2003"_qs, u"1.470,50"_qs,
                                 u"1.350,50"_qs})
            EXPECT_TRUE(impreso.contains(t)) << t.toStdString() << "\n" << impreso.toStdString();
        EXPECT_FALSE(impreso.contains(u"IBARRA GIL ANE"_qs)) << "the choir's donor is not the association's";
    }

    // The language command again: the submissions go on in Castilian, the
    // language the donors' provinces were entered in (the rules look a
    // province up by its name in the language of the run).
    void castellano() {
        ASSERT_TRUE(menu(QStringLiteral("mnuIdCas")));
        EXPECT_EQ(mdi()->strIdioma(), u"C");
        EXPECT_EQ(mdi()->windowTitle(), u"Modelo 182 - Declaración Informativa de Donaciones (v1.0)"_qs);
        EXPECT_EQ(ajuste("Opciones", "Idioma"), u"C");
    }

    // The submission command: every stored declaration selected in the
    // selection window and handed to the print program for paper ("P") or
    // for the internet ("I"); the declarations stamped with the destination.
    void presentar(const QString& p_strAccion, Contestador& c) {
        QStringList estados;
        bool vista = false;
        cuando<submission::F_SELECCION>([&](submission::F_SELECCION& w) {
            vista = true;
            // Above the main window, whose background the user may click.
            EXPECT_EQ(w.windowHandle()->transientParent(), mdi()->windowHandle());
            EXPECT_TRUE(plat::standsOver(&w));
            tessal_test::expectCaptionsFit(&w, mdi()->strIdioma());
            EXPECT_EQ(w.lstPresentacion()->topLevelItemCount(), 2);
            w.cmdSelAll()->click();
            w.cmd(p_strAccion == u"P" ? 1 : 2)->click();
            QApplication::processEvents();
            tessal_test::saveScreenshot(&w, u"road_seleccion_"_qs + p_strAccion);
            w.cmd(4)->click();
        });
        EXPECT_TRUE(menu(QStringLiteral("mnuImpresion")));
        EXPECT_TRUE(vista);
        EXPECT_EQ(sqlite(datos(), QStringLiteral("SELECT NIF, DESTINO, FECHA <> '' FROM DECLARANTE ORDER BY NIF")),
                  (QStringList{kNifCoro + u'|' + p_strAccion + u"|1"_qs, kNifMuseo + u'|' + p_strAccion + u"|1"_qs}))
            << cajas().join(u'|').toStdString() << c.ventanas.join(u'|').toStdString() << "\n"
            << c.textos.join(u'\n').toStdString();
    }

    // Paper: the copies printed by the print program as a process, their
    // barcode pages read back, the diskette file written.
    void presentacionPapel() {
        const QStringList antes = documentos();
        Contestador c;
        presentar(QStringLiteral("P"), c);
        EXPECT_EQ(c.ventanas.value(0), u"F_IMPRESORA"_qs) << c.ventanas.join(u'|').toStdString();
        sinCajas();
        QStringList nuevos = documentos();
        for (const QString& d : antes) nuevos.removeAll(d);
        ASSERT_FALSE(nuevos.isEmpty()) << "nothing printed";
        QString texto;
        for (const QString& d : nuevos) texto += textoPdf(d).simplified() + u' ';
        for (const QString& t : {kNifPresentador, u"ASESORES DEL NORTE SL"_qs, kNifMuseo, u"AMIGOS DEL MUSEO"_qs,
                                 kNifCoro, u"CORO SAN JUAN"_qs, u"ORVELDIA"_qs})
            EXPECT_TRUE(texto.contains(t)) << t.toStdString();

        // Every barcode page gives back a barcode source; the last is the
        // print program's trace copy, byte for byte.
        ASSERT_TRUE(tessal_test::canReadPdf417());
        QList<QByteArray> fuentes;
        tessal_test::TempFolder imagenes;
        for (const QString& d : nuevos) {
            const int paginas = textoPdf(d).count(u'\f');
            for (int pagina = 1; pagina <= paginas; ++pagina) {
                const QByteArray f = tessal_test::barcodeSource(d, pagina, imagenes.path());
                if (!f.isEmpty()) fuentes << f;
            }
        }
        ASSERT_EQ(fuentes.size(), 2) << "one barcode per declaration";
        EXPECT_EQ(fuentes.last(), tessal_test::readAll(programa(QStringLiteral("MODIMP/OZKPDF.TXT"))));
        const QByteArray todas = fuentes[0] + fuentes[1];
        for (const char* nif : {"22222222J", "33333333P", "44444444A", "55555555K", "66666666Q"})
            EXPECT_TRUE(todas.contains(nif)) << nif;

        // The diskette file holds the presenter, each declaration and each donor.
        const QStringList volumenes = QDir(disquete()).entryList({QStringLiteral("DO2004*")}, QDir::Files);
        ASSERT_EQ(volumenes.size(), 1) << QDir(disquete()).entryList().join(u' ').toStdString();
        QStringList lineas;
        ASSERT_TRUE(plat::readLines(QDir(disquete()).filePath(volumenes[0]), &lineas));
        QStringList tipos;
        for (const QString& l : lineas) tipos << l.left(1);
        EXPECT_EQ(tipos.count(u"1"_qs), 2) << tipos.join(u' ').toStdString();
        EXPECT_EQ(tipos.count(u"2"_qs), 5) << tipos.join(u' ').toStdString();
        m_strDisquete = QDir(disquete()).filePath(volumenes[0]);
    }

    // Internet: the filing archive passes unzip's test and its text is well
    // formed XML that carries the presenter, the declarants and the donors.
    void presentacionInternet() {
        Contestador c;
        presentar(QStringLiteral("I"), c);
        EXPECT_TRUE(c.ventanas.contains(u"F_TELVANE"_qs)) << c.ventanas.join(u'|').toStdString();
        sinCajas();
        ASSERT_FALSE(c.ficheroInternet.isEmpty());
        const QString archivo = QDir::fromNativeSeparators(c.ficheroInternet);
        // Proposed in the user's own folder, not in the hidden installation.
        EXPECT_TRUE(archivo.startsWith(plat::paths::join(plat::paths::userFolder(), u"Internet/"_qs)))
            << archivo.toStdString();
        ASSERT_TRUE(QFile::exists(archivo)) << archivo.toStdString();
        int estado = -1;
        tessal_test::runTool(QStringLiteral("unzip"), {QStringLiteral("-t"), archivo}, &estado);
        EXPECT_EQ(estado, 0);
        const QString texto =
            QString::fromLatin1(tessal_test::runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), archivo}).toLatin1());
        tessal_test::TempFolder x;
        const QString xml = x.write(QStringLiteral("texto.xml"), texto.toUtf8());
        estado = -1;
        tessal_test::runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml}, &estado);
        EXPECT_EQ(estado, 0) << "the filing text is not well formed";
        for (const QString& t : {kNifPresentador, kNifMuseo, kNifCoro, u"22222222J"_qs, u"55555555K"_qs,
                                 u"66666666Q"_qs})
            EXPECT_TRUE(texto.contains(t)) << t.toStdString();
        m_strInternet = archivo;
        // The user keeps the data file of the run, which the next run's trace copy replaces.
        m_strDatos = red(QStringLiteral("Declaraciones 2004.txt"));
        EXPECT_TRUE(QFile::copy(programa(QStringLiteral("OZKDAT.TXT")), m_strDatos));
    }

    // The viewer over the diskette file and the internet archive:
    // the same tree of records, a donor's fields in the grid, the records
    // printed.
    void visor() {
        ASSERT_FALSE(m_strDisquete.isEmpty());
        ASSERT_FALSE(m_strInternet.isEmpty());
        QStringList disquete, internet, campos;
        QString impreso;
        bool vista = false;
        cuando<submission_viewer::F_PANTALLA_VISOR>([&](submission_viewer::F_PANTALLA_VISOR& w) {
            vista = true;
            EXPECT_EQ(w.windowHandle()->transientParent(), mdi()->windowHandle());
            EXPECT_TRUE(plat::standsOver(&w));
            tessal_test::expectCaptionsFit(&w, mdi()->strIdioma());
            visor_test::buscar(w, m_strDisquete);
            disquete = visor_test::arbol(w.Arbol());
            tessal_test::saveScreenshot(&w, QStringLiteral("road_visor"));
            const QStringList antes = documentos();
            w.cmd_Click(submission_viewer::F_PANTALLA_VISOR::kImprimir);
            QStringList nuevos = documentos();
            for (const QString& d : antes) nuevos.removeAll(d);
            if (nuevos.size() == 1) impreso = textoPdf(nuevos[0]).simplified();
            visor_test::buscar(w, m_strInternet);
            internet = visor_test::arbol(w.Arbol());
            // The first donor shown: its fields, by description and text.
            for (const QString& nodo : internet)
                if (nodo.startsWith(u"    "_qs) && campos.isEmpty()) {
                    visor_test::mostrar(w, nodo.trimmed().section(u' ', 0, 0), [&](submission_viewer::F_DatoFormat& f) {
                        EXPECT_EQ(f.windowHandle()->transientParent(), w.windowHandle());
                        const screens::clsFlexGrid& g = *f.GridValorCampo();
                        for (int r = 1; r < g.Rows(); ++r) campos << g.TextMatrix(r, 2).trimmed();
                    });
                }
            w.cmd_Click(submission_viewer::F_PANTALLA_VISOR::kSalir);
        });
        ASSERT_TRUE(menu(QStringLiteral("MnuVisor")));
        ASSERT_TRUE(vista);
        sinCajas();
        // The presenter, two declarants and five donors, in both files alike.
        ASSERT_EQ(disquete.size(), 8) << disquete.join(u'\n').toStdString();
        EXPECT_EQ(internet, disquete);
        QStringList niveles;
        for (const QString& n : disquete) niveles << QString::number(n.indexOf(u'K') / 2);
        EXPECT_TRUE(niveles == (QStringList{u"0"_qs, u"1"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"1"_qs, u"2"_qs}) ||
                    niveles == (QStringList{u"0"_qs, u"1"_qs, u"2"_qs, u"1"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"2"_qs}))
            << disquete.join(u'\n').toStdString();
        const QString arbol = disquete.join(u'\n');
        for (const QString& t : {u"ASESORES DEL NORTE SL"_qs, u"AMIGOS DEL MUSEO"_qs, u"CORO SAN JUAN"_qs,
                                 u"ARANA BELTRAN MIKEL"_qs, u"MULLER SCHMIDT HANS"_qs, u"IBARRA GIL ANE"_qs})
            EXPECT_TRUE(arbol.contains(t)) << t.toStdString() << "\n" << arbol.toStdString();
        EXPECT_TRUE(campos.contains(u"2"_qs) && campos.contains(u"182"_qs)) << campos.join(u'|').toStdString();
        for (const QString& t : {kNifMuseo, u"22222222J"_qs, u"MULLER SCHMIDT HANS"_qs, u"66666666Q"_qs})
            EXPECT_TRUE(impreso.contains(t)) << t.toStdString() << "\n" << impreso.toStdString();
    }

    // The association's certificates through the certificate print program:
    // every donor chosen, one copy each on the PDF printer, but for the
    // revoked donation, which the progress list marks and waits on.
    void certificados() {
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        F_DECLARANTE_LISTA* l = lista();
        ASSERT_TRUE(l);
        elegirFila(l->grdDeclarantes, kNifMuseo);
        if (HasFatalFailure()) return;
        l->cmd(6)->click();
        QApplication::processEvents();
        auto* d = hija<donors::F_DONANTE_LISTA>();
        ASSERT_TRUE(d);
        const QStringList antes = documentos();
        int elegibles = 0;
        {
            Contestador c([&](QWidget* w) {
                auto* e = qobject_cast<donors::F_ELEGIR_DONANTES*>(w);
                if (!e) return false;
                elegibles = e->LstElegir->count();
                e->Cmd(2)->click();
                e->Cmd(0)->click();
                return true;
            });
            d->cmd(5)->click();
            QApplication::processEvents();
            EXPECT_EQ(c.ventanas.mid(0, 2), (QStringList{u"F_ELEGIR_DONANTES"_qs, u"F_IMPRESORA"_qs}))
                << c.ventanas.join(u'|').toStdString();
            EXPECT_TRUE(c.ventanas.contains(u"F_PROCESODON"_qs)) << c.ventanas.join(u'|').toStdString();
            QStringList marcas;
            for (const QString& linea : c.progreso)
                marcas << linea.mid(5, 40).trimmed() + u':' + linea.section(u" ... "_qs, 1);
            const QString idioma = mdi()->strIdioma(), bien = msg("VAL", 9, idioma), mal = msg("VAL", 10, idioma);
            marcas.sort();
            EXPECT_EQ(marcas, (QStringList{u"ARANA BELTRAN MIKEL:"_qs + bien, u"LOPEZ GARCIA ANA:"_qs + mal,
                                           u"MULLER SCHMIDT HANS:"_qs + bien, u"URIBE SOLA JON:"_qs + bien}));
        }
        EXPECT_EQ(elegibles, 4);
        QStringList nuevos = documentos();
        for (const QString& x : antes) nuevos.removeAll(x);
        ASSERT_FALSE(nuevos.isEmpty()) << cajas().join(u'|').toStdString();
        QString texto;
        for (const QString& x : nuevos) texto += textoPdf(x).simplified() + u' ';
        for (const QString& t : {kNifMuseo, u"AMIGOS DEL MUSEO"_qs, u"ARANA BELTRAN MIKEL"_qs, u"URIBE SOLA JON"_qs,
                                 u"300,50"_qs, u"MULLER SCHMIDT HANS"_qs, u"1.000,00"_qs})
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(u"IBARRA GIL ANE"_qs)) << "the choir's donor";
        EXPECT_FALSE(texto.contains(u"LOPEZ GARCIA ANA"_qs)) << "a revoked donation";
        cajas();
        d->cmd(4)->click();
        QApplication::processEvents();
        ASSERT_TRUE(lista());
        lista()->cmd(4)->click();
        QApplication::processEvents();
    }

    // The stored declarations as sqlite3 reads them, without the stamps of
    // the submissions and the donors' codes, which a data file carries not.
    QStringList declaraciones() const {
        return sqlite(datos(), QStringLiteral("SELECT NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, TIPO, REG_FISCAL, "
                                              "NOMBRE_REP, CARGO_REP FROM DECLARANTE ORDER BY NIF")) +
               sqlite(datos(), QStringLiteral("SELECT NIF_DEC, NIF, COD_REP, NOMBRE_REP, PRO_DES, COD_PRO, NATURALEZA, "
                                              "CLAVE, DON_DIN, DON_ESP, REVOCACION, EJERCICIO_REV FROM DONANTE "
                                              "ORDER BY NIF_DEC, NIF, COD_REP")) +
               sqlite(datos(), QStringLiteral("SELECT P.* FROM PERSONAS P WHERE P.NIF IN (SELECT NIF FROM DECLARANTE) "
                                              "ORDER BY P.NIF"));
    }

    // The declarations deleted through the declarant list, then the data
    // file of the internet submission imported through the import wizard:
    // the same declarants and donors again.
    void importacion() {
        const QStringList antes = declaraciones();
        ASSERT_FALSE(antes.isEmpty());
        borrarDeclaraciones();
        if (HasFatalFailure()) return;
        importar(m_strDatos, QStringLiteral("road_importacion"));
        if (HasFatalFailure()) return;
        EXPECT_EQ(declaraciones(), antes);

        // The diskette file into a database without the declarants' persons
        // either: its texts are in host form ("MALAGA"), its provinces the same.
        const QStringList provincias = provinciasGuardadas();
        EXPECT_TRUE(provincias.join(u' ').contains(u"MÁLAGA|29"_qs)) << provincias.join(u' ').toStdString();
        borrarDeclaraciones();
        if (HasFatalFailure()) return;
        int estado = -1;
        tessal_test::runTool(QStringLiteral("sqlite3"),
                             {datos(), u"DELETE FROM PERSONAS WHERE NIF IN ('%1', '%2')"_qs.arg(kNifMuseo, kNifCoro)},
                             &estado);
        ASSERT_EQ(estado, 0);
        ASSERT_FALSE(m_strDisquete.isEmpty());
        QStringList lineas;
        ASSERT_TRUE(plat::readLines(m_strDisquete, &lineas));
        EXPECT_TRUE(lineas.join(u'\n').contains(u"MALAGA"_qs)) << lineas.join(u'\n').toStdString();
        importar(m_strDisquete, QStringLiteral("road_importacion_disquete"));
        if (HasFatalFailure()) return;
        EXPECT_EQ(provinciasGuardadas(), provincias);
    }

    // Each declarant's province and each donor's, as stored.
    QStringList provinciasGuardadas() const {
        return sqlite(datos(), QStringLiteral("SELECT D.NIF, P.PRO_DES, P.PRO_COD FROM DECLARANTE D "
                                              "JOIN PERSONAS P ON P.NIF = D.NIF ORDER BY D.NIF")) +
               sqlite(datos(), QStringLiteral("SELECT NIF_DEC, NIF, PRO_DES, COD_PRO FROM DONANTE "
                                              "ORDER BY NIF_DEC, NIF, COD_REP"));
    }

    // Both declarations deleted through the declarant list.
    void borrarDeclaraciones() {
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        for (const QString& nif : {kNifMuseo, kNifCoro}) {
            F_DECLARANTE_LISTA* l = lista();
            ASSERT_TRUE(l);
            elegirFila(l->grdDeclarantes, nif);
            if (HasFatalFailure()) return;
            msgs->scriptAnswer(plat::mb::Yes);
            l->cmd(2)->click();
            QApplication::processEvents();
            cajas();
        }
        EXPECT_EQ(lista()->grdDeclarantes->lngNumRegistros(), 0);
        lista()->cmd(4)->click();
        QApplication::processEvents();
        EXPECT_TRUE(sqlite(datos(), QStringLiteral("SELECT COUNT(*) FROM DONANTE")) == QStringList{u"0"_qs});
    }

    // A file imported through the import wizard, every record taken.
    void importar(const QString& fichero, const QString& captura) {
        ASSERT_TRUE(QFile::exists(fichero));
        bool vista = false, correcta = false;
        cuando<import::F_IMPORTAR>([&](import::F_IMPORTAR& w) {
            vista = true;
            tessal_test::expectCaptionsFit(&w, mdi()->strIdioma());
            w.txt->setText(QDir::toNativeSeparators(fichero));
            for (int paso = 0; paso < 3; ++paso) w.cmd_Click(1);
            correcta = w.booImportacionCorrecta;
            tessal_test::saveScreenshot(&w, captura);
            w.cmd_Click(2);
        });
        ASSERT_TRUE(menu(QStringLiteral("MnuImportacion")));
        ASSERT_TRUE(vista);
        EXPECT_TRUE(correcta) << cajas().join(u'|').toStdString();
        cajas();
    }

    // A backup of the data, the data database damaged on disk, and the
    // restore that brings every row back, as sqlite3 reads them.
    void copiaYRestauracion() {
        const QStringList antes = volcadoSqlite(datos());
        ASSERT_FALSE(antes.isEmpty());
        const QString copias = red(QStringLiteral("Copias"));
        ASSERT_TRUE(QDir().mkpath(copias));
        {
            backup_test::Guion guion;
            QString propuesta;
            guion.paso([&, aceptar = backup_test::aceptarGuardar(copias)](QWidget* w) {
                auto* d = qobject_cast<backup::F_GUARDAR*>(w);
                if (!d) return false;
                propuesta = d->Carpeta->Path();
                tessal_test::saveScreenshot(d, QStringLiteral("road_F_GUARDAR"));
                return aceptar(w);
            });
            ASSERT_TRUE(menu(QStringLiteral("MnuHacerCopia")));
            EXPECT_TRUE(guion.terminado());
            // Proposed in the user's own folder, not in the hidden installation.
            EXPECT_EQ(propuesta, plat::paths::join(plat::paths::userFolder(), u"Copias de seguridad"_qs));
        }
        const QString archivo = copias + u"/Copia Seguridad 182 2004.OZK"_qs;
        EXPECT_EQ(cajas(), QStringList{mdi()->windowTitle() + u": "_qs + msg("PAN", 15, u"E"_qs) + u' ' + archivo});
        ASSERT_TRUE(QFile::exists(archivo));
        EXPECT_TRUE(tessal_test::readAll(archivo).left(200).contains("COP_182_2004")) << "the archive's key";

        // Its first page overwritten: the file is no database any more.
        {
            QFile f(datos());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(4096, '\xA5'));
        }
        int estado = 0;
        tessal_test::runTool(QStringLiteral("sqlite3"), {datos(), QStringLiteral("SELECT COUNT(*) FROM PERSONAS")}, &estado);
        EXPECT_NE(estado, 0) << "sqlite3 still reads the damaged file";

        QStringList informe;
        ASSERT_NO_FATAL_FAILURE(restaurar(archivo, informe));
        const QStringList vistas = cajas();
        ASSERT_FALSE(vistas.isEmpty());
        EXPECT_EQ(vistas.back(), mdi()->windowTitle() + u": "_qs + msg("PAN", 16, u"E"_qs)) << vistas.join(u'|').toStdString();
        EXPECT_TRUE(informe.join(u'|').contains(u"AMIGOS DEL MUSEO"_qs)) << informe.join(u'|').toStdString();
        EXPECT_EQ(volcadoSqlite(datos()), antes);
        EXPECT_EQ(QDir(red(QStringLiteral("_bak"))).entryList(QDir::Files).size(), 1) << "the damaged file kept";

        // The program works on the restored data.
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        ASSERT_TRUE(lista());
        EXPECT_EQ(lista()->grdDeclarantes->lngNumRegistros(), 2);
        lista()->cmd(4)->click();
        QApplication::processEvents();
        sinCajas();
    }

    // From the declarant list, an answer to a requirement taken up with the
    // declarant's identity, entered section by section, stored and printed.
    void documentoAnexo() {
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        F_DECLARANTE_LISTA* l = lista();
        ASSERT_TRUE(l);
        elegirFila(l->grdDeclarantes, kNifCoro);
        elegirFila(l->grdDeclarantes, kNifMuseo);
        if (HasFatalFailure()) return;
        const QStringList antes = documentos();
        const tessal_test::Hoy hoy;
        const QString alegacion = QStringLiteral("Dohaintzen zerrenda osoa erantsita doa.");
        QStringList pasos;
        anexos_test::cuando([&](QWidget* w) {
            auto* principal = qobject_cast<attached_documents::F_DOCUMENTO*>(w);
            if (!principal) return;
            pasos << principal->windowTitle();
            tessal_test::expectCaptionsFit(principal, QStringLiteral("E"));
            anexos_test::cuando([&](QWidget* cab) {
                pasos << cab->windowTitle();
                anexos_test::escribir(cab, 2, QStringLiteral("R-2005/77"));
                aceptar(cab);
            });
            pulsar(principal, 0);
            anexos_test::cuando([&](QWidget* personas) {
                pasos << personas->windowTitle();
                // The declarant's identity and its representative's name come
                // from the list; the representative's number is typed.
                EXPECT_EQ(anexos_test::leer(personas, 4), kNifMuseo);
                EXPECT_FALSE(control<QWidget>(personas, "txt", 4)->isEnabled());
                EXPECT_EQ(anexos_test::leer(personas, 5), u"AMIGOS DEL MUSEO"_qs);
                EXPECT_EQ(anexos_test::leer(personas, 15), u"MARTIN SOLA EVA"_qs);
                for (const auto& [i, texto] : Cajas{{14, kNifRepresentante},
                                                    {16, u"CL ALTA"_qs},
                                                    {17, u"9"_qs},
                                                    {19, u"53001"_qs},
                                                    {20, u"ORVELDA"_qs},
                                                    {21, u"ORVELDIA"_qs}})
                    anexos_test::escribir(personas, i, texto);
                aceptar(personas);
            });
            pulsar(principal, 1);
            anexos_test::cuando([&](QWidget* texto) {
                control<QPlainTextEdit>(texto, "txtMemo", 0)->setPlainText(alegacion);
                aceptar(texto);
            });
            pulsar(principal, 2);
            anexos_test::cuando([&](QWidget* opciones) {
                control<QLineEdit>(opciones, "txt", 0)->setText(QStringLiteral("ORVELDIA"));
                aceptar(opciones, "Cmd");
            });
            pulsar(principal, 4);
            pulsar(principal, 5);
        });
        l->mnuDocAdjuntos(2)->trigger();
        QApplication::processEvents();
        sinCajas();
        EXPECT_EQ(pasos.value(0), u"Agindei erantzuna"_qs) << pasos.join(u'|').toStdString();
        EXPECT_EQ(pasos.size(), 3) << pasos.join(u'|').toStdString();

        // Stored in the attached documents' database with the declarant as
        // its taxpayer and the representative typed in.
        const QString ax = programa(QStringLiteral("_AX/AX.MDB"));
        EXPECT_EQ(filas(ax, QStringLiteral("SELECT NUM_REQ, NIF_CON, NIF_REP FROM REQUERIMIENTO")),
                  QStringList{u"R-2005/77|"_qs + kNifMuseo + u'|' + kNifRepresentante});
        EXPECT_EQ(filas(ax, u"SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifMuseo)),
                  QStringList{u"AMIGOS DEL MUSEO"_qs});

        // Printed on the Basque page with the declarant's data, dated year first.
        QStringList nuevos = documentos();
        for (const QString& d : antes) nuevos.removeAll(d);
        ASSERT_EQ(nuevos.size(), 1);
        const QString pagina = textoPdf(nuevos[0]).simplified();
        for (const QString& t : {kNifMuseo, u"AMIGOS DEL MUSEO"_qs, u"R-2005/77"_qs, alegacion})
            EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.toStdString();
        EXPECT_TRUE(hoy.en(pagina, u"'ORVELDIA 'yyyy/MM/dd"_qs));
        l->cmd(4)->click();
        QApplication::processEvents();
    }
};

TEST_F(CaminoEntero, FromAFreshInstallationToEveryOutputInBothLanguages) {
    for (auto [tramo, nombre] : {std::pair{&CaminoEntero::instalar, "first start"},
                                 std::pair{&CaminoEntero::entrarPersonas, "presenter and declarants"},
                                 std::pair{&CaminoEntero::donantes, "donors"},
                                 std::pair{&CaminoEntero::segundoArranque, "second start"},
                                 std::pair{&CaminoEntero::consulta, "donation query"},
                                 std::pair{&CaminoEntero::copiaYRestauracion, "backup and restore"},
                                 std::pair{&CaminoEntero::documentoAnexo, "attached document"},
                                 std::pair{&CaminoEntero::castellano, "back to Castilian"},
                                 std::pair{&CaminoEntero::presentacionPapel, "paper submission"},
                                 std::pair{&CaminoEntero::presentacionInternet, "internet submission"},
                                 std::pair{&CaminoEntero::visor, "viewer"},
                                 std::pair{&CaminoEntero::certificados, "certificates"},
                                 std::pair{&CaminoEntero::importacion, "import"}}) {
        SCOPED_TRACE(nombre);
        (this->*tramo)();
        if (HasFatalFailure()) return;
    }
}

TEST_F(Camino, ASecondWorkstationMeetsTheRecordLocksAndTheExclusiveWork) {
    primerArranque();
    if (HasFatalFailure()) return;
    entrarPresentador();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
    entrarDeclarante(coro());
    F_DECLARANTE_LISTA* l = lista();
    ASSERT_TRUE(l);
    ASSERT_EQ(l->grdDeclarantes->lngNumRegistros(), 1);
    // Every edit window that opens is looked at and cancelled.
    int ediciones = 0;
    std::function<void()> mientrasEdita;
    auto vigilar = [&](F_DECLARANTE_LISTA* lista) {
        QObject::connect(lista, &F_DECLARANTE_LISTA::EdicionAbierta, lista, [&](F_DECLARANTE* v) {
            ++ediciones;
            if (mientrasEdita) mientrasEdita();
            v->cmd(1)->click();
        });
    };
    vigilar(l);

    // Another workstation of the network folder holds the declarant and the presenter.
    {
        shell_test::Puesto otro(programa(), red());
        EXPECT_EQ(otro.orden(QStringLiteral("iniciar")), u"OK Usuario_0002.TXT");
        EXPECT_EQ(otro.orden(u"bloquear DECLARANTE "_qs + kNifCoro), u"SI");
        l->cmd(1)->click();
        EXPECT_EQ(ediciones, 0);
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 8)});
        l->cmd(2)->click();
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 8)}) << "nor deleted";
        EXPECT_EQ(filas(datos(), QStringLiteral("SELECT NIF FROM DECLARANTE")), QStringList{kNifCoro});
        l->cmd(4)->click();
        QApplication::processEvents();
        EXPECT_EQ(otro.orden(u"bloquear PRESENTADOR "_qs + kNifPresentador), u"SI");
        ASSERT_TRUE(menu(QStringLiteral("MnuPresentador")));
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 65)});

        // Once it lets go, this workstation edits and the other one waits.
        EXPECT_EQ(otro.orden(QStringLiteral("desbloquear")), u"OK");
        ASSERT_TRUE(menu(QStringLiteral("MnuRet"), 1));
        l = lista();
        ASSERT_TRUE(l);
        vigilar(l);
        mientrasEdita = [&] {
            EXPECT_EQ(otro.orden(u"bloquear DECLARANTE "_qs + kNifCoro), u"NO Usuario_0001.TXT");
        };
        l->cmd(1)->click();
        EXPECT_EQ(ediciones, 1);
        mientrasEdita = nullptr;
        EXPECT_EQ(otro.orden(u"bloquear DECLARANTE "_qs + kNifCoro), u"SI") << "let go when the window closed";

        // The other workstation ends without its clean-up: its locks go with it.
        otro.matar();
    }
    l->cmd(1)->click();
    EXPECT_EQ(ediciones, 2);
    sinCajas();

    // The staged main program started as a second process on the same
    // folder: while it runs, the change of a number, which needs the folder
    // alone, is refused.
    {
        OtroProceso segundo(programa(QStringLiteral("Tessal_2004")), programa(), windows());
        // The network folder's database opens only once the workstation is
        // registered; the program folder's one of the same name opens before.
        ASSERT_TRUE(segundo.esperarAbierto(red(QStringLiteral("TessalW04.mdb")))) << segundo.registro().toStdString();
        EXPECT_TRUE(plat::FileLock::isLocked(red(QStringLiteral("_Usuarios/Usuario_0002.TXT"))));
        QPointer<QTimer> abierto = cuando<declarants::F_NIF>([&](declarants::F_NIF& f) {
            ADD_FAILURE() << "the change of number opened beside another workstation";
            f.Cmd[1]->click();
        });
        l->cmd(5)->click();
        delete abierto.data();
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 19)});
        EXPECT_TRUE(segundo.enMarcha()) << segundo.registro().toStdString();
        EXPECT_FALSE(segundo.registro().contains(u"No se pudo iniciar"_qs)) << segundo.registro().toStdString();
        segundo.matar();
    }

    // Alone again, the change runs; a program started meanwhile is refused
    // at its start.
    QString registroTercero;
    int finTercero = 0;
    cuando<declarants::F_NIF>([&](declarants::F_NIF& f) {
        {
            OtroProceso tercero(programa(QStringLiteral("Tessal_2004")), programa(), windows());
            finTercero = tercero.esperarFin();
            registroTercero = tercero.registro();
        }
        f.txt->setFocus();
        QTest::keyClicks(f.txt, kNifNuevoCoro);
        f.Cmd[0]->setFocus();
        f.Cmd[0]->click();
    });
    l->cmd(5)->click();
    EXPECT_EQ(finTercero, 1) << registroTercero.toStdString();
    EXPECT_TRUE(registroTercero.contains(u"El programa está bloqueado por otro usuario."_qs))
        << registroTercero.toStdString();
    sinCajas();
    EXPECT_EQ(filas(datos(), QStringLiteral("SELECT NIF FROM DECLARANTE")), QStringList{kNifNuevoCoro});
    EXPECT_EQ(filas(datos(), u"SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifNuevoCoro)),
              QStringList{u"CORO SAN JUAN"_qs});

    // Shared again: another program starts beside this one.
    OtroProceso cuarto(programa(QStringLiteral("Tessal_2004")), programa(), windows());
    EXPECT_TRUE(cuarto.esperarAbierto(red(QStringLiteral("TessalW04.mdb")))) << cuarto.registro().toStdString();
    cuarto.matar();
    l->cmd(4)->click();
    QApplication::processEvents();
}

// A data database whose beginning is overwritten cannot be opened at all.
// The user keeps it aside, starts on an empty one and restores the backup
// made the day before: every row is back, and the damaged file is still
// there under its new name.
TEST_F(Camino, ADataDatabaseThatCannotBeOpenedIsKeptAsideAndTheBackupRestored) {
    primerArranque();
    if (HasFatalFailure()) return;
    entrarPresentador();
    if (HasFatalFailure()) return;
    const QString copias = red(QStringLiteral("Copias"));
    ASSERT_TRUE(QDir().mkpath(copias));
    {
        backup_test::Guion guion;
        guion.paso(backup_test::aceptarGuardar(copias));
        ASSERT_TRUE(menu(QStringLiteral("MnuHacerCopia")));
        EXPECT_TRUE(guion.terminado());
    }
    const QString archivo = copias + u"/Copia Seguridad 182 2004.OZK"_qs;
    ASSERT_TRUE(QFile::exists(archivo)) << cajas().join(u'|').toStdString();
    cajas();
    const QStringList antes = volcadoSqlite(datos());
    cerrar();

    {
        QFile f(datos());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(4096, '\xA5'));
    }
    const QByteArray danada = tessal_test::readAll(datos());
    msgs->scriptAnswer(plat::mb::Yes);
    ASSERT_TRUE(arrancar()) << cajas().join(u'\n').toStdString();
    const QStringList vistas = cajas();
    ASSERT_EQ(vistas.size(), 1) << vistas.join(u'\n').toStdString();
    EXPECT_TRUE(vistas[0].startsWith(u"Orveldia: La base de datos de los declarantes no se puede abrir: el archivo '"_qs +
                                     datos() + u"'"_qs))
        << vistas[0].toStdString();
    const QString aparte = red(QStringLiteral("TessalW04_dañada_1.mdb"));
    EXPECT_EQ(tessal_test::readAll(aparte), danada);
    EXPECT_EQ(sqlite(datos(), QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), QStringList{u"0"_qs});

    QStringList informe;
    ASSERT_NO_FATAL_FAILURE(restaurar(archivo, informe));
    const QStringList restaurada = cajas();
    ASSERT_FALSE(restaurada.isEmpty());
    EXPECT_EQ(restaurada.back(), mdi()->windowTitle() + u": "_qs + msg("PAN", 16)) << restaurada.join(u'|').toStdString();
    EXPECT_EQ(volcadoSqlite(datos()), antes);
    EXPECT_EQ(filas(datos(), QStringLiteral("SELECT P.NIF, P.NOMBRE FROM PRESENTADOR R JOIN PERSONAS P ON P.NIF = R.NIF")),
              QStringList{kNifPresentador + u"|ASESORES DEL NORTE SL"_qs});
    EXPECT_EQ(tessal_test::readAll(aparte), danada) << "the damaged file is never touched";
    cerrar();
}

}  // namespace
}  // namespace road
