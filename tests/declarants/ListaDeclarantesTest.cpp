// The declarant list driven offscreen: its commands, the record lock held
// while a stored declarant is open, another workstation refused the same
// declarant, deletion with and without donors, and the change of number.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "declarants/Entorno.h"
#include "declarants/F_DECLARANTE.h"
#include "declarants/F_DECLARANTE_LISTA.h"
#include "declarants/F_NIF.h"
#include "declarants/Proveedores.h"
#include "declarants/Teclado.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Ini.h"
#include "platform/jet/Jet.h"
#include "shell/Programa.h"
#include "shell/Puesto.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "support/Look.h"

namespace {

using namespace declarants_test;
using declarants::F_DECLARANTE;
using declarants::F_DECLARANTE_LISTA;

// Starts each test with a presenter on record and no declarant. lista is an owning raw pointer: a
// test that opens the list twice deletes the first one itself and sets the pointer to null, or
// TearDown would delete it again.
class ListaDeclarantes : public Entorno {
  protected:
    void SetUp() override {
        Entorno::SetUp();
        grabarPresentador(kNifSociedad, u"ASESORES SL"_qs);
    }
    void TearDown() override { delete lista; }

    void donante(int codigo, const QString& nifDeclarante, const QString& nif) {
        // OR IGNORE lets one person be the donor of several declarants: the person is stored once,
        // while each call adds its own DONANTE row.
        datos(u"INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'DONANTE %1')"_qs.arg(nif));
        datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (%1, '%2', '%3', 0)"_qs.arg(codigo).arg(
            nifDeclarante, nif));
    }
    void abrir(const QString& idioma = u"C"_qs, const QString& nif = QString(), bool seleccionar = false) {
        lista = new F_DECLARANTE_LISTA;
        // Language, number and selection flag are set before the window is activated, and the
        // events are processed before a test looks at the rows.
        lista->strIdioma = idioma;
        lista->strNif = nif;
        lista->booSeleccionar = seleccionar;
        activar(lista);
        QApplication::processEvents();
    }
    // Gives an empty string both when nothing is selected and when the selected element has no
    // number field.
    QString seleccionado() {
        const list_control::ElementoListaPtr e = lista->grdDeclarantes->colElementoSeleccionado();
        return e && e->contains(u"C010_NIF"_qs) ? e->item(u"C010_NIF"_qs) : QString();
    }
    void seleccionar(const QString& nif) {
        auto col = std::make_shared<list_control::ElementoLista>();
        // The grid supplies the shape of its selection key, and only the number is filled in
        // before Posicionar looks for the row. The assertion confirms the move, since the commands
        // that follow act on whatever is selected.
        lista->grdDeclarantes->InicializarColeccionSeleccion(*col);
        list_control::ctrlLista::ModificarCampoElementoSel(*col, u"C010_NIF"_qs, nif);
        lista->grdDeclarantes->Posicionar(col);
        ASSERT_EQ(seleccionado(), nif);
    }
    QStringList nombres() {
        QStringList out;
        // An empty list has no first or last row to walk. Otherwise column 2 holds the name, while
        // column 1 holds the number.
        if (lista->grdDeclarantes->lngNumRegistros() == 0) return out;
        for (int r = lista->grdDeclarantes->FirstRow(); r <= lista->grdDeclarantes->LastRow(); ++r)
            out << lista->grdDeclarantes->TextMatrix(r, 2);
        return out;
    }
    // What the user does in the edit window that the list opens.
    void enLaEdicion(std::function<void(F_DECLARANTE&)> usuario) {
        // Drops the handler set earlier in the same test, so that one edit window is not driven by
        // two. On the first call the connection is still empty and this does nothing.
        QObject::disconnect(conexion);
        conexion = QObject::connect(lista, &F_DECLARANTE_LISTA::EdicionAbierta, lista, [this, usuario](F_DECLARANTE* v) {
            // Counts the edit windows opened, which lets a test prove that a refused command
            // opened none.
            ++ediciones;
            activar(v);
            usuario(*v);
            // If the test's steps leave the window open, it is cancelled here so that the command
            // that opened it can return.
            if (v->booActivo) v->cmd(1)->click();
        });
    }

    F_DECLARANTE_LISTA* lista = nullptr;
    QMetaObject::Connection conexion;
    int ediciones = 0;
};

