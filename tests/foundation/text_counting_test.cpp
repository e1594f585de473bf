// Counting words, syllables and sentences: what a word is, where syllables begin and which word holds them,
// the sentinel records, recounting custom syllable times, and sentences with their paragraphs.
#include "text_measure_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using TextCountingTest = TextMeasureTest;

TEST_F(TextCountingTest, WordsAreRunsOfWordCharactersAndSpokenSigns) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    // A sign's neighbours decide whether it is a word. The spaced hyphen is dropped between
    // letters but spoken between digits, and the slash does the same in "and/or" and "1/2". A
    // point or apostrophe inside a word stays in it, while a closing point is left out, so "e.g."
    // gives "e.g".
    const Case cases[] = {
        {"don't", {"don't"}},
        {"3.14", {"3.14"}},
        {"well-known", {"well-known"}},
        {"a - b", {"a", "b"}},
        {"5 - 3", {"5", "-", "3"}},
        {"a & b", {"a", "&", "b"}},
        {"and/or 1/2", {"and", "or", "1", "/", "2"}},
        {"End. Next", {"End", "Next"}},
        {"e.g. this", {"e.g", "this"}},
        {"  two\twords\r", {"two", "words"}},
        {"50%", {"50", "%"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(Count(k.text), SInt32(k.words.size()));
        EXPECT_EQ(WordTexts(), k.words);
    }
}

TEST_F(TextCountingTest, WordRecordsCloseWithASentinelAndLeaveTheOtherFieldsZero) {
    Count("to be  or");
    const std::vector<WordLineRec> w = WordRecords();
    // Three words and the sentinel. Ends are exclusive: "be" covers offsets 3 and 4 and ends at 5.
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[1].start, 3);
    EXPECT_EQ(w[1].end, 5);
    EXPECT_EQ(WordLineArrayAccessor(words, 1, kWordIndex, nullptr, 0), 1);
    EXPECT_EQ(w[2].end, 9); // the text ends inside the word
    // The sentinel starts where the last word ends, here also the end of the text.
    EXPECT_EQ(w[3].start, 9);
    EXPECT_EQ(w[3].end, kArrayEndMark);
    EXPECT_EQ(w[3].firstSyllableTime, kArrayEndMark);
    // The sentinel's number (0) lives only in documents: the script document tests check it.

    EXPECT_EQ(Count("   "), 0);
    // A text without words still gets an array of one record, so readers can rely on finding the
    // sentinel. It starts at 0, not at the text's length of 3.
    ASSERT_EQ(GetHandleSize(words), Size(sizeof(WordLineRec)));
    const WordLineRec sentinel = WordLinesOf(words)[0];
    EXPECT_EQ(sentinel.start, 0);
    EXPECT_EQ(sentinel.end, kArrayEndMark);
    EXPECT_EQ(sentinel.firstSyllableTime, kArrayEndMark);
    EXPECT_EQ(sentinel.line, 0);
}

TEST_F(TextCountingTest, CountingWithoutAnOutHandleOnlyCounts) {
    // The out pointers may be null; the return value is then the whole result.
    EXPECT_EQ(CountWords(Bytes("one two"), 7, nullptr), 2);
    EXPECT_EQ(CountSentences(Bytes("One. Two."), 9, nullptr, nullptr), 2);
}

