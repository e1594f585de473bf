// Saving a script: the text and its side file are each written complete beside the old ones and only
// then renamed over them, so a failed save leaves the previous document whole.
#include "effects/effects.h"
#include "effects/mandalas.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_colors.h"
#include "foundation/text_file_format.h"
#include "foundation/word_line_arrays.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/file_replacement.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/doc_resource_header.h"
#include "scroll/scroll_engine.h"
#include "scroll/undo.h"
#include "scroll/window_dialogs.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/side_file_paths.h"
#include "session/text_encoding_memory.h"
#include "shell/changed_on_disk.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "shell/shell_services.h"
#include "textengine/rtf_writer.h"
#include "textengine/text_effect_globals.h"
#include "texttools/hypertext.h"
#include "texttools/text_merge.h"

#include "session/edit_warning.h"
#include "session/playing_media_state.h"
#include "session/script_queue_state.h"
#include "shell/shell_side.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

constexpr ResID kSideDataID = 128;

// The side file's groups in the order a save writes them. Each is written from the program's live data
// when it has some; otherwise the resources of the group kept from the loaded document are written back.
enum class SideGroup {
    kBookmarks,
    kPreferences,
    kTabs,
    kTextMerge,
    kHypertext,
    kMandalas,
    kOverlays,
    kStyles,
    kTimings,
    kMusic,
    kColors
};
struct SideGroupTypes {
    SideGroup group;
    ResType types[2];
};
constexpr SideGroupTypes kSaveOrder[] = {
    {SideGroup::kBookmarks, {FourCC("BkMk"), FourCC("BmkN")}},
    {SideGroup::kPreferences, {FourCC("fPrf"), FourCC("Shap")}},
    {SideGroup::kTabs, {FourCC("OVTb"), 0}},
    {SideGroup::kTextMerge, {FourCC("TxMg"), 0}},
    {SideGroup::kHypertext, {FourCC("HyTx"), FourCC("HyDt")}},
    {SideGroup::kMandalas, {FourCC("Mndl"), 0}},
    {SideGroup::kOverlays, {FourCC("OvLy"), 0}},
    {SideGroup::kStyles, {FourCC("styl"), FourCC("FISH")}},
    {SideGroup::kTimings, {FourCC("SylA"), FourCC("WrdA")}},
    {SideGroup::kMusic, {FourCC("Musc"), 0}},
    {SideGroup::kColors, {FourCC("cLut"), 0}},
};

bool PrefOn(PrefShort field) {
    return GetPref(gThePreferences, field) != 0;
}

bool BookmarksAsMarks() {
    return PrefOn(kPrefSaveBookmarks) && GetPref(gThePreferences, kPrefBookmarkStorage) == 1;
}

void AddNamedResource(Handle data, ResType type, ResID id, const char* name) {
    Str255 pname;
    SetPString(pname, name);
    AddResource(data, type, id, pname);
    if (ResError() != noErr) {
        DisposeHandle(data);
        return;
    }
    WriteResource(data);
}

// A header followed by the bytes of a handle (nothing after the header for a null one); lists of numbers are
// then brought into the stored order by their writers.
Handle MakeHeadedResource(ResType tag, Handle content) {
    const Size contentSize = content ? GetHandleSize(content) : 0;
    Handle resource = NewHandle(kDocResourceHeaderSize + contentSize);
    if (!resource) return nullptr;
    WriteDocResourceHeader(reinterpret_cast<UInt8*>(*resource), tag);
    if (contentSize) std::memcpy(*resource + kDocResourceHeaderSize, *content, size_t(contentSize));
    return resource;
}

// While bookmarks are stored, the list as it is now is what is saved (bookmarks the user removed do not
// come back from the loaded file), as resources or as marks in the text. While they are not, the
// document's own stored bookmarks travel on as they came.
bool AddLiveBookmarks() {
    if (!PrefOn(kPrefSaveBookmarks)) return false;
    if (!gBookmarkList || gNumBookmarks <= 0 || GetPref(gThePreferences, kPrefBookmarkStorage) != 2)
        return true;
    if (Handle list = MakeHeadedResource(kBookmarkTag, gBookmarkList)) {
        PutBookmarksInStoredOrder(list);
        AddNamedResource(list, FourCC("BkMk"), kSideDataID, "Bookmarks");
    }
    if (gBookmarkNames)
        if (Handle names = MakeHeadedResource(kBookmarkTag, gBookmarkNames)) {
            PutBookmarkNamesInStoredOrder(names);
            AddNamedResource(names, FourCC("BmkN"), kSideDataID, "Bookmark Names");
        }
    return true;
}

