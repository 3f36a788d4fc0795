// Every screen of the staged screen tables, built from its registered window
// and captioned in both languages as the screen manager does it: each row's
// caption fits its control at the control's font, names a control the window
// has, exists in both languages and is no design caption. A window whose
// rows land is checked here without a test of its own, and a screenshot of it
// in each language is kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QWindow>
#include <QTreeWidget>
#include <cmath>

#include "platform/Messages.h"
#include "platform/WindowOwner.h"
#include "platform/jet/Jet.h"
#include "screens/B_Controles.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsGestorPantallas.h"
#include "screens/clsInterfazPantalla.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "support/Look.h"
#include "support/TestSupport.h"

namespace {

// One language pass of faltas: the code handed to the window set-up and printed in every fault,
// with the number of the row item that holds its caption. Items count from 1, so 4 is Spanish and
// 5 is Basque.
struct FilaIdioma {
    QString codigo;
    int posicion;  // of the caption in a row
};

// Row types whose caption is measured against a control. Rows of other types, such as TEXTBOX or
// FORM, still get the text checks in faltas but never reach the measuring. The comparison is
// exact, so faltas trims and upper-cases the type first.
const QStringList kConRotulo = {u"LABEL"_qs, u"CHECK"_qs, u"OPTION"_qs, u"BOTON"_qs, u"FRAME"_qs};

// Windows that show their content only once they run: their own tests keep
// the screenshots of them, filled, so that none is kept here half made.
const QStringList kFotoEnSuPrueba = {
    u"F_DECLARANTE"_qs, u"F_DECLARANTE_LISTA"_qs, u"F_PRESENTADOR"_qs, u"F_DONANTE"_qs, u"F_DONANTE_LISTA"_qs,
    u"F_ELEGIR_DONANTES"_qs, u"F_CONSULTAS"_qs, u"F_ORDENAR_CONSULTA"_qs, u"F_INICIO"_qs, u"F_ESCUDO"_qs,
    u"F_RED"_qs, u"F_RUTA_BD"_qs, u"F_SELECDIRECT"_qs, u"F_IMPORTACION"_qs, u"F_INFORME_CS"_qs,
    u"F_GUARDAR"_qs, u"F_ELEGIR"_qs, u"MDI"_qs,
};

// The faults of one screen, each a line that names screen, control and language.
// With `captura`, a screenshot of the captioned window in each language.
QStringList faltas(screens::clsDefinicionPantalla& def, bool captura = false) {
    QStringList out;
    // The registry is searched by the trimmed, upper-case name, so blanks or lower case in a
    // table's screen name do not count as a missing window.
    const QString pantalla = def.strPantalla.trimmed().toUpper();
    const auto& registro = screens::ventanasRegistradas();
    const auto fabrica = registro.find(pantalla);
    // Without a window there is nothing to caption or measure, so this one line is the whole
    // result, however many rows the screen has.
    if (fabrica == registro.end()) {
        out << pantalla + u": caption rows but no window; register it with screens::registrarVentana"_qs;
        return out;
    }
    // Each language gets a window of its own from the factory. With a shared one, a caption left
    // over from the first pass could hide that the second language sets none.
    for (const FilaIdioma& idioma : {FilaIdioma{u"C"_qs, 4}, FilaIdioma{u"E"_qs, 5}}) {
        std::unique_ptr<QWidget> ventana = fabrica->second();
        // The recorder must be in place before the set-up runs: a row whose control is missing
        // makes the set-up show a message box, and the recorded boxes become faults below.
        plat::ScopedRecordingMessages cajas;
        def.booInicializarPantalla(ventana.get(), idioma.codigo, false);
        // The picture is taken after the captions are set and before any measuring, and only when
        // asked for, so that the small test screens leave none behind.
        if (captura && !kFotoEnSuPrueba.contains(pantalla))
            tessal_test::saveScreenshot(ventana.get(), pantalla + u"_"_qs + idioma.codigo);
        for (const auto& c : cajas->shown)
            out << pantalla + u", language "_qs + idioma.codigo + u": \""_qs + c.title + u": "_qs + c.text +
                       u"\""_qs;
        // The rows are walked again although the set-up has already used them, because the set-up
        // only reports controls it cannot find, not captions that are absent, unfinished or too
        // wide.
        for (const screens::FilaDefinicionPantalla& fila : def.Controles) {
            const QString control = fila->item(2), tipo = fila->item(6).trimmed().toUpper();
            // A negative index marks a control that stands alone, and its bare name is printed.
            // From 0 up it is a member of a group sharing one name: control cmd with index 1 is
            // printed as cmd(1).
            const int32_t indice = screens::lngIndiceFila(fila->item(3));
            const QString nombre =
                indice < 0 ? control : control + u"("_qs + QString::number(indice) + u")"_qs;
            // The caption of the other language is read as well, because an empty caption can only
            // be judged by comparing the two.
            const QString rotulo = fila->item(idioma.posicion),
                          otro = fila->item(idioma.posicion == 4 ? 5 : 4);
            const QString donde = pantalla + u", control "_qs + nombre + u", language "_qs + idioma.codigo;
            // A caption empty in both languages is accepted as intended. Only the language that
            // lacks what the other has is at fault: "&Aceptar" with an empty Basque text gives one
            // fault, in pass E, and none in pass C.
            if (rotulo.trimmed().isEmpty() && !otro.trimmed().isEmpty())
                out << donde + u": no caption in this language"_qs;
            // A trailing underscore marks a design caption, blanks after it ignored: "Aceptar _"
            // is reported. This stands before the type filter, so it also covers text boxes and
            // forms.
            if (rotulo.trimmed().endsWith(u'_')) out << donde + u": design caption \""_qs + rotulo + u"\""_qs;
            if (!kConRotulo.contains(tipo)) continue;
            QObject* c = nullptr;
            {
                // A control that cannot be found was already reported through the set-up's boxes.
                // The second lookup therefore has a recorder of its own, whose content is dropped,
                // and the row is skipped; otherwise one missing control would count twice.
                plat::ScopedRecordingMessages callado;
                if (!screens::B_Controles::booAsignarControl(ventana.get(), control, indice, tipo, c))
                    continue;
            }
            tessal_test::CaptionFault f;
            // The cast gives null for an object that is not a widget; such a control has no width
            // to measure and is passed over.
            if (auto* w = qobject_cast<QWidget*>(c); w && tessal_test::captionFault(w, &f))
                out << tessal_test::describe(f, pantalla, idioma.codigo);
        }
        // The layout is checked once per language, after the rows, since it concerns the whole
        // window: cut headers, combo items and controls, whether or not a row names them.
        for (const tessal_test::CaptionFault& f : tessal_test::layoutFaults(ventana.get()))
            out << tessal_test::describe(f, pantalla, idioma.codigo);
    }
    return out;
}

// A window of a screen that exists only here: a label, a button and a text box.
class VentanaRotulos : public QWidget {
  public:
    // Places are given in units of which fifteen make a pixel: the label's width of 1200 becomes
    // the 80 px that the first test expects in its message.
    VentanaRotulos() {
        setObjectName(u"F_PRUEBA_ROTULOS"_qs);
        resize(300, 200);
        auto* l = new QLabel(this);
        l->setObjectName(u"lblNombre"_qs);
        screens::colocar(l, 120, 120, 1200, 195);
        auto* b = new QPushButton(this);
        b->setObjectName(u"cmd"_qs);
        // The property gives the button its place in the group "cmd". The row with index 1 finds
        // it; the row with index 2 finds nothing, which is how the first test gets its missing
        // control.
        b->setProperty("indice", 1);
        screens::colocar(b, 120, 600, 1155, 435);
        auto* t = new QLineEdit(this);
        t->setObjectName(u"txtNombre"_qs);
        screens::colocar(t, 1440, 120, 2400, 285);
    }
};

// Runs during static initialisation, before any test, so the window is also among those that the
// last test goes through. The name is in lower case on purpose: faltas looks it up in upper case,
// so the registration must not depend on case.
const bool kRegistrada =
    screens::registrarVentana(u"f_prueba_rotulos"_qs, [] { return std::make_unique<VentanaRotulos>(); });

// Builds a row in the order faltas reads it: screen, control, index, Spanish, Basque, type, as
// items 1 to 6. A change of order here must go with the item numbers there. The texts are read as
// UTF-8 because some carry accents.
screens::FilaDefinicionPantalla fila(const char* control, const char* indice, const char* cas,
                                     const char* eus, const char* tipo) {
    auto f = std::make_shared<storage::FilaDatos>();
    for (const char* t : {"F_PRUEBA_ROTULOS", control, indice, cas, eus, tipo}) f->add(QString::fromUtf8(t));
    return f;
}

// Five rows give six faults. The absent cmd(2) and the design caption of txtNombre count in both
// languages, which makes four; the missing Basque caption of cmd(1) and the Basque text too wide
// for lblNombre add one each. The long title of the FORM row adds none.
TEST(RotulosDePantalla, EachFaultNamesScreenControlLanguageAndWidths) {
    ASSERT_TRUE(kRegistrada);
    // The same name in other case counts as taken: the second registration is refused and the
    // first factory stays, as the faults found below show.
    EXPECT_FALSE(
        screens::registrarVentana(u"F_PRUEBA_ROTULOS"_qs, [] { return std::make_unique<QWidget>(); }));
    screens::clsDefinicionPantalla def;
    def.strPantalla = u"F_PRUEBA_ROTULOS"_qs;
    def.Controles.add(fila("lblNombre", "-1", "Nombre", "Izena eta abizenak osorik", "LABEL"));
    def.Controles.add(fila("cmd", "1", "&Aceptar", "", "BOTON"));
    def.Controles.add(fila("cmd", "2", "&Cancelar", "&Utzi", "BOTON"));
    def.Controles.add(fila("txtNombre", "-1", "Aceptar _", "Onartu _", "TEXTBOX"));
    def.Controles.add(fila("F_PRUEBA_ROTULOS", "-1", "Una ventana de título largo", "Leiho bat", "FORM"));
    const QStringList f = faltas(def);
    // The needed width depends on the machine's font, so it is measured on a label of the same
    // kind instead of being written down. It is rounded up, since a fraction of a pixel still
    // needs a whole one.
    const QLabel probe(u"Izena eta abizenak osorik"_qs);
    const int ancho =
        static_cast<int>(std::ceil(QFontMetricsF(probe.font()).horizontalAdvance(probe.text())));
    const QStringList esperadas = {
        u"F_PRUEBA_ROTULOS, language C: \"Asignar control: "_qs,
        u"F_PRUEBA_ROTULOS, control txtNombre, language C: design caption \"Aceptar _\""_qs,
        u"F_PRUEBA_ROTULOS, language E: \"Asignar control: "_qs,
        u"F_PRUEBA_ROTULOS, control cmd(1), language E: no caption in this language"_qs,
        u"F_PRUEBA_ROTULOS, control txtNombre, language E: design caption \"Onartu _\""_qs,
        u"F_PRUEBA_ROTULOS, control lblNombre, language E: caption \"Izena eta abizenak osorik\" needs %1 px of width, has 80"_qs
            .arg(ancho),
    };
    // The count comes first, so that a surplus fault cannot pass unseen; then each expected text
    // must be part of exactly one fault. Parts suffice because the rest of the box's text is not
    // fixed here.
    ASSERT_EQ(f.size(), esperadas.size()) << f.join(u"\n"_qs).toStdString();
    for (const QString& e : esperadas)
        EXPECT_EQ(f.filter(e).size(), 1) << e.toStdString() << "\nin\n" << f.join(u"\n"_qs).toStdString();
}

// A window that cuts a header, a combo item and two controls, beside
// controls of each kind that it shows whole or does not show.
TEST(RotulosDePantalla, LayoutFaultsNameEachCutHeaderComboAndControl) {
    QWidget v;
    v.setObjectName(u"F_PRUEBA_CORTES"_qs);
    v.resize(400, 200);
    auto* grid = new QTableWidget(2, 3, &v);
    grid->setObjectName(u"grd"_qs);
    grid->setGeometry(0, 0, 400, 80);
    grid->setHorizontalHeaderLabels({u"Tipo de declaración"_qs, u"NIF"_qs, u"Apellidos y nombre o razón social"_qs});
    // With no stretching and a minimum of zero the header keeps the widths set below as they are,
    // instead of raising 40 and 0 to the style's minimum.
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, 120);
    // A column of width 0 counts as not shown, so its long title is no fault, while the first
    // column's title is cut at 40 px.
    grid->setColumnWidth(2, 0);
    grid->verticalHeader()->hide();
    // Both combos hold the same items and differ only in width. The current item is the short "A",
    // so the fault can only come from looking through the whole list, where the second item is the
    // long one.
    auto combo = [&](const char* nombre, int ancho) {
        auto* c = new QComboBox(&v);
        c->setObjectName(QString::fromLatin1(nombre));
        c->addItems({u"A"_qs, u"Modelo de declaración anual"_qs, u"B"_qs});
        c->setGeometry(0, 90, ancho, 24);
        return c;
    };
    combo("cboEstrecho", 80);
    combo("cboAncho", 390);
    auto* abajo = new QPushButton(u"Ok"_qs, &v);
    abajo->setObjectName(u"cmdAbajo"_qs);
    // Ends at 180 + 30 = 210, ten pixels below the window's height of 200.
    abajo->setGeometry(10, 180, 80, 30);
    auto* derecha = new QPushButton(u"Ok"_qs, &v);
    derecha->setObjectName(u"cmdDerecha"_qs);
    // Ends at 350 + 60 = 410, ten pixels beyond the window's width of 400.
    derecha->setGeometry(350, 120, 60, 30);
    auto* marco = new QGroupBox(&v);
    marco->setObjectName(u"fraCortado"_qs);
    // The frame also ends at 210. It is reported alone: the label inside it gives no second fault,
    // as its own place in the frame is not what is wrong.
    marco->setGeometry(100, 150, 100, 60);
    (new QLabel(u"x"_qs, marco))->setObjectName(u"lblDentroDelCortado"_qs);
    auto* oculto = new QPushButton(&v);
    oculto->setObjectName(u"cmdOculto"_qs);
    oculto->setGeometry(0, 300, 10, 10);
    // The window is never shown in this test, so none of its children is visible yet. What sets
    // this button apart is the explicit hide(), and that keeps it out of the faults although it
    // lies at 300, far below the edge.
    oculto->hide();
    auto* area = new QScrollArea(&v);
    area->setObjectName(u"scrDesplazable"_qs);
    area->setGeometry(220, 120, 100, 60);
    // Made without a parent because setWidget hands it over to the scroll area, which then deletes
    // it.
    auto* contenido = new QWidget;
    contenido->resize(50, 500);
    (new QPushButton(contenido))->setObjectName(u"cmdDesplazado"_qs);
    // At 400 the button is far outside the 60 px of the area, but it lies within the 500 px of the
    // content and can be scrolled to, so it is no fault.
    contenido->findChild<QPushButton*>()->setGeometry(0, 400, 40, 20);
    area->setWidget(contenido);

