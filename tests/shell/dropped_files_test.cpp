// Files dropped from a file manager, as the prompter window's handler gets them: their addresses read
// strictly (a file of another machine or an address hiding another name is refused in words), a drop of
// very many opening only the first few with a word, and names that are not there said to be so as they are.
#include "program_fixture.h"

#include "platform/drag.h"
#include "platform/windows.h"
#include "session/session_globals.h"
#include "shell/event_handlers.h"
#include "shell/handed_files.h"
#include "support/prompter_text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class DroppedFiles : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        ASSERT_EQ(gShow.mode, 0);
        ClearRecordedErrorMessages();
    }
    // A file manager's drag of the addresses dropped on the prompter, and the timer's turn after it.
    void Drop(const std::string& addresses) {
        DragRef drag = NewDragFromMimeData({{"text/uri-list", addresses}, {"text/plain", addresses}});
        PlatformEvent event;
        event.kind = EventKind::DragDropped;
        event.window = ScrollWindow();
        event.drag = drag;
        EXPECT_EQ(MyWindowEventHandler(event, nullptr), noErr);
        DisposeDrag(drag);
        OpenFilesHandedDuringShow();
    }
    std::string Address(const std::string& name) const {
        return "file://" + home.path() + "/" + name + "\r\n";
    }
    static std::string Messages() {
        std::string all;
        for (const std::string& message : RecordedErrorMessages())
            all += message + "\n";
        return all;
    }
};

// An escaped NUL would cut the name short at "secret.txt" and have it opened as a picture's ".jpg"; an
// escaped slash would reach into other folders; a host of another machine is not this one. Each is refused
// in words and nothing of them is opened, while "localhost" is this machine.
TEST_F(DroppedFiles, AddressesHidingAnotherNameOrOfAnotherMachineAreRefusedInWords) {
    home.WriteFile("secret.txt", "Secret\n");
    home.WriteFile("x.txt", "The x script\n");
    UseScript("Kept\r");
    Drop("file://" + home.path() + "/secret.txt%00.jpg\r\n");
    EXPECT_EQ(PrompterText(), "Kept\r");
    ASSERT_EQ(RecordedErrorMessages().size(), 1u) << Messages();
    EXPECT_NE(Messages().find("secret.txt%00.jpg"), std::string::npos) << Messages();
    EXPECT_NE(Messages().find("null character"), std::string::npos) << Messages();

    ClearRecordedErrorMessages();
    Drop("file://fileserver" + home.path() + "/x.txt\r\nfile://" + home.path() + "/..%2Fx.txt\r\n" +
         "file://elsewhere" + home.path() + "/x.txt\r\n");
    EXPECT_EQ(PrompterText(), "Kept\r");
    EXPECT_NE(Messages().find("on another computer (\xD2"
                              "fileserver\xD3)"),
              std::string::npos)
        << Messages();
    EXPECT_NE(Messages().find("1 more"), std::string::npos) << Messages();
    EXPECT_NE(Messages().find("escaped slash"), std::string::npos) << Messages();

    ClearRecordedErrorMessages();
    Drop("file://localhost" + home.path() + "/x.txt\r\n");
    EXPECT_EQ(PrompterText(), "The x script\r");
    EXPECT_TRUE(RecordedErrorMessages().empty()) << Messages();
}

// A name of which there is no trace was never seen there: it cannot be found. Only a link to a file that is
// gone is said to be there no more.
TEST_F(DroppedFiles, NamesThatAreNotThereAreSaidNotToBeFound) {
    Drop(Address("never one.txt") + Address("never two.txt"));
    ASSERT_EQ(RecordedErrorMessages().size(), 1u) << Messages();
    EXPECT_NE(Messages().find("never one.txt\xD3, \xD2never two.txt"), std::string::npos) << Messages();
    EXPECT_NE(Messages().find("cannot be found"), std::string::npos) << Messages();
    EXPECT_EQ(Messages().find("not there any more"), std::string::npos) << Messages();

    ClearRecordedErrorMessages();
    std::filesystem::create_symlink(home.path() + "/removed.txt", home.path() + "/gone.txt");
    Drop(Address("gone.txt"));
    ASSERT_EQ(RecordedErrorMessages().size(), 1u) << Messages();
    EXPECT_NE(Messages().find("not there any more"), std::string::npos) << Messages();
}

// Each script opened takes the place of the one before: a drop of very many opens the first few and says
// how many it left, rather than opening them all in turn without a word.
TEST_F(DroppedFiles, ADropOfVeryManyFilesOpensTheFirstFewAndSaysSo) {
    std::string addresses;
    for (int i = 1; i <= 200; ++i) {
        const std::string name = "script " + std::to_string(i) + ".txt";
        home.WriteFile(name, "Script " + std::to_string(i) + "\n");
        addresses += Address(name);
    }
    Drop(addresses);
    // One script opens at a time: of the first 20, the first opens and the others are named.
    ASSERT_EQ(RecordedErrorMessages().size(), 2u) << Messages();
    EXPECT_NE(Messages().find("200 files were dropped"), std::string::npos) << Messages();
    EXPECT_NE(Messages().find("the first 20 and leaves the other 180 unopened"), std::string::npos)
        << Messages();
    // The message names the first few of them and stays whole.
    EXPECT_NE(Messages().find("script 6.txt"), std::string::npos) << Messages();
    EXPECT_EQ(Messages().find("script 7.txt"), std::string::npos) << Messages();
    EXPECT_NE(Messages().find("was not opened"), std::string::npos) << Messages();
    EXPECT_EQ(PrompterText(), "Script 1\r");
    EXPECT_TRUE(gShow.filesHandedDuringShow.empty());
}

} // namespace
