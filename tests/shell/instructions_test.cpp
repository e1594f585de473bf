// The instructions open as an ordinary text document from beside the program, in place of the script.
#include "program_fixture.h"

#include "foundation/app_paths.h"
#include "session/live_document.h"
#include "shell/desktop_events.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"

namespace {

// Opens a small script first, so that a document is already live, then shows the instructions and
// checks through gLiveDocument and the prompter's text that nothing of the first one is left.
class Instructions : public ProgramTest {};

TEST_F(Instructions, OpenAsATextDocumentFromBesideTheProgram) {
    Start();
    home.WriteFile("mine.txt", "My own script\n");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/mine.txt"}), noErr);
    ASSERT_EQ(gLiveDocument.outName, "mine.txt");
    // Set by hand so that the check for 0 below proves ShowInstructions resets the flag, rather
    // than finding it already clear.
    gLiveDocument.isDos = 1;

    ShowInstructions(0);
    // The two are joined with nothing between them, so gOutPath must end with its own separator.
    EXPECT_EQ(gOutPath + gLiveDocument.outName, GetInstructionsBundlePath());
    EXPECT_EQ(gLiveDocument.outName, "Orvalis Instructions.txt");
    EXPECT_EQ(gLiveDocument.isTextFile, kTextDocument);
    EXPECT_EQ(gLiveDocument.isDos, 0);
    EXPECT_NE(PrompterText().find("Orvalis"), std::string::npos);
    EXPECT_EQ(PrompterText().find("My own script"), std::string::npos);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
