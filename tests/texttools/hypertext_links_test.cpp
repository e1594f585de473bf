// The link list: adding over a range replaces the links it touches and never splits one, removing, finding
// a range, following inserts, deletes and replacements of the script, and the shared style pools.
#include "texttools/hypertext.h"

#include "platform/memory.h"
#include "scroll/state_copies.h"
#include "session/live_document.h"
#include "shell/script_documents.h"
#include "texttools/text_tool_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<SInt32, SInt32>;

// Two calls with the same font and face give equal styles. The pool tests count on this to see
// links share an entry.
HypertextStyle Style(SInt16 font, UInt8 face = 0) {
    return HypertextStyle{font, face, 0, 12, 0, 0, 0};
}

// Value-initialised, so each field but the font starts as zero and includes with the same font
// compare equal.
HypertextInclude Include(UInt8 font) {
    HypertextInclude include{};
    include.font = font;
    return include;
}

// The handle holds the bare characters without a terminator, so its size is the text's length. The
// caller disposes of it.
Handle Text(const std::string& text) {
    Handle h = nullptr;
    PtrToHand(text.data(), &h, Size(text.size()));
    return h;
}

// Returns what SetHypertext answers: the index of the new link, or -1 when the list cannot grow.
// Only the first style takes `font`; the second is the same for every link, so it takes up one
// pool entry however many links are added.
SInt32 Add(Range range, const std::string& parameter = {}, SInt16 font = 1) {
    const HypertextStyle styles[2] = {Style(font), Style(2)};
    const HypertextInclude includes[2] = {Include(1), Include(0)};
    Handle text = parameter.empty() ? nullptr : Text(parameter);
    const SInt32 index =
        SetHypertext(1, kHyperOnClick, range.first, range.second, styles, includes, text, true);
    // The tests read parameters back after this, so the link has to hold its own copy of the text.
    if (text) DisposeHandle(text);
    return index;
}

// Ranges must be given in ascending order without overlap, since each link has to land at the end
// of the list. The parameter is made from the start, so link 10-20 carries "p10" and can be
// recognised after its index changes.
void MakeList(const std::vector<Range>& ranges) {
    for (const Range& range : ranges) {
        const SInt32 index = Add(range, "p" + std::to_string(range.first));
        ASSERT_EQ(index, gNumHypertext - 1);
    }
}

// The loop ends at the null that HypertextLinkAt gives for an index past the last link.
std::vector<Range> Ranges() {
    std::vector<Range> out;
    for (SInt32 i = 0; const HypertextLink* link = HypertextLinkAt(i); ++i)
        out.emplace_back(link->start, link->end);
    return out;
}

// The link must exist, as its pointer is dereferenced unchecked. A link without a text handle
// reads as an empty string.
std::string ParameterOf(SInt32 index) {
    const Handle text = HypertextParameter(*HypertextLinkAt(index));
    return text ? std::string(*text, size_t(GetHandleSize(text))) : std::string();
}

// `index` is the answer expected from the add, and `after` the whole list expected once it is
// done.
struct AddCase {
    const char* what;
    std::vector<Range> before;
    Range added;
    SInt32 index;
    std::vector<Range> after;
};

TEST(HypertextLinks, AddingReplacesEveryLinkTouchedAndNeverSplits) {
    const AddCase cases[] = {
        {"into an empty list", {}, {5, 9}, 0, {{5, 9}}},
        {"between two links", {{10, 20}, {40, 50}}, {25, 30}, 1, {{10, 20}, {25, 30}, {40, 50}}},
        {"after every link", {{10, 20}}, {30, 35}, 1, {{10, 20}, {30, 35}}},
        {"over the end of link 2 and the start of link 3",
         {{0, 5}, {10, 15}, {20, 30}, {40, 50}, {60, 70}},
         {25, 45},
         2,
         {{0, 5}, {10, 15}, {25, 45}, {60, 70}}},
        {"inside a link: the whole link goes", {{10, 20}}, {12, 14}, 0, {{12, 14}}},
        {"from a gap to past every link", {{10, 20}, {30, 40}}, {25, 100}, 1, {{10, 20}, {25, 100}}},
        {"from inside a link to a gap", {{10, 20}, {30, 40}, {50, 60}}, {15, 45}, 0, {{15, 45}, {50, 60}}},
        {"from a gap over two links to a gap",
         {{10, 20}, {30, 40}, {50, 60}},
         {5, 45},
         0,
         {{5, 45}, {50, 60}}},
    };
    for (const AddCase& c : cases) {
        // -1 removes every link, so no case starts with the links of the one before.
        UnsetHypertext(-1);
        MakeList(c.before);
        // For example, 15-45 meets 10-20 and 30-40: both go entirely, even the parts outside the
        // new range, and the new link takes index 0 ahead of 50-60.
        EXPECT_EQ(Add(c.added, "new"), c.index) << c.what;
        EXPECT_EQ(Ranges(), c.after) << c.what;
        EXPECT_EQ(ParameterOf(c.index), "new") << c.what;
    }
}

