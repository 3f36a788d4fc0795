/*
 * Loads a separated text file into a keyed list of descriptions and looks them up. The separator,
 * field count and field positions are public settings that take effect at load time, so they must
 * be set before loading. Load failures of any kind end in a message box naming the file and a
 * false result.
 */
#include "print_support/clsLstDescrip.h"

#include <QFile>

#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

bool clsLstDescrip::booCargar_FicDescripciones(const QString& p_strFichero) {
    m_colEntradas.clear();
    const QString titulo = QStringLiteral("Cargar Fichero Descripciones");
    QFile f(p_strFichero);
    // The reason names the file.
    if (!f.open(QIODevice::ReadOnly)) {
        plat::msgBox(plat::files::readFailure(p_strFichero), plat::mb::Information, titulo);
        return false;
    }
    try {
        // A list is a few hundred lines; a file far larger than any list is refused.
        if (f.size() > 16 * 1024 * 1024)
            throw plat::Error(plat::localText("Fichero demasiado grande", "Fitxategia handiegia da"),
                              plat::err::OutOfMemory);
        const QStringList lineas = plat::splitLines(f.readAll(), plat::LineEnds::CrLfOrLf);
        for (const QString& linea : lineas) {
            // Comes before the blank test, so an overlong line is refused even if it holds nothing
            // but blanks.
            if (linea.size() > LongitudMaximaLinea)
                throw plat::Error(plat::localText("Línea demasiado larga", "Lerro luzeegia"),
                                  plat::err::InputPastEnd);
            if (plat::trimBlanks(linea).isEmpty()) continue;
            print_support::Campos campos;
            if (!print_support::FuncModuloImpresion::booSepararCampos(linea, campos, strSeparador,
                                                                      intNumeroCampos))
                throw plat::Error(plat::localText("Línea no válida", "Lerro baliogabea"), plat::err::InvalidCall);
            // Positions count from 1 and are set by the caller; one outside the line gives an
            // empty text instead of an error.
            auto campo = [&](int16_t posicion) {
                return posicion >= 1 && posicion <= campos.count() ? campos.item(posicion) : QString();
            };
            // Only the description is trimmed. With the default settings "A | Uno " is stored
            // under "A " with the text "Uno", so a lookup must pass the key with its blanks.
            m_colEntradas.add(plat::trimBlanks(campo(intPosicionDescripcion)), campo(intPosicionClave));
        }
        return true;
    } catch (const std::exception& e) {
        // The program's own errors carry their text in description(); other exceptions offer only
        // what(), in the local 8-bit encoding.
        const auto* pe = dynamic_cast<const plat::Error*>(&e);
        const QString texto = pe ? pe->description() : QString::fromLocal8Bit(e.what());
        plat::msgBox(texto + QStringLiteral(": ") + p_strFichero, plat::mb::Information, titulo);
        return false;
    }
}

bool clsLstDescrip::booObtenerDescripcion(const QString& p_strClave, QString& p_strDescripcion) const {
    const QString* d = m_colEntradas.find(p_strClave);
    if (!d) return false;
    p_strDescripcion = *d;
    return true;
}

}  // namespace print_support
