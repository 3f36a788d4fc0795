/*
 * Builds the small world in which the query engine is tested: definition rows for one screen, a
 * data table with a view over it, and a window whose controls match those rows. SetUp checks that
 * the program has loaded and creates the window; preparar() then creates an engine and initialises
 * it against that window, so it must come second. The remaining helpers change the definitions, or
 * read the database and the result list back as plain strings that a test can compare in one step.
 * Definitions are read during initialisation, so a change made through definiciones() shows only
 * in an engine initialised afterwards.
 */
#include "queries/Entorno.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/ctlTextBox.h"
#include "platform/jet/Jet.h"
#include "screens/Controles.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace queries_test {

namespace {

void fixture(shell_test::CarpetaPrograma& p) {
    const QString r = QStringLiteral("TessalR04.mdb"), w = QStringLiteral("TessalW04.mdb");
    // INDICE ties each row to the text box with the same index. NOMBRE, NUMERO, IMPORTE and FECHA
    // have two boxes each with different operators, so one column can be searched in two ways. Box
    // 7 carries 'S' in ESPECIAL, while box 1 has only blanks there, which must count as not set.
    p.ejecutar(r, u"INSERT INTO CONSULTA_CAMPOS_SELECCION (NOMBRE_PANTALLA, NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, "
                  u"INDICE, ESPECIAL, OPERADOR) VALUES "
                  u"('F_PRUEBA', 'NOMBRE', 'Nombre igual', 'TXT', 0, NULL, '='), "
                  u"('F_PRUEBA', 'NOMBRE', 'Nombre como', 'TXT', 1, '  ', 'like'), "
                  u"('F_PRUEBA', 'NUMERO', 'Número desde', 'NUM', 2, NULL, '>='), "
                  u"('F_PRUEBA', 'IMPORTE', 'Importe desde', 'IMP', 3, NULL, '>='), "
                  u"('F_PRUEBA', 'IMPORTE', 'Importe hasta', 'IMP', 4, NULL, '<='), "
                  u"('F_PRUEBA', 'FECHA', 'Fecha', 'FEC', 5, NULL, '='), "
                  u"('F_PRUEBA', 'FECHA', 'Fecha antes', 'FEC', 6, NULL, '<'), "
                  u"('F_PRUEBA', 'MARCA', 'Marca', 'TXT', 7, 'S', '='), "
                  u"('F_PRUEBA', 'NUMERO', 'Número', 'NUM', 8, NULL, '=')"_qs);
    // OCULTO is the one invisible column and stands before MARCA, so output positions and list
    // columns differ from there on. MARCA has gaps as well: a NULL and an empty abbreviation, and
    // no screen width.
    p.ejecutar(r, u"INSERT INTO CONSULTA_CAMPOS_SALIDA (NOMBRE_PANTALLA, NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, "
                  u"DES_EUS_ABR, ALINEACION, LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP, TOTALIZAR, INVISIBLE, "
                  u"ORDEN) VALUES "
                  u"('F_PRUEBA', 'NOMBRE', 'Nombre', 'Nom.', 'Izena', 'Iz.', 'I', 30, 'TXT', 2400, 20, NULL, NULL, 1), "
                  u"('F_PRUEBA', 'FECHA', 'Fecha', 'Fec.', 'Data', 'Dat.', 'C', 10, 'FEC', 1200, 10, NULL, NULL, 2), "
                  u"('F_PRUEBA', 'IMPORTE', 'Importe', 'Imp.', 'Zenbatekoa', 'Zenb.', 'D', 10, 'IMP', 1500, 12, 'S', "
                  u"NULL, 3), "
                  u"('F_PRUEBA', 'NUMERO', 'Número', 'Núm.', 'Zenbakia', 'Zk.', 'D', 5, 'NUM', 900, 6, 'S', NULL, 4), "
                  u"('F_PRUEBA', 'OCULTO', 'Oculto', 'Ocu.', 'Ezkutua', 'Ezk.', 'D', 10, 'IMP', NULL, 10, 'S', 'S', 5), "
                  u"('F_PRUEBA', 'MARCA', 'Marca', NULL, 'Marka', '', 'C', 2, 'TXT', NULL, 5, NULL, NULL, 6)"_qs);
    // FECHA is text in year-month-day form, so comparing strings gives calendar order:
    // '2003-11-17' < '2004-01-01'.
    p.ejecutar(w, u"CREATE TABLE PRUEBA (NOMBRE TEXT, FECHA TEXT, IMPORTE NUMERIC, NUMERO INTEGER, OCULTO NUMERIC, "
                  u"MARCA TEXT)"_qs);
    // The engine is pointed at this view, not at the table, so its column names must agree with
    // NOMBRE_BD in the definitions.
    p.ejecutar(w, u"CREATE VIEW CONSULTA_PRUEBA AS SELECT NOMBRE, FECHA, IMPORTE, NUMERO, OCULTO, MARCA FROM PRUEBA"_qs);
    // The rows are chosen to tell near matches apart: 50% against 500, 0 against NULL in NUMERO, a
    // name with a quote, and a negative amount.
    p.ejecutar(w, u"INSERT INTO PRUEBA VALUES "
                  u"('GARCIA LOPEZ ANA', '2004-03-05', 1234.56, 2004, 10, 'A'), "
                  u"('GARRIDO SOLA LUIS', '2003-11-17', 999, 2003, 20, 'B'), "
                  u"('O''BRIEN JOHN', NULL, 0.5, NULL, NULL, NULL), "
                  u"('ASOCIACION 50% DTO', '2004-01-01', -12345.67, 7, 5, 'A'), "
                  u"('ASOCIACION 500', '2004-12-31', NULL, 12, 1.25, 'B'), "
                  u"('MARTINEZ ROS EVA', '2004-03-05', 100, 0, 0, 'A')"_qs);
}

}  // namespace

