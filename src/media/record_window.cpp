// The record window: the operator's console for recording the presenter while the script scrolls. It
// starts, pauses and stops the recording, shows its elapsed time, plays recordings of the movies folder
// back in its monitor box, keeps the recording settings in the preferences and places the cue light.
#include "media/record_window.h"

#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "ebook/palette_media.h"
#include "foundation/app_paths.h"
#include "foundation/color_dialog.h"
#include "foundation/error_dialog.h"
#include "foundation/folder_files.h"
#include "foundation/global_lists.h"
#include "foundation/program_strings.h"
#include "foundation/time_strings.h"
#include "foundation/window_references.h"
#include "media/capture_devices.h"
#include "media/light_trigger.h"
#include "media/media_folders_dialog.h"
#include "media/media_movies.h"
#include "media/media_services.h"
#include "media/media_windows.h"
#include "media/record_window_values.h"
#include "media/recording.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/info_strip.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/screens.h"
#include "scroll/scroll_engine.h"
#include "scroll/style_code_dialog.h"
#include "scroll/window_placement.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "texttools/help_window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr WindowReference kReference = kRecordWindowReference;

// Timer ticks within which a second click on the translucency button hides the window.
constexpr SInt32 kTranslucentWaitTicks = 30;
// Space kept under the lowest item when the window is fitted to its panels.
constexpr SInt16 kBottomMargin = 6;

constexpr SInt16 kPositionItems[] = {
    kRecordTopLeftPlaceItem,    kRecordTopPlaceItem,    kRecordTopRightPlaceItem,
    kRecordLeftPlaceItem,       kRecordCentrePlaceItem, kRecordRightPlaceItem,
    kRecordBottomLeftPlaceItem, kRecordBottomPlaceItem, kRecordBottomRightPlaceItem};
constexpr UInt16 kGrey = 52000;

// The last whole second shown while recording or playing, so that the texts are drawn only on a change.
RESETTABLE(UInt32, shownSecond, UINT32_MAX);

MyControlItem* Item(SInt16 item) {
    return ControlFromItemNum(gRecordDialog, item);
}

std::string Text(SInt16 index) {
    Str255 text;
    if (!GetOrvalisString(kRecordWindowTexts, index, text)) return {};
    return std::string(PStringView(text));
}

void Title(SInt16 item, const std::string& text) {
    Str255 title;
    SetPString(title, text.substr(0, 255));
    SetMyControlTitle(kReference, gRecordDialog, item, title);
}

void Check(SInt16 item, bool on) {
    if (MyControlItem* record = Item(item)) SetMyControlChecked(kReference, gRecordDialog, record, on);
}

void Radio(SInt16 item) {
    DoMyRadio(kReference, gRecordDialog, item);
}

std::string MoviesFolder() {
    std::string folder = GetAppPathFolder(kChosenMoviesSlot);
    if (folder.empty()) folder = GetAppPathFolder(15);
    return folder;
}

std::string NameField() {
    char buffer[255];
    SInt32 length = SInt32(sizeof buffer), total = 0;
    if (GetMyControlEditText(kReference, gRecordDialog, kRecordNameItem, 0, 255, buffer, &length, &total) !=
        noErr)
        return {};
    return std::string(buffer, size_t(std::clamp<SInt32>(length, 0, 255)));
}

void SetNameField(const std::string& name) {
    SetMyControlEditText(kReference, gRecordDialog, kRecordNameItem, name.data(), SInt32(name.size()),
                         kMyEditText);
}

// A setting of the window: its global, its preference field, and the preferences marked changed.
void Store(SInt32& global, PrefShort field, SInt32 value) {
    global = value;
    SetPref(gThePreferences, field, SInt16(value));
    gPrefsChanged = true;
}

void TrackLength(SInt16 item, SInt32* length) {
    Rect r{};
    GetMyControlRect(gRecordDialog, item, &r, false);
    *length = std::max(0, RectWidth(r) - RectHeight(r));
}

// A picture item's pictures (or, for the size, its first picture, states and state), drawn at once.
void ShowPictures(SInt16 item, SInt32 value, SInt32 maximum, SInt32 minimum) {
    ExternalSetMyControlValues(kReference, gRecordDialog, item, &value, &maximum, &minimum);
}

void ShowSize() {
    ShowPictures(kRecordSizeItem, kRecordFirstSizePicture, 3, std::clamp<SInt32>(gRecordSize, 0, 2));
}

// The button shows the volume's level, and pressed the level a release goes to; the slider the volume.
void ShowVolume(SInt16 button, SInt16 slider, SInt32 volume, SInt16 firstPicture, SInt16 level, SInt16 next) {
    Check(button, false);
    ShowPictures(button, firstPicture + level, firstPicture + next, 0);
    SInt32 track = 0;
    TrackLength(slider, &track);
    const SInt32 value = VolumeToSlider(volume, track);
    const SInt32 maximum = track;
    const SInt32 minimum = 0;
    ExternalSetMyControlValues(kReference, gRecordDialog, slider, &value, &maximum, &minimum);
}

