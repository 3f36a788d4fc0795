/*
 * Reads, edits and writes custom fixed-width record layouts held in an INI file, and uses them to
 * split, check and generate record lines. A file object owns formats and a format owns fields,
 * each level loading and saving its own section through one shared in-memory Document, with fields
 * in sections named after their format. Most steps run inside plat::trap, so a failure turns into
 * a false result and does not escape to the caller. GenerarDatosCalculados derives the field
 * numbers, the record length and the list of key fields; it has to run after the fields change,
 * because identifying records, generating lines and saving a single field rely on those results.
 */
#include "recordformat/FormatosPersonalizados.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/BFG_FINI.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/Auxiliares.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace recordformat {

namespace {

using common::BFG_FINI::booGuardarINI;
using common::BFG_FINI::EscribirINI;
using common::BFG_FINI::strLeerINI;
using plat::ini::Document;

// Builds the numeric part of section names: 7 becomes "07", as in "Formato07" or
// "Formato07_Campo07". Loading and saving must both go through here, or the sections written would
// not be found again.
QString dosCifras(int32_t n) {
    return plat::formatZeroPadded(n, 2);
}
QString sn(bool b) {
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

// A number of the file: a value that is not one is an error.
int32_t numeroINI(const QString& valor) {
    // The throw is meant for a caller inside plat::trap, which turns it into a failed load of that
    // one value.
    if (!plat::isNumeric(valor)) throw plat::err::fault(plat::err::TypeMismatch);
    return plat::roundToLong(plat::leadingNumber(valor));
}

// Whole numbers below 1e15 are written without point or exponent, so 12.0 gives "12". Anything
// else gets up to 15 significant digits, so 0.5 gives "0.5".
QString textoNumero(double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 15);
}

// A position or length of the file: no record reaches beyond the longest
// one a format may describe.
int32_t dentroDelRegistro(const Document& fichero, const QString& seccion, const QString& clave,
                          int32_t valor) {
    // Only the upper bound is checked. Zero and negative values pass, and strExtraerValor answers
    // an empty text for them.
    if (valor > kLongitudMaximaRegistro)
        throw plat::Error(QStringLiteral("El fichero '%1' tiene en la sección [%2] %3=%4, más de los %5 "
                                         "caracteres que puede ocupar un registro.")
                              .arg(fichero.file(), seccion, clave)
                              .arg(valor)
                              .arg(kLongitudMaximaRegistro),
                          plat::err::Overflow);
    return valor;
}

// A count of sections of the file: a file cannot hold more of them than it
// has sections, so a larger count is refused before anything is read.
int32_t cuentaSecciones(const Document& fichero, const QString& seccion, const QString& clave, int32_t valor) {
    // With 12 sections in the file, a declared count of 13 throws here. The count drives a loading
    // loop, so this keeps a damaged number from creating a huge run of empty elements.
    if (valor > fichero.sectionCount())
        throw plat::Error(QStringLiteral("El fichero '%1' declara en la sección [%2] %3=%4, pero solo tiene %5 "
                                         "secciones.")
                              .arg(fichero.file(), seccion, clave)
                              .arg(valor)
                              .arg(fichero.sectionCount()),
                          plat::err::SubscriptOutOfRange);
    return valor;
}

// Result of scanning a text for digits. digitos holds the leading digits and ceros says that none
// of them was other than zero, which is also true of an empty text. "00A5" gives numerico false,
// digitos "00" and ceros true.
struct Numerico {
    bool numerico = true;
    QString digitos;
    bool ceros = true;
};

// Scans from the left up to the first character that is not a digit.
Numerico comprobarNumerico(const QString& valor) {
    // An empty text never enters the loop and so counts as numeric and as all zeros; booValidar
    // depends on that to report a missing number as empty and not as a wrong type.
    Numerico n;
    for (QChar c : valor) {
        if (c.unicode() < '0' || c.unicode() > '9') {
            n.numerico = false;
            break;
        }
        // Added only after the digit test, so the offending character and all that follows it stay
        // out of digitos.
        n.digitos += c;
        if (c != QLatin1Char('0')) n.ceros = false;
    }
    return n;
}

const QString kNoPertenece = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles");

}  // namespace

// ---- Field ----

bool clsFPCampo::booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato,
                            int32_t p_lngNumero) const {
    // Reads the existing file first so that its other sections survive the write of this one.
    Document fichero(p_strFichero);
    const bool correcto = booGuardar(fichero, p_strClaveFormato, p_lngNumero);
    // The write comes first in the condition: were correcto tested first, one failed key would
    // keep the keys that did succeed from reaching the disk.
    return booGuardarINI(fichero) && correcto;
}

