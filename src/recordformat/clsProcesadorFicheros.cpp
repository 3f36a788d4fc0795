/*
 * Loads record formats from a definition file and uses them to build, identify, split, check and
 * correct records. The formats sit in m_formatos, which loading fills and the other operations
 * look up by name or by trying each format on the record, in load order. The work on fields is the
 * format's own: the methods here choose the format, pass the data on and catch failures through
 * plat::trap, so that a caller gets false, 0 or an empty text with its message. A definition file
 * therefore has to be loaded, or a format added, before records can be handled.
 */
#include "recordformat/clsProcesadorFicheros.h"

#include <QFile>
#include <cerrno>

#include "platform/FileFailure.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "recordformat/Auxiliares.h"

namespace recordformat {

namespace {
const QString kNingunFormato = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");

[[noreturn]] void tipoIncorrecto() {
    throw plat::err::fault(plat::err::TypeMismatch);
}

// The room a field takes in every operation on a record: its width, and at
// least one step even when it is empty.
int64_t extensionCampo(const ClsCampo& c) {
    // Widened to 64 bits before the sign is dropped, since the lowest 32-bit number has no
    // positive counterpart in 32 bits.
    return qMax<int64_t>(qAbs(int64_t(c.lngLongRealCampo())), 1);
}
}  // namespace

clsProcesadorFicheros::clsProcesadorFicheros() = default;

// ---- Definitions ----

bool clsProcesadorFicheros::booAgregarFormato(const QString& p_strFormato) {
    if (p_strFormato.isEmpty()) return false;
    try {
        auto f = std::make_shared<ClsFormato>();
        f->setStrNombre(p_strFormato);
        // The key is the name as the format holds it once set, not the parameter, so the duplicate
        // test and the later lookups use the same spelling.
        if (m_formatos.contains(f->strNombre())) {
            aviso(QStringLiteral("Ya hay un formato con el mismo código"),
                  QStringLiteral("Error del Formato"));
            return false;
        }
        m_formatos.add(f, f->strNombre());
        return true;
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Error del Formato"), plat::faultText(e));
        return false;
    }
}

bool clsProcesadorFicheros::booFormatos_Cargar(const QString& p_strFichero) {
    // What was loaded before is dropped first, even if the new file then cannot be read.
    // m_strFicheroCargado is filled in at the very end, so a name in it means that the whole file
    // was accepted; after a failure it stays empty, while the formats read up to that point remain
    // in m_formatos.
    m_strFicheroCargado.clear();
    m_formatos.clear();
    bool correcto = true;
    try {
        QFile fichero(plat::paths::resolve(p_strFichero));
        // Cleared so that readFailure is given the error of this open and not one left by an
        // earlier call.
        errno = 0;
        if (!fichero.open(QIODevice::ReadOnly)) {
            aviso(plat::files::readFailure(fichero.fileName(), errno), QStringLiteral("Carga Formatos"));
            return false;
        }
        const QStringList lineas = lineasFichero(fichero.readAll());
        fichero.close();
        clsTablaPtr abierta;
        // What the current format's record takes so far: every row of a
        // table counts, so a few lines cannot ask for a record of gigabytes.
        int64_t extension = 0;
        for (int numLinea = 1; numLinea <= lineas.size(); ++numLinea) {
            const QString& linea = lineas[numLinea - 1];
            if (plat::trimBlanks(linea).isEmpty()) continue;
            Valores items;
            // A definition line is split into at most its 14 items; one that cannot be split ends
            // the load. Item 1 names the format and item 2 tells a table's line by "TAB".
            if (!booFSP_COL(linea, items, m_strSeparador, 14)) {
                correcto = false;
                break;
            }
            const QString formato = textoValor(items.item(1));
            if (formato.isEmpty()) continue;
            // A line is compared with the last format alone, so the lines of one format must stand
            // together. With lines for A, A, B and A, the fourth tries to add A again,
            // booAgregarFormato refuses the duplicate and the load fails.
            if (m_formatos.isEmpty() ||
                plat::upper(plat::trimBlanks(formato)) != m_formatos.item(m_formatos.count())->strNombre()) {
                // A change of format while a table still waits for fields means that the table was
                // cut short.
                if (abierta) {
                    aviso(QStringLiteral("La tabla") + abierta->strNombre() +
                              QStringLiteral("no ha sido cargado correctamente"),
                          QStringLiteral("Preocesador Ficheros"));
                    correcto = false;
                    break;
                }
                if (!booAgregarFormato(formato)) {
                    correcto = false;
                    break;
                }
                extension = 0;
            }
            ClsFormato& actual = *m_formatos.item(m_formatos.count());
            // The counts are taken before the line is applied. Comparing them afterwards tells
            // whether the line added a field, and whether to the table or to the format.
            const int antes = actual.colCampos().count();
            const int antesTabla = abierta ? abierta->colCampos().count() : 0;
            // Kept apart because abierta may be let go below, when this line is the table's last,
            // and the field's width still has to be counted.
            const clsTablaPtr tablaLinea = abierta;
            if (plat::upper(plat::trimBlanks(textoValor(items.item(2)))) == QLatin1String("TAB")) {
                auto tabla = std::make_shared<clsTabla>();
                tabla->AsignarPropiedades(items);
                actual.AgregarTabla(tabla);
                // A table without a name is not opened, so the lines that follow it go to the
                // format as plain fields.
                abierta = tabla->strNombre().isEmpty() ? nullptr : tabla;
            } else if (abierta) {
                int32_t restantes = abierta->intCamposEsperados;
                const ElementoPtr* propia = actual.colCampos().find(abierta->strNombre());
                // Compared by object and not by name: the format may already hold another element
                // under that name, and the new table's fields must not end up in it.
                if (propia && propia->get() == abierta.get()) {
                    actual.AgregarCampoTabla(abierta->strNombre(), items, restantes);
                } else {
                    // A table refused by its format takes its own lines with it.
                    abierta->AgregarCampo(items, false);
                    restantes = abierta->intCamposEsperados;
                }
                // Once no more fields are expected the table is complete, and the next line
                // belongs to the format again.
                if (restantes <= 0) abierta.reset();
            } else {
                actual.booAgregarCampo(items, false);
            }
            // A field in a table counts once per row: a width of 10 in a table of 50 rows adds
            // 500, while a plain field of 10 adds 10. Width and rows count as at least 1, so an
            // empty field still adds something. A table the format did not take adds nothing,
            // since it is no part of the record.
            if (tablaLinea && tablaLinea->colCampos().count() > antesTabla) {
                const ElementoPtr* propia = actual.colCampos().find(tablaLinea->strNombre());
                if (propia && propia->get() == tablaLinea.get())
                    extension += extensionCampo(*tablaLinea->colCampos().item(tablaLinea->colCampos().count())) *
                                 qMax<int64_t>(qAbs(int64_t(tablaLinea->lngFilas)), 1);
            } else if (actual.colCampos().count() > antes) {
                // campo() gives null for an element that is not a field. A table's own line thus
                // adds no width; its fields add theirs as they arrive.
                if (ClsCampo* c = actual.colCampos().item(actual.colCampos().count())->campo())
                    extension += extensionCampo(*c);
            }
            // Tested after each line and not at the end, so that loading stops at the line that
            // passes the limit and the message can point to it.
            if (extension > kLongitudMaximaRegistro) {
                aviso(QStringLiteral("El formato '%1' del fichero '%2' pasa en la línea %3 de los %4 caracteres "
                                     "que puede ocupar un registro: '%5'.")
                          .arg(actual.strNombre(), p_strFichero)
                          .arg(numLinea)
                          .arg(kLongitudMaximaRegistro)
                          .arg(plat::trimBlanks(linea).left(200)),
                      QStringLiteral("Carga Formatos"));
                correcto = false;
                break;
            }
        }
        // The file ended while a table was still waiting for fields. After an earlier failure this
        // is not told as well, since that one has had its message.
        if (correcto && abierta) {
            aviso(QStringLiteral("La tabla") + abierta->strNombre() +
                      QStringLiteral("no ha sido cargado correctamente"),
                  QStringLiteral("Procesador Ficheros"));
            correcto = false;
        }
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Carga Formatos"), plat::faultText(e));
        correcto = false;
    }
    if (!correcto) return false;
    // Runs once all the lines are in, when each format has its full list of fields. One refusal
    // fails the load before the file's name is kept.
    for (const auto& f : m_formatos)
        if (!f->booAgregar_LngIni_Campos()) return false;
    m_strFicheroCargado = p_strFichero;
    return true;
}

plat::Value clsProcesadorFicheros::strNombreFormato(int16_t p_intFormato) const {
    // Positions count from 1. Outside the range the result is an empty value, not an empty text,
    // so the caller can tell it from a name.
    if (p_intFormato < 1 || p_intFormato > m_formatos.count()) return plat::Value();
    return plat::Value(m_formatos.item(p_intFormato)->strNombre());
}

int32_t clsProcesadorFicheros::lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                                                const QString& p_strCampo) const {
    // Stays 0 when the lookup throws, so a caller gets 0 along with the reported failure.
    int32_t n = 0;
    plat::trap(QStringLiteral("Longitud Campo"),
               [&] { n = m_formatos.item(p_strFormato)->lngLongitudCampo(p_strTabla, p_strCampo); });
    return n;
}

