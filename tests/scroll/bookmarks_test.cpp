// Bookmark slots, names and the two stacks, bookmarks kept true to the text as it is edited, the search
// for the next one and the jumps to it in an open prompter, and pausing with the start delay.
#include "scroll/bookmarks.h"

#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/cue_marker.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "session/live_document.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"

#include "prompter_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Slots are laid down raw, in the given order and with -1 for an empty one, so a case can start
// from a state that SetBookmark would not leave, such as one with an empty last slot.
void SetSlots(const std::vector<SInt32>& slots) {
    CleanUpBookmarkList(1);
    for (size_t i = 0; i < slots.size(); ++i)
        AppendStoredBookmark(slots[i]);
}

std::vector<SInt32> Slots() {
    std::vector<SInt32> slots;
    for (SInt16 i = 0; i < gNumBookmarks; ++i)
        slots.push_back(GetBookmarkOffset(i));
    return slots;
}

// A null pointer from GetBookmarkName becomes "(none)", which keeps a slot without a name apart
// from any text a name could hold in these tests.
std::string Name(SInt16 slot) {
    const StringPtr name = GetBookmarkName(slot);
    return name ? std::string(PStringView(name)) : "(none)";
}

// Builds a Pascal string: the length in the first byte, then the characters with no terminator.
// The text must be at most 255 characters, which is all a Str255 holds.
void SetName(SInt16 slot, const std::string& text) {
    Str255 name;
    name[0] = UInt8(text.size());
    std::memcpy(name + 1, text.data(), text.size());
    SetBookmarkName(slot, name);
}

class BookmarkSlots : public ::testing::Test {
  protected:
    // The slots and the changed flag are globals, so they are reset here or the next test would
    // start with this one's bookmarks.
    void TearDown() override {
        CleanUpBookmarkList(1);
        gLiveDocument.changed = false;
    }
};

TEST_F(BookmarkSlots, SetUnsetCleanUpAndSort) {
    struct Case {
        const char* what;
        std::vector<SInt32> before;
        // A plain function pointer: the lambdas can capture nothing and work on the global slot
        // list.
        void (*act)();
        std::vector<SInt32> after;
    };
    // In the unset case -1 means the last slot: 300 goes, then the empty slot now at the end goes
    // too, leaving {100}. Setting slot 3 of a one-slot list fills slots 1 and 2 with -1 on the
    // way.
    const Case cases[] = {
        {"a new bookmark fills the first empty slot",
         {100, -1, 300},
         [] { SetBookmark(-1, 500, 1); },
         {100, 500, 300}},
        {"or goes after the last", {100, 200}, [] { SetBookmark(-1, 500, 1); }, {100, 200, 500}},
        {"a slot past the end grows the list", {100}, [] { SetBookmark(3, 50, 1); }, {100, -1, -1, 50}},
        {"unsetting the last slot drops the empty ones before it",
         {100, -1, 300},
         [] { UnsetBookmark(-1); },
         {100}},
        {"unsetting inside leaves an empty slot", {100, 200}, [] { UnsetBookmark(0); }, {-1, 200}},
        {"clean-up removes the empty slots", {-1, 100, -1, 300}, [] { CleanUpBookmarkList(0); }, {100, 300}},
        {"or every slot", {100, 300}, [] { CleanUpBookmarkList(1); }, {}},
        {"sorting puts empty slots first", {300, -1, 100}, [] { SortBookmarkList(); }, {-1, 100, 300}},
    };
    for (const Case& c : cases) {
        SetSlots(c.before);
        gLiveDocument.changed = false;
        c.act();
        EXPECT_EQ(Slots(), c.after) << c.what;
    }
    SetSlots({});
    SetBookmark(-1, 5, 1);
    EXPECT_TRUE(gLiveDocument.changed) << "a bookmark the user sets is an unsaved change";
}

TEST_F(BookmarkSlots, NamesFollowTheirBookmarks) {
    // "Close" belongs to 300 and "Open" to 100. Sorting moves them to slots 3 and 1, and removing
    // the empty slot in front shifts both down by one, to 2 and 0.
    SetSlots({300, -1, 100, 200});
    SetName(0, "Close");
    SetName(2, "Open");
    EXPECT_EQ(Name(0), "Close");
    EXPECT_EQ(Name(1), "(none)");
    EXPECT_EQ(Name(3), "(none)") << "past the names' count";

    SortBookmarkList();
    EXPECT_EQ(Slots(), (std::vector<SInt32>{-1, 100, 200, 300}));
    EXPECT_EQ(Name(1), "Open");
    EXPECT_EQ(Name(3), "Close");

    CleanUpBookmarkList(0);
    EXPECT_EQ(Slots(), (std::vector<SInt32>{100, 200, 300}));
    EXPECT_EQ(Name(0), "Open");
    EXPECT_EQ(Name(2), "Close");

    // This drops "Close" and leaves "Open" as the only name, so the empty name set on slot 0 below
    // takes away the last one and the handle with it.
    SetBookmark(2, 250, 0);
    EXPECT_EQ(Name(2), "(none)") << "a slot set anew loses its old name";
    EXPECT_EQ(gBookmarkNames != nullptr, true);
    SetName(0, "");
    EXPECT_EQ(gBookmarkNames, nullptr) << "no names left, no names handle";
}

