// What a click on the format palette's sections-and-pages and add-or-modify panels does: sections and pages
// added, deleted and moved between, template elements put on and taken off the page, layers, the page's
// look, and the switch between adding elements and changing the selected one.
#include "ebook/palette_book_clicks.h"

#include "ebook/book_navigation.h"
#include "ebook/ebook_globals.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_book.h"
#include "ebook/palette_format_clicks.h"
#include "ebook/palette_media.h"
#include "ebook/palette_refreshers.h"

#include <algorithm>
#include <span>
#include <string>

using namespace book_clicks;

namespace {

// ---- Sections and pages ----

void AddPage(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    eBookSection section = FormatPalSection(nullptr);
    eBookPage page = FormatPalPage(section, nullptr);
    if (!book || !page) return;
    eBookPage made = nullptr;
    Boolean created = false;
    // The new page takes the first word of the current page, a number one higher and a start one
    // past the current page's last offset. After page 2 ending at 499, page 3 is asked for from
    // 500, open-ended up to 0x7fffffff.
    const eBookItemList list =
        CreateNewPage(GetRecordHandle(book, kBookPages), 1, Word(page, 0), 1, Word(page, kPageNumber) + 1,
                      Word(page, kPageLastOffset) + 1, 0x7fffffff, 0, &made, 1, &created);
    // Stored before the result is looked at, so the book keeps whichever list the call returned
    // even when no page was made.
    SetRecordHandle(book, kBookPages, list);
    if (!made || !created) return;
    // The book and the section each keep their own page count and current page, so all four words
    // go up together. A section standing on page 2 of 3 then stands on page 3 of 4, which is the
    // new page.
    SetWord(book, kBookPageCount, Word(book, kBookPageCount) + 1);
    SetWord(book, kBookCurrentPage, Word(book, kBookCurrentPage) + 1);
    SetWord(section, kSectionPageCount, Word(section, kSectionPageCount) + 1);
    SetWord(section, kSectionCurrentPage, Word(section, kSectionCurrentPage) + 1);
    ValidatePages(book);
    FillElementsPopup(dialog, made, kElementsPopup);
    // This uses the section's current page raised above, so the move must come after the counting;
    // ShowCurrentPage then reads the place moved to.
    ChangeToCharacter(Word(section, 0), -1, Word(section, kSectionCurrentPage), -1);
    ShowCurrentPage(dialog);
}

// Takes the current page out of the book with its elements. The order matters: the elements go
// first, then the page leaves the list, and only then is it disposed, so the list never holds a
// disposed page.
void DeletePage(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    eBookSection section = FormatPalSection(nullptr);
    SInt32 index = -1;
    eBookPage page = FormatPalPage(section, nullptr, &index);
    if (!book || !page || index < 0) return;
    // A section keeps at least one page: the last one is refused with a beep before anything is
    // touched.
    if (Word(section, kSectionPageCount) <= 1) {
        SysBeep(10);
        return;
    }
    DeleteandRemoveElements(GetRecordHandle(page, kPageElements), 0, 0x7fffffff);
    if (!RemoveeBookItem(GetRecordHandle(book, kBookPages), index)) return;
    DisposeeBookPage(page);
    SetWord(book, kBookPageCount, Word(book, kBookPageCount) - 1);
    // The book's current page stops at 0 and the section's at 1. Deleting page 3 of 3 leaves the
    // section on page 2 of 2, while deleting page 1 of 3 leaves it on page 1 of 2.
    if (Word(book, kBookCurrentPage) > 0) SetWord(book, kBookCurrentPage, Word(book, kBookCurrentPage) - 1);
    SetWord(section, kSectionPageCount, Word(section, kSectionPageCount) - 1);
    if (Word(section, kSectionCurrentPage) > 1)
        SetWord(section, kSectionCurrentPage, Word(section, kSectionCurrentPage) - 1);
    ValidatePages(book);
    // The page is looked up again because the old handle was disposed above; the section's current
    // page now names a neighbour.
    if (eBookPage now = FormatPalPage(section, nullptr)) FillElementsPopup(dialog, now, kElementsPopup);
    ChangeToCharacter(Word(section, 0), -1, Word(section, kSectionCurrentPage), -1);
    ShowCurrentPage(dialog);
}

// A template element (ID 1 to 28) put on the current page or taken off it.
void TemplateElementClicked(MyDialogHandle dialog, SInt16 item) {
    // The items run in ID order, so the first template item gives ID 1 and the fifth gives ID 5.
    const SInt32 id = item - kPalFirstTemplateElementItem + 1;
    // The item's check mark decides the direction: checked puts the element on the page, unchecked
    // takes it off.
    const bool on = Checked(dialog, item) != 0;
    eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
    if (!myeBookGlobal || !page) return;
    eBookItemList list = GetRecordHandle(page, kPageElements);
    if (on) {
        eBookElement element = nullptr;
        Boolean created = false;
        SInt32 index = -1;
        list = CreateNewElement(list, 1, id, 0, 1, page, 0, &element, 0, &created, &index);
        SetRecordHandle(page, kPageElements, list);
        // An element that was found rather than created leaves the count and layers as they were,
        // so it is not counted twice.
        if (!element || !created) return;
        SetWord(page, kPageElementCount, Word(page, kPageElementCount) + 1);
        // The third argument carries the index of an element just added and the fourth that of one
        // about to go, with -1 for the one that does not apply.
        ValidateElementLayers(myeBookGlobal, page, index, -1);
        FillElementsPopup(dialog, page, kElementsPopup);
        ConsistifyeBookSectionsPages(dialog, 0x500);
        return;
    }
    Handle element = nullptr;
    // Searches by the same four numbers that creation passes above, so unchecking an item finds
    // the element that checking it put there.
    const SInt32 index = FindeBookItem(list, 1, id, 0, 1, &element, kElementWords * 4, nullptr, nullptr);
    if (index < 0 || !element) return;
    // The layers are put in order before the deletion, while the index still names the element
    // that is leaving.
    ValidateElementLayers(myeBookGlobal, page, -1, index);
    if (DeleteandRemoveElements(list, index, index)) ElementDeletedFromPage(dialog, page);
}

// Moves the selected element one way through the layers. When ChangeElementLayers reports no
// change, the function ends without refreshing anything.
void MoveLayer(MyDialogHandle dialog, SInt32 direction) {
    eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
    if (!page) return;
    SInt32 layer = 0;
    if (!ChangeElementLayers(myeBookGlobal, page, Word(page, kPageSelectedElement), direction, &layer))
        return;
    // The pop-up lists elements by layer, so it must be rebuilt after a move or its choices would
    // lead to the wrong elements.
    FillElementsPopup(dialog, page, kElementsPopup);
    ConsistifyeBookSectionsPages(dialog, 0x400);
    RefreshFormatPalElementPanels(dialog);
}

// Deletes the page's selected element, but never its last one, and answers an element whose ID is
// 0 with a beep instead of deleting it.
void DeleteSelectedElement(MyDialogHandle dialog) {
    eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
    if (!page || Word(page, kPageElementCount) <= 1) return;
    const SInt32 index = Word(page, kPageSelectedElement);
    if (GetElementID(page, index) == 0) {
        SysBeep(10);
        return;
    }
    ValidateElementLayers(myeBookGlobal, page, -1, index);
    if (DeleteandRemoveElements(GetRecordHandle(page, kPageElements), index, index))
        ElementDeletedFromPage(dialog, page);
}

// Shared by the shape pop-up and the recent shape buttons. Numbers run from 0 to shapeCount - 1,
// and the check comes first so that a refused number neither reaches the page nor enters the list
// of six recent shapes.
void PageShapeChosen(MyDialogHandle dialog, SInt32 number) {
    eBookPage page = FormatPalPage(FormatPalSection(defaulteBook), defaulteBook);
    if (!page || number < 0 || number >= gFormatPaletteState.shapeCount) return;
    AddToRecentLongs(gFMRecentItems.pageShapes, 6, 1, number);
    ConsistifyRecentItems(dialog, 1 << 16);
    SetWord(page, 5, number);
    ConsistifyeBookSectionsPages(dialog, 0x80);
}

// ---- Add or modify ----

} // namespace