int32_t clsProcesadorFicheros::lngContadorCampo(const QString& p_strFormato,
                                                const QString& p_strCampo) const {
    int32_t n = 0;
    plat::trap(QStringLiteral("Contador Campo"),
               [&] { n = m_formatos.item(p_strFormato)->lngContadorCampo(p_strCampo); });
    return n;
}

int32_t clsProcesadorFicheros::lngNumFilasTabla(const QString& p_strFormato,
                                                const QString& p_strTabla) const {
    if (p_strFormato.isEmpty()) {
        aviso(QStringLiteral("Nombre de Formato vácio"), QStringLiteral("Número Filas Tabla"));
        return 0;
    }
    if (p_strTabla.isEmpty()) {
        aviso(QStringLiteral("Nombre de Tabla vácio"), QStringLiteral("Número de Filas Tabla"));
        return 0;
    }
    const ClsFormatoPtr* f = m_formatos.find(p_strFormato);
    // Looked up with find, which gives null for an unknown name, so this case gets its own message
    // before the table is asked for.
    if (!f) {
        aviso(plat::err::description(plat::err::SubscriptOutOfRange), QStringLiteral("Número Filas Tabla "));
        return 0;
    }
    int32_t n = 0;
    plat::trap(QStringLiteral("Número filas Tabla"), [&] { n = (*f)->lngNumFilasTabla(p_strTabla); });
    return n;
}

