// Editing the syllable array by hand: splitting and joining syllables, and the repair passes that bring
// the records back into order and onto the right words afterwards.
#include "session/syllable_edits.h"

#include "foundation/error_dialog.h"
#include "platform/memory.h"
#include "session/prompter_state.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

// Added after the last syllable when a split makes a new last one.
constexpr SInt32 kTicksAfterLastSyllable = 30;

// Gives every syllable of the run of syllables of `word` around index k its word's syllable count.
void RecountWordAround(SyllableRec* s, SInt32 count, SInt32 k) {
    // Callers pass the number of syllables without the sentinel record, so the walk never counts
    // that one into a word.
    if (k < 0 || k >= count) return;
    const SInt32 word = s[k].word;
    SInt32 first = k;
    SInt32 last = k;
    // Only an unbroken run counts: records of the same word parted from it by another word keep
    // their old number.
    while (first > 0 && s[first - 1].word == word)
        --first;
    while (last + 1 < count && s[last + 1].word == word)
        ++last;
    for (SInt32 j = first; j <= last; ++j)
        s[j].syllablesInWord = last - first + 1;
}

// The word on `line` whose start <= offset <= end, or -1.
SInt32 WordOnLineAt(const WordLineRec* w, SInt32 wordCount, SInt32 line, SInt32 offset) {
    for (SInt32 k = 0; k < wordCount; ++k) {
        // A negative line lets words of all lines through.
        if (line >= 0 && w[k].line != line) continue;
        // The end counts as inside, and where one word ends at the offset at which the next
        // starts, the earlier one wins.
        if (w[k].start <= offset && offset <= w[k].end) return k;
    }
    return -1;
}

} // namespace

// The new syllable goes before the first one that starts at or after the offset. The records carry
// cross-references, so after the insertion the words' firstSyllable indexes, the count in the
// affected word, the lines and the sentinel are brought up to date in turn. Without a handle or
// the memory to grow it, the array comes back unchanged.
SyllableHdl AddSyllableToArray(SyllableHdl syllables, WordLineHdl words, SInt32 offset) {
    if (!syllables) {
        DoErrorMessageText("No SyllableHdl in AddSyllableToArray");
        return syllables;
    }
    if (!words) {
        DoErrorMessageText("No WordLineHdl in AddSyllableToArray");
        return syllables;
    }
    const SInt32 count = CountSyllableRecords(syllables);
    const SInt32 wordCount = CountWordLineRecords(words);
    SInt32 k = 0;
    while (k < count && SyllablesOf(syllables)[k].start < offset)
        ++k;
    SInt32 line = -1;
    if (count > 0) {
        const SInt32 neighbourWord = SyllablesOf(syllables)[std::min(k, count - 1)].word;
        if (neighbourWord >= 0 && neighbourWord < wordCount) line = WordLinesOf(words)[neighbourWord].line;
    }
    const SInt32 word = WordOnLineAt(WordLinesOf(words), wordCount, line, offset);

    // One record for the new syllable and one for the sentinel that follows the last. The record
    // pointer is fetched only afterwards, because resizing a handle may move its block.
    SetHandleSize(syllables, (count + 2) * Size(sizeof(SyllableRec)));
    if (MemError() != noErr) return syllables;
    SyllableRec* s = SyllablesOf(syllables);
    std::move_backward(s + k, s + count + 1, s + count + 2);
    SInt32 time = 0;
    // The old record k now stands at k + 1, so the new time falls halfway between its neighbours:
    // 100 and 160 give 130. After a last syllable at 400 it is 430, and a new first syllable gets
    // 0.
    if (k > 0)
        time = k == count ? s[k - 1].time + kTicksAfterLastSyllable : (s[k - 1].time + s[k + 1].time) / 2;
    s[k] = SyllableRec{offset, offset + 1, 0, 0, word, time};

    WordLineRec* w = WordLinesOf(words);
    // Every record from k on moved up by one, so the other words' indexes follow. The word that
    // takes the syllable is handled apart: split at its second syllable it keeps its first, but a
    // syllable put in front, or into a word that had none, becomes its first.
    for (SInt32 v = 0; v < wordCount; ++v)
        if (v != word && w[v].firstSyllable >= k) ++w[v].firstSyllable;
    if (word >= 0 && (w[word].firstSyllable < 0 || w[word].firstSyllable >= k)) w[word].firstSyllable = k;
    RecountWordAround(s, count + 1, k);
    UpdateLinesInSyllableStruct(syllables, words, nullptr);
    RefreshSyllableSentinel(syllables);
    return syllables;
}

SyllableHdl RemoveSyllableFromArray(SyllableHdl syllables, WordLineHdl words, SInt32 index) {
    if (!syllables) {
        DoErrorMessageText("No SyllableHdl in RemoveSyllableFromArray");
        return syllables;
    }
    if (!words) {
        DoErrorMessageText("No WordLineHdl in RemoveSyllableFromArray");
        return syllables;
    }
    const SInt32 count = CountSyllableRecords(syllables);
    if (index < 0 || index >= count) return syllables;
    SyllableRec* s = SyllablesOf(syllables);
    // Both facts are read before the move below overwrites the record.
    const SInt32 word = s[index].word;
    const bool lastOfWord =
        (index == 0 || s[index - 1].word != word) && (index + 1 >= count || s[index + 1].word != word);
    // The sentinel moves down with the rest before the handle shrinks; the other way round it
    // would be cut off.
    std::move(s + index + 1, s + count + 1, s + index);
    SetHandleSize(syllables, count * Size(sizeof(SyllableRec)));
    if (MemError() != noErr) return syllables;
    s = SyllablesOf(syllables);

    const SInt32 wordCount = CountWordLineRecords(words);
    WordLineRec* w = WordLinesOf(words);
    if (word >= 0 && word < wordCount && lastOfWord) w[word].firstSyllable = -1;
    // An index equal to the removed one stays, since the word's next syllable slides into that
    // place. With a word at syllables 4 and 5, removing 4 leaves its first at 4, while the
    // following word goes from 6 to 5.
    for (SInt32 v = 0; v < wordCount; ++v)
        if (w[v].firstSyllable > index) --w[v].firstSyllable;
    // The recount needs a record still in the word: the one that slid into the gap or, when the
    // word's last syllable went, the one before it.
    if (!lastOfWord)
        RecountWordAround(s, count - 1, index < count - 1 && s[index].word == word ? index : index - 1);
    UpdateLinesInSyllableStruct(syllables, words, nullptr);
    if (count > 1) RefreshSyllableSentinel(syllables);
    return syllables;
}

