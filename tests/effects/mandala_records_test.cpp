// Mandala records: the clamps and linked values of the numbered parameters, the colour number kept inside
// its colour set, records owning their point lists, and the colour sets.
#include "effects/mandalas.h"
#include "foundation/app_resources.h"
#include "session/live_document.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using MandalaRecords = AppResources;

// The defaults are set first, then the current values are reset from the finished record.
MandalaRec DefaultRecord() {
    MandalaRec r;
    SetDefaultSpirograph(&r);
    ResetSpirographCurrents(&r, -1, kResetAll);
    return r;
}

// A parameter is either decimal or whole, and the getter of the wrong kind returns 0. The decimal
// one is tried first; a decimal that really is 0 falls through to the other getter, which gives 0
// as well.
double Value(SInt16 param, SInt16 sub, const MandalaRec& r) {
    const double d = GetSpirographDouble(param, sub, &r);
    return d != 0 ? d : double(GetSpirographLong(param, sub, &r));
}

// Values beyond a limit take the nearest one, so shape 20 becomes 14 and shape 0 becomes 1. NaN
// has no nearest limit and becomes 0 for the colour speed.
TEST_F(MandalaRecords, ValuesAreClampedToTheirLimits) {
    const struct {
        SInt16 param;
        double in;
        double stored;
    } cases[] = {
        {kSpiroShape, 0, 1},
        {kSpiroShape, 20, 14},
        {kSpiroColorSet, 0, 1},
        {kSpiroColorSet, 12, 9},
        {kSpiroXCenter, -20000, -10000},
        {kSpiroXRadius, 0, 1},
        {kSpiroYRadius, 1e9, 10000},
        {kSpiroNumberPoints, 1, 2},
        {kSpiroNumberPoints, 5000, 1000},
        {kSpiroPointsSkipped, -4, 0},
        {kSpiroStartAngle, 4000, 3600},
        {kSpiroColorRule, 9, 5},
        {kSpiroPathType, 0, 1},
        {kSpiroPathDensity, 0, 1},
        {kSpiroPathDistance, -900, -500},
        {kSpiroPathFrequency, 1e10, 5184000},
        {kSpiroColorSpeed, NAN, 0},
        {kSpiroSelected, 7, 1},
    };
    for (const auto& c : cases) {
        MandalaRec r = DefaultRecord();
        // Both forms of the value are passed and the parameter decides which one counts. The whole
        // one is clamped first, because converting NaN or a double too large for SInt32 is
        // undefined in C++.
        SetSpirographValue(c.param, 0, false, c.in,
                           SInt32(std::isnan(c.in) ? 0 : std::clamp(c.in, -2e9, 2e9)), &r);
        EXPECT_EQ(Value(c.param, 0, r), c.stored) << "param " << c.param << " set to " << c.in;
    }
}

// A value set to what the record holds (an editor field left as it was shown) is no edit of the script; any
// other value is.
TEST_F(MandalaRecords, OnlyAValueThatChangesMarksTheScriptChanged) {
    const SInt16 params[] = {kSpiroXCenter, kSpiroXRadius, kSpiroNumberPoints, kSpiroShape, kSpiroStartAngle};
    for (SInt16 param : params) {
        SCOPED_TRACE(param);
        MandalaRec r = DefaultRecord();
        const double shown = Value(param, 0, r);
        // Both flags are reset for each parameter, since the change made in the round before
        // leaves them the other way.
        gLiveDocument.changed = false;
        gSpirographsAsLoaded = true;
        SetSpirographValue(param, 0, false, shown, SInt32(shown), &r);
        EXPECT_FALSE(gLiveDocument.changed);
        EXPECT_TRUE(gSpirographsAsLoaded);
        // One more than the default must still be inside the limits; otherwise the clamp would
        // give back the old value and nothing would change.
        SetSpirographValue(param, 0, false, shown + 1, SInt32(shown + 1), &r);
        EXPECT_TRUE(gLiveDocument.changed);
        EXPECT_FALSE(gSpirographsAsLoaded);
        // Set back, it stays changed: the earlier change is still the script's.
        SetSpirographValue(param, 0, false, shown, SInt32(shown), &r);
        EXPECT_TRUE(gLiveDocument.changed);
    }
    // The document is global, so the mark is taken back before other tests run.
    gLiveDocument.changed = false;
}

