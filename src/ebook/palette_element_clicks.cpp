// What a click on the format palette's element panels does (customize, text widgets, effects): each
// setting stored in the selected element, its rectangle from its medium, its colours, fonts and sizes.
#include "ebook/palette_book_clicks.h"
#include "session/prompter_state.h"

#include "ebook/ebook_globals.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_book.h"
#include "ebook/palette_refreshers.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/rect_fitting.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

#include <algorithm>
#include <span>
#include <string>

using namespace book_clicks;

namespace {

// ---- The element's settings ----

struct ElementSetting {
    // Dialog item the row answers to. ElementClick compares the clicked item with this field and
    // stops at the first row that matches, so an item needs exactly one row.
    SInt16 item;
    Control control;
    // Index of the word in the element record that receives the control's value.
    SInt32 word;
    // 0 or 1 stores into one half of the word, so two settings can share it: in
    // kElementShapeOption the first custom pop-up takes half 0 and the outline check box half 1.
    SInt8 half;      // -1: the whole word
    // A click on such a control while another kind of element is selected still counts as handled,
    // but stores nothing.
    bool widgetOnly; // only for elements of media kind 13
    char refresher;  // 'c' customize, 'w' text widgets, 0 none
    // Bits handed to the refresher, telling it which part of its panel to bring up to date. Not
    // looked at when refresher is 0.
    UInt32 mask;
};

// Settings that need nothing beyond reading a control and storing its value. A new one takes only
// a row here, because ElementClick searches this table before anything else. Custom options 2, 3
// and 4 all write half 0 of kElementShapeChoice, so whichever was changed last decides the value.
constexpr ElementSetting kElementSettings[] = {
    {kPalElementVisibleItem, Control::kCheck, kElementVisible, -1, false, 0, 0},
    {kPalElementLockedItem, Control::kCheck, kElementLocked, -1, false, 0, 0},
    // Shown as its word + 1, so kept as the choice less 1.
    {kPalElementFitItem, Control::kPopupLessOne, kElementFit, -1, false, 0, 0},
    {kPalCustomOption1Item, Control::kPopup, kElementShapeOption, 0, true, 0, 0},
    {kPalCustomFill1Item, Control::kPopup, kElementShapeFill, 1, true, 0, 0},
    {kPalCustomFill2Item, Control::kPopup, kElementShapeLine, 0, true, 0, 0},
    {kPalCustomPolygonItem, Control::kPopup, kElementShapeCorner, 1, true, 0, 0},
    {kPalCustomOption5Item, Control::kPopup, kElementShapeSides, 0, true, 0, 0},
    {kPalCustomOption2Item, Control::kPopup, kElementShapeChoice, 0, true, 0, 0},
    {kPalCustomOption3Item, Control::kPopup, kElementShapeChoice, 0, true, 0, 0},
    {kPalCustomOption4Item, Control::kPopup, kElementShapeChoice, 0, true, 0, 0},
    {kPalCustomOutlineItem, Control::kCheck, kElementShapeOption, 1, false, 'c', 0x200},
    {kPalBorderItem, Control::kCheck, kElementBorder, -1, false, 0, 0},
    {kPalBorderStyleItem, Control::kPopup, kElementBorderStyle, -1, false, 0, 0},
    {kPalShadowItem, Control::kCheck, kElementShadow, -1, false, 0, 0},
    {kPalShadowStyleItem, Control::kPopup, kElementShadowStyle, -1, false, 0, 0},
    {kPalShadowDepthItem, Control::kPopup, kElementShadowDepth, -1, false, 0, 0},
    {kPalFadeItem, Control::kCheck, kElementFade, -1, false, 0, 0},
    {kPalFadeKindItem, Control::kPopup, kElementFadeKind, -1, false, 0, 0},
    {kPalFadeSpeedItem, Control::kPopup, kElementFadeSpeed, -1, false, 0, 0},
    {kPalFadeStepsItem, Control::kPopup, kElementFadeSteps, -1, false, 0, 0},
    {kPalFadeAmountItem, Control::kSlider, kElementFadeAmount, -1, false, 0, 0},
    {kPalClipToPageItem, Control::kCheck, kElementClipToPage, -1, false, 0, 0},
    {kPalWrapTextItem, Control::kCheck, kElementWrapText, -1, false, 0, 0},
    {kPalSnapToGridItem, Control::kCheck, kElementSnapToGrid, -1, false, 0, 0},
    {kPalElementHiddenItem, Control::kCheck, kElementHidden, -1, false, 0, 0},
    {kPalElementPrintItem, Control::kCheck, kElementPrint, -1, false, 0, 0},
    {kPalElementLinkItem, Control::kCheck, kElementLink, -1, false, 0, 0},
    {kPalElementLinkKindItem, Control::kPopup, kElementLinkKind, -1, false, 0, 0},
    {kPalWidgetTextKindItem, Control::kPopupLessOne, kElementTextKind, -1, false, 'w', 0x80},
    {kPalWidgetEditableItem, Control::kCheck, kElementEditable, -1, false, 0, 0},
    {kPalWidgetAutoSizeItem, Control::kCheck, kElementAutoSize, -1, false, 0, 0},
    {kPalWidgetDirectionItem, Control::kPopup, kElementSpeed, -1, false, 0, 0},
    {kPalWidgetFrameItem, Control::kCheck, kElementFrame, -1, false, 0, 0},
    {kPalWidgetScrollBarItem, Control::kCheck, kElementScrollBar, -1, false, 0, 0},
    {kPalWidgetWordWrapItem, Control::kCheck, kElementWordWrap, -1, false, 0, 0},
    {kPalEnterItem, Control::kPopupLessOne, kElementEnter, -1, false, 0, 0},
    {kPalLeaveItem, Control::kPopupLessOne, kElementLeave, -1, false, 0, 0},
    {kPalEnterSpeedItem, Control::kSlider, kElementEnterSpeed, -1, false, 0, 0},
    {kPalLeaveSpeedItem, Control::kSlider, kElementLeaveSpeed, -1, false, 0, 0},
    {kPalEnterEffectItem, Control::kCheck, kElementEnterEffect, -1, false, 0, 0},
    {kPalLeaveEffectItem, Control::kCheck, kElementLeaveEffect, -1, false, 0, 0},
    {kPalHoverEffectItem, Control::kCheck, kElementHoverEffect, -1, false, 0, 0},
    {kPalRepeatItem, Control::kCheck, kElementRepeat, -1, false, 0, 0},
    {kPalReverseItem, Control::kCheck, kElementReverse, -1, false, 0, 0},
    {kPalSpinItem, Control::kCheck, kElementSpin, -1, false, 0, 0},
    {kPalPulseItem, Control::kCheck, kElementPulse, -1, false, 0, 0},
    {kPalSoundItem, Control::kCheck, kElementSound, -1, false, 0, 0},
    {kPalEnterWithItem, Control::kPopupLessOne, kElementEnterWith, -1, false, 0, 0},
    {kPalLeaveWithItem, Control::kPopupLessOne, kElementLeaveWith, -1, false, 0, 0},
    {kPalHoverWithItem, Control::kPopupLessOne, kElementHoverWith, -1, false, 0, 0},
    {kPalCursorItem, Control::kPopupLessOne, kElementCursor, -1, false, 0, 0},
    {kPalRepeatKindItem, Control::kPopupLessOne, kElementRepeatKind, -1, false, 0, 0},
    {kPalSpinKindItem, Control::kPopupLessOne, kElementSpinKind, -1, false, 0, 0},
    {kPalSpinSpeedItem, Control::kPopupLessOne, kElementSpinSpeed, -1, false, 0, 0},
    {kPalPulseKindItem, Control::kPopupLessOne, kElementPulseKind, -1, false, 0, 0},
    {kPalPulseSpeedItem, Control::kPopupLessOne, kElementPulseSpeed, -1, false, 0, 0},
    {kPalSoundKindItem, Control::kPopupLessOne, kElementSoundKind, -1, false, 0, 0},
};

// Radio pairs: the item and the value it stores.
struct ElementRadio {
    SInt16 item;
    SInt32 word;
    // Stored as it stands, not worked out from the button's position: forward and backward store 1
    // and -1, while the other pairs store 0 and 1.
    SInt32 value;
    // Bits for the text widgets refresher; 0 means that no refresh follows.
    UInt32 widgetMask;
};
// The two buttons of a pair name the same word with different values, so storing one choice
// replaces the other.
constexpr ElementRadio kElementRadios[] = {
    {kPalWidgetLeftItem, kElementRightSide, 0, 0x200},
    {kPalWidgetRightItem, kElementRightSide, 1, 0x200},
    {kPalWidgetTopItem, kElementBottomSide, 0, 0x400},
    {kPalWidgetBottomItem, kElementBottomSide, 1, 0x400},
    {kPalWidgetForwardItem, kElementOrder, 1, 0},
    {kPalWidgetBackwardItem, kElementOrder, -1, 0},
    {kPalRepeatLoopItem, kElementRepeatLoops, 1, 0},
    {kPalRepeatOnceItem, kElementRepeatLoops, 0, 0},
    {kPalSpinClockwiseItem, kElementSpinClockwise, 1, 0},
    {kPalSpinCounterClockwiseItem, kElementSpinClockwise, 0, 0},
    {kPalPulseGrowItem, kElementPulseGrows, 1, 0},
    {kPalPulseShrinkItem, kElementPulseGrows, 0, 0},
};

// Reads the record straight away, so callers test the element for null first.
bool IsWidgetElement(eBookElement element) {
    return Word(element, kElementMediaKind) == 13;
}

// Carries out one row of kElementSettings in three steps: read the control, store the value in the
// selected element, refresh the panel the row names. The control is read before the element is
// looked up, so this happens even when nothing is selected.
void StoreElementSetting(MyDialogHandle dialog, const ElementSetting& s) {
    SInt32 value = 0;
    switch (s.control) {
    case Control::kCheck:
        value = Checked(dialog, s.item);
        break;
    case Control::kPopup:
        value = Popup(dialog, s.item);
        break;
    case Control::kPopupLessOne:
        // Turns a choice counted from 1 into a value counted from 0: choice 1 stores 0, choice 4
        // stores 3. With no choice made the pop-up gives 0, which becomes -1 and leaves the
        // element as it was.
        value = Popup(dialog, s.item) - 1;
        if (value < 0) return;
        break;
    case Control::kSlider:
        value = GetMySliderValue(kPalette, Item(dialog, s.item));
        break;
    }
    // Without a selected element there is nothing to store into, and the panel needs no refresh
    // either.
    eBookElement element = GetFormatPalSelectedElement();
    if (!element || (s.widgetOnly && !IsWidgetElement(element))) return;
    // A half takes only 16 bits, hence the narrowing to SInt16; SetRecordHalf is used so that the
    // setting in the other half survives.
    if (s.half < 0)
        SetWord(element, s.word, value);
    else
        SetRecordHalf(element, s.word, s.half, SInt16(value));
    // The refresh comes after the store, so the panel is brought up to date from the new value.
    if (s.refresher == 'c') ConsistifyeBookCustomize(dialog, s.mask);
    if (s.refresher == 'w') ConsistifyeBookTextWidgets(dialog, s.mask);
}

// The element's rectangle from its medium's natural size: as it is (Natural Size), or fitted into the
// element's present rectangle (Fit).
void NaturalBounds(MyDialogHandle dialog, bool fit) {
    eBookElement element = GetFormatPalSelectedElement();
    if (!element) return;
    Rect bounds{};
    // The medium's own bounds are asked for in both cases; Natural Size stores them unchanged, so
    // the position comes from this call too and not from the element's present place.
    GetElementDataBounds(&bounds, myeBookGlobal, element, &gAvailableRect);
    if (fit) {
        // Taken before the record is overwritten, since it serves both as the frame to fit into
        // and as the place to return to.
        const Rect present = GetRecordRect(element, kElementRect);
        FitRectToRect(&bounds, &present, 0, 0);
        // Moves the fitted rectangle to the element's corner. With the element at left 100, top
        // 50, a fitted rectangle from 0,0 to 80,60 ends up with left 100, top 50, right 180 and
        // bottom 110.
        OffsetRect(&bounds, present.left, present.top);
    }
    SetRecordRect(element, kElementRect, bounds);
    // The same bits are refreshed after a click on a recent rectangle, as both change only the
    // element's rectangle.
    ConsistifyeBookCustomize(dialog, 0xc);
}

struct RecordColorGroup {
    // First item of the group. The eight items after it belong to the same group, so these numbers
    // must stay consecutive in the dialog.
    SInt16 popup;
    char target; // 'e' element, 'a' action
    SInt32 word;
    // Which colour to use, counted from 0, among those that start at the word above; the widget
    // groups and the tint share kElementColors this way, with numbers 0 to 5.
    SInt32 n;
    RecentColorEntry* recent;
    // Bit number of the group in the mask for ConsistifyRecentItems: 18 becomes 1 << 18, or
    // 0x40000.
    int group;
    char refresher; // 'c', 'w', 'f' effects, 'a' actions
    UInt32 mask;
};

// Looks for the colour group that holds the item and stores the chosen colour in the selected
// element or action. The result is true once a group is found, even if no colour was stored, and
// false only when the item lies in none of them.
bool RecordColorClick(MyDialogHandle dialog, SInt16 item) {
    FMRecentItems& r = gFMRecentItems;
    // The rows point into gFMRecentItems itself, so adding a colour through a row changes the
    // shared recent list and not a copy.
    const RecordColorGroup groups[] = {
        {kPalCustomColorItem, 'e', kElementShapeColor, 0, r.elementColors, 18, 'c', 0x200},
        {kPalWidgetColorItem, 'e', kElementColors, 0, r.widgetColors1, 20, 'w', 4},
        {kPalWidgetShadowColorItem, 'e', kElementColors, 2, r.widgetColors2, 21, 'w', 0x10},
        {kPalWidgetOutlineColorItem, 'e', kElementColors, 3, r.widgetColors3, 22, 'w', 0x20},
        {kPalWidgetGlowColorItem, 'e', kElementColors, 4, r.widgetColors4, 23, 'w', 0x40},
        {kPalWidgetFrameColorItem, 'e', kElementColors, 5, r.widgetColors5, 25, 'w', 0x100000},
        {kPalTintItem, 'e', kElementColors, 1, r.effectColors, 26, 'f', 1},
        {kPalActionColorItem, 'a', kActionColors, 0, r.actionColors1, 29, 'a', 0x200},
        {kPalActionBackColorItem, 'a', kActionColors, 1, r.actionColors2, 30, 'a', 0x400},
    };
    for (const RecordColorGroup& g : groups) {
        // Covers nine items: with the pop-up at 100, items 100 to 108 belong to the group. The
        // eight after the pop-up match the eight entries of the recent list.
        if (item < g.popup || item > g.popup + 8) continue;
        Handle record = g.target == 'e' ? GetFormatPalSelectedElement() : GetFormatPalSelectedAction();
        RGBColor color{};
        // The record's present colour is passed in as the starting point, or black when nothing is
        // selected. If no colour comes back, or there is no record to hold it, the click ends here
        // as handled, before the record and the recent list are touched.
        if (!ColorFromGroup(dialog, g.popup, item, g.recent,
                            record ? GetRecordColor(record, g.word, g.n) : RGBColor{}, &color) ||
            !record)
            return true;
        SetRecordColor(record, g.word, g.n, color);
        // Only a colour that was really stored gets into the recent list; the list is refreshed
        // afterwards so that its items show the new order.
        AddToRecentColors(g.recent, 8, 1, color);
        ConsistifyRecentItems(dialog, SInt32(1u << g.group));
        switch (g.refresher) {
        case 'c':
            ConsistifyeBookCustomize(dialog, g.mask);
            break;
        case 'w':
            ConsistifyeBookTextWidgets(dialog, g.mask);
            break;
        case 'f':
            ConsistifyeBookEffects(dialog, g.mask);
            break;
        // Stands for 'a'. A new refresher letter needs its own case, or its groups would refresh
        // the actions panel.
        default:
            ConsistifyeBookActions(dialog, g.mask);
            break;
        }
        return true;
    }
    return false;
}

// The text widgets' line spacing: the spacing pop-up's entry or a recent spacing; 0 changes nothing.
void SetWidgetSpacing(MyDialogHandle dialog, eBookElement element, SInt32 spacing) {
    // Tested here for both ways in, the pop-up and the recent spacings, so neither has to check
    // the element or the value itself.
    if (!element || spacing <= 0) return;
    SetWord(element, kElementSpacing, spacing);
    AddToRecentLongs(gFMRecentItems.widgetSpacings, 6, 1, spacing);
    ConsistifyRecentItems(dialog, 1 << 24);
    // Bit 0x2000 is the spacing's part of the text widgets panel; the recent spacings have their
    // own bit, 24, in the call before.
    ConsistifyeBookTextWidgets(dialog, 0x2000);
}

} // namespace

