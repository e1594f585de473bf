// A macro's preset answer never answers a question about the operator's own work: a settings set a
// stranger's macro or a link chooses over changed settings asks the operator whether to save them, the stored
// settings stay as they were until the operator answers, and Save stores the operator's own, never the
// stranger's; the questions about the operator's files (the script's, the queue's and the macro text's save
// questions, a save over a file another program changed or removed or over what came in of it as '?' or in
// part, Revert) wait for the operator, and nothing lands on disk or is let go until the operator answers.
#include "program_fixture.h"

#include "macros/command_lines.h"
#include "macros/line_tokens.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/param_matching.h"
#include "media/media_windows.h"
#include "platform/dialogs.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/preference_sets.h"
#include "prefs/prefs_changed.h"
#include "prefs/strangers_settings.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/preset_answers.h"
#include "session/script_queue_state.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/input_dispatch.h"
#include "shell/periodic_timer.h"
#include "shell/settings_save_question.h"
#include "support/prompter_text.h"
#include "support/question_answerer.h"
#include "textengine/text_engine.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Runner { kLink, kMacro };

// Presses `item` on every question that comes to the front, as the operator would, noting each one.
struct Presser {
    SInt16 item = 0;
    std::vector<SInt32> asked;
    EventLoopTimerRef timer = nullptr;

    static void Look(EventLoopTimerRef timer, void* data) {
        auto* self = static_cast<Presser*>(data);
        SetEventLoopTimerNextFireTime(timer, 0);
        DialogPtr dialog = GetDialogFromWindow(FrontNonFloatingWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) return;
        self->asked.push_back(GetWRefCon(GetDialogWindow(dialog)));
        PressDialogItem(dialog, self->item);
    }
    explicit Presser(SInt16 answer) : item(answer) { InstallEventLoopTimer(0, 0, Look, this, &timer); }
    ~Presser() { RemoveEventLoopTimer(timer); }
};

// The lines run one after another by one stranger: a document's link, or a running macro.
void RunLines(Runner runner, const std::vector<std::string>& lines) {
    MacroStruct macro;
    // A macro runs its commands with the program knowing that one runs.
    if (runner == Runner::kMacro) ++gMacroRunning;
    for (const std::string& line : lines) {
        if (runner == Runner::kLink) {
            gLinkCommandRunning = true;
            ParseCommand(line.data(), SInt32(line.size()), CommandLineSource::kLink);
            gLinkCommandRunning = false;
            continue;
        }
        LineTokens tokens;
        const SInt16 last = ParseThisLine(line.data(), SInt32(line.size()), tokens);
        const SInt16 command = FindMacroCommand(tokens[0]);
        ASSERT_GE(command, 0) << line;
        MacroParam params[kMacroMaxParams];
        const SInt32 count = MatchCommandParams(command, tokens, last, 6, params, nullptr);
        SInt16 status = 0;
        ExecuteMacroCommand(command, count, params, &macro, &status, 0);
    }
    // The commands the lines deferred until the save questions are answered run on the timer's slot 0,
    // while the macro still runs.
    breakitup = kDeferredCommandSlot + 1;
    for (int call = 0; call < kRoundRobinSlots; ++call)
        TimerAction();
    if (runner == Runner::kMacro) --gMacroRunning;
}

// The main record stored in the preferences file (the live record when none is stored).
PrefsRecord StoredSettings() {
    PrefsRecord stored;
    CopyPreferences(&gThePreferences, &stored);
    EXPECT_EQ(DoGetPreferences(&stored, kPrefsKindMain, nullptr), noErr);
    return stored;
}

TEST_F(ProgramTest, APresetAnswerNeverSavesTheOperatorsSettingsForThem) {
    enum : SInt16 { kSave = 1, kCancel = 2 };
    struct Case {
        Runner runner;
        SInt16 answer;
    };
    Start();
    const SInt16 capitals = GetPref(gThePreferences, kPrefScrollInCapitals);
    const SInt16 mirror = GetPref(gThePreferences, kPrefMirror);
    for (const Case c : {Case{Runner::kMacro, kCancel}, Case{Runner::kLink, kCancel},
                         Case{Runner::kMacro, kSave}, Case{Runner::kLink, kSave}}) {
        const std::string name = std::string(c.runner == Runner::kLink ? "a link" : "a stranger's macro") +
                                 (c.answer == kSave ? ", operator saves" : ", operator cancels");
        SCOPED_TRACE(name);
        // The operator's one unsaved setting.
        ChangePref(kPrefMirror, SInt16(!mirror));
        const PrefsRecord stored = StoredSettings();
        std::vector<SInt32> asked;
        {
            Presser presser(c.answer);
            RunLines(c.runner, {capitals ? "ScrollInCapitals off" : "ScrollInCapitals on", "DialogAnswer 1",
                                "UseSettings \"Large white\""});
            asked = presser.asked;
        }
        EXPECT_EQ(gAutoDialogAnswer, 0);
        ASSERT_EQ(asked, std::vector<SInt32>{kSettingsSaveQuestion}) << "the operator is asked, once";
        if (c.answer == kCancel) {
            const PrefsRecord now = StoredSettings();
            EXPECT_EQ(std::memcmp(now.bytes, stored.bytes, kPrefsRecordBytes), 0)
                << "the stored settings as they were";
            EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), SInt16(!mirror))
                << "the operator's setting stays";
        } else {
            const PrefsRecord kept = StoredSettings();
            EXPECT_EQ(GetPref(kept, kPrefMirror), SInt16(!mirror)) << "the operator's own setting is stored";
            EXPECT_EQ(GetPref(kept, kPrefScrollInCapitals), capitals) << "never the stranger's";
        }
        // Back to the settings the operator started with, all the operator's own and stored, for the next
        // case.
        ChangePref(kPrefMirror, mirror);
        ChangePref(kPrefScrollInCapitals, capitals);
        AdoptAllSettings();
        ASSERT_EQ(SavePreferencesNow(), noErr);
    }
}

