// The scroll control and start delay dialogs, played by a timer as the user would: the fields of the
// chosen pacing mode, rates and smoothness applied, stored or cancelled, and bad values refused.
#include "scroll/scroll_control.h"

#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/scroll_engine.h"
#include "support/temp_home.h"

#include "prompter_fixture.h"

#include "support/step_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the scroll control and start delay dialogs from lists of steps, each step a function
// given the open dialog. A StepPlayer has to be constructed before DoScrollControl or
// GetBeginDelay is called, and one of its steps has to press an item that closes the dialog. Steps
// type and press through dialog items and copy what they see into locals of the test. Once the
// call returns, the test checks those locals, the preferences and the recorded error messages.
void Type(DialogPtr dialog, SInt16 item, const std::string& text) {
    Str255 p;
    // The length goes in byte 0 and the characters from byte 1 on, so the text may be at most 255
    // bytes long. The longest typed here has 11.
    p[0] = UInt8(text.size());
    std::memcpy(p + 1, text.data(), text.size());
    SetDialogItemText(dialog, item, p);
}

std::string Text(DialogPtr dialog, SInt16 item) {
    Str255 p;
    GetDialogItemText(dialog, item, p);
    return std::string(PStringView(p));
}

class ScrollControl : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        SetPref(gLivePreferences, kPrefMomentum, 0);
        SetPref(gLivePreferences, kPrefPacingMode, 0);
        SetPref(gLivePreferences, kPrefScrollSmoothness, 3);
        SetScrollAmount(60, 0);
        // Cleared last, so that a true value found later comes from the dialog and not from the
        // settings made above.
        gPrefsChanged = false;
    }
    // The start delay test ends with the show paused and a delay set. Both are global state, so
    // they are undone here or the next test would begin with them.
    void TearDown() override {
        PauseOff(0);
        gDelayScroll = 0;
        PrompterFixture::TearDown();
    }
    TempHome home;
};

TEST_F(ScrollControl, OnlyTheChosenModesFieldsShow) {
    struct Case {
        SInt16 radio;
        std::vector<SInt16> shown;
    };
    // The lists are compared in order with what the loop below collects, so the items of a case
    // must be listed by ascending item number.
    const std::vector<Case> cases = {
        {kPacePixelsModeItem, {kPaceSpeedItem, kPaceSpeedUpItem, kPaceSpeedDownItem, kPaceSpeedLabelItem}},
        {kPaceFinishModeItem,
         {kPaceMinutesItem, kPaceSecondsItem, kPaceMinutesUpItem, kPaceMinutesDownItem, kPaceSecondsUpItem,
          kPaceSecondsDownItem, kPaceFinishLabelItem, kPaceMinutesSecondsLabelItem}},
        {kPaceSyllablesModeItem,
         {kPaceSyllablesItem, kPaceSyllablesUpItem, kPaceSyllablesDownItem, kPaceSyllablesLabelItem}},
        {kPaceRecordedModeItem, {kRecordTimesItem}},
    };
    std::vector<std::vector<SInt16>> seen;
    std::vector<std::function<void(DialogPtr)>> steps;
    for (const Case& c : cases) {
        // Each mode takes two steps, a press and then a look at the result, so four cases and the
        // final cancel make nine steps. The radio is copied into the step because the steps run
        // after this loop has ended.
        steps.push_back([radio = c.radio](DialogPtr d) { PressDialogItem(d, radio); });
        steps.push_back([&](DialogPtr d) {
            std::vector<SInt16> shown;
            // Walks the whole range of pacing items, so a field left over from the mode chosen
            // before would show up as an extra entry. kFindBestNoteItem is skipped and may be
            // visible or not.
            for (SInt16 item = kPaceSpeedItem; item <= kRecordTimesItem; ++item)
                if (item != kFindBestNoteItem && IsDialogItemVisible(d, item)) shown.push_back(item);
            seen.push_back(shown);
        });
    }
    steps.push_back([](DialogPtr d) { PressDialogItem(d, kScrollCancelItem); });
    const PrefsRecord before = gThePreferences;
    StepPlayer player(steps);
    DoScrollControl();
    // The loop below indexes seen by case, so a look that never ran must stop the test here.
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].shown) << "radio " << cases[i].radio;
    EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0) << "cancel changes no preference";
    EXPECT_EQ(gScrollDialog, nullptr);
}

