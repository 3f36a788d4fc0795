#pragma once
// The printer as the system's printing code sees it: the installed printers,
// one current printer for the whole process, and a page drawn in twips (1440
// to the inch) from the top-left corner of the printable area, with a current
// position that printed text moves on.
//
// Besides the system's print queues there is always a printer named "PDF": it
// writes each ended document to the next numbered file "Documento_NNNN.pdf"
// of a folder (pdfFolder()).
//
// A document begins with the first thing drawn and ends with endDoc(); a
// new page is only started when something is drawn on it, so a new page
// right before the end of the document (or before another new page) leaves
// no blank sheet. Operations that fail throw plat::Error with the
// numbers callers test (380 invalid value, 53 picture file missing, 481
// invalid picture, 482 printer error: a PrinterError, which says why).
//
// A document is written into an unnamed file of its folder that gets its
// name only when whole, so that a program killed halfway leaves nothing
// behind. Where the file system has no unnamed files it is a hidden
// ".printing-XXXXXX.pdf" instead, locked while it is written; such a file
// that its writer left (it holds no lock and has not changed for a minute)
// is removed by the next program that prints into the folder.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/Error.h"

namespace plat {

constexpr int TwipsPerInch = 1440;

namespace prn {
// Orientation.
constexpr int Portrait = 1, Landscape = 2;
// Paper sizes; PaperUser is any other size of a print queue.
constexpr int PaperLetter = 1, PaperLegal = 5, PaperA3 = 8, PaperA4 = 9, PaperA5 = 11, PaperUser = 256;
// Scale mode: twips is the only one.
constexpr int ScaleTwips = 1;
// How a picture meets what is already on the sheet.
constexpr int PictureCopy = 0;  // painted over it
constexpr int PictureAnd = 1;   // combined like a bitwise AND of the colours
// Error numbers.
constexpr int InvalidValue = 380;
constexpr int PrinterError = 482;
}  // namespace prn

// Why a document could not be written, for the program to tell in its own
// words: the cause and the folder it concerns (for QueueRefused, the file
// the document was kept in instead).
struct PrinterFailure {
    enum Cause {
        None,
        NoRoom,        // the disk is full, or the file may grow no further
        NotWritable,   // read-only, or no permission
        NoFolder,      // the folder is not there and cannot be made
        WriteError,    // any other fault of the file or the document
        QueueRefused,  // a print queue did not take the job
    };
    Cause cause = None;
    QString place;
    bool failed() const { return cause != None; }
};

// The cause that a system error number gives.
PrinterFailure::Cause printerCause(int errnoValue);

// The fault of a document that could not be written (482).
class PrinterError : public Error {
  public:
    explicit PrinterError(const PrinterFailure& failure);
    const PrinterFailure& failure() const { return m_failure; }

  private:
    PrinterFailure m_failure;
};

// The text of a printer failure. A program with message texts of its own
// sets how it is told (in the program's language); null restores the
// platform's plain wording.
using PrinterWording = std::function<QString(const PrinterFailure&)>;
void setPrinterWording(PrinterWording wording);
QString describe(const PrinterFailure& failure);

// The name of the printer that is always there.
QString pdfPrinterName();
// Device names of the installed printers in the platform's order: the print
// queues, then "PDF" (a queue of that name is hidden behind it).
QStringList installedPrinters();
// The user's default printer: the setting (setDefaultPrinter, else the
// environment variable TESSAL_DEFAULT_PRINTER) when it names an installed
// printer, else the system's default queue, else "PDF".
QString defaultPrinter();
void setDefaultPrinter(const QString& deviceName);
// The installed printer whose device name equals `name`, both trimmed and
// without regard to case; empty when there is none. The PDF printer's
// caption (printerCaption) names it too, whatever folder it shows.
QString findPrinter(const QString& name);
// The printer as every dialog names it: the PDF printer with the folder it
// writes into as it is on this machine, "PDF (~/Documentos/Tessal 2004)" on
// a Castilian desktop; any other by its name.
QString printerCaption(const QString& deviceName);

// Where the PDF printer writes: the setting (setPdfFolder, else the
// environment variable TESSAL_PDF_FOLDER), else the user's folder
// (plat::paths::userFolder), one for every program. Created when a document
// is written.
QString pdfFolder();
void setPdfFolder(const QString& folder);

class Printer {
  public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Makes the installed printer of that name (trimmed, any case) current,
    // with its own paper, portrait, the default font and the position at the
    // top left. False, and nothing changed, when there is no such printer. A
    // document still open on the previous printer is ended first.
    bool select(const QString& deviceName);
    QString deviceName() const;
    bool isPdf() const;

