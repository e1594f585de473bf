// The refreshers of the format palette's last panels: the element's placement and behaviour (customize),
// its text (text widgets) and its visual effects, the selected event of the book, and the action of that
// event or of the element. Each shows the stored values of its record for the bits its mask names.
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_book.h"
#include "ebook/palette_refreshers.h"
#include "ebook/panel_values.h"
#include "foundation/program_strings.h"
#include "resource_names.h"

#include <string>

using namespace panels;

namespace {

// A switch counts as on for every value but 0, so a check box shows 2 or -1 just as it shows 1.
bool On(Handle record, SInt32 word) {
    return GetRecordWord(record, word) != 0;
}

// Keeps only the low 16 bits, which is enough for pop-up choices, font numbers and sizes. A Fixed
// value must go through GetRecordWord instead: 1.5 is stored as 0x18000 and would come out of here
// as -32768.
SInt16 Word(Handle record, SInt32 word) {
    return SInt16(GetRecordWord(record, word));
}

SInt16 Half(Handle record, SInt32 word, SInt32 half) {
    return GetRecordHalf(record, word, half);
}

// The six colours of an element run from kElementColors, three halves each.
RGBColor ElementColor(eBookElement element, SInt32 n) {
    // Colour n begins 3n halves after word 96, so colour 1 starts in the second half of word 97
    // and colour 5 ends with word 104, just before kElementSecondData. An n above 5 would read
    // other settings as a colour.
    return GetRecordColor(element, kElementColors, n);
}

// Shows a switch and the number that goes with it. The number is shown whether the switch is on or
// off, so a stored value stays in view while it is not in use.
void CheckNumber(MyDialogHandle dialog, SInt16 check, SInt16 number, Handle record, SInt32 checkWord,
                 SInt32 numberWord) {
    Check(dialog, check, On(record, checkWord));
    Number(dialog, number, GetRecordWord(record, numberWord));
}

// As CheckNumber, with a pop-up for the second item. add is 1 for a word that holds the choice
// less 1, so that word 0 shows the first choice, and 0 for a word that holds the choice itself.
void CheckPopup(MyDialogHandle dialog, SInt16 check, SInt16 popup, Handle record, SInt32 checkWord,
                SInt32 popupWord, SInt16 add = 0) {
    Check(dialog, check, On(record, checkWord));
    Choose(dialog, popup, SInt16(Word(record, popupWord) + add));
}

} // namespace

// The pop-up of the customize panel that shows the element's variant for its medium (word 4 + 1); 0 for
// media without one.
SInt16 ElementVariantPopup(SInt32 mediumPlusOne) {
    // The variant pop-ups stand every second item, in the order of the media below.
    switch (mediumPlusOne) {
    // The cases are the medium plus one. Media 1 and 2 share the first pop-up; medium 9 arrives as
    // 10 and gives the one two items further on. The returned numbers hold only while the pop-ups
    // keep this spacing in the panel.
    case 2:
    case 3:
        return kPalFirstVariantItem;
    case 10:
        return SInt16(kPalFirstVariantItem + 2);
    case 15:
        return SInt16(kPalFirstVariantItem + 4);
    case 19:
        return SInt16(kPalFirstVariantItem + 6);
    case 20:
        return SInt16(kPalFirstVariantItem + 8);
    case 21:
        return SInt16(kPalFirstVariantItem + 10);
    case 23:
        return SInt16(kPalFirstVariantItem + 12);
    case 28:
        return SInt16(kPalFirstVariantItem + 14);
    case 34:
        return kPalLastVariantItem;
    default:
        return 0;
    }
}

