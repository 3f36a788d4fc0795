#pragma once
// A key and description list read from a separated text file of the print
// program's definition folder (provinces, donation keys). Keys compare
// without regard to letter case.
#include <QString>
#include <cstdint>

#include "platform/Collection.h"

namespace print_support {

class clsLstDescrip {
  public:
    QString strSeparador = QStringLiteral("|");
    int16_t intNumeroCampos = 2;
    int16_t intPosicionClave = 1;
    int16_t intPosicionDescripcion = 2;

    // Empties the list and loads the file; false (after a box) when it cannot
    // be read, a line is too long or a key comes twice: the lines before stay.
    bool booCargar_FicDescripciones(const QString& p_strFichero);
    // The description of the key; false, and the text untouched, when absent.
    bool booObtenerDescripcion(const QString& p_strClave, QString& p_strDescripcion) const;
    int count() const { return m_colEntradas.count(); }

    // Longest line the grammar allows.
    static constexpr int LongitudMaximaLinea = 32767;

  private:
    plat::Collection<QString> m_colEntradas;
};

}  // namespace print_support
