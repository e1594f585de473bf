// The record window: the operator's console for recording the presenter while the script scrolls. This
// file opens, fits, refreshes and closes it and keeps its items' small setters; the recording itself, the
// clicks and the cue light have files of their own.
#include "media/record_window.h"

#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "foundation/app_paths.h"
#include "foundation/media_movies.h"
#include "foundation/program_strings.h"
#include "foundation/record_window_values.h"
#include "foundation/screen_rects.h"
#include "foundation/time_strings.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "media/light_trigger.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window_parts.h"
#include "media/recording.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/info_strip.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <string>

using namespace record_window;

namespace record_window {

// Space kept under the lowest item when the window is fitted to its panels.
constexpr SInt16 kBottomMargin = 6;

// Looks the item up afresh in the open dialog and can give null, so test the result before
// touching the record, as Check and SetUpPanels do.
MyControlItem* Item(SInt16 item) {
    return ControlFromItemNum(gRecordWindowState.opened.dialog, item);
}

// A string that cannot be fetched comes back empty, so a title built from it is blank or shorter
// rather than an error.
std::string Text(SInt16 index) {
    Str255 text;
    if (!GetOrvalisString(kRecordWindowTexts, index, text)) return {};
    return std::string(PStringView(text));
}

void Title(SInt16 item, const std::string& text) {
    Str255 title;
    // A Pascal string keeps its length in one byte, so anything past 255 bytes is cut off.
    SetPString(title, text.substr(0, 255));
    SetMyControlTitle(kReference, gRecordWindowState.opened.dialog, item, title);
}

void Check(SInt16 item, bool on) {
    if (MyControlItem* record = Item(item))
        SetMyControlChecked(kReference, gRecordWindowState.opened.dialog, record, on);
}

void Radio(SInt16 item) {
    DoMyRadio(kReference, gRecordWindowState.opened.dialog, item);
}

// The chosen folder wins and slot 15 stands in when none is set. FillRecordingsMenu makes the same
// choice by slot, so change both together or the menu will list a different folder from the one
// DeleteNamedRecording works in.
std::string MoviesFolder() {
    std::string folder = GetAppPathFolder(kChosenMoviesSlot);
    if (folder.empty()) folder = GetAppPathFolder(15);
    return folder;
}

std::string NameField() {
    char buffer[255];
    SInt32 length = SInt32(sizeof buffer), total = 0;
    if (GetMyControlEditText(kReference, gRecordWindowState.opened.dialog, kRecordNameItem, 0, 255, buffer,
                             &length, &total) != noErr)
        return {};
    // The buffer is read by length, not by a terminator. The clamp keeps a negative or oversized
    // length from reaching outside its 255 bytes.
    return std::string(buffer, size_t(std::clamp<SInt32>(length, 0, 255)));
}

// The text goes over as pointer and length; an empty string is how the callers clear the field.
void SetNameField(const std::string& name) {
    SetMyControlEditText(kReference, gRecordWindowState.opened.dialog, kRecordNameItem, name.data(),
                         SInt32(name.size()), kMyEditText);
}

// A setting of the window: its global, its preference field, and the preferences marked changed.
void Store(SInt32& global, PrefShort field, SInt32 value) {
    // The global keeps 32 bits but the preference only 16, so a value must fit an SInt16 for the
    // two to agree.
    global = value;
    ChangePref(field, SInt16(value));
}

// A slider's travel is its width less its height: 120 by 16 gives 104, and an item no wider than
// high gives 0. Values are written and read back against this same length, so changing it for one
// side alone would shift volumes and playback positions.
void TrackLength(SInt16 item, SInt32* length) {
    Rect r{};
    GetMyControlRect(gRecordWindowState.opened.dialog, item, &r, false);
    *length = std::max(0, RectWidth(r) - RectHeight(r));
}

// A picture item's pictures (or, for the size, its first picture, states and state), drawn at once.
void ShowPictures(SInt16 item, SInt32 value, SInt32 maximum, SInt32 minimum) {
    ExternalSetMyControlValues(kReference, gRecordWindowState.opened.dialog, item, &value, &maximum,
                               &minimum);
}

void ShowSize() {
    // The size comes from the preferences unchecked, so it is held to 0-2 here. A stored 5 shows
    // as 2, and NextSize clamps the same way, so the next click goes on to 0.
    ShowPictures(kRecordSizeItem, kRecordFirstSizePicture, 3,
                 std::clamp<SInt32>(gRecordWindowState.size, 0, 2));
}

// The button shows the volume's level, and pressed the level a release goes to; the slider the volume.
void ShowVolume(SInt16 button, SInt16 slider, SInt32 volume, SInt16 firstPicture, SInt16 level, SInt16 next) {
    // The button is a check box used as a push button: it is unchecked at each refresh so that it
    // rests on the picture of the present level. With level 1 and next level 2 the pictures are
    // firstPicture + 1 and firstPicture + 2.
    Check(button, false);
    ShowPictures(button, firstPicture + level, firstPicture + next, 0);
    SInt32 track = 0;
    TrackLength(slider, &track);
    // SetVolumeFromSlider goes the other way with SliderToVolume, over the same track length.
    const SInt32 value = VolumeToSlider(volume, track);
    const SInt32 maximum = track;
    const SInt32 minimum = 0;
    ExternalSetMyControlValues(kReference, gRecordWindowState.opened.dialog, slider, &value, &maximum,
                               &minimum);
}

void ApplySpeakerVolume() {
    // The setting is a percentage and the movie takes 256 as full volume, so 50 becomes 128.
    // Multiplying comes first because 50 / 100 in whole numbers would be 0. With no movie loaded
    // only the setting remains.
    if (gRecordWindowState.movie)
        SetMovieVolume(gRecordWindowState.movie, SInt16(gRecordWindowState.speakerVolume * 256 / 100));
}

void SetMonitorTitle() {
    std::string title = Text(gSoundRecordingRunning ? kRecordMonitorRecordingText : kRecordMonitorText);
    // The playback rate is named only while a recording is loaded and none is being made.
    // RateWordItem's numbers are shifted down by 144 to index the rate texts: 146 picks
    // kRecordRateTexts + 2.
    if (!gSoundRecordingRunning && gRecordWindowState.movie)
        title += " " + Text(SInt16(kRecordRateTexts + RateWordItem(gRecordWindowState.movieRate) - 144));
    Title(kRecordMonitorTitleItem, title);
}

void ShowTime(SInt16 item, UInt32 seconds) {
    Str255 text;
    // Capped before the cast, since a count above 0x7FFFFFFF would turn negative as an SInt32.
    SecondsToTimeString(SInt32(std::min<UInt32>(seconds, 0x7FFFFFFF)), text);
    SetMyControlTitle(kReference, gRecordWindowState.opened.dialog, item, text);
}

// The pointer is cleared because the tick, the volume and the monitor title all take a non-null
// movie as loaded. UINT32_MAX matches no real second, so the next time shown is drawn even if it
// is second 0.
void DisposeRecordMovie() {
    if (gRecordWindowState.movie) DisposeMediaMovie(gRecordWindowState.movie);
    gRecordWindowState.movie = nullptr;
    gRecordWindowState.moviePaused = false;
    gRecordWindowState.shownSecond = UINT32_MAX;
}

Rect MonitorBox() {
    Rect box{};
    GetMyControlRect(gRecordWindowState.opened.dialog, kRecordMonitorItem, &box, true);
    return box;
}

// The settings panel holds items 3-32 and the monitor panel 42-45; the transport hangs under the settings
// and the monitor under the transport, so that closing a panel pulls up what follows it.
void SetUpPanels() {
    const std::pair<SInt16, SInt16> panels[] = {{kRecordSettingsPanelItem, kRecordSettingsTitleText},
                                                {kRecordMonitorTitleItem, kRecordMonitorText}};
    for (const auto& [panel, title] : panels) {
        SetMyControlKind(kReference, gRecordWindowState.opened.dialog, panel, kMyContainer, 0);
        // Both panels start open each time the window is set up.
        if (MyControlItem* record = Item(panel)) record->flags |= kMyFlagExpanded;
        Title(panel, Text(title));
    }
    // Membership goes by item number: every item between the panel's title and the record button
    // belongs to the settings. An item inserted in that range joins the panel, and one numbered
    // elsewhere does not.
    for (SInt16 item = kRecordSettingsPanelItem + 1; item < kRecordRecordItem; ++item)
        SetMyControlContainer(kReference, gRecordWindowState.opened.dialog, item, kRecordSettingsPanelItem, 0,
                              false);
    for (SInt16 item = kRecordMonitorItem; item <= kRecordLengthItem; ++item)
        SetMyControlContainer(kReference, gRecordWindowState.opened.dialog, item, kRecordMonitorTitleItem, 0,
                              false);
    const auto hang = [](SInt16 item, SInt16 above) {
        if (MyControlItem* record = Item(item)) record->itemAbove = above;
    };
    // All the transport buttons hang from the same panel, so they move as one row and the record
    // button can stand for the row in the lines below.
    for (SInt16 item = kRecordRecordItem; item <= kRecordToEndItem; ++item)
        hang(item, kRecordSettingsPanelItem);
    hang(kRecordMonitorTitleItem, kRecordRecordItem);
    hang(kRecordMonitorItem, kRecordRecordItem);
    for (SInt16 item = kRecordElapsedItem; item <= kRecordLengthItem; ++item)
        hang(item, kRecordMonitorItem);
}
} // namespace record_window

