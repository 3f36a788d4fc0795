// The program's importer of declarants and donors driven through the import
// wizard on a copy of the program folder: a file written from stored
// declarants comes back the same, lines that fail their format are rejected
// with their reasons while records with findings are stored and listed,
// a failure half-way leaves the database as it was, and the donors of a
// stored declarant are added to or replaced.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "common/BFG_FOR.h"
#include "declarants/clsDeclarante.h"
#include "declvalidation/LecturaPorPosicion.h"
#include "declvalidation/clsGesVal182.h"
#include "dialogs/clsArbolErrores.h"
#include "donors/Donantes.h"
#include "donors/clsImportador.h"
#include "import/F_IMPORTAR.h"
#include "import/clsGesImportacion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/clsFlexGrid.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/VarGlobal.h"
#include "support/Look.h"
#include "support/ProgramaImpresion.h"

namespace {

using namespace donors_test;

// A natural person's NIF that the rules accept.
QString nif(int i) { return nifPersona(72345600 + i); }

// The manager only as the importer sees it during validation.
class GestorMinimo : public shell::IImportacion {
  public:
    // The overrides accept whatever they are given and keep nothing. What the Reglas tests read
    // back after a validation is the inherited objArbolErrores, through hallazgos().
    bool booInicializar(const QString&) override { return true; }
    bool booAgregarListaSQL(const QString&, const QString&, const QString&) override { return true; }
    bool booAgregarFormato(const QString&, const QString&, const QString&, bool, const QString&) override {
        return true;
    }
    void MostrarVentana() override {}
};

// Fixture for the wizard tests. The usual path is lineaDeclarante and lineaDonante to build
// records, validar to write them to a file and run step 1, importar to reach the import run, and
// then the row helpers, log() and lista() to see what became of them.
class Importador : public donors_test::Donantes {
  protected:
    // The base fixture goes first because the program copy behind g is used here. The Windows
    // folder is pointed at the temporary folder, which also holds the INI and data files of the
    // wizard. formatos is a format engine of the test's own; it builds and reads records apart
    // from the wizard.
    void SetUp() override {
        Donantes::SetUp();
        plat::paths::setWindowsFolder(carpeta.path());
        formatos.booFormatos_Cargar(g.programa.ruta(u"MODIMP/_PRN/F_ENT.TXT"_qs));
    }
    void TearDown() override {
        {
            // Boxes shown while the wizard closes are recorded here rather than left to the base
            // fixture. The window goes before the manager because it holds a bare pointer to it,
            // set in abrir, and the inner block ends the recording before the base TearDown
            // starts.
            plat::ScopedRecordingMessages callado;
            ventana.reset();
            gestor.reset();
        }
        Donantes::TearDown();
    }

    // The wizard of the program with the program's importer, on step 0,
    // reading the file by its own format or by another definition file.
    void abrir(QString formato = QString()) {
        // The default is the same definition file that formatos loaded in SetUp, so lines built by
        // the helpers fit the layout the wizard reads with.
        if (formato.isEmpty()) formato = g.programa.ruta(u"MODIMP/_PRN/F_ENT.TXT"_qs);
        // Each opening gets a new importer, so nothing remembered from an earlier run, such as the
        // cached declarants or the mark that rejects the rest of a file, reaches the next one. The
        // manager shares ownership with the fixture.
        importador = std::make_shared<donors::clsImportador>();
        importador->strIdioma = u"C"_qs;
        gestor = std::make_unique<import::clsGesImportacion>();
        gestor->objAppImportacion = importador;
        gestor->StrFicheroINI = carpeta.file(u"Tessal_2004.INI"_qs);
        gestor->strModelo = u"182"_qs;
        ASSERT_TRUE(gestor->booInicializar(g.programa.ruta(u"TessalR04.mdb"_qs)));
        ASSERT_TRUE(gestor->booAgregarFormato(u"GZT2003"_qs, formato, u"Declarantes y donantes"_qs, false, {}));
        ventana = std::make_unique<import::F_IMPORTAR>();
        ventana->strIdioma = u"C"_qs;
        ventana->objGesImportacion = gestor.get();
        ventana->Mostrar();
    }
    // Opens the wizard only when there is none, so a test that validates twice has to reset
    // ventana and gestor in between. Clicking button 1 on step 0 starts the validation run.
    void validar(const QStringList& lineas) {
        if (!ventana) abrir();
        // Every line ends in CR LF, the last one too, and an empty string in the list becomes a
        // blank line. Windows-1252 takes one byte for a character such as Ñ, so accented names
        // don't shift the fixed columns after them.
        QString texto = lineas.join(u"\r\n"_qs) + u"\r\n"_qs;
        ventana->txt->setText(carpeta.write(u"DATOS.TXT"_qs, plat::encode(texto, plat::CodePage::Windows1252)));
        ventana->cmd_Click(1);
    }
    // From step 1 through step 2 (ticking the option, -1 none) to the import run.
    void importar(int opcion = -1) {
        // The first click leaves step 1 for step 2, where the options are, and the second starts
        // the run, so the option has to be ticked between the two. Option 0 adds to the stored
        // donors of a declarant and option 1 replaces them.
        ventana->cmd_Click(1);
        if (opcion >= 0) ventana->opt[opcion]->setChecked(true);
        ventana->cmd_Click(1);
    }
    // Looks the text up in the manager's own messages, so tests compare with what the program
    // would show and not with a literal. It needs an open wizard, since gestor is null before
    // abrir.
    QString codigo(const char* c) { return gestor->objGestorMensajes.strMensaje(QString::fromLatin1(c)); }

    QString lineaDeclarante(const QString& nif, const QString& nombre, tessal_test::ValoresObjeto otros = {}) {
        const tessal_test::ValoresObjeto domicilio{
            {u"SIGLAS"_qs, u"CL"_qs},      {u"VIA"_qs, u"MAYOR"_qs},       {u"NUMERO"_qs, u"7"_qs},
            {u"PROVINCIA"_qs, u"ORVELDA"_qs}, {u"PROVINCIA_COD"_qs, u"53"_qs}, {u"MUNICIPIO"_qs, u"ORVELDA"_qs},
            {u"CP"_qs, u"53001"_qs},       {u"NOM_CONTACTO"_qs, u"GARCIA LOPEZ ANA"_qs},
            {u"TEL_CONTACTO"_qs, u"944000000"_qs}, {u"NOM_REP"_qs, u"MARTIN SOLA EVA"_qs},
            {u"CARGO_REP"_qs, u"PRESIDENTA"_qs}};
        // Only missing keys get a default. A key given with an empty value counts as present, so
        // passing CP as an empty string yields a record without a postcode, whereas leaving CP out
        // yields 53001.
        for (auto it = domicilio.begin(); it != domicilio.end(); ++it)
            if (!otros.contains(it.key())) otros.insert(it.key(), it.value());
        // These three replace whatever the caller put in otros; the arguments win over the map.
        otros.insert(u"EJERCICIO"_qs, u"2004"_qs);
        otros.insert(u"NIF"_qs, nif);
        otros.insert(u"NOMBRE"_qs, nombre);
        return tessal_test::lineaRegistro(formatos, u"1"_qs, {{u"DECLARANTE"_qs, otros}});
    }
    QString lineaDonante(const QString& nifDec, const QString& nif, const QString& nombre,
                         tessal_test::ValoresObjeto otros = {}) {
        tessal_test::ValoresObjeto v{{u"EJERCICIO"_qs, u"2004"_qs}, {u"NIF_DEC"_qs, nifDec},
                                     {u"NIF_DON"_qs, nif},          {u"NOMBRE"_qs, nombre},
                                     {u"COD_PRO"_qs, u"53"_qs},     {u"CLAVE"_qs, u"A"_qs},
                                     {u"NATURALEZA"_qs, u"F"_qs},   {u"DON_DIN"_qs, u"10000"_qs}};
        // Here the caller's values replace the defaults, NIF_DON and NOMBRE included. Passing an
        // empty NIF_DON with a NIF_REP therefore makes the record of a minor, whatever the nif
        // argument says.
        for (auto it = otros.begin(); it != otros.end(); ++it) v.insert(it.key(), it.value());
        return tessal_test::lineaRegistro(formatos, u"2"_qs, {{u"DONANTE"_qs, v}});
    }