void ApplySpeakerVolume() {
    if (myRecordMovie) SetMovieVolume(myRecordMovie, SInt16(gSpeakerVolume * 256 / 100));
}

void SetMonitorTitle() {
    std::string title = Text(gSoundRecordingRunning ? kRecordMonitorRecordingText : kRecordMonitorText);
    if (!gSoundRecordingRunning && myRecordMovie)
        title += " " + Text(SInt16(kRecordRateTexts + RateWordItem(myRecordMovieRate) - 144));
    Title(kRecordMonitorTitleItem, title);
}

void ShowTime(SInt16 item, UInt32 seconds) {
    Str255 text;
    SecondsToTimeString(SInt32(std::min<UInt32>(seconds, 0x7FFFFFFF)), text);
    SetMyControlTitle(kReference, gRecordDialog, item, text);
}

void DisposeRecordMovie() {
    if (myRecordMovie) DisposeMediaMovie(myRecordMovie);
    myRecordMovie = nullptr;
    myRecordMoviePaused = false;
    shownSecond = UINT32_MAX;
}

Rect MonitorBox() {
    Rect box{};
    GetMyControlRect(gRecordDialog, kRecordMonitorItem, &box, true);
    return box;
}

// The named recording of the movies folder, loaded stopped at its start; false when it does not open.
bool LoadRecording(const std::string& name) {
    if (!RecordNameIsSafe(name)) return false;
    OSErr err = noErr;
    Movie movie = OpenMediaMovie(JoinMediaPath(MoviesFolder(), name), &err);
    if (!movie) return false;
    DisposeRecordMovie();
    myRecordMovie = movie;
    myRecordMovie->box = MonitorBox();
    myRecordMovieRate = kNormalRate;
    myRecordMoviePaused = true;
    ApplySpeakerVolume();
    ShowTime(kRecordLengthItem, UInt32(std::max<SInt32>(0, GetMediaDuration(movie)) / kMediaTimeScale));
    ShowTime(kRecordElapsedItem, 0);
    SetMonitorTitle();
    return true;
}

void PlayRecording() {
    if (!myRecordMovie) return;
    if (IsMovieDone(myRecordMovie)) SetMovieTimeValue(myRecordMovie, 0);
    StartMovie(myRecordMovie);
    myRecordMoviePaused = false;
    Radio(kRecordPlayItem);
}

void PauseRecording() {
    if (!myRecordMovie) return;
    StopMovie(myRecordMovie);
    myRecordMoviePaused = true;
    Radio(kRecordPauseItem);
}

// The recording stopped where its rate took it: at its start going backward, else at its end.
void FinishRecordMovie() {
    if (!myRecordMovie) return;
    if (myRecordMovieRate < 0)
        SetMovieTimeValue(myRecordMovie, 0);
    else
        GoToEndOfMovie(myRecordMovie);
    PauseRecording();
}

// The movie files of the recordings folder, as the format palette lists background movies.
void FillRecordingsMenu(MenuRef menu) {
    const AppPathSlot slot = GetAppPathFolder(kChosenMoviesSlot).empty() ? 15 : kChosenMoviesSlot;
    SInt16 count = 0;
    if (Handle codes = GetFormatPalMediaList(&count, &menu, kBackgroundMovieList, slot, kBackgroundMediaMode))
        DisposeHandle(codes);
}

// The operator confirms in the dialog showing the name; false on Cancel.
bool Confirm(SInt16 dialogID, const std::string& name) {
    Str255 text;
    SetPString(text, name.substr(0, 255));
    return GetFontSetName(text, dialogID);
}

// The recordings the trigger chooses among: the files of the movies folder, as the recordings menu lists
// them.
std::vector<std::string> RecordingNames() {
    std::vector<std::string> names;
    for (std::string& name : GetFolderFileNames(MoviesFolder()))
        if (!name.empty() && name[0] != '.' && name.size() <= 255) names.push_back(std::move(name));
    return names;
}

// With neither sound nor video chosen the camera is only watched, for the light trigger.
void StartWatchingTheLight() {
    if (StartLightTrigger(MonitorBox()))
        Radio(kRecordRecordItem);
    else
        Radio(kRecordStopItem);
}

