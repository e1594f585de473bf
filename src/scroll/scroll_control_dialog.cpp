// The scroll control dialog: only the chosen pacing mode's fields show; the settings are applied until
// quit, applied and stored at once, or applied with the syllable-sync window to follow. Rates that would
// stop the text or make no sense are refused with a message, never stored.
#include "prefs/prefs_changed.h"
#include "scroll/scroll_control.h"

#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/pause.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

// The last of the sixteen choices, 0 to 15. It is stored like any other, but it also makes
// DoScrollControl start a search once the dialog has closed.
constexpr SInt16 kFindBestSmoothness = 15;
constexpr SInt16 kSmoothnessChoices = 16;
constexpr SInt16 kRecordedTimesMode = 5;

// CurrentMode, ChooseMode and the dialog loop convert between a mode and its button by adding or
// subtracting kPacePixelsModeItem, so the six buttons must be numbered consecutively in mode
// order. The assertion checks only that the first and last are five apart.
static_assert(kPaceRecordedModeItem - kPacePixelsModeItem == kRecordedTimesMode);

// The items each pacing mode shows; the others of these are hidden.
struct ModeItems {
    // Shorter lists are padded with zeros. Dialog items are numbered from 1, so a zero matches
    // none of them.
    SInt16 items[8];
};
// Indexed by pacing mode, 0 to 4. The recorded times mode, 5, has no row because it shows none of
// these fields.
constexpr ModeItems kModeItems[5] = {
    {{kPaceSpeedItem, kPaceSpeedUpItem, kPaceSpeedDownItem, kPaceSpeedLabelItem}},
    {{kPaceCharactersItem, kPaceCharactersUpItem, kPaceCharactersDownItem, kPaceCharactersLabelItem}},
    {{kPaceMinutesItem, kPaceSecondsItem, kPaceMinutesUpItem, kPaceMinutesDownItem, kPaceSecondsUpItem,
      kPaceSecondsDownItem, kPaceFinishLabelItem, kPaceMinutesSecondsLabelItem}},
    {{kPaceLinesItem, kPaceLinesUpItem, kPaceLinesDownItem, kPaceLinesLabelItem}},
    {{kPaceSyllablesItem, kPaceSyllablesUpItem, kPaceSyllablesDownItem, kPaceSyllablesLabelItem}},
};

// Each arrow button steps its field by one within the field's bounds.
struct Arrow {
    // The item is the arrow clicked and the field is the text it changes. Each arrow touches one
    // field only, so seconds stop at 59 and do not carry into the minutes.
    SInt16 item, field, step;
    SInt32 lowest, highest;
};
// Lines and syllables stop at 32767 here, although larger typed numbers pass kLinesField and
// kSyllablesField.
constexpr Arrow kArrows[] = {
    {kPaceSpeedUpItem, kPaceSpeedItem, 1, 1, 32767},
    {kPaceSpeedDownItem, kPaceSpeedItem, -1, 1, 32767},
    {kPaceCharactersUpItem, kPaceCharactersItem, 1, 1, 32767},
    {kPaceCharactersDownItem, kPaceCharactersItem, -1, 1, 32767},
    {kPaceMinutesUpItem, kPaceMinutesItem, 1, 0, 32767},
    {kPaceMinutesDownItem, kPaceMinutesItem, -1, 0, 32767},
    {kPaceLinesUpItem, kPaceLinesItem, 1, 1, 32767},
    {kPaceLinesDownItem, kPaceLinesItem, -1, 1, 32767},
    {kPaceSyllablesUpItem, kPaceSyllablesItem, 1, 1, 32767},
    {kPaceSyllablesDownItem, kPaceSyllablesItem, -1, 1, 32767},
    {kPaceSecondsUpItem, kPaceSecondsItem, 1, 0, 59},
    {kPaceSecondsDownItem, kPaceSecondsItem, -1, 0, 59},
};