    // What the data database holds of declarants and donors, row by row.
    QStringList declarantes() {
        // The inner join drops a declarant without its PERSONAS row, so a lost person shows up as
        // a missing line. The fixed order lets two snapshots be compared directly, and value(0) is
        // the declarant with the lowest NIF.
        return filas(u"SELECT D.NIF, P.NOMBRE, P.SIGLAS, P.VIA, P.NUMERO, P.COD_POS, P.MUN_DES, P.PRO_COD, "
                     u"D.NOM_CONTACTO, D.TEL_CONTACTO, D.TIPO, D.REG_FISCAL, D.NOMBRE_REP, D.CARGO_REP "
                     u"FROM DECLARANTE D JOIN PERSONAS P ON P.NIF = D.NIF ORDER BY D.NIF"_qs);
    }
    QStringList donantes() {
        // COD_REP is part of the order because a minor is stored under its representative's NIF,
        // so NIF alone doesn't tell two donors apart. COALESCE makes a deduction that is null and
        // one that is zero compare as equal.
        return filas(u"SELECT D.NIF_DEC, D.NIF, D.COD_REP, D.NOMBRE_REP, P.NOMBRE, D.PRO_DES, D.COD_PRO, "
                     u"D.NATURALEZA, D.CLAVE, D.DON_DIN, D.DON_ESP, D.REVOCACION, D.EJERCICIO_REV, "
                     u"COALESCE(D.POR_DED, 0) FROM DONANTE D JOIN PERSONAS P ON P.NIF = D.NIF "
                     u"ORDER BY D.NIF_DEC, D.NIF, D.COD_REP"_qs);
    }
    QStringList personas() { return filas(u"SELECT * FROM PERSONAS ORDER BY NIF"_qs); }
    QStringList log() {
        QStringList l;
        plat::readLines(ventana->strFicheroLog, &l, plat::LineEnds::CrLf);
        return l;
    }
    QStringList lista() {
        QStringList l;
        for (int i = 0; i < ventana->lstErrores->count(); ++i) l << ventana->lstErrores->item(i)->text();
        return l;
    }

    // Members are destroyed in reverse order, so even without TearDown the window would go before
    // the manager it points to, and the manager before the fixture's hold on the importer. Keep
    // ventana last.
    tessal_test::TempFolder carpeta;
    recordformat::clsProcesadorFicheros formatos;
    std::shared_ptr<donors::clsImportador> importador;
    std::unique_ptr<import::clsGesImportacion> gestor;
    std::unique_ptr<import::F_IMPORTAR> ventana;
};

// Changes the list of provinces between the two runs and checks that the stored donor still has
// the description it got at validation. The import must therefore use the instance built then and
// not build it again from the record.
TEST_F(Importador, WhatTheValidationRunBuiltIsStoredEvenIfTheListsChangeBeforeTheImport) {
    validar({lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs),
             lineaDonante(kNifOtraAsociacion, nif(1), u"RUIZ SOTO UNO"_qs)});
    ASSERT_EQ(ventana->lblCorrectos.at(1)->text(), u"1"_qs) << log().join(u"\n"_qs).toStdString();
    // A donor built again at import time would take the province's new name.
    storage::ListaDescripcionesPtr& provincias = shell::gcolListas->item(u"PROVINCIAS_DON"_qs);
    // provincias is a reference to the entry inside the global list, so assigning to it changes
    // what the whole program sees. antes keeps the original alive, and the copy below takes the
    // edits so that the original stays intact for putting back.
    const storage::ListaDescripcionesPtr antes = provincias;
    auto cambiada = std::make_shared<storage::ListaDescripciones>(*antes);
    QString validada;
    for (storage::ElementoDescripcion& e : *cambiada)
        if (e.CODIGO.trimmed() == u"53") {
            validada = e.DES_CAS;
            e.DES_CAS = u"CAMBIADA DESPUES"_qs;
        }
    // If no element had code 53, the default COD_PRO of lineaDonante, nothing would have been
    // changed and the test would prove nothing.
    ASSERT_FALSE(validada.isEmpty());
    provincias = cambiada;
    importar();
    // Put back before the next assertion, which returns from the test when it fails and would
    // otherwise leave the changed list to whatever runs later in the same process.
    provincias = antes;
    ASSERT_TRUE(ventana->booImportacionCorrecta) << lista().join(u"\n"_qs).toStdString();
    EXPECT_EQ(filas(u"SELECT PRO_DES FROM DONANTE WHERE NIF = '%1'"_qs.arg(nif(1))), QStringList{validada});
}