// Each mask bit from 0 to 30 stands for one item or a small group, and a caller sets the bits of
// the values that changed; a mask with all bits set fills the whole panel. With the palette closed
// or no element selected, none of the items below is touched. The values go one way, from the
// record to the controls, and nothing is written back here.
void ConsistifyeBookCustomize(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    // Both objects work by their scope and last until the method returns, by whichever path. They
    // are destroyed in reverse order, so the frame ends before the lock does.
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalCustomizePanel);
    eBookElement e = GetFormatPalSelectedElement();
    if (!e) return;
    if (mask & 1) Check(dialog, kPalElementVisibleItem, On(e, kElementVisible));
    if (mask & 2) Check(dialog, kPalElementLockedItem, On(e, kElementLocked));
    // Read outside the mask test because bits 4 and 8 both need it.
    const Rect r = GetRecordRect(e, kElementRect);
    if (mask & 4) {
        Number(dialog, kPalElementTopItem, r.top);
        Number(dialog, kPalElementLeftItem, r.left);
    }
    // The record keeps bottom and right, the panel shows height and width: top 10 and bottom 50
    // give height 40. A new corner (bit 4) refreshes all four fields, a new size (bit 8) only
    // these two.
    if (mask & (4 | 8)) {
        Number(dialog, kPalElementHeightItem, r.bottom - r.top);
        Number(dialog, kPalElementWidthItem, r.right - r.left);
    }
    // The word holds the choice less 1, so a stored 0 shows the first choice.
    if (mask & 16) Choose(dialog, kPalElementFitItem, SInt16(Word(e, kElementFit) + 1));
    const Rect second = GetRecordRect(e, kElementSecondRect);
    if (mask & 32) {
        Number(dialog, kPalElementRectTopItem, second.top);
        Number(dialog, kPalElementRectLeftItem, second.left);
    }
    // Height and width, as the fields take them back (as for the first rectangle).
    if (mask & (32 | 64)) {
        Number(dialog, kPalElementRectHeightItem, second.bottom - second.top);
        Number(dialog, kPalElementRectWidthItem, second.right - second.left);
    }
    // Only the pop-up that belongs to the element's medium is set. A medium without variants gives
    // 0, which is no item, and the bit then does nothing.
    if (mask & 128)
        if (const SInt16 popup = ElementVariantPopup(GetRecordWord(e, kElementMediaIndex) + 1))
            Choose(dialog, popup, Word(e, kElementVariant));
    if (mask & 256) Choose(dialog, kPalCustomOption1Item, Half(e, kElementShapeOption, 0));
    // The colour takes three halves, both of word 89 and the first of word 90, which is why the
    // fill is read from half 1: half 0 would give the colour's last component.
    if (mask & 512) {
        Check(dialog, kPalCustomOutlineItem, Half(e, kElementShapeOption, 1) != 0);
        ShowColor(dialog, kPalCustomColorItem, GetRecordColor(e, kElementShapeColor, 0));
        Choose(dialog, kPalCustomFill1Item, Half(e, kElementShapeFill, 1));
    }
    if (mask & 1024) Choose(dialog, kPalCustomFill2Item, Half(e, kElementShapeLine, 0));
    if (mask & 2048) {
        Number(dialog, kPalLineWidthItem, Half(e, kElementShapeLine, 1));
        Number(dialog, kPalCornerRadiusItem, Half(e, kElementShapeCorner, 0));
    }
    // The polygon choice comes from the element, but the switch and the kind come from
    // gPolygonShape, which is shared by the whole program. Those two therefore look the same
    // whichever element is selected.
    if (mask & 4096) {
        Choose(dialog, kPalCustomPolygonItem, Half(e, kElementShapeCorner, 1));
        Check(dialog, kPalPolygonItem, gPolygonShape.on != 0);
        Choose(dialog, kPalWidgetOptionItem, gPolygonShape.kind);
    }
    const SInt16 popups[] = {kPalCustomOption2Item, kPalCustomOption3Item, kPalCustomOption4Item};
    // Bits 13, 14 and 15 each refresh one of three pop-ups, and all three show the same stored
    // half. A change made through one of them needs the bits of the others too if they are to
    // agree.
    for (int i = 0; i < 3; ++i)
        if (mask & (8192u << i)) Choose(dialog, popups[i], Half(e, kElementShapeChoice, 0));
    // The number of sides and the fifth option below are one and the same half, shown once as a
    // number and once as a choice.
    if (mask & 65536) Number(dialog, kPalSidesItem, Half(e, kElementShapeSides, 0));
    if (mask & 131072) Choose(dialog, kPalCustomOption5Item, Half(e, kElementShapeSides, 0));
    // The bits go on without a gap: 131072 above is bit 17, and the shifts continue from 18.
    if (mask & (1u << 18))
        CheckPopup(dialog, kPalBorderItem, kPalBorderStyleItem, e, kElementBorder, kElementBorderStyle);
    if (mask & (1u << 19)) Check(dialog, kPalShadowItem, On(e, kElementShadow));
    // The pop-up shows the word its click writes.
    if (mask & (1u << 20)) Choose(dialog, kPalShadowStyleItem, Word(e, kElementShadowStyle));
    if (mask & (1u << 21)) Choose(dialog, kPalShadowDepthItem, Word(e, kElementShadowDepth));
    // The switch is word 69 but the amount is word 21, far from the fade's other settings, so the
    // amount cannot join the loop below.
    if (mask & (1u << 22)) {
        Check(dialog, kPalFadeItem, On(e, kElementFade));
        SliderValue(dialog, kPalFadeAmountItem, GetRecordWord(e, kElementFadeAmount));
    }
    const SInt16 more[] = {kPalFadeKindItem, kPalFadeSpeedItem, kPalFadeStepsItem};
    // Bits 23 to 25 show words 70 to 72. The loop relies on the fade's kind, speed and steps
    // standing next to each other in that order; moving one of these words would put its value in
    // the wrong pop-up.
    for (int i = 0; i < 3; ++i)
        if (mask & (1u << (23 + i))) Choose(dialog, more[i], Word(e, kElementFadeKind + i));
    if (mask & (1u << 26)) Check(dialog, kPalClipToPageItem, On(e, kElementClipToPage));
    if (mask & (1u << 27)) Check(dialog, kPalWrapTextItem, On(e, kElementWrapText));
    if (mask & (1u << 28))
        CheckNumber(dialog, kPalSnapToGridItem, kPalGridSizeItem, e, kElementSnapToGrid, kElementGridSize);
    if (mask & (1u << 29)) {
        Check(dialog, kPalElementHiddenItem, On(e, kElementHidden));
        Check(dialog, kPalElementPrintItem, On(e, kElementPrint));
    }
    if (mask & (1u << 30))
        CheckPopup(dialog, kPalElementLinkItem, kPalElementLinkKindItem, e, kElementLink, kElementLinkKind);
}

