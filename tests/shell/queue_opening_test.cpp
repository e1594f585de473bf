// Opening ".queue" files as the document: a good queue brings its first script, a damaged one is
// reported once and the queue and script already open stay as they were.
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "resource_names.h"
#include "session/macro_state.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "shell/command_parts.h"
#include "shell/file_opening.h"
#include "shell/program_fixture.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"

#include <fstream>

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
    EXPECT_EQ(gOutName, "One.txt");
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
    EXPECT_EQ(gOutName, "One.txt");
    EXPECT_EQ(gPathSpec, folder + "Show.queue");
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
    EXPECT_EQ(gOutName, "One.txt");
}

TEST_F(QueueOpening, AMacrosSaveAnswerWritesTheQueueToItsOwnFileAndNotOverTheScript) {
    Start();
    const std::string folder = dir.path() + "/";
    std::ofstream(folder + "One.txt", std::ios::binary) << "Script one\r";
    ASSERT_EQ(DoOpen(folder + "One.txt"), 1);
    DisposeQueue();
    gQueue = CreateNewQueue(1);
    SetQueueElementFile(gQueue, 0, "One.txt", folder);
    SetQueueFileName(gQueue, "Show.queue", folder);
    gQueueIsDirty = true;

    gAutoDialogAnswer = 1; // Save
    EXPECT_TRUE(DoSaveCancelDialog(kQueueSaveQuestion));
    gAutoDialogAnswer = 0;
    EXPECT_FALSE(gQueueIsDirty);
    EXPECT_EQ(gOutName, "One.txt");
    std::vector<UInt8> script;
    ASSERT_EQ(ReadWholeFile(folder + "One.txt", script), noErr);
    EXPECT_EQ(std::string(script.begin(), script.end()), "Script one\r");
    Handle saved = LoadQueueFile("Show.queue", folder);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(GetQueueElementName(saved, 0), "One.txt");
    DisposeHandle(saved);
}

} // namespace
