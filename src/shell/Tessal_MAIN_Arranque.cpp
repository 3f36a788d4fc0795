/*
 * Takes the program from nothing to its main window. Main settles the working folder, runs the
 * outside program, completes the installation and shows the start window; booCargarGestores then
 * opens the databases and fills the global managers, each step using those made before it. Before
 * the data database is connected, it is probed, set aside if unreadable and brought up to date if
 * old. Any step that returns false ends the start: Main closes the start window, tells the user
 * and drops through LiberarObjetos whatever was already made.
 */
#include "shell/Tessal_MAIN_Arranque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "common/B_Utilidades_Comun.h"
#include "common/BFG_FIC.h"
#include "common/Ejercicio.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/StandardTexts.h"
#include "platform/jet/Jet.h"
#include "platform/Trap.h"
#include "screens/F_INICIO.h"
#include "screens/RegistroVentanas.h"
#include "shell/ClsConfInstalacion.h"
#include "shell/ClsConversionBD.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"

namespace shell::Tessal_MAIN {

namespace {

// The constant exists for its initialiser, which registers the factory of the start window by name
// before Main runs.
const bool registradaInicio = screens::registrarVentana(QStringLiteral("F_INICIO"),
                                                        [] { return std::make_unique<screens::F_INICIO>(); });

// Not owned. While null, ClsConfInstalacion is left with the questions it has by itself.
PreguntasInstalacion* g_preguntas = nullptr;

// A folder followed by a path written with backslashes, as the installation
// data write them, with the separators made this system's.
QString seguido(const QString& p_strCarpeta, const QString& p_strResto) {
    // Adds no separator of its own, so the second part must begin with one: "/p" and
    // "\TessalR04.mdb" give "/p/TessalR04.mdb" where the separator is a slash.
    return plat::paths::normalize(p_strCarpeta + p_strResto);
}

// The outside program run at every start. This system's programs carry no
// ".exe": the stand-in is "Arvex" in the program folder.
const QString kArvex = QStringLiteral("Arvex");

// A text of the start-up in the user's language.
QString texto(const QString& p_strIdioma, const QString& p_strCastellano, const QString& p_strEuskera) {
    // Only "E" chooses Basque, after trimming and upper-casing, so " e " does too; an empty or
    // unknown language falls to Spanish.
    return plat::upper(plat::trimBlanks(p_strIdioma)) == u"E" ? p_strEuskera : p_strCastellano;
}

// The first free name beside the data database under which a damaged one
// is kept: "TessalW04_dañada_1.mdb", "TessalW04_dañada_2.mdb" ...
QString strNombreApartado(const QString& p_strDatos, const QString& p_strIdioma) {
    // A name counts as taken also when only a journal is left beside it, because the damaged
    // database's own journal will need that name. With "TessalW04_dañada_1.mdb" gone but its
    // journal still there, the loop moves on to number 2.
    const QFileInfo datos(p_strDatos);
    const QString marca = texto(p_strIdioma, QStringLiteral("dañada"), QStringLiteral("hondatua"));
    for (int n = 1;; ++n) {
        const QString nombre = datos.dir().filePath(datos.completeBaseName() + u'_' + marca + u'_' +
                                                    QString::number(n) + u'.' + datos.suffix());
        // Resolved first, so a file whose name differs only in case also makes the number taken.
        const QString real = plat::paths::resolve(nombre);
        if (!QFileInfo::exists(real) && !QFileInfo::exists(plat::jet::journalOf(real))) return nombre;
    }
}

// Exclusive network access while the start-up changes the data database,
// shared again when it goes; refused, and told, while another workstation
// is at work. A folder without a network manager is this workstation's.
class CambioExclusivo {
  public:
    // Not copyable: a second copy would give the access back a second time, perhaps while the
    // first still relies on it.
    CambioExclusivo() = default;
    CambioExclusivo(const CambioExclusivo&) = delete;
    CambioExclusivo& operator=(const CambioExclusivo&) = delete;
    ~CambioExclusivo() {
        // Gives back only what booTomar really took; after a refusal, or without a network
        // manager, there is nothing to return.
        if (m_booTomado && gobjGestorRed) gobjGestorRed->booConectarAccesoCompartido();
    }
    // On refusal the given text is shown here, so callers just return false.
    bool booTomar(const QString& p_strNegado) {
        if (!gobjGestorRed) return true;
        if (!gobjGestorRed->booConectarAccesoExclusivo()) {
            plat::msgBox(p_strNegado, plat::mb::Exclamation, QStringLiteral("Orveldia"));
            return false;
        }
        m_booTomado = true;
        return true;
    }