// Works like the customize refresher, with bits 0 to 23 for the element's text settings. The font,
// size, justification and spacing steps hand the address of a local copy to a menu helper and
// choose the item it returns; the copy is never stored, so showing a menu cannot alter the
// element.
void ConsistifyeBookTextWidgets(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalTextWidgetsPanel);
    eBookElement e = GetFormatPalSelectedElement();
    if (!e) return;
    if (mask & 1) {
        SInt16 font = Word(e, kElementFont);
        Choose(dialog, kPalWidgetFontItem, ConsistifyFontMenu(MenuOf(dialog, kPalWidgetFontItem), &font, 0));
    }
    // The edit field is filled before the helper gets the address of size, so it shows the stored
    // size whatever the helper does with the copy.
    if (mask & 2) {
        SInt16 size = Word(e, kElementSize);
        Number(dialog, kPalWidgetSizeEditItem, size);
        Choose(dialog, kPalWidgetSizeItem, ConsistifySizeMenu(MenuOf(dialog, kPalWidgetSizeItem), &size, 0));
    }
    if (mask & 4) ShowColor(dialog, kPalWidgetColorItem, ElementColor(e, 0));
    // Plain is the absence of the seven face bits, not a bit of its own. A face of 5 has bits 0
    // and 2, so the first and third face boxes are checked and plain is not. The seven boxes must
    // stand in bit order from kPalWidgetBoldFaceItem on.
    if (mask & 8) {
        const SInt32 face = GetRecordWord(e, kElementFace);
        Check(dialog, kPalWidgetPlainFaceItem, (face & 0x7F) == 0);
        for (SInt16 bit = 0; bit < 7; ++bit)
            Check(dialog, SInt16(kPalWidgetBoldFaceItem + bit), (face & (1 << bit)) != 0);
    }
    // Colours 2 to 5 belong to this panel along with colour 0; colour 1 is the tint, which the
    // effects panel shows.
    if (mask & 16) ShowColor(dialog, kPalWidgetShadowColorItem, ElementColor(e, 2));
    if (mask & 32) ShowColor(dialog, kPalWidgetOutlineColorItem, ElementColor(e, 3));
    if (mask & 64) ShowColor(dialog, kPalWidgetGlowColorItem, ElementColor(e, 4));
    if (mask & 128) Choose(dialog, kPalWidgetTextKindItem, SInt16(Word(e, kElementTextKind) + 1));
    // These two words are Fixed, so they are passed on whole and not through Word, which would
    // drop the integer part.
    if (mask & 256) {
        FixedNumber(dialog, kPalWidgetWidthItem, GetRecordWord(e, kElementWidgetWidth));
        FixedNumber(dialog, kPalWidgetHeightItem, GetRecordWord(e, kElementWidgetHeight));
    }
    // The two boxes act as a pair: 0 checks the first and 1 the second. Any other value leaves
    // both unchecked; the top and bottom pair below follows the same rule.
    if (mask & 512) {
        Check(dialog, kPalWidgetLeftItem, GetRecordWord(e, kElementRightSide) == 0);
        Check(dialog, kPalWidgetRightItem, GetRecordWord(e, kElementRightSide) == 1);
    }
    if (mask & 1024) {
        Check(dialog, kPalWidgetTopItem, GetRecordWord(e, kElementBottomSide) == 0);
        Check(dialog, kPalWidgetBottomItem, GetRecordWord(e, kElementBottomSide) == 1);
    }
    if (mask & 2048) Text(dialog, kPalWidgetTextItem, GetRecordString(e, kElementText));
    if (mask & 4096) {
        SInt16 justification = Word(e, kElementJustification);
        Choose(dialog, kPalWidgetAlignmentItem,
               ConsistifyJustifyMenu(MenuOf(dialog, kPalWidgetAlignmentItem), &justification, 0));
    }
    if (mask & 8192) {
        SInt16 spacing = Word(e, kElementSpacing);
        Number(dialog, kPalWidgetSpacingEditItem, spacing);
        Choose(dialog, kPalWidgetSpacingItem,
               ConsistifySpacingMenu(MenuOf(dialog, kPalWidgetSpacingItem), &spacing, 0));
    }
    if (mask & 16384) Check(dialog, kPalWidgetEditableItem, On(e, kElementEditable));
    if (mask & 32768) Check(dialog, kPalWidgetAutoSizeItem, On(e, kElementAutoSize));
    if (mask & 65536) Number(dialog, kPalWidgetLimitItem, GetRecordWord(e, kElementLimit));
    if (mask & 131072) Choose(dialog, kPalWidgetDirectionItem, Word(e, kElementSpeed));
    // This pair uses 1 and -1 instead of 1 and 0, so an order of 0 checks neither box.
    if (mask & (1u << 18)) {
        Check(dialog, kPalWidgetForwardItem, GetRecordWord(e, kElementOrder) == 1);
        Check(dialog, kPalWidgetBackwardItem, GetRecordWord(e, kElementOrder) == -1);
    }
    if (mask & (1u << 19)) Number(dialog, kPalWidgetMarginItem, GetRecordWord(e, kElementMargin));
    if (mask & (1u << 20)) {
        Check(dialog, kPalWidgetFrameItem, On(e, kElementFrame));
        ShowColor(dialog, kPalWidgetFrameColorItem, ElementColor(e, 5));
    }
    if (mask & (1u << 21)) Check(dialog, kPalWidgetScrollBarItem, On(e, kElementScrollBar));
    if (mask & (1u << 22)) Check(dialog, kPalWidgetWordWrapItem, On(e, kElementWordWrap));
    if (mask & (1u << 23)) {
        Number(dialog, kPalWidgetLinesItem, GetRecordWord(e, kElementLines));
        Number(dialog, kPalWidgetColumnsItem, GetRecordWord(e, kElementColumns));
    }
}

