// The Bookmarks menu: one item per bookmark slot, showing the slot's name or the text at the bookmark,
// with the keys 1 to 9 and 0 on the first ten; option and control retitle the items for removing and
// naming.
#include "foundation/program_strings.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <string>

namespace {

// Characters of script text an item shows for a bookmark without a name.
constexpr SInt16 kMenuItemTextLength = 20;
// A document may bring thousands of slots; the menu shows the first ones, as many as a menu may hold.
constexpr SInt16 kMostMenuItems = 2048;

MenuRef BookmarksMenu() {
    return MenuResToMenuRef(kBookmarksMenuID);
}

void EmptySlotLabel(Str255 text) {
    if (!GetOrvalisString(kProgramTexts, kEmptySlotLabelItem, text)) SetPString(text, "(empty slot)");
}

// Items 1 to 9 go with the digits, item 10 with 0; the rest have no key.
void GiveSlotKey(MenuRef menu, MenuItemIndex item) {
    if (item >= 1 && item <= 10) SetItemCmd(menu, item, UInt8(item == 10 ? '0' : '0' + item));
}

} // namespace

void SetBookmarkMenuItem(SInt32 offset, SInt16 item, SInt16 modifiers) {
    MenuRef menu = BookmarksMenu();
    if (!menu || item < 1 || item > kMostMenuItems) return;
    Str255 text;
    if (offset == -1) {
        if (CountMenuItems(menu) < item) return;
        EmptySlotLabel(text);
        SetMenuItemText(menu, MenuItemIndex(item), text);
        return;
    }
    StringPtr name = GetBookmarkName(SInt16(item - 1));
    Str255 label;
    if (gBookmarksShowingText || !name || name[0] == 0)
        name = GetScrollLabelAtCharacter(offset, kMenuItemTextLength, label);
    const bool option = (modifiers & optionKey) != 0;
    const bool control = (modifiers & controlKey) != 0;
    if (option || control) {
        // Only the existing items say what a chosen item will do; the menu does not grow for it.
        if (CountMenuItems(menu) < item) return;
        Str255 prefix;
        if (!GetOrvalisString(kProgramTexts, option ? kRemoveBookmarkPrefix : kNameBookmarkPrefix, prefix))
            prefix[0] = 0;
        std::string prefixed(PStringView(prefix));
        prefixed += PStringView(name);
        SetPString(text, prefixed.substr(0, 255));
        SetMenuItemText(menu, MenuItemIndex(item), text);
        return;
    }
    CopyPString(name, text, sizeof text);
    Str255 empty;
    EmptySlotLabel(empty);
    while (CountMenuItems(menu) < item) {
        AppendMenuItemText(menu, empty);
        GiveSlotKey(menu, CountMenuItems(menu));
    }
    SetMenuItemText(menu, MenuItemIndex(item), text);
}

void FitBookmarksMenu() {
    MenuRef menu = BookmarksMenu();
    if (!menu) return;
    const SInt32 slots = std::clamp<SInt32>(gNumBookmarks, 0, kMostMenuItems);
    const UInt16 items = CountMenuItems(menu);
    if (items > slots) DeleteMenuItems(menu, MenuItemIndex(slots + 1), UInt16(items - slots));
    for (SInt32 slot = 0; slot < slots; ++slot)
        SetBookmarkMenuItem(GetBookmarkOffset(SInt16(slot)), SInt16(slot + 1), 0);
    for (UInt16 item = 1; item <= CountMenuItems(menu); ++item)
        GiveSlotKey(menu, item);
}
