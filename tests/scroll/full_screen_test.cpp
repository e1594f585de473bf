// Full screen and back on one screen, whatever the order of the ways in and out: the prompter never stands
// outside the screen, and out of full screen it always has its frame, its menu bar and the tool windows back.
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/own_menu_bar.h"
#include "platform/screens.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "scroll/screen_changes.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/shell_calls.h"

#include "prompter_fixture.h"
#include "session/live_show.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Rect kScreen{0, 0, 1080, 1920};
constexpr MenuID kTestMenu = 30000;

class FullScreen : public PrompterFixture {
  protected:
    MenuRef menu = nullptr;
    void SetUp() override {
        PrompterFixture::SetUp();
        UseFakeScreens({kScreen}, {});
        UseFakeWindowFrames(Rect{22, 1, 1, 1});
        UsePlainOutput();
        SetPref(gLivePreferences, kPrefKeepScrollBar, 0);
        SetPref(gLivePreferences, kPrefSeparateEditWindow, 0);
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        // A menu in the bar gives the bar its height.
        ASSERT_EQ(CreateNewMenu(kTestMenu, 0, &menu), noErr);
        const Str255 title = {4, 'F', 'i', 'l', 'e'};
        SetMenuTitle(menu, title);
        InsertMenu(menu, 0);
        DrawMenuBar();
    }
    void TearDown() override {
        DeleteMenu(kTestMenu);
        DisposeMenu(menu);
        CloseToolbarWindow(0);
        gLiveShow.windowsHiddenForFullScreen.clear();
        PrompterFixture::TearDown();
        EndFakeScreens();
    }

    // Whether the scroll has ended (edit mode), since the last step into full screen.
    static inline bool editing = false;

    // One step of what a user may do, by letter: F and N as the key that toggles full screen while
    // scrolling (in and out), S the scroll's end with full screen still asked for, E and e the separate edit
    // window asked for and not, C the screens reported changed, B the window manager's late report of the
    // bounds the window has (whatever they are) after a key.
    static void Do(char step) {
        switch (step) {
        case 'F':
            editing = false;
            SetPref(gLivePreferences, kPrefFullScreen, 1);
            SetScrollWindowToFullScreen(GetPref(gThePreferences, kPrefSeparateEditWindow) == 0);
            return;
        case 'N':
            SetPref(gLivePreferences, kPrefFullScreen, 0);
            SetScrollWindowToNormal();
            return;
        case 'S':
            editing = true;
            SetScrollWindowToNormal();
            return;
        case 'E':
        case 'e':
            SetPref(gLivePreferences, kPrefSeparateEditWindow, step == 'E' ? 1 : 0);
            // Closing the edit window while editing takes the prompter out of full screen.
            if (step == 'e' && editing) SetScrollWindowToNormal();
            return;
        case 'C':
            PrompterScreensChanged();
            return;
        case 'B':
            gUpdateWindowBounds = 0;
            DoBoundsChanged(ScrollWindow());
            return;
        default:
            FAIL() << "no step " << step;
        }
    }

    // The window as the screen shows it: the content with the frame and menu bar around it, less the strip
    // that a full-screen prompter keeps past the screen's edge (the scroll bar is not kept here).
    static Rect Outline() {
        Rect content{};
        GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
        const Rect margins = GetWindowFrameMargins(ScrollWindow());
        const SInt16 strip = gShow.fullScreen ? kScrollBarStrip : 0;
        return Rect{SInt16(content.top - margins.top), SInt16(content.left - margins.left),
                    SInt16(content.bottom + margins.bottom), SInt16(content.right + margins.right - strip)};
    }

    // What must hold after every step.
    static void ExpectWhole(const std::string& what) {
        Rect content{}, common{};
        const Rect frame = Outline();
        GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
        EXPECT_TRUE(SectRect(&frame, &kScreen, &common) && common == frame)
            << what << ": the window, frame and menu bar included, on the screen; it is at " << frame.top
            << "," << frame.left << "," << frame.bottom << "," << frame.right;
        if (gShow.fullScreen) {
            EXPECT_TRUE(IsWindowFrameless(ScrollWindow())) << what;
            EXPECT_EQ(frame, kScreen) << what << ": full screen covers the screen exactly";
            EXPECT_FALSE(IsWindowVisible(gToolbarWindowState.opened.window) && !editing)
                << what << ": no tool window over the scrolling prompter";
            EXPECT_TRUE(!editing ||
                        (IsWindowVisible(gToolbarWindowState.opened.window) && IsMenuBarVisible()))
                << what << ": editing, the menus and the tool windows at hand";
            return;
        }
        EXPECT_FALSE(IsWindowFrameless(ScrollWindow())) << what << ": the frame back";
        EXPECT_EQ(GetMenuBarWindow(), ScrollWindow()) << what << ": the menu bar in the window";
        EXPECT_TRUE(IsMenuBarVisible()) << what << ": the menu bar shown";
        EXPECT_TRUE(IsWindowVisible(gToolbarWindowState.opened.window)) << what << ": the tool window back";
        EXPECT_TRUE(gShow.windowsHiddenForFullScreen.empty()) << what;
        EXPECT_LT(RectWidth(content), RectWidth(kScreen)) << what << ": in its own place, not the screen's";
    }
};

