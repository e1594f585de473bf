// Shapes by group and name: the built-in shapes of the program's resources, the user's saved shapes in the
// shapes preference file, and the shape files of the shapes folder, listed, fetched and made.
#include "effects/shape_dialog.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/folder_files.h"
#include "foundation/folder_menus.h"
#include "foundation/mac_roman_case.h"
#include "foundation/program_strings.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "prefs/prefs_file.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Finds a shape by group and index, by ID or by name, and answers a separate handle that the
// caller releases, or null. GetShapesList fills the shared gShapesList with 16-bit entries, which
// are file indexes for the shape files group and resource IDs for the others; GetShapeResource
// then looks an index up there, or works the number out itself when no list for that group is
// loaded. Saved shapes also depend on gShapesFileRefNum, where -1 means that no file is held open.
// The Make functions fetch a definition, build the shape from it and release the definition.
constexpr ResType kShapeType = kShapeMagic;
constexpr SInt16 kPlaceholderList = 129, kPlaceholderItem = 32;
constexpr AppPathSlot kShapesFolderSlot = 19;

void ClearName(StringPtr name) {
    if (name) name[0] = 0;
}

void CloseShapesFile() {
    if (gShapesFileRefNum <= 0) return;
    DoClosePreferences(gShapesFileRefNum);
    // SavedShapeByID opens the file itself only when it finds -1 here, so a closed file's number
    // must not stay behind.
    gShapesFileRefNum = -1;
}

// A copy of a stored shape, checked and in host order; the stored one is left to the resource file.
Handle TakeShapeResource(Handle stored, StringPtr name) {
    if (!stored) return nullptr;
    // The bytes are copied out first because the resource is released before they are checked and
    // converted. Callers clear name beforehand, since a null stored returns without touching it.
    std::vector<UInt8> bytes(reinterpret_cast<UInt8*>(*stored),
                             reinterpret_cast<UInt8*>(*stored) + GetHandleSize(stored));
    if (name) {
        ResID id;
        ResType type;
        GetResInfo(stored, &id, &type, name);
    }
    ReleaseResource(stored);
    if (!TakeShapeBytes(bytes)) {
        ClearName(name);
        return nullptr;
    }
    Handle h = NewHandle(Size(bytes.size()));
    if (!h) {
        ClearName(name);
        return nullptr;
    }
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

Handle ShapeFileByIndex(SInt16 fileIndex, StringPtr name) {
    const std::string folder = GetAppPathFolder(kShapesFolderSlot);
    ConstStringPtr file = GetDirectoryFiles(fileIndex, folder);
    if (!file) return nullptr;
    Str255 found;
    CopyPString(file, found);
    Handle h = ReadShapeFile(PathInFolder(folder, found));
    // The name is filled in only when the file was read as a shape, so a null result leaves it as
    // the caller set it.
    if (h && name) CopyPString(found, name);
    return h;
}

bool SameName(ConstStr255Param a, ConstStr255Param b) {
    if (a[0] != b[0]) return false;
    for (int i = 1; i <= a[0]; ++i)
        if (MacRomanToLower(a[i]) != MacRomanToLower(b[i])) return false;
    return true;
}

void AppendID(Handle list, SInt16 id) {
    const Size size = GetHandleSize(list);
    SetHandleSize(list, size + Size(sizeof id));
    // Copies only if the handle really grew; otherwise the write would land beyond its end. The
    // list is dereferenced after the resize because resizing can move the block.
    if (GetHandleSize(list) == size + Size(sizeof id)) std::memcpy(*list + size, &id, sizeof id);
}

// A saved shape of the shapes preference file by its own ID, whatever group that ID falls in.
Handle SavedShapeByID(ResID id, StringPtr name) {
    ClearName(name);
    // A file already open is borrowed and left open; only one opened here is closed again below.
    const bool opened = gShapesFileRefNum == -1;
    const ResFileRefNum refNum = opened ? OpenShapesFile() : gShapesFileRefNum;
    if (refNum == -1) return nullptr;
    const ResFileRefNum previous = CurResFile();
    // Get1Resource looks in the current resource file alone, so the saved shapes file is made
    // current for the call and the previous one put back afterwards.
    UseResFile(refNum);
    Handle h = TakeShapeResource(Get1Resource(kShapeType, id), name);
    UseResFile(previous);
    if (opened) DoClosePreferences(refNum);
    return h;
}

// Takes over spec: it is released whether or not a shape could be made, so callers must not use or
// release it again.
Handle MakeFromHandle(Handle spec, const Rect* rect) {
    if (!spec) return nullptr;
    Handle made = MakeShapeFromSpec(reinterpret_cast<const UInt8*>(*spec), rect);
    ReleaseShapeResource(&spec);
    return made;
}

} // namespace

