/*
 * Cuts definition lines into fields, checks data lines against their record format, words the
 * output failures for the user and wraps INI access and window placement. The splitter, the data
 * file check and the INI functions turn a fault into false or an empty text, so callers test the
 * result instead of catching. The failure texts build on each other: strFalloImpresion puts its
 * own message in front of what strMotivoEscritura returns. Nothing is stored here; parameters,
 * messages and formats come from the objects passed in.
 */
#include "print_support/FuncModuloImpresion.h"

#include <QWidget>
#include <cmath>

#include "platform/Ini.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "common/BFG_FIC.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace print_support {

bool FuncModuloImpresion::booSepararCampos(const QString& p_strLinea, Campos& p_colCampos,
                                           const QString& p_strSeparador, int16_t p_intCampos) {
    try {
        p_colCampos.clear();
        // One character does the cutting, the first of p_strSeparador. With an empty separator the
        // whole line becomes a single field.
        const bool conSeparador = !p_strSeparador.isEmpty();
        const QChar separador = conSeparador ? p_strSeparador.at(0) : QChar();
        QString campo;
        for (QChar c : p_strLinea) {
            // These are dropped before the separator is tested, so none of the three can work as a
            // separator.
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) continue;
            if (conSeparador && c == separador) {
                // A separator closes the field even when it is empty, which keeps later positions
                // right: "A||B" gives "A", "" and "B".
                p_colCampos.add(plat::trimBlanks(campo));
                campo.clear();
            } else {
                campo += c;
            }
        }
        // The test comes before trimming: "A|B|" gives two fields, but "A|B| " gives a third,
        // empty one. The padding then fills up to the count asked for, so "A|B" with 4 gets two
        // empty fields; a count of 0 or less pads nothing.
        if (!campo.isEmpty()) p_colCampos.add(plat::trimBlanks(campo));
        while (p_intCampos > 0 && p_colCampos.count() < p_intCampos) p_colCampos.add(QString());
        return true;
    } catch (const std::exception& e) {
        // Fields added before the fault stay in the collection, so it must not be used after a
        // false.
        plat::msgBox(plat::faultText(e));
        return false;
    }
}

QString FuncModuloImpresion::strLongitudRegistro(qsizetype p_lngLongitud, const QString& p_strFormato,
                                                 int32_t p_lngLongitudFormato) {
    // Chained arg calls fill the lowest marker left, so their order must follow %1, %2, %3 in both
    // languages.
    return plat::localText("La longitud del registro (%1) no es la del formato '%2' (%3).",
                           "Erregistroaren luzera (%1) ez da '%2' formatuarena (%3).")
        .arg(p_lngLongitud)
        .arg(p_strFormato)
        .arg(p_lngLongitudFormato);
}

bool FuncModuloImpresion::booVerificarRegistroCompleto(recordformat::clsProcesadorFicheros& p_objProcesador,
                                                       const QString& p_strLinea, recordformat::Valores& p_colFaltas,
                                                       QString& p_strFormato) {
    p_strFormato.clear();
    // The engine's verdict comes first; the length check below can turn it to false but not back
    // to true.
    bool valido = p_objProcesador.booFTO_Validar_Extendida(p_strLinea, p_colFaltas, p_strFormato);
    plat::trap(QStringLiteral("Verificar Registro"), [&] {
        // With no format identified there is no length to compare, and the engine's verdict
        // stands.
        if (p_strFormato.isEmpty()) return;
        const int32_t longitud = p_objProcesador.colFormatos().item(p_strFormato)->lnglongitud();
        // A line of 180 characters under a format of 182 adds one finding and makes the result
        // false, even if its fields passed.
        if (p_strLinea.size() == longitud) return;
        p_colFaltas.add(plat::Value(strLongitudRegistro(p_strLinea.size(), p_strFormato, longitud)));
        valido = false;
    });
    return valido;
}

