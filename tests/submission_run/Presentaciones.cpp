/*
 * Prepares a program folder and data database for the submission tests, drives declaration and
 * certificate runs over them, and reads back what they left behind. SetUp comes first, because the
 * fixture's helpers work in the folder and database it prepares. A test then stores declarants and
 * donors, chooses how the print program ends and starts a run. Those runs block in modal windows,
 * so a timer started beforehand answers them from inside their event loops and fills in the
 * Ejecucion handed back. The submission manager made for a declaration run stays open after it,
 * until the next such run or TearDown.
 */
#include "submission_run/Presentaciones.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include "declarants/Proveedores.h"
#include "declarants/clsDeclarante.h"
#include "dialogs/clsArbolErrores.h"
#include "donors/F_PROCESODON.h"
#include "donors/clsDonante.h"
#include "platform/Amount.h"
#include "platform/TextFile.h"
#include "recordformat/Elementos.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/Proveedores.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "submission/F_IMPRESORA.h"
#include "submission/F_SELECCION.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/ClsPresentacion.h"
#include "submission_run/Proveedores.h"

namespace submission_run_test {

// The control letter is picked by the remainder of the whole number divided by 23. For numero 1
// the number is 12345601, the remainder is 6 and the result is "12345601Y".
QString nifPersona(int numero) {
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int cuerpo = 12345600 + numero;
    return QString::number(cuerpo) + QLatin1Char(letras[cuerpo % 23]);
}

// Exactly seven digits are expected: the loop reads seven, and the whole string is copied into the
// result.
QString nifAsociacion(const char* digitos) {
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = digitos[i] - '0';
        // Digits at even indexes are doubled and the two digits of the product added, the others
        // count as they are. "1234567" gives 2+2+6+4+1+6+5 = 26.
        suma += i % 2 == 0 ? (2 * d) / 10 + (2 * d) % 10 : d;
    }
    // The control digit completes the sum to a multiple of ten: 26 gives 4, hence "G12345674". The
    // outer remainder turns a 10 into 0 when the sum already ends in 0.
    return u"G"_qs + QLatin1String(digitos) + QString::number((10 - suma % 10) % 10);
}

// Fields not set here keep the defaults of Donante, so the entry has COD_REP "0", no
// representative, no revocation and no gift in kind.
Donante donante(const QString& nif, const QString& nombre, qint64 centimos) {
    Donante d;
    d.nif = nif;
    d.nombre = nombre;
    d.centimos = centimos;
    return d;
}

// Constructor and destructor are defined here because the header only forward-declares QTimer and
// clsVedIdesentacion, and destroying a unique_ptr needs the complete type.
Presentaciones::Presentaciones() = default;
Presentaciones::~Presentaciones() = default;

void Presentaciones::SetUp() {
    Entorno::SetUp();
    declarants::RegistrarProveedores();
    grabarPresentador(kNifSociedad, u"ASESORES FISCALES SL"_qs);
    modulo(u"bien"_qs);
    // The print programs inherit where to print: PDF files of the folder.
    QDir().mkpath(g.programa.ruta(u"PDF"_qs));
    // Set in the test's own environment, since the child processes get their copy from it when
    // they start.
    qputenv("TESSAL_PDF_FOLDER", g.programa.ruta(u"PDF"_qs).toLocal8Bit());
    qputenv("TESSAL_DEFAULT_PRINTER", "PDF");
    qunsetenv("TESSAL_PROGRAM_FOLDER");
    // Discards the message boxes gathered so far, so that a test sees only its own.
    cajas();
}

// The manager is closed before it is destroyed. It may be null, because certificate runs and runs
// through the window never create one.
void Presentaciones::TearDown() {
    if (gestor) gestor->Cerrar();
    gestor.reset();
    m_timer.reset();
}

void Presentaciones::declaracion(const QString& nif, const QString& nombre, const std::vector<Donante>& donantes) {
    grabarDeclarante(nif, nombre);
    for (const Donante& d : donantes) grabarDonante(nif, d);
}