// Stops the operator set in this session are saved as they stand; a document without its own keeps what
// it came with (nothing, or a list this program could not read).
bool AddLiveTabs() {
    if (!gDocument.tabsAreCustom || !gTabList) return false;
    if (Handle tabs = MakeHeadedResource(kTabsTag, gTabList)) {
        PutTabsInStoredOrder(tabs);
        AddNamedResource(tabs, FourCC("OVTb"), kSideDataID, "Tabs");
    }
    return true;
}

bool AddLiveTimings() {
    if (!mySyllableArray || !gSyllableArrayCustom) return false;
    const UInt8 noName[1] = {0};
    if (Handle syllables = StoredSyllables(mySyllableArray)) {
        AddResource(syllables, FourCC("SylA"), kSideDataID, noName);
        WriteResource(syllables);
    }
    if (Handle words = StoredWordLines(myWordLineArray)) {
        AddResource(words, FourCC("WrdA"), kSideDataID, noName);
        WriteResource(words);
    }
    return true;
}

// Two length-prefixed strings: the music file's name and its folder. Names too long for that form are
// not written: the kept resource (if any) stands.
bool AddLiveMusic() {
    if (!gTheMusic || gMusicFileName.size() > 255 || gMusicPath.size() > 255) return false;
    Handle music = NewHandle(Size(gMusicFileName.size() + gMusicPath.size() + 2));
    if (!music) return false;
    UInt8* bytes = reinterpret_cast<UInt8*>(*music);
    bytes[0] = UInt8(gMusicFileName.size());
    std::memcpy(bytes + 1, gMusicFileName.data(), gMusicFileName.size());
    bytes[gMusicFileName.size() + 1] = UInt8(gMusicPath.size());
    std::memcpy(bytes + gMusicFileName.size() + 2, gMusicPath.data(), gMusicPath.size());
    const UInt8 noName[1] = {0};
    AddResource(music, FourCC("Musc"), kSideDataID, noName);
    WriteResource(music);
    return true;
}

// The live merge list, tagged for word swapping once when the save was asked for that. A document whose
// stored list was read is written from the live list alone (none when emptied); one whose list could not be
// read keeps what it came with.
bool AddLiveTextMerge() {
    const ResType tag = gSaveAsWordSwapFlag ? kWordSwapTag : kTextMergeTag;
    gSaveAsWordSwapFlag = false;
    if (!gDocument.mergeEntries.entries || gDocument.mergeEntries.entryCount <= 0) {
        const KeptSideResource* kept = FindKeptSideResource(FourCC("TxMg"), kSideDataID);
        if (!kept) return true;
        Handle copy = nullptr;
        if (PtrToHand(kept->data.data(), &copy, Size(kept->data.size())) != noErr) return false;
        const bool read = CheckTextMergeCompatibility(copy, false) != 0 &&
                          SideResourceCountsFit(FourCC("TxMg"), kept->data, false);
        DisposeHandle(copy);
        return read;
    }
    if (Handle merge = MakeHeadedResource(tag, gDocument.mergeEntries.entries))
        AddNamedResource(merge, FourCC("TxMg"), kSideDataID, "Text Merge");
    return true;
}

