// The mandala editor window opened from the item lists: its column laid out for the open section, and
// its items changing the mandalas.
#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/mandala_design.h"
#include "effects/mandala_editor.h"
#include "effects/mandalas.h"
#include "foundation/app_resources.h"
#include "platform/events.h"
#include "platform/lists.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

// Each test starts with three mandalas, the first one current, and the editor window open. The
// helpers look items up by number in the live dialog and send clicks straight to the window's
// handler, so no screen positions are involved.
class MandalaEditorWindow : public AppResources {
  protected:
    // The base class goes first because the window needs the resources, and the records must exist
    // before the window opens on them. A failed assertion here makes the test body be skipped.
    void SetUp() override {
        AppResources::SetUp();
        for (int i = 0; i < 3; ++i)
            AddSpirograph(-1, nullptr);
        gCurrentSpirograph = 0;
        OpenSpirographWindow();
        ASSERT_NE(gMandalaEditorState.opened.window, nullptr);
    }
    // The window closes while the resources are still there. ClosingEndsDesignMode has closed it
    // by then, so closing twice must do no harm.
    void TearDown() override {
        CloseSpirographWindow(0);
        AppResources::TearDown();
    }
    static const MyControlItem* Item(SInt16 n) {
        return ControlFromItemNum(gMandalaEditorState.opened.dialog, n);
    }
    // The item is read without a null check, so the number must exist in the dialog.
    static bool Hidden(SInt16 n) { return (Item(n)->kind & kMyKindHidden) != 0; }
    // The item's action as a click on it does it, with the modifier keys given.
    static void Click(SInt16 n, UInt16 modifiers = 0) {
        EventRecord event{};
        event.modifiers = modifiers;
        // The item number alone says what was clicked; the point stays at 0, 0.
        MouseInSpirographWindow(&event, gMandalaEditorState.opened.dialog, Point{}, n);
    }
    // A popup keeps its chosen entry in the control's maximum, so the choice is written there
    // before the click that acts on it. The click carries no modifiers; a test that needs one does
    // the two steps itself.
    static void Choose(SInt16 popup, SInt32 choice) {
        ControlFromItemNum(gMandalaEditorState.opened.dialog, popup)->maximum = choice;
        Click(popup);
    }
};

TEST_F(MandalaEditorWindow, ClosedSectionsHideTheirMembersAndPullUpWhatFollows) {
    // 0 means that no section is open. Writing the field moves nothing by itself; the call after
    // it lays the column out again.
    gMandalaEditorState.expandedSection = 0;
    ExternalSpirographWindowBiggerSmaller();
    // The sums are cast because adding small integers gives int, and a braced list in a range-for
    // needs one element type. The offsets lead from the first path's items to those of the second
    // and third.
    for (SInt16 n :
         {kSpiroKeywordTextItem, kSpiroPointRuleLabelItem, kSpiroPathLabelItem,
          SInt16(kSpiroPathLabelItem + kSpiroPathItemOffset[1]),
          SInt16(kSpiroPathLabelItem + kSpiroPathItemOffset[2]), kSpiroAngleLabelItem, kSpiroTurnLabelItem})
        EXPECT_TRUE(Hidden(n)) << n;
    for (SInt16 n : {kSpiroLinesItem, kSpiroXCenterItem, kSpiroXRadiusItem, kSpiroOffsetXItem,
                     kSpiroPointsItem, kSpiroRotationItem})
        EXPECT_FALSE(Hidden(n)) << n;
    // Each header sits just below what stands above it.
    EXPECT_LT(Item(kSpiroCenterPathSection)->rect.top - Item(kSpiroYCenterLowItem)->rect.bottom, 8);
    // A section header is measured by its collapseRect, not by its rect.
    EXPECT_LT(Item(kSpiroRadiiRuleItem)->rect.top - Item(kSpiroCenterPathSection)->collapseRect.bottom, 8);
    // The bottom of the last item stands for the height of the whole column, so any section
    // opening above it shows up here.
    const SInt16 closedHeight = Item(kSpiroLastItem)->rect.bottom;
    Click(kSpiroAngleSection);
    EXPECT_EQ(gMandalaEditorState.expandedSection, kSpiroAngleSection);
    EXPECT_FALSE(Hidden(kSpiroAngleItem));
    EXPECT_GT(Item(kSpiroLastItem)->rect.bottom, closedHeight);
    // A second click on the same header closes the section, and the column must return to exactly
    // its former height.
    Click(kSpiroAngleSection);
    EXPECT_EQ(gMandalaEditorState.expandedSection, 0);
    EXPECT_EQ(Item(kSpiroLastItem)->rect.bottom, closedHeight);
}

