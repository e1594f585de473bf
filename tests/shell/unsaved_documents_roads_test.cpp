// Every road that closes, replaces or reads again a document with unsaved changes (the script, the queue,
// the macro editor's text) either asks the question that document's own close asks, where Cancel keeps
// everything, or keeps the change; and files handed over by another start wait for a question that is up.
#include "program_fixture.h"

#include "foundation/file_dialogs.h"
#include "macros/macro_editor.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/script_queue_state.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/event_handlers.h"
#include "shell/handed_files.h"
#include "shell/input_dispatch.h"
#include "shell/script_documents.h"
#include "shell/window_frames.h"
#include "support/dialog_player.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Answers each save, queue, macro or revert question that comes to the front, as the user would: with the
// answers given in turn, then Cancel; notes which questions came. Other dialogs are left alone, and
// `during` runs once while the first question is up, before it is answered.
struct Questions {
    std::vector<SInt16> answers; // items: kSaveQuestion*Item (a revert question takes Cancel whatever)
    std::vector<SInt32> asked;
    std::function<void()> during;
    EventLoopTimerRef timer = nullptr;

    static void Look(EventLoopTimerRef timer, void* data) {
        auto* self = static_cast<Questions*>(data);
        SetEventLoopTimerNextFireTime(timer, 0);
        DialogPtr dialog = GetDialogFromWindow(FrontWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) return;
        const SInt32 id = GetWRefCon(GetDialogWindow(dialog));
        static const std::set<SInt32> kQuestions = {kTextSaveQuestion, kQueueSaveQuestion, kMacroSaveQuestion,
                                                    kRevertQuestion};
        if (!kQuestions.count(id)) return;
        if (self->during) {
            const std::function<void()> during = std::move(self->during);
            self->during = nullptr;
            during();
        }
        const size_t n = self->asked.size();
        self->asked.push_back(id);
        SInt16 item = n < self->answers.size() ? self->answers[n] : SInt16(kSaveQuestionCancelItem);
        if (id == kRevertQuestion) item = kRevertQuestionCancelItem;
        PressDialogItem(dialog, item);
        HideWindow(GetDialogWindow(dialog));
    }
    explicit Questions(std::vector<SInt16> given = {}, std::function<void()> whileUp = nullptr)
        : answers(std::move(given)), during(std::move(whileUp)) {
        InstallEventLoopTimer(0, 0, Look, this, &timer);
    }
    ~Questions() { RemoveEventLoopTimer(timer); }
};

enum class Kind { Script, Queue, MacroText };

class UnsavedDocuments;

// A road that may close, replace or read again a document, and the kinds of document it reaches.
struct Road {
    const char* name;
    std::vector<Kind> kinds;
    std::function<void(UnsavedDocuments&)> take;
};

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Script:
        return "script";
    case Kind::Queue:
        return "queue";
    default:
        return "macro text";
    }
}