// Round trip: store three declarants and four donors, write their records with the program's own
// classes, empty the tables, import the records and compare the rows with a snapshot taken before
// the deletion.
TEST_F(Importador, AFileWrittenFromStoredDeclarantsComesBackTheSameIntoAnEmptyDatabase) {
    // Beside the fixture's declarant: one without an address, which the
    // rules allow, and one whose postcode begins with zeros.
    const QString nifAlava = tessal_test::nifValido(u"G3456789"_qs);
    {
        auto sinDomicilio = declarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs);
        for (const QString& p : {u"SIGLAS"_qs, u"VIA"_qs, u"PROVINCIA"_qs, u"MUNICIPIO"_qs, u"CP"_qs})
            poner(DEC, p, QString(), *sinDomicilio);
        // The two numeric parts of an address have no empty text, so no address means 0 in them.
        poner(DEC, u"NUMERO"_qs, int32_t(0), *sinDomicilio);
        poner(DEC, u"PROVINCIA_COD"_qs, int32_t(0), *sinDomicilio);
        auto alava = declarante(nifAlava, u"BANDA DE IBARGOIEN"_qs);
        poner(DEC, u"PROVINCIA"_qs, u"ÁLAVA"_qs, *alava);
        poner(DEC, u"PROVINCIA_COD"_qs, int32_t(1), *alava);
        poner(DEC, u"MUNICIPIO"_qs, u"IBARGOIEN"_qs, *alava);
        poner(DEC, u"CP"_qs, u"01000"_qs, *alava);
        // Each declarant is stored by a call of its own, with the boxes shown so far as the
        // failure text, since a refusal is explained there.
        for (const auto& d : {sinDomicilio, alava}) {
            objects::DatosObjetos datos;
            datos.add(d, DEC);
            ASSERT_TRUE(declarants::clsDeclarante().booMEM_BAS(datos, true, u"C"_qs))
                << cajas().join(u'\n').toStdString();
        }
    }
    ASSERT_TRUE(grabar(donante(nif(1), u"GARCIA LOPEZ ANA"_qs)));
    ASSERT_TRUE(grabar(menor(nif(2), u"GARCIA PEREZ LUIS"_qs)));
    // A legal entity giving in kind, with an amount that has cents, so the letters J and X and
    // both decimals have to survive the way out and back.
    auto enEspecie = donante(kNifSociedad, u"TALLERES DEL NORTE SL"_qs);
    poner(DON, u"NATURALEZA"_qs, u"J"_qs, *enEspecie);
    poner(DON, u"DON_ESP"_qs, u"X"_qs, *enEspecie);
    poner(DON, u"DON_DIN"_qs, plat::Amount::fromDouble(1234.56), *enEspecie);
    ASSERT_TRUE(grabar(enEspecie));
    {
        // grabar stores under the fixture's own declarant. For a donor of another one, that
        // declarant is loaded and passed along with the donor under DEC.
        objects::InstanciaObjetoPtr otra;
        ASSERT_TRUE(declarants::clsDeclarante().booBAS_MEM(otra, kNifOtraAsociacion));
        objects::DatosObjetos d;
        d.add(donante(nif(3), u"ETXEBERRIA ARANA MIREN"_qs), DON);
        d.add(otra, DEC);
        ASSERT_TRUE(clase.booMEM_BAS(d, true, u"C"_qs));
    }

    // The data file as a submission writes it: each declarant's records, its donors after it.
    QStringList lineas;
    // Within this loop nif is the declarant's NIF and hides the function of the same name. Order
    // matters in the file: the declarant's records come first and its donors follow, as the
    // importer ties a donor to the declarant read before it.
    for (const QString& nif : {kNifAsociacion, kNifOtraAsociacion, nifAlava}) {
        objects::InstanciaObjetoPtr dec;
        ASSERT_TRUE(declarants::clsDeclarante().booBAS_MEM(dec, nif));
        objects::InstanciaObjeto otros;
        ASSERT_TRUE(shell::gobjGestorObjetos->booCrearObjeto(u"OTROS"_qs, otros));
        plat::Collection<QString> registros;
        ASSERT_TRUE(declarants::clsDeclarante().booObtenerRegistros(*dec, otros, registros));
        // COD_DON gives the order in which the donors come out. The row read next is NIF and
        // COD_REP joined by a bar, so a minor is loaded by its representative's NIF plus its
        // number.
        for (const QString& cod : filas(u"SELECT COD_DON FROM DONANTE WHERE NIF_DEC = '%1' ORDER BY COD_DON"_qs.arg(nif))) {
            const QStringList fila =
                filas(u"SELECT NIF, COD_REP FROM DONANTE WHERE COD_DON = %1"_qs.arg(cod)).value(0).split(u'|');
            objects::InstanciaObjetoPtr don;
            ASSERT_TRUE(clase.booBAS_MEM(don, dec, fila.value(0), fila.value(1), cod.toInt()));
            ASSERT_TRUE(clase.booObtenerRegistros(*dec, *don, otros, registros));
        }
        for (const QString& r : registros) lineas << r;
        // No address goes out as the record format writes none: zeros in its numbers.
        if (nif == kNifOtraAsociacion) {
            // Collections count from 1 and registros starts empty for each declarant, so item 1 is
            // the declarant's own record and not one of its donors.
            objects::ValoresMAC v;
            QString formato;
            ASSERT_TRUE(formatos.booFTO_MAC(registros.item(1), v, formato));
            EXPECT_EQ(v.item(u"K_112"_qs), u"00000"_qs);
            EXPECT_EQ(v.item(u"K_107"_qs), u"00000"_qs);
            EXPECT_EQ(v.item(u"K_114"_qs), u"00"_qs);
        }
    }
    const QStringList antesDeclarantes = declarantes(), antesDonantes = donantes();
    ASSERT_EQ(antesDeclarantes.size(), 3);
    ASSERT_EQ(antesDonantes.size(), 4);

    // The tables are emptied so that the import has to create every row again. The person of the
    // presenter stays, because PRESENTADOR still refers to it.
    datos(u"DELETE FROM DONANTE"_qs);
    datos(u"DELETE FROM DECLARANTE"_qs);
    datos(u"DELETE FROM PERSONAS WHERE NIF NOT IN (SELECT NIF FROM PRESENTADOR)"_qs);
    ASSERT_TRUE(declarantes().isEmpty());

    validar(lineas);
    // The counters are keyed by entity: 0 for declarants, 1 for donors and 99 for lines that
    // belong to neither. Three declarants and the donors 1, 2, the company and 3 give 3 and 4.
    EXPECT_EQ(ventana->lblCorrectos.at(0)->text(), u"3"_qs) << log().join(u"\n"_qs).toStdString();
    EXPECT_EQ(ventana->lblErroneos.at(0)->text(), u"0"_qs);
    EXPECT_EQ(ventana->lblCorrectos.at(1)->text(), u"4"_qs) << log().join(u"\n"_qs).toStdString();
    // The records "8" of the declarants belong to no entity.
    EXPECT_EQ(ventana->lblRechazados.at(99)->text(), u"3"_qs);
    // No option is ticked, since none of the file's declarants is in the database any more and
    // there are no stored donors to add to or replace.
    importar();
    EXPECT_TRUE(ventana->booImportacionCorrecta) << lista().join(u"\n"_qs).toStdString();
    EXPECT_EQ(ventana->lbl[9]->text(), codigo("M_FINAL_IMPORTACION"));
    EXPECT_EQ(declarantes(), antesDeclarantes);
    EXPECT_EQ(donantes(), antesDonantes);
}

// Eight lines go in: a declarant, five donors that are kept although three have findings, and two
// lines that fail their format. The test follows them through the log, the counters, the error
// tree and the tables.
TEST_F(Importador, RecordsWithFindingsAreKeptListedAndStoredAndOnlyLinesThatFailTheirFormatStayOut) {
    const QString bueno = lineaDonante(kNifOtraAsociacion, nif(1), u"GIL PEREZ ANA"_qs);
    QString importe = lineaDonante(kNifOtraAsociacion, nif(4), u"GIL PEREZ MAR"_qs);
    // The replacement is 13 characters long, like the amount it covers, so the record keeps its
    // 250 characters and the columns behind it. Only the letter in the number is wrong, which is a
    // finding and not a failure of format.
    importe.replace(83, 13, u"99999999999Z9"_qs);
    // Only a blank number, which the engine corrects.
    QString corregido = lineaDonante(kNifOtraAsociacion, nif(6), u"GIL PEREZ ROSA"_qs);
    corregido.replace(99, 4, u"    "_qs);
    // The declarant has a finding of its own: an address without its postal code.
    const QStringList lineas = {lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs, {{u"CP"_qs, QString()}}),
                                bueno,
                                lineaDonante(kNifOtraAsociacion, nif(2), u"GIL PEREZ LUIS"_qs).left(249),
                                lineaDonante(kNifOtraAsociacion, u"12345678A"_qs, u"GIL PEREZ EVA"_qs),
                                u"7"_qs + lineaDonante(kNifOtraAsociacion, nif(3), u"GIL PEREZ JON"_qs).mid(1),
                                importe,
                                corregido,
                                lineaDonante(kNifOtraAsociacion, nif(5), u"GIL PEREZ IKER"_qs)};
    validar(lineas);
    const QString todo = log().join(u'\n');
    // The log holds the two lines that fail their format, each with its reasons.
    QStringList cabeceras;
    // A heading in the log starts with a number in its first seven columns and has the text of the
    // line from column 9. toInt gives 0 for the lines with reasons, so they are skipped. The first
    // 83 characters are enough to tell the records apart.
    for (const QString& x : log())
        if (x.size() > 9 && x.left(7).trimmed().toInt() > 0) cabeceras << x.mid(9, 83);
    EXPECT_EQ(cabeceras, (QStringList{lineas[2].left(83), lineas[4].left(83)})) << todo.toStdString();
    EXPECT_TRUE(todo.contains(codigo("M_LONGITUD_REGISTRO") + u" (249 / 250)"_qs)) << todo.toStdString();
    EXPECT_TRUE(todo.contains(codigo("M_FORMATO_NO_TRATABLE"))) << todo.toStdString();
    EXPECT_EQ(ventana->lblRechazados.at(99)->text(), u"2"_qs);
    // Processed, correct, erroneous, rejected: the declarant and three donors have findings.
    auto contadores = [&](int i) {
        return QStringList{ventana->lblProcesados.at(i)->text(), ventana->lblCorrectos.at(i)->text(),
                           ventana->lblErroneos.at(i)->text(), ventana->lblRechazados.at(i)->text()};
    };
    // One declarant, and it has a finding. Of the five donors kept, ANA and IKER are correct and
    // EVA, MAR and ROSA are not. The two lines that failed their format count under 99 and not
    // under the donors.
    EXPECT_EQ(contadores(0), (QStringList{u"1"_qs, u"0"_qs, u"1"_qs, u"0"_qs}));
    EXPECT_EQ(contadores(1), (QStringList{u"5"_qs, u"2"_qs, u"3"_qs, u"0"_qs}));
    // One row more than the five donors kept, so donors with findings are previewed as well.
    EXPECT_EQ(ventana->GrdEntidad.at(1)->Rows(), 6);
    // Button 1 is the one importar() clicks; findings alone must not bar the way to the import.
    EXPECT_TRUE(ventana->cmd[1]->isEnabled());
    EXPECT_TRUE(ventana->cmd[4]->isEnabled());

    // The error list: the declarant, its donors' group, every donor under it,
    // and the findings under the record that has them.
    QStringList arbol;
    QString hallazgos;
    // Each node is written as key, parent key and text, with a star when findings hang from it.
    // Keys are numbered over the records kept, so the two lines left out leave no gap: EVA is K_3
    // and MAR, two lines further down the file, is K_4.
    for (const auto& g : *gestor->objArbolErrores->colErrores) {
        arbol << g->strClave + u" < "_qs + g->strClavePadre + u": "_qs + g->strDescripcion +
                     (g->colErrores().isEmpty() ? QString() : u" *"_qs);
        for (const auto& e : g->colErrores()) hallazgos += g->strClave + u" "_qs + e->item(1) + u" / "_qs + e->item(2) + u" / "_qs + e->item(3) + u'\n';
    }
    const QString don = msg("GRP", 4) + u": "_qs;
    EXPECT_EQ(arbol, (QStringList{u"K_1 < : "_qs + msg("GRP", 2) + u": CORO DE LA VILLA *"_qs,
                                  u"K_1_DON < K_1: "_qs + msg("GRP", 3) + u": "_qs,
                                  u"K_2 < K_1_DON: "_qs + don + u"GIL PEREZ ANA"_qs,
                                  u"K_3 < K_1_DON: "_qs + don + u"GIL PEREZ EVA *"_qs,
                                  u"K_4 < K_1_DON: "_qs + don + u"GIL PEREZ MAR *"_qs,
                                  u"K_5 < K_1_DON: "_qs + don + u"GIL PEREZ ROSA *"_qs,
                                  u"K_6 < K_1_DON: "_qs + don + u"GIL PEREZ IKER"_qs}));
    EXPECT_TRUE(hallazgos.contains(u"K_3 "_qs) && hallazgos.contains(u"12345678A"_qs)) << hallazgos.toStdString();
    EXPECT_TRUE(hallazgos.contains(u"K_4 "_qs) && hallazgos.contains(u"Importe del donativo, en céntimos / 99999999999Z9"_qs))
        << hallazgos.toStdString();

    importar();
    ASSERT_TRUE(ventana->booImportacionCorrecta) << lista().join(u"\n"_qs).toStdString();
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM DECLARANTE WHERE NIF = '%1'"_qs.arg(kNifOtraAsociacion)), QStringList{u"1"_qs});
    // 12345678A is stored although its finding is about that very NIF. It sorts first as text, and
    // donors 2 and 3, whose lines failed their format, are missing.
    EXPECT_EQ(filas(u"SELECT NIF FROM DONANTE WHERE NIF_DEC = '%1' ORDER BY NIF"_qs.arg(kNifOtraAsociacion)),
              (QStringList{u"12345678A"_qs, nif(1), nif(4), nif(5), nif(6)}));
}

