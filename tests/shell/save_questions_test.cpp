// Unsaved changes are never lost without asking: quitting, closing and opening another script ask whether
// to save, and Save, Don't Save and Cancel each do what they say, also when the save fails.
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "program_fixture.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "texttools/syllable_sync_window_state.h"

#include "foundation/app_paths.h"
#include "foundation/file_dialogs.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macro_commands.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_windows.h"
#include "platform/dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/file_io.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "session/commands.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/event_handlers.h"
#include "shell/input_dispatch.h"
#include "shell/macro_save_question.h"
#include "shell/script_documents.h"
#include "shell/window_frames.h"
#include "support/prompter_text.h"
#include "support/question_answerer.h"
#include "textengine/text_engine.h"
#include "texttools/syllable_sync.h"
#include "texttools/text_tool_windows.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

enum : SInt16 { kSave = 1, kCancel = 2, kDontSave = 3 };

// Presses an item of the first dialog that comes to the front, as the user would, and counts the
// questions seen. It looks again on every pass of the event loop until a dialog shows.
struct Presser {
    SInt16 item = 0;
    int questions = 0;
    SInt32 dialogID = 0;
    EventLoopTimerRef timer = nullptr;

    static void Look(EventLoopTimerRef timer, void* data) {
        auto* self = static_cast<Presser*>(data);
        DialogPtr dialog = GetDialogFromWindow(FrontWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) {
            SetEventLoopTimerNextFireTime(timer, 0);
            return;
        }
        ++self->questions;
        self->dialogID = GetWRefCon(GetDialogWindow(dialog));
        PressDialogItem(dialog, self->item);
    }
    explicit Presser(SInt16 answer) : item(answer) { InstallEventLoopTimer(0, 0, Look, this, &timer); }
    ~Presser() { RemoveEventLoopTimer(timer); }
};

class SaveQuestions : public ProgramTest {
  protected:
    void TearDown() override {
        gLiveDocument.changed = false;
        gQueueIsDirty = false;
        ForgetFileDialogAnswers();
        ProgramTest::TearDown();
    }
    // Starts the program on a script file and types into it.
    void StartEdited(const std::string& typed = "Hello. ") {
        Start();
        home.WriteFile("News.txt", "Good evening.");
        ASSERT_EQ(OpenDocumentsEvent({News()}), noErr);
        WESetSelection(0, 0, 0, ScrollWEHandle);
        for (char c : typed)
            Key(c, 0);
        ASSERT_TRUE(gLiveDocument.changed);
    }
    std::string News() const { return home.path() + "/News.txt"; }
    static void Key(char c, UInt16 modifiers) {
        PlatformEvent event{};
        event.kind = EventKind::KeyDown;
        event.charCode = UInt8(c);
        event.modifiers = modifiers;
        DoKeyDown(event);
    }
    static std::string FileText(const std::string& path) {
        std::vector<UInt8> bytes;
        ReadWholeFile(path, bytes);
        return std::string(bytes.begin(), bytes.end());
    }
    // Edits the script, asks to quit and answers the question; one more turn lets the quit go through.
    void QuitAnswering(SInt16 answer) {
        StartEdited();
        Key('q', cmdKey);
        ASSERT_TRUE(gQuitting);
        {
            Presser presser(answer);
            TurnToSlotZero();
            EXPECT_EQ(presser.questions, 1);
            EXPECT_EQ(presser.dialogID, kTextSaveQuestion);
        }
        TurnToSlotZero();
    }
    // One turn of the timer's round robin, ending on slot 0, where deferred commands and quits run.
    static void TurnToSlotZero() {
        breakitup = kDeferredCommandSlot + 1;
        for (int call = 0; call < kRoundRobinSlots; ++call)
            TimerAction();
    }
};

TEST_F(SaveQuestions, QuittingWithChangesAsksAndCancelKeepsTheProgramAndTheText) {
    QuitAnswering(kCancel);
    EXPECT_FALSE(IsApplicationEventLoopQuitPending());
    EXPECT_FALSE(gQuitting);
    EXPECT_EQ(FileText(News()), "Good evening.");
    EXPECT_EQ(PrompterText(), "Hello. Good evening.");
    // Asked again on the next quit.
    Key('q', cmdKey);
    Presser presser(kCancel);
    TurnToSlotZero();
    EXPECT_EQ(presser.questions, 1);
}

