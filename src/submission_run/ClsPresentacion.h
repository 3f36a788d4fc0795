#pragma once
// The main program's submission object. The submission manager's selection
// window calls it for its print and internet buttons: the selected
// declarations are reloaded, checked into the manager's error tree and
// written as the declaration data file; when nothing was found the print
// program is started with its parameter file, its error file is read back
// and, after a run that ended well, every submitted declarant is stamped.
// The donor windows run donation certificates through it the same way.
//
// Nothing survives between calls. Every run that made its three temporary
// files ends by moving them into the program folder as "OZKDAT.TXT",
// "OZKERR.TXT" and "OZKPAR.TXT".
#include <QString>

#include "donors/PresentacionCertificado.h"
#include "objects/InstanciaObjeto.h"
#include "screens/Proveedores.h"
#include "submission/IObjetoPresentacion.h"

namespace submission_run {

class ClsPresentacion : public shell::IPresentacion, public submission::IObjetoPresentacion {
  public:
    ClsPresentacion();

    // "P" print, "I" internet: no selection (VAL 7), or more than 25
    // declarations for the internet (VAL 8), appends a message.
    bool booValidarSeleccion(const submission::SeleccionDeclaraciones& p_Datos, const QString& p_strTipo,
                             plat::Collection<QString>& p_colErrores) override;
    // The declaration run. True only when the print program ended normally
    // with status 0 and left a complete error file without a grave line;
    // p_booRefresh is then set and the declarants are stamped.
    bool booRealizarPresentacion(const submission::SeleccionDeclaraciones& p_Datos, const QString& p_strTipo,
                                 bool& p_booRefresh, submission::clsVedIdesentacion& p_Presentacion) override;

    // The certificate run: kind "C" the donors chosen in the donor list, with
    // the progress list; any other kind the one donor of the donor window.
    // The run makes a submission manager of its own for the options dialog,
    // the launcher and the error-file viewer. p_booRefresh is set false.
    bool booRealizarPresentacionCertificado(const donors::DatosCertificado& p_Datos, const QString& p_strTipo,
                                            bool& p_booRefresh);
    // Appends one donor's certificate group to the data file; adds
    // "REG_DONANTE" to the donor's objects.
    bool booCrearFicheroDatosCertificado(objects::DatosObjetos& p_Datos, const QString& p_strFichero);

    // Copies the source over the target and deletes the source; every
    // error is ignored (a missing source leaves the target as it was).
    static void MoverFichero(const QString& p_strOrigen, const QString& p_strDestino);
};

}  // namespace submission_run