// Makes the database refuse one donor in the middle of the run and compares three tables with
// their state before it. PERSONAS is among them because importing also writes people, not only
// declarants and donors.
TEST_F(Importador, AFailureHalfWayLeavesTheDatabaseAsItWasAndSaysSo) {
    ASSERT_TRUE(grabar(donante(nif(9), u"RUIZ SOTO EVA"_qs)));
    QStringList lineas = {lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs)};
    // The letter starts at B, since i starts at 1: donors 1 to 6 are called GIL PEREZ B to GIL
    // PEREZ G.
    for (int i = 1; i <= 6; ++i) lineas << lineaDonante(kNifOtraAsociacion, nif(i), u"GIL PEREZ %1"_qs.arg(QChar(u'A' + i)));
    lineas << lineaDeclarante(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs)
           << lineaDonante(kNifAsociacion, nif(7), u"RUIZ SOTO ANA"_qs);
    // Taken once donor 9 is stored, so the test also notices if a row that was there before the
    // import is lost.
    const QStringList antes = personas(), antesDeclarantes = declarantes(), antesDonantes = donantes();
    // The fourth donor cannot be stored.
    datos(u"CREATE TRIGGER falla BEFORE INSERT ON DONANTE WHEN NEW.NIF = '%1' "
          u"BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"_qs.arg(nif(4)));
    validar(lineas);
    // Validation inserts nothing into DONANTE, so the trigger stays quiet and all seven donors
    // pass; the failure comes only with the import.
    EXPECT_EQ(ventana->lblCorrectos.at(1)->text(), u"7"_qs);
    importar(1);
    EXPECT_FALSE(ventana->booImportacionCorrecta);
    EXPECT_EQ(ventana->lbl[9]->text(), codigo("M_ERROR_IMPORTACION"));
    EXPECT_TRUE(cajas().join(u'\n').contains(codigo("M_ERROR_IMPORTACION"))) << cajas().join(u"\n"_qs).toStdString();
    EXPECT_EQ(personas(), antes);
    EXPECT_EQ(declarantes(), antesDeclarantes);
    EXPECT_EQ(donantes(), antesDonantes);
}

// Runs the same file once in each mode against the same stored data: a and b under the fixture's
// declarant, e under the other one.
TEST_F(Importador, TheDonorsOfAStoredDeclarantAreAddedOrReplacedOnceBeforeItsFirstImportedDonorAndADuplicateIsRefusedAlone) {
    struct Caso {
        int opcion;
        QStringList donantes;
        int yaGrabados;
    };
    const QString a = nif(1), b = nif(2), c = nif(3), d = nif(4), e = nif(5);
    // The file brings a again: in add mode it is refused as already stored and the rest go on.
    for (const Caso& caso : {Caso{0, {a, b, c, d}, 1}, Caso{1, {a, c, d}, 0}}) {
        SCOPED_TRACE(caso.opcion);
        // The second turn starts from the rows the first one left, so both declarants and their
        // donors are set up again. The fixture's own declarant is kept.
        datos(u"DELETE FROM DONANTE"_qs);
        datos(u"DELETE FROM DECLARANTE WHERE NIF <> '%1'"_qs.arg(kNifAsociacion));
        grabarDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs);
        ASSERT_TRUE(grabar(donante(a, u"RUIZ SOTO UNO"_qs)));
        ASSERT_TRUE(grabar(donante(b, u"RUIZ SOTO DOS"_qs)));
        {
            objects::InstanciaObjetoPtr otra;
            ASSERT_TRUE(declarants::clsDeclarante().booBAS_MEM(otra, kNifOtraAsociacion));
            objects::DatosObjetos dd;
            dd.add(donante(e, u"RUIZ SOTO CINCO"_qs), DON);
            dd.add(otra, DEC);
            ASSERT_TRUE(clase.booMEM_BAS(dd, true, u"C"_qs));
        }
        const QString nombreGuardado = declarantes().value(0);
        // The stored declarant with new donors; the other stored one without any.
        validar({lineaDeclarante(kNifAsociacion, u"OTRO NOMBRE"_qs), lineaDonante(kNifAsociacion, c, u"RUIZ SOTO TRES"_qs),
                 lineaDonante(kNifAsociacion, d, u"RUIZ SOTO CUATRO"_qs), lineaDonante(kNifAsociacion, a, u"RUIZ SOTO UNO"_qs),
                 lineaDeclarante(kNifOtraAsociacion, u"CORO"_qs)});
        // Validation has to notice that the file's declarants are already stored, as this is what
        // makes the choice between adding and replacing matter.
        EXPECT_TRUE(ventana->booExistenRegistros);
        importar(caso.opcion);
        ASSERT_TRUE(ventana->booImportacionCorrecta) << lista().join(u"\n"_qs).toStdString();
        EXPECT_EQ(filas(u"SELECT NIF FROM DONANTE WHERE NIF_DEC = '%1' ORDER BY NIF"_qs.arg(kNifAsociacion)),
                  caso.donantes);
        // The file has no donor for this declarant, so e stays in both modes. Replacing is set off
        // by a declarant's first imported donor and not by its own line.
        EXPECT_EQ(filas(u"SELECT NIF FROM DONANTE WHERE NIF_DEC = '%1'"_qs.arg(kNifOtraAsociacion)), QStringList{e});
        // Stored declarants keep their data; the user is told of each.
        EXPECT_EQ(declarantes().value(0), nombreGuardado);
        const QString cls1 = msg("CLS", 1);
        EXPECT_EQ(lista().filter(cls1), (QStringList{cls1 + u" ("_qs + kNifAsociacion + u")"_qs,
                                                     cls1 + u" ("_qs + kNifOtraAsociacion + u")"_qs}));
        // This constructor repeats one text yaGrabados times: one message about a when adding and
        // an empty list when replacing.
        EXPECT_EQ(lista().filter(msg("CLS", 2)), QStringList(caso.yaGrabados, msg("CLS", 2) + u" ("_qs + a + u")"_qs));
        if (caso.opcion == 1) tessal_test::saveScreenshot(ventana.get(), u"F_IMPORTACION_sustituidos_C"_qs);
        // validar reuses an open wizard, so it is closed here for the next turn to open a new one,
        // with the window going before the manager it points to.
        ventana.reset();
        gestor.reset();
    }
}

