// The music player's window's state, in one record owned by the media: its window, the two lines it shows,
// whether the player last said it plays, and the track whose lyrics were last offered. The window lives as
// long as the link to the player, and all of this goes with it; whether the link is on is the media's
// (media_windows.h). Its row in the window table names it (WindowEntry::state); the rest of the program
// reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/windows.h"

#include <string>

struct MusicPlayerWindowState {
    // The window, null while the link is off. It is made on the main screen and not placed by the window
    // table, so its screen is not kept. Unlike the other windows' records, a reset puts it back to null
    // too, as the link it belongs to ends with the reset.
    OpenedWindow opened;
    // The player last said that it plays (the toolbar's play button sends pause then, else play).
    bool playing = false;
    // The two lines the window shows, and the track whose lyrics were last offered.
    std::string firstLine{};
    std::string secondLine{};
    std::string lastTrack{};

    RESET_FIELDS(playing, firstLine, secondLine, lastTrack)
    HELD_FIELDS(opened)
};

// The one record, defined from the media's list (media_globals.def).
extern MusicPlayerWindowState gMusicPlayerWindowState;
