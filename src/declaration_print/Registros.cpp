/*
 * Turns record lines into object instances, checks them and passes them on as disk and barcode
 * lines. A line is parsed into a MAO value set, loaded into instances and run through the rules
 * object that the presentation shares with everything here; errors go into the caller's
 * collection. Donor records that pass add to running totals, which booValidarDeclaracion compares
 * with the declarant's own once the donors are done. The last donor parsed by name is kept in the
 * presentation so that its barcode line need not parse it again. booApartar comes last, as it
 * drops the declarant's records and may swap its instances for stored bytes.
 */
#include "declaration_print/Registros.h"

#include <QFile>

#include "declaration_print/Apartados.h"
#include "objects/NombresObjetos.h"
#include "print_support/FuncionesImpresion.h"
#include "declaration_print/LectorDonante.h"
#include "declaration_print/PlanDonante.h"
#include "declaration_print/Principal.h"
#include "declaration_print/clsPresentacion.h"
#include "declaration_print/clsValidaciones182.h"
#include "objects/clsgestorObjetos.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace declaration_print {

namespace FEO = FuncionesEspecialesObjetos;

namespace {

// The type given with each error collected directly here; the message text is looked up by code
// and type together.
const QString GRV = QStringLiteral("GRV");

// Takes the managers and the declaration number from the presentation and leaves the complement
// empty, so the message gets no ": " suffix. booValidarDeclaracion needs a suffix and calls
// ColeccionarError itself.
void coleccionar(clsPresentacion& p, const QString& codigo, const QString& referencia, ColeccionErrores& e) {
    ColeccionarError(p.clsGestorMensajes, p.clsGestorParametros, p.clsGestorErrores, codigo, GRV,
                     p.intNumeroDeclaracion(), referencia, e, QString());
}

}  // namespace

// ================= Presenter =================

bool clsPresentador::booCargarRegistro(clsPresentacion& p_Presentacion, const QString& p_strRegistro,
                                       ColeccionErrores& p_colErrores, const QString& p_strTipo,
                                       bool& p_booDatosObligatoriosOK) {
    const QString titulo = QStringLiteral("Cargar Registro");
    // Type "6" must find one record already loaded and any other type none. A "6" that comes first
    // finds 0 instead of 1, so 020 is collected and the record is not kept; a second "6" finds 2
    // and ends the same way.
    const int esperados = p_strTipo == QLatin1String("6") ? 1 : 0;
    if (colRegistros.size() != esperados) {
        plat::trap(titulo, [&] {
            coleccionar(p_Presentacion, QStringLiteral("020"), p_Presentacion.strReferencia(), p_colErrores);
        });
        return false;
    }
    bool bien = true;
    // Kept before it is parsed, so even a record that fails below counts in the next order check,
    // and in the declarant's check for 0 or 2 presenter records.
    colRegistros << p_strRegistro;
    ValoresMAO mao;
    QString formato;
    bien &= plat::trap(titulo, [&] { return p_Presentacion.clsProcesadorFicheros->booFTO_MAO(p_strRegistro, mao, formato); });
    if (bien)
        bien &= plat::trap(titulo, [&] {
            return FEO::booMAO_MEM(*p_Presentacion.clsGestorObjetos, mao, colValores, QStringLiteral("PRESENTADOR"));
        });
    // The rules get the format set by the parser, not the type the caller passed.
    if (bien) bien &= booValidarDatos(p_Presentacion, p_colErrores, formato, p_booDatosObligatoriosOK);
    return bien;
}

