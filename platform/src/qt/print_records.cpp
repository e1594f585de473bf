// The print session, the page format and print settings kept between prints, and the desktop's
// page-setup and print dialogs (or the test responder that answers them).
#include "print_records.h"
#include "event_internal.h"
#include "own_menu_bar_window.h"
#include "state_resets.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>
#include <utility>

namespace {

// While this is empty the dialogs of the desktop are shown; once set, it answers in their place
// and no session printer is made for them.
PrintDialogResponder gResponder;

// Half an inch at least, however little the printer needs: a script is read from paper and written on.
constexpr double kDefaultMargin = 36; // points

// A format must have been filled by SetDefaultPageFormat as well as hold a valid layout, since a
// new record starts unfilled.
bool UsableFormat(const PageFormatRecord* format) {
    return format && format->filled && format->layout.isValid();
}

bool UsableSettings(const PrintSettingsRecord* settings) {
    return settings && settings->filled && settings->minPage >= 1 && settings->minPage <= settings->maxPage &&
           settings->copies >= 1;
}

// Gives the responder the present values, so it need change only what it wants to. The paper size
// is that of the upright sheet and landscape is told apart: Letter on its side is still 612 by 792
// with landscape true, and TakeChoices reads it back the same way.
PrintChoices ChoicesOf(const PageFormatRecord& format, const PrintSettingsRecord* settings) {
    PrintChoices c;
    const QSizeF paper = format.layout.pageSize().size(QPageSize::Point);
    c.paperWidth = paper.width();
    c.paperHeight = paper.height();
    c.landscape = format.layout.orientation() == QPageLayout::Landscape;
    const QMarginsF m = format.layout.margins(QPageLayout::Point);
    c.marginLeft = m.left();
    c.marginTop = m.top();
    c.marginRight = m.right();
    c.marginBottom = m.bottom();
    // Page setup passes no settings, so its page range, copies and file keep the defaults of
    // PrintChoices.
    if (settings) {
        c.firstPage = settings->firstPage;
        c.lastPage = settings->lastPage;
        c.copies = SInt16(settings->copies);
        c.outputFile = settings->outputFile.toStdString();
    }
    return c;
}

// Checks everything before it stores anything, so refused choices leave both records as they were.
OSStatus TakeChoices(const PrintChoices& c, PageFormatRecord* format, PrintSettingsRecord* settings) {
    // Written as "not greater than zero" so that a paper size that is not a number is refused too.
    if (!(c.paperWidth > 0) || !(c.paperHeight > 0) || c.marginLeft < 0 || c.marginTop < 0 ||
        c.marginRight < 0 || c.marginBottom < 0)
        return kPrintInvalidPageFormat;
    QPageLayout layout(QPageSize(QSizeF(c.paperWidth, c.paperHeight), QPageSize::Point),
                       c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(c.marginLeft, c.marginTop, c.marginRight, c.marginBottom),
                       QPageLayout::Point);
    // Margins can use up the sheet: 306 points left and right on paper 612 wide leave nothing to
    // print on.
    if (!layout.isValid() || layout.paintRect(QPageLayout::Point).isEmpty()) return kPrintInvalidPageFormat;
    if (settings) {
        if (c.firstPage < 1 || c.firstPage > c.lastPage || c.copies < 1) return kPrintInvalidSettings;
        // The pages asked for are cut to the range on offer: 3 to 20 out of 1 to 10 becomes 3 to
        // 10.
        settings->firstPage = std::max(c.firstPage, settings->minPage);
        settings->lastPage = std::min(c.lastPage, settings->maxPage);
        settings->copies = c.copies;
        settings->outputFile = QString::fromStdString(c.outputFile);
    }
    format->layout = layout;
    return noErr;
}

void TakePrinterSettings(const QPrinter& printer, PrintSettingsRecord* settings) {
    // A first page of 0 is the toolkit's way of saying that no range was set, so that case falls
    // through to all the pages on offer.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        settings->firstPage = std::max(UInt32(printer.fromPage()), settings->minPage);
        // A last page below the first is raised to it, so from 3 to 0 prints page 3 alone.
        settings->lastPage =
            std::min(UInt32(std::max(printer.toPage(), printer.fromPage())), settings->maxPage);
    } else {
        settings->firstPage = settings->minPage;
        settings->lastPage = settings->maxPage;
    }
    settings->copies = std::max(1, printer.copyCount());
    settings->printerName = printer.printerName();
    // The file name is kept only for PDF output, because SessionPrinter takes a filled outputFile
    // to mean a PDF and an empty one to mean the printer.
    settings->outputFile =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

} // namespace

