// The overlay editor: the typed picture size with linked sides, typed colours, the effect pop-up and the
// slot rows it makes active, the number pop-up that moves the current overlay, the list, and closing.
#include "../foundation/app_resources.h"

#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "effects/effect_keywords.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/overlay_editor.h"
#include "effects/overlay_editor_state.h"
#include "effects/overlays.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a record with its picture rectangle at the origin. LongRect lists top, left, bottom,
// right, so the height stands before the width in the braces; swapping them would exchange the
// sides.
OverlayRec Sized(SInt32 width, SInt32 height) {
    OverlayRec r;
    r.pictureName = "no such picture";
    r.pictureRect = LongRect{0, 0, height, width};
    return r;
}

SInt32 Width(const OverlayRec& r) {
    return r.pictureRect.right - r.pictureRect.left;
}

SInt32 Height(const OverlayRec& r) {
    return r.pictureRect.bottom - r.pictureRect.top;
}

// Each test starts with three overlays of 100x50, 20x20 and 30x30, the first one current, and the
// editor open on them. The widths differ so that a test can tell which overlay stands where after
// a move. The list and the current index are globals, so TearDown has to empty them for the next
// test; the helpers reach the controls by item number through the open dialog.
class OverlayEditorWindow : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        gOverlayList = {Sized(100, 50), Sized(20, 20), Sized(30, 30)};
        // The list was assigned directly, not built with AddOverlay, so the numbers are set here,
        // before the window opens and shows them.
        RenumberOverlays();
        gCurrentOverlay = 0;
        OpenOverlayWindow();
        // A fatal failure in SetUp keeps the test body from running, so no helper is used on a
        // window that did not open.
        ASSERT_NE(gOverlayEditorState.opened.window, nullptr);
    }
    void TearDown() override {
        // Runs also after a test that has closed the editor itself, so closing twice must do no
        // harm.
        CloseOverlayWindow(0);
        RemoveAllOverlays();
        gCurrentOverlay = -1;
        AppResources::TearDown();
    }
    static const MyControlItem* Item(SInt16 n) {
        return ControlFromItemNum(gOverlayEditorState.opened.dialog, n);
    }
    static bool Inactive(SInt16 n) {
        return GetMyControlInactive(kOverlayWindowReference, gOverlayEditorState.opened.dialog, n);
    }
    // Calls the window's click handler with an empty event and a zero point: the item number alone
    // tells the handler what was hit.
    static void Click(SInt16 n) {
        EventRecord event{};
        MouseInOverlayWindow(&event, gOverlayEditorState.opened.dialog, Point{}, n);
    }
    // Takes the place of tracking a pop-up: the choice goes into the control's maximum, the field
    // in which these tests also find the shown choice, and only then is the click handled. Choices
    // count from 1, so choice 4 of the effect pop-up means effect 3.
    static void Choose(SInt16 popup, SInt32 choice) {
        ControlFromItemNum(gOverlayEditorState.opened.dialog, popup)->maximum = choice;
        Click(popup);
    }
    // Fills the field and runs the editor's own commit for it. The result is 1 when the entry was
    // dealt with and 0 when the text was no number.
    static SInt16 Type(SInt16 field, const std::string& text) {
        SetMyControlEditText(kOverlayWindowReference, gOverlayEditorState.opened.dialog, field, text.data(),
                             SInt32(text.size()), kMyEditText);
        return ExecuteOverlayEditControl(gOverlayEditorState.opened.dialog, field);
    }
    // The length goes in as the size of the buffer and comes back as the number of bytes
    // delivered; the string is cut by that count and needs no terminator.
    static std::string FieldText(SInt16 field) {
        char buffer[64];
        SInt32 length = sizeof buffer, total = 0;
        GetMyControlEditText(kOverlayWindowReference, gOverlayEditorState.opened.dialog, field, 0, 32767,
                             buffer, &length, &total);
        return std::string(buffer, size_t(length));
    }
};

} // namespace