TEST_F(TextCountingTest, SyllablesFollowTheCountingRules) {
    struct Case {
        const char* text;
        SInt32 syllables;
    };
    // Capitals without a vowel sound are spelled out, so "WWF" is 3 + 3 + 1 = 7. In "3.14" the
    // point is spoken and counts one beside the three digits. The minus of "5 - 3" counts two,
    // giving 4, while the hyphen of "a - b" is no word and adds nothing.
    const Case cases[] = {
        {"make", 1},   {"table", 2}, {"me", 1},    {"be me", 2},     {"the", 1},   {"ball", 1},
        {"beyond", 2}, {"happy", 2}, {"yes", 1},   {"yes yes", 2},   {"video", 3}, {"create", 1},
        {"piano", 3},  {"USA", 3},   {"WWF", 7},   {"FBI agent", 5}, {"3.14", 4},  {"a & b", 3},
        {"x y", 2},    {"www", 9},   {"5 - 3", 4}, {"a - b", 2},     {"'t'", 1},   {"\"s\"", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Count(k.text);
        EXPECT_EQ(syllableCount, k.syllables);
        // The array holds one record more than the count, for the sentinel.
        EXPECT_EQ(SInt32(GetHandleSize(syllables) / sizeof(SyllableRec)), k.syllables + 1);
    }
}

TEST_F(TextCountingTest, SyllablesAreAttachedToTheirWordsAndTimedByTheRate) {
    Count("make a table");
    // A syllable is marked at a vowel letter, not at its first consonant: "make" at its a, offset
    // 1, and "table" at 8 and 11. The record covers that single character, so its end is its start
    // plus one.
    EXPECT_EQ(SyllableStarts(), (std::vector<SInt32>{1, 5, 8, 11}));
    const std::vector<SyllableRec> s = SyllableRecords();
    const SInt32 wordOf[] = {0, 1, 2, 2};
    const SInt32 inWord[] = {1, 1, 2, 2};
    for (SInt32 k = 0; k < 4; ++k) {
        EXPECT_EQ(SyllableArrayAccessor(syllables, k, kSyllableIndex, words), k);
        EXPECT_EQ(s[size_t(k)].end, s[size_t(k)].start + 1);
        EXPECT_EQ(s[size_t(k)].word, wordOf[k]);
        EXPECT_EQ(s[size_t(k)].syllablesInWord, inWord[k]);
        EXPECT_EQ(s[size_t(k)].syllablesOnLine, 4); // no lines attached: one line
        // The product is taken before the division, so the times are 0, 22, 45 and 67. Adding a
        // rounded step of 22 each time would drift to 66.
        EXPECT_EQ(s[size_t(k)].time, k * 3600 / 160);
    }
    EXPECT_EQ(s[4].start, 12);
    EXPECT_EQ(s[4].end, kArrayEndMark);
    EXPECT_EQ(s[4].time, kArrayEndMark);
    const std::vector<WordLineRec> w = WordRecords();
    EXPECT_EQ(w[0].firstSyllable, 0);
    EXPECT_EQ(w[1].firstSyllable, 1);
    EXPECT_EQ(w[2].firstSyllable, 2);
}

TEST_F(TextCountingTest, WordsWithoutSyllablesAreSkippedNotGivenTheNextWordsSyllables) {
    Count("Mr Dr Smith is");
    const std::vector<SyllableRec> s = SyllableRecords();
    ASSERT_EQ(syllableCount, 2);
    // "Mr" and "Dr" have no syllable of their own, so syllable 0 must pass over both and go to
    // "Smith". Handing out syllables word by word without looking at offsets would put it on word
    // 0.
    EXPECT_EQ(s[0].word, 2);
    EXPECT_EQ(s[1].word, 3);
    const std::vector<WordLineRec> w = WordRecords();
    EXPECT_EQ(w[0].firstSyllable, -1);
    EXPECT_EQ(w[1].firstSyllable, -1);
    EXPECT_EQ(w[2].firstSyllable, 0);
    EXPECT_EQ(w[3].firstSyllable, 1);
}

TEST_F(TextCountingTest, ARecountKeepsCustomSyllableTimesAndTheHandle) {
    Layout("one two three four five six", 100);
    Count("one two three four five six");
    // These times differ from the ones the rate would give, so a recount that timed the syllables
    // afresh would show.
    for (SInt32 k = 0; k < syllableCount; ++k)
        SyllableArraySetter(syllables, k, 1000 + 7 * k, kSyllableTime);
    const SyllableHdl kept = syllables;
    // The records are copied out because the recount writes into the same arrays.
    const std::vector<SyllableRec> before = SyllableRecords();
    const std::vector<WordLineRec> wordsBefore = WordRecords();

    // This global tells AddSyllablesToSyllableStruct to keep the syllables it is handed. The order
    // after it matters: the words are recounted, then given their lines, and only then are the
    // syllables matched to both.
    gSyllableArrayCustom = true;
    Relayout(60); // the lines change, the syllables stay
    CountWords(Bytes(script), SInt32(script.size()), &words);
    AddLinesToWordLineStruct(words, we, 0);
    SInt32 count = -1;
    syllables = AddSyllablesToSyllableStruct(Bytes(script), SInt32(script.size()), syllables, words, &count);
    EXPECT_EQ(syllables, kept);
    // The copied records include the sentinel, which the count leaves out.
    EXPECT_EQ(count, SInt32(before.size()) - 1);
    const std::vector<SyllableRec> after = SyllableRecords();
    for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(after[k].time, before[k].time);
        EXPECT_EQ(after[k].start, before[k].start);
    }
    // The recounted words still know their first syllables.
    for (size_t k = 0; k + 1 < wordsBefore.size(); ++k)
        EXPECT_EQ(WordLinesOf(words)[k].firstSyllable, wordsBefore[k].firstSyllable);
    // Line counts follow the new lines: every syllable's count is the number on its word's line.
    for (const SyllableRec& r : std::vector<SyllableRec>(after.begin(), after.end() - 1)) {
        // The expected number is counted afresh from the words' lines instead of being read from
        // any stored count. The comparison adds 1 for a syllable on the same line, itself
        // included, and the sentinel is left out of both loops.
        SInt32 onLine = 0;
        for (const SyllableRec& o : std::vector<SyllableRec>(after.begin(), after.end() - 1))
            onLine += WordLinesOf(words)[o.word].line == WordLinesOf(words)[r.word].line;
        EXPECT_EQ(r.syllablesOnLine, onLine);
    }
}