// Missing mandatory data is reported through p_booDatosObligatoriosOK and not through the result.
// The flag is only ever lowered here, so the caller has to set it to true beforehand.
bool clsPresentador::booValidarDatos(clsPresentacion& p_Presentacion, ColeccionErrores& p_colErrores,
                                     const QString& p_strTipo, bool& p_booDatosObligatoriosOK) {
    const QString titulo = QStringLiteral("Validaciones");
    const QString& obj = objects::kPresentador;
    clsValidaciones182& reglas = *p_Presentacion.objValidaciones;
    bool bien = true;
    QString nif;
    plat::trap(titulo, [&] {
        // The rules object is shared by presenter, declarant and donors, so the reference that its
        // errors will carry is set anew before the checks.
        reglas.strReferencia = p_Presentacion.strReferencia();
        p_Presentacion.clsGestorObjetos->RecuperarValor(obj, QStringLiteral("NIF"), nif, *colValores.item(obj));
    });
    const bool obligatorios = plat::trap(titulo, [&] {
        return reglas.booValidarDatosObligatorios(*p_Presentacion.clsGestorObjetos, *colValores.item(obj), obj,
                                                  p_strTipo, nif, p_colErrores);
    });
    if (!obligatorios) p_booDatosObligatoriosOK = false;
    bien &= plat::trap(titulo, [&] {
        return reglas.booValidarEjercicio(colValores, obj, p_Presentacion.intEjercicio(), nif, p_colErrores);
    });
    if (p_strTipo == QLatin1String("6"))
        bien &= plat::trap(titulo, [&] { return reglas.booValidarDatosPresentador(colValores, p_colErrores); });
    return bien;
}

// ================= Declarant =================

bool clsDeclarante::booCargarRegistro(clsDeclaracion& p_Declaracion, const QString& p_strRegistro,
                                      ColeccionErrores& p_colErrores, const QString& p_strTipo,
                                      bool& p_booDatosObligatoriosOK) {
    (void)p_booDatosObligatoriosOK;
    const QString titulo = QStringLiteral("Cargar Registro");
    clsPresentacion& p = *p_Declaracion.objPresentacion;
    bool bien = true;
    int esperados = 0;
    // Record "1" creates the two instances and expects no earlier record; any other type fills
    // those same instances and expects one. With "1" then "8" the counts found are 0 and 1;
    // another "8" finds 2 and gets error 050.
    if (p_strTipo == QLatin1String("1")) {
        bien &= FEO::booAgregarObjeto(*p.clsGestorObjetos, QStringLiteral("DECLARANTE"), colValores);
        bien &= FEO::booAgregarObjeto(*p.clsGestorObjetos, QStringLiteral("DEC_182"), colValores);
    } else {
        esperados = 1;
    }
    const int presentadores = p.objPresentador->colRegistros.size();
    // The presenter has either no record at all or both of its records; a count of 1 means the
    // second never came. There is no early return, so one declarant record can collect both 030
    // and 050.
    if (presentadores != 0 && presentadores != 2) {
        plat::trap(titulo, [&] { coleccionar(p, QStringLiteral("030"), p.strReferencia(), p_colErrores); });
        bien = false;
    }
    if (colRegistros.size() != esperados) {
        plat::trap(titulo, [&] { coleccionar(p, QStringLiteral("050"), p.strReferencia(), p_colErrores); });
        bien = false;
    }
    QString formato = p_strTipo;
    if (bien) {
        colRegistros << p_strRegistro;
        ValoresMAO mao;
        bien &= plat::trap(titulo, [&] { return p.clsProcesadorFicheros->booFTO_MAO(p_strRegistro, mao, formato); });
        if (bien)
            bien &= plat::trap(titulo, [&] {
                QString nif;
                const QString propiedadNif = formato == QLatin1String("8") ? QStringLiteral("NIF_DEC_8")
                                                                           : QStringLiteral("NIF");
                if (formato == QLatin1String("8")) {
                    // The instances are filled only after this check, so for format "8" the
                    // reference has to come from the values just parsed.
                    QString ref;
                    FEO::booTextoPropiedad(mao, QStringLiteral("DECLARANTE"), QStringLiteral("REF_8"), ref);
                    p.objValidaciones->strReferencia = ref;
                } else {
                    p.objValidaciones->strReferencia = p.strReferencia();
                }
                FEO::booTextoPropiedad(mao, QStringLiteral("DECLARANTE"), propiedadNif, nif);
                // Limits are tested on the parsed values before they are loaded: a record that
                // breaks one leaves the instances as they were.
                return p.objValidaciones->booValidarTopesImportes(mao, QStringLiteral("DEC_182"), formato, nif,
                                                                  p_colErrores);
            });
        if (bien) {
            // Two variables rather than one && expression, so that DEC_182 is loaded even when
            // loading DECLARANTE fails.
            const bool a = FEO::booMAO_MEM(*p.clsGestorObjetos, mao, colValores, QStringLiteral("DECLARANTE"));
            const bool b = FEO::booMAO_MEM(*p.clsGestorObjetos, mao, colValores, QStringLiteral("DEC_182"));
            bien = a && b;
        }
    }
    if (bien) bien &= booValidarDatos(p_Declaracion, p_colErrores, formato);
    // Changed only by a record that passed everything: "8" sets it, "1" clears it, and a rejected
    // record leaves the earlier value.
    if (bien) booAdicionalCargado = formato == QLatin1String("8");
    return bien;
}

