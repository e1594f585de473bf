// The find-style window: opening and placing it, showing a mode's settings in its items, what each item
// does, its keys, the labels that follow the mode and the modifier keys, and its sample of the style.
#include "texttools/find_style.h"

#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_hit.h"
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/window_callbacks.h"
#include "foundation/color_dialog.h"
#include "foundation/event_state.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/string_drawing.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/find_style_window_state.h"
#include "texttools/font_menus.h"
#include "texttools/fuzzy_search.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/text_tool_window_guards.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Runs a dialog that shows and edits one of three sets of style settings, chosen by
// isForHypertext: 0 searches the front text, 1 and 2 edit the two link styles. The Show helpers
// fill the controls from gFindStyleWindowState; clicks and keys change that record, and the
// controls and the sample are then redrawn from it. RunButton turns the record into a style for a
// search or for a link slot. On opening, the mode must be set first, then the menus filled, then
// the values shown, because values are looked up in the filled menus.
constexpr WindowReference kReference = kFindStyleWindowReference;
constexpr SInt16 kFontMenu = kFindStyleFontMenuID, kSizeMenu = kFindStyleSizeMenuID,
                 kColorMenu = kFindStyleColorMenuID;
// The largest size has five digits, so this leaves three places for spaces around it.
constexpr SInt32 kLongestSizeText = 8;

// Texts of string list 129.
enum : SInt16 {
    kFindText = 101,
    kSelectAllText = 103,
    kAddAllText = 104,
    kInvertAllText = 105,
    kRemoveAllText = 106,
    kSetLinkStyleText = 152,
    kFindTitle = 153,
    kLinkTitle = 154,
    kFindLabel = 157,
    kFirstLinkLabel = 158,
    kSecondLinkLabel = 159,
    kToFirstSlotText = 160,
    kToSecondSlotText = 161,
    kSampleText = 199,
    kFindPreviousText = 228,
};

// The stored mode is clamped on reading, so the result can index the settings arrays without a
// further test.
SInt16 Mode() {
    return std::clamp<SInt16>(gFindStyleWindowState.isForHypertext, 0, kFindStyleModes - 1);
}

// The include flag of check boxes 5, 6 and 8-15, and the face flag of 21-27.
SInt32* IncludeOf(SInt16 item, SInt16 mode) {
    // The table starts at bold, so a box's place is its item number less the Bold box's: item 10
    // gives entry 2, underline. Colour comes right after extended, as its box does.
    SInt32* const flags[] = {gFindStyleWindowState.boldChecked,       gFindStyleWindowState.italicChecked,
                             gFindStyleWindowState.underlineChecked,  gFindStyleWindowState.strikeoutChecked,
                             gFindStyleWindowState.dropShadowChecked, gFindStyleWindowState.condenseChecked,
                             gFindStyleWindowState.extendChecked,     gFindStyleWindowState.textColorChecked};
    if (item == kFindStyleIncludeFontItem) return &gFindStyleWindowState.fontChecked[mode];
    if (item == kFindStyleIncludeSizeItem) return &gFindStyleWindowState.sizeChecked[mode];
    if (item >= kFindStyleIncludeBoldItem && item <= kFindStyleIncludeColorItem)
        return &flags[item - kFindStyleIncludeBoldItem][mode];
    // Null tells callers that the item is no include box, so they can pass item numbers without
    // sorting them first.
    return nullptr;
}

// Works like IncludeOf for the face boxes. The Plain box gets null, because its setting lies
// outside the table and ToggleFace handles it apart.
SInt16* FaceOf(SInt16 item, SInt16 mode) {
    SInt16* const faces[] = {gFindStyleWindowState.boldSetting,       gFindStyleWindowState.italicSetting,
                             gFindStyleWindowState.underlineSetting,  gFindStyleWindowState.strikeoutSetting,
                             gFindStyleWindowState.dropShadowSetting, gFindStyleWindowState.condenseSetting,
                             gFindStyleWindowState.extendSetting};
    if (item >= kFindStyleBoldItem && item <= kFindStyleExtendItem)
        return &faces[item - kFindStyleBoldItem][mode];
    return nullptr;
}

// Null while the window is closed, which the helpers below pass on: a redraw then does nothing and
// a popup menu comes back null.
MyControlItem* Item(SInt16 item) {
    return gFindStyleWindowState.opened.dialog ? ControlFromItemNum(gFindStyleWindowState.opened.dialog, item)
                                               : nullptr;
}

MenuRef PopupMenu(SInt16 item) {
    MyControlItem* record = Item(item);
    return record ? GetMyControlPopupMenu(kReference, record) : nullptr;
}