// The rules of validation on single records, without the wizard.

// What a validation run left for the user and for the import run: the log,
// the counters and buttons, the error tree, the preview grids, the accepted
// records with their instances, and the boxes it showed.
QStringList resultadoValidacion(import::F_IMPORTAR& v, import::clsGesImportacion& gestor, const QStringList& cajas) {
    // Everything becomes lines of text under headings, so two runs can be compared with one
    // equality and a difference shows where it lies. Text added here is compared between both ways
    // of reading, so it must not depend on the run itself, such as a path or a time.
    QStringList r;
    QStringList log;
    plat::readLines(v.strFicheroLog, &log, plat::LineEnds::CrLf);
    r << u"== log"_qs << log;
    r << u"== counters"_qs;
    for (const auto* serie : {&v.lblProcesados, &v.lblCorrectos, &v.lblErroneos, &v.lblRechazados})
        for (const auto& [k, l] : *serie) r << QString::number(k) + u' ' + l->text();
    for (int b = 0; b < 5; ++b) r << u"cmd %1 %2"_qs.arg(b).arg(v.cmd[b]->isEnabled());
    r << u"existing %1"_qs.arg(v.booExistenRegistros);
    r << u"== tree"_qs;
    for (const auto& g : *gestor.objArbolErrores->colErrores) {
        r << g->strClave + u" < "_qs + g->strClavePadre + u": "_qs + g->strDescripcion;
        for (const auto& e : g->colErrores()) {
            QStringList textos;
            for (const QString& t : *e) textos << t;
            r << u"    "_qs + e->keys().join(u',') + u" = "_qs + textos.join(u'|');
        }
    }
    r << u"== preview"_qs;
    for (const auto& [k, grid] : v.GrdEntidad)
        for (int f = 0; f < grid->Rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < grid->Cols(); ++c) celdas << grid->TextMatrix(f, c);
            r << QString::number(k) + u' ' + celdas.join(u'|');
        }
    r << u"== accepted"_qs;
    // colDatos can be null, and then the section stays empty. Otherwise the accepted records are
    // read through the reader until it returns a null pointer.
    if (v.colDatos) {
        auto lector = v.colDatos->leer();
        while (const import::clsDatoImpPtr d = lector.siguiente()) {
            QStringList valores;
            // A null value is written differently from an empty one, so the two ways of reading
            // cannot differ in that unnoticed.
            for (int i = 1; i <= d->colMac->count(); ++i)
                valores << d->colMac->keyAt(i) + u'=' + (d->colMac->item(i).isNull() ? u"(null)"_qs : d->colMac->item(i));
            r << d->strEntidad + u' ' + d->strClave + u" < "_qs + d->strClavePadre +
                     (d->booConHallazgos ? u" *"_qs : QString()) + u": "_qs + valores.join(u',');
            if (!d->instancia) continue;
            QStringList propiedades;
            // The type code goes with the text of each property, so a 0 held as a number and a 0
            // held as text don't pass for the same.
            for (int i = 1; i <= d->instancia->count(); ++i)
                propiedades << d->instancia->keyAt(i) + u'=' + d->instancia->item(i).debugText() + u'(' +
                                   QString::number(d->instancia->item(i).typeCode()) + u')';
            r << u"    "_qs + propiedades.join(u',');
        }
    }
    // The boxes come last, so whoever cuts the list from this heading onwards gets the boxes and
    // nothing else.
    r << u"== boxes"_qs << cajas;
    return r;
}

