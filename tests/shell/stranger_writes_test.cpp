// Every command that writes a file or a stored set asks the operator first when a document's link or a
// running macro runs it, naming what it writes and where, and writes nothing when refused; the same line
// typed into the command window writes at once.
#include "foundation/app_paths.h"
#include "macro_commands.h"
#include "macros/command_lines.h"
#include "macros/line_tokens.h"
#include "macros/macro_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_tables.h"
#include "macros/param_matching.h"
#include "media/record_settings.h"
#include "media/scroll_export.h"
#include "platform/dialogs.h"
#include "platform/movie_writer.h"
#include "platform/pstring.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_record.h"
#include "program_fixture.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/scroll_to_file.h"
#include "session/shell_calls.h"
#include "shell/startup.h"
#include "support/dialog_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Runner { kTyped, kLink, kMacro };

const char* NameOf(Runner runner) {
    return runner == Runner::kTyped ? "typed" : runner == Runner::kLink ? "link" : "stranger's macro";
}

// Every file under the folder, by its path, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        files[it->path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The files that differ between two readings of a folder, for a failure's message.
std::string Differing(const std::map<std::string, std::string>& a,
                      const std::map<std::string, std::string>& b) {
    std::string names;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes) names += name + " ";
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) names += name + " ";
    return names;
}

// Refuses every dialog shown while it stands: Cancel (item 2), then the first item of one still in front (a
// message with OK alone).
class DialogRefuser {
  public:
    DialogRefuser() { InstallEventLoopTimer(0, 1.0 / 120, Look, this, &timer_); }
    ~DialogRefuser() { RemoveEventLoopTimer(timer_); }
    DialogRefuser(const DialogRefuser&) = delete;
    DialogRefuser& operator=(const DialogRefuser&) = delete;

  private:
    static void Look(EventLoopTimerRef, void* data) {
        auto* self = static_cast<DialogRefuser*>(data);
        DialogPtr dialog = GetDialogFromWindow(FrontNonFloatingWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) {
            self->seen_ = nullptr;
            return;
        }
        const bool again = dialog == self->seen_;
        self->seen_ = dialog;
        PressDialogItem(dialog, again ? 1 : 2);
    }
    EventLoopTimerRef timer_ = nullptr;
    DialogPtr seen_ = nullptr;
};

class StrangerWrites : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseFakeMovieWriters();
        // The user's pictures and videos folders are only looked up at start-up, never made.
        std::filesystem::create_directories(home.path() + "/Pictures");
        std::filesystem::create_directories(home.path() + "/Videos");
        Start();
        UseScript("Good evening.\r");
    }

    // The line run as the operator typed it, as a link's action, or as a command of a running macro.
    static void RunAs(Runner runner, const std::string& line) {
        if (runner != Runner::kMacro) {
            gLinkCommandRunning = runner == Runner::kLink;
            ParseCommand(line.data(), SInt32(line.size()));
            gLinkCommandRunning = false;
            return;
        }
        LineTokens tokens;
        const SInt16 last = ParseThisLine(line.data(), SInt32(line.size()), tokens);
        const SInt16 command = FindMacroCommand(tokens[0]);
        ASSERT_GE(command, 0) << line;
        MacroParam params[kMacroMaxParams];
        const SInt32 count = MatchCommandParams(command, tokens, last, 6, params, nullptr);
        MacroStruct stranger;
        SInt16 status = 0;
        ExecuteMacroCommand(command, count, params, &stranger, &status, 0);
    }

    // A running export is ended, its files closed.
    static void EndExport() {
        if (gScrollToFile) StopSaveToFile();
        if (gShow.mode) DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem));
        DrainFakeMovieWriters();
    }
};

