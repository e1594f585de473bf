// The search dictionary window: opening and placing it, its items and what they do, its keys, and the
// word-list and length pop-ups. The search itself and the strip of found words have files of their own.
#include "texttools/search_dict_window.h"
#include "foundation/click_kinds.h"
#include "prefs/prefs_changed.h"
#include "session/prompter_state.h"
#include "texttools/help_window_state.h"

#include "controls/control_drawing.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/sliding_pictures.h"
#include "controls/window_callbacks.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/folder_menus.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "platform/clipboard.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "prefs/saved_window_places.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/search_dict_parts.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_window_guards.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

#include <algorithm>
#include <string>

using namespace search_dict;

namespace search_dict {

constexpr SInt16 kWindowID = kSearchDictWindowID, kDialogID = kSearchDictDialogID;
// FieldText sizes its buffer from this, and the calls that select a whole field reach one past it.
constexpr SInt32 kLongestField = 254;
// This is the speed given to a running strip: positive for running back, negative for running on.
constexpr SInt32 kStripStep = 15;
constexpr SInt16 kFrameColourBox = 205;

// This is a Pascal string: the leading 8 is the length of the letters after it.
constexpr UInt8 kWordListFilter[] = {8, 'w', 'o', 'r', 'd', 'l', 'i', 's', 't'};
// The name is cut to this length only for the stored setting; the list is loaded by its full name.
constexpr SInt16 kWordListNameLimit = 31;
constexpr const char* kNoDefaultListMessage = "Default word list file not found";

// The item is looked up in the dialog now open. The answer can be null, and a pointer kept from
// earlier may no longer hold once the window closes.
MyControlItem* Item(SInt16 item) {
    return ControlFromItemNum(gSearchDictWindowState.opened.dialog, item);
}

std::string ProgramText(SInt16 index) {
    Str255 text;
    GetOrvalisString(kProgramTexts, index, text);
    return std::string(PStringView(text));
}

void SetTitle(SInt16 item, const std::string& title) {
    if (!gSearchDictWindowState.opened.dialog) return;
    Str255 text;
    // A title longer than a Pascal string can hold is cut to 255 characters.
    SetPString(text, title.substr(0, 255));
    SetMyControlTitle(kReference, gSearchDictWindowState.opened.dialog, item, text);
}

std::string FieldText(SInt16 item) {
    char buffer[kLongestField + 2] = {};
    SInt32 length = kLongestField, total = 0;
    if (GetMyControlEditText(kReference, gSearchDictWindowState.opened.dialog, item, 0, kLongestField, buffer,
                             &length, &total) != noErr)
        return {};
    // The length reported is limited to what the buffer was offered: 300 would be read as 254. If
    // the field cannot be read, the text is empty.
    return std::string(buffer, size_t(std::clamp<SInt32>(length, 0, kLongestField)));
}

void SetField(SInt16 item, const std::string& text) {
    SetMyControlEditText(kReference, gSearchDictWindowState.opened.dialog, item, text.data(),
                         SInt32(text.size()), kMyEditText);
}

// The search writes the settings through this and InitializeItems reads them back, so a new field
// needs a case here and a place in both loops.
std::string* FieldSetting(SInt16 field) {
    switch (field) {
    case kSearchDictAvailableField:
        return &gSearchDictWindowState.available;
    case kSearchDictRequiredField:
        return &gSearchDictWindowState.required;
    case kSearchDictPossibleField:
        return &gSearchDictWindowState.possibleSingle;
    case kSearchDictNotField:
        return &gSearchDictWindowState.notAllowed;
    case kSearchDictTemplateField:
        return &gSearchDictWindowState.wordTemplate;
    default:
        return nullptr;
    }
}

// The minimum and maximum checks are not here, because their state is kept as an item number where
// 0 means off. Items that are no check box give null.
bool* CheckSetting(SInt16 item) {
    switch (item) {
    case kSearchDictTranslucentItem:
        return &gSearchDictWindowState.translucency.on;
    case kSearchDictRequiredCheck:
        return &gSearchDictWindowState.requiredOn;
    case kSearchDictPossibleCheck:
        return &gSearchDictWindowState.possibleSingleOn;
    case kSearchDictNotCheck:
        return &gSearchDictWindowState.notAllowedOn;
    case kSearchDictTemplateCheck:
        return &gSearchDictWindowState.wordTemplateOn;
    case kSearchDictListsOnlyItem:
        return &gSearchDictWindowState.wordListsOnly;
    case kSearchDictScriptItem:
        return &gSearchDictWindowState.searchScript;
    default:
        return nullptr;
    }
}

MenuRef PopupMenu(SInt16 item) {
    return GetMyControlPopupMenu(kReference, Item(item));
}

// A pop-up keeps its chosen item in the record's maximum. A missing item gives 0, which PopupText
// turns into an empty text.
SInt16 PopupChoice(SInt16 item) {
    const MyControlItem* record = Item(item);
    return record ? SInt16(record->maximum) : 0;
}

std::string PopupText(SInt16 item, SInt16 choice) {
    Str255 text{0};
    if (choice > 0) GetMyControlPopupText(kReference, Item(item), choice, text);
    return std::string(PStringView(text));
}

// The number an item of a length pop-up stands for; 0 when it is none.
SInt32 LengthOfItem(SInt16 popup, SInt16 choice) {
    const std::string text = PopupText(popup, choice);
    SInt32 n = 0;
    // One character that is not a digit makes the whole item no number. The cap at each digit
    // keeps the sum from overflowing: "12" gives 12 and "12345" gives 9999.
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        n = std::min<SInt32>(n * 10 + (c - '0'), 9999);
    }
    return n;
}

