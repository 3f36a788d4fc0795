/*
 * Runs a piece of work between taking exclusive network access and going back to shared access,
 * closing this process's connections to the data database around it on request. The steps that
 * undo the preparation sit in the destructors of two local objects, so they run when the work
 * returns and also when it throws.
 */
#include "shell/AccesoExclusivo.h"

#include <memory>
#include <vector>

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"

namespace shell {

namespace {

// The connections closed around the work, reopened when it ends.
class DatosCerrados {
  public:
    DatosCerrados(const QString& p_strTitulo, const QString& p_strIdioma)
        : m_strTitulo(p_strTitulo), m_strIdioma(p_strIdioma) {
        // Closed before the list is taken, because it is connected anew by path afterwards while
        // the others are reopened as objects.
        if (gobjBDEscritura) gobjBDEscritura->CerrarBD();
        for (const plat::jet::DatabasePtr& d : plat::jet::openDatabasesOn(strBDDatos())) {
            d->close();
            m_otras.push_back(d);
        }
    }
    ~DatosCerrados() {
        bool ok = true;
        plat::quietly([&] {
            ok = gobjBDEscritura && gobjBDEscritura->booConectar(strBDDatos(), false, false);
        });
        // A connection whose owners let go of it during the work is skipped. The reopen stands
        // before "&& ok", so one failure does not keep the rest from being tried.
        for (const std::weak_ptr<plat::jet::Database>& w : m_otras)
            if (auto d = w.lock()) ok = plat::quietly([&] { d->reopen(); }) && ok;
        if (!ok)
            plat::quietly([&] {
                plat::msgBox(Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 90, m_strIdioma) +
                                 QStringLiteral("\r\n") + strBDDatos(),
                             plat::mb::Critical, m_strTitulo);
            });
    }

  private:
    QString m_strTitulo;
    QString m_strIdioma;
    std::vector<std::weak_ptr<plat::jet::Database>> m_otras;
};

class VueltaCompartida {
  public:
    ~VueltaCompartida() {
        plat::quietly([] {
            if (gobjGestorRed) gobjGestorRed->booConectarAccesoCompartido();
        });
    }
};

}  // namespace

QString strBDDatos() {
    return plat::paths::normalize(gstrCarpetaTrabajo + QStringLiteral("\\TessalW04.mdb"));
}

bool booConAccesoExclusivo(const QString& p_strTitulo, const QString& p_strIdioma, bool p_booCerrarDatos,
                           const std::function<void()>& p_Trabajo) {
    if (!gobjGestorRed || !gobjGestorRed->booConectarAccesoExclusivo()) {
        plat::msgBox(Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 19, p_strIdioma), plat::mb::Information,
                     p_strTitulo);
        return false;
    }
    // Declared before cerrados and so destroyed after it: the connections are open again before
    // the workstation returns to shared access.
    VueltaCompartida vuelta;
    std::unique_ptr<DatosCerrados> cerrados;
    if (p_booCerrarDatos) cerrados = std::make_unique<DatosCerrados>(p_strTitulo, p_strIdioma);
    p_Trabajo();
    return true;
}

}  // namespace shell
