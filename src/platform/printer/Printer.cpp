/*
 * Draws text, lines, boxes and pictures placed in twips into a PDF and delivers it as a numbered
 * file or through a print queue. The first drawing call opens the document in begin(); endDoc()
 * closes painter, PDF writer and file in that order and then publishes or queues the result, while
 * killDoc() drops it. A failure to write is remembered until the document ends, so that one with
 * lost content is not delivered. The functions that find printers and folders keep their overrides
 * in statics shared by the whole process.
 */
#include "platform/printer/Printer.h"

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
#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <cmath>
#include <deque>

#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/MemoryFiles.h"
#include "platform/Paths.h"
#include "platform/Fonts.h"
#include "platform/printer/DocumentFile.h"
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

// Slashes are cut only down to a length of one, so the root folder "/" stays itself while "/tmp/"
// becomes "/tmp".
QString withoutTrailing(QString p) {
    p = paths::normalize(p.trimmed());
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

[[noreturn]] void invalidValue(const QString& what) {
    throw Error(localText("Valor de propiedad no válido: ", "Propietate-balio baliogabea: ") + what,
                prn::InvalidValue);
}

// A file as it stands on the disk: the same file unchanged has the same
// identity, and any write to it changes its status time.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A picture file's bytes name it: the same picture drawn again (on another
// page, or under another name) is the same entry.
QByteArray pictureDigest(const QString& path) {
    QByteArray held;
    if (memoryFiles::get(path.trimmed(), &held)) return QCryptographicHash::hash(held, QCryptographicHash::Sha256);
    const QString file = paths::resolve(path.trimmed());
    // The artwork of every page is the same few files: each is read and
    // hashed again only when it changed.
    struct Known {
        QString file;
        FileIdentity identity;
        QByteArray digest;
    };
    static std::deque<Known> known;
    struct stat st{};
    FileIdentity identity;
    // The identity is read before the bytes. If the file is written in between, the entry kept
    // below carries the older status time, so the next call finds another identity and hashes the
    // file afresh.
    const bool stated = ::stat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (stated) {
        identity = {st.st_dev, st.st_ino, st.st_size, st.st_ctim};
        for (const Known& k : known)
            if (k.file == file && k.identity == identity) return k.digest;
    }
    QFile f(file);
    // An empty digest means that the file could not be opened; Impl::load() then leaves it to
    // Picture::load() to report why.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    const QByteArray digest = h.result();
    // A file changed within the last moments may change again under the same
    // status time, which the clock keeps only so finely: such a file is
    // read again every time.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Whole seconds are compared: a file changed at second 100 and read at second 102 is not kept,
    // at second 103 it is.
    if (stated && now.tv_sec - st.st_ctim.tv_sec > 2) {
        // A path has one entry, so its outdated one goes first. With sixteen others held, the one
        // stored longest ago is dropped; a hit does not move an entry back, unlike in
        // Impl::load().
        std::erase_if(known, [&](const Known& k) { return k.file == file; });
        if (known.size() >= kKeptPictures) known.pop_front();
        known.push_back({file, identity, digest});
    }
    return digest;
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
    // "\r\n" comes first among the alternatives so that a Windows line end counts as one break:
    // "a\r\nb" gives two lines, not three. Empty text gives one empty line, and a line end at the
    // close gives an empty last line.
    static const QRegularExpression ends(QStringLiteral("\r\n|\r|\n"));
    return text.split(ends);
}

}  // namespace

// A used-up quota and a file over the size limit count as no room, like a full disk. A value not
// listed, 0 included, becomes WriteError, so the result is never None.
PrinterFailure::Cause printerCause(int errnoValue) {
    switch (errnoValue) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return PrinterFailure::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS:
            return PrinterFailure::NotWritable;
        case ENOENT:
        case ENOTDIR:
            return PrinterFailure::NoFolder;
        default:
            return PrinterFailure::WriteError;
    }
}

namespace {
PrinterWording& wordingInUse() {
    static PrinterWording w;
    return w;
}
}  // namespace

// An empty wording brings back the built-in sentences of describe(). A PrinterError already made
// keeps its text, which is composed in its constructor.
void setPrinterWording(PrinterWording wording) {
    wordingInUse() = std::move(wording);
}

