// The macro commands that change display and behaviour settings of the preference record (the mirrors by
// their menu items): each stores its field and asks the prompter to lay itself out again where the change
// alters its geometry.
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/prompter_menu_commands.h"
#include "macros/stranger_writes.h"
#include "platform/windows.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/mode_settings.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr SInt32 kMomentumStepUp = -1;
constexpr SInt32 kMomentumStepDown = -2;
constexpr SInt32 kMomentumNone = -3;
constexpr SInt32 kMomentumFull = -4;
constexpr SInt32 kMomentumStep = 5;

// The settings that are only stored; others read them.
struct ToggleField {
    SInt16 command;
    PrefShort field;
    bool resize;
};
constexpr ToggleField kToggles[] = {
    {kCmdSaveDocumentResources, kPrefSaveBookmarks, false},
    {kCmdSaveWindowPlaces, kPrefSavePositionsAtQuit, false},
    {kCmdInformationTimes, kPrefInfoShowsTimes, false},
    {kCmdShowTimes, kPrefInfoShowsTimes, false},
    {kCmdTimesInStrip, kPrefInfoShowsTimes, false},
    {kCmdEditFollowsPrompter, kPrefEditFollowsPrompterLines, false},
    {kCmdPrompterFollowsEdit, kPrefPrompterFollowsEdit, false},
    {kCmdPrompterHidesEdit, kPrefPrompterHidesEdit, false},
    {kCmdFullScreen, kPrefFullScreen, true},
    {kCmdKeepScrollBar, kPrefKeepScrollBar, true},
    {kCmdCueMarker, kPrefCueMarkerShown, true},
    {kCmdDelayedStart, kPrefDelayedStart, false},
    {kCmdChime, kPrefChime, false},
    {kCmdHandTool, kPrefAllowHandTool, false},
    {kCmdTurbo, kPrefAllowTurbo, false},
    {kCmdMomentum, kPrefMomentum, false},
    {kCmdSavePreferencesAtQuit, kPrefSavePrefsAtQuit, false},
    {kCmdNoSkippedTicks, kPrefNoSkippedTicks, false},
    {kCmdMakeBackups, kPrefMakeBackups, false},
    {kCmdNoScreenSaver, kPrefDisableScreenSaver, false},
    {kCmdSaveSettingsWithText, kPrefSaveWithDocument, false},
};

// The settings switched through their items of the Windows menu, so that the prompter and the item's check
// follow.
struct MenuSwitch {
    SInt16 command;
    PrefShort field;
    SInt16 item;
};
constexpr MenuSwitch kMenuSwitches[] = {
    {kCmdMirrorVertically, kPrefMirror, kMirrorItem},
    {kCmdMirrorHorizontally, kPrefFlip, kFlipItem},
    {kCmdToolbarAtStart, kPrefToolbarOpen, kToolbarItem},
};

// The commands that each set a setting to a value of their own.
struct FixedSetting {
    SInt16 command;
    PrefShort field;
    SInt16 value;
};
constexpr FixedSetting kFixedSettings[] = {
    {kCmdBookmarksInText, kPrefBookmarkStorage, 1},       {kCmdBookmarksAsResources, kPrefBookmarkStorage, 2},
    {kCmdStartInEditMode, kPrefStartScrolling, 0},        {kCmdStartInScrollMode, kPrefStartScrolling, 1},
    {kCmdSeparateEditWindow, kPrefSeparateEditWindow, 1}, {kCmdSharedEditWindow, kPrefSeparateEditWindow, 0},
};

// The row of a table for a command, null for none.
template <class Row, size_t N> const Row* RowOf(const Row (&rows)[N], SInt16 command) {
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const Row& candidate) { return candidate.command == command; });
    return row == std::end(rows) ? nullptr : row;
}

// The toggle rule: 32000 takes the opposite of the field, another value is stored as it is.
SInt32 Toggled(const MacroSlots& p, SInt32 current) {
    if (p.Number(0) == kMacroToggle) return current ? 0 : 1;
    return p.Number(0);
}