// Here, unlike for the presenter, missing mandatory data makes the result false. Each check runs
// even after an earlier one failed, so a single pass collects all the errors.
bool clsDeclarante::booValidarDatos(clsDeclaracion& p_Declaracion, ColeccionErrores& p_colErrores,
                                    const QString& p_strTipo) {
    const QString titulo = QStringLiteral("Validaciones");
    clsPresentacion& p = *p_Declaracion.objPresentacion;
    clsValidaciones182& reglas = *p.objValidaciones;
    const objects::clsgestorObjetos& gestor = *p.clsGestorObjetos;
    const QString& DECLARANTE = objects::kDeclarante;
    const QString DEC_182 = QStringLiteral("DEC_182");
    bool bien = true;
    QString nif;
    bien &= plat::trap(titulo, [&] {
        reglas.strReferencia = p_Declaracion.strReferencia();
        gestor.RecuperarValor(DECLARANTE, QStringLiteral("NIF"), nif, *colValores.item(DECLARANTE));
    });
    bien &= plat::trap(titulo, [&] {
        return reglas.booValidarDatosObligatorios(gestor, *colValores.item(DECLARANTE), DECLARANTE, p_strTipo, nif,
                                                  p_colErrores);
    });
    bien &= plat::trap(titulo, [&] {
        return reglas.booValidarDatosObligatorios(gestor, *colValores.item(DEC_182), DEC_182, p_strTipo, nif,
                                                  p_colErrores);
    });
    bien &= plat::trap(titulo, [&] {
        return reglas.booValidarEjercicio(colValores, DECLARANTE, p_Declaracion.intEjercicio(), nif, p_colErrores);
    });
    // These rules wait for record "8", when the data of both records is in the instances.
    // REG_FISCAL is written first, replacing whatever was loaded, so the rules and
    // lngRegimenFiscal read 1.
    if (p_strTipo == QLatin1String("8")) {
        bien &= plat::trap(titulo, [&] {
            gestor.AsignarValor(DECLARANTE, QStringLiteral("REG_FISCAL"), plat::Value(int32_t(1)),
                                *colValores.item(DECLARANTE));
        });
        bien &= plat::trap(titulo, [&] { return reglas.booValidarDatosDeclarante(colValores, p_colErrores); });
        bien &= plat::trap(titulo, [&] { return reglas.booValidarDatosDeclaracion(colValores, p_colErrores); });
    }
    return bien;
}

// ================= Donor group =================