// With the window closed the name is dropped, not kept for later; opening the window empties the
// field anyway.
void SetRecordWindowName(const std::string& name) {
    if (gRecordWindowState.opened.dialog) SetNameField(name);
}

std::string RecordWindowFileName() {
    return RecordFileName(gRecordWindowState.opened.dialog ? NameField() : std::string());
}

std::string RecordingFolder() {
    return MoviesFolder();
}

// Finds the lowest bottom edge among the items that are not hidden and have a non-empty place,
// then adds the margin: a lowest edge at 420 gives 426. Without a dialog the answer is 0.
SInt16 GetRecordWindowControlsHeight() {
    if (!gRecordWindowState.opened.dialog) return 0;
    SInt16 bottom = 0;
    for (SInt16 n = 1; n <= CountMyControls(gRecordWindowState.opened.dialog); ++n) {
        const MyControlItem* record = Item(n);
        if (!record || (record->kind & kMyKindHidden)) continue;
        const Rect place = MyControlPlace(record);
        if (!EmptyRect(&place)) bottom = std::max(bottom, place.bottom);
    }
    return SInt16(bottom + kBottomMargin);
}

// DoItem calls this after a panel opens or closes. The window is resized only when the height
// differs, but the dialog's bounds, regions and drawing are renewed every time, because items may
// have moved even at the same height.
void RecordWindowBiggerSmaller() {
    if (!gRecordWindowState.opened.window || !gRecordWindowState.opened.dialog) return;
    const SInt16 height = GetRecordWindowControlsHeight();
    Rect content;
    GetWindowBounds(gRecordWindowState.opened.window, kWindowContentRgn, &content);
    if (RectHeight(content) != height) {
        Rect place = content;
        place.bottom = SInt16(place.top + height);
        // A window that would reach below its screen moves up instead.
        const Rect screen = GetAvailableBounds(
            gRecordWindowState.opened.device ? gRecordWindowState.opened.device : GetMainDevice());
        // The offset is negative, so the window goes up: a bottom of 926 on a screen ending at 800
        // moves it by -126. The height stays as the panels need it.
        if (place.bottom > screen.bottom) OffsetRect(&place, 0, SInt16(screen.bottom - place.bottom));
        MoveWindow(gRecordWindowState.opened.window, place.left, place.top, false);
        SizeWindow(gRecordWindowState.opened.window, RectWidth(place), height, true);
        // Saved after the move, so the place remembered is the one the window really has.
        SetWindowPlace(gPositionPreferences, kPlaceRecord, place);
        MarkPlacesChanged();
    }
    MyDialogRec* dialog = gRecordWindowState.opened.dialog;
    // Read after SizeWindow so that the new size is taken, then shifted to start at 0,0. Both
    // regions are rebuilt from it.
    GetPortBounds(GetWindowPort(gRecordWindowState.opened.window), &dialog->bounds);
    OffsetRect(&dialog->bounds, SInt16(-dialog->bounds.left), SInt16(-dialog->bounds.top));
    if (dialog->boundsRgn) RectRgn(dialog->boundsRgn, &dialog->bounds);
    Rect inner = dialog->bounds;
    inner.top = SInt16(inner.top + 16);
    inner.right = SInt16(inner.right - 9);
    if (dialog->innerRgn) RectRgn(dialog->innerRgn, &inner);
    // EraseRect draws in the current port, so the window's port is set for it and the caller's put
    // back afterwards.
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(gRecordWindowState.opened.window));
    EraseRect(&dialog->bounds);
    InvalWindowRect(gRecordWindowState.opened.window, &dialog->bounds);
    SetPortByReference(saved);
    UpdateMyDialogWindow(kReference, gRecordWindowState.opened.dialog, 0);
}

