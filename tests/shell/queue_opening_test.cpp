// Opening ".queue" files as the document: a good queue brings its first script, a damaged one is
// reported once and the queue and script already open stay as they were.
#include "foundation/error_dialog.h"
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/file_dialogs.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/menu_slots.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/input_dispatch.h"
#include "shell/menus.h"
#include "shell/program_fixture.h"
#include "shell/queue_save_question.h"
#include "shell/script_documents.h"
#include "support/menu_texts.h"
#include "support/question_answerer.h"
#include "support/temp_dir.h"
#include "textengine/text_engine.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

class QueueOpening : public ProgramTest {
  protected:
    void TearDown() override {
        DisposeQueue();
        ProgramTest::TearDown();
    }
    TempDir dir;
};

TEST_F(QueueOpening, DamagedQueueFileLeavesTheOpenQueueAndScript) {
    const std::string folder = dir.path() + "/";
    for (const char* name : {"One.txt", "Two.txt"})
        std::ofstream(folder + name, std::ios::binary) << "Script " << name << "\r";
    Handle queue = CreateNewQueue(2);
    SetQueueElementFile(queue, 0, "One.txt", folder);
    SetQueueElementFile(queue, 1, "Two.txt", folder);
    std::vector<UInt8> file;
    ASSERT_EQ(MakeQueueFile(queue, {}, file), noErr);
    DisposeHandle(queue);
    ASSERT_EQ(WriteFileAtomically(folder + "Show.queue", file), noErr);

    ASSERT_EQ(DoOpen(folder + "Show.queue"), 1);
    ASSERT_NE(gQueue, nullptr);
    EXPECT_EQ(GetQueueElementCount(gQueue), 2);
    EXPECT_EQ(gLiveDocument.outName, "One.txt");
    const Handle openQueue = gQueue;

    // The count claims more elements than the file holds.
    std::vector<UInt8> bad(780 + 1060, 0);
    bad[771] = 9;
    ASSERT_EQ(WriteFileAtomically(folder + "Bad.queue", bad), noErr);
    ClearRecordedErrorMessages();
    EXPECT_LT(DoOpen(folder + "Bad.queue"), 0);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(gQueue, openQueue);
    EXPECT_EQ(GetQueueElementCount(gQueue), 2);
    EXPECT_EQ(gLiveDocument.outName, "One.txt");
    EXPECT_EQ(gPathSpec, folder + "Show.queue");
}

// A script saved under a new name while a queue is open is listed in Open Recent below the queue, which
// stays the file reloaded at start-up; a quick save of a queue's script lists that script too.
TEST_F(QueueOpening, AScriptSavedWhileAQueueIsOpenIsAmongTheRecentFiles) {
    const std::string folder = dir.path() + "/";
    for (const char* name : {"One.txt", "Two.txt"})
        std::ofstream(folder + name, std::ios::binary) << "Script " << name << "\r";
    Handle queue = CreateNewQueue(2);
    SetQueueElementFile(queue, 0, "One.txt", folder);
    SetQueueElementFile(queue, 1, "Two.txt", folder);
    std::vector<UInt8> file;
    ASSERT_EQ(MakeQueueFile(queue, {}, file), noErr);
    DisposeHandle(queue);
    ASSERT_EQ(WriteFileAtomically(folder + "Show.queue", file), noErr);
    Start();
    ASSERT_EQ(DoOpen(folder + "Show.queue"), 1);
    ASSERT_NE(gQueue, nullptr);

    FileDialogAnswer answer;
    answer.action = kFileDialogSaveAs;
    answer.folder = folder;
    answer.name = "s5_close.txt";
    AnswerNextFileDialog(answer);
    DoCommand(MakeMenuCommand(kFileMenuID, kSaveItem));
    ProcessPendingEvents();
    ASSERT_TRUE(std::filesystem::exists(folder + "s5_close.txt"));
    ASSERT_NE(gQueue, nullptr) << "the queue stays the document";
    const std::vector<std::string> items = MenuItemTexts(MenuResToMenuRef(kRecentFilesMenuID));
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], "Show.queue");
    EXPECT_EQ(items[1], "s5_close.txt");
}

// The same from the recent files: a queue file damaged since it was listed leaves the open queue and script.
TEST_F(QueueOpening, ARecentQueueFileDamagedSinceLeavesTheOpenQueueAndScript) {
    Start();
    const std::string folder = dir.path() + "/";
    std::ofstream(folder + "One.txt", std::ios::binary) << "Script one\r";
    Handle queue = CreateNewQueue(1);
    SetQueueElementFile(queue, 0, "One.txt", folder);
    std::vector<UInt8> file;
    ASSERT_EQ(MakeQueueFile(queue, {}, file), noErr);
    DisposeHandle(queue);
    ASSERT_EQ(WriteFileAtomically(folder + "Show.queue", file), noErr);
    ASSERT_EQ(DoOpen(folder + "Show.queue"), 1);
    const Handle openQueue = gQueue;
    ASSERT_NE(openQueue, nullptr);
    AddToRecentFiles();

    std::vector<UInt8> bad(780 + 1060, 0);
    bad[771] = 9;
    ASSERT_EQ(WriteFileAtomically(folder + "Show.queue", bad), noErr);
    ClearRecordedErrorMessages();
    LoadRecentFile(0);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(gQueue, openQueue);
    EXPECT_EQ(gLiveDocument.outName, "One.txt");
}