TEST_F(MandalaEditorWindow, PathSectionShowsTheRowsOfItsPathType) {
    // The types are tried one after the other in the same window, so a row shown for one must also
    // go away again: the line start row appears for kPathLine and is hidden for kPathPoints.
    const struct {
        SInt16 type;
        std::vector<SInt16> shown, hidden;
    } cases[] = {
        {kPathNone,
         {kSpiroPathTypeItem},
         {kSpiroPathLineStartItem, kSpiroPathAnchorItem, kSpiroPathDensityItem, kSpiroPathAddItem,
          kSpiroPathFrequencyItem, kSpiroPathRepeatItem}},
        {kPathLine,
         {kSpiroPathTypeItem, kSpiroPathLineStartItem, kSpiroPathLengthItem, kSpiroPathDensityItem,
          kSpiroPathRotateItem, kSpiroPathFrequencyItem, kSpiroPathEndItem, kSpiroPathRepeatItem},
         {kSpiroPathCornerItem, kSpiroPathAnchorItem, kSpiroPathAddItem}},
        {kPathPoints,
         {kSpiroPathTypeItem, kSpiroPathDensityItem, kSpiroPathAddItem, kSpiroPathInsertItem,
          kSpiroPathSelectItem, kSpiroPathDeleteItem, kSpiroPathMoveUpItem, kSpiroPathFrequencyItem},
         // 118 and 120 are the spacers beside the up button.
         {kSpiroPathLineStartItem, kSpiroPathRotateItem, 118, 120}},
    };
    // A closed section hides its members whatever the path type, so it has to be open before the
    // rows mean anything.
    Click(kSpiroCenterPathSection);
    for (const auto& c : cases) {
        Choose(kSpiroPathTypeItem, c.type);
        // The centre path is slot 0 of the record's paths.
        EXPECT_EQ(gSpirographData[0].paths[0].type, c.type);
        for (SInt16 n : c.shown)
            EXPECT_FALSE(Hidden(n)) << "type " << c.type << " item " << n;
        for (SInt16 n : c.hidden)
            EXPECT_TRUE(Hidden(n)) << "type " << c.type << " item " << n;
    }
}

TEST_F(MandalaEditorWindow, AltAppliesToEveryMandala) {
    for (MandalaRec& r : gSpirographData) {
        r.evenSpace = 0;
        r.shape = 1;
    }
    // The records were written directly, past the window, so this call comes before the first
    // click.
    ExternalSpirographSetValues(32);
    // Without a modifier only the current mandala changes, from 0 to 1, and the second keeps its
    // 0.
    Click(kSpiroEvenSpaceItem);
    EXPECT_EQ(gSpirographData[0].evenSpace, 1);
    EXPECT_EQ(gSpirographData[1].evenSpace, 0);
    for (UInt16 modifiers : {UInt16(optionKey), UInt16(shiftKey)}) {
        Click(kSpiroEvenSpaceItem, modifiers);
        // The expected state is read from the current record after the click, so the test asks
        // that all records agree, whichever way the switch went.
        const SInt16 state = gSpirographData[0].evenSpace;
        for (const MandalaRec& r : gSpirographData)
            EXPECT_EQ(r.evenSpace, state) << "modifiers " << modifiers;
    }
    Choose(kSpiroShapeItem, 4);
    EXPECT_EQ(gSpirographData[0].shape, 4);
    EXPECT_EQ(gSpirographData[1].shape, 1);
    Choose(kSpiroShapeItem, 6);
    // Choose would click without modifiers, so the entry is set by hand and the click with
    // optionKey follows. The records differ beforehand, 6 in the first and 1 in the second.
    ControlFromItemNum(gMandalaEditorState.opened.dialog, kSpiroShapeItem)->maximum = 7;
    Click(kSpiroShapeItem, optionKey);
    for (const MandalaRec& r : gSpirographData)
        EXPECT_EQ(r.shape, 7);
}

