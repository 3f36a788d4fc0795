/*
 * Builds what the viewer tests run on and drives the window for them. Files and a database copy
 * are laid down first, a viewer is given their paths, and a window is opened on that viewer; the
 * remaining helpers press its buttons and turn its tree into comparable lines. The formats and the
 * listed types are separate inputs that meet by type letter, and a record needs both to become a
 * node. The viewer must outlive its window, which holds only its address.
 */
#include "Entorno.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "platform/TextFile.h"
#include "platform/jet/Jet.h"
#include "submission_viewer/F_DatoFormat.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "submission_viewer/clsVisor.h"

namespace visor_test {

// Each format is 11 characters long, one for the type and ten for the name; A adds a three-digit
// number and reaches 14. X is given a format but is left out of tiposABC, so its records are
// recognised and yet not shown.
QStringList formatosABC() {
    QStringList l;
    for (const char* t : {"A", "B", "C", "E", "X"}) {
        const QString f = QString::fromLatin1(t);
        l << f + u"|-|TIPO|TXT|1|"_qs + f + u"|S|Tipo de registro|S|||"_qs;
        l << f + u"|-|NOMBRE|TXT|10| | |Nombre|S|||"_qs;
        if (f == u"A"_qs) l << u"A|-|NUMERO|NUM|3| | |Numero| |||NUMERO"_qs;
    }
    return l;
}

// Tests change single entries by index (1 is A, 2 is B), so the order has to stay.
std::vector<Tipo> tiposABC() {
    return {
        {u"E"_qs, u"RAIZ"_qs, u"RAIZ"_qs, u"S"_qs, u"NOMBRE"_qs, u"Entidad"_qs, u"Erakundea"_qs},
        {u"A"_qs, u"E"_qs, u"RAIZ"_qs, u"N"_qs, u"NOMBRE"_qs, u"Alfa"_qs, u"Alfa eus"_qs},
        {u"B"_qs, u"A"_qs, u"A"_qs, u"N"_qs, u"NOMBRE"_qs, u"Beta"_qs, u"Beta eus"_qs},
        {u"C"_qs, u"B"_qs, u"B"_qs, u""_qs, u"NOMBRE"_qs, u"Gamma"_qs, u"Gamma eus"_qs},
    };
}

QString Entorno::escribir(const QString& nombre, const QStringList& lineas) const {
    const QString r = ruta(nombre);
    EXPECT_TRUE(plat::writeLines(r, lineas));
    return r;
}

// Works on a numbered copy, leaving the stage's database as it was. Without a list the copy keeps
// its own rows; an empty list leaves the table with none.
QString Entorno::baseDatos(const std::optional<std::vector<Tipo>>& tipos) {
    const QString r = ruta(u"Visor%1.MDB"_qs.arg(++m_bases));
    EXPECT_TRUE(QFile::copy(tessal_test::stage(u"Visor.MDB"_qs), r));
    // A copy takes the permissions of its source, so a read-only one would refuse the changes
    // below.
    QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner);
    if (tipos) {
        auto db = plat::jet::Database::open(r, true, false);
        db->execute(u"DELETE FROM VISOR_REGISTROS_TRATABLES"_qs);
        for (const Tipo& t : *tipos)
            db->execute(u"INSERT INTO VISOR_REGISTROS_TRATABLES VALUES (:t, :c, :i, :x, :f, :dc, :de)"_qs,
                        {{u"t"_qs, plat::Value(t.tipo)},
                         {u"c"_qs, plat::Value(t.padreColectiva)},
                         {u"i"_qs, plat::Value(t.padreIndividual)},
                         {u"x"_qs, plat::Value(t.exclusivo)},
                         {u"f"_qs, plat::Value(t.campo)},
                         {u"dc"_qs, plat::Value(t.cas)},
                         {u"de"_qs, plat::Value(t.eus)}});
    }
    return r;
}

// An empty path selects the stage's data. The viewer comes back not yet started: the caller runs
// booInicializar.
std::unique_ptr<submission_viewer::clsVisor> Entorno::visor(const QString& formatos, const QString& bd,
                                                            const QString& idioma) {
    auto v = std::make_unique<submission_viewer::clsVisor>();
    v->strFicheroConfiguracion = ini();
    v->strIdioma = idioma;
    v->lngTamaño = 5;
    v->strBDL = bd.isEmpty() ? baseDatos() : bd;
    v->strFicFormatoEntrada = formatos.isEmpty() ? m_stage.file(u"MODIMP/_PRN/F_ENT.TXT"_qs) : formatos;
    v->strMascaraFicDisquete = u"*.*"_qs;
    v->strMascaraFicInternet = u"*.182"_qs;
    return v;
}

std::unique_ptr<submission_viewer::F_PANTALLA_VISOR> ventana(submission_viewer::clsVisor& v) {
    auto w = std::make_unique<submission_viewer::F_PANTALLA_VISOR>();
    // Set before showing, because the first activation may already load the remembered file. The
    // second round of events handles what the first one queued.
    w->objVisor = &v;
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    return w;
}

void buscar(submission_viewer::F_PANTALLA_VISOR& w, const QString& ruta) {
    // The chooser is shared by all the windows, so it is replaced just for this click and restored
    // afterwards.
    submission_viewer::F_PANTALLA_VISOR::setElegirFichero([ruta](QWidget*, const QString&, const QString&, int) {
        return ruta;
    });
    w.cmd_Click(submission_viewer::F_PANTALLA_VISOR::kBuscar);
    submission_viewer::F_PANTALLA_VISOR::setElegirFichero(nullptr);
}

QStringList arbol(const QTreeWidget* a) {
    QStringList l;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(a)); *it; ++it) {
        int nivel = 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++nivel;
        // Two blanks per level, the key and the text, as in "  K_2 Beta: DOS".
        l << QString(2 * nivel, u' ') + submission_viewer::F_PANTALLA_VISOR::strClave(*it) + u' ' + (*it)->text(0);
    }
    return l;
}

bool mostrar(submission_viewer::F_PANTALLA_VISOR& w, const QString& clave,
             const std::function<void(submission_viewer::F_DatoFormat&)>& mirar) {
    // Cleared first, so an unknown key leaves nothing selected instead of the previous record.
    w.Arbol()->setCurrentItem(nullptr);
    for (QTreeWidgetItemIterator it(w.Arbol()); *it; ++it)
        if (submission_viewer::F_PANTALLA_VISOR::strClave(*it) == clave) w.Arbol()->setCurrentItem(*it);
    bool abierta = false;
    QTimer mirada;
    mirada.setSingleShot(true);
    QObject::connect(&mirada, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<submission_viewer::F_DatoFormat*>(t); f && f->isVisible()) {
                abierta = true;
                mirar(*f);
                f->close();
            }
    });
    // Started before the click, because the field window has to be inspected and closed while
    // cmd_Click is still running. If none is visible when the timer fires, the result is false.
    mirada.start(0);
    w.cmd_Click(submission_viewer::F_PANTALLA_VISOR::kMostrar);
    return abierta;
}

}  // namespace visor_test
