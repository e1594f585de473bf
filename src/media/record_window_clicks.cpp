// What a click in the record window does: its settings stored with the preferences, the recordings menu,
// the folders, the translucency button and each item's contextual menu.
#include "media/record_window.h"

#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "ebook/palette_media.h"
#include "foundation/app_paths.h"
#include "foundation/click_kinds.h"
#include "foundation/color_dialog.h"
#include "foundation/media_folders_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/program_strings.h"
#include "foundation/record_window_values.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "media/capture_devices.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window_parts.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/live_capture_state.h"
#include "texttools/help_window.h"

#include <algorithm>
#include <string>

using namespace record_window;

namespace record_window {

// Timer ticks within which a second click on the translucency button hides the window.
constexpr SInt32 kTranslucentWaitTicks = 30;

// The movie files of the recordings folder, as the format palette lists background movies.
void FillRecordingsMenu(MenuRef menu) {
    const AppPathSlot slot = GetAppPathFolder(kChosenMoviesSlot).empty() ? 15 : kChosenMoviesSlot;
    SInt16 count = 0;
    if (Handle codes = GetFormatPalMediaList(&count, &menu, kBackgroundMovieList, slot, kBackgroundMediaMode))
        DisposeHandle(codes);
}

void ChooseRecording() {
    MenuRef menu = nullptr;
    if (CreateNewMenu(kRecordWindowID, 0, &menu) != noErr || !menu) return;
    FillRecordingsMenu(menu);
    Rect box{};
    GetMyControlRect(gRecordWindowState.opened.dialog, kRecordRecordingsItem, &box, true);
    SInt16 choice = 0;
    if (CountMenuItems(menu) > 0 &&
        TrackWindowPopup(gRecordWindowState.opened.window, &box, 0, &choice, menu) && choice > 0) {
        Str255 text;
        GetMenuItemText(menu, MenuItemIndex(choice), text);
        const std::string name(PStringView(text));
        SetNameField(name);
        if (LoadRecording(name)) Radio(kRecordPauseItem);
    }
    DisposeMenu(menu);
}

void DeleteNamedRecording() {
    const std::string name = NameField();
    // The file removed is the one the field names; the question only confirms it.
    if (!RecordNameIsSafe(name)) return;
    if (!Confirm(kDeleteRecordingDialog, name)) return;
    DisposeRecordMovie();
    DeleteFile(JoinMediaPath(MoviesFolder(), name));
    SetNameField({});
}

void ChooseFolders() {
    const auto folder = [](PrefString field) {
        Str255 text;
        GetPrefString(gThePreferences, field, text);
        return std::string(PStringView(text));
    };
    std::string music = folder(kPrefMusicFolder), pictures = folder(kPrefPictureFolder),
                movies = folder(kPrefMovieFolder);
    if (!GetNewPathsDialog(music, pictures, movies)) return;
    MarkPrefsChanged();
    ChangeMoviePath(movies);
    ChangeMusicPath(music);
    ChangePicturePath(pictures);
    SetNameField({});
}

// A second click within the countdown hides the window (the window command shows it again); otherwise
// the click switches the translucency, and switching it on starts the countdown.
void ToggleTranslucency() {
    if (gRecordWindowState.translucency.wait > 0) {
        gRecordWindowState.translucency.wait = 0;
        Title(kRecordTranslucentItem, Text(kRecordTranslucentText));
        Check(kRecordTranslucentItem, gRecordWindowState.translucency.on);
        HideWindow(gRecordWindowState.opened.window);
        gRecordWindowState.translucency.hidden = true;
        return;
    }
    gRecordWindowState.translucency.on = !gRecordWindowState.translucency.on;
    SetWindowAlpha(gRecordWindowState.opened.window, gRecordWindowState.translucency.on ? 0.5f : 1.0f);
    if (!gRecordWindowState.translucency.on) {
        Check(kRecordTranslucentItem, false);
        return;
    }
    Title(kRecordTranslucentItem, Text(kRecordHideText));
    Check(kRecordTranslucentItem, false);
    gRecordWindowState.translucency.wait = kTranslucentWaitTicks;
}

void SetVolumeFromSlider(SInt16 slider, SInt32& volume, PrefShort field) {
    MyControlItem* record = Item(slider);
    if (!record) return;
    SInt32 track = 0;
    TrackLength(slider, &track);
    Store(volume, field, SliderToVolume(record->value, track));
}

// The first enabled item under the point, members of a closed panel left out; 0 when none.
SInt16 ItemUnder(MyDialogRec* dialog, Point where) {
    for (SInt16 n = 1; n <= CountMyControls(dialog); ++n) {
        const MyControlItem* record = Item(n);
        Rect hit{};
        if (!record || (record->kind & (kMyKindHidden | kMyKindDisabled))) continue;
        GetMyControlClickRect(dialog, n, &hit);
        if (PtInRect(where, &hit)) return n;
    }
    return 0;
}

void FrameItem(SInt16 item, const RGBColor& colour) {
    Rect frame{};
    GetMyControlClickRect(gRecordWindowState.opened.dialog, item, &frame);
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(gRecordWindowState.opened.window));
    RGBColor ink;
    GetForeColor(&ink);
    RGBForeColor(&colour);
    FrameRect(&frame);
    RGBForeColor(&ink);
    QDFlushPortBuffer(GetWindowPort(gRecordWindowState.opened.window), nullptr);
    SetPortByReference(saved);
}

