// Macro source files and the Macro menu: a source file opens in the macro editor (plain text put in the
// frame of a new macro), the editor's source is saved as text, Compile Macro saves it as a macro file,
// which the Run Macro menu then lists; a compiled macro opened for editing comes back as source.
#include "macros/macro_compiler.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/folder_files.h"
#include "foundation/program_strings.h"
#include "macros/compiled_macros.h"
#include "macros/macro_editor.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/menu_slots.h"
#include "session/open_purposes.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/side_file_paths.h"
#include "session/text_import.h"

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace {

// The source text becomes the compiler's text, replacing what was there.
OSErr TakeMacroSource(const std::string& macRoman) {
    Handle text = NewHandle(Size(macRoman.size()));
    if (!text) {
        DoErrorMessageText("Memory error");
        return memFullErr;
    }
    if (!macRoman.empty()) std::memcpy(*text, macRoman.data(), macRoman.size());
    if (myMacroEditorText) DisposeHandle(myMacroEditorText);
    myMacroEditorText = text;
    savegetptr = 0;
    return noErr;
}

// Compiles the source; a macro that did not compile has said why in one message.
OSErr CompileSource(bool run) {
    CompileMacro(1, run ? 1 : 0);
    return CompileMacro(0, run ? 1 : 0);
}

OSErr StartOpenDialog(SInt16 purpose, const char* prompt) {
    Str255 text;
    SetPString(text, prompt);
    return OSErr(GetFileName(text, nullptr, FourCC("TEXT"), purpose));
}

// The file itself, or a file of its name in the macros folder and the other folders sources are kept in.
std::string FindMacroSourceFile(const std::string& file) {
    if (FileExists(file)) return file;
    const std::string name = std::filesystem::path(file).filename().string();
    for (AppPathSlot slot :
         {AppPathSlot(kMacroFolderSlot), AppPathSlot(kUserScriptsSlot), AppPathSlot(14),
          AppPathSlot(kApplicationSlot), AppPathSlot(kDesktopSlot), AppPathSlot(kDocumentsSlot)}) {
        const std::string folder = GetAppPathFolder(slot);
        if (folder.empty()) continue;
        const std::string path = folder.back() == '/' ? folder + name : folder + "/" + name;
        if (FileExists(path)) return path;
    }
    return {};
}

} // namespace

OSErr DoOpenMacroSource(const std::string& file) {
    if (file.empty()) return StartOpenDialog(kOpenMacroSourcePurpose, "Open a macro source");
    const std::string path = FindMacroSourceFile(file);
    const std::string name = std::filesystem::path(file).filename().string();
    if (path.empty()) {
        SysBeep(10);
        DoErrorMessageText("The macro source " + name + " could not be found");
        return fnfErr;
    }
    Handle text = nullptr;
    Handle styles = nullptr;
    bool wasCut = false;
    if (const OSErr err = ReadWholeTextFile(path, &text, &styles, &wasCut); err != noErr || !text) {
        SysBeep(10);
        DoErrorMessageText("The macro source " + name + " could not be read: " + DescribeFileError(err));
        return err != noErr ? err : OSErr(ioErr);
    }
    std::string source(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    // Plain text keeps its styles in its side file.
    if (!styles) styles = ReadMacroSourceStyles(path);
    if (!OpenMacroEditWindow()) {
        if (styles) DisposeHandle(styles);
        return memFullErr;
    }
    // Plain text without the start line becomes the body of a new macro named for the file; styled text
    // opens as it is.
    if (!styles && !IsFramedMacroSource(source))
        source = FrameMacroSource(source, Utf8ToMacRoman(MacroNameFromFileName(name)));
    // Text the editor held unchanged is the file's now; changes made before stay changes.
    const bool wasUnchanged = !MacroEditorTextChanged();
    const bool added = AddMacroEditorText(source, 3, styles);
    if (styles) DisposeHandle(styles);
    if (!added) {
        SysBeep(10);
        return memFullErr;
    }
    gCurrentMacroName = gMacroTextName = Utf8ToMacRoman(name);
    if (wasUnchanged) MarkMacroEditorTextSaved();
    if (wasCut) DoErrorMessageText("The macro source " + name + " was too long: only its start was read");
    return noErr;
}

OSErr DoEditMacro(const std::string& file) {
    gRunMacroOnOpen = true;
    if (file.empty()) return StartOpenDialog(kOpenMacroPurpose, "Open a macro for editing");
    std::vector<UInt8> bytes;
    if (const OSErr err = ReadWholeFile(file, bytes); err != noErr) return err;
    const std::string name = std::filesystem::path(file).filename().string();
    Handle data = LoadCompiledMacro(bytes, name);
    if (!data) return paramErr;
    const std::string text = DecompileMacroText(*data, GetHandleSize(data), Utf8ToMacRoman(name));
    DisposeHandle(data);
    if (!OpenMacroEditWindow()) return TakeMacroSource(text);
    const bool wasUnchanged = !MacroEditorTextChanged();
    if (!AddMacroEditorText(text, 2)) return memFullErr;
    gCurrentMacroName = Utf8ToMacRoman(name);
    if (wasUnchanged) MarkMacroEditorTextSaved();
    return noErr;
}

std::string MacroTextSaveName() {
    if (!gMacroTextName.empty()) return gMacroTextName;
    GetNewMacroEditorText();
    if (!myMacroEditorText) return {};
    return MacroTextNameFromSource(
        std::string_view(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText))));
}

