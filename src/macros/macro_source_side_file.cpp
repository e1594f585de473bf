// A macro source on disk: its text, and its style runs in a side file beside it as documents keep theirs
// ('styl' and the font table, with the check of the text they were saved with). Both are replaced only
// once the new ones are whole, and a side file that cannot be read leaves the text to open plain.
#include "macros/macro_editor.h"

#include "foundation/error_dialog.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/script_styles.h"
#include "session/shell_calls.h"
#include "session/side_file_paths.h"

#include <filesystem>
#include <span>
#include <vector>

namespace {

// The ID of the styles and font table in the side file.
constexpr ResID kSourceStylesID = 128;

std::string FileName(const std::string& path) {
    return Utf8ToMacRoman(std::filesystem::path(path).filename().string());
}

void ReportDamagedStyles(const std::string& path) {
    DoErrorMessageText("The styles of the macro source \"" + FileName(path) +
                       "\" are damaged and were not read; the text is open without them.");
}

// Writes the side file for the text as it goes to disk into a temporary file beside sidePath.
OSErr WriteStylesBeside(const std::string& sidePath, Handle styles, std::span<const UInt8> text,
                        std::string& tempPath) {
    tempPath = sidePath + ".saving";
    DeleteFile(tempPath);
    CreateResFile(tempPath);
    if (const OSErr err = ResError(); err != noErr) {
        tempPath.clear();
        return err;
    }
    const ResFileRefNum previous = CurResFile();
    const ResFileRefNum file = OpenResFile(tempPath, fsRdWrPerm);
    if (file == -1) {
        const OSErr err = ResError();
        DeleteFile(tempPath);
        tempPath.clear();
        return err != noErr ? err : OSErr(ioErr);
    }
    AddStyleResource(styles);
    AddFontTableResource(styles);
    AddTextCheck(text);
    CloseResFile(file);
    const OSErr err = ResError();
    if (previous != 0) UseResFile(previous);
    if (err != noErr) {
        DeleteFile(tempPath);
        tempPath.clear();
    }
    return err;
}

} // namespace

Handle ReadMacroSourceStyles(const std::string& path) {
    // A save that ended between its two renames is finished first, so its styles are not refused.
    CompleteInterruptedSave(path);
    const std::string sidePath = SideFilePath(path);
    if (!FileExists(sidePath)) return nullptr;
    const ResFileRefNum previous = CurResFile();
    const ResFileRefNum side = OpenResFile(sidePath, fsRdPerm);
    if (side == -1) {
        if (ResError() != resFNotFound) ReportDamagedStyles(path);
        if (previous != 0) UseResFile(previous);
        return nullptr;
    }
    Handle styles = nullptr;
    if (!SideFileMatchesText(path)) {
        ReportSideFileOfOtherText(path);
    } else if (Handle stored = Get1Resource(FourCC("styl"), kSourceStylesID)) {
        ReleaseResource(stored);
        styles = LoadStyleResource(kSourceStylesID, false);
        if (styles)
            ApplyStoredFontTable(kSourceStylesID, styles, FileName(path));
        else
            ReportDamagedStyles(path);
    }
    CloseDocumentResources(side, previous);
    return styles;
}

OSErr WriteMacroSourceFile(const std::string& path, const std::string& source, Handle styles) {
    std::string text = MacRomanToUtf8(source);
    for (char& c : text)
        if (c == '\r') c = '\n';
    const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(text.data()), text.size());
    const std::string sidePath = SideFilePath(path);
    RemoveSaveLeftovers(path);
    std::string textTemp, sideTemp;
    if (const OSErr err = WriteFileBeside(path, bytes, textTemp); err != noErr) return err;
    if (styles) {
        if (const OSErr err = WriteStylesBeside(sidePath, styles, bytes, sideTemp); err != noErr) {
            DeleteFile(textTemp);
            return err;
        }
    }

    if (SaveEndsBeforeRename()) return ioErr;

    // The new text goes into place first; when its side file then cannot follow, the old text comes back
    // from a kept copy, so the old pair stays whole. The kept copies also become the backup.
    const bool existed = FileExists(path);
    const bool backup = existed && GetPref(gThePreferences, kPrefMakeBackups) != 0;
    const bool oldSide = FileExists(sidePath);
    std::string keptText, keptSide;
    OSErr err = noErr;
    if (existed && (backup || styles)) err = KeepCopy(path, keptText);
    if (err == noErr && backup) err = KeepCopy(sidePath, keptSide);
    if (err == noErr) err = RenameFile(textTemp, path);
    bool saved = false;
    if (err == noErr) {
        if (styles) err = RenameFile(sideTemp, sidePath);
        saved = err == noErr;
        if (!saved) {
            if (!existed)
                DeleteFile(path);
            else if (RenameFile(keptText, path) != noErr)
                keptText.clear(); // the only whole copy of the old text: it stays beside the source
        } else if (!styles && oldSide) {
            // Styles of an earlier text would not fit this one.
            DeleteFile(sidePath);
        }
    }
    if (saved && backup) {
        const std::string bak = path + ".bak";
        OSErr backupErr = RenameFile(keptText, bak);
        if (backupErr == noErr) {
            if (keptSide.empty())
                DeleteFile(SideFilePath(bak));
            else
                backupErr = RenameFile(keptSide, SideFilePath(bak));
        }
        if (backupErr != noErr)
            DoErrorMessageText("The macro source \"" + FileName(path) +
                               "\" was saved, but its backup could not be kept (" +
                               DescribeFileError(backupErr) + ").");
    }
    for (const std::string* temp : {&textTemp, &sideTemp, &keptText, &keptSide})
        if (!temp->empty() && FileExists(*temp)) DeleteFile(*temp);
    return saved ? OSErr(noErr) : err;
}