TEST(HypertextLinks, LaterLinksKeepTheirOwnParameterTexts) {
    MakeList({{10, 20}, {40, 50}});
    // Goes in at index 1 without a text, pushing 40-50 to index 2. "p40" has to move along with
    // its link, not stay behind at index 1.
    Add({25, 30});
    EXPECT_EQ(ParameterOf(0), "p10");
    EXPECT_EQ(ParameterOf(1), "");
    EXPECT_EQ(ParameterOf(2), "p40");
}

TEST(HypertextLinks, AListThatCannotGrowAnswersMinusOneAndStaysAsItWas) {
    MakeList({{10, 20}, {40, 50}});
    // Cleared after the list is built, so the check below sees only what the failed add does.
    gLiveDocument.changed = false;
    // An exact copy of the list has no room to spare: growing it must allocate.
    Handle exact = gHypertextList;
    ASSERT_EQ(HandToHand(&exact), noErr);
    // HandToHand has put the copy's handle into `exact`; the global still names the original,
    // which is freed here before it is replaced.
    DisposeHandle(gHypertextList);
    gHypertextList = exact;
    FailNextAllocations(2); // the growth and its retry without slack
    // No parameter is passed, so the helper makes no text handle that would use up one of the two
    // failures.
    EXPECT_EQ(Add({25, 30}), -1);
    EXPECT_EQ(Ranges(), (std::vector<Range>{{10, 20}, {40, 50}}));
    EXPECT_FALSE(gLiveDocument.changed);
    EXPECT_EQ(Add({0, 0}, {}, 1), 0) << "the list works on afterwards";
}

TEST(HypertextLinks, RemovingTheOnlyLinkFreesTheListAndItsPools) {
    MakeList({{10, 20}});
    // Shows that the pools did exist, so the null checks below prove they were freed.
    ASSERT_NE(gHypertextStyles, nullptr);
    EXPECT_EQ(UnsetHypertext(0), -1);
    EXPECT_EQ(gHypertextList, nullptr);
    EXPECT_EQ(gNumHypertext, 0);
    EXPECT_EQ(gHypertextStyles, nullptr);
    EXPECT_EQ(gHypertextIncludes, nullptr);
}

TEST(HypertextLinks, RemovingTheCurrentLastLinkSelectsTheNewLastOne) {
    MakeList({{10, 20}, {30, 40}, {50, 60}});
    gHypertextWindowState.linkSelected = 2;
    // The answer is the index now selected, the same value that linkSelected holds afterwards.
    EXPECT_EQ(UnsetHypertext(2), 1);
    EXPECT_EQ(gHypertextWindowState.linkSelected, 1);
    EXPECT_EQ(Ranges(), (std::vector<Range>{{10, 20}, {30, 40}}));
}

TEST(HypertextLinks, ALinkOfTypeZeroGoesWithTheNextRemoval) {
    MakeList({{10, 20}, {30, 40}, {50, 60}});
    // Zeroing the type does not take the link out by itself. The removal of link 2 also sweeps out
    // link 0, leaving 30-40 at index 0.
    HypertextLinkAt(0)->type = 0;
    UnsetHypertext(2);
    EXPECT_EQ(Ranges(), (std::vector<Range>{{30, 40}}));
    EXPECT_EQ(ParameterOf(0), "p30");
}

