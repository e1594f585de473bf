// The macro commands that drive the scroll: edit and scroll mode, looping and pausing, the pacing mode and
// its rate, speed and direction, moving the text by pixels, pages, lines or to a character, and finishing
// in a given time.
#include "macros/macro_dispatch.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_windows.h"
#include "macros/prompter_menu_commands.h"
#include "platform/clock.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"

#include <algorithm>
#include <cmath>

namespace {

// The longest finish time the minutes and seconds fields hold: 32,767 minutes and 59 seconds.
constexpr SInt64 kMostFinishSeconds = 0x1DFFFF;
// Moves "to the end" by more pixels than any text has.
constexpr SInt32 kToTheEnd = -0x3FFFFFFF;
// SetScrollAmount keeps the speed for this value.
constexpr SInt32 kKeepSpeed = 65535;
// The smoothness that starts the automatic calibration run.
constexpr SInt32 kAutomaticSmoothness = 15;
constexpr SInt16 kAutomaticRuns = 25;

// The windows the movement commands take: the prompter, the macro editor and the help window.
enum class MoveTarget { kNone, kPrompter, kMacroEditor };

MoveTarget TargetOf(const MacroSlots& p, SInt16 k) {
    const SInt32 window = p.Given(k) ? p.Number(k) : 0;
    if (window == 0 || window == 1) return MoveTarget::kPrompter;
    if (window == 3 && MacroEditWEHandle) return MoveTarget::kMacroEditor;
    // The help text does not scroll by commands yet; other windows have no text to move.
    return MoveTarget::kNone;
}

void MoveBy(MoveTarget target, SInt32 pixels) {
    if (target == MoveTarget::kPrompter) ScrollScrollThisMuch(pixels, 0);
    if (target == MoveTarget::kMacroEditor) MacroEditorScrollThisMuch(pixels);
}

// Repeat counts are held to a thousand: no text needs more pages or steps, and a mistyped count must not
// hold the program up.
constexpr SInt32 kMostRepeats = 1000;

SInt32 Count(const MacroSlots& p) {
    return std::min(p.Given(0) ? p.Number(0) : 1, kMostRepeats);
}

bool AnyDuration(const MacroSlots& p) {
    for (SInt16 k = 0; k < 5; ++k)
        if (p.Given(k)) return true;
    return false;
}

void SetPacingMode(SInt16 mode) {
    ChangePref(PrefChange::kByMacro, kPrefPacingMode, mode);
}

void SetFinishTime(SInt64 seconds) {
    seconds = std::clamp<SInt64>(seconds, 0, kMostFinishSeconds);
    ChangePref(PrefChange::kByMacro, kPrefFinishMinutes, SInt16(seconds / 60));
    ChangePref(PrefChange::kByMacro, kPrefFinishSeconds, SInt16(seconds % 60));
}

void GoToCharacter(const MacroSlots& p) {
    const SInt64 n = p.Given(1) ? p.Number(1) : 0;
    SInt64 offset = n;
    if (p.Given(0) && p.Number(0) == 1) offset = SInt64(GetScrollReadPositionCharacter()) - n;
    if (p.Given(0) && p.Number(0) == 2) offset = SInt64(GetScrollReadPositionCharacter()) + n;
    ScrollScrollToCharacter(SInt32(std::clamp<SInt64>(offset, 0, 0x7FFFFFFF)), 0);
}

void MoveText(const MacroSlots& p) {
    const SInt64 n = p.Given(1) ? p.Number(1) : 0;
    SInt64 d = -(SInt64(std::llround(gScrollCurrentPos)) + n);
    if (p.Given(0) && p.Number(0) == 1) d = n;
    if (p.Given(0) && p.Number(0) == 2) d = -n;
    ScrollScrollThisMuch(SInt32(std::clamp<SInt64>(d, -0x7FFFFFFF, 0x7FFFFFFF)), 0);
}

void StartAutomaticRun() {
    if (gShow.mode) StopScroll();
    gAutoScrollMode = true;
    gSaveLoop = GetPref(gThePreferences, kPrefLoopingText);
    ChangePref(PrefChange::kByMacro, kPrefScrollSmoothness, 1);
    ChangePref(PrefChange::kByMacro, kPrefLoopingText, 1);
    gAutoScrollCount = kAutomaticRuns;
    gAutoFailCount = 0;
    StartScroll(1);
    SetShowPaused(false);
}

void SetDirection(const MacroSlots& p) {
    // A direction not yet set counts as forward.
    const SInt16 current = GetPref(gThePreferences, kPrefScrollDirection) < 0 ? -1 : 1;
    SInt16 wanted = SInt16(-current);
    if (p.Given(0) && p.Number(0) > 0) wanted = 1;
    if (p.Given(0) && p.Number(0) < 0) wanted = -1;
    SetScrollAmount(kKeepSpeed, wanted);
    UpdateInfoRect(GetPref(gThePreferences, kPrefShowInformation), 1,
                   GetPref(gThePreferences, kPrefInfoShowsTimes));
}

// EditMode: on, edit mode through its menu item; off, the scroll (when the text is not scrolling).
void EditMode(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const bool on = p.Wanted(0, gEditOn);
    if (on && !gEditOn) ForcePrompterCommand(kScrollMenuID, kEditModeItem);
    if (!on && gShow.mode == 0) ForcePrompterCommand(kScrollMenuID, kScrollItem);
}

// ScrollMode: edit (0), scroll (1) or scrolling with the text still editable (3), through its menu item.
void ScrollMode(const MacroSlots& p) {
    SInt32 wanted = 1;
    if (p.Given(0))
        wanted = p.Toggled(0, gShow.mode == 1);
    else if (p.Given(1))
        wanted = p.Number(1);
    if (wanted != 0 && wanted != 1 && wanted != 3) return;
    const SInt16 item = wanted == 0 ? kEditModeItem : wanted == 1 ? kScrollItem : kScrollEditableItem;
    if (wanted != gShow.mode) ForcePrompterCommand(kScrollMenuID, item);
}

} // namespace

