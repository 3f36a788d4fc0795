// The printout of the viewer window: every shown record of the file, one
// line each, under a header of its type's field descriptions.
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "common/BFG_STR.h"
#include "dialogs/BFG_FOR.h"
#include "dialogs/BFG_IMP.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "submission_viewer/LectorLineas.h"
#include "submission_viewer/clsVisor.h"
#include "validators/Conversiones.h"

namespace submission_viewer {

namespace {

namespace STR = common::BFG_STR;

// Items of a field's definition (ObtenerDatosFormato).
constexpr int kLongitud = 5, kDescripcion = 9, kAtributos = 13;

QString texto(const recordformat::Valores& p_Definicion, int p_intItem) {
    return recordformat::textoValor(p_Definicion.item(p_intItem));
}

// The parts count from 1. strCelda takes the first as the field's type, while strFormateoValor
// looks through all of them.
plat::Collection<QString> atributos(const recordformat::Valores& p_Definicion) {
    plat::Collection<QString> partes;
    STR::DescomponerCadena(texto(p_Definicion, kAtributos), QStringLiteral(","), partes, 10, true);
    return partes;
}

// The parts are trimmed and put in upper case before the comparison, so the words looked for must
// be given in upper case.
bool tieneAtributo(const plat::Collection<QString>& p_Partes, std::initializer_list<const char*> p_Buscados) {
    for (const QString& parte : p_Partes)
        for (const char* b : p_Buscados)
            if (plat::upper(plat::trimBlanks(parte)) == QLatin1String(b)) return true;
    return false;
}

// A number in general form: up to 15 significant digits, "." point.
QString numeroGeneral(double p_dblNumero) {
    return validators::conv::textoDouble(p_dblNumero);
}

// Prints one line; a line wider than the sheet goes on over the next lines,
// each after the same indent, so that no field is cut off at the edge. It
// breaks at the last field limit that fits, and only inside a field wider
// than the whole line.
void imprimirLinea(bool p_booNegrita, const QString& p_strSangria, const QString& p_strTexto, int32_t p_lngTamano,
                   const QList<qsizetype>& p_Limites) {
    // The font must be set before measuring, since the width of "0" depends on it. Courier New has
    // a fixed pitch, so that one width holds for every character. If the printer fails here, caben
    // stays 0 and the line goes out whole.
    plat::Printer& p = plat::printer();
    qsizetype caben = 0;
    plat::quietly([&] {
        p.setFontName(QStringLiteral("Courier new"));
        p.setFontSize(p_lngTamano);
        p.setFontBold(p_booNegrita);
        const double ancho = p.textWidth(QStringLiteral("0"));
        if (ancho > 0) caben = static_cast<qsizetype>(std::floor(p.scaleWidth() / ancho)) - p_strSangria.size();
    });
    // This also guards the loop below: with no room left beside the indent, each piece would be
    // empty and desde would not move on.
    if (caben <= 0 || p_strTexto.size() <= caben) {
        dialogs::BFG_IMP::ImprimirCadena(p_booNegrita, p_strSangria + p_strTexto, p_lngTamano);
        return;
    }
    // With room for 80 characters, a text of 120 and limits at 30, 70, 95 and 120, the first piece
    // ends at 70, the last limit within 80. The second takes the remaining 50 characters, with no
    // search because it reaches the end of the text.
    for (qsizetype desde = 0; desde < p_strTexto.size();) {
        qsizetype hasta = std::min(desde + caben, p_strTexto.size());
        if (hasta < p_strTexto.size())
            for (auto it = p_Limites.crbegin(); it != p_Limites.crend(); ++it)
                if (*it > desde && *it <= hasta) {
                    // The limit lies beyond desde, so the piece holds at least one character. When
                    // no limit fits, hasta keeps the full width and the field is cut there.
                    hasta = *it;
                    break;
                }
        dialogs::BFG_IMP::ImprimirCadena(p_booNegrita, p_strSangria + p_strTexto.mid(desde, hasta - desde),
                                         p_lngTamano);
        desde = hasta;
    }
}

}  // namespace

// The extra room is one place per three digits plus one, in whole division: a length of 12 gives
// 12 + 4 + 1 = 17. The header and the values both take their width from here, which keeps the
// columns aligned.
int32_t F_PANTALLA_VISOR::lngLongitudCampo(const QString& p_strTipo, int32_t p_lngLongitud) {
    if (p_strTipo.contains(QLatin1String("IMPORTE"))) return p_lngLongitud + p_lngLongitud / 3 + 1;
    return p_lngLongitud;
}

// Gives the header cell of one field: its description, left-aligned in the column. It is empty for
// a hidden field, and also when the definition cannot be read, as the trap leaves celda untouched.
QString F_PANTALLA_VISOR::strFormateoValor(const recordformat::Valores& p_Definicion, int32_t p_lngAncho) {
    QString celda;
    plat::trap(QStringLiteral("Formateo Valor"), [&] {
        if (tieneAtributo(atributos(p_Definicion), {"FILLER", "OCULTO"})) return;
        celda = STR::strJustificar(plat::trimBlanks(texto(p_Definicion, kDescripcion)), STR::TipoTexto,
                                   STR::AlinearIzquierda, p_lngAncho);
    });
    return celda;
}

// The first attribute chooses the format, and a type not named here is printed as left-aligned
// text. The numeric types print the number read from the text, not the text itself, so leading
// zeros in the record are not carried over.
QString F_PANTALLA_VISOR::strCelda(const recordformat::Valores& p_Definicion, const QString& p_strValor,
                                   int32_t p_lngAncho) {
    const plat::Collection<QString> partes = atributos(p_Definicion);
    const QString tipo = plat::upper(plat::trimBlanks(partes.item(1)));
    const double numero = plat::leadingNumber(p_strValor);
    // Amounts are held in hundredths: "12345" is shown as 123.45.
    if (tipo == QLatin1String("IMPORTE"))
        return STR::strJustificar(
            dialogs::BFG_FOR::strCurrencyVAL_PAN(plat::Amount::fromDouble(numero / 100.0), QStringLiteral("E")),
            STR::TipoTexto, STR::AlinearDerecha, p_lngAncho);
    if (tipo == QLatin1String("CODIGO_IZQ"))
        return STR::strJustificar(numeroGeneral(numero), STR::TipoNumero, STR::AlinearIzquierda, p_lngAncho);
    if (tipo == QLatin1String("CODIGO_DER"))
        return STR::strJustificar(numeroGeneral(numero), STR::TipoNumero, STR::AlinearDerecha, p_lngAncho);
    // A zero leaves the column blank here, whereas NUMERO_CERO prints it.
    if (tipo == QLatin1String("NUMERO"))
        return STR::strJustificar(numero == 0 ? QString() : numeroGeneral(numero), STR::TipoTexto,
                                  STR::AlinearDerecha, p_lngAncho);
    if (tipo == QLatin1String("NUMERO_CERO"))
        return STR::strJustificar(numeroGeneral(numero), STR::TipoTexto, STR::AlinearDerecha, p_lngAncho);
    if (tipo == QLatin1String("FILLER") || tipo == QLatin1String("OCULTO")) return QString();
    return STR::strJustificar(p_strValor, STR::TipoTexto, STR::AlinearIzquierda, p_lngAncho);
}

QString F_PANTALLA_VISOR::strComponerRegistro(const recordformat::Valores* p_Valores,
                                              const recordformat::Valores& p_Definiciones) {
    QList<qsizetype> limites;
    return strComponerRegistro(p_Valores, p_Definiciones, limites);
}

// Definitions and values are walked in step from 1, so value i must belong to definition i. With
// cells of 5 and 3 characters, the limits are 6 and 10, each counting the blank after the cell.
QString F_PANTALLA_VISOR::strComponerRegistro(const recordformat::Valores* p_Valores,
                                              const recordformat::Valores& p_Definiciones,
                                              QList<qsizetype>& p_Limites) {
    p_Limites.clear();
    QString linea;
    if (!plat::trap(QStringLiteral("Componer Registro"), [&] {
            for (int i = 1; i <= p_Definiciones.count(); ++i) {
                const recordformat::Valores& d = recordformat::coleccionDe(p_Definiciones.item(i));
                const int32_t ancho = lngLongitudCampo(texto(d, kAtributos), texto(d, kLongitud).toInt());
                if (!p_Valores) {
                    linea += strFormateoValor(d, ancho);
                } else {
                    const recordformat::Valores& v = recordformat::coleccionDe(p_Valores->item(i));
                    linea += strCelda(d, recordformat::textoValor(v.item(QStringLiteral("VALOR"))), ancho);
                }
                // The blank is added even after the empty cell of a hidden field, in header and
                // record alike.
                linea += QLatin1Char(' ');
                p_Limites << linea.size();
            }
        })) {
        // A failure midway drops the partial line together with its limits, so the limits never
        // point into text that is gone.
        linea.clear();
        p_Limites.clear();
    }
    return linea;
}

// Reads the file again from the start instead of walking the tree, which only tells whether
// anything is loaded. The orientation is set before the first line because imprimirLinea measures
// the sheet's width.
void F_PANTALLA_VISOR::Imprimir(const QString& p_strFichero) {
    if (m_Arbol->topLevelItemCount() == 0) return;
    plat::Printer& impresora = plat::printer();
    impresora.setOrientation(plat::prn::Landscape);
    LectorLineas lector;
    if (!lector.abrir(p_strFichero)) throw plat::err::fault(plat::err::FileNotFound, p_strFichero);
    // Closes the file and ends the print job however the function is left, by an exception too. It
    // is set up only once the file is open. The quiet call matters: an exception escaping a
    // destructor would end the program.
    struct Fin {
        LectorLineas& lector;
        plat::Printer& impresora;
        ~Fin() {
            lector.cerrar();
            plat::quietly([&] { impresora.endDoc(); });
        }
    } fin{lector, impresora};
    recordformat::clsProcesadorFicheros& motor = *objVisor->ZavEzaheros;
    const int32_t tamano = objVisor->lngTamaño;
    QString anterior;
    bool primero = true;
    QString linea;
    qint64 posicion = 0;
    while (lector.booLeer(linea, posicion)) {
        linea = strRegistroLinea(linea);
        if (linea.isEmpty()) continue;
        const QString tipo = objVisor->strObtenerFormato(linea);
        if (tipo.isEmpty()) continue;
        recordformat::Valores definiciones;
        motor.ObtenerDatosFormato(tipo, definiciones);
        // The number at the start of the type sets the depth, two blanks per level: a type
        // beginning with 3 is indented by 6. The clamp holds the indent to 200 blanks at most.
        const double numero = std::clamp(plat::leadingNumber(tipo), 0.0, 100.0);
        const int nivel = tipo == objVisor->strFormatoDesconocido ? 2 : plat::roundToInteger(numero);
        const QString sangria(2 * nivel, QLatin1Char(' '));
        // The header returns at every change of type, not once per type: records of types 1, 2, 2,
        // 1 print three headers.
        if (primero || tipo != anterior) {
            dialogs::BFG_IMP::ImprimirCadena(true, QString(), 7);
            QList<qsizetype> limites;
            const QString cabecera = strComponerRegistro(nullptr, definiciones, limites);
            imprimirLinea(true, sangria, cabecera, tamano, limites);
            // The underline stands under the header's text: its limits are the header's, from its first letter.
            const qsizetype inicio = cabecera.size() - QString(cabecera).remove(QRegularExpression(QStringLiteral("^ +"))).size();
            QList<qsizetype> limitesRaya;
            for (qsizetype l : limites)
                if (l > inicio) limitesRaya << l - inicio;
            // If the header starts with one blank and has limits 1, 7 and 11, the underline's
            // limits are 6 and 10: the first is dropped and the others move back by one.
            imprimirLinea(true, sangria, QString(plat::trimBlanks(cabecera).size(), QLatin1Char('-')), tamano,
                          limitesRaya);
        }
        primero = false;
        anterior = tipo;
        recordformat::Valores valores;
        // A record whose fields cannot be taken apart ends the whole printout, and Fin still
        // closes the job with the lines printed so far.
        if (!motor.booFTO_CamposValoresCOL(linea, valores, tipo)) break;
        QList<qsizetype> limites;
        const QString registro = strComponerRegistro(&valores, definiciones, limites);
        imprimirLinea(false, sangria, registro, tamano, limites);
    }
}

}  // namespace submission_viewer
