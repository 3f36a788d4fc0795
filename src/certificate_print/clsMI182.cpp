/*
 * Carries the text records of one certificate through format check, record conditions, loading,
 * validation, derived values and printing, in that order. booProcesarDeclaracion runs these as
 * steps, and a failure or a cancel keeps the later ones from starting. The object values are the
 * data the steps share: they are created at their defaults, filled from the records, completed,
 * and at last turned into the texts of the printed page. Findings go into the caller's error
 * collection under the certificate number and reference held as members. The number and the
 * managers have to be set before the run.
 */
#include "certificate_print/clsMI182.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "certificate_print/clsDeclaracion182.h"
#include "common/Ejercicio.h"
#include "objects/clsgestorObjetos.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace certificate_print {

namespace {

// GRV marks the findings that report a failure; MEN marks plain notices such as the step names and
// the closing message.
const QString GRV = QStringLiteral("GRV");
const QString MEN = QStringLiteral("MEN");
const QString DEC182 = QStringLiteral("DEC182");
// An amount box: its text has no decimal point and the last two digits are the decimals.
const QString P00IM = QStringLiteral("P00IM");
// A whole-number box, whose limit is counted in digits and capped at the 32-bit maximum.
const QString P00N0 = QStringLiteral("P00N0");
const QString kPagina = QStringLiteral("18201");
const QString kTitulo = QStringLiteral("Certificado de Donativos (182)");

namespace FC = print_support::FuncConversionYColecciones;

// A box number as a plain number of at least two digits.
QString partida(const QString& p_strPartida) {
    // Text after the leading number is dropped and longer numbers are not cut: "7" gives "07" and
    // "123" stays "123".
    return plat::formatZeroPadded(plat::roundToLong(plat::leadingNumber(plat::trimBlanks(p_strPartida))), 2);
}

// A copy count of the parameter file, a 16-bit number as the program keeps it.
int16_t copias(print_support::clsGestorParametros& p, const QString& p_strNombre) {
    const double n = plat::leadingNumber(plat::trimBlanks(p.strParametro(p_strNombre)));
    // The range is tested on the double, before the conversion. A count of 40000 raises an
    // overflow, which booImprimirDeclaracion traps and turns into a failed print.
    if (n > std::numeric_limits<int16_t>::max() || n < std::numeric_limits<int16_t>::min())
        throw plat::err::fault(plat::err::Overflow);
    return plat::roundToInteger(n);
}

}  // namespace

void clsMI182::setIntNumeroDeclaracionProceso(int32_t p_intNumeroDeclaracion) {
    m_intNumeroDeclaracionProceso = p_intNumeroDeclaracion;
}

// booProcesarDeclaracion calls this too, once it has read the reference from the records. The
// value then stays in the object until it is set again.
void clsMI182::setStrReferencia(const QString& p_strReferencia) {
    m_strReferencia = p_strReferencia;
}

// The language is read from the parameters at each call, so a change of IDIOMA shows in the next
// message.
QString clsMI182::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) {
    return plat::trimBlanks(
        clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))));
}

// A finding carries the reference held at the moment it is recorded, so the order of the steps
// decides which reference it gets.
void clsMI182::Coleccionar(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                           ColeccionErrores& p_colErrores) {
    clsGestorErrores->booActualizarColeccionErrores(m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo,
                                                    p_strDescripcion, m_strReferencia, p_colErrores);
}

bool clsMI182::booCancelado() const {
    // Without a progress manager the run counts as not cancelled.
    return clsGestorProgreso && clsGestorProgreso->booCancelado();
}

// Trimmed, because callers compare the result with bare types such as "R01" or look at its first
// letter.
QString clsMI182::strTipoRegistro(const QString& p_strLinea) const {
    return plat::trimBlanks(clsProcesadorFicheros->strFTO_ExtraerCampo(p_strLinea, QStringLiteral("TIPO_REG"),
                                                                       QString(), 0));
}

// ---- The whole certificate ----

