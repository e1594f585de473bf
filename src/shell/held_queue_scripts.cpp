// Holding the changed scripts of a running queue as it goes on, and writing them when the operator says so.
#include "shell/held_queue_scripts.h"

#include "foundation/error_dialog.h"
#include "foundation/event_state.h"
#include "platform/clock.h"
#include "platform/file_replacement.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "scroll/prompter_window.h"
#include "scroll/screen_changes.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"
#include "session/side_file_paths.h"
#include "shell/changed_on_disk.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"

#include <filesystem>
#include <system_error>

namespace {

// A folder of this run's own in the temporary folder, made afresh for one copy.
std::string NewHoldingFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return {};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::filesystem::path folder =
            base / ("orvalis-held-" + std::to_string(TickCount()) + "-" + std::to_string(attempt));
        // create_directory answers true just for a folder it made itself. One already there gives
        // false, so the next number is tried: at tick 500 with "500-0" taken, "500-1" is next. The
        // slash at the end lets callers append a file name directly, and an empty result means
        // failure.
        if (std::filesystem::create_directory(folder, error)) return folder.string() + "/";
    }
    return {};
}

void SayNotHeld(const std::string& why) {
    DoErrorMessageText("The queue stops at \"" + Utf8ToMacRoman(gDocument.outName) +
                       "\": its changes could not be kept to go on with the next script (" + why +
                       "). Save it, then go on.");
}

// The script as a save writes it, written into a folder of its own under the script's own name (so that it
// is written in the script's own form) and read back.
bool CopyScript(HeldQueueScript& held) {
    const std::string folder = NewHoldingFolder();
    if (folder.empty()) {
        SayNotHeld("no temporary folder could be made");
        return false;
    }
    const std::string copy = folder + gDocument.outName;
    const OSErr err = DoSaveCopy(copy);
    bool read = err == noErr && ReadWholeFile(copy, held.text) == noErr;
    // The side file is looked for beside the copy, since its path derives from the script's path.
    // Having none is no failure, but one that is there and can't be read makes the whole copy
    // fail.
    held.hasSide = read && FileExists(SideFilePath(copy));
    if (held.hasSide) read = ReadWholeFile(SideFilePath(copy), held.side) == noErr;
    std::error_code error;
    // The folder goes whether or not the reading succeeded, as the bytes are in memory by now.
    std::filesystem::remove_all(folder, error);
    if (!read) SayNotHeld(err == noErr ? "the copy could not be read back" : DescribeFileError(err));
    return read;
}

// A name is empty when its file was never written, and a file already renamed into place is no
// longer found under it, so this can follow success and failure alike.
void RemoveTemps(std::string& a, std::string& b) {
    for (const std::string* temp : {&a, &b})
        if (!temp->empty() && FileExists(*temp)) DeleteFile(*temp);
}

} // namespace

bool HoldChangedQueueScript() {
    // True here means there is nothing to hold, and the queue may go on.
    if (!gDocument.changed || !gQueue || gDocument.outName.empty()) return true;
    HeldQueueScript held;
    // Script items count from 1 and elements from 0: item 3 is element 2.
    held.element = gDocument.currentScriptItem - 1;
    held.folder = gOutPath;
    held.name = gDocument.outName;
    const std::string path = gOutPath + gDocument.outName;
    // The stamp noted for this path is preferred, because a stamp taken now would hide a change
    // another program made since then.
    held.known = gKnownScriptFile.path == path ? gKnownScriptFile.stamp : StampOfFile(path);
    if (!CopyScript(held)) return false;
    // Dropped only after the new copy succeeded, so a failure leaves the earlier one held. It also
    // keeps one entry at most for an element.
    DropHeldScript(held.element);
    gHeldQueueScripts.push_back(std::move(held));
    gHeldScriptsToAsk = true;
    // Their questions come where the operator sits during the show, which its end leaves that way.
    const GDHandle operatorScreen = gShow.fullScreen ? OperatorScreen(gShow.fullScreenCovers) : nullptr;
    gHeldScriptsScreen = operatorScreen ? GetDeviceBounds(operatorScreen) : Rect{};
    // What the operator changed is held: the next script may take its place without a question.
    ClearDocumentChanged();
    gUnsavedTextLetGo = false;
    return true;
}

