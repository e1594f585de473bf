// Loading a script into the document globals: the text from a text document, a resource script file or
// a queue element, then its styles, timing arrays, music and side data.
#include "effects/effects.h"
#include "effects/mandalas.h"
#include "foundation/error_dialog.h"
#include "foundation/file_reach.h"
#include "foundation/media_movies.h"
#include "foundation/window_registry.h"
#include "foundation/word_line_arrays.h"
#include "macros/macro_services.h"
#include "media/playing_media.h"
#include "platform/bytes.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmarks.h"
#include "scroll/doc_resource_header.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/script_pictures.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "scroll/tab_stops.h"
#include "session/script_document.h"
#include "session/script_file_checks.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/side_file_paths.h"
#include "session/text_import.h"
#include "shell/changed_on_disk.h"
#include "shell/file_opening.h"
#include "shell/held_queue_scripts.h"
#include "shell/mode_steps.h"
#include "shell/mode_switching.h"
#include "shell/script_document_load_state.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "shell/scroll_tick.h"
#include "textengine/text_effect_globals.h"
#include "texttools/hypertext.h"
#include "texttools/text_merge.h"

#include "prefs/prefs_changed.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/script_queue_state.h"
#include "shell/shell_side.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr ResID kSideDataID = 128;
constexpr SInt16 kMergeMacroID = 41;
constexpr ResType kTextType = FourCC("TEXT");
constexpr ResType kWordArrayType = FourCC("WrdA");
constexpr ResType kSyllableArrayType = FourCC("SylA");
constexpr ResType kMusicType = FourCC("Musc");
constexpr SInt16 kTextWasCutDialog = 134;

// The resources the loader turns into live data; everything else of a text document is kept as read.
// The text check is made anew by every save.
constexpr ResType kConsumedTypes[] = {FourCC("styl"), FourCC("FISH"), kWordArrayType, kSyllableArrayType,
                                      FourCC("fPrf"), FourCC("Shap"), kTextCheckType};
// What a resource script file shares among its scripts (from ID 128 up).
constexpr ResType kSharedSideDataTypes[] = {FourCC("BkMk"), FourCC("BmkN"), FourCC("OVTb"), FourCC("TxMg"),
                                            FourCC("HyTx"), FourCC("HyDt"), FourCC("Mndl"), FourCC("OvLy")};

Handle DetachOwnResource(ResType type, ResID id) {
    Handle resource = Get1Resource(type, id);
    if (resource) DetachResource(resource);
    return resource;
}

// The music named by 'Musc' id: two length-prefixed strings, the file name and its folder.
void LoadDocumentMusic(ResID id, const std::string& documentFolder) {
    Handle music = Get1Resource(kMusicType, id);
    if (!music) {
        gTheMusic = CloseTheMusic(gTheMusic);
        return;
    }
    const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*music), size_t(GetHandleSize(music)));
    std::string name;
    std::string folder;
    if (!bytes.empty() && size_t(bytes[0]) + 2 <= bytes.size() &&
        size_t(bytes[0]) + 2 + bytes[bytes[0] + 1] <= bytes.size()) {
        name.assign(PStringView(bytes.data()));
        folder.assign(PStringView(&bytes[bytes[0] + 1]));
    }
    ReleaseResource(music);
    if (name.empty()) return;
    // The stored folder, then the document's own: each only where the file, its links and ".." resolved,
    // lies in the document's folder or the program's own folders. A file elsewhere is not opened. The
    // document's folder is that of the file its name leads to.
    const std::string home = ScriptHomeOf(documentFolder, gDocument.outName);
    Movie found = nullptr;
    std::string foundIn;
    bool refused = false;
    for (const std::string& where : {folder, home}) {
        if (where.empty()) continue;
        const std::string path = JoinMediaPath(where, name);
        if (!IsInsideReach(path, home)) {
            refused = refused || FileExists(path);
            continue;
        }
        found = GetTheMusic(name, where, std::string(), nullptr, nullptr);
        if (found) {
            foundIn = where;
            break;
        }
    }
    if (!found) {
        if (refused) DoErrorMessageText(OutOfReachMessage("The script's music", name));
        return;
    }
    gMusicFileName = name;
    gMusicPath = foundIn;
    gTheMusic = CloseTheMusic(gTheMusic);
    gTheMusic = found;
}

