// The size, spacing, colour and mark character dialogs played as the user would.
#include "scroll/text_format_dialogs.h"

#include "foundation/color_dialog.h"
#include "foundation/program_strings.h"
#include "platform/color_picker.h"
#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "support/dialog_player.h"
#include "support/temp_home.h"

#include "prompter_fixture.h"
#include "session/prompter_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays the size, spacing, mark character and colour dialogs as scripted users and checks what
// each one returns, shows and stores. A DialogPlayer is set up before the call that runs the
// dialog; one step acts, and a later step reads what the dialog made of it. The fixture opens the
// prompter with a short script, because the size and spacing dialogs work on a window. It clears
// gPrefsChanged so that a test sees only its own changes.
class FormatDialogs : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        gPrefsChanged = false;
        OpenAt(Rect{100, 100, 500, 700});
        SetScript("One line of the script.\rAnother line.\r");
    }
    TempHome home;
};

TEST_F(FormatDialogs, TheSizeTypedIsKeptWithinWhatASizeCanHold) {
    // The whole format block is read, changed in one field and written back, so its other fields
    // keep their values.
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.size = 36;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    // With styled text off the dialog starts from the stored size and not from the selection's.
    SetPref(gLivePreferences, kPrefStyledText, 0);
    const struct {
        const char* typed;
        SInt16 button; // OK or Cancel
        // A size is held in 16 bits, so a larger number stops at 32767 instead of wrapping, and a
        // negative one becomes 0. Cancel also returns 0, as does text that is no number, so a
        // caller cannot tell these apart.
        SInt16 expected;
    } cases[] = {
        {"40000", 1, 32767},
        {"-3", 1, 0},
        {"24", 1, 24},
        {" 18", 1, 18},
        {"abc", 1, 0},
        {"24", 2, 0},
        {"99999999999999", 1, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string shown;
        DialogPlayer player({[&](DialogPtr d) {
            shown = ItemTextOf(d, kSizeValueItem);
            TypeInto(d, kSizeValueItem, c.typed);
            PressDialogItem(d, c.button);
            return true;
        }});
        EXPECT_EQ(DoSizeDialog(ScrollWindow(), 0), c.expected);
        // Every pass shows 36 again, because the dialog only returns the new size and does not
        // store it.
        EXPECT_EQ(shown, "36") << "the prompter's stored size is shown first";
    }
    EXPECT_EQ(DoSizeDialog(nullptr, 0), 0) << "no window, no dialog";
}

TEST_F(FormatDialogs, TheSizeArrowsStepTheFieldAndStyledTextStartsFromTheSelection) {
    SetPref(gLivePreferences, kPrefStyledText, 1);
    // Characters 4 to 8 are the word "line". Only they are given size 50, so a field showing 50
    // must have read the selection.
    WESetSelection(4, 8, 0, ScrollWEHandle);
    WETextStyle big;
    big.size = 50;
    WESetStyle(weDoSize, &big, ScrollWEHandle);
    std::vector<std::string> shown;
    DialogPlayer player({
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, kSizeValueItem));
            PressDialogItem(d, kTextFormatUpItem);
            return true;
        },
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, kSizeValueItem));
            PressDialogItem(d, kTextFormatDownItem);
            return true;
        },
        [&](DialogPtr d) {
            PressDialogItem(d, kTextFormatDownItem);
            return true;
        },
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, kSizeValueItem));
            PressDialogItem(d, kStdOkItemIndex);
            return true;
        },
    });
    EXPECT_EQ(DoSizeDialog(ScrollWindow(), 0), 49);
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "51", "49"}));
}

