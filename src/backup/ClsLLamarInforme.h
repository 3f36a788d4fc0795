#pragma once
// The entry to the backup content report: the caller sets the databases,
// the INI file, the archive and the language, adds the saved queries to
// show, and MostrarFormularioInforme shows F_INFORME_CS and returns once the
// user has closed it, with booAceptar telling whether it was accepted.
#include <QString>
#include <memory>

#include "platform/Collection.h"

namespace backup {

class ClsLLamarInforme {
  public:
    QString strIdioma;
    bool booAceptar = false;
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    QString strRutaCs;

    // A name already added (in any case) is refused under "Agregar Consultas".
    bool booAgregarConsultas(const QString& p_strNombreConsultas);
    // Waits on a loop of its own while the report is open, so that the
    // program's windows keep repainting; the report holds the input meanwhile.
    void MostrarFormularioInforme();

  private:
    std::shared_ptr<plat::Collection<QString>> m_colConsultas = std::make_shared<plat::Collection<QString>>();
};

}  // namespace backup