TEST_F(QueueOpening, SaveOnTheQueueQuestionWritesTheQueueWhereChosenAndNotOverTheScript) {
    Start();
    const std::string folder = dir.path() + "/";
    std::ofstream(folder + "One.txt", std::ios::binary) << "Script one\r";
    ASSERT_EQ(DoOpen(folder + "One.txt"), 1);
    DisposeQueue();
    gQueue = CreateNewQueue(1);
    SetQueueElementFile(gQueue, 0, "One.txt", folder);
    SetQueueFileName(gQueue, "Show.queue", folder);
    gQueueIsDirty = true;

    // The operator saves, and keeps the name and folder the save dialog offers.
    FileDialogAnswer saveAs;
    saveAs.action = kFileDialogSaveAs;
    saveAs.folder = folder;
    saveAs.name = "Show.queue";
    AnswerNextFileDialog(saveAs);
    {
        Answerer answerer({1}); // Save
        EXPECT_TRUE(ReadyToReplaceQueue());
        EXPECT_EQ(answerer.asked, std::vector<SInt32>{kQueueSaveQuestion});
    }
    EXPECT_FALSE(gQueueIsDirty);
    EXPECT_EQ(gLiveDocument.outName, "One.txt");
    std::vector<UInt8> script;
    ASSERT_EQ(ReadWholeFile(folder + "One.txt", script), noErr);
    EXPECT_EQ(std::string(script.begin(), script.end()), "Script one\r");
    Handle saved = LoadQueueFile("Show.queue", folder);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(GetQueueElementName(saved, 0), "One.txt");
    DisposeHandle(saved);
}

// A quick save in a queue writes the script on air to its own file and nothing else: the queue stays the
// document, on the same script, with its mark; a save with nothing changed rewrites no file; the recent files
// name the queue, never a script as a queue.
TEST_F(QueueOpening, AQuickSaveWritesTheScriptOnAirAndKeepsTheQueuesPlace) {
    Start();
    const std::string folder = dir.path() + "/";
    const char* names[] = {"One.txt", "Two.txt", "Three.txt"};
    Handle queue = CreateNewQueue(3);
    for (SInt32 i = 0; i < 3; ++i) {
        std::ofstream(folder + names[i], std::ios::binary) << "Script " << names[i] << "\r";
        SetQueueElementFile(queue, i, names[i], folder);
    }
    std::vector<UInt8> file;
    ASSERT_EQ(MakeQueueFile(queue, {}, file), noErr);
    DisposeHandle(queue);
    ASSERT_EQ(WriteFileAtomically(folder + "Show.queue", file), noErr);
    ASSERT_EQ(DoOpen(folder + "Show.queue"), 1);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kFileMenuID, kNextScriptItem)), 0);
    ASSERT_EQ(gDocument.currentScriptItem, 2);
    const auto stateOfFolder = [&] {
        std::map<std::string, std::filesystem::file_time_type> state;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            state[entry.path().filename().string()] = entry.last_write_time();
        return state;
    };
    const auto before = stateOfFolder();
    const auto quickSave = [] {
        curEvent.modifiers = shiftKey;
        DoCommand(MakeMenuCommand(kFileMenuID, kSaveItem));
        curEvent.modifiers = 0;
    };
    const auto expectOnSecond = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(gDocument.currentScriptItem, 2);
        EXPECT_EQ(gLiveDocument.outName, "Two.txt");
        EXPECT_EQ(gPathSpec, folder + "Show.queue");
        MenuRef scripts = GetProgramMenu(kScriptsMenuSlot);
        ASSERT_NE(scripts, nullptr);
        EXPECT_EQ(CountMenuItems(scripts), 3);
        for (MenuItemIndex item = 1; item <= 3; ++item)
            EXPECT_EQ(GetItemMark(scripts, item) != 0, item == 2) << "item " << item;
        EXPECT_EQ(GetRecentEntryKind(gRecentPreferences, 0), 2) << "the queue heads the recent files";
        Str255 recent;
        GetRecentEntryName(gRecentPreferences, 0, recent);
        EXPECT_EQ(std::string(PStringView(recent)), "Show.queue");
    };

    quickSave();
    expectOnSecond("a save with nothing changed");
    EXPECT_EQ(stateOfFolder(), before) << "no file rewritten or added";

    WESetSelection(0, 0, 0, ScrollWEHandle);
    PlatformEvent key{};
    key.kind = EventKind::KeyDown;
    key.charCode = 'X';
    DoKeyDown(key);
    quickSave();
    expectOnSecond("a save of an edit");
    std::vector<UInt8> bytes;
    for (const char* name : names) {
        ASSERT_EQ(ReadWholeFile(folder + name, bytes), noErr);
        const std::string want = std::string(name == names[1] ? "X" : "") + "Script " + name + "\r";
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), want) << name;
    }
    const auto after = stateOfFolder();
    for (const auto& [name, time] : before) {
        if (name == "Two.txt") continue;
        EXPECT_EQ(after.at(name), time) << name << " untouched";
    }
}

} // namespace