// Apply stores the spacing at once, while the dialog stays open. Cancel after an Apply returns the
// old 120 and leaves the applied 150 stored. Cancel with nothing applied returns 0, so there is
// nothing to put back.
TEST_F(FormatDialogs, SpacingAppliedThenCancelledReturnsTheOldPercent) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.lineSpacing = 120;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    const struct {
        std::vector<const char*> applied; // typed and applied in turn
        SInt16 button;
        SInt16 expected, stored;
        const char* shownAfterApply;
    } cases[] = {
        {{"150"}, 2, 120, 150, "150"},
        {{}, 2, 0, 120, ""},
        {{"150", "40000"}, 1, 32767, 32767, "32767"},
        {{"-5"}, 1, 0, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.applied.empty() ? "nothing applied" : c.applied.back());
        // An applied value stays in the preferences, so each case starts again from 120.
        SetPref(gLivePreferences, kPrefPrompterFormat, format);
        std::string shown;
        std::vector<DialogPlayer::Step> steps;
        for (const char* typed : c.applied) {
            steps.push_back([typed](DialogPtr d) {
                TypeInto(d, kSpacingValueItem, typed);
                PressDialogItem(d, kTextFormatApplyItem);
                return true;
            });
            // Reading the field takes a step of its own, after Apply has been handled. By then the
            // dialog has written back the value it kept, so 40000 shows as 32767.
            steps.push_back([&shown](DialogPtr d) {
                shown = ItemTextOf(d, kSpacingValueItem);
                return true;
            });
        }
        steps.push_back([&](DialogPtr d) {
            PressDialogItem(d, c.button);
            return true;
        });
        DialogPlayer player(steps);
        EXPECT_EQ(DoSpacingDialog(ScrollWindow()), c.expected);
        EXPECT_EQ(shown, c.shownAfterApply);
        EXPECT_EQ(GetPref(gThePreferences, kPrefPrompterFormat).lineSpacing, c.stored)
            << "the caller puts the old spacing back";
    }
    EXPECT_EQ(DoSpacingDialog(gBookmarkListWindowState.opened.window), 0)
        << "only the prompter and the edit window have one";
}

