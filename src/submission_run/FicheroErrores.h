#pragma once
// The error file a print program leaves behind, read back with the record
// format the program writes it with ("F_LOG.TXT", "F_LOG_DON.TXT").
#include <QString>

namespace submission_run {

struct LecturaErrores {
    // Some line's TIPO_ERROR is "GRV".
    bool booGrave = false;
    // The file was there and read to its end, and every line is one whole
    // error record of a known type: the program finished writing it. Not
    // judged past a grave line, where reading stops.
    bool booCompleto = false;
    // Some line that is not blank.
    bool booConLineas = false;
};

// Reads the error file. A definition that cannot be loaded gives no grave
// error (and no complete file); a file that cannot be read is shown titled
// " Hay Error Grave" and gives none either; a fault while telling the type
// counts as a grave error.
LecturaErrores LeerFicheroErrores(const QString& p_strFicheroErrores, const QString& p_strDefinicion);

}  // namespace submission_run