bool clsFPCampo::booGuardar(Document& p_docFichero, const QString& p_strClaveFormato, int32_t p_lngNumero) const {
    const QString titulo = QStringLiteral("Guardar campo de formato personalizado");
    // The format's section name is the prefix: format 1, field 3 is "Formato01_Campo03".
    const QString seccion = p_strClaveFormato + QStringLiteral("_Campo") + dosCifras(p_lngNumero);
    const std::pair<QString, QString> claves[] = {
        {QStringLiteral("NOMBRE"), strNombre},
        {QStringLiteral("OBLIGATORIO"), sn(booObligatorio)},
        {QStringLiteral("CLAVE"), sn(booClave)},
        {QStringLiteral("DES_CAS"), strDescripcionCAS},
        {QStringLiteral("DES_EUS"), strDescripcionEUS},
        {QStringLiteral("TIPO"), strTipo},
        {QStringLiteral("P_INICIAL"), QString::number(lngPosicionInicial)},
        {QStringLiteral("LONGITUD"), QString::number(lnglongitud)},
        {QStringLiteral("LMAX"), QString::number(lngLongitudMaxima)},
        {QStringLiteral("VDEF"), strValorDefecto},
        {QStringLiteral("IMPORTABLE"), sn(booImportable)},
        {QStringLiteral("MODIFICABLE"), sn(booModificable)},
        {QStringLiteral("TAG"), strTag},
        {QStringLiteral("CONTADOR"), QString::number(lngContador)},
    };
    // One key that fails marks the save as failed, but the remaining keys are still written.
    bool correcto = true;
    for (const auto& par : claves) {
        // A key that could not be written is a failed save, not a silent one.
        if (!plat::trap(titulo, [&] {
                if (!EscribirINI(p_docFichero, seccion, par.first, par.second)) correcto = false;
            }))
            correcto = false;
    }
    return correcto;
}

bool clsFPCampo::booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI,
                           int32_t p_lngNumero) {
    return booCargar(Document(p_strFichero), p_strClaveFormatoINI, p_lngNumero);
}

// Loads every property in its own step, so a bad value leaves the others loaded and only turns the
// result to false. A member whose step throws keeps the value it had before.
bool clsFPCampo::booCargar(const Document& p_docFichero, const QString& p_strClaveFormatoINI,
                           int32_t p_lngNumero) {
    const QString titulo = QStringLiteral("Cargar campo de formato personalizado");
    const QString seccion = p_strClaveFormatoINI + QStringLiteral("_Campo") + dosCifras(p_lngNumero);
    auto leer = [&](const char16_t* clave, const char16_t* defecto) {
        return strLeerINI(p_docFichero, seccion, QString::fromUtf16(clave), QString::fromUtf16(defecto));
    };
    // Reads a position or length, with "0" when the key is absent, and refuses one that is not a
    // number or exceeds the longest record.
    auto posicion = [&](const char16_t* clave) {
        return dentroDelRegistro(p_docFichero, seccion, QString::fromUtf16(clave), numeroINI(leer(clave, u"0")));
    };
    bool correcto = true;
    auto paso_ = [&](const std::function<void()>& f) {
        if (!plat::trap(titulo, f)) correcto = false;
    };
    paso_([&] { strNombre = leer(u"NOMBRE", u""); });
    paso_([&] { booObligatorio = leer(u"OBLIGATORIO", u"N") == QLatin1String("S"); });
    paso_([&] { booClave = leer(u"CLAVE", u"N") == QLatin1String("S"); });
    paso_([&] { strDescripcionCAS = leer(u"DES_CAS", u""); });
    paso_([&] { strDescripcionEUS = leer(u"DES_EUS", u"@"); });
    paso_([&] { strTipo = leer(u"TIPO", u"TXT"); });
    paso_([&] { lngPosicionInicial = posicion(u"P_INICIAL"); });
    paso_([&] { lnglongitud = posicion(u"LONGITUD"); });
    // Start and length may each fit while their sum does not: start 90 and length 20 end at 109.
    // The step uses the two members just loaded, so it must follow both reads.
    paso_([&] { dentroDelRegistro(p_docFichero, seccion, QStringLiteral("P_INICIAL+LONGITUD-1"), lngPosicionFinal()); });
    paso_([&] { lngLongitudMaxima = numeroINI(leer(u"LMAX", u"0")); });
    paso_([&] { strValorDefecto = leer(u"VDEF", u""); });
    paso_([&] { booImportable = leer(u"IMPORTABLE", u"S") == QLatin1String("S"); });
    paso_([&] { booModificable = leer(u"MODIFICABLE", u"S") == QLatin1String("S"); });
    paso_([&] { strTag = leer(u"TAG", u""); });
    // Converted without the isNumeric test of numeroINI, so that test cannot reject a section that
    // lacks CONTADOR.
    paso_([&] { lngContador = plat::roundToLong(plat::leadingNumber(leer(u"CONTADOR", u""))); });
    // Has to wait until strTipo is loaded, since the normal form depends on the type: "ab " is
    // kept as "AB" in a TXT field and "007" as "7" in a NUM field.
    strValorDefecto = strValorClave(strValorDefecto);
    return correcto;
}

