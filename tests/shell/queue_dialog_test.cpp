// The queue dialog, played as the user would: scripts added through the open dialog, their settings
// ticked and typed, the list reordered and pruned, the queue saved from it and handed to the shell; and
// the walk to the next script at the end of one.
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/file_dialogs.h"
#include "platform/memory.h"
#include "prefs/live_preferences.h"
#include "resource_names.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "session/script_queue_state.h"
#include "shell/desktop_events.h"
#include "shell/dialog_start_folder.h"
#include "shell/file_opening.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/program_fixture.h"
#include "shell/script_documents.h"
#include "shell/scroll_tick.h"
#include "support/dialog_player.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One press; the dialog takes one item at a time.
DialogPlayer::Step Press(SInt16 item) {
    // The item is captured by value, because the step runs later, inside the dialog's own loop,
    // when this call has long returned. Returning true tells the player that the step is done; a
    // step that returns false is called again later, which is how other steps here wait for
    // something to arrive.
    return [item](DialogPtr d) {
        PressDialogItem(d, item);
        return true;
    };
}

// Runs the started program with three small scripts in a temporary folder. A test builds gQueue
// with UseQueue, hands RunDialog a list of steps that act on the open dialog, and then reads the
// globals the dialog left behind. While the dialog is open its edits are in gQueueForDialog, with
// the selection in gQueueDialogCurrent; gQueue takes them on OK and keeps its old contents on
// Cancel.
class QueueDialog : public ProgramTest {
  protected:
    // The base SetUp comes first because it opens the resource file and puts in the fake clock,
    // which start-up then runs under. Switching to the real clock any earlier would be undone by
    // that call.
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        // The dialog player's steps come on the real clock.
        UseRealClock();
        // The slash at the end lets folder + name be a full path, and the same string is what the
        // tests expect back as an element's folder.
        folder = dir.path() + "/";
        // Each file holds one line that names it, ended by a carriage return. Binary mode keeps
        // that byte as written on every platform.
        for (const char* name : {"One.txt", "Two.txt", "Three.txt"})
            std::ofstream(folder + name, std::ios::binary) << "Script " << name << "\r";
    }
    // An answer prepared for a file dialog that never opened would otherwise be left for a later
    // test. The queue goes while the program is still running; the base TearDown, which quits it
    // and closes the resource file, has to be last.
    void TearDown() override {
        ForgetFileDialogAnswers();
        DisposeQueue();
        ProgramTest::TearDown();
    }
    // The open dialog's next answer: this script.
    void ChooseNext(const std::string& name) {
        // Call this before the press or command that opens the file dialog, since the answer has
        // to be waiting by then. The name is taken to be a file directly in the test's folder.
        FileDialogAnswer answer;
        answer.action = kFileDialogOpen;
        answer.files = {folder + name};
        AnswerNextFileDialog(answer);
    }
    // A queue of these scripts as the current one.
    void UseQueue(const std::vector<std::string>& names) {
        // Replaces any queue there was. The number of elements is fixed when the queue is created,
        // and each then gets its name and folder as separate values. The scripts menu is not
        // rebuilt here, so a test that chooses from that menu calls SetScriptMenu(true)
        // afterwards.
        DisposeQueue();
        gQueue = CreateNewQueue(SInt32(names.size()));
        for (size_t i = 0; i < names.size(); ++i)
            SetQueueElementFile(gQueue, SInt32(i), names[i], folder);
    }
    void RunDialog(std::vector<DialogPlayer::Step> steps) {
        // The player must exist before the command is given, because DoCommand comes back only
        // when the dialog has closed and the steps are played in between. That also makes it sound
        // for steps to capture a test's locals by reference: they run before this method returns.
        DialogPlayer player(std::move(steps));
        DoCommand(MakeMenuCommand(kFileMenuID, kEditQueueItem));
        // Fails if the dialog closed with steps still to play, so expectations inside a step
        // cannot be skipped unnoticed.
        EXPECT_TRUE(player.Finished());
        EXPECT_EQ(gQueueDialog, nullptr);
    }
    TempDir dir;
    std::string folder;
};

