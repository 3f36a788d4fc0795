/*
 * Loads the record definitions, takes the length of format ERROR, then reads the error file line
 * by line and gathers what it finds into one LecturaErrores. Reading ends at the first line of
 * type GRV, at a line whose type cannot be extracted, or at the end of the file. A throw inside
 * the lambda ends in plat::trap, whose result goes into booCompleto.
 */
#include "submission_run/FicheroErrores.h"

#include "platform/Error.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "recordformat/Elementos.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace submission_run {

namespace {

const QString kTitulo = QStringLiteral(" Hay Error Grave");
const QString kFormato = QStringLiteral("ERROR");

bool tipoConocido(const QString& p_strTipo) {
    // "-----" continues the description of the line before.
    for (const char* t : {"GRV", "AVI", "MEN", "-----"})
        if (p_strTipo == QLatin1String(t)) return true;
    return false;
}

}  // namespace

LecturaErrores LeerFicheroErrores(const QString& p_strFicheroErrores, const QString& p_strDefinicion) {
    LecturaErrores r;
    recordformat::clsProcesadorFicheros procesador;
    if (!procesador.booFormatos_Cargar(p_strDefinicion)) return r;
    int32_t longitud = 0;
    if (const recordformat::ClsFormatoPtr* f = procesador.colFormatos().find(kFormato)) longitud = (*f)->lnglongitud();

    // Without an ERROR format longitud stays 0 and completo starts false, yet the lines are still
    // read to look for a grave one. A file with no lines keeps the starting value, so booConLineas
    // is what tells it apart.
    bool completo = longitud > 0;
    plat::LineReader lector(plat::LineEnds::CrLf);
    const bool leido = plat::trap(kTitulo, [&] {
        if (!lector.open(p_strFicheroErrores))
            throw plat::Error(plat::files::readFailure(p_strFicheroErrores), plat::err::FileNotFound);
        while (!lector.atEnd()) {
            const QString linea = lector.readLine();
            if (lector.failed())
                throw plat::Error(plat::localText("No se puede leer el fichero '%1'.", "Ezin da '%1' fitxategia irakurri.")
                                      .arg(p_strFicheroErrores),
                                  plat::err::DeviceIO);
            if (plat::trimBlanks(linea).isEmpty()) continue;
            r.booConLineas = true;
            QString tipo;
            try {
                tipo = plat::trimBlanks(procesador.strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_ERROR"), QString(), 0));
            } catch (const std::exception& e) {
                // Not knowing a line's type, the run must not go on as if clean.
                plat::showFault(kTitulo, plat::faultText(e));
                r.booGrave = true;
                return;
            }
            // The untrimmed size is compared, so a record cut short clears completo; reading goes
            // on, since a later line may still be GRV.
            if (linea.size() != longitud || !tipoConocido(tipo)) completo = false;
            if (tipo == u"GRV") {
                r.booGrave = true;
                return;
            }
        }
    });
    r.booCompleto = leido && completo;
    return r;
}

}  // namespace submission_run