void StartRecording() {
    Radio(kRecordRecordItem);
    DisposeRecordMovie();
    if (!gDoRecordVideo && !gDoRecordAudio) return StartWatchingTheLight();
    const std::string name = RecordFileName(NameField());
    if (!RecordNameIsSafe(name)) {
        DoErrorMessageText("A recording's name cannot hold \"/\" or \"..\".");
        Radio(kRecordStopItem);
        return;
    }
    // Without a chosen folder a recording goes into the user's own movies folder, made when missing.
    std::string folder = GetAppPathFolder(kChosenMoviesSlot);
    if (folder.empty()) folder = MakeUserMediaFolder(15);
    if (folder.empty()) folder = MoviesFolder();
    const std::string path = JoinMediaPath(folder, name);
    // Another recording of the name is replaced only when the operator says so.
    if (FileExists(path)) {
        if (!Confirm(kReplaceRecordingDialog, name)) {
            Radio(kRecordStopItem);
            return;
        }
        DeleteFile(path);
    }
    SetNameField(name);
    myRecordSndPaused = false;
    if (StartRecordSnd(name, folder, gDoRecordVideo != 0, gDoRecordAudio != 0) != noErr ||
        !gSoundRecordingRunning) {
        Radio(kRecordStopItem);
        return;
    }
    shownSecond = UINT32_MAX;
    if ((gRecordPauseWithScroll && IsPaused()) || (gRecordSyncWithText && gScrollOn != kScrollOn)) {
        PauseRecordSnd(true);
        Check(kRecordPauseItem, true);
    }
    SetMonitorTitle();
}

void StopRecording() {
    Radio(kRecordStopItem);
    StopLightTrigger();
    if (gSoundRecordingRunning) {
        StopRecordSnd();
        SetMonitorTitle();
    }
    FinishRecordMovie();
}

void TogglePause() {
    if (gSoundRecordingRunning) {
        PauseRecordSnd(!myRecordSndPaused);
        if (myRecordSndPaused)
            Radio(kRecordPauseItem);
        else
            Radio(kRecordRecordItem);
        if (!myRecordSndPaused && myCueLightWindow) BringToFront(myCueLightWindow);
        return;
    }
    if (!myRecordMovie) return;
    if (myRecordMoviePaused)
        PlayRecording();
    else
        PauseRecording();
}

void Transport(SInt16 item) {
    if (gSoundRecordingRunning) {
        Radio(myRecordSndPaused ? kRecordPauseItem : kRecordRecordItem);
        return;
    }
    if (item == kRecordPlayItem && !myRecordMovie) {
        if (!LoadRecording(RecordFileName(NameField()))) return Radio(kRecordStopItem);
        PlayRecording();
        return;
    }
    if (!myRecordMovie) return;
    switch (item) {
    case kRecordPlayItem:
        myRecordMovieRate = kNormalRate;
        PlayRecording();
        break;
    case kRecordToStartItem:
        SetMovieTimeValue(myRecordMovie, 0);
        break;
    case kRecordToEndItem:
        GoToEndOfMovie(myRecordMovie);
        break;
    case kRecordRewindItem:
        myRecordMovieRate = NextRewindRate(myRecordMovieRate);
        break;
    case kRecordFastForwardItem:
        myRecordMovieRate = NextFastForwardRate(myRecordMovieRate);
        break;
    default:
        break;
    }
    // The players play forward at normal speed only; the rate chosen is shown and decides where a
    // finished recording stops.
    Radio(myRecordMoviePaused               ? kRecordPauseItem
          : myRecordMovieRate > kNormalRate ? kRecordFastForwardItem
          : myRecordMovieRate < 0           ? kRecordRewindItem
                                            : kRecordPlayItem);
    SetMonitorTitle();
}