// Each record is compared with its already repaired predecessor, so a correction carries forward
// through the range. Starts, ends, times and the two counts are changed; wrong word or line order
// is only reported, and the answer is still 0.
SInt16 ValidateSyllableArray(SyllableHdl syllables, WordLineHdl words, SInt32*, SInt32 first, SInt32 last) {
    if (!syllables) return 1;
    if (!words) return 2;
    // A total of -1 means not yet counted. If it stays negative, the line range check below is
    // skipped.
    if (gTotalLines == -1 && ScrollWEHandle) gTotalLines = WECountLines(ScrollWEHandle);
    const SInt32 count = CountSyllableRecords(syllables);
    const SInt32 wordCount = CountWordLineRecords(words);
    // Record 0 has no predecessor to be measured against. With one syllable or none the loop does
    // not run at all.
    if (first <= 0) first = 1;
    if (last == -1 || last >= count) last = count - 1;
    SyllableRec* s = SyllablesOf(syllables);
    const WordLineRec* w = WordLinesOf(words);
    auto lineOf = [&](SInt32 word) { return word >= 0 && word < wordCount ? w[word].line : -1; };
    // Each kind of disorder is reported once per pass, not once per record.
    bool reportedWordOrder = false;
    bool reportedLineOrder = false;
    bool reportedLineRange = false;
    for (SInt32 i = first; i <= last; ++i) {
        const SyllableRec& previous = s[i - 1];
        SyllableRec& r = s[i];
        r.start = std::max(r.start, previous.start);
        r.end = std::max(r.end, previous.end);
        if (r.word < previous.word && !reportedWordOrder) {
            DoErrorMessageText("Invalid myword order in ValidateSyllableArray");
            reportedWordOrder = true;
        }
        if (r.word >= wordCount) {
            DoErrorMessageText("Word out of range in ValidateSyllableArray, will attempt to update");
            // Records before this one have been repaired already, while the rest of the range is
            // untouched.
            return 3;
        }
        if (r.word == previous.word) r.syllablesInWord = previous.syllablesInWord;
        const SInt32 line = lineOf(r.word);
        const SInt32 previousLine = lineOf(previous.word);
        if (line >= 0) {
            if (line < previousLine && !reportedLineOrder) {
                DoErrorMessageText("Invalid line order in ValidateSyllableArray");
                reportedLineOrder = true;
            }
            if (gTotalLines >= 0 && line >= gTotalLines && !reportedLineRange) {
                DoErrorMessageText("Line out of range in ValidateSyllableArray");
                reportedLineRange = true;
            }
            if (line == previousLine) r.syllablesOnLine = previous.syllablesOnLine;
        }
        // Times must rise strictly: 100, 90, 95 become 100, 101, 102.
        if (r.time <= previous.time) r.time = previous.time + 1;
    }
    return 0;
}

// Walks syllables and words forward together, never back to an earlier word, so both must be in
// text order. Afterwards every syllable names an existing word. The counts on lines are not
// touched here.
void FixWordCountError(SyllableHdl syllables, WordLineHdl words) {
    const SInt32 count = CountSyllableRecords(syllables);
    const SInt32 wordCount = CountWordLineRecords(words);
    if (count < 1 || wordCount < 1) return;
    SyllableRec* s = SyllablesOf(syllables);
    WordLineRec* w = WordLinesOf(words);
    // Words the walk passes over keep no syllable.
    for (SInt32 v = 0; v < wordCount; ++v)
        w[v].firstSyllable = -1;
    w[0].firstSyllable = 0;
    w[0].firstSyllableTime = s[0].time;
    SInt32 current = 0;
    SInt32 runStart = 0;
    auto closeRun = [s](SInt32 from, SInt32 to) {
        for (SInt32 k = from; k < to; ++k)
            s[k].syllablesInWord = to - from;
    };
    for (SInt32 i = 0; i < count; ++i) {
        // A syllable that already names the current word is left there without a look at its
        // offset.
        if (s[i].word != current && s[i].start >= w[0].end) {
            // The word that holds the syllable or, when it lies between words, the word after the gap.
            SInt32 k = current;
            // Here a word's end lies outside it: with words 0 to 5 and 6 to 11, a syllable
            // starting at 5 goes to the second. Syllables past the last word stay with the last.
            while (k < wordCount - 1 && w[k].end <= s[i].start)
                ++k;
            if (k != current) {
                closeRun(runStart, i);
                runStart = i;
                current = k;
                w[current].firstSyllable = i;
                w[current].firstSyllableTime = s[i].time;
            }
        }
        s[i].word = current;
    }
    // The loop closes a run only when the next word begins, so the final one is still open here.
    closeRun(runStart, count);
}
