// A later start of the program hands its files to the copy that serves the same settings folder: they
// arrive as the desktop's request to open them, and the last one shows in the prompter. A termination
// signal reaches the program as a call on its event loop.
#include "program_fixture.h"

#include "platform/pstring.h"
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/handed_files.h"
#include "session/live_document.h"
#include "session/live_show.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/handed_files.h"
#include "support/dialog_player.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "textengine/text_engine.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> gReceived;
HandOverRefusals gRefused;
int gDeliveries = 0;

void Receive(const std::vector<std::string>& files, const HandOverRefusals& refused, void*) {
    gReceived = files;
    gRefused = refused;
    ++gDeliveries;
}

// Lets the event loop run until the handed files have arrived (or it is plainly not going to happen).
void WaitForDelivery(int deliveries) {
    WaitUntil([&] { return gDeliveries >= deliveries; });
}

TEST(SingleInstance, ALaterClaimHandsItsFilesToTheFirstAndEmptyListsArriveToo) {
    const std::string key = "test-" + std::to_string(::getpid());
    gReceived.clear();
    gDeliveries = 0;
    ASSERT_EQ(ClaimSingleInstance(key, {}, Receive, nullptr), kFirstInstance);
    const std::vector<std::string> files = {"/tmp/a script.txt", "/tmp/\xC3\xA9t\xC3\xA9.rtf"};
    EXPECT_EQ(HandFilesToRunningCopy(key, files), noErr);
    WaitForDelivery(1);
    EXPECT_EQ(gReceived, files);
    EXPECT_EQ(HandFilesToRunningCopy(key, {}), noErr);
    WaitForDelivery(2);
    EXPECT_EQ(gDeliveries, 2);
    EXPECT_TRUE(gReceived.empty());
    ReleaseSingleInstance();
    EXPECT_EQ(HandFilesToRunningCopy(key, files), fnfErr) << "nobody serves the key any more";
}

std::string Paths(std::initializer_list<std::string> paths) {
    std::string bytes;
    for (const std::string& path : paths)
        bytes += path + '\0';
    return bytes;
}

TEST(SingleInstance, ARequestCarriesSoManyPathsOfSoManyBytesAndNoMore) {
    std::string many;
    for (size_t i = 0; i <= kMaxHandedFiles; ++i)
        many += "/f" + std::to_string(i) + '\0';
    const std::string tooLong = "/" + std::string(kMaxHandedPathBytes, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        bool cutOff;
        size_t files;
        size_t leftOut;
    };
    const Case cases[] = {
        {"two paths", Paths({"/a", "/b c"}), false, 2, 0},
        {"an unended last path of a whole request", std::string("/a\0\0/b", 6), false, 2, 0},
        {"the fragment a cut ends in", std::string("/a\0/bc", 6), true, 1, 0},
        {"one path too many", many, false, kMaxHandedFiles, 1},
        {"a path longer than any", Paths({tooLong, "/ok"}), false, 1, 1},
        {"nothing", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        HandOverRefusals refused;
        const std::vector<std::string> files = SplitHandedPaths(
            {reinterpret_cast<const UInt8*>(c.bytes.data()), c.bytes.size()}, c.cutOff, refused);
        EXPECT_EQ(files.size(), c.files) << c.what;
        EXPECT_EQ(refused.filesLeftOut, c.leftOut) << c.what;
        EXPECT_EQ(refused.cutOff, c.cutOff) << c.what;
        for (const std::string& file : files)
            EXPECT_EQ(file[0], '/') << c.what;
    }
}

// A client that goes on writing is cut off once its request passes the bound: the copy reads no more and
// hands on the whole paths that came before.
TEST(SingleInstance, AClientThatWritesWithoutEndIsCutOffAtTheBound) {
    const std::string key = "bound-" + std::to_string(::getpid());
    gDeliveries = 0;
    ASSERT_EQ(ClaimSingleInstance(key, {}, Receive, nullptr), kFirstInstance);
    std::string payload;
    while (payload.size() < 2 * kMaxHandedBytes)
        payload += "/" + std::string(3999, 'x') + '\0';
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = HandOverSocketPath(key);
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    // The client is a process of its own, so that its writes block while this one reads.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGPIPE, SIG_IGN);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(1);
        for (size_t at = 0; at < payload.size();) {
            const ssize_t n = ::write(fd, payload.data() + at, payload.size() - at);
            if (n <= 0) ::_exit(0);
            at += size_t(n);
        }
        ::_exit(2);
    }
    WaitUntil([] { return gDeliveries >= 1; }, 30000);
    int status = 0;
    ::waitpid(child, &status, 0);
    ReleaseSingleInstance();
    ASSERT_EQ(gDeliveries, 1);
    EXPECT_TRUE(gRefused.cutOff);
    EXPECT_EQ(gReceived.size(), kMaxHandedFiles);
    EXPECT_EQ(gRefused.filesLeftOut, kMaxHandedBytes / 4001 - kMaxHandedFiles);
    for (const std::string& file : gReceived)
        EXPECT_EQ(file.size(), 4000u);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the client's writes were refused";
}