namespace book_clicks {

// After the book moved to another section or page: the panels show where it now stands.
void ShowCurrentPage(MyDialogHandle dialog) {
    // The masks have all their low bits set, five for the chapters and eleven for the sections and
    // pages, because a move can change every item; single edits pass just a bit or two, such as
    // 0x80 for the shape.
    ConsistifyeBookChapters(dialog, 0x1f);
    ConsistifyeBookSectionsPages(dialog, 0x7ff);
    RefreshFormatPalElementPanels(dialog);
}

// A colour group: its pop-up gives a colour of the list or the colour dialog's, its recent buttons one
// used before. The colour chosen is recorded and refreshed in its group.
bool ColorFromGroup(MyDialogHandle dialog, SInt16 popup, SInt16 item, RecentColorEntry* recent,
                    const RGBColor& current, RGBColor* color) {
    *color = current;
    // The colour already holds the current one at this point, so a choice that yields nothing
    // leaves the caller with a valid value.
    if (item == popup) return FormatPalColorOfChoice(dialog, popup, Popup(dialog, popup), color);
    // The recent buttons must directly follow the pop-up in item numbers: the item after the
    // pop-up reads entry 0. Nothing here checks the upper end, so the caller has to pass only
    // items of the group.
    if (!recent) return false;
    *color = recent[item - popup - 1].color;
    return true;
}

// Returns true for every item that belongs to this panel, even when the click changed nothing for
// want of a page or a choice, and false for the rest. Single items are handled in the switch, runs
// of consecutive items by the range tests after it.
bool SectionsPagesClick(MyDialogHandle dialog, SInt16 item) {
    eBookSection section = FormatPalSection(defaulteBook);
    eBookPage page = FormatPalPage(section, defaulteBook);
    switch (item) {
    case kPalSectionItem:
        ChangeToCharacter(Popup(dialog, kPalSectionItem), -1, -1, -1);
        ShowCurrentPage(dialog);
        return true;
    case kPalSectionChapterItem: {
        // The section's switch is kept in the section itself; the book's words past the section count
        // hold book information.
        const SInt32 on = Checked(dialog, kPalSectionChapterItem);
        if (myeBookGlobal && section) SetWord(section, 1, on);
        return true;
    }
    case kPalSectionKindItem: {
        // Pop-up choices count from 1 and the stored kinds from 0. With no choice made the result
        // is -1, which is not stored.
        const SInt32 choice = Popup(dialog, kPalSectionKindItem) - 1;
        if (section && choice >= 0) SetWord(section, 2, choice);
        return true;
    }
    case kPalAddPageItem:
    case kPalInsertPageItem:
        AddPage(dialog);
        return true;
    case kPalDeletePageItem:
        DeletePage(dialog);
        return true;
    case kPalShapedPageItem: {
        const SInt32 on = Checked(dialog, kPalShapedPageItem);
        if (page) SetWord(page, 4, on);
        ConsistifyeBookSectionsPages(dialog, 0x80);
        return true;
    }
    case kPalPageShapeItem:
        PageShapeChosen(dialog, Popup(dialog, kPalPageShapeItem) - 1);
        return true;
    case kPalPageLockedItem: {
        const SInt32 on = Checked(dialog, kPalPageLockedItem);
        // The lock is set on a page looked up without the book of defaults, unlike the shape and
        // style, which use the page found with it.
        if (eBookPage own = FormatPalPage(FormatPalSection(nullptr), nullptr)) SetWord(own, 6, on);
        ConsistifyeBookSectionsPages(dialog, 0x100);
        return true;
    }
    case kPalPageStyleItem: {
        const SInt32 choice = Popup(dialog, kPalPageStyleItem) - 1;
        if (page && choice >= 0) SetWord(page, 7, choice);
        ConsistifyeBookSectionsPages(dialog, 0x200);
        return true;
    }
    case kPalElementItem: {
        // The pop-up lists the elements from the top layer down; the selection keeps the element's index
        // and its ID.
        const SInt32 choice = Popup(dialog, kPalElementItem);
        if (!page || choice <= 0) return true;
        // Choices count from 1 at the top and layers from 0 at the bottom. With five elements,
        // choice 1 is layer 4 and choice 5 is layer 0.
        const SInt32 index = FindElementByLayer(page, Word(page, kPageElementCount) - choice);
        if (index < 0) return true;
        SetWord(page, kPageSelectedElement, index);
        SetWord(page, 10, GetElementID(page, index));
        RefreshFormatPalElementPanels(dialog);
        return true;
    }
    case kPalLayerUpItem:
        MoveLayer(dialog, kLayerUp);
        return true;
    case kPalLayerDownItem:
        MoveLayer(dialog, kLayerDown);
        return true;
    case kPalFindElementItem:
        // The selected element is the one looked up.
        if (page) {
            eBookElement element =
                GeteBookElement(myeBookGlobal, nullptr, page, Word(page, kPageSelectedElement));
            SetWord(page, 10, element ? Word(element, kElementID) : 0);
            Report("Okay got the element, now show it");
        }
        return true;
    case kPalDeleteElementItem:
        DeleteSelectedElement(dialog);
        return true;
    default:
        break;
    }
    if (item >= kPalPageColorItem && item <= kPalLastPageColorItem) {
        if (!page) return true;
        RGBColor color{};
        if (!ColorFromGroup(dialog, kPalPageColorItem, item, gFMRecentItems.pageColors,
                            GetRecordColor(page, kPageColor), &color))
            return true;
        SetRecordColor(page, kPageColor, 0, color);
        AddToRecentColors(gFMRecentItems.pageColors, 8, 1, color);
        ConsistifyRecentItems(dialog, 1 << 15);
        ConsistifyeBookSectionsPages(dialog, 0x40);
        return true;
    }
    if (item >= kPalFirstRecentShapeItem && item <= kPalLastRecentShapeItem) {
        // The remembered number is not checked here; PageShapeChosen refuses one outside the
        // present shapes.
        const SInt32 value = gFMRecentItems.pageShapes[item - kPalFirstRecentShapeItem].value;
        PageShapeChosen(dialog, value);
        return true;
    }
    if (item >= kPalFirstTemplateElementItem && item <= kPalLastTemplateElementItem) {
        TemplateElementClicked(dialog, item);
        return true;
    }
    return false;
}

bool AddModifyClick(MyDialogHandle dialog, SInt16 item) {
    switch (item) {
    case kPalModifyItem:
    case kPalAddItem:
        DoMyRadio(kPalette, dialog, item);
        // Zero means modifying and anything else adding. GetFormatPalSelectedElement follows this
        // switch, so the panels must be refreshed after it is set.
        gAddModifySwitch = SInt16(item - kPalModifyItem);
        RefreshFormatPalElementPanels(dialog);
        return true;
    case kPalElementKindItem:
    case kPalElementMediaKindItem:
    case kPalElementMediumItem: {
        const SInt32 value = Popup(dialog, item) - 1;
        // In adding mode this is the element being prepared, so the same three pop-ups edit either
        // it or the one selected on the page.
        eBookElement element = GetFormatPalSelectedElement();
        if (!element || value < 0) return true;
        SetWord(element,
                item == kPalElementKindItem        ? kElementKind
                : item == kPalElementMediaKindItem ? kElementMediaKind
                                                   : kElementMediaIndex,
                value);
        // A new element kind refreshes the items of both bits 0x08 and 0x10, a new media kind just
        // those of 0x10. The customize panel is refreshed for the media kind and the medium.
        if (item == kPalElementKindItem) ConsistifyeBookAddModify(dialog, 0x18);
        if (item == kPalElementMediaKindItem) ConsistifyeBookAddModify(dialog, 0x10);
        if (item != kPalElementKindItem) ConsistifyeBookCustomize(dialog, 0x7fffffff);
        return true;
    }
    case kPalAddElementItem: {
        // Adding needs both the adding mode and a prepared element; otherwise the click is taken
        // without effect.
        if (!gAddModifySwitch || !gElementToAdd) return true;
        eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
        if (!page) return true;
        eBookElement element = nullptr;
        Boolean created = false;
        SInt32 index = -1;
        const eBookItemList list = CreateNewElement(GetRecordHandle(page, kPageElements), 1, kAutomaticBookID,
                                                    0, 1, page, 0, &element, 0, &created, &index);
        SetRecordHandle(page, kPageElements, list);
        if (!element || !created) return true;
        // Back to modifying before the panels are brought up to date, so that they show an element
        // of the page and later edits do not reach the prepared one.
        gAddModifySwitch = 0;
        // The copy takes the template's settings; the element keeps its own ID, page and place in the layers.
        const SInt32 id = Word(element, kElementID);
        CopyElement(gElementToAdd, element);
        SetWord(element, kElementID, id);
        SetRecordHandle(element, kElementPage, page);
        ElementAddedToPage(dialog, page, element, index);
        return true;
    }
    default:
        return false;
    }
}

} // namespace book_clicks
