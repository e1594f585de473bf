// Where a name from a document may lead: its own folder and the program's own folders, and nowhere else,
// however the name is written.
#include "foundation/file_reach.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Three separate temporary folders play the places a name can lead to. The script folder is handed
// to the calls as the document's folder, while program and desktop are set in gOVPaths. Of those
// two slots only the application's is within reach, so Diary.txt is a file that exists and still
// must not be found.
class FileReach : public ::testing::Test {
  protected:
    void SetUp() override {
        script.Write("Talk.txt", "talk");
        program.Write("Help.txt", "help");
        desktop.Write("Diary.txt", "diary");
        gOVPaths[kApplicationSlot] = program.path() + "/";
        gOVPaths[kDesktopSlot] = desktop.path() + "/";
    }
    TempDir script, program, desktop;
};

TEST_F(FileReach, NamesLeadOnlyIntoTheDocumentsFolderAndTheProgramsOwn) {
    // Climbs out of the script's folder and down into the desktop's: for a desktop at /tmp/d the
    // last part is "d" and the name becomes "../d/Diary.txt".
    const std::string up = "../" + desktop.path().substr(desktop.path().rfind('/') + 1) + "/Diary.txt";
    std::filesystem::create_symlink(desktop.path(), script.File("Shortcut"));
    struct Case {
        const char* what;
        std::string name;
        // A bare name missing from the folders in reach gives kNotFound, even if the desktop has
        // such a file. A name that itself spells a way outside gives kRefused.
        Reach reach;
        std::string path;
    } const cases[] = {
        {"beside the document", "Talk.txt", Reach::kFound, script.File("Talk.txt")},
        {"in the program's folder", "Help.txt", Reach::kFound, program.File("Help.txt")},
        {"only on the desktop", "Diary.txt", Reach::kNotFound, ""},
        {"a full path inside", program.File("Help.txt"), Reach::kFound, program.File("Help.txt")},
        {"a full path on the desktop", desktop.File("Diary.txt"), Reach::kRefused, ""},
        {"a full path missing inside", script.File("Gone.txt"), Reach::kNotFound, ""},
        {"up and over", up, Reach::kRefused, ""},
        {"through a link", "Shortcut/Diary.txt", Reach::kRefused, ""},
        {"the root", "/", Reach::kRefused, ""},
        {"nothing", "", Reach::kNotFound, ""},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that an expected empty path cannot be confused with one
        // left by the case before.
        std::string path;
        EXPECT_EQ(FindFileInReach(c.name, script.path() + "/", &path), c.reach) << c.what;
        EXPECT_EQ(path, c.path) << c.what;
    }
}

TEST_F(FileReach, WithoutADocumentOnlyTheProgramsFoldersAreWithinReach) {
    std::string path;
    // An empty folder means there is no document. Talk.txt, found in the test above through the
    // script's folder, is now refused even by its full path.
    EXPECT_EQ(FindFileInReach("Help.txt", "", &path), Reach::kFound);
    EXPECT_EQ(FindFileInReach(script.File("Talk.txt"), "", &path), Reach::kRefused);
    EXPECT_FALSE(IsInsideReach(desktop.File("Diary.txt"), ""));
    EXPECT_TRUE(IsInsideReach(program.File("Help.txt"), ""));
}

// A script opened through a symbolic link reads its names beside the file the link leads to, however many
// links lie on the way and however they are written.
TEST_F(FileReach, AScriptsNamesAreReadBesideTheFileItsNameLeadsTo) {
    TempDir desk;
    std::filesystem::create_symlink(script.File("Talk.txt"), desk.File("Full.txt"));
    // The target is stored relative to desk, so it has to be read from the link's own folder and
    // not from the working directory.
    std::filesystem::create_symlink(std::filesystem::relative(script.File("Talk.txt"), desk.path()),
                                    desk.File("Relative.txt"));
    // Chain.txt leads to Full.txt and that to Talk.txt. Following one link only would stop in
    // desk.
    std::filesystem::create_symlink(desk.File("Full.txt"), desk.File("Chain.txt"));
    desk.Write("Own.txt", "own");
    const std::string deskFolder = desk.path() + "/";
    const std::string scriptFolder = script.path() + "/";
    const struct {
        const char* what;
        std::string folder;
        std::string name;
        std::string home;
    } cases[] = {
        {"a script of its own", deskFolder, "Own.txt", deskFolder},
        {"a link by its full path", deskFolder, "Full.txt", scriptFolder},
        {"a link relative to its folder", deskFolder, "Relative.txt", scriptFolder},
        {"a link to a link", deskFolder, "Chain.txt", scriptFolder},
        {"a folder without its slash", desk.path(), "Full.txt", scriptFolder},
        {"no script named", deskFolder, "", deskFolder},
        {"no folder", "", "Full.txt", ""},
    };
    for (const auto& c : cases) {
        const std::string home = ScriptHomeOf(c.folder, c.name);
        // Both sides are normalised as text, so a result such as "desk/../script/" equals
        // "script/". The closing slash survives this and must be there.
        EXPECT_EQ(std::filesystem::path(home).lexically_normal().string(),
                  std::filesystem::path(c.home).lexically_normal().string())
            << c.what;
    }
}

} // namespace