TEST_F(ScrollControl, RatesAndSmoothnessAreAppliedOrStored) {
    std::string shownSpeed;
    StepPlayer use({[&](DialogPtr d) {
                        // Read before the up item is pressed, so this is the 60 from SetUp.
                        shownSpeed = Text(d, kPaceSpeedItem);
                        PressDialogItem(d, kPaceSpeedUpItem);
                    },
                    [&](DialogPtr d) { PressDialogItem(d, kPaceCharactersModeItem); },
                    [&](DialogPtr d) {
                        Type(d, kPaceCharactersItem, "17");
                        PressDialogItem(d, kSmoothnessItem);
                    },
                    [&](DialogPtr d) { PressDialogItem(d, kScrollUseItem); }});
    DoScrollControl();
    EXPECT_EQ(shownSpeed, "60");
    EXPECT_EQ(GetPref(gThePreferences, kPrefPacingMode), 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefCharactersPerSecond), 17);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSmoothness), 4);
    // One press of the up item takes 60 to 61, and the new speed is kept although the mode was
    // changed to characters afterwards.
    EXPECT_EQ(gSaveScrollAmount, 61);
    EXPECT_TRUE(gPrefsChanged) << "applied until quit";

    StepPlayer store({[&](DialogPtr d) { PressDialogItem(d, kPaceFinishModeItem); },
                      [&](DialogPtr d) {
                          Type(d, kPaceMinutesItem, "2");
                          Type(d, kPaceSecondsItem, "30");
                          PressDialogItem(d, kScrollUseAndSaveItem);
                      }});
    DoScrollControl();
    EXPECT_FALSE(gPrefsChanged) << "stored at once";
    // Read back into a separate record that starts from the defaults, so the checks below do not
    // look at gThePreferences in memory.
    PrefsRecord stored = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&stored, 0, nullptr), noErr);
    EXPECT_EQ(GetPref(stored, kPrefPacingMode), 2);
    EXPECT_EQ(GetPref(stored, kPrefFinishMinutes), 2);
    EXPECT_EQ(GetPref(stored, kPrefFinishSeconds), 30);
    // The 17 was only applied in the first run and not typed again in the second, so storing must
    // also write values applied earlier.
    EXPECT_EQ(GetPref(stored, kPrefCharactersPerSecond), 17);
}

TEST_F(ScrollControl, RatesThatCannotMoveTheTextAreRefused) {
    struct Case {
        SInt16 radio, field;
        const char* typed;
    };
    const std::vector<Case> cases = {
        {kPacePixelsModeItem, kPaceSpeedItem, "0"},
        {kPacePixelsModeItem, kPaceSpeedItem, "-5"},
        {kPaceCharactersModeItem, kPaceCharactersItem, "abc"},
        {kPaceLinesModeItem, kPaceLinesItem, ""},
        {kPaceSyllablesModeItem, kPaceSyllablesItem, "-1"},
        {kPaceFinishModeItem, kPaceSecondsItem, "75"},
        {kPaceFinishModeItem, kPaceMinutesItem, "-1"},
    };
    for (const Case& c : cases) {
        // Messages pile up across cases, so they are cleared to make the count of one belong to
        // this case alone.
        ClearRecordedErrorMessages();
        const PrefsRecord before = gThePreferences;
        SInt16 focus = 0;
        StepPlayer player({[&](DialogPtr d) { PressDialogItem(d, c.radio); },
                           [&](DialogPtr d) {
                               Type(d, c.field, c.typed);
                               PressDialogItem(d, kScrollUseItem);
                           },
                           [&](DialogPtr d) {
                               // A refused value must leave the dialog open, otherwise this step
                               // has no dialog to look at. The focus is read before cancel closes
                               // it.
                               focus = GetDialogKeyboardFocusItem(d);
                               PressDialogItem(d, kScrollCancelItem);
                           }});
        DoScrollControl();
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << c.typed;
        EXPECT_EQ(focus, c.field) << "the refused field is selected again";
        EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0) << c.typed;
    }
    ClearRecordedErrorMessages();
    // Zero minutes and zero seconds together give no time to finish in, so one message is expected
    // and the last step cancels the dialog that stayed open.
    StepPlayer player({[&](DialogPtr d) { PressDialogItem(d, kPaceFinishModeItem); },
                       [&](DialogPtr d) {
                           Type(d, kPaceMinutesItem, "0");
                           Type(d, kPaceSecondsItem, "0");
                           PressDialogItem(d, kScrollUseItem);
                       },
                       [](DialogPtr d) { PressDialogItem(d, kScrollCancelItem); }});
    DoScrollControl();
    EXPECT_EQ(RecordedErrorMessages().size(), 1u) << "a finish time of nothing";
}

TEST_F(ScrollControl, TheStartDelayPausesForItsSecondsAndRefusesOthers) {
    std::vector<std::string> shown;
    StepPlayer player({[&](DialogPtr d) {
                           shown.push_back(Text(d, kBeginDelaySecondsItem));
                           // The negative delay must keep the dialog open, since the second step
                           // types the 5 into the same dialog.
                           Type(d, kBeginDelaySecondsItem, "-2");
                           PressDialogItem(d, kStdOkItemIndex);
                       },
                       [&](DialogPtr d) {
                           Type(d, kBeginDelaySecondsItem, "5");
                           PressDialogItem(d, kStdOkItemIndex);
                       }});
    GetBeginDelay();
    EXPECT_EQ(shown, std::vector<std::string>{"0"});
    // The delay is held in sixtieths of a second: 5 * 60 = 300.
    EXPECT_EQ(gDelayScroll, 300);
    EXPECT_TRUE(gShow.paused);

    StepPlayer huge({[&](DialogPtr d) {
        // The dialog opens with the current delay turned back into seconds: 300 / 60 = 5.
        shown.push_back(Text(d, kBeginDelaySecondsItem));
        // Eleven nines do not fit in 32 bits, whose signed maximum is 2147483647, so the number
        // must be limited before it is narrowed or multiplied by 60.
        Type(d, kBeginDelaySecondsItem, "99999999999");
        PressDialogItem(d, kStdOkItemIndex);
    }});
    GetBeginDelay();
    EXPECT_EQ(shown.back(), "5");
    EXPECT_EQ(gDelayScroll, kMaxDelaySeconds * 60) << "clamped, not wrapped";
}

} // namespace
