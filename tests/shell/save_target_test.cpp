// Where a save of the script lands when another program changes the names on its way: the script's folder
// renamed and a link to another folder put in its place, or a link at the script's name put there again and
// again while the question waits. The save asks, says where the name leads now, and writes only into the
// folder the script was read from, never into the other folder or the file a link leads to.
#include "foundation/error_dialog.h"
#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "session/session_globals.h"
#include "shell/changed_on_disk.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

// Answers each question that comes to the front with `answers` in turn (Cancel past them), noting the
// questions and what their text said.
struct Questions {
    std::vector<SInt16> answers;
    std::vector<SInt32> asked;
    std::vector<std::string> said;
    EventLoopTimerRef timer = nullptr;

    static void Look(EventLoopTimerRef timer, void* data) {
        auto* self = static_cast<Questions*>(data);
        SetEventLoopTimerNextFireTime(timer, 0);
        DialogPtr dialog = GetDialogFromWindow(FrontNonFloatingWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) return;
        const size_t n = self->asked.size();
        self->asked.push_back(GetWRefCon(GetDialogWindow(dialog)));
        self->said.push_back(DialogItemTextUtf8(dialog, kChangedOnDiskTextItem));
        PressDialogItem(dialog, n < self->answers.size() ? self->answers[n] : kChangedOnDiskCancelItem);
        HideWindow(GetDialogWindow(dialog));
    }
    explicit Questions(std::vector<SInt16> given) : answers(std::move(given)) {
        InstallEventLoopTimer(0, 0, Look, this, &timer);
    }
    ~Questions() { RemoveEventLoopTimer(timer); }
};

class SaveTargetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        CopyPreferences(&gDefaultPreferences, &gLivePreferences);
        SetPref(gLivePreferences, kPrefSaveWithDocument, 0);
        SetPref(gLivePreferences, kPrefMakeBackups, 0);
        SetPref(gLivePreferences, kPrefSaveBookmarks, 0);
        gLiveDocument.isTextFile = kTextDocument;
        gLiveDocument.isDos = 0;
        resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    }
    void TearDown() override {
        CloseResFile(resources);
        if (myTextResource) DisposeHandle(myTextResource);
        myTextResource = nullptr;
        if (myStyle) DisposeHandle(myStyle);
        myStyle = nullptr;
        SetErrorMessageRecording(false);
    }

    // Opens scripts/news.txt of the test's folder and types the operator's words into it.
    void OpenAndEdit() {
        std::filesystem::create_directories(dir.File("scripts"));
        std::ofstream(dir.File("scripts/news.txt"), std::ios::binary) << "Good evening.\r";
        gOutPath = dir.File("scripts") + "/";
        gLiveDocument.outName = "news.txt";
        ASSERT_TRUE(GetText(1));
        const std::string mine = kMine;
        SetHandleSize(myTextResource, Size(mine.size()));
        std::memcpy(*myTextResource, mine.data(), mine.size());
        gLiveDocument.changed = true;
    }

    static constexpr const char* kMine = "Good evening, all.\r";
    TempHome home;
    TempDir dir;
    ResFileRefNum resources = 0;
};

// Another program renames the script's folder and puts a link to its own folder in its place, with a file
// of the script's name there or none: the save asks, naming where the name leads now and where the script
// goes; Cancel writes nothing anywhere, and Replace writes the script into the folder it was read from,
// leaving the other folder exactly as it was.
TEST_F(SaveTargetTest, AFolderMadeALinkToAnotherFolderIsSaidAndNeverWrittenInto) {
    for (const bool theirsThere : {true, false}) {
        SCOPED_TRACE(theirsThere ? "a file of the same name there" : "an empty folder");
        std::filesystem::remove_all(dir.File("scripts"));
        std::filesystem::remove_all(dir.File("moved"));
        std::filesystem::remove_all(dir.File("other"));
        OpenAndEdit();
        std::filesystem::create_directories(dir.File("other"));
        if (theirsThere) std::ofstream(dir.File("other/news.txt"), std::ios::binary) << "Their own news.\n";
        std::filesystem::rename(dir.File("scripts"), dir.File("moved"));
        std::filesystem::create_directory_symlink(dir.File("other"), dir.File("scripts"));
        const std::set<std::string> theirs = NamesIn(dir.File("other"));

        {
            Questions questions({kChangedOnDiskCancelItem});
            EXPECT_EQ(DoSave(-1), kSaveCancelled);
            ASSERT_EQ(questions.asked, std::vector<SInt32>{kChangedOnDiskQuestion});
            const std::string& said = questions.said[0];
            EXPECT_NE(said.find(dir.File("other/news.txt")), std::string::npos) << "where it leads: " << said;
            EXPECT_NE(said.find(dir.File("moved/news.txt")), std::string::npos) << "where it goes: " << said;
        }
        EXPECT_EQ(FileText(dir.File("moved/news.txt")), "Good evening.\r") << "Cancel writes nothing";
        {
            Questions questions({kChangedOnDiskReplaceItem});
            EXPECT_EQ(DoSave(-1), noErr);
            EXPECT_EQ(questions.asked, std::vector<SInt32>{kChangedOnDiskQuestion});
        }
        EXPECT_EQ(FileText(dir.File("moved/news.txt")), kMine) << "written where the script was read from";
        EXPECT_EQ(NamesIn(dir.File("other")), theirs) << "nothing written into the other folder";
        if (theirsThere) {
            EXPECT_EQ(FileText(dir.File("other/news.txt")), "Their own news.\n");
        }
        EXPECT_FALSE(gLiveDocument.changed);
        EXPECT_TRUE(RecordedErrorMessages().empty());
    }
}

// Another program makes the script's name a link to a file of someone else's and, while the question
// waits and while the save writes, keeps putting a fresh link there in a loop. However often the operator
// says Replace, that file stays byte for byte as it was; the question says where the name leads.
TEST_F(SaveTargetTest, ALinkPutAgainAndAgainAtTheNameNeverLeadsTheSaveIntoAnotherFile) {
    OpenAndEdit();
    const std::string name = dir.File("scripts/news.txt"), victim = dir.File("victim.txt");
    const std::string precious = "Someone else's precious file.\n";
    std::ofstream(victim, std::ios::binary) << precious;
    std::filesystem::remove(name);
    std::filesystem::create_symlink(victim, name);

    std::atomic<bool> stop = false;
    std::thread relinker([&] {
        const std::string fresh = name + ".fresh";
        while (!stop) {
            // As `ln -sf` does it: a new link renamed over the name, or the name removed and linked again.
            ::unlink(fresh.c_str());
            if (::symlink(victim.c_str(), fresh.c_str()) == 0) ::rename(fresh.c_str(), name.c_str());
            ::unlink(name.c_str());
            (void)::symlink(victim.c_str(), name.c_str());
        }
    });
    Questions questions(std::vector<SInt16>(8, kChangedOnDiskReplaceItem));
    for (int save = 0; save < 8; ++save)
        DoSave(-1);
    stop = true;
    relinker.join();
    ::unlink((name + ".fresh").c_str());

    EXPECT_EQ(FileText(victim), precious) << "the file the links lead to is as it was";
    ASSERT_FALSE(questions.said.empty());
    bool saidWhere = false;
    for (const std::string& said : questions.said)
        saidWhere = saidWhere || said.find(victim) != std::string::npos;
    EXPECT_TRUE(saidWhere) << "a question named the file the name leads to";
}

} // namespace
