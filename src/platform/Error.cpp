/*
 * Turns run-time error numbers into text in Spanish or Basque and builds the Error objects that
 * carry them. Both builders take their wording from the same switch, so a number reads alike
 * wherever it is raised, and add the caller's detail behind it. They return the Error and leave
 * the throw to the caller. The number travels beside the text, so callers can test it without
 * reading the words.
 */
#include "platform/Error.h"

#include "platform/Language.h"

namespace plat::err {

QString description(int number) {
    // Spanish goes first and Basque second in each case below. Both are plain strings, so the
    // compiler accepts a swapped pair.
    const auto t = [](const char* castellano, const char* euskera) { return localText(castellano, euskera); };
    switch (number) {
        // Zero stands for no error and gives an empty text, not the general one of the default.
        case 0:
            return QString();
        case InvalidCall:
            return t("Llamada a procedimiento o argumento no válido",
                     "Prozedura-dei edo argumentu baliogabea");
        case Overflow:
            return t("Desbordamiento", "Gainezkatzea");
        case OutOfMemory:
            return t("Memoria insuficiente", "Ez dago memoria nahikorik");
        case SubscriptOutOfRange:
            return t("Subíndice fuera del intervalo", "Azpiindizea barrutitik kanpo dago");
        case DivisionByZero:
            return t("División por cero", "Zeroz zatitzea");
        case TypeMismatch:
            return t("No coinciden los tipos", "Motak ez datoz bat");
        case BadFileName:
            return t("Nombre o número de fichero incorrecto", "Fitxategi-izen edo -zenbaki okerra");
        case FileNotFound:
            return t("No se encuentra el fichero", "Ez da fitxategia aurkitu");
        case DeviceIO:
            return t("Error de entrada o salida en el disco", "Sarrera edo irteerako errorea diskoan");
        case FileExists:
            return t("El fichero ya existe", "Fitxategia badago lehendik");
        case BadRecordLength:
            return t("Registro de longitud o formato incorrecto", "Erregistroaren luzera edo formatua okerra da");
        case DiskFull:
            return t("El disco está lleno", "Diskoa beteta dago");
        case InputPastEnd:
            return t("Se ha intentado leer más allá del final del fichero",
                     "Fitxategiaren amaieratik haratago irakurri nahi izan da");
        case BadRecordNumber:
            return t("Número de registro incorrecto", "Erregistro-zenbaki okerra");
        case PermissionDenied:
            return t("Permiso denegado", "Baimena ukatu da");
        case PathFileAccess:
            return t("Error de acceso a la ruta o al fichero", "Errorea bidea edo fitxategia atzitzean");
        case PathNotFound:
            return t("No se encuentra la ruta de acceso", "Ez da bidea aurkitu");
        case ObjectNotSet:
            return t("Variable de objeto no establecida", "Objektu-aldagaia ez dago ezarrita");
        case InvalidUseOfNull:
            return t("Uso no válido de un valor nulo", "Balio nuluaren erabilera baliogabea");
        case InvalidPropertyValue:
            return t("Valor de propiedad no válido", "Propietate-balio baliogabea");
        case ObjectRequired:
            return t("Se requiere un objeto", "Objektu bat behar da");
        case NotSupported:
            return t("El objeto no admite esta propiedad o método",
                     "Objektuak ez du propietate edo metodo hau onartzen");
        case KeyInUse:
            return t("Esta clave ya está asociada a un elemento de esta colección",
                     "Gako hau bilduma honetako elementu bati lotuta dago dagoeneko");
        case NoCurrentRecord:
            return t("No hay un registro activo", "Ez dago erregistro aktiborik");
        case ItemNotFound:
            return t("El elemento no está en esta colección", "Elementua ez dago bilduma honetan");
        case ElementNotFound:
            return t("No se encuentra el elemento", "Ez da elementua aurkitu");
        // Named constants without a case of their own, such as DuplicateKey (3022), also end here;
        // the Error still keeps their number.
        default:
            return t("Error definido por la aplicación o por el objeto",
                     "Aplikazioak edo objektuak zehaztutako errorea");
    }
}

// In Spanish, fault(FileNotFound, "a.txt") reads "No se encuentra el fichero: a.txt" and carries
// 53. An empty detail adds no colon.
Error fault(int number, const QString& detail) {
    const QString text = description(number);
    return Error(detail.isEmpty() ? text : text + QStringLiteral(": ") + detail, number);
}

// The object goes in brackets, not after a colon as in fault(): "x" gives "Variable de objeto no
// establecida (x)" with number 91.
Error objectNotSet(const QString& what) {
    const QString text = description(ObjectNotSet);
    return Error(what.isEmpty() ? text : text + QStringLiteral(" (") + what + QLatin1Char(')'), ObjectNotSet);
}

}  // namespace plat::err
