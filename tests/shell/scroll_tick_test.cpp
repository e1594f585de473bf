// The scroll tick under the fake clock on the instructions script: whole-pixel motion without drift, the
// smoothness countdown, exact bookmark stops at bookmarks set in the text with their deferred pause and
// delay, the speed ramp through a reversal, the end of the text and paused calls.
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "media/scroll_export.h"
#include "platform/display_frames.h"
#include "platform/memory.h"
#include "prefs/live_preferences.h"
#include "program_fixture.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "session/prompter_state.h"
#include "session/script_queue_state.h"
#include "session/scroll_to_file.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/frame_clock.h"
#include "shell/loop_timer.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "shell/scroll_tick.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// A script long enough to scroll tens of thousands of pixels.
std::string LongScript() {
    std::string script;
    for (int line = 0; script.size() < 100'000; ++line)
        script += "Line " + std::to_string(line) + " of a script that is long enough to keep scrolling.\n";
    return script;
}

class ScrollTick : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        home.WriteFile("long.txt", LongScript());
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/long.txt"}), noErr);
        SetPref(gLivePreferences, kPrefMomentum, 0);
        SetPref(gLivePreferences, kPrefPauseAtBookmarks, 0);
        SetPref(gLivePreferences, kPrefLoopingText, 0);
        SetPref(gLivePreferences, kPrefHighlightKind, kHighlightNone);
        SetPref(gLivePreferences, kPrefScrollDirection, 1);
        StartScroll(1);
        PauseOff(0);
        UseSmoothness(1);
    }

    void TearDown() override {
        CleanUpBookmarkList(1);
        if (gQueue) DisposeHandle(gQueue), gQueue = nullptr;
        ProgramTest::TearDown();
    }

    // Settings as scrolling would have them from its start at the current tick.
    void UseSmoothness(SInt32 smoothness) {
        SetPref(gLivePreferences, kPrefScrollSmoothness, smoothness);
        gTimer = SaveTimertoTimerDelay(smoothness, 1);
        gScrollThis = 0;
        StartScrollTickClock(TickCount());
    }

    // The first line start whose distance from the cue is at least pixels in the direction (negative
    // ahead), with that distance.
    std::pair<SInt32, SInt32> LineAtLeast(SInt32 pixels) {
        for (SInt32 line = 0; line < WECountLines(ScrollWEHandle); ++line) {
            SInt32 offset = 0, end = 0;
            WEGetLineRange(line, &offset, &end, ScrollWEHandle);
            const SInt32 distance = GetScrollDistanceToCharacter(offset);
            if (pixels < 0 ? distance <= pixels : distance >= pixels && distance < pixels + 40)
                return {offset, distance};
        }
        ADD_FAILURE() << "no line " << pixels << " pixels away";
        return {-1, 0};
    }

    // One tick later, one call of the scroll tick; the pixels the text moved (negative on).
    SInt32 Tick() {
        AdvanceFakeClock(1);
        const double before = gScrollCurrentPos;
        DoScrollTick(TickCount());
        return SInt32(std::lround(gScrollCurrentPos - before));
    }
};

