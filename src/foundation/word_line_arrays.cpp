// The word-line array's growth, its line fields taken from the text engine, and its accessors.
#include "foundation/word_line_arrays.h"

#include "foundation/checked_wrappers.h"
#include "foundation/error_dialog.h"

#include <algorithm>

namespace {

// Answers questions about the word-line array, a handle of word records in text order closed by a
// sentinel, and grows that array and the syllable array. Searches by offset are binary and rest on
// the words being in order; searches by line rest on the line number never falling and on each
// word carrying its line's word count. Words reach their syllables through the index of their
// first one. The count of words comes from the handle's size, so it is right only once the array
// has been cut to its words and sentinel.
constexpr SInt32 kGrowthStep = 100;

// The 1 answered here is passed on by the callers as their own result.
SInt32 ReportWordLine(const char* message) {
    DoErrorMessageText(message);
    return 1;
}

// The word with start <= offset < end, or -1; words never overlap and come in order.
SInt32 FindWordContaining(const WordLineRec* w, SInt32 count, SInt32 offset) {
    // The first word starting after the offset; only the one before it can hold the offset.
    const WordLineRec* after =
        std::upper_bound(w, w + count, offset, [](SInt32 o, const WordLineRec& r) { return o < r.start; });
    if (after == w) return -1;
    const SInt32 k = SInt32(after - w) - 1;
    // The offset may fall between words: with words 0-5 and 6-9, offset 5 picks word 0, but 5 is
    // not below its end, so the answer is -1.
    return offset < w[k].end ? k : -1;
}

// The last word whose start <= offset, or -1 before the first word.
SInt32 FindLastWordStartingBy(const WordLineRec* w, SInt32 count, SInt32 offset) {
    const WordLineRec* after =
        std::upper_bound(w, w + count, offset, [](SInt32 o, const WordLineRec& r) { return o < r.start; });
    return SInt32(after - w) - 1;
}

// Steps back one word at a time, which works because a line's words stand together.
SInt32 FirstWordOfLineAt(const WordLineRec* w, SInt32 word) {
    while (word > 0 && w[word - 1].line == w[word].line)
        --word;
    return word;
}

SInt32 FirstWordOfLineNumber(const WordLineRec* w, SInt32 count, SInt32 line) {
    SInt32 word = 0;
    // Freshly counted words have 0 words on line until the line fields are filled in; the step of
    // at least 1 keeps the loop moving.
    while (word < count && w[word].line < line)
        word += std::max(SInt32(1), w[word].wordsOnLine);
    return std::min(word, count - 1);
}

// The line's syllable total is kept in its syllable records, so the first word from here on that
// has a syllable supplies it. Words earlier on the line are not looked at.
SInt32 SyllablesOnWordLine(const WordLineRec* w, SInt32 count, SInt32 word, SyllableHdl syllables) {
    const SInt32 syllableCount = CountSyllableRecords(syllables);
    for (SInt32 k = word; k < count && w[k].line == w[word].line; ++k) {
        const SInt32 first = w[k].firstSyllable;
        if (first >= 0) return first < syllableCount ? SyllablesOf(syllables)[first].syllablesOnLine : 0;
    }
    return 0;
}

} // namespace

// The caller must put the answer in place of its old handle, which is gone after a failure.
Handle NeedMoreRecords(Handle records, SInt32 wanted, Size recordSize) {
    if (!records) return MyNewHandleClear(std::max(kGrowthStep, wanted) * recordSize, 0);
    const SInt32 current = GetHandleSize(records) / recordSize;
    if (current >= wanted) return records;
    // With 100 records, a wish for 101 gives 200 and a wish for 350 gives 350.
    SetHandleSize(records, std::max(current + kGrowthStep, wanted) * recordSize);
    if (MemError() != noErr) {
        MyDisposeHandle(records, ORVALIS_HERE);
        return nullptr;
    }
    return records; // the platform zeroes the bytes a handle grows by
}

WordLineHdl NeedMoreWordLines(WordLineHdl words, SInt32 wanted) {
    return NeedMoreRecords(words, wanted, sizeof(WordLineRec));
}

SyllableHdl NeedMoreSyllables(SyllableHdl syllables, SInt32 wanted) {
    return NeedMoreRecords(syllables, wanted, sizeof(SyllableRec));
}

// Three words and the sentinel take 128 bytes, 4 records, so the answer is 3. An empty handle
// would give -1 and is held at 0.
SInt32 CountWordLineRecords(WordLineHdl words) {
    return words ? std::max(SInt32(0), GetHandleSize(words) / SInt32(sizeof(WordLineRec)) - 1) : 0;
}

SInt32 CountSyllableRecords(SyllableHdl syllables) {
    return syllables ? std::max(SInt32(0), GetHandleSize(syllables) / SInt32(sizeof(SyllableRec)) - 1) : 0;
}