TEST_F(SaveQuestions, QuittingWithDontSaveQuitsAndLeavesTheFile) {
    QuitAnswering(kDontSave);
    EXPECT_TRUE(IsApplicationEventLoopQuitPending());
    EXPECT_EQ(FileText(News()), "Good evening.");
}

TEST_F(SaveQuestions, QuittingWithSaveSavesTheScriptInItsFileAndQuits) {
    QuitAnswering(kSave);
    EXPECT_TRUE(IsApplicationEventLoopQuitPending());
    EXPECT_EQ(FileText(News()), "Hello. Good evening.");
}

TEST_F(SaveQuestions, ClosingThePrompterAsksLikeQuitting) {
    StartEdited();
    PlatformEvent close{};
    close.kind = EventKind::WindowClose;
    close.window = ScrollWindow();
    MyWindowEventHandler(close, nullptr);
    Presser presser(kCancel);
    TurnToSlotZero();
    EXPECT_EQ(presser.questions, 1);
    EXPECT_FALSE(gQuitting);
    EXPECT_FALSE(IsApplicationEventLoopQuitPending());
}

TEST_F(SaveQuestions, ASaveThatFailsKeepsTheProgramOpenAndTheChanges) {
    StartEdited();
    std::filesystem::remove(News());
    std::filesystem::create_directory(News()); // the script's name is now taken by a folder
    Key('q', cmdKey);
    {
        // Save, then Replace at the question that the file is no longer the one read: the save is tried.
        Answerer answerer({kSave, 1});
        TurnToSlotZero();
        EXPECT_EQ(answerer.asked.size(), 2u);
    }
    TurnToSlotZero();
    EXPECT_FALSE(IsApplicationEventLoopQuitPending());
    EXPECT_FALSE(gQuitting);
    EXPECT_TRUE(gLiveDocument.changed);
    EXPECT_EQ(PrompterText(), "Hello. Good evening.");
    EXPECT_FALSE(RecordedErrorMessages().empty()) << "the failed save says why";
}

TEST_F(SaveQuestions, OpeningAnotherScriptWaitsForTheQuestionAndCancelKeepsTheText) {
    StartEdited();
    const int dialogsBefore = CountFileDialogsRun();
    Key('o', cmdKey);
    EXPECT_EQ(CountFileDialogsRun(), dialogsBefore) << "no open dialog before the question";
    {
        Presser presser(kCancel);
        TurnToSlotZero();
        EXPECT_EQ(presser.questions, 1);
    }
    EXPECT_EQ(CountFileDialogsRun(), dialogsBefore);
    EXPECT_EQ(PrompterText(), "Hello. Good evening.");

    // Don't Save: the open dialog follows.
    FileDialogAnswer none; // left unanswered: the dialog stays until it is ended
    AnswerNextFileDialog(none);
    Key('o', cmdKey);
    {
        Presser presser(kDontSave);
        TurnToSlotZero();
        EXPECT_EQ(presser.questions, 1);
    }
    EXPECT_EQ(CountFileDialogsRun(), dialogsBefore + 1);
    EXPECT_FALSE(gLiveDocument.changed);
}

