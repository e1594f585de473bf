// The desktop's requests: files to open, dispatched by the purpose of the dialog that asked for them,
// quitting, and a refusal for everything else (printing among them).
#include "session/script_document.h"
#include "shell/desktop_events.h"
#include "shell/desktop_handlers_state.h"

#include "effects/effects.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_types.h"
#include "foundation/media_folders_dialog.h"
#include "macros/macro_file_version.h"
#include "macros/macro_services.h"
#include "media/live_capture.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "scroll/prompter_window.h"
#include "session/live_capture_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "shell/file_opening.h"
#include "shell/preferences_dialog.h"
#include "shell/script_documents.h"
#include "texttools/hypertext.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using DesktopHandler = OSErr (*)(const std::vector<std::string>& files);

OSErr OpenDocumentsHandler(const std::vector<std::string>& files) {
    return OpenDocumentsEvent(files);
}
OSErr QuitHandler(const std::vector<std::string>&) {
    return HandleQuitApp();
}
// Printing and the object requests of scripting clients are not offered.
OSErr DummyHandler(const std::vector<std::string>&) {
    return errAEEventNotHandled;
}

struct DesktopHandlerEntry {
    OSType eventClass;
    OSType eventID;
    DesktopHandler handler;
};

constexpr OSType kCoreEventClass = FourCC("aevt");
constexpr OSType kCoreSuite = FourCC("core");

constexpr DesktopHandlerEntry kDesktopHandlers[] = {
    {kCoreEventClass, FourCC("odoc"), OpenDocumentsHandler},
    {kCoreEventClass, FourCC("pdoc"), DummyHandler},
    {kCoreEventClass, FourCC("quit"), QuitHandler},
    {kCoreSuite, FourCC("clon"), DummyHandler},
    {kCoreSuite, FourCC("clos"), DummyHandler},
    {kCoreSuite, FourCC("delo"), DummyHandler},
    {kCoreSuite, FourCC("cnte"), DummyHandler},
    {kCoreSuite, FourCC("crel"), DummyHandler},
    {kCoreSuite, FourCC("doex"), DummyHandler},
    {kCoreSuite, FourCC("getd"), DummyHandler},
    {kCoreSuite, FourCC("dsiz"), DummyHandler},
    {kCoreSuite, FourCC("qobj"), DummyHandler},
    {kCoreSuite, FourCC("gtei"), DummyHandler},
    {kCoreSuite, FourCC("save"), DummyHandler},
    {kCoreSuite, FourCC("move"), DummyHandler},
    {kCoreSuite, FourCC("setd"), DummyHandler},
};

bool NameEndsWithMacro(const std::string& file) {
    std::string name = std::filesystem::path(file).filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view kMacroEnding = ".macro";
    return name.size() > kMacroEnding.size() && name.ends_with(kMacroEnding);
}

// A compiled macro: its name ends in ".macro", or a name that merely mentions it ("notes.macro.bak")
// holds compiled macro data. "my.macros.txt" is a document like any other.
bool IsCompiledMacroFile(const std::string& file) {
    if (NameEndsWithMacro(file)) return true;
    if (std::filesystem::path(file).filename().string().find(".macro") == std::string::npos) return false;
    std::vector<UInt8> bytes;
    if (ReadWholeFile(file, bytes) != noErr || bytes.empty()) return false;
    Handle data = nullptr;
    if (PtrToHand(bytes.data(), &data, Size(bytes.size())) != noErr) return false;
    const bool isMacro = GetMacroFileVersion(-1, data) != 0;
    DisposeHandle(data);
    return isMacro;
}

// The opened file becomes the document; a document opened as such counts as saved unless opening it
// changed it (a conversion the user should be offered to save). A file found nowhere leaves the changes
// of the script still open unsaved.
OSErr OpenAsDocument(const std::string& file, bool markSaved) {
    std::string found;
    const bool exists = LocateFile(file, kOpenSearchSlots, found) == noErr;
    const SInt16 status = DoOpen(file);
    if (status < 0) return status;
    // Only a file that became the script makes it saved: a picture shown in the prompter or a movie logged
    // leaves the script's changes unsaved.
    if (markSaved && exists && status == 1) SettleOpenedDocument();
    return noErr;
}

// What a file opened for the purpose is used for; the status of that use.
OSErr OpenFileForPurpose(SInt16 purpose, const std::string& file) {
    if (purpose <= kOpenHypertextHighPurpose && purpose >= kOpenHypertextLowPurpose)
        return CompleteGettingHypertextFile(file);
    switch (purpose) {
    case kOpenOverlayPicturePurpose:
        return DoOpenOverlayPic(file);
    case kOpenOverlayFilePurpose:
        return DoOpenOverlayFile(file);
    case kOpenSpiroPurpose:
        return DoOpenSpiroFile(file);
    case kOpenScriptPurpose:
        // A script chosen in the open dialog ends the show, which ran on while the dialog was up.
        if (gShow.mode) StopScroll();
        StoreUndoInfo(15);
        return OpenAsDocument(file, true);
    case kOpenDocumentPurpose:
    case 0:
        return OpenAsDocument(file, true);
    // Files read for the script (merge words, bookmark names, music, a queue element) leave its changes
    // as they were.
    case kOpenTextMerge:
    case kOpenBookmarkNames:
    case kOpenMusic:
    case kOpenQueueElement:
    case kOpenNonverbalText:
        return OpenAsDocument(file, false);
    case kOpenAutoFilePurpose:
        return CompleteGettingAutoFile(file);
    case kOpenMediaPurpose:
        return AddMediaFile(file);
    case kOpenIgnoredPurpose:
        return noErr;
    case kChooseMovieFolder:
    case kChoosePictureFolder:
    case kChooseMusicFolder:
        return CompleteGettingFolder(file);
    case kOpenInsertTextPurpose:
        return DoInsertText(file);
    case kOpenMacroSourcePurpose:
        return DoOpenMacroSource(file);
    case kOpenMacroPurpose:
        return gRunMacroOnOpen ? DoRunMacro(file, 0, 0) : DoEditMacro(file);
    case kOpenPrefsPicturePurpose:
        return CompleteGettingPrefPicture(file);
    default:
        return noErr; // an unknown purpose ignores the file
    }
}

} // namespace

void InitAEHandlers() {
    gDesktopHandlersInstalled = true;
}

OSErr HandleDesktopRequest(OSType eventClass, OSType eventID, const std::vector<std::string>& files) {
    if (!gDesktopHandlersInstalled) return errAEEventNotHandled;
    for (const DesktopHandlerEntry& entry : kDesktopHandlers)
        if (entry.eventClass == eventClass && entry.eventID == eventID) return entry.handler(files);
    return errAEEventNotHandled;
}

SInt16 PurposeForOpenedFile(SInt16 purpose, const std::string& file) {
    // The hypertext, mandala and overlay purposes take whatever file was chosen for them.
    return purpose > kOpenHypertextHighPurpose && IsCompiledMacroFile(file) ? SInt16(kOpenMacroPurpose)
                                                                            : purpose;
}

OSErr OpenDocumentsEvent(const std::vector<std::string>& files) {
    OSErr result = noErr;
    for (const std::string& file : files) {
        if (file.empty() || file.front() != '/') {
            result = paramErr; // not a file: skipped
            continue;
        }
        result = OpenFileForPurpose(PurposeForOpenedFile(gIdflag, file), file);
    }
    gIdflag = 0;
    return result;
}

OSErr HandleQuitApp() {
    gQuitting = true;
    if (gLiveCaptureRunning) StopLiveCapture();
    return noErr;
}