// Last column of the field, counted from 1 and inclusive: start 5 and length 3 end at 7. The sum
// is made in 64 bits and clamped, so extreme values cannot overflow the 32-bit result.
int32_t clsFPCampo::lngPosicionFinal() const {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(lngPosicionInicial) + lnglongitud - 1, INT32_MIN,
                                                    INT32_MAX));
}

// Columns count from 1 while mid counts from 0. A record that ends inside the field gives the part
// it has: start 5 and length 3 on "ABCDEF" give "EF". A record that ends before the field, or a
// start or length of zero or less, gives an empty text.
QString clsFPCampo::strExtraerValor(const QString& p_strRegistro) const {
    if (lnglongitud <= 0 || lngPosicionInicial <= 0 || p_strRegistro.size() < lngPosicionInicial)
        return QString();
    return p_strRegistro.mid(lngPosicionInicial - 1, lnglongitud);
}

// Brings a value to the form in which key values are compared, so "007" equals "7" in a NUM field
// and "ab " equals "AB" in a TXT field. Any other type gives an empty text, which makes all values
// of such a field compare equal.
QString clsFPCampo::strValorClave(const QString& p_strValor) const {
    try {
        if (strTipo == QLatin1String("NUM"))
            return plat::trimBlanks(textoNumero(plat::leadingNumber(p_strValor)));
        if (strTipo == QLatin1String("TXT")) return plat::upper(plat::trimBlanks(p_strValor));
        return QString();
    } catch (const std::exception& e) {
        // A failed conversion is shown to the user and the value goes back untouched, so the
        // caller still has something to compare.
        plat::showFault(QString(), plat::faultText(e));
        return p_strValor;
    }
}

// Reports the two failures separately, and both may be set at once: an obligatory NUM field
// holding "0A" is a type error and, as its leading digits are all zeros, also counts as empty. A
// type other than NUM and TXT passes without checks.
bool clsFPCampo::booValidar(const QString& p_strValor, bool& p_booErrorObligatorio,
                            bool& p_booErrorTipo) const {
    p_booErrorObligatorio = false;
    p_booErrorTipo = false;
    bool vacio = false;
    if (strTipo == QLatin1String("NUM")) {
        const Numerico n = comprobarNumerico(p_strValor);
        p_booErrorTipo = !n.numerico;
        // In a number, zeros count as no value, so "000" does not satisfy an obligatory field.
        vacio = n.ceros;
    } else if (strTipo == QLatin1String("TXT")) {
        // Only a text of length zero counts as empty here; blanks are not trimmed first.
        vacio = p_strValor.isEmpty();
    }
    p_booErrorObligatorio = booObligatorio && vacio;
    return !p_booErrorObligatorio && !p_booErrorTipo;
}

// Finds the value by field name and fits it to the field's width. A name that is not in the
// collection is treated as an empty text, which fills a NUM field with zeros and a TXT field with
// blanks.
QString clsFPCampo::strObtenerValorSalida(const Valores& p_colValores) const {
    QString resultado;
    plat::trap(QStringLiteral("Obtener Valor Salida"), [&] {
        const plat::Value* v = p_colValores.find(strNombre);
        QString valor = v ? plat::trimBlanks(textoValor(*v)) : QString();
        const int32_t L = lnglongitud;
        if (strTipo == QLatin1String("NUM")) {
            // Only the digits before the first other character survive, after telling the user:
            // "12A4" in a NUM field of length 4 is written as "0012".
            const Numerico n = comprobarNumerico(valor);
            if (!n.numerico) {
                plat::msgBox(QStringLiteral("Intenta asignar un valor no numérico '") + valor +
                                 QStringLiteral("' al campo '") + strNombre + QStringLiteral("'.\n") +
                                 QStringLiteral("El valor que será asignado será: '") + n.digitos +
                                 QLatin1Char('\''),
                             plat::mb::Information, QStringLiteral("Fichero con Formato Personalizado"));
                valor = n.digitos;
            }
            // Numbers are aligned to the right and lose their leading digits when too long: with
            // length 3, "7" gives "007" and "12345" gives "345". The qMax matters because
            // QString::right returns the whole text for a negative count.
            resultado = valor.size() >= L ? valor.right(qMax(L, 0)) : QString(L - valor.size(), u'0') + valor;
        } else if (strTipo == QLatin1String("TXT")) {
            // Texts are aligned to the left and lose their end when too long: with length 3, "A"
            // is padded with two blanks and "ABCDE" gives "ABC".
            resultado = valor.size() >= L ? valor.left(qMax(L, 0)) : valor + QString(L - valor.size(), u' ');
        } else {
            // Neither padded nor cut; strGenerarRegistro limits what reaches the line.
            resultado = valor;
        }
    });
    return resultado;
}