// Each case is validated twice, first through the plan that reads by position and then by name,
// and the two results have to match line for line. A rule added to one way of reading only shows
// up here once a case exercises it.
TEST_F(Importador, TheValidationRunByPositionAcceptsRejectsLogsAndShowsWhatTheRunByNameDoes) {
    // Hides the fixture's donante, which makes an instance; this one makes a line of text for the
    // file.
    auto donante = [&](int i, const QString& nombre, tessal_test::ValoresObjeto otros = {}) {
        return lineaDonante(kNifOtraAsociacion, nif(i), nombre, otros);
    };
    const QString declarante = lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs);
    QString letras = donante(7, u"GIL PEREZ MAR"_qs);
    letras.replace(83, 13, u"99999999999Z9"_qs);
    QString blancos = donante(8, u"GIL PEREZ ROSA"_qs);
    blancos.replace(99, 4, u"    "_qs);
    QString sinTipo = donante(9, u"GIL PEREZ JON"_qs);
    // The first character is the record type, and the format has no record 7, so a line of the
    // right length is left without a format.
    sinTipo[0] = u'7';
    struct Caso {
        const char* nombre;
        QStringList lineas;
    };
    const Caso casos[] = {
        {"sound records, a minor under its representative and a donor abroad without a NIF",
         {declarante, donante(1, u"GIL PEREZ ANA"_qs),
          lineaDonante(kNifOtraAsociacion, QString(), u"GIL PEREZ NIÑO"_qs, {{u"NIF_REP"_qs, nif(1)}}),
          lineaDonante(kNifOtraAsociacion, QString(), u"SMITH JOHN"_qs, {{u"COD_PRO"_qs, u"99"_qs}}),
          donante(2, u"GIL PEREZ LUIS"_qs, {{u"NATURALEZA"_qs, u"J"_qs}, {u"DON_ESP"_qs, u"X"_qs}})}},
        {"lines that fail their format, that are no record, that the engine corrects or the rules find fault with",
         {declarante, donante(3, u"GIL PEREZ EVA"_qs).left(249), donante(4, u"GIL PEREZ IKER"_qs) + u' ',
          donante(10, u"GIL PEREZ ALEX"_qs).left(30),
          sinTipo, u"LINEA SIN FORMATO"_qs, letras, blancos, lineaDonante(kNifOtraAsociacion, u"12345678A"_qs, u"X"_qs),
          QString(), donante(5, u"GIL PEREZ UNAI"_qs)}},
        {"donors the importer rejects: another declarant's, none of its own, no NIF at home",
         {declarante, lineaDonante(kNifAsociacion, nif(1), u"GIL PEREZ ANA"_qs),
          lineaDonante(kNifOtraAsociacion, QString(), u"SIN NIF"_qs), donante(2, u"GIL PEREZ LUIS"_qs)}},
        {"donors before any declarant, then a declarant without a NIF that stops the file",
         {donante(1, u"GIL PEREZ ANA"_qs), lineaDeclarante(QString(), u"SIN NIF"_qs), donante(2, u"GIL PEREZ LUIS"_qs),
          declarante}},
        {"two declarants, a stored one among them, each with its donors; texts in small letters and accents",
         {declarante, donante(1, u"gil pérez ana"_qs), donante(1, u"GIL PEREZ ANA"_qs),
          lineaDeclarante(kNifAsociacion, u"asociación de amigos"_qs), lineaDonante(kNifAsociacion, nif(6), u"ÑAÑEZ ÁLVARO"_qs),
          donante(2, u"GIL PEREZ LUIS"_qs)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QStringList porPosicion, porNombre;
        for (const bool posicion : {true, false}) {
            // Both runs need a new wizard, manager and importer. The flag is set after abrir,
            // which creates the window, and before validar, which reads the file. The boxes are
            // recorded anew for each run, so they are compared too.
            ventana.reset();
            gestor.reset();
            abrir();
            ventana->booPorPosicion = posicion;
            plat::ScopedRecordingMessages cajas;
            validar(c.lineas);
            (posicion ? porPosicion : porNombre) = resultadoValidacion(*ventana, *gestor, cajas->texts());
            if (posicion) {
                // The lines were read by the plan, not by name.
                ASSERT_TRUE(ventana->planValidacion());
                EXPECT_TRUE(ventana->planValidacion()->booPartidoPorPosicion(u"2"_qs));
                // A donor kept has its preview row.
                const bool mostrados = ventana->lblCorrectos.at(1)->text() != u"0" ||
                                       ventana->lblErroneos.at(1)->text() != u"0";
                EXPECT_EQ(ventana->planValidacion()->booVistaPorPosicion(u"2"_qs), mostrados);
            } else {
                EXPECT_FALSE(ventana->planValidacion());
            }
        }
        // Compared as one text with line breaks, for which the test library prints a line by line
        // difference on failure, and not as two whole lists.
        EXPECT_EQ(porPosicion.join(u'\n').toStdString(), porNombre.join(u'\n').toStdString());
    }
}

// Spoils the split of the donor's record in a copy of the definition file and checks that the plan
// gives up that record alone, while the outcome stays that of reading by name.
TEST_F(Importador, AFormatWhoseSplitThePlanCannotLayOutIsReadByNameWithTheSameResult) {
    // Two fields of the donor's record under one counter: the engine's split
    // by counter says so on every line, and the plan leaves it to the engine.
    QByteArray definicion;
    {
        QFile f(g.programa.ruta(u"MODIMP/_PRN/F_ENT.TXT"_qs));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        definicion = f.readAll();
    }
    const qsizetype porcentaje = definicion.indexOf("2|209|PORCENTAJE");
    // indexOf gives -1 when the field isn't found, and the replacement below needs a real
    // position.
    ASSERT_GE(porcentaje, 0);
    // Only the five characters 2|209 change, into 2|208, so the field now shares its counter with
    // the one that already has 208. The file is edited as bytes, which leaves the encoding of the
    // rest as it was.
    definicion.replace(porcentaje, 5, "2|208");
    const QString formato = carpeta.write(u"F_ENT.TXT"_qs, definicion);
    const QStringList lineas = {lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs),
                                lineaDonante(kNifOtraAsociacion, nif(1), u"GIL PEREZ ANA"_qs),
                                lineaDonante(kNifOtraAsociacion, nif(2), u"GIL PEREZ LUIS"_qs)};
    QStringList porPosicion, porNombre;
    for (const bool posicion : {true, false}) {
        ventana.reset();
        gestor.reset();
        // Only the wizard reads with the changed definition. The lines above were built by
        // formatos from the original one, so their columns are sound.
        abrir(formato);
        ventana->booPorPosicion = posicion;
        plat::ScopedRecordingMessages cajas;
        validar(lineas);
        (posicion ? porPosicion : porNombre) = resultadoValidacion(*ventana, *gestor, cajas->texts());
        if (posicion) {
            ASSERT_TRUE(ventana->planValidacion());
            // The decision is made for each record type: the donor's record 2 goes back to the
            // engine, while the declarant's record 1 is still read by position.
            EXPECT_FALSE(ventana->planValidacion()->booPartidoPorPosicion(u"2"_qs));
            EXPECT_TRUE(ventana->planValidacion()->booPartidoPorPosicion(u"1"_qs));
        }
    }
    // The engine's box for the doubled counter, once a donor line.
    EXPECT_EQ(porPosicion.mid(porPosicion.indexOf(u"== boxes"_qs)).filter(u"ya está asociada"_qs).size(), 2)
        << porPosicion.join(u'\n').toStdString();
    EXPECT_EQ(porPosicion.join(u'\n').toStdString(), porNombre.join(u'\n').toStdString());
}

// Calls the importer directly, one record at a time, with GestorMinimo in place of the manager.
// Findings add up in its error tree and declarants in the importer's cache, so the order of calls
// within a test matters.
class Reglas : public Importador {
  protected:
    void SetUp() override {
        Importador::SetUp();
        importador = std::make_shared<donors::clsImportador>();
        importador->strIdioma = u"C"_qs;
        QString f;
        importador->CargarFormato(f);
    }
    // Splits a line into its values with the same engine that built it. The result is shared
    // because DatosImportacion takes such pointers, and Reconstruir is given the bare object.
    std::shared_ptr<objects::ValoresMAC> valores(const QString& linea) {
        auto v = std::make_shared<objects::ValoresMAC>();
        QString formato;
        formatos.booFTO_MAC(linea, *v, formato);
        return v;
    }
    struct Resultado {
        bool correcto = false, rechazar = false, existe = false;
    };
    // Validates one record as the run would. A donor brings its declarant's values along, and its
    // parent key is fixed at K_1, the key of the first call, so the declarant's line has to be
    // validated before any donor.
    Resultado validarLinea(const QString& objeto, const QString& linea, const QString& declarante = {}) {
        shell::DatosImportacion datos;
        datos.add(valores(linea), objeto);
        if (!declarante.isEmpty()) datos.add(valores(declarante), DEC);
        Resultado r;
        QString clave = u"K_%1"_qs.arg(++n), padre = objeto == DEC ? QString() : u"K_1"_qs;
        dialogs::ColeccionErrores correcciones;
        r.correcto = importador->booValidar(datos, objeto, gestorMinimo, clave, padre, r.rechazar, r.existe, correcciones);
        return r;
    }
    // Gathers the findings of all groups since the tree was last cleared. A test that compares the
    // whole text has to call Inicializar on the tree before the record it looks at.
    QString hallazgos() {
        QStringList t;
        for (const auto& grupo : *gestorMinimo.objArbolErrores->colErrores)
            for (const auto& e : grupo->colErrores()) t << e->item(1) + u" / "_qs + e->item(2) + u" / "_qs + e->item(3);
        return t.join(u"\n"_qs);
    }
    // The reference points into the importer's cache, so it is meant for a NIF whose line has
    // already been validated in the same test.
    const objects::InstanciaObjeto& cacheado(const QString& nif) { return *importador->colDeclarantes().item(nif); }
    GestorMinimo gestorMinimo;
    int n = 0;
};