bool clsGrupoDonante::booValidar(const QString& p_strRegistro, ColeccionErrores& p_colErrores) {
    const QString titulo = QStringLiteral("Validar");
    const QString& DONANTE = objects::kDonante;
    clsDeclaracion& declaracion = *objDeclaracion;
    clsPresentacion& p = *declaracion.objPresentacion;
    clsValidaciones182& reglas = *p.objValidaciones;
    const objects::clsgestorObjetos& gestor = *p.clsGestorObjetos;
    ValoresMAO mao;
    QString formato;
    if (!plat::trap(titulo, [&] { return p.clsProcesadorFicheros->booFTO_MAO(p_strRegistro, mao, formato); }))
        return false;
    reglas.strReferencia = declaracion.strReferencia();
    // Other formats are accepted without checks, do not count as donors and leave ultimoDonante as
    // it was.
    if (formato != QLatin1String("2")) return true;
    QString nifDon, nifRep;
    FEO::booTextoPropiedad(mao, DONANTE, QStringLiteral("NIF_DON"), nifDon);
    FEO::booTextoPropiedad(mao, DONANTE, QStringLiteral("NIF_REP"), nifRep);
    nifDon = plat::trimBlanks(nifDon);
    nifRep = plat::trimBlanks(nifRep);
    // Errors identify the donor by its own NIF, or by the representative's when that one is blank.
    const QString identificacion = !nifDon.isEmpty() ? nifDon : nifRep;
    bool bien = plat::trap(titulo, [&] {
        return reglas.booValidarTopesImportes(mao, DONANTE, QStringLiteral("2"), identificacion, p_colErrores);
    });
    UltimoDonante& ultimo = p.ultimoDonante;
    // The text is the key under which booCalcularRegistroPDF finds this parse. Emptying it first
    // and setting it again at the very end keeps an interrupted run from pairing a record with
    // another one's values.
    ultimo.strRegistro.clear();
    ultimo.instancia.reset();
    DatosObjetos datos;
    const bool creado = FEO::booAgregarObjeto(gestor, DONANTE, datos);
    bien &= creado;
    if (bien) {
        bien &= FEO::booMAO_MEM(gestor, mao, datos, DONANTE);
        // Copied before PORCENTAJE is set to zero below, so the barcode line starts from the
        // instance just as the record filled it. Without barcode lines the copy is not made.
        if (bien && p.booLineasCodigoBarras)
            ultimo.instancia = std::make_shared<InstanciaObjeto>(*datos.item(DONANTE));
    }
    // Depends on creado and not on bien: the instance must exist to be written to, but a record
    // over its limits still gets the zero.
    if (creado)
        bien &= plat::trap(titulo, [&] {
            gestor.AsignarValor(DONANTE, QStringLiteral("PORCENTAJE"), plat::Value(plat::Amount()),
                                *datos.item(DONANTE));
        });
    if (bien) {
        // A flag of its own, joined with &=, lets every check run, so one donor can report several
        // errors at once.
        bool chequeos = true;
        chequeos &= plat::trap(titulo, [&] {
            return reglas.booValidarDatosObligatorios(gestor, *datos.item(DONANTE), DONANTE, QStringLiteral("2"),
                                                      identificacion, p_colErrores);
        });
        chequeos &= plat::trap(titulo, [&] {
            return reglas.booValidarEjercicio(datos, DONANTE, declaracion.intEjercicio(), identificacion,
                                              p_colErrores);
        });
        LectorDonantePorNombre lector(gestor, datos);
        chequeos &= booValidarRegistro(lector, p_colErrores);
        chequeos &= plat::trap(titulo, [&] { return reglas.booValidarDatosDonante(datos, p_colErrores); });
        bien = chequeos;
    }
    // Only a donor that passed everything reaches the totals; a rejected one is missing from them
    // when booValidarDeclaracion compares.
    if (bien) {
        LectorDonantePorNombre lector(gestor, datos);
        bien = booAcumularDatosDonante(lector);
    }
    ultimo.strRegistro = p_strRegistro;
    // Moved last, as booMAO_MEM still needed it above. It is kept for a rejected donor too, so
    // asking for that record's barcode line does not parse it again.
    ultimo.mao = std::move(mao);
    return bien;
}

// Works with any reader that offers texto, referencia and nifDeclarante, so the same rules serve
// reading by name and by plan. The two rules are independent and can both fail: 130 when the
// record's declarant NIF is not that of the declaration, 230 when declarant and donor are the
// same.
template <class Lector>
bool clsGrupoDonante::booValidarRegistro(Lector& d, ColeccionErrores& p_colErrores) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Validar Registro"), [&] {
        clsPresentacion& p = *objDeclaracion->objPresentacion;
        auto leer = [&](PropDonante propiedad) { return plat::trimBlanks(d.texto(propiedad)); };
        const QString nifDec = leer(PropDonante::NIF_DEC);
        const QString referencia = d.referencia(*objDeclaracion);
        if (nifDec != d.nifDeclarante(*objDeclaracion)) {
            coleccionar(p, QStringLiteral("130"), referencia, p_colErrores);
            bien = false;
        }
        QString propia = leer(PropDonante::NIF_DON);
        // The representative's NIF stands in for a blank donor NIF. With NIF_DON blank and NIF_REP
        // equal to NIF_DEC, 230 is collected; it is also collected when all three are blank, since
        // empty texts compare equal.
        if (propia.isEmpty()) propia = leer(PropDonante::NIF_REP);
        if (nifDec == propia) {
            coleccionar(p, QStringLiteral("230"), referencia, p_colErrores);
            bien = false;
        }
    });
    // The lambda returns nothing, so trap tells only whether an error was thrown; the outcome of
    // the rules travels in bien, and both must hold.
    return sinFallos && bien;
}