// The text the search reads and the view that shows it.
SInt16 SearchedSource() {
    // This and SearchedView must follow the same switch, or the search would read one text and
    // select in another.
    return gSearchDictWindowState.searchScript ? kSourceScript : kSourceDictionary;
}

WEReference SearchedView() {
    return gSearchDictWindowState.searchScript ? ScrollWEHandle : DictionaryWEHandle;
}

std::string ChosenListName() {
    return PopupText(kSearchDictListPopup, PopupChoice(kSearchDictListPopup));
}

void ShowCount(SInt32 count) {
    // The running search calls this too, so the count is pushed to the screen at once without
    // waiting for the event loop.
    SetTitle(kSearchDictCountItem, std::to_string(count));
    if (gSearchDictWindowState.opened.window)
        QDFlushPortBuffer(GetWindowPort(gSearchDictWindowState.opened.window), nullptr);
}

void RedrawWindow() {
    if (gSearchDictWindowState.opened.window)
        RedrawMyDialogWindow(kReference, gSearchDictWindowState.opened.dialog);
}

void FillLengthPopup(SInt16 popup, SInt16 menuID, SInt16 value, SInt16 fallback) {
    MyControlItem* record = Item(popup);
    SetMyControlKind(kReference, gSearchDictWindowState.opened.dialog, popup, kMyPopup, 0);
    SetMyControlPopupMenu(kReference, record, menuID);
    // A value of 0 means the limit is off. The pop-up then shows the fallback, but the setting
    // itself stays 0.
    const SInt16 wanted = value > 0 ? value : fallback;
    // The menu grows to hold the choice kept from an earlier run.
    if (MenuRef menu = PopupMenu(popup))
        while (wanted >= CountMenuItems(menu) && CountMenuItems(menu) > 0)
            ConsistifySearchDictMinMaxMenu(menu, SInt16(CountMenuItems(menu)), wanted);
    // The choice is set last, because the menu may first have to grow until the wanted item is one
    // of its numbers.
    SetMyControlPopupChoice(kReference, gSearchDictWindowState.opened.dialog, record, wanted);
}

void ChooseLength(SInt16 popup, SInt16 previous) {
    MenuRef menu = PopupMenu(popup);
    // If the last item was chosen, the menu grows and the choice from before the click comes back,
    // so the request for more numbers is never itself taken as a length.
    const SInt16 chosen = ConsistifySearchDictMinMaxMenu(menu, PopupChoice(popup), previous);
    SetMyControlPopupChoice(kReference, gSearchDictWindowState.opened.dialog, Item(popup), chosen);
    SInt16& value = popup == kSearchDictMinimumPopup ? gSearchDictWindowState.minimumItem
                                                     : gSearchDictWindowState.maximumItem;
    // A limit that is off must stay 0. The new choice then just waits in the pop-up until the
    // check box is turned on.
    if (value != 0) value = chosen;
}

// ---- Lights and titles ----

void SetLight(SInt16 item, bool on) {
    MyControlItem* light = Item(item);
    if (!light) return;
    // The three values are red, green and blue: on gives 0, 65535, 0, which is green, and off
    // gives 65535 for all three, which is white.
    const SInt32 red = on ? 0 : 65535, green = 65535, blue = on ? 0 : 65535;
    SetMyControlValues(kReference, gSearchDictWindowState.opened.dialog, light, &red, &green, &blue);
}

