// Compiling the macro source on request, then running the macro or saving it as a macro file; a save
// replaces the old file only once the new one is complete, and keeps it as ".bak" when asked.
#include "macros/macro_compiler.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "shell/desktop_events.h"
#include "shell/script_documents.h"
#include "shell/shell_services.h"

#include <span>
#include <string>

namespace {

void EndCompile() {
    gCompileInProgress = false;
    gInSave = false;
    gSaveInProgress = false;
}

void DisposeMacroData() {
    if (gMacroData) DisposeHandle(gMacroData);
    gMacroData = nullptr;
}

OSErr SaveFailed(OSErr err, const std::string& name) {
    DoErrorMessageText("The macro " + name + " was not saved: " + DescribeFileError(err));
    EndCompile();
    return err;
}

// Writes gMacroData as the file `name` (UTF-8) of `folder`.
OSErr WriteMacroFile(const std::string& folder, const std::string& name) {
    if (!gMacroData || !*gMacroData) {
        SysBeep(1);
        EndCompile();
        return fnfErr;
    }
    if (!IsUsableMacroFileName(name) || folder.empty()) return SaveFailed(bdNamErr, name);
    const std::string path = folder.back() == '/' ? folder + name : folder + "/" + name;
    const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*gMacroData),
                                       size_t(GetHandleSize(gMacroData)));
    std::string written;
    if (OSErr err = WriteFileBeside(path, bytes, written); err != noErr) return SaveFailed(err, name);
    const std::string backup = path + ".bak";
    const bool keepOld = FileExists(path) && GetPref(gThePreferences, kPrefMakeBackups) != 0;
    // Renamed over an older backup, which stays until this one has taken its place.
    if (keepOld) {
        if (OSErr err = RenameFile(path, backup); err != noErr) {
            DeleteFile(written);
            return SaveFailed(err, name);
        }
    }
    if (OSErr err = RenameFile(written, path); err != noErr) {
        if (keepOld) RenameFile(backup, path);
        DeleteFile(written);
        return SaveFailed(err, name);
    }
    // A saved macro may be a timed one.
    if (GetPref(gThePreferences, kPrefTimedMacrosOff) == 0) {
        gNextTimedMacroTime = GetNextTimedMacro(gTimedMacroName);
        UpdateMacroExecutingInfo(-1);
    }
    EndCompile();
    return noErr;
}

} // namespace

bool IsUsableMacroFileName(const std::string& name) {
    return !name.empty() && name.size() <= 255 && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

OSErr DoSaveMacro(SInt16 kind) {
    if (kind == kSaveMacro) {
        gSaveInProgress = true;
        return OSErr(GetOutFile(kSaveMacro));
    }
    gMacroName = gOutName;
    gMacroPath = gOutPath;
    return WriteMacroFile(gOutPath, gOutName);
}

OSErr CompileMacro(SInt16 prepare, SInt16 run) {
    if (prepare) {
        // The editor's selection start once there is an editor; the whole source until then.
        savegetptr = 0;
        gCompileInProgress = true;
        gInSave = true;
        return noErr;
    }
    gDontDisplayErrorMessages = 0;
    DisposeMacroData();
    GetNewMacroEditorText();
    std::string source;
    if (myMacroEditorText && *myMacroEditorText)
        source.assign(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText)));
    CompiledSource compiled = CompileMacroSource(source.data(), SInt32(source.size()), savegetptr);
    savegetptr = compiled.next;
    if (compiled.data.empty()) {
        EndCompile();
        return paramErr;
    }
    Handle data = NewHandle(Size(compiled.data.size()));
    if (!data) {
        DoErrorMessageText("Memory error");
        EndCompile();
        return memFullErr;
    }
    std::memcpy(*data, compiled.data.data(), compiled.data.size());
    const std::string name = compiled.name.empty() ? std::string(kUntitledMacroName) : compiled.name;

    if (run) {
        Str255 pname;
        SetPString(pname, name.substr(0, kMacroNameSize32 - 1));
        const SInt16 slot = RunThisMacro(data, pname, nullptr);
        DisposeHandle(data);
        EndCompile();
        return slot >= 0 ? noErr : memFullErr;
    }
    gMacroData = data;
    gMacroName = MacRomanToUtf8(name);
    gMacroPath = GetAppPathFolder(kMacroFolderSlot);
    gCompileInProgress = true;
    gInSave = true;
    // A named macro goes straight into the macros folder; the shell's save target stays the script's.
    if (name != kUntitledMacroName) return WriteMacroFile(gMacroPath, gMacroName);
    return DoSaveMacro(kSaveMacro);
}