Handle GetShapeByID(ResID id, StringPtr name) {
    ClearName(name);
    // GetResource searches the chain of open resource files, whereas saved shapes are looked up in
    // their own file only.
    return TakeShapeResource(GetResource(kShapeType, id), name);
}

Handle GetSavedShapeByID(ResID id, StringPtr name) {
    return SavedShapeByID(id, name);
}

Handle GetShapeResource(SInt16 group, SInt32 index, StringPtr name) {
    ClearName(name);
    if (index < 0) return nullptr;
    // A loaded list answers only for its own group: the shapes of a group are otherwise named by ID.
    const bool listed = gShapesList && gShapesListGroup == group;
    if (listed && index >= gNumShapeSamples) return nullptr;
    SInt16 entry = 0;
    if (listed) std::memcpy(&entry, *gShapesList + sizeof entry * size_t(index), sizeof entry);
    // File indexes count from 1, so without a list index 0 asks for file 1.
    if (group == kShapeFilesGroup) return ShapeFileByIndex(listed ? entry : SInt16(index + 1), name);
    if (group == kUserShapesGroup) return SavedShapeByID(listed ? entry : ResID(group * 100 + index), name);
    if (listed) return GetShapeByID(entry, name);
    // Keeps the ID within the group's own hundred: in group 3 index 7 gives 307, while index 100
    // would give 400, the first ID of group 4.
    if (index > 99) return nullptr;
    return GetShapeByID(ResID(group * 100 + index), name);
}

void ReleaseShapeResource(Handle* shape) {
    if (!shape || !*shape) return;
    DisposeHandle(*shape);
    *shape = nullptr;
}

void GetShapesList(SInt16 group, bool open) {
    // Closing ignores group and keeps the list and its count, so indexes can still be looked up
    // afterwards.
    if (!open) {
        CloseShapesFile();
        return;
    }
    if (gShapesList) DisposeHandle(gShapesList);
    gShapesList = nullptr;
    gNumShapeSamples = 0;
    gShapesListGroup = group;
    SInt16 count = 0;
    if (group == kShapeFilesGroup) {
        gShapesList =
            AddFilesToMenu(nullptr, kShapeMagic, nullptr, true, GetAppPathFolder(kShapesFolderSlot), &count);
    } else if (group == kUserShapesGroup) {
        // A file still held from an earlier call is closed before its number is overwritten. The
        // newly opened one stays open after listing, until a call with open false or the next
        // listing of this group.
        CloseShapesFile();
        gShapesFileRefNum = OpenShapesFile();
        gShapesList = NewHandle(0);
        if (gShapesFileRefNum != -1 && gShapesList) {
            const ResFileRefNum previous = CurResFile();
            UseResFile(gShapesFileRefNum);
            const SInt16 n = Count1Resources(kShapeType);
            for (SInt16 i = 1; i <= n; ++i) {
                Handle h = Get1IndResource(kShapeType, i);
                if (!h) continue;
                ResID id;
                ResType type;
                Str255 name;
                GetResInfo(h, &id, &type, name);
                ReleaseResource(h);
                // The stored ID goes into the list as it is, so an index in this group says
                // nothing about the ID's value.
                AppendID(gShapesList, id);
                ++count;
            }
            UseResFile(previous);
        }
    } else {
        // Group 2 covers IDs 200 to 299. Unused IDs are skipped, so if only 200 and 205 exist,
        // index 1 means 205.
        gShapesList = AddResRangeToMenu(nullptr, kShapeType, 0, nullptr, true, true, false, &count,
                                        SInt16(group * 100), SInt16(group * 100 + 99));
    }
    gNumShapeSamples = gShapesList ? count : 0;
}

