// Macro source files and the Macro menu: a source file opened from the menu becomes the text the compiler
// reads, and until the macro editor shows it, it is compiled and run at once; Compile Macro saves it as a
// macro file, which the Run Macro menu then lists; a compiled macro opened for editing comes back as source.
#include "macros/macro_compiler.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/folder_files.h"
#include "foundation/pending_calls.h"
#include "macros/compiled_macros.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "shell/file_opening.h"
#include "shell/menus.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

enum : SInt16 {
    kNewMacroItem = 1,
    kOpenMacroSourceItem = 2,
    kCompileMacroItem = 3,
    kChooseMacroItem = 1, // of the macro files menu; the files follow
};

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

// Compiles the source; a macro that did not compile is said once more in one line.
OSErr CompileSource(bool run) {
    CompileMacro(1, run ? 1 : 0);
    const OSErr err = CompileMacro(0, run ? 1 : 0);
    if (err != noErr) DoErrorMessageText("Macro not compiled");
    return err;
}

OSErr StartOpenDialog(SInt16 purpose, const char* prompt) {
    Str255 text;
    SetPString(text, prompt);
    return OSErr(GetFileName(text, nullptr, FourCC("TEXT"), purpose));
}

} // namespace

OSErr DoOpenMacroSource(const std::string& file) {
    if (file.empty()) return StartOpenDialog(kOpenMacroSourcePurpose, "Open a macro source");
    std::vector<UInt8> bytes;
    if (const OSErr err = ReadWholeFile(file, bytes); err != noErr) {
        DoErrorMessageText("The macro source " + std::filesystem::path(file).filename().string() +
                           " could not be read: " + DescribeFileError(err));
        return err;
    }
    // Sources are UTF-8 text; the compiler reads Mac Roman.
    const std::string text(bytes.begin(), bytes.end());
    if (const OSErr err = TakeMacroSource(Utf8ToMacRoman(text)); err != noErr) return err;
    return CompileSource(true);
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
    return TakeMacroSource(text);
}

SInt32 DoMacroMenuCommand(SInt16 menu, SInt16 item, bool option) {
    if (menu == kMacroMenuID) {
        switch (item) {
        case kOpenMacroSourceItem:
            DoOpenMacroSource(std::string());
            return 0;
        case kCompileMacroItem:
            if (!myMacroEditorText && !MacroEditWEHandle) return -1;
            CompileSource(false);
            return 0;
        default:
            // A new macro, saving the source and the monitor belong to windows not built yet.
            NOTE_PENDING_CALL();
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
