// An outside music player, reached over the desktop's media player interface on the session bus.
// Commands go out without waiting for the player; what the player reports is read from its last answer
// while the next question goes out, so no call ever waits on the player.
#pragma once

#include "platform/types.h"

#include <string>

enum class MusicCommand { NextTrack, PreviousTrack, VolumeUp, VolumeDown, Play, Pause };

enum class MusicPlayerState {
    NotRunning, // no player on the bus
    NoAnswer,   // a player is there but has not answered (yet), or answered in a form not understood
    Playing,
    Paused,
    Stopped,
};

struct MusicPlayerReport {
    MusicPlayerState state = MusicPlayerState::NotRunning;
    // Names the track; it changes when the player moves to another.
    std::string trackId;
    std::string title;
    std::string artist;
    std::string album;
    // A radio stream's own title; empty for a track.
    std::string streamTitle;
    double positionSeconds = 0;
    // The track's lyrics, when the player has them.
    bool hasLyrics = false;
    std::string lyrics;
    // 0..1.
    double volume = 0;
};

// Volume steps of the up and down commands.
constexpr double kMusicVolumeStep = 0.1;

// Sends the command to the player; false when no player is known to run. Volume up and down move by one
// step from the volume last reported, kept within 0..1.
bool SendMusicCommand(MusicCommand command);
// The player's last answer; asks again for the next call.
MusicPlayerReport PollMusicPlayer();
// Forgets the player and its answers (the link was turned off).
void ForgetMusicPlayer();

// ---- For tests ----

// From now on the player is looked for on the bus at this address instead of the session bus; empty goes
// back to the session bus. Ended by ResetPlatformState.
void UseMusicPlayerBus(const std::string& address);
// A player service of this process on that bus, answering with the report and recording the commands it
// receives ("Next", "Previous", "Play", "Pause", "Volume=0.5"); false when it cannot be registered.
bool StartFakeMusicPlayerService(const std::string& address, const MusicPlayerReport& report);
void SetFakeMusicPlayerReport(const MusicPlayerReport& report);
std::string TakeFakeMusicPlayerCommands();
void StopFakeMusicPlayerService();