  private:
    bool m_booTomado = false;
};

}  // namespace

// True means the start may go on to open the database, whether it was sound, was replaced by an
// empty one, or fails for a reason that is left to that later open. False means the user declined
// or the replacement could not be carried through, and the start must end.
bool booApartarDatosIlegibles(const QString& p_strDatos, const QString& p_strPlantilla, const QString& p_strIdioma) {
    const QString datos = plat::paths::resolve(p_strDatos);
    int numero = 0;
    try {
        // A probe only: it is closed at once, so that this function holds no open database when it
        // comes to rename the file.
        plat::jet::Database::open(datos, false, false)->close();
        return true;
    } catch (const plat::Error& e) {
        numero = e.number();
    }
    // Missing, held by another, not allowed: the open that follows says so, and offers to try again.
    if (numero != plat::jet::jeterr::NotADatabase && numero != plat::jet::jeterr::Corrupt) return true;

    const QString& i = p_strIdioma;
    // NotADatabase and Corrupt are the two numbers that get this far, so whatever is not the first
    // is the second.
    const QString causa =
        numero == plat::jet::jeterr::NotADatabase
            ? texto(i, QStringLiteral("el archivo '%1' no tiene el formato de una base de datos (su principio está "
                                      "dañado).").arg(datos),
                    QStringLiteral("'%1' fitxategiak ez du datu-base baten formaturik (hasiera hondatuta dago).")
                        .arg(datos))
            : texto(i, QStringLiteral("el archivo '%1' está dañado o le falta una parte.").arg(datos),
                    QStringLiteral("'%1' fitxategia hondatuta dago edo zati bat falta zaio.").arg(datos));
    // Chosen before asking, because the question tells the user the name under which the damaged
    // file will be kept.
    const QString apartada = strNombreApartado(datos, i);
    const QString nombre = QFileInfo(apartada).fileName();
    const QString pregunta = texto(
        i,
        QStringLiteral("La base de datos de los declarantes no se puede abrir: ") + causa +
            QStringLiteral("\r\n\r\nPuede apartarla con el nombre '") + nombre +
            QStringLiteral("' (se conserva, no se borra) y empezar con una base de datos vacía; después, recupere una "
                           "copia de seguridad en el menú Utilidades (Recuperar Copia de Seguridad).\r\n\r\n¿Desea "
                           "apartarla y empezar con una base de datos vacía? Si responde No, el programa terminará."),
        QStringLiteral("Aitortzaileen datu-basea ezin da ireki: ") + causa + QStringLiteral("\r\n\r\n'") + nombre +
            QStringLiteral("' izenarekin alde batera utz dezakezu (gorde egingo da, ez da ezabatuko) eta datu-base "
                           "huts batekin hasi; gero, berreskuratu segurtasun-kopia bat Tresnak menuan "
                           "(Segurtasun-kopia berreskuratu).\r\n\r\nAlde batera utzi eta datu-base huts batekin "
                           "hasi nahi duzu? Ezetz erantzuten baduzu, programa amaitu egingo da."));
    // Anything other than Yes counts as a refusal, and nothing has been touched on disk by then.
    if (plat::msgBox(pregunta, plat::mb::Question | plat::mb::YesNo, QStringLiteral("Orveldia")) != plat::mb::Yes)
        return false;

    // No other workstation may be at work on the folder while its data database changes name.
    CambioExclusivo exclusivo;
    // Taken only after the user has agreed, so the other workstations are not shut out while the
    // question waits. It is held until the function returns, which covers the renames, the copy of
    // the template and the undoing of both.
    if (!exclusivo.booTomar(texto(i,
                                  QStringLiteral("No se puede apartar la base de datos dañada mientras el programa "
                                                 "está abierto en otro puesto. Cierre el programa en los demás puestos "
                                                 "y vuelva a iniciarlo."),
                                  QStringLiteral("Ezin da datu-base hondatua alde batera utzi programa beste lanpostu "
                                                 "batean irekita dagoen bitartean. Itxi programa beste lanpostuetan "
                                                 "eta abiarazi berriro."))))
        return false;
    // Its journal goes with it: beside the new database it would be played back onto it.
    const QString diario = plat::jet::journalOf(datos);
    // Noted before the renames, since the way back below must know whether there was a journal to
    // return.
    const bool conDiario = QFileInfo::exists(diario);
    // The database goes first; if that rename fails, the journal is not tried. If the database
    // moves but its journal does not, the whole step counts as failed.
    if (!QFile::rename(datos, apartada) || (conDiario && !QFile::rename(diario, apartada + QStringLiteral("-journal")))) {
        // The data file is missing from its place only when it was the journal's rename that
        // failed, so then the database is put back beside its journal. If the first rename failed,
        // the file is still there and nothing is to be undone.
        if (!QFileInfo::exists(datos)) QFile::rename(apartada, datos);
        // The three values go in with a single arg call, which replaces them in one pass: a path
        // that happens to contain "%2" is shown as it is.
        plat::msgBox(texto(i,
                           QStringLiteral("No se ha podido apartar la base de datos '%1' con el nombre '%2'. Compruebe "
                                          "que se puede escribir en la carpeta '%3'.")
                               .arg(datos, nombre, QFileInfo(datos).absolutePath()),
                           QStringLiteral("Ezin izan da '%1' datu-basea '%2' izenarekin alde batera utzi. Egiaztatu "
                                          "'%3' karpetan idatz daitekeela.")
                               .arg(datos, nombre, QFileInfo(datos).absolutePath())),
                     plat::mb::Exclamation, QStringLiteral("Orveldia"));
        return false;
    }
    // The template takes the exact path the damaged database had, so the rest of the start opens
    // it without knowing of the change.
    if (!common::BFG_FIC::booCopiarFichero(p_strPlantilla, datos)) {
        // Without a new database the damaged one is better where it was.
        QFile::remove(datos);
        // QFile::rename does not overwrite, so a half-made copy has to be removed before the old
        // database can return to its name.
        QFile::rename(apartada, datos);
        if (conDiario) QFile::rename(apartada + QStringLiteral("-journal"), diario);
        return false;
    }
    return true;
}

// Brings a data database of an earlier edition up to the template's. True also when there was
// nothing to do or the file cannot be opened; false only when another workstation is at work or
// the conversion fails, and both are told here.
bool booPonerAlDiaDatos(const QString& p_strDatos, const QString& p_strPlantilla, const QString& p_strIdioma) {
    const QString datos = plat::paths::resolve(p_strDatos);
    // A missing file is left for booConectar, which booCargarGestores calls next.
    if (!QFileInfo::exists(datos)) return true;
    try {
        // Opened just to learn whether it can be; a failure is not this function's to report, and
        // the conversion is not tried on such a file.
        plat::jet::Database::open(datos, false, true)->close();
    } catch (const plat::Error&) {
        return true;
    }
    ClsConversionBD conversion;
    conversion.StrBDVacia = p_strPlantilla;
    conversion.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
    // The usual way out at a start: with the version already right, exclusive access is never
    // asked for and other workstations are not disturbed.
    if (conversion.booEsNuevaVersion(datos, p_strPlantilla)) return true;

    const QString& i = p_strIdioma;
    CambioExclusivo exclusivo;
    if (!exclusivo.booTomar(texto(
            i,
            QStringLiteral("La base de datos de los declarantes es de una edición anterior del programa y hay que "
                           "ponerla al día, lo que no se puede hacer mientras el programa está abierto en otro puesto. "
                           "Cierre el programa en los demás puestos y vuelva a iniciarlo."),
            QStringLiteral("Aitortzaileen datu-basea programaren aurreko edizio batekoa da eta eguneratu egin behar "
                           "da; hori ezin da egin programa beste lanpostu batean irekita dagoen bitartean. Itxi "
                           "programa beste lanpostuetan eta abiarazi berriro."))))
        return false;
    // The tables whose rows the conversion has to carry over.
    for (const char* tabla : {"PERSONAS", "PRESENTADOR", "DECLARANTE", "DONANTE"})
        conversion.AgregarTablas(QString::fromLatin1(tabla));
    // The data path is given twice, so the converted database ends under the same name and the
    // caller's path stays good.
    if (conversion.booTranspasarDatos(datos, datos, false)) return true;
    plat::msgBox(texto(i,
                       QStringLiteral("No se ha podido poner al día la base de datos de los declarantes '%1', que es "
                                      "de una edición anterior del programa; se ha quedado como estaba.")
                           .arg(datos),
                       QStringLiteral("Ezin izan da eguneratu '%1' aitortzaileen datu-basea, programaren aurreko "
                                      "edizio batekoa; lehen bezala geratu da.")
                           .arg(datos)),
                 plat::mb::Exclamation, QStringLiteral("Orveldia"));
    return false;
}

// Must be called before Main to have effect. The pointer is kept as it is, so the object has to
// live until Main has finished with it; null takes it away again.
void setPreguntasInstalacion(PreguntasInstalacion* p_Preguntas) {
    g_preguntas = p_Preguntas;
}

void PonerDibujoInicio(screens::F_INICIO& p_Inicio) {
    auto* imagen = p_Inicio.findChild<QLabel*>(QStringLiteral("Image1"));
    PonerDibujo(imagen, QStringLiteral("_WMF/INICIO.svg"));
    // Sent behind its sibling widgets, so the picture does not cover the texts of the window.
    if (imagen) imagen->lower();
}

// The steps run inside one trap and leave it early on the first false. Since ok is set at the very
// end, an early return and a trapped failure take the same way out below.
bool Main() {
    bool ok = false;
    QString idioma = QStringLiteral("C");
    // Declared outside the trap, so the window can still be unloaded when a step fails halfway.
    std::unique_ptr<screens::F_INICIO> inicio;
    const bool sinFallo = plat::trap(QStringLiteral("Main"), [&] {
        const QString programa = plat::paths::programFolder();
        const QString ini = strFicheroINIPrograma();
        const QString nombreIni = plat::paths::nameOf(ini);

        // The language is read before anything else, with "C" when the INI has none, so the
        // standard texts are set before the installation can ask or tell anything.
        idioma = common::B_Utilidades_Comun::strLeerINI(programa, nombreIni, QStringLiteral("Opciones"),
                                                        QStringLiteral("Idioma"), QStringLiteral("C"));
        plat::useStandardTexts(idioma);
        PonerIconoPrograma();

        {
            // The working folder settled here is kept in gstrCarpetaTrabajo; the later steps build
            // the paths of the data, network and user files from it, so nothing below may move
            // above this block.
            ClsConfInstalacion instalacion;
            instalacion.AgregarArchivosRed(common::BFG_FIC::strComponerRuta(programa, QStringLiteral("TessalW04.mdb")));
            instalacion.AgregarArchivosRed(common::BFG_FIC::strComponerRuta(programa, QStringLiteral("Keldar_RED.MDB")));
            instalacion.StrFicheroINI = ini;
            if (g_preguntas) instalacion.setPreguntas(g_preguntas);
            if (!instalacion.booCompletarInstalacion()) return;
            gstrCarpetaTrabajo = instalacion.strCarpetaTrabajo();
        }

        {
            // This INI has a fixed name, while the one above follows the program file's name. They
            // are the same file only while the program is called "Tessal_2004"; renamed to "Otro",
            // it would read its options from "Otro.INI" and still write these entries here.
            const QString iniArvex =
                plat::paths::resolve(common::BFG_FIC::strComponerRuta(programa, QStringLiteral("Tessal_2004.INI")));
            common::B_Utilidades_Comun::EscribirINIFichero(
                iniArvex, QStringLiteral("Arvex"), QStringLiteral("ArchivoArvex"),
                common::BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("Tessal_2004.Arvex")));
            common::B_Utilidades_Comun::EscribirINIFichero(
                iniArvex, QStringLiteral("Arvex_AGREGAR"), QStringLiteral("Archivo"),
                common::BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("TessalW04.mdb")));
            // The outside program gets the INI's path as its one argument, so both entries must be
            // written before it is launched.
            if (!common::B_Utilidades_Comun::booLanzarProceso(common::BFG_FIC::strComponerRuta(programa, kArvex),
                                                              {iniArvex}, true))
                return;
        }

        // Done before any manager opens a database, while this start holds none of these files
        // open.
        if (!booActualizarPlantilla(common::BFG_FIC::strComponerRuta(programa, QStringLiteral("BDV.mdb")),
                                    common::BFG_FIC::strComponerRuta(programa, QStringLiteral("TessalW04.mdb")),
                                    common::BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("TessalW04.mdb"))))
            return;

