// Making a whole electronic book over the script, and disposing of one.
#include "ebook/ebook.h"
#include "ebook/item_defaults.h"
#include "ebook/page_elements.h"
#include "session/prompter_state.h"

#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/session_globals.h"

#include <initializer_list>

// The size in bytes of the script's handle, or 0 when no script is open.
SInt32 ScriptSize() {
    return myTextResource ? SInt32(GetHandleSize(myTextResource)) : 0;
}

namespace {

// Stores a list made by a constructor into its book word.
template <class Make> void MakeInto(eBookRecord book, SInt32 word, Make make) {
    // The constructor receives the current list, which is null the first time in a zeroed book,
    // and returns the list to use from then on. Storing the result back is essential, or the book
    // would not know of a newly made list.
    SetRecordHandle(book, word, make(GetRecordHandle(book, word)));
}

void WriteHeader(eBookRecord book) {
    SetWords(book, 1, {1, 0, 0, 0, 0, 200, 14, 1, 1, 1, 1, 13, 5});
    SetRecordWord(book, kBookScrollPosition, SInt32(gScrollCurrentPos));
    SetWords(book, kBookCurrentSection, {12, 12, 0});
    // Only the sign of the preference counts: a negative value gives -1, and zero or a positive
    // value gives 1.
    SetRecordWord(book, kBookScrollDirection, GetPref(gThePreferences, kPrefScrollDirection) < 0 ? -1 : 1);
    SetRecordWord(book, kBookCurrentEvent, 1);
    SetRecordWord(book, kBookPaused, gShow.paused ? 1 : 0);
    // Event numbers start at 1. Each count of 1 matches the one event that MakeSharedItems puts in
    // that number's list.
    for (SInt32 n = 1; n <= kEventNumberCount; ++n)
        SetRecordWord(book, kBookEventCounts + n, 1);
    SetWords(book, kBookGameCount, {1, 1, 1, 0, 0, 0, 8, 5});
    SetRecordWord(book, 83, 1);
    // Without a prompter window the rectangle stays empty, and the book's page is then 0 by 0.
    Rect bounds = {0, 0, 0, 0};
    if (RegisteredWindowPtr(kPrompterWindowReference))
        GetPortBounds(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)), &bounds);
    // The page takes the window's size but starts at the origin. A port with top 10, left 20,
    // bottom 410 and right 660 gives a page 400 high and 640 wide.
    const Rect page = {0, 0, SInt16(bounds.bottom - bounds.top), SInt16(bounds.right - bounds.left)};
    SetRecordRect(book, kBookPageRect, page);
    SetRecordRect(book, kBookSecondRect, page);
}

// Makes the items that the edited book and the book of defaults both have. It relies on the book
// being zeroed, so that each list is started by its first item.
void MakeSharedItems(eBookRecord book) {
    Boolean created = 0;
    Handle item = nullptr;
    // Template elements belong to the book and not to a page, hence the null page. Their IDs count
    // from 0.
    for (SInt32 id = 0; id < kTemplateElementCount; ++id)
        MakeInto(book, kBookTemplateElements, [&](eBookItemList list) {
            return CreateNewElement(list, 1, id, 1, 1, nullptr, 0, &item, 0, &created, nullptr);
        });
    // A text entry takes three words, and this writes only the first, its number. The second is
    // the entry's text handle, which stays null until a text is stored.
    for (SInt32 n = 0; n < kBookTextEntryCount; ++n)
        SetRecordWord(book, kBookTextEntries + 3 * n, n);
    MakeInto(book, kBookHighlights,
             [&](eBookItemList list) { return CreateNewHighlight(list, 1, 0, 0, 0, &item, 0, &created); });
    MakeInto(book, kBookSettings,
             [&](eBookItemList list) { return CreateNewSettings(list, 1, 0, 0, 0, &item, 0, &created); });
    for (SInt32 n = 1; n <= kEventNumberCount; ++n)
        MakeInto(book, kBookEventLists + n, [&](eBookItemList list) {
            return CreateNewEvent(list, 1, 0, 0, 0, n, &item, 0, &created, nullptr);
        });
    MakeInto(book, kBookGames,
             [&](eBookItemList list) { return CreateNewGame(list, 1, 0, 0, 0, &item, 0, &created); });
    MakeInto(book, kBookPullTabs,
             [&](eBookItemList list) { return CreateNewPullTab(list, 1, 0, 0, 0, &item, 0, &created); });
    MakeInto(book, kBookFlaps,
             [&](eBookItemList list) { return CreateNewFlap(list, 1, 0, 0, 0, &item, 0, &created); });
}

void MakeEditedBookItems(eBookRecord book, SInt32 lastOffset) {
    Boolean created = 0;
    Handle item = nullptr;
    // MakeSharedItems has already made these two items. Counting them here is what makes them the
    // edited book's own, since look-ups go by the count and not by the list's length.
    SetRecordWord(book, kBookHighlightCount, 1);
    SetRecordWord(book, kBookSettingsCount, 1);
    // One chapter with ID 1 covers the whole script, from offset 0 to the last offset.
    MakeInto(book, kBookChapters, [&](eBookItemList list) {
        return CreateNewChapter(list, 1, 1, 0, 0, lastOffset, &item, 0, &created);
    });
    SetRecordWord(book, kBookChapterCount, 1);
    for (SInt32 id = 1; id <= kSectionCount; ++id) {
        MakeInto(book, kBookSections, [&](eBookItemList list) {
            // The first page index follows the order in which the pages are made below: section 1
            // starts at index 0 and section 3 at index 2. Only the body section gets key 1.
            return CreateNewSection(list, 1, id, 0, id == kBodySectionID ? 1 : 0, id - 1, &item, 0, &created);
        });
    }
    SetRecordWord(book, kBookSectionCount, kSectionCount);
    // A page's ID is the ID of its section. The loop stops before kSectionCount, so the last
    // section starts without a page and the page count is one less than the section count.
    for (SInt32 id = 1; id < kSectionCount; ++id) {
        // Only the body's page spans the script. The pages of the other sections start as 0 to 0.
        const SInt32 last = id == kBodySectionID ? lastOffset : 0;
        MakeInto(book, kBookPages, [&](eBookItemList list) {
            return CreateNewPage(list, 1, id, 1, 1, 0, last, 0, &item, 0, &created);
        });
    }
    SetRecordWord(book, kBookPageCount, kSectionCount - 1);
}

