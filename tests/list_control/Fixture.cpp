/*
 * Builds the databases, the window and the list that tests share, and reads back what the grid
 * shows. The constructor writes a definitions file and a data file into the temporary folder,
 * opens both and creates the list inside a window. crearLista then gives the list its size,
 * databases, definition and dependent buttons, and loads it when asked. Changes to the definitions
 * belong between those two steps, because the list is configured in the second. The readers go
 * from FirstRow to LastRow, so they report the rows on screen and not the whole table.
 */
#include "Fixture.h"

#include <QApplication>
#include <QTimer>

#include "list_control/clsGridLista.h"
#include "screens/Controles.h"

namespace lista_test {

const char* const kDefiniciones = R"(
CREATE TABLE DefGListas (
    dgNombre TEXT NOT NULL COLLATE NOCASE, dgPosicion INTEGER, dgAlineacion TEXT, dgMaxLong INTEGER,
    dgAncho INTEGER, dgOrigenDato TEXT COLLATE NOCASE, dgTipoDato TEXT, dgTabla TEXT COLLATE NOCASE,
    dgClave TEXT, dgTextoCAS TEXT, dgTextoEUS TEXT);
INSERT INTO DefGListas VALUES
    ('PRUEBA', 1, '', 6, 900, 'CODIGO', 'NE', 'DATOS', 'X', 'Código', 'Kodea'),
    ('PRUEBA', 2, 'I', 12, 2000, 'NOMBRE', 'TX', 'DATOS', '', 'Nombre', 'Izena'),
    ('PRUEBA', 3, '', 8, 1400, 'IMPORTE', 'IMP', 'DATOS', '', 'Importe', 'Zenbatekoa'),
    ('PRUEBA', 4, '', 0, 1300, 'FECHA', 'FE', 'DATOS', '', 'Fecha', 'Data'),
    ('PRUEBA', 5, '', 0, 0, 'OCULTO', 'TX', 'DATOS', '', 'Oculto', 'Ezkutua');
)";

// Call it before opening the window: a modal dialog blocks its caller, but its event loop still
// fires this timer.
void alMostrarse(const char* p_strClase, std::function<void(QWidget*)> p_Accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, clase = QByteArray(p_strClase), p_Accion] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->inherits(clase.constData())) {
                // Stopped before the action runs, since an action that spins its own event loop
                // would otherwise be started again. deleteLater is used because the timer is still
                // emitting.
                reloj->stop();
                reloj->deleteLater();
                p_Accion(w);
                return;
            }
        }
    });
    reloj->start();
}

// Both ends are included: rango(31, 46) has 16 numbers. It is empty when hasta is below desde.
std::vector<int> rango(int desde, int hasta) {
    std::vector<int> v;
    for (int i = desde; i <= hasta; ++i) v.push_back(i);
    return v;
}

MundoLista::MundoLista(int p_intFilas, const QString& p_strIdioma) {
    const QString ref = carpeta.file(QStringLiteral("ref.sqlite"));
    const QString dat = carpeta.file(QStringLiteral("datos.sqlite"));
    plat::jet::Database::create(ref, QString::fromUtf8(kDefiniciones));
    plat::jet::Database::create(
        dat, QStringLiteral("CREATE TABLE DATOS (CODIGO INTEGER PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, "
                            "IMPORTE REAL, FECHA TEXT, OCULTO TEXT);"));
    referencia = plat::jet::Database::open(ref, false, true);
    datos = plat::jet::Database::open(dat, false, false);
    // The recursive query yields 1 before testing its limit, so without this check a world of 0
    // rows would get one.
    if (p_intFilas > 0)
        datos->execute(QStringLiteral(
                           "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < %1) "
                           "INSERT INTO DATOS SELECT n, printf('Nombre %05d', n), n * 1234.5, "
                           "printf('2004-01-%02d', 1 + n % 28), 'o' || n FROM c")
                           .arg(p_intFilas));
    ventana = std::make_unique<QWidget>();
    ventana->resize(700, 500);
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(ventana.get());
        // Numbered from 1, to match the numbers crearLista passes to AddControlDependiente.
        screens::nombrar(cmd[i], QStringLiteral("CMD"), i + 1);
    }
    lista = new ctrlLista(ventana.get());
    lista->setIdioma(p_strIdioma);
}

MundoLista::~MundoLista() {
    // Members die in reverse order, which would take the message recorder before the window.
    // Resetting here destroys the list while the recorder and the databases still exist.
    ventana.reset();
}

void MundoLista::ejecutar(const QString& p_strSql) {
    datos->execute(p_strSql);
}

void MundoLista::ejecutarReferencia(const QString& p_strSql) {
    auto db = plat::jet::Database::open(carpeta.file(QStringLiteral("ref.sqlite")), false, false);
    db->execute(p_strSql);
}

ctrlLista* MundoLista::crearLista(bool p_booCargar, int32_t p_lngAltura) {
    list_control::PropiedadesGuardadas p;
    p.add(plat::Value(p_lngAltura), QStringLiteral("HeightLista"));
    p.add(plat::Value(int32_t(7000)), QStringLiteral("WidthLista"));
    lista->LeerPropiedades(p);
    screens::colocar(lista, 100, 100, 7400, p_lngAltura + 1500);
    lista->setBDRead(referencia);
    lista->setBDWrite(datos);
    lista->setObjFormulario(ventana.get());
    lista->ConfigurarLista(QStringLiteral("PRUEBA"));
    lista->AddControlDependiente(QStringLiteral("CMD"), 1);
    lista->AddControlDependiente(QStringLiteral("CMD"), 2);
    lista->setFicheroINI(ini());
    if (p_booCargar) lista->CargarDatos();
    return lista;
}

QStringList MundoLista::filasGrid() const {
    QStringList out;
    const auto* g = lista->grdLista;
    for (int r = lista->FirstRow(); r <= lista->LastRow() && r < g->Rows(); ++r) {
        QStringList c;
        for (int k = 0; k < g->Cols(); ++k) c << g->TextMatrix(r, k);
        out << c.join(u'|');
    }
    return out;
}

std::vector<int> MundoLista::numerosVisibles() const {
    std::vector<int> out;
    const auto* g = lista->grdLista;
    for (int r = lista->FirstRow(); r <= lista->LastRow() && r < g->Rows(); ++r)
        out.push_back(g->TextMatrix(r, 0).toInt());
    return out;
}

}  // namespace lista_test
