// Small services of the shell: the running-time clock switches, the scripts folder, the key test, the
// save dialogs started by kind, closing every tool window, the window titles and the speech channel.
#include "shell/shell_services.h"
#include "foundation/window_registry.h"

#include "ebook/ebook_windows.h"
#include "effects/effect_windows.h"
#include "effects/mandalas.h"
#include "effects/overlays.h"
#include "foundation/app_paths.h"
#include "foundation/cursors.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_strings.h"
#include "macros/macro_compiler.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "media/scroll_export.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/speech.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/handed_files.h"
#include "session/playing_media_state.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/menus.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"
#include "shell/shell_side.h"
#include "shell/startup.h"
#include "texttools/help_window.h"
#include "texttools/text_tool_windows.h"

#include <string>

namespace {

std::string ProgramText(SInt16 index) {
    Str255 text;
    return GetOrvalisString(kProgramTexts, index, text) ? std::string(PStringView(text)) : std::string();
}

struct SaveKindDialog {
    SInt16 prompt; // item of the program texts
    OSType type;
};

// Indexed by the save kind, 1 to 9.
constexpr SaveKindDialog kSaveDialogs[] = {
    {29, FourCC("TEXT")}, {29, FourCC("TEXT")},  {28, FourCC("TEXT")},
    {30, FourCC("PICT")}, {31, FourCC("MooV")},  {61, FourCC("OMac")},
    {67, FourCC("OMac")}, {177, FourCC("TEXT")}, {214, FourCC("TEXT")},
};

// The name each save dialog offers, Mac Roman: the document's for scripts and queues, the last export's
// for pictures and movies; the macro and effect editors name their own files once they exist.
constexpr char kUntitledQueueFileName[] = "Untitled.queue";

// An export not yet named in this run is offered under the script's name, its ending left off; an untitled
// script leaves the program's own name for it. Once one is saved, the next is offered under its name.
std::string ExportName(ConstStr255Param lastName, bool named) {
    std::string script = named ? std::string() : Utf8ToMacRoman(gDocument.outName);
    const size_t dot = script.rfind('.');
    if (dot != std::string::npos && dot > 0) script.resize(dot);
    return script.empty() ? std::string(PStringView(lastName)) : script;
}

std::string DefaultSaveName(SInt16 kind) {
    switch (kind) {
    case kSavePictureSequence:
        return ExportName(gPictSequenceName, !gPictSequencePath.empty());
    case kSaveMovie: {
        // The movie is offered with the ending its dialog's filter and the open dialogs look for.
        std::string name = ExportName(gMovieName, !gMoviePath.empty());
        if (name.find('.') == std::string::npos) name += ".mov";
        return name;
    }
    case kSaveMacroSource: {
        const std::string name = MacroTextSaveName();
        if (!name.empty()) return name;
        Str255 untitled;
        GetOrvalisString(kProgramTexts, kUntitledNameItem, untitled);
        return std::string(PStringView(untitled)) + ".text";
    }
    // Each kind offers its own name with its own ending, never the script's.
    case kSaveQueue:
    case kSaveQueueFromQueueDialog: {
        Handle queue = kind == kSaveQueue ? gQueue : gQueueForDialog;
        const std::string name = queue ? GetQueueFileName(queue) : std::string();
        return Utf8ToMacRoman(name.empty() ? std::string(kUntitledQueueFileName) : name);
    }
    case kSaveMacro:
        return Utf8ToMacRoman(MacroFileNameOf(gMacroName.empty() ? std::string("untitled") : gMacroName));
    case kSaveMandala:
        return std::string(PStringView(gSpiroTextName));
    case kSaveOverlay:
        return Utf8ToMacRoman(gOverlayTextName);
    default:
        return Utf8ToMacRoman(gDocument.outName);
    }
}

} // namespace

void InitTimers() {
    gTimer = 0;
}

bool StartTimer() {
    if (!gTimerRunning) gTimerRunning = true;
    return gTimerRunning;
}

void ShellSide::StopTimer() {
    gTimerRunning = false;
}

void SetMyScriptsPath() {
    gOutPath = GetAppPathFolder(kInstalledScriptsSlot);
}

