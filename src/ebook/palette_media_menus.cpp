// The format palette's menus of media and elements: string lists, the built-in media of a kind, the media
// files of a folder, the book's media and a page's elements, each item's source kept in a code list.
#include "controls/list_controls.h"
#include "ebook/ebook.h"
#include "ebook/ebook_windows.h"
#include "ebook/page_elements.h"
#include "ebook/palette_media.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_types.h"
#include "foundation/folder_files.h"
#include "foundation/program_strings.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "resource_names.h"

#include <cstring>
#include <string>

namespace {

// Fills the palette's pop-up menus and keeps codes that lead from a menu item back to its source.
// The built-in and file menus add an item and its code in the same step, and GetMediaCode reads a
// code back by its place in the list. BuiltInList decides whether a kind is listed from names in
// the program or from files in a folder, where FileOfKind picks the files. The elements menu has
// no codes: it is rebuilt from the top layer down, and ChangeElementsPopupItemName relies on that
// order to find an item.
constexpr SInt32 kAnyMediaFile = 65535;

// Appends one code; a list that cannot grow keeps what it has.
void AppendCode(Handle codes, SInt32 code) {
    const Size size = GetHandleSize(codes);
    SetHandleSize(codes, size + Size(sizeof code));
    // The handle is read again after the resize, because growing a block may move it. With 8 bytes
    // in the list the new code goes to offset 8, which is index 2 for GetMediaCode.
    if (GetHandleSize(codes) == size + Size(sizeof code)) std::memcpy(*codes + size, &code, sizeof code);
}

// The menu shows the text as it is: no character of a name is taken as a menu command.
void AppendItem(MenuRef menu, const std::string& text) {
    // Without a menu only the text is dropped; the callers that fill code lists still count and
    // code their entries.
    if (!menu) return;
    Str255 item;
    // A Pascal string has one length byte, so 255 characters are the most it can hold.
    SetPString(item, text.substr(0, 255));
    AppendMenuItemText(menu, item);
    SetMenuItemText(menu, CountMenuItems(menu), item);
}

// 0 means that the kind has no built-in names. Both filling functions ask here, so a kind is
// listed from one source only: 5 from its string list, 4 from files.
SInt16 BuiltInList(SInt32 kind) {
    switch (kind) {
    case 5:
        return kBuiltInBackdropNames;
    case 12:
        return kBuiltInWidgetNames;
    case 13:
        return kBuiltInSoundEffectNames;
    case 15:
        return kBuiltInLiveVideoNames;
    case 18:
        return kBuiltInDeviceNames;
    default:
        return 0;
    }
}

bool FileOfKind(ConstStr255Param name, SInt32 kind) {
    switch (kind) {
    case 0:
        return IsPictureFile(name);
    case 1:
        return IsSpriteFile(name);
    case 2:
    case 3:
    case 8:
        return IsTextFile(name);
    case 4:
        return IsMovieFile(name, true);
    case 6:
    case 7:
        return IsSoundFile(name);
    case 9:
        return IsMacroFile(name);
    case 10:
        return IsColoringBook(name);
    case 11:
        return IsGameFile(name);
    case 13:
        return IsShapeFile(name);
    case 16:
        return IsPullTabFile(name);
    case 17:
        return IsFlapFile(name);
    case kAnyMediaFile:
        return IsPictureFile(name) || IsMovieFile(name, true);
    default:
        return false;
    }
}

// Without keepCodes the result is null even if a list was passed in, so the caller must hold on to
// its own handle. Otherwise the list passed in comes back, or a new empty one for the caller to
// dispose of.
Handle CodesToKeep(Handle codes, bool keepCodes) {
    if (!keepCodes) return nullptr;
    return codes ? codes : NewHandle(0);
}

} // namespace

SInt32 GetRealMediaType(SInt16 group, SInt32 choice) {
    if (group == 1) return choice == 1 ? 0 : choice == 3 ? 4 : -1;
    return group == 2 ? choice : 0;
}

// Not an exact reverse of GetRealMediaType: in group 1 kind 10 gives choice 1, which leads back to
// kind 0, and kind 15 gives choice 5, which leads to -1.
SInt32 GetOriginalMediaType(SInt16 group, SInt32 kind) {
    if (group == 1) {
        switch (kind) {
        case 0:
        case 10:
            return 1;
        case 4:
            return 3;
        case 15:
            return 5;
        default:
            return 0;
        }
    }
    return group == 2 ? kind : 0;
}

SInt32 GetMediaCode(Handle codes, SInt32 index) {
    // Index counts from 0, so index 2 needs at least 12 bytes. The codes written in this file
    // start at 1, so a 0 cannot be mistaken for one of them.
    if (!codes || index < 0 || Size(index + 1) * Size(sizeof(SInt32)) > GetHandleSize(codes)) return 0;
    SInt32 code = 0;
    std::memcpy(&code, *codes + size_t(index) * sizeof code, sizeof code);
    return code;
}

SInt16 AddStringsToMenu(MenuRef menu, SInt16 listID) {
    Handle list = GetResource(FourCC("STR#"), listID);
    if (!list || GetHandleSize(list) < 2) {
        DoErrorMessageText("Parameter strings not found in AddStringsToMenu");
        return 0;
    }
    // A string list resource begins with its count as a big-endian 16-bit number, hence the size
    // test above. It is read before the release, after which the handle is no longer valid.
    const SInt16 count = SInt16(ReadBE16(reinterpret_cast<const UInt8*>(*list)));
    ReleaseResource(list);
    for (SInt16 item = 1; item <= count; ++item) {
        Str255 text;
        GetOrvalisString(listID, item, text);
        AppendItem(menu, std::string(PStringView(text)));
    }
    return count;
}