// Every stored field, at each end of its range and past it on both sides (and NaN for decimals): a value
// inside is kept and not counted, one outside becomes the nearest limit and is counted as damage.
TEST_F(MandalaRecords, EveryFieldKeepsItsRange) {
    // Fields listed with these two ends have no narrower limits than those of a 16-bit integer.
    constexpr double kShortLo = -32768, kShortHi = 32767;
    const struct {
        SInt16 param;
        bool decimal;
        double lo, hi;
    } fields[] = {
        {kSpiroCircleNumber, false, kShortLo, kShortHi},
        {kSpiroEnabled, false, kShortLo, kShortHi},
        {kSpiroAnimationAllowed, false, kShortLo, kShortHi},
        {kSpiroShape, false, 1, 14},
        {kSpiroEvenSpace, false, kShortLo, kShortHi},
        {kSpiroConnectPoints, false, kShortLo, kShortHi},
        {kSpiroXCenter, true, -10000, 10000},
        {kSpiroYCenter, true, -10000, 10000},
        {kSpiroXRadius, true, 1, 10000},
        {kSpiroYRadius, true, 1, 10000},
        {kSpiroRadiusLinked, false, kShortLo, kShortHi},
        {kSpiroOffsetXCenter, true, -10000, 10000},
        {kSpiroOffsetYCenter, true, -10000, 10000},
        {kSpiroNumberPoints, false, 2, kMaxFigurePoints},
        {kSpiroPointsSkipped, false, 0, 1000},
        {kSpiroSkipLinked, false, kShortLo, kShortHi},
        {kSpiroStartAngle, true, 0, 3600},
        {kSpiroDifAngle, true, 0, 3600},
        {kSpiroStartRotation, true, 0, 3600},
        {kSpiroDifRotation, true, 0, 3600},
        {kSpiroColorRule, false, 1, 5},
        {kSpiroColorSet, false, 1, 9},
        {kSpiroColorWow, false, kShortLo, kShortHi},
        {kSpiroColorSpeed, true, 0, 518400},
        {kSpiroPathType, false, 1, 6},
        {kSpiroLineAnchorSpot, false, 1, 2},
        {kSpiroRectAnchorSpot, false, 1, 8},
        {kSpiroCircleAnchorSpot, false, 0, 360},
        {kSpiroPathCircleXRadius, true, 0, 10000},
        {kSpiroPathCircleYRadius, true, 0, 10000},
        {kSpiroPathRectWidth, true, 0, 10000},
        {kSpiroPathRectHeight, true, 0, 10000},
        {kSpiroPathLength, true, 0, 10000},
        {kSpiroPathDensity, true, 1, 500},
        {kSpiroPathRotate, true, 0, 3600},
        {kSpiroPathFrequency, false, 0, 5184000},
        {kSpiroPathDistance, true, -500, 500},
        {kSpiroPathRepeatCount, false, 0, 5184000},
    };
    for (const auto& f : fields) {
        // The inputs are built from the limits. For 1 to 14 these are 1 and 14, which are kept,
        // then 0 and 15, which become 1 and 14 and are counted, then two far values. NaN becomes
        // the lower limit, which for a centre is -10000.
        const struct {
            double in, stored;
            bool counted;
        } cases[] = {{f.lo, f.lo, false}, {f.hi, f.hi, false}, {f.lo - 1, f.lo, true}, {f.hi + 1, f.hi, true},
                     {-1e12, f.lo, true}, {1e12, f.hi, true},  {NAN, f.lo, f.decimal}};
        for (const auto& c : cases) {
            // The whole-number argument cannot carry NaN, so that case is for decimal fields only.
            if (std::isnan(c.in) && !f.decimal) continue;
            // The limits must be the same in each of the three path slots.
            for (SInt16 slot : {0, 1, 2}) {
                MandalaRec r = DefaultRecord();
                // Taking the count also sets it back to zero. It is done after the default record
                // is built, so only the clamps of the call under test are counted.
                TakeClampedSpirographValueCount();
                // The far values are cut to the ends of SInt32 before the conversion, so 1e12
                // arrives as 2147483647 and still lies above every limit in the table.
                const SInt32 whole =
                    std::isnan(c.in) ? 0 : SInt32(std::clamp(c.in, -2147483648.0, 2147483647.0));
                SetSpirographValue(f.param, slot, false, c.in, whole, &r);
                const double stored = f.decimal ? GetSpirographDouble(f.param, slot, &r)
                                                : double(GetSpirographLong(f.param, slot, &r));
                EXPECT_EQ(stored, c.stored) << "param " << f.param << " slot " << slot << " set to " << c.in;
                // Only whether something was counted matters here, not how often.
                EXPECT_EQ(TakeClampedSpirographValueCount() > 0, c.counted)
                    << "param " << f.param << " slot " << slot << " set to " << c.in;
            }
        }
    }
    // The end action and its extras are stored as given; Selected is a flag.
    MandalaRec r = DefaultRecord();
    SetSpirographValue(kSpiroPathEndAction, 1, false, 0, -7, &r);
    // The extras are unsigned in the record: -1 is stored with all 32 bits set and reads back as
    // -1.
    SetSpirographValue(kSpiroPathEndExtra, 1, false, 0, -1, &r);
    SetSpirographValue(kSpiroSelected, 0, false, 0, -40, &r);
    EXPECT_EQ(GetSpirographLong(kSpiroPathEndAction, 1, &r), -7);
    EXPECT_EQ(r.paths[1].endExtra, 0xFFFFFFFFu);
    EXPECT_EQ(GetSpirographLong(kSpiroPathEndExtra, 1, &r), -1);
    // Any value other than 0 becomes 1, and the check below shows that this does not count as
    // damage.
    EXPECT_EQ(GetSpirographLong(kSpiroSelected, 0, &r), 1);
    EXPECT_EQ(TakeClampedSpirographValueCount(), 0);
}

