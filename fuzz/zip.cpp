// Zip archives a user receives: listed and extracted, with and without a
// password, into a folder of their own. Seeds: archives of the test fixtures
// made by the system's own writer.
#include "FuzzSupport.h"
#include "platform/zip/Zip.h"

#include <QFileInfo>

namespace {
const fuzz::SeedMaker seeds([](const QString& folder) {
    const QStringList fixtures = fuzz::find(fuzz::fixture(QString()), {QStringLiteral("*.TXT")});
    QList<plat::zip::Entry> entries;
    for (const QString& f : fixtures.mid(0, 4)) entries.append({f, QFileInfo(f).fileName()});
    plat::zip::create(folder + QStringLiteral("/plain.zip"), entries);
    plat::zip::create(folder + QStringLiteral("/password.zip"), entries.mid(0, 2), QStringLiteral("clave"));
    plat::zip::create(folder + QStringLiteral("/folders.zip"),
                      {{fixtures.value(0), QStringLiteral("a/b/") + QFileInfo(fixtures.value(0)).fileName()}});
});
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const QString archive = fuzz::file(QStringLiteral("a.zip"), fuzz::bytes(data, size));
    QStringList names;
    QString error;
    if (!plat::zip::list(archive, &names, &error)) return 0;
    for (const QString& n : names) (void)plat::zip::safeMemberName(n);
    (void)plat::zip::extractAll(archive, fuzz::folder(QStringLiteral("out")), QString(), &names, &error);
    (void)plat::zip::extractAll(archive, fuzz::folder(QStringLiteral("out")), QStringLiteral("clave"), &names, &error);
    return 0;
}