// The styles, timing arrays and music that belong to one script (its own ID), from the current file.
void LoadScriptCompanions(ResID id, bool wantStyles, const std::string& documentFolder) {
    if (wantStyles) {
        myStyle = LoadStyleResource(id, true);
        ApplyStoredFontTable(id, myStyle, gDocument.outName);
    }
    myWordLineArray = WordLinesFromStored(DetachOwnResource(kWordArrayType, id));
    mySyllableArray = SyllablesFromStored(DetachOwnResource(kSyllableArrayType, id));
    if (mySyllableArray) gSyllableArrayCustom = true;
    LoadDocumentMusic(id, documentFolder);
}

// A copy of a kept side resource as a handle that the checks may change; null when there is none.
Handle CopyOfKept(ResType type, ResID id) {
    const KeptSideResource* kept = FindKeptSideResource(type, id);
    Handle copy = nullptr;
    if (kept && PtrToHand(kept->data.data(), &copy, Size(kept->data.size())) != noErr) return nullptr;
    return copy;
}

void LoadBookmarks(const std::string& documentName) {
    Handle list = CopyOfKept(FourCC("BkMk"), kSideDataID);
    if (!list) return;
    CheckBookmarkCompatibility(&list, true);
    // Slot by slot as stored, empty slots included, so that the names stay with their bookmarks.
    for (Size at = 0; list && at + 4 <= GetHandleSize(list); at += 4) {
        SInt32 offset;
        std::memcpy(&offset, *list + at, 4);
        AppendStoredBookmark(offset);
    }
    if (list) DisposeHandle(list);

    Handle names = CopyOfKept(FourCC("BmkN"), kSideDataID);
    if (!names) return;
    const bool swapped = CheckBookmarkNamesSwapped(&names);
    const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*names), size_t(GetHandleSize(names)));
    if (!SideResourceCountsFit(FourCC("BmkN"), bytes, swapped)) {
        ReportDamagedSideResource(FourCC("BmkN"), documentName);
    } else if (bytes.size() > kDocResourceHeaderSize) {
        Handle taken = nullptr;
        if (PtrToHand(bytes.data() + kDocResourceHeaderSize, &taken,
                      Size(bytes.size() - kDocResourceHeaderSize)) == noErr) {
            if (swapped) std::swap((*taken)[0], (*taken)[1]);
            if (gBookmarkNames) DisposeHandle(gBookmarkNames);
            gBookmarkNames = taken;
        }
    }
    DisposeHandle(names);
}

// The document's own tab stops. A list whose header is not ours is left alone as before; one with our
// header but an impossible count, unknown kinds or positions out of order is reported once and the
// default stops are used.
void LoadTabs(const std::string& documentName) {
    Handle tabs = CopyOfKept(FourCC("OVTb"), kSideDataID);
    bool accepted = tabs && GetHandleSize(tabs) >= Size(kDocResourceHeaderSize + sizeof(TabList)) &&
                    CheckTabCompatibility(&tabs, true);
    TabList list{};
    if (accepted) {
        std::memcpy(&list, reinterpret_cast<const UInt8*>(*tabs) + kDocResourceHeaderSize, sizeof list);
        if (!TabListIsSound(list)) {
            ReportDamagedSideResource(FourCC("OVTb"), documentName);
            accepted = false;
        }
    }
    if (accepted) {
        if (!gTabList) gTabList = NewHandleClear(sizeof(TabList));
        if (gTabList) std::memcpy(*gTabList, &list, sizeof list);
    } else if (gTabList) {
        DisposeHandle(gTabList);
        gTabList = nullptr;
    }
    SetDocumentTabsCustom(accepted && gTabList);
    if (tabs) DisposeHandle(tabs);
}

// Passes a copy of the kept resource through its header check and, when that accepts it, checks its
// counts in the order it was written in (a tag the check had to swap came from the other order).
void CheckKeptCounts(ResType type, SInt16 (*check)(Handle, bool), const std::string& documentName) {
    Handle copy = CopyOfKept(type, kSideDataID);
    if (!copy) return;
    UInt8 tagBefore[4] = {};
    std::memcpy(tagBefore, *copy, size_t(std::min<Size>(4, GetHandleSize(copy))));
    if (check(copy, true)) {
        const bool swapped = std::memcmp(tagBefore, *copy, 4) != 0;
        const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*copy),
                                           size_t(GetHandleSize(copy)));
        if (!SideResourceCountsFit(type, bytes, swapped)) ReportDamagedSideResource(type, documentName);
    }
    DisposeHandle(copy);
}