// A search replaces the found words and their flags, so a listing still open from the last one is
// made again.
void ListWordsIfShown() {
    if (gSearchDictWindowState.showWhat == kShowFoundWords && gHelpWindowState.opened.window)
        SearchDictShowFoundWords(kSearchDictSearchItem);
}

void ChangeList() {
    // The old list is let go before the new one is loaded in its place.
    DisposeSearchDictionary();
    gSearchDictWindowState.wordListItem = PopupChoice(kSearchDictListPopup);
    const std::string name = ChosenListName();
    LoadSearchDictionary(name);
    Str255 stored;
    SetPString(stored, name.substr(0, kWordListNameLimit));
    ChangePref(kPrefDictionaryName, stored);
    // An open window still shows the words of the old list, so it is filled again from the new
    // one.
    if (gSearchDictWindowState.showWhat == kShowWordList && gHelpWindowState.opened.window)
        OpenAndDisplayDictionary(0);
    ConsistifySearchDictShowLights(gSearchDictWindowState.opened.dialog);
}

void ToggleWordListShown() {
    // With no word list loaded there is nothing to show, and the lights stay as they are.
    if (!gDictionaryResource) return;
    if (gSearchDictWindowState.showWhat == kShowWordList && gHelpWindowState.opened.window) {
        CloseHelpWindow(0);
        gSearchDictWindowState.showWhat = kShowNothing;
    } else {
        OpenAndDisplayDictionary(0);
    }
    // The lights are set last, since they are worked out from showWhat as it stands after the
    // opening or closing.
    ConsistifySearchDictShowLights(gSearchDictWindowState.opened.dialog);
}

void FocusFieldAllSelected() {
    const SInt16 field = gSearchDictWindowState.lastFocus ? gSearchDictWindowState.lastFocus
                                                          : SInt16(kSearchDictAvailableField);
    // With no field used yet, the available letters get the focus. The selection runs to 255, past
    // the longest field, so the next typing replaces the whole text.
    SetMyControlEditFocus(kReference, gSearchDictWindowState.opened.dialog, field, true);
    SetMyControlEditSetPosition(kReference, gSearchDictWindowState.opened.dialog, field, 0,
                                kLongestField + 1);
}

void ShowSearchDictHelpFile() {
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    Str255 file, title;
    GetOrvalisString(kHelpTexts, kSearchDictHelpFileItem, file);
    GetOrvalisString(kHelpTexts, kSearchDictHelpTitleItem, title);
    const std::string folder = GetAppPathFolder(kInstructionsSlot);
    ShowHelpDocument(folder + std::string(PStringView(file)), std::string(), std::string(PStringView(title)));
}

// The item is framed while its menu is open. Afterwards the frame is painted over, the port is put
// back and the item is drawn again.
void ContextClick(SInt16 item) {
    MyControlItem* record = Item(item);
    if (!record || !gSearchDictWindowState.opened.window) return;
    const WindowReference saved = GetPortReference();
    SetPortByReference(kReference);
    RGBColor frame{0xFFFF, 0, 0};
    GetOVColor(kFrameColourBox, &frame, 0);
    Rect r = record->rect;
    // The frame lies 2 outside the item, where redrawing the item alone might not cover it, so the
    // same rectangle is painted white below.
    InsetRect(&r, -2, -2);
    RGBForeColor(&frame);
    FrameRect(&r);
    MenuRef menu = GetMenu(kSearchDictContextMenu);
    if (menu) {
        SearchDictWindowAppendMenuItems(menu, item);
        // The menu opens at the item's lower left corner, which must be turned into screen
        // coordinates for PopUpMenuSelect.
        Point corner{r.bottom, r.left};
        LocalToGlobal(&corner);
        const SInt32 chosen = CountMenuItems(menu) ? PopUpMenuSelect(menu, corner.v, corner.h, 0) : 0;
        // The low half of the result is the item's number, and it is 0 when nothing was chosen, so
        // neither command below runs.
        const SInt16 choice = SInt16(chosen & 0xFFFF);
        DisposeMenu(menu);
        // The item's number is compared with the number of its text, which works because the menu
        // is filled in the order of the text list.
        if (choice == kSearchDictHelpMenuText) ShowSearchDictHelpFile();
        if (choice == kAddLettersMenuText &&
            !AddWordsToSearchDictionary(FieldText(kSearchDictAvailableField).substr(0, 254)))
            SysBeep(1);
    }
    // White covers the frame, and black is then set as the colour for later drawing in this port.
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&white);
    FrameRect(&r);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    SetPortByReference(saved);
    DrawAMyDialogButton(kReference, gSearchDictWindowState.opened.dialog, record, false, false);
}

