// Placing overlays by position or at a character with each alignment, and drawing them into the frame:
// clipped to the text area from the matching part of the picture, the first on top, which ones are shown,
// moving with the text or standing still, and colour keys.
#include "../scroll/prompter_fixture.h"

#include "effects/effects.h"
#include "effects/overlay_editor_state.h"
#include "effects/overlays.h"
#include "foundation/offscreen_copy.h"
#include "scroll/scroll_position.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

namespace {

// A picture world of the size, its left half in one colour and its right half in another.
GWorldPtr TwoColourPicture(SInt16 width, SInt16 height, const RGBColor& left, const RGBColor& right) {
    // Paints into a new offscreen world and then puts the caller's port and device back, so that a
    // test can build a picture without losing the frame it draws into.
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, height, width};
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    // The halves meet without a gap or overlap, as a rectangle's right edge is not painted: at
    // width 10 the left covers columns 0 to 4 and the right 5 to 9.
    const Rect leftHalf{0, 0, height, SInt16(width / 2)};
    const Rect rightHalf{0, SInt16(width / 2), height, width};
    RGBForeColor(&left);
    PaintRect(&leftHalf);
    RGBForeColor(&right);
    PaintRect(&rightHalf);
    SetGWorld(savedPort, savedDevice);
    return world;
}

// Describes a placed overlay that stays put while the text scrolls. The picture rectangle is moved
// to start at 0, 0, keeping only the size of the world's bounds.
OverlayRec StillOverlay(SInt32 x, SInt32 y, GWorldPtr picture) {
    OverlayRec r;
    r.x = x;
    r.y = y;
    r.scrollsWithText = 0;
    r.picture = picture;
    const Rect b = WorldBounds(picture);
    r.pictureRect = LongRect{0, 0, b.bottom - b.top, b.right - b.left};
    return r;
}

class OverlayDrawing : public ::testing::Test {
  protected:
    // Rect takes top, left, bottom, right, so the text area is 30 wide and 20 high, with a margin
    // of 5 on every side of the 40 by 30 frames used below. The old rectangle is kept because it
    // is a global.
    void SetUp() override {
        savedTextRect = gScrollTextRect;
        gScrollTextRect = Rect{5, 5, 25, 35};
        gScrollCurrentPos = 0;
    }
    void TearDown() override { gScrollTextRect = savedTextRect; }
    Rect savedTextRect{};
};

} // namespace

TEST(OverlayPlacement, EachAlignmentPlacesAPositionedPicture) {
    // With a picture 40 wide, alignment 0 gives the left edge 20, 1 centres it at 20 + (200 - 40)
    // / 2 = 100, 2 sets it against the right at 220 - 40 = 180, and 3 uses x, 20 + 15 = 35.
    const Rect area{10, 20, 110, 220}; // 200 wide
    const struct {
        SInt32 alignment;
        SInt32 left;
    } cases[] = {{0, 20}, {1, 100}, {2, 180}, {3, 35}};
    for (const auto& c : cases) {
        OverlayRec r;
        r.x = 15;
        r.y = 7;
        r.alignment = c.alignment;
        r.pictureRect = LongRect{0, 0, 30, 40};
        // The -55.7 must leave this overlay where it is: the top stays 10 + 7 = 17 and the bottom
        // 17 + 30 = 47, whichever alignment is chosen.
        const LongRect placed = PlaceOverlay(r, area, -55.7);
        EXPECT_EQ(placed.left, c.left) << "alignment " << c.alignment;
        EXPECT_EQ(placed.right, c.left + 40) << "alignment " << c.alignment;
        EXPECT_EQ(placed.top, 17) << "alignment " << c.alignment;
        EXPECT_EQ(placed.bottom, 47) << "alignment " << c.alignment;
    }
}

class AttachedOverlay : public PrompterFixture {};

