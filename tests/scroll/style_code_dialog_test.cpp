// The special attribute dialog building each kind of code from its pop-ups, and the name dialog putting
// a code into a name in place of one of the same attribute.
#include "scroll/style_code_dialog.h"

#include "platform/clipboard.h"
#include "platform/color_picker.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "support/dialog_player.h"
#include "support/temp_home.h"
#include "textengine/merge_style_codes.h"

#include "prefs/live_preferences.h"
#include "prompter_fixture.h"
#include "session/prompter_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays the special attribute dialog and the name dialog through scripted steps, then checks the
// code or name that comes back. A DialogPlayer is set up before the call that runs the dialog, and
// its steps stand in for the user. ChooseSteps supplies the shared run of choosing a kind, giving
// a value and pressing OK. The name dialog's tests put such steps between their own, because the
// attribute dialog runs while the name dialog is still open and one player serves both.
constexpr SInt16 kMergeTextDialog = 195;

// Kinds 1 to 13 give a flag, while 0, 14 and 24 give 0. Outside that range 25 and -4 come back
// unchanged, so the result is not always a known flag.
TEST(SpecialAttributeFlags, EachKindGivesTheBitOfItsAttribute) {
    const struct {
        SInt16 kind, flag;
    } cases[] = {
        {0, 0},     {1, kMergeFont}, {2, kMergeSize},   {3, kMergeBold},  {4, kMergeItalic},
        {5, 16},    {6, 32},         {7, 64},           {8, 128},         {9, kMergeExtended},
        {10, 4096}, {11, kMergeRed}, {12, kMergeGreen}, {13, kMergeBlue}, {14, 0},
        {24, 0},    {25, 25},        {-4, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecialToAttributeFlag(c.kind), c.flag) << c.kind;
}

// How the value of a case is given: a choice of the value pop-up, or a typed text.
struct ValueAction {
    // 0 means the value pop-up is left alone. With both fields unset, ChooseSteps goes from the
    // kind straight to OK, and the dialog's own value for that kind is used, as when bold gives
    // "\b1 ".
    SInt16 choice = 0;
    // The steps copy this pointer and not the text, so the text must live until the player has
    // run.
    const char* typed = nullptr;
};

// Chooses the kind, gives the value, and presses OK.
std::vector<DialogPlayer::Step> ChooseSteps(SInt16 kind, ValueAction value) {
    std::vector<DialogPlayer::Step> steps;
    // The pop-up's answer has to be queued before the press that opens it. The kind is captured by
    // value because the steps run after this function has returned.
    steps.push_back([kind](DialogPtr d) {
        AnswerNextPopUpMenu(MenuItemIndex(kind));
        PressDialogItem(d, kSpecialKindItem);
        return true;
    });
    if (value.choice > 0)
        steps.push_back([value](DialogPtr d) {
            AnswerNextPopUpMenu(MenuItemIndex(value.choice));
            PressDialogItem(d, kSpecialValuePopupItem);
            return true;
        });
    if (value.typed)
        steps.push_back([value](DialogPtr d) {
            TypeInto(d, kSpecialValueItem, value.typed);
            return true;
        });
    steps.push_back([](DialogPtr d) {
        PressDialogItem(d, kSpecialOKItem);
        return true;
    });
    return steps;
}

class SpecialAttributes : public PrompterFixture {
  protected:
    void SetUp() override {
        // The base fixture is set up first. The dialog remembers its last kind and value between
        // runs, so they are forgotten here; otherwise a case that gives no value could pick up one
        // from an earlier test.
        PrompterFixture::SetUp();
        ForgetSpecialAnswers();
        SetPref(gLivePreferences, kPrefColorListLength, 0);
    }
    TempHome home;
};

// A code that ends in a number carries a closing space, while one that ends in a quoted name does
// not. Pop-up choices are item numbers and not values: item 8 of the sizes gives 24, and for an on
// or off attribute item 1 gives 0 and item 2 gives 1.
TEST_F(SpecialAttributes, EachKindBuildsItsCodeFromTheValue) {
    const RGBColor orange{0xFFFF, 0x8080, 0};
    const struct {
        SInt16 kind;
        ValueAction value;
        const char* code;
    } cases[] = {
        {kKindSizeItem, {8, nullptr}, "\\fs24 "},
        {kKindSizeItem, {0, "30"}, "\\fs30 "},
        {kKindFontItem, {0, "Geneva"}, "\\fn\"Geneva\""},
        {kKindColorItem, {3, nullptr}, "\\fc\"Red\""},
        {kKindColorItem, {0, "255"}, "\\fc255 "},
        {kKindBoldItem, {}, "\\b1 "},
        {kKindItalicItem, {1, nullptr}, "\\i0 "},
        {kKindExtendedItem, {2, nullptr}, "\\e1 "},
        {kKindGreenItem, {17, nullptr}, "\\fg65535 "},
        {kKindRedItem, {1, nullptr}, "\\fr0 "},
        {kKindDateItem, {}, "<<date>>"},
        {kKindMusicItem, {}, "<<music>>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        DialogPlayer player(ChooseSteps(c.kind, c.value));
        Str255 code;
        EXPECT_EQ(GetSpecialAttribute(code), c.kind);
        EXPECT_EQ(std::string(PStringView(code)), c.code);
        // A step left over would mean that the dialog closed before the whole script was played.
        EXPECT_TRUE(player.Finished());
    }

    // The colour picker gives the colour as six hexadecimal digits.
    AnswerNextColorPicker(&orange);
    DialogPlayer picked(ChooseSteps(kKindColorItem, {8, nullptr}));
    Str255 code;
    EXPECT_EQ(GetSpecialAttribute(code), kKindColorItem);
    // Each 16-bit component becomes two digits: 0xFFFF gives FF, 0x8080 gives 80 and 0 gives 00.
    EXPECT_EQ(std::string(PStringView(code)), "\\fc\"$FF8000\"");
}

// The first run picks 18 from the pop-up and steps it up to 19. The second run chooses no kind and
// only reads what the dialog offers.
TEST_F(SpecialAttributes, TheSizeStepsAndTheLastValueOfAKindIsOfferedAgain) {
    std::vector<std::string> shown;
    DialogPlayer player({
        [](DialogPtr d) {
            AnswerNextPopUpMenu(kKindSizeItem);
            PressDialogItem(d, kSpecialKindItem);
            return true;
        },
        [](DialogPtr d) {
            AnswerNextPopUpMenu(7); // 18
            PressDialogItem(d, kSpecialValuePopupItem);
            return true;
        },
        [&](DialogPtr d) {
            // The field is read at the start of the next step, once the dialog has handled the
            // press made in the step before.
            shown.push_back(ItemTextOf(d, kSpecialValueItem));
            AnswerNextPopUpMenu(1); // one larger
            PressDialogItem(d, kSpecialValuePopupItem);
            return true;
        },
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, kSpecialValueItem));
            PressDialogItem(d, kSpecialOKItem);
            return true;
        },
    });
    Str255 code;
    ASSERT_EQ(GetSpecialAttribute(code), kKindSizeItem);
    EXPECT_EQ(std::string(PStringView(code)), "\\fs19 ");
    EXPECT_EQ(shown, (std::vector<std::string>{"18", "19"}));

    std::string offered;
    DialogPlayer again({[&](DialogPtr d) {
        offered = ItemTextOf(d, kSpecialValueItem);
        PressDialogItem(d, kSpecialOKItem);
        return true;
    }});
    ASSERT_EQ(GetSpecialAttribute(code), kKindSizeItem) << "the kind chosen last comes back";
    // The code took 19, but the value offered again is 18, the one chosen from the list and not
    // the one reached by stepping.
    EXPECT_EQ(offered, "18");
}