// The values are added without keys, so a reader can tell them apart only by position; a new one
// in the middle would shift all that follow. ObtenerDatosFormato puts the format name and the
// ordinal before them.
void clsFPCampo::ObtenerDatosCampo(Valores& p_colValores) const {
    plat::trap(QStringLiteral("Obtener Datos Campo"), [&] {
        p_colValores.add(lngPosicionInicial);
        p_colValores.add(lngPosicionFinal());
        p_colValores.add(lnglongitud);
        p_colValores.add(strTipo);
        p_colValores.add(strValorDefecto);
        p_colValores.add(strNombre);
        p_colValores.add(strDescripcionCAS);
        p_colValores.add(booObligatorio);
        p_colValores.add(booClave);
        p_colValores.add(lnglongitud);
        // An importable field still adds an empty text, which keeps the row at the same number of
        // values.
        p_colValores.add(booImportable ? QString() : QStringLiteral("IMPORTACION_OCULTO"));
    });
}

// ---- Format ----

clsFPFormato::clsFPFormato() : m_campos(std::make_shared<CamposFP>()) {}

// Depends on lngNumero, so the number must be set before any section of the format is read or
// written.
QString clsFPFormato::strClaveFormatoINI() const {
    return QStringLiteral("Formato") + dosCifras(lngNumero);
}

bool clsFPFormato::booGuardar(const QString& p_strFichero, int32_t p_lngNumero) {
    Document fichero(p_strFichero);
    const bool correcto = booGuardar(fichero, p_lngNumero);
    return booGuardarINI(fichero) && correcto;
}

bool clsFPFormato::booGuardar(Document& p_docFichero, int32_t p_lngNumero) {
    bool correcto = true;
    const bool sinFallo = plat::trap(QStringLiteral("Guardar Formato Personalizado"), [&] {
        // Saving gives the format the number it is saved under, and the section name on the next
        // line is built from it.
        lngNumero = p_lngNumero;
        const QString seccion = strClaveFormatoINI();
        const std::pair<const char16_t*, QString> claves[] = {
            {u"NOMBRE", strNombre},
            {u"DES_CAS", strDescripcionCAS},
            {u"DES_EUS", strDescripcionEUS},
            {u"NUM_CAMPOS", QString::number(m_campos->count())}};
        for (const auto& [clave, valor] : claves)
            if (!EscribirINI(p_docFichero, seccion, QString::fromUtf16(clave), valor)) correcto = false;
        // Fields are numbered by their place in the collection, from 1, whatever lngNumero they
        // hold. Sections left from a longer earlier save are not removed here; NUM_CAMPOS keeps
        // booCargar from reading them.
        for (int i = 1; i <= m_campos->count(); ++i)
            if (!m_campos->item(i)->booGuardar(p_docFichero, seccion, i)) correcto = false;
    });
    return sinFallo && correcto;
}

// Writes to the section given by the numbers of the format and of the field, so both must be up to
// date; clsFPFichero calls GenerarDatosCalculados before coming here.
bool clsFPFormato::booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const {
    bool correcto = false;
    plat::trap(QStringLiteral("Guardar Campo"),
         [&] { correcto = p_objCampo.booGuardar(p_strFichero, strClaveFormatoINI(), p_objCampo.lngNumero); });
    return correcto;
}

bool clsFPFormato::booCargar(const QString& p_strFichero, int32_t p_lngNumero) {
    return booCargar(Document(p_strFichero), p_lngNumero);
}

bool clsFPFormato::booCargar(const Document& p_docFichero, int32_t p_lngNumero) {
    const QString titulo = QStringLiteral("Cargar Formato Personalizado");
    bool correcto = true;
    lngNumero = p_lngNumero;
    // Starts from an empty collection, so fields of an earlier load cannot mix with the new ones.
    // The number was set just before because the section name needs it.
    m_campos = std::make_shared<CamposFP>();
    const QString seccion = strClaveFormatoINI();
    // Stays at 0 when NUM_CAMPOS cannot be read or is refused, and then no field is loaded.
    int32_t campos = 0;
    auto paso_ = [&](const std::function<void()>& f) {
        if (!plat::trap(titulo, f)) correcto = false;
    };
    paso_([&] { strNombre = strLeerINI(p_docFichero, seccion, QStringLiteral("NOMBRE"), QString()); });
    paso_(
        [&] { strDescripcionCAS = strLeerINI(p_docFichero, seccion, QStringLiteral("DES_CAS"), QString()); });
    paso_([&] {
        strDescripcionEUS = strLeerINI(p_docFichero, seccion, QStringLiteral("DES_EUS"), QStringLiteral("@"));
    });
    paso_([&] {
        campos = cuentaSecciones(
            p_docFichero, seccion, QStringLiteral("NUM_CAMPOS"),
            numeroINI(strLeerINI(p_docFichero, seccion, QStringLiteral("NUM_CAMPOS"), QStringLiteral("0"))));
    });
    for (int32_t i = 1; i <= campos; ++i) {
        auto campo = std::make_shared<clsFPCampo>();
        // A field with any property that failed is left out of the collection and makes the whole
        // load false, but the following fields are still read so that their problems come out in
        // the same run.
        if (!campo->booCargar(p_docFichero, seccion, i)) {
            correcto = false;
            continue;
        }
        paso_([&] { m_campos->add(campo, campo->strNombre); });
    }
    // Runs after failures too, so the numbers, the length and the key list match the fields that
    // did load.
    GenerarDatosCalculados();
    return correcto;
}

