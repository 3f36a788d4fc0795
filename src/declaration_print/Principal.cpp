#include "declaration_print/Principal.h"

#include <QFile>

#include "declaration_print/clsMain.h"
#include "platform/Codec.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"

namespace declaration_print {

void ColeccionarError(print_support::clsGestorMensajes* p_objMensajes,
                      print_support::clsGestorParametros* p_objParametros,
                      print_support::ClsGestorErrores* p_objErrores, const QString& p_strCodigo,
                      const QString& p_strTipo, int32_t p_lngNumeroDeclaracion, const QString& p_strReferencia,
                      ColeccionErrores& p_colErrores, const QString& p_strComplemento) {
    const QString titulo = QStringLiteral("Coleccionar Error");
    QString texto;
    plat::trap(titulo, [&] {
        texto = plat::trimBlanks(
            p_objMensajes->strMensaje(p_strCodigo, p_strTipo, p_objParametros->strParametro(QStringLiteral("IDIOMA"))));
    });
    if (!p_strComplemento.isEmpty()) texto += QStringLiteral(": ") + p_strComplemento;
    plat::trap(titulo, [&] {
        p_objErrores->booActualizarColeccionErrores(p_lngNumeroDeclaracion, p_strCodigo, p_strTipo, texto,
                                                    p_strReferencia, p_colErrores);
    });
}

bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    return plat::trap(QStringLiteral("Agregar Fichero"), [&] {
        plat::LineReader lector(plat::LineEnds::CrLfOrLf);
        if (!lector.open(p_strOrigen))
            throw plat::Error(QStringLiteral("No se puede abrir el fichero '%1'").arg(p_strOrigen),
                              plat::err::FileNotFound);
        while (!lector.atEnd())
            if (!booAgregarRegistro(p_strDestino, lector.readLine())) return false;
        return true;
    });
}

bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strLinea) {
    return plat::trap(QStringLiteral("Agregar Registro "), [&] {
        if (!plat::appendLine(p_strFichero, p_strLinea))
            throw plat::Error(QStringLiteral("No se puede escribir en el fichero '%1'").arg(p_strFichero), 75);
    });
}

namespace Principal {

int Main(const QString& p_strLineaComandos) {
    int estado = 1;
    plat::quietly([&] {
        auto progreso = std::make_unique<print_support::clsGestorProgreso>();
        auto principal = std::make_unique<clsMain>(p_strLineaComandos, progreso.get());
        principal->booRealizarDeclaraciones();
        if (principal->booSalidasObtenidas()) estado = 0;
        principal.reset();
        progreso.reset();
    });
    return estado;
}

}  // namespace Principal

}  // namespace declaration_print
