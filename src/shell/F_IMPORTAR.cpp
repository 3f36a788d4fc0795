/*
 * Offers to bring the previous year's data into the new database and carries out the choice.
 * Buttons 0 and 1 call booRecuperarDatosAnteriores, which attaches the old file to the new one's
 * connection and copies table by table inside one transaction; button 2 copies nothing. The two
 * differ only in how many DONANTE columns are taken. Columns are matched by name against both
 * databases at run time, so tables that do not have the same columns in both can still be copied.
 * The paths strBaseDatosAnterior and strBaseDestino must be set before a button is pressed.
 */
#include "shell/F_IMPORTAR.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "common/Ejercicio.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace shell {

namespace {

const bool registrada =
    screens::registrarVentana(QStringLiteral("F_IMPORTAR"), [] { return std::make_unique<F_IMPORTAR>(); });


QLabel* etiqueta(QWidget* padre, const char* nombre, int indice, const char* texto, double left, double top,
                 double width, double height) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    screens::nombrar(l, QString::fromLatin1(nombre), indice);
    screens::colocar(l, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The columns of a table of one of the two databases.
QStringList columnas(plat::jet::Database& db, const QString& esquema, const QString& tabla) {
    // The names are put in upper case so that they can be compared with the literals used below,
    // whatever the case in each database. A table that does not exist yields no rows and so an
    // empty list, not an error.
    QStringList out;
    const plat::jet::Snapshot s = db.openSnapshot(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                                  {{QStringLiteral("1"), tabla}, {QStringLiteral("2"), esquema}});
    for (int r = 0; r < s.recordCount(); ++r) out << s.at(r, 0).toText().toUpper();
    return out;
}

// Of the wanted columns (all of the destination's when none are named),
// those that both tables have, as one quoted list.
QString comunes(plat::jet::Database& db, const QString& tabla, const QStringList& deseadas = {}) {
    const QStringList destino = columnas(db, QStringLiteral("main"), tabla);
    const QStringList origen = columnas(db, QStringLiteral("ANTERIOR"), tabla);
    QStringList out;
    // Wanted names must be written in upper case to match. If NIF and REG_FISCAL are wanted and
    // the old table lacks REG_FISCAL, the result is just "NIF" in quotes, and the destination
    // fills the other column with its default.
    for (const QString& c : deseadas.isEmpty() ? destino : deseadas)
        if (destino.contains(c) && origen.contains(c)) out << QLatin1Char('"') + c + QLatin1Char('"');
    if (out.isEmpty())
        throw plat::Error(QStringLiteral("La tabla '") + tabla + QStringLiteral("' no tiene columnas que copiar."));
    return out.join(QStringLiteral(", "));
}

// Only builds the statement. The same list stands in the INSERT and in the SELECT, so values are
// paired by column name, and the order of the columns in either table does not matter.
QString copiar(plat::jet::Database& db, const QString& tabla, const QStringList& deseadas = {}) {
    const QString lista = comunes(db, tabla, deseadas);
    return QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM ANTERIOR.%1").arg(tabla, lista);
}

}  // namespace

F_IMPORTAR::F_IMPORTAR(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    screens::nombrar(this, QStringLiteral("F_IMPORTAR"));
    setFixedSize(screens::pixels(7620), screens::pixels(3600));

    // Created before the heading label, which is then stacked above it; the heading's white text
    // needs this dark band behind it.
    auto* banda = new QLabel(this);
    screens::nombrar(banda, QStringLiteral("Label1"), 1);
    screens::colocar(banda, 0, 0, 7620, 495);
    banda->setAutoFillBackground(true);
    QPalette p = banda->palette();
    p.setColor(QPalette::Window, QColor(31, 58, 104));
    banda->setPalette(p);

    m_LblDat = etiqueta(this, "LblDat", 0, "Modelo 182 - Ejercicio 2004 _", 1560, 105, 5880, 315);
    m_LblDat->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    QPalette blanco = m_LblDat->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    m_LblDat->setPalette(blanco);

    auto* imagen = new QLabel(this);
    screens::nombrar(imagen, QStringLiteral("Image1"));
    screens::colocar(imagen, 120, 660, 1275, 1425);
    imagen->setScaledContents(true);
    PonerDibujo(imagen, QStringLiteral("_WMF/INICIO.svg"));

    m_Lbl[0] = etiqueta(this, "Lbl", 0, "¿ Desea recuperar los datos del ejercicio anterior ? _", 1560, 660, 5880, 255);
    m_Lbl[0]->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_Lbl[1] = etiqueta(this, "Lbl", 1,
                        "SÍ, deseo recuperar una copia exacta de los datos que introduje el ejercicio anterior. _", 2160,
                        1140, 5340, 435);
    m_Lbl[2] = etiqueta(this, "Lbl", 2, "SÍ, deseo recuperarlos, pero:  _", 2160, 1800, 5340, 255);
    m_Lbl[4] = etiqueta(this, "Lbl", 4,
                        "A) De los perceptores solo me interesa recuperar sus datos identificativos, ya que los datos "
                        "económicos serán distintos. _",
                        2400, 2070, 5100, 435);
    m_Lbl[3] = etiqueta(this, "Lbl", 3, "NO deseo recuperarlos. _", 2160, 2820, 5340, 255);
    // The position of each button is the choice passed to Cmd_Click: 0 copies everything, 1 copies
    // only the identifying data of the donors, 2 copies nothing.
    const double tops[] = {1110, 1770, 2790};
    for (int i = 0; i < 3; ++i) {
        m_Cmd[i] = new QPushButton(QStringLiteral("..."), this);
        screens::nombrar(m_Cmd[i], QStringLiteral("Cmd"), i);
        screens::colocar(m_Cmd[i], 1560, tops[i], 495, 375);
        m_Cmd[i]->setAutoDefault(false);
        connect(m_Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
}

F_IMPORTAR::~F_IMPORTAR() = default;

void F_IMPORTAR::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_booCargada) Form_Load();
}

void F_IMPORTAR::Form_Load() {
    m_booCargada = true;
    plat::trap(QStringLiteral("Carga de Pantalla"), [&] {
        CaptionsDePantalla(gobjGestorPantallas.get(), this, QStringLiteral("F_IMPORTAR"), strIdioma, false);
    });
    // Must follow the captions, which would otherwise replace the appended year, and must run
    // once, or the year would be added again. The finished text also serves as the title of the
    // failure message.
    m_LblDat->setText(m_LblDat->text() + QLatin1Char(' ') + common::kTextoEjercicio);
    CentrarEnPantalla(this);
}

// booActivo is cleared here and in done, because a dialog can end by a close request or by a
// result, as with Escape. Passing through both does no harm.
void F_IMPORTAR::closeEvent(QCloseEvent* e) {
    booActivo = false;
    QDialog::closeEvent(e);
}

void F_IMPORTAR::done(int p_intResultado) {
    booActivo = false;
    QDialog::done(p_intResultado);
}

void F_IMPORTAR::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 0 || p_intIndice == 1) {
        // Only a failure brings up the message; the window closes in either case, so there is no
        // second try from here.
        if (!booRecuperarDatosAnteriores(p_intIndice == 0))
            plat::msgBox(Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 55, strIdioma), plat::mb::Information,
                         m_LblDat->text());
    }
    close();
}