template <class Lector>
bool clsGrupoDonante::booAcumularDatosDonante(Lector& d) {
    return plat::trap(QStringLiteral("Acumular Datos del Donante"), [&] {
        // Both values are read before either total changes, so a read that throws leaves the count
        // and the sum in step.
        const plat::Amount dinero = d.importe(PropDonante::DON_DIN);
        const QString revocacion = d.texto(PropDonante::REVOCACION);
        ++lngTotalDonantes;
        // A donor with any non-blank REVOCACION counts as a donor but adds no money. After 100
        // with it blank and 20 with it filled in, lngTotalDonantes is 2 and curDonDin 100.
        if (plat::upper(plat::trimBlanks(revocacion)).isEmpty()) curDonDin += dinero;
    });
}

// ================= Declaration =================

clsDeclaracion::clsDeclaracion()
    : objDeclarante(std::make_unique<clsDeclarante>()), objGrupoDonante(std::make_unique<clsGrupoDonante>()) {}

clsDeclaracion::~clsDeclaracion() = default;

// Cuts the back pointers before releasing the parts. Afterwards the methods that go through
// objPresentacion or objDeclarante must not be called; booApartar tests objDeclarante and answers
// true, and a second Terminar finds nothing left to do.
void clsDeclaracion::Terminar() {
    objPresentacion = nullptr;
    if (objGrupoDonante) objGrupoDonante->objDeclaracion = nullptr;
    objGrupoDonante.reset();
    objDeclarante.reset();
}

// Swaps the declarant's instances for bytes held by the presentation and keeps only their position
// in m_tramoApartado. True does not prove that this happened: with no instances, or when they
// cannot be turned into bytes, they stay in memory. The kept records are dropped in either case,
// so booGuardarRegistroPDFDeclarante has to run before.
bool clsDeclaracion::booApartar() {
    if (m_booApartada || !objDeclarante) return true;
    // Assigned empty, not cleared: a cleared list keeps its room.
    objDeclarante->colRegistros = QStringList();
    QByteArray bytes;
    if (objDeclarante->colValores.isEmpty() ||
        !apartados::booBytesInstancias(*objPresentacion->clsGestorObjetos, objDeclarante->colValores, bytes))
        return true;
    QString nif;
    // Read while the instances are still in memory, because booLeerNif answers from m_strNif once
    // the flag is set.
    const bool conNif = booLeerNif(nif);
    // Nothing is dropped until the bytes are stored; on failure the declaration goes on reading
    // from memory.
    if (!objPresentacion->booApartar(bytes, m_tramoApartado)) return false;
    // Left unset when the NIF could not be read, so that booLeerNif goes on answering false
    // afterwards, as it did before.
    if (conNif) m_strNif = nif;
    objDeclarante->colValores = DatosObjetos();
    m_booApartada = true;
    return true;
}

// Gets the NIF without rebuilding instances that were put aside, which strNifDeclarante does on
// each call. When none was kept it answers false and leaves p_strNif untouched.
bool clsDeclaracion::booLeerNif(QString& p_strNif) const {
    if (m_booApartada) {
        if (m_strNif) p_strNif = *m_strNif;
        return m_strNif.has_value();
    }
    return plat::quietly([&] {
        // Taken by position: items count from 1, and record "1" adds DECLARANTE before DEC_182.
        // Changing that order would read the wrong object here.
        objPresentacion->clsGestorObjetos->RecuperarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), p_strNif,
                                                          *objDeclarante->colValores.item(1));
    });
}