// Sets an environment variable for as long as it lives (none when null), and puts the old value back.
struct EnvironmentSetting {
    std::string name;
    std::optional<std::string> old;
    EnvironmentSetting(std::string n, const char* value) : name(std::move(n)) {
        if (const char* was = std::getenv(name.c_str())) old = was;
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    ~EnvironmentSetting() {
        if (old)
            ::setenv(name.c_str(), old->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};

// The hand-over's socket lies where only its user may go: in the user's runtime folder when it is private,
// else (or when a socket's path there would be too long) in a folder of the user's own made private in the
// temporary folder; where another user made that folder first (or left it open to others), there is no
// place, and a start runs on alone.
TEST(SingleInstance, TheSocketLiesInAFolderOnlyItsUserMayEnter) {
    TempDir dir;
    const std::string runtime = dir.File("runtime"), open = dir.File("open"), temp = dir.File("temp");
    // A private runtime folder so deep that no socket's path in it fits the socket's address.
    const std::string deep = runtime + "/" + std::string(100, 'd');
    for (const std::string& folder : {runtime, open, temp, deep})
        std::filesystem::create_directory(folder);
    ::chmod(runtime.c_str(), 0700);
    ::chmod(deep.c_str(), 0700);
    ::chmod(open.c_str(), 0777);
    const std::string own = temp + "/orvalis-" + std::to_string(::getuid());
    EnvironmentSetting tempSetting("TMPDIR", temp.c_str());
    struct Case {
        const char* what;
        const char* runtimeFolder; // XDG_RUNTIME_DIR, none when null
        std::string folder;        // where the socket lies, none when empty
    };
    const Case cases[] = {
        {"the runtime folder", runtime.c_str(), runtime},
        {"a runtime folder open to others", open.c_str(), own},
        {"no runtime folder", nullptr, own},
        {"a runtime folder too deep for a socket", deep.c_str(), own},
    };
    for (const Case& c : cases) {
        EnvironmentSetting runtimeSetting("XDG_RUNTIME_DIR", c.runtimeFolder);
        EXPECT_EQ(HandOverSocketPath("k"), c.folder + "/orvalis-k") << c.what;
    }
    struct stat info {};
    ASSERT_EQ(::lstat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());

    EnvironmentSetting runtimeSetting("XDG_RUNTIME_DIR", nullptr);
    ::chmod(own.c_str(), 0755);
    EXPECT_EQ(HandOverSocketPath("k"), "") << "a folder of that name others may enter";
    const std::string key = "open-" + std::to_string(::getpid());
    EXPECT_EQ(ClaimSingleInstance(key, {"/a.txt"}, Receive, nullptr), kSingleInstanceUnusable);
    EXPECT_EQ(HandFilesToRunningCopy(key, {"/a.txt"}), fnfErr);
}

// A runtime folder deep enough that the socket's path only just fits its address, or only just does not: the
// first start listens wherever the path leads, and a later start reaches it there.
TEST(SingleInstance, ASocketPathAtTheEdgeOfTheAddressStillHandsOver) {
    TempDir dir;
    const std::string suffix = "/orvalis-k";
    for (size_t length : {104u, 105u, 106u, 107u, 108u, 109u}) {
        SCOPED_TRACE(length);
        const std::string base = dir.File(std::to_string(length));
        ASSERT_GT(length, base.size() + 1 + suffix.size());
        const std::string runtime = base + "/" + std::string(length - base.size() - 1 - suffix.size(), 'r');
        std::filesystem::create_directories(runtime);
        ::chmod(base.c_str(), 0700);
        ::chmod(runtime.c_str(), 0700);
        ASSERT_EQ((runtime + suffix).size(), length);
        EnvironmentSetting runtimeSetting("XDG_RUNTIME_DIR", runtime.c_str());
        EXPECT_EQ(ClaimSingleInstance("k", {}, Receive, nullptr), kFirstInstance) << HandOverSocketPath("k");
        EXPECT_EQ(HandFilesToRunningCopy("k", {"/a.txt"}), noErr) << HandOverSocketPath("k");
        ReleaseSingleInstance();
    }
}

// A program of another user listening where a later start would hand over never receives a path: not at
// the name the shared temporary folder once gave the socket, which anyone may take, nor at the socket's own
// place (bound there before its listener became the other user); the start runs on alone instead.
TEST(SingleInstance, AListenerOfAnotherUserNeverReceivesAPath) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::getuid() != 0 || !nobody) GTEST_SKIP() << "becoming another user needs root and the user nobody";
    const std::string key = "other-" + std::to_string(::getpid());
    const std::string shared = "/tmp/orvalis-" + std::to_string(::getuid()) + "-" + key;
    for (const std::string& place : {shared, HandOverSocketPath(key)}) {
        SCOPED_TRACE(place);
        ASSERT_FALSE(place.empty());
        ::unlink(place.c_str());
        int pipes[2];
        ASSERT_EQ(::pipe(pipes), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Bound as this user, then the other user, who listens: the other end sees the other user.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, place.c_str(), place.size() + 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(1);
            ::chmod(place.c_str(), 0777);
            if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0 || ::listen(fd, 4) != 0)
                ::_exit(1);
            char ready = 1;
            if (::write(pipes[1], &ready, 1) != 1) ::_exit(1);
            long received = 0;
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 2000) == 1) {
                const int connection = ::accept(fd, nullptr, nullptr);
                pollfd reading{connection, POLLIN, 0};
                char buffer[4096];
                ssize_t n = 0;
                while (::poll(&reading, 1, 2000) == 1 && (n = ::read(connection, buffer, sizeof buffer)) > 0)
                    received += n;
            }
            if (::write(pipes[1], &received, sizeof received) != ssize_t(sizeof received)) ::_exit(1);
            ::_exit(0);
        }
        ::close(pipes[1]);
        char ready = 0;
        ASSERT_EQ(::read(pipes[0], &ready, 1), 1) << "the other user's listener did not start";
        EXPECT_NE(ClaimSingleInstance(key, {"/home/operator/private.txt"}, Receive, nullptr),
                  kHandedToRunningCopy);
        ReleaseSingleInstance();
        long received = -1;
        EXPECT_EQ(::read(pipes[0], &received, sizeof received), ssize_t(sizeof received));
        EXPECT_EQ(received, 0) << "bytes the other user's program received";
        ::close(pipes[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::unlink(place.c_str());
    }
}

