#pragma once
// Finds the data database of the previous year's program: through that
// program's registration in "OZK.INI", or by asking the user to point to it.
// No command of the main window starts it.
#include <QString>

#include "platform/Collection.h"

namespace shell {

class clsObtenerBdAnterior {
  public:
    virtual ~clsObtenerBdAnterior() = default;

    // Program codes to try, in order; the search removes each code it tries.
    plat::Collection<QString> colCodigos;
    // File name of the other program's INI, in that program's folder.
    QString StrFicheroINI;
    // File name of the other program's data database.
    QString strBaseDatosEscritura;
    // Folder proposed to the user when the search finds nothing.
    QString strRutaInstalacionDefecto;
    QString strTituloAplicacion;
    // No question and no dialog when the search finds nothing.
    bool booOmitirPregunta = false;

    // True with the path found in p_strBD; false with it empty.
    bool booObtenerBdEjAnterior(QString& p_strBD);

  protected:
    // F_BUSCAR_BD with the proposal; true with the accepted path in it.
    virtual bool booBuscarBD(QString& p_strBDE);
};

}  // namespace shell
