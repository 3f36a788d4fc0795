/*
 * Builds a fresh reference mark on request from a clock and a random source, both held as
 * replaceable functions. The constructor must run first, as it supplies both functions and the
 * first prefix. strValor reads the clock once and turns each date and time part into one
 * character, whose kind is decided by a draw, then adds filler up to the chosen length.
 */
#include "declaration_print/clsReferencia.h"

#include <cmath>
#include <memory>
#include <random>

#include "platform/Trap.h"
#include "print_support/B_Impresion.h"

namespace declaration_print {

clsReferencia::clsReferencia() {
    // Seeded once from the clock, as the run seal needs no more.
    auto motor = std::make_shared<std::mt19937_64>(
        static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device{}());
    // The lambda owns the engine through a shared pointer, so copies of the function advance one
    // common sequence.
    m_generador = [motor] { return std::uniform_real_distribution<double>(0.0, 1.0)(*motor); };
    m_reloj = [] { return QDateTime::currentDateTime(); };
    setStrPrefijo(QStringLiteral("OZK "));
}

void clsReferencia::setStrPrefijo(const QString& p_strPrefijo) {
    if (p_strPrefijo.isEmpty()) return;
    m_strPrefijo = print_support::B_Impresion::strAjustarLongitud(p_strPrefijo, 4);
}

void clsReferencia::setIntLongitud(int16_t p_intLongitud) {
    // Prefix and date part already take 4 + 6 = 10 characters; a smaller value leaves the earlier
    // length in place.
    if (p_intLongitud > 10) m_intLongitud = p_intLongitud;
}

QString clsReferencia::strCaracterAleatorio(int32_t n) {
    QString c = QStringLiteral("0");
    plat::quietly([&] {
        const int r = static_cast<int>(std::floor(m_generador() * 10));
        // An odd draw gives a letter from A to V, an even one a digit counted down from 9: for n =
        // 2024 that is 'A' (2024 % 22 = 0) or '5' (9 - 4).
        if (r % 2 == 1)
            c = QChar(u'A' + static_cast<char16_t>(n % 22));
        else
            c = QChar(u'9' - static_cast<char16_t>(n % 10));
    });
    return c;
}

QString clsReferencia::strCaracterRelleno() {
    QString c = QStringLiteral("0");
    plat::quietly([&] {
        const int a = static_cast<int>(std::floor(m_generador() * 1000));
        const int b = static_cast<int>(std::floor(m_generador() * 100)) % 10;
        // Three of the ten values of b give a plain digit; the other seven make a further draw.
        if (b >= 7)
            c = QChar(u'0' + static_cast<char16_t>(a % 10));
        else
            c = strCaracterAleatorio(a);
    });
    return c;
}

QString clsReferencia::strValor() {
    const QDateTime ahora = m_reloj();
    const QDate d = ahora.date();
    const QTime t = ahora.time();
    // Drawn in this order, joined in another.
    const QString ano = strCaracterAleatorio(d.year());
    const QString mes = strCaracterAleatorio(d.month());
    const QString dia = strCaracterAleatorio(d.day());
    const QString hora = strCaracterAleatorio(t.hour());
    const QString minuto = strCaracterAleatorio(t.minute());
    const QString segundo = strCaracterAleatorio(t.second());
    QString valor = m_strPrefijo + segundo + hora + dia + mes + minuto + ano;
    // Starts at 11 because ten characters are already there; the default length 13 adds three.
    for (int i = 11; i <= m_intLongitud; ++i) valor += strCaracterRelleno();
    return valor;
}

}  // namespace declaration_print