bool clsMI182::booProcesarDeclaracion(Registros& p_Registros, DatosObjetos& p_colValores,
                                      ColeccionErrores& p_colErrores, print_support::clsGestorProgreso* p_GestorProgreso) {
    const QString titulo = QStringLiteral("Procesar Declaracion");
    bool fallo = false;
    // The result of this trap is dropped on purpose of the flow: trouble with the progress bar
    // does not fail the certificate.
    plat::trap(titulo, [&] {
        p_GestorProgreso->setCurProgreso(plat::Amount());
        QCoreApplication::processEvents();
    });
    // Six steps are marked, so a run in which all succeed adds 6 x 15 = 90 units to the bar.
    const auto avanzar = [&] {
        plat::trap(titulo, [&] {
            p_GestorProgreso->setCurProgreso(p_GestorProgreso->curProgreso() + plat::Amount::fromUnits(15));
        });
    };
    // Called from inside a step, so a fault while fetching the text counts as a failure of that
    // step.
    const auto enCurso = [&](const char* codigo) {
        p_GestorProgreso->setStrProcesoEnCurso(strMensaje(QString::fromLatin1(codigo), MEN));
    };
    // A step runs only while nothing failed and nobody cancelled; a marked
    // step moves the bar on when it succeeds.
    const auto paso = [&](bool marcado, auto&& f) {
        // A cancel skips the step without setting fallo. It is asked for between steps; within a
        // step, only the printing looks at it again.
        if (fallo || booCancelado()) return;
        bool bien = false;
        // A step fails in two ways, by raising a fault, which makes trap return false, or by
        // returning false itself. Both close the way for the steps after it.
        if (!plat::trap(titulo, [&] { bien = f(); }) || !bien) {
            fallo = true;
            return;
        }
        if (marcado) avanzar();
    };
    paso(true, [&] {
        enCurso("115");
        return booComprobarFormatoRegistros(p_Registros, p_colErrores);
    });
    // Runs before the record conditions so that their findings already carry the reference of the
    // R04 record. Findings of the format check still carry the one set by the caller, which also
    // stays when the field is blank.
    paso(false, [&] {
        const QString referencia = strObtenerCampoRegistro(p_Registros, QStringLiteral("R04"), QStringLiteral("REFERENCIA"));
        if (!plat::trimBlanks(referencia).isEmpty()) setStrReferencia(referencia);
        return true;
    });
    paso(true, [&] {
        enCurso("116");
        return booComprobarCondicionesRegistros(p_Registros, p_colErrores);
    });
    // Has to come before the loading, which looks the objects up by name in p_colValores and
    // writes into them. This temporary gets no managers, as booNuevo receives the object manager
    // as an argument.
    paso(false, [&] { return clsDeclaracion182().booNuevo(*clsGestorObjetos, p_colValores); });
    paso(true, [&] {
        enCurso("117");
        return booCargarDeclaracion(p_Registros, p_colValores, p_colErrores);
    });
    paso(true, [&] {
        // The validator records its own findings, so it needs the same number and reference as
        // this object, and its managers and lists must be handed over before booValidar is called.
        clsDeclaracion182 declaracion;
        declaracion.setIntNumeroDeclaracionProceso(m_intNumeroDeclaracionProceso);
        declaracion.setStrReferencia(m_strReferencia);
        declaracion.clsGestorErrores = clsGestorErrores;
        declaracion.clsGestorObjetos = clsGestorObjetos;
        declaracion.clsGestorMensajes = clsGestorMensajes;
        declaracion.clsGestorParametros = clsGestorParametros;
        declaracion.clsListaProvincias = clsListaProvincias;
        declaracion.clsListaClaves = clsListaClaves;
        enCurso("118");
        return declaracion.booValidar(*clsGestorObjetos, p_colValores, p_colErrores);
    });
    // Comes after validation and right before printing, so the language default set here is not
    // what booValidar sees.
    paso(true, [&] { return booObtenerValoresCalculados(p_colValores); });
    // Both results are reset outside the step. If printing is skipped, the outcome of an earlier
    // certificate would otherwise be read below.
    m_FalloImpresion = {};
    m_booImpresaEntera = false;
    paso(true, [&] {
        enCurso("144");
        return booImprimirDeclaracion(p_colValores, p_GestorProgreso);
    });
    // The document that could not be written: its cause and folder.
    if (m_FalloImpresion.failed())
        plat::trap(titulo, [&] {
            // Recorded outside the steps, because the failed document has already set fallo and a
            // step would no longer run.
            Coleccionar(QStringLiteral("835"), GRV,
                        print_support::FuncModuloImpresion::strFalloImpresion(
                            *clsGestorMensajes, clsGestorParametros->strParametro(QStringLiteral("IDIOMA")),
                            m_FalloImpresion),
                        p_colErrores);
        });
    // Pending events are handled before the cancel is read for the last time, so a request still
    // waiting in the queue can count.
    plat::trap(titulo, [&] { QCoreApplication::processEvents(); });
    const bool cancelado = booCancelado();
    // A cancel seen once the certificate has printed all its copies comes
    // too late to keep it from the printer: it is told as printed, so that
    // nobody prints it again.
    const bool impreso = !fallo && (!cancelado || m_booImpresaEntera);
    plat::trap(titulo, [&] {
        // The cancel notice does not replace the closing one. A cancel that arrives after the last
        // copy gives 111 followed by 098; one that cuts the work short gives 111 followed by 099.
        if (cancelado) Coleccionar(QStringLiteral("111"), MEN, strMensaje(QStringLiteral("111"), MEN), p_colErrores);
        const QString cierre = impreso ? QStringLiteral("098") : QStringLiteral("099");
        Coleccionar(cierre, MEN, strMensaje(cierre, MEN), p_colErrores);
    });
    // Tells whether a step failed, not whether the certificate was printed: a run that was merely
    // cancelled returns true, with 099 as its closing message.
    return !fallo;
}

