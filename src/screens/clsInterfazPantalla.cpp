/*
 * Moves values between object instances in memory and the controls of a window, following a
 * screen's binding rows. The public transfer methods differ mainly in the mode they hand to
 * booTransferir, which walks the rows and for each one reads the binding, completes its format,
 * finds the control if the mode needs one, and then prepares, fills or reads it. Failures are kept
 * per row: a faulty binding is reported and marks the result as false, while the other rows still
 * go through. Grid and list output needs no window and keeps a place even for a failed row.
 */
#include "screens/clsInterfazPantalla.h"

#include <functional>

#include "common/FuncConversionYColecciones.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/B_Controles.h"
#include "screens/Controles.h"
#include "screens/clsFormato.h"
#include "screens/clsGestorPantallas.h"

namespace screens {

namespace conv = common::FuncConversionYColecciones;

// Turns the index text of a binding into a number, rounding it to a whole one: "2" gives 2. A
// negative index stands for a control without an index, as the fault text in Enlace::paso shows.
int32_t lngIndiceFila(const QString& p_strIndice) {
    return plat::roundToLong(plat::leadingNumber(p_strIndice));
}

namespace {

namespace pos {
// Positions in a binding row, counting from 1, where PANTALLA comes first. They must match the
// order of Interfaces_Campos in the clsGestorPantallas constructor; a field inserted there shifts
// those that follow it.
constexpr int OBJETO = 2, PROPIEDAD = 3, CONTROL = 4, INDICE = 5, TIPOCONTROL = 6, FORMATO = 7,
              ALINEACION = 8;
}

// A missing key and a stored null pointer are the same fault here. The reference returned points
// at the instance held by p_Valores, so it is valid while that instance lives.
const objects::InstanciaObjeto& instancia(objects::DatosObjetos& p_Valores, const QString& p_strObjeto) {
    objects::InstanciaObjetoPtr* p = p_Valores.find(p_strObjeto);
    if (!p || !*p)
        throw plat::Error(QStringLiteral("No hay instancia del objeto '") + p_strObjeto + QLatin1Char('\''),
                          plat::err::SubscriptOutOfRange);
    return **p;
}

// Throws when the property is absent instead of returning a blank value, so that a binding with a
// wrong property name is reported and not shown as empty.
const plat::Value& valor(const objects::InstanciaObjeto& p_Instancia, const QString& p_strObjeto,
                         const QString& p_strPropiedad) {
    const plat::Value* v = p_Instancia.find(p_strPropiedad);
    if (!v)
        throw plat::Error(QStringLiteral("La instancia del objeto '") + p_strObjeto +
                              QStringLiteral("' no tiene la propiedad '") + p_strPropiedad +
                              QLatin1Char('\''),
                          plat::err::SubscriptOutOfRange);
    return *v;
}


// One binding row of a transfer: what it names, and whether a step of it
// failed. A fault names the binding, is shown, fails the row; the row goes on.
struct Enlace {
    QString control, objeto, propiedad, tipo, formato, alineacion;
    int32_t indice = 0;
    bool booFallo = false;