void SetCheck(SInt16 item, bool on) {
    if (gFindStyleWindowState.opened.dialog)
        ExternalSetMyControlChecked(kReference, gFindStyleWindowState.opened.dialog, item, on);
}

void SetTitle(SInt16 item, SInt16 textIndex) {
    if (!gFindStyleWindowState.opened.dialog) return;
    Str255 text;
    GetOrvalisString(kProgramTexts, textIndex, text);
    SetMyControlTitle(kReference, gFindStyleWindowState.opened.dialog, item, text);
}

void RedrawItem(SInt16 item) {
    if (MyControlItem* record = Item(item))
        DrawAMyDialogButton(kReference, gFindStyleWindowState.opened.dialog, record, false, false);
}

// The font popup's item naming the family; 0 when the family is not installed.
SInt16 FontItem(SInt16 family) {
    // Items are matched by the family's name, because the menu is built from names and an item's
    // number says nothing about the family. A family without a name is given up before the search.
    MenuRef menu = PopupMenu(kFindStyleFontPopup);
    if (!menu) return 0;
    Str255 name, text;
    GetFontName(family, name);
    if (name[0] == 0) return 0;
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        GetMenuItemText(menu, item, text);
        if (PStringView(text) == PStringView(name)) return SInt16(item);
    }
    return 0;
}

// The colour popup's check mark and the swatch, whose value, maximum and minimum carry red, green, blue.
void ShowColor(SInt16 mode) {
    const RGBColor color = gFindStyleWindowState.colorValue[mode];
    if (MyControlItem* record = Item(kFindStyleColorPopup)) {
        SInt16 choice = FindColorInClut(&color, 0);
        MenuRef menu = GetMyControlPopupMenu(kReference, record);
        // A colour that is not in the list, or whose entry lies past the end of the present menu,
        // is shown as the default item. The stored colour itself is not changed, and the swatch
        // below still shows it.
        if (choice < 1 || choice == kNotAColor || choice == kDefaultColor || choice == kColorListSwitch ||
            !menu || choice > SInt16(CountMenuItems(menu)))
            choice = kDefaultColor;
        SetMyControlPopupChoice(kReference, gFindStyleWindowState.opened.dialog, record, choice);
    }
    // Widened to 32 bits because the call takes the addresses of SInt32 values.
    const SInt32 red = color.red, green = color.green, blue = color.blue;
    ExternalSetMyControlValues(kReference, gFindStyleWindowState.opened.dialog, kFindStyleSwatchItem, &red,
                               &green, &blue);
}

void ShowSize(SInt16 mode, bool selectText) {
    const std::string text = std::to_string(gFindStyleWindowState.sizeValue[mode]);
    SetMyControlEditText(kReference, gFindStyleWindowState.opened.dialog, kFindStyleSizeField, text.data(),
                         SInt32(text.size()), kMyEditText);
    // Selecting the whole number lets the next key replace it. The end offset is far beyond the
    // five digits a size can have.
    if (selectText)
        SetMyControlEditSetPosition(kReference, gFindStyleWindowState.opened.dialog, kFindStyleSizeField, 0,
                                    0x7FFF);
    // A size that is not listed, such as 13, gives item 0.
    SetMyControlPopupChoice(kReference, gFindStyleWindowState.opened.dialog, Item(kFindStyleSizePopup),
                            FindStyleSizeItem(gFindStyleWindowState.sizeValue[mode]));
}

void ShowFaces(SInt16 mode) {
    SetCheck(kFindStylePlainItem, gFindStyleWindowState.plainSetting[mode] != 0);
    for (SInt16 item = kFindStyleBoldItem; item <= kFindStyleExtendItem; ++item)
        SetCheck(item, *FaceOf(item, mode) != 0);
}

// Item 17 read as a size: a number above 0 becomes the size (held within 1-32767); anything else leaves it.
void ReadSizeField() {
    if (!gFindStyleWindowState.opened.dialog) return;
    // One byte longer than is read, so the text stays ended by a zero.
    char buffer[kLongestSizeText + 1] = {};
    SInt32 length = kLongestSizeText, total = 0;
    if (GetMyControlEditText(kReference, gFindStyleWindowState.opened.dialog, kFindStyleSizeField, 0,
                             kLongestSizeText, buffer, &length, &total) != noErr)
        return;
    // More characters than a size has: the field holds no size.
    if (total > kLongestSizeText) return;
    const SInt16 size = FindStyleSizeFromText(buffer, std::clamp<SInt32>(length, 0, kLongestSizeText));
    // An emptied field keeps the last size, so a number can be deleted and typed anew without the
    // style passing through 0.
    if (size <= 0) return;
    const SInt16 mode = Mode();
    // The sample is redrawn just when the size differs, since this runs after key strokes that may
    // not change the number.
    if (size != gFindStyleWindowState.sizeValue[mode]) {
        gFindStyleWindowState.sizeValue[mode] = size;
        RedrawItem(kFindStyleSampleItem);
    }
    // The popup follows the field, but the field's own text is left alone: rewriting it here would
    // disturb the caret while someone types. Typing 1 and then 2 makes the size first 1, then 12.
    SetMyControlPopupChoice(kReference, gFindStyleWindowState.opened.dialog, Item(kFindStyleSizePopup),
                            FindStyleSizeItem(size));
}

