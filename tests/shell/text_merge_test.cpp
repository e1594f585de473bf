// Text merge on the running program: keywords replaced in the prompter's working copy when prompting
// starts, styled by their codes, special texts filled in, the document's own text kept, and the values
// asked for.
#include "program_fixture.h"

#include "foundation/date_parts.h"
#include "foundation/word_line_arrays.h"
#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/scroll_windows.h"
#include "session/live_document.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/input_dispatch.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/text_merge.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

class TextMerge : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        gEditOn = 1;
    }
    void TearDown() override {
        if (gShow.mode) StopScroll();
        UseTextMergeData(nullptr, 0);
        ProgramTest::TearDown();
    }
    static void AddEntry(const std::string& keyword, const std::string& replaceWith,
                         const std::string& prompt = {}) {
        const SInt32 n = gLiveDocument.mergeEntries.entryCount;
        ASSERT_TRUE(AddTextMergeText());
        const std::string fields[] = {keyword, replaceWith, prompt};
        for (SInt16 field = 0; field < 3; ++field) {
            Str255 text;
            SetPString(text, fields[field]);
            ASSERT_TRUE(SetTextMergeText(n, field, text));
        }
    }
    static UInt8 FaceAt(SInt32 offset) {
        WERunInfo run{};
        WEGetRunInfo(offset, &run, ScrollWEHandle);
        return run.style.style.face;
    }
    static bool Merge(const std::string& keyword, const std::string& replacement, bool keepCase,
                      bool underline = false) {
        Str255 k, r;
        SetPString(k, keyword);
        SetPString(r, replacement);
        return DoAMerge(k, r, keepCase, underline);
    }
    std::string ReadBack(const std::string& name) {
        std::ifstream in(home.path() + "/" + name, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

// Bold is face bit 1, italic 2, underline 4.
TEST_F(TextMerge, PromptingShowsTheStyledNameTwiceAndTheSavedFileKeepsTheKeyword) {
    home.WriteFile("Letter.txt", "Dear NAME, NAME.");
    const std::string path = home.path() + "/Letter.txt";
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    AddEntry("NAME", "\\b1 \\i1 Ann", "Who is it for?");
    SetPref(gLivePreferences, kPrefAllowTextMerge, 1);

    StartScroll(1);
    ASSERT_TRUE(gShow.mode);
    // The keyword is in capitals, so the name is too.
    EXPECT_EQ(PrompterText(), "Dear ANN, ANN.");
    EXPECT_TRUE(gTextHasMerged);
    // The prompter's own text may be bold already: the italic of the codes shows where they apply.
    EXPECT_EQ(FaceAt(0) & 3, FaceAt(0) & 1);
    EXPECT_EQ(FaceAt(5) & 3, 3);
    EXPECT_EQ(FaceAt(10) & 3, 3);
    EXPECT_EQ(FaceAt(13) & 2, 0);

    // Saved while the merged copy shows: the document's own text is written.
    PlatformEvent save{};
    save.kind = EventKind::KeyDown;
    save.charCode = 'S';
    save.modifiers = cmdKey | shiftKey;
    DoKeyDown(save);
    EXPECT_EQ(ReadBack("Letter.txt"), "Dear NAME, NAME.");

    StopScroll();
    EXPECT_EQ(PrompterText(), "Dear NAME, NAME.");
    DoKeyDown(save);
    EXPECT_EQ(ReadBack("Letter.txt"), "Dear NAME, NAME.");
}

TEST_F(TextMerge, OneKeywordIsReplacedThroughoutTheScript) {
    const struct {
        const char* script;
        const char* keyword;
        const char* replacement;
        bool keepCase;
        const char* result;
        bool merged;
    } cases[] = {
        {"a NAME b NAME", "NAME", "Ann", false, "a Ann b Ann", true},
        {"three x x x", "x", "yy", false, "three yy yy yy", true},
        {"x and x", "x", "xx", false, "xx and xx", true}, // the replacement is not merged again
        // Only the keyword's own letters, case and all: the same word in other capitals is left alone.
        {"HOST meets the host", "HOST", "Dana", false, "Dana meets the host", true},
        {"the host and his Host", "HOST", "Dana", false, "the host and his Host", false},
        {"Name is name", "name", "bob", true, "Name is bob", true},     // lower case: lower case
        {"Name is name", "Name", "bob", true, "Bob is name", true},     // capitalised: capitalised
        {"NAME or name", "NAME", "McKay", true, "MCKAY or name", true}, // a keyword in capitals: capitals
        {"a nAMe", "nAMe", "McKay", true, "a McKay", true},             // mixed case: the value as typed
        {"a NAME b", "NAME", "\\b1 ", false, "a  b", true},             // codes alone delete the keyword
        {"nothing here", "NAME", "Ann", false, "nothing here", false},
        {"a b", "", "Ann", false, "a b", true}, // an empty keyword does nothing
    };
    for (const auto& c : cases) {
        UseScript(c.script);
        EXPECT_EQ(Merge(c.keyword, c.replacement, c.keepCase), c.merged) << c.script;
        EXPECT_EQ(PrompterText(), c.result) << c.script;
    }
}

TEST_F(TextMerge, TheUnderlineOptionUnderlinesEveryReplacementBesidesItsOwnCodes) {
    UseScript("to X and X");
    ASSERT_TRUE(Merge("X", "\\i1 Jo", false, true));
    EXPECT_EQ(PrompterText(), "to Jo and Jo");
    for (SInt32 at : {3, 10}) {
        EXPECT_EQ(FaceAt(at) & 4, 4) << at;
        EXPECT_EQ(FaceAt(at) & 2, 2) << at;
    }
    EXPECT_EQ(FaceAt(0) & 6, 0);
}

TEST_F(TextMerge, AnEmptyKeywordNeverCountsAsMerged) {
    UseScript("plain text");
    AddEntry("", "Ann");
    EXPECT_FALSE(DoAllTextMerges(false));
    AddEntry("text", "words");
    EXPECT_TRUE(DoAllTextMerges(false));
    EXPECT_EQ(PrompterText(), "plain words");
}

TEST_F(TextMerge, SpecialCodesTakeTheirValuesOnlyAtTheirFirstPlace) {
    gTotalWords = 42;
    gLiveDocument.fileName = "Talk.text";
    const DateParts today = DatePartsOfSeconds(kTestDateTime);
    const std::string date =
        std::to_string(today.month) + "/" + std::to_string(today.day) + "/" + std::to_string(today.year);
    const char* const weekdays[] = {"",          "Sunday",   "Monday", "Tuesday",
                                    "Wednesday", "Thursday", "Friday", "Saturday"};
    const struct {
        const char* text;
        std::string result;
    } cases[] = {
        {"<<words>> words", "42 words"},
        {"<<date>> and <<date>>", date + " and <<date>>"},
        {"on <<weekday>>", std::string("on ") + weekdays[today.weekday]},
        {"in <<document>>", "in Talk.text"},
        {"a<<nothing>>b", "ab"},
        {"no codes", "no codes"},
    };
    for (const auto& c : cases) {
        Str255 text;
        SetPString(text, c.text);
        SetTextMergeSpecialText(text);
        EXPECT_EQ(std::string(PStringView(text)), c.result) << c.text;
    }
    Str255 value;
    GetSpecialText(11, value);
    EXPECT_EQ(value[0], 0);
    GetSpecialText(0, value);
    EXPECT_EQ(value[0], 0);
}

} // namespace
