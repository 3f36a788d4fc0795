#pragma once
// The general functions: sleeping, folders and paths, blank tests, alignment
// to a width, rounding, INI files, splitting lines, emptying collections,
// code pages, the computer name, text replacement and a range test. Every
// function but strSustituirString stays silent on failure and answers its
// empty result or its input.
//
// The callers count array elements from 1: here element 0 of a QStringList
// holds index 1.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/Amount.h"
#include "platform/Collection.h"
#include "platform/Value.h"

namespace validators::FuncionesBasicas {

// Sleeps without processing window events; a negative time returns at once.
void Parar(int32_t p_lngMilliseconds);
// The system's temporary folder, ending with its separator.
QString strGetTempPath();
// Empty for a blank name; names have no short form here, so the name itself.
plat::Value strGetShortFileName(const QString& p_strFileName);
bool booStrVacio(const QString& p_strString);
// Trimmed, upper-cased and ending in "\".
QString strAddBS(const QString& p_strPath);
QString strAlinNumeroDer(const QString& p_strNumero, int16_t p_intLong,
                         const QString& p_strCarRelleno = QStringLiteral("0"));
QString strAlinNumeroIzq(const QString& p_strNumero, int16_t p_intLong,
                         const QString& p_strCarRelleno = QStringLiteral("0"));
QString strAlinCadenaIzq(const QString& p_strCadena, int16_t p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaCen(const QString& p_strCadena, int16_t p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaDer(const QString& p_strCadena, int16_t p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Half up (towards plus infinity) in binary floating point.
double dblRound(double p_dblNumero, int16_t p_intDecimales = 0);
// Towards minus infinity.
double dblTruncar(double p_dblNumero, int16_t p_intDecimales = 0);
// Half up in four-decimal arithmetic.
plat::Amount curRound(plat::Amount p_curNumero, int16_t p_intDecimales = 0);
bool booExisteFile(const QString& p_strFile);

// INI files; a name without folder is a file of the Windows folder.
int16_t INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                           QStringList& p_strEntradas);
QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                          const QString& p_strEntrada, const QString& p_strDefecto);
int16_t INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                              const QString& p_strEntrada, const QString& p_strValor);

// Splits at every separator; answers the number of pieces.
int16_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino);
QString strGetWindowsDirectory();
QString strGetSystemDirectory();

// Removes the first item as many times as the collection had items.
template <class T>
int32_t lngClearColeccion(plat::CollectionPtr<T>& p_col) {
    if (!p_col) return 0;
    const int32_t n = p_col->count();
    for (int32_t i = 0; i < n; ++i) {
        try {
            p_col->remove(1);
        } catch (const std::exception&) {
        }
    }
    return n;
}
// Empties the collection and drops the caller's reference.
template <class T>
int32_t lngBorrarColeccion(plat::CollectionPtr<T>& p_col) {
    if (!p_col) return 0;
    const int32_t n = lngClearColeccion(p_col);
    p_col.reset();
    return n;
}

QString strOemToAnsi(const QString& p_strOEM);
QString strAnsiToOem(const QString& p_strANSI);
QString strGetComputerName();

// Replaces p_strOrigen by p_strDestino at most p_intVeces times (a negative
// count: until none is left). Overflows of its 16-bit counts are thrown.
QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                           bool p_booCaseSensitive = true, int16_t p_intVeces = 1);
bool booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal);

}  // namespace validators::FuncionesBasicas

// Other programs' windows are not visible here: a process stands for its main
// window, found while the process with that identifier exists and has not
// ended; its "handle" is the identifier itself.
namespace validators::WinApiGetWinHandle {
int32_t lngGetWinHandle(int32_t p_hInstanceShell);
bool booIsAppRunning(int32_t p_hInstanceShell);
}  // namespace validators::WinApiGetWinHandle