// A field's whole number; none for an empty field, anything but digits with an optional leading minus, or
// a number too large for the rates.
std::optional<SInt32> FieldValue(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    std::string s(PStringView(text));
    // Only spaces at the ends are dropped. One between digits remains and makes the field invalid
    // below.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    const bool negative = !s.empty() && s[0] == '-';
    const std::string digits = negative ? s.substr(1) : s;
    // Nine digits at most, leading zeros included, keep std::stoi within range: 999999999 still
    // fits an SInt32. A lone minus leaves no digits and gives no value.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const SInt32 value = std::stoi(digits);
    return negative ? -value : value;
}

void SetFieldValue(DialogPtr dialog, SInt16 item, SInt32 value) {
    const std::string s = std::to_string(value);
    Str255 text;
    // A Pascal string carries its length in the first byte and its characters after it. An SInt32
    // takes at most 11 characters, so both fit easily.
    text[0] = UInt8(s.size());
    std::memcpy(text + 1, s.data(), s.size());
    SetDialogItemText(dialog, item, text);
}

// While the dialog is open the buttons themselves hold the mode. The first one that is on wins,
// and 0 is the answer when none is.
SInt16 CurrentMode(DialogPtr dialog) {
    for (SInt16 mode = 0; mode <= kRecordedTimesMode; ++mode)
        if (GetDialogItemValue(dialog, SInt16(kPacePixelsModeItem + mode))) return mode;
    return 0;
}

// Sets all six buttons so that exactly one is on, which CurrentMode relies on. The fields are then
// switched through gScrollDialog rather than the parameter, so that global must be set before the
// first call.
void ChooseMode(DialogPtr dialog, SInt16 mode) {
    for (SInt16 m = 0; m <= kRecordedTimesMode; ++m)
        SetDialogItemValue(dialog, SInt16(kPacePixelsModeItem + m), m == mode ? 1 : 0);
    HiliteScrollControls(mode);
}

struct Field {
    SInt16 item;
    SInt32 lowest, highest;
    const char* message;
};
constexpr Field kSpeedField{kPaceSpeedItem, 1, 32767,
                            "The speed must be a whole number of pixels per second from 1 to 32767."};
constexpr Field kCharactersField{kPaceCharactersItem, 1, 32767,
                                 "The characters per second must be a whole number from 1 to 32767."};
constexpr Field kMinutesField{kPaceMinutesItem, 0, 32767,
                              "The minutes must be a whole number from 0 to 32767."};
constexpr Field kSecondsField{kPaceSecondsItem, 0, 59, "The seconds must be a whole number from 0 to 59."};
// The upper bound is the largest SInt32, but FieldValue's nine digits are reached first. These two
// rates are stored without narrowing, unlike those limited to 32767.
constexpr Field kLinesField{kPaceLinesItem, 1, 0x7FFFFFFF,
                            "The lines per minute must be a whole number of 1 or more."};
constexpr Field kSyllablesField{kPaceSyllablesItem, 1, 0x7FFFFFFF,
                                "The syllables per minute must be a whole number of 1 or more."};

// A field that holds no number and one whose number is out of bounds give the same empty result,
// so each field's message has to cover both cases.
std::optional<SInt32> ValidValue(DialogPtr dialog, const Field& field) {
    const std::optional<SInt32> value = FieldValue(dialog, field.item);
    if (!value || *value < field.lowest || *value > field.highest) return std::nullopt;
    return value;
}