    QStringList vistas;
    for (const tessal_test::CaptionFault& f : tessal_test::layoutFaults(&v))
        vistas << f.control + u" | "_qs + f.what + u" | "_qs + f.caption + u" | "_qs + QString::number(f.available);
    // The order is part of what is checked, since entries are compared by position. The combo's
    // entry stops before its number, because the room for an item depends on the style; hence the
    // comparison by beginning.
    const QStringList esperadas = {
        u"grd, column 0 | column width | Tipo de declaración | 40"_qs,
        u"cboEstrecho | item width | Modelo de declaración anual | "_qs,
        u"cmdAbajo | client height |  | 200"_qs,
        u"cmdDerecha | client width |  | 400"_qs,
        u"fraCortado | client height |  | 200"_qs,
    };
    ASSERT_EQ(vistas.size(), esperadas.size()) << vistas.join(u"\n"_qs).toStdString();
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_TRUE(vistas[i].startsWith(esperadas[i])) << vistas[i].toStdString();
    const auto f = tessal_test::layoutFaults(&v);
    // Entry 2 is cmdAbajo in the order above; the sentence gives the needed 210 px beside the 200
    // px there are.
    EXPECT_EQ(tessal_test::describe(f[2], u"F_PRUEBA_CORTES"_qs, u"C"_qs),
              u"F_PRUEBA_CORTES, control cmdAbajo, language C: cut off: needs 210 px of client height, has 200"_qs);
    EXPECT_LT(f[1].available, f[1].needed);
}