// Replaces the content of p_colValores with the record's values, keyed by field name or by
// counter. When non-importable fields are not wanted they still get an entry, with an empty text,
// so a lookup by name finds them.
void clsFPFormato::ObtenerValores(const QString& p_strRegistro, Valores& p_colValores,
                                  bool p_booRecuperarNoImportables, bool p_booRecuperarConNombre) const {
    plat::trap(QStringLiteral("Obtener Valores"), [&] {
        p_colValores.clear();
        for (const auto& c : *m_campos) {
            const QString valor = c->booImportable || p_booRecuperarNoImportables
                                      ? c->strExtraerValor(p_strRegistro)
                                      : QString();
            // By counter the key is "K_" and the number, "K_7" for counter 7, and fields whose
            // counter is zero or negative are left out.
            if (p_booRecuperarConNombre)
                p_colValores.add(valor, c->strNombre);
            else if (c->lngContador > 0)
                p_colValores.add(valor, QStringLiteral("K_") + QString::number(c->lngContador));
        }
    });
}

bool clsFPFormato::booIdentificarRegistro(const QString& p_strRegistro) const {
    bool identifica = false;
    plat::trap(QStringLiteral("Identificar Registro"), [&] {
        // Without key fields there is nothing to recognise a record by, so the format never
        // matches; otherwise it would accept every record.
        if (m_claves.isEmpty()) return;
        // Every key field must match, and the first difference ends the search. Both sides are
        // normalised, so a record with "001" matches a NUM key whose value is "1".
        for (const auto& c : m_claves)
            if (c->strValorClave(c->strExtraerValor(p_strRegistro)) != c->strValorClave(c->strValorDefecto))
                return;
        identifica = true;
    });
    return identifica;
}

// Can be run again at any time, as it starts from zero. A field's number is its place in the
// collection, which is also the number of its section in the file.
void clsFPFormato::GenerarDatosCalculados() {
    m_lngLongitud = 0;
    m_claves.clear();
    int32_t numero = 0;
    for (const auto& c : *m_campos) {
        plat::trap(QStringLiteral("Crear Indice Campos Clave"), [&] {
            c->lngNumero = ++numero;
            // The length is the furthest column reached and not the sum of lengths, so gaps count:
            // fields at 1-5 and 10-12 give 12.
            m_lngLongitud = qMax(m_lngLongitud, c->lngPosicionFinal());
            if (c->booClave) m_claves.add(c, c->strNombre);
        });
    }
}

// Checks all the fields without stopping at the first failure, so p_colErrores gathers the
// messages of the whole record. p_colDatos must be keyed by field name.
bool clsFPFormato::booValidar(const Valores& p_colDatos, Valores& p_colErrores,
                              bool p_booValidarCamposNoImportables,
                              bool p_booValidarCamposObligatorios) const {
    bool correcto = true;
    for (const auto& c : *m_campos) {
        // The value of a non-importable field may have been left empty by ObtenerValores, and
        // checking it would report an obligatory field as missing.
        if (!c->booImportable && !p_booValidarCamposNoImportables) continue;
        if (!plat::trap(QStringLiteral("Validar Registro Tipo '") + strNombre + QStringLiteral("'."), [&] {
                const QString valor = textoValor(p_colDatos.item(c->strNombre));
                bool obligatorio = false, tipo = false;
                if (c->booValidar(valor, obligatorio, tipo)) return;
                correcto = false;
                if (p_booValidarCamposObligatorios && obligatorio)
                    p_colErrores.add(QStringLiteral("Campo obligatorio vacío: '") + c->strNombre +
                                     QStringLiteral("'."));
                if (tipo)
                    p_colErrores.add(QStringLiteral("El campo '") + c->strNombre +
                                     QStringLiteral("' es númerico, pero tiene contenido alfanumérico: '") +
                                     valor + QStringLiteral("'."));
            }))
            correcto = false;
    }
    return correcto;
}

void clsFPFormato::ObtenerDatosFormato(Valores& p_colDatos) const {
    int32_t ordinal = 0;
    for (const auto& c : *m_campos) {
        plat::trap(QStringLiteral("Obtener datos Formato"), [&] {
            // Each field gets a collection of its own, since the row is stored in p_colDatos
            // through its pointer; reusing one would mix the fields.
            auto fila = nuevosValores();
            fila->add(strNombre);
            fila->add(++ordinal);
            c->ObtenerDatosCampo(*fila);
            p_colDatos.add(plat::Value(fila));
        });
    }
}

// ---- File ----

clsFPFichero::clsFPFichero() : m_formatos(std::make_shared<FormatosFP>()) {}