TEST_F(ScrollTick, AWholeNumberDistanceMovesTheTextByExactlyThatEveryTick) {
    ASSERT_GT(gScrollExtraHeight, 40'000);
    for (const double distance : {1.0, 3.0, 7.0}) {
        gScrollDistance = distance;
        for (int tick = 0; tick < 300; ++tick)
            ASSERT_EQ(Tick(), -SInt32(distance)) << "tick " << tick << " at " << distance;
        ScrollScrollToBeginning(0);
    }
}

// A speed is paid in whole pixels spread as evenly as they go: 100 pixels a second at 60 ticks a second
// moves 2, 2, 1 in turn, never 3 or 0; 120 moves 2 on every tick; 30 a pixel every second tick; 45 a pixel
// on three ticks of four.
TEST_F(ScrollTick, ASpeedIsPaidInWholePixelsSpreadEvenly) {
    SetPref(gLivePreferences, kPrefPacingMode, kPaceSpeed);
    const struct {
        SInt32 speed;
        std::vector<SInt32> turn; // the pixels of each tick in turn, from some tick on
    } cases[] = {{100, {2, 2, 1}}, {120, {2}}, {30, {1, 0}}, {45, {1, 1, 1, 0}}, {150, {3, 2}}};
    for (const auto& c : cases) {
        ScrollScrollToBeginning(0);
        ChangeScrollSpeed(c.speed);
        UseSmoothness(1);
        std::vector<SInt32> moved;
        for (int tick = 0; tick < 600; ++tick)
            moved.push_back(-Tick());
        // The turn may start anywhere in it.
        const auto follows = [&](size_t phase) {
            for (size_t i = 0; i < moved.size(); ++i)
                if (moved[i] != c.turn[(i + phase) % c.turn.size()]) return false;
            return true;
        };
        bool found = false;
        for (size_t phase = 0; phase < c.turn.size() && !found; ++phase)
            found = follows(phase);
        EXPECT_TRUE(found) << c.speed << " px/s moved " << ::testing::PrintToString(moved).substr(0, 200);
    }
}

// A pace that aims at a time (a finish time here) keeps to it as a speed does: each tick moves one of the
// two whole pixels around it, and however long the scroll runs the text stands less than a pixel from where
// the time puts it.
TEST_F(ScrollTick, FractionalPacesThatKeepTimeDoNotDrift) {
    SetPref(gLivePreferences, kPrefPacingMode, kPaceFinishTime);
    for (const double distance : {0.37, 2.71}) {
        ScrollScrollToBeginning(0);
        UseSmoothness(1);
        gScrollDistance = distance;
        SInt64 moved = 0;
        for (int tick = 1; tick <= 3000; ++tick) {
            const SInt32 step = Tick();
            ASSERT_TRUE(-step == SInt32(std::floor(distance)) || -step == SInt32(std::ceil(distance)))
                << "tick " << tick << " at " << distance << " moved " << step;
            moved += step;
            ASSERT_LT(std::abs(double(moved) + tick * distance), 1.0 + 1e-6)
                << "tick " << tick << " at " << distance;
        }
    }
    SetPref(gLivePreferences, kPrefPacingMode, kPaceSpeed);
}

TEST_F(ScrollTick, NonFiniteDistancesAndDivisorsOweNothing) {
    const double nan = std::nan("");
    for (const double distance : {nan, HUGE_VAL, -HUGE_VAL}) {
        UseSmoothness(1);
        gScrollDistance = distance;
        EXPECT_EQ(Tick(), 0);
        EXPECT_EQ(gScrollThis, 0.0);
    }
    UseSmoothness(1);
    gScrollDistance = 2.0;
    gSpeedDivisor = 0.0;
    DoScrollTick(TickCount() + 1);
    EXPECT_TRUE(std::isfinite(gScrollThis));
    gSpeedDivisor = 1.0;
}

TEST_F(ScrollTick, SmoothnessSpacesTheStepsAndZeroNeverMoves) {
    gScrollDistance = 1.0;
    UseSmoothness(7);
    std::vector<SInt32> moved;
    for (int tick = 0; tick < 30; ++tick)
        moved.push_back(Tick());
    for (int tick = 0; tick < 30; ++tick)
        EXPECT_EQ(moved[tick], tick % 10 == 9 ? -10 : 0) << "tick " << tick;

    UseSmoothness(0);
    for (int tick = 0; tick < 30; ++tick)
        Tick();
    EXPECT_EQ(gTimer, 0);
    EXPECT_EQ(gScrollThis, 0.0);
}

// One call that comes two ticks late pays both ticks at once; the steps after it go back to their steady
// size. Before, the countdown stayed at 0 after the late step and every later step paid two ticks after a
// call that moved nothing (0, 4, 0, 4 px for as long as the scroll ran).
TEST_F(ScrollTick, ALateCallPaysItsTicksAndTheStepsAfterItAreSteadyAgain) {
    struct Case {
        SInt32 smoothness;
        SInt32 lateBy; // extra ticks before the late call
    };
    const Case cases[] = {{1, 1}, {1, 3}, {2, 2}, {3, 3}};
    gScrollDistance = 2.0;
    for (const Case& c : cases) {
        ScrollScrollToBeginning(0);
        UseSmoothness(c.smoothness);
        for (int tick = 0; tick < 12; ++tick)
            Tick();
        AdvanceFakeClock(UInt32(c.lateBy));
        Tick();
        std::vector<SInt32> after;
        for (int tick = 0; tick < 12 * c.smoothness; ++tick)
            after.push_back(Tick());
        // The first step after the late one comes within one delay, and from it on one step every delay.
        size_t first = 0;
        while (first < after.size() && after[first] == 0)
            ++first;
        ASSERT_LT(first, size_t(c.smoothness)) << "smoothness " << c.smoothness << ", late by " << c.lateBy;
        for (size_t i = first + 1; i < after.size(); ++i)
            EXPECT_EQ(after[i], (i - first) % size_t(c.smoothness) == 0 ? -2 * c.smoothness : 0)
                << "smoothness " << c.smoothness << ", late by " << c.lateBy << ", tick " << i;
    }
}

TEST_F(ScrollTick, TheHighlightLookAheadLeavesTheOwedPixelsAsTheyWere) {
    gScrollDistance = 1.0;
    UseSmoothness(7);
    SetPref(gLivePreferences, kPrefHighlightKind, kHighlightWord);
    for (int tick = 0; tick < 9; ++tick) {
        Tick();
        EXPECT_EQ(gScrollThis, 0.0) << "tick " << tick;
    }
    EXPECT_EQ(Tick(), -10);
}

TEST_F(ScrollTick, ABookmarkAheadStopsTheTextExactlyAndPausesThroughSlotZero) {
    SetPref(gLivePreferences, kPrefPauseAtBookmarks, 1);
    SetPref(gLivePreferences, kPrefSecondsToPause, 3);
    gScrollDistance = 150.0;
    const auto [offset, distance] = LineAtLeast(-30);
    ASSERT_GT(distance, -150);
    SetBookmark(-1, offset, 0);
    EXPECT_EQ(Tick(), distance);
    EXPECT_EQ(GetScrollDistanceToCharacter(offset), 0) << "the bookmark's line stands exactly at the cue";
    EXPECT_EQ(gScrollThis, 0.0);
    EXPECT_EQ(gSavedMid, 133);
    EXPECT_EQ(gSavedMitem, kPauseToggleItem);
    EXPECT_EQ(gPausedHere, offset);
    EXPECT_TRUE(gForceBreakUpReset);
    EXPECT_EQ(gDelayScroll, 180);

    breakitup = 5;
    TimerAction();
    EXPECT_EQ(gSavedMid, 0) << "the pause toggle ran from slot 0 on the next call";
    EXPECT_TRUE(IsPaused());

    // Paused at the bookmark, the text resumes by itself after three seconds, and leaves the bookmark.
    for (int tick = 1; tick < 180; ++tick) {
        ASSERT_EQ(Tick(), 0) << "tick " << tick;
        ASSERT_TRUE(IsPaused()) << "tick " << tick;
    }
    Tick();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(gDelayScroll, 0);
    EXPECT_EQ(Tick(), -150) << "the bookmark the text paused at does not stop it again";
}

// A script chosen during the show waits for its end in slot 0's place: a bookmark reached meanwhile still
// pauses the text there, and the chosen script goes on waiting rather than being lost to the pause.
TEST_F(ScrollTick, ABookmarkReachedWhileAChosenScriptWaitsPausesAndLeavesItWaiting) {
    SetPref(gLivePreferences, kPrefPauseAtBookmarks, 1);
    gScrollDistance = 150.0;
    const auto [offset, distance] = LineAtLeast(-30);
    SetBookmark(-1, offset, 0);
    gSavedMid = kDocumentScriptsMenuID;
    gSavedMitem = 2;
    gNeedToCheckText = true;
    EXPECT_EQ(Tick(), distance);
    EXPECT_EQ(GetScrollDistanceToCharacter(offset), 0) << "the bookmark's line stands exactly at the cue";
    breakitup = 5;
    TimerAction();
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(gSavedMid, kDocumentScriptsMenuID) << "the chosen script still waits for the show's end";
    EXPECT_EQ(gSavedMitem, 2);
    gSavedMid = gSavedMitem = 0;
    gNeedToCheckText = false;
}

TEST_F(ScrollTick, ABookmarkBeyondThisStepDoesNotStopIt) {
    SetPref(gLivePreferences, kPrefPauseAtBookmarks, 1);
    gScrollDistance = 5.0;
    const SInt32 ahead = LineAtLeast(-30).first;
    SetBookmark(-1, ahead, 0);
    EXPECT_EQ(Tick(), -5);
    EXPECT_EQ(gSavedMid, 0);
    ScrollScrollThisMuch(-200, 0);
    SetPref(gLivePreferences, kPrefScrollDirection, -1);
    const auto [behind, distance] = LineAtLeast(12);
    SetBookmark(-1, behind, 0);
    SInt32 moved = 0;
    while (gSavedMid == 0 && moved < 100) {
        const SInt32 step = Tick();
        ASSERT_TRUE(step == 5 || gSavedMid == 133) << "moved " << moved;
        moved += step;
    }
    EXPECT_EQ(moved, distance) << "reverse stops exactly too";
    EXPECT_EQ(GetScrollDistanceToCharacter(behind), 0);
}

struct RampCase {
    const char* name;
    SInt16 speed, direction;
    SInt32 wanted;
    SInt16 wantedDirection;
    SInt16 step;
    SInt32 rampRate;
    std::vector<std::pair<SInt16, SInt16>> expected; // speed and direction after each call
};

TEST_F(ScrollTick, TheSpeedRampsThroughAReversalWithoutEverStoringANegativeSpeed) {
    const std::vector<RampCase> cases = {
        {"40 forward to 20 reverse, step 5",
         40,
         1,
         20,
         -1,
         5,
         96,
         {{35, 1},
          {30, 1},
          {25, 1},
          {20, 1},
          {15, 1},
          {10, 1},
          {5, 1},
          {0, -1},
          {5, -1},
          {10, -1},
          {15, -1},
          {20, -1},
          {20, -1}}},
        {"a reversal asked at full speed turns as it stops", 3, 1, 3, -1, 0, 91, {{7, -1}, {3, -1}, {3, -1}}},
        {"no ramp step still arrives", 2, 1, 4, 1, 0, 200, {{3, 1}, {4, 1}, {4, 1}}},
        {"slowing down", 30, -1, 18, -1, 5, 96, {{25, -1}, {20, -1}, {18, -1}}},
    };
    SetPref(gLivePreferences, kPrefMomentum, 1);
    SetPref(gLivePreferences, kPrefPacingMode, 0);
    for (const RampCase& c : cases) {
        SetPref(gLivePreferences, kPrefScrollSpeed, c.speed);
        SetPref(gLivePreferences, kPrefScrollDirection, c.direction);
        SetPref(gLivePreferences, kPrefMomentumAmount, c.rampRate);
        gWantScrollAmount = c.wanted;
        gWantScrollDir = c.wantedDirection;
        gScrollDif = c.step;
        for (size_t call = 0; call < c.expected.size(); ++call) {
            Tick();
            EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), c.expected[call].first)
                << c.name << ", call " << call;
            EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), c.expected[call].second)
                << c.name << ", call " << call;
        }
        EXPECT_DOUBLE_EQ(gScrollDistance, c.expected.back().first / 60.0) << c.name;
    }
}