bool Toggle(const MacroSlots& p, PrefShort field) {
    if (!p.Given(0)) return false;
    ChangePref(PrefChange::kByMacro, field, SInt16(Toggled(p, GetPref(gThePreferences, field))));
    return true;
}

void Resize() {
    ResizePrompter();
}

// The text margins in the order the commands number them: left, top, right, bottom.
void SetMargins(const MacroSlots& p) {
    Rect margins = GetPref(gThePreferences, kPrefTextMargins);
    SInt16* sides[4] = {&margins.left, &margins.top, &margins.right, &margins.bottom};
    const auto value = [&](SInt16 k) { return SInt16(std::clamp<SInt32>(p.Number(k), 0, 32767)); };
    if (p.Given(0)) {
        const SInt16 v = p.Given(1) ? value(1) : SInt16(0);
        const SInt32 which = p.Number(0);
        if (which < 0 || which > 4) return;
        for (SInt32 s = 0; s < 4; ++s)
            if (which == 4 || which == s) *sides[s] = v;
    } else {
        for (SInt16 s = 0; s < 4; ++s)
            if (p.Given(SInt16(s + 1))) *sides[s] = value(SInt16(s + 1));
    }
    ChangePref(PrefChange::kByMacro, kPrefTextMargins, margins);
    Resize();
}

void SetOpacity(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const SInt16 percent = SInt16(std::clamp<SInt32>(p.Number(0), 0, 100));
    ChangePref(PrefChange::kByMacro, kPrefScrollingOpacity, percent);
    // The scroll's own reading of the field: a prompter of 0 per cent would vanish and could not be stopped.
    if (gScrollOn && RegisteredWindowPtr(kPrompterWindowReference))
        SetWindowAlpha(RegisteredWindowPtr(kPrompterWindowReference), ScrollingOpacity());
}

// A setting of the toggle table, switched by the toggle rule. Whether the settings are saved at quit
// outlives the program: a stranger asks first.
void ToggleSetting(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    const ToggleField* t = RowOf(kToggles, command);
    if (!t) return;
    if (t->field.offset == kPrefSavePrefsAtQuit.offset && p.Given(0)) {
        const bool on = GetPref(gThePreferences, t->field) != 0;
        if ((Toggled(p, on) != 0) != on &&
            !OperatorLetsKeepSetting(on ? "stop your settings being saved when the program quits"
                                        : "have your settings saved whenever the program quits",
                                     macro))
            return;
    }
    if (Toggle(p, t->field) && t->resize) Resize();
}

void SwitchSettingByMenu(SInt16 command, const MacroSlots& p) {
    if (const MenuSwitch* row = RowOf(kMenuSwitches, command))
        SwitchByMenu(p, GetPref(gThePreferences, row->field) != 0, kWindowsMenuID, row->item);
}

void SetFixedSetting(SInt16 command) {
    if (const FixedSetting* row = RowOf(kFixedSettings, command))
        ChangePref(PrefChange::kByMacro, row->field, row->value);
}

} // namespace

SInt32 MomentumAfter(SInt32 current, SInt32 asked) {
    SInt64 value = asked;
    if (asked == kMomentumStepUp) value = SInt64(current) + kMomentumStep;
    if (asked == kMomentumStepDown) value = SInt64(current) - kMomentumStep;
    if (asked == kMomentumNone) value = 0;
    if (asked == kMomentumFull) value = 100;
    return SInt32(std::clamp<SInt64>(value, 0, 100));
}

