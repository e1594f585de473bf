// A new book over the script: its lists and counts, the defaults of its records word by word, the book of
// defaults, and what the constructors do with an item that already exists.
#include "book_fixture.h"

#include <utility>

namespace {

using NewBook = BookTest;
using Words = std::vector<std::pair<SInt32, SInt32>>; // word, value

// A wrong word does not end the loop, so one run names every word of the record that differs.
void ExpectWords(Handle record, const Words& words, const char* what) {
    for (auto [word, value] : words)
        EXPECT_EQ(GetRecordWord(record, word), value) << what << " word " << word;
}

bool SameColor(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST_F(NewBook, TheEditedBookOverAThousandBytes) {
    eBookRecord book = MakeBook(1000);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(GetRecordWord(book, kBookSectionCount), 24);
    EXPECT_EQ(GetRecordWord(book, kBookPageCount), 23);
    EXPECT_EQ(GetRecordWord(book, kBookChapterCount), 1);
    EXPECT_EQ(IDs(GetRecordHandle(book, kBookSections)).size(), 24u);
    // Each section's first page index is its own index. There are 24 sections and 23 pages, so the
    // last section's index, 23, is one past the last page.
    for (SInt32 i = 0; i < 24; ++i) {
        eBookSection section = GeteBookSection(book, nullptr, i);
        EXPECT_EQ(GetRecordWord(section, 0), i + 1);
        EXPECT_EQ(GetRecordWord(section, 1), i == 12 ? 1 : 0) << "only the script's section is switched on";
        EXPECT_EQ(GetRecordWord(section, kSectionFirstPageIndex), i);
    }
    // A page carries the ID of its section and number 1 within it. Only the script's page, at
    // index 12, has a range: 1000 bytes end at offset 999.
    for (SInt32 i = 0; i < 23; ++i) {
        eBookPage page = GeteBookPage(book, nullptr, i);
        EXPECT_EQ(GetRecordWord(page, 0), i + 1);
        EXPECT_EQ(GetRecordWord(page, kPageNumber), 1);
        EXPECT_EQ(GetRecordWord(page, kPageFirstOffset), 0);
        EXPECT_EQ(GetRecordWord(page, kPageLastOffset), i == 12 ? 999 : 0);
        EXPECT_EQ(GetRecordWord(page, kPageElementCount), 1) << "every page has its first element";
    }
    eBookChapter chapter = GeteBookChapter(book, nullptr, 0);
    ExpectWords(chapter, {{0, 1}, {kChapterFirstOffset, 0}, {kChapterLastOffset, 999}}, "chapter");
    // The current section and page are indexes, 12 for ID 13. The last three words hold handles,
    // and zero means that the edited book has no text, no UPC and no first media list of its own;
    // the book of defaults has them.
    ExpectWords(book,
                {{0, 0},
                 {1, 1},
                 {2, 0},
                 {5, 0},
                 {6, 200},
                 {7, 14},
                 {8, 1},
                 {11, 1},
                 {12, 13},
                 {13, 5},
                 {kBookCurrentSection, 12},
                 {kBookCurrentPage, 12},
                 {kBookCurrentChapter, 0},
                 {kBookCurrentEvent, 1},
                 {kBookHighlightCount, 1},
                 {kBookSettingsCount, 1},
                 {33, 0},
                 {51, 0},
                 {56, 1},
                 {61, 1},
                 {kBookGameCount, 1},
                 {kBookPullTabCount, 1},
                 {kBookFlapCount, 1},
                 {65, 0},
                 {68, 8},
                 {69, 5},
                 {83, 1},
                 {kBookText, 0},
                 {kBookUPC, 0},
                 {kBookMediaLists, 0}},
                "book");
    // The templates have IDs 0 to 32, which is why automatic element IDs begin at 33.
    EXPECT_EQ(IDs(GetRecordHandle(book, kBookTemplateElements)).size(), 33u);
    EXPECT_EQ(IDs(GetRecordHandle(book, kBookTemplateElements)).back(), 32);
    // A text entry is three words wide and starts with its own number, so entry 2 begins six words
    // after the first.
    for (SInt32 n = 0; n < kBookTextEntryCount; ++n)
        EXPECT_EQ(GetRecordWord(book, kBookTextEntries + 3 * n), n);
    for (SInt32 n = 1; n <= kEventNumberCount; ++n) {
        eBookEvent event = GeteBookEvent(book, nullptr, n, 0);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(GetRecordWord(event, kEventNumber), n);
    }
}

// The last offset is otherwise the size less one. For an empty script that would be -1, and it is
// held at 0.
TEST_F(NewBook, AnEmptyScriptEndsAtOffsetZero) {
    eBookRecord book = MakeBook(0);
    EXPECT_EQ(GetRecordWord(GeteBookChapter(book, nullptr, 0), kChapterLastOffset), 0);
    EXPECT_EQ(GetRecordWord(GeteBookPage(book, nullptr, 12), kPageLastOffset), 0);
    EXPECT_EQ(GetSectionNumberChars(13), 0);
}

TEST_F(NewBook, RecordsCarryTheirDefaultTables) {
    eBookRecord book = MakeBook(100);
    eBookEvent event = GeteBookEvent(book, nullptr, 3, 0);
    ExpectWords(event, {{0, 0}, {1, 3}, {2, 13}, {6, 1}, {7, 0}, {8, 4}, {9, 0}, {11, 1}, {12, 1}}, "event");
    // 40000 does not fit a signed half word, which would read as -25536, so it is compared
    // unsigned.
    EXPECT_EQ(UInt16(GetRecordHalf(event, 10, 0)), 40000);
    EXPECT_EQ(GetRecordHalf(event, 10, 1), 0);

    eBookAction action = GetRecordHandle(event, kEventAction);
    ASSERT_NE(action, nullptr);
    // 260 bytes are 65 words, so word 64 in the table below is the action's last.
    EXPECT_EQ(GetHandleSize(action), 260);
    ExpectWords(action, {{0, 2},   {1, 1},   {2, 13},  {3, 1},   {4, 1},  {9, 2},  {10, 15}, {15, 10},
                         {16, 3},  {24, 9},  {25, 15}, {29, 75}, {30, 4}, {32, 8}, {33, 30}, {37, 10},
                         {41, 10}, {44, 13}, {47, 8},  {48, 8},  {49, 3}, {52, 5}, {53, 1},  {54, 0},
                         {56, 1},  {57, 0},  {60, 1},  {61, 0},  {64, 0}},
                "event action");
    const Rect rect = GetRecordRect(action, kActionRect);
    EXPECT_EQ(rect.bottom, 100);
    EXPECT_EQ(rect.right, 100);
    EXPECT_EQ(GetRecordHalf(action, 31, 0), 15);
    EXPECT_TRUE(SameColor(GetRecordColor(action, kActionColors, 1), {0xFFFF, 0xFFFF, 0xFFFF}));

    eBookPage page = GeteBookPage(book, nullptr, 12);
    ExpectWords(page, {{4, 4}, {kPageBottomElement, 0}, {kPageTopElement, 0}}, "page");
    EXPECT_TRUE(SameColor(GetRecordColor(page, kPageColor), {0xFFFF, 0xFFFF, 0xFFFF}));
    eBookElement element = GeteBookElement(book, nullptr, page, 0);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(GetHandleSize(element), 776);
    ExpectWords(element,
                {{0, 0},   {1, 1},  {6, 1},  {8, 10}, {11, 130},        {15, 19}, {21, 50}, {29, 1}, {31, 8},
                 {35, 3},  {39, 3}, {43, 3}, {47, 6}, {52, 0x3fffffff}, {56, 50}, {57, -1}, {58, 0}, {59, -1},
                 {60, 19}, {72, 3}, {75, 4}, {78, 3}, {79, -3},         {87, 1},  {108, 4}},
                "element");
    // The element holds its page's handle itself, not an ID or index.
    EXPECT_EQ(GetRecordHandle(element, kElementPage), page);
    // The fourteen halves fill words 88 to 94, two to a word. Number 5 is word 88 + 5 / 2 = 90,
    // half 5 % 2 = 1.
    const SInt16 halves[14] = {1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0};
    for (SInt32 i = 0; i < 14; ++i)
        EXPECT_EQ(GetRecordHalf(element, 88 + i / 2, i % 2), halves[i]) << "half " << i;
    const RGBColor colors[6] = {{0, 0, 0},      {0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF, 0},
                                {0, 0, 0xFFFF}, {0xFFFF, 0, 0},           {0, 0xFFFF, 0}};
    for (SInt32 i = 0; i < 6; ++i)
        EXPECT_TRUE(SameColor(GetRecordColor(element, kElementColors, i), colors[i])) << "colour " << i;
    EXPECT_EQ(GetRecordRect(element, kElementSecondRect).right, 50);
    EXPECT_EQ(GetRecordString(element, kElementText), "Default Text");
    EXPECT_EQ(GetRecordString(element, kElementName), "");
    // An element's action differs from an event's: word 0 is 1 instead of 2, word 48 is 9 instead
    // of 8, and the second colour is 1 in each channel, nearly black, instead of white.
    eBookAction own = GetRecordHandle(element, kElementAction);
    ExpectWords(own, {{0, 1}, {47, 8}, {48, 9}}, "element action");
    EXPECT_TRUE(SameColor(GetRecordColor(own, kActionColors, 1), {1, 1, 1}));

    ExpectWords(GeteBookSection(book, nullptr, 4), {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 4}}, "section");
    Handle settings = GeteBookItem(GetRecordHandle(book, kBookSettings), 0);
    ExpectWords(settings, {{2, 0}, {3, 1}, {6, 1}, {7, 100}, {8, 0}}, "settings");
    Handle highlight = GeteBookItem(GetRecordHandle(book, kBookHighlights), 0);
    EXPECT_TRUE(SameColor(GetRecordColor(highlight, 2), {0xFFFF, 0xFFFF, 0}));
}

TEST_F(NewBook, TheBookOfDefaultsHoldsFallbacksOnly) {
    // The script size is set before the book is made, since the page's last offset comes from it:
    // 50 bytes give 49.
    SetScriptSize(50);
    defaulteBook = CreateNeweBook(1);
    eBookRecord book = defaulteBook;
    // The counts are 0 although the lists hold items. The checks below therefore take the items
    // straight from the lists.
    for (SInt32 word : {kBookHighlightCount, kBookSettingsCount, kBookChapterCount, kBookSectionCount,
                        kBookPageCount, kBookMediaCounts, kBookMediaCounts + 18})
        EXPECT_EQ(GetRecordWord(book, word), 0) << "count word " << word;
    for (SInt32 kind = 0; kind < kMediaKindCount; ++kind) {
        eBookMedia media = GeteBookItem(GetRecordHandle(book, kBookMediaLists + kind), 0);
        ASSERT_NE(media, nullptr);
        EXPECT_EQ(GetRecordWord(media, 2), 128);
        EXPECT_EQ(GetRecordWord(media, kMediaKind), kind);
    }
    Handle text = GetRecordHandle(book, kBookText);
    ASSERT_NE(text, nullptr);
    // The length 11 takes in the zero byte after the ten digits, which is part of the stored text.
    EXPECT_EQ(std::string(*text, size_t(GetHandleSize(text))), std::string("0123456789", 11));
    EXPECT_EQ(GetHandleSize(GetRecordHandle(book, kBookUPC)), 17);
    eBookPage page = GeteBookItem(GetRecordHandle(book, kBookPages), 0);
    EXPECT_EQ(GetRecordWord(page, 0), 13);
    EXPECT_EQ(GetRecordWord(page, kPageLastOffset), 49);
    // Fallbacks: an index the edited book does not count gives the first item of the defaults.
    MakeBook(50);
    EXPECT_EQ(GeteBookPage(myeBookGlobal, defaulteBook, 40), page);
    EXPECT_EQ(GeteBookPage(myeBookGlobal, nullptr, 40), nullptr);
}

TEST_F(NewBook, AConstructorResetsAnExistingItemOrForcesASecond) {
    eBookRecord book = MakeBook(100);
    eBookItemList chapters = GetRecordHandle(book, kBookChapters);
    eBookChapter first = GeteBookChapter(book, nullptr, 0);
    SetRecordWord(first, kChapterLastOffset, 5);
    SetRecordHandle(first, kChapterName, NewHandle(4));
    eBookChapter found = nullptr;
    // This starts as 1, so the call has to write 0 to show that it found the chapter.
    Boolean created = 1;
    // Without force, ID 1 finds the first chapter and sets it back to its defaults with the
    // offsets given. The handle stays the same, so pointers to the chapter held elsewhere remain
    // good.
    EXPECT_EQ(CreateNewChapter(chapters, 1, 1, 0, 0, 99, &found, 0, &created), chapters);
    EXPECT_EQ(found, first);
    EXPECT_FALSE(created);
    EXPECT_EQ(GetRecordWord(first, kChapterLastOffset), 99);
    EXPECT_EQ(GetRecordHandle(first, kChapterName), nullptr) << "the old name went with the reset";
    // With force a second chapter is made under the same ID, and the first stays in the list.
    CreateNewChapter(chapters, 1, 1, 0, 0, 99, &found, 1, &created);
    EXPECT_TRUE(created);
    EXPECT_EQ(IDs(chapters), (std::vector<SInt32>{1, 1}));
    // CreateNewChapter is handed the list and not the book, so the book's count is brought up to
    // the list's two chapters here.
    SetRecordWord(book, kBookChapterCount, 2);
}

TEST_F(NewBook, CopiesOwnTheirHandles) {
    eBookRecord book = MakeBook(100);
    eBookEvent source = GeteBookEvent(book, nullptr, 1, 0);
    eBookEvent destination = GeteBookEvent(book, nullptr, 2, 0);
    // Events start with ID 0, so 77 tells a kept ID from one copied over.
    SetRecordWord(destination, 0, 77);
    // The text hangs on the action, which hangs on the event, so the copy has to go two levels
    // down.
    SetRecordHandle(GetRecordHandle(source, kEventAction), kActionText, CreateNewText());
    // The destination's own action goes: the leak check at exit would see it otherwise.
    CopyeBookEvent(source, destination);
    EXPECT_EQ(GetRecordWord(destination, 0), 77) << "the destination keeps its ID";
    EXPECT_EQ(GetRecordWord(destination, kEventNumber), 1);
    eBookAction copied = GetRecordHandle(destination, kEventAction);
    ASSERT_NE(copied, nullptr);
    // Copy and source must not share a handle: disposing both records would free it twice, and
    // editing one would change the other.
    EXPECT_NE(copied, GetRecordHandle(source, kEventAction));
    Handle text = GetRecordHandle(copied, kActionText);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text, GetRecordHandle(GetRecordHandle(source, kEventAction), kActionText));

    eBookItemList templates = GetRecordHandle(book, kBookTemplateElements);
    eBookElement from = GeteBookItem(templates, 3);
    eBookElement to = GeteBookItem(templates, 4);
    // The source gets data to be duplicated, and the destination gets data that the source lacks,
    // so the copy has both a handle to copy and an old one to let go.
    SetRecordHandle(from, kElementFirstData, NewHandle(8));
    SetRecordHandle(to, kElementSecondData, NewHandle(8));
    CopyElement(from, to);
    // A template's ID equals its index, so 4 is the destination's own ID and not the source's 3.
    EXPECT_EQ(GetRecordWord(to, 0), 4);
    EXPECT_NE(GetRecordHandle(to, kElementFirstData), nullptr);
    EXPECT_NE(GetRecordHandle(to, kElementFirstData), GetRecordHandle(from, kElementFirstData));
    EXPECT_NE(GetRecordHandle(to, kElementAction), GetRecordHandle(from, kElementAction));
}

} // namespace
