// Data lines read against loaded definitions: the staged print programs'
// record formats, or the test fixtures until they are staged. The first byte
// picks the definition; the rest is a line, or a whole data file.
#include "FuzzSupport.h"
#include "Seeds.h"
#include "platform/Codec.h"
#include "recordformat/clsProcesadorFicheros.h"

#include <QFile>
#include <memory>
#include <vector>

using recordformat::Valores;

namespace {
// Built on the first call and kept until the process ends, since both the seeds and the fuzz entry
// use it. A definition that does not load is left out, so an index counts loaded definitions, not
// files.
std::vector<std::unique_ptr<recordformat::clsProcesadorFicheros>>& definiciones() {
    static std::vector<std::unique_ptr<recordformat::clsProcesadorFicheros>> all = [] {
        std::vector<std::unique_ptr<recordformat::clsProcesadorFicheros>> out;
        fuzz::Input quiet;
        for (const QString& f : fuzz::definitionFiles()) {
            auto p = std::make_unique<recordformat::clsProcesadorFicheros>();
            if (p->booFormatos_Cargar(f)) out.push_back(std::move(p));
        }
        return out;
    }();
    return all;
}
// Every format's empty record, as a line and as a data file of all of them.
const fuzz::SeedMaker seeds([](const QString& folder) {
    fuzz::Input quiet;
    auto& defs = definiciones();
    for (size_t d = 0; d < defs.size(); ++d) {
        // The high bit marks the input as a whole data file; the records follow, each ended by CR
        // LF.
        QByteArray todas(1, char(0x80 | d));
        for (int i = 1; i <= defs[d]->colFormatos().count(); ++i) {
            const QByteArray linea = plat::encode(defs[d]->strMAVAC_FTO(defs[d]->colFormatos().item(i)->strNombre()));
            // A line seed starts with the plain index. Below 128 it leaves the high bit clear, and
            // the remainder taken by the fuzz entry gives the same index back.
            QFile f(folder + QStringLiteral("/line%1_%2").arg(d).arg(i));
            if (f.open(QIODevice::WriteOnly)) f.write(char(d) + linea);
            todas += linea + "\r\n";
        }
        QFile f(folder + QStringLiteral("/file%1").arg(d));
        if (f.open(QIODevice::WriteOnly)) f.write(todas);
    }
});
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& defs = definiciones();
    // The first byte must exist to be read, and an empty list would make the remainder below a
    // division by zero.
    if (size < 1 || defs.empty()) return 0;
    fuzz::Input input;
    // The remainder brings any byte into range: with 3 definitions, byte 5 picks index 2.
    recordformat::clsProcesadorFicheros& p = *defs[data[0] % defs.size()];
    const QByteArray rest = fuzz::bytes(data + 1, size - 1);
    if (data[0] & 0x80) {
        Valores contenedor;
        p.TratarFicheroDatos(fuzz::file(QStringLiteral("datos.txt"), rest), contenedor);
        return 0;
    }
    const QString linea = plat::decode(rest);
    QString formato = p.strFormato(linea);
    Valores mac, mao, col, errores, modificaciones;
    (void)p.booFTO_MAC(linea, mac, formato);
    // The first conversion got the format found by strFormato; this one starts with no format
    // named.
    formato.clear();
    (void)p.booFTO_MAO(linea, mao, formato);
    (void)p.booDescomponerRegistroDatos(linea, col);
    (void)p.booVerificarRegistro(linea, errores);
    // Each format is tried on the line, whether or not the line belongs to it. The values in mac,
    // filled from the line above, are likewise offered to every format.
    for (int i = 1; i <= p.colFormatos().count(); ++i) {
        const QString nombre = p.colFormatos().item(i)->strNombre();
        Valores avisos;
        const QString corregido = p.strCorregirErroresFormato(linea, nombre, avisos);
        (void)p.strMAC_FTO(nombre, mac);
        // Elements whose campo() tests false are passed over; the others are extracted by name.
        for (const auto& e : p.colFormatos().item(i)->colCampos())
            if (e->campo()) (void)p.strFTO_ExtraerCampo(linea, e->strNombreElemento(), QString(), 1);
        (void)corregido;
    }
    return 0;
}