TEST(HypertextLinks, UndoPutsBackALinkRemovedByAnEditWithItsOwnText) {
    MakeList({{10, 20}});
    const KeptLinks kept = KeepLinks();
    AdjustHypertext(5, 0, 20);
    ASSERT_EQ(gNumHypertext, 0);
    // Takes the index that 10-20 had, so restoring has to bring back the kept text and not pick up
    // the one now stored there.
    Add({30, 35}, "other");
    PutBackLinks(kept);
    ASSERT_EQ(Ranges(), (std::vector<Range>{{10, 20}}));
    EXPECT_EQ(ParameterOf(0), "p10");
}

// Results: 2 is an exact match; 3 means links are touched, from `first` to `last`; 1 means none is
// touched and both give the next link; 0 means the range lies past every link.
struct FindCase {
    Range range;
    SInt16 result;
    SInt32 first, last;
};

TEST(HypertextLinks, FindingARangeTellsHowItMeetsTheList) {
    MakeList({{10, 20}, {30, 40}});
    const FindCase cases[] = {
        {{0, 5}, 1, 0, 0},  {{22, 28}, 1, 1, 1}, {{10, 20}, 2, 0, 0}, {{12, 14}, 3, 0, 0},
        {{5, 35}, 3, 0, 1}, {{15, 25}, 3, 0, 0}, {{25, 90}, 3, 1, 1}, {{50, 60}, 0, -7, -7},
    };
    for (const FindCase& c : cases) {
        // -7 is no valid index, so finding it afterwards shows that result 0 leaves both outputs
        // unwritten.
        SInt32 first = -7, last = -7;
        EXPECT_EQ(FindHypertext(c.range.first, c.range.second, &first, &last), c.result)
            << c.range.first << "-" << c.range.second;
        EXPECT_EQ(first, c.first) << c.range.first << "-" << c.range.second;
        EXPECT_EQ(last, c.last) << c.range.first << "-" << c.range.second;
    }
}

// The edit replaces `replaced` characters from `offset` on with `inserted` new ones; an `inserted`
// of -1 is a backspace.
struct EditCase {
    const char* what;
    SInt32 offset, inserted, replaced;
    std::vector<Range> after; // of the link 10-20
};

// Link ends are inclusive: 10-20 is 11 characters. Replacing 10 characters at 5 with 2 takes out
// 5-14; the 6 left of the link join the 2 new ones as 5-12. Text inserted at 10 joins the link, at
// 21 it does not.
TEST(HypertextLinks, EditsMoveGrowShrinkOrRemoveTheLinks) {
    const EditCase cases[] = {
        {"insert before", 5, 3, 0, {{13, 23}}},
        {"insert inside", 15, 3, 0, {{10, 23}}},
        {"insert at the first character", 10, 3, 0, {{10, 23}}},
        {"insert right after the last character", 21, 3, 0, {{10, 20}}},
        {"edit after", 30, 5, 2, {{10, 20}}},
        {"delete covering the link", 5, 0, 20, {}},
        {"delete from the first character past the end", 10, 0, 15, {}},
        {"delete from before into the link", 5, 0, 10, {{5, 10}}},
        {"delete leaving only the last character", 5, 0, 15, {{5, 5}}},
        {"delete the tail and beyond", 15, 0, 10, {{10, 14}}},
        {"delete inside", 12, 0, 3, {{10, 17}}},
        {"backspace inside (one character before the offset)", 15, -1, 0, {{10, 19}}},
        {"backspace after the last character", 21, -1, 0, {{10, 19}}},
        {"replace inside", 12, 5, 2, {{10, 23}}},
        {"replace exactly the link", 10, 4, 11, {{10, 13}}},
        {"replace the link and more", 10, 4, 15, {{10, 13}}},
        {"replace from before into the link", 5, 2, 10, {{5, 12}}},
    };
    for (const EditCase& c : cases) {
        UnsetHypertext(-1);
        MakeList({{10, 20}});
        AdjustHypertext(c.offset, c.inserted, c.replaced);
        EXPECT_EQ(Ranges(), c.after) << c.what;
    }
}