    // Page set-up. A change while a page holds drawing applies from the next page.
    int orientation() const;
    void setOrientation(int orientation);
    int paperSize() const;
    void setPaperSize(int paper);
    int scaleMode() const { return prn::ScaleTwips; }
    void setScaleMode(int mode);
    // The sheet, and the printable area that coordinates start from, in twips.
    double width() const;
    double height() const;
    double scaleWidth() const;
    double scaleHeight() const;
    // Dots per inch of the device; the print quality reports the same.
    int resolution() const;
    int printQuality() const { return resolution(); }

    // Font. Names are those the pages give ("Courier New", "Arial" ...),
    // drawn with their Liberation equivalents; fontName() answers as Fonts.h says.
    QString fontName() const;
    void setFontName(const QString& name);
    double fontSize() const;
    void setFontSize(double points);
    bool fontBold() const;
    void setFontBold(bool bold);
    bool fontItalic() const;
    void setFontItalic(bool italic);
    // A transparent font leaves what lies under the text; otherwise the text
    // cell is painted white first.
    bool fontTransparent() const;
    void setFontTransparent(bool transparent);
    bool fontFixedPitch() const;
    QColor foreColor() const;
    void setForeColor(const QColor& color);
    // Width of lines and box edges, in twips.
    double drawWidth() const;
    void setDrawWidth(double twips);

    // The current position, in twips.
    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    // Size of a text in the current font (lines split at line ends; the
    // height of one line is the font's line height).
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // Prints the text at the current position, its top at currentY, and ends
    // the line: the position moves to the left edge of the next line. When
    // the line does not fit below the current position, a new page is
    // started first.
    void print(const QString& text);
    // The same without ending the line: the position moves right by the
    // text's width.
    void printText(const QString& text);

    // Paints a picture file with its top-left corner at (x, y), at its own
    // size (Picture.h), or into the rectangle given. A vector picture reaches
    // the sheet as shapes and real text (SvgDrawing.h), which readers of the
    // document find and copy; an image is stored once per document however
    // often it is drawn.
    void drawPicture(const QString& path, double x, double y, int mode = prn::PictureCopy);
    void drawPicture(const QString& path, double x, double y, double width, double height,
                     int mode = prn::PictureCopy);
    // A line between two points, and a box with those corners; both in the
    // fore colour, and both leave the current position at the second point.
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, bool filled = false);

    // Ends the current page; the position goes back to the top left.
    void newPage();
    // Ends the document: a PDF printer's file is written, a queue's job sent.
    // Nothing happens when nothing was drawn. A document that could not be
    // started, or lost a page, fails here too (a PrinterError with the first
    // cause), and nothing is written, so that whoever only looks at the end
    // still learns of it. The file takes its name only when whole: every
    // write done, forced to the disk, its size and its closing mark as
    // written; otherwise (a full disk) nothing stays and the end fails.
    void endDoc();
    // Abandons the document: nothing is written or sent.
    void killDoc();
    // The number of the current page of the document (1 on the first).
    int page() const;
    bool documentOpen() const;

    // The name of the print job (and of the PDF document); when empty, the
    // application title. Read when a document begins.
    QString jobName() const;
    void setJobName(const QString& name);

    // The PDF printer: the file the last ended document was written to.
    QString lastOutputFile() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The current printer of the process.
Printer& printer();

// The application title that names print jobs without a name of their own:
// the program's name unless a print run sets another for its duration. Kept
// apart from Qt's display name, which Qt would append to every window title.
QString applicationTitle();
void setApplicationTitle(const QString& title);

}  // namespace plat