// Works on bare records without a window. A linked side follows in proportion: 100x50 with a width
// of 200 gives a height of 50 * 200 / 100 = 100. Zero and negative values are refused and leave
// both sides as they were.
TEST(OverlaySize, TypedSidesKeepProportionsWhenLinkedAndStayWithinBounds) {
    // The flag typedWidth says which side the value is for, and taken is the expected result. The
    // two limit cases differ: a huge width is first cut to the maximum and the height follows the
    // cut width, while 1x1000 widened to 100 would need a height of 100000, so there the height is
    // cut and the proportion is given up.
    const struct {
        SInt32 width, height;
        bool typedWidth;
        SInt32 value;
        bool linked;
        bool taken;
        SInt32 wantWidth, wantHeight;
    } cases[] = {
        {100, 50, true, 200, true, true, 200, 100},
        {100, 50, false, 25, true, true, 50, 25},
        {100, 50, true, 200, false, true, 200, 50},
        {0, 0, true, 200, true, true, 200, 0}, // no picture: no proportion to keep, and no division by 0
        {100, 50, true, 0, true, false, 100, 50},
        {100, 50, true, -5, true, false, 100, 50},
        {100, 50, true, 2000000000, true, true, kOverlayMaxPictureSide, kOverlayMaxPictureSide / 2},
        {1, 1000, true, 100, true, true, 100, kOverlayMaxPictureSide},
    };
    for (const auto& c : cases) {
        OverlayRec r = Sized(c.width, c.height);
        EXPECT_EQ(CommitOverlaySize(&r, c.typedWidth, c.value, c.linked), c.taken) << c.value;
        EXPECT_EQ(Width(r), c.wantWidth) << c.width << "x" << c.height << " typed " << c.value;
        EXPECT_EQ(Height(r), c.wantHeight) << c.width << "x" << c.height << " typed " << c.value;
    }
}

// Follows a typed width all the way: from the field through the commit into the record, and back
// out into the height field, which must show the scaled value without being typed in.
TEST_F(OverlayEditorWindow, ALinkedWidthTypedInTheEditorScalesTheHeight) {
    gOverlayEditorState.linked = true;
    EXPECT_EQ(Type(kOverlayWidthItem, "200"), 1);
    EXPECT_EQ(Width(gOverlayList[0]), 200);
    EXPECT_EQ(Height(gOverlayList[0]), 100);
    EXPECT_EQ(FieldText(kOverlayHeightItem), "100");
    // An unreadable number changes nothing and leaves the key to the field.
    EXPECT_EQ(Type(kOverlayHeightItem, "tall"), 0);
    EXPECT_EQ(Height(gOverlayList[0]), 100);
}

// A component is first limited to 0 to 255 and then multiplied by 256: 300 becomes 255 and is
// stored as 65280, -4 becomes 0, and 16 becomes 4096.
TEST_F(OverlayEditorWindow, TypedColourComponentsAreKeptWithinAByteAndStoredTimes256) {
    Choose(kOverlayEffectItem, 4); // an effect with colours; all four slot rows on
    // Slot 0 comes on with the effect, so the add items of rows 0, 1 and 2 switch on slots 1, 2
    // and 3. The same control of the next row is kOverlaySlotRowItems further on.
    for (SInt16 row = 0; row < 3; ++row)
        Click(SInt16(kOverlaySlotAddItem + kOverlaySlotRowItems * row));
    EXPECT_EQ(Type(kOverlaySlotRedItem, "300"), 1);
    EXPECT_EQ(gOverlayList[0].slots[0].color.red, 65280);
    // One past the red item is green, and one row further on makes it slot 1.
    EXPECT_EQ(Type(SInt16(kOverlaySlotRedItem + 1 + kOverlaySlotRowItems), "-4"), 1);
    EXPECT_EQ(gOverlayList[0].slots[1].color.green, 0);
    EXPECT_EQ(Type(kOverlayLastSlotBlueItem, "16"), 1);
    EXPECT_EQ(gOverlayList[0].slots[3].color.blue, 16 * 256);
    // The field is rewritten with the limited value, 65280 / 256, and no longer shows the 300 that
    // was typed.
    EXPECT_EQ(FieldText(kOverlaySlotRedItem), "255");
}

TEST_F(OverlayEditorWindow, ChoosingEffectOneAfterThreeMakesEverySlotRowInactive) {
    Choose(kOverlayEffectItem, 4); // effect 3
    ASSERT_EQ(gOverlayList[0].effect, 3);
    EXPECT_EQ(gOverlayList[0].slots[0].active, 1) << "an effect with colours starts with slot 0 on";
    Click(kOverlaySlotAddItem); // another colour
    EXPECT_FALSE(Inactive(kOverlaySlotRuleItem));
    // With two slots on, the items before the start of the third row respond and those from there
    // on do not. Only item numbers with a remainder of 8 or less are checked.
    for (SInt16 n = kOverlaySlotOffItem; n <= kOverlayLastSlotPickItem; ++n)
        if (n % kOverlaySlotRowItems <= 8) {
            EXPECT_EQ(Inactive(n), n >= kOverlaySlotOffItem + 2 * kOverlaySlotRowItems) << "item " << n;
        }
    Choose(kOverlayEffectItem, 2); // effect 1
    EXPECT_EQ(gOverlayList[0].effect, 1);
    // The slots are switched off in the record itself; greying out the rows alone would leave
    // their colours in force.
    for (const OverlayEffectSlot& slot : gOverlayList[0].slots)
        EXPECT_EQ(slot.active, 0);
    for (SInt16 n = kOverlaySlotOffItem; n <= kOverlayLastSlotPickItem; ++n)
        if (n % kOverlaySlotRowItems <= 8) {
            EXPECT_TRUE(Inactive(n)) << "item " << n;
        }
    EXPECT_TRUE(Inactive(kOverlaySlotRuleItem));
}

