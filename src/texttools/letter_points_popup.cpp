// The letter-points dialog and the letter-points pop-up of the help window's listing: choosing the set
// that scores found words, and editing, adding and deleting the user's own sets.
#include "foundation/event_state.h"
#include "foundation/program_strings.h"
#include "foundation/sound_effects.h"
#include "foundation/string_drawing.h"
#include "macros/macro_dialog.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "texttools/help_window_state.h"
#include "texttools/letter_points.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>

namespace {

// Runs the letter-points pop-up of the help window and the dialog that edits a set. The chosen set
// is kept in the preferences as a choice number, and a menu item's place after kPointSetsLineItem
// is that same number, so the menu must list the built-in sets first and then the user's in file
// order. ProcessSearchDictHelpPopupButton acts on the item picked, saves through
// SaveCharacterValues, then builds the menu again and redraws.
constexpr SInt16 kFirstUserChoice = 4;

// Held to at least 1, because GetCharacterValue takes 0 as the order to drop its cache and not as
// a set.
SInt16 CurrentChoice() {
    return std::max<SInt16>(1, GetPref(gThePreferences, kPrefSearchDictScoringChoice));
}

void SetChoice(SInt16 choice) {
    ChangePref(kPrefSearchDictScoringChoice, choice);
    // Choice 0 drops the cached values, so the next character scored reads the new set.
    GetCharacterValue(0, 0);
}

std::string ProgramText(SInt16 item) {
    Str255 s;
    GetOrvalisString(kProgramTexts, item, s);
    return std::string(PStringView(s));
}

SInt16 PointsItem(size_t letter) {
    // Points fields are every second item: A is the first, B two further on, and Z 50 further on.
    return SInt16(kLetterPointsFirstPointsItem + 2 * letter);
}

void SetText(DialogPtr dialog, SInt16 item, const std::string& text) {
    Str255 s;
    SetPString(s, text.substr(0, 255));
    SetDialogItemText(dialog, item, s);
}

std::string TextOf(DialogPtr dialog, SInt16 item) {
    Str255 s;
    GetDialogItemText(dialog, item, s);
    return std::string(PStringView(s));
}

// The points field's number kept as one byte, as the point file keeps it; no digits read as 0.
UInt8 PointsOf(const std::string& text) {
    // Digits are joined whatever stands between them, so "1a2" reads as 12. Masking at each step
    // keeps the number from overflowing: 300 becomes 44.
    UInt32 number = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') number = (number * 10 + UInt32(c - '0')) & 0xFF;
    return UInt8(number);
}

// The set of the current choice with its name: a user set read from the file, or a built-in one.
bool CurrentSet(SInt16 choice, LetterPointSet* set) {
    // A built-in choice answers false, which is why editing or deleting one beeps. On false the
    // caller's set is left as it was.
    if (choice < kFirstUserChoice) return false;
    const std::vector<LetterPointSet> sets = LoadLetterPointSets();
    if (size_t(choice - kFirstUserChoice) >= sets.size()) return false;
    *set = sets[size_t(choice - kFirstUserChoice)];
    return true;
}

} // namespace

// Runs until OK or Cancel is hit. The caller's values and name are written on OK alone, and the
// port that was current is put back on every way out.
bool DoLetterPointsDialog(LetterValues* values, std::string* name) {
    if (!values || !name) return false;
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(kLetterPointsDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        return false;
    }
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kLetterPointsOKItem);
    SetDialogCancelItem(dialog, kLetterPointsCancelItem);
    for (size_t n = 0; n < values->size(); ++n)
        SetText(dialog, PointsItem(n), std::to_string((*values)[n]));
    SetText(dialog, kLetterPointsNameItem, *name);
    SelectDialogItemText(dialog, kLetterPointsNameItem, 0, 255);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    // Raised for the time of the modal loop and lowered straight after it; the two must stay
    // paired.
    ++gInModal;
    SInt16 item = 0;
    // ModalDialog also returns for hits on other items, so the loop goes on until one of the two
    // buttons is hit.
    while (item != kLetterPointsOKItem && item != kLetterPointsCancelItem)
        ModalDialog(nullptr, &item);
    --gInModal;
    if (item == kLetterPointsOKItem) {
        for (size_t n = 0; n < values->size(); ++n)
            (*values)[n] = PointsOf(TextOf(dialog, PointsItem(n)));
        std::string typed = TextOf(dialog, kLetterPointsNameItem);
        // A carriage return would end the name's line in the point file, so none is kept.
        typed.erase(std::remove(typed.begin(), typed.end(), '\r'), typed.end());
        *name = typed;
    }
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return item == kLetterPointsOKItem;
}

void AddPointFileToMenu(MenuRef menu) {
    if (!menu) return;
    Str255 placeholder;
    GetOrvalisString(kProgramTexts, kLanguageItemText, placeholder);
    for (const LetterPointSet& set : LoadLetterPointSets()) {
        // The name goes in as the item's text, so characters the menus read as commands show as they are.
        AppendMenuItemText(menu, placeholder);
        Str255 name;
        // A set without a name is listed as a blank, since it still needs its own item for the
        // places of the later sets to match their choices.
        SetPString(name, set.name.empty() ? std::string(" ") : set.name);
        SetMenuItemText(menu, CountMenuItems(menu), name);
    }
}

