// The program's menus, by slot, as the shell builds them and the rest of the program reaches them, and
// finding an item of a menu by its text.
#pragma once

#include "platform/menus.h"

#include <array>

// The program's menus by slot: 0 to 8 stand in the menu bar (6 is always empty, 3 only with styled
// text), 9 to 28 are the submenus. A slot is null when its menu could not be loaded.
constexpr int kMenuSlotCount = 29;
constexpr int kFileMenuSlot = 1;
constexpr int kEditMenuSlot = 2;
constexpr int kStyledTextMenuSlot = 3;
constexpr int kWindowsMenuSlot = 4;
constexpr int kScrollMenuSlot = 5;
constexpr int kBookmarksMenuSlot = 7;
constexpr int kScriptsMenuSlot = 8;
constexpr int kFontMenuSlot = 10;
constexpr int kSizeMenuSlot = 11;
constexpr int kStyleMenuSlot = 12;
constexpr int kColorMenuSlot = 13;
constexpr int kMacroMenuSlot = 15;
constexpr int kMacroFilesMenuSlot = 16;
constexpr int kCopySpecialMenuSlot = 17;
constexpr int kPasteSpecialMenuSlot = 18;
constexpr int kSelectionMenuSlot = 19;
constexpr int kWindowListMenuSlot = 23;
constexpr int kBuiltInSetsMenuSlot = 24;
constexpr int kTextTransformsMenuSlot = 25;
using MenuSlots = std::array<MenuRef, kMenuSlotCount>;
extern MenuSlots myMenus;
// The 1-based item whose text equals the name (ignoring case), 0 when none.
SInt16 FindNameInMenu(MenuRef menu, ConstStr255Param name);
