// The information strip's live values: the times in whole seconds rounded up, the finish time and the
// position bar when the pace or the text gives no end, and the strip drawn in every output.
#include "scroll/info_strip.h"

#include "platform/clock.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "session/live_document.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"

#include "prompter_fixture.h"
#include "session/live_show.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Turns the Pascal string that GetInfoFieldText fills into a std::string, so the tests can compare
// a field with plain literals.
std::string FieldText(SInt16 field) {
    Str255 text;
    GetInfoFieldText(field, text);
    return std::string(PStringView(text));
}

// The strip reads its values from scroll globals, so the tests set those directly. This fixture
// puts four of them back afterwards; preferences, the mode and the moving-tick count are not among
// them, and tests that change those reset them themselves where it matters.
class InfoStrip : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        // Taken after the base SetUp, so these are the values the base left. The order here is the
        // index order TearDown uses. The 32-bit integers survive the trip through double exactly.
        saved = {gScrollCurrentPos, double(gScrollExtraHeight), gAverageScrollDistance, double(gDelayScroll)};
    }
    void TearDown() override {
        // Put back before the base TearDown runs, so that it works with the values its own SetUp
        // left.
        gScrollCurrentPos = saved[0];
        gScrollExtraHeight = SInt32(saved[1]);
        gAverageScrollDistance = saved[2];
        gDelayScroll = SInt32(saved[3]);
        PrompterFixture::TearDown();
    }
    std::array<double, 4> saved{};
};

