// Overlay records: every setter keeps its field within what it may hold, the effect slots follow the
// effect, and removing the last overlay leaves none current.
#include "effects/overlays.h"
#include "platform/memory.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

namespace {

using OverlayRecords = ::testing::Test;

} // namespace

// Each row writes one value through SetOverlayValue and reads it back through GetOverlayValue on a
// fresh record, so no case depends on another. Most values out of range move to the nearest limit,
// as layer 9 becomes 2; a side of zero or less is refused instead and the old side stays.
TEST_F(OverlayRecords, SettersClampToWhatEachFieldHolds) {
    // The limit for a text offset comes from this script, so it must exist before the cases run.
    // Offsets count from 0, which makes 4 the last one for five characters and the result for 99.
    PtrToHand("Hello", &myTextResource, 5); // five characters
    const struct {
        const char* what;
        OverlayParam id;
        SInt16 sub;
        SInt32 value;
        SInt32 stored;
    } cases[] = {
        {"layer below 1", kOvLayer, 0, 0, 1},
        {"layer above 2", kOvLayer, 0, 9, 2},
        {"position kind", kOvPositionKind, 0, 5, 1},
        {"alignment below 0", kOvAlignment, 0, -1, 0},
        {"alignment above 3", kOvAlignment, 0, 7, 3},
        {"text offset past the script's end", kOvTextOffset, 0, 99, 4},
        {"negative text offset", kOvTextOffset, 0, -3, 0},
        {"column offset", kOvTextOffset, 1, 3, 3},
        {"percentage above 100", kOvSlotPercent, 2, 250, 100},
        {"negative percentage", kOvSlotPercent, 1, -5, 0},
        {"percentage of a slot that does not exist", kOvSlotPercent, 4, 50, 0},
        {"x far out", kOvX, 0, 2'000'000'000, kOverlayMaxPosition},
        {"y far out", kOvY, 0, -2'000'000'000, -kOverlayMaxPosition},
        {"width above the largest picture", kOvWidth, 0, 100'000, kOverlayMaxPictureSide},
        {"width of 0 is refused", kOvWidth, 0, 0, 40},
        {"negative height is refused", kOvHeight, 0, -7, 30},
        {"effect above 3", kOvEffect, 0, 12, 3},
        {"scrolls with text is a flag", kOvScrollsWithText, 0, 7, 1},
    };
    for (const auto& c : cases) {
        OverlayRec record;
        // The sides that the refused sizes must leave alone: 40 wide and 30 high.
        record.pictureRect = LongRect{0, 0, 30, 40};
        SetOverlayValue(c.id, c.sub, 0, c.value, &record);
        EXPECT_EQ(GetOverlayValue(c.id, c.sub, &record), c.stored) << c.what;
    }
}

// All four slots are switched on under effect 3 first, so that the change to effect 1 has
// something to undo. It must clear the active flag and also set the kind back to 1.
TEST_F(OverlayRecords, APlainEffectDeactivatesEverySlot) {
    OverlayRec record;
    SetOverlayValue(kOvEffect, 0, 0, 3, &record);
    for (SInt16 slot = 0; slot < kOverlaySlotCount; ++slot)
        SetOverlayValue(kOvSlotActive, slot, 0, 1, &record);
    SetOverlayValue(kOvEffect, 0, 0, 1, &record);
    for (SInt16 slot = 0; slot < kOverlaySlotCount; ++slot) {
        EXPECT_EQ(GetOverlayValue(kOvSlotActive, slot, &record), 0) << "slot " << slot;
        EXPECT_EQ(GetOverlayValue(kOvSlotKind, slot, &record), 1) << "slot " << slot;
    }
}

TEST_F(OverlayRecords, ActionsNeverTouchTheNamedRecordAndRemovingTheLastLeavesNoneCurrent) {
    AddOverlay(0, nullptr);
    AddOverlay(1, nullptr);
    ASSERT_EQ(gOverlayList.size(), 2u);
    // An action named with a record acts on the list, not on the record's fields.
    OverlayRec before = gOverlayList[0];
    // The fourth argument is the list index to make current; the record passed along must not take
    // it as a field value.
    SetOverlayValue(kOvMakeCurrent, 0, 0, 0, &gOverlayList[0]);
    EXPECT_EQ(gCurrentOverlay, 0);
    EXPECT_EQ(gOverlayList[0].x, before.x);
    SetOverlayValue(kOvMakeCurrent, 0, 0, 7, nullptr); // past the count: no change
    EXPECT_EQ(gCurrentOverlay, 0);

    // The remaining overlay moves up to index 0, so it must be renumbered to 1 and selected as the
    // new current one. The next removal empties the list and sets the index to -1, and one more on
    // the empty list must change nothing.
    SetOverlayValue(kOvRemoveCurrent, 0, 0, 0, nullptr);
    ASSERT_EQ(gOverlayList.size(), 1u);
    EXPECT_EQ(gCurrentOverlay, 0);
    EXPECT_EQ(gOverlayList[0].number, 1);
    EXPECT_EQ(gOverlayList[0].selected, 1);
    SetOverlayValue(kOvRemoveCurrent, 0, 0, 0, nullptr);
    EXPECT_TRUE(gOverlayList.empty());
    EXPECT_EQ(gCurrentOverlay, -1);
    SetOverlayValue(kOvRemoveCurrent, 0, 0, 0, nullptr); // nothing to remove
    EXPECT_TRUE(gOverlayList.empty());
}
