// The validation run: lines read, prepared, identified, checked, handed to
// the importer, counted, shown, kept or rejected into the log.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>

#include "dialogs/F_AVANCE.h"
#include "import/Asistente.h"
#include "platform/Codec.h"
#include "screens/clsFlexGrid.h"
#include "support/ConMensajes.h"

namespace {

using import_test::Asistente;
using import_test::describir;

// Shared by the tests below. Each builds its own Asistente, feeds it a file of lines, then
// compares the importer's calls, the counters, the kept records, the buttons and the log.
class Validacion : public tessal_test::ConMensajes {
  protected:
    // The texts of the log, one entry a list: its first line, then its messages.
    static QList<QStringList> entradas(const QStringList& log) {
        // The message prefix is ten blanks, an asterisk and a blank, 12 characters, which is what
        // mid(12) cuts off. Lines of a single blank are separators and are skipped; anything else
        // opens a new entry. A message must follow the line it belongs to, since out.last() needs
        // a list that is not empty.
        QList<QStringList> out;
        for (const QString& l : log) {
            if (l.startsWith(u"          * "_qs)) out.last() << l.mid(12);
            else if (l != u" "_qs) out << QStringList{l};
        }
        return out;
    }
    // The expected text is looked up by its code in the same manager the run uses, so the tests
    // don't repeat the wording of the messages.
    QString texto(Asistente& a, const char* codigo) {
        return a.gestor->objGestorMensajes.strMensaje(QString::fromLatin1(codigo));
    }
};

TEST_F(Validacion, RecordsAreCountedShownKeptAndLinkedToTheirDeclarant) {
    Asistente a;
    QStringList datos;
    // The importer's answer has two parts: the return value tells whether the record is free of
    // findings, and the first bool reference, left alone here, rejects it. Each call notes its key
    // and the fields it could see, so that the link from donor to declarant can be checked
    // afterwards.
    a.importador->validar = [&](shell::DatosImportacion& d, const QString& objeto, shell::IImportacion&, QString& clave,
                                QString&, bool&, bool&, dialogs::ColeccionErrores&) {
        datos << clave + u" "_qs + describir(d, {u"K_103"_qs, u"K_203"_qs, u"K_206"_qs});
        return true;
    };
    // 4 + 246 makes 250 characters, the record length, so this line is not turned away for its
    // size.
    const QString presentador = u"0182"_qs + QString(246, u' ');
    const QString lineaA = a.declarante(u"A0000001A"_qs, u"ASOCIACION UNO"_qs);
    const QStringList lineas = {presentador,
                                lineaA,
                                a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"PRIMERO"_qs),
                                a.donante(u"A0000001A"_qs, u"22222222J"_qs, u"SEGUNDO"_qs),
                                u"LINEA SIN FORMATO"_qs,
                                a.declarante(u"B0000002B"_qs, u"FUNDACION DOS"_qs),
                                a.donante(u"B0000002B"_qs, u"33333333P"_qs, u"TERCERO"_qs)};
    a.validar(a.datos(lineas));
    auto& v = *a.ventana;

    // Keys run in file order over both entities. The presenter's line and the one without format
    // take none, so the five records get K_1 to K_5. A donor's call also names the key of its
    // declarant: K_5 goes with K_4, not with K_1.
    EXPECT_EQ(a.importador->llamadas,
              (QStringList{u"formato F_ENT.TXT"_qs, u"validar DECLARANTE K_1"_qs, u"validar DONANTE K_2 K_1"_qs,
                           u"validar DONANTE K_3 K_1"_qs, u"validar DECLARANTE K_4"_qs, u"validar DONANTE K_5 K_4"_qs}));
    EXPECT_EQ(datos[1], u"K_2 DONANTE:K_203=A0000001A,K_206=PRIMERO | DECLARANTE:K_103=A0000001A"_qs);
    EXPECT_EQ(datos[4], u"K_5 DONANTE:K_203=B0000002B,K_206=TERCERO | DECLARANTE:K_103=B0000002B"_qs);
    // The four counters are records read, correct, with findings and rejected; the last three add
    // up to the first.
    EXPECT_EQ(a.contadores(0), (QList<int>{2, 2, 0, 0}));
    EXPECT_EQ(a.contadores(1), (QList<int>{3, 3, 0, 0}));
    // Index 99 holds the total of rejected lines, including those that belong to no entity. Hence
    // 2 here, though both entities show 0 rejected.
    EXPECT_EQ(v.lblRechazados.at(99)->text(), u"2"_qs);
    EXPECT_EQ(v.lblEntidad.at(0)->text(), u"Declarantes"_qs);
    EXPECT_EQ(v.lblEntidad.at(1)->text(), u"Donantes"_qs);
    EXPECT_EQ(v.colDatos->count(), 5);
    // One row more than the records, for the heading: two declarants give 3 rows and three donors
    // give 4, the last donor being in row 3.
    EXPECT_EQ(v.GrdEntidad.at(0)->Rows(), 3);
    EXPECT_EQ(v.GrdEntidad.at(1)->Rows(), 4);
    EXPECT_EQ(v.GrdEntidad.at(1)->TextMatrix(3, 6).trimmed(), u"TERCERO"_qs);