// The bytes of a file, or nothing when there is no file.
std::optional<std::string> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The questions about the operator's files, each brought up by a stranger who set beforehand the answer
// that would write over or throw away the operator's work. Each waits for the operator; answered Cancel
// (after Save where the save question leads to it), the files on disk, the script, the queue and the macro
// editor's text are as they were.
TEST_F(ProgramTest, APresetAnswerNeverAnswersAQuestionAboutTheOperatorsFiles) {
    enum : SInt16 { kSave = 1, kDontSave = 3 };
    enum class Kept { kScript, kQueue, kMacroText };
    struct Case {
        const char* name;
        const char* file;     // the script, opened (and its characters let in where asked)
        const char* contents; // its bytes
        Kept kept;            // what was changed and must stay
        std::function<void(const std::string& path)> otherProgram; // what it does to the file meanwhile
        SInt16 preset;                                             // the stranger's answer
        const char* road;
        std::vector<SInt16> answers; // the operator's, before the Cancel of the last question
        std::vector<SInt32> asked;
    };
    const auto untouched = [](const std::string&) {};
    const auto appended = [](const std::string& path) {
        std::ofstream(path, std::ios::binary | std::ios::app) << "Late news.\n";
    };
    const auto removed = [](const std::string& path) { std::filesystem::remove(path); };
    const char* news = "Good evening.\n";
    const std::vector<Case> cases = {
        {"the script's save question",
         "News.txt",
         news,
         Kept::kScript,
         untouched,
         kSave,
         "NewText",
         {},
         {kTextSaveQuestion}},
        {"the queue's save question",
         "News.txt",
         news,
         Kept::kQueue,
         untouched,
         kDontSave,
         "NewQueue",
         {},
         {kQueueSaveQuestion}},
        {"the macro text's save question",
         "News.txt",
         news,
         Kept::kMacroText,
         untouched,
         kDontSave,
         "Quit",
         {},
         {kMacroSaveQuestion}},
        {"Revert",
         "News.txt",
         news,
         Kept::kScript,
         untouched,
         kRevertQuestionRevertItem,
         "RevertText",
         {},
         {kRevertQuestion}},
        {"a save over a file another program changed",
         "News.txt",
         news,
         Kept::kScript,
         appended,
         kChangedOnDiskReplaceItem,
         "NewText",
         {kSave},
         {kTextSaveQuestion, kChangedOnDiskQuestion}},
        {"a save over a file another program removed",
         "News.txt",
         news,
         Kept::kScript,
         removed,
         kChangedOnDiskReplaceItem,
         "NewText",
         {kSave},
         {kTextSaveQuestion, kRemovedOnDiskQuestion}},
        {"a save over characters that came in as '?'",
         "Greek.txt",
         "\xCE\xB1\xCE\xB2 words\n",
         Kept::kScript,
         untouched,
         kSave,
         "NewText",
         {kSave},
         {kTextSaveQuestion, kReplaceUnheldQuestion}},
        {"a save over damaged rich text read in part",
         "Cut.rtf",
         "{\\rtf1\\ansi Hello {\\b bo",
         Kept::kScript,
         untouched,
         kSave,
         "NewText",
         {kSave},
         {kTextSaveQuestion, kReplacePartQuestion}},
    };
    Start();
    for (const Runner runner : {Runner::kMacro, Runner::kLink}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (runner == Runner::kLink ? ", by a link" : ", by a macro"));
            const std::string path = home.path() + "/" + c.file;
            home.WriteFile(c.file, c.contents);
            {
                // The operator opens the script and lets in what it cannot hold.
                Answerer opening({kUnheldOpenItem});
                ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
            }
            ASSERT_EQ(gLiveDocument.outName, c.file);
            switch (c.kept) {
            case Kept::kScript:
                WESetSelection(0, 0, 0, ScrollWEHandle);
                for (const char key : std::string("LIVE ")) {
                    PlatformEvent event{};
                    event.kind = EventKind::KeyDown;
                    event.charCode = UInt8(key);
                    DoKeyDown(event);
                }
                ASSERT_TRUE(gLiveDocument.changed);
                break;
            case Kept::kQueue:
                DoNewQueue();
                ASSERT_TRUE(gQueueIsDirty);
                break;
            case Kept::kMacroText:
                ASSERT_TRUE(OpenMacroEditWindow());
                AddMacroEditorText("<Orvalis Macro>\r<M \"Greeting.macro\">\rSay \"hi\"\r<End>\r", 0);
                ASSERT_TRUE(MacroEditorTextChanged());
                break;
            }
            const std::string script = PrompterText();
            c.otherProgram(path);
            const std::optional<std::string> onDisk = FileBytes(path);
            const auto folder = [this] {
                std::vector<std::string> names;
                for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
                    names.push_back(entry.path().string());
                return names;
            };
            const std::vector<std::string> files = folder();
            std::vector<SInt32> asked;
            {
                Answerer answerer(c.answers);
                RunLines(runner, {"DialogAnswer " + std::to_string(c.preset), c.road});
                asked = answerer.asked;
            }
            EXPECT_EQ(asked, c.asked) << "each question waits for the operator";
            EXPECT_EQ(FileBytes(path), onDisk) << "the file on disk as it was";
            EXPECT_EQ(folder(), files) << "no file written anywhere";
            EXPECT_EQ(gLiveDocument.outName, c.file);
            EXPECT_EQ(PrompterText(), script) << "the script as the operator left it";
            EXPECT_FALSE(gQuitting);
            switch (c.kept) {
            case Kept::kScript:
                EXPECT_TRUE(gLiveDocument.changed);
                break;
            case Kept::kQueue:
                EXPECT_NE(gQueue, nullptr);
                EXPECT_TRUE(gQueueIsDirty);
                break;
            case Kept::kMacroText:
                EXPECT_TRUE(MacroEditorTextChanged());
                break;
            }
            // Everything let go for the next case, asking nothing.
            RunLines(runner, {"DialogAnswer 0"});
            gLiveDocument.changed = false;
            gQueueIsDirty = false;
            if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
        }
    }
}