TEST_F(BookmarkSlots, EditsMoveEachBookmarkByItsOwnOffset) {
    struct Case {
        const char* what;
        std::vector<SInt32> before;
        SInt32 offset, newLength, oldLength;
        std::vector<SInt32> after;
    };
    // Each row replaces oldLength characters at offset by newLength. Deleting 60 at 90 covers 90
    // to 150: 50 stays, 100 falls to 90, and 200 becomes 140. Replacing 10 by 2 moves 200 by -8,
    // to 192. When two bookmarks would land on the same offset, one slot becomes -1 and not
    // removed, so the later slots keep their numbers.
    const Case cases[] = {
        {"an insertion at a bookmark leaves it; after it moves",
         {100, 101, 50, -1},
         100,
         5,
         0,
         {100, 106, 50, -1}},
        {"an insertion between bookmarks", {10, 50, 90}, 40, 5, 0, {10, 55, 95}},
        {"a deletion before, inside and after", {50, 100, 200}, 90, 0, 60, {50, 90, 140}},
        {"two inside become one at the run's start", {100, 120}, 90, 0, 60, {90, -1}},
        {"one already at the start takes precedence", {120, 90}, 90, 0, 60, {-1, 90}},
        {"a bookmark at the run's end moves to its start", {150}, 90, 0, 60, {90}},
        {"slots out of order: the one after the run is kept", {200, 100}, 90, 0, 60, {140, 90}},
        {"a replacement by less text", {95, 200}, 90, 2, 10, {90, 192}},
    };
    for (const Case& c : cases) {
        SetSlots(c.before);
        AdjustBookmarks(c.offset, c.newLength, c.oldLength);
        EXPECT_EQ(Slots(), c.after) << c.what;
    }
}

TEST_F(BookmarkSlots, TheNextBookmarkIsTheFirstInSlotOrderInTheDirection) {
    // The order is deliberately not that of the text: from 50 forwards the answer is 300 in slot
    // 0, though 100 is nearer. When nothing lies in the direction, both the offset and the slot
    // come back as -1.
    SetSlots({300, -1, 100});
    SInt16 slot = -2;
    EXPECT_EQ(GetNextBookMark(50, 1, &slot), 300);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(GetNextBookMark(250, -1, &slot), 100);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(GetNextBookMark(301, 1, &slot), -1);
    EXPECT_EQ(slot, -1);
}

// A second is 60 ticks, so 5 gives 300. Negative delays count as 0, and large ones are held to
// kMaxDelaySeconds before multiplying, since 0x7FFFFFFF times 60 does not fit in 32 bits.
TEST(DelayedStart, CountsSecondsAsTicksAndNeverOverflows) {
    for (const auto& [seconds, ticks] :
         std::vector<std::pair<SInt32, SInt32>>{{5, 300},
                                                {0, 0},
                                                {-4, 0},
                                                {kMaxDelaySeconds, kMaxDelaySeconds * 60},
                                                {0x7FFFFFFF, kMaxDelaySeconds * 60}}) {
        // Lifts the pause left by the previous case, so that the paused flag checked below is set
        // by this call, also for a delay of zero.
        PauseOff(0);
        DelayScrollStart(seconds);
        EXPECT_EQ(gDelayScroll, ticks) << seconds << " seconds";
        EXPECT_GE(gDelayScroll, 0);
        EXPECT_TRUE(gShow.paused);
    }
}

// A prompter with forty numbered lines.
class BookmarksInThePrompter : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        OpenAt(Rect{40, 40, 240, 440});
        std::string script;
        for (int line = 0; line < 40; ++line)
            script += "Line " + std::to_string(line) + "\r";
        SetScript(script);
        ScrollRecalText();
        GetCurrentScrollPos();
    }
    // The slots and both stacks outlive a single test, so they are emptied and the pause lifted
    // before the base class takes down its own state.
    void TearDown() override {
        CleanUpBookmarkList(1);
        ClearAllTemporaryBookmarks();
        ClearAllReturnBookmarks();
        PauseOff(0);
        PrompterFixture::TearDown();
    }
    static SInt32 LineStart(SInt32 line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        return start;
    }
    // Places are compared as lines, so a jump need not bring the exact bookmarked character to the
    // cue.
    static SInt32 CueLine() { return WEOffsetToLine(GetScrollAdjustedCharacter(), ScrollWEHandle); }
};

