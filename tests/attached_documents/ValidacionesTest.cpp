// The checks of the three documents, run as each window runs them: a case
// table per kind of document, each case a complete valid document changed
// in a few values, and the first finding expected (or none).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "Entorno.h"
#include "attached_documents/clsRecurso.h"
#include "attached_documents/clsRequerimiento.h"
#include "attached_documents/clsValidaciones.h"
#include "screens/Controles.h"

using namespace attached_documents;
using namespace anexos_test;

namespace {

using Valores = std::vector<std::pair<QString, plat::Value>>;

// The expected finding is written as type, code and property. The property is missing when the box
// names no field, as with the kind of act or the question on the texts.
struct Caso {
    const char* nombre;
    // The screen whose checks are run; an empty name runs those of the whole document.
    const char* pantalla;
    // The keys leave out the document's prefix, which correr adds: "CON_NIF" becomes
    // "CONT_CON_NIF" in an answer to a requirement.
    Valores cambios;
    // "GRV 2 CONT_CON_NIF", "AVI 1", or "" when the run passes.
    const char* hallazgo;
};

// Each case starts from completo, a document that passes, so a finding can only come from the
// values the case changes. hallazgo then turns the box shown back into the short form used in the
// tables.
class Validaciones : public Entorno {
  protected:
    // Every obligatory datum filled and valid: header, taxpayer or appellant,
    // appealed act, and allegations.
    objects::InstanciaObjetoPtr completo(clsDocumentoAnexo& d) {
        // A property name is the prefix, then the holder's role, then the datum. The role differs
        // between documents, so the same list of values serves them all.
        const QString o = d.nombres().strObjeto, p = d.nombres().strPrefijo, rol = d.nombres().strRolTitular;
        auto i = nuevo(o);
        const Valores valores = {{rol + u"NIF"_qs, kNifAsociacion}, {rol + u"NOM"_qs, u"ASOCIACIÓN"_qs},
                                 {rol + u"VIA"_qs, u"CL MAYOR 1"_qs},  {rol + u"CPO"_qs, u"01001"_qs},
                                 {rol + u"MUN"_qs, u"ARBELDI"_qs},     {rol + u"PRO"_qs, u"ORVELDA"_qs},
                                 {u"CONC_IMP"_qs, u"182"_qs},          {u"EJERCICIO"_qs, plat::Value(int32_t(2004))},
                                 {u"PERIODO"_qs, u"1"_qs},             {u"ORGANO"_qs, u"Servicio"_qs}};
        for (const auto& [k, v] : valores) poner(o, p + k, v, *i);
        // The requirement's number exists as an obligatory datum in this document alone.
        if (d.nombres().tipo == TipoDocumento::Requerimiento) poner(o, p + u"NUM_REQ"_qs, u"R-1"_qs, *i);
        if (d.nombres().tipo == TipoDocumento::Recurso) {
            poner(o, p + u"NUM_LIQ"_qs, u"L-1"_qs, *i);
            // Exactly one kind of act has to be marked in an appeal, and this is the one. The
            // cases unmark it with "N" or mark a second one.
            poner(o, p + u"SANCION"_qs, u"S"_qs, *i);
            poner(o, p + u"ALEGACION"_qs, u"Texto"_qs, *i);
        } else {
            // Outside the appeal the allegations are kept under another name, with "CON_" before
            // it.
            poner(o, p + u"CON_ALEG"_qs, u"Texto"_qs, *i);
        }
        return i;
    }
    // The finding shown by a run, as "TIP COD PROPERTY", from the box's text.
    QString hallazgo(clsDocumentoAnexo& d, const QString& titulo) {
        // No box means that the run passed, which the tables write as an empty text.
        if (msgs->shown.empty()) return QString();
        const auto caja = msgs->shown.front();
        EXPECT_EQ(caja.title, titulo);
        for (const QString& tip : {u"GRV"_qs, u"AVI"_qs})
            for (int cod = 1; cod <= 6; ++cod) {
                const QString m = gobjGestorMensajes->strMensaje(tip, cod, u"C"_qs);
                // Codes without a message are skipped: every text starts with an empty one, so the
                // first gap would be taken for the finding.
                if (m.isEmpty() || !caja.text.startsWith(m)) continue;
                QString r = tip + u' ' + QString::number(cod);
                objects::ListaPropiedades props;
                gobjGestorObjetos->ObtenerListaPropiedades(d.nombres().strObjeto, props);
                // The box holds the message, a colon, a line end and the field's description, so
                // the property is found by building that text for each one. If two properties had
                // the same description, both would be added and the comparison would fail.
                for (const QString& p : props)
                    if (caja.text == m + u":\n"_qs + gobjGestorObjetos->strDescripcion(d.nombres().strObjeto, p, u"C"_qs))
                        r += u' ' + p;
                return r;
            }
        // No expected value starts with a question mark, so an unknown box fails the case and
        // shows its text.
        return u"? "_qs + caja.text;
    }
    // Runs in Castilian without a window, so only the finding and the result are checked here;
    // moving the focus has its own test below.
    void correr(clsDocumentoAnexo& d, const std::vector<Caso>& casos) {
        const QString titulo = d.nombres().strTituloCas;
        for (const Caso& c : casos) {
            // A new document for each case, so that no change reaches the next one.
            auto i = completo(d);
            for (const auto& [k, v] : c.cambios) poner(d.nombres().strObjeto, d.nombres().strPrefijo + k, v, *i);
            msgs->clear();
            const QString esperado = QString::fromLatin1(c.hallazgo);
            // The question on the texts answered No.
            if (esperado.startsWith(u"AVI")) msgs->scriptAnswer(plat::mb::No);
            const bool valido = d.booValidar(*i, u"C"_qs, nullptr, QString::fromLatin1(c.pantalla));
            EXPECT_EQ(hallazgo(d, titulo), esperado) << c.nombre;
            // The run is valid just when no finding is expected. The question on the texts counts
            // as a finding here because it is answered No.
            EXPECT_EQ(valido, esperado.isEmpty()) << c.nombre;
            // Several data may be wrong at once, but the user sees one box per run.
            EXPECT_LE(msgs->shown.size(), 1u) << c.nombre;
        }
        msgs->clear();
    }
};

// Any datum of the representative except staircase and door makes the NIF obligatory, and a NIF in
// turn demands name, street and postcode. NIFs are compared trimmed and without regard to case. A
// screen name in the wrong case matches no screen, so nothing is checked. With the province and
// the requirement's number both missing, the whole document reports the number, as the header is
// checked first.
TEST_F(Validaciones, TheAnswersPersonsHeaderAndWholeDocument) {
    clsRequerimiento d;
    const QString v;
    correr(d, {
        {"complete persons", "F_REQ_PERSONAS", {}, ""},
        {"blank taxpayer NIF, obligatory", "F_REQ_PERSONAS", {{u"CON_NIF"_qs, v}}, "GRV 1 CONT_CON_NIF"},
        {"wrong taxpayer NIF", "F_REQ_PERSONAS", {{u"CON_NIF"_qs, u"12345678A"_qs}}, "GRV 2 CONT_CON_NIF"},
        {"missing name", "F_REQ_PERSONAS", {{u"CON_NOM"_qs, u"  "_qs}}, "GRV 1 CONT_CON_NOM"},
        {"representative's phone alone", "F_REQ_PERSONAS", {{u"REP_TEL"_qs, u"945000000"_qs}}, "GRV 1 CONT_REP_NIF"},
        {"representative's e-mail alone", "F_REQ_PERSONAS", {{u"REP_EMAIL"_qs, u"a@b.example"_qs}}, "GRV 1 CONT_REP_NIF"},
        {"representative's postcode alone", "F_REQ_PERSONAS", {{u"REP_CPO"_qs, u"01001"_qs}}, "GRV 1 CONT_REP_NIF"},
        {"staircase and door alone", "F_REQ_PERSONAS", {{u"REP_ESC"_qs, u"B"_qs}, {u"REP_PTA"_qs, u"D"_qs}}, ""},
        {"wrong representative NIF", "F_REQ_PERSONAS", {{u"REP_NIF"_qs, u"X"_qs}}, "GRV 2 CONT_REP_NIF"},
        {"representative is the taxpayer", "F_REQ_PERSONAS", {{u"REP_NIF"_qs, u" g76543214 "_qs}},
         "GRV 6 CONT_REP_NIF"},
        {"representative without name nor street", "F_REQ_PERSONAS", {{u"REP_NIF"_qs, kNifPersona}},
         "GRV 1 CONT_REP_NOM"},
        {"representative without postcode", "F_REQ_PERSONAS",
         {{u"REP_NIF"_qs, kNifPersona}, {u"REP_NOM"_qs, u"A"_qs}, {u"REP_VIA"_qs, u"B"_qs}}, "GRV 1 CONT_REP_CPO"},
        {"complete representative", "F_REQ_PERSONAS",
         {{u"REP_NIF"_qs, kNifPersona}, {u"REP_NOM"_qs, u"A"_qs}, {u"REP_VIA"_qs, u"B"_qs},
          {u"REP_CPO"_qs, u"00001"_qs}, {u"REP_MUN"_qs, u"C"_qs}, {u"REP_PRO"_qs, u"D"_qs}},
         ""},
        {"header alone", "F_CAB_REQ", {{u"CON_NIF"_qs, v}, {u"CON_NOM"_qs, v}, {u"CON_ALEG"_qs, v}}, ""},
        {"header without number", "F_CAB_REQ", {{u"NUM_REQ"_qs, v}}, "GRV 1 CONT_NUM_REQ"},
        {"screen names are exact", "f_cab_req", {{u"CON_NIF"_qs, v}}, ""},
        {"whole document, first missing in order", "", {{u"CON_PRO"_qs, v}, {u"NUM_REQ"_qs, v}},
         "GRV 1 CONT_NUM_REQ"},
        {"whole document, documentation alone", "", {{u"CON_ALEG"_qs, v}, {u"CON_DOC"_qs, u"Anexo"_qs}}, ""},
        {"whole document, no texts", "", {{u"CON_ALEG"_qs, u" "_qs}}, "AVI 1"},
    });
}

// An account of zeros counts as none, while a partly filled one is wrong. On the act's screen only
// "S" marks a kind; in the whole document "X" counts too, but only when there is no "S", so "S"
// with "X" is one act and "X" with "X" is two. A marked guarantee needs an amount other than zero,
// and -1 is accepted.
TEST_F(Validaciones, TheAppealsBankActAndGuarantee) {
    clsRecurso d;
    const QString v;
    const plat::Value cero(plat::Amount{}), cien(plat::Amount::fromUnits(100)), menos(plat::Amount::fromUnits(-1));
    // The valid account carries the usual control digits, with weights 1, 2, 4, 8, 5, 10, 9, 7, 3,
    // 6. Entity and branch, as 0021000418, add up to 95, which leaves 7 when divided by 11, and 11
    // - 7 = 4. The number 0200051332 adds up to 105, which leaves 6, and 11 - 6 = 5. Hence 45, and
    // 54 is refused.
    correr(d, {
        {"no bank account", "F_RECU_PERSONAS", {}, ""},
        {"bank account of zeros", "F_RECU_PERSONAS",
         {{u"REC_CODENT"_qs, u"0000"_qs}, {u"REC_CODSUC"_qs, u"0000"_qs}, {u"REC_DIGCON"_qs, u"00"_qs},
          {u"REC_NUMCTA"_qs, u"0000000000"_qs}},
         ""},
        {"entity and branch only", "F_RECU_PERSONAS", {{u"REC_CODENT"_qs, u"2100"_qs}, {u"REC_CODSUC"_qs, u"0418"_qs}},
         "GRV 3 RECU_REC_NUMCTA"},
        {"valid account", "F_RECU_PERSONAS",
         {{u"REC_CODENT"_qs, u"2100"_qs}, {u"REC_CODSUC"_qs, u"0418"_qs}, {u"REC_DIGCON"_qs, u"45"_qs},
          {u"REC_NUMCTA"_qs, u"0200051332"_qs}},
         ""},
        {"wrong control digits", "F_RECU_PERSONAS",
         {{u"REC_CODENT"_qs, u"2100"_qs}, {u"REC_CODSUC"_qs, u"0418"_qs}, {u"REC_DIGCON"_qs, u"54"_qs},
          {u"REC_NUMCTA"_qs, u"0200051332"_qs}},
         "GRV 3 RECU_REC_NUMCTA"},
        {"appellant is the representative", "F_RECU_PERSONAS", {{u"REP_NIF"_qs, kNifAsociacion}},
         "GRV 6 RECU_REP_NIF"},
        {"one act", "F_IDENTIFICACION", {}, ""},
        {"no act", "F_IDENTIFICACION", {{u"SANCION"_qs, u"N"_qs}}, "GRV 4"},
        {"two acts", "F_IDENTIFICACION", {{u"OTROS"_qs, u"S"_qs}}, "GRV 4"},
        {"act screen checks its obligatory data first", "F_IDENTIFICACION",
         {{u"NUM_LIQ"_qs, v}, {u"SANCION"_qs, u"N"_qs}}, "GRV 1 RECU_NUM_LIQ"},
        {"a guarantee without amount", "F_SOL_SUSPENSION", {{u"DEPOSITO"_qs, u"S"_qs}, {u"IMP_GARAN"_qs, cero}},
         "GRV 5 RECU_IMP_GARAN"},
        {"an amount without guarantee", "F_SOL_SUSPENSION", {{u"IMP_GARAN"_qs, cien}}, ""},
        {"two guarantees and an amount", "F_SOL_SUSPENSION",
         {{u"AVAL"_qs, u"S"_qs}, {u"SEGURO"_qs, u"S"_qs}, {u"IMP_GARAN"_qs, cien}}, ""},
        {"a negative amount is no zero", "F_SOL_SUSPENSION", {{u"FIANZA"_qs, u"S"_qs}, {u"IMP_GARAN"_qs, menos}}, ""},
        {"whole appeal, prepared marks", "", {{u"SANCION"_qs, u"X"_qs}, {u"OTROS"_qs, v}}, ""},
        {"whole appeal, two prepared marks", "", {{u"SANCION"_qs, u"X"_qs}, {u"OTROS"_qs, u"X"_qs}}, "GRV 4"},
        {"whole appeal, S counts before X", "", {{u"SANCION"_qs, u"S"_qs}, {u"OTROS"_qs, u"X"_qs}}, ""},
        {"whole appeal, prepared guarantee", "", {{u"SEGURO"_qs, u"X"_qs}, {u"IMP_GARAN"_qs, cero}},
         "GRV 5 RECU_IMP_GARAN"},
        {"whole appeal, no texts", "", {{u"ALEGACION"_qs, v}}, "AVI 1"},
    });
}

// Missing texts are no error: the user may go on. No makes the run fail, and Yes lets the same
// document pass.
TEST_F(Validaciones, TheQuestionOnTheTextsDecidesTheRun) {
    clsRectificacion d;
    auto i = completo(d);
    poner(u"RECTIFICACION"_qs, u"RECT_CON_ALEG"_qs, QString(), *i);
    msgs->scriptAnswer(plat::mb::No);
    EXPECT_FALSE(d.booValidar(*i, u"E"_qs, nullptr, QString()));
    msgs->scriptAnswer(plat::mb::Yes);
    // A screen name of blanks is treated like an empty one, so the whole document is checked and
    // the question comes up again.
    EXPECT_TRUE(d.booValidar(*i, u"E"_qs, nullptr, u"   "_qs));
    // The boxes aren't cleared between the two runs, so index 1 is the second question, in Basque.
    ASSERT_EQ(msgs->shown.size(), 2u);
    EXPECT_EQ(msgs->shown[1].title, u"Zuzentze idazkia"_qs);
    EXPECT_EQ(msgs->shown[1].style, plat::mb::YesNo | plat::mb::Question);
    msgs->clear();
}

// A window with the two NIF boxes of the persons screen.
class VentanaPersonas : public QWidget {
  public:
    VentanaPersonas() {
        // The numbers matter: the bindings look for a box by name and index, and a finding on the
        // representative's NIF has to lead to txt(14).
        for (int n : {4, 14}) {
            auto* t = new QLineEdit(this);
            screens::nombrar(t, u"txt"_qs, n);
            screens::colocar(t, 240, n * 300, 1575, 285);
        }
    }
    // Relies on the order of creation, box 4 first; a box added to the constructor before these
    // would shift the positions.
    QLineEdit* caja(int n) { return findChildren<QLineEdit*>().at(n == 4 ? 0 : 1); }
};

TEST_F(Validaciones, AFindingMovesTheFocusToItsBoxExceptForTheKindOfAct) {
    // The shipped bindings of the persons screen tie the NIF boxes txt(4) and txt(14).
    VentanaPersonas ventana;
    // A box can only report that it has the focus when its window is shown and active, and the
    // events have to be processed for that.
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    // The focus starts on the other box, so finding it on box 14 proves that the check moved it.
    ventana.caja(4)->setFocus();
    QApplication::processEvents();
    clsRequerimiento d;
    auto i = completo(d);
    poner(u"CONTESTACION"_qs, u"CONT_REP_NIF"_qs, u"X"_qs, *i);
    EXPECT_FALSE(d.booValidar(*i, u"C"_qs, &ventana, u"F_REQ_PERSONAS"_qs));
    QApplication::processEvents();
    EXPECT_TRUE(ventana.caja(14)->hasFocus());
    EXPECT_EQ(titulos(), QStringList{u"Contestación a Requerimiento"_qs});

    // A finding on the kind of act names no property, so there is no box to go to. The focus must
    // stay on box 14, where the first part left it.
    clsRecurso r;
    auto a = completo(r);
    poner(u"RECURSO"_qs, u"RECU_SANCION"_qs, u"N"_qs, *a);
    EXPECT_FALSE(r.booValidar(*a, u"C"_qs, &ventana, u"F_IDENTIFICACION"_qs));
    QApplication::processEvents();
    EXPECT_TRUE(ventana.caja(14)->hasFocus()) << "the focus stays where it was";
    // Only the second title is expected, because reading the titles above also emptied the record.
    EXPECT_EQ(titulos(), QStringList{u"Recurso de Reposición"_qs});
}

// A wrong name in the code must not pass for a correct document: the checks return false and also
// show a box.
TEST_F(Validaciones, ACheckOfAnUnknownObjectOrPropertyIsAFinding) {
    clsValidaciones checks;
    ListaErroresDocumento errores;
    QString propiedad;
    objects::InstanciaObjeto vacio;
    EXPECT_FALSE(checks.booDatosRepresentanteCorrectos(u"OTRO"_qs, propiedad, vacio, errores));
    EXPECT_FALSE(checks.booCamposObligatorios(u"CONTESTACION"_qs, propiedad, QString(), vacio, errores));
    EXPECT_FALSE(cajas().isEmpty());
}

}  // namespace
