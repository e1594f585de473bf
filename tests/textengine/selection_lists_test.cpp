// Adding, inverting and removing ranges of a selection list, deleting many ranges, and saving and
// restoring them.
#include "engine_fixture.h"
#include "scroll/selection_edits.h"

#include <bitset>
#include <random>

namespace {

using Ranges = std::vector<std::pair<SInt32, SInt32>>;

// A selection held outside a record, as the list operations allow.
struct Selection {
    // Zero means a plain selection kept in the two offset fields. Above zero, it is the number of
    // ranges in the two arrays, and the offsets are not read.
    SInt32 count = 0;
    WESelectionField starts, ends;

    // The count is threaded through the calls, so each range is added to what the earlier ones
    // built. A single pair ends up as a plain selection with count 0, which the cases below rely
    // on.
    Selection(Ranges ranges = {}) {
        for (auto [s, e] : ranges)
            count = AddUniqueSequentialSelection(count, &starts, &ends, s, e);
    }
    // The arrays are freed only while the count is above zero. The count an operation returns must
    // therefore be stored back, or this would free arrays the operation already gave up, or miss
    // ones it made.
    ~Selection() {
        if (count > 0) {
            DisposeHandle(starts.ranges);
            DisposeHandle(ends.ranges);
        }
    }
    // A plain selection comes back as one pair, just as a list of one would. The result alone
    // cannot tell the two apart, which is why the tests also check the count.
    Ranges Get() const {
        if (count == 0) return {{starts.offset, ends.offset}};
        Ranges out;
        for (SInt32 i = 0; i < count; i++)
            out.emplace_back(reinterpret_cast<SInt32*>(*starts.ranges)[i],
                             reinterpret_cast<SInt32*>(*ends.ranges)[i]);
        return out;
    }
};

enum class Op { kAdd, kInvert, kNot };

// Runs one operation and stores its new count in the selection before returning it, so that the
// count, the offsets and the arrays stay in step for Get and the destructor.
SInt32 Apply(Op op, Selection& sel, SInt32 start, SInt32 end) {
    switch (op) {
    case Op::kAdd:
        return sel.count = AddThisSelection(sel.count, &sel.starts, &sel.ends, start, end);
    case Op::kInvert:
        return sel.count = InvertThisSelection(sel.count, &sel.starts, &sel.ends, start, end);
    case Op::kNot:
        return sel.count = NotThisSelection(sel.count, &sel.starts, &sel.ends, start, end);
    }
    // Reached only by a value that is not an enumerator, since each case returns.
    return 0;
}

TEST(SelectionLists, SweepsGiveTheSetOperationsWithTouchingRangesMerged) {
    struct Case {
        const char* name;
        Ranges before; // one pair: the plain selection
        Op op;
        SInt32 start, end;
        Ranges after;
        // Zero where the result collapses to a plain range or a caret, otherwise the number of
        // ranges. For example, adding 3..5 to 0..3 and 5..10 leaves 0..10 and count 0, not 1.
        SInt32 count;
    };
    // Ranges are half open. Inverting 2..8 over 0..5 drops the shared 2..5 and brings in 5..8,
    // leaving 0..2 and 5..8. Removing 8..25 trims 5..10 to 5..8 and 20..30 to 25..30.
    const Case cases[] = {
        {"add beside a plain range", {{0, 3}}, Op::kAdd, 5, 10, {{0, 3}, {5, 10}}, 2},
        {"add the gap: touching ranges merge", {{0, 3}, {5, 10}}, Op::kAdd, 3, 5, {{0, 10}}, 0},
        {"add overlapping two ranges", {{0, 3}, {5, 10}, {20, 30}}, Op::kAdd, 2, 22, {{0, 30}}, 0},
        {"add after the last range", {{0, 3}, {5, 10}}, Op::kAdd, 12, 14, {{0, 3}, {5, 10}, {12, 14}}, 3},
        {"invert across a plain range", {{0, 5}}, Op::kInvert, 2, 8, {{0, 2}, {5, 8}}, 2},
        {"invert a whole range away", {{0, 3}, {5, 10}}, Op::kInvert, 5, 10, {{0, 3}}, 0},
        {"invert bridging two ranges", {{0, 3}, {5, 10}}, Op::kInvert, 3, 5, {{0, 10}}, 0},
        {"remove everything", {{0, 3}, {5, 10}}, Op::kNot, 0, 100, {{0, 0}}, 0},
        {"remove a middle piece", {{0, 10}}, Op::kNot, 4, 6, {{0, 4}, {6, 10}}, 2},
        {"remove from a list", {{0, 3}, {5, 10}, {20, 30}}, Op::kNot, 8, 25, {{0, 3}, {5, 8}, {25, 30}}, 3},
        {"add empty to a plain range moves the caret", {{0, 3}}, Op::kAdd, 7, 7, {{7, 7}}, 0},
        {"add empty to a list changes nothing", {{0, 3}, {5, 10}}, Op::kAdd, 7, 7, {{0, 3}, {5, 10}}, 2},
        {"remove empty from a caret leaves it at 0", {{6, 6}}, Op::kNot, 4, 4, {{0, 0}}, 0},
        {"add to a caret", {{6, 6}}, Op::kAdd, 2, 4, {{2, 4}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection sel(c.before);
        EXPECT_EQ(Apply(c.op, sel, c.start, c.end), c.count);
        EXPECT_EQ(sel.Get(), c.after);
    }
}

// Random sweeps against a set of offsets: the list must be the set's maximal stretches, in order.
TEST(SelectionLists, RandomSweepsAgreeWithASetOfOffsets) {
    // Offsets run from 0 to 63, and a range may end at 64. The model holds one bit for each
    // offset.
    constexpr int kSpan = 64;
    // The fixed seed makes a failing round and step come up again on the next run with the same
    // library.
    std::mt19937 random(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Each round starts from an empty selection and an empty model. Its steps then pile up on the
    // same list, so an error left by one step also shows in later ones.
    for (int round = 0; round < 50; round++) {
        Selection sel;
        std::bitset<kSpan> model;
        for (int step = 0; step < 30; step++) {
            // The cast relies on the enumerators being numbered 0 to 2 without a gap.
            Op op = Op(pick(0, 2));
            // The end is at least one past the start, so no sweep here is empty. Empty sweeps can
            // move the caret, which a set of offsets cannot express; the table above covers them.
            int start = pick(0, kSpan - 1), end = pick(start + 1, kSpan);
            Apply(op, sel, start, end);
            for (int i = start; i < end; i++) {
                if (op == Op::kAdd) model.set(size_t(i));
                if (op == Op::kInvert) model.flip(size_t(i));
                if (op == Op::kNot) model.reset(size_t(i));
            }
            // Rebuilds the stretches from the bits: an offset equal to the last stretch's end
            // extends it, any other opens a new one. Bits 2, 3, 4 and 7 give 2..5 and 7..8.
            Ranges expected;
            for (int i = 0; i < kSpan; i++) {
                if (!model[size_t(i)]) continue;
                if (!expected.empty() && expected.back().second == i)
                    expected.back().second = i + 1;
                else
                    expected.emplace_back(i, i + 1);
            }
            // An empty set has to read as a caret at 0, wherever the last sweep was.
            if (expected.empty()) expected.emplace_back(0, 0);
            ASSERT_EQ(sel.Get(), expected) << "round " << round << " step " << step;
            // Get cannot show a list of one, so the count is checked for it here.
            ASSERT_NE(sel.count, 1);
        }
    }
}

// A list of ranges apart from each other combined at once gives what the same ranges applied one by one
// give, for every mode, in whatever order the list comes.
TEST(SelectionLists, AListCombinedAtOnceAgreesWithItsRangesOneByOne) {
    constexpr int kSpan = 80;
    std::mt19937 random(11);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Pairs each mode of the combined call with the single-range operation it must agree with.
    const struct {
        SInt16 mode;
        Op op;
    } modes[] = {{kWESelectAdd, Op::kAdd}, {kWESelectInvert, Op::kInvert}, {kWESelectRemove, Op::kNot}};
    for (int round = 0; round < 200; round++) {
        Ranges before;
        // Up to six starting ranges, which may overlap or be empty because the end may equal the
        // start. They need no order, since they are added one at a time.
        for (int i = 0, n = pick(0, 6); i < n; i++) {
            const int start = pick(0, kSpan - 1);
            before.emplace_back(start, pick(start, kSpan));
        }
        // Ranges apart from each other (as the runs of a style are), given in any order.
        std::vector<SInt32> starts, ends;
        // The step is taken from the previous end, so at least one offset lies between neighbours.
        // A range 3..8 followed by a step of 4 puts the next start at 12. Stopping before offset
        // 79 keeps each end above its start.
        for (int at = pick(0, 6); at < kSpan - 1; at += pick(1, 12)) {
            const int end = std::min(kSpan, at + pick(1, 8));
            starts.push_back(at);
            ends.push_back(end);
            at = end;
        }
        // Shuffles both arrays with the same swaps, so each start keeps its own end.
        for (size_t i = starts.size(); i > 1; i--) {
            const size_t j = size_t(pick(0, int(i) - 1));
            std::swap(starts[i - 1], starts[j]);
            std::swap(ends[i - 1], ends[j]);
        }
        // Both selections are built anew for each mode, because the operations change them in
        // place.
        for (const auto& m : modes) {
            Selection oneByOne, atOnce;
            for (auto [s, e] : before) {
                Apply(Op::kAdd, oneByOne, s, e);
                Apply(Op::kAdd, atOnce, s, e);
            }
            // Order does not matter for this walk: ranges that share no offset act on separate
            // parts of the selection.
            for (size_t i = 0; i < starts.size(); i++)
                Apply(m.op, oneByOne, starts[i], ends[i]);
            atOnce.count = CombineSelectionLists(atOnce.count, &atOnce.starts, &atOnce.ends, starts.data(),
                                                 ends.data(), SInt32(starts.size()), m.mode);
            // An empty result is an insertion point whose place the one-by-one walk leaves where it fell.
            Ranges expected = oneByOne.Get(), got = atOnce.Get();
            // Any caret is turned into an empty list on both sides, so two empty results agree
            // whatever their offsets.
            if (expected.size() == 1 && expected[0].first == expected[0].second) expected = {};
            if (got.size() == 1 && got[0].first == got[0].second) got = {};
            ASSERT_EQ(got, expected) << "round " << round << " mode " << m.mode;
            ASSERT_NE(atOnce.count, 1);
        }
    }
}

// Setting a list replaces whatever was selected; ranges out of order and overlapping come out merged.
TEST(SelectionLists, SettingAListReplacesTheSelection) {
    // Starts from a real list, so the call has existing arrays to replace and not just a plain
    // selection.
    Selection sel({{0, 2}, {40, 50}});
    // Out of order on purpose. 5..9 and 8..12 overlap and must come out as 5..12, while 20..21 and
    // 30..35 stay apart.
    const SInt32 starts[] = {30, 5, 8, 20}, ends[] = {35, 9, 12, 21};
    sel.count = CombineSelectionLists(sel.count, &sel.starts, &sel.ends, starts, ends, 4, kWESelectSet);
    EXPECT_EQ(sel.Get(), (Ranges{{5, 12}, {20, 21}, {30, 35}}));
}

TEST(SelectionLists, RemovingRangesShrinksTheListAndFreesItAtOne) {
    Selection sel({{0, 1}, {3, 4}, {6, 7}});
    // The index counts from zero, so 1 drops the middle range 3..4. This call takes the arrays
    // themselves, not the selection fields.
    sel.count = RemoveThisSelection(sel.count, 1, sel.starts.ranges, sel.ends.ranges);
    EXPECT_EQ(sel.Get(), (Ranges{{0, 1}, {6, 7}}));
    // Two ranges are left, and each array holds one four-byte offset per range, hence 8 bytes.
    EXPECT_EQ(GetHandleSize(sel.starts.ranges), 8);
    // A list of one is never kept: removing at count 1 frees both arrays.
    Handle s = NewHandle(4), e = NewHandle(4);
    // The handles must not be disposed after this call, as that would free them twice.
    EXPECT_EQ(RemoveThisSelection(1, 0, s, e), 0);
}

// Both ranges are offsets into the text before the edit. Removing 2..4 first would move "ij" from
// 8..10 to 6..8, and the second deletion would hit the wrong characters.
TEST_F(EngineTest, DeletingManyRangesWorksFromTheLastOne) {
    Insert(0, "abcdefghijkl");
    ASSERT_EQ(WESetSelection(2, 4, 0, we), noErr);
    // The 1 adds this range to the selection, where the 0 above replaces it.
    ASSERT_EQ(WESetSelection(8, 10, 1, we), noErr);
    ASSERT_EQ(Rec().selCount, 2);
    SInt32 lowest = -1, highest = -1;
    ASSERT_EQ(WEDeleteSelections(we, &lowest, &highest), noErr);
    EXPECT_EQ(Text(), "abefghkl");
    // The reported bounds span the old text: the start of the first range and the end of the last,
    // before anything moved.
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 10);
    // The list is gone and the caret stands where the first deleted range began.
    EXPECT_EQ(Rec().selCount, 0);
    EXPECT_EQ(Rec().selStart.offset, 2);
    EXPECT_EQ(Rec().selEnd.offset, 2);
    EXPECT_TRUE(RecordIsConsistent(we));
}

TEST_F(EngineTest, SelectionIndexesArePinnedAndReported) {
    Insert(0, std::string(40, 'x'));
    WESetSelection(1, 2, 0, we);
    WESetSelection(5, 6, 1, we);
    WESetSelection(9, 12, 1, we);
    SInt32 start, end;
    // An index past the end returns false but still fills in the last range, 9..12.
    EXPECT_FALSE(WEGetSelection(&start, &end, 7, we));
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 12);
    EXPECT_TRUE(WEGetSelection(&start, &end, 1, we));
    // The total covers all three ranges: 1 + 1 + 3 characters.
    EXPECT_EQ(WECountSelected(&start, &end, we), 5);
    EXPECT_EQ(WEGetRealNumberSelections(we), 3);
}

TEST_F(EngineTest, SavedSelectionsComeBackWithTheFirstReplacingTheOld) {
    Insert(0, std::string(40, 'x'));
    WESetSelection(1, 2, 0, we);
    WESetSelection(5, 6, 1, we);
    WESetSelection(9, 12, 1, we);
    Handle starts = nullptr, ends = nullptr;
    ASSERT_EQ(WESaveSelections(&starts, &ends, we, false), 3);
    // Puts a different selection in place, so the check fails if restoring adds to it instead of
    // replacing it.
    WESetSelection(20, 30, 0, we);
    WERestoreSelections(3, WESelectionField{0, starts}, WESelectionField{0, ends}, we, 1, false, true, false);
    // Used only to build the expected list in the same form.
    Selection expected({{1, 2}, {5, 6}, {9, 12}});
    ASSERT_EQ(Rec().selCount, 3);
    for (SInt32 i = 0; i < 3; i++) {
        SInt32 start, end;
        WEGetSelection(&start, &end, i, we);
        EXPECT_EQ(std::make_pair(start, end), expected.Get()[size_t(i)]);
    }
    EXPECT_TRUE(RecordIsConsistent(we));
}

TEST_F(EngineTest, CopiesOfTheRangeArraysAreIndependent) {
    Insert(0, std::string(10, 'x'));
    WESetSelection(1, 2, 0, we);
    WESetSelection(5, 6, 1, we);
    Handle copy = ExternalCopyMultipleSelectionRanges(false, nullptr, 2, we, 1);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, Rec().selEnd.ranges);
    // Element 1 is 6, the end of 5..6, so the copy was taken from the array of ends.
    EXPECT_EQ(reinterpret_cast<SInt32*>(*copy)[1], 6);
    DisposeHandle(copy);
}

} // namespace