// Returns true when everything was copied or when there is no previous database to copy from, and
// false when any step failed.
bool F_IMPORTAR::booRecuperarDatosAnteriores(bool p_booDonantesCompletos) {
    const QString titulo = QStringLiteral("Recuperar Datos");
    if (plat::trimBlanks(strBaseDatosAnterior).isEmpty()) return true;
    storage::clsInterfazAlmacDAO36 anterior;
    // Failing here ends the matter before the destination is opened. The copy itself does not read
    // through this object but through the ATTACH below.
    if (!anterior.booConectar(strBaseDatosAnterior, false, true)) return false;

    bool ok = true;
    plat::jet::DatabasePtr destino;
    // Remembers that the ATTACH succeeded, so that the DETACH at the end is tried only then.
    bool adjunta = false;
    if (!plat::trap(titulo, [&] {
            destino = plat::jet::Database::open(strBaseDestino, false, false);
            destino->execute(QStringLiteral("ATTACH DATABASE ? AS ANTERIOR"),
                             {{QStringLiteral("1"), plat::paths::resolve(strBaseDatosAnterior)}});
            adjunta = true;
        }))
        ok = false;
    if (ok) {
        // Each statement is run and reported, as the copy always did; but the
        // copy is one transaction, so a failed one leaves the destination as
        // it was rather than half copied.
        auto paso = [&](const std::function<QString()>& sentencia) {
            // The statement is built inside the trap, so an exception from comunes counts as a
            // failed step like one from the database. An empty text means there is nothing to do.
            // A failure only clears ok: the following steps still run and report their own errors,
            // although the transaction will be undone.
            if (!plat::trap(titulo, [&] {
                    const QString sql = sentencia();
                    if (!sql.isEmpty()) destino->execute(sql);
                }))
                ok = false;
        };
        if (!plat::trap(titulo, [&] { destino->beginTrans(); })) ok = false;
        // Without an open transaction each statement would be committed on its own, so no step is
        // run if it could not be started.
        if (ok) {
            plat::jet::Database& db = *destino;
            paso([&] { return copiar(db, QStringLiteral("PERSONAS")); });
            // Comes before the copy so that the old rows replace those in the destination.
            // PERSONAS is not emptied, so its rows are added to what is there, and a clash of keys
            // would fail the step and with it the whole copy.
            paso([] { return QStringLiteral("DELETE FROM main.PRESENTADOR"); });
            paso([&] { return copiar(db, QStringLiteral("PRESENTADOR")); });
            paso([&] {
                // The copied rows may carry the old year, so it is overwritten, but only if the
                // destination has that column. The year is inserted without quotes and so must
                // read as a number in SQL.
                return columnas(db, QStringLiteral("main"), QStringLiteral("PRESENTADOR")).contains(QStringLiteral("EJERCICIO"))
                           ? QStringLiteral("UPDATE main.PRESENTADOR SET EJERCICIO = ") + common::kTextoEjercicio
                           : QString();
            });
            // Only the identity and contact columns are taken; the others get the destination's
            // defaults, which the two updates below then adjust for the whole table.
            paso([&] {
                return copiar(db, QStringLiteral("DECLARANTE"),
                              {QStringLiteral("NIF"), QStringLiteral("TIPO_CONTACTO"), QStringLiteral("TEL_CONTACTO"), QStringLiteral("NOM_CONTACTO"), QStringLiteral("REG_FISCAL")});
            });
            // IS NOT also matches a NULL type, where a plain <> would give NULL and skip the row.
            paso([] { return QStringLiteral("UPDATE main.DECLARANTE SET TIPO = 'N' WHERE TIPO IS NOT 'N'"); });
            paso([] { return QStringLiteral("UPDATE main.DECLARANTE SET FECHA = NULL, HORA = NULL, DESTINO = '-'"); });
            paso([&] {
                // The full copy asks for 14 columns, the reduced one for the five that identify
                // the donor, so keys, percentages and amounts start from their defaults.
                return p_booDonantesCompletos
                           ? copiar(db, QStringLiteral("DONANTE"),
                                    {QStringLiteral("NIF"), QStringLiteral("NIF_DEC"), QStringLiteral("COD_REP"), QStringLiteral("COD_DON"), QStringLiteral("NOMBRE_REP"),
                                     QStringLiteral("PROVINCIA"), QStringLiteral("COD_PRO"), QStringLiteral("CLAVE"), QStringLiteral("POR_DED"), QStringLiteral("DON_DIN"),
                                     QStringLiteral("DON_ESP"), QStringLiteral("NATURALEZA"), QStringLiteral("REVOCACION"), QStringLiteral("EJERCICIO_REV")})
                           : copiar(db, QStringLiteral("DONANTE"),
                                    {QStringLiteral("NIF_DEC"), QStringLiteral("NIF"), QStringLiteral("COD_REP"), QStringLiteral("COD_DON"), QStringLiteral("NOMBRE_REP")});
            });
            // A single failed step undoes them all. The rollback is quiet because that step has
            // already reported its error; a failed commit is reported and makes the result false.
            if (!ok)
                plat::quietly([&] { destino->rollback(); });
            else if (!plat::trap(titulo, [&] { destino->commitTrans(); }))
                ok = false;
        }
    }
    // Done after the transaction has ended, since SQLite refuses to detach a database that an open
    // one is still using. Then the destination is released, and the separate connection to the old
    // database is closed last.
    if (adjunta) plat::quietly([&] { destino->execute(QStringLiteral("DETACH DATABASE ANTERIOR")); });
    destino.reset();
    anterior.CerrarBD();
    return ok;
}

}  // namespace shell