// Linked values follow only a change that comes from the user.
TEST_F(MandalaRecords, LinkedValuesFollowTheUsersChanges) {
    // The third column is the setter's refresh argument, true for a change by the user. The linked
    // value scales in proportion: halving the radius from 340 to 170 halves the other, and the
    // counts start at 120 points and 49 skipped, so 98 skipped doubles the points to 240.
    const struct {
        SInt16 param;
        double value;
        bool refresh;
        SInt16 other;
        double otherAfter;
    } cases[] = {
        {kSpiroXRadius, 170, true, kSpiroYRadius, 170}, // linked radius scaled by 170 / 340
        {kSpiroXRadius, 170, false, kSpiroYRadius, 340},
        {kSpiroPointsSkipped, 98, true, kSpiroNumberPoints, 240},
        {kSpiroNumberPoints, 60, true, kSpiroPointsSkipped, 24}, // 24.5 truncated
        {kSpiroXCenter, 400, true, kSpiroOffsetXCenter, 350},    // the offset moves by the same 50
        {kSpiroXCenter, 400, false, kSpiroOffsetXCenter, 300},
    };
    for (const auto& c : cases) {
        MandalaRec r = DefaultRecord();
        // The link between the points and the skip count is switched on explicitly, without
        // refresh, so the cases do not hang on its default.
        SetSpirographValue(kSpiroSkipLinked, 0, false, 0, 1, &r);
        SetSpirographValue(c.param, 0, c.refresh, c.value, SInt32(c.value), &r);
        EXPECT_EQ(Value(c.other, 0, r), c.otherAfter) << "param " << c.param << " refresh " << c.refresh;
    }
}

