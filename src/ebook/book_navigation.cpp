// Look-ups of chapters, sections, pages and events, the chapter and page repairs, and navigation.
#include "ebook/book_navigation.h"
#include "session/prompter_state.h"

#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/palette_book.h"
#include "ebook/palette_media.h"
#include "ebook/palette_refreshers.h"
#include "foundation/error_dialog.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

#include <algorithm>

namespace {

// The book's count word decides what exists, not the length of the list. With a count of 2, index
// 2 is outside even if the list holds a third item. In that case the fallback's item 0 is returned
// whatever index was asked for, or null without a fallback.
Handle CountedItem(eBookRecord book, SInt32 listWord, SInt32 countWord, eBookRecord fallback, SInt32 index) {
    if (book && index >= 0 && index < GetRecordWord(book, countWord))
        if (Handle item = GeteBookItem(GetRecordHandle(book, listWord), index)) return item;
    return fallback ? GeteBookItem(GetRecordHandle(fallback, listWord), 0) : nullptr;
}

SInt32 TextSize(Handle text) {
    return text ? SInt32(GetHandleSize(text)) : 0;
}

void ScrollPrompterTo(SInt32 target) {
    if (ScrollWEHandle) ScrollScrollToCharacter(target, 1);
}

} // namespace

eBookChapter GeteBookChapter(eBookRecord book, eBookRecord fallback, SInt32 index) {
    return CountedItem(book, kBookChapters, kBookChapterCount, fallback, index);
}

eBookSection GeteBookSection(eBookRecord book, eBookRecord fallback, SInt32 index) {
    // Sections are looked up only while there is an edited book, even when the book passed in is a
    // different one.
    if (!myeBookGlobal) return nullptr;
    return CountedItem(book, kBookSections, kBookSectionCount, fallback, index);
}

eBookPage GeteBookPage(eBookRecord book, eBookRecord fallback, SInt32 index) {
    return CountedItem(book, kBookPages, kBookPageCount, fallback, index);
}

// Finds a page by its position within the section, counted from 1, and not by the ID stored in the
// page. For a section whose first page index is 2, page 3 is item 4 of the book's page list.
eBookPage GeteBookPageByID(eBookRecord book, eBookRecord fallback, eBookSection section, SInt32 pageNumber,
                           SInt32* indexOut) {
    if (!section) return nullptr;
    const SInt32 index = GetRecordWord(section, kSectionFirstPageIndex) + pageNumber - 1;
    // The index is handed out before the page is known to exist, so a caller has to check the
    // returned page before using it.
    if (pageNumber >= 1 && indexOut) *indexOut = index;
    // The number must fit both the section's page count and the book's. Otherwise a section with
    // too few pages would run on into the pages of the next one.
    if (book && pageNumber >= 1 && pageNumber <= GetRecordWord(section, kSectionPageCount) && index >= 0 &&
        index < GetRecordWord(book, kBookPageCount))
        if (eBookPage page = GeteBookItem(GetRecordHandle(book, kBookPages), index)) return page;
    return fallback ? GeteBookItem(GetRecordHandle(fallback, kBookPages), 0) : nullptr;
}

namespace {

// Returns the first item whose word 0 equals the ID. When there is none, it returns null and
// leaves indexOut as the caller set it.
Handle CountedItemByID(eBookRecord book, SInt32 listWord, SInt32 countWord, SInt32 id, SInt32* indexOut) {
    if (!book) return nullptr;
    eBookItemList list = GetRecordHandle(book, listWord);
    // Taking the smaller number keeps the loop inside the list even when the count word is higher
    // than the number of items.
    const SInt32 count = std::min(GetRecordWord(book, countWord), CounteBookItems(list));
    for (SInt32 i = 0; i < count; ++i) {
        Handle item = GeteBookItem(list, i);
        if (GetRecordWord(item, 0) == id) {
            if (indexOut) *indexOut = i;
            return item;
        }
    }
    return nullptr;
}

} // namespace

eBookChapter GeteBookChapterByID(eBookRecord book, SInt32 id, SInt32* indexOut) {
    return CountedItemByID(book, kBookChapters, kBookChapterCount, id, indexOut);
}

