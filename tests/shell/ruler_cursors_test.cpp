// The cursor as the mouse moves over the running program: over a stop of a tab ruler the stop can be
// moved, elsewhere on the ruler a click adds a stop of the kind chosen, and the arrow everywhere else.
#include "program_fixture.h"

#include "foundation/cursors.h"
#include "platform/color_cursors.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_drawing.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "shell/event_handlers.h"
#include "shell/input_dispatch.h"

namespace {

class RulerCursors : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        gTabBarShowing = true;
        Rect bounds{};
        GetPortBounds(GetWindowPort(ScrollWindow()), &bounds);
        NewScrollWindowSize(RectWidth(bounds), RectHeight(bounds));
        ASSERT_GT(RectWidth(gTabBarRect), 0);
    }
    // A point on the bar's middle row at h: over a stop or not.
    static Point OnBar(const Rect& bar, SInt16 h) { return Point{SInt16((bar.top + bar.bottom) / 2), h}; }
    // The first point of the bar over a stop, and one halfway to the next.
    template <typename Find> static std::pair<Point, Point> StopAndGap(const Rect& bar, Find find) {
        Point stop{}, gap{};
        for (SInt16 h = bar.left; h < bar.right && !stop.h; ++h)
            if (find(OnBar(bar, h), nullptr) >= 0) stop = OnBar(bar, h);
        gap = OnBar(bar, SInt16(stop.h + 40));
        return {stop, gap};
    }
};

TEST_F(RulerCursors, OverAStopTheMoveCursorElsewhereOnTheRulerTheKindChosen) {
    const auto [stop, gap] = StopAndGap(gTabBarRect, FindScrollTab);
    ASSERT_GT(stop.h, 0) << "no stop on the ruler";
    ASSERT_LT(FindScrollTab(gap, nullptr), 0);
    for (SInt16 kind = 0; kind < kTabKindCount; ++kind) {
        gCurrentTabKind = kind;
        AdjustCursor(ScrollWindow(), 0, stop);
        EXPECT_EQ(cursorSet, kTabMoveCursor);
        AdjustCursor(ScrollWindow(), 0, gap);
        EXPECT_EQ(cursorSet, kTabKindCursor + kind);
        // The same place again asks nothing of the platform.
        const UInt32 requests = CountCursorRequests();
        AdjustCursor(ScrollWindow(), 0, gap);
        EXPECT_EQ(CountCursorRequests(), requests);
    }
    AdjustCursor(ScrollWindow(), 0, Point{SInt16(gTabBarRect.bottom + 30), gap.h});
    EXPECT_EQ(cursorSet, -1);
    // A hidden ruler is not there to point at.
    gTabBarShowing = false;
    AdjustCursor(ScrollWindow(), 0, gap);
    EXPECT_EQ(cursorSet, -1);
}

TEST_F(RulerCursors, TheEditWindowsRulerShowsTheSameCursors) {
    OpenTextEditWindow();
    ASSERT_NE(gEditWindowState.opened.window, nullptr);
    ASSERT_TRUE(PutEditTextInBox());
    NewEditWindowSize(0, 0);
    ASSERT_GT(RectWidth(gEditWindowState.tabBarRect), 0);
    const auto [stop, gap] = StopAndGap(gEditWindowState.tabBarRect, FindEditTab);
    ASSERT_GT(stop.h, 0) << "no stop on the ruler";
    gCurrentTabKind = 3;
    AdjustCursor(gEditWindowState.opened.window, 0, stop);
    EXPECT_EQ(cursorSet, kTabMoveCursor);
    AdjustCursor(gEditWindowState.opened.window, 0, gap);
    EXPECT_EQ(cursorSet, kTabKindCursor + 3);
    AdjustCursor(gEditWindowState.opened.window, 0,
                 Point{SInt16(gEditWindowState.tabBarRect.bottom + 30), gap.h});
    EXPECT_EQ(cursorSet, -1);
}

TEST_F(RulerCursors, AStopInHandShowsItsOwnKind) {
    const auto [stop, gap] = StopAndGap(gTabBarRect, FindScrollTab);
    const SInt16 kind = CurrentTabList().kinds[FindScrollTab(stop, nullptr)];
    gCurrentTabKind = SInt16((kind + 2) % kTabKindCount);
    SetThisCursor(-1);
    // Pressed and let go where it was: the stop stays, and the cursor showed the stop's kind.
    PostMouseEvent(ScrollWindow(), EventKind::MouseUp, stop, 0);
    PlatformEvent click{};
    click.kind = EventKind::MouseDown;
    click.window = ScrollWindow();
    click.localPoint = stop;
    click.clickCount = 1;
    DoMouseDown(click);
    EXPECT_EQ(cursorSet, kTabKindCursor + kind);
    EXPECT_GE(FindScrollTab(stop, nullptr), 0);
}

} // namespace
