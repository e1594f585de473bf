// A running queue never waits on a question: a script changed before or during the show is held as the queue
// goes on, the questions about held scripts come once the show is over (or before the queue goes or the
// program quits), a script the queue comes back to has its changes again, and a queue that cannot hold a
// change stops at once and says why.
#include "foundation/error_dialog.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/pstring.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "program_fixture.h"
#include "resource_names.h"
#include "scroll/pause.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/command_parts.h"
#include "shell/file_opening.h"
#include "shell/held_queue_scripts.h"
#include "shell/menus.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Numbered(const std::string& name, int count) {
    std::string script;
    for (int line = 1; line <= count; ++line)
        script += name + " line " + std::to_string(line) + " is read here tonight.\n";
    return script;
}

const char* const kNames[] = {"Alpha.txt", "Bravo.txt", "Charlie.txt"};

// Answers the save questions in turn (Cancel past the answers given) and notes the script each named.
struct Operator {
    std::vector<SInt16> answers;
    std::vector<std::string> named;
    EventLoopTimerRef timer = nullptr;

    static void Look(EventLoopTimerRef timer, void* data) {
        auto* self = static_cast<Operator*>(data);
        SetEventLoopTimerNextFireTime(timer, 0);
        DialogPtr dialog = GetDialogFromWindow(FrontNonFloatingWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) return;
        if (GetWRefCon(GetDialogWindow(dialog)) != kTextSaveQuestion) return;
        Str255 name;
        GetDialogItemText(dialog, kSaveQuestionNameItem, name);
        const size_t n = self->named.size();
        self->named.push_back(std::string(PStringView(name)));
        PressDialogItem(dialog,
                        n < self->answers.size() ? self->answers[n] : SInt16(kSaveQuestionCancelItem));
        HideWindow(GetDialogWindow(dialog));
    }
    explicit Operator(std::vector<SInt16> given = {}) : answers(std::move(given)) {
        InstallEventLoopTimer(0, 0, Look, this, &timer);
    }
    ~Operator() { RemoveEventLoopTimer(timer); }
    Operator(const Operator&) = delete;
    Operator& operator=(const Operator&) = delete;
};

class HeldQueueScripts : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        folder = home.path() + "/";
        for (const char* name : kNames)
            home.WriteFile(name, Numbered(name, 20));
    }
    void TearDown() override {
        gLiveDocument.changed = false;
        gQuitting = false;
        ProgramTest::TearDown();
    }

    // The queue of the three scripts, each going on to the next and starting by itself, pausing `pause`
    // seconds at its end; opened, its first script changed before the show, and prompted fast.
    void PromptChanged(SInt16 pause) {
        Handle queue = CreateNewQueue(3);
        for (SInt32 i = 0; i < 3; ++i) {
            SetQueueElementFile(queue, i, kNames[i], folder);
            SetQueueFlag(queue, i, QueueFlag::AutoStart, 1);
            SetQueueFlag(queue, i, QueueFlag::GoOn, 1);
            SetQueueFlag(queue, i, QueueFlag::PauseAtEnd, UInt16(pause));
        }
        std::vector<UInt8> file;
        ASSERT_EQ(MakeQueueFile(queue, {}, file), noErr);
        DisposeHandle(queue);
        ASSERT_EQ(WriteFileAtomically(folder + "Show.queue", file), noErr);
        ASSERT_EQ(DoOpen(folder + "Show.queue"), 1);
        ASSERT_EQ(gLiveDocument.outName, "Alpha.txt");
        Change("LIVE ");
        SetPref(gLivePreferences, kPrefScrollSmoothness, 1);
        SetPref(gLivePreferences, kPrefScrollSpeed, 600);
        SetPref(gLivePreferences, kPrefLoopingText, 0);
        StartScroll(1);
        PauseOff(0);
    }
    static void Change(const std::string& typed) {
        WESetSelection(0, 0, 0, ScrollWEHandle);
        WEInsert(typed.data(), SInt32(typed.size()), nullptr, nullptr, ScrollWEHandle, 0);
        gTextHasChanged = true;
        gLiveDocument.changed = true;
    }
    // The show run on until the script `name` is on air.
    void RunUntil(const std::string& name) {
        for (int tick = 0; tick < 20000 && gLiveDocument.outName != name; ++tick)
            PassTicks(1);
        ASSERT_EQ(gLiveDocument.outName, name);
    }
    std::string File(const std::string& name) const {
        std::vector<UInt8> bytes;
        ReadWholeFile(folder + name, bytes);
        return std::string(bytes.begin(), bytes.end());
    }
    static void Timer(int calls = 4) {
        for (int call = 0; call < calls; ++call)
            TimerAction();
    }

    std::string folder;
};