eBookSection GeteBookSectionByID(eBookRecord book, SInt32 id, SInt32* indexOut) {
    if (!myeBookGlobal) return nullptr;
    // This only reports the problem. The search still runs, and gives null when no section has
    // that ID.
    if (id > kSectionCount) DoErrorMessageText("id too high in GeteBookSectionByID");
    return CountedItemByID(book, kBookSections, kBookSectionCount, id, indexOut);
}

// Events differ from the other look-ups in two ways: the fallback is read at the same index and
// not at 0, and a null book gives null even when there is a fallback.
eBookEvent GeteBookEvent(eBookRecord book, eBookRecord fallback, SInt32 eventNumber, SInt32 index) {
    if (!book || index < 0 || eventNumber < 1 || eventNumber > kEventNumberCount) return nullptr;
    if (index < GetRecordWord(book, kBookEventCounts + eventNumber))
        if (Handle event = GeteBookItem(GetRecordHandle(book, kBookEventLists + eventNumber), index))
            return event;
    return fallback ? GeteBookItem(GetRecordHandle(fallback, kBookEventLists + eventNumber), index) : nullptr;
}

// Returns 0 when there is no chapter at that index. No fallback is passed, so the ID of a default
// chapter is never mistaken for one of this book's.
SInt32 GetChapterID(eBookRecord book, SInt32 index) {
    eBookChapter chapter = book ? GeteBookChapter(book, nullptr, index) : nullptr;
    return chapter ? GetRecordWord(chapter, 0) : 0;
}

SInt32 GetSectionID(eBookRecord book, SInt32 index) {
    eBookSection section = book ? GeteBookSection(book, nullptr, index) : nullptr;
    return section ? GetRecordWord(section, 0) : 0;
}

// The body section's text is the open script itself. The other sections keep theirs in the book's
// text entries, and the result is null where none is stored.
Handle GetSectionTextHandle(eBookRecord book, SInt32 n) {
    if (!book || n < 0 || n >= kBookTextEntryCount) return nullptr;
    if (n == kBodySectionID) return myTextResource;
    return GetRecordHandle(book, kBookTextEntries + 3 * n + 1);
}

// Takes a section number counted from 1, while the section list is indexed from 0.
SInt32 GetSectionNumberPages(SInt32 n) {
    eBookSection section = GeteBookSection(myeBookGlobal, nullptr, n - 1);
    return section ? GetRecordWord(section, kSectionPageCount) : 0;
}

SInt32 GetSectionNumberChars(SInt32 n) {
    return n >= 1 && n <= kBodySectionID ? LastOffsetOfSize(ScriptSize()) : 0;
}

// Both ends of a chapter's span belong to it, and where chapters overlap the earlier one in the
// list wins. An offset outside every chapter gives 1 and leaves indexOut untouched, so callers set
// a starting value first.
SInt32 FindChapterIDByCharacter(eBookRecord book, SInt32 offset, SInt32* indexOut) {
    if (!book) return 1;
    const SInt32 count = GetRecordWord(book, kBookChapterCount);
    for (SInt32 i = 0; i < count; ++i) {
        eBookChapter chapter = GeteBookChapter(book, nullptr, i);
        if (!chapter) break;
        if (GetRecordWord(chapter, kChapterFirstOffset) <= offset &&
            offset <= GetRecordWord(chapter, kChapterLastOffset)) {
            if (indexOut) *indexOut = i;
            return GetRecordWord(chapter, 0);
        }
    }
    return 1;
}

// Returns the position of the page within its section, counted from 1, in the form
// GeteBookPageByID takes. It gives -1 when no page holds the offset, and GoToPage then finds no
// page for that number.
SInt32 GetCharacterPageNumber(SInt32 sectionID, SInt32 offset) {
    // A section that is not there is an answer here (page 1), not a misuse to report.
    eBookSection section =
        CountedItemByID(myeBookGlobal, kBookSections, kBookSectionCount, sectionID, nullptr);
    if (!section) return 1;
    const SInt32 pages = GetRecordWord(section, kSectionPageCount);
    for (SInt32 n = 1; n <= pages; ++n) {
        SInt32 index = -1;
        eBookPage page = GeteBookPageByID(myeBookGlobal, nullptr, section, n, &index);
        if (!page) return -1;
        if (GetRecordWord(page, kPageFirstOffset) <= offset && offset <= GetRecordWord(page, kPageLastOffset))
            return n;
    }
    return -1;
}