TEST(HypertextLinks, AnEditMovesEveryLaterLinkAndRemovesOnlyThoseItCovers) {
    MakeList({{0, 3}, {10, 20}, {30, 40}, {50, 55}});
    // Link 10-20 is covered and goes. Of 30-40 the 8 characters 33-40 remain and take in the
    // inserted one, giving 8-16. Link 50-55 moves back by 24.
    AdjustHypertext(8, 1, 25); // 8..32 becomes one character
    EXPECT_EQ(Ranges(), (std::vector<Range>{{0, 3}, {8, 16}, {26, 31}}));
    EXPECT_EQ(ParameterOf(1), "p30");
    EXPECT_EQ(ParameterOf(2), "p50");
}

TEST(HypertextLinks, StylesAndIncludesAreSharedAndUnusedOnesDropBeforeSaving) {
    MakeList({{0, 3}});
    Add({10, 12}, {}, 5);
    Add({20, 22}, {}, 7);
    // Styles: 1, 2 (the second style of every link), 5, 7.
    ASSERT_EQ(GetHandleSize(gHypertextStyles), Size(4 * sizeof(HypertextStyle)));
    // Font 5 was used by this link alone, while font 2 is still needed by the other two.
    UnsetHypertext(1);
    ConsolidateHypertextStyles();
    ASSERT_EQ(GetHandleSize(gHypertextStyles), Size(3 * sizeof(HypertextStyle)));
    // Fetched only after consolidating, which may move or resize the pool's block.
    const HypertextStyle* pool = reinterpret_cast<const HypertextStyle*>(*gHypertextStyles);
    // Read through the link's own index, which must be renumbered if dropping font 5 moved the
    // entries behind it.
    EXPECT_EQ(pool[HypertextLinkAt(1)->style[0]].font, 7);
    EXPECT_EQ(pool[HypertextLinkAt(1)->style[1]].font, 2);
    EXPECT_EQ(pool[HypertextLinkAt(0)->style[0]].font, 1);
    EXPECT_EQ(GetHandleSize(gHypertextIncludes), Size(2 * sizeof(HypertextInclude)));
}

TEST(HypertextLinks, PoolEqualityIgnoresTheFillerAndTheSpareBytes) {
    HypertextStyle a = Style(3), b = Style(3);
    b.filler = 9;
    HypertextInclude i = Include(1), j = Include(1);
    j.spare[2] = 4;
    EXPECT_EQ(FindStyleInArray(&a), FindStyleInArray(&b));
    EXPECT_EQ(FindIncludeInArray(&i), FindIncludeInArray(&j));
    // The face does count. This also shows that the equal answers above were not just two
    // identical misses.
    b.face = 1;
    EXPECT_NE(FindStyleInArray(&a), FindStyleInArray(&b));
}

TEST(HypertextLinks, ComparingTheWindowsValuesWithALink) {
    MakeList({{10, 20}});
    // These repeat what Add stores, so that only the value changed in each call can make a
    // difference.
    const HypertextStyle styles[2] = {Style(1), Style(2)};
    const HypertextInclude includes[2] = {Include(1), Include(0)};
    Handle same = Text("p10"), other = Text("p11");
    // 0 means no difference. `same` is a separate handle, so the texts are compared by content.
    EXPECT_EQ(CompareHypertextInfoToHypertextNumber(1, 0, 10, 20, styles, includes, same, 0), 0);
    EXPECT_EQ(CompareHypertextInfoToHypertextNumber(1, 0, 10, 20, styles, includes, other, 0), 1);
    EXPECT_EQ(CompareHypertextInfoToHypertextNumber(1, 0, 10, 21, styles, includes, same, 0), 1);
    // Every value differs from link 0, yet a link number that does not exist answers 0, not 1.
    EXPECT_EQ(CompareHypertextInfoToHypertextNumber(9, 9, 0, 0, styles, includes, other, 5), 0)
        << "no link 5";
    DisposeHandle(same);
    DisposeHandle(other);
}

} // namespace
