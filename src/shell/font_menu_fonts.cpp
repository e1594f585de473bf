// The fonts of the items of every font menu the program has: the menu bar's, the style finder's and the
// format palette's.
#include "shell/menus.h"

#include "ebook/font_menus.h"
#include "foundation/menu_bar_and_menus.h"
#include "texttools/font_menus.h"

void CheckFontMenus() {
    if (MenuRef fontMenu = GetProgramMenu(kFontMenuSlot)) SetFontMenuFonts(fontMenu, false);
    if (MenuRef findStyleFonts = GetFindStyleFontMenu()) SetFontMenuFonts(findStyleFonts, false);
    for (int i = 0; i < kFormatPaletteFontMenuCount; ++i)
        if (MenuRef paletteFonts = GetFormatPaletteFontMenu(i)) SetFontMenuFonts(paletteFonts, false);
}