void ChooseRecording() {
    MenuRef menu = nullptr;
    if (CreateNewMenu(kRecordWindowID, 0, &menu) != noErr || !menu) return;
    FillRecordingsMenu(menu);
    Rect box{};
    GetMyControlRect(gRecordDialog, kRecordRecordingsItem, &box, true);
    SInt16 choice = 0;
    if (CountMenuItems(menu) > 0 && TrackWindowPopup(myRecordWindow, &box, 0, &choice, menu) && choice > 0) {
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
    gPrefsChanged = true;
    ChangeMoviePath(movies);
    ChangeMusicPath(music);
    ChangePicturePath(pictures);
    SetNameField({});
}

// A second click within the countdown hides the window (the window command shows it again); otherwise
// the click switches the translucency, and switching it on starts the countdown.
void ToggleTranslucency() {
    if (gRecordTranslucentWait > 0) {
        gRecordTranslucentWait = 0;
        Title(kRecordTranslucentItem, Text(kRecordTranslucentText));
        Check(kRecordTranslucentItem, gRecordTranslucentValue);
        HideWindow(myRecordWindow);
        gRecordWindowHidden = true;
        return;
    }
    gRecordTranslucentValue = !gRecordTranslucentValue;
    SetWindowAlpha(myRecordWindow, gRecordTranslucentValue ? 0.5f : 1.0f);
    if (!gRecordTranslucentValue) {
        Check(kRecordTranslucentItem, false);
        return;
    }
    Title(kRecordTranslucentItem, Text(kRecordHideText));
    Check(kRecordTranslucentItem, false);
    gRecordTranslucentWait = kTranslucentWaitTicks;
}

void SetVolumeFromSlider(SInt16 slider, SInt32& volume, PrefShort field) {
    MyControlItem* record = Item(slider);
    if (!record) return;
    SInt32 track = 0;
    TrackLength(slider, &track);
    Store(volume, field, SliderToVolume(record->value, track));
}

// The settings panel holds items 3-32 and the monitor panel 42-45; the transport hangs under the settings
// and the monitor under the transport, so that closing a panel pulls up what follows it.
void SetUpPanels() {
    const std::pair<SInt16, SInt16> panels[] = {{kRecordSettingsPanelItem, kRecordSettingsTitleText},
                                                {kRecordMonitorTitleItem, kRecordMonitorText}};
    for (const auto& [panel, title] : panels) {
        SetMyControlKind(kReference, gRecordDialog, panel, kMyContainer, 0);
        if (MyControlItem* record = Item(panel)) record->flags |= kMyFlagExpanded;
        Title(panel, Text(title));
    }
    for (SInt16 item = kRecordSettingsPanelItem + 1; item < kRecordRecordItem; ++item)
        SetMyControlContainer(kReference, gRecordDialog, item, kRecordSettingsPanelItem, 0, false);
    for (SInt16 item = kRecordMonitorItem; item <= kRecordLengthItem; ++item)
        SetMyControlContainer(kReference, gRecordDialog, item, kRecordMonitorTitleItem, 0, false);
    const auto hang = [](SInt16 item, SInt16 above) {
        if (MyControlItem* record = Item(item)) record->itemAbove = above;
    };
    for (SInt16 item = kRecordRecordItem; item <= kRecordToEndItem; ++item)
        hang(item, kRecordSettingsPanelItem);
    hang(kRecordMonitorTitleItem, kRecordRecordItem);
    hang(kRecordMonitorItem, kRecordRecordItem);
    for (SInt16 item = kRecordElapsedItem; item <= kRecordLengthItem; ++item)
        hang(item, kRecordMonitorItem);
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
    GetMyControlClickRect(gRecordDialog, item, &frame);
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(myRecordWindow));
    RGBColor ink;
    GetForeColor(&ink);
    RGBForeColor(&colour);
    FrameRect(&frame);
    RGBForeColor(&ink);
    QDFlushPortBuffer(GetWindowPort(myRecordWindow), nullptr);
    SetPortByReference(saved);
}

// The contextual menu of an item: the help, the cue light's colour, and what the item does.
void ItemMenu(MyDialogRec* dialog, Point where) {
    const SInt16 item = ItemUnder(dialog, where);
    if (item == 0) return;
    MenuRef menu = GetMenu(kRecordContextMenu);
    if (!menu) return;
    Str255 line;
    if (GetOrvalisString(kRecordItemHelp, item, line) && line[0] > 0 && line[1] != ' ')
        AppendMenuItemText(menu, line);
    FrameItem(item, RGBColor{0xFFFF, 0, 0});
    Rect at{where.v, where.h, SInt16(where.v + 24), SInt16(where.h + 150)};
    SInt16 choice = 0;
    TrackWindowPopup(myRecordWindow, &at, 0, &choice, menu);
    DisposeMenu(menu);
    if (myRecordWindow && gRecordDialog) FrameItem(item, RGBColor{0, 0, 0});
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
            SetPref(gThePreferences, kPrefCueLightColor, light);
            gPrefsChanged = true;
            ConsistifyCueLightPosition();
            UpdateMyDialogWindow(kReference, gRecordDialog, 0);
        }
    }
}

// The light shown on the position slider; above the threshold a recording opens, as a document opened
// by the operator would.
void LightTriggerStep() {
    const SInt16 light = MeasureLight();
    if (light < 0) return;
    ShowLightTriggerPicture(GetWindowPort(myRecordWindow), MonitorBox());
    SInt32 track = 0;
    TrackLength(kRecordPositionItem, &track);
    const SInt32 value = light * track / 100, maximum = track, minimum = 0;
    ExternalSetMyControlValues(kReference, gRecordDialog, kRecordPositionItem, &value, &maximum, &minimum);
    // The folder is read only when the trigger may fire.
    if (light <= gLightThreshold || TickCount() <= gLastLightThresholdTick) return;
    const std::vector<std::string> names = RecordingNames();
    const SInt32 choice = LightTriggerChoice(light, gLightThreshold, TickCount(), SInt32(names.size()));
    if (choice >= 0) DoOpen(JoinMediaPath(MoviesFolder(), names[size_t(choice)]));
}

} // namespace

void SetRecordWindowName(const std::string& name) {
    if (gRecordDialog) SetNameField(name);
}

