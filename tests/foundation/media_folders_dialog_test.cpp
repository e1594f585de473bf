// The media folders dialog, played by a timer: the folders shown, a folder chosen through the folder
// dialog's answer, and OK and Cancel.
#include "app_resources.h"

#include "foundation/file_dialogs.h"
#include "foundation/media_folders_dialog.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/file_dialogs.h"
#include "platform/pstring.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "support/temp_home.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Each tick of the timer runs the next step against the front dialog.
struct UserScript {
    // The steps capture the test's local variables by reference, so they may run only while that
    // test is still in its Run call.
    std::vector<std::function<void(DialogPtr)>> steps;
    size_t next = 0;
};

// With no dialog in front the tick does nothing and the step waits for a later one. Ticks after
// the last step are ignored too.
void PlayStep(EventLoopTimerRef, void* data) {
    auto* script = static_cast<UserScript*>(data);
    DialogPtr dialog = GetDialogFromWindow(FrontWindow());
    if (!dialog || script->next >= script->steps.size()) return;
    // The index moves on before the step is called, so a tick that arrives while a step is still
    // running would take the next step and not repeat this one.
    script->steps[script->next++](dialog);
}

std::string ItemText(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    return std::string(PStringView(text));
}

class MediaFoldersDialog : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        Rect r{0, 0, 8, 8};
        ASSERT_EQ(NewGWorld(&world, 32, &r, nullptr, nullptr, 0), noErr);
        // The small offscreen world is the current port during the test; the fixture owns it and
        // disposes of it in TearDown.
        SetGWorld(world, nullptr);
        gIdflag = 0;
    }
    void TearDown() override {
        DisposeGWorld(world);
        gIdflag = 0;
        AppResources::TearDown();
    }
    // The dialog call returns only once the dialog is closed, so the timer has to be running
    // beforehand and the script has to end by pressing OK or Cancel. The return value is true for
    // OK.
    bool Run(UserScript& script) {
        EventLoopTimerRef timer;
        InstallEventLoopTimer(0.02, 0.02, PlayStep, &script, &timer);
        const bool accepted = GetNewPathsDialog(music, pictures, movies);
        // Removed before returning, because the timer holds a bare pointer to the script, which
        // lives on the test's stack.
        RemoveEventLoopTimer(timer);
        return accepted;
    }
    TempHome home;
    GWorldPtr world = nullptr;
    // Folder paths carry a slash at the end, both going in and coming out.
    std::string music = "/srv/music/", pictures = "/srv/pictures/", movies = "/srv/films/";
};

// Opening the chooser and answering it are separate steps: the press leaves a request open, and
// the next tick supplies the answer.
TEST_F(MediaFoldersDialog, AChosenFolderIsShownAndReturnedOnOk) {
    const std::string chosen = home.MakeFolder("Bilder");
    home.WriteFile("plain.txt", "x");
    std::vector<std::string> shown;
    SInt16 modalWhileShown = 0;
    UserScript script;
    script.steps = {
        [&](DialogPtr d) {
            // Copied while the dialog is up, since its items cannot be read after it closes; the
            // comparison waits until Run has returned.
            shown = {ItemText(d, kMusicFolderPathItem), ItemText(d, kPictureFolderPathItem),
                     ItemText(d, kMovieFolderPathItem)};
            modalWhileShown = gInModal;
            PressDialogItem(d, kPictureFolderChooseItem);
        },
        [&](DialogPtr) {
            // The flag tells which of the three folders the open request is for.
            EXPECT_EQ(gIdflag, kChoosePictureFolder);
            EXPECT_EQ(LastFileDialogOptions().title, "Choose the picture folder")
                << "the chooser says what it asks for";
            // A path to a plain file is refused with an error but leaves the request open, so the
            // folder given next is still accepted.
            EXPECT_EQ(CompleteGettingFolder(home.path() + "/plain.txt"), fnfErr);
            // The folder is answered without its final slash, and the dialog is expected to show
            // and return it with one.
            EXPECT_EQ(CompleteGettingFolder(chosen.substr(0, chosen.size() - 1)), noErr);
        },
        [&](DialogPtr d) {
            EXPECT_EQ(ItemText(d, kPictureFolderPathItem), chosen);
            PressDialogItem(d, kMediaFoldersOKItem);
        },
    };
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(shown, (std::vector<std::string>{"/srv/music/", "/srv/pictures/", "/srv/films/"}));
    EXPECT_EQ(modalWhileShown, 1);
    EXPECT_EQ(gInModal, 0);
    EXPECT_EQ(pictures, chosen);
    // Only the folder that was chosen for changes; the other two come back as they went in.
    EXPECT_EQ(music, "/srv/music/");
    EXPECT_EQ(movies, "/srv/films/");
    // With the dialog gone, a late answer has nowhere to go.
    EXPECT_EQ(CompleteGettingFolder(chosen), paramErr);
}

// The chooser's answer is accepted with noErr, yet it reaches the caller's string only through OK,
// so after Cancel the old music path is still there.
TEST_F(MediaFoldersDialog, CancelKeepsTheFoldersAsTheyWere) {
    const std::string chosen = home.MakeFolder("Musik");
    UserScript script;
    script.steps = {
        [&](DialogPtr d) { PressDialogItem(d, kMusicFolderChooseItem); },
        [&](DialogPtr) { EXPECT_EQ(CompleteGettingFolder(chosen), noErr); },
        [&](DialogPtr d) { PressDialogItem(d, kMediaFoldersCancelItem); },
    };
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(music, "/srv/music/");
    EXPECT_EQ(gInModal, 0);
}

} // namespace
