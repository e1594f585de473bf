// The prompter, the scroll engine's tool windows and the hide window, each keeping its state in one record:
// the row names the record and its window and screen are fields of it, and the lists' reset puts the record
// back while keeping what lives as long as the window is open (the window and its screen, the bookmark list's
// rows, the nonverbal window's port, and the text views' numbers, which point into their own records).
#include "program_fixture.h"

#include "foundation/global_lists.h"
#include "foundation/window_registry.h"
#include "scroll/edit_window.h"
#include "scroll/scroll_globals_reset.h"
#include "scroll/scroll_windows.h"
#include "session/hide_window_state.h"
#include "support/window_record_row.h"
#include "textengine/text_engine.h"

namespace {

class ScrollWindowRecords : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\rA second line.\r");
        Start();
    }
};

TEST_F(ScrollWindowRecords, EachRowNamesItsRecordAndTheViewsPointIntoTheirOwn) {
    ExpectRowNamesRecord(kPrompterWindowReference, gPrompterWindowState);
    ExpectRowNamesRecord(kScrollMonitorWindowReference, gScrollMonitorState);
    ExpectRowNamesRecord(kToolbarWindowReference, gToolbarWindowState);
    ExpectRowNamesRecord(kBookmarkWindowReference, gBookmarkListWindowState);
    ExpectRowNamesRecord(kNonverbalWindowReference, gNonverbalWindowState);
    ExpectRowNamesRecord(kEditWindowReference, gEditWindowState);
    ExpectRowNamesRecord(kHideWindowReference, gHideWindowState);
    EXPECT_EQ(RegisteredWindowState<EditWindowState>(kScrollMonitorWindowReference), nullptr);

    // The two text windows' views reach their windows through their records, and their text through the
    // session's views of the script.
    EXPECT_EQ(gEditWindowState.view.window, &gEditWindowState.opened.window);
    EXPECT_EQ(gEditWindowState.view.device, &gEditWindowState.opened.device);
    EXPECT_EQ(gEditWindowState.view.text, &EditWEHandle);
    EXPECT_EQ(gScrollMonitorState.view.window, &gScrollMonitorState.opened.window);
    EXPECT_EQ(gScrollMonitorState.view.device, &gScrollMonitorState.opened.device);
    EXPECT_EQ(gScrollMonitorState.view.text, &ScrollMonitorWEHandle);
}

TEST_F(ScrollWindowRecords, TheResetsPutTheRecordsBackAndKeepWhatLivesWithTheOpenWindows) {
    OpenTextEditWindow();
    for (WindowReference reference :
         {kScrollMonitorWindowReference, kToolbarWindowReference, kBookmarkWindowReference,
          kNonverbalWindowReference, kHideWindowReference})
        OpenRegisteredWindow(reference);
    WindowPtr edit = gEditWindowState.opened.window;
    WindowPtr monitor = gScrollMonitorState.opened.window;
    WindowPtr toolbar = gToolbarWindowState.opened.window;
    WindowPtr bookmarks = gBookmarkListWindowState.opened.window;
    WindowPtr nonverbal = gNonverbalWindowState.opened.window;
    WindowPtr hide = gHideWindowState.opened.window;
    WindowPtr prompter = ScrollWindow();
    GDHandle prompterScreen = ScrollScreen();
    ASSERT_NE(prompterScreen, nullptr);
    for (WindowPtr window : {edit, monitor, toolbar, bookmarks, nonverbal, hide, prompter})
        ASSERT_NE(window, nullptr);
    ListHandle rows = gBookmarkListWindowState.list;
    GrafPtr port = gNonverbalWindowState.port;
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(port, nullptr);
    ASSERT_NE(EditWEHandle, nullptr);

    gToolbarWindowState.buttonCount = 4;
    gToolbarWindowState.grid.size = 31;
    gBookmarkListWindowState.opacity = 50;
    gBookmarkListWindowState.pageScrollSize = 3;
    gBookmarkListWindowState.currentPos = -40;
    gNonverbalWindowState.singleSpace = 9;
    gNonverbalWindowState.hasntMoved = true;
    gEditWindowState.tabBarRect = Rect{1, 2, 3, 4};
    ResetScrollGlobals();
    SetToStart(gHideWindowState, HideWindowState{}); // as the session's reset does

    EXPECT_EQ(gEditWindowState.opened.window, edit);
    EXPECT_EQ(gScrollMonitorState.opened.window, monitor);
    EXPECT_EQ(gToolbarWindowState.opened.window, toolbar);
    EXPECT_EQ(gBookmarkListWindowState.opened.window, bookmarks);
    EXPECT_EQ(gNonverbalWindowState.opened.window, nonverbal);
    EXPECT_EQ(gHideWindowState.opened.window, hide);
    EXPECT_EQ(ScrollWindow(), prompter);
    EXPECT_EQ(ScrollScreen(), prompterScreen);
    EXPECT_EQ(RegisteredWindowPtr(kPrompterWindowReference), prompter);
    EXPECT_EQ(gBookmarkListWindowState.list, rows);
    EXPECT_EQ(gNonverbalWindowState.port, port);
    // A reset copying a fresh record over a text window's would leave its view pointing into the copy.
    EXPECT_EQ(gEditWindowState.view.window, &gEditWindowState.opened.window);
    EXPECT_EQ(gEditWindowState.view.text, &EditWEHandle);
    EXPECT_EQ(gScrollMonitorState.view.window, &gScrollMonitorState.opened.window);

    EXPECT_EQ(gToolbarWindowState.buttonCount, 0);
    EXPECT_EQ(gToolbarWindowState.grid.size, 0);
    EXPECT_EQ(gBookmarkListWindowState.opacity, 100);
    EXPECT_EQ(gBookmarkListWindowState.pageScrollSize, 10);
    EXPECT_EQ(gBookmarkListWindowState.currentPos, 0);
    EXPECT_EQ(gNonverbalWindowState.singleSpace, 0);
    EXPECT_FALSE(gNonverbalWindowState.hasntMoved);
    EXPECT_TRUE(EmptyRect(&gEditWindowState.tabBarRect));

    CloseEditWindow(0);
    for (WindowReference reference :
         {kScrollMonitorWindowReference, kToolbarWindowReference, kBookmarkWindowReference,
          kNonverbalWindowReference, kHideWindowReference})
        CloseRegisteredWindow(reference);
    for (WindowPtr window : {gEditWindowState.opened.window, gScrollMonitorState.opened.window,
                             gToolbarWindowState.opened.window, gBookmarkListWindowState.opened.window,
                             gNonverbalWindowState.opened.window, gHideWindowState.opened.window})
        EXPECT_EQ(window, nullptr);
}

} // namespace
