// Styled text printed as pages of whole lines: each paragraph laid out in the width of the page, the lines
// dealt out to pages, and the pages asked for drawn through the session's printer.
#include "font_registry.h"
#include "platform/file_io.h"
#include "print_records.h"
#include "qt_text.h"

#include <QList>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace {

// A colour this light would vanish on white paper (a prompter script is often light text on dark), so it
// prints in black.
QColor PaperColor(const RGBColor& c) {
    // Components run to 65535, so white gives 1.0 and full yellow 0.886, and both print black; a
    // grey of 50000 gives about 0.76 and keeps its colour.
    const double lightness = (0.299 * c.red + 0.587 * c.green + 0.114 * c.blue) / 65535.0;
    if (lightness > 0.85) return Qt::black;
    return QColor::fromRgba64(c.red, c.green, c.blue);
}

Qt::Alignment AlignmentOf(SInt16 justification) {
    switch (justification) {
    case -2:
        return Qt::AlignLeft;
    case -1:
        return Qt::AlignRight;
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignJustify;
    default:
        // Leading follows the direction of the text, unlike the plain left of -2.
        return Qt::AlignLeading;
    }
}

struct PrintLine {
    // Points into a layout owned by the paragraph list of PrintTextPages, which must outlive the
    // lines. Growing that list moves the owning pointers but not the layouts.
    QTextLayout* layout;
    int line;
    SInt32 height;
};

// The run in force at offset: the last one starting at or before it (the first run covers any gap).
const PrintTextRun* RunAt(const PrintTextJob& job, SInt32 offset) {
    // The runs must be sorted by start for the binary search. With starts 0, 10 and 25, offset 10
    // finds 25 as the first start beyond it and steps back to the run at 10.
    if (job.runCount <= 0 || !job.runs) return nullptr;
    const PrintTextRun* begin = job.runs;
    const PrintTextRun* end = job.runs + job.runCount;
    const PrintTextRun* after =
        std::upper_bound(begin, end, offset, [](SInt32 o, const PrintTextRun& r) { return o < r.start; });
    return after == begin ? begin : after - 1;
}

QFont FontOf(const PrintTextRun* run) {
    return run ? MakeFont(run->font, run->face, run->size) : MakeFont(0, 0, 12);
}

QTextCharFormat FormatOf(const PrintTextRun& run) {
    QTextCharFormat format;
    format.setFont(FontOf(&run));
    format.setForeground(PaperColor(run.color));
    return format;
}

// Lays out the paragraph text[start, end) in the width; its lines go to lines.
std::unique_ptr<QTextLayout> LayOutParagraph(const QString& text, const PrintTextJob& job, SInt32 start,
                                             SInt32 end, double width, std::vector<PrintLine>* lines) {
    // The font of the run at the start also gives an empty paragraph its height, so a blank line
    // takes up room on the page.
    auto layout = std::make_unique<QTextLayout>(text.mid(start, end - start), FontOf(RunAt(job, start)));
    QList<QTextLayout::FormatRange> ranges;
    // Each run reaches to the start of the next and is cut to the paragraph, with offsets counted
    // from its start. For text 20 to 40 and runs starting at 0 and 30, the ranges are 0 to 10 and
    // 10 to 20.
    for (SInt32 i = 0; i < job.runCount; ++i) {
        const SInt32 runStart = std::max(job.runs[i].start, start);
        const SInt32 runEnd = std::min(i + 1 < job.runCount ? job.runs[i + 1].start : end, end);
        if (runStart < runEnd) ranges.append({runStart - start, runEnd - runStart, FormatOf(job.runs[i])});
    }
    layout->setFormats(ranges);
    QTextOption option(AlignmentOf(job.justification));
    // Breaks inside a word only when the word alone is wider than the page, so long words are not
    // cut off at the margin.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width decides how much text the line takes, so it must be set before the next line
        // is created. All positions stay at 0 because the drawing loop supplies them.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    // Heights are rounded up to whole points, 14.2 to 15, so that the sums used for paging and for
    // drawing agree.
    for (int i = 0; i < layout->lineCount(); ++i)
        lines->push_back({layout.get(), i, SInt32(std::ceil(layout->lineAt(i).height()))});
    return layout;
}

} // namespace

// Returns the index of the first line of each page. Heights of 30, 30 and 30 on a page of 70 give
// 0 and 2, as the third line would reach 90. No lines at all still give one page.
std::vector<SInt32> PaginateLines(const std::vector<SInt32>& lineHeights, SInt32 pageHeight) {
    std::vector<SInt32> starts{0};
    SInt64 used = 0;
    for (size_t i = 0; i < lineHeights.size(); ++i) {
        // A line taller than the page gets a page to itself; without the test for used, an empty
        // page would be put before it.
        if (used > 0 && used + lineHeights[i] > pageHeight) {
            starts.push_back(SInt32(i));
            used = 0;
        }
        used += std::max<SInt32>(lineHeights[i], 0);
    }
    return starts;
}