    // Runs one step and keeps its exception from reaching the loop over the rows. Nothing lowers
    // booFallo again, so one failed step marks the whole row even if the later ones succeed.
    void paso(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            QString donde = objeto + QLatin1Char('.') + propiedad;
            // Builds the place named in the message. Object CLIENTE, property NOMBRE and control
            // txtNombre with index 2 give "CLIENTE.NOMBRE (control 'txtNombre(2)')"; with a
            // negative index the inner "(2)" is left out.
            if (!control.isEmpty())
                donde += QStringLiteral(" (control '") +
                         (indice < 0 ? control : control + QLatin1Char('(') + QString::number(indice) + QLatin1Char(')')) +
                         QStringLiteral("')");
            plat::showFault(QStringLiteral("Transferencia"), donde + QStringLiteral(": ") + plat::faultText(e));
            booFallo = true;
        }
    }
};

Enlace enlaceDeFila(const FilaInterfazPantalla& p_Fila) {
    Enlace e;
    // The whole read is one step, so a fault leaves the remaining fields at their defaults. The
    // control name is read first, which lets a fault in a later field still name it.
    e.paso([&] {
        e.control = p_Fila->item(pos::CONTROL);
        e.indice = lngIndiceFila(p_Fila->item(pos::INDICE));
        e.objeto = p_Fila->item(pos::OBJETO);
        e.propiedad = p_Fila->item(pos::PROPIEDAD);
        e.tipo = p_Fila->item(pos::TIPOCONTROL);
        e.formato = p_Fila->item(pos::FORMATO);
        e.alineacion = p_Fila->item(pos::ALINEACION);
    });
    return e;
}

// The row's named format, its length and decimals from the dictionary where
// the format leaves them open.
void CompletarFormato(Enlace& e, clsFormato& fto, const clsGestorPantallas* p_GestorPantallas,
                      const objects::clsgestorObjetos& p_GestorObjetos) {
    // Without a named format, length and decimals come straight from the dictionary, in separate
    // steps so that a fault in one does not prevent the other. The rest of fto keeps its initial
    // values.
    if (e.formato.isEmpty()) {
        e.paso([&] { fto.lngLongitud = p_GestorObjetos.lngNumero(e.objeto, e.propiedad); });
        e.paso([&] { fto.lngDecimales = p_GestorObjetos.intDecimales(e.objeto, e.propiedad); });
        return;
    }
    e.paso([&] {
        // CopiarFormato traps an unknown name itself and leaves fto as it was, so that case does
        // not mark the row as failed.
        if (p_GestorPantallas) p_GestorPantallas->CopiarFormato(e.formato, fto);
    });
    e.paso([&] {
        // Zero counts as not given. The decimals must be settled before the length, because the
        // length step below tests them.
        if (fto.lngDecimales == 0) fto.lngDecimales = p_GestorObjetos.intDecimales(e.objeto, e.propiedad);
    });
    e.paso([&] {
        if (fto.lngLongitud == 0) {
            fto.lngLongitud = p_GestorObjetos.lngNumero(e.objeto, e.propiedad);
            // A NUMERO with decimals gets one more position. With no length or decimals in the
            // format, and 8 and 2 in the dictionary, decimals become 2 and the length 8 + 1 = 9;
            // an IMPORTE would stay at 8. A length set by the format is kept as it is.
            if (fto.strFormatoGenerico == u"NUMERO" && fto.lngDecimales > 0) fto.lngLongitud += 1;
        }
    });
    e.paso([&] {
        // Taken from the dictionary even when the format sets its own length, and without the
        // extra position: 8 in the example above. Other generic formats get 0.
        fto.lngNumeroMaximoDigitos = (fto.strFormatoGenerico == u"NUMERO" || fto.strFormatoGenerico == u"IMPORTE")
                                         ? p_GestorObjetos.lngNumero(e.objeto, e.propiedad)
                                         : 0;
    });
}

void InicializarControl(Enlace& e, QObject* c, const clsFormato& fto, const objects::clsgestorObjetos& p_GestorObjetos,
                        const QString& p_strIdioma) {
    // The dictionary's description is looked up while the arguments are built, so a fault in that
    // lookup also fails the row instead of ending the transfer.
    e.paso([&] {
        B_Controles::InicializarControl(c, e.tipo, e.alineacion, fto.strFormatoGenerico, fto.booSigno,
                                        fto.booMayusculas, fto.lngLongitud,
                                        p_GestorObjetos.strDescripcion(e.objeto, e.propiedad, p_strIdioma),
                                        fto.lngDecimales, fto.lngNumeroMaximoDigitos, fto.booCualquierCaracter,
                                        fto.booAlfabeticos, fto.booDigitos, fto.booEspacios, fto.strOtrosCaracteres,
                                        fto.strProhibidos);
    });
}

// The instance's value as the control shows it.
QString strValorMostrado(Enlace& e, objects::DatosObjetos& p_Valores, const clsFormato& fto) {
    plat::Value v;
    QString strValor;
    // Reading and converting are separate steps. If the instance or property is missing, the row
    // is marked as failed, but the conversion still runs on a default value so that a grid or list
    // row has a text to put in its place.
    e.paso([&] { v = valor(instancia(p_Valores, e.objeto), e.objeto, e.propiedad); });
    e.paso([&] {
        strValor = conv::strVariantMEM_PAN(v, fto.lngLongitud, fto.lngDecimales, fto.booMostrarCero,
                                           fto.strFormatoGenerico == u"CODIGO", fto.booSeparadoresMiles,
                                           fto.strFormatoGenerico, fto.booCerosIZQ, fto.booCerosDER);
    });
    return strValor;
}

// The control's text, converted, into the instance.
void RecogerValor(Enlace& e, QObject* c, objects::DatosObjetos& p_Valores, const clsFormato& fto,
                  const objects::clsgestorObjetos& p_GestorObjetos) {
    QString strValor;
    // This call is not inside a step, so an exception from it would leave the loop and be caught
    // in booPAN_MEM, ending the transfer instead of just this row.
    B_Controles::RecuperarValorControl(c, e.tipo, strValor);
    plat::Value v;
    bool booConvertido = false;
    e.paso([&] {
        // The dictionary decides which memory type the text is converted to; the format supplies
        // length, decimals and sign handling.
        v = conv::varVariantPAN_MEM(strValor, p_GestorObjetos.strTipoMemoria(e.objeto, e.propiedad), fto.lngLongitud,
                                    fto.lngDecimales, fto.strFormatoGenerico, fto.booPuntoComa, fto.booSigno);
        booConvertido = true;
    });
    // The instance is looked up even after a failed conversion, so both faults are reported. The
    // assignment needs both to succeed; otherwise the property keeps its old value.
    e.paso([&] {
        objects::InstanciaObjetoPtr* p = p_Valores.find(e.objeto);
        if (!p || !*p)
            throw plat::Error(QStringLiteral("No hay instancia del objeto '") + e.objeto + QLatin1Char('\''),
                              plat::err::SubscriptOutOfRange);
        if (booConvertido) p_GestorObjetos.AsignarValor(e.objeto, e.propiedad, v, **p);
    });
}

}  // namespace

