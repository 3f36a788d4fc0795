/*
 * Loads the parameters of a print run, checks them and answers them by name, by counter or as a
 * number. Loading the configuration fills m_colConfiguracion, and loading the parameter INI walks
 * those lines to fill m_colValores, so the configuration comes first and validation last. Both
 * collections are keyed by the parameter name, which ties a value to its definition. OZK stands
 * apart: the configuration may not define it, and its value is read from the INI on request.
 * Failures inside plat::trap reach the caller as false, an empty text or 0.
 */
#include "print_support/clsGestorParametros.h"

#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "print_support/frmCargarParametros.h"

namespace print_support {

namespace cp = campo_parametro;

namespace {

// The default Dialogo. False means only that the controls could not be built; whether the user
// accepted travels in p_booAceptado. Without windows the dialog is never run, so both outputs
// carry the values the form had after its controls were created.
bool dialogoModal(const LineasConfiguracion& p_colLineas, bool& p_booAceptado, QString& p_strFicheroINI) {
    frmCargarParametros dialogo;
    // Collections count from 1, and the key goes along with each line so that the form can find it
    // by parameter name.
    for (int i = 1; i <= p_colLineas.count(); ++i)
        dialogo.colPlantillaForm.add(p_colLineas.item(i), p_colLineas.keyAt(i));
    if (!dialogo.booCrearControles()) return false;
    if (booSinVentanas())
        plat::msgBox(
            QStringLiteral("No se pueden introducir los parámetros: el programa se ejecuta sin ventanas"),
            plat::mb::Information, QStringLiteral("Cargar Parámetros"));
    else
        dialogo.exec();
    p_booAceptado = dialogo.booAceptar;
    p_strFicheroINI = dialogo.strFicheroINI;
    return true;
}

// p_strTexto must end with an opening quote, which this closes: with key "Copias" and section
// "General" the text ends "'Copias' de la sección 'General'".
QString mensajeValidacion(const QString& p_strTexto, const LineaConfiguracionParametro& p_linea) {
    return p_strTexto + p_linea.item(cp::Clave) + QStringLiteral("' de la sección '") +
           p_linea.item(cp::Seccion) + QLatin1Char('\'');
}

}  // namespace

clsGestorParametros::clsGestorParametros() : m_dialogo(dialogoModal) {}

// Replaces the configuration with the file's lines. On a failure the lines accepted before the bad
// one stay loaded, so a false result must not be followed by the parameter load.
bool clsGestorParametros::booCargar_FicConfiguracion(const QString& p_strFichero) {
    // Two flags are needed: leido turns false when something throws, while the plain returns
    // inside the lambda count as success for the trap and are told apart by correcto.
    bool correcto = true;
    const bool leido = plat::trap(QStringLiteral("Cargar Configuración"), [&] {
        m_colConfiguracion.clear();
        plat::LineReader lector(plat::LineEnds::CrOrCrLf);
        if (!lector.open(p_strFichero))
            throw plat::Error(plat::localText("No se puede leer el fichero de configuración: %1",
                                              "Ezin da konfigurazio-fitxategia irakurri: %1")
                                  .arg(plat::files::readFailure(p_strFichero)),
                              plat::err::FileNotFound);
        while (!lector.atEnd()) {
            const QString linea = lector.readLine();
            if (plat::trimBlanks(linea).isEmpty()) continue;
            auto campos = std::make_shared<LineaConfiguracionParametro>();
            if (!FuncModuloImpresion::booSepararCampos(linea, *campos, QStringLiteral("|"), 9)) {
                correcto = false;
                return;
            }
            const QString nombre = campos->item(cp::Nombre);
            // strParametro answers OZK from the INI before it looks at the values, so a configured
            // parameter of that name could never be read through it.
            if (plat::upper(plat::trimBlanks(nombre)) == QStringLiteral("OZK")) {
                plat::msgBox(QStringLiteral("No se puede utilizar OZK como parametro"));
                correcto = false;
                return;
            }
            // Checked here rather than left to the add, so that the message can give the parameter
            // and its line. The name is the key just as it stands in the file, blanks included.
            if (m_colConfiguracion.contains(nombre))
                throw plat::Error(QStringLiteral("El parámetro '%1' está repetido en la línea %2")
                                      .arg(nombre)
                                      .arg(lector.lineNumber()),
                                  plat::err::KeyInUse);
            m_colConfiguracion.add(campos, nombre);
        }
    });
    return leido && correcto;
}

// Fills one value for each configured parameter. A false result with p_booAceptado false means
// that the user did not accept the dialog; with p_booAceptado true, the load itself failed. The
// old values are dropped first, so a failed load does not leave them behind.
bool clsGestorParametros::booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado) {
    return plat::trap(QStringLiteral("Cargar Parámetros"), [&] {
        p_booAceptado = true;
        m_colValores.clear();
        QString fichero = p_strFichero;
        // The dialog is asked only when no file was named; the INI it hands back is then read like
        // one from the command line.
        if (fichero.isEmpty()) {
            bool aceptado = false;
            if (!m_dialogo(m_colConfiguracion, aceptado, fichero)) return false;
            p_booAceptado = aceptado;
        }
        if (fichero.isEmpty()) return false;
        // Set before the values are read because BooOzk later goes back to this same file.
        strFicheroParametros = fichero;
        for (const LineaConfiguracionParametroPtr& linea : m_colConfiguracion) {
            QString defecto = linea->item(cp::Defecto);
            // This mark in the default field stands for the system's default printer. With no
            // printer installed the default becomes empty, which validation can then refuse if the
            // parameter is mandatory.
            if (plat::upper(plat::trimBlanks(defecto)) == QStringLiteral("$(PRINTER)"))
                defecto = plat::installedPrinters().isEmpty() ? QString() : plat::defaultPrinter();
            QString valor = strLeerINI(fichero, linea->item(cp::Seccion), linea->item(cp::Clave), defecto);
            // An entry that is present but blank in the INI also takes the default, so a parameter
            // with a default cannot be emptied from the file.
            if (valor.isEmpty()) valor = defecto;
            const QString nombre = linea->item(cp::Nombre);
            if (m_colValores.contains(nombre)) m_colValores.remove(nombre);
            m_colValores.add(valor, nombre);
        }
        return true;
    });
}