// The contextual menu of an item: the help, the cue light's colour, and what the item does.
void ItemMenu(MyDialogRec* dialog, Point where) {
    const SInt16 item = ItemUnder(dialog, where);
    if (item == 0) return;
    MenuRef menu = GetMenu(kRecordContextMenu);
    if (!menu) return;
    Str255 line;
    if (GetItemHelpLine(kRecordItemHelp, item, line)) AppendMenuItemText(menu, line);
    FrameItem(item, RGBColor{0xFFFF, 0, 0});
    Rect at{where.v, where.h, SInt16(where.v + 24), SInt16(where.h + 150)};
    SInt16 choice = 0;
    TrackWindowPopup(gRecordWindowState.opened.window, &at, 0, &choice, menu);
    DisposeMenu(menu);
    if (gRecordWindowState.opened.window && gRecordWindowState.opened.dialog)
        FrameItem(item, RGBColor{0, 0, 0});
    if (choice == kRecordHelpMenuItem) {
        const std::string folder = GetAppPathFolder(kInstructionsSlot);
        const auto help = [](SInt16 index) {
            Str255 text;
            return GetOrvalisString(kHelpTexts, index, text) ? std::string(PStringView(text)) : std::string();
        };
        ShowHelpDocument(folder + help(kInstructionsFileItem), folder + help(kInstructionsSideItem),
                         help(kInstructionsTitleItem));
    } else if (choice == kRecordCueLightMenuItem) {
        RGBColor light = GetPref(gThePreferences, kPrefCueLightColor);
        if (GetColorDialog(0, &light)) {
            ChangePref(kPrefCueLightColor, light);
            ConsistifyCueLightPosition();
            UpdateMyDialogWindow(kReference, gRecordWindowState.opened.dialog, 0);
        }
    }
}
} // namespace record_window

