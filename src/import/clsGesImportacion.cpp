/*
 * Holds what the import wizard works with and runs the wizard as a blocking call. booInicializar()
 * loads the messages and then the entities, and links the entities to each other; formats and
 * lists are registered one by one under normalised names. MostrarVentana() lends the manager to
 * the window and waits for it to close, and Liberar() empties the collections behind a progress
 * window. Failures are caught inside the methods and mostly come back as false, zero or an empty
 * text.
 */
#include "import/clsGesImportacion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>

#include "common/BFG_FINI.h"
#include "dialogs/F_AVANCE.h"
#include "import/F_IMPORTAR.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace import {

namespace {
const QString kSeccion = QStringLiteral("Importacion");

plat::jet::DatabasePtr abrirLectura(const QString& p_strBD) {
    return plat::jet::Database::open(p_strBD, false, true);
}
}  // namespace

QString strCarpetaEscritura() {
    return plat::paths::windowsFolder();
}

clsGesImportacion::clsGesImportacion() {
    StrFicheroINI = plat::paths::join(strCarpetaEscritura(), QStringLiteral("Gestor Importaciones.INI"));
    strIdioma = QStringLiteral("C");
    objGestorMensajes.strTabla = strNombre + QStringLiteral("_MENSAJES");
}

void LiberarConAvance(const dialogs::clsGesMSG* p_Mensajes, const std::function<void()>& p_Liberar) {
    plat::quietly([&] {
        // A window cannot be created without the application object, so the release then runs
        // bare.
        if (!QCoreApplication::instance()) {
            p_Liberar();
            return;
        }
        dialogs::F_AVANCE avance;
        if (p_Mensajes) {
            // Covers only the reading of the two captions, so that a message raised there does not
            // appear on screen.
            plat::ScopedRecordingMessages callado;
            avance.setStrTitulo(p_Mensajes->strMensaje(QStringLiteral("M_DESCARGA")));
            avance.setStrCancelar(p_Mensajes->strMensaje(QStringLiteral("M_CANCELAR")));
        }
        avance.lngMinimo = 1;
        avance.lngMaximo = 100;
        avance.lngIncremento = 1;
        // p_Liberar reports no progress, so the bar is set to move on its own between 1 and 100
        // and turn back.
        avance.booAutoIncremento = true;
        avance.booAutoReverse = true;
        avance.Show();
        p_Liberar();
        // The window is taken down only after the release has ended, and the events handled next
        // let it leave the screen.
        avance.Descargar(true);
        QCoreApplication::processEvents();
    });
}

clsGesImportacion::~clsGesImportacion() = default;

void clsGesImportacion::Liberar() {
    if (QCoreApplication::instance()) {
        // Events still pending are handled while the collections are whole, before anything is let
        // go.
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    // The message manager supplies the progress window's captions, so it is not among the things
    // released.
    LiberarConAvance(&objGestorMensajes, [&] {
        colFormatosImportacion.clear();
        colEntidades.clear();
        colListas.clear();
        objArbolErrores.reset();
        objAppImportacion.reset();
        // Only forgets the window; deleting it belongs to MostrarVentana().
        m_Ventana = nullptr;
    });
}

bool clsGesImportacion::booAgregarListaCOL(std::shared_ptr<common::BFG_BAS::FilasConsulta> p_Lista,
                                           const QString& p_strNombre) {
    bool agregada = false;
    if (!plat::trap(QStringLiteral("Agregar Lista COL"), [&] {
            // The key is trimmed and in capitals, so " paises " is stored as "PAISES".
            colListas.add(std::move(p_Lista), p_strNombre.trimmed().toUpper());
            agregada = true;
        }))
        plat::msgBox(QStringLiteral("Error al agregar la lista '") + p_strNombre + QLatin1Char('\''));
    return agregada;
}

bool clsGesImportacion::booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre) {
    bool resultado = false;
    plat::trap(QStringLiteral("Agregar Lista SQL"), [&] {
        const plat::jet::DatabasePtr bd = abrirLectura(p_strBD);
        auto filas = std::make_shared<common::BFG_BAS::FilasConsulta>();
        // Rows that cannot be loaded give false with no message from here; the box naming the list
        // comes from booAgregarListaCOL().
        if (!common::BFG_BAS::booBAS_CargarColeccion(bd, *filas, p_strSQL, 0)) return;
        resultado = booAgregarListaCOL(filas, p_strNombre);
    });
    return resultado;
}