TEST_F(StrangerWrites, EveryWriterAsksAStrangerFirstAndWritesNothingOnCancel) {
    const std::string pictures = GetAppPathFolder(kPictureDocumentsSlot);
    ASSERT_FALSE(pictures.empty());
    std::filesystem::create_directories(pictures);
    const std::string queues = GetAppPathFolder(14);
    const std::string scripts = GetAppPathFolder(kUserScriptsSlot);
    const std::string movies = MakeUserMediaFolder(15);
    ASSERT_FALSE(queues.empty() || scripts.empty() || movies.empty());
    {
        std::ofstream(pictures + "holiday.jpg") << "the user's own picture";
        std::ofstream(queues + "Show.queue") << "the user's own queue";
        std::ofstream(scripts + "Talk.txt") << "the user's own talk";
    }

    // The first command line read loads the macro tables, making their record in the preferences file as any
    // first use does: that is done before the files are compared.
    GetFunctions();

    struct Case {
        const char* line;
        const char* before;    // typed first, as the operator would
        const char* named;     // what the question names
        const char* replacing; // what it says it replaces; empty when nothing is there
    };
    const Case cases[] = {
        {"SaveText \"Talk.txt\"", "", "\"Talk.txt\" among your scripts", "replacing the file there"},
        {"SaveText \"New talk.txt\"", "", "\"New talk.txt\" among your scripts", ""},
        {"SavePicture \"holiday.jpg\"", "", "\"holiday.jpg\" in the folder \"Pictures\"",
         "replacing the file there"},
        {"SavePicture", "", "\"Snapshot", ""},
        {"SaveQueue \"Show.queue\"", "NewQueue", "the queue as \"Show.queue\" in the folder \"Library\"",
         "replacing the file there"},
        {"SaveSettingsAs \"Mine\"", "", "the set \"Mine\" among your settings sets", ""},
        {"SaveSettingsNow", "", "those the program starts with", "replacing those saved before"},
        {"SaveMovie \"take.mov\"", "", "the movie \"take.mov\"", ""},
        {"SavePictures \"frame\"", "", "pictures from \"frame000000", ""},
    };
    for (const Case& c : cases) {
        for (const Runner runner : {Runner::kLink, Runner::kMacro, Runner::kTyped}) {
            SCOPED_TRACE(std::string(c.line) + ", " + NameOf(runner));
            if (c.before[0]) RunAs(Runner::kTyped, c.before);
            // The settings saved now differ from those the program has on disk.
            SetPref(gLivePreferences, kPrefLoopingText, GetPref(gThePreferences, kPrefLoopingText) ? 0 : 1);
            gPrefsChanged = true;
            const auto before = FilesUnder(home.path());
            std::vector<std::string> asked;
            const DialogPlayer player({[&](DialogPtr d) {
                asked.push_back(ItemTextOf(d, kMacroDialogMessageItem));
                PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, kReturnCharCode, kKeyReturn, 0);
                return true;
            }});
            RunAs(runner, c.line);
            const bool exporting = gMovieReady || gSequenceReady;
            EndExport();
            const auto after = FilesUnder(home.path());
            if (runner == Runner::kTyped) {
                EXPECT_TRUE(asked.empty()) << asked.front();
                EXPECT_TRUE(after != before || exporting) << "the operator's own line writes at once";
                continue;
            }
            ASSERT_EQ(asked.size(), 1u) << "one question";
            const std::string who = runner == Runner::kLink ? "A link wants to " : "A macro wants to ";
            EXPECT_EQ(asked[0].rfind(who, 0), 0u) << asked[0];
            EXPECT_NE(asked[0].find(c.named), std::string::npos) << asked[0];
            if (c.replacing[0])
                EXPECT_NE(asked[0].find(c.replacing), std::string::npos) << asked[0];
            else
                EXPECT_EQ(asked[0].find("replacing"), std::string::npos) << asked[0];
            EXPECT_FALSE(exporting) << "Return refuses";
            EXPECT_TRUE(after == before)
                << "Return refuses: nothing written, not " << Differing(before, after);
        }
    }
}

// A command added to the table that writes a file or a stored set without asking is caught here, whatever
// its name: every command, run by a link with its parameters left out, leaves the files under
// the home as they were while each question it asks (and each dialog it opens) is refused. Printing and
// quitting are left out: the printer's own dialogs wait for a person, and quitting ends the program.
TEST_F(StrangerWrites, NoCommandWritesForAStrangerWhoIsRefused) {
    GetFunctions();
    for (SInt16 command = 0; command < SInt16(kMacroCommandCount); ++command) {
        if (command == kCmdPrintText || command == kCmdQuit) continue;
        SCOPED_TRACE(kMacroCommandNames[command].name);
        const auto before = FilesUnder(home.path());
        {
            const DialogRefuser refuser;
            SInt16 status = 0;
            gLinkCommandRunning = true;
            ExecuteMacroCommand(command, 0, nullptr, nullptr, &status, 0);
            gLinkCommandRunning = false;
            EndExport();
        }
        const auto after = FilesUnder(home.path());
        EXPECT_TRUE(after == before) << "written without asking: " << Differing(before, after);
    }
}