void clsProcesadorFicheros::ColeccionFormato(Valores& p_Datos) const {
    p_Datos.clear();
    // Each format has its own trap, so a failure with one does not keep the names of the others
    // out of the list.
    for (const auto& f : m_formatos)
        plat::trap(QStringLiteral("Formatos"), [&] { p_Datos.add(f->strNombre()); });
}

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(Valores& p_Datos) {
    bool correcto = true;
    bool sinFallo = plat::trap(QStringLiteral("Formatos"), [&] {
        p_Datos.clear();
        for (const auto& f : m_formatos)
            if (!f->booExiste_Si_No_Tabla(p_Datos)) correcto = false;
    });
    return sinFallo && correcto;
}

// ---- Converters ----

QString clsProcesadorFicheros::strCUR_FIC(plat::Amount p_curValor, int16_t p_intDecimal,
                                          const QString& p_strSeparadorDecimales, bool) const {
    // Works on the value without its sign and puts the sign back at the end. -12.5 with 2 decimals
    // and "," goes through "12.50" and "12,50" to "-12,50". With 6 decimals the four held give
    // "12.5000" and two zeros are added. A failure, such as a negative number of decimals, leaves
    // the text empty.
    QString texto;
    plat::trap(QStringLiteral("strCUR_FIC"), [&] {
        if (p_intDecimal < 0)
            throw plat::err::fault(plat::err::InvalidCall);
        const bool negativo = p_curValor.isNegative();
        const plat::Amount valor = negativo ? -p_curValor : p_curValor;
        // Four decimals at most are held; further ones are zeros.
        const int decimales = qMin<int>(p_intDecimal, 4);
        QString fijo = valor.toFixed(decimales);
        // With no decimals the separator is still written: 12 becomes "12.", or "12," when a comma
        // is given. It also assures that the replacement below finds a separator at its place.
        if (decimales == 0) fijo += QLatin1Char('.');
        fijo += QString(p_intDecimal - decimales, QLatin1Char('0'));
        if (!p_strSeparadorDecimales.isEmpty())
            fijo[fijo.size() - p_intDecimal - 1] = p_strSeparadorDecimales[0];
        texto = negativo ? QStringLiteral("-") + fijo : fijo;
    });
    return texto;
}