// The merge entries after the header, when the header is one this program writes and every string lies
// within the data (a word-swap header also asks for the word swap dialog). A damaged list is left kept as
// it came, for the next save to write back.
void LoadTextMerge() {
    Handle copy = CopyOfKept(FourCC("TxMg"), kSideDataID);
    if (!copy) return;
    const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*copy), size_t(GetHandleSize(copy)));
    if (CheckTextMergeCompatibility(copy, false) && bytes.size() >= size_t(kDocResourceHeaderSize) &&
        SideResourceCountsFit(FourCC("TxMg"), bytes, false))
        UseTextMergeData(bytes.data() + kDocResourceHeaderSize, Size(bytes.size()) - kDocResourceHeaderSize);
    DisposeHandle(copy);
}

// Side data whose owners keep it elsewhere: checked here so that a damaged or foreign resource is
// reported at once; the bytes themselves stay kept for the next save.
void CheckOtherSideData(const std::string& documentName) {
    CheckKeptCounts(FourCC("TxMg"), CheckTextMergeCompatibility, documentName);
    // The script's mandalas replace those in memory; each that passes its check is read.
    std::vector<std::vector<UInt8>> mandalas;
    for (ResID id = kSideDataID; Handle mandala = CopyOfKept(FourCC("Mndl"), id); ++id) {
        if (CheckSpiroCompatibility(mandala, true)) {
            const UInt8* bytes = reinterpret_cast<const UInt8*>(*mandala);
            mandalas.emplace_back(bytes, bytes + GetHandleSize(mandala));
        }
        DisposeHandle(mandala);
    }
    LoadSpirographsFromResources(mandalas, documentName);
    for (ResID id = kSideDataID; Handle overlay = CopyOfKept(FourCC("OvLy"), id); ++id) {
        CheckOverlayCompatibility(overlay, true);
        DisposeHandle(overlay);
    }
}

// The document's links from its 'HyTx' and 'HyDt' resources, each link checked against the text; a
// damaged list is reported once and the links that could be kept are used. Links of a document this
// program did not write ask the operator before they run anything.
void LoadHypertext(const std::string& documentName) {
    ClearHypertextList();
    gHypertextTrust = kHyperTrusted;
    gHypertextStoredPrint.clear();
    gHypertextStoreUnread = false;
    const KeptSideResource* list = FindKeptSideResource(FourCC("HyTx"), kSideDataID);
    if (!list) return;
    std::vector<std::vector<UInt8>> data;
    for (const KeptSideResource& kept : gKeptSideResources) {
        if (kept.type != FourCC("HyDt") || kept.id < kSideDataID) continue;
        const size_t slot = size_t(kept.id - kSideDataID);
        if (data.size() <= slot) data.resize(slot + 1);
        data[slot] = kept.data;
    }
    gHypertextStoredPrint = HypertextFingerprint(list->data, data);
    gHypertextTrust = StoredHypertextTrust(gHypertextStoredPrint);
    const SInt32 textLength = myTextResource ? SInt32(GetHandleSize(myTextResource)) : 0;
    if (DecodeHypertextList(list->data, data, textLength, nullptr)) return;
    // Nothing kept: the stored list goes back as it came, so a save loses nothing.
    gHypertextStoreUnread = gNumHypertext == 0;
    ReportDamagedHypertext(documentName, gNumHypertext);
}

// Without document preferences, recorded syllable pacing cannot stand without its syllable times.
void ResetPacingWithoutSyllables() {
    if (GetPref(gThePreferences, kPrefPacingMode) != kPacingKaraoke || mySyllableArray) return;
    const SInt16 mode = GetPref(gDefaultPreferences, kPrefPacingMode);
    ChangePref(PrefChange::kFromScript, kPrefPacingMode, mode);
    constexpr std::pair<UInt16, UInt16> kSpeedOfMode[] = {{4, 2}, {644, 2}, {646, 4}, {4132, 4}, {4136, 4}};
    if (mode >= 0 && mode < SInt16(std::size(kSpeedOfMode))) {
        const auto [at, width] = kSpeedOfMode[mode];
        PrefsRecord reset = gThePreferences;
        std::memcpy(reset.bytes + at, gDefaultPreferences.bytes + at, width);
        ChangePref(PrefChange::kFromScript, reset);
    }
}

