// The timer under the fake clock: a deferred command runs only on the round robin's slot 0, a quit ends the
// event loop on the following turn of that slot, nothing is asked or run while a save question is up, and
// the script is measured again after a quiet spell, and the smoothness calibration counts failed seconds
// (a stored smoothness of 0 read as 1), and the cue light is lit only while a recording runs unpaused, and a
// movie opened into the prompter shows every frame it delivers in the call it arrives in, and the prompter's
// caret blinks only while its text stands still, the edit window's wherever it takes typing.
#include "program_fixture.h"

#include "foundation/app_paths.h"
#include "foundation/media_movies.h"
#include "foundation/word_line_arrays.h"
#include "media/cue_light_window_state.h"
#include "media/media_list.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "media/recording.h"
#include "platform/capture.h"
#include "platform/drawing.h"
#include "platform/media_players.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/edit_window.h"
#include "scroll/pause.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "session/playing_media_state.h"
#include "session/shell_calls.h"
#include "shell/frame_clock.h"
#include "shell/mode_switching.h"
#include "support/temp_dir.h"
#include "textengine/engine_internal.h"

#include <set>

namespace {

// The prompter's caret over three blink periods of the round robin: whether it showed at any of them, and
// whether it is shown at the end.
struct CaretSeen {
    bool showed = false;
    bool shownNow = false;
};

CaretSeen CaretOverThreeBlinks(const WEReference& text, SInt16 slot) {
    CaretSeen seen;
    for (int i = 0; i < 3; ++i) {
        AdvanceFakeClock(GetCaretTime() + 1);
        RunRoundRobinSlot(slot);
        seen.shownNow = (RecordOf(text).stateBits & kWEStateCaretShown) != 0;
        seen.showed = seen.showed || seen.shownNow;
    }
    return seen;
}

CaretSeen PrompterCaretOverThreeBlinks() {
    return CaretOverThreeBlinks(ScrollWEHandle, kPrompterCaretSlot);
}

// Blinks the caret until it is shown, as it may be at any moment; false when it never is.
bool LeaveCaretShown() {
    for (int i = 0; i < 4 && !(RecordOf(ScrollWEHandle).stateBits & kWEStateCaretShown); ++i) {
        AdvanceFakeClock(GetCaretTime() + 1);
        RunRoundRobinSlot(kPrompterCaretSlot);
    }
    return (RecordOf(ScrollWEHandle).stateBits & kWEStateCaretShown) != 0;
}

TEST_F(ProgramTest, ThePrompterCaretBlinksOnlyWhileItsTextStandsStill) {
    Start();
    // The prompter's text is made active when its window is; offscreen no window becomes active.
    WEActivate(ScrollWEHandle);
    ASSERT_TRUE(PrompterCaretOverThreeBlinks().showed) << "editing";
    // Left shown as the scroll starts: taken off at the next turn and not shown again while it scrolls.
    ASSERT_TRUE(LeaveCaretShown());
    StartScroll(kScrollOn);
    EXPECT_FALSE(PrompterCaretOverThreeBlinks().showed) << "scrolling, paused at the start";
    PauseOff(0);
    EXPECT_FALSE(PrompterCaretOverThreeBlinks().showed) << "scrolling";
    StopScroll();

    // Scrolling with the text editable: the caret blinks while the text is paused for typing, not while it
    // moves.
    StartScroll(kScrollOnEditable);
    ASSERT_TRUE(gShow.paused);
    EXPECT_TRUE(PrompterCaretOverThreeBlinks().showed) << "editable and paused";
    ASSERT_TRUE(LeaveCaretShown());
    PauseOff(0);
    EXPECT_FALSE(PrompterCaretOverThreeBlinks().shownNow) << "editable and moving";
    EXPECT_FALSE(PrompterCaretOverThreeBlinks().showed) << "editable and moving";
    StopScroll();
}

// The edit window's caret blinks, its port flushed to the screen each time, wherever it takes typing: in
// edit mode, and while the prompter scrolls with the text editable, moving or paused. What the operator types
// or selects there shows by that flush.
TEST_F(ProgramTest, TheEditWindowCaretBlinksWhileItTakesTypingAlsoWhileTheTextScrollsEditable) {
    Start();
    ToggleEditWindowShortcut();
    ASSERT_NE(EditWEHandle, nullptr);
    // Offscreen no window becomes active; the edit window's text is made active as its window would be.
    WEActivate(EditWEHandle);
    EXPECT_TRUE(CaretOverThreeBlinks(EditWEHandle, kEditCaretSlot).showed) << "editing";
    StartScroll(kScrollOnEditable);
    ASSERT_TRUE(gShow.paused);
    EXPECT_TRUE(CaretOverThreeBlinks(EditWEHandle, kEditCaretSlot).showed) << "editable and paused";
    PauseOff(0);
    EXPECT_TRUE(CaretOverThreeBlinks(EditWEHandle, kEditCaretSlot).showed) << "editable and moving";
    StopScroll();
}

TEST_F(ProgramTest, ADeferredQuitCommandRunsOnSlotZeroAndTheLoopEndsOnTheNextTurn) {
    Start();
    breakitup = kDeferredCommandSlot + 1;
    gSavedMid = kFileMenuID;
    gSavedMitem = kQuitItem;
    for (int call = 1; call < kRoundRobinSlots; ++call) {
        TimerAction();
        EXPECT_EQ(gSavedMid, kFileMenuID) << "call " << call << " is not slot 0";
    }
    TimerAction(); // slot 0: the command runs, which asks to quit
    EXPECT_EQ(gSavedMid, 0);
    EXPECT_TRUE(gQuitting);
    EXPECT_FALSE(IsApplicationEventLoopQuitPending()) << "the quit waits for slot 0 to come round";
    for (int call = 1; call < kRoundRobinSlots; ++call)
        TimerAction();
    EXPECT_FALSE(IsApplicationEventLoopQuitPending());
    TimerAction();
    EXPECT_TRUE(IsApplicationEventLoopQuitPending());
}

TEST_F(ProgramTest, AForcedResetRunsSlotZeroOnTheNextCall) {
    Start();
    breakitup = 7;
    gQuitting = true;
    gForceBreakUpReset = true;
    TimerAction();
    EXPECT_TRUE(IsApplicationEventLoopQuitPending());
    EXPECT_EQ(breakitup, kDeferredCommandSlot + 1);
    EXPECT_FALSE(gForceBreakUpReset);
}

TEST_F(ProgramTest, NothingIsAskedOrRunWhileASaveQuestionIsUp) {
    Start();
    gSaveQuestionUp = true;
    gQuitting = true;
    gSavedMid = kFileMenuID;
    gSavedMitem = kQuitItem;
    for (int call = 0; call < 2 * kRoundRobinSlots; ++call)
        TimerAction();
    EXPECT_FALSE(IsApplicationEventLoopQuitPending());
    EXPECT_EQ(gSavedMid, kFileMenuID);
    gSaveQuestionUp = false;
    for (int call = 0; call < kRoundRobinSlots; ++call)
        TimerAction();
    EXPECT_TRUE(IsApplicationEventLoopQuitPending());
}

TEST_F(ProgramTest, TheScriptIsMeasuredAgainOnlyWhenTheQuietSpellAfterTypingEnds) {
    Start();
    gTotalWords = 0;
    gWaitToUpdateWordCount = 3;
    TimerAction();
    TimerAction();
    EXPECT_EQ(gTotalWords, 0);
    TimerAction();
    EXPECT_GT(gTotalWords, 100) << "the instructions have well over a hundred words";
    EXPECT_GT(gTotalLines, 10);
}

// The per-second figures of a calibrated second, and whether it counts as a failure.
struct CalibrationCase {
    SInt32 smoothness;
    SInt32 tickCount;
    SInt32 loopCount;
    SInt32 scrolls;
    bool fails;
};

class SmoothnessCalibration : public ProgramTest, public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(SmoothnessCalibration, CountsASecondWithTooFewStepsAsFailed) {
    const CalibrationCase c = GetParam();
    SetPref(gLivePreferences, kPrefScrollSmoothness, c.smoothness);
    gAutoScrollMode = true;
    gAutoScrollCount = 10;
    gAutoFailCount = 0;
    gThisTick = c.tickCount;
    thisloop = c.loopCount;
    thisscroll = c.scrolls;
    DoOncePerSecond(TickCount());
    gAutoScrollMode = false;
    EXPECT_EQ(gAutoFailCount, c.fails ? 1 : 0);
    EXPECT_EQ(gAutoScrollCount, 9);
    EXPECT_TRUE(gPrefsChanged);
    EXPECT_EQ(gTickCounter, c.tickCount);
    EXPECT_EQ(thisloop, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, SmoothnessCalibration,
    ::testing::Values(
        // Smoothness 0 is the finest setting, one step per tick: 60 expected of a full second.
        CalibrationCase{0, 60, 60, 58, true}, CalibrationCase{0, 60, 60, 59, false},
        CalibrationCase{1, 60, 60, 58, true},
        // Every second tick: 30 expected, one short is allowed.
        CalibrationCase{2, 60, 60, 29, false}, CalibrationCase{2, 60, 60, 28, true},
        // More calls than ticks: the ticks counted are the measure.
        CalibrationCase{3, 45, 50, 14, false}, CalibrationCase{3, 45, 50, 13, true},
        // Once a second at 12: never fails; above 15 nothing is tested.
        CalibrationCase{12, 60, 60, 0, false}, CalibrationCase{16, 60, 60, 0, false}));

TEST_F(ProgramTest, FiveFailedSecondsMoveTheCalibrationToTheNextCoarserSmoothness) {
    SetPref(gLivePreferences, kPrefScrollSmoothness, 0);
    gAutoScrollMode = true;
    gAutoScrollCount = 10;
    gAutoFailCount = 0;
    for (int second = 0; second < 5; ++second) {
        gThisTick = 60;
        thisloop = 60;
        thisscroll = 10;
        DoOncePerSecond(TickCount());
    }
    gAutoScrollMode = false;
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSmoothness), 2) << "0 read as 1, then one coarser";
    EXPECT_EQ(gAutoFailCount, 0);
    EXPECT_EQ(gAutoScrollCount, 22);
}

} // namespace