bool PlayRecordingNamed(const std::string& name) {
    if (!gRecordDialog || gSoundRecordingRunning) return false;
    SetNameField(name);
    if (!LoadRecording(name)) return false;
    myRecordMovieRate = kNormalRate;
    PlayRecording();
    SetMonitorTitle();
    return true;
}

SInt16 GetRecordWindowControlsHeight() {
    if (!gRecordDialog) return 0;
    SInt16 bottom = 0;
    for (SInt16 n = 1; n <= CountMyControls(gRecordDialog); ++n) {
        const MyControlItem* record = Item(n);
        if (!record || (record->kind & kMyKindHidden)) continue;
        const Rect place = MyControlPlace(record);
        if (!EmptyRect(&place)) bottom = std::max(bottom, place.bottom);
    }
    return SInt16(bottom + kBottomMargin);
}

void RecordWindowBiggerSmaller() {
    if (!myRecordWindow || !gRecordDialog) return;
    const SInt16 height = GetRecordWindowControlsHeight();
    Rect content;
    GetWindowBounds(myRecordWindow, kWindowContentRgn, &content);
    if (RectHeight(content) != height) {
        Rect place = content;
        place.bottom = SInt16(place.top + height);
        // A window that would reach below its screen moves up instead.
        const Rect screen = GetAvailableBounds(myRecordDevice ? myRecordDevice : GetMainDevice());
        if (place.bottom > screen.bottom) OffsetRect(&place, 0, SInt16(screen.bottom - place.bottom));
        MoveWindow(myRecordWindow, place.left, place.top, false);
        SizeWindow(myRecordWindow, RectWidth(place), height, true);
        SetWindowPlace(gPositionPreferences, kPlaceRecord, place);
        gPositionPrefsChanged = true;
    }
    MyDialogRec* dialog = gRecordDialog;
    GetPortBounds(GetWindowPort(myRecordWindow), &dialog->bounds);
    OffsetRect(&dialog->bounds, SInt16(-dialog->bounds.left), SInt16(-dialog->bounds.top));
    if (dialog->boundsRgn) RectRgn(dialog->boundsRgn, &dialog->bounds);
    Rect inner = dialog->bounds;
    inner.top = SInt16(inner.top + 16);
    inner.right = SInt16(inner.right - 9);
    if (dialog->innerRgn) RectRgn(dialog->innerRgn, &inner);
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(myRecordWindow));
    EraseRect(&dialog->bounds);
    InvalWindowRect(myRecordWindow, &dialog->bounds);
    SetPortByReference(saved);
    UpdateMyDialogWindow(kReference, gRecordDialog, 0);
}

void ExecuteRecordFreeWheeling() {
    if (gRecordTranslucentWait <= 0 || !gRecordDialog) return;
    if (--gRecordTranslucentWait > 0) return;
    Title(kRecordTranslucentItem, Text(kRecordTranslucentText));
    Check(kRecordTranslucentItem, gRecordTranslucentValue);
}

void ConsistifyMicVolume() {
    if (!gRecordDialog) return;
    ShowVolume(kRecordMicButtonItem, kRecordMicSliderItem, gMicVolume, kRecordFirstMicPicture,
               MicLevel(gMicVolume), MicLevel(NextMicVolume(gMicVolume)));
}

void ConsistifySpeakerVolume() {
    if (!gRecordDialog) return;
    ShowVolume(kRecordSpeakerButtonItem, kRecordSpeakerSliderItem, gSpeakerVolume, kRecordFirstSpeakerPicture,
               SpeakerLevel(gSpeakerVolume), SpeakerLevel(NextSpeakerVolume(gSpeakerVolume)));
}

void ConsistifyCueLightPosition() {
    if (gRecordDialog) {
        const bool on = gRecordShowCueLight != 0;
        // With the cue light on, the folders button gives its place to the nine positions.
        MyHideControl(kReference, gRecordDialog, kRecordFoldersItem, on);
        const RGBColor light = GetPref(gThePreferences, kPrefCueLightColor);
        for (SInt16 position = 0; position < 9; ++position) {
            const SInt16 item = kPositionItems[position];
            const bool current = position == gCueLightPosition;
            const SInt32 value = current ? light.red : kGrey, maximum = current ? light.green : kGrey,
                         minimum = current ? light.blue : kGrey;
            ExternalSetMyControlValues(kReference, gRecordDialog, item, &value, &maximum, &minimum);
            MyHideControl(kReference, gRecordDialog, item, !on);
        }
    }
    if (myCueLightWindow) {
        PositionCueLightWindow();
    }
}

void PositionCueLightWindow() {
    if (!myCueLightWindow || !gRecordShowCueLight || !myScrollWindow) return;
    Rect prompter{};
    GetWindowBounds(myScrollWindow, kWindowContentRgn, &prompter);
    const Point place = CueLightPlace(prompter, gCueLightPosition);
    MoveWindow(myCueLightWindow, place.h, place.v, false);
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(myCueLightWindow));
    const RGBColor light = GetPref(gThePreferences, kPrefCueLightColor);
    RGBBackColor(&light);
    Rect content;
    GetPortBounds(GetWindowPort(myCueLightWindow), &content);
    InvalWindowRect(myCueLightWindow, &content);
    SetPortByReference(saved);
}