// Codes come from m_codigo, so donors are numbered 1, 2, 3 in the order stored, across all
// declarants of the test. Tests rely on this when they pass a code to enVentana or elegidos.
void Presentaciones::grabarDonante(const QString& nifDeclarante, const Donante& d) {
    const plat::jet::DatabasePtr& db = shell::gobjBDEscritura->Dtb;
    // One person may give to several declarants or appear in several entries. The person is stored
    // once and a later call with the same NIF keeps the first name.
    db->execute(u"INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES (?1, ?2)"_qs,
                {{u"1"_qs, d.nif}, {u"2"_qs, d.nombre}});
    // An empty text is stored as an empty Value rather than as an empty string.
    auto opcional = [](const QString& t) { return t.isEmpty() ? plat::Value() : plat::Value(t); };
    db->execute(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, NOMBRE_REP, PRO_DES, COD_PRO, NATURALEZA, "
                u"CLAVE, DON_DIN, DON_ESP, REVOCACION, EJERCICIO_REV) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                u"?10, ?11, ?12, ?13)"_qs,
                {{u"1"_qs, int32_t(++m_codigo)},
                 {u"2"_qs, nifDeclarante},
                 {u"3"_qs, d.nif},
                 {u"4"_qs, int32_t(d.codRep.toInt())},
                 {u"5"_qs, opcional(d.nombreRep)},
                 {u"6"_qs, d.provincia},
                 {u"7"_qs, int32_t(d.codPro)},
                 {u"8"_qs, d.naturaleza},
                 {u"9"_qs, opcional(d.clave)},
                 {u"10"_qs, plat::Amount::fromRaw(d.centimos * 100)},
                 {u"11"_qs, opcional(d.especie)},
                 {u"12"_qs, opcional(d.revocacion)},
                 {u"13"_qs, d.ejercicioRev ? plat::Value(int32_t(d.ejercicioRev)) : plat::Value()}});
}

namespace {

// QFile::copy refuses to overwrite, so the old program is removed first. It creates no folders
// either: the destination's must exist. A failed assertion leaves only this function, and the
// caller goes on.
void instalar(const QString& origen, const QString& destino) {
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(origen, destino)) << destino.toStdString();
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::ExeOwner | QFile::ReadOwner);
}

}  // namespace

void Presentaciones::modulo(const QString& modo) {
    for (const char* p : {"MODIMP/Tirsel", "MDON/Certel"}) {
        const QString destino = g.programa.ruta(QString::fromLatin1(p));
        if (!QFile::exists(destino)) instalar(QStringLiteral(MODULO_IMPRESION), destino);
        plat::writeText(QFileInfo(destino).path() + u"/comportamiento.txt"_qs, modo);
    }
}

// Replaces whatever SetUp installed, then edits the parameter template in place, so it must run
// before the presentation it is meant to affect.
void Presentaciones::programasReales() {
    instalar(tessal_test::stage(u"MODIMP/Tirsel"_qs), g.programa.ruta(u"MODIMP/Tirsel"_qs));
    instalar(tessal_test::stage(u"MDON/Certel"_qs), g.programa.ruta(u"MDON/Certel"_qs));
    // The main program names no diskette drive: this folder stands for it.
    const QString unidad = g.programa.ruta(u"A"_qs);
    QDir().mkpath(unidad);
    const QString par = g.programa.ruta(u"MODIMP/_PRN/PAR_ENTRADA.TXT"_qs);
    QStringList lineas;
    ASSERT_TRUE(plat::readLines(par, &lineas));
    for (QString& l : lineas) {
        QStringList f = l.split(u'|');
        // The size check guards field 7. Only the UNIDAD line changes; splitting and joining on
        // the same separator leaves the other fields as they were.
        if (f.size() > 7 && f[3].trimmed() == u"UNIDAD") f[7] = unidad;
        l = f.join(u'|');
    }
    ASSERT_TRUE(plat::writeLines(par, lineas));
}

