// INI files a user edits: every section and key read, a few values written
// back, and the written file must read back alike.
#include "FuzzSupport.h"
#include "Seeds.h"
#include "platform/Error.h"
#include "platform/Ini.h"

#include <cstdlib>

namespace {
const fuzz::SeedMaker seeds(fuzz::writeCustomFormatSeeds);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const QString path = fuzz::file(QStringLiteral("f.ini"), fuzz::bytes(data, size));
    plat::ini::Document d(path);
    const QStringList names = d.sectionNames();
    QStringList values;
    for (const QString& s : names)
        for (const QString& line : d.section(s)) {
            const QString key = line.left(line.indexOf(QLatin1Char('=')));
            values << d.value(s, key, QStringLiteral("?"), 256);
        }
    // Writes of what the file holds, each refused or taken.
    for (const QString& s : names.mid(0, 4)) {
        try {
            d.setValue(s, QStringLiteral("FUZZ"), s);
            d.setValue(s, s, QStringLiteral("v"));
        } catch (const plat::Error&) {
        }
    }
    const QString copy = fuzz::file(QStringLiteral("g.ini"), QByteArray());
    if (!d.save(copy)) return 0;
    plat::ini::Document again(copy);
    if (again.lines() != d.lines()) std::abort();
    if (again.sectionNames() != d.sectionNames()) std::abort();
    (void)plat::ini::getString(path, QStringLiteral("General"), QStringLiteral("NUM_FORMATOS"));
    return 0;
}