// ---- Format and record conditions ----

bool clsMI182::booComprobarFormatoRegistros(const Registros& p_Registros, ColeccionErrores& p_colErrores) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Comprobar formato registros"), [&] {
        // The loop does not stop at the first incomplete record, and each fault found in a record
        // becomes its own 050 finding, so one run shows them all.
        for (const QString& linea : p_Registros) {
            recordformat::Valores faltas;
            QString formato;
            if (print_support::FuncModuloImpresion::booVerificarRegistroCompleto(*clsProcesadorFicheros, linea, faltas,
                                                                                 formato))
                continue;
            bien = false;
            for (const plat::Value& falta : faltas)
                Coleccionar(QStringLiteral("050"), GRV, recordformat::textoValor(falta), p_colErrores);
        }
    });
    return sinFallos && bien;
}

bool clsMI182::booComprobarCondicionesRegistros(const Registros& p_Registros, ColeccionErrores& p_colErrores) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Comprobar Condiciones Registros"), [&] {
        Condiciones condiciones;
        // Two rules: the first record must be of type R01, and there must be exactly one R05 at
        // any place. Position 0 is what selects counting.
        if (!booAgregarCondicion(QStringLiteral("R01"), 1, 1, strMensaje(QStringLiteral("051"), GRV), condiciones) ||
            !booAgregarCondicion(QStringLiteral("R05"), 0, 1, strMensaje(QStringLiteral("147"), GRV), condiciones))
            bien = false;
        if (!booComprobarCondiciones(p_Registros, condiciones, p_colErrores)) bien = false;
    });
    return sinFallos && bien;
}

bool clsMI182::booAgregarCondicion(const QString& p_strTipo, int16_t p_intPosicion, int16_t p_intCuenta,
                                   const QString& p_strMensaje, Condiciones& p_colCondiciones) {
    return plat::trap(QStringLiteral("Añadir Condición"), [&] {
        p_colCondiciones.push_back({p_strTipo, p_intPosicion, p_intCuenta, p_strMensaje});
    });
}

