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

// The toggle rule: 32000 takes the opposite of the field, another value is stored as it is.
SInt32 Toggled(const MacroSlots& p, SInt32 current) {
    return p.Toggled(0, current);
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
    if (gShow.mode && RegisteredWindowPtr(kPrompterWindowReference))
        SetWindowAlpha(RegisteredWindowPtr(kPrompterWindowReference), ScrollingOpacity());
}

// A stored setting others read, switched by the toggle rule; resize lays the prompter out again after a
// change. Whether the settings are saved at quit outlives the program: a stranger asks first.
bool ToggleSetting(const MacroCall& call, PrefShort field, bool resize = false) {
    const MacroSlots& p = call.p;
    if (field.offset == kPrefSavePrefsAtQuit.offset && p.Given(0)) {
        const bool on = GetPref(gThePreferences, field) != 0;
        if ((Toggled(p, on) != 0) != on &&
            !OperatorLetsKeepSetting(on ? "stop your settings being saved when the program quits"
                                        : "have your settings saved whenever the program quits",
                                     call.macro))
            return true;
    }
    if (Toggle(p, field) && resize) Resize();
    return true;
}

// A setting switched through its item of the Windows menu, so that the prompter and the item's check follow.
bool SwitchByWindowsItem(const MacroCall& call, PrefShort field, SInt16 item) {
    SwitchByMenu(call.p, GetPref(gThePreferences, field) != 0, kWindowsMenuID, item);
    return true;
}

// A command that sets a setting to a value of its own.
bool SetFixedSetting(PrefShort field, SInt16 value) {
    ChangePref(PrefChange::kByMacro, field, value);
    return true;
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

bool MirrorVerticallyCommand(const MacroCall& call) {
    return SwitchByWindowsItem(call, kPrefMirror, kMirrorItem);
}

bool MirrorHorizontallyCommand(const MacroCall& call) {
    return SwitchByWindowsItem(call, kPrefFlip, kFlipItem);
}

bool ToolbarAtStartCommand(const MacroCall& call) {
    return SwitchByWindowsItem(call, kPrefToolbarOpen, kToolbarItem);
}

bool SaveDocumentResourcesCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefSaveBookmarks);
}

bool SaveWindowPlacesCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefSavePositionsAtQuit);
}

bool InformationTimesCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefInfoShowsTimes);
}

bool ShowTimesCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefInfoShowsTimes);
}

bool TimesInStripCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefInfoShowsTimes);
}

bool EditFollowsPrompterCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefEditFollowsPrompterLines);
}

bool PrompterFollowsEditCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefPrompterFollowsEdit);
}

bool PrompterHidesEditCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefPrompterHidesEdit);
}

bool FullScreenCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefFullScreen, true);
}

bool KeepScrollBarCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefKeepScrollBar, true);
}

bool CueMarkerCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefCueMarkerShown, true);
}

bool DelayedStartCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefDelayedStart);
}

bool ChimeCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefChime);
}

bool HandToolCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefAllowHandTool);
}

bool TurboCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefAllowTurbo);
}

bool MomentumCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefMomentum);
}

bool SavePreferencesAtQuitCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefSavePrefsAtQuit);
}

bool NoSkippedTicksCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefNoSkippedTicks);
}

bool MakeBackupsCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefMakeBackups);
}

bool NoScreenSaverCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefDisableScreenSaver);
}

bool SaveSettingsWithTextCommand(const MacroCall& call) {
    return ToggleSetting(call, kPrefSaveWithDocument);
}

bool BookmarksInTextCommand(const MacroCall& call) {
    return SetFixedSetting(kPrefBookmarkStorage, 1);
}

bool BookmarksAsResourcesCommand(const MacroCall& call) {
    return SetFixedSetting(kPrefBookmarkStorage, 2);
}

bool StartInEditModeCommand(const MacroCall& call) {
    return SetFixedSetting(kPrefStartScrolling, 0);
}

bool StartInScrollModeCommand(const MacroCall& call) {
    return SetFixedSetting(kPrefStartScrolling, 1);
}

bool SeparateEditWindowCommand(const MacroCall& call) {
    return SetFixedSetting(kPrefSeparateEditWindow, 1);
}

bool SharedEditWindowCommand(const MacroCall& call) {
    return SetFixedSetting(kPrefSeparateEditWindow, 0);
}

bool InformationCommand(const MacroCall& call) {
    Information(call.p);
    return true;
}

// Without a value each command stands for its own start-up action, 2 to 4 in the commands' order.
bool StartWithInstructionsCommand(const MacroCall& call) {
    StartupAction(call.p, 2);
    return true;
}

bool StartWithLastFileCommand(const MacroCall& call) {
    StartupAction(call.p, 3);
    return true;
}

bool StartEmptyCommand(const MacroCall& call) {
    StartupAction(call.p, 4);
    return true;
}

bool ScrollInCapitalsCommand(const MacroCall& call) {
    ScrollInCapitals(call.p);
    return true;
}

bool CuePositionCommand(const MacroCall& call) {
    SetAndResize(call.p, kPrefCuePositionKind);
    return true;
}

bool OpacityCommand(const MacroCall& call) {
    SetOpacity(call.p);
    return true;
}

bool MomentumAmountCommand(const MacroCall& call) {
    MomentumAmount(call.p);
    return true;
}

bool PauseAtBookmarksCommand(const MacroCall& call) {
    PauseAtBookmarks(call.p);
    return true;
}

bool RotationCommand(const MacroCall& call) {
    SetAndResize(call.p, kPrefRotation);
    return true;
}

bool WheelControlCommand(const MacroCall& call) {
    WheelControl(call.p);
    return true;
}

bool MarginsCommand(const MacroCall& call) {
    SetMargins(call.p);
    return true;
}