// Every control gets the window as its parent, so Qt deletes them with it and the pointers are
// valid only as long as the window lives.
VentanaPrueba::VentanaPrueba() {
    screens::nombrar(this, QStringLiteral("F_PRUEBA"));
    setProperty("booDesarrollo", false);
    setWindowTitle(QStringLiteral("Prueba"));
    resize(screens::pixels(9000), screens::pixels(6000));
    // Ten boxes for nine selection rows: the last one, index 9, has no definition, and a test uses
    // it to show that its text is ignored.
    for (int i = 0; i < 10; ++i) {
        txt[i] = new common::ctlTextBox(this);
        screens::nombrar(txt[i], QStringLiteral("Txt"), i);
        // Five boxes to a row: i = 7 is column 2 of row 1, at 60 + 2 * 1500 = 3060 and 60 + 360 =
        // 420.
        screens::colocar(txt[i], 60 + (i % 5) * 1500, 60 + (i / 5) * 360, 1400, 285);
    }
    lis = new QTreeWidget(this);
    screens::nombrar(lis, QStringLiteral("Lis"), 0);
    screens::colocar(lis, 60, 1200, 7000, 3000);
    cmd1 = new QPushButton(QStringLiteral("Imprimir"), this);
    // Both buttons share the name Cmd and differ only by index; 1 and 4 leave a gap, so the index
    // is not a running count.
    screens::nombrar(cmd1, QStringLiteral("Cmd"), 1);
    screens::colocar(cmd1, 7500, 60, 1200, 375);
    cmd4 = new QPushButton(QStringLiteral("Ordenar"), this);
    screens::nombrar(cmd4, QStringLiteral("Cmd"), 4);
    screens::colocar(cmd4, 7500, 500, 1200, 375);
    estado = new QLabel(this);
    screens::nombrar(estado, QStringLiteral("lblEstado"), 0);
    screens::colocar(estado, 60, 4300, 7000, 255);
    otraEtiqueta = new QLabel(QStringLiteral("Etiqueta"), this);
    screens::nombrar(otraEtiqueta, QStringLiteral("lbl"), 0);
    screens::colocar(otraEtiqueta, 60, 4600, 1000, 255);
    for (int i = 0; i < 3; ++i) {
        opt[i] = new QRadioButton(this);
        screens::nombrar(opt[i], QStringLiteral("Opt0"), i);
        screens::colocar(opt[i], 60 + i * 900, 4900, 800, 255);
    }
    chk = new QCheckBox(this);
    screens::nombrar(chk, QStringLiteral("chk"), 0);
    screens::colocar(chk, 3000, 4900, 300, 255);
    caja = new QLineEdit(this);
    screens::nombrar(caja, QStringLiteral("txtLibre"), 0);
    screens::colocar(caja, 3600, 4900, 1000, 285);
}

Entorno::Entorno() : g(fixture) {}

void Entorno::SetUp() {
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a program
    // that did not load.
    ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
    cajas();
    v = std::make_unique<VentanaPrueba>();
}

// Replaces any earlier engine. The ASSERT at the end leaves only this function, so after a failed
// set-up the calling test still carries on.
void Entorno::preparar(const QString& idioma) {
    c = std::make_unique<queries::clsConsultas>();
    c->strIdioma = idioma;
    c->strConsultaDatos = QStringLiteral("CONSULTA_PRUEBA");
    c->StrFicheroINI = QStringLiteral("Tessal_2004.INI");
    // The engine gets its own connection to the write database, while filas() reads through the
    // program's shared one.
    c->DtbEscritura = plat::jet::Database::open(g.programa.ruta(QStringLiteral("TessalW04.mdb")), false, true);
    ASSERT_TRUE(c->booInicializar(v.get(), v->lis)) << cajas().join(u'\n').toStdString();
}

// One string per row with its fields joined by '|'; a single-column query gives the bare value,
// such as "6" for a count.
QStringList Entorno::filas(const QString& sql) {
    QStringList out;
    const plat::jet::Snapshot s = shell::gobjBDEscritura->Dtb->openSnapshot(sql);
    for (int i = 0; i < s.recordCount(); ++i) {
        QStringList columnas;
        for (int k = 0; k < s.fieldCount(); ++k) columnas << s.at(i, k).toText();
        out << columnas.join(u'|');
    }
    return out;
}

void Entorno::definiciones(const QString& sql) {
    g.programa.ejecutar(QStringLiteral("TessalR04.mdb"), sql);
}

// Returns what the list displays, one string per top-level row, so the hidden output column is not
// among the texts.
QStringList Entorno::lineas() const {
    QStringList out;
    for (int i = 0; i < v->lis->topLevelItemCount(); ++i) {
        QStringList columnas;
        for (int k = 0; k < v->lis->columnCount(); ++k) columnas << v->lis->topLevelItem(i)->text(k);
        out << columnas.join(u'|');
    }
    return out;
}

// col counts from 0 as Qt does, one less than the COL_LIS number of the same column.
QStringList Entorno::columna(int col) const {
    QStringList out;
    for (int i = 0; i < v->lis->topLevelItemCount(); ++i) out << v->lis->topLevelItem(i)->text(col);
    return out;
}

QString Entorno::pan(int numero, const QString& idioma) {
    return shell::Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), numero, idioma);
}

}  // namespace queries_test
