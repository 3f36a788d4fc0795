#pragma once
// Helpers of the record format tests.
#include <QString>
#include <QStringList>

#include "platform/Messages.h"
#include "recordformat/Valores.h"
#include "support/TestSupport.h"

#include <ostream>

namespace rf_test {

inline QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}

// The texts of a collection of text values.
inline QStringList textos(const recordformat::Valores& v) {
    QStringList out;
    for (const auto& item : v) out << recordformat::textoValor(item);
    return out;
}

// "title|text" of every box shown.
inline QStringList cajas(const plat::RecordingMessageService& m) {
    QStringList out;
    for (const auto& s : m.shown) out << s.title + QLatin1Char('|') + s.text;
    return out;
}

inline recordformat::Valores valores(std::initializer_list<std::pair<QString, QString>> pares) {
    recordformat::Valores v;
    for (const auto& [clave, valor] : pares) v.add(valor, clave);
    return v;
}

}  // namespace rf_test

#include "platform/Codec.h"
#include "support/TestSupport.h"

namespace rf_test {

// A definition or data file of the given lines, Windows-1252 with CR LF.
inline QString fichero(const tessal_test::TempFolder& carpeta, const QString& nombre,
                       const QStringList& lineas) {
    QString texto;
    for (const auto& l : lineas) texto += l + QStringLiteral("\r\n");
    return carpeta.write(nombre, plat::encode(texto));
}

}  // namespace rf_test