// The two overlays trade places and the rest stay: widths of 100, 20, 30 become 30, 20, 100.
// Shifting the others down would put the 20 first. The current index follows the moved overlay,
// and the numbers are given out again from the places, starting at 1.
TEST_F(OverlayEditorWindow, ChoosingNumberThreeForTheFirstMovesItToThirdPlace) {
    Choose(kOverlayNumberItem, 3);
    EXPECT_EQ(gCurrentOverlay, 2);
    EXPECT_EQ(Width(gOverlayList[2]), 100);
    EXPECT_EQ(Width(gOverlayList[0]), 30);
    for (SInt32 i = 0; i < 3; ++i)
        EXPECT_EQ(gOverlayList[size_t(i)].number, i + 1);
    EXPECT_EQ(Item(kOverlayNumberItem)->maximum, 3) << "the pop-up shows the moved overlay's number";
}

// The list is 12 pixels a row and one more, between one row and ten, and what stands below it follows.
TEST_F(OverlayEditorWindow, TheListGrowsWithTheOverlaysUpToTenRows) {
    // Measured once in the untouched layout of three overlays; each later layout must keep this
    // distance, so the items below have to move exactly as far as the list's bottom edge.
    const SInt16 gap = Item(kOverlayPictureRuleItem)->rect.top - Item(kOverlayListItem)->rect.bottom;
    const struct {
        SInt32 count;
        SInt16 height;
    } cases[] = {{0, 13}, {1, 13}, {3, 37}, {10, 121}, {12, 121}, {2, 25}};
    // The counts go up and then down again, so the last case shows that the list also shrinks,
    // from 121 to 2 * 12 + 1 = 25.
    for (const auto& c : cases) {
        RemoveAllOverlays();
        SetOverlayCount(c.count);
        // The current index must fit the new count before the refresh: the first overlay, or -1
        // when the list is empty.
        gCurrentOverlay = c.count > 0 ? 0 : -1;
        ExternalOverlaySetValues(4);
        const Rect& list = Item(kOverlayListItem)->rect;
        EXPECT_EQ(list.bottom - list.top, c.height) << c.count << " overlays";
        EXPECT_EQ(Item(kOverlayPictureRuleItem)->rect.top - list.bottom, gap) << c.count << " overlays";
    }
}

// The first click makes the window half transparent and opens a short offer, counted in
// free-wheeling steps, during which a second click hides the editor. Opening it again shows the
// same window, still translucent.
TEST_F(OverlayEditorWindow, ASecondTranslucentClickWithinThirtyStepsHidesTheEditor) {
    Click(kOverlayTranslucentItem);
    EXPECT_EQ(GetWindowAlpha(gOverlayEditorState.opened.window), 0.5f);
    // Each call is one step, so 29 of them leave the offer just open for the second click.
    for (int i = 0; i < 29; ++i)
        ExecuteOverlayFreeWheeling();
    Click(kOverlayTranslucentItem);
    EXPECT_FALSE(IsWindowVisible(gOverlayEditorState.opened.window));
    EXPECT_TRUE(gOverlayEditorState.translucency.hidden);
    OpenOverlayWindow();
    EXPECT_TRUE(IsWindowVisible(gOverlayEditorState.opened.window));
    ExecuteOverlayFreeWheeling();
    Click(kOverlayTranslucentItem); // the offer ended with the hiding: this click switches translucency off
    EXPECT_TRUE(IsWindowVisible(gOverlayEditorState.opened.window));
    EXPECT_EQ(gOverlayEditorState.translucency.on, 0);
    EXPECT_EQ(GetWindowAlpha(gOverlayEditorState.opened.window), 1.0f);
}

// With no overlay to read from, the fields show the default component undivided, 65535, where a
// stored colour would be shown divided by 256.
TEST_F(OverlayEditorWindow, WithoutAnOverlayTheColourFieldsShowTheFullComponent) {
    // The list still holds three overlays; the index alone says that none is current.
    gCurrentOverlay = -1;
    ExternalOverlaySetValues(255);
    ExternalHideShowOverlayControls();
    EXPECT_EQ(FieldText(kOverlaySlotRedItem), "65535");
    EXPECT_EQ(FieldText(kOverlayLastSlotBlueItem), "65535");
    EXPECT_EQ(Type(kOverlayWidthItem, "40"), 1) << "nothing to change is no failure";
}

