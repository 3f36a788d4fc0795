/*
 * Joins folder and file names, reads and writes INI values through those paths, starts other
 * programs and serves two small window needs: Enter acting as TAB and the version in the caption.
 * Both INI writers meet in one helper that shows the failure, while the reader builds its path in
 * the same way and hands back the text. Most of the work runs inside plat::trap, with the result
 * declared outside it, so an interrupted step still leaves a defined answer. No state is kept
 * between calls.
 */
#include "common/B_Utilidades_Comun.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>

#include "platform/Ini.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/WindowOwner.h"

namespace common::B_Utilidades_Comun {

namespace {
constexpr int kBuffer = 1024;
const QString kTituloIni = QStringLiteral("Leer INI");

bool esSeparador(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// The message fills its three places with a single arg call, so a "%2" inside a key or section
// name is shown as it is and not replaced in turn.
bool escribir(const QString& fichero, const QString& seccion, const QString& clave, const QString& valor) {
    return plat::trap(kTituloIni, [&] {
        if (plat::ini::writeString(fichero, seccion, clave, valor)) return true;
        plat::msgBox(
            QStringLiteral("No se ha podido escribir la clave '%1' de la sección [%2] en el fichero %3.")
                .arg(clave, seccion, fichero),
            plat::mb::Information, kTituloIni);
        return false;
    });
}
}  // namespace

// "C:\datos" and "a.ini" give "C:\datos\a.ini"; "datos/x" gets "/" instead. A folder with neither
// mark also gets "/", since both searches answer -1. The Windows mark is recognised in any letter
// case.
QString strRutaCompleta(const QString& p_strCarpeta, const QString& p_strFichero) {
    QString carpeta = plat::trimBlanks(p_strCarpeta);
    if (plat::upper(carpeta) == QLatin1String("($WINDIR)")) carpeta = strCarpetaWindows();
    if (carpeta.isEmpty()) carpeta = QDir::currentPath();
    if (!carpeta.isEmpty() && !esSeparador(carpeta.back())) {
        // Keep to the form the folder is written in.
        const qsizetype barra = carpeta.lastIndexOf(QLatin1Char('\\'));
        carpeta += barra > carpeta.lastIndexOf(QLatin1Char('/')) ? QLatin1Char('\\') : QLatin1Char('/');
    }
    return plat::trimBlanks(plat::trimBlanks(carpeta) + plat::trimBlanks(p_strFichero));
}

QString strCarpetaWindows() {
    const QString carpeta = plat::paths::windowsFolder();
    // The size is limited before the cast, so a long text cannot overflow the 32-bit length.
    return strCortarBuffer(carpeta, static_cast<int32_t>(std::min<qsizetype>(carpeta.size(), kBuffer)));
}

QString strCortarBuffer(const QString& p_strBuffer, int32_t p_lngLongitud) {
    // QString::left takes a negative length as the whole text, so this test is what makes it
    // empty.
    if (p_lngLongitud <= 0) return QString();
    return p_strBuffer.left(p_lngLongitud);
}

QString strLeerINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                   const QString& p_strClave, const QString& p_strDefecto) {
    // Stays empty when a fault interrupts the reading; the default is not put in its place.
    QString valor;
    plat::trap(kTituloIni, [&] {
        const QString buffer = plat::ini::getString(strRutaCompleta(p_strCarpeta, p_strFichero), p_strSeccion,
                                                    p_strClave, p_strDefecto, kBuffer);
        valor = strCortarBuffer(buffer, static_cast<int32_t>(buffer.size()));
    });
    return valor;
}

bool EscribirINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                 const QString& p_strClave, const QString& p_strValor) {
    return escribir(strRutaCompleta(p_strCarpeta, p_strFichero), p_strSeccion, p_strClave, p_strValor);
}

bool EscribirINIFichero(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strValor) {
    return escribir(p_strFichero, p_strSeccion, p_strClave, p_strValor);
}

bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                      plat::ProcessResult* p_resultado) {
    const QString titulo = QStringLiteral("booLanzarProceso");
    plat::ProcessResult resultado;
    const bool ok = plat::trap(titulo, [&] {
        QString programa = plat::trimBlanks(p_strPrograma);
        // Answers before anything is started, so the caller's result keeps its initial state.
        if (programa.isEmpty()) return true;
        // A name without a folder is looked up in the search path; one with a folder is found on disk.
        if (programa.contains(QLatin1Char('/')) || programa.contains(QLatin1Char('\\')))
            programa = plat::paths::resolve(programa);
        // Captures the name by reference and therefore shows the resolved path, not the text the
        // caller gave.
        auto fallo = [&](const QString& motivo) {
            plat::msgBox(plat::localText("No se ha podido ejecutar %1: %2", "Ezin izan da %1 exekutatu: %2")
                             .arg(programa, motivo),
                         plat::mb::Information, titulo);
            return false;
        };
        if (p_booEsperar) {
            // The program's windows stand over the window it was started from.
            resultado = plat::runAndWait(programa, p_lstArgumentos, -1, QString(), plat::ownerWindowEnvironment());
            // The exit code is not looked at: a program that ran and ended with an error code
            // still answers true.
            if (!resultado.started || !resultado.finished) return fallo(resultado.error);
            return true;
        }
        // Only a process number comes back, so a start that failed is reported with the general
        // file-not-found text.
        const qint64 proceso = plat::startDetached(programa, p_lstArgumentos);
        if (proceso == 0) return fallo(plat::err::description(plat::err::FileNotFound));
        resultado.started = true;
        return true;
    });
    // Copied after the trap, so the caller receives the state reached on failures too.
    if (p_resultado) *p_resultado = resultado;
    return ok;
}

void EnviarTecla_Tab(int16_t& p_intKeyCode) {
    // postEvent takes ownership of the event, which is why nothing deletes it here. Without a
    // focused widget nothing is queued.
    try {
        // Queued like a key press, so it arrives after the key that led here.
        if (QWidget* foco = QApplication::focusWidget())
            QCoreApplication::postEvent(foco, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    } catch (const std::exception& e) {
        plat::msgBox(plat::faultText(e) + QStringLiteral("\r\nen B_Utilidades_Comun.EnviarTecla_Tab.\r\n"),
                     plat::mb::Information, QStringLiteral("Error"));
    }
    // Reached after a fault or without a focused widget as well, so the key is cancelled in those
    // cases too.
    p_intKeyCode = 0;
}

bool booEnterComoTab(const QEvent* p_Evento) {
    // The type is tested first because the cast below is valid only for key events.
    if (!p_Evento || p_Evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<const QKeyEvent*>(p_Evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    // A throwaway code to satisfy the reference parameter; the caller learns from the true answer
    // that the key was used.
    int16_t codigo = 13;
    EnviarTecla_Tab(codigo);
    return true;
}

void AgregarVersionTitulo(QWidget* p_frm) {
    const QStringList partes = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    // Missing or non-numeric parts count as 0, so a version "2.1" shows as "(v2.1)".
    auto numero = [&](int i) { return i < partes.size() ? partes[i].toInt() : 0; };
    AgregarVersionTitulo(p_frm, numero(0), numero(1), numero(2));
}

void AgregarVersionTitulo(QWidget* p_frm, int p_intMayor, int p_intMenor, int p_intRevision) {
    if (!p_frm) return;
    QString version =
        p_intRevision == 0
            ? QStringLiteral("(v%1.%2)").arg(p_intMayor).arg(p_intMenor)
            : QStringLiteral("(Test v%1.%2.%3)").arg(p_intMayor).arg(p_intMenor).arg(p_intRevision);
    // Adds to the present caption, so a second call adds a second version.
    p_frm->setWindowTitle(p_frm->windowTitle() + QLatin1Char(' ') + version);
}

}  // namespace common::B_Utilidades_Comun
