// Counting the script's measures for pacing, highlighting and the information strip.
#include "scroll/script_measures.h"

#include "foundation/syllable_arrays.h"
#include "foundation/text_counting.h"
#include "foundation/word_line_arrays.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "scroll/pacing.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/syllable_edits.h"
#include "textengine/text_engine.h"
#include "textengine/word_lines.h"

#include <algorithm>

// What a count in shares counts (the script's text, the prompter's view with its edits and lines, the
// blank lines before the text, whether the syllable times are the user's own) and where each of its walks
// stands: the words, then their lines, then the syllables.
struct ScriptCountInPieces {
    enum Stage : SInt16 { kWords, kLines, kSyllables };
    Handle text = nullptr;
    SInt32 length = 0;
    WEReference we = nullptr;
    UInt32 edits = 0;
    SInt32 viewLength = 0;
    SInt32 viewLines = 0;
    SInt32 bias = 0;
    bool keepsSyllables = false;
    Stage stage = kWords;
    WordCountInPieces words;
    WordLinesInPieces lines;
    SyllableCountInPieces syllables;
    SInt64 walked = 0;
};

namespace {

constexpr SInt16 kSyllableNamesMissingWord = 3;
// Characters (or words) a piece of the count walks: a few hundred microseconds of work.
constexpr SInt32 kCountPiece = 32768;

void CountSyllables(const UInt8* text, SInt32 length) {
    mySyllableArray =
        AddSyllablesToSyllableStruct(text, length, mySyllableArray, myWordLineArray, &gTotalSyllables);
}

SInt16 ValidateWholeSyllableArray() {
    SInt32 lineCount = 0;
    return ValidateSyllableArray(mySyllableArray, myWordLineArray, &lineCount, -1, -1);
}

bool KeepsSyllables() {
    return gSyllableArrayCustom && mySyllableArray;
}

// Whether the count under way still counts what the script and the prompter hold now.
bool CountsWhatIsThere(const ScriptCountInPieces& c) {
    return c.text == myTextResource && c.length == SInt32(GetHandleSize(myTextResource)) &&
           c.we == ScrollWEHandle && c.edits == WEGetModCount(ScrollWEHandle) &&
           c.viewLength == WEGetTextLength(ScrollWEHandle) && c.viewLines == WECountLines(ScrollWEHandle) &&
           c.bias == gNumBlankLinesNeeded && c.keepsSyllables == KeepsSyllables();
}

// One piece of the count's current walk; true once every walk is done.
bool CountOnePiece(ScriptCountInPieces& c, const UInt8* text) {
    switch (c.stage) {
    case ScriptCountInPieces::kWords: {
        const SInt32 from = c.words.offset;
        const bool done = ContinueCountingWords(c.words, text, c.length, kCountPiece);
        c.walked += std::max(c.words.offset - from, SInt32(0));
        if (done) c.stage = ScriptCountInPieces::kLines;
        return false;
    }
    case ScriptCountInPieces::kLines: {
        const SInt32 from = c.lines.word;
        const bool done = ContinueAddingLines(c.lines, c.words.words, c.we, c.bias, kCountPiece);
        c.walked += c.lines.word - from;
        if (done) c.stage = ScriptCountInPieces::kSyllables;
        return done && c.keepsSyllables;
    }
    case ScriptCountInPieces::kSyllables: {
        const SInt32 from = c.syllables.offset;
        const bool done = ContinueCountingSyllables(c.syllables, text, c.length, c.words.words, kCountPiece);
        c.walked += std::max(c.syllables.offset - from, SInt32(0));
        return done;
    }
    }
    return true;
}

// The counts made whole take the place of the old ones; the distance a tick follows them, unless the text
// has been typed into since it was taken (a count of the new text follows) or the count was the script's
// own after typing.
void TakeCountedMeasures(ScriptCountInPieces& c, const UInt8* text) {
    if (myWordLineArray) DisposeHandle(myWordLineArray);
    myWordLineArray = c.words.words;
    c.words.words = nullptr;
    gTotalWords = c.words.total;
    gTotalLines = c.lines.lines;
    if (c.keepsSyllables) {
        CountSyllables(text, c.length);
    } else {
        if (mySyllableArray) DisposeHandle(mySyllableArray);
        mySyllableArray = c.syllables.syllables;
        c.syllables.syllables = nullptr;
        gTotalSyllables = c.syllables.count;
    }
    gScriptMeasuresWait = false;
}

} // namespace