bool KeyPressed() {
    for (int code = 0; code < 128; ++code)
        if (IsKeyDown(UInt8(code))) return true;
    return false;
}

SInt16 ShellSide::GetOutFile(SInt16 kind) {
    if (kind < 1 || kind > 9) return kind;
    const SaveKindDialog& dialog = kSaveDialogs[kind - 1];
    Str255 prompt;
    Str255 name;
    SetPString(prompt, ProgramText(dialog.prompt));
    SetPString(name, DefaultSaveName(kind));
    return SInt16(GetFileName(prompt, name, dialog.type, kind));
}

namespace {

// The chosen file comes back later as an open-documents event, used for what gIdflag says then: set here,
// or music chosen in its chooser would be opened as a script.
OSStatus StartOpenDialog(SInt16 prompt, SInt16 purpose) {
    InitCursor();
    gIdflag = purpose;
    Str255 text;
    SetPString(text, ProgramText(prompt));
    return DoOpenWindow(purpose, text, nullptr, 0);
}

} // namespace

OSStatus GetFile() {
    return StartOpenDialog(6, -3);
}

OSStatus ShellSide::DoOpenMusic() {
    return StartOpenDialog(54, -5);
}

void CloseWindowsOfRows(bool WindowEntry::*closed) {
    for (const WindowEntry& entry : gWindowEntries) {
        if (!(entry.*closed) || !GetWindowByReference(entry.reference, true)) continue;
        if (void (*close)() = entry.closeQuietly ? entry.closeQuietly : entry.close) close();
    }
}

void CloseAllWindows() {
    CloseWindowsOfRows(&WindowEntry::closedWithDocument);
}

void ShellSide::CreateWindowName(SInt16 alsoEdit) {
    // The title is put together in UTF-8, so that a file name Mac Roman cannot hold shows as the desktop
    // shows it.
    const std::string& document = gDocument.outName;
    std::string script = gDocument.currentScriptItem > 0
                             ? GetScriptMenuItemText(SInt16(gDocument.currentScriptItem))
                             : std::string();
    // The scripts menu names a text document by its Mac Roman form; the title takes the name itself.
    if (!script.empty() && Utf8ToMacRoman(script) == Utf8ToMacRoman(document)) script = document;
    std::string title;
    if (gDocument.isTextFile == kTextDocument)
        title = script.empty() ? document : script;
    else
        title = script.empty() ? document : document + " - " + script;
    if (gTheMusic && !gMusicFileName.empty()) title += " (" + gMusicFileName + ")";
    std::string mode;
    if (gShow.mode) {
        mode = ProgramText(gShow.mode == kScrollOnEditable ? kEditableScrollingTitleSuffix
                                                           : kScrollingTitleSuffix);
        if (IsPaused()) mode += ProgramText(kPausedTitleSuffix);
    }
    title += MacRomanToUtf8(mode);
    // Files handed over during the show are named where the operator looks.
    const std::string waiting = gShow.mode ? HandedFilesNote() + HeldMessageNote() : std::string();
    title += waiting;
    if (PeekReturnBookmark(nullptr, nullptr, nullptr)) title += " - Press Ctrl+Shift+] to return";
    if (ScrollWindow()) SetWindowTitleUtf8(ScrollWindow(), title);
    if (alsoEdit && RegisteredWindowPtr(kEditWindowReference)) {
        // While the text only scrolls the edit window takes no typing: its title says so.
        const std::string readOnly = gShow.mode == kScrollOn ? ProgramText(kEditWindowReadOnlySuffix) : "";
        Str255 text;
        SetPString(text, ProgramText(kEditWindowTitleText) + mode + readOnly + Utf8ToMacRoman(waiting));
        SetWTitle(RegisteredWindowPtr(kEditWindowReference), text);
    }
    // The operator's view of the show says the same where the operator reads it.
    TitleScrollMonitor();
}

void ShellSide::DoSetupSpeech() {
    if (!gChan) gChan = NewSpeechChannel();
}

OSErr ShellSide::NoMorespeech() {
    if (!gChan) return noErr;
    DisposeSpeechChannel(gChan);
    gChan = nullptr;
    return noErr;
}