// Repairs the chapters in one pass, comparing each with the repaired values of the one before.
// Afterwards the IDs rise strictly and no chapter ends before it starts. Overlapping chapters are
// allowed and stay as they are.
void ValidateChapters(eBookRecord book) {
    if (!book) return;
    const SInt32 size = ScriptSize();
    SInt32 previousID = 0;
    SInt32 previousFirst = 0;
    const SInt32 count = GetRecordWord(book, kBookChapterCount);
    SInt32 walked = 0;
    for (; walked < count; ++walked) {
        eBookChapter chapter = GeteBookItem(GetRecordHandle(book, kBookChapters), walked);
        if (!chapter) {
            // The list is shorter than the count says, so the count is cut to the chapters really
            // found.
            SetRecordWord(book, kBookChapterCount, walked);
            break;
        }
        SInt32 id = GetRecordWord(chapter, 0);
        SInt32 first = GetRecordWord(chapter, kChapterFirstOffset);
        SInt32 last = GetRecordWord(chapter, kChapterLastOffset);
        // A repeated or falling ID is moved up, which can push the following ones along: 1, 1, 2
        // becomes 1, 2, 3.
        if (id <= previousID) id = previousID + 1;
        // A chapter that starts before its predecessor is moved to just after the predecessor's
        // start. With a previous start of 100, a chapter from 40 to 60 becomes 101 to 101. An
        // equal start is left alone.
        if (first < previousFirst) first = previousFirst + 1;
        if (last < previousFirst) last = previousFirst + 1;
        if (last < first) last = first;
        // Fitting to the script comes after the ordering, because the steps above can push an
        // offset past the end of the text.
        if (first >= size) first = LastOffsetOfSize(size);
        if (last >= size) last = LastOffsetOfSize(size);
        SetRecordWord(chapter, 0, id);
        SetRecordWord(chapter, kChapterFirstOffset, first);
        SetRecordWord(chapter, kChapterLastOffset, last);
        previousID = id;
        previousFirst = first;
    }
    // When the current chapter is no longer there, the last one found becomes current, or index 0
    // when there are none.
    if (GetRecordWord(book, kBookCurrentChapter) >= walked)
        SetRecordWord(book, kBookCurrentChapter, std::max(walked - 1, 0));
}

// Renumbers the pages and makes the pages of each section follow one another without gaps or
// overlaps. It reads the page's ID as the ID of its section, so the pages of a section must stand
// together in the list.
void ValidatePages(eBookRecord book) {
    if (!book) return;
    // The walk starts as if already in section 1, so that section's first page does not count as a
    // change of section. The block below prepares it instead.
    SInt32 currentSection = 1;
    SInt32 counter = 0;
    SInt32 previousLast = -1;
    if (myeBookGlobal && GetRecordWord(book, kBookSectionCount) > 0) {
        if (eBookSection first = GeteBookItem(GetRecordHandle(book, kBookSections), 0)) {
            SetRecordWord(first, kSectionFirstPageIndex, 0);
            // The counter is raised before it is used, so it starts one below the section's first
            // page number.
            counter = GetRecordWord(first, kSectionFirstPageNumber) - 1;
        }
    }
    const SInt32 count = GetRecordWord(book, kBookPageCount);
    for (SInt32 i = 0; i < count; ++i) {
        eBookPage page = GeteBookItem(GetRecordHandle(book, kBookPages), i);
        if (!page) {
            SetRecordWord(book, kBookPageCount, i);
            break;
        }
        const SInt32 id = GetRecordWord(page, 0);
        const SInt32 size = TextSize(GetSectionTextHandle(book, id));
        if (id != currentSection) {
            SInt32 ignored = 0;
            eBookSection section = CountedItemByID(book, kBookSections, kBookSectionCount, id, &ignored);
            // With no such section in the book, its pages are simply numbered from 1.
            counter = 0;
            if (section) {
                SetRecordWord(section, kSectionFirstPageIndex, i);
                counter = GetRecordWord(section, kSectionFirstPageNumber) - 1;
            }
            // Offsets count within a section's own text, so the first page of a new section starts
            // again at 0.
            previousLast = -1;
            currentSection = id;
        }
        ++counter;
        SetRecordWord(page, kPageNumber, counter);
        // The last valid offset in this section's text. It is -1 for an empty text, and the outer
        // max calls below then turn both page offsets into 0.
        const SInt32 limit = size - 1;
        // A page begins right after the one before it and keeps its stored end unless that lies
        // too early or past the text. With 100 characters, a previous end of 39 and a stored end
        // of 30, the page becomes 40 to 40.
        const SInt32 first = std::max(std::min(previousLast + 1, limit), 0);
        const SInt32 last =
            std::max(std::min(std::max(GetRecordWord(page, kPageLastOffset), previousLast + 1), limit), 0);
        SetRecordWord(page, kPageFirstOffset, first);
        SetRecordWord(page, kPageLastOffset, last);
        previousLast = last;
    }
}

