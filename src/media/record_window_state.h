// The record window's state, in one record owned by the media: its window and controls, its settings, the
// recording loaded for playback, its Translucent box and the elapsed time's bookkeeping. Its row in the
// window table names it (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/media_movies.h"
#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/types.h"
#include "platform/windows.h"

#include <cstdint>

struct MyDialogRec;

struct RecordWindowState {
    // The window, the screen it is on and the records of its controls, null while it is closed: the code
    // that opens the window closes them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The item that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;

    // The settings, kept with the preferences: the cue light shown, video and sound recorded, the
    // recording following the text and pausing with the scroll, recording without holding the devices,
    // until a click, its size, the microphone's and the speaker's volumes; the cue light's place and the
    // light trigger's threshold.
    SInt32 showCueLight = 0;
    SInt32 recordVideo = 0;
    SInt32 recordAudio = 0;
    SInt32 syncWithText = 0;
    SInt32 pauseWithScroll = 0;
    SInt32 withoutHogging = 0;
    SInt32 untilMouseClick = 0;
    SInt32 size = 0;
    SInt32 micVolume = 0;
    SInt32 speakerVolume = 0;
    SInt16 cueLightPosition = 0;
    SInt16 lightThreshold = 0;

    // The recording loaded for playback (null when none; the reset disposes of it first), paused, and its
    // rate (16.16, 65,536 normal forward).
    Movie movie = nullptr;
    bool moviePaused = false;
    SInt32 movieRate = 65536;

    Translucency translucency;

    // The last whole second shown while recording or playing; the tick count at which recording started,
    // moved later by each pause's length, and the start of the present pause; the recording is paused.
    UInt32 shownSecond = UINT32_MAX;
    UInt32 ticksMovieStarted = 0;
    UInt32 ticksMoviePaused = 0;
    bool soundPaused = false;

    // Back to its start, the window it has open kept.
    void ResetTo(const RecordWindowState& start) { ResetKeepingOpened(*this, start); }
    RESET_FIELDS(lastFocus, showCueLight, recordVideo, recordAudio, syncWithText, pauseWithScroll,
                 withoutHogging, untilMouseClick, size, micVolume, speakerVolume, cueLightPosition,
                 lightThreshold, moviePaused, movieRate, translucency, shownSecond, ticksMovieStarted,
                 ticksMoviePaused, soundPaused)
    HELD_FIELDS(opened, movie)
};

// The one record, defined from the media's list (media_globals.def).
extern RecordWindowState gRecordWindowState;
