/*
 * Names the run's objects and wraps single calls to the object manager, three reading a property
 * as text, whole number or amount and one writing it. The readers hand back the value alone, and
 * an exception raised by the manager reaches the caller, since nothing here traps it.
 */
#pragma once
// Short reads and writes of instance properties through the object manager.
#include <QString>

#include "objects/InstanciaObjeto.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Amount.h"

namespace declaration_print::nombres {
// The objects of a declaration run.
inline const QString& PRESENTADOR = objects::kPresentador;
// Bound by reference to the object layer's constant, not copied, so both names stay the same text.
inline const QString& DECLARANTE = objects::kDeclarante;
inline const QString DEC_182 = QStringLiteral("DEC_182");
inline const QString& DONANTE = objects::kDonante;
inline const QString& OTROS = objects::kOtros;
inline const QString PDF182 = QStringLiteral("PDF182");
inline const QString INTERNET = QStringLiteral("INTERNET");
inline const QString GRV = QStringLiteral("GRV");
inline const QString X = QStringLiteral("X");
}  // namespace declaration_print::nombres

namespace declaration_print::propiedades {

inline QString texto(const objects::clsgestorObjetos& g, const QString& objeto, const QString& propiedad,
                     const objects::InstanciaObjeto& i) {
    QString v;
    g.RecuperarValor(objeto, propiedad, v, i);
    return v;
}
inline int32_t entero(const objects::clsgestorObjetos& g, const QString& objeto, const QString& propiedad,
                      const objects::InstanciaObjeto& i) {
    // Zero is what the caller gets when the manager leaves the variable as it was, so zero alone
    // does not prove a stored value.
    int32_t v = 0;
    g.RecuperarValor(objeto, propiedad, v, i);
    return v;
}
inline plat::Amount importe(const objects::clsgestorObjetos& g, const QString& objeto, const QString& propiedad,
                            const objects::InstanciaObjeto& i) {
    plat::Amount v;
    g.RecuperarValor(objeto, propiedad, v, i);
    return v;
}
inline void poner(const objects::clsgestorObjetos& g, const QString& objeto, const QString& propiedad,
                  const plat::Value& v, objects::InstanciaObjeto& i) {
    g.AsignarValor(objeto, propiedad, v, i);
}

}  // namespace declaration_print::propiedades