TEST_F(AttachedOverlay, StandsAtItsCharacterOrAlignedOnItsLine) {
    UsePlainOutput();
    OpenAt(Rect{100, 100, 500, 700});
    SetScript("one two three\rfour five six\rseven");
    const Rect area = gScrollTextRect;
    const SInt32 lineHeight = WEGetHeight(0, 1, ScrollWEHandle);
    ASSERT_GT(lineHeight, 0);
    LongPoint first, four;
    SInt16 height = 0;
    WEGetPoint(0, 0, &first, &height, ScrollWEHandle);
    // The first line takes offsets 0 to 13 with its return, so the second begins at 14 and "five"
    // at 19. The third line begins at 28, the offset used in the last two cases.
    WEGetPoint(19, 0, &four, &height, ScrollWEHandle); // "five"
    // Were both characters at the same height across, alignment 3 could not be told from alignment
    // 0, so the cases would prove little.
    ASSERT_GT(four.h, first.h);

    OverlayRec r;
    r.positionKind = 1;
    r.pictureRect = LongRect{0, 0, 10, 30};
    const struct {
        SInt32 offset;
        SInt32 alignment;
        SInt32 left;
        SInt32 line;
    } cases[] = {
        {0, 3, first.h, 0},
        {19, 3, four.h, 1},
        {19, 0, area.left, 1},
        {28, 2, area.right - 30, 2},
        {28, 1, area.left + (area.right - area.left - 30) / 2, 2},
    };
    // Alignment changes the left edge alone; the top follows the line that holds the character,
    // even when the picture is centred or set to the right.
    for (const auto& c : cases) {
        r.textOffset = c.offset;
        r.alignment = c.alignment;
        const LongRect placed = PlaceOverlay(r, area, 0);
        EXPECT_EQ(placed.left, c.left) << "offset " << c.offset << " alignment " << c.alignment;
        EXPECT_EQ(placed.right - placed.left, 30);
        // One pixel below the top of the character's line.
        EXPECT_EQ(placed.top - area.top, first.v - area.top + c.line * lineHeight + 1)
            << "offset " << c.offset << " alignment " << c.alignment;
    }
}

TEST_F(OverlayDrawing, APictureHalfOutsideTheTextAreaShowsOnlyItsInsidePart) {
    TestWorld frame(40, 30);
    // Ten wide: its red half lies left of the text area, its blue half inside.
    gOverlayList.push_back(StillOverlay(-5, 2, TwoColourPicture(10, 6, kRedRGB, kBlueRGB)));
    // Alignment 3 takes x as given, so -5 puts the left edge at column 0 and the picture covers
    // columns 0 to 9, with blue starting at 5. Its rows are 7 to 12.
    gOverlayList[0].alignment = 3;
    frame.MakeCurrent();
    CopyOverlaysToPort(1);
    EXPECT_EQ(frame.At(4, 8), kWhitePixel) << "outside the text area";
    // Column 5 must show the picture's own column 5. Copying from the picture's left edge after
    // clipping would show red here.
    EXPECT_EQ(frame.At(5, 8), kBluePixel);
    EXPECT_EQ(frame.At(9, 8), kBluePixel);
    EXPECT_EQ(frame.At(10, 8), kWhitePixel);
    EXPECT_EQ(frame.At(7, 6), kWhitePixel) << "above the picture";
    EXPECT_EQ(frame.At(7, 7), kBluePixel) << "the picture starts y = 2 below the area's top";
    // Layer 2 draws nothing of a layer 1 overlay.
    TestWorld other(40, 30);
    CopyOverlaysToPort(2);
    EXPECT_EQ(other.At(7, 8), kWhitePixel);
}

TEST_F(OverlayDrawing, TheFirstOverlayLiesOnTopAndShowWhatChoosesWhichAreDrawn) {
    gOverlayList.push_back(StillOverlay(2, 2, TwoColourPicture(8, 8, kRedRGB, kRedRGB)));
    gOverlayList.push_back(StillOverlay(6, 2, TwoColourPicture(8, 8, kGreenRGB, kGreenRGB)));
    // Only the second overlay is selected, so show-what 1 removes the red one and green appears in
    // the shared column as well.
    gOverlayList[0].selected = 0;
    gOverlayList[1].selected = 1;
    const struct {
        SInt16 showWhat;
        UInt32 shared, secondOnly;
    } cases[] = {
        {0, kRedPixel, kGreenPixel},
        {1, kGreenPixel, kGreenPixel},
        {2, kWhitePixel, kWhitePixel},
    };
    for (const auto& c : cases) {
        TestWorld frame(40, 30);
        gOverlayEditorState.showWhat = c.showWhat;
        CopyOverlaysToPort(1);
        // Red covers columns 7 to 14 and green 11 to 18. Column 13 lies in both, where the first
        // in the list wins, and column 17 in green alone.
        EXPECT_EQ(frame.At(5 + 8, 9), c.shared) << "show-what " << c.showWhat;
        EXPECT_EQ(frame.At(5 + 12, 9), c.secondOnly) << "show-what " << c.showWhat;
    }
}