TEST_F(InfoStrip, TimesAreWholeSecondsRoundedUpAndTheFinishIsDashesWithoutAnEnd) {
    // Forward, so the finish field reads "Finish in"; going back it reads "Top in".
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    struct Case {
        const char* name;
        SInt32 delay;
        double position;
        SInt32 extra;
        double pace;
        const char* start;
        const char* finish;
    };
    // A NaN compares unequal to 0 and is neither above nor below it, so a plain test for speed 0
    // does not catch it; it has a case of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Sixty ticks make a second, and the start delay counts towards the finish too: 61 ticks give
    // 2 seconds in both fields. Half way, 1200 - 600 = 600 pixels at 2 a tick are 300 ticks, or 5
    // seconds. From a minute and a half the form changes: 5400 ticks are 90 seconds, 0:01:30. The
    // hours run on past a day: 10648680 ticks are 177478 seconds, 49:17:58. A negative extra
    // height counts as nothing left, not as a negative time.
    const Case cases[] = {
        {"61 ticks of delay", 61, 0, 0, 2, "Start in 2 seconds", "Finish in 2 seconds"},
        {"60 ticks of delay", 60, 0, 0, 2, "Start in 1 second", "Finish in 1 second"},
        {"half way at 2 px a tick", 0, -600, 1200, 2, "Start in 0 seconds", "Finish in 5 seconds"},
        {"speed 0", 0, 0, 1200, 0, "Start in 0 seconds", "Finish in --"},
        {"speed not a number", 0, 0, 1200, nan, "Start in 0 seconds", "Finish in --"},
        {"a text shorter than the window", 0, 0, -40, 2, "Start in 0 seconds", "Finish in 0 seconds"},
        {"a minute and a half", 0, 0, 5400, 1, "Start in 0 seconds", "Finish in 0:01:30"},
        {"two days at a crawl", 0, 0, 10648680, 1, "Start in 0 seconds", "Finish in 49:17:58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gDelayScroll = c.delay;
        gScrollCurrentPos = c.position;
        gScrollExtraHeight = c.extra;
        gAverageScrollDistance = c.pace;
        EXPECT_EQ(FieldText(kInfoStart), c.start);
        EXPECT_EQ(FieldText(kInfoFinish), c.finish);
    }
    gLiveShow.mode = 0;
    EXPECT_EQ(GetScrollTicksPassed(), 0);
    EXPECT_EQ(FieldText(kInfoTimer), "Scrolled 0 seconds");
    EXPECT_EQ(FieldText(kInfoMode), "Editing");
    // Paused and running are states of scrolling: editing shows neither beside "Editing".
    for (SInt16 mode : {kScrollOff, kScrollOn, kScrollOnEditable}) {
        SCOPED_TRACE(mode);
        gLiveShow.mode = mode;
        // The pause is set and lifted in each mode, edit mode included, so an empty field there
        // comes from the mode and not from the pause state.
        PauseOn();
        EXPECT_EQ(FieldText(kInfoPause), mode == kScrollOff ? "" : "Paused");
        PauseOff(0);
        EXPECT_EQ(FieldText(kInfoPause), mode == kScrollOff ? "" : "Running");
    }
    gLiveShow.mode = kScrollOff;
    // The end field shows the live document's file name.
    gLiveDocument.fileName = "News at six";
    EXPECT_EQ(FieldText(kInfoEnd), "News at six");
}

// Going back, the text comes to its top: the strip says how long that takes, not when the script finishes.
TEST_F(InfoStrip, GoingBackTheStripSaysWhenTheTextIsAtItsTop) {
    // Without a start delay the times below come from the distance alone.
    gDelayScroll = 0;
    gScrollExtraHeight = 1200;
    gAverageScrollDistance = 2;
    struct Case {
        SInt16 direction;
        double position;
        const char* finish;
    };
    // Forward, the distance left is the extra height plus the (negative) position; back, it is the
    // position without its sign. So -600 is 600 pixels from either end, 5 seconds at 2 a tick,
    // while -130 going back is 65 ticks and rounds up to 2 seconds. At position 0 the way back is
    // 0 but the way forward is 1200 pixels, 10 seconds.
    const Case cases[] = {
        {1, -600, "Finish in 5 seconds"}, {-1, -600, "Top in 5 seconds"}, {-1, -130, "Top in 2 seconds"},
        {-1, 0, "Top in 0 seconds"},      {1, 0, "Finish in 10 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.finish));
        SetPref(gLivePreferences, kPrefScrollDirection, c.direction);
        gScrollCurrentPos = c.position;
        EXPECT_EQ(FieldText(kInfoFinish), c.finish);
    }
    // Without a pace the way back has no end time either, and the dashes keep the "Top in"
    // wording.
    SetPref(gLivePreferences, kPrefScrollDirection, -1);
    gAverageScrollDistance = 0;
    EXPECT_EQ(FieldText(kInfoFinish), "Top in --");
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
}

// "Scrolled" is the time the text moved: the ticks while it waits paused (at the start, at a bookmark),
// counts down its start delay or stands at its end are not counted, and "Running" shows only while it moves.
TEST_F(InfoStrip, ScrolledCountsOnlyTheTimeTheTextMoved) {
    // One stretch of the show: the three conditions that hold the text still, how many ticks pass
    // under them, and the running total expected afterwards.
    struct Step {
        const char* name;
        bool paused;
        SInt32 delay;
        bool atEnd;
        UInt32 ticks;
        SInt32 counted;
        const char* state;
    };
    // The totals add up from step to step, so the order matters: 90 ticks running, still 90 after
    // 3000 paused, 120 after 30 more. The start delay and the text's end show "Paused" although
    // the pause itself is off.
    const Step steps[] = {
        {"waiting paused at the start", true, 0, false, 600, 0, "Paused"},
        {"counting down the start delay", false, 120, false, 120, 0, "Paused"},
        {"running", false, 0, false, 90, 90, "Running"},
        {"held at a bookmark", true, 0, false, 3000, 90, "Paused"},
        {"running again", false, 0, false, 30, 120, "Running"},
        {"standing at its end", false, 0, true, 6000, 120, "Paused"},
    };
    gLiveShow.mode = kScrollOn;
    RestartTextMovingCount(1000);
    // The clock starts at the tick the count was restarted with, so the first call is exactly one
    // tick later.
    UInt32 now = 1000;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The pause, the delay and the end mark are all set anew for each step, so none is left
        // over from the step before.
        s.paused ? PauseOn() : PauseOff(0);
        gDelayScroll = s.delay;
        NoteTextAtEnd(s.atEnd);
        // Read before any tick of the step is counted: the state follows the conditions at once
        // and does not wait for the count.
        EXPECT_EQ(FieldText(kInfoPause), s.state);
        for (UInt32 tick = 0; tick < s.ticks; ++tick)
            CountTextMovingTicks(++now);
        EXPECT_EQ(GetScrollTicksPassed(), s.counted);
    }
    EXPECT_EQ(FieldText(kInfoTimer), "Scrolled 2 seconds");
    RestartTextMovingCount(now);
    EXPECT_EQ(FieldText(kInfoTimer), "Scrolled 0 seconds") << "a new scroll counts from nothing";
    gLiveShow.mode = kScrollOff;
    // The fixture does not reset the end mark, and left set it would hold the text as standing
    // still for whatever runs next.
    NoteTextAtEnd(false);
}

// The strip is drawn again on the scroll tick that changes what it reads: a pause, a start, a turn of the
// direction, a second more scrolled; ticks that change none of it draw nothing.
TEST_F(InfoStrip, TheStripIsDrawnAgainAsSoonAsWhatItReadsChanges) {
    SetPref(gLivePreferences, kPrefShowInformation, 1);
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    OpenAt(Rect{100, 100, 400, 700});
    // With an empty strip rectangle there would be nothing to draw and the checks below would mean
    // little, so the test stops here.
    ASSERT_FALSE(EmptyRect(&gInfoRect));
    gLiveShow.mode = kScrollOn;
    gDelayScroll = 0;
    // At pace 0 the finish field stays at dashes, so it cannot change by itself and make the strip
    // out of date between steps.
    gAverageScrollDistance = 0;
    PauseOn();
    RestartTextMovingCount(1000);
    RedrawInfoStripWhenChanged();
    EXPECT_FALSE(InfoStripOutOfDate()) << "drawn";
    UInt32 now = 1000;
    // The clock is captured by reference, so each run goes on from the tick where the last one
    // stopped.
    const auto run = [&now](UInt32 ticks) {
        for (UInt32 tick = 0; tick < ticks; ++tick)
            CountTextMovingTicks(++now);
    };
    // Pausing and going on draw the whole window, the strip with it; the ticks draw only the strip.
    enum Wanted { kUpToDate, kOutOfDate, kEither };
    // The wanted state is the one between the change and the redraw; after the redraw the strip
    // must be up to date in each case.
    struct Step {
        const char* name;
        std::function<void()> change;
        Wanted before;
    };
    // The steps build on each other. Rounding up makes the first moved tick 1 second already; 59
    // more bring the count to 60, still 1 second, and the 61st turns it to 2. Ticks while paused
    // change nothing the strip shows.
    const Step steps[] = {
        {"waiting paused", [&run] { run(600); }, kUpToDate},
        {"started", [] { PauseOff(0); }, kEither},
        {"the first tick moved: 1 second scrolled", [&run] { run(1); }, kOutOfDate},
        {"within that second", [&run] { run(59); }, kUpToDate},
        {"a second more", [&run] { run(1); }, kOutOfDate},
        {"paused", [] { PauseOn(); }, kEither},
        {"turned back", [] { SetPref(gLivePreferences, kPrefScrollDirection, -1); }, kOutOfDate},
        {"held paused", [&run] { run(300); }, kUpToDate},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        if (s.before != kEither) {
            EXPECT_EQ(InfoStripOutOfDate(), s.before == kOutOfDate);
        }
        RedrawInfoStripWhenChanged();
        EXPECT_FALSE(InfoStripOutOfDate()) << "drawn again";
    }
    // 61 ticks moved in all; the 600 and 300 paused ones left no trace.
    EXPECT_EQ(FieldText(kInfoTimer), "Scrolled 2 seconds");
    PauseOff(0);
    gLiveShow.mode = kScrollOff;
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    CloseScrollWindow();
}

// Checks the thumb's offset and length against the bar's length, the extra height and the
// position.
TEST_F(InfoStrip, ThePositionBarsThumbIsAtLeastTenLongAndNoneWithoutRoomToMove) {
    struct Case {
        const char* name;
        SInt32 bar, extra;
        double position;
        bool shown;
        SInt32 offset, length;
    };
    // The lengths fit bar * bar / extra, rounded down: 100 * 100 / 150 is 66, while 100 * 100 /
    // 2500 is 4 and is raised to 10. The offset is the position's share of the room left: half of
    // 100 - 66 is 17, half of 100 - 10 is 45. A position past the end stops at 90, where the thumb
    // touches the bar's end.
    const Case cases[] = {
        {"a long text at its start", 100, 2500, 0, true, 0, 10},
        {"a long text half way", 100, 2500, -1250, true, 45, 10},
        {"a long text past its end", 100, 2500, -9000, true, 90, 10},
        {"a thumb as long as the bar", 100, 100, 0, false, 0, 0},
        {"a text shorter than the window", 100, 0, 0, false, 0, 0},
        {"a text that scrolls less than a pixel a bar pixel", 100, 150, -75, true, 17, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gScrollExtraHeight = c.extra;
        gScrollCurrentPos = c.position;
        SInt32 offset = 0, length = 0;
        ASSERT_EQ(GetInfoThumb(c.bar, &offset, &length), c.shown);
        // Without a thumb only the return value counts; offset and length are not checked.
        if (!c.shown) continue;
        EXPECT_EQ(offset, c.offset);
        EXPECT_EQ(length, c.length);
    }
}

// In edit mode the prompter reads upright whatever the output's mirror and flip, and so does the strip: it is
// drawn pixel for pixel as with neither.
TEST_F(InfoStrip, TheStripReadsUprightInEditMode) {
    SetPref(gLivePreferences, kPrefShowInformation, 1);
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    ASSERT_EQ(gShow.mode, kScrollOff);
    std::vector<UInt32> upright;
    // The plain pass has to come first, as it fills the pixels that the turned pass is compared
    // with.
    for (SInt16 turned : {0, 1}) {
        SCOPED_TRACE(turned);
        SetPref(gLivePreferences, kPrefMirror, turned);
        SetPref(gLivePreferences, kPrefFlip, turned);
        OpenAt(Rect{100, 100, 400, 700});
        ASSERT_FALSE(EmptyRect(&gInfoRect));
        CGrafPtr port = GetWindowPort(ScrollWindow());
        const UInt32* base = GetPixBaseAddr(port);
        // Pixels are four bytes each, so this is the row length in pixels, which may be more than
        // the window's width.
        const SInt32 stride = GetPixRowBytes(port) / 4;
        DrawInfoRect(1, 1, 1);
        std::vector<UInt32> strip;
        for (SInt16 v = gInfoRect.top; v < gInfoRect.bottom; ++v)
            for (SInt16 h = gInfoRect.left; h < gInfoRect.right; ++h)
                strip.push_back(base[v * stride + h]);
        // Compared as one condition, so a failure prints the message rather than the pixels;
        // strips of different sizes fail too.
        if (turned)
            EXPECT_TRUE(strip == upright) << "the strip drawn mirrored or flipped in edit mode";
        else
            upright = strip;
        CloseScrollWindow();
    }
    SetPref(gLivePreferences, kPrefMirror, 0);
    SetPref(gLivePreferences, kPrefFlip, 0);
}

TEST_F(InfoStrip, TheStripIsDrawnInEveryOutputWithoutTouchingTheText) {
    SetPref(gLivePreferences, kPrefShowInformation, 1);
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    for (SInt16 mirror : {0, 1}) {
        SCOPED_TRACE(mirror);
        SetPref(gLivePreferences, kPrefMirror, mirror);
        OpenAt(Rect{100, 100, 400, 700});
        ASSERT_FALSE(EmptyRect(&gInfoRect));
        // Fetched again on each pass, because the window is closed and reopened for each mirror
        // setting.
        CGrafPtr port = GetWindowPort(ScrollWindow());
        const UInt32* base = GetPixBaseAddr(port);
        const SInt32 stride = GetPixRowBytes(port) / 4;
        // A pixel just inside the text, read before the strip is drawn and compared again at the
        // end.
        const UInt32 textPixel = base[(gScrollTextRect.top + 3) * stride + gScrollTextRect.left + 3];
        DrawInfoRect(1, 1, 1);
        // One pixel inside the frame, taken as the strip's background; the count below skips the
        // frame and takes what differs from this pixel as drawn text.
        const UInt32 back = base[(gInfoRect.top + 1) * stride + gInfoRect.left + 1];
        SInt32 drawn = 0;
        for (SInt16 v = SInt16(gInfoRect.top + 1); v < gInfoRect.bottom - 1; ++v)
            for (SInt16 h = SInt16(gInfoRect.left + 1); h < gInfoRect.right - 1; ++h)
                drawn += base[v * stride + h] != back;
        EXPECT_GT(drawn, 50) << "the fields' texts";
        // The mask drops the top byte, so only the colour is compared.
        EXPECT_EQ(base[gInfoRect.top * stride + gInfoRect.left + 20] & 0xFFFFFF, 0u) << "the black frame";
        EXPECT_EQ(base[(gScrollTextRect.top + 3) * stride + gScrollTextRect.left + 3], textPixel);
        CloseScrollWindow();
    }
}

} // namespace