// Takes the popup's item number. With size 18, item 4 leaves 18 and the larger item gives 19; the
// result is written to both the record and the field.
void ChooseSize(SInt16 choice) {
    const SInt16 mode = Mode();
    SInt16 size = gFindStyleWindowState.sizeValue[mode];
    if (choice == kFindStyleOtherSizeItem) {
        // An answer of 0 or less from the size dialog leaves the size as it was.
        const SInt16 asked = DoSizeDialogStartingAt(size);
        if (asked > 0) size = std::clamp(asked, kSmallestStyleSize, kLargestStyleSize);
    } else {
        // The global size matters just for choice 0, where nothing was picked.
        size = FindStyleSizeOfChoice(choice, size, gGlobalSize);
    }
    gFindStyleWindowState.sizeValue[mode] = size;
    ShowSize(mode, false);
    RedrawItem(kFindStyleSampleItem);
}

void ChooseFont() {
    MenuRef menu = PopupMenu(kFindStyleFontPopup);
    MyControlItem* record = Item(kFindStyleFontPopup);
    // The popup record's maximum carries the chosen item, so it is checked against the menu before
    // it is used as an item number.
    if (!menu || !record || record->maximum < 1 || record->maximum > SInt32(CountMenuItems(menu))) return;
    const MenuItemIndex chosen = MenuItemIndex(record->maximum);
    Str255 name;
    GetMenuItemText(menu, chosen, name);
    // The name is tried first and the menu's own lookup second. Family 0 from both means no font
    // was identified, and the old one stays.
    SInt16 family = FindFontFamilyByName(name, false);
    if (family == 0) family = GetFontFamilyFromMenuSelection(menu, chosen);
    if (family == 0) return;
    gFindStyleWindowState.fontValue[Mode()] = family;
    RedrawItem(kFindStyleSampleItem);
}

void ChooseColor() {
    MyControlItem* record = Item(kFindStyleColorPopup);
    if (!record) return;
    const SInt16 choice = SInt16(record->maximum);
    const SInt16 mode = Mode();
    RGBColor color = gFindStyleWindowState.colorValue[mode];
    bool chosen = false;
    // Three kinds of item share this popup: the list switch, the default item that opens the
    // colour dialog, and the listed colours. Just the last two can set chosen.
    if (choice == kColorListSwitch) {
        // A longer or shorter list for every colour menu; no colour is chosen.
        SInt32 list = GetPref(gThePreferences, kPrefColorListLength);
        // The length steps up by one until it reaches the full list, and then starts again at the
        // short one.
        ChangePref(kPrefColorListLength, list >= kFullColorList ? kShortColorList : list + 1);
        CheckColorsInFindStyle();
    } else if (choice == kDefaultColor) {
        chosen = GetColorDialog(0, &color);
    } else if (choice > 0 && choice != kNotAColor) {
        chosen = GetOVColor(choice, &color, 0);
    }
    if (chosen) gFindStyleWindowState.colorValue[mode] = color;
    // Run even when no colour was chosen: the popup then still stands on the switch or on a
    // dismissed dialog's item, and this puts it back on the stored colour.
    ShowColor(mode);
    RedrawItem(kFindStyleSwatchItem);
    RedrawItem(kFindStyleSampleItem);
}

void ToggleFace(SInt16 item) {
    const SInt16 mode = Mode();
    if (item == kFindStylePlainItem) {
        // Switching Plain on clears the seven faces below; switching it off touches no face.
        gFindStyleWindowState.plainSetting[mode] = gFindStyleWindowState.plainSetting[mode] ? 0 : 1;
        // Plain means no face at all.
        if (gFindStyleWindowState.plainSetting[mode])
            for (SInt16 face = kFindStyleBoldItem; face <= kFindStyleExtendItem; ++face)
                *FaceOf(face, mode) = 0;
    } else if (SInt16* face = FaceOf(item, mode)) {
        *face = *face ? 0 : 1;
        // A face that is switched on ends Plain, so the two are not shown checked together.
        if (*face) gFindStyleWindowState.plainSetting[mode] = 0;
    }
    // One click can change several boxes, so the whole group is shown again and not just the
    // clicked one.
    ShowFaces(mode);
    RedrawItem(kFindStyleSampleItem);
}

