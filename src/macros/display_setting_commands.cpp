// The macro commands that change how the prompter shows its text: settings sets, the scroll monitor and
// hide-background windows, the text and background styles, highlight, cue picture, chime, start delay,
// picture placement, screen size and tab colour; each stores its field and applies it to what shows.
#include "foundation/error_dialog.h"
#include "foundation/program_colors.h"
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/prompter_menu_commands.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/screens.h"
#include "platform/windows.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/display_modes.h"
#include "scroll/window_settings.h"
#include "session/mode_settings.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <cstring>

namespace {

// Seconds of the delay before a scroll starts (its minutes are kPrefStartDelayMinutes).
constexpr PrefLong kStartDelaySeconds = kPrefAutoSaveTimer;

bool Wanted(const MacroSlots& p, bool current) {
    return p.Wanted(0, current);
}

// Stores a switch by the toggle rule; true when the stored value changed.
bool ToggleField(const MacroSlots& p, PrefShort field) {
    if (!p.Given(0)) return false;
    const SInt16 before = GetPref(gThePreferences, field);
    const SInt16 after = SInt16(p.Toggled(0, before));
    ChangePref(PrefChange::kByMacro, field, after);
    return after != before;
}

// The whole prompter drawn again on its next update.
void RedrawPrompter() {
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return;
    Rect bounds;
    GetPortBounds(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)), &bounds);
    InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &bounds);
}

// The worlds the prompter is composed in follow a change of whether it needs them while it scrolls.
void RenewOffscreens(bool neededBefore) {
    if (!gShow.mode || RequiresOffscreens() == neededBefore) return;
    FlipScreenRects(0);
    if (neededBefore) DestroyOffscreenWindows();
}

// A style field that may change whether the prompter is composed offscreen (97, 99).
void SetStyleField(const MacroSlots& p, PrefShort field) {
    if (!p.Given(0)) return;
    const bool before = RequiresOffscreens();
    ChangePref(PrefChange::kByMacro, field, SInt16(p.Number(0)));
    RenewOffscreens(before);
    if (gShow.mode) ResizePrompter();
}

// UseSettings: the first item of the user's sets, else of the built-in sets, whose text holds P1.
void UseSettings(const MacroSlots& p) {
    if (!p.Given(0) || !p.Text(0)[0]) return;
    ConsistifyMenus();
    const std::string_view wanted = p.Text(0);
    for (const SInt16 menuID : {kUserSetsMenuID, kBuiltInSetsMenuID}) {
        MenuRef menu = GetMenuHandle(menuID);
        if (!menu) continue;
        const UInt16 count = CountMenuItems(menu);
        for (UInt16 item = 1; item <= count; ++item) {
            Str255 text;
            GetMenuItemText(menu, item, text);
            if (PStringView(text).find(wanted) == std::string_view::npos) continue;
            const bool before = RequiresOffscreens();
            ForcePrompterCommand(menuID, SInt16(item));
            RenewOffscreens(before);
            ResizePrompter();
            RedrawPrompter();
            gNeedsUpdate = true;
            return;
        }
    }
}

// ScrollMonitor: the scroll monitor follows the switch (it opens only while scrolling).
void ScrollMonitor(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const bool on = Wanted(p, GetPref(gThePreferences, kPrefUseScrollMonitor) != 0);
    ChangePref(kPrefUseScrollMonitor, on ? 1 : 0);
    if (!on && RegisteredWindowPtr(kScrollMonitorWindowReference)) CloseScrollMonitorWindow(0);
    if (on && gShow.mode && !RegisteredWindowPtr(kScrollMonitorWindowReference)) {
        OpenScrollMonitorWindow();
        PutScrollMonitorTextInBox();
    }
}

// HideBackground: the hide-background window follows the switch.
void HideBackground(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const bool on = Wanted(p, GetPref(gThePreferences, kPrefHideBackground) != 0);
    ChangePref(PrefChange::kByMacro, kPrefHideBackground, on ? 1 : 0);
    if (!on && gHideWindowState.opened.window) CloseHideBackgroundWindow();
    if (on && !gHideWindowState.opened.window) OpenHideBackgroundWindow();
}

// Highlight: the old highlight is taken away before the kind changes, the new one drawn after.
void Highlight(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const SInt16 kind = SInt16(p.Number(0));
    if (kind == GetPref(gThePreferences, kPrefHighlightKind)) return;
    if (gShow.mode) {
        if (GetPref(gThePreferences, kPrefHighlightKind) == kHighlightBall) finishballs();
        EndScrollHighlight();
    }
    ChangePref(PrefChange::kByMacro, kPrefHighlightKind, kind);
    ResizePrompter();
    if (gShow.mode) {
        StartScrollHighlight();
        if (kind == kHighlightBall) InitializeBalls();
    }
    RedrawPrompter();
}

// A resource's number from a name in slot 0, else the number in slot 1; false for neither.
bool ResourceNumber(const MacroSlots& p, ResType type, SInt16* id, Str255 name) {
    name[0] = 0;
    if (p.Given(0) && p.Text(0)[0]) {
        SetPString(name, p.Text(0));
        Handle resource = GetNamedResource(type, name);
        if (!resource) return false;
        ResID found = 0;
        ResType foundType = 0;
        Str255 ignored;
        GetResInfo(resource, &found, &foundType, ignored);
        *id = found;
        return true;
    }
    if (!p.Given(1)) return false;
    *id = SInt16(p.Number(1));
    return true;
}

