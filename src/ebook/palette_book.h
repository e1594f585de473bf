// What the format palette's book panels and their clicks share: the edited book's current section and
// page, the notifications after an element joined or left the current page, and the view-media list.
#pragma once

#include "controls/control_records.h"
#include "ebook/ebook.h"

// The book's current section (book word 17), from the fallback book when given and the index is out of
// range; null without one.
eBookSection FormatPalSection(eBookRecord fallback);
// That section's current page (its word 5), its index in the book's page list in indexOut.
eBookPage FormatPalPage(eBookSection section, eBookRecord fallback, SInt32* indexOut = nullptr);

// The text a book text handle holds, empty for none.
std::string BookHandleText(Handle text);

// After an element was put at index of the page's element list: counted, put on top of the layers,
// selected (its index and ID), the elements pop-up refilled and the element panels shown.
void ElementAddedToPage(MyDialogHandle dialog, eBookPage page, eBookElement element, SInt32 index);
// After an element left the page: counted, and a selection past the end moved onto the new last element.
void ElementDeletedFromPage(MyDialogHandle dialog, eBookPage page);
// Rebuilds the view-media pop-up for the kind shown; 1 when the selection had to move (the panel was then
// refreshed here), else 0.
SInt16 ChangeFormatPalViewMediaList(MyDialogHandle dialog);
// Every element panel refreshed with all its bits: add or modify, customize, text widgets, effects, actions.
void RefreshFormatPalElementPanels(MyDialogHandle dialog);
// The book's lists on a palette just built: the media to add, the media in the book, and the current
// page's elements.
void SetUpFormatPalBookLists(MyDialogHandle dialog);
// The customize panel's pop-up that shows an element's variant for its medium (element word 4 + 1); 0
// for media without one.
SInt16 ElementVariantPopup(SInt32 mediumPlusOne);
// Performs the action of an item of the book panels (items 238 on) after its control took the click;
// false for an item they do not act on.
bool BookPanelClick(MyDialogHandle dialog, SInt16 item);
