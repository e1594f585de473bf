// Every road that closes, replaces or reads again a document with unsaved changes (the script and the
// mandalas, overlays and links it keeps, the queue, the macro editor's text) either asks the question that
// document's own close asks, where Cancel keeps everything, or keeps the change; and files handed over by
// another start wait for a question that is up.
#include "program_fixture.h"

#include "effects/effect_windows.h"
#include "effects/mandala_editor.h"
#include "effects/mandala_editor_state.h"
#include "effects/mandalas.h"
#include "effects/overlay_editor.h"
#include "effects/overlay_editor_state.h"
#include "effects/overlays.h"
#include "foundation/file_dialogs.h"
#include "macros/command_lines.h"
#include "macros/line_tokens.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_records.h"
#include "macros/macro_windows.h"
#include "macros/param_matching.h"
#include "media/media_windows.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/preference_sets.h"
#include "prefs/prefs_fields.h"
#include "prefs/settings_changes.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/effect_state.h"
#include "session/live_document.h"
#include "session/prompter_calls.h"
#include "session/script_queue_state.h"
#include "session/shell_calls.h"
#include "session/text_link_state.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/event_handlers.h"
#include "shell/handed_files.h"
#include "shell/input_dispatch.h"
#include "shell/menus.h"
#include "shell/script_documents.h"
#include "shell/scroll_tick.h"
#include "shell/settings_save_question.h"
#include "shell/window_frames.h"
#include "support/dialog_player.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"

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
                                                    kSettingsSaveQuestion, kRevertQuestion};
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

// The script's text, and what the script keeps with it: its mandalas, overlays and links, each changed in
// its own editor; the queue; the macro editor's text; the settings, changed since they were last loaded or
// stored.
enum class Kind { Script, Mandala, Overlay, Links, Queue, MacroText, Settings };

class UnsavedDocuments;

// A road that may close, replace or read again a document, and the kinds of document it reaches; one that
// keeps the change need not ask.
struct Road {
    const char* name;
    std::vector<Kind> kinds;
    std::function<void(UnsavedDocuments&)> take;
    bool keeps = false;
};

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Script:
        return "script";
    case Kind::Mandala:
        return "mandala";
    case Kind::Overlay:
        return "overlay";
    case Kind::Links:
        return "links";
    case Kind::Queue:
        return "queue";
    case Kind::Settings:
        return "settings";
    default:
        return "macro text";
    }
}

// A click on an item of the mandala or overlay editor.
void ClickMandalaEditor(SInt16 item) {
    EventRecord event{};
    MouseInSpirographWindow(&event, gMandalaEditorState.opened.dialog, Point{}, item);
}
void ClickOverlayEditor(SInt16 item) {
    EventRecord event{};
    MouseInOverlayWindow(&event, gOverlayEditorState.opened.dialog, Point{}, item);
}