// The chosen mode's fields must hold a rate the text can move at; the first that does not is reported,
// selected, and nothing is applied.
bool ChosenRateIsValid(DialogPtr dialog, SInt16 mode) {
    // Returns false so that a caller can report and fail in one statement. The range 0 to 32767
    // selects the whole text, ready to be typed over.
    auto refuse = [&](const Field& field, const char* message) {
        DoErrorMessageText(message);
        SelectDialogItemText(dialog, field.item, 0, 32767);
        return false;
    };
    auto check = [&](const Field& field) {
        return ValidValue(dialog, field) ? true : refuse(field, field.message);
    };
    switch (mode) {
    case kPacingSpeed:
        return check(kSpeedField);
    case kPacingCharacters:
        return check(kCharactersField);
    case kPacingFinishTime:
        // Stops at the first bad field, so only one message appears. Past this line both values
        // exist and can be dereferenced.
        if (!check(kMinutesField) || !check(kSecondsField)) return false;
        // Zero is allowed in either field, as in 0 minutes 30 seconds or 2 minutes 0 seconds, but
        // not in both at once.
        if (*ValidValue(dialog, kMinutesField) == 0 && *ValidValue(dialog, kSecondsField) == 0)
            return refuse(kSecondsField, "The finish time must be at least one second.");
        return true;
    case kPacingLines:
        return check(kLinesField);
    case kPacingSyllables:
        return check(kSyllablesField);
    default:
        return true;
    }
}

// The chosen mode's rates were checked; another mode's field that does not hold a valid rate keeps the
// stored one.
void Apply(DialogPtr dialog, SInt16 mode) {
    // These changes leave the marking to the caller: DoScrollControl follows with
    // StoreLivePreferences or MarkPrefsChanged, and a new caller must do one of them too.
    ChangePref(PrefChange::kCallerMarks, kPrefScrollSmoothness, SInt32(gSmoothnessMenuChoice));
    ChangePref(PrefChange::kCallerMarks, kPrefPacingMode, mode);
    if (auto speed = ValidValue(dialog, kSpeedField)) SetScrollAmount(*speed, 0);
    // Minutes and seconds are stored together or not at all: with 2 minutes and an empty seconds
    // field, both keep their stored values. Neither can be negative here, so a sum above zero
    // means a finish time of at least one second.
    const bool finishValid = ValidValue(dialog, kMinutesField) && ValidValue(dialog, kSecondsField) &&
                             *ValidValue(dialog, kMinutesField) + *ValidValue(dialog, kSecondsField) > 0;
    if (finishValid) {
        // The field bounds, 32767 and 59, keep the narrowing to SInt16 from changing the value.
        ChangePref(PrefChange::kCallerMarks, kPrefFinishMinutes, SInt16(*ValidValue(dialog, kMinutesField)));
        ChangePref(PrefChange::kCallerMarks, kPrefFinishSeconds, SInt16(*ValidValue(dialog, kSecondsField)));
    }
    if (auto v = ValidValue(dialog, kCharactersField))
        ChangePref(PrefChange::kCallerMarks, kPrefCharactersPerSecond, SInt16(*v));
    if (auto v = ValidValue(dialog, kLinesField))
        ChangePref(PrefChange::kCallerMarks, kPrefLinesPerMinute, *v);
    if (auto v = ValidValue(dialog, kSyllablesField))
        ChangePref(PrefChange::kCallerMarks, kPrefSyllablesPerMinute, *v);
}

void FindBestSmoothness() {
    if (gShow.mode) StopScroll();
    gAutoScrollMode = true;
    // The looping preference must be saved before the next line overwrites it.
    gSaveLoop = GetPref(gThePreferences, kPrefLoopingText);
    ChangePref(PrefChange::kForAMoment, kPrefLoopingText, 1);
    // The search starts from setting 1. When the dialog leads here, the preference has just been
    // set to kFindBestSmoothness.
    ChangePref(PrefChange::kForAMoment, kPrefScrollSmoothness, 1);
    gAutoScrollCount = 25;
    gAutoFailCount = 0;
    StartScroll(kScrollOn);
    SetShowPaused(false);
}

void ShowSmoothnessChoice(DialogPtr dialog) {
    ghost_gadgetX(dialog, kFindBestNoteItem, gSmoothnessMenuChoice == kFindBestSmoothness);
    // The record-times button depends on the smoothness as well as the mode, so the items are
    // worked out again although the mode is unchanged.
    HiliteScrollControls(CurrentMode(dialog));
    const Rect r = GetDialogItemRect(dialog, kSmoothnessItem);
    InvalWindowRect(GetDialogWindow(dialog), &r);
}

