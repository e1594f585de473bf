// Scaling the layout rectangles from the prompter size stored with a document.
#include "scroll/prompter_window.h"

#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/scroll_engine.h"

#include <gtest/gtest.h>

namespace {

// Checks how the layout rectangles grow or shrink when a document's stored prompter size differs
// from the present one. ScaleRect is tried on a table of plain rectangles first; the fixture tests
// then run ScaleElementsToFit on the settings and compare the cue rectangle with what ScaleRect
// gives for the expected factor.
TEST(ScaleRect, ScalesTheCornerAndTheSizeAndNeverCollapsesASide) {
    struct {
        Rect in;
        double h, v;
        Rect out;
    } cases[] = {
        {{10, 10, 110, 110}, 2.0, 0.5, {5, 20, 55, 220}}, {{10, 10, 110, 110}, 1.0, 1.0, {10, 10, 110, 110}},
        {{0, 0, 1, 1}, 0.1, 0.1, {0, 0, 1, 1}},         // a side that would vanish keeps one pixel
        {{3, 7, 13, 10}, 0.5, 1.5, {4, 3, 19, 4}},      // whole parts: left 3.5 -> 3, right 3 + 1.5 -> 4
        {{10, 10, 10, 50}, 2.0, 2.0, {10, 10, 10, 50}}, // empty: left alone
        {{20, 20, 20, 20}, 3.0, 3.0, {20, 20, 20, 20}}, // four equal margins form an empty rectangle
    };
    for (const auto& c : cases) {
        Rect r = c.in;
        ScaleRect(&r, c.h, c.v);
        EXPECT_EQ(r, c.out) << c.in.top << "," << c.in.left << "," << c.in.bottom << "," << c.in.right;
    }
}

class ScaleElements : public ::testing::Test {
  protected:
    // The record is copied from gThePreferences and put back through gLivePreferences; both reach
    // the same settings, so later tests see them unchanged.
    void SetUp() override { saved = gThePreferences; }
    void TearDown() override { gLivePreferences = saved; }
    PrefsRecord saved;
};

TEST_F(ScaleElements, AMissingStoredWidthTakesTheHeightFactor) {
    Rect scrolling{};
    GetWindowRectIfScrolling(&scrolling);
    // A height of zero would make the expected factor zero and the comparison below meaningless.
    ASSERT_GT(RectHeight(scrolling), 0);
    SetPref(gLivePreferences, kPrefStoredPrompterWidth, 0);
    SetPref(gLivePreferences, kPrefStoredPrompterHeight, 500);
    SetPref(gLivePreferences, kPrefCueRect, Rect{100, 100, 200, 200});
    SetPref(gLivePreferences, kPrefTextMargins, Rect{20, 20, 20, 20});
    ScaleElementsToFit();
    Rect expected{100, 100, 200, 200};
    // The cast keeps the fraction: a height of 750 against the stored 500 gives 1.5, where
    // whole-number division would give 1.
    const double factor = double(RectHeight(scrolling)) / 500;
    ScaleRect(&expected, factor, factor);
    EXPECT_EQ(GetPref(gThePreferences, kPrefCueRect), expected);
    // Four equal margins form an empty rectangle, which scaling leaves alone.
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextMargins), (Rect{20, 20, 20, 20}));
}

TEST_F(ScaleElements, NothingStoredNothingScaled) {
    SetPref(gLivePreferences, kPrefStoredPrompterWidth, 0);
    SetPref(gLivePreferences, kPrefStoredPrompterHeight, 0);
    SetPref(gLivePreferences, kPrefCueRect, Rect{100, 100, 200, 200});
    // With both stored sizes zero there is nothing to take a factor from, so the rectangle must
    // come through untouched.
    ScaleElementsToFit();
    EXPECT_EQ(GetPref(gThePreferences, kPrefCueRect), (Rect{100, 100, 200, 200}));
}

} // namespace