void ForgetScriptCountInPieces() {
    ScriptCountInPieces* c = gScriptCount;
    gScriptCount = nullptr;
    if (!c) return;
    if (c->words.words) DisposeHandle(c->words.words);
    if (c->syllables.syllables) DisposeHandle(c->syllables.syllables);
    delete c;
}

void MeasureScriptTextInShares() {
    ForgetScriptCountInPieces();
    if (!myTextResource || !ScrollWEHandle) return;
    gScriptMeasuresWait = true;
    ScriptCountInPieces* c = new ScriptCountInPieces;
    c->text = myTextResource;
    c->length = SInt32(GetHandleSize(myTextResource));
    c->we = ScrollWEHandle;
    c->edits = WEGetModCount(ScrollWEHandle);
    c->viewLength = WEGetTextLength(ScrollWEHandle);
    c->viewLines = WECountLines(ScrollWEHandle);
    c->bias = gNumBlankLinesNeeded;
    c->keepsSyllables = KeepsSyllables();
    gScriptCount = c;
}

void MeasureWaitingScriptTextInShares() {
    if (gScriptMeasuresWait && !gScriptCount && ScrollWEHandle && !WEHasProvisionalLines(ScrollWEHandle))
        MeasureScriptTextInShares();
}

bool ScriptCountInSharesRuns() {
    return gScriptCount != nullptr;
}

SInt64 ScriptCountWalked() {
    return gScriptCount ? gScriptCount->walked : 0;
}

bool ContinueMeasuringScriptText(UInt64 microseconds, int mostPieces) {
    if (!gScriptCount) return false;
    // Lines being laid out again are counted once they are all known.
    if (!myTextResource || !ScrollWEHandle || WEHasProvisionalLines(ScrollWEHandle)) {
        ForgetScriptCountInPieces();
        return false;
    }
    if (!CountsWhatIsThere(*gScriptCount)) MeasureScriptTextInShares();
    ScriptCountInPieces& c = *gScriptCount;
    const UInt64 start = MonotonicMicroseconds();
    HLock(myTextResource);
    const UInt8* text = reinterpret_cast<const UInt8*>(*myTextResource);
    bool done = false;
    for (int piece = 0; piece < std::max(mostPieces, 1) && !done; ++piece) {
        done = CountOnePiece(c, text);
        // Words that found no memory for their records are counted at once, which says so.
        if (c.stage != ScriptCountInPieces::kWords && !c.words.words) {
            HUnlock(myTextResource);
            MeasureScriptText();
            return false;
        }
        if (MonotonicMicroseconds() - start >= microseconds) break;
    }
    if (done) TakeCountedMeasures(c, text);
    HUnlock(myTextResource);
    if (!done) return true;
    ForgetScriptCountInPieces();
    if (gShow.mode != kScrollOff || !gTextHasChanged) CalculateScrollDistance();
    return false;
}

void PrompterSide::MeasureScriptText() {
    ForgetScriptCountInPieces();
    gScriptMeasuresWait = false;
    if (!myTextResource || !ScrollWEHandle) return;
    HLock(myTextResource);
    const UInt8* text = reinterpret_cast<const UInt8*>(*myTextResource);
    const SInt32 length = SInt32(GetHandleSize(myTextResource));
    gTotalWords = CountWords(text, length, &myWordLineArray);
    gTotalLines = AddLinesToWordLineStruct(myWordLineArray, ScrollWEHandle, gNumBlankLinesNeeded);
    CountSyllables(text, length);
    HUnlock(myTextResource);
}

void MeasureScriptTextWhenLaidOut() {
    gScriptMeasuresWait = true;
}

bool ScriptMeasuresWaitForLayout() {
    return gScriptMeasuresWait && ScrollWEHandle && (WEHasProvisionalLines(ScrollWEHandle) || gScriptCount);
}

void MeasureScriptTextIfLaidOut() {
    if (gScriptMeasuresWait && !ScriptMeasuresWaitForLayout()) MeasureScriptText();
}

void PrompterSide::MeasureAndValidateScriptText() {
    MeasureScriptText();
    if (!myTextResource || !ScrollWEHandle) return;
    if (ValidateWholeSyllableArray() != kSyllableNamesMissingWord) return;
    FixWordCountError(mySyllableArray, myWordLineArray);
    HLock(myTextResource);
    CountSyllables(reinterpret_cast<const UInt8*>(*myTextResource), SInt32(GetHandleSize(myTextResource)));
    HUnlock(myTextResource);
    ValidateWholeSyllableArray();
    MarkDocumentChanged();
}
