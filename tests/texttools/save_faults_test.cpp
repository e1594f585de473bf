// User words, letter points, the trusted links, the words the spelling checker learned and a picture of a
// window saved while the disk fails at each step: the save says
// so, the old file stays whole and nothing is left beside it; what a save cut short by the program's end
// leaves goes at the next save, as it does for the remembered encodings of texts.
#include "foundation/app_paths.h"
#include "foundation/app_resources.h"
#include "foundation/jpeg_pictures.h"
#include "platform/folders.h"
#include "platform/spelling.h"
#include "platform/windows.h"
#include "session/text_encoding_memory.h"
#include "support/save_faults.h"
#include "support/temp_home.h"
#include "texttools/hypertext.h"
#include "texttools/letter_points.h"
#include "texttools/word_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TextToolSaveFaults : public AppResources {
  protected:
    TempHome home;
};

std::string FileText(const std::string& path) {
    std::vector<UInt8> bytes;
    ReadWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(TextToolSaveFaults, EveryFailedStepKeepsTheOldFileAndLeavesNothingBeside) {
    const std::string lists = home.MakeFolder("Lists"), user = home.MakeFolder("User");
    home.WriteFile("Lists/Fruit.txt", "apple pear");
    gOVPaths[kApplicationSlot] = lists;
    gOVPaths[kFirstUserSupportSlot + 3] = user;
    const std::string words = user + "Fruit User Words.txt", trusted = PreferencesFolder() + "/Trusted Links";
    LetterValues tens{};
    tens.fill(10);

    const SaveUnderFaults kinds[] = {
        {"user words",
         user,
         {0},
         [&] { home.WriteFile("User/Fruit User Words.txt", "plum"); },
         [] {
             LoadedWordList list;
             return AddToWordList("Fruit.txt", "kiwi", &list) == noErr;
         },
         0,
         [&] { EXPECT_EQ(FileText(words), "plum kiwi"); }},
        {"letter points",
         user,
         {0},
         [&] {
             home.WriteFile("User/Letter Points.txt", TextifyArray(LetterValues{1, 2, 3}, "Old"));
         },
         [&] { return SaveCharacterValues(4, tens, "New", false) == noErr; },
         0,
         [] {
             const std::vector<LetterPointSet> sets = LoadLetterPointSets();
             ASSERT_EQ(sets.size(), 1u);
             EXPECT_EQ(sets[0].name, "New");
         }},
        {"trusted links",
         PreferencesFolder(),
         {0},
         [&] {
             ASSERT_EQ(MakePreferencesFolder(), noErr);
             ASSERT_EQ(WriteFileAtomically(trusted, std::vector<UInt8>{'o', 'l', 'd', '\n'}), noErr);
             gHypertextPrintsAdded = {"new"};
         },
         // The fingerprints not written stay to be written later.
         [] {
             WriteTrustedHypertext();
             return gHypertextPrintsAdded.empty();
         },
         0,
         [&] { EXPECT_EQ(FileText(trusted), "old\nnew\n"); }},
    };
    for (const SaveUnderFaults& kind : kinds)
        ExpectEveryFailedStepKeepsTheOldFiles(kind);
    for (const SaveUnderFaults& kind : kinds)
        ExpectAKilledSavesLeftoverGoesAtTheNextSave(kind);

    // The words the spelling checker learned, and a picture of a window (SavePicture).
    const std::string spelling = user + "Spelling Words.txt", pictures = home.MakeFolder("Pictures");
    const Rect bounds{100, 100, 160, 220};
    WindowPtr window = NewCWindow(nullptr, &bounds, nullptr, false, 0, nullptr, false, 0);
    ASSERT_NE(window, nullptr);
    const SaveUnderFaults others[] = {
        {"spelling words",
         user,
         {0},
         [&] {
             home.WriteFile("User/Spelling Words.txt", "plum\n");
             SetSpellCheckerPersonalFile(spelling);
         },
         [] { return SpellCheckerLearnWord("kiwi"); },
         0,
         [&] { EXPECT_EQ(FileText(spelling), "kiwi\nplum\n"); }},
        {"picture",
         pictures,
         {0},
         [&] { home.WriteFile("Pictures/holiday.jpg", "the user's own picture"); },
         [&] { return SaveJPEG(window, 0, (pictures + "holiday.jpg").c_str(), true) == noErr; },
         0,
         [&] { EXPECT_EQ(FileText(pictures + "holiday.jpg").substr(0, 2), "\xFF\xD8"); }},
    };
    for (const SaveUnderFaults& kind : others)
        ExpectEveryFailedStepKeepsTheOldFiles(kind);
    for (const SaveUnderFaults& kind : others)
        ExpectAKilledSavesLeftoverGoesAtTheNextSave(kind);
    SetSpellCheckerPersonalFile("");
    DisposeWindow(window);

    // The encodings the program remembers of the texts it saved: plain letters it wrote as Mac Roman, which
    // a guess would take for UTF-8.
    const std::string memory = PreferencesFolder() + "/Text Encodings";
    const std::vector<UInt8> text = {'c', 'a', 'f', 'e'};
    ExpectAKilledSavesLeftoverGoesAtTheNextSave(
        {"remembered encodings",
         PreferencesFolder(),
         {0},
         [&] {
             ASSERT_EQ(MakePreferencesFolder(), noErr);
             ASSERT_EQ(WriteFileAtomically(memory, std::vector<UInt8>{}), noErr);
         },
         [&] { return RememberTextEncoding(text, TextFileEncoding::MacRoman); },
         0,
         [&] { EXPECT_EQ(RememberedTextEncoding(text), TextFileEncoding::MacRoman); }});
}

} // namespace