// Bits 0 to 12 cover the element's tint, its entering and leaving, and the effects with a switch.
// Speeds on sliders are shown as stored; only pop-ups need the added 1.
void ConsistifyeBookEffects(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalEffectsPanel);
    eBookElement e = GetFormatPalSelectedElement();
    if (!e) return;
    // Every pop-up of this panel stores its choice less 1, so each shows its word + 1.
    if (mask & 1) ShowColor(dialog, kPalTintItem, ElementColor(e, 1));
    if (mask & 2) Choose(dialog, kPalEnterItem, SInt16(Word(e, kElementEnter) + 1));
    if (mask & 4) SliderValue(dialog, kPalEnterSpeedItem, GetRecordWord(e, kElementEnterSpeed));
    if (mask & 8) Choose(dialog, kPalLeaveItem, SInt16(Word(e, kElementLeave) + 1));
    if (mask & 16) SliderValue(dialog, kPalLeaveSpeedItem, GetRecordWord(e, kElementLeaveSpeed));
    if (mask & 32)
        CheckPopup(dialog, kPalEnterEffectItem, kPalEnterWithItem, e, kElementEnterEffect, kElementEnterWith,
                   1);
    if (mask & 64)
        CheckPopup(dialog, kPalLeaveEffectItem, kPalLeaveWithItem, e, kElementLeaveEffect, kElementLeaveWith,
                   1);
    if (mask & 128)
        CheckPopup(dialog, kPalHoverEffectItem, kPalHoverWithItem, e, kElementHoverEffect, kElementHoverWith,
                   1);
    if (mask & 256) Choose(dialog, kPalCursorItem, SInt16(Word(e, kElementCursor) + 1));
    // One bit refreshes the whole group, reversing included, so a change to any of its words is
    // shown with this bit alone. Loop and once read a single word, 1 or 0, and the kind is chosen
    // even while repeating is off.
    if (mask & 512) {
        Check(dialog, kPalRepeatItem, On(e, kElementRepeat));
        Check(dialog, kPalRepeatLoopItem, GetRecordWord(e, kElementRepeatLoops) == 1);
        Check(dialog, kPalRepeatOnceItem, GetRecordWord(e, kElementRepeatLoops) == 0);
        Choose(dialog, kPalRepeatKindItem, SInt16(Word(e, kElementRepeatKind) + 1));
        Check(dialog, kPalReverseItem, On(e, kElementReverse));
    }
    if (mask & 1024) {
        Check(dialog, kPalSpinItem, On(e, kElementSpin));
        Check(dialog, kPalSpinClockwiseItem, GetRecordWord(e, kElementSpinClockwise) == 1);
        Check(dialog, kPalSpinCounterClockwiseItem, GetRecordWord(e, kElementSpinClockwise) == 0);
        Choose(dialog, kPalSpinKindItem, SInt16(Word(e, kElementSpinKind) + 1));
        Choose(dialog, kPalSpinSpeedItem, SInt16(Word(e, kElementSpinSpeed) + 1));
    }
    if (mask & 2048) {
        Check(dialog, kPalPulseItem, On(e, kElementPulse));
        Check(dialog, kPalPulseGrowItem, GetRecordWord(e, kElementPulseGrows) == 1);
        Check(dialog, kPalPulseShrinkItem, GetRecordWord(e, kElementPulseGrows) == 0);
        Choose(dialog, kPalPulseKindItem, SInt16(Word(e, kElementPulseKind) + 1));
        Choose(dialog, kPalPulseSpeedItem, SInt16(Word(e, kElementPulseSpeed) + 1));
    }
    if (mask & 4096)
        CheckPopup(dialog, kPalSoundItem, kPalSoundKindItem, e, kElementSound, kElementSoundKind, 1);
}

