// Reading the syllable array: its accessors and setter, the line counts of its records, the searches of the
// syllable-sync window, and the time at a text offset.
#include "foundation/syllable_arrays.h"

#include "foundation/error_dialog.h"

#include <algorithm>

namespace {

// Answers questions about an array of syllable records, which tie stretches of text to words,
// times and counts. One sentinel follows the records; it may be read by index but the searches
// leave it out. Searches by offset are binary and lean on ordered starts, while searches by time
// go through the records one by one. UpdateLinesInSyllableStruct works out the line counts that
// SyllablesThisLine and the accessor hand back, so it has to run again after words move to other
// lines. Bad calls show a message, and functions with a result then return a fixed number.
SInt32 ReportSyllable(const char* message) {
    DoErrorMessageText(message);
    return 1;
}

// The first syllable whose start >= offset, or count when none. Counting, splitting, joining and the
// repair pass keep the starts in order.
SInt32 FirstSyllableFrom(const SyllableRec* s, SInt32 count, SInt32 offset) {
    // With starts 0, 5 and 9, offset 5 gives 1, offset 6 gives 2 and offset 10 gives 3, the count.
    return SInt32(
        std::lower_bound(s, s + count, offset, [](const SyllableRec& r, SInt32 o) { return r.start < o; }) -
        s);
}

// This is the syllable starting at or after the offset, not the one around it. Past the last start
// it is the last syllable, and -1 when there are none.
SInt32 SyllableAtOffset(const SyllableRec* s, SInt32 count, SInt32 offset) {
    const SInt32 k = FirstSyllableFrom(s, count, offset);
    return k < count ? k : count - 1;
}

// Times may be the user's own and out of order until repaired, so they are searched in order.
SInt32 SyllableAtTime(const SyllableRec* s, SInt32 count, SInt32 time) {
    for (SInt32 k = 0; k < count; ++k)
        if (s[k].time >= time) return k;
    return count - 1;
}

SInt32 NearestSyllableOfWord(const SyllableRec* s, SInt32 count, SInt32 offset, WordLineHdl words) {
    SInt32 k = SyllableAtOffset(s, count, offset);
    if (!words || k < 0) return k;
    const SInt32 wordCount = CountWordLineRecords(words);
    const WordLineRec* w = WordLinesOf(words);
    auto wordStart = [&](SInt32 syllable) {
        const SInt32 word = s[syllable].word;
        return word >= 0 && word < wordCount ? w[word].start : s[syllable].start;
    };
    // An offset in the gap before a word goes to the word before: with words at 10 and 20, offset
    // 18 first finds the syllable at 20 and steps back to the last one of the word at 10. A
    // syllable without a valid word is judged by its own start.
    while (k > 0 && offset < wordStart(k))
        --k;
    // Inside a word the closer start wins and a tie goes to the later one: with starts 13 and 16,
    // offset 14 picks 13.
    if (k > 0 && offset < s[k].start && offset - s[k - 1].start < s[k].start - offset) return k - 1;
    return k;
}

SInt32 LineOfSyllable(const SyllableRec& s, const WordLineRec* w, SInt32 wordCount) {
    return s.word >= 0 && s.word < wordCount ? w[s.word].line : -1;
}

} // namespace

void RefreshSyllableSentinel(SyllableHdl syllables) {
    const SInt32 count = CountSyllableRecords(syllables);
    SyllableRec* s = SyllablesOf(syllables);
    // Sits just after the last syllable, so the array needs room for count + 1 records. It copies
    // the last end, so it has to be renewed when that end or the count changes.
    s[count] = SyllableRec{count > 0 ? s[count - 1].end : 0, kArrayEndMark, 0, 0, 0, kArrayEndMark};
}

