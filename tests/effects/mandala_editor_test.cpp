// The mandala editor's numbers: zoomable slider ranges, the typed start rotation, the list row, record
// moves, the count and the path-end choices.
#include "effects/mandala_editor.h"
#include "effects/mandalas.h"
#include "foundation/app_resources.h"
#include "platform/events.h"

#include <gtest/gtest.h>

namespace {

using MandalaEditor = AppResources;

// Member order matters, since the expected ranges below are written as braces with the minimum
// first; the defaulted comparison lets EXPECT_EQ check both ends at once.
struct Range {
    SInt32 minimum, maximum;
    bool operator==(const Range&) const = default;
};

// DoZoomClick writes through its pointers, the maximum before the minimum. The zoom state lives
// outside this helper, so equal arguments can give different ranges from one call to the next.
Range Zoom(bool clicked, SInt16 index, double value) {
    Range r{0, 0};
    DoZoomClick(clicked, index, value, &r.maximum, &r.minimum);
    return r;
}

TEST_F(MandalaEditor, ZoomStatesGiveNormalZoomedFullAndZoomedFullRanges) {
    gMandalaEditorState.maxWindowRect = Rect{0, 0, 300, 400}; // 400 wide, 300 high
    const SInt16 xCenter = SpiroSliderIndex(62), density = SpiroSliderIndex(106);
    ASSERT_EQ(xCenter, 2);
    ASSERT_EQ(density, 10);
    // Not clicked, the normal range is read: the upper end is 500 plus the window's width of 400.
    EXPECT_EQ(Zoom(false, xCenter, 10), (Range{-500, 900}));
    // The first click centres a span of 100 on the value: 10 - 50 = -40 and 10 + 50 = 60.
    EXPECT_EQ(Zoom(true, xCenter, 10), (Range{-40, 60}));
    EXPECT_EQ(Zoom(true, xCenter, 10), (Range{-10000, 10000}));
    // Centred on 9990 the span would be 9940 to 10040, so it is shifted down whole to end at the
    // limit of 10000.
    EXPECT_EQ(Zoom(true, xCenter, 9990), (Range{9900, 10000}));
    EXPECT_EQ(Zoom(true, xCenter, 10), (Range{-500, 900})) << "the fourth click returns to the normal range";
    // The normal minimum wins and the span of 100 is kept.
    EXPECT_EQ(Zoom(true, density, 10), (Range{1, 101}));
}

TEST_F(MandalaEditor, WindowRelativeLimitsAddTheWidthOrHeight) {
    // Rect is top, left, bottom, right, so this one is 400 wide and 300 high; with an origin other
    // than zero, using right or bottom alone would give the wrong sums.
    gMandalaEditorState.maxWindowRect = Rect{10, 20, 310, 420};
    EXPECT_EQ(GetZoomValue(kSpiroAddWidth | 500), 900);
    EXPECT_EQ(GetZoomValue(kSpiroAddHeight | 500), 800);
    EXPECT_EQ(GetZoomValue(360), 360);
    // A negative number has its high bits set in two's complement, yet must come back as it is and
    // not be taken for a flagged limit.
    EXPECT_EQ(GetZoomValue(-500), -500);
}

TEST_F(MandalaEditor, SlidersOfThePathSlotsFollowTheirItems) {
    // The same parameter appears under several items, told apart by its slot. Item 64 has no
    // slider, which the index -1 reports.
    const struct {
        SInt16 item, index, param, slot;
    } cases[] = {{44, 0, kSpiroColorSpeed, 0},         {57, 1, kSpiroColorSpeed, 1},
                 {165, 17, kSpiroCircleAnchorSpot, 1}, {300, 40, kSpiroPathRepeatCount, 2},
                 {338, 46, kSpiroDifRotation, 0},      {64, -1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpiroSliderIndex(c.item), c.index) << c.item;
        // Without a slider there is no entry whose parameter and slot could be read.
        if (c.index < 0) continue;
        EXPECT_EQ(SpiroSliderAt(c.index)->param, c.param) << c.item;
        EXPECT_EQ(SpiroSliderAt(c.index)->slot, c.slot) << c.item;
    }
}

TEST_F(MandalaEditor, TypedStartRotationBecomesRoundedTenths) {
    // Degrees arrive as 16.16 fixed point. 0.06 degrees is 0.6 tenths and rounds up to 1, while
    // 400 degrees would be 4000 tenths and is held to 3600.
    const struct {
        double degrees;
        SInt32 tenths;
    } cases[] = {{12.5, 125}, {400, 3600}, {0.06, 1}, {-3, 0}, {90, 900}};
    for (const auto& c : cases)
        EXPECT_EQ(SpiroDegreesToTenths(Fixed(c.degrees * 65536)), c.tenths) << c.degrees;
}

TEST_F(MandalaEditor, ListRowNamesTheShapeCentreRadiiAndColours) {
    MandalaRec r;
    SetDefaultSpirograph(&r);
    r.circleNumber = 3;
    r.shape = 2;
    r.colors[0].connect = 1;
    r.colors[1].connect = 0;
    r.xCenter = 120.5;
    r.yCenter = 100;
    r.xRadius = 50;
    r.yRadius = 40.25;
    r.radiusLinked = 1;
    r.offsetXCenter = 0;
    r.offsetYCenter = -2;
    r.numberPoints = 12;
    r.pointsSkipped = 5;
    // Unlinked, the skip count prints no word: the row reads "12 5", whereas the linked radii are
    // followed by "linked".
    r.skipLinked = 0;
    r.startAngle = 15;
    r.startRotation = 900;
    ResetSpirographCurrents(&r, -1, kResetAll);
    const std::string row = GetStringFromSpirograph(r);
    // rfind from position 0 equals 0 only if the row starts with this text; what follows the start
    // rotation is left unchecked.
    EXPECT_EQ(row.rfind("#3 Rectangle+lines 120.5 100 50 40.25 linked 0 -2 12 5 15 900 ", 0), 0u) << row;
}

TEST_F(MandalaEditor, MovingTheCurrentRecordRenumbersAndFollowsIt) {
    for (int i = 0; i < 4; ++i)
        AddSpirograph(-1, nullptr);
    // The odd value marks the record, so it can be recognised after the move.
    gSpirographData[1].xCenter = 4242;
    gCurrentSpirograph = 1;
    // The argument is the destination index, counted from 0, while circleNumber counts from 1.
    EXPECT_TRUE(MoveCurrentSpirograph(3));
    EXPECT_EQ(gCurrentSpirograph, 3);
    EXPECT_EQ(gSpirographData[3].xCenter, 4242);
    for (size_t i = 0; i < gSpirographData.size(); ++i)
        EXPECT_EQ(gSpirographData[i].circleNumber, SInt16(i + 1));
    // 9 is held to the last index, 3, where the record already stands, so nothing moves and the
    // result is false.
    EXPECT_FALSE(MoveCurrentSpirograph(9)) << "the last place is where it is";
    EXPECT_TRUE(MoveCurrentSpirograph(-1));
    EXPECT_EQ(gCurrentSpirograph, 0);
}

TEST_F(MandalaEditor, CountAddsOrRemovesTheLastRecords) {
    ASSERT_TRUE(SetSpirographCount(5));
    EXPECT_EQ(gSpirographData.size(), 5u);
    gSpirographData[0].xCenter = 77;
    ASSERT_TRUE(SetSpirographCount(1));
    ASSERT_EQ(gSpirographData.size(), 1u);
    EXPECT_EQ(gSpirographData[0].xCenter, 77);
    // A count of 0 succeeds but leaves one record, so emptying the list takes another call.
    EXPECT_TRUE(SetSpirographCount(0));
    EXPECT_EQ(gSpirographData.size(), 1u);
}

TEST_F(MandalaEditor, EndActionAndExtraChoices) {
    SInt32 action = 0;
    ASSERT_TRUE(SpiroEndActionChoice(0x31, 9, &action));
    // The result is passed back in as the input and also as the output, so the function must read
    // the flags before writing them.
    ASSERT_TRUE(SpiroEndActionChoice(action, 9, &action));
    EXPECT_EQ(action, 0x31) << "choosing 9 twice leaves the flags as they were";
    // Choice 4 clears the lowest bit and choice 5 sets it again; the higher flags 0x30 stay.
    ASSERT_TRUE(SpiroEndActionChoice(0x31, 4, &action));
    EXPECT_EQ(action, 0x30);
    ASSERT_TRUE(SpiroEndActionChoice(0x30, 5, &action));
    EXPECT_EQ(action, 0x31);
    // Choice 8 clears the bits 0x1F0 together and keeps the lowest one.
    ASSERT_TRUE(SpiroEndActionChoice(0x1F1, 8, &action));
    EXPECT_EQ(action, 0x001);
    EXPECT_FALSE(SpiroEndActionChoice(0x31, 2, &action));
    EXPECT_FALSE(SpiroEndActionChoice(0x31, 14, &action));
    UInt32 extra = 0;
    ASSERT_TRUE(SpiroEndExtraChoice(0, 5, &extra));
    EXPECT_EQ(extra, 1u);
    // The extras add up: 1 from choice 5 and 4 from choice 7 make 5, and choice 4 then clears
    // both.
    ASSERT_TRUE(SpiroEndExtraChoice(extra, 7, &extra));
    EXPECT_EQ(extra, 5u);
    ASSERT_TRUE(SpiroEndExtraChoice(extra, 4, &extra));
    EXPECT_EQ(extra, 0u);
    EXPECT_FALSE(SpiroEndExtraChoice(0, 3, &extra));
}

TEST_F(MandalaEditor, AltOrItsStandInAppliesToAll) {
    EXPECT_TRUE(SpiroAppliesToAll(optionKey));
    EXPECT_TRUE(SpiroAppliesToAll(shiftKey));
    EXPECT_FALSE(SpiroAppliesToAll(cmdKey));
}

} // namespace