QString describe(const PrinterFailure& failure) {
    if (wordingInUse()) return wordingInUse()(failure);
    // A program that set no wording of its own still tells the user in the
    // platform's language.
    QString why;
    switch (failure.cause) {
        case PrinterFailure::NoRoom:
            why = localText("no queda sitio en ", "ez dago lekurik hemen: ");
            break;
        case PrinterFailure::NotWritable:
            why = localText("no se puede escribir en ", "ezin da idatzi hemen: ");
            break;
        case PrinterFailure::NoFolder:
            why = localText("no se puede crear la carpeta ", "ezin da karpeta sortu: ");
            break;
        case PrinterFailure::QueueRefused:
            why = localText("la cola de impresión no ha aceptado el documento; se ha guardado en ",
                            "inprimatze-ilarak ez du dokumentua onartu; hemen gorde da: ");
            break;
        case PrinterFailure::None:
        case PrinterFailure::WriteError:
            why = localText("no se ha podido escribir el documento en ", "ezin izan da dokumentua idatzi hemen: ");
            break;
    }
    return localText("Error de impresora: ", "Inprimagailuaren errorea: ") + why + failure.place;
}

PrinterError::PrinterError(const PrinterFailure& failure)
    : Error(describe(failure), prn::PrinterError), m_failure(failure) {}

QString pdfPrinterName() {
    return QStringLiteral("PDF");
}

