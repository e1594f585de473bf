// Command usage: the recent and favourite sets and what they push out, the search marks, the show modes,
// the sample lines of the command forms and the rows of the functions list, and the usage record as the
// preference file gives it back.
#include "foundation/app_resources.h"

#include "macros/command_usage.h"
#include "macros/functions_list.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_file.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Drives the command usage record through its own calls and reads the result back as flag sets,
// counts and dates, then checks the lines and rows built from the command tables. The fixture's
// tests share two globals, the record behind gMacroClasses and the flag gClassPrefsChanged, so
// SetUp loads the tables before it touches either. A fake clock starting at this second makes the
// age of each use exact. Record and SetWord build raw record images for the tests of soundness and
// of reading a stored record back.
constexpr UInt32 kStart = 3'900'000'000u;

class CommandUsage : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        // The first argument is in ticks, the second in seconds. The starting date is above
        // 2,147,483,647, so it fits a 32-bit word only when that is unsigned.
        UseFakeClock(0, kStart);
        GetFunctions();
        GetParameters();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null handle.
        ASSERT_NE(gMacroClasses, nullptr);
        // Cleared after the loading, so a test that finds it set knows that its own calls set it.
        gClassPrefsChanged = false;
    }
    // One use a second later than the one before.
    static void Use(SInt32 command) {
        // Sixty ticks make one second, so each use gets a date of its own and the order of uses is
        // the order of ages.
        AdvanceFakeClock(60);
        FunctionsUsed(command);
    }
    // Zeroes the record in place, its size taken from the handle, so each case of a loop starts
    // with no members. The clock is not set back: only the order of the dates matters to the
    // cases.
    static void ClearRecord() { std::memset(*gMacroClasses, 0, size_t(GetHandleSize(gMacroClasses))); }
    // Gathers the commands whose flags hold the bit into a set, so a test can compare the whole
    // membership at once and notice a stray member too.
    static std::set<SInt32> Members(UInt32 bit) {
        std::set<SInt32> members;
        for (SInt32 c = 0; c < kUsageCommands; ++c)
            if (CommandFlags(c) & bit) members.insert(c);
        return members;
    }
    // A member, so it exists before SetUp loads the tables and lasts until TearDown is over.
    TempHome home;
};

// Each case: the commands used in turn, one a second; then who is recent.
TEST_F(CommandUsage, TheRecentSetHoldsThirtyAndPushesOutTheOneUsedLongestAgo) {
    std::vector<SInt32> first30;
    for (SInt32 c = 0; c < 30; ++c)
        first30.push_back(c);
    // Appends to a copy, so each case begins with commands 0 to 29 in order and 0 as the oldest.
    // With {0, 30} after them, 0 becomes the newest, 1 is then the oldest, and 30 pushes out 1.
    const auto then = [&](std::vector<SInt32> more) {
        std::vector<SInt32> all = first30;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* name;
        std::vector<SInt32> uses;
        // Samples only, not the full sets: the size check below covers what they do not name.
        std::vector<SInt32> in, out;
    } cases[] = {
        {"thirty fit", first30, {0, 29}, {30}},
        {"the 31st pushes out the first", then({30}), {30, 1, 29}, {0}},
        {"a command used again is no longer the oldest", then({0, 30}), {0, 30, 2}, {1}},
        {"using a recent one changes nobody", then({5}), {0, 5, 29}, {30}},
        {"two more push out two", then({40, 41}), {40, 41, 2}, {0, 1}},
    };
    for (const auto& c : cases) {
        ClearRecord();
        for (SInt32 command : c.uses)
            Use(command);
        const std::set<SInt32> recent = Members(kUsageRecent);
        // The distinct commands used, at most thirty. The third case makes 32 uses of 31 commands,
        // so 30 are expected; the fourth makes 31 uses of 30 commands, also 30.
        EXPECT_EQ(recent.size(), std::min<size_t>(30, std::set<SInt32>(c.uses.begin(), c.uses.end()).size()))
            << c.name;
        for (SInt32 command : c.in)
            EXPECT_TRUE(recent.count(command)) << c.name << ": " << command;
        for (SInt32 command : c.out)
            EXPECT_FALSE(recent.count(command)) << c.name << ": " << command;
    }
}