// OK lets the stranger's write go ahead, and Escape at the question stops the macro that asked.
TEST_F(StrangerWrites, OnlyOKWritesAndEscapeAlsoStopsTheMacro) {
    const std::string pictures = GetAppPathFolder(kPictureDocumentsSlot);
    std::filesystem::create_directories(pictures);
    std::ofstream(pictures + "holiday.jpg") << "the user's own picture";
    {
        const DialogPlayer player({[](DialogPtr d) {
            PressDialogItem(d, kMacroDialogOKItem);
            return true;
        }});
        RunAs(Runner::kLink, "SavePicture \"holiday.jpg\"");
    }
    const auto written = FilesUnder(pictures);
    ASSERT_EQ(written.count(pictures + "holiday.jpg"), 1u);
    EXPECT_EQ(UInt8(written.at(pictures + "holiday.jpg")[0]), 0xFF) << "a picture of the window";

    const DialogPlayer player({[](DialogPtr d) {
        PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, kEscapeCharCode, kKeyEscape, 0);
        return true;
    }});
    RunAs(Runner::kMacro, "SavePicture \"evening.jpg\"");
    EXPECT_TRUE(MacroDialogStopped());
    EXPECT_EQ(FilesUnder(pictures).size(), 1u);
}

// A recording's name that would lead out of the movies folder is refused in words before anyone is asked
// about it, whoever runs the line and whether the record window is open or not: no question offers it.
TEST_F(StrangerWrites, ARecordingNamedOutOfTheMoviesFolderIsRefusedBeforeAnyQuestion) {
    for (const bool windowOpen : {false, true})
        for (const Runner runner : {Runner::kLink, Runner::kMacro, Runner::kTyped}) {
            SCOPED_TRACE(std::string(NameOf(runner)) + (windowOpen ? ", the window open" : ""));
            if (windowOpen) RunAs(Runner::kTyped, "RecordWindow open");
            std::vector<std::string> asked;
            ClearRecordedErrorMessages();
            {
                const DialogPlayer player({[&](DialogPtr d) {
                    asked.push_back(ItemTextOf(d, kMacroDialogMessageItem));
                    PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, kReturnCharCode, kKeyReturn, 0);
                    return true;
                }});
                RunAs(runner, "RecordWindow recording \"../take\"");
            }
            EXPECT_TRUE(asked.empty()) << asked.front();
            ASSERT_EQ(RecordedErrorMessages().size(), 1u);
            EXPECT_NE(RecordedErrorMessages()[0].find("../take.mov"), std::string::npos)
                << RecordedErrorMessages()[0];
            EXPECT_NE(RecordedErrorMessages()[0].find("cannot be a recording's name"), std::string::npos)
                << RecordedErrorMessages()[0];
            EXPECT_FALSE(gSoundRecordingRunning);
        }
}

