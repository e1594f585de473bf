// The macro commands that drive the scroll: looping and pausing, the pacing mode and its rate, speed and
// direction, moving the text by pixels, pages, lines or to a character, and finishing in a given time.
#include "macros/macro_dispatch.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_windows.h"
#include "macros/prompter_menu_commands.h"
#include "platform/clock.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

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
    SetPrefUnmarked(kPrefPacingMode, mode);
}

void SetFinishTime(SInt64 seconds) {
    seconds = std::clamp<SInt64>(seconds, 0, kMostFinishSeconds);
    SetPrefUnmarked(kPrefFinishMinutes, SInt16(seconds / 60));
    SetPrefUnmarked(kPrefFinishSeconds, SInt16(seconds % 60));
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
    if (gScrollOn) StopScroll();
    gAutoScrollMode = true;
    gSaveLoop = GetPref(gThePreferences, kPrefLoopingText);
    SetPrefUnmarked(kPrefScrollSmoothness, 1);
    SetPrefUnmarked(kPrefLoopingText, 1);
    gAutoScrollCount = kAutomaticRuns;
    gAutoFailCount = 0;
    StartScroll(1);
    gPaused = false;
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

MacroAnswer DoPacingMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    switch (command) {
    case kCmdLoopText:
        SwitchByMenu(p, GetPref(gThePreferences, kPrefLoopingText) != 0, kScrollMenuID, kLoopingItem);
        return true;
    case kCmdPause:
        SwitchByMenu(p, gPaused, kScrollMenuID, kPauseToggleItem);
        return true;
    case kCmdIfMoving: {
        const SInt16 k = gScrollOn != 0 && !IsPaused() && gIScrolled ? 0 : 1;
        return p.Given(k) && macro ? JumpToMacroLabel(macro, p.Number(k)) : true;
    }
    case kCmdGoToCharacter:
        GoToCharacter(p);
        return true;
    case kCmdSmoothness:
        if (!p.Given(0)) return true;
        if (p.Number(0) == kAutomaticSmoothness) {
            StartAutomaticRun();
        } else {
            SetPrefUnmarked(kPrefScrollSmoothness, p.Number(0));
        }
        return true;
    case kCmdPixelsPerSecond:
        SetPacingMode(kPacingSpeed);
        if (p.Given(0)) SetScrollAmount(p.Number(0), 0);
        break;
    case kCmdCharactersPerSecond:
        SetPacingMode(kPacingCharacters);
        if (p.Given(0)) SetPrefUnmarked(kPrefCharactersPerSecond, SInt16(p.Number(0)));
        break;
    case kCmdFinishIn: {
        SetPacingMode(kPacingFinishTime);
        const SInt32 seconds = MacroWaitSeconds(p);
        if (seconds != 0) SetFinishTime(seconds);
        break;
    }
    case kCmdLinesPerMinute:
        SetPacingMode(kPacingLines);
        if (p.Given(0)) SetPrefUnmarked(kPrefLinesPerMinute, p.Number(0));
        break;
    case kCmdSyllablesPerMinute:
        SetPacingMode(kPacingSyllables);
        if (p.Given(0)) SetPrefUnmarked(kPrefSyllablesPerMinute, p.Number(0));
        break;
    case kCmdRecordedTimes:
        SetPacingMode(kPacingKaraoke);
        break;
    case kCmdMoveText:
        MoveText(p);
        return true;
    case kCmdFaster:
    case kCmdSpeedUp:
        for (SInt32 i = 0; i < Count(p); ++i)
            DoScrollFaster();
        return true;
    case kCmdSlower:
    case kCmdSlowDown:
        for (SInt32 i = 0; i < Count(p); ++i)
            DoScrollSlower();
        return true;
    case kCmdDirection:
        SetDirection(p);
        return true;
    case kCmdToTop: {
        const MoveTarget target = TargetOf(p, 0);
        if (target == MoveTarget::kPrompter)
            ScrollScrollThisMuch(-SInt32(std::llround(gScrollCurrentPos)), 0);
        if (target == MoveTarget::kMacroEditor) MacroEditorScrollThisMuch(-kToTheEnd);
        return true;
    }
    case kCmdToEnd:
        MoveBy(TargetOf(p, 0), kToTheEnd);
        return true;
    case kCmdPageDown:
    case kCmdPageUp: {
        const MoveTarget target = TargetOf(p, 1);
        SInt32 page =
            target == MoveTarget::kMacroEditor ? gMacroEditorState.pageScrollSize : gScrollPageScrollSize;
        if (command == kCmdPageDown) page = -page;
        for (SInt32 i = 0; i < Count(p) && target != MoveTarget::kNone; ++i)
            MoveBy(target, page);
        return true;
    }
    case kCmdLineDown:
    case kCmdLineUp:
        for (SInt32 i = 0; i < Count(p); ++i)
            JumpScroll(command == kCmdLineDown ? -gScrollPixelSpace : gScrollPixelSpace);
        return true;
    case kCmdPauseFor:
        if (AnyDuration(p)) DelayScrollStart(MacroWaitSeconds(p));
        return true;
    case kCmdFinishWithin: {
        const SInt32 seconds = MacroWaitSeconds(p);
        if (seconds == 0) return true;
        SetPacingMode(kPacingFinishTime);
        SetFinishTime(FinishTimeForRest(std::min<SInt64>(seconds, kMostFinishSeconds), gScrollExtraHeight,
                                        gScrollCurrentPos, GetPref(gThePreferences, kPrefScrollDirection)));
        StartScrollTickClock(TickCount());
        break;
    }
    case kCmdDisableScrollInput:
        gDisableScrollClicks = p.Given(0) ? p.Number(0) : 0;
        gDisableScrollKeys = p.Given(1) ? p.Number(1) : 0;
        return true;
    default:
        return MacroAnswer::NotMine();
    }
    // The pacing commands: the distance per tick follows the new mode and rate.
    CalculateScrollDistance();
    return true;
}