void ExecuteRecordFreeWheeling() {
    if (gRecordWindowState.translucency.wait <= 0 || !gRecordWindowState.opened.dialog) return;
    // ToggleTranslucency sets the wait to 30: the first 29 ticks stop here, and the thirtieth
    // restores the normal title and shows the check mark that was held back meanwhile.
    if (--gRecordWindowState.translucency.wait > 0) return;
    Title(kRecordTranslucentItem, Text(kRecordTranslucentText));
    Check(kRecordTranslucentItem, gRecordWindowState.translucency.on);
}

// The pressed picture uses NextMicVolume, the same step a click on the button takes, so it shows
// the level that click will give.
void ConsistifyMicVolume() {
    if (!gRecordWindowState.opened.dialog) return;
    ShowVolume(kRecordMicButtonItem, kRecordMicSliderItem, gRecordWindowState.micVolume,
               kRecordFirstMicPicture, MicLevel(gRecordWindowState.micVolume),
               MicLevel(NextMicVolume(gRecordWindowState.micVolume)));
}

// This only refreshes the items. The loaded movie's own volume changes through ApplySpeakerVolume,
// which has to be called as well.
void ConsistifySpeakerVolume() {
    if (!gRecordWindowState.opened.dialog) return;
    ShowVolume(kRecordSpeakerButtonItem, kRecordSpeakerSliderItem, gRecordWindowState.speakerVolume,
               kRecordFirstSpeakerPicture, SpeakerLevel(gRecordWindowState.speakerVolume),
               SpeakerLevel(NextSpeakerVolume(gRecordWindowState.speakerVolume)));
}

