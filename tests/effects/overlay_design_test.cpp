// Design-mode clicks on the prompter for overlays: Shift-click selecting and cycling through stacked
// overlays, a long press changing nothing, a drag keeping the dropped place in script coordinates, the
// arrow steps of placed and attached overlays, and a colour picked from the prompter's own pixels or,
// beyond them, from the screen.
#include "../scroll/prompter_fixture.h"

#include "effects/effects.h"
#include "effects/overlay_design.h"
#include "effects/overlays.h"
#include "foundation/error_dialog.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "prefs/prefs_record.h"
#include "scroll/scroll_position.h"
#include "session/live_document.h"
#include "shell/script_documents.h"

#include <gtest/gtest.h>

namespace {

OverlayRec Placed(SInt32 x, SInt32 y, SInt32 width, SInt32 height) {
    OverlayRec r;
    r.x = x;
    r.y = y;
    r.scrollsWithText = 0;
    r.selected = 0;
    r.pictureRect = LongRect{0, 0, height, width};
    return r;
}

class OverlayDesign : public ::testing::Test {
  protected:
    void SetUp() override {
        savedTextRect = gScrollTextRect;
        gScrollTextRect = Rect{10, 20, 210, 320};
        gScrollCurrentPos = 0;
        gOverlaySettingNow = kOverlayDesignPosition;
    }
    void TearDown() override {
        gScrollTextRect = savedTextRect;
        gOverlaySettingNow = 0;
        gOverlayList.clear();
        gOverlayRectangleList.clear();
        gCurrentOverlay = -1;
        gScrollCurrentPos = 0;
    }
    // A shift-press at the point let go after `ticks` having moved by `offset`.
    static void ShiftPress(Point where, UInt32 ticks, Point offset = {}) {
        PerformOverlayMouseClick(where, SInt16(shiftKey));
        FinishOverlayDesignDrag(offset, where, gOverlayDragStart + ticks);
    }
    Rect savedTextRect{};
};

} // namespace

TEST_F(OverlayDesign, ShiftClicksCycleThroughStackedOverlays) {
    gOverlayList = {Placed(0, 0, 50, 50), Placed(10, 10, 50, 50), Placed(200, 100, 20, 20)};
    gCurrentOverlay = 2;
    GetOverlayRectangles();
    const Point both{40, 60}; // inside the first two
    const SInt32 expected[] = {0, 1, 0, 1};
    for (SInt32 want : expected) {
        ShiftPress(both, 3);
        EXPECT_EQ(gCurrentOverlay, want);
        for (SInt32 i = 0; i < 3; ++i)
            EXPECT_EQ(gOverlayList[size_t(i)].selected, i == want ? 1 : 0) << "overlay " << i;
    }
    // A point outside every overlay changes nothing.
    ShiftPress(Point{200, 5}, 3);
    EXPECT_EQ(gCurrentOverlay, 1);
}

TEST_F(OverlayDesign, APressHeldLongerThanTheClickTimeChangesNothing) {
    gOverlayList = {Placed(0, 0, 50, 50), Placed(10, 10, 50, 50)};
    gCurrentOverlay = 1;
    gOverlayList[1].selected = 1;
    GetOverlayRectangles();
    ShiftPress(Point{20, 30}, kOverlayClickTicks + 1, Point{1, 1});
    EXPECT_EQ(gCurrentOverlay, 1);
    EXPECT_EQ(gOverlayList[0].selected, 0);
    EXPECT_EQ(gOverlayList[1].selected, 1);
    EXPECT_EQ(gOverlayList[1].x, 10);
}

TEST_F(OverlayDesign, ADragKeepsTheDroppedPlaceInScriptCoordinatesAndMarksTheDocument) {
    gOverlayList = {Placed(30, 400, 40, 40)};
    gOverlayList[0].scrollsWithText = 1;
    gCurrentOverlay = 0;
    gScrollCurrentPos = -350.7; // the text has moved up by 350 pixels
    GetOverlayRectangles();
    // Drawn at the top 10 + 400 - 350 = 60, left 20 + 30 = 50.
    gLiveDocument.changed = false;
    gPrefsChanged = false;
    ShiftPress(Point{70, 60}, 200, Point{-15, 25}); // 25 right, 15 up
    EXPECT_EQ(gOverlayList[0].x, 55);
    EXPECT_EQ(gOverlayList[0].y, 385);
    EXPECT_TRUE(gLiveDocument.changed);
    EXPECT_FALSE(gPrefsChanged);
}