TEST_F(MandalaRecords, ColorNumberStaysInsideItsSet) {
    MandalaRec r = DefaultRecord();
    SetSpirographValue(kSpiroColorSet, 0, false, 0, 9, &r);
    const SInt32 count = SInt32(SpiroColorSet(9).size());
    // The case that picks number 2 needs a set of at least two colours.
    ASSERT_GT(count, 1);
    const struct {
        SInt32 in, number;
    } cases[] = {{0, 1}, {-5, 1}, {2, 2}, {count, count}, {count + 40, count}};
    for (const auto& c : cases) {
        SetSpirographValue(kSpiroColorNumber, 0, false, 0, c.in, &r);
        EXPECT_EQ(GetSpirographLong(kSpiroColorNumber, 0, &r), c.number) << c.in;
        // The number counts from 1 and the stored index from 0, so count + 40 is held to count and
        // stored as count - 1.
        EXPECT_EQ(r.colors[0].index, c.number - 1) << c.in;
    }
}

TEST_F(MandalaRecords, ColorSetsHoldNoReservedColorsAndGreysAreGrey) {
    for (SInt16 set = 1; set <= 9; ++set)
        for (const SpiroColorEntry& e : SpiroColorSet(set)) {
            // The IDs 7 to 9 must appear in none of the nine sets.
            EXPECT_TRUE(e.colorID < 7 || e.colorID > 9) << "set " << set;
        }
    EXPECT_EQ(SpiroColorSet(1).front().colorID, 1);
    // Colour name 7 is colour 10.
    MandalaRec r = DefaultRecord();
    SetSpirographValue(kSpiroColorByName, 0, false, 0, 7, &r);
    // The record stores a position in its set, not a colour ID, so the ID is looked up through the
    // set. With 7 to 9 left out, the seventh name falls on 10.
    EXPECT_EQ(SpiroColorSet(1)[size_t(r.colors[0].index)].colorID, 10);
    // Reading gives back the name's number, not the ID 10 behind it.
    EXPECT_EQ(GetSpirographLong(kSpiroColorByName, 0, &r), 7);
}

// A set without colours (no colour table) gives position 0, never a random draw from nothing.
TEST(MandalaColors, EmptySetGivesPositionZero) {
    gSpiroColorSets[0].clear();
    // Marked as made, so that the emptied set is taken as it stands and not built again on use.
    gSpiroColorSetMade[0] = true;
    // The draw is random, so it is repeated to catch a result other than 0.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(GetRandomSpiroColor(-1, 0), 0);
    MandalaRec r;
    // In a filled set number 5 would be index 4; without colours it drops to 0 and never to -1.
    SetSpirographValue(kSpiroColorNumber, 0, false, 0, 5, &r);
    EXPECT_EQ(r.colors[0].index, 0);
}

TEST(MandalaColors, HueSaturationLightness) {
    // Hue is a fraction of a full circle of 65536, rounded: green at a third is 21845, blue at two
    // thirds 43691. Half lightness rounds up to 32768. Greys and white have no hue, so hue and
    // saturation are both 0.
    const struct {
        RGBColor rgb;
        HSLColor hsl;
    } cases[] = {
        {{65535, 0, 0}, {0, 65535, 32768}},     {{0, 65535, 0}, {21845, 65535, 32768}},
        {{0, 0, 65535}, {43691, 65535, 32768}}, {{65535, 65535, 65535}, {0, 0, 65535}},
        {{32768, 32768, 32768}, {0, 0, 32768}}, {{65535, 0, 65535}, {54613, 65535, 32768}},
    };
    for (const auto& c : cases) {
        const HSLColor got = RGB2HSL(c.rgb);
        EXPECT_EQ(got.hue, c.hsl.hue) << c.rgb.red << " " << c.rgb.green << " " << c.rgb.blue;
        EXPECT_EQ(got.saturation, c.hsl.saturation);
        EXPECT_EQ(got.lightness, c.hsl.lightness);
    }
}