// The result belongs to the caller and can be changed without touching the declaration. Instances
// put aside are rebuilt from their bytes on every call; those in memory are copied one by one,
// with their keys, and an empty entry stays empty.
DatosObjetos clsDeclaracion::datosDeclarante() const {
    if (m_booApartada)
        return apartados::instanciasDeBytes(*objPresentacion->clsGestorObjetos,
                                            objPresentacion->bytesApartados(m_tramoApartado));
    DatosObjetos copia;
    const DatosObjetos& propios = objDeclarante->colValores;
    for (int i = 1; i <= propios.count(); ++i) {
        const InstanciaObjetoPtr& instancia = propios.item(i);
        copia.add(instancia ? std::make_shared<InstanciaObjeto>(*instancia) : nullptr, propios.keyAt(i));
    }
    return copia;
}

QString clsDeclaracion::strDeclarante(const QString& p_strPropiedad) const {
    QString v;
    DatosObjetos traidos;
    // traidos owns the rebuilt instances and must outlive datos, which only refers to them. Both
    // branches name existing objects, so instances still in memory are read without a copy.
    const DatosObjetos& datos = m_booApartada ? (traidos = datosDeclarante()) : objDeclarante->colValores;
    FEO::LeerValor(*objPresentacion->clsGestorObjetos, QStringLiteral("DECLARANTE"), p_strPropiedad,
                   *datos.item(QStringLiteral("DECLARANTE")), v);
    return v;
}

// Remembered only once the instances are put aside, because until then record "8" may still bring
// REF_8. A failed read gives an empty text and is not remembered, so the next call tries again.
QString clsDeclaracion::strReferencia() const {
    if (m_strReferencia) return *m_strReferencia;
    QString v;
    const bool leida = plat::trap(QStringLiteral("Referencia"), [&] { v = strDeclarante(QStringLiteral("REF_8")); });
    // Instances put aside change no more.
    if (leida && m_booApartada) m_strReferencia = v;
    return v;
}

QString clsDeclaracion::strNifDeclarante() const {
    QString v;
    plat::trap(QStringLiteral("Nif declarante"), [&] { v = strDeclarante(QStringLiteral("NIF")); });
    return v;
}

// Answers 0 when the value cannot be read, the trapped error being the only other sign.
int32_t clsDeclaracion::lngRegimenFiscal() const {
    int32_t v = 0;
    plat::trap(QStringLiteral("Régimen fiscal declarante"), [&] {
        DatosObjetos traidos;
        const DatosObjetos& datos = m_booApartada ? (traidos = datosDeclarante()) : objDeclarante->colValores;
        FEO::LeerValor(*objPresentacion->clsGestorObjetos, QStringLiteral("DECLARANTE"), QStringLiteral("REG_FISCAL"),
                       *datos.item(QStringLiteral("DECLARANTE")), v);
    });
    return v;
}

// Compares the totals declared in DEC_182 with those the donors added up, so it belongs after the
// last donor. It reads DEC_182 straight from colValores, which booApartar empties, and so must run
// before that.
bool clsDeclaracion::booValidarDeclaracion(ColeccionErrores& p_colErrores) {
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Validar Declaración"), [&] {
        clsPresentacion& p = *objPresentacion;
        const objects::clsgestorObjetos& gestor = *p.clsGestorObjetos;
        const InstanciaObjeto& dec = *objDeclarante->colValores.item(QStringLiteral("DEC_182"));
        int32_t totalDon = 0;
        plat::Amount dinero;
        gestor.RecuperarValor(QStringLiteral("DEC_182"), QStringLiteral("TOT_DON"), totalDon, dec);
        gestor.RecuperarValor(QStringLiteral("DEC_182"), QStringLiteral("IMP_DON_DIN"), dinero, dec);
        const QString complemento = QStringLiteral("NIF = ") + strNifDeclarante();
        auto error = [&](const char* codigo) {
            ColeccionarError(p.clsGestorMensajes, p.clsGestorParametros, p.clsGestorErrores,
                             QString::fromLatin1(codigo), GRV, p.intNumeroDeclaracion(), strReferencia(),
                             p_colErrores, complemento);
            bien = false;
        };
        // Both comparisons are exact and independent. Declared TOT_DON 3 and IMP_DON_DIN 150 agree
        // with donors of 100, 50 and a revoked 20, which make 3 and 150; had one been rejected,
        // the count of 2 would collect 560.
        if (objGrupoDonante->lngTotalDonantes != totalDon) error("560");
        if (objGrupoDonante->curDonDin != dinero) error("550");
    });
    return sinFallos && bien;
}