OSStatus PrintTextPages(PrintSessionRef session, PageFormatRef format, PrintSettingsRef settings,
                        const PrintTextJob& job, SInt32* pagesPrinted) {
    if (pagesPrinted) *pagesPrinted = 0;
    if (!session) return kPrintInvalidSession;
    SetPrintSessionError(*session, noErr, "");
    Rect page;
    OSStatus err = GetAdjustedPageRect(format, &page);
    if (err == noErr) err = ValidatePrintSettings(session, settings);
    if (err == noErr && (job.length < 0 || (job.length > 0 && !job.text))) err = paramErr;
    if (err != noErr) {
        SetPrintSessionError(*session, err, "The page format or print settings are not usable.");
        return err;
    }

    // Runs are by byte; each Mac Roman byte is one UTF-16 unit, so offsets carry over unchanged.
    const QString text = QStringFromMacRoman(std::string_view(
        reinterpret_cast<const char*>(job.text ? job.text : reinterpret_cast<const UInt8*>("")),
        size_t(job.length)));
    PrintTextJob styled = job;
    // If the lengths differ, the offsets of the runs no longer fit the text, so it prints in the
    // fallback font instead of with misplaced styles.
    if (text.size() != job.length) styled.runCount = 0;

    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<PrintLine> lines;
    const double width = page.right - page.left;
    SInt32 start = 0;
    // Runs one step past the last character so that text without a final line break still gives
    // its last paragraph, and empty text gives one empty paragraph.
    for (SInt32 i = 0; i <= SInt32(text.size()); ++i) {
        if (i == SInt32(text.size()) || text[i] == QChar('\r') || text[i] == QChar('\n')) {
            paragraphs.push_back(LayOutParagraph(text, styled, start, i, width, &lines));
            start = i + 1;
        }
    }
    std::vector<SInt32> heights;
    heights.reserve(lines.size());
    for (const PrintLine& line : lines)
        heights.push_back(line.height);
    const std::vector<SInt32> starts = PaginateLines(heights, page.bottom - page.top);

    UInt32 first = 1;
    UInt32 last = 1;
    GetPrintPageRange(settings, &first, &last);
    // Cut to the pages that exist: asking for 2 to 9 of 4 pages prints 2 to 4. Asking for 6 to 9
    // prints nothing, without an error and before the printer is touched.
    last = std::min<UInt32>(last, UInt32(starts.size()));
    if (first > last) return noErr;

    QPrinter& printer = SessionPrinter(*session, format, settings);
    // A PDF replaces a file of its name only once every page is in it: it is printed beside and renamed.
    const QString pdfFile =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    const std::string printing = pdfFile.isEmpty() ? std::string() : pdfFile.toStdString() + ".printing";
    if (!printing.empty()) printer.setOutputFileName(QString::fromStdString(printing));
    QPainter painter;
    if (!painter.begin(&printer)) {
        // The session keeps this printer, so the real name must go back, and it goes back first so
        // that the message below names the file the user chose.
        if (!printing.empty()) printer.setOutputFileName(pdfFile);
        const QString where = printer.outputFormat() == QPrinter::PdfFormat
                                  ? QStringLiteral("the file \"%1\"").arg(printer.outputFileName())
                                  : QStringLiteral("the printer \"%1\"").arg(printer.printerName());
        SetPrintSessionError(
            *session, kPrintOutputFailed,
            MacRomanFromQString(QStringLiteral("Nothing was printed: %1 could not be opened.").arg(where)));
        return kPrintOutputFailed;
    }
    // Drawing is in points from the top left of the printable area.
    const double scale = printer.resolution() / 72.0;
    for (UInt32 p = first; p <= last; ++p) {
        // Beginning the painter already opened the first page, so a new one is asked for only from
        // the second on. A failure leaves the loop but still goes through the clean-up below.
        if (p > first && !printer.newPage()) {
            SetPrintSessionError(*session, kPrintPageFailed,
                                 "Printing stopped after " + std::to_string(p - first) +
                                     " pages: a new page could not be begun.");
            break;
        }
        // Without the reset, each page would be scaled on top of the one before.
        painter.resetTransform();
        painter.scale(scale, scale);
        const size_t from = size_t(starts[p - 1]);
        const size_t to = p < starts.size() ? size_t(starts[p]) : lines.size();
        double y = 0;
        for (size_t i = from; i < to; ++i) {
            lines[i].layout->lineAt(lines[i].line).draw(&painter, QPointF(0, y));
            y += lines[i].height;
        }
        if (pagesPrinted) ++*pagesPrinted;
    }
    // Finishes the output, so it must come before the printer's state is read and the PDF is
    // renamed.
    painter.end();
    if (session->error == noErr && printer.printerState() == QPrinter::Error)
        SetPrintSessionError(*session, kPrintGeneralError, "The printing system reported an error.");
    if (!printing.empty()) {
        printer.setOutputFileName(pdfFile);
        // After an error the rename is skipped, so an older PDF of that name stays as it was and
        // the unfinished one is deleted below.
        if (session->error == noErr && RenameFile(printing, pdfFile.toStdString()) != noErr)
            SetPrintSessionError(*session, kPrintOutputFailed,
                                 MacRomanFromQString(QStringLiteral("Nothing was printed: the file \"%1\" "
                                                                    "could not be replaced.")
                                                         .arg(pdfFile)));
        if (FileExists(printing)) DeleteFile(printing);
    }
    return session->error;
}
