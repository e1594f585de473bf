// Where the prompter and its companion windows open when the desktop draws frames around them and keeps a
// panel at the top of the screen: every window whole inside the usable area, title bar included, the tool
// windows below the program's menu bar and floating over the prompter, and full screen coming back to the
// same place.
#include "foundation/window_placement.h"
#include "platform/screens.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "shell/window_frames.h"

#include "prompter_fixture.h"
#include "session/show_state.h"

#include <gtest/gtest.h>

namespace {

// Opens the prompter and its tool windows through their real open calls, on a pretend desktop with
// known frames and a panel, and measures where they land. Each test stores places in
// gPositionPreferences before it opens anything, then compares the frame, the window kept beneath
// and the visibility. Rects run top, left, bottom, right, and stored places are content rects, so
// the frame has to be added before a window is held against the usable area.
const Rect kScreen{0, 0, 1080, 1920};
const Rect kUsable{30, 0, 1080, 1920}; // a panel 30 pixels high along the top
const Rect kFrame{28, 2, 3, 2};        // title bar 28 high, borders of 2 and 3

// Grows the content rect by the window's own margins: content starting at 58, 102 under a 28 high
// title bar and a 2 wide border gives a frame starting at 30, 100. The casts are needed because
// the sums are ints, which braces would refuse to narrow.
Rect FrameOf(WindowPtr window) {
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    const Rect m = GetWindowFrameMargins(window);
    return Rect{SInt16(content.top - m.top), SInt16(content.left - m.left), SInt16(content.bottom + m.bottom),
                SInt16(content.right + m.right)};
}

// Shared edges count as inside, so a frame whose top is exactly 30 still passes against kUsable.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.top >= outer.top && inner.left >= outer.left && inner.bottom <= outer.bottom &&
           inner.right <= outer.right;
}

class WindowPlacement : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        // The fakes have to stand before a test opens its first window, since the opening reads
        // the usable area and the frame margins.
        UseFakeScreens({kScreen}, {}, {kUsable});
        UseFakeWindowFrames(kFrame);
        UsePlainOutput();
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        SetPref(gLivePreferences, kPrefSeparateEditWindow, 0);
    }
    // Windows close while the fixture and the fake screens still stand; the screens go last.
    void TearDown() override {
        CloseAll();
        PrompterFixture::TearDown();
        EndFakeScreens();
    }
    // Also called when only one of these windows is open, or none, so each close call has to
    // accept a window that is already closed. The prompter goes last, after the windows that may
    // float over it.
    static void CloseAll() {
        CloseNonverbalWindow();
        CloseToolbarWindow(0);
        CloseBookmarkWindow(0);
        CloseScrollMonitorWindow(0);
        CloseScrollWindow();
    }
};

