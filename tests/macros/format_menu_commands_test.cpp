// The menu forms of the format macro commands, typed as command lines against an open prompter: the size,
// style and colour menus reach the prompter's text and its format, the closed macro editor's format is
// written directly, and the styled-text switch brings its menu.
#include "platform/menus.h"
#include "prompter_command_fixture.h"
#include "shell/menus.h"
#include "shell/shell_globals.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