bool clsDeclaracion::booGuardarRegistro(const QString& p_strRegistro, QString& p_strTipo) {
    const QString titulo = QStringLiteral("Guardar Registros");
    bool bien = true;
    QString registro = p_strRegistro;
    clsPresentacion& p = *objPresentacion;
    // The three fields are written into the local copy, so the disk line carries them while the
    // record kept in colRegistros does not. A record "2" is not altered, so its text still matches
    // ultimoDonante below.
    if (p_strTipo == QLatin1String("1")) {
        bien &= plat::trap(titulo, [&] {
            QString origen;
            p.clsGestorObjetos->RecuperarValor(QStringLiteral("OTROS"), QStringLiteral("ORIGEN_FICHERO"), origen,
                                               *p.colOtros.item(QStringLiteral("OTROS")));
            return p.clsProcesadorFicheros->booFTO_AsignarValor(registro, origen, QStringLiteral("ORIGEN_FIC"),
                                                                QString(), 0);
        });
        bien &= plat::trap(titulo, [&] {
            return p.clsProcesadorFicheros->booFTO_AsignarValor(registro, QStringLiteral("D"),
                                                                QStringLiteral("SOPORTE"), QString(), 0);
        });
        bien &= plat::trap(titulo, [&] {
            return p.clsProcesadorFicheros->booFTO_AsignarValor(registro, p.strSelloDigital,
                                                                QStringLiteral("SELLO"), QString(), 0);
        });
    }
    // The line is written even when a field could not be set; bien keeps that failure for the
    // result and holds back the barcode line.
    if (!p.booGuardarLineaDisco(registro, tramoDisco)) bien = false;
    // Record "1"'s barcode line waits for record "8" (booGuardarRegistroPDFDeclarante).
    if (bien && p_strTipo == QLatin1String("2") && p.booLineasCodigoBarras) {
        bool construido = false;
        QString pdf = booCalcularRegistroPDF(registro, p_strTipo, construido);
        if (!construido) return false;
        const QString oem = print_support::FuncionesBasicas::strConvertirHOST_OEM(pdf);
        if (!p.booGuardarLineaPDF(oem, tramoPDF)) bien = false;
    }
    return bien;
}

// Writes the disk line only. A donor that also needs its barcode line has to go through
// booGuardarRegistro.
bool clsDeclaracion::booGuardarDonante(QLatin1String p_Registro) {
    return objPresentacion->booGuardarLineaDisco(p_Registro, tramoDisco);
}

// Needs the records still in colRegistros, so it answers false after booApartar has emptied them,
// even when no barcode lines are wanted. With records but no barcode lines it succeeds without
// writing.
bool clsDeclaracion::booGuardarRegistroPDFDeclarante() {
    if (objDeclarante->colRegistros.isEmpty()) return false;
    if (!objPresentacion->booLineasCodigoBarras) return true;
    bool construido = false;
    QString pdf = booCalcularRegistroPDF(objDeclarante->colRegistros.first(), QStringLiteral("1"), construido);
    if (!construido) return false;
    return objPresentacion->booGuardarLineaPDF(print_support::FuncionesBasicas::strConvertirHOST_OEM(pdf), tramoPDF);
}

