#pragma once
// The print programs' own text and value conversions: the host character set
// of the data lines, the version text printed on the forms, the file-text to
// memory conversions of loaded records, a path fitted into a printed field
// and the extension of a file name. Free functions without state.
#include <QString>
#include <cstdint>

#include "platform/Amount.h"

namespace print_support {

class clsGestorParametros;

// The program's build: major, minor and revision numbers.
struct VersionPrograma {
    int mayor = 1;
    int menor = 0;
    int revision = 0;
};
const VersionPrograma& versionPrograma();
// Tests set another build.
void setVersionPrograma(const VersionPrograma& p_version);

// Turns the text in place into host characters: upper-case letters, digits,
// blanks and a few signs, one character for one; the length never changes.
// With the asterisk option an asterisk becomes a blank too.
bool booConvertir_Cadena_HOST(QString& p_strTexto, bool p_booAsteriscos);

namespace FuncionesBasicas {
bool booConvertirHOST_SinAsteriscos(QString& p_strTexto);
bool booConvertirHOST(QString& p_strTexto);
// Host characters, then the OEM code page (as a text held in ANSI); empty
// when the conversion failed.
QString strConvertirHOST_OEM(QString& p_strTexto);
// "V1.0 1-2004": version, origin digit (1 when the parameter file marks the
// run as the authority's own, else 2) and the suffix.
QString strVersionAplicacion(print_support::clsGestorParametros* p_objParametros, const QString& p_strSufijo);
}  // namespace FuncionesBasicas

namespace FuncConversionYColecciones {
// "S" or "X" (trimmed, any case).
bool booBooleanFIC_MEM(const QString& p_strTexto);
// The leading number rounded halves to even.
int32_t lngLongFIC_MEM(const QString& p_strTexto);
// Without leading and trailing blanks.
QString strStringFIC_MEM(const QString& p_strTexto);
// "." read as the decimal point; rounded to two decimals; empty gives 0.
plat::Amount curCurrencyFIC_MEM(const QString& p_strTexto);
// The path fitted into p_lngMaximo characters, keeping its first component
// and its end ("C:\...B\FILE.182").
QString strAcortarRuta(const QString& p_strRuta, int32_t p_lngMaximo);
}  // namespace FuncConversionYColecciones

namespace BFG_FIC {
// The characters after the last "." of the file name; empty when the name
// ends in "."; the whole name when it has none.
QString strExtensionFichero(const QString& p_strRuta);
}  // namespace BFG_FIC

}  // namespace print_support
