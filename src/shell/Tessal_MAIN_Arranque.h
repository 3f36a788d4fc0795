#pragma once
// The start-up of the main program and the release of its global managers.
#include <QString>
#include "common/Ejercicio.h"

namespace screens {
class F_INICIO;
}

namespace shell {
class PreguntasInstalacion;
}

namespace shell::Tessal_MAIN {

// The program's fixed texts.
inline const QString kTituloPrograma = QStringLiteral("IRPF - Declaración Informativa de Donaciones");
inline const QString kModelo = QStringLiteral("Modelo 182");

// The whole start-up of the program, in its order: language, first-run
// set-up and working folder, the outside program, the template database,
// the installation files, the start-up window and the global managers; then
// the main window opens. True once it is shown. At the first step that
// fails: its own message, the start-up's failure message, every global
// released, and false, so that the program ends with a failure status.
bool Main();

// Who answers the first-run questions; the set-up dialogs when none is set.
void setPreguntasInstalacion(PreguntasInstalacion* p_Preguntas);

// Shows the start-up artwork of the program folder in the start-up window.
void PonerDibujoInicio(screens::F_INICIO& p_Inicio);

// The managers behind the start-up window, in the start-up's order, from the
// network registration to the certificate formats: the program folder's
// reference database and record formats, the working folder's data and
// network databases. gobjGestorPantallas must exist. Each step names itself
// in the window's message line (when there is a window); false at the first
// step that fails, after its own message. What was created stays for
// LiberarObjetos. A data database found damaged is said in p_strIdioma, and
// the start goes on.
bool booCargarGestores(screens::F_INICIO* p_Inicio, const QString& p_strIdioma = QStringLiteral("C"));

// Before the data database is opened: one that cannot be opened at all for
// its damage (its beginning overwritten, the file cut in half) would keep
// the user out of the program and so from the restore that mends it. The
// user is told which file and why, in p_strIdioma, and offered to keep it
// aside under a new name beside it and to start on a copy of the empty
// template p_strPlantilla; that needs the folder alone (exclusive network
// access while it is done). False when the user declines or it cannot be
// done (told); true otherwise, also for every other failure of the open,
// which the open itself then shows.
bool booApartarDatosIlegibles(const QString& p_strDatos, const QString& p_strPlantilla,
                              const QString& p_strIdioma);

// Then: a data database of an earlier edition (its T_VERSION without the
// version of the template p_strPlantilla) is brought to the template's
// design as a restored one is, its rows poured into a fresh copy of the
// template that takes its place in one rename; exclusive network access
// while it is done. False when it cannot be done (told in p_strIdioma, the
// database left as it was); true otherwise, also for a file that cannot be
// read, which the open then shows.
bool booPonerAlDiaDatos(const QString& p_strDatos, const QString& p_strPlantilla, const QString& p_strIdioma);

// The seven lookup lists of the reference database into gcolListas, in
// their order; false at the first that is refused (the rest are not loaded).
bool booCargarListas();

// Releases every global manager in a fixed order, passing over any fault;
// the working folder keeps its value.
void LiberarObjetos();

}  // namespace shell::Tessal_MAIN