TEST_F(QueueDialog, ScriptsAddedAndSetUpInTheDialogBecomeTheQueue) {
    // With no queue at all the dialog has to begin an empty one of its own, which is why the first
    // step expects the name "Untitled.queue" and no button for choosing a script.
    DisposeQueue();
    std::ofstream(folder + "Four.txt", std::ios::binary) << "Script Four.txt\r";
    const std::vector<std::string> added = {"One.txt", "Two.txt", "Three.txt", "Four.txt"};
    std::vector<DialogPlayer::Step> steps;
    steps.push_back([&](DialogPtr d) {
        EXPECT_EQ(ItemTextOf(d, kQueueNameItem), "Untitled.queue");
        EXPECT_FALSE(IsDialogItemVisible(d, kQueueChooseItem)) << "nothing to choose without a script";
        ChooseNext(added[0]);
        PressDialogItem(d, kQueueAddItem);
        return true;
    });
    // Each step checks the script added by the step before it and then adds its own. With n = 1 it
    // waits for one element, expects selection 0 and "One.txt", and adds "Two.txt". The counter is
    // captured by value because the loop is over by the time the step runs; the list is captured
    // by reference and outlives the dialog.
    for (size_t n = 1; n < added.size(); ++n)
        steps.push_back([&, n](DialogPtr d) {
            // A chosen script does not enter the working copy at once, so the step asks to be
            // called again until the count has grown.
            if (GetQueueElementCount(gQueueForDialog) != SInt32(n)) return false;
            EXPECT_EQ(gQueueDialogCurrent, SInt32(n - 1)) << "the script added last is selected";
            EXPECT_EQ(ItemTextOf(d, kQueueElementNameItem), added[n - 1]);
            ChooseNext(added[n]);
            PressDialogItem(d, kQueueAddItem);
            return true;
        });
    // The loop ended by adding the fourth script without checking it, so this step waits for it.
    // The tick then falls on the selected element, index 3, and the flags read after OK must be 0,
    // 0, 0, 1.
    steps.push_back([&](DialogPtr d) {
        if (GetQueueElementCount(gQueueForDialog) != 4) return false;
        EXPECT_EQ(gQueueDialogCurrent, 3);
        PressDialogItem(d, kQueueAutoStartItem);
        return true;
    });
    steps.push_back([&](DialogPtr d) {
        // The note is typed straight before OK, with no other item touched in between, so OK has
        // to take a field that is still being edited.
        TypeInto(d, kQueueNoteItem, "Evening show");
        PressDialogItem(d, kQueueOkItem);
        return true;
    });
    RunDialog(std::move(steps));
    ASSERT_NE(gQueue, nullptr);
    ASSERT_EQ(GetQueueElementCount(gQueue), 4);
    for (SInt32 i = 0; i < 4; ++i) {
        EXPECT_EQ(GetQueueElementName(gQueue, i), added[size_t(i)]) << "added in order, kept in order";
        EXPECT_EQ(GetQueueElementFolder(gQueue, i), folder);
        EXPECT_EQ(GetQueueFlag(gQueue, i, QueueFlag::AutoStart), i == 3 ? 1 : 0);
    }
    EXPECT_EQ(GetQueueNote(gQueue), "Evening show");
    EXPECT_TRUE(gQueueIsDirty);
    EXPECT_EQ(CountScriptMenuItems(), 4);
    // Menu items count from 1 and queue elements from 0, so item 1 is element 0. OK has also
    // loaded that script, as the document's name on the next line shows.
    EXPECT_EQ(gDocument.currentScriptItem, 1);
    EXPECT_EQ(gLiveDocument.outName, "One.txt");
}

TEST_F(QueueDialog, CancelLeavesTheQueueAsItWas) {
    UseQueue({"One.txt", "Two.txt"});
    // Copies the bytes of the whole queue block before the dialog runs. Comparing the block
    // afterwards catches a change to any setting, not just to the names or their order.
    const std::vector<char> before(*gQueue, *gQueue + GetHandleSize(gQueue));
    RunDialog({Press(kQueueRemoveItem), Press(kQueueCancelItem)});
    EXPECT_EQ(std::vector<char>(*gQueue, *gQueue + GetHandleSize(gQueue)), before);
    EXPECT_FALSE(gQueueIsDirty);
}

