// The prompter's small dialogs and the edit confirmations played as the user would, and which of the
// prompter and the edit window hides when the other comes forward.
#include "platform/dialogs.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/window_dialogs.h"
#include "scroll/window_settings.h"
#include "session/edit_warning.h"
#include "session/macro_state.h"
#include "support/temp_home.h"

#include "prompter_fixture.h"

#include "support/step_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Plays each dialog from a list of steps and checks what it leaves behind. A StepPlayer hands the
// open dialog to one step per pass; the step types, presses or reads, and the dialog's own loop
// then acts on it. The player has to exist before the call that opens the dialog, since that call
// returns only once the dialog is finished. Results are read from the preferences, the window
// bounds and the change flags that SetUp clears. The last test plays no dialog and looks only at
// which window is visible.
void Type(DialogPtr dialog, SInt16 item, const std::string& text) {
    Str255 p;
    p[0] = UInt8(text.size());
    std::memcpy(p + 1, text.data(), text.size());
    SetDialogItemText(dialog, item, p);
}

std::string Text(DialogPtr dialog, SInt16 item) {
    Str255 p;
    GetDialogItemText(dialog, item, p);
    return std::string(PStringView(p));
}

class WindowDialogs : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        // The change flags start false, so a true one later was set during the test.
        gPrefsChanged = false;
        gPositionPrefsChanged = false;
        // Zero means no preset answer, so the dialogs wait for the steps played to them.
        gAutoDialogAnswer = 0;
    }
    void TearDown() override {
        // The finish time test writes these two scroll globals directly, so they are zeroed before
        // the next test.
        gScrollExtraHeight = 0;
        gScrollCurrentPos = 0;
        PrompterFixture::TearDown();
    }
    TempHome home;
};

TEST_F(WindowDialogs, APrompterSizeUnder80IsRefusedAndTheFieldSelected) {
    // Top, left, bottom, right: 400 high and 600 wide, which the first step must find in the
    // dialog's fields.
    OpenAt(Rect{100, 100, 500, 700});
    std::vector<std::string> shown;
    std::vector<SInt16> focus;
    // 79 is one below the smallest size allowed, and "x" is no number. Each is refused with the
    // dialog left open, so the next step gets the same dialog. The 640 typed in the second pass is
    // not typed again and must survive the refusal of the height.
    StepPlayer player({
        [&](DialogPtr d) {
            shown = {Text(d, kWindowSizeWidthItem), Text(d, kWindowSizeHeightItem)};
            Type(d, kWindowSizeWidthItem, "79");
            Type(d, kWindowSizeHeightItem, "300");
            PressDialogItem(d, kStdOkItemIndex);
        },
        [&](DialogPtr d) {
            // The refusal comes after the step that pressed OK has returned, so the selected field
            // can be read only in the step that follows.
            focus.push_back(GetDialogKeyboardFocusItem(d));
            Type(d, kWindowSizeWidthItem, "640");
            Type(d, kWindowSizeHeightItem, "x");
            PressDialogItem(d, kStdOkItemIndex);
        },
        [&](DialogPtr d) {
            focus.push_back(GetDialogKeyboardFocusItem(d));
            Type(d, kWindowSizeHeightItem, "480");
            PressDialogItem(d, kStdOkItemIndex);
        },
    });
    GetNewWindowSize();
    EXPECT_EQ(shown, (std::vector<std::string>{"600", "400"}));
    EXPECT_EQ(focus, (std::vector<SInt16>{kWindowSizeWidthItem, kWindowSizeHeightItem}));
    const Rect content = GetScrollWindowContent();
    EXPECT_EQ(RectWidth(content), 640);
    EXPECT_EQ(RectHeight(content), 480);
    EXPECT_TRUE(gPositionPrefsChanged);
}

