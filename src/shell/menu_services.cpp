// Services the menus share: finding an item by name, enabling the items that need a script or a
// selection, the colour menus' list length and swatches, and the style menu's outline texts.
#include "shell/menus.h"

#include "foundation/mac_roman_case.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/program_strings.h"
#include "media/media_windows.h"
#include "platform/pstring.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "session/commands.h"
#include "session/script_document.h"
#include "session/shell_calls.h"
#include "shell/shell_side.h"
#include "textengine/text_engine.h"

namespace {

// A null menu is ignored, so callers can pass a slot of myMenus straight in without checking that
// the menu exists.
void SetEnabled(MenuRef menu, MenuItemIndex item, bool enabled) {
    if (!menu) return;
    if (enabled)
        EnableMenuItem(menu, item);
    else
        DisableMenuItem(menu, item);
}

// The item keeps its present title when the menu is null or the text can't be fetched.
void SetItemFromList(MenuRef menu, MenuItemIndex item, SInt16 index) {
    Str255 text;
    if (menu && GetOrvalisString(kProgramTexts, index, text)) SetMenuItemText(menu, item, text);
}

// Appends the colour names first to last (stopping at the first empty one), each drawn in its colour.
void AppendColorNames(MenuRef menu, SInt16 first, SInt16 last) {
    for (SInt16 index = first; index <= last; ++index) {
        Str255 name;
        if (!GetOrvalisString(kColorNamesList, index, name)) break;
        AppendMenuItemText(menu, name);
        // The item just appended is the last one, so the menu's new count is its item number.
        CustomizeMyMenuItem(menu, CountMenuItems(menu));
    }
}

// Keeps the first keep items: with 70 items and keep 63, the 7 items from 64 on go. The comparison
// comes first because with fewer items than keep the unsigned difference would wrap to a huge
// count.
void DeleteItemsAfter(MenuRef menu, UInt16 keep) {
    const UInt16 count = CountMenuItems(menu);
    if (count > keep) DeleteMenuItems(menu, MenuItemIndex(keep + 1), UInt16(count - keep));
}

} // namespace

void DisableWhenNoFile() {
    for (MenuItemIndex item : {kSaveItem, kSaveSwappedItem, kOpenIntoQueueItem, kEditQueueItem,
                               kPreviousScriptItem, kNextScriptItem, kRevertItem})
        SetEnabled(myMenus[kFileMenuSlot], item, false);
    SetEnabled(myMenus[kScrollMenuSlot], kEditModeItem, false);
    SetEnabled(myMenus[kScrollMenuSlot], kScrollItem, false);
}

void EnableWhenFile(bool) {
    // Previous and next script stay as they are here, since they depend on the place in the
    // scripts menu; EnableWhenSelect sets them.
    for (MenuItemIndex item : {kSaveItem, kSaveSwappedItem, kOpenIntoQueueItem, kEditQueueItem, kRevertItem})
        SetEnabled(myMenus[kFileMenuSlot], item, true);
    SetEnabled(myMenus[kScrollMenuSlot], kEditModeItem, true);
    SetEnabled(myMenus[kScrollMenuSlot], kScrollItem, true);
    CreateWindowName(0);
}

void ShellSide::EnableWhenSelect() {
    MenuRef file = myMenus[kFileMenuSlot];
    MenuRef edit = myMenus[kEditMenuSlot];
    SetEnabled(myMenus[kScrollMenuSlot], kEditModeItem, true);
    SetEnabled(myMenus[kScrollMenuSlot], kScrollItem, true);
    // Script items count from 1, so on item 1 of 3 previous is off and next is on. With
    // gSynciTunes set, both are on whatever the position.
    SetEnabled(file, kPreviousScriptItem, gDocument.currentScriptItem > 1 || gSynciTunes);
    if (myMenus[kScriptsMenuSlot] || gSynciTunes)
        SetEnabled(file, kNextScriptItem,
                   CountScriptMenuItems() > gDocument.currentScriptItem || gSynciTunes);
    for (MenuItemIndex item : {kCutItem, kCopyItem, kClearItem, kTransferItem, kSelectAllItem})
        SetEnabled(edit, item, true);
    // The handle is tested first, so the text engine is asked only when the prompter has a text.
    const bool canPaste = ScrollWEHandle && WECanPaste(ScrollWEHandle);
    // This relies on the paste items having consecutive numbers between these two constants.
    for (MenuItemIndex item = kPasteWithStylesItem; item <= kPasteKeepingReturnsItem; ++item)
        SetEnabled(myMenus[kPasteSpecialMenuSlot], item, canPaste);
    CreateWindowName(0);
}

void FixFormatMenuItems(MenuRef menu) {
    // Both titles are set in either case, so calling this again after the preference changes puts
    // the other pair back.
    const bool outline = GetPref(gThePreferences, kPrefClassicText) != 0;
    SetItemFromList(menu, kStrikeOutItem, outline ? kOutlineTitle : kStrikeOutTitle);
    SetItemFromList(menu, kShadowItem, outline ? kOutlineShadowTitle : kShadowTitle);
}

void ShellSide::CheckColorsInMenu(MenuRef menu) {
    if (!menu) return;
    // The count is checked too, so a menu with fewer than six items is not addressed past its end.
    for (MenuItemIndex item = 1; item <= 6 && item <= CountMenuItems(menu); ++item)
        CustomizeMyMenuItem(menu, item);
    const SInt32 list = GetPref(gThePreferences, kPrefColorListLength);
    // The count taken before any change tells which list the menu holds now, so only the
    // difference is added or removed.
    const UInt16 count = CountMenuItems(menu);
    if (list == 1) {
        if (count <= kColorListItem)
            AppendColorNames(menu, 7, 59);
        else if (count > 10)
            DeleteItemsAfter(menu, 63);
    } else if (list == 2) {
        // From the short list all names from 7 on are added; from the middle list, which already
        // holds 7 to 59, adding starts at 60 so that no name appears twice.
        if (count <= kColorListItem)
            AppendColorNames(menu, 7, 770);
        else if (count <= 772)
            AppendColorNames(menu, 60, 770);
    } else if (count > kColorListItem) {
        DeleteItemsAfter(menu, kColorListItem);
    }
    // The title names the change that can be chosen next, not the length now shown.
    SetItemFromList(menu, kColorListItem,
                    list == 1   ? kAllColorsTitle
                    : list == 2 ? kFewerColorsTitle
                                : kMoreColorsTitle);
}