namespace {

// Makes the page current and brings its first character to the cue, or the character notBefore when the
// page begins before it; false when the page does not exist.
bool GoToPage(eBookSection section, SInt32 pageNumber, SInt32* targetOut, SInt32 notBefore = 0) {
    SInt32 index = -1;
    // No fallback is passed, because a page of the default book must not become the current page.
    eBookPage page = GeteBookPageByID(myeBookGlobal, nullptr, section, pageNumber, &index);
    if (!page) return false;
    // For a page that starts at 200 and a chapter that starts at 260, the target is 260.
    const SInt32 target = std::max(GetRecordWord(page, kPageFirstOffset), notBefore);
    SetRecordWord(myeBookGlobal, kBookCurrentPage, index);
    // The book keeps the page's index, while the section keeps its printed number. In a section
    // whose numbering starts at 5, the second page is stored as 6.
    SetRecordWord(section, kSectionCurrentPage, GetRecordWord(page, kPageNumber));
    // The palette's element pop-up lists the elements of the page now current.
    if (gFormatPaletteState.opened.dialog)
        FillElementsPopup(gFormatPaletteState.opened.dialog, page, kPalElementItem);
    ScrollPrompterTo(target);
    *targetOut = target;
    return true;
}

// A page number of -1 stands for the section's first page.
void GoToSection(SInt32 sectionID, SInt32 pageNumber) {
    // The current section is kept as an index, which relies on the sections standing in ID order
    // from 1, as MakeEditedBookItems makes them.
    SetRecordWord(myeBookGlobal, kBookCurrentSection, sectionID - 1);
    eBookSection section = GeteBookSectionByID(myeBookGlobal, sectionID, nullptr);
    SInt32 target = 0;
    if (!section || !GoToPage(section, pageNumber == -1 ? 1 : pageNumber, &target)) return;
    SInt32 chapter = 0;
    // Chapters divide only the body text. For another section, or when no chapter holds the
    // target, the current chapter becomes index 0.
    if (sectionID == kBodySectionID) FindChapterIDByCharacter(myeBookGlobal, target, &chapter);
    SetRecordWord(myeBookGlobal, kBookCurrentChapter, chapter);
}

// Where a chapter's text ends: its last offset, or just before the next chapter when that one begins after
// this one's start but before its end (a chapter made inside the span of the one before it ends where it
// begins, although the one before still reaches further).
SInt32 ChapterTextEnd(eBookChapter chapter, SInt32 index) {
    // For a chapter from 0 to 99 followed by one from 60 to 80, the end is 59. A next chapter that
    // also starts at 0 changes nothing, as the end would otherwise fall before the start.
    const SInt32 first = GetRecordWord(chapter, kChapterFirstOffset);
    SInt32 last = GetRecordWord(chapter, kChapterLastOffset);
    if (eBookChapter next = GeteBookChapter(myeBookGlobal, nullptr, index + 1)) {
        const SInt32 nextFirst = GetRecordWord(next, kChapterFirstOffset);
        if (nextFirst > first && nextFirst <= last) last = nextFirst - 1;
    }
    return last;
}

// False when it stopped: the chapter is current already, or its page is not found (a beep says so). The
// prompter shows the page that holds the chapter's start (going forward) or its end (going back), from the
// page's start, but never from before the chapter's own start: a page that holds the end of the chapter
// before shows this chapter's text, not that one's.
bool GoToChapter(SInt32 chapterID) {
    // The old index is read before it is replaced, because comparing it with the new one tells
    // whether the move goes forward or back.
    const SInt32 currentIndex = GetRecordWord(myeBookGlobal, kBookCurrentChapter);
    const SInt32 sectionID = GetSectionID(myeBookGlobal, GetRecordWord(myeBookGlobal, kBookCurrentSection));
    if (GetChapterID(myeBookGlobal, currentIndex) == chapterID) return false;
    SInt32 index = -1;
    SInt32 target = 0;
    SInt32 chapterStart = 0;
    if (eBookChapter chapter = GeteBookChapterByID(myeBookGlobal, chapterID, &index)) {
        SetRecordWord(myeBookGlobal, kBookCurrentChapter, index);
        chapterStart = GetRecordWord(chapter, kChapterFirstOffset);
        // For a chapter from 100 to 199, going forward looks for the page that holds 100 and going
        // back for the page that holds 199.
        target = index > currentIndex ? chapterStart : ChapterTextEnd(chapter, index);
    }
    eBookSection section = GeteBookSectionByID(myeBookGlobal, sectionID, nullptr);
    // The page number is worked out from the target before GoToPage replaces it. A result of -1
    // finds no page and leads to the beep below.
    if (section && GoToPage(section, GetCharacterPageNumber(sectionID, target), &target, chapterStart))
        return true;
    SysBeep(10);
    return false;
}

// The palette's panels that show the book's place, after it moved.
void ShowPlaceInPalette() {
    // Needs both the palette's dialog and its window, so moving through the book works the same
    // with the palette closed.
    MyDialogHandle dialog = gFormatPaletteState.opened.dialog;
    if (!dialog || !gFormatPaletteState.opened.window) return;
    ConsistifyeBookChapters(dialog, 31);
    ConsistifyeBookSectionsPages(dialog, 2047);
    ConsistifyeBookAddModify(dialog, 31);
    // While this switch is on, only the chapter, section and add/modify panels follow the move.
    // The panels below are left as they are.
    if (gAddModifySwitch) return;
    ConsistifyeBookCustomize(dialog, 0x7fffffff);
    ConsistifyeBookTextWidgets(dialog, 0xffffff);
    ConsistifyeBookEffects(dialog, 8191);
    ConsistifyeBookActions(dialog, 0x7ffffff);
}

} // namespace

