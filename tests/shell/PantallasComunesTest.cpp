// The shared screen procedures of the start-up module.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "common/ctlTextBox.h"
#include "screens/Controles.h"
#include "shell/Globales.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "support/ConMensajes.h"

namespace {

namespace M = shell::Tessal_MAIN;

// Fixture for the procedures that need the global managers and record message boxes. The tests of
// tags and check boxes further down work on plain widgets and do without it.
class Pantallas : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
        cajas();
    }
    // The extra row is put into the copied read database while g is being constructed, so it is
    // there by the time SetUp runs. It gives the catalogue a finding of type AVISO, which the test
    // on lists without a grave first finding relies on.
    shell_test::Globales g{[](shell_test::CarpetaPrograma& c) {
        c.ejecutar(u"TessalR04.mdb"_qs,
                   u"INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) "
                   u"VALUES (9001, 'Aviso de prueba', 'Proba oharra', 'AVISO', 9001)"_qs);
    }};
};

TEST_F(Pantallas, AnInputBoxIsCompletedFromALookupList) {
    auto lista = std::make_shared<storage::ListaDescripciones>();
    // An entry holds a code, the Castilian text and the Basque text. The spaces around Madrid are
    // deliberate: the box must receive the text without them.
    lista->add({u"1"_qs, u" Madrid "_qs, u"Madril"_qs}, u"K_1"_qs);
    lista->add({u"2"_qs, u"Malaga"_qs, u"Malaga"_qs}, u"K_2"_qs);
    // The lookup finds the list by this name in the global collection.
    shell::gcolListas->add(lista, u"PRUEBA"_qs);
    common::ctlTextBox caja;
    struct Caso {
        const char16_t* texto;
        const char16_t* idioma;
        const char16_t* queda;
    };
    // The typed text is trimmed, put in capitals and matched as a prefix. " ma" fits both MADRID
    // and MALAGA and the first in the list wins, while "mal" reaches the second. "madri" in E
    // takes the Basque column, MADRIL. "zz" and "madridd" are the start of no entry and stay as
    // tidied.
    for (const Caso& c : {Caso{u" ma", u"C", u"MADRID"}, Caso{u"mal", u"C", u"MALAGA"}, Caso{u"madri", u"E", u"MADRIL"},
                          Caso{u"zz", u"C", u"ZZ"}, Caso{u"madridd", u"C", u"MADRIDD"}, Caso{u"", u"C", u""}}) {
        caja.setText(QString::fromUtf16(c.texto));
        // Finding no match is not a failure: the result is true for "zz" as well.
        EXPECT_TRUE(M::booBuscarCampo(caja, u"PRUEBA"_qs, QString::fromUtf16(c.idioma)));
        EXPECT_EQ(caja.Text(), QString::fromUtf16(c.queda)) << QString::fromUtf16(c.texto).toStdString();
    }
    sinCajas();
    // A list that is not there, or a language that is neither: the box keeps its tidied text.
    caja.setText(u" ma"_qs);
    EXPECT_FALSE(M::booBuscarCampo(caja, u"NINGUNA"_qs, u"C"_qs));
    EXPECT_EQ(caja.Text(), u"MA");
    caja.setText(u" ma"_qs);
    EXPECT_FALSE(M::booBuscarCampo(caja, u"PRUEBA"_qs, u"X"_qs));
    EXPECT_EQ(caja.Text(), u"MA");
    // Each of the two failures reports one box, titled with the procedure's name.
    EXPECT_EQ(titulos(), (QStringList{u"booBuscarCampo"_qs, u"booBuscarCampo"_qs}));
}

