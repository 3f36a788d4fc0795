#pragma once
// Seeds that several targets make from the test fixtures and the staged
// definitions with the system's own writers.
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "FuzzSupport.h"
#include "recordformat/FormatosPersonalizados.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace fuzz {

// Record-format definition files: the staged print programs' and the
// fixtures'.
inline QStringList definitionFiles() {
    QStringList files = find(stage(), {QStringLiteral("F_*.TXT")});
    files << find(fixture(QStringLiteral("recordformat")), {QStringLiteral("*.txt")})
          << fixture(QStringLiteral("print_support/F_LOG.TXT")) << fixture(QStringLiteral("packaging/F_XML.TXT"));
    return files;
}

// Custom format files made from every definition file's formats.
inline void writeCustomFormatSeeds(const QString& folder) {
    Input quiet;
    int n = 0;
    for (const QString& def : definitionFiles()) {
        recordformat::clsProcesadorFicheros p;
        if (!p.booFormatos_Cargar(def)) continue;
        recordformat::clsFPFichero f;
        f.strDescripcionCAS = QFileInfo(def).fileName();
        f.booImportarFormato(p);
        if (f.colFormatos().count() > 0)
            f.booGuardar(folder + QStringLiteral("/custom%1.ini").arg(++n));
    }
}

}  // namespace fuzz