    // The log: the ordinal among the rejected lines in 7 places, two blanks, the
    // line as read, a blank line, each message, a blank line.
    const QStringList log = a.log();
    // Two rejected lines with one message each: four log lines apiece, 8 in all. The size is
    // asserted first because the fixed indexes below depend on it.
    ASSERT_EQ(log.size(), 8) << log.join(u'\n').toStdString();
    // The presenter's record is identified (and its blank numbers corrected) but belongs to no entity.
    EXPECT_TRUE(log[0].startsWith(u"      1  0182"_qs)) << log[0].toStdString();
    EXPECT_EQ(log[1], u" "_qs);
    EXPECT_EQ(log[2], u"          * "_qs + texto(a, "M_FORMATO_NO_TRATABLE"));
    EXPECT_EQ(log[3], u" "_qs);
    EXPECT_EQ(log[4], u"      2  LINEA SIN FORMATO"_qs);
    // Records were kept, so 1 is enabled; lines were rejected, so 3 is too. Button 4 goes with
    // records that have findings, and there are none.
    EXPECT_TRUE(v.cmd[1]->isEnabled());
    EXPECT_TRUE(v.cmd[3]->isEnabled());
    EXPECT_FALSE(v.cmd[4]->isEnabled());
    EXPECT_FALSE(v.cmd[0]->isEnabled());
    EXPECT_TRUE(v.cmd[2]->isEnabled());
    EXPECT_EQ(v.lblProgreso->text(), u"100,00%"_qs);
    sinCajas();
}

TEST_F(Validacion, AChildWithoutItsParentRecordIsRejectedWithoutAskingTheImporter) {
    Asistente a;
    a.importador->validar = [](shell::DatosImportacion& d, const QString& objeto, shell::IImportacion&, QString&,
                               QString&, bool& rechazar, bool&, dialogs::ColeccionErrores&) {
        // Only the declarant whose K_103 begins with B is rejected. The lambda still returns true,
        // so the counters below show that the rejection flag outweighs the return value.
        rechazar = objeto == u"DECLARANTE"_qs && d(1)->item(u"K_103"_qs).startsWith(u'B');
        return true;
    };
    // In order: a donor before any declarant (K_1), a declarant the importer rejects (K_2), its
    // donor (K_3), a good declarant (K_4) and its donor (K_5). K_1 and K_3 are refused for lack of
    // a kept parent, so they are missing from the calls below.
    a.validar(a.datos({a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"SIN DECLARANTE"_qs),
                       a.declarante(u"B0000002B"_qs, u"RECHAZADO"_qs),
                       a.donante(u"B0000002B"_qs, u"22222222J"_qs, u"DE RECHAZADO"_qs),
                       a.declarante(u"A0000001A"_qs, u"BUENO"_qs),
                       a.donante(u"A0000001A"_qs, u"33333333P"_qs, u"DE BUENO"_qs)}));
    EXPECT_EQ(a.importador->llamadas, (QStringList{u"formato F_ENT.TXT"_qs, u"validar DECLARANTE K_2"_qs,
                                                   u"validar DECLARANTE K_4"_qs, u"validar DONANTE K_5 K_4"_qs}));
    EXPECT_EQ(a.contadores(0), (QList<int>{2, 1, 0, 1}));
    EXPECT_EQ(a.contadores(1), (QList<int>{3, 1, 0, 2}));
    // One declarant and two donors.
    EXPECT_EQ(a.ventana->lblRechazados.at(99)->text(), u"3"_qs);
    // Keys are given to rejected records too: the store has gaps.
    EXPECT_FALSE(a.ventana->colDatos->contains(u"K_2"_qs));
    EXPECT_TRUE(a.ventana->colDatos->contains(u"K_4"_qs));
    EXPECT_TRUE(a.ventana->colDatos->contains(u"K_5"_qs));
    const auto e = entradas(a.log());
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[0].mid(1), QStringList{texto(a, "M_ERROR_ASOCIAR")});
    // The importer rejected this one without adding a message, so the entity's own rejection text
    // is logged. colEntidades counts from 1, whereas contadores counts from 0.
    EXPECT_EQ(e[1].mid(1), QStringList{a.gestor->colEntidades(1)->strMensajeRechazo});
    EXPECT_EQ(e[2].mid(1), QStringList{texto(a, "M_ERROR_ASOCIAR")});
}

