// Drawing items by kind on the window's port pixels: normal, pressed, disabled, focused and hidden looks,
// and the format palette's clipping.
#include "controls/control_drawing.h"

#include "controls/control_values.h"
#include "ebook/ebook_windows.h"
#include "texttools/text_tool_windows.h"
#include "tool_window_items.h"

namespace {

// Pixels read back from the window are compared with these whole 32-bit values, alpha byte first,
// then red, green and blue, so a nearly right shade fails too.
constexpr UInt32 kGreyPixel = 0xFF7F7F7F;
constexpr UInt32 kYellowPixel = 0xFFFFFF00;
constexpr UInt32 kDisabledPixel = 0xFFA0A0A0;
constexpr UInt32 kFocusPixel = 0xFF185CD8;

// The numbers start at 1 and follow the order of the entries in GalleryLists. An entry inserted
// there needs its name at the same place here, or At() returns a neighbour.
enum : SInt16 { kGo = 1, kCheck, kRadio, kLight, kBox, kLine, kHiddenText, kUser, kGalleryItems = kUser };

// Rectangles are top, left, bottom, right: "Go" is 24 high and 80 wide. The entries of type 0
// start as user items; SetUp turns the first three into the light, the box and the line, and the
// last stays a user item.
std::vector<std::vector<UInt8>> GalleryLists() {
    return {ItemListBytes({
        Item(4, {10, 10, 34, 90}, "Go"),
        Item(5, {40, 10, 56, 150}, "Check"),
        Item(6, {60, 10, 76, 150}, "Radio"),
        Item(0, {80, 10, 100, 40}),
        Item(0, {80, 50, 100, 80}),
        Item(0, {110, 10, 130, 50}),
        Item(8, {140, 10, 156, 150}, "Hidden"),
        Item(0, {160, 10, 180, 60}),
    })};
}

// Builds the gallery in the find window and paints it once, so that each test starts from known
// pixels and then redraws single items through Draw.
class ControlDrawing : public ToolWindowFixture {
  protected:
    void SetUp() override {
        ToolWindowFixture::SetUp();
        Build(&gFindReplaceWindowState.opened.window, 11, GalleryLists());
        // Kinds are set before values, because a new kind can load numbers of its own, as a
        // container does with its value, and would then replace the colours.
        SetMyControlKind(reference, dialog, kLight, kMyIndicatorLight, 0);
        SetMyControlKind(reference, dialog, kBox, kMyColorBox, 0);
        SetMyControlKind(reference, dialog, kLine, kMyLineDown, 0);
        // Red, green and blue go into the item's value, maximum and minimum, with 0xFFFF as full
        // strength. On that scale 1, 2, 3 would be all but black.
        const SInt32 red[] = {0xFFFF, 0, 0}, blue[] = {0, 0, 0xFFFF}, speech[] = {1, 2, 3};
        SetMyControlValues(reference, nullptr, At(kBox), &red[0], &red[1], &red[2]);
        SetMyControlValues(reference, nullptr, At(kLine), &blue[0], &blue[1], &blue[2]);
        SetMyControlValues(reference, nullptr, At(kLight), &speech[0], &speech[1], &speech[2]);
        // The bit is set directly, without MyHideControl, because erasing on hiding is checked
        // separately.
        At(kHiddenText)->kind |= kMyKindHidden;
        RedrawAll();
    }
    void Draw(SInt16 item, bool pressed) { DrawAMyDialogButton(reference, dialog, At(item), pressed, false); }
    // Bottom and right are excluded, so a count over a uniformly filled rectangle equals its width
    // times its height. Pixel takes the horizontal coordinate first, the reverse of Rect and
    // Point.
    int CountPixels(const Rect& r, UInt32 pixel) {
        int n = 0;
        for (int v = r.top; v < r.bottom; ++v)
            for (int h = r.left; h < r.right; ++h)
                n += Pixel(h, v) == pixel;
        return n;
    }
};

TEST_F(ControlDrawing, PushButtonsByColourAndState) {
    struct Case {
        const char* name;
        SInt32 fill;
        bool pressed;
        bool disabled;
        UInt32 topEdge;  // (12, 10): on the frame for small corners, outside it for round ones
        UInt32 midTop;   // (50, 10): the frame
        UInt32 interior; // (14, 22): inside, clear of the title
    } cases[] = {
        {"defaults", 0, false, false, kWhitePixel, kBlackPixel, kWhitePixel},
        {"pressed", 0, true, false, kWhitePixel, kGreyPixel, kGreyPixel},
        {"yellow fill: small corners", 3, false, false, kBlackPixel, kBlackPixel, kYellowPixel},
        {"disabled", 0, false, true, kWhitePixel, kDisabledPixel, kWhitePixel},
    };
    for (const Case& c : cases) {
        // A push button keeps its fill as a colour index in its value: here 0 gives white and 3
        // gives yellow.
        At(kGo)->value = c.fill;
        // Set in every pass, not just for the disabled case, so that no state leaks into the next
        // row.
        MyDisableControl(reference, dialog, At(kGo), c.disabled);
        Draw(kGo, c.pressed);
        EXPECT_EQ(Pixel(12, 10), c.topEdge) << c.name;
        EXPECT_EQ(Pixel(50, 10), c.midTop) << c.name;
        EXPECT_EQ(Pixel(14, 22), c.interior) << c.name;
        EXPECT_EQ(Pixel(10, 10), kWhitePixel) << c.name << ": the corner is rounded";
    }
}

// Probes are vertical first. The 10-pixel box is centred in its 16-pixel item, so it starts at row
// 40 + 3 = 43; {45, 12} lies on the cross's diagonal, {44, 12} beside it. {66, 15} is the middle
// of the radio's circle.
TEST_F(ControlDrawing, CheckBoxesAndRadiosShowTheirStateAndPress) {
    struct Case {
        const char* name;
        SInt16 item;
        bool checked;
        bool pressed;
        Point probe; // a cross or dot pixel
        UInt32 want;
    } cases[] = {
        {"check box checked", kCheck, true, false, {45, 12}, kBlackPixel},
        {"check box clear", kCheck, false, false, {45, 12}, kWhitePixel},
        {"check box pressed", kCheck, false, true, {44, 12}, kGreyPixel},
        {"radio on", kRadio, true, false, {66, 15}, kBlackPixel},
        {"radio off", kRadio, false, false, {66, 15}, kWhitePixel},
        {"radio pressed", kRadio, false, true, {66, 15}, kGreyPixel},
    };
    for (const Case& c : cases) {
        SetMyControlChecked(reference, nullptr, At(c.item), c.checked);
        Draw(c.item, c.pressed);
        EXPECT_EQ(Pixel(c.probe.h, c.probe.v), c.want) << c.name;
    }
    // The check box was last drawn pressed, so this also shows that its frame stays black around
    // the grey inside.
    EXPECT_EQ(Pixel(10, 43), kBlackPixel) << "the box's frame";
}

TEST_F(ControlDrawing, ColourBoxesLinesLightsAndUserItems) {
    EXPECT_EQ(Pixel(65, 90), kRedPixel);
    // The line runs from the top left to the bottom right of {110, 10, 130, 50}. Its last pixel is
    // (49, 129), as right and bottom are excluded, and the top right corner stays white.
    EXPECT_EQ(Pixel(10, 110), kBluePixel);
    EXPECT_EQ(Pixel(49, 129), kBluePixel);
    EXPECT_EQ(Pixel(49, 110), kWhitePixel);
    // A light of colour (1, 2, 3) shows "SP" on white, not a black swatch.
    const Rect light = At(kLight)->rect;
    // The light is 30 by 20, so more than 300 of its 600 pixels must be white.
    EXPECT_GT(CountPixels(light, kWhitePixel), RectWidth(light) * RectHeight(light) / 2);
    // A user item with no drawer of its window is only framed.
    EXPECT_EQ(Pixel(10, 160), kBlackPixel);
    EXPECT_EQ(Pixel(30, 170), kWhitePixel);
}

TEST_F(ControlDrawing, HiddenItemsAreNeitherDrawnNorErasedUntilHidingErasesThem) {
    EXPECT_EQ(CountPixels(At(kHiddenText)->rect, kBlackPixel), 0);
    const Rect check = At(kCheck)->rect;
    SetMyControlChecked(reference, dialog, At(kCheck), true);
    // Without black pixels here, the all-white count after hiding would prove nothing.
    ASSERT_GT(CountPixels(check, kBlackPixel), 0);
    MyHideControl(reference, dialog, kCheck, true);
    EXPECT_EQ(CountPixels(check, kWhitePixel), RectWidth(check) * RectHeight(check));
    // A redraw of the whole window must not bring the hidden item back.
    DrawMyDialogButtons(reference, dialog, 0);
    EXPECT_EQ(CountPixels(check, kWhitePixel), RectWidth(check) * RectHeight(check));
    // Showing the item paints it at once; no redraw is asked for before the count.
    MyHideControl(reference, dialog, kCheck, false);
    EXPECT_GT(CountPixels(check, kBlackPixel), 0);
}

TEST_F(ControlDrawing, TheFocusedItemWearsABlueRing) {
    struct Case {
        SInt16 item;
        Rect where;
    } cases[] = {{kGo, {12, 10, 32, 90}}, {kCheck, {43, 10, 53, 20}}, {kRadio, {61, 10, 71, 20}}};
    for (const Case& c : cases) {
        EXPECT_EQ(CountPixels(c.where, kFocusPixel), 0) << c.item;
        // The focus is set through its two globals, so only drawing is tested. Both are cleared
        // within the same pass, since this fixture has no teardown of its own that would drop the
        // pointer to the item.
        gHasfocus = At(c.item);
        gHasfocusDialog = dialog;
        Draw(c.item, false);
        EXPECT_GT(CountPixels(c.where, kFocusPixel), 8) << c.item;
        gHasfocus = nullptr;
        gHasfocusDialog = nullptr;
        // Drawing the item without the focus has to remove the ring by itself, as nothing else
        // erases it.
        Draw(c.item, false);
        EXPECT_EQ(CountPixels(c.where, kFocusPixel), 0) << c.item;
    }
}

class PaletteDrawing : public ToolWindowFixture {};

TEST_F(PaletteDrawing, ScrollingItemsNeverDrawOverTheTopStripOrTheRightEdge) {
    Build(&gFormatPaletteState.opened.window, 14,
          {ItemListBytes({Item(0, {5, 10, 30, 100}), Item(0, {40, 380, 60, 400})})});
    for (SInt16 item : {1, 2}) {
        SetMyControlKind(reference, dialog, item, kMyColorBox, 0);
        const SInt32 red[] = {0xFFFF, 0, 0};
        SetMyControlValues(reference, dialog, At(item), &red[0], &red[1], &red[2]);
    }
    // Item 1 covers rows 5 to 29, yet row 10 stays white and row 20 is red: the strip cuts off its
    // top. Item 2 covers columns 380 to 399 and is cut between 385 and 395.
    EXPECT_EQ(Pixel(50, 10), kWhitePixel);
    EXPECT_EQ(Pixel(50, 20), kRedPixel);
    EXPECT_EQ(Pixel(395, 50), kWhitePixel);
    EXPECT_EQ(Pixel(385, 50), kRedPixel);
    // Fixed items own the whole window.
    SetMyControlDontScroll(reference, dialog, 1, true);
    // The pixels are read with no redraw between, so making an item fixed must also repaint it.
    SetMyControlDontScroll(reference, dialog, 2, true);
    EXPECT_EQ(Pixel(50, 10), kRedPixel);
    EXPECT_EQ(Pixel(395, 50), kRedPixel);
    // The content offset moves only the items that are not fixed.
    SetMyControlDontScroll(reference, dialog, 1, false);
    // Writing the field paints nothing, hence the redraw. Item 1 moves from rows 5 to 29 to rows
    // 25 to 49, so row 45 turns red and row 20 white.
    dialog->contentOffsetV = 20;
    RedrawAll();
    EXPECT_EQ(Pixel(50, 45), kRedPixel);
    EXPECT_EQ(Pixel(50, 20), kWhitePixel);
}

} // namespace
