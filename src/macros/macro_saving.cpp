// Compiling the macro source on request, then running the macro or saving it as a macro file; a save
// replaces the old file only once the new one is complete, and keeps it as ".bak" when asked.
#include "macros/macro_compiler.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "macros/macro_editor.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "macros/stranger_writes.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/side_file_paths.h"
#include "textengine/text_engine.h"

#include <span>
#include <string>

namespace {

void EndCompile() {
    gCompileInProgress = false;
    gInSave = false;
    gSaveInProgress = false;
}

// The source the compiler reads: the macro editor's text, or without the editor the source last opened.
std::string EditorSource() {
    if (!myMacroEditorText || !*myMacroEditorText) return {};
    return std::string(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText)));
}

void DisposeMacroData() {
    if (gMacroData) DisposeHandle(gMacroData);
    gMacroData = nullptr;
}

// The message names the macro by at most its first 40 characters, so that the reason always shows.
std::string ShownMacroName(const std::string& name) {
    return name.size() <= 40 ? name : name.substr(0, 40) + "...";
}

OSErr SaveFailed(OSErr err, const std::string& name) {
    const std::string reason = err == bdNamErr
                                   ? "its name cannot be a file name (a name may not be empty, hold "
                                     "\"/\" or \"..\", or be longer than 255 characters)"
                                   : DescribeFileError(err);
    DoErrorMessageText("The macro \"" + ShownMacroName(name) + "\" was not saved: " + reason + ".");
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
    if (name.size() > LongestSavableName(false)) {
        DoErrorMessageText(NameTooLongMessage(name, false));
        EndCompile();
        return bdNamErr;
    }
    const std::string path = folder.back() == '/' ? folder + name : folder + "/" + name;
    // What a save cut short left beside the file (its temporary copies) goes before the next is written.
    RemoveSaveLeftovers(path);
    const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*gMacroData),
                                       size_t(GetHandleSize(gMacroData)));
    const bool backup = GetPref(gThePreferences, kPrefMakeBackups) != 0;
    if (OSErr err = WriteFileKeepingBackup(path, bytes, backup ? path + ".bak" : std::string()); err != noErr)
        return SaveFailed(err, name);
    // A saved macro may be a timed one.
    if (GetPref(gThePreferences, kPrefTimedMacrosOff) == 0) {
        gNextTimedMacroTime = GetNextTimedMacro(gTimedMacroName);
        UpdateMacroExecutingInfo(-1);
    }
    EndCompile();
    ShowMacroEditorStatus("Compiled and saved as \"" + Utf8ToMacRoman(name) + "\".");
    return noErr;
}

} // namespace

std::string MacroFileNameOf(const std::string& name) {
    constexpr std::string_view kEnding = ".macro";
    if (name.size() > kEnding.size() &&
        name.compare(name.size() - kEnding.size(), kEnding.size(), kEnding) == 0)
        return name;
    return name + std::string(kEnding);
}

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
    gMacroName = gDocument.outName;
    gMacroPath = gOutPath;
    return WriteMacroFile(gOutPath, gDocument.outName);
}

OSErr CompileMacro(SInt16 prepare, SInt16 run) {
    if (prepare) {
        // The macro of the editor's selection; the whole source without a selection or an editor.
        savegetptr = 0;
        if (MacroEditWEHandle) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, 0, MacroEditWEHandle);
            GetNewMacroEditorText();
            savegetptr = MacroCompileStart(EditorSource(), start, end);
        }
        gCompileInProgress = true;
        gInSave = true;
        return noErr;
    }
    gDontDisplayErrorMessages = 0;
    DisposeMacroData();
    GetNewMacroEditorText();
    const std::string source = EditorSource();
    CompiledSource compiled = CompileMacroSource(source.data(), SInt32(source.size()), savegetptr);
    savegetptr = compiled.next;
    if (compiled.data.empty()) {
        ShowMacroEditorStatus("Not compiled: see the message.");
        // One message lists every line at fault, and the caret waits on the first to mend.
        DoErrorMessageText(CompileProblemsMessage(source, compiled.problems));
        for (const CompileProblem& problem : compiled.problems)
            if (problem.offset >= 0) {
                PutMacroEditorCaretAt(problem.offset);
                break;
            }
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
        if (slot >= 0) ShowMacroEditorStatus("Compiled and running.");
        return slot >= 0 ? noErr : memFullErr;
    }
    gMacroData = data;
    gMacroName = MacRomanToUtf8(name);
    gMacroPath = GetAppPathFolder(kMacroFolderSlot);
    gCompileInProgress = true;
    gInSave = true;
    // A named macro goes straight into the macros folder, as a compiled macro file that the macro lists
    // find; the shell's save target stays the script's.
    if (name != kUntitledMacroName) {
        const std::string file = MacroFileNameOf(gMacroName);
        if (!OperatorLetsWrite(
                "save the macro editor's macro, compiled, as " + QuotedName(file) + " among your macros",
                FileExists(gMacroPath + file) ? "replacing the macro there" : "", gMacroCompiledFor)) {
            EndCompile();
            return userCanceledErr;
        }
        return WriteMacroFile(gMacroPath, file);
    }
    return DoSaveMacro(kSaveMacro);
}
