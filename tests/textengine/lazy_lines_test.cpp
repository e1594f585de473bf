// A long text laid out only as far as it is shown: the lines in view are real at once, the rest follow on
// demand or a piece at a time, and the finished line table is the one a full layout makes, edits included.
#include "layout_fixture.h"

#include "platform/unicode_layout.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using LineTable = std::vector<std::tuple<SInt32, SInt32, SInt16>>; // start, origin, ascent

// Paragraphs of one to several lines at the fixture's width, with a blank one now and then.
std::string LongText(bool finalReturn) {
    std::string text;
    for (int p = 0; p < 240; p++) {
        text += "Paragraph " + std::to_string(p) + ":";
        for (int w = 0; w < (p * 7) % 23; w++)
            text += " word" + std::to_string(w);
        text += p % 17 == 5 ? "\r\r" : "\r";
    }
    if (!finalReturn) text.pop_back();
    return text;
}

class LazyLinesTest : public LayoutTest {
  protected:
    void TearDown() override {
        gLazyLayoutLength = kLazyLayoutLength;
        gLongestLayoutPiece = kLongestLayoutPiece;
        LayoutTest::TearDown();
    }
    LineTable Table() {
        LineTable table;
        for (SInt32 i = 0; i <= Rec().lineCount; i++)
            table.emplace_back(Line(i).start, Line(i).origin, i < Rec().lineCount ? Line(i).ascent : 0);
        return table;
    }
    // The table a full layout of the record's present text makes, every paragraph laid out whole.
    LineTable FullTable() {
        const SInt32 piece = gLongestLayoutPiece;
        gLazyLayoutLength = 0;
        gLongestLayoutPiece = 1 << 30;
        gLayoutFormatFlag |= 1;
        EXPECT_EQ(WECalText(we), noErr);
        LineTable table = Table();
        gLazyLayoutLength = 1;
        gLongestLayoutPiece = piece;
        return table;
    }
    void Finish() {
        for (int pieces = 0; WEContinueLayout(700, we); pieces++)
            ASSERT_LT(pieces, 100000);
        EXPECT_FALSE(WEHasProvisionalLines(we));
    }
    SInt32 FirstProvisional() { return _WEFirstProvisionalLine(Rec()); }
};

