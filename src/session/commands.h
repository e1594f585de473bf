// Menu commands: one 32-bit code per command, the menu's ID in the high half and the item in the low
// half, as menus, keys, the toolbar and macros send them.
#pragma once

#include "platform/types.h"
#include "resource_names.h"

using MenuCommand = UInt32;

constexpr MenuCommand MakeMenuCommand(SInt16 menuID, SInt16 item) {
    return (MenuCommand(UInt16(menuID)) << 16) | UInt16(item);
}
constexpr SInt16 CommandMenu(MenuCommand command) {
    return SInt16(command >> 16);
}
constexpr SInt16 CommandItem(MenuCommand command) {
    return SInt16(command & 0xFFFF);
}

// DoCommand (session/shell_calls.h) carries a command out.

// The last command run, for the repeat command; commands run on behalf of another do not count.
extern SInt16 gLasttheMenu;
extern SInt16 gLasttheItem;
extern SInt16 gTrickingMenu;