TEST_F(OverlayDesign, APlainClickPlacesThePositionedOverlay) {
    gOverlayList = {Placed(0, 0, 10, 10)};
    gOverlayList[0].scrollsWithText = 1;
    gCurrentOverlay = 0;
    gScrollCurrentPos = -100;
    PerformOverlayMouseClick(Point{60, 90}, 0);
    EXPECT_EQ(gOverlayList[0].x, 70);
    EXPECT_EQ(gOverlayList[0].y, 150);
}

TEST_F(OverlayDesign, ArrowStepsMoveAPositionedOverlayByPixels) {
    gOverlayList = {Placed(50, 60, 10, 10)};
    gCurrentOverlay = 0;
    const struct {
        SInt16 dh, dv;
        SInt32 x, y;
    } steps[] = {{-1, 0, 49, 60}, {0, 10, 49, 70}, {10, -1, 59, 69}};
    for (const auto& s : steps) {
        MoveSelectedOverlay(s.dh, s.dv);
        EXPECT_EQ(gOverlayList[0].x, s.x);
        EXPECT_EQ(gOverlayList[0].y, s.y);
    }
}

class AttachedOverlaySteps : public PrompterFixture {
  protected:
    void TearDown() override {
        gOverlayList.clear();
        gCurrentOverlay = -1;
        PrompterFixture::TearDown();
    }
};

TEST_F(AttachedOverlaySteps, MoveByCharacterOnItsLineAndByLineAtItsColumn) {
    UsePlainOutput();
    OpenAt(Rect{100, 100, 500, 700});
    SetScript("abcdef\rabcdef\rabcdef");
    OverlayRec r;
    r.positionKind = 1;
    gOverlayList = {r};
    gCurrentOverlay = 0;
    OverlayRec& o = gOverlayList[0];
    const struct {
        SInt32 offset, column;
        SInt16 dh, dv;
        SInt32 wantOffset, wantColumn;
    } cases[] = {
        {10, 10, 0, -1, 3, 10}, // up: the same column of the line above
        {3, 10, 0, 1, 10, 10},  // down from there: back under the column offset
        {10, 10, 0, 1, 17, 10}, // down to the last line
        {17, 17, 0, 1, 17, 17}, // down from the last line: nothing
        {2, 2, 0, -1, 2, 2},    // up from the first line: nothing
        {7, 7, -1, 0, 7, 7},    // left at a line's first character: nothing
        {9, 9, -1, 0, 8, 8},    // left: one character, the column follows
        {9, 9, 10, 0, 10, 10},  // right by one character whatever the pixel step
    };
    for (const auto& c : cases) {
        o.textOffset = c.offset;
        o.columnOffset = c.column;
        MoveSelectedOverlay(c.dh, c.dv);
        EXPECT_EQ(o.textOffset, c.wantOffset) << "from " << c.offset << " by " << c.dh << "," << c.dv;
        EXPECT_EQ(o.columnOffset, c.wantColumn) << "from " << c.offset << " by " << c.dh << "," << c.dv;
    }
}

TEST_F(AttachedOverlaySteps, AColourSettingPicksThePrompterPixelIntoItsSlot) {
    UsePlainOutput();
    OpenAt(Rect{100, 100, 500, 700});
    gOverlayList = {OverlayRec{}};
    gCurrentOverlay = 0;
    SetPort(GetWindowPort(ScrollWindow()));
    const RGBColor green{0, 0x8080, 0};
    RGBForeColor(&green);
    const Rect patch{40, 40, 60, 60};
    PaintRect(&patch);
    gOverlaySettingNow = kOverlayDesignColor[2];
    PerformOverlayMouseClick(Point{50, 50}, 0);
    gOverlaySettingNow = 0;
    const RGBColor got = gOverlayList[0].slots[2].color;
    EXPECT_EQ(got.red, 0);
    EXPECT_EQ(got.green, 0x8000);
    EXPECT_EQ(got.blue, 0);
    EXPECT_EQ(gOverlayList[0].slots[0].color.green, 65535) << "other slots keep their colour";
}

// A point beyond the prompter's content is read off the screen; one off every screen cannot be, which is
// said once, and the slot keeps its colour.
TEST_F(AttachedOverlaySteps, AColourBeyondThePrompterIsReadOffTheScreen) {
    UsePlainOutput();
    OpenAt(Rect{100, 100, 500, 700});
    gOverlayList = {OverlayRec{}};
    gCurrentOverlay = 0;
    ClearRecordedErrorMessages();
    gOverlaySettingNow = kOverlayDesignColor[1];
    PerformOverlayMouseClick(Point{-20000, -20000}, 0);
    gOverlaySettingNow = 0;
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "The screen's colours cannot be read here.");
    EXPECT_EQ(gOverlayList[0].slots[1].color.green, 65535);
}