// Closing resets state that lives outside the window: the chosen setting returns to 0 and the
// keyword table is released. The overlays themselves stay, so one can still be written out
// afterwards.
TEST_F(OverlayEditorWindow, ClosingForgetsTheDesignSettingAndTheKeywordTable) {
    Click(kOverlayDesignPosition);
    EXPECT_EQ(gOverlaySettingNow, kOverlayDesignPosition);
    // Called only to load the keyword table, so that closing has something to release; the text is
    // not used.
    GetStringFromOverlay(gOverlayList[0], true, true);
    ASSERT_NE(gOverlayKeywords, nullptr);
    CloseOverlayWindow(0);
    EXPECT_EQ(gOverlaySettingNow, 0);
    EXPECT_EQ(gOverlayKeywords, nullptr);
    EXPECT_FALSE(GetStringFromOverlay(gOverlayList[0], true, true).empty()) << "read again on next use";
}

TEST_F(OverlayEditorWindow, ANewEditorStandsInsideTheScreensAvailableArea) {
    CloseOverlayWindow(0);
    // Emptied between closing and opening, so that the new window has no remembered place to
    // return to and must find one on the screen.
    SetWindowPlace(gPositionPreferences, kPlaceOverlay, Rect{});
    OpenOverlayWindow();
    ASSERT_NE(gOverlayEditorState.opened.window, nullptr);
    Rect frame{};
    GetWindowBounds(gOverlayEditorState.opened.window, kWindowContentRgn, &frame);
    const Rect screen = GetAvailableBounds(GetMainDevice());
    EXPECT_GE(frame.top, screen.top);
    EXPECT_GE(frame.left, screen.left);
    EXPECT_LE(frame.bottom, screen.bottom);
    EXPECT_LE(frame.right, screen.right);
    // The content ends 4 pixels below the bottom of the last item.
    EXPECT_EQ(frame.bottom - frame.top,
              ControlFromItemNum(gOverlayEditorState.opened.dialog, kOverlayLastItem)->rect.bottom + 4)
        << "fitted to the column";
}

// The picture is 6 wide and 4 high. It goes to the current overlay, whose size of 100x50 is
// replaced, and the fields follow without a separate refresh.
TEST_F(OverlayEditorWindow, AChosenPictureShowsItsSizeInTheEditor) {
    ASSERT_EQ(DoOpenOverlayPic(std::string(ORVALIS_TEST_DATA) + "/scroll/corners.png"), noErr);
    EXPECT_EQ(Width(gOverlayList[0]), 6);
    EXPECT_EQ(FieldText(kOverlayWidthItem), "6");
    EXPECT_EQ(FieldText(kOverlayHeightItem), "4");
}

// An overlay the user adds shows: New, Insert and Copy turn overlays on when they were off, and the editor's
// check box says so; the list names each picture by its file alone.
TEST_F(OverlayEditorWindow, AnAddedOverlayTurnsOverlaysOnAndTheListNamesItsPicture) {
    // The preference is shared with other tests, so its value is kept here and put back at the
    // end. No check in between is fatal, so that last line is reached even when one fails.
    const SInt16 was = GetPref(gThePreferences, kPrefOverlaysOn);
    // The preference and the check box are both switched off before each click, so each of the
    // three items has to turn overlays on by itself.
    for (SInt16 add : {kOverlayNewItem, kOverlayInsertItem, kOverlayCopyItem}) {
        SetPref(gLivePreferences, kPrefOverlaysOn, 0);
        ExternalSetMyControlChecked(kOverlayWindowReference, gOverlayEditorState.opened.dialog,
                                    kOverlaysOnItem, false);
        // Taken anew in each pass, because the overlays added by earlier passes stay in the list.
        const size_t before = gOverlayList.size();
        gCurrentOverlay = 0;
        Click(add);
        EXPECT_EQ(gOverlayList.size(), before + 1) << add;
        EXPECT_EQ(GetPref(gThePreferences, kPrefOverlaysOn), 1) << add;
        EXPECT_TRUE(GetMyControlChecked(Item(kOverlaysOnItem))) << add;
    }
    for (const char* name : {"/home/anna/Pictures/logo.png", "Disk:Pictures:logo.png", "logo.png"}) {
        gOverlayList[0].pictureName = name;
        // The search includes the opening quote, so a folder left in front of the file name would
        // make it fail.
        EXPECT_NE(GetStringFromOverlay(gOverlayList[0], true, true).find("\"logo.png\""), std::string::npos)
            << name;
        EXPECT_NE(GetStringFromOverlay(gOverlayList[0], true, false).find(std::string("\"") + name + "\""),
                  std::string::npos)
            << "the file keeps the whole " << name;
    }
    SetPref(gLivePreferences, kPrefOverlaysOn, was);
}
