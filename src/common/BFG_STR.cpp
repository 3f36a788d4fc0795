/*
 * Cuts separated texts into parts, fits texts to a fixed width and finds the last occurrence of a
 * character. DescomponerCadena calls DividirCadena over and over, feeding the rest of each cut
 * into the next, until the rest is empty. The procedures share no state; results come back through
 * the return value or the reference parameters.
 */
#include "common/BFG_STR.h"

#include "common/BFG_COL.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace common::BFG_STR {

namespace {
QString titulo(const char* procedimiento) {
    return QStringLiteral("Funciones generales de cadenas de caracteres:") + QLatin1String(procedimiento);
}
}  // namespace

bool DividirCadena(const QString& p_strCadena, const QString& p_strSeparador, QString& p_strPrimera,
                   QString& p_strResto, bool p_booRecortar) {
    // Only the first character of the separator is used, and "|" when none is given.
    const QChar separador = p_strSeparador.isEmpty() ? QLatin1Char('|') : p_strSeparador.front();
    bool resultado = true;
    const qsizetype p = p_strCadena.indexOf(separador);
    if (p >= 0) {
        // Written before the rest is cut, so p_strPrimera must not be the same variable as
        // p_strCadena.
        p_strPrimera = p_strCadena.left(p);
        p_strResto = p_strCadena.mid(p + 1);
    } else if (!p_strCadena.isEmpty()) {
        p_strPrimera = p_strCadena;
        p_strResto.clear();
    } else {
        p_strPrimera.clear();
        p_strResto.clear();
        resultado = false;
    }
    if (p_booRecortar) {
        p_strPrimera = plat::trimBlanks(p_strPrimera);
        p_strResto = plat::trimBlanks(p_strResto);
    }
    return resultado;
}

void DescomponerCadena(const QString& p_strCadena, const QString& p_strSeparador,
                       plat::Collection<QString>& p_colPartes, int16_t p_intMinimo, bool p_booRecortar,
                       bool p_booConClave) {
    BFG_COL::VaciarColeccion(p_colPartes);
    QString resto = p_strCadena;
    QString parte, siguiente;
    // Inner empty parts are kept but a final one is not, since an empty rest ends the loop:
    // "A||B|" gives "A", "" and "B". Empty parts are then added up to p_intMinimo, so that many
    // positions exist.
    while (DividirCadena(resto, p_strSeparador, parte, siguiente)) {
        resto = siguiente;
        if (p_booRecortar) {
            parte = plat::trimBlanks(parte);
            resto = plat::trimBlanks(resto);
        }
        // An empty part cannot be a key; it goes in unkeyed, like the fill below.
        plat::trap(titulo("DescomponerCadena"),
                   [&] { p_colPartes.add(parte, p_booConClave ? parte : QString()); });
    }
    while (p_colPartes.count() < p_intMinimo) p_colPartes.add(QString());
}

QString strJustificar(const QString& p_strCadena, int16_t p_intTipo, int16_t p_intAlineacion,
                      int32_t p_lngLongitud) {
    const bool numero = p_intTipo == TipoNumero;
    const qsizetype longitud = p_lngLongitud < 0 ? 0 : p_lngLongitud;
    QString texto = plat::trimBlanks(p_strCadena);
    if (numero && !texto.isEmpty() &&
        (texto.front() == QLatin1Char('+') || texto.front() == QLatin1Char('-')))
        texto = plat::trimBlanks(texto.mid(1));
    // A number keeps its last digits and a text its first characters: at length 3, "12345" gives
    // "345" and "ABCDE" gives "ABC". Trimming after the cut can shorten the text again, which is
    // why the filling comes later.
    if (texto.size() > longitud)
        texto = plat::trimBlanks(numero ? texto.right(longitud) : texto.left(longitud));
    const QChar relleno = numero ? QLatin1Char('0') : QLatin1Char(' ');
    QString izquierda, derecha;
    if (texto.size() < longitud) {
        const qsizetype faltan = longitud - texto.size();
        switch (p_intAlineacion) {
            case AlinearDerecha:
                izquierda.fill(relleno, faltan);
                break;
            case AlinearIzquierda:
                derecha.fill(relleno, faltan);
                break;
            case Centrar:
                izquierda.fill(relleno, faltan / 2);
                // An odd blank goes to the right: "AB" centred in 5 gets one before and two after.
                derecha.fill(relleno, faltan - faltan / 2);
                break;
            // With any other alignment nothing is filled, so the result may be shorter than the
            // length asked for.
            default:
                break;
        }
    }
    return izquierda + texto + derecha;
}

int32_t strBurcarCaracterDesdeElFinal(const QString& p_strCadena, const QString& p_strCaracteres) {
    if (p_strCaracteres.isEmpty()) return 0;
    // The position counts from 1, so the -1 of a failed search becomes 0. BFG_FIC relies on this:
    // left(p) keeps the separator and mid(p) starts after it.
    return static_cast<int32_t>(p_strCadena.lastIndexOf(p_strCaracteres.front()) + 1);
}

}  // namespace common::BFG_STR