TEST_F(MandalaEditorWindow, RecordButtonsAndTheCountPopupKeepTheListInStep) {
    // The list is made anew when its height changes with the count: it is looked up each time.
    const auto rows = [] {
        const ListHandle list = GetMyControlListHandle(kSpirographWindowReference, Item(kSpiroListItem));
        // -1 for a missing list can match no expected count, so the test fails with a number and
        // does not read a null handle.
        return list ? LCountRows(list) : SInt16(-1);
    };
    EXPECT_EQ(rows(), 3);
    gSpirographData[0].xCenter = 4242;
    // The marked record goes from index 0 to 1, and the current index follows it.
    Click(kSpiroPlaceDownItem);
    EXPECT_EQ(gCurrentSpirograph, 1);
    EXPECT_EQ(gSpirographData[1].xCenter, 4242);
    Click(kSpiroNewItem); // a new one at the end
    EXPECT_EQ(rows(), 4);
    // The new record becomes the current one: index 3 of four.
    EXPECT_EQ(gCurrentSpirograph, 3);
    // Cutting four records to two drops the last two, the current one among them; the rows and the
    // numbering must match what is left.
    Choose(kSpiroCountItem, 2);
    EXPECT_EQ(gSpirographData.size(), 2u);
    EXPECT_EQ(rows(), 2);
    for (size_t i = 0; i < gSpirographData.size(); ++i)
        EXPECT_EQ(gSpirographData[i].circleNumber, SInt16(i + 1));
}

TEST_F(MandalaEditorWindow, ZoomButtonNarrowsItsSlider) {
    gSpirographData[0].xCenter = 10;
    ExternalSpirographSetValues(32);
    // The X centre slider has range texts beside it, no zoom button; the X radius slider has one.
    EXPECT_EQ(SpiroZoomButtonSlider(kSpiroXCenterLowItem), -1);
    // The zoom button's item number is two past its slider's. The assertion below guards this sum
    // before the button is clicked.
    const SInt16 pathDensityZoom = kSpiroPathDensityItem + 2;
    ASSERT_EQ(SpiroZoomButtonSlider(pathDensityZoom), SpiroSliderIndex(kSpiroPathDensityItem));
    // The value is passed both as a decimal and as a whole number, because the setter takes either
    // form depending on the parameter.
    SetSpirographValue(kSpiroPathDensity, 0, false, 10, 10, &gSpirographData[0]);
    Click(pathDensityZoom);
    EXPECT_EQ(Item(kSpiroPathDensityItem)->minimum, 1);
    // A span of 100 around 10 would be -40 to 60; the slider's minimum of 1 wins and the span is
    // kept, which gives 1 to 101.
    EXPECT_EQ(Item(kSpiroPathDensityItem)->maximum, 101);
}

TEST_F(MandalaEditorWindow, DesignTogglesAndTypedFields) {
    Click(kDesignCenterItem);
    EXPECT_EQ(gSpiroSettingNow, kDesignCenterItem);
    // The design items exclude each other: clicking another one replaces the setting, and clicking
    // the active one returns it to 0.
    Click(kDesignRadiusItem);
    EXPECT_EQ(gSpiroSettingNow, kDesignRadiusItem);
    Click(kDesignRadiusItem);
    EXPECT_EQ(gSpiroSettingNow, 0);
    // The pointer to member lets one loop check different fields. The rotation is typed in degrees
    // and stored in tenths, so 12.5 becomes 125 and 400 is held to 3600.
    const struct {
        SInt16 item;
        const char* text;
        double MandalaRec::*field;
        double stored;
    } cases[] = {{kSpiroRotationField, "12.5", &MandalaRec::startRotation, 125},
                 {kSpiroRotationField, "400", &MandalaRec::startRotation, 3600},
                 {kSpiroXCenterField, "123", &MandalaRec::xCenter, 123}};
    for (const auto& c : cases) {
        // Putting text into the field is only half the edit; the record changes when
        // ExecuteSpirographEditControl reads the field.
        SetMyControlEditText(kSpirographWindowReference, gMandalaEditorState.opened.dialog, c.item, c.text,
                             SInt32(std::strlen(c.text)), kMyEditText);
        EXPECT_EQ(ExecuteSpirographEditControl(gMandalaEditorState.opened.dialog, c.item), 1);
        EXPECT_EQ(gSpirographData[0].*c.field, c.stored) << c.text;
    }
    // The return value tells whether the item was an edit field handled here: 1 for the fields
    // above, 0 for this item.
    EXPECT_EQ(ExecuteSpirographEditControl(gMandalaEditorState.opened.dialog, kSpiroUseAsBackgroundItem), 0);
}