TEST_F(FullScreen, EveryOrderOfWaysInAndOutLeavesThePrompterWhole) {
    const char* orders[] = {
        "FN",    "FNFN", "FFN",   "FSN",    "FBN",    "FBS",    "FCN",    "FCBN",    "NFN",
        "EFSeN", "EFN",  "EFBeN", "EFNeFN", "FEFSeN", "FENeFN", "EFCSeN", "FBNBFBN",
    };
    const Rect place{100, 100, 600, 900};
    for (const char* order : orders) {
        editing = false;
        OpenAt(place);
        OpenToolbarWindow();
        ASSERT_NE(gToolbarWindowState.opened.window, nullptr);
        MoveWindow(gToolbarWindowState.opened.window, 150, 150, false);
        std::string done;
        for (const char* step = order; *step; ++step) {
            Do(*step);
            done += *step;
            ExpectWhole(std::string(order) + " after " + done);
        }
        // Last of all out of full screen, as a user ends: the prompter back where it was.
        SetPref(gLivePreferences, kPrefSeparateEditWindow, 0);
        Do('N');
        ExpectWhole(std::string(order) + " and out");
        Rect content{};
        GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
        EXPECT_EQ(content, place) << order << ": back at its own place";
        CloseToolbarWindow(0);
        CloseScrollWindow();
        gLiveShow.windowsHiddenForFullScreen.clear();
        SetWindowPlace(gPositionPreferences, kPlacePrompter, place);
    }
}

// Edit mode beside the Edit Window keeps the prompter over the talent's screen, the menus at hand on the
// operator's screen, while there is one; on the only screen the prompter keeps its window, its frame and menu
// bar, beside the edit window rather than under it.
TEST_F(FullScreen, EditingBesideTheEditWindowStaysFullScreenOnlyWithAScreenForTheOperator) {
    SetPref(gLivePreferences, kPrefSeparateEditWindow, 1);
    SetPref(gLivePreferences, kPrefFullScreen, 1);
    OpenAt(Rect{100, 100, 600, 900});
    SetScrollWindowToFullScreen(true);
    SetScrollWindowToNormal();
    EXPECT_FALSE(gShow.fullScreen) << "one screen";
    EXPECT_FALSE(IsWindowFrameless(ScrollWindow()));
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    EXPECT_EQ(content, (Rect{100, 100, 600, 900})) << "back at its own place";
    EXPECT_EQ(GetMenuBarWindow(), ScrollWindow());
    EXPECT_TRUE(IsMenuBarVisible());
    CloseScrollWindow();
    SetPref(gLivePreferences, kPrefSeparateEditWindow, 1);

    constexpr Rect kSecond{0, 1920, 1080, 3840};
    UseFakeScreens({kScreen, kSecond}, {});
    OpenAt(Rect{100, 2000, 600, 2800});
    SetScrollWindowToFullScreen(true);
    SetScrollWindowToNormal();
    EXPECT_TRUE(gShow.fullScreen) << "two screens";
    EXPECT_TRUE(IsMenuBarInOwnWindow()) << "the menus on the operator's screen";
    EXPECT_EQ(Outline(), kSecond);
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    SetScrollWindowToNormal();
    EXPECT_FALSE(gShow.fullScreen);
    EXPECT_EQ(GetMenuBarWindow(), ScrollWindow());
}

// While the prompter covers one screen and the menus stand on the other (the operator's), a question comes
// up centred on the operator's screen, whichever of the two is the main one; with the prompter in its window
// it comes up on the main screen.
TEST_F(FullScreen, QuestionsComeUpOnTheOperatorsScreen) {
    constexpr Rect kSecond{0, 1920, 1080, 3840};
    UseFakeScreens({kScreen, kSecond}, {});
    const struct {
        const char* what;
        Rect prompter;
        bool full;
        Rect operatorScreen;
    } cases[] = {
        {"full screen on the second screen", Rect{100, 2000, 600, 2800}, true, kScreen},
        {"full screen on the main screen", Rect{100, 100, 600, 900}, true, kSecond},
        // In its window the prompter holds the menus: the operator works on that screen.
        {"in its window on the second screen", Rect{100, 2000, 600, 2800}, false, kSecond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenAt(c.prompter);
        if (c.full) SetScrollWindowToFullScreen(true);
        ASSERT_EQ(IsMenuBarInOwnWindow(), c.full);
        DialogPtr question = GetNewDialog(kTextSaveQuestion, nullptr, kFirstWindowOfClass);
        ASSERT_NE(question, nullptr);
        Rect place{};
        GetWindowBounds(GetDialogWindow(question), kWindowContentRgn, &place);
        DisposeDialog(question);
        Rect inside{};
        EXPECT_TRUE(SectRect(&place, &c.operatorScreen, &inside) && inside == place)
            << "the question at " << place.left << "," << place.top;
        EXPECT_NEAR((place.left + place.right) / 2, (c.operatorScreen.left + c.operatorScreen.right) / 2, 2);
        if (c.full) SetScrollWindowToNormal();
        CloseScrollWindow();
    }
}

} // namespace