// Each case presses buttons on a queue of three with the first script selected.
TEST_F(QueueDialog, ReorderingAndRemovingKeepTheSelectionInPlace) {
    struct Case {
        const char* name;
        std::vector<SInt16> presses;
        std::vector<std::string> order;
        SInt32 selection;
    };
    // The second case traced: One, Two, Three becomes Two, One, Three with selection 1, then Two,
    // Three, One with selection 2, and the press of up brings back Two, One, Three with selection
    // 1. The last case presses remove four times on three scripts, so the fourth press meets an
    // empty queue and must do no harm.
    const Case cases[] = {
        {"first up changes nothing", {kQueueUpItem}, {"One.txt", "Two.txt", "Three.txt"}, 0},
        {"down twice, then up",
         {kQueueDownItem, kQueueDownItem, kQueueUpItem},
         {"Two.txt", "One.txt", "Three.txt"},
         1},
        {"last down changes nothing",
         {kQueueDownItem, kQueueDownItem, kQueueDownItem},
         {"Two.txt", "Three.txt", "One.txt"},
         2},
        {"removing the last selects the new last",
         {kQueueDownItem, kQueueDownItem, kQueueRemoveItem},
         {"Two.txt", "Three.txt"},
         1},
        {"removing the first keeps the place", {kQueueRemoveItem}, {"Two.txt", "Three.txt"}, 0},
        {"removing all leaves no selection",
         {kQueueRemoveItem, kQueueRemoveItem, kQueueRemoveItem, kQueueRemoveItem},
         {},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseQueue({"One.txt", "Two.txt", "Three.txt"});
        std::vector<std::string> names;
        // Neither -2 nor the "?" below is expected by any case, so if the reading step never runs
        // the comparisons fail. A start value of -1 would not do, as it stands for no selection.
        SInt32 selection = -2;
        std::string shownName = "?";
        std::vector<DialogPlayer::Step> steps;
        for (SInt16 item : c.presses)
            steps.push_back(Press(item));
        // The working copy is read from inside the dialog, before Cancel, because Cancel closes
        // the dialog and leaves gQueue without these changes.
        steps.push_back([&](DialogPtr d) {
            for (SInt32 i = 0; i < GetQueueElementCount(gQueueForDialog); ++i) {
                names.push_back(GetQueueElementName(gQueueForDialog, i));
                EXPECT_EQ(GetQueueElementCount(gQueueForDialog), SInt32(c.order.size()));
            }
            selection = gQueueDialogCurrent;
            shownName = ItemTextOf(d, kQueueElementNameItem);
            PressDialogItem(d, kQueueCancelItem);
            return true;
        });
        RunDialog(std::move(steps));
        EXPECT_EQ(names, c.order);
        EXPECT_EQ(selection, c.selection);
        // A selection of -1 cannot be used as an index into the expected order, so that case is
        // split off first.
        EXPECT_EQ(shownName, c.selection < 0 ? std::string() : c.order[size_t(c.selection)]);
    }
}

// Insert Script… puts the chosen script after the selection, so that scripts inserted one after another
// keep their order, and selects it.
TEST_F(QueueDialog, InsertPutsTheScriptAfterTheSelection) {
    struct Case {
        SInt32 selected;
        std::vector<std::string> order;
    };
    // With 1 selected, the new script goes to index 2, between Two and Three, and becomes the
    // selection: always one more than before. With 2 selected the same rule puts it at the end.
    const Case cases[] = {
        {0, {"One.txt", "New.txt", "Two.txt", "Three.txt"}},
        {1, {"One.txt", "Two.txt", "New.txt", "Three.txt"}},
        {2, {"One.txt", "Two.txt", "Three.txt", "New.txt"}},
    };
    std::ofstream(folder + "New.txt", std::ios::binary) << "Script New.txt\r";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        UseQueue({"One.txt", "Two.txt", "Three.txt"});
        // The dialog opens with the element at the queue's opening index selected; the first step
        // checks this before relying on it.
        SetQueueOpeningIndex(gQueue, c.selected);
        std::vector<std::string> names;
        SInt32 selection = -2;
        std::string shownName;
        RunDialog({
            [&](DialogPtr d) {
                EXPECT_EQ(gQueueDialogCurrent, c.selected);
                ChooseNext("New.txt");
                PressDialogItem(d, kQueueAddItem);
                return true;
            },
            [&](DialogPtr d) {
                // The file dialog's choice comes in after the press, so nothing is read until the
                // fourth element is there.
                if (GetQueueElementCount(gQueueForDialog) != 4) return false;
                for (SInt32 i = 0; i < 4; ++i)
                    names.push_back(GetQueueElementName(gQueueForDialog, i));
                selection = gQueueDialogCurrent;
                shownName = ItemTextOf(d, kQueueElementNameItem);
                PressDialogItem(d, kQueueCancelItem);
                return true;
            },
        });
        EXPECT_EQ(names, c.order);
        EXPECT_EQ(selection, c.selected + 1);
        EXPECT_EQ(shownName, "New.txt");
    }
}