// The text still to go in the scroll direction (a direction not yet set counts as forward) against all of
// it, in 64 bits so that long texts and times do not overflow.
SInt64 FinishTimeForRest(SInt64 seconds, SInt32 extraHeight, double currentPos, SInt16 direction) {
    const SInt64 position = SInt64(std::llround(currentPos));
    const SInt64 rest = direction < 0 ? -position : SInt64(extraHeight) + position;
    SInt64 total = seconds;
    if (rest != 0) total = SInt64(extraHeight) * seconds / rest;
    if (total <= 0) total = seconds;
    return std::min(total, kMostFinishSeconds);
}

namespace {

bool IfMoving(const MacroSlots& p, MacroStruct* macro) {
    const SInt16 k = gShow.mode != 0 && !IsPaused() && gIScrolled ? 0 : 1;
    return p.Given(k) && macro ? JumpToMacroLabel(macro, p.Number(k)) : true;
}

void Smoothness(const MacroSlots& p) {
    if (!p.Given(0)) return;
    if (p.Number(0) == kAutomaticSmoothness) {
        StartAutomaticRun();
    } else {
        ChangePref(PrefChange::kByMacro, kPrefScrollSmoothness, p.Number(0));
    }
}

// The pacing commands: the mode, its rate when P1 gives it, and the distance per tick that follows them.
void PixelsPerSecond(const MacroSlots& p) {
    SetPacingMode(kPacingSpeed);
    if (p.Given(0)) SetScrollAmount(p.Number(0), 0);
    CalculateScrollDistance();
}

void CharactersPerSecond(const MacroSlots& p) {
    SetPacingMode(kPacingCharacters);
    if (p.Given(0)) ChangePref(PrefChange::kByMacro, kPrefCharactersPerSecond, SInt16(p.Number(0)));
    CalculateScrollDistance();
}

void FinishIn(const MacroSlots& p) {
    SetPacingMode(kPacingFinishTime);
    const SInt32 seconds = MacroWaitSeconds(p);
    if (seconds != 0) SetFinishTime(seconds);
    CalculateScrollDistance();
}

void PerMinute(SInt16 mode, PrefLong field, const MacroSlots& p) {
    SetPacingMode(mode);
    if (p.Given(0)) ChangePref(PrefChange::kByMacro, field, p.Number(0));
    CalculateScrollDistance();
}

void RecordedTimes() {
    SetPacingMode(kPacingKaraoke);
    CalculateScrollDistance();
}

void Faster(const MacroSlots& p) {
    for (SInt32 i = 0; i < Count(p); ++i)
        DoScrollFaster();
}

void Slower(const MacroSlots& p) {
    for (SInt32 i = 0; i < Count(p); ++i)
        DoScrollSlower();
}

void ToTop(const MacroSlots& p) {
    const MoveTarget target = TargetOf(p, 0);
    if (target == MoveTarget::kPrompter) ScrollScrollThisMuch(-SInt32(std::llround(gScrollCurrentPos)), 0);
    if (target == MoveTarget::kMacroEditor) MacroEditorScrollThisMuch(-kToTheEnd);
}

// PageDown and PageUp: the prompter's or the macro editor's page, P1 times.
void Pages(const MacroSlots& p, bool down) {
    const MoveTarget target = TargetOf(p, 1);
    SInt32 page =
        target == MoveTarget::kMacroEditor ? gMacroEditorState.pageScrollSize : gScrollPageScrollSize;
    if (down) page = -page;
    for (SInt32 i = 0; i < Count(p) && target != MoveTarget::kNone; ++i)
        MoveBy(target, page);
}

void Lines(const MacroSlots& p, bool down) {
    for (SInt32 i = 0; i < Count(p); ++i)
        JumpScroll(down ? -gScrollPixelSpace : gScrollPixelSpace);
}

void PauseFor(const MacroSlots& p) {
    if (AnyDuration(p)) DelayScrollStart(MacroWaitSeconds(p));
}

// FinishWithin: the whole finish time that lets the rest of the text take the seconds asked.
void FinishWithin(const MacroSlots& p) {
    const SInt32 seconds = MacroWaitSeconds(p);
    if (seconds == 0) return;
    SetPacingMode(kPacingFinishTime);
    SetFinishTime(FinishTimeForRest(std::min<SInt64>(seconds, kMostFinishSeconds), gScrollExtraHeight,
                                    gScrollCurrentPos, GetPref(gThePreferences, kPrefScrollDirection)));
    StartScrollTickClock(TickCount());
    CalculateScrollDistance();
}

void DisableScrollInput(const MacroSlots& p) {
    gDisableScrollClicks = p.Given(0) ? p.Number(0) : 0;
    gDisableScrollKeys = p.Given(1) ? p.Number(1) : 0;
}

} // namespace

