/*
 * Offers independent helpers that keep no state between calls. The two number alignments share
 * alinearNumero, the INI functions find their file through iniPath, and reading a section joins
 * its key names into one text that intTrocear splits again. The INI functions and curRound catch
 * exceptions and answer zero or an empty text, so their callers cannot tell a failure from a
 * genuine result of that kind. strSustituirString lets its overflow out to the caller.
 */
#include "validators/FuncionesBasicas.h"

#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <cmath>

#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/Ini.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace validators::FuncionesBasicas {

namespace {
[[noreturn]] void overflow() {
    throw plat::err::fault(plat::err::Overflow);
}

QString iniPath(const QString& fichero) {
    const QString n = plat::paths::normalize(fichero);
    // The test for a folder comes after normalizing, so it has to look for one kind of separator
    // only.
    if (!n.contains(QLatin1Char('/'))) return plat::paths::join(plat::paths::windowsFolder(), n);
    return n;
}

// Sign apart, then the digits filled or cut to the room.
QString alinearNumero(const QString& numero, int ancho, const QString& relleno, bool derecha) {
    // The sign takes one place of the width and stays in front of the filler. With width 4 and
    // filler "0", "-5" becomes "-005" aligned right and "-500" aligned left. Digits that do not
    // fit are dropped: "12345" in width 3 gives "345" aligned right and "123" aligned left.
    QString signo, digitos = numero;
    int hueco = ancho;
    if (!numero.isEmpty() && (numero[0] == QLatin1Char('+') || numero[0] == QLatin1Char('-'))) {
        signo = numero.left(1);
        digitos = numero.mid(1);
        hueco = ancho - 1;
    }
    // A room below zero (a negative width, or a signed number in none) leaves
    // the digits as they are.
    if (hueco >= 0) {
        if (digitos.size() < hueco) {
            // Without a filler a short number stays short, so the result can be narrower than the
            // width asked for.
            if (!relleno.isEmpty()) {
                QString f(hueco - digitos.size(), relleno[0]);
                digitos = derecha ? f + digitos : digitos + f;
            }
        } else {
            digitos = derecha ? digitos.right(hueco) : digitos.left(hueco);
        }
    }
    return signo + digitos;
}

bool tieneFraccion(double d) {
    return std::floor(d) != d;
}
}  // namespace

