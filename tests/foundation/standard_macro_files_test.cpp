// Standard macro files are written from the built-in copies into the macro folder when missing, and an
// existing file is not overwritten by a copy that is not newer.
#include "app_resources.h"

#include "foundation/app_paths.h"
#include "macros/standard_macro_files.h"
#include "platform/file_io.h"
#include "support/temp_home.h"

#include <string>
#include <vector>

namespace {

// Runs VerifyFileAExists against a temporary macro folder and reads the folder back to see what
// was written. The fixture points the global folder path there and opens a resource file with two
// names but a built-in macro for the first only, so index 1 can be written, index 2 lacks a copy
// and index 3 lacks both. The global path outlives the fixture, so teardown clears it before the
// base class finishes.
std::vector<UInt8> StringList(const std::vector<std::string>& items) {
    // The count's high byte is fixed at 0 and each item has one length byte, so both must stay
    // below 256; "No Copy" becomes 7 and its seven characters.
    std::vector<UInt8> bytes = {0, UInt8(items.size())};
    for (const std::string& item : items) {
        bytes.push_back(UInt8(item.size()));
        bytes.insert(bytes.end(), item.begin(), item.end());
    }
    return bytes;
}

class StandardMacroFiles : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        macros = gOVPaths[kMacroFolderSlot] = home.MakeFolder("data/Macros");
        testFile = OpenResourceFileWith(
            home.path() + "/macros.rsrc",
            {{FourCC("STR#"), kStandardMacroNames, StringList({"Scroll Start", "No Copy"})},
             {FourCC("Mcro"), kFirstBuiltInMacro + 1, builtIn}});
        ASSERT_GT(testFile, 0);
    }
    void TearDown() override {
        CloseResFile(testFile);
        gOVPaths[kMacroFolderSlot].clear();
        AppResources::TearDown();
    }
    std::string Read(const std::string& name) {
        std::vector<UInt8> bytes;
        // Any read failure gives this text, so an absent file differs from an empty one.
        if (ReadWholeFile(macros + name, bytes) != noErr) return "(missing)";
        return std::string(bytes.begin(), bytes.end());
    }
    TempHome home;
    std::string macros;
    ResFileRefNum testFile = -1;
    const std::vector<UInt8> builtIn = {0x01, 0x31, 0x19, 0x69, '2', ' ', '1', ' ', 'b', 'o', 'd', 'y'};
};

TEST_F(StandardMacroFiles, MissingFilesAreWrittenFromTheBuiltInCopy) {
    VerifyFileAExists(1);
    EXPECT_EQ(Read("Scroll Start"), std::string(builtIn.begin(), builtIn.end()));
    VerifyFileAExists(2); // a name but no built-in copy
    EXPECT_EQ(Read("No Copy"), "(missing)");
    VerifyFileAExists(3); // neither
    // Read goes by macros, not by this global, so it still finds the file afterwards.
    gOVPaths[kMacroFolderSlot].clear();
    home.WriteFile("data/Macros/Scroll Start", "mine");
    VerifyFileAExists(1); // no macro folder known
    EXPECT_EQ(Read("Scroll Start"), "mine");
}

TEST_F(StandardMacroFiles, AFileThatIsNotOlderIsKept) {
    home.WriteFile("data/Macros/Scroll Start", "the user's own edit");
    VerifyFileAExists(1);
    EXPECT_EQ(Read("Scroll Start"), "the user's own edit");
}

TEST_F(StandardMacroFiles, AnOlderMacroIsReplacedAndANewerOneKept) {
    // Bytes 4 to 7 of builtIn, high byte first, are 0x32203120, between the old row's 0x00010000
    // and the last row's 0x7F000000. The second row has both groups of four reversed.
    const struct {
        std::vector<UInt8> existing;
        bool replaced;
    } cases[] = {
        {{0x01, 0x31, 0x19, 0x69, 0x00, 0x01, 0x00, 0x00, 'o', 'l', 'd'}, true},  // the old form
        {{0x69, 0x19, 0x31, 0x01, 0x00, 0x00, 0x01, 0x00, 'o', 'l', 'd'}, true},  // the old form, other order
        {{0x01, 0x31, 0x19, 0x69, 0x7F, 0x00, 0x00, 0x00, 'n', 'e', 'w'}, false}, // a later version
    };
    for (const auto& c : cases) {
        ASSERT_EQ(WriteFileAtomically(macros + "Scroll Start", c.existing), noErr);
        VerifyFileAExists(1);
        const std::vector<UInt8>& expected = c.replaced ? builtIn : c.existing;
        EXPECT_EQ(Read("Scroll Start"), std::string(expected.begin(), expected.end())) << c.replaced;
    }
}

} // namespace
