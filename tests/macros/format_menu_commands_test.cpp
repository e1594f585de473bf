// The menu forms of the format macro commands, typed as command lines against an open prompter: the size,
// style and colour menus reach the prompter's text and its format, the closed macro editor's format is
// written directly, the styled-text switch brings its menu, and the find targets set the style and the
// include flags that FindStyle searches the script for.
#include "foundation/program_colors.h"
#include "macros/macro_records.h"
#include "platform/menus.h"
#include "prompter_command_fixture.h"
#include "session/session_globals.h"
#include "shell/menus.h"
#include "texttools/find_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FormatMenuCommands : public PrompterCommandTest {
  protected:
    static WETextStyle StyleOfText() {
        WERunInfo run;
        WEGetRunInfo(3, &run, ScrollWEHandle);
        return run.style.style;
    }
    static TextFormatBlock Format() { return GetPref(gThePreferences, kPrefPrompterFormat); }
};

TEST_F(FormatMenuCommands, TheMenusReachThePrompterTextAndItsFormat) {
    EXPECT_EQ(Run("Size 30"), 22);
    EXPECT_EQ(StyleOfText().size, 30);
    EXPECT_EQ(Format().size, 30);

    EXPECT_EQ(Run("Style bold"), 25);
    EXPECT_TRUE(StyleOfText().face & kFaceBold);
    EXPECT_TRUE(Format().face & kFaceBold);
    Run("Style bold off");
    EXPECT_FALSE(StyleOfText().face & kFaceBold);

    EXPECT_EQ(Run("Colour 1000 2000 3000"), 26);
    EXPECT_EQ(StyleOfText().color, (RGBColor{1000, 2000, 3000}));
    EXPECT_EQ(Format().textColor, (RGBColor{1000, 2000, 3000}));
}

TEST_F(FormatMenuCommands, TheClosedMacroEditorsFormatIsWrittenDirectly) {
    const TextFormatBlock prompter = Format();
    Run("Size 17 macroeditor");
    Run("Colour 7 8 9 macroeditor");
    const TextFormatBlock editor = GetPref(gThePreferences, kPrefMacroEditorFormat);
    EXPECT_EQ(editor.size, 17);
    EXPECT_EQ(editor.textColor, (RGBColor{7, 8, 9}));
    EXPECT_EQ(Format().size, prompter.size) << "the prompter is not the target";
    EXPECT_EQ(StyleOfText().size, prompter.size);
}

// A colour named in a macro is the program colour of that name in every command that takes one: the names
// skip the reserved numbers 7 to 9, so a name counted one place on from its colour shows at once.
TEST_F(FormatMenuCommands, ColourNamesGiveTheirOwnColourInEveryColourCommand) {
    const struct {
        const char* name;
        SInt16 colour;
    } names[] = {{"black", 1},    {"white", 2},  {"red", 3},        {"green", 4},   {"blue", 5},
                 {"yellow", 6},   {"cyan", 10},  {"magenta", 11},   {"orange", 12}, {"purple", 13},
                 {"grey", 16},    {"navy", 19},  {"teal", 20},      {"maroon", 22}, {"gold", 25},
                 {"crimson", 40}, {"amber", 44}, {"chartreuse", 53}};
    const struct {
        const char* command;
        PrefFormat format; // the block whose text colour the command sets; the script's own text otherwise
    } commands[] = {{"Colour", kPrefPrompterFormat},
                    {"PrompterTextColour", kPrefPrompterFormat},
                    {"EditTextColour", kPrefEditFormat},
                    {"NonverbalTextColour", kPrefNonverbalFormat}};
    for (const auto& n : names) {
        RGBColor expected{};
        ASSERT_TRUE(GetOVColor(n.colour, &expected, 0)) << n.name;
        for (const auto& c : commands) {
            TextFormatBlock before = GetPref(gThePreferences, c.format);
            before.textColor = RGBColor{1, 2, 3};
            SetPref(gLivePreferences, c.format, before);
            const std::string line = std::string(c.command) + " " + n.name;
            Run(line);
            EXPECT_EQ(GetPref(gThePreferences, c.format).textColor, expected) << line;
            if (std::string(c.command) == "Colour") {
                EXPECT_EQ(StyleOfText().color, expected) << line;
            }
        }
        const std::string back = std::string("PrompterBackColour ") + n.name;
        Run(back);
        EXPECT_EQ(Format().backColor, expected) << back;
        const std::string editor = std::string("Colour ") + n.name + " macroeditor";
        Run(editor);
        EXPECT_EQ(GetPref(gThePreferences, kPrefMacroEditorFormat).textColor, expected) << editor;
    }
}

TEST_F(FormatMenuCommands, StyledTextBringsItsMenuOnlyOnAChange) {
    EXPECT_EQ(Run("StyledText on"), 102);
    EXPECT_EQ(GetPref(gThePreferences, kPrefStyledText), 1);
    EXPECT_NE(myMenus[kStyledTextMenuSlot], nullptr);
    Run("StyledText on");
    EXPECT_NE(myMenus[kStyledTextMenuSlot], nullptr);
    Run("StyledText toggle");
    EXPECT_EQ(GetPref(gThePreferences, kPrefStyledText), 0);
    EXPECT_EQ(myMenus[kStyledTextMenuSlot], nullptr);
}