namespace {

TEST_F(ProgramTest, TheCueLightIsLitOnlyWhileTheRecordingRunsUnpaused) {
    Start();
    UseFakeCapture();
    TempDir movies;
    gOVPaths[kChosenMoviesSlot] = movies.path() + "/";
    gRecordWindowState.showCueLight = 1;
    gRecordWindowState.recordVideo = gRecordWindowState.recordAudio = 1;
    OpenRecordWindow();
    ASSERT_NE(gRecordWindowState.opened.dialog, nullptr);
    OpenCueLightWindow();
    ASSERT_NE(gCueLightWindowState.opened.window, nullptr);
    const auto tenTicks = [] {
        for (int call = 0; call < 10; ++call)
            TimerAction();
        return IsWindowVisible(gCueLightWindowState.opened.window);
    };
    EXPECT_FALSE(tenTicks()) << "nothing records yet";
    MouseInRecordWindow(nullptr, gRecordWindowState.opened.dialog, Point{}, kRecordRecordItem);
    ASSERT_TRUE(gSoundRecordingRunning);
    EXPECT_TRUE(tenTicks());
    PauseRecordSnd(true);
    EXPECT_FALSE(tenTicks()) << "paused";
    PauseRecordSnd(false);
    EXPECT_TRUE(tenTicks());
    CloseRecordWindow(0);
    CloseCueLightWindow();
}

} // namespace

