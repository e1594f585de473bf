// The book's structure: look-ups by index and ID, the chapter and page repairs, and navigation to a
// section, chapter or page, which keeps the book's current position.
#include "book_fixture.h"
#include "session/session_globals.h"

#include "ebook/ebook_globals.h"

namespace {

using Navigation = BookTest;

std::vector<std::string> Messages() {
    return RecordedErrorMessages();
}

// Chapters of the book from (ID, first, last) triples.
void SetChapters(eBookRecord book, const std::vector<std::array<SInt32, 3>>& chapters) {
    eBookItemList list = GetRecordHandle(book, kBookChapters);
    while (CounteBookItems(list) > 0) {
        // Removal leaves the item alive, so its handle is fetched first and disposed after. Taking
        // index 0 each time lowers the count until the loop ends.
        Handle item = GeteBookItem(list, 0);
        RemoveeBookItem(list, 0);
        DisposeBookHandle(item);
    }
    // Added in the given order, not sorted, so that the repair sees them as they come.
    for (const auto& c : chapters) {
        // The block is cleared because only three words are set here; the others, the name handle
        // among them, must read as zero.
        Handle item = NewHandleClear(kChapterWords * 4);
        SetRecordWord(item, 0, c[0]);
        SetRecordWord(item, kChapterFirstOffset, c[1]);
        SetRecordWord(item, kChapterLastOffset, c[2]);
        InserteBookItem(list, item, CounteBookItems(list));
    }
    // The book keeps its chapter count in a word of its own, apart from the list, and the two have
    // to agree.
    SetRecordWord(book, kBookChapterCount, SInt32(chapters.size()));
}

// Gives section 13 pages with these last offsets (first offsets 0) in place of its one page.
void SetScriptPages(eBookRecord book, const std::vector<SInt32>& lastOffsets) {
    eBookItemList pages = GetRecordHandle(book, kBookPages);
    // Index 12 is the one page that a new book gives section 13.
    eBookPage first = GeteBookItem(pages, 12);
    SetRecordWord(first, kPageLastOffset, lastOffsets[0]);
    for (size_t n = 1; n < lastOffsets.size(); ++n) {
        eBookPage page = nullptr;
        Boolean created = 0;
        // All pages of the section share ID 13, so the page number serves as the key that orders
        // them. Forced in with key search, they follow the first page at indexes 13, 14 and so on.
        CreateNewPage(pages, 1, 13, 1, SInt32(n + 1), 0, lastOffsets[n], 0, &page, 1, &created);
        ASSERT_TRUE(created);
    }
    // One page was there before, so the book's count grows by one less than the number of offsets,
    // while the section's count is the full number. Two offsets take the book from 23 pages to 24
    // and the section to 2. Both are set before ValidatePages goes over the pages.
    const SInt32 added = SInt32(lastOffsets.size()) - 1;
    SetRecordWord(book, kBookPageCount, GetRecordWord(book, kBookPageCount) + added);
    SetRecordWord(GeteBookSectionByID(book, 13, nullptr), kSectionPageCount, SInt32(lastOffsets.size()));
    ValidatePages(book);
}

TEST_F(Navigation, ChaptersAreRepairedIntoOrder) {
    struct Case {
        const char* name;
        std::vector<std::array<SInt32, 3>> chapters;
        std::vector<std::array<SInt32, 3>> repaired;
    };
    // In the first row the second ID 3 becomes 3 + 1 = 4, and its first offset 5, which lies
    // before 10, becomes 10 + 1 = 11. A first offset equal to the previous one stays, as 7 does in
    // the last row. A script of 1000 bytes ends at offset 999, so 5000, 1200 and 1300 all become
    // 999.
    const Case cases[] = {
        {"a repeated ID and a first offset going back",
         {{3, 10, 20}, {3, 5, 30}},
         {{3, 10, 20}, {4, 11, 30}}},
        {"a last offset before the first", {{1, 50, 40}}, {{1, 50, 50}}},
        {"offsets past the script", {{1, 0, 5000}, {2, 1200, 1300}}, {{1, 0, 999}, {2, 999, 999}}},
        {"a chapter may start where the last one did", {{1, 7, 9}, {2, 7, 8}}, {{1, 7, 9}, {2, 7, 8}}},
    };
    for (const Case& c : cases) {
        eBookRecord book = MakeBook(1000);
        SetChapters(book, c.chapters);
        ValidateChapters(book);
        for (size_t i = 0; i < c.repaired.size(); ++i) {
            eBookChapter chapter = GeteBookChapter(book, nullptr, SInt32(i));
            EXPECT_EQ(GetRecordWord(chapter, 0), c.repaired[i][0]) << c.name << " chapter " << i;
            EXPECT_EQ(GetRecordWord(chapter, kChapterFirstOffset), c.repaired[i][1]) << c.name << " " << i;
            EXPECT_EQ(GetRecordWord(chapter, kChapterLastOffset), c.repaired[i][2]) << c.name << " " << i;
        }
        // MakeBook leaves the book in myeBookGlobal, so the global is cleared with the disposal
        // and holds no freed handle when the next row starts.
        DisposeeBook(book);
        myeBookGlobal = nullptr;
    }
}

TEST_F(Navigation, PagesAreRepairedToFollowOneAnother) {
    struct Case {
        const char* name;
        SInt32 scriptSize;
        std::vector<SInt32> lastOffsets;
        std::vector<std::array<SInt32, 2>> repaired;
    };
    // A page starts one past the end of the page before: after 399 comes 400, and a last offset of
    // 0 is raised to that start. Nothing passes the end of the script, so with 100 bytes the
    // second page would start at 100 but is held at 99. With an empty script everything stays at
    // 0.
    const Case cases[] = {
        {"a page ending before the previous", 1000, {399, 0}, {{0, 399}, {400, 400}}},
        {"three pages", 1000, {99, 199, 999}, {{0, 99}, {100, 199}, {200, 999}}},
        {"pages past the script", 100, {150, 300}, {{0, 99}, {99, 99}}},
        {"an empty script", 0, {10, 20}, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        eBookRecord book = MakeBook(c.scriptSize);
        SetScriptPages(book, c.lastOffsets);
        eBookSection section = GeteBookSectionByID(book, 13, nullptr);
        for (size_t n = 0; n < c.repaired.size(); ++n) {
            // Pages are looked up by their number within the section, which counts from 1, hence n
            // + 1.
            eBookPage page = GeteBookPageByID(book, nullptr, section, SInt32(n + 1), nullptr);
            ASSERT_NE(page, nullptr) << c.name;
            EXPECT_EQ(GetRecordWord(page, kPageNumber), SInt32(n + 1)) << c.name;
            EXPECT_EQ(GetRecordWord(page, kPageFirstOffset), c.repaired[n][0]) << c.name << " page " << n;
            EXPECT_EQ(GetRecordWord(page, kPageLastOffset), c.repaired[n][1]) << c.name << " page " << n;
        }
        DisposeeBook(book);
        myeBookGlobal = nullptr;
    }
}

TEST_F(Navigation, LookUpsByOffsetAndID) {
    eBookRecord book = MakeBook(1000);
    SetScriptPages(book, {99, 199});
    EXPECT_EQ(GetCharacterPageNumber(13, 150), 2);
    // The section's pages end at 199, so offset 250 is on none of them, although the script goes
    // on to 999.
    EXPECT_EQ(GetCharacterPageNumber(13, 250), -1);
    EXPECT_EQ(GetCharacterPageNumber(30, 10), 1) << "a missing section";
    EXPECT_EQ(GetSectionNumberPages(13), 2);
    // The result is the script's last offset, not its 1000 bytes, and it does not depend on the
    // pages, which stop at 199.
    EXPECT_EQ(GetSectionNumberChars(13), 999);
    EXPECT_EQ(GetSectionNumberChars(14), 0);
    EXPECT_EQ(GetSectionTextHandle(book, 13), myTextResource);
    EXPECT_EQ(GetSectionTextHandle(book, 31), nullptr);
    EXPECT_TRUE(Messages().empty());
    // The sections missing above, 30 and 31, were not reported by their look-ups. This one does
    // record a message: the IDs end at 24.
    EXPECT_EQ(GeteBookSectionByID(book, 25, nullptr), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"id too high in GeteBookSectionByID"}));
    SetChapters(book, {{1, 0, 499}, {2, 500, 999}});
    SInt32 index = -1;
    // Offset 700 lies in 500 to 999, the chapter with ID 2 at index 1.
    EXPECT_EQ(FindChapterIDByCharacter(book, 700, &index), 2);
    EXPECT_EQ(index, 1);
}

