// The platform's run-time state back to its start, file by file; what lives for the process stays.
#include "platform/display_frames.h"
#include "platform/screens.h"
#include "platform/state_reset.h"
#include "platform/web.h"

#include "state_resets.h"

void ResetPlatformState() {
    ResetKernelState();
    ResetCursorState();
    ResetInputState();
    ResetWheelRemainders();
    ResetQuitRequests();
    ResetDeferredMenuChoices();
    ResetFileDialogAnswers();
    ResetColorPickerAnswers();
    ResetPopUpMenuAnswer();
    ResetPrintDialogResponder();
    ResetSpellingState();
    ResetPolygonRecording();
    ResetDisplayModeSwitches();
    ResetFakeMediaPlayers();
    ResetFakeSoundChannels();
    ResetFakeCapture();
    ResetFakeMovieWriters();
    ResetFakeLiveVideo();
    ResetMusicPlayer();
    ResetFakeSpeech();
    ResetPreviewPictures();
    ResetIdleTasks();
    EndFakeScreens();
    // The frame pacing chosen, the display rate measured and any look at the display under way.
    UseFakeDisplayFrames(0);
    RecordOpenedURLs(nullptr);
}
