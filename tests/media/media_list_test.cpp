// The media list on fake players: entries ending and the next starting, looping of the list and of one
// entry, choosing the next entry, removing marked entries around the playing one, swapping, and files
// that do not play.
#include "media/media_list.h"
#include "media/playing_media.h"

#include "foundation/error_dialog.h"
#include "foundation/media_movies.h"
#include "media/media_windows.h"
#include "platform/clock.h"
#include "platform/media_players.h"
#include "platform/state_reset.h"
#include "scroll/prompter_window.h"
#include "session/playing_media_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Plays lists of fake movie files by moving a fake clock and calling playMovies, the step that
// notices an ended entry and goes on to the next. A table of cases covers advancing, looping,
// choosing, removing, swapping and failing, each run on a fresh set of fakes; separate tests cover
// progress, queue names, pausing and the picture size. List and player state live in globals, so
// killMovies comes before a test that needs the next logged file to start at once. Lengths are in
// milliseconds, the clock in microseconds.
constexpr SInt64 kLength = 2000;

// 'a' gives /media/a.mov. Names relies on the letter standing at index 7, right after the 7
// characters of "/media/".
std::string PathOf(char name) {
    return std::string("/media/") + name + ".mov";
}

class MediaList : public ::testing::Test {
  protected:
    // Also called by the table test at the start of each case, so it must leave a complete setup
    // whenever it runs. Only a to f are registered; a case uses z as the file that does not play.
    void SetUp() override {
        UseFakeClock(1000, 0);
        UseFakeMediaPlayers();
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        for (char name : std::string("abcdef"))
            AddFakeMediaFile(PathOf(name), MediaFileInfo{true, true, 320, 240, kLength});
    }
    void TearDown() override { SetErrorMessageRecording(false); }

    static void Log(const std::string& names) {
        for (char name : names)
            LogMovie(PathOf(name));
    }
    // The playing entry plays to its end and the timer's step follows.
    static void EndCurrent() {
        // Exactly the whole length passes, which ends an entry started at the present clock time.
        // The clock alone does not move the list on; the playMovies call after it does.
        AdvanceFakeClockMicroseconds(UInt64(kLength) * 1000);
        playMovies();
    }
    // Shortens the list to one letter per entry in list order, so b.mov followed by c.mov reads
    // "bc".
    static std::string Names() {
        std::string names;
        for (const MediaListEntry& entry : gMediaList)
            names += entry.path.substr(7, 1);
        return names;
    }
};

// One operation of a case: what it does and its argument(s).
enum class Op { kEnd, kStep, kChoose, kMark, kRemove, kSwap, kLoopEntry, kFail };
// For most operations a is a row of the list as it stands at that moment. For kFail it counts
// letters from 'a', so 1 means b.mov wherever that entry is.
struct Action {
    Op op;
    SInt32 a = 0;
    SInt32 b = 0;
};

// The expectations describe the state after the last action: the letters left in the list, the row
// playing, the name shown and the number of error messages recorded.
struct ListCase {
    const char* name;
    bool loopList;
    const char* logged;
    std::vector<Action> actions;
    const char* expectList;
    SInt32 expectCurrent; // -1: nothing plays
    const char* expectPlaying;
    size_t expectReports;
};