bool clsMI182::booComprobarCondiciones(const Registros& p_Registros, const Condiciones& p_colCondiciones,
                                       ColeccionErrores& p_colErrores) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("ComprobarComprobarCondicionesCondiciones"), [&] {
        for (const CondicionRegistro& c : p_colCondiciones) {
            bool cumplida = false;
            // A position above 0 tests that one record and leaves the count unused; otherwise the
            // records of the type are counted.
            if (c.posicion > 0) {
                // Positions start at 1, so position 1 reads index 0. The size is tested first,
                // which makes the condition fail on an empty list instead of reading past its end.
                cumplida = c.posicion <= p_Registros.size() && strTipoRegistro(p_Registros.at(c.posicion - 1)) == c.tipo;
            } else {
                int cuenta = 0;
                for (const QString& linea : p_Registros)
                    if (strTipoRegistro(linea) == c.tipo) ++cuenta;
                // The count must match exactly: with a count of 1, two records fail just as none
                // does.
                cumplida = cuenta == c.cuenta;
            }
            if (cumplida) continue;
            bien = false;
            // The text is message 148 followed directly by the condition's own message. The
            // remaining conditions are still checked.
            Coleccionar(QStringLiteral("148"), GRV, strMensaje(QStringLiteral("148"), GRV) + c.mensaje, p_colErrores);
        }
    });
    return sinFallos && bien;
}

QString clsMI182::strObtenerCampoRegistro(const Registros& p_Registros, const QString& p_strTipo,
                                          const QString& p_strCampo) {
    QString valor;
    plat::trap(QStringLiteral("Referencia Declaracion"), [&] {
        for (const QString& linea : p_Registros) {
            // The first record of the type decides, even if its field is blank. Without such a
            // record the result is an empty string.
            if (strTipoRegistro(linea) != p_strTipo) continue;
            valor = clsProcesadorFicheros->strFTO_ExtraerCampo(linea, p_strCampo, QString(), 0);
            return;
        }
    });
    return valor;
}

// ---- Loading ----

bool clsMI182::booCargarDeclaracion(Registros& p_Registros, DatosObjetos& p_colValores, ColeccionErrores& p_colErrores) {
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    bool fallo = false;
    QStringList hallazgos;
    const bool sinFallos = plat::trap(QStringLiteral("Cargar Declaracion"), [&] {
        // The loading consumes the caller's list from the front. After a failure the records not
        // yet reached stay in it.
        while (!p_Registros.isEmpty() && !fallo) {
            const QString linea = p_Registros.first();
            const QString tipo = strTipoRegistro(linea);
            // Records of type R name the object and property of each value themselves, while those
            // of type P give a box number that has to be looked up. Records of other types are
            // dropped without effect.
            if (tipo.startsWith(QLatin1Char('R'))) {
                recordformat::Valores campos;
                clsProcesadorFicheros->booFTO_MAP(linea, campos);
                // Each row holds one value with its target under the keys OBJETO, PROPIEDAD and
                // VALOR. The first one that cannot be assigned ends the loading.
                for (const plat::Value& fila : campos) {
                    if (fallo) break;
                    const recordformat::Valores& f = recordformat::coleccionDe(fila);
                    if (!booAsignarFIC_DEC(g, recordformat::textoValor(f.item(QStringLiteral("OBJETO"))),
                                           recordformat::textoValor(f.item(QStringLiteral("PROPIEDAD"))),
                                           recordformat::textoValor(f.item(QStringLiteral("VALOR"))), p_colValores))
                        fallo = true;
                }
            } else if (tipo.startsWith(QLatin1Char('P'))) {
                recordformat::Valores valores;
                clsProcesadorFicheros->booFTO_COL(linea, valores);
                // Value 1 is the box type and value 2 the box number; all values from the third on
                // are joined into the text. Missing values become empty strings rather than a
                // fault.
                const QString tipoCaja = valores.count() >= 1 ? recordformat::textoValor(valores.item(1)) : QString();
                const QString numero = valores.count() >= 2 ? recordformat::textoValor(valores.item(2)) : QString();
                QString texto;
                for (int i = 3; i <= valores.count(); ++i) texto += recordformat::textoValor(valores.item(i));
                // Must precede the limit check and the assignment, since both read the amount with
                // its decimal point.
                texto = strConvertirValorFIC(tipoCaja, texto);
                QString objeto, propiedad;
                const int32_t caja = plat::roundToLong(plat::leadingNumber(plat::trimBlanks(numero)));
                // The box number is the key to the object and property that the three checks below
                // work with, so an unknown box ends the loading. Its finding is recorded at once,
                // not through hallazgos.
                if (!g.booObtenerObjetoyPropiedadPorPartida(caja, objeto, propiedad)) {
                    Coleccionar(QStringLiteral("158"), GRV,
                                strMensaje(QStringLiteral("148"), GRV) + strMensaje(QStringLiteral("158"), GRV) +
                                    partida(numero),
                                p_colErrores);
                    fallo = true;
                } else if (!booValidarTipoPartidas(tipoCaja, numero, plat::trimBlanks(g.strTipoExterno(objeto, propiedad)),
                                                   hallazgos)) {
                    fallo = true;
                } else if (!booValidarTopesImportes(g, objeto, propiedad, numero, texto, tipoCaja, hallazgos)) {
                    // Every broken limit is reported; the loading goes on.
                } else if (!booAsignarFIC_DEC(g, objeto, propiedad, texto, p_colValores)) {
                    fallo = true;
                }
            }
            // Also reached when this record has failed, so the record at fault is no longer in the
            // list afterwards.
            p_Registros.removeFirst();
        }
    });
    // A broken limit leaves its value unassigned and does not stop the loop, so this is where it
    // becomes a failure. The collected texts get the 148 prefix here and are recorded even if the
    // loop ended in a fault.
    if (!hallazgos.isEmpty()) {
        fallo = true;
        plat::trap(QStringLiteral("Cargar Declaracion"), [&] {
            const QString certificado = strMensaje(QStringLiteral("148"), GRV);
            for (const QString& h : hallazgos)
                Coleccionar(QStringLiteral("148"), GRV, certificado + QLatin1Char(' ') + h, p_colErrores);
        });
    }
    return sinFallos && !fallo;
}

