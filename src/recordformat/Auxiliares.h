#pragma once
// Small helpers of the engine: brace-delimited header lists, column fitting,
// the record-sequence check and the splitter of separated lines.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "recordformat/Valores.h"

namespace recordformat {

// The longest record a format may describe, in characters (about 2 MB held
// in memory). Definition files that ask for more are refused at load.
constexpr int32_t kLongitudMaximaRegistro = 1'000'000;

// {a},{b},{c}: each item trimmed; empty for an empty list or on failure.
QString strComponerCabecera(const Valores& p_Items);
// Empties p_Items and adds the trimmed items read from the text.
bool booDescomponerCabecera(const QString& p_strTexto, Valores& p_Items);

// The text fitted to the width with blanks on the right; a longer text is cut
// only when asked for.
QString strRellenarTexto(int p_intAncho, const QString& p_strTexto, bool p_booCortar);
// The number right-aligned in blanks, cut to the width; 0 gives blanks only.
QString strAlinearNumero(int32_t p_lngNumero, int p_intAncho);

// Whether a record of the type may come next after "INI"/"DEC"/"FIR" rules;
// moves the one-character state (" ", "I" or "D").
bool booSecuenciaRegistros(const QString& p_strTipo, QString& p_strEstado);

// Cuts a line at every separator into trimmed items (TAB, LF and CR dropped),
// then fills with empty items up to p_intCampos.
bool booFSP_COL(const QString& p_strRegistro, Valores& p_Datos, const QString& p_strSeparador,
                int16_t p_intCampos);

// Lines of a text file of the engine: a line ends at CR or CR LF (a lone LF
// stays in the line). Windows-1252.
QStringList lineasFichero(const QByteArray& p_bytes);

}  // namespace recordformat
