// The layout rectangles as mirrored or flipped output shows them, and their own values coming back.
#include "scroll/offscreen_worlds.h"

#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "session/prompter_calls.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic that reflects one rectangle inside a given size, then FlipScreenRects,
// which applies it to the shared layout: the text box, cue and picture rectangles in the
// preferences and the global gPictureRect. The fixture writes known rectangles, a test calls
// FlipScreenRects(1) to get the shown values, and FlipScreenRects(0) must bring the own values
// back. Because all this state is global, each flip has to be undone before the rectangles or
// preferences are set up anew.
TEST(MirrorRect, MirrorsAcrossTheWidthAndFlipsAcrossTheHeight) {
    struct {
        Rect in;
        bool mirror, flip;
        Rect out;
    } cases[] = {
        {{0, 10, 50, 110}, true, false, {0, 530, 50, 630}},
        {{10, 0, 60, 5}, false, true, {420, 0, 470, 5}},
        {{10, 10, 60, 110}, true, true, {420, 530, 470, 630}},
        {{10, 10, 60, 110}, false, false, {10, 10, 60, 110}},
    };
    // Rect fields run top, left, bottom, right. In the first row the left and right edges 10 and
    // 110 become 640 - 110 = 530 and 640 - 10 = 630: the edges swap roles, so left stays smaller
    // than right.
    for (const auto& c : cases)
        EXPECT_EQ(MirrorRectInSize(c.in, 640, 480, c.mirror, c.flip), c.out);
}

class FlipScreenRectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = gThePreferences;
        SetPref(gLivePreferences, kPrefTextBoxRect, kBox);
        SetPref(gLivePreferences, kPrefCueRect, kCue);
        SetPref(gLivePreferences, kPrefShowInformation, 0);
        SetPref(gLivePreferences, kPrefRotation, 0);
        gPictureRect = kPicture;
    }
    void TearDown() override {
        // Undone before the record is put back: the other way round, the flip's kept rectangles
        // would be written over the restored preferences.
        FlipScreenRects(0);
        gLivePreferences = saved;
    }
    static constexpr Rect kBox{20, 10, 120, 110};
    static constexpr Rect kCue{30, 0, 60, 40};
    static constexpr Rect kPicture{0, 0, 200, 300};
    PrefsRecord saved;
};

TEST_F(FlipScreenRectsTest, MirroringTwiceKeepsTheOwnValuesAndTheyComeBack) {
    SetPref(gLivePreferences, kPrefMirror, 1);
    SetPref(gLivePreferences, kPrefFlip, 0);
    Rect scrolling{};
    GetWindowRectIfScrolling(&scrolling);
    const SInt16 width = RectWidth(scrolling);
    FlipScreenRects(1);
    EXPECT_TRUE(isflipped);
    // Built from the measured width, not a fixed number. Were it 640, kBox's left 10 and right 110
    // would become 530 and 630, while top and bottom stay.
    const Rect mirrored{kBox.top, SInt16(width - kBox.right), kBox.bottom, SInt16(width - kBox.left)};
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextBoxRect), mirrored);
    // A second call while mirrored must not take the mirrored values for the rectangles' own.
    FlipScreenRects(1);
    // Reflecting twice would give kBox again, so this catches a second call that toggles; the kBox
    // check after FlipScreenRects(0) catches one that overwrites the kept values.
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextBoxRect), mirrored);
    FlipScreenRects(0);
    EXPECT_FALSE(isflipped);
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextBoxRect), kBox);
    EXPECT_EQ(GetPref(gThePreferences, kPrefCueRect), kCue);
    EXPECT_EQ(gPictureRect, kPicture);
}

TEST_F(FlipScreenRectsTest, WithoutMirrorOrFlipNothingMovesButTheStateIsKept) {
    SetPref(gLivePreferences, kPrefMirror, 0);
    SetPref(gLivePreferences, kPrefFlip, 0);
    FlipScreenRects(1);
    EXPECT_TRUE(isflipped);
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextBoxRect), kBox);
    // Changing the box while the flipped state is on shows how the return works: kept values are
    // put back. Reversing a reflection that moved nothing would leave {1, 2, 3, 4}.
    SetPref(gLivePreferences, kPrefTextBoxRect, Rect{1, 2, 3, 4});
    FlipScreenRects(0);
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextBoxRect), kBox);
}

TEST_F(FlipScreenRectsTest, AWholeWindowPictureCoversTheWholeWindowInEveryOrientation) {
    struct {
        SInt16 rotation;
        bool mirror, flip;
    } cases[] = {
        {0, true, false}, {0, false, true},  {0, true, true},   {1, true, false}, {1, false, true},
        {1, true, true},  {-1, true, false}, {-1, false, true}, {-1, true, true},
    };
    // A full screen wider than tall, as a turned prompter's usually is.
    SetPref(gLivePreferences, kPrefFullScreen, 1);
    SetPref(gLivePreferences, kPrefSetScreenSize, 1);
    SetPref(gLivePreferences, kPrefScreenWidth, 1600);
    SetPref(gLivePreferences, kPrefScreenHeight, 1000);
    for (SInt16 info : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " mirror " << c.mirror << " flip "
                                            << c.flip << " information strip " << info);
            SetPref(gLivePreferences, kPrefShowInformation, info);
            SetPref(gLivePreferences, kPrefRotation, c.rotation);
            SetPref(gLivePreferences, kPrefMirror, c.mirror);
            SetPref(gLivePreferences, kPrefFlip, c.flip);
            // The window the prompter fills, turned back from the upright prompter's rectangle.
            Rect upright{};
            GetWindowRectIfScrolling(&upright);
            // The upright rectangle leaves out the information strip, so its rows are added to the
            // window's height, which for a turned output comes from the upright width.
            const SInt16 strip = info ? kInfoStrip : 0;
            const Rect window = c.rotation
                                    ? Rect{0, 0, SInt16(RectWidth(upright) + strip), RectHeight(upright)}
                                    : Rect{0, 0, SInt16(RectHeight(upright) + strip), RectWidth(upright)};
            // 300 wide and 100 high, so that exchanged sides would show up in the size checks
            // below.
            const Rect corner{0, 0, 100, 300};
            gPictureRect = window;
            SetPref(gLivePreferences, kPrefPictureRect, corner);
            FlipScreenRects(1);
            // A full-size rectangle reflects onto itself only if the right extent is used:
            // flipping within a height that lacks the strip would put its top at minus the strip's
            // height.
            EXPECT_EQ(gPictureRect, window);
            // A rectangle in one corner lands inside the window, and comes back whole.
            const Rect shown = GetPref(gThePreferences, kPrefPictureRect);
            EXPECT_GE(shown.left, 0);
            EXPECT_GE(shown.top, 0);
            EXPECT_LE(shown.right, window.right);
            EXPECT_LE(shown.bottom, window.bottom);
            EXPECT_EQ(RectWidth(shown), RectWidth(corner));
            EXPECT_EQ(RectHeight(shown), RectHeight(corner));
            // Must come before the next round writes new rectangles and another orientation, since
            // the kept values belong to this one.
            FlipScreenRects(0);
            EXPECT_EQ(gPictureRect, window);
            EXPECT_EQ(GetPref(gThePreferences, kPrefPictureRect), corner);
        }
    }
}

} // namespace
