// Files chosen for a purpose rather than opened as the document: a queue element, bookmark names,
// text-merge entries, the background music, movies and sounds for the media list and the nonverbal-cue
// text.
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "foundation/window_registry.h"
#include "media/background_media.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/prompter_window.h"
#include "scroll/tool_windows.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/script_document.h"
#include "session/script_file_checks.h"
#include "session/script_file_types.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/dialog_start_folder.h"
#include "shell/file_opening.h"
#include "shell/menus.h"
#include "shell/script_documents.h"
#include "shell/shell_side.h"
#include "texttools/syllable_sync.h"
#include "texttools/text_merge.h"

#include <cstring>

namespace {

constexpr SInt16 kReplaceQueueElement = 1, kInsertQueueElement = 2;

// The text of the file, or an empty text when it cannot be read.
std::string ReadTextOfFile(const std::string& path) {
    Handle text = nullptr;
    if (ReadWholeTextFile(path, &text, nullptr, nullptr) != noErr || !text) return {};
    std::string result(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    return result;
}

// A chosen file enters the queue: appended to the current queue, the script on air staying on air where
// it is (false when no script was on air, for the caller to show one), or into the queue dialog's copy.
bool AddQueueElement(const std::string& folder, const std::string& name) {
    if (!gQueueDialog) {
        const SInt32 onAir = gDocument.currentScriptItem - 1;
        const SInt32 former = GetQueueElementCount(gQueue);
        if (AddToQueueList(gQueue, -1) != noErr) return true;
        if (GetQueueOpeningIndex(gQueue) == -1) SetQueueOpeningIndex(gQueue, former);
        SetQueueElementFile(gQueue, former, name, folder);
        gQueueIsDirty = true;
        const bool kept = onAir >= 0 && onAir < former && KeepScriptOnAir(onAir);
        if (kept || SetScriptMenu(true)) EnableWhenFile(false);
        return kept;
    }
    if (gQueueOpenFlag == kReplaceQueueElement) {
        SetQueueElementFile(gQueueForDialog, gQueueDialogCurrent, name, folder);
        ChangeQueueList(gQueueForDialog, gQueueDialogCurrent);
        squeuechanged = true;
        Str255 shown;
        SetPString(shown, Utf8ToMacRoman(name));
        SetDialogItemText(gQueueDialog, kQueueElementNameItem, shown);
        const std::string queueFolder = GetQueueFolder(gQueueForDialog);
        bool inQueueFolder = false;
        if (Handle sample = GetSampleQueueText(name, folder, queueFolder, true, &inQueueFolder))
            DisposeHandle(sample);
        if (inQueueFolder) SetQueueElementFile(gQueueForDialog, gQueueDialogCurrent, name, queueFolder);
    } else if (gQueueOpenFlag == kInsertQueueElement) {
        if (!InsertQueueDialogElement(name, folder)) return true;
    }
    DrawQueueSample(gQueueDialog, kQueueSampleItem);
    return true;
}

void NameBookmarksFromFile(const std::string& path) {
    const std::string text = ReadTextOfFile(path);
    const std::vector<std::string> names = GetBookmarkNamesFromText(text, gNumBookmarks);
    for (size_t i = 0; i < names.size(); ++i) {
        const SInt16 slot = SInt16(i);
        Str255 name;
        SetPString(name, names[i]);
        SetBookmarkName(slot, name);
        const SInt32 offset = gBookmarkList && GetHandleSize(gBookmarkList) >= Size(i + 1) * 4
                                  ? reinterpret_cast<const SInt32*>(*gBookmarkList)[i]
                                  : -1;
        SetBookmarkMenuItem(offset, SInt16(slot + 1), 0);
        SetBookmarkListText(slot);
    }
}

void ReadTextMergeFile(const std::string& path) {
    const std::string text = ReadTextOfFile(path);
    ClearDocumentMergeEntries();
    for (const TextMergeLines& entry : GetTextMergeEntriesFromText(text)) {
        const SInt32 n = gDocument.mergeEntries.entryCount;
        if (!AddTextMergeText()) break;
        const std::string* fields[3] = {&entry.keyword, &entry.replaceWith, &entry.prompt};
        for (SInt16 field = 0; field < 3; ++field) {
            Str255 value;
            SetPString(value, *fields[field]);
            SetTextMergeText(n, field, value);
        }
    }
    OpenTextMergeWindow();
    PutTextMergeInList();
    MarkDocumentChangedOnOpening();
}

void OpenBackgroundMusic(const std::string& folder, const std::string& name) {
    gMusicPath = folder;
    gMusicFileName = name;
    gTheMusic = CloseTheMusic(gTheMusic);
    bool inAlternate = false;
    gTheMusic = GetTheMusic(name, folder, gDocument.inPath, &inAlternate, myScrollWindowAlias);
    CreateWindowName(false);
    // Music that will not be heard says why at once, not only by the silence when the scroll runs.
    ReportUnheardMusic(gTheMusic);
}

void ReadNonverbalText(const std::string& path) {
    const std::string text = ReadTextOfFile(path);
    if (myNonverbalText) DisposeHandle(myNonverbalText);
    myNonverbalText = nullptr;
    if (gNonverbalWordLineArray) DisposeHandle(gNonverbalWordLineArray);
    gNonverbalWordLineArray = nullptr;
    gTotalNonverbalWords = 0;
    if (PtrToHand(text.data(), &myNonverbalText, Size(text.size())) != noErr) return;
    PutNonverbalTextInBox();
    UpdateNonverbalWindow();
}

} // namespace

OSErr AddMediaFile(const std::string& path) {
    OSErr result = noErr;
    if (GetFileTypeOfPath(path) == kMovieFileType) {
        LogMovie(path);
    } else {
        std::string folder, name;
        SplitFilePath(path, folder, name);
        const std::string params[3] = {Utf8ToMacRoman(name), {}, {}};
        Str255 text;
        GetOrvalisString(kMediaTexts, kNotMediaText, text);
        DoErrorMessageText(SubstituteMessageParams(std::string(PStringView(text)), params));
        result = paramErr;
    }
    // The media queue comes back in front of the prompter whether or not the file was taken.
    BringBackMediaQueueAfterOpen();
    return result;
}

OSStatus ShellSide::StartMediaOpenDialog() {
    Str255 prompt;
    GetOrvalisString(kMediaTexts, kMediaQueueAddPrompt, prompt);
    const UInt8 noName[1] = {0};
    return GetFileName(prompt, noName, kMovieFileType, kOpenMediaPurpose);
}

SInt16 UseFileForPurpose(const std::string& path) {
    std::string folder, name;
    SplitFilePath(path, folder, name);
    // A file read as text for a purpose is refused as a document would be, before what it replaces goes.
    if (gIdflag == kOpenBookmarkNames || gIdflag == kOpenTextMerge || gIdflag == kOpenNonverbalText)
        if (const OSErr err = CheckScriptFile(path, true); err != noErr) {
            ReportScriptFileProblem(path, err);
            return err;
        }
    switch (gIdflag) {
    case kOpenQueueElement:
        gQueueScriptsFolder = folder;
        // The script on air stays as it is, where it is; a queue with none on air shows its first, once
        // the text's unsaved changes are asked about.
        if (!AddQueueElement(folder, name) && ReadyToReplaceText()) ShowScriptOfScriptsMenu();
        return 1;
    case kOpenBookmarkNames:
        NameBookmarksFromFile(path);
        return 0;
    case kOpenTextMerge:
        ReadTextMergeFile(path);
        return 0;
    case kOpenMusic:
        OpenBackgroundMusic(folder, name);
        SylSyncShowMusic();
        return 0;
    case kOpenNonverbalText:
        ReadNonverbalText(path);
        return 0;
    default:
        return kNotAPurposeFile;
    }
}
