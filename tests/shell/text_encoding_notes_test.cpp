// The note of the encodings scripts were saved in, as the program starts and saves: what a write of it cut
// short by the program's end left goes at the next start, and a note that cannot be written is said.
#include "program_fixture.h"

#include "foundation/text_file_format.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "session/live_document.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/script_documents.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A write of the note the program's end cut short left its new copy beside it; most saves never write the
// note (nothing in it changes), so only the start takes the copy away. The note itself stays.
TEST_F(ProgramTest, WhatAKilledWriteOfTheEncodingNoteLeftGoesAtTheNextStart) {
    ASSERT_EQ(MakePreferencesFolder(), noErr);
    const std::string note = PreferencesFolder() + "/Text Encodings";
    std::ofstream(note, std::ios::binary) << "4-0123456789abcdef 1\n";
    const std::string leftover = note + ".saving-Ab12Cd";
    std::ofstream(leftover, std::ios::binary) << "4-0123456789abcdef 1\n5-0123456789abcdef 2\n";
    Start();
    EXPECT_FALSE(std::filesystem::exists(leftover)) << "the cut-short copy is gone";
    EXPECT_EQ(FileText(note), "4-0123456789abcdef 1\n") << "the note as it was";
}

// A save of a script in an encoding a guess would not read it in notes that encoding; when the disk is full
// there, the script is saved and the operator is told that its encoding was not noted, and why.
TEST_F(ProgramTest, AFullDiskWhereTheEncodingIsNotedIsSaid) {
    Start();
    home.WriteFile("News.txt", "Good evening.\n");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/News.txt"}), noErr);
    // Plain letters kept as Mac Roman, which a guess takes for UTF-8.
    gLiveDocument.fileFormat.encoding = TextFileEncoding::MacRoman;
    // The note is the last thing a save writes: the first fault to fire once the save itself went through
    // fired there.
    bool noted = false;
    for (int skip = 0; skip < 16 && !noted; ++skip) {
        ClearRecordedErrorMessages();
        InjectFileFault(FileFaultStep::kWrite, skip);
        const OSErr err = DoSave(-1);
        noted = err == noErr && !FileFaultPending();
        ClearFileFaults();
    }
    ASSERT_TRUE(noted) << "no save reached the note";
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    const std::string& said = RecordedErrorMessages()[0];
    EXPECT_NE(said.find("\"News.txt\" was saved"), std::string::npos) << said;
    EXPECT_NE(said.find("could not be noted"), std::string::npos) << said;
    EXPECT_NE(said.find("the disk is full"), std::string::npos) << said;
    EXPECT_EQ(FileText(home.path() + "/News.txt"), "Good evening.\n");
}

} // namespace
