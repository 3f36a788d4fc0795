/*
 * Turns a finished PDF into values a test can compare: page count, title and sizes parsed from
 * pdfinfo's report, text from pdftotext, pixels from pdftoppm. Each function runs its tool again
 * on the file it is given, so the document must have been ended first. pdfLines builds on pdfText,
 * and pdfPage leaves its PNG behind in the folder the caller names.
 */
#pragma once
// Reading printed PDF files back with poppler's tools.
#include <QImage>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <vector>

#include "support/TestSupport.h"

namespace printer_test {

struct PdfInfo {
    int pages = 0;
    QString title;
    std::vector<QSizeF> sizes;  // points, one per page
};

// The page range makes pdfinfo print a size line for each page, such as "Page 2 size: 419.5 x
// 595.3 pts", instead of a single one for the document. Pages after 999 would be counted but get
// no size.
inline PdfInfo pdfInfo(const QString& file) {
    PdfInfo info;
    const QString out = tessal_test::runTool(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("999"), file});
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression title(QStringLiteral("^Title:\\s+(.*)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"),
                                         QRegularExpression::MultilineOption);
    // A line that is not found gives an empty capture, so the count becomes 0 and the title empty.
    info.pages = pages.match(out).captured(1).toInt();
    info.title = title.match(out).captured(1).trimmed();
    for (auto it = size.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        info.sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return info;
}

// The text of one page (0: all pages) as pdftotext -layout lays it out.
inline QString pdfText(const QString& file, int page = 0) {
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << file << QStringLiteral("-");
    return tessal_test::runTool(QStringLiteral("pdftotext"), args);
}

// Non-empty lines of a page's text, right-trimmed.
inline QStringList pdfLines(const QString& file, int page = 0) {
    QStringList lines;
    const QStringList all = pdfText(file, page).split(QLatin1Char('\n'));
    for (QString l : all) {
        // pdftotext ends a page with a form feed, which would otherwise stick to the next page's
        // first line. Leading spaces stay, so columns can be compared.
        l.remove(QLatin1Char('\f'));
        while (!l.isEmpty() && l.back().isSpace()) l.chop(1);
        if (!l.isEmpty()) lines << l;
    }
    return lines;
}

// One page rendered at 72 dots per inch: a pixel is a point.
inline QImage pdfPage(const QString& file, const QString& folder, int page = 1) {
    // With -singlefile the tool writes exactly render.png, so a second call with the same folder
    // overwrites the first picture.
    const QString prefix = folder + QStringLiteral("/render");
    tessal_test::runTool(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                          QStringLiteral("-l"), QString::number(page), file, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace printer_test