QString FuncModuloImpresion::strMotivoEscritura(clsGestorMensajes& p_objMensajes, const QString& p_strIdioma,
                                                const plat::PrinterFailure& p_Fallo) {
    // Start value for the causes that set no code of their own below.
    const char* codigo = "313";
    switch (p_Fallo.cause) {
        case plat::PrinterFailure::NoRoom:
            codigo = "310";
            break;
        case plat::PrinterFailure::NotWritable:
            codigo = "311";
            break;
        case plat::PrinterFailure::NoFolder:
            codigo = "312";
            break;
        case plat::PrinterFailure::QueueRefused:
            codigo = "314";
            break;
        case plat::PrinterFailure::None:
        case plat::PrinterFailure::WriteError:
            break;
    }
    return plat::trimBlanks(p_objMensajes.strMensaje(QString::fromLatin1(codigo), QStringLiteral("MEN"), p_strIdioma)) +
           QStringLiteral(": ") + p_Fallo.place;
}

QString FuncModuloImpresion::strFalloImpresion(clsGestorMensajes& p_objMensajes, const QString& p_strIdioma,
                                               const plat::PrinterFailure& p_Fallo) {
    // The result has three parts: the text of "835", the reason and the place, parted by ": ".
    return plat::trimBlanks(p_objMensajes.strMensaje(QStringLiteral("835"), QStringLiteral("GRV"), p_strIdioma)) +
           QStringLiteral(": ") + strMotivoEscritura(p_objMensajes, p_strIdioma, p_Fallo);
}

bool FuncModuloImpresion::booComprobarFicheroDatos(clsGestorParametros& p_objParametros, clsGestorMensajes& p_objMensajes,
                                                   const QString& p_strCodigo, const QString& p_strTitulo) {
    // Two things can fail: bien records a missing data file, sinFallos a fault during the check or
    // its box. The answer is true when neither happened.
    bool bien = true;
    const bool sinFallos = plat::trap(QStringLiteral("Realizar Copia"), [&] {
        const VersionPrograma& v = versionPrograma();
        QString titulo = p_strTitulo + QStringLiteral(" V.%1.%2").arg(v.mayor).arg(v.menor);
        if (v.revision > 0) titulo += QStringLiteral(".%1").arg(v.revision);
        const QString datos = p_objParametros.strParametro(QStringLiteral("F_DATOS"));
        const QString limpio = plat::trimBlanks(datos);
        QString adicion;
        // The trimmed copy serves this test alone; the path is looked up and shown just as the
        // parameter holds it.
        if (limpio.isEmpty() || limpio == QLatin1String("-")) {
            bien = false;
        } else if (!common::BFG_FIC::booExisteFichero(datos)) {
            bien = false;
            adicion = QStringLiteral(" (") + datos + QLatin1Char(')');
        }
        if (!bien)
            plat::msgBox(plat::trimBlanks(p_objMensajes.strMensaje(p_strCodigo, QStringLiteral("MEN"),
                                                                   p_objParametros.strParametro(QStringLiteral("IDIOMA")))) +
                             adicion,
                         plat::mb::Information, titulo);
    });
    return sinFallos && bien;
}

QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto) {
    try {
        return plat::ini::getString(p_strFichero, p_strSeccion, p_strClave, p_strDefecto, 255);
    } catch (const std::exception&) {
        // Not the default: after a failure the caller gets the same empty text as for a key
        // without value.
        return QString();
    }
}

bool booEscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                    const QString& p_strValor) {
    try {
        return plat::ini::writeString(p_strFichero, p_strSeccion, p_strClave, p_strValor);
    } catch (const std::exception&) {
        return false;
    }
}

bool booSinVentanas() {
    // The kind of message service installed decides. Code that opens a dialog asks this first, as
    // clsFicherosSalida does before its drive selection.
    return dynamic_cast<const plat::LoggingMessageService*>(&plat::messages()) != nullptr;
}

int pixels(double p_twips) {
    // Rounds to the nearest pixel, halves away from zero: 100 twips give 7, 22.5 give 2 and -22.5
    // give -2.
    return static_cast<int>(std::lround(p_twips / 15.0));
}

double twips(int p_pixels) {
    // Exact for whole pixels, but a trip through pixels loses the fraction: 100 twips become 7
    // pixels, and those 105 twips.
    return p_pixels * 15.0;
}

void situar(QWidget* p_control, double p_left, double p_top, double p_width, double p_height) {
    // Position and size are rounded separately, so an edge can fall a pixel away from its own
    // rounded value: left 7 and width 7 both give 0, though 14 twips would give 1. The control
    // must not be null.
    p_control->setGeometry(pixels(p_left), pixels(p_top), pixels(p_width), pixels(p_height));
}

}  // namespace print_support