QString clsInterfazPantalla::strMEM_GRID(objects::DatosObjetos& p_Valores,
                                         const objects::clsgestorObjetos& p_GestorObjetos,
                                         const clsGestorPantallas*, const QString& p_strIdioma) {
    QString texto;
    try {
        // No form is passed, as this mode touches no control. The result is ignored: a failed row
        // still has its place in the text, and the caller gets an empty string just when an
        // exception ends the transfer.
        booTransferir(nullptr, p_Valores, p_GestorObjetos, ModoTransferencia::MEM_GRID, texto, p_strIdioma,
                      nullptr);
    } catch (const std::exception&) {
        return QString();
    }
    return texto;
}

void clsInterfazPantalla::MEM_LIST(objects::DatosObjetos& p_Valores,
                                   const objects::clsgestorObjetos& p_GestorObjetos,
                                   const clsGestorPantallas*, const QString& p_strIdioma,
                                   plat::Collection<QString>* p_colValoresListado) {
    QString texto;
    try {
        // The values go to the collection and not to the text. If an exception ends the transfer,
        // the values added before it stay there.
        booTransferir(nullptr, p_Valores, p_GestorObjetos, ModoTransferencia::MEM_LIST, texto, p_strIdioma,
                      p_colValoresListado);
    } catch (const std::exception&) {
    }
}

