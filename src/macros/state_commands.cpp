// The macro commands that read and keep program state: user flags, the idle limit, the scroll position
// and snapshot, applying settings, waiting for a key, and asking with the macro dialog.
#include "foundation/file_dialogs.h"
#include "macros/macro_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_texts.h"
#include "macros/prompter_menu_commands.h"
#include "platform/pstring.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

// Number variable 20 and string variable 20 share their number but are told apart by the kind
// passed with it, kParamNumberVariable in SetNumber and kParamStringVariable in SetText.
constexpr SInt32 kSecondResult = 20;
constexpr SInt32 kPositionVariable = 19;
constexpr SInt32 kResultString = 20;

// Indexed by the flag number a macro gives, less one, so flag 5 is kPrefTimedMacrosOff. Reordering
// the entries would change what existing macros switch, and the length must match the 1 to 6 check
// in UserFlag.
constexpr PrefLong kUserFlags[] = {kPrefSkipStartupMacro34, kPrefSkipTimerMacro35, kPrefSkipStartupMacro36,
                                   kPrefSkipIdleMacro37,    kPrefTimedMacrosOff,   kPrefSkipStartupMacro39};

void SetNumber(MacroStruct* macro, SInt32 variable, SInt32 value) {
    SetParamNumberValue(kParamNumberVariable, variable, value, macro);
}

// A Str255 keeps its length in one byte, so longer text is cut to its first 255 bytes.
void SetText(MacroStruct* macro, SInt32 variable, std::string_view text) {
    Str255 out;
    SetPString(out, text.substr(0, 255));
    SetParamStringPtr(kParamStringVariable, variable, out, macro);
}

// P1 must be 1 and P2 a flag from 1 to 6, otherwise nothing is read or set. The result variable
// gets the value from before the change: toggling a flag that is 0 gives 0 and stores 1. Without
// P3 the flag is only read.
void UserFlag(const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0) || p.Number(0) != 1 || !p.Given(1) || p.Number(1) < 1 || p.Number(1) > 6) return;
    const PrefLong field = kUserFlags[p.Number(1) - 1];
    const SInt32 value = GetPref(gThePreferences, field);
    SetNumber(macro, kMacroResultVariable, value);
    if (!p.Given(2)) return;
    // The toggle flips only the lowest bit, 0 to 1 and 1 to 0. Other values of P3 are stored as
    // given, not reduced to 0 or 1.
    ChangePref(PrefChange::kByMacro, field, p.Number(2) == kMacroToggle ? value ^ 1 : p.Number(2));
}

// The key wait does not hold the program: until a key comes the same command runs again on a later tick.
bool GetKey(const MacroSlots& p, MacroStruct* macro, SInt16* status) {
    // The slot is the index into gMacroKeyWaiters, so it is checked first. A caller without a
    // valid slot cannot wait and gets the last key at once, or 0 when there is none.
    const bool slotted = macro && macro->ownSlot >= 0 && macro->ownSlot < kMacroSlots;
    if (p.Given(0) && p.Number(0) != 0 && status && slotted) {
        const MacroStruct*& waiter = gMacroKeyWaiters[size_t(macro->ownSlot)];
        // Only the first pass of a wait registers the macro and drops the last key, so a key
        // pressed before the wait does not end it. Later passes find the macro already registered
        // and must leave gLastKeyPressed alone, or the awaited key would be lost.
        if (waiter != macro) {
            waiter = macro;
            gLastKeyPressed = 0;
        }
        if (gLastKeyPressed == 0) {
            *status = kMacroStatusRunAgain;
            return true;
        }
        // The entry is released once the key has come, so the macro's next wait starts with a
        // fresh first pass.
        waiter = nullptr;
    }
    SetNumber(macro, kMacroResultVariable, gLastKeyPressed);
    // Only the low byte becomes the string, while the number variable gets the whole value. With
    // no key the number is 0 and the string is empty.
    const char key = char(gLastKeyPressed & 0xFF);
    SetText(macro, kResultString, gLastKeyPressed ? std::string_view(&key, 1) : std::string_view());
    // The key is used up by reading it, so a second read does not report the same press.
    gLastKeyPressed = 0;
    return true;
}

bool Dialog(const MacroSlots& p, MacroStruct* macro, SInt16* status) {
    // While a file dialog is open the command is put off to a later run. A caller that passes no
    // status cannot be run again, so for it the dialog is skipped.
    if (gOpenFileDialog) {
        if (status) *status = kMacroStatusRunAgain;
        return true;
    }
    if (!p.Given(0)) return true;
    Str255 message;
    Str255 text;
    SetPString(message, std::string_view(p.Text(0)).substr(0, 255));
    SetPString(text, std::string_view(p.Text(2)).substr(0, 255));
    // A kind outside 0 to 3 is shown as kind 0. The original number is kept in kind, so the test
    // after the dialog matches only a real 2 or 3.
    const SInt32 kind = p.Given(1) ? p.Number(1) : 0;
    const SInt16 answer = DoMacroDialog(SInt16(kind >= 0 && kind <= 3 ? kind : 0), message, text,
                                        p.Given(3) ? p.Number(3) : 0, macro);
    // The dialog's loop runs the timer: the macro may have ended meanwhile, and then its record is gone.
    if (!MacroStillRuns(macro)) return true;
    // Answer 2 counts as cancelled, and the number variable receives the answer in either case.
    // The text buffer passed to the dialog is read back only for kinds 2 and 3, so the other kinds
    // leave the string variable as it was.
    gIGotCancelled = answer == 2;
    SetNumber(macro, kSecondResult, answer);
    if (kind == 2 || kind == 3) SetText(macro, kResultString, PStringView(text));
    return true;
}

} // namespace

bool UserFlagCommand(const MacroCall& call) {
    UserFlag(call.p, call.macro);
    return true;
}

// The position is rounded to the nearest whole number, halves away from zero, so 12.5 is reported
// as 13.
bool GetScrollPositionCommand(const MacroCall& call) {
    GetCurrentScrollPos();
    SetNumber(call.macro, kPositionVariable, SInt32(std::lround(gScrollCurrentPos)));
    return true;
}

bool DialogCommand(const MacroCall& call) {
    return Dialog(call.p, call.macro, call.status);
}

// P1 of -1 sets the running count gNothingHappened to the limit and leaves the limit itself alone;
// another value becomes the new limit. Both numbers are read after that, so unlike UserFlag this
// reports the state the command leaves behind.
bool IdleLimitCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    MacroStruct* macro = call.macro;
    if (p.Given(0)) {
        if (p.Number(0) == -1)
            gNothingHappened = GetPref(gThePreferences, kPrefIdleMacroRounds);
        else
            ChangePref(PrefChange::kByMacro, kPrefIdleMacroRounds, p.Number(0));
    }
    SetNumber(macro, kMacroResultVariable, gNothingHappened);
    SetNumber(macro, kSecondResult, GetPref(gThePreferences, kPrefIdleMacroRounds));
    return true;
}

// Without P1 the state is cleared, with a nonzero P1 it is saved and with 0 it is restored. P2 is
// handed on to the save or restore, as 0 when left out.
bool ScrollStateCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (!p.Given(0))
        ClearScrollState();
    else if (p.Number(0) != 0)
        SaveScrollState(p.Given(1) ? p.Number(1) : 0);
    else
        RestoreScrollState(p.Given(1) ? p.Number(1) : 0);
    return true;
}

bool ApplySettingsCommand(const MacroCall& call) {
    RegisterPrefChanges();
    return true;
}

bool GetKeyCommand(const MacroCall& call) {
    return GetKey(call.p, call.macro, call.status);
}