// The script on air stays on air through OK, wherever the changes put it: it is not loaded again, the
// prompter keeps its place, and the scripts menu checks it where it now stands. Only a script taken out of
// the queue gives way, to the one that took its place.
TEST_F(QueueDialog, OkKeepsTheScriptOnAirWhereverItWent) {
    // The script has to be long enough to be scrolled 300 back from its start; a one-line script
    // could not show whether the prompter kept its place.
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "Line " + std::to_string(i) + " of the second script\r";
    std::ofstream(folder + "Two.txt", std::ios::binary) << lines;
    std::ofstream(folder + "New.txt", std::ios::binary) << "Script New.txt\r";
    // Two ways of counting meet here: selected is a queue index from 0, while onAir is a scripts
    // menu item from 1. The script on air at the start is Two.txt, index 1 and item 2, in each
    // case, whatever is selected.
    struct Case {
        const char* name;
        SInt32 selected;
        std::vector<SInt16> presses;
        std::vector<std::string> order;
        SInt16 onAir;
        const char* shown;
    };
    // In the case that moves One down twice, the order goes from One, Two, Three to Two, One,
    // Three and then Two, Three, One. Two.txt has moved from item 2 to item 1 without being
    // touched itself. When Two.txt is removed, Three.txt takes index 1 and so becomes item 2.
    const Case cases[] = {
        {"a script inserted before it",
         0,
         {kQueueAddItem},
         {"One.txt", "New.txt", "Two.txt", "Three.txt"},
         3,
         "Two.txt"},
        {"a script inserted after it",
         1,
         {kQueueAddItem},
         {"One.txt", "Two.txt", "New.txt", "Three.txt"},
         2,
         "Two.txt"},
        {"the one before it removed", 0, {kQueueRemoveItem}, {"Two.txt", "Three.txt"}, 1, "Two.txt"},
        {"moved up", 1, {kQueueUpItem}, {"Two.txt", "One.txt", "Three.txt"}, 1, "Two.txt"},
        {"the one before it moved down past it",
         0,
         {kQueueDownItem, kQueueDownItem},
         {"Two.txt", "Three.txt", "One.txt"},
         1,
         "Two.txt"},
        {"itself removed", 1, {kQueueRemoveItem}, {"One.txt", "Three.txt"}, 2, "Three.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseQueue({"One.txt", "Two.txt", "Three.txt"});
        ASSERT_TRUE(SetScriptMenu(true));
        // gScriptsMenuExists serves as the menu's ID in the command, so this is the same command
        // as a choice from the menu. SetScriptMenu has to have succeeded first.
        ASSERT_EQ(DoCommand(MakeMenuCommand(SInt16(gScriptsMenuExists), 2)), 0);
        ASSERT_EQ(gLiveDocument.outName, "Two.txt");
        // The position goes below zero as the text moves on. The check that follows allows for a
        // place that is not exactly -300 and stops the case if the prompter did not move, since an
        // unmoved place would prove nothing.
        ScrollScrollThisMuch(-300, 0);
        const double place = gScrollCurrentPos;
        ASSERT_LT(place, -299);
        // The handle is kept for comparison: finding the same one after OK is the test's sign that
        // the text was not loaded anew.
        const Handle text = myTextResource;
        // Set after the script is put on air, so nothing that command may record there can replace
        // the case's selection. The selection and the script on air are meant to differ in some
        // cases.
        SetQueueOpeningIndex(gQueue, c.selected);
        std::vector<DialogPlayer::Step> steps;
        for (SInt16 item : c.presses)
            steps.push_back([&, item](DialogPtr d) {
                // Only the insert button opens a file dialog. An answer prepared for the other
                // buttons would stay unused and be left over.
                if (item == kQueueAddItem) ChooseNext("New.txt");
                PressDialogItem(d, item);
                return true;
            });
        steps.push_back([&](DialogPtr d) {
            // OK must wait until the insertions or removals are in the working copy, or it would
            // take the queue half changed.
            if (GetQueueElementCount(gQueueForDialog) != SInt32(c.order.size())) return false;
            PressDialogItem(d, kQueueOkItem);
            return true;
        });
        RunDialog(std::move(steps));
        std::vector<std::string> names;
        for (SInt32 i = 0; i < GetQueueElementCount(gQueue); ++i)
            names.push_back(GetQueueElementName(gQueue, i));
        EXPECT_EQ(names, c.order);
        EXPECT_EQ(gDocument.currentScriptItem, c.onAir);
        EXPECT_EQ(GetScriptMenuItemText(c.onAir), c.shown);
        EXPECT_EQ(gLiveDocument.outName, c.shown);
        EXPECT_EQ(GetQueueOpeningIndex(gQueue), c.onAir - 1) << "the queue's own record of the script shown";
        // The case that removes Two.txt is left out, because there another script is loaded and
        // both the text and the place may change.
        if (std::string(c.shown) == "Two.txt") {
            EXPECT_EQ(myTextResource, text) << "not loaded again";
            EXPECT_EQ(gScrollCurrentPos, place) << "the prompter keeps its place";
        }
        // The walk goes on from where the script on air now stands.
        EXPECT_EQ(CountScriptMenuItems() > gDocument.currentScriptItem, c.onAir < SInt16(c.order.size()));
    }
}

// File > Open into Queue adds the script at the end and leaves the script on air as it is, where it is.
TEST_F(QueueDialog, OpenIntoQueueKeepsTheScriptOnAir) {
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "Line " + std::to_string(i) + " of the second script\r";
    // Replaces the one-line Two.txt from SetUp before the menu command loads it, so that there is
    // room to scroll.
    std::ofstream(folder + "Two.txt", std::ios::binary) << lines;
    std::ofstream(folder + "New.txt", std::ios::binary) << "Script New.txt\r";
    UseQueue({"One.txt", "Two.txt", "Three.txt"});
    ASSERT_TRUE(SetScriptMenu(true));
    ASSERT_EQ(DoCommand(MakeMenuCommand(SInt16(gScriptsMenuExists), 2)), 0);
    ScrollScrollThisMuch(-300, 0);
    const double place = gScrollCurrentPos;
    const Handle text = myTextResource;
    ChooseNext("New.txt");
    DoCommand(MakeMenuCommand(kFileMenuID, kOpenIntoQueueItem));
    // The chosen file reaches the queue through the event loop, so pending events are handled
    // before the count is read.
    ProcessPendingEvents();
    ASSERT_EQ(GetQueueElementCount(gQueue), 4);
    EXPECT_EQ(GetQueueElementName(gQueue, 3), "New.txt");
    EXPECT_EQ(CountScriptMenuItems(), 4);
    // The new script is added as item 4, behind the one on air, so item 2 still means Two.txt and
    // neither the text nor the place has a reason to change.
    EXPECT_EQ(gDocument.currentScriptItem, 2);
    EXPECT_EQ(gLiveDocument.outName, "Two.txt");
    EXPECT_EQ(myTextResource, text) << "not loaded again";
    EXPECT_EQ(gScrollCurrentPos, place) << "the prompter keeps its place";
    EXPECT_TRUE(gQueueIsDirty);
}

// Several scripts chosen at once all enter the queue, in the order chosen, by Open into Queue and by the
// dialog's Insert Script; the next choice of scripts for a queue starts in the folder they came from.
TEST_F(QueueDialog, SeveralScriptsChosenAtOnceAllEnterAndTheNextChoiceStartsWhereTheyCameFrom) {
    const std::string elsewhere = folder + "elsewhere/";
    std::filesystem::create_directories(elsewhere);
    for (const char* name : {"A.txt", "B.txt", "C.txt"})
        std::ofstream(elsewhere + name, std::ios::binary) << "Script " << name << "\r";
    // Unlike ChooseNext, this puts several files in a single answer and takes them from the other
    // folder.
    const auto choose = [&](const std::vector<std::string>& names) {
        FileDialogAnswer answer;
        answer.action = kFileDialogOpen;
        for (const std::string& name : names)
            answer.files.push_back(elsewhere + name);
        AnswerNextFileDialog(answer);
    };
    const auto startedElsewhere = [&] {
        // Compares the folders as the file system sees them, so a missing slash or another
        // spelling of the path does not matter. With the error argument a folder that does not
        // exist gives false instead of an exception.
        std::error_code error;
        return std::filesystem::equivalent(LastFileDialogOptions().folder, elsewhere, error);
    };
    const auto names = [](Handle queue) {
        std::vector<std::string> out;
        for (SInt32 i = 0; i < GetQueueElementCount(queue); ++i)
            out.push_back(GetQueueElementName(queue, i));
        return out;
    };

    UseQueue({"One.txt"});
    ASSERT_TRUE(SetScriptMenu(true));
    choose({"A.txt", "B.txt"});
    DoCommand(MakeMenuCommand(kFileMenuID, kOpenIntoQueueItem));
    ProcessPendingEvents();
    EXPECT_EQ(names(gQueue), (std::vector<std::string>{"One.txt", "A.txt", "B.txt"}));
    EXPECT_EQ(GetQueueElementFolder(gQueue, 2), elsewhere);
    EXPECT_EQ(CountScriptMenuItems(), 3);
    // The first choice had to be made before the queue could learn the folder, so it is the start
    // of this second file dialog that is checked.
    choose({"C.txt"});
    DoCommand(MakeMenuCommand(kFileMenuID, kOpenIntoQueueItem));
    ProcessPendingEvents();
    EXPECT_TRUE(startedElsewhere()) << LastFileDialogOptions().folder;
    EXPECT_EQ(GetQueueElementCount(gQueue), 4);

    UseQueue({"One.txt"});
    // Forgets what the first half of the test taught the program. Without this the dialog's part
    // could pass on the folder remembered from Open into Queue.
    gQueueScriptsFolder.clear();
    std::vector<std::string> inDialog;
    bool secondElsewhere = false;
    RunDialog({
        [&](DialogPtr d) {
            choose({"A.txt", "B.txt"});
            PressDialogItem(d, kQueueAddItem);
            return true;
        },
        // Each step waits a while for the scripts to come in, and then goes on whatever came.
        [&, waits = 0](DialogPtr d) mutable {
            // The count is tested first, so waits goes up only while scripts are missing. Calls 1
            // to 199 return false and the 200th goes on, so a script that never arrives shows up
            // as a failed comparison rather than a test that hangs.
            if (GetQueueElementCount(gQueueForDialog) < 3 && ++waits < 200) return false;
            choose({"C.txt"});
            PressDialogItem(d, kQueueAddItem);
            return true;
        },
        [&, waits = 0](DialogPtr d) mutable {
            if (GetQueueElementCount(gQueueForDialog) < 4 && ++waits < 200) return false;
            // Taken down while the dialog is open and checked after it has closed, together with
            // the list of names from the working copy, which Cancel gives up.
            secondElsewhere = startedElsewhere();
            inDialog = names(gQueueForDialog);
            PressDialogItem(d, kQueueCancelItem);
            return true;
        },
    });
    EXPECT_EQ(inDialog, (std::vector<std::string>{"One.txt", "A.txt", "B.txt", "C.txt"}));
    EXPECT_TRUE(secondElsewhere) << LastFileDialogOptions().folder;
}

TEST_F(QueueDialog, AWaitThatIsNotAWholeNumberIsRefusedAndTheDialogStays) {
    UseQueue({"One.txt"});
    RunDialog({
        Press(kQueueWaitItem),
        [&](DialogPtr d) {
            // The field for the wait is looked for after the step that ticks its box, as typing
            // into it needs it shown.
            EXPECT_TRUE(IsDialogItemVisible(d, kQueueWaitValueItem));
            TypeInto(d, kQueueWaitValueItem, "-3");
            PressDialogItem(d, kQueueOkItem);
            return true;
        },
        [&](DialogPtr d) {
            // If OK had accepted -3 the dialog would have closed, this step would not have run,
            // and RunDialog would report the player unfinished. The step also gives a valid
            // number, so that the dialog can be left.
            EXPECT_NE(gQueueDialog, nullptr) << "the dialog stays open";
            TypeInto(d, kQueueWaitValueItem, "7");
            PressDialogItem(d, kQueueOkItem);
            return true;
        },
    });
    EXPECT_EQ(GetQueueFlag(gQueue, 0, QueueFlag::WaitBefore), 7);
    // The element with the wait is the first of the queue, the one OK loads, and its 7 is expected
    // in this global as well as in the queue's own flag.
    EXPECT_EQ(grememberbeginningtime, 7);
}

TEST_F(QueueDialog, SavingFromTheDialogWritesTheWorkingCopy) {
    UseQueue({"One.txt", "Two.txt"});
    RunDialog({
        [&](DialogPtr d) {
            TypeInto(d, kQueueNoteItem, "Saved here");
            // An answer to a save dialog gives the folder and the name separately, where an answer
            // to an open dialog lists full paths.
            FileDialogAnswer answer;
            answer.action = kFileDialogSaveAs;
            answer.folder = folder;
            answer.name = "Show.queue";
            AnswerNextFileDialog(answer);
            PressDialogItem(d, kQueueSaveItem);
            return true;
        },
        [&](DialogPtr d) {
            // The changed name in the dialog is the sign that the save has gone through. Pressing
            // Cancel earlier could close the dialog before the file was written.
            if (ItemTextOf(d, kQueueNameItem) != "Show.queue") return false;
            EXPECT_FALSE(squeuechanged);
            PressDialogItem(d, kQueueCancelItem);
            return true;
        },
    });
    // Reads the file back from disk into a queue separate from gQueue and from the dialog's copy.
    // The test owns this handle and disposes of it at the end.
    Handle saved = LoadQueueFile("Show.queue", folder);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(GetQueueElementCount(saved), 2);
    EXPECT_EQ(GetQueueNote(saved), "Saved here");
    EXPECT_EQ(GetQueueNote(gQueue), "") << "cancel keeps the queue that was open";
    DisposeHandle(saved);
}

// At the end of a script that goes on, the next one opens and starts as its element says, and runs at the
// speed of the set it names, or at the operator's own speed when it names none, once any pause of it ends.
TEST_F(QueueDialog, TheNextScriptStartsAsItsElementSays) {
    // Saves a set named "Evening" with speed 66. The cases later put the live speed at 200, so a
    // reading of 66 can have come only from the set.
    SetPref(gLivePreferences, kPrefScrollSpeed, 66);
    SetPString(gForceFileName, "Evening");
    ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kSaveSettingsAsSetItem)), 0);
    struct Case {
        const char* name;
        UInt16 autoStart, wait;
        const char* set;
        bool paused;
        SInt32 delay;
        SInt16 speed;
    };
    // The third case starts by itself but only after its wait: the prompter is paused at first,
    // with a delay of 120 for a wait of 2, which is 60 ticks for each second.
    const Case cases[] = {
        {"waits paused", 0, 0, "", true, 0, 200},
        {"starts by itself", 1, 0, "", false, 0, 200},
        {"starts after its wait", 1, 2, "", true, 120, 200},
        {"waits paused in its set", 0, 0, "Evening", true, 0, 66},
        {"starts by itself in its set", 1, 0, "Evening", false, 0, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the show running; it is stopped before its queue is taken away.
        StopScroll();
        UseQueue({"One.txt", "Two.txt"});
        SetQueueFlag(gQueue, 1, QueueFlag::AutoStart, c.autoStart);
        SetQueueFlag(gQueue, 1, QueueFlag::WaitBefore, c.wait);
        SetQueueFlag(gQueue, 1, QueueFlag::ApplySet, *c.set != 0);
        SetQueueText(gQueue, 1, QueueText::SetName, c.set);
        ASSERT_TRUE(SetScriptMenu(true));
        ASSERT_EQ(DoCommand(MakeMenuCommand(SInt16(gScriptsMenuExists), 1)), 0);
        SetPref(gLivePreferences, kPrefScrollSpeed, 200);
        // Brings the prompter to a running, unpaused show with no delay left, as at the end of a
        // script. A pause or delay found afterwards then comes from the next element and not from
        // the case before.
        StartScroll(1);
        PauseOff(0);
        gDelayScroll = 0;
        // Sets by hand the two globals that ask for the next script: a menu item counted from 1,
        // and the flag that says a move is wanted. OpenNextQueueScript must clear the flag, or the
        // same move would be asked for again.
        nexttoskipto = 2;
        skiptonext = true;
        OpenNextQueueScript();
        EXPECT_FALSE(skiptonext);
        EXPECT_EQ(gDocument.currentScriptItem, 2);
        EXPECT_EQ(gLiveDocument.outName, "Two.txt");
        EXPECT_NE(gShow.mode, 0);
        EXPECT_EQ(IsPaused(), c.paused);
        EXPECT_EQ(gDelayScroll, c.delay);
        // An element's speed counts once its pause has ended, so the paused cases are resumed
        // before the speed is read. The operator's 200 was set in gLivePreferences, while the
        // speed in force is read from gThePreferences.
        if (IsPaused()) PauseOff(0);
        EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), c.speed);
    }
    StopScroll();
}