namespace {

// Information: P2 the kind of strip, P1 whether it shows (by the toggle rule unless P2 set it).
void Information(const MacroSlots& p) {
    if (p.Given(1)) ChangePref(PrefChange::kByMacro, kPrefShowInformation, SInt16(p.Number(1)));
    if (p.Given(0) && !(p.Given(1) && p.Number(0) != 0))
        ChangePref(PrefChange::kByMacro, kPrefShowInformation,
                   SInt16(Toggled(p, GetPref(gThePreferences, kPrefShowInformation))));
    Resize();
}

void StartupAction(const MacroSlots& p, SInt16 own) {
    ChangePref(PrefChange::kByMacro, kPrefStartupAction, SInt16(p.Given(0) ? p.Number(0) : own));
}

void ScrollInCapitals(const MacroSlots& p) {
    if (Toggle(p, kPrefScrollInCapitals)) ResetScreenIfScrolling();
}

// A setting of the prompter's layout from P1, which lays it out again.
void SetAndResize(const MacroSlots& p, PrefShort field) {
    if (!p.Given(0)) return;
    ChangePref(PrefChange::kByMacro, field, SInt16(p.Number(0)));
    Resize();
}

void MomentumAmount(const MacroSlots& p) {
    if (p.Given(0))
        ChangePref(PrefChange::kByMacro, kPrefMomentumAmount,
                   MomentumAfter(GetPref(gThePreferences, kPrefMomentumAmount), p.Number(0)));
}

void PauseAtBookmarks(const MacroSlots& p) {
    Toggle(p, kPrefPauseAtBookmarks);
    if (p.Given(1)) ChangePref(PrefChange::kByMacro, kPrefSecondsToPause, p.Number(1));
}

void WheelControl(const MacroSlots& p) {
    if (p.Given(0))
        ChangePref(PrefChange::kByMacro, kPrefWheelControl,
                   Toggled(p, GetPref(gThePreferences, kPrefWheelControl)));
}

} // namespace

MacroAnswer DoDisplayMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    switch (command) {
    case kCmdMirrorVertically:
    case kCmdMirrorHorizontally:
    case kCmdToolbarAtStart:
        SwitchSettingByMenu(command, p);
        return true;
    case kCmdSaveDocumentResources:
    case kCmdSaveWindowPlaces:
    case kCmdInformationTimes:
    case kCmdShowTimes:
    case kCmdTimesInStrip:
    case kCmdEditFollowsPrompter:
    case kCmdPrompterFollowsEdit:
    case kCmdPrompterHidesEdit:
    case kCmdFullScreen:
    case kCmdKeepScrollBar:
    case kCmdCueMarker:
    case kCmdDelayedStart:
    case kCmdChime:
    case kCmdHandTool:
    case kCmdTurbo:
    case kCmdMomentum:
    case kCmdSavePreferencesAtQuit:
    case kCmdNoSkippedTicks:
    case kCmdMakeBackups:
    case kCmdNoScreenSaver:
    case kCmdSaveSettingsWithText:
        ToggleSetting(command, p, macro);
        return true;
    case kCmdBookmarksInText:
    case kCmdBookmarksAsResources:
    case kCmdStartInEditMode:
    case kCmdStartInScrollMode:
    case kCmdSeparateEditWindow:
    case kCmdSharedEditWindow:
        SetFixedSetting(command);
        return true;
    case kCmdInformation:
        Information(p);
        return true;
    // Without a value each command stands for its own start-up action, 2 to 4 in the commands' order.
    case kCmdStartWithInstructions:
        StartupAction(p, 2);
        return true;
    case kCmdStartWithLastFile:
        StartupAction(p, 3);
        return true;
    case kCmdStartEmpty:
        StartupAction(p, 4);
        return true;
    case kCmdScrollInCapitals:
        ScrollInCapitals(p);
        return true;
    case kCmdCuePosition:
        SetAndResize(p, kPrefCuePositionKind);
        return true;
    case kCmdOpacity:
        SetOpacity(p);
        return true;
    case kCmdMomentumAmount:
        MomentumAmount(p);
        return true;
    case kCmdPauseAtBookmarks:
        PauseAtBookmarks(p);
        return true;
    case kCmdRotation:
        SetAndResize(p, kPrefRotation);
        return true;
    case kCmdWheelControl:
        WheelControl(p);
        return true;
    case kCmdMargins:
        SetMargins(p);
        return true;
    default:
        return MacroAnswer::NotMine();
    }
}