TEST_F(WindowDialogs, TheFinishTimeCoversTheRestOfTheText) {
    struct Case {
        const char* what;
        SInt16 direction;
        double position;
        std::string typed;
        SInt16 minutes, seconds;
    };
    // The seconds typed are for the text still to come, and the time stored is for the whole. The
    // position runs from 0 down to minus the extra height: at -1000 of 2000 half is left, so 60
    // seconds become 120, or 2:00. At -1500 a quarter is left, and 10 become 40. Backward from
    // -1000 the way left is the 1000 back to 0, so 45 become 90.
    const Case cases[] = {
        {"half way forward", 1, -1000, "60", 2, 0},
        {"at the start", 1, 0, "90", 1, 30},
        {"half way backward", -1, -1000, "45", 1, 30},
        {"a quarter left", 1, -1500, "10", 0, 40},
    };
    for (const Case& c : cases) {
        gScrollExtraHeight = 2000;
        gScrollCurrentPos = c.position;
        SetPref(gLivePreferences, kPrefScrollDirection, c.direction);
        // Reset on each round, so that the 2 checked below was set by this round's dialog.
        SetPref(gLivePreferences, kPrefPacingMode, 0);
        StepPlayer player({[&](DialogPtr d) {
            Type(d, kFinishTimeSecondsItem, c.typed);
            PressDialogItem(d, kStdOkItemIndex);
        }});
        GetFinishTime();
        EXPECT_EQ(GetPref(gThePreferences, kPrefPacingMode), 2) << c.what;
        EXPECT_EQ(GetPref(gThePreferences, kPrefFinishMinutes), c.minutes) << c.what;
        EXPECT_EQ(GetPref(gThePreferences, kPrefFinishSeconds), c.seconds) << c.what;
        EXPECT_TRUE(gPrefsChanged) << c.what;
    }
}

TEST_F(WindowDialogs, NoSecondsOrCancelChangeNothing) {
    SetPref(gLivePreferences, kPrefPacingMode, 0);
    // Copied after the setup and compared byte by byte at the end, so a change to any field would
    // show.
    const PrefsRecord before = gThePreferences;
    std::vector<SInt16> focus;
    // Both 0 and 99999999 are refused with the seconds field selected; the dialog stays open until
    // the third step cancels it.
    StepPlayer player({
        [&](DialogPtr d) {
            Type(d, kFinishTimeSecondsItem, "0");
            PressDialogItem(d, kStdOkItemIndex);
        },
        [&](DialogPtr d) {
            focus.push_back(GetDialogKeyboardFocusItem(d));
            Type(d, kFinishTimeSecondsItem, "99999999");
            PressDialogItem(d, kStdOkItemIndex);
        },
        [&](DialogPtr d) {
            focus.push_back(GetDialogKeyboardFocusItem(d));
            PressDialogItem(d, kStdCancelItemIndex);
        },
    });
    GetFinishTime();
    EXPECT_EQ(focus, (std::vector<SInt16>{kFinishTimeSecondsItem, kFinishTimeSecondsItem}));
    EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0);
}