// A field without a valid number counts as its lowest value, so the up arrow on an empty speed
// field gives 2. A number beyond the bounds may step back towards them, but a step further out
// goes to the nearest bound: with 40000 lines, down gives 39999 and up gives 32767.
void StepField(DialogPtr dialog, const Arrow& arrow) {
    const SInt32 value = FieldValue(dialog, arrow.field).value_or(arrow.lowest);
    if (arrow.step > 0 ? value <= arrow.highest - 1 : value > arrow.lowest)
        SetFieldValue(dialog, arrow.field, value + arrow.step);
    else if (value < arrow.lowest || value > arrow.highest)
        SetFieldValue(dialog, arrow.field, value < arrow.lowest ? arrow.lowest : arrow.highest);
}

} // namespace

void ghost_gadgetX(DialogPtr dialog, SInt16 item, bool show) {
    if (!dialog) return;
    if (show)
        ShowDialogItem(dialog, item);
    else
        HideDialogItem(dialog, item);
}

void HiliteScrollControls(SInt16 mode) {
    DialogPtr dialog = gScrollDialog;
    if (!dialog) return;
    // Every item number in this span is shown or hidden, so an item added inside it must also be
    // listed in kModeItems or it will never appear.
    for (SInt16 item = kPaceSpeedItem; item <= kPaceMinutesSecondsLabelItem; ++item) {
        bool shown = false;
        if (mode >= 0 && mode < 5)
            for (SInt16 i : kModeItems[mode].items)
                shown = shown || i == item;
        ghost_gadgetX(dialog, item, shown);
    }
    // Recording times and finding the best smoothness each start something once the dialog closes,
    // so the button is withdrawn while the other is chosen.
    ghost_gadgetX(dialog, kRecordTimesItem,
                  mode == kRecordedTimesMode && gSmoothnessMenuChoice != kFindBestSmoothness);
}

void DrawSmoothnessPopup(DialogPtr dialog, SInt16 item) {
    Rect r = GetDialogItemRect(dialog, item);
    EraseRect(&r);
    FrameRect(&r);
    Str255 text = {0};
    // Menu items count from 1 and choices from 0, so choice 0 reads item 1. Without a menu the
    // text stays empty and only the frame and triangle are drawn.
    if (gSmoothnessMenuHdl)
        GetMenuItemText(gSmoothnessMenuHdl, MenuItemIndex(gSmoothnessMenuChoice + 1), text);
    MoveTo(SInt16(r.left + 6), SInt16(r.bottom - 5));
    DrawString(text);
    // The pop-up's triangle.
    for (SInt16 row = 0; row < 4; ++row) {
        // Each row starts one pixel further right and ends one further left: row 0 runs from right
        // - 16 to right - 10, and row 3 is the single point at right - 13.
        MoveTo(SInt16(r.right - 16 + row), SInt16(r.top + 8 + row));
        LineTo(SInt16(r.right - 10 - row), SInt16(r.top + 8 + row));
    }
}

