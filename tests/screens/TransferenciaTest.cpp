/*
 * Moves values between object instances in memory and the controls of a test window, in both
 * directions, and checks what the controls, the instances and the message boxes hold afterwards.
 * The fixture loads the interface tables and picks the bindings of one window; tests then fill an
 * instance, run a transfer and read the other side. Failures surface as boxes, and reading the
 * boxes clears them, so each check sees those raised since the last one. Later tests act on single
 * controls, captions and the start window. Rows added to the tables take effect after loading
 * again.
 */
#include <QMdiArea>

#include "Ventana.h"
#include "screens/F_INICIO.h"

namespace screens_test {
namespace {

using plat::Amount;
using plat::Value;

// Holds a window with its controls and the bindings for it. The base SetUp has to run before the
// load, and the bindings can be fetched after the load has filled the manager.
class Transferencia : public ConGestor {
  protected:
    void SetUp() override {
        ConGestor::SetUp();
        ASSERT_TRUE(cargar());
        sinCajas();
        interfaz = gestor.Interfaces->item(QStringLiteral("F_PRUEBA"));
    }
    // Gives a reference into d, so a change made through it is a change to d itself.
    objects::InstanciaObjeto& persona(objects::DatosObjetos& d) { return *d.item(QStringLiteral("PERSONA")); }
    void poner(objects::DatosObjetos& d, const char* p, const Value& x) {
        objetos.AsignarValor(QStringLiteral("PERSONA"), QString::fromLatin1(p), x, persona(d));
    }
    Value leer(objects::DatosObjetos& d, const char* p) { return persona(d).item(QString::fromLatin1(p)); }

