// The settings sets as the menus offer them: the user's sets listed in their menu, saved under a name,
// loaded and deleted; the built-in sets listed and loaded; and the settings saved now.
#include "effects/shapes.h"
#include "foundation/dialog_filters.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/windows.h"
#include "prefs/preference_sets.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "prefs/settings_changes.h"
#include "resource_names.h"
#include "scroll/pacing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/style_code_dialog.h"
#include "session/commands.h"
#include "session/menu_slots.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/show_state.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/prefs_dialog_items.h"
#include "shell/settings_save_question.h"
#include "shell/startup.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr SInt32 kNotDone = -1;
constexpr SInt16 kSetBoxCount = kLastSetBoxItem - kFirstSetBoxItem + 1;

// Each set's item: its name followed by its ID, so that two sets of one name can be told apart, or the name
// in double quotes. The text is set as it is: characters that mean something in menu texts stay plain.
// The sets menu shows each set by its name; a name given to more than one set is told apart by its place
// among them ("News", "News 2"). A macro's choices offer the names quoted, as its parameters spell them.
void AppendSetItems(MenuRef menu, const std::vector<PreferenceSetEntry>& sets, bool quoted) {
    if (!menu) return;
    std::map<std::string, int> seen;
    for (const PreferenceSetEntry& set : sets) {
        const int repeat = ++seen[set.name];
        std::string text = quoted ? "\"" + set.name + "\"" : set.name;
        if (!quoted && repeat > 1) text += " " + std::to_string(repeat);
        Str255 item = {0};
        item[0] = UInt8(std::min<size_t>(text.size(), 255));
        std::memcpy(item + 1, text.data(), item[0]);
        AppendMenuItemText(menu, item);
    }
}

// The shape stored with the settings is made again when the text flows in it.
void RemakeShape() {
    gShapeChanged = true;
    if (!GetPref(gThePreferences, kPrefTextFlowsInShape)) return;
    if (specialshapeinfo) DisposeHandle(specialshapeinfo);
    Rect scrolling;
    GetWindowRectIfScrolling(&scrolling);
    specialshapeinfo = MakeShapeFromSpec(gRecentShape, &scrolling);
}

// A set loaded while the text scrolls gives the pace the text runs at and the one it goes back to after a
// pause; without this, a pause's end, or the next script of a queue starting by itself, would put back the
// pace of before. A paused text stays paused, and with ramping the text moves from its present pace to the
// set's step by step. A set kept while the text had ramped to a standstill holds no pace (0): the operator's
// own pace stays.
void TakeLoadedSpeedWhileScrolling(SInt16 running) {
    const SInt16 speed = GetPref(gThePreferences, kPrefScrollSpeed);
    ChangePref(PrefChange::kForTheShow, kPrefScrollSpeed, running);
    if (speed <= 0) return;
    if (gShow.paused)
        gSaveScrollAmount = speed;
    else
        SetScrollAmount(speed, 0);
}

// After a whole record was loaded over `before`: its values reach the services and the windows. While the
// text scrolls the show goes on: the set is put to work on air as accepted Preferences are, the prompter
// keeping its full screen and the text its place, rather than the windows being made anew (which would end
// the show).
void UseLoadedSettings(const PrefsRecord& before) {
    if (gShow.mode) {
        TakeLoadedSpeedWhileScrolling(GetPref(before, kPrefScrollSpeed));
        ChangePref(PrefChange::kForTheShow, kPrefFullScreen, GetPref(before, kPrefFullScreen));
    }
    ClearOverlongDictionaryName();
    CopyPrefsToServiceGlobals();
    RemakeShape();
    ClearPrefsChanged();
    if (!gShow.mode) {
        ResetForNewPrefs();
        // As the set leaves them once the windows took them.
        TakeSettingsAsUnchanged();
        return;
    }
    // The script's text takes the set's format, as it does when the set is chosen while editing; the line
    // the talent reads stays at the cue however the text is laid out again.
    const SInt32 cue = ScrollWEHandle ? GetScrollCuePositionCharacter(nullptr) : -1;
    if (ScrollWEHandle) PutScrollTextInBox(false);
    // The scroll monitor the operator follows the show in stays in sight while the set takes the full screen
    // again (a queue's next script bringing its own settings).
    WindowPtr monitor = RegisteredWindowPtr(kScrollMonitorWindowReference);
    const bool monitorShown = monitor && IsWindowVisible(monitor);
    ApplyPreferencesChanges(before);
    if (monitorShown && RegisteredWindowPtr(kScrollMonitorWindowReference) == monitor &&
        !IsWindowVisible(monitor)) {
        RemoveShowHiddenWindow(kScrollMonitorWindowReference);
        ShowWindow(monitor);
        if (ScrollWindow()) SelectWindow(ScrollWindow());
    }
    if (cue >= 0 && ScrollWEHandle) ScrollLineToCue(cue, 0);
    TakeSettingsAsUnchanged();
}

// The name typed in the name dialog; false when it was cancelled or could not be shown. A set needs a
// name to be chosen by, so an empty one asks again.
bool AskSetName(Str255 name) {
    for (;;) {
        name[0] = 0;
        if (!GetFontSetName(name, kNameDialog)) return false;
        if (name[0] > 0) return true;
    }
}

