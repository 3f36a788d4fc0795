// The engine's set-up over its definition tables and the statement of a
// search: every operator and kind of value, run on the test database.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "common/ctlTextBox.h"
#include "platform/Ini.h"
#include "platform/jet/Jet.h"
#include "queries/Entorno.h"

namespace {

using namespace queries_test;

// Each test fills the boxes of the window v, lets the engine c build the SQL from them, and
// compares both the text and the rows it selects. The engine exists only after preparar(), so any
// change to the definitions or the INI that set-up must see comes before that call.
class Consulta : public Entorno {
  protected:
    // The NOMBRE of every row the statement selects, in its order.
    QStringList nombres(const QString& sql) {
        QStringList out;
        // Field 0 is NOMBRE only because kSelect starts with it; a statement with another first
        // column would give that column's values instead.
        const plat::jet::Snapshot s = c->DtbEscritura->openSnapshot(sql);
        for (int i = 0; i < s.recordCount(); ++i) out << s.at(i, 0).toText();
        return out;
    }
    QString sentencia() {
        QString sql;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. After a failure the test goes on with whatever sql holds.
        EXPECT_TRUE(c->booGenerarConsulta(v.get(), sql)) << cajas().join(u'\n').toStdString();
        return sql;
    }
    void vaciar() {
        for (auto* t : v->txt) t->setText(QString());
    }
};

// The columns follow ORDEN in the output definitions. OCULTO is selected too, although the list
// gives it no column.
const QString kSelect = u"SELECT [NOMBRE], [FECHA], [IMPORTE], [NUMERO], [OCULTO], [MARCA] FROM [CONSULTA_PRUEBA]"_qs;

TEST_F(Consulta, SetUpKeysTheSelectionRowsAndNumbersTheShownColumns) {
    preparar();
    EXPECT_EQ(c->colCamposSeleccion.keys(),
              (QStringList{u"K_0"_qs, u"K_1"_qs, u"K_2"_qs, u"K_3"_qs, u"K_4"_qs, u"K_5"_qs, u"K_6"_qs, u"K_7"_qs,
                           u"K_8"_qs}));
    EXPECT_EQ(c->colCamposSeleccion.item(u"K_1"_qs)->item(u"OPERADOR"_qs), u"like");
    QStringList colLis;
    for (const auto& f : c->colCamposSalida) colLis << f->item(u"COL_LIS"_qs);
    // Shown columns are numbered from 1 without gaps and the hidden one gets 0, so MARCA, sixth in
    // the definitions, is list column 5.
    EXPECT_EQ(colLis, (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"0"_qs, u"5"_qs}));
    // The way back from list column to output position: 5 gives 6 because the hidden OCULTO sits
    // between, and 6 gives -1 because the list has only five columns.
    EXPECT_EQ(c->intIdxColSalida(5), 6);
    EXPECT_EQ(c->intIdxColSalida(6), -1);
    // The carrier box is hidden; a blank ESPECIAL is no carrier.
    EXPECT_TRUE(v->txt[7]->isHidden());
    EXPECT_FALSE(v->txt[1]->isHidden());
    // One list column per shown output column, captions in the language.
    ASSERT_EQ(v->lis->columnCount(), 5);
    EXPECT_EQ(v->lis->headerItem()->text(4), u"Marca");
    // Qt counts columns from 0, so 2 is IMPORTE with alignment 'D' and 1 is FECHA with 'C'. The
    // mask leaves out the vertical part of the flags.
    EXPECT_EQ(v->lis->headerItem()->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(v->lis->headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    sinCajas();
}

TEST_F(Consulta, InDevelopmentModeTheCarrierBoxesStayVisible) {
    // Set before preparar(), because the boxes are hidden during set-up.
    v->setProperty("booDesarrollo", true);
    preparar(u"E"_qs);
    EXPECT_FALSE(v->txt[7]->isHidden());
    EXPECT_EQ(v->lis->headerItem()->text(0), u"Izena");
}

TEST_F(Consulta, TheFirstColumnIsAlwaysLeftAligned) {
    // Both updates come before preparar(), which reads the definitions. Column 1 stays left
    // despite its 'D', and column 2, with 'X' in place of its 'C', takes over that left.
    definiciones(u"UPDATE CONSULTA_CAMPOS_SALIDA SET ALINEACION = 'D' WHERE NOMBRE_PANTALLA = 'F_PRUEBA' AND ORDEN = 1"_qs);
    definiciones(u"UPDATE CONSULTA_CAMPOS_SALIDA SET ALINEACION = 'X' WHERE NOMBRE_PANTALLA = 'F_PRUEBA' AND ORDEN = 2"_qs);
    preparar();
    EXPECT_EQ(v->lis->headerItem()->textAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // An unknown alignment keeps that of the column before it.
    EXPECT_EQ(v->lis->headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(Consulta, EveryOperatorAndKindOfValueSelectsItsRows) {
    preparar();
    struct Caso {
        // Index into v->txt, which is also the INDICE of the selection row that supplies the
        // column, type and operator.
        int caja;
        const char* texto;
        const char* condicion;  // the WHERE clause the box gives
        QStringList esperados;
    };
    const QString garcia = u"GARCIA LOPEZ ANA"_qs, garrido = u"GARRIDO SOLA LUIS"_qs, obrien = u"O'BRIEN JOHN"_qs,
                  cincuenta = u"ASOCIACION 50% DTO"_qs, quinientos = u"ASOCIACION 500"_qs,
                  martinez = u"MARTINEZ ROS EVA"_qs;
    // Amounts lose their thousands points and get a decimal point, so "1.234,56" becomes 1234.56.
    // Numbers keep their leading digits: "7 donantes" gives 7, and "abc" gives 0, which matches
    // the row holding 0 but not the one holding NULL. In a like, * turns into %, while a typed %
    // or _ is escaped; unescaped, "50%" would also find ASOCIACION 500. Quotes are doubled, so "X'
    // OR '1'='1" remains one literal and selects nothing.
    const Caso casos[] = {
        {0, "O'BRIEN JOHN", "[NOMBRE] = 'O''BRIEN JOHN'", {obrien}},
        {0, "X' OR '1'='1", "[NOMBRE] = 'X'' OR ''1''=''1'", {}},
        {1, "GAR", "[NOMBRE] like '%GAR%' ESCAPE '\\'", {garcia, garrido}},
        {1, "50%", "[NOMBRE] like '%50\\%%' ESCAPE '\\'", {cincuenta}},
        {1, "O'B", "[NOMBRE] like '%O''B%' ESCAPE '\\'", {obrien}},
        {1, "GAR*LUIS", "[NOMBRE] like '%GAR%LUIS%' ESCAPE '\\'", {garrido}},
        {1, "_", "[NOMBRE] like '%\\_%' ESCAPE '\\'", {}},
        {2, "2003", "[NUMERO] >= 2003", {garcia, garrido}},
        {8, "7 donantes", "[NUMERO] = 7", {cincuenta}},
        {8, "abc", "[NUMERO] = 0", {martinez}},
        {3, "1.234,56", "[IMPORTE] >= 1234.56", {garcia}},
        {3, "999,00", "[IMPORTE] >= 999.00", {garcia, garrido}},
        {4, "0,50", "[IMPORTE] <= 0.50", {obrien, cincuenta}},
        {4, "-12.345,67", "[IMPORTE] <= -12345.67", {cincuenta}},
        {3, "0,00", "[IMPORTE] >= 0.00", {garcia, garrido, obrien, martinez}},
        {5, "05/03/2004", "[FECHA] = '2004-03-05'", {garcia, martinez}},
        {5, "5-3-04", "[FECHA] = '2004-03-05'", {garcia, martinez}},
        {6, "01/01/2004", "[FECHA] < '2004-01-01'", {garrido}},
        {7, "A", "[MARCA] = 'A'", {garcia, cincuenta, martinez}},
    };
    for (const Caso& caso : casos) {
        // A box left filled by the case before would add its own condition with AND.
        vaciar();
        v->txt[caso.caja]->setText(QString::fromUtf8(caso.texto));
        const QString sql = sentencia();
        EXPECT_EQ(sql, kSelect + u" WHERE "_qs + QString::fromUtf8(caso.condicion)) << caso.texto;
        // There is no ORDER BY here, so the expected names stand in the order in which the rows
        // were inserted.
        EXPECT_EQ(nombres(sql), caso.esperados) << caso.texto;
    }
    sinCajas();
}

TEST_F(Consulta, ConditionsJoinInControlOrderAndBlankOrUndefinedBoxesGiveNone) {
    preparar();
    EXPECT_EQ(sentencia(), kSelect);
    v->txt[9]->setText(u"GARCIA"_qs);  // no selection field
    v->txt[0]->setText(u"   "_qs);
    EXPECT_EQ(sentencia(), kSelect);
    // Box 4 is filled before box 1, yet the [NOMBRE] condition comes first: the index of the box
    // decides, not the order of typing. ASOCIACION 500 contains an A but has no amount, and NULL
    // <= 1000.00 does not select it.
    v->txt[4]->setText(u"1.000,00"_qs);
    v->txt[1]->setText(u"A"_qs);
    const QString sql = sentencia();
    EXPECT_EQ(sql, kSelect + u" WHERE [NOMBRE] like '%A%' ESCAPE '\\' AND [IMPORTE] <= 1000.00"_qs);
    EXPECT_EQ(nombres(sql), (QStringList{u"GARRIDO SOLA LUIS"_qs, u"ASOCIACION 50% DTO"_qs, u"MARTINEZ ROS EVA"_qs}));
}

TEST_F(Consulta, ADateThatIsNoDateFailsTheStatement) {
    preparar();
    // Day, month and year are well formed, but February has no day 31, so no statement is built.
    v->txt[5]->setText(u"31/02/2004"_qs);
    QString sql;
    EXPECT_FALSE(c->booGenerarConsulta(v.get(), sql));
    EXPECT_EQ(titulos(), QStringList{u"Generar Consulta"_qs});
}

TEST_F(Consulta, TheStoredOrderBecomesTheOrderByAndNamesOnlyOutputColumns) {
    // An order naming a column the definitions do not have, a hidden one and
    // a direction that is neither word is read but cannot reach the SQL.
    const QString s = u"Consultas_F_PRUEBA"_qs;
    // NumeroCampos tells how many Campo_n and Orden_n pairs are read, with n starting at 1.
    plat::ini::writeString(ini(), s, u"NumeroCampos"_qs, u"5"_qs);
    const char* campos[][2] = {{"IMPORTE", "DESC"}, {"NOMBRE; DROP TABLE PRUEBA", "ASC"}, {"numero", "asc"},
                               {"OCULTO", "DESC"}, {"FECHA", "0"}};
    for (int i = 0; i < 5; ++i) {
        plat::ini::writeString(ini(), s, u"Campo_"_qs + QString::number(i + 1), QString::fromLatin1(campos[i][0]));
        plat::ini::writeString(ini(), s, u"Orden_"_qs + QString::number(i + 1), QString::fromLatin1(campos[i][1]));
    }
    preparar();
    EXPECT_EQ(c->colOrdenConsulta().count(), 5);
    const QString sql = sentencia();
    // Five entries are loaded but four are written. The name that matches no output column is
    // dropped, "numero" matches regardless of case and takes the spelling of the definition, and
    // the direction "0" leaves [FECHA] without a direction word.
    EXPECT_EQ(sql, kSelect + u" ORDER BY [IMPORTE] DESC, [NUMERO] ASC, [OCULTO] DESC, [FECHA]"_qs);
    EXPECT_EQ(nombres(sql).first(), u"GARCIA LOPEZ ANA");
    // All six rows are still there, so the text after the semicolon was not run as SQL.
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM PRUEBA"_qs), QStringList{u"6"_qs});
}

TEST_F(Consulta, WithoutAStoredOrderThereIsNoOrderBy) {
    // The count promises entries that are not stored; set-up still succeeds and the order stays
    // empty.
    plat::ini::writeString(ini(), u"Consultas_F_PRUEBA"_qs, u"NumeroCampos"_qs, u"99999"_qs);
    preparar();
    EXPECT_TRUE(c->colOrdenConsulta().isEmpty());
    EXPECT_EQ(sentencia(), kSelect);
}

TEST_F(Consulta, ADefinitionThatTheDataDoesNotHaveFailsTheSetUp) {
    struct Caso {
        const char* tabla;
        // Holds both the SET part and the start of the WHERE, because pantalla is appended to it
        // as a further AND condition. The undo text must find its row by the changed value, as in
        // INDICE = 20.
        const char* cambio;
        const char* deshacer;
        QStringList titulos;
    };
    const Caso casos[] = {
        {"SELECCION", "NOMBRE_BD = 'NO_EXISTE' WHERE INDICE = 2", "NOMBRE_BD = 'NUMERO' WHERE INDICE = 2",
         {u"Consulta SQL"_qs, u"Comprobar Campos"_qs}},
        {"SALIDA", "NOMBRE_BD = 'NO_EXISTE' WHERE ORDEN = 2", "NOMBRE_BD = 'FECHA' WHERE ORDEN = 2",
         {u"Consulta SQL"_qs, u"Comprobar Campos"_qs}},
        {"SELECCION", "INDICE = 20 WHERE INDICE = 2", "INDICE = 2 WHERE INDICE = 20", {u"Comprobar Campos"_qs}},
        // A carrier box the window lacks cannot be hidden: no design check.
        {"SELECCION", "INDICE = 21 WHERE INDICE = 7", "INDICE = 7 WHERE INDICE = 21", {u"Inicializar"_qs}},
    };
    for (const Caso& caso : casos) {
        const QString tabla = u"UPDATE CONSULTA_CAMPOS_"_qs + QString::fromLatin1(caso.tabla) + u" SET "_qs;
        const QString pantalla = u" AND NOMBRE_PANTALLA = 'F_PRUEBA'"_qs;
        definiciones(tabla + QString::fromLatin1(caso.cambio) + pantalla);
        // A separate engine for each case, so that c is first created by the closing preparar().
        queries::clsConsultas e;
        e.strConsultaDatos = u"CONSULTA_PRUEBA"_qs;
        e.StrFicheroINI = u"Tessal_2004.INI"_qs;
        EXPECT_FALSE(e.booInicializar(v.get(), v->lis)) << caso.cambio;
        EXPECT_EQ(titulos(), caso.titulos) << caso.cambio;
        // Each change is undone before the next case; otherwise a later case would fail for an
        // earlier reason. The closing preparar() shows that the definitions are whole again and
        // that the window still accepts a set-up.
        definiciones(tabla + QString::fromLatin1(caso.deshacer) + pantalla);
    }
    preparar();
}

TEST_F(Consulta, AMissingSavedQueryIsNamedInItsWarning) {
    queries::clsConsultas e;
    e.strConsultaDatos = u"No_Hay"_qs;
    EXPECT_FALSE(e.booInicializar(v.get(), v->lis));
    // The name was given as No_Hay and appears in capitals in the message.
    EXPECT_EQ(cajas().last(), u"Existe Tabla: No existe la tabla NO_HAY en la Base de Datos de escritura");
}

}  // namespace
