// An opened script's words, lines and syllables are counted on the prompter's lines of that script: a short
// one as it opens, a long one (laid out past its first screens in idle time) once its layout is done, in
// shares like the layout's, so that neither its first screen nor a key waits for the counts.
#include "foundation/syllable_arrays.h"
#include "foundation/text_counting.h"
#include "foundation/word_line_arrays.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_engine.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/file_opening.h"
#include "shell/program_fixture.h"
#include "textengine/text_engine.h"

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
    static bool LaidOutAndCounted() {
        return !WEHasProvisionalLines(ScrollWEHandle) && !ScriptCountInSharesRuns();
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

TEST_F(OpenedScriptMeasuresTest, ALongScriptIsCountedInSharesThatEachWalkAShareAndEndWithTheWholeCounts) {
    // The event loop's turns go on with the count after the layout: no turn walks more than a share's
    // pieces (the fake clock stands still, so each share runs its most pieces), the old counts stay until
    // the new are whole, and those are the counts made at once. An edit of the prompter's text in the middle
    // of the count starts it again on the new text and lines.
    constexpr SInt64 kMostInAShare = 8 * 32768;
    const struct {
        const char* name;
        bool editMidway;
    } cases[] = {{"left alone", false}, {"typed into midway", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        home.WriteFile(std::string("scripts/Counted ") + c.name + ".txt", LongScript(600'000));
        ASSERT_EQ(DoOpen(folder + "Counted " + c.name + ".txt"), 1);
        TimerAction();
        for (int turn = 0; turn < 10000 && WEHasProvisionalLines(ScrollWEHandle); ++turn)
            ProcessPendingEvents();
        ASSERT_FALSE(WEHasProvisionalLines(ScrollWEHandle));
        ASSERT_TRUE(ScriptCountInSharesRuns()) << "counted whole as the layout ended";
        EXPECT_EQ(myWordLineArray, nullptr) << "counted before the count was whole";
        int turns = 0;
        bool edited = false;
        while (ScriptCountInSharesRuns()) {
            ASSERT_LT(++turns, 10000);
            const SInt64 before = ScriptCountWalked();
            ProcessPendingEvents();
            if (ScriptCountInSharesRuns()) {
                EXPECT_LE(ScriptCountWalked() - before, kMostInAShare);
            }
            if (c.editMidway && !edited && ScriptCountWalked() > 600'000) {
                WESetSelection(0, 0, kWESelectSet, ScrollWEHandle);
                WEInsert("Breaking news. ", 15, nullptr, nullptr, ScrollWEHandle, 0);
                GetNewText(1);
                gTextHasChanged = false;
                edited = true;
            }
        }
        EXPECT_GT(turns, 3);
        EXPECT_EQ(edited, c.editMidway);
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