TEST_F(Pantallas, AnErrorListBecomesRowsInTheCataloguesOrder) {
    // The findings are added in the order 3, 2, 21, 10, which is neither the order of their
    // numbers nor the one expected in the rows.
    auto lista = shell::gobjGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(lista->booAgregarError(3, u"DONANTE"_qs, 1, u"NOMBRE"_qs, QString(), 0, 0, u"PEPE"_qs));
    ASSERT_TRUE(lista->booAgregarError(2, u"PRESENTADOR"_qs, 1, u"NIF"_qs, QString(), 0, 0, u"X"_qs));
    ASSERT_TRUE(lista->booAgregarError(21, u"OTROS"_qs, 1, u"$GENERAL"_qs));
    ASSERT_TRUE(lista->booAgregarError(10, u"DECLARANTE"_qs, 1, u"NOMBRE"_qs));
    EXPECT_EQ(M::intClaveError(*lista, u"PRESENTADOR"_qs, u"NIF"_qs, 2), 2);
    // Field names are compared with their case, and the number must match too, as the next line
    // shows with 3. No match gives -1.
    EXPECT_EQ(M::intClaveError(*lista, u"PRESENTADOR"_qs, u"nif"_qs, 2), -1);
    EXPECT_EQ(M::intClaveError(*lista, u"PRESENTADOR"_qs, u"NIF"_qs, 3), -1);

    QString campo;
    // The box shows the NIF finding although the NOMBRE one was added before it. The name of the
    // field comes back in campo, so that the caller knows where the error is.
    M::MostrarError(*lista, u"C"_qs, u"Orveldia"_qs, campo);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, u"Orveldia");
    EXPECT_EQ(msgs->shown[0].style, plat::mb::Exclamation);
    EXPECT_TRUE(msgs->shown[0].text.contains(u"El NIF no es correcto."));
    EXPECT_EQ(campo, u"NIF");
    cajas();

    dialogs::ColeccionErrores filas;
    filas.add(std::make_shared<dialogs::EntradaErrorArbol>());  // not emptied first
    ASSERT_TRUE(M::booObtenerColeccion(*lista, u"E"_qs, filas)) << cajas().join(u'\n').toStdString();
    // Turning the findings into rows empties the list, so it cannot be converted twice. The
    // failing case in the next test leaves it as it was.
    EXPECT_TRUE(lista->colErrores.isEmpty());
    // The entry put in beforehand plus four findings: new rows are appended.
    ASSERT_EQ(filas.count(), 5);
    QStringList vistas;
    // The collection counts from 1 and its first item is the one added beforehand, so the new rows
    // start at 2.
    for (int i = 2; i <= filas.count(); ++i) {
        QStringList partes;
        for (const QString& t : *filas.item(i)) partes << t;
        vistas << partes.join(u'|');
    }
    // The rows come out as findings 2, 10, 3 and 21, so the order is the catalogue's and not that
    // of the numbers. A row holds the message, the caption of the field and the value. Finding 10
    // was added without a value and has two parts; finding 21, on $GENERAL, has just the message.
    EXPECT_EQ(vistas, (QStringList{u"IFZ ez da zuzena.|Aurkezlearen IFZ|X"_qs,
                                   u"Pertsona fisikoaren bi abizenak eta izena adierazi behar dira.|"
                                   u"Abizenak eta izena edo sozietatearen izena"_qs,
                                   u"Izenak bi hitz izan behar ditu gutxienez.|"
                                   u"Abizenak eta izena edo sozietatearen izena|PEPE"_qs,
                                   u"Aurkezpen kolektibo batek bi aitortzaile izan behar ditu gutxienez."_qs}));
    sinCajas();
}

TEST_F(Pantallas, RowsStopAtAListWithoutAGraveFirstFinding) {
    auto lista = shell::gobjGestorErrores->objCrearListaErrores();
    // The one finding is the AVISO row added by the fixture.
    ASSERT_TRUE(lista->booAgregarError(9001, u"PRESENTADOR"_qs, 1, u"NIF"_qs));
    dialogs::ColeccionErrores filas;
    EXPECT_FALSE(M::booObtenerColeccion(*lista, u"C"_qs, filas));
    EXPECT_EQ(filas.count(), 0);
    // On failure the finding stays in the list and no row is produced.
    EXPECT_EQ(lista->colErrores.count(), 1);
    const QStringList t = titulos();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.back(), u"booObtenerColeccion");
    // Nor does the first finding show a warning box.
    QString campo = u"sin tocar"_qs;
    M::MostrarError(*lista, u"C"_qs, u"Orveldia"_qs, campo);
    EXPECT_EQ(campo, u"sin tocar");
    for (const auto& s : msgs->shown) EXPECT_NE(s.style, plat::mb::Exclamation);
}

