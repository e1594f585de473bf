// An opened script's words, lines and syllables are counted on the prompter's lines of that script: a short
// one as it opens, a long one (laid out past its first screens in idle time) once its layout is done, in
// shares like the layout's, so that neither its first screen nor a key waits for the counts.
#include "foundation/syllable_arrays.h"
#include "foundation/text_counting.h"
#include "foundation/word_line_arrays.h"
#include "platform/events.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_engine.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/file_opening.h"
#include "shell/program_fixture.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

class OpenedScriptMeasuresTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        folder = home.MakeFolder("scripts");
    }
    // The prompter's lines less the blank ones put before the text: the line count the words are on.
    static SInt32 PrompterLines() { return WECountLines(ScrollWEHandle) - gNumBlankLinesNeeded; }
    // Every line laid out, and the measures no longer waiting for a count to start or end.
    static bool LaidOutAndCounted() {
        return !WEHasProvisionalLines(ScrollWEHandle) && !ScriptCountInSharesRuns() && !gScriptMeasuresWait;
    }
    // Timer steps until the prompter's lines are all laid out and counted; false when they never are.
    static bool LayOutInIdleTime() {
        for (int step = 0; step < 10000 && !LaidOutAndCounted(); ++step)
            TimerAction();
        TimerAction();
        return LaidOutAndCounted();
    }
    static std::string LongScript(size_t length) {
        std::string script;
        for (int line = 0; script.size() < length; ++line)
            script +=
                "Line " + std::to_string(line) + " reads the news to the nation, in the U.S.A. at 9.30.\r";
        return script;
    }
    template <typename Record> static std::vector<Record> Records(Handle h) {
        if (!h) return {};
        const Record* r = reinterpret_cast<const Record*>(*h);
        return std::vector<Record>(r, r + GetHandleSize(h) / Size(sizeof(Record)));
    }
    // The arrays and totals a whole count makes of the script and the prompter's lines as they are now.
    struct Measures {
        std::vector<UInt8> words, syllables;
        SInt32 wordCount, lineCount, syllableCount;
        bool operator==(const Measures&) const = default;
    };
    static Measures Now() {
        return {Records<UInt8>(myWordLineArray), Records<UInt8>(mySyllableArray), gTotalWords, gTotalLines,
                gTotalSyllables};
    }
    std::string folder;
};

TEST_F(OpenedScriptMeasuresTest, AShortScriptIsCountedOnItsOwnLinesAsItOpens) {
    // The instructions shown before it have many more lines than it has.
    ASSERT_GT(PrompterLines(), 10);
    home.WriteFile("scripts/Short.txt", "One two three.\rFour five.\r");
    ASSERT_EQ(DoOpen(folder + "Short.txt"), 1);
    EXPECT_EQ(gTotalWords, 5);
    EXPECT_EQ(gTotalLines, PrompterLines());
    EXPECT_LT(gTotalLines, 5);
    ASSERT_NE(myWordLineArray, nullptr);
    EXPECT_EQ(WordLinesOf(myWordLineArray)[4].line, WordLinesOf(myWordLineArray)[0].line + 1);
    EXPECT_EQ(gTotalSyllables, 5);
}

