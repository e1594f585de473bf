// Finding an item of a menu by its text.
#include "session/menu_slots.h"

#include "foundation/mac_roman_case.h"
#include "platform/pstring.h"

#include <string_view>

// Items are scanned from 1 in menu order, so of two items with equal text the first is returned.
// The case folding is Mac Roman's, so accented letters are folded too.
SInt16 FindNameInMenu(MenuRef menu, ConstStr255Param name) {
    if (!menu || !name) return 0;
    const std::string_view wanted = PStringView(name);
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        Str255 text;
        GetMenuItemText(menu, item, text);
        const std::string_view have = PStringView(text);
        // Equal lengths keep the index into the wanted name in range below.
        if (have.size() != wanted.size()) continue;
        bool same = true;
        for (size_t i = 0; i < have.size() && same; ++i)
            same = MacRomanToLower(UInt8(have[i])) == MacRomanToLower(UInt8(wanted[i]));
        if (same) return SInt16(item);
    }
    return 0;
}