// Items get their kinds and menus before their values, and the strip gets its drawer before it is
// filled. The saved state is only shown here, not changed by the check boxes and fields.
void InitializeItems() {
    MyDialogHandle dialog = gSearchDictWindowState.opened.dialog;
    SetMyControlKind(kReference, dialog, kSearchDictListPopup, kMyPopup, 0);
    SetMyControlPopupMenu(kReference, Item(kSearchDictListPopup), kSearchDictListMenu);
    Str255 stored;
    GetPrefString(gThePreferences, kPrefDictionaryName, stored);
    SetSearchDictDictionaryMenu(dialog, std::string(PStringView(stored)));
    // The 1 here and the 15 for the maximum are the items shown while a limit is off.
    FillLengthPopup(kSearchDictMinimumPopup, kSearchDictMinimumMenu, gSearchDictWindowState.minimumItem, 1);
    FillLengthPopup(kSearchDictMaximumPopup, kSearchDictMaximumMenu, gSearchDictWindowState.maximumItem, 15);
    // All item numbers are tried, and CheckSetting picks out the check boxes. A new check box must
    // therefore be numbered no higher than kSearchDictScriptItem to be set here.
    for (SInt16 item = 1; item <= kSearchDictScriptItem; ++item)
        if (bool* setting = CheckSetting(item))
            ExternalSetMyControlChecked(kReference, dialog, item, *setting);
    ExternalSetMyControlChecked(kReference, dialog, kSearchDictMinimumCheck,
                                gSearchDictWindowState.minimumItem != 0);
    ExternalSetMyControlChecked(kReference, dialog, kSearchDictMaximumCheck,
                                gSearchDictWindowState.maximumItem != 0);
    for (SInt16 field : {kSearchDictRequiredField, kSearchDictPossibleField, kSearchDictNotField,
                         kSearchDictTemplateField, kSearchDictAvailableField})
        SetField(field, *FieldSetting(field));
    SetMyControlEditFocus(kReference, dialog, kSearchDictAvailableField, true);
    SetMyControlEditSetPosition(kReference, dialog, kSearchDictAvailableField, 0, kLongestField + 1);
    for (SInt16 box : {kSearchDictLeftFrameItem, kSearchDictRightFrameItem}) {
        SetMyControlKind(kReference, dialog, box, kMyColorBox, 0);
        if (MyControlItem* record = Item(box)) {
            // The same amount of red, green and blue gives a grey.
            const SInt32 grey = 30000;
            SetMyControlValues(kReference, dialog, record, &grey, &grey, &grey);
        }
    }
    SetMyControlKind(kReference, dialog, kSearchDictStripItem, kMySlidingPictures, 1);
    // The key has the window's reference in its high 16 bits and the item in its low ones.
    // TearDownSearchDictWindow must build the same key to take the drawer away.
    SetMyStripEntryDrawer(SInt32(UInt32(kReference) << 16 | kSearchDictStripItem), DrawStripEntry);
    SetMyControlKind(kReference, dialog, kSearchDictSliderItem, kMySlider, 1);
    for (SInt16 light : {kSearchDictListLight, kSearchDictFoundLight}) {
        SetMyControlKind(kReference, dialog, light, kMyIndicatorLight, 2);
        if (MyControlItem* record = Item(light)) MyDisableControl(kReference, dialog, record, true);
    }
    // As after a search, ranges are counted only when words were found, so a chance selection does
    // not fill the strip.
    gSearchDictWindowState.foundRanges = gSearchDictWindowState.foundWords > 0 ? GetSearchDictWordList() : 0;
    FillStrip();
    SetTitle(kSearchDictCountItem, std::to_string(gSearchDictWindowState.foundWords));
    SetTitle(kSearchDictSearchItem, ProgramText(kSearchText));
    ConsistifySearchDictShowLights(dialog);
}

} // namespace search_dict