TEST_F(ScrollTick, AtTheEndTheTextLoopsToTheOtherEndOrStays) {
    gScrollDistance = 1.0;
    ScrollScrollToEnd(0);
    const double end = gScrollCurrentPos;
    ASSERT_LT(end, 0.0);
    Tick();
    EXPECT_EQ(gScrollCurrentPos, end) << "without looping the text stays at its end";
    EXPECT_EQ(gIScrolled, 0);
    EXPECT_EQ(gScrollThis, 0.0) << "what could not move is not owed on";

    SetPref(gLivePreferences, kPrefLoopingText, 1);
    Tick();
    EXPECT_GT(gScrollCurrentPos, end) << "forward looping starts again from the beginning";

    SetPref(gLivePreferences, kPrefScrollDirection, -1);
    ScrollScrollToBeginning(0);
    Tick();
    EXPECT_EQ(gScrollCurrentPos, end) << "reverse looping jumps to the end";
}

TEST_F(ScrollTick, PausedCallsNeitherCountDownNorOwePixels) {
    gScrollDistance = 2.0;
    UseSmoothness(7);
    const SInt32 countdown = gTimer;
    PauseOn();
    for (int tick = 0; tick < 50; ++tick)
        Tick();
    EXPECT_EQ(gTimer, countdown);
    EXPECT_EQ(gScrollThis, 0.0);
    PauseOff(0);
    for (int tick = 0; tick < 9; ++tick)
        EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(Tick(), -20) << "ten ticks of motion after the pause, none for the paused ones";
}