// Don't Save lets the changes go for the script asked for; when that script does not take the text's
// place, the changes on the screen are still unsaved and the next quit asks about them.
TEST_F(SaveQuestions, ChangesLetGoForAnOpenThatDoesNotHappenStayUnsaved) {
    StartEdited();
    home.WriteFile("Other.txt", "Other script.");
    std::string binary;
    for (int i = 0; i < 2048; ++i)
        binary += char(i);
    home.WriteFile("Picture.txt", binary);
    const struct {
        const char* chosen; // the file chosen in the open dialog; none: the dialog is cancelled
        bool replaced;
    } cases[] = {{"Picture.txt", false}, {"Gone.txt", false}, {nullptr, false}, {"Other.txt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen ? c.chosen : "cancelled");
        FileDialogAnswer answer;
        answer.action = c.chosen ? kFileDialogOpen : kFileDialogCancel;
        if (c.chosen) answer.files = {home.path() + "/" + c.chosen};
        AnswerNextFileDialog(answer);
        Key('o', cmdKey);
        {
            Presser presser(kDontSave);
            TurnToSlotZero();
            EXPECT_EQ(presser.questions, 1);
        }
        ProcessPendingEvents();
        ProcessPendingEvents();
        EXPECT_EQ(PrompterText(), c.replaced ? "Other script." : "Hello. Good evening.");
        EXPECT_EQ(gLiveDocument.changed, !c.replaced);
        Key('q', cmdKey);
        Presser presser(kCancel);
        TurnToSlotZero();
        EXPECT_EQ(presser.questions, c.replaced ? 0 : 1) << "a quit asks about unsaved changes only";
        gQuitting = false;
    }
}

TEST_F(SaveQuestions, AFileHandedInByTheDesktopAsksBeforeItReplacesTheText) {
    StartEdited();
    home.WriteFile("Other.txt", "Other script.");
    {
        Presser presser(kCancel);
        EXPECT_NE(OpenDocumentsEvent({home.path() + "/Other.txt"}), noErr);
        EXPECT_EQ(presser.questions, 1);
    }
    EXPECT_EQ(PrompterText(), "Hello. Good evening.");
    EXPECT_EQ(gLiveDocument.outName, "News.txt");
    {
        Presser presser(kSave);
        EXPECT_EQ(OpenDocumentsEvent({home.path() + "/Other.txt"}), noErr);
        EXPECT_EQ(presser.questions, 1);
    }
    EXPECT_EQ(FileText(News()), "Hello. Good evening.");
    EXPECT_EQ(gLiveDocument.outName, "Other.txt");
    EXPECT_EQ(std::string(*myTextResource, GetHandleSize(myTextResource)), "Other script.");
    EXPECT_EQ(PrompterText(), "Other script.");
}

// Save on the question about a script without a file asks for its name in the save dialog, and the script
// lands where the operator chose; Don't Save on the queue question lets go of the queue only.
TEST_F(SaveQuestions, SaveOfAnUntitledScriptAsksForItsNameAndDontSaveLetsGoOfTheQueueOnly) {
    StartEdited();
    gLiveDocument.outName.clear();
    gOutPath.clear();
    FileDialogAnswer saveAs;
    saveAs.action = kFileDialogSaveAs;
    saveAs.folder = home.path() + "/";
    saveAs.name = "Evening.txt";
    AnswerNextFileDialog(saveAs);
    const int dialogsBefore = CountFileDialogsRun();
    {
        Answerer answerer({kSave});
        EXPECT_TRUE(ReadyToReplaceText());
        EXPECT_EQ(answerer.asked, std::vector<SInt32>{kTextSaveQuestion});
    }
    EXPECT_EQ(CountFileDialogsRun(), dialogsBefore + 1) << "the save dialog asks for the name";
    EXPECT_EQ(FileText(home.path() + "/Evening.txt"), "Hello. Good evening.");
    EXPECT_EQ(gLiveDocument.outName, "Evening.txt");
    EXPECT_FALSE(gLiveDocument.changed);

    gLiveDocument.changed = true;
    gQueueIsDirty = true;
    {
        Answerer answerer({kDontSave});
        EXPECT_TRUE(DoSaveCancelDialog(kQueueSaveQuestion));
        EXPECT_EQ(answerer.asked, std::vector<SInt32>{kQueueSaveQuestion});
    }
    EXPECT_FALSE(gQueueIsDirty);
    EXPECT_TRUE(gLiveDocument.changed);
}

TEST_F(SaveQuestions, SavingWithShiftWritesTheScriptsOwnFileWithoutADialog) {
    StartEdited();
    const int dialogsBefore = CountFileDialogsRun();
    curEvent.modifiers = shiftKey;
    EXPECT_EQ(DoCommand(MakeMenuCommand(kFileMenuID, kSaveItem)), 0);
    curEvent.modifiers = 0;
    EXPECT_EQ(CountFileDialogsRun(), dialogsBefore);
    EXPECT_EQ(FileText(News()), "Hello. Good evening.");
    EXPECT_FALSE(gLiveDocument.changed);
}

} // namespace

