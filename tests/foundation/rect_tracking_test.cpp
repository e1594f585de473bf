// Mouse-tracked rectangles driven by synthetic input, blinking frames and dimming, on port pixels.
#include "shell/rect_tracking.h"

#include "foundation/error_dialog.h"
#include "platform/events.h"
#include "port_fixture.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "support/port_pixels.h"

#include <string>
#include <vector>

namespace {

class RectTracking : public ::testing::Test {
  protected:
    void SetUp() override {
        // Messages are kept in a list that the tests compare whole, so it has to start empty for
        // each of them.
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        const Rect bounds{100, 100, 300, 400};
        window = NewCWindow(nullptr, &bounds, nullptr, true, 0, kFirstWindowOfClass, false, 0);
        ASSERT_NE(window, nullptr);
        port = GetWindowPort(window);
        // The whole port area, which the tests read before and after drawing to find any pixel
        // left changed.
        GetPortBounds(port, &local);
        ProcessPendingEvents();
    }
    void TearDown() override {
        // The locks are globals that the drag test sets case by case; left on, they would carry
        // over into later tests.
        geeLockHorizontal = geeLockVertical = false;
        // The blinking test enters this window in the prompter's state. The entry has to go before
        // the window is disposed of, or it would point to a window that no longer exists.
        if (ScrollWindow() == window) gPrompterWindowState.opened.window = nullptr;
        DisposeWindow(window);
        SetErrorMessageRecording(false);
    }
    // A press at `from`, a drag to `to` and a release there, all handled before the tracking starts:
    // the tracking loop then finds the button up with the mouse at `to`.
    void PressDragRelease(Point from, Point to) {
        PostMouseEvent(window, EventKind::MouseDown, from, 0);
        PostMouseEvent(window, EventKind::MouseDragged, to, 0);
        PostMouseEvent(window, EventKind::MouseUp, to, 0);
        ProcessPendingEvents();
    }
    WindowPtr window = nullptr;
    CGrafPtr port = nullptr;
    Rect local{};
};

// The rectangle moves by the mouse's travel, from {40, 50} to {60, 80}: 20 down and 30 right. In
// the "kept inside" case the travel of 120 and 140 would carry it past the limit, so its 20 by 40
// stops at top 80 and left 60. "Kept touching" stops it at 99, where one row and one column still
// overlap the limit.
TEST_F(RectTracking, DraggedRectanglesFollowTheMouseAndLeaveNoTrace) {
    struct Case {
        const char* name;
        bool lockH, lockV;
        // An empty limit leaves the drag unbounded.
        Rect limit;
        bool inside;
        Point to;
        // Tells whether the rectangle ended somewhere else, not whether the mouse moved: with both
        // directions locked it is false despite the travel.
        bool moved;
        Rect want;
    } cases[] = {
        {"free", false, false, {}, false, {60, 80}, true, {30, 50, 50, 90}},
        {"horizontal locked", true, false, {}, false, {60, 80}, true, {30, 20, 50, 60}},
        {"both locked", true, true, {}, false, {60, 80}, false, {10, 20, 30, 60}},
        {"kept inside", false, false, {0, 0, 100, 100}, true, {160, 190}, true, {80, 60, 100, 100}},
        {"kept touching", false, false, {0, 0, 100, 100}, false, {160, 190}, true, {99, 99, 119, 139}},
        {"back to the start", false, false, {}, false, {40, 50}, false, {10, 20, 30, 60}},
    };
    for (const Case& c : cases) {
        geeLockHorizontal = c.lockH;
        geeLockVertical = c.lockV;
        const auto before = RectPixels(port, local);
        PressDragRelease(Point{40, 50}, c.to);
        Rect r{10, 20, 30, 60};
        EXPECT_EQ(DragRectangle(window, Point{40, 50}, &r, &c.limit, c.inside), c.moved) << c.name;
        EXPECT_TRUE(EqualRect(&r, &c.want))
            << c.name << ": " << r.top << "," << r.left << "," << r.bottom << "," << r.right;
        EXPECT_EQ(RectPixels(port, local), before) << c.name << ": the outline is erased";
    }
}

// The start and the mouse are opposite corners in either order, so dragging from {20, 30} up to
// {5, 10} still gives top above bottom and left before right.
TEST_F(RectTracking, RubberBandsSpanFromTheStartToTheMouse) {
    struct Case {
        const char* name;
        // Matters where a direction is locked: with the vertical locked, top 10 and bottom 40 come
        // from here, and only left and right follow the mouse, from 30 to 90.
        Rect initial;
        Rect limit;
        bool lockH, lockV;
        Point to;
        // False when the band ends up empty, as with left and right both at 30.
        bool result;
        Rect want;
    } cases[] = {
        {"free", {}, {}, false, false, {70, 90}, true, {20, 30, 70, 90}},
        {"up and left of the start", {}, {}, false, false, {5, 10}, true, {5, 10, 20, 30}},
        {"clamped to the limit", {}, {0, 0, 50, 60}, false, false, {170, 190}, true, {20, 30, 50, 60}},
        {"vertical locked keeps the extent",
         {10, 10, 40, 40},
         {},
         false,
         true,
         {70, 90},
         true,
         {10, 30, 40, 90}},
        {"locked from a point is empty", {}, {}, true, false, {70, 90}, false, {20, 30, 70, 30}},
    };
    for (const Case& c : cases) {
        const auto before = RectPixels(port, local);
        PressDragRelease(Point{20, 30}, c.to);
        Rect r = c.initial;
        EXPECT_EQ(NewRubberRect(window, kRubberInWindow, Point{20, 30}, &r, &c.limit, c.lockH, c.lockV),
                  c.result)
            << c.name;
        EXPECT_TRUE(EqualRect(&r, &c.want))
            << c.name << ": " << r.top << "," << r.left << "," << r.bottom << "," << r.right;
        EXPECT_EQ(RectPixels(port, local), before) << c.name << ": the band is erased";
    }
    Rect r{};
    const Rect none{};
    // An unknown mode is refused with a message. As the list is compared whole, this also shows
    // that none of the cases above recorded one.
    EXPECT_FALSE(NewRubberRect(window, 7, Point{0, 0}, &r, &none, false, false));
    EXPECT_EQ(RecordedErrorMessages(), std::vector<std::string>{"What is this in NewRubberRect?"});
}

TEST_F(RectTracking, BlinkingTwiceRestoresThePrompter) {
    // BlinkRects is given no window, so the test's window has to stand as the prompter's before
    // the call.
    gPrompterWindowState.opened.window = window;
    const auto before = RectPixels(port, local);
    const Rect first{20, 20, 80, 120}, second{100, 150, 150, 250};
    BlinkRects(&first, &second, 6);
    // Without this check, a call that drew nothing would pass the comparison at the end.
    EXPECT_NE(RectPixels(port, local), before);
    EXPECT_EQ(GetPortPixel(port, 20, 20) & 0xFFFFFF, 0u) << "the frame's corner";
    EXPECT_EQ(GetPortPixel(port, 26, 26) & 0xFFFFFF, 0u) << "the corner mark";
    // Pixels are addressed horizontal first, unlike Rect and Point: the second frame's top 100 and
    // left 150 are read as 150, 100.
    EXPECT_EQ(GetPortPixel(port, 150, 100) & 0xFFFFFF, 0u) << "the second frame";
    // The same rectangles and size have to be passed again, since the second drawing is what takes
    // the first one away.
    BlinkRects(&first, &second, 6);
    EXPECT_EQ(RectPixels(port, local), before);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

class Dimming : public PortTest {};

TEST_F(Dimming, TheAreaGoesHalfWayToWhite) {
    Clear();
    const Rect blackArea{10, 10, 60, 60};
    PaintRect(&blackArea);
    // Lies across the black square's right edge: columns 20 to 60 are black and 60 to 80 white, so
    // one call shows what happens to both. The square's rows from 40 down stay outside it.
    const Rect dimmed{20, 20, 40, 80};
    DimRect(world, &dimmed);
    const UInt32 grey = Pixel(25, 25);
    EXPECT_EQ(grey >> 16, grey & 0xFF) << "a grey";
    // Halfway between 0 and 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(double(grey & 0xFF), 128.0, 1.0);
    EXPECT_EQ(Pixel(70, 25), 0xFFFFFFu) << "white stays white";
    EXPECT_EQ(Pixel(15, 15), 0u) << "outside the area";
    EXPECT_EQ(Pixel(45, 45), 0u) << "outside the area";
    CGrafPtr current;
    GDHandle device;
    GetGWorld(&current, &device);
    EXPECT_EQ(current, world) << "the port is restored";
}

} // namespace