TEST_F(ScrollTick, AStartDelayEndsThePauseAfterOneSecondOfCalls) {
    gScrollDistance = 1.0;
    gDelayScroll = 60;
    PauseOn();
    for (int tick = 1; tick < 60; ++tick) {
        Tick();
        ASSERT_TRUE(IsPaused()) << "tick " << tick;
    }
    Tick();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Tick(), -1);
}

TEST_F(ScrollTick, OneTickOfMotionAtMostWhenSkippedTicksAreNotWantedOrTheScrollIsRecorded) {
    gScrollDistance = 2.0;
    for (const bool recording : {false, true}) {
        SetPref(gLivePreferences, kPrefNoSkippedTicks, !recording);
        gScrollToFile = recording;
        AdvanceFakeClock(4);
        EXPECT_EQ(Tick(), -2) << "a call five ticks late still moves by one tick's distance";
        EXPECT_EQ(gScrollThis, 0.0);
    }
}

TEST_F(ScrollTick, AtTheEndOfAQueuedScriptItsPauseAndTheNextScriptFollow) {
    constexpr Size kHeader = 780, kElement = 1060;
    gQueue = NewHandleClear(kHeader + 2 * kElement);
    const UInt32 count = 2;
    std::memcpy(*gQueue + 768, &count, 4);
    const SInt16 pauseSeconds = 2, continues = 1;
    std::memcpy(*gQueue + kHeader + 1048, &pauseSeconds, 2);
    std::memcpy(*gQueue + kHeader + 1052, &continues, 2);
    gLiveDocument.currentScriptItem = 1;
    gScrollDistance = 1.0;
    ScrollScrollToEnd(0);
    ScrollScrollThisMuch(3, 0);
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_EQ(Tick(), -1);
    EXPECT_FALSE(skiptonext);
    Tick();
    EXPECT_EQ(gDelayScroll, 120);
    EXPECT_TRUE(skiptonext);
    EXPECT_EQ(nexttoskipto, 2);
}