void RedrawWindow() {
    if (gFindStyleWindowState.opened.window)
        RedrawMyDialogWindow(kReference, gFindStyleWindowState.opened.dialog);
}

// Fits the window's user-item callback to the public drawing routine. Other items are ignored, as
// the callback is set for the window as a whole.
void DrawSampleItem(MyControlItem* record, bool, const Rect* rect) {
    if (!record || record->itemNumber != kFindStyleSampleItem) return;
    DrawFindStyleUserItemCallback(kFindStyleSampleItem, gFindStyleWindowState.opened.dialog, rect);
}

// The text of the front window that mode 0 works on; none when another window is in front.
FindTarget StyleTarget() {
    return PickFindTarget(nullptr, false);
}

// Item 1 in a link mode: the pair becomes the hypertext window's style of that slot.
void SetLinkStyle(SInt16 mode, const HypertextInclude& include, const WETextStyle& style) {
    // Mode 1 edits slot 0 and mode 2 edits slot 1.
    const int slot = mode - 1;
    gHypertextWindowState.includes[slot] = include;
    HypertextStyle& link = gHypertextWindowState.style[slot];
    // Cleared first, so fields that are not copied below return to their defaults and do not keep
    // values from the slot's former style.
    link = HypertextStyle{};
    link.font = style.font;
    link.face = style.face;
    link.size = style.size;
    link.red = style.color.red;
    link.green = style.color.green;
    link.blue = style.color.blue;
    // Both calls come after the slot is filled, so that they find the new style in it.
    ConsistifyHypertextWindowSample(SInt16(slot));
    CheckHyperSaveButtonColor();
}

bool RunButton(SInt16 item, UInt16 modifiers) {
    const SInt16 mode = Mode();
    // Must come before the settings are turned into a style; otherwise a number still standing in
    // the field would be missed by this search.
    ReadSizeField();
    HypertextInclude include{};
    WETextStyle style{};
    FindStyleWindowValuesToStyle(&include, &style, mode);
    if (mode != 0) {
        if (item == kFindStyleFindItem) {
            SetLinkStyle(mode, include, style);
        } else {
            // In a link mode the second button moves to the other slot: 3 - 1 = 2 and 3 - 2 = 1.
            // Nothing is stored in the slot being left; its settings stay in the record under its
            // own mode.
            SetFindStyleWindowForHypertext(SInt16(3 - mode));
            CheckHyperSaveButtonColor();
        }
        return false;
    }
    const FindTarget target = StyleTarget();
    if (target.source < 0) return false;
    // Stays false for the second button however many runs it selects: the result speaks for a
    // single find.
    bool found = false;
    if (item == kFindStyleFindItem) {
        SInt32 length = 0;
        // Shift searches backward, and the start of -1 makes the search go from the selection.
        const SInt32 at = FindNextStyleInText(target.source, &style, FindStyleMask(include), &length,
                                              (modifiers & shiftKey) != 0, -1, 0);
        found = at >= 0;
        if (found)
            WESetSelection(at, at + length, kWESelectSet, target.we);
        else
            SysBeep(1);
    } else {
        SelectAllStyleRuns(target.source, target.we, style, FindStyleMask(include), modifiers);
    }
    UpdateFindTarget(target);
    // The new hilites are drawn into the text's port: shown now, not at the window's next redraw.
    if (WindowPtr front = FrontNonFloatingWindow()) QDFlushPortBuffer(GetWindowPort(front), nullptr);
    return found;
}

void FillFontMenu(MenuRef menu) {
    if (!menu) return;
    for (SInt16 family : ListFontFamilies()) {
        Str255 name;
        GetFontName(family, name);
        // Families without a name are left out, as they would make blank items that FontItem could
        // not match.
        if (name[0] > 0) AppendMenuItemText(menu, name);
    }
    // Each family shown in its own face, as the preference allows.
    SetFontMenuFonts(menu, true);
}

} // namespace