bool clsGesImportacion::booInicializar(const QString& p_strBDL) {
    plat::jet::DatabasePtr bd;
    // Has its own trap because nothing below can work without the database: on failure the method
    // ends before touching messages, entities or error tree.
    if (!plat::trap(QStringLiteral("Inicializar"), [&] { bd = abrirLectura(p_strBDL); })) return false;
    bool correcto = true;
    plat::trap(QStringLiteral("Inicializar"), [&] {
        // Set again although the constructor did it, since strNombre and strIdioma are public and
        // may have changed since then.
        objGestorMensajes.strTabla = strNombre + QStringLiteral("_MENSAJES");
        objGestorMensajes.strIdioma = strIdioma;
        if (!objGestorMensajes.booCargar(bd)) correcto = false;
        // The entities are read only when the messages have loaded.
        if (correcto && !booCargarEntidades(bd)) correcto = false;
    });
    // Lets go of this method's hold on the database before the error tree is prepared.
    bd.reset();
    if (!plat::trap(QStringLiteral("Inicializar"), [&] {
            // An error tree already in place is kept and only has its model renewed.
            if (!objArbolErrores) objArbolErrores = std::make_shared<dialogs::clsArbolErrores>();
            objArbolErrores->setStrModelo(strModelo);
        }))
        correcto = false;
    return correcto;
}

bool clsGesImportacion::booCargarEntidades(const plat::jet::DatabasePtr& p_Dtb) {
    const QString titulo = QStringLiteral("Cargar Entidades");
    bool correcto = true;
    common::BFG_BAS::FilasConsulta filas;
    // The order of this query becomes the order of colEntidades, and so the numbers that
    // lngNumeroEntidad() returns.
    if (!common::BFG_BAS::booBAS_CargarColeccion(
            p_Dtb, filas, QStringLiteral("SELECT * FROM IMPORTACION_ENTIDADES ORDER BY ORDEN"), 0))
        return false;
    for (const auto& fila : filas) {
        auto entidad = std::make_shared<clsEntidad>();
        entidad->strIdioma = strIdioma;
        bool cargada = false;
        plat::trap(titulo, [&] {
            // A row that fails to load and an entity that cannot be added end the same way:
            // cargada stays false, the box below names the entity and the reading stops.
            if (!entidad->booCargar(*fila)) return;
            colEntidades.add(entidad, entidad->strNombre);
            cargada = true;
        });
        if (!cargada) {
            plat::msgBox(QStringLiteral("Error al cargar la entidad '") + entidad->strNombre + QLatin1Char('\''));
            correcto = false;
            break;
        }
    }
    // A second pass, because an entity may name an associate that comes after it in ORDEN. Those
    // read before a failure are linked as well.
    for (const clsEntidadPtr& entidad : colEntidades) {
        for (const QString& asociada : entidad->colEntidadesAsociadas) {
            if (!plat::trap(titulo, [&] {
                    // Writes the link backwards: if A lists B as associated, B gets A among its
                    // dependants. A name that is not found makes the result false, but the
                    // remaining links are still made.
                    colEntidades.item(asociada)->colEntidadesDependientes.add(entidad->strNombre, entidad->strNombre);
                }))
                correcto = false;
        }
    }
    return correcto;
}

