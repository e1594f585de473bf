// The prompter's small dialogs. Each keeps the caller's port, counts itself as modal while it runs, and
// refuses values the prompter cannot use by selecting the field and beeping, never by storing them.
#include "scroll/window_dialogs.h"

#include "foundation/dialog_items.h"
#include "foundation/modal_run.h"
#include "foundation/window_references.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/info_strip.h"
#include "scroll/pacing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/edit_warning.h"
#include "session/macro_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Runs each dialog in the same way: the items are filled from the current state before the dialog
// is shown, then a loop takes one item hit at a time until Cancel or an accepted OK. Typed numbers
// pass through ReadNumber, and a refused one sends the loop round again with the dialog still
// open. Settings change only after every field has been accepted, so Cancel leaves them as they
// were. A dialog that cannot be made beeps and changes nothing.
enum : SInt16 { kOkItem = 1, kCancelItem = 2 };
constexpr SInt16 kSmallestWindowSide = 80;
constexpr SInt16 kFinishTimePacing = 2;

// Builds the Pascal string by hand, the length byte first and the digits after it. An SInt32 needs
// at most 11 characters, so the text always fits.
void SetNumber(DialogPtr dialog, SInt16 item, SInt32 value, bool select) {
    const std::string s = std::to_string(value);
    Str255 text;
    text[0] = UInt8(s.size());
    std::memcpy(text + 1, s.data(), s.size());
    SetDText(dialog, item, text, select);
}

// The field's whole number when it holds digits only, at most 32767.
std::optional<SInt32> ReadNumber(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    std::string s(PStringView(text));
    // Spaces around the number are forgiven; one between digits still fails the digits test below.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    // Five digits at most keep std::stoi within range, so it cannot throw. A minus sign is no
    // digit, so no negative number gets through. 00080 reads as 80, 000080 is refused for its
    // length, and 70000 passes here but fails the 32767 limit.
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const SInt32 value = std::stoi(s);
    if (value > 32767) return std::nullopt;
    return value;
}

// Selecting from 0 to 32767 takes in the field's whole text, so the next key typed replaces the
// refused value.
void Refuse(DialogPtr dialog, SInt16 item) {
    SelectDialogItemText(dialog, item, 0, 32767);
    SysBeep(10);
}

} // namespace

void GetNewWindowSize() {
    ModalRun run(kWindowSizeDialog);
    DialogPtr dialog = run.Dialog();
    if (!dialog) {
        SysBeep(10);
        return;
    }
    const Rect content = GetScrollWindowContent();
    SetNumber(dialog, kWindowSizeWidthItem, RectWidth(content), true);
    SetNumber(dialog, kWindowSizeHeightItem, RectHeight(content), false);
    run.Show();
    for (;;) {
        const SInt16 item = run.Next();
        if (item == kCancelItem) return;
        if (item != kOkItem) continue;
        const std::optional<SInt32> width = ReadNumber(dialog, kWindowSizeWidthItem);
        const std::optional<SInt32> height = ReadNumber(dialog, kWindowSizeHeightItem);
        // The width is tested first, so when both fields are bad only the width is selected; the
        // height gets its turn at the next OK.
        if (!width || *width < kSmallestWindowSide) {
            Refuse(dialog, kWindowSizeWidthItem);
            continue;
        }
        if (!height || *height < kSmallestWindowSide) {
            Refuse(dialog, kWindowSizeHeightItem);
            continue;
        }
        // Marks the 15-pixel square at the old bottom right corner for redrawing before the size
        // changes. For a content 640 wide and 480 high starting at 0, that is 625 to 640 across
        // and 465 to 480 down.
        if (ScrollWindow()) {
            SetPort(GetWindowPort(ScrollWindow()));
            Rect grow{SInt16(content.bottom - 15), SInt16(content.right - 15), content.bottom, content.right};
            InvalWindowRect(ScrollWindow(), &grow);
        }
        // The casts lose nothing, because ReadNumber gives no more than 32767.
        RestoreScrollWindowSize(SInt16(*width), SInt16(*height), false);
        MarkPlacesChanged();
        return;
    }
}