TEST_F(WindowDialogs, SaveOptionsStoreOnlyOnOk) {
    SetPref(gLivePreferences, kPrefSaveBookmarks, 0);
    SetPref(gLivePreferences, kPrefBookmarkStorage, 1);
    SetPref(gLivePreferences, kPrefSaveWithDocument, 0);
    const PrefsRecord before = gThePreferences;
    // Each press is one pass of the dialog's loop.
    auto press = [](SInt16 item) { return [item](DialogPtr d) { PressDialogItem(d, item); }; };
    {
        // Three settings are switched before Cancel, and the record must still match byte for
        // byte: the choices stay in the dialog until OK. The block ends this player before the
        // next is made.
        StepPlayer player({press(kSaveOptionsBookmarksItem), press(kSaveOptionsLastStorageItem),
                           press(kSaveOptionsPrefsItem), press(kStdCancelItemIndex)});
        EXPECT_FALSE(DoSaveOptionsDialog());
        EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0);
        EXPECT_FALSE(gPrefsChanged);
    }
    std::vector<SInt16> values;
    StepPlayer player({[&](DialogPtr d) {
                           // Read before anything is pressed: 0, 1, 0, 0 are the stored settings,
                           // so the cancelled presses were not carried into this opening.
                           values = {GetDialogItemValue(d, kSaveOptionsBookmarksItem),
                                     GetDialogItemValue(d, kSaveOptionsFirstStorageItem),
                                     GetDialogItemValue(d, kSaveOptionsLastStorageItem),
                                     GetDialogItemValue(d, kSaveOptionsPrefsItem)};
                           PressDialogItem(d, kSaveOptionsBookmarksItem);
                       },
                       press(kSaveOptionsLastStorageItem), press(kSaveOptionsPrefsItem),
                       press(kStdOkItemIndex)});
    EXPECT_TRUE(DoSaveOptionsDialog());
    EXPECT_EQ(values, (std::vector<SInt16>{0, 1, 0, 0}));
    EXPECT_EQ(GetPref(gThePreferences, kPrefSaveBookmarks), 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefBookmarkStorage), 2);
    EXPECT_EQ(GetPref(gThePreferences, kPrefSaveWithDocument), 1);
    EXPECT_TRUE(gPrefsChanged);
}

TEST_F(WindowDialogs, ConfirmationsAnswerByTheirItemOrAMacrosPresetAnswer) {
    for (SInt16 item : {kStdOkItemIndex, kStdCancelItemIndex}) {
        StepPlayer player({[item](DialogPtr d) { PressDialogItem(d, item); }});
        EXPECT_EQ(DoEditCustomWarning(153), item == kStdOkItemIndex) << "item " << item;
    }
    // With a preset answer no steps are needed: 1 counts as OK and 2 as Cancel.
    gAutoDialogAnswer = 1;
    EXPECT_TRUE(DoContainsStyleDialog());
    gAutoDialogAnswer = 2;
    EXPECT_FALSE(DoContainsStyleDialog());
    // Back to no preset, so the false below comes from the dialog that cannot be made and not from
    // a stored answer.
    gAutoDialogAnswer = 0;
    EXPECT_FALSE(DoEditCustomWarning(9999)) << "a dialog that cannot be made";
}

TEST_F(WindowDialogs, WithHidingOnTheWindowBroughtForwardHidesTheOther) {
    OpenAt(Rect{100, 100, 500, 700});
    const Rect editPlace{100, 720, 500, 1100};
    WindowPtr edit = NewCWindow(nullptr, &editPlace, nullptr, true, 0, kFirstWindowOfClass, true, 2);
    ASSERT_NE(edit, nullptr);
    // The test's own window stands in as the edit window. The old pointer goes back before the
    // window is disposed of, so the global is not left pointing at a dead window.
    WindowPtr savedEdit = gEditWindowState.opened.window;
    gEditWindowState.opened.window = edit;
    struct Case {
        bool hiding;
        WindowPtr forward;
        bool prompterShown, editShown;
    };
    const Case cases[] = {
        {true, edit, false, true},
        {true, ScrollWindow(), true, false},
        {false, edit, true, true},
        {false, ScrollWindow(), true, true},
    };
    for (const Case& c : cases) {
        // Both are shown again on each round, since the round before may have hidden one.
        ShowWindow(ScrollWindow());
        ShowWindow(edit);
        SetPref(gLivePreferences, kPrefPrompterHidesEdit, c.hiding ? 1 : 0);
        // The result is 1 whether or not a window gets hidden.
        EXPECT_EQ(SelectHideOtherWindow(c.forward), 1);
        EXPECT_EQ(IsWindowVisible(ScrollWindow()), c.prompterShown);
        EXPECT_EQ(IsWindowVisible(edit), c.editShown);
    }
    gEditWindowState.opened.window = savedEdit;
    DisposeWindow(edit);
}

} // namespace
