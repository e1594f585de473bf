// Opening and saving ".queue" files: a damaged file is refused with one message and leaves the current
// queue alone; a save replaces the file only once the new one is written whole.
#include "media/queue_records.h"

#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/file_types.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resource_format.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <string_view>

namespace {

void ReportQueueProblem(const std::string& name, const std::string& why) {
    DoErrorMessageText("The queue \"" + Utf8ToMacRoman(name) + "\" " + why);
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// Whether `ending` (with its dot, in lower case) is one a script's file is opened by.
bool IsScriptEnding(const std::string& ending) {
    if (ending == ".txt" || ending == ".text" || ending == ".rtf") return true;
    SInt16 count = 0;
    GetThisFileTypeFileExt(kTextFileTypes, 0, &count);
    for (SInt16 i = 0; i < count; ++i)
        if (ConstStringPtr known = GetThisFileTypeFileExt(kTextFileTypes, i, nullptr);
            known && known[0] > 0 && LowerCase(std::string(PStringView(known))) == ending)
            return true;
    return false;
}

} // namespace

std::string QueueFileName(const std::string& name) {
    static constexpr std::string_view kQueueEnding = ".queue";
    const size_t dot = name.rfind('.');
    const std::string ending =
        dot == std::string::npos || dot == 0 ? std::string() : LowerCase(name.substr(dot));
    if (ending == kQueueEnding) return name;
    if (!ending.empty() && IsScriptEnding(ending)) return name.substr(0, dot) + std::string(kQueueEnding);
    return name + std::string(kQueueEnding);
}

Handle LoadQueueFile(const std::string& name, const std::string& folder) {
    std::vector<UInt8> bytes;
    if (ReadWholeFile(folder + name, bytes) != noErr || bytes.empty()) {
        SysBeep(10);
        ReportQueueProblem(name, "could not be opened.");
        return nullptr;
    }
    QueueBytesProblem problem = QueueBytesProblem::None;
    Handle queue = nullptr;
    ResourceForkContents contents;
    if (ParseResourceFork(bytes, contents) == noErr) {
        const ResourceEntry* data = nullptr;
        for (const ResourceEntry& entry : contents.entries)
            if (entry.type == kQueueDataType && entry.id == kQueueDataID) data = &entry;
        if (!data) {
            ReportQueueProblem(name, "holds no queue.");
            return nullptr;
        }
        queue = QueueFromResourceBytes(data->data, &problem);
    } else {
        queue = QueueFromBareBytes(bytes, &problem);
    }
    if (!queue) {
        ReportQueueProblem(name, problem == QueueBytesProblem::None
                                     ? "is too large to open."
                                     : "is damaged and was not opened; the current queue stays.");
        return nullptr;
    }
    SetQueueFileName(queue, name, folder);
    return queue;
}

OSErr DoSaveQueue(SInt16 kind) {
    Handle queue = kind == 1 || kind == -1 ? gQueue : kind == 2 || kind == -2 ? gQueueForDialog : nullptr;
    if (!queue || GetHandleSize(queue) < kQueueHeaderBytes) {
        SysBeep(10);
        return fnfErr;
    }
    if (kind > 0) return GetOutFile(kind);

    gSaveInProgress = false;
    // A queue saved under a script's name would be listed and opened as a script: it takes the queue's
    // ending, and a file of that name is not replaced without the user having chosen it.
    if (const std::string named = QueueFileName(gDocument.outName); named != gDocument.outName) {
        if (FileExists(gOutPath + named)) {
            SysBeep(1);
            DoErrorMessageText(
                "A queue is saved under a name ending in \".queue\": \"" + Utf8ToMacRoman(named) +
                "\" is there already, so the queue was not saved. Save it again and choose that "
                "name to replace it.");
            return dupFNErr;
        }
        SetDocumentName(named);
    }
    const std::string path = gOutPath + gDocument.outName;
    std::vector<UInt8> existing;
    ReadWholeFile(path, existing);
    SetQueueFileName(queue, gDocument.outName, gOutPath);
    std::vector<UInt8> file;
    OSErr err = MakeQueueFile(queue, existing, file);
    if (err == noErr) err = WriteFileClearingLeftovers(path, file);
    if (err != noErr) {
        // The queue stays marked as changed: what is on disk is not what is open.
        SysBeep(1);
        ReportQueueProblem(gDocument.outName, std::string("could not be saved (") + DescribeFileError(err) +
                                                  "); the file on disk was left as it was.");
        return err;
    }
    gQueueIsDirty = false;
    if (kind == -2) {
        squeuechanged = false;
        if (gQueueDialog) {
            Str255 shown;
            SetPString(shown, Utf8ToMacRoman(gDocument.outName));
            SetDialogItemText(gQueueDialog, kQueueNameItem, shown);
            SelectWindow(GetDialogWindow(gQueueDialog));
        }
    } else {
        CreateWindowName(0);
        AddToRecentFiles();
    }
    return noErr;
}