TEST_F(ListaDeclarantes, AnEmptyListLeavesOnlyNewAndExit) {
    abrir();
    for (int i : {1, 2, 3, 5, 6}) EXPECT_FALSE(lista->cmd(i)->isEnabled()) << i;
    for (int i : {0, 4}) EXPECT_TRUE(lista->cmd(i)->isEnabled()) << i;
    enLaEdicion([](F_DECLARANTE&) {});
    // A disabled button ignores click(), so the handlers are called directly to show that they too
    // do nothing without a selected row.
    lista->cmd_Click(1);
    lista->cmd_Click(2);
    lista->cmd_Click(5);
    EXPECT_EQ(ediciones, 0);
    sinCajas();
}

TEST_F(ListaDeclarantes, ANewDeclarantIsListedAndSelectedOnceStored) {
    // Stored first but last by name, so the order expected below shows that the list sorts by name
    // and not by entry.
    grabarDeclarante(kNifOtraAsociacion, u"ZUBIRI ELKARTEA"_qs);
    abrir();
    enLaEdicion([this](F_DECLARANTE& v) {
        EXPECT_TRUE(bloqueos().isEmpty()) << "a new declarant is entered without a lock";
        const QStringList textos = {kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, u"CL"_qs, u"MAYOR"_qs};
        for (int i = 0; i < textos.size(); ++i) {
            escribir(v.txt(i), textos[i]);
            // Boxes 0 to 3 are left for the next one, as when tabbing through them; the later ones
            // are left for box 0.
            irA(v.txt(i + 1));
        }
        for (const auto& [i, t] : {std::pair{9, u"ORVELDA"_qs}, {10, u"ORVELDIA"_qs}, {11, u"53001"_qs},
                                   {13, u"GARCIA LOPEZ ANA"_qs}, {14, u"944000000"_qs}, {12, u"MARTIN SOLA EVA"_qs},
                                   {15, u"PRESIDENTA"_qs}}) {
            escribir(v.txt(i), t);
            irA(v.txt(0));
        }
        v.cmd(0)->click();
    });
    lista->cmd(0)->click();
    sinCajas();
    EXPECT_EQ(ediciones, 1);
    EXPECT_EQ(nombres(), (QStringList{u"AMIGOS DEL MUSEO"_qs, u"ZUBIRI ELKARTEA"_qs}));
    EXPECT_EQ(seleccionado(), kNifAsociacion);
}

TEST_F(ListaDeclarantes, ModifyHoldsTheLockAndAnotherWorkstationIsRefused) {
    grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
    grabarDeclarante(kNifOtraAsociacion, u"OTROS"_qs);
    abrir();
    // OTROS is the second row by name, so a command that took the first row would open the wrong
    // declarant.
    seleccionar(kNifOtraAsociacion);
    QApplication::processEvents();
    EXPECT_EQ(seleccionado(), kNifOtraAsociacion);
    QStringList durante;
    enLaEdicion([&](F_DECLARANTE& v) {
        // Read while the window is open, because the lock is released before the click on the list
        // returns.
        durante = bloqueos();
        EXPECT_EQ(v.txt(0)->Text(), kNifOtraAsociacion);
        // The number is the key under which the lock is held, so it cannot be edited here; cmd(5)
        // is the command that changes it.
        EXPECT_FALSE(v.txt(0)->Enabled());
        v.cmd(1)->click();
    });
    lista->cmd(1)->click();
    EXPECT_EQ(durante, QStringList{u"DECLARANTE|"_qs + kNifOtraAsociacion});
    EXPECT_TRUE(bloqueos().isEmpty());
    // A double click on the list modifies too.
    emit lista->grdDeclarantes->DblClick();
    EXPECT_EQ(ediciones, 2);

    // Another running workstation holds that declarant: PAN 8 and no window.
    shell_test::Puesto otro(g.programa.ruta(), g.programa.ruta());
    ASSERT_TRUE(otro.orden(u"iniciar"_qs).startsWith(u"OK"));
    ASSERT_EQ(otro.orden(u"bloquear DECLARANTE "_qs + kNifOtraAsociacion), u"SI");
    for (int i : {1, 2}) {
        lista->cmd(i)->click();
        // A single box for each command means that Delete did not even ask for confirmation before
        // it was refused.
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 8)}) << i;
    }
    EXPECT_EQ(ediciones, 2);
    // The other declarant is free.
    seleccionar(kNifAsociacion);
    enLaEdicion([](F_DECLARANTE& v) { v.cmd(1)->click(); });
    lista->cmd(1)->click();
    EXPECT_EQ(ediciones, 3);
    otro.terminar();
    sinCajas();
}