bool clsInterfazPantalla::booPAN_INI(QWidget* p_Form, const objects::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    // Preparing controls reads no instance, so an empty set is enough to satisfy the parameter.
    objects::DatosObjetos vacio;
    QString texto;
    try {
        return booTransferir(p_Form, vacio, p_GestorObjetos, ModoTransferencia::PAN_INI, texto, p_strIdioma,
                             nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsInterfazPantalla::booMEM_PAN(QWidget* p_Form, objects::DatosObjetos& p_Valores,
                                     const objects::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    QString texto;
    try {
        // False means that at least one row failed or an exception ended the transfer; controls of
        // rows that succeeded may already show their new values.
        return booTransferir(p_Form, p_Valores, p_GestorObjetos, ModoTransferencia::MEM_PAN, texto,
                             p_strIdioma, nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsInterfazPantalla::booPAN_MEM(QWidget* p_Form, objects::DatosObjetos& p_Valores,
                                     const objects::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    QString texto;
    try {
        // Rows are assigned one at a time and nothing is undone, so after a false result the
        // instances may hold a mix of new and old values.
        return booTransferir(p_Form, p_Valores, p_GestorObjetos, ModoTransferencia::PAN_MEM, texto,
                             p_strIdioma, nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsInterfazPantalla::booObtenerControl(QWidget* p_Form, const QString& p_strObjeto,
                                            const QString& p_strPropiedad, QObject*& p_Control) {
    FilaInterfazPantalla fila;
    if (!plat::trap(QStringLiteral("Obtener Control"), [&] {
            const QString clave = clsGestorPantallas::strClaveCampoInterfaz(p_strObjeto, p_strPropiedad);
            // The key ignores case and outer spaces in both names. An unbound property is reported
            // by the trap and gives false.
            const FilaInterfazPantalla* f = Controles.find(clave);
            if (!f)
                throw plat::Error(QStringLiteral("La pantalla '") + strPantalla +
                                      QStringLiteral("' no enlaza la propiedad '") + p_strPropiedad +
                                      QStringLiteral("' del objeto '") + p_strObjeto + QLatin1Char('\''),
                                  plat::err::SubscriptOutOfRange);
            fila = *f;
        }))
        return false;
    QObject* c = nullptr;
    if (!B_Controles::booAsignarControl(p_Form, fila->item(pos::CONTROL),
                                        lngIndiceFila(fila->item(pos::INDICE)), fila->item(pos::TIPOCONTROL),
                                        c))
        return false;
    // Written on success alone; on a failure the caller's pointer keeps the value it had.
    p_Control = c;
    return true;
}

bool clsInterfazPantalla::booTransferir(QWidget* p_Form, objects::DatosObjetos& p_Valores,
                                        const objects::clsgestorObjetos& p_GestorObjetos,
                                        ModoTransferencia p_Modo, QString& p_strTexto,
                                        const QString& p_strIdioma,
                                        plat::Collection<QString>* p_colValoresListado) {
    using M = ModoTransferencia;
    bool booFallo = false;
    p_strTexto.clear();
    int n = 0;
    for (const FilaInterfazPantalla& fila : Controles) {
        // Counts failed rows too, so that the separators of a grid line stay aligned with the
        // bindings.
        ++n;
        Enlace enlace = enlaceDeFila(fila);
        clsFormato fto;
        CompletarFormato(enlace, fto, GestorPantallas, p_GestorObjetos);

        QObject* c = nullptr;
        if (p_Modo == M::PAN_INI || p_Modo == M::MEM_PAN || p_Modo == M::PAN_MEM) {
            // The modes that work on a window need a live control. A control that cannot be found
            // fails the row, and the test below then skips it before c is used.
            if (!B_Controles::booAsignarControl(p_Form, enlace.control, enlace.indice, enlace.tipo, c))
                enlace.booFallo = true;
        }
        // Must come before the continue, which would otherwise skip the matching test at the end
        // of the loop and lose the failure.
        if (enlace.booFallo) booFallo = true;
        // A failed row goes no further; a grid or list row keeps its place.
        if (enlace.booFallo && p_Modo != M::MEM_GRID && p_Modo != M::MEM_LIST) continue;

        switch (p_Modo) {
            case M::PAN_INI:
                InicializarControl(enlace, c, fto, p_GestorObjetos, p_strIdioma);
                break;
            case M::MEM_PAN:
            case M::MEM_GRID:
            case M::MEM_LIST: {
                const QString strValor = strValorMostrado(enlace, p_Valores, fto);
                if (p_Modo == M::MEM_GRID) {
                    // A tab goes before each value but the first, so the texts "A", "" and "C"
                    // give "A", two tabs and "C", and columns stay in place when a value is empty.
                    if (n > 1) p_strTexto += QLatin1Char('\t');
                    p_strTexto += strValor;
                } else if (p_Modo == M::MEM_LIST) {
                    // Adds one entry per binding, failed or not, so entry n belongs to binding n
                    // if the collection was empty at the start.
                    if (p_colValoresListado) p_colValoresListado->add(strValor);
                } else if (!enlace.booFallo) {
                    // Reached when the row is still sound after reading and converting; if either
                    // failed, the control keeps what it was showing.
                    B_Controles::AsignarValorControl(c, enlace.tipo, strValor);
                }
                break;
            }
            case M::PAN_MEM:
                RecogerValor(enlace, c, p_Valores, fto, p_GestorObjetos);
                break;
        }
        // Catches the faults raised inside the switch, which came after the first test.
        if (enlace.booFallo) booFallo = true;
    }
    return !booFallo;
}

}  // namespace screens