void OpenCueLightWindow() {
    if (myCueLightWindow) return PositionCueLightWindow();
    WindowPtr window = GetNewCWindow(kCueLightWindowID, nullptr, kFirstWindowOfClass);
    if (!window) return;
    SetWRefCon(window, kCueLightWindowReference);
    myCueLightWindow = window;
    SetWindowAlpha(window, 0.8f);
    PositionCueLightWindow();
    myCueLightDevice = GetMainDevice();
    InstallWindowHandlers(window);
    if (gSoundRecordingRunning) ShowWindow(window);
}

void TurnCueLightOff() {
    Store(gRecordShowCueLight, kPrefRecordShowCueLight, 0);
    if (gRecordDialog) Check(kRecordCueLightItem, false);
    CloseCueLightWindow();
    if (gRecordDialog) {
        ConsistifyCueLightPosition();
        UpdateMyDialogWindow(kReference, gRecordDialog, 0);
    }
}

void CloseCueLightWindow() {
    if (!myCueLightWindow) return;
    DisposeWindow(myCueLightWindow);
    myCueLightWindow = nullptr;
    myCueLightDevice = nullptr;
}

void OpenRecordWindow() {
    if (myRecordWindow) {
        ShowWindow(myRecordWindow);
        SelectWindow(myRecordWindow);
        gRecordWindowHidden = false;
        return;
    }
    WindowPtr window = GetNewCWindow(kRecordWindowID, nullptr, kFirstWindowOfClass);
    if (!window) return;
    SetWRefCon(window, kReference);
    Rect size{};
    GetPortBounds(GetWindowPort(window), &size);
    Rect place = GetWindowPlace(gPositionPreferences, kPlaceRecord);
    if (EmptyRect(&place) || !IsRectWithinADeviceRect(&place)) {
        place = Rect{45, 350, 471, 640};
        gPositionPrefsChanged = true;
    } else {
        place.bottom = SInt16(place.top + RectHeight(size));
        place.right = SInt16(place.left + RectWidth(size));
    }
    place = PlaceWindowInsideScreens(window, place);
    SetWindowPlace(gPositionPreferences, kPlaceRecord, place);
    myRecordWindow = window;
    myRecordDevice = GetMaxDevice(&place);
    if (gRecordTranslucentValue) SetWindowAlpha(window, 0.5f);
    SetPort(GetWindowPort(window));
    gRecordDialog = CreateMyDialogControls(kReference, window, kRecordWindowID, kRecordWindowID);
    InitializeRecordButtons();
    InstallWindowHandlers(window);
    ShowWindow(window);
    UpdateMyDialogWindow(kReference, gRecordDialog, 0);
}

void InitializeRecordButtons() {
    if (!gRecordDialog) return;
    SetMyControlKind(kReference, gRecordDialog, kRecordNameItem, kMyEditText, 0);
    for (SInt16 item : kPositionItems)
        SetMyControlKind(kReference, gRecordDialog, item, kMyColorSwatch, 0);
    for (SInt16 item : {kRecordMicSliderItem, kRecordSpeakerSliderItem})
        SetMyControlKind(kReference, gRecordDialog, item, kMySlider, 2);
    SetMyControlKind(kReference, gRecordDialog, kRecordPositionItem, kMySlider, 1);
    SetMyControlKind(kReference, gRecordDialog, kRecordSizeItem, kMyMultiStatePicture, 0);
    for (SInt16 item : {kRecordMicButtonItem, kRecordSpeakerButtonItem})
        SetMyControlKind(kReference, gRecordDialog, item, kMyPictureCheckBox, 0);
    for (SInt16 item = kRecordRecordItem; item <= kRecordToEndItem; ++item) {
        SetMyControlKind(kReference, gRecordDialog, item, kMyPictureRadio, 0);
        const SInt16 up = SInt16(kRecordFirstTransportPicture + 2 * (item - kRecordRecordItem));
        if (MyControlItem* record = Item(item)) {
            SetMyControlRadioid(kReference, record, 1);
            record->value = up;
            record->maximum = up + 1;
        }
    }
    Title(kRecordFoldersItem, Text(kRecordFoldersText));
    SetUpPanels();
    RecordWindowSetValues();
}