TEST_F(Navigation, GoingToASectionMakesItsPageAndChapterCurrent) {
    eBookRecord book = MakeBook(1000);
    // The position is moved away from section 13 first, and to a chapter the book does not have,
    // so that each of the three words has to be written by the call.
    SetRecordWord(book, kBookCurrentSection, 0);
    SetRecordWord(book, kBookCurrentPage, 0);
    SetRecordWord(book, kBookCurrentChapter, 5);
    // The arguments are section, chapter, page and character, with -1 for one not given. Sections
    // are asked for by ID and remembered by index, so 13 is stored as 12.
    ChangeToCharacter(13, -1, 1, -1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentSection), 12);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentPage), 12);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentChapter), 0);
    ChangeToCharacter(5, -1, -1, -1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentSection), 4);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentPage), 4);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Navigation, GoingToAChapterFindsItsPage) {
    eBookRecord book = MakeBook(1000);
    SetScriptPages(book, {399, 999});
    SetChapters(book, {{1, 0, 499}, {2, 500, 999}});
    ChangeToCharacter(13, -1, 1, -1);
    // Chapter 2 starts at 500, inside the second page, 400 to 999. That page is at index 13 of the
    // book.
    ChangeToCharacter(-1, 2, -1, -1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentChapter), 1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentPage), 13) << "the page that holds offset 500";
    // The section remembers its current page by number, counted from 1, while the book remembers
    // an index: the same page is 2 here and 13 there.
    EXPECT_EQ(GetRecordWord(GeteBookSectionByID(book, 13, nullptr), kSectionCurrentPage), 2);
    // The same chapter again changes nothing.
    SetRecordWord(book, kBookCurrentPage, 3);
    ChangeToCharacter(-1, 2, -1, -1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentPage), 3);
    // Back to chapter 1: the page that holds its last offset, 499.
    ChangeToCharacter(-1, 1, -1, -1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentChapter), 0);
    // Chapter 1 starts on the page at index 12, so 13 shows that the page was chosen by the last
    // offset.
    EXPECT_EQ(GetRecordWord(book, kBookCurrentPage), 13);
}

