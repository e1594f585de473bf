// The music player link's two status lines for each state the player reports, and the command numbers.
#include "media/music_player_control.h"

#include "platform/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MusicPlayerControl, StatusLinesForEachState) {
    // Opened before the status lines are asked for and closed at the end. The assert stops the
    // test here if the file can't be opened, so the table never runs without it.
    const ResFileRefNum appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(appFile, 0);
    MusicPlayerReport track;
    track.state = MusicPlayerState::Playing;
    track.title = "Morning";
    track.artist = "The Band";
    track.album = "Early";
    MusicPlayerReport stream = track;
    // Only the stream title differs from the plain track. The stream's name takes the first line,
    // the song's title moves down to the second, and artist and album are dropped.
    stream.streamTitle = "Radio Five";
    const auto with = [](MusicPlayerState state) {
        MusicPlayerReport report;
        report.state = state;
        return report;
    };
    struct Case {
        const char* what;
        MusicPlayerReport report;
        const char* line1;
        const char* line2;
    } cases[] = {
        {"a track", track, "Morning", "The Band\r\"Early\""},
        {"a radio stream", stream, "Radio Five", "Morning"},
        {"paused", with(MusicPlayerState::Paused), "The music player is paused...", ""},
        {"stopped", with(MusicPlayerState::Stopped), "The music player is stopped...", ""},
        {"not running", with(MusicPlayerState::NotRunning), "No music player is running...",
         "Start a music player that answers\rthe desktop's media keys."},
        {"no answer", with(MusicPlayerState::NoAnswer), "Error communicating with the music player...", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both strings start out filled, so a case that expects an empty second line proves the
        // call clears it instead of leaving old text standing.
        std::string line1 = "old", line2 = "old";
        MusicStatusLines(c.report, &line1, &line2);
        EXPECT_EQ(line1, c.line1);
        EXPECT_EQ(line2, c.line2);
    }
    CloseResFile(appFile);
}

TEST(MusicPlayerControl, CommandNumbers) {
    // Without a player nothing is sent; numbers out of range are handed back untouched.
    for (SInt16 code = 1; code <= 6; ++code)
        EXPECT_EQ(ControliTunes(code), 1) << code;
    // One number just below the range 1 to 6, one just above it and one negative. Each comes back
    // as itself, where a number in range gives 1.
    for (SInt16 code : {0, 7, -3})
        EXPECT_EQ(ControliTunes(code), code);
}

} // namespace