// With or without a pause at each script's end, the queue goes on to its last script asking nothing; once the
// show is over the question names the changed script, and Save writes the change into its file.
TEST_F(HeldQueueScripts, TheQueueGoesOnAndTheQuestionComesWhenTheShowIsOver) {
    for (const SInt16 pause : {SInt16(0), SInt16(3)}) {
        SCOPED_TRACE(testing::Message() << "pause at the end " << pause);
        for (const char* name : kNames)
            home.WriteFile(name, Numbered(name, 20));
        PromptChanged(pause);
        Operator operator_({kSaveQuestionSaveItem});
        RunUntil("Charlie.txt");
        EXPECT_TRUE(operator_.named.empty()) << "a question came during the show";
        ASSERT_NE(HeldScriptOf(0), nullptr);
        EXPECT_EQ(File("Alpha.txt"), Numbered("Alpha.txt", 20)) << "nothing written during the show";
        EXPECT_FALSE(gLiveDocument.changed) << "the script on air is not changed";

        StopScroll();
        Timer();
        EXPECT_EQ(operator_.named, std::vector<std::string>{"Alpha.txt"});
        EXPECT_EQ(File("Alpha.txt"), "LIVE " + Numbered("Alpha.txt", 20));
        EXPECT_TRUE(gHeldQueueScripts.empty());
        for (const char* name : {"Bravo.txt", "Charlie.txt"})
            EXPECT_EQ(File(name), Numbered(name, 20));
    }
}

// Cancel at the show's end keeps the change held, asked of again before the program quits, where Don't Save
// lets it go with the file as it was.
TEST_F(HeldQueueScripts, CancelKeepsTheChangeUntilTheQuitAsks) {
    PromptChanged(0);
    RunUntil("Bravo.txt");
    StopScroll();
    {
        Operator operator_({kSaveQuestionCancelItem});
        Timer();
        EXPECT_EQ(operator_.named, std::vector<std::string>{"Alpha.txt"});
    }
    ASSERT_NE(HeldScriptOf(0), nullptr) << "the change is kept after Cancel";
    {
        Operator operator_({kSaveQuestionDontSaveItem});
        DoCommand(MakeMenuCommand(kFileMenuID, kQuitItem));
        breakitup = kDeferredCommandSlot + 1;
        Timer(kRoundRobinSlots);
        EXPECT_EQ(operator_.named, std::vector<std::string>{"Alpha.txt"});
    }
    EXPECT_TRUE(gHeldQueueScripts.empty());
    EXPECT_EQ(File("Alpha.txt"), Numbered("Alpha.txt", 20));
}

// Back on a held script (the Queue menu, on air), its change is on the screen again, unsaved, and no longer
// held; leaving it again holds it again, change and all.
TEST_F(HeldQueueScripts, AScriptComeBackToHasItsChangeAgain) {
    PromptChanged(0);
    RunUntil("Bravo.txt");
    Operator operator_;
    ASSERT_EQ(DoCommand(MakeMenuCommand(gScriptsMenuExists, 1)), 0);
    EXPECT_EQ(gLiveDocument.outName, "Alpha.txt");
    EXPECT_EQ(PrompterText().substr(0, 5), "LIVE ");
    EXPECT_TRUE(gLiveDocument.changed);
    EXPECT_EQ(HeldScriptOf(0), nullptr);
    Change("MORE ");
    ASSERT_EQ(DoCommand(MakeMenuCommand(gScriptsMenuExists, 3)), 0);
    EXPECT_EQ(gLiveDocument.outName, "Charlie.txt");
    EXPECT_TRUE(operator_.named.empty()) << "a question came during the show";
    ASSERT_NE(HeldScriptOf(0), nullptr);
    const HeldQueueScript held = *HeldScriptOf(0);
    EXPECT_EQ(std::string(held.text.begin(), held.text.begin() + 10), "MORE LIVE ");
}

// A change that cannot be held keeps the script on air, paused, with the reason said at once.
TEST_F(HeldQueueScripts, AChangeThatCannotBeHeldStopsTheQueueAndSaysWhy) {
    const char* kept = std::getenv("TMPDIR");
    const std::string before = kept ? kept : "";
    setenv("TMPDIR", (folder + "no such folder").c_str(), 1);
    PromptChanged(0);
    ClearRecordedErrorMessages();
    for (int tick = 0; tick < 6000 && RecordedErrorMessages().empty(); ++tick)
        PassTicks(1);
    if (kept)
        setenv("TMPDIR", before.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("Alpha.txt"), std::string::npos) << RecordedErrorMessages()[0];
    EXPECT_EQ(gLiveDocument.outName, "Alpha.txt");
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(gLiveDocument.changed);
    EXPECT_EQ(PrompterText().substr(0, 5), "LIVE ");
    EXPECT_TRUE(gHeldQueueScripts.empty());
}

} // namespace
