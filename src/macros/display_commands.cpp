// The macro commands that change display and behaviour settings of the preference record: each stores its
// field and asks the prompter to lay itself out again where the change alters its geometry.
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

} // namespace

void ResizePrompter() {
    if (gScrollOn) FlipScreenRects(0);
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return;
    const Rect content = GetScrollWindowContent();
    ShortNewScrollWindowSize(SInt16(RectWidth(content)), SInt16(RectHeight(content)));
}

SInt32 MomentumAfter(SInt32 current, SInt32 asked) {
    SInt64 value = asked;
    if (asked == kMomentumStepUp) value = SInt64(current) + kMomentumStep;
    if (asked == kMomentumStepDown) value = SInt64(current) - kMomentumStep;
    if (asked == kMomentumNone) value = 0;
    if (asked == kMomentumFull) value = 100;
    return SInt32(std::clamp<SInt64>(value, 0, 100));
}

MacroAnswer DoPreferenceMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    for (const ToggleField& t : kToggles) {
        if (t.command != command) continue;
        // Whether the settings are saved at quit outlives the program: a stranger asks first.
        if (t.field.offset == kPrefSavePrefsAtQuit.offset && p.Given(0)) {
            const bool on = GetPref(gThePreferences, t.field) != 0;
            if ((Toggled(p, on) != 0) != on &&
                !OperatorLetsKeepSetting(on ? "stop your settings being saved when the program quits"
                                            : "have your settings saved whenever the program quits",
                                         macro))
                return true;
        }
        if (Toggle(p, t.field) && t.resize) Resize();
        return true;
    }
    switch (command) {
    case kCmdToolbarAtStart:
        SwitchByMenu(p, GetPref(gThePreferences, kPrefToolbarOpen) != 0, kWindowsMenuID, kToolbarItem);
        return true;
    case kCmdBookmarksInText:
    case kCmdBookmarksAsResources:
        ChangePref(PrefChange::kByMacro, kPrefBookmarkStorage,
                   SInt16(command == kCmdBookmarksInText ? 1 : 2));
        return true;
    case kCmdStartInEditMode:
    case kCmdStartInScrollMode:
        ChangePref(PrefChange::kByMacro, kPrefStartScrolling,
                   SInt16(command == kCmdStartInScrollMode ? 1 : 0));
        return true;
    case kCmdInformation: {
        if (p.Given(1)) ChangePref(PrefChange::kByMacro, kPrefShowInformation, SInt16(p.Number(1)));
        if (p.Given(0) && !(p.Given(1) && p.Number(0) != 0))
            ChangePref(PrefChange::kByMacro, kPrefShowInformation,
                       SInt16(Toggled(p, GetPref(gThePreferences, kPrefShowInformation))));
        Resize();
        return true;
    }
    case kCmdStartWithInstructions:
    case kCmdStartWithLastFile:
    case kCmdStartEmpty:
        // Without a value each command stands for its own start-up action, 2 to 4 in the commands' order.
        ChangePref(PrefChange::kByMacro, kPrefStartupAction,
                   SInt16(p.Given(0) ? p.Number(0) : 2 + command - kCmdStartWithInstructions));
        return true;
    case kCmdSeparateEditWindow:
    case kCmdSharedEditWindow:
        ChangePref(PrefChange::kByMacro, kPrefSeparateEditWindow,
                   SInt16(command == kCmdSeparateEditWindow ? 1 : 0));
        return true;
    case kCmdScrollInCapitals:
        if (Toggle(p, kPrefScrollInCapitals)) ResetScreenIfScrolling();
        return true;
    case kCmdCuePosition:
        if (!p.Given(0)) return true;
        ChangePref(PrefChange::kByMacro, kPrefCuePositionKind, SInt16(p.Number(0)));
        Resize();
        return true;
    case kCmdOpacity:
        SetOpacity(p);
        return true;
    case kCmdMomentumAmount:
        if (p.Given(0))
            ChangePref(PrefChange::kByMacro, kPrefMomentumAmount,
                       MomentumAfter(GetPref(gThePreferences, kPrefMomentumAmount), p.Number(0)));
        return true;
    case kCmdPauseAtBookmarks:
        Toggle(p, kPrefPauseAtBookmarks);
        if (p.Given(1)) ChangePref(PrefChange::kByMacro, kPrefSecondsToPause, p.Number(1));
        return true;
    case kCmdRotation:
        if (!p.Given(0)) return true;
        ChangePref(PrefChange::kByMacro, kPrefRotation, SInt16(p.Number(0)));
        Resize();
        return true;
    case kCmdWheelControl:
        if (p.Given(0))
            ChangePref(PrefChange::kByMacro, kPrefWheelControl,
                       Toggled(p, GetPref(gThePreferences, kPrefWheelControl)));
        return true;
    case kCmdMargins:
        SetMargins(p);
        return true;
    default:
        return DoDisplaySettingMacroCommand(command, p, macro);
    }
}