// Return and Enter take the working copy as OK does (the save button that would be the default is hidden).
TEST_F(QueueDialog, ReturnOrEnterTakesTheQueueAsOkDoes) {
    struct Case {
        const char* name;
        UInt8 charCode, keyCode;
    };
    const Case cases[] = {{"return", kReturnCharCode, kKeyReturn}, {"enter", kEnterCharCode, kKeyEnter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseQueue({"One.txt", "Two.txt"});
        // Cleared so that finding it set afterwards can be put down to the key having taken the
        // working copy.
        gQueueIsDirty = false;
        // The first script is selected, so removing it leaves Two.txt alone. The key is posted to
        // the dialog's window as an event and so passes through the dialog's key handling, which
        // pressing the OK item directly would not test.
        RunDialog({Press(kQueueRemoveItem), [&c](DialogPtr d) {
                       PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, c.charCode, c.keyCode, 0);
                       return true;
                   }});
        ASSERT_EQ(GetQueueElementCount(gQueue), 1);
        EXPECT_EQ(GetQueueElementName(gQueue, 0), "Two.txt");
        EXPECT_TRUE(gQueueIsDirty);
    }
}

// A new queue holds the open script alone, replacing the queue there was, and the scripts menu lists it.
TEST_F(QueueDialog, NewQueueHoldsTheOpenScript) {
    UseQueue({"One.txt", "Two.txt", "Three.txt"});
    gQueueIsDirty = false;
    // Opened as a document and not chosen from the scripts menu, so the new queue has to get its
    // element from the open script.
    ASSERT_EQ(OpenDocumentsEvent({folder + "Two.txt"}), noErr);
    ASSERT_EQ(gLiveDocument.outName, "Two.txt");
    DisposeQueue();
    ASSERT_EQ(DoCommand(MakeMenuCommand(kFileMenuID, kNewQueueItem)), 0);
    ASSERT_NE(gQueue, nullptr);
    ASSERT_EQ(GetQueueElementCount(gQueue), 1);
    EXPECT_EQ(GetQueueElementName(gQueue, 0), "Two.txt");
    // Joined, the two parts must give the full path, which also checks that the folder is stored
    // with its slash at the end.
    EXPECT_EQ(GetQueueElementFolder(gQueue, 0) + GetQueueElementName(gQueue, 0), folder + "Two.txt");
    EXPECT_TRUE(gQueueIsDirty);
    EXPECT_EQ(CountScriptMenuItems(), 1);
    EXPECT_EQ(gDocument.currentScriptItem, 1);
}