OSErr DoSaveMacroSource(SInt16 kind) {
    GetNewMacroEditorText();
    const std::string source =
        myMacroEditorText ? std::string(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText))) : "";
    if (kind >= 0) {
        if (!myMacroEditorText) {
            SysBeep(10);
            return fnfErr;
        }
        // The dialog offers the text's own name; the text takes a name only once it is saved under it.
        return OSErr(GetOutFile(kSaveMacroSource));
    }
    const std::string name = gDocument.outName;
    if (gOutPath.empty() || name.empty()) return paramErr;
    if (name.size() > LongestSavableName(true)) {
        SysBeep(10);
        DoErrorMessageText(NameTooLongMessage(name, true));
        return bdNamErr;
    }
    const std::string path = gOutPath.back() == '/' ? gOutPath + name : gOutPath + "/" + name;
    Handle styles = MacroEditorStylesToKeep();
    const OSErr err = WriteMacroSourceFile(path, source, styles);
    if (styles) DisposeHandle(styles);
    if (err != noErr) {
        SysBeep(10);
        DoErrorMessageText("The macro source " + name + " was not saved: " + DescribeFileError(err));
        return err;
    }
    gMacroTextName = Utf8ToMacRoman(name);
    MarkMacroEditorTextSaved();
    return noErr;
}

SInt32 DoMacroMenuCommand(SInt16 menu, SInt16 item, bool option) {
    if (menu == kMacroMenuID) {
        switch (item) {
        case kNewMacroItem: {
            if (!OpenMacroEditWindow()) return -1;
            // The bare frame of a new macro in an unchanged editor is nothing to save yet.
            const bool wasUnchanged = !MacroEditorTextChanged();
            AddMacroEditDefault(false);
            if (wasUnchanged) MarkMacroEditorTextSaved();
            return 0;
        }
        case kOpenMacroSourceItem:
            DoOpenMacroSource(std::string());
            return 0;
        case kSaveMacroSourceItem:
            if (!MacroEditWEHandle) return -1;
            DoSaveMacroSource(kSaveMacroSource);
            return 0;
        case kCompileMacroItem:
            if (!myMacroEditorText && !MacroEditWEHandle) return -1;
            CompileSource(false);
            return 0;
        case kMacroMonitorMenuItem:
            // Opens when closed, closes when in front, else comes to the front.
            if (!gMacroMonitorState.opened.window)
                OpenMacroMonitorWindow();
            else if (FrontWindow() == gMacroMonitorState.opened.window)
                CloseMacroMonitorWindow(0);
            else
                SelectWindow(gMacroMonitorState.opened.window);
            return 0;
        case kStopMacrosItem:
            FinishAllMacros();
            return 0;
        default:
            return -1;
        }
    }
    if (menu != kMacroFilesMenuID) return -1;
    if (item == kChooseMacroItem) {
        if (option) {
            gRunMacroOnOpen = false;
            StartOpenDialog(kOpenMacroPurpose, "Open a macro for editing");
        } else {
            gRunMacroOnOpen = true;
            StartOpenDialog(kOpenMacroPurpose, "Run a macro");
        }
        return 0;
    }
    Str255 name;
    MenuRef files = GetProgramMenu(kMacroFilesMenuSlot);
    if (!files) return -1;
    GetMenuItemText(files, MenuItemIndex(item), name);
    const std::string path = PathInFolder(GetAppPathFolder(kMacroFolderSlot), name);
    if (path.empty() || !FileExists(path)) return 0;
    if (option) return DoEditMacro(path) == noErr ? 0 : -1;
    gRunMacroOnOpen = true;
    return DoRunMacro(path, 0, 0) == noErr ? 0 : -1;
}
