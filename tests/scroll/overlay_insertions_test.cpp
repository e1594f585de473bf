// The text flow's filler runs: recorded as they go in, kept in step with the user's edits, and taken out of
// the text and its style runs that go back into the script.
#include "textengine/overlay_insertions.h"

#include "platform/memory.h"
#include "textengine/style_scrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Runs = std::vector<std::pair<SInt32, SInt32>>;

// Follows filler runs, pairs of offset and count in the text, through their whole life: added by
// AddOverlayInsertion, moved by ShiftOverlayInsertions as the user edits, then used to cut the
// filler out of text and styles. Make builds a starting list and this function turns a list back
// into pairs to compare. On the way it checks that each run's working offset agrees with its
// offset, which must hold again after every change to the list.
Runs Pairs(const std::vector<OverlayInsertion>& runs) {
    Runs out;
    for (const OverlayInsertion& run : runs) {
        out.emplace_back(run.offset, run.count);
        EXPECT_EQ(run.working, run.offset);
    }
    return out;
}

std::vector<OverlayInsertion> Make(const Runs& pairs) {
    std::vector<OverlayInsertion> runs;
    for (auto [offset, count] : pairs)
        runs.push_back(OverlayInsertion{offset, count, offset});
    return runs;
}

} // namespace

// Filler that goes in at a run's start or right at its end makes that run longer. At 23 the run
// {23, 5} keeps its offset and grows to 7; at 7, where {4, 3} ends, that run grows to 4 and the
// later one moves on to 24.
TEST(OverlayInsertions, FillerPutInMovesTheRunsAfterItAndJoinsARunItTouches) {
    std::vector<OverlayInsertion> runs;
    AddOverlayInsertion(runs, 20, 5);
    AddOverlayInsertion(runs, 4, 3); // before the first: it moves on
    EXPECT_EQ(Pairs(runs), (Runs{{4, 3}, {23, 5}}));
    AddOverlayInsertion(runs, 23, 2); // more filler before a word already pushed
    EXPECT_EQ(Pairs(runs), (Runs{{4, 3}, {23, 7}}));
    AddOverlayInsertion(runs, 7, 1); // right after a run
    EXPECT_EQ(Pairs(runs), (Runs{{4, 4}, {24, 7}}));
}

// A negative delta deletes that many characters from the offset onwards. Deleting 20 at 12 takes
// 12 to 31: the first run keeps its two characters at 10, the second loses two and starts at 12.
// The runs now touch but stay separate. Unlike filler, typing at a run's start pushes the run
// along.
TEST(OverlayInsertions, RunsFollowTheUsersEdits) {
    const struct {
        const char* what;
        SInt32 offset, delta;
        Runs after;
    } cases[] = {
        {"typing before a run moves it", 2, 3, {{13, 4}, {33, 5}}},
        {"typing at a run's start moves it", 10, 1, {{11, 4}, {31, 5}}},
        {"typing inside a run splits it", 12, 2, {{10, 2}, {14, 2}, {32, 5}}},
        {"typing after the runs changes nothing", 40, 9, {{10, 4}, {30, 5}}},
        {"deleting before a run moves it back", 0, -5, {{5, 4}, {25, 5}}},
        {"deleting part of a run shortens it", 12, -5, {{10, 2}, {25, 5}}},
        {"deleting a whole run drops it", 8, -8, {{22, 5}}},
        {"deleting across both runs", 12, -20, {{10, 2}, {12, 3}}},
    };
    for (const auto& c : cases) {
        std::vector<OverlayInsertion> runs = Make({{10, 4}, {30, 5}});
        ShiftOverlayInsertions(runs, c.offset, c.delta);
        EXPECT_EQ(Pairs(runs), c.after) << c.what;
    }
}

TEST(OverlayInsertions, TheScriptGetsItsTextAndStylesWithoutTheFiller) {
    std::string text = "one AAAAtwo three\rAfour";
    const std::vector<OverlayInsertion> runs = Make({{4, 4}, {18, 1}});
    // The text closes up in place and the new length is returned, here 18 of 23. The string keeps
    // its old size, so what lies past that length is left over and must not be read.
    const SInt32 length =
        RemoveOverlayInsertions(runs, reinterpret_cast<UInt8*>(text.data()), SInt32(text.size()));
    EXPECT_EQ(text.substr(0, size_t(length)), "one two three\rfour");

    // Style runs at 0 (the script's), 4 (the filler's), 8 (the script's again) and 18 (filler only to 19).
    const SInt32 starts[] = {0, 4, 8, 18, 19};
    Handle scrap = NewHandleClear(4 + 5 * kStyleScrapElementSize);
    const UInt16 count = 5;
    std::memcpy(*scrap, &count, 2);
    for (SInt32 i = 0; i < 5; ++i) {
        // The sizes 10 to 14 mark the elements, so the result tells which ones survived. Elements
        // 11 and 13 cover nothing but filler and go; the start at 8 moves back by 4, and the one
        // at 19 by 5 to 14.
        StyleScrapElement element;
        element.start = starts[i];
        element.record.style.size = SInt16(10 + i);
        WriteStyleScrapElement(reinterpret_cast<UInt8*>(*scrap) + 4 + i * kStyleScrapElementSize, element);
    }
    RemoveOverlayInsertionsFromStyles(runs, scrap);
    StyleScrapShape shape;
    ASSERT_EQ(CheckStyleScrap(scrap, &shape), noErr);
    std::vector<std::pair<SInt32, SInt16>> kept;
    for (SInt32 i = 0; i < shape.count; ++i) {
        const StyleScrapElement e = ReadStyleScrapElement(scrap, shape, i);
        kept.emplace_back(e.start, e.record.style.size);
    }
    EXPECT_EQ(kept, (std::vector<std::pair<SInt32, SInt16>>{{0, 10}, {4, 12}, {14, 14}}));
    DisposeHandle(scrap);
}