TEST_F(Validacion, OnceEverythingIsRejectedEachLaterLineCarriesBothTexts) {
    Asistente a;
    a.importador->validar = [&](shell::DatosImportacion&, const QString&, shell::IImportacion&, QString& clave,
                                QString&, bool& rechazar, bool&, dialogs::ColeccionErrores&) {
        // The third record sets both flags at once: it is rejected itself, and the two lines after
        // it are no longer treated.
        if (clave == u"K_3"_qs) rechazar = a.importador->booRechazarTodo = true;
        return true;
    };
    a.validar(a.datos({a.declarante(u"A0000001A"_qs, u"UNO"_qs), a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"D"_qs),
                       a.declarante(u"X0000000T"_qs, u"SIN NIF"_qs), a.donante(u"X0000000T"_qs, u"22222222J"_qs, u"D"_qs),
                       a.declarante(u"B0000002B"_qs, u"DOS"_qs)}));
    // Lines after the stop are not counted under their entity. The file has three declarants and
    // two donors, but only K_1 and K_3, and K_2, were counted.
    EXPECT_EQ(a.contadores(0), (QList<int>{2, 1, 0, 1}));
    EXPECT_EQ(a.contadores(1), (QList<int>{1, 1, 0, 0}));
    const auto e = entradas(a.log());
    ASSERT_EQ(e.size(), 3);
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(e[i].mid(1), (QStringList{u"No se tratan más registros debido un error graves en el fichero."_qs,
                                            texto(a, "M_FORMATO_NO_TRATABLE")}));
    // A new run starts afresh.
    a.importador->validar = nullptr;
    EXPECT_TRUE(a.ventana->cmd[1]->isEnabled());
}

TEST_F(Validacion, LinesThatDoNotFitTheirRecordAreRejectedAndRecordsWithFindingsAreKept) {
    Asistente a;
    a.importador->validar = [](shell::DatosImportacion& d, const QString& objeto, shell::IImportacion& g, QString& clave,
                               QString&, bool&, bool&, dialogs::ColeccionErrores& correcciones) {
        // As the program's importer does: the corrections and a bad number are findings.
        g.objArbolErrores->AgregarGrupo(u"n"_qs, clave, QString(), true, u"INFORMATIVO"_qs);
        g.objArbolErrores->AgregarColeccionErrores(clave, correcciones);
        // A value the run had to correct before the call arrives in correcciones, and that alone
        // makes the record one with findings.
        bool correcto = correcciones.isEmpty();
        if (objeto == u"DONANTE"_qs && d(1)->item(u"K_204"_qs).trimmed() == u"11111111X"_qs) {
            g.objArbolErrores->booAgregarError(clave, u"NIF incorrecto"_qs, u"NIF del donante"_qs, u"11111111X"_qs);
            correcto = false;
        }
        return correcto;
    };
    const QString dec = a.declarante(u"A0000001A"_qs, u"UNO"_qs);
    const QString bueno = a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"BUENO"_qs);
    QString importe = a.donante(u"A0000001A"_qs, u"22222222J"_qs, u"IMPORTE"_qs);
    // Thirteen characters replace thirteen, so the record keeps its length and only the number is
    // bad.
    importe.replace(83, 13, u"99999999999Z9"_qs);
    // After the declarant come a line one character short, one a character too long, one of the
    // right length with an unknown beginning, a bad NIF, a bad number and a good donor. The first
    // three of these are rejected; the last three are kept.
    const QStringList lineas = {dec,
                                bueno.left(249),
                                bueno + u" "_qs,
                                u"9182"_qs + bueno.mid(4),
                                a.donante(u"A0000001A"_qs, u"11111111X"_qs, u"NIF MALO"_qs),
                                importe,
                                bueno};
    a.validar(a.datos(lineas));
    auto& v = *a.ventana;
    // The three lines rejected for their form never reached an entity, so the donors show 3 read
    // and 0 rejected while the total of rejected lines is 3.
    EXPECT_EQ(a.contadores(1), (QList<int>{3, 1, 2, 0}));
    EXPECT_EQ(v.lblRechazados.at(99)->text(), u"3"_qs);
    // Kept in file order and shown, findings or not.
    EXPECT_EQ(v.colDatos->count(), 4);
    auto lector = v.colDatos->leer();
    QStringList guardados;
    while (const auto d = lector.siguiente()) {
        // The name sits in a different field for each entity. find gives a null pointer when the
        // field is absent, which is checked before it is used.
        const QString* nombre = d->colMac->find(d->strEntidad == u"DONANTE"_qs ? u"K_206"_qs : u"K_104"_qs);
        guardados << d->strClave + u' ' + (nombre ? nombre->trimmed() : QString());
    }
    EXPECT_EQ(guardados, (QStringList{u"K_1 UNO"_qs, u"K_2 NIF MALO"_qs, u"K_3 IMPORTE"_qs, u"K_4 BUENO"_qs}));
    EXPECT_EQ(v.GrdEntidad.at(1)->Rows(), 4);
    EXPECT_EQ(v.GrdEntidad.at(1)->TextMatrix(1, 6).trimmed(), u"NIF MALO"_qs);
    EXPECT_TRUE(v.cmd[1]->isEnabled());
    EXPECT_TRUE(v.cmd[4]->isEnabled());
    const auto e = entradas(a.log());
    ASSERT_EQ(e.size(), 3);
    const QString longitud = texto(a, "M_LONGITUD_REGISTRO");
    const QString noTratable = texto(a, "M_FORMATO_NO_TRATABLE");
    // A wrong length logs two messages, first the length found against the one expected, then the
    // general one. The line with the unknown beginning has the right length and gets only the
    // second.
    EXPECT_EQ(e[0].mid(1), (QStringList{longitud + u" (249 / 250)"_qs, noTratable}));
    EXPECT_EQ(e[1].mid(1), (QStringList{longitud + u" (251 / 250)"_qs, noTratable}));
    EXPECT_EQ(e[2].mid(1), QStringList{noTratable});
    // The log names the lines as they were checked.
    EXPECT_TRUE(e[2][0].endsWith(u"9182"_qs + bueno.mid(4)));
}

