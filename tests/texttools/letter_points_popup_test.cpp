// The built-in letter-point sets, and the letter-points pop-up of the help window with its dialog: a new
// set made from the current one, and a user set deleted.
#include "shell/program_fixture.h"

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "support/dialog_player.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/letter_points.h"
#include "texttools/text_tool_windows.h"

#include <string>

namespace {

// Runs the letter-point sets and their pop-up inside the started program. Tests that need a user
// set save it first, then open the help window, set the scoring choice and send the pop-up
// command. A DialogPlayer built before that command answers its dialog. The results are read back
// from the preference, the menu and the saved sets.
class LetterPointsPopup : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        GetCharacterValue(0, 0);
    }
    void TearDown() override {
        // Tests may end with the help window open, so it is closed while the program fixture still
        // stands.
        if (gHelpWindowState.opened.window) CloseHelpWindow(0);
        ProgramTest::TearDown();
    }
    static std::string PopupItem(SInt16 item) {
        Str255 text;
        GetMenuItemText(gHelpWindowState.popupMenu, MenuItemIndex(item), text);
        return std::string(PStringView(text));
    }
    // Tests write the choice through gLivePreferences and read it here through gThePreferences, so
    // a write to the first must show in the second.
    static SInt16 Choice() { return GetPref(gThePreferences, kPrefSearchDictScoringChoice); }
};

struct PointsCase {
    SInt16 choice;
    UInt8 character;
    SInt16 points;
};

TEST_F(LetterPointsPopup, TheThreeBuiltInSetsScoreTheirLetters) {
    // Upper and lower case score alike, and characters that are not letters score 0. Set 3 gives
    // each letter tested its place in the alphabet: a is 1, Z is 26.
    const PointsCase cases[] = {{1, 'q', 10}, {1, 'Q', 10}, {1, 'e', 1}, {2, 'z', 1}, {2, 'k', 1},
                                {3, 'a', 1},  {3, 'Z', 26}, {3, '!', 0}, {1, '7', 0}};
    for (const PointsCase& c : cases)
        EXPECT_EQ(GetCharacterValue(c.choice, c.character), c.points) << c.choice << " " << c.character;
}

TEST_F(LetterPointsPopup, ANewSetStartsFromTheCurrentOneAndBecomesTheChoice) {
    ASSERT_TRUE(OpenHelpWindow());
    // With set 3 current, the dialog should open with B at 2.
    SetPref(gLivePreferences, kPrefSearchDictScoringChoice, 3);
    std::string name, pointsOfB;
    DialogPlayer player({[&](DialogPtr d) {
        // The points fields stand one every two items, from A's.
        const SInt16 pointsOfBItem = kLetterPointsFirstPointsItem + 2;
        // The offered name and points are read before typing replaces them, and checked once the
        // dialog is done.
        name = ItemTextOf(d, kLetterPointsNameItem);
        pointsOfB = ItemTextOf(d, pointsOfBItem);
        TypeInto(d, kLetterPointsNameItem, "Mine");
        TypeInto(d, pointsOfBItem, "300");
        PressDialogItem(d, kLetterPointsOKItem);
        return true;
    }});
    ProcessSearchDictHelpPopupButton(kNewPointsItem);
    ASSERT_TRUE(player.Finished());
    EXPECT_EQ(name, "My Letter Points");
    EXPECT_EQ(pointsOfB, "2");
    // Right after the three built-in sets: choice 4, shown as item 9.
    EXPECT_EQ(Choice(), 4);
    ASSERT_NE(gHelpWindowState.popupMenu, nullptr);
    // A user choice n stands at item n + 5, so choice 4 is the ninth and last item.
    EXPECT_EQ(CountMenuItems(gHelpWindowState.popupMenu), 9);
    EXPECT_EQ(PopupItem(6), "Letter Game");
    EXPECT_EQ(PopupItem(9), "Mine");
    // Points are kept in one byte: the 300 typed for B becomes 300 - 256 = 44, while the untouched
    // C keeps its 3.
    EXPECT_EQ(GetCharacterValue(4, 'b'), 44);
    EXPECT_EQ(GetCharacterValue(4, 'c'), 3);
}

// Deleting rewrites the file of sets: Return, meant for something else, keeps the set.
TEST_F(LetterPointsPopup, ReturnAtTheDeleteQuestionKeepsTheSet) {
    // Choice 4 is the first user set; the values give A 5 points and the other letters 0.
    ASSERT_EQ(SaveCharacterValues(4, LetterValues{5}, "Fives", false), noErr);
    ASSERT_TRUE(OpenHelpWindow());
    SetPref(gLivePreferences, kPrefSearchDictScoringChoice, 4);
    DialogPlayer player({[&](DialogPtr d) {
        PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, kReturnCharCode, kKeyReturn, 0);
        return true;
    }});
    ProcessSearchDictHelpPopupButton(kDeletePointsItem);
    ASSERT_TRUE(player.Finished());
    EXPECT_EQ(Choice(), 4);
    EXPECT_EQ(LoadLetterPointSets().size(), 1u);
}

TEST_F(LetterPointsPopup, DeletingAUserSetAsksAndStepsTheChoiceBack) {
    ASSERT_EQ(SaveCharacterValues(4, LetterValues{5}, "Fives", false), noErr);
    ASSERT_TRUE(OpenHelpWindow());
    SetPref(gLivePreferences, kPrefSearchDictScoringChoice, 4);
    DialogPlayer player({[&](DialogPtr d) {
        PressDialogItem(d, kMacroDialogOKItem);
        return true;
    }});
    ProcessSearchDictHelpPopupButton(kDeletePointsItem);
    ASSERT_TRUE(player.Finished());
    // The deleted set was the only user set, so the choice falls from 4 to 3, the last built-in
    // one.
    EXPECT_EQ(Choice(), 3);
    EXPECT_TRUE(LoadLetterPointSets().empty());
    EXPECT_EQ(CountMenuItems(gHelpWindowState.popupMenu), 8);
    // A built-in set is neither edited nor deleted.
    ProcessSearchDictHelpPopupButton(kDeletePointsItem);
    EXPECT_EQ(Choice(), 3);
}

} // namespace
