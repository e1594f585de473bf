// The help window's widget gallery: each sample of the widget item list shown alone with the kind and
// values of its type, switching samples without rebuilding, its clicks and keys, text taking its place,
// and the click values macros read of the help window.
#include "texttools/help_widgets.h"

#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/sample_widgets.h"
#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/text_tool_windows.h"

#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr WindowReference kRef = kHelpWindowReference;

class HelpWidgets : public ::testing::Test {
  protected:
    void SetUp() override {
        program = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(program, 0);
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    void TearDown() override {
        CloseHelpWindow(0);
        gHelpWindowState.macroOpened = false;
        ClearRecordedErrorMessages();
        SetErrorMessageRecording(false);
        if (program > 0) CloseResFile(program);
    }
    static MyControlItem* Item(SInt16 item) {
        return ControlFromItemNum(gHelpWindowState.opened.dialog, item);
    }
    static std::vector<SInt16> Shown() {
        std::vector<SInt16> shown;
        for (SInt16 item = 1; item <= CountMyControls(gHelpWindowState.opened.dialog); ++item)
            if (!(Item(item)->kind & kMyKindHidden)) shown.push_back(item);
        return shown;
    }
    static std::string FieldText(SInt16 item) {
        char buffer[256];
        SInt32 length = sizeof buffer, total = 0;
        GetMyControlEditText(kRef, gHelpWindowState.opened.dialog, item, 0, 256, buffer, &length, &total);
        return std::string(buffer, size_t(length));
    }
    static void Key(UInt8 character, UInt16 modifiers = 0) {
        PlatformEvent key{};
        key.charCode = character;
        key.modifiers = modifiers;
        KeyInHelpWindow(EventRecord{}, kRef, gHelpWindowState.opened.dialog, key);
    }
    ResFileRefNum program = -1;
};

// Every sample has the kind and the three values of its type, and only the one asked for is shown.
TEST_F(HelpWidgets, EachSampleIsShownAloneWithTheKindAndValuesOfItsType) {
    struct Case {
        SInt16 item;
        UInt16 kind;
        SInt32 value, maximum, minimum;
    };
    const Case cases[] = {
        {kSamplePictureButtonItem, kMyPictureButton, 461, 462, 463},
        {kSampleLightItem, kMyIndicatorLight, 40000, 10000, 40000},
        {kSampleColorBoxItem, kMyColorBox, 0, 0, 40000},
        {kSampleSecondColorBoxItem, kMyColorBoxToo, 0, 0, 40000},
        {kSampleLineAcrossItem, kMyLineDown, 0, 0, 40000},
        {kSampleLineDownItem, kMyLineUp, 0, 0, 40000},
        {kSampleSwatchItem, kMyColorSwatch, 0, 0, 40000},
        {kSamplePictureRadioItem, kMyPictureRadio, 467, 468, 469},
        {kSamplePictureCheckItem, kMyPictureCheckBox, 464, 465, 466},
        {kSampleSwitchItem, kMyKnifeSwitch, -15, 3, 460},
        {kSampleFontButtonItem, kMyFontButton, 3, 4, 5},
    };
    ASSERT_TRUE(ShowHelpWidgetSample(kSampleButtonItem, "Push Button"));
    ASSERT_NE(gHelpWindowState.opened.dialog, nullptr);
    EXPECT_EQ(CountMyControls(gHelpWindowState.opened.dialog), kSampleWidgetCount);
    EXPECT_EQ(Shown(), std::vector<SInt16>{kSampleButtonItem});
    for (const Case& c : cases) {
        MyControlItem* record = Item(c.item);
        EXPECT_EQ(record->kind & kMyKindMask, c.kind) << c.item;
        EXPECT_EQ(record->value, c.value) << c.item;
        EXPECT_EQ(record->maximum, c.maximum) << c.item;
        EXPECT_EQ(record->minimum, c.minimum) << c.item;
    }
    EXPECT_EQ(GetMyControlRadioid(kRef, Item(kSamplePictureRadioItem)), 14);
    Str255 title;
    GetMyControlTitle(Item(kSampleFontButtonItem), title);
    EXPECT_EQ(std::string(PStringView(title)), "Helvetica");
    EXPECT_EQ(Item(kSampleEditItem)->kind & kMyKindMask, kMyEditText);
    EXPECT_EQ(FieldText(kSampleEditItem), "Edit text");
    EXPECT_EQ(Item(kSampleTextBlockItem)->kind & kMyKindMask, kMyScrollingEditText);
    EXPECT_EQ(FieldText(kSampleTextBlockItem), "Text block Text block Text Block");
    EXPECT_EQ(Item(kSampleSliderItem)->kind & kMyKindMask, kMySlider);
    ListHandle list = GetMyControlListHandle(kRef, Item(kSampleListItem));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(LCountRows(list), 12);
    MenuRef popup = GetMyControlPopupMenu(kRef, Item(kSamplePopupItem));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CountMenuItems(popup), 3);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Loading another sample while the gallery shows only switches the sample: the items are the same records.
TEST_F(HelpWidgets, AnotherSampleSwitchesWithoutRebuilding) {
    ASSERT_TRUE(ShowHelpWidgetSample(kSamplePictureButtonItem, "Arrow Button"));
    MyDialogHandle gallery = gHelpWindowState.opened.dialog;
    ListHandle list = GetMyControlListHandle(kRef, Item(kSampleListItem));
    ASSERT_TRUE(ShowHelpWidgetSample(kSampleListItem, "List"));
    EXPECT_EQ(gHelpWindowState.opened.dialog, gallery);
    EXPECT_EQ(GetMyControlListHandle(kRef, Item(kSampleListItem)), list);
    EXPECT_EQ(Shown(), std::vector<SInt16>{kSampleListItem});
    // A number the gallery has no sample for shows none.
    ASSERT_TRUE(ShowHelpWidgetSample(40, ""));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The sample is drawn in the window in place of the text, and text put in the window takes its place.
TEST_F(HelpWidgets, TheSampleIsDrawnAndTextTakesItsPlace) {
    ASSERT_TRUE(ShowHelpWidgetSample(kSampleLightItem, "Light"));
    UpdateHelpWindow();
    const Rect light = Item(kSampleLightItem)->rect;
    CGrafPtr port = GetWindowPort(gHelpWindowState.opened.window);
    EXPECT_NE(
        GetPortPixel(port, SInt16((light.left + light.right) / 2), SInt16((light.top + light.bottom) / 2)),
        kWhitePixel)
        << "the light is not drawn";
    ASSERT_TRUE(AddHelpText("Now a text", 0));
    EXPECT_EQ(gHelpWindowState.opened.dialog, nullptr);
    ASSERT_TRUE(ShowHelpWidgetSample(kSampleCheckBoxItem, "Check Box"));
    CloseHelpWindow(0);
    EXPECT_EQ(gHelpWindowState.opened.dialog, nullptr);
}

// Check boxes and the switch toggle, the radio buttons are chosen, the pop-up keeps its choice.
TEST_F(HelpWidgets, ClicksToggleCheckAndChooseTheSamples) {
    ASSERT_TRUE(ShowHelpWidgetSample(kSampleCheckBoxItem, "Check Box"));
    for (SInt16 item : {kSampleCheckBoxItem, kSamplePictureCheckItem, kSampleSwitchItem}) {
        const bool before = GetMyControlChecked(Item(item));
        MouseInHelpWindow(EventRecord{}, gHelpWindowState.opened.dialog, Point{}, item);
        EXPECT_NE(GetMyControlChecked(Item(item)), before) << item;
        MouseInHelpWindow(EventRecord{}, gHelpWindowState.opened.dialog, Point{}, item);
        EXPECT_EQ(GetMyControlChecked(Item(item)), before) << item;
    }
    for (SInt16 item : {kSampleRadioItem, kSamplePictureRadioItem}) {
        MouseInHelpWindow(EventRecord{}, gHelpWindowState.opened.dialog, Point{}, item);
        EXPECT_TRUE(GetMyControlChecked(Item(item))) << item;
    }
    SetMyControlPopupChoice(kRef, gHelpWindowState.opened.dialog, Item(kSamplePopupItem), 2);
    MouseInHelpWindow(EventRecord{}, gHelpWindowState.opened.dialog, Point{}, kSamplePopupItem);
    EXPECT_EQ(DoMyPopup(kRef, gHelpWindowState.opened.dialog, kSamplePopupItem), 2);
    // A click where no sample is shown does nothing.
    MouseInHelpWindow(EventRecord{}, gHelpWindowState.opened.dialog, Point{2, 2}, 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Return in the edit field does nothing, in the text block it breaks the line; a field the gallery does not
// know is reported.
TEST_F(HelpWidgets, ReturnInASampleDoesNothingHarmful) {
    ASSERT_TRUE(ShowHelpWidgetSample(kSampleEditItem, "Edit Field"));
    SetMyControlEditFocus(kRef, gHelpWindowState.opened.dialog, kSampleEditItem, true);
    Key(kReturnCharCode);
    Key(kEnterCharCode);
    EXPECT_EQ(FieldText(kSampleEditItem), "Edit text");
    EXPECT_EQ(gHelpWindowState.opened.dialog->items.size(), size_t(kSampleWidgetCount));
    Key('x');
    EXPECT_NE(FieldText(kSampleEditItem).find('x'), std::string::npos) << "other keys go to the field";

    ASSERT_TRUE(ShowHelpWidgetSample(kSampleTextBlockItem, "Text Block"));
    EXPECT_EQ(gHasfocus, nullptr) << "the focus left the sample put away";
    SetMyControlEditFocus(kRef, gHelpWindowState.opened.dialog, kSampleTextBlockItem, true);
    SetMyControlEditSetPosition(kRef, gHelpWindowState.opened.dialog, kSampleTextBlockItem, 0, 0);
    Key(kReturnCharCode);
    EXPECT_EQ(FieldText(kSampleTextBlockItem), "\rText block Text block Text Block");
    SetMyControlEditFocus(kRef, gHelpWindowState.opened.dialog, kSampleTextBlockItem, false);
    EXPECT_TRUE(RecordedErrorMessages().empty()) << "the fields of the gallery commit quietly";

    EXPECT_TRUE(ExecuteHelpEditControl(kRef, gHelpWindowState.opened.dialog, kSampleEditItem));
    EXPECT_FALSE(ExecuteHelpEditControl(kRef, gHelpWindowState.opened.dialog, kSampleUserItem));
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("this edit control needs attention"), std::string::npos);
}

// A click in the text is told to macros: its offset always, the click itself only when a macro opened the
// window, and only once.
TEST_F(HelpWidgets, MacrosReadAClickInTheText) {
    ASSERT_TRUE(OpenHelpWindow());
    ASSERT_TRUE(AddHelpText("Some text to click in", 3));
    const Point inText{SInt16(gHelpWindowState.textRect.top + 4), SInt16(gHelpWindowState.textRect.left + 2)};
    MouseInHelpWindow(EventRecord{}, nullptr, inText, 0);
    EXPECT_EQ(HelpClickOffsetForMacro(), 0);
    EXPECT_EQ(TakeHelpClickForMacro(), -1) << "the window was not opened by a macro";
    gHelpWindowState.macroOpened = true;
    EXPECT_EQ(TakeHelpClickForMacro(), 1);
    EXPECT_EQ(TakeHelpClickForMacro(), 0);
    MouseInHelpWindow(EventRecord{}, nullptr, Point{SInt16(gHelpWindowState.extraRect.top + 4), 2}, 0);
    EXPECT_EQ(HelpClickOffsetForMacro(), -1) << "outside the text";
    CloseHelpWindow(0);
    EXPECT_FALSE(gHelpWindowState.macroOpened);
}

} // namespace