TEST_F(Pantallas, NamesNumbersAndPostcodesAreFormatted) {
    const QString fisica = u"12345678Z"_qs, entidad = u"B12345674"_qs, malo = u"12345678A"_qs;
    // The NIF decides how much is tidied. With a person's, commas and full stops go and repeated
    // spaces shrink to one; with an entity's, the spaces shrink and the punctuation stays; with
    // one whose control letter is wrong, the name is just trimmed and put in capitals, so the
    // double space survives.
    EXPECT_EQ(M::strFormatearNombre(u"  perez,  juan.  "_qs, fisica), u"PEREZ JUAN");
    EXPECT_EQ(M::strFormatearNombre(u"  perez,  juan.  "_qs, entidad), u"PEREZ, JUAN.");
    EXPECT_EQ(M::strFormatearNombre(u"  perez,  juan.  "_qs, malo), u"PEREZ,  JUAN.");
    EXPECT_EQ(M::strFormatearNombre(u"ana   maria"_qs, u"00000002W"_qs), u"ANA MARIA");
    EXPECT_EQ(M::strFormatearNombre(u"   "_qs, fisica), QString());

    struct Caso {
        const char16_t* entra;
        const char16_t* sale;
    };
    // Zeros fill the digits up to 8, or to 7 between the X and the final letter: "x123l" gives
    // X0000123L. Nine digits are left as they are. The control letter is not checked here: 1234567
    // would need an L, yet the Z passes through.
    for (const Caso& c : {Caso{u"12345678z", u"12345678Z"}, Caso{u"1234567", u"01234567"},
                          Caso{u"1234567Z", u"01234567Z"}, Caso{u"x123l", u"X0000123L"}, Caso{u"B123", u"B00000123"},
                          Caso{u"123456789", u"123456789"}, Caso{u" ", u""}})
        EXPECT_EQ(M::strFormatearNif(QString::fromUtf16(c.entra)), QString::fromUtf16(c.sale))
            << QString::fromUtf16(c.entra).toStdString();
    // Up to three digits are read as the beginning of a code: "1" becomes province 01 and then
    // 01000, and 480 becomes 48000. Four digits are taken as a code that lost its leading zero, so
    // 8001 gives 08001.
    for (const Caso& c : {Caso{u"1", u"01000"}, Caso{u" 480 ", u"48000"}, Caso{u"48", u"48000"},
                          Caso{u"8001", u"08001"}, Caso{u"48001", u"48001"}, Caso{u"", u""}})
        EXPECT_EQ(M::strFormatearCodigoPostal(QString::fromUtf16(c.entra)), QString::fromUtf16(c.sale))
            << QString::fromUtf16(c.entra).toStdString();
    sinCajas();
    // Six digits are too many. The text comes back trimmed but uncut, and a box reports it.
    EXPECT_EQ(M::strFormatearCodigoPostal(u" 480011 "_qs), u"480011");
    EXPECT_EQ(titulos(), QStringList{u"Formatear Código Postal"_qs});
}