void UseMusicSyllableTimes() {
    if (!gTheMusic || !mySyllableArray) return;
    if (GetPref(gThePreferences, kPrefCuePositionKind) == 7)
        ChangePref(PrefChange::kFromScript, kPrefCuePositionKind, 0);
    ChangePref(PrefChange::kFromScript, kPrefPositionsFromCue, 1);
    ChangePref(PrefChange::kFromScript, kPrefPacingMode, kPacingKaraoke);
    if (GetPref(gThePreferences, kPrefHighlightKind) == kHighlightNone) {
        const SInt16 last = GetPref(gThePreferences, kPrefLastHighlightKind);
        ChangePref(PrefChange::kFromScript, kPrefHighlightKind,
                   last != kHighlightNone ? last : kHighlightBall);
    }
}

// The text of a text document; null when there is none (missing, empty, unreadable). *folder becomes the
// folder it was found in.
Handle ReadDocumentText(bool* cut, std::string* folder) {
    Handle text = nullptr, styles = nullptr;
    TextFileFormat format;
    const bool accepted = !gUnheldAcceptedFile.empty() && gUnheldAcceptedFile == *folder + gDocument.outName;
    gUnheldAcceptedFile.clear();
    // The file's stamp is taken before it is read: a change made while it is read shows at the next save.
    FileStamp stamp = StampOfFile(*folder + gDocument.outName);
    OSErr error = ReadWholeTextFile(*folder + gDocument.outName, &text, &styles, cut, &format, !accepted);
    // A queue's element may have moved with the queue's own folder.
    if (error == fnfErr && gQueue) {
        stamp = StampOfFile(GetQueueFolder(gQueue) + gDocument.outName);
        error = ReadWholeTextFile(GetQueueFolder(gQueue) + gDocument.outName, &text, &styles, cut, &format);
        if (error == noErr) *folder = GetQueueFolder(gQueue);
    }
    if (error == noErr || error == eofErr) NoteScriptFileRead(*folder + gDocument.outName, stamp);
    // An empty file is an empty script of that name: nothing of the script before it stays, so that a
    // save writes back what the file holds.
    if (error == eofErr) {
        text = NewHandle(0);
        if (!text) error = memFullErr;
        format = kNewScriptFormat;
    }
    // A document named by a queue or the recent files that cannot be read as a script says why.
    if (!text) {
        if (error == noErr) error = memFullErr;
        ReportScriptFileProblem(*folder + gDocument.outName, error);
        return nullptr;
    }
    myStyle = styles;
    SetDocumentFileFormat(format);
    if (format.unheldCharacters > 0) SetDocumentUnheldCharactersFile(*folder + gDocument.outName);
    return text;
}

// What reading a document's text found: the text (null when there is none), the folder it was found in
// and whether it was cut to fit.
struct DocumentText {
    Handle text = nullptr;
    std::string folder;
    bool cut = false;
};

// A text document's text and, from its side file, the companions the text needs; false, with a beep, when
// there is no document to read.
bool ReadTextDocument(DocumentText& found, ResFileRefNum previous) {
    if (gDocument.outName.empty()) {
        SysBeep(1);
        return false;
    }
    found.text = ReadDocumentText(&found.cut, &found.folder);
    // What a save that was cut short left beside the document is finished or cleared away first.
    if (found.text) {
        CompleteInterruptedSave(found.folder + gDocument.outName);
        RemoveSaveLeftovers(found.folder + gDocument.outName);
    }
    // A text with CR-LF line ends from another system has no side data of ours; one this program saved
    // that way has its side file under the document's whole name.
    if (found.text && (!gDocument.isDos || FileExists(SideFilePath(found.folder + gDocument.outName)))) {
        const ResFileRefNum side = OpenDocumentResources(found.folder + gDocument.outName, false, false);
        if (side != -1)
            LoadScriptCompanions(kSideDataID, myStyle == nullptr, found.folder);
        else
            gTheMusic = CloseTheMusic(gTheMusic);
        CloseDocumentResources(side, previous);
    }
    return true;
}