namespace {

TEST_F(EngineTest, ReadOnlyTextRefusesManyRangeEdits) {
    Insert(0, "abcdef");
    WESetSelection(1, 3, 0, we);
    // Set only after the text and the selection are in place.
    WEFeatureFlag(weFReadOnly, 1, we);
    SInt32 lowest = -1, highest = -1;
    EXPECT_EQ(WEDeleteSelections(we, &lowest, &highest), weReadOnlyErr);
    // Two zero bytes make a scrap whose size fits its count of no runs, so the error comes from
    // the flag and not from a damaged scrap.
    Handle scrap = NewHandleClear(2);
    EXPECT_EQ(WEPasteStylesOnly(scrap, we, 0, 0), weReadOnlyErr);
    DisposeHandle(scrap);
    EXPECT_EQ(Text(), "abcdef");
}

} // namespace

// The engine's own list: many ranges set, added to, inverted in and removed from it in one call each, the
// ranges pinned to the text.
TEST_F(EngineTest, ManyRangesAtOnceChangeTheRecordsSelection) {
    Insert(0, std::string(100, 'x'));
    // The last range reaches 130 in a text of 100 characters and must be cut to 90..100.
    const SInt32 starts[] = {10, 30, 50, 90}, ends[] = {20, 40, 60, 130};
    ASSERT_EQ(WESetSelections(starts, ends, 4, kWESelectSet, we), noErr);
    // Reads the selection back through the public calls. The loop runs at least once, because a
    // plain selection counts as zero ranges but can still be read at index 0.
    auto ranges = [&] {
        Ranges out;
        for (SInt32 i = 0; i < std::max(WEGetNumberSelections(we), SInt32(1)); i++) {
            SInt32 s = 0, e = 0;
            WEGetSelection(&s, &e, i, we);
            out.emplace_back(s, e);
        }
        return out;
    };
    EXPECT_EQ(ranges(), (Ranges{{10, 20}, {30, 40}, {50, 60}, {90, 100}}));
    // 15..30 cuts 10..20 to 10..15 and stops where 30..40 begins; 35..45 cuts that one to 30..35.
    const SInt32 moreStarts[] = {15, 35}, moreEnds[] = {30, 45};
    ASSERT_EQ(WESetSelections(moreStarts, moreEnds, 2, kWESelectRemove, we), noErr);
    EXPECT_EQ(ranges(), (Ranges{{10, 15}, {30, 35}, {50, 60}, {90, 100}}));
    // Both ranges are now unselected, so inverting selects them. 10..15, 15..30, 30..35 and 35..45
    // touch end to end and merge into 10..45.
    ASSERT_EQ(WESetSelections(moreStarts, moreEnds, 2, kWESelectInvert, we), noErr);
    EXPECT_EQ(ranges(), (Ranges{{10, 45}, {50, 60}, {90, 100}}));
    // The same ranges already lie inside 10..45, so adding them changes nothing.
    ASSERT_EQ(WESetSelections(moreStarts, moreEnds, 2, kWESelectAdd, we), noErr);
    EXPECT_EQ(ranges(), (Ranges{{10, 45}, {50, 60}, {90, 100}}));
    // This mode names no way of combining ranges, so the call refuses it.
    EXPECT_EQ(WESetSelections(moreStarts, moreEnds, 2, kWESelectRedrawOnly, we), paramErr);
}