// Shows the selected event and, from bit 11 on, the timing words 55 to 64 of its action; the
// action's other words are shown by ConsistifyeBookActions. Unlike the other refreshers it can
// also write: when the event's number differs from the one last shown, the book's current event is
// changed to follow it.
void ConsistifyeBookEvents(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalEventsPanel);
    eBookEvent event = GetFormatPalSelectedEvent();
    if (!event) return;
    const SInt16 number = Word(event, kEventNumber);
    // Runs whatever the mask is, and before the masked steps, because the number field below looks
    // up the book's current event and must find the new one. eventShown remembers the number so
    // that the title is fetched again only when it changes.
    if (number != gFormatPaletteState.eventShown) {
        Str255 name;
        // name is not initialised, so a failed lookup has to set its length byte to 0 to give an
        // empty title.
        if (!GetOrvalisString(kEventKindNames, Word(event, kEventKind), name)) name[0] = 0;
        SetMyControlTitle(kFormatPalWindowReference, dialog, kPalEventKindNameItem, name);
        gFormatPaletteState.eventShown = number;
        // While an event is being added, the book keeps the current event it had.
        if (!gAddModifyEventSwitch) SetRecordWord(myeBookGlobal, kBookCurrentEvent, number);
    }
    if (mask & 1) {
        Check(dialog, kPalBookEventsItem, gAddModifyEventSwitch == 0);
        Check(dialog, kPalDefaultEventsItem, gAddModifyEventSwitch == 1);
    }
    if (mask & 2) Choose(dialog, kPalEventItem, number);
    // An event being added has no place in the book yet, so the field shows a word instead of a
    // number; 6 is the length of that word.
    if (mask & 4) {
        if (gAddModifyEventSwitch) {
            SetMyControlEditText(kFormatPalWindowReference, dialog, kPalEventNumberItem, "Adding", 6,
                                 kMyEditText);
        } else {
            // Word 22 holds the event number n and word 22 + n the selected event for it, so n = 3
            // reads word 25. The range check matters: n = 0 would show word 22 itself, and n = 8
            // would show word 30, the paused state. Outside 1 to 6 the field shows 0.
            const SInt32 n = GetRecordWord(myeBookGlobal, kBookCurrentEvent);
            Number(dialog, kPalEventNumberItem,
                   n >= 1 && n <= kEventNumberCount ? GetRecordWord(myeBookGlobal, kBookCurrentEvent + n)
                                                    : 0);
        }
    }
    if (mask & 8) Choose(dialog, kPalEventKindItem, Word(event, kEventKind));
    if (mask & 16) {
        Number(dialog, kPalEventOnPageItem, GetRecordWord(event, 3));
        Number(dialog, kPalEventLineItem, GetRecordWord(event, 4));
        Number(dialog, kPalEventStartItem, GetRecordWord(event, 5));
    }
    // The same word is shown twice, in an edit field and as the title of another item, so both
    // have to be refreshed together.
    if (mask & 32) {
        Number(dialog, kPalEventPageItem, GetRecordWord(event, 6));
        Title(dialog, kPalEventPageTitleItem, std::to_string(GetRecordWord(event, 6)));
    }
    if (mask & 64) Choose(dialog, kPalEventTriggerItem, Word(event, 8));
    if (mask & 128) ShowColor(dialog, kPalEventColorItem, GetRecordColor(event, 9, 0));
    if (mask & 256) Number(dialog, kPalEventDelayItem, GetRecordWord(event, 7));
    if (mask & 512) Choose(dialog, kPalEventCursorItem, Word(event, 11));
    if (mask & 1024) Choose(dialog, kPalEventSoundItem, Word(event, 12));
    // The action's items: all 0 without an action, its pop-up at its first choice.
    eBookAction action = GetFormatPalSelectedAction();
    // In this and the three similar steps below, a switch word is followed directly by its number:
    // 55 and 56, 59 and 60, 61 and 62, 63 and 64. Word 64 is the last of an action.
    if (mask & 2048) CheckNumber(dialog, kPalJumpNextItem, kPalJumpNextNumberItem, action, 55, 56);
    if (mask & 4096) {
        Number(dialog, kPalJumpWaitItem, GetRecordWord(action, 57));
        Choose(dialog, kPalJumpRepeatItem, action ? Word(action, 58) : SInt16(1));
    }
    if (mask & 8192) CheckNumber(dialog, kPalJumpBackItem, kPalJumpBackNumberItem, action, 59, 60);
    if (mask & 16384) CheckNumber(dialog, kPalRepeatCountItem, kPalRepeatCountNumberItem, action, 61, 62);
    if (mask & 32768)
        CheckNumber(dialog, kPalStopAfterItem, kPalStopAfterNumberItem, action, 63, kActionNextEvent);
}