TEST_F(BookmarksInThePrompter, JumpsWalkFromBookmarkToBookmarkAndBack) {
    for (SInt32 line : {5, 12, 20})
        SetBookmark(-1, LineStart(line) + 2, 0);
    std::vector<SInt32> visited;
    for (int jump = 0; jump < 4; ++jump) {
        ScrollJumpToBookmark(1);
        visited.push_back(CueLine());
    }
    EXPECT_EQ(visited, (std::vector<SInt32>{5, 12, 20, 20})) << "past the last one the text stays";
    ScrollJumpToBookmark(-1);
    EXPECT_EQ(CueLine(), 12);
    EXPECT_TRUE(GoToBookmark(0));
    EXPECT_EQ(CueLine(), 5);
    EXPECT_FALSE(GoToBookmark(3));
}

TEST_F(BookmarksInThePrompter, TemporaryAndReturnBookmarksAreStacks) {
    gEditOn = 1;
    WESetSelection(LineStart(7), LineStart(7) + 3, 0, ScrollWEHandle);
    SetTemporaryBookmark();
    WESetSelection(LineStart(15), LineStart(15) + 3, 0, ScrollWEHandle);
    SetTemporaryBookmark();
    EXPECT_EQ(gNumTempBookmarks, 2);
    // Selecting scrolled the selection into view; start again from the top.
    GetCurrentScrollPos();
    ScrollScrollToBeginning(0);
    GoToTemporaryBookmark(0);
    EXPECT_EQ(gNumTempBookmarks, 1);
    EXPECT_EQ(CueLine(), 0) << "popped without going there";
    GoToTemporaryBookmark(1);
    EXPECT_EQ(gNumTempBookmarks, 0);
    EXPECT_EQ(CueLine(), 7);
    GoToTemporaryBookmark(1);
    EXPECT_EQ(CueLine(), 7) << "an empty stack does nothing";

    gLiveDocument.outName = "Talk.txt";
    gOutPath = "/scripts/";
    // The first argument decides whether the entry carries the document's name and folder: the
    // lower one does, the upper one has an empty name. Peeking leaves the stack as it is, so the
    // same entry is still there for the return.
    ASSERT_EQ(SetReturnBookmark(1, LineStart(3)), noErr);
    ASSERT_EQ(SetReturnBookmark(0, LineStart(25)), noErr);
    SInt32 offset = 0;
    std::string name, folder;
    ASSERT_TRUE(PeekReturnBookmark(&offset, &name, &folder));
    EXPECT_EQ(offset, LineStart(25));
    EXPECT_EQ(name, "");
    GoToReturnBookmark(1);
    EXPECT_EQ(CueLine(), 25);
    ASSERT_TRUE(PeekReturnBookmark(&offset, &name, &folder));
    EXPECT_EQ(name, "Talk.txt");
    EXPECT_EQ(folder, "/scripts/");
    GoToReturnBookmark(0);
    EXPECT_EQ(CueLine(), 3) << "without opening, the return goes to the place in this document";
    EXPECT_EQ(gNumInReturnStack, 0);
    gLiveDocument.outName.clear();
    gOutPath.clear();
}

TEST_F(BookmarksInThePrompter, PauseWithRampingWaitsForTheSpeedToReachZero) {
    // The speed that PauseOff hands back as the wanted one, in both passes.
    gSaveScrollAmount = 40;
    for (const bool ramping : {false, true}) {
        SetPref(gLivePreferences, kPrefMomentum, ramping);
        SetPref(gLivePreferences, kPrefScrollSpeed, 40);
        PauseOn();
        EXPECT_EQ(IsPaused(), !ramping);
        EXPECT_EQ(gWantScrollAmount, 0);
        // Plays the end of the ramp by hand: with momentum on, the show counts as paused only once
        // the speed is zero.
        SetPref(gLivePreferences, kPrefScrollSpeed, 0);
        EXPECT_TRUE(IsPaused());
        SetBookmark(-1, GetScrollAdjustedCharacter(), 0);
        PauseOff(0);
        EXPECT_FALSE(IsPaused());
        EXPECT_EQ(gWantScrollAmount, 40);
        EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), ramping ? 0 : 40)
            << "with ramping the timer brings the speed back";
        SInt32 next = 0;
        EXPECT_EQ(GetDistanceToNextBookmark(&next), kNoBookmarkAhead)
            << "the bookmark at the cue is not the next one after a resume";
        // Removes this pass's bookmark, so the second pass again has just the one at the cue.
        CleanUpBookmarkList(1);
    }
}

} // namespace
