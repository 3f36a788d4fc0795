/*
 * Answers yes-or-no questions about an identification number and counts the words of a name. The
 * three tests go through conValidador, which traps faults and gets its validator from nifValidado.
 * That function keeps one validator per thread, so repeated questions about the same number
 * validate it once.
 */
#include "print_support/ClasesNif.h"

#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "validators/clsValNIF.h"

namespace print_support {

namespace {

template <class F>
bool conValidador(const QString& p_strTitulo, const QString& p_strNif, bool& p_booSalida, F&& f) {
    // Cleared before the trap, so a fault leaves the flag false. The return value tells whether
    // the test ran, not what it found.
    p_booSalida = false;
    return plat::trap(p_strTitulo, [&] { p_booSalida = f(nifValidado(plat::trimBlanks(p_strNif))); });
}

struct UltimoNif {
    QString texto;
    bool guardado = false;
    validators::clsValNIF validador;
};

}  // namespace

const validators::clsValNIF& nifValidado(const QString& p_strNif) {
    // The returned reference points into this per-thread entry, so a later call with another
    // number on the same thread changes what it shows.
    static thread_local UltimoNif ultimo;
    if (ultimo.guardado && ultimo.texto == p_strNif) return ultimo.validador;
    // Cleared before the work, so that if setStrValor throws, a half-set validator is not handed
    // out for the old text.
    ultimo.guardado = false;
    ultimo.validador = validators::clsValNIF();
    ultimo.validador.setStrValor(p_strNif);
    ultimo.texto = p_strNif;
    // A number that failed, or a fault that was shown, is validated again.
    ultimo.guardado = ultimo.validador.intError() == 0;
    return ultimo.validador;
}

bool booPersonaFisica(const QString& p_strNif, bool& p_booPersonaFisica) {
    return conValidador(QStringLiteral("Persona Fisica"), p_strNif, p_booPersonaFisica,
                        [](const validators::clsValNIF& v) { return v.booPF(); });
}

bool booNifExtranjero(const QString& p_strNif, bool& p_booExtranjero) {
    return conValidador(QStringLiteral("Nif extranjero"), p_strNif, p_booExtranjero,
                        [](const validators::clsValNIF& v) {
                            return v.booPFExtranjeroConNie() || v.booPFExtranjeroConNieNoResidente() ||
                                   v.booPFExtranjeroSinNie();
                        });
}

bool booPersonaNoResidente(const QString& p_strNif, bool& p_booNoResidente) {
    return conValidador(QStringLiteral("Persona No Residente"), p_strNif, p_booNoResidente,
                        [](const validators::clsValNIF& v) { return v.booPJEntidadNoResidente(); });
}

int32_t intObtenerNumeroPalabras(const QString& p_strTexto) {
    int32_t palabras = 0;
    bool enPalabra = false;
    for (QChar c : p_strTexto) {
        // A comma followed by a blank ends one word only, so "PEREZ, ANA" counts 2.
        if (c == QLatin1Char(' ') || c == QLatin1Char(',')) {
            enPalabra = false;
        } else if (!enPalabra) {
            enPalabra = true;
            ++palabras;
        }
    }
    return palabras;
}

}  // namespace print_support