// A window with one control of each kind, tagged for the three families.
class VentanaEtiquetas : public QWidget {
  public:
    // The controls are children of the window, which deletes them; the pointers below do not own
    // anything. The tags vary in case, surrounding spaces and number of markers, because the
    // families must recognise a marker in each of these forms.
    VentanaEtiquetas() {
        caja = new common::ctlTextBox(this);
        etiquetar(caja, "txtImporte", "REG_FISCAL");
        simple = new QLineEdit(this);
        etiquetar(simple, "txtSimple", "reg_fiscal");
        check = new QCheckBox(this);
        etiquetar(check, "chkAmbos", "REG_FISCAL,EN_ESPECIE");
        opcion = new QRadioButton(this);
        etiquetar(opcion, "optRevoca", "REVOCACION");
        boton = new QPushButton(this);
        etiquetar(boton, "cmdEspecie", " en_especie ");
        etiqueta = new QLabel(this);
        etiquetar(etiqueta, "lblEspecie", "EN_ESPECIE");
        linea = new QFrame(this);
        // A frame with a horizontal line shape plays the part of a line control and is recognised
        // as LINE.
        linea->setFrameShape(QFrame::HLine);
        etiquetar(linea, "linRegimen", "REG_FISCAL");
        lineaEspecie = new QFrame(this);
        lineaEspecie->setFrameShape(QFrame::HLine);
        etiquetar(lineaEspecie, "linEspecie", "EN_ESPECIE");
        libre = new QPushButton(this);
        etiquetar(libre, "cmdLibre", "");
    }
    static void etiquetar(QWidget* w, const char* nombre, const char* tag) {
        screens::nombrar(w, QString::fromLatin1(nombre));
        // The procedures find the family of a control in this dynamic property.
        w->setProperty("Tag", QString::fromLatin1(tag));
    }
    common::ctlTextBox* caja;
    QLineEdit* simple;
    QCheckBox* check;
    QRadioButton* opcion;
    QPushButton* boton;
    QLabel* etiqueta;
    QFrame* linea;
    QFrame* lineaEspecie;
    QPushButton* libre;
};

TEST(FamiliasDeEtiquetas, ControlsFollowTheMarkersInTheirTags) {
    VentanaEtiquetas v;
    EXPECT_EQ(M::strObtenerTipoControl(v.caja), u"TXT");
    EXPECT_EQ(M::strObtenerTipoControl(v.simple), u"TXT");
    EXPECT_EQ(M::strObtenerTipoControl(v.check), u"CHK");
    EXPECT_EQ(M::strObtenerTipoControl(v.opcion), u"OPT");
    EXPECT_EQ(M::strObtenerTipoControl(v.boton), u"CMD");
    // QLabel derives from QFrame, so a label must be told apart before frames are considered.
    EXPECT_EQ(M::strObtenerTipoControl(v.etiqueta), u"LBL");
    EXPECT_EQ(M::strObtenerTipoControl(v.linea), u"LINE");
    EXPECT_EQ(M::strObtenerTipoControl(&v), QString());

    // The line's own colour, taken before a call changes it, to check later that enabling restores
    // it.
    const QColor texto = v.linea->palette().color(QPalette::Active, QPalette::WindowText);
    // If the two colours were equal, the colour checks below could not tell an enabled line from a
    // disabled one.
    EXPECT_NE(M::colorTituloInactivo(), texto);
    for (int regimen : {0, 2}) {
        // Enables first, so that 0 and 2 are each seen to disable the family on their own.
        M::HabilitarRegFiscal(&v, 1);
        M::HabilitarRegFiscal(&v, regimen);
        EXPECT_FALSE(v.caja->Enabled());
        EXPECT_FALSE(v.caja->booTabStop());
        EXPECT_EQ(v.caja->lngBackColor(), 0xE0E0E0);
        EXPECT_FALSE(v.simple->isEnabled());
        EXPECT_FALSE(v.check->isEnabled());
        EXPECT_EQ(M::colorLinea(v.linea), M::colorTituloInactivo());
        // The button is tagged for another family and must not be touched.
        EXPECT_TRUE(v.boton->isEnabled());
        EXPECT_TRUE(v.libre->isEnabled());
    }
    M::HabilitarRegFiscal(&v, 1);
    EXPECT_TRUE(v.caja->Enabled());
    EXPECT_TRUE(v.caja->booTabStop());
    EXPECT_EQ(v.caja->lngBackColor(), 0xFFFFFF);
    EXPECT_TRUE(v.simple->isEnabled());
    EXPECT_TRUE(v.check->isEnabled());
    EXPECT_EQ(M::colorLinea(v.linea), texto);

    struct Especie {
        bool enEspecie;
        int regimen;
        bool habilitado;
    };
    // The family is disabled in one of the three cases: in kind with regime 2. Regime 2 alone does
    // not disable it, as the last case shows.
    for (const Especie& c : {Especie{true, 1, true}, Especie{true, 2, false}, Especie{false, 2, true}}) {
        M::HabilitarEnEspecie(&v, c.enEspecie, c.regimen);
        EXPECT_EQ(v.boton->isEnabled(), c.habilitado) << c.enEspecie << c.regimen;
        EXPECT_EQ(v.etiqueta->isEnabled(), c.habilitado);
        EXPECT_EQ(v.check->isEnabled(), c.habilitado);  // tagged for both families
        // This family paints its disabled line in grey 224, the same as the E0 of the disabled
        // box, and not in the inactive title colour used by the tax regime family.
        EXPECT_EQ(M::colorLinea(v.lineaEspecie), c.habilitado ? texto : QColor(224, 224, 224));
        EXPECT_TRUE(v.caja->Enabled());
    }
    M::HabilitarRevocacion(&v, false);
    EXPECT_FALSE(v.opcion->isEnabled());
    M::HabilitarRevocacion(&v, true);
    EXPECT_TRUE(v.opcion->isEnabled());
    EXPECT_TRUE(v.libre->isEnabled());
}

