// PKWARE DCL streams a user receives (backup archive members): exploded in
// memory and file to file; and whatever is imploded explodes back to itself.
#include "FuzzSupport.h"
#include "platform/dcl/Dcl.h"

#include <QFile>
#include <cstdlib>

namespace {
const fuzz::SeedMaker seeds([](const QString& folder) {
    int n = 0;
    for (const QString& f : fuzz::find(fuzz::fixture(QString()), {QStringLiteral("*.TXT"), QStringLiteral("*.sql")})) {
        QFile in(f);
        if (!in.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = in.readAll().left(4000);
        for (auto literals : {plat::dcl::Literals::Binary, plat::dcl::Literals::Ascii}) {
            QByteArray packed;
            plat::dcl::implode(text, &packed, literals, n % 2 ? 1024 : 4096);
            QFile out(folder + QStringLiteral("/seed%1.dcl").arg(++n));
            if (out.open(QIODevice::WriteOnly)) out.write(packed);
        }
    }
});
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const QByteArray in = fuzz::bytes(data, size);
    QByteArray out;
    (void)plat::dcl::explode(in, &out);
    const QString packed = fuzz::file(QStringLiteral("in.dcl"), in);
    (void)plat::dcl::extractFile(packed, fuzz::file(QStringLiteral("out.bin"), QByteArray()));

    // The way there and back, every mode and dictionary.
    const int dictionary = 1024 << (size % 3);
    const auto literals = size % 2 ? plat::dcl::Literals::Ascii : plat::dcl::Literals::Binary;
    QByteArray imploded, exploded;
    if (plat::dcl::implode(in, &imploded, literals, dictionary) != plat::dcl::result::Ok) std::abort();
    if (plat::dcl::explode(imploded, &exploded) != plat::dcl::result::Ok || exploded != in) std::abort();
    return 0;
}