        // This is the function of Tessal_MAIN.cpp, working through clsInstalacion; the call of the
        // same name above belongs to ClsConfInstalacion.
        if (!booCompletarInstalacion()) return;

        // Made ahead of the other managers because the start window comes from it. Its own tables
        // are loaded later, in booCargarGestores, which refuses to run without it.
        gobjGestorPantallas = std::make_shared<screens::clsGestorPantallas>();
        gobjGestorPantallas->ObtenerPantallaInicio(inicio);
        // The start window is a courtesy: when none is obtained, the load goes on without showing
        // its progress.
        if (inicio) {
            inicio->strAplicacion = kTituloPrograma + QStringLiteral("\r\n\r\n") + kModelo + QStringLiteral("\r\n");
            inicio->strEjercicio = common::kTextoEjercicio;
            PonerDibujoInicio(*inicio);
            inicio->show();
        }

        if (!booCargarGestores(inicio.get(), idioma)) return;
        ok = true;
    });
    // Unloaded on success and on failure alike, before the main window or the error message
    // appears; a failure while closing it must not change the outcome.
    if (inicio) plat::quietly([&] { inicio->Descargar(); });
    inicio.reset();
    if (sinFallo && ok) {
        // Written only after a complete start, so a first start that fails leaves the entry as it
        // was.
        common::B_Utilidades_Comun::EscribirINIFichero(strFicheroINIPrograma(), QStringLiteral("Instalacion"),
                                                       QStringLiteral("PrimeraVez"), QStringLiteral("N"));
        auto* mdi = new Mdi();
        // The window has no parent and no owner here; it deletes itself when closed.
        mdi->setAttribute(Qt::WA_DeleteOnClose);
        mdi->setStrIdioma(idioma);
        mdi->showMaximized();
        return true;
    }
    plat::msgBox(QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación '") + kTituloPrograma +
                     QStringLiteral("-") + common::kTextoEjercicio + QStringLiteral("'."),
                 plat::mb::Critical, QStringLiteral("Orveldia"));
    // The load may have stopped at any point, so some managers exist and others do not; all the
    // globals are cleared together.
    LiberarObjetos();
    return false;
}