namespace record_window {

SInt32 Flip(SInt32 on) {
    return !on;
}

SInt32 NextSize(SInt32 size) {
    return (std::clamp<SInt32>(size, 0, 2) + 1) % 3;
}

void ShowCheck(SInt16 item, SInt32 on) {
    Check(item, on);
}

void ShowCueLight(SInt16 item, SInt32 on) {
    Check(item, on);
    if (on)
        OpenCueLightWindow();
    else
        CloseCueLightWindow();
    ConsistifyCueLightPosition();
    UpdateMyDialogWindow(kReference, gRecordWindowState.opened.dialog, 0);
}

void ShowSizeItem(SInt16, SInt32) {
    ShowSize();
}

void ShowMicVolume(SInt16, SInt32) {
    ConsistifyMicVolume();
}

void ShowSpeakerVolume(SInt16, SInt32) {
    ConsistifySpeakerVolume();
    ApplySpeakerVolume();
}

// The settings a click on their item steps: the member of the window's record it changes, the preference
// that keeps it, its next value, and what the window shows of it then.
struct SettingRow {
    SInt16 item;
    SInt32 RecordWindowState::*setting;
    PrefShort field;
    SInt32 (*next)(SInt32);
    void (*show)(SInt16 item, SInt32 value);
};

constexpr SettingRow kSettingRows[] = {
    {kRecordVideoItem, &RecordWindowState::recordVideo, kPrefRecordVideo, Flip, ShowCheck},
    {kRecordAudioItem, &RecordWindowState::recordAudio, kPrefRecordAudio, Flip, ShowCheck},
    {kRecordSyncItem, &RecordWindowState::syncWithText, kPrefRecordSyncWithText, Flip, ShowCheck},
    {kRecordPauseWithScrollItem, &RecordWindowState::pauseWithScroll, kPrefRecordPauseWithScroll, Flip,
     ShowCheck},
    {kRecordWithoutHoggingItem, &RecordWindowState::withoutHogging, kPrefRecordWithoutHogging, Flip,
     ShowCheck},
    {kRecordStopAtClickItem, &RecordWindowState::untilMouseClick, kPrefRecordUntilMouseClick, Flip,
     ShowCheck},
    {kRecordCueLightItem, &RecordWindowState::showCueLight, kPrefRecordShowCueLight, Flip, ShowCueLight},
    {kRecordSizeItem, &RecordWindowState::size, kPrefRecordSize, NextSize, ShowSizeItem},
    {kRecordMicButtonItem, &RecordWindowState::micVolume, kPrefMicVolume, NextMicVolume, ShowMicVolume},
    {kRecordSpeakerButtonItem, &RecordWindowState::speakerVolume, kPrefSpeakerVolume, NextSpeakerVolume,
     ShowSpeakerVolume},
};

const SettingRow* SettingRowOf(SInt16 item) {
    for (const SettingRow& row : kSettingRows)
        if (row.item == item) return &row;
    return nullptr;
}

// The item under a click, tracked while the button is held: 0 when the click is on none or is let go
// outside it, with `tracked` telling the two apart.
SInt16 TrackedItem(const EventRecord* event, MyDialogRec* dialog, Point where, bool& tracked) {
    tracked = false;
    for (SInt16 n = 1; n <= CountMyControls(dialog); ++n) {
        MyControlItem* record = Item(n);
        Rect hit{};
        // A closed panel answers 0 but still has its title bar to click.
        if (!record || (record->kind & (kMyKindHidden | kMyKindDisabled))) continue;
        GetMyControlClickRect(dialog, n, &hit);
        if (!PtInRect(where, &hit)) continue;
        tracked = true;
        return TrackAMyDialogButton(kReference, dialog, nullptr, event, record, where) ? n : 0;
    }
    return 0;
}

// The position slider sets the light trigger's threshold while nothing is loaded, and the playback's
// time while a recording is.
void MovePosition(SInt16 item) {
    MyControlItem* record = Item(item);
    if (!record) return;
    SInt32 track = 0;
    TrackLength(item, &track);
    if (track <= 0) return;
    if (!gRecordWindowState.movie) {
        gRecordWindowState.lightThreshold = SInt16(std::clamp<SInt32>(record->value * 100 / track, 0, 100));
        ChangePref(kPrefLightThreshold, gRecordWindowState.lightThreshold);
        return;
    }
    const double fraction = std::clamp(double(record->value) / track, 0.0, 1.0);
    SetMovieTimeValue(gRecordWindowState.movie,
                      SInt32(fraction * GetMediaDuration(gRecordWindowState.movie)));
}

void ChooseCueLightPlace(SInt16 item) {
    const auto at = std::find(std::begin(kPositionItems), std::end(kPositionItems), item);
    if (at == std::end(kPositionItems)) return;
    const SInt32 position = SInt32(at - std::begin(kPositionItems));
    gRecordWindowState.cueLightPosition = SInt16(position);
    ChangePref(kPrefCueLightPosition, SInt16(position));
    ConsistifyCueLightPosition();
}

// What a click on an item that is not a setting does.
void DoItem(SInt16 item) {
    switch (item) {
    case kRecordTranslucentItem:
        ToggleTranslucency();
        break;
    case kRecordSettingsPanelItem:
    case kRecordMonitorTitleItem:
        DoMyExpand(kReference, gRecordWindowState.opened.dialog, item);
        // Opening the settings shows all their members; the cue light's places show only with the light.
        if (item == kRecordSettingsPanelItem) ConsistifyCueLightPosition();
        RecordWindowBiggerSmaller();
        break;
    case kRecordRecordingsItem:
        ChooseRecording();
        break;
    case kRecordVideoSettingsItem:
    case kRecordAudioSettingsItem:
        // The devices are not changed under a running recording: it ends first.
        if (gSoundRecordingRunning) StopRecording();
        if (item == kRecordVideoSettingsItem)
            VideoRecordSettings();
        else
            AudioRecordsettings();
        break;
    case kRecordClearNameItem:
        SetNameField({});
        break;
    case kRecordDeleteItem:
        DeleteNamedRecording();
        break;
    case kRecordFoldersItem:
        ChooseFolders();
        break;
    case kRecordMicSliderItem:
        SetVolumeFromSlider(item, gRecordWindowState.micVolume, kPrefMicVolume);
        break;
    case kRecordSpeakerSliderItem:
        SetVolumeFromSlider(item, gRecordWindowState.speakerVolume, kPrefSpeakerVolume);
        ApplySpeakerVolume();
        break;
    case kRecordRecordItem:
        StartRecording();
        break;
    case kRecordStopItem:
        StopRecording();
        break;
    case kRecordPauseItem:
        TogglePause();
        break;
    case kRecordPlayItem:
    case kRecordToStartItem:
    case kRecordRewindItem:
    case kRecordFastForwardItem:
    case kRecordToEndItem:
        Transport(item);
        break;
    case kRecordPositionItem:
        MovePosition(item);
        break;
    default:
        if (item >= kRecordTopLeftPlaceItem && item <= kRecordBottomRightPlaceItem) ChooseCueLightPlace(item);
        break;
    }
}
} // namespace record_window