// A list that cuts a column's title or cells while it has the width to show
// every column whole; a list too narrow for all of them cuts none that way.
TEST(RotulosDePantalla, AColumnCutWhileTheListHasRoomIsAFault) {
    // One list with three columns and one row. An empty list of expected faults means that nothing
    // may be reported.
    struct Caso {
        const char* nombre;
        QList<int> anchos;       // of the columns, in pixels
        QStringList fila;        // the one row's cells
        bool tabla = false;      // a table with its grid lines, not a tree
        QStringList esperadas;   // "column N | caption"
    };
    const QString nombre = u"FUNDACION AMIGOS DEL MUSEO"_qs;
    // The list is 400 px wide. In the first case the columns take 60 + 90 + 60 = 210, so the name
    // is cut with room to spare. In the second they take 560 and the last starts at 500, out of
    // sight, though the short texts would all fit. Three long names do not fit together, so no
    // column is blamed. Trailing blanks do not count as text.
    const Caso casos[] = {
        {"a name cut, width to spare at the right", {60, 90, 60}, {u"G1"_qs, nombre, u"2"_qs}, false,
         {u"column 1 | "_qs + nombre}},
        {"the last column past the edge, the others wide", {250, 250, 60}, {u"G1"_qs, u"UNO"_qs, u"2"_qs}, false,
         {u"column 2 | Donantes"_qs}},
        {"more columns than the list shows", {200, 200, 200}, {nombre, nombre, nombre}, false, {}},
        {"every column whole", {60, 200, 60}, {u"G1"_qs, nombre, u"2"_qs}, false, {}},
        {"trailing blanks", {60, 50, 60}, {u"G1"_qs, u"UNO"_qs + QString(80, u' '), u"2"_qs}, false, {}},
        {"a table cell a grid line short", {60, -1, 60}, {u"G1"_qs, nombre, u"2"_qs}, true,
         {u"column 1 | "_qs + nombre}},
        {"a table cell with its grid line", {60, -2, 60}, {u"G1"_qs, nombre, u"2"_qs}, true, {}},
    };
    const QStringList titulos{u"NIF"_qs, u"Nombre"_qs, u"Donantes"_qs};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QWidget v;
        v.setObjectName(u"F_PRUEBA_COLUMNAS"_qs);
        v.resize(420, 200);
        QAbstractItemView* vista = nullptr;
        if (c.tabla) {
            auto* t = new QTableWidget(1, 3, &v);
            t->setHorizontalHeaderLabels(titulos);
            for (int k = 0; k < 3; ++k) t->setItem(0, k, new QTableWidgetItem(c.fila[k]));
            t->verticalHeader()->hide();
            t->horizontalHeader()->setStretchLastSection(false);
            vista = t;
        } else {
            auto* t = new QTreeWidget(&v);
            t->setColumnCount(3);
            t->setHeaderLabels(titulos);
            // Without the root decoration the first column loses no width to the indent, so its
            // cell has the whole section, like the others.
            t->setRootIsDecorated(false);
            // A tree stretches its last column by default, which would overrule the width set for
            // it below.
            t->header()->setStretchLastSection(false);
            t->addTopLevelItem(new QTreeWidgetItem(c.fila));
            vista = t;
        }
        vista->setObjectName(u"LtCS"_qs);
        vista->setGeometry(0, 0, 400, 150);
        // The window is shown and its pending events handled first, so that the view and its
        // header have their real size when the columns are set and measured.
        v.show();
        QApplication::processEvents();
        auto* h = c.tabla ? static_cast<QTableWidget*>(vista)->horizontalHeader()
                          : static_cast<QTreeWidget*>(vista)->header();
        for (int k = 0; k < 3; ++k) {
            // -1 and -2: the name's width as the item reads it, without and with the grid line.
            const int celda = vista->itemDelegate()->sizeHint(QStyleOptionViewItem(), vista->model()->index(0, k)).width();
            h->resizeSection(k, c.anchos[k] == -1 ? celda : c.anchos[k] == -2 ? celda + 1 : c.anchos[k]);
        }
        QStringList vistas;
        // Only the faults of this one rule are compared; the plain check of a title against its
        // column may report others here. The part before the first comma is the list's name and is
        // cut off, leaving "column 1".
        for (const tessal_test::CaptionFault& f : tessal_test::layoutFaults(&v))
            if (f.what == u"column room")
                vistas << f.control.section(u", "_qs, 1) + u" | "_qs + f.caption;
        EXPECT_EQ(vistas, c.esperadas);
    }
}