// Script n of a resource script file with its companions; false, with beeps, when the file cannot be
// opened where it was or beside the queue.
bool ReadResourceScript(DocumentText& found, SInt16 n, ResFileRefNum previous) {
    FileStamp stamp = StampOfFile(found.folder + gDocument.outName);
    ResFileRefNum file = OpenDocumentResources(found.folder + gDocument.outName, true, false);
    if (file == -1 && gQueue) {
        found.folder = GetQueueFolder(gQueue);
        stamp = StampOfFile(found.folder + gDocument.outName);
        file = OpenDocumentResources(found.folder + gDocument.outName, true, false);
    }
    if (file != -1) NoteScriptFileRead(found.folder + gDocument.outName, stamp);
    if (file == -1) {
        SysBeep(1);
        CloseDocumentResources(-1, previous);
        SysBeep(1);
        return false;
    }
    if (Handle script = Get1IndResource(kTextType, n)) {
        ResID scriptID = kSideDataID;
        ResType ignored = 0;
        GetResInfo(script, &scriptID, &ignored, nullptr);
        DetachResource(script);
        found.text = script;
        LoadScriptCompanions(scriptID, true, found.folder);
    } else {
        for (int i = 0; i < 3; ++i)
            SysBeep(1);
    }
    CloseDocumentResources(file, previous);
    return true;
}

// Makes the text the script's, in place of the names and links of the document before it.
void InstallDocumentText(const DocumentText& found) {
    UseMusicSyllableTimes();
    myTextResource = found.text;
    // Pictures placed in the script before stay with it.
    ForgetScriptPictures();
    // A save goes where the document was found.
    gOutPath = found.folder;
    if (gBookmarkNames) {
        DisposeHandle(gBookmarkNames);
        gBookmarkNames = nullptr;
    }
    ClearHypertextList();
    gHypertextTrust = kHyperTrusted;
    gHypertextStoredPrint.clear();
    gHypertextStoreUnread = false;
    // The merge list and its word-swap request belong to the document that goes.
    UseTextMergeData(nullptr, 0);
    gFlagDoWordSwap = false;
}

// The side resources the document's own owners take (bookmarks, tabs, document preferences) and the
// ones kept for the next save; without a side file the custom tabs and the mandalas go.
void LoadSideResources(const std::string& folder, bool resourceScript, ResFileRefNum previous) {
    const std::string documentName = gDocument.outName;
    const ResFileRefNum side = OpenDocumentResources(folder + gDocument.outName, resourceScript, true);
    if (side == -1) {
        if (gTabList) {
            DisposeHandle(gTabList);
            gTabList = nullptr;
        }
        SetDocumentTabsCustom(false);
        LoadSpirographsFromResources({}, documentName);
    } else {
        if (resourceScript)
            KeepCurrentFileResources(kSharedSideDataTypes, true);
        else
            KeepCurrentFileResources(kConsumedTypes, false);
        LoadBookmarks(documentName);
        LoadTabs(documentName);
        CheckOtherSideData(documentName);
        LoadHypertext(documentName);
        LoadTextMerge();
        if (!LoadDocumentPreferences(documentName)) ResetPacingWithoutSyllables();
    }
    LoadDocumentOverlays(documentName);
    CloseDocumentResources(side, previous);
}

// The word, line and syllable totals, then what the loaded document asks for: the cut notice, its merge
// fields' values and the bookmark menu of marks. A text without stored word and syllable arrays is measured
// on the prompter's lines once it is in the prompter, after its first screen is drawn; only merge fields,
// whose values include the totals, have it measured at once.
void FinishLoadedText(bool cut) {
    const bool merges =
        GetPref(gThePreferences, kPrefAllowTextMerge) != 0 && !gFlagDoWordSwap &&
        CheckForTextMergeFunction(gDocument.mergeEntries.entries, gDocument.mergeEntries.entryCount);
    if (myWordLineArray) {
        gTotalLines = -1;
        gTotalWords = GetHandleSize(myWordLineArray) / Size(sizeof(WordLineRec)) - 1;
    } else if (merges) {
        MeasureScriptText();
    } else {
        MeasureScriptTextWhenLaidOut();
    }
    if (mySyllableArray) gTotalSyllables = GetHandleSize(mySyllableArray) / Size(sizeof(SyllableRec)) - 1;
    if (cut) DoAbout(kTextWasCutDialog);
    if (merges &&
        PerformMergeFunction(gDocument.mergeEntries.entries, gDocument.mergeEntries.entryCount) != 0)
        RunMacroByID(kMergeMacroID);
    // Only a document whose bookmarks are kept as marks loses its marker characters: the same character
    // is ordinary text (µ) in every other script.
    if (GetPref(gThePreferences, kPrefSaveBookmarks) != 0 &&
        GetPref(gThePreferences, kPrefBookmarkStorage) == 1)
        SetBookmarkMenu(true);
}

} // namespace

