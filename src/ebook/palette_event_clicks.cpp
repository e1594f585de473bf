// What a click on the format palette's events and actions panels does: the event shown, copied from the
// defaults or deleted, and the settings of the selected action.
#include "ebook/palette_book_clicks.h"

#include "ebook/book_navigation.h"
#include "ebook/ebook_globals.h"
#include "ebook/format_palette.h"
#include "ebook/palette_format_clicks.h"
#include "ebook/palette_refreshers.h"

#include <algorithm>
#include <span>
#include <string>

using namespace book_clicks;

namespace {

// ---- Events and actions ----

void RefreshEvents(MyDialogHandle dialog) {
    // The masks take in every bit that the event and action tables and cases below use, so both
    // panels are redone in full. Needed whenever another event comes into view, because the action
    // settings shown belong to it.
    ConsistifyeBookEvents(dialog, 0xffff);
    ConsistifyeBookActions(dialog, 0x7ffffff);
}

// Adds a copy of the default event on show to the book, makes it the current one and switches the
// palette to the book's events. It does nothing unless the default events are being shown.
void CopyDefaultEvent(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    if (!gAddModifyEventSwitch || !book || !defaulteBook) return;
    const SInt32 n = gFormatPaletteState.eventShown;
    // Event numbers run from 1 and are added to the base words of the book record to find the
    // list, count and selection, so a number out of range would reach unrelated words.
    if (n < 1 || n > kEventNumberCount) return;
    // The first event of the default book's list serves as the pattern.
    eBookEvent source = GeteBookItem(GetRecordHandle(defaulteBook, kBookEventLists + n), 0);
    if (!source) return;
    const SInt32 number = Word(source, kEventNumber);
    // This number comes from the record and is used as an offset below, so it gets the same range
    // test.
    if (number < 1 || number > kEventNumberCount) return;
    eBookEvent event = nullptr;
    Boolean created = false;
    SInt32 index = -1;
    const eBookItemList list =
        CreateNewEvent(GetRecordHandle(book, kBookEventLists + n), 1, Word(book, kBookEventCounts + n), 0, 0,
                       number, &event, 1, &created, &index);
    // The list is put back before the result is tested, because the call may return a different
    // one even if no event was made.
    SetRecordHandle(book, kBookEventLists + n, list);
    // An event that was already there is not overwritten by the default.
    if (!event || !created) return;
    CopyeBookEvent(source, event);
    // Set after the copy, so that word 0 holds the new event's own index whatever the copy brought
    // along.
    SetWord(event, 0, index);
    // The base word holds the number of the current event; the word at base + number, set below,
    // holds which event of that number is selected.
    SetWord(book, kBookCurrentEvent, number);
    SetWord(book, kBookEventCounts + number, Word(book, kBookEventCounts + number) + 1);
    SetWord(book, kBookCurrentEvent + number, index);
    // Back to the book's events, so the refresh shows the copy and a second call stops at the
    // first test.
    gAddModifyEventSwitch = 0;
    RefreshEvents(dialog);
}

// Removes the selected event of the number on show, then picks a neighbour to select.
void DeleteEvent(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    const SInt32 n = gFormatPaletteState.eventShown;
    if (!book || n < 1 || n > kEventNumberCount) return;
    const SInt32 count = Word(book, kBookEventCounts + n);
    // The last event of a number is never removed.
    if (count <= 1) return;
    const SInt32 selected = Word(book, kBookCurrentEvent + n);
    eBookEvent event = GeteBookEvent(book, nullptr, n, selected);
    if (!event) {
        SysBeep(10);
        return;
    }
    // Taken out of the list before it is disposed of, so the list never holds a released event. If
    // the removal fails, the event and the count stay as they were.
    if (!RemoveeBookItem(GetRecordHandle(book, kBookEventLists + n), selected)) return;
    DisposeeBookEvent(event);
    SetWord(book, kBookEventCounts + n, count - 1);
    // Only a selection past the new end has to move: of 3 events, deleting index 2 selects 1,
    // while deleting index 0 or 1 keeps the index, which now means the event that followed.
    if (selected >= count - 1) SetWord(book, kBookCurrentEvent + n, std::max<SInt32>(selected - 1, 0));
    RefreshEvents(dialog);
}

struct ActionSetting {
    SInt16 item;
    Control control;
    // Index of the word in the action record, given as a bare number in the table.
    SInt32 word;
    char refresher; // 'a' actions, 'v' events, 0 none
    UInt32 mask;
};
// Read by ActionClick in the same way as the element table. Changing the action's kind refreshes
// the whole panel, as the other settings depend on it. The rows marked 'v' also store in the
// action, but their controls are redone by the events refresher.
constexpr ActionSetting kActionSettings[] = {
    {kPalActionKindItem, Control::kPopup, 0, 'a', 0x7ffffff},
    {kPalActionTargetItem, Control::kPopup, 1, 'a', 2},
    {kPalActionModeItem, Control::kPopup, 2, 'a', 2},
    {kPalActionTransitionItem, Control::kPopup, 9, 'a', 8},
    {kPalWaitForClickItem, Control::kCheck, 12, 'a', 0x10},
    {kPalKeepRunningItem, Control::kCheck, 13, 'a', 0x10},
    {kPalActionVolumeKindItem, Control::kPopup, 16, 'a', 0x20},
    {kPalActionRepeatItem, Control::kCheck, 17, 'a', 0x20},
    {kPalFadeInItem, Control::kCheck, 21, 'a', 0x40},
    {kPalFadeOutItem, Control::kCheck, 22, 'a', 0x40},
    {kPalActionTimesKindItem, Control::kPopup, 24, 'a', 0x40},
    {kPalActionOpacityItem, Control::kSlider, 41, 'a', 0x800},
    {kPalActionBorderItem, Control::kPopup, 44, 'a', 0x2000},
    {kPalActionShadowItem, Control::kPopup, 47, 0, 0},
    {kPalActionGlowItem, Control::kPopup, 48, 0, 0},
    {kPalEaseItem, Control::kPopup, 49, 0, 0},
    {kPalActionSoundItem, Control::kPopup, 50, 0, 0},
    {kPalActionMovieItem, Control::kPopup, 51, 0, 0},
    {kPalActionStopItem, Control::kPopup, 52, 0, 0},
    {kPalNextItem, Control::kPopup, 32, 'a', 0x100000},
    {kPalThenItem, Control::kPopup, 34, 'a', 0x200000},
    {kPalSpeechItem, Control::kPopup, 26, 'a', 0x400000},
    {kPalChainItem, Control::kPopup, 35, 0, 0},
    {kPalMusicItem, Control::kPopup, 28, 0, 0},
    {kPalSignalItem, Control::kPopup, 30, 'a', 0x1fe4e68},
    {kPalJumpRepeatItem, Control::kPopup, 58, 'v', 0x1000},
    {kPalJumpNextItem, Control::kCheck, 55, 'v', 0x800},
    {kPalJumpBackItem, Control::kCheck, 59, 'v', 0x2000},
    {kPalRepeatCountItem, Control::kCheck, 61, 'v', 0x4000},
    {kPalStopAfterItem, Control::kCheck, 63, 'v', 0x8000},
};

void ActionElementNumber(MyDialogHandle dialog, SInt32 number) {
    eBookAction action = GetFormatPalSelectedAction();
    // 0 is a valid number here, unlike in ActionSize; only a negative one, from a pop-up with no
    // choice, is refused.
    if (!action || number < 0) return;
    SetWord(action, 6, number);
    AddToRecentLongs(gFMRecentItems.actionElements, 4, 1, number);
    ConsistifyRecentItems(dialog, 1 << 27);
    ConsistifyeBookActions(dialog, 4);
}

void ActionSize(MyDialogHandle dialog, SInt32 size) {
    eBookAction action = GetFormatPalSelectedAction();
    // Refuses the 0 that SizeOfEntry returns for "no change", as WidgetSize does.
    if (!action || size <= 0) return;
    SetWord(action, 37, size);
    AddToRecentLongs(gFMRecentItems.actionSizes, 8, 1, size);
    // Recent action sizes share bit 28 with the recent action fonts.
    ConsistifyRecentItems(dialog, 1 << 28);
    ConsistifyeBookActions(dialog, 0x100);
}

} // namespace

