// The texts of a menu's items, in order, for tests that check what a menu offers.
#pragma once

#include "platform/menus.h"
#include "platform/pstring.h"

#include <string>
#include <vector>

// Empty for a null menu.
inline std::vector<std::string> MenuItemTexts(MenuRef menu) {
    std::vector<std::string> items;
    for (MenuItemIndex item = 1; menu && item <= CountMenuItems(menu); ++item) {
        Str255 text;
        GetMenuItemText(menu, item, text);
        items.emplace_back(PStringView(text));
    }
    return items;
}