void SayNothingOfUnheldCharacters(const std::string& path) {
    gUnheldAcceptedFile = path;
}

void DisposeDocumentText() {
    ForgetScriptCountInPieces();
    if (myTextResource) DisposeHandle(myTextResource);
    if (myStyle) DisposeHandle(myStyle);
    if (myWordLineArray) DisposeHandle(myWordLineArray);
    if (mySyllableArray) DisposeHandle(mySyllableArray);
    myTextResource = myStyle = myWordLineArray = mySyllableArray = nullptr;
    gTotalWords = gTotalLines = gTotalSyllables = 0;
    SetDocumentFileFormat(kNewScriptFormat);
    SetDocumentUnheldCharactersFile({});
    ForgetScriptFile();
    // What was typed into the prompter belonged to the text that goes: it must not be taken back over the
    // new one when the prompter is filled again.
    gTextHasChanged = false;
}

namespace {

// The document named by gOutPath + gDocument.outName (script n of a resource script file) read and installed.
bool ReadAndInstallText(SInt16 n) {
    gSyllableArrayCustom = false;
    // Where the document was found: its own folder, or the queue's when it moved with the queue.
    DocumentText found;
    found.folder = gOutPath;
    const bool resourceScript = gDocument.isTextFile == kResourceScriptFile;
    const ResFileRefNum previous = CurResFile();
    if (!(resourceScript ? ReadResourceScript(found, n, previous) : ReadTextDocument(found, previous)))
        return false;

    CleanUpBookmarkList(1);
    if (!found.text) {
        if (found.cut) DoAbout(kTextWasCutDialog);
        return false;
    }
    InstallDocumentText(found);
    LoadSideResources(found.folder, resourceScript, previous);
    FinishLoadedText(found.cut);
    return true;
}

} // namespace

bool GetText(SInt16 n) {
    DisposeDocumentText();
    gKeptSideResources.clear();
    // With a queue loaded, its element n names the document, whatever kind the last one was.
    if (gQueue && !SetDocumentFromQueueElement(n - 1)) return false;
    // A script the running queue went past with changes comes back with them: read from a copy of what
    // was held, and then its own file's again, changed.
    const HeldScriptCopy held = gQueue ? LayOutHeldScript(n - 1) : HeldScriptCopy{};
    if (!held.folder.empty()) gOutPath = held.folder;
    const bool loaded = ReadAndInstallText(n);
    if (!held.folder.empty()) TakeBackHeldScript(n - 1, held, loaded);
    return loaded;
}

namespace {

// The script n read and put in the prompter, the edit window and the monitor, its on-open links fired.
bool ShowLoadedText(SInt16 n) {
    if (!GetText(n)) return false;
    PutScrollTextInBox(false);
    MeasureScriptTextIfLaidOut();
    // The operator's monitor follows the script now on air (a queue's next one, say), not the last one.
    if (RegisteredWindowPtr(kScrollMonitorWindowReference)) PutScrollMonitorTextInBox();
    AwaitEndOfText();
    for (SInt32 link = GetNextOnOpenHyper(gHypertextList, gNumHypertext, -1); link >= 0;
         link = GetNextOnOpenHyper(gHypertextList, gNumHypertext, link)) {
        SInt16 type = 0;
        Handle parameter = nullptr;
        if (GetHypertextLinkAction(link, &type, &parameter)) ExecuteThisHyper(type, parameter);
    }
    if (GetPref(gThePreferences, kPrefSeparateEditWindow) != 0) PutEditTextInBox();
    return true;
}

} // namespace

bool ShellSide::ShowText(SInt16 n) {
    // On air the prompter shows a copy of the script with its links and merges drawn in, and the script's own
    // text waits beside it to come back when the show ends. A script that takes the place of the one on air
    // (a link, Open Recent, the queue's next one) puts that copy away first and has its own drawn once it is
    // in: the script the show ends on is the one shown, in the title, the edit window and what a save writes.
    const bool onAir = gShow.mode != kScrollOff;
    if (onAir) SuspendScroll();
    const bool suspended = onAir && gScrollSuspended > 0;
    const bool shown = ShowLoadedText(n);
    if (suspended)
        ResumeScroll();
    else if (onAir && shown && BackUpBeforeTransforming())
        ShowMergesAndLinks();
    return shown;
}
