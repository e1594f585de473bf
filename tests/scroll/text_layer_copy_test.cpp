// The text layer copied onto the composed background with the back and colour styles.
#include "scroll/text_layer_copy.h"

#include "effects/overlays.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

namespace {

using C = TextLayerColor;

// Varies only the back style over the default preferences and checks the kind and the two colours
// chosen for it. Row 0 also leans on the default background and overlays, which stay untouched
// here: the next test shows that other values turn its kind 1 into 3.
TEST(TextLayerStyle, BackStylesGiveTheCompositorsBackArguments) {
    struct Row {
        SInt16 style, kind;
        C color1, color2;
    };
    const Row rows[] = {
        {0, 1, C::kNone, C::kNone},
        {1, 2, C::kPrompterBack, C::kTextRectBack},
        {2, 3, C::kPrompterBack, C::kNone},
        {3, 4, C::kPrompterBack, C::kNone},
        {4, 5, C::kPrompterBack, C::kNone},
        {5, 6, C::kPrompterBack, C::kNone},
        {6, 5, C::kPrompterBack, C::kBackgroundFade},
    };
    PrefsRecord prefs = gDefaultPreferences;
    // Held at a style the tables contain, so that the back style is the one thing that changes
    // between rows.
    SetPref(prefs, kPrefTextColorStyle, 1);
    for (const Row& row : rows) {
        SetPref(prefs, kPrefTextRectBackStyle, row.style);
        TextLayerStyle style;
        ASSERT_TRUE(ChooseTextLayerStyle(prefs, &style)) << row.style;
        EXPECT_EQ(style.backKind, row.kind) << row.style;
        EXPECT_EQ(style.back1, row.color1) << row.style;
        EXPECT_EQ(style.back2, row.color2) << row.style;
    }
}

TEST(TextLayerStyle, NoBoxLeavesOutTheBackColourOverWhatStandsBehind) {
    PrefsRecord prefs = gDefaultPreferences;
    SetPref(prefs, kPrefTextColorStyle, 1);
    SetPref(prefs, kPrefTextRectBackStyle, 0);
    struct Row {
        SInt16 background, overlays, kind;
    };
    // The first row is the plain case. Each later row changes a single thing, the background or
    // the overlays, so either one alone is enough to move the kind from 1 to 3.
    for (const Row& row : {Row{0, 0, 1}, Row{6, 0, 3}, Row{1, 0, 3}, Row{0, 1, 3}}) {
        SetPref(prefs, kPrefBackgroundKind, row.background);
        SetPref(prefs, kPrefOverlaysOn, row.overlays);
        TextLayerStyle style;
        ASSERT_TRUE(ChooseTextLayerStyle(prefs, &style));
        EXPECT_EQ(style.backKind, row.kind) << row.background << " " << row.overlays;
        EXPECT_EQ(style.back1, row.kind == 1 ? C::kNone : C::kPrompterBack);
    }
}

TEST(TextLayerStyle, ColourStylesGiveTheCompositorsTextArguments) {
    struct Row {
        SInt16 style, mode;
        C color1, color2;
    };
    // Some styles share a mode and differ in the second colour alone: 4 and 6 both give mode 5, 0
    // and 7 both give mode 2. Comparing the mode without the colours would miss a mix-up between
    // them.
    const Row rows[] = {
        {0, 2, C::kPrompterBack, C::kPrompterBack}, {1, 1, C::kNone, C::kNone},
        {2, 3, C::kPrompterBack, C::kNone},         {3, 4, C::kPrompterBack, C::kNone},
        {4, 5, C::kPrompterBack, C::kNone},         {5, 6, C::kPrompterBack, C::kNone},
        {6, 5, C::kPrompterBack, C::kTextFade},     {7, 2, C::kPrompterBack, C::kTextRectBack},
    };
    PrefsRecord prefs = gDefaultPreferences;
    // The text rectangle's own back colour applies together with the fading text, as with any other style.
    SetPref(prefs, kPrefTextRectBackStyle, 1);
    for (const Row& row : rows) {
        SetPref(prefs, kPrefTextColorStyle, row.style);
        TextLayerStyle style;
        ASSERT_TRUE(ChooseTextLayerStyle(prefs, &style)) << row.style;
        EXPECT_EQ(style.backKind, 2) << row.style;
        EXPECT_EQ(style.colorMode, row.mode) << row.style;
        EXPECT_EQ(style.text1, row.color1) << row.style;
        EXPECT_EQ(style.text2, row.color2) << row.style;
    }
}

class TextLayerCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        // Taken before the first SetPref, because TearDown writes this copy back over the live
        // preferences for the tests that follow.
        saved = gThePreferences;
        SetPref(gLivePreferences, kPrefTextRectBackStyle, 0);
        SetPref(gLivePreferences, kPrefTextColorStyle, 1);
        SetPref(gLivePreferences, kPrefMirror, 0);
        SetPref(gLivePreferences, kPrefFlip, 0);
        SetPref(gLivePreferences, kPrefRotation, 0);
        SetPref(gLivePreferences, kPrefOverlaysOn, 0);
        SetPref(gLivePreferences, kPrefTextFlowsInShape, 0);
        SetPref(gLivePreferences, kPrefBackgroundKind, 0);
        text.MakeCurrent();
        RGBForeColor(&kRedRGB);
        // A Rect runs top, left, bottom, right, so this paints columns 0 to 9 of the text layer
        // over its full height. The two unlike halves let a mirrored copy be told from a straight
        // one.
        const Rect left{0, 0, 20, 10};
        PaintRect(&left);
        gOffscreenScrollWindow = text;
        gOffscreenExtraWindow = composite;
    }
    void TearDown() override {
        // The worlds are members and go away after TearDown, so the globals must let go of them
        // here or they would dangle.
        gOffscreenScrollWindow = gOffscreenExtraWindow = nullptr;
        gLivePreferences = saved;
    }
    PrefsRecord saved;
    TestWorld composite{20, 20};
    TestWorld text{20, 20};
    const Rect all{0, 0, 20, 20};
};