TEST_F(ListaDeclarantes, DeletingWarnsOfDonorsAndTakesThemWithTheDeclarant) {
    grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
    grabarDeclarante(kNifOtraAsociacion, u"OTROS"_qs);
    donante(1, kNifAsociacion, kNifPersona);
    abrir();
    seleccionar(kNifAsociacion);
    // The answer is scripted before the click because the question is asked and answered within
    // it.
    msgs->scriptAnswer(plat::mb::No);
    lista->cmd(2)->click();
    // PAN 4 is the question for a declarant with donors. OTROS, which has none, gets PAN 1 further
    // down.
    EXPECT_EQ(cajas(), QStringList{msg("PAN", 5) + u": "_qs + msg("PAN", 4)});
    EXPECT_EQ(nombres().size(), 2);
    msgs->scriptAnswer(plat::mb::Yes);
    lista->cmd(2)->click();
    // Discards the boxes of the confirmed deletion, so that the next check sees only its own
    // question.
    cajas();
    EXPECT_EQ(nombres(), QStringList{u"OTROS"_qs});
    EXPECT_TRUE(filas(u"SELECT COD_DON FROM DONANTE"_qs).isEmpty());
    EXPECT_TRUE(bloqueos().isEmpty());

    msgs->scriptAnswer(plat::mb::No);
    // The row left after the deletion is selected by itself: the command works without a new call
    // to seleccionar.
    lista->cmd(2)->click();
    EXPECT_EQ(cajas(), QStringList{msg("PAN", 5) + u": "_qs + msg("PAN", 1)});

    // Donors that cannot be counted are not taken for none.
    datos(u"ALTER TABLE DONANTE RENAME TO DONANTE_OCULTO"_qs);
    msgs->scriptAnswer(plat::mb::No);
    lista->cmd(2)->click();
    EXPECT_EQ(cajas().last(), msg("PAN", 5) + u": "_qs + msg("PAN", 4));
}

TEST_F(ListaDeclarantes, TheNumberChangeRefusesADonorsNumberAndFollowsTheNewOne) {
    grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
    donante(1, kNifAsociacion, kNifPersona);
    abrir();
    seleccionar(kNifAsociacion);
    QStringList vistos;
    alAbrirse<declarants::F_NIF>([&](declarants::F_NIF& f) {
        EXPECT_TRUE(shell::gobjGestorRed->booAccesoExclusivo()) << "the change runs alone";
        // The first number belongs to the donor and is refused with the window still open. The
        // second is accepted without a box, which is why vistos ends with an empty string.
        for (const QString& nif : {kNifPersona, u"G11111119"_qs}) {
            f.txt->setFocus();
            f.txt->setText(nif);
            // Focus moves to the button first, so the text box is left before the click, as it is
            // when a user works with the mouse.
            f.Cmd[0]->setFocus();
            f.Cmd[0]->click();
            vistos << cajas().join(u'|');
        }
        // Reached with the window open only if the second number was refused too; closing it lets
        // cmd(5) return.
        if (f.isVisible()) f.Cmd[1]->click();
    });
    lista->cmd(5)->click();
    EXPECT_EQ(vistos, (QStringList{u"Modificar NIF: "_qs + msg("CLS", 7), QString()}));
    EXPECT_EQ(seleccionado(), u"G11111119");
    // The donor's row has to carry the new number as well, or it would point to a declarant that
    // no longer exists.
    EXPECT_EQ(filas(u"SELECT NIF_DEC FROM DONANTE"_qs), QStringList{u"G11111119"_qs});
    // Exclusive access ends with the command, which lets the other workstation start below.
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());

    // With another workstation running there is no change of number.
    shell_test::Puesto otro(g.programa.ruta(), g.programa.ruta());
    ASSERT_TRUE(otro.orden(u"iniciar"_qs).startsWith(u"OK"));
    lista->cmd(5)->click();
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 19)});
    EXPECT_EQ(seleccionado(), u"G11111119");
    otro.terminar();
}

