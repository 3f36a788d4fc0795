#pragma once
// The start-up of the declaration print program and the procedures every
// class of it shares: collecting one data error, appending lines to files.
#include <QString>
#include <cstdint>

#include "print_support/ClsGestorErrores.h"

namespace print_support {
class clsGestorMensajes;
class clsGestorParametros;
}  // namespace print_support

namespace declaration_print {

using print_support::ColeccionErrores;

// Collects one data error: the message text of the code and type in the
// run's language, followed by ": " and the complement when there is one.
void ColeccionarError(print_support::clsGestorMensajes* p_objMensajes,
                      print_support::clsGestorParametros* p_objParametros,
                      print_support::ClsGestorErrores* p_objErrores, const QString& p_strCodigo,
                      const QString& p_strTipo, int32_t p_lngNumeroDeclaracion, const QString& p_strReferencia,
                      ColeccionErrores& p_colErrores, const QString& p_strComplemento);

// Appends one line (and CR LF) to a text file, creating it when missing;
// `p_lngBytes` receives the line's length in the file (its end left out).
bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strLinea, qint64* p_lngBytes = nullptr);
// The same for a line in the host form, whose bytes are those the code page
// gives its characters: they are written as they stand.
bool booAgregarRegistro(const QString& p_strFichero, QLatin1String p_Linea, qint64* p_lngBytes = nullptr);
// Appends bytes as they stand, without a line end.
bool booAgregarBytes(const QString& p_strFichero, QByteArrayView p_bytes);
// Why the last append to a file failed: the system's error number and the
// file; no error while every append went through.
struct FalloAnexo {
    int intError = 0;
    QString strFichero;
};
FalloAnexo UltimoFalloAnexo();
// Keeps a failure to make a file that lines were to be appended to, as if
// an append to it had failed.
void AnotarFalloAnexo(int p_intError, const QString& p_strFichero);
// Forgets it, before a step that is to tell its own.
void OlvidarFalloAnexo();
// Lets go of a file that lines were appended to, before it is read, deleted
// or replaced; false when its last lines could not be written.
bool CerrarRegistros(const QString& p_strFichero);

namespace Principal {
// The whole program: the run of the parameter file named by the command
// line (empty: the entry dialog). Answers the exit status: 0 when the
// outputs were produced, kCancelada when the user stopped the run or
// refused its destination (the error file says what was done), 1 otherwise.
constexpr int kCancelada = 5;
int Main(const QString& p_strLineaComandos);
}  // namespace Principal

}  // namespace declaration_print