TEST_F(TextLayerCopy, ThePlainStylesCopyTheLayerMirroredAsTheOutputIs) {
    SetPref(gLivePreferences, kPrefMirror, 1);
    DoScrollToExtraCopy(&all, &all, gOffscreenExtraWindow);
    // Mirroring 20 columns sends column x to 19 - x: column 15 shows the layer's red column 4, and
    // column 5 its white column 14.
    EXPECT_EQ(composite.At(15, 5), kRedPixel) << "the left half arrives on the right";
    EXPECT_EQ(composite.At(5, 5), kWhitePixel);
}

TEST_F(TextLayerCopy, WithNoBoxTheBackgroundShowsBesideTheText) {
    // Background kind 6 turns back style 0 from kind 1 into kind 3, which leaves out the layer's
    // white back; with kind 1 the copy would cover the green.
    SetPref(gLivePreferences, kPrefBackgroundKind, 6);
    composite.MakeCurrent();
    RGBForeColor(&kGreenRGB);
    PaintRect(&all);
    DoScrollToExtraCopy(&all, &all, gOffscreenExtraWindow);
    EXPECT_EQ(composite.At(5, 5), kRedPixel) << "the text";
    EXPECT_EQ(composite.At(15, 5), kGreenPixel) << "the background beside it";
}

TEST_F(TextLayerCopy, StylesOutsideTheTablesCopyNothing) {
    // The tables hold back styles 0 to 6 and colour styles 0 to 7. Each pair steps just outside
    // one of them, above or below, and keeps the other value valid.
    for (auto [back, color] : {std::pair<SInt16, SInt16>{7, 1}, {0, 8}, {-1, 1}, {0, -1}}) {
        SetPref(gLivePreferences, kPrefTextRectBackStyle, back);
        SetPref(gLivePreferences, kPrefTextColorStyle, color);
        DoScrollToExtraCopy(&all, &all, gOffscreenExtraWindow);
        EXPECT_EQ(composite.At(5, 5), kWhitePixel) << back << " " << color;
    }
}

TEST_F(TextLayerCopy, AnOverlayOfTheSecondLayerLiesOverTheText) {
    SetPref(gLivePreferences, kPrefOverlaysOn, 1);
    // The fixture restores the preferences but not this rectangle, so the test puts it back
    // itself.
    const Rect savedTextRect = gScrollTextRect;
    gScrollTextRect = all;
    OverlayRec over;
    over.layer = 2;
    over.x = over.y = 0;
    over.scrollsWithText = 0;
    const Rect square{0, 0, 4, 4};
    NewGWorld(&over.picture, 32, &square, nullptr, nullptr, 0);
    SetGWorld(over.picture, nullptr);
    RGBForeColor(&kGreenRGB);
    PaintRect(&square);
    over.pictureRect = LongRect{0, 0, 4, 4};
    gOverlayList.push_back(over);
    composite.MakeCurrent();
    DoScrollToExtraCopy(&all, &all, gOffscreenExtraWindow);
    // The overlay covers rows and columns 0 to 3. Point (2, 2) lies under it, while (6, 2) is
    // beside it but still in the red half.
    EXPECT_EQ(composite.At(2, 2), kGreenPixel) << "over the red text";
    EXPECT_EQ(composite.At(6, 2), kRedPixel);
    gScrollTextRect = savedTextRect;
}

} // namespace