// Checks the properties that the record doesn't carry as such but that the importer derives from
// its other fields.
TEST_F(Reglas, ADeclarantIsCompletedFromItsRecord) {
    // The stored presenter's contact person.
    const QString contactoPresentador = filas(u"SELECT NOM_CONTACTO FROM PRESENTADOR"_qs).value(0);
    ASSERT_FALSE(contactoPresentador.isEmpty());
    struct Caso {
        const char* nombre;
        QString contacto, complementaria, sustitutiva;
        const char *tipoContacto, *tipo;
    };
    // A contact equal to the name gives R, whatever the case or doubled spaces; the presenter's
    // contact gives P and anyone else O. With both marks set TIPO is C, with only SUSTITUTIVA it
    // is S, and with neither N.
    const Caso casos[] = {{"CORO  DE LA VILLA", u"coro de la villa"_qs, u"C"_qs, u"S"_qs, "R", "C"},
                          {"CORO", contactoPresentador, {}, u"S"_qs, "P", "S"},
                          {"CORO", u"PEREZ, JUAN"_qs, {}, {}, "O", "N"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QString f;
        // The three cases use the same NIF with different data, so the format is loaded again
        // before each one, as SetUp does, and the checks below expect the values of the current
        // case.
        importador->CargarFormato(f);
        const auto r = validarLinea(DEC, lineaDeclarante(kNifOtraAsociacion, QString::fromLatin1(c.nombre),
                                                         {{u"NOM_CONTACTO"_qs, c.contacto},
                                                          {u"COMPLEMENTARIA"_qs, c.complementaria},
                                                          {u"SUSTITUTIVA"_qs, c.sustitutiva},
                                                          {u"REG_FISCAL"_qs, u"2"_qs}}));
        EXPECT_FALSE(r.rechazar);
        const auto& d = cacheado(kNifOtraAsociacion);
        EXPECT_EQ(texto(DEC, u"TIPO_CONTACTO"_qs, d), QString::fromLatin1(c.tipoContacto));
        EXPECT_EQ(texto(DEC, u"TIPO"_qs, d), QString::fromLatin1(c.tipo));
        int32_t regimen = 0;
        shell::gobjGestorObjetos->RecuperarValor(DEC, u"REG_FISCAL"_qs, regimen, d);
        // The record says 2 and the instance holds 1: the code of the tax regime in the file is
        // not the one the program stores.
        EXPECT_EQ(regimen, 1);
    }
    EXPECT_EQ(texto(DEC, u"NOMBRE"_qs, cacheado(kNifOtraAsociacion)), u"CORO"_qs);
    // A declarant already stored is told apart.
    EXPECT_TRUE(validarLinea(DEC, lineaDeclarante(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs)).existe);
    // This NIF has been validated three times by now but never stored, so being known goes by the
    // database and not by the importer's cache.
    EXPECT_FALSE(validarLinea(DEC, lineaDeclarante(kNifOtraAsociacion, u"CORO"_qs)).existe);
}

TEST_F(Reglas, ZerosThatTheRecordWritesForNoAddressReadAsNoneAndAPostcodeWithLeadingZerosStays) {
    // The empty texts have to be given, since lineaDeclarante fills in the usual address for any
    // key that is missing.
    const tessal_test::ValoresObjeto ninguno{{u"SIGLAS"_qs, {}},          {u"VIA"_qs, {}},
                                            {u"NUMERO"_qs, u"0"_qs},        {u"PROVINCIA"_qs, {}},
                                            {u"PROVINCIA_COD"_qs, u"0"_qs}, {u"MUNICIPIO"_qs, {}},
                                            {u"CP"_qs, u"0"_qs}};
    tessal_test::ValoresObjeto sinCodigo = ninguno;
    sinCodigo.insert(u"SIGLAS"_qs, u"CL"_qs);
    sinCodigo.insert(u"VIA"_qs, u"MAYOR"_qs);
    sinCodigo.insert(u"PROVINCIA"_qs, u"ORVELDA"_qs);
    sinCodigo.insert(u"PROVINCIA_COD"_qs, u"53"_qs);
    sinCodigo.insert(u"MUNICIPIO"_qs, u"ORVELDA"_qs);
    struct Caso {
        const char* que;
        tessal_test::ValoresObjeto domicilio;
        QString cpRegistro, cp;
        bool correcto;
    };
    const Caso casos[] = {
        {"no address", ninguno, u"00000"_qs, {}, true},
        {"a postcode with leading zeros",
         {{u"PROVINCIA"_qs, u"ÁLAVA"_qs}, {u"PROVINCIA_COD"_qs, u"1"_qs}, {u"MUNICIPIO"_qs, u"IBARGOIEN"_qs},
          {u"CP"_qs, u"01000"_qs}},
         u"01000"_qs, u"01000"_qs, true},
        // Still an address without its postcode, not a postcode of no province.
        {"a street without postcode", sinCodigo, u"00000"_qs, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The tree is cleared so that the exact comparison at the end of the loop sees the
        // findings of this case alone.
        gestorMinimo.objArbolErrores->Inicializar();
        QString f;
        importador->CargarFormato(f);
        const QString linea = lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs, c.domicilio);
        // Checks the input first: a postcode of 0 or an empty one is written as 00000, the same
        // five zeros for a declarant without any address and for one with a street but no
        // postcode.
        ASSERT_EQ(valores(linea)->item(u"K_112"_qs), c.cpRegistro);
        const auto r = validarLinea(DEC, linea);
        EXPECT_FALSE(r.rechazar);
        EXPECT_EQ(r.correcto, c.correcto) << hallazgos().toStdString();
        // 00000 reads as no postcode, while 01000 keeps its leading zero; a conversion through a
        // number would turn it into 1000.
        EXPECT_EQ(texto(DEC, u"CP"_qs, cacheado(kNifOtraAsociacion)), c.cp);
        if (c.correcto) continue;
        QString objeto = DEC, campo = u"CP"_qs;
        // Equality and not mere presence, so there is exactly one finding: error 27 on CP with an
        // empty value. Had the zeros been taken for a postcode, the finding would show them.
        EXPECT_EQ(hallazgos(), shell::gobjGestorErrores->objDefError(27)->strDesCas + u" / "_qs +
                                   shell::gobjGestorErrores->objDefCampo(objeto, campo)->strDesCas + u" / "_qs);
    }
}

// Two things are checked for each record: whether the importer rejects it, and how the donor comes
// out when it is built again from the same values.
TEST_F(Reglas, DonorsAreRejectedOrCompletedAsTheirRecordSays) {
    const QString dec = lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs);
    ASSERT_TRUE(validarLinea(DEC, dec).correcto) << hallazgos().toStdString();
    struct Caso {
        const char* que;
        tessal_test::ValoresObjeto campos;
        bool rechazar;
        QString nif, codRep, nombre, nombreRep;
    };
    const QString rep = nif(6);
    // A donor's own NIF wins over the representative's. Without one, the representative's NIF is
    // used, COD_REP becomes 1 and the name goes to NOMBRE_REP. Persons lose their commas, entities
    // keep them, and a donor abroad without a NIF keeps its name untouched. An unidentified
    // representative rejects the record even when the donor has a NIF.
    const Caso casos[] = {
        {"own NIF wins", {{u"NIF_DON"_qs, nif(1)}, {u"NIF_REP"_qs, rep}, {u"NOMBRE"_qs, u"GARCIA, ANA"_qs}},
         false, nif(1), u"0"_qs, u"GARCIA ANA"_qs, {}},
        {"minor", {{u"NIF_DON"_qs, {}}, {u"NIF_REP"_qs, rep}, {u"NOMBRE"_qs, u"GARCIA, LUIS"_qs}},
         false, rep, u"1"_qs, {}, u"GARCIA LUIS"_qs},
        {"legal entity keeps its commas",
         {{u"NIF_DON"_qs, kNifSociedad}, {u"NOMBRE"_qs, u"TALLERES,  S.L."_qs}, {u"NATURALEZA"_qs, u"J"_qs}},
         false, kNifSociedad, u"0"_qs, u"TALLERES, S.L."_qs, {}},
        {"abroad without NIF", {{u"NIF_DON"_qs, {}}, {u"COD_PRO"_qs, u"99"_qs}, {u"NOMBRE"_qs, u"SMITH,  JOHN"_qs}},
         false, {}, u"0"_qs, u"SMITH,  JOHN"_qs, {}},
        {"no NIF at home", {{u"NIF_DON"_qs, {}}}, true, {}, {}, {}, {}},
        {"representative unidentified", {{u"NIF_DON"_qs, nif(1)}, {u"NIF_REP"_qs, u"X0000000T"_qs}},
         true, {}, {}, {}, {}},
        {"other declarant", {{u"NIF_DEC"_qs, kNifAsociacion}}, true, {}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const int antes = importador->lngDonantesValidados();
        const auto r = validarLinea(DON, lineaDonante(kNifOtraAsociacion, nif(2), u"X"_qs, c.campos), dec);
        EXPECT_EQ(r.rechazar, c.rechazar);
        // The importer's count goes up by one for a donor it takes and stays for one it rejects,
        // and so the difference is checked and not the total.
        EXPECT_EQ(importador->lngDonantesValidados(), antes + (c.rechazar ? 0 : 1));
        if (c.rechazar) continue;
        const auto don = importador->Reconstruir(
            *valores(lineaDonante(kNifOtraAsociacion, nif(2), u"X"_qs, c.campos)), valores(dec).get());
        ASSERT_TRUE(don.donante);
        EXPECT_EQ(texto(DON, u"NIF"_qs, *don.donante), c.nif);
        EXPECT_EQ(texto(DON, u"COD_REP"_qs, *don.donante), c.codRep);
        EXPECT_EQ(texto(DON, u"NOMBRE"_qs, *don.donante), c.nombre);
        EXPECT_EQ(texto(DON, u"NOMBRE_REP"_qs, *don.donante), c.nombreRep);
        EXPECT_EQ(don.booRepresentante, !c.nombreRep.isEmpty());
        // Starts at a value other than zero, so finding zero afterwards shows that the property
        // was really read.
        plat::Amount deduccion = plat::Amount::fromUnits(1);
        shell::gobjGestorObjetos->RecuperarValor(DON, u"POR_DED"_qs, deduccion, *don.donante);
        EXPECT_TRUE(deduccion.isZero());
    }
    // A declarant line without NIF rejects the rest of the file.
    EXPECT_TRUE(validarLinea(DEC, lineaDeclarante(u"X0000000T"_qs, u"NADIE"_qs)).rechazar);
    // Has to stay at the end of the test: once this mark is set, the importer rejects what follows
    // in the same file.
    EXPECT_TRUE(importador->booRechazarTodo);
}

// The importer checks donors by position. Here each donor is also checked by name with the same
// rules, and both the verdict and the texts of the findings have to agree.
TEST_F(Reglas, TheRunChecksItsDonorsByPositionWithTheFindingsOfTheRulesByName) {
    const QString dec = lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs);
    ASSERT_TRUE(validarLinea(DEC, dec).correcto) << hallazgos().toStdString();
    const QString rep = nif(6);
    const tessal_test::ValoresObjeto casos[] = {
        {},
        {{u"NIF_DON"_qs, u"12345678A"_qs}},
        {{u"NIF_DON"_qs, kNifOtraAsociacion}},
        {{u"NIF_DON"_qs, {}}, {u"NIF_REP"_qs, rep}, {u"NATURALEZA"_qs, u"J"_qs}},
        {{u"NATURALEZA"_qs, u"Q"_qs}, {u"CLAVE"_qs, u"Z"_qs}},
        {{u"DON_DIN"_qs, u"0"_qs}},
        {{u"REVOCACION"_qs, u"X"_qs}, {u"EJERCICIO_REV"_qs, u"2004"_qs}},
        {{u"NIF_DON"_qs, kNifSociedad}, {u"NATURALEZA"_qs, u"F"_qs}},
        {{u"NIF_DON"_qs, {}}, {u"COD_PRO"_qs, u"99"_qs}, {u"NOMBRE"_qs, u"SMITH"_qs}},
        {{u"COD_PRO"_qs, u"12"_qs}, {u"NOMBRE"_qs, u"UNA"_qs}},
    };
    declvalidation::clsGesVal182& reglas = *shell::gobjGestorValidaciones;
    declvalidation::LecturaPorPosicion forma;
    objects::ListaPropiedades propiedades;
    shell::gobjGestorObjetos->ObtenerListaPropiedades(DON, propiedades);
    std::vector<QString> todas;
    for (const QString& p : propiedades) todas.push_back(p);
    // Prepared with every property of the donor, so the check below covers the whole instance and
    // not just the properties some rule reads.
    ASSERT_TRUE(forma.booPreparar(*shell::gobjGestorObjetos, DON, todas));
    int conHallazgos = 0;
    for (const tessal_test::ValoresObjeto& c : casos) {
        const QString linea = lineaDonante(kNifOtraAsociacion, nif(2), u"GARCIA LOPEZ, ANA"_qs, c);
        SCOPED_TRACE(linea.toStdString());
        // The donor the run checks, checked by name.
        const auto don = importador->Reconstruir(*valores(linea), valores(dec).get());
        ASSERT_TRUE(don.booAceptado);
        // Of the shape the plan reads by position: every property in place.
        const std::vector<int>* posiciones = forma.posiciones(*don.donante);
        ASSERT_TRUE(posiciones);
        // A position of 0 marks a property the instance lacks, so there must be none.
        EXPECT_EQ(std::count(posiciones->begin(), posiciones->end(), 0), 0);
        auto lista = shell::gobjGestorErrores->objCrearListaErrores();
        const bool valido = reglas.booValidarDonante(*don.donante, cacheado(kNifOtraAsociacion), u"C"_qs, *lista);
        dialogs::ColeccionErrores filas;
        shell::Tessal_MAIN::booObtenerColeccion(*lista, u"C"_qs, filas);
        QStringList porNombre;
        for (const auto& e : filas) porNombre << e->item(1) + u" / "_qs + e->item(2) + u" / "_qs + e->item(3);

        // hallazgos() reads the whole tree, so what the declarant and the earlier donors left in
        // it is cleared before the run's own check.
        gestorMinimo.objArbolErrores->Inicializar();
        EXPECT_EQ(validarLinea(DON, linea, dec).correcto, valido);
        EXPECT_EQ(hallazgos(), porNombre.join(u"\n"_qs));
        conHallazgos += !porNombre.isEmpty();
    }
    // Two empty lists also compare as equal. Of the ten cases at least eight must have findings,
    // or the comparison would say little.
    EXPECT_GE(conHallazgos, 8);
}

