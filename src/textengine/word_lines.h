// Filling the script's word records with the lines a text engine view has broken the text into.
#pragma once

#include "foundation/word_line_arrays.h"
#include "textengine/text_engine_types.h"

// Fills the line fields of every word from the text engine's lines; bias is the number of one-return
// lines put before the text in the engine. Answers the number of lines of the text.
SInt32 AddLinesToWordLineStruct(WordLineHdl words, WEReference we, SInt32 bias);

// The same a piece at a time. Starts as {}.
struct WordLinesInPieces {
    SInt32 word = 0;   // the next word to fill
    SInt32 lines = -1; // the text's lines, once the walk has begun
    SInt32 line = 0;   // the line the walk stands on, its range, and the first word on it
    SInt32 lineStart = 0;
    SInt32 lineEnd = 0;
    SInt32 runStart = 0;
};
// Fills the line fields of at most `wordsNow` more words, the words and the engine's lines staying the same
// between calls; answers true once every word has them (or there is no view or no array).
bool ContinueAddingLines(WordLinesInPieces& walk, WordLineHdl words, WEReference we, SInt32 bias,
                         SInt32 wordsNow);