// A queue of scripts whose ends are all in view from the start: each still ends when the scroll runs, and the
// queue walks on from it as the elements say, in the scroll's direction, each end acting once.
TEST_F(ScrollTick, AQueueOfScriptsShorterThanTheWindowRunsThroughToTheLast) {
    struct Case {
        const char* name;
        SInt16 direction;
        SInt32 first;
        std::vector<UInt16> autoStart;
        SInt32 held; // where the queue waits paused, 0 when it runs straight through
        SInt32 last;
    };
    const Case cases[] = {
        {"forward, each starting by itself", 1, 1, {1, 1, 1}, 0, 3},
        {"a script that waits paused holds the queue there", 1, 1, {1, 0, 1}, 2, 3},
        {"backward from the last", -1, 3, {1, 1, 1}, 0, 1},
    };
    const std::vector<std::string> names = {"One.txt", "Two.txt", "Three.txt"};
    for (const std::string& name : names)
        home.WriteFile(name, "Script " + name + "\n");
    // The timer's part in one tick: the scroll step, then the next script when one is due.
    const auto tick = [] {
        AdvanceFakeClock(1);
        DoScrollTick(TickCount());
        OpenNextQueueScript();
    };
    const auto tickUntil = [&](const auto& done) {
        for (int ticks = 0; ticks < 2000 && !done(); ++ticks)
            tick();
        return done();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopScroll();
        if (gQueue) DisposeHandle(gQueue);
        gQueue = CreateNewQueue(3);
        for (SInt32 i = 0; i < 3; ++i) {
            SetQueueElementFile(gQueue, i, names[size_t(i)], home.path() + "/");
            SetQueueFlag(gQueue, i, QueueFlag::AutoStart, c.autoStart[size_t(i)]);
        }
        // The last script pauses at its end; were its end to act again, it would pause again.
        SetQueueFlag(gQueue, c.last - 1, QueueFlag::PauseAtEnd, 1);
        ASSERT_TRUE(SetScriptMenu(true));
        gLiveDocument.currentScriptItem = 0;
        ASSERT_EQ(DoCommand(MakeMenuCommand(gScriptsMenuExists, SInt16(c.first))), 0);
        ASSERT_EQ(gDocument.currentScriptItem, c.first);
        SetPref(gLivePreferences, kPrefScrollDirection, c.direction);
        StartScroll(1);
        gScrollDistance = 5.0;
        UseSmoothness(1);
        for (int ticks = 0; ticks < 100; ++ticks)
            tick();
        EXPECT_EQ(gDocument.currentScriptItem, c.first) << "a paused scroll does not end its script";
        PauseOff(0);
        if (c.held != 0) {
            ASSERT_TRUE(tickUntil([&] { return gDocument.currentScriptItem == c.held; }));
            for (int ticks = 0; ticks < 200; ++ticks)
                tick();
            EXPECT_EQ(gDocument.currentScriptItem, c.held);
            EXPECT_TRUE(IsPaused());
            PauseOff(0);
        }
        ASSERT_TRUE(tickUntil([&] { return gDocument.currentScriptItem == c.last; }))
            << "stopped at " << gDocument.currentScriptItem;
        EXPECT_EQ(gLiveDocument.outName, names[size_t(c.last - 1)]);
        ASSERT_TRUE(tickUntil([&] { return IsPaused(); })) << "the last script's end";
        ASSERT_TRUE(tickUntil([&] { return !IsPaused(); })) << "its pause at the end";
        for (int ticks = 0; ticks < 200; ++ticks) {
            tick();
            ASSERT_FALSE(IsPaused()) << "the end paused again after " << ticks << " ticks";
        }
        EXPECT_EQ(gDocument.currentScriptItem, c.last);
        EXPECT_FALSE(skiptonext);
    }
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
}