// Succeeds only if every format loads. All of them are tried even after a failure, so that one run
// shows every problem.
bool clsFPFichero::booCargar(const QString& p_strFichero) {
    const QString titulo = QStringLiteral("Cargar Formato");
    m_formatos = std::make_shared<FormatosFP>();
    const Document fichero(p_strFichero);
    bool correcto = true;
    int32_t formatos = 0;
    auto paso_ = [&](const std::function<void()>& f) {
        if (!plat::trap(titulo, f)) correcto = false;
    };
    const QString general = QStringLiteral("General");
    paso_([&] { strDescripcionCAS = strLeerINI(fichero, general, QStringLiteral("DES_CAS"), QString()); });
    paso_([&] { strDescripcionEUS = strLeerINI(fichero, general, QStringLiteral("DES_EUS"), QString()); });
    // Without a usable count there is nothing to loop over, so the load ends here and not with an
    // empty but apparently correct file.
    if (!plat::trap(titulo, [&] {
            formatos = cuentaSecciones(
                fichero, general, QStringLiteral("NUM_FORMATOS"),
                numeroINI(strLeerINI(fichero, general, QStringLiteral("NUM_FORMATOS"), QString())));
        }))
        return false;
    for (int32_t i = 1; i <= formatos; ++i) {
        auto formato = std::make_shared<clsFPFormato>();
        if (!formato->booCargar(fichero, i)) {
            correcto = false;
            continue;
        }
        // The name is the key by which the other methods find a format.
        paso_([&] { m_formatos->add(formato, formato->strNombre); });
    }
    if (!correcto) return false;
    GenerarDatosCalculados();
    // Kept only after a complete load; booGuardarCampo and booModificarCampo write to this path.
    m_strFichero = p_strFichero;
    return true;
}

bool clsFPFichero::booGuardar(const QString& p_strFichero) {
    bool correcto = true;
    // The whole file is read once, changed in memory and written once.
    Document fichero(p_strFichero);
    const bool sinFallo = plat::trap(QStringLiteral("Guardar Formato"), [&] {
        const QString general = QStringLiteral("General");
        if (!EscribirINI(fichero, general, QStringLiteral("DES_CAS"), strDescripcionCAS)) correcto = false;
        if (!EscribirINI(fichero, general, QStringLiteral("DES_EUS"), strDescripcionEUS)) correcto = false;
        if (!EscribirINI(fichero, general, QStringLiteral("NUM_FORMATOS"), QString::number(m_formatos->count())))
            correcto = false;
        // Formats are numbered by their place in the collection, which also updates the lngNumero
        // of each.
        for (int i = 1; i <= m_formatos->count(); ++i)
            if (!m_formatos->item(i)->booGuardar(fichero, i)) correcto = false;
    });
    // The write is the first operand so that an earlier failure cannot skip it through
    // short-circuiting.
    return booGuardarINI(fichero) && sinFallo && correcto;
}

// Numbers the formats by position and then refreshes each one; the format's number is what selects
// its section in the file.
void clsFPFichero::GenerarDatosCalculados() {
    int32_t numero = 0;
    for (const auto& f : *m_formatos) {
        plat::trap(QStringLiteral("Crear Indice Formatos"), [&] {
            f->lngNumero = ++numero;
            f->GenerarDatosCalculados();
        });
    }
}

// Writes one field back to the file last loaded, leaving the other sections as they are on disk.
bool clsFPFichero::booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo) {
    const QString titulo = QStringLiteral("Guadar Campo: '") + p_strCampo +
                           QStringLiteral("' del Formato '") + p_strFormato + QStringLiteral("'.");
    if (m_strFichero.isEmpty()) {
        plat::msgBox(QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."),
                     plat::mb::Information, titulo);
        return false;
    }
    bool correcto = false;
    plat::trap(titulo, [&] {
        // Brings the numbers into line with the current positions first, because they decide which
        // section is written.
        GenerarDatosCalculados();
        const clsFPFormato& f = *m_formatos->item(p_strFormato);
        correcto = f.booGuardarCampo(m_strFichero, *f.colCampos().item(p_strCampo));
    });
    return correcto;
}