// Declaration runs are noted under "MODIMP" and certificate runs under "MDON". The result of the
// reading is not checked here.
QStringList Presentaciones::llamadas(const char* programa) const {
    QStringList l;
    plat::readLines(g.programa.ruta(QString::fromLatin1(programa) + u"/llamadas.txt"_qs), &l);
    return l;
}

// Must be called before the blocking call it serves. The timer keeps a reference to e, so the
// caller has to reset m_timer before e goes away; o and alAbrir are copied.
void Presentaciones::responder(const Opciones& o, Ejecucion& e, const std::function<void(QWidget*)>& alAbrir) {
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(10);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this, o, &e, alAbrir] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        // Each window is noted once, the first time it is seen.
        const bool vista = w->property("vista").toBool();
        // The mark lives on the window itself, so it tells the first tick that sees a window from
        // later ones. It is set before alAbrir runs, because a nested event loop there could let
        // the timer fire again.
        w->setProperty("vista", true);
        if (!vista) {
            e.modales << w->objectName();
            if (alAbrir) alAbrir(w);
        }
        // The options are filled in and accepted, or cancelled, on the first tick only; later
        // ticks leave the dialog alone. alAbrir has already run, so it sees the dialog before
        // these values are entered.
        if (auto* f = qobject_cast<submission::F_IMPRESORA*>(w)) {
            if (vista) return;
            if (!o.aceptar) return f->Cmd(1)->click();
            f->txt(0)->setText(o.localidad);
            f->txt(1)->setText(o.copiasInteresado);
            f->txt(2)->setText(o.copiasAdministracion);
            f->txt(3)->setText(o.fecha);
            f->cboImpresoras()->setCurrentText(u"PDF"_qs);
            f->Cmd(0)->click();
            return;
        }
        // Closed once it waits for the user, not while it is loading.
        if (!vista) return;
        // The tree is read just before its window is closed. The groups come from the manager, not
        // from the widgets, so a run without a manager leaves arbol empty.
        if (w->objectName() == u"F_ARBOL_ERRORES" && gestor && gestor->objArbolErrores()) {
            for (const dialogs::clsGrupoErroresPtr& grupo : *gestor->objArbolErrores()->colErrores) {
                QStringList partes{grupo->strDescripcion};
                for (const dialogs::EntradaErrorArbolPtr& error : grupo->colErrores()) partes << error->item(1);
                e.arbol << partes.join(u'|');
            }
        }
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    // The certificate progress list waits, not modal, for its exit button.
    QObject::connect(m_timer.get(), &QTimer::timeout, [&e] {
        // activeModalWidget does not return this list, so the top-level windows are searched. An
        // enabled exit button marks the end of the wait; the lines are copied before the click
        // closes it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* lista = qobject_cast<donors::F_PROCESODON*>(w);
            if (!lista || !lista->isVisible() || !lista->cmdSalir->isEnabled()) continue;
            const QAbstractItemModel& lineas = *lista->lstDon->model();
            for (int i = 0; i < lineas.rowCount(); ++i) e.progreso << lineas.index(i, 0).data().toString();
            lista->cmdSalir->click();
        }
    });
    m_timer->start();
}

// A failed load is reported with EXPECT, so the manager is returned even then.
std::unique_ptr<submission::clsVedIdesentacion> Presentaciones::nuevoGestor(const QString& idioma) {
    // As the main window's command sets it up.
    auto m = std::make_unique<submission::clsVedIdesentacion>();
    m->strIdioma = idioma;
    m->strModelo = u"182"_qs;
    m->strBD = g.programa.ruta(u"TessalW04.mdb"_qs);
    m->strCaption = u"Presentación"_qs;
    m->strConsulta = u"LST03"_qs;
    m->strFicConfiguracion = g.programa.ini();
    EXPECT_TRUE(m->booCargarConfiguracion(g.programa.ruta(u"TessalR04.mdb"_qs)));
    return m;
}