Handle AddBuiltInTypesToMenu(MenuRef menu, SInt32 kind, SInt16, Handle codes, bool keepCodes, SInt32,
                             SInt16* countOut) {
    Handle kept = CodesToKeep(codes, keepCodes);
    SInt16 count = 0;
    if (const SInt16 list = BuiltInList(kind)) {
        Str255 text;
        // The first string that cannot be got ends the list. Codes start at 1 on each call, even
        // when added to a list that already has entries.
        for (SInt16 item = 1; GetOrvalisString(list, item, text); ++item) {
            AppendItem(menu, std::string(PStringView(text)));
            if (kept) AppendCode(kept, item);
            ++count;
        }
    }
    if (countOut) *countOut = count;
    return kept;
}

Handle AddMediaFilesToMenu(MenuRef menu, SInt32 kind, SInt16, Handle codes, bool keepCodes, SInt32,
                           SInt16* countOut, SInt16 folderSlot, bool quoted) {
    Handle kept = CodesToKeep(codes, keepCodes);
    SInt16 count = 0;
    const std::string folder = GetAppPathFolder(folderSlot);
    // A slot without a folder lists nothing, and neither do kind 14 and the kinds with built-in
    // names; the count is then 0 and the code list is returned as it was.
    if (!folder.empty() && BuiltInList(kind) == 0 && kind != 14) {
        for (const std::string& name : GetFolderFileNames(folder)) {
            Str255 pname;
            SetPString(pname, name);
            if (!FileOfKind(pname, kind)) continue;
            AppendItem(menu, quoted ? "\"" + name + "\"" : name);
            // The number counts matching files only, not places in the folder: if the first file
            // is passed over and the next two match, they get 1 and 2.
            if (kept) AppendCode(kept, SInt32(count) + 1);
            // The count is a SInt16, so the listing ends before it could overflow.
            if (++count == 32767) break;
        }
    }
    if (countOut) *countOut = count;
    return kept;
}

SInt16 AddMediaToMenu(MenuRef menu, eBookRecord book, eBookMediaKind kind) {
    if (!book || kind < 0 || kind >= kMediaKindCount) return 0;
    const SInt32 count = GetRecordWord(book, kBookMediaCounts + kind);
    SInt16 added = 0;
    for (SInt32 index = 0; index < count && added < 32767; ++index, ++added) {
        std::string name;
        // A medium without a name shows its index, counted from 0, so the first one reads 0. Media
        // are never skipped, so the nth item added stands for index n - 1.
        if (!GetMediaName(GeteBookMedia(book, kind, index), kind, &name)) name = std::to_string(index);
        AppendItem(menu, name);
    }
    return added;
}

void GetElementName(eBookElement element, StringPtr nameOut) {
    if (!nameOut) return;
    // Set first, so that a null element gives an empty name and not old text.
    nameOut[0] = 0;
    if (!element) return;
    std::string name = GetRecordString(element, kElementName);
    if (name.empty()) {
        const SInt32 id = GetRecordWord(element, kElementID);
        Str255 text;
        // Strings are numbered from 1, so ID 0 reads string 1.
        if (id >= 0 && id < kTemplateElementCount &&
            GetOrvalisString(kTemplateElementNames, SInt16(id + 1), text))
            name = std::string(PStringView(text));
        else
            name = std::to_string(id);
    }
    SetPString(nameOut, name.substr(0, 255));
}

void FillElementsMenu(MenuRef menu, eBookPage page) {
    if (!menu) return;
    // Emptied before the page is looked at, so a null page leaves an empty menu and not the
    // elements of the page before.
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    if (!page) return;
    const SInt32 count = GetRecordWord(page, kPageElementCount);
    SInt32 index = GetRecordWord(page, kPageTopElement);
    SInt32 listed = 0;
    const char* fault = nullptr;
    // No element is listed twice and the walk never runs past the page's count, whatever the links hold.
    while (index != -1) {
        // This ends a ring of links: with a count of 3, elements that point to each other are
        // listed three times in all and then the walk stops.
        if (listed >= count) {
            fault = "too many menu items in elements popup";
            break;
        }
        eBookElement element = GeteBookElement(nullptr, nullptr, page, index);
        if (!element) {
            fault = "next layer is incorrect";
            break;
        }
        Str255 name;
        GetElementName(element, name);
        AppendItem(menu, std::string(PStringView(name)));
        ++listed;
        const SInt32 down = GetRecordWord(element, kElementLinkDown);
        if (down == index) {
            fault = "next layer is incorrect";
            break;
        }
        index = down;
    }
    // With a count of 5, listing 3 is a fault, listing 4 only has the layers checked, and listing
    // 5 does neither. Items added before a fault stay in the menu.
    if (!fault && listed < count - 1) fault = "not enough menu items in elements popup";
    if (fault)
        ReportBrokenElementChain(page, fault);
    else if (listed != count)
        CheckElementLayers(page);
}

void FillElementsPopup(MyDialogHandle dialog, eBookPage page, SInt16 item) {
    if (!dialog) return;
    FillElementsMenu(GetMyControlPopupMenu(kFormatPalWindowReference, ControlFromItemNum(dialog, item)),
                     page);
}

void ChangeElementsPopupItemName(eBookElement element, MenuRef menu) {
    if (!element || !menu) return;
    // Layers count up from 0 at the bottom while the menu starts at the top: of 5 items, layer 4
    // is item 1 and layer 0 is item 5. The menu must hold the page's elements and nothing else, or
    // the wrong item is renamed.
    const SInt32 item = SInt32(CountMenuItems(menu)) - GetRecordWord(element, kElementLayer);
    if (item < 1 || item > CountMenuItems(menu)) return;
    Str255 name;
    GetElementName(element, name);
    SetMenuItemText(menu, MenuItemIndex(item), name);
}
