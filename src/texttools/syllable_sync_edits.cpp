// The syllable-sync window's editing rules: how times read, the steps of its arrow and time buttons, the
// selection moves, nudging times, joining and splitting syllables, and when the countdown starts the music.
#include "texttools/syllable_sync.h"

#include "foundation/syllable_arrays.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/syllable_edits.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

// Times or syllables the operator changed are the document's own from now on: saved with it, and the
// script is not closed without asking.
void MarkEdited() {
    gSyllableArrayCustom = true;
    MarkDocumentChanged();
}

SInt32 SyllableCount() {
    return mySyllableArray ? CountSyllableRecords(mySyllableArray) : 0;
}

SInt32 WordCount() {
    return myWordLineArray ? CountWordLineRecords(myWordLineArray) : 0;
}

SInt32 WordOf(SInt32 syllable) {
    const SInt32 word = SyllablesOf(mySyllableArray)[syllable].word;
    return std::clamp<SInt32>(word, 0, std::max<SInt32>(WordCount() - 1, 0));
}

SInt32 LineOfWord(SInt32 word) {
    return WordLinesOf(myWordLineArray)[word].line;
}

SInt32 LineCount() {
    const SInt32 words = WordCount();
    return words > 0 ? LineOfWord(words - 1) + 1 : 0;
}

// The first and last syllables of a word; a word without syllables of its own gives the syllable at its
// start.
void SyllablesOfWord(SInt32 word, SInt32* first, SInt32* last) {
    const SInt32 count = SyllableCount();
    const SyllableRec* s = SyllablesOf(mySyllableArray);
    SInt32 k = 0;
    while (k < count && s[k].word < word)
        ++k;
    if (k >= count) k = count - 1;
    *first = k;
    while (k + 1 < count && s[k + 1].word == word)
        ++k;
    *last = s[*first].word == word ? k : *first;
}

// The first or last word on a line; -1 when the line has none.
SInt32 EdgeWordOfLine(SInt32 line, bool last) {
    const SInt32 words = WordCount();
    const WordLineRec* w = WordLinesOf(myWordLineArray);
    SInt32 found = -1;
    for (SInt32 k = 0; k < words; ++k) {
        if (w[k].line != line) continue;
        if (!last) return k;
        found = k;
    }
    return found;
}

// The step asked, or `all` for Command with Option.
SInt32 Step(UInt16 modifiers, SInt32 all) {
    const SInt32 step = SylStepSize(modifiers, false);
    return step == kSylStepAll ? all : step;
}

void SelectWords(SInt32 firstWord, SInt32 lastWord, SInt32* first, SInt32* last) {
    SInt32 a = 0, b = 0;
    SyllablesOfWord(firstWord, first, &a);
    SyllablesOfWord(lastWord, &b, last);
    if (*last < *first) *last = *first;
}

bool MoveLines(bool back, UInt16 modifiers, SInt32* first, SInt32* last) {
    const SInt32 word1 = WordOf(*first), word2 = WordOf(*last);
    const SInt32 line1 = LineOfWord(word1), line2 = LineOfWord(word2);
    SInt32 newFirst = -1, newLast = -1;
    if (back) {
        const SInt32 n = std::min(Step(modifiers, line1), line1);
        // A line without words of its own would leave the selection where it is: look further back.
        SInt32 line = line1 - n;
        for (SInt32 tries = 0; tries <= line1 - n && line >= 0; ++tries, --line) {
            newFirst = EdgeWordOfLine(line, false);
            if (newFirst != -1 && newFirst != word1) break;
        }
        line = line2 - n;
        for (SInt32 tries = 0; tries <= line2 - n && line >= 0; ++tries, --line) {
            newLast = EdgeWordOfLine(line, true);
            if (newLast != -1 && newLast != word2) break;
        }
    } else {
        const SInt32 lines = LineCount();
        const SInt32 n = std::min(Step(modifiers, lines - line2 - 1), lines - line2 - 1);
        for (SInt32 line = line1 + n; line < lines && newFirst == -1; ++line)
            newFirst = EdgeWordOfLine(line, false);
        for (SInt32 line = line2 + n; line >= 0 && newLast == -1; --line)
            newLast = EdgeWordOfLine(line, true);
    }
    if (newFirst < 0 || newLast < 0) return false;
    SelectWords(newFirst, std::max(newFirst, newLast), first, last);
    return true;
}

} // namespace

