// The program's menus, by slot, as the rest of the program reaches them.
#pragma once

#include "platform/menus.h"
#include "session/menu_slots.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <array>
#include <string>

// The MENU ID now in slot 8 (138, 137 with a queue, 136 with a document of several texts), 0 when none.
extern SInt16 gScriptsMenuExists;
// Gives the items of every font menu that exists (the menu bar's, the style finder's and the format
// palette's) their own fonts, or the plain font as the preference asks (SetFontMenuFonts).
void CheckFontMenus();
// Empties the macro files menu down to its one item that chooses a macro.
bool SetRunMenu();
// Items 5 and 6 of a style menu name the outline forms while the outline preference is on.
void FixFormatMenuItems(MenuRef menu);
// Disables the File and Scroll items that need a script.
void DisableWhenNoFile();
// The windows the window list menu names, entry k for item k + 1 (entry 0 the prompter).
extern std::array<WindowPtr, 16> gWindowList;
// Chosen in the menu bar: the command goes through the application's command handling.
void MenuChosen(MenuID menu, MenuItemIndex item);
// A menu of the bar is about to open: its state is brought up to date with the modifiers held now.
void MenuOpening(MenuRef menu);

// Builds the menu bar and the program's menus at start-up.
void SetUpMenus();

// ---- The scripts menu (slot 8) and the menu states that follow the open file ----

// Enable the items that need an open file, and those that need a selection.
void EnableWhenFile(bool showQueue);