namespace book_clicks {

// The text widgets' size: the size pop-up's entry or a recent size; 0 changes nothing.
void WidgetSize(MyDialogHandle dialog, eBookElement element, SInt32 size) {
    // Turns away the 0 that SizeOfEntry gives for "no change", so callers can pass its result
    // straight on.
    if (!element || size <= 0) return;
    SetWord(element, kElementSize, size);
    AddToRecentLongs(gFMRecentItems.widgetSizes, 8, 1, size);
    // Recent widget sizes and recent widget fonts share bit 19; FontNamed gets the same number as
    // its group for widgets.
    ConsistifyRecentItems(dialog, 1 << 19);
    ConsistifyeBookTextWidgets(dialog, 2);
}

// Turns an entry of the size pop-up into a size, given the present one. The result 0 means that
// nothing is to change, and WidgetSize and ActionSize both ignore it. Entries without a case
// below, such as 11 and 14, also give 0.
SInt32 SizeOfEntry(SInt16 entry, SInt32 now) {
    if (entry == 0) return gGlobalSize;
    // Entries count from 1 and the table from 0, so entry 1 reads kMenuSizes[0] and entry 10 reads
    // kMenuSizes[9].
    if (entry >= 1 && entry <= 10) return kMenuSizes[entry - 1];
    // One step larger. At kLargestSize the answer is 0 instead, so the size stays where it is.
    if (entry == 12) return now < kLargestSize ? now + 1 : 0;
    // One step smaller: 12 gives 11, while 1 gives 0, which the callers ignore, so the smallest
    // size reached this way is 1.
    if (entry == 13) return now > 0 ? now - 1 : 0;
    // The dialog has to start within its range, so a present size of 0 starts at 1 and one above
    // the limit starts at kLargestSize.
    if (entry == 15) return DoSizeDialogStartingAt(SInt16(std::clamp<SInt32>(now, 1, kLargestSize)));
    return 0;
}

// Shared by the widget and action panels, for a font picked from the pop-up as well as a recent
// one. The caller gives the record, the word that holds the font, and the matching recent list and
// group.
void FontNamed(MyDialogHandle dialog, Handle record, SInt32 word, ConstStr255Param name,
               RecentFontEntry* recent, int group, bool widget) {
    // The name is a Pascal string with its length in the first byte, so 0 there means an empty
    // name.
    if (!record || !name || name[0] == 0) return;
    const SInt16 family = FindFontFamilyByName(name, true);
    // A name with no font family behind it leaves the record and the recent list alone.
    if (family < 0) return;
    // The record keeps the family number, but the recent list keeps the name, which is looked up
    // again when that recent font is clicked.
    SetWord(record, word, family);
    // For a click on a recent font, name points into this very list, so nothing below may rely on
    // its text once the list has been rearranged.
    AddToRecentFonts(recent, 4, 1, name);
    ConsistifyRecentItems(dialog, SInt32(1u << group));
    if (widget)
        ConsistifyeBookTextWidgets(dialog, 1);
    else
        ConsistifyeBookActions(dialog, 0x80);
}

// Tries the item against the settings table, the radio table and the colour groups, then against
// the cases that need code of their own. True means the item belongs to these panels, even if no
// element was selected and nothing changed; false means it is not one of them.
bool ElementClick(MyDialogHandle dialog, SInt16 item) {
    for (const ElementSetting& s : kElementSettings)
        if (s.item == item) {
            StoreElementSetting(dialog, s);
            return true;
        }
    for (const ElementRadio& r : kElementRadios)
        if (r.item == item) {
            // The buttons are switched whether or not an element is selected; only the store below
            // depends on one.
            DoMyRadio(kPalette, dialog, item);
            if (eBookElement element = GetFormatPalSelectedElement()) SetWord(element, r.word, r.value);
            if (r.widgetMask) ConsistifyeBookTextWidgets(dialog, r.widgetMask);
            return true;
        }
    // Has to come before the switch and the ranges below, as it claims whole runs of items by
    // number.
    if (RecordColorClick(dialog, item)) return true;
    eBookElement element = GetFormatPalSelectedElement();
    // The variant pop-ups stand every second item, each under its label.
    if (item >= kPalFirstVariantItem && item <= kPalLastVariantItem &&
        (item - kPalFirstVariantItem) % 2 == 0) {
        // The range test lets through every second item: with the first pop-up at 200, items 200,
        // 202 and 204 get here, while 201 goes on to the code below.
        const SInt32 choice = Popup(dialog, item);
        // Each variant pop-up belongs to certain media, so the choice is stored only if the pop-up
        // clicked is the one for the selected element's medium, whose index is kept one lower than
        // ElementVariantPopup expects.
        if (element && IsWidgetElement(element) &&
            ElementVariantPopup(Word(element, kElementMediaIndex) + 1) == item)
            SetWord(element, kElementVariant, choice);
        return true;
    }
    switch (item) {
    case kPalRecentRect1Item:
    case kPalRecentRect2Item: {
        // Copied by value, because AddToRecentRects below changes the list this rectangle comes
        // from.
        const Rect r = gFMRecentItems.elementRects[item - kPalRecentRect1Item].rect;
        // A recent slot that holds no rectangle must not shrink the element to nothing.
        if (!element || EmptyRect(&r)) return true;
        SetRecordRect(element, kElementRect, r);
        AddToRecentRects(gFMRecentItems.elementRects, 2, 1, r);
        ConsistifyRecentItems(dialog, 1 << 17);
        ConsistifyeBookCustomize(dialog, 0xc);
        return true;
    }
    case kPalFitItem:
    case kPalNaturalSizeItem:
        NaturalBounds(dialog, item == kPalFitItem);
        return true;
    case kPalClearPictureDataItem:
        if (element) {
            DisposeBookHandle(GetRecordHandle(element, kElementThirdData));
            // The record must let go of the handle once it is disposed of, or later readers would
            // follow it to released memory.
            SetRecordHandle(element, kElementThirdData, nullptr);
            ConsistifyeBookCustomize(dialog, 0x30);
        }
        return true;
    case kPalPolygonItem: {
        // The box sets the shared gPolygonShape and leaves the selected element alone; on and kind
        // change together, to 1 and 1 or to 0 and 0.
        const SInt16 on = SInt16(Checked(dialog, kPalPolygonItem));
        gPolygonShape.on = on;
        gPolygonShape.kind = on ? 1 : 0;
        ConsistifyeBookCustomize(dialog, 0x1000);
        return true;
    }
    case kPalWidgetOptionItem: {
        const SInt16 choice = Popup(dialog, kPalWidgetOptionItem);
        if (!element || !IsWidgetElement(element)) return true;
        gPolygonShape.kind = choice;
        // Choice 2 resets the whole shape instead of only its kind, which is why the panel is
        // refreshed in this case alone.
        if (choice == 2) {
            gPolygonShape = {};
            ConsistifyeBookCustomize(dialog, 0x1000);
        }
        return true;
    }
    case kPalWidgetFontItem: {
        Str255 name;
        // The entry's text is the font's name, so the pop-up's numbering need not match the font
        // numbers.
        GetMyControlPopupText(kPalette, Item(dialog, kPalWidgetFontItem), Popup(dialog, kPalWidgetFontItem),
                              name);
        FontNamed(dialog, element, kElementFont, name, gFMRecentItems.widgetFonts, 19, true);
        return true;
    }
    case kPalWidgetSizeItem:
        // The test comes first because the element's present size is read to work out the new one,
        // and because entry 15 would otherwise open its dialog with nothing to apply the size to.
        if (element)
            WidgetSize(dialog, element,
                       SizeOfEntry(Popup(dialog, kPalWidgetSizeItem), Word(element, kElementSize)));
        return true;
    case kPalWidgetAlignmentItem: {
        // Handed over by address together with the choice, and stored afterwards with the value
        // the call left in it. With no element it starts from 0, and the menu is still brought up
        // to date.
        SInt16 justification = SInt16(element ? Word(element, kElementJustification) : 0);
        ConsistifyJustifyMenu(GetMyControlPopupMenu(kPalette, Item(dialog, kPalWidgetAlignmentItem)),
                              &justification, Popup(dialog, kPalWidgetAlignmentItem));
        if (element) SetWord(element, kElementJustification, justification);
        return true;
    }
    case kPalWidgetSpacingItem: {
        // Works as the alignment does, except that the store goes through SetWidgetSpacing, which
        // drops a result of 0 or less.
        SInt16 spacing = SInt16(element ? Word(element, kElementSpacing) : 0);
        ConsistifySpacingMenu(GetMyControlPopupMenu(kPalette, Item(dialog, kPalWidgetSpacingItem)), &spacing,
                              Popup(dialog, kPalWidgetSpacingItem));
        SetWidgetSpacing(dialog, element, spacing);
        return true;
    }
    default:
        break;
    }
    // Recent items are numbered without gaps, so the distance from the first one is the index in
    // the list.
    if (item >= kPalFirstRecentWidgetFontItem && item <= kPalLastRecentWidgetFontItem) {
        FontNamed(dialog, element, kElementFont,
                  gFMRecentItems.widgetFonts[item - kPalFirstRecentWidgetFontItem].name,
                  gFMRecentItems.widgetFonts, 19, true);
        return true;
    }
    if (item >= kPalFirstRecentWidgetSizeItem && item <= kPalLastRecentWidgetSizeItem) {
        // A slot still at 0 changes nothing, as WidgetSize refuses it.
        WidgetSize(dialog, element, gFMRecentItems.widgetSizes[item - kPalFirstRecentWidgetSizeItem].value);
        return true;
    }
    if (item >= kPalWidgetPlainFaceItem && item <= kPalWidgetExtendedFaceItem) {
        Checked(dialog, item);
        if (!element) return true;
        // The new face is worked out from the stored one by flipping a single bit. With bold and
        // italic set (3), a click on the bold box gives 3 ^ 1 = 2, leaving italic; a second click
        // brings back 3.
        const SInt32 face = Word(element, kElementFace);
        // Plain clears the face; the boxes after it toggle bold (1), italic (2) and so on.
        SetWord(element, kElementFace,
                item == kPalWidgetPlainFaceItem ? 0 : face ^ (1 << (item - kPalWidgetBoldFaceItem)));
        ConsistifyeBookTextWidgets(dialog, 8);
        return true;
    }
    if (item >= kPalFirstRecentWidgetSpacingItem && item <= kPalLastRecentWidgetSpacingItem) {
        // Read out before the call, since SetWidgetSpacing rearranges the list it comes from.
        const SInt32 spacing = gFMRecentItems.widgetSpacings[item - kPalFirstRecentWidgetSpacingItem].value;
        SetWidgetSpacing(dialog, element, spacing);
        return true;
    }
    return false;
}

} // namespace book_clicks