// The live links with their pools and parameter texts; a document whose stored list could not be read
// and that has no links now keeps what it came with. The document keeps its answer about its links.
bool AddLiveHypertext() {
    // While prompting, the list kept for the stop still holds the pool indices as they are.
    if (!gBackupMyHypertext) ConsolidateHypertextStyles();
    const std::vector<UInt8> list = EncodeHypertextList();
    if (list.empty()) return !gHypertextStoreUnread;
    Handle resource = nullptr;
    if (PtrToHand(list.data(), &resource, Size(list.size())) != noErr) return false;
    AddNamedResource(resource, FourCC("HyTx"), kSideDataID, "Hypertext");
    const std::vector<std::vector<UInt8>> texts = HypertextDataTexts();
    ResID id = kSideDataID;
    for (const std::vector<UInt8>& text : texts) {
        Handle data = nullptr;
        if (PtrToHand(text.data(), &data, Size(text.size())) == noErr)
            AddNamedResource(data, FourCC("HyDt"), id, "Hypertext Data");
        ++id;
    }
    gHypertextStoredPrint = HypertextFingerprint(list, texts);
    KeepHypertextTrustForSave(gHypertextStoredPrint);
    return true;
}

bool AddLiveColors() {
    if (!gColorsCustom || !gOVColors) return false;
    Handle colors = gOVColors;
    if (HandToHand(&colors) != noErr) return false;
    AddNamedResource(colors, FourCC("cLut"), kSideDataID, "Custom Colors");
    return true;
}

// The mandalas in memory, one resource each. Without any, unchanged since the script gave them, or without
// the keyword table to write them with, those the script had travel as they came.
bool AddLiveMandalas() {
    if (gSpirographData.empty() || gSpirographsAsLoaded || !SpiroKeywordsLoaded()) return false;
    ResID id = kSideDataID;
    for (const MandalaRec& record : gSpirographData) {
        const std::string text = GetTextFromSpirograph(record, true);
        Handle data = NewHandle(Size(kDocResourceHeaderSize + text.size()));
        if (!data) return true;
        WriteDocResourceHeader(reinterpret_cast<UInt8*>(*data), FourCC("Mndl"));
        std::memcpy(*data + kDocResourceHeaderSize, text.data(), text.size());
        AddNamedResource(data, FourCC("Mndl"), id++, "Mandala");
    }
    return true;
}

// True when the group was written from live data (or the live data says it is not to be written).
bool AddLiveGroup(SideGroup group) {
    switch (group) {
    case SideGroup::kBookmarks:
        return AddLiveBookmarks();
    case SideGroup::kPreferences:
        if (PrefOn(kPrefSaveWithDocument)) AddDocumentPreferences();
        return true;
    case SideGroup::kStyles:
        if (myStyle && PrefOn(kPrefStyledText)) {
            AddStyleResource(myStyle);
            AddFontTableResource(myStyle);
        }
        return true;
    case SideGroup::kTabs:
        return AddLiveTabs();
    case SideGroup::kTimings:
        return AddLiveTimings();
    case SideGroup::kMusic:
        return AddLiveMusic();
    case SideGroup::kColors:
        return AddLiveColors();
    case SideGroup::kTextMerge:
        return AddLiveTextMerge();
    case SideGroup::kMandalas:
        return AddLiveMandalas();
    case SideGroup::kHypertext:
        return AddLiveHypertext();
    case SideGroup::kOverlays:
        if (!gOverlaysEdited) return false;
        AddDocumentOverlays();
        return true;
    default:
        return false;
    }
}

void AddKept(const KeptSideResource& kept) {
    Handle data = nullptr;
    if (PtrToHand(kept.data.data(), &data, Size(kept.data.size())) != noErr) return;
    Str255 name;
    SetPString(name, kept.name);
    AddResource(data, kept.type, kept.id, name);
    if (ResError() != noErr) {
        DisposeHandle(data);
        return;
    }
    WriteResource(data);
}

bool InSaveOrder(ResType type) {
    for (const SideGroupTypes& entry : kSaveOrder)
        if (entry.types[0] == type || entry.types[1] == type) return true;
    return false;
}

