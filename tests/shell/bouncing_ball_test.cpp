// The bouncing ball on the started prompter: set up and ended with the scroll, painted by a tick into the
// composed frame in every output and taken off again without a trace, landing on each syllable when its
// recorded time comes; the exact character under the cue and the exact distance to a character.
#include "foundation/media_movies.h"
#include "foundation/syllable_arrays.h"
#include "media/playing_media.h"
#include "platform/media_players.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/bouncing_ball.h"
#include "scroll/cue_marker.h"
#include "scroll/exact_text_places.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "shell/mode_switching.h"
#include "shell/program_fixture.h"
#include "support/port_pixels.h"
#include "textengine/text_engine.h"

#include <vector>

namespace {

class BouncingBall : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        UseScript("The first line of the script\rA second line here\rAnd the third one\rFour\r");
    }
    void TearDown() override {
        finishballs();
        ProgramTest::TearDown();
    }
    static SInt16 LineHeight(SInt32 line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        LongPoint point{};
        SInt16 height = 0;
        WEGetPoint(start, 0, &point, &height, ScrollWEHandle);
        return height;
    }
    static SInt32 LineStart(SInt32 line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        return start;
    }
    static SInt32 LineLength(SInt32 line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        return end - start;
    }
    static SInt32 LineTop(SInt32 line) {
        LongPoint point{};
        WEGetPoint(LineStart(line), 0, &point, nullptr, ScrollWEHandle);
        return SInt32(point.v);
    }
    // Scrolls in a red ball over the text, with the cue (and the text's start) in the middle of the window,
    // so that the ball hops inside the text rectangle.
    static void UseRedBall() {
        SetPref(gLivePreferences, kPrefPositionsFromCue, 1);
        SetPref(gLivePreferences, kPrefCuePositionKind, 0);
        SetPref(gLivePreferences, kPrefHighlightKind, kHighlightBall);
        SetPref(gLivePreferences, kPrefHighlightColor, RGBColor{0xFFFF, 0, 0});
        SetPref(gLivePreferences, kPrefScrollDirection, 1);
    }
    static bool IsBall(UInt32 pixel) { return (pixel & 0xFFFFFF) == 0xFF0000; }
    // The pixels of the text rectangle of a port, row by row.
    static std::vector<UInt32> TextPixels(CGrafPtr port) { return RectPixels(port, gScrollTextRect); }
    // The ball's bounds in a port's text rectangle, and how many of its pixels there are.
    static Rect BallBounds(CGrafPtr port, long* count = nullptr) {
        Rect bounds{32767, 32767, -32768, -32768};
        long n = 0;
        const Rect& t = gScrollTextRect;
        for (SInt16 v = t.top; v < t.bottom; ++v)
            for (SInt16 h = t.left; h < t.right; ++h)
                if (IsBall(GetPortPixel(port, h, v))) {
                    ++n;
                    bounds =
                        Rect{std::min(bounds.top, v), std::min(bounds.left, h),
                             std::max(bounds.bottom, SInt16(v + 1)), std::max(bounds.right, SInt16(h + 1))};
                }
        if (count) *count = n;
        return n ? bounds : Rect{};
    }
    // The middle of a syllable along its line.
    static SInt32 SyllableMiddle(SInt32 syllable) {
        LongPoint a{}, b{};
        WEGetPoint(SyllableArrayAccessor(mySyllableArray, syllable, kSyllableStart, myWordLineArray), 0, &a,
                   nullptr, ScrollWEHandle);
        WEGetPoint(SyllableArrayAccessor(mySyllableArray, syllable, kSyllableEnd, myWordLineArray), 0, &b,
                   nullptr, ScrollWEHandle);
        return SInt32((a.h + b.h) / 2);
    }
};

TEST_F(BouncingBall, IsReadyFromItsSetUpToItsEnd) {
    SetPref(gLivePreferences, kPrefHighlightKind, kHighlightBall);
    InitializeBalls();
    EXPECT_TRUE(gBallsReady);
    BallTimerAction();
    DrawBall();
    finishballs();
    EXPECT_FALSE(gBallsReady);
    BallTimerAction(); // nothing to move once ended
}