void DoScrollControl() {
    if (myTextResource) MeasureScriptText();
    const WindowReference saved = GetPortReference();
    InitCursor();
    // Nothing global has changed yet, so a dialog that cannot be made needs only the port put
    // back.
    DialogPtr dialog = GetNewDialog(kScrollControlDialog, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        SysBeep(10);
        return;
    }
    SetWRefCon(GetDialogWindow(dialog), kScrollControlDialog);
    GetDialogRefandSetPort(dialog);
    gScrollDialog = dialog;
    gSmoothnessMenuHdl = GetMenu(kSmoothnessMenu);
    const PrefsRecord& p = gThePreferences;
    gSmoothnessMenuChoice = SInt16(GetPref(p, kPrefScrollSmoothness) & 0xFFFF);
    // A stored value outside 0 to 15 becomes 1, which keeps the menu index and the stepping below
    // in range.
    if (gSmoothnessMenuChoice < 0 || gSmoothnessMenuChoice >= kSmoothnessChoices) gSmoothnessMenuChoice = 1;
    SetDialogItemUserProc(dialog, kSmoothnessItem, DrawSmoothnessPopup);
    ghost_gadgetX(dialog, kFindBestNoteItem, gSmoothnessMenuChoice == kFindBestSmoothness);
    SetFieldValue(dialog, kPaceSpeedItem, gWantScrollAmount);
    SetFieldValue(dialog, kPaceCharactersItem, GetPref(p, kPrefCharactersPerSecond));
    SetFieldValue(dialog, kPaceMinutesItem, GetPref(p, kPrefFinishMinutes));
    SetFieldValue(dialog, kPaceLinesItem, GetPref(p, kPrefLinesPerMinute));
    SetFieldValue(dialog, kPaceSyllablesItem, GetPref(p, kPrefSyllablesPerMinute));
    SetFieldValue(dialog, kPaceSecondsItem, GetPref(p, kPrefFinishSeconds));
    ghost_gadgetX(dialog, kScrollHiddenItem, false);
    SInt16 mode = GetPref(p, kPrefPacingMode);
    if (mode < 0 || mode > kRecordedTimesMode) mode = 0;
    ChooseMode(dialog, mode);
    SetDialogDefaultItem(dialog, kScrollUseAndSaveItem);
    SetDialogCancelItem(dialog, kScrollCancelItem);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    ++gInModal;

    SInt16 applied = 0;
    // Ends on cancel or once settings are applied. Cancelling leaves applied at 0, and that also
    // prevents the follow-up work after the dialog closes.
    for (SInt16 item = 0; item != kScrollCancelItem && applied == 0;) {
        ModalDialog(nullptr, &item);
        if (item >= kPacePixelsModeItem && item <= kPacePixelsModeItem + kRecordedTimesMode) {
            ChooseMode(dialog, SInt16(item - kPacePixelsModeItem));
        } else if (item == kSmoothnessItem) {
            // Each click shows the next setting (shift: the one before).
            const bool back = (GetCurrentKeyModifiers() & shiftKey) != 0;
            // Going back adds 15 instead of subtracting 1, so the remainder is never negative:
            // from 0 it gives 15, from 3 it gives 2. Going forward, 15 wraps to 0.
            gSmoothnessMenuChoice =
                SInt16((gSmoothnessMenuChoice + (back ? kSmoothnessChoices - 1 : 1)) % kSmoothnessChoices);
            ShowSmoothnessChoice(dialog);
        } else if (item >= kPaceSpeedUpItem && item <= kPaceSecondsDownItem) {
            for (const Arrow& arrow : kArrows)
                if (arrow.item == item) StepField(dialog, arrow);
        } else if (item == kScrollUseAndSaveItem || item == kScrollUseItem || item == kRecordTimesItem) {
            mode = CurrentMode(dialog);
            // After a refusal the dialog stays open, with the faulty field selected and nothing
            // changed.
            if (!ChosenRateIsValid(dialog, mode)) continue;
            Apply(dialog, mode);
            if (item == kScrollUseAndSaveItem) {
                StoreLivePreferences();
            } else {
                MarkPrefsChanged();
            }
            ScrollRecalText();
            SetScrollWindowScrolls();
            GetCurrentScrollPos();
            applied = item;
        }
    }

    // Balances the increment before the loop, which has no early return.
    --gInModal;
    if (gSmoothnessMenuHdl) DisposeMenu(gSmoothnessMenuHdl);
    gSmoothnessMenuHdl = nullptr;
    gScrollDialog = nullptr;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    // The choice outlives the dialog in its global, so it can still be tested here. The search
    // starts a show, so it waits until the dialog is gone and the port restored.
    if (applied != 0 && gSmoothnessMenuChoice == kFindBestSmoothness) FindBestSmoothness();
    // The syllable-sync window is where the recorded times are made.
    const WindowEntry* syllableSync = RegisteredWindow(kSyllableSyncWindowReference);
    if (applied == kRecordTimesItem && syllableSync && syllableSync->open) syllableSync->open();
}