TEST_F(ProgramTest, FilesPastTheBoundOfASecondStartAreLeftOutWithOneMessage) {
    Start();
    ASSERT_EQ(ClaimProgramInstance({}), kFirstInstance);
    std::vector<std::string> files;
    for (size_t i = 0; i < kMaxHandedFiles + 3; ++i)
        files.push_back(home.path() + "/missing " + std::to_string(i) + ".txt");
    const std::string key = SingleInstanceKey();
    ClearRecordedErrorMessages();
    EXPECT_EQ(HandFilesToRunningCopy(key, files), noErr);
    WaitUntil([] { return RecordedErrorMessages().size() >= 2; });
    ReleaseSingleInstance();
    // The files taken are not there: the first few are named together in one message of their own.
    ASSERT_EQ(RecordedErrorMessages().size(), 2u);
    EXPECT_NE(RecordedErrorMessages()[0].find("missing 4.txt"), std::string::npos)
        << RecordedErrorMessages()[0];
    EXPECT_EQ(RecordedErrorMessages()[0].find("missing 5.txt"), std::string::npos)
        << RecordedErrorMessages()[0];
    EXPECT_NE(RecordedErrorMessages()[1].find("did not open 3 of the files"), std::string::npos)
        << RecordedErrorMessages()[1];
}

TEST_F(ProgramTest, FilesOfASecondStartReachTheRunningProgramsPrompter) {
    Start();
    ASSERT_EQ(ClaimProgramInstance({}), kFirstInstance);
    home.WriteFile("second.txt", "From the second start\nTwo lines\n");
    EXPECT_EQ(ClaimProgramInstance({home.path() + "/second.txt"}), kHandedToRunningCopy);
    WaitUntil([] { return WEGetTextLength(ScrollWEHandle) > 0 && WEGetChar(0, ScrollWEHandle) == 'F'; });
    ReleaseSingleInstance();
    Handle text = WEGetText(ScrollWEHandle);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(*text), size_t(WEGetTextLength(ScrollWEHandle))),
              "From the second start\rTwo lines\r");
}