// The last item of these menus is not a number but asks for more. A choice before it is returned
// as it is; otherwise the menu grows and the old choice is returned.
SInt16 ConsistifySearchDictMinMaxMenu(MenuRef menu, SInt16 chosen, SInt16 current) {
    if (!menu) return current;
    SInt16 count = SInt16(CountMenuItems(menu));
    if (chosen < count) return chosen;
    // The last item asks for more: five more numbers go in before it, after the last one there is.
    do {
        Str255 text;
        // The item before the last holds the highest number so far, and the new ones count on from
        // it.
        GetMenuItemText(menu, MenuItemIndex(count - 1), text);
        SInt32 last = 0;
        for (const char c : PStringView(text))
            if (c >= '0' && c <= '9') last = last * 10 + (c - '0');
        // With 16 items and "15" as item 15, 16 goes in after item 15 and 20 after item 19. The
        // item that asks for more moves from 16 to 21.
        for (SInt32 k = 1; k <= 5; ++k) {
            Str255 number;
            SetPString(number, std::to_string(last + k));
            InsertMenuItemText(menu, number, MenuItemIndex(count - 1 + k - 1));
        }
        // The menu grows until the choice is one of the numbers: for item 30 it goes from 16 to
        // 21, 26 and 31. The upper bound keeps the count within 16 bits.
        count = SInt16(CountMenuItems(menu));
    } while (chosen >= count && count < 0x7FF0);
    return current;
}

void SetSearchDictDictionaryMenu(MyDialogRec* dialog, const std::string& name) {
    if (!dialog) return;
    MyControlItem* record = ControlFromItemNum(dialog, kSearchDictListPopup);
    MenuRef menu = GetMyControlPopupMenu(kReference, record);
    if (!menu) return;
    // The name must be read before the menu is emptied, because ChosenListName takes it from the
    // menu itself.
    const std::string keep = name.empty() ? ChosenListName() : name;
    // The first item, the default list, stays. Deleting from the end leaves the numbers of the
    // remaining items unchanged.
    while (CountMenuItems(menu) > 1)
        DeleteMenuItem(menu, MenuItemIndex(CountMenuItems(menu)));
    Str255 first{0};
    if (CountMenuItems(menu) > 0) GetMenuItemText(menu, 1, first);
    const std::string defaultFolder = GetAppPathFolder(kInstalledScriptsSlot);
    // The default list is offered only if its file is found in the installed folder. Otherwise the
    // user is told and its item goes too, which can leave the menu empty.
    if (CountMenuItems(menu) > 0 &&
        (defaultFolder.empty() || !FileExists(defaultFolder + std::string(PStringView(first))))) {
        DoErrorMessageText(kNoDefaultListMessage);
        DeleteMenuItem(menu, 1);
    }
    const std::string folder = GetAppPathFolder(kFirstUserSupportSlot + 3);
    if (!folder.empty())
        AddFilesofTypeToMenu(menu, folder, false,
                             gSearchDictWindowState.wordListsOnly ? kWordListFilter : nullptr);
    // The remembered number is only a starting point, since files may have come or gone. An item
    // with the kept name overrides it, and if two have that name the later one wins.
    SInt16 choice = gSearchDictWindowState.wordListItem;
    for (UInt16 i = 1; i <= CountMenuItems(menu); ++i) {
        Str255 text;
        GetMenuItemText(menu, MenuItemIndex(i), text);
        if (std::string(PStringView(text)) == keep) choice = SInt16(i);
    }
    // A number outside the menu falls back to the first item, and an empty menu gives 0 for no
    // choice.
    if (choice > SInt16(CountMenuItems(menu)) || choice < 1) choice = 1;
    if (CountMenuItems(menu) == 0) choice = 0;
    gSearchDictWindowState.wordListItem = choice;
    SetMyControlPopupChoice(kReference, dialog, record, choice);
}

void ConsistifySearchDictShowLights(MyDialogRec* dialog) {
    // A dialog other than the one now open is ignored, because the setters below work on the open
    // one.
    if (!dialog || dialog != gSearchDictWindowState.opened.dialog) return;
    // The help window holds one thing at a time, so at most one light is on and one title offers
    // to hide. An unknown state leaves the items as they are.
    switch (gSearchDictWindowState.showWhat) {
    case kShowNothing:
        SetTitle(kSearchDictShowListItem, ProgramText(kShowListText));
        SetTitle(kSearchDictShowFoundItem, ProgramText(kShowFoundText));
        SetLight(kSearchDictListLight, false);
        SetLight(kSearchDictFoundLight, false);
        break;
    case kShowWordList:
        SetTitle(kSearchDictShowListItem, ProgramText(kHideListText));
        SetTitle(kSearchDictShowFoundItem, ProgramText(kShowFoundText));
        SetLight(kSearchDictListLight, true);
        SetLight(kSearchDictFoundLight, false);
        break;
    case kShowFoundWords:
        SetTitle(kSearchDictShowListItem, ProgramText(kShowListText));
        SetTitle(kSearchDictShowFoundItem, ProgramText(kHideFoundText));
        SetLight(kSearchDictListLight, false);
        SetLight(kSearchDictFoundLight, true);
        break;
    default:
        break;
    }
}