class UnsavedDocuments : public ProgramTest {
  protected:
    void TearDown() override {
        gLiveDocument.changed = false;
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
            ASSERT_TRUE(gLiveDocument.changed);
            break;
        case Kind::Queue:
            DoNewQueue(); // a queue of the open script, not saved
            ASSERT_NE(gQueue, nullptr);
            ASSERT_TRUE(gQueueIsDirty);
            break;
        case Kind::Mandala:
            OpenSpirographWindow();
            records = gSpirographData.size() + 1;
            ClickMandalaEditor(kSpiroNewItem);
            ASSERT_EQ(gSpirographData.size(), records);
            break;
        case Kind::Overlay:
            OpenOverlayWindow();
            records = gOverlayList.size() + 1;
            ClickOverlayEditor(kOverlayNewItem);
            ASSERT_EQ(gOverlayList.size(), records);
            break;
        case Kind::Links: {
            const HypertextStyle styles[2] = {};
            const HypertextInclude includes[2] = {};
            ASSERT_EQ(SetHypertext(kHyperJump, kHyperOnClick, 0, 4, styles, includes, nullptr, true), 0);
            records = 1;
            break;
        }
        case Kind::Settings: {
            // A set of the settings as they are, then a setting changed from the menus.
            Str255 name;
            SetPString(name, "Studio");
            ASSERT_NE(SavePreferenceSet(name, 0, 0, gRecentShape, gShapeName), 0);
            SetSetsMenu(MenuResToMenuRef(kUserSetsMenuID), true);
            ASSERT_EQ(GetPref(gThePreferences, kPrefMirror), 0);
            Command(kWindowsMenuID, kMirrorItem);
            ASSERT_TRUE(SettingsChangedByOperator());
            break;
        }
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
    void ExpectKept(Kind kind) const {
        switch (kind) {
        case Kind::Script:
            EXPECT_EQ(PrompterText(), "LIVE Good evening.");
            EXPECT_TRUE(gLiveDocument.changed);
            EXPECT_EQ(gLiveDocument.outName, "News.txt");
            break;
        case Kind::Mandala:
        case Kind::Overlay:
        case Kind::Links:
            EXPECT_TRUE(gLiveDocument.changed) << "the script's change is unsaved";
            EXPECT_EQ(gLiveDocument.outName, "News.txt");
            EXPECT_EQ(PrompterText(), "Good evening.");
            // A file of them opened in the editor adds its own.
            if (kind == Kind::Mandala) {
                EXPECT_GE(gSpirographData.size(), records);
            } else if (kind == Kind::Overlay) {
                EXPECT_GE(gOverlayList.size(), records);
            } else {
                EXPECT_EQ(gNumHypertext, SInt32(records));
            }
            break;
        case Kind::Queue:
            ASSERT_NE(gQueue, nullptr) << "the queue is gone";
            EXPECT_TRUE(gQueueIsDirty);
            EXPECT_EQ(GetQueueElementName(gQueue, 0), "News.txt");
            EXPECT_EQ(PrompterText(), "Good evening.");
            break;
        case Kind::Settings:
            EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 1);
            EXPECT_TRUE(SettingsChangedByOperator());
            break;
        case Kind::MacroText:
            EXPECT_NE(gMacroEditorState.opened.window, nullptr);
            EXPECT_TRUE(MacroEditorTextChanged());
            break;
        }
        EXPECT_FALSE(IsApplicationEventLoopQuitPending());
        EXPECT_FALSE(gQuitting);
    }
    // The command line as a running macro runs it.
    static void Macro(const std::string& line) {
        LineTokens tokens;
        const SInt16 last = ParseThisLine(line.data(), SInt32(line.size()), tokens);
        const SInt16 command = FindMacroCommand(tokens[0]);
        ASSERT_GE(command, 0) << line;
        MacroParam params[kMacroMaxParams];
        const SInt32 count = MatchCommandParams(command, tokens, last, 6, params, nullptr);
        MacroStruct macro;
        SInt16 status = 0;
        ExecuteMacroCommand(command, count, params, &macro, &status, 0);
        TurnToSlotZero();
    }
    // A link of the script of that type with its parameter, as a click on it runs it.
    static void Link(SInt16 type, const std::string& parameter) {
        Handle text = nullptr;
        ASSERT_EQ(PtrToHand(parameter.data(), &text, Size(parameter.size())), noErr);
        ExecuteThisHyper(type, text);
        DisposeHandle(text);
        TurnToSlotZero();
    }
    // The next open dialog chooses the file.
    void Choose(const std::string& name) {
        FileDialogAnswer answer;
        answer.action = kFileDialogOpen;
        answer.files = {Path(name)};
        AnswerNextFileDialog(answer);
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

    // The mandalas, overlays or links there are once the change is made.
    size_t records = 0;

  public:
    static std::vector<Road> AllRoads();
};

std::vector<Road> UnsavedDocuments::AllRoads() {
    using K = Kind;
    // The script's text and what it keeps with it go with the script's roads.
    const std::vector<Kind> S = {K::Script, K::Mandala, K::Overlay, K::Links};
    const auto with = [](std::vector<Kind> kinds, std::initializer_list<Kind> more) {
        kinds.insert(kinds.end(), more);
        return kinds;
    };
    const std::vector<Kind> SQ = with(S, {K::Queue}), SQM = with(S, {K::Queue, K::MacroText});
    const Kind M = K::MacroText;
    return {
        {"New", SQ, [](UnsavedDocuments&) { Command(kFileMenuID, kNewItem); }},
        {"Open", SQ, [](UnsavedDocuments&) { Command(kFileMenuID, kOpenItem); }},
        // Open Recent of the open script itself reads it again from its file.
        {"OpenRecent", SQ, [](UnsavedDocuments&) { Command(kRecentFilesMenuID, 1); }},
        {"NewQueue", SQ, [](UnsavedDocuments&) { Command(kFileMenuID, kNewQueueItem); }},
        {"NextScript", S, [](UnsavedDocuments&) { Command(kFileMenuID, kNextScriptItem); }},
        {"ScriptsMenu", S,
         [](UnsavedDocuments&) {
             const SInt16 item = FindScriptMenuItem("Other.txt");
             ASSERT_GT(item, 0);
             Command(kDocumentScriptsMenuID, item);
         }},
        // A script of the folder's list asked for at a script's end as a queue's next one is: the question
        // waits for the timer's turn (a queue's own scripts are held,
        // tests/shell/held_queue_scripts_test.cpp).
        {"QueueGoesOn", S,
         [](UnsavedDocuments&) {
             StartScroll(kScrollOn);
             PauseOff(0);
             ASSERT_NE(gScriptsMenuExists, 0);
             ASSERT_FALSE(IsPaused());
             skiptonext = true;
             nexttoskipto = FindScriptMenuItem("Other.txt");
             OpenNextQueueScript();
             StopScroll();
             TurnToSlotZero();
         }},
        {"Revert", S, [](UnsavedDocuments&) { Command(kFileMenuID, kRevertItem); }},
        // The queue dialog's OK loading another script in place of the open one.
        {"EditQueueOk", S, [](UnsavedDocuments& t) { t.EditQueue({"Other.txt"}); }},
        // Open into Queue adds a script and leaves the one on air as it is.
        {"OpenIntoQueue",
         {K::Queue},
         [](UnsavedDocuments& t) {
             t.Choose("Other.txt");
             Command(kFileMenuID, kOpenIntoQueueItem);
         },
         true},
        // A file dropped on the program comes as the desktop's open.
        {"DropOrDesktop", SQ, [](UnsavedDocuments& t) { OpenDocumentsEvent({t.Path("Other.txt")}); }},
        {"SecondStart", SQ,
         [](UnsavedDocuments& t) {
             TakeHandedFiles({t.Path("Other.txt")});
             TurnToSlotZero();
         }},
        {"SecondStartDuringShow", SQ,
         [](UnsavedDocuments& t) {
             StartScroll(kScrollOn);
             TakeHandedFiles({t.Path("Other.txt")});
             OpenFilesHandedDuringShow();
             StopScroll();
             TurnToSlotZero();
         }},
        {"Quit", SQM,
         [](UnsavedDocuments&) {
             Key('q', cmdKey);
             TurnToSlotZero();
         }},
        {"PrompterCloseBox", SQM,
         [](UnsavedDocuments&) {
             PlatformEvent close{};
             close.kind = EventKind::WindowClose;
             close.window = ScrollWindow();
             MyWindowEventHandler(close, nullptr);
             TurnToSlotZero();
         }},
        {"MacroEditorCloseBox", {M}, [](UnsavedDocuments&) { DoGoAway(gMacroEditorState.opened.window); }},
        {"CloseAllWindows", {M}, [](UnsavedDocuments&) { Key('W', cmdKey | shiftKey); }},
        // Another macro source opened into the editor is added to its text.
        {"OpenMacroSource",
         {M},
         [](UnsavedDocuments& t) {
             t.home.WriteFile("Other.text", "<Orvalis Macro>\r<M \"Other.macro\">\rBeep\r<End>\r");
             t.Choose("Other.text");
             Command(kMacroMenuID, kOpenMacroSourceItem);
         },
         true},
        // A file of mandalas or overlays opened in its editor is added to those there.
        {"MandalaEditorOpen",
         {K::Mandala},
         [](UnsavedDocuments& t) {
             ASSERT_EQ(WriteFileAtomically(t.Path("Other Mandalas.text"), GetSpirographFileBytes()), noErr);
             t.Choose("Other Mandalas.text");
             ClickMandalaEditor(kSpiroOpenItem);
             ProcessPendingEvents();
             EXPECT_GT(gSpirographData.size(), t.records) << "the file's mandalas are added";
         },
         true},
        {"OverlayEditorOpen",
         {K::Overlay},
         [](UnsavedDocuments& t) {
             ASSERT_EQ(WriteFileAtomically(t.Path("Other Overlays.text"), OverlayFileBytes()), noErr);
             t.Choose("Other Overlays.text");
             ClickOverlayEditor(kOverlayOpenItem);
             ProcessPendingEvents();
             EXPECT_GT(gOverlayList.size(), t.records) << "the file's overlays are added";
         },
         true},
        // The macro commands that open, replace or close documents.
        {"MacroNewText", SQ, [](UnsavedDocuments&) { Macro("NewText"); }},
        {"MacroOpenText", SQ, [](UnsavedDocuments&) { Macro("OpenText \"Other.txt\""); }},
        {"MacroNewQueue", SQ, [](UnsavedDocuments&) { Macro("NewQueue"); }},
        {"MacroNextScript", S, [](UnsavedDocuments&) { Macro("NextScript"); }},
        {"MacroRevertText", S, [](UnsavedDocuments&) { Macro("RevertText"); }},
        {"MacroQuit", SQM, [](UnsavedDocuments&) { Macro("Quit"); }},
        // A link of the script whose command line opens a document.
        {"LinkMacroCommand", SQ,
         [](UnsavedDocuments&) { Link(kHyperMacroCommand, "OpenText \"Other.txt\""); }},
        // The links that open a document, with or without the way back, or start a new one.
        {"LinkOpenWithReturn", SQ, [](UnsavedDocuments&) { Link(13, "Other.txt"); }},
        {"LinkOpen", SQ, [](UnsavedDocuments&) { Link(14, "Other.txt"); }},
        {"LinkNew", SQ, [](UnsavedDocuments&) { Link(15, ""); }},
        // The roads that put a settings set in place of the settings.
        {"SettingsSetsMenu", {K::Settings}, [](UnsavedDocuments&) { Command(kUserSetsMenuID, 1); }},
        {"StartUpSettings",
         {K::Settings},
         [](UnsavedDocuments&) { Command(kBuiltInSetsMenuID, kStartUpSettingsItem); }},
        {"MacroUseSettings", {K::Settings}, [](UnsavedDocuments&) { Macro("UseSettings \"Studio\""); }},
        {"LinkUseSettings",
         {K::Settings},
         [](UnsavedDocuments&) { Link(kHyperMacroCommand, "UseSettings \"Studio\""); }},
        // A queue's script that asks for its set, chosen from the scripts menu.
        {"QueueScriptsSet",
         {K::Settings},
         [](UnsavedDocuments&) {
             DoNewQueue();
             gQueueIsDirty = false;
             SetQueueFlag(gQueue, 0, QueueFlag::ApplySet, 1);
             SetQueueText(gQueue, 0, QueueText::SetName, "Studio");
             RegisterQueueElement(0);
             TurnToSlotZero();
         }},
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
        if (!road.keeps) {
            EXPECT_FALSE(questions.asked.empty()) << "no question came";
        }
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
    EXPECT_EQ(gDocument.currentScriptItem, 2) << "the open script stays on air where it stands in the queue";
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
    EXPECT_EQ(gLiveDocument.outName, "Other.txt");
    EXPECT_EQ(PrompterText(), "Other script.");

    std::filesystem::create_symlink(Path("removed.txt"), Path("gone.txt"));
    ClearRecordedErrorMessages();
    TakeHandedFiles({Path("gone.txt")});
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("gone.txt"), std::string::npos) << RecordedErrorMessages()[0];
    EXPECT_EQ(gLiveDocument.outName, "Other.txt");

    TypeIntoScript("LIVE ");
    {
        Questions questions({kSaveQuestionDontSaveItem}, [this] { TakeHandedFiles({Path("News.txt")}); });
        Key('q', cmdKey);
        TurnToSlotZero();
        EXPECT_EQ(questions.asked.size(), 1u);
    }
    EXPECT_TRUE(IsApplicationEventLoopQuitPending()) << "the quit goes on";
    EXPECT_EQ(gLiveDocument.outName, "Other.txt");
}

} // namespace
