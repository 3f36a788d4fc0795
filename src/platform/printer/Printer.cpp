#include "platform/printer/Printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <deque>

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Fonts.h"
#include "platform/printer/Picture.h"

namespace plat {

namespace {
constexpr double kPdfMarginPoints = 12;  // 1/6 inch, as a laser printer leaves
constexpr int kPdfResolution = 1200;
constexpr double kPointsPerTwip = 1.0 / 20.0;
constexpr size_t kKeptPictures = 16;

QString& defaultOverride() {
    static QString s;
    return s;
}
QString& pdfFolderOverride() {
    static QString s;
    return s;
}

QString withoutTrailing(QString p) {
    p = paths::normalize(p.trimmed());
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

[[noreturn]] void invalidValue(const QString& what) {
    throw Error(QStringLiteral("Invalid property value: ") + what, prn::InvalidValue);
}
[[noreturn]] void printerError(const QString& what) {
    throw Error(QStringLiteral("Printer error: ") + what, prn::PrinterError);
}

// The file a document is written to. The PDF engine does not look at what
// its writes return, so this device keeps the first failure itself, and the
// file is only taken as written when every byte reached the disk.
class CheckedFile : public QIODevice {
  public:
    explicit CheckedFile(const QString& path) : m_path(path) {}
    ~CheckedFile() override {
        if (m_fd >= 0) ::close(m_fd);
    }

    bool start() {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (m_fd < 0) return false;
        return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // The engine closes its device when the document ends; the descriptor
    // stays for finish().
    void close() override {
        if (isOpen()) QIODevice::close();
    }

    // Writes out what is left, forces it to the disk and checks the file:
    // empty when it is whole, else why it is not.
    QString finish() {
        flushBuffer();
        if (m_fd < 0) return QStringLiteral("the file was not open");
        if (m_errno == 0 && ::fsync(m_fd) != 0) m_errno = errno;
        if (::close(m_fd) != 0 && m_errno == 0) m_errno = errno;
        m_fd = -1;
        if (m_errno != 0) return QString::fromLocal8Bit(std::strerror(m_errno));
        struct stat st {};
        if (::stat(QFile::encodeName(m_path).constData(), &st) != 0 || st.st_size != m_written || m_written == 0)
            return QStringLiteral("the file on disk is not the size written");
        QFile back(m_path);
        if (!back.open(QIODevice::ReadOnly) || !back.seek(std::max<qint64>(0, m_written - 32)) ||
            !back.read(32).contains("%%EOF"))
            return QStringLiteral("the document has no end");
        return {};
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (m_errno != 0) return -1;
        m_buffer.append(data, len);
        if (m_buffer.size() >= kChunk) flushBuffer();
        return m_errno == 0 ? len : -1;
    }

  private:
    static constexpr qsizetype kChunk = 1 << 16;
    void flushBuffer() {
        const char* p = m_buffer.constData();
        qsizetype left = m_buffer.size();
        while (left > 0 && m_errno == 0) {
            const ssize_t n = ::write(m_fd, p, size_t(left));
            if (n < 0) {
                if (errno != EINTR) m_errno = errno;
                continue;
            }
            if (n == 0) m_errno = ENOSPC;
            p += n;
            left -= n;
            m_written += n;
        }
        m_buffer.clear();
    }
    QString m_path;
    int m_fd = -1;
    int m_errno = 0;
    qint64 m_written = 0;
    QByteArray m_buffer;
};

// A picture file's bytes name it: the same picture drawn again (on another
// page, or under another name) is the same entry.
QByteArray pictureDigest(const QString& path) {
    QFile f(paths::resolve(path.trimmed()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

struct PaperCode {
    int code;
    QPageSize::PageSizeId id;
};
constexpr PaperCode kPapers[] = {{prn::PaperLetter, QPageSize::Letter},
                                 {prn::PaperLegal, QPageSize::Legal},
                                 {prn::PaperA3, QPageSize::A3},
                                 {prn::PaperA4, QPageSize::A4},
                                 {prn::PaperA5, QPageSize::A5}};

QStringList splitLines(const QString& text) {
    static const QRegularExpression ends(QStringLiteral("\r\n|\r|\n"));
    return text.split(ends);
}

// The document was written under a private temporary name; the finished file
// gets the permissions of any file the user creates.
void shareAsUsual(const QString& file) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(file).constData(), 0666 & ~mask);
}

// Moves a written document to the next free number of its folder. A hard
// link claims the name atomically, so two programs printing at once never
// write over each other's file.
QString publish(const QString& written, const QString& folder) {
    QDir().mkpath(folder);
    static const QRegularExpression numbered(QStringLiteral("^Documento_(\\d+)\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    long long next = 1;
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString& name : names) {
        const auto m = numbered.match(name);
        if (m.hasMatch()) next = std::max(next, m.captured(1).toLongLong() + 1);
    }
    for (int tries = 0; tries < 1000; ++tries, ++next) {
        const QString target =
            paths::join(folder, QStringLiteral("Documento_%1.pdf").arg(next, 4, 10, QLatin1Char('0')));
        const QByteArray from = QFile::encodeName(written), to = QFile::encodeName(target);
        if (::link(from.constData(), to.constData()) == 0) {
            QFile::remove(written);
            shareAsUsual(target);
            return target;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: a plain rename that does not replace.
        if (!QFile::exists(target) && QFile::rename(written, target)) {
            shareAsUsual(target);
            return target;
        }
    }
    printerError(QStringLiteral("cannot name the document in ") + folder + QStringLiteral("; it stays in ") +
                 written);
}
}  // namespace

QString pdfPrinterName() {
    return QStringLiteral("PDF");
}

QStringList installedPrinters() {
    QStringList list;
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    for (const QString& q : queues)
        if (q.compare(pdfPrinterName(), Qt::CaseInsensitive) != 0) list << q;
    list << pdfPrinterName();
    return list;
}

QString findPrinter(const QString& name) {
    QString wanted = name.trimmed();
    if (wanted.isEmpty()) return {};
    // "PDF (folder)": the caption of the PDF printer, unless a queue has that name.
    const QString pdfCaption = pdfPrinterName() + QStringLiteral(" (");
    if (wanted.startsWith(pdfCaption, Qt::CaseInsensitive) && wanted.endsWith(QLatin1Char(')')) &&
        !QPrinterInfo::availablePrinterNames().contains(wanted, Qt::CaseInsensitive))
        wanted = pdfPrinterName();
    const QStringList list = installedPrinters();
    for (const QString& p : list)
        if (p.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return p;
    return {};
}

QString defaultPrinter() {
    QString chosen = defaultOverride();
    if (chosen.isEmpty()) chosen = qEnvironmentVariable("TESSAL_DEFAULT_PRINTER");
    if (!chosen.isEmpty()) {
        const QString found = findPrinter(chosen);
        if (!found.isEmpty()) return found;
    }
    const QString system = QPrinterInfo::defaultPrinterName();
    if (!system.isEmpty() && system.compare(pdfPrinterName(), Qt::CaseInsensitive) != 0 &&
        installedPrinters().contains(system))
        return system;
    return pdfPrinterName();
}
void setDefaultPrinter(const QString& deviceName) {
    defaultOverride() = deviceName.trimmed();
}

QString pdfFolder() {
    if (!pdfFolderOverride().isEmpty()) return pdfFolderOverride();
    const QString env = withoutTrailing(qEnvironmentVariable("TESSAL_PDF_FOLDER"));
    if (!env.isEmpty()) return env;
    return paths::userFolder();
}

QString printerCaption(const QString& deviceName, bool brief) {
    if (deviceName.trimmed().compare(pdfPrinterName(), Qt::CaseInsensitive) != 0) return deviceName;
    const QString folder = brief ? paths::nameOf(pdfFolder()) : paths::displayPath(pdfFolder());
    return pdfPrinterName() + QStringLiteral(" (") + folder + QLatin1Char(')');
}
void setPdfFolder(const QString& folder) {
    pdfFolderOverride() = withoutTrailing(folder);
}

struct Printer::Impl {
    // The device and its set-up.
    QString device;
    bool pdf = true;
    int resolution = kPdfResolution;
    QMarginsF margins;  // points
    QPageSize pageSize{QPageSize::A4};
    int orientation = prn::Portrait;
    std::unique_ptr<QPrinter> measure;  // a device of the same resolution, for text metrics

    // Drawing state.
    QString fontName;
    QString reportedName;
    double fontSize = 10;
    bool bold = false, italic = false, transparent = true;
    QColor fore = Qt::black;
    double drawWidth = 15;
    double x = 0, y = 0;
    QString jobName;
    QString lastOutput;

    // The open document.
    std::unique_ptr<CheckedFile> out;
    std::unique_ptr<QPdfWriter> job;
    QPainter painter;
    QString jobFile;
    // Pictures of the document under way, by their bytes: the PDF engine
    // stores an image drawn again only once.
    struct Loaded {
        QByteArray digest;
        std::shared_ptr<Picture> picture;
    };
    std::deque<Loaded> loaded;
    quint64 unnamed = 0;
    bool pageHasContent = false;
    bool breakPending = false;
    int page = 1;
    // Something drawn for the document under way was lost; its end says so.
    bool failed = false;

    [[noreturn]] void fail(const QString& what) {
        failed = true;
        printerError(what);
    }

    void configure(const QString& deviceName) {
        device = deviceName;
        pdf = deviceName == pdfPrinterName();
        if (pdf) {
            resolution = kPdfResolution;
            margins = QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
            pageSize = QPageSize(QPageSize::A4);
        } else {
            const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
            QPrinter queue(info, QPrinter::HighResolution);
            resolution = queue.resolution();
            margins = queue.pageLayout().margins(QPageLayout::Point);
            pageSize = info.defaultPageSize().isValid() ? info.defaultPageSize() : QPageSize(QPageSize::A4);
        }
        orientation = prn::Portrait;
        measure = std::make_unique<QPrinter>(QPrinter::HighResolution);
        measure->setOutputFormat(QPrinter::PdfFormat);
        measure->setResolution(resolution);
        setFont(QStringLiteral("Arial"));
        fontSize = 10;
        bold = italic = false;
        transparent = true;
        fore = Qt::black;
        drawWidth = 15;
        x = y = 0;
    }

    void setFont(const QString& name) {
        fontName = name.trimmed();
        reportedName = reportedFontName(fontName);
    }

    QPageLayout layout() const {
        return QPageLayout(pageSize,
                           orientation == prn::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           margins, QPageLayout::Point);
    }
    // The sheet in twips, exact (QPageLayout rounds its point rectangles).
    QSizeF sheet() const {
        const QSizeF mm = pageSize.size(QPageSize::Millimeter);
        const QSizeF tw = mm * (TwipsPerInch / 25.4);
        return orientation == prn::Landscape ? tw.transposed() : tw;
    }
    QSizeF printable() const {
        const QMarginsF m = layout().margins() / kPointsPerTwip;
        const QSizeF s = sheet();
        return {s.width() - m.left() - m.right(), s.height() - m.top() - m.bottom()};
    }
    QFont font() const { return makeFont(fontName, fontSize, bold, italic); }
    QFontMetricsF metrics() const { return QFontMetricsF(font(), measure.get()); }
    double px(double twips) const { return twips * resolution / TwipsPerInch; }
    double twips(double pixels) const { return pixels * TwipsPerInch / resolution; }
    double lineHeight() const { return twips(metrics().lineSpacing()); }

    QString effectiveJobName() const {
        if (!jobName.isEmpty()) return jobName;
        return applicationTitle();
    }

    void begin() {
        if (painter.isActive()) return;
        const QString folder = pdf ? pdfFolder() : QDir::tempPath();
        if (!QDir().mkpath(folder)) fail(QStringLiteral("cannot create the folder ") + folder);
        QTemporaryFile reserve(paths::join(folder, QStringLiteral(".printing-XXXXXX.pdf")));
        reserve.setAutoRemove(false);
        if (!reserve.open()) fail(QStringLiteral("cannot write in ") + folder);
        jobFile = reserve.fileName();
        reserve.close();

        out = std::make_unique<CheckedFile>(jobFile);
        if (out->start()) {
            job = std::make_unique<QPdfWriter>(out.get());
            job->setResolution(resolution);
            job->setPageLayout(layout());
            job->setTitle(effectiveJobName());
            job->setCreator(QCoreApplication::applicationName());
        }
        if (!job || !painter.begin(job.get())) {
            job.reset();
            out.reset();
            QFile::remove(jobFile);
            fail(QStringLiteral("cannot start the document on ") + device);
        }
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
        page = 1;
        pageHasContent = false;
        breakPending = false;
    }

    // Everything that draws goes through here first.
    void ensurePage() {
        begin();
        if (breakPending) {
            job->setPageLayout(layout());
            if (!job->newPage()) fail(QStringLiteral("cannot start a new page"));
            breakPending = false;
        }
        pageHasContent = true;
    }

    // Ends the painting and the file: empty when the document is whole on
    // the disk, else why not.
    QString close() {
        const bool ended = painter.end();
        job.reset();
        QString why = out ? out->finish() : QStringLiteral("the file was not open");
        if (why.isEmpty() && !ended) why = QStringLiteral("the document could not be ended");
        out.reset();
        return why;
    }

    void reset() {
        job.reset();
        out.reset();
        loaded.clear();
        jobFile.clear();
        page = 1;
        pageHasContent = breakPending = false;
        x = y = 0;
    }

    void sendToQueue(const QString& file) {
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        int code = -1;
        if (!lp.isEmpty()) {
            QProcess p;
            p.start(lp, {QStringLiteral("-d"), device, QStringLiteral("-t"), effectiveJobName(),
                         QStringLiteral("--"), file});
            if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) code = p.exitCode();
        }
        if (code == 0) {
            QFile::remove(file);
            return;
        }
        // Nothing is lost: the document goes where the PDF printer writes.
        const QString kept = publish(file, pdfFolder());
        printerError(QStringLiteral("the print queue ") + device +
                     QStringLiteral(" did not take the document; it was kept in ") + kept);
    }

    // Prints one line of text (no line ends in it) at the current position.
    void drawLine(const QString& text) {
        ensurePage();
        if (text.isEmpty()) return;
        const QFont f = font();
        const QFontMetricsF fm(f, measure.get());
        const QPointF topLeft(px(x), px(y));
        if (!transparent)
            painter.fillRect(QRectF(topLeft, QSizeF(fm.horizontalAdvance(text), fm.lineSpacing())),
                             Qt::white);
        painter.setFont(f);
        painter.setPen(fore);
        painter.drawText(topLeft + QPointF(0, fm.ascent()), text);
    }

    void breakIfNoRoom(double height) {
        // A little slack, so that a line that just fits is not pushed over by rounding.
        if (y > 0 && y + height > layoutScaleHeight() + 0.01) newPage();
    }
    double layoutScaleHeight() const { return printable().height(); }

    void newPage() {
        if (pageHasContent) {
            breakPending = true;
            pageHasContent = false;
            ++page;
        }
        x = y = 0;
    }

    void text(const QString& text, bool endLine) {
        const QStringList lines = splitLines(text);
        const double h = lineHeight();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            breakIfNoRoom(h);
            drawLine(lines[i]);
            if (i + 1 < lines.size() || endLine) {
                x = 0;
                y += h;
            } else {
                x += twips(metrics().horizontalAdvance(lines[i]));
            }
        }
    }

    // The picture of that file, loaded once per document.
    const Picture& load(const QString& path, QByteArray* digest) {
        *digest = pictureDigest(path);
        if (!digest->isEmpty())
            for (const Loaded& l : loaded)
                if (l.digest == *digest) return *l.picture;
        auto pic = std::make_shared<Picture>(Picture::load(path));
        if (digest->isEmpty()) *digest = QByteArray::number(qulonglong(++unnamed)) + path.toUtf8();
        if (loaded.size() >= kKeptPictures) loaded.pop_front();
        loaded.push_back({*digest, pic});
        return *pic;
    }
    void picture(const QString& path, double left, double top, double width, double height, bool ownSize,
                 int mode) {
        if (mode != prn::PictureCopy && mode != prn::PictureAnd) invalidValue(QStringLiteral("picture mode"));
        QByteArray digest;
        const Picture& pic = load(path, &digest);
        if (ownSize) {
            width = pic.sizeTwips().width();
            height = pic.sizeTwips().height();
        }
        if (width < 0 || height < 0) invalidValue(QStringLiteral("picture size"));
        if (width == 0 || height == 0) return;
        ensurePage();
        // A vector picture's shapes and captions go onto the page as they
        // are, each in its own fill, so that its clear parts leave what lies
        // under them; AND darkens with every colour instead of covering.
        pic.paint(painter, QRectF(px(left), px(top), px(width), px(height)),
                  mode == prn::PictureAnd ? Ink::And : Ink::Own);
    }
};

Printer::Printer() : d(std::make_unique<Impl>()) {
    d->configure(defaultPrinter());
}

Printer::~Printer() {
    killDoc();
}

bool Printer::select(const QString& deviceName) {
    const QString found = findPrinter(deviceName);
    if (found.isEmpty()) return false;
    if (d->painter.isActive())
        endDoc();
    else
        d->failed = false;
    d->configure(found);
    return true;
}
QString Printer::deviceName() const {
    return d->device;
}
bool Printer::isPdf() const {
    return d->pdf;
}

int Printer::orientation() const {
    return d->orientation;
}
void Printer::setOrientation(int orientation) {
    if (orientation != prn::Portrait && orientation != prn::Landscape)
        invalidValue(QStringLiteral("orientation"));
    d->orientation = orientation;
}

int Printer::paperSize() const {
    for (const PaperCode& p : kPapers)
        if (d->pageSize.id() == p.id) return p.code;
    return prn::PaperUser;
}
void Printer::setPaperSize(int paper) {
    for (const PaperCode& p : kPapers) {
        if (p.code == paper) {
            d->pageSize = QPageSize(p.id);
            return;
        }
    }
    invalidValue(QStringLiteral("paper size"));
}

void Printer::setScaleMode(int mode) {
    if (mode != prn::ScaleTwips) invalidValue(QStringLiteral("scale mode"));
}

double Printer::width() const {
    return d->sheet().width();
}
double Printer::height() const {
    return d->sheet().height();
}
double Printer::scaleWidth() const {
    return d->printable().width();
}
double Printer::scaleHeight() const {
    return d->layoutScaleHeight();
}
int Printer::resolution() const {
    return d->resolution;
}

QString Printer::fontName() const {
    return d->reportedName;
}
void Printer::setFontName(const QString& name) {
    if (name.trimmed().isEmpty()) invalidValue(QStringLiteral("font name"));
    d->setFont(name);
}
double Printer::fontSize() const {
    return d->fontSize;
}
void Printer::setFontSize(double points) {
    if (!(points > 0) || points > 2160) invalidValue(QStringLiteral("font size"));
    d->fontSize = points;
}
bool Printer::fontBold() const {
    return d->bold;
}
void Printer::setFontBold(bool bold) {
    d->bold = bold;
}
bool Printer::fontItalic() const {
    return d->italic;
}
void Printer::setFontItalic(bool italic) {
    d->italic = italic;
}
bool Printer::fontTransparent() const {
    return d->transparent;
}
void Printer::setFontTransparent(bool transparent) {
    d->transparent = transparent;
}
bool Printer::fontFixedPitch() const {
    return QFontInfo(d->font()).fixedPitch();
}
QColor Printer::foreColor() const {
    return d->fore;
}
void Printer::setForeColor(const QColor& color) {
    d->fore = color;
}
double Printer::drawWidth() const {
    return d->drawWidth;
}
void Printer::setDrawWidth(double twips) {
    if (!(twips > 0)) invalidValue(QStringLiteral("draw width"));
    d->drawWidth = twips;
}

double Printer::currentX() const {
    return d->x;
}
double Printer::currentY() const {
    return d->y;
}
void Printer::setCurrentX(double x) {
    d->x = x;
}
void Printer::setCurrentY(double y) {
    d->y = y;
}

double Printer::textWidth(const QString& text) const {
    const QFontMetricsF fm = d->metrics();
    double widest = 0;
    const QStringList lines = splitLines(text);
    for (const QString& l : lines) widest = std::max(widest, fm.horizontalAdvance(l));
    return d->twips(widest);
}
double Printer::textHeight(const QString& text) const {
    return splitLines(text).size() * d->lineHeight();
}

void Printer::print(const QString& text) {
    d->text(text, true);
}
void Printer::printText(const QString& text) {
    d->text(text, false);
}

void Printer::drawPicture(const QString& path, double x, double y, int mode) {
    d->picture(path, x, y, 0, 0, true, mode);
}
void Printer::drawPicture(const QString& path, double x, double y, double width, double height, int mode) {
    d->picture(path, x, y, width, height, false, mode);
}

void Printer::line(double x1, double y1, double x2, double y2) {
    d->ensurePage();
    QPen pen(d->fore, d->px(d->drawWidth));
    pen.setCapStyle(Qt::SquareCap);
    d->painter.setPen(pen);
    d->painter.drawLine(QPointF(d->px(x1), d->px(y1)), QPointF(d->px(x2), d->px(y2)));
    d->x = x2;
    d->y = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled) {
    d->ensurePage();
    const QRectF r = QRectF(QPointF(d->px(x1), d->px(y1)), QPointF(d->px(x2), d->px(y2))).normalized();
    if (filled) {
        d->painter.fillRect(r, d->fore);
    } else {
        QPen pen(d->fore, d->px(d->drawWidth));
        pen.setJoinStyle(Qt::MiterJoin);
        d->painter.setPen(pen);
        d->painter.setBrush(Qt::NoBrush);
        d->painter.drawRect(r);
    }
    d->x = x2;
    d->y = y2;
}

void Printer::newPage() {
    d->newPage();
}

void Printer::endDoc() {
    const bool failed = d->failed;
    d->failed = false;
    if (!d->painter.isActive()) {
        d->reset();
        if (failed) printerError(QStringLiteral("the document could not be written"));
        return;
    }
    QString why = d->close();
    if (why.isEmpty() && failed) why = QStringLiteral("a part of it was lost");
    const QString file = d->jobFile;
    d->reset();
    if (!why.isEmpty()) {
        QFile::remove(file);
        printerError(QStringLiteral("the document could not be written (") + why + QLatin1Char(')'));
    }
    if (d->pdf) {
        d->lastOutput = publish(file, paths::folderOf(file));
    } else {
        d->sendToQueue(file);
    }
}

void Printer::killDoc() {
    d->failed = false;
    if (d->painter.isActive()) {
        d->close();
        QFile::remove(d->jobFile);
    }
    d->reset();
}

int Printer::page() const {
    return d->page;
}
bool Printer::documentOpen() const {
    return d->painter.isActive();
}
QString Printer::jobName() const {
    return d->jobName;
}
void Printer::setJobName(const QString& name) {
    d->jobName = name;
}
QString Printer::lastOutputFile() const {
    return d->lastOutput;
}

namespace {
QString& tituloAplicacion() {
    static QString titulo;
    return titulo;
}
}  // namespace

QString applicationTitle() {
    return tituloAplicacion().isEmpty() ? QCoreApplication::applicationName() : tituloAplicacion();
}

void setApplicationTitle(const QString& title) {
    tituloAplicacion() = title;
}

Printer& printer() {
    static Printer* current = [] {
        auto* p = new Printer();
        // A program that ends with a document open gets it printed, so that
        // no drawn page is lost; before the application's fonts go away.
        qAddPostRoutine([] {
            try {
                if (printer().documentOpen()) printer().endDoc();
            } catch (...) {
            }
        });
        return p;
    }();
    return *current;
}

}  // namespace plat
