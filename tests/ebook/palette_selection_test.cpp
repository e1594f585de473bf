// What the format palette edits: the selected element of the current page or the one being prepared, the
// selected event of the current number or the defaults' first, and the action of either.
#include "book_fixture.h"
#include "ebook/ebook_globals.h"
#include "ebook/format_palette.h"

namespace {

using PaletteSelection = BookTest;

TEST_F(PaletteSelection, NothingWithoutABook) {
    EXPECT_EQ(GetFormatPalSelectedElement(), nullptr);
    EXPECT_EQ(GetFormatPalSelectedEvent(), nullptr);
    // Number 2 asks for the action of one of the book's events, so without a book the answer must
    // be null.
    gFormatPaletteState.eventShown = 2;
    EXPECT_EQ(GetFormatPalSelectedAction(), nullptr);
}

TEST_F(PaletteSelection, TheBooksCurrentEventAndItsAction) {
    eBookRecord book = MakeBook(2000);
    ASSERT_GT(GetRecordWord(book, kBookEventCounts + 1), 0) << "a new book has events of number 1";
    eBookEvent event = GetFormatPalSelectedEvent();
    EXPECT_EQ(GetRecordWord(book, kBookCurrentEvent), 1) << "no event number chosen yet reads as 1";
    EXPECT_EQ(event, GeteBookEvent(book, nullptr, 1, 0));
    eBookElement element = GetFormatPalSelectedElement();
    ASSERT_NE(element, nullptr) << "the first page's first element";
    // Number 1 stands for the element's own action and 2 to 6 for the first event of that number.
    // 0 and 7 lie just outside and must give null.
    for (SInt16 type = 0; type <= 7; ++type) {
        gFormatPaletteState.eventShown = type;
        // A number whose list is empty gives a null event, and then no action is expected either.
        eBookEvent of = type >= 2 && type <= 6 ? GeteBookEvent(book, nullptr, type, 0) : nullptr;
        Handle expected = type == 1 ? GetRecordHandle(element, kElementAction)
                          : of      ? GetRecordHandle(of, kEventAction)
                                    : nullptr;
        EXPECT_EQ(GetFormatPalSelectedAction(), expected) << "event number " << type;
    }
}

TEST_F(PaletteSelection, DefaultEventModeReadsTheBookOfDefaults) {
    MakeBook(2000);
    // The switch alone turns the palette to the defaults. The open book has an event to offer, but
    // it must not be used in its place.
    gAddModifyEventSwitch = 1;
    EXPECT_EQ(GetFormatPalSelectedEvent(), nullptr) << "no book of defaults";
    defaulteBook = CreateNeweBook(1);
    EXPECT_EQ(GetFormatPalSelectedEvent(), GeteBookEvent(defaulteBook, nullptr, 1, 0));
    // In this mode number 1 means the first default event, not the element's action as it does for
    // the book.
    gFormatPaletteState.eventShown = 1;
    eBookEvent first = GeteBookEvent(defaulteBook, nullptr, 1, 0);
    EXPECT_EQ(GetFormatPalSelectedAction(), first ? GetRecordHandle(first, kEventAction) : nullptr);
}

TEST_F(PaletteSelection, AddModeEditsTheElementBeingPrepared) {
    MakeBook(2000);
    gAddModifySwitch = 1;
    // The open book has elements, yet none may stand in for the one being prepared.
    EXPECT_EQ(GetFormatPalSelectedElement(), nullptr);
    // A cleared record has zero in each field, so its action handle reads as null.
    gElementToAdd = NewHandleClear(kElementWords * 4);
    EXPECT_EQ(GetFormatPalSelectedElement(), gElementToAdd);
    gFormatPaletteState.eventShown = 1;
    EXPECT_EQ(GetFormatPalSelectedAction(), nullptr) << "a cleared element has no action";
}

} // namespace