namespace {

// The frame number a fake movie's picture shows (its blue and green bytes, see the fake players).
UInt32 FakeFrameShown(UInt32 pixel) {
    return pixel & 0xFFFF;
}

// A fake movie of pictures alone at framesPerSecond, for opening into the prompter.
void AddFakeMovie(const std::string& path, SInt32 framesPerSecond, SInt64 durationMs) {
    UseFakeMediaPlayers();
    MediaFileInfo info{true, false, 320, 240, durationMs};
    info.frameRateNum = framesPerSecond;
    info.frameRateDen = 1;
    AddFakeMediaFile(path, info);
}

TEST_F(ProgramTest, AMovieOpenedIntoThePrompterShowsEachFrameInTheCallItArrivesIn) {
    Start();
    constexpr UInt64 kCallMicros = 1'000'000 / 60;
    for (const SInt32 rate : {25, 30, 60}) {
        const std::string path = "/media/movie" + std::to_string(rate) + ".mov";
        AddFakeMovie(path, rate, 10'000);
        killMovies();
        LogMovie(path);
        ASSERT_TRUE(playingMovie && myMovie) << rate;
        const Rect box = myMovie->box;
        ASSERT_FALSE(EmptyRect(&box)) << rate;
        const SInt16 h = SInt16((box.left + box.right) / 2);
        const SInt16 v = SInt16((box.top + box.bottom) / 2);
        UInt32 first = 0;
        UInt32 last = 0;
        for (UInt64 call = 1; call <= 60; ++call) {
            AdvanceFakeClockMicroseconds(kCallMicros);
            TimerAction();
            const UInt32 due = UInt32(call * kCallMicros / 1000 * UInt64(rate) / 1000 + 1);
            last = FakeFrameShown(GetPortPixel(GetWindowPort(ScrollWindow()), h, v));
            ASSERT_EQ(last, due) << rate << " frames a second, call " << call;
            if (first == 0) first = last;
        }
        EXPECT_GE(last - first + 1, UInt32(rate - 1)) << "frames shown in a second at " << rate;
    }
    killMovies();
}

// A movie opened into the prompter lies over the text: while the text scrolls under it, in every output,
// each frame shows the movie's picture whole, also in the calls between two of its frames.
TEST_F(ProgramTest, AMovieInThePrompterStaysOverTheScrollingText) {
    Start();
    AddFakeMovie("/media/movie25.mov", 25, 60'000);
    struct Output {
        const char* name;
        SInt16 mirror, flip;
    };
    for (const Output& o : {Output{"upright", 0, 0}, Output{"mirrored", 1, 0}, Output{"flipped", 0, 1}}) {
        SCOPED_TRACE(o.name);
        SetPref(gLivePreferences, kPrefMirror, o.mirror);
        SetPref(gLivePreferences, kPrefFlip, o.flip);
        StartScroll(1);
        PauseOff(0);
        killMovies();
        LogMovie("/media/movie25.mov");
        ASSERT_TRUE(playingMovie && myMovie);
        const Rect box = myMovie->box;
        ASSERT_FALSE(EmptyRect(&box));
        const double start = gScrollCurrentPos;
        for (int call = 0; call < 30; ++call) {
            AdvanceFakeClockMicroseconds(1'000'000 / 60);
            TimerAction();
            CGrafPtr window = GetWindowPort(ScrollWindow());
            // A fake movie's picture is one colour whose red byte is 0x80.
            for (const Point p :
                 {Point{box.top, box.left}, Point{SInt16(box.bottom - 1), SInt16(box.right - 1)},
                  Point{SInt16(box.bottom - 1), box.left}, Point{box.top, SInt16(box.right - 1)}})
                ASSERT_EQ((GetPortPixel(window, p.h, p.v) >> 16) & 0xFF, 0x80u) << "call " << call;
        }
        EXPECT_NE(gScrollCurrentPos, start) << "the text moved under the movie";
        killMovies();
        StopScroll();
    }
}

// In edit mode the program's timer keeps a slower rate than the display's; a movie of 60 frames a second
// opened into the prompter still shows each of them, and the timer goes back to its own rate after.
TEST_F(ProgramTest, AMovieInThePrompterShowsEveryFrameWhileTheTextStandsStill) {
    Start();
    ASSERT_EQ(gShow.mode, kScrollOff);
    AddFakeMovie("/media/movie60.mov", 60, 10'000);
    const double editRate = gLoopTimerFramesPerSecond;
    ASSERT_LT(editRate, 59.0);
    LogMovie("/media/movie60.mov");
    ASSERT_TRUE(playingMovie && myMovie);
    const Rect box = myMovie->box;
    const SInt16 h = SInt16((box.left + box.right) / 2), v = SInt16((box.top + box.bottom) / 2);
    // The frames shown over a second of the timer's own fires, a millisecond at a time.
    std::set<UInt32> shown;
    for (int ms = 0; ms < 1000; ++ms) {
        AdvanceFakeClockMicroseconds(1000);
        FireDueTimers();
        if (ms >= 100) shown.insert(FakeFrameShown(GetPortPixel(GetWindowPort(ScrollWindow()), h, v)));
    }
    // A frame due within a millisecond of a fire may wait for the next one; at the edit rate half are lost.
    EXPECT_GE(shown.size(), 48u) << "of the 54 frames that came in 0.9 s";
    killMovies();
    AdvanceFakeClockMicroseconds(40'000);
    FireDueTimers();
    EXPECT_EQ(gLoopTimerFramesPerSecond, editRate) << "the edit timer's own rate after the movie";
}

} // namespace