QString clsProcesadorFicheros::strLNG_FIC(int32_t p_lngValor) const {
    return QString::number(p_lngValor);
}
QString clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const {
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}
QString clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const {
    return p_booValor ? QStringLiteral("X") : QStringLiteral(" ");
}

void clsProcesadorFicheros::ListaTiposDeCampo(Valores& p_Col) const {
    ClsCampo::ObtenerListaTipos(p_Col);
}

bool clsProcesadorFicheros::booValidarCampo(const Valores& p_Datos, Valores& p_Errores,
                                            const QString& p_strCampo) const {
    // The format's name travels among the values under FOR_NOM. If it is absent, is not a text or
    // names no loaded format, the answer is false without a message and without an entry in
    // p_Errores.
    const plat::Value* nombre = p_Datos.find(QStringLiteral("FOR_NOM"));
    if (!nombre || !nombre->is(plat::VType::String)) return false;
    const ClsFormatoPtr* f = m_formatos.find(nombre->str());
    if (!f) return false;
    return (*f)->booValidarCampo(p_Datos, p_Errores, p_strCampo);
}

// ---- Building ----

namespace {
// The build of one line of a named format: the checks of the name and of
// the values, then the format's own build.
template <class Datos, class Construir>
QString construirCon(const Formatos& p_Formatos, const QString& p_strTipo, const Datos& p_Datos, bool p_booVacio,
                     const QString& p_strTitulo, Construir&& p_Construir) {
    // The result stays empty whenever the build is refused or throws, so callers test for an empty
    // text. The caller's function runs just when the format was found, and inside the trap, so its
    // failures are reported under the title given.
    QString linea;
    plat::trap(p_strTitulo, [&] {
        const QString nombre = plat::upper(plat::trimBlanks(p_strTipo));
        // Asked before the format is looked up: without data and with an unknown name, the message
        // is about the data.
        if (!p_booVacio && p_Datos.isEmpty()) {
            aviso(QStringLiteral("Intenta generar un registro del tipo '") + nombre +
                      QStringLiteral("' sin datos."),
                  QStringLiteral("Generar Registro"));
            return;
        }
        const ClsFormatoPtr* f = p_Formatos.find(nombre);
        if (!f) {
            plat::showFault(p_strTitulo, plat::err::description(plat::err::SubscriptOutOfRange));
            aviso(QStringLiteral("No se encuentra el formato '") + nombre + QStringLiteral("'."),
                  QStringLiteral("Generar registro"));
            return;
        }
        linea = p_Construir(**f);
    });
    return linea;
}
}  // namespace

QString clsProcesadorFicheros::construir(const QString& p_strTipo, const Valores& p_Datos,
                                         FormaValores p_forma, const QString& p_strTitulo) {
    // VAC is the one form allowed to come without data. It builds from an empty collection
    // whatever p_Datos holds, so values passed by mistake do not reach the record.
    return construirCon(m_formatos, p_strTipo, p_Datos, p_forma == FormaValores::VAC, p_strTitulo,
                        [&](const ClsFormato& f) {
                            const Valores vacia;
                            return f.strConstruirRegistro(p_forma == FormaValores::VAC ? vacia : p_Datos, p_forma);
                        });
}