// The row itself is sound; the single fault comes from the missing window alone, before any row is
// looked at.
TEST(RotulosDePantalla, ARowWithoutARegisteredWindowSaysHowToRegisterIt) {
    screens::clsDefinicionPantalla def;
    def.strPantalla = u"F_SIN_VENTANA"_qs;
    def.Controles.add(fila("lbl", "-1", "a", "b", "LABEL"));
    EXPECT_EQ(faltas(def), QStringList{u"F_SIN_VENTANA: caption rows but no window; register it with "
                                       u"screens::registrarVentana"_qs});
}

TEST(RotulosDePantalla, EveryScreenOfTheStagedDatabasesFitsInBothLanguages) {
    int bases = 0;
    // Goes through the staged files at any depth and takes each one whose name ends in .mdb, in
    // either case, so a newly staged database is covered without a change here.
    QDirIterator it(tessal_test::stage(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        if (!ruta.endsWith(u".mdb"_qs, Qt::CaseInsensitive)) continue;
        bool conPantallas = false;
        {
            // The file is opened only to ask whether it has the screen table, and the block ends
            // this use before the store connects to the same file. Databases without that table
            // are passed over, not failed.
            auto db = plat::jet::Database::open(ruta, false, true);
            conPantallas = db->openSnapshot(
                                 u"SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                 u"name = 'DEFINICIONES_PAN'"_qs)
                               .recordCount() > 0;
        }
        if (!conPantallas) continue;
        ++bases;
        storage::clsInterfazAlmacDAO36 almacen;
        ASSERT_TRUE(almacen.booConectar(ruta, false, true)) << ruta.toStdString();
        screens::clsGestorPantallas gestor;
        plat::ScopedRecordingMessages cajas;
        // A database whose screens cannot be loaded ends the test, since there would be no
        // definitions to go through.
        ASSERT_TRUE(gestor.booCargarGestorPantallas(&almacen)) << ruta.toStdString();
        // Each fault is a failure of its own and the loop goes on, so one run lists the faults of
        // all screens, with the database they come from.
        for (const screens::clsDefinicionPantallaPtr& def : *gestor.Definiciones)
            for (const QString& f : faltas(*def, true))
                ADD_FAILURE() << ruta.toStdString() << ": " << f.toStdString();
    }
    // Without this the test would pass with nothing checked if the stage were empty or its
    // databases had lost the table.
    EXPECT_GE(bases, 1) << "the reference database holds the screen tables";
}

// Keeps a window's own show handling, which loads it from the data it was
// opened for, out of a check that shows it bare.
class SinCarga : public QObject {
  public:
    // The filter does not own the window. It must be created after the window and go before it, as
    // the locals of the test below do.
    explicit SinCarga(QWidget* p_Ventana) : m_Ventana(p_Ventana) { p_Ventana->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Returning true stops the event before the window's own handlers run; the window still
        // appears. Only events sent to the window itself are held back, so its children are shown
        // and handled as usual.
        return o == m_Ventana && (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate);
    }

  private:
    QWidget* m_Ventana;
};

// Every registered window, shown while the main window is on screen, stands
// over it as the window manager sees it, so that a click on the main window
// never hides it.
TEST(RotulosDePantalla, EveryRegisteredWindowStandsOverTheMainWindow) {
    QWidget principal;
    principal.setWindowTitle(u"Principal"_qs);
    principal.resize(800, 600);
    // Set before any window is built or shown, so that each has a main window to stand over. The
    // recorder further down catches the boxes that a window may raise while it is built or shown
    // bare.
    plat::setMainWindow(&principal);
    principal.show();
    principal.activateWindow();
    plat::ScopedRecordingMessages cajas;
    for (const auto& [pantalla, fabrica] : screens::ventanasRegistradas()) {
        if (pantalla == u"MDI"_qs) continue;  // the main window itself
        std::unique_ptr<QWidget> ventana = fabrica();
        SinCarga sinCarga(ventana.get());
        ventana->show();
        EXPECT_TRUE(plat::standsOver(ventana.get())) << pantalla.toStdString();
        // The owner is checked on the native window, which exists only after show(), so this
        // cannot move above it.
        EXPECT_EQ(ventana->windowHandle()->transientParent(), principal.windowHandle()) << pantalla.toStdString();
        ventana->hide();
    }
    // The main window is a local of this test, so the shared pointer to it is cleared before it is
    // destroyed; later tests would otherwise meet a dangling one.
    plat::setMainWindow(nullptr);
}

}  // namespace