TEST_P(LazyLinesTest, FinishedLayoutIsTheFullLayoutWhateverAskedForLinesFirst) {
    // Each way of reaching lines first leaves the same table once the rest is laid out.
    const struct {
        const char* name;
        bool finalReturn;
        SInt32 pointAt; // an offset asked for its point first (-1: none)
        SInt32 clickAt; // a height asked for its offset first (-1: none)
    } cases[] = {
        {"idle time only", true, -1, -1},
        {"a far offset's point", false, 9000, -1},
        {"a click far below", true, -1, 5000},
        {"the very end", false, 1 << 30, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = LongText(c.finalReturn);
        WESetSelection(0, Rec().textLength, 0, we);
        WEDelete(we);
        gLazyLayoutLength = 0;
        SetText(text);
        const LineTable full = Table();
        const SInt32 fullHeight = Rec().destRect.bottom - Rec().destRect.top;
        LongPoint fullPoint{}, lazyPoint{};
        if (c.pointAt >= 0) WEGetPoint(c.pointAt, 0, &fullPoint, nullptr, we);
        const LongPoint click{c.clickAt, 40};
        const SInt32 fullOffset = c.clickAt >= 0 ? WEGetOffset(&click, nullptr, we) : 0;

        gLazyLayoutLength = 1;
        ASSERT_EQ(WECalText(we), noErr);
        ASSERT_TRUE(WEHasProvisionalLines(we));
        // The view and one more view below it are laid out for real; far paragraphs are not.
        EXPECT_GE(Line(FirstProvisional()).origin, 2 * kViewHeight);
        EXPECT_LT(FirstProvisional(), SInt32(full.size()) / 2);
        if (c.pointAt >= 0) {
            WEGetPoint(c.pointAt, 0, &lazyPoint, nullptr, we);
            EXPECT_EQ(lazyPoint.v, fullPoint.v);
            EXPECT_EQ(lazyPoint.h, fullPoint.h);
        }
        if (c.clickAt >= 0) {
            EXPECT_EQ(WEGetOffset(&click, nullptr, we), fullOffset);
        }
        Finish();
        EXPECT_EQ(Table(), full);
        EXPECT_EQ(Rec().destRect.bottom - Rec().destRect.top, fullHeight);
    }
}

TEST_P(LazyLinesTest, EditsAmongProvisionalLinesEndAsAFullLayoutOfTheEditedText) {
    const struct {
        const char* name;
        SInt32 start, end; // selection replaced, from the text's start
        std::string typed;
    } cases[] = {
        {"typing far down", 8000, 8000, "inserted words and a\rnew paragraph "},
        {"deleting across the laid-out edge", 300, 7000, ""},
        {"replacing far down", 6000, 6400, "x"},
        {"deleting the end", 9000, 1 << 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WESetSelection(0, Rec().textLength, 0, we);
        WEDelete(we);
        gLazyLayoutLength = 1;
        SetText(LongText(true));
        ASSERT_TRUE(WEHasProvisionalLines(we));
        WESetSelection(c.start, std::min(c.end, Rec().textLength), 0, we);
        if (c.typed.empty())
            WEDelete(we);
        else
            WEInsert(c.typed.data(), SInt32(c.typed.size()), nullptr, nullptr, we, 0);
        Finish();
        const LineTable lazy = Table();
        EXPECT_EQ(lazy, FullTable());
    }
}

TEST_P(LazyLinesTest, EditsInTheMiddleKeepTheLinesAfterThemProvisional) {
    // An edit above the laid-out edge or among the provisional lines, with provisional lines left at the
    // end: the lines before the first provisional one are the full layout's, and from it on every line is
    // still one whole paragraph, however the edit moved the lines.
    const struct {
        const char* name;
        SInt32 start, end; // selection replaced
        std::string typed;
    } cases[] = {
        {"a paragraph typed in view", 20, 20, "new words\r"},
        {"paragraph ends deleted in view", 40, 200, ""},
        {"a paragraph typed among provisional lines", 6000, 6000, "more words\rand more"},
        {"paragraphs deleted among provisional lines", 5000, 5600, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WESetSelection(0, Rec().textLength, 0, we);
        WEDelete(we);
        gLazyLayoutLength = 1;
        SetText(LongText(true));
        const SInt32 edgeBefore = Line(FirstProvisional()).start;
        const SInt32 delta = SInt32(c.typed.size()) - (c.end - c.start);
        WESetSelection(c.start, c.end, 0, we);
        if (c.typed.empty())
            WEDelete(we);
        else
            WEInsert(c.typed.data(), SInt32(c.typed.size()), nullptr, nullptr, we, 0);

        const SInt32 first = FirstProvisional();
        ASSERT_LT(first, Rec().lineCount);
        ASSERT_GT(first, 0);
        const SInt32 edge = Line(first).start;
        // The edge moved with the text before it, and only onwards; an edit beyond it was laid out.
        EXPECT_GE(edge, c.start < edgeBefore ? edgeBefore + delta : c.start + SInt32(c.typed.size()));
        const UInt8* text = TextOf(Rec());
        EXPECT_EQ(text[edge - 1], 13);
        for (SInt32 i = first; i < Rec().lineCount; i++) {
            const SInt32 end = LineEnd(i);
            const UInt8* cr = std::find(text + Line(i).start, text + end, UInt8(13));
            EXPECT_EQ(cr, text + end - 1) << "line " << i;
        }
        const LineTable lazy = Table();
        const LineTable full = FullTable();
        ASSERT_GT(full.size(), size_t(first));
        EXPECT_EQ(LineTable(lazy.begin(), lazy.begin() + first),
                  LineTable(full.begin(), full.begin() + first));
        EXPECT_EQ(std::get<0>(full[size_t(first)]), edge);
    }
}

// Prose around a paragraph of 12,000 letters without a space: all of them different in turn, or all the same
// (where a letter typed or deleted moves every break after it, to the paragraph's end).
std::string TextWithAHugeParagraph(bool sameLetters) {
    std::string text = LongText(true).substr(0, 600);
    text = text.substr(0, text.rfind('\r') + 1);
    for (int i = 0; i < 12000; i++)
        text += sameLetters ? 'a' : char('a' + (i * 7) % 26);
    return text + "\r" + LongText(true).substr(0, 3000);
}

TEST_P(LazyLinesTest, LongParagraphsLaidOutInPiecesBreakAsWhole) {
    // Pieces are cut at lines of the whole paragraph: the lines, their heights and the caret's places are
    // the same as when each paragraph is laid out whole, for words, for letters without a space, justified.
    std::string prose;
    for (int w = 0; prose.size() < 9000; w++)
        prose += (w % 11 == 0 ? "Extraordinarily " : "word") + std::to_string(w) + (w % 5 ? " " : ", ");
    const struct {
        const char* name;
        std::string text;
        SInt8 alignment; // -2 left, 2 full
    } cases[] = {
        {"one long paragraph of words", "Short first.\r" + prose + "\rShort last.", -2},
        {"words, justified", prose + "\r", 2},
        {"letters without a space", TextWithAHugeParagraph(false), -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WESetSelection(0, Rec().textLength, 0, we);
        WEDelete(we);
        WESetAlignment(c.alignment, we);
        gLazyLayoutLength = 0;
        gLongestLayoutPiece = 1 << 30;
        SetText(c.text);
        const LineTable whole = Table();
        std::vector<LongPoint> wholePoints;
        for (SInt32 offset = 0; offset < Rec().textLength; offset += 997) {
            wholePoints.emplace_back();
            WEGetPoint(offset, 0, &wholePoints.back(), nullptr, we);
        }
        gLongestLayoutPiece = 500;
        gLayoutFormatFlag |= 1;
        ASSERT_EQ(WECalText(we), noErr);
        EXPECT_EQ(Table(), whole);
        for (SInt32 offset = 0, i = 0; offset < Rec().textLength; offset += 997, i++) {
            LongPoint point{};
            WEGetPoint(offset, 0, &point, nullptr, we);
            EXPECT_EQ(point.h, wholePoints[size_t(i)].h) << "offset " << offset;
            EXPECT_EQ(point.v, wholePoints[size_t(i)].v) << "offset " << offset;
        }
    }
    WESetAlignment(-2, we);
}

TEST_P(LazyLinesTest, ASharedOutLayoutOfManyPiecesEndsAsTheFullLayoutAndIsSoundBetweenShares) {
    // Shares of one to many pieces, small and large, with far lines asked for between them: after every
    // share the lines broken are the full layout's, the table runs in order to the text's end and the
    // height is the table's; at the end the table is the full layout's.
    const struct {
        const char* name;
        SInt32 characters, pieces;
        bool finalReturn;
        SInt32 askAt; // an offset whose point is asked for after the third share (-1: none)
    } cases[] = {
        {"one piece a share", 700, 1, true, -1},
        {"many small pieces", 300, 9, false, -1},
        {"pieces of a paragraph or less", 40, 25, true, 8000},
        {"one share for the whole text", 5000, 1000, false, -1},
        {"a far point asked for between shares", 900, 4, true, 1 << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WESetSelection(0, Rec().textLength, 0, we);
        WEDelete(we);
        gLazyLayoutLength = 0;
        SetText(LongText(c.finalReturn));
        const LineTable full = Table();
        const SInt32 fullHeight = Rec().destRect.bottom - Rec().destRect.top;
        gLazyLayoutLength = 1;
        ASSERT_EQ(WECalText(we), noErr);
        ASSERT_TRUE(WEHasProvisionalLines(we));
        int shares = 0;
        while (WEContinueLayoutFor(c.characters, 1'000'000'000, c.pieces, we)) {
            ASSERT_LT(++shares, 100000);
            if (shares == 3 && c.askAt >= 0) {
                LongPoint point{};
                WEGetPoint(std::min(c.askAt, Rec().textLength), 0, &point, nullptr, we);
            }
            const LineTable now = Table();
            const SInt32 real = FirstProvisional();
            ASSERT_LE(size_t(real), full.size());
            for (SInt32 i = 0; i < real; i++)
                ASSERT_EQ(now[size_t(i)], full[size_t(i)]) << "line " << i << " after share " << shares;
            for (size_t i = 1; i < now.size(); i++) {
                ASSERT_GT(std::get<0>(now[i]), std::get<0>(now[i - 1])) << "line " << i;
                ASSERT_GE(std::get<1>(now[i]), std::get<1>(now[i - 1])) << "line " << i;
            }
            ASSERT_EQ(std::get<0>(now.back()), Rec().textLength);
            ASSERT_EQ(Rec().destRect.bottom - Rec().destRect.top, _WETextHeight(Rec()));
        }
        EXPECT_FALSE(WEHasProvisionalLines(we));
        EXPECT_EQ(Table(), full);
        EXPECT_EQ(Rec().destRect.bottom - Rec().destRect.top, fullHeight);
    }
}

TEST_P(LazyLinesTest, AnEditInAHugeParagraphBreaksOnlyWhatIsShownAndEndsAsAFullLayout) {
    const struct {
        const char* name;
        SInt32 start, end; // from the start of the huge paragraph
        std::string typed;
    } cases[] = {
        {"a letter typed in view", 40, 40, "a"},
        {"letters deleted in view", 30, 33, ""},
        {"a return typed in view", 50, 50, "\r"},
        {"a space typed far down", 9000, 9000, " "},
    };
    // Pieces of many lines, and pieces too short to hold more than a line or two, which grow.
    for (const SInt32 piece : {500, 64})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(piece);
            WESetSelection(0, Rec().textLength, 0, we);
            WEDelete(we);
            gLazyLayoutLength = 1;
            gLongestLayoutPiece = piece;
            const std::string text = TextWithAHugeParagraph(true);
            SetText(text);
            Finish();
            const SInt32 paragraph = SInt32(text.find("aaaa"));
            const SInt32 paragraphEnd = SInt32(text.find('\r', size_t(paragraph)));
            WESetSelection(paragraph + c.start, paragraph + c.end, 0, we);
            const UInt64 reads = UnicodeBreakingReads();
            if (c.typed.empty())
                WEDelete(we);
            else
                WEInsert(c.typed.data(), SInt32(c.typed.size()), nullptr, nullptr, we, 0);
            // Well short of the paragraph's 12,000 letters, which laying it out whole reads at least once.
            if (!GetParam()) {
                EXPECT_LT(UnicodeBreakingReads() - reads, UInt64(10000));
            }

            // The lines were broken again a little past the edit and the view, not through the whole
            // paragraph.
            ASSERT_TRUE(WEHasProvisionalLines(we));
            const SInt32 first = FirstProvisional();
            EXPECT_GE(Line(first).origin, kViewHeight);
            EXPECT_GT(Line(first).start, paragraph + c.end);
            EXPECT_LT(Line(first).start, std::min(paragraph + c.end + 4000, paragraphEnd));
            const LineTable lazy = Table();
            // The rest follows in idle time, as a full layout of the edited text has it.
            Finish();
            const LineTable finished = Table();
            const LineTable full = FullTable();
            EXPECT_EQ(finished, full);
            ASSERT_GT(full.size(), size_t(first));
            EXPECT_EQ(LineTable(lazy.begin(), lazy.begin() + first),
                      LineTable(full.begin(), full.begin() + first));
        }
}

TEST_P(LazyLinesTest, ShortTextsAreLaidOutWhole) {
    gLazyLayoutLength = kLazyLayoutLength;
    SetText(LongText(true));
    EXPECT_FALSE(WEHasProvisionalLines(we));
    EXPECT_EQ(FirstProvisional(), Rec().lineCount);
}

INSTANTIATE_TEST_SUITE_P(Modes, LazyLinesTest, ::testing::Bool(), ModeName);

} // namespace
