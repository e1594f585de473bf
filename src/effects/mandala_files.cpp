// Mandala ".text" files and the mandalas a script keeps with it: blocks of "Mndl" + "0001" + keyword text,
// one per record. Files and side data come from outside: damage is reported once and what could be read
// is kept.
#include "effects/effects.h"
#include "effects/mandalas.h"

#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/program_strings.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/text_import.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr SInt32 kBlockHeaderSize = 8;

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One message for what was wrong with a file's mandalas: words that could not be read, values beyond the
// editor's ranges (kept, brought within them), or both.
void ReportDamagedMandalas(const std::string& name, bool whole, SInt32 clamped) {
    if (whole && clamped == 0) return;
    std::string message = "The mandalas of \"" + name + "\" are damaged: ";
    if (!whole) message += "what could be read of them is used, and the rest was left out";
    if (!whole && clamped > 0) message += "; ";
    if (clamped > 0)
        message += std::to_string(clamped) + (clamped == 1 ? " value was" : " values were") +
                   " outside the ranges the mandala editor allows and " + (clamped == 1 ? "was" : "were") +
                   " brought to the nearest value it allows";
    DoErrorMessageText(message + ".");
}

// Cuts the bytes into blocks at each "Mndl" after the first header and reads each, appended. False when a
// block held something that is no mandala keyword.
bool ReadBlocks(std::string_view text) {
    bool whole = true;
    size_t at = kBlockHeaderSize;
    while (at < text.size()) {
        size_t end = text.find("Mndl", at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view block = text.substr(at, end - at);
        whole = SetSpirographFromText(block.data(), SInt32(block.size()), true) && whole;
        at = end + kBlockHeaderSize;
    }
    return whole;
}

} // namespace

void ReadSpirographBlocks(const char* bytes, SInt32 length) {
    if (!bytes || length <= kBlockHeaderSize) return;
    ReadBlocks(std::string_view(bytes, size_t(length)));
}

std::vector<UInt8> GetSpirographFileBytes() {
    std::vector<UInt8> bytes;
    for (const MandalaRec& r : gSpirographData) {
        const std::string text = "Mndl0001" + GetTextFromSpirograph(r, true);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

void LoadSpirographsFromResources(const std::vector<std::vector<UInt8>>& resources,
                                  const std::string& documentName) {
    const bool changed = gDocument.changed;
    RemoveAllSpirographs();
    TakeClampedSpirographValueCount();
    bool whole = true;
    for (const std::vector<UInt8>& resource : resources) {
        if (resource.size() <= size_t(kBlockHeaderSize)) continue;
        whole = SetSpirographFromText(reinterpret_cast<const char*>(resource.data()) + kBlockHeaderSize,
                                      SInt32(resource.size()) - kBlockHeaderSize, false) &&
                whole;
    }
    SetDocumentChanged(changed);
    gSpirographsAsLoaded = !resources.empty();
    ReportDamagedMandalas(documentName, whole, TakeClampedSpirographValueCount());
}

OSErr DoOpenSpiroFile(const std::string& file) {
    if (file.empty()) {
        SysBeep(1);
        return fnfErr;
    }
    std::string path = file;
    if (!FileExists(path)) {
        Str255 name;
        SetPString(name, Utf8ToMacRoman(BaseName(file)));
        std::string folder;
        if (FindTextFile(name, folder) != noErr) {
            SysBeep(1);
            return fnfErr;
        }
        path = folder + MacRomanToUtf8(PStringView(name));
    }
    Handle text = nullptr;
    const OSErr err = ReadWholeTextFile(path, &text, nullptr, nullptr);
    if (err != noErr || !text) {
        SysBeep(1);
        return err != noErr ? err : OSErr(ioErr);
    }
    const SInt32 length = SInt32(GetHandleSize(text));
    bool whole = true;
    TakeClampedSpirographValueCount();
    if (length > kBlockHeaderSize) {
        HLock(text);
        whole = ReadBlocks(std::string_view(*text, size_t(length)));
        HUnlock(text);
    } else {
        whole = false;
    }
    DisposeHandle(text);
    SetPString(gSpiroTextName, Utf8ToMacRoman(BaseName(path)));
    ReportDamagedMandalas(BaseName(path), whole, TakeClampedSpirographValueCount());
    ExternalSpirographSetValues(63);
    return noErr;
}

OSErr DoSaveSpiroFile(SInt16 kind) {
    if (kind >= 0) {
        if (gSpiroTextName[0] == 0) {
            Str255 untitled;
            GetOrvalisString(kProgramTexts, kUntitledNameItem, untitled);
            // Named for what it holds, so that it never meets an untitled overlay file of the same folder.
            SetPString(gSpiroTextName, std::string(PStringView(untitled)) + " Mandala.text");
        }
        return GetOutFile(kSaveMandala);
    }
    const std::vector<UInt8> bytes = GetSpirographFileBytes();
    const OSErr err = WriteFileClearingLeftovers(gOutPath + gDocument.outName, bytes);
    if (err != noErr) {
        SysBeep(1);
        DoErrorMessageText("The mandala \"" + Utf8ToMacRoman(gDocument.outName) + "\" was not saved (" +
                           DescribeFileError(err) + "); the file on disk was left as it was.");
        return err;
    }
    SetPString(gSpiroTextName, Utf8ToMacRoman(gDocument.outName));
    return noErr;
}
