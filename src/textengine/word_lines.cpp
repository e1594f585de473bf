// The word records' line fields, read from a text engine view's lines.
#include "textengine/word_lines.h"

#include "foundation/error_dialog.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <limits>

namespace {

// Gives word records the range and number of the engine line they start on, and the count of words
// sharing it. One forward walk goes over words and lines together and keeps its place in
// WordLinesInPieces, so it can stop and go on in a later call. Word starts must ascend, as the
// walk never steps back. Bias comes off line numbers and offsets alike: with bias 2, engine range
// 2 to 12 becomes 0 to 10.
void FetchLine(WordLinesInPieces& walk, SInt32 line, WEReference we, SInt32 bias) {
    WEGetLineRange(line + bias, &walk.lineStart, &walk.lineEnd, we);
    walk.lineStart -= bias;
    walk.lineEnd -= bias;
}

} // namespace

bool ContinueAddingLines(WordLinesInPieces& walk, WordLineHdl words, WEReference we, SInt32 bias,
                         SInt32 wordsNow) {
    if (!we || !words) return true;
    if (walk.lines < 0) {
        walk.lines = WECountLines(we) - bias;
        FetchLine(walk, 0, we, bias);
    }
    const SInt32 lines = walk.lines;
    const SInt32 count = CountWordLineRecords(words);
    WordLineRec* w = WordLinesOf(words);
    // Summed in 64 bits because AddLinesToWordLineStruct passes the largest SInt32. A wordsNow of
    // 0 still takes one word, so repeated calls reach the end.
    const SInt32 until = SInt32(std::min<SInt64>(SInt64(walk.word) + std::max(wordsNow, SInt32(1)), count));
    for (SInt32 k = walk.word; k < until; ++k) {
        if (w[k].start >= walk.lineEnd) {
            // Words past the engine's last line stay on that line rather than on a line it does not have.
            const SInt32 previousLine = walk.line;
            while (walk.lineEnd <= w[k].start && walk.line + 1 < lines)
                FetchLine(walk, ++walk.line, we, bias);
            if (walk.line != previousLine) {
                for (SInt32 j = walk.runStart; j < k; ++j)
                    w[j].wordsOnLine = k - walk.runStart;
                walk.runStart = k;
            }
        }
        w[k].lineStart = walk.lineStart;
        w[k].lineEnd = walk.lineEnd;
        w[k].line = walk.line;
    }
    walk.word = until;
    if (until < count) return false;
    // A line's count is written only when the walk leaves that line, so the last line's words get
    // theirs here.
    for (SInt32 j = walk.runStart; j < count; ++j)
        w[j].wordsOnLine = count - walk.runStart;
    return true;
}

SInt32 AddLinesToWordLineStruct(WordLineHdl words, WEReference we, SInt32 bias) {
    if (!we) {
        DoErrorMessageText("No WEReference in AddLinesToWordLineStruct");
        return 0;
    }
    if (!words) {
        DoErrorMessageText("No WordLineHdl in AddLinesToWordLineStruct");
        return 0;
    }
    WordLinesInPieces walk;
    ContinueAddingLines(walk, words, we, bias, std::numeric_limits<SInt32>::max());
    return walk.lines;
}