// The new manager is in place before the timer starts, because the timer reads its error tree.
// Each NIF becomes a row for the year 2004, in the order given.
Ejecucion Presentaciones::presentar(const QStringList& nifs, const QString& accion, const Opciones& o) {
    Ejecucion e;
    if (gestor) gestor->Cerrar();
    gestor = nuevoGestor(o.idioma);
    submission::SeleccionDeclaraciones seleccion;
    for (const QString& nif : nifs) {
        auto fila = std::make_shared<submission::FilaDeclaracion>();
        fila->add(nif, u"NIF"_qs);
        fila->add(u"2004"_qs, u"EJERCICIO"_qs);
        seleccion.add(fila);
    }
    responder(o, e, {});
    submission_run::ClsPresentacion objeto;
    objeto.strIdioma = o.idioma;
    e.resultado = objeto.booRealizarPresentacion(seleccion, accion, e.refresco, *gestor);
    m_timer.reset();
    return e;
}

Ejecucion Presentaciones::certificar(const donors::DatosCertificado& datos, const QString& tipo, const Opciones& o,
                                     const std::function<void(QWidget*)>& alAbrir) {
    Ejecucion e;
    responder(o, e, alAbrir);
    submission_run::ClsPresentacion objeto;
    objeto.strIdioma = o.idioma;
    // Starts as true, unlike in presentar, so a false afterwards shows that the run itself cleared
    // it.
    e.refresco = true;
    e.resultado = objeto.booRealizarPresentacionCertificado(datos, tipo, e.refresco);
    m_timer.reset();
    return e;
}

// Only the window lists of the result are filled; resultado and refresco stay false, as p_Accion
// returns nothing.
Ejecucion Presentaciones::respondiendo(const std::function<void()>& p_Accion, const Opciones& o) {
    Ejecucion e;
    responder(o, e, {});
    p_Accion();
    m_timer.reset();
    return e;
}

Ejecucion Presentaciones::porLaVentana(const QString& accion, const Opciones& o,
                                       const std::function<void(submission::F_SELECCION*)>& p_Despues) {
    Ejecucion e;
    submission_run::RegistrarProveedores();
    std::shared_ptr<shell::IPresentacion> objeto = shell::proveedores().presentacion();
    std::unique_ptr<shell::ISeleccionPresentacion> seleccion = shell::proveedores().seleccion();
    objeto->strIdioma = o.idioma;
    seleccion->strIdioma = o.idioma;
    seleccion->strModelo = u"182"_qs;
    seleccion->strBD = g.programa.ruta(u"TessalW04.mdb"_qs);
    seleccion->strCaption = u"Presentación"_qs;
    seleccion->strConsulta = u"LST03"_qs;
    seleccion->strFicConfiguracion = g.programa.ini();
    seleccion->objPresentacion = objeto;
    // Drops the test's own reference, so from here on the test does not keep the submission object
    // alive.
    objeto.reset();
    EXPECT_TRUE(seleccion->booCargarConfiguracion(g.programa.ruta(u"TessalR04.mdb"_qs)));
    responder(o, e, {});
    // Queued now, but it runs only once booMostrarPantallaSeleccion below is processing events.
    // Capturing locals by reference works because that call blocks while the clicks are made.
    QTimer::singleShot(0, [&] {
        submission::F_SELECCION* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<submission::F_SELECCION*>(t); s && s->isVisible()) w = s;
        ASSERT_TRUE(w);
        w->cmdSelAll()->click();
        w->cmd(accion == u"P" ? 1 : 2)->click();
        if (p_Despues) p_Despues(w);
        w->cmd(4)->click();
    });
    e.resultado = seleccion->booMostrarPantallaSeleccion();
    seleccion->Cerrar();
    m_timer.reset();
    return e;
}