// The pointer leads into the vector: holding or dropping a script can invalidate it.
const HeldQueueScript* HeldScriptOf(SInt32 element) {
    for (const HeldQueueScript& held : gHeldQueueScripts)
        if (held.element == element) return &held;
    return nullptr;
}

void DropHeldScript(SInt32 element) {
    std::erase_if(gHeldQueueScripts,
                  [element](const HeldQueueScript& held) { return held.element == element; });
}

HeldScriptCopy LayOutHeldScript(SInt32 element) {
    const HeldQueueScript* held = HeldScriptOf(element);
    // The element alone is not enough: the held name must also be that of the document now being
    // opened.
    if (!held || held->name != gDocument.outName) return {};
    HeldScriptCopy copy{NewHoldingFolder(), gOutPath};
    if (copy.folder.empty()) return {};
    const std::string path = copy.folder + held->name;
    // A half-written copy is removed and reported as an empty folder, so a script is not read
    // without its side file.
    if (WriteFileAtomically(path, held->text) != noErr ||
        (held->hasSide && WriteFileAtomically(SideFilePath(path), held->side) != noErr)) {
        std::error_code error;
        std::filesystem::remove_all(copy.folder, error);
        return {};
    }
    return copy;
}

// Call this just for a copy whose folder is not empty: an empty result has an empty ownFolder too,
// which would become the document's folder here.
void TakeBackHeldScript(SInt32 element, const HeldScriptCopy& copy, bool loaded) {
    gOutPath = copy.ownFolder;
    SetDocumentFolder(copy.ownFolder);
    std::error_code error;
    std::filesystem::remove_all(copy.folder, error);
    const HeldQueueScript* held = HeldScriptOf(element);
    if (!loaded || !held) return;
    // The stamp is the one held, not the copy's, so a later save can still tell whether the
    // script's own file changed. The drop comes last because it invalidates the pointer used here.
    NoteScriptFileRead(copy.ownFolder + held->name, held->known);
    MarkDocumentChangedOnOpening();
    DropHeldScript(element);
}

OSErr WriteHeldScript(const HeldQueueScript& held) {
    const std::string path = held.folder + held.name, sidePath = SideFilePath(path);
    std::string textTemp, sideTemp;
    // Both new files are complete beside their targets before either target is touched, so a
    // failed write, such as a full disk, leaves the old script as it was.
    OSErr err = WriteFileBeside(path, held.text, textTemp);
    if (err == noErr && held.hasSide) err = WriteFileBeside(sidePath, held.side, sideTemp);
    bool replaced = false;
    if (err == noErr) err = ReplaceFileIfUnchanged(textTemp, path, held.known, &replaced);
    // No error but nothing replaced means the file no longer matches the known stamp. The result
    // is still an error, so the caller can't take the script for saved.
    if (err == noErr && !replaced) {
        RemoveTemps(textTemp, sideTemp);
        DoErrorMessageText("\"" + Utf8ToMacRoman(held.name) +
                           "\" was changed on disk by another program during the show, so the changes made "
                           "in the show were not written over it; they are asked about again.");
        return ioErr;
    }
    if (err == noErr && held.hasSide) err = RenameFile(sideTemp, sidePath);
    // The script was held without a side file, so one left from the earlier text must not stay
    // beside the new.
    if (err == noErr && !held.hasSide && FileExists(sidePath)) DeleteFile(sidePath);
    RemoveTemps(textTemp, sideTemp);
    if (err != noErr)
        DoErrorMessageText("\"" + Utf8ToMacRoman(held.name) + "\" could not be saved (" +
                           DescribeFileError(err) + "); the changes made in the show are asked about again.");
    return err;
}

void AskAboutHeldScriptsAfterShow() {
    // The flag stays set on this return, so a later call asks once nothing stands in the way.
    if (!gHeldScriptsToAsk || gShow.mode != kScrollOff || gSaveQuestionUp || gSaveInProgress || gInModal > 0)
        return;
    // Cleared before asking, so a call arriving while the questions are up returns at once.
    // Holding another script sets it again.
    gHeldScriptsToAsk = false;
    AskAboutHeldScripts();
}
