// Menu bar visibility, custom-drawn colour items and font menus.
#include "foundation/menu_bar_and_menus.h"

#include "foundation/color_menu_items.h"
#include "foundation/foundation_prefs.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/program_colors.h"
#include "platform/events.h"
#include "platform/font_families.h"

// Hides and shows the menu bar and sets up menus whose items appear in their own colours or fonts.
// gMBarHidden makes repeated hide or show calls harmless, so the platform's calls stay paired.
// CustomizeMyMenuItem marks an item and installs MenuEventHandler, which then draws it.
void MyHideMenuBar() {
    if (gMBarHidden) return;
    HideMenuBar();
    gMBarHidden = true;
}

void MyShowMenuBar() {
    if (!gMBarHidden) return;
    ShowMenuBar();
    gMBarHidden = false;
}

void CustomizeMyMenuItem(MenuRef menu, MenuItemIndex item) {
    if (ChangeMenuItemAttributes(menu, item, kMenuItemAttrCustomDraw, 0) == noErr)
        InstallMenuItemDrawHandler(menu, MenuEventHandler, nullptr);
}

OSStatus MenuEventHandler(MenuRef menu, MenuItemIndex item, const Rect* textBounds, void* userData) {
    // The standard drawing comes first because the coloured text goes on top of it; if it fails,
    // the error is returned and no colour is drawn.
    if (OSStatus err = DrawStandardMenuItem(menu, item, textBounds)) return err;
    DrawColorMenuItem(menu, item, textBounds);
    return noErr;
}

void SetFontMenuFonts(MenuRef menu, bool onlyWhenNeeded) {
    if (!menu) return;
    const bool plain = GetFoundationPref(FoundationPref::PlainFontMenus) != 0;
    if (onlyWhenNeeded && plain) return;
    const bool optionHeld = GetCurrentKeyModifiers() & optionKey;
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        // Family 0 stands for the menu's own font. The option key overrides the plain preference,
        // but not after the early return above.
        const SInt16 family = plain && !optionHeld ? 0 : GetFontFamilyFromMenuSelection(menu, item);
        // A symbol font would show its own name as symbols: that item keeps the menu's font.
        SetMenuItemFontID(menu, item, family != 0 && IsSymbolFontFamily(family) ? 0 : family);
    }
}

RGBColor* ResolveColor(SInt16 index) {
    // Cleared first, so nothing of the previous call's colour remains. Callers share this one
    // variable and must copy a colour they want to keep.
    gResolvedColor = RGBColor{};
    GetStandardColor(index, &gResolvedColor, false);
    return &gResolvedColor;
}