SInt32 SaveSettingsAsSet() {
    Str255 name = {0};
    // A running macro names the set; otherwise the user does.
    if (gForceFileName[0] > 0) {
        std::memcpy(name, gForceFileName, size_t(gForceFileName[0]) + 1);
        gForceFileName[0] = 0;
    } else if (!AskSetName(name)) {
        return kNotDone;
    }
    SInt16 width = 0, height = 0;
    if (curEvent.modifiers & optionKey) {
        Rect scrolling;
        GetWindowRectIfScrolling(&scrolling);
        width = SInt16(scrolling.right - scrolling.left);
        height = SInt16(scrolling.bottom - scrolling.top);
    }
    if (SavePreferenceSet(name, width, height, gRecentShape, gShapeName) == 0) return kNotDone;
    SetSetsMenu(MenuResToMenuRef(kUserSetsMenuID), true);
    return 0;
}

SInt32 DeleteSetsDialog() {
    std::vector<PreferenceSetEntry> sets;
    ListPreferenceSets(sets);
    if (sets.empty()) {
        SysBeep(1);
        return kNotDone;
    }
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(kDeleteDialog, nullptr, kFirstWindowOfClass);
    if (!dialog) return kNotDone;
    GetDialogRefandSetPort(dialog);
    for (SInt16 box = 0; box < kSetBoxCount; ++box) {
        const SInt16 item = SInt16(kFirstSetBoxItem + box);
        if (size_t(box) < sets.size()) {
            Str255 text = {0};
            text[0] = UInt8(std::min<size_t>(sets[size_t(box)].name.size(), 255));
            std::memcpy(text + 1, sets[size_t(box)].name.data(), text[0]);
            SetDialogItemText(dialog, item, text);
        } else {
            HideDialogItem(dialog, item);
        }
    }
    SetDialogDefaultItem(dialog, kDeleteSetsOKItem);
    SetDialogCancelItem(dialog, kDeleteSetsCancelItem);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    ++gInModal;
    SInt16 item = 0;
    while (item != kDeleteSetsOKItem && item != kDeleteSetsCancelItem) {
        MovableDialog(nullptr, &item);
        if (item >= kFirstSetBoxItem && item < kFirstSetBoxItem + kSetBoxCount)
            SetDialogItemValue(dialog, item, GetDialogItemValue(dialog, item) ? 0 : 1);
    }
    std::vector<ResID> chosen;
    for (SInt16 box = 0; item == kDeleteSetsOKItem && box < kSetBoxCount && size_t(box) < sets.size(); ++box)
        if (GetDialogItemValue(dialog, SInt16(kFirstSetBoxItem + box)))
            chosen.push_back(sets[size_t(box)].id);
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    for (ResID id : chosen)
        DeletePreferenceSet(id);
    if (!chosen.empty()) SetSetsMenu(MenuResToMenuRef(kUserSetsMenuID), true);
    return item == kDeleteSetsOKItem ? 0 : kNotDone;
}

} // namespace

void SetSetsMenu(MenuRef menu, bool rebuild) {
    std::vector<PreferenceSetEntry> sets;
    ListPreferenceSets(sets);
    // Without rebuild the sets are offered after the menu's own items (a macro's choices): the IDs of the
    // sets menu stay as they are.
    if (!rebuild) {
        AppendSetItems(menu, sets, true);
        return;
    }
    if (menu && CountMenuItems(menu) > 0) DeleteMenuItems(menu, 1, CountMenuItems(menu));
    gPrefSetResIds.clear();
    for (const PreferenceSetEntry& set : sets)
        gPrefSetResIds.push_back(set.id);
    AppendSetItems(menu, sets, false);
}

void SetBuiltInMenu(MenuRef menu) {
    std::vector<PreferenceSetEntry> sets;
    ListBuiltInPreferenceSets(gMainResFileNum, sets);
    gBuiltInSetResIds.assign(1, kStartupSettingsSet);
    for (const PreferenceSetEntry& set : sets)
        gBuiltInSetResIds.push_back(set.id);
    // The settings loaded at start-up are the menu's own item.
    if (menu && CountMenuItems(menu) > kStartUpSettingsItem)
        DeleteMenuItems(menu, kStartUpSettingsItem + 1, UInt16(CountMenuItems(menu) - kStartUpSettingsItem));
    AppendSetItems(menu, sets, false);
}

SInt32 DoSetsMenuCommand(SInt16 menu, SInt16 item) {
    const std::vector<ResID>& ids = menu == kUserSetsMenuID ? gPrefSetResIds : gBuiltInSetResIds;
    if (ids.empty()) return 0;
    if (item < 1 || size_t(item) > ids.size()) return kNotDone;
    const ResID id = ids[size_t(item - 1)];
    // On air a set is a step of the show (a queue's next script, the operator's choice mid-show): it is taken
    // without a question, which would hold the show.
    MenuRef listed = menu == kUserSetsMenuID ? MenuResToMenuRef(menu) : GetProgramMenu(kBuiltInSetsMenuSlot);
    if (gShow.mode == kScrollOff && !ReadyToReplaceSettings(GetMenuItemTextUtf8(listed, MenuItemIndex(item))))
        return kNotDone;
    const PrefsRecord before = gThePreferences;
    const OSErr err = menu == kUserSetsMenuID ? LoadPreferenceSet(id, gRecentShape, gShapeName)
                                              : LoadBuiltInPreferenceSet(id, gRecentShape, gShapeName);
    if (err != noErr) return kNotDone;
    UseLoadedSettings(before);
    return 0;
}

SInt32 DoSetEditCommand(SInt16 item) {
    switch (item) {
    case kSaveSettingsAsSetItem:
        return SaveSettingsAsSet();
    case kDeleteSettingsSetItem:
        return DeleteSetsDialog();
    case kSaveSettingsNowItem:
        return SavePreferencesNow() == noErr ? 0 : kNotDone;
    default:
        return kNotDone;
    }
}