// The action's items stand in the events panel, hence the same frame as above. Bits 0 to 26 cover
// words 0 to 54 of the action. Without a selected action the items keep what they show, whereas
// the events refresher sets its action items to 0.
void ConsistifyeBookActions(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalEventsPanel);
    eBookAction a = GetFormatPalSelectedAction();
    if (!a) return;
    if (mask & 1) Choose(dialog, kPalActionKindItem, Word(a, kActionType));
    if (mask & 2) {
        Choose(dialog, kPalActionTargetItem, Word(a, 1));
        Choose(dialog, kPalActionModeItem, Word(a, 2));
        Number(dialog, kPalActionChapterItem, GetRecordWord(a, 3));
        Number(dialog, kPalActionPageItem, GetRecordWord(a, 4));
        Number(dialog, kPalActionTimeItem, GetRecordWord(a, 5));
    }
    // The element's word is one less than the choice, so -1 shows choice 0. The rectangle is
    // turned into corner, height and width, as in the customize panel.
    if (mask & 4) {
        Choose(dialog, kPalActionElementItem, SInt16(Word(a, 6) + 1));
        const Rect r = GetRecordRect(a, kActionRect);
        Number(dialog, kPalActionTopItem, r.top);
        Number(dialog, kPalActionLeftItem, r.left);
        Number(dialog, kPalActionHeightItem, r.bottom - r.top);
        Number(dialog, kPalActionWidthItem, r.right - r.left);
    }
    if (mask & 8) {
        Choose(dialog, kPalActionTransitionItem, Word(a, 9));
        Number(dialog, kPalActionDurationItem, GetRecordWord(a, 10));
    }
    // Words 11 and 14 each hold two separate 16-bit numbers, while the switches between them take
    // a full word each. Reading word 11 or 14 whole would mix its two numbers into one.
    if (mask & 16) {
        Number(dialog, kPalActionStepsItem, Half(a, 11, 0));
        Number(dialog, kPalActionSecondStepsItem, Half(a, 11, 1));
        Check(dialog, kPalWaitForClickItem, On(a, 12));
        Check(dialog, kPalKeepRunningItem, On(a, 13));
        Number(dialog, kPalWaitForClickNumberItem, Half(a, 14, 0));
        Number(dialog, kPalKeepRunningNumberItem, Half(a, 14, 1));
    }
    if (mask & 32) {
        Number(dialog, kPalActionVolumeItem, GetRecordWord(a, 15));
        Choose(dialog, kPalActionVolumeKindItem, Word(a, 16));
        Check(dialog, kPalActionRepeatItem, On(a, 17));
        Number(dialog, kPalActionRepeatNumberItem, GetRecordWord(a, 18));
    }
    // One word decides three boxes: 0, 1 and 2 check one each, and any other value leaves all
    // three unchecked.
    if (mask & 64) {
        const SInt32 kind = GetRecordWord(a, 19);
        Check(dialog, kPalActionShowItem, kind == 0);
        Check(dialog, kPalActionHideItem, kind == 1);
        Check(dialog, kPalActionToggleItem, kind == 2);
        Number(dialog, kPalShowAtItem, Half(a, 20, 0));
        Number(dialog, kPalShowAtSecondItem, Half(a, 20, 1));
        Check(dialog, kPalFadeInItem, On(a, 21));
        Check(dialog, kPalFadeOutItem, On(a, 22));
        Number(dialog, kPalFadeInNumberItem, Half(a, 23, 0));
        Number(dialog, kPalFadeOutNumberItem, Half(a, 23, 1));
        Choose(dialog, kPalActionTimesKindItem, Word(a, 24));
        Number(dialog, kPalActionTimesItem, GetRecordWord(a, 25));
    }
    if (mask & 128) {
        SInt16 font = Word(a, 36);
        Choose(dialog, kPalActionFontItem, ConsistifyFontMenu(MenuOf(dialog, kPalActionFontItem), &font, 0));
    }
    if (mask & 256) {
        SInt16 size = Word(a, 37);
        Number(dialog, kPalActionSizeEditItem, size);
        Choose(dialog, kPalActionSizeItem, ConsistifySizeMenu(MenuOf(dialog, kPalActionSizeItem), &size, 0));
    }
    // The two colours fill words 38 to 40, three halves each, so the second begins in the second
    // half of word 39. The opacity follows at word 41.
    if (mask & 512) ShowColor(dialog, kPalActionColorItem, GetRecordColor(a, kActionColors, 0));
    if (mask & 1024) ShowColor(dialog, kPalActionBackColorItem, GetRecordColor(a, kActionColors, 1));
    if (mask & 2048) SliderValue(dialog, kPalActionOpacityItem, GetRecordWord(a, 41));
    if (mask & 4096) {
        SInt16 justification = Word(a, 42);
        Choose(dialog, kPalActionAlignmentItem,
               ConsistifyJustifyMenu(MenuOf(dialog, kPalActionAlignmentItem), &justification, 0));
    }
    if (mask & 8192) {
        Check(dialog, kPalBorderInsideItem, GetRecordWord(a, 43) == 0);
        Check(dialog, kPalBorderOutsideItem, GetRecordWord(a, 43) == 1);
        Choose(dialog, kPalActionBorderItem, Word(a, 44));
        Number(dialog, kPalBorderWidthItem, GetRecordWord(a, 45));
        Number(dialog, kPalCornerItem, GetRecordWord(a, 46));
    }
    // Bits 14, 15 and 16 show words 47, 48 and 49, so the order of this array must match the order
    // of the words.
    const SInt16 popups[] = {kPalActionShadowItem, kPalActionGlowItem, kPalEaseItem};
    for (int i = 0; i < 3; ++i)
        if (mask & (16384u << i)) Choose(dialog, popups[i], Word(a, 47 + i));
    // Word 54 holds the number of a text handle, not the text. An empty text shows a prompt in the
    // field only; the action's record stays as it was.
    if (mask & 131072) {
        const std::string text = BookHandleText(GetRecordHandle(a, kActionText));
        Text(dialog, kPalActionTextItem, text.empty() ? std::string("Type your text here") : text);
    }
    if (mask & (1u << 18)) Choose(dialog, kPalActionSoundItem, Word(a, 50));
    if (mask & (1u << 19)) {
        Choose(dialog, kPalActionMovieItem, Word(a, 51));
        Choose(dialog, kPalActionStopItem, Word(a, 52));
        Number(dialog, kPalWaitItem, GetRecordWord(a, 53));
    }
    // From here the bits no longer follow the order of the words: bits 20 and 21 show words 32 to
    // 35, and bits 22 to 26 go back to words 26 to 31. A bit cannot be worked out from a word
    // number.
    if (mask & (1u << 20)) {
        Choose(dialog, kPalNextItem, Word(a, 32));
        Number(dialog, kPalAfterItem, GetRecordWord(a, 33));
    }
    if (mask & (1u << 21)) {
        Choose(dialog, kPalThenItem, Word(a, 34));
        Choose(dialog, kPalChainItem, Word(a, 35));
    }
    if (mask & (1u << 22)) Choose(dialog, kPalSpeechItem, Word(a, 26));
    if (mask & (1u << 23)) Number(dialog, kPalSpeakItem, GetRecordWord(a, 27));
    if (mask & (1u << 24)) {
        Choose(dialog, kPalMusicItem, Word(a, 28));
        Number(dialog, kPalFadeMusicItem, GetRecordWord(a, 29));
    }
    if (mask & (1u << 25)) Choose(dialog, kPalSignalItem, Word(a, 30));
    if (mask & (1u << 26)) {
        Number(dialog, kPalSignalNumberItem, Half(a, 31, 0));
        Number(dialog, kPalSignalValueItem, Half(a, 31, 1));
    }
}