// The session keeps one printer and reuses it, so whatever an earlier call set stays until it is
// set again. Null or unfilled records change nothing, which lets the default functions ask for the
// printer as it stands.
QPrinter& SessionPrinter(PrintSessionRecord& session, const PageFormatRecord* format,
                         const PrintSettingsRecord* settings) {
    if (!session.printer) session.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *session.printer;
    if (UsableFormat(format)) printer.setPageLayout(format->layout);
    if (settings && settings->filled) {
        if (!settings->outputFile.isEmpty()) {
            // Set explicitly because the toolkit picks PDF by itself only for names ending in
            // ".pdf", and the user may have chosen another ending.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(settings->outputFile);
        } else {
            // Clears the file left by an earlier print to PDF; otherwise the reused printer could
            // go on writing there.
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::NativeFormat);
            if (!settings->printerName.isEmpty()) printer.setPrinterName(settings->printerName);
        }
        printer.setCopyCount(settings->copies);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(int(settings->firstPage), int(settings->lastPage));
    }
    return printer;
}

// Passing noErr with an empty text clears the error, as PrintTextPages does at its start.
void SetPrintSessionError(PrintSessionRecord& session, OSStatus error, std::string text) {
    session.error = error;
    session.errorText = std::move(text);
}

// The caller owns the session and must hand it to ReleasePrintSession, which also destroys its
// printer.
PrintSessionRef CreatePrintSession() {
    return new PrintSessionRecord;
}

void ReleasePrintSession(PrintSessionRef session) {
    delete session;
}

OSStatus GetPrintSessionError(PrintSessionRef session) {
    return session ? session->error : kPrintInvalidSession;
}

std::string GetPrintSessionErrorText(PrintSessionRef session) {
    return session ? session->errorText : "";
}

PageFormatRef CreatePageFormat() {
    return new PageFormatRecord;
}

void DisposePageFormat(PageFormatRef format) {
    delete format;
}

OSStatus SetDefaultPageFormat(PrintSessionRef session, PageFormatRef format) {
    if (!session) return kPrintInvalidSession;
    if (!format) return kPrintInvalidPageFormat;
    QPageLayout layout = SessionPrinter(*session, nullptr, nullptr).pageLayout();
    // Must come before the margins are read, so that they compare with kDefaultMargin in points
    // and not in the unit the printer's layout came with.
    layout.setUnits(QPageLayout::Point);
    const QMarginsF m = layout.margins();
    // Each side is raised on its own: printer margins of 18 and 50 points become 36 and 50.
    layout.setMargins(QMarginsF(std::max(m.left(), kDefaultMargin), std::max(m.top(), kDefaultMargin),
                                std::max(m.right(), kDefaultMargin), std::max(m.bottom(), kDefaultMargin)));
    format->layout = layout;
    format->filled = true;
    return noErr;
}

OSStatus ValidatePageFormat(PrintSessionRef session, PageFormatRef format) {
    if (!session) return kPrintInvalidSession;
    return UsableFormat(format) ? OSStatus(noErr) : OSStatus(kPrintInvalidPageFormat);
}

PrintSettingsRef CreatePrintSettings() {
    return new PrintSettingsRecord;
}

void DisposePrintSettings(PrintSettingsRef settings) {
    delete settings;
}

// Starts over with one copy, page 1 to 1 and no file, whatever the record held before. Call
// SetPrintPageRange afterwards to offer more pages.
OSStatus SetDefaultPrintSettings(PrintSessionRef session, PrintSettingsRef settings) {
    if (!session) return kPrintInvalidSession;
    if (!settings) return kPrintInvalidSettings;
    *settings = PrintSettingsRecord{};
    settings->printerName = SessionPrinter(*session, nullptr, nullptr).printerName();
    settings->filled = true;
    return noErr;
}

// The same test guards RunPrintDialog and, through this function, PrintTextPages.
OSStatus ValidatePrintSettings(PrintSessionRef session, PrintSettingsRef settings) {
    if (!session) return kPrintInvalidSession;
    return UsableSettings(settings) ? OSStatus(noErr) : OSStatus(kPrintInvalidSettings);
}

// Sets the range on offer and the pages asked for together, so the whole range prints unless a
// dialog narrows it. A first page of 0 or a reversed range gives paramErr and changes nothing.
OSStatus SetPrintPageRange(PrintSettingsRef settings, UInt32 first, UInt32 last) {
    if (!settings || !settings->filled) return kPrintInvalidSettings;
    if (first < 1 || first > last) return paramErr;
    settings->minPage = settings->firstPage = first;
    settings->maxPage = settings->lastPage = last;
    return noErr;
}

// Gives the pages asked for, not the range on offer. Either pointer may be null.
OSStatus GetPrintPageRange(PrintSettingsRef settings, UInt32* first, UInt32* last) {
    if (!settings || !settings->filled) return kPrintInvalidSettings;
    if (first) *first = settings->firstPage;
    if (last) *last = settings->lastPage;
    return noErr;
}

