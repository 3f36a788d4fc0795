#include "print_support/clsLstDescrip.h"

#include <QFile>

#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

bool clsLstDescrip::booCargar_FicDescripciones(const QString& p_strFichero) {
    m_colEntradas.clear();
    try {
        QFile f(p_strFichero);
        if (!f.open(QIODevice::ReadOnly))
            throw plat::Error(QStringLiteral("No se puede abrir el fichero"), plat::err::FileNotFound);
        // A list is a few hundred lines; a file far larger than any list is refused.
        if (f.size() > 16 * 1024 * 1024) throw plat::Error(QStringLiteral("Fichero demasiado grande"), plat::err::OutOfMemory);
        const QStringList lineas = plat::splitLines(f.readAll(), plat::LineEnds::CrLfOrLf);
        for (const QString& linea : lineas) {
            if (linea.size() > LongitudMaximaLinea)
                throw plat::Error(QStringLiteral("Línea demasiado larga"), plat::err::InputPastEnd);
            if (plat::trimBlanks(linea).isEmpty()) continue;
            print_support::Campos campos;
            if (!print_support::FuncModuloImpresion::booSepararCampos(linea, campos, strSeparador,
                                                                      intNumeroCampos))
                throw plat::Error(QStringLiteral("Línea no válida"), plat::err::InvalidCall);
            auto campo = [&](int16_t posicion) {
                return posicion >= 1 && posicion <= campos.count() ? campos.item(posicion) : QString();
            };
            m_colEntradas.add(plat::trimBlanks(campo(intPosicionDescripcion)), campo(intPosicionClave));
        }
        return true;
    } catch (const std::exception& e) {
        const auto* pe = dynamic_cast<const plat::Error*>(&e);
        const QString texto = pe ? pe->description() : QString::fromLocal8Bit(e.what());
        plat::msgBox(texto + QStringLiteral(": ") + p_strFichero, plat::mb::Information,
                     QStringLiteral("Cargar Fichero Descripciones"));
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