Handle MakeShapeFromID(SInt16 group, SInt32 index, const Rect* rect) {
    if (!gShapesList || gShapesListGroup != group) GetShapesList(group, true);
    Handle made = MakeFromHandle(GetShapeResource(group, index, nullptr), rect);
    // The file is closed but the list stays, so the next call for this group skips the listing and
    // SavedShapeByID opens the file for itself.
    if (group == kUserShapesGroup) GetShapesList(kUserShapesGroup, false);
    return made;
}

Handle MakeShapeFromName(ConstStr255Param name, const Rect* rect) {
    if (!name || name[0] == 0) return nullptr;
    const std::string folder = GetAppPathFolder(kShapesFolderSlot);
    // A file with exactly the given name comes first, then one with the extension added, and a
    // saved shape only when neither exists.
    std::string path = DoesFileExist(name, folder) ? PathInFolder(folder, name) : std::string();
    if (path.empty()) {
        Str255 withExtension;
        SetPString(withExtension, std::string(PStringView(name)) + kShapeFileExtension);
        if (DoesFileExist(withExtension, folder)) path = PathInFolder(folder, withExtension);
    }
    Handle spec = nullptr;
    if (!path.empty()) {
        spec = ReadShapeFile(path);
    } else {
        // A saved shape of that name: fetched by its own ID.
        ResID id = 0;
        if (const ResFileRefNum refNum = OpenShapesFile(); refNum != -1) {
            const ResFileRefNum previous = CurResFile();
            UseResFile(refNum);
            if (Handle h = Get1NamedResource(kShapeType, name)) {
                ResType type;
                Str255 stored;
                GetResInfo(h, &id, &type, stored);
                ReleaseResource(h);
            }
            UseResFile(previous);
            DoClosePreferences(refNum);
        }
        if (id != 0) spec = SavedShapeByID(id, nullptr);
    }
    if (!spec) return nullptr;
    Handle made = MakeFromHandle(spec, rect);
    // gShapeName changes only on success, so a failed lookup leaves the previous name in place.
    if (made) CopyPString(name, gShapeName);
    return made;
}

Handle AddResRangeToMenu(MenuRef menu, ResType type, SInt16 firstItem, Handle list, bool makeList,
                         bool searchAllFiles, bool skipRepeats, SInt16* count, SInt16 firstID,
                         SInt16 lastID) {
    (void)firstItem;
    // A list passed in is appended to when makeList is set; without makeList it is ignored and the
    // result is null.
    if (makeList && !list) list = NewHandle(0);
    if (!makeList) list = nullptr;
    SInt16 listed = 0;
    Str255 previous{};
    bool havePrevious = false;
    // The counter is wider than the IDs so that the loop still ends when lastID is 32767.
    for (SInt32 id = firstID; id <= lastID; ++id) {
        Handle h = searchAllFiles ? GetResource(type, ResID(id)) : Get1Resource(type, ResID(id));
        if (!h) continue;
        ResID gotID;
        ResType gotType;
        Str255 name;
        GetResInfo(h, &gotID, &gotType, name);
        ReleaseResource(h);
        // Compares with the last name kept only, ignoring case: the names Star, STAR, Moon, Star
        // in ID order leave Star, Moon, Star.
        if (skipRepeats && havePrevious && SameName(name, previous)) continue;
        CopyPString(name, previous);
        havePrevious = true;
        if (menu) {
            Str255 placeholder;
            GetOrvalisString(kPlaceholderList, kPlaceholderItem, placeholder);
            AppendMenuItemText(menu, placeholder);
            Str255 text;
            SetPString(text, std::string(PStringView(name)) + " (" + std::to_string(id) + ")");
            // The item just appended is the last one, so the menu's item count is its number. It
            // then reads like "Star (207)".
            SetMenuItemText(menu, CountMenuItems(menu), text);
        }
        if (list) AppendID(list, SInt16(id));
        ++listed;
    }
    if (count) *count = listed;
    return list;
}
