// The format palette's list of shapes: the program's shapes by group, the saved shapes of the shapes
// preference file and the shape files of the shapes folder, named in one menu and coded by group and ID.
#include "ebook/palette_media.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/folder_files.h"
#include "foundation/folder_menus.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "prefs/prefs_file.h"
#include "resource_names.h"

#include <cstring>
#include <string>

namespace {

// Gathers shapes from three sources into one handle of 32-bit codes and, when asked, a matching
// menu of names. Each code holds a group in its high 16 bits and an ID in its low 16, and
// GetSingleShape splits it again to pick the loader. GetFormatPalShapePtrs runs that over a whole
// code list to get an array of shape handles in the same order, which DisposeFormatPalShapePtrs
// later frees together with its contents.
constexpr ResType kShapeType = kShapeMagic;
// Listing and loading must use the same slot, because a file's code holds nothing but its index in
// that folder.
constexpr AppPathSlot kShapesFolderSlot = 19;

void AppendCode(Handle codes, SInt32 code) {
    // The size is read back after growing, since SetHandleSize can fail; the code is written only
    // when its four bytes are there.
    const Size size = GetHandleSize(codes);
    SetHandleSize(codes, size + Size(sizeof code));
    if (GetHandleSize(codes) == size + Size(sizeof code)) std::memcpy(*codes + size, &code, sizeof code);
}

// Each 16-bit entry of a list as a code of the group, the entry turned into an ID by toID.
template <class ToID> SInt16 AppendCodes(Handle codes, Handle entries, SInt16 group, ToID toID) {
    // Takes over the entries handle and disposes it; a null one adds nothing. Six bytes of entries
    // make three codes.
    if (!entries) return 0;
    const SInt16 count = SInt16(GetHandleSize(entries) / Size(sizeof(SInt16)));
    for (SInt16 i = 0; i < count; ++i) {
        SInt16 entry = 0;
        std::memcpy(&entry, *entries + size_t(i) * sizeof entry, sizeof entry);
        AppendCode(codes, MakeShapeCode(group, toID(entry)));
    }
    DisposeHandle(entries);
    return count;
}

void AppendItem(MenuRef menu, ConstStr255Param name) {
    if (!menu) return;
    AppendMenuItemText(menu, name);
    SetMenuItemText(menu, CountMenuItems(menu), name);
}

} // namespace

// The position in the list is what the palette works with: code n goes with menu item n + 1, so
// both must grow in the same order. With a null menu pointer only the codes are made; a menu
// passed in is appended to, not emptied.
Handle GetFormatPalShapesList(SInt16* countOut, MenuRef* menu) {
    if (menu && !*menu) CreateNewMenu(kPalShapesMenu, 0, menu);
    MenuRef names = menu ? *menu : nullptr;
    Handle codes = NewHandle(0);
    if (!codes) {
        if (countOut) *countOut = 0;
        return nullptr;
    }
    // Group 3 covers IDs 300 to 399. Shape 305 gets the code 3 * 65536 + 305 = 196913, which
    // GetSingleShape splits back into 3 and 305.
    for (SInt16 group = 1; group <= 9; ++group) {
        SInt16 found = 0;
        Handle ids = AddResRangeToMenu(names, kShapeType, 0, nullptr, true, true, false, &found,
                                       SInt16(group * 100), SInt16(group * 100 + 99));
        AppendCodes(codes, ids, group, [](SInt16 id) { return SInt32(id); });
    }
    const ResFileRefNum file = OpenShapesFile();
    if (file != -1) {
        // The Count1 and Get1 calls look in the current resource file alone, so the shapes file is
        // made current here and the earlier one put back before closing.
        const ResFileRefNum previous = CurResFile();
        UseResFile(file);
        const SInt16 count = Count1Resources(kShapeType);
        for (SInt16 i = 1; i <= count; ++i) {
            Handle h = Get1IndResource(kShapeType, i);
            if (!h) continue;
            ResID id = 0;
            ResType type = 0;
            Str255 name;
            GetResInfo(h, &id, &type, name);
            ReleaseResource(h);
            AppendItem(names, name);
            // UInt16 stops a negative ID from spreading its sign into the group half: -5 is stored
            // as 65531 and GetSingleShape turns it back into -5.
            AppendCode(codes, MakeShapeCode(kUserShapesGroup, UInt16(id)));
        }
        UseResFile(previous);
        DoClosePreferences(file);
    }
    // Shape files are coded by their place in the folder listing, which the shape loader reads back.
    SInt16 files = 0;
    Handle indexes =
        AddFilesToMenu(names, kShapeMagic, nullptr, true, GetAppPathFolder(kShapesFolderSlot), &files);
    AppendCodes(codes, indexes, kShapeFilesGroup,
                [](SInt16 fileIndex) { return SInt32(kShapeFilesGroup) * 100 + fileIndex - 1; });
    const SInt32 total = SInt32(GetHandleSize(codes) / Size(sizeof(SInt32)));
    // Capped so that a longer list cannot wrap to a negative count.
    if (countOut) *countOut = SInt16(std::min<SInt32>(total, 32767));
    return codes;
}

Handle GetSingleShape(SInt32 code) {
    const SInt16 group = SInt16(code >> 16);
    const SInt32 id = code & 0xFFFF;
    if (group >= 1 && group <= 9) return GetShapeByID(ResID(id), nullptr);
    if (group == kUserShapesGroup) return GetSavedShapeByID(ResID(UInt16(id)), nullptr);
    if (group == kShapeFilesGroup) {
        // Undoes the file coding above: the third file is stored as the group times 100 plus 2 and
        // comes back as 3. The range is tested before the index is narrowed to 16 bits.
        const SInt32 fileIndex = id - SInt32(kShapeFilesGroup) * 100 + 1;
        if (fileIndex < 1 || fileIndex > 32767) return nullptr;
        const std::string folder = GetAppPathFolder(kShapesFolderSlot);
        ConstStringPtr name = GetDirectoryFiles(SInt16(fileIndex), folder);
        if (!name) return nullptr;
        const std::string path = PathInFolder(folder, name);
        return path.empty() ? nullptr : ReadShapeFile(path);
    }
    return nullptr;
}

Handle GetFormatPalShapePtrs(Handle codes, SInt16 count) {
    if (!codes || count <= 0) return nullptr;
    Handle shapes = NewHandleClear(Size(count) * Size(sizeof(Handle)));
    if (!shapes) return nullptr;
    for (SInt16 i = 0; i < count; ++i) {
        // A shape that cannot be loaded leaves a null in its place, so later shapes keep their
        // positions. The array is dereferenced after the load, as allocating may move its block.
        Handle shape = GetSingleShape(GetMediaCode(codes, i));
        std::memcpy(*shapes + size_t(i) * sizeof shape, &shape, sizeof shape);
    }
    return shapes;
}

// The count comes from the array's own size and null places are skipped. The caller's handle is
// cleared, so a second call does nothing.
void DisposeFormatPalShapePtrs(Handle* shapes) {
    if (!shapes || !*shapes) return;
    const Size count = GetHandleSize(*shapes) / Size(sizeof(Handle));
    for (Size i = 0; i < count; ++i) {
        Handle shape = nullptr;
        std::memcpy(&shape, **shapes + size_t(i) * sizeof shape, sizeof shape);
        if (shape) DisposeHandle(shape);
    }
    DisposeHandle(*shapes);
    *shapes = nullptr;
}