// A stranger's settings hold for the session, but only those the operator agreed to are kept when the
// program quits: the settings meant to outlive it (saving at quit, a media folder) are asked about, and any
// other the stranger changed goes back to the operator's own value in the file written at quit. The
// operator's own lines change the same settings at once, and are kept.
TEST_F(StrangerWrites, AStrangersSettingsAreKeptAtQuitOnlyWhenTheOperatorAgreed) {
    const std::string theirs = home.path() + "/inbox/theirs", agreed = home.path() + "/Shows/pictures";
    std::filesystem::create_directories(theirs);
    std::filesystem::create_directories(agreed);
    GetFunctions();
    // Each question that comes up is answered alike.
    const auto answering = [](SInt16 item, std::vector<std::string>* asked) {
        const auto answer = [item, asked](DialogPtr d) {
            // A question already answered may still be in front on the next pass: it is answered once.
            const std::string message = ItemTextOf(d, kMacroDialogMessageItem);
            if (!asked->empty() && asked->back() == message) return false;
            asked->push_back(message);
            if (item == kMacroDialogOKItem)
                PressDialogItem(d, kMacroDialogOKItem);
            else
                PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, kReturnCharCode, kKeyReturn, 0);
            return true;
        };
        return DialogPlayer({answer, answer, answer});
    };
    const auto picturesFolder = [](const PrefsRecord& record) {
        Str255 folder;
        GetPrefString(record, kPrefPicturesFolder, folder);
        return std::string(PStringView(folder));
    };
    const auto stored = [] {
        PrefsRecord record = gDefaultPreferences;
        EXPECT_EQ(DoGetPreferences(&record, kPrefsKindMain, nullptr), noErr);
        return record;
    };

    // The operator's own line turns saving at quit on at once.
    std::vector<std::string> asked;
    {
        const DialogPlayer player = answering(kMacroDialogCancelItem, &asked);
        RunAs(Runner::kTyped, "SavePreferencesAtQuit on");
    }
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(GetPref(gThePreferences, kPrefSavePrefsAtQuit), 1);
    const std::string usersPictures = picturesFolder(gThePreferences);
    const SInt16 usersChime = GetPref(gThePreferences, kPrefChime);

    for (const Runner runner : {Runner::kLink, Runner::kMacro}) {
        SCOPED_TRACE(NameOf(runner));
        asked.clear();
        {
            const DialogPlayer player = answering(kMacroDialogCancelItem, &asked);
            RunAs(runner, "SavePreferencesAtQuit off");
            RunAs(runner, "MediaFolder pictures \"" + theirs + "\"");
            // A setting of the show holds for the session without a question.
            RunAs(runner, std::string("Chime ") + (usersChime ? "off" : "on"));
        }
        ASSERT_EQ(asked.size(), 2u) << "a question for each setting meant to outlive the program";
        EXPECT_NE(asked[0].find("wants to stop your settings being saved when the program quits"),
                  std::string::npos)
            << asked[0];
        EXPECT_NE(asked[1].find("the folder of your pictures, kept for the next time the program starts"),
                  std::string::npos)
            << asked[1];
        EXPECT_NE(asked[1].find("theirs"), std::string::npos) << asked[1];
        EXPECT_EQ(GetPref(gThePreferences, kPrefSavePrefsAtQuit), 1) << "Return refuses";
        EXPECT_EQ(picturesFolder(gThePreferences), usersPictures) << "Return refuses";
        EXPECT_NE(GetPref(gThePreferences, kPrefChime), usersChime) << "the show's setting holds for now";
        gPrefsChanged = true;
        WriteChangedPreferences();
        const PrefsRecord kept = stored();
        EXPECT_EQ(GetPref(kept, kPrefChime), usersChime) << "the stranger's setting is not kept at quit";
        EXPECT_EQ(picturesFolder(kept), usersPictures);
        EXPECT_EQ(GetPref(kept, kPrefSavePrefsAtQuit), 1);
        // The operator's own change of the same setting afterwards is the operator's, and is kept.
        RunAs(Runner::kTyped, std::string("Chime ") + (usersChime ? "off" : "on"));
        RunAs(Runner::kTyped, std::string("Chime ") + (usersChime ? "on" : "off"));
        gPrefsChanged = true;
        WriteChangedPreferences();
        EXPECT_EQ(GetPref(stored(), kPrefChime), usersChime);
    }

    // A stranger the operator lets change the pictures folder has it kept at quit.
    asked.clear();
    {
        const DialogPlayer player = answering(kMacroDialogOKItem, &asked);
        RunAs(Runner::kMacro, "MediaFolder pictures \"" + agreed + "\"");
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(picturesFolder(gThePreferences), usersPictures);
    gPrefsChanged = true;
    WriteChangedPreferences();
    EXPECT_EQ(picturesFolder(stored()), picturesFolder(gThePreferences)) << "agreed, it is kept";
    EXPECT_NE(picturesFolder(stored()).find("pictures"), std::string::npos);
}

} // namespace