// Replaces the field that has the same name as p_objCampo, keeping its place, and saves just that
// field if a file has been loaded. Without a file, the change stays in memory and still counts as
// correct.
bool clsFPFichero::booModificarCampo(const QString& p_strFormato, const clsFPCampoPtr& p_objCampo) {
    const QString titulo = QStringLiteral("Modificar Campo");
    clsFPFormato* f = nullptr;
    if (!plat::trap(titulo, [&] { f = m_formatos->item(p_strFormato).get(); })) {
        plat::msgBox(QStringLiteral("No se pudo hallar el formato '") + p_strFormato + QStringLiteral("'."));
        return false;
    }
    int posicion = 0;
    if (!plat::trap(titulo, [&] {
            posicion = f->colCampos().indexOf(p_objCampo->strNombre);
            // The result is not used: the call is there for the fault it raises when the name is
            // missing, which makes the trap return false.
            if (posicion == 0) f->colCampos().item(p_objCampo->strNombre);
        })) {
        plat::msgBox(QStringLiteral("No se pudo encontrar el campo '") + p_objCampo->strNombre +
                     QStringLiteral("' del formato '") + p_strFormato + QStringLiteral("'."));
        return false;
    }
    bool correcto = plat::trap(titulo, [&] {
        // The key is read before the removal, while the position still refers to the old field.
        // Inserting at the same position keeps the order, so field 3 is still saved in the section
        // ending in "_Campo03".
        const QString clave = f->colCampos().keyAt(posicion);
        f->colCampos().remove(posicion);
        f->colCampos().insertBefore(posicion, p_objCampo, clave);
        // The new object brings its own lngNumero; this sets it to its position and rebuilds the
        // key list, both before the save below.
        f->GenerarDatosCalculados();
    });
    if (correcto && !m_strFichero.isEmpty()) correcto = f->booGuardarCampo(m_strFichero, *p_objCampo);
    return correcto;
}

// Same work as booRecuperarValoresRegistro, with the values keyed by counter.
bool clsFPFichero::booFTO_MAC(const QString& p_strRegistro, Valores& p_colValores, QString& p_strFormato,
                              bool p_booValidar, bool p_booRecuperarValoresNoImportables,
                              Valores* p_colErrores) {
    return booRecuperarValoresRegistro(p_strRegistro, p_colValores, p_strFormato, p_booValidar,
                                       p_booRecuperarValoresNoImportables, p_colErrores, true);
}

// Splits a record with the named format, or looks for the format when p_strFormato is empty and
// returns its name there. The result is false if no format matches, if a step fails or if the
// requested validation finds errors; in this last case p_colValores is already filled.
bool clsFPFichero::booRecuperarValoresRegistro(const QString& p_strRegistro, Valores& p_colValores,
                                               QString& p_strFormato, bool p_booValidar,
                                               bool p_booRecuperarValoresNoImportables, Valores* p_colErrores,
                                               bool p_booPorContador) {
    // Takes the messages when the caller passes no collection, so the code below need not test for
    // null.
    Valores propios;
    Valores& errores = p_colErrores ? *p_colErrores : propios;
    bool correcto = false;
    plat::trap(QStringLiteral("Validar Registro"), [&] {
        const clsFPFormato* formato = nullptr;
        if (p_strFormato.isEmpty()) {
            // The first format that matches wins, so the order of the formats decides when a
            // record fits several.
            for (const auto& f : *m_formatos) {
                if (f->booIdentificarRegistro(p_strRegistro)) {
                    formato = f.get();
                    p_strFormato = f->strNombre;
                    break;
                }
            }
            if (!formato) {
                errores.add(kNoPertenece);
                return;
            }
        } else {
            // A format given by name is used as it is, without checking that the record's key
            // fields match it.
            formato = m_formatos->item(p_strFormato).get();
        }
        formato->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables,
                                !p_booPorContador);
        // The values are extracted by now, so without validation this is already the result.
        correcto = true;
        if (p_booValidar) {
            // Values keyed by counter cannot be checked by field name: the
            // check reads the record's values by name.
            Valores porNombre;
            if (p_booPorContador)
                formato->ObtenerValores(p_strRegistro, porNombre, p_booRecuperarValoresNoImportables, true);
            // Fields that are not importable stay out of the check, even when their values were
            // recovered.
            if (!formato->booValidar(p_booPorContador ? porNombre : p_colValores, errores, false, true))
                correcto = false;
        }
    });
    return correcto;
}