// Writes the new side file complete into a temporary file beside the old one, with the check of the text
// as it goes to disk; *empty tells that it has no side data at all (then there is to be no side file).
OSErr WriteSideFileBeside(const std::string& sidePath, std::span<const UInt8> text, std::string& tempPath,
                          bool* empty) {
    tempPath = sidePath + ".saving";
    DeleteFile(tempPath);
    CreateResFile(tempPath);
    if (OSErr err = ResError(); err != noErr) return err;
    const ResFileRefNum previous = CurResFile();
    const ResFileRefNum file = OpenResFile(tempPath, fsRdWrPerm);
    if (file == -1) {
        const OSErr err = ResError();
        DeleteFile(tempPath);
        return err;
    }
    for (const SideGroupTypes& entry : kSaveOrder) {
        if (AddLiveGroup(entry.group)) continue;
        for (ResType type : entry.types)
            for (const KeptSideResource& kept : gKeptSideResources)
                if (type != 0 && kept.type == type) AddKept(kept);
    }
    // Resources of kinds this program does not know travel with the document as they came.
    for (const KeptSideResource& kept : gKeptSideResources)
        if (!InSaveOrder(kept.type)) AddKept(kept);
    *empty = Count1Types() == 0;
    // Side data names places in the text it was saved with; the check lets a load tell that text apart.
    if (!*empty) AddTextCheck(text);
    CloseResFile(file);
    const OSErr err = ResError();
    if (previous != 0) UseResFile(previous);
    if (err != noErr) DeleteFile(tempPath);
    return err;
}

void ReportSaveFailure(OSErr err) {
    SysBeep(1);
    std::string reason = DescribeFileError(err);
    // Said of what is there: a file left as it was, or no file at all (never made, or its folder gone).
    std::error_code error;
    const std::filesystem::path folder(gOutPath.empty() ? std::string(".") : gOutPath);
    std::string outcome = "the file on disk was left as it was.";
    if (!FileExists(gOutPath + gDocument.outName))
        outcome =
            std::filesystem::is_directory(folder, error)
                ? "no file was written; the script stays open as it is."
                : "its folder is no longer there, so no file was written; the script stays open as it is.";
    DoErrorMessageText("\"" + Utf8ToMacRoman(gDocument.outName) + "\" could not be saved (" + reason + "); " +
                       outcome);
}

// The current text as it goes to disk: with the bookmark marker characters when bookmarks are kept that
// way, in the encoding and line ends of the script's file (RTF when it came as RTF). The text in memory
// stays as it is, so a marker-like character the user typed survives the save, and the style runs keep
// counting its characters whatever the bytes on disk.
std::vector<UInt8> TextForDisk(const TextFileFormat& format, TextFileFormat* written) {
    *written = format;
    if (gTextHasChanged) GetNewText(0);
    std::vector<UInt8> bytes;
    if (myTextResource) {
        const UInt8* text = reinterpret_cast<const UInt8*>(*myTextResource);
        bytes.assign(text, text + GetHandleSize(myTextResource));
    }
    if (BookmarksAsMarks()) AddBookmarksToText(bytes);
    if (format.encoding == TextFileEncoding::Rtf) {
        const std::string rtf = _WEMakeRtf(bytes.data(), SInt32(bytes.size()), myStyle);
        return std::vector<UInt8>(rtf.begin(), rtf.end());
    }
    return EncodeTextForFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             format, written);
}

