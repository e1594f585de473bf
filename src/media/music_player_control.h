// Linking the prompter to an outside music player: the commands the scroll, the toolbar and the menus
// send it, the once-a-second poll of what it plays, and the small window showing that in two lines.
#pragma once

#include "foundation/window_references.h"
#include "media/music_player_window_state.h"
#include "platform/music_player.h"
#include "platform/windows.h"

#include <string>

// The window showing what the player does, the lines it shows and what the player last said are fields of
// its record (music_player_window_state.h).
constexpr WindowReference kMusicPlayerWindowReference = kFirstAddedWindowReference;

// Sends command 1 next track, 2 previous track, 3 volume up, 4 volume down, 5 play or 6 pause; returns 0
// when sent, 1 when no player runs, and the code itself for any other code (nothing sent).
SInt32 ControliTunes(SInt16 code);
// The window's two lines for what the player reports.
void MusicStatusLines(const MusicPlayerReport& report, std::string* line1, std::string* line2);
// A new track that plays: once unsaved changes to the script were saved or let go, its lyrics (or a line
// saying there are none) become the script, named "Lyrics". A track is taken once; when the operator keeps
// the script instead, that track is left alone. True when the script was replaced.
bool LyricsFollowTrack(const MusicPlayerReport& report);
// The poll, once a second while the link is on: the player asked, the lines and
// gMusicPlayerWindowState.playing set, and the window drawn.
void PeriodicTimerAction();
// Ends the link: the window closes and the menu item is no longer ticked. Closing the window does this.
void UnlinkMusicPlayer();
// The two lines the window shows now.
const std::string& MusicStatusLine(int line);