// The book of defaults: its items serve as fallbacks, so its counts of them stay 0.
void MakeDefaultBookItems(eBookRecord book, SInt32 lastOffset) {
    Boolean created = 0;
    Handle item = nullptr;
    SetRecordHandle(book, kBookText, CreateNewText());
    SetRecordHandle(book, kBookUPC, CreateNewUPC());
    // Each media kind has a list of its own, in consecutive book words, and each gets one item
    // with ID 0.
    for (SInt32 kind = 0; kind < kMediaKindCount; ++kind)
        MakeInto(book, kBookMediaLists + kind, [&](eBookItemList list) {
            return CreateNewMedia(list, 1, 0, 0, 0, kind, &item, 0, &created);
        });
    MakeInto(book, kBookChapters,
             [&](eBookItemList list) { return CreateNewChapter(list, 1, 1, 0, 0, 0, &item, 0, &created); });
    MakeInto(book, kBookSections, [&](eBookItemList list) {
        return CreateNewSection(list, 1, kBodySectionID, 0, 1, 0, &item, 0, &created);
    });
    MakeInto(book, kBookPages, [&](eBookItemList list) {
        return CreateNewPage(list, 1, kBodySectionID, 1, 1, 0, lastOffset, 0, &item, 0, &created);
    });
}

// The items are disposed without being taken out of the list, so the indexes hold still during the
// loop. The list handle goes last.
void DisposeList(eBookItemList list, void (*disposeItem)(Handle)) {
    for (SInt32 i = 0; i < CounteBookItems(list); ++i)
        disposeItem(GeteBookItem(list, i));
    DisposeBookHandle(list);
}

void DisposeChapter(Handle chapter) {
    DisposeBookHandle(GetRecordHandle(chapter, kChapterName));
    DisposeBookHandle(GetRecordHandle(chapter, kChapterDescription));
    DisposeBookHandle(chapter);
}

void DisposeMedia(Handle media) {
    DisposeBookHandle(GetRecordHandle(media, kMediaData));
    DisposeBookHandle(media);
}

} // namespace

// Returns a new book that the caller releases with DisposeeBook, or null when the record cannot be
// allocated. The record stays locked while it is filled, so it cannot move during the many
// allocations made for its items.
eBookRecord CreateNeweBook(Boolean defaults) {
    eBookRecord book = NewHandleClear(kBookWords * 4);
    if (!book) return nullptr;
    HLock(book);
    WriteHeader(book);
    MakeSharedItems(book);
    // Both kinds of book take their end offset from the script as it is now. ValidateChapters and
    // ValidatePages fit the offsets again when the text has changed.
    const SInt32 lastOffset = LastOffsetOfSize(ScriptSize());
    if (defaults)
        MakeDefaultBookItems(book, lastOffset);
    else
        MakeEditedBookItems(book, lastOffset);
    HUnlock(book);
    return book;
}

// Releases everything the book owns, then the record. The body section's text is left alone,
// because it is myTextResource and not a handle of the book.
void DisposeeBook(eBookRecord book) {
    if (!book) return;
    eBookItemList templates = GetRecordHandle(book, kBookTemplateElements);
    // Template elements are released the same way as a page's elements, since they own data
    // handles and actions too.
    DeleteandRemoveElements(templates, 0, kAutomaticBookID);
    DisposeBookHandle(templates);
    // Word 1 of each three-word entry holds the text handle.
    for (SInt32 n = 0; n < kBookTextEntryCount; ++n)
        DisposeBookHandle(GetRecordHandle(book, kBookTextEntries + 3 * n + 1));
    DisposeBookHandle(GetRecordHandle(book, kBookText));
    DisposeBookHandle(GetRecordHandle(book, kBookUPC));
    for (SInt32 word : {kBookHighlights, kBookSettings, kBookGames, kBookPullTabs, kBookFlaps})
        DisposeList(GetRecordHandle(book, word), DisposeBookHandle);
    // MakeEditedBookItems makes no media lists, so for an edited book these words can still be
    // null.
    for (SInt32 kind = 0; kind < kMediaKindCount; ++kind)
        DisposeList(GetRecordHandle(book, kBookMediaLists + kind), DisposeMedia);
    DisposeList(GetRecordHandle(book, kBookChapters), DisposeChapter);
    DisposeList(GetRecordHandle(book, kBookSections), DisposeBookHandle);
    DisposeList(GetRecordHandle(book, kBookPages), DisposeeBookPage);
    for (SInt32 n = 1; n <= kEventNumberCount; ++n)
        DisposeList(GetRecordHandle(book, kBookEventLists + n), DisposeeBookEvent);
    DisposeBookHandle(book);
}