// What a save under the name writes: RTF with the script's formatting for a name ending in ".rtf",
// whatever the script came as; otherwise the form it came in.
TextFileFormat FormatForSave(const std::string& name) {
    TextFileFormat format = gDocument.fileFormat;
    const std::string ending = std::filesystem::path(name).extension().string();
    if (ending.size() == 4 && (ending[1] | 0x20) == 'r' && (ending[2] | 0x20) == 't' &&
        (ending[3] | 0x20) == 'f')
        format.encoding = TextFileEncoding::Rtf;
    return format;
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// Saving over the file whose characters came in as '?' writes the '?' into it, and saving over damaged
// RTF of which only a part came in replaces the rest with nothing: the user decides first, at every save
// until one has written the file.
bool MayReplaceUnheldCharacters(const std::string& path) {
    if (gDocument.fileFormat.partlyRead && FileExists(path) &&
        !DoEditCustomWarning(kReplacePartQuestion, true)) {
        gIGotCancelled = true;
        return false;
    }
    const std::string& unheld = gDocument.unheldCharactersFile;
    if (unheld.empty() || !SameFile(path, unheld)) return true;
    if (!DoEditCustomWarning(kReplaceUnheldQuestion, true)) {
        gIGotCancelled = true;
        return false;
    }
    return true;
}

// The kept copies of the old text and side file become the backup and its side file, so the backup opens
// whole. The save itself is already done when this runs.
OSErr MakeBackup(const std::string& path, const std::string& keptText, const std::string& keptSide) {
    const std::string backup = path + ".bak";
    if (OSErr err = RenameFile(keptText, backup); err != noErr) return err;
    if (keptSide.empty()) {
        DeleteFile(SideFilePath(backup));
        return noErr;
    }
    return RenameFile(keptSide, SideFilePath(backup));
}

void ReportBackupFailure(OSErr err) {
    DoErrorMessageText("\"" + Utf8ToMacRoman(gDocument.outName) +
                       "\" was saved, but its backup could not be kept (" + DescribeFileError(err) + ").");
}

bool FileHolds(const std::string& path, std::span<const UInt8> bytes) {
    std::vector<UInt8> held;
    return ReadWholeFile(path, held) == noErr && held.size() == bytes.size() &&
           std::equal(held.begin(), held.end(), bytes.begin());
}

// Whether the document on disk is already what the save has just built beside it: the same text, and the
// same side file (or, without side data, none of either name). Such a save leaves the files untouched.
bool SaveChangesNothing(const std::string& path, std::span<const UInt8> text, const std::string& sidePath,
                        const std::string& sideTemp, bool sideEmpty) {
    if (!FileHolds(path, text)) return false;
    if (sideEmpty) {
        const std::string earlier = EarlierSideFilePath(path);
        return !FileExists(sidePath) && (earlier.empty() || !FileExists(earlier));
    }
    std::vector<UInt8> built;
    return FileExists(sidePath) && ReadWholeFile(sideTemp, built) == noErr && FileHolds(sidePath, built);
}

void BecomeTextDocument(const std::string& path) {
    SetDocumentKind(kTextDocument);
    // The quick save writes where the script was saved last.
    SetDocumentFileName(gDocument.outName);
    SetDocumentLineEnds(0);
    EnableWhenFile(false);
    // A queue's script was saved in its own file: the queue stays the document, its scripts menu, its
    // current script and the title as they were.
    if (gQueue) {
        CreateWindowName(false);
        return;
    }
    gPathSpec = path;
    if (SetScriptMenu(false)) {
        SetDocumentCurrentScriptItem(1);
        if (CountScriptMenuItems() > 0) {
            if (const SInt16 item = FindScriptMenuItem(gDocument.currentScript); item > 0)
                SetDocumentCurrentScriptItem(item);
            CheckScriptMenuItem(SInt16(gDocument.currentScriptItem));
            EnableWhenSelect();
        }
    }
}

// What follows a save that left the document on disk as the program holds it (or wrote a copy of it).
OSErr FinishSave(const std::string& path, const TextFileFormat& format, const std::vector<UInt8>& text,
                 bool copy, const FileStamp& written, const SaveTarget& target) {
    // Without the note the file may open in another encoding next time: the operator is told why.
    OSErr noteErr = noErr;
    if (format.encoding != TextFileEncoding::Rtf && !RememberTextEncoding(text, format.encoding, &noteErr))
        DoErrorMessageText("\"" + Utf8ToMacRoman(gDocument.outName) +
                           "\" was saved, but the encoding it was written in " + "could not be noted (" +
                           DescribeFileError(noteErr) +
                           "); when it is opened again its encoding is guessed from its letters.");
    // The file as written here is what the next save compares it with (stamped before it took the name, so
    // that a change made at once after counts); a copy written over the script's own file counts too.
    if (!copy || path == gKnownScriptFile.path) NoteScriptFileRead(path, written, &target);
    NoteFileWrittenForUndo(path);
    if (copy) return noErr;
    if (!gDocument.unheldCharactersFile.empty() && SameFile(path, gDocument.unheldCharactersFile))
        SetDocumentUnheldCharactersFile({});
    // The file now holds that form: the next quick save writes it again, and the next open reads it so
    // even where its bytes alone would be taken for another encoding.
    TextFileFormat kept = format;
    kept.partlyRead = kept.rtfAsPlainText = false;
    SetDocumentFileFormat(kept);
    MarkDocumentSaved();
    BecomeTextDocument(path);
    // With a queue open the queue is the document; the script saved is listed too, below it.
    if (gQueue) AddSavedScriptToRecentFiles();
    AddToRecentFiles();
    return noErr;
}

// The answer Cancel or Reload to the question a save asks about another program's change: nothing is
// written, and with Reload the other program's version becomes the script (one undo away). A file that is
// gone leaves nothing to read, and the script stays as it is.
OSErr WriteNothing(ChangedFileAnswer answer) {
    if (answer == ChangedFileAnswer::kCancel) {
        gIGotCancelled = true;
        return kSaveCancelled;
    }
    if (!FileExists(gOutPath + gDocument.outName))
        DoErrorMessageText(
            "\"" + Utf8ToMacRoman(gDocument.outName) +
            "\" is no longer on disk, so there is nothing to reload; the script stays as it is.");
    else
        ReloadScriptFromDisk();
    return kSaveCancelled;
}

// The new text and side file written beside the document, and what putting them in place came to.
struct NewPair {
    std::string textTemp, sideTemp;
    bool renameSide = false;
    OSErr err = noErr;       // why they could not be put in place
    OSErr backupErr = noErr; // why the backup could not be kept (the pair is in place)
};
enum class Placing { kSaved, kFailed, kChangedMeanwhile };

// Puts the new pair in place of the old one, unless what stands under the name (a link as the link it is) is
// no longer what the save was told to replace (`accepted`). The old text and side file stay whole on disk
// until the new pair is in place: the text is renamed first, and when the side file then cannot follow, the
// old text comes back from a kept copy. The copies also become the backup, beside `backupOf`. A link under
// the name is replaced, never followed: the file it leads to is somebody else's.
Placing PutPairInPlace(const std::string& path, const std::string& backupOf, const std::string& sidePath,
                       const FileStamp& accepted, NewPair& pair) {
    std::error_code error;
    const bool existed = FileExists(path) && !std::filesystem::is_symlink(path, error);
    const bool backup = existed && PrefOn(kPrefMakeBackups);
    std::string keptText, keptSide;
    OSErr err = noErr;
    if (existed && (backup || pair.renameSide)) err = KeepCopy(path, keptText);
    if (err == noErr && backup) err = KeepCopy(sidePath, keptSide);
    bool replaced = false;
    if (err == noErr) err = ReplaceNameIfUnchanged(pair.textTemp, path, accepted, &replaced);
    bool saved = false;
    if (err == noErr && replaced) {
        if (pair.renameSide) err = RenameOverName(pair.sideTemp, sidePath);
        saved = err == noErr;
        if (!saved) {
            if (!existed)
                DeleteFile(path);
            else if (RenameOverName(keptText, path) != noErr)
                keptText.clear(); // the only whole copy of the old text now: it stays beside the document
        } else if (!pair.renameSide && FileExists(sidePath)) {
            DeleteFile(sidePath);
        }
    }
    if (saved && backup) pair.backupErr = MakeBackup(backupOf, keptText, keptSide);
    for (const std::string* temp : {&keptText, &keptSide})
        if (!temp->empty() && FileExists(*temp)) DeleteFile(*temp);
    pair.err = err;
    if (saved) return Placing::kSaved;
    return err == noErr ? Placing::kChangedMeanwhile : Placing::kFailed;
}

// Lets the save's hold of its folder go however the save ends.
struct TargetHeld {
    SaveTarget target;
    ~TargetHeld() { LetFolderGo(target.folder); }
};

// Writes the script to gOutPath + gDocument.outName; unless it is a copy, the document then is that file. The
// files are written into the folder the script was read from, held since, whatever another program renamed or
// linked meanwhile (TargetOfSave).
OSErr SaveScript(bool copy) {
    gSaveInProgress = false;
    if (BookmarksAsMarks())
        while (gBookmarkCharacter == 0)
            if (!GetMarkCharacter()) return kSaveCancelled;

    const std::string path = gOutPath + gDocument.outName;
    // A name whose temporary files could not be made is refused before anything is written.
    if (gDocument.outName.size() > LongestSavableName(true)) {
        SysBeep(1);
        DoErrorMessageText(NameTooLongMessage(gDocument.outName, true));
        return bdNamErr;
    }
    const TargetHeld held{TargetOfSave(path)};
    const SaveTarget& target = held.target;
    FileStamp accepted;
    if (const ChangedFileAnswer answer = AskBeforeWritingOverChange(path, target, &accepted);
        answer != ChangedFileAnswer::kWrite)
        return WriteNothing(answer);
    if (!MayReplaceUnheldCharacters(path)) return kSaveCancelled;
    // The name in the held folder: what the save writes, renames and compares.
    const std::string file = target.Path();
    // A link another program put under the name is replaced, and never leads the side file or the clearing
    // of leftovers into its folder.
    std::error_code error;
    const bool linked = std::filesystem::is_symlink(file, error);
    const std::string sidePath = linked ? file + ".rsrc" : SideFilePath(file);
    if (!linked) RemoveSaveLeftovers(file);
    TextFileFormat format;
    const std::vector<UInt8> text = TextForDisk(FormatForSave(gDocument.outName), &format);
    NewPair pair;
    if (OSErr err = WriteFileBesideName(file, text, pair.textTemp); err != noErr) {
        ReportSaveFailure(err);
        return err;
    }
    bool sideEmpty = true;
    if (OSErr err = WriteSideFileBeside(sidePath, text, pair.sideTemp, &sideEmpty); err != noErr) {
        DeleteFile(pair.textTemp);
        ReportSaveFailure(err);
        return err;
    }
    const auto removeTemps = [&pair] {
        for (const std::string* temp : {&pair.textTemp, &pair.sideTemp})
            if (!temp->empty() && FileExists(*temp)) DeleteFile(*temp);
    };

    const FileStamp before = StampOfName(file);
    if (target.elsewhere.empty() && before == accepted &&
        SaveChangesNothing(file, text, sidePath, pair.sideTemp, sideEmpty)) {
        removeTemps();
        return FinishSave(path, format, text, copy, before, target);
    }
    // The file as written, stamped before it takes the name: a change made at once after counts at the next
    // save.
    const FileStamp written = StampOfFile(pair.textTemp);
    // A document without side data still gets an empty side file when one of the earlier name lies beside
    // it, so that the old side data is not read back in on the next load.
    const std::string earlier = EarlierSideFilePath(file);
    pair.renameSide = !sideEmpty || (!earlier.empty() && FileExists(earlier));
    Placing placing;
    // Another program's change made while the new file was written is asked of as one made before: the
    // operator's text stays in the program whatever the answer.
    // The backup lies beside the name the operator knows, unless that name now leads elsewhere.
    const std::string backupOf = target.elsewhere.empty() ? path : file;
    while ((placing = PutPairInPlace(file, backupOf, sidePath, accepted, pair)) == Placing::kChangedMeanwhile)
        if (const ChangedFileAnswer answer = AskAboutChange(path, target, &accepted);
            answer != ChangedFileAnswer::kWrite) {
            removeTemps();
            return WriteNothing(answer);
        }
    removeTemps();
    if (placing == Placing::kFailed) {
        ReportSaveFailure(pair.err);
        return pair.err;
    }
    if (pair.backupErr != noErr) ReportBackupFailure(pair.backupErr);
    return FinishSave(path, format, text, copy, written, target);
}

} // namespace

OSErr ShellSide::DoSave(SInt16 kind) {
    if (kind >= 0) {
        GetOutFile(kind);
        return noErr;
    }
    return SaveScript(false);
}

OSErr ShellSide::DoSaveCopy(const std::string& path) {
    const std::filesystem::path target(path);
    if (!target.has_filename() || !target.has_parent_path()) return bdNamErr;
    const std::string keptName = gDocument.outName, keptPath = gOutPath;
    SetDocumentName(target.filename().string());
    gOutPath = target.parent_path().string() + "/";
    const OSErr status = SaveScript(true);
    SetDocumentName(keptName);
    gOutPath = keptPath;
    return status;
}