QStringList installedPrinters() {
    QStringList list;
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    // A system queue itself called "PDF", in any case, is left out, so that the name means the
    // built-in printer alone. That one is added last, and the list is never empty.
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
    // printerCaption() builds this form, so a caption picked from a list finds its printer: "pdf
    // (/home/docs)" becomes "PDF". The folder in the brackets is not compared with pdfFolder().
    if (wanted.startsWith(pdfCaption, Qt::CaseInsensitive) && wanted.endsWith(QLatin1Char(')')) &&
        !QPrinterInfo::availablePrinterNames().contains(wanted, Qt::CaseInsensitive))
        wanted = pdfPrinterName();
    const QStringList list = installedPrinters();
    for (const QString& p : list)
        if (p.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return p;
    return {};
}

QString defaultPrinter() {
    // The environment variable is read only when the program has set no choice. A chosen name that
    // matches no printer falls through to the system's default, not to the variable, and then to
    // the PDF printer.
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
// The name is not checked here; defaultPrinter() looks it up when asked. A Printer reads the
// default in its constructor, so an existing one keeps its device. An empty name removes the
// choice.
void setDefaultPrinter(const QString& deviceName) {
    defaultOverride() = deviceName.trimmed();
}

QString pdfFolder() {
    if (!pdfFolderOverride().isEmpty()) return pdfFolderOverride();
    const QString env = withoutTrailing(qEnvironmentVariable("TESSAL_PDF_FOLDER"));
    if (!env.isEmpty()) return env;
    return paths::userFolder();
}

QString printerCaption(const QString& deviceName) {
    if (deviceName.trimmed().compare(pdfPrinterName(), Qt::CaseInsensitive) != 0) return deviceName;
    return pdfPrinterName() + QStringLiteral(" (") + paths::displayPath(pdfFolder()) + QLatin1Char(')');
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
    std::unique_ptr<prn_file::DocumentFile> out;
    // Members are destroyed in reverse order of declaration: the painter, then the writer it
    // paints on, then the file that the writer fills. Reordering these three could leave one of
    // them using a destroyed object.
    std::unique_ptr<QPdfWriter> job;
    QPainter painter;
    // Where the document under way is written.
    QString docFolder;
    // Pictures of the document under way, by their bytes: the PDF engine
    // stores an image drawn again only once.
    struct Loaded {
        QByteArray digest;
        std::shared_ptr<Picture> picture;
    };
    std::deque<Loaded> loaded;
    // Numbers the pictures whose bytes could not be hashed. It is not reset between documents, so
    // no two of them share a key.
    quint64 unnamed = 0;
    // Set once something is drawn on the current page, a blank line included. This and
    // breakPending are never both true.
    bool pageHasContent = false;
    // Asked for by newPage() and carried out by ensurePage(), so a break with nothing drawn after
    // it adds no blank sheet at the end.
    bool breakPending = false;
    int page = 1;
    // Something drawn for the document under way was lost; its end says so,
    // with the first cause.
    bool failed = false;
    PrinterFailure failure;

    // The failure is recorded before the throw because a caller may catch it and go on drawing;
    // endDoc() then still refuses the document. The first cause is kept for that, while each call
    // throws its own.
    [[noreturn]] void fail(const PrinterFailure& why) {
        failed = true;
        if (!failure.failed()) failure = why;
        throw PrinterError(why);
    }

    // Sets the device and puts the drawing state back to Arial 10 in black; the job name and the
    // last output file stay. It must run with no document open: begin() has fixed the writer's
    // resolution, while px() would use the new one at once.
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
        // Text is measured at the document's resolution, so widths can be asked for before a
        // document is open and still agree with what is drawn.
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
        // The name asked for is the one drawn, through makeFont(); the reported one only answers
        // Printer::fontName().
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
        // A4 is 210 by 297 mm, which gives 210 / 25.4 * 1440 = 11905.5 by 16837.8 twips; landscape
        // swaps the two.
        const QSizeF mm = pageSize.size(QPageSize::Millimeter);
        const QSizeF tw = mm * (TwipsPerInch / 25.4);
        return orientation == prn::Landscape ? tw.transposed() : tw;
    }
    QSizeF printable() const {
        // A margin of 12 points is 12 * 20 = 240 twips, so A4 on the PDF printer has a printable
        // height of 16837.8 - 480 = 16357.8.
        const QMarginsF m = layout().margins() / kPointsPerTwip;
        const QSizeF s = sheet();
        return {s.width() - m.left() - m.right(), s.height() - m.top() - m.bottom()};
    }
    QFont font() const { return makeFont(fontName, fontSize, bold, italic); }
    QFontMetricsF metrics() const { return QFontMetricsF(font(), measure.get()); }
    // At 1200 dots to the inch, a pen of 15 twips is 15 * 1200 / 1440 = 12.5 pixels wide.
    double px(double twips) const { return twips * resolution / TwipsPerInch; }
    double twips(double pixels) const { return pixels * TwipsPerInch / resolution; }
    double lineHeight() const { return twips(metrics().lineSpacing()); }

    // Used twice for a queued document: begin() writes it into the PDF as the title and
    // sendToQueue() passes it to "lp". A job name set after drawing has begun reaches only the
    // queue.
    QString effectiveJobName() const {
        if (!jobName.isEmpty()) return jobName;
        return applicationTitle();
    }

    void begin() {
        // An active painter is the one sign of an open document, so later drawing calls return
        // here.
        if (painter.isActive()) return;
        docFolder = pdf ? pdfFolder() : QDir::tempPath();
        auto file = std::make_unique<prn_file::DocumentFile>(docFolder);
        const PrinterFailure made = file->create();
        if (made.failed()) fail(made);
        out = std::move(file);
        job = std::make_unique<QPdfWriter>(out.get());
        job->setResolution(resolution);
        job->setPageLayout(layout());
        job->setTitle(effectiveJobName());
        job->setCreator(QCoreApplication::applicationName());
        if (!painter.begin(job.get())) {
            job.reset();
            out.reset();
            fail({PrinterFailure::WriteError, docFolder});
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
            // The writer gets the layout just before the new sheet. Paper or orientation changed
            // in the middle of a page thus shows from the next sheet on, although width() and
            // height() follow at once.
            job->setPageLayout(layout());
            if (!job->newPage()) fail({PrinterFailure::WriteError, docFolder});
            breakPending = false;
        }
        pageHasContent = true;
    }

    // Ends the painting and the file, which stays open to be published: no
    // failure when the document is whole on the disk.
    PrinterFailure close() {
        // Ending the painter makes the engine write the rest of the PDF, so finish() can check the
        // file only afterwards. Its cause goes before the general WriteError, which is used when
        // only the painter reports trouble.
        const bool ended = painter.end();
        job.reset();
        PrinterFailure why = out ? out->finish() : PrinterFailure{PrinterFailure::WriteError, docFolder};
        if (!why.failed() && !ended) why = {PrinterFailure::WriteError, docFolder};
        return why;
    }

    // Clears the document but not the set-up: device, font, colour and job name remain. The
    // failure marks are left alone too; endDoc() and killDoc() clear them before they come here.
    void reset() {
        job.reset();
        out.reset();
        loaded.clear();
        page = 1;
        pageHasContent = breakPending = false;
        x = y = 0;
    }

    // The job goes to the queue through the standard input of "lp", so that
    // its file never needs a name.
    void sendToQueue(prn_file::DocumentFile& file) {
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        // Stays -1 when "lp" is not found, does not start within 30 seconds, does not finish
        // within 120 or crashes. Only an exit code of 0 counts as accepted.
        int code = -1;
        if (!lp.isEmpty()) {
            QProcess p;
            p.start(lp, {QStringLiteral("-d"), device, QStringLiteral("-t"), effectiveJobName()});
            if (p.waitForStarted(30000)) {
                p.write(file.contents());
                // "lp" reads until its input ends; with the channel left open it would wait, and
                // waitForFinished() would run into its limit.
                p.closeWriteChannel();
                if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit) code = p.exitCode();
            }
        }
        if (code == 0) {
            file.discard();
            return;
        }
        // Nothing is lost: the document goes where the PDF printer writes.
        const QString kept = file.publish(pdfFolder());
        // Thrown although the document was saved: the place in the failure is its path.
        // lastOutputFile() stays empty, as endDoc() has cleared it.
        throw PrinterError({PrinterFailure::QueueRefused, kept});
    }

    // Prints one line of text (no line ends in it) at the current position.
    void drawLine(const QString& text) {
        // Comes before the test for empty text, so a blank line opens the document and counts as
        // content: print("") and then newPage() leave a blank sheet behind.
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
        // The current y is the top of the line, but Qt places text by its baseline; the ascent
        // makes up the difference.
        painter.drawText(topLeft + QPointF(0, fm.ascent()), text);
    }

    // At the top of a page no break is made, so a line taller than the page is drawn there instead
    // of being pushed on again. With a printable height of 16357.8, a line of 230 at y = 16200
    // would end at 16430 and goes to the next page.
    void breakIfNoRoom(double height) {
        // A little slack, so that a line that just fits is not pushed over by rounding.
        if (y > 0 && y + height > layoutScaleHeight() + 0.01) newPage();
    }
    double layoutScaleHeight() const { return printable().height(); }

    // The page number rises at once, before the sheet exists. A second call in a row finds no
    // content and only moves the position to the top.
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
            // Room is checked for each line, so a long text flows over several pages. A break also
            // sets x to 0: a line begun further right goes on at the left edge.
            breakIfNoRoom(h);
            drawLine(lines[i]);
            // Without endLine the position stays behind the last piece, so printText("Total: ")
            // and print("12") share a line.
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
        // The artwork every page draws stays, however many pictures of one
        // page each come and go: the one found goes to the back.
        if (!digest->isEmpty())
            for (auto it = loaded.begin(); it != loaded.end(); ++it)
                if (it->digest == *digest) {
                    // Copied before the erase destroys the entry; the shared pointer keeps the
                    // picture alive during the move.
                    Loaded l = *it;
                    loaded.erase(it);
                    loaded.push_back(l);
                    return *loaded.back().picture;
                }
        // Loading comes before an entry is dropped or added, so a file that cannot be read leaves
        // the list as it was. The reference returned holds until a later load drops the entry or
        // reset() clears the list.
        auto pic = std::make_shared<Picture>(Picture::load(path));
        if (digest->isEmpty()) *digest = QByteArray::number(qulonglong(++unnamed)) + path.toUtf8();
        if (loaded.size() >= kKeptPictures) loaded.pop_front();
        loaded.push_back({*digest, pic});
        return *pic;
    }
    void picture(const QString& path, double left, double top, double width, double height, bool ownSize,
                 int mode) {
        if (mode != prn::PictureCopy && mode != prn::PictureAnd)
            invalidValue(localText("modo de dibujo de la imagen", "irudia marrazteko modua"));
        QByteArray digest;
        // Loaded before ensurePage(), so a missing file throws without opening a document or
        // marking the open one as failed. A picture of zero width or height draws nothing, yet its
        // file must still load.
        const Picture& pic = load(path, &digest);
        if (ownSize) {
            width = pic.sizeTwips().width();
            height = pic.sizeTwips().height();
        }
        if (width < 0 || height < 0) invalidValue(localText("tamaño de la imagen", "irudiaren tamaina"));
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
    // An open document is dropped, not printed: endDoc() can throw, and an exception must not
    // leave a destructor.
    killDoc();
}