class UnsavedDocuments : public ProgramTest {
  protected:
    void TearDown() override {
        gDontQuitWithoutSaving = false;
        gQueueIsDirty = false;
        gQuitting = false;
        ForgetFileDialogAnswers();
        ProgramTest::TearDown();
    }
    std::string Path(const std::string& name) const { return home.path() + "/" + name; }
    // The program on News.txt, beside Other.txt, with the document of that kind changed.
    void StartChanged(Kind kind) {
        Start();
        home.WriteFile("News.txt", "Good evening.");
        home.WriteFile("Other.txt", "Other script.");
        ASSERT_EQ(OpenDocumentsEvent({Path("News.txt")}), noErr);
        switch (kind) {
        case Kind::Script:
            TypeIntoScript("LIVE ");
            ASSERT_TRUE(gDontQuitWithoutSaving);
            break;
        case Kind::Queue:
            DoNewQueue(); // a queue of the open script, not saved
            ASSERT_NE(gQueue, nullptr);
            ASSERT_TRUE(gQueueIsDirty);
            break;
        case Kind::MacroText:
            ASSERT_TRUE(OpenMacroEditWindow());
            AddMacroEditorText("<Orvalis Macro>\r<M \"Greeting.macro\">\rSay \"hi\"\r<End>\r", 0);
            ASSERT_TRUE(MacroEditorTextChanged());
            break;
        }
    }
    static void TypeIntoScript(const std::string& typed) {
        WESetSelection(0, 0, 0, ScrollWEHandle);
        for (char c : typed)
            Key(c, 0);
    }
    static void Key(char c, UInt16 modifiers) {
        PlatformEvent event{};
        event.kind = EventKind::KeyDown;
        event.charCode = UInt8(c);
        event.modifiers = modifiers;
        DoKeyDown(event);
    }
    // One turn of the timer's round robin, ending on slot 0, where deferred commands and quits run.
    static void TurnToSlotZero() {
        breakitup = kDeferredCommandSlot + 1;
        for (int call = 0; call < kRoundRobinSlots; ++call)
            TimerAction();
    }
    static void Command(SInt16 menu, SInt16 item) {
        DoCommand(MakeMenuCommand(menu, item));
        TurnToSlotZero();
    }
    // Everything of that kind is as it was changed.
    static void ExpectKept(Kind kind) {
        switch (kind) {
        case Kind::Script:
            EXPECT_EQ(PrompterText(), "LIVE Good evening.");
            EXPECT_TRUE(gDontQuitWithoutSaving);
            EXPECT_EQ(gOutName, "News.txt");
            break;
        case Kind::Queue:
            ASSERT_NE(gQueue, nullptr) << "the queue is gone";
            EXPECT_TRUE(gQueueIsDirty);
            EXPECT_EQ(GetQueueElementName(gQueue, 0), "News.txt");
            EXPECT_EQ(PrompterText(), "Good evening.");
            break;
        case Kind::MacroText:
            EXPECT_NE(myMacroEditorWindow, nullptr);
            EXPECT_TRUE(MacroEditorTextChanged());
            break;
        }
        EXPECT_FALSE(IsApplicationEventLoopQuitPending());
        EXPECT_FALSE(gQuitting);
    }
    // The queue dialog, played: Insert Script… with each of `names`, then OK, then Cancel should the OK not
    // end it (a question about the script cancelled keeps the dialog open).
    void EditQueue(const std::vector<std::string>& names) {
        std::vector<DialogPlayer::Step> steps;
        for (size_t n = 0; n < names.size(); ++n)
            steps.push_back([this, &names, n](DialogPtr d) {
                if (d != gQueueDialog || GetQueueElementCount(gQueueForDialog) != SInt32(n)) return false;
                FileDialogAnswer answer;
                answer.action = kFileDialogOpen;
                answer.files = {Path(names[n])};
                AnswerNextFileDialog(answer);
                PressDialogItem(d, kQueueAddItem);
                return true;
            });
        steps.push_back([&names](DialogPtr d) {
            if (d != gQueueDialog || GetQueueElementCount(gQueueForDialog) != SInt32(names.size()))
                return false;
            PressDialogItem(d, kQueueOkItem);
            return true;
        });
        steps.push_back([](DialogPtr d) {
            if (d != gQueueDialog) return false;
            PressDialogItem(d, kQueueCancelItem);
            return true;
        });
        UseRealClock();
        DialogPlayer player(std::move(steps));
        DoCommand(MakeMenuCommand(kFileMenuID, kEditQueueItem));
        EXPECT_EQ(gQueueDialog, nullptr);
    }

  public:
    static std::vector<Road> AllRoads();
};

std::vector<Road> UnsavedDocuments::AllRoads() {
    const Kind S = Kind::Script, Q = Kind::Queue, M = Kind::MacroText;
    return {
        {"New", {S, Q}, [](UnsavedDocuments&) { Command(kFileMenuID, kNewItem); }},
        {"Open", {S, Q}, [](UnsavedDocuments&) { Command(kFileMenuID, kOpenItem); }},
        {"NewQueue", {S, Q}, [](UnsavedDocuments&) { Command(kFileMenuID, kNewQueueItem); }},
        {"NextScript", {S}, [](UnsavedDocuments&) { Command(kFileMenuID, kNextScriptItem); }},
        {"ScriptsMenu",
         {S},
         [](UnsavedDocuments&) {
             const SInt16 item = FindScriptMenuItem("Other.txt");
             ASSERT_GT(item, 0);
             Command(kDocumentScriptsMenuID, item);
         }},
        {"Revert", {S}, [](UnsavedDocuments&) { Command(kFileMenuID, kRevertItem); }},
        // The queue dialog's OK loading another script in place of the open one.
        {"EditQueueOk", {S}, [](UnsavedDocuments& t) { t.EditQueue({"Other.txt"}); }},
        {"DropOrDesktop", {S, Q}, [](UnsavedDocuments& t) { OpenDocumentsEvent({t.Path("Other.txt")}); }},
        {"SecondStart",
         {S, Q},
         [](UnsavedDocuments& t) {
             TakeHandedFiles({t.Path("Other.txt")});
             TurnToSlotZero();
         }},
        {"SecondStartDuringShow",
         {S, Q},
         [](UnsavedDocuments& t) {
             StartScroll(kScrollOn);
             TakeHandedFiles({t.Path("Other.txt")});
             OpenFilesHandedDuringShow();
             StopScroll();
             TurnToSlotZero();
         }},
        {"Quit",
         {S, Q, M},
         [](UnsavedDocuments&) {
             Key('q', cmdKey);
             TurnToSlotZero();
         }},
        {"PrompterCloseBox",
         {S, Q, M},
         [](UnsavedDocuments&) {
             PlatformEvent close{};
             close.kind = EventKind::WindowClose;
             close.window = myScrollWindow;
             MyWindowEventHandler(close, nullptr);
             TurnToSlotZero();
         }},
        {"MacroEditorCloseBox", {M}, [](UnsavedDocuments&) { DoGoAway(myMacroEditorWindow); }},
        {"CloseAllWindows", {M}, [](UnsavedDocuments&) { Key('W', cmdKey | shiftKey); }},
    };
}

