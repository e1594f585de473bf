// Containers that collapse and expand, items hanging under other items, and moves that carry them along.
#include "controls/control_layout.h"

#include "controls/control_drawing.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "texttools/text_tool_windows.h"
#include "tool_window_items.h"

namespace {

// Works on one chain of items: Options holds Loop and Pad, and the note hangs under Options. The
// tests collapse, move, grow or deactivate parts of it and check which rectangles follow, with
// Mirror as the item outside the chain that must stay put.
class ControlLayout : public ToolWindowFixture {
  protected:
    // Options becomes an expanded container holding Loop and Pad; the note hangs under it.
    void SetUp() override {
        ToolWindowFixture::SetUp();
        Build(&gFindReplaceWindowState.opened.window, 11, ToolWindowLists());
        SetMyControlKind(reference, dialog, kOptions, kMyContainer, 0);
        SetMyControlContainer(reference, dialog, kLoop, kOptions, kOptions, false);
        SetMyControlContainer(reference, dialog, kPad, kOptions, kLoop, false);
        // Options is expanded before the note is hung, so the note's gap is measured from the full
        // bottom edge, 260, and not from the header's.
        SetMyControlExpanded(reference, dialog, kOptions, true);
        SetMyControlidabove(reference, dialog, kNote, kOptions);
    }
    bool Hidden(SInt16 item) { return At(item)->kind & kMyKindHidden; }
};

TEST_F(ControlLayout, HangingAnItemKeepsItsGapAndPlacesItUnderTheItemAbove) {
    EXPECT_EQ(At(kNote)->itemAbove, kOptions);
    // The gap is recorded from the note's old top, 270, but the note itself then moves flush under
    // Options, to 260.
    EXPECT_EQ(At(kNote)->gap, 270 - 260);
    EXPECT_EQ(At(kNote)->rect, (Rect{260, 10, 276, 390}));
    EXPECT_FALSE(Hidden(kLoop));
    EXPECT_FALSE(Hidden(kPad));
}

TEST_F(ControlLayout, CollapsingHidesTheMembersAndPullsUpWhatHangsBelowAndExpandingUndoesIt) {
    RedrawAll();
    // Taken before the first collapse, to be compared pixel for pixel after the last expansion.
    const std::string expandedLook = Snapshot(dialog->bounds);
    struct Step {
        bool expandedAfter;
        // The header of Options ends at 170 + 16 = 186 and the whole container at 260; the note's
        // top follows whichever applies. Two rounds show that no error builds up.
        SInt16 noteTop;
    } steps[] = {{false, 186}, {true, 260}, {false, 186}, {true, 260}};
    for (const Step& s : steps) {
        EXPECT_EQ(DoMyExpand(reference, dialog, kOptions), s.expandedAfter ? 2 : 0);
        EXPECT_EQ(GetMyControlExpanded(At(kOptions)), s.expandedAfter ? 2 : 0);
        EXPECT_EQ(Hidden(kLoop), !s.expandedAfter);
        EXPECT_EQ(Hidden(kPad), !s.expandedAfter);
        EXPECT_EQ(At(kNote)->rect.top, s.noteTop);
        EXPECT_EQ(RectHeight(At(kNote)->rect), 16);
        // Members do not move; nothing else either.
        EXPECT_EQ(At(kLoop)->rect, (Rect{190, 20, 206, 200}));
        EXPECT_EQ(At(kMirror)->rect, (Rect{40, 10, 56, 150}));
    }
    // Collapsed, the window shows the second member nowhere: the note now ends above its place.
    DoMyExpand(reference, dialog, kOptions);
    RedrawAll();
    // Column 20 is the left edge of both members. The rows run from Loop's bottom, 206, to Pad's
    // bottom, 226; the note covers only 186 to 201.
    for (int v = 206; v < 226; ++v)
        EXPECT_EQ(Pixel(20, v), kWhitePixel) << v;
    DoMyExpand(reference, dialog, kOptions);
    RedrawAll();
    const std::string again = Snapshot(dialog->bounds);
    EXPECT_TRUE(again == expandedLook) << FirstDifference(again, expandedLook, dialog->bounds);
    EXPECT_EQ(dialog->lockCount, 0);
}

TEST_F(ControlLayout, MovingAnItemCarriesTheItemsUnderItAndItsMembers) {
    Rect moved = At(kOptions)->rect;
    // OffsetRect takes the horizontal distance first: 30 right, 4 down. Loop goes from {190, 20}
    // to {194, 50}, the note only from 260 to 264.
    OffsetRect(&moved, 30, 4);
    SetMyControlRect(reference, dialog, kOptions, &moved, true);
    EXPECT_EQ(At(kLoop)->rect, (Rect{194, 50, 210, 230}));
    EXPECT_EQ(At(kPad)->rect, (Rect{214, 50, 230, 230}));
    EXPECT_EQ(At(kNote)->rect, (Rect{264, 10, 280, 390})) << "the note hangs under it: it moves down only";
    // Growing it pushes the chain below it down; items of no chain stay.
    moved = At(kOptions)->rect;
    // The bottom goes from 264 to 284, and the note's top with it.
    moved.bottom = SInt16(moved.bottom + 20);
    SetMyControlRect(reference, dialog, kOptions, &moved, false);
    EXPECT_EQ(At(kNote)->rect, (Rect{284, 10, 300, 390}));
    EXPECT_EQ(At(kMirror)->rect, (Rect{40, 10, 56, 150}));
}

TEST_F(ControlLayout, AnInactiveItemSitsItsGapBelowTheItemAbove) {
    SetMyControlInactive(reference, dialog, kNote, true);
    EXPECT_TRUE(At(kNote)->flags & kMyFlagInactive);
    // The inactive note ends at 270, the very row where it begins once it is active again.
    EXPECT_EQ(At(kNote)->rect.bottom, 260 + 10);
    SetMyControlInactive(reference, dialog, kNote, false);
    EXPECT_EQ(At(kNote)->rect.top, 260 + 10);
}

TEST_F(ControlLayout, AClickFindsOnlyAShownEnabledActiveItem) {
    // Points are vertical first. onLoop also lies inside Options, so the hit must go to the member
    // and not to the container around it.
    const Point onMirror{45, 20}, onLoop{195, 30}, outside{-50, -50};
    EXPECT_EQ(MyControlItemAt(dialog, onMirror), kMirror);
    EXPECT_EQ(MyControlItemAt(dialog, onLoop), kLoop);
    EXPECT_EQ(MyControlItemAt(dialog, outside), 0);
    MyDisableControl(reference, dialog, At(kMirror), true);
    EXPECT_EQ(MyControlItemAt(dialog, onMirror), 0);
    // Enabled again first, so that the last 0 can come only from the item being inactive.
    MyDisableControl(reference, dialog, At(kMirror), false);
    SetMyControlInactive(reference, dialog, kMirror, true);
    EXPECT_EQ(MyControlItemAt(dialog, onMirror), 0);
}

} // namespace