// A typed number is read whole (cut at a period) and kept within the record's limits, however narrow the
// slider's range; the offset centre follows the centre within its own limits; text without a number
// changes nothing.
TEST_F(MandalaEditorWindow, TypedNumbersAreKeptWithinTheRecordsLimits) {
    // The offset moves by the distance the centre really moved. From 350 to 60 is -290, so 100
    // becomes -190. For 35060 the centre stops at 10000, a move of 9650, and 5000 + 9650 is held
    // to 10000. That text also exceeds 16 bits: read as SInt16 it would wrap to a negative centre.
    const struct {
        SInt16 item;
        const char* text;
        double x, offset; // the centre and the offset centre before
        double MandalaRec::*field;
        double stored;
        double offsetAfter;
    } cases[] = {
        {kSpiroXCenterField, "60", 350, 100, &MandalaRec::xCenter, 60, -190},
        {kSpiroXCenterField, "35060", 350, 5000, &MandalaRec::xCenter, 10000, 10000},
        {kSpiroXCenterField, "-20000", 350, -5000, &MandalaRec::xCenter, -10000, -10000},
        {kSpiroXCenterField, "12.9", 0, 0, &MandalaRec::xCenter, 12, 12},
        {kSpiroXCenterField, "", 350, 100, &MandalaRec::xCenter, 350, 100},
        {kSpiroXCenterField, "abc", 350, 100, &MandalaRec::xCenter, 350, 100},
        {kSpiroOffsetXField, "20000", 350, 100, &MandalaRec::offsetXCenter, 10000, 10000},
        {kSpiroXRadiusField, "0", 350, 100, &MandalaRec::xRadius, 1, 100},
    };
    for (const auto& c : cases) {
        MandalaRec& r = gSpirographData[0];
        r.xCenter = c.x;
        r.offsetXCenter = c.offset;
        // With the radii unlinked, typing an X radius leaves the Y radius out of the case.
        r.radiusLinked = 0;
        SetMyControlEditText(kSpirographWindowReference, gMandalaEditorState.opened.dialog, c.item, c.text,
                             SInt32(std::strlen(c.text)), kMyEditText);
        // The result is 1 even for empty text or "abc": the field counts as handled although the
        // record stays as it was.
        EXPECT_EQ(ExecuteSpirographEditControl(gMandalaEditorState.opened.dialog, c.item), 1);
        EXPECT_EQ(r.*c.field, c.stored) << c.text;
        EXPECT_EQ(r.offsetXCenter, c.offsetAfter) << c.text;
    }
    // The point count has limits of its own, 2 to 1000.
    for (const auto& [text, points] : {std::pair{"5000", 1000}, std::pair{"1", 2}}) {
        SetMyControlEditText(kSpirographWindowReference, gMandalaEditorState.opened.dialog, kSpiroPointsField,
                             text, SInt32(std::strlen(text)), kMyEditText);
        ExecuteSpirographEditControl(gMandalaEditorState.opened.dialog, kSpiroPointsField);
        EXPECT_EQ(gSpirographData[0].numberPoints, points) << text;
    }
}

// The list is 12 pixels a row and one more, between one row and ten, and what stands below it follows.
TEST_F(MandalaEditorWindow, TheListGrowsWithTheMandalasUpToTenRows) {
    // Measured once at the starting three rows, this distance must be the same after each resize.
    const SInt16 gap = Item(kSpiroTextSection)->rect.top - Item(kSpiroListItem)->rect.bottom;
    // Three mandalas give 3 * 12 + 1 = 37. An empty list still takes one row, 13, and twelve
    // mandalas stop at ten rows, 121. The last case shrinks the list again.
    const struct {
        SInt32 count;
        SInt16 height;
    } cases[] = {{0, 13}, {1, 13}, {3, 37}, {10, 121}, {12, 121}, {2, 25}};
    for (const auto& c : cases) {
        if (c.count == 0) {
            // SetSpirographCount keeps at least one record, so an empty list needs this call, and
            // -1 then says that no record is current.
            RemoveAllSpirographs();
            gCurrentSpirograph = -1;
        } else {
            SetSpirographCount(c.count);
            gCurrentSpirograph = 0;
        }
        ExternalSpirographSetValues(38);
        // The rectangle is looked up after the update, when it has its new height.
        const Rect& list = Item(kSpiroListItem)->rect;
        EXPECT_EQ(list.bottom - list.top, c.height) << c.count << " mandalas";
        EXPECT_EQ(Item(kSpiroTextSection)->rect.top - list.bottom, gap) << c.count << " mandalas";
        const ListHandle rows = GetMyControlListHandle(kSpirographWindowReference, Item(kSpiroListItem));
        // The height stops at ten rows, but the list itself still holds a row for each mandala.
        EXPECT_EQ(LCountRows(rows), c.count);
    }
}