QString clsMI182::strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor) {
    QString valor = p_strValor;
    plat::trap(QStringLiteral("Convertir Valor FIC"), [&] {
        // Other types pass through unchanged.
        if (plat::upper(plat::trimBlanks(p_strTipo)) != P00IM) return;
        // Two digits are the least that can be split: "45" becomes ".45", and "12345" becomes
        // "123.45". Shorter text raises a fault inside the trap and is returned as it came.
        if (p_strValor.size() < 2) throw plat::err::fault(plat::err::InvalidCall);
        valor = p_strValor.left(p_strValor.size() - 2) + QLatin1Char('.') + p_strValor.right(2);
    });
    return valor;
}

bool clsMI182::booAsignarFIC_DEC(const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& p_strValor, DatosObjetos& p_colValores) {
    return plat::trap(QStringLiteral("AsignarFIC_DEC"), [&] {
        // The type the property has in memory, not the type of the box, selects the conversion
        // from text.
        const QString tipo = p_GestorObjetos.strTipoMemoria(p_strObjeto, p_strPropiedad);
        plat::Value valor;
        if (tipo == QLatin1String("CUR"))
            valor = plat::Value(FC::curCurrencyFIC_MEM(p_strValor));
        else if (tipo == QLatin1String("STR"))
            valor = plat::Value(FC::strStringFIC_MEM(p_strValor));
        else if (tipo == QLatin1String("LNG"))
            valor = plat::Value(FC::lngLongFIC_MEM(p_strValor));
        else if (tipo == QLatin1String("BOO"))
            valor = plat::Value(FC::booBooleanFIC_MEM(p_strValor));
        else {
            // An unknown type is told in a message box and not in the error collection. The false
            // result then stops the loading.
            plat::msgBox(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") +
                             p_strObjeto + QStringLiteral("' tiene un tipo desconocido '") + tipo +
                             QStringLiteral("'."),
                         plat::mb::Information, QStringLiteral("Asignar FIC_DEC"));
            return false;
        }
        // The object must already exist in p_colValores, where booNuevo put it.
        p_GestorObjetos.AsignarValor(p_strObjeto, p_strPropiedad, valor, *p_colValores.item(p_strObjeto));
        return true;
    });
}

