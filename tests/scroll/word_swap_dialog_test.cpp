// The word swap dialog played as the user would: what each entry takes as its replacement when the user
// moves on, goes back, cancels or leaves the field empty, what the dialog shows, and the timer's step that
// runs it for a document saved for word swapping.
#include "scroll/word_swap_dialog.h"
#include "session/live_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "scroll/scroll_windows.h"
#include "support/temp_home.h"
#include "texttools/text_merge.h"

#include "prompter_fixture.h"

#include "support/step_player.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the real word swap dialog with scripted answers: MakeList fills the live document's
// entries, a StepPlayer holds one callback for each time the dialog waits for the user, and
// Replacement reads back what was kept. The player must exist before the dialog is run and last
// until it returns. The final test goes through RunPendingWordSwap instead, which adds the flag,
// the hidden prompter and the start of scrolling.
std::string Text(DialogPtr dialog, SInt16 item) {
    Str255 p;
    GetDialogItemText(dialog, item, p);
    return std::string(PStringView(p));
}

// Types the text into the replacement field and presses the item.
std::function<void(DialogPtr)> TypeAndPress(const std::string& typed, SInt16 item,
                                            std::vector<std::array<std::string, 3>>* seen = nullptr) {
    // Captures by copy because the step runs long after the caller's string is gone. Only the
    // pointer in seen is copied, so that vector must outlive the player.
    return [=](DialogPtr d) {
        // Noted before anything is typed or pressed, so it is what the dialog showed on arriving
        // at this entry.
        if (seen)
            seen->push_back(
                {Text(d, kWordSwapPromptItem), Text(d, kWordSwapCountItem), Text(d, kWordSwapNextItem)});
        Str255 p;
        SetPString(p, typed);
        SetDialogItemText(d, kWordSwapTextItem, p);
        PressDialogItem(d, item);
    };
}

// Appends to the list without clearing it. The three texts are keyword, replacement and prompt, in
// the order of the field numbers 0 to 2.
void MakeList(const std::vector<std::array<std::string, 3>>& entries) {
    for (const auto& entry : entries) {
        // The count before adding is the index of the new entry: with two entries there, the third
        // is number 2.
        const SInt32 n = gLiveDocument.mergeEntries.entryCount;
        ASSERT_TRUE(AddTextMergeText());
        for (SInt16 field = 0; field < 3; ++field) {
            Str255 s;
            SetPString(s, entry[size_t(field)]);
            ASSERT_TRUE(SetTextMergeText(n, field, s));
        }
    }
}

// "(none)" keeps a missing entry apart from one whose replacement is empty, which a case below
// depends on.
std::string Replacement(SInt16 n) {
    Str255 r;
    return GetTextMergeText(n, nullptr, r, nullptr) ? std::string(PStringView(r)) : "(none)";
}

class WordSwap : public PrompterFixture {
  protected:
    TempHome home;
};