// Fills the globals in order of need and returns false at the first that fails, leaving the
// earlier ones in place for the caller to release. p_Inicio may be null.
bool booCargarGestores(screens::F_INICIO* p_Inicio, const QString& p_strIdioma) {
    const QString programa = plat::paths::programFolder();
    const QString referencia = seguido(programa, QStringLiteral("\\TessalR04.mdb"));
    auto mensaje = [&](const QString& texto) {
        if (p_Inicio) p_Inicio->setStrMensaje(texto);
    };
    if (!gobjGestorPantallas) return false;

    mensaje(QStringLiteral("Abriendo el Interfaz de Red ..."));
    gobjGestorRed = std::make_shared<clsGestorRed>();
    // The network manager comes before the data database because CambioExclusivo, used further
    // down, goes through it; without it the exclusive access would be taken for granted.
    if (!gobjGestorRed->booInicializar(seguido(gstrCarpetaTrabajo, QStringLiteral("\\_Usuarios")))) return false;
    gobjGestorRed->strBD_RED = plat::paths::join(gstrCarpetaTrabajo, QStringLiteral("Keldar_RED.MDB"));
    // From here on this workstation holds shared access; the steps that change the data database
    // switch it to exclusive and back.
    if (!gobjGestorRed->booConectarAccesoCompartido()) {
        plat::msgBox(QStringLiteral("El programa está bloqueado por otro usuario."), plat::mb::Information,
                     QStringLiteral("Orveldia"));
        return false;
    }

    mensaje(QStringLiteral("Abriendo base de datos de lectura"));
    gobjBDLectura = std::make_shared<storage::clsInterfazAlmacDAO36>();
    // The reference database is connected first: the screens, objects, lists and SQL connections
    // below are all loaded from it.
    if (!gobjBDLectura->booConectar(referencia, false, true)) return false;

    mensaje(QStringLiteral("Abriendo base de datos de escritura"));
    const QString datos = seguido(gstrCarpetaTrabajo, QStringLiteral("\\TessalW04.mdb"));
    // The order matters: an unreadable file is replaced first, then an old one is converted, and
    // only then is it connected. Converting later would work on a file this program already has
    // open.
    if (!booApartarDatosIlegibles(datos, common::BFG_FIC::strComponerRuta(programa, QStringLiteral("BDV.mdb")),
                                  p_strIdioma))
        return false;
    if (!booPonerAlDiaDatos(datos, common::BFG_FIC::strComponerRuta(programa, QStringLiteral("BDV.mdb")), p_strIdioma))
        return false;
    gobjBDEscritura = std::make_shared<storage::clsInterfazAlmacDAO36>();
    if (!gobjBDEscritura->booConectar(datos, false, false)) return false;
    // A damaged file opens well and fails at its first damaged page, which
    // could be days later; told now, and started all the same, the user can
    // reach the restore that mends it. The check is the backup's own: an
    // index that no longer finds its rows passes a reading of the pages, and
    // the first save that looks a row up by it would find the damage.
    bool danada = false;
    // If the check itself fails, danada stays false and the start goes on; only faults actually
    // found lead to the warning.
    plat::quietly([&] {
        danada = !gobjBDEscritura->Dtb->integrityFaults(plat::jet::Database::Check::Full, 1).isEmpty();
    });

    mensaje(QStringLiteral("Cargando el gestor de mensajes"));
    gobjGestorMensajes = std::make_shared<catalogues::clsGestorMensajes>();
    if (!gobjGestorMensajes->booInicializar(referencia, QStringLiteral("CON"), QStringLiteral("CON"))) return false;
    // The warning waits until here because its text is number 92 of the messages, and their
    // manager has only just been loaded.
    if (danada)
        plat::msgBox(strObtenerMensaje(QStringLiteral("PAN"), 92, p_strIdioma), plat::mb::Exclamation,
                     QStringLiteral("Orveldia"));

    mensaje(QStringLiteral("Cargando el gestor de pantallas"));
    if (!gobjGestorPantallas->booCargarGestorPantallas(gobjBDLectura.get())) return false;

    mensaje(QStringLiteral("Cargando el gestor de objetos"));
    gobjGestorObjetos = std::make_shared<objects::clsgestorObjetos>();
    if (!gobjGestorObjetos->booCargarGestorObjetos(*gobjBDLectura)) return false;

    // The collection must exist before booCargarListas, and the validation manager below receives
    // it filled.
    gcolListas = std::make_shared<storage::ColeccionListas>();
    if (!booCargarListas()) return false;

    mensaje(QStringLiteral("Cargando el gestor de errores"));
    gobjGestorErrores = std::make_shared<catalogues::clsGestorErrores>();
    // The table names and the path are set before booInicializar, which is given no arguments and
    // has only these to work with.
    gobjGestorErrores->strTablaErrores = QStringLiteral("LISTA_ERRORES");
    gobjGestorErrores->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
    gobjGestorErrores->strTablaObjetos = QStringLiteral("OBJETOS");
    gobjGestorErrores->strBDL = plat::paths::join(programa, QStringLiteral("TessalR04.mdb"));
    if (!gobjGestorErrores->booInicializar()) return false;

    mensaje(QStringLiteral("Cargando el gestor de validaciones"));
    gobjGestorValidaciones = std::make_shared<declvalidation::clsGesVal182>();
    // Needs the objects and the lists, so it comes after both.
    if (!gobjGestorValidaciones->booInicializar(gobjGestorObjetos, gcolListas, QStringLiteral("PRESENTADOR"),
                                                QStringLiteral("DECLARANTE"), QStringLiteral("DONANTE"),
                                                QStringLiteral("OTROS"), QStringLiteral("Titulo")))
        return false;

    mensaje(QStringLiteral("Cargando el gestor de conexiones SQL"));
    gobjGestorConexiones = std::make_shared<storage::clsGestorConexSQL>();
    if (!gobjGestorConexiones->booCargarConexiones(*gobjBDLectura)) return false;

    {
        // Compares the data database with the design that the SQL connections give. An older file
        // has already been converted above, so a mismatch here ends the start.
        storage::DiseñoBaseDatosLista diseño;
        gobjGestorConexiones->DiseñoBaseDatos(diseño);
        if (!gobjBDEscritura->booValidarDiseñoBaseDatos(diseño)) return false;
    }

    mensaje(QStringLiteral("Cargando el gestor de ficheros"));
    gobjProcesadorDeclaracion = std::make_shared<recordformat::clsProcesadorFicheros>();
    // Two processors of the same class, each with its own format file: this one for the
    // declaration, the next for the certificate.
    if (!gobjProcesadorDeclaracion->booFormatos_Cargar(seguido(programa, QStringLiteral("\\MODIMP\\_PRN\\F_ENT.TXT"))))
        return false;

    mensaje(QStringLiteral("Cargando el gestor de ficheros"));
    gobjProcesadorCertificado = std::make_shared<recordformat::clsProcesadorFicheros>();
    return gobjProcesadorCertificado->booFormatos_Cargar(
        seguido(programa, QStringLiteral("\\MDON\\_PRN\\F_ENT_DON.TXT")));
}