bool clsMI182::booValidarTipoPartidas(const QString& p_strTipo, QString p_strPartida, const QString& p_strTipoEsperado,
                                      QStringList& p_colHallazgos) {
    bool iguales = false;
    const bool sinFallos = plat::trap(QStringLiteral("Validar Tipo Partidas"), [&] {
        // Works on a copy, as the parameter is taken by value; the caller's box number keeps its
        // form.
        p_strPartida = QString::number(plat::roundToLong(plat::leadingNumber(plat::trimBlanks(p_strPartida))));
        // The comparison is exact, so a difference in case or a blank in the box type counts as a
        // mismatch.
        iguales = p_strTipo == p_strTipoEsperado;
        if (!iguales)
            p_colHallazgos << strMensaje(QStringLiteral("161"), GRV) + partida(p_strPartida) + QLatin1Char(' ') +
                                  p_strTipo;
    });
    return sinFallos && iguales;
}

bool clsMI182::booValidarTopesImportes(const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                       const QString& p_strPropiedad, const QString& p_strPartida,
                                       const QString& p_strValor, const QString& p_strTipo, QStringList& p_colHallazgos) {
    bool dentro = true;
    const bool sinFallos = plat::trap(QStringLiteral("Validar Topes Importes"), [&] {
        // Types other than these two have no limit and pass.
        const QString tipo = plat::upper(plat::trimBlanks(p_strTipo));
        if (tipo == P00IM) {
            // n characters with two decimals: n - 2 nines, then .99.
            const int32_t enteros = std::clamp<int32_t>(p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad) - 2, 0, 14);
            int64_t tope = 0;
            // With a length of 5 there are 3 whole digits, so tope runs 9, 99, 999 and the limit
            // is 999.99. The cap of 14 digits keeps the limit at 18 digits when held with four
            // decimals, which fits 64 bits.
            for (int32_t i = 0; i < enteros; ++i) tope = tope * 10 + 9;
            const plat::Amount limite = plat::Amount::fromUnits(tope) + plat::Amount::fromRaw(9900);
            plat::Amount valor = FC::curCurrencyFIC_MEM(p_strValor);
            // The limit applies to the size of the amount, so -1000.00 breaks a limit of 999.99
            // just as 1000.00 does.
            if (valor.isNegative()) valor = -valor;
            if (valor > limite) {
                dentro = false;
                p_colHallazgos << strMensaje(QStringLiteral("157"), GRV) + partida(p_strPartida);
            }
        } else if (tipo == P00N0) {
            // n nines, as far as a 32-bit number reaches.
            const int32_t cifras = p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad);
            int64_t tope = 0;
            // A length of 3 gives 999. Ten nines still fit the 64-bit tope, and the next line
            // lowers them to 2147483647.
            for (int32_t i = 0; i < std::min<int32_t>(cifras, 10); ++i) tope = tope * 10 + 9;
            tope = std::min<int64_t>(tope, std::numeric_limits<int32_t>::max());
            // Compared as a double, so a number beyond 32 bits is measured against the limit
            // instead of overflowing in a conversion.
            const double valor = std::abs(plat::leadingNumber(plat::trimBlanks(p_strValor)));
            if (valor > static_cast<double>(tope)) {
                dentro = false;
                p_colHallazgos << strMensaje(QStringLiteral("159"), GRV) + partida(p_strPartida);
            }
        }
    });
    return sinFallos && dentro;
}

// ---- Print values and printing ----

