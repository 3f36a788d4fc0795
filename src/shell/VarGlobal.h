#pragma once
// The global state of the main program: the working folder, the lookup lists
// and the managers that the start-up creates once, in its order, and that
// every window, record class and shared procedure of the program uses
// directly. Tessal_MAIN::LiberarObjetos releases them.
#include <QString>
#include <memory>

#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsGestorMensajes.h"
#include "declvalidation/clsGesVal182.h"
#include "objects/clsgestorObjetos.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/clsGestorPantallas.h"
#include "shell/clsGestorRed.h"
#include "storage/TiposAlmacen.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace shell {

// The working folder as the first-run set-up gave it; kept after the release.
extern QString gstrCarpetaTrabajo;

extern std::shared_ptr<screens::clsGestorPantallas> gobjGestorPantallas;
extern std::shared_ptr<clsGestorRed> gobjGestorRed;
// "TessalR04.mdb" of the program folder, read-only.
extern std::shared_ptr<storage::clsInterfazAlmacDAO36> gobjBDLectura;
// "TessalW04.mdb" of the working folder, for reading and writing.
extern std::shared_ptr<storage::clsInterfazAlmacDAO36> gobjBDEscritura;
extern std::shared_ptr<catalogues::clsGestorMensajes> gobjGestorMensajes;
extern std::shared_ptr<objects::clsgestorObjetos> gobjGestorObjetos;
// The seven lookup lists keyed by list name.
extern std::shared_ptr<storage::ColeccionListas> gcolListas;
extern catalogues::GestorErroresPtr gobjGestorErrores;
extern std::shared_ptr<declvalidation::clsGesVal182> gobjGestorValidaciones;
extern std::shared_ptr<storage::clsGestorConexSQL> gobjGestorConexiones;
extern std::shared_ptr<recordformat::clsProcesadorFicheros> gobjProcesadorDeclaracion;
extern std::shared_ptr<recordformat::clsProcesadorFicheros> gobjProcesadorCertificado;

}  // namespace shell
