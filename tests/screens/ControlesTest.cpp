/*
 * Checks the functions that treat a window's controls by name, index and a kind written as text. A
 * control is first looked up on the window, and the other functions then write, read, caption or
 * prepare it according to the kind. Faults are not thrown at the caller here but shown as message
 * boxes, so the tests compare the boxes as well as the state of the control. Reading a box list
 * also empties it, which lets one test check several faults in turn.
 */
#include "Ventana.h"
#include "screens/B_Controles.h"

namespace screens_test {
namespace {

namespace B = screens::B_Controles;

class Controles : public ConMensajes {
  protected:
    // Returns null when the lookup fails, since a failed lookup leaves the output pointer as it
    // was.
    QObject* buscar(const QString& nombre, int indice, const QString& tipo = QStringLiteral("TEXTBOX")) {
        QObject* c = nullptr;
        B::booAsignarControl(&v, nombre, indice, tipo, c);
        return c;
    }
    // Starts from a text no control holds, so a read that left its output untouched would show up
    // as "sin leer" instead of passing for an empty value.
    QString leer(QObject* c, const QString& tipo) {
        QString s = QStringLiteral("sin leer");
        B::RecuperarValorControl(c, tipo, s);
        return s;
    }
    VentanaPrueba v;
};

TEST_F(Controles, LookupByNameIndexAndKind) {
    // Names are compared without regard to case, and index -1 asks for a control that is not a
    // member of an array.
    EXPECT_EQ(buscar(QStringLiteral("TXTNIF"), -1), v.txtNif);
    EXPECT_EQ(buscar(QStringLiteral("opt"), 1), v.opt1);
    EXPECT_EQ(buscar(QStringLiteral("txtEdad"), 0), v.txtEdad);
    EXPECT_EQ(buscar(QStringLiteral("mnuArchivo"), -1, QStringLiteral("MENU")), v.mnuArchivo);
    // For the kind FORM the window itself is the answer, whatever name and index are given.
    EXPECT_EQ(buscar(QStringLiteral("cualquiera"), 3, QStringLiteral("FORM")), &v);
    sinCajas();

    // A stand-alone name asked as an array member, a member asked alone, a
    // missing name, and "form" in small letters: each is a missing control.
    QObject* c = v.cmdAceptar;
    // The output starts at another control, so the next check can show that a failure does not
    // overwrite it.
    EXPECT_FALSE(B::booAsignarControl(&v, QStringLiteral("txtNif"), 0, QStringLiteral("TEXTBOX"), c));
    EXPECT_EQ(c, v.cmdAceptar);
    EXPECT_FALSE(B::booAsignarControl(&v, QStringLiteral("opt"), -1, QStringLiteral("OPTION"), c));
    EXPECT_FALSE(B::booAsignarControl(&v, QStringLiteral("txtFalta"), -1, QStringLiteral("TEXTBOX"), c));
    EXPECT_FALSE(B::booAsignarControl(&v, QStringLiteral("F_PRUEBA"), -1, QStringLiteral("form"), c));
    const QStringList m = cajas();
    ASSERT_EQ(m.size(), 4);
    // The message adds the index in brackets only when one was asked for: txtNif(0) here, but
    // plain txtFalta for index -1.
    EXPECT_EQ(m[0], S("Asignar control: La ventana 'F_PRUEBA' no tiene el control 'txtNif(0)'"));
    EXPECT_EQ(m[2], S("Asignar control: La ventana 'F_PRUEBA' no tiene el control 'txtFalta'"));
}

TEST_F(Controles, ValuesWrittenAndReadByKind) {
    // One round trip: the text written to the control and the text expected back, which differ
    // where blanks are trimmed or the value is not accepted.
    struct Caso {
        QObject* control;
        const char* tipo;
        QString escrito, leido;
    };
    // The cases run in order on shared controls. The combo keeps code 28 through "7", "abc" and an
    // empty text, none of which selects an item or raises a message, until " 29 " moves it. For a
    // check box "X" counts as no. An option button still reads S after an empty text and is
    // cleared by " n ". The kind itself may be in small letters or end in a blank.
    const Caso casos[] = {
        {v.txtNif, "TEXTBOX", QStringLiteral(" 1234 "), QStringLiteral("1234")},
        {v.ctlNombre, "custom_textbox ", QStringLiteral("ANA "), QStringLiteral("ANA")},
        {v.sinoCuota, "CUSTOM_SINO", QStringLiteral(" S "), QStringLiteral("S")},
        {v.lblEstado, "LABEL", QStringLiteral(" Alta "), QStringLiteral("Alta")},
        {v.chkSocio, "CHECK", QStringLiteral("s"), QStringLiteral("S")},
        {v.chkSocio, "CHECK", QStringLiteral("X"), QStringLiteral("N")},
        {v.opt0, "OPTION", QString(), QStringLiteral("S")},
        {v.opt0, "OPTION", QStringLiteral(" n "), QStringLiteral("N")},
        {v.opt1, "OPTION", QStringLiteral("S"), QStringLiteral("S")},
        {v.cboProvincia, "COMBO", QStringLiteral("28"), QStringLiteral("28")},
        {v.cboProvincia, "COMBO", QStringLiteral("7"), QStringLiteral("28")},
        {v.cboProvincia, "COMBO", QStringLiteral("abc"), QStringLiteral("28")},
        {v.cboProvincia, "COMBO", QString(), QStringLiteral("28")},
        {v.cboProvincia, "COMBO", QStringLiteral(" 29 "), QStringLiteral("29")},
    };
    for (const Caso& c : casos) {
        const QString tipo = QString::fromLatin1(c.tipo);
        B::AsignarValorControl(c.control, tipo, c.escrito);
        EXPECT_EQ(leer(c.control, tipo), c.leido) << c.tipo << " '" << c.escrito.toStdString() << "'";
    }
    sinCajas();
    // The blanks are removed on reading, not on writing: the text box still holds them.
    EXPECT_TRUE(v.txtNif->text() == u" 1234 ");
}

TEST_F(Controles, AnOptionButtonIsClearedByN) {
    B::AsignarValorControl(v.opt1, QStringLiteral("OPTION"), QStringLiteral("S"));
    EXPECT_TRUE(v.opt1->isChecked());
    // Qt does not let the checked button of an auto-exclusive set be unchecked directly, so
    // clearing it needs that property off for a moment. The last check makes sure it is on again,
    // or the buttons would stop excluding each other.
    B::AsignarValorControl(v.opt1, QStringLiteral("OPTION"), QStringLiteral("N"));
    EXPECT_FALSE(v.opt1->isChecked());
    EXPECT_FALSE(v.opt0->isChecked());
    EXPECT_TRUE(v.opt1->autoExclusive());
    sinCajas();
}

TEST_F(Controles, ComboWithoutSelectionAndGreyedCheck) {
    EXPECT_EQ(leer(v.cboProvincia, QStringLiteral("COMBO")), QString());
    v.chkSocio->setTristate(true);
    v.chkSocio->setCheckState(Qt::PartiallyChecked);
    // The greyed state reads as N although the control's Value is 2, so only a full check mark
    // counts as S.
    EXPECT_EQ(leer(v.chkSocio, QStringLiteral("CHECK")), u"N");
    EXPECT_EQ(screens::leerMiembro(v.chkSocio, QStringLiteral("Value")).toInt(), 2);
    sinCajas();
    // 40000 does not fit in 16 signed bits, whose highest value is 32767. Unlike an unknown code,
    // which is passed over silently, this is reported, and the combo stays without a selection.
    B::AsignarValorControl(v.cboProvincia, QStringLiteral("COMBO"), QStringLiteral("40000"));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Control: Asignar Valor")});
    EXPECT_EQ(v.cboProvincia->currentIndex(), -1);
}

TEST_F(Controles, KindsAnOperationDoesNotHandle) {
    // The unknown kind still sets the output, to an empty text, and reports itself once for the
    // read and once for the write.
    EXPECT_EQ(leer(v.cmdAceptar, QStringLiteral("BOTON")), QString());
    B::AsignarValorControl(v.cmdAceptar, QStringLiteral("BOTON"), QStringLiteral("x"));
    EXPECT_EQ(cajas(), (QStringList{QStringLiteral("Recuperar Valor: Tipo de control no tratable: 'BOTON'"),
                                    QStringLiteral("Asignar Valor: Tipo de control no tratable: 'BOTON'")}));
    // A kind that names the wrong control: the missing member is named.
    EXPECT_EQ(leer(v.chkSocio, QStringLiteral("TEXTBOX")), QString());
    EXPECT_EQ(cajas(), QStringList{QStringLiteral(
                           "Control: Recuperar valor: El control 'chkSocio' no admite la propiedad 'Text'")});
    // A failed check box read gives N, not an empty text, so the caller can tell the fault only
    // from the message.
    EXPECT_EQ(leer(v.txtNif, QStringLiteral("CHECK")), u"N");
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Control: Recuperar valor")});
}

TEST_F(Controles, CaptionsByKind) {
    B::AsignarDescripcionControl(v.lblNif, QStringLiteral("label"), QStringLiteral("NIF:"));
    B::AsignarDescripcionControl(v.chkSocio, QStringLiteral("CHECK"), QStringLiteral("Socio"));
    B::AsignarDescripcionControl(v.opt0, QStringLiteral("OPTION"), QStringLiteral("Uno"));
    B::AsignarDescripcionControl(v.cmdAceptar, QStringLiteral("BOTON"), QStringLiteral("&Aceptar"));
    B::AsignarDescripcionControl(v.fraDatos, QStringLiteral("FRAME"), QStringLiteral("Datos"));
    B::AsignarDescripcionControl(v.mnuArchivo, QStringLiteral("MENU"), QStringLiteral("&Archivo"));
    B::AsignarDescripcionControl(&v, QStringLiteral("FORM"), QStringLiteral("Ficha"));
    // Text boxes and combos have no caption. Their kinds are known, so the call does nothing and
    // shows no message, unlike the unknown kind at the end of this test.
    B::AsignarDescripcionControl(v.txtNif, QStringLiteral("TEXTBOX"), QStringLiteral("no"));
    B::AsignarDescripcionControl(v.cboProvincia, QStringLiteral("COMBO"), QStringLiteral("no"));
    sinCajas();
    EXPECT_EQ(v.lblNif->text(), u"NIF:");
    EXPECT_EQ(v.chkSocio->text(), u"Socio");
    EXPECT_EQ(v.opt0->text(), u"Uno");
    EXPECT_EQ(v.cmdAceptar->text(), u"&Aceptar");
    EXPECT_EQ(v.fraDatos->title(), u"Datos");
    EXPECT_EQ(v.mnuArchivo->text(), u"&Archivo");
    EXPECT_EQ(v.windowTitle(), u"Ficha");
    EXPECT_TRUE(v.txtNif->text().isEmpty());

    B::AsignarDescripcionControl(v.lblNif, QStringLiteral("ETIQUETA"), QStringLiteral("x"));
    EXPECT_EQ(
        cajas(),
        QStringList{QStringLiteral(
            "Asignar Descripcion: No se encuentra el tipo de control 'ETIQUETA' del control 'lblNif'")});
}

TEST_F(Controles, PreparationByKind) {
    // The alignment is accepted in small letters and with blanks around it: " der " aligns to the
    // right.
    B::InicializarControl(v.txtNif, QStringLiteral("TEXTBOX"), QStringLiteral(" der "),
                          QStringLiteral("TEXTO"), true, true, 9, QStringLiteral("NIF"), 0, 0, false, true,
                          true, false, QStringLiteral("-"), QStringLiteral("#"));
    EXPECT_EQ(v.txtNif->maxLength(), 9);
    EXPECT_TRUE(v.txtNif->alignment() & Qt::AlignRight);
    EXPECT_EQ(v.txtNif->toolTip(), u"NIF");

    B::InicializarControl(v.ctlSaldo, QStringLiteral("CUSTOM_TEXTBOX"), QStringLiteral("CEN"),
                          QStringLiteral("IMPORTE"), false, false, 21, QStringLiteral("Saldo"), 2, 10, true,
                          false, false, false, QString(), QStringLiteral("%"));
    EXPECT_EQ(v.ctlSaldo->lngMaxLength(), 21);
    EXPECT_EQ(v.ctlSaldo->strFormato(), u"IMPORTE");
    EXPECT_FALSE(v.ctlSaldo->booSigno());
    EXPECT_EQ(v.ctlSaldo->lngDecimales, 2);
    EXPECT_EQ(v.ctlSaldo->lngNumeroMaximoDigitos, 10);
    // CEN is stored as 2 in the custom text box, which keeps its own alignment number instead of a
    // Qt flag.
    EXPECT_EQ(v.ctlSaldo->intAlineacion(), 2);
    EXPECT_EQ(v.ctlSaldo->strToolTipText(), u"Saldo");
    EXPECT_EQ(v.ctlSaldo->strProhibidos, u"%");

    B::InicializarControl(v.sinoCuota, QStringLiteral("CUSTOM_SINO"), QStringLiteral("DER"),
                          QStringLiteral("TEXTO"), true, false, 1, QStringLiteral("Cuota"), 0, 0, true, false,
                          false, false, QString(), QString());
    // This control keeps its help text in a member of its own, so the tool tip of the widget stays
    // empty.
    EXPECT_EQ(v.sinoCuota->strToolTipText, u"Cuota");
    EXPECT_TRUE(v.sinoCuota->toolTip().isEmpty());

    B::InicializarControl(v.cboProvincia, QStringLiteral("COMBO"), QStringLiteral("DER"),
                          QStringLiteral("TEXTO"), true, false, 2, QStringLiteral("Provincia"), 0, 0, true,
                          false, false, false, QString(), QString());
    EXPECT_EQ(v.cboProvincia->toolTip(), u"Provincia");

    // The preparation compares the kind as written.
    B::InicializarControl(v.ctlNombre, QStringLiteral("custom_textbox "), QStringLiteral("DER"),
                          QStringLiteral("NUMERO"), true, false, 5, QStringLiteral("Nombre"), 0, 0, true,
                          false, false, false, QString(), QString());
    // The trailing blank and small letters keep this kind from matching, so the format NUMERO is
    // not applied. The tool tip is still set, on the widget itself. AsignarValorControl accepts
    // the same spelling.
    EXPECT_EQ(v.ctlNombre->strFormato(), u"TEXTO");
    EXPECT_EQ(v.ctlNombre->toolTip(), u"Nombre");
    sinCajas();
}

}  // namespace
}  // namespace screens_test