// Syllable times tapped in the syllable-sync window are the script's changes: after Stop and closing the
// window, opening another script still asks first.
TEST_F(SaveQuestions, TappedSyllableTimesAreAskedAboutBeforeAnotherScriptOpens) {
    Start();
    home.WriteFile("Song.txt", "cat\rdog\rsun\rhat\rpen");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Song.txt"}), noErr);
    ASSERT_FALSE(gLiveDocument.changed);
    SetPref(gLivePreferences, kPrefLoopingText, 0);
    OpenSyllableSyncWindow();
    ASSERT_NE(gSyllableSyncWindowState.opened.dialog, nullptr);
    const auto press = [](SInt16 item) {
        EventRecord event{};
        MouseInSyllableSyncWindow(event, gSyllableSyncWindowState.opened.dialog, Point{0, 0}, item);
    };
    press(6); // record all: the countdown, then the taps
    PassTicks(320);
    ASSERT_TRUE(gRecordingTaps);
    for (int k = 0; k < 3; ++k) {
        PassTicks(20);
        PlatformEvent space{};
        space.kind = EventKind::KeyDown;
        space.charCode = ' ';
        space.when = TickCount();
        MyAppEventHandler(space, nullptr);
    }
    EXPECT_TRUE(gLiveDocument.changed);
    press(2); // stop
    PassTicks(10);
    PlatformEvent close{};
    close.kind = EventKind::WindowClose;
    close.window = gSyllableSyncWindowState.opened.window;
    MyWindowEventHandler(close, nullptr);
    PassTicks(10);
    ASSERT_EQ(gSyllableSyncWindowState.opened.window, nullptr);
    EXPECT_TRUE(gLiveDocument.changed);

    const int dialogsBefore = CountFileDialogsRun();
    Key('o', cmdKey);
    Presser presser(kCancel);
    TurnToSlotZero();
    EXPECT_EQ(presser.questions, 1);
    EXPECT_EQ(CountFileDialogsRun(), dialogsBefore);
    EXPECT_TRUE(gLiveDocument.changed);
}

