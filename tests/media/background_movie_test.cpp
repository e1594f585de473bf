// The background movie on a fake player: the box it is given, following the scroll's pause and resume,
// its end with and without looping, and closing a movie opened only to be measured.
#include "media/background_media.h"
#include "media/playing_media.h"

#include "foundation/error_dialog.h"
#include "foundation/media_movies.h"
#include "platform/clock.h"
#include "platform/idle_tasks.h"
#include "platform/media_players.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/pause.h"
#include "session/session_globals.h"

#include "foundation/world_making.h"
#include "platform/idle_tasks.h"
#include "prefs/background_kinds.h"
#include "session/live_show.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"

#include <gtest/gtest.h>

namespace {

// Plays movies on a fake player under a fake clock, so the tests decide when time passes and when
// a file fails. Open gets a movie from GetTheMovie; StartTheMovie, the scroll's PauseOn and
// PauseOff, and ContinueMovie then act on it, and CloseTheMovie ends it. What is checked is the
// movie's box, whether it runs, its media time and the shared flag gPlayingMovie. The background
// movie lives in the global gTheMovie, while preferences and gLiveShow steer the outcome. Lengths
// are in milliseconds.
constexpr SInt64 kLength = 3000;

class BackgroundMovie : public ::testing::Test {
  protected:
    // The preferences are copied before any are changed, so that TearDown can put them all back.
    // The background kind must be a movie, since pausing leaves the movie alone under another
    // kind.
    void SetUp() override {
        UseFakeClock(100, 0);
        UseFakeMediaPlayers();
        // One file with pictures, 320 wide and 240 high, and one with sound alone, which has no
        // picture size.
        AddFakeMediaFile("/movies/waves.mov", MediaFileInfo{true, true, 320, 240, kLength});
        AddFakeMediaFile("/movies/song.wav", MediaFileInfo{false, true, 0, 0, kLength});
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        saved = gThePreferences;
        SetPref(gLivePreferences, kPrefMomentum, 0);
        SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindMovie);
    }
    // Restores the preferences and the error recording, but not gTheMovie or gLiveShow, which a
    // test has to look after itself.
    void TearDown() override {
        gLivePreferences = saved;
        SetErrorMessageRecording(false);
    }
    // Converts the name and the folder to Pascal strings, the form GetTheMovie takes. The
    // background flag tells a movie meant to play behind the text from one opened for another use.
    static Movie Open(const char* name, bool background) {
        Str255 file, folder;
        SetPString(file, name);
        SetPString(folder, "/movies");
        return GetTheMovie(file, folder, nullptr, background);
    }
    PrefsRecord saved;
};

// One way of starting a movie and the box it should end with; withFit says whether a rectangle to
// fit into is passed.
struct BoxCase {
    const char* name;
    const char* file;
    bool background;
    bool withFit;
    Rect expected;
};

TEST_F(BackgroundMovie, IsBoxedToThePictureTheFitOrADefaultSize) {
    // Starts away from the origin on purpose: it is 370 - 10 = 360 high and 660 - 20 = 640 wide,
    // and the background's box must have that size but begin at 0, 0.
    gPictureRect = Rect{10, 20, 370, 660};
    const Rect fit{0, 0, 120, 160};
    const Rect kept{1, 2, 3, 4};
    const BoxCase cases[] = {
        {"as background: the picture rectangle at the origin", "waves.mov", true, false,
         Rect{0, 0, 360, 640}},
        {"fitted into the rectangle given", "waves.mov", false, true, Rect{0, 0, 120, 160}},
        {"neither port nor rectangle: 640 x 480", "waves.mov", false, false, Rect{0, 0, 480, 640}},
        {"without pictures it keeps its own box", "song.wav", true, false, kept},
    };
    for (const BoxCase& c : cases) {
        Movie movie = Open(c.file, c.background);
        ASSERT_NE(movie, nullptr) << c.name;
        // A box no rule would produce, so that a movie whose box is left alone can be told from
        // one that was given a box.
        movie->box = kept;
        StartTheMovie(movie, nullptr, c.background, c.withFit ? &fit : nullptr);
        EXPECT_EQ(movie->box, c.expected) << c.name;
        // Starting raises the flag for a background movie and leaves it down for the others.
        EXPECT_EQ(gPlayingMovie, c.background) << c.name;
        CloseTheMovie(movie);
        // The movie here is a local one and not gTheMovie, so closing it cannot be relied on to
        // lower the flag; the next case must start with it down.
        gPlayingMovie = false;
    }
}

TEST_F(BackgroundMovie, ClosingAMovieOpenedToBeMeasuredLeavesTheBackgroundPlaying) {
    gTheMovie = Open("waves.mov", true);
    ASSERT_NE(gTheMovie, nullptr);
    StartTheMovie(gTheMovie, nullptr, true, nullptr);
    // A second movie on the same file, opened while the first one plays. Closing it must not touch
    // gPlayingMovie, which belongs to the movie in gTheMovie.
    Movie measured = Open("waves.mov", false);
    ASSERT_NE(measured, nullptr);
    EXPECT_EQ(GetMovieNaturalBounds(measured), (Rect{0, 0, 240, 320}));
    CloseTheMovie(measured);
    EXPECT_TRUE(gPlayingMovie);
    // The result of CloseTheMovie is stored back, so the global does not go on pointing at a
    // closed movie.
    gTheMovie = CloseTheMovie(gTheMovie);
    EXPECT_FALSE(gPlayingMovie);
}

