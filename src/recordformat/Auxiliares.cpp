/*
 * Converts between values and the text of records: header items in braces, columns of fixed width
 * and fields split by a separator. It also checks the order in which record types may follow each
 * other. Nothing is remembered between calls; the sequence state belongs to the caller, and both
 * splitting functions empty the caller's collection before filling it.
 */
#include "recordformat/Auxiliares.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"

namespace recordformat {

// Two values "a" and " b " give "{a},{b}". After a failure the loop still goes on, so each bad
// value is reported, but the result is then empty instead of a header with items missing.
QString strComponerCabecera(const Valores& p_Items) {
    QString out;
    bool fallo = false;
    for (const auto& item : p_Items) {
        try {
            QString texto = textoValor(item);
            if (!out.isEmpty()) out += QLatin1Char(',');
            out += QLatin1Char('{') + plat::trimBlanks(texto) + QLatin1Char('}');
        } catch (const std::exception& e) {
            plat::showFault(QStringLiteral("Componer Registro"), plat::faultText(e));
            fallo = true;
        }
    }
    return fallo ? QString() : out;
}

bool booDescomponerCabecera(const QString& p_strTexto, Valores& p_Items) {
    return plat::trap(QStringLiteral("Descomponer Registro"), [&] {
        p_Items.clear();
        // Between braces everything up to the first "}" is text, commas included: "{a}, {b,c}"
        // gives "a" and "b,c". After an item a comma is needed before the next one opens, so
        // "{a}{b}" gives only "a". An item left unclosed is not added.
        enum { EsperaApertura, DentroItem, TrasItem } estado = EsperaApertura;
        QString item;
        for (QChar c : p_strTexto) {
            switch (estado) {
                case EsperaApertura:
                    if (c == QLatin1Char('{')) estado = DentroItem;
                    break;
                case DentroItem:
                    if (c == QLatin1Char('}')) {
                        p_Items.add(plat::trimBlanks(item));
                        item.clear();
                        estado = TrasItem;
                    } else {
                        item += c;
                    }
                    break;
                case TrasItem:
                    if (c == QLatin1Char(',')) estado = EsperaApertura;
                    break;
            }
        }
        return true;
    });
}

QString strRellenarTexto(int p_intAncho, const QString& p_strTexto, bool p_booCortar) {
    if (p_strTexto.size() == p_intAncho) return p_strTexto;
    if (p_strTexto.size() > p_intAncho) {
        if (!p_booCortar) return p_strTexto;
        // Needs its own test because QString::left returns the whole text for a negative width.
        if (p_intAncho < 0) {
            plat::msgBox(plat::err::description(plat::err::InvalidCall), plat::mb::OkOnly);
            return QString();
        }
        return p_strTexto.left(p_intAncho);
    }
    return p_strTexto + QString(p_intAncho - p_strTexto.size(), QLatin1Char(' '));
}

// Zero is shown as blanks. In a width of 5, 42 becomes three blanks and "42"; a number too long
// for the width keeps its leading characters.
QString strAlinearNumero(int32_t p_lngNumero, int p_intAncho) {
    QString texto = p_lngNumero == 0 ? QString() : QString::number(p_lngNumero);
    if (p_intAncho < 0) return texto;
    if (texto.size() > p_intAncho) return texto.left(p_intAncho);
    return QString(p_intAncho - texto.size(), QLatin1Char(' ')) + texto;
}

// The state must start as one blank. INI leads to "I", one record of another type to "D", and from
// there INI opens the next group or FIR returns to blank: INI, X, INI, Y, FIR is accepted. A
// refused record leaves the state unchanged.
bool booSecuenciaRegistros(const QString& p_strTipo, QString& p_strEstado) {
    const QString ini = QStringLiteral("INI"), fir = QStringLiteral("FIR");
    if (p_strEstado == QLatin1String(" ")) {
        if (p_strTipo == ini) {
            p_strEstado = QStringLiteral("I");
            return true;
        }
        return false;
    }
    if (p_strEstado == QLatin1String("I")) {
        if (p_strTipo == ini || p_strTipo == fir) return false;
        p_strEstado = QStringLiteral("D");
        return true;
    }
    if (p_strEstado == QLatin1String("D")) {
        if (p_strTipo == ini) {
            p_strEstado = QStringLiteral("I");
            return true;
        }
        if (p_strTipo == fir) {
            p_strEstado = QStringLiteral(" ");
            return true;
        }
        return false;
    }
    return false;
}

bool booFSP_COL(const QString& p_strRegistro, Valores& p_Datos, const QString& p_strSeparador,
                int16_t p_intCampos) {
    return plat::trap(QStringLiteral("FSP_COL"), [&] {
        p_Datos.clear();
        QString item;
        for (QChar c : p_strRegistro) {
            bool control = c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
            // An empty separator compares equal to the dropped control
            // characters, so each of them closes an item.
            if (control && !p_strSeparador.isEmpty()) continue;
            if (control || (p_strSeparador.size() == 1 && c == p_strSeparador[0])) {
                p_Datos.add(plat::trimBlanks(item));
                item.clear();
            } else {
                item += c;
            }
        }
        // Text after the last separator is an item only if there is some: "a;b;" split at ";"
        // gives two items, while "a;;b" gives three with an empty middle one. The padding then
        // brings "a;b;" up to p_intCampos; extra items are kept.
        if (!item.isEmpty()) p_Datos.add(plat::trimBlanks(item));
        while (p_intCampos > 0 && p_Datos.count() < p_intCampos) p_Datos.add(QString());
        return true;
    });
}

QStringList lineasFichero(const QByteArray& p_bytes) {
    return plat::splitLines(p_bytes, plat::LineEnds::CrOrCrLf, plat::CodePage::Windows1252);
}

}  // namespace recordformat
