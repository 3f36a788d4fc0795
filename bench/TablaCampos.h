#pragma once
// The field tables of a record format file read plainly, for the bare
// programs the benchmarks set the system's runs against, which link Qt's
// core and nothing of the system.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <map>
#include <vector>

namespace bench {

// One field of a record format: where it lies in the line, whether it
// holds digits only and the value that tells its record's format, if any.
struct Campo {
    QByteArray nombre;
    int desde = 0;
    int largo = 0;
    bool numerico = false;
    QByteArray ciego;
};

// The field table of each record type of a format file ("F_ENT.TXT"):
// type|counter|name|kind|length|..., fields in line order.
inline std::map<char, std::vector<Campo>> leerTablaCampos(const QString& fichero) {
    std::map<char, std::vector<Campo>> tabla;
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return tabla;
    while (!f.atEnd()) {
        const QList<QByteArray> partes = f.readLine().split('|');
        if (partes.size() < 5 || partes[0].trimmed().size() != 1) continue;
        std::vector<Campo>& campos = tabla[partes[0].trimmed()[0]];
        Campo c;
        c.nombre = partes[2].trimmed();
        c.numerico = partes[3].trimmed() == "NUM";
        c.largo = partes[4].trimmed().toInt();
        if (partes.size() > 6 && partes[6].trimmed() == "S") c.ciego = partes[5].trimmed();
        c.desde = campos.empty() ? 0 : campos.back().desde + campos.back().largo;
        campos.push_back(c);
    }
    return tabla;
}

inline const Campo* campo(const std::vector<Campo>& campos, const char* nombre) {
    for (const Campo& c : campos)
        if (c.nombre == nombre) return &c;
    return nullptr;
}

// The control letter of an 8-digit personal identification number.
inline char letraNif(long numero) {
    static const char kLetras[] = "RWAGMYFPDXBNJZSQVHLCKET";
    const long resto = numero % 23;
    return kLetras[resto == 0 ? 22 : resto - 1];
}

}  // namespace bench