TEST_F(BouncingBall, ExactDistanceCountsTheLinesBetween) {
    const SInt32 reading = GetScrollReadPositionCharacter();
    const SInt32 readingLine = WEOffsetToLine(reading, ScrollWEHandle);
    ASSERT_EQ(reading, LineStart(readingLine)) << "the text starts at the reading position";
    const SInt32 next = readingLine + 1, afterNext = readingLine + 2;
    struct Case {
        const char* name;
        SInt32 offset;
        double distance;
    };
    const Case cases[] = {
        {"the reading character itself", reading, 0},
        {"the start of the next line", LineStart(next), -double(LineHeight(readingLine))},
        {"two lines on", LineStart(afterNext), -double(LineHeight(readingLine) + LineHeight(next))},
        {"a negative offset", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(CalculateExactDistanceToChar(c.offset), c.distance);
    }
    // Along the reading line the distance grows with the share of the line passed.
    const SInt32 middle = (LineStart(readingLine) + LineStart(next)) / 2;
    const double along = CalculateExactDistanceToChar(middle);
    EXPECT_LT(along, 0);
    EXPECT_GT(along, -double(LineHeight(readingLine)));
}

// The cue's place in its line's height gives the share of the line's characters passed; the pixels still
// owed carry it into the next line forward (negative) or the one before backward.
TEST_F(BouncingBall, ExactOffsetPlacesTheCueWithinItsLine) {
    UseScript("abcdefghijklmnopqrs\rABCDEFGHIJKLMNOPQRS\r0123456789012345678\rzyxwvutsrqponmlkjih\r");
    const SInt32 height = LineHeight(1);
    ASSERT_GT(height, 3);
    // The cue half way down line 1.
    const SInt32 cue = GetCueScrollRectPosition() + gScrollDestinationRect.top;
    ScrollScrollThisMuch(cue - (LineTop(1) + height / 2), 1);
    ASSERT_EQ(cue - LineTop(1), height / 2);
    struct Case {
        const char* name;
        SInt16 ahead;
        double owed;
        SInt32 line;
        double share; // of the line's characters
    };
    const Case cases[] = {
        {"at the cue", 0, 0, 1, 0.5},
        {"nothing owed", 1, 0, 1, 0.5},
        {"a quarter line owed forward", 1, -height / 4.0, 1, 0.75},
        {"a line owed forward", 1, -double(height), 2, 0.5},
        {"a line owed backward", 1, double(height), 0, 0.5},
        {"owing is ignored unless ahead", 0, -double(height), 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gScrollThis = c.owed;
        SInt32 line = -1;
        const SInt32 offset = FindScrollExactOffset(c.ahead, &line);
        EXPECT_EQ(line, c.line);
        EXPECT_NEAR(offset, LineStart(c.line) + c.share * LineLength(c.line), 1.5);
    }
    gScrollThis = 0;
}

// In every output that is composed offscreen the ball is painted into the composed frame (which the window
// shows); the plain output draws it straight on the window. Each tick puts back the pixels it covered: once
// taken off, the frame is exactly as before.
TEST_F(BouncingBall, IsPaintedIntoTheFrameAndLeavesNoTrace) {
    struct Output {
        const char* name;
        SInt16 mirror, flip, rotation;
        bool composed;
    };
    const Output outputs[] = {
        {"upright", 0, 0, 0, false},
        {"mirrored", 1, 0, 0, true},
        {"flipped", 0, 1, 0, true},
        {"turned", 0, 0, 1, true},
    };
    UseRedBall();
    for (const Output& o : outputs) {
        SCOPED_TRACE(o.name);
        SetPref(gLivePreferences, kPrefMirror, o.mirror);
        SetPref(gLivePreferences, kPrefFlip, o.flip);
        SetPref(gLivePreferences, kPrefRotation, o.rotation);
        StartScroll(1);
        PauseOff(0);
        ASSERT_TRUE(gBallsReady);
        ASSERT_EQ(gOffscreenExtraWindow != nullptr, o.composed);
        CGrafPtr window = GetWindowPort(ScrollWindow());
        CGrafPtr frame = o.composed ? gOffscreenExtraWindow : window;
        HideBall();
        const std::vector<UInt32> before = TextPixels(frame);
        for (int tick = 0; tick < 4; ++tick) {
            AdvanceFakeClock(3);
            BallTimerAction();
            long inFrame = 0, onWindow = 0;
            const Rect frameBall = BallBounds(frame, &inFrame);
            const Rect windowBall = BallBounds(window, &onWindow);
            EXPECT_GT(inFrame, 20) << "tick " << tick;
            EXPECT_EQ(onWindow, inFrame) << "tick " << tick;
            EXPECT_TRUE(frameBall == windowBall) << "tick " << tick;
        }
        HideBall();
        EXPECT_TRUE(TextPixels(frame) == before);
        BallTimerAction();
        finishballs();
        long left = 0;
        BallBounds(frame, &left);
        EXPECT_EQ(left, 0) << "the ball comes off when it ends";
        StopScroll();
        EXPECT_FALSE(gBallsReady);
    }
}

// Synchronised to the music, a hop starts on the syllable due at the music's time and lands on the next
// one when that one's recorded time comes.
TEST_F(BouncingBall, SynchronisedHopLandsOnTheNextSyllableAtItsTime) {
    UseScript("cat dog sun hat map\rbox red top fan jam\rcup pen web rod kit\r");
    UseFakeMediaPlayers();
    home.WriteFile("song.wav", "");
    AddFakeMediaFile(home.path() + "/song.wav", MediaFileInfo{false, true, 0, 0, 60000});
    gTheMusic = GetTheMusic("song.wav", home.path(), "", nullptr, nullptr);
    ASSERT_NE(gTheMusic, nullptr);
    UseRedBall();
    SetPref(gLivePreferences, kPrefPacingMode, kPacingKaraoke);
    StartScroll(1);
    PauseOff(0);
    StopMovie(gTheMusic);
    ASSERT_TRUE(gBallsReady);
    ASSERT_GE(gTotalSyllables, 6);
    for (SInt32 k = 0; k < gTotalSyllables; ++k)
        SyllableArraySetter(mySyllableArray, k, 600 + 30 * k, kSyllableTime);
    auto musicAt = [](SInt32 ticks) { SetMovieTimeValue(gTheMusic, SInt32(ticks * gMusicTimePerTick)); };
    auto ballMiddle = [&] {
        BallTimerAction();
        const Rect ball = BallBounds(GetWindowPort(ScrollWindow()));
        return (ball.left + ball.right) / 2;
    };
    // Syllable 3 is due; its hop to syllable 4 lasts the 30 ticks between their times.
    musicAt(600 + 30 * 3 + 1);
    BounceBallToWordAtCue(1, 0);
    musicAt(600 + 30 * 3);
    EXPECT_NEAR(ballMiddle(), SyllableMiddle(3), 1.5);
    musicAt(600 + 30 * 4);
    EXPECT_NEAR(ballMiddle(), SyllableMiddle(4), 1.5);
    StopScroll();
    gTheMusic = CloseTheMusic(gTheMusic);
}

} // namespace
