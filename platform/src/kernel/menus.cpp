// The menu records and their 'MENU' resource layout.
#include "platform/menus.h"

#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

// Builds menus from resource bytes or empty, and keeps each as a heap record that owns its items
// until DisposeMenu. Item functions turn a 1-based number into a record through Item; when there
// is none, setters do nothing and getters give zero or empty text. Item numbers are positions, so
// inserting or deleting shifts those after it. Submenus are held as IDs, not pointers, so
// disposing of a menu leaves its submenus alone.
struct MenuItemRecord {
    std::string text;
    // The text as UTF-8 when it was given so and Mac Roman cannot hold it; empty otherwise.
    std::string utf8;
    bool enabled = true;
    UInt8 icon = 0;
    UInt8 key = 0;
    UInt8 mark = 0;
    SInt16 style = 0;
    MenuID submenu = 0;
    SInt16 fontID = 0;
    UInt32 attributes = 0;
    UInt8 modifiers = kMenuNoModifiers;
    UInt8 glyph = kMenuNullGlyph;
};

struct OpaqueMenu {
    MenuID id = 0;
    std::string title;
    // Separate from the items' own flags: disabling the menu leaves those as they were, ready for
    // when it is enabled again.
    bool enabled = true;
    std::vector<MenuItemRecord> items;
    MenuItemDrawProc drawProc = nullptr;
    // Handed back as given by GetMenuItemDrawHandler; the menu does not free it, so its lifetime
    // is the installer's concern.
    void* drawUserData = nullptr;
};

namespace {

// More items than any menu shows: a resource claiming more is damaged, and item numbers near the top of
// their 16-bit range would keep the loops over them from ending.
constexpr size_t kMaxMenuItems = 2048;

// Number 0 means the menu itself in the enabling calls and has no record, so it gives null here.
// The pointer lasts only until items are inserted or deleted, since the vector may move them.
MenuItemRecord* Item(MenuRef menu, MenuItemIndex item) {
    if (!menu || item < 1 || item > menu->items.size()) return nullptr;
    return &menu->items[item - 1];
}

// Layout: ID, width, height, procedure ID, filler (16 bits each), enable flags (32), title, then per
// item its text, icon, key, mark and style bytes; a zero length byte ends the list.
MenuRef ParseMenu(std::span<const UInt8> bytes) {
    ByteReader r(bytes);
    auto menu = std::make_unique<OpaqueMenu>();
    menu->id = r.s16();
    // Width, height, procedure ID and filler, four fields of two bytes each.
    r.skip(8);
    const UInt32 enableFlags = r.u32();
    menu->title = r.pstring();
    // Bit 0 is the menu's own flag; bits 1 to 31 belong to the items of those numbers.
    menu->enabled = enableFlags & 1;
    while (r.ok() && r.remaining() > 0) {
        const UInt8 length = r.u8();
        if (length == 0) break;
        // Checked before another item is read: 2048 items are accepted, and one more rejects the
        // whole menu, which the unique_ptr then frees.
        if (menu->items.size() == kMaxMenuItems) return nullptr;
        // The length byte was only peeked at to find the end of the list; step back so that
        // pstring reads it as part of the text.
        r.seek(r.position() - 1);
        MenuItemRecord item;
        item.text = r.pstring();
        item.icon = r.u8();
        item.key = r.u8();
        item.mark = r.u8();
        item.style = r.u8();
        // With this key value the mark byte holds the submenu's ID, so a resource can only name
        // submenus 1 to 255. Key and mark are then cleared, or the item would report a key
        // equivalent and a mark it does not have.
        if (item.key == kSubmenuKey) {
            item.submenu = item.mark;
            item.key = 0;
            item.mark = 0;
        }
        const size_t index = menu->items.size() + 1;
        // Flags of 0xFFFFFFFB have bit 2 clear, so only item 2 starts disabled. Items from 32 on
        // have no bit and start enabled; testing the index first also avoids shifting a 32-bit
        // value by 32 or more, which is undefined.
        item.enabled = index > 31 || (enableFlags & (1u << index));
        menu->items.push_back(std::move(item));
    }
    // A read past the end of the bytes discards the partly built menu, so callers see either a
    // whole menu or null.
    return r.ok() ? menu.release() : nullptr;
}

} // namespace