SInt32 SyllableArrayAccessor(SyllableHdl syllables, SInt32 argument, SInt16 selector, WordLineHdl words) {
    if (!syllables) return ReportSyllable("No SyllableHdl in SyllableArrayAccessor");
    const SInt32 count = CountSyllableRecords(syllables);
    const SyllableRec* s = SyllablesOf(syllables);
    // Indexes up to the sentinel may be read; anything else would read outside the array.
    const bool byIndex =
        (selector >= kSyllableStart && selector <= kSyllableTime) || selector == kSyllableLine;
    // Offset and time selectors pass by this test, since their argument is no index and the
    // searches clamp the result themselves.
    if (byIndex && (argument < 0 || argument > count))
        return ReportSyllable("Syllable too high in SyllableArrayAccessor");
    switch (selector) {
    case kSyllableStart:
        // Stored offsets do not include gNumBlankLinesNeeded; it is added on reading, while the
        // searches compare with the stored values.
        return s[argument].start + gNumBlankLinesNeeded;
    case kSyllableEnd:
        return s[argument].end + gNumBlankLinesNeeded;
    case kSyllableIndex:
        return RecordNumber(argument, count);
    case kSyllablesInWord:
        return s[argument].syllablesInWord;
    case kSyllablesOnLine:
        return s[argument].syllablesOnLine;
    case kSyllableWord:
        return s[argument].word;
    case kSyllableTime:
        return s[argument].time;
    case kSyllableAtOffset:
        return SyllableAtOffset(s, count, argument);
    case kSyllableBeforeOffset:
        // Stays at 0 for the first syllable and for an empty array, where the search gives -1.
        return std::max(SInt32(0), SyllableAtOffset(s, count, argument) - 1);
    case kNearestSyllableOfWord:
        return NearestSyllableOfWord(s, count, argument, words);
    case kSyllableAtTime:
        return SyllableAtTime(s, count, argument);
    case kSyllableBeforeTime:
        return std::max(SInt32(0), SyllableAtTime(s, count, argument) - 1);
    case kSyllableLine: {
        const SInt32 line =
            LineOfSyllable(s[argument], words ? WordLinesOf(words) : nullptr, CountWordLineRecords(words));
        return std::max(SInt32(0), line);
    }
    case kSyllableRecordCount:
        return count + 1;
    default:
        return ReportSyllable("Bad accessor in SyllableArrayAccessor");
    }
}

SInt32 SyllableArraySetter(SyllableHdl syllables, SInt32 index, SInt32 value, SInt16 selector) {
    if (!syllables) return ReportSyllable("No SyllableHdl in SyllableArraySetter");
    // Unlike reading, writing stops before the sentinel.
    if (index < 0 || index >= CountSyllableRecords(syllables))
        return ReportSyllable("Syllable too high in SyllableArraySetter");
    if (selector < kSyllableStart || selector > kSyllableTime)
        return ReportSyllable("access value not supported in SyllableArraySetter");
    SyllableRec& s = SyllablesOf(syllables)[index];
    switch (selector) {
    case kSyllableStart:
        // Nothing is sorted here, so the caller has to keep the starts in order for the binary
        // search.
        s.start = value;
        break;
    case kSyllableEnd:
        s.end = value;
        break;
    case kSyllableIndex:
        break; // a syllable's number is its place in the array
    case kSyllablesInWord:
        s.syllablesInWord = value;
        break;
    case kSyllablesOnLine:
        s.syllablesOnLine = value;
        break;
    case kSyllableWord:
        s.word = value;
        break;
    case kSyllableTime:
        s.time = std::max(SInt32(0), value);
        break;
    }
    return 0;
}

void UpdateLinesInSyllableStruct(SyllableHdl syllables, WordLineHdl words, SInt32* count) {
    if (!syllables) {
        DoErrorMessageText("SyllableHdl missing in UpdateLinesInSyllableStruct");
        return;
    }
    if (!words) {
        DoErrorMessageText("WordLineHdl missing in UpdateLinesInSyllableStruct");
        return;
    }
    const SInt32 n = CountSyllableRecords(syllables);
    const SInt32 wordCount = CountWordLineRecords(words);
    SyllableRec* s = SyllablesOf(syllables);
    const WordLineRec* w = WordLinesOf(words);
    auto closeRun = [s](SInt32 from, SInt32 to) {
        for (SInt32 k = from; k < to; ++k)
            s[k].syllablesOnLine = to - from;
    };
    SInt32 runStart = 0;
    SInt32 runLine = -1;
    for (SInt32 k = 0; k < n; ++k) {
        const SInt32 line = LineOfSyllable(s[k], w, wordCount);
        if (line < 0) continue; // a syllable without a word stays in the run it lies in
        if (runLine >= 0 && line != runLine) {
            closeRun(runStart, k);
            runStart = k;
        }
        runLine = line;
    }
    closeRun(runStart, n);
    if (count) *count = n;
}

SInt32 TotalSyllables(SyllableHdl syllables) {
    if (!syllables) return ReportSyllable("No SyllableHdl in TotalSylalbles");
    return CountSyllableRecords(syllables);
}

