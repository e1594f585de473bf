// The format palette's text format menus: line spacing, justification, font and size, each turning a
// choice into a value and checking the item that shows the value.
#include "ebook/format_palette.h"

#include "foundation/size_menu_items.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "resource_names.h"
#include "session/prompter_calls.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

constexpr SInt16 kSpacings[4] = {100, 130, 150, 200};
constexpr SInt16 kJustifications[4] = {-2, 1, -1, 2};
constexpr SInt16 kMenuSizes[10] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};

// Unchecks items first to last and checks the one that shows the value among the four; 0 when none does.
SInt16 CheckOneOfFour(MenuRef menu, const SInt16 (&values)[4], SInt16 value) {
    SInt16 checked = 0;
    for (SInt16 i = 0; i < 4; ++i) {
        if (menu) CheckMenuItem(menu, MenuItemIndex(i + 1), false);
        if (values[i] == value) checked = SInt16(i + 1);
    }
    if (menu && checked) CheckMenuItem(menu, MenuItemIndex(checked), true);
    return checked;
}

bool SameNameIgnoringCase(ConstStr255Param a, ConstStr255Param b) {
    return std::equal(a + 1, a + 1 + a[0], b + 1, b + 1 + b[0],
                      [](UInt8 x, UInt8 y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

// Every item of four is unchecked before one is checked, so a new value never leaves the old one checked.
SInt16 ConsistifySpacingMenu(MenuRef menu, SInt16* value, SInt16 choice) {
    if (!value) return 0;
    if (choice >= 1 && choice <= 4) *value = kSpacings[choice - 1];
    return CheckOneOfFour(menu, kSpacings, *value);
}

SInt16 ConsistifyJustifyMenu(MenuRef menu, SInt16* value, SInt16 choice) {
    if (!value) return 0;
    if (choice >= 1 && choice <= 4) *value = kJustifications[choice - 1];
    return CheckOneOfFour(menu, kJustifications, *value);
}

SInt16 ConsistifyFontMenu(MenuRef menu, SInt16* fontNumber, SInt16 choice) {
    if (!menu || !fontNumber) return 0;
    const UInt16 count = CountMenuItems(menu);
    for (UInt16 item = 1; item <= count; ++item)
        CheckMenuItem(menu, item, false);
    if (choice >= 1 && choice <= count) {
        Str255 name;
        GetMenuItemText(menu, MenuItemIndex(choice), name);
        GetFNum(name, fontNumber);
        CheckMenuItem(menu, MenuItemIndex(choice), true);
        return choice;
    }
    Str255 wanted;
    GetFontName(*fontNumber, wanted);
    for (UInt16 item = 1; item <= count; ++item) {
        Str255 text;
        GetMenuItemText(menu, item, text);
        if (wanted[0] > 0 && SameNameIgnoringCase(text, wanted)) {
            CheckMenuItem(menu, item, true);
            return SInt16(item);
        }
    }
    return 0;
}

SInt16 ConsistifySizeMenu(MenuRef menu, SInt16* size, SInt16 choice) {
    if (!size) return 0;
    if (choice >= 1 && choice <= 10) {
        *size = kMenuSizes[choice - 1];
    } else if (choice == kPalSizeLargerItem) {
        if (*size < SHRT_MAX) ++*size;
    } else if (choice == kPalSizeSmallerItem) {
        if (*size > 0) --*size;
    } else if (choice == kPalOtherSizeItem) {
        if (const SInt16 chosen = DoSizeDialogStartingAt(*size)) *size = chosen;
    }
    // Every entry is unchecked: the size dialog's entry is the last.
    if (menu)
        for (SInt16 item = 1; item <= kPalOtherSizeItem; ++item)
            CheckMenuItem(menu, MenuItemIndex(item), false);
    const SInt16 checked = TextSizetoSizeMenuChoice(*size);
    if (menu && checked) CheckMenuItem(menu, MenuItemIndex(checked), true);
    return checked;
}
