// The menu bar's visibility, colour menu items drawn in their colours, font menus in their fonts.
#include "app_resources.h"
#include "foundation/foundation_prefs.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/program_colors.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "support/port_pixels.h"

#include <vector>

namespace {

// Items are numbered from 1 in the order given, so the third text is item 3. The caller disposes
// of the menu.
MenuRef MenuOf(std::initializer_list<const char*> items) {
    MenuRef menu = nullptr;
    CreateNewMenu(500, 0, &menu);
    for (const char* text : items) {
        Str255 s;
        SetPString(s, text);
        AppendMenuItemText(menu, s);
    }
    return menu;
}

class MenusAndMenuBar : public AppResources {};

TEST_F(MenusAndMenuBar, HidingAndShowingTheMenuBarFollowTheFlag) {
    // Hidden twice and shown once: the calls do not nest, so a single show is enough to bring the
    // bar back.
    MyHideMenuBar();
    MyHideMenuBar();
    EXPECT_TRUE(gMBarHidden);
    EXPECT_FALSE(IsMenuBarVisible());
    MyShowMenuBar();
    EXPECT_FALSE(gMBarHidden);
    EXPECT_TRUE(IsMenuBarVisible());
}

TEST_F(MenusAndMenuBar, CustomizedColourItemsAreDrawnInTheirOwnColour) {
    MenuRef menu = MenuOf({"Black", "White", "Red"});
    Rect box{0, 0, 20, 120};
    GWorldPtr plain, custom;
    ASSERT_EQ(NewGWorld(&plain, 32, &box, nullptr, nullptr, 0), noErr);
    ASSERT_EQ(NewGWorld(&custom, 32, &box, nullptr, nullptr, 0), noErr);
    // The same item is drawn into two worlds, before and after it is customised. The plain drawing
    // has to come first, as the custom attribute stays on the item.
    SetGWorld(plain, nullptr);
    DrawMenuItem(menu, 3, &box);
    CustomizeMyMenuItem(menu, 3);
    EXPECT_TRUE(GetMenuItemAttributes(menu, 3) & kMenuItemAttrCustomDraw);
    SetGWorld(custom, nullptr);
    DrawMenuItem(menu, 3, &box);
    // The plain item is black text; the customised one also carries program colour 3.
    RGBColor three;
    ASSERT_TRUE(GetOVColor(3, &three, 0));
    // One pixel of exactly this colour is enough; pixels blended at the edges of the letters do
    // not count.
    auto hasColourOfThree = [&](const std::vector<UInt32>& pixels) {
        for (UInt32 p : pixels) {
            RGBColor c = RGBFromPixel(p);
            if (c == three) return true;
        }
        return false;
    };
    // Shows that the colour is absent from the plain drawing, without which finding it in the
    // custom one would prove nothing.
    EXPECT_FALSE(hasColourOfThree(RectPixels(plain, box)));
    EXPECT_TRUE(hasColourOfThree(RectPixels(custom, box)));
    DisposeGWorld(plain);
    DisposeGWorld(custom);
    DisposeMenu(menu);
}

TEST_F(MenusAndMenuBar, FontMenuItemsTakeTheirFamiliesUnlessMenusArePlain) {
    MenuRef menu = MenuOf({"Times", "Courier"});
    // The preference is shared by the whole program, so its value is kept and put back at the end.
    // The checks between are EXPECTs, which let the test run on to that point even when one fails.
    const SInt32 saved = GetFoundationPref(FoundationPref::PlainFontMenus);
    SetFoundationPref(FoundationPref::PlainFontMenus, 0);
    SetFontMenuFonts(menu, true);
    EXPECT_EQ(GetMenuItemFontID(menu, 1), kFontTimes);
    EXPECT_EQ(GetMenuItemFontID(menu, 2), kFontCourier);
    SetFoundationPref(FoundationPref::PlainFontMenus, 1);
    SetFontMenuFonts(menu, true); // only when needed, and plain: left as it is
    EXPECT_EQ(GetMenuItemFontID(menu, 1), kFontTimes);
    // With false the call acts although menus are plain, and takes the items back to font 0.
    SetFontMenuFonts(menu, false);
    EXPECT_EQ(GetMenuItemFontID(menu, 1), 0);
    EXPECT_EQ(GetMenuItemFontID(menu, 2), 0);
    SetFoundationPref(FoundationPref::PlainFontMenus, saved);
    DisposeMenu(menu);
}

TEST_F(MenusAndMenuBar, ResolveColorReadsTheStandardTable) {
    RGBColor expected;
    ASSERT_TRUE(GetStandardColor(35, &expected, false));
    // The result is a pointer to a colour, compared here by value with the table's entry 35.
    EXPECT_EQ(*ResolveColor(35), expected);
}

} // namespace