void RecordWindowSetValues() {
    if (!gRecordDialog) return;
    Check(kRecordTranslucentItem, gRecordTranslucentValue);
    SetNameField({});
    const std::pair<SInt16, SInt32> checks[] = {{kRecordVideoItem, gDoRecordVideo},
                                                {kRecordAudioItem, gDoRecordAudio},
                                                {kRecordSyncItem, gRecordSyncWithText},
                                                {kRecordPauseWithScrollItem, gRecordPauseWithScroll},
                                                {kRecordWithoutHoggingItem, gRecordWithoutHogging},
                                                {kRecordStopAtClickItem, gRecordUntilMouseClick},
                                                {kRecordCueLightItem, gRecordShowCueLight}};
    for (const auto& [item, value] : checks)
        Check(item, value != 0);
    ShowSize();
    Radio(gSoundRecordingRunning ? (myRecordSndPaused ? kRecordPauseItem : kRecordRecordItem)
                                 : kRecordStopItem);
    SetMonitorTitle();
    ConsistifyCueLightPosition();
    ConsistifyMicVolume();
    ConsistifySpeakerVolume();
}

bool MouseInRecordWindow(const EventRecord* event, MyDialogRec* dialog, Point where, SInt16 item) {
    if (!dialog || dialog != gRecordDialog) return false;
    if (item == 0 && event && (event->modifiers & controlKey)) {
        ItemMenu(dialog, where);
        return true;
    }
    if (item == 0) {
        for (SInt16 n = 1; n <= CountMyControls(dialog) && item == 0; ++n) {
            MyControlItem* record = Item(n);
            Rect hit{};
            // A closed panel answers 0 but still has its title bar to click.
            if (!record || (record->kind & (kMyKindHidden | kMyKindDisabled))) continue;
            GetMyControlClickRect(dialog, n, &hit);
            if (!PtInRect(where, &hit)) continue;
            if (TrackAMyDialogButton(kReference, dialog, nullptr, event, record, where))
                item = n;
            else
                return true;
        }
        if (item == 0) return false;
    }
    ++dialog->lockCount;
    switch (item) {
    case kRecordTranslucentItem:
        ToggleTranslucency();
        break;
    case kRecordSettingsPanelItem:
    case kRecordMonitorTitleItem:
        DoMyExpand(kReference, gRecordDialog, item);
        // Opening the settings shows all their members; the cue light's places show only with the light.
        if (item == kRecordSettingsPanelItem) ConsistifyCueLightPosition();
        RecordWindowBiggerSmaller();
        break;
    case kRecordRecordingsItem:
        ChooseRecording();
        break;
    case kRecordVideoItem:
        Store(gDoRecordVideo, kPrefRecordVideo, !gDoRecordVideo);
        Check(item, gDoRecordVideo);
        break;
    case kRecordAudioItem:
        Store(gDoRecordAudio, kPrefRecordAudio, !gDoRecordAudio);
        Check(item, gDoRecordAudio);
        break;
    case kRecordSyncItem:
        Store(gRecordSyncWithText, kPrefRecordSyncWithText, !gRecordSyncWithText);
        Check(item, gRecordSyncWithText);
        break;
    case kRecordPauseWithScrollItem:
        Store(gRecordPauseWithScroll, kPrefRecordPauseWithScroll, !gRecordPauseWithScroll);
        Check(item, gRecordPauseWithScroll);
        break;
    case kRecordWithoutHoggingItem:
        Store(gRecordWithoutHogging, kPrefRecordWithoutHogging, !gRecordWithoutHogging);
        Check(item, gRecordWithoutHogging);
        break;
    case kRecordStopAtClickItem:
        Store(gRecordUntilMouseClick, kPrefRecordUntilMouseClick, !gRecordUntilMouseClick);
        Check(item, gRecordUntilMouseClick);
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
    case kRecordCueLightItem:
        Store(gRecordShowCueLight, kPrefRecordShowCueLight, !gRecordShowCueLight);
        Check(item, gRecordShowCueLight);
        if (gRecordShowCueLight)
            OpenCueLightWindow();
        else
            CloseCueLightWindow();
        ConsistifyCueLightPosition();
        UpdateMyDialogWindow(kReference, gRecordDialog, 0);
        break;
    case kRecordSizeItem:
        Store(gRecordSize, kPrefRecordSize, (std::clamp<SInt32>(gRecordSize, 0, 2) + 1) % 3);
        ShowSize();
        break;
    case kRecordMicButtonItem:
        Store(gMicVolume, kPrefMicVolume, NextMicVolume(gMicVolume));
        ConsistifyMicVolume();
        break;
    case kRecordSpeakerButtonItem:
        Store(gSpeakerVolume, kPrefSpeakerVolume, NextSpeakerVolume(gSpeakerVolume));
        ConsistifySpeakerVolume();
        ApplySpeakerVolume();
        break;
    case kRecordMicSliderItem:
        SetVolumeFromSlider(item, gMicVolume, kPrefMicVolume);
        break;
    case kRecordSpeakerSliderItem:
        SetVolumeFromSlider(item, gSpeakerVolume, kPrefSpeakerVolume);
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
        if (MyControlItem* record = Item(item); record && !myRecordMovie) {
            SInt32 track = 0;
            TrackLength(item, &track);
            if (track > 0) {
                gLightThreshold = SInt16(std::clamp<SInt32>(record->value * 100 / track, 0, 100));
                SetPref(gThePreferences, kPrefLightThreshold, gLightThreshold);
                gPrefsChanged = true;
            }
        }
        if (MyControlItem* record = Item(item); record && myRecordMovie) {
            SInt32 track = 0;
            TrackLength(item, &track);
            if (track > 0) {
                const double fraction = std::clamp(double(record->value) / track, 0.0, 1.0);
                SetMovieTimeValue(myRecordMovie, SInt32(fraction * GetMediaDuration(myRecordMovie)));
            }
        }
        break;
    default:
        if (item >= kRecordTopLeftPlaceItem && item <= kRecordBottomRightPlaceItem &&
            item != kRecordStopAtClickItem && item != kRecordCueLightItem) {
            const auto at = std::find(std::begin(kPositionItems), std::end(kPositionItems), item);
            if (at != std::end(kPositionItems)) {
                const SInt32 position = SInt32(at - std::begin(kPositionItems));
                gCueLightPosition = SInt16(position);
                SetPref(gThePreferences, kPrefCueLightPosition, SInt16(position));
                gPrefsChanged = true;
                ConsistifyCueLightPosition();
            }
        }
        break;
    }
    --dialog->lockCount;
    return true;
}