bool clsMI182::booObtenerValoresCalculados(DatosObjetos& p_colValores) {
    const QString titulo = QStringLiteral("Obtener Valores Calculados");
    const objects::clsgestorObjetos& g = *clsGestorObjetos;
    bool bien = true;
    // Each value has its own trap and the results are combined with &=, so a failure in one does
    // not keep the others from being set, yet still fails the step.
    bien &= plat::trap(titulo, [&] {
        const QString version = print_support::FuncionesBasicas::strVersionAplicacion(clsGestorParametros, common::kTextoEjercicio);
        g.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("IMP_VERSION"), plat::Value(version),
                       *p_colValores.item(QStringLiteral("OTROS")));
    });
    bien &= plat::trap(titulo, [&] {
        InstanciaObjeto& dec = *p_colValores.item(DEC182);
        QString dia, mes, anyo;
        g.RecuperarValor(DEC182, QStringLiteral("DIA"), dia, dec);
        g.RecuperarValor(DEC182, QStringLiteral("MES"), mes, dec);
        g.RecuperarValor(DEC182, QStringLiteral("ANYO"), anyo, dec);
        // The printed date is the three parts as recovered, joined by single blanks; nothing is
        // padded or checked here.
        g.AsignarValor(DEC182, QStringLiteral("IMP_FECHA"),
                       plat::Value(dia + QLatin1Char(' ') + mes + QLatin1Char(' ') + anyo), dec);
    });
    bien &= plat::trap(titulo, [&] {
        InstanciaObjeto& dec = *p_colValores.item(DEC182);
        QString idioma;
        g.RecuperarValor(DEC182, QStringLiteral("IDIOMA"), idioma, dec);
        // Anything other than exactly "C" or "E", an empty language included, is replaced by "C".
        if (idioma != QLatin1String("C") && idioma != QLatin1String("E"))
            g.AsignarValor(DEC182, QStringLiteral("IDIOMA"), plat::Value(QStringLiteral("C")), dec);
    });
    return bien;
}

bool clsMI182::booImprimirDeclaracion(DatosObjetos& p_colValores, print_support::clsGestorProgreso* p_GestorProgreso) {
    const QString titulo = QStringLiteral("Imprimir Declaracion");
    bool fallo = false;
    const auto cancelado = [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); };
    // Fills the map for one kind of copy. A fault or a false result marks the whole print as
    // failed.
    const auto valoresImpresion = [&](ValoresMAC& mac) {
        bool hecho = false;
        if (!plat::trap(titulo, [&] { hecho = clsDeclaracion182().booObtenerMAC_IMP(*clsGestorObjetos, p_colValores, mac); }) ||
            !hecho)
            fallo = true;
        return hecho;
    };
    // Counts the copies that went through, to be compared at the end with the number due.
    int impresas = 0;
    const auto imprimir = [&](const ValoresMAC& mac) {
        bool impresa = false;
        if (!plat::trap(titulo, [&] {
                impresa = ClsProcesadorImpresion->ImprimirPagina(recordformat::valoresDe(mac), kPagina, kTitulo, false);
            }) ||
            !impresa)
            fallo = true;
        else
            ++impresas;
    };
    int16_t interesado = 0, administracion = 0;
    // Both counts are read before the first page, so an unusable one stops the printing before
    // anything is sent.
    if (!plat::trap(titulo, [&] {
            interesado = copias(*clsGestorParametros, QStringLiteral("COP_INT"));
            administracion = copias(*clsGestorParametros, QStringLiteral("COP_ADM"));
        }))
        fallo = true;
    // One administration copy, however many are asked for.
    if (!fallo && administracion > 0) {
        ValoresMAC mac;
        if (valoresImpresion(mac) && !cancelado()) imprimir(mac);
    }
    // A failed administration copy or a cancel keeps the donor copies from starting.
    if (!fallo && !cancelado() && interesado >= 1) {
        ValoresMAC mac;
        valoresImpresion(mac);
        // The texts are built once and serve all these copies. The cancel is asked for before each
        // one, so a long run can be stopped between copies.
        for (int16_t i = 0; i < interesado && !cancelado(); ++i) imprimir(mac);
    }
    // The document is finished even after a failure or a cancel. If that fails, the cause is kept
    // in the member from which booProcesarDeclaracion makes finding 835.
    plat::quietly([&] {
        if (!ClsProcesadorImpresion->FinalizarDocumento()) {
            fallo = true;
            m_FalloImpresion = ClsProcesadorImpresion->falloDocumento();
        }
    });
    // With 3 administration copies and 2 for the donor asked for, 1 + 2 = 3 are due, and a
    // negative donor count is taken as 0. The flag lets booProcesarDeclaracion tell a cancel that
    // came too late from one that left copies unprinted.
    m_booImpresaEntera = !fallo && impresas == (administracion > 0 ? 1 : 0) + std::max<int>(interesado, 0);
    return !fallo;
}

}  // namespace certificate_print