// Rows are counted after entries have left. In "abcd", choosing row 2 and stepping drops a, which
// had played, so c plays at row 1 of "bcd". Loop flags travel with their entry: a is looped,
// swapped to row 1 of "ba", and still restarts there when it ends. In the failing case a ends, b
// is reported and dropped, and c takes over row 1 of "ac", leaving one report.
const ListCase kCases[] = {
    {"without list looping each ended entry leaves the list",
     false,
     "abc",
     {{Op::kEnd}},
     "bc",
     0,
     "b.mov",
     0},
    {"after the second of three ends only the third is left, at 0",
     false,
     "abc",
     {{Op::kEnd}, {Op::kEnd}},
     "c",
     0,
     "c.mov",
     0},
    {"the last entry ending empties the list", false, "ab", {{Op::kEnd}, {Op::kEnd}}, "", -1, "", 0},
    {"with list looping the first starts again after the last",
     true,
     "abc",
     {{Op::kEnd}, {Op::kEnd}, {Op::kEnd}},
     "abc",
     0,
     "a.mov",
     0},
    {"a looped entry restarts and the list never advances",
     false,
     "ab",
     {{Op::kLoopEntry, 0}, {Op::kEnd}, {Op::kEnd}, {Op::kEnd}},
     "ab",
     0,
     "a.mov",
     0},
    {"choosing row 0 of a non-looping list plays it again and keeps the list",
     false,
     "abc",
     {{Op::kChoose, 0}, {Op::kStep}},
     "abc",
     0,
     "a.mov",
     0},
    {"choosing a later row plays it; only the entry that played leaves",
     false,
     "abcd",
     {{Op::kChoose, 2}, {Op::kStep}},
     "bcd",
     1,
     "c.mov",
     0},
    {"choosing an earlier row of a looping list plays it",
     true,
     "abc",
     {{Op::kEnd}, {Op::kEnd}, {Op::kChoose, 0}, {Op::kStep}},
     "abc",
     0,
     "a.mov",
     0},
    {"a chosen entry is played even when the playing one loops",
     false,
     "ab",
     {{Op::kLoopEntry, 0}, {Op::kChoose, 1}, {Op::kStep}},
     "b",
     0,
     "b.mov",
     0},
    {"the loop flag read is that of the entry that played, after a swap",
     false,
     "ab",
     {{Op::kLoopEntry, 0}, {Op::kSwap, 0, 1}, {Op::kEnd}},
     "ba",
     1,
     "a.mov",
     0},
    {"swapping moves the playing index with its entry",
     true,
     "abc",
     {{Op::kSwap, 0, 2}, {Op::kEnd}},
     "cba",
     0,
     "c.mov",
     0},
    {"removing an entry below the playing one keeps it playing",
     true,
     "abcd",
     {{Op::kEnd}, {Op::kEnd}, {Op::kMark, 0}, {Op::kRemove}},
     "bcd",
     1,
     "c.mov",
     0},
    {"removing an entry above the playing one keeps it playing",
     true,
     "abcd",
     {{Op::kEnd}, {Op::kMark, 3}, {Op::kMark, 2}, {Op::kRemove}},
     "ab",
     1,
     "b.mov",
     0},
    {"removing the playing entry starts the one now in its place",
     true,
     "abc",
     {{Op::kEnd}, {Op::kMark, 1}, {Op::kRemove}},
     "ac",
     1,
     "c.mov",
     0},
    {"removing the playing last entry starts the one before it",
     true,
     "abc",
     {{Op::kEnd}, {Op::kEnd}, {Op::kMark, 2}, {Op::kRemove}},
     "ab",
     1,
     "b.mov",
     0},
    {"removing every entry ends the playing",
     true,
     "ab",
     {{Op::kMark, 0}, {Op::kMark, 1}, {Op::kRemove}},
     "",
     -1,
     "",
     0},
    {"an entry whose player fails is reported once, dropped, and the list goes on",
     true,
     "abc",
     {{Op::kFail, 1}, {Op::kEnd}, {Op::kStep}, {Op::kStep}},
     "ac",
     1,
     "c.mov",
     1},
    {"a file that does not play is never listed", true, "azb", {}, "ab", 0, "a.mov", 1},
    {"a first file that does not play starts no list", true, "z", {}, "", -1, "", 1},
};

TEST_F(MediaList, StepsThroughItsEntries) {
    for (const ListCase& c : kCases) {
        // The framework calls SetUp once for the whole test, so each case calls it again. This
        // also makes b.mov playable after the case that fails it.
        SetUp();
        gLoopPlayingMovies = c.loopList;
        Log(c.logged);
        for (const Action& action : c.actions) {
            switch (action.op) {
            case Op::kEnd:
                EndCurrent();
                break;
            case Op::kStep:
                playMovies();
                break;
            case Op::kChoose:
                // The table follows each choice with a kStep, since the chosen entry is expected
                // to be playing only after the next playMovies.
                playThisMovieFromQueue(action.a);
                break;
            case Op::kMark:
                // Marking does not shift rows, so a case can mark several by their present numbers
                // before one kRemove takes them all out.
                MarkMediaInvalid(action.a);
                break;
            case Op::kRemove:
                RemoveInvalidMedia();
                break;
            case Op::kSwap:
                EXPECT_TRUE(SwapMediaQueueText(action.a, action.b)) << c.name;
                break;
            case Op::kLoopEntry:
                MarkMediaLooped(action.a, true);
                break;
            case Op::kFail:
                FailFakeMediaFile(PathOf(char('a' + action.a)));
                break;
            }
        }
        EXPECT_EQ(Names(), c.expectList) << c.name;
        EXPECT_EQ(playingMovie, c.expectCurrent >= 0) << c.name;
        if (c.expectCurrent >= 0) {
            EXPECT_EQ(currentMoviePlaying, c.expectCurrent) << c.name;
            // The flag must be set on the playing row and on no other, or the queue would name the
            // wrong entry as playing.
            for (size_t i = 0; i < gMediaList.size(); ++i)
                EXPECT_EQ(gMediaList[i].nowPlaying, SInt32(i) == c.expectCurrent) << c.name << " entry " << i;
        }
        EXPECT_EQ(gMoviePlayingName, c.expectPlaying) << c.name;
        EXPECT_EQ(RecordedErrorMessages().size(), c.expectReports) << c.name;
        // Ends the case's playing after the checks above have read it; no player may outlive this
        // call.
        killMovies();
        EXPECT_EQ(CountFakeMediaPlayers(), 0) << c.name;
        ResetPlatformState();
    }
}