// The third step can run only if OK on the empty field left the dialog open. Cancel then gives
// kind 0 and an empty code, whose length byte is 0.
TEST_F(SpecialAttributes, OkWithoutAValueOnlyBeepsAndCancelGivesNothing) {
    DialogPlayer player({
        [](DialogPtr d) {
            AnswerNextPopUpMenu(kKindSizeItem);
            PressDialogItem(d, kSpecialKindItem);
            return true;
        },
        [](DialogPtr d) {
            TypeInto(d, kSpecialValueItem, "");
            PressDialogItem(d, kSpecialOKItem);
            return true;
        },
        [](DialogPtr d) {
            PressDialogItem(d, kSpecialCancelItem);
            return true;
        },
    });
    Str255 code;
    EXPECT_EQ(GetSpecialAttribute(code), 0);
    EXPECT_EQ(code[0], 0);
    EXPECT_TRUE(player.Finished()) << "OK with nothing typed left the dialog open";
}

// A style code goes to the front of the name wherever the caret is, and bold stands before size
// whichever was there first. A code of the same attribute is replaced where it stands, even when
// one form is quoted and the other a number. A date has no such place and goes in at the caret:
// with the caret at 2, "Hi there" becomes "Hi<<date>> there".
TEST_F(SpecialAttributes, TheNameDialogReplacesACodeOfTheSameAttribute) {
    const struct {
        const char* name;
        SInt16 caret;
        SInt16 kind;
        ValueAction value;
        const char* expected;
    } cases[] = {
        {"\\fs12 Hello", 0, kKindSizeItem, {0, "24"}, "\\fs24 Hello"},
        {"Hello", 5, kKindSizeItem, {0, "24"}, "\\fs24 Hello"},
        {"\\fs12 Hello", 8, kKindBoldItem, {}, "\\b1 \\fs12 Hello"},
        {"\\b1 Hello", 9, kKindSizeItem, {0, "24"}, "\\b1 \\fs24 Hello"},
        {"\\b1 \\i1 Hi", 0, kKindBoldItem, {1, nullptr}, "\\b0 \\i1 Hi"},
        {"\\fc\"Red\"Hi", 0, kKindColorItem, {0, "255"}, "\\fc255 Hi"},
        {"Hi there", 2, kKindDateItem, {}, "Hi<<date>> there"},
    };
    SetClipboardText("the operator's own");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DialogPlayer::Step> steps;
        // The caret is set after the typing, which could move it, and before the press that opens
        // the attribute dialog.
        steps.push_back([&c](DialogPtr d) {
            TypeInto(d, kNameDialogNameItem, c.name);
            SelectDialogItemText(d, kNameDialogNameItem, c.caret, c.caret);
            PressDialogItem(d, kNameDialogStyleCodeItem);
            return true;
        });
        for (DialogPlayer::Step& step : ChooseSteps(c.kind, c.value))
            steps.push_back(step);
        std::string shown;
        // By this step the attribute dialog has closed, so the field shows the name with the code
        // merged in.
        steps.push_back([&shown](DialogPtr d) {
            shown = ItemTextOf(d, kNameDialogNameItem);
            PressDialogItem(d, kStdOkItemIndex);
            return true;
        });
        DialogPlayer player(steps);
        Str255 name;
        // A Pascal string keeps its length in byte 0, so this makes the name empty.
        name[0] = 0;
        ASSERT_TRUE(GetFontSetName(name, kMergeTextDialog));
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(std::string(PStringView(name)), c.expected);
    }
    std::string clipboard;
    EXPECT_TRUE(GetClipboardText(&clipboard));
    EXPECT_EQ(clipboard, "the operator's own") << "the code goes into the name, not over the clipboard";
}

