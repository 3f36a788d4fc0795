/*
 * Fills a field format from one row of texts keyed by column name. The generic kind is read first
 * and decides which further columns are read and which values are fixed; fields that its branch
 * does not set keep the values they had. Reads go through a trap, so a fault makes the result
 * false without stopping the reads that follow.
 */
#include "screens/clsFormato.h"

#include <functional>

#include "common/FuncConversionYColecciones.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace screens {

namespace conv = common::FuncConversionYColecciones;

bool clsFormato::booLeerMarca(const QString& p_strMarca) {
    const QString t = p_strMarca.trimmed().toUpper();
    if (t == u"S" || t == u"X") return true;
    if (t.isEmpty() || t == u"N") return false;
    if (t == u"TRUE" || t == u"VERDADERO") return true;
    if (t == u"FALSE" || t == u"FALSO") return false;
    bool ok = false;
    // Numbers count as marked unless they are zero: "1" and "-1" are true, "0" is false. Any other
    // word is false and raises no fault.
    const double d = t.toDouble(&ok);
    return ok && d != 0.0;
}

bool clsFormato::booCargar(const FilaFormatoPantalla& p_Valores) {
    bool booOk = true;
    // Each property is read on its own: a fault is shown and the next follows.
    auto leer = [&](const std::function<void()>& paso) {
        if (!plat::trap(QStringLiteral("Cargar"), paso)) booOk = false;
    };
    auto texto = [&](const char* columna) { return p_Valores.item(QString::fromLatin1(columna)); };
    auto marca = [&](const char* columna) { return booLeerMarca(texto(columna)); };
    auto numero = [&](const char* columna) { return conv::lngLongBAS_MEM(texto(columna), 20); };

    leer([&] { strFormato = texto("FORMATO").trimmed().toUpper(); });
    leer([&] { strFormatoGenerico = texto("FORMATO_GENERICO").trimmed().toUpper(); });

    // A reference to the member, so it must be read before this chain. If that read faults, the
    // former value chooses the branch; in a new object that is an empty text, which ends in the
    // unknown kind.
    const QString& g = strFormatoGenerico;
    if (g == u"FECHA") {
        lngLongitud = 10;
    } else if (g == u"HORA") {
        lngLongitud = 8;
    } else if (g == u"IMPORTE") {
        leer([&] { booSeparadoresMiles = marca("SEPARADORES_MILES"); });
        leer([&] { booSigno = marca("SIGNO"); });
        leer([&] { booPuntoComa = marca("PUNTO_COMA"); });
        leer([&] {
            lngLongitud = numero("LONGITUD");
            // A length of 0 becomes 21 for this kind, and the decimals are 2 whatever the row
            // holds.
            if (lngLongitud == 0) lngLongitud = 21;
        });
        lngDecimales = 2;
        leer([&] { booMostrarCero = marca("MOSTRAR_CERO"); });
    } else if (g == u"NUMERO") {
        leer([&] { booSigno = marca("SIGNO"); });
        leer([&] { booSeparadoresMiles = marca("SEPARADORES_MILES"); });
        leer([&] { lngLongitud = numero("LONGITUD"); });
        leer([&] { booPuntoComa = marca("PUNTO_COMA"); });
        leer([&] { booMostrarCero = marca("MOSTRAR_CERO"); });
        leer([&] { lngDecimales = numero("DECIMALES"); });
    } else if (g == u"CODIGO") {
        leer([&] { booCerosDER = marca("CEROS_DERECHA"); });
        leer([&] { booCerosIZQ = marca("CEROS_IZQUIERDA"); });
        leer([&] { lngLongitud = numero("LONGITUD"); });
        leer([&] { booMostrarCero = marca("MOSTRAR_CERO"); });
        leer([&] { lngDecimales = numero("DECIMALES"); });
    } else if (g == u"TEXTO") {
        leer([&] { booMayusculas = marca("MAYUSCULAS"); });
        lngLongitud = 0;
        leer([&] { booCualquierCaracter = marca("CUALQUIER_CARACTER"); });
        // If the mark could not be read the member keeps its former value, true in a new object,
        // and the narrower options are then not loaded.
        if (!booCualquierCaracter) {
            leer([&] { booAlfabeticos = marca("ALFABETICOS"); });
            leer([&] { booDigitos = marca("DIGITOS"); });
            leer([&] { booEspacios = marca("ESPACIOS"); });
            leer([&] { strOtrosCaracteres = texto("OTROS_CARACTERES").trimmed(); });
        } else {
            leer([&] {
                // These columns are read only to warn that they contradict the mark: nothing is
                // stored from them, and the message leaves booOk as it is.
                if (marca("ALFABETICOS") || marca("DIGITOS") || marca("ESPACIOS") ||
                    !texto("OTROS_CARACTERES").trimmed().isEmpty())
                    plat::msgBox(
                        QStringLiteral("Error al cargar el formato de pantalla '") + strFormato +
                            QStringLiteral("'\r\nEn un campo del tipo '") + strFormatoGenerico +
                            QStringLiteral("' si ha marcado la opción 'Cualquier Caracter', no puede "
                                           "utilizar ninguna de las siguientes opciones: "
                                           "'Alfabetico', 'Digitos', 'Espacios', 'Otros "
                                           "Caracteres'."),
                        plat::mb::Information, QStringLiteral("Cargar Formato"));
            });
        }
        // Not trimmed, unlike OTROS_CARACTERES, so blanks in the column are kept.
        leer([&] { strProhibidos = texto("PROHIBIDOS"); });
    } else {
        // An unknown kind is reported but does not by itself make the result false.
        plat::msgBox(
            QStringLiteral("Formato Genérico desconocido: '") + strFormatoGenerico + QLatin1Char('\''),
            plat::mb::Information, QStringLiteral("Cargar Formatos"));
    }
    // Placed after the branches because LONGITUD is read in several of them: a length of -5 ends
    // as 0.
    if (lngLongitud < 0) lngLongitud = 0;
    return booOk;
}

}  // namespace screens
