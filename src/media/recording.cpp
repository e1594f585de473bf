// The recording: one recorder at a time, its timer on the event loop, the pause bookkeeping of the
// elapsed time and the checks that end it (the recorder's limit, an error, a disk running full).
#include "media/recording.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "media/capture_devices.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/timers.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Drives one capture through the shared gRecorder. StartRecordSnd prepares the folder, opens the
// capture and only then installs the timer, whose action polls KeepRecordSndGoing and asks for a
// stop on a nonzero result. The elapsed time is not accumulated: it is the distance between tick
// counts held in gRecordWindowState, which a pause shifts. FinishRecording takes down timer and
// recorder and reports a failed finish, while ResetRecording does so without a message.
constexpr SInt16 kMoviesFolderSlot = 15;

// When the keep-alive says the recording must end, the record window's stop button ends it (or, with the
// window closed, the recording is finished here).
void RecordTimerAction(EventLoopTimerRef, void*) {
    // A firing that arrives while an earlier one is still at work, for instance during its error
    // message, is dropped, so the recorder is not polled or stopped twice at once.
    if (gInRecordTimer) return;
    gInRecordTimer = true;
    if (gRecorder && KeepRecordSndGoing() != noErr) RecordingMustStop();
    gInRecordTimer = false;
}

// Gives a fragment without capital or full stop, because StartRecordSnd sets it into the middle of
// its own sentence.
std::string RecordingFailureReason(OSErr err) {
    if (err == dirNFErr || err == fnfErr) return "its folder does not exist";
    if (err == permErr) return "its folder may not be written";
    if (err == dskFulErr) return "the disk is full";
    return "the recorder could not write the file (" + std::string(DescribeFileError(err)) + ")";
}

} // namespace

double MicrophoneGain(SInt32 micVolume) {
    // Limited before the division: 150 gives 1.0, -5 gives 0, and 50 gives about 0.505.
    return std::clamp(micVolume, SInt32(0), SInt32(99)) / 99.0;
}

OSErr StartRecordSnd(const std::string& name, const std::string& folder, bool video, bool audio) {
    if (gRecorder) {
        DoErrorMessageText("Component already allocated in StartRecordSnd");
        // This comes before the check of video and audio, so even a call refused with paramErr
        // ends the recording that was open.
        FinishRecording();
    }
    if (!video && !audio) {
        DoErrorMessageText("Nothing to record: choose sound, video or both.");
        return paramErr;
    }
    // Without a folder a recording goes into the user's own movies folder; a folder that is missing is made,
    // since a recorder cannot write into nothing.
    gRecordingFolder = folder.empty() ? MakeUserMediaFolder(kMoviesFolderSlot) : folder;
    if (gRecordingFolder.empty()) gRecordingFolder = GetAppPathFolder(kMoviesFolderSlot);
    // The name is appended as plain text, so the folder must end in a slash; the test for empty
    // comes first because back() on an empty string is undefined.
    if (!gRecordingFolder.empty() && gRecordingFolder.back() != '/') gRecordingFolder += '/';
    if (const OSErr made = MakeFolder(gRecordingFolder); made != noErr) {
        DoErrorMessageText("The recording could not start: its folder " + gRecordingFolder +
                           " could not be made (" + DescribeFileError(made) + ").");
        return made;
    }
    gRecordingPath = gRecordingFolder + name;
    CaptureRequest request;
    request.path = gRecordingPath;
    request.video = video;
    request.audio = audio;
    request.microphoneGain = MicrophoneGain(gRecordWindowState.micVolume);
    request.cameraId = GetCaptureChoices().cameraId;
    request.microphoneId = GetCaptureChoices().microphoneId;
    OSErr err = noErr;
    gRecorder = StartCapture(request, &err);
    if (!gRecorder) {
        DoErrorMessageText(err == captureDeviceErr
                               ? "The recording could not start: no camera or microphone is available."
                               : "The recording could not start: " + RecordingFailureReason(err) + ".");
        // A missing recorder must not look like success, so noErr is replaced by ioErr here.
        return err != noErr ? err : OSErr(ioErr);
    }
    InstallEventLoopTimer(0.05, 0.025, RecordTimerAction, nullptr, &gRecordTimer);
    gRecordWindowState.soundPaused = false;
    // Taken once the capture is open, so the time needed to open it does not count as recorded.
    gRecordWindowState.ticksMovieStarted = TickCount();
    gSoundRecordingRunning = true;
    return noErr;
}

OSErr KeepRecordSndGoing() {
    if (!gRecorder) return 1;
    const OSErr err = IdleCapture(gRecorder);
    if (err != noErr) return err;
    SInt64 free = 0;
    const OSErr query = FolderFreeBytes(gRecordingFolder, &free);
    // Free space that cannot be read also ends the recording.
    if (query != noErr) return query;
    if (free < kRecordMinFreeBytes) {
        DoErrorMessageText("The disk is nearly full: the recording was stopped.");
        return dskFulErr;
    }
    return noErr;
}

bool SoundRecordingUnpaused() {
    return gSoundRecordingRunning && !gRecordWindowState.soundPaused;
}

void PauseRecordSnd(bool flag) {
    if (!gRecorder) return;
    const UInt32 now = TickCount();
    // A second pause keeps the first one's start; a resume without a pause changes nothing.
    if (flag && !gRecordWindowState.soundPaused) gRecordWindowState.ticksMoviePaused = now;
    // Moves the start later by the pause: started at 1000, paused at 1600 and resumed at 1900, the
    // start becomes 1300, so tick 2000 reads 700. It needs the old soundPaused, which is
    // overwritten below.
    if (!flag && gRecordWindowState.soundPaused)
        gRecordWindowState.ticksMovieStarted += now - gRecordWindowState.ticksMoviePaused;
    PauseCapture(gRecorder, flag);
    gRecordWindowState.soundPaused = flag;
}

UInt32 RecordElapsedTicks() {
    // During a pause the end stands still at the pause's first tick. The unsigned subtraction
    // stays right when the tick count wraps past zero.
    const UInt32 end = gRecordWindowState.soundPaused ? gRecordWindowState.ticksMoviePaused : TickCount();
    return end - gRecordWindowState.ticksMovieStarted;
}

const std::string& RecordingPath() {
    return gRecordingPath;
}

OSErr FinishRecording() {
    // The timer goes first, so that it cannot poll a recorder being closed.
    if (gRecordTimer) RemoveEventLoopTimer(gRecordTimer);
    gRecordTimer = nullptr;
    OSErr err = noErr;
    if (gRecorder) {
        err = StopCapture(gRecorder);
        if (err != noErr)
            DoErrorMessageText("The recording did not finish properly (error " + std::to_string(err) +
                               "); the file may be incomplete.");
    }
    // Cleared even after a failed stop, so the next start does not find an old recorder;
    // gRecordingPath stays for RecordingPath.
    gRecorder = nullptr;
    gRecordWindowState.soundPaused = false;
    gSoundRecordingRunning = false;
    return err;
}

void StopRecordSnd() {
    FinishRecording();
}

void ResetRecording() {
    if (gRecordTimer) RemoveEventLoopTimer(gRecordTimer);
    gRecordTimer = nullptr;
    if (gRecorder) StopCapture(gRecorder);
    gRecorder = nullptr;
    gRecordingPath.clear();
    gRecordingFolder.clear();
    gInRecordTimer = false;
    gRecordWindowState.soundPaused = false;
    gRecordWindowState.ticksMovieStarted = gRecordWindowState.ticksMoviePaused = 0;
}
