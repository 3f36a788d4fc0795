/*
 * Defines the program's shared globals, which hold nothing until other code assigns them, so a
 * null pointer here means that manager is not available.
 */
#include "shell/VarGlobal.h"

namespace shell {

QString gstrCarpetaTrabajo;
// Anything still held at exit is destroyed in reverse order of definition, so moving these lines
// changes that order.
std::shared_ptr<screens::clsGestorPantallas> gobjGestorPantallas;
std::shared_ptr<clsGestorRed> gobjGestorRed;
std::shared_ptr<storage::clsInterfazAlmacDAO36> gobjBDLectura;
std::shared_ptr<storage::clsInterfazAlmacDAO36> gobjBDEscritura;
std::shared_ptr<catalogues::clsGestorMensajes> gobjGestorMensajes;
std::shared_ptr<objects::clsgestorObjetos> gobjGestorObjetos;
std::shared_ptr<storage::ColeccionListas> gcolListas;
catalogues::GestorErroresPtr gobjGestorErrores;
std::shared_ptr<declvalidation::clsGesVal182> gobjGestorValidaciones;
std::shared_ptr<storage::clsGestorConexSQL> gobjGestorConexiones;
std::shared_ptr<recordformat::clsProcesadorFicheros> gobjProcesadorDeclaracion;
std::shared_ptr<recordformat::clsProcesadorFicheros> gobjProcesadorCertificado;

}  // namespace shell