// "palette" and "ebook" name the markers of the find-style search's style and of its include flags.
TEST_F(FormatMenuCommands, FindStyleSearchesForTheStyleTheFindTargetsSet) {
    // "BB" bold; "DD" bold, italic and red.
    SetScript("aa BB cc DD ee");
    const auto styleRange = [](SInt32 start, SInt32 end, UInt8 face, RGBColor color) {
        WETextStyle style;
        style.face = face;
        style.color = color;
        WESetSelection(start, end, 0, ScrollWEHandle);
        WESetStyle(weDoFace | weDoReplaceFace | weDoColor, &style, ScrollWEHandle);
    };
    styleRange(0, 14, 0, RGBColor{0, 0, 0});
    styleRange(3, 5, kFaceBold, RGBColor{0, 0, 0});
    styleRange(9, 11, kFaceBold | kFaceItalic, RGBColor{0xFFFF, 0, 0});
    struct Case {
        std::vector<std::string> lines;
        SInt32 found;
    };
    const Case cases[] = {
        {{"Style bold on palette", "Style bold on ebook"}, 3},
        {{"Style bold on palette", "Style italic on palette", "Style bold on ebook", "Style italic on ebook"},
         9},
        {{"Style bold on palette", "Style bold on ebook", "Style italic on ebook"}, 3},
        {{"Style bold on palette", "Style bold on ebook", "Colour 65535 0 0 palette",
          "Colour 65535 0 0 ebook"},
         9},
        {{"Style bold on palette", "Style bold on ebook", "Colour 0 65535 0 palette",
          "Colour 0 65535 0 ebook"},
         -1},
        // Black leaves the colour out of the comparison again.
        {{"Style bold on palette", "Style bold on ebook", "Colour 0 65535 0 palette",
          "Colour 65535 0 0 ebook", "Colour 0 0 0 ebook"},
         3},
        {{"Style bold on palette", "Style bold on ebook", "Size 40 palette", "Size 40 ebook"}, -1},
        {{"Style bold on palette", "Style bold on ebook", "Size 40 palette", "Size 40 ebook", "Size 0 ebook"},
         3},
        // Plain text includes every face; "DD" is also italic.
        {{"Style bold on palette", "Style plaintext on ebook"}, 3},
        {{"Style bold on palette", "Style italic on palette", "Style plaintext on ebook"}, 9},
        // Plain and a toggle take bold away from the style: the first plain run, at the caret, matches.
        {{"Style italic on palette", "Style bold on palette", "Style plaintext palette",
          "Style bold on ebook"},
         0},
        {{"Style bold on palette", "Style bold on ebook", "Style bold toggle palette", "Size 40 ebook"}, -1},
        {{"Style bold on palette", "Style italic on ebook", "Style italic toggle ebook",
          "Style bold on ebook"},
         3},
        {{"Style bold on palette", "Style bold on ebook", "FindStyle"}, 9},
    };
    const RGBColor prompterColour = StyleOfText().color;
    for (const Case& c : cases) {
        gFindSpec = WETextStyle{};
        std::fill(std::begin(gIncludeSpec), std::end(gIncludeSpec), UInt8(0));
        WESetSelection(0, 0, 0, ScrollWEHandle);
        std::string trace;
        for (const std::string& line : c.lines) {
            Run(line);
            trace += line + "; ";
        }
        EXPECT_GE(Run("FindStyle"), 0) << trace;
        ASSERT_NE(mySimpleMacro, nullptr);
        EXPECT_EQ(mySimpleMacro->values18to21[3], c.found) << trace;
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        if (c.found >= 0) {
            EXPECT_EQ(start, c.found) << trace;
        }
    }
    // The find targets leave the prompter's text alone.
    EXPECT_EQ(StyleOfText().color, prompterColour);
    // A text that is not open finds nothing.
    Run("Style bold on palette");
    Run("Style bold on ebook");
    Run("FindStyle 0 macroeditor");
    EXPECT_EQ(mySimpleMacro->values18to21[3], -1);
}

TEST_F(FormatMenuCommands, TheIncludeTargetTakesTheFontNumberItselfAndSizesStepTheFindStyle) {
    gFindSpec = WETextStyle{};
    std::fill(std::begin(gIncludeSpec), std::end(gIncludeSpec), UInt8(0));
    Run("Font 1 ebook");
    EXPECT_EQ(gIncludeSpec[0], 1);
    Run("Font 0 ebook");
    EXPECT_EQ(gIncludeSpec[0], 0);
    Run("Size 30 palette");
    Run("Size 32002 palette");
    EXPECT_EQ(gFindSpec.size, 31);
    EXPECT_EQ(gIncludeSpec[1], 0);
}

} // namespace