void TakeRecordSettings(const PrefsRecord& p) {
    for (const record_window::SettingRow& row : record_window::kSettingRows)
        gRecordWindowState.*row.setting = GetPref(p, row.field);
    gRecordWindowState.cueLightPosition = GetPref(p, kPrefCueLightPosition);
    gRecordWindowState.lightThreshold = GetPref(p, kPrefLightThreshold);
}

void StopRecordingAtClick(Point where) {
    // The record window's item that stops the recording at a click.
    constexpr SInt16 kRecordStopsAtClick = 34;
    if (gRecordWindowState.untilMouseClick && RegisteredWindowPtr(kRecordWindowReference) &&
        RegisteredDialog(kRecordWindowReference) && (gLiveCaptureRunning || gSoundRecordingRunning))
        MouseInRecordWindow(nullptr, RegisteredDialog(kRecordWindowReference), where, kRecordStopsAtClick);
}

bool MouseInRecordWindow(const EventRecord* event, MyDialogRec* dialog, Point where, SInt16 item) {
    if (!dialog || dialog != gRecordWindowState.opened.dialog) return false;
    if (item == 0 && event && (event->modifiers & controlKey)) {
        ItemMenu(dialog, where);
        return true;
    }
    if (item == 0) {
        bool tracked = false;
        item = TrackedItem(event, dialog, where, tracked);
        if (item == 0) return tracked;
    }
    ++dialog->lockCount;
    if (const SettingRow* row = SettingRowOf(item)) {
        SInt32& setting = gRecordWindowState.*(row->setting);
        Store(setting, row->field, row->next(setting));
        row->show(item, setting);
    } else {
        DoItem(item);
    }
    --dialog->lockCount;
    return true;
}

void RecordWindowClick(const PlatformEvent& event, Point point) {
    EventRecord click = ClickAsControlClick(event);
    MouseInRecordWindow(&click, gRecordWindowState.opened.dialog, point, 0);
}