// Another workstation adds and removes declarants that sort before the row
// the user sees: Modify and Delete act on that row, and one that it removed
// is said and the list loaded again.
TEST_F(ListaDeclarantes, ModifyAndDeleteActOnTheRowShownWhileAnotherWorkstationChangesTheList) {
    auto otra = plat::jet::Database::open(g.programa.ruta(u"TessalW04.mdb"_qs), false, false);
    auto alta = [&](int n, const QString& nombre) {
        // The number is padded to seven digits: n = 10 gives G90000010. The rows are written by
        // plain SQL over a separate connection, so the list is not told of them.
        const QString nif = u"G9%1"_qs.arg(n, 7, 10, QLatin1Char('0'));
        otra->execute(u"INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES) VALUES ('%1', '%2', 'ORVELDA')"_qs.arg(nif, nombre));
        otra->execute(u"INSERT INTO DECLARANTE (NIF, TIPO) VALUES ('%1', 'N')"_qs.arg(nif));
        return nif;
    };
    // Sixty declarants, 10 to 69. With two digits throughout, the order by name is also the order
    // by number, and the list is long enough to be paged.
    for (int n = 10; n < 70; ++n) alta(n, u"ENTIDAD %1"_qs.arg(n));
    abrir();
    list_control::ctrlLista* l = lista->grdDeclarantes;
    ASSERT_TRUE(l->booPaginado());
    // The user scrolls down and clicks a row on screen.
    auto desplazar = [&] { l->scbLista->setValue(20); };
    auto pulsar = [&](int fila) {
        l->SeleccionarFilaGrid(l->grdLista, fila);
        return l->TextMatrix(fila, 1);
    };
    desplazar();
    ASSERT_EQ(l->TextMatrix(l->FirstRow(), 2), u"ENTIDAD 30");
    const QString antes = pulsar(l->FirstRow() + 3);
    // Three names sort ahead of the rest and ENTIDAD 11 goes, so later rows move down by two.
    // ENTIDAD 33 had index 23 and now has 25, while index 23 holds ENTIDAD 31: a command that went
    // by position would open the wrong one.
    alta(1, u"AAA PRIMERA"_qs);
    alta(2, u"AAB SEGUNDA"_qs);
    alta(3, u"AAC TERCERA"_qs);
    otra->execute(u"DELETE FROM DECLARANTE WHERE NIF = 'G90000011'"_qs);

    // Selected before the change and after it, on the first row on screen.
    QStringList abiertos;
    enLaEdicion([&](F_DECLARANTE& v) {
        abiertos << v.txt(0)->Text();
        v.cmd(1)->click();
    });
    lista->cmd(1)->click();
    // This click comes after the first Modify, so it takes whatever row the list now shows at the
    // top.
    const QString visto = pulsar(l->FirstRow());
    lista->cmd(1)->click();
    EXPECT_EQ(abiertos, (QStringList{antes, visto}));
    msgs->scriptAnswer(plat::mb::Yes);
    lista->cmd(2)->click();
    EXPECT_EQ(cajas(), QStringList{msg("PAN", 5) + u": "_qs + msg("PAN", 1)});
    EXPECT_TRUE(filas(u"SELECT NIF FROM DECLARANTE WHERE NIF = '%1'"_qs.arg(visto)).isEmpty());
    // 60 at the start, plus 3 added, minus 1 removed by the other workstation and 1 deleted here,
    // leaves 61.
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM DECLARANTE"_qs), QStringList{u"61"_qs});

    // The row shown removed by the other workstation: neither command runs
    // (no window, no question), the list says so and lands on the row that
    // followed it.
    int32_t guardados = 61;
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        // Each round scrolls again, since the previous one reloaded the list and moved its
        // selection.
        desplazar();
        const QString quitado = l->TextMatrix(l->FirstRow(), 1);
        // The neighbour is noted before the removal, because it is the row on which the selection
        // must land.
        const QString siguiente = l->TextMatrix(l->FirstRow() + 1, 1);
        otra->execute(u"DELETE FROM DECLARANTE WHERE NIF = '%1'"_qs.arg(quitado));
        // The grid still shows the removed row, as it has not been loaded again; the command is
        // what finds out.
        ASSERT_EQ(pulsar(l->FirstRow()), quitado);
        lista->cmd(i)->click();
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 100)});
        // The expected count drops with each round: 60 after Modify, 59 after Delete.
        EXPECT_EQ(l->lngNumRegistros(), --guardados);
        EXPECT_EQ(seleccionado(), siguiente);
        // The highlighted grid row is checked apart from the selected element, as the two must
        // agree.
        EXPECT_EQ(l->TextMatrix(l->grdLista->RowSel(), 1), siguiente);
    }
    // Still the two windows from before the loop: Modify on a removed row opened none.
    EXPECT_EQ(abiertos.size(), 2);
    EXPECT_TRUE(bloqueos().isEmpty());
}

// An attached document that keeps what the list hands it.
class DocumentoVisto : public shell::IDocumentoAnexo {
  public:
    // The texts go to a list owned by the test, so they can be read after the document itself is
    // gone.
    explicit DocumentoVisto(QStringList* p_Visto) : m_Visto(p_Visto) {}
    void AsignarCampo(bool p_booRepresentante, const QString& p_strClave, const QString& p_strValor) override {
        *m_Visto << (p_booRepresentante ? u"R:"_qs : QString()) + p_strClave + u'=' + p_strValor;
    }
    // The body and the concepts are read only when the document is shown, so they come after the
    // fields in the expected list.
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) override {
        *m_Visto << u"organo="_qs + strOrgano << u"conceptos="_qs + QString::number(colConceptos.count())
                 << p_strIdioma + u' ' + p_strModelo + (p_booPruebas ? u" pruebas"_qs : QString());
    }

  private:
    QStringList* m_Visto;
};