void RecordWindowTick() {
    if (!myRecordWindow || !gRecordDialog) return;
    ExecuteRecordFreeWheeling();
    if (LightTriggerRunning()) return LightTriggerStep();
    if (gSoundRecordingRunning) {
        const UInt32 second = RecordElapsedTicks() / 60;
        if (second == shownSecond) return;
        shownSecond = second;
        ShowTime(kRecordElapsedItem, second);
        ShowTime(kRecordLengthItem,
                 gScrollOn == kScrollOn ? UInt32(std::max<SInt32>(0, GetScrollTicksLeft(0))) / 60 : 0);
        return;
    }
    if (!myRecordMovie || myRecordMoviePaused) return;
    MoviesTask(myRecordMovie, GetWindowPort(myRecordWindow));
    if (IsMovieDone(myRecordMovie)) {
        MouseInRecordWindow(nullptr, gRecordDialog, Point{}, kRecordStopItem);
        return;
    }
    const SInt64 time = std::max<SInt32>(0, GetMediaTime(myRecordMovie));
    const UInt32 second = UInt32(time / kMediaTimeScale);
    if (second == shownSecond) return;
    shownSecond = second;
    ShowTime(kRecordElapsedItem, second);
    SInt32 track = 0;
    TrackLength(kRecordPositionItem, &track);
    const SInt64 duration = std::max<SInt32>(1, GetMediaDuration(myRecordMovie));
    const SInt32 value = SInt32(std::clamp<SInt64>(time * track / duration, 0, track));
    const SInt32 maximum = track, minimum = 0;
    ExternalSetMyControlValues(kReference, gRecordDialog, kRecordPositionItem, &value, &maximum, &minimum);
}

void RecordingFollowsScroll(bool paused) {
    if (!gSoundRecordingRunning || (!gRecordPauseWithScroll && !gRecordSyncWithText)) return;
    if (paused == myRecordSndPaused) return;
    PauseRecordSnd(paused);
    if (gRecordDialog) Radio(paused ? kRecordPauseItem : kRecordRecordItem);
}

void RecordingMustStop() {
    if (myRecordWindow && gRecordDialog)
        MouseInRecordWindow(nullptr, gRecordDialog, Point{}, kRecordStopItem);
    else
        FinishRecording();
}

void CloseRecordWindow(SInt16 alreadyGone) {
    if (!myRecordWindow) return;
    // A recording is not left running without its console.
    if (gSoundRecordingRunning) StopRecordSnd();
    StopLightTrigger();
    DisposeRecordMovie();
    myRecordSndPaused = false;
    gRecordTranslucentWait = 0;
    gRecordWindowHidden = false;
    if (!alreadyGone) DisposeWindow(myRecordWindow);
    if (gRecordDialog) DisposeMyDialogControls(gRecordDialog);
    gRecordDialog = nullptr;
    myRecordWindow = nullptr;
    myRecordDevice = nullptr;
    if (myScrollWindow) SetPort(GetWindowPort(myScrollWindow));
}

void NewRecordWindowSize(SInt16, SInt16) {}

void KeyInRecordWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                       const PlatformEvent& key) {
    if (key.charCode == '\r' || key.charCode == 3) return;
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}

void UpdateRecordWindow() {
    if (myRecordWindow && gRecordDialog) UpdateMyDialogWindow(kReference, gRecordDialog, 0);
}
