// The recent-files list: kept in the preference file so that it survives a restart, shown in the Open
// Recent menu with the files that have gone greyed, and opened again from there or at start-up.
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/folder_files.h"
#include "foundation/program_strings.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_file.h"
#include "resource_names.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/command_parts.h"
#include "shell/file_opening.h"
#include "shell/menus.h"
#include "shell/script_documents.h"

#include "session/script_queue_state.h"
#include "shell/shell_side.h"

#include <string>
#include <vector>

namespace {

constexpr UInt16 kQueueEntry = 2;
// The last file, kept apart from the list: its kind, line-end flag, name and folder.
constexpr UInt16 kLastFileKindAt = 66, kLastFileDosAt = 68, kLastFileNameAt = 76, kLastFileFolderAt = 332;

// Folds a Mac Roman letter to its lower-case form without accent, so that names that differ only in
// those compare equal.
UInt8 FoldLetter(UInt8 c) {
    // 0x80-0x9F: Ä Å Ç É Ñ Ö Ü, á à â ä ã å, ç, é è ê ë, í ì î ï, ñ, ó ò ô ö õ, ú ù û ü.
    static constexpr char kAccented[] = "aacenou"
                                        "aaaaaa"
                                        "c"
                                        "eeee"
                                        "iiii"
                                        "n"
                                        "ooooo"
                                        "uuuu";
    static_assert(sizeof(kAccented) == 0x20 + 1, "one letter for each code from 0x80 to 0x9F");
    if (c >= 'A' && c <= 'Z') return UInt8(c - 'A' + 'a');
    if (c >= 0x80 && c <= 0x9F) return UInt8(kAccented[c - 0x80]);
    switch (c) {
    case 0xCB:
    case 0xCC:
    case 0xE5:
    case 0xE7:
        return 'a';
    case 0xE6:
    case 0xE8:
    case 0xE9:
        return 'e';
    case 0xEA:
    case 0xEB:
    case 0xEC:
    case 0xED:
        return 'i';
    case 0xCD:
    case 0xEE:
    case 0xEF:
    case 0xF1:
        return 'o';
    case 0xF2:
    case 0xF3:
    case 0xF4:
        return 'u';
    case 0xD8:
    case 0xD9:
        return 'y';
    default:
        return c;
    }
}

// An entry whose name or folder Mac Roman cannot hold (an emoji in a file name) keeps both as UTF-8, said
// by this bit of its kind; the other entries keep Mac Roman, as the list always did.
constexpr UInt16 kUtf8NamesBit = 0x4000;

bool SameName(const std::string& a, const std::string& b) {
    if (!Utf8FitsMacRoman(a) || !Utf8FitsMacRoman(b)) return a == b;
    const std::string x = Utf8ToMacRoman(a), y = Utf8ToMacRoman(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (FoldLetter(UInt8(x[i])) != FoldLetter(UInt8(y[i]))) return false;
    return true;
}

// An entry of the list, its name and folder in UTF-8.
struct RecentEntry {
    std::string name;
    std::string folder;
    UInt16 kind = 0;
    UInt16 dos = 0;
};

RecentEntry ReadEntry(SInt16 index) {
    RecentEntry entry;
    Str255 name = {0}, folder = {0};
    GetRecentEntryName(gRecentPreferences, index, name);
    GetRecentEntryFolder(gRecentPreferences, index, folder);
    const UInt16 kind = GetRecentEntryKind(gRecentPreferences, index);
    const bool utf8 = (kind & kUtf8NamesBit) != 0;
    entry.name = utf8 ? std::string(PStringView(name)) : MacRomanToUtf8(PStringView(name));
    entry.folder = utf8 ? std::string(PStringView(folder)) : MacRomanToUtf8(PStringView(folder));
    entry.kind = UInt16(kind & ~kUtf8NamesBit);
    entry.dos = GetRecentEntryValue(gRecentPreferences, index);
    return entry;
}

// Whether the entry's name and folder fit the list: in Mac Roman, or else as UTF-8 of at most 255 bytes.
bool Keepable(const std::string& name, const std::string& folder) {
    if (FitsPString(name) && FitsPString(folder)) return true;
    return name.size() <= 255 && folder.size() <= 255;
}

void WriteEntry(SInt16 index, const RecentEntry& entry) {
    const bool macRoman = FitsPString(entry.name) && FitsPString(entry.folder);
    Str255 name, folder;
    SetPString(name, macRoman ? Utf8ToMacRoman(entry.name) : entry.name);
    SetPString(folder, macRoman ? Utf8ToMacRoman(entry.folder) : entry.folder);
    SetRecentEntryName(gRecentPreferences, index, name);
    SetRecentEntryFolder(gRecentPreferences, index, folder);
    SetRecentEntryKind(gRecentPreferences, index, UInt16(entry.kind | (macRoman ? 0 : kUtf8NamesBit)));
    SetRecentEntryValue(gRecentPreferences, index, entry.dos);
}

// The last file, kept apart from the list for "Reload the last file" at start-up: the document or queue
// last put at the top of the list.
RecentEntry ReadLastFile() {
    RecentEntry entry;
    Str255 name = {0}, folder = {0};
    GetRecentFolder(gRecentPreferences, kLastFileNameAt, name);
    GetRecentFolder(gRecentPreferences, kLastFileFolderAt, folder);
    const auto kind = UInt16(GetRecentShort(gRecentPreferences, kLastFileKindAt));
    const bool utf8 = (kind & kUtf8NamesBit) != 0;
    entry.name = utf8 ? std::string(PStringView(name)) : MacRomanToUtf8(PStringView(name));
    entry.folder = utf8 ? std::string(PStringView(folder)) : MacRomanToUtf8(PStringView(folder));
    entry.kind = UInt16(kind & ~kUtf8NamesBit);
    entry.dos = UInt16(GetRecentShort(gRecentPreferences, kLastFileDosAt));
    return entry;
}

void WriteLastFile(const RecentEntry& entry) {
    const bool macRoman = FitsPString(entry.name) && FitsPString(entry.folder);
    Str255 name, folder;
    SetPString(name, macRoman ? Utf8ToMacRoman(entry.name) : entry.name);
    SetPString(folder, macRoman ? Utf8ToMacRoman(entry.folder) : entry.folder);
    SetRecentFolder(gRecentPreferences, kLastFileNameAt, name);
    SetRecentFolder(gRecentPreferences, kLastFileFolderAt, folder);
    SetRecentShort(gRecentPreferences, kLastFileKindAt, SInt16(entry.kind | (macRoman ? 0 : kUtf8NamesBit)));
    SetRecentShort(gRecentPreferences, kLastFileDosAt, SInt16(entry.dos));
}

SInt16 EntryCount() {
    const SInt16 count = GetRecentCount(gRecentPreferences);
    return count < 0 ? SInt16(0) : count > kRecentEntryCount ? kRecentEntryCount : count;
}

std::string EntryPath(const RecentEntry& entry) {
    std::string folder = entry.folder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + entry.name;
}

bool EntryExists(const RecentEntry& entry) {
    if (entry.name.empty()) return false;
    const std::string path = EntryPath(entry);
    return FileExists(path) && !FolderExists(path);
}

// The document or queue now open, as an entry; false when it has no name or its name or folder cannot
// be kept in the list.
bool CurrentEntry(RecentEntry& entry) {
    std::string name = gDocument.outName, folder = gOutPath;
    entry.kind = UInt16(gDocument.isTextFile);
    entry.dos = UInt16(gDocument.isDos);
    // With a queue open the queue is the document, named by its own file (none until it is saved), whatever
    // script of it is on air or was saved last.
    if (gQueue) {
        name = GetQueueFileName(gQueue);
        folder = GetQueueFolder(gQueue);
        if (folder.empty()) return false;
        entry.kind = kQueueEntry;
        entry.dos = 0;
    }
    if (name.empty() || !Keepable(name, folder)) return false;
    entry.name = name;
    entry.folder = folder;
    return true;
}

// The entry becomes the document to open: its names, folder, kind and line ends.
void MakeEntryCurrent(const std::string& name, const std::string& folder, UInt16 kind, UInt16 dos) {
    SetDocumentName(name);
    SetDocumentFileName(name);
    gOutPath = folder;
    SetDocumentFolder(folder);
    SetDocumentKind(SInt16(kind));
    SetDocumentLineEnds(SInt16(dos));
}

// Puts the entry at the top of the list (taking it from where it stood); with `last`, it is also the file
// reloaded at start-up.
void AddEntry(const RecentEntry& added, bool last) {
    SInt16 count = EntryCount();
    for (SInt16 i = 0; i < count; ++i) {
        const RecentEntry entry = ReadEntry(i);
        if (!SameName(entry.name, added.name) || !SameName(entry.folder, added.folder)) continue;
        for (SInt16 j = i; j + 1 < kRecentEntryCount; ++j)
            WriteEntry(j, ReadEntry(SInt16(j + 1)));
        WriteEntry(kRecentEntryCount - 1, RecentEntry{});
        --count;
        break;
    }
    for (SInt16 j = kRecentEntryCount - 1; j > 0; --j)
        WriteEntry(j, ReadEntry(SInt16(j - 1)));
    WriteEntry(0, added);
    if (last) WriteLastFile(added);
    SetRecentCount(gRecentPreferences, count < kRecentEntryCount ? SInt16(count + 1) : kRecentEntryCount);
    AddRecentFilesToMenu();
    DoPutPreferences(&gRecentPreferences, kPrefsKindRecent, nullptr);
}

// The folder's own name ("/home/ann/desk/" -> "desk"); the whole path for the root.
std::string LastFolderName(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    return last.empty() ? path : last;
}

// An entry's item: its name, and where another entry has the same name, its folder beside it so that the
// two can be told apart: the folder's own name, or its whole path when that name is shared too.
std::string ShownName(const std::vector<RecentEntry>& entries, size_t index) {
    const RecentEntry& entry = entries[index];
    bool named = false, folderNamed = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i == index || !SameName(entries[i].name, entry.name)) continue;
        named = true;
        folderNamed =
            folderNamed || SameName(LastFolderName(entries[i].folder), LastFolderName(entry.folder));
    }
    if (!named || entry.folder.empty()) return entry.name;
    std::string folder = folderNamed ? entry.folder : LastFolderName(entry.folder);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return entry.name + " (" + folder + ")";
}

} // namespace