// Converts formats of the file processor into custom ones and adds them to this file in memory;
// nothing is saved. With p_colFormatos null it takes them all, otherwise those listed by name or
// by position.
bool clsFPFichero::booImportarFormato(clsProcesadorFicheros& p_ProcesadorFicheros,
                                      const Valores* p_colFormatos) {
    const QString titulo = QStringLiteral("Importar Formato");
    bool correcto = true;
    Formatos& origen = p_ProcesadorFicheros.colFormatos();
    Valores pendientes;
    if (p_colFormatos) {
        for (const auto& v : *p_colFormatos) pendientes.add(v);
    } else {
        // From last to first: with three formats the queue is 3, 2, 1, and they are added in that
        // order.
        for (int32_t i = origen.count(); i >= 1; --i) pendientes.add(i);
    }
    while (!pendientes.isEmpty()) {
        // Copied before the removal, since the entry is still needed afterwards to find the
        // format.
        const plat::Value entrada = pendientes.item(1);
        pendientes.remove(1);
        ClsFormato* fp = nullptr;
        if (!plat::trap(titulo, [&] {
                // A text is looked up as a key and anything else as a position, so the text "2"
                // means a format named 2 and not the second one.
                fp = entrada.is(plat::VType::String)
                         ? origen.item(entrada.str()).get()
                         : origen.item(plat::roundToLong(plat::leadingNumber(textoValor(entrada)))).get();
            })) {
            correcto = false;
            continue;
        }
        // A custom format is a flat list of fields with no repeated groups. The format is skipped
        // with a message, and this alone does not turn the result to false.
        if (fp->booTieneTabla()) {
            plat::msgBox(QStringLiteral("No se puede importar el formato '") + fp->strNombre() +
                         QStringLiteral("' ya que contiene tablas."));
            continue;
        }
        auto nuevo = std::make_shared<clsFPFormato>();
        nuevo->strNombre = fp->strNombre();
        // The whole conversion shares one trap and the format is added at its end, so a fault in
        // any field leaves the format out instead of adding it half built.
        if (!plat::trap(titulo, [&] {
                for (const auto& e : fp->colCampos()) {
                    ClsCampo* c = e->campo();
                    if (!c) continue;
                    auto campo = std::make_shared<clsFPCampo>();
                    campo->strNombre = c->strNombreCampo;
                    // A field that defines the record type becomes a key field. Its blind value,
                    // copied below as the default, is then what booIdentificarRegistro compares
                    // with the record, and the field is marked as not modifiable.
                    campo->booClave = c->booDefineTipo;
                    campo->booObligatorio = c->booObligatorio;
                    campo->lnglongitud = c->lngLongRealCampo();
                    campo->lngPosicionInicial = c->lngPosicionInicial();
                    campo->strDescripcionCAS = c->strCampoDescripcion;
                    campo->strDescripcionEUS = QStringLiteral("@");
                    campo->booModificable = !c->booDefineTipo;
                    campo->booImportable = c->booImportable();
                    campo->strValorDefecto = c->strCampoCiego;
                    campo->lngContador = c->lngContador;
                    // Custom formats validate and pad just NUM and TXT, so the other kinds are
                    // reduced to one of the two: FTO_CENT becomes NUM, and the rest become TXT
                    // after a message.
                    if (c->strTipoCampo == QLatin1String("NUM") ||
                        c->strTipoCampo == QLatin1String("FTO_CENT")) {
                        campo->strTipo = QStringLiteral("NUM");
                    } else if (c->strTipoCampo == QLatin1String("TXT")) {
                        campo->strTipo = QStringLiteral("TXT");
                    } else {
                        plat::msgBox(QStringLiteral("Campo de tipo no convertible '") + c->strTipoCampo +
                                     QStringLiteral("' , se asume TEXTO.\n Formato: ") + fp->strNombre() +
                                     QStringLiteral("\n Campo: ") + c->strNombreCampo);
                        campo->strTipo = QStringLiteral("TXT");
                    }
                    nuevo->colCampos().add(campo, campo->strNombre);
                }
                // Must come after the last field is added, or the length and the key list would
                // miss some of them.
                nuevo->GenerarDatosCalculados();
                m_formatos->add(nuevo, nuevo->strNombre);
            }))
            correcto = false;
    }
    return correcto;
}

// Builds a line from values keyed by field name. Any fault gives an empty text, never a line that
// is partly filled.
QString clsFPFichero::strGenerarRegistro(const QString& p_strFormato, const Valores& p_colValores) {
    QString registro;
    bool correcto = plat::trap(QStringLiteral("Generar Registro"), [&] {
        const clsFPFormato& f = *m_formatos->item(plat::trimBlanks(p_strFormato));
        // Starts as blanks over the full length, so columns that no field covers stay blank. Where
        // fields overlap, the later one in the collection overwrites the earlier.
        registro = QString(qMax(f.lnglongitud(), 0), u' ');
        for (const auto& c : f.colCampos()) {
            // Columns start at 1; a lower start would give a negative index below.
            if (c->lngPosicionInicial <= 0)
                throw plat::err::fault(plat::err::InvalidCall);
            const QString texto = c->strObtenerValorSalida(p_colValores);
            const qsizetype inicio = c->lngPosicionInicial - 1;
            // Takes the smallest of the field's length, the text's length and the room left in the
            // line, so the replacement never changes the line's length. With start 3, length 4 and
            // "0012" in a line of 10, inicio is 2 and n is min(4, 4, 8) = 4.
            const qsizetype n =
                qMin<qsizetype>(qMin<qsizetype>(c->lnglongitud, texto.size()), registro.size() - inicio);
            if (n > 0) registro.replace(inicio, n, texto.left(n));
        }
    });
    return correcto ? registro : QString();
}

// Adds one row per field to p_colDatos without clearing it, so the rows of several formats can be
// gathered in one collection.
void clsFPFichero::ObtenerDatosFormato(const QString& p_strFormato, Valores& p_colDatos) {
    plat::trap(QStringLiteral("Obtener datos Formato"),
         [&] { m_formatos->item(p_strFormato)->ObtenerDatosFormato(p_colDatos); });
}

}  // namespace recordformat
