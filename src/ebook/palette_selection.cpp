// The records the format palette edits: the selected element, event and action of the edited book, or the
// element being prepared and the book of defaults' events while the palette adds or edits defaults.
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"

namespace {

// The book's current event number, 1 when none was chosen yet.
SInt32 CurrentEventNumber(eBookRecord book) {
    if (GetRecordWord(book, kBookCurrentEvent) == 0) SetRecordWord(book, kBookCurrentEvent, 1);
    return GetRecordWord(book, kBookCurrentEvent);
}

bool IsEventNumber(SInt32 n) {
    return n >= 1 && n <= kEventNumberCount;
}

// The selected event of number n of the edited book, or the first of the defaults in default-event mode.
eBookEvent SelectedEventOfNumber(SInt32 n) {
    if (!IsEventNumber(n)) return nullptr;
    if (gAddModifyEventSwitch) return defaulteBook ? GeteBookEvent(defaulteBook, nullptr, n, 0) : nullptr;
    return GeteBookEvent(myeBookGlobal, defaulteBook, n, GetRecordWord(myeBookGlobal, kBookCurrentEvent + n));
}

} // namespace

Handle GetFormatPalSelectedElement() {
    if (gAddModifySwitch) return gElementToAdd;
    if (!myeBookGlobal) return nullptr;
    eBookSection section =
        GeteBookSection(myeBookGlobal, defaulteBook, GetRecordWord(myeBookGlobal, kBookCurrentSection));
    if (!section) return nullptr;
    eBookPage page = GeteBookPageByID(myeBookGlobal, defaulteBook, section,
                                      GetRecordWord(section, kSectionCurrentPage), nullptr);
    if (!page) return nullptr;
    return GeteBookElement(myeBookGlobal, nullptr, page, GetRecordWord(page, kPageSelectedElement));
}

Handle GetFormatPalSelectedEvent() {
    if (!myeBookGlobal) return nullptr;
    if (gAddModifyEventSwitch)
        return defaulteBook ? SelectedEventOfNumber(CurrentEventNumber(defaulteBook)) : nullptr;
    return SelectedEventOfNumber(CurrentEventNumber(myeBookGlobal));
}

Handle GetFormatPalSelectedAction() {
    if (!myeBookGlobal) return nullptr;
    if (gFormatPaletteState.eventShown == 1 && !gAddModifyEventSwitch) {
        eBookElement element = GetFormatPalSelectedElement();
        return element ? GetRecordHandle(element, kElementAction) : nullptr;
    }
    eBookEvent event = SelectedEventOfNumber(gFormatPaletteState.eventShown);
    return event ? GetRecordHandle(event, kEventAction) : nullptr;
}