TEST_F(TextCountingTest, NoSyllableArrayWithoutWordsOrText) {
    Count("some text");
    SyllableHdl made = syllables;
    ASSERT_NE(made, nullptr);
    SInt32 count = -1;
    // Without words there is nothing to attach syllables to: the result is null even though an
    // array was passed in, and the count is set to 0. The result must replace the old handle.
    syllables = AddSyllablesToSyllableStruct(Bytes("x"), 1, syllables, nullptr, &count);
    EXPECT_EQ(syllables, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(RecordedErrorMessages().back(), "No WordLineHdl in AddSyllablesToSyllableStruct");
    syllables = AddSyllablesToSyllableStruct(Bytes(""), 0, nullptr, words, &count);
    EXPECT_EQ(syllables, nullptr);
}

TEST_F(TextCountingTest, ACountThatCannotGrowItsArrayStillCounts) {
    // 150 words are more than the first allocation holds, so the array has to grow once the count
    // is under way.
    std::string text;
    for (int k = 0; k < 150; ++k)
        text += "go ";
    FailNextAllocations(1);
    EXPECT_EQ(CountWords(Bytes(text), SInt32(text.size()), &words), 150);
    // A failed allocation costs the records but not the count. The caller gets a null handle, not
    // an array that stops partway, so it must test the handle and not the number returned.
    EXPECT_EQ(words, nullptr);
    SetAllocationFailureCountdown(1); // the first 100 records, then no growth
    EXPECT_EQ(CountWords(Bytes(text), SInt32(text.size()), &words), 150);
    SetAllocationFailureCountdown(-1);
    EXPECT_EQ(words, nullptr);
    // With allocation working again, the same null handle is filled as usual.
    Count(text);
    EXPECT_EQ(syllableCount, 150);
}

// A recount writes into the arrays of the count before it: whatever those held (a longer text, lines,
// syllables attached to words, fewer syllables or sentences than the new text has), the records come out
// as a count into no arrays at all makes them.
TEST_F(TextCountingTest, ARecountIntoTheOldArraysMatchesAFreshCount) {
    std::string longText, fewSyllables, manySyllables;
    for (int k = 0; k < 60; ++k)
        longText += "Line " + std::to_string(k) + ": it's the well-known 3.5% rise, e.g. U.S.A. & co.\r";
    // Both texts have 200 words, but the second has far more syllables. Counted one after the
    // other, they make the syllable array grow while the word array keeps its size.
    for (int k = 0; k < 200; ++k) {
        fewSyllables += "go. ";
        manySyllables += k % 2 ? "anniversary " : "Anniversary! ";
    }
    const std::string texts[] = {
        "The end.\r\rNew day, 7-2 at 9:30; don't  stop\n- now?",
        "a",
        "   ",
        longText,
        "\"Quoted\" 'words' w ww WWW IBM me be the",
        fewSyllables,
        manySyllables,
    };
    SentenceHdl sentences = nullptr;
    // Returns a copy with the sentinel included, since the next count writes into the same handle.
    // The handle is read without a null test, which works because even a blank text leaves one
    // record.
    const auto countSentences = [&](const std::string& text) {
        SInt32 paragraphs = 0;
        CountSentences(Bytes(text), SInt32(text.size()), &sentences, &paragraphs);
        const auto* s = reinterpret_cast<const SentenceRec*>(*sentences);
        return std::vector<SentenceRec>(s, s + GetHandleSize(sentences) / Size(sizeof(SentenceRec)));
    };
    Layout(longText, 200); // lines in the old records, for a recount to leave behind
    Count(longText);
    countSentences(longText);
    // The fresh arrays made at the end of a pass are the old arrays of the next, so the order of
    // the texts chooses what is left behind: "a" follows a longer text, and the long text follows
    // one without words.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::vector<SentenceRec> recountedSentences = countSentences(text);
        DisposeHandle(sentences);
        // The handle must be null before the second count, or it would write into memory already
        // disposed of.
        sentences = nullptr;
        const std::vector<SentenceRec> freshSentences = countSentences(text);
        ASSERT_EQ(recountedSentences.size(), freshSentences.size());
        for (size_t k = 0; k < freshSentences.size(); ++k)
            EXPECT_EQ(std::memcmp(&recountedSentences[k], &freshSentences[k], sizeof(SentenceRec)), 0)
                << "sentence " << k;
        Count(text);
        const std::vector<WordLineRec> recounted = WordRecords();
        // A text may leave no syllable array. An empty list stands for that, so the size check
        // also catches one count making an array where the other makes none.
        const std::vector<SyllableRec> recountedSyllables =
            syllables ? SyllableRecords() : std::vector<SyllableRec>{};
        DisposeHandle(words);
        words = nullptr;
        if (syllables) DisposeHandle(syllables);
        syllables = nullptr;
        Count(text);
        const std::vector<WordLineRec> fresh = WordRecords();
        ASSERT_EQ(recounted.size(), fresh.size());
        // The bytes are compared whole, so fields that no other test names count too, and a value
        // left over from the old record fails. The sizes are asserted first because the loop
        // indexes both lists.
        for (size_t k = 0; k < fresh.size(); ++k)
            EXPECT_EQ(std::memcmp(&recounted[k], &fresh[k], sizeof(WordLineRec)), 0) << "word " << k;
        const std::vector<SyllableRec> freshSyllables =
            syllables ? SyllableRecords() : std::vector<SyllableRec>{};
        ASSERT_EQ(recountedSyllables.size(), freshSyllables.size());
        for (size_t k = 0; k < freshSyllables.size(); ++k)
            EXPECT_EQ(std::memcmp(&recountedSyllables[k], &freshSyllables[k], sizeof(SyllableRec)), 0)
                << "syllable " << k;
    }
    DisposeHandle(sentences);
}