// A queued script that goes on to the next is read to its end, long or short: its end, and the pause there,
// come when its last line has scrolled up to the cue, however positions count (a long one does not end as
// its last line comes into view at the bottom, a short one does not carry it on past the cue to the top), and
// only after the pause does the next script follow.
TEST_F(ScrollTick, AQueuedScriptScrollsItsLastLineUpToTheCueBeforeItsPauseAndTheNextScript) {
    std::string longOpening;
    for (int line = 1; line <= 60; ++line)
        longOpening += "Opening " + std::to_string(line) + "\n";
    longOpening += "Opening three\n\n";
    struct Case {
        const char* name;
        std::string opening;
        double distance;
        bool shorterThanTheWindow;
    };
    const Case cases[] = {
        {"short", "Opening one\nOpening two\nOpening three\n\n", 2.0, true},
        {"long", longOpening, 20.0, false},
    };
    home.WriteFile("Closing.txt", "Closing one\nClosing two\n");
    const auto tick = [] {
        AdvanceFakeClock(1);
        DoScrollTick(TickCount());
        OpenNextQueueScript();
    };
    for (const Case& c : cases) {
        home.WriteFile("Opening.txt", c.opening);
        for (const SInt16 fromCue : {SInt16(0), SInt16(1)}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (fromCue ? ", counted from the cue" : ", from the top"));
            StopScroll();
            SetPref(gLivePreferences, kPrefPositionsFromCue, fromCue);
            if (gQueue) DisposeHandle(gQueue);
            gQueue = CreateNewQueue(2);
            SetQueueElementFile(gQueue, 0, "Opening.txt", home.path() + "/");
            SetQueueElementFile(gQueue, 1, "Closing.txt", home.path() + "/");
            SetQueueFlag(gQueue, 0, QueueFlag::PauseAtEnd, 1);
            ASSERT_TRUE(SetScriptMenu(true));
            gLiveDocument.currentScriptItem = 0;
            ASSERT_EQ(DoCommand(MakeMenuCommand(gScriptsMenuExists, 1)), 0);
            StartScroll(1);
            while (ContinueScrollTextLayout()) {
            }
            PauseOff(0);
            UseSmoothness(1);
            ScrollScrollToBeginning(0);
            ASSERT_EQ(gScrollTextHeight < gScrollTextRectHeight, c.shorterThanTheWindow);
            gScrollDistance = c.distance;
            const SInt32 lastLine = WEOffsetToLine(SInt32(c.opening.rfind("Opening three")), ScrollWEHandle);
            const auto lastLineTop = [&] {
                LongPoint place{};
                SInt16 height = 0;
                WEGetPoint(WELineToOffset(lastLine, ScrollWEHandle), 0, &place, &height, ScrollWEHandle);
                return std::pair<SInt32, SInt32>(place.v - GetScrollLeadingEdge(), height);
            };
            ASSERT_GT(lastLineTop().first, 0);
            int ticks = 0;
            for (; ticks < 5000 && !IsPaused(); ++ticks)
                tick();
            ASSERT_TRUE(IsPaused()) << "the opening's end";
            EXPECT_GT(ticks, 10) << "it scrolled there step by step";
            EXPECT_EQ(gDocument.currentScriptItem, 1) << "the opening stays on air through its pause";
            const auto [top, height] = lastLineTop();
            EXPECT_EQ(top, LineTopAtCue(GetCueScrollRectPosition(), height, gScrollTextRectHeight))
                << "its last line stands at the cue";
            for (ticks = 0; ticks < 2000 && gDocument.currentScriptItem == 1; ++ticks)
                tick();
            EXPECT_GE(ticks, 55) << "the next script waits for the pause of a second";
            EXPECT_EQ(gDocument.currentScriptItem, 2);
            EXPECT_EQ(gLiveDocument.outName, "Closing.txt");
        }
    }
    SetPref(gLivePreferences, kPrefPositionsFromCue, 0);
}

} // namespace