std::string PrompterText() {
    Handle text = WEGetText(ScrollWEHandle);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(*text), size_t(WEGetTextLength(ScrollWEHandle)));
}

std::string PrompterTitle() {
    Str255 title;
    GetWTitle(ScrollWindow(), title);
    return std::string(PStringView(title));
}

// During a show a handed file never takes the script on the air off it: it waits, named in the title, and
// opens once the show has stopped; two starts with the same file keep it once.
TEST_F(ProgramTest, AFileHandedOverDuringAShowWaitsForItsEndNamedInTheTitle) {
    Start();
    home.WriteFile("on air.txt", "On the air\n");
    home.WriteFile("handed.txt", "Handed over\n");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/on air.txt"}), noErr);
    ASSERT_EQ(PrompterText(), "On the air\r");
    for (const SInt16 mode : {kScrollOn, kScrollOnEditable}) {
        SCOPED_TRACE(mode);
        StartScroll(mode);
        ASSERT_EQ(gShow.mode, mode);
        TakeHandedFiles({home.path() + "/handed.txt"});
        TakeHandedFiles({home.path() + "/handed.txt"});
        OpenFilesHandedDuringShow();
        EXPECT_EQ(PrompterText(), "On the air\r") << "the script on the air stays";
        EXPECT_EQ(gShow.filesHandedDuringShow, std::vector<std::string>{home.path() + "/handed.txt"});
        EXPECT_EQ(PrompterTitle().find("on air.txt - Scrolling"), 0u) << PrompterTitle();
        EXPECT_NE(PrompterTitle().find(" - opens when the show stops: handed.txt"), std::string::npos)
            << PrompterTitle();
        if (mode == kScrollOn) {
            StopScroll();
            ASSERT_EQ(gShow.mode, kScrollOff);
            EXPECT_EQ(PrompterTitle(), "on air.txt") << "the title names no file once the show stops";
            gLiveShow.filesHandedDuringShow.clear();
        }
    }
    TakeHandedFiles({home.path() + "/second.txt"});
    EXPECT_EQ(HandedFilesNote(), " - open when the show stops: handed.txt, second.txt");
    home.WriteFile("second.txt", "The second handed over\n");
    StopScroll();
    ASSERT_EQ(gShow.mode, kScrollOff);
    ClearRecordedErrorMessages();
    OpenFilesHandedDuringShow();
    // One script opens at a time: the first that came, the other named rather than opened over it.
    EXPECT_EQ(PrompterText(), "Handed over\r");
    EXPECT_TRUE(gShow.filesHandedDuringShow.empty());
    EXPECT_EQ(HandedFilesNote(), "");
    EXPECT_EQ(PrompterTitle(), "handed.txt");
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("second.txt"), std::string::npos) << RecordedErrorMessages()[0];
}

// Several files in one drop: the first script opens, the other scripts are named once rather than each
// opened over the one before, and a picture among them still goes to the prompter. Cancel in the question
// about the script's changes keeps the script and says nothing more: the dropped file was the question's.
TEST_F(ProgramTest, ScriptsDroppedTogetherOpenOneAndNameTheOthers) {
    Start();
    home.WriteFile("first.txt", "First script\n");
    home.WriteFile("one.txt", "Dropped one\n");
    home.WriteFile("two.txt", "Dropped two\n");
    home.WriteFile("three.txt", "Dropped three\n");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/first.txt"}), noErr);
    ClearRecordedErrorMessages();
    TakeDroppedFiles({home.path() + "/one.txt", home.path() + "/two.txt", home.path() + "/three.txt"});
    OpenFilesHandedDuringShow();
    EXPECT_EQ(PrompterText(), "Dropped one\r");
    EXPECT_EQ(PrompterTitle(), "one.txt");
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    const std::string& said = RecordedErrorMessages()[0];
    EXPECT_NE(said.find("two.txt"), std::string::npos) << said;
    EXPECT_NE(said.find("three.txt"), std::string::npos) << said;
    EXPECT_NE(said.find("One script opens at a time"), std::string::npos) << said;

    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "two dropped" : "one dropped");
        gLiveDocument.changed = true;
        ClearRecordedErrorMessages();
        std::vector<std::string> dropped = {home.path() + "/two.txt"};
        if (together) dropped.push_back(home.path() + "/three.txt");
        TakeDroppedFiles(dropped);
        SInt32 asked = 0;
        {
            DialogPlayer player({[&asked](DialogPtr dialog) {
                asked = GetWRefCon(GetDialogWindow(dialog));
                PressDialogItem(dialog, kSaveQuestionCancelItem);
                return true;
            }});
            OpenFilesHandedDuringShow();
        }
        EXPECT_EQ(asked, kTextSaveQuestion);
        EXPECT_EQ(PrompterText(), "Dropped one\r");
        // Nothing repeats the Cancel; the other script of the drop is named, not asked about again.
        ASSERT_EQ(RecordedErrorMessages().size(), together ? 1u : 0u);
        if (together) {
            EXPECT_NE(RecordedErrorMessages()[0].find("three.txt"), std::string::npos)
                << RecordedErrorMessages()[0];
        }
    }
}