// Makes the menu from its resource each time, which clears out user sets since renamed or deleted.
// If the resource can't be had, popupMenu stays null, and the functions that show or draw the
// pop-up return early.
void SetHelpPointsPopup() {
    if (gHelpWindowState.popupMenu) DisposeMenu(gHelpWindowState.popupMenu);
    gHelpWindowState.popupMenu = GetMenu(kLetterPointsMenuID);
    if (!gHelpWindowState.popupMenu) return;
    for (int n = 0; n < kBuiltInLetterPointSets; ++n) {
        Str255 name;
        SetPString(name, BuiltInLetterPointSetName(n));
        AppendMenuItemText(gHelpWindowState.popupMenu, name);
    }
    AddPointFileToMenu(gHelpWindowState.popupMenu);
}

SInt16 ChooseHelpPopupItem(Point where) {
    if (!gHelpWindowState.popupMenu || !gHelpWindowState.opened.window) return 0;
    GrafPtr port = nullptr;
    GetPort(&port);
    // popupRect is in the help window's own coordinates, so its port must be current while the
    // corner is turned into screen coordinates.
    SetPort(GetWindowPort(gHelpWindowState.opened.window));
    Point corner{gHelpWindowState.popupRect.top, gHelpWindowState.popupRect.left};
    LocalToGlobal(&corner);
    SetPort(port);
    (void)where;
    // The menu opens with the current set's item at the box's corner. The result holds the menu's
    // ID in its high half and the item in its low half, and the low half is returned; it is 0 when
    // nothing is chosen.
    const SInt32 chosen = PopUpMenuSelect(gHelpWindowState.popupMenu, corner.v, corner.h,
                                          MenuItemIndex(CurrentChoice() + kPointSetsLineItem));
    return SInt16(chosen & 0xFFFF);
}

void ProcessSearchDictHelpPopupButton(SInt16 item) {
    const SInt16 choice = CurrentChoice();
    // The sets' items follow the menu's line: a set's choice is its item's place after the line.
    if (item > kPointSetsLineItem) {
        SetChoice(SInt16(item - kPointSetsLineItem));
    } else if (item == kEditPointsItem) {
        LetterPointSet set;
        if (!CurrentSet(choice, &set)) {
            SysBeep(1);
        } else if (DoLetterPointsDialog(&set.values, &set.name) &&
                   SaveCharacterValues(choice, set.values, set.name, false) == noErr) {
            PlaySnd(kChimeSound, 1);
        }
    } else if (item == kDeletePointsItem) {
        LetterPointSet set;
        if (!CurrentSet(choice, &set)) {
            SysBeep(1);
        } else {
            // Deleting rewrites the file of the operator's sets: only a click on OK goes ahead.
            Str255 question;
            GetOrvalisString(kProgramTexts, kDeleteQuestionText, question);
            // After a deletion the choice moves down one: from 5 to 4, or from 4 to 3, the last
            // built-in set, so it still names a set that exists.
            if (AskBeforeActing(question) && SaveCharacterValues(choice, set.values, set.name, true) == noErr)
                SetChoice(SInt16(choice - 1));
        }
    } else if (item == kNewPointsItem) {
        LetterPointSet set{ProgramText(kNewSetNameText), {}};
        // A new set starts with the points of the current one, so the user changes a copy instead
        // of filling in 26 fields.
        for (size_t n = 0; n < set.values.size(); ++n)
            set.values[n] = UInt8(GetCharacterValue(choice, UInt8('A' + n)));
        // With two user sets this is 6, which saving turns into index 2, the number of sets, so
        // the new one is appended.
        const SInt16 added = SInt16(kFirstUserChoice + SInt16(LoadLetterPointSets().size()));
        if (DoLetterPointsDialog(&set.values, &set.name) &&
            SaveCharacterValues(added, set.values, set.name, false) == noErr) {
            PlaySnd(kChimeSound, 1);
            SetChoice(added);
        }
    }
    // Done whichever item was picked, also after a beep or a cancel, so the menu matches the file
    // and the choice.
    SetHelpPointsPopup();
    DrawHelpButtons();
}

// The name shown is taken from the menu and not from the file, so SetHelpPointsPopup must have
// built the menu first; without one nothing is drawn.
void DrawHelpPointsPopup() {
    if (!gHelpWindowState.popupMenu) return;
    Str255 shown;
    GetMenuItemText(gHelpWindowState.popupMenu, MenuItemIndex(CurrentChoice() + kPointSetsLineItem), shown);
    EraseRect(&gHelpWindowState.popupRect);
    FrameRect(&gHelpWindowState.popupRect);
    Rect text = gHelpWindowState.popupRect;
    InsetRect(&text, 3, 0);
    DrawStringInBox(&text, shown, 0, 100, false);
}
