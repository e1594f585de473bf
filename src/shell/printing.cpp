// Printing the script, its selection or the macro editor's text: the page format and settings kept from
// one print to the next, the two dialogs, and the print loop with the script's fonts, faces, colours and
// justification at a size for reading on paper.
#include "shell/printing.h"

#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/command_parts.h"
#include "shell/dialog_start_folder.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The styles of a style scrap over a text of the given length, one print run per style run; a missing
// scrap gives the prompter's format over the whole text.
std::vector<PrintTextRun> RunsOfScrap(Handle scrap, SInt32 length) {
    // The loop body runs before its test, so an empty text still yields one run and the result is
    // never empty. Each run starts at the offset where the one before it ended.
    std::vector<PrintTextRun> runs;
    SInt32 offset = 0;
    do {
        WERunInfo info;
        WEGetRunInfoFromScrap(offset, &info, scrap);
        const WETextStyle& s = info.style.style;
        runs.push_back(PrintTextRun{offset, s.font, s.face, s.size, s.color});
        // A run that ends no further on than it began would repeat for ever, so the walk stops
        // there with the runs gathered so far.
        if (info.end <= offset) break;
        offset = info.end;
    } while (offset < length);
    return runs;
}

// The single run starts at 0 and covers the whole text, so its size is the body size and any
// positive format size comes out as kPaperBodySize.
std::vector<PrintTextRun> RunsOfFormat(const PrefFormat& field, SInt32 length) {
    const TextFormatBlock f = GetPref(gThePreferences, field);
    return PaperSizedRuns({PrintTextRun{0, f.font, f.face, f.size, f.textColor}}, length);
}

void ReportPrintingError(OSStatus err, const std::string& what) {
    DoErrorMessageText(what + " (error " + std::to_string(err) + ").");
}

// A record kept from an earlier print is checked; a missing or unusable one is made afresh.
template <typename Ref, typename Create, typename Dispose, typename Fill, typename Validate>
OSStatus KeepOrMake(PrintSessionRef session, Ref* inOut, Create create, Dispose dispose, Fill fill,
                    Validate validate) {
    // A record that passes the check is returned untouched, which is what carries the user's
    // earlier choices into the next dialog.
    if (*inOut && validate(session, *inOut) == noErr) return noErr;
    if (*inOut) dispose(*inOut);
    *inOut = create();
    return fill(session, *inOut);
}

} // namespace

// With 100 characters at 48 points and 20 at 72, the body is 48: 48 becomes 12 and 72 becomes 18.
// A few characters at 20 points would come to 5 and be raised to 6. The runs must be in order of
// their start, because each one's length is taken from the start of the next.
std::vector<PrintTextRun> PaperSizedRuns(std::vector<PrintTextRun> runs, SInt32 length) {
    // The size most of the text is in is the body's; sizes are weighed by the characters they cover.
    std::map<SInt16, SInt64> covered;
    for (size_t i = 0; i < runs.size(); ++i) {
        const SInt32 end = i + 1 < runs.size() ? runs[i + 1].start : length;
        // A run that starts at or past the end of the text covers nothing; without the floor at 0
        // it would take characters away from its size's total.
        covered[runs[i].size] += std::max<SInt64>(SInt64(end) - runs[i].start, 0);
    }
    SInt16 body = 0;
    SInt64 most = -1;
    for (const auto& [size, count] : covered)
        if (count > most) {
            // The map goes from small to large and only a greater count wins, so on a tie the
            // smaller size is the body: with 24 and 36 points over 50 characters each, 24 becomes
            // 12 and 36 becomes 18.
            body = size;
            most = count;
        }
    // No runs, or a body size of zero or less, gives nothing to divide by; the sizes then go back
    // as they came, not held to the paper limits.
    if (body <= 0) return runs;
    for (PrintTextRun& run : runs) {
        const SInt32 scaled = SInt32(std::lround(double(run.size) * kPaperBodySize / body));
        // The limits are applied while the value is still 32 bits wide, since a large size over a
        // small body could overflow SInt16.
        run.size = SInt16(std::clamp<SInt32>(scaled, kPaperSmallestSize, kPaperLargestSize));
    }
    return runs;
}

bool Initialize_Printing() {
    if (!printSession) printSession = CreatePrintSession();
    return printSession != nullptr;
}

// Clearing each pointer makes the print commands report that printing is not available, and lets
// Initialize_Printing make a new session.
void Close_Printing() {
    DisposePageFormat(pageFormat);
    pageFormat = nullptr;
    DisposePrintSettings(printSettings);
    printSettings = nullptr;
    ReleasePrintSession(printSession);
    printSession = nullptr;
}

OSStatus DoPageSetupDialog(PrintSessionRef session, PageFormatRef* pageFormatInOut) {
    if (!session) return kPrintInvalidSession;
    OSStatus err = KeepOrMake(session, pageFormatInOut, CreatePageFormat, DisposePageFormat,
                              SetDefaultPageFormat, ValidatePageFormat);
    if (err != noErr) return err;
    // The count stays raised exactly while the dialog runs; it is lowered before the result is
    // returned, so an error or a cancel leaves it balanced.
    ++gInModal;
    err = RunPageSetupDialog(session, *pageFormatInOut);
    --gInModal;
    return err;
}