bool clsGesImportacion::booAgregarFormato(const QString& p_strNombre, const QString& p_strFichero,
                                          const QString& p_strDescripcion, bool p_booEditable,
                                          const QString& p_strAvisoFormato) {
    bool agregado = false;
    const bool sinFallo = plat::trap(QStringLiteral("Agregar Formato"), [&] {
        auto formato = std::make_shared<clsFtoImportacion>();
        // A file the engine turns down returns false without the box below, which is kept for
        // failures caught by the trap.
        if (!formato->objZavEzaheros->booFormatos_Cargar(p_strFichero)) return;
        formato->strNombre = p_strNombre.trimmed().toUpper();
        formato->strFichero = p_strFichero;
        formato->strDescripcion = p_strDescripcion;
        formato->booEditable = p_booEditable;
        formato->strNotaAviso = p_strAvisoFormato;
        // Added last, so a format whose file did not load is not left in the collection.
        colFormatosImportacion.add(formato, formato->strNombre);
        agregado = true;
    });
    if (!sinFallo)
        plat::msgBox(QStringLiteral("Error al agregar el formato '") + p_strDescripcion + QStringLiteral("' - ") +
                     p_strNombre + QStringLiteral(".->") + p_strFichero);
    return agregado;
}

void clsGesImportacion::MostrarVentana() {
    plat::trap(QStringLiteral("MostrarVentana"), [&] {
        // A QPointer turns null if the window is destroyed while the loop runs, and deleting null
        // does nothing.
        QPointer<F_IMPORTAR> ventana = new F_IMPORTAR();
        // The window must outlive its own closing, because it is deleted explicitly below.
        ventana->setAttribute(Qt::WA_DeleteOnClose, false);
        ventana->strIdioma = strIdioma;
        ventana->objGesImportacion = this;
        // Set before Mostrar(), so that code running while the window opens already finds it
        // through ventana() and PreguntaSiNo().
        m_Ventana = ventana;
        ventana->Mostrar();
        QEventLoop espera;
        QObject::connect(ventana, &F_IMPORTAR::Cerrada, &espera, &QEventLoop::quit);
        // Cerrada is connected after Mostrar(), so a window that closed while opening would not be
        // heard and the loop would wait for ever; booActivo guards against that.
        if (ventana && ventana->booActivo) espera.exec();
        m_Ventana = nullptr;
        delete ventana.data();
    });
    // Repeated outside the trap, since a failure inside skips the reset there and would leave a
    // stale pointer.
    m_Ventana = nullptr;
}

QString clsGesImportacion::strParametroIni(const QString& p_strNombre) const {
    QString valor;
    plat::quietly([&] {
        plat::ScopedRecordingMessages callado;
        valor = common::BFG_FINI::strLeerINI(StrFicheroINI, kSeccion, p_strNombre, QString());
    });
    return valor;
}

void clsGesImportacion::setStrParametroIni(const QString& p_strNombre, const QString& p_strValor) {
    // A value that cannot be written is dropped without telling the user or the caller.
    plat::quietly([&] {
        plat::ScopedRecordingMessages callado;
        common::BFG_FINI::EscribirINI(StrFicheroINI, kSeccion, p_strNombre, p_strValor);
    });
}

int32_t clsGesImportacion::lngNumeroEntidad(const QString& p_strNombre) const {
    int32_t posicion = 0;
    plat::trap(QStringLiteral("Numero de Entidad"), [&] {
        // Both names are trimmed and put in capitals, so " donante" finds "DONANTE"; the first
        // match wins.
        const QString buscado = p_strNombre.trimmed().toUpper();
        for (int i = 1; i <= colEntidades.count(); ++i) {
            if (colEntidades(i)->strNombre.trimmed().toUpper() == buscado) {
                posicion = i;
                return;
            }
        }
    });
    return posicion;
}

int32_t clsGesImportacion::PreguntaSiNo(const QString& p_strMensaje) {
    int32_t respuesta = 0;
    plat::quietly([&] {
        // The answer stays 0 when no wizard is open or when the question itself fails.
        if (m_Ventana) respuesta = m_Ventana->MensajeSiNo(p_strMensaje);
    });
    return respuesta;
}

}  // namespace import