TEST(ArreglosDeCheck, TickingOneBoxOfAnArray) {
    QWidget v;
    // Created out of order to show that the array comes back sorted by index and not by creation.
    for (int i : {3, 1, 2}) {
        auto* c = new QCheckBox(&v);
        screens::nombrar(c, u"chkClase"_qs, i);
    }
    // Another name with the same index, which must stay out of the array. The search below uses
    // capitals, so the name is matched without regard to case.
    screens::nombrar(new QCheckBox(&v), u"chkOtra"_qs, 1);
    const M::ArregloCheck checks = M::arregloCheck(&v, u"CHKCLASE"_qs);
    ASSERT_EQ(checks.size(), 3);
    auto estado = [&] {
        QString s;
        // Writes the boxes by position: "011" means that indices 2 and 3 are ticked.
        for (QCheckBox* c : checks) s += c->isChecked() ? u'1' : u'0';
        return s;
    };
    EXPECT_EQ(M::intCheckMarcado(checks), -1);
    checks[1]->setChecked(true);
    checks[2]->setChecked(true);
    EXPECT_EQ(estado(), u"011");
    // The result is the index of the first ticked box, 2, and not its position in the array, which
    // is 1.
    EXPECT_EQ(M::intCheckMarcado(checks), 2);
    M::MarcarCheckExclusivo(checks, 1);  // not ticked: nothing changes
    EXPECT_EQ(estado(), u"011");
    // Index 3 is ticked, so the others are cleared and it stays.
    M::MarcarCheckExclusivo(checks, 3);
    EXPECT_EQ(estado(), u"001");
    checks[2]->setChecked(false);
    // The procedure clears the other boxes but does not tick the one named: with box 3 just
    // unticked, the result is 000.
    M::MarcarCheckExclusivo(checks, 3);
    EXPECT_EQ(estado(), u"000");
    M::MarcarCheck(checks, 1);
    EXPECT_EQ(estado(), u"100");
    // A greyed box counts as not ticked.
    checks[0]->setTristate(true);
    // For Qt isChecked() is true in this state as well, so the procedure has to look at the check
    // state to leave the box out.
    checks[0]->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(M::intCheckMarcado(checks), -1);
}

}  // namespace