// This is for callers that have no dialog at hand, and it does nothing while the window is closed.
void ExternalConsistifySearchDictShowLights() {
    if (gSearchDictWindowState.opened.window)
        ConsistifySearchDictShowLights(gSearchDictWindowState.opened.dialog);
}

void SearchDictWindowAppendMenuItems(MenuRef menu, SInt16) {
    if (!menu) return;
    // Each item's place is its text's place in the list.
    for (SInt16 i = kSearchDictHelpMenuText; i <= kAddLettersMenuText; ++i) {
        Str255 text;
        GetOrvalisString(kSearchDictContextTexts, i, text);
        // The first byte is the length, so an empty text, or one that begins with a blank, is not
        // added.
        if (text[0] > 0 && text[1] != ' ') AppendMenuItemText(menu, text);
    }
}

void ShowSearchDictHelp() {
    ShowSearchDictHelpFile();
}

void OpenSearchDictWindow() {
    OpenToolWindow(kReference);
}

bool SetUpSearchDictWindow(WindowPtr) {
    SetMyWindowCallbacks(kReference, MyWindowCallbacks{});
    // A list that is already loaded is kept. The window opens even if no list can be had, and the
    // search then gives a message.
    if (!gDictionaryResource) LoadSearchDictionary(ChosenListName());
    InitializeItems();
    // The list's name comes from the pop-up, which InitializeItems has only now filled, so a load
    // that failed above is tried again.
    if (!gDictionaryResource) LoadSearchDictionary(ChosenListName());
    return true;
}

void SearchDictWindowShown(WindowPtr) {
    RedrawWindow();
}

void CloseSearchDictWindow(SInt16 alreadyGone) {
    CloseToolWindow(kReference, alreadyGone != 0);
}

void TearDownSearchDictWindow() {
    // The same key with a null drawer ends the calls to DrawStripEntry for this window.
    SetMyStripEntryDrawer(SInt32(UInt32(kReference) << 16 | kSearchDictStripItem), nullptr);
    // The state goes back to showing nothing, so the titles and lights start afresh when the
    // window is opened again.
    if (gSearchDictWindowState.showWhat == kShowWordList ||
        gSearchDictWindowState.showWhat == kShowFoundWords)
        gSearchDictWindowState.showWhat = kShowNothing;
    DisposeSearchDictionary();
    gSearchDictWindowState.blankFlags.clear();
    gSearchDictWindowState.blankFlags.shrink_to_fit();
    // The flags and both counts are cleared together, since they describe the same found words and
    // would mislead the next opening.
    gSearchDictWindowState.foundWords = 0;
    gSearchDictWindowState.foundRanges = 0;
}

void NewSearchDictWindowSize(SInt16, SInt16) {
    if (!gSearchDictWindowState.opened.dialog || !gSearchDictWindowState.opened.window) return;
    GetPortBounds(GetWindowPort(gSearchDictWindowState.opened.window),
                  &gSearchDictWindowState.opened.dialog->bounds);
    // The bounds are moved so that they start at 0, 0 and keep their size: left 10 and right 410
    // become 0 and 400.
    OffsetRect(&gSearchDictWindowState.opened.dialog->bounds,
               SInt16(-gSearchDictWindowState.opened.dialog->bounds.left),
               SInt16(-gSearchDictWindowState.opened.dialog->bounds.top));
    // The region is built from the bounds, so it must be made again after they have been moved.
    if (gSearchDictWindowState.opened.dialog->boundsRgn)
        RectRgn(gSearchDictWindowState.opened.dialog->boundsRgn,
                &gSearchDictWindowState.opened.dialog->bounds);
}