void ShellSide::AddToRecentFiles() {
    if (gDontAddToRecentFiles) return;
    RecentEntry added;
    if (CurrentEntry(added)) AddEntry(added, true);
}

void AddSavedScriptToRecentFiles() {
    if (gDontAddToRecentFiles || gDocument.outName.empty() || !Keepable(gDocument.outName, gOutPath)) return;
    AddEntry(RecentEntry{gDocument.outName, gOutPath, UInt16(gDocument.isTextFile), UInt16(gDocument.isDos)},
             false);
}

void AddRecentFilesToMenu() {
    MenuRef menu = MenuResToMenuRef(kRecentFilesMenuID);
    if (!menu) return;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    bool missing = false;
    const SInt16 count = EntryCount();
    std::vector<RecentEntry> entries;
    for (SInt16 i = 0; i < count; ++i)
        entries.push_back(ReadEntry(i));
    for (size_t i = 0; i < entries.size(); ++i) {
        const RecentEntry& entry = entries[i];
        // An empty name would be read as a separator; the slot stays choosable and says it is empty.
        const UInt8 blank[] = {1, ' '};
        AppendMenuItemText(menu, blank);
        const MenuItemIndex item = CountMenuItems(menu);
        if (!entry.name.empty()) SetMenuItemTextUtf8(menu, item, ShownName(entries, i));
        if (EntryExists(entry)) {
            EnableMenuItem(menu, item);
        } else {
            DisableMenuItem(menu, item);
            missing = true;
        }
    }
    if (!missing) return;
    const UInt8 separator[] = {1, '-'};
    AppendMenuItemText(menu, separator);
    Str255 text;
    if (!GetOrvalisString(kProgramTexts, kFindMissingText, text) || text[0] == 0)
        SetPString(text, "Try to find missing files");
    AppendMenuItemText(menu, text);
    EnableMenuItem(menu, CountMenuItems(menu));
}

