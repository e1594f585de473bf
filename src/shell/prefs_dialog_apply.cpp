// Putting the settings accepted in the preferences dialog to work: the text effects, the speed, the
// windows that come and go with a setting, the prompter and edit texts laid out again, the styles menu.
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/window_registry.h"
#include "macros/macro_services.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/preference_rows.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/edit_window.h"
#include "scroll/pacing.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/text_layer_copy.h"
#include "scroll/tool_windows.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/prefs_dialog_items.h"
#include "shell/startup.h"

#include <cstring>

namespace {

bool Changed(const PrefsRecord& before, PrefShort field) {
    return GetPref(before, field) != GetPref(gThePreferences, field);
}

// Whether a setting whose row names this step changed.
bool StepDue(const PrefsRecord& before, PrefThen then) {
    return StepDueBetween(before, gThePreferences, then);
}

bool FormatChanged(const PrefsRecord& before, PrefFormat field) {
    return std::memcmp(before.bytes + field.offset, gThePreferences.bytes + field.offset,
                       kTextFormatBlockSize) != 0;
}

// The styles menu stands before the Windows menu while styled text is on.
void ShowStylesMenu(bool shown) {
    MenuRef& slot = myMenus[kStyledTextMenuSlot];
    if (shown && !slot) {
        slot = GetMenu(kStyledTextMenuID);
        if (slot) InsertMenu(slot, kWindowsMenuID);
    } else if (!shown && slot) {
        DeleteMenu(kStyledTextMenuID);
        DisposeMenu(slot);
        slot = nullptr;
    }
    DrawMenuBar();
}

// The media folders chosen in the folder dialog are taken into use.
void ApplyMediaFolders(const PrefsRecord& before) {
    struct Folder {
        PrefString field;
        OSErr (*change)(const std::string&);
    };
    const Folder folders[] = {
        {kPrefMoviesFolder, ChangeMoviePath},
        {kPrefPicturesFolder, ChangePicturePath},
        {kPrefMusicFolder, ChangeMusicPath},
    };
    for (const Folder& f : folders) {
        Str255 was, now;
        GetPrefString(before, f.field, was);
        GetPrefString(gThePreferences, f.field, now);
        if (PStringView(was) != PStringView(now)) f.change(MacRomanToUtf8(PStringView(now)));
    }
}

// The hide-background window stands behind everything while the setting is on, in its colour.
void ApplyHideBackground() {
    if (!GetPref(gThePreferences, kPrefHideBackground)) return CloseHideBackgroundWindow();
    OpenHideBackgroundWindow();
    SetHideBackgroundWindowColor();
}

// The scroll monitor shows only while scrolling: switched on during a scroll it opens at once. Switched off
// on air it stays until the scroll ends: a setting changed during the show changes the show, never the
// operator's view of it.
void ApplyScrollMonitor() {
    const bool used = GetPref(gThePreferences, kPrefUseScrollMonitor) != 0;
    if (!used && RegisteredWindowPtr(kScrollMonitorWindowReference) && !gShow.mode)
        CloseScrollMonitorWindow(0);
    else if (used && gShow.mode && !RegisteredWindowPtr(kScrollMonitorWindowReference))
        OpenScrollMonitorIfUsed();
}

// Another background, or another picture or movie for it: the old one's picture and animated world go,
// so that the next frame shows the new one and not the picture kept of the old.
void ApplyBackground(const PrefsRecord& before) {
    const auto stringChanged = [&](PrefString field) {
        Str255 was, now;
        GetPrefString(before, field, was);
        GetPrefString(gThePreferences, field, now);
        return PStringView(was) != PStringView(now);
    };
    const bool changed = Changed(before, kPrefBackgroundKind) || stringChanged(kPrefPictureFileName) ||
                         stringChanged(kPrefPictureFolder) || stringChanged(kPrefMovieFileName) ||
                         stringChanged(kPrefMovieFolder) || Changed(before, kPrefPictureRotation) ||
                         StepDue(before, PrefThen::kBackground);
    if (!changed) return;
    DisposeScrollPicture();
    DestroyTheMatrix();
}

// The next timed macro is found again, or none is due while timed macros are off.
void RescheduleTimedMacros() {
    gNextTimedMacroTime =
        GetPref(gThePreferences, kPrefTimedMacrosOff) ? 0 : GetNextTimedMacro(gTimedMacroName);
    UpdateMacroExecutingInfo(-1);
}

// Outside a scroll the prompter takes full screen or its normal place at once (the scroll sizes it itself
// when it starts). With a separate edit window, full screen keeps the menu bar.
void ApplyPrompterSize(const PrefsRecord& before) {
    if (gShow.mode || !ScrollWindow()) return;
    if (!StepDue(before, PrefThen::kPrompterSize) && !Changed(before, kPrefSeparateEditWindow)) return;
    SetScrollWindowToNormal();
}

} // namespace

void ApplyPreferencesChanges(const PrefsRecord& before) {
    const PrefsRecord& p = gThePreferences;
    SetTextEffectsFromPrefs();
    // The star field and the text box keep their own copies of these settings.
    gSaveStarSpeed = GetPref(p, kPrefStarSpeed);
    gSaveStarBackColor = GetPref(p, kPrefStarBackColor);
    gRememberRectBackStyle = GetPref(p, kPrefTextRectBackStyle);
    ApplyMediaFolders(before);
    ApplyBackground(before);
    if (StepDue(before, PrefThen::kFontMenus)) CheckFontMenus();
    ApplyPrompterSize(before);
    if (StepDue(before, PrefThen::kScrollSpeed)) SetScrollAmount(GetPref(p, kPrefScrollSpeed), 0);
    if (StepDue(before, PrefThen::kStylesMenu)) ShowStylesMenu(GetPref(p, kPrefStyledText) != 0);
    if (GetPref(p, kPrefSeparateEditWindow) && !RegisteredWindowPtr(kEditWindowReference))
        OpenTextEditWindow();
    else if (!GetPref(p, kPrefSeparateEditWindow) && RegisteredWindowPtr(kEditWindowReference))
        CloseEditWindow(0);
    ApplyScrollMonitor();
    ApplyHideBackground();
    RescheduleTimedMacros();
    // The bookmark list is made again in its new font and colours.
    if (RegisteredWindowPtr(kBookmarkWindowReference) && FormatChanged(before, kPrefBookmarkFormat))
        SetBookmarkWindowColor(GetPref(p, kPrefBookmarkFormat).backColor);
    if (gShow.mode) {
        // A running scroll takes the new settings by being rebuilt around them.
        if (ScrollWEHandle && FormatChanged(before, kPrefPrompterFormat)) PutScrollTextInBox(false);
        OutlineTextOverBackground();
        RegisterPrefChanges();
        return;
    }
    OutlineTextOverBackground();
    RedrawPrompterForNewPrefs();
    if (RegisteredWindowPtr(kEditWindowReference) &&
        (FormatChanged(before, kPrefEditFormat) || StepDue(before, PrefThen::kEditText)))
        PutEditTextInBox();
    CalculateScrollDistance();
}