// Uses within one second leave the last-use moments equal: the first such in command order goes, and the
// command just used is still among the recent ones.
TEST_F(CommandUsage, AmongEquallyOldRecentCommandsTheFirstInCommandOrderGoes) {
    // Calls FunctionsUsed rather than Use, so the clock stands still and all thirty carry the same
    // moment.
    for (SInt32 c = 10; c < 40; ++c)
        FunctionsUsed(c);
    // The newcomer ties with the other thirty as well, so the date alone cannot choose who goes;
    // 10 is the lowest number among them.
    FunctionsUsed(50);
    const std::set<SInt32> recent = Members(kUsageRecent);
    EXPECT_EQ(recent.size(), 30u);
    EXPECT_TRUE(recent.count(50));
    EXPECT_FALSE(recent.count(10));
    EXPECT_TRUE(recent.count(11));
}

// Thirty commands used once each fill the set, and a newcomer must then beat the lowest count, not
// just equal it. In the third case 0 has three uses, 30 has two and the rest have one, so the
// first of the least used is 1, and 1 goes.
TEST_F(CommandUsage, ANewCommandBecomesAFavouriteOnlyWhenUsedMoreThanTheLeastUsedOne) {
    const struct {
        const char* name;
        std::vector<SInt32> extraUses; // after commands 0-29 were used once each
        std::vector<SInt32> in, out;
    } cases[] = {
        {"once is not more than once", {30}, {0, 29}, {30}},
        {"twice replaces the first least used", {30, 30}, {30, 1, 29}, {0}},
        {"a busier first keeps its place", {0, 0, 30, 30}, {0, 30, 2}, {1}},
        {"a favourite used again changes nobody", {7, 7, 7}, {0, 7, 29}, {30}},
    };
    for (const auto& c : cases) {
        ClearRecord();
        for (SInt32 command = 0; command < 30; ++command)
            Use(command);
        for (SInt32 command : c.extraUses)
            Use(command);
        const std::set<SInt32> favourites = Members(kUsageFavourite);
        // The set stays full: a newcomer either replaces one member or stays out.
        EXPECT_EQ(favourites.size(), 30u) << c.name;
        for (SInt32 command : c.in)
            EXPECT_TRUE(favourites.count(command)) << c.name << ": " << command;
        for (SInt32 command : c.out)
            EXPECT_FALSE(favourites.count(command)) << c.name << ": " << command;
    }
}

TEST_F(CommandUsage, AUseCountsAndIsDatedAndCommandsBeyondTheRecordAreNotCounted) {
    Use(12);
    Use(12);
    EXPECT_EQ(CommandUseCount(12), 2u);
    // Two uses, each after a step of 60 ticks, put the last one two seconds past the start.
    EXPECT_EQ(CommandLastUse(12), kStart + 2);
    EXPECT_TRUE(gClassPrefsChanged);
    // Cleared here so that the check after the loop speaks for the uncounted commands alone.
    gClassPrefsChanged = false;
    for (SInt32 outside : {512, 600, -1})
        FunctionsUsed(outside);
    EXPECT_FALSE(gClassPrefsChanged);
    EXPECT_EQ(CommandUseCount(512), 0u);
    // Compares the whole set, so a mark that an outside number left on some other command would
    // show.
    EXPECT_EQ(Members(kUsageRecent), std::set<SInt32>{12});
}

TEST_F(CommandUsage, SearchingMarksNamesWhileTypingAndWholeLinesOnReturn) {
    ASSERT_NE(SearchFunctions("", false), 0);
    EXPECT_EQ(Members(kUsageSearchMatch).size(), size_t(gNumFunctions));

    SearchFunctions("ScrollMode", false);
    const std::set<SInt32> named = Members(kUsageSearchMatch);
    EXPECT_FALSE(named.empty());
    // The sample line without parameters must hold the name for each match. The check above keeps
    // this loop from passing with nothing to look at.
    for (SInt32 c : named)
        EXPECT_NE(GetFunctionsSampleText(c, 0, 0, false).find("ScrollMode"), std::string::npos) << c;

    // A type name is only in the lines with parameters: found on Return, not while typing.
    SearchFunctions("textsource", false);
    // This also shows that a search drops the marks of the one before, since the ScrollMode
    // matches were set until now.
    EXPECT_TRUE(Members(kUsageSearchMatch).empty());
    SearchFunctions("textsource", true);
    const std::set<SInt32> lines = Members(kUsageSearchMatch);
    EXPECT_TRUE(lines.count(1)); // NewText [text] [textsource]
    EXPECT_FALSE(lines.count(11));
}

