// The rubber band's shape from the press to the mouse under each lock, and its exclusive-or feedback on
// port pixels: a step that does not move draws nothing, and the last step leaves the port as it was.
#include "scroll/rubber_band.h"

#include "foundation/error_dialog.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "session/mark_drag.h"
#include "session/session_globals.h"
#include "shell/shell_services.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests the rubber band in two layers: the pure function that shapes a rectangle from press, mouse
// and locks, and the tracking call that draws it on a window. The shape cases run from a table and
// need no window. The drawing tests paint a port white, feed in mouse events and compare whole
// pixel snapshots, since exclusive-or drawing must cancel itself exactly. Press point, locks and
// drag flag are globals, so the fixture sets the press before each test and clears the flag and
// locks afterwards.
std::string Show(const Rect& r) {
    return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
           std::to_string(r.right);
}

TEST(RubberShape, EachLockShapesTheBandAsTheOperatorExpects) {
    const Point o{100, 100};
    // The locked cases take sides from this rectangle. With the horizontal lock, left 80 and right
    // 140 stay while the height runs from 100 to the mouse's 150; with the vertical lock, top 90
    // and bottom 120 stay and the width follows the mouse.
    const Rect last{90, 80, 120, 140};
    struct Case {
        const char* name;
        // Points are written vertical first, so {150, 130} is 50 down and 30 across from the press
        // at 100, 100.
        Point mouse;
        SInt16 shape;
        // Square cuts a rectangle or oval to its shorter side, on the mouse's side of the press:
        // 50 up and 30 left gives {70, 70, 100, 100}. For a line it keeps the longer direction and
        // drops the other.
        bool lockH, lockV, square;
        Rect want;
    } cases[] = {
        {"free, down and right", {150, 130}, kRubberRectangle, false, false, false, {100, 100, 150, 130}},
        {"free, up and left", {40, 70}, kRubberRectangle, false, false, false, {40, 70, 100, 100}},
        {"no movement", {100, 100}, kRubberRectangle, false, false, false, {100, 100, 100, 100}},
        {"square: 30 across, 50 down",
         {150, 130},
         kRubberRectangle,
         false,
         false,
         true,
         {100, 100, 130, 130}},
        {"square: 30 across, 50 up", {50, 70}, kRubberRectangle, false, false, true, {70, 70, 100, 100}},
        {"square: 50 across, 30 down", {130, 150}, kRubberOval, false, false, true, {100, 100, 130, 130}},
        {"square: 50 left, 30 down", {130, 50}, kRubberOval, false, false, true, {100, 70, 130, 100}},
        {"square: equal sides stay", {140, 140}, kRubberRectangle, false, false, true, {100, 100, 140, 140}},
        {"line: 30 across, 50 down is vertical",
         {150, 130},
         kRubberLine,
         false,
         false,
         true,
         {100, 100, 150, 100}},
        {"line: 50 across, 30 up is horizontal",
         {70, 150},
         kRubberLine,
         false,
         false,
         true,
         {100, 100, 100, 150}},
        {"line unlocked is not ordered", {70, 40}, kRubberLine, false, false, false, {100, 100, 70, 40}},
        {"horizontal lock: height only",
         {150, 130},
         kRubberRectangle,
         true,
         false,
         false,
         {100, 80, 150, 140}},
        {"vertical lock: width only", {150, 130}, kRubberRectangle, false, true, false, {90, 100, 120, 130}},
        {"line under horizontal lock keeps its ends",
         {150, 130},
         kRubberLine,
         true,
         false,
         false,
         {100, 80, 150, 140}},
    };
    for (const Case& c : cases) {
        const Rect r = RubberShapeFor(o, c.mouse, c.shape, last, c.lockH, c.lockV, c.square);
        EXPECT_TRUE(EqualRect(&r, &c.want)) << c.name << ": " << Show(r);
    }
}

