// An opened script's words, lines and syllables are counted on the prompter's lines of that script: a short
// one as it opens, a long one (laid out past its first screens in idle time) once its layout is done, so
// that its first screen does not wait for the counts.
#include "foundation/syllable_arrays.h"
#include "foundation/text_counting.h"
#include "foundation/word_line_arrays.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/file_opening.h"
#include "shell/program_fixture.h"
#include "textengine/text_engine.h"

#include <string>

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
    // Timer steps until the prompter's lines are all laid out; false when they never are.
    static bool LayOutInIdleTime() {
        for (int step = 0; step < 10000 && WEHasProvisionalLines(ScrollWEHandle); ++step)
            TimerAction();
        TimerAction();
        return !WEHasProvisionalLines(ScrollWEHandle);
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
    for (int turn = 0; turn < 10000 && WEHasProvisionalLines(ScrollWEHandle); ++turn)
        ProcessPendingEvents();
    EXPECT_FALSE(WEHasProvisionalLines(ScrollWEHandle));
    EXPECT_EQ(gTotalWords,
              CountWords(reinterpret_cast<const UInt8*>(script.data()), SInt32(script.size()), nullptr));
    EXPECT_EQ(gTotalLines, PrompterLines());
}

} // namespace
