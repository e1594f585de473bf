// Opening and saving ".queue" files: a damaged file is refused with one message and leaves the current
// queue alone; a save replaces the file only once the new one is written whole.
#include "media/queue_records.h"

#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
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
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

namespace {

void ReportQueueProblem(const std::string& name, const std::string& why) {
    DoErrorMessageText("The queue \"" + Utf8ToMacRoman(name) + "\" " + why);
}

} // namespace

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
    const std::string path = gOutPath + gOutName;
    std::vector<UInt8> existing;
    ReadWholeFile(path, existing);
    SetQueueFileName(queue, gOutName, gOutPath);
    std::vector<UInt8> file;
    OSErr err = MakeQueueFile(queue, existing, file);
    if (err == noErr) err = WriteFileClearingLeftovers(path, file);
    if (err != noErr) {
        // The queue stays marked as changed: what is on disk is not what is open.
        SysBeep(1);
        ReportQueueProblem(gOutName, std::string("could not be saved (") + DescribeFileError(err) +
                                         "); the file on disk was left as it was.");
        return err;
    }
    gQueueIsDirty = false;
    if (kind == -2) {
        squeuechanged = false;
        if (gQueueDialog) {
            Str255 shown;
            SetPString(shown, Utf8ToMacRoman(gOutName));
            SetDialogItemText(gQueueDialog, kQueueNameItem, shown);
            SelectWindow(GetDialogWindow(gQueueDialog));
        }
    } else {
        CreateWindowName(0);
        AddToRecentFiles();
    }
    return noErr;
}