void NoteQuitRequest(void* userData) {
    ++*static_cast<int*>(userData);
}

// A handed file that waited for a question and then came to the question about the script's changes,
// which names the script and not the file, is named when that question keeps it out: it is not dropped
// without a word.
TEST_F(ProgramTest, AHandedFileKeptOutByTheSaveQuestionIsNamed) {
    Start();
    home.WriteFile("first.txt", "First script\n");
    home.WriteFile("handed.txt", "Handed over\n");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/first.txt"}), noErr);
    gLiveDocument.changed = true;
    ++gInModal; // a question is up: the file waits for it
    TakeHandedFiles({home.path() + "/handed.txt"});
    --gInModal;
    ClearRecordedErrorMessages();
    SInt32 asked = 0;
    {
        DialogPlayer player({[&asked](DialogPtr dialog) {
            asked = GetWRefCon(GetDialogWindow(dialog));
            PressDialogItem(dialog, kSaveQuestionCancelItem);
            return true;
        }});
        OpenFilesHandedDuringShow();
    }
    EXPECT_EQ(asked, kTextSaveQuestion);
    EXPECT_EQ(PrompterText(), "First script\r");
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("handed.txt"), std::string::npos) << RecordedErrorMessages()[0];
}

TEST(QuitRequests, ATerminationSignalBecomesACallOnTheEventLoop) {
    int requests = 0;
    InstallQuitRequestHandler(NoteQuitRequest, &requests);
    ::raise(SIGTERM);
    EXPECT_EQ(requests, 0) << "nothing runs inside the signal handler";
    WaitUntil([&] { return requests != 0; });
    InstallQuitRequestHandler(nullptr, nullptr);
    EXPECT_EQ(requests, 1);
}

TEST(CommandLine, FilesAreMadeAbsoluteAndOptionsLeftOut) {
    char program[] = "orvalis";
    char relative[] = "scripts/talk.txt";
    char option[] = "-platform";
    char absolute[] = "/srv/notes.txt";
    char* argv[] = {program, relative, option, absolute};
    const std::vector<std::string> files = CommandLineFiles(4, argv);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], (std::filesystem::current_path() / "scripts/talk.txt").string());
    EXPECT_EQ(files[1], "/srv/notes.txt");
}

} // namespace

// A folder of the hand-over's name in the temporary folder that another user made first (here one open to
// others, as such a folder is) turns the hand-over off: the started program says so once, naming the
// folder, and runs on as a copy of its own. A private folder of the user's own says nothing.
TEST_F(ProgramTest, AHandOverFolderTakenByAnotherUserIsSaidOnce) {
    TempDir dir;
    EnvironmentSetting tempSetting("TMPDIR", dir.path().c_str());
    EnvironmentSetting runtimeSetting("XDG_RUNTIME_DIR", nullptr);
    const std::string taken = dir.File("orvalis-" + std::to_string(::getuid()));
    ASSERT_EQ(::mkdir(taken.c_str(), 0777), 0);
    ::chmod(taken.c_str(), 0777);
    EXPECT_EQ(ClaimProgramInstance({}), kSingleInstanceUnusable);
    Start();
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find(taken), std::string::npos) << RecordedErrorMessages()[0];
    EXPECT_NE(RecordedErrorMessages()[0].find("each start now runs a copy of its own"), std::string::npos);
    ProcessPendingEvents();
    EXPECT_EQ(RecordedErrorMessages().size(), 1u) << "said once";
    ReleaseSingleInstance();
}

TEST_F(ProgramTest, AHandOverFolderOfTheUsersOwnIsNotSaid) {
    TempDir dir;
    EnvironmentSetting tempSetting("TMPDIR", dir.path().c_str());
    EnvironmentSetting runtimeSetting("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(ClaimProgramInstance({}), kFirstInstance);
    Start();
    EXPECT_TRUE(RecordedErrorMessages().empty());
    ReleaseSingleInstance();
}