OSStatus DoPrintDialog(PrintSessionRef session, PageFormatRef format, PrintSettingsRef* printSettingsInOut) {
    if (!session) return kPrintInvalidSession;
    OSStatus err = KeepOrMake(session, printSettingsInOut, CreatePrintSettings, DisposePrintSettings,
                              SetDefaultPrintSettings, ValidatePrintSettings);
    // The range is set at each call, on a kept record as well as a new one.
    if (err == noErr) err = SetPrintPageRange(*printSettingsInOut, 1, 9999);
    if (err != noErr) return err;
    ++gInModal;
    // Printing to a file offers it beside the script, as the save dialogs do, named after the script.
    err = RunPrintDialog(session, format, *printSettingsInOut, DialogStartFolder(), gDocument.outName);
    --gInModal;
    return err;
}

void DoPrintLoop(PrintSessionRef session, PageFormatRef format, PrintSettingsRef settings, Handle text,
                 const std::vector<PrintTextRun>& runs) {
    if (!text) return;
    // The job holds a bare pointer into the handle's block, so the block must stay locked until
    // PrintTextPages has returned.
    HLock(text);
    PrintTextJob job;
    job.text = reinterpret_cast<const UInt8*>(*text);
    job.length = SInt32(GetHandleSize(text));
    // The job only borrows the runs; the caller's vector has to last until printing ends.
    job.runs = runs.data();
    job.runCount = SInt32(runs.size());
    // The macro editor's text takes the prompter's justification too, though its font and colour
    // come from its own format.
    job.justification = GetPref(gThePreferences, kPrefPrompterFormat).justification;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    const OSStatus err = PrintTextPages(session, format, settings, job, nullptr);
    SetPort(savedPort);
    HUnlock(text);
    if (err != noErr) {
        std::string reason = GetPrintSessionErrorText(session);
        // The last character of the session's message is dropped because the error number and a
        // full stop are added after it: "No paper." would read "No paper (error 5)." The empty
        // case is tested first, as size() - 1 would wrap round.
        ReportPrintingError(err, reason.empty() ? "The text could not be printed"
                                                : reason.substr(0, reason.size() - 1));
    }
}

SInt16 Do_Print_Choice(SInt32 window) {
    if (!printSession) {
        ReportPrintingError(kPrintInvalidSession, "Printing is not available");
        return 1;
    }
    OSStatus err = noErr;
    // Page setup comes up by itself only while no page format is kept; its failure or cancellation
    // also skips the print dialog.
    if (!pageFormat) err = DoPageSetupDialog(printSession, &pageFormat);
    if (err == noErr) err = DoPrintDialog(printSession, pageFormat, &printSettings);
    if (err != noErr) {
        if (err != kPrintCancelled) ReportPrintingError(err, "The print dialog could not be shown");
        return 1;
    }

    // The macro editor's text prints when it has the keyboard, or when a macro asks for it by its window.
    const bool macroEditor = RegisteredWindowPtr(kMacroEditorWindowReference) &&
                             ((window == 0 && KeysWindow() == kMacroEditorWindowReference) ||
                              window == kMacroEditorWindowReference);
    if (macroEditor) {
        // This call comes before myMacroEditorText is read for the text and its length.
        GetNewMacroEditorText();
        DoPrintLoop(printSession, pageFormat, printSettings, myMacroEditorText,
                    RunsOfFormat(kPrefMacroEditorFormat,
                                 myMacroEditorText ? SInt32(GetHandleSize(myMacroEditorText)) : 0));
        return 1;
    }
    if (gTextHasChanged) GetNewText(0);
    // Both ends stay 0 when the whole script is wanted or there is no scroll text, and a bare
    // caret gives equal ends; each case falls through to printing the whole script.
    SInt32 start = 0;
    SInt32 end = 0;
    if (gPrintSelectionOnly && ScrollWEHandle) WEGetSelection(&start, &end, 0, ScrollWEHandle);
    if (start < end) {
        Handle selection = NewHandle(0);
        Handle styles = NewHandle(0);
        if (selection && styles &&
            WECopyRange(start, end, selection, styles, nullptr, ScrollWEHandle) == noErr)
            DoPrintLoop(printSession, pageFormat, printSettings, selection,
                        PaperSizedRuns(RunsOfScrap(styles, SInt32(GetHandleSize(selection))),
                                       SInt32(GetHandleSize(selection))));
        else
            ReportPrintingError(memFullErr, "The selection could not be copied for printing");
        // Both handles belong to this function and are released whether or not the copy worked;
        // DoPrintLoop has finished with the text by then.
        if (selection) DisposeHandle(selection);
        if (styles) DisposeHandle(styles);
        return 1;
    }
    if (myTextResource)
        DoPrintLoop(printSession, pageFormat, printSettings, myTextResource,
                    PaperSizedRuns(RunsOfScrap(myStyle, SInt32(GetHandleSize(myTextResource))),
                                   SInt32(GetHandleSize(myTextResource))));
    return 1;
}

void PostPrintingErrors() {}

void DoPageSetup() {
    if (!printSession) {
        ReportPrintingError(kPrintInvalidSession, "Printing is not available");
        return;
    }
    // The format is kept in pageFormat, so a later print goes straight to the print dialog.
    const OSStatus err = DoPageSetupDialog(printSession, &pageFormat);
    if (err != noErr && err != kPrintCancelled)
        ReportPrintingError(err, "The page setup dialog could not be shown");
}

void DoPrint(SInt32 window) {
    Do_Print_Choice(window);
}