TEST_F(TextCountingTest, SentencesAndParagraphs) {
    const std::string text = "Hi there. How are you?  Fine!\rNew one. Last\r\r  x";
    SentenceHdl sentences = nullptr;
    SInt32 paragraphs = -1;
    ASSERT_EQ(CountSentences(Bytes(text), SInt32(text.size()), &sentences, &paragraphs), 6);
    EXPECT_EQ(paragraphs, 3);
    const SentenceRec* s = reinterpret_cast<const SentenceRec*>(*sentences);
    // Sentence ends leave out the closing mark: "Hi there" ends at 8, where the point stands.
    // "Last" has no mark and is closed by the line end at 43. The empty line after it makes no
    // paragraph, so x is in paragraph 2. For "New one" the last three values say paragraph 1, two
    // sentences in it, the first of them sentence 3.
    const SentenceRec expected[] = {
        {0, 8, 0, 0, 3, 0},   {10, 21, 1, 0, 3, 0}, {24, 28, 2, 0, 3, 0},
        {30, 37, 3, 1, 2, 3}, {39, 43, 4, 1, 2, 3}, {47, 48, 5, 2, 1, 5},
    };
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s[k].start, expected[k].start);
        EXPECT_EQ(s[k].end, expected[k].end);
        EXPECT_EQ(s[k].index, expected[k].index);
        EXPECT_EQ(s[k].paragraph, expected[k].paragraph);
        EXPECT_EQ(s[k].sentencesInParagraph, expected[k].sentencesInParagraph);
        EXPECT_EQ(s[k].firstOfParagraph, expected[k].firstOfParagraph);
    }
    EXPECT_EQ(s[6].start, 48);
    EXPECT_EQ(s[6].end, kArrayEndMark);

    // The handle from the count above is used again and shrinks to the sentinel alone. The pointer
    // s may be stale after this call, so the checks below go through the handle again.
    EXPECT_EQ(CountSentences(Bytes("    "), 4, &sentences, &paragraphs), 0);
    EXPECT_EQ(paragraphs, 0);
    ASSERT_EQ(GetHandleSize(sentences), Size(sizeof(SentenceRec)));
    EXPECT_EQ(reinterpret_cast<const SentenceRec*>(*sentences)[0].start, 0);
    EXPECT_EQ(reinterpret_cast<const SentenceRec*>(*sentences)[0].end, kArrayEndMark);
    DisposeHandle(sentences);
}

} // namespace
