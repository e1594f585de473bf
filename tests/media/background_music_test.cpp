// The background music on a fake player under the fake clock: its time between the player's reports,
// the estimate the synchronised pacing reads, following the scroll's pause and resume, and looping.
#include "media/background_media.h"
#include "media/playing_media.h"

#include "foundation/error_dialog.h"
#include "foundation/media_movies.h"
#include "platform/clock.h"
#include "platform/media_players.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/pause.h"
#include "session/live_show.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

namespace {

// Plays one song on a fake player and moves the fake clock by hand, so that the music's time can
// be checked to the millisecond. SetUp opens the song into gTheMusic; the tests start it directly
// or through PauseOff, let time pass and read its position through MusicMs or EstimateMusicTime.
// Looping is decided in ContinueMusic from the preferences. Lengths are in milliseconds, while the
// estimate counts ticks.
constexpr SInt64 kLength = 10000;

class BackgroundMusic : public ::testing::Test {
  protected:
    // The clock and the fake players are in place and the file is known before GetTheMusic looks
    // for it. If the song does not open, the ASSERT keeps the test body from running.
    void SetUp() override {
        UseFakeClock(5000, 0);
        UseFakeMediaPlayers();
        AddFakeMediaFile("/music/song.wav", MediaFileInfo{false, true, 0, 0, kLength});
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        saved = gThePreferences;
        SetPref(gLivePreferences, kPrefMomentum, 0);
        gTheMusic = GetTheMusic("song.wav", "/music", "", nullptr, nullptr);
        ASSERT_NE(gTheMusic, nullptr);
    }
    // Closes the music before the preferences go back, and stores the result so that gTheMusic
    // does not keep a closed movie.
    void TearDown() override {
        gTheMusic = CloseTheMusic(gTheMusic);
        gLivePreferences = saved;
        SetErrorMessageRecording(false);
    }
    static void Milliseconds(UInt64 ms) { AdvanceFakeClockMicroseconds(ms * 1000); }
    // Media time in milliseconds.
    static SInt64 MusicMs() { return SInt64(GetMediaTime(gTheMusic)) * 1000 / kMediaTimeScale; }
    PrefsRecord saved;
};

TEST_F(BackgroundMusic, TimeMovesOnWithTheClockBetweenReports) {
    StartTheMusic(gTheMusic, nullptr);
    Milliseconds(400);
    // Gives the player's position a fresh report at 400. The later readings build on it: 400 + 150
    // = 550, then 650.
    ReportFakeMediaPositions();
    EXPECT_EQ(MusicMs(), 400);
    // No report for a while: the time is the last report plus the time since it.
    Milliseconds(150);
    EXPECT_EQ(MusicMs(), 550);
    Milliseconds(100);
    EXPECT_EQ(MusicMs(), 650);
    // Stopped, the time stands still however long the clock runs.
    StopMovie(gTheMusic);
    Milliseconds(2000);
    EXPECT_EQ(MusicMs(), 650);
    // It never passes the end.
    StartMovie(gTheMusic);
    // 650 + 60000 would be far beyond the song, so the answer is held at its length, 10000.
    Milliseconds(60000);
    EXPECT_EQ(MusicMs(), kLength);
}

TEST_F(BackgroundMusic, FollowsThePauseAndResumeOfTheScroll) {
    gLiveShow.mode = 1;
    // Pausing before the music was ever started marks it as playing but leaves it standing, and
    // the first resume then starts it.
    PauseOn();
    EXPECT_TRUE(gPlayingMusic);
    EXPECT_FALSE(IsMovieRunning(gTheMusic));
    PauseOff(0);
    EXPECT_TRUE(IsMovieRunning(gTheMusic));
    Milliseconds(1000);
    PauseOn();
    EXPECT_FALSE(IsMovieRunning(gTheMusic));
    EXPECT_EQ(MusicMs(), 1000);
    // With the scroll off, a resume must not bring the music back.
    gLiveShow.mode = kScrollOff;
    PauseOff(0);
    EXPECT_FALSE(IsMovieRunning(gTheMusic)) << "no music once the scroll has stopped";
}

TEST_F(BackgroundMusic, TheEstimateCountsTicksSinceTheResume) {
    gLiveShow.mode = 1;
    StartTheMusic(gTheMusic, nullptr);
    Milliseconds(1000);
    ReportFakeMediaPositions();
    PauseOff(0);
    // One second is 60 ticks, the music's time noted at the resume. The estimate adds the ticks
    // passed since then: 60 + 30 = 90.
    EXPECT_EQ(gMusicTimeAtUnpause, 60u);
    AdvanceFakeClock(30);
    EXPECT_EQ(EstimateMusicTime(), 90);
    PauseOn();
    AdvanceFakeClock(30);
    EXPECT_EQ(EstimateMusicTime(), 90) << "the estimate stands still while paused";
}

// The loop preference and the pacing mode together decide playsOn; the last case shows that
// karaoke pacing overrules a loop that is switched on.
struct LoopCase {
    const char* name;
    SInt16 loopPref;
    SInt16 pacing;
    bool playsOn;
};

TEST_F(BackgroundMusic, AtItsEndLoopsOnlyWhenAskedAndNotWhenItPacesTheScroll) {
    const LoopCase cases[] = {
        {"loop on", 1, kPacingSpeed, true},
        {"loop off", 0, kPacingSpeed, false},
        {"loop on but pacing by the recorded syllable times", 1, kPacingKaraoke, false},
    };
    for (const LoopCase& c : cases) {
        SetPref(gLivePreferences, kPrefMusicLoops, c.loopPref);
        SetPref(gLivePreferences, kPrefPacingMode, c.pacing);
        gLiveShow.mode = 1;
        gLiveShow.paused = false;
        StartTheMusic(gTheMusic, nullptr);
        // 100 milliseconds more than the whole song, so the end is passed wherever in the song the
        // round began.
        Milliseconds(kLength + 100);
        gTheMusic = ContinueMusic(gTheMusic, nullptr);
        EXPECT_EQ(gPlayingMusic, c.playsOn) << c.name;
        if (c.playsOn) {
            // The music is back at 0 as soon as ContinueMusic returns, with no idle task run in
            // between, and goes on from there.
            EXPECT_EQ(MusicMs(), 0) << c.name;
            Milliseconds(500);
            EXPECT_EQ(MusicMs(), 500) << c.name;
        }
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(BackgroundMusic, IsLookedForInTheAlternateFolderAndUnplayableFilesAreReported) {
    AddFakeMediaFile("/script/tune.wav", MediaFileInfo{false, true, 0, 0, 1000});
    // Starts as false, so the true below must have been written by the search in the second
    // folder.
    bool inAlternate = false;
    Movie found = GetTheMusic("tune.wav", "/gone", "/script", &inAlternate, nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(inAlternate);
    // This song is a local one, and TearDown closes only gTheMusic, so it is closed here.
    CloseTheMusic(found);
    // Missing everywhere: nothing said (the disk may be away); there but unplayable: said once.
    EXPECT_EQ(GetTheMusic("none.wav", "/gone", "/script", &inAlternate, nullptr), nullptr);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    // The file is now present in the first folder, but its empty description makes it unplayable.
    // That earns one message, unlike a file found nowhere.
    AddFakeMediaFile("/gone/noise.wav", MediaFileInfo{});
    EXPECT_EQ(GetTheMusic("noise.wav", "/gone", "/script", &inAlternate, nullptr), nullptr);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

} // namespace