TEST_F(BackgroundMovie, PlaysOnlyWhileTheScrollRunsUnpaused) {
    gTheMovie = Open("waves.mov", true);
    gLiveShow.mode = 1;
    // The movie has been opened but not started. Pausing raises gPlayingMovie while the movie
    // stands still, and the resume below sets it running.
    PauseOn();
    EXPECT_TRUE(gPlayingMovie);
    EXPECT_FALSE(IsMovieRunning(gTheMovie));
    PauseOff(0);
    EXPECT_TRUE(IsMovieRunning(gTheMovie));
    // With another background kind chosen, the pause must pass the movie by, so it goes on running
    // until the kind is set back and the scroll is paused once more.
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFile);
    PauseOn();
    EXPECT_TRUE(IsMovieRunning(gTheMovie)) << "a movie that is not the background is left alone";
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindMovie);
    PauseOn();
    EXPECT_FALSE(IsMovieRunning(gTheMovie));
}

TEST_F(BackgroundMovie, AtItsEndStartsAgainOnlyWhenItLoops) {
    for (const bool loops : {true, false}) {
        SetPref(gLivePreferences, kPrefMovieLoops, loops ? 1 : 0);
        gTheMovie = Open("waves.mov", true);
        gLiveShow.mode = 1;
        gLiveShow.paused = false;
        StartTheMovie(gTheMovie, nullptr, true, nullptr);
        // 3000 + 50 milliseconds, times 1000, is 3,050,000 microseconds: just past the end. The
        // fake clock then stands still, which lets the times below be compared exactly.
        AdvanceFakeClockMicroseconds(UInt64(kLength + 50) * 1000);
        gTheMovie = ContinueMovie(gTheMovie, nullptr);
        ASSERT_NE(gTheMovie, nullptr);
        EXPECT_EQ(gPlayingMovie, loops);
        // The step that finds the movie done leaves it be; it starts again between frames.
        EXPECT_EQ(GetMediaTime(gTheMovie), GetMediaDuration(gTheMovie));
        // The rewind happens in an idle task and not in ContinueMovie. With looping the time drops
        // from the duration to 0 here; without it the movie stays at its end.
        RunIdleTasks();
        EXPECT_EQ(GetMediaTime(gTheMovie), loops ? 0 : GetMediaDuration(gTheMovie));
        gTheMovie = CloseTheMovie(gTheMovie);
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(BackgroundMovie, AMovieWhosePlayerFailsIsReportedAndStops) {
    gTheMovie = Open("waves.mov", true);
    StartTheMovie(gTheMovie, nullptr, true, nullptr);
    // The failure comes after the start, so it is ContinueMovie that has to notice it, lower the
    // flag and report it. The second call must add no further message.
    FailFakeMediaFile("/movies/waves.mov");
    gTheMovie = ContinueMovie(gTheMovie, nullptr);
    EXPECT_FALSE(gPlayingMovie);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    gTheMovie = ContinueMovie(gTheMovie, nullptr);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u) << "reported once";
    gTheMovie = CloseTheMovie(gTheMovie);
}

// The background world is made at the picture's upright size. When the picture takes another size or the
// output another turn (the prompter going full screen or back to its window, or turned while scrolling), a
// world of the old size goes, to be made anew at the new size on the next drawing, instead of the movie
// showing cut to a part of the picture.
TEST_F(BackgroundMovie, ItsWorldFollowsThePictureSizeAndTurn) {
    gTheMovie = Open("waves.mov", true);
    ASSERT_NE(gTheMovie, nullptr);
    gLiveShow.mode = 1;
    // The picture is 1000 high and 1600 wide. Turned either way the upright size swaps to 1600
    // high and 1000 wide, so in a turned case a world of 1000 by 1600 is the wrong size and has to
    // go.
    gPictureRect = Rect{0, 0, 1000, 1600};
    struct Case {
        const char* name;
        SInt16 rotation;
        Rect world;
        bool kept;
    };
    const Case cases[] = {
        {"upright, at the picture's size", 0, {0, 0, 1000, 1600}, true},
        {"upright, made at the window's size before full screen", 0, {0, 0, 560, 800}, false},
        {"turned right, at the upright size", 1, {0, 0, 1600, 1000}, true},
        {"turned right, made before the turn", 1, {0, 0, 1000, 1600}, false},
        {"turned left, made before the turn", -1, {0, 0, 1000, 1600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPref(gLivePreferences, kPrefRotation, c.rotation);
        gMatrixPort = NewWorld(c.world);
        ASSERT_NE(gMatrixPort, nullptr);
        // Remembers which world was made, because FixMovieBounds may clear gMatrixPort, and a kept
        // world must be the same one and not a new one of equal size.
        const GWorldPtr made = gMatrixPort;
        FixMovieBounds();
        if (c.kept) {
            EXPECT_EQ(gMatrixPort, made);
            EXPECT_EQ(gTheMovie->box, c.world) << "the movie fills the world";
        } else {
            EXPECT_EQ(gMatrixPort, nullptr);
        }
        DisposeWorld(&gMatrixPort);
    }
    gTheMovie = CloseTheMovie(gTheMovie);
    // TearDown does not reset the scroll mode, so the test puts it back itself.
    gLiveShow.mode = 0;
}

} // namespace