// Translucent on offers for 30 idle steps to hide the window: a second click then hides it; later the
// click switches translucency off. Opening the editor again shows it.
TEST_F(MandalaEditorWindow, ASecondTranslucentClickWithinThirtyStepsHidesTheEditor) {
    // The cases sit on both sides of the limit: 29 steps still hide the window, 30 no longer do.
    const struct {
        SInt16 steps; // idle steps between the two clicks
        bool hidden;
    } cases[] = {{0, true}, {29, true}, {30, false}};
    for (const auto& c : cases) {
        // Cleared so that the first click switches translucency on, whatever the case before left
        // behind.
        gMandalaEditorState.translucency.on = 0;
        Click(kSpiroTranslucentItem);
        EXPECT_EQ(gMandalaEditorState.translucency.on, 1);
        EXPECT_EQ(GetWindowAlpha(gMandalaEditorState.opened.window), 0.5f);
        // Each call counts as one idle step.
        for (SInt16 i = 0; i < c.steps; ++i)
            ExecuteSpirographFreeWheeling();
        Click(kSpiroTranslucentItem);
        EXPECT_EQ(!IsWindowVisible(gMandalaEditorState.opened.window), c.hidden) << c.steps << " steps";
        EXPECT_EQ(gMandalaEditorState.translucency.hidden, c.hidden) << c.steps << " steps";
        // Hiding leaves translucency on; only a click that comes too late for hiding switches it
        // off.
        EXPECT_EQ(gMandalaEditorState.translucency.on, c.hidden ? 1 : 0) << c.steps << " steps";
        // This checks the reopening and also gives the next case a visible window to start from.
        OpenSpirographWindow();
        EXPECT_TRUE(IsWindowVisible(gMandalaEditorState.opened.window));
        EXPECT_FALSE(gMandalaEditorState.translucency.hidden);
    }
}

TEST_F(MandalaEditorWindow, ClearTextBoxSwitchesTheBoxStyleAndBack) {
    // The remembered style is what the second click goes back to, so it is set to the same 4 as
    // the preference.
    gRememberRectBackStyle = 4;
    SetPref(gLivePreferences, kPrefTextRectBackStyle, 4);
    ExternalSpirographSetValues(1);
    Click(kSpiroClearTextBoxItem);
    // The style was put into gLivePreferences, but the result of the click is read from
    // gThePreferences. 2 is the style while the box is clear.
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextRectBackStyle), 2);
    Click(kSpiroClearTextBoxItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextRectBackStyle), 4);
}

// Never placed before: the window stands inside the main screen's usable area, its place kept.
TEST_F(MandalaEditorWindow, OpensInsideTheScreensUsableArea) {
    Rect content;
    ASSERT_EQ(GetWindowBounds(gMandalaEditorState.opened.window, kWindowContentRgn, &content), noErr);
    const Rect screen = GetAvailableBounds(GetMainDevice());
    EXPECT_GE(content.top, screen.top);
    EXPECT_GE(content.left, screen.left);
    EXPECT_LE(content.bottom, screen.bottom);
    EXPECT_LE(content.right, screen.right);
    const Rect kept = GetWindowPlace(gPositionPreferences, kPlaceMandala);
    // An empty rectangle would mean that opening the window had recorded no place.
    EXPECT_FALSE(EmptyRect(&kept));
}

TEST_F(MandalaEditorWindow, ClosingEndsDesignMode) {
    gSpiroSettingNow = kDesignCenterItem;
    CloseSpirographWindow(0);
    EXPECT_EQ(gSpiroSettingNow, 0);
    // The dialog pointer must be cleared, as the helpers and the tear-down go through
    // gMandalaEditorState.
    EXPECT_EQ(gMandalaEditorState.opened.dialog, nullptr);
    EXPECT_EQ(gSpirographData.size(), 3u) << "the mandalas stay";
}

} // namespace