// A loaded element applies the preference set it names, found by its name whatever its case, though the
// sets menu shows each set with its number, or the built-in set of that name; an element that does not ask,
// or names no set, changes nothing.
TEST_F(QueueDialog, ALoadedElementAppliesItsNamedSet) {
    SetPref(gLivePreferences, kPrefScrollSpeed, 66);
    SetPString(gForceFileName, "Evening");
    ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kSaveSettingsAsSetItem)), 0);
    struct Case {
        const char* name;
        SInt32 index;
        UInt16 apply;
        const char* set;
        SInt16 speed;
    };
    // The queue has one element, so index 1 lies past its end and must change nothing. The three
    // speeds tell the outcomes apart: 66 is the saved set, 60 the built-in one, and 200 means that
    // no set was applied.
    const Case cases[] = {
        {"named set", 0, 1, "evening", 66},        {"a built-in set", 0, 1, "Large white text on black", 60},
        {"not asked for", 0, 0, "Evening", 200},   {"no such set", 0, 1, "Morning", 200},
        {"no such element", 1, 1, "Evening", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseQueue({"One.txt"});
        SetQueueFlag(gQueue, 0, QueueFlag::ApplySet, c.apply);
        SetQueueText(gQueue, 0, QueueText::SetName, c.set);
        // Set again for each case, since an earlier one may have left the speed of its set in
        // force.
        SetPref(gLivePreferences, kPrefScrollSpeed, 200);
        RegisterQueueElement(c.index);
        EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), c.speed);
    }
}

