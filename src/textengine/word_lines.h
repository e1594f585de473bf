// Filling the script's word records with the lines a text engine view has broken the text into.
#pragma once

#include "foundation/word_line_arrays.h"
#include "textengine/text_engine_types.h"

// Fills the line fields of every word from the text engine's lines; bias is the number of one-return
// lines put before the text in the engine. Answers the number of lines of the text.
SInt32 AddLinesToWordLineStruct(WordLineHdl words, WEReference we, SInt32 bias);