SInt32 WordLineArrayAccessor(WordLineHdl words, SInt32 argument, SInt16 selector, SyllableHdl syllables,
                             SInt32 bias) {
    if (!words) return ReportWordLine("No WordLineHdl in WordLineArrayAccessor");
    const SInt32 count = CountWordLineRecords(words);
    // A bare pointer into the handle's block, good only while the handle is not resized.
    const WordLineRec* w = WordLinesOf(words);
    // The selectors by offset and the word count are left out, since they deal with any argument
    // and with an empty array themselves.
    if (selector >= kWordStart && selector <= kLastWordOfLine) {
        // A line number past the last word's line still has an answer (the last word); any argument
        // that would read outside the array has the neutral one.
        const bool byLine = selector == kFirstWordOfLine || selector == kLastWordOfLine;
        if (argument < 0 || count == 0 || (!byLine && argument >= count))
            return ReportWordLine("Word count too high in WordLineArrayAccessor");
    }
    switch (selector) {
    case kWordStart:
        return w[argument].start + bias;
    case kWordEnd:
        return w[argument].end + bias;
    case kWordIndex:
        return RecordNumber(argument, count);
    case kWordsOnLine:
        return w[argument].wordsOnLine;
    case kWordFirstSyllable:
        return w[argument].firstSyllable;
    case kWordFirstSyllableTime:
        return w[argument].firstSyllableTime;
    case kWordLineStart:
        return w[argument].lineStart;
    case kWordLineEnd:
        return w[argument].lineEnd;
    case kWordLine:
        return w[argument].line;
    case kWordReserved:
        return 0; // documents' reserved field, never kept
    case kWordSyllables: {
        const SInt32 first = w[argument].firstSyllable;
        // A null syllable handle counts 0 records, so it is caught here before it is read.
        if (first < 0 || first >= CountSyllableRecords(syllables)) return 0;
        return SyllablesOf(syllables)[first].syllablesInWord;
    }
    case kWordFirstOfLine:
        return FirstWordOfLineAt(w, argument);
    case kWordLineSyllables:
        return syllables ? SyllablesOnWordLine(w, count, argument, syllables) : 0;
    case kFirstWordOfLine:
        return FirstWordOfLineNumber(w, count, argument);
    case kLastWordOfLine: {
        const SInt32 first = FirstWordOfLineNumber(w, count, argument);
        return std::min(first + w[first].wordsOnLine - 1, count - 1);
    }
    case kWordAtOffset:
        return FindWordContaining(w, count, argument);
    case kWordAtOrAfterOffset: {
        // With words 0-5 and 6-9, offset 3 gives word 0, offset 5 gives word 1, and offset 9 gives
        // -1 because no word follows.
        const SInt32 k = FindLastWordStartingBy(w, count, argument);
        if (k < 0) return 0;
        if (argument < w[k].end) return k;
        return k + 1 < count ? k + 1 : -1;
    }
    case kWordAtOrBeforeOffset:
        // The empty array is tested first, as its first record would be the sentinel.
        if (count == 0 || argument < w[0].start) return -1;
        if (argument >= w[count - 1].end) return count - 1;
        return FindLastWordStartingBy(w, count, argument);
    case kWordCount:
        return count - bias;
    default:
        return ReportWordLine("Bad accessor in WordLineArrayAccessor");
    }
}

// An offset just past a word still finds that word, unlike kWordAtOffset. The index is stored even
// when the word lies on another line, and left untouched when no word is found.
SInt32 WordsThisLine(WordLineHdl words, SInt32 line, SInt32 offset, SInt32* word) {
    if (!words) return ReportWordLine("No WordLineHdl in WordsThisLine");
    const SInt32 count = CountWordLineRecords(words);
    const WordLineRec* w = WordLinesOf(words);
    const WordLineRec* found =
        std::lower_bound(w, w + count, offset, [](const WordLineRec& r, SInt32 o) { return r.end < o; });
    if (found == w + count) return 0;
    if (word) *word = SInt32(found - w);
    return found->line == line ? found->wordsOnLine : 0;
}

// Measures from the first syllable of the starting word: with first syllables 0, 2, 3 and 5, word
// 0 and n 2 give word 2, the first more than 2 on.
SInt32 FindWordAtSyllable(WordLineHdl words, SInt32 word, SInt32 n, SInt32* start, SInt32* end) {
    if (!words) return ReportWordLine("No WordLineHdl in FindWordAtSyllable");
    const SInt32 count = CountWordLineRecords(words);
    if (word < 0 || word >= count) return ReportWordLine("Word count too high in FindWordAtSyllable");
    const WordLineRec* w = WordLinesOf(words);
    SInt32 from = word;
    if (w[word].firstSyllable < 0) {
        while (from < count && w[from].line == w[word].line)
            ++from;
        // On the last line there is no next line, so the search starts at the last word.
        from = std::min(from, count - 1);
    }
    const UInt32 base = UInt32(w[from].firstSyllable);
    SInt32 found = count - 1;
    for (SInt32 k = from; k < count; ++k)
        if (UInt32(w[k].firstSyllable) - base > UInt32(n)) {
            found = k;
            break;
        }
    if (start) *start = w[found].start;
    if (end) *end = w[found].end;
    return found;
}
