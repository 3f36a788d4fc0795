#pragma once
// The start-up of the certificate print program and its trace copies.
#include <QString>

namespace certificate_print::Principal {

// The whole program: the run of the parameter file named by the command line
// (empty: the entry dialog). Answers the exit status, a Resultado.
int Main(const QString& p_strLineaComandos);

// Copies the file onto the target unless both paths are the same text; a
// failed copy is silent and still answers true.
bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino);

}  // namespace certificate_print::Principal
