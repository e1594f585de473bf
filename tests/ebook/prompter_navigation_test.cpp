// Navigation in the book moves the open prompter: the target character of a section or chapter is brought
// to the cue, as the prompter's own scroll-to-character puts it there.
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "textengine/text_engine.h"

#include "scroll/prompter_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PrompterNavigation : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        OpenAt(Rect{100, 100, 500, 700});
        std::string script;
        for (int i = 0; i < 200; ++i)
            script += "Line " + std::to_string(i) + " of the script, read aloud\r";
        SetScript(script);
        myeBookGlobal = CreateNeweBook(0);
        ASSERT_NE(myeBookGlobal, nullptr);
    }
    void TearDown() override {
        PrompterFixture::TearDown();
        gScrollCurrentPos = 0;
    }
    // Where the prompter's own move to the character puts the text, from the start.
    static double PositionFor(SInt32 offset) {
        const double saved = gScrollCurrentPos;
        ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), 0);
        ScrollScrollToCharacter(offset, 1);
        const double position = gScrollCurrentPos;
        ScrollScrollThisMuch(SInt32(saved - gScrollCurrentPos), 0);
        return position;
    }
};

TEST_F(PrompterNavigation, SectionAndChapterMovesScrollThePrompter) {
    const SInt32 middle = WELineToOffset(100, ScrollWEHandle);
    // Two chapters and two pages, split at line 100.
    eBookItemList chapters = GetRecordHandle(myeBookGlobal, kBookChapters);
    SetRecordWord(GeteBookChapter(myeBookGlobal, nullptr, 0), kChapterLastOffset, middle - 1);
    eBookChapter second = nullptr;
    Boolean created = 0;
    CreateNewChapter(chapters, 1, 2, 0, middle, ScriptSize() - 1, &second, 0, &created);
    SetRecordWord(myeBookGlobal, kBookChapterCount, 2);
    eBookItemList pages = GetRecordHandle(myeBookGlobal, kBookPages);
    SetRecordWord(GeteBookPage(myeBookGlobal, nullptr, 12), kPageLastOffset, middle - 1);
    eBookPage page = nullptr;
    CreateNewPage(pages, 1, 13, 1, 2, middle, ScriptSize() - 1, 0, &page, 1, &created);
    SetRecordWord(myeBookGlobal, kBookPageCount, 24);
    SetRecordWord(GeteBookSectionByID(myeBookGlobal, 13, nullptr), kSectionPageCount, 2);
    ValidatePages(myeBookGlobal);

    const double atStart = PositionFor(0);
    const double atMiddle = PositionFor(middle);
    ASSERT_LT(atMiddle, atStart);

    ChangeToCharacter(-1, 2, -1, -1);
    EXPECT_EQ(gScrollCurrentPos, atMiddle) << "forward to chapter 2";
    ChangeToCharacter(13, -1, 1, -1);
    EXPECT_EQ(gScrollCurrentPos, atStart) << "the script's section, page 1";
    ChangeToCharacter(-1, -1, 2, -1);
    EXPECT_EQ(gScrollCurrentPos, atMiddle) << "page 2 of the current section";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The new book has one page for the whole script; a second chapter made in it (its start typed into the
// chapter's From field, the first chapter left reaching to the script's end) is shown from its own start,
// and going back to the first shows the first again, not the page's part that belongs to the second.
TEST_F(PrompterNavigation, AChapterInsideAPageIsShownFromItsOwnStart) {
    const SInt32 middle = WELineToOffset(100, ScrollWEHandle);
    eBookItemList chapters = GetRecordHandle(myeBookGlobal, kBookChapters);
    eBookChapter second = nullptr;
    Boolean created = 0;
    CreateNewChapter(chapters, 1, 2, 0, middle, middle, &second, 0, &created);
    SetRecordWord(myeBookGlobal, kBookChapterCount, 2);
    ValidateChapters(myeBookGlobal);
    ASSERT_EQ(GetRecordWord(GeteBookChapter(myeBookGlobal, nullptr, 0), kChapterLastOffset),
              ScriptSize() - 1);
    const double atStart = PositionFor(0);
    const double atMiddle = PositionFor(middle);
    ASSERT_LT(atMiddle, atStart);

    const struct {
        SInt32 chapter;
        double position;
        const char* what;
    } moves[] = {{2, atMiddle, "forward to chapter 2, inside the one page"},
                 {1, atStart, "back to chapter 1, which the second one ends"},
                 {2, atMiddle, "forward to chapter 2 again"}};
    for (const auto& move : moves) {
        ChangeToCharacter(-1, move.chapter, -1, -1);
        EXPECT_EQ(gScrollCurrentPos, move.position) << move.what;
        EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookCurrentChapter), move.chapter - 1) << move.what;
        EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookCurrentPage), 12) << move.what << ": the one page";
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