// Prepares the controls once per opening. It needs the dialog's items but not the mode, and it has
// to run before FindStyleWindowSetValues.
void InitializeFindStyleButtons(MyDialogHandle dialog) {
    if (!dialog) return;
    const std::pair<SInt16, SInt16> popups[] = {{kFindStyleFontPopup, kFontMenu},
                                                {kFindStyleSizePopup, kSizeMenu},
                                                {kFindStyleColorPopup, kColorMenu}};
    // The kind is set before the menu is attached, and the font and colour menus are filled
    // afterwards through the popup that then owns them.
    for (const auto& [item, menu] : popups) {
        SetMyControlKind(kReference, dialog, item, kMyPopup, 0);
        if (MyControlItem* record = ControlFromItemNum(dialog, item))
            SetMyControlPopupMenu(kReference, record, menu);
    }
    if (MyControlItem* record = ControlFromItemNum(dialog, kFindStyleFontPopup))
        FillFontMenu(GetMyControlPopupMenu(kReference, record));
    if (MyControlItem* record = ControlFromItemNum(dialog, kFindStyleColorPopup))
        CheckColorsInMenu(GetMyControlPopupMenu(kReference, record));
    SetMyControlKind(kReference, dialog, kFindStyleSwatchItem, kMyIndicatorLight, 0);
    if (MyControlItem* record = ControlFromItemNum(dialog, kFindStyleFindItem)) record->value = 5;
    // The box starts from the record, so it shows the setting kept there from before the window
    // opened.
    ExternalSetMyControlChecked(kReference, dialog, kFindStyleTranslucentItem,
                                gFindStyleWindowState.translucency.on);
}

void FindStyleWindowSetValues(MyDialogHandle dialog) {
    // Refuses a dialog other than the open one, because the helpers below write to the open one
    // whatever was passed.
    if (!dialog || dialog != gFindStyleWindowState.opened.dialog) return;
    const SInt16 mode = Mode();
    // The range runs over an item between the size and bold boxes that has no flag; IncludeOf
    // gives null there and it is skipped.
    for (SInt16 item = kFindStyleIncludeFontItem; item <= kFindStyleIncludeColorItem; ++item)
        if (SInt32* include = IncludeOf(item, mode)) SetCheck(item, *include != 0);
    SetMyControlPopupChoice(kReference, dialog, Item(kFindStyleFontPopup),
                            FontItem(gFindStyleWindowState.fontValue[mode]));
    // The text is selected and then the field gets the keyboard, so typing a size straight away
    // replaces the one shown.
    ShowSize(mode, true);
    SetMyControlEditFocus(kReference, dialog, kFindStyleSizeField, true);
    ShowFaces(mode);
    ShowColor(mode);
    RedrawItem(kFindStyleSampleItem);
}

void OpenFindStyleWindow(SInt16 mode) {
    if (gFindStyleWindowState.opened.window) {
        // Open already: the values are reloaded in the present mode, whatever was asked.
        if (Mode() == 0) GetStyleForFindStyleDialog();
        FindStyleWindowSetValues(gFindStyleWindowState.opened.dialog);
        SelectWindow(gFindStyleWindowState.opened.window);
        RedrawWindow();
        return;
    }
    // The mode goes with the window; a window that could not open leaves it as it was.
    const SInt16 before = gFindStyleWindowState.isForHypertext;
    // Set before the window opens, because SetUpFindStyleWindow reads the mode to decide which
    // settings to load and show.
    gFindStyleWindowState.isForHypertext = std::clamp<SInt16>(mode, 0, kFindStyleModes - 1);
    if (!OpenToolWindow(kReference)) gFindStyleWindowState.isForHypertext = before;
}

bool SetUpFindStyleWindow(WindowPtr) {
    MyWindowCallbacks callbacks;
    callbacks.userItem = DrawSampleItem;
    SetMyWindowCallbacks(kReference, callbacks);
    // Finding in text starts from the style at the selection; the link modes start from the link styles
    // they were given.
    if (Mode() == 0) GetStyleForFindStyleDialog();
    // The font menu has to be filled before the values are shown: FontItem searches it by name and
    // would answer 0 in an empty menu.
    InitializeFindStyleButtons(gFindStyleWindowState.opened.dialog);
    FindStyleWindowSetValues(gFindStyleWindowState.opened.dialog);
    return true;
}

void FindStyleWindowShown(WindowPtr) {
    // None of the label numbers is 0, so clearing the remembered ones makes the next call set the
    // title and the three labels afresh on the new window.
    gFindStyleWindowState.findMessage = gFindStyleWindowState.findAllMessage =
        gFindStyleWindowState.includeMessage = gFindStyleWindowState.titleMessage = 0;
    RetitleFindStyleButtons(0);
    RedrawWindow();
    ConsistifyHypertextStyleButton();
}