QString clsProcesadorFicheros::strMAVAC_FTO(const QString& p_strTipo) {
    // The collection passed is empty, which construirCon lets through because the form is VAC;
    // with any other form it would be refused as a record without data.
    return construir(p_strTipo, Valores(), FormaValores::VAC, QStringLiteral("MAC_FTO"));
}
QString clsProcesadorFicheros::strGenerarRegistroValDefecto(const QString& p_strTipo) {
    return strMAVAC_FTO(p_strTipo);
}
QString clsProcesadorFicheros::strMAO_FTO(const QString& p_strTipo, const Valores& p_Datos) {
    return construir(p_strTipo, p_Datos, FormaValores::MAO, QStringLiteral("MAC_FTO"));
}
QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo, const Valores& p_Datos) {
    return construir(p_strTipo, p_Datos, FormaValores::MAC, QStringLiteral("MAC_FTO"));
}
QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro, const Valores& p_Datos) {
    return strMAC_FTO(p_strRegistro, p_Datos);
}
QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo, const Valores& p_Datos) {
    return construir(p_strTipo, p_Datos, FormaValores::COL, QStringLiteral("strCOL_FTO"));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo,
                                          const plat::Collection<QString>& p_Datos) {
    // Texts go straight to the format's own build from texts, with no conversion into values;
    // strCOL_FTO for texts below does convert them first. An empty collection is refused here, as
    // for values.
    return construirCon(m_formatos, p_strTipo, p_Datos, false, QStringLiteral("MAC_FTO"),
                        [&](const ClsFormato& f) { return f.strConstruirRegistro(p_Datos); });
}
QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro,
                                                  const plat::Collection<QString>& p_Datos) {
    return strMAC_FTO(p_strRegistro, p_Datos);
}
QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo,
                                          const plat::Collection<QString>& p_Datos) {
    return strCOL_FTO(p_strTipo, valoresDe(p_Datos));
}

bool clsProcesadorFicheros::booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor,
                                                const QString& p_strNombreCampo, const QString& p_strTabla,
                                                int16_t p_intNumFila, const QString& p_strFormato) {
    // With a name given the record is not identified, so a value can be put into a record that
    // does not yet hold what would identify it. The trap covers the choice of the format; the
    // assignment runs after it and changes p_strRegistro in place.
    ClsFormato* f = nullptr;
    bool elegido = plat::trap(QStringLiteral("FTO_AsignarValor"), [&] {
        f = p_strFormato.isEmpty() ? objIdentificarFormato(p_strRegistro)
                                   : m_formatos.item(p_strFormato).get();
    });
    if (!elegido || !f) return false;
    return f->BooAsignarValor(p_strRegistro, p_strValor, p_strNombreCampo, p_strTabla, p_intNumFila);
}

// ---- Identifying, splitting, extracting ----

ClsFormato* clsProcesadorFicheros::objIdentificarFormato(const QString& p_strRegistro) const {
    // The first format that accepts the record wins, so the order in the definition file decides
    // between formats that would both accept it. Null means that none did or that a test failed.
    // The pointer belongs to m_formatos and must not be kept across a new load.
    ClsFormato* encontrado = nullptr;
    plat::trap(QStringLiteral("objFormato"), [&] {
        for (const auto& f : m_formatos) {
            if (f->booIdentificarRegistro(p_strRegistro)) {
                encontrado = f.get();
                return;
            }
        }
    });
    return encontrado;
}

QString clsProcesadorFicheros::strFormato(const QString& p_strReg) const {
    ClsFormato* f = objIdentificarFormato(p_strReg);
    return f ? f->strNombre() : QString();
}