    VentanaPrueba v;
    screens::clsInterfazPantallaPtr interfaz;
};

// Goes round once with different values on the way back, so a control left untouched by either
// transfer is noticed.
TEST_F(Transferencia, MemoryToScreenToMemoryThroughEveryKind) {
    objects::DatosObjetos d = datos();
    poner(d, "NIF", QStringLiteral("12345678Z"));
    poner(d, "NOMBRE", QStringLiteral("ANA PEREZ"));
    poner(d, "EDAD", int32_t(41));
    // Raw amounts count ten-thousandths: 12345000 is 1234.5, shown as "1.234,50", and "2.000,25"
    // comes back as 20002500.
    poner(d, "SALDO", Amount::fromRaw(12345000));
    // The combo is bound by key, not by position: 29 selects "Málaga", and the entry at index 0
    // comes back as 53.
    poner(d, "PROVINCIA", int32_t(29));
    poner(d, "SOCIO", true);
    poner(d, "FISICA", false);
    poner(d, "JURIDICA", true);
    poner(d, "ESTADO", QStringLiteral("Alta"));
    poner(d, "CUOTA", int32_t(7));
    EXPECT_TRUE(interfaz->booMEM_PAN(&v, d, objetos, QStringLiteral("C")));
    sinCajas();
    EXPECT_EQ(v.txtNif->text(), u"12345678Z");
    EXPECT_EQ(v.ctlNombre->Text(), u"ANA PEREZ");
    EXPECT_EQ(v.txtEdad->text(), u"41");
    EXPECT_EQ(v.ctlSaldo->Text(), u"1.234,50");
    EXPECT_EQ(v.cboProvincia->currentText(), u"Málaga");
    EXPECT_TRUE(v.chkSocio->isChecked());
    EXPECT_FALSE(v.opt0->isChecked());
    EXPECT_TRUE(v.opt1->isChecked());
    EXPECT_EQ(v.lblEstado->text(), u"Alta");
    EXPECT_EQ(v.sinoCuota->Text(), u"7");

    // The user changes every field; the values come back in their memory types.
    v.txtNif->setText(QStringLiteral(" 87654321X "));
    v.ctlNombre->setText(QStringLiteral("LUIS"));
    v.txtEdad->setText(QStringLiteral("7"));
    v.ctlSaldo->setText(QStringLiteral("2.000,25"));
    v.cboProvincia->setCurrentIndex(0);
    v.chkSocio->setChecked(false);
    // Checking one option releases the other, so JURIDICA returns false although nothing sets opt1
    // directly.
    v.opt0->setChecked(true);
    v.lblEstado->setText(QStringLiteral("Baja"));
    v.sinoCuota->setText(QStringLiteral("3"));
    // A fresh set of instances, so the values read below can come from the window alone and not
    // from what was put into d.
    objects::DatosObjetos e = datos();
    EXPECT_TRUE(interfaz->booPAN_MEM(&v, e, objetos, QStringLiteral("C")));
    sinCajas();
    EXPECT_EQ(leer(e, "NIF"), Value(QStringLiteral("87654321X")));
    EXPECT_EQ(leer(e, "NOMBRE"), Value(QStringLiteral("LUIS")));
    EXPECT_EQ(leer(e, "EDAD"), Value(int32_t(7)));
    EXPECT_EQ(leer(e, "SALDO"), Value(Amount::fromRaw(20002500)));
    EXPECT_EQ(leer(e, "PROVINCIA"), Value(int32_t(53)));
    EXPECT_EQ(leer(e, "SOCIO"), Value(false));
    EXPECT_EQ(leer(e, "FISICA"), Value(true));
    EXPECT_EQ(leer(e, "JURIDICA"), Value(false));
    EXPECT_EQ(leer(e, "ESTADO"), Value(QStringLiteral("Baja")));
    EXPECT_EQ(leer(e, "CUOTA"), Value(int32_t(3)));
}

TEST_F(Transferencia, EmptyAndZeroValues) {
    objects::DatosObjetos d = datos();
    // Leaves something in the box, so that the transfer has to blank it for a 0.
    v.txtEdad->setText(QStringLiteral("9"));
    EXPECT_TRUE(interfaz->booMEM_PAN(&v, d, objetos, QStringLiteral("C")));
    // A zero whole number without a format, and a zero amount, show as empty.
    EXPECT_TRUE(v.txtEdad->text().isEmpty());
    EXPECT_TRUE(v.ctlSaldo->Text().isEmpty());
    EXPECT_TRUE(v.sinoCuota->Text().isEmpty());

    // No selection in the combo stores 0; a negative amount without sign 0.
    v.cboProvincia->setCurrentIndex(-1);
    v.ctlSaldo->setText(QStringLiteral("-5,00"));
    // A value other than 0 beforehand shows that the empty selection really overwrites it.
    poner(d, "PROVINCIA", int32_t(28));
    EXPECT_TRUE(interfaz->booPAN_MEM(&v, d, objetos, QStringLiteral("C")));
    EXPECT_EQ(leer(d, "PROVINCIA"), Value(int32_t(0)));
    EXPECT_EQ(leer(d, "SALDO"), Value(Amount()));
    sinCajas();
}

TEST_F(Transferencia, AMissingControlFailsOnlyItsRow) {
    // Deleting a child widget also takes it off its parent, so the window no longer finds the name
    // and does not delete it twice.
    delete v.chkSocio;
    objects::DatosObjetos d = datos();
    poner(d, "NIF", QStringLiteral("X"));
    EXPECT_FALSE(interfaz->booMEM_PAN(&v, d, objetos, QStringLiteral("C")));
    EXPECT_EQ(
        cajas(),
        QStringList{QStringLiteral("Asignar control: La ventana 'F_PRUEBA' no tiene el control 'chkSocio'")});
    // chkSocio is bound ahead of txtNif, so a filled txtNif proves that the loop went on after the
    // failure.
    EXPECT_EQ(v.txtNif->text(), u"X");
    EXPECT_FALSE(interfaz->booPAN_MEM(&v, d, objetos, QStringLiteral("C")));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Asignar control")});
}

// The row without its property raises two boxes, the first naming object, property and control.
// The control keeps its old text, and the other rows are still transferred.
TEST_F(Transferencia, AnInstanceWithoutTheBoundPropertyNamesIt) {
    objects::DatosObjetos d = datos();
    poner(d, "ESTADO", QStringLiteral("Alta"));
    persona(d).remove(QStringLiteral("NIF"));
    v.txtNif->setText(QStringLiteral("antes"));
    EXPECT_FALSE(interfaz->booMEM_PAN(&v, d, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas(),
              (QStringList{QStringLiteral("Transferencia: PERSONA.NIF (control 'txtNif'): La instancia del "
                                          "objeto 'PERSONA' no tiene la propiedad 'NIF'"),
                           QStringLiteral(": Variable de tipo no tratable '0'")}));
    EXPECT_EQ(v.txtNif->text(), u"antes");
    EXPECT_EQ(v.lblEstado->text(), u"Alta");
}

TEST_F(Transferencia, GridAndListTextsNeedNoWindow) {
    objects::DatosObjetos d = datos();
    poner(d, "NIF", QStringLiteral("A1"));
    poner(d, "SALDO", Amount::fromRaw(12345000));
    poner(d, "SOCIO", true);
    // Ten fields in binding order, separated by nine tabs. Booleans become "S" or "N", and the
    // unset province and numbers give empty fields, so columns keep their places.
    const QString fila = interfaz->strMEM_GRID(d, objetos, &gestor, QStringLiteral("C"));
    // Binding order: cboProvincia, chkSocio, ctlNombre, ctlSaldo, lblEstado, opt(0), opt(1), sinoCuota,
    // txtEdad(0), txtNif.
    EXPECT_EQ(fila, QStringLiteral("\tS\t\t1.234,50\t\tN\tN\t\t\tA1"));
    // The same texts as a collection counted from 1: item 4 is the amount, the fourth binding. A
    // null collection is accepted and raises no box.
    plat::Collection<QString> lista;
    interfaz->MEM_LIST(d, objetos, &gestor, QStringLiteral("C"), &lista);
    EXPECT_EQ(lista.count(), 10);
    EXPECT_EQ(lista.item(4), u"1.234,50");
    interfaz->MEM_LIST(d, objetos, &gestor, QStringLiteral("C"), nullptr);
    sinCajas();

    // With no bindings there is nothing to fail: the text is empty, both transfers succeed, and
    // not even a manager is needed.
    screens::clsInterfazPantalla vacia;
    EXPECT_TRUE(vacia.strMEM_GRID(d, objetos, nullptr, QStringLiteral("C")).isEmpty());
    EXPECT_TRUE(vacia.booMEM_PAN(&v, d, objetos, QStringLiteral("C")));
    EXPECT_TRUE(vacia.booPAN_MEM(&v, d, objetos, QStringLiteral("C")));
}

TEST_F(Transferencia, PreparationFromFormatsAndTheDictionary) {
    // Preparation sets limits, alignment, accepted characters and tooltips, combining the
    // binding's format with the dictionary; the language picks the tooltip text.
    gestor.InicializarInterfaz(&v, objetos, QStringLiteral("F_PRUEBA"), QStringLiteral("E"));
    sinCajas();
    // IMPORTE: the format's 21 and 2, the dictionary's length as digits.
    EXPECT_EQ(v.ctlSaldo->lngMaxLength(), 21);
    EXPECT_EQ(v.ctlSaldo->lngDecimales, 2);
    EXPECT_EQ(v.ctlSaldo->lngNumeroMaximoDigitos, 10);
    EXPECT_FALSE(v.ctlSaldo->booSigno());
    EXPECT_EQ(v.ctlSaldo->intAlineacion(), 1);
    EXPECT_EQ(v.ctlSaldo->strToolTipText(), u"Saldoa");
    // TEXTO: the dictionary's length and the character classes.
    EXPECT_EQ(v.ctlNombre->lngMaxLength(), 20);
    EXPECT_TRUE(v.ctlNombre->booMayusculas());
    EXPECT_FALSE(v.ctlNombre->booCualquierCaracter);
    EXPECT_TRUE(v.ctlNombre->booAlfabeticos);
    EXPECT_EQ(v.ctlNombre->strOtrosCaracteres, u"-.");
    // No format: the dictionary's length.
    EXPECT_EQ(v.txtNif->maxLength(), 9);
    EXPECT_TRUE(v.txtNif->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(v.txtEdad->alignment() & Qt::AlignRight);
    EXPECT_EQ(v.txtEdad->maxLength(), 3);
    EXPECT_EQ(v.sinoCuota->strIdioma, u"E");
    EXPECT_EQ(v.sinoCuota->strToolTipText, u"Kuota");
    EXPECT_EQ(v.chkSocio->toolTip(), u"Bazkidea");

    // An unknown interface name is reported in a box.
    gestor.InicializarInterfaz(&v, objetos, QStringLiteral("F_NADA"), QStringLiteral("C"));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Inicializar Interfaz")});
}

TEST_F(Transferencia, NumberFormatWithDictionaryDecimals) {
    // CUOTA has length 6 and 2 decimals; a NUMERO format of length 0 gets 7.
    almacen.agregar(QStringLiteral("INTERFACES_PAN"),
                    {QStringLiteral("F_CUOTA"), QStringLiteral("PERSONA"), QStringLiteral("CUOTA"),
                     QStringLiteral("ctlSaldo"), QStringLiteral("-1"), QStringLiteral("CUSTOM_TEXTBOX"),
                     QStringLiteral("NUMERO"), QString()});
    ASSERT_TRUE(cargar());
    gestor.InicializarInterfaz(&v, objetos, QStringLiteral("F_CUOTA"), QStringLiteral("C"));
    sinCajas();
    EXPECT_EQ(v.ctlSaldo->lngDecimales, 2);
    // One place more than the 6 digits.
    EXPECT_EQ(v.ctlSaldo->lngMaxLength(), 7);
    EXPECT_EQ(v.ctlSaldo->lngNumeroMaximoDigitos, 6);
}

// The same fixture under its own name, for operations that address one control by object and
// property.
class Operaciones : public Transferencia {};

TEST_F(Operaciones, DisableAndEnableATypedInputBox) {
    const QString p = QStringLiteral("F_PRUEBA"), o = QStringLiteral("PERSONA");
    gestor.DesHabilitar(o, QStringLiteral("NOMBRE"), &v, p);
    EXPECT_FALSE(v.ctlNombre->Enabled());
    // Disabling also takes the box out of the tab order and changes its background; enabling has
    // to undo all three.
    EXPECT_FALSE(v.ctlNombre->booTabStop());
    EXPECT_EQ(v.ctlNombre->lngBackColor(), 0xC0FFFF);
    gestor.Habilitar(o, QStringLiteral("NOMBRE"), &v, p);
    EXPECT_TRUE(v.ctlNombre->Enabled());
    EXPECT_TRUE(v.ctlNombre->booTabStop());
    EXPECT_EQ(v.ctlNombre->lngBackColor(), 0xFFFFFF);

    gestor.DesHabilitar(o, QStringLiteral("PROVINCIA"), &v, p);
    EXPECT_FALSE(v.cboProvincia->isEnabled());
    // A plain combo has no tab stop property of its own, so its focus policy must lose the tab
    // bit.
    EXPECT_FALSE(v.cboProvincia->focusPolicy() & Qt::TabFocus);
    sinCajas();
}

TEST_F(Operaciones, EmptySendFocusAndFind) {
    const QString p = QStringLiteral("F_PRUEBA"), o = QStringLiteral("PERSONA");
    v.lblEstado->setText(QStringLiteral("Alta"));
    gestor.Vaciar(o, QStringLiteral("ESTADO"), &v, p);
    EXPECT_TRUE(v.lblEstado->text().isEmpty());
    // Emptying leaves a check box as it is, unlike the label above.
    v.chkSocio->setChecked(true);
    gestor.Vaciar(o, QStringLiteral("SOCIO"), &v, p);
    EXPECT_TRUE(v.chkSocio->isChecked());
    // A whole number sent to a text box arrives as its text.
    gestor.EnviarValor(o, QStringLiteral("NIF"), 42, &v, p);
    EXPECT_EQ(v.txtNif->text(), u"42");
    gestor.Enfocar(o, QStringLiteral("NIF"), &v, p);
    sinCajas();

    // Starts on an unrelated control, so both the hit and the reset to null below are visible
    // changes.
    QObject* c = v.cmdAceptar;
    EXPECT_TRUE(
        gestor.booObtenerReferenciaControl(&v, QStringLiteral("f_prueba"), o, QStringLiteral("saldo"), c));
    EXPECT_EQ(c, v.ctlSaldo);
    // An unknown interface and an unknown property are both refused, under different box titles,
    // and the first also sets the reference to null.
    EXPECT_FALSE(
        gestor.booObtenerReferenciaControl(&v, QStringLiteral("F_NADA"), o, QStringLiteral("NIF"), c));
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Obtener Referencia de Control")});
    EXPECT_FALSE(gestor.booObtenerReferenciaControl(&v, p, o, QStringLiteral("OTRA"), c));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Obtener Control")});
}

TEST_F(Operaciones, CaptionsInBothLanguages) {
    const auto& d = gestor.Definiciones->item(QStringLiteral("F_PRUEBA"));
    struct Caso {
        const char* idioma;
        const char* form;
        const char* boton;
        const char* menu;
    };
    // Just the capital "E" gives Basque; "e" and an empty language fall back to Spanish. Beginning
    // with Basque makes the second case replace every caption.
    const Caso casos[] = {{"E", "Pertsonaren fitxa", "&Onartu", "&Fitxategia"},
                          {"C", "Ficha de persona", "&Aceptar", "&Archivo"},
                          {"e", "Ficha de persona", "&Aceptar", "&Archivo"},
                          {"", "Ficha de persona", "&Aceptar", "&Archivo"}};
    for (const Caso& c : casos) {
        // The result is false even when no box is raised, so the boxes tell whether something went
        // wrong.
        EXPECT_FALSE(d->booInicializarPantalla(&v, QString::fromLatin1(c.idioma), false));
        sinCajas();
        EXPECT_EQ(v.windowTitle(), S(c.form));
        EXPECT_EQ(v.cmdAceptar->text(), S(c.boton));
        EXPECT_EQ(v.mnuArchivo->text(), S(c.menu));
        EXPECT_TRUE(v.txtNif->text().isEmpty());
    }
    EXPECT_EQ(v.opt1->text(), S("Jurídica"));
    EXPECT_EQ(v.fraDatos->title(), u"Datos");

    // A multiple-document child is captioned as its own window.
    QMdiArea area;
    auto* hija = new VentanaPrueba;
    // The area wraps the child in a subwindow and takes ownership. The child is then no top-level
    // window, so the title must be set on the widget itself and not on its window().
    area.addSubWindow(hija);
    EXPECT_FALSE(d->booInicializarPantalla(hija, QStringLiteral("E"), false));
    sinCajas();
    EXPECT_EQ(hija->windowTitle(), S("Pertsonaren fitxa"));
    EXPECT_EQ(hija->cmdAceptar->text(), S("&Onartu"));

    delete v.lblNif;
    d->booInicializarPantalla(&v, QStringLiteral("E"), true);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Asignar control")});
    // The missing label costs one box; the remaining controls still get their Basque captions.
    EXPECT_EQ(v.chkSocio->text(), u"Bazkidea");
}

TEST(PantallaInicio, MessagesAndUnload) {
    screens::clsGestorPantallas gestor;
    std::unique_ptr<screens::F_INICIO> f;
    gestor.ObtenerPantallaInicio(f);
    // The start window is handed over hidden, so its texts can be filled in before show() composes
    // them.
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible());
    f->strAplicacion = QStringLiteral("Declaración 182");
    f->strEjercicio = QStringLiteral("2004");
    f->show();
    EXPECT_EQ(f->strTextoCaption(), u"Orveldia");
    EXPECT_EQ(f->strTextoAplicacion(), QStringLiteral("Declaración 182\r\n2004"));
    EXPECT_EQ(f->strTextoMensaje(), S("Iniciando Aplicación ..."));
    // Each message gets " ..." appended, an empty one too.
    f->setStrMensaje(QStringLiteral("Cargando el gestor de pantallas"));
    EXPECT_EQ(f->strTextoMensaje(), u"Cargando el gestor de pantallas ...");
    f->setStrMensaje(QString());
    EXPECT_EQ(f->strTextoMensaje(), u" ...");
    // The application text is composed the first time the window is shown; a later change of the
    // year is not picked up by hiding and showing.
    f->strEjercicio = QStringLiteral("2005");
    f->hide();
    f->show();
    EXPECT_EQ(f->strTextoAplicacion(), QStringLiteral("Declaración 182\r\n2004"));
    f->Descargar();
    EXPECT_FALSE(f->isVisible());
    // Unloading twice is allowed. Messages sent afterwards are ignored, so the last text stays,
    // and the object remains readable because f still owns it.
    f->Descargar();
    f->setStrMensaje(QStringLiteral("tarde"));
    EXPECT_EQ(f->strTextoMensaje(), u" ...");
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

// A control that exists but whose kind is unknown, entered in both tables so that transfers and
// captions meet it.
TEST_F(Transferencia, ARowNamingAnUnknownKind) {
    almacen.agregar(
        QStringLiteral("INTERFACES_PAN"),
        {QStringLiteral("F_RARO"), QStringLiteral("PERSONA"), QStringLiteral("NIF"), QStringLiteral("txtNif"),
         QStringLiteral("-1"), QStringLiteral("RARO"), QString(), QString()});
    almacen.agregar(QStringLiteral("DEFINICIONES_PAN"),
                    {QStringLiteral("F_RARO"), QStringLiteral("txtNif"), QStringLiteral("-1"),
                     QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("RARO")});
    ASSERT_TRUE(cargar());
    // Fetched after the reload, since the fixture's own bindings belong to another interface.
    auto raro = gestor.Interfaces->item(QStringLiteral("F_RARO"));
    objects::DatosObjetos d = datos();
    poner(d, "NIF", QStringLiteral("X1"));
    v.txtNif->setText(QStringLiteral("antes"));
    // The control procedures report the kind; the transfer goes on.
    EXPECT_TRUE(raro->booMEM_PAN(&v, d, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("Asignar Valor: Tipo de control no tratable: 'RARO'")});
    EXPECT_EQ(v.txtNif->text(), u"antes");
    EXPECT_TRUE(raro->booPAN_MEM(&v, d, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("Recuperar Valor: Tipo de control no tratable: 'RARO'")});
    // Reading back yields an empty string, which replaces the "X1" held in memory.
    EXPECT_EQ(leer(d, "NIF"), plat::Value(QString()));
    gestor.Definiciones->item(QStringLiteral("F_RARO"))
        ->booInicializarPantalla(&v, QStringLiteral("C"), false);
    EXPECT_EQ(cajas(),
              QStringList{QStringLiteral(
                  "Asignar Descripcion: No se encuentra el tipo de control 'RARO' del control 'txtNif'")});
}

}  // namespace
}  // namespace screens_test