class RubberBand : public ::testing::Test {
  protected:
    void SetUp() override {
        // Messages are recorded so that the test of an unknown port kind can read back what was
        // reported.
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        const Rect bounds{100, 100, 300, 400};
        window = NewCWindow(nullptr, &bounds, nullptr, true, 0, kFirstWindowOfClass, false, 0);
        ASSERT_NE(window, nullptr);
        port = GetWindowPort(window);
        GetPortBounds(port, &local);
        SetPort(port);
        const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
        RGBForeColor(&white);
        // The ground is painted in one known colour, so that snapshots taken before and after a
        // drag can be compared pixel by pixel.
        PaintRect(&local);
        // The press lies 20 down and 30 across in the window's own coordinates; the band is
        // anchored here whatever the first event says.
        geeMouseDownPosition = Point{20, 30};
    }
    void TearDown() override {
        HeyImDraggingARect = false;
        geeLockSquare = geeLockHorizontal = geeLockVertical = false;
        DisposeWindow(window);
        SetErrorMessageRecording(false);
    }
    std::vector<UInt32> Pixels() const { return RectPixels(port, local); }
    // An event whose mouse is at the window point.
    EventRecord At(Point local) const {
        // LocalToGlobal works on the current port, so the window's port is made current for the
        // conversion and the earlier one put back. The parameter hides the member of the same
        // name.
        GrafPtr saved;
        GetPort(&saved);
        SetPort(port);
        LocalToGlobal(&local);
        SetPort(saved);
        EventRecord e{};
        e.what = mouseUp;
        e.where = local;
        return e;
    }
    WindowPtr window = nullptr;
    CGrafPtr port = nullptr;
    Rect local{};
};

TEST_F(RubberBand, AStillMouseDrawsNothingMoreAndTheLastStepTakesTheBandAway) {
    const auto clean = Pixels();
    // The flag stands for the button held down. While it is set a step redraws the band; the first
    // step after it is cleared is the last and removes it.
    HeyImDraggingARect = true;
    for (const SInt16 shape : {kRubberRectangle, kRubberOval, kRubberLine}) {
        SCOPED_TRACE(shape);
        EventRecord e = At(Point{20, 30});
        RubberRect(true, &e, window, kRubberPortWindow, shape);
        e = At(Point{70, 90});
        RubberRect(false, &e, window, kRubberPortWindow, shape);
        const auto shown = Pixels();
        EXPECT_NE(shown, clean) << "the band is drawn";
        RubberRect(false, &e, window, kRubberPortWindow, shape);
        EXPECT_EQ(Pixels(), shown) << "the same point again changes nothing";
        EXPECT_EQ(gRubberRightToLeft, 0);
        // From the press at 20, 30 to 10, 5 the mouse has gone up and left, so both direction
        // flags must turn to 1.
        e = At(Point{10, 5});
        RubberRect(false, &e, window, kRubberPortWindow, shape);
        EXPECT_EQ(gRubberRightToLeft, 1);
        EXPECT_EQ(gRubberBottomToTop, 1);
        // Cleared before the final call, with the mouse unmoved, so that this call is a release
        // and not another still step.
        HeyImDraggingARect = false;
        RubberRect(false, &e, window, kRubberPortWindow, shape);
        EXPECT_EQ(Pixels(), clean) << "the release leaves no trace";
        // A line runs from the press to the mouse; the other shapes are ordered.
        const Rect want = shape == kRubberLine ? Rect{20, 30, 10, 5} : Rect{10, 5, 20, 30};
        EXPECT_TRUE(EqualRect(&gRubberlastrect, &want)) << Show(gRubberlastrect);
        // Set again for the next shape, which starts a new drag on the port the last release left
        // as it was.
        HeyImDraggingARect = true;
    }
}

TEST_F(RubberBand, AnUnknownPortKindIsReportedAndDrawsNothing) {
    const auto clean = Pixels();
    HeyImDraggingARect = true;
    const EventRecord e = At(Point{70, 90});
    // The 3 is a port kind that RubberRect does not know; the shape is a valid one, so the message
    // can only come from the kind.
    RubberRect(true, &e, window, 3, kRubberRectangle);
    EXPECT_EQ(RecordedErrorMessages(), std::vector<std::string>{"What is this in RubberRect?"});
    EXPECT_EQ(Pixels(), clean);
}

} // namespace