void clsProcesadorFicheros::TratarFicheroDatos(const QString& p_strFichero, Valores& p_Contenedor) {
    plat::trap(QStringLiteral("Tratamiento Datos"), [&] {
        // Each record accepted adds four items to p_Contenedor: a rule, a heading with the format,
        // another rule and the collection of its values. A line that cannot be split is told and
        // passed over, and the listing goes on.
        p_Contenedor.clear();
        QFile fichero(plat::paths::resolve(p_strFichero));
        errno = 0;
        if (!fichero.open(QIODevice::ReadOnly))
            throw plat::Error(plat::files::readFailure(fichero.fileName(), errno), plat::err::FileNotFound);
        const QStringList lineas = lineasFichero(fichero.readAll());
        // Lives outside the loop because booSecuenciaRegistros judges each record by the state
        // that the earlier ones left.
        QString estado = QStringLiteral(" ");
        int numero = 0;
        for (const QString& linea : lineas) {
            // Blank lines are counted before they are skipped, so the number in a message is the
            // line's place in the file.
            ++numero;
            if (plat::trimBlanks(linea).isEmpty()) continue;
            auto valores = nuevosValores();
            if (!booFTO_COL(linea, *valores)) {
                // Said, not swallowed: the lines after it are still listed.
                aviso(QStringLiteral("No se puede descomponer la línea %1 del fichero: '%2'")
                          .arg(numero)
                          .arg(linea),
                      QStringLiteral("Tratamiento Datos"));
                continue;
            }
            if (valores->isEmpty()) continue;
            const QString primero = textoValor(valores->item(1));
            // A record refused by the sequence is left out of the listing without a message here.
            if (!booSecuenciaRegistros(primero, estado)) continue;
            p_Contenedor.add(lineaGuiones());
            p_Contenedor.add(QStringLiteral("    Formato: ") + primero);
            p_Contenedor.add(lineaGuiones());
            p_Contenedor.add(plat::Value(valores));
        }
    });
}

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const QString& p_strRegistro, Valores& p_Datos) {
    return booFTO_COL(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_COL(const QString& p_strRegistro, Valores& p_Datos) {
    return plat::trap(QStringLiteral("FTO_COL"), [&] {
        // Cleared before the format is sought, so a record that fits no format gives false and an
        // empty collection, not the values of the previous one.
        p_Datos.clear();
        ClsFormato* f = objIdentificarFormato(p_strRegistro);
        return f && f->booObtenerValorCampoTabla(p_strRegistro, p_Datos);
    });
}

bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const QString& p_strRegistro, Valores& p_Datos,
                                                    const QString& p_strFormato) {
    return plat::trap(QStringLiteral("FTO_Campos ValoresCOL"), [&] {
        ClsFormato* f = p_strFormato.isEmpty() ? objIdentificarFormato(p_strRegistro)
                                               : m_formatos.item(p_strFormato).get();
        return f && f->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
    });
}

bool clsProcesadorFicheros::booFTO_MAO(const QString& p_strRegistro, Valores& p_Datos,
                                       QString& p_strFormato) {
    return plat::trap(QStringLiteral("FTO_MAO"), [&] {
        p_Datos.clear();
        // Purely a result here: whatever name comes in is dropped and the record is identified.
        // booFTO_MAC, in contrast, takes a name that comes in as the format to use.
        p_strFormato.clear();
        ClsFormato* f = objIdentificarFormato(p_strRegistro);
        if (!f) return false;
        p_strFormato = f->strNombre();
        return f->booCargar_Maestro(p_strRegistro, p_Datos, FormaValores::MAO);
    });
}

bool clsProcesadorFicheros::booFTO_MAC(const QString& p_strRegistro, Valores& p_Datos,
                                       QString& p_strFormato) {
    return plat::trap(QStringLiteral("FTO_MAC"), [&] {
        p_Datos.clear();
        ClsFormato* f = nullptr;
        // p_strFormato works both ways. A name given is used as it is, without testing that the
        // record belongs to that format; an empty one is filled with the format identified. A
        // caller that reuses the variable for records of different formats must empty it before
        // each call.
        if (!p_strFormato.isEmpty()) {
            f = m_formatos.item(p_strFormato).get();
        } else {
            f = objIdentificarFormato(p_strRegistro);
            if (!f) return false;
            p_strFormato = f->strNombre();
        }
        return f->booCargar_Maestro(p_strRegistro, p_Datos, FormaValores::MAC);
    });
}

bool clsProcesadorFicheros::booFTO_MAC(const QString& p_strRegistro, plat::Collection<QString>& p_Datos,
                                       QString& p_strFormato) {
    Valores valores;
    const bool correcto = booFTO_MAC(p_strRegistro, valores, p_strFormato);
    // Done after a failure too, so p_Datos holds what this call read and nothing older. A value
    // that holds a collection, such as a table's rows, arrives as an empty text.
    textosDe(valores, p_Datos);
    return correcto;
}

bool clsProcesadorFicheros::booFTO_MAP(const QString& p_strRegistro, Valores& p_Datos) {
    return plat::trap(QStringLiteral("FTO_MAO"), [&] {
        p_Datos.clear();
        ClsFormato* f = objIdentificarFormato(p_strRegistro);
        return f && f->booCargar_Maestro(p_strRegistro, p_Datos, FormaValores::MAP);
    });
}

QString clsProcesadorFicheros::strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, int16_t p_intNumFila,
                                                   const QString& p_strFormato) const {
    // The text comes as the format extracts it, with no trimming here. Without a format name each
    // call identifies the record again, so a caller that reads many fields of one record spares
    // that work by passing the name. Empty can mean an empty field, an unidentified record or a
    // failure.
    QString texto;
    plat::trap(QStringLiteral("FTO_ExtraerCampo"), [&] {
        ClsFormato* f = p_strFormato.isEmpty() ? objIdentificarFormato(p_strRegistro)
                                               : m_formatos.item(p_strFormato).get();
        if (f) texto = f->strExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    });
    return texto;
}

