// The record window's recording and playback: a recording started, paused and stopped from its transport,
// a recording of the movies folder loaded and played in the monitor box, and the light trigger.
#include "media/record_window.h"

#include "controls/control_values.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/folder_files.h"
#include "foundation/media_movies.h"
#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "foundation/record_window_values.h"
#include "media/cue_light_window_state.h"
#include "media/light_trigger.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window_parts.h"
#include "media/recording.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace record_window;

namespace record_window {

// The named recording of the movies folder, loaded stopped at its start; false when it does not open.
bool LoadRecording(const std::string& name) {
    if (!RecordNameIsSafe(name)) return false;
    OSErr err = noErr;
    Movie movie = OpenMediaMovie(JoinMediaPath(MoviesFolder(), name), &err);
    if (!movie) return false;
    DisposeRecordMovie();
    gRecordWindowState.movie = movie;
    gRecordWindowState.movie->box = MonitorBox();
    gRecordWindowState.movieRate = kNormalRate;
    gRecordWindowState.moviePaused = true;
    ApplySpeakerVolume();
    ShowTime(kRecordLengthItem, UInt32(std::max<SInt32>(0, GetMediaDuration(movie)) / kMediaTimeScale));
    ShowTime(kRecordElapsedItem, 0);
    SetMonitorTitle();
    return true;
}

void PlayRecording() {
    if (!gRecordWindowState.movie) return;
    if (IsMovieDone(gRecordWindowState.movie)) SetMovieTimeValue(gRecordWindowState.movie, 0);
    StartMovie(gRecordWindowState.movie);
    gRecordWindowState.moviePaused = false;
    Radio(kRecordPlayItem);
}

void PauseRecording() {
    if (!gRecordWindowState.movie) return;
    StopMovie(gRecordWindowState.movie);
    gRecordWindowState.moviePaused = true;
    Radio(kRecordPauseItem);
}

// The recording stopped where its rate took it: at its start going backward, else at its end.
void FinishRecordMovie() {
    if (!gRecordWindowState.movie) return;
    if (gRecordWindowState.movieRate < 0)
        SetMovieTimeValue(gRecordWindowState.movie, 0);
    else
        GoToEndOfMovie(gRecordWindowState.movie);
    PauseRecording();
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
    if (!gRecordWindowState.recordVideo && !gRecordWindowState.recordAudio) return StartWatchingTheLight();
    const std::string name = RecordFileName(NameField());
    if (!RecordNameIsSafe(name)) {
        ReportUnsafeRecordingName(name);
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
    gRecordWindowState.soundPaused = false;
    if (StartRecordSnd(name, folder, gRecordWindowState.recordVideo != 0,
                       gRecordWindowState.recordAudio != 0) != noErr ||
        !gSoundRecordingRunning) {
        Radio(kRecordStopItem);
        return;
    }
    gRecordWindowState.shownSecond = UINT32_MAX;
    if ((gRecordWindowState.pauseWithScroll && IsPaused()) ||
        (gRecordWindowState.syncWithText && gShow.mode != kScrollOn)) {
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
        PauseRecordSnd(!gRecordWindowState.soundPaused);
        if (gRecordWindowState.soundPaused)
            Radio(kRecordPauseItem);
        else
            Radio(kRecordRecordItem);
        if (!gRecordWindowState.soundPaused && gCueLightWindowState.opened.window)
            BringToFront(gCueLightWindowState.opened.window);
        return;
    }
    if (!gRecordWindowState.movie) return;
    if (gRecordWindowState.moviePaused)
        PlayRecording();
    else
        PauseRecording();
}

void Transport(SInt16 item) {
    if (gSoundRecordingRunning) {
        Radio(gRecordWindowState.soundPaused ? kRecordPauseItem : kRecordRecordItem);
        return;
    }
    if (item == kRecordPlayItem && !gRecordWindowState.movie) {
        if (!LoadRecording(RecordFileName(NameField()))) return Radio(kRecordStopItem);
        PlayRecording();
        return;
    }
    if (!gRecordWindowState.movie) return;
    switch (item) {
    case kRecordPlayItem:
        gRecordWindowState.movieRate = kNormalRate;
        PlayRecording();
        break;
    case kRecordToStartItem:
        SetMovieTimeValue(gRecordWindowState.movie, 0);
        break;
    case kRecordToEndItem:
        GoToEndOfMovie(gRecordWindowState.movie);
        break;
    case kRecordRewindItem:
        gRecordWindowState.movieRate = NextRewindRate(gRecordWindowState.movieRate);
        break;
    case kRecordFastForwardItem:
        gRecordWindowState.movieRate = NextFastForwardRate(gRecordWindowState.movieRate);
        break;
    default:
        break;
    }
    // The players play forward at normal speed only; the rate chosen is shown and decides where a
    // finished recording stops.
    Radio(gRecordWindowState.moviePaused               ? kRecordPauseItem
          : gRecordWindowState.movieRate > kNormalRate ? kRecordFastForwardItem
          : gRecordWindowState.movieRate < 0           ? kRecordRewindItem
                                                       : kRecordPlayItem);
    SetMonitorTitle();
}

// The light shown on the position slider; above the threshold a recording opens, as a document opened
// by the operator would.
void LightTriggerStep() {
    const SInt16 light = MeasureLight();
    if (light < 0) return;
    ShowLightTriggerPicture(GetWindowPort(gRecordWindowState.opened.window), MonitorBox());
    SInt32 track = 0;
    TrackLength(kRecordPositionItem, &track);
    const SInt32 value = light * track / 100, maximum = track, minimum = 0;
    ExternalSetMyControlValues(kReference, gRecordWindowState.opened.dialog, kRecordPositionItem, &value,
                               &maximum, &minimum);
    // The folder is read only when the trigger may fire.
    if (light <= gRecordWindowState.lightThreshold || TickCount() <= gLastLightThresholdTick) return;
    const std::vector<std::string> names = RecordingNames();
    const SInt32 choice =
        LightTriggerChoice(light, gRecordWindowState.lightThreshold, TickCount(), SInt32(names.size()));
    if (choice >= 0) DoOpen(JoinMediaPath(MoviesFolder(), names[size_t(choice)]));
}
} // namespace record_window

bool PlayRecordingNamed(const std::string& name) {
    if (!gRecordWindowState.opened.dialog || gSoundRecordingRunning) return false;
    SetNameField(name);
    if (!LoadRecording(name)) return false;
    gRecordWindowState.movieRate = kNormalRate;
    PlayRecording();
    SetMonitorTitle();
    return true;
}

void RecordingFollowsScroll(bool paused) {
    if (!gSoundRecordingRunning || (!gRecordWindowState.pauseWithScroll && !gRecordWindowState.syncWithText))
        return;
    if (paused == gRecordWindowState.soundPaused) return;
    PauseRecordSnd(paused);
    if (gRecordWindowState.opened.dialog) Radio(paused ? kRecordPauseItem : kRecordRecordItem);
}

void RecordingMustStop() {
    if (gRecordWindowState.opened.window && gRecordWindowState.opened.dialog)
        MouseInRecordWindow(nullptr, gRecordWindowState.opened.dialog, Point{}, kRecordStopItem);
    else
        FinishRecording();
}

void ReportUnsafeRecordingName(const std::string& name) {
    Str255 text;
    const std::string params[3] = {Utf8ToMacRoman(name), {}, {}};
    if (GetOrvalisString(kRecordWindowTexts, kRecordUnsafeNameText, text) && text[0] > 0)
        DoErrorMessageText(SubstituteMessageParams(std::string(PStringView(text)), params));
    else
        DoErrorMessageText("A recording's name cannot hold \"/\" or \"..\".");
}