TEST_F(MediaList, LoggingWhileNothingPlaysStartsANewList) {
    Log("ab");
    EndCurrent();
    EndCurrent();
    ASSERT_FALSE(playingMovie);
    // The list has run empty, so c starts on being logged, without a playMovies step.
    Log("c");
    EXPECT_EQ(Names(), "c");
    EXPECT_EQ(gMoviePlayingName, "c.mov");
}

TEST_F(MediaList, ProgressIsTheFractionPlayedAndZeroWithoutALength) {
    // A length of 0 would make the fraction a division of zero by zero, which is not a number; the
    // result must be 0 instead.
    AddFakeMediaFile("/media/still.mov", MediaFileInfo{true, false, 64, 48, 0});
    Log("a");
    AdvanceFakeClockMicroseconds(500 * 1000);
    ReportFakeMediaPositions();
    // 500 of 2000 milliseconds played.
    EXPECT_DOUBLE_EQ(GetPlayingMovieTimePercentage(), 0.25);
    SetPlayingMovieTimePercentage(0.75);
    EXPECT_DOUBLE_EQ(GetPlayingMovieTimePercentage(), 0.75);
    // Without this the still picture would wait behind a.mov instead of starting.
    killMovies();
    LogMovie("/media/still.mov");
    ASSERT_TRUE(playingMovie);
    const double fraction = GetPlayingMovieTimePercentage();
    EXPECT_FALSE(std::isnan(fraction));
    EXPECT_EQ(fraction, 0.0);
}

TEST_F(MediaList, TheQueueNamesThePlayingEntry) {
    Log("ab");
    std::string name = "untouched";
    EXPECT_TRUE(GetMediaQueueName(0, &name));
    EXPECT_EQ(name, "Now playing - a.mov");
    EXPECT_TRUE(GetMediaQueueName(1, &name));
    EXPECT_EQ(name, "b.mov");
    // Set again because the calls above wrote to it; row 2 is past the end of two entries and must
    // leave the string alone.
    name = "untouched";
    EXPECT_FALSE(GetMediaQueueName(2, &name));
    EXPECT_EQ(name, "untouched");
}

TEST_F(MediaList, PausingStopsThePlayingEntryAndItsTime) {
    Log("a");
    pauseMovies(1);
    const SInt32 before = GetMediaTime(myMovie);
    AdvanceFakeClockMicroseconds(1000 * 1000);
    // A timer step during the pause must neither move the time on nor leave the entry.
    playMovies();
    EXPECT_EQ(GetMediaTime(myMovie), before);
    EXPECT_EQ(gMoviePlayingName, "a.mov");
    pauseMovies(0);
    AdvanceFakeClockMicroseconds(100 * 1000);
    EXPECT_GT(GetMediaTime(myMovie), before);
}

// A looping entry that ends just as it is paused starts again only when the operator plays it.
TEST_F(MediaList, APausedLoopingEntryWaitsAtItsStart) {
    Log("a");
    MarkMediaLooped(0, true);
    // The end is reached before the pause, but no playMovies has handled it yet, so the step that
    // finds it runs while paused.
    AdvanceFakeClockMicroseconds(UInt64(kLength) * 1000);
    pauseMovies(1);
    playMovies();
    ASSERT_NE(myMovie, nullptr);
    EXPECT_FALSE(IsMovieRunning(myMovie));
    EXPECT_EQ(GetMediaTime(myMovie), 0);
    // Half a second more shows that the rewound entry is really standing still, not just read at
    // the moment it started.
    AdvanceFakeClockMicroseconds(500 * 1000);
    playMovies();
    EXPECT_EQ(GetMediaTime(myMovie), 0);
    pauseMovies(0);
    EXPECT_TRUE(IsMovieRunning(myMovie));
}

// The prompter is asked for a place for a movie's pictures while one plays, and for none while a sound
// plays or nothing does.
TEST_F(MediaList, AMovieIsGivenAPlaceOfItsOwnWhileItPlays) {
    const std::string sound = "/media/tone.wav";
    AddFakeMediaFile(sound, MediaFileInfo{false, true, 0, 0, kLength});
    Log("a");
    // Rect lists top, left, bottom, right, so a picture 320 wide and 240 high reads 0, 0, 240,
    // 320.
    EXPECT_EQ(gMediaPictureSize, (Rect{0, 0, 240, 320}));
    LogMovie(sound);
    // The sound was queued behind a.mov, so ending that movie brings it on, and the movie's
    // picture size must not linger.
    EndCurrent();
    EXPECT_EQ(gMoviePlayingName, "tone.wav");
    EXPECT_TRUE(EmptyRect(&gMediaPictureSize));
    killMovies();
    Log("b");
    EXPECT_FALSE(EmptyRect(&gMediaPictureSize));
    killMovies();
    EXPECT_TRUE(EmptyRect(&gMediaPictureSize));
}

} // namespace
