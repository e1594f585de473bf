// Linking the prompter to an outside music player: the commands the scroll, the toolbar and the menus
// send it, the once-a-second poll of what it plays, and the small window showing that in two lines.
#pragma once

#include "foundation/window_references.h"
#include "platform/music_player.h"
#include "platform/windows.h"

#include <string>

// The player last said that it plays (the toolbar's play button sends pause then, else play).
extern bool giTunesIsPlaying;
// The window showing what the player does; null while the link is off.
extern WindowPtr giTunesWindow;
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
// The poll, once a second while the link is on: the player asked, the lines and giTunesIsPlaying set, and
// the window drawn.
void PeriodicTimerAction();
// Ends the link: the window closes and the menu item is no longer ticked. Closing the window does this.
void UnlinkMusicPlayer();
// The two lines the window shows now.
const std::string& MusicStatusLine(int line);

// The two lines the control shows, and the track whose lyrics were last offered.
extern std::string gMusicPlayerFirstLine;
extern std::string gMusicPlayerSecondLine;
extern std::string gMusicPlayerLastTrack;