QString clsDeclaracion::booCalcularRegistroPDF(const QString& p_strRegistro, const QString& p_strTipo,
                                               bool& p_booCorrecto) {
    // Raised only at the very end and only for a non-empty result, so each early return and any
    // trapped error reads as failure.
    p_booCorrecto = false;
    QString resultado;
    plat::trap(QStringLiteral("Calcular Registro PDF"), [&] {
        clsPresentacion& p = *objPresentacion;
        const objects::clsgestorObjetos& gestor = *p.clsGestorObjetos;
        ValoresMAC mac;
        if (p_strTipo == QLatin1String("1")) {
            // The declarant as its records "1" and "8" carry it: the amounts
            // stay in hundredths, as the barcode records hold them.
            DatosObjetos datos;
            if (!FEO::booAgregarObjeto(gestor, QStringLiteral("DECLARANTE"), datos)) return;
            if (!FEO::booAgregarObjeto(gestor, QStringLiteral("DEC_182"), datos)) return;
            // For type "1" p_strRegistro is not used: all the kept records are parsed again, in
            // the order they came, into these new instances, which the REG_FISCAL written by
            // booValidarDatos has not touched.
            for (const QString& r : objDeclarante->colRegistros) {
                ValoresMAO mao;
                QString formato;
                if (!p.clsProcesadorFicheros->booFTO_MAO(r, mao, formato)) return;
                if (!FEO::booMAO_MEM(gestor, mao, datos, QStringLiteral("DECLARANTE"))) return;
                if (!FEO::booMAO_MEM(gestor, mao, datos, QStringLiteral("DEC_182"))) return;
            }
            // All four objects add to the same mac, so OTROS and the presenter must be loaded
            // before a declarant's barcode line is asked for.
            gestor.booObtenerMAC_FIC(*datos.item(QStringLiteral("DECLARANTE")), QStringLiteral("DECLARANTE"), mac);
            gestor.booObtenerMAC_FIC(*datos.item(QStringLiteral("DEC_182")), QStringLiteral("DEC_182"), mac);
            gestor.booObtenerMAC_FIC(*p.colOtros.item(QStringLiteral("OTROS")), QStringLiteral("OTROS"), mac);
            gestor.booObtenerMAC_FIC(*p.objPresentador->colValores.item(QStringLiteral("PRESENTADOR")),
                                     QStringLiteral("PRESENTADOR"), mac);
            if (!FEO::booObtenerImportesEspeciales(gestor, datos, QStringLiteral("DEC_182"), mac)) return;
            resultado = p.clsProcesadorPDF->strGenerarRegistro(QStringLiteral("1"), mac);
        } else if (p_strTipo == QLatin1String("2")) {
            DatosObjetos datos;
            UltimoDonante& ultimo = p.ultimoDonante;
            // There are three ways to the donor's values: the same text with an instance takes
            // that instance; the same text without one loads a new instance from the parse kept by
            // booValidar; any other text is parsed from scratch.
            const bool mismo = p_strRegistro == ultimo.strRegistro;
            if (mismo && ultimo.instancia) {
                // Handed over, not copied, as one line is expected per donor. If the pointer is
                // then empty, a second request for the same record goes through ultimo.mao, which
                // stays.
                datos.add(std::move(ultimo.instancia), QStringLiteral("DONANTE"));
            } else {
                if (!FEO::booAgregarObjeto(gestor, QStringLiteral("DONANTE"), datos)) return;
                // Declared outside the inner block because mao may point to it until the load
                // below.
                ValoresMAO propio;
                const ValoresMAO* mao = &ultimo.mao;
                if (!mismo) {
                    QString formato;
                    if (!p.clsProcesadorFicheros->booFTO_MAO(p_strRegistro, propio, formato)) return;
                    mao = &propio;
                }
                if (!FEO::booMAO_MEM(gestor, *mao, datos, QStringLiteral("DONANTE"))) return;
            }
            gestor.booObtenerMAC_FIC(*datos.item(QStringLiteral("DONANTE")), QStringLiteral("DONANTE"), mac);
            if (!FEO::booObtenerImportesEspeciales(gestor, datos, QStringLiteral("DONANTE"), mac)) return;
            resultado = p.clsProcesadorPDF->strGenerarRegistro(QStringLiteral("2"), mac);
        } else {
            return;
        }
        p_booCorrecto = !resultado.isEmpty();
    });
    return resultado;
}

// The template bodies are in this source file, so code elsewhere that uses the plan reader needs
// these two instantiations to link. The reader by name is instantiated through its use in
// booValidar; a further reader used elsewhere needs lines of its own.
template bool clsGrupoDonante::booValidarRegistro(LectorDonantePlan&, ColeccionErrores&);
template bool clsGrupoDonante::booAcumularDatosDonante(LectorDonantePlan&);

}  // namespace declaration_print