TEST_F(Navigation, APageAloneIsAPageOfTheCurrentSection) {
    eBookRecord book = MakeBook(1000);
    SetScriptPages(book, {399, 999});
    // The new book stands on section 13, so page 2 means that section's second page, index 13.
    ChangeToCharacter(-1, -1, 2, -1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GetRecordWord(book, kBookCurrentSection), 12);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentPage), 13);
    ChangeToCharacter(-1, -1, 3, -1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentPage), 13) << "a page the section does not have";
    // A character alone is refused with a message. The page that does not exist, just before,
    // changed nothing and recorded none.
    ChangeToCharacter(-1, -1, -1, 40);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ChangeToCHaracter charnum"}));
    // With nothing given at all the call does nothing, and the message count stays at 1.
    ChangeToCharacter(-1, -1, -1, -1);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(Navigation, EventsAreChosenInTheBookThePaletteEdits) {
    eBookRecord book = MakeBook(10);
    // Event numbers start at 1, so asking for 0 leaves the book on event 1, as a new book has it.
    ChangeToThisEvent(0, 0);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentEvent), 1);
    ChangeToThisEvent(4, 2);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentEvent), 4);
    // The second argument is kept four words after the event number.
    EXPECT_EQ(GetRecordWord(book, kBookCurrentEvent + 4), 2);
    gAddModifyEventSwitch = 1;
    ChangeToThisEvent(2, 1);
    EXPECT_EQ(GetRecordWord(book, kBookCurrentEvent), 4) << "the default events are edited; there are none";
}

} // namespace