void CloseFindStyleWindow(SInt16 alreadyGone) {
    CloseToolWindow(kReference, alreadyGone != 0);
    // Reset before the hypertext window's style button is brought into line, so that the button
    // finds no link mode in force.
    gFindStyleWindowState.isForHypertext = 0;
    ConsistifyHypertextStyleButton();
    SetPortByReference(kPrompterWindowReference);
}

void NewFindStyleWindowSize(SInt16, SInt16) {}

MenuRef GetFindStyleFontMenu() {
    return gFindStyleWindowState.opened.window ? PopupMenu(kFindStyleFontPopup) : nullptr;
}

// Called when the list length changes. The menu is adjusted first, since ShowColor checks its
// choice against the number of items the menu then has.
void CheckColorsInFindStyle() {
    if (!gFindStyleWindowState.opened.window || !gFindStyleWindowState.opened.dialog) return;
    if (MenuRef menu = PopupMenu(kFindStyleColorPopup)) CheckColorsInMenu(menu);
    ShowColor(Mode());
    RedrawItem(kFindStyleColorPopup);
}

void SetFindStyleWindowForHypertext(SInt16 mode) {
    if (!gFindStyleWindowState.opened.window || !gFindStyleWindowState.opened.dialog) return;
    // The mode goes first: the values, the labels and the sample below are chosen by it.
    gFindStyleWindowState.isForHypertext = std::clamp<SInt16>(mode, 0, kFindStyleModes - 1);
    FindStyleWindowSetValues(gFindStyleWindowState.opened.dialog);
    // The keys held at this moment are used, so the labels are right at once and need not wait for
    // the next tick.
    RetitleFindStyleButtons(GetCurrentKeyModifiers());
    RedrawWindow();
    ConsistifyHypertextStyleButton();
}

// Loads the present mode's settings from the run at the start of the selection. With no target or
// an empty text the settings stay as they were.
void GetStyleForFindStyleDialog() {
    const FindTarget target = PickFindTarget(nullptr, false);
    if (target.source < 0 || !target.we) return;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, target.we);
    const SInt32 length = WEGetTextLength(target.we);
    if (length <= 0) return;
    WERunInfo run;
    // A caret at the very end has no character after it, so the last one is used: in a text of 10,
    // offset 10 becomes 9.
    WEGetRunInfo(std::clamp(start, SInt32(0), length - 1), &run, target.we);
    // The null include record keeps the boxes that say what to compare; just the style changes.
    StyleToFindStyleWindowValues(nullptr, &run.style.style, Mode());
}

void ShowStyleOfSelectionInFindStyle() {
    GetStyleForFindStyleDialog();
    // The present mode is passed back in, so it stays; the call is there to refresh the values and
    // labels. With the window closed it does nothing, but the style has been loaded.
    SetFindStyleWindowForHypertext(gFindStyleWindowState.isForHypertext);
}

void ToggleFindStyleForHypertext() {
    // Closes just a window that is in a link mode. One open for finding in text goes on below and
    // is switched over.
    if (gFindStyleWindowState.opened.window && gFindStyleWindowState.isForHypertext != 0) {
        CloseFindStyleWindow(0);
        return;
    }
    // Both slots are loaded before the window shows either, so changing between them later needs
    // no new read from the hypertext window. Slot 0 fills mode 1 and slot 1 fills mode 2.
    for (SInt16 slot = 0; slot < 2; ++slot) {
        const HypertextStyle& link = gHypertextWindowState.style[slot];
        WETextStyle style{};
        style.font = link.font;
        style.face = link.face;
        // A link style without a size is shown at 12; passed on as 0, it would be held at 1.
        style.size = link.size > 0 ? link.size : 12;
        style.color = RGBColor{link.red, link.green, link.blue};
        StyleToFindStyleWindowValues(&gHypertextWindowState.includes[slot], &style, SInt16(slot + 1));
    }
    if (gFindStyleWindowState.opened.window)
        SetFindStyleWindowForHypertext(1);
    else
        OpenFindStyleWindow(1);
}

void UpdateFindStyleWindow() {
    if (gFindStyleWindowState.opened.dialog)
        UpdateMyDialogWindow(kReference, gFindStyleWindowState.opened.dialog, 0);
}