TEST_F(CommandUsage, EachShowModePicksOneFlagBit) {
    // Modes 1 to 15 pick bit mode - 1: mode 7 gives 1 << 6 = 0x40 and mode 13 gives 1 << 12 =
    // 0x1000. The modes tried outside that range, 0, 16 and -1, give no bit.
    const struct {
        SInt16 mode;
        UInt32 mask;
    } cases[] = {{0, 0},      {1, 0x1},     {7, 0x40},    {8, 0x80}, {9, 0x100}, {10, 0x200},
                 {12, 0x800}, {13, 0x1000}, {15, 0x4000}, {16, 0},   {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ShowModeMask(c.mode), c.mask) << c.mode;
    // Mode 13 lists no key, sound or window command by way of their class bits.
    for (SInt32 c = 0; c < gNumFunctions; ++c)
        EXPECT_FALSE(CommandShownInMode(c, 13)) << c;
    // One use makes command 3 recent, and mode 8 lists the recent commands; 4 was not used.
    Use(3);
    EXPECT_TRUE(CommandShownInMode(3, 8));
    EXPECT_FALSE(CommandShownInMode(4, 8));
}

TEST_F(CommandUsage, SampleLinesShowOptionalTypesInBracketsAndOnlyFormsWithParameters) {
    // Forms count from 0. OpenWindow has two, so its form 2 is empty, and kMacroCommandCount, one
    // past the last command, must give an empty line too.
    const struct {
        SInt32 command;
        SInt16 form;
        const char* line;
    } cases[] = {
        {1, 0, "NewText [text] [textsource]"},
        {11, 0, "Quit"},
        {11, 1, ""}, // a form without parameters beyond the first is no line
        {0, 0, "OpenWindow window"},
        {0, 1, "OpenWindow number"},
        {0, 2, ""},
        {kMacroCommandCount, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFunctionsSampleText(c.command, c.form, 0, true), c.line) << c.command << "/" << c.form;
    EXPECT_EQ(GetFunctionsSampleText(1, 0, 0, false), "NewText");
    // A show mode that does not list the command gives no line.
    EXPECT_EQ(GetFunctionsSampleText(1, 0, 8, true), "");
}

TEST_F(CommandUsage, TheListHasEachFormOnceAndSortsByLine) {
    std::vector<FunctionRow> rows;
    BuildFunctionRows(0, false, rows);
    // There are more rows than commands because some, such as OpenWindow, have several forms.
    ASSERT_GT(rows.size(), size_t(gNumFunctions));
    // Four forms at most for each command, which the order number further down relies on.
    EXPECT_LE(rows.size(), size_t(gNumFunctions) * 4);
    SInt32 quits = 0;
    for (const FunctionRow& row : rows)
        quits += row.command == 11 ? 1 : 0;
    EXPECT_EQ(quits, 1);

    std::vector<FunctionRow> sorted;
    BuildFunctionRows(0, true, sorted);
    ASSERT_EQ(sorted.size(), rows.size());
    for (size_t i = 1; i < sorted.size(); ++i) {
        const std::string a = FunctionRowText(sorted[i - 1]), b = FunctionRowText(sorted[i]);
        ASSERT_LE(a, b) << i;
        // Equal lines keep their command order.
        if (a == b) {
            // With forms 0 to 3, command * 4 + form numbers the rows in command order without
            // overlap: command 5 form 3 is 23, command 6 form 0 is 24.
            EXPECT_LT(sorted[i - 1].command * 4 + sorted[i - 1].form, sorted[i].command * 4 + sorted[i].form);
        }
    }
    // The recent mode lists the forms of the recent commands only.
    Use(0);
    // The vector still holds the full list from above, so a count of two also shows that building
    // replaces the old rows. The two are OpenWindow's forms.
    BuildFunctionRows(8, false, rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].command, 0);
}

std::vector<UInt8> Record() {
    return std::vector<UInt8>(size_t(kMacroClassesSize), 0);
}

// The word index becomes a byte offset, four bytes to a word. Copying the bytes avoids reading the
// buffer through a pointer of another type.
void SetWord(std::vector<UInt8>& record, SInt32 word, UInt32 value) {
    std::memcpy(record.data() + word * 4, &value, 4);
}

TEST(MacroClassesRecord, ARecordIsSoundOnlyWithinItsLimits) {
    // Gives the first commands the tested bit along with 0x1, a second flag that shows whether the
    // check leaves other bits alone.
    const auto with = [](UInt32 bit, SInt32 members) {
        std::vector<UInt8> r = Record();
        for (SInt32 c = 0; c < members; ++c)
            SetWord(r, kUsageFlagsAt + c, bit | 0x1);
        return r;
    };
    std::vector<UInt8> negative = Record();
    // Only the top bit is set, which makes the count negative when it is read as signed.
    SetWord(negative, kUsageCountAt + 7, 0x80000000u);
    const struct {
        const char* name;
        std::vector<UInt8> record;
        // Kept apart from the vector, so the short case can state four bytes fewer while its
        // buffer stays whole.
        Size size;
        bool sound;
    } cases[] = {
        {"empty", Record(), kMacroClassesSize, true},
        {"30 recent", with(kUsageRecent, 30), kMacroClassesSize, true},
        {"31 recent", with(kUsageRecent, 31), kMacroClassesSize, false},
        {"31 favourites", with(kUsageFavourite, 31), kMacroClassesSize, false},
        {"a negative count", negative, kMacroClassesSize, false},
        {"short", Record(), kMacroClassesSize - 4, false},
    };
    // Each case is copied because the check writes into the record it is given, as the search
    // marks below show.
    for (auto c : cases)
        EXPECT_EQ(MacroClassesRecordSound(c.record.data(), c.size), c.sound) << c.name;
    // Search marks are one run's and do not survive the reading.
    std::vector<UInt8> marked = with(kUsageSearchMatch, 5);
    // This call is what clears the marks, so it has to come before the flags are read.
    ASSERT_TRUE(MacroClassesRecordSound(marked.data(), kMacroClassesSize));
    UInt32 flags;
    std::memcpy(&flags, marked.data() + 4 * (kUsageFlagsAt + 2), 4);
    EXPECT_EQ(flags, 0x1u);
}

TEST_F(CommandUsage, ADamagedStoredRecordIsReportedOnceAndCleared) {
    std::vector<UInt8> damaged = Record();
    // Forty recent commands are over the limit of thirty, so the stored record is unsound.
    for (SInt32 c = 0; c < 40; ++c) {
        SetWord(damaged, kUsageFlagsAt + c, kUsageRecent);
        SetWord(damaged, kUsageCountAt + c, 3);
    }
    ASSERT_EQ(DoPutPreferences(damaged.data(), kPrefsKindMacroClasses, nullptr), noErr);
    // The tables must go first, or GetFunctions would have the loaded ones at hand and not need
    // the stored record.
    DisposeMacroTables();
    ClearRecordedErrorMessages();
    GetFunctions();
    // The second call finds the tables loaded and must not report the damage again.
    GetFunctions();
    ASSERT_NE(gMacroClasses, nullptr);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    // The stored count was 3, so 0 shows that the whole record was cleared, not just cut down to
    // thirty.
    EXPECT_EQ(CommandUseCount(3), 0u);
    EXPECT_TRUE(Members(kUsageRecent).empty());
    EXPECT_TRUE(gClassPrefsChanged);

    // A sound record comes back as it was written.
    std::vector<UInt8> sound = Record();
    SetWord(sound, kUsageFlagsAt + 4, kUsageRecent | kUsageFavourite);
    SetWord(sound, kUsageCountAt + 4, 9);
    ASSERT_EQ(DoPutPreferences(sound.data(), kPrefsKindMacroClasses, nullptr), noErr);
    DisposeMacroTables();
    ClearRecordedErrorMessages();
    GetFunctions();
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(CommandUseCount(4), 9u);
    EXPECT_EQ(Members(kUsageFavourite), std::set<SInt32>{4});
}

} // namespace
