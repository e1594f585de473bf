// The macro message dialog played as the user would: what each kind shows, what OK and Cancel do to the
// typed text, and the time-out that closes it with the macro's answer.
#include "macros/macro_dialog.h"

#include "foundation/event_state.h"
#include "macros/macro_records.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "resource_names.h"
#include "support/dialog_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Copies the characters out without the length byte, so that expectations compare and print the
// contents rather than a pointer.
std::string FromP(ConstStringPtr p) {
    return std::string(PStringView(p));
}

void ToP(StringPtr p, const std::string& s) {
    SetPString(p, s);
}

// What one look at the open dialog found. The tests compare it after DoMacroDialog has returned,
// when there is no dialog left to ask.
struct Shown {
    bool cancel = false;
    bool field = false;
    std::string message;
    std::string fieldText;
    SInt16 modal = 0;
};

// The step writes through the pointer while the dialog runs, so the Shown must outlive the
// DoMacroDialog call.
DialogPlayer::Step Look(Shown* shown) {
    return [shown](DialogPtr d) {
        shown->cancel = IsDialogItemVisible(d, kMacroDialogCancelItem);
        shown->field = IsDialogItemVisible(d, kMacroDialogTextItem);
        shown->message = ItemTextOf(d, kMacroDialogMessageItem);
        shown->fieldText = ItemTextOf(d, kMacroDialogTextItem);
        shown->modal = gInModal;
        return true;
    };
}

// The item is captured by value because the step runs long after Press has returned.
DialogPlayer::Step Press(SInt16 item) {
    return [item](DialogPtr d) {
        PressDialogItem(d, item);
        return true;
    };
}

class MacroDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        // A fatal failure here skips the test body, but TearDown still runs, hence its check
        // before closing.
        ASSERT_GT(resources, 0);
    }
    void TearDown() override {
        if (resources > 0) CloseResFile(resources);
    }
    // Stays 0 until a file is open; a failed open is not above 0 either, so TearDown closes
    // nothing in both cases.
    SInt16 resources = 0;
};

TEST_F(MacroDialog, EachKindShowsItsButtonsAndField) {
    struct Case {
        SInt16 kind;
        bool cancel;
        bool field;
    };
    // Kinds 1 and 3 have Cancel, kinds 2 and 3 have the text field. Kind 0 has OK alone.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Str255 message, text;
        ToP(message, "Ready to roll?");
        ToP(text, "draft");
        // Modal nesting is checked against its value before the call: one more while the dialog is
        // up, the same again afterwards.
        const SInt16 modalBefore = gInModal;
        Shown shown;
        // DoMacroDialog returns only when the dialog has been answered, so the steps have to be in
        // place before the call. Look comes first because pressing OK ends the dialog.
        const DialogPlayer player({Look(&shown), Press(kMacroDialogOKItem)});
        EXPECT_EQ(DoMacroDialog(c.kind, message, text, 0, nullptr), 1);
        EXPECT_TRUE(player.Finished());
        EXPECT_EQ(shown.cancel, c.cancel);
        EXPECT_EQ(shown.field, c.field);
        EXPECT_EQ(shown.message, "Ready to roll?");
        // For kinds 0 and 1 the field is hidden, and what it holds is left open.
        if (c.field) {
            EXPECT_EQ(shown.fieldText, "draft");
        }
        EXPECT_EQ(shown.modal, modalBefore + 1);
        EXPECT_EQ(gInModal, modalBefore);
        EXPECT_EQ(FromP(text), "draft");
    }
}