SInt32 SyllablesThisLine(SyllableHdl syllables, SInt32 offset, SInt32* index) {
    if (!syllables) return ReportSyllable("No SyllableHdl in SyllablesThisLine");
    const SInt32 count = CountSyllableRecords(syllables);
    const SyllableRec* s = SyllablesOf(syllables);
    const SInt32 k = FirstSyllableFrom(s, count, offset);
    // Past the last start the answer is 1 and *index is left untouched.
    if (k >= count) return 1;
    if (index) *index = k;
    return s[k].syllablesOnLine;
}

SInt32 FindSyllableAtSyllable(SyllableHdl syllables, WordLineHdl words, SInt32 word, SInt32 n, SInt32* start,
                              SInt32* end, SInt32* wordIndex) {
    if (!syllables) return ReportSyllable("No SyllableHdl in FindSyllableAtSyllable");
    if (!words) return ReportSyllable("No WordLineHdl in FindSyllableAtSyllable");
    if (word < 0 || word >= CountWordLineRecords(words))
        return ReportSyllable("Word too high in FindSyllableAtSyllable");
    if (n < 0) return 1;
    const SInt32 first = WordLinesOf(words)[word].firstSyllable;
    if (first < 0) return ReportSyllable("Syllable not found in FindSyllableAtSyllable");
    // n counts from 0 and may run past the word: first syllable 4 with n = 2 gives 6, even if that
    // belongs to a later word, which wordIndex then tells.
    const SInt32 k = first + n;
    if (k >= CountSyllableRecords(syllables))
        return ReportSyllable("Syllable too high in FindSyllableAtSyllable");
    const SyllableRec& s = SyllablesOf(syllables)[k];
    if (start) *start = s.start;
    if (end) *end = s.end;
    if (wordIndex) *wordIndex = s.word;
    return k;
}

SInt32 FindNextSyllable(SyllableHdl syllables, SInt32 index, SInt16 direction, SInt32* start, SInt32* end) {
    if (!syllables) return ReportSyllable("No SyllableHdl in FindNextSyllable");
    const SInt32 count = CountSyllableRecords(syllables);
    // An empty array gives index 0, the sentinel's place, so the read below stays within the
    // array.
    index = std::clamp(index, SInt32(0), std::max(SInt32(0), count - 1));
    // Forward movement stops one short of the last syllable, as the syllable-sync window expects.
    if (direction >= 0) {
        // Of 5 syllables, 2 moves to 3, while 3 and 4 stay. A direction of 0 counts as forward.
        if (index < count - 2) ++index;
    } else if (index > 0) {
        --index;
    }
    const SyllableRec& s = SyllablesOf(syllables)[index];
    if (start) *start = s.start;
    if (end) *end = s.end;
    return index;
}

SInt32 GetTimeAtOffset(SyllableHdl syllables, WordLineHdl, SInt32 offset) {
    if (!syllables) {
        DoErrorMessageText("No SyllableHdl in GetTimeAtOffset");
        return 0;
    }
    const SInt32 count = CountSyllableRecords(syllables);
    if (count == 0) return 0;
    const SyllableRec* s = SyllablesOf(syllables);
    const SInt64 o = std::max(SInt32(0), offset);
    const SInt32 next = FirstSyllableFrom(s, count, SInt32(o));
    if (next < count) {
        // Between the start of the text (time 0) or the syllable before and the syllable at or after o.
        const SInt64 fromStart = next > 0 ? s[next - 1].start : 0;
        const SInt64 fromTime = next > 0 ? s[next - 1].time : 0;
        const SInt64 span = s[next].start - fromStart;
        // Reached when the first syllable starts at 0 and the offset is 0; the division below
        // would then be by zero.
        if (span <= 0) return SInt32(fromTime);
        // A straight line between the two neighbours: from offset 10 at time 60 to offset 20 at
        // time 100, offset 15 gives 60 + 5 * 40 / 10 = 80. The 64-bit operands keep the product
        // from overflowing.
        return SInt32(fromTime + (o - fromStart) * (s[next].time - fromTime) / span);
    }
    // Past the last syllable's start: go on at the text's own pace so far, or, when that is unknown, a
    // tick per character.
    const SyllableRec& last = s[count - 1];
    const SInt64 past = o - last.start;
    // With the last syllable at offset 200 and time 400, offset 250 gives 400 + 50 * 400 / 200 =
    // 500.
    if (last.start > 0 && last.time > 0) return SInt32(last.time + past * last.time / last.start);
    return SInt32(last.time + past);
}
