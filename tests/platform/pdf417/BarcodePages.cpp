/*
 * Extracts one PDF page's pictures with pdfimages, reads a PDF417 symbol from each and expands the
 * joined bytes. An incomplete sequence or failed expansion gives an empty array.
 */
#include "platform/pdf417/BarcodePages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>

#include "platform/dcl/Dcl.h"
#include "platform/pdf417/Pdf417Reader.h"
#include "support/TestSupport.h"

namespace tessal_test {

QByteArray barcodeSource(const QString& pdf, int page, const QString& folder) {
    const QString prefix = QStringLiteral("img") + QString::number(page);
    // Pictures of the same page of another document must not be read again.
    for (const QString& f : QDir(folder).entryList({prefix + QStringLiteral("-*")}, QDir::Files))
        QFile::remove(folder + u'/' + f);
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf, folder + u'/' + prefix});
    QMap<int, QByteArray> segments;
    int total = -1;
    for (const QString& f : QDir(folder).entryList({prefix + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
        auto read = readPdf417(QImage(folder + u'/' + f));
        if (!read) continue;
        // A symbol outside a sequence has index -1 and is kept under key 0.
        segments[std::max(read->index, 0)] = read->bytes;
        total = read->count;
    }
    // Two segments of a total of 3 return nothing; a total of -1 skips the size check.
    if (segments.isEmpty() || (total > 0 && segments.size() != total)) return {};
    QByteArray compressed;
    // QMap iterates by ascending key, whatever order the files came in.
    for (const QByteArray& s : segments) compressed += s;
    QByteArray data;
    if (plat::dcl::explode(compressed, &data) != 0) return {};
    return data;
}

}  // namespace tessal_test