// Stops at the first parameter that fails and describes it in p_strError, which is empty on
// success. Types other than NUM and TXT pass unchecked, and a parameter without a loaded value is
// treated as empty.
bool clsGestorParametros::booValidarParametros(QString& p_strError) {
    p_strError.clear();
    for (const LineaConfiguracionParametroPtr& linea : m_colConfiguracion) {
        const bool obligatorio = linea->item(cp::Obligatorio) == QStringLiteral("S");
        const QString tipo = plat::upper(plat::trimBlanks(linea->item(cp::Tipo)));
        const QString* p = m_colValores.find(linea->item(cp::Nombre));
        const QString valor = p ? *p : QString();
        if (tipo == QStringLiteral("NUM")) {
            if (!valor.isEmpty() && !plat::isNumeric(valor)) {
                p_strError = mensajeValidacion(
                    QStringLiteral("Error en Fichero de Parámetros. No hay un dato numérico en la entrada '"),
                    *linea);
                return false;
            }
            // Mandatory numbers must be above zero, not merely present: "0" and "-3" fail here,
            // yet both pass when the parameter is optional, as does an empty value.
            if (obligatorio && !(plat::leadingNumber(valor) > 0)) {
                p_strError = mensajeValidacion(
                    QStringLiteral(
                        "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la "
                        "entrada '"),
                    *linea);
                return false;
            }
        } else if (tipo == QStringLiteral("TXT")) {
            if (obligatorio && valor.isEmpty()) {
                p_strError = mensajeValidacion(
                    QStringLiteral("Error en Fichero de Parámetros. Se espera un valor en la entrada '"),
                    *linea);
                return false;
            }
        }
    }
    return true;
}

// An unknown name raises an error inside the trap and gives an empty text, the same result as a
// parameter whose value is empty.
QString clsGestorParametros::strParametro(const QString& p_strNombre) {
    if (plat::upper(plat::trimBlanks(p_strNombre)) == QStringLiteral("OZK"))
        return BooOzk() ? QStringLiteral("S") : QStringLiteral("N");
    QString valor;
    plat::trap(QStringLiteral("strParametro"), [&] {
        const QString* p = m_colValores.find(p_strNombre);
        if (!p)
            throw plat::Error(QStringLiteral("No existe el parámetro '%1'").arg(p_strNombre),
                              plat::err::SubscriptOutOfRange);
        valor = *p;
    });
    return valor;
}

// Removes before adding because a key can be held only once. A name that the configuration does
// not define is accepted too.
void clsGestorParametros::setStrParametro(const QString& p_strNombre, const QString& p_strValor) {
    plat::trap(QStringLiteral("Establecer valor Parámetro"), [&] {
        if (m_colValores.contains(p_strNombre)) m_colValores.remove(p_strNombre);
        m_colValores.add(p_strValor, p_strNombre);
    });
}

// Gives 0 when the text is not numeric, so 0 alone does not tell a failure from a real zero.
// Fractions are rounded, not cut off.
int32_t clsGestorParametros::lngParametro(const QString& p_strNombre) {
    const QString texto = strParametro(p_strNombre);
    int32_t valor = 0;
    plat::trap(QStringLiteral("lngParametro"), [&] {
        if (!plat::isNumeric(texto))
            throw plat::Error(
                QStringLiteral("El parámetro '%1' no es un número: '%2'").arg(p_strNombre, texto),
                plat::err::TypeMismatch);
        valor = plat::roundToLong(plat::leadingNumber(texto));
    });
    return valor;
}

// Finds a value by the counter field of its configuration line; the first match wins. The
// comparison is numeric, so a counter written "03" answers to 3, and lines with a non-numeric
// counter are passed over. No match gives an empty text without an error.
QString clsGestorParametros::strParametroCont(int16_t p_intContador) {
    QString valor;
    plat::trap(QStringLiteral("strParametro"), [&] {
        for (const LineaConfiguracionParametroPtr& linea : m_colConfiguracion) {
            const QString contador = linea->item(cp::Contador);
            if (plat::isNumeric(contador) && plat::leadingNumber(contador) == p_intContador) {
                const QString* p = m_colValores.find(linea->item(cp::Nombre));
                if (p) valor = *p;
                return;
            }
        }
    });
    return valor;
}

// Depends on the path stored by booCargar_FicParametros; with none it shows a message and answers
// false. The INI is consulted on each call, an absent entry counts as "N", and "s" or " S " count
// as yes.
bool clsGestorParametros::BooOzk() {
    if (plat::trimBlanks(strFicheroParametros).isEmpty())
        plat::msgBox(QStringLiteral("No se puede recupera Ozk antes de cargar el fichero de parámetros"));
    if (strFicheroParametros.isEmpty()) return false;
    const QString ozk = strLeerINI(strFicheroParametros, QStringLiteral("Parametros"), QStringLiteral("OZK"),
                                   QStringLiteral("N"));
    return plat::upper(plat::trimBlanks(ozk)) == QStringLiteral("S");
}

}  // namespace print_support