namespace book_clicks {

// Handles the choice of event, the event's own settings, and copying and deleting. As in
// ElementClick, true means the item was one of these, whether or not anything changed.
bool EventClick(MyDialogHandle dialog, SInt16 item) {
    switch (item) {
    case kPalEventItem: {
        const SInt32 choice = Popup(dialog, kPalEventItem);
        if (choice < 1 || choice > kEventNumberCount) return true;
        // Both books get the choice, so switching between book and default events keeps the same
        // event number in view.
        if (myeBookGlobal) SetWord(myeBookGlobal, kBookCurrentEvent, choice);
        if (defaulteBook) SetWord(defaulteBook, kBookCurrentEvent, choice);
        RefreshEvents(dialog);
        return true;
    }
    case kPalBookEventsItem:
    case kPalDefaultEventsItem:
        DoMyRadio(kPalette, dialog, item);
        // Depends on the two radio items being neighbours: the book's events give 0 and the
        // defaults give 1, which is what CopyDefaultEvent tests for.
        gAddModifyEventSwitch = SInt16(item - kPalBookEventsItem);
        RefreshEvents(dialog);
        return true;
    case kPalEventKindItem: {
        const SInt32 choice = Popup(dialog, kPalEventKindItem);
        if (eBookEvent event = GetFormatPalSelectedEvent()) SetWord(event, kEventKind, choice);
        ConsistifyeBookEvents(dialog, 0x3a);
        return true;
    }
    case kPalGoToPageItem:
        // The event's page is a page of the event's own section.
        if (eBookEvent event = GetFormatPalSelectedEvent()) {
            // The kind counts from 1 and GetSectionID from 0, so kind 3 asks for section index 2.
            const SInt32 section = GetSectionID(myeBookGlobal, Word(event, kEventKind) - 1);
            // A section that was not found is passed on as -1, like the other values left open;
            // word 6 of the event gives the page.
            ChangeToCharacter(section > 0 ? section : -1, -1, Word(event, 6), -1);
            ShowCurrentPage(dialog);
        }
        return true;
    case kPalEventTriggerItem:
    case kPalEventCursorItem:
    case kPalEventSoundItem: {
        const SInt32 choice = Popup(dialog, item);
        if (eBookEvent event = GetFormatPalSelectedEvent())
            SetWord(event, item == kPalEventTriggerItem ? 8 : item == kPalEventCursorItem ? 11 : 12, choice);
        return true;
    }
    case kPalEventColorItem: {
        eBookEvent event = GetFormatPalSelectedEvent();
        // The present colour goes in as the starting value, or black with no event. Without a new
        // colour or an event to hold it, the click ends as handled.
        RGBColor color = event ? GetRecordColor(event, 9, 0) : RGBColor{};
        if (!FormatPalColorOfChoice(dialog, kPalEventColorItem, Popup(dialog, kPalEventColorItem), &color) ||
            !event)
            return true;
        SetRecordColor(event, 9, 0, color);
        ConsistifyeBookEvents(dialog, 0x80);
        return true;
    }
    case kPalCopyDefaultItem:
        CopyDefaultEvent(dialog);
        return true;
    case kPalDeleteEventItem:
        DeleteEvent(dialog);
        return true;
    default:
        return false;
    }
}

// Searches the table first, then the cases that need more than a plain store, then the runs of
// recent items.
bool ActionClick(MyDialogHandle dialog, SInt16 item) {
    for (const ActionSetting& s : kActionSettings) {
        if (s.item != item) continue;
        // Controls other than check boxes and sliders are read as pop-ups and stored without
        // taking off 1, so a kPopupLessOne row would not be adjusted here.
        SInt32 value = s.control == Control::kCheck    ? Checked(dialog, item)
                       : s.control == Control::kSlider ? GetMySliderValue(kPalette, Item(dialog, item))
                                                       : Popup(dialog, item);
        // Only the store depends on a selected action; the refresh below runs either way.
        if (eBookAction action = GetFormatPalSelectedAction()) SetWord(action, s.word, value);
        if (s.refresher == 'a') ConsistifyeBookActions(dialog, s.mask);
        if (s.refresher == 'v') ConsistifyeBookEvents(dialog, s.mask);
        return true;
    }
    eBookAction action = GetFormatPalSelectedAction();
    switch (item) {
    case kPalActionElementItem:
        // Entry 1 stands for element 0. With no choice the result is -1, which ActionElementNumber
        // refuses.
        ActionElementNumber(dialog, Popup(dialog, kPalActionElementItem) - 1);
        return true;
    case kPalActionShowItem:
    case kPalActionHideItem:
    case kPalActionToggleItem:
        DoMyRadio(kPalette, dialog, item);
        // Word 19 holds 0 to show, 1 to hide and 2 to toggle.
        if (action) SetWord(action, 19, item == kPalActionShowItem ? 0 : item == kPalActionHideItem ? 1 : 2);
        ConsistifyeBookActions(dialog, 0x40);
        return true;
    case kPalActionFontItem: {
        Str255 name;
        GetMyControlPopupText(kPalette, Item(dialog, kPalActionFontItem), Popup(dialog, kPalActionFontItem),
                              name);
        // Word 36 holds the action's font; false sends the refresh to the actions panel.
        FontNamed(dialog, action, 36, name, gFMRecentItems.actionFonts, 28, false);
        return true;
    }
    case kPalActionSizeItem:
        // The present size in word 37 is read to work out the new one, so an action must exist
        // first.
        if (action) ActionSize(dialog, SizeOfEntry(Popup(dialog, kPalActionSizeItem), Word(action, 37)));
        return true;
    case kPalActionAlignmentItem: {
        // The menu call changes this copy by address, and the result goes back into word 42 if
        // there is an action.
        SInt16 justification = SInt16(action ? Word(action, 42) : 0);
        ConsistifyJustifyMenu(GetMyControlPopupMenu(kPalette, Item(dialog, kPalActionAlignmentItem)),
                              &justification, Popup(dialog, kPalActionAlignmentItem));
        if (action) SetWord(action, 42, justification);
        ConsistifyeBookActions(dialog, 0x1000);
        return true;
    }
    case kPalBorderInsideItem:
    case kPalBorderOutsideItem:
        DoMyRadio(kPalette, dialog, item);
        if (action) SetWord(action, 43, item == kPalBorderInsideItem ? 0 : 1);
        ConsistifyeBookActions(dialog, 0x2000);
        return true;
    default:
        break;
    }
    if (item >= kPalFirstRecentElementItem && item <= kPalLastRecentElementItem) {
        ActionElementNumber(dialog, gFMRecentItems.actionElements[item - kPalFirstRecentElementItem].value);
        return true;
    }
    if (item >= kPalFirstRecentActionFontItem && item <= kPalLastRecentActionFontItem) {
        // The name comes from the same list that FontNamed then updates.
        FontNamed(dialog, action, 36, gFMRecentItems.actionFonts[item - kPalFirstRecentActionFontItem].name,
                  gFMRecentItems.actionFonts, 28, false);
        return true;
    }
    if (item >= kPalFirstRecentActionSizeItem && item <= kPalLastRecentActionSizeItem) {
        ActionSize(dialog, gFMRecentItems.actionSizes[item - kPalFirstRecentActionSizeItem].value);
        return true;
    }
    return false;
}

} // namespace book_clicks
