#pragma once
// The print programs' installation files of the staged program folder, and
// the values the main program builds its records from.
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace datos_test {

// A file of the declaration print program's and of the certificate print
// program's definition folders.
QString tirsel(const QString& fichero);
QString certel(const QString& fichero);

// The message boxes a test recorded, one "title: text" each.
QString cajas(const plat::RecordingMessageService& r);

// A print program's object dictionary, loaded through its text-file storage.
std::shared_ptr<objects::clsgestorObjetos> diccionario(const QString& objetos, const QString& propiedades);
QStringList propiedades(const objects::clsgestorObjetos& g, const QString& objeto);

// The two print programs' dictionaries and record formats, loaded.
struct Impresoras {
    std::shared_ptr<objects::clsgestorObjetos> tirsel_, certel_;
    recordformat::clsProcesadorFicheros entrada, entradaDon, pdf;
    bool cargar();
};

// The objects that one record is built from, each with its instance.
using ObjetosRegistro = std::vector<std::pair<QString, const objects::InstanciaObjeto*>>;

// The file values of a record as the main program's record builders make
// them: the objects' file texts, the amounts of the objects in `convertir`
// without their decimal point, then every value once more under each
// counter that its property's TAG lists ("C" and the counter).
objects::ValoresMAC valoresFichero(const objects::clsgestorObjetos& g, const ObjetosRegistro& objetos,
                                   const QStringList& convertir);

// A declaration as the submission run holds it, every field filled to its
// width where the records allow: presenter, declarant, one donor.
struct Declaracion {
    objects::InstanciaObjeto pre, dec, don, otros, reg;
    explicit Declaracion(const objects::clsgestorObjetos& g);
    // The objects of a record of the declaration file and those whose
    // amounts lose their point, as the main program's builders hand them.
    std::pair<ObjetosRegistro, QStringList> registro(const QString& tipo) const;
};

// The records "0", "6", "1", "8" and "2" of a declaration, keyed by type.
std::map<QString, QString> registrosDeclaracion(const objects::clsgestorObjetos& g,
                                                recordformat::clsProcesadorFicheros& entrada,
                                                const Declaracion& d);

// Loads every field of a line that names an object and a property into that
// object's instance of `datos` (created when missing), converted by the
// property's memory type as the print programs convert file texts.
void cargarRegistro(const objects::clsgestorObjetos& g, recordformat::clsProcesadorFicheros& p,
                    const QString& linea, objects::DatosObjetos& datos);

// The counters that a property's TAG lists.
QList<int32_t> contadoresRepetidos(const QString& tag);

// The plain fields of a loaded format, in record order.
std::vector<const recordformat::ClsCampo*> campos(const recordformat::clsProcesadorFicheros& p,
                                                  const QString& formato);

}  // namespace datos_test