QString clsProcesadorFicheros::textoCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                          const QString& p_strTabla, int16_t p_intNumFila) const {
    // The typed readings below share this step, since a field padded with blanks to its width
    // would otherwise not compare or convert as intended.
    return plat::trimBlanks(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
}

int32_t clsProcesadorFicheros::lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, int16_t p_intNumFila) const {
    // The field is read outside the trap below because its extraction has its own. "  0042 "
    // becomes "0042" and then 42. A blank field counts as 0; a text that is no number is reported
    // as a type mismatch and the result stays 0.
    int32_t n = 0;
    const QString texto = textoCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    plat::trap(QStringLiteral("FTO_ExtraerCampo"), [&] {
        const QString t = texto.isEmpty() ? QStringLiteral("0") : texto;
        if (!plat::isNumeric(t)) tipoIncorrecto();
        n = plat::roundToLong(plat::leadingNumber(t));
    });
    return n;
}

bool clsProcesadorFicheros::booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                const QString& p_strTabla, int16_t p_intNumFila) const {
    const QString t = plat::upper(textoCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
    // Takes both forms that strBOO_FIC_SN and strBOO_FIC_X write for true, in either case.
    // Anything else is false, and so is a field that could not be read.
    return t == QLatin1String("S") || t == QLatin1String("X");
}

plat::Amount clsProcesadorFicheros::curFTO_ExtraerCampo(const QString& p_strRegistro,
                                                        const QString& p_strNombre, const QString& p_strTabla,
                                                        int16_t p_intNumFila, bool p_booImporte) const {
    // With p_booImporte the field holds hundredths written without a separator: "0012345" is read
    // as 12345 and becomes 123.45. Without it the number stays as read. A blank field is 0, and a
    // text that cannot be read as an amount is reported and leaves 0.
    plat::Amount valor;
    const QString texto = textoCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    plat::trap(QStringLiteral("FTO_ExtraerCampo"), [&] {
        auto leido = plat::Amount::parse(texto.isEmpty() ? QStringLiteral("0") : texto);
        if (!leido) tipoIncorrecto();
        valor = *leido;
        if (p_booImporte && !valor.isZero()) valor = valor.dividedBy(plat::Amount::fromUnits(100));
    });
    return valor;
}

plat::Amount clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const QString& p_strRegistro,
                                                               const QString& p_strNombre,
                                                               const QString& p_strTabla,
                                                               int16_t p_intNumFila) const {
    // Here the text carries its own decimal separator, so nothing is divided afterwards. A blank
    // field is read as zero.
    plat::Amount valor;
    const QString texto = textoCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    plat::trap(QStringLiteral("FTO_ExtraerCampo"), [&] {
        auto leido = plat::Amount::parse(texto.isEmpty() ? QStringLiteral("+0.000") : texto);
        if (!leido) tipoIncorrecto();
        valor = *leido;
    });
    return valor;
}

