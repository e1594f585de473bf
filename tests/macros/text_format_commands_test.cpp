// The text format macro commands typed as command lines: size steps and their limits, face bits set,
// cleared and toggled, fonts, spacing, justification and colours reaching each text's format block.
#include "command_line_fixture.h"
#include "macros/command_lines.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_tables.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Types format commands as lines and checks the format block of the prompter, edit or nonverbal
// text they change. Format reads a block through gThePreferences while the tests write through
// gLivePreferences, so a write by one must show through the other. The face rules are also checked
// directly on MacroFace, with no command line or preferences involved.
class TextFormatCommands : public CommandLineTest {
  protected:
    static TextFormatBlock Format(PrefFormat field) { return GetPref(gThePreferences, field); }
    // The whole block is read, changed and stored back, so the font, colours and other fields keep
    // their values.
    static void SetSize(PrefFormat field, SInt16 size) {
        TextFormatBlock format = Format(field);
        format.size = size;
        SetPref(gLivePreferences, field, format);
    }
};

TEST_F(TextFormatCommands, SizeStepsStayWithinTheirLimits) {
    struct Case {
        const char* line;
        SInt16 before, after;
    };
    // A step down stops at 2, but a size already at 1 is not raised to it. A step up stops at
    // 32766. Zero and negative sizes are ignored and leave 12 as it was.
    const Case cases[] = {
        {"PrompterSize larger", 12, 13}, {"PrompterSize smaller", 12, 11},
        {"PrompterSize smaller", 3, 2},  {"PrompterSize smaller", 2, 2},
        {"PrompterSize smaller", 1, 1},  {"PrompterSize larger", 32766, 32766},
        {"PrompterSize 48", 12, 48},     {"PrompterSize 0", 12, 12},
        {"PrompterSize -5", 12, 12},
    };
    for (const Case& c : cases) {
        SetSize(kPrefPrompterFormat, c.before);
        // The return value is the same whether or not the size changed, so only the block tells
        // whether a limit held.
        EXPECT_EQ(Run(c.line), 104) << c.line;
        EXPECT_EQ(Format(kPrefPrompterFormat).size, c.after) << c.line << " from " << c.before;
    }
    // Different starting sizes show that each command steps its own text: 10 goes up to 11 and 20
    // down to 19.
    SetSize(kPrefEditFormat, 10);
    SetSize(kPrefNonverbalFormat, 20);
    Run("EditSize larger");
    Run("NonverbalSize smaller");
    EXPECT_EQ(Format(kPrefEditFormat).size, 11);
    EXPECT_EQ(Format(kPrefNonverbalFormat).size, 19);
}

TEST(MacroFaces, EachFaceArgumentChangesItsBits) {
    struct Case {
        UInt8 face;
        SInt32 which, action;
        UInt8 after;
    };
    // For a single face, action 0 clears the bit, 32000 flips it and another number, such as 1 or
    // 5, sets it. Face 1 stands for all the bits at once: 1 clears them, 32000 inverts the seven
    // bits of 0x7F, and 0 changes nothing. Faces 0 and 9 are outside the range and leave the byte
    // alone.
    const Case cases[] = {
        {0, 2, 1, kFaceBold},
        {kFaceBold, 2, 0, 0},
        {kFaceItalic, 2, 32000, kFaceItalic | kFaceBold},
        {kFaceItalic | kFaceBold, 2, 32000, kFaceItalic},
        {0, 8, 5, kFaceExtended},
        {kFaceBold | kFaceShadow, 1, 1, 0},
        {kFaceBold | kFaceShadow, 1, 32000, 0x7F & ~(kFaceBold | kFaceShadow)},
        {kFaceBold | kFaceShadow, 1, 0, kFaceBold | kFaceShadow},
        {kFaceUnderline, 0, 1, kFaceUnderline},
        {kFaceUnderline, 9, 1, kFaceUnderline},
    };
    for (const Case& c : cases) {
        UInt8 changed = 0;
        EXPECT_EQ(MacroFace(c.face, c.which, c.action, &changed), c.after)
            << int(c.face) << " " << c.which << " " << c.action;
    }
}

TEST_F(TextFormatCommands, TogglingAFaceTwiceLeavesItAsItWas) {
    TextFormatBlock format = Format(kPrefPrompterFormat);
    // Italic is set first to show that changing bold leaves the other bits as they are.
    format.face = kFaceItalic;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    EXPECT_EQ(Run("PrompterFace bold"), 105);
    EXPECT_EQ(Format(kPrefPrompterFormat).face, kFaceItalic | kFaceBold) << "no action sets the bit";
    // Bold is on at this point, so the first toggle clears it and the second brings it back.
    Run("PrompterFace bold 32000");
    Run("PrompterFace bold 32000");
    EXPECT_EQ(Format(kPrefPrompterFormat).face, kFaceItalic | kFaceBold);
    Run("EditFace underline");
    // Only the underline bit is compared, because this test does not set the other face bits of
    // the edit text beforehand.
    EXPECT_EQ(Format(kPrefEditFormat).face & kFaceUnderline, kFaceUnderline);
}

TEST_F(TextFormatCommands, FontsSpacingJustificationAndColoursReachTheirBlocks) {
    Run("PrompterFont 3");
    Run("PrompterFont -1");
    EXPECT_EQ(Format(kPrefPrompterFormat).font, 3) << "-1 changes nothing";
    Run("NonverbalFont 21");
    EXPECT_EQ(Format(kPrefNonverbalFormat).font, 21);
    Run("EditSpacing 150");
    EXPECT_EQ(Format(kPrefEditFormat).lineSpacing, 150);
    Run("NonverbalAlignment centre");
    EXPECT_EQ(Format(kPrefNonverbalFormat).justification, kJustifyCentre);
    // The three numbers are red, green and blue, each from 0 to 65535.
    Run("PrompterTextColour 65535 0 4096");
    EXPECT_EQ(Format(kPrefPrompterFormat).textColor, (RGBColor{65535, 0, 4096}));
    Run("PrompterSpacing 120");
    Run("PrompterAlignment full");
    Run("PrompterBackColour 4 5 6");
    // The three commands above changed the same block; reading them back together shows that a
    // later one does not undo an earlier one.
    EXPECT_EQ(Format(kPrefPrompterFormat).lineSpacing, 120);
    EXPECT_EQ(Format(kPrefPrompterFormat).justification, kJustifyFull);
    EXPECT_EQ(Format(kPrefPrompterFormat).backColor, (RGBColor{4, 5, 6}));
    Run("EditBackColour 1 2 3");
    EXPECT_EQ(Format(kPrefEditFormat).backColor, (RGBColor{1, 2, 3}));
}

} // namespace