// An argument of -1 means not given. The first one given decides, in the order section, chapter,
// page. A section is combined with the page number, and the chapter is then ignored. The palette
// is refreshed afterwards unless nothing was given or GoToChapter stopped.
void ChangeToCharacter(SInt32 sectionID, SInt32 chapterID, SInt32 pageNumber, SInt32 offset) {
    if (!myeBookGlobal) return;
    if (sectionID != -1) {
        GoToSection(sectionID, pageNumber);
    } else if (chapterID != -1) {
        // GoToChapter stops when the chapter is already current or its page is missing, and the
        // palette is then not refreshed.
        if (!GoToChapter(chapterID)) return;
    } else if (pageNumber != -1) {
        // A page alone is a page of the current section.
        const SInt32 current = GetSectionID(myeBookGlobal, GetRecordWord(myeBookGlobal, kBookCurrentSection));
        // GetSectionID returns 0 when there is no current section, and a page number has no
        // meaning without one.
        if (current > 0)
            GoToSection(current, pageNumber);
        else
            DoErrorMessageText("ChangeToCharacter pagenum");
    } else if (offset != -1) {
        // An offset on its own is not a place this can go to; it is only reported.
        DoErrorMessageText("ChangeToCHaracter charnum");
    } else {
        return;
    }
    ShowPlaceInPalette();
}

// Makes one event current and remembers which item of that event's list is shown. Numbers below 1
// count as 1, and numbers above kEventNumberCount are ignored.
void ChangeToThisEvent(SInt32 eventNumber, SInt32 eventIndex) {
    eventNumber = std::max(eventNumber, SInt32(1));
    // With the switch on, the position is kept in the book of defaults and the edited book's own
    // current event stays unchanged.
    eBookRecord book = gAddModifyEventSwitch ? defaulteBook : myeBookGlobal;
    if (!book || eventNumber > kEventNumberCount) return;
    SetRecordWord(book, kBookCurrentEvent, eventNumber);
    // The word at kBookCurrentEvent holds the event number, and the words after it hold one index
    // for each number. For event 3 the index goes three words further on.
    SetRecordWord(book, kBookCurrentEvent + eventNumber, eventIndex);
    if (gFormatPaletteState.opened.dialog && gFormatPaletteState.opened.window) {
        ConsistifyeBookEvents(gFormatPaletteState.opened.dialog, 0xffff);
        ConsistifyeBookActions(gFormatPaletteState.opened.dialog, 0x7ffffff);
    }
}