// Needs the reading database connected and the collection made. It stops at the first list that
// fails; those added before it stay in the collection.
bool booCargarListas() {
    struct Lista {
        const char16_t* nombre;
        const char16_t* tabla;
        bool numerica;
    };
    // Each row gives the list's name, its table and whether its codes are numeric, which here is
    // so for the two lists of provinces. A new list needs only a new row, provided its table has
    // CODIGO, TXT_CAS and TXT_EUS.
    static const Lista kListas[] = {
        {u"SIGLAS", u"LISTA_SIGLAS", false},
        {u"MESES", u"LISTA_MESES", false},
        {u"PROVINCIAS", u"LISTA_PROVINCIAS", true},
        {u"ERRORES", u"LISTA_ERRORES", false},
        {u"CLAVEDONACION", u"LISTA_CLAVEDONACION", false},
        {u"NATURALEZA_DON", u"LISTA_NATURALEZA_DONANTE", false},
        {u"PROVINCIAS_DON", u"LISTA_PROVINCIAS_DON", true},
    };
    if (!gobjBDLectura || !gcolListas) return false;
    for (const Lista& l : kListas)
        if (!gobjBDLectura->booAgregarLista(QString::fromUtf16(l.nombre), QStringLiteral("CODIGO"), l.numerica,
                                            QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                            QStringLiteral("CODIGO"), QString::fromUtf16(l.tabla), *gcolListas))
            return false;
    return true;
}

void LiberarObjetos() {
    // Each release has its own quietly, so one that fails does not keep the rest from being
    // released. Resetting an empty pointer does nothing, which lets this run after a partial load
    // or a second time. The network manager is let go after both databases.
    plat::quietly([] { gobjGestorPantallas.reset(); });
    plat::quietly([] { gobjGestorObjetos.reset(); });
    plat::quietly([] { gobjGestorConexiones.reset(); });
    plat::quietly([] { gobjBDLectura.reset(); });
    plat::quietly([] { gobjBDEscritura.reset(); });
    plat::quietly([] { gcolListas.reset(); });
    plat::quietly([] { gobjGestorValidaciones.reset(); });
    plat::quietly([] { gobjGestorMensajes.reset(); });
    plat::quietly([] { gobjProcesadorDeclaracion.reset(); });
    plat::quietly([] { gobjProcesadorCertificado.reset(); });
    plat::quietly([] { gobjGestorRed.reset(); });
    plat::quietly([] { gobjGestorErrores.reset(); });
}

}  // namespace shell::Tessal_MAIN