void GetFinishTime() {
    ModalRun run(kFinishTimeDialog);
    DialogPtr dialog = run.Dialog();
    if (!dialog) {
        SysBeep(10);
        return;
    }
    // Ticks are sixtieths of a second, and adding 59 rounds a started second up: 61 ticks show as
    // 2 seconds, 60 as 1.
    SetNumber(dialog, kFinishTimeSecondsItem, (GetScrollTicksLeft(0) + 59) / 60, true);
    run.Show();
    for (;;) {
        const SInt16 item = run.Next();
        if (item == kCancelItem) return;
        if (item != kOkItem) continue;
        const std::optional<SInt32> typed = ReadNumber(dialog, kFinishTimeSecondsItem);
        if (!typed || *typed <= 0) {
            Refuse(dialog, kFinishTimeSecondsItem);
            continue;
        }
        // The seconds are for the rest of the text; the pacing takes the time for the whole of it.
        long long seconds = *typed;
        const SInt16 direction = GetPref(gThePreferences, kPrefScrollDirection);
        // The distance still to scroll depends on the direction: forwards it is the extra height
        // plus the position, backwards the position negated. Without a direction it is 0 and the
        // typed seconds are used as they are.
        const double rest = direction > 0   ? gScrollExtraHeight + gScrollCurrentPos
                            : direction < 0 ? -gScrollCurrentPos
                                            : 0;
        const long long distance = (long long)rest;
        // Scales the time by whole over rest. With an extra height of 3000 and a position of
        // -1000, scrolling forwards leaves 2000, so 60 typed seconds become 3000 * 60 / 2000 = 90.
        // A rest of less than one pixel is cut to 0 and must not be divided by.
        if (distance != 0) seconds = (long long)gScrollExtraHeight * seconds / distance;
        // Minutes are stored in 16 bits.
        seconds = std::clamp<long long>(seconds, 1, 32767LL * 60 + 59);
        ChangePref(kPrefPacingMode, kFinishTimePacing);
        // 90 seconds are stored as 1 minute and 30 seconds.
        ChangePref(kPrefFinishMinutes, SInt16(seconds / 60));
        ChangePref(kPrefFinishSeconds, SInt16(seconds % 60));
        // Both ticks are set to the same moment, so no time lies between them when the distance is
        // calculated anew.
        gLastScrollTick = gCurrentScrollTick = TickCount();
        CalculateScrollDistance();
        return;
    }
}

bool DoSaveOptionsDialog() {
    ModalRun run(kSaveOptionsDialog);
    DialogPtr dialog = run.Dialog();
    if (!dialog) {
        SysBeep(10);
        return false;
    }
    // Any stored value but 2 counts as 1. Adding 3 turns the value into its radio button's item: 1
    // is item 4, 2 is item 5.
    const SInt16 storage = GetPref(gThePreferences, kPrefBookmarkStorage) == 2 ? 2 : 1;
    SetDialogItemValue(dialog, kSaveOptionsBookmarksItem,
                       GetPref(gThePreferences, kPrefSaveBookmarks) ? 1 : 0);
    SetDialogItemValue(dialog, SInt16(storage + 3), 1);
    SetDialogItemValue(dialog, kSaveOptionsPrefsItem,
                       GetPref(gThePreferences, kPrefSaveWithDocument) ? 1 : 0);
    run.Show();
    for (;;) {
        const SInt16 item = run.Next();
        if (item == kCancelItem) return false;
        if (item == kSaveOptionsBookmarksItem || item == kSaveOptionsPrefsItem) {
            // The Dialog Manager only reports the hit; the check box has to be flipped here.
            SetDialogItemValue(dialog, item, GetDialogItemValue(dialog, item) ? 0 : 1);
        } else if (item >= kSaveOptionsFirstStorageItem && item <= kSaveOptionsLastStorageItem) {
            // Every radio button is set, not just the one hit, so that exactly one stays on.
            for (SInt16 radio = kSaveOptionsFirstStorageItem; radio <= kSaveOptionsLastStorageItem; ++radio)
                SetDialogItemValue(dialog, radio, radio == item ? 1 : 0);
        } else if (item == kOkItem) {
            // ChangePref is called only for a value that differs from the stored one, so OK on an
            // untouched dialog normally changes no preference.
            auto store = [](PrefShort field, SInt16 value) {
                if (GetPref(gThePreferences, field) == value) return;
                ChangePref(field, value);
            };
            store(kPrefSaveBookmarks, GetDialogItemValue(dialog, kSaveOptionsBookmarksItem));
            store(kPrefBookmarkStorage, GetDialogItemValue(dialog, kSaveOptionsLastStorageItem) ? 2 : 1);
            store(kPrefSaveWithDocument, GetDialogItemValue(dialog, kSaveOptionsPrefsItem));
            return true;
        }
    }
}

bool DoContainsStyleDialog() {
    return DoEditCustomWarning(kContainsStyleDialog);
}
