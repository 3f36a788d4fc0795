#pragma once
// The layout of a backup archive (".OZK"): a header of fixed-width text lines
// in the ANSI code page, each ended by CR LF (line 1, then one line per
// member), followed by the compressed members back to back, nothing between
// them and nothing after the last one.
//
//   line 1   H (10) | key (40) | date (12) | time (10) | "Comentario" (40) | members (6)
//   member   sub-folder (30) | file name (15) | compressed length (9) | plain length (9)
//
// H is the length of the whole header in bytes; member k starts right after
// the members before it, the first at byte H + 1.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace backup::ArchivoCopia {

constexpr int kAnchoLongitudCabecera = 10, kAnchoClave = 40, kAnchoFecha = 12, kAnchoHora = 10,
              kAnchoComentario = 40, kAnchoNumero = 6;
constexpr int kAnchoSubruta = 30, kAnchoNombre = 15, kAnchoTamComp = 9, kAnchoTamOrig = 9;
constexpr int kLinea1 =
    kAnchoLongitudCabecera + kAnchoClave + kAnchoFecha + kAnchoHora + kAnchoComentario + kAnchoNumero;  // 118
constexpr int kLineaEntrada = kAnchoSubruta + kAnchoNombre + kAnchoTamComp + kAnchoTamOrig;             // 63
// The largest value the reader takes: a 16-bit member count, nine-digit sizes.
constexpr int kMaxMiembros = 32767;
constexpr int64_t kMaxTamano = 999999999;

inline const QByteArray kFinLinea = QByteArrayLiteral("\r\n");
inline const QString kComentario = QStringLiteral("Comentario");

// The header's length for a number of members.
constexpr int64_t lngLongitudCabecera(int64_t p_lngMiembros) {
    return kLinea1 + 2 + p_lngMiembros * (kLineaEntrada + 2);
}

// The field rule: trimmed, then padded with blanks or cut to the width.
QString strCampo(const QString& p_strValor, int p_intAncho);

// Line 1 with ten blanks in place of H, and one member line; without CR LF.
QString strLinea1(const QString& p_strClave, const QString& p_strFecha, const QString& p_strHora,
                  int64_t p_lngMiembros);
QString strLineaEntrada(const QString& p_strSubruta, const QString& p_strNombre, int64_t p_lngTamComp,
                        int64_t p_lngTamOrig);

// A field of plain decimal digits, blanks around them allowed: its value,
// or -1 when it holds anything else or nothing.
int64_t lngNumero(const QString& p_strCampo);

// Whether the sub-folder and the name of a member stay inside the data
// folder once joined to it: no "..", no absolute path, no drive, no
// separator in the name, no control character; the name not empty.
bool booRutaMiembroSegura(const QString& p_strSubruta, const QString& p_strNombre);

}  // namespace backup::ArchivoCopia