TEST_F(OverlayDrawing, AnOverlayMovesWithTheTextOnlyWhenItScrollsWithIt) {
    gOverlayList.push_back(StillOverlay(0, 10, TwoColourPicture(4, 4, kRedRGB, kRedRGB)));
    gScrollCurrentPos = -6.8; // the text has moved six whole pixels up
    for (SInt32 scrolls : {0, 1}) {
        TestWorld frame(40, 30);
        gOverlayList[0].scrollsWithText = scrolls;
        CopyOverlaysToPort(1);
        // Standing still the top is 5 + 10 = 15; scrolling with the text it is 9. Rounding -6.8 to
        // 7 instead of cutting it would give 8, which the check one row above would catch.
        const int top = 5 + 10 - (scrolls ? 6 : 0);
        EXPECT_EQ(frame.At(6, top - 1), kWhitePixel) << "scrolls " << scrolls;
        EXPECT_EQ(frame.At(6, top), kRedPixel) << "scrolls " << scrolls;
        EXPECT_EQ(frame.At(6, top + 3), kRedPixel) << "scrolls " << scrolls;
        EXPECT_EQ(frame.At(6, top + 4), kWhitePixel) << "scrolls " << scrolls;
    }
}

TEST_F(OverlayDrawing, AColourKeyDropsTheKeyedPixels) {
    // Left half white (the key), right half red.
    gOverlayList.push_back(StillOverlay(0, 0, TwoColourPicture(8, 4, kWhiteRGB, kRedRGB)));
    OverlayRec& r = gOverlayList[0];
    // Effect 2 leaves out pixels matching an active slot's colour. Slot 0 is switched on with
    // white at 0 per cent, an exact match.
    SetOverlayValue(kOvEffect, 0, 0, 2, &r);
    SetOverlayValue(kOvSlotActive, 0, 0, 1, &r);
    SetOverlaySlotColor(&r, 0, kWhiteRGB);
    SetOverlayValue(kOvSlotPercent, 0, 0, 0, &r);
    TestWorld frame(40, 30);
    // A new frame is white, the same as the key, so it is painted green first; otherwise a dropped
    // pixel and a copied one would look alike.
    RGBForeColor(&kGreenRGB);
    const Rect all{0, 0, 30, 40};
    PaintRect(&all);
    CopyOverlaysToPort(1);
    EXPECT_EQ(frame.At(6, 6), kGreenPixel) << "the keyed white is not copied";
    EXPECT_EQ(frame.At(11, 6), kRedPixel);
}

TEST_F(OverlayDrawing, EffectsDropOrKeepTheKeyColoursWithinTheirTolerance) {
    // Left half a near white that a key of white with 10 per cent takes, right half red.
    const RGBColor nearWhite{0xF000, 0xF000, 0xF000};
    struct Case {
        const char* name;
        SInt32 effect;
        SInt16 percent;
        UInt32 left, right;
    };
    // Effect 3 is the reverse of 2: the near white stays and the red gives way to the green
    // beneath.
    const Case cases[] = {
        {"dropped within the tolerance", 2, 10, kGreenPixel, kRedPixel},
        {"an exact key misses the near white", 2, 0, 0xFFF0F0F0u, kRedPixel},
        {"only the key colour kept", 3, 10, 0xFFF0F0F0u, kGreenPixel},
    };
    for (const Case& c : cases) {
        // Leaves one overlay per case, so index 0 is the one just added.
        gOverlayList.clear();
        gOverlayList.push_back(StillOverlay(0, 0, TwoColourPicture(8, 4, nearWhite, kRedRGB)));
        OverlayRec& r = gOverlayList[0];
        SetOverlayValue(kOvEffect, 0, 0, c.effect, &r);
        SetOverlayValue(kOvSlotActive, 0, 0, 1, &r);
        SetOverlaySlotColor(&r, 0, kWhiteRGB);
        SetOverlayValue(kOvSlotPercent, 0, 0, c.percent, &r);
        TestWorld frame(40, 30);
        RGBForeColor(&kGreenRGB);
        const Rect all{0, 0, 30, 40};
        PaintRect(&all);
        CopyOverlaysToPort(1);
        // The top byte is filled in before comparing, so that the colour alone decides.
        EXPECT_EQ(frame.At(6, 6) | 0xFF000000u, c.left) << c.name << ": the near-white half";
        EXPECT_EQ(frame.At(11, 6) | 0xFF000000u, c.right) << c.name << ": the red half";
        // Disposed of after the drawing that needs it. The record keeps the old pointer until the
        // list is cleared, at the start of the next case or after the loop.
        DisposeGWorld(r.picture);
    }
    gOverlayList.clear();
}