SInt16 CountRecentFiles() {
    return EntryCount();
}

void TryToFindMissingFiles() {
    bool found = false;
    const SInt16 count = EntryCount();
    for (SInt16 i = 0; i < count; ++i) {
        RecentEntry entry = ReadEntry(i);
        if (entry.name.empty() || EntryExists(entry) || !FitsPString(entry.name)) continue;
        std::string folder = entry.folder;
        Str255 name;
        SetPString(name, Utf8ToMacRoman(entry.name));
        if (FindTextFile(name, folder) != noErr || !Keepable(entry.name, folder)) continue;
        // The file was found elsewhere: the entry follows it there.
        entry.folder = folder;
        WriteEntry(i, entry);
        found = true;
    }
    if (!found) return;
    AddRecentFilesToMenu();
    DoPutPreferences(&gRecentPreferences, kPrefsKindRecent, nullptr);
}

bool LoadRecentFile(SInt16 index) {
    if (index < 0 || index >= EntryCount()) return false;
    const RecentEntry entry = ReadEntry(index);
    // A file that has gone since the menu was built is said to be gone, and the current script stays.
    if (!EntryExists(entry)) {
        DoErrorMessageUtf8("The file \"" + entry.name +
                           "\" cannot be found. It may have been moved, renamed or removed.");
        AddRecentFilesToMenu();
        return false;
    }
    // The script on air chosen again is read again as Reload reads it: the show goes on, the line at the cue
    // found again by its words.
    if (RecentEntry current; gShow.mode && entry.kind != kQueueEntry && CurrentEntry(current) &&
                             current.kind == entry.kind && SameName(current.name, entry.name) &&
                             SameName(current.folder, entry.folder)) {
        if (!ReloadScriptFromDisk()) return false;
        AddToRecentFiles();
        return true;
    }
    // A queue is read before the open one goes: a damaged queue file is reported and leaves the open queue
    // and script as they were.
    Handle queue = nullptr;
    if (entry.kind == kQueueEntry) {
        queue = LoadQueueFile(entry.name, entry.folder);
        if (!queue) return false;
    }
    DisposeQueue();
    MakeEntryCurrent(entry.name, entry.folder, entry.kind, entry.dos);
    gPathSpec = gDocument.inPath + gDocument.fileName;
    if (entry.kind == kQueueEntry) {
        gQueue = queue;
        if (GetQueueElementCount(gQueue) > 0) {
            SetDocumentFromQueueElement(0);
        } else {
            SetDocumentKind(kTextDocument);
        }
        SetDocumentCurrentScript({});
    } else {
        SetDocumentCurrentScript(gDocument.outName);
    }
    if (SetScriptMenu(true)) EnableWhenFile(false);
    ShowScriptOfScriptsMenu();
    // Opening it again makes it the most recent.
    AddToRecentFiles();
    return true;
}

void ReloadLastFile(SInt16 which) {
    RecentEntry entry;
    if (which == 0) {
        entry = ReadLastFile();
    } else if (which == 1) {
        if (EntryCount() == 0) return;
        entry = ReadEntry(0);
    } else {
        entry = RecentEntry{gDocument.fileName, gDocument.inPath, UInt16(gDocument.isTextFile),
                            UInt16(gDocument.isDos)};
    }
    if (entry.name.empty()) return;
    MakeEntryCurrent(entry.name, entry.folder, entry.kind, entry.dos);
    gDontAddToRecentFiles = true;
    DoOpen(gDocument.inPath + gDocument.fileName);
    gDontAddToRecentFiles = false;
}