// The rectangle starts at 0, 0 whatever the margins are, with fractions of a point dropped. Letter
// with 36-point margins gives a right of 540 and a bottom of 720, or 720 and 540 in landscape. The
// pointer must not be null.
OSStatus GetAdjustedPageRect(PageFormatRef format, Rect* pageRect) {
    if (!UsableFormat(format)) return kPrintInvalidPageFormat;
    const QRectF paint = format->layout.paintRect(QPageLayout::Point);
    // Coordinates are 16-bit; no paper comes near that many points.
    const auto clamp16 = [](double v) { return SInt16(std::clamp(v, 0.0, 32767.0)); };
    *pageRect = Rect{0, 0, clamp16(paint.height()), clamp16(paint.width())};
    return noErr;
}

// The format changes only when the dialog is accepted or the responder's choices pass TakeChoices;
// cancelling leaves it alone.
OSStatus RunPageSetupDialog(PrintSessionRef session, PageFormatRef format) {
    if (!session) return kPrintInvalidSession;
    if (!UsableFormat(format)) return kPrintInvalidPageFormat;
    if (gResponder) {
        PrintChoices choices = ChoicesOf(*format, nullptr);
        const OSStatus answer = gResponder(PrintDialogKind::PageSetup, &choices);
        return answer == noErr ? TakeChoices(choices, format, nullptr) : answer;
    }
    QPrinter& printer = SessionPrinter(*session, format, nullptr);
    const ModalHandBack handBack;
    // A child of the window holding the menus, the desktop keeps it in front of the program's windows.
    QPageSetupDialog dialog(&printer, MenusWindow());
    PlaceToolkitDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted) return kPrintCancelled;
    format->layout = printer.pageLayout();
    // Stored layouts are kept in points, whatever unit the dialog worked in.
    format->layout.setUnits(QPageLayout::Point);
    return noErr;
}

// With a responder, the folder and document name are only passed along to it. Otherwise they steer
// the file the dialog offers. Neither record changes when the dialog is cancelled.
OSStatus RunPrintDialog(PrintSessionRef session, PageFormatRef format, PrintSettingsRef settings,
                        const std::string& fileFolder, const std::string& documentName) {
    if (!session) return kPrintInvalidSession;
    if (!UsableFormat(format)) return kPrintInvalidPageFormat;
    if (!UsableSettings(settings)) return kPrintInvalidSettings;
    if (gResponder) {
        PrintChoices choices = ChoicesOf(*format, settings);
        choices.fileFolder = fileFolder;
        choices.documentName = documentName;
        const OSStatus answer = gResponder(PrintDialogKind::Print, &choices);
        return answer == noErr ? TakeChoices(choices, format, settings) : answer;
    }
    QPrinter& printer = SessionPrinter(*session, format, settings);
    // The dialog shows every page until the user narrows it.
    printer.setPrintRange(QPrinter::AllPages);
    const ModalHandBack handBack;
    // The desktop's dialog offers its file in the current folder when that lies in the home folder: the
    // folder asked for is current while the dialog stands, and the one before is current again after.
    struct CurrentFolder {
        // The current folder belongs to the whole process, so the destructor puts it back on every
        // way out, cancelling included, but only if the change succeeded.
        QString before = QDir::currentPath();
        bool moved = false;
        ~CurrentFolder() {
            if (moved) QDir::setCurrent(before);
        }
    } current;
    current.moved = !fileFolder.empty() && QDir::setCurrent(QString::fromStdString(fileFolder));
    // The file it offers is named after the document (its ending put to ".pdf"), not "print.pdf".
    printer.setDocName(QString::fromStdString(documentName));
    // Printing to a file offers the PDF beside the document printed now, wherever that lies and wherever an
    // earlier print went: the dialog alone offers a file only within the home folder.
    if (!fileFolder.empty() && !documentName.empty() &&
        (printer.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::availablePrinterNames().isEmpty())) {
        const QString name = QString::fromStdString(documentName);
        // Only the last ending is replaced: "scene.v2.txt" is offered as "scene.v2.pdf", and
        // "Notes" as "Notes.pdf".
        const QString stem = name.contains(u'.') ? QFileInfo(name).completeBaseName() : name;
        // A name ending in ".pdf" also switches the printer to PDF output, which is needed when
        // the system has no printers at all.
        printer.setOutputFileName(
            QDir(QString::fromStdString(fileFolder)).filePath(stem + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer, MenusWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize);
    // The dialog takes signed numbers. Without the cap, a largest page of 4294967295 would arrive
    // as -1.
    dialog.setMinMax(int(std::min<UInt32>(settings->minPage, 0x7FFFFFFF)),
                     int(std::min<UInt32>(settings->maxPage, 0x7FFFFFFF)));
    PlaceToolkitDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted) return kPrintCancelled;
    format->layout = printer.pageLayout();
    format->layout.setUnits(QPageLayout::Point);
    TakePrinterSettings(printer, settings);
    return noErr;
}

void SetPrintDialogResponder(PrintDialogResponder responder) {
    gResponder = std::move(responder);
}

void ResetPrintDialogResponder() {
    gResponder = PrintDialogResponder{};
}
