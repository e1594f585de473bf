// Running macro files: by path, by name from the macros folder, and the standard macros by number.
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/folder_files.h"
#include "foundation/program_strings.h"
#include "macros/compiled_macros.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_running.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_texts.h"
#include "macros/standard_macro_files.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"

#include <filesystem>
#include <vector>

namespace {

// Where a macro file named without its folder is looked for, in order.
constexpr AppPathSlot kMacroFolders[] = {kMacroFolderSlot, kApplicationSlot, kDesktopSlot, kDocumentsSlot};

std::string FindMacroInFolders(const std::string& name) {
    for (AppPathSlot slot : kMacroFolders) {
        const std::string folder = GetAppPathFolder(slot);
        if (!folder.empty() && FileExists(folder + name)) return folder + name;
    }
    return {};
}

std::string FindMacroFile(const std::string& file) {
    if (FileExists(file)) return file;
    return FindMacroInFolders(std::filesystem::path(file).filename().string());
}

} // namespace

bool CanRunMacros() {
    return true;
}

OSErr RunMacroFile(const std::string& file, SInt16* slotOut, MacroStruct* caller) {
    if (slotOut) *slotOut = -1;
    const std::string path = FindMacroFile(file);
    if (path.empty()) return fnfErr;
    std::vector<UInt8> bytes;
    if (const OSErr err = ReadWholeFile(path, bytes); err != noErr) return err;
    const std::string name = std::filesystem::path(path).filename().string();
    Handle data = LoadCompiledMacro(bytes, name);
    if (!data) return paramErr;
    Str255 pname;
    SetPString(pname, name.substr(0, kMacroNameSize32 - 1));
    // The running macro has its own copy of the data.
    const SInt16 slot = RunThisMacro(data, pname, caller);
    DisposeHandle(data);
    if (slotOut) *slotOut = slot;
    return slot >= 0 ? noErr : memFullErr;
}

OSErr DoRunMacro(const std::string& file, SInt16, SInt16) {
    gRunMacroOnOpen = true;
    return RunMacroFile(file, nullptr, nullptr);
}

OSErr RunMacroByName(ConstStr255Param name) {
    if (!name || name[0] == 0) return fnfErr;
    const std::string path = PathInFolder(GetAppPathFolder(kMacroFolderSlot), name);
    if (path.empty() || !FileExists(path)) return fnfErr;
    return RunMacroFile(path, nullptr, nullptr);
}

OSErr RunMacroByID(SInt16 id) {
    Str255 name;
    if (!GetOrvalisString(kStandardMacroNames, id, name)) return fnfErr;
    return RunMacroByName(name);
}

bool DoRunMacroFileCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0) || !p.Text(0)[0]) return true;
    // A macro starts another only by its name, from the macros folders: a macro a document brings may not
    // run files from elsewhere on the machine.
    const std::string name = p.Text(0);
    const std::string path = IsPlainMacroFileName(name) ? FindMacroInFolders(name) : std::string();
    if (path.empty()) {
        DoErrorMessageText("No macro named \"" + name + "\" is in the macros folders.");
        return true;
    }
    const bool call = command == kCmdCallMacro && VerifyMacroValid(macro);
    SInt16 slot = -1;
    RunMacroFile(path, &slot, call ? macro : nullptr);
    if (call && slot >= 0) {
        macro->awaitedSlot = slot;
        RefreshMacroMonitorList();
    }
    return true;
}
