// Counting a text's words, their lines and its syllables a piece at a time: whatever the pieces, the records
// and totals are those of the whole count, and no piece walks more than it was given.
#include "text_measure_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

using CountsInPiecesTest = TextMeasureTest;

template <typename Record> std::vector<UInt8> BytesOf(Handle h) {
    if (!h) return {};
    return std::vector<UInt8>(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
}

TEST_F(CountsInPiecesTest, CountsMadeInPiecesOfAnySizeAreTheWholeCounts) {
    // Word ends, embedded periods and dashes, spoken signs, capitals, vowel pairs and a final e all fall
    // on a piece boundary with one of the sizes; the ends of the text stand for white space.
    const char* const texts[] = {
        "Good evening, and welcome. It's 9.30 p.m. in the U.S.A.\rThe well-known bridge - 4.5 million $ & "
        "more.",
        "Line one\r\nline two\r\n\r\nthree, said Lee; we'll see 3 - 1.\r",
        "  leading blanks, 50% off, wwwww and \"q\" and 'x' radio piano queue\r",
        "unbrokenwordwithoutanyspaceatalltoreachtheendofthetextsomewhere",
        "\x8E\x8F\x87t\xE9 na\x95ve caf\x8E r\x8Esum\x8E",
        "",
        ".",
        "a",
    };
    const SInt32 sizes[] = {1, 2, 3, 7, 64, std::numeric_limits<SInt32>::max()};
    for (const SInt32 bias : {0, 2}) {
        for (const char* text : texts) {
            SCOPED_TRACE(testing::Message() << "text \"" << text << "\" bias " << bias);
            if (we) WEDispose(we);
            we = nullptr;
            Layout(text, 120, bias);
            const SInt32 wordCount = Count(text);
            const SInt32 lineCount = AddLinesToWordLineStruct(words, we, bias);
            syllables = AddSyllablesToSyllableStruct(Bytes(script), SInt32(script.size()), syllables, words,
                                                     &syllableCount);
            const std::vector<UInt8> wholeWords = BytesOf<WordLineRec>(words);
            const std::vector<UInt8> wholeSyllables = BytesOf<SyllableRec>(syllables);
            const SInt32 length = SInt32(script.size());
            for (const SInt32 size : sizes) {
                SCOPED_TRACE(testing::Message() << "pieces of " << size);
                WordCountInPieces w;
                for (int piece = 0;; ++piece) {
                    ASSERT_LT(piece, 1000);
                    const SInt32 from = w.offset;
                    const bool done = ContinueCountingWords(w, Bytes(script), length, size);
                    ASSERT_LE(SInt64(w.offset) - from, SInt64(size));
                    if (done) break;
                }
                EXPECT_EQ(w.total, wordCount);
                WordLinesInPieces l;
                for (int piece = 0;; ++piece) {
                    ASSERT_LT(piece, 1000);
                    const SInt32 from = l.word;
                    const bool done = ContinueAddingLines(l, w.words, we, bias, size);
                    ASSERT_LE(SInt64(l.word) - from, SInt64(size));
                    if (done) break;
                }
                EXPECT_EQ(l.lines, lineCount);
                SyllableCountInPieces s;
                for (int piece = 0;; ++piece) {
                    ASSERT_LT(piece, 1000);
                    const SInt32 from = s.offset;
                    const bool done = ContinueCountingSyllables(s, Bytes(script), length, w.words, size);
                    ASSERT_LE(SInt64(s.offset) - from, SInt64(size));
                    if (done) break;
                }
                EXPECT_EQ(s.count, syllableCount);
                EXPECT_EQ(BytesOf<WordLineRec>(w.words), wholeWords);
                EXPECT_EQ(BytesOf<SyllableRec>(s.syllables), wholeSyllables);
                if (w.words) DisposeHandle(w.words);
                if (s.syllables) DisposeHandle(s.syllables);
            }
        }
    }
}

} // namespace