MenuRef GetMenu(SInt16 resourceID) {
    Handle h = GetResource(FourCC("MENU"), resourceID);
    if (!h) return nullptr;
    // Each call parses the resource anew, so two calls for one ID give separate menus, each to be
    // disposed of by its caller.
    MenuRef menu = ParseMenu({reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h))});
    return menu;
}

OSStatus CreateNewMenu(MenuID id, UInt32 attributes, MenuRef* outMenu) {
    if (!outMenu) return paramErr;
    *outMenu = new (std::nothrow) OpaqueMenu;
    // The nothrow form of new gives null when memory runs out, so the failure comes back as an
    // error code and the caller's reference is null.
    if (!*outMenu) return memFullErr;
    (*outMenu)->id = id;
    return noErr;
}

void DisposeMenu(MenuRef menu) {
    delete menu;
}

MenuID GetMenuID(MenuRef menu) {
    return menu ? menu->id : 0;
}

void GetMenuTitle(MenuRef menu, StringPtr title) {
    SetPString(title, menu ? menu->title : std::string());
}

void SetMenuTitle(MenuRef menu, ConstStr255Param title) {
    if (menu) menu->title = std::string(PStringView(title));
}

UInt16 CountMenuItems(MenuRef menu) {
    return menu ? UInt16(menu->items.size()) : 0;
}

void GetMenuItemText(MenuRef menu, MenuItemIndex item, StringPtr text) {
    const MenuItemRecord* it = Item(menu, item);
    SetPString(text, it ? it->text : std::string());
}

void SetMenuItemText(MenuRef menu, MenuItemIndex item, ConstStr255Param text) {
    if (MenuItemRecord* it = Item(menu, item)) {
        it->text = std::string(PStringView(text));
        // GetMenuItemTextUtf8 prefers this copy, so a stale one would hide the new text.
        it->utf8.clear();
    }
}

void SetMenuItemTextUtf8(MenuRef menu, MenuItemIndex item, std::string_view text) {
    MenuItemRecord* it = Item(menu, item);
    if (!it) return;
    // A Pascal string's length byte counts to 255 at most, so the Mac Roman text is cut to what
    // GetMenuItemText can return. The UTF-8 copy, when one is needed, is kept whole.
    it->text = Utf8ToMacRoman(text).substr(0, 255);
    it->utf8 = Utf8FitsMacRoman(text) ? std::string() : std::string(text);
}

std::string GetMenuItemTextUtf8(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    if (!it) return {};
    return it->utf8.empty() ? MacRomanToUtf8(it->text) : it->utf8;
}

void InsertMenuItemText(MenuRef menu, ConstStr255Param text, MenuItemIndex after) {
    if (!menu) return;
    // A position past the end appends; 0 puts the item first.
    if (after > menu->items.size()) after = MenuItemIndex(menu->items.size());
    MenuItemRecord item;
    item.text = std::string(PStringView(text));
    menu->items.insert(menu->items.begin() + after, std::move(item));
}

void AppendMenuItemText(MenuRef menu, ConstStr255Param text) {
    InsertMenuItemText(menu, text, CountMenuItems(menu));
}

void DeleteMenuItem(MenuRef menu, MenuItemIndex item) {
    DeleteMenuItems(menu, item, 1);
}

void DeleteMenuItems(MenuRef menu, MenuItemIndex first, UInt16 count) {
    if (!menu || first < 1 || first > menu->items.size()) return;
    // The sum is made in size_t, so a large count cannot wrap. With 5 items, first 3 and count
    // 65535, the end is min(5, 65537) = 5, and items 3 to 5 go.
    size_t end = std::min(menu->items.size(), size_t(first - 1) + count);
    menu->items.erase(menu->items.begin() + (first - 1), menu->items.begin() + long(end));
}