// True means the window should close, and the caller must do it. Item 0 stands for a real click,
// so the item is found and tracked. Another number runs that item's action directly, as the Return
// key does.
bool MouseInSearchDictWindow(const EventRecord& event, MyDialogRec* dialog, Point point, SInt16 item) {
    if (!dialog || dialog != gSearchDictWindowState.opened.dialog) return false;
    if (item == 0) {
        item = MyControlItemAt(dialog, point);
        MyControlItem* record = ControlFromItemNum(dialog, item);
        if (!record) return false;
        // A click with the control key opens the item's menu and does not press the item.
        if (event.modifiers & controlKey) {
            ContextClick(item);
            return false;
        }
        // Tracking a pop-up changes this field, so the old choice is noted first; it is needed to
        // refuse the last length item and to see whether the list changed.
        const SInt16 previous = SInt16(record->maximum);
        if (TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, point) == 0) return false;
        // The window can be closed while the mouse is tracked. This test must come before the
        // record is used again, as the record belongs to that dialog.
        if (dialog != gSearchDictWindowState.opened.dialog) return false;
        const UInt16 kind = record->kind & kMyKindMask;
        if (kind == kMyEditText) return false;
        if (item == kSearchDictMinimumPopup || item == kSearchDictMaximumPopup) {
            ChooseLength(item, previous);
            return false;
        }
        if (item == kSearchDictListPopup) {
            // Choosing the same list again does not load it a second time.
            if (PopupChoice(kSearchDictListPopup) != previous) ChangeList();
            return false;
        }
    }
    switch (item) {
    case kSearchDictCloseItem:
        return true;
    case kSearchDictTranslucentItem:
    case kSearchDictRequiredCheck:
    case kSearchDictPossibleCheck:
    case kSearchDictNotCheck:
    case kSearchDictTemplateCheck:
    case kSearchDictScriptItem:
    case kSearchDictListsOnlyItem: {
        // Each item of these cases is known to CheckSetting, so the pointer is not null. A check
        // box added here must be added there as well.
        bool* setting = CheckSetting(item);
        *setting = !*setting;
        ExternalSetMyControlChecked(kReference, dialog, item, *setting);
        // Translucent means half opaque, and turning it off makes the window fully opaque again.
        if (item == kSearchDictTranslucentItem)
            SetWindowAlpha(gSearchDictWindowState.opened.window, *setting ? 0.5f : 1.0f);
        if (item == kSearchDictListsOnlyItem) {
            ChangePref(PrefChange::kCallerMarks, kPrefSearchDictDictionariesOnly, *setting ? 1 : 0);
            // The filter has changed, so the menu is filled again, and the chosen list stays
            // chosen if it is still offered.
            SetSearchDictDictionaryMenu(dialog, ChosenListName());
        }
        return false;
    }
    case kSearchDictMinimumCheck:
    case kSearchDictMaximumCheck: {
        SInt16& value = item == kSearchDictMinimumCheck ? gSearchDictWindowState.minimumItem
                                                        : gSearchDictWindowState.maximumItem;
        // The pop-up's item number must be one above that of its check box. Turning the limit on
        // takes at least 1, because 0 would mean off.
        value = value ? 0 : std::max<SInt16>(PopupChoice(SInt16(item + 1)), 1);
        ExternalSetMyControlChecked(kReference, dialog, item, value != 0);
        return false;
    }
    case kSearchDictShowListItem:
        ToggleWordListShown();
        return false;
    case kSearchDictShowFoundItem:
        SearchDictShowFoundWords(kSearchDictShowFoundItem);
        return false;
    case kSearchDictFirstWordItem:
    case kSearchDictLastWordItem:
        if (MySlidingStrip* strip = Strip()) {
            const SInt32 step = item == kSearchDictFirstWordItem
                                    ? -strip->offset
                                    : strip->extent + strip->cellWidth - strip->offset;
            ScrollThisSlidingPictureControl(kReference, dialog, kSearchDictStripItem, step);
            ExecuteSearchDictFreeWheeling(dialog);
            SetSliderValue(gSearchDictWindowState.foundRanges > 0
                               ? SliderValueForStrip(strip->offset, -strip->extent, SliderTrack())
                               : 0);
        }
        return false;
    case kSearchDictRunBackItem:
    case kSearchDictRunOnItem:
        // Only the speed is set here; the strip then moves in ExecuteSearchDictFreeWheeling, which
        // keeps the slider in step.
        if (MySlidingStrip* strip = Strip())
            strip->speed = item == kSearchDictRunBackItem ? kStripStep : -kStripStep;
        return false;
    case kSearchDictStripItem:
        // The word in the strip can be found in the help window only while that window shows the
        // found words and not the word list.
        if (gSearchDictWindowState.foundRanges > 0 && gHelpWindowState.opened.window &&
            gSearchDictWindowState.showWhat == kShowFoundWords)
            SelectFoundWordInListing(SearchDictFoundWord(
                GetMyControlScrollingPicsCurrentValue(kReference, dialog, kSearchDictStripItem)));
        return false;
    case kSearchDictCopyWordItem:
        if (gSearchDictWindowState.foundRanges > 0)
            SetClipboardText(SearchDictFoundWord(
                GetMyControlScrollingPicsCurrentValue(kReference, dialog, kSearchDictStripItem)));
        return false;
    case kSearchDictCopyAllItem:
        // The found words are themselves the selection of the searched view, so copying the
        // selection copies them all.
        if (gSearchDictWindowState.foundRanges > 0 && SearchedView()) WECopy(SearchedView(), 0);
        return false;
    case kSearchDictSliderItem:
        // Tracking has already moved the slider, so null is passed and only the strip has to
        // follow.
        if (gSearchDictWindowState.foundRanges > 0) SearchDictProgressBarAction(nullptr);
        return false;
    case kSearchDictSearchItem:
        NewSearchDictSearch(dialog);
        // The window may have closed during the search, and neither the listing nor the focus may
        // then be touched.
        if (dialog != gSearchDictWindowState.opened.dialog) return false;
        ListWordsIfShown();
        // The field last used is selected whole, so the next search can be typed straight over it.
        FocusFieldAllSelected();
        return false;
    case kSearchDictHelpItem:
        ShowSearchDictHelpFile();
        return false;
    default:
        return false;
    }
}

void KeyInSearchDictWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                           const PlatformEvent& key) {
    switch (key.charCode) {
    case kReturnCharCode:
    case kEnterCharCode:
        // The search watches for the mouse while it runs, so another Return could arrive before it
        // ends. The flag keeps a second search from starting inside the first.
        if (gSearchDictRunningReturn) return;
        gSearchDictRunningReturn = true;
        // The point is not used, because the item is given and is not 0.
        MouseInSearchDictWindow(event, dialog, Point{}, kSearchDictSearchItem);
        gSearchDictRunningReturn = false;
        return;
    default:
        break;
    }
    // The key goes into the field first, so the test at the end sees the text as it is after the
    // key.
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
    const SInt16 field = gSearchDictWindowState.lastFocus;
    // The available letters have no check box, so for that field this stays 0 and nothing is
    // switched.
    SInt16 check = 0;
    switch (field) {
    case kSearchDictRequiredField:
        check = kSearchDictRequiredCheck;
        break;
    case kSearchDictPossibleField:
        check = kSearchDictPossibleCheck;
        break;
    case kSearchDictNotField:
        check = kSearchDictNotCheck;
        break;
    case kSearchDictTemplateField:
        check = kSearchDictTemplateCheck;
        break;
    default:
        break;
    }
    // Typing letters into an optional field turns it on; emptying it turns it off.
    if (check && (IsDictionaryMatchChar(UInt8(key.charCode)) || key.charCode == kBackspaceCharCode ||
                  key.charCode == kDeleteCharCode)) {
        // The item is one of the four set above, and CheckSetting knows all of them.
        bool* setting = CheckSetting(check);
        *setting = !FieldText(field).empty();
        ExternalSetMyControlChecked(reference, dialog, check, *setting);
    }
}

bool AddWordsToSearchDictionary(const std::string& words) {
    if (!gSearchDictWindowState.opened.window) return false;
    LoadedWordList list;
    // The words are added to the list's file first. If that fails, the loaded list is still in
    // place and unchanged.
    if (AddToWordList(ChosenListName(), words, &list) != noErr) return false;
    DisposeSearchDictionary();
    // The text that came back with the addition is installed, so the list is not loaded again by
    // name.
    InstallSearchDictionary(list.text, list.mainSize);
    // A word list on show is drawn again so that it includes the new words.
    if (gSearchDictWindowState.showWhat == kShowWordList && gHelpWindowState.opened.window)
        OpenAndDisplayDictionary(0);
    return true;
}

void SearchDictWindowClick(const PlatformEvent& event, Point point) {
    // Item 0 makes the click look for its item. The window is closed only here, after all handling
    // of the click has returned.
    if (gSearchDictWindowState.opened.dialog &&
        MouseInSearchDictWindow(ClickAsControlClick(event), gSearchDictWindowState.opened.dialog, point, 0))
        CloseSearchDictWindow(0);
}