TEST_F(WindowPlacement, EveryWindowOpensWhollyInsideTheUsableArea) {
    struct Case {
        const char* what;
        WindowPlace slot;
        Rect stored;
        void (*open)();
        // The address of the global, not its value: the window does not exist yet when the table
        // is built, so the pointer is read after open().
        WindowPtr* window;
    };
    // The stored rects break the rule on different sides. A content top of 10 puts the title bar
    // at -18; a right edge of 2173 lies past 1920; a bottom of 1140 lies past 1080. The prompter
    // as large as the screen has to shrink as well as move, to at most 1019 by 1916 of content,
    // and an empty rect leaves the place to the window's own default.
    const Case cases[] = {
        {"prompter at the top",
         kPlacePrompter,
         {10, 100, 700, 1000},
         OpenScrollWindow,
         &gPrompterWindowState.opened.window},
        {"prompter as large as the screen", kPlacePrompter, kScreen, OpenScrollWindow,
         &gPrompterWindowState.opened.window},
        {"toolbar at the top",
         kPlaceToolbar,
         {0, 15, 24, 388},
         OpenToolbarWindow,
         &gToolbarWindowState.opened.window},
        {"toolbar off the right",
         kPlaceToolbar,
         {500, 1800, 524, 2173},
         OpenToolbarWindow,
         &gToolbarWindowState.opened.window},
        {"bookmark list under the panel",
         kPlaceBookmark,
         {20, 15, 173, 367},
         OpenBookmarkWindow,
         &gBookmarkListWindowState.opened.window},
        {"bookmark list never placed",
         kPlaceBookmark,
         {},
         OpenBookmarkWindow,
         &gBookmarkListWindowState.opened.window},
        {"cues never placed", kPlaceNonverbal, {}, OpenNonverbalWindow, &gNonverbalWindowState.opened.window},
        {"cues past the bottom",
         kPlaceNonverbal,
         {1040, 200, 1140, 700},
         OpenNonverbalWindow,
         &gNonverbalWindowState.opened.window},
        {"scroll monitor at the top",
         kPlaceScrollMonitor,
         {5, 10, 255, 310},
         OpenScrollMonitorWindow,
         &gScrollMonitorState.opened.window},
    };
    for (const Case& c : cases) {
        SetWindowPlace(gPositionPreferences, c.slot, c.stored);
        c.open();
        // A failure here leaves the test at once with the window still to be closed; TearDown does
        // that.
        ASSERT_NE(*c.window, nullptr) << c.what;
        const Rect frame = FrameOf(*c.window);
        EXPECT_TRUE(Inside(frame, kUsable))
            << c.what << ": " << frame.top << "," << frame.left << "," << frame.bottom << "," << frame.right;
        if (*c.window != ScrollWindow()) {
            EXPECT_EQ(GetWindowKeptAbove(*c.window), nullptr) << c.what << ": no prompter to float over";
        }
        // Several rows open the same window, so it has to be closed before the next stored place
        // can count. It also keeps the prompter of the first rows from being there for the tool
        // windows to float over.
        CloseAll();
    }
}

TEST_F(WindowPlacement, ToolWindowsOpenBelowTheMenuBarAndFloatOverThePrompter) {
    OpenAt(Rect{200, 100, 900, 1500});
    // Empty places make each tool window choose its own default, which is what is measured here.
    for (WindowPlace slot : {kPlaceToolbar, kPlaceBookmark, kPlaceNonverbal, kPlaceScrollMonitor})
        SetWindowPlace(gPositionPreferences, slot, Rect{});
    OpenToolbarWindow();
    OpenBookmarkWindow();
    OpenNonverbalWindow();
    OpenScrollMonitorWindow();
    Rect prompter{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &prompter);
    EXPECT_EQ(GetMenuBarBottom(), prompter.top) << "the prompter's menu bar ends where its content starts";
    for (WindowPtr tool : {gToolbarWindowState.opened.window, gBookmarkListWindowState.opened.window,
                           gNonverbalWindowState.opened.window, gScrollMonitorState.opened.window}) {
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(GetWindowKeptAbove(tool), ScrollWindow());
        EXPECT_TRUE(Inside(FrameOf(tool), kUsable));
    }
    // The scroll monitor is left out: it only has to lie inside the usable area and float over the
    // prompter.
    for (WindowPtr tool : {gToolbarWindowState.opened.window, gBookmarkListWindowState.opened.window,
                           gNonverbalWindowState.opened.window})
        EXPECT_GE(FrameOf(tool).top, prompter.top) << "no title bar over the menu bar";
    const Rect toolbar = FrameOf(gToolbarWindowState.opened.window),
               bookmarks = FrameOf(gBookmarkListWindowState.opened.window);
    // Touching is allowed, overlapping is not: the list's title bar may begin on the very line
    // where the toolbar's lower border ends.
    EXPECT_GE(bookmarks.top, toolbar.bottom) << "the bookmark list stands under the toolbar";
    // Half the usable width is 960, borders included.
    EXPECT_LT(RectWidth(FrameOf(gNonverbalWindowState.opened.window)), RectWidth(kUsable) / 2)
        << "no strip across the screen";
    EXPECT_EQ(GetWindowKeptAbove(ScrollWindow()), nullptr);
}