TEST_F(Reglas, AmountsInCentsAreReadAsTheConversionOfTheirTextReadsThem) {
    const QString dec = lineaDeclarante(kNifOtraAsociacion, u"CORO DE LA VILLA"_qs);
    ASSERT_TRUE(validarLinea(DEC, dec).correcto) << hallazgos().toStdString();
    const auto registro = valores(lineaDonante(kNifOtraAsociacion, nif(2), u"GARCIA, ANA"_qs));
    // The loop overwrites the amount in this one record again and again, so the field has to be
    // there under that key to begin with.
    ASSERT_TRUE(registro->contains(u"K_210"_qs));
    // Besides plain 13-digit amounts, the list has texts a quick reading of digits must not get
    // wrong: a short one, one too long, spaces on either side, a decimal point, signs and a null
    // text.
    QStringList textos = {u"0000000010000"_qs, u"0000000000005"_qs, u"0000000000000"_qs, u"9999999999999"_qs,
                          u"1234567890123"_qs, u"0000000000099"_qs, u"12"_qs,          u" 0000000000150"_qs,
                          u"0000000000150 "_qs, u"00000000001.5"_qs, u"-000000000100"_qs, u"+000000000100"_qs,
                          u"00000000000000"_qs, QString()};
    // And a sweep of the field's width: the cents read exactly wherever they fall.
    uint64_t x = 88172645463325252ull;
    // A shift generator with a fixed start gives the same 500 texts on every run, so a failure can
    // be repeated; the start must not be 0, as the generator would stay there. The remainder has
    // at most 13 digits, and shorter ones are padded with zeros to the field's width.
    for (int i = 0; i < 500; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        textos << QString::number(x % 10000000000000ull).rightJustified(13, u'0');
    }
    for (const QString& t : textos) {
        SCOPED_TRACE(t.toStdString());
        (*registro)(u"K_210"_qs) = t;
        plat::ScopedRecordingMessages avisos;
        const auto don = importador->Reconstruir(*registro, valores(dec).get());
        ASSERT_TRUE(don.donante);
        plat::Amount leido;
        shell::gobjGestorObjetos->RecuperarValor(DON, u"DON_DIN"_qs, leido, *don.donante);
        // Compares the stored units of the amount and not a rounded text, so a difference in the
        // last unit is noticed.
        EXPECT_EQ(leido.raw(), plat::Amount::fromDouble(common::BFG_FOR::curFic_VAL(t, u"E"_qs)).raw());
        // Even the odd texts above are read without a box, since a message for each such line
        // would hold up the run.
        EXPECT_TRUE(avisos->shown.empty());
    }
}

}  // namespace