void EnableMenuItem(MenuRef menu, MenuItemIndex item) {
    // Item 0 touches only the menu's flag, as Item finds no record for it below.
    if (menu && item == 0) menu->enabled = true;
    if (MenuItemRecord* it = Item(menu, item)) it->enabled = true;
}

void DisableMenuItem(MenuRef menu, MenuItemIndex item) {
    if (menu && item == 0) menu->enabled = false;
    if (MenuItemRecord* it = Item(menu, item)) it->enabled = false;
}

// Answers for the item's own flag alone; a caller that cares whether the menu is enabled must ask
// about item 0 too, as FindKey does.
bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex item) {
    if (!menu) return false;
    if (item == 0) return menu->enabled;
    const MenuItemRecord* it = Item(menu, item);
    return it && it->enabled;
}

void CheckMenuItem(MenuRef menu, MenuItemIndex item, bool checked) {
    // Unchecking removes whatever mark the item has, not just a check mark.
    SetItemMark(menu, item, checked ? kCheckCharCode : kNoMark);
}

void SetItemMark(MenuRef menu, MenuItemIndex item, UInt8 mark) {
    if (MenuItemRecord* it = Item(menu, item)) it->mark = mark;
}

UInt8 GetItemMark(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->mark : 0;
}

void SetItemCmd(MenuRef menu, MenuItemIndex item, UInt8 key) {
    if (MenuItemRecord* it = Item(menu, item)) it->key = key;
}

UInt8 GetItemCmd(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->key : 0;
}

void SetItemStyle(MenuRef menu, MenuItemIndex item, SInt16 style) {
    if (MenuItemRecord* it = Item(menu, item)) it->style = style;
}

SInt16 GetItemStyle(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->style : 0;
}

MenuID GetItemSubmenu(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->submenu : 0;
}

// Takes any ID, and 0 detaches the submenu. Key and mark stay as they are, but FindKey passes over
// the key while a submenu is set.
void SetItemSubmenu(MenuRef menu, MenuItemIndex item, MenuID submenu) {
    if (MenuItemRecord* it = Item(menu, item)) it->submenu = submenu;
}

void SetMenuItemFontID(MenuRef menu, MenuItemIndex item, SInt16 family) {
    if (MenuItemRecord* it = Item(menu, item)) it->fontID = family;
}

SInt16 GetMenuItemFontID(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->fontID : 0;
}

OSStatus ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item, UInt32 setAttributes,
                                  UInt32 clearAttributes) {
    MenuItemRecord* it = Item(menu, item);
    if (!it) return paramErr;
    // Clearing comes last, so a bit named in both arguments ends up clear: from 1, setting 6 and
    // clearing 4 gives 7, then 3.
    it->attributes = (it->attributes | setAttributes) & ~clearAttributes;
    return noErr;
}

UInt32 GetMenuItemAttributes(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->attributes : 0;
}

OSStatus InstallMenuItemDrawHandler(MenuRef menu, MenuItemDrawProc proc, void* userData) {
    if (!menu) return paramErr;
    // One handler serves the whole menu, and a later call replaces both it and its data.
    menu->drawProc = proc;
    menu->drawUserData = userData;
    return noErr;
}

MenuItemDrawProc GetMenuItemDrawHandler(MenuRef menu, void** userData) {
    if (!menu) return nullptr;
    // The data pointer is optional, and is left unwritten when the menu is null.
    if (userData) *userData = menu->drawUserData;
    return menu->drawProc;
}

void SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, UInt8 modifiers) {
    if (MenuItemRecord* it = Item(menu, item)) it->modifiers = modifiers;
}

UInt8 GetMenuItemModifiers(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->modifiers : 0;
}

void SetMenuItemKeyGlyph(MenuRef menu, MenuItemIndex item, UInt8 glyph) {
    if (MenuItemRecord* it = Item(menu, item)) it->glyph = glyph;
}

UInt8 GetMenuItemKeyGlyph(MenuRef menu, MenuItemIndex item) {
    const MenuItemRecord* it = Item(menu, item);
    return it ? it->glyph : 0;
}