// A script the dialog's OK loads takes the set its element names, as one loaded from the scripts menu does:
// the first of a queue just built, or the one taking the place of the script on air when that was removed.
TEST_F(QueueDialog, AScriptLoadedByOkAppliesItsNamedSet) {
    SetPref(gLivePreferences, kPrefScrollSpeed, 66);
    SetPString(gForceFileName, "Evening");
    ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kSaveSettingsAsSetItem)), 0);
    // Asks for the set "Evening" for the selected script.
    const auto askForSet = [](DialogPtr d) {
        PressDialogItem(d, kQueueApplySetItem);
        // The name is written straight into the working copy, at the selected element. There must
        // therefore be a selection, which is why the step for a new queue waits until its one
        // script has arrived.
        SetQueueText(gQueueForDialog, gQueueDialogCurrent, QueueText::SetName, "Evening");
        return true;
    };
    struct Case {
        const char* name;
        std::vector<std::string> queue;
        std::vector<DialogPlayer::Step> steps;
        const char* shown;
    };
    // In the second case Two.txt is both on air and selected at index 1. Removing it moves
    // Three.txt to index 1 and leaves it selected, so the set is asked for on Three.txt, the
    // script OK then has to load.
    const Case cases[] = {
        {"a new queue",
         {},
         {[&](DialogPtr d) {
              ChooseNext("One.txt");
              PressDialogItem(d, kQueueAddItem);
              return true;
          },
          [&](DialogPtr d) { return GetQueueElementCount(gQueueForDialog) == 1 && askForSet(d); }},
         "One.txt"},
        {"the script on air removed",
         {"One.txt", "Two.txt", "Three.txt"},
         {[&](DialogPtr d) {
              PressDialogItem(d, kQueueRemoveItem);
              return true;
          },
          askForSet},
         "Three.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisposeQueue();
        // With no names given there is to be no queue at all, so the dialog starts from nothing
        // and OK loads the first script added.
        if (!c.queue.empty()) {
            UseQueue(c.queue);
            ASSERT_TRUE(SetScriptMenu(true));
            ASSERT_EQ(DoCommand(MakeMenuCommand(SInt16(gScriptsMenuExists), 2)), 0);
            SetQueueOpeningIndex(gQueue, 1);
        }
        SetPref(gLivePreferences, kPrefScrollSpeed, 200);
        // The case is const and RunDialog takes its steps over, so the press of OK is added to a
        // copy.
        std::vector<DialogPlayer::Step> steps = c.steps;
        steps.push_back(Press(kQueueOkItem));
        RunDialog(std::move(steps));
        EXPECT_EQ(gLiveDocument.outName, c.shown);
        EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 66);
    }
}