SInt16 FindStyleSampleSize(ConstStr255Param text, SInt16 size, const Rect& box) {
    const SInt16 width = SInt16(box.right - box.left), height = SInt16(box.bottom - box.top);
    // Measures with the port's present size, so TextSize must be called before each test. The font
    // and face must have been set by the caller.
    const auto fits = [&] {
        FontInfo info{};
        GetFontInfo(&info);
        // With ascent 12, descent 3 and leading 1 a line takes 16, so two lines need 32 and a box
        // 30 high refuses that size.
        if (2 * (info.ascent + info.descent + info.leading) > height) return false;
        // The text is a Pascal string: its length is in byte 0 and its characters start at 1.
        // Words are measured one by one, because a line may break between them but not inside
        // them.
        for (SInt16 at = 1; at <= text[0];) {
            SInt16 end = at;
            while (end <= text[0] && text[end] != ' ')
                ++end;
            if (end > at && TextWidth(text, at, SInt16(end - at)) > width) return false;
            // Steps over the space. Two spaces in a row give an empty word, which the test above
            // leaves unmeasured.
            at = SInt16(end + 1);
        }
        return true;
    };
    constexpr SInt16 kSmallest = 6;
    // The sample is not drawn below 6, so a style of size 3 is shown at 6.
    const SInt16 wanted = std::max(size, kSmallest);
    size = wanted;
    TextSize(size);
    // Down by tenths to a size that fits, then up a point at a time to the largest that does.
    while (size > kSmallest && !fits()) {
        // From 100 the sizes tried are 90, 81, 72, 64. Large steps matter because a size may be as
        // high as 32767. The floor of 6 ends the loop even when nothing fits.
        size = std::max(kSmallest, SInt16(std::min(size - 1, size * 9 / 10)));
        TextSize(size);
    }
    // If 81 was too large and 72 fits, this tries 73, 74 and so on, and stops at the first that
    // fails.
    while (size < wanted) {
        TextSize(SInt16(size + 1));
        if (!fits()) break;
        ++size;
    }
    // A failed try leaves the port one point too large, so the size is set once more.
    TextSize(size);
    return size;
}

void DrawFindStyleUserItemCallback(SInt16 item, MyDialogHandle, const Rect* rect) {
    if (item != kFindStyleSampleItem || !rect) return;
    const SInt16 mode = Mode();
    // The port's font, size, face and colours are kept here and put back at the end, so that
    // drawing the sample does not alter later drawing in the same port.
    GrafPtr port = nullptr;
    GetPort(&port);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    RGBColor ink, paper;
    GetForeColor(&ink);
    GetBackColor(&paper);
    // The second link slot's sample stands out, so the two slots are not taken for each other.
    const RGBColor back = mode == 2 ? RGBColor{0xD8D8, 0xE8E8, 0xFFFF} : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    // Set before erasing, because EraseRect fills with the background colour.
    RGBBackColor(&back);
    EraseRect(rect);
    HypertextInclude include{};
    WETextStyle style{};
    FindStyleWindowValuesToStyle(&include, &style, mode);
    // Font and face have to be in the port before the sample's size is worked out, as that
    // measures with them.
    TextFont(style.font);
    TextSize(style.size);
    TextFace(style.face);
    RGBForeColor(&style.color);
    Str255 text;
    GetOrvalisString(kProgramTexts, kSampleText, text);
    Rect inner = *rect;
    InsetRect(&inner, 2, 2);
    // A size too large for the box is shown smaller rather than cut inside a word.
    FindStyleSampleSize(text, style.size, inner);
    DrawStringInBox(&inner, text, 0, 100, false);
    TextFont(font);
    TextSize(size);
    TextFace(face);
    RGBForeColor(&ink);
    RGBBackColor(&paper);
}

// Works out the four texts first and then sets just those that differ from the ones last put up.
// Frequent calls therefore cause no redrawing while the keys and the mode stay the same.
void RetitleFindStyleButtons(UInt16 modifiers) {
    if (!gFindStyleWindowState.opened.window || !gFindStyleWindowState.opened.dialog) return;
    const SInt16 mode = Mode();
    const bool shift = modifiers & shiftKey, command = modifiers & cmdKey;
    SInt16 title = kFindTitle, find = kFindText, all = kSelectAllText, label = kFindLabel;
    if (mode == 0) {
        find = shift ? kFindPreviousText : kFindText;
        // Both keys together are tested first; otherwise Shift with Command would be taken for
        // Shift alone.
        all = shift && command ? kRemoveAllText
              : shift          ? kAddAllText
              : command        ? kInvertAllText
                               : kSelectAllText;
    } else {
        title = kLinkTitle;
        find = kSetLinkStyleText;
        label = mode == 1 ? kFirstLinkLabel : kSecondLinkLabel;
        // The button names the slot it leads to, which is the other one, while the label names the
        // present one.
        all = mode == 1 ? kToSecondSlotText : kToFirstSlotText;
    }
    if (title != gFindStyleWindowState.titleMessage) {
        gFindStyleWindowState.titleMessage = title;
        Str255 text;
        GetOrvalisString(kProgramTexts, title, text);
        SetWTitle(gFindStyleWindowState.opened.window, text);
    }
    if (find != gFindStyleWindowState.findMessage) {
        gFindStyleWindowState.findMessage = find;
        SetTitle(kFindStyleFindItem, find);
    }
    if (all != gFindStyleWindowState.findAllMessage) {
        gFindStyleWindowState.findAllMessage = all;
        SetTitle(kFindStyleAllItem, all);
    }
    if (label != gFindStyleWindowState.includeMessage) {
        gFindStyleWindowState.includeMessage = label;
        SetTitle(kFindStyleLabelItem, label);
    }
}