TEST_F(FormatDialogs, TheMarkCharacterFollowsTheCodeTypedAndTheCodeTheCharacter) {
    gBookmarkCharacter = '#';
    const struct {
        SInt16 field; // 5 the character, 6 the code
        const char* typed;
        const char* otherShows;
        SInt16 button;
        UInt8 kept;
        // Only the first character typed counts, so "@x" gives 64. A code keeps its low byte: 298
        // - 256 = 42, the asterisk. Button 9 is OK and Save.
        bool prefsChanged;
    } cases[] = {
        {6, "42", "*", 1, '*', true},  {5, "@x", "64", 1, '@', true}, {6, "298", "*", 1, '*', true},
        {6, "43", "+", 2, '#', false}, {5, "$", "36", 9, '$', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gBookmarkCharacter = '#';
        SetPref(gLivePreferences, kPrefBookmarkMarkChar, SInt16('#'));
        gPrefsChanged = false;
        const SInt16 other = c.field == 5 ? 6 : 5;
        std::vector<std::string> first;
        std::string followed;
        DialogPlayer player({
            [&](DialogPtr d) {
                first = {ItemTextOf(d, 5), ItemTextOf(d, 6)};
                TypeInto(d, c.field, c.typed);
                return true;
            },
            [&](DialogPtr d) {
                followed = ItemTextOf(d, other);
                // Returning false makes the player try this step again, so the button is pressed
                // only once the other field has followed the typing.
                if (followed != c.otherShows) return false;
                PressDialogItem(d, c.button);
                return true;
            },
        });
        EXPECT_EQ(GetMarkCharacter(), c.button != 2);
        EXPECT_EQ(first, (std::vector<std::string>{"#", "35"}));
        EXPECT_EQ(followed, c.otherShows);
        // On Cancel the old '#' is kept, even though the other field had already followed the
        // typing.
        EXPECT_EQ(gBookmarkCharacter, c.kept);
        EXPECT_EQ(GetPref(gThePreferences, kPrefBookmarkMarkChar), c.kept);
        EXPECT_EQ(gPrefsChanged, c.prefsChanged) << "OK and Save writes the preferences at once";
    }
}

TEST_F(FormatDialogs, ACodeOfNoCharacterIsRefused) {
    gBookmarkCharacter = '#';
    DialogPlayer player({
        [](DialogPtr d) {
            // 256 has a low byte of 0, which is no character, so OK leaves the dialog open. The
            // second step can then give 37, the percent sign.
            TypeInto(d, 6, "256");
            PressDialogItem(d, 1);
            return true;
        },
        [](DialogPtr d) {
            TypeInto(d, 6, "37");
            PressDialogItem(d, 1);
            return true;
        },
    });
    EXPECT_TRUE(GetMarkCharacter());
    EXPECT_TRUE(player.Finished()) << "the first OK did not end the dialog";
    EXPECT_EQ(gBookmarkCharacter, '%');
}

// Marks are taken out of the text when it is read back: a character the text itself holds is refused with
// a message, and the dialog stays open for another.
TEST_F(FormatDialogs, AMarkCharacterTheTextHoldsIsRefused) {
    // Z and é do not occur in the fixture's script and are refused all the same, so the sort of
    // character decides and not a search of the open text.
    const struct {
        SInt16 field;
        const char* typed;
    } cases[] = {{6, "13"}, {6, "32"}, {5, "a"}, {5, "Z"}, {6, "9"}, {6, "142"} /* é */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gBookmarkCharacter = '#';
        // Messages are cleared for each case, so the count of one below belongs to this refusal
        // alone.
        ClearRecordedErrorMessages();
        DialogPlayer player({
            [&](DialogPtr d) {
                TypeInto(d, c.field, c.typed);
                PressDialogItem(d, 1);
                return true;
            },
            [](DialogPtr d) {
                TypeInto(d, 5, "%");
                PressDialogItem(d, 1);
                return true;
            },
        });
        EXPECT_TRUE(GetMarkCharacter());
        EXPECT_TRUE(player.Finished()) << "the first OK did not end the dialog";
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_NE(RecordedErrorMessages()[0].find("cannot mark bookmarks"), std::string::npos);
        EXPECT_EQ(gBookmarkCharacter, '%');
    }
    // 0xB5 is accepted although 142 is refused, so codes above 127 are not ruled out as a whole.
    EXPECT_TRUE(IsUsableMarkCharacter(0xB5)) << "the built-in mark";
}

TEST_F(FormatDialogs, TheColourPickerAsksWithThePromptOfTheColourItIsFor) {
    Str255 foreground, background;
    ASSERT_TRUE(GetOrvalisString(129, 22, foreground));
    ASSERT_TRUE(GetOrvalisString(129, 23, background));
    // Both prompts must hold some text, or the comparison below could pass on two empty strings.
    ASSERT_GT(foreground[0], 0);
    ASSERT_GT(background[0], 0);
    const RGBColor start{1, 2, 3}, chosen{0x1111, 0x2222, 0x3333};
    const struct {
        SInt16 which;
        const RGBColor* answer;
        bool confirmed;
        RGBColor result;
        ConstStringPtr prompt;
    } cases[] = {
        {1, &chosen, true, chosen, foreground},
        {0, &chosen, true, chosen, background},
        {1, nullptr, false, start, foreground},
    };
    for (const auto& c : cases) {
        RGBColor color = start;
        AnswerNextColorPicker(c.answer);
        // The count is taken before the call, so the check shows that exactly one picker ran for
        // it.
        const int runs = CountColorPickersRun();
        EXPECT_EQ(GetColorDialog(c.which, &color), c.confirmed);
        EXPECT_EQ(CountColorPickersRun(), runs + 1);
        EXPECT_TRUE(color == c.result);
        EXPECT_EQ(LastColorPickerPrompt(), std::string(PStringView(c.prompt)));
    }
}

} // namespace