TEST_F(Validacion, AFileWhoseEveryRecordHasFindingsCanStillBeImported) {
    Asistente a;
    a.importador->validar = [](shell::DatosImportacion&, const QString&, shell::IImportacion&, QString&, QString&,
                               bool&, bool&, dialogs::ColeccionErrores&) { return false; };
    a.validar(a.datos({a.declarante(u"A0000001A"_qs, u"UNO"_qs), a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"D"_qs),
                       a.donante(u"A0000001A"_qs, u"22222222J"_qs, u"E"_qs)}));
    auto& v = *a.ventana;
    // The donors are validated under their declarant, not refused for want of it.
    EXPECT_EQ(a.importador->llamadas, (QStringList{u"formato F_ENT.TXT"_qs, u"validar DECLARANTE K_1"_qs,
                                                   u"validar DONANTE K_2 K_1"_qs, u"validar DONANTE K_3 K_1"_qs}));
    // Returning false without setting the rejection flag counts as a finding: nothing is correct,
    // nothing is rejected, and all three records are kept.
    EXPECT_EQ(a.contadores(0), (QList<int>{1, 0, 1, 0}));
    EXPECT_EQ(a.contadores(1), (QList<int>{2, 0, 2, 0}));
    EXPECT_EQ(v.colDatos->count(), 3);
    EXPECT_TRUE(v.cmd[1]->isEnabled());
    EXPECT_TRUE(v.cmd[4]->isEnabled());
    // Nothing was rejected, so this button stays off and the log is empty, unlike button 4, which
    // follows the findings.
    EXPECT_FALSE(v.cmd[3]->isEnabled());
    EXPECT_TRUE(a.log().isEmpty());
}