// Cancelling the inner dialog must leave the outer one open with its text untouched. Cancelling
// the outer one must drop the typed text and leave the caller's string as it was.
TEST_F(SpecialAttributes, TheNameDialogKeepsTheNameWhenTheCodeIsCancelledOrTheNameDialogIs) {
    Str255 name;
    SetPString(name, "Keep me");
    DialogPlayer player({
        [](DialogPtr d) {
            PressDialogItem(d, kNameDialogStyleCodeItem);
            return true;
        },
        [](DialogPtr d) {
            // This step answers the attribute dialog that the first step's press opened; the next
            // one is back in the name dialog.
            PressDialogItem(d, kSpecialCancelItem);
            return true;
        },
        [](DialogPtr d) {
            PressDialogItem(d, kStdOkItemIndex);
            return true;
        },
    });
    ASSERT_TRUE(GetFontSetName(name, kMergeTextDialog));
    EXPECT_EQ(std::string(PStringView(name)), "Keep me");

    DialogPlayer cancel({[](DialogPtr d) {
        TypeInto(d, kNameDialogNameItem, "Changed");
        PressDialogItem(d, kStdCancelItemIndex);
        return true;
    }});
    EXPECT_FALSE(GetFontSetName(name, kMergeTextDialog));
    EXPECT_EQ(std::string(PStringView(name)), "Keep me");
    EXPECT_FALSE(GetFontSetName(name, 9999)) << "no such dialog";
}

} // namespace