TEST_F(ListaDeclarantes, TheAttachedDocumentsTakeTheSelectedDeclarantsIdentity) {
    grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
    // Typed in Castilian: the Basque document names the province in Basque.
    datos(u"UPDATE PERSONAS SET NUMERO = 0, ESCALERA = '2', PISO = '3', MANO = 'B', PRO_DES = 'MADRID', PRO_COD = 28 "
          u"WHERE NIF = '%1'"_qs.arg(kNifAsociacion));
    abrir();
    EXPECT_FALSE(lista->mnuDocAdjuntos(1)->isVisible());
    EXPECT_FALSE(lista->mnuDocAdjuntos(2)->isEnabled()) << "off while their library is not there";
    delete lista;
    lista = nullptr;

    QStringList visto;
    // The providers are in place before the list is opened again, and the menu entry that was off
    // is then on.
    shell::proveedores().requerimiento = [&] { return std::make_unique<DocumentoVisto>(&visto); };
    shell::proveedores().recurso = [&] { return std::make_unique<DocumentoVisto>(&visto); };
    abrir(u"E"_qs);
    EXPECT_TRUE(lista->mnuDocAdjuntos(2)->isEnabled());
    lista->mnuDocAdjuntos_Click(2);
    EXPECT_EQ(visto, (QStringList{u"NIF="_qs + kNifAsociacion, u"NOM=AMIGOS"_qs, u"CPO=53001"_qs, u"VIA=CL MAYOR"_qs,
                                  u"MUN=ORVELDA"_qs, u"ESC=2"_qs, u"PTA=B"_qs, u"NUM="_qs, u"PISO=3"_qs,
                                  u"PRO=MADRIL"_qs, u"R:NOM=MARTIN SOLA EVA"_qs,
                                  u"organo="_qs + shell::Tessal_MAIN::strObtenerMensaje(u"PAN"_qs, 63, u"E"_qs),
                                  u"conceptos=1"_qs, u"E 182"_qs}));
    // Both documents write to the same list, so the lines of the first are cleared before the
    // second is shown.
    visto.clear();
    // The draft mark follows the version's revision, as from the main window,
    // whatever the program INI says.
    plat::ini::writeString(shell::strFicheroINIPrograma(), u"Opciones"_qs, u"MarcaPruebas"_qs, u"S"_qs);
    lista->mnuDocAdjuntos_Click(3);
    EXPECT_TRUE(visto.contains(u"organo="_qs)) << "an appeal is addressed to no body";
    EXPECT_TRUE(visto.contains(objects::clsgestorObjetos::VersionRevision() > 0 ? u"E 182 pruebas"_qs : u"E 182"_qs))
        << visto.join(u',').toStdString();
    // The lambdas refer to the local visto, so they are removed before it goes out of scope.
    shell::proveedores() = {};
    sinCajas();
}

TEST_F(ListaDeclarantes, ReopenedFromTheDonorListItSelectsTheDeclarant) {
    grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
    grabarDeclarante(kNifOtraAsociacion, u"OTROS"_qs);
    // OTROS is the second row by name, so a list that merely stayed on its first row would not
    // pass.
    abrir(u"C"_qs, kNifOtraAsociacion, true);
    EXPECT_EQ(seleccionado(), kNifOtraAsociacion);
}

TEST_F(ListaDeclarantes, CaptionsInBothLanguages) {
    grabarDeclarante(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs);
    grabarDeclarante(kNifOtraAsociacion, u"ZUBIRI ELKARTEA"_qs);
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        tessal_test::expectCaptionsFit(lista, idioma);
        EXPECT_EQ(lista->windowTitle(), idioma == u"C" ? u"Declarantes" : u"Aitortzaileak");
        EXPECT_EQ(lista->grdDeclarantes->strNumRegistros(), shell::Tessal_MAIN::strObtenerMensaje(u"PAN"_qs, 61, idioma));
        tessal_test::saveScreenshot(lista, u"F_DECLARANTE_LISTA_"_qs + idioma);
        // Each language needs a fresh window, because strIdioma is set before activation; the null
        // keeps TearDown from deleting the last one again.
        delete lista;
        lista = nullptr;
    }
    sinCajas();
}

}  // namespace