// The fields are read back from the LST02 query by donor code. A code with no row gives an entry
// with blank NIF, COD_REP and NOMBRE, not a failure. NOMBRE_DEC is a fixed text, not the stored
// name.
donors::SeleccionDonantes Presentaciones::elegidos(const QString& nifDeclarante, const QList<int>& codigos) {
    donors::SeleccionDonantes s;
    for (int codigo : codigos) {
        const QStringList f = filas(u"SELECT NIF, COD_REP, NOMBRE FROM LST02 WHERE COD_DON = %1"_qs.arg(codigo))
                                  .value(0)
                                  .split(u'|');
        auto fila = std::make_shared<donors::DonanteSeleccionado>();
        fila->add(f.value(0), u"NIF_PER"_qs);
        fila->add(f.value(1), u"COD_REP"_qs);
        fila->add(f.value(2), u"NOMBRE"_qs);
        fila->add(QString::number(codigo), u"COD_DON"_qs);
        fila->add(nifDeclarante, u"NIF_DEC"_qs);
        fila->add(u"DECLARANTE"_qs, u"NOMBRE_DEC"_qs);
        s.add(fila);
    }
    return s;
}

// The declarant is loaded first because loading the donor takes it as an argument. The donor's NIF
// and COD_REP are looked up from its code.
objects::DatosObjetos Presentaciones::enVentana(const QString& nifDeclarante, int codigo) {
    objects::InstanciaObjetoPtr declarante, donante;
    EXPECT_TRUE(declarants::clsDeclarante().booBAS_MEM(declarante, nifDeclarante));
    const QStringList f =
        filas(u"SELECT NIF, COD_REP FROM DONANTE WHERE COD_DON = %1"_qs.arg(codigo)).value(0).split(u'|');
    EXPECT_TRUE(donors::clsDonante().booBAS_MEM(donante, declarante, f.value(0), f.value(1), codigo));
    objects::DatosObjetos d;
    d.add(declarante, u"DECLARANTE"_qs);
    d.add(donante, u"DONANTE"_qs);
    return d;
}

QStringList Presentaciones::traza(const char* nombre) const {
    QStringList l;
    plat::readLines(g.programa.ruta(QString::fromLatin1(nombre)), &l, plat::LineEnds::CrLf);
    return l;
}

// The undivided content, for checks on line ends or padding that traza would not show.
QByteArray Presentaciones::bytesTraza(const char* nombre) const {
    return tessal_test::readAll(g.programa.ruta(QString::fromLatin1(nombre)));
}

// The format is recognised from the line itself and kept under the key "@"; an unrecognised line
// gives an empty map. Elements without a field are skipped, and values are trimmed, so padding
// cannot be checked here.
QMap<QString, QString> Presentaciones::campos(const QString& linea, bool certificado) const {
    recordformat::clsProcesadorFicheros& p =
        certificado ? *shell::gobjProcesadorCertificado : *shell::gobjProcesadorDeclaracion;
    const QString formato = p.strFormato(linea);
    QMap<QString, QString> c;
    if (formato.isEmpty()) return c;
    c[u"@"_qs] = formato;
    for (const recordformat::ElementoPtr& e : p.colFormatos().item(formato)->colCampos()) {
        const recordformat::ClsCampo* campo = e->campo();
        if (!campo) continue;
        c[campo->strNombreCampo] =
            p.strFTO_ExtraerCampo(linea, campo->strNombreCampo, QString(), 0, formato).trimmed();
    }
    return c;
}

// Nulls become empty texts, so a declarant without a stamp gives "||" and a printed one ends in
// "|P".
QString Presentaciones::sello(const QString& nif) {
    return filas(u"SELECT COALESCE(FECHA, ''), COALESCE(HORA, ''), COALESCE(DESTINO, '') FROM DECLARANTE "
                 u"WHERE NIF = '"_qs + nif + u"'"_qs)
        .value(0);
}

}  // namespace submission_run_test