struct RoadCase {
    size_t road;
    Kind kind;
};

std::vector<RoadCase> AllCases() {
    std::vector<RoadCase> cases;
    const std::vector<Road> roads = UnsavedDocuments::AllRoads();
    for (size_t r = 0; r < roads.size(); ++r)
        for (Kind kind : roads[r].kinds)
            cases.push_back({r, kind});
    return cases;
}

void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << UnsavedDocuments::AllRoads()[c.road].name << " with the " << KindName(c.kind) << " changed";
}

class Roads : public UnsavedDocuments, public ::testing::WithParamInterface<RoadCase> {};

// Taken with the document changed and every question cancelled, the road asks and leaves everything as
// it was.
TEST_P(Roads, AskAndCancelKeepsEverything) {
    const Road road = AllRoads()[GetParam().road];
    const Kind kind = GetParam().kind;
    StartChanged(kind);
    if (HasFatalFailure()) return;
    {
        Questions questions;
        road.take(*this);
        ProcessPendingEvents();
        EXPECT_FALSE(questions.asked.empty()) << "no question came";
    }
    ExpectKept(kind);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, Roads, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<RoadCase>& info) {
                             std::string kind = KindName(info.param.kind);
                             std::erase(kind, ' ');
                             return std::string(UnsavedDocuments::AllRoads()[info.param.road].name) + "_" +
                                    kind;
                         });

// The queue dialog's OK with the open script among the queued ones keeps its unsaved text on air as it is
// in memory, asking nothing: read again from the file, the correction would be lost.
TEST_F(UnsavedDocuments, TheQueueDialogsOkKeepsTheOpenScriptsCorrection) {
    StartChanged(Kind::Script);
    Questions questions;
    EditQueue({"Other.txt", "News.txt"});
    EXPECT_TRUE(questions.asked.empty());
    ASSERT_NE(gQueue, nullptr);
    EXPECT_EQ(GetQueueElementCount(gQueue), 2);
    EXPECT_EQ(gSelectText, 2) << "the open script stays on air where it stands in the queue";
    ExpectKept(Kind::Script);
}

// A file handed over while a question is up waits for the answer and then comes to its own question; one
// handed over during a quit's question does not stop the quit; one that is not there is named.
TEST_F(UnsavedDocuments, AFileHandedOverWhileAQuestionIsUpWaitsForTheAnswer) {
    StartChanged(Kind::Script);
    {
        // New asks; meanwhile Other.txt is handed over. Cancel; Other.txt then asks in its turn: Don't Save.
        Questions questions({kSaveQuestionCancelItem, kSaveQuestionDontSaveItem},
                            [this] { TakeHandedFiles({Path("Other.txt")}); });
        DoCommand(MakeMenuCommand(kFileMenuID, kNewItem));
        TurnToSlotZero();
        ProcessPendingEvents();
        EXPECT_EQ(questions.asked, (std::vector<SInt32>{kTextSaveQuestion, kTextSaveQuestion}));
    }
    EXPECT_EQ(gOutName, "Other.txt");
    EXPECT_EQ(PrompterText(), "Other script.");

    std::filesystem::create_symlink(Path("removed.txt"), Path("gone.txt"));
    ClearRecordedErrorMessages();
    TakeHandedFiles({Path("gone.txt")});
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("gone.txt"), std::string::npos) << RecordedErrorMessages()[0];
    EXPECT_EQ(gOutName, "Other.txt");

    TypeIntoScript("LIVE ");
    {
        Questions questions({kSaveQuestionDontSaveItem}, [this] { TakeHandedFiles({Path("News.txt")}); });
        Key('q', cmdKey);
        TurnToSlotZero();
        EXPECT_EQ(questions.asked.size(), 1u);
    }
    EXPECT_TRUE(IsApplicationEventLoopQuitPending()) << "the quit goes on";
    EXPECT_EQ(gOutName, "Other.txt");
}

} // namespace