// The settings question a stranger's macro or a document's link brings up says who asks, and Return there
// (its default) gives Cancel, which changes nothing: neither the stored settings nor the operator's own
// change. Brought up by the operator's own choice of a set, it says nothing of a stranger and Save stays its
// default.
TEST_F(ProgramTest, TheSettingsQuestionAStrangerBringsUpSaysSoAndDefaultsToChangingNothing) {
    Start();
    const SInt16 mirror = GetPref(gThePreferences, kPrefMirror);
    struct Seen {
        SInt16 defaultItem = 0;
        std::string said;
    };
    // Notes the question in front, then presses its default item as Return does.
    struct Returner {
        std::vector<Seen> seen;
        EventLoopTimerRef timer = nullptr;
        static void Look(EventLoopTimerRef timer, void* data) {
            auto* self = static_cast<Returner*>(data);
            SetEventLoopTimerNextFireTime(timer, 0);
            DialogPtr dialog = GetDialogFromWindow(FrontNonFloatingWindow());
            if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) return;
            self->seen.push_back({GetDialogDefaultItem(dialog), DialogItemTextUtf8(dialog, 6)});
            PressDialogItem(dialog, GetDialogDefaultItem(dialog) ? GetDialogDefaultItem(dialog) : SInt16(2));
            HideWindow(GetDialogWindow(dialog));
        }
        Returner() { InstallEventLoopTimer(0, 0, Look, this, &timer); }
        ~Returner() { RemoveEventLoopTimer(timer); }
    };
    const struct {
        Runner runner;
        const char* says;
    } cases[] = {{Runner::kMacro, "A running macro asks this."},
                 {Runner::kLink, "A link in the document asks this."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ChangePref(kPrefMirror, SInt16(!mirror));
        const PrefsRecord stored = StoredSettings();
        std::vector<Seen> seen;
        {
            Returner returner;
            RunLines(c.runner, {"UseSettings \"Large white\""});
            seen = returner.seen;
        }
        ASSERT_EQ(seen.size(), 1u) << "the operator is asked, once";
        EXPECT_EQ(seen[0].defaultItem, 2) << "Cancel is the default";
        EXPECT_EQ(seen[0].said.find(c.says), 0u) << seen[0].said;
        EXPECT_EQ(std::memcmp(StoredSettings().bytes, stored.bytes, kPrefsRecordBytes), 0)
            << "Return stores nothing";
        EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), SInt16(!mirror)) << "the operator's setting stays";
        ChangePref(kPrefMirror, mirror);
        AdoptAllSettings();
        ASSERT_EQ(SavePreferencesNow(), noErr);
    }
    // The operator's own choice: Save is the default, and no stranger is named.
    ChangePref(kPrefMirror, SInt16(!mirror));
    std::vector<Seen> seen;
    {
        Returner returner;
        ReadyToReplaceSettings("Large white");
        seen = returner.seen;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].defaultItem, 1);
    EXPECT_EQ(seen[0].said.find("asks this"), std::string::npos) << seen[0].said;
    ChangePref(kPrefMirror, mirror);
}

} // namespace