TEST_F(OpenedScriptMeasuresTest, ALongScriptIsCountedOnceItsLinesAreLaidOut) {
    std::string script;
    for (int line = 0; script.size() < 400'000; ++line)
        script += "Line " + std::to_string(line) + " reads the news to the nation.\r";
    const SInt32 words =
        CountWords(reinterpret_cast<const UInt8*>(script.data()), SInt32(script.size()), nullptr);
    const struct {
        const char* name;
        bool jumpToTheEnd; // the rest of the lines laid out at once, not in idle pieces
    } cases[] = {{"laid out in idle time", false}, {"laid out by a jump to the end", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        home.WriteFile(std::string("scripts/Long ") + c.name + ".txt", script);
        ASSERT_EQ(DoOpen(folder + "Long " + c.name + ".txt"), 1);
        ASSERT_TRUE(WEHasProvisionalLines(ScrollWEHandle));
        EXPECT_EQ(myWordLineArray, nullptr) << "counted before the first screen";
        if (c.jumpToTheEnd) {
            WEOffsetToLine(WEGetTextLength(ScrollWEHandle), ScrollWEHandle);
            ASSERT_FALSE(WEHasProvisionalLines(ScrollWEHandle));
        }
        ASSERT_TRUE(LayOutInIdleTime());
        EXPECT_EQ(gTotalWords, words);
        EXPECT_EQ(gTotalLines, PrompterLines());
        EXPECT_GT(gTotalSyllables, words);
    }
}

TEST_F(OpenedScriptMeasuresTest, ALongScriptStandingIsLaidOutAndCountedBetweenTimerSteps) {
    // One timer step starts the layout; the event loop's own turns go on with it until it is done and
    // counted, with no further step (the fake clock stands still, so no timer falls due).
    std::string script;
    for (int line = 0; script.size() < 400'000; ++line)
        script += "Line " + std::to_string(line) + " reads the news to the nation.\r";
    home.WriteFile("scripts/Standing.txt", script);
    ASSERT_EQ(DoOpen(folder + "Standing.txt"), 1);
    ASSERT_TRUE(WEHasProvisionalLines(ScrollWEHandle));
    TimerAction();
    ASSERT_TRUE(WEHasProvisionalLines(ScrollWEHandle)) << "the script is too short to show the turns";
    for (int turn = 0; turn < 10000 && !LaidOutAndCounted(); ++turn)
        ProcessPendingEvents();
    EXPECT_TRUE(LaidOutAndCounted());
    EXPECT_EQ(gTotalWords,
              CountWords(reinterpret_cast<const UInt8*>(script.data()), SInt32(script.size()), nullptr));
    EXPECT_EQ(gTotalLines, PrompterLines());
}

// A turn of the event loop posted beside the program's own, as a key would come: each time it runs it notes
// how far the count in shares has walked since it ran before, and it may type into the prompter midway.
struct CountWatch {
    bool watching = true;
    bool editMidway = false;
    bool edited = false;
    int turnsCounting = 0; // turns of the watch that found the count under way
    SInt64 walked = 0;     // walked when the watch ran before
    SInt64 mostBetweenTurns = 0;
    bool countedMeanwhile = false; // counts in place while the count in shares still ran
};

void WatchTheCount(void* data) {
    CountWatch& w = *static_cast<CountWatch*>(data);
    if (!w.watching) return;
    if (ScriptCountInSharesRuns()) {
        ++w.turnsCounting;
        const SInt64 now = ScriptCountWalked();
        w.mostBetweenTurns = std::max(w.mostBetweenTurns, now - w.walked);
        w.walked = now;
        if (myWordLineArray) w.countedMeanwhile = true;
        if (w.editMidway && !w.edited && now > 600'000) {
            WESetSelection(0, 0, kWESelectSet, ScrollWEHandle);
            WEInsert("Breaking news. ", 15, nullptr, nullptr, ScrollWEHandle, 0);
            GetNewText(1);
            gTextHasChanged = false;
            w.edited = true;
            w.walked = 0;
        }
    } else {
        w.walked = 0;
    }
    CallAfterCurrentEvent(WatchTheCount, data);
}

TEST_F(OpenedScriptMeasuresTest, ALongScriptIsCountedInSharesThatEachWalkAShareAndEndWithTheWholeCounts) {
    // The event loop's turns go on with the count after the layout, one share a turn, so that a key posted
    // meanwhile is handled between two shares: no share walks more than its pieces (the fake clock stands
    // still, so each share runs its most pieces), nothing is counted in place before the count is whole,
    // and its counts are the counts made at once. An edit of the prompter's text in the middle of the count
    // starts it again on the new text and lines.
    constexpr SInt64 kMostInAShare = 8 * 32768;
    const struct {
        const char* name;
        bool editMidway;
    } cases[] = {{"left alone", false}, {"typed into midway", true}};
    CountWatch watches[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        home.WriteFile(std::string("scripts/Counted ") + c.name + ".txt", LongScript(600'000));
        ASSERT_EQ(DoOpen(folder + "Counted " + c.name + ".txt"), 1);
        ASSERT_TRUE(WEHasProvisionalLines(ScrollWEHandle));
        TimerAction();
        CountWatch& watch = watches[i];
        watch.editMidway = c.editMidway;
        CallAfterCurrentEvent(WatchTheCount, &watch);
        for (int turn = 0; turn < 10000 && !LaidOutAndCounted(); ++turn)
            ProcessPendingEvents();
        watch.watching = false;
        ProcessPendingEvents();
        ASSERT_TRUE(LaidOutAndCounted());
        EXPECT_GT(watch.turnsCounting, 3);
        EXPECT_LE(watch.mostBetweenTurns, kMostInAShare);
        EXPECT_FALSE(watch.countedMeanwhile);
        EXPECT_EQ(watch.edited, c.editMidway);
        EXPECT_EQ(gTotalLines, PrompterLines());
        const Measures inShares = Now();
        MeasureScriptText();
        EXPECT_TRUE(inShares == Now())
            << gTotalWords << " words counted at once, " << inShares.wordCount << " in shares";
        if (c.editMidway) {
            EXPECT_EQ(WordLinesOf(myWordLineArray)[0].end - WordLinesOf(myWordLineArray)[0].start, 8);
        }
    }
}

} // namespace