// A copied record owns its lists: changing the copy's path points leaves the original's alone.
TEST(MandalaRecordList, CopiesOwnTheirPointListsAndRemovalKeepsTheRest) {
    MandalaRec original;
    SetDefaultSpirograph(&original);
    // The default slot already holds one point, so this makes two.
    AddSpirographPathPoint(&original, 1, 12, -3);
    gSpirographData.push_back(original);
    // The source lies inside the list that is about to grow, so it must be copied before the
    // storage can move. -1 appends, and the index of the new record is returned.
    const SInt32 copy = AddSpirograph(-1, &gSpirographData[0]);
    ASSERT_EQ(copy, 1);
    AddSpirographPathPoint(SpiroRecord(copy), 1, 40, 40);
    EXPECT_EQ(gSpirographData[0].paths[1].points.size(), 2u);
    EXPECT_EQ(gSpirographData[1].paths[1].points.size(), 3u);
    EXPECT_EQ(gSpirographData[1].circleNumber, 2);
    RemoveSpirograph(0);
    ASSERT_EQ(gSpirographData.size(), 1u);
    // The copy has moved down to index 0 and still has its own last point.
    EXPECT_EQ(gSpirographData[0].paths[1].points.back().x, 40);
    // Just below the first index and just past the last one the result is null, so callers can
    // test it.
    EXPECT_EQ(SpiroRecord(-1), nullptr);
    EXPECT_EQ(SpiroRecord(1), nullptr);
}

TEST(MandalaRecordList, RecordsAndPathPointsAreBounded) {
    // Five adds more than fit must leave the list at its limit.
    for (SInt32 i = 0; i < kMaxSpirographs + 5; ++i)
        AddSpirograph(-1, nullptr);
    EXPECT_EQ(SInt32(gSpirographData.size()), kMaxSpirographs);
    // The pointer is taken after the last add, as a growing list may move its records.
    MandalaRec* r = SpiroRecord(0);
    for (size_t i = 0; i < kMaxPathPoints + 10; ++i)
        AddSpirographPathPoint(r, 0, double(i + 1), 0);
    EXPECT_EQ(r->paths[0].points.size(), kMaxPathPoints);
    // The call must return without writing past the record's slots.
    AddSpirographPathPoint(r, 3, 1, 1); // no such slot
}

// With a null record the getters return 0 and the setter does nothing. Using the getter of the
// wrong kind also returns 0 but leaves a message naming the right one, so a 0 alone does not show
// that the value is 0.
TEST(MandalaRecordList, AccessorsOfNoRecordDoNothing) {
    EXPECT_EQ(GetSpirographLong(kSpiroShape, 0, nullptr), 0);
    EXPECT_EQ(GetSpirographDouble(kSpiroXCenter, 0, nullptr), 0);
    SetSpirographValue(kSpiroShape, 0, true, 3, 3, nullptr);
    MandalaRec r;
    EXPECT_EQ(GetSpirographLong(kSpiroXCenter, 0, &r), 0);
    EXPECT_EQ(LastSpiroDebugMessage(), "Call GetSpirographDouble for X Center");
    EXPECT_EQ(GetSpirographDouble(kSpiroShape, 0, &r), 0);
    EXPECT_EQ(LastSpiroDebugMessage(), "Call GetSpirographLong for Shape");
    // This parameter can be read but not set through the general setter, which only leaves its
    // message.
    SetSpirographValue(kSpiroNowAngle, 0, false, 5, 5, &r);
    EXPECT_EQ(LastSpiroDebugMessage(), "Actually, don't call SetSpirographValue for NOWANGLE");
}

} // namespace
