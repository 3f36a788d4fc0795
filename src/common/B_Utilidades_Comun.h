#pragma once
// INI values of a file named by folder and name (the folder may be
// "($WINDIR)"), starting another program, Enter as TAB, and the version in a
// window's caption.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/Process.h"

class QEvent;
class QWidget;

namespace common::B_Utilidades_Comun {

// The folder ("($WINDIR)": the Windows folder; empty: the current folder) and
// the file name joined.
QString strRutaCompleta(const QString& p_strCarpeta, const QString& p_strFichero);
// The Windows folder as the platform gives it.
QString strCarpetaWindows();
QString strCortarBuffer(const QString& p_strBuffer, int32_t p_lngLongitud);

// The value as stored (not trimmed), at most 1023 characters; the default as
// given when the file, section or key is missing.
QString strLeerINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                   const QString& p_strClave, const QString& p_strDefecto);
// False, after showing why, when the value could not be written.
bool EscribirINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                 const QString& p_strClave, const QString& p_strValor);
bool EscribirINIFichero(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strValor);

// Starts the program with its arguments (never through a shell) and, with
// `p_booEsperar`, waits without a time limit for it to end. True when it was
// started (and, waiting, has ended); a blank program name starts nothing and
// answers true. `p_resultado`, when given, receives how it ended (exit code,
// normal end), for callers that must tell a good run from a failed one.
bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                      plat::ProcessResult* p_resultado = nullptr);

// Moves the focus on as a TAB key would, and sets the key code to 0 so that
// the key that led here goes no further.
void EnviarTecla_Tab(int16_t& p_intKeyCode);
// A window that previews its keys: an Enter key press becomes a TAB
// (EnviarTecla_Tab) and is swallowed; true when it was one.
bool booEnterComoTab(const QEvent* p_Evento);

// "X" becomes "X (v1.0)", or "X (Test v1.0.3)" for a revision other than 0.
// Without numbers, the program's version "major.minor.revision".
void AgregarVersionTitulo(QWidget* p_frm);
void AgregarVersionTitulo(QWidget* p_frm, int p_intMayor, int p_intMenor, int p_intRevision);

}  // namespace common::B_Utilidades_Comun
