// The syllable-timing window's state, in one record owned by the text tools: its window and item records,
// the syllables selected, its display switches, its Translucent box, what it saved of the prompter's
// settings when it opened and the offset at which its recording stops. The syllables' times and colours
// are the script's and the session's (session/syllable_sync_state.h), and the countdown and the media
// clock a tap read are the recording's (syllable_sync.h). Its row in the window table names it
// (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/types.h"
#include "platform/windows.h"

struct SyllableSyncWindowState {
    // The window, the screen it is on and the records of its items, null while it is closed: the code
    // that opens the window closes them, so a reset leaves them.
    OpenedDialogWindow opened;

    // The syllables selected, first and last (kept between openings).
    SInt32 whichSyl1 = 0;
    SInt32 whichSyl2 = 0;
    // Times shown in ticks rather than seconds; the lines, words and syllables coloured in the script.
    bool showTickTime = true;
    bool showLines = false;
    bool showWords = false;
    bool showSyls = false;
    Translucency translucency{};
    // The prompter's marker style and loop setting, set aside while the window is open.
    SInt16 saveMarkerStyle = 0;
    SInt16 saveLoop = 0;
    // The offset at which the window's recording stops (-1 none).
    SInt32 stopThisOffset = -1;

    // Back to its start, the window it has open kept.
    void ResetTo(const SyllableSyncWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(whichSyl1, whichSyl2, showTickTime, showLines, showWords, showSyls, translucency,
                 saveMarkerStyle, saveLoop, stopThisOffset)
    HELD_FIELDS(opened)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern SyllableSyncWindowState gSyllableSyncWindowState;
