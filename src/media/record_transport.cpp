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
    myRecordSndPaused = false;
    if (StartRecordSnd(name, folder, gDoRecordVideo != 0, gDoRecordAudio != 0) != noErr ||
        !gSoundRecordingRunning) {
        Radio(kRecordStopItem);
        return;
    }
    gRecordShownSecond = UINT32_MAX;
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
} // namespace record_window

bool PlayRecordingNamed(const std::string& name) {
    if (!gRecordDialog || gSoundRecordingRunning) return false;
    SetNameField(name);
    if (!LoadRecording(name)) return false;
    myRecordMovieRate = kNormalRate;
    PlayRecording();
    SetMonitorTitle();
    return true;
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

void ReportUnsafeRecordingName(const std::string& name) {
    Str255 text;
    const std::string params[3] = {Utf8ToMacRoman(name), {}, {}};
    if (GetOrvalisString(kRecordWindowTexts, kRecordUnsafeNameText, text) && text[0] > 0)
        DoErrorMessageText(SubstituteMessageParams(std::string(PStringView(text)), params));
    else
        DoErrorMessageText("A recording's name cannot hold \"/\" or \"..\".");
}