// The macro editor's text is never lost by closing it: its close box asks whether to save changed text,
// Cancel keeps the editor with its text and the keys, Don't Save closes it, Save saves the text in the file
// chosen and closes it; unchanged text closes without a question.
TEST_F(SaveQuestions, ClosingTheMacroEditorWithChangesAsks) {
    Start();
    const std::string saved = home.path() + "/Greeting.txt";
    const struct {
        SInt16 answer;
        bool closes;
        const char* file; // what the file holds after, or null when none is written
    } cases[] = {
        {kCancel, false, nullptr},
        {kDontSave, true, nullptr},
        {kSave, true, "<Orvalis Macro>\n<M \"Greeting.macro\">\nSay \"hi\"\n<End>\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(saved);
        ASSERT_TRUE(OpenMacroEditWindow());
        const std::string text = "<Orvalis Macro>\r<M \"Greeting.macro\">\rSay \"hi\"\r<End>\r";
        AddMacroEditorText(text, 0);
        ASSERT_TRUE(MacroEditorTextChanged());
        FileDialogAnswer answer;
        answer.action = kFileDialogSaveAs;
        answer.folder = home.path() + "/";
        answer.name = "Greeting.txt";
        AnswerNextFileDialog(answer);
        {
            Presser presser(c.answer);
            DoGoAway(gMacroEditorState.opened.window);
            EXPECT_EQ(presser.questions, 1) << c.answer;
            EXPECT_EQ(presser.dialogID, kMacroSaveQuestion) << c.answer;
        }
        EXPECT_EQ(gMacroEditorState.opened.window == nullptr, c.closes) << c.answer;
        if (c.file)
            EXPECT_EQ(FileText(saved), c.file);
        else
            EXPECT_FALSE(std::filesystem::exists(saved)) << c.answer;
        if (!c.closes) {
            EXPECT_EQ(std::string(*WEGetText(MacroEditWEHandle), size_t(WEGetTextLength(MacroEditWEHandle))),
                      text);
            EXPECT_EQ(KeysWindow(), kMacroEditorWindowReference) << "the kept editor keeps the keys";
            CloseMacroEditorWindow(0);
        }
        ForgetFileDialogAnswers();
    }
    // Unchanged text closes at once.
    ASSERT_TRUE(OpenMacroEditWindow());
    Presser presser(kCancel);
    DoGoAway(gMacroEditorState.opened.window);
    EXPECT_EQ(presser.questions, 0);
    EXPECT_EQ(gMacroEditorState.opened.window, nullptr);
}

// A macro that closes the macro editor by sizing it to nothing closes it as its close box does: changed text
// is asked about first, and Cancel keeps the editor with its text.
TEST_F(SaveQuestions, AMacroSizingTheMacroEditorToNothingAsksLikeItsCloseBox) {
    Start();
    const std::string text = "<Orvalis Macro>\r<M \"Greeting.macro\">\rSay \"hi\"\r<End>\r";
    for (SInt16 answer : {kCancel, kDontSave}) {
        ASSERT_TRUE(OpenMacroEditWindow());
        AddMacroEditorText(text, 0);
        ASSERT_TRUE(MacroEditorTextChanged());
        MacroSlots size;
        for (SInt16 k : {0, 1, 2})
            size.p[k].given = true;
        size.p[0].number = size.p[1].number = 0;
        size.p[2].number = 4; // the macro editor
        MacroStruct macro;
        {
            Presser presser(answer);
            RunMacroCommand(198, size, &macro);
            EXPECT_EQ(presser.questions, 1) << answer;
            EXPECT_EQ(presser.dialogID, kMacroSaveQuestion) << answer;
        }
        EXPECT_EQ(gMacroEditorState.opened.window == nullptr, answer == kDontSave) << answer;
        if (gMacroEditorState.opened.window) {
            EXPECT_EQ(std::string(*WEGetText(MacroEditWEHandle), size_t(WEGetTextLength(MacroEditWEHandle))),
                      text);
            CloseMacroEditorWindow(0);
        }
    }
}

// Quitting with the macro editor's text changed asks about it first, before the script's changes: Cancel
// stops the quit and asks nothing more, the editor open with its text; Don't Save and Save (the macro
// written to the file chosen) go on to the script's question. A macro that quits with its answer set is
// answered by it, without a question shown.
TEST_F(SaveQuestions, QuittingWithAChangedMacroAsksAboutItBeforeTheScript) {
    StartEdited();
    const std::string text = "<Orvalis Macro>\r<M \"Greeting.macro\">\rSay \"hi\"\r<End>\r";
    const std::string saved = home.path() + "/Greeting.txt";
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText(text, 0);
    const struct {
        const char* what;
        SInt16 byMacro; // a macro quits with this answer set; 0: the user quits
        std::vector<SInt16> answers;
        std::vector<SInt32> asked;
        bool quits;
        const char* file; // what the macro's file holds after, or null when none is written
    } cases[] = {
        {"Cancel", 0, {kCancel}, {kMacroSaveQuestion}, false, nullptr},
        // A macro's preset answer is not the operator's: the question waits for the operator.
        {"a macro's Don't Save, then the operator's Cancel",
         kDontSave,
         {kCancel},
         {kMacroSaveQuestion},
         false,
         nullptr},
        {"Don't Save, then Cancel for the script",
         0,
         {kDontSave, kCancel},
         {kMacroSaveQuestion, kTextSaveQuestion},
         false,
         nullptr},
        {"Save, then Don't Save for the script",
         0,
         {kSave, kDontSave},
         {kMacroSaveQuestion, kTextSaveQuestion},
         true,
         "<Orvalis Macro>\n<M \"Greeting.macro\">\nSay \"hi\"\n<End>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(MacroEditorTextChanged());
        FileDialogAnswer answer;
        answer.action = kFileDialogSaveAs;
        answer.folder = home.path() + "/";
        answer.name = "Greeting.txt";
        AnswerNextFileDialog(answer);
        Answerer answerer(c.answers);
        if (c.byMacro) {
            MacroStruct macro;
            macro.dialogAnswer = c.byMacro;
            ExecuteMacroCommand(kCmdQuit, 0, nullptr, &macro, nullptr, 0);
        } else {
            Key('q', cmdKey);
        }
        ASSERT_TRUE(gQuitting);
        TurnToSlotZero();
        EXPECT_EQ(answerer.asked, c.asked);
        EXPECT_EQ(IsApplicationEventLoopQuitPending(), c.quits);
        EXPECT_EQ(gQuitting, c.quits);
        if (c.file)
            EXPECT_EQ(FileText(saved), c.file);
        else
            EXPECT_FALSE(std::filesystem::exists(saved));
        ForgetFileDialogAnswers();
        if (c.quits) break;
        ASSERT_NE(gMacroEditorState.opened.window, nullptr);
        EXPECT_EQ(std::string(*WEGetText(MacroEditWEHandle), size_t(WEGetTextLength(MacroEditWEHandle))),
                  text);
        EXPECT_TRUE(gLiveDocument.changed) << "the script's changes kept";
        EXPECT_EQ(PrompterText(), "Hello. Good evening.");
    }
}