TEST_F(WordSwap, WhatEachEntryKeeps) {
    struct Case {
        const char* what;
        std::vector<std::function<void(DialogPtr)>> steps;
        bool completed;
        std::vector<std::string> replacements;
    };
    const std::vector<std::array<std::string, 3>> kThree = {
        {"CITY", "old city", "Which city?"}, {"HOST", "old host", ""}, {"DAY", "old day", "Which day?"}};
    // In the last row Oslo and Kim are both saved first, Kim by going back; Bergen then overwrites
    // Oslo and Ann overwrites Kim, so five steps fill three entries. In the cancelled row the
    // third entry is never reached and keeps "old day".
    const Case cases[] = {
        {"one entry: Next saves it and ends at once",
         {TypeAndPress("Rome", kWordSwapNextItem)},
         true,
         {"Rome"}},
        {"cancel on the second entry keeps both typed texts",
         {TypeAndPress("Oslo", kWordSwapNextItem), TypeAndPress("Kim", kWordSwapCancelItem)},
         false,
         {"Oslo", "Kim", "old day"}},
        {"an empty text is stored as an empty replacement",
         {TypeAndPress("", kWordSwapNextItem)},
         true,
         {""}},
        {"going back saves the entry left and shows the one before",
         {TypeAndPress("Oslo", kWordSwapNextItem), TypeAndPress("Kim", kWordSwapBackItem),
          TypeAndPress("Bergen", kWordSwapNextItem), TypeAndPress("Ann", kWordSwapNextItem),
          TypeAndPress("Friday", kWordSwapNextItem)},
         true,
         {"Bergen", "Ann", "Friday"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (gLiveDocument.mergeEntries.entryCount > 0)
            RemoveTextMergeText(0);
        // The number of expected replacements also picks the list, so a row played on the three
        // entries has to name all three.
        if (c.replacements.size() == 1)
            MakeList({{"NAME", "old", "Your name?"}});
        else
            MakeList(kThree);
        const StepPlayer player(c.steps);
        EXPECT_EQ(DoWordSwapDialog(), c.completed);
        for (size_t n = 0; n < c.replacements.size(); ++n)
            EXPECT_EQ(Replacement(SInt16(n)), c.replacements[n]) << "entry " << n;
    }
}

TEST_F(WordSwap, TheDialogShowsThePromptOrKeywordWhichEntryAndTheLastStep) {
    MakeList({{"CITY", "", "Which city?"}, {"HOST", "", ""}, {"DAY", "", "Which day?"}});
    std::vector<std::array<std::string, 3>> seen;
    const StepPlayer player(
        {TypeAndPress("a", kWordSwapNextItem, &seen), TypeAndPress("b", kWordSwapNextItem, &seen),
         TypeAndPress("c", kWordSwapBackItem, &seen), TypeAndPress("d", kWordSwapNextItem, &seen),
         TypeAndPress("e", kWordSwapNextItem, &seen)});
    EXPECT_TRUE(DoWordSwapDialog());
    // HOST has no prompt, so its keyword stands in. The button reads Done only on the last entry
    // and must turn back to Next when the user returns from it.
    const std::vector<std::array<std::string, 3>> expected = {{"Which city?", "1 of 3", "Next"},
                                                              {"HOST", "2 of 3", "Next"},
                                                              {"Which day?", "3 of 3", "Done"},
                                                              {"HOST", "2 of 3", "Next"},
                                                              {"Which day?", "3 of 3", "Done"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(WordSwap, TheTimerRunsItOnceForADocumentSavedForSwapping) {
    OpenAt(Rect{100, 100, 400, 600});
    MakeList({{"NAME", "", "Your name?"}});
    gFlagDoWordSwap = true;
    bool prompterHidden = false;
    {
        // Visibility is read inside the step because the prompter is hidden only while the dialog
        // is up; by the time RunPendingWordSwap returns it is shown again.
        const StepPlayer player({[&](DialogPtr d) {
            prompterHidden = !IsWindowVisible(ScrollWindow());
            TypeAndPress("Rome", kWordSwapCancelItem)(d);
        }});
        RunPendingWordSwap();
    }
    EXPECT_TRUE(prompterHidden);
    EXPECT_TRUE(IsWindowVisible(ScrollWindow()));
    EXPECT_FALSE(gFlagDoWordSwap);
    // Cancelling stops the swap but keeps the text typed in the entry being left.
    EXPECT_EQ(Replacement(0), "Rome");
    EXPECT_EQ(gShow.mode, 0) << "a cancelled swap does not start scrolling";
    RunPendingWordSwap(); // nothing asked a second time: no player answers, so a dialog would hang here

    // The first run took the flag down even though it was cancelled, so it has to be raised again
    // for a second dialog.
    gFlagDoWordSwap = true;
    {
        const StepPlayer player({TypeAndPress("Paris", kWordSwapNextItem)});
        RunPendingWordSwap();
    }
    EXPECT_EQ(Replacement(0), "Paris");
    EXPECT_NE(gShow.mode, 0) << "a completed swap starts scrolling";
    // The completed swap left the script scrolling; it is stopped before the fixture is taken
    // down.
    StopScroll();
}

} // namespace
