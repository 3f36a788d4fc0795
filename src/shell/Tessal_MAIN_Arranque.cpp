#include "shell/Tessal_MAIN_Arranque.h"

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "screens/F_INICIO.h"
#include "shell/VarGlobal.h"

namespace shell::Tessal_MAIN {

namespace {

// A folder followed by a path written with the original's separators.
QString seguido(const QString& p_strCarpeta, const QString& p_strResto) {
    return plat::paths::normalize(p_strCarpeta + p_strResto);
}

}  // namespace

bool booCargarGestores(screens::F_INICIO* p_Inicio) {
    const QString programa = plat::paths::programFolder();
    const QString referencia = seguido(programa, QStringLiteral("\\TessalR04.mdb"));
    auto mensaje = [&](const QString& texto) {
        if (p_Inicio) p_Inicio->setStrMensaje(texto);
    };
    if (!gobjGestorPantallas) return false;

    mensaje(QStringLiteral("Abriendo el Interfaz de Red ..."));
    gobjGestorRed = std::make_shared<clsGestorRed>();
    if (!gobjGestorRed->booInicializar(seguido(gstrCarpetaTrabajo, QStringLiteral("\\_Usuarios")))) return false;
    gobjGestorRed->strBD_RED = plat::paths::join(gstrCarpetaTrabajo, QStringLiteral("Keldar_RED.MDB"));
    if (!gobjGestorRed->booConectarAccesoCompartido()) {
        plat::msgBox(QStringLiteral("El programa está bloqueado por otro usuario."), plat::mb::Information,
                     QStringLiteral("Orveldia"));
        return false;
    }

    mensaje(QStringLiteral("Abriendo base de datos de lectura"));
    gobjBDLectura = std::make_shared<storage::clsInterfazAlmacDAO36>();
    if (!gobjBDLectura->booConectar(referencia, false, true)) return false;

    mensaje(QStringLiteral("Abriendo base de datos de escritura"));
    gobjBDEscritura = std::make_shared<storage::clsInterfazAlmacDAO36>();
    if (!gobjBDEscritura->booConectar(seguido(gstrCarpetaTrabajo, QStringLiteral("\\TessalW04.mdb")), false, false))
        return false;

    mensaje(QStringLiteral("Cargando el gestor de mensajes"));
    gobjGestorMensajes = std::make_shared<catalogues::clsGestorMensajes>();
    if (!gobjGestorMensajes->booInicializar(referencia, QStringLiteral("CON"), QStringLiteral("CON"))) return false;

    mensaje(QStringLiteral("Cargando el gestor de pantallas"));
    if (!gobjGestorPantallas->booCargarGestorPantallas(gobjBDLectura.get())) return false;

    mensaje(QStringLiteral("Cargando el gestor de objetos"));
    gobjGestorObjetos = std::make_shared<objects::clsgestorObjetos>();
    if (!gobjGestorObjetos->booCargarGestorObjetos(*gobjBDLectura)) return false;

    gcolListas = std::make_shared<storage::ColeccionListas>();
    if (!booCargarListas()) return false;

    mensaje(QStringLiteral("Cargando el gestor de errores"));
    gobjGestorErrores = std::make_shared<catalogues::clsGestorErrores>();
    gobjGestorErrores->strTablaErrores = QStringLiteral("LISTA_ERRORES");
    gobjGestorErrores->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
    gobjGestorErrores->strTablaObjetos = QStringLiteral("OBJETOS");
    gobjGestorErrores->strBDL = plat::paths::join(programa, QStringLiteral("TessalR04.mdb"));
    if (!gobjGestorErrores->booInicializar()) return false;

    mensaje(QStringLiteral("Cargando el gestor de validaciones"));
    gobjGestorValidaciones = std::make_shared<declvalidation::clsGesVal182>();
    if (!gobjGestorValidaciones->booInicializar(gobjGestorObjetos, gcolListas, QStringLiteral("PRESENTADOR"),
                                                QStringLiteral("DECLARANTE"), QStringLiteral("DONANTE"),
                                                QStringLiteral("OTROS"), QStringLiteral("Titulo")))
        return false;

    mensaje(QStringLiteral("Cargando el gestor de conexiones SQL"));
    gobjGestorConexiones = std::make_shared<storage::clsGestorConexSQL>();
    if (!gobjGestorConexiones->booCargarConexiones(*gobjBDLectura)) return false;

    {
        storage::DiseñoBaseDatosLista diseño;
        gobjGestorConexiones->DiseñoBaseDatos(diseño);
        if (!gobjBDEscritura->booValidarDiseñoBaseDatos(diseño)) return false;
    }

    mensaje(QStringLiteral("Cargando el gestor de ficheros"));
    gobjProcesadorDeclaracion = std::make_shared<recordformat::clsProcesadorFicheros>();
    if (!gobjProcesadorDeclaracion->booFormatos_Cargar(seguido(programa, QStringLiteral("\\MODIMP\\_PRN\\F_ENT.TXT"))))
        return false;

    mensaje(QStringLiteral("Cargando el gestor de ficheros"));
    gobjProcesadorCertificado = std::make_shared<recordformat::clsProcesadorFicheros>();
    return gobjProcesadorCertificado->booFormatos_Cargar(
        seguido(programa, QStringLiteral("\\MDON\\_PRN\\F_ENT_DON.TXT")));
}

bool booCargarListas() {
    struct Lista {
        const char16_t* nombre;
        const char16_t* tabla;
        bool numerica;
    };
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