namespace {

// With positions counted from the cue the scroll goes on until the last line has come up to the cue; without,
// it stops when the last line reaches the bottom of the text area.
TEST_F(ScrollTick, TheLastLineComesUpToTheCueOnlyWhenPositionsCountFromTheCue) {
    for (const SInt16 fromCue : {SInt16(0), SInt16(1)}) {
        StopScroll();
        SetPref(gLivePreferences, kPrefPositionsFromCue, fromCue);
        StartScroll(1);
        PauseOff(0);
        UseSmoothness(1);
        ScrollScrollToBeginning(0);
        gScrollDistance = 40.0;
        // On until the text has stood still for a while.
        int ticks = 0, still = 0;
        for (; still < 30 && ticks < 20'000; ++ticks)
            still = Tick() == 0 ? still + 1 : 0;
        ASSERT_GT(ticks, 300) << fromCue;
        ASSERT_LT(ticks, 20'000) << fromCue;
        LongPoint last;
        SInt16 lineHeight = 0;
        WEGetPoint(WEGetTextLength(ScrollWEHandle) - 1, 0, &last, &lineHeight, ScrollWEHandle);
        const SInt32 lastBottom = last.v + lineHeight - GetScrollLeadingEdge();
        const SInt32 stop = fromCue ? GetCueScrollRectPosition() : gScrollTextRectHeight;
        EXPECT_NEAR(lastBottom, stop, lineHeight) << (fromCue ? "from the cue" : "from the top");
        if (fromCue) {
            EXPECT_LT(stop + lineHeight, gScrollTextRectHeight) << "the cue stands above the bottom";
        }
    }
}

} // namespace

namespace {

struct RateCase {
    double hz;
    double pixelsPerSecond;
};

// The loop timer on a display of each rate, following its frames (or, without a counter, its own clock at
// the rate the screen states): one step per frame, the pace in pixels per second whatever the rate. Every
// frame moves the same whole pixels: exactly the pace where it is a whole number of pixels per frame,
// otherwise the whole step nearest to it.
class ScrollAtDisplayRates : public ScrollTick {
  protected:
    // The pixels the text moved on each of `frames` frames of a display at `hz` (the first second left out,
    // while the timer starts).
    std::vector<SInt32> Scroll(double hz, double pixelsPerSecond, bool counter, int frames) {
        const UInt64 period = UInt64(std::llround(1e6 / hz));
        UseFakeDisplayFrames(period, counter);
        ScrollScrollToBeginning(0);
        InstallLoopTimer(kScrollTimerInterval);
        UseSmoothness(1);
        gScrollDistance = pixelsPerSecond / 60;
        std::vector<SInt32> moved;
        const UInt64 start = MonotonicMicroseconds();
        double before = gScrollCurrentPos;
        const SInt64 wander[] = {0, 600, -500, 900, -800};
        const int warmUp = int(hz);
        for (int msc = 1; msc <= warmUp + frames; ++msc) {
            const double frame = double(start) + double(msc) * 1e6 / hz;
            // Frames wander by up to 0.9 ms, less on the fastest displays (a fifth of a frame at 240 Hz).
            const double scale = std::min(1.0, 144 / hz);
            const UInt64 at = UInt64(frame + (counter ? scale * double(wander[msc % 5]) : 0));
            while (MonotonicMicroseconds() < at) {
                AdvanceFakeClockMicroseconds(std::min<UInt64>(500, at - MonotonicMicroseconds()));
                ProcessPendingEvents();
            }
            if (counter) DeliverFakeDisplayFrame(UInt64(msc), at);
            ProcessPendingEvents();
            if (msc > warmUp) moved.push_back(SInt32(std::lround(before - gScrollCurrentPos)));
            before = gScrollCurrentPos;
        }
        RemoveLoopTimer();
        UseFakeDisplayFrames(0);
        return moved;
    }
};

TEST_F(ScrollAtDisplayRates, EveryFrameMovesTheSameWholePixelsAndThePaceHolds) {
    const RateCase cases[] = {{50, 3600}, {60, 3600}, {75, 3600}, {120, 3600}, {144, 3600},
                              {50, 150},  {75, 150},  {144, 288}, {120, 120}};
    for (const bool counter : {true, false}) {
        for (const RateCase& c : cases) {
            const double perFrame = c.pixelsPerSecond / c.hz;
            ASSERT_EQ(perFrame, std::round(perFrame));
            const std::vector<SInt32> moved = Scroll(c.hz, c.pixelsPerSecond, counter, int(c.hz));
            ASSERT_EQ(moved.size(), size_t(c.hz));
            for (size_t i = 0; i < moved.size(); ++i)
                ASSERT_EQ(moved[i], SInt32(perFrame)) << c.hz << " Hz, " << c.pixelsPerSecond
                                                      << " px/s, counter " << counter << ", frame " << i;
        }
    }
}

// Speeds that are no whole number of pixels a frame, through the loop timer on wandering frames: each frame
// moves one of the two whole pixels around the pace, and the speed is the one set, not a whole step near it.
TEST_F(ScrollAtDisplayRates, ASpeedBetweenWholeStepsMovesAtItsOwnPace) {
    const RateCase cases[] = {{60, 45},   {60, 100}, {60, 130}, {60, 150},  {75, 100},
                              {144, 100}, {50, 29},  {50, 130}, {59.94, 90}};
    for (const bool counter : {true, false}) {
        for (const RateCase& c : cases) {
            const double perFrame = c.pixelsPerSecond / c.hz;
            const int frames = int(c.hz * std::max(2.0, 110 / c.pixelsPerSecond));
            const std::vector<SInt32> moved = Scroll(c.hz, c.pixelsPerSecond, counter, frames);
            ASSERT_EQ(moved.size(), size_t(frames));
            double total = 0;
            for (size_t i = 0; i < moved.size(); ++i) {
                ASSERT_TRUE(moved[i] == SInt32(std::floor(perFrame)) ||
                            moved[i] == SInt32(std::ceil(perFrame)))
                    << c.hz << " Hz, " << c.pixelsPerSecond << " px/s, counter " << counter << ", frame " << i
                    << " moved " << moved[i];
                total += moved[i];
            }
            EXPECT_NEAR(total * c.hz / frames, c.pixelsPerSecond, 0.01 * c.pixelsPerSecond)
                << c.hz << " Hz, counter " << counter;
        }
    }
}

// Every frame of a display at `hz`, each due on time, runs the scroll tick as the loop timer's fire does:
// the frame clock turns the fire's due time into the scroll's tick.
class FramesAtRate {
  public:
    explicit FramesAtRate(double hz) : hz_(hz), start_(MonotonicMicroseconds()) {}

    // The next frame's step; the pixels it moved the text on.
    double Next() {
        const UInt64 due = start_ + UInt64(std::llround(double(++frame_) * 1e6 / hz_));
        AdvanceFakeClockMicroseconds(due - MonotonicMicroseconds());
        const double before = gScrollCurrentPos;
        gLoopTimerDueMicros = due;
        gLoopTimerFramesPerSecond = hz_;
        DoScrollTick(ScrollFrameTick(TickCount()));
        gLoopTimerDueMicros = 0;
        return before - gScrollCurrentPos;
    }

  private:
    double hz_;
    UInt64 start_;
    SInt64 frame_ = 0;
};

// Speeds from 1 to 600 pixels a second (every one up to 60, then every seventh), set as the keys and dialogs
// set them, at each display rate: each frame moves one of the two whole pixels around speed / rate (only
// that one where it is whole), the text never stands a pixel or more from where the speed puts it, and over
// a run long enough for a pixel to be under 1 % of the way the mean is within 1 % of the speed.
TEST_F(ScrollTick, EverySpeedMovesAtItsOwnPaceOnEveryDisplayRate) {
    SetPref(gLivePreferences, kPrefPacingMode, kPaceSpeed);
    for (const double hz : {50.0, 60.0, 75.0, 120.0, 144.0}) {
        for (SInt32 speed = 1; speed <= 600; speed += speed < 60 ? 1 : 7) {
            ScrollScrollToBeginning(0);
            ChangeScrollSpeed(speed);
            UseSmoothness(1);
            const double perFrame = speed / hz;
            const double lower = std::floor(perFrame), upper = std::ceil(perFrame);
            FramesAtRate frames(hz);
            // The first frame starts the frame clock from the clock's tick; the speed's place is counted from
            // where it left the text, with what it still owed.
            frames.Next();
            const double from = gScrollCurrentPos;
            const double place = gScrollCurrentPos + gScrollThis;
            const int count = int(std::ceil(hz * std::max(0.5, 101.0 / speed)));
            for (int frame = 1; frame <= count; ++frame) {
                const double moved = frames.Next();
                ASSERT_TRUE(moved == lower || moved == upper)
                    << speed << " px/s at " << hz << " Hz moved " << moved << " on frame " << frame;
                const double wanted = place - frame * perFrame;
                ASSERT_LT(std::fabs(gScrollCurrentPos - wanted), 1.0 + 1e-6)
                    << speed << " px/s at " << hz << " Hz, frame " << frame;
            }
            const double mean = (from - gScrollCurrentPos) * hz / count;
            ASSERT_NEAR(mean, speed, 0.01 * speed) << speed << " px/s at " << hz << " Hz";
        }
    }
}

} // namespace