// ---- Verifying and correcting ----

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const QString& p_strRegistro, Valores& p_Errores,
                                                     QString& p_strFormato) {
    return plat::trap(QStringLiteral("FTO_Validar"), [&] {
        // Emptied first, so after the call a name in it is that of the format found. Entries are
        // added to p_Errores without clearing it, so the findings of several records can be
        // gathered in one collection.
        p_strFormato.clear();
        ClsFormato* f = objIdentificarFormato(p_strRegistro);
        if (!f) {
            p_Errores.add(kNingunFormato);
            return false;
        }
        p_strFormato = f->strNombre();
        // The null stands for the report of corrections: this call checks and lists errors.
        // strCorregirErroresFormato passes a report when it wants corrections.
        return f->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
    });
}

bool clsProcesadorFicheros::booFTO_Validar(const QString& p_strRegistro, Valores& p_Errores) {
    QString formato;
    return booFTO_Validar_Extendida(p_strRegistro, p_Errores, formato);
}

bool clsProcesadorFicheros::booVerificarRegistro(const QString& p_strRegistro, Valores& p_Errores) {
    return booFTO_Validar(p_strRegistro, p_Errores);
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const QString& p_strRegistro, Valores& p_Errores,
                                                           QString& p_strFormato) {
    // Without a name the record is identified and p_strFormato returns the format found. With one,
    // the record is checked against that format even if it would be identified as another, which
    // shows why it fails there.
    if (p_strFormato.isEmpty()) return booFTO_Validar_Extendida(p_strRegistro, p_Errores, p_strFormato);
    return plat::trap(
        QStringLiteral("booVerificarRegistro_Extendida: '") + p_strFormato + QLatin1Char('\''), [&] {
            return m_formatos.item(p_strFormato)->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
        });
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const QString& p_strRegistro, Valores& p_Errores,
                                                     const QString& p_strFormato) {
    bool correcto = plat::trap(QStringLiteral("FTO_VerificarRegistro"), [&] {
        return m_formatos.item(p_strFormato)->booVerificarRegistro(p_strRegistro, p_Errores, nullptr);
    });
    // The text is added for any false result, whether the format's name could not be resolved or
    // the check itself answered false, in which case it follows the check's own findings.
    if (!correcto) p_Errores.add(kNingunFormato);
    return correcto;
}

QString clsProcesadorFicheros::strCorregirErroresFormato(const QString& p_strRegistro,
                                                         const QString& p_strFormato,
                                                         Valores& p_colModificaciones) {
    // Returns the corrected record if anything was corrected and the record as it came if nothing
    // was. It is empty when something throws, such as the lookup of the format, so an empty result
    // must not be written back as a record.
    QString resultado;
    plat::trap(QStringLiteral("strCorregirErroresFormato"), [&] {
        ClsFormato& f = *m_formatos.item(p_strFormato);
        clsInformeErrores informe;
        // The report has to know the format and the record before the check runs, since the check
        // notes its corrections there and the corrected record is then taken from it.
        informe.Inicializar(f.strNombre(), p_strRegistro);
        // Needed by the check but not handed on: the caller learns of the changes through
        // p_colModificaciones, which is touched just when there were corrections.
        Valores errores;
        f.booVerificarRegistro(p_strRegistro, errores, &informe);
        if (informe.lngCorregidos() > 0) {
            resultado = informe.strRegistroCorregido;
            informe.InformeModificaciones(p_colModificaciones);
        } else {
            resultado = p_strRegistro;
        }
    });
    return resultado;
}

// ---- Separated lines ----

bool clsProcesadorFicheros::booDescomponerRegistro(const QString& p_strRegistro, Valores& p_Datos,
                                                   const QString& p_strSeparador, int16_t p_intCampos) {
    // The namespace is written out because the class has a method of the same name, which would
    // hide the free function.
    return recordformat::booFSP_COL(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
}

bool clsProcesadorFicheros::booFSP_COL(const QString& p_strRegistro, Valores& p_Datos,
                                       const QString& p_strSeparador, int16_t p_intCampos) {
    // Without the namespace this would call the method itself, over and over.
    return recordformat::booFSP_COL(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
}

}  // namespace recordformat
