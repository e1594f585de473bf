// The scroll's pause and resume passed on to the media that follow it.
#include "media/media_follow_scroll.h"

#include "media/background_media.h"
#include "media/live_capture.h"
#include "media/media_windows.h"
#include "media/music_player_control.h"
#include "media/record_window.h"
#include "session/live_capture_state.h"
#include "session/playing_media_state.h"
#include "session/prompter_state.h"

// Hands the current gShow.paused to each medium in turn, so it must run after that flag has
// changed.
void MediaFollowScroll(GrafPtr prompterPort, bool backgroundIsMovie, GrafPtr backgroundWorld) {
    // PauseLiveCapture returns noErr without touching the video when it is already in the wanted
    // state, so repeated calls change nothing.
    if (gLiveCaptureRunning) PauseLiveCapture(gShow.paused);
    RecordingFollowsScroll(gShow.paused);
    if (gSynciTunes) ControliTunes(gShow.paused ? 6 : 5);
    UpdateMusicInfo(gTheMusic, prompterPort);
    if (backgroundIsMovie) UpdateMovieInfo(gTheMovie, backgroundWorld);
}