// An unknown name changes nothing. An open document is first finished on the device it was begun
// for; if endDoc() throws, the old device stays selected.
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
        invalidValue(localText("orientación del papel", "paperaren orientazioa"));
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
    invalidValue(localText("tamaño del papel", "paperaren tamaina"));
}

void Printer::setScaleMode(int mode) {
    if (mode != prn::ScaleTwips) invalidValue(localText("unidad de medida", "neurri-unitatea"));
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
    if (name.trimmed().isEmpty()) invalidValue(localText("nombre de la fuente", "letra-tipoaren izena"));
    d->setFont(name);
}
double Printer::fontSize() const {
    return d->fontSize;
}
void Printer::setFontSize(double points) {
    // Written as a negation so that NaN, for which every ordering comparison is false, is refused
    // as well.
    if (!(points > 0) || points > 2160)
        invalidValue(localText("tamaño de la fuente", "letra-tipoaren tamaina"));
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
    if (!(twips > 0)) invalidValue(localText("grosor de línea", "marraren lodiera"));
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
    // A square cap adds half the pen's width at each end, 7.5 twips for a pen of 15, so that lines
    // meeting at a corner close it.
    pen.setCapStyle(Qt::SquareCap);
    d->painter.setPen(pen);
    d->painter.drawLine(QPointF(d->px(x1), d->px(y1)), QPointF(d->px(x2), d->px(y2)));
    d->x = x2;
    d->y = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled) {
    d->ensurePage();
    // The corners may come in any order. The current position afterwards is the second corner as
    // given, not the lower right one.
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
    // The failure is copied and cleared before anything here can throw, so that the next document
    // does not start with it.
    const bool failed = d->failed;
    PrinterFailure first = d->failure;
    if (!first.failed()) first = {PrinterFailure::WriteError, d->docFolder};
    d->failed = false;
    d->failure = {};
    if (!d->painter.isActive()) {
        d->reset();
        // A failure without an active painter means that the document could not be begun; the
        // caller still has to hear of it at the end. Without a failure there is nothing to
        // deliver.
        if (failed) {
            d->lastOutput.clear();
            throw PrinterError(first);
        }
        return;
    }
    PrinterFailure why = d->close();
    // A file can be whole on the disk and still lack something that failed while drawing; it is
    // then discarded with the first cause.
    if (!why.failed() && failed) why = first;
    std::unique_ptr<prn_file::DocumentFile> file = std::move(d->out);
    // The file has been moved out, so the state can be cleared before delivery: if publish() or
    // sendToQueue() throws, the printer is ready for another document.
    d->reset();
    d->lastOutput.clear();
    if (why.failed() || !file) {
        if (file) file->discard();
        throw PrinterError(why.failed() ? why : first);
    }
    if (d->pdf) {
        // The folder comes from the file, not from pdfFolder(), which may have been changed since
        // begin().
        d->lastOutput = file->publish(file->folder());
    } else {
        d->sendToQueue(*file);
    }
}

void Printer::killDoc() {
    d->failed = false;
    d->failure = {};
    // The painter must end before reset() destroys the writer it paints on. The result does not
    // matter here, as the file is never published; lastOutputFile() goes on naming the previous
    // document.
    if (d->painter.isActive()) d->close();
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
    // Never deleted, so ~Printer() does not drop an open document at exit; the routine below,
    // which Qt runs while the application object is destroyed, ends it instead.
    static Printer* current = [] {
        auto* p = new Printer();
        // A program that ends with a document open gets it printed, so that
        // no drawn page is lost; before the application's fonts go away.
        qAddPostRoutine([] {
            // No exception may pass through the application's destructor, so an error of this last
            // document is swallowed.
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