TEST_F(WindowPlacement, FullScreenAndBackGivesTheSameFrameAndKeepsToolsAbove) {
    // Stored with its title bar under the panel: the desktop would push such a window down when it is put
    // back on screen after full screen.
    OpenAt(Rect{10, 100, 900, 1500});
    SetWindowPlace(gPositionPreferences, kPlaceToolbar, Rect{});
    OpenToolbarWindow();
    // The frame as the opening corrected it, not as stored: content at 10 would have put the title
    // bar at -18, above the panel's lower edge at 30.
    const Rect before = FrameOf(ScrollWindow());
    EXPECT_TRUE(Inside(before, kUsable));
    SetPref(gLivePreferences, kPrefFullScreen, 1);
    SetScrollWindowToFullScreen(true);
    EXPECT_EQ(GetWindowFrameMargins(ScrollWindow()), Rect{}) << "full screen has no frame";
    EXPECT_EQ(GetWindowKeptAbove(gToolbarWindowState.opened.window), ScrollWindow());
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    SetScrollWindowToNormal();
    // Compares whole frames, so a window that came back lower by the height of its title bar, or
    // with another size, fails.
    EXPECT_EQ(FrameOf(ScrollWindow()), before);
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    // The place kept must be the content rect. Were the frame stored instead, the next opening
    // would take it for content and the window would creep up by 28 each time.
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kPlacePrompter), content);
    EXPECT_EQ(GetWindowKeptAbove(gToolbarWindowState.opened.window), ScrollWindow());
}

// The talent's display shows the script alone: the tool windows on the screen the prompter fills go out of
// sight and come back with the window; those on the operator's other screen stay, and one closed meanwhile
// stays closed.
TEST_F(WindowPlacement, FullScreenHidesTheToolWindowsOfItsScreenUntilItEnds) {
    // Stands to the right of the first screen and has no panel, so its usable area is the whole of
    // it.
    const Rect second{0, 1920, 1080, 3840};
    UseFakeScreens({kScreen, second}, {}, {kUsable, second});
    OpenAt(Rect{200, 100, 900, 1500});
    SetWindowPlace(gPositionPreferences, kPlaceToolbar, Rect{});
    SetWindowPlace(gPositionPreferences, kPlaceNonverbal, Rect{});
    // A left edge of 2200 lies past 1920 and so on the second screen; the two empty places above
    // let their windows open by default beside the prompter.
    SetWindowPlace(gPositionPreferences, kPlaceBookmark, Rect{300, 2200, 600, 2600});
    OpenToolbarWindow();
    OpenNonverbalWindow();
    OpenBookmarkWindow();
    // Without this, the later check that the list stays visible could not tell staying from never
    // having been shown.
    ASSERT_TRUE(IsWindowVisible(gBookmarkListWindowState.opened.window));

    SetPref(gLivePreferences, kPrefFullScreen, 1);
    SetScrollWindowToFullScreen(true);
    EXPECT_FALSE(IsWindowVisible(gToolbarWindowState.opened.window));
    EXPECT_FALSE(IsWindowVisible(gNonverbalWindowState.opened.window));
    EXPECT_TRUE(IsWindowVisible(gBookmarkListWindowState.opened.window))
        << "a window on the operator's screen stays";
    // Closed while it is hidden, so the return from full screen must not bring it back.
    CloseNonverbalWindow();

    SetPref(gLivePreferences, kPrefFullScreen, 0);
    SetScrollWindowToNormal();
    EXPECT_TRUE(IsWindowVisible(gToolbarWindowState.opened.window));
    EXPECT_EQ(gNonverbalWindowState.opened.window, nullptr);
    EXPECT_TRUE(IsWindowVisible(gBookmarkListWindowState.opened.window));
    // The record of hidden windows has to be used up on the way back; an entry left over would
    // carry into the next full screen.
    EXPECT_TRUE(gShow.windowsHiddenForFullScreen.empty());
}

} // namespace