TEST_F(Validacion, LinesAreTakenInCapitalsWithoutAccentsAndAsciiFilesFromTheirCodePage) {
    struct Caso {
        const char* juego;
        QByteArray nombre;  // as the file holds it
        QString esperado;
    };
    // The literals are split before "ez" and "EZ" because a hexadecimal escape takes in every hex
    // digit that follows, and E is one. Both cases expect the same text: capitals, no accented
    // vowels, the Ñ kept and the asterisk gone.
    const std::vector<Caso> casos = {
        {"ANSI", QByteArray("jos\xe9 \xf1\xfa\xf1""ez *"), u"JOSE ÑUÑEZ"_qs},
        {"ASCII", QByteArray("JOS\x90 \xa4\xa3\xa4""EZ"), u"JOSE ÑUÑEZ"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        Asistente a;
        // The window has to be open before the run, since the character set is chosen in its combo
        // box.
        a.abrir();
        a.ventana->cboJuego->setCurrentText(QString::fromLatin1(c.juego));
        QByteArray linea = plat::encode(a.declarante(u"A0000001A"_qs, u"NOMBRE"_qs));
        // The bytes go in after encoding, so they reach the file exactly as given. As many are
        // replaced as inserted, which keeps the later fields in place.
        linea.replace(17, c.nombre.size(), c.nombre);
        a.validar(a.carpeta.write(u"D.TXT"_qs, linea + "\r\n"));
        // Asserted because the reader's first record is dereferenced below.
        ASSERT_EQ(a.ventana->colDatos->count(), 1) << a.log().join(u'\n').toStdString();
        auto lector = a.ventana->colDatos->leer();
        EXPECT_EQ(lector.siguiente()->colMac->item(u"K_104"_qs).trimmed(), c.esperado);
        EXPECT_EQ(a.ventana->GrdEntidad.at(0)->TextMatrix(1, 4).trimmed(), c.esperado);
        if (QByteArray(c.juego) == "ASCII") {
            EXPECT_EQ(a.gestor->strParametroIni(u"Juego Caracteres"_qs), u"1"_qs);
        }
    }
}

TEST_F(Validacion, BeyondFiveHundredRejectedLinesTheyAreCountedButNotLogged) {
    Asistente a;
    QStringList lineas;
    for (int i = 0; i < 600; ++i) lineas << u"X%1"_qs.arg(i);
    a.validar(a.datos(lineas));
    EXPECT_EQ(a.ventana->lblRechazados.at(99)->text(), u"600"_qs);
    const auto e = entradas(a.log());
    // The limit applies to the log alone: the label still counts 600. Numbering starts at 1 and
    // the names at X0, so entry 500 is X499.
    ASSERT_EQ(e.size(), 500);
    EXPECT_EQ(e.last()[0], u"    500  X499"_qs);
    EXPECT_FALSE(a.ventana->cmd[1]->isEnabled());
    EXPECT_TRUE(a.ventana->cmd[3]->isEnabled());
}

TEST_F(Validacion, AnEmptyFileLeavesEveryCounterAtZeroAndOnlyTheWayOut) {
    Asistente a;
    a.validar(a.datos({}));
    auto& v = *a.ventana;
    EXPECT_EQ(a.contadores(0), (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(v.lblRechazados.at(99)->text(), u"0"_qs);
    // With no lines there is no percentage, so the label stays empty instead of showing 0 or 100.
    EXPECT_EQ(v.lblProgreso->text(), QString());
    for (int i : {0, 1, 3, 4}) EXPECT_FALSE(v.cmd[i]->isEnabled()) << i;
    EXPECT_TRUE(v.cmd[2]->isEnabled());
    // The format is still asked for once, even though no record follows.
    EXPECT_EQ(a.importador->llamadas, QStringList{u"formato F_ENT.TXT"_qs});
}

TEST_F(Validacion, ALastLineWithoutItsEndIsReadAndCancelKeepsWhatWasTreated) {
    Asistente a;
    const QString dec = a.declarante(u"A0000001A"_qs, u"UNO"_qs);
    // The last argument, false, leaves the final line without its line end.
    a.validar(a.datos({dec, a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"D"_qs)}, u"S.TXT"_qs, false));
    EXPECT_EQ(a.ventana->colDatos->count(), 2);
    EXPECT_EQ(a.ventana->lblProgreso->text(), u"100,00%"_qs);

    Asistente b;
    b.importador->validar = [&](shell::DatosImportacion&, const QString&, shell::IImportacion&, QString& clave,
                                QString&, bool&, bool&, dialogs::ColeccionErrores&) {
        // Cancel is simulated from inside the validation of K_2 by setting the flag on the
        // progress dialog, found among the top-level widgets while the run is going on.
        if (clave == u"K_2"_qs)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* avance = qobject_cast<dialogs::F_AVANCE*>(w)) avance->booCancelarPulsado = true;
        return true;
    };
    QStringList lineas = {dec};
    for (int i = 0; i < 5; ++i) lineas << b.donante(u"A0000001A"_qs, u"11111111H"_qs, u"D%1"_qs.arg(i));
    b.validar(b.datos(lineas));
    // The record in hand when cancel arrives is finished and kept, so K_1 and K_2 remain and can
    // be imported. The three calls are the format and those two validations; the other four donors
    // are never validated.
    EXPECT_EQ(b.ventana->colDatos->count(), 2);
    EXPECT_TRUE(b.ventana->cmd[1]->isEnabled());
    EXPECT_EQ(b.importador->llamadas.size(), 3);
}

}  // namespace