void OpenRecordWindow() {
    OpenToolWindow(kReference);
}

Rect DefaultRecordPlace(WindowPtr) {
    // The order is top, left, bottom, right: 290 wide and 426 high.
    return Rect{45, 350, 471, 640};
}

bool SetUpRecordWindow(WindowPtr) {
    InitializeRecordButtons();
    return true;
}

// Kinds are set first, then the panels, and the values last, since checks, pictures and slider
// positions are given to items that must already be of their kind.
void InitializeRecordButtons() {
    if (!gRecordWindowState.opened.dialog) return;
    SetMyControlKind(kReference, gRecordWindowState.opened.dialog, kRecordNameItem, kMyEditText, 0);
    for (SInt16 item : kPositionItems)
        SetMyControlKind(kReference, gRecordWindowState.opened.dialog, item, kMyColorSwatch, 0);
    for (SInt16 item : {kRecordMicSliderItem, kRecordSpeakerSliderItem})
        SetMyControlKind(kReference, gRecordWindowState.opened.dialog, item, kMySlider, 2);
    SetMyControlKind(kReference, gRecordWindowState.opened.dialog, kRecordPositionItem, kMySlider, 1);
    SetMyControlKind(kReference, gRecordWindowState.opened.dialog, kRecordSizeItem, kMyMultiStatePicture, 0);
    for (SInt16 item : {kRecordMicButtonItem, kRecordSpeakerButtonItem})
        SetMyControlKind(kReference, gRecordWindowState.opened.dialog, item, kMyPictureCheckBox, 0);
    for (SInt16 item = kRecordRecordItem; item <= kRecordToEndItem; ++item) {
        SetMyControlKind(kReference, gRecordWindowState.opened.dialog, item, kMyPictureRadio, 0);
        // Each transport button owns two pictures in a row, up and then pressed. The third button,
        // at offset 2, has the first picture + 4 and + 5.
        const SInt16 up = SInt16(kRecordFirstTransportPicture + 2 * (item - kRecordRecordItem));
        if (MyControlItem* record = Item(item)) {
            // One shared group number makes the buttons exclusive, so Radio can switch one on and
            // the others go off.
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
    if (!gRecordWindowState.opened.dialog) return;
    Check(kRecordTranslucentItem, gRecordWindowState.translucency.on);
    SetNameField({});
    const std::pair<SInt16, SInt32> checks[] = {
        {kRecordVideoItem, gRecordWindowState.recordVideo},
        {kRecordAudioItem, gRecordWindowState.recordAudio},
        {kRecordSyncItem, gRecordWindowState.syncWithText},
        {kRecordPauseWithScrollItem, gRecordWindowState.pauseWithScroll},
        {kRecordWithoutHoggingItem, gRecordWindowState.withoutHogging},
        {kRecordStopAtClickItem, gRecordWindowState.untilMouseClick},
        {kRecordCueLightItem, gRecordWindowState.showCueLight}};
    for (const auto& [item, value] : checks)
        Check(item, value != 0);
    ShowSize();
    // A recording may be running or paused when the values are set, so the transport is derived
    // from the recording state; otherwise it shows stop.
    Radio(gSoundRecordingRunning ? (gRecordWindowState.soundPaused ? kRecordPauseItem : kRecordRecordItem)
                                 : kRecordStopItem);
    SetMonitorTitle();
    ConsistifyCueLightPosition();
    ConsistifyMicVolume();
    ConsistifySpeakerVolume();
}

// Only one activity is served per tick, in a fixed order: the light trigger, then a running
// recording, then a loaded movie. The translucency countdown comes before them, so it runs out
// whichever is active.
void RecordWindowTick() {
    if (!gRecordWindowState.opened.window || !gRecordWindowState.opened.dialog) return;
    ExecuteRecordFreeWheeling();
    if (LightTriggerRunning()) return LightTriggerStep();
    if (gSoundRecordingRunning) {
        // Ticks are sixtieths of a second: 150 ticks show as second 2, and nothing is redrawn
        // until tick 180.
        const UInt32 second = RecordElapsedTicks() / 60;
        if (second == gRecordWindowState.shownSecond) return;
        gRecordWindowState.shownSecond = second;
        ShowTime(kRecordElapsedItem, second);
        // While recording, the length item shows the scroll time left, or 0 when nothing scrolls.
        // A negative rest is raised to 0 before the unsigned cast, which would make it huge.
        ShowTime(kRecordLengthItem,
                 gShow.mode == kScrollOn ? UInt32(std::max<SInt32>(0, GetScrollTicksLeft(0))) / 60 : 0);
        return;
    }
    if (!gRecordWindowState.movie || gRecordWindowState.moviePaused) return;
    // The movie needs time on every tick, so this stands before the check that skips drawing
    // within the same second.
    MoviesTask(gRecordWindowState.movie, GetWindowPort(gRecordWindowState.opened.window));
    if (IsMovieDone(gRecordWindowState.movie)) {
        // The end of playback takes the same path as a click on stop; the null event and given
        // item number skip the mouse tracking. Nothing below may run afterwards, as it reads the
        // movie.
        MouseInRecordWindow(nullptr, gRecordWindowState.opened.dialog, Point{}, kRecordStopItem);
        return;
    }
    // 64 bits because time * track is formed below: 10,000,000 * 300 would overflow 32 bits.
    const SInt64 time = std::max<SInt32>(0, GetMediaTime(gRecordWindowState.movie));
    const UInt32 second = UInt32(time / kMediaTimeScale);
    if (second == gRecordWindowState.shownSecond) return;
    gRecordWindowState.shownSecond = second;
    ShowTime(kRecordElapsedItem, second);
    SInt32 track = 0;
    TrackLength(kRecordPositionItem, &track);
    // At least 1, so that a zero duration cannot divide by zero.
    const SInt64 duration = std::max<SInt32>(1, GetMediaDuration(gRecordWindowState.movie));
    // A quarter of the way through, with a track of 200, gives 50.
    const SInt32 value = SInt32(std::clamp<SInt64>(time * track / duration, 0, track));
    const SInt32 maximum = track, minimum = 0;
    ExternalSetMyControlValues(kReference, gRecordWindowState.opened.dialog, kRecordPositionItem, &value,
                               &maximum, &minimum);
}

void CloseRecordWindow(SInt16 alreadyGone) {
    CloseToolWindow(kReference, alreadyGone != 0);
}

void TearDownRecordWindow() {
    // A recording is not left running without its console.
    if (gSoundRecordingRunning) StopRecordSnd();
    // The window's record outlives the window, so what belongs to one session is reset here. A
    // countdown left running would make the first translucency click after reopening hide the
    // window.
    StopLightTrigger();
    DisposeRecordMovie();
    gRecordWindowState.soundPaused = false;
    gRecordWindowState.translucency.wait = 0;
    gRecordWindowState.translucency.hidden = false;
}

void NewRecordWindowSize(SInt16, SInt16) {}

void KeyInRecordWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                       const PlatformEvent& key) {
    // Return and Enter are swallowed here, so they neither enter the name field nor press a
    // button.
    if (key.charCode == kReturnCharCode || key.charCode == kEnterCharCode) return;
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}

void UpdateRecordWindow() {
    if (gRecordWindowState.opened.window && gRecordWindowState.opened.dialog)
        UpdateMyDialogWindow(kReference, gRecordWindowState.opened.dialog, 0);
}
