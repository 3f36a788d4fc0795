#pragma once
// Procedures shared by the print programs' support classes: the line
// splitter of their "|"-separated definition files, the INI reader and
// writer of the run parameters, and window placement in twips.
#include <QString>
#include <cstdint>

#include "platform/Collection.h"
#include "platform/printer/Printer.h"
#include "recordformat/Valores.h"

class QWidget;

namespace recordformat {
class clsProcesadorFicheros;
}

namespace print_support {
class clsGestorMensajes;
class clsGestorParametros;
}  // namespace print_support

namespace print_support {

using Campos = plat::Collection<QString>;

namespace FuncModuloImpresion {

// Cuts a line into fields at the separator: TAB, CR and LF are dropped, each
// field is trimmed of blanks, a final empty field is not added, and empty
// fields are appended up to p_intCampos (more are kept). Answers false only
// after a fault, shown in a plain box.
bool booSepararCampos(const QString& p_strLinea, Campos& p_colCampos, const QString& p_strSeparador,
                      int16_t p_intCampos);

// Verifies a data line by the format that identifies it, and its length: the
// engine checks the fields it finds, so a line cut short or run long would
// pass for the record its type names. Each fault text goes to p_colFaltas;
// false when there is any. p_strFormato names the format found (empty: none).
bool booVerificarRegistroCompleto(recordformat::clsProcesadorFicheros& p_objProcesador, const QString& p_strLinea,
                                  recordformat::Valores& p_colFaltas, QString& p_strFormato);
// The finding of a line whose length is not its format's, in the run's language.
QString strLongitudRegistro(qsizetype p_lngLongitud, const QString& p_strFormato, int32_t p_lngLongitudFormato);

// The data file of a run, parameter "F_DATOS": empty or "-", or no file
// there, shows message p_strCodigo (type "MEN", the run's language), followed
// by " (" + path + ")" for a path that does not exist, in an information box
// titled p_strTitulo and the program's version ("V.1.0", "V.1.0.2"); false then.
bool booComprobarFicheroDatos(clsGestorParametros& p_objParametros, clsGestorMensajes& p_objMensajes,
                              const QString& p_strCodigo, const QString& p_strTitulo);

// Why a folder could not take a file, in the run's language, from the
// program's message table (type "MEN"): "310" no room left, "311" read-only
// or no permission, "312" the folder cannot be made, "313" any other fault,
// "314" a print queue that did not take its job; then ": " and the place.
QString strMotivoEscritura(clsGestorMensajes& p_objMensajes, const QString& p_strIdioma,
                           const plat::PrinterFailure& p_Fallo);
// A document that could not be printed, as the boxes and the error file tell
// it: message "835" (type "GRV"), ": " and the reason above.
QString strFalloImpresion(clsGestorMensajes& p_objMensajes, const QString& p_strIdioma,
                          const plat::PrinterFailure& p_Fallo);

}  // namespace FuncModuloImpresion

// The INI value (at most 254 characters), the default when the section or
// the key is missing, an empty text for a key without value; an empty text
// on failure, without a box.
QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto);
// Writes the key, creating file, section or key; false on failure, no box.
bool booEscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                    const QString& p_strValor);

// A run whose boxes go to the log has nobody to answer a window: its
// dialogs count as cancelled.
bool booSinVentanas();

// Windows of the library are laid out in twips, 15 to the pixel.
int pixels(double p_twips);
double twips(int p_pixels);
void situar(QWidget* p_control, double p_left, double p_top, double p_width, double p_height);

}  // namespace print_support