std::string SylTimeText(SInt32 ticks, bool inTicks) {
    if (inTicks) return std::to_string(ticks);
    const SInt32 seconds = ticks / 60;
    std::string text = std::to_string(seconds);
    SInt32 thousandths = (ticks - 60 * seconds) * 1000 / 60;
    if (thousandths == 0) return text;
    std::string decimals = std::to_string(1000 + std::abs(thousandths)).substr(1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    return text + "." + decimals;
}

SInt32 SylStepSize(UInt16 modifiers, bool ticks) {
    const bool command = modifiers & cmdKey, option = modifiers & optionKey;
    if (command && option) return kSylStepAll;
    if (command) return ticks ? 600 : 100;
    if (option) return ticks ? 60 : 10;
    return 1;
}

bool SylMoveSelection(SInt16 item, UInt16 modifiers, SInt32* first, SInt32* last) {
    const SInt32 count = SyllableCount();
    if (count <= 0 || !myWordLineArray || WordCount() <= 0) return false;
    *first = std::clamp<SInt32>(*first, 0, count - 1);
    *last = std::clamp<SInt32>(*last, *first, count - 1);
    const SInt32 words = WordCount();
    switch (item) {
    case kSylPreviousSyllableItem: {
        const SInt32 n = Step(modifiers, *first);
        if (*first < n) return false;
        *first = *last = *first - n;
        return true;
    }
    case kSylNextSyllableItem: {
        const SInt32 n = Step(modifiers, count - *last - 1);
        if (*last >= count - n) return false;
        *first = *last = *last + n;
        return true;
    }
    case kSylSelectionBackItem: {
        const SInt32 n = Step(modifiers, *first);
        if (*first < n) return false;
        *first -= n;
        *last -= n;
        return true;
    }
    case kSylSelectionForwardItem: {
        const SInt32 n = (modifiers & cmdKey) ? 100 : SylStepSize(modifiers, false);
        if (*last >= count - n) return false;
        *first += n;
        *last += n;
        return true;
    }
    case kSylPreviousWordItem: {
        const SInt32 w = WordOf(*first);
        const SInt32 n = std::min(Step(modifiers, w), w);
        SelectWords(w - n, w - n, first, last);
        return true;
    }
    case kSylNextWordItem: {
        const SInt32 w = WordOf(*last);
        const SInt32 n = std::min(Step(modifiers, words - w - 1), words - w - 1);
        SelectWords(w + n, w + n, first, last);
        return true;
    }
    case kSylLinesBackItem:
    case kSylLinesForwardItem:
        return MoveLines(item == kSylLinesBackItem, modifiers, first, last);
    case kSylWordsBackItem: {
        const SInt32 w1 = WordOf(*first), w2 = WordOf(*last);
        const SInt32 n = std::min(Step(modifiers, w1), w1);
        SelectWords(w1 - n, w2 - n, first, last);
        return true;
    }
    case kSylWordsForwardItem: {
        const SInt32 w1 = WordOf(*first), w2 = WordOf(*last);
        const SInt32 n = std::min(Step(modifiers, words - w2 - 1), words - w2 - 1);
        SelectWords(w1 + n, w2 + n, first, last);
        return true;
    }
    default:
        return false;
    }
}

void SylMakeEarlier(SInt32 first, SInt32 last, UInt16 modifiers) {
    const SInt32 count = SyllableCount();
    if (first < 0 || last < first || last >= count) return;
    SyllableRec* s = SyllablesOf(mySyllableArray);
    SInt32 step = SylStepSize(modifiers, true);
    if (step == kSylStepAll) step = s[first].time;
    // Never before the syllable in front, nor below 0. A syllable already before the one in front is not
    // moved: going "earlier" must never make it later.
    if (first > 0) step = std::min(step, s[first].time - s[first - 1].time);
    step = std::clamp<SInt32>(step, 0, s[first].time);
    if (step == 0) return;
    for (SInt32 k = first; k <= last; ++k)
        s[k].time = std::max<SInt32>(s[k].time - step, 0);
    MarkEdited();
}

void SylMakeLater(SInt32 first, SInt32 last, UInt16 modifiers) {
    const SInt32 count = SyllableCount();
    if (first < 0 || last < first || last >= count) return;
    SyllableRec* s = SyllablesOf(mySyllableArray);
    const SInt32 step = (modifiers & cmdKey) ? 600 : SylStepSize(modifiers, true);
    const SInt32 oldLast = s[last].time;
    for (SInt32 k = first; k <= last; ++k)
        s[k].time = SInt32(std::min<SInt64>(SInt64(s[k].time) + step, 0x7FFFFFFE));
    // With at least two syllables after the selection, a gap to the next one narrower than the step moves
    // every following syllable on by that gap, so that they keep their spacing among themselves; the
    // others stay where they are. With one syllable after it, only the selection moves.
    if (last + 2 < count) {
        const SInt32 gap = s[last + 1].time - oldLast;
        if (gap < step && gap != 0)
            for (SInt32 k = last + 1; k < count; ++k)
                s[k].time = SInt32(std::clamp<SInt64>(SInt64(s[k].time) + gap, 0, 0x7FFFFFFE));
    }
    MarkEdited();
}

void SylJoinSelection(SInt32* first, SInt32* last) {
    if (!mySyllableArray || !myWordLineArray) return;
    for (SInt32 k = *last; k >= *first && CountSyllableRecords(mySyllableArray) > 1; --k)
        mySyllableArray = RemoveSyllableFromArray(mySyllableArray, myWordLineArray, k);
    ValidateSyllableArray(mySyllableArray, myWordLineArray, nullptr, 0, -1);
    gTotalSyllables = CountSyllableRecords(mySyllableArray);
    MarkEdited();
    *first = std::clamp<SInt32>(*first, 0, std::max<SInt32>(gTotalSyllables - 1, 0));
    *last = std::clamp<SInt32>(*last, *first, std::max<SInt32>(gTotalSyllables - 1, 0));
}

void SylSplitRange(SInt32 start, SInt32 end, SInt32* first, SInt32* last) {
    if (!mySyllableArray || !myWordLineArray || start >= end) return;
    for (SInt32 offset = start; offset < end; ++offset) {
        // A second syllable starting where one starts already would be empty.
        const SInt32 count = CountSyllableRecords(mySyllableArray);
        const SyllableRec* s = SyllablesOf(mySyllableArray);
        if (std::any_of(s, s + count, [&](const SyllableRec& r) { return r.start == offset; })) continue;
        mySyllableArray = AddSyllableToArray(mySyllableArray, myWordLineArray, offset);
    }
    ValidateSyllableArray(mySyllableArray, myWordLineArray, nullptr, 0, -1);
    gTotalSyllables = CountSyllableRecords(mySyllableArray);
    MarkEdited();
    *first = std::clamp<SInt32>(*first, 0, std::max<SInt32>(gTotalSyllables - 1, 0));
    *last = std::clamp<SInt32>(*last, *first, std::max<SInt32>(gTotalSyllables - 1, 0));
}

SInt16 SylCountdownMusicStart(SInt32 t, SInt32* startTicks) {
    for (SInt16 k = 5; k >= 1; --k) {
        if (t - 60 * k < 0) continue;
        if (startTicks) *startTicks = t - 60 * k;
        return k;
    }
    return 0;
}

SInt32 SylTapTime(bool media, SInt32 mediaTicks, UInt32 pressed, UInt32 now) {
    if (!media) return SInt32(std::min<UInt32>(now, 0x7FFFFFFF));
    // A key dated after now (clocks a tick apart) waited no time at all.
    const SInt64 waited = pressed <= now ? SInt64(now - pressed) : 0;
    return SInt32(std::max<SInt64>(SInt64(mediaTicks) - waited, 0));
}

SInt32 SylMediaClock(bool running, SInt32 mediaTicks, UInt32 now) {
    if (running || gSylMediaClockTicks < 0) {
        gSylMediaClockTicks = std::max<SInt32>(mediaTicks, 0);
        gSylMediaClockAt = now;
        return mediaTicks;
    }
    // Played out: the clock goes on from the last time heard, at the tick count's pace.
    const SInt64 since = now >= gSylMediaClockAt ? SInt64(now - gSylMediaClockAt) : 0;
    return SInt32(std::min<SInt64>(SInt64(gSylMediaClockTicks) + since, 0x7FFFFFFF));
}

void SylForgetMediaClock() {
    gSylMediaClockTicks = -1;
    gSylMediaClockAt = 0;
}
