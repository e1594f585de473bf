// The word records' line fields, read from a text engine view's lines.
#include "textengine/word_lines.h"

#include "foundation/error_dialog.h"
#include "textengine/text_engine.h"

SInt32 AddLinesToWordLineStruct(WordLineHdl words, WEReference we, SInt32 bias) {
    if (!we) {
        DoErrorMessageText("No WEReference in AddLinesToWordLineStruct");
        return 0;
    }
    if (!words) {
        DoErrorMessageText("No WordLineHdl in AddLinesToWordLineStruct");
        return 0;
    }
    const SInt32 lines = WECountLines(we) - bias;
    SInt32 lineStart = 0;
    SInt32 lineEnd = 0;
    auto fetchLine = [&](SInt32 line) {
        WEGetLineRange(line + bias, &lineStart, &lineEnd, we);
        lineStart -= bias;
        lineEnd -= bias;
    };
    fetchLine(0);
    SInt32 line = 0;
    SInt32 runStart = 0;
    const SInt32 count = CountWordLineRecords(words);
    WordLineRec* w = WordLinesOf(words);
    for (SInt32 k = 0; k < count; ++k) {
        if (w[k].start >= lineEnd) {
            // Words past the engine's last line stay on that line rather than on a line it does not have.
            const SInt32 previousLine = line;
            while (lineEnd <= w[k].start && line + 1 < lines)
                fetchLine(++line);
            if (line != previousLine) {
                for (SInt32 j = runStart; j < k; ++j)
                    w[j].wordsOnLine = k - runStart;
                runStart = k;
            }
        }
        w[k].lineStart = lineStart;
        w[k].lineEnd = lineEnd;
        w[k].line = line;
    }
    for (SInt32 j = runStart; j < count; ++j)
        w[j].wordsOnLine = count - runStart;
    return lines;
}