bool MouseInFindStyleWindow(const EventRecord& event, MyDialogHandle dialog, Point point, SInt16 item) {
    if (!dialog || dialog != gFindStyleWindowState.opened.dialog) return false;
    // Item 0 stands for a real click, which is located and tracked. With an item number the action
    // runs directly, as the Return key does.
    if (item == 0) {
        item = MyControlItemAt(dialog, point);
        MyControlItem* record = ControlFromItemNum(dialog, item);
        if (!record) return false;
        const UInt16 kind = record->kind & kMyKindMask;
        // Tracking that answers 0 ends the click without any action.
        if (TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, point) == 0) return false;
        if (kind == kMyEditText) return false;
        // The window may have been closed while the button was held.
        if (dialog != gFindStyleWindowState.opened.dialog) return false;
    }
    const SInt16 mode = Mode();
    switch (item) {
    case kFindStyleFindItem:
    case kFindStyleAllItem:
        return RunButton(item, event.modifiers);
    case kFindStyleTranslucentItem:
        gFindStyleWindowState.translucency.on = !gFindStyleWindowState.translucency.on;
        SetCheck(kFindStyleTranslucentItem, gFindStyleWindowState.translucency.on);
        // Half opaque when on, fully opaque when off, applied at once to the open window.
        SetWindowAlpha(gFindStyleWindowState.opened.window,
                       gFindStyleWindowState.translucency.on ? 0.5f : 1.0f);
        return false;
    case kFindStyleFontPopup:
        ChooseFont();
        return false;
    case kFindStyleSizeField:
        ReadSizeField();
        return false;
    case kFindStyleSizePopup:
        // As in the other popups, the record's maximum carries the chosen item.
        if (MyControlItem* record = Item(kFindStyleSizePopup)) ChooseSize(SInt16(record->maximum));
        return false;
    case kFindStyleColorPopup:
        ChooseColor();
        return false;
    default:
        break;
    }
    // The remaining items are told apart by table: an include box has a flag here, and Plain and
    // the faces follow below. Other items do nothing.
    if (SInt32* include = IncludeOf(item, mode)) {
        *include = *include ? 0 : 1;
        // The sample is not redrawn, because it shows the style and not which parts of it are
        // compared.
        SetCheck(item, *include != 0);
    } else if (item >= kFindStylePlainItem && item <= kFindStyleExtendItem) {
        ToggleFace(item);
    }
    return false;
}

void KeyInFindStyleWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                          const PlatformEvent& key) {
    switch (key.charCode) {
    case kReturnCharCode:
    case kEnterCharCode: {
        // Return finds (or sets the link style) and always closes the window.
        if (gFindStyleRunningReturn) return;
        // Set while the find runs, so a Return that arrives during it is dropped and cannot start
        // a second find or close the window underneath the first.
        gFindStyleRunningReturn = true;
        EventRecord press = event;
        // The modifiers come from the key stroke, so Shift with Return finds backward as Shift
        // with a click does.
        press.modifiers = key.modifiers;
        // The point is left empty since the item is named and nothing is tracked.
        MouseInFindStyleWindow(press, dialog, Point{}, kFindStyleFindItem);
        gFindStyleRunningReturn = false;
        CloseFindStyleWindow(0);
        return;
    }
    default:
        // The field takes the key first, so that the size read below already includes it.
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        // The size follows each key stroke.
        if (dialog == gFindStyleWindowState.opened.dialog) ReadSizeField();
        return;
    }
}

// Passes on the current event record, which supplies the modifiers, and item 0, so the click is
// located and tracked.
void FindStyleWindowClick(const PlatformEvent&, Point point) {
    if (gFindStyleWindowState.opened.dialog)
        MouseInFindStyleWindow(curEvent, gFindStyleWindowState.opened.dialog, point, 0);
}