// Scripts are read, prompted and left as they are: an RTF and a plain script of a queue, each opened and
// moved on from, are not marked changed, so moving on asks nothing and writes nothing.
TEST_F(QueueDialog, OpeningAndMovingOnChangeNoScript) {
    // Holds a font, a colour, bold and italic, so that a script written out again by the program
    // would be unlikely to match it byte for byte.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times;}}{\\colortbl;\\red200\\green0\\blue0;}"
        "\\f0\\fs48 The {\\b bold} evening\\par\\cf1 news {\\i tonight}\\par}";
    std::ofstream(folder + "Two.rtf", std::ios::binary) << rtf;
    UseQueue({"One.txt", "Two.rtf", "Three.txt"});
    SetQueueFlag(gQueue, 1, QueueFlag::IsText, 1);
    ASSERT_TRUE(SetScriptMenu(true));
    // Going up and back reaches the RTF script from either neighbour and moves on from it both
    // ways. The round ends on item 1, so the RTF script has been left for good when its file is
    // read below.
    for (SInt16 item : {1, 2, 3, 2, 1}) {
        SCOPED_TRACE(item);
        ASSERT_EQ(DoCommand(MakeMenuCommand(SInt16(gScriptsMenuExists), item)), 0);
        ASSERT_EQ(gDocument.currentScriptItem, item);
        // The script is also run and stopped before the check, so that prompting it, and not just
        // opening it, is shown to leave it unchanged.
        StartScroll(1);
        PauseOff(0);
        PassTicks(30);
        StopScroll();
        EXPECT_FALSE(gLiveDocument.changed) << GetScriptMenuItemText(item) << " marked changed";
    }
    std::ifstream in(folder + "Two.rtf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), rtf);
    // A file of this name beside the script would mean that something had been written for it even
    // though its own bytes are the same.
    EXPECT_FALSE(std::ifstream(folder + "Two.rtf.rsrc").good());
}

} // namespace