TEST_F(MacroDialog, OKTakesTheTypedTextAndCancelLeavesIt) {
    struct Case {
        const char* what;
        SInt16 item;
        SInt16 result;
        const char* after;
    };
    const Case cases[] = {{"OK", kMacroDialogOKItem, 1, "typed"},
                          {"Cancel", kMacroDialogCancelItem, 2, "start"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up afresh on each pass, since OK overwrites text: the Cancel case would otherwise
        // start from "typed".
        Str255 message, text;
        ToP(message, "Name?");
        ToP(text, "start");
        const DialogPlayer player({[](DialogPtr d) {
                                       TypeInto(d, kMacroDialogTextItem, "typed");
                                       return true;
                                   },
                                   Press(c.item)});
        EXPECT_EQ(DoMacroDialog(3, message, text, 0, nullptr), c.result);
        EXPECT_EQ(FromP(text), c.after);
    }
}

TEST_F(MacroDialog, ReturnAnswersOKAndEscapeCancel) {
    struct Case {
        const char* what;
        UInt8 charCode;
        UInt8 keyCode;
        SInt16 result;
    };
    const Case cases[] = {{"Return", kReturnCharCode, kKeyReturn, 1},
                          {"Enter", kEnterCharCode, kKeyEnter, 1},
                          {"Escape", kEscapeCharCode, kKeyEscape, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Str255 message, text;
        ToP(message, "Go on?");
        ToP(text, "start");
        // The key goes to the dialog's window as an event instead of pressing an item, so this
        // tests how the dialog maps keys to answers. There is no second step: the key alone must
        // end the dialog.
        const DialogPlayer player({[&c](DialogPtr d) {
            PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, c.charCode, c.keyCode, 0);
            return true;
        }});
        EXPECT_EQ(DoMacroDialog(3, message, text, 0, nullptr), c.result);
    }
}

// Escape ends even a dialog with OK alone, as Cancel, and says the operator asked the macro to stop; the
// same keys with command do too. (Were Escape lost, the second step would answer OK.)
TEST_F(MacroDialog, EscapeEndsADialogWithOKAloneAndAsksTheMacroToStop) {
    struct Case {
        const char* what;
        UInt8 charCode;
        UInt8 keyCode;
        UInt16 modifiers;
    };
    const Case cases[] = {{"Escape", kEscapeCharCode, kKeyEscape, 0},
                          {"command and backspace", kBackspaceCharCode, kKeyDelete, cmdKey},
                          {"command and period", '.', 47, cmdKey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Str255 message;
        ToP(message, "A loop");
        const DialogPlayer player({[&c](DialogPtr d) {
                                       PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, c.charCode,
                                                    c.keyCode, c.modifiers);
                                       return true;
                                   },
                                   Press(kMacroDialogOKItem)});
        // The result is 2 although kind 0 shows no Cancel button.
        EXPECT_EQ(DoMacroDialog(0, message, nullptr, 0, nullptr), 2);
        EXPECT_TRUE(MacroDialogStopped());
    }
    // The last pass above left the stop flag set, so a plain OK must also clear it.
    Str255 message;
    ToP(message, "Go on?");
    const DialogPlayer player({Press(kMacroDialogOKItem)});
    EXPECT_EQ(DoMacroDialog(0, message, nullptr, 0, nullptr), 1);
    EXPECT_FALSE(MacroDialogStopped());
}

// Kind 2 shows a field, but a null text gives it nothing to start from and nowhere to put what is
// typed. The field opens empty and OK still answers 1.
TEST_F(MacroDialog, WithoutTextOKStillAnswers) {
    Str255 message;
    ToP(message, "Name?");
    const DialogPlayer player({[](DialogPtr d) {
                                   EXPECT_EQ(ItemTextOf(d, kMacroDialogTextItem), "");
                                   TypeInto(d, kMacroDialogTextItem, "typed");
                                   return true;
                               },
                               Press(kMacroDialogOKItem)});
    EXPECT_EQ(DoMacroDialog(2, message, nullptr, 0, nullptr), 1);
}

// Runs the dialog on a fake clock, so a limit of seconds passes without real waiting.
class MacroDialogTimeOut : public MacroDialog {
  protected:
    void SetUp() override {
        MacroDialog::SetUp();
        UseFakeClock(1000, 0);
    }
    void TearDown() override {
        // The clock is shared by the whole program, so later tests would otherwise keep running on
        // the fake one.
        UseRealClock();
        MacroDialog::TearDown();
    }
};

// Lets the fake clock run tick by tick while the dialog is up, as the event loop would.
DialogPlayer::Step Wait(UInt32 ticks, SInt16 thenPress = 0) {
    return [ticks, thenPress](DialogPtr d) {
        Delay(ticks, nullptr);
        // Item numbers start at 1, which leaves 0 free to mean that nothing is pressed and the
        // dialog must end by itself.
        if (thenPress) PressDialogItem(d, thenPress);
        return true;
    };
}

// Once its time is up the dialog answers by itself: OK unless the macro answers Cancel, since no other
// answer could end it.
TEST_F(MacroDialogTimeOut, ClosesWithTheMacrosAnswer) {
    struct Case {
        bool withMacro;
        SInt32 answer;
        SInt16 result;
    };
    // Only an answer of 2 gives Cancel. The unset 0, the unknown 7 and a missing macro all come
    // out as 1.
    const Case cases[] = {{false, 0, 1}, {true, 0, 1}, {true, 1, 1}, {true, 2, 2}, {true, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.answer) + (c.withMacro ? "" : " without a macro"));
        auto macro = std::make_unique<MacroStruct>();
        macro->dialogAnswer = c.answer;
        Str255 message, text;
        ToP(message, "Waiting");
        ToP(text, "kept");
        // The limit of 3 is in seconds, at 60 ticks each: 180 ticks. Waiting 190 goes 10 past it.
        const DialogPlayer player({Wait(3 * 60 + 10)});
        EXPECT_EQ(DoMacroDialog(1, message, text, 3, c.withMacro ? macro.get() : nullptr), c.result);
        EXPECT_EQ(FromP(text), "kept");
        // The deadline is reset once the dialog closes, so none is left over for the next one.
        EXPECT_EQ(gFinishMacroDialogTime, 0u);
    }
}

// Until its time is up the dialog waits for the user.
TEST_F(MacroDialogTimeOut, BeforeItsTimeTheUserAnswers) {
    auto macro = std::make_unique<MacroStruct>();
    // Differs from the OK pressed below, so the result tells who answered: 1 is the user, 2 would
    // be the time-out.
    macro->dialogAnswer = 2;
    Str255 message;
    ToP(message, "Waiting");
    // 170 ticks, 10 short of the 180 at which the dialog would close itself.
    const DialogPlayer player({Wait(3 * 60 - 10, kMacroDialogOKItem)});
    EXPECT_EQ(DoMacroDialog(1, message, nullptr, 3, macro.get()), 1);
}

} // namespace