// CuePicture.
void CuePicture(const MacroSlots& p) {
    SInt16 id = 0;
    Str255 name;
    if (!ResourceNumber(p, FourCC("cicn"), &id, name)) return;
    if (id == GetPref(gThePreferences, kPrefCueMarkerIconID)) return;
    ChangePref(PrefChange::kByMacro, kPrefCueMarkerIconID, id);
    ChangePref(PrefChange::kByMacro, kPrefCueMarkerName, name);
    DisposeCue();
    ResizePrompter();
    RedrawPrompter();
}

// ChimeSound.
void ChimeSound(const MacroSlots& p) {
    SInt16 id = 0;
    Str255 name;
    if (!ResourceNumber(p, FourCC("snd "), &id, name)) return;
    ChangePref(PrefChange::kByMacro, kPrefChimeSound, id);
    ChangePref(PrefChange::kByMacro, kPrefChimeName, name);
}

// ScreenResolution: the screen size while scrolling, switched at once through the display modes.
void ScreenResolution(const MacroSlots& p) {
    if (!p.Given(0) || !p.Given(1) || !p.Given(2)) return;
    ChangePref(kPrefSetScreenSize, p.Number(0));
    ChangePref(kPrefScreenWidth, p.Number(1));
    ChangePref(kPrefScreenHeight, p.Number(2));
    const WindowEntry* prompter = RegisteredWindow(kPrompterWindowReference);
    GDHandle device = prompter && *prompter->device ? *prompter->device : GetMainDevice();
    if (p.Number(0) == 0) {
        SInt32 none[5] = {};
        ChangeScreenResolution(device, none, kModeRestore);
        return;
    }
    if (GetDisplayModes(device).empty()) {
        DoErrorMessageText(
            "This display offers no screen sizes to switch to; the screen size stays as it is.");
        return;
    }
    SInt32 settings[5];
    ScreenModeSettings(settings);
    ChangeScreenResolution(device, settings, kModeSwitchAgain);
}

// TabColour.
void TabColour(const MacroSlots& p) {
    RGBColor colour;
    if (!p.Given(0) || !GetOVColor(SInt16(p.Number(0)), &colour, 0)) return;
    ChangePref(PrefChange::kByMacro, kPrefTabBarColor, SInt16(p.Number(0)));
    if (!gTabBarShowing || !RegisteredWindowPtr(kPrompterWindowReference)) return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)));
    const Rect content = GetScrollWindowContent();
    DrawScrollTabBar(&content);
    if (saved) SetPort(saved);
}

} // namespace

bool UseSettingsCommand(const MacroCall& call) {
    UseSettings(call.p);
    return true;
}

bool ScrollMonitorCommand(const MacroCall& call) {
    ScrollMonitor(call.p);
    return true;
}

bool TextBackStyleCommand(const MacroCall& call) {
    SetStyleField(call.p, kPrefTextRectBackStyle);
    return true;
}

bool TextColourStyleCommand(const MacroCall& call) {
    SetStyleField(call.p, kPrefTextColorStyle);
    return true;
}

bool BackgroundFadeOrTextFadeCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (!p.Given(0)) return true;
    ChangePref(PrefChange::kByMacro, call.command == kCmdBackgroundFade ? kPrefBackgroundFade : kPrefTextFade,
               SInt16(p.Number(0)));
    if (gShow.mode) RedrawPrompter();
    return true;
}

bool TextBackColourCommand(const MacroCall& call) {
    RGBColor colour;
    if (GetMacroColour(call.p, 0, &colour)) ChangePref(PrefChange::kByMacro, kPrefTextRectBackColor, colour);
    return true;
}

bool PositionsFromCueOrCuePositionsCommand(const MacroCall& call) {
    // The reading position stays where it is: the prompter is laid out again from the cue.
    if (ToggleField(call.p, kPrefPositionsFromCue) && RegisteredWindowPtr(kPrompterWindowReference)) {
        ResizePrompter();
        RedrawPrompter();
    }
    return true;
}

bool HideBackgroundCommand(const MacroCall& call) {
    HideBackground(call.p);
    return true;
}

bool HideBackgroundColourCommand(const MacroCall& call) {
    RGBColor colour;
    if (!GetMacroColour(call.p, 0, &colour)) return true;
    ChangePref(PrefChange::kByMacro, kPrefHideBackgroundColor, colour);
    SetHideBackgroundWindowColor();
    return true;
}

bool HighlightCommand(const MacroCall& call) {
    Highlight(call.p);
    return true;
}

bool HighlightColourCommand(const MacroCall& call) {
    RGBColor colour;
    if (GetMacroColour(call.p, 0, &colour)) ChangePref(PrefChange::kByMacro, kPrefHighlightColor, colour);
    return true;
}

bool CuePictureCommand(const MacroCall& call) {
    CuePicture(call.p);
    return true;
}

bool ChimeSoundCommand(const MacroCall& call) {
    ChimeSound(call.p);
    return true;
}

bool StartDelayCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (!p.Given(0) && !p.Given(1) && !p.Given(2) && !p.Given(3) && !p.Given(4)) return true;
    const SInt32 seconds = MacroWaitSeconds(p);
    ChangePref(PrefChange::kByMacro, kPrefStartDelayMinutes, SInt16(std::min<SInt32>(seconds / 60, 32767)));
    ChangePref(PrefChange::kByMacro, kStartDelaySeconds, seconds % 60);
    return true;
}

bool PictureFillsAreaOrPictureKeepsProportionsCommand(const MacroCall& call) {
    if (ToggleField(call.p, call.command == kCmdPictureFillsArea ? kPrefPictureFillsArea
                                                                 : kPrefPictureKeepsProportions))
        ResizePrompter();
    return true;
}

bool ScreenResolutionCommand(const MacroCall& call) {
    ScreenResolution(call.p);
    return true;
}

bool TabColourCommand(const MacroCall& call) {
    TabColour(call.p);
    return true;
}