bool EditModeCommand(const MacroCall& call) {
    EditMode(call.p);
    return true;
}

bool ScrollModeCommand(const MacroCall& call) {
    ScrollMode(call.p);
    return true;
}

bool LoopTextCommand(const MacroCall& call) {
    SwitchByMenu(call.p, GetPref(gThePreferences, kPrefLoopingText) != 0, kScrollMenuID, kLoopingItem);
    return true;
}

bool PauseCommand(const MacroCall& call) {
    SwitchByMenu(call.p, gShow.paused, kScrollMenuID, kPauseToggleItem);
    return true;
}

bool IfMovingCommand(const MacroCall& call) {
    return IfMoving(call.p, call.macro);
}

bool GoToCharacterCommand(const MacroCall& call) {
    GoToCharacter(call.p);
    return true;
}

bool SmoothnessCommand(const MacroCall& call) {
    Smoothness(call.p);
    return true;
}

bool PixelsPerSecondCommand(const MacroCall& call) {
    PixelsPerSecond(call.p);
    return true;
}

bool CharactersPerSecondCommand(const MacroCall& call) {
    CharactersPerSecond(call.p);
    return true;
}

bool FinishInCommand(const MacroCall& call) {
    FinishIn(call.p);
    return true;
}

bool LinesPerMinuteCommand(const MacroCall& call) {
    PerMinute(kPacingLines, kPrefLinesPerMinute, call.p);
    return true;
}

bool SyllablesPerMinuteCommand(const MacroCall& call) {
    PerMinute(kPacingSyllables, kPrefSyllablesPerMinute, call.p);
    return true;
}

bool RecordedTimesCommand(const MacroCall& call) {
    RecordedTimes();
    return true;
}

bool MoveTextCommand(const MacroCall& call) {
    MoveText(call.p);
    return true;
}

bool FasterOrSpeedUpCommand(const MacroCall& call) {
    Faster(call.p);
    return true;
}

bool SlowerOrSlowDownCommand(const MacroCall& call) {
    Slower(call.p);
    return true;
}

bool DirectionCommand(const MacroCall& call) {
    SetDirection(call.p);
    return true;
}

bool ToTopCommand(const MacroCall& call) {
    ToTop(call.p);
    return true;
}

bool ToEndCommand(const MacroCall& call) {
    MoveBy(TargetOf(call.p, 0), kToTheEnd);
    return true;
}

bool PageDownCommand(const MacroCall& call) {
    Pages(call.p, true);
    return true;
}

bool PageUpCommand(const MacroCall& call) {
    Pages(call.p, false);
    return true;
}

bool LineDownCommand(const MacroCall& call) {
    Lines(call.p, true);
    return true;
}

bool LineUpCommand(const MacroCall& call) {
    Lines(call.p, false);
    return true;
}

bool PauseForCommand(const MacroCall& call) {
    PauseFor(call.p);
    return true;
}

bool FinishWithinCommand(const MacroCall& call) {
    FinishWithin(call.p);
    return true;
}

bool DisableScrollInputCommand(const MacroCall& call) {
    DisableScrollInput(call.p);
    return true;
}