void Parar(int32_t ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

QString strGetTempPath() {
    return plat::paths::tempFolder();
}

plat::Value strGetShortFileName(const QString& p_strFileName) {
    if (booStrVacio(p_strFileName)) return plat::Value();
    return plat::Value(p_strFileName);
}

bool booStrVacio(const QString& s) {
    return plat::trimBlanks(s).isEmpty();
}

QString strAddBS(const QString& p_strPath) {
    // A blank path comes out as a lone "\".
    QString p = plat::upper(plat::trimBlanks(p_strPath));
    if (!p.endsWith(QLatin1Char('\\'))) p += QLatin1Char('\\');
    return p;
}

QString strAlinNumeroDer(const QString& n, int16_t l, const QString& r) {
    return alinearNumero(n, l, r, true);
}
QString strAlinNumeroIzq(const QString& n, int16_t l, const QString& r) {
    return alinearNumero(n, l, r, false);
}

QString strAlinCadenaIzq(const QString& s, int16_t l, const QString& r) {
    if (l < 0) return QString();
    if (s.size() >= l) return s.left(l);
    return r.isEmpty() ? s : s + QString(l - s.size(), r[0]);
}

QString strAlinCadenaDer(const QString& s, int16_t l, const QString& r) {
    if (l < 0) return QString();
    // A text that is too long keeps its end here, while strAlinCadenaIzq and strAlinCadenaCen keep
    // its beginning.
    if (s.size() >= l) return s.right(l);
    return r.isEmpty() ? s : QString(l - s.size(), r[0]) + s;
}

QString strAlinCadenaCen(const QString& s, int16_t l, const QString& r) {
    if (l < 0) return QString();
    if (s.size() >= l) return s.left(l);
    if (r.isEmpty()) return s;
    const int diferencia = l - static_cast<int>(s.size());
    // Half the difference to the right, a half going to the even number.
    const int derecha = static_cast<int>(std::nearbyint(diferencia / 2.0));
    // The left side takes what the right one leaves. "AB" in width 5 lacks 3: half is 1.5, so 2 go
    // right and 1 left. When 1 is lacking, 0.5 rounds to 0 and the blank goes left.
    return QString(diferencia - derecha, r[0]) + s + QString(derecha, r[0]);
}

double dblMax(double a, double b) {
    return a >= b ? a : b;
}
double dblMin(double a, double b) {
    return a > b ? b : a;
}

double dblRound(double n, int16_t d) {
    // A whole number needs no work unless the decimals are negative, which round to tens or
    // hundreds: 1250 with -2 scales to 12.5, rises to 13 and gives 1300.
    if (!tieneFraccion(n) && d >= 0) return n;
    const double escala = std::pow(10.0, d);
    const double escalado = n * escala;
    double suelo = std::floor(escalado);
    // Since the floor lies below a negative number too, -2.5 has the floor -3 and a rest of 0.5,
    // and so rounds to -2.
    if (escalado - suelo >= 0.5) suelo += 1;
    const double r = suelo / escala;
    // An extreme number of decimals makes the scale infinite or zero and the quotient useless; the
    // input is then answered unchanged.
    return std::isfinite(r) ? r : n;
}

double dblTruncar(double n, int16_t d) {
    // A whole number comes back as it is, even with negative decimals, unlike in dblRound. For the
    // others the floor moves negatives away from zero: -1.25 with one decimal gives -1.3.
    if (!tieneFraccion(n)) return n;
    const double escala = std::pow(10.0, d);
    const double r = std::floor(n * escala) / escala;
    return std::isfinite(r) ? r : n;
}

plat::Amount curRound(plat::Amount n, int16_t d) {
    try {
        if (n.raw() % plat::Amount::Scale == 0 && d >= 0) return n;
        // The scale as an amount: 10^-5 and below are 0, and dividing fails.
        const double escalaD = std::pow(10.0, d);
        if (!std::isfinite(escalaD) || escalaD > 9.2e14) overflow();
        const plat::Amount escala = plat::Amount::fromDouble(escalaD);
        if (escala.isZero()) return plat::Amount();
        const plat::Amount producto = n.multipliedBy(escala);
        int64_t suelo = producto.raw() / plat::Amount::Scale;
        // Integer division cuts towards zero, so a negative rest needs one step down to reach the
        // floor. For -2.5 without decimals the quotient is -2, the floor -3 and the rest a half,
        // which rounds back up to -2.
        if (producto.raw() % plat::Amount::Scale < 0) --suelo;
        const int64_t resto = producto.raw() - suelo * plat::Amount::Scale;
        if (resto >= plat::Amount::Scale / 2) ++suelo;
        return plat::Amount::fromDouble(static_cast<double>(suelo) / escala.toDouble());
    } catch (const std::exception&) {
        // Any failure gives a zero amount, not the input as in dblRound.
        return plat::Amount();
    }
}

bool booExisteFile(const QString& p_strFile) {
    if (booStrVacio(p_strFile)) return false;
    // A folder of that name also answers true.
    return QFileInfo::exists(plat::paths::resolve(p_strFile));
}

int16_t INI_intLeerSeccion(const QString& fichero, const QString& seccion, QStringList& entradas) {
    try {
        QString lista = plat::ini::keys(iniPath(fichero), seccion).join(QChar(0));
        // The key list is read into a 4,096-character buffer: a longer one is cut.
        if (lista.size() > 4094) lista = lista.left(4094);
        // The zero character can separate the names because it does not occur in ordinary text.
        // After a cut, the last name may be incomplete.
        return intTrocear(lista, QString(QChar(0)), entradas);
    } catch (const std::exception&) {
        return 0;
    }
}

QString INI_strLeerString(const QString& fichero, const QString& seccion, const QString& entrada,
                          const QString& defecto) {
    try {
        return plat::ini::getString(iniPath(fichero), seccion, entrada, defecto, 255);
    } catch (const std::exception&) {
        return QString();
    }
}

int16_t INI_intEscribirString(const QString& fichero, const QString& seccion, const QString& entrada,
                              const QString& valor) {
    try {
        return plat::ini::writeString(iniPath(fichero), seccion, entrada, valor) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

int16_t intTrocear(const QString& linea, const QString& separador, QStringList& destino) {
    // A line that is too long leaves the caller's list untouched, whereas an empty line replaces
    // it with one empty element. Both answer 0. The limit also keeps the 16-bit count from
    // overflowing, as each piece uses up at least one character.
    if (linea.size() > INT16_MAX) return 0;
    destino = QStringList{QString()};
    // An empty separator would never move on; it splits nothing.
    if (separador.isEmpty()) {
        if (linea.isEmpty()) return 0;
        destino = QStringList{linea};
        return 1;
    }
    int16_t cuenta = 0;
    qsizetype pos = 0;
    destino.clear();
    // Inner empty pieces count, but a separator at the end opens no further piece: with ";",
    // "a;;b" gives three pieces and "a;" gives one.
    while (pos < linea.size()) {
        qsizetype fin = linea.indexOf(separador, pos, Qt::CaseSensitive);
        if (fin < 0) fin = linea.size();
        destino << linea.mid(pos, fin - pos);
        ++cuenta;
        pos = fin + separador.size();
    }
    // The list gets one empty element even when the count is 0, so a caller should go by the count
    // and not by the size of the list.
    if (destino.isEmpty()) destino << QString();
    return cuenta;
}

QString strGetWindowsDirectory() {
    return plat::paths::windowsFolder();
}
QString strGetSystemDirectory() {
    return plat::paths::systemFolder();
}

QString strOemToAnsi(const QString& s) {
    return plat::oemToAnsi(s);
}
QString strAnsiToOem(const QString& s) {
    return plat::ansiToOem(s);
}

QString strGetComputerName() {
    return QSysInfo::machineHostName().left(255);
}

QString strSustituirString(const QString& donde, const QString& origen, const QString& destino,
                           bool caseSensitive, int16_t veces) {
    if (donde.isEmpty()) return QString();
    if (origen.isEmpty() || veces == 0) return donde;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A replacement that holds the searched text would be found again at
    // once, for ever: the search then goes on after it.
    const bool saltar = veces < 0 && destino.contains(origen, cs);
    QString texto = donde;
    qsizetype pos = 0;
    int16_t restantes = veces;
    for (;;) {
        qsizetype p = texto.indexOf(origen, pos, cs);
        if (p >= 0) {
            texto = texto.left(p) + destino + texto.mid(p + origen.size());
            if (texto.size() > INT16_MAX) overflow();
            // Without the skip the search resumes at the start of the replacement, so a new match
            // formed there is replaced too: with a negative count, "aa" by "a" shrinks "aaaa" to
            // "a". A positive count works the same way: "a" by "aa" twice turns "a" into "aaa".
            pos = saltar ? p + destino.size() : p;
        }
        // A negative count runs down from its start and never meets 0, so the loop ends when
        // nothing more is found. This test must come before the decrement, which would otherwise
        // leave the 16-bit range.
        if (restantes == INT16_MIN) overflow();
        --restantes;
        if (p < 0 || restantes == 0) break;
    }
    return texto;
}

bool booBetween(int16_t v, int16_t a, int16_t b) {
    // Both ends belong to the range; if the start is greater than the end, no value fits.
    return a <= v && v <= b;
}

}  // namespace validators::FuncionesBasicas

namespace validators::WinApiGetWinHandle {
int32_t lngGetWinHandle(int32_t p_hInstanceShell) {
    // 0 stands for a process that is not running, which is what booIsAppRunning tests.
    return plat::processRunning(p_hInstanceShell) ? p_hInstanceShell : 0;
}
bool booIsAppRunning(int32_t p_hInstanceShell) {
    return lngGetWinHandle(p_hInstanceShell) != 0;
}
}  // namespace validators::WinApiGetWinHandle
